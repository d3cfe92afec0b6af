// The end of a block-level replication configuration: the pairs go to the
// pair store, their clients may reach each other, the pairs start on their
// head proxies, and the subclients of failed pairs are deleted again.

#include "Db/Proc/App_UpdateClientAccessControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/base/FXString.h"
#include "platform/db/DBtable.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/BlrCtrl.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <algorithm>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kLocalHalvorn = 2;

// Client `client` may be reached from client `from`.
void grantAccess(const char* tag, int32_t client, int32_t from) {
    if (client == from) return;
    App_UpdateClientAccessControl grant(nullptr);
    grant.setValues(client, from);
    const int result = getOneRow(&grant, false, 0, 0);
    if (result != 0 && result != 100)
        EvDebug::Error(tag, "Couldn't enable access to client id=%d from client id=%d, err=%d", client, from, result);
}

void openTheWayBetweenClients(const char* tag, const BlrDB::Pair& pair) {
    ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(pair.subclientId > 0 ? pair.subclientId : 0));
    AppIdInfo ids;
    int32_t source = 0;
    if (pair.subclientId > 0 && identity.getApplicationId() == 0) {
        identity.getAppIdInfo(ids);
        source = static_cast<int32_t>(ids.clientId);
        EvDebug::Error(tag, "Using source virtualization client id [%lu] for subclient id [%d]",
                       static_cast<unsigned long>(source), pair.subclientId);
    } else {
        EvDebug::Error(tag, "Couldn't figure out the source virtualization client id for subclient id [%d]",
                       pair.subclientId);
    }
    grantAccess(tag, pair.headClientId, pair.tailClientId);
    grantAccess(tag, pair.tailClientId, pair.headClientId);
    grantAccess(tag, pair.headClientId, pair.destinationClientId);
    if (source != 0) grantAccess(tag, pair.tailClientId, source);
}

// The texts of StartBLRPairs or StopBLRPairs.
struct PairRunTexts {
    const char* tag;
    CYulError (BlrCtrl::*operation)(int32_t pairId);
    const char* lookupFailed;
    const char* nameFailed;
    const char* connectFailed;
    const char* operationFailed;
    const char* done;
};

const PairRunTexts kStart{
    "StartBLRPairs",
    &BlrCtrl::startPair,
    "KZClient::lookup() call failed witn code %d, client id [%lu]. BLR Pairs from this head proxy won't get started "
    "automatically",
    "KZClient::getNetworkHostnameMangled() call failed, error code [%d], client id [%lu], BLR Pairs from this head "
    "proxy won't get started automatically",
    "Connection to BLR service on [%s] failed. Pairs associated with this head proxy won't get started "
    "automatically. Details: [%s]",
    "Pair id [%d] failed to be started, it needs to be started manually by launching a backup job. Details: [%s]",
    "Pair id [%d] started"};

const PairRunTexts kStop{
    "StopBLRPairs",
    &BlrCtrl::stopPair,
    "KZClient::lookup() call failed witn code %d, client id [%lu]. BLR Pairs from this head proxy won't get stopped",
    "KZClient::getNetworkHostnameMangled() call failed, error code [%d], client id [%lu], BLR Pairs from this head "
    "proxy won't get stopped",
    "Connection to BLR service on [%s] failed. Pairs associated with this head proxy won't get stopped. Details: [%s]",
    "Pair id [%d] failed to be stopped. Details: [%s]",
    "Pair id [%d] stopped"};

void runOnHeads(const PairRunTexts& texts, const BlrPairList& pairs) {
    std::map<unsigned long long, std::vector<size_t>> byHead;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i]->vmStatus() != BlrPairInfo::kFailed)
            byHead[static_cast<uint32_t>(pairs[i]->m_pair.headClientId)].push_back(i);
    std::map<unsigned long long, std::string> names;
    for (const auto& [head, positions] : byHead) {
        const auto clientId = static_cast<unsigned long>(head);
        KZClient client(clientId);
        if (int rc = client.lookup()) {
            EvDebug::Debug(texts.tag, texts.lookupFailed, rc, clientId);
            continue;
        }
        std::string name;
        if (int rc = client.getNetworkHostnameMangled(name)) {
            EvDebug::Debug(texts.tag, texts.nameFailed, rc, clientId);
            continue;
        }
        EvDebug::DebugLvl(texts.tag, 2, "KZClient::getNetworkHostnameMangled() for client id [%lu] returned [%s]",
                          clientId, name.c_str());
        names[head] = name;
    }
    for (const auto& [head, name] : names)
        for (const size_t position : byHead[head]) {
            const int32_t pairId = pairs[position]->m_pair.pairId;
            BlrCtrl controller;
            if (CYulError connected = controller.connect(name); connected.IsError()) {
                EvDebug::Debug(texts.tag, texts.connectFailed, name.c_str(), connected.AsString().c_str());
                continue;
            }
            if (CYulError result = (controller.*texts.operation)(pairId); result.IsError())
                EvDebug::Debug(texts.tag, texts.operationFailed, pairId, result.AsString().c_str());
            else
                EvDebug::Debug(texts.tag, texts.done, pairId);
        }
}

}  // namespace

int VirtualizationHandlers::PopulateBlrPairs(BlrPairList& pairs) {
    const char* tag = "EvAppMgr::PopulateBlrPairs";
    EvDebug::Error(tag, "Populating BLR Pair table, No of pairs %zd", pairs.size());
    BlrDB store;
    int result = 0;
    for (const auto& info : pairs) {
        if (info->vmStatus() == BlrPairInfo::kFailed) continue;
        BlrDB::Pair& pair = info->m_pair;
        const std::string guid = pair.sourceGuid.toString();
        if (CYulError written = store.createOrUpdatePair(pair); written.IsError()) {
            result = -1;
            info->fail("Failed to populate BlrPair table");
            EvDebug::Error(tag, "Couldn't create pair for VM Guid:[%s] Name:[%s] Err:[%s]", guid.c_str(),
                           pair.sourceName.c_str(), written.AsString().c_str());
            continue;
        }
        EvDebug::Debug(tag, "Created/Updated pair for VM Guid:[%s] Name:[%s]", guid.c_str(), pair.sourceName.c_str());
        if (CYulError written = store.setPairProps(pair.pairId, info->m_props); written.IsError()) {
            result = -1;
            info->fail("Failed to populate BlrPairProperties table");
            EvDebug::Error(tag, "Couldn't set the pair properties for PairId:[%d] VM Guid:[%s] Name:[%s] Err:[%s]",
                           pair.pairId, guid.c_str(), pair.sourceName.c_str(), written.AsString().c_str());
        } else {
            EvDebug::Debug(tag, "Updated pair properties for PairId:[%d] VM Name:[%s]", pair.pairId,
                           pair.sourceName.c_str());
        }
        if (pair.sourceEndpointType == BlrDB::kVirtualMachineEndpoint) openTheWayBetweenClients(tag, pair);
    }
    return result;
}

int VirtualizationHandlers::StartBLRPairs(const BlrPairList& pairs) {
    runOnHeads(kStart, pairs);
    return 1;
}

int VirtualizationHandlers::StopBLRPairs(const BlrPairList& pairs) {
    runOnHeads(kStop, pairs);
    return 1;
}

int VirtualizationHandlers::DeleteDanglingBlrSubclients(
    const BlrPairList& pairs, const std::vector<std::pair<std::string, unsigned long long>>& vmSubclients, long userId,
    unsigned long long localeId) {
    const char* tag = "DeleteDanglingBlrSubclients";
    for (const auto& [guid, subclientId] : vmSubclients) {
        const auto kept = std::find_if(pairs.begin(), pairs.end(), [&guid = guid](const auto& info) {
            return FXString::CompareNoCase(info->m_pair.sourceGuid.toString(), guid) == 0;
        });
        if (kept != pairs.end() && (*kept)->vmStatus() != BlrPairInfo::kFailed) continue;
        const auto id = static_cast<unsigned long>(subclientId);
        EvDebug::Debug(tag, "Deleting dangling BLR subclient with id [%lu]", id);
        ApplicationId identity(kLocalHalvorn, id);
        if (int rc = identity.getApplicationId()) {
            EvDebug::Debug(tag,
                           "ApplicationId::getApplicationId() call returned an error. Deletion of dangling BLR "
                           "subclient with id [%lu] is not possible. Try to delete it from the GUI. Error code [%d], "
                           "Error details: [%s]",
                           id, rc, identity.getErrorString(rc).c_str());
            continue;
        }
        AppIdInfo ids;
        identity.getAppIdInfo(ids);
        DBtran tran;
        if (long rc = tran.startTran()) {
            EvDebug::Debug(tag,
                           "DBtran::startTran() call returned an error. Can't delete BLR subclient id [%lu], "
                           "error code: [%d]",
                           id, static_cast<int>(rc));
            continue;
        }
        std::unique_ptr<char[]> errorText(new (std::nothrow) char[4096]);
        if (!errorText) {
            EvDebug::Debug(tag, "No memory available to delete a BLR subclient, id [%lu]", id);
            continue;
        }
        errorText[0] = '\0';
        if (!EntityDeletionHandlers::of(app()).deleteSubclient(
                ids.halvornId, ids.clientId, ids.appTypeId, ids.instanceId, ids.backupSetId, ids.subclientId, userId,
                errorText.get(), &tran, static_cast<unsigned long>(localeId))) {
            tran.rollbackTran();
            EvDebug::Debug(tag,
                           "EvAppMgr::deleteSubclient() call returned an error, deletion of BLR subclient id [%lu] "
                           "was not possible",
                           id);
        } else if (tran.commitTran() == 0) {
            EvDebug::Debug(tag, "dangling BLR subclient with id [%lu] was deleted", id);
        } else {
            EvDebug::Debug(tag, "The deletion of BLR subclient id [%lu] could not be committed: %s", id,
                           tran.errorText().c_str());
        }
    }
    return 1;
}
