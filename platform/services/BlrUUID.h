#pragma once
// The block-level replication identifier: 16 raw bytes, all zero when null.

#include <cstdint>
#include <string>

class BlrUUID {
public:
    static const BlrUUID null_uuid;

    BlrUUID() { clear(); }
    // From the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (braces and
    // letter case accepted); any other text gives the null identifier.
    explicit BlrUUID(const std::string& text);

    void clear();
    bool empty() const { return *this == null_uuid; }
    bool operator==(const BlrUUID& other) const;
    bool operator!=(const BlrUUID& other) const { return !(*this == other); }
    // Lower-case text form.
    std::string toString() const;

private:
    uint8_t m_bytes[16];
};
