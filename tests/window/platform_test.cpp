// The platform layer's pure rules, which its Win32 side applies: the answer
// to WM_WINDOWPOSCHANGING while the window is held behind all others, the
// separator taken from the locale's, and which folders count as the system's
// program folders.
#include <gtest/gtest.h>

#include <QString>

#include "folder_rule.h"
#include "platform.h"
#include "zorder_rule.h"

namespace {

TEST(PlatformZOrder, OnlyAChangeThatBringsTheWindowForwardIsSentToTheBottom) {
    // SWP_NOMOVE | SWP_NOSIZE, as in a SetWindowPos that only reorders.
    constexpr unsigned Still = 0x0001 | 0x0002;
    struct TCase {
        const char* What;
        bool Hold;
        unsigned Flags;
        bool ToBottom;
        unsigned Applied;
    };
    const TCase cases[] = {
        {"raised by a click", true, Still, true, Still | SwpNoActivate},
        {"raised without activation", true, Still | SwpNoActivate, true, Still | SwpNoActivate},
        {"activated, z-order unnamed", true, Still | SwpNoZOrder, true, Still | SwpNoActivate},
        {"shown", true, SwpNoZOrder | SwpNoActivate | SwpShowWindow, true,
         SwpNoActivate | SwpShowWindow},
        {"moved", true, SwpNoZOrder | SwpNoActivate | 0x0001, false,
         SwpNoZOrder | SwpNoActivate | 0x0001},
        {"no hold: raised", false, Still, false, Still},
        {"no hold: activated", false, Still | SwpNoZOrder, false, Still | SwpNoZOrder},
    };
    for (const TCase& c : cases) {
        const TZOrderAnswer answer = HeldZOrder(c.Hold, c.Flags);
        EXPECT_EQ(answer.ToBottom, c.ToBottom) << c.What;
        EXPECT_EQ(answer.Flags, c.Applied) << c.What;
    }
}

TEST(PlatformSeparator, TheFirstCharacterOfTheLocalesOrAPoint) {
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral(",")), QStringLiteral(","));
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral(".")), QStringLiteral("."));
    // Windows lets the user type up to three characters.
    EXPECT_EQ(DecimalSeparatorFrom(QStringLiteral("·,.")), QStringLiteral("·"));
    EXPECT_EQ(DecimalSeparatorFrom(QString()), QStringLiteral("."));
}

TEST(PlatformFolders, OnlyWholeFolderNamesInsideARootCount) {
    const QStringList posix{QStringLiteral("/usr"), QStringLiteral("/bin"),
                            QStringLiteral("/opt/")};
    // As the Windows shell names them: backslashes, no final separator.
    const QStringList windows{QStringLiteral("C:\\Program Files"),
                              QStringLiteral("C:\\Program Files (x86)"),
                              QStringLiteral("C:\\Windows"), QString()};
    struct TCase {
        const char* What;
        const char* Folder;
        const QStringList& Roots;
        Qt::CaseSensitivity Names;
        bool Inside;
    };
    const TCase cases[] = {
        {"a root itself", "/usr/", posix, Qt::CaseSensitive, true},
        {"deep inside a root", "/usr/local/bin/", posix, Qt::CaseSensitive, true},
        {"a root given with its separator", "/opt/tidora/", posix, Qt::CaseSensitive, true},
        {"a name that only begins like a root", "/usrlocal/", posix, Qt::CaseSensitive, false},
        {"a home folder", "/home/user/tidora/", posix, Qt::CaseSensitive, false},
        {"another letter case on POSIX", "/USR/bin/", posix, Qt::CaseSensitive, false},
        {"Program Files", "C:/Program Files/Tidora/", windows, Qt::CaseInsensitive, true},
        {"the 32-bit Program Files", "C:/Program Files (x86)/Tidora/", windows, Qt::CaseInsensitive,
         true},
        {"another letter case on Windows", "c:/PROGRAM FILES/Tidora/", windows, Qt::CaseInsensitive,
         true},
        {"the Windows folder", "C:/Windows/System32/", windows, Qt::CaseInsensitive, true},
        {"a folder named like Program Files", "C:/Program Files Extra/Tidora/", windows,
         Qt::CaseInsensitive, false},
        {"the per-user programs", "C:/Users/u/AppData/Local/Programs/Tidora/", windows,
         Qt::CaseInsensitive, false},
        {"another drive", "D:/Program Files/Tidora/", windows, Qt::CaseInsensitive, false},
        {"a folder the shell did not name (empty root)", "/", windows, Qt::CaseInsensitive, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsInsideAnyFolder(QString::fromUtf8(c.Folder), c.Roots, c.Names), c.Inside)
            << c.What;
    }
}

} // namespace
