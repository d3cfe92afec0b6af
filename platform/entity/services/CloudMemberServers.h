#pragma once
// The member servers (access nodes) of a cloud mail or collaboration pseudo
// client, in their stored order, as DbRemoteExecUtil finds them, each with
// its client name.

#include <string>
#include <vector>

struct CloudMemberServer {
    unsigned long clientId = 0;
    std::string clientName;
};

// 0, or 1 when the database cannot be read.
int cloudMemberServers(unsigned long pseudoClientId, unsigned long appType, std::vector<CloudMemberServer>& servers);
