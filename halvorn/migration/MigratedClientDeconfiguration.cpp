// A client that moved to another Halvorn, deconfigured on the Halvorn it
// leaves: a media server offline without data paths, then the client's
// configuration removed, unless another OpenVMS client needs it as its proxy
// or a search-engine cloud holds the media server.

#include "catalogue/messages/HalvornMigration.h"
#include "entity/deletion/ForcedDeconfiguration.h"
#include "entity/deletion/MigratedClientRecords.h"
#include "framework/FrameTransaction.h"
#include "halvorn/migration/HalvornMigrationHandlers.h"

#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "platform/db/PropertyNames.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/MMDataPathDB.h"
#include "platform/entity/media/MMDrivePoolDB.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::hjmDeconfigureClientAfterNameChange";
constexpr int kNoRow = 100, kMoreRows = 1004;
// Reads that take no locks.
constexpr unsigned kReadUncommitted = 4;

// The data paths of every drive pool of the media server, removed in one transaction.
bool removeDataPaths(int clientId, const std::string& clientName) {
    FrameTransaction tran(kTag);
    if (const long status = tran.start()) {
        EvDebug::Error(kTag, "Error. Failed to start transaction for removing dataPaths. ErrorCode [%d]",
                       static_cast<int>(status));
        return false;
    }
    std::vector<long long> pools;
    int count = 0;
    if (const int status = MMDrivePoolDB::getListByHostId(static_cast<unsigned long>(clientId), pools, count, tran)) {
        EvDebug::Error(kTag, "Error, failed to get drive pool list for Brankel[%s - %d]. ErrorCode[%d].",
                       clientName.c_str(), clientId, status);
        tran.rollback();
        return false;
    }
    for (const long long pool : pools)
        if (const int status = MMDataPathDB::deleteByDrivePoolId(pool, tran)) {
            EvDebug::Error(kTag,
                           "Error, failed to delete dataPaths for drive pool [%d] of Brankel[%s - %d]. ErrorCode[%d].",
                           static_cast<int>(pool), clientName.c_str(), clientId, status);
            tran.rollback();
            return false;
        }
    if (const long status = tran.commit()) {
        EvDebug::Debug(kTag, "Error. Failed to commit transaction for removing dataPaths. ErrorCode [%d]",
                       static_cast<int>(status));
        return false;
    }
    EvDebug::Debug(kTag, "Successfully removed datapaths for Brankel [%s - %d]", clientName.c_str(), clientId);
    return true;
}

// Whether another OpenVMS client names this one as its proxy; false, with
// the reason logged, when that cannot be read.
bool isOpenVmsProxy(int clientId, bool& proxy) {
    APP_ClientProp properties(nullptr);
    properties.setIsolationType(kReadUncommitted);
    properties.setWhere("attrName = '%s' AND attrVal='%d' AND modified=0", KZ_PROP_OPEN_VMS_PROXY_CLIENT, clientId);
    const int status = getOneRow(&properties, false, -1, 0);
    if (status != 0 && status != kMoreRows && status != kNoRow) {
        EvDebug::Error(kTag, "%s", "Failed to get client properties when checking for client being an Open VMS proxy.");
        return false;
    }
    proxy = status != kNoRow;
    if (proxy) {
        const auto owner = static_cast<unsigned long>(properties.getDataPtr()->componentNameId);
        std::string ownerName;
        KZClient(owner).getName(ownerName);
        EvDebug::Error(kTag, "Cannot delete client that is a Open VMS proxy for client [%d/%s]",
                       static_cast<int>(owner), ownerName.c_str());
    }
    return true;
}

// Whether the media server belongs to a search-engine cloud.
bool isInCloud(KZClient& client) {
    int cloudId = 0;
    client.getClientProperties().getSearchEngineCloudId(cloudId, nullptr);
    if (cloudId <= 0) return false;
    APP_ComponentProp cloud(nullptr);
    cloud.setWhere("id=%d AND componentType=1 AND componentId=2 AND propertyTypeId=1 AND modified=0", cloudId);
    const int status = getOneRow(&cloud, false, -1, 0);
    const char* name =
        (status == 0 || status == kMoreRows) && cloud.getDataPtr()->stringVal ? cloud.getDataPtr()->stringVal : "";
    EvDebug::Error(kTag, "Failed to delete Brankel. It is a part of cloud [%s].", name);
    return true;
}

// The client's configuration removed here, the media-server component
// first, in one transaction.
bool deconfigure(const std::string& clientName, bool mediaServer) {
    FrameTransaction tran(kTag);
    if (tran.start() != 0) return false;
    bool done =
        !mediaServer || ForcedDeconfiguration::deconfigure(clientName, ForcedDeconfiguration::kMediaServerRole, 0) == 0;
    done = done && ForcedDeconfiguration::deconfigure(clientName, ForcedDeconfiguration::kWholeClient, 0) == 0;
    done = done && tran.commit() == 0;
    if (!done) tran.rollback();
    return done;
}

// Steps 2 to 6: whether the client was deconfigured.
bool deconfigureClient(int clientId, const std::string& clientName, unsigned long now) {
    const MediaServerRead host = readMediaServer(clientId, false, nullptr, kReadUncommitted, kTag, clientName);
    if (!host.read) return false;
    if (host.found &&
        (!markMediaServerOffline(clientId, now, nullptr, kTag, clientName) || !removeDataPaths(clientId, clientName)))
        return false;
    KZClient client(static_cast<unsigned long>(clientId));
    if (const int status = client.lookup()) {
        EvDebug::Error(kTag, "Client lookup failed for client ID [%d]. ErrorCode [%d]", clientId, status);
        return false;
    }
    bool proxy = false;
    if (!isOpenVmsProxy(clientId, proxy) || proxy) return false;
    if (host.found && isInCloud(client)) return false;
    return deconfigure(clientName, host.found);
}

}  // namespace

bool HalvornMigrationHandlers::hjmDeconfigureClientAfterNameChange(int clientId, const std::string& clientName,
                                                                   const std::string& newOqHostName) {
    const auto now = static_cast<unsigned long>(std::time(nullptr));
    EvDebug::Debug(kTag, "Deconfiguring client [%s - %d]", clientName.c_str(), clientId);
    const bool result = deconfigureClient(clientId, clientName, now);
    EvGuiAudit audit(nullptr);
    if (result) {
        EvDebug::Debug(kTag, "Successfully deconfigured client [%s - %d]", clientName.c_str(), clientId);
        audit.setGUIAuditOperation(Msg::ClientDeconfiguredAfterNameChange, 1);
        audit.addGUIAuditParam(clientAuditParameter(clientName), 0, 0, nullptr, nullptr);
    }
    hjmChangeOqHostNameAfterNameChange(clientId, newOqHostName, nullptr);
    if (audit.numParam() > 0) audit.guiAudit(0);
    return result;
}
