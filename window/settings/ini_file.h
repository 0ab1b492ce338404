// TIniFile: typed access to one profile file, one key per call.
//
// The object holds only the file name. Every read and every write goes to
// the file by itself: nothing is cached and no file stays open between calls.
#pragma once

#include <cstdint>

#include <QString>

class TIniFile {
public:
    // `fileName` is the file's full path; it also names the file in the
    // message of a failed write.
    explicit TIniFile(const QString& fileName);

    // The key's value as an integer (ParseProfileInteger); `defaultValue` when
    // the file, section or key is missing or the text is no integer.
    std::int32_t ReadInteger(const QString& section, const QString& key,
                             std::int32_t defaultValue) const;
    // The key read as an integer with the default 1 or 0; true when not 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    // Writes the value in plain decimal ("-40", "150"). Throws
    // EIniFileException when the file cannot be written.
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    // Writes "1" for true and "0" for false. Throws EIniFileException when the
    // file cannot be written.
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    QString Name;
};
