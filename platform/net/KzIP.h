#pragma once
// The addresses a host name resolves to, through the system's resolver.
// Only IPv4 (family 4) is offered; numeric names resolve without a lookup.

#include <cstddef>
#include <string>
#include <vector>

// One address: a header of 20 bytes (family, then the raw address in network
// byte order), then the address as text with its NUL.
struct KzIPEntry {
    int family = 0;
    unsigned char address[16] = {};
    char text[46] = {};
};
static_assert(sizeof(KzIPEntry) >= 20 && offsetof(KzIPEntry, text) == 20, "the text starts at byte 20");

class KzIP {
public:
    KzIP(const std::string& hostName, int family);

    // The first address with their number in `count`; null when there is none.
    const KzIPEntry* GetIpList(int* count);
    // The next address; null at the end.
    const KzIPEntry* GetNext();
    // The resolver's error text; empty when the name resolved (or had no address).
    const std::string& error() const { return m_error; }

private:
    std::vector<KzIPEntry> m_entries;
    size_t m_next = 0;
    std::string m_error;
};
