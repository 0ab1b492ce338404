// One whole draw of the tide panel: the computation for a date and the
// painting of texts and picture onto an offscreen window-sized image. The
// dirty:1 variant dirties the upper vector state before each draw, as the
// GUI code around a real paint leaves it.
#include "headless.h"
#include "image_list.h"
#include "tide_panel.h"
#include "vector_state_dirt.h"
#include "window_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_DrawTidePanel(benchmark::State& state) {
    const TImageList images;
    const QFont font = WindowFont(MinchoFace, 16, true);
    QImage window(289, 199, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::black);
    QDate date(2000, 1, 1);
    const bool dirty = state.range(0) != 0;
    for (auto _ : state) {
        if (dirty) {
            DirtyUpperVectorState();
        }
        QPainter painter(&window);
        PaintTidePanel(painter, date, 135.0f, QStringLiteral("."), font, images);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
        date = date.addDays(1);
    }
}
BENCHMARK(BM_DrawTidePanel)->ArgName("dirty")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    RegisterFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
