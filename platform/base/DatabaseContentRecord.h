#pragma once
// A database agent's fixed-size record as an item carries it: the record's
// bytes, with its content path a NUL-terminated text at a fixed place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

template <std::size_t Size, std::size_t PathAt>
struct DatabaseContentRecord {
    static constexpr std::size_t kSize = Size;
    std::array<char, Size> bytes{};

    // The record from an item: at most its size, the rest zero.
    static DatabaseContentRecord fromItem(const char* data, std::size_t length) {
        DatabaseContentRecord record;
        std::memcpy(record.bytes.data(), data, length < Size ? length : Size);
        return record;
    }
    // The content path, ending at its NUL or at the record's end.
    std::string path() const { return text(PathAt, Size - PathAt); }
    // The text of the field at `at` of `width` bytes, ending at its NUL.
    std::string text(std::size_t at, std::size_t width) const {
        return std::string(bytes.data() + at, strnlen(bytes.data() + at, width));
    }
    // The 64-bit number at `at`.
    int64_t number(std::size_t at) const {
        int64_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
};
