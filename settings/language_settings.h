// The language the user chose in the tide window's menu, kept in section
// "Language" of the settings file (key Language: auto, ja or en). The section
// is written only once a choice has been made, so the file of a user who
// never chose holds exactly what it held before.
#pragma once

#include <optional>

#include <QString>

#include "ini_file.h"
#include "language.h"
#include "profile_file.h"

// The choice the file holds; nullopt when the key is missing or holds
// another value (then the system's language is used).
std::optional<TLanguageChoice> ReadLanguageChoice(const TProfileFile& file);
// The same from the file at `iniPath`; a missing, unreadable or refused file
// holds no choice.
std::optional<TLanguageChoice> ReadLanguageChoice(const QString& iniPath);

// Makes a program that only reads the settings (the commands, the widget's
// --help) speak the language chosen in the widget's menu, as the settings
// file the program finds beside itself or in the user's settings folder
// keeps it; the language of the system's UI languages when the file holds
// no choice. The file is only read and no folder is made: a missing,
// unreadable or refused file holds no choice, and nothing is said about it.
// Needs the application object.
void UseSavedLanguage();

// Adds the key to the batch of the settings file's one replacement when a
// choice is set, nothing otherwise.
void AddLanguageChoice(TIniBatch& batch, std::optional<TLanguageChoice> choice);
