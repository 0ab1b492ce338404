// Whether a folder lies inside one of a set of folders, as a pure function
// of their names, so that the rule for either system can be checked on any.
#pragma once

#include <QString>
#include <QStringList>

// Whether `folder` (ending in '/') is one of `roots` or lies inside one. A
// root may be given with '\' separators and with or without a final
// separator; only whole folder names count ("/usr/" holds "/usr/bin/", not
// "/usrlocal/"). `names` tells whether the letter case matters, as it does
// on POSIX file systems and does not on Windows'.
bool IsInsideAnyFolder(const QString& folder, const QStringList& roots, Qt::CaseSensitivity names);
