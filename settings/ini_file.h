// TIniFile: typed access to one profile file.
//
// The object holds only the file name. Every read and every write goes to
// the file by itself: nothing is cached and no file stays open between calls.
// Several keys are written in one replacement of the file through a
// TIniBatch.
#pragma once

#include "profile_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

// Writes collected for one replacement of a file, in their order.
class TIniBatch {
public:
    // The value in plain decimal ("-40", "150").
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    // "1" for true and "0" for false.
    void WriteBool(const QString& section, const QString& key, bool value);
    // The text as UTF-8; blanks at either end or a pair of quotes around it
    // are kept by quoting. Throws std::invalid_argument for a line break.
    void WriteString(const QString& section, const QString& key, const QString& value);

    const std::vector<TProfileEntry>& Entries() const { return Pending; }

private:
    std::vector<TProfileEntry> Pending;
};

class TIniFile {
public:
    // `fileName` is the file's full path; it also names the file in the
    // message of a failed write.
    explicit TIniFile(const QString& fileName);

    // Why the file is not used (ReadProfileFile), as it stands now; nullopt
    // for a usable or missing file. A refused file reads as missing and is
    // never written.
    std::optional<TProfileRefusal> Refusal() const;

    // The key's value as an integer (ParseProfileInteger); `defaultValue` when
    // the file, section or key is missing or the text is no integer.
    std::int32_t ReadInteger(const QString& section, const QString& key,
                             std::int32_t defaultValue) const;
    // The key read as an integer with the default 1 or 0; true when not 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // The key's text (UTF-8, one pair of quotes around it removed), whole:
    // whatever WriteString wrote reads back; `defaultValue` when the file,
    // section or key is missing or the text is empty. (Integers are read
    // from the first ProfileValueMaxLength bytes, as the widget's keys
    // always were.)
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Each writes one key as TIniBatch does, in its own replacement of the
    // file. Throws EIniFileException when the file cannot be written.
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    void WriteBool(const QString& section, const QString& key, bool value);

    // Writes every key of `batch` in one replacement of the file, with the
    // bytes that writing them one at a time would give. Throws
    // EIniFileException when the file cannot be written; then none is.
    void UpdateFile(const TIniBatch& batch);

private:
    // The key's text cut to `maxLength` bytes, empty when missing.
    std::string Lookup(const QString& section, const QString& key,
                       std::size_t maxLength = ProfileValueMaxLength) const;

    QString Name;
};
