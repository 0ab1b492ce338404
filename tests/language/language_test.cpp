// Choosing the programs' language and installing the program's and Qt's
// catalogues for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "language.h"
#include "test_main.h"

namespace {

TEST(Language, ChosenFromTheChoiceOrTheFirstUiLanguage) {
    const struct {
        TLanguageChoice Choice;
        QStringList UiLanguages;
        TLanguage Expected;
    } cases[] = {
        {TLanguageChoice::Auto, {"ja-JP", "en-US"}, TLanguage::Japanese},
        {TLanguageChoice::Auto, {"ja"}, TLanguage::Japanese},
        {TLanguageChoice::Auto, {"ja_JP"}, TLanguage::Japanese},
        {TLanguageChoice::Auto, {"JA-jp"}, TLanguage::Japanese},
        // Japanese second, after the language the user put first.
        {TLanguageChoice::Auto, {"en-US", "ja-JP"}, TLanguage::English},
        {TLanguageChoice::Auto, {"de-DE"}, TLanguage::English},
        {TLanguageChoice::Auto, {"C"}, TLanguage::English},
        {TLanguageChoice::Auto, {}, TLanguage::English},
        // A language whose code only begins with the letters ja.
        {TLanguageChoice::Auto, {"jam"}, TLanguage::English},
        {TLanguageChoice::Japanese, {"en-US"}, TLanguage::Japanese},
        {TLanguageChoice::Japanese, {}, TLanguage::Japanese},
        {TLanguageChoice::English, {"ja-JP"}, TLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.UiLanguages.join(u',').toStdString());
        EXPECT_EQ(ChosenLanguage(c.Choice, c.UiLanguages), c.Expected);
    }
}

TEST(Language, SettingsKeysReadBackAndOthersAreRefused) {
    for (const TLanguageChoice choice :
         {TLanguageChoice::Auto, TLanguageChoice::Japanese, TLanguageChoice::English}) {
        EXPECT_EQ(LanguageChoiceFromKey(LanguageChoiceKey(choice)), choice);
    }
    EXPECT_EQ(LanguageChoiceKey(TLanguageChoice::Auto), "auto");
    EXPECT_EQ(LanguageChoiceKey(TLanguageChoice::Japanese), "ja");
    EXPECT_EQ(LanguageChoiceKey(TLanguageChoice::English), "en");
    EXPECT_EQ(LanguageChoiceFromKey(u" EN "), TLanguageChoice::English);
    EXPECT_EQ(LanguageChoiceFromKey(u"Ja"), TLanguageChoice::Japanese);
    for (const char16_t* other : {u"", u"fr", u"english", u"ja-JP", u"1"}) {
        EXPECT_EQ(LanguageChoiceFromKey(other), std::nullopt);
    }
}

TEST(Language, BothCataloguesAreCompiledIn) {
    for (const char* code : {"en", "ja"}) {
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(":/i18n/tidora_%1.qm").arg(QLatin1StringView(code))))
            << code;
    }
}

// Each language's catalogue translates the texts written in the other one and
// leaves those written in its own as they are.
TEST(Language, EachCatalogueTranslatesTheOtherLanguagesTexts) {
    const struct {
        TLanguage Language;
        const char* Context;
        const char* Source;
        const char* Expected;
    } cases[] = {
        {TLanguage::Japanese, "TidoraTides", "warning: %1", "警告: %1"},
        {TLanguage::Japanese, "DayTable", "lunar day", "旧暦"},
        {TLanguage::Japanese, "TideTable", "日付", "日付"},
        {TLanguage::Japanese, "TideTable", "潮高: %2 above %1", "潮高: %2 above %1"},
        {TLanguage::English, "TidoraTides", "warning: %1", "warning: %1"},
        {TLanguage::English, "DayTable", "lunar day", "lunar day"},
        {TLanguage::English, "TideTable", "日付", "date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        ASSERT_TRUE(UseLanguage(c.Language));
        EXPECT_EQ(QCoreApplication::translate(c.Context, c.Source).toStdString(), c.Expected);
    }
    UseLanguage(TLanguage::Japanese);
}

TEST(Language, QtDialogsSpeakTheChosenLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "the test build has no Qt catalogue beside it (the zip carries "
                    "translations\\qtbase_ja.qm)";
#endif
    // Qt's own button text, from qtbase_ja.qm in Qt's translations folder.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_TRUE(UseLanguage(TLanguage::Japanese));
    EXPECT_EQ(CurrentLanguage(), TLanguage::Japanese);
    EXPECT_EQ(cancel(), QStringLiteral("キャンセル"));
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    // Back again: the earlier translators are replaced, not stacked.
    ASSERT_TRUE(UseLanguage(TLanguage::Japanese));
    EXPECT_EQ(cancel(), QStringLiteral("キャンセル"));
}

} // namespace

int main(int argc, char** argv) {
    return RunAllTestsIn<QCoreApplication>(argc, argv);
}
