#pragma once
// The content entries that the database agents' items collect for the commit:
// fixed-size records copied from their items, each holding its content path
// as a NUL-terminated text at a fixed place, and the RAC stream lists.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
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

using SQLDatabaseItem = DatabaseContentRecord<1296, 16>;
using SQLFFGItem = DatabaseContentRecord<1032, 8>;
using SybaseDatabaseItem = DatabaseContentRecord<216, 88>;
using MySqlDatabaseItem = DatabaseContentRecord<88, 24>;
using SybaseIQDataspaceItem = DatabaseContentRecord<216, 16>;
using PostgreSQLDatabaseItem = DatabaseContentRecord<88, 24>;

// The stream entries of a RAC subclient: the entries' first and second
// numbers and their positions in the request (1 for the first).
struct RacStreamLists {
    std::list<uint64_t> first, second, positions;
    void add(uint32_t firstNumber, uint32_t secondNumber) {
        first.push_back(firstNumber);
        second.push_back(secondNumber);
        positions.push_back(first.size());
    }
    void clear() { first.clear(), second.clear(), positions.clear(); }
};
