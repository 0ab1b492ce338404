// The map of harbours as the tide window opens it: a button beside ★ and an
// item of the window's menu. The map shows the window's harbour and
// favourites, follows the harbours chosen in the window, and a harbour
// clicked on it is shown in the window as if chosen there.
#pragma once

class QToolButton;
class TTideWindow;
class TMapView;

// The button, whose action the caller adds to the window's menu too. The
// map is made when first opened.
QToolButton* CreateMapButton(TTideWindow* window);
// The window's map, null until first opened.
TMapView* MapOf(const TTideWindow* window);
