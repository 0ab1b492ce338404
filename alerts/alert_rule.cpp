#include "alert_rule.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shown_time.h"

namespace {

constexpr std::array<std::pair<TAlertKind, const char*>, 4> KindWords{{
    {TAlertKind::HighWater, "high"},
    {TAlertKind::LowWater, "low"},
    {TAlertKind::MorningMazume, "morning"},
    {TAlertKind::EveningMazume, "evening"},
}};

bool Applies(const TAlert& alert, const TAlertEvent& event) {
    if (alert.Kind != event.Kind) {
        return false;
    }
    return alert.Scope == TAlertScope::Shown ? event.Shown : event.Favourite;
}

} // namespace

QString AlertKindWord(TAlertKind kind) {
    for (const auto& [k, word] : KindWords) {
        if (k == kind) {
            return QString::fromLatin1(word);
        }
    }
    return {};
}

std::optional<TAlertKind> AlertKindFromWord(const QString& word) {
    for (const auto& [kind, w] : KindWords) {
        if (word == QLatin1StringView(w)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::int64_t AlertDue(const TAlert& alert, const TAlertEvent& event) {
    return NearestMinute(event.Time) - std::int64_t(alert.LeadMinutes) * 60;
}

QString FiredKey(const TAlert& alert, const TAlertEvent& event) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(AlertKindWord(alert.Kind))
        .arg(alert.LeadMinutes)
        .arg(event.Station)
        .arg(NearestMinute(event.Time));
}

TAlertRun RunAlerts(const std::vector<TAlert>& alerts, const std::vector<TAlertEvent>& events,
                    const QSet<QString>& fired, std::int64_t now) {
    TAlertRun run;
    QSet<QString> given = fired;
    for (const TAlert& alert : alerts) {
        for (const TAlertEvent& event : events) {
            if (!Applies(alert, event)) {
                continue;
            }
            const std::int64_t due = AlertDue(alert, event);
            if (due < alert.Since) {
                continue;
            }
            const QString key = FiredKey(alert, event);
            if (given.contains(key)) {
                continue;
            }
            if (due > now) {
                run.NextWake = std::min(run.NextWake.value_or(due), due);
            } else if (now - due <= AlertStaleAfter) {
                given.insert(key);
                run.NewlyFired << key;
                run.Firings.push_back({alert, event, due, now - due > AlertLateAfter});
            }
        }
    }
    std::stable_sort(run.Firings.begin(), run.Firings.end(),
                     [](const TAlertFiring& a, const TAlertFiring& b) { return a.Due < b.Due; });
    return run;
}

QStringList PrunedFired(const QStringList& fired, std::int64_t now) {
    QStringList kept;
    for (const QString& key : fired) {
        const QStringList fields = key.split(QLatin1Char(' '));
        bool leadRead = false;
        bool timeRead = false;
        const int lead = fields.size() == 4 ? fields[1].toInt(&leadRead) : 0;
        const std::int64_t time = fields.size() == 4 ? fields[3].toLongLong(&timeRead) : 0;
        if (!leadRead || !timeRead || !AlertKindFromWord(fields[0])) {
            continue;
        }
        if (now - (time - std::int64_t(lead) * 60) <= AlertStaleAfter && !kept.contains(key)) {
            kept << key;
        }
    }
    return kept;
}
