// Closing when the settings cannot be written: the choices of the box, and
// the end of the session (SIGTERM) while a box is open or the tide window is.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "SessionEnd.h"
#include "TideWindow.h"
#include "scoped_language.h"
#include "test_form.h"

namespace {

// Answers the boxes that the next event loops show, one answer a box: the
// text of the button to click, after running `before` on the box.
class TBoxAnswers {
public:
    explicit TBoxAnswers(QStringList answers, std::function<void()> before = {})
        : Answers(std::move(answers)), Before(std::move(before)) {
        Poll();
    }

    QStringList Texts;   // the message of each box answered
    QStringList Buttons; // the button texts of the first box, in order
    QString Default;     // the first box's default and escape buttons
    QString Escape;

private:
    void Poll() {
        QTimer::singleShot(0, &Context, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                if (!Answers.isEmpty()) {
                    Poll();
                }
                return;
            }
            if (Texts.isEmpty()) {
                for (QAbstractButton* button : box->buttons()) {
                    Buttons.append(button->text());
                }
                Default = box->defaultButton() ? box->defaultButton()->text() : QString();
                Escape = box->escapeButton() ? box->escapeButton()->text() : QString();
            }
            Texts.append(box->text());
            if (Before) {
                Before();
            }
            const QString answer = Answers.takeFirst();
            const QList<QAbstractButton*> buttons = box->buttons();
            const auto chosen = std::find_if(buttons.begin(), buttons.end(),
                                             [&](auto* b) { return b->text() == answer; });
            if (chosen == buttons.end()) {
                box->reject(); // a box without that choice: the test fails, but ends
            } else {
                (*chosen)->click();
            }
            if (!Answers.isEmpty()) {
                Poll();
            }
        });
    }

    QStringList Answers;
    std::function<void()> Before;
    QObject Context; // ends the polling with the object
};

// Each choice of the box after a failed write, with the tide window open:
// 再試行 writes again (and shows the box again while the write still fails),
// 保存せずに終了 closes both windows and leaves the file as it was,
// キャンセル keeps both open.
TEST(SaveFailure, EveryChoiceOfTheBox) {
    struct TCase {
        const char* Name;
        QStringList Answers;
        bool MadeWritable; // the file is made writable before each answer
        bool Closed;
        bool Written;
    };
    const TCase cases[] = {
        {"retry, then cancel", {"再試行", "キャンセル"}, false, false, false},
        {"retry once writable", {"再試行"}, true, true, true},
        {"retry, then quit without saving", {"再試行", "保存せずに終了"}, false, true, false},
        {"cancel", {"キャンセル"}, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        Made<QAction>(form, "PMgrf")->trigger();
        TTideWindow* tide = form.TideWindow1();
        form.SetSettingsReadOnly(true);
        TBoxAnswers answers(c.Answers, [&form, &c] {
            if (c.MadeWritable) {
                form.SetSettingsReadOnly(false);
            }
        });
        EXPECT_EQ(form.close(), c.Closed);
        EXPECT_EQ(answers.Texts.size(), c.Answers.size());
        EXPECT_EQ(answers.Texts.value(0),
                  form.SettingsPath() + QStringLiteral(" に書き込めません."));
        EXPECT_EQ(answers.Buttons.size(), 3);
        for (const char* text : {"再試行", "保存せずに終了", "キャンセル"}) {
            EXPECT_TRUE(answers.Buttons.contains(QString::fromUtf8(text))) << text;
        }
        EXPECT_EQ(answers.Default, QStringLiteral("再試行"));
        EXPECT_EQ(answers.Escape, QStringLiteral("キャンセル"));
        EXPECT_EQ(form.isVisible(), !c.Closed);
        EXPECT_EQ(tide->isVisible(), !c.Closed);
        EXPECT_EQ(form.SettingsWritten(), c.Written);
        form.SetSettingsReadOnly(false);
    }
}

// In English the box's buttons are English; its message is the widget's own,
// in every language.
TEST(SaveFailure, ButtonsInTheLanguageMessageTheWidgetsOwn) {
    const TScopedLanguage spoken(TLanguage::English);
    TTestForm form;
    form.SetSettingsReadOnly(true);
    TBoxAnswers answers({QStringLiteral("Cancel")}, [] {});
    EXPECT_FALSE(form.close());
    EXPECT_EQ(answers.Texts.value(0), form.SettingsPath() + QStringLiteral(" に書き込めません."));
    EXPECT_EQ(answers.Buttons.size(), 3);
    for (const char* text : {"Retry", "Quit without saving", "Cancel"}) {
        EXPECT_TRUE(answers.Buttons.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(answers.Default, QStringLiteral("Retry"));
    EXPECT_EQ(answers.Escape, QStringLiteral("Cancel"));
    EXPECT_TRUE(form.isVisible());
    form.SetSettingsReadOnly(false);
}

// SIGTERM through the program's own signal path, raised once the event loop
// of the box runs. `Dismissed` is set when the box was still open a second
// later and had to be closed by the test.
struct TSignalDuringBox {
    TSessionEnd Session;
    bool Dismissed = false;

    explicit TSignalDuringBox(TForm1& form) {
        QObject::connect(&Session, &TSessionEnd::Ended, &form, &TForm1::EndSession);
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer::singleShot(1000, &Session, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Dismissed = true;
                box->reject();
            }
        });
    }
};

// The first SIGTERM during the box after a failed write ends the program:
// the box goes, both windows close, the file stays as it was.
TEST(SessionEndDuringABox, WriteFailureBox) {
#ifdef _WIN32
    GTEST_SKIP()
        << "the session's end comes as SIGTERM on Unix; the Win32 layer's tests send WM_ENDSESSION";
#endif
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    form.SetSettingsReadOnly(true);
    TSignalDuringBox signal(form);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(signal.Dismissed) << "the box stayed open after SIGTERM";
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.TideWindow1()->isVisible());
    EXPECT_FALSE(form.SettingsWritten());
    form.SetSettingsReadOnly(false);
}

// SIGTERM during the start-up box about a refused file: the box goes and the
// window is closed when FormCreate returns (so no event loop is started);
// the file is not touched.
TEST(SessionEndDuringABox, StartUpBox) {
#ifdef _WIN32
    GTEST_SKIP()
        << "the session's end comes as SIGTERM on Unix; the Win32 layer's tests send WM_ENDSESSION";
#endif
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Tidora.ini"));
    const QByteArray big = "[Options]\nTop=10\nLeft=20\n" + QByteArray(1024 * 1024, ';') + "\n";
    WriteAll(ini, big);
    TForm1 form(ini);
    TSignalDuringBox signal(form);
    form.FormCreate(&form);
    EXPECT_FALSE(signal.Dismissed) << "the box stayed open after SIGTERM";
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ReadAll(ini), big);
}

// The end of the session with the tide window open and a settings file that
// cannot be written: both windows close, so that the program ends, and the
// file stays as it was.
TEST(SessionEndDuringABox, TideWindowOpenAndFileReadOnly) {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    form.SetSettingsReadOnly(true);
    form.EndSession();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.TideWindow1()->isVisible());
    EXPECT_FALSE(form.SettingsWritten());
    form.SetSettingsReadOnly(false);
}

} // namespace
