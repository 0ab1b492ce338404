// The widget's start-up leaves the tide station data unread: it is
// decompressed only when a harbour's tides are asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "test_form.h"
#include "tides.h"

namespace {

TEST(TideData, StartUpAndAPaintReadNoStationData) {
    TTestForm form;
    form.show();
    QApplication::processEvents();
    form.repaint();
    EXPECT_FALSE(tides::stationDataLoaded());
}

} // namespace
