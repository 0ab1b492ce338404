/*
 * Turns typed settings into text entries and back on top of the profile file layer. Writes gather
 * in a batch's list and reach the disk only through UpdateFile, which hands the whole list to
 * UpdateProfileFile. Reads go through Lookup, which reads the file afresh, so two reads in a row
 * may see different contents. Names and values cross into the profile layer as UTF-8.
 */
#include "ini_file.h"

#include <string>

namespace {

std::string ToUtf8(const QString& s) {
    return s.toStdString();
}

} // namespace

void TIniBatch::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    Pending.push_back({ToUtf8(section), ToUtf8(key), std::to_string(value)});
}

void TIniBatch::WriteBool(const QString& section, const QString& key, bool value) {
    Pending.push_back({ToUtf8(section), ToUtf8(key), value ? "1" : "0"});
}

void TIniBatch::WriteString(const QString& section, const QString& key, const QString& value) {
    // Checked here so that a bad entry throws at the call that adds it and leaves the batch as it
    // was; the numeric writers leave this check to UpdateProfileFile.
    RequireWritableProfileEntry(ToUtf8(section), ToUtf8(key), ToUtf8(value));
    Pending.push_back({ToUtf8(section), ToUtf8(key), ToUtf8(value)});
}

TIniFile::TIniFile(const QString& fileName) : Name(fileName) {}

std::optional<TProfileRefusal> TIniFile::Refusal() const {
    return ReadProfileFile(Name).Refusal;
}

std::string TIniFile::Lookup(const QString& section, const QString& key,
                             std::size_t maxLength) const {
    return ProfileTextValue(ReadProfileFile(Name).Text, ToUtf8(section), ToUtf8(key), maxLength);
}

std::int32_t TIniFile::ReadInteger(const QString& section, const QString& key,
                                   std::int32_t defaultValue) const {
    return ParseProfileInteger(Lookup(section, key)).value_or(defaultValue);
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const std::string value = Lookup(section, key, ProfileFileMaxSize);
    return value.empty() ? defaultValue : QString::fromStdString(value);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    // "2" and "-1" both read as true, while "yes" is no integer and gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    TIniBatch batch;
    batch.WriteInteger(section, key, value);
    UpdateFile(batch);
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    TIniBatch batch;
    batch.WriteBool(section, key, value);
    UpdateFile(batch);
}

void TIniFile::UpdateFile(const TIniBatch& batch) {
    UpdateProfileFile(Name, batch.Entries());
}
