// The locale and the fonts under Windows: the user's own decimal separator,
// the Japanese faces Windows ships, and the IPA fonts shipped beside the
// executable for a Windows that has none.
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <iterator>

#include <windows.h>

// The separator the user chose in the region settings, which may differ from
// the one of the locale's name.
QString UserDecimalSeparator() {
    // LOCALE_SDECIMAL holds at most four characters with the terminating one.
    wchar_t buffer[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer,
                                       static_cast<int>(std::size(buffer)));
    return DecimalSeparatorFrom(length > 1 ? QString::fromWCharArray(buffer, length - 1)
                                           : QString());
}

// MS Mincho is the face the window names; Yu Mincho is the one of current
// Windows versions.
QStringList SystemMinchoFamilies() {
    return {QStringLiteral("MS Mincho"), QStringLiteral("Yu Mincho"), QStringLiteral("MS PMincho")};
}

// MS PGothic is the face the window names; the others are the interface
// faces Windows has with its Japanese support.
QStringList SystemGothicFamilies() {
    return {QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo"),
            QStringLiteral("MS UI Gothic")};
}

// The fonts in the "fonts" folder beside the executable: the IPA fonts the
// package ships for a Windows without Japanese faces.
bool LoadBundledFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    bool loaded = false;
    for (const QString& name :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        loaded = QFontDatabase::addApplicationFont(folder.filePath(name)) != -1 || loaded;
    }
    return loaded;
}
