// The window in use: layering transitions, the about panel, dragging, the
// context menu, redraws of the results column, and quitting.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "Controls.h"
#include "MonthCalendar.h"
#include "test_form.h"

namespace {

// --- Layering --------------------------------------------------------------

struct TLayer {
    bool Front; // PMfrt.Checked
    bool Back;  // PMbck.Checked
    TFormStyle Style;
    bool StayBottom;
};

const TLayer Normal{false, false, fsNormal, false};
const TLayer InFront{true, false, fsStayOnTop, false};
const TLayer Behind{false, true, fsNormal, true};
const TLayer Both{true, true, fsStayOnTop, true};

enum class TItem { Front, Back };

struct TTransition {
    const char* Name;
    TLayer From;
    TItem Item;
    TLayer To;
};

const TTransition Transitions[] = {
    {"normal, front", Normal, TItem::Front, InFront},
    {"normal, back", Normal, TItem::Back, Behind},
    {"in front, front", InFront, TItem::Front, Normal},
    {"in front, back", InFront, TItem::Back, Behind},
    {"behind, front", Behind, TItem::Front, InFront},
    {"behind, back", Behind, TItem::Back, Normal},
    {"both, front", Both, TItem::Front, {false, true, fsNormal, true}},
    {"both, back", Both, TItem::Back, Behind},
};

void ExpectLayer(TForm1& form, const TLayer& layer) {
    EXPECT_EQ(Made<QAction>(form, "PMfrt")->isChecked(), layer.Front);
    EXPECT_EQ(Made<QAction>(form, "PMbck")->isChecked(), layer.Back);
    EXPECT_EQ(form.FormStyle(), layer.Style);
    EXPECT_EQ(form.StayBottom(), layer.StayBottom);
}

// Starts each state the way a user reaches it: normal and both from the
// settings read at start, in front and behind from the menu.
void Reach(TTestForm& form, const TLayer& layer) {
    if (layer.Front != layer.Back) {
        (layer.Front ? Made<QAction>(form, "PMfrt") : Made<QAction>(form, "PMbck"))->trigger();
    }
}

TEST(Layering, EveryTransitionOfTheStateTable) {
#ifdef _WIN32
    GTEST_SKIP() << "the Win32 layer keeps the layer by the window's place in the z-order, not by "
                    "Qt's hints; the Win32 layer's tests check it";
#endif
    for (const TTransition& t : Transitions) {
        SCOPED_TRACE(t.Name);
        const bool both = t.From.Front && t.From.Back;
        TTestForm form(both, both);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Reach(form, t.From);
        ExpectLayer(form, t.From);
        const QPoint place = form.pos();
        const WId native = form.winId();

        (t.Item == TItem::Front ? Made<QAction>(form, "PMfrt") : Made<QAction>(form, "PMbck"))
            ->trigger();
        ExpectLayer(form, t.To);

        // The window manager's hints follow; the window stays where it was,
        // visible, with the same native window.
        const Qt::WindowFlags flags = form.windowHandle()->flags();
        EXPECT_EQ(bool(flags & Qt::WindowStaysOnBottomHint), t.To.StayBottom);
        EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), t.To.Style == fsStayOnTop);
        EXPECT_EQ(form.windowFlags(), flags);
        EXPECT_EQ(form.pos(), place);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.winId(), native);
    }
}

TEST(Layering, BothStateStartsInFrontAndGoesBehindAtTheNextActivation) {
#ifdef _WIN32
    GTEST_SKIP() << "the Win32 layer keeps the layer by the window's place in the z-order, not by "
                    "Qt's hints; the Win32 layer's tests check it";
#endif
    TTestForm form(true, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    ExpectLayer(form, Both);
    EXPECT_TRUE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowHandle()->flags() & Qt::WindowStaysOnBottomHint);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // Both marks stay shown; the window is now kept below the others.
    ExpectLayer(form, Both);
    EXPECT_FALSE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowHandle()->flags() & Qt::WindowStaysOnBottomHint);
}

TEST(Layering, MenuTriggerDoesNotFlipTheMarkByItself) {
    TTestForm form;
    Made<QAction>(form, "PMfrt")->trigger();
    Made<QAction>(form, "PMfrt")->trigger();
    ExpectLayer(form, Normal);
}

// --- About panel -------------------------------------------------------------

// Records the regions the window repaints.
class TPaintLog : public QObject {
public:
    explicit TPaintLog(QWidget* widget) { widget->installEventFilter(this); }
    QRegion Painted;
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += static_cast<QPaintEvent*>(event)->region();
            ++Paints;
        }
        return false;
    }
};

TEST(AboutPanel, ShowsTwiceThenHidesAndTheUncoveredAreaIsRepainted) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Made<QAction>(form, "PMabt")->trigger();
    Made<QAction>(form, "PMabt")->trigger();
    EXPECT_TRUE(Made<TPanel>(form, "Panel1")->isVisible());
    EXPECT_EQ(Made<TPanel>(form, "Panel1")->geometry(), QRect(QPoint(24, 56), QPoint(264, 176)));
    EXPECT_TRUE(Made<TPanel>(form, "Panel1")->isAncestorOf(form.childAt(30, 70)));
    QTest::qWait(20);

    TPaintLog log(&form);
    QTest::mouseClick(Made<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
    EXPECT_FALSE(Made<TPanel>(form, "Panel1")->isVisible());
    QTest::qWait(50);
    EXPECT_TRUE(log.Painted.contains(Made<TPanel>(form, "Panel1")->geometry()));
}

TEST(AboutPanel, CalendarKeepsWorkingWhileItIsShown) {
    TTestForm form;
    Made<QAction>(form, "PMabt")->trigger();
    const QDate next = Calendar(form)->selectedDate().addDays(1);
    Calendar(form)->setFocus();
    QTest::keyClick(Calendar(form)->findChild<QTableView*>(), Qt::Key_Right);
    EXPECT_EQ(Calendar(form)->selectedDate(), next);
}

// --- Mouse -------------------------------------------------------------------

// Sends a mouse event to the widget under `at` (window coordinates), as the
// platform would, or to `grabber` when the button is held.
void Mouse(QWidget* window, QEvent::Type type, QPoint at, QPoint global, Qt::MouseButton button,
           Qt::MouseButtons held, QWidget* grabber = nullptr) {
    QWidget* target = grabber;
    if (target == nullptr) {
        target = window->childAt(at);
    }
    if (target == nullptr) {
        target = window;
    }
    QMouseEvent event(type, target->mapFrom(window, at), target->mapFrom(window, at), global,
                      button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses the left button at `from`, moves the mouse by `by` and releases.
void DragBy(QWidget* window, QPoint from, QPoint by) {
    const QPoint global = window->mapToGlobal(from);
    QWidget* grabber = window->childAt(from);
    if (grabber == nullptr) {
        grabber = window;
    }
    Mouse(window, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton, grabber);
    for (int step = 1; step <= 4; ++step) {
        const QPoint now = global + by * step / 4;
        Mouse(window, QEvent::MouseMove, window->mapFromGlobal(now), now, Qt::NoButton,
              Qt::LeftButton, grabber);
    }
    const QPoint end = global + by;
    Mouse(window, QEvent::MouseButtonRelease, window->mapFromGlobal(end), end, Qt::LeftButton,
          Qt::NoButton, grabber);
}

TEST(Dragging, SurfaceDragMovesTheWindowWithTheMouse) {
#ifdef _WIN32
    GTEST_SKIP() << "the drag is the system's own move on Windows, which the offscreen platform "
                    "has not; the Win32 layer's tests check it";
#endif
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    DragBy(&form, QPoint(50, 150), QPoint(40, -30));
    EXPECT_EQ(form.pos(), QPoint(340, 120));
}

TEST(Dragging, PressesThatDoNotMoveTheWindow) {
    struct TCase {
        const char* Name;
        QPoint From;
        QPoint By;
        bool AboutShown;
    };
    const TCase cases[] = {
        {"press and release on the surface", {50, 150}, {0, 0}, false},
        {"within the drag distance", {50, 150}, {1, 1}, false},
        {"on the calendar", {190, 120}, {40, 30}, false},
        {"on the calendar's title bar", {112, 14}, {40, 30}, false},
        {"on the about panel", {30, 170}, {40, 30}, true},
        {"on a label of the about panel", {100, 70}, {40, 30}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (c.AboutShown) {
            Made<QAction>(form, "PMabt")->trigger();
        }
        DragBy(&form, c.From, c.By);
        EXPECT_EQ(form.pos(), QPoint(300, 150));
    }
}

TEST(Quitting, DoubleClickOnTheSurfaceEndsTheEventLoopWithZero) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTimer::singleShot(0, &form, [&form] {
        const QPoint at(50, 150);
        const QPoint global = form.mapToGlobal(at);
        Mouse(&form, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
        Mouse(&form, QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton);
        Mouse(&form, QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton);
        Mouse(&form, QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton);
    });
    QTimer::singleShot(5000, &form, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.SettingsWritten());
}

TEST(Quitting, DoubleClicksOnChildrenDoNotQuit) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const QPoint at : {QPoint(190, 120), QPoint(112, 14), QPoint(200, 185)}) {
        Mouse(&form, QEvent::MouseButtonDblClick, at, form.mapToGlobal(at), Qt::LeftButton,
              Qt::LeftButton);
    }
    Made<QAction>(form, "PMabt")->trigger();
    Mouse(&form, QEvent::MouseButtonDblClick, QPoint(30, 170), form.mapToGlobal(QPoint(30, 170)),
          Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.SettingsWritten());
}

TEST(Quitting, QuitItemClosesTheWindow) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Made<QAction>(form, "PMqit")->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.SettingsWritten());
}

TEST(Quitting, FailedCloseIsReportedAndKeepsTheWindowOpen) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.SetSettingsReadOnly(true);
    TErrorBox box;
    box.CloseWhenShown();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Title, QStringLiteral("タイドラ計算"));
    EXPECT_EQ(box.Text, form.SettingsPath() + QStringLiteral(" に書き込めません."));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);

    // The window still works, and the next close tries again.
    Made<QAction>(form, "PMfrt")->trigger();
    EXPECT_TRUE(Made<QAction>(form, "PMfrt")->isChecked());
    form.SetSettingsReadOnly(false);
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.SettingsWritten());
}

// The close handler as the window system calls it, past the application's
// report of escaping exceptions.
class TCloseProbe : public TTestForm {
public:
    using TForm1::closeEvent;
};

TEST(Quitting, RefusedWriteIsReportedByTheCloseItself) {
    TCloseProbe form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.SetSettingsReadOnly(true);
    TErrorBox box;
    box.CloseWhenShown();
    QCloseEvent event;
    EXPECT_NO_THROW(form.closeEvent(&event));
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, form.SettingsPath() + QStringLiteral(" に書き込めません."));
}

// The end of the session closes the window like the menu, writing the
// settings; a refused write shows no box, ends all the same and leaves the
// old file as it was.
TEST(Quitting, SessionEndClosesAndWritesTheSettings) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable settings" : "refused settings");
        TTestForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.move(410, 220);
        form.SetSettingsReadOnly(!writable);
        bool boxShown = false;
        QTimer::singleShot(0, [&boxShown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        form.EndSession();
        QTest::qWait(20);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(form.SettingsWritten(), writable);
    }
}

// --- Context menu --------------------------------------------------------------

TEST(ContextMenu, RightClickOpensTheMenuAtTheMouse) {
    struct TCase {
        const char* Name;
        QPoint At;
        bool AboutShown;
    };
    const TCase cases[] = {
        {"surface", {50, 150}, false},        {"calendar day", {190, 120}, false},
        {"calendar title", {112, 14}, false}, {"about panel", {30, 170}, true},
        {"about label", {100, 70}, true},     {"about bevel", {100, 142}, true},
        {"about button", {220, 146}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (c.AboutShown) {
            Made<QAction>(form, "PMabt")->trigger();
        }
        QWidget* target = form.childAt(c.At);
        if (target == nullptr) {
            target = &form;
        }
        const QPoint global = form.mapToGlobal(c.At);
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&form, c.At), global);
        QApplication::sendEvent(target, &event);
        EXPECT_TRUE(Made<QMenu>(form, "PopupMenu1")->isVisible());
        EXPECT_EQ(Made<QMenu>(form, "PopupMenu1")->pos(), global);
        Made<QMenu>(form, "PopupMenu1")->hide();
    }
}

TEST(ContextMenu, MenuKeyOpensTheMenuAtTheFocusedControl) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* view = Calendar(form)->findChild<QTableView*>();
    view->setFocus();
    QContextMenuEvent onCalendar(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                 view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &onCalendar);
    EXPECT_TRUE(Made<QMenu>(form, "PopupMenu1")->isVisible());
    EXPECT_EQ(Made<QMenu>(form, "PopupMenu1")->pos(), Calendar(form)->mapToGlobal(QPoint(0, 0)));
    Made<QMenu>(form, "PopupMenu1")->hide();

    form.setFocus();
    form.clearFocus();
    QContextMenuEvent onWindow(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               form.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&form, &onWindow);
    EXPECT_TRUE(Made<QMenu>(form, "PopupMenu1")->isVisible());
    EXPECT_EQ(Made<QMenu>(form, "PopupMenu1")->pos(), form.mapToGlobal(QPoint(0, 0)));
    Made<QMenu>(form, "PopupMenu1")->hide();
}

TEST(ContextMenu, EditBoxKeepsItsOwnMenu) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Made<QAction>(form, "PMabt")->trigger();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            Made<QLineEdit>(form, "Edit1")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Made<QLineEdit>(form, "Edit1"), &event);
    QWidget* shown = QApplication::activePopupWidget();
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, Made<QMenu>(form, "PopupMenu1"));
    EXPECT_FALSE(Made<QMenu>(form, "PopupMenu1")->isVisible());
    if (shown != nullptr) {
        shown->close();
    }
}

// --- Results column redraws ----------------------------------------------------

// Each change of date schedules one paint of the column: none inside the
// click or key handlers, one afterwards, though a click on a new day reports
// both a click and a change of selection.
TEST(Redraw, CalendarClickRepaintsOnlyTheResultsColumnOnce) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    auto* view = Calendar(form)->findChild<QTableView*>();
    const QRect cell = view->visualRect(view->model()->index(3, 3));

    struct TCase {
        const char* Name;
        std::function<void()> Act;
    };
    const TCase cases[] = {
        {"click on another day",
         [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center()); }},
        {"click on the selected day",
         [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center()); }},
        {"arrow key", [&] { QTest::keyClick(view, Qt::Key_Down); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaintLog log(&form);
        c.Act();
        EXPECT_EQ(log.Paints, 0);
        QTest::qWait(30);
        EXPECT_EQ(log.Paints, 1);
        EXPECT_EQ(log.Painted, QRegion(TForm1::TidePanelArea));
    }
}

} // namespace
