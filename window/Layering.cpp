#include "Layering.h"

namespace {

// "常に手前に表示(&F)": off when on; otherwise on, ending the bottom rule
// where the other mark is on.
TLayeringStep ChooseFront(const TLayering& from) {
    TLayering to = from;
    if (from.FrontMark) {
        to.FrontMark = false;
        to.FormStyle = fsNormal;
        return {to, false};
    }
    to.FrontMark = true;
    to.FormStyle = fsStayOnTop;
    if (from.BackMark) {
        to.BackMark = false;
        to.StayBottom = false;
        return {to, true};
    }
    return {to, false};
}

// "常に背後に表示(&B)": from in front (or both) to behind; off when on;
// otherwise on, leaving FormStyle as it is.
TLayeringStep ChooseBack(const TLayering& from) {
    TLayering to = from;
    if (from.FrontMark) {
        to.FrontMark = false;
        to.BackMark = true;
        to.FormStyle = fsNormal;
        to.StayBottom = true;
    } else if (from.BackMark) {
        to.BackMark = false;
        to.FormStyle = fsNormal;
        to.StayBottom = false;
    } else {
        to.BackMark = true;
        to.StayBottom = true;
    }
    return {to, true};
}

} // namespace

TLayeringStep ChooseLayering(const TLayering& from, TLayeringItem item) {
    return item == TLayeringItem::Front ? ChooseFront(from) : ChooseBack(from);
}
