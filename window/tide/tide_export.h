// Printing, saving and copying what the tide window shows: the page of
// tide_page.h on a printer, as a PNG image or a PDF file, the days on show
// as an iCalendar file for calendar programs and as tab-separated text for
// a spreadsheet.
#pragma once

#include <QDate>
#include <QString>

#include <string>

#include "outcome.h"
#include "tide_page.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A4 at this resolution is the size of a saved image.
inline constexpr int TideImageDpi = 150;

// Sets the page's orientation and margins on a printer or PDF writer.
void SetUpTidePage(QPagedPaintDevice& device, const TTidePage& page);

// Draws the page on a printer set up by the user (or by SetUpTidePage), or
// fails saying why it could not.
TOutcome<> PrintTidePage(QPrinter& printer, const TTidePage& page);

// Writes the page to `path`, as PNG (an A4 page at TideImageDpi), PDF (A4)
// or iCalendar (TideCalendarText) by its suffix, or fails saying why: then
// no file is left and one that was there is kept as it was.
TOutcome<> SaveTidePage(const QString& path, const TTidePage& page);

// The dates the page shows (as TideDaysText) as an iCalendar file: their
// high and low waters as the days' rows hold them, the sun's and the moon's
// rise and set and まずめ, in the station's own time zone.
std::string TideCalendarText(const TTidePage& page);

// The dates from first to last at the station as tab-separated lines: a
// header, then per date the fields of its tidora-tides --days row.
QString TideDaysText(const tides::Station& station, QDate first, QDate last);
// The dates the page shows: the graph's day or days, or the month's.
QString TideDaysText(const TTidePage& page);

// The folder the last page was saved to, in this run or as the settings
// file gave it ([Tide] SaveFolder); empty until either.
QString LastTideSaveFolder();
void SetLastTideSaveFolder(const QString& folder);
// The folder the save dialog opens in: LastTideSaveFolder while it exists,
// otherwise the user's Pictures folder, or home when there is none.
QString TideSaveStartFolder();

// The window's commands. Each opens what it needs (the print dialog, the
// file dialog) over `parent` and says in a message box when it failed.
void PrintTidePageWithDialog(QWidget* parent, const TTidePage& page);
void SaveTidePageWithDialog(QWidget* parent, const TTidePage& page);
void CopyTideDays(const TTidePage& page);
