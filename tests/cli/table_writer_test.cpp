// The table written piece by piece: once the output fails, nothing more is
// handed to it, whatever the number of worker threads.
#include <gtest/gtest.h>

#include "tidora_table.h"

namespace {

TEST(WriteTable, StopsAtTheFirstFailedWrite) {
    for (const int jobs : {1, 2, 256}) {
        for (const int failing : {0, 1, 3}) { // header, first block, a later block
            TTableRequest request;
            request.First = QDate(1, 1, 1);
            request.Last = QDate(9999, 12, 31);
            request.Longitude = 0.0f;
            request.Format = TOutputFormat::Csv;
            request.Jobs = jobs;
            int calls = 0;
            bool calledAfterFailure = false;
            const bool written = WriteTable(request, [&](std::string_view) {
                calledAfterFailure = calledAfterFailure || calls > failing;
                return calls++ != failing;
            });
            EXPECT_FALSE(written) << jobs << " jobs, failing write " << failing;
            EXPECT_FALSE(calledAfterFailure) << jobs << " jobs, failing write " << failing;
        }
    }
}

} // namespace
