#include "catalogue/AppType.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/FrameTransaction.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/settings/KZHalvornInfo.h"
#include "subclient/SubclientHandlers.h"

#include "Db/Proc/AppSetSpecialClientStates.h"
#include "catalogue/messages/Common.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::createPseudoClient";
constexpr const char* kDummyTag = "EvAppMgr::createDefaultDummyInstance";
constexpr int kSubclientLimitReached = 50241;
constexpr int kBaseSoftware = 4;
constexpr const char* kBuild = "BUILD80";
constexpr const char* kDummyInstanceName = "defaultDummyInstanceForOracle";

// What a pseudo client of one application type is.
struct PseudoClientKind {
    unsigned long appType;
    unsigned long operatingSystem;
    int package;  // 0: no agent package
    bool softwareRows;
    int (KZClient::*setKind)();
    const char* kindSetter;
};

const PseudoClientKind kKinds[] = {
    {AppType::DunvaryDatabase, 0, 3, true, &KZClient::setDAGClient, "setDAGClient"},
    {AppType::OracleRac, 56, 170, true, &KZClient::setRacClient, "setRacClient"},
    {AppType::Db2Partitioned, 84, 0, true, &KZClient::setDpfClient, "setDpfClient"},
    {AppType::ObjectServer, 3, 0, false, &KZClient::setObjectServerClient, "setObjectServerClient"},
    {AppType::ObjectServerKind1, 3, 0, false, &KZClient::setObjectServerClient, "setObjectServerClient"},
};

const PseudoClientKind* kindOf(unsigned long appType) {
    for (const PseudoClientKind& kind : kKinds)
        if (kind.appType == appType) return &kind;
    return nullptr;
}

// The failure line of a client call: the call's name, its site and its code.
bool callFailed(EvEvent& event, const char* call, int line, int rc) {
    if (rc == 0) return false;
    event.Error(kTag, "KZClient::%s() call failed in line %d, return code %d", call, line, rc);
    return true;
}

// False, with the failure logged, when a client of that name exists.
bool nameIsFree(EvEvent& event, KZClient& client, EvMessageContainer* messages, DBtran* tran) {
    if (int rc = client.lookup(tran); rc != KZClient::kNoSuchClient) {
        event.Error(kTag, "Error [%d] looking up data", rc);
        if (messages) messages->SetMessageID(static_cast<int>(Msg::ClientNameExists), true);
        return false;
    }
    return true;
}

// The client record of a pseudo client of `kind`, the name also its network
// host name, with its id and operating system.
bool createClientRecord(EvEvent& event, KZClient& client, const std::string& clientName, const PseudoClientKind& kind,
                        unsigned long& clientId, unsigned long& os, DBtran* tran) {
    if (callFailed(event, "setOperatingSystemId", 1, client.setOperatingSystemId(kind.operatingSystem)) ||
        callFailed(event, "setNetworkHostName", 2, client.setNetworkHostName(clientName)) ||
        callFailed(event, "setInstallDirectory", 3, client.setInstallDirectory("N/A", 4)) ||
        (kind.setKind && callFailed(event, kind.kindSetter, 4, (client.*kind.setKind)())))
        return false;
    if (int rc = client.update(tran)) {
        event.Error(kTag, "Error [%d] updating client data", rc);
        return false;
    }
    return !callFailed(event, "getClientId", 5, client.getClientId(clientId, tran)) &&
           !callFailed(event, "getOperatingSystemId", 6, client.getOperatingSystemId(os, tran));
}

// The creation of the client's rows, on `tran` (never null).
bool createRows(EntityCommitHandlers& manager, EvEvent& event, unsigned long halvornId, const std::string& clientName,
                const std::string& instanceName, unsigned long long& clientIdOut, unsigned long long& backupSetId,
                unsigned long long& subclientId, unsigned long appType, EvMessageContainer* messages, bool db2PureScale,
                DBtran* tran) {
    KZClient client(halvornId, clientName, 0, 0);
    if (!nameIsFree(event, client, messages, tran)) return false;
    const PseudoClientKind* kind = kindOf(appType);
    if (!kind) {
        event.Error(kTag, "Unsupported AppType");
        return false;
    }
    unsigned long clientId = 0, os = 0;
    if (!createClientRecord(event, client, clientName, *kind, clientId, os, tran)) return false;
    clientIdOut = clientId;

    if (kind->softwareRows) {
        const std::string release = KZPI_Rarazizer().getVersion();
        if (KZSimDb::updateSimClientApplication(clientId, os, release, kBaseSoftware, 0, 0, 0, tran) != 1) {
            event.Debug(kTag, "Failed to update simClientApps for base.");
            return false;
        }
        if (kind->package &&
            KZSimDb::updateSimClientApplication(clientId, os, release, 0, appType, 0, kind->package, tran) != 1) {
            event.Error(kTag, "Failed to update simClientApps.");
            return false;
        }
    }

    ApplicationId identity(halvornId, clientId, appType, instanceName, "defaultBackupSet", "default", tran);
    if (int rc = identity.createApplicationId(tran)) {
        if (rc == kSubclientLimitReached) {
            manager.m_errorMessageId = Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR;
            event.Error(kTag, "Maximum number of subClients for this Rarazize has been reached.");
        } else {
            event.Error(kTag, "Failed to create subclient: %d", rc);
        }
        return false;
    }
    AppIdInfo created;
    identity.getAppIdInfo(created);
    backupSetId = created.backupSetId;
    subclientId = created.subclientId;

    KZApplicationType agent(clientId, appType);
    if (KZSimDb::createRowInJOVNameTbl(agent, 0, tran)) {
        event.Error(kTag, "Failed to update jovName.");
        return false;
    }
    if (appType == AppType::Db2Partitioned && !manager.createDefaultDummyInstance(clientId, appType, tran)) {
        event.Error(kTag, "Unable to create instance named [%s]", kDummyInstanceName);
        return false;
    }
    if (appType == AppType::ObjectServerKind1 &&
        !SubclientHandlers::of(manager.app()).createObjServerDataStoreSubclient(clientId, appType, subclientId, tran)) {
        event.Error(kTag, "Unable to data store subclient");
        return false;
    }
    // Both kinds of activity rows are written even when the first fails.
    PopulateActivity activity(tran);
    const bool clientRows = activity.populateClient(event, clientId) == 1;
    const bool agentRows = activity.populateClientApptype(event, clientId, appType) == 1;
    if (!clientRows || !agentRows) event.Error(kTag, "Failed to Job activity.");

    event.DebugLvl(kTag, 7, "Calling AppSetSpecialClientStates");
    AppSetSpecialClientStates states(tran);
    states.setValues(static_cast<int>(clientId));
    if (int rc = getOneRow(&states, false, -1, 0); rc != 0 && rc != 100) {
        event.Error(kTag, "AppSetSpecialClientStates failed");
        return false;
    }
    event.DebugLvl(kTag, 7, "Calling setOmbrelBuild");
    ClientProperties properties(clientId);
    if (int rc = properties.setOmbrelBuild(kBuild, tran)) {
        event.Error(kTag, "setOmbrelBuild failed with error [%s].", properties.getErrorString(rc).c_str());
        return false;
    }
    if (appType == AppType::Db2Partitioned && db2PureScale)
        if (int rc = properties.setIsDB2PurescaleClient(true, tran)) {
            event.Error(kTag, "setIsDB2PurescaleClient failed with error [%s].", properties.getErrorString(rc).c_str());
            return false;
        }
    return true;
}

// The pseudo clients the configuration service creates: the client that
// stands for a storage array without a machine of its own (entity type 77)
// and the reference-copy client of a compliance policy or case manager
// (pseudo-client type 14) are each a client record (operating system 0); a
// type-14 client gets each agent it names with its default backup set and
// subclient.
constexpr int kStorageArrayClient = 77;
constexpr int kReferenceCopyClient = 14;
constexpr PseudoClientKind kClientRecordAlone{0, 0, 0, false, nullptr, nullptr};

// The agent of `appType` on the client, with its default backup set and subclient.
bool createDefaultAgent(EvEvent& event, unsigned long clientId, unsigned long appType, DBtran* tran) {
    AppIdInfo info;
    info.halvornId = KZHalvornInfo::kLocalHalvornId;
    info.clientId = clientId;
    info.appTypeId = appType;
    info.instanceId = KZ_DEFAULT_INSTANCE_ID;
    info.backupSetName = "defaultBackupSet";
    info.subclientName = "default";
    ApplicationId identity;
    identity.setAppIdInfo(info);
    if (int rc = identity.createApplicationId(tran)) {
        event.Error(kTag, "Failed to create the agent [%lu] of client [%lu]: %d", appType, clientId, rc);
        return false;
    }
    SubclientConf* subclient = identity.getSubclient();
    BackupSet* backupSet = identity.getBackupSet();
    if (!subclient || !backupSet || subclient->lookup(tran) || subclient->setDefaultSubclient(tran) ||
        subclient->update(tran) || backupSet->lookup(tran) || backupSet->setDefaultBackupSet(tran) ||
        backupSet->update(tran)) {
        event.Error(kTag, "Failed to mark the default subclient of agent [%lu] of client [%lu]", appType, clientId);
        return false;
    }
    return true;
}

bool createServicePseudoClient(unsigned long, int entityType, int clientKind, const std::string& name,
                               const std::vector<unsigned long>& agentTypes, DBtran* tran, unsigned long& clientId,
                               std::string& errorText) {
    EvEvent event;
    if (entityType != kStorageArrayClient && clientKind != kReferenceCopyClient) {
        errorText = "Pseudo clients of entity type [" + std::to_string(entityType) + "] and type [" +
                    std::to_string(clientKind) + "] are not created here.";
        return false;
    }
    KZClient client(KZHalvornInfo::kLocalHalvornId, name, 0, 0);
    unsigned long os = 0;
    if (!nameIsFree(event, client, nullptr, tran)) {
        errorText = "A client named [" + name + "] exists already.";
        return false;
    }
    if (name.empty() || !createClientRecord(event, client, name, kClientRecordAlone, clientId, os, tran)) {
        errorText = "The pseudo client [" + name + "] could not be created.";
        return false;
    }
    for (unsigned long appType : clientKind == kReferenceCopyClient ? agentTypes : std::vector<unsigned long>{})
        if (!createDefaultAgent(event, clientId, appType, tran)) {
            errorText =
                "The agent [" + std::to_string(appType) + "] of pseudo client [" + name + "] could not be created.";
            return false;
        }
    return true;
}

const bool kServiceCreationRegistered =
    (LibConfigAppClientProp::registerPseudoClientCreation(&createServicePseudoClient), true);

}  // namespace

bool EntityCommitHandlers::createPseudoClient(unsigned long halvornId, const char* clientName, const char* instanceName,
                                              unsigned long long& clientId, unsigned long long& backupSetId,
                                              unsigned long long& subclientId, unsigned long appType,
                                              EvMessageContainer* messages, bool db2PureScale, DBtran* tran) {
    EvEvent event;
    const std::string name = clientName ? clientName : "";
    // Without the caller's transaction the rows go in one of their own, all
    // or nothing; one that cannot start leaves each row to autocommit.
    FrameTransaction own(kTag);
    if (!tran) {
        if (own.start() != 0)
            event.Error(kTag,
                        "Failed to start database transaction when creating pseudo client %s. Proceeding with "
                        "install anyway...",
                        name.c_str());
        else
            tran = own;
    }
    const bool created = createRows(*this, event, halvornId, name, instanceName ? instanceName : "", clientId,
                                    backupSetId, subclientId, appType, messages, db2PureScale, tran);
    if (own.isStarted()) {
        if (!created)
            own.rollback();
        else if (long rc = own.commit()) {
            event.Error(kTag, "Commit of pseudo client %s failed [%d]", name.c_str(), static_cast<int>(rc));
            return false;
        }
    }
    return created;
}

bool EntityCommitHandlers::createDefaultDummyInstance(unsigned long clientId, unsigned long long appType,
                                                      DBtran* tran) {
    EvEvent event;
    AppIdInfo info;
    info.halvornId = KZHalvornInfo::kLocalHalvornId;
    info.clientId = clientId;
    info.appTypeId = appType;
    info.instanceName = kDummyInstanceName;
    info.backupSetName = DefaultDummyBackupSetName;
    info.subclientName = "default";
    ApplicationId identity;
    identity.setAppIdInfo(info);
    if (int rc = identity.createApplicationId(tran)) {
        if (rc == kSubclientLimitReached)
            event.Error(kDummyTag, "Maximum number of subClients for this Rarazize has been reached.");
        else if (rc == ApplicationId::kApplicationExists)
            event.Error(kDummyTag, "Failed to create ApplicationId for instance; instance already exists; error [%d]",
                        rc);
        else if (rc == ApplicationId::kInstanceOfOtherAgent)
            event.Error(kDummyTag,
                        "Failed to create instance [%s] because it already exists on another jOV for this client; "
                        "error [%d]",
                        kDummyInstanceName, rc);
        else
            event.Error(kDummyTag, "Failed to create ApplicationId for instance, error [%d]", rc);
        return false;
    }
    // The marks do not change the outcome.
    AppIdInfo created;
    identity.getAppIdInfo(created);
    if (SubclientConf* subclient = identity.getSubclient()) {
        subclient->lookup(tran);
        subclient->setDefaultSubclient(tran);
        subclient->update(tran);
    }
    if (BackupSet* backupSet = identity.getBackupSet()) {
        backupSet->lookup(tran);
        backupSet->setDummy(tran);
        backupSet->update(tran);
    }
    DB2Instance instance(static_cast<unsigned long>(created.instanceId));
    instance.lookup(tran);
    instance.setDummy(tran);
    instance.update(tran);
    return true;
}
