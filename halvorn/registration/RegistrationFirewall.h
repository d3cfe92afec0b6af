#pragma once
// The firewall rules between the two central servers of a pushing
// registration: the rules between them removed from this server's
// configuration, and for a metrics registration the connections from the
// remote (master) Halvorn restricted to this one's SQL Server port mapping.

#include <string>

class DBtran;

struct FirewallParties {
    int remoteClientId = 0;
    std::string remoteName;
    std::string remoteHostName;
    // The name of this server's own client (2).
    std::string localName;
    bool metrics = false;
    long long defaultProxyPort = 0;
};

// Starts `tran` and rewrites the rules on it. When anything changed, the
// configuration is committed and pushed to this server's client; when
// nothing changed, `tran` stays open for the router stage to commit.
// 0, else -1 (with `text` set for an incoming route of another kind) or the
// database's code.
int enforceRegistrationFirewall(const FirewallParties& parties, DBtran& tran, std::string& text);
