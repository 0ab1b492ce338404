#include "folder_rule.h"

bool IsInsideAnyFolder(const QString& folder, const QStringList& roots, Qt::CaseSensitivity names) {
    for (const QString& root : roots) {
        QString prefix = root;
        prefix.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (prefix.isEmpty()) {
            continue;
        }
        if (!prefix.endsWith(QLatin1Char('/'))) {
            prefix += QLatin1Char('/');
        }
        if (folder.startsWith(prefix, names)) {
            return true;
        }
    }
    return false;
}
