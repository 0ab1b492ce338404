// The application object: the error box for exceptions escaping a handler,
// its full stop rule, and the choice of platform plugin on Wayland.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Application.h"
#include "platform.h"

namespace {

// Follows an exception from the event handler that throws it to the message box that shows it, and
// checks separately the text rule and the platform choice made from environment variables. The box
// is modal and holds up the call that caused it, so its answer has to be queued before the event
// is sent. The platform cases change the environment of the whole process, and TScopedEnv puts it
// back after each one.
TEST(ErrorBox, FullStopIsAddedAfterCharactersThatSortAfterIt) {
    // The last character decides by its code: 9 sorts after the full stop, so 99 becomes 99.,
    // while ! sorts before it and is left alone. An empty message has no last character and stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"disk full", "disk full."},
        {"disk full.", "disk full."},
        {"/tmp/Tidora.ini に書き込めません", "/tmp/Tidora.ini に書き込めません."},
        {"path/", "path/."}, // "/" sorts after "."
        {"stop!", "stop!"},  // "!", ",", "-" and " " sort before "."
        {"a,", "a,"},
        {"a-", "a-"},
        {"a ", "a "},
        {"99", "99."},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(WithFullStop(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
    }
}

// An object whose event handler throws, as a failed settings write does.
class TThrowingObject : public QObject {
protected:
    // Only the User event throws; the others go the normal way, so the object can be created and
    // destroyed as usual.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("書き込めません");
        }
        return QObject::event(event);
    }
};

TEST(ErrorBox, ExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    TThrowingObject object;
    QString title;
    QString text;
    // Queued before sendEvent, because the box runs its own event loop inside that call. Without
    // accept the call would not return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    QEvent event(QEvent::User);
    // An event whose handler threw counts as not handled.
    EXPECT_FALSE(QApplication::sendEvent(&object, &event));
    EXPECT_EQ(title, QStringLiteral("タイドラ計算"));
    // The exception's text had no full stop, so this one shows that the box passes it through the
    // rule tested above.
    EXPECT_EQ(text, QStringLiteral("書き込めません."));

    // The event loop still runs.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QTest::qWait(20);
    EXPECT_TRUE(ran);
}

// Sets or clears an environment variable for the life of the object.
class TScopedEnv {
public:
    // A null value removes the variable, while an empty string sets it to nothing; the cases below
    // need both. The name is kept as a pointer and must outlive the object, as a literal does.
    TScopedEnv(const char* name, const char* value) : Name(name) {
        if (qEnvironmentVariableIsSet(name)) {
            Saved = qgetenv(name);
        }
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~TScopedEnv() {
        if (Saved) {
            qputenv(Name, *Saved);
        } else {
            qunsetenv(Name);
        }
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* Name;
    // Empty when the variable was not set at all, so that the destructor removes it instead of
    // leaving it empty.
    std::optional<QByteArray> Saved;
};

TEST(Platform, X11IsChosenOnlyForWaylandWithXWaylandAndNoChoiceOfTheUser) {
#ifdef _WIN32
    GTEST_SKIP() << "the choice of the X11 platform is made on Linux only";
#endif
    struct TCase {
        const char* Platform;
        const char* Wayland;
        const char* Display;
        // An empty string stands for unset as well, since qgetenv gives an empty array for a
        // missing variable.
        const char* Chosen;
    };
    const TCase cases[] = {
        {nullptr, "wayland-0", ":0", "xcb"},
        {"", "wayland-0", ":0", "xcb"},
        {"wayland", "wayland-0", ":0", "wayland"}, // the user's choice stands
        {nullptr, "wayland-0", nullptr, ""},       // no XWayland
        {nullptr, nullptr, ":0", ""},              // an X11 session
        {nullptr, "", ":0", ""},
    };
    for (const TCase& c : cases) {
        // Destroyed at the end of each round, which also undoes what ChooseWindowSystem wrote to
        // this variable.
        TScopedEnv platform("QT_QPA_PLATFORM", c.Platform);
        TScopedEnv wayland("WAYLAND_DISPLAY", c.Wayland);
        TScopedEnv display("DISPLAY", c.Display);
        ChooseWindowSystem();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.Chosen))
            << (c.Platform ? c.Platform : "-") << " " << (c.Wayland ? c.Wayland : "-") << " "
            << (c.Display ? c.Display : "-");
    }
}

} // namespace
