// The main of the benchmarks of windows that the running widget opens (the
// tide window, the map): by then Qt's fonts and style are loaded, as a
// first drawn label loads them here, so that the first case timed is not
// charged with them.
#include "headless.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    QLabel running(QStringLiteral("月齢 12.3 大潮"));
    QImage start(200, 50, QImage::Format_ARGB32_Premultiplied);
    running.render(&start);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
