// The Win32 side of the platform layer, on Windows or under Wine: the front
// choice as the topmost band, the hold on the bottom of the z-order against
// a raise, the user's own decimal separator, the end of the session, and
// the fonts beside the executable.
#include <QFontDatabase>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>

#include <windows.h>

#include "SessionEnd.h"
#include "platform.h"

namespace {

HWND HandleOf(QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

bool IsTopmost(QWidget& window) {
    return (GetWindowLongPtrW(HandleOf(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Whether `lower` comes after `upper` in the z-order of top-level windows.
bool IsBelow(QWidget& lower, QWidget& upper) {
    for (HWND next = GetWindow(HandleOf(upper), GW_HWNDNEXT); next != nullptr;
         next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == HandleOf(lower)) {
            return true;
        }
    }
    return false;
}

void Raise(QWidget& window) {
    SetWindowPos(HandleOf(window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// A small shown top-level window.
void Show(QWidget& window, int x) {
    window.setGeometry(x, 100, 120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Sets the user's decimal separator for the life of the object.
class TScopedSeparator {
public:
    explicit TScopedSeparator(const wchar_t* separator) {
        wchar_t saved[8] = {};
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8) > 0) {
            Saved = saved;
        }
        Set = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != FALSE;
    }
    ~TScopedSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Saved.c_str()); }
    TScopedSeparator(const TScopedSeparator&) = delete;
    TScopedSeparator& operator=(const TScopedSeparator&) = delete;

    bool Set = false;

private:
    std::wstring Saved = L".";
};

} // namespace

class TWin32PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // In front is the topmost band; back to normal leaves it; the native
    // window stays the one it was.
    void frontChoiceIsTheTopmostBand() {
        QWidget window;
        Show(window, 100);
        const HWND before = HandleOf(window);
        SetWindowLayer(window, true, false);
        QVERIFY(IsTopmost(window));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        SetWindowLayer(window, false, true);
        QVERIFY(!IsTopmost(window));
        SetWindowLayer(window, false, false);
        QVERIFY(!IsTopmost(window));
        QCOMPARE(HandleOf(window), before);
        QVERIFY(window.isVisible());
    }

    // A raise or an activation of a held window leaves it below the other;
    // once the hold is off, the same raise brings it forward.
    void heldWindowStaysBelowARaise() {
        QWidget held;
        QWidget other;
        Show(held, 100);
        Show(other, 300);
        SetWindowLayer(held, false, true);
        LowerWindow(held);
        QVERIFY(IsBelow(held, other));
        Raise(held);
        QVERIFY(IsBelow(held, other));
        // Activation, as a click brings it, gives it the keyboard and leaves
        // it at the bottom.
        SetActiveWindow(HandleOf(held));
        QCOMPARE(GetActiveWindow(), HandleOf(held));
        QVERIFY(IsBelow(held, other));
        SetWindowLayer(held, false, false);
        Raise(held);
        QVERIFY(IsBelow(other, held));
    }

    // The separator the user set in the region settings, its first
    // character where it has several.
    void separatorIsTheUsersOwn() {
        for (const auto& [set, expected] : {std::pair{L"'", "'"}, std::pair{L",.", ","}}) {
            const TScopedSeparator separator(set);
            if (!separator.Set) {
                QSKIP("the system does not let the user's separator be set");
            }
            QCOMPARE(UserDecimalSeparator(), QString::fromUtf8(expected));
        }
    }

    // The IPA fonts in the "fonts" folder beside the test program.
    void bundledFontsAreLoaded() {
        QVERIFY(LoadBundledFonts());
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")));
    }

    // WM_QUERYENDSESSION is answered yes and ends nothing yet; WM_ENDSESSION
    // with a yes is reported while it is handled, once however many windows
    // receive it; one with a no (the end was called off) is not. Last: Qt
    // quits the application after it.
    void endOfSessionIsReportedOnce() {
        QWidget window;
        Show(window, 100);
        QWidget second;
        Show(second, 300);
        TSessionEnd session;
        QSignalSpy ended(&session, &TSessionEnd::Ended);
        QCOMPARE(SendMessageW(HandleOf(window), WM_QUERYENDSESSION, 0, 0), LRESULT{TRUE});
        SendMessageW(HandleOf(window), WM_ENDSESSION, FALSE, 0);
        QCOMPARE(ended.count(), 0);
        SendMessageW(HandleOf(window), WM_ENDSESSION, TRUE, 0);
        QCOMPARE(ended.count(), 1);
        SendMessageW(HandleOf(second), WM_ENDSESSION, TRUE, 0);
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(TWin32PlatformTest)
#include "win32_platform_test.moc"
