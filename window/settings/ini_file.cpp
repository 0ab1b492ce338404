#include "ini_file.h"

#include "profile.h"

#include <string>

#include <QDir>
#include <QFile>

namespace {

std::string Utf8(const QString& s) {
    return s.toStdString();
}

// The file name as the profile layer takes it: on Windows UTF-8 with the
// system's own separators (the layer widens it for the wide-character calls,
// and the message of a failed write shows it), elsewhere the local file name
// bytes.
std::string ProfilePath(const QString& fileName) {
#ifdef _WIN32
    return Utf8(QDir::toNativeSeparators(fileName));
#else
    return QFile::encodeName(fileName).toStdString();
#endif
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : Name(fileName) {}

std::int32_t TIniFile::ReadInteger(const QString& section, const QString& key,
                                   std::int32_t defaultValue) const {
    const std::string text = ReadProfileString(ProfilePath(Name), Utf8(section), Utf8(key));
    return ParseProfileInteger(text).value_or(defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    WriteProfileString(ProfilePath(Name), Utf8(section), Utf8(key), std::to_string(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteProfileString(ProfilePath(Name), Utf8(section), Utf8(key), value ? "1" : "0");
}
