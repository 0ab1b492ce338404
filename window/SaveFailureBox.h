// The box that a close shows when it cannot write the settings file.
#pragma once

#include <exception>

class QWidget;

// What to do after a close could not write the settings file.
enum class TSaveFailureChoice { Retry, QuitWithoutSaving, Stay };

// The box after a failed write: the error (which names the file) and three
// choices. 再試行 (the default, Enter) writes again, キャンセル (also Esc and
// the box's close button) keeps the window open, so that nothing is lost
// either way; 保存せずに終了 closes without writing.
TSaveFailureChoice AskAfterFailedSave(const std::exception& error, QWidget* parent);
