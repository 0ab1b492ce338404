// The language choice in section [Language] of the settings file: what is
// read from which text, and that it is written only once chosen, beside the
// other sections.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ini_file.h"
#include "language_settings.h"

namespace {

TEST(LanguageSettings, ChoiceReadFromTheSectionOnly) {
    const struct {
        const char* Text;
        std::optional<TLanguageChoice> Expected;
    } cases[] = {
        {"[Language]\nLanguage=en\n", TLanguageChoice::English},
        {"[Language]\nLanguage=ja\n", TLanguageChoice::Japanese},
        {"[Language]\nLanguage=auto\n", TLanguageChoice::Auto},
        {"[language]\nlanguage = EN\n", TLanguageChoice::English},
        {"[Language]\nLanguage=fr\n", std::nullopt},
        {"[Language]\nLanguage=\n", std::nullopt},
        {"[Tide]\nLanguage=en\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadLanguageChoice(TProfileFile{c.Text, std::nullopt}), c.Expected);
    }
}

TEST(LanguageSettings, WrittenOnlyOnceChosenAndOtherSectionsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tidora.ini"));
    const QByteArray before = "[Options]\r\nTop=1\r\n[Tide]\r\nStation=jma/KG\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    TIniBatch unset;
    AddLanguageChoice(unset, std::nullopt);
    TIniFile(path).UpdateFile(unset);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "no choice, no section";
    file.close();

    TIniBatch chosen;
    AddLanguageChoice(chosen, TLanguageChoice::English);
    TIniFile(path).UpdateFile(chosen);
    EXPECT_EQ(ReadLanguageChoice(path), TLanguageChoice::English);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    EXPECT_TRUE(after.startsWith(before)) << after.toStdString();
    EXPECT_TRUE(after.contains("[Language]")) << after.toStdString();
}

} // namespace
