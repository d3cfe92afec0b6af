#include "topology/arrays/ArrayMatching.h"

#include "Db/Proc/AppCheckIfClientOrArrayExists.h"
#include "Db/Proc/AppGetClientsAndArrays.h"
#include "Db/Tbl/SMControlHost.h"
#include "platform/db/DBtable.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/log/EvDebug.h"
#include "platform/net/KZHostByName.h"
#include "topology/arrays/ArrayDiscovery.h"
#include "topology/arrays/ArrayServices.h"
#include "topology/arrays/ArrayUniqueIdentifiers.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr const char* kCheckTag =
    "long int checkIfArrayOrClientExists(std::vector<ArrayClientDetails>&, std::string&, DBtran*, int)";
constexpr const char* kAddressTag =
    "long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*)";
constexpr int kNoMoreRows = 100;
constexpr int32_t kConflictingAliases = 2;
constexpr uint32_t kDirectMatchTypes = 0x10 | 0x20;

// The procedure's row for one entry.
void applyCheckRow(const AppCheckIfClientOrArrayExists_t& row, ArrayClientDetails& entry, std::set<int32_t>& hosts,
                   DBtran* tran) {
    ArrayInfo& info = entry.arrayInfo;
    if (row.o_actionPending == kConflictingAliases) {
        if (row.o_duplicateHostId[0]) {
            EvDebug::DebugLvl(kCheckTag, 0, "Found duplicate control hosts [%s]", row.o_duplicateHostId);
            tokenizeAndGetDuplicateHostsInfo(hosts, row.o_duplicateHostId, entry, tran);
        }
    } else {
        if (info.client.id == 0 && row.o_ClientId >= 1) {
            info.client.id = static_cast<uint32_t>(row.o_ClientId);
            EvDebug::Debug(kCheckTag, "Found match to client:[%d] based on alias match. Will use this existing client.",
                           row.o_ClientId);
        }
        if (info.array.id == 0 && row.o_ControlHostId >= 1) {
            info.array.id = static_cast<uint32_t>(row.o_ControlHostId);
            EvDebug::Debug(kCheckTag,
                           "Found match to controlhost:[%d] based on alias match. Will use this existing array.",
                           row.o_ControlHostId);
        }
        if (info.client.id != 0 && static_cast<int>(info.client.id) == row.o_ClientId)
            EvDebug::Debug(kCheckTag,
                           "Found match to client:[%d] based on client ID match. Will use this existing client.",
                           row.o_ClientId);
    }
    if (row.o_actionPending > 0) info.duplicateStatus = row.o_actionPending;
}

// The stored unique identifier of a client's or a control host's entry;
// empty when it cannot be read.
std::string uniqueIdentifierOf(bool byClient, int id, DBtran* tran) {
    SMControlHost_t host;
    if (byClient)
        SMControlHostDB::getInfoByClientId(id, host, tran);
    else
        SMControlHostDB::getInfo(id, host, tran);
    return host.UniqueIdentifier;
}

// One id of an entry from the address map: a direct match where allowed,
// else only through an equal, non-empty unique identifier.
void matchByAddress(uint32_t& id, const std::map<std::string, int>& addresses, const std::string& alias,
                    const ArrayInfo& info, bool direct, bool byClient, DBtran* tran) {
    auto found = addresses.find(alias);
    if (id != 0 || found == addresses.end()) return;
    const char* what = byClient ? "client" : "control host";
    const char* use = byClient ? "client" : "array";
    if (direct) {
        id = static_cast<uint32_t>(found->second);
        EvDebug::Debug(kAddressTag, "Found match to %s:[%d] based on interface:[%s]. Will use this existing %s.", what,
                       found->second, alias.c_str(), use);
        return;
    }
    if (info.uniqueIdentifier.empty() || uniqueIdentifierOf(byClient, found->second, tran) != info.uniqueIdentifier)
        return;
    id = static_cast<uint32_t>(found->second);
    EvDebug::Debug(kAddressTag,
                   "Found match to %s:[%d] based on interface:[%s] and uniqueIdentifier [%s]. Will use this existing "
                   "%s.",
                   what, found->second, alias.c_str(), info.uniqueIdentifier.c_str(), use);
}

}  // namespace

long checkIfArrayOrClientExists(std::vector<ArrayClientDetails>& entries, std::string& errorText, DBtran* tran,
                                int retryCount, uint32_t userId) {
    std::map<int32_t, ArrayClientDetails> byId;
    for (const ArrayClientDetails& entry : entries) byId[entry.id] = entry;
    std::string xml;
    buildXMLForCheckArrayOrClient(entries, xml);
    EvDebug::DebugLvl(kCheckTag, 10, "XML String for AppCheckIfClientOrArrayExists[%s]", xml.c_str());
    AppCheckIfClientOrArrayExists check(tran);
    check.setValues(xml.c_str());
    std::set<int32_t> hosts;
    int count = 0, status;
    while ((status = getNextRow(&check, &count, -1, 0)) == 0) {
        const AppCheckIfClientOrArrayExists_t& row = *check.getDataPtr();
        if (row.o_errorCode != 0) {
            EvDebug::Error(kCheckTag, "Failed to check if Array/Clients exist. Err[%d:%s]", row.o_errorCode,
                           row.o_errorStr);
            return row.o_errorCode;
        }
        auto entry = byId.find(row.o_id);
        if (row.o_id != 0 && entry != byId.end()) applyCheckRow(row, entry->second, hosts, tran);
    }
    if (status != kNoMoreRows) {
        char text[3072];
        std::snprintf(text, sizeof text, "Error in checking if Clients/Arrays exist. DB Err[%d:%s]", status,
                      check.getErrorStr(status).c_str());
        errorText = text;
        EvDebug::Error(kCheckTag, "%s", text);
        return status;
    }
    long repair = 0;
    if (!hosts.empty() && retryCount == 0) {
        repair = updateControlHostUniqueIdHelper(hosts, userId, tran);
        if (repair == 0) {
            EvDebug::DebugLvl(kCheckTag, 5,
                              "Duplicate aliases found and the uniqueIdentifier has been updated successfully. "
                              "Retrying checkIfArrayOrClientExists");
            return checkIfArrayOrClientExists(entries, errorText, tran, 1, userId);
        }
    }
    entries.clear();
    for (auto& [id, entry] : byId) {
        if (repair != 0 && entry.arrayInfo.duplicateStatus == kConflictingAliases)
            entry.arrayInfo.duplicateStatus = static_cast<int32_t>(repair);
        entries.push_back(std::move(entry));
    }
    return 0;
}

long checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>& entries, std::string&, DBtran* tran) {
    std::map<std::string, int> clients, controlHosts;
    AppGetClientsAndArrays rows(tran);
    rows.setValues("");
    const int family = KZ_preferredAddressFamily();
    int count = 0, status;
    while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
        const AppGetClientsAndArrays_t& row = *rows.getDataPtr();
        if (row.o_errorCode != 0) {
            EvDebug::Error(kAddressTag, "Failed to check if Array/Clients exist by IP Addr. Err[%d:%s]",
                           row.o_errorCode, row.o_errorStr);
            return row.o_errorCode;
        }
        const bool client = row.o_ClientId > 0;
        if (!client && row.o_CtrlHostId <= 0) continue;
        const std::string host = client ? row.o_clientHostName : row.o_arrayId;
        EvDebug::DebugLvl(
            kAddressTag, 3,
            client ? "Getting IP addr for Client[%d] Host[%s]." : "Getting IP addr for Array[%d] Host[%s].",
            client ? row.o_ClientId : row.o_CtrlHostId, host.c_str());
        std::vector<std::string> addresses;
        if (int rc = KZ_gethostsbyname(host, family, addresses)) {
            EvDebug::Error(kAddressTag, "Unable to get IP address list for host[%s]. Err[%s]", host.c_str(),
                           ("no address (" + std::to_string(rc) + ")").c_str());
            continue;
        }
        for (const std::string& address : addresses) {
            if (client) {
                clients[address] = row.o_ClientId;
                EvDebug::DebugLvl(kAddressTag, 3, "- Mapped IP:[%s] to Client:[%d].", address.c_str(), row.o_ClientId);
            } else {
                controlHosts[address] = row.o_CtrlHostId;
                EvDebug::DebugLvl(kAddressTag, 3, "- Mapped IP:[%s] to ControlHost:[%d].", address.c_str(),
                                  row.o_CtrlHostId);
            }
        }
    }
    if (status != kNoMoreRows) {
        EvDebug::Error(kAddressTag, "Failed to get arrays and clients. DB Err[%d:%s] Exiting...", status,
                       rows.getErrorStr(status).c_str());
        return status;
    }
    const bool multiSite = IsMultiSiteEnabled();
    for (ArrayClientDetails& entry : entries) {
        ArrayInfo& info = entry.arrayInfo;
        if (info.client.id >= 1 && info.array.id > 0) continue;
        const bool direct = !multiSite || (info.arrayType & kDirectMatchTypes) != 0;
        for (const ArrayInterface& alias : info.aliases) {
            matchByAddress(info.client.id, clients, alias.name, info, direct, true, tran);
            matchByAddress(info.array.id, controlHosts, alias.name, info, direct, false, tran);
        }
    }
    return 0;
}
