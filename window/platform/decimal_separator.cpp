/*
 * Reduces a locale's separator text to one UTF-16 unit.
 */
#include "platform.h"

QString DecimalSeparatorFrom(const QString& localeSeparator) {
    return localeSeparator.isEmpty() ? QStringLiteral(".") : localeSeparator.left(1);
}
