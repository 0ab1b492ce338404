// The tidora-table command: its options, the rows of a date range and their
// text, CSV and JSON forms. The command's main() only wires these to the
// process; tests and benchmarks call them directly.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_options.h"
#include "ephemeris.h"

// What to compute and how to write it.
struct TTableRequest {
    QDate First; // first date, inclusive
    QDate Last;  // last date, inclusive, never before First
    // The clock's offset as a longitude for every date; empty: the local time
    // zone's offset at 12:00 of each date (LocalNoonLongitude).
    std::optional<float> Longitude;
    TOutputFormat Format = TOutputFormat::Text;
    bool ByteOrderMark = false; // the output begins with the UTF-8 byte-order mark
    int Jobs = 0;               // worker threads; 0: one per hardware thread
};

// The parsed command line: a request to run, a request for help, or a
// one-line error naming the offending value.
using TTableCommand = TCommand<TTableRequest>;

// Parses the command line (program name first, as in argv). `today` selects
// the default month.
TTableCommand ParseTableCommand(const QStringList& arguments, QDate today);

// One line of the table.
struct TTableRow {
    QDate Date;
    TTideDay Tide; // ComputeTideDay of the date at 12:00:00
};

// The text table's words in the language of the installed translators,
// looked up once for a table rather than once a row: the tide names as it
// shows them ("大潮", or "大潮 (spring tide)" in English) and its headings.
// CSV and JSON use none of them.
class TTableTexts {
public:
    TTableTexts();
    // The shown name of a tide name of ComputeTideDay.
    const std::string& TideName(const std::string& name) const;
    // The tide column's width in terminal cells: its heading's or its
    // widest name's.
    int TideWidth() const { return TideColumnWidth; }
    // The headings of the date, age, lunar day, tide and phase columns.
    const std::string& Heading(std::size_t column) const { return Headings[column]; }

private:
    std::vector<std::pair<std::string, std::string>> TideNames; // name, shown
    std::string Headings[5];
    int TideColumnWidth = 0;
};

// The text before the first row and after the last one.
std::string TableHeader(TOutputFormat format, const TTableTexts& texts);
std::string TableFooter(TOutputFormat format);
// Appends one row; `first` tells whether it is the first row of the table.
void AppendTableRow(std::string& out, TOutputFormat format, const TTableRow& row, bool first,
                    const TTableTexts& texts);

// Computes and formats the whole table, handing the text to `sink` in date
// order, piece by piece. The pieces are the same whatever the number of
// threads. Stops early and returns false once `sink` returns false.
bool WriteTable(const TTableRequest& request, const std::function<bool(std::string_view)>& sink);
