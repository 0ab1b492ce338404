// Japan's public holidays by the rules in force since 2022 (国民の祝日に関する
// 法律): the fixed days, the Happy Monday days, the equinoxes by the usual
// formula (good for 1980 to 2099), substitute holidays for a holiday on a
// Sunday and a day between two holidays. Years before 2022 had days moved
// or added by special laws, which are not kept here.
#pragma once

#include <QDate>
#include <QString>

#include <string_view>

// The holiday's name ("元日", "振替休日", ...), empty on other days.
QString JapaneseHoliday(QDate date);
// The public holiday of a harbour's country (its ISO 3166-1 code, "JP") on
// the date: Japan's are the only ones known, so a harbour elsewhere has none.
QString HarbourHoliday(std::string_view country, QDate date);
