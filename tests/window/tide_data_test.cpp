// The widget's start-up leaves the tide station data unread: it is
// decompressed only when a harbour's tides are asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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

// A start that reopens the tide window on a harbour reads the harbour while
// the widget is being built, before the window is made; a harbour whose
// window was closed is not read.
TEST(TideData, AStartThatReopensTheTideWindowReadsItsHarbourMeanwhile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Tidora.ini"));
    const QByteArray section = "[Tide]\nStation=ticon/kagoshima-ma42-jpn-jodc_jma\nOpen=";
    WriteAll(ini, section + "0\n");
    {
        const TForm1 closed(ini);
        QTest::qWait(200);
        EXPECT_FALSE(tides::stationDataLoaded());
    }
    WriteAll(ini, section + "1\n");
    const TForm1 reopened(ini);
    EXPECT_TRUE(QTest::qWaitFor([] { return tides::stationDataLoaded(); }, 5000));
}

} // namespace
