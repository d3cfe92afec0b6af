#pragma once
// An IP address of the network library, kept as its numeric text. Names
// resolve through the local resolver (KZHostByName.h); the server's own
// address is the setting "sIPAddress" of section "Base" in the local
// settings file.

#include "platform/base/CYulError.h"

#include <string>
#include <utility>
#include <vector>

class CYulIPAddr {
public:
    CYulIPAddr() = default;

    // Every address of `host`, in the resolver's order.
    static CYulError GetAllByName(const std::string& host, std::vector<CYulIPAddr>& list, int family);
    // The server's own address.
    static CYulError GetLocalHost(CYulIPAddr& address, int family);
    // The numeric text; an error for an address that holds none.
    CYulError GetAddressString(std::string& text) const;

private:
    explicit CYulIPAddr(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};
