/*
 * Converts heights from metres and distances from kilometres into the chosen unit and writes them
 * as text. Height texts are built from RoundedHeight, so a number used in a calculation and the
 * one on show agree. In the switches centimetres are the case that leaves by the final return.
 */
#include "height_units.h"

#include <cmath>

namespace {

// Both factors are exact by definition.
constexpr double MetresPerFoot = 0.3048;
constexpr double KmPerMile = 1.609344;

} // namespace

THeightUnit DefaultHeightUnit(QLocale::MeasurementSystem system) {
    switch (system) {
    case QLocale::ImperialUSSystem:
        return THeightUnit::Ft;
    case QLocale::ImperialUKSystem:
        return THeightUnit::M;
    case QLocale::MetricSystem:
        break;
    }
    return THeightUnit::Cm;
}

QString HeightUnitName(THeightUnit unit) {
    switch (unit) {
    case THeightUnit::M:
        return QStringLiteral("m");
    case THeightUnit::Ft:
        return QStringLiteral("ft");
    case THeightUnit::Cm:
        break;
    }
    return QStringLiteral("cm");
}

// Compares with what HeightUnitName gives, so a name written out reads back as the same unit. The
// whole name has to match, with no spaces around it.
std::optional<THeightUnit> ParseHeightUnit(QStringView name) {
    for (const THeightUnit unit : {THeightUnit::Cm, THeightUnit::M, THeightUnit::Ft}) {
        if (name.compare(HeightUnitName(unit), Qt::CaseInsensitive) == 0) {
            return unit;
        }
    }
    return std::nullopt;
}

double HeightIn(double metres, THeightUnit unit) {
    switch (unit) {
    case THeightUnit::M:
        return metres;
    case THeightUnit::Ft:
        return metres / MetresPerFoot;
    case THeightUnit::Cm:
        break;
    }
    return metres * 100.0;
}

int HeightDecimals(THeightUnit unit) {
    switch (unit) {
    case THeightUnit::M:
        return 2;
    case THeightUnit::Ft:
        return 1;
    case THeightUnit::Cm:
        break;
    }
    return 0;
}

// Scales, rounds and scales back: 2.746 m is 9.009 ft, times 10 is 90.09, which rounds to 90 and
// gives 9.0. Halves go away from zero.
double RoundedHeight(double metres, THeightUnit unit) {
    const double scale = std::pow(10.0, HeightDecimals(unit));
    const double rounded = std::round(HeightIn(metres, unit) * scale) / scale;
    // -0.04 ft reads as 0.0, not -0.0.
    return rounded == 0 ? 0.0 : rounded;
}

QString HeightNumber(double metres, THeightUnit unit) {
    return QString::number(RoundedHeight(metres, unit), 'f', HeightDecimals(unit));
}

QString HeightText(double metres, THeightUnit unit) {
    return HeightNumber(metres, unit) + HeightUnitName(unit);
}

bool InMiles(THeightUnit unit) {
    return unit == THeightUnit::Ft;
}

QString DistanceUnitName(THeightUnit unit) {
    return InMiles(unit) ? QStringLiteral("mi") : QStringLiteral("km");
}

// 12.3 km / 1.609344 is 7.64, shown as "7.6 mi".
QString DistanceText(double km, THeightUnit unit) {
    const double shown = InMiles(unit) ? km / KmPerMile : km;
    return QString::number(shown, 'f', 1) + QLatin1Char(' ') + DistanceUnitName(unit);
}
