// The tide window in English and in Japanese: which texts it and the windows
// and dialogs it opens show, and that the longer English ones fit as the
// Japanese ones do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "TideWindow.h"
#include "language.h"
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

} // namespace
