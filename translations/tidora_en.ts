<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Alerts</name>
    <message>
        <source>満潮</source>
        <translation>High water</translation>
    </message>
    <message>
        <source>干潮</source>
        <translation>Low water</translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation>Morning mazume</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>Evening mazume</translation>
    </message>
    <message>
        <source>%1の%2分前</source>
        <translation>%2 min before %1</translation>
    </message>
    <message>
        <source>%1 (%2 の通知)</source>
        <translation>%1 (alert at %2)</translation>
    </message>
    <message>
        <source>%1の%2分前 (%3)</source>
        <translation>%2 min before %1 (%3)</translation>
    </message>
    <message>
        <source>表示中の港</source>
        <translation>harbour shown</translation>
    </message>
    <message>
        <source>お気に入りの各港</source>
        <translation>each favourite harbour</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2〜%3 潮位 %4</source>
        <translation>%1 %2–%3 height %4</translation>
    </message>
</context>
<context>
    <name>Attribution</name>
    <message>
        <source>気象庁 潮位表 2026 (https://www.data.jma.go.jp/kaiyou/db/tide/suisan/) の毎時潮位を調和解析して作成 / Source: Japan Meteorological Agency, tide tables 2026; harmonic constants derived from its hourly heights by Tidora (processed data).</source>
        <translation>Source: Japan Meteorological Agency, tide tables 2026 (https://www.data.jma.go.jp/kaiyou/db/tide/suisan/); harmonic constants derived from its hourly heights by Tidora (processed data).</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Only the date &lt;YYYY-MM-DD&gt;.</source>
        <translation>Only the date &lt;YYYY-MM-DD&gt;.</translation>
    </message>
    <message>
        <source>Every date of the month &lt;YYYY-MM&gt;.</source>
        <translation>Every date of the month &lt;YYYY-MM&gt;.</translation>
    </message>
    <message>
        <source>Every date of the year &lt;YYYY&gt;.</source>
        <translation>Every date of the year &lt;YYYY&gt;.</translation>
    </message>
    <message>
        <source>First date of a range (with --to).</source>
        <translation>First date of a range (with --to).</translation>
    </message>
    <message>
        <source>Last date of a range, inclusive.</source>
        <translation>Last date of a range, inclusive.</translation>
    </message>
    <message>
        <source>The clock&apos;s offset as a longitude in degrees, east positive (135 for UTC+09:00), from -270 to 270.</source>
        <translation>The clock&apos;s offset as a longitude in degrees, east positive (135 for UTC+09:00), from -270 to 270.</translation>
    </message>
    <message>
        <source>The clock&apos;s offset from UTC, from -18:00 to +18:00 (+09:00 or +9:00).</source>
        <translation>The clock&apos;s offset from UTC, from -18:00 to +18:00 (+09:00 or +9:00).</translation>
    </message>
    <message>
        <source>Output: text (default), csv or json, in any letter case.</source>
        <translation>Output: text (default), csv or json, in any letter case.</translation>
    </message>
    <message>
        <source>Output: text (default), csv, json or ics (iCalendar, for calendar programs), in any letter case.</source>
        <translation>Output: text (default), csv, json or ics (iCalendar, for calendar programs), in any letter case.</translation>
    </message>
    <message>
        <source>Begin the output with the UTF-8 byte-order mark, for spreadsheets.</source>
        <translation>Begin the output with the UTF-8 byte-order mark, for spreadsheets.</translation>
    </message>
    <message>
        <source>Worker threads (default: one per processor); the output is the same for any number.</source>
        <translation>Worker threads (default: one per processor); the output is the same for any number.</translation>
    </message>
    <message>
        <source>Prints the moon&apos;s age, the lunar day, the tide name and the phase picture
index of every date in a range, as the Tidora widget shows them.

Dates: one of --date, --month, --year or --from with --to, from 0001-01-01
to 9999-12-31; without any, the current month.
Clock: --longitude or --utc-offset; without either, the local time zone&apos;s
UTC offset at 12:00 of each date (offset seconds / 240 degrees), so summer
time is followed.</source>
        <translation>Prints the moon&apos;s age, the lunar day, the tide name and the phase picture
index of every date in a range, as the Tidora widget shows them.

Dates: one of --date, --month, --year or --from with --to, from 0001-01-01
to 9999-12-31; without any, the current month.
Clock: --longitude or --utc-offset; without either, the local time zone&apos;s
UTC offset at 12:00 of each date (offset seconds / 240 degrees), so summer
time is followed.</translation>
    </message>
    <message>
        <source>The station: its id, or a name (romanised, local or its reading, in kana or romaji) that only one station has.</source>
        <translation>The station: its id, or a name (romanised, local or its reading, in kana or romaji) that only one station has.</translation>
    </message>
    <message>
        <source>Heights on the hour instead of high and low waters.</source>
        <translation>Heights on the hour instead of high and low waters.</translation>
    </message>
    <message>
        <source>One row per date: up to four high and four low waters (HH:MM, whole cm unless --units), the day&apos;s range, the sunrise and sunset and the moonrise, moonset and the moon&apos;s transit; for spreadsheets with --format csv. A calendar (ics) then holds the days&apos; waters and the sunrise, sunset, moonrise and moonset and the start and end of 朝まずめ and 夕まずめ.</source>
        <translation>One row per date: up to four high and four low waters (HH:MM, whole cm unless --units), the day&apos;s range, the sunrise and sunset and the moonrise, moonset and the moon&apos;s transit; for spreadsheets with --format csv. A calendar (ics) then holds the days&apos; waters and the sunrise, sunset, moonrise and moonset and the start and end of the morning and evening mazume (the anglers&apos; hours about sunrise and sunset).</translation>
    </message>
    <message>
        <source>List the 10 stations nearest to a point (35.3,139.6 or 35°18&apos;N 139°36&apos;E), with their distances.</source>
        <translation>List the 10 stations nearest to a point (35.3,139.6 or 35°18&apos;N 139°36&apos;E), with their distances.</translation>
    </message>
    <message>
        <source>Harmonic analysis of a record of heights (CSV with the header time,height_m, as --hourly --format csv writes it; any spacing, gaps allowed; a file or a pipe, - for standard input): prints the constants.</source>
        <translation>Harmonic analysis of a record of heights (CSV with the header time,height_m, as --hourly --format csv writes it; any spacing, gaps allowed; a file or a pipe, - for standard input): prints the constants.</translation>
    </message>
    <message>
        <source>Predict from a constants file that --analyse wrote, instead of a --station.</source>
        <translation>Predict from a constants file that --analyse wrote, instead of a --station.</translation>
    </message>
    <message>
        <source>Heights in cm, m or ft, and distances in km (with cm or m) or mi (with ft), in every form; the CSV and JSON columns name the unit (height_ft, high1_ft, distance_mi).</source>
        <translation>Heights in cm, m or ft, and distances in km (with cm or m) or mi (with ft), in every form; the CSV and JSON columns name the unit (height_ft, high1_ft, distance_mi).</translation>
    </message>
    <message>
        <source>Prints the high and low waters (or the heights on the hour) at a tide station
for every date in a range, predicted from the station&apos;s harmonic constants.
Not for navigation.

Dates: one of --date, --month, --year or --from with --to, at most 10 years
(the range ends before the tenth anniversary of its first date); without any,
the current month. Dates before 1700 or after 2300 are predicted with a
warning on stderr: the constants describe the harbour as it was measured.
Clock: the station&apos;s own time zone, summer time followed; --utc-offset sets a
fixed one. Times are rounded to the nearest minute of that clock.
Heights: above the station&apos;s chart datum, or above mean sea level where the
data has none; in the text table in the unit of the locale&apos;s measurement
system (ft and mi for the US, m for the UK, else cm and km), in CSV and JSON
in metres (cm with --days) and km; --units sets the unit of every form.
Currents: at a tidal current station (lists mark them) the slack waters and
the strongest flood and ebb, or with --hourly the speeds, in knots, flood
positive and ebb negative, with the bearing the stream runs towards; --days
gives a row per date of its slacks and its strongest floods and ebbs.
Calendar: with --format ics an iCalendar file for calendar programs, one
event per high and low water at the minute the tables show, in UTC; the same
event has the same UID in every export, so importing again updates it.</source>
        <translation>Prints the high and low waters (or the heights on the hour) at a tide station
for every date in a range, predicted from the station&apos;s harmonic constants.
Not for navigation.

Dates: one of --date, --month, --year or --from with --to, at most 10 years
(the range ends before the tenth anniversary of its first date); without any,
the current month. Dates before 1700 or after 2300 are predicted with a
warning on stderr: the constants describe the harbour as it was measured.
Clock: the station&apos;s own time zone, summer time followed; --utc-offset sets a
fixed one. Times are rounded to the nearest minute of that clock.
Heights: above the station&apos;s chart datum, or above mean sea level where the
data has none; in the text table in the unit of the locale&apos;s measurement
system (ft and mi for the US, m for the UK, else cm and km), in CSV and JSON
in metres (cm with --days) and km; --units sets the unit of every form.
Currents: at a tidal current station (lists mark them) the slack waters and
the strongest flood and ebb, or with --hourly the speeds, in knots, flood
positive and ebb negative, with the bearing the stream runs towards; --days
gives a row per date of its slacks and its strongest floods and ebbs.
Calendar: with --format ics an iCalendar file for calendar programs, one
event per high and low water at the minute the tables show, in UTC; the same
event has the same UID in every export, so importing again updates it.</translation>
    </message>
    <message>
        <source>List the stations whose name, local name, reading, locality, region or id holds TEXT, best matches first, then those a few typos from it (every station without TEXT).</source>
        <translation>List the stations whose name, local name, reading, locality, region or id holds TEXT, best matches first, then those a few typos from it (every station without TEXT).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>潮に合わせて予定を立てる人のための小さなデスクトップウィジェットです。月のカレンダーで
選んだ日の月齢、旧暦の日、その日の潮名 (大潮, 中潮, 小潮, 長潮, 若潮) と月の形を示します。
メニュー (右クリック) からは、選んだ港のその日の潮位曲線、満潮と干潮、日の出と日の入を
示す潮位ウィンドウを開き、ウィジェットをほかのウィンドウの手前か背後に置き、バージョンを
示し、終了します。黒い面をドラッグすると動き、ダブルクリックで終了します。

--help と --version のほかの引数は無視します。</source>
        <translation>A small desktop widget for people who plan by the tides. For the date picked in
its month calendar it shows the moon&apos;s age, the day of the lunar calendar, the
Japanese name of the day&apos;s tide (大潮, 中潮, 小潮, 長潮, 若潮) and the moon&apos;s phase.
Its menu (right click) opens a tide window with the day&apos;s tide curve, high and
low waters and daylight at a chosen harbour, keeps the widget in front of or
behind other windows, shows the version and quits. Drag the black surface to
move it; a double click on it quits.

Every argument other than --help and --version is ignored.</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>a date YYYY-MM-DD from 0001-01-01 to 9999-12-31</source>
        <translation>a date YYYY-MM-DD from 0001-01-01 to 9999-12-31</translation>
    </message>
    <message>
        <source>a month YYYY-MM from 0001-01 to 9999-12</source>
        <translation>a month YYYY-MM from 0001-01 to 9999-12</translation>
    </message>
    <message>
        <source>a year YYYY from 0001 to 9999</source>
        <translation>a year YYYY from 0001 to 9999</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--%1 %2 conflicts with --%1 %3</source>
        <translation>--%1 %2 conflicts with --%1 %3</translation>
    </message>
    <message>
        <source>invalid --%1 %2 (expected %3)</source>
        <translation>invalid --%1 %2 (expected %3)</translation>
    </message>
    <message>
        <source>--%1 %2 conflicts with --%3 %4</source>
        <translation>--%1 %2 conflicts with --%3 %4</translation>
    </message>
    <message>
        <source>--from %1 needs --to</source>
        <translation>--from %1 needs --to</translation>
    </message>
    <message>
        <source>--to %1 needs --from</source>
        <translation>--to %1 needs --from</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2</source>
        <translation>--to %1 is before --from %2</translation>
    </message>
    <message>
        <source>--utc-offset %1 conflicts with --longitude %2</source>
        <translation>--utc-offset %1 conflicts with --longitude %2</translation>
    </message>
    <message>
        <source>a finite number of degrees from -270 to 270</source>
        <translation>a finite number of degrees from -270 to 270</translation>
    </message>
    <message>
        <source>+HH:MM or -HH:MM from -18:00 to +18:00, the hours in one or two digits</source>
        <translation>+HH:MM or -HH:MM from -18:00 to +18:00, the hours in one or two digits</translation>
    </message>
    <message>
        <source>--bom conflicts with --format ics</source>
        <translation>--bom conflicts with --format ics</translation>
    </message>
    <message>
        <source>unknown --format %1 (expected %2)</source>
        <translation>unknown --format %1 (expected %2)</translation>
    </message>
    <message>
        <source>text, csv, json or ics</source>
        <translation>text, csv, json or ics</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv or json</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
</context>
<context>
    <name>CurrentTable</name>
    <message>
        <source>Predicted astronomical tidal current; not for navigation.</source>
        <translation>Predicted astronomical tidal current; not for navigation.</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>slack</translation>
    </message>
    <message>
        <source>flood</source>
        <translation>flood</translation>
    </message>
    <message>
        <source>ebb</source>
        <translation>ebb</translation>
    </message>
    <message>
        <source>min_flood</source>
        <translation>min_flood</translation>
    </message>
    <message>
        <source>min_ebb</source>
        <translation>min_ebb</translation>
    </message>
    <message>
        <source>Currents: knots and m/s, flood + towards %1, ebb − towards %2</source>
        <translation>Currents: knots and m/s, flood + towards %1, ebb − towards %2</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>event</source>
        <translation>event</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>knots</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
</context>
<context>
    <name>DatumName</name>
    <message>
        <source>潮位表基準面</source>
        <translation>JMA tide-table datum</translation>
    </message>
</context>
<context>
    <name>DayTable</name>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>age</source>
        <translation>age</translation>
    </message>
    <message>
        <source>lunar day</source>
        <translation>lunar day</translation>
    </message>
    <message>
        <source>tide</source>
        <translation>tide</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>phase</translation>
    </message>
</context>
<context>
    <name>HarbourTexts</name>
    <message>
        <source>満潮</source>
        <translation>High</translation>
    </message>
    <message>
        <source>干潮</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>パブリックドメイン</source>
        <translation>public domain</translation>
    </message>
    <message>
        <source>CC BY 4.0 互換</source>
        <translation>CC BY 4.0 compatible</translation>
    </message>
    <message>
        <source>%1年%2月%3日(%4)%5  %6  %7</source>
        <translation>%4 %1-%2-%3%5  %6  %7</translation>
    </message>
    <message>
        <source> 現地</source>
        <translation> local</translation>
    </message>
    <message>
        <source>時刻: 現地 %1 (%2)</source>
        <translation>Times: local %1 (%2)</translation>
    </message>
    <message>
        <source>平均水面 (MSL)</source>
        <translation>mean sea level (MSL)</translation>
    </message>
    <message>
        <source>基準面 (%1)</source>
        <translation>datum (%1)</translation>
    </message>
    <message>
        <source>潮位表基準面: 気象庁の潮位表の基準面。平均潮位から主な4分潮 (M2, S2, K1, O1) の振幅の和だけ下の面で、大潮の干潮がほぼここまで下がります。</source>
        <translation>潮位表基準面 (tide table datum): the datum of the Japan Meteorological Agency&apos;s tide tables. It lies below mean sea level by the sum of the amplitudes of the four main constituents (M2, S2, K1, O1); low water at spring tides falls to about this level.</translation>
    </message>
    <message>
        <source>NLLW (Nearly Lowest Low Water, 略最低低潮面): 日本の潮位表と海図の基準面。潮位がこれより下がることはまれです。</source>
        <translation>NLLW (Nearly Lowest Low Water): the datum of Japan&apos;s tide tables and charts. The tide seldom falls below it.</translation>
    </message>
    <message>
        <source>LAT (Lowest Astronomical Tide, 最低天文潮位): 天体の動きだけで起こる最も低い潮位。</source>
        <translation>LAT (Lowest Astronomical Tide): the lowest level the motions of the sun and moon alone bring about.</translation>
    </message>
    <message>
        <source>MLLW (Mean Lower Low Water, 平均低低潮面): 毎日の低い方の干潮の平均。米国の潮位表の基準面。</source>
        <translation>MLLW (Mean Lower Low Water): the mean of the lower of each day&apos;s low waters. The datum of US tide tables.</translation>
    </message>
    <message>
        <source>MLWS (Mean Low Water Springs, 大潮平均低潮面): 大潮の干潮の平均。</source>
        <translation>MLWS (Mean Low Water Springs): the mean of the low waters at spring tides.</translation>
    </message>
    <message>
        <source>LLWLT (Lower Low Water, Large Tide): 大潮の低い方の干潮の平均。カナダの海図の基準面。</source>
        <translation>LLWLT (Lower Low Water, Large Tide): the mean of the lower low waters at large tides. The datum of Canadian charts.</translation>
    </message>
    <message>
        <source>CD (Chart Datum, 海図基準面): その国の海図が水深の基準にする面。</source>
        <translation>CD (Chart Datum): the level a country&apos;s charts give their depths from.</translation>
    </message>
    <message>
        <source>MSL (Mean Sea Level, 平均水面): データに基準面の定めがない港では、平均水面からの高さを示します。</source>
        <translation>MSL (Mean Sea Level): where the data names no datum, heights are given from mean sea level.</translation>
    </message>
    <message>
        <source>%1: この港のデータが高さの基準にしている面。</source>
        <translation>%1: the level this harbour&apos;s data gives its heights from.</translation>
    </message>
    <message>
        <source>データ: %1 (%2) ・ 予測値: 航海には使えません</source>
        <translation>Data: %1 (%2) · predictions: not for navigation</translation>
    </message>
    <message>
        <source>
ライセンス: </source>
        <translation>
Licence: </translation>
    </message>
    <message>
        <source>

天体の動きから計算した予測値です。気象 (風・気圧・川の水) の影響は含みません。航海には使わないでください。</source>
        <translation>

Predictions computed from the motions of the sun and moon. They leave out the weather (wind, air pressure, river water). Do not use them for navigation.</translation>
    </message>
    <message>
        <source>白夜 (日没なし)</source>
        <translation>midnight sun (no sunset)</translation>
    </message>
    <message>
        <source>極夜 (日の出なし)</source>
        <translation>polar night (no sunrise)</translation>
    </message>
    <message>
        <source>日の出 %1  日の入 %2</source>
        <translation>Sunrise %1  sunset %2</translation>
    </message>
    <message>
        <source>月の出 %1  月の入 %2  南中 %3</source>
        <translation>Moonrise %1  moonset %2  transit %3</translation>
    </message>
    <message>
        <source>月齢 %1</source>
        <translation>moon age %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 (Language)</source>
        <translation>Language (言語)</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>MazumeLine</name>
    <message>
        <source>まずめ なし</source>
        <translation>mazume: none</translation>
    </message>
    <message>
        <source>朝まずめ %1–%2</source>
        <translation>Morning mazume %1–%2</translation>
    </message>
    <message>
        <source>朝まずめ なし</source>
        <translation>Morning mazume: none</translation>
    </message>
    <message>
        <source>夕まずめ %1–%2</source>
        <translation>Evening mazume %1–%2</translation>
    </message>
    <message>
        <source>夕まずめ なし</source>
        <translation>Evening mazume: none</translation>
    </message>
</context>
<context>
    <name>MonthTable</name>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>曜</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>潮名</source>
        <translation>Tide</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Moon age</translation>
    </message>
    <message>
        <source>満潮 (時刻 %1)</source>
        <translation>High (time %1)</translation>
    </message>
    <message>
        <source>干潮 (時刻 %1)</source>
        <translation>Low (time %1)</translation>
    </message>
    <message>
        <source>潮位差</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>日の出</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>日の入</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>月の入</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>南中</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation>Morning mazume</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>Evening mazume</translation>
    </message>
</context>
<context>
    <name>MoonLine</name>
    <message>
        <source>南中なし</source>
        <translation>no transit</translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation>transit %1</translation>
    </message>
    <message>
        <source>月は終日出ている (%1)</source>
        <translation>Moon up all day (%1)</translation>
    </message>
    <message>
        <source>月は終日沈んでいる (%1)</source>
        <translation>Moon down all day (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>通知…</source>
        <translation>Alerts…</translation>
    </message>
    <message>
        <source>地図で選ぶ(&amp;G)…</source>
        <translation>Choose on the map (&amp;G)…</translation>
    </message>
    <message>
        <source>地図の上で港を選びます (Ctrl+G)</source>
        <translation>Choose a harbour on the map (Ctrl+G)</translation>
    </message>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>地図で港を選ぶ</source>
        <translation>Choose a harbour on the map</translation>
    </message>
</context>
<context>
    <name>SaveFailureBox</name>
    <message>
        <source>再試行</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>保存せずに終了</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ほかのユーザーのシンボリックリンクです</source>
        <translation>it is another user&apos;s symbolic link</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>1 MiB を超えています</source>
        <translation>it is larger than 1 MiB</translation>
    </message>
    <message>
        <source>UTF-16 で書かれています</source>
        <translation>it is written in UTF-16</translation>
    </message>
    <message>
        <source>ほかの名前 (ハードリンク) があります</source>
        <translation>it has other names (hard links)</translation>
    </message>
    <message>
        <source>読み取れません</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>%1 を使えません (%2)。既定の設定で始め、このファイルには書き込みません</source>
        <translation>%1 cannot be used (%2). Starting with the default settings; this file will not be written to</translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>%1 (tidal current)</source>
        <translation>%1 (tidal current)</translation>
    </message>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>station</source>
        <translation>station</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitude</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>distance_%1</source>
        <translation>distance_%1</translation>
    </message>
</context>
<context>
    <name>TAlertsDialog</name>
    <message>
        <source>通知</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>%1分前</source>
        <translation>%1 min before</translation>
    </message>
    <message>
        <source>表示中の港</source>
        <translation>Harbour shown</translation>
    </message>
    <message>
        <source>お気に入りの各港</source>
        <translation>Each favourite harbour</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>解除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>すべて解除</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>予測値による通知です。航海には使えません。</source>
        <translation>Alerts from predictions. Not for navigation.</translation>
    </message>
</context>
<context>
    <name>TCurrentChart</name>
    <message>
        <source>上げ潮 ↑  下げ潮 ↓  (ノット)</source>
        <translation>Flood ↑  Ebb ↓  (knots)</translation>
    </message>
</context>
<context>
    <name>TCurrentDay</name>
    <message>
        <source>(潮流)</source>
        <translation>(current)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>上げ潮 %1  下げ潮 %2</source>
        <translation>Flood %1  Ebb %2</translation>
    </message>
    <message>
        <source>最強上げ潮</source>
        <translation>Max flood</translation>
    </message>
    <message>
        <source>最強下げ潮</source>
        <translation>Max ebb</translation>
    </message>
    <message>
        <source>転流</source>
        <translation>Slack</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>右クリックして「%1」を選ぶと、港の潮位グラフが開きます。</source>
        <translation>Right-click and choose “%1” to open a harbour&apos;s tide graph.</translation>
    </message>
    <message>
        <source>潮位グラフ(&amp;G)</source>
        <translation>Tide graph (&amp;G)</translation>
    </message>
    <message>
        <source>お気に入りの港(&amp;H)</source>
        <translation>Favourite harbours (&amp;H)</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>地図で港を選ぶ</source>
        <translation>Choose a harbour on the map</translation>
    </message>
    <message>
        <source>ホイールで拡大・縮小、ドラッグで移動、点をクリックでその港を選びます。</source>
        <translation>Wheel to zoom, drag to move, click a dot to choose its harbour.</translation>
    </message>
    <message>
        <source>地図: Natural Earth</source>
        <translation>Map: Natural Earth</translation>
    </message>
</context>
<context>
    <name>TideChart</name>
    <message>
        <source>時計 %1→%2</source>
        <translation>Clock %1→%2</translation>
    </message>
    <message>
        <source>橙の帯: 朝まずめ・夕まずめ</source>
        <translation>Orange bands: morning and evening mazume</translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation>morning mazume</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>evening mazume</translation>
    </message>
    <message>
        <source>%1  (0 = %2, 破線)</source>
        <translation>%1  (0 = %2, dashed)</translation>
    </message>
</context>
<context>
    <name>TideExport</name>
    <message>
        <source>名前の末尾を .png (画像)、.pdf か .ics (カレンダー) にしてください。</source>
        <translation>End the name in .png (image), .pdf or .ics (calendar).</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>画像、PDF かカレンダーに保存</source>
        <translation>Save as image, PDF or calendar</translation>
    </message>
    <message>
        <source>プリンター「%1」に送れませんでした。</source>
        <translation>Could not send to the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」に書き出せませんでした (フォルダーがないか、書き込めません)。</source>
        <translation>Could not write &quot;%1&quot; (the folder is missing or cannot be written).</translation>
    </message>
    <message>
        <source>ページを描けませんでした。</source>
        <translation>Could not draw the page.</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>曜</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>Moon age</translation>
    </message>
    <message>
        <source>潮名</source>
        <translation>Tide</translation>
    </message>
    <message>
        <source>満潮</source>
        <translation>High</translation>
    </message>
    <message>
        <source>干潮</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>%1%2 時刻</source>
        <translation>%1%2 time</translation>
    </message>
    <message>
        <source>潮位差 %1</source>
        <translation>Range %1</translation>
    </message>
    <message>
        <source>日の出</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>日の入</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>Moonrise</translation>
    </message>
    <message>
        <source>月の入</source>
        <translation>Moonset</translation>
    </message>
    <message>
        <source>南中</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。
%2</source>
        <translation>Could not save &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>朝まずめ開始</source>
        <translation>Morning mazume begins</translation>
    </message>
    <message>
        <source>朝まずめ終了</source>
        <translation>Morning mazume ends</translation>
    </message>
    <message>
        <source>夕まずめ開始</source>
        <translation>Evening mazume begins</translation>
    </message>
    <message>
        <source>夕まずめ終了</source>
        <translation>Evening mazume ends</translation>
    </message>
</context>
<context>
    <name>TideName</name>
    <message>
        <source>大潮</source>
        <translation>大潮 (spring tide)</translation>
    </message>
    <message>
        <source>中潮</source>
        <translation>中潮 (middle tide)</translation>
    </message>
    <message>
        <source>小潮</source>
        <translation>小潮 (neap tide)</translation>
    </message>
    <message>
        <source>長潮</source>
        <translation>長潮 (long tide)</translation>
    </message>
    <message>
        <source>若潮</source>
        <translation>若潮 (young tide)</translation>
    </message>
</context>
<context>
    <name>TidePage</name>
    <message>
        <source>%1年%2月%3日(%4)</source>
        <translation>%4 %1-%2-%3</translation>
    </message>
    <message>
        <source>時刻: %1 (%2)</source>
        <translation>Times: %1 (%2)</translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 〜 %2 (%3日間)</source>
        <translation>%1 – %2 (%3 days)</translation>
    </message>
</context>
<context>
    <name>TideStage</name>
    <message>
        <source>満潮</source>
        <translation>high water</translation>
    </message>
    <message>
        <source>干潮</source>
        <translation>low water</translation>
    </message>
    <message>
        <source>下げ%1分</source>
        <translation>falling %1/10</translation>
    </message>
    <message>
        <source>上げ%1分</source>
        <translation>rising %1/10</translation>
    </message>
</context>
<context>
    <name>TideTable</name>
    <message>
        <source>朝まずめ</source>
        <translation>morning mazume</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>evening mazume</translation>
    </message>
    <message>
        <source>潮高: %3 above %1 (%2 m below mean sea level)</source>
        <translation>Heights: %3 above %1 (%2 m below mean sea level)</translation>
    </message>
    <message>
        <source>潮高: %2 above %1</source>
        <translation>Heights: %2 above %1</translation>
    </message>
    <message>
        <source>時刻: %1</source>
        <translation>Times: %1</translation>
    </message>
    <message>
        <source>%1時</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>曜</source>
        <translation>day</translation>
    </message>
    <message>
        <source>月齢</source>
        <translation>age</translation>
    </message>
    <message>
        <source>潮名</source>
        <translation>tide</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>date</translation>
    </message>
    <message>
        <source>満潮</source>
        <translation>high</translation>
    </message>
    <message>
        <source>干潮</source>
        <translation>low</translation>
    </message>
    <message>
        <source>潮差</source>
        <translation>range</translation>
    </message>
    <message>
        <source>日の出</source>
        <translation>sunrise</translation>
    </message>
    <message>
        <source>日の入</source>
        <translation>sunset</translation>
    </message>
    <message>
        <source>月の出</source>
        <translation>moonrise</translation>
    </message>
    <message>
        <source>月の入</source>
        <translation>moonset</translation>
    </message>
    <message>
        <source>南中</source>
        <translation>transit</translation>
    </message>
    <message>
        <source>Predicted astronomical tide; not for navigation.</source>
        <translation>Predicted astronomical tide; not for navigation.</translation>
    </message>
</context>
<context>
    <name>TideWindow</name>
    <message>
        <source>潮位</source>
        <translation>Tides</translation>
    </message>
    <message>
        <source>港を選んでください。名前の一部を入れると候補が出ます。</source>
        <translation>Choose a harbour. Type part of its name to see suggestions.</translation>
    </message>
    <message>
        <source>港を検索: 名前 / 緯度, 経度</source>
        <translation>Find a harbour: name / latitude, longitude</translation>
    </message>
    <message>
        <source>港の名前の一部 (例: 鹿児島, かごしま, kago) で候補が出ます。
緯度, 経度 (例: 31.6, 130.6 や 31°36′N 130°36′E) と Enter で
近くの港を探します。</source>
        <translation>Part of a harbour&apos;s name (e.g. Seattle, sea, kago) shows suggestions.
Latitude, longitude (e.g. 47.6, -122.3 or 47°36′N 122°20′W) and Enter
find the nearest harbours.</translation>
    </message>
    <message>
        <source>月齢と潮名は、港の時計で 12:00 のものです。</source>
        <translation>Moon age and tide name at 12:00 on the harbour&apos;s clock.</translation>
    </message>
    <message>
        <source>データについて</source>
        <translation>About the data</translation>
    </message>
    <message>
        <source>月の表(&amp;M)</source>
        <translation>Month table (&amp;M)</translation>
    </message>
    <message>
        <source>月の表とその日のグラフを切り替えます (Ctrl+M)</source>
        <translation>Switch between the month table and the day&apos;s graph (Ctrl+M)</translation>
    </message>
    <message>
        <source>グラフに並べる日数</source>
        <translation>Days side by side in the graph</translation>
    </message>
    <message>
        <source>港「%1」は潮位データにありません (データの更新で無くなったようです)。別の港を選んでください。</source>
        <translation>The harbour &quot;%1&quot; is not in the tide data (an update of the data seems to have removed it). Choose another harbour.</translation>
    </message>
    <message>
        <source>潮位 — </source>
        <translation>Tides — </translation>
    </message>
    <message>
        <source> ・ &lt;a href=&quot;#&quot;&gt;データについて&lt;/a&gt;</source>
        <translation> · &lt;a href=&quot;#&quot;&gt;About the data&lt;/a&gt;</translation>
    </message>
    <message>
        <source>現在 </source>
        <translation>Now </translation>
    </message>
    <message>
        <source>2026年12月31日(水) 現地  月齢 29.9  大潮</source>
        <translation>Wed 2026-12-31 local  moon age 29.9  大潮 (spring tide)</translation>
    </message>
    <message>
        <source>満潮 00:00 %1 00:00 %1 00:00 %1</source>
        <translation>High 00:00 %1 00:00 %1 00:00 %1</translation>
    </message>
    <message>
        <source>高さ %1・距離 %2</source>
        <translation>Heights %1, distances %2</translation>
    </message>
    <message>
        <source>「%1」に合う港はありません。</source>
        <translation>No harbour matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>港を選んでください:</source>
        <translation>Choose a harbour:</translation>
    </message>
    <message>
        <source>前の日(&amp;P)</source>
        <translation>Previous day (&amp;P)</translation>
    </message>
    <message>
        <source>次の日(&amp;N)</source>
        <translation>Next day (&amp;N)</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>今日(&amp;T)</source>
        <translation>Today (&amp;T)</translation>
    </message>
    <message>
        <source>印刷(&amp;R)…</source>
        <translation>Print (&amp;R)…</translation>
    </message>
    <message>
        <source>画像か PDF に保存(&amp;S)…</source>
        <translation>Save as image or PDF (&amp;S)…</translation>
    </message>
    <message>
        <source>表をコピー(&amp;Y)</source>
        <translation>Copy the table (&amp;Y)</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>Close (&amp;C)</translation>
    </message>
    <message>
        <source>お気に入りの港: 選ぶ・追加・外す・並べ替え</source>
        <translation>Favourite harbours: choose, add, remove, reorder</translation>
    </message>
    <message>
        <source>お気に入りの港</source>
        <translation>Favourite harbours</translation>
    </message>
    <message>
        <source>この港を追加(&amp;A)</source>
        <translation>Add this harbour (&amp;A)</translation>
    </message>
    <message>
        <source>この港を外す(&amp;R)</source>
        <translation>Remove this harbour (&amp;R)</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>Move up (&amp;U)</translation>
    </message>
    <message>
        <source>下へ(&amp;D)</source>
        <translation>Move down (&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>%n日分</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n日</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>潮流 — </source>
        <translation>Current — </translation>
    </message>
    <message>
        <source>データ: %1 (%2) ・ 予測値: 航海には使えません</source>
        <translation>Data: %1 (%2) · predictions: not for navigation</translation>
    </message>
</context>
<context>
    <name>TidoraTable</name>
    <message>
        <source>cannot write the help</source>
        <translation>cannot write the help</translation>
    </message>
    <message>
        <source>cannot write the table</source>
        <translation>cannot write the table</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>a whole number from 1 to %1</translation>
    </message>
</context>
<context>
    <name>TidoraTides</name>
    <message>
        <source>unknown --station %1 (no station has that id or name; try --list)</source>
        <translation>unknown --station %1 (no station has that id or name; try --list)</translation>
    </message>
    <message>
        <source>ambiguous --station %1: %2 stations match; give one id:</source>
        <translation>ambiguous --station %1: %2 stations match; give one id:</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 MB read, %4 heights (%5%)</source>
        <translation>%1: %2 of %3 MB read, %4 heights (%5%)</translation>
    </message>
    <message>
        <source>%1: %2 MB read, %3 heights</source>
        <translation>%1: %2 MB read, %3 heights</translation>
    </message>
    <message>
        <source>%1: nothing to read (no program writes to the pipe)</source>
        <translation>%1: nothing to read (no program writes to the pipe)</translation>
    </message>
    <message>
        <source>%1: too many heights for the memory available</source>
        <translation>%1: too many heights for the memory available</translation>
    </message>
    <message>
        <source>no --station given (or --constants, --list, --near or --analyse)</source>
        <translation>no --station given (or --constants, --list, --near or --analyse)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2</source>
        <translation>%1 conflicts with %2</translation>
    </message>
    <message>
        <source>%1 conflicts with %2 (it applies to --station and --constants only)</source>
        <translation>%1 conflicts with %2 (it applies to --station and --constants only)</translation>
    </message>
    <message>
        <source>--days conflicts with --hourly</source>
        <translation>--days conflicts with --hourly</translation>
    </message>
    <message>
        <source>--format ics conflicts with %1 (a calendar holds predictions only)</source>
        <translation>--format ics conflicts with %1 (a calendar holds predictions only)</translation>
    </message>
    <message>
        <source>--hourly conflicts with --format ics (a calendar holds the high and low waters, not the heights on the hour)</source>
        <translation>--hourly conflicts with --format ics (a calendar holds the high and low waters, not the heights on the hour)</translation>
    </message>
    <message>
        <source>LAT,LON in degrees, latitude -90 to 90, longitude -180 to 180</source>
        <translation>LAT,LON in degrees, latitude -90 to 90, longitude -180 to 180</translation>
    </message>
    <message>
        <source>the range %1 to %2 is longer than %3 years; ask for at most %3 at once</source>
        <translation>the range %1 to %2 is longer than %3 years; ask for at most %3 at once</translation>
    </message>
    <message>
        <source>--station %1 has no harmonic constants; nothing can be predicted there</source>
        <translation>--station %1 has no harmonic constants; nothing can be predicted there</translation>
    </message>
    <message>
        <source>the time zone %1 of the station is unknown here; give --utc-offset</source>
        <translation>the time zone %1 of the station is unknown here; give --utc-offset</translation>
    </message>
    <message>
        <source>predictions outside %1–%2 are the tide of today&apos;s harmonic constants, not that of then</source>
        <translation>predictions outside %1–%2 are the tide of today&apos;s harmonic constants, not that of then</translation>
    </message>
    <message>
        <source>cannot write the help</source>
        <translation>cannot write the help</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>ambiguous --station %1: %2 current stations have that name; give one id:</source>
        <translation>ambiguous --station %1: %2 current stations have that name; give one id:</translation>
    </message>
    <message>
        <source>--format ics conflicts with --station %1, a tidal current station (a calendar holds high and low waters only)</source>
        <translation>--format ics conflicts with --station %1, a tidal current station (a calendar holds high and low waters only)</translation>
    </message>
    <message>
        <source>unknown --station %1 (no station has that id or name); did you mean:</source>
        <translation>unknown --station %1 (no station has that id or name); did you mean:</translation>
    </message>
    <message>
        <source>no station matches --list %1</source>
        <translation>no station matches --list %1</translation>
    </message>
    <message>
        <source>cm, m or ft</source>
        <translation>cm, m or ft</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
</context>
</TS>
