// The language the programs speak, Japanese or English, each from a
// translation catalogue compiled into them: most texts are written in
// Japanese and the English catalogue translates them; the commands' help and
// their error and warning lines are written in English and the Japanese
// catalogue translates those, leaving the texts written in Japanese as they
// are. QtCore only, so that the commands use it as the window does.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

enum class TLanguage { Japanese, English };

// What the user asked for: the system's language or one of the two.
enum class TLanguageChoice { Auto, Japanese, English };

// The language for `choice`: that language when one is chosen; with Auto,
// Japanese when the first of the system's UI languages (as
// QLocale::uiLanguages() lists them, "ja", "ja-JP", "ja_JP" …) is Japanese,
// English otherwise, also when the list is empty.
TLanguage ChosenLanguage(TLanguageChoice choice, const QStringList& uiLanguages);

// The choice as kept in the settings file: "auto", "ja" or "en".
QString LanguageChoiceKey(TLanguageChoice choice);
// The choice a settings value names, in any letter case and without the
// blanks around it; nullopt for any other text.
std::optional<TLanguageChoice> LanguageChoiceFromKey(QStringView key);

// The language's code as in the names of the catalogues: "ja" or "en".
QString LanguageCode(TLanguage language);

// Makes the application speak `language`: installs the program's catalogue
// (":/i18n/tidora_<code>.qm") and Qt's own
// (qtbase_<code>.qm from Qt's translations folder, else from a
// "translations" folder beside the executable) in place of those an earlier
// call installed. Installing sends every widget a LanguageChange event.
// Needs the application object. Returns false when the program's catalogue
// could not be loaded; Qt's own is optional.
bool UseLanguage(TLanguage language);

// UseLanguage for ChosenLanguage(choice, the system's UI languages); returns
// the language used.
TLanguage UseChosenLanguage(TLanguageChoice choice);

// The language UseLanguage last installed; Japanese before any call.
TLanguage CurrentLanguage();

// Calls `retranslate` each time `watched` receives a LanguageChange event,
// for as long as `watched` lives: for texts that no changeEvent of their
// own sets again, such as those of actions and menus added to a window.
void FollowLanguage(QObject& watched, std::function<void()> retranslate);
