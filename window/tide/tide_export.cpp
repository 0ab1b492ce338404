#include "tide_export.h"
#include "harbour_texts.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "harbour_stations.h"
#include "system_files.h"
#include "tide_calendar.h"
#include "tide_days.h"
#include "tides_clock.h"

namespace {

constexpr double MarginMm = 12;

QString PageTitle(const TTidePage& page) {
    const QDate date = page.Day->Date;
    return ShownName(*page.Station, CurrentLanguage()) + QLatin1Char(' ') +
           (page.Month != nullptr ? date.toString(QStringLiteral("yyyy-MM"))
                                  : date.toString(Qt::ISODate));
}

// Draws the page on a printer or PDF writer, in points scaled to its
// resolution, inside the margins its layout sets.
bool PaintPaged(QPagedPaintDevice& device, const TTidePage& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    PaintTidePage(painter, QRectF(0, 0, device.width() / scale, device.height() / scale), page);
    return painter.end();
}

bool WritePdf(QIODevice& file, const TTidePage& page) {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Tidora"));
    writer.setTitle(PageTitle(page));
    writer.setPageSize(QPageSize(QPageSize::A4));
    SetUpTidePage(writer, page);
    return PaintPaged(writer, page);
}

bool WritePng(QIODevice& file, const TTidePage& page) {
    QSize size = QPageSize(QPageSize::A4).sizePixels(TideImageDpi);
    if (TidePageOrientation(page) == QPageLayout::Landscape) {
        size.transpose();
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(TideImageDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        const double scale = TideImageDpi / 72.0;
        const double margin = MarginMm / 25.4 * 72;
        painter.scale(scale, scale);
        PaintTidePage(painter,
                      QRectF(0, 0, size.width() / scale, size.height() / scale)
                          .adjusted(margin, margin, -margin, -margin),
                      page);
    }
    return image.save(&file, "PNG");
}

// The first and last date the page shows: the graph's day or days, or the
// month's.
std::pair<QDate, QDate> ShownDates(const TTidePage& page) {
    const QDate date = page.Day->Date;
    if (page.Month != nullptr) {
        const QDate first(date.year(), date.month(), 1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    return {date, date.addDays(static_cast<qint64>(page.Graph->Midnights.size()))};
}

// A file name for the page: the harbour and the date or month, without the
// characters a folder's name cannot hold.
QString SuggestedName(const TTidePage& page) {
    QString name = PageTitle(page);
    name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|\s]+)")), QStringLiteral("_"));
    return name + QStringLiteral(".png");
}

} // namespace

void SetUpTidePage(QPagedPaintDevice& device, const TTidePage& page) {
    device.setPageOrientation(TidePageOrientation(page));
    device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                          QPageLayout::Millimeter);
}

TOutcome<> PrintTidePage(QPrinter& printer, const TTidePage& page) {
    if (PaintPaged(printer, page)) {
        return {};
    }
    return TOutcome<>::Fail(
        printer.outputFileName().isEmpty()
            ? QCoreApplication::translate("TideExport", "プリンター「%1」に送れませんでした。")
                  .arg(printer.printerName())
            : QCoreApplication::translate(
                  "TideExport",
                  "「%1」に書き出せませんでした (フォルダーがないか、書き込めません)。")
                  .arg(QDir::toNativeSeparators(printer.outputFileName())));
}

TOutcome<> SaveTidePage(const QString& path, const TTidePage& page) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("pdf") &&
        suffix != QStringLiteral("ics")) {
        return TOutcome<>::Fail(QCoreApplication::translate(
            "TideExport", "名前の末尾を .png (画像)、.pdf か .ics (カレンダー) にしてください。"));
    }
    // The page is made in memory first, so that writing it is one loop over
    // its bytes whose every failure is seen with the system's reason: through
    // QSaveFile's buffer a short write shows only as "Unknown error", and a
    // failed flush does not stop commit() from putting a cut file in place.
    QByteArray bytes;
    if (suffix == QStringLiteral("ics")) {
        bytes = QByteArray::fromStdString(TideCalendarText(page));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool drawn =
            suffix == QStringLiteral("png") ? WritePng(buffer, page) : WritePdf(buffer, page);
        if (!drawn) {
            return TOutcome<>::Fail(
                QCoreApplication::translate("TideExport", "ページを描けませんでした。"));
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return TOutcome<>::Fail(file.errorString());
    }
    // On failure the temporary file goes when `file` does, and a file that
    // was at `path` stays as it was.
    const QString error = WriteWholeFile(file, bytes);
    if (!error.isEmpty()) {
        file.cancelWriting();
        return TOutcome<>::Fail(error);
    }
    if (!file.commit()) {
        return TOutcome<>::Fail(file.errorString());
    }
    return {};
}

namespace {

QString DaysHeader() {
    QStringList header = {QCoreApplication::translate("TideExport", "日付"),
                          QCoreApplication::translate("TideExport", "曜"),
                          QCoreApplication::translate("TideExport", "月齢"),
                          QCoreApplication::translate("TideExport", "潮名")};
    for (const QString& kind : {QCoreApplication::translate("TideExport", "満潮"),
                                QCoreApplication::translate("TideExport", "干潮")}) {
        for (std::size_t i = 1; i <= MostDayWaters; ++i) {
            header << QCoreApplication::translate("TideExport", "%1%2 時刻").arg(kind).arg(i)
                   << QStringLiteral("%1%2 %3").arg(kind).arg(i).arg(
                          HeightUnitName(ShownHeightUnit()));
        }
    }
    header << QCoreApplication::translate("TideExport", "潮位差 %1")
                  .arg(HeightUnitName(ShownHeightUnit()))
           << QCoreApplication::translate("TideExport", "日の出")
           << QCoreApplication::translate("TideExport", "日の入")
           << QCoreApplication::translate("TideExport", "月の出")
           << QCoreApplication::translate("TideExport", "月の入")
           << QCoreApplication::translate("TideExport", "南中")
           << QCoreApplication::translate("TideExport", "朝まずめ開始")
           << QCoreApplication::translate("TideExport", "朝まずめ終了")
           << QCoreApplication::translate("TideExport", "夕まずめ開始")
           << QCoreApplication::translate("TideExport", "夕まずめ終了");
    return header.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString DaysText(const std::vector<TTideDayRow>& days) {
    QString text = DaysHeader();
    for (const TTideDayRow& day : days) {
        text += ShownDayFields(day, ShownHeightUnit()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString TideDaysText(const tides::Station& station, QDate first, QDate last) {
    // A zone this system does not know: the days on UTC, as the graph's.
    const TTidesClock clock(StationZone(station).value_or(QTimeZone::utc()));
    const std::vector<TTideRow> rows = ExtremeRows(station, clock, first, last);
    return DaysText(TideDayRows(station, clock, first, last, rows, true));
}

QString TideDaysText(const TTidePage& page) {
    // The month's days are those the table shows.
    if (page.Month != nullptr) {
        return DaysText(*page.Month);
    }
    const auto [first, last] = ShownDates(page);
    return TideDaysText(*page.Station, first, last);
}

std::string TideCalendarText(const TTidePage& page) {
    const auto [first, last] = ShownDates(page);
    const tides::Station& station = *page.Station;
    // A zone this system does not know: the days on UTC, as the graph's.
    const TTidesClock clock(StationZone(station).value_or(QTimeZone::utc()));
    return TideCalendar(station, clock, first, last, ExtremeRows(station, clock, first, last),
                        true);
}

void PrintTidePageWithDialog(QWidget* parent, const TTidePage& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PageTitle(page));
    SetUpTidePage(printer, page);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const TOutcome<> printed = PrintTidePage(printer, page);
    if (!printed) {
        QMessageBox::warning(parent, QCoreApplication::translate("TideExport", "印刷できません"),
                             printed.Error());
    }
}

namespace {

// One widget per process: the folder is the process's, as the file dialog's
// own memory of folders is.
QString& LastSaveFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString LastTideSaveFolder() {
    return LastSaveFolder();
}

void SetLastTideSaveFolder(const QString& folder) {
    LastSaveFolder() = folder;
}

QString TideSaveStartFolder() {
    const QString last = LastTideSaveFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// The file dialog adds the suffix of the chosen type to a name typed
// without one, before it asks whether to replace a file of that name.
void SaveTidePageWithDialog(QWidget* parent, const TTidePage& page) {
    const QString png = QCoreApplication::translate("TideExport", "PNG 画像 (*.png)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    const QString ics = QCoreApplication::translate("TideExport", "iCalendar (*.ics)");
    QFileDialog dialog(parent,
                       QCoreApplication::translate("TideExport", "画像、PDF かカレンダーに保存"),
                       TideSaveStartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, pdf, ics});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, pdf, ics](const QString& filter) {
                         dialog.setDefaultSuffix(filter == pdf   ? QStringLiteral("pdf")
                                                 : filter == ics ? QStringLiteral("ics")
                                                                 : QStringLiteral("png"));
                     });
    dialog.selectFile(SuggestedName(page));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const TOutcome<> saved = SaveTidePage(path, page);
    if (!saved) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("TideExport", "保存できません"),
            QCoreApplication::translate("TideExport", "「%1」に保存できませんでした。\n%2")
                .arg(QDir::toNativeSeparators(path), saved.Error()));
        return;
    }
    SetLastTideSaveFolder(QFileInfo(path).absolutePath());
}

void CopyTideDays(const TTidePage& page) {
    QApplication::clipboard()->setText(TideDaysText(page));
}
