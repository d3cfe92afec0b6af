#pragma once
// Where client machines are reached: the section "ClientMachines" of the
// local settings file (KZPlatformInfo) maps a client's host name to a
// numeric IPv4 endpoint,
//
//   [ClientMachines]
//   client1.example = 127.0.0.1:40123
//   cs2.example = 127.0.0.1:40125, 127.0.0.1:40126
//
// A second endpoint is the machine's route through the firewall.

#include <cstdint>
#include <string>

struct ClientEndpoint {
    std::string address;
    uint16_t port = 0;
};

enum class ClientRoute { Direct, Firewall };

class ClientDirectory {
public:
    static constexpr const char* kSection = "ClientMachines";

    // False when the host name has no entry, or the endpoint of the route is
    // missing or not ADDRESS:PORT. A mangled host name
    // (platform/net/MangledHostName.h) is looked up by its host part.
    static bool lookup(const std::string& hostName, ClientEndpoint& endpoint, std::string& error,
                       ClientRoute route = ClientRoute::Direct);
    // The same in another section of the same form (no mangled names); a
    // name without an entry leaves `error` empty.
    static bool lookupIn(const char* section, const std::string& name, ClientEndpoint& endpoint, std::string& error,
                         ClientRoute route = ClientRoute::Direct);
};

// A connected blocking socket to `endpoint` within `timeoutMs` (negative:
// no limit), sends timed out after 120 s (scaled); -1 with `error` set and,
// when given, `errorNumber` the reason (ETIMEDOUT for the time-out).
int connectWithin(const ClientEndpoint& endpoint, int timeoutMs, std::string& error, int* errorNumber = nullptr);
