// The about panel: the program's name and slogan, its version, the copyright
// line and the home-page address, with a "了解" button that closes it.
#pragma once

#include <functional>

class QWidget;
class TPanel;

// Makes the panel `Panel1` on `form`, hidden, with its controls placed. The
// button `SpeedButton1`, and Esc and Enter while the panel is shown, call
// `close`.
TPanel* CreateAboutPanel(QWidget& form, const std::function<void()>& close);
