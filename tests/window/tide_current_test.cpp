// A tidal current station in the tide window: found by the search, its day
// drawn around a zero line with the slacks marked, its lines as
// tidora-tides gives them, and kept as the harbour and a favourite.
#include <gtest/gtest.h>

#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "MonthCalendar.h"
#include "TideWindow.h"
#include "current_chart.h"
#include "language.h"
#include "run_tool.h"
#include "test_form.h"
#include "tide_shown.h"

namespace {

// The station id exactly as the window, the settings and the ini file carry it. The chart test,
// the ini checks and the day cases repeat it as a plain literal, so a change here must be made
// there too.
const QString Pollock = QStringLiteral("noaa/ACT1616");

// Types `text` into the search, presses Enter and takes the first listed
// entry that ends with `mark`.
void ChooseListed(TTideWindow& window, const QString& text, const QString& mark) {
    // The widgets are reached by object name, so a rename in the window must be matched here.
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    auto* matches = window.findChild<QListWidget*>(QStringLiteral("TideMatches"));
    search->setFocus();
    search->setText(text);
    // The list is walked straight after the key press with no turn of the event loop, so the
    // search has to fill it synchronously.
    QTest::keyClick(search, Qt::Key_Return);
    for (int i = 0; i < matches->count(); ++i) {
        if (matches->item(i)->text().endsWith(mark)) {
            // Emitting the signal stands in for the user's activation. Returning at once makes the
            // first match win and keeps the loop off a list the window may have changed in
            // response.
            emit matches->itemActivated(matches->item(i));
            return;
        }
    }
    // FAIL() leaves only this helper, not the test that called it, so callers assert on the chosen
    // station before they use it.
    FAIL() << text.toStdString() << ": nothing listed ends with " << mark.toStdString();
}

// Reads the label that serves both kinds of station: high and low waters for a tide station, the
// slack, flood and ebb lines for a current one.
QString WatersShown(const TTideWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("TideWaters"))->text();
}

TEST(TideWindowCurrent, ChosenBySearchAndLeftForATideStation) {
    TTideWindow window;
    window.SetDate(QDate(2026, 6, 1));
    window.show();
    ChooseListed(window, QStringLiteral("butler hole"), QStringLiteral("(潮流)"));
    ASSERT_NE(window.CurrentStation(), nullptr);
    EXPECT_EQ(Utf8(window.CurrentStation()->id), Pollock);
    // The two kinds exclude each other: with a current station chosen Station() is null, while
    // StationId() still answers.
    EXPECT_EQ(window.Station(), nullptr);
    EXPECT_EQ(window.StationId(), Pollock);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("潮流 — ") + Utf8(window.CurrentStation()->name));
    // The pointer is kept, since the same view is checked again below to be hidden once a tide
    // station is chosen.
    const auto* views = window.findChild<TCurrentChartView*>(QStringLiteral("CurrentChart"));
    ASSERT_NE(views, nullptr);
    EXPECT_TRUE(views->isVisible());
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->isEnabled())
        << "a current station has no month table";
    EXPECT_TRUE(HeadingShown(window).startsWith(QStringLiteral("2026年6月1日(月)")))
        << HeadingShown(window).toStdString();
    EXPECT_TRUE(WatersShown(window).contains(QStringLiteral("最強上げ潮")));

    // A tide station afterwards is shown as ever: its graph, month table
    // and moon.
    ChooseListed(window, QStringLiteral("31.6, 130.6"), QStringLiteral(" km"));
    ASSERT_NE(window.Station(), nullptr);
    EXPECT_EQ(window.CurrentStation(), nullptr);
    // The computed day has to go together with the station, not linger from the earlier choice.
    EXPECT_EQ(window.CurrentShown(), nullptr);
    EXPECT_FALSE(views->isVisible());
    EXPECT_TRUE(window.findChild<TTideChartView*>(QStringLiteral("TideChart"))->isVisible());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("TideMonthAction"))->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("TideMoon"))->isVisible());
    EXPECT_TRUE(WatersShown(window).startsWith(QStringLiteral("満潮")));
}

TEST(TideWindowCurrent, OfferedAsTyped) {
    TTideWindow window;
    window.show();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    // Key clicks rather than setText, because QLineEdit emits textEdited only for typing. Enter is
    // not pressed, so the offers come from the typing alone.
    QTest::keyClicks(search, QStringLiteral("Butler Hole"));
    // The completer may be set on the line edit or merely be a child of the window; either will
    // do.
    const QCompleter* completer =
        search->completer() ? search->completer() : window.findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    QStringList offered;
    for (int i = 0; i < completer->model()->rowCount(); ++i) {
        // Reads the source model, not the completer's filtered one, so the order tested is the
        // order the window put there.
        offered << completer->model()->index(i, 0).data().toString();
    }
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered.front().startsWith(QStringLiteral("Pollock Rip Channel (Butler Hole)")));
    EXPECT_TRUE(offered.front().endsWith(QStringLiteral("(潮流)")));
}

// The rows of tidora-tides --format csv for a date: "HH:MM", event, knots.
struct TToolEvent {
    QString Time;
    QString Event;
    double Knots;
};

// Gets the day's events from the command-line tool, as the yardstick for the window's own lines.
std::vector<TToolEvent> ToolEvents(const QString& id, const QString& date) {
    const TRun run = RunProgram(QStringLiteral(TIDORA_TIDES_PATH),
                                {QStringLiteral("--station"), id, QStringLiteral("--date"), date,
                                 QStringLiteral("--format"), QStringLiteral("csv")},
                                QStringLiteral("UTC"), TToolLanguage::English);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. The caller stops on
    // an empty list instead.
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    std::vector<TToolEvent> events;
    const QStringList lines = QString::fromUtf8(run.Out).split(QLatin1Char('\n'));
    // mid(1) drops the header row. The empty piece after a final newline has a single cell and
    // falls to the size check below.
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        if (cells.size() >= 3) {
            // Skips the ten characters of the date and one separator, then takes five, which
            // leaves "HH:MM". The seconds or offset, if present, are cut off.
            events.push_back({cells[0].mid(11, 5), cells[1], cells[2].toDouble()});
        }
    }
    return events;
}

// The day's lines as they should read from the tool's events.
QString ExpectedLines(const std::vector<TToolEvent>& events) {
    // Builds one line from the events of one kind, in the tool's order. Floods at 08:13 and 20:27
    // give "最強上げ潮 08:13 2.09kn 20:27 1.69kn"; slacks carry times only.
    const auto line = [&events](const QString& name, const QString& event, bool speeds) {
        QString text = name;
        bool any = false;
        for (const TToolEvent& e : events) {
            if (e.Event == event) {
                any = true;
                text += QLatin1Char(' ') + e.Time;
                if (speeds) {
                    text +=
                        QLatin1Char(' ') + QString::number(e.Knots, 'f', 2) + QStringLiteral("kn");
                }
            }
        }
        // A kind that does not occur that day still gets its line, such as "転流 なし".
        return any ? text : text + QStringLiteral(" なし");
    };
    // Slack, flood, ebb, with no newline at the end: the result is compared with the label as a
    // whole, so order and spacing count.
    return line(QStringLiteral("転流"), QStringLiteral("slack"), false) + QLatin1Char('\n') +
           line(QStringLiteral("最強上げ潮"), QStringLiteral("flood"), true) + QLatin1Char('\n') +
           line(QStringLiteral("最強下げ潮"), QStringLiteral("ebb"), true);
}

struct TDayCase {
    const char* Id;
    QDate Date;
    const char* Note;
};

class CurrentDayLines : public testing::TestWithParam<TDayCase> {};

TEST_P(CurrentDayLines, MatchTheCommandToTheMinute) {
    const TDayCase& c = GetParam();
    TTideWindow window;
    window.SetDate(c.Date);
    window.SetStation(QString::fromLatin1(c.Id));
    // Guards the dereference of CurrentStation() further down.
    ASSERT_NE(window.CurrentShown(), nullptr);
    const std::vector<TToolEvent> events =
        ToolEvents(QString::fromLatin1(c.Id), c.Date.toString(Qt::ISODate));
    // Without events the expected lines would all read なし, and a window showing nothing could
    // agree with them.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(WatersShown(window), ExpectedLines(events));
    // For a current station the label named for the sun opens with the flood and ebb bearings;
    // only that beginning is compared.
    const QString bearings = window.findChild<QLabel*>(QStringLiteral("TideSun"))->text();
    EXPECT_TRUE(bearings.startsWith(BearingLine(*window.CurrentStation())))
        << bearings.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Stations, CurrentDayLines,
    testing::Values(TDayCase{"noaa/ACT1616", QDate(2026, 6, 1), "reference station"},
                    TDayCase{"noaa/ACT1616", QDate(2026, 3, 8), "summer time begins"},
                    TDayCase{"noaa/ACT0091", QDate(2026, 6, 1), "subordinate station"},
                    TDayCase{"noaa/COI0206", QDate(2026, 11, 1), "Alaska, summer time ends"},
                    TDayCase{"noaa/HAI1106", QDate(2026, 1, 15), "Hawaii"}),
    [](const testing::TestParamInfo<TDayCase>& info) {
        // GoogleTest names allow no slash and must be unique, so the prefix goes and the date is
        // added: "ACT1616_20260601". The date is what tells the two ACT1616 cases apart.
        return QString::fromLatin1(info.param.Id).remove(QStringLiteral("noaa/")).toStdString() +
               "_" + info.param.Date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    });

// The graph: the speed around a zero line in the middle of the plot, flood
// above and ebb below, each slack marked on the zero line, each peak
// labelled with its time and speed; at any size none of its texts overlap.
class CurrentGraph : public testing::TestWithParam<QSize> {};

TEST_P(CurrentGraph, ZeroLineSlacksAndPeaks) {
    const TCurrentDay day =
        ComputeCurrentDay(*tides::findCurrentStation("noaa/ACT1616"), QDate(2026, 6, 1));
    const QRectF area(QPointF(0, 0), GetParam());
    QFont font;
    // A fixed pixel size keeps the text from growing with the screen's resolution.
    font.setPixelSize(12);
    const TCurrentChart chart(day, area, font);
    const QRectF plot = chart.Plot();
    EXPECT_DOUBLE_EQ(chart.Y(0), plot.center().y());
    // Y grows downwards, so a smaller value lies higher. Peak is tried with both signs because the
    // scale is symmetric about zero.
    EXPECT_LT(chart.Y(day.Peak), chart.Y(0));
    EXPECT_GE(chart.Y(day.Peak), plot.top());
    EXPECT_LE(chart.Y(-day.Peak), plot.bottom());
    for (std::size_t i = 0; i < day.Samples.size(); ++i) {
        const double y = chart.Curve()[i].y();
        // Speeds within 0.01 knots of zero are left out, as their points may fall practically on
        // the line.
        if (day.Samples[i] > 0.01) {
            EXPECT_LT(y, chart.Y(0)) << i;
        } else if (day.Samples[i] < -0.01) {
            EXPECT_GT(y, chart.Y(0)) << i;
        }
    }
    std::vector<std::int64_t> slacks;
    QStringList peaks;
    for (const TCurrentMark& mark : day.Marks) {
        if (mark.Kind == tides::CurrentEventKind::Slack) {
            slacks.push_back(mark.Time);
        } else {
            peaks << CurrentClockText(day, mark.Time) + QLatin1Char('\n') + KnotsText(mark.Knots);
        }
    }
    // Both sizes are asserted before the loop indexes the two lists side by side.
    ASSERT_EQ(slacks.size(), 4u);
    ASSERT_EQ(chart.SlackPoints().size(), slacks.size());
    for (std::size_t i = 0; i < slacks.size(); ++i) {
        EXPECT_DOUBLE_EQ(chart.SlackPoints()[i].x(), chart.X(slacks[i]));
        EXPECT_DOUBLE_EQ(chart.SlackPoints()[i].y(), chart.Y(0));
    }
    QStringList texts;
    for (std::size_t i = 0; i < chart.Texts().size(); ++i) {
        const TChartText& a = chart.Texts()[i];
        texts << a.Text;
        EXPECT_TRUE(area.contains(a.Rect)) << a.Text.toStdString();
        // Starting at i + 1 tries each pair once and never a text against itself. Rectangles that
        // only share an edge do not count as intersecting.
        for (std::size_t j = i + 1; j < chart.Texts().size(); ++j) {
            EXPECT_FALSE(a.Rect.intersects(chart.Texts()[j].Rect))
                << a.Text.toStdString() << " / " << chart.Texts()[j].Text.toStdString();
        }
    }
    // Ebb speeds are negative. The marks come from the day and not from the area, so the same four
    // labels are required at every size, the smallest included.
    EXPECT_EQ(peaks,
              (QStringList{"01:32\n-1.68kn", "08:13\n2.09kn", "14:04\n-1.54kn", "20:27\n1.69kn"}));
    for (const QString& peak : peaks) {
        EXPECT_TRUE(texts.contains(peak)) << peak.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CurrentGraph,
                         testing::Values(QSize(626, 220), QSize(400, 160), QSize(1600, 800)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// In English the window's title, lines and graph speak English, and the
// chooser marks the station as a current.
TEST(TideWindowCurrent, SpeaksEnglish) {
    // The language outlives this test, so everything is gathered while English holds and Japanese
    // is restored before the first check. No ASSERT may come between the two switches, or a
    // failure would leave later tests in English.
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    TTideWindow window;
    window.SetDate(QDate(2026, 6, 1));
    window.SetStation(Pollock);
    window.show();
    const QString lines = WatersShown(window);
    const QString title = window.windowTitle();
    const QString bearings = window.findChild<QLabel*>(QStringLiteral("TideSun"))->text();
    const QString label = CurrentStationLabel(*window.CurrentStation());
    const TCurrentChart chart(*window.CurrentShown(), QRectF(0, 0, 626, 220), window.font());
    UseLanguage(TLanguage::Japanese);
    EXPECT_EQ(title, QStringLiteral("Current — Pollock Rip Channel (Butler Hole)"));
    EXPECT_TRUE(lines.startsWith(QStringLiteral("Slack 04:37"))) << lines.toStdString();
    // The leading newline pins the text to the start of its own line.
    EXPECT_TRUE(lines.contains(QStringLiteral("\nMax flood 08:13 2.09kn"))) << lines.toStdString();
    EXPECT_TRUE(bearings.startsWith(QStringLiteral("Flood 037°  Ebb 217°")))
        << bearings.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral(" (current)"))) << label.toStdString();
    // Covers Japanese punctuation, kana, the common kanji and the full-width forms; the dash and
    // the degree sign lie outside it.
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const QString& text : {lines, title, bearings, label}) {
        EXPECT_FALSE(text.contains(japanese)) << text.toStdString();
    }
    for (const TChartText& text : chart.Texts()) {
        EXPECT_FALSE(text.Text.contains(japanese)) << text.Text.toStdString();
    }
}

// The window draws the marks where the layout puts them: the slack mark's
// colour at each slack on the zero line.
TEST(TideWindowCurrent, SlacksAreDrawnOnTheZeroLine) {
    TTideWindow window;
    window.SetDate(QDate(2026, 6, 1));
    window.SetStation(Pollock);
    window.show();
    auto* view = window.findChild<TCurrentChartView*>(QStringLiteral("CurrentChart"));
    ASSERT_NE(view, nullptr);
    const QImage picture = view->grab().toImage();
    // Laid out afresh from the view's own rectangle and font; with any others the points would not
    // fall where the view painted them.
    const TCurrentChart chart(*window.CurrentShown(), view->rect(), view->font());
    ASSERT_FALSE(chart.SlackPoints().empty());
    for (const QPointF& slack : chart.SlackPoints()) {
        // The layout is in logical pixels and the grabbed picture in device pixels: at a ratio of
        // 2, the point (100, 50) is looked up at (200, 100).
        const QPoint at = (slack * view->devicePixelRatioF()).toPoint();
        EXPECT_EQ(picture.pixelColor(at), CurrentSlackColor) << at.x() << "," << at.y();
    }
}

class CurrentInForm : public testing::Test {
protected:
    // Must stay declared before Ini, whose initialiser uses it; members are initialised in order
    // of declaration.
    QTemporaryDir Dir;
    QString Ini = Dir.filePath(QStringLiteral("Tidora.ini"));
};

// A current station is kept as the harbour and as a favourite, and the
// widget's menu lists it and opens it at the next start.
TEST_F(CurrentInForm, KeptAsHarbourAndFavourite) {
    {
        // The block ends this form's life before the file is read and a second form is started on
        // it.
        TFileForm form(Ini);
        Calendar(form)->setSelectedDate(QDate(2026, 6, 1));
        Made<QAction>(form, "PMgrf")->trigger();
        TTideWindow& window = *form.TideWindow1();
        ChooseListed(window, QStringLiteral("Butler Hole"), QStringLiteral("(潮流)"));
        auto* menu = window.findChild<QMenu*>(QStringLiteral("TideFavouritesMenu"));
        // The menu is brought up to date when it is about to show, so the signal is sent by hand
        // before its actions are read.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("この港を追加(&A)")) {
                // Triggering a disabled action does nothing, so this fails first with the clearer
                // reason.
                ASSERT_TRUE(action->isEnabled());
                action->trigger();
            }
        }
        EXPECT_EQ(window.Favourites(), QStringList{Pollock});
        EXPECT_EQ(form.TideSettings().Station, Pollock);
        ASSERT_TRUE(form.close());
    }
    const QByteArray written = ReadAll(Ini);
    // The newlines on both sides pin the whole line, so a second favourite or a longer id would
    // not pass.
    EXPECT_TRUE(written.contains("\nStation=noaa/ACT1616\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("\nFavourites=noaa/ACT1616\n")) << written.toStdString();

    // A new form on the same file plays the next start; what it knows of the station comes from
    // the ini.
    TFileForm form(Ini);
    QMenu* favourites = Made<QAction>(form, "PMfav")->menu();
    emit favourites->aboutToShow();
    // Asserted so that indexing the first action is valid, and to show the favourite was kept
    // once.
    ASSERT_EQ(favourites->actions().size(), 1);
    EXPECT_EQ(favourites->actions()[0]->text(),
              CurrentStationLabel(*tides::findCurrentStation("noaa/ACT1616")));
    EXPECT_TRUE(favourites->actions()[0]->isChecked()) << "the harbour kept";
    favourites->actions()[0]->trigger();
    // Triggering the favourite has to open the tide window itself, as nothing else here has asked
    // this form for it.
    ASSERT_NE(form.TideWindow1(), nullptr);
    EXPECT_EQ(Utf8(form.TideWindow1()->CurrentStation()->id), Pollock);
    EXPECT_EQ(form.TideWindow1()->Favourites(), QStringList{Pollock});
    ASSERT_TRUE(form.close());
}

} // namespace
