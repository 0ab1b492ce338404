// The tide window in English and in Japanese: which texts it and the windows
// and dialogs it opens show, that the longer English ones fit as the
// Japanese ones do, and that a language chosen in its menu applies at once
// to every open window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "TideWindow.h"
#include "alerts_dialog.h"
#include "language.h"
#include "language_settings.h"
#include "map_view.h"
#include "scoped_language.h"
#include "station_search.h"
#include "test_form.h"

namespace {

QString StationId(double latitude, double longitude) {
    const tides::Station& station = *tides::nearestStations(latitude, longitude, 1).front().station;
    return QString::fromUtf8(station.id.data(), static_cast<qsizetype>(station.id.size()));
}

// Every text under `root` a user can read: titles, labels, buttons,
// fields, lists, menu items (those of submenus too, the menus filled as
// they are when they open), tooltips, and the tables' headings and cells.
QStringList TextsShown(const QWidget& root) {
    QStringList texts{root.windowTitle(), root.toolTip(), root.accessibleName()};
    for (QMenu* menu : root.findChildren<QMenu*>()) {
        emit menu->aboutToShow();
    }
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName();
    }
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLineEdit* field : root.findChildren<QLineEdit*>()) {
        texts << field->placeholderText();
    }
    for (const QComboBox* box : root.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    }
    for (const QListWidget* list : root.findChildren<QListWidget*>()) {
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    for (const QTableWidget* table : root.findChildren<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column)) {
                texts << heading->text();
            }
            for (int row = 0; row < table->rowCount(); ++row) {
                if (const QTableWidgetItem* cell = table->item(row, column)) {
                    texts << cell->text() << cell->toolTip();
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The title and text of the message box the foot's link opens, read while
// it is up and then closed.
QStringList DataNoticeShown(TTideWindow& window) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            texts << box->windowTitle() << box->text() << TextsShown(*box);
            box->close();
        }
    });
    emit window.findChild<QLabel*>(QStringLiteral("TideFoot"))->linkActivated(QString());
    return texts;
}

QAction* ActionNamed(const TTideWindow& window, const QString& name) {
    for (QAction* action : window.actions()) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

// What the tide window the widget opens shows in the language in use, with
// every window and dialog it offers opened: the harbour's day and its month
// table, the alerts dialog, the map, the notice on the data, and the day of
// a tidal current station. The language menu is left out: it names each
// language in its own tongue, so that either reader finds theirs.
QStringList EveryTideWindowText() {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    window.SetStation(StationId(37.806, -122.465));
    window.SetDate(QDate(2027, 3, 8));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList texts = TextsShown(window);
    window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->setChecked(true);
    QApplication::processEvents();
    texts << TextsShown(window);
    window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->setChecked(false);
    const QStringList notice = DataNoticeShown(window);
    EXPECT_GE(notice.size(), 2) << "the notice on the data opens";
    texts << notice;
    for (const char* opens : {"TideAlertsAction", "TideMapAction"}) {
        QAction* action = ActionNamed(window, QString::fromUtf8(opens));
        EXPECT_NE(action, nullptr) << opens;
        if (action != nullptr) {
            action->trigger();
        }
    }
    QApplication::processEvents();
    texts << TextsShown(window);
    window.SetStation(QStringLiteral("noaa/ACT1616"));
    QApplication::processEvents();
    texts << TextsShown(window);
    if (const auto* languages = window.findChild<QMenu*>(QStringLiteral("TideLanguageMenu"))) {
        for (const QString& text : TextsShown(*languages) + QStringList{languages->title()}) {
            texts.removeAll(text);
        }
    }
    form.close();
    return texts;
}

// Each test sets the language it needs and leaves Japanese, in which the
// other tests of the program run.
class TideWindowLanguages : public testing::Test {
protected:
    void TearDown() override { UseLanguage(TLanguage::Japanese); }
};

TEST_F(TideWindowLanguages, EnglishShowsNoJapaneseButTideNamesWithTheirGloss) {
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    // San Francisco on a spring tide, as the day and as its month.
    const QStringList texts = EveryTideWindowText();

    const QRegularExpression glossed(QStringLiteral("[大中小長若]潮 \\([a-z ]+\\)"));
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    bool glossSeen = false;
    for (const QString& text : texts) {
        QString rest = text;
        glossSeen = glossSeen || rest.contains(glossed);
        rest.remove(glossed);
        EXPECT_FALSE(rest.contains(japanese)) << text.toStdString();
    }
    EXPECT_TRUE(glossSeen) << "the tide names are shown with their gloss";
    for (const char* shown :
         {"Month table (&M)", "Alerts", "About the data", "Choose a harbour on the map",
          "Current — Pollock Rip Channel (Butler Hole)"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
    }
}

TEST_F(TideWindowLanguages, JapaneseShowsTheJapaneseTexts) {
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    ASSERT_TRUE(UseLanguage(TLanguage::Japanese));
    const QStringList texts = EveryTideWindowText();
    for (const char* shown : {"月の表(&M)", "通知", "データについて", "地図で港を選ぶ",
                              "潮流 — Pollock Rip Channel (Butler Hole)"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
    }
    for (const char* english : {"Month table (&M)", "Alerts", "About the data"}) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    }
    TTideWindow window;
    window.SetStation(StationId(37.806, -122.465));
    window.SetDate(QDate(2027, 3, 8));
    const QString heading = window.findChild<QLabel*>(QStringLiteral("TideHeading"))->text();
    EXPECT_TRUE(heading.contains(QStringLiteral("2027年3月8日"))) << heading.toStdString();
}

// In either language, at the least size the window accepts and at full
// screen, each label and button shown is as large as its text needs and
// lies within the window.
TEST_F(TideWindowLanguages, TextsFitAtTheSmallestAndTheLargestSize) {
    for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
        ASSERT_TRUE(UseLanguage(language));
        for (const bool month : {false, true}) {
            TTideWindow window;
            window.SetStation(StationId(37.806, -122.465));
            window.SetDate(QDate(2027, 3, 8));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->setChecked(month);
            for (const QSize size : {QSize(1, 1), QSize(1920, 1080)}) {
                window.resize(size);
                QApplication::processEvents();
                const std::string name =
                    LanguageCode(language).toStdString() + (month ? " month " : " day ") +
                    std::to_string(window.width()) + "x" + std::to_string(window.height());
                std::vector<QWidget*> parts;
                for (QLabel* label : window.findChildren<QLabel*>()) {
                    parts.push_back(label);
                }
                for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                    parts.push_back(button);
                }
                for (QWidget* part : parts) {
                    if (!part->isVisibleTo(&window)) {
                        continue;
                    }
                    const std::string what =
                        name + ": " + part->objectName().toStdString() + " \"" +
                        (qobject_cast<QLabel*>(part) ? qobject_cast<QLabel*>(part)->text()
                                                     : qobject_cast<QAbstractButton*>(part)->text())
                            .toStdString() +
                        "\"";
                    EXPECT_LE(part->minimumSizeHint().width(), part->width()) << what;
                    EXPECT_LE(part->minimumSizeHint().height(), part->height()) << what;
                    const QRect place(part->mapTo(&window, QPoint(0, 0)), part->size());
                    EXPECT_TRUE(window.rect().contains(place)) << what;
                }
            }
        }
    }
}

// Chooses a language in the tide window's menu as the user does, and lets
// the windows take the change.
void ChooseInMenu(TTideWindow& window, TLanguageChoice choice) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("TideLanguageMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == LanguageChoiceKey(choice)) {
            item = action;
        }
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
}

// The widget on 2027-03-08 with its tide window open on Kagoshima, three
// days, the month table, the map, the alerts dialog and a box of Qt's
// buttons; returns the tide window.
TTideWindow& OpenEverything(TTestForm& form) {
    Calendar(form)->setSelectedDate(QDate(2027, 3, 8));
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    window.SetStation(QStringLiteral("jma/KG"));
    window.SetDayCount(3);
    window.resize(900, 560);
    window.ShowMonth(true);
    ActionNamed(window, QStringLiteral("TideMapAction"))->trigger();
    ActionNamed(window, QStringLiteral("TideAlertsAction"))->trigger();
    new QDialogButtonBox(QDialogButtonBox::Cancel, &window);
    QApplication::processEvents();
    return window;
}

QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// A switch of language in the menu, and what the windows read after it.
struct TSwitch {
    const char* Name;
    TLanguage From;
    TLanguageChoice Choice;
    const char* Title;
    const char* MonthItem;
    const char* HeadingStart;
    const char* WatersStart;
    const char* DateHeading;
    const char* FirstWeekday; // of March 2027, a Monday
    const char* GraphItem;    // the widget's menu item that opens the window
    const char* MapTitle;
    const char* AlertsTitle;
    const char* ChooseNote;
    const char* FirstMatch; // how the first harbour listed for "kagoshima" begins
    const char* Cancel;     // Qt's own buttons
    const char* Close;
};

const TSwitch Switches[] = {
    {"JapaneseToEnglish", TLanguage::Japanese, TLanguageChoice::English, "Tides — Kagoshima",
     "Month table (&M)", "Mon 2027-3-8", "High", "Date", "Mon", "Tide graph (&G)",
     "Choose a harbour on the map", "Alerts", "Choose a harbour:", "Kagoshima", "Cancel", "Close"},
    {"EnglishToJapanese", TLanguage::English, TLanguageChoice::Japanese, "潮位 — 鹿児島",
     "月の表(&M)", "2027年3月8日(月)", "満潮", "日付", "月", "潮位グラフ(&G)", "地図で港を選ぶ",
     "通知", "港を選んでください:", "鹿児島", "キャンセル", "閉じる"},
};

void PrintTo(const TSwitch& c, std::ostream* out) {
    *out << c.Name;
}

class TideWindowLanguageSwitch : public testing::TestWithParam<TSwitch> {};

// With the day, its month table, the map and the alerts dialog open, a
// language chosen in the menu is spoken at once by all of them and by the
// widget's own tide items, with nothing the user had lost; the
// choice is in the settings file once the widget closes.
TEST_P(TideWindowLanguageSwitch, EveryOpenWindowSpeaksTheChoiceAtOnce) {
    const TSwitch& c = GetParam();
    const TScopedLanguage before(c.From);
    TTestForm form;
    TTideWindow& window = OpenEverything(form);
    const QSize size = window.size();

    ChooseInMenu(window, c.Choice);

    EXPECT_EQ(CurrentLanguage(), ChosenLanguage(c.Choice, {}));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.Title));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->text(),
              QString::fromUtf8(c.MonthItem));
    const QString heading = window.findChild<QLabel*>(QStringLiteral("TideHeading"))->text();
    EXPECT_TRUE(heading.startsWith(QString::fromUtf8(c.HeadingStart))) << heading.toStdString();
    const QString waters = window.findChild<QLabel*>(QStringLiteral("TideWaters"))->text();
    EXPECT_TRUE(waters.startsWith(QString::fromUtf8(c.WatersStart))) << waters.toStdString();
    const auto* month = window.findChild<QTableWidget*>(QStringLiteral("TideMonthTable"));
    ASSERT_NE(month, nullptr);
    ASSERT_EQ(month->rowCount(), 31);
    EXPECT_EQ(month->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.DateHeading));
    EXPECT_EQ(month->item(0, 1)->text(), QString::fromUtf8(c.FirstWeekday));
    EXPECT_TRUE(month->selectionModel()->isRowSelected(7)) << "the date's row stays selected";
    EXPECT_EQ(Made<QAction>(form, "PMgrf")->text(), QString::fromUtf8(c.GraphItem));
    EXPECT_EQ(Made<QAction>(form, "PMfrt")->text(), QStringLiteral("常に手前に表示(&F)"));
    EXPECT_EQ(window.findChild<TMapView*>()->windowTitle(), QString::fromUtf8(c.MapTitle));
    auto* alerts = window.findChild<TAlertsDialog*>(QStringLiteral("AlertsDialog"));
    ASSERT_NE(alerts, nullptr);
    EXPECT_TRUE(alerts->isVisible());
    EXPECT_EQ(alerts->windowTitle(), QString::fromUtf8(c.AlertsTitle));
#ifndef _WIN32
    // Qt's texts come from its own catalogue, which the Windows test build
    // has no copy of beside it.
    EXPECT_EQ(window.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
                  ->button(QDialogButtonBox::Cancel)
                  ->text(),
              QString::fromUtf8(c.Cancel));
    EXPECT_EQ(alerts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text(),
              QString::fromUtf8(c.Close));
#endif

    // Every text shown is the one a window opened in the new language
    // shows in the same state.
    TTestForm fresh;
    EXPECT_EQ(Sorted(TextsShown(window)), Sorted(TextsShown(OpenEverything(fresh))));
    fresh.TideWindow1()->findChild<TAlertsDialog*>(QStringLiteral("AlertsDialog"))->close();
    fresh.close();

    // What the user had stays.
    EXPECT_EQ(window.StationId(), QStringLiteral("jma/KG"));
    EXPECT_EQ(window.Date(), QDate(2027, 3, 8));
    EXPECT_EQ(window.DayCount(), 3);
    EXPECT_TRUE(window.MonthShown());
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(form.TideWindow1(), &window) << "the same window, not a second one";

    alerts->close();
    form.close();
    EXPECT_EQ(ReadLanguageChoice(form.SettingsPath()), c.Choice);
}

// The chooser keeps its list of harbours, the one picked in it and what is
// being typed, all named in the new language.
TEST_P(TideWindowLanguageSwitch, TheChooserKeepsItsListInTheNewLanguage) {
    const TSwitch& c = GetParam();
    const TScopedLanguage before(c.From);
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    auto* matches = window.findChild<QListWidget*>(QStringLiteral("TideMatches"));
    search->setFocus();
    search->setText(QStringLiteral("kagoshima"));
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_GT(matches->count(), 1);
    matches->setCurrentRow(1);
    QStringList ids;
    for (int row = 0; row < matches->count(); ++row) {
        ids << matches->item(row)->data(Qt::UserRole).toString();
    }
    search->setText(QStringLiteral("maku"));

    ChooseInMenu(window, c.Choice);

    QStringList after;
    for (int row = 0; row < matches->count(); ++row) {
        after << matches->item(row)->data(Qt::UserRole).toString();
    }
    EXPECT_EQ(after, ids);
    EXPECT_EQ(matches->currentRow(), 1);
    const QString first = matches->item(0)->text();
    EXPECT_TRUE(first.startsWith(QString::fromUtf8(c.FirstMatch))) << first.toStdString();
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("TideNote"))->text(),
              QString::fromUtf8(c.ChooseNote));
    EXPECT_EQ(search->text(), QStringLiteral("maku"));
    form.close();
}

INSTANTIATE_TEST_SUITE_P(Menu, TideWindowLanguageSwitch, testing::ValuesIn(Switches),
                         [](const testing::TestParamInfo<TSwitch>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
