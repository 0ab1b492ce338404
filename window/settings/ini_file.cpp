#include "ini_file.h"

#include "profile.h"

#include <string>

#include <QFile>

namespace {

std::string Utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : Name(fileName) {}

std::int32_t TIniFile::ReadInteger(const QString& section, const QString& key,
                                   std::int32_t defaultValue) const {
    const std::string text =
        ReadProfileString(QFile::encodeName(Name).toStdString(), Utf8(section), Utf8(key));
    return ParseProfileInteger(text).value_or(defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    WriteProfileString(QFile::encodeName(Name).toStdString(), Utf8(section), Utf8(key),
                       std::to_string(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteProfileString(QFile::encodeName(Name).toStdString(), Utf8(section), Utf8(key),
                       value ? "1" : "0");
}
