#pragma once
// The get-alias-list request to an access node (a client that reaches a
// storage array for the Ostrand), its reply, the alias groups the reply
// carries, the metro server of a Hitachi NAS entry, and the error of a
// failed connection to an array.

#include "platform/services/StorageArrayRecords.h"
#include "topology/arrays/ArrayRecords.h"

#include <list>
#include <string>
#include <vector>

class EvEvent;
namespace NAS {
class NccBZ_GetVserverListReq;
class NccBZ_GetVserverListResp;
class MOVserverInfo;
}  // namespace NAS

// The metro server of a Hitachi NAS entry: configuration 185 the address,
// 186 the port (the last value of each wins); port 8444 and the entry's
// control host stand in when either is missing.
struct MetroServer {
    std::string address;
    int port = 0;
};
MetroServer metroServerOf(const ArrayClientDetails& entry);
// A Hitachi NAS entry's request carries the port in 5#8 and the address in
// the header's 16#46; other vendors' requests are left as they are.
void setMetroServer(NAS::NccBZ_GetVserverListReq& request, const ArrayClientDetails& entry);

// `code` Msg::UnableConnectArrayThrough when an access node had been chosen, else Msg::UnableConnectArrayVerify,
// and its text for `arrayName` in `buffer` (1,024 bytes).
void setErrorForConnectionFailureToArray(long& code, EvEvent& event, char* buffer, const std::string& arrayName,
                                         unsigned long accessNode);

// Sends `request` to the access node, without a transaction, and reads its
// reply: false, with `error` set, when the node cannot be reached or asked,
// does not answer in time, or answers without a status.
bool askAccessNode(unsigned long accessNode, const NAS::NccBZ_GetVserverListReq& request,
                   NAS::NccBZ_GetVserverListResp& reply, std::string& error);

// The alias groups of the reply's vServers that carry any, appended.
void parseArrayAliasList(std::vector<NAS::MOVserverInfo>& vServers, std::list<MOCModeAlias>& groups);
