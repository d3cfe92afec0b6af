#include "platform/net/KzIP.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstring>

KzIP::KzIP(const std::string& hostName, int family) {
    if (family != 4) {
        m_error = "only IPv4 addresses are resolved";
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(hostName.c_str(), nullptr, &hints, &found)) {
        // A name without an address is no error; anything else is.
        if (rc != EAI_NONAME && rc != EAI_NODATA) m_error = gai_strerror(rc);
        return;
    }
    for (addrinfo* at = found; at; at = at->ai_next) {
        if (at->ai_family != AF_INET) continue;
        KzIPEntry entry;
        entry.family = 4;
        const auto* in = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
        std::memcpy(entry.address, &in->sin_addr, sizeof in->sin_addr);
        inet_ntop(AF_INET, &in->sin_addr, entry.text, sizeof entry.text);
        bool seen = false;
        for (const KzIPEntry& other : m_entries) seen = seen || std::strcmp(other.text, entry.text) == 0;
        if (!seen) m_entries.push_back(entry);
    }
    freeaddrinfo(found);
}

const KzIPEntry* KzIP::GetIpList(int* count) {
    if (count) *count = static_cast<int>(m_entries.size());
    m_next = 0;
    return GetNext();
}

const KzIPEntry* KzIP::GetNext() { return m_next < m_entries.size() ? &m_entries[m_next++] : nullptr; }
