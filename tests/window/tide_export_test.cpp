// Printing, saving and copying in the tide window: the page read back from
// the PDF and the PNG it writes, a save that fails leaving no file and
// saying why, and the days copied as the columns of tidora-tides --days.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <set>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "TideWindow.h"
#include "harbour_day.h"
#include "month_table.h"
#include "scoped_language.h"
#include "station_data.h"
#include "test_form.h"
#include "tide_days.h"
#include "tide_export.h"
#include "tide_shown.h"
#include "tidora_tides.h"

namespace {

const tides::Station& Harbour(double latitude, double longitude) {
    return *tides::nearestStations(latitude, longitude, 1).front().station;
}

QString IdOf(const tides::Station& station) {
    return QString::fromUtf8(station.id);
}

// 2026-03-17 12:00 JST: the "today" of the tests.
constexpr std::int64_t Noon17March = 1773716400;

// A tide window showing the harbour on the date: `days` of graph, or the
// month table.
void Show(TTideWindow& window, const tides::Station& station, QDate date, int days, bool month) {
    window.SetClock([] { return Noon17March; });
    window.SetStation(IdOf(station));
    window.SetDate(date);
    window.SetDayCount(days);
    window.ShowMonth(month);
}

// The output of a poppler tool on the file.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The share of an image's pixels that are near black, as the chart's night
// and background are.
double DarkShare(const QImage& image) {
    qint64 dark = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            dark += qGray(image.pixel(x, y)) < 60;
        }
    }
    return dark / (image.width() / 2.0 * image.height() / 2.0);
}

const QColor TodayYellow(255, 246, 190);

bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

using TWriter = std::function<QString(const QString& path, const TTidePage& page)>;

// The PDF page, as written by Ctrl+S or printed to a PDF printer, read back
// with poppler: its size and orientation, its text, and its picture.
TEST(TideExport, PdfPageReadsBackWithHarbourDatesWatersAndCaution) {
#ifdef _WIN32
    GTEST_SKIP() << "the page is read back with poppler's pdfinfo and pdftotext, Linux programs";
#endif
    const TWriter save = [](const QString& path, const TTidePage& page) {
        return SaveTidePage(path, page).Error();
    };
    const TWriter print = [](const QString& path, const TTidePage& page) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        SetUpTidePage(printer, page);
        return PrintTidePage(printer, page).Error();
    };
    const struct {
        const char* Name;
        TWriter Write;
        int Days;
        bool Month;
        QStringList Texts; // besides the harbour, the first high water and the caution
        bool Landscape;
    } cases[] = {
        {"saved day", save, 1, false, {QStringLiteral("2026年3月20日(金)")}, true},
        {"printed day", print, 1, false, {QStringLiteral("2026年3月20日(金)")}, true},
        {"saved 7 days",
         save,
         7,
         false,
         {QStringLiteral("2026年3月20日(金) 〜 2026年3月26日(木)")},
         true},
        {"printed month",
         print,
         1,
         true,
         {QStringLiteral("2026年3月"), QStringLiteral("潮位差"), QStringLiteral("大潮")},
         false},
    };
    const tides::Station& station = Harbour(31.6, 130.6);
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTideWindow window;
        Show(window, station, QDate(2026, 3, 20), c.Days, c.Month);
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        ASSERT_EQ(c.Write(path, window.PageShown()), QString());

        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

        const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        const THarbourDay& day = *DayShown(window);
        const auto high = std::find_if(day.Marks.begin(), day.Marks.end(),
                                       [](const TWaterMark& m) { return m.High; });
        ASSERT_NE(high, day.Marks.end());
        QStringList wanted = c.Texts;
        wanted << QStringLiteral("鹿児島") << ClockText(day, high->Time)
               << QStringLiteral("航海には使えません") << QStringLiteral("Asia/Tokyo (UTC+09:00)");
        for (const QString& w : wanted) {
            EXPECT_TRUE(text.contains(w)) << w.toStdString() << " in\n" << text.toStdString();
        }

        // Drawn, not blank: the graph's dark chart fills much of the page,
        // the table has today's row on yellow.
        const QString picture = dir.filePath(QStringLiteral("page"));
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), path, picture});
        const QImage image(picture + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width() > image.height(), c.Landscape);
        if (c.Month) {
            EXPECT_TRUE(HasColour(image, TodayYellow));
        } else {
            EXPECT_GT(DarkShare(image), 0.2);
            EXPECT_LT(DarkShare(image), 0.8);
        }
    }
}

// The PNG is an A4 page at 150 dpi, landscape for the graph, with the
// window's colours: the curve on the chart, and in the table today's row
// and 大潮.
TEST(TideExport, PngIsAnA4PageWithWhatTheWindowShows) {
    QTemporaryDir dir;
    const tides::Station& station = Harbour(31.6, 130.6);
    for (const bool month : {false, true}) {
        SCOPED_TRACE(month ? "month" : "day");
        TTideWindow window;
        Show(window, station, QDate(2026, 3, 20), 3, month);
        const QString path = dir.filePath(QStringLiteral("page.png"));
        const TOutcome<> saved = SaveTidePage(path, window.PageShown());
        ASSERT_TRUE(saved) << saved.Error().toStdString();
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), month ? QSize(1240, 1754) : QSize(1754, 1240));
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << "the margin";
        if (month) {
            EXPECT_TRUE(HasColour(image, TodayYellow)) << "today's row";
            EXPECT_TRUE(HasColour(image, QColor(255, 228, 225))) << "大潮";
        } else {
            EXPECT_GT(DarkShare(image), 0.3);
            EXPECT_TRUE(HasColour(image, QColor(0, 255, 255))) << "the curve";
        }
    }
}

// A save that cannot be made says why, and leaves neither the file nor a
// half-written one beside it.
TEST(TideExport, FailedSaveSaysWhyAndLeavesNoFile) {
    QTemporaryDir dir;
    WriteAll(dir.filePath(QStringLiteral("a-file")), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    TTideWindow window;
    Show(window, Harbour(31.6, 130.6), QDate(2026, 3, 20), 1, false);
    const struct {
        const char* Name;
        QString Path;
    } cases[] = {
        {"no such folder", dir.filePath(QStringLiteral("missing/tide.png"))},
        {"a file for a folder", dir.filePath(QStringLiteral("a-file/tide.pdf"))},
        {"a folder of that name", dir.filePath(QStringLiteral("taken.png"))},
        {"a folder no one may write", QStringLiteral("/proc/tidora-tide.pdf")},
        {"neither PNG nor PDF", dir.filePath(QStringLiteral("tide.jpg"))},
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOutcome<> saved = SaveTidePage(c.Path, window.PageShown());
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Error(), QString());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_FALSE(QFileInfo(c.Path).isFile());
    }
}

// A disk that fills up, made by a limit on the size of the files this
// process writes: Unix has one, Windows not.
#ifndef _WIN32
// A limit on the size of the files this process writes, with SIGXFSZ
// ignored: a write past it is cut short and the next one fails (EFBIG), as
// on a disk that fills up, on any file system and without root.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Before);
        OldHandler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, Before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Before);
        ::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Before{};
    void (*OldHandler)(int) = nullptr;
};

// A disk that fills up during the save: the write fails part-way. The save
// says so with the system's reason and leaves no file, neither a cut one
// nor its temporary file; a file that was there stays as it was.
TEST(TideExport, SaveThatRunsOutOfRoomSaysWhyAndLeavesNoFile) {
    TTideWindow window;
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const bool month : {false, true}) {
        Show(window, Harbour(31.6, 130.6), QDate(2026, 3, 20), month ? 1 : 7, month);
        for (const char* name : {"tide.pdf", "tide.png"}) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(std::string(name) + (month ? " month" : " graph") +
                             (existing ? " over a file" : ""));
                QTemporaryDir dir;
                const QString path = dir.filePath(QString::fromLatin1(name));
                if (existing) {
                    WriteAll(path, "old");
                }
                const QStringList before =
                    QDir(dir.path())
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                QString error;
                {
                    const TFileSizeLimit limit(16384);
                    error = SaveTidePage(path, window.PageShown()).Error();
                }
                EXPECT_EQ(error, tooLarge);
                EXPECT_EQ(QDir(dir.path())
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          before);
                EXPECT_EQ(QFileInfo(path).exists(), existing);
                if (existing) {
                    EXPECT_EQ(ReadAll(path), "old");
                }
            }
        }
    }
}
#endif

// The save dialog suggests a file named after the harbour as the language
// knows it, and the date.
TEST(TideExport, SuggestedFileNameNamesTheHarbourInTheLanguage) {
    const struct {
        TLanguage Language;
        double Latitude, Longitude;
        const char* Name;
    } cases[] = {
        {TLanguage::Japanese, 31.6, 130.6, "鹿児島_2026-03-20.png"},
        {TLanguage::English, 31.6, 130.6, "Kagoshima_2026-03-20.png"},
        {TLanguage::Japanese, 69.65, 18.96, "Tromsø_2026-03-20.png"},
    };
    for (const auto& c : cases) {
        const TScopedLanguage spoken(c.Language);
        TTideWindow window;
        Show(window, Harbour(c.Latitude, c.Longitude), QDate(2026, 3, 20), 1, false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QString suggested;
        QTimer::singleShot(0, [&suggested] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const QStringList files = dialog->selectedFiles();
            suggested = files.isEmpty() ? QString() : QFileInfo(files.constFirst()).fileName();
            dialog->reject();
        });
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(suggested, QString::fromUtf8(c.Name));
    }
}

// Ctrl+S through the file dialog: a name typed without a suffix takes the
// chosen type's, and a failure shows a message naming the file and the
// reason.
TEST(TideExport, CtrlSSavesThroughTheDialogAndReportsFailure) {
    QTemporaryDir dir;
    TTideWindow window;
    Show(window, Harbour(31.6, 130.6), QDate(2026, 3, 20), 1, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto saveAs = [&window](const QString& name, const QString& filter) {
        window.activateWindow(); // the offscreen platform leaves it inactive after a dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTimer::singleShot(0, [name, filter] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    };
    saveAs(dir.filePath(QStringLiteral("plan")), QStringLiteral("PDF (*.pdf)"));
    QFile pdf(dir.filePath(QStringLiteral("plan.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    TErrorBox box;
    box.CloseWhenShown();
    const QString missing = dir.filePath(QStringLiteral("missing/plan.png"));
    saveAs(missing, QStringLiteral("PNG 画像 (*.png)"));
    EXPECT_TRUE(box.Shown);
    EXPECT_TRUE(box.Text.contains(QDir::toNativeSeparators(missing))) << box.Text.toStdString();
#ifdef _WIN32
    // The reason in Windows' own words.
    EXPECT_FALSE(box.Text.section(u'\n', 1).isEmpty()) << box.Text.toStdString();
#else
    EXPECT_TRUE(box.Text.contains(QStringLiteral("No such file or directory")))
        << box.Text.toStdString();
#endif

#ifndef _WIN32
    // A disk that fills up half-way: the message names the file and the
    // system's reason, and no file is left.
    for (const QString& name : {QStringLiteral("full.png"), QStringLiteral("full.pdf")}) {
        SCOPED_TRACE(name.toStdString());
        TErrorBox full;
        full.CloseWhenShown();
        const QString path = dir.filePath(name);
        {
            const TFileSizeLimit limit(16384);
            saveAs(path, name.endsWith(QStringLiteral("png")) ? QStringLiteral("PNG 画像 (*.png)")
                                                              : QStringLiteral("PDF (*.pdf)"));
        }
        EXPECT_TRUE(full.Shown);
        EXPECT_TRUE(full.Text.contains(QDir::toNativeSeparators(path))) << full.Text.toStdString();
        EXPECT_TRUE(full.Text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << full.Text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
#endif
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plan.pdf")});
}

// The save dialog opens in the folder of the last save, as the settings
// file gave it or a save made it; in the Pictures folder (or home) when
// that folder is gone.
TEST(TideExport, SaveDialogOpensInTheLastFolderSavedTo) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    TTideWindow window;
    Show(window, Harbour(31.6, 130.6), QDate(2026, 3, 20), 1, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Opens the dialog with Ctrl+S; returns the folder it opened in, after
    // saving into `saveTo` or, when that is empty, cancelling.
    const auto dialogFolder = [&window](const QString& saveTo) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QString opened;
        QTimer::singleShot(0, [&opened, saveTo] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            if (saveTo.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(saveTo);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        return opened;
    };
    SetLastTideSaveFolder(first);
    EXPECT_EQ(dialogFolder(second + QStringLiteral("/plan.png")), first);
    EXPECT_EQ(LastTideSaveFolder(), second);
    EXPECT_EQ(dialogFolder(QString()), second);
    EXPECT_EQ(LastTideSaveFolder(), second) << "a cancelled dialog keeps it";

    ASSERT_TRUE(QDir(second).removeRecursively());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString fallback = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    EXPECT_EQ(TideSaveStartFolder(), fallback);
    EXPECT_EQ(dialogFolder(QString()), QDir(fallback).absolutePath());
    SetLastTideSaveFolder(QString());
}

// --days --format csv rows for the dates, without the header.
QStringList DaysCsv(const tides::Station& station, QDate first, QDate last) {
    const TTidesCommand command = ParseTidesCommand(
        {QStringLiteral("tidora-tides"), QStringLiteral("--station"), IdOf(station),
         QStringLiteral("--days"), QStringLiteral("--from"), first.toString(Qt::ISODate),
         QStringLiteral("--to"), last.toString(Qt::ISODate), QStringLiteral("--format"),
         QStringLiteral("csv")},
        QDate(2026, 1, 1));
    EXPECT_EQ(command.Action, TCommandAction::Run) << command.Text.toStdString();
    QStringList lines = QString::fromStdString(WriteTides(command.Request)).split('\n');
    lines.removeFirst();
    lines.removeAll(QString());
    return lines;
}

// --days --format ics for the dates, as tidora-tides writes it.
std::string DaysCalendar(const tides::Station& station, QDate first, QDate last) {
    const TTidesCommand command = ParseTidesCommand(
        {QStringLiteral("tidora-tides"), QStringLiteral("--station"), IdOf(station),
         QStringLiteral("--days"), QStringLiteral("--from"), first.toString(Qt::ISODate),
         QStringLiteral("--to"), last.toString(Qt::ISODate), QStringLiteral("--format"),
         QStringLiteral("ics")},
        QDate(2026, 1, 1));
    EXPECT_EQ(command.Action, TCommandAction::Run) << command.Text.toStdString();
    return WriteTides(command.Request);
}

// Ctrl+S with the iCalendar type saves the days on show as tidora-tides
// --days --format ics writes them: the graph's day or days, or the month's.
TEST(TideExport, CalendarTypeSavesTheDaysShownAsTheCommandWritesThem) {
    const struct {
        QDate Date;
        int Days;
        bool Month;
        QDate First, Last;
    } cases[] = {
        {{2026, 3, 30}, 3, false, {2026, 3, 30}, {2026, 4, 1}},
        {{2026, 2, 10}, 1, true, {2026, 2, 1}, {2026, 2, 28}},
    };
    QTemporaryDir dir;
    TTideWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const tides::Station& station = Harbour(31.6, 130.6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        Show(window, station, c.Date, c.Days, c.Month);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QString name = dir.filePath(c.Date.toString(Qt::ISODate));
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const QString ics = QStringLiteral("iCalendar (*.ics)");
            ASSERT_TRUE(dialog->nameFilters().contains(ics));
            dialog->selectNameFilter(ics);
            emit dialog->filterSelected(ics);
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QFile saved(name + QStringLiteral(".ics"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the type's suffix is added";
        EXPECT_EQ(saved.readAll().toStdString(), DaysCalendar(station, c.First, c.Last));
    }
}

// Ctrl+C copies the days on show, one line per date under a header, with
// the fields of tidora-tides --days in its columns: the graph's day or days,
// or the month's.
TEST(TideExport, CtrlCCopiesTheDaysShownAsTheDaysColumns) {
    const struct {
        const tides::Station& Station;
        QDate Date;
        int Days;
        bool Month;
        QDate First, Last;
    } cases[] = {
        {Harbour(31.6, 130.6), {2026, 3, 20}, 1, false, {2026, 3, 20}, {2026, 3, 20}},
        {Harbour(31.6, 130.6), {2026, 3, 30}, 3, false, {2026, 3, 30}, {2026, 4, 1}},
        {Harbour(31.6, 130.6), {2026, 2, 10}, 1, true, {2026, 2, 1}, {2026, 2, 28}},
        // Summer time begins on 8 March; the graph's days do not matter.
        {Harbour(37.806, -122.465), {2026, 3, 8}, 7, true, {2026, 3, 1}, {2026, 3, 31}},
    };
    TTideWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString() + " " +
                     IdOf(c.Station).toStdString());
        Show(window, c.Station, c.Date, c.Days, c.Month);
        QApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QStringList lines = QApplication::clipboard()->text().split('\n');
        ASSERT_EQ(lines.takeLast(), QString()) << "every line ends";
        const QStringList header = lines.takeFirst().split('\t');
        EXPECT_EQ(header.first(), QStringLiteral("日付"));
        EXPECT_EQ(header.mid(4, 2),
                  (QStringList{QStringLiteral("満潮1 時刻"), QStringLiteral("満潮1 cm")}));
        EXPECT_EQ(header.last(), QStringLiteral("夕まずめ終了"));
        const QStringList days = DaysCsv(c.Station, c.First, c.Last);
        ASSERT_EQ(lines.size(), days.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split('\t');
            EXPECT_EQ(fields.size(), header.size());
            EXPECT_EQ(fields, days[i].split(',')) << i;
        }
    }
}

// The copied rows name the weekday and the tide in the window's language,
// as its month table does: in English the weekday in English and the tide
// name with its gloss; every other field is the --days row's.
TEST(TideExport, CopiedRowsNameWeekdayAndTideInTheLanguage) {
    static const char* const weekdays[][7] = {
        {"月", "火", "水", "木", "金", "土", "日"},
        {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
    };
    static const std::pair<const char*, const char*> glosses[] = {
        {"大潮", "spring tide"}, {"中潮", "middle tide"}, {"小潮", "neap tide"},
        {"長潮", "long tide"},   {"若潮", "young tide"},
    };
    const struct {
        TLanguage Language;
        const char* Date; // the header's first field
        bool Glossed;
    } cases[] = {
        {TLanguage::Japanese, "日付", false},
        {TLanguage::English, "Date", true},
    };
    const tides::Station& station = Harbour(31.6, 130.6);
    const QStringList days = DaysCsv(station, QDate(2026, 2, 1), QDate(2026, 2, 28));
    for (const auto& c : cases) {
        const TScopedLanguage spoken(c.Language);
        TTideWindow window;
        Show(window, station, QDate(2026, 2, 10), 1, true);
        QStringList lines = TideDaysText(window.PageShown()).split('\n');
        lines.removeAll(QString());
        ASSERT_EQ(lines.size(), days.size() + 1);
        EXPECT_EQ(lines.takeFirst().split('\t').first(), QString::fromUtf8(c.Date));
        std::set<QString> tides;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(days[i].toStdString());
            QStringList fields = lines[i].split('\t');
            QStringList row = days[i].split(',');
            ASSERT_EQ(fields.size(), row.size());
            const QDate date = QDate::fromString(row[0], Qt::ISODate);
            EXPECT_EQ(fields[1],
                      QString::fromUtf8(weekdays[c.Glossed ? 1 : 0][date.dayOfWeek() - 1]));
            QString tide = row[3];
            for (const auto& [name, gloss] : glosses) {
                if (c.Glossed && tide == QString::fromUtf8(name)) {
                    tide += QStringLiteral(" (%1)").arg(QString::fromUtf8(gloss));
                }
            }
            EXPECT_EQ(fields[3], tide);
            tides.insert(row[3]);
            fields.removeAt(3);
            fields.removeAt(1);
            row.removeAt(3);
            row.removeAt(1);
            EXPECT_EQ(fields, row);
        }
        EXPECT_GE(tides.size(), 4U) << "a month has most of the tide names";
    }
}

// The start and end of 朝まずめ and 夕まずめ read the same minute in the
// window's day line, the month table, tidora-tides --days, the copied days
// and the printed page, and they are the chart's bands: on ordinary days, on
// the days summer time begins and ends, and in the north's summer, where the
// nights stay light (no まずめ) or the sun never sets.
TEST(TideExport, MazumeReadsTheSameMinuteEverywhere) {
#ifdef _WIN32
    GTEST_SKIP() << "heights default to the measurement system of the user's Windows settings "
                    "(Wine's en-US: feet), not of the environment the test sets";
#endif
    const struct {
        const tides::Station& Station;
        QDate Date;
        bool Shown;
    } cases[] = {
        {Harbour(31.6, 130.6), {2026, 3, 20}, true},
        {Harbour(37.806, -122.465), {2026, 3, 8}, true},
        {Harbour(37.806, -122.465), {2026, 11, 1}, true},
        {*tides::findStation("noaa/9455920"), {2026, 6, 1}, true},
        {*tides::findStation("noaa/9455920"), {2026, 6, 21}, false},
        {*tides::findStation("kartverket/TOS"), {2026, 6, 21}, false},
    };
    QTemporaryDir dir;
    TTideWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString() + " " +
                     IdOf(c.Station).toStdString());
        Show(window, c.Station, c.Date, 1, false);
        const THarbourDay& day = *DayShown(window);
        // The chart's bands, read on the window's own clock.
        QStringList wanted; // morning from, to, evening from, to
        for (const TMazume& span : MazumeSpans(day.Sun)) {
            wanted << ClockText(day, span.From) << ClockText(day, span.To);
        }
        ASSERT_EQ(wanted.size(), c.Shown ? 4 : 0);
        const QString morning = c.Shown ? wanted[0] + QStringLiteral("–") + wanted[1] : QString();
        const QString evening = c.Shown ? wanted[2] + QStringLiteral("–") + wanted[3] : QString();
        const QString line = c.Shown
                                 ? QStringLiteral("朝まずめ %1  夕まずめ %2").arg(morning, evening)
                                 : QStringLiteral("まずめ なし");
        const QStringList fields = c.Shown ? wanted : QStringList(4, QString());

        const auto* label = window.findChild<QLabel*>(QStringLiteral("TideMazume"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), line);

        const QStringList command = DaysCsv(c.Station, c.Date, c.Date);
        ASSERT_EQ(command.size(), 1);
        EXPECT_EQ(command[0].split(',').mid(26), fields);

        const QStringList copied = TideDaysText(c.Station, c.Date, c.Date).split('\n');
        ASSERT_GE(copied.size(), 2);
        EXPECT_EQ(copied[1].split('\t').mid(26), fields);

        const TTidesClock clock(day.Zone);
        const QDate first(c.Date.year(), c.Date.month(), 1);
        const QDate last = first.addMonths(1).addDays(-1);
        const std::vector<TTideRow> rows = ExtremeRows(c.Station, clock, first, last);
        const std::vector<TMonthRow> month = MonthRows(
            TideDayRows(c.Station, clock, first, last, rows, true), std::string(c.Station.country));
        const TMonthRow& row = month[static_cast<std::size_t>(c.Date.day() - 1)];
        EXPECT_EQ(row[TMonthTable::MorningMazumeColumn].Text,
                  c.Shown ? morning : QStringLiteral("—"));
        EXPECT_EQ(row[TMonthTable::EveningMazumeColumn].Text,
                  c.Shown ? evening : QStringLiteral("—"));

        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        ASSERT_EQ(SaveTidePage(path, window.PageShown()).Error(), QString());
        const QString page = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (const QString& w : c.Shown ? QStringList{morning, evening} : QStringList{line}) {
            EXPECT_TRUE(page.contains(w)) << w.toStdString() << " in\n" << page.toStdString();
        }
    }
}

// In the search field Ctrl+C copies the field's text, not the days.
TEST(TideExport, CtrlCInTheSearchFieldCopiesItsText) {
    TTideWindow window;
    Show(window, Harbour(31.6, 130.6), QDate(2026, 3, 20), 1, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("TideSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("kago"));
    search->selectAll();
    QTest::keyClick(search, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kago"));
}

} // namespace
