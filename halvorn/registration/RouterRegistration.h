#pragma once
// The router stage of a registration: this Halvorn registers as a service
// Halvorn of the remote router (operation 54 of the generic message),
// offering its metadata and default configuration, and keeps the router's
// metadata, redirect rules and default configuration.

#include <string>

class DBtran;
class RemoteHandshake;

struct RouterRole {
    // The router is the global identity provider.
    bool identityProvider = false;
    bool webConsole = false;
    // The caller (the envelope's user), who must manage this Halvorn, and
    // the user name the request names on the remote side.
    unsigned long userId = 0;
    long long requestValue = 0;
    std::string userName;
};

// On `tran` (the registration's, possibly open since the firewall stage),
// committed at the end: 0, else -1 with `text` set where the step names one,
// or the connection's error number.
int registerWithRouter(RemoteHandshake& remote, const RouterRole& role, DBtran& tran, std::string& text);
