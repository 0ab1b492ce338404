// The tide window's two costs a user waits for: opening it with a chosen
// harbour (the station data read on first use, the station found, a day
// computed and the window drawn), and the redraw after a change of date (the
// day and its moon's times computed again and the chart drawn once into an
// offscreen image; also with the upper vector state dirtied before each
// redraw, dirty:1); and the graph of seven days redrawn, and the month table
// filled for another month (its days computed, its cells made and drawn
// once).
#include "TideWindow.h"
#include "harbour_day.h"
#include "harbour_texts.h"
#include "month_table.h"
#include "tide_chart.h"
#include "vector_state_dirt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The harbour the user chose: the nearest station to Kagoshima.
QString ChosenStation() {
    return QString::fromUtf8(tides::nearestStations(31.6, 130.6, 1).front().station->id);
}

// Registered first so that its single run is the process's first use of the
// station data: the cold open a user sees.
void BM_OpenTideWindowCold(benchmark::State& state) {
    for (auto _ : state) {
        TTideWindow window;
        window.SetStation(ChosenStation());
        window.SetDate(QDate(2026, 3, 20));
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenTideWindowCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenTideWindow(benchmark::State& state) {
    const QString id = ChosenStation();
    for (auto _ : state) {
        TTideWindow window;
        window.SetStation(id);
        window.SetDate(QDate(2026, 3, 20));
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenTideWindow)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterDateChange(benchmark::State& state) {
    const tides::Station& station = *tides::findStation(ChosenStation().toStdString());
    const tides::Predictor predictor(station);
    QImage image(TTideWindow::DefaultWidth, 260, QImage::Format_ARGB32_Premultiplied);
    QDate date(2026, 1, 1);
    const bool dirty = state.range(0) != 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        const THarbourDay day = ComputeHarbourDay(station, predictor, date);
        const QString moon = MoonLine(station, day);
        QPainter painter(&image);
        PaintTideChart(painter, image.rect(), day, QStringLiteral("LAT"), std::nullopt);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(moon.constData());
        date = date.addDays(1);
    }
}
BENCHMARK(BM_RedrawAfterDateChange)
    ->ArgName("dirty")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The same with seven days side by side in the graph.
void BM_RedrawSevenDays(benchmark::State& state) {
    const tides::Station& station = *tides::findStation(ChosenStation().toStdString());
    const tides::Predictor predictor(station);
    QImage image(TTideWindow::DefaultWidth, 260, QImage::Format_ARGB32_Premultiplied);
    QDate date(2026, 1, 1);
    for (auto _ : state) {
        const THarbourDay span =
            ComputeHarbourDays(station, predictor, ComputeHarbourDay(station, predictor, date), 7);
        QPainter painter(&image);
        PaintTideChart(painter, image.rect(), span, QStringLiteral("LAT"), std::nullopt);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        date = date.addDays(1);
    }
}
BENCHMARK(BM_RedrawSevenDays)->Unit(benchmark::kMillisecond);

void BM_FillMonthTable(benchmark::State& state) {
    const tides::Station& station = *tides::findStation(ChosenStation().toStdString());
    TMonthTable table(nullptr);
    table.resize(TTideWindow::DefaultWidth, 260);
    QImage image(table.size(), QImage::Format_ARGB32_Premultiplied);
    QDate date(2026, 1, 1);
    for (auto _ : state) {
        table.Show(station, date, QDate(2026, 1, 1));
        table.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        date = date.addMonths(1);
    }
}
BENCHMARK(BM_FillMonthTable)->Unit(benchmark::kMillisecond);

} // namespace
