// Which folders count as the system's program folders, as the settings'
// place is decided on POSIX systems and on Windows: whole folder names
// inside one of the roots, in the letter case the system compares.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "folder_rule.h"

namespace {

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
