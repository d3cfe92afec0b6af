// Deleting a whole client: its application ids through the removal chain,
// its agents, its client platform and, when it has no other platform left,
// its associations, mappings, package and update-agent rows and its record.
// The configuration service deletes listed clients through it.

#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/RemovalChain.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/install/PatchInformation.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/stores/KZCertificate.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"

#include <list>
#include <string>

namespace {

const char* const kTag = "EvAppMgr::deleteClient";

const int kSnapshotsMountedResult = 85;
const int kClientPlatform = 4;
const int kClientEntityType = 3;
const int kClientNode = 2009;
const unsigned long kLocalHalvorn = 2;
const unsigned long kServerClientId = 2;
const int kNoMoreRows = 100;

class ClientDeletion {
public:
    ClientDeletion(unsigned long halvornId, unsigned long clientId, long userId, char* text, DBtran* tran,
                   unsigned long long requestValue)
        : m_halvornId(halvornId),
          m_clientId(clientId),
          m_userId(userId),
          m_text(text),
          m_tran(tran),
          m_requestValue(requestValue) {
        m_event.setLocaleId(static_cast<long long>(requestValue));
    }

    bool run(bool skipRightsCheck, const char* clientName);

private:
    // Ends with `messageId`'s text (0: the text in place).
    bool fail(unsigned long messageId) {
        if (messageId) m_event.evPrintf(messageId, m_text, 1024, 0);
        return false;
    }
    bool rightsGranted();
    bool agentsRemoved();
    bool lastPlatform(bool& last);
    bool rowsCleaned();

    unsigned long m_halvornId, m_clientId;
    long m_userId;
    char* m_text;
    DBtran* m_tran;
    unsigned long long m_requestValue;
    EvEvent m_event;
};

bool ClientDeletion::rightsGranted() {
    EvSecurityMgr rights(static_cast<long long>(m_requestValue));
    if (rights.canManageApplication(static_cast<unsigned long>(m_userId), static_cast<long>(m_halvornId),
                                    static_cast<long>(m_clientId), 0, 0, 0, 0) == 1)
        return true;
    EvDebug::Error(kTag, "%s", rights.getResponseString().c_str());
    evCopyText(rights.getResponseString(), m_text, 1024);
    return false;
}

bool ClientDeletion::agentsRemoved() {
    std::list<unsigned long> types;
    if (ClientApplicationList::getApplicationTypes(m_clientId, types, m_tran) != 0) {
        EvDebug::Error(kTag, "Failed to getApplicationTypes for clientId [%lu].", m_clientId);
        return fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
    }
    int removed = 0;
    switch (int rc = removeAllAppIds(static_cast<int>(m_halvornId), static_cast<int>(m_clientId), 0, 0, 0, &removed,
                                     m_tran)) {
    case 0:
    case Msg::NoApplicationIdToRemove: break;
    case kSnapshotsMountedResult: return fail(Msg::GUIMSG_ARCHMGR_SNAPS_ARE_STILL_MOUNTED);
    default:
        EvDebug::Error(kTag, "Failed to removeAllAppIds for clientId [%lu]: [%d].", m_clientId, rc);
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    for (unsigned long type : types) {
        KZApplicationType agent(m_clientId, type);
        PropertiesList properties;
        if (agent.lookup(m_tran) == 0 && agent.getProperties(properties, m_tran) == 0)
            agent.removeProperties(properties, m_tran);
        if (int rc = agent.remove(m_tran)) {
            EvDebug::Error(kTag, "Error [%d] removing appytpe platform ", rc);
            return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
        }
    }
    return true;
}

bool ClientDeletion::lastPlatform(bool& last) {
    KZClient client(m_halvornId, m_clientId);
    if (int rc = client.lookup(m_tran)) {
        EvDebug::Error(kTag, "Error initializing client: [%d].", rc);
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    client.setInstallDirectory("", kClientPlatform);
    if (int rc = client.update(m_tran)) {
        EvDebug::Error(kTag, "Error [%d] removing client platform itself", rc);
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    unsigned long mask = 0;
    if (int rc = client.getORdPlatformTypes(mask, false, nullptr, m_tran)) {
        EvDebug::Error(kTag, "Error [%d] fetching ORd platform types [%s]", rc, client.getErrorString(rc).c_str());
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    last = mask == 0;
    return true;
}

// The client's own rows once no platform of it is left. A failing delete of
// its associations or mappings stops before the client record goes.
bool ClientDeletion::rowsCleaned() {
    std::string error;
    if (ClientRows::removeGroupAssociations(m_clientId, kClientNode, m_tran, &error) != 0) {
        EvDebug::Error(kTag, "Error while deleting association for clientId [%lu] from table UmGroupAssociation: [%s]",
                       m_clientId, error.c_str());
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    Sec_deleteSecurityAssociationsForEntity associations(m_tran);
    associations.setValues(kClientEntityType, static_cast<int>(m_clientId), 0, 0, 0, 0, 0, 0, 0, 0);
    if (int rc = getOneRow(&associations, false, -1, 0); rc != 0 && rc != kNoMoreRows) {
        EvDebug::Error(kTag,
                       "Error while deleting association for clientId [%lu] from table UMSecurityAssociations: [%d]",
                       m_clientId, rc);
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    if (KZSimDb::DeletePatchInfoTbl(m_clientId, 0, m_tran) != 0)
        EvDebug::Error(kTag, "Failed to delete the entries from patchInfo table for client [%lu]", m_clientId);
    if (int rc = KZInstalledPackages(m_tran).DeletePackageInfoForClient(m_clientId, true))
        EvDebug::Error(kTag,
                       "Failed to delete the entries from simInstalledpackages table for client [%lu].  Error [%d]",
                       m_clientId, rc);
    for (bool asVirtual : {true, false})
        if (int rc = KzAPP_VMToPMMap::RemoveAllMappingsForGivenClientID(m_clientId, asVirtual, m_tran)) {
            EvDebug::Error(kTag,
                           "Failed to delete the %s entries from APP_VMToPMMap table for client [%lu]. Error [%d]",
                           asVirtual ? "virtual" : "physical", m_clientId, rc);
            return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
        }
    EvDebug::Debug(kTag, "Deleting row from PatchUpdateAgentInfo table");
    std::string cache;
    if (cleanupUAInfo(m_clientId, m_tran, cache) != 0) {
        EvDebug::Error(kTag, "Error cleaning up UA[%lu] info:%s", m_clientId, cache.c_str());
        return false;
    }
    EvDebug::Debug(kTag, "Software  Cache [%lu]:%s", m_clientId, cache.c_str());
    EvDebug::Debug(kTag, "Successfully deleted row from PatchUpdateAgentInfo table");
    if (int rc = KZCertificate::uninstallClientCertificates(m_clientId, m_tran))
        EvDebug::Error("deleteClient", "Couldn't uninstall certificates of client %lu: %d", m_clientId, rc);
    KZClient client(m_halvornId, m_clientId);
    if (int rc = client.remove(m_tran)) {
        EvDebug::Error(kTag, "Error [%d] removing client itself", rc);
        return fail(Msg::GUIMSG_DELETE_SOME_ARCH_DATA);
    }
    return true;
}

bool ClientDeletion::run(bool skipRightsCheck, const char* clientName) {
    if (!skipRightsCheck && !rightsGranted()) return false;
    fail(Msg::GUIMSG_APPMGR_DEL_CLIENT);
    doesItStillExistInApplicationTable(m_tran, static_cast<int>(m_clientId), 0, 0, 0, 0);
    bool last = false;
    if (!agentsRemoved() || !lastPlatform(last)) return false;
    if (last && !rowsCleaned()) return false;
    // A row of the deletion's transaction: a rolled-back deletion announces nothing.
    m_event << (clientName ? clientName : "");
    m_event.InfoEventOn(m_tran, Msg::GUIMSG_DELETE_MORVANE, 0, 256);
    return true;
}

// One client of the configuration service's delete request, in its
// transaction: the user's right on the client, the deletion mark, then the
// deletion. The server's own client, which holds the subclient policies,
// is never deleted.
bool deleteListedClient(unsigned long userId, unsigned long clientId, unsigned long localeId, DBtran* tran,
                        std::string& errorText) {
    const unsigned long long requestValue = static_cast<unsigned long long>(localeId) << 48;
    EvEvent texts;
    texts.setLocaleId(static_cast<long long>(requestValue));
    EvSecurityMgr rights(static_cast<long long>(requestValue));
    if (rights.canManageClient(userId, static_cast<long>(kLocalHalvorn), static_cast<long>(clientId)) != 1) {
        errorText = rights.getResponseString();
        return false;
    }
    if (clientId == kServerClientId) {
        errorText = texts.evPrintf(Msg::ServerClientNotDeleted);
        return false;
    }
    if (!canBeDeleted(kLocalHalvorn, clientId, 0, 0, 0, tran)) {
        errorText = texts.evPrintf(Msg::ClientNotMarkedForDeletion);
        return false;
    }
    std::string name;
    KZClient(clientId).getName(name, tran);
    char text[1024] = {};
    EntityDeletionHandlers manager;
    if (manager.deleteClient(kLocalHalvorn, clientId, name.data(), static_cast<long>(userId), text, tran,
                             static_cast<unsigned long>(requestValue), true))
        return true;
    errorText = text;
    return false;
}

const bool kDeletionRegistered = (LibConfigAppClientProp::registerClientDeletion(&deleteListedClient), true);

}  // namespace

// Without a transaction of the caller's, the deletion opens its own and
// commits it only when the client went.
bool EntityDeletionHandlers::deleteClient(unsigned long halvornId, unsigned long clientId, char* clientName,
                                          long userId, char* errorText, DBtran* tran, unsigned long requestValue,
                                          bool skipRightsCheck) {
    CallerTransaction deletionTran(tran, "LibConfigApp");
    std::string error;
    if (deletionTran.join(&error) != 0) {
        EvDebug::Error(kTag, "Failed to start transaction: %s", error.c_str());
        EvEvent().evPrintf(Msg::GUIMSG_APPMGR_DEL_CLIENT, errorText, 1024, 0);
        return false;
    }
    ClientDeletion deletion(halvornId, clientId, userId, errorText, deletionTran, requestValue);
    if (!deletion.run(skipRightsCheck, clientName)) {
        deletionTran.rollbackIfOwn();
        return false;
    }
    if (deletionTran.commitIfOwn(&error) != 0) {
        EvDebug::Error(kTag, "Failed to commit the deletion of client [%lu]: %s", clientId, error.c_str());
        EvEvent().evPrintf(Msg::GUIMSG_APPMGR_DEL_CLIENT, errorText, 1024, 0);
        return false;
    }
    return true;
}
