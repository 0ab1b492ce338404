// Keys in the tide window: the date keys from the moment it opens, closing
// it with Ctrl+W, Esc or its context menu, the harbour list closing with the
// search, and printing, saving and copying wherever the focus is.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "test_form.h"
#include "tide_shown.h"

namespace {

QByteArray TideSection(bool open) {
    return QByteArray("[Tide]\nStation=") +
           QByteArrayView(tides::nearestStations(31.6, 130.6, 1).front().station->id)
               .toByteArray() +
           "\nOpen=" + (open ? "1" : "0") + "\n";
}

// Presses a key where the keyboard's focus is, as a user would.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

class TideWindowKeys : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString Ini = Dir.filePath(QStringLiteral("Tidora.ini"));
};

// Opened at start from the settings file or later from the menu, the window
// takes ← and → at once, without a click on the chart first.
TEST_F(TideWindowKeys, ArrowsWorkAsSoonAsTheWindowOpens) {
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "opened from the file" : "opened from the menu");
        WriteAll(Ini, TideSection(fromFile));
        TFileForm form(Ini);
        if (!fromFile) {
            Made<QAction>(form, "PMgrf")->trigger();
        }
        TTideWindow* window = form.TideWindow1();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QDate start = Calendar(form)->selectedDate();
        Press(Qt::Key_Left);
        EXPECT_EQ(Calendar(form)->selectedDate(), start.addDays(-1));
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        EXPECT_EQ(Calendar(form)->selectedDate(), start.addDays(1));
        EXPECT_EQ(DayShown(*window)->Date, start.addDays(1));
        ASSERT_TRUE(form.close());
    }
}

TEST_F(TideWindowKeys, DateKeysMoveTheCalendar) {
    struct TCase {
        const char* Name;
        int Key;
        QDate From;
        QDate To; // invalid: the calendar's today
    };
    const TCase cases[] = {
        {"left", Qt::Key_Left, {2026, 3, 1}, {2026, 2, 28}},
        {"right", Qt::Key_Right, {2026, 12, 31}, {2027, 1, 1}},
        {"page up", Qt::Key_PageUp, {2026, 3, 31}, {2026, 2, 28}},
        {"page down", Qt::Key_PageDown, {2026, 1, 31}, {2026, 2, 28}},
        {"page down into the next year", Qt::Key_PageDown, {2026, 12, 15}, {2027, 1, 15}},
        {"home", Qt::Key_Home, {2020, 5, 5}, {}},
    };
    WriteAll(Ini, TideSection(true));
    TFileForm form(Ini);
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Calendar(form)->setSelectedDate(c.From);
        Press(c.Key);
        const QDate expected = c.To.isValid() ? c.To : Calendar(form)->Today();
        EXPECT_EQ(Calendar(form)->selectedDate(), expected);
        EXPECT_EQ(DayShown(window)->Date, expected);
    }

    // In the search field the keys are the field's: they move its cursor.
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("kago"));
    Calendar(form)->setSelectedDate(QDate(2026, 6, 10));
    for (const int key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Right}) {
        Press(key);
    }
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 6, 10));
}

// Ctrl+W, Esc and the context menu's 閉じる close the tide window and leave
// the widget open; Esc in a search first leaves the search.
TEST_F(TideWindowKeys, CtrlWEscAndTheMenuCloseTheWindow) {
    WriteAll(Ini, TideSection(true));
    TFileForm form(Ini);
    TTideWindow& window = *form.TideWindow1();
    const auto reopen = [&form, &window] {
        Made<QAction>(form, "PMgrf")->trigger();
        return QTest::qWaitForWindowActive(&window);
    };
    ASSERT_TRUE(reopen());
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible()) << "Ctrl+W";
    EXPECT_TRUE(form.isVisible());

    ASSERT_TRUE(reopen());
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("zzzz"));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "the first Esc leaves the search";
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_NE(DayShown(window), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "the second Esc closes";

    ASSERT_TRUE(reopen());
    QStringList items;
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            items.append(action->text());
            if (action->text().startsWith(QStringLiteral("閉じる"))) {
                menu->hide();
                action->trigger();
                return;
            }
        }
        menu->hide();
    });
    auto* chart = window.findChild<QWidget*>(QStringLiteral("TideChart"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            chart->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(chart, &event);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, 2000))
        << items.join(u' ').toStdString();
    EXPECT_EQ(items.size(), 19) << "five date keys, a separator, the month table, the three "
                                   "spans of days, a separator, the three units, the map, "
                                   "print, save, copy and 閉じる";
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.TideSettings().Open);
}

// Esc, Ctrl+W, the window's closing and an emptied field close the list of
// harbours that typing offers; a list that is not shown chooses nothing, and
// the harbour stays.
TEST_F(TideWindowKeys, TheHarbourListClosesWithTheSearchAndTheWindow) {
    const struct {
        const char* Name;
        std::function<void(TTideWindow&, QLineEdit&)> Leave;
        bool WindowStays;
    } cases[] = {
        {"Esc", [](TTideWindow&, QLineEdit&) { Press(Qt::Key_Escape); }, true},
        {"Esc twice",
         [](TTideWindow&, QLineEdit&) {
             Press(Qt::Key_Escape);
             Press(Qt::Key_Escape);
         },
         false},
        {"Ctrl+W", [](TTideWindow&, QLineEdit&) { Press(Qt::Key_W, Qt::ControlModifier); }, false},
        {"the window closed", [](TTideWindow& window, QLineEdit&) { window.close(); }, false},
        {"the field emptied", [](TTideWindow&, QLineEdit& search) { search.clear(); }, true},
    };
    WriteAll(Ini, TideSection(true));
    TFileForm form(Ini);
    TTideWindow& window = *form.TideWindow1();
    const std::string kagoshima(window.Station()->id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Made<QAction>(form, "PMgrf")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, QStringLiteral("naze"));
        auto* completer = window.findChild<QCompleter*>();
        ASSERT_NE(completer, nullptr);
        QAbstractItemView* list = completer->popup();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        ASSERT_GT(list->model()->rowCount(), 0);
        const QPoint firstRow = list->visualRect(list->model()->index(0, 0)).center();

        c.Leave(window, *search);
        EXPECT_EQ(window.isVisible(), c.WindowStays);
        if (c.WindowStays) {
            EXPECT_TRUE(search->text().isEmpty());
        }
        EXPECT_FALSE(list->isVisible());
        // Where the list was, a click picks nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
        EXPECT_EQ(window.Station()->id, kagoshima);
        EXPECT_EQ(form.TideSettings().Station.toStdString(), kagoshima);
        window.close();
    }
}

// Printing, saving and copying act with the search field focused too, from
// the keys and from the context menu, as the date keys do from the menu;
// in the field Ctrl+C copies its selection when there is one, else the
// days, and the arrows, Page Up, Page Down and Home stay the field's.
TEST_F(TideWindowKeys, PrintSaveAndCopyWorkFromTheSearchField) {
    WriteAll(Ini, TideSection(true));
    TFileForm form(Ini);
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    for (const bool month : {false, true}) {
        SCOPED_TRACE(month ? "the month table" : "the graph");
        window.ShowMonth(month);
        search->setFocus();
        search->setText(QStringLiteral("kago"));
        search->deselect();
        ASSERT_TRUE(search->hasFocus());
        for (QAction* action : window.actions()) {
            EXPECT_TRUE(action->isSeparator() || action->isEnabled())
                << action->text().toStdString();
        }

        for (const int key : {Qt::Key_P, Qt::Key_S}) {
            SCOPED_TRACE(key == Qt::Key_P ? "Ctrl+P" : "Ctrl+S");
#ifdef _WIN32
            // Windows' print dialog is the system's own, not a Qt dialog.
            if (key == Qt::Key_P) {
                continue;
            }
#endif
            bool asked = false;
            QTimer::singleShot(0, [&asked] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    asked = true;
                    dialog->reject();
                }
            });
            Press(key, Qt::ControlModifier);
            EXPECT_TRUE(asked) << "no dialog";
            window.activateWindow(); // the offscreen platform leaves it inactive after a dialog
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            search->setFocus();
        }

        QApplication::clipboard()->setText(QStringLiteral("before"));
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("日付\t")))
            << QApplication::clipboard()->text().left(40).toStdString();
        search->setSelection(0, 3);
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kag"));

        const QDate date = Calendar(form)->selectedDate();
        for (const int key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Home}) {
            Press(key);
        }
        EXPECT_EQ(Calendar(form)->selectedDate(), date);
        search->clear();
    }
}

} // namespace
