#pragma once
// The block-level filter driver install on the physical nodes of a cluster:
// one worker per node asks the node to install the driver and reports in
// its block; the caller records the installed states on its own thread once
// every worker has finished, since the workers share its transaction.

#include "msg/App.h"

#include <string>
#include <vector>

class DBtran;

struct BlockLevelCluster {
    App::OnDemandBlockLevelDriverInstallReq request;
    DBtran* tran = nullptr;
    // Filled by the worker: the node's failure with its reason (the reply's
    // text, or why the node was not reached), and the driver state to record
    // for the request's instance (0: none).
    int errorCode = 0;
    unsigned long failedClient = 0;
    std::string errorText;
    int installedState = 0;
};

// Thread-pool body: one node's install; always 0.
long BlockFilterDriverThread(void* block);
// Records the installed state a worker reported for its node; 0 or the setter's code.
int recordBlockFilterDriverState(const BlockLevelCluster& block);

// Called after the commit of some snapshot agents; nothing to do here.
void QRSetBlockFilterDriver(int clientId, const std::vector<std::string>& names, DBtran* tran);
