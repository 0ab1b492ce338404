<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Alerts</name>
    <message>
        <source>満潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2分前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 の通知)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2分前 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お気に入りの各港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2〜%3 潮位 %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribution</name>
    <message>
        <source>気象庁 潮位表 2026 (https://www.data.jma.go.jp/kaiyou/db/tide/suisan/) の毎時潮位を調和解析して作成 / Source: Japan Meteorological Agency, tide tables 2026; harmonic constants derived from its hourly heights by Tidora (processed data).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Only the date &lt;YYYY-MM-DD&gt;.</source>
        <translation>日付 &lt;YYYY-MM-DD&gt; の 1 日だけ。</translation>
    </message>
    <message>
        <source>Every date of the month &lt;YYYY-MM&gt;.</source>
        <translation>月 &lt;YYYY-MM&gt; のすべての日付。</translation>
    </message>
    <message>
        <source>Every date of the year &lt;YYYY&gt;.</source>
        <translation>年 &lt;YYYY&gt; のすべての日付。</translation>
    </message>
    <message>
        <source>First date of a range (with --to).</source>
        <translation>期間の最初の日付 (--to と組にする)。</translation>
    </message>
    <message>
        <source>Last date of a range, inclusive.</source>
        <translation>期間の最後の日付 (この日を含む)。</translation>
    </message>
    <message>
        <source>The clock&apos;s offset as a longitude in degrees, east positive (135 for UTC+09:00), from -270 to 270.</source>
        <translation>時計の UTC からのずれを経度 (度、東が正) で表す。
範囲は -270 から 270 (UTC+09:00 なら 135)。</translation>
    </message>
    <message>
        <source>The clock&apos;s offset from UTC, from -18:00 to +18:00 (+09:00 or +9:00).</source>
        <translation>時計の UTC からのずれ。-18:00 から +18:00 まで
(+09:00 または +9:00)。</translation>
    </message>
    <message>
        <source>Output: text (default), csv or json, in any letter case.</source>
        <translation>出力の形式: text (既定)、csv または json。
大文字と小文字は区別しない。</translation>
    </message>
    <message>
        <source>Output: text (default), csv, json or ics (iCalendar, for calendar programs), in any letter case.</source>
        <translation>出力の形式: text (既定)、csv、json または ics
(カレンダーアプリ用の iCalendar)。
大文字と小文字は区別しない。</translation>
    </message>
    <message>
        <source>Begin the output with the UTF-8 byte-order mark, for spreadsheets.</source>
        <translation>出力の先頭に UTF-8 のバイトオーダーマークを付ける
(表計算ソフト向け)。</translation>
    </message>
    <message>
        <source>Worker threads (default: one per processor); the output is the same for any number.</source>
        <translation>作業スレッドの数 (既定: プロセッサーごとに 1 つ)。
いくつにしても出力は同じ。</translation>
    </message>
    <message>
        <source>Prints the moon&apos;s age, the lunar day, the tide name and the phase picture
index of every date in a range, as the Tidora widget shows them.

Dates: one of --date, --month, --year or --from with --to, from 0001-01-01
to 9999-12-31; without any, the current month.
Clock: --longitude or --utc-offset; without either, the local time zone&apos;s
UTC offset at 12:00 of each date (offset seconds / 240 degrees), so summer
time is followed.</source>
        <translation>期間内の各日付の月齢、旧暦の日、潮名と月相画像の番号を、
Tidora ウィジェットが表示するとおりに出力する。

日付: --date、--month、--year、または --from と --to のどれか 1 つで、
0001-01-01 から 9999-12-31 まで。どれもなければ今月。
時計: --longitude または --utc-offset。どちらもなければ各日付の 12:00 での
ローカルタイムゾーンの UTC からのずれ (ずれの秒数 / 240 度) を使うので、
夏時間にも従う。</translation>
    </message>
    <message>
        <source>The station: its id, or a name (romanised, local or its reading, in kana or romaji) that only one station has.</source>
        <translation>地点: その ID、または 1 地点だけが持つ名前 (ローマ字
表記の名前、現地の名前、またはその読みをかなか
ローマ字で)。</translation>
    </message>
    <message>
        <source>Heights on the hour instead of high and low waters.</source>
        <translation>満潮と干潮の代わりに毎正時の潮位を出力する。</translation>
    </message>
    <message>
        <source>One row per date: up to four high and four low waters (HH:MM, whole cm unless --units), the day&apos;s range, the sunrise and sunset and the moonrise, moonset and the moon&apos;s transit; for spreadsheets with --format csv. A calendar (ics) then holds the days&apos; waters and the sunrise, sunset, moonrise and moonset and the start and end of 朝まずめ and 夕まずめ.</source>
        <translation>日付ごとに 1 行: 満潮と干潮をそれぞれ 4 回まで
(HH:MM、--units がなければ cm の整数)、その日の
潮差、日の出と日の入、月の出、月の入と月の南中。
表計算ソフトには --format csv で。
カレンダー (ics) には各日の満潮と干潮、日の出と
日の入、月の出と月の入、朝まずめ・夕まずめの
始まりと終わりが入る。</translation>
    </message>
    <message>
        <source>List the stations whose name, local name, reading, locality, region or id holds TEXT, best matches first, then those a few typos from it (every station without TEXT).</source>
        <translation>名前、現地の名前、読み、所在地、地域または ID に
TEXT を含む地点を、よく合うものから順に一覧にし、
続けて数文字の打ち間違いで合うものを並べる
(TEXT がなければすべての地点)。</translation>
    </message>
    <message>
        <source>List the 10 stations nearest to a point (35.3,139.6 or 35°18&apos;N 139°36&apos;E), with their distances.</source>
        <translation>位置 (35.3,139.6 または 35°18&apos;N 139°36&apos;E) に
最も近い 10 地点を距離とともに一覧にする。</translation>
    </message>
    <message>
        <source>Heights in cm, m or ft, and distances in km (with cm or m) or mi (with ft), in every form; the CSV and JSON columns name the unit (height_ft, high1_ft, distance_mi).</source>
        <translation>すべての形式で潮位を cm、m または ft で、距離を km
(cm か m のとき) または mi (ft のとき) で表す。
CSV と JSON の列名は単位を示す (height_ft、
high1_ft、distance_mi)。</translation>
    </message>
    <message>
        <source>Harmonic analysis of a record of heights (CSV with the header time,height_m, as --hourly --format csv writes it; any spacing, gaps allowed; a file or a pipe, - for standard input): prints the constants.</source>
        <translation>潮位の記録を調和解析して調和定数を出力する。記録は
見出しが time,height_m の CSV (--hourly --format csv
が書く形。間隔は自由で欠測があってもよい) で、
ファイルかパイプ (- なら標準入力)。</translation>
    </message>
    <message>
        <source>Predict from a constants file that --analyse wrote, instead of a --station.</source>
        <translation>--station の代わりに、--analyse が書いた調和定数の
ファイルから予測する。</translation>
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
        <translation>潮位の地点の、期間内の各日付の満潮と干潮 (または毎正時の潮位) を、その地点の
調和定数から予測して出力する。航海には使わないこと。

日付: --date、--month、--year、または --from と --to のどれか 1 つで、最長
10 年 (期間は最初の日付から 10 年後の同じ日付の前日まで)。どれもなければ今月。
1700 年より前と 2300 年より後の日付は、標準エラーに警告を出して予測する
(調和定数は測ったときの港を表すため)。
時計: 地点のタイムゾーン (夏時間に従う)。--utc-offset で固定のずれにできる。
時刻はその時計の最も近い分に丸める。
潮位: 地点の基準面 (データに定めがなければ平均水面) からの高さ。
テキストの表ではロケールの単位系の単位 (米国は ft と mi、英国は m、ほかは
cm と km)、CSV と JSON では m (--days では cm) と km。--units で
すべての形式の単位を決められる。
潮流: 潮流の地点 (一覧に印がある) では転流と最強の上げ潮・下げ潮、毎正時
(--hourly) には流速をノットで出力する (上げ潮が正、下げ潮が負)。流れて
いく方位も付ける。日付ごとの行 (--days) では、その日の転流と最強の
上げ潮・下げ潮。
カレンダー: --format ics でカレンダーアプリ用の iCalendar ファイルを出力する。
満潮と干潮ごとに 1 つの予定を、表と同じ分の時刻で UTC で書く。同じ予定はどの
書き出しでも同じ UID を持つので、読み込み直すと予定が更新される。</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>a date YYYY-MM-DD from 0001-01-01 to 9999-12-31</source>
        <translation>0001-01-01 から 9999-12-31 までの日付 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a month YYYY-MM from 0001-01 to 9999-12</source>
        <translation>0001-01 から 9999-12 までの年月 YYYY-MM</translation>
    </message>
    <message>
        <source>a year YYYY from 0001 to 9999</source>
        <translation>0001 から 9999 までの年 YYYY</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>余計な引数 %1 があります</translation>
    </message>
    <message>
        <source>--%1 %2 conflicts with --%1 %3</source>
        <translation>--%1 %2 は --%1 %3 と同時に指定できません</translation>
    </message>
    <message>
        <source>invalid --%1 %2 (expected %3)</source>
        <translation>--%1 %2 は正しくありません (%3 を指定してください)</translation>
    </message>
    <message>
        <source>--%1 %2 conflicts with --%3 %4</source>
        <translation>--%1 %2 は --%3 %4 と同時に指定できません</translation>
    </message>
    <message>
        <source>--from %1 needs --to</source>
        <translation>--from %1 には --to が必要です</translation>
    </message>
    <message>
        <source>--to %1 needs --from</source>
        <translation>--to %1 には --from が必要です</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2</source>
        <translation>--to %1 が --from %2 より前です</translation>
    </message>
    <message>
        <source>--utc-offset %1 conflicts with --longitude %2</source>
        <translation>--utc-offset %1 は --longitude %2 と同時に指定できません</translation>
    </message>
    <message>
        <source>a finite number of degrees from -270 to 270</source>
        <translation>-270 から 270 までの度数</translation>
    </message>
    <message>
        <source>+HH:MM or -HH:MM from -18:00 to +18:00, the hours in one or two digits</source>
        <translation>-18:00 から +18:00 までの +HH:MM または -HH:MM (時は 1 桁か 2 桁)</translation>
    </message>
    <message>
        <source>--bom conflicts with --format ics</source>
        <translation>--bom は --format ics と同時に指定できません</translation>
    </message>
    <message>
        <source>unknown --format %1 (expected %2)</source>
        <translation>--format %1 は未知の形式です (%2 を指定してください)</translation>
    </message>
    <message>
        <source>text, csv, json or ics</source>
        <translation>text、csv、json または ics</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text、csv または json</translation>
    </message>
</context>
<context>
    <name>CurrentTable</name>
    <message>
        <source>Predicted astronomical tidal current; not for navigation.</source>
        <translation>天体の動きから予測した潮流です。航海には使わないでください。</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>転流</translation>
    </message>
    <message>
        <source>flood</source>
        <translation>最強上げ潮</translation>
    </message>
    <message>
        <source>ebb</source>
        <translation>最強下げ潮</translation>
    </message>
    <message>
        <source>min_flood</source>
        <translation>最弱上げ潮</translation>
    </message>
    <message>
        <source>min_ebb</source>
        <translation>最弱下げ潮</translation>
    </message>
    <message>
        <source>Currents: knots and m/s, flood + towards %1, ebb − towards %2</source>
        <translation>流速: ノットと m/s、上げ潮は + で流向 %1、下げ潮は − で流向 %2</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>event</source>
        <translation>現象</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>ノット</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>流向</translation>
    </message>
</context>
<context>
    <name>DatumName</name>
    <message>
        <source>潮位表基準面</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayTable</name>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>age</source>
        <translation>月齢</translation>
    </message>
    <message>
        <source>lunar day</source>
        <translation>旧暦</translation>
    </message>
    <message>
        <source>tide</source>
        <translation>潮名</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>月相</translation>
    </message>
</context>
<context>
    <name>HarbourTexts</name>
    <message>
        <source>満潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パブリックドメイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC BY 4.0 互換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年%2月%3日(%4)%5  %6  %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 現地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時刻: 現地 %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均水面 (MSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準面 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮位表基準面: 気象庁の潮位表の基準面。平均潮位から主な4分潮 (M2, S2, K1, O1) の振幅の和だけ下の面で、大潮の干潮がほぼここまで下がります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NLLW (Nearly Lowest Low Water, 略最低低潮面): 日本の潮位表と海図の基準面。潮位がこれより下がることはまれです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAT (Lowest Astronomical Tide, 最低天文潮位): 天体の動きだけで起こる最も低い潮位。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MLLW (Mean Lower Low Water, 平均低低潮面): 毎日の低い方の干潮の平均。米国の潮位表の基準面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MLWS (Mean Low Water Springs, 大潮平均低潮面): 大潮の干潮の平均。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLWLT (Lower Low Water, Large Tide): 大潮の低い方の干潮の平均。カナダの海図の基準面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD (Chart Datum, 海図基準面): その国の海図が水深の基準にする面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSL (Mean Sea Level, 平均水面): データに基準面の定めがない港では、平均水面からの高さを示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: この港のデータが高さの基準にしている面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ: %1 (%2) ・ 予測値: 航海には使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
ライセンス: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

天体の動きから計算した予測値です。気象 (風・気圧・川の水) の影響は含みません。航海には使わないでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白夜 (日没なし)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>極夜 (日の出なし)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の出 %1  日の入 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の出 %1  月の入 %2  南中 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語 (Language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MazumeLine</name>
    <message>
        <source>まずめ なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ なし</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthTable</name>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>満潮 (時刻 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮 (時刻 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮位差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoonLine</name>
    <message>
        <source>南中なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南中 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月は終日出ている (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月は終日沈んでいる (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>通知…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図で選ぶ(&amp;G)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図の上で港を選びます (Ctrl+G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図で港を選ぶ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailureBox</name>
    <message>
        <source>再試行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存せずに終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>ほかのユーザーのシンボリックリンクです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 MiB を超えています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 で書かれています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかの名前 (ハードリンク) があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取れません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を使えません (%2)。既定の設定で始め、このファイルには書き込みません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationList</name>
    <message>
        <source>%1 (tidal current)</source>
        <translation>%1 (潮流)</translation>
    </message>
    <message>
        <source>current</source>
        <translation>潮流</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>station</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>基準面</translation>
    </message>
    <message>
        <source>distance_%1</source>
        <translation>距離(%1)</translation>
    </message>
</context>
<context>
    <name>TAlertsDialog</name>
    <message>
        <source>通知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お気に入りの各港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予測値による通知です。航海には使えません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurrentChart</name>
    <message>
        <source>上げ潮 ↑  下げ潮 ↓  (ノット)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurrentDay</name>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>転流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最強上げ潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最強下げ潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上げ潮 %1  下げ潮 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(潮流)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>潮位グラフ(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お気に入りの港(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右クリックして「%1」を選ぶと、港の潮位グラフが開きます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>地図で港を選ぶ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホイールで拡大・縮小、ドラッグで移動、点をクリックでその港を選びます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地図: Natural Earth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TideChart</name>
    <message>
        <source>時計 %1→%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橙の帯: 朝まずめ・夕まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (0 = %2, 破線)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TideExport</name>
    <message>
        <source>プリンター「%1」に送れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に書き出せませんでした (フォルダーがないか、書き込めません)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前の末尾を .png (画像)、.pdf か .ics (カレンダー) にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページを描けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>満潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 時刻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮位差 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>画像、PDF かカレンダーに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TideName</name>
    <message>
        <source>大潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>若潮</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidePage</name>
    <message>
        <source>%1年%2月%3日(%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時刻: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 〜 %2 (%3日間)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TideStage</name>
    <message>
        <source>満潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下げ%1分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上げ%1分</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TideTable</name>
    <message>
        <source>時刻: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮高: %3 above %1 (%2 m below mean sea level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮高: %2 above %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>満潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted astronomical tide; not for navigation.</source>
        <translation>天体の動きから予測した潮位です。航海には使わないでください。</translation>
    </message>
</context>
<context>
    <name>TideWindow</name>
    <message>
        <source>潮位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>港を選んでください。名前の一部を入れると候補が出ます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>港を検索: 名前 / 緯度, 経度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>港の名前の一部 (例: 鹿児島, かごしま, kago) で候補が出ます。
緯度, 経度 (例: 31.6, 130.6 や 31°36′N 130°36′E) と Enter で
近くの港を探します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月齢と潮名は、港の時計で 12:00 のものです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データについて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の表(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月の表とその日のグラフを切り替えます (Ctrl+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n日分</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n日</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>グラフに並べる日数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>港「%1」は潮位データにありません (データの更新で無くなったようです)。別の港を選んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮位 — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ・ &lt;a href=&quot;#&quot;&gt;データについて&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2026年12月31日(水) 現地  月齢 29.9  大潮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>満潮 00:00 %1 00:00 %1 00:00 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に合う港はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>港を選んでください:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の日(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の日(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ %1・距離 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷(&amp;R)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像か PDF に保存(&amp;S)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表をコピー(&amp;Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お気に入りの港: 選ぶ・追加・外す・並べ替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お気に入りの港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この港を追加(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この港を外す(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下へ(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>潮流 — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ: %1 (%2) ・ 予測値: 航海には使えません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidoraTable</name>
    <message>
        <source>cannot write the help</source>
        <translation>ヘルプを書き出せません</translation>
    </message>
    <message>
        <source>cannot write the table</source>
        <translation>表を書き出せません</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>1 から %1 までの整数</translation>
    </message>
</context>
<context>
    <name>TidoraTides</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>unknown --station %1 (no station has that id or name; try --list)</source>
        <translation>--station %1 は未知の地点です (その ID や名前を持つ地点はありません。--list で探せます)</translation>
    </message>
    <message>
        <source>unknown --station %1 (no station has that id or name); did you mean:</source>
        <translation>--station %1 は未知の地点です (その ID や名前を持つ地点はありません)。似た名前の地点:</translation>
    </message>
    <message>
        <source>ambiguous --station %1: %2 current stations have that name; give one id:</source>
        <translation>--station %1 の名前を持つ潮流の地点が %2 地点あります。ID を 1 つ指定してください:</translation>
    </message>
    <message>
        <source>ambiguous --station %1: %2 stations match; give one id:</source>
        <translation>--station %1 には %2 地点が当てはまります。ID を 1 つ指定してください:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 MB read, %4 heights (%5%)</source>
        <translation>%1: %3 MB のうち %2 MB を読み込み、潮位 %4 件 (%5%)</translation>
    </message>
    <message>
        <source>%1: %2 MB read, %3 heights</source>
        <translation>%1: %2 MB を読み込み、潮位 %3 件</translation>
    </message>
    <message>
        <source>%1: nothing to read (no program writes to the pipe)</source>
        <translation>%1: 読み込むものがありません (パイプに書き込むプログラムがありません)</translation>
    </message>
    <message>
        <source>%1: too many heights for the memory available</source>
        <translation>%1: 潮位が多すぎて、使えるメモリーに収まりません</translation>
    </message>
    <message>
        <source>no --station given (or --constants, --list, --near or --analyse)</source>
        <translation>--station (または --constants、--list、--near、--analyse) が指定されていません</translation>
    </message>
    <message>
        <source>%1 conflicts with %2</source>
        <translation>%1 は %2 と同時に指定できません</translation>
    </message>
    <message>
        <source>%1 conflicts with %2 (it applies to --station and --constants only)</source>
        <translation>%1 は %2 と同時に指定できません (--station と --constants にだけ使えます)</translation>
    </message>
    <message>
        <source>--days conflicts with --hourly</source>
        <translation>--days は --hourly と同時に指定できません</translation>
    </message>
    <message>
        <source>--format ics conflicts with %1 (a calendar holds predictions only)</source>
        <translation>--format ics は %1 と同時に指定できません (カレンダーには予測だけが入ります)</translation>
    </message>
    <message>
        <source>--hourly conflicts with --format ics (a calendar holds the high and low waters, not the heights on the hour)</source>
        <translation>--hourly は --format ics と同時に指定できません (カレンダーに入るのは満潮と干潮で、毎正時の潮位は入りません)</translation>
    </message>
    <message>
        <source>LAT,LON in degrees, latitude -90 to 90, longitude -180 to 180</source>
        <translation>度で表した LAT,LON (緯度は -90 から 90、経度は -180 から 180)</translation>
    </message>
    <message>
        <source>the range %1 to %2 is longer than %3 years; ask for at most %3 at once</source>
        <translation>%1 から %2 までの期間は %3 年を超えています。一度に指定できるのは %3 年までです</translation>
    </message>
    <message>
        <source>--format ics conflicts with --station %1, a tidal current station (a calendar holds high and low waters only)</source>
        <translation>--format ics は潮流の地点の --station %1 と同時に指定できません (カレンダーに入るのは満潮と干潮だけです)</translation>
    </message>
    <message>
        <source>--station %1 has no harmonic constants; nothing can be predicted there</source>
        <translation>--station %1 には調和定数がないので、予測できません</translation>
    </message>
    <message>
        <source>the time zone %1 of the station is unknown here; give --utc-offset</source>
        <translation>地点のタイムゾーン %1 はこのシステムにありません。--utc-offset を指定してください</translation>
    </message>
    <message>
        <source>predictions outside %1–%2 are the tide of today&apos;s harmonic constants, not that of then</source>
        <translation>%1–%2 年以外の日付の予測は今の調和定数による潮位で、当時の潮位ではありません</translation>
    </message>
    <message>
        <source>cannot write the help</source>
        <translation>ヘルプを書き出せません</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>出力を書き出せません</translation>
    </message>
    <message>
        <source>no station matches --list %1</source>
        <translation>--list %1 に合う地点はありません</translation>
    </message>
    <message>
        <source>cm, m or ft</source>
        <translation>cm、m または ft</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
