// The main window's layering choice: the menu's two marks, the always-in-front
// style and the bottom rule, which the two layering items keep in step.
#pragma once

// Always-in-front standing of the window.
enum TFormStyle { fsNormal, fsStayOnTop };

struct TLayering {
    bool FrontMark = false; // "常に手前に表示(&F)" checked
    bool BackMark = false;  // "常に背後に表示(&B)" checked
    TFormStyle FormStyle = fsNormal;
    // While true the window is held at the bottom of the z-order.
    bool StayBottom = false;

    bool operator==(const TLayering&) const = default;
};

enum class TLayeringItem { Front, Back };

// What choosing a layering item does to the choice.
struct TLayeringStep {
    TLayering After;
    // Whether StayBottom is assigned. An assignment puts the bottom rule into
    // effect at once, also where the value stays as it was. The window is
    // made always-in-front only while the rule is off: where FormStyle
    // becomes fsStayOnTop the assignment goes first, elsewhere it follows
    // the change of FormStyle.
    bool SetsStayBottom = false;

    bool operator==(const TLayeringStep&) const = default;
};

// The one transition of the layering choice: `item` chosen in state `from`.
TLayeringStep ChooseLayering(const TLayering& from, TLayeringItem item);
