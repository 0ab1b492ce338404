// Reads an embedded table's fields in order, each as the generator wrote it
// (native byte order, no padding); a read past the end throws, naming the
// table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

namespace tides {

class TableReader {
public:
    TableReader(std::span<const std::uint8_t> bytes, const char* table, std::size_t at = 0)
        : bytes_(bytes), table_(table), at_(at) {}

    template <typename T> T next() {
        T value;
        std::memcpy(&value, take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    std::span<const std::uint8_t> take(std::size_t n) {
        if (at_ + n > bytes_.size()) {
            throw std::runtime_error(std::string(table_) + " is truncated");
        }
        auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }
    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t position() const { return at_; }

private:
    std::span<const std::uint8_t> bytes_;
    const char* table_;
    std::size_t at_ = 0;
};

} // namespace tides
