#include "alert_settings.h"

#include <QStringDecoder>

#include <algorithm>
#include <string>

#include "profile.h"
#include "profile_file.h"

namespace {

const std::string Section = "Alerts";

QString Utf8OrNothing(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    return decoder.hasError() ? QString() : decoded;
}

QString ScopeWord(TAlertScope scope) {
    return scope == TAlertScope::Shown ? QStringLiteral("shown") : QStringLiteral("favourites");
}

std::optional<TAlert> ParseAlert(const QString& entry) {
    const QStringList fields = entry.simplified().split(QLatin1Char(' '));
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const std::optional<TAlertKind> kind = AlertKindFromWord(fields[0]);
    bool leadRead = false;
    bool sinceRead = false;
    const int lead = fields[1].toInt(&leadRead);
    const std::int64_t since = fields[3].toLongLong(&sinceRead);
    const bool shown = fields[2] == QLatin1StringView("shown");
    if (!kind || !leadRead || !sinceRead || lead < 1 || lead > AlertLeadMax ||
        (!shown && fields[2] != QLatin1StringView("favourites"))) {
        return std::nullopt;
    }
    return TAlert{*kind, lead, shown ? TAlertScope::Shown : TAlertScope::Favourites, since};
}

bool SameAlert(const TAlert& a, const TAlert& b) {
    return a.Kind == b.Kind && a.LeadMinutes == b.LeadMinutes && a.Scope == b.Scope;
}

} // namespace

std::vector<TAlert> WithAlert(std::vector<TAlert> alerts, const TAlert& alert) {
    if (std::none_of(alerts.begin(), alerts.end(),
                     [&alert](const TAlert& a) { return SameAlert(a, alert); })) {
        alerts.push_back(alert);
    }
    return alerts;
}

TAlertSettings ReadAlertSettings(const QString& iniPath) {
    return ReadAlertSettings(ReadProfileFile(iniPath));
}

TAlertSettings ReadAlertSettings(const TProfileFile& file) {
    const std::string& text = file.Text;
    const auto value = [&text](const char* key) {
        return Utf8OrNothing(ProfileTextValue(text, Section, key, ProfileFileMaxSize));
    };
    TAlertSettings settings;
    for (const QString& entry : value("Set").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const std::optional<TAlert> alert = ParseAlert(entry)) {
            settings.Alerts = WithAlert(std::move(settings.Alerts), *alert);
        }
    }
    for (const QString& key : value("Fired").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = key.simplified();
        if (!settings.Fired.contains(trimmed)) {
            settings.Fired << trimmed;
        }
    }
    return settings;
}

void AddAlertSettings(TIniBatch& batch, const TAlertSettings& settings) {
    QStringList set;
    for (const TAlert& alert : settings.Alerts) {
        set << QStringLiteral("%1 %2 %3 %4")
                   .arg(AlertKindWord(alert.Kind))
                   .arg(alert.LeadMinutes)
                   .arg(ScopeWord(alert.Scope))
                   .arg(alert.Since);
    }
    const QString section = QString::fromStdString(Section);
    batch.WriteString(section, QStringLiteral("Set"), set.join(QLatin1Char(',')));
    batch.WriteString(section, QStringLiteral("Fired"), settings.Fired.join(QLatin1Char(',')));
}
