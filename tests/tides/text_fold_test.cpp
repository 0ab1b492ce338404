// The search's folding of text: case, diacritics, full-width forms, kana
// scripts; readings in romaji and the variants of one spelling.
#include "text_fold.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFold, FoldsCaseDiacriticsWidthAndScript) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Kagoshima", "kagoshima"},
        {"TROMSØ", "tromso"},
        {"Ålesund", "alesund"},
        {"Straße", "strasse"},
        {"Æbeltoft Œuvre Þorlákshöfn", "aebeltoft oeuvre thorlakshofn"},
        {"Świnoujście Łeba Ğ İ ı ſ ŉ", "swinoujscie leba g i i s n"},
        {"Ÿ ÿ Ž ž", "y y z z"},
        {"Tōkyō", "tokyo"},
        {"3 × 4 ÷ 2", "3 × 4 ÷ 2"},
        {"ＫＡＧＯ３５．３，１３９．６！～", "kago35.3,139.6!~"},
        {"東京\u3000湾", "東京 湾"},
        {"カゴシマ", "かごしま"},
        {"トーキョー", "とーきょー"},
        {"ヴァ ヶ ヽヾ", "ゔぁ ゖ ゝゞ"},
        {"鹿児島", "鹿児島"},
        // Malformed bytes pass through unchanged, and nothing after them is lost.
        {"A\xC3 B\xE3\x82", "a\xC3 b\xE3\x82"},
        {"\xC3\xA9\xFFZ", "e\xFFz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tides::foldText(c.text), c.folded) << c.text;
    }
    EXPECT_TRUE(tides::hasKana("東京かな"));
    EXPECT_TRUE(tides::hasKana("ー"));
    EXPECT_FALSE(tides::hasKana("東京 tokyo"));
}

// Text in another Unicode form than the composed one folds as the composed
// text does: letters with their accents as combining marks (NFD, as macOS
// and some input methods give them), half-width katakana with their sound
// marks as one kana.
TEST(TextFold, DecomposedAndHalfWidthFoldAsComposed) {
    const struct {
        const char* composed;
        const char* other;
    } cases[] = {
        // Every letter of Latin-1 and Latin Extended-A that decomposes, NFD.
        {"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿĀāĂăĄąĆćĈĉĊċČčĎďĒēĔĕĖėĘęĚěĜĝĞğ"
         "ĠġĢģĤĥĨĩĪīĬĭĮįİĴĵĶķĹĺĻļĽľŃńŅņŇňŌōŎŏŐőŔŕŖŗŘřŚśŜŝŞşŠšŢţŤťŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŹźŻżŽž",
         "A\u0300A\u0301A\u0302A\u0303A\u0308A\u030AC\u0327E\u0300E\u0301E\u0302E\u0308I\u0300I"
         "\u0301I\u0302I\u0308N\u0303O\u0300O\u0301O\u0302O\u0303O\u0308U\u0300U\u0301U\u0302U"
         "\u0308Y\u0301a\u0300a\u0301a\u0302a\u0303a\u0308a\u030Ac\u0327e\u0300e\u0301e\u0302e"
         "\u0308i\u0300i\u0301i\u0302i\u0308n\u0303o\u0300o\u0301o\u0302o\u0303o\u0308u\u0300u"
         "\u0301u\u0302u\u0308y\u0301y\u0308A\u0304a\u0304A\u0306a\u0306A\u0328a\u0328C\u0301c"
         "\u0301C\u0302c\u0302C\u0307c\u0307C\u030Cc\u030CD\u030Cd\u030CE\u0304e\u0304E\u0306e"
         "\u0306E\u0307e\u0307E\u0328e\u0328E\u030Ce\u030CG\u0302g\u0302G\u0306g\u0306G\u0307g"
         "\u0307G\u0327g\u0327H\u0302h\u0302I\u0303i\u0303I\u0304i\u0304I\u0306i\u0306I\u0328i"
         "\u0328I\u0307J\u0302j\u0302K\u0327k\u0327L\u0301l\u0301L\u0327l\u0327L\u030Cl\u030CN"
         "\u0301n\u0301N\u0327n\u0327N\u030Cn\u030CO\u0304o\u0304O\u0306o\u0306O\u030Bo\u030BR"
         "\u0301r\u0301R\u0327r\u0327R\u030Cr\u030CS\u0301s\u0301S\u0302s\u0302S\u0327s\u0327S"
         "\u030Cs\u030CT\u0327t\u0327T\u030Ct\u030CU\u0303u\u0303U\u0304u\u0304U\u0306u\u0306U"
         "\u030Au\u030AU\u030Bu\u030BU\u0328u\u0328W\u0302w\u0302Y\u0302y\u0302Y\u0308Z\u0301z"
         "\u0301Z\u0307z\u0307Z\u030Cz\u030C"},
        {"Québec", "Que\u0301bec"},
        {"Tromsø Ålesund", "Tromsø A\u030Alesund"},
        // Every kana that decomposes, NFD.
        {"がぎぐげござじずぜぞだぢづでどばぱびぴぶぷべぺぼぽゔゞガギグゲゴザジズゼゾダヂヅデドバパ"
         "ビピブプベペボポヴヷヸヹヺヾ",
         "\u304B\u3099\u304D\u3099\u304F\u3099\u3051\u3099\u3053\u3099\u3055\u3099\u3057\u3099"
         "\u3059\u3099\u305B\u3099\u305D\u3099\u305F\u3099\u3061\u3099\u3064\u3099\u3066\u3099"
         "\u3068\u3099\u306F\u3099\u306F\u309A\u3072\u3099\u3072\u309A\u3075\u3099\u3075\u309A"
         "\u3078\u3099\u3078\u309A\u307B\u3099\u307B\u309A\u3046\u3099\u309D\u3099\u30AB\u3099"
         "\u30AD\u3099\u30AF\u3099\u30B1\u3099\u30B3\u3099\u30B5\u3099\u30B7\u3099\u30B9\u3099"
         "\u30BB\u3099\u30BD\u3099\u30BF\u3099\u30C1\u3099\u30C4\u3099\u30C6\u3099\u30C8\u3099"
         "\u30CF\u3099\u30CF\u309A\u30D2\u3099\u30D2\u309A\u30D5\u3099\u30D5\u309A\u30D8\u3099"
         "\u30D8\u309A\u30DB\u3099\u30DB\u309A\u30A6\u3099\u30EF\u3099\u30F0\u3099\u30F1\u3099"
         "\u30F2\u3099\u30FD\u3099"},
        // Every half-width katakana and sign, and every one with a sound mark.
        {"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフ"
         "ヘホマミムメモヤユヨラリルレロワン",
         "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ"},
        {"ヺヴガギグゲゴザジズゼゾダヂヅデドバパビピブプベペボポヷ",
         "ｦﾞｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾊﾟﾋﾞﾋﾟﾌﾞﾌﾟﾍﾞﾍﾟﾎﾞﾎﾟﾜﾞ"},
        {"トウキョウ", "ﾄｳｷｮｳ"},
        {"カゴシマ", "ｶｺﾞｼﾏ"},
        {"東京", "東京"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tides::foldText(c.other), tides::foldText(c.composed)) << c.other;
        EXPECT_EQ(tides::foldTextSpelledOut(c.other), tides::foldTextSpelledOut(c.composed))
            << c.other;
    }

    // Marks that compose with nothing before them stay: after a digit, a
    // space or a kana without a voiced form; a half-width one as the
    // combining mark it stands for.
    const struct {
        const char* text;
        const char* folded;
    } kept[] = {
        {"1\u0301 \u0301", "1\u0301 \u0301"},
        {"あ\u3099", "あ\u3099"},
        {"ﾞｱﾟ", "\u3099あ\u309A"},
        {"わ\u3099", "わ\u3099"},
        {"ﾄｳｷｮｳ", "とうきょう"},
        {"Que\u0301bec", "quebec"},
    };
    for (const auto& c : kept) {
        EXPECT_EQ(tides::foldText(c.text), c.folded) << c.text;
    }
}

TEST(TextFold, SpelledOutWritesUmlautsRingAndSlashAsTwoLetters) {
    const struct {
        const char* text;
        const char* spelt;
    } cases[] = {
        {"Tromsø", "tromsoe"},
        {"BODØ", "bodoe"},
        {"Ålesund Åhus", "aalesund aahus"},
        {"Lidingö Mälaren Büsum", "lidingoe maelaren buesum"},
        {"Lidingo\u0308 A\u030Ahus", "lidingoe aahus"},
        {"Æbeltoft", "aebeltoft"},
        {"Québec Tōkyō", "quebec tokyo"},
        {"トロムソ", "とろむそ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tides::foldTextSpelledOut(c.text), c.spelt) << c.text;
    }
}

TEST(TextFold, ReadingsInHepburnRomaji) {
    const struct {
        const char* kana;
        const char* romaji;
    } cases[] = {
        {"かごしま", "kagoshima"},
        {"とうきょう", "toukyou"},
        {"おおさか", "oosaka"},
        {"ちちじま", "chichijima"},
        {"つるが", "tsuruga"},
        {"ふなばし", "funabashi"},
        {"しんばし", "shinbashi"},
        {"じょうかしま", "joukashima"},
        {"ちゃたん", "chatan"},
        {"きゃ しゅ ひょ りゅ ぎょ ぴゃ みょ にゅ びゅ ぢゃ",
         "kya shu hyo ryu gyo pya myo nyu byu ja"},
        {"はっちょう", "hatchou"},
        {"さっぽろ", "sapporo"},
        {"いっしき", "isshiki"},
        {"ふぁ てぃ しぇ ちぇ じぇ ゔぁ", "fa ti she che je va"},
        {"を ゐ ゑ づ ぢ", "o i e zu ji"},
        {"とーきょー", "tookyoo"},
        {"いぇ", "ie"},
        {"ゃ", "ya"},
        {"っ", ""},
        {"東京とうきょう", "東京toukyou"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tides::kanaToRomaji(c.kana), c.romaji) << c.kana;
    }
}

TEST(TextFold, PlainRomajiBringsSpellingsTogether) {
    const struct {
        const char* romaji;
        const char* plain;
    } cases[] = {
        {"toukyou", "tokyo"},
        {"tookyoo", "tokyo"},
        {"tohkyoh", "tokyo"},
        {"tokyo", "tokyo"},
        {"oosaka", "osaka"},
        {"ohshima", "oshima"},
        {"ohara", "ohara"},
        {"juuni", "juni"},
        {"shimbashi", "shinbashi"},
        {"nihommatsu", "nihonmatsu"},
        {"hatchou", "haccho"},
        {"kan'on", "kanon"},
        {"ou", "o"},
        {"o", "o"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tides::plainRomaji(c.romaji), c.plain) << c.romaji;
    }
}

} // namespace
