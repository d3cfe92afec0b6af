#pragma once
// One item of a legacy reply as a test expects it: its id and payload, with
// the builders of the usual payloads and a printer that shows bytes.

#include <cstdint>
#include <ostream>
#include <string>

struct WantedItem {
    uint32_t id;
    std::string data;
    bool operator==(const WantedItem& other) const { return id == other.id && data == other.data; }
};

inline std::ostream& operator<<(std::ostream& out, const WantedItem& want) {
    out << want.id << " [";
    for (unsigned char c : want.data) out << (c >= 32 && c < 127 ? std::string(1, c) : "\\" + std::to_string(c));
    return out << "]";
}

inline std::string wantU32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
inline std::string wantU64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
// A {u32, text} record.
inline std::string wantRecord(uint32_t number, const std::string& text) { return wantU32(number) + text; }
