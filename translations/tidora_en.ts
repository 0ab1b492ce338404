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
        <translation>Morning feeding time</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>Evening feeding time</translation>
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
        <source>%1 %2 %3cm</source>
        <translation>%1 %2 %3cm</translation>
    </message>
    <message>
        <source>%1 %2〜%3 潮位 %4cm</source>
        <translation>%1 %2–%3 height %4cm</translation>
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
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語は次の起動から変わります。</source>
        <translation>The language changes at the next start.</translation>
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
        <source>満潮 (時刻 cm)</source>
        <translation>High (time cm)</translation>
    </message>
    <message>
        <source>干潮 (時刻 cm)</source>
        <translation>Low (time cm)</translation>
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
    <name>TideCalendar</name>
    <message>
        <source>満潮 %1</source>
        <translation>High water %1</translation>
    </message>
    <message>
        <source>干潮 %1</source>
        <translation>Low water %1</translation>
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
        <source>朝まずめ開始</source>
        <translation>Morning feeding time begins</translation>
    </message>
    <message>
        <source>朝まずめ終了</source>
        <translation>Morning feeding time ends</translation>
    </message>
    <message>
        <source>夕まずめ開始</source>
        <translation>Evening feeding time begins</translation>
    </message>
    <message>
        <source>夕まずめ終了</source>
        <translation>Evening feeding time ends</translation>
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
        <translation>Orange bands: morning and evening feeding times</translation>
    </message>
    <message>
        <source>朝まずめ</source>
        <translation>morning feeding time</translation>
    </message>
    <message>
        <source>夕まずめ</source>
        <translation>evening feeding time</translation>
    </message>
    <message>
        <source>cm  (0 = %1, 破線)</source>
        <translation>cm  (0 = %1, dashed)</translation>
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
        <source>潮位差 cm</source>
        <translation>Range cm</translation>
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
        <source>満潮 00:00 -888cm 00:00 -888cm 00:00 -888cm</source>
        <translation>High 00:00 -888cm 00:00 -888cm 00:00 -888cm</translation>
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
</context>
</TS>
