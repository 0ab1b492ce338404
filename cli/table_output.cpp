// The table's three forms: an aligned text table for a terminal, CSV and JSON.
#include <QCoreApplication>

#include <algorithm>
#include <charconv>

#include "text_cells.h"
#include "tide_days.h"
#include "tidora_table.h"

namespace {

// Columns of the text table: name and width in terminal cells.
constexpr int kDateWidth = 10;
constexpr int kAgeWidth = 4;
constexpr int kLunarDayWidth = 9;
constexpr int kPhaseWidth = 5;
constexpr std::string_view kGap = "  ";

void AppendInt(std::string& out, std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// YYYY-MM-DD, the year zero-padded to four digits.
void AppendDate(std::string& out, QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    const char text[10] = {
        static_cast<char>('0' + year / 1000),
        static_cast<char>('0' + year / 100 % 10),
        static_cast<char>('0' + year / 10 % 10),
        static_cast<char>('0' + year % 10),
        '-',
        static_cast<char>('0' + month / 10),
        static_cast<char>('0' + month % 10),
        '-',
        static_cast<char>('0' + day / 10),
        static_cast<char>('0' + day % 10),
    };
    out.append(text, sizeof text);
}

// The age with six decimals, rounded to nearest as printf's %.6f does.
void AppendAge(std::string& out, double age) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, age, std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

} // namespace

TTableTexts::TTableTexts() {
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("DayTable", "date"), QT_TRANSLATE_NOOP("DayTable", "age"),
        QT_TRANSLATE_NOOP("DayTable", "lunar day"), QT_TRANSLATE_NOOP("DayTable", "tide"),
        QT_TRANSLATE_NOOP("DayTable", "phase")};
    for (std::size_t c = 0; c < std::size(headings); ++c) {
        Headings[c] = QCoreApplication::translate("DayTable", headings[c]).toStdString();
    }
    TideColumnWidth = DisplayWidth(Headings[3]);
    // ComputeTideDay's names are those of the lunar days 0 to 28.
    for (std::int32_t day = 0; day <= 28; ++day) {
        const std::string name(TideNameForLunarDay(day));
        if (std::none_of(TideNames.begin(), TideNames.end(),
                         [&](const auto& known) { return known.first == name; })) {
            TideNames.emplace_back(name, ShownTideName(name).toStdString());
            TideColumnWidth = std::max(TideColumnWidth, DisplayWidth(TideNames.back().second));
        }
    }
}

const std::string& TTableTexts::TideName(const std::string& name) const {
    for (const auto& [known, shown] : TideNames) {
        if (known == name) {
            return shown;
        }
    }
    return name;
}

std::string TableHeader(TOutputFormat format, const TTableTexts& texts) {
    switch (format) {
    case TOutputFormat::Text: {
        std::string out;
        AppendPadded(out, texts.Heading(0), kDateWidth, false);
        out.append(kGap);
        AppendPadded(out, texts.Heading(1), kAgeWidth, true);
        out.append(kGap);
        AppendPadded(out, texts.Heading(2), kLunarDayWidth, true);
        out.append(kGap);
        AppendPadded(out, texts.Heading(3), texts.TideWidth(), false);
        out.append(kGap);
        AppendPadded(out, texts.Heading(4), kPhaseWidth, true);
        out.push_back('\n');
        return out;
    }
    case TOutputFormat::Csv:
        return "date,moon_age,age_text,lunar_day,tide,phase_frame\n";
    case TOutputFormat::Json:
        return "[\n";
    }
    return {};
}

std::string TableFooter(TOutputFormat format) {
    return format == TOutputFormat::Json ? "\n]\n" : "";
}

void AppendTableRow(std::string& out, TOutputFormat format, const TTableRow& row, bool first,
                    const TTableTexts& texts) {
    const std::string ageText = AgeText(row.Tide.Age, ".");
    switch (format) {
    case TOutputFormat::Text: {
        AppendDate(out, row.Date);
        out.append(kGap);
        AppendPadded(out, ageText, kAgeWidth, true);
        out.append(kGap);
        AppendPadded(out, row.Tide.LunarDayText, kLunarDayWidth, true);
        out.append(kGap);
        AppendPadded(out, texts.TideName(row.Tide.TideName), texts.TideWidth(), false);
        out.append(kGap);
        std::string frame;
        AppendInt(frame, row.Tide.PhaseFrame);
        AppendPadded(out, frame, kPhaseWidth, true);
        out.push_back('\n');
        break;
    }
    case TOutputFormat::Csv:
        AppendDate(out, row.Date);
        out.push_back(',');
        AppendAge(out, row.Tide.Age);
        out.push_back(',');
        out.append(ageText);
        out.push_back(',');
        AppendInt(out, row.Tide.LunarDay);
        out.push_back(',');
        out.append(row.Tide.TideName);
        out.push_back(',');
        AppendInt(out, row.Tide.PhaseFrame);
        out.push_back('\n');
        break;
    case TOutputFormat::Json:
        // The CSV's columns as keys, in the same order and with the same
        // texts; none of the strings needs escaping.
        if (!first) {
            out.append(",\n");
        }
        out.append("{\"date\":\"");
        AppendDate(out, row.Date);
        out.append("\",\"moon_age\":");
        AppendAge(out, row.Tide.Age);
        out.append(",\"age_text\":\"");
        out.append(ageText);
        out.append("\",\"lunar_day\":");
        AppendInt(out, row.Tide.LunarDay);
        out.append(",\"tide\":\"");
        out.append(row.Tide.TideName);
        out.append("\",\"phase_frame\":");
        AppendInt(out, row.Tide.PhaseFrame);
        out.push_back('}');
        break;
    }
}
