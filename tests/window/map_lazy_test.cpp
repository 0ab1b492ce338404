// The coasts are read only when the map is first drawn: a process of its
// own, so that no other test has read them first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QToolButton>

#include "TideWindow.h"
#include "coast_data.h"
#include "map_view.h"
#include "test_main.h"
#include "tide_map.h"
#include "tides.h"

namespace {

TEST(MapLazy, CoastsAreReadWhenTheMapIsFirstDrawn) {
    TTideWindow window;
    window.SetStation(
        QString::fromUtf8(tides::nearestStations(31.6, 130.6, 1).front().station->id));
    window.show();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    EXPECT_FALSE(coasts::builtInCoastsRead()) << "the tide window alone reads no coasts";

    window.findChild<QToolButton*>(QStringLiteral("TideMapButton"))->click();
    TMapView* map = MapOf(&window);
    ASSERT_NE(map, nullptr);
    QImage drawn(map->size(), QImage::Format_ARGB32_Premultiplied);
    map->render(&drawn);
    EXPECT_TRUE(coasts::builtInCoastsRead());
}

} // namespace

int main(int argc, char* argv[]) {
    return RunAllTestsIn<QApplication>(argc, argv);
}
