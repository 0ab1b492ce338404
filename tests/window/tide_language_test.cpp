// The tide window in English and in Japanese: which texts it shows, and that
// the longer English ones fit as the Japanese ones do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "TideWindow.h"
#include "language.h"
#include "station_search.h"

namespace {

QString StationId(double latitude, double longitude) {
    const tides::Station& station = *tides::nearestStations(latitude, longitude, 1).front().station;
    return QString::fromUtf8(station.id.data(), static_cast<qsizetype>(station.id.size()));
}

// Every text of the window a user can read: titles, labels, buttons,
// fields, menu items, tooltips, and the month table's headings and cells.
QStringList TextsShown(const TTideWindow& window) {
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        texts << field->placeholderText();
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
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

// Each test sets the language it needs and leaves Japanese, in which the
// other tests of the program run.
class TideWindowLanguages : public testing::Test {
protected:
    void TearDown() override { UseLanguage(TLanguage::Japanese); }
};

TEST_F(TideWindowLanguages, EnglishShowsNoJapaneseButTideNamesWithTheirGloss) {
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    // San Francisco on a spring tide, as the day and as its month.
    TTideWindow window;
    window.SetStation(StationId(37.806, -122.465));
    window.SetDate(QDate(2027, 3, 8));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList texts = TextsShown(window);
    window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->setChecked(true);
    QApplication::processEvents();
    texts << TextsShown(window);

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
    EXPECT_TRUE(texts.contains(QStringLiteral("Month table (&M)")));
}

TEST_F(TideWindowLanguages, JapaneseShowsTheJapaneseTexts) {
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    ASSERT_TRUE(UseLanguage(TLanguage::Japanese));
    TTideWindow window;
    window.SetStation(StationId(37.806, -122.465));
    window.SetDate(QDate(2027, 3, 8));
    const QStringList texts = TextsShown(window);
    EXPECT_TRUE(texts.contains(QStringLiteral("月の表(&M)")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Month table (&M)")));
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
