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

// Adds the key to the batch of the settings file's one replacement when a
// choice is set, nothing otherwise.
void AddLanguageChoice(TIniBatch& batch, std::optional<TLanguageChoice> choice);
