// The end of the session: SIGTERM and SIGHUP reach the event loop as Ended.
#include <gtest/gtest.h>

#include <csignal>

#include <QSignalSpy>

#include "SessionEnd.h"

namespace {

TEST(SessionEnd, TerminationSignalsAreReportedThroughTheEventLoop) {
    for (const int number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number);
        TSessionEnd session;
        QSignalSpy ended(&session, &TSessionEnd::Ended);
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(ended.count(), 0); // not from inside the handler
        EXPECT_TRUE(ended.wait(2000));
        EXPECT_EQ(ended.count(), 1);
    }
}

} // namespace
