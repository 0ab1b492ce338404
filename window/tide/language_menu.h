// The language item of the tide window's context menu: 自動 (the system's
// language), 日本語 or English, the current choice checked. The programs
// read the choice at start, so a new one takes effect at the next start;
// the window says so when one is made.
#pragma once

#include <functional>
#include <optional>

#include <QMenu>
#include <QWidget>

#include "language.h"

// Adds the item to `window`'s actions, with `current` checked (自動 when
// unset); `chosen` is called with each choice the user makes.
QMenu* AddLanguageMenu(QWidget& window, std::optional<TLanguageChoice> current,
                       std::function<void(TLanguageChoice)> chosen);
