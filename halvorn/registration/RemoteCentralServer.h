#pragma once
// What an online registration keeps of the remote central server once its
// reply came: the merge of its capture, its client's network host name and
// its database access (APP_HalvornInfo).

#include "halvorn/registration/RemoteHandshake.h"

class DBtran;

// The widest host name and SQL instance the Halvorn information holds.
constexpr size_t kRemoteTextWidth = 510;

struct StoredCentralServer {
    int clientId = 0;
    // The Halvorn the merged client came from (its origHJId).
    long long halvornId = 0;
};

// The merge of `remote`'s capture (kind 3 with push, 9 without) on `tran`,
// then the client's net_hostname and the Halvorn information. 0 with
// `stored` filled, 1008 for this server's own client, or 1012 with `text`
// set where the step names one. A host name or SQL instance wider than the
// columns is refused before anything is written.
int storeRemoteCentralServer(const std::string& hostName, const std::string& address, const OstrandClientInfo& remote,
                             bool push, DBtran* tran, StoredCentralServer& stored, std::string& text);
