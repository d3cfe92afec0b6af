#pragma once
// The 16-byte identifier of a block-level replication, compared and cleared
// as raw bytes.

#include <cstdint>
#include <string>

class BlrUUID {
public:
    static const BlrUUID null_uuid;

    BlrUUID() { clear(); }
    // From the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"; a text that is
    // not one gives the null identifier.
    explicit BlrUUID(const std::string& text);

    void clear();
    bool operator==(const BlrUUID& other) const;
    bool operator!=(const BlrUUID& other) const { return !(*this == other); }
    bool empty() const { return *this == null_uuid; }
    std::string toString() const;

private:
    uint8_t m_bytes[16];
};
