// The clock's offset as a longitude when none is given: the local time
// zone's UTC offset at noon of each date.
#include <QDateTime>
#include <QTimeZone>

#include "tidora_table.h"

namespace {

const QTime kNoon(12, 0);

// Around a transition the offset at noon may change on the transition's UTC
// date or on a neighbouring local date (offsets reach ±18 hours).
constexpr int kTransitionReach = 2;

} // namespace

float LocalClockLongitude(QDate date) {
    return static_cast<float>(QDateTime(date, kNoon).offsetFromUtc() / 240.0);
}

std::vector<float> LocalClockLongitudes(QDate first, QDate last) {
    const qint64 count = first.daysTo(last) + 1;
    if (count <= 0) {
        return {};
    }
    // Each lookup of the local offset costs system calls, and the offset
    // changes only at the zone's transitions: look up the first date and the
    // dates next to a transition, repeat the value for the others. Should the
    // zone database and the local-time conversion disagree, look up every date.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto agrees = [&](QDate date) {
        return zone.offsetFromUtc(QDateTime(date, kNoon, zone)) ==
               QDateTime(date, kNoon).offsetFromUtc();
    };
    std::vector<char> lookUp(static_cast<std::size_t>(count), 0);
    lookUp.front() = 1;
    if (zone.isValid() && agrees(first) && agrees(last)) {
        const QDateTime from(first.addDays(-kTransitionReach), QTime(0, 0), Qt::UTC);
        const QDateTime to(last.addDays(kTransitionReach + 1), QTime(0, 0), Qt::UTC);
        for (const QTimeZone::OffsetData& transition : zone.transitions(from, to)) {
            const QDate utcDate = transition.atUtc.toUTC().date();
            for (int step = -kTransitionReach; step <= kTransitionReach; ++step) {
                const qint64 index = first.daysTo(utcDate.addDays(step));
                if (index >= 0 && index < count) {
                    lookUp[static_cast<std::size_t>(index)] = 1;
                }
            }
        }
    } else {
        std::fill(lookUp.begin(), lookUp.end(), 1);
    }

    std::vector<float> longitudes(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < longitudes.size(); ++i) {
        longitudes[i] = lookUp[i] ? LocalClockLongitude(first.addDays(static_cast<qint64>(i)))
                                  : longitudes[i - 1];
    }
    return longitudes;
}
