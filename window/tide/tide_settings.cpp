#include "tide_settings.h"

#include <QStringDecoder>

#include <array>
#include <string>

#include "profile_file.h"
#include "settings.h"

namespace {

const std::string Section = "Tide";

// The section's values are read whole: a favourites list of a hundred ids
// or more, or a long station id, is longer than the widget's own keys may
// be (ProfileValueMaxLength), and a value cut on reading would be written
// back cut. The file's own limit bounds them.
constexpr std::size_t ValueMaxLength = ProfileFileMaxSize;

// A yes-or-no value: an integer (true when not 0), or one of the usual
// words in any letter case; nullopt for anything else.
std::optional<bool> ParseBool(const std::string& text) {
    if (const std::optional<std::int32_t> number = ParseProfileInteger(text)) {
        return *number != 0;
    }
    static const std::array<std::pair<QLatin1StringView, bool>, 6> words{{
        {QLatin1StringView("true"), true},
        {QLatin1StringView("yes"), true},
        {QLatin1StringView("on"), true},
        {QLatin1StringView("false"), false},
        {QLatin1StringView("no"), false},
        {QLatin1StringView("off"), false},
    }};
    const QString word = QString::fromLatin1(text).trimmed();
    for (const auto& [name, value] : words) {
        if (word.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// The text as UTF-8; empty when it is not valid UTF-8, so that a damaged
// value names no station rather than one with replacement characters.
QString Utf8OrNothing(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    return decoder.hasError() ? QString() : decoded;
}

// The ids of a Favourites value in their order, each once.
QStringList FavouriteIds(const QString& value) {
    QStringList ids;
    for (const QString& id : value.split(QLatin1Char(','))) {
        const QString trimmed = id.trimmed();
        if (!trimmed.isEmpty() && !ids.contains(trimmed)) {
            ids << trimmed;
        }
    }
    return ids;
}

} // namespace

TTideSettings ReadTideSettings(const QString& iniPath) {
    return ReadTideSettings(ReadProfileFile(iniPath));
}

TTideSettings ReadTideSettings(const TProfileFile& file) {
    const std::string& text = file.Text;
    const auto value = [&text](const char* key) {
        return ProfileTextValue(text, Section, key, ValueMaxLength);
    };
    TTideSettings settings;
    settings.Station = Utf8OrNothing(value("Station"));
    const auto left = ParseProfileInteger(value("Left"));
    const auto top = ParseProfileInteger(value("Top"));
    if (left && top) {
        settings.Place = QPoint(*left, *top);
    }
    settings.Size.setWidth(ParseProfileInteger(value("Width")).value_or(settings.Size.width()));
    settings.Size.setHeight(ParseProfileInteger(value("Height")).value_or(settings.Size.height()));
    settings.Open = ParseBool(value("Open")).value_or(settings.Open);
    if (const auto days = ParseProfileInteger(value("Days"))) {
        settings.Days = *days == 3 || *days == 7 ? *days : 1;
    }
    if (const QStringList ids = FavouriteIds(Utf8OrNothing(value("Favourites"))); !ids.isEmpty()) {
        settings.Favourites = ids;
    }
    settings.SaveFolder = Utf8OrNothing(value("SaveFolder"));
    settings.Units = ParseHeightUnit(Utf8OrNothing(value("Units")));
    return settings;
}

void AddTideSettings(TIniBatch& ini, const TTideSettings& settings) {
    if (settings.Station.isEmpty()) {
        return;
    }
    const QString section = QString::fromStdString(Section);
    ini.WriteString(section, QStringLiteral("Station"), settings.Station);
    if (settings.Place) {
        ini.WriteInteger(section, QStringLiteral("Left"), settings.Place->x());
        ini.WriteInteger(section, QStringLiteral("Top"), settings.Place->y());
    }
    ini.WriteInteger(section, QStringLiteral("Width"), settings.Size.width());
    ini.WriteInteger(section, QStringLiteral("Height"), settings.Size.height());
    ini.WriteBool(section, QStringLiteral("Open"), settings.Open);
    if (settings.Days) {
        ini.WriteInteger(section, QStringLiteral("Days"), *settings.Days);
    }
    if (settings.Favourites) {
        ini.WriteString(section, QStringLiteral("Favourites"),
                        settings.Favourites->join(QLatin1Char(',')));
    }
    if (!settings.SaveFolder.isEmpty()) {
        ini.WriteString(section, QStringLiteral("SaveFolder"), settings.SaveFolder);
    }
    if (settings.Units) {
        ini.WriteString(section, QStringLiteral("Units"), HeightUnitName(*settings.Units));
    }
}

TTideSettings FittedToScreens(TTideSettings settings, const QMargins& frame,
                              const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return settings;
    }
    // No screen is larger than all of them together: a size from the file
    // is cut to that first, so that no edge overflows.
    QRect all;
    for (const QRect& screen : screens) {
        all |= screen;
    }
    const QSize frameSize = settings.Size.boundedTo(all.size()).grownBy(frame);
    if (settings.Place && IsPlaceVisible(*settings.Place, frameSize, screens)) {
        const QRect saved(*settings.Place, frameSize);
        const QRect fitted = FitOnScreen(saved, ScreenUnder(saved, screens).value_or(all));
        settings.Place = fitted.topLeft();
        settings.Size = fitted.size().shrunkBy(frame);
    } else {
        settings.Place.reset();
        settings.Size = frameSize.boundedTo(screens.front().size()).shrunkBy(frame);
    }
    return settings;
}
