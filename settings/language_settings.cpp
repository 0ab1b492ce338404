/*
 * Carries the language choice between the settings text and the program, using the string form of
 * the choice in both directions.
 */
#include "language_settings.h"

#include "profile.h"
#include "settings.h"

namespace {

constexpr const char* Section = "Language";
constexpr const char* Key = "Language";
// Longer values are no choice.
constexpr std::size_t ValueMaxLength = 16;

} // namespace

std::optional<TLanguageChoice> ReadLanguageChoice(const TProfileFile& file) {
    const std::string value = ProfileTextValue(file.Text, Section, Key, ValueMaxLength);
    return LanguageChoiceFromKey(QString::fromStdString(value));
}

std::optional<TLanguageChoice> ReadLanguageChoice(const QString& iniPath) {
    return ReadLanguageChoice(ReadProfileFile(iniPath));
}

void UseSavedLanguage() {
    // SettingsFilePathToRead is used instead of SettingsFilePath because the latter creates the
    // settings folder when no file beside the executable is chosen.
    UseChosenLanguage(ReadLanguageChoice(SettingsFilePathToRead()).value_or(TLanguageChoice::Auto));
}

void AddLanguageChoice(TIniBatch& batch, std::optional<TLanguageChoice> choice) {
    if (choice) {
        batch.WriteString(QString::fromLatin1(Section), QString::fromLatin1(Key),
                          LanguageChoiceKey(*choice));
    }
}
