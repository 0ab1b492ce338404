// The units heights and distances are shown in: heights in whole
// centimetres, in metres to the centimetre or in feet to the tenth of a
// foot; distances in kilometres or miles, to a tenth. Miles go with feet,
// kilometres with centimetres and metres, so that one choice sets both.
// The tide window and tidora-tides format every height and distance here.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

enum class THeightUnit { Cm, M, Ft };

// The unit a locale's users read tide heights in: feet for the US system;
// metres for the UK's, whose tide tables and charts give heights in metres
// though its roads are measured in miles; whole centimetres for the metric
// system, as Japanese tide tables print them.
THeightUnit DefaultHeightUnit(QLocale::MeasurementSystem system);

// "cm", "m" or "ft": the unit's name in texts, settings and options.
QString HeightUnitName(THeightUnit unit);
// The unit of a name as HeightUnitName gives it, in any letter case.
std::optional<THeightUnit> ParseHeightUnit(QStringView name);

// The height in the unit, unrounded.
double HeightIn(double metres, THeightUnit unit);
// The height rounded as shown, in the unit: 275, 2.75 or 9.0 for 2.746 m.
double RoundedHeight(double metres, THeightUnit unit);
// Decimals a height in the unit is shown with: 0, 2 or 1.
int HeightDecimals(THeightUnit unit);
// The rounded height's digits: "275", "2.75", "9.0"; never "-0".
QString HeightNumber(double metres, THeightUnit unit);
// With the unit: "275cm", "2.75m", "9.0ft".
QString HeightText(double metres, THeightUnit unit);

// Kilometres, or miles when heights are in feet.
bool InMiles(THeightUnit unit);
// "km" or "mi".
QString DistanceUnitName(THeightUnit unit);
// "12.3 km" or "7.6 mi".
QString DistanceText(double km, THeightUnit unit);
