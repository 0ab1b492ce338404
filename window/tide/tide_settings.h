// The tide window's settings: the chosen harbour and the window's place,
// size and open state, kept in section "Tide" of the settings file. The
// section is written only once a harbour has been chosen, so the file of a
// user who never chose one holds exactly what it held before.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include "height_units.h"
#include "ini_file.h"

struct TTideSettings {
    QString Station;             // station id; empty while no harbour is chosen
    std::optional<QPoint> Place; // top-left of the frame; unset: the window system places it
    QSize Size{640, 360};        // client size
    bool Open = false;           // shown when the widget closed
    // Days side by side in the graph: 1, 3 or 7; unset until the file or
    // the user gives a number, so that the key is not written before.
    std::optional<int> Days;
    // The favourite harbours' station ids in the user's order, each once;
    // unset until the file or the user gives a list, so that the key is not
    // written before, and an emptied list is written as such.
    std::optional<QStringList> Favourites;
    // The folder a page was last saved to, where the save dialog opens;
    // empty (and not written) until a page is saved.
    QString SaveFolder;
    // The unit heights are shown in, as the user chose it; unset (and not
    // written) until chosen, the locale's measurement system decides.
    std::optional<THeightUnit> Units;

    bool operator==(const TTideSettings&) const = default;
};

// Station, Left, Top, Width, Height, Open, Days, Favourites and SaveFolder,
// each value read whole, however long (within the file's limit); missing keys
// and keys that hold no integer give the defaults, a place needs both Left
// and Top. Open is an integer (true when not 0) or true/false, yes/no, on/off
// in any letter case. Days other than 3 or 7 read as 1. A Station that is not
// valid UTF-8 reads as no station. Favourites holds station ids separated by
// commas; empty and repeated ones are left out, and so is the whole list when
// it is not valid UTF-8; a list left empty reads as unset. A SaveFolder that
// is not valid UTF-8 reads as none. Units other than cm, m or ft (in any
// letter case) read as unset. Ids the station data does not hold are
// kept here (reading the data is left to the tide window's first use); the window and the menu
// leave them out.
TTideSettings ReadTideSettings(const QString& iniPath);
// The same from the file as already read.
TTideSettings ReadTideSettings(const TProfileFile& file);

// Adds the keys to the batch of the settings file's one replacement when a
// station is set, nothing otherwise; Left and Top only when the place is
// known, Days, Favourites and Units only when they are set, SaveFolder when it is
// not empty.
void AddTideSettings(TIniBatch& batch, const TTideSettings& settings);

// The settings with the window's place and size fitted onto the screens (the
// areas they leave to windows), for a window whose frame adds `frame` around
// its client size. A saved place that shows on a screen is moved, and the
// size cut, so that the whole frame lies on the screen it overlaps most; a
// place on no screen is dropped (the window system places the window) and
// the size cut to the first screen. Without screens nothing changes.
TTideSettings FittedToScreens(TTideSettings settings, const QMargins& frame,
                              const QList<QRect>& screens);
