// The Win32 side of the platform layer, on Windows or under Wine: the front
// choice as the topmost band, the hold on the bottom of the z-order against
// a raise, the user's own decimal separator, the wake from sleep, the end of
// the session, and the fonts beside the executable; where the settings go:
// the system's program folders, the user's roaming folder, a folder's own
// answer to whether it may be written, and the writer's hold on its
// temporary file; and the local zone, which is left to the registry.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>

#include <windows.h>

#include "SessionEnd.h"
#include "desktop_services.h"
#include "platform.h"
#include "settings.h"
#include "system_files.h"
#include "system_zone.h"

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

// A folder named by an environment variable of the system's, with '/'
// separators and a final one: an answer beside the shell's known folders.
QString EnvironmentFolder(const char* name) {
    return QDir::fromNativeSeparators(qEnvironmentVariable(name)) + QLatin1Char('/');
}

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

    // The shell's Program Files folders and the Windows folder, in any
    // letter case; not the per-user programs nor any other folder.
    void systemProgramFolders_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("system");
        const QString programFiles = EnvironmentFolder("ProgramFiles");
        QTest::newRow("Program Files") << programFiles + "Tidora/" << true;
        QTest::newRow("lower case") << programFiles.toLower() + "tidora/" << true;
        QTest::newRow("Program Files (x86)")
            << EnvironmentFolder("ProgramFiles(x86)") + "Tidora/" << true;
        QTest::newRow("Windows") << EnvironmentFolder("SystemRoot") + "System32/" << true;
        QTest::newRow("per-user programs")
            << EnvironmentFolder("LOCALAPPDATA") + "Programs/Tidora/" << false;
        QTest::newRow("named like Program Files") << programFiles.chopped(1) + " Extra/" << false;
        QTest::newRow("the temporary folder") << QDir::tempPath() + "/" << false;
    }
    void systemProgramFolders() {
        QFETCH(QString, folder);
        QFETCH(bool, system);
        QVERIFY(!qEnvironmentVariableIsEmpty("ProgramFiles"));
        QCOMPARE(IsSystemProgramFolder(folder), system);
    }

    void userSettingsFolderIsTheRoamingOne() {
        QCOMPARE(UserSettingsFolder(), EnvironmentFolder("APPDATA") + "Tidora");
    }

    // A folder answers by a file of its own, which does not stay; a missing
    // folder cannot be written.
    void folderWritableByTrying() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(IsFolderWritable(dir.path() + "/"));
        QVERIFY(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty());
        QVERIFY(!IsFolderWritable(dir.path() + "/missing/"));
    }

    // Beside the executable when it may be, in the user's folder when the
    // executable lies in Program Files (even with a Tidora.ini there) or its
    // folder cannot be written; backslashes as the system may give them.
    void settingsPlace_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("beside");
        const QString writable = QDir::tempPath() + "/tidora-place-writable/";
        QTest::newRow("writable folder") << writable << false << true;
        QTest::newRow("file in a writable folder") << writable << true << true;
        QTest::newRow("missing folder")
            << QDir::tempPath() + "/tidora-place-missing/" << false << false;
        const QString programFiles = EnvironmentFolder("ProgramFiles") + "TidoraPlaceTest/";
        QTest::newRow("Program Files") << programFiles << false << false;
        QTest::newRow("file in Program Files") << programFiles << true << false;
    }
    void settingsPlace() {
        QFETCH(QString, folder);
        QFETCH(bool, fileThere);
        QFETCH(bool, beside);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString missing = QStringLiteral("missing/");
        if (!folder.endsWith(missing)) {
            QVERIFY(QDir().mkpath(folder));
        }
        QFile file(folder + "Tidora.ini");
        if (fileThere) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }
        const QString executable = QDir::toNativeSeparators(folder + "Tidora.exe");
        const QString found = SettingsFilePathFor(executable.toUtf8(), config.path() + "/tidora");
        QDir(folder).removeRecursively();
        QCOMPARE(found, beside ? folder + "Tidora.ini" : config.path() + "/tidora/Tidora.ini");
    }

    // A temporary file left by a write that died goes; the one a running
    // writer has open stays, and its write still lands.
    void runningWritersFileIsLeftAlone() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath("Tidora.ini");
        QFile old(ini);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QFile leftover(ini + ".a1B2c3");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QSaveFile writer(ini);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        HoldWriterLock(writer);
        QVERIFY(writer.write("[Options]\r\n") > 0);
        const QRegularExpression names(
            QRegularExpression::anchoredPattern(QStringLiteral("Tidora\\.ini\\.[A-Za-z0-9]{6}")));
        RemoveStaleFiles(ini, names, 0);
        QVERIFY(!QFile::exists(leftover.fileName()));
        QCOMPARE(QDir(dir.path()).entryList({"Tidora.ini.*"}, QDir::Files | QDir::Hidden).size(),
                 1);
        QVERIFY(writer.commit());
        QFile written(ini);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("[Options]\r\n"));
    }

    // A TZ naming the zone file, which the C library would read as UTC, is
    // never set: the zone stays the one of the system's settings.
    void localZoneIsLeftToTheSystem() {
        qunsetenv("TZ");
        PinLocalTimeZone();
        QVERIFY(!qEnvironmentVariableIsSet("TZ"));
    }

    // WM_POWERBROADCAST reports the wake, for each window it reaches; the
    // other power events (the sleep, a change of the power source) do not.
    void wakeFromSleepIsReported() {
        QWidget window;
        Show(window, 100);
        TSystemResume resume;
        QSignalSpy resumed(&resume, &TSystemResume::Resumed);
        SendMessageW(HandleOf(window), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
        SendMessageW(HandleOf(window), WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0);
        QCOMPARE(resumed.count(), 0);
        SendMessageW(HandleOf(window), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
        QCOMPARE(resumed.count(), 1);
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
