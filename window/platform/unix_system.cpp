// The locale and the fonts under Unix: Qt's reading of the POSIX locale, and
// the fonts fontconfig lists.
#include "platform.h"

#include <QLocale>

QString UserDecimalSeparator() {
    return DecimalSeparatorFrom(QLocale::system().decimalPoint());
}

// The free Japanese fonts the window lists itself are all there is.
QStringList SystemMinchoFamilies() {
    return {};
}

QStringList SystemGothicFamilies() {
    return {};
}

// The program ships no fonts: they come with the system's packages.
bool LoadBundledFonts() {
    return false;
}
