// The tide window inside the widget: the menu item, the harbour chooser,
// following the calendar, the [Tide] settings and the hover hint.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <set>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "harbour_stations.h"
#include "harbour_texts.h"
#include "scoped_language.h"
#include "station_search.h"
#include "test_form.h"
#include "tide_shown.h"

namespace {

const tides::Station& Kagoshima() {
    return *tides::nearestStations(31.6, 130.6, 1).front().station;
}

QByteArray KagoshimaId() {
    return QByteArray(Kagoshima().id.data(), static_cast<qsizetype>(Kagoshima().id.size()));
}

// Types `text` into the chooser, presses Enter and takes the first match.
void ChooseFirstMatch(TTideWindow& window, const QString& text) {
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    auto* matches = window.findChild<QListWidget*>(QStringLiteral("TideMatches"));
    search->setFocus();
    search->setText(text);
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_GT(matches->count(), 0) << text.toStdString();
    emit matches->itemActivated(matches->item(0));
}

class TideWindowInForm : public testing::Test {
protected:
    QTemporaryDir Dir;
    QString Ini = Dir.filePath(QStringLiteral("Tidora.ini"));
};

TEST_F(TideWindowInForm, MenuItemOpensTheWindow) {
    TTestForm form;
    EXPECT_EQ(form.TideWindow1(), nullptr) << "made on first use only";

    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow* window = form.TideWindow1();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("潮位"));
    EXPECT_EQ(window->size(), QSize(640, 360));
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    // A second choice raises the same window.
    Made<QAction>(form, "PMgrf")->trigger();
    EXPECT_EQ(form.TideWindow1(), window);
}

TEST_F(TideWindowInForm, ChoosingAHarbourShowsItsDayAndFollowsTheCalendar) {
    TTestForm form;
    Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    ChooseFirstMatch(window, QStringLiteral("31.6, 130.6"));
    ASSERT_NE(window.Station(), nullptr);
    EXPECT_EQ(window.Station()->id, Kagoshima().id) << "the nearest comes first";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("潮位 — 鹿児島"));
    EXPECT_TRUE(HeadingShown(window).startsWith(QStringLiteral("2026年3月20日(金)")))
        << HeadingShown(window).toStdString();

    Calendar(form)->setSelectedDate(QDate(2026, 3, 21));
    EXPECT_TRUE(HeadingShown(window).startsWith(QStringLiteral("2026年3月21日(土)")));
    EXPECT_EQ(DayShown(window)->Date, QDate(2026, 3, 21));

    // ← and → in the active tide window move the calendar, which the window
    // follows.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* chart = window.findChild<QWidget*>(QStringLiteral("TideChart"));
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 19));
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(Calendar(form)->selectedDate(), QDate(2026, 3, 20));
    EXPECT_EQ(DayShown(window)->Date, QDate(2026, 3, 20));
}

// Typing offers the best matches, the first highlighted: Enter takes the
// highlighted entry, and ↓ moves the highlight.
TEST_F(TideWindowInForm, EnterTakesTheHighlightedEntry) {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    const auto offer = [&](const QString& text) {
        search->setFocus();
        QTest::keyClicks(search, text);
        auto* completer = window.findChild<QCompleter*>();
        QAbstractItemView* popup = completer ? completer->popup() : nullptr;
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup && QTest::qWaitFor([popup] { return popup->isVisible(); }));
        return popup;
    };
    QAbstractItemView* popup = offer(QStringLiteral("tokyo"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->currentIndex().data().toString().startsWith(QStringLiteral("東京 Tokyo (")))
        << popup->currentIndex().data().toString().toStdString();
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_NE(window.Station(), nullptr);
    EXPECT_EQ(window.Station()->name, "Tokyo");

    popup = offer(QStringLiteral("kagoshima"));
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Down);
    const QString second = popup->currentIndex().data().toString();
    EXPECT_EQ(popup->currentIndex().row(), 1);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_NE(window.Station(), nullptr);
    EXPECT_TRUE(second.startsWith(ShownName(*window.Station(), TLanguage::Japanese)))
        << second.toStdString();
    EXPECT_NE(window.Station()->name, "Kagoshima");
}

// The window's search forgives typos and spellings without ø as the
// commands' does, typed key by key as well as taken with Enter; and a
// prefecture in kanji lists what its romaji lists.
TEST_F(TideWindowInForm, SearchForgivesTyposAndReadsPrefecturesInKanji) {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* Text;
        const char* Id;
    } cases[] = {
        {"san fransisco", "noaa/9414290"}, {"Kagoshma", "jma/KG"},      {"sietle", "noaa/9447130"},
        {"tromsoe", "kartverket/TOS"},     {"bodoe", "kartverket/BOO"},
    };
    for (const auto& c : cases) {
        ChooseFirstMatch(window, QString::fromUtf8(c.Text));
        ASSERT_NE(window.Station(), nullptr) << c.Text;
        EXPECT_EQ(window.Station()->id, c.Id) << c.Text;
    }

    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->clear();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("san fransisco"));
    auto* completer = window.findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    QAbstractItemView* popup = completer->popup();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    EXPECT_TRUE(popup->currentIndex().data().toString().startsWith(
        QStringLiteral("San Francisco (Golden Gate)")))
        << popup->currentIndex().data().toString().toStdString();

    const auto stations = [](const char* text) {
        std::vector<const tides::Station*> out;
        for (const TStationMatch& m :
             FindStations(QString::fromUtf8(text), false, TLanguage::Japanese)) {
            out.push_back(m.Station);
        }
        return out;
    };
    EXPECT_EQ(stations("北海道"), stations("hokkaido"));
    EXPECT_EQ(stations("鹿児島"), stations("kagoshima"));
    EXPECT_GT(stations("北海道").size(), 20u);
}

// A search that finds nothing leaves the harbour on show, and its graph.
TEST_F(TideWindowInForm, FailedSearchKeepsTheHarbourAndItsGraph) {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseFirstMatch(window, QStringLiteral("31.6, 130.6"));
    ASSERT_EQ(window.Station(), &Kagoshima());
    auto* chart = window.findChild<QWidget*>(QStringLiteral("TideChart"));
    ASSERT_TRUE(chart->isVisible());

    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("no such harbour"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(window.Station(), &Kagoshima());
    EXPECT_NE(DayShown(window), nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("潮位 — 鹿児島"));
}

// Typing offers the completion list, and its entries can be read: text in a
// colour apart from the list's background.
TEST_F(TideWindowInForm, CompletionListIsLegible) {
    TTestForm form;
    Made<QAction>(form, "PMgrf")->trigger();
    TTideWindow& window = *form.TideWindow1();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("kago"));
    auto* completer = window.findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    QAbstractItemView* popup = completer->popup();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    const QModelIndex first = popup->model()->index(0, 0);
    EXPECT_TRUE(first.data().toString().contains(QStringLiteral("Kagoshima")))
        << first.data().toString().toStdString();

    const QImage row = popup->viewport()->grab(popup->visualRect(first)).toImage();
    const QColor base = popup->palette().color(QPalette::Base);
    const QColor text = popup->palette().color(QPalette::Text);
    EXPECT_GT(std::abs(base.lightness() - text.lightness()), 100)
        << base.name().toStdString() << " " << text.name().toStdString();
    std::set<QRgb> colours;
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 0; x < row.width(); ++x) {
            colours.insert(row.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 2u) << "the row is blank";
}

TEST_F(TideWindowInForm, TideSectionAbsentUntilAHarbourIsChosen) {
    {
        TFileForm form(Ini);
        Made<QAction>(form, "PMgrf")->trigger();
        ASSERT_TRUE(form.close());
    }
    EXPECT_EQ(ReadAll(Ini), "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n");

    {
        TFileForm form(Ini);
        Made<QAction>(form, "PMgrf")->trigger();
        TTideWindow& window = *form.TideWindow1();
        ChooseFirstMatch(window, QStringLiteral("31.6, 130.6"));
        window.move(120, 90);
        window.resize(700, 400);
        ASSERT_TRUE(form.close());
        EXPECT_FALSE(window.isVisible()) << "the tide window closes with the widget";
    }
    const QByteArray written = ReadAll(Ini);
    EXPECT_TRUE(written.startsWith("[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n"));
    EXPECT_TRUE(written.contains("[Tide]\nStation=" + KagoshimaId() +
                                 "\nLeft=120\nTop=90\nWidth=700\nHeight=400\nOpen=1\n"))
        << written.toStdString();
}

TEST_F(TideWindowInForm, TideSectionKeptAndReopened) {
    const QByteArray file = "[Options]\nTop=150\nLeft=300\nOnStayTop=0\nOnStayBottom=0\n"
                            "[Tide]\nStation=" +
                            KagoshimaId() +
                            "\nLeft=50\nTop=60\nWidth=600\nHeight=300\nOpen=0\n"
                            "[Other]\nKey=1\n";
    WriteAll(Ini, file);
    {
        // Closed at the last close: not opened, no tide data read, all kept.
        TFileForm form(Ini);
        EXPECT_EQ(form.TideWindow1(), nullptr);
        ASSERT_TRUE(form.close());
    }
    EXPECT_EQ(ReadAll(Ini), file);

    QByteArray open = file;
    open.replace("Open=0", "Open=1");
    WriteAll(Ini, open);
    TFileForm form(Ini);
    TTideWindow* window = form.TideWindow1();
    ASSERT_NE(window, nullptr) << "open at the last close: opened at start";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(600, 300));
    ASSERT_NE(window->Station(), nullptr);
    EXPECT_EQ(DayShown(*window)->Date, Calendar(form)->selectedDate());
}

TEST_F(TideWindowInForm, UnknownStationIsReportedAndKept) {
    WriteAll(Ini, "[Tide]\nStation=gone/0000\nOpen=1\n");
    {
        TFileForm form(Ini);
        TTideWindow* window = form.TideWindow1();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Station(), nullptr);
        EXPECT_EQ(DayShown(*window), nullptr);
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text().contains(QStringLiteral("gone/0000"));
        })) << "the window says which harbour is missing";
        Calendar(form)->setSelectedDate(QDate(2026, 1, 2));
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(Ini).contains("[Tide]\nStation=gone/0000\n"));
}

// The ★ menu as it opens: its entries' texts, "*" before a checked one and
// "-" before a disabled one.
QStringList FavouritesMenu(TTideWindow& window) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("TideFavouritesMenu"));
    EXPECT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            entries << (action->isChecked()   ? "*"
                        : action->isEnabled() ? ""
                                              : "-") +
                           action->text();
        }
    }
    return entries;
}

// Takes the ★ menu's entry of this text.
void TakeFavourite(TTideWindow& window, const QString& text) {
    FavouritesMenu(window);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("TideFavouritesMenu"));
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            ASSERT_TRUE(action->isEnabled()) << text.toStdString();
            action->trigger();
            return;
        }
    }
    FAIL() << text.toStdString();
}

QString Label(const tides::Station& station) {
    return FavouriteStations({QString::fromUtf8(station.id)}, CurrentLanguage()).front().Label;
}

// Favourites are added, ordered, chosen and removed in the tide window,
// written to [Tide] and read back in their order at the next start, where
// the widget's menu lists them and opens the tide window on the one chosen.
TEST_F(TideWindowInForm, FavouritesSurviveARestartInTheirOrder) {
    const tides::Station* tokyo = nullptr;
    const QString add = QStringLiteral("この港を追加(&A)");
    const QString remove = QStringLiteral("この港を外す(&R)");
    const QString up = QStringLiteral("上へ(&U)");
    const QString down = QStringLiteral("下へ(&D)");
    {
        TFileForm form(Ini);
        Made<QAction>(form, "PMgrf")->trigger();
        TTideWindow& window = *form.TideWindow1();
        EXPECT_EQ(FavouritesMenu(window),
                  QStringList({"-" + add, "-" + remove, "-" + up, "-" + down}))
            << "no harbour on show";
        ChooseFirstMatch(window, QStringLiteral("31.6, 130.6"));
        TakeFavourite(window, add);
        ChooseFirstMatch(window, QStringLiteral("35.65, 139.77"));
        tokyo = window.Station();
        ASSERT_NE(tokyo, nullptr);
        ASSERT_NE(tokyo, &Kagoshima());
        TakeFavourite(window, add);
        EXPECT_EQ(FavouritesMenu(window), QStringList({Label(Kagoshima()), "*" + Label(*tokyo),
                                                       "-" + add, remove, up, "-" + down}));
        TakeFavourite(window, up);
        EXPECT_EQ(window.Favourites(),
                  QStringList({QString::fromUtf8(tokyo->id), QString::fromUtf8(KagoshimaId())}));
        EXPECT_EQ(Made<QMenu>(form, "PopupMenu1")->actions().at(2), Made<QAction>(form, "PMfav"))
            << "the widget's menu lists the favourites under the tide graph";
        // Choosing one from the list shows it and makes it the harbour kept.
        TakeFavourite(window, Label(Kagoshima()));
        EXPECT_EQ(window.Station(), &Kagoshima());
        EXPECT_EQ(form.TideSettings().Station, QString::fromUtf8(KagoshimaId()));
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(Ini).contains(
        "\nFavourites=" + QByteArray(tokyo->id.data(), qsizetype(tokyo->id.size())) + "," +
        KagoshimaId() + "\n"))
        << ReadAll(Ini).toStdString();

    TFileForm form(Ini);
    ASSERT_EQ(Made<QMenu>(form, "PopupMenu1")->actions().at(2), Made<QAction>(form, "PMfav"));
    QMenu* favourites = Made<QAction>(form, "PMfav")->menu();
    emit favourites->aboutToShow();
    const QList<QAction*> listed = favourites->actions();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0]->text(), Label(*tokyo));
    EXPECT_EQ(listed[1]->text(), Label(Kagoshima()));
    EXPECT_TRUE(listed[1]->isChecked()) << "the harbour kept";
    listed[0]->trigger();
    TTideWindow& window = *form.TideWindow1();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Station(), tokyo);
    EXPECT_EQ(form.TideSettings().Station, QString::fromUtf8(tokyo->id));
    // With the last one removed the widget's menu is as it was before.
    TakeFavourite(window, remove);
    TakeFavourite(window, Label(Kagoshima()));
    TakeFavourite(window, remove);
    EXPECT_TRUE(window.Favourites().isEmpty());
    EXPECT_FALSE(Made<QMenu>(form, "PopupMenu1")->actions().contains(Made<QAction>(form, "PMfav")));
    EXPECT_EQ(Made<QMenu>(form, "PopupMenu1")->actions().size(), 5);
    ASSERT_TRUE(form.close());
    EXPECT_TRUE(ReadAll(Ini).contains("\nFavourites=\n")) << "the emptied list is kept so";
}

// Ids the data does not hold and repeated ones are left out of the lists,
// and out of the file once the tide window has been open; the harbour kept
// stays whatever the favourites are.
TEST_F(TideWindowInForm, UnknownAndRepeatedFavouritesAreLeftOut) {
    const QByteArray kagoshima = KagoshimaId();
    WriteAll(Ini, "[Tide]\nStation=gone/0000\nOpen=0\nFavourites=gone/1," + kagoshima +
                      ",gone/0000," + kagoshima + "\n");
    TFileForm form(Ini);
    QMenu* favourites = Made<QAction>(form, "PMfav")->menu();
    emit favourites->aboutToShow();
    ASSERT_EQ(favourites->actions().size(), 1);
    EXPECT_EQ(favourites->actions()[0]->text(), Label(Kagoshima()));
    EXPECT_EQ(form.TideWindow1(), nullptr) << "listing them opens no window";
    favourites->actions()[0]->trigger();
    ASSERT_NE(form.TideWindow1(), nullptr);
    EXPECT_EQ(form.TideWindow1()->Station(), &Kagoshima());
    EXPECT_EQ(form.TideWindow1()->Favourites(), QStringList{QString::fromUtf8(kagoshima)});
    ASSERT_TRUE(form.close());
    const QByteArray written = ReadAll(Ini);
    EXPECT_TRUE(written.contains("[Tide]\nStation=" + kagoshima + "\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("\nFavourites=" + kagoshima + "\n")) << written.toStdString();
}

TEST_F(TideWindowInForm, HoverHintOnTheResultsColumn) {
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Calendar(form)->setSelectedDate(QDate(2026, 3, 20));
    const QImage before = form.grab(TForm1::TidePanelArea).toImage();
    const QPoint column = TForm1::TidePanelArea.center();
    const auto hover = [&form](QPoint at) {
        QHelpEvent event(QEvent::ToolTip, at, form.mapToGlobal(at));
        QApplication::sendEvent(&form, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // No harbour chosen: the hint says how to open the tide graph.
    EXPECT_EQ(hover(column), QStringLiteral("右クリックして「潮位グラフ(G)」を選ぶと、"
                                            "港の潮位グラフが開きます。"));

    Made<QAction>(form, "PMgrf")->trigger();
    ChooseFirstMatch(*form.TideWindow1(), QStringLiteral("31.6, 130.6"));
    form.TideWindow1()->hide();
    const THarbourDay day =
        ComputeHarbourDay(Kagoshima(), tides::Predictor(Kagoshima()), QDate(2026, 3, 20));
    EXPECT_EQ(hover(column), WaterHint(day, Kagoshima()));
    EXPECT_TRUE(hover(column).contains(HighWaterLine(day)));
    hover(QPoint(200, 100));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "the calendar has no hint";
    EXPECT_EQ(form.grab(TForm1::TidePanelArea).toImage(), before)
        << "the column's pixels stay as they were";
}

// In English the hint to the tide graph is English; it names the menu item
// as the widget's menu shows it.
TEST_F(TideWindowInForm, HoverHintInEnglishNamesTheWidgetsItem) {
    const TScopedLanguage spoken(TLanguage::English);
    TTestForm form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint column = TForm1::TidePanelArea.center();
    QHelpEvent event(QEvent::ToolTip, column, form.mapToGlobal(column));
    QApplication::sendEvent(&form, &event);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(
        QToolTip::text(),
        QStringLiteral("Right-click and choose “Tide graph (G)” to open a harbour's tide graph."));
    EXPECT_EQ(Made<QAction>(form, "PMgrf")->text(), QStringLiteral("Tide graph (&G)"));
    // The widget's own items stay as they are.
    EXPECT_EQ(Made<QAction>(form, "PMqit")->text(), QStringLiteral("終了(&Quit)"));
}

// The unit kept in [Tide] is the one shown, in the lines under the graph,
// the graph and the distances of a search by position; one chosen in the
// menu replaces it at once and is written back.
TEST_F(TideWindowInForm, UnitsFromTheSettingsAndTheMenu) {
    WriteAll(Ini, "[Tide]\nStation=noaa/9414290\nOpen=1\nUnits=Ft\n");
    {
        TFileForm form(Ini);
        TTideWindow* window = form.TideWindow1();
        ASSERT_NE(window, nullptr);
        Calendar(form)->setSelectedDate(QDate(2026, 6, 15));
        const THarbourDay* day = DayShown(*window);
        ASSERT_NE(day, nullptr);
        ASSERT_FALSE(day->Marks.empty());
        auto* waters = window->findChild<QLabel*>(QStringLiteral("TideWaters"));
        for (const TWaterMark& mark : day->Marks) {
            const QString feet =
                QString::number(std::round(mark.Metres / 0.3048 * 10) / 10 + 0.0, 'f', 1) +
                QStringLiteral("ft");
            EXPECT_TRUE(waters->text().contains(feet)) << waters->text().toStdString();
        }
        EXPECT_FALSE(waters->text().contains(QStringLiteral("cm")));
        const int feetWidth = waters->minimumWidth();
        auto* search = window->findChild<QLineEdit*>(QStringLiteral("TideSearch"));
        auto* matches = window->findChild<QListWidget*>(QStringLiteral("TideMatches"));
        search->setText(QStringLiteral("37.8, -122.5"));
        QTest::keyClick(search, Qt::Key_Return);
        ASSERT_GT(matches->count(), 0);
        EXPECT_TRUE(matches->item(0)->text().endsWith(QStringLiteral(" mi")))
            << matches->item(0)->text().toStdString();
        search->clear();

        window->findChild<QAction*>(QStringLiteral("TideUnit_cm"))->trigger();
        day = DayShown(*window);
        EXPECT_TRUE(waters->text().contains(QString::number(day->Marks.front().HeightCm) +
                                            QStringLiteral("cm")))
            << waters->text().toStdString();
        EXPECT_FALSE(waters->text().contains(QStringLiteral("ft")));
        // The line's least width is measured anew for the new unit's widest
        // heights ("-888cm" and "-88.8ft" differ in width).
        EXPECT_NE(waters->minimumWidth(), feetWidth);
        ASSERT_TRUE(form.close());
    }
    EXPECT_TRUE(ReadAll(Ini).contains("Units=cm\n")) << ReadAll(Ini).toStdString();
}

// Nothing the tide window shows overlaps or is cut, at the least size it
// accepts and at full screen, where the texts have grown.
TEST(TideWindowLayout, NothingOverlapsAtTheSmallestAndTheLargestSize) {
    const tides::Station& sanFrancisco =
        *tides::nearestStations(37.806, -122.465, 1).front().station;
    const QByteArray sanFranciscoId(sanFrancisco.id.data(),
                                    static_cast<qsizetype>(sanFrancisco.id.size()));
    const struct {
        QByteArray Id;
        QDate Date;
        THeightUnit Unit;
    } days[] = {{KagoshimaId(), QDate(2026, 3, 20), THeightUnit::Cm},
                {sanFranciscoId, QDate(2027, 3, 14), THeightUnit::Cm},
                {sanFranciscoId, QDate(2027, 3, 14), THeightUnit::Ft},
                {KagoshimaId(), QDate(2026, 3, 20), THeightUnit::M}};
    for (const auto& d : days) {
        SetShownHeightUnit(d.Unit);
        TTideWindow window;
        window.SetStation(QString::fromUtf8(d.Id));
        window.SetDate(d.Date);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        double headingPoints = 0;
        for (const QSize size : {QSize(1, 1), QSize(1920, 1080)}) {
            window.resize(size);
            QApplication::processEvents();
            const std::string name =
                d.Id.toStdString() + " in " + HeightUnitName(d.Unit).toStdString() + " at " +
                std::to_string(window.width()) + "x" + std::to_string(window.height());
            EXPECT_GE(window.width(), 332) << name;
            std::vector<QWidget*> parts{
                window.findChild<QWidget*>(QStringLiteral("TideSearch")),
                window.findChild<QWidget*>(QStringLiteral("TideFavourites")),
                window.findChild<QWidget*>(QStringLiteral("TideChart"))};
            for (const char* label :
                 {"TideHeading", "TideWaters", "TideSun", "TideMoon", "TideFoot"}) {
                auto* part = window.findChild<QLabel*>(QString::fromUtf8(label));
                ASSERT_NE(part, nullptr) << label;
                parts.push_back(part);
                EXPECT_LE(part->minimumSizeHint().width(), part->width())
                    << name << ": " << label << " is cut: " << part->text().toStdString();
                EXPECT_LE(part->minimumSizeHint().height(), part->height())
                    << name << ": " << label;
            }
            for (std::size_t i = 0; i < parts.size(); ++i) {
                ASSERT_TRUE(parts[i]->isVisible()) << name << ": " << i;
                const QRect a(parts[i]->mapTo(&window, QPoint(0, 0)), parts[i]->size());
                EXPECT_TRUE(window.rect().contains(a)) << name << ": " << i;
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    const QRect b(parts[j]->mapTo(&window, QPoint(0, 0)), parts[j]->size());
                    EXPECT_FALSE(a.intersects(b)) << name << ": parts " << i << " and " << j;
                }
            }
            const double points =
                window.findChild<QLabel*>(QStringLiteral("TideHeading"))->font().pointSizeF();
            if (headingPoints > 0) {
                EXPECT_GE(points, 2 * headingPoints) << name << ": the heading grows";
            }
            headingPoints = points;
        }
    }
    SetShownHeightUnit(THeightUnit::Cm);
}

// The now-line moves once a minute while the day shown is under way, and
// the window wakes for nothing else: not for a day gone by, not while hidden.
// When the day shown ends, the calendar moves to the next one.
TEST(TideWindowNow, WakesOnceAMinuteAndMovesOnAtMidnight) {
    TTideWindow window;
    window.SetStation(QString::fromUtf8(KagoshimaId()));
    const QDate date(2026, 3, 20);
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    const std::int64_t noon = QDateTime(date, QTime(12, 0, 15), tokyo).toSecsSinceEpoch();
    std::int64_t now = noon;
    window.SetClock([&now] { return now; });
    window.SetDate(date);
    auto* timer = window.findChild<QTimer*>(QStringLiteral("TideNowTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "hidden";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(timer->isActive()) << "the day is under way";
    EXPECT_EQ(timer->interval(), 45000) << "at the next whole minute";

    QSignalSpy steps(&window, &TTideWindow::DateStepRequested);
    now += 45;
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);
    EXPECT_EQ(steps.count(), 0);

    // The day before is over: nothing to move.
    window.SetDate(date.addDays(-1));
    EXPECT_FALSE(timer->isActive());
    // The next day: woken once, when it begins.
    window.SetDate(date.addDays(1));
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), (DayShown(window)->Start - now) * 1000);

    // Shown at 23:59:30, the day ends at the next wake: on to the next day.
    window.SetDate(date);
    now = DayShown(window)->End - 30;
    window.SetDate(date);
    EXPECT_EQ(timer->interval(), 30000);
    now += 30;
    QMetaObject::invokeMethod(timer, "timeout");
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.front().front().toInt(), 1);

    window.hide();
    EXPECT_FALSE(timer->isActive()) << "hidden";
}

// Opened on a harbour, the window idles: the chart has the focus, so no
// cursor blinks in the search field and its completion list of every
// station is not built.
TEST(TideWindowNow, OpenedOnAHarbourTheSearchFieldStaysAside) {
    TTideWindow window;
    window.SetStation(QString::fromUtf8(KagoshimaId()));
    window.SetDate(QDate(2026, 3, 20));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.focusWidget(), window.findChild<QWidget*>(QStringLiteral("TideChart")));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("TideSearch"))->completer(), nullptr);
}

// Hovering over the datum's name above the chart explains it; the foot's
// one line has the full notice behind it.
TEST(TideWindowLayout, DatumAndNoticeOnHover) {
    TTideWindow window;
    window.SetStation(QString::fromUtf8(KagoshimaId()));
    window.SetDate(QDate(2026, 3, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* chart = window.findChild<QWidget*>(QStringLiteral("TideChart"));
    const auto hover = [chart](QPoint at) {
        QHelpEvent event(QEvent::ToolTip, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString datum = hover(QPoint(30, 6));
    EXPECT_TRUE(datum.startsWith(QStringLiteral("潮位表基準面: 気象庁の潮位表の基準面")))
        << datum.toStdString();
    EXPECT_EQ(datum, DatumExplanation(Kagoshima()));
    hover(chart->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "the curve has no hint";
    auto* foot = window.findChild<QLabel*>(QStringLiteral("TideFoot"));
    EXPECT_EQ(foot->toolTip(), FootNotice(Kagoshima()));
    EXPECT_TRUE(foot->text().contains(QStringLiteral("データについて")));
}

// The title names a Japanese harbour in Japanese under Japanese and in
// romaji under English; a harbour abroad by its one name in both.
TEST(TideWindowLanguage, TitleNamesTheHarbourAsTheLanguageKnowsIt) {
    const struct {
        const char* Id;
        TLanguage Language;
        const char* Name;
    } cases[] = {
        {"jma/KG", TLanguage::Japanese, "鹿児島"},
        {"jma/KG", TLanguage::English, "Kagoshima"},
        {"noaa/9414290", TLanguage::Japanese, "San Francisco (Golden Gate)"},
        {"noaa/9414290", TLanguage::English, "San Francisco (Golden Gate)"},
    };
    for (const auto& c : cases) {
        const TScopedLanguage spoken(c.Language);
        TTideWindow window;
        window.SetStation(QString::fromUtf8(c.Id));
        const QString title = window.windowTitle();
        EXPECT_TRUE(title.endsWith(QStringLiteral(" — ") + QString::fromUtf8(c.Name)))
            << c.Id << ": " << title.toStdString();
        if (c.Language == TLanguage::Japanese) {
            EXPECT_EQ(title, QStringLiteral("潮位 — ") + QString::fromUtf8(c.Name));
        }
    }
}

} // namespace
