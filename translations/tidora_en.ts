<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>TideCalendar</name>
    <message>
        <source>満潮 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干潮 %1</source>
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
</context>
<context>
    <name>TideExport</name>
    <message>
        <source>名前の末尾を .png (画像)、.pdf か .ics (カレンダー) にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像、PDF かカレンダーに保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
