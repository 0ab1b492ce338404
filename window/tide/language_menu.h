// The language item of the tide window's context menu: 自動 (the system's
// language), 日本語 or English, the current choice checked. A choice takes
// effect at once: the program's windows speak the language chosen.
#pragma once

#include <functional>
#include <optional>

#include <QMenu>
#include <QWidget>

#include "language.h"

// Adds the item to `window`'s actions, with `current` checked (自動 when
// unset). Each choice the user makes is put into use (UseChosenLanguage)
// and then given to `chosen`, to be kept.
QMenu* AddLanguageMenu(QWidget& window, std::optional<TLanguageChoice> current,
                       std::function<void(TLanguageChoice)> chosen);
