// The file-system agent of a NAS client: the agent with its default
// instance, backup set and subclient, the NAS-side settings of the request
// and the subclient defaults, all in one transaction; the client's finishing
// steps and the audit follow, none of them failing the request.

#include "Db/Proc/VQ_EnableSubclientIndex.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "topology/TopologyHandlers.h"

#include <string>

namespace {

namespace Request = App::NasTurboFScreateReqFields;
namespace Nas = App::NasFSAgentPropertiesFields;
namespace Entity = KzEntities::ClientEntityFields;

constexpr const char* kTag = "EvAppMgr::NasTurboFScreateReq";
constexpr XmlFrame kCreateAgent = XmlFrame::appGeneric(kTag)
                                      .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                      .onLayerFailure(kXmlStepCodes)
                                      .onDecodeFailure({kXmlStepCode, Msg::GUIMSG_GENREP_ERROR_UNSERIALIZE_XML_MSG});

constexpr unsigned long kHalvorn = 2;
constexpr unsigned long kFileSystemAgent = 33, kNfsFileSystemAgent = 29;
constexpr long kNfsOsType = 2;
constexpr const char* kInstanceName = "DefaultInstanceName";
constexpr const char* kBackupSetName = "defaultBackupSet";
constexpr const char* kArchivingSetName = "DefaultArchivingSet";
constexpr const char* kSubclientName = "default";
constexpr size_t kTextLimit = 2047;

constexpr long kNoClient = 0x30001, kNoTransaction = 0xA0000, kRefused = 0xA00015, kNoApplicationId = 65537,
               kAgentExists = 0x40002, kNotBuilt = 0xA0001, kArchivingFailed = 1;

// The subclient defaults, in order; the first failure ends the request.
enum class When { Always, NotArchiving, Archiving };
struct SubclientDefault {
    int (*apply)(SubclientConf& subclient, void* tran);
    When when;
    const char* failureLine;
    long failureCode;  // 0: the setter's result
};

template <auto Setter, auto Value>
int set(SubclientConf& subclient, void* tran) {
    return (subclient.*Setter)(Value, tran);
}

constexpr SubclientDefault kSubclientDefaults[] = {
    {set<&SubclientConf::setDMRuleFlag, 2>, When::Always, "Could not setDMRuleFlag for subClient[%lu] false", 0},
    {set<&SubclientConf::setNumDaysOldModified, 90>, When::NotArchiving,
     "Could not setNumDaysOldModified for subClient[%lu] false", 0},
    {set<&SubclientConf::setNumDaysOld, 90>, When::NotArchiving, "Could not setNumDaysOld for subClient[%lu] false", 0},
    {set<&SubclientConf::setMinFileSize, 1L>, When::NotArchiving, "Could not setMinFileSize for subClient[%lu] false",
     0},
    {set<&SubclientConf::setNewIndexCycle, 100>, When::Always, "Could not setNewIndexCycle for subClient[%lu] false",
     0},
    {set<&SubclientConf::setIsKeepItemPastExpiryTime, false>, When::Always,
     "Could not setIsKeepItemPastExpiryTime for subClient[%lu] false", 0},
    {set<&SubclientConf::setAssocSnapShotSCId, 0UL>, When::Always,
     "Could not setAssocSnapShotSCId for subClient[%lu] false", 0},
    {set<&SubclientConf::setLowPercentFreeDiskSpace, 80>, When::Always,
     "Could not setLowPercentFreeDiskSpace for subClient[%lu] false", 0},
    {set<&SubclientConf::setPreserveFolderSizesInIndex, false>, When::Always,
     "Could not setPreserveFolderSizesInIndex for subClient[%lu] false", 0},
    {set<&SubclientConf::setSingleInstancingOption, 1>, When::Always,
     "Could not setSingleInstancingOption for subClient[%lu] false", 0},
    {set<&SubclientConf::setEncryptionFlag, 2>, When::Always, "Could not setEncryptionFlag for subClient[%lu] false",
     0},
    {set<&SubclientConf::setIsKeepItemPastExpiryTime, true>, When::Always,
     "Could not setIsKeepItemPastExpiryTime for subClient[%lu] as false", 0},
    {set<&SubclientConf::setItemPastExpiryDays, 0>, When::Always,
     "Could not setItemPastExpiryDays for subClient[%lu] as 0", 0},
    {set<&SubclientConf::setArchivedExpirationDays, -1>, When::Always,
     "Could not setArchivedExpirationDays for subClient[%lu] as -1", 0},
    {set<&SubclientConf::setUseArchiveBit, true>, When::Always, "Could not setUseArchiveBit for subClient[%lu] false",
     0},
    {set<&SubclientConf::setDefaultArchivingProperty, true>, When::Archiving,
     "Could not setDefaultArchivingProperty for subClient[%lu] false", kArchivingFailed},
};

bool applies(When when, bool archiving) { return when == When::Always || (when == When::Archiving) == archiving; }

class NasFileSystemAgent {
public:
    NasFileSystemAgent(XmlCall& call, App::NasTurboFScreateReq& request) : m_call(call), m_request(request) {}

    long create() {
        m_call.text = m_call.event.evPrintf(Msg::NasFileSystemAgentNotAdded);
        FkMessageBase* client = m_request.getObjectAccessor(false, Request::client);
        m_clientId = client ? static_cast<unsigned long>(client->getint64(Entity::clientId)) : 0;
        if (m_clientId == 0) {
            EvDebug::Error(kTag, "%s", "No clientId found in XML request message.");
            return kNoClient;
        }
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        std::string error;
        if (long rc = tran.startOwned(&error)) {
            EvDebug::Error(kTag, "Could not start transaction, errorCode[%d], errMsg[%s]", static_cast<int>(rc),
                           error.c_str());
            return kNoTransaction;
        }
        m_tran = tran;
        long code = mayAddAgent();
        if (code == 0) code = addAgent();
        if (code == 0) finishClient();
        if (code != 0) {
            if (long rc = tran.rollback())
                EvDebug::Error(kTag, "Could not [%s] transaction, errorCode[%d], errMsg[%s]", "rollback",
                               static_cast<int>(rc), tran.errorText().c_str());
            return code;
        }
        if (long rc = tran.commitOwned(&error)) {
            EvDebug::Error(kTag, "Could not [%s] transaction, errorCode[%d], errMsg[%s]", "commit",
                           static_cast<int>(rc), error.c_str());
            return kNotBuilt;
        }
        m_tran = nullptr;
        if (m_finished) audit();
        m_call.text.clear();
        return m_call.respondGeneric();
    }

private:
    // The client's own right, else the right to install clients on the Halvorn.
    long mayAddAgent() {
        if (m_call.security.canManageClient(m_call.userId, kHalvorn, static_cast<long>(m_clientId)) == 1) return 0;
        bool allowed = false;
        EvSecurityNew install(m_tran, static_cast<int>(m_call.info->requestValue() >> 48));
        if (install.canManageInstallation(1, 1, allowed, static_cast<int>(m_call.userId), kHalvorn, 0) == 0 &&
            allowed) {
            EvDebug::Debug(kTag,
                           "Allowing adding the File System Agent under existing NAS client [%lu]. The user [%lu] has "
                           "install client rights on the Halvorn.",
                           m_clientId, m_call.userId);
            return 0;
        }
        m_call.text = m_call.security.getResponseString().substr(0, kTextLimit);
        EvDebug::Error(kTag, "%s", m_call.text.c_str());
        return kRefused;
    }

    long addAgent() {
        FkMessageBase* nas = m_request.getObjectAccessor(false, Request::properties);
        const bool nfs = nas && nas->isSet(Nas::nasOSType) && nas->getint64(Nas::nasOSType) == kNfsOsType;
        m_appType = nfs ? kNfsFileSystemAgent : kFileSystemAgent;
        FkMessageBase* solution = nas ? nas->getObjectAccessor(false, Nas::archiverSolution) : nullptr;
        m_archiving = solution && solution->getint64(App::ArchiverSolutionOptionFields::isArchiverSolution) != 0;
        if (m_archiving)
            EvDebug::DebugLvl(kTag, 3, "%s", "Creating default archiver set as request is for archiver solution");
        ApplicationId appId(kHalvorn, m_clientId, m_appType, kInstanceName,
                            m_archiving ? kArchivingSetName : kBackupSetName, kSubclientName);
        if (int rc = appId.createApplicationId(m_tran)) {
            if (rc == ApplicationId::kApplicationExists) {
                EvDebug::Error(kTag, "FS jOv already exists on client[%lu]", m_clientId);
                return kAgentExists;
            }
            EvDebug::Error(kTag,
                           "Could not create new ApplicationId for halvorn[%lu], client[%lu], instance[%s],  "
                           "Error[0x%08X]",
                           kHalvorn, m_clientId, kInstanceName, static_cast<unsigned>(rc));
            return kNoApplicationId;
        }
        KZApplicationType agent(m_clientId, m_appType);
        if (int rc = agent.create(m_tran)) {
            EvDebug::Error(kTag, "Could not create jOv with clientId=%lu, appTypeId=%lu. ErrorCode[0x%08X]", m_clientId,
                           m_appType, static_cast<unsigned>(rc));
            return rc;
        }
        if (long rc = storeAgentSettings(nas)) return rc;
        if (long rc = storeBackupSetSettings(appId, nas)) return rc;
        return storeSubclientDefaults(appId);
    }

    long storeAgentSettings(FkMessageBase* nas) {
        ApplicationTypeFS agent(m_clientId, m_appType);
        bool enabled = true;
        if (m_appType == kFileSystemAgent)
            if (int rc = agent.setEnableArchiveProperties(enabled, m_tran)) {
                EvDebug::Error(kTag, "Could not setEnableArchiveProperties client[%lu], appType[%lu]", m_clientId,
                               m_appType);
                return rc;
            }
        if (!nas) return 0;
        const auto clientOf = [&](const FkField& field) {
            return static_cast<unsigned long>(nas->getObjectAccessor(false, field)->getint64(Entity::clientId));
        };
        if (nas->isSet(Nas::fPolicyPrimaryClient))
            if (int rc = agent.setFPolicyPrimaryClientId(clientOf(Nas::fPolicyPrimaryClient), m_tran))
                return failed(rc, "Unable to set [FPolicy Primary Client] item.");
        if (nas->isSet(Nas::fPolicySecondaryClient))
            if (int rc = agent.setFPolicySecondaryClientId(clientOf(Nas::fPolicySecondaryClient), m_tran))
                return failed(rc, "Unable to set [FPolicy Secondary Client] item.");
        if (nas->isSet(Nas::celeraCIFSPath))
            if (int rc = agent.setCeleraCIFSpath(nas->getstring(Nas::celeraCIFSPath), m_tran))
                return failed(rc, "Unable to set [Celera CIFS Path] item.");
        if (nas->isSet(Nas::celeraNasHTTPPort))
            if (int rc = agent.setCeleraNasHTTPport(static_cast<int>(nas->getint64(Nas::celeraNasHTTPPort)), m_tran))
                return failed(rc, "Unable to set [Celera NAS HTTP Port] item.");
        if (nas->isSet(Nas::proxyStubAddress))
            if (int rc = agent.setProxyStubAddress(nas->getstring(Nas::proxyStubAddress), m_tran))
                return failed(rc, "Unable to set [Proxy Stub Address] item.");
        return 0;
    }

    long storeBackupSetSettings(ApplicationId& appId, FkMessageBase* nas) {
        BackupSet* backupSet = appId.getBackupSet();
        if (!backupSet) return failed(kNotBuilt, "Could not determine the backup set of the new FS jov");
        if (int rc = backupSet->setNasTurboBackupset(true, m_tran)) return rc;
        unsigned long backupSetId = 0;
        backupSet->getBackupSetId(backupSetId);
        FsBackupSet fsBackupSet(backupSetId);
        if (int rc = fsBackupSet.setUseChangeJournal(false, m_tran);
            rc != 0 || (rc = fsBackupSet.update(m_tran)) != 0) {
            EvDebug::Error(kTag, "Could not setUseChangeJournal for backupset[%lu] false", backupSetId);
            return rc;
        }
        if (nas && nas->isSet(Nas::nasOSType)) {
            const int osType = static_cast<int>(nas->getint64(Nas::nasOSType));
            if (int rc = fsBackupSet.setNFSOSType(osType, m_tran)) {
                EvDebug::Error(kTag, "Could not setNFSOSType for backupset[%lu] false", backupSetId);
                return rc;
            }
            EvDebug::Error(kTag, "NAS OSTYPE SET:[%d]", osType);
        }
        if (m_archiving)
            if (backupSet->setArchvingEnabledBackupset(true, m_tran) != 0) {
                EvDebug::Error(kTag, "Could not setArchvingEnabledBackupset for backupset[%lu] false", backupSetId);
                return kArchivingFailed;
            }
        return 0;
    }

    long storeSubclientDefaults(ApplicationId& appId) {
        SubclientConf* subclient = appId.getSubclient();
        unsigned long subclientId = 0;
        if (subclient) subclient->getSubclientId(subclientId);
        if (subclientId == 0) {
            EvDebug::Error(kTag, "Could not determine subClient id for new FS jov under client [%lu]", m_clientId);
            return kNotBuilt;
        }
        for (const SubclientDefault& row : kSubclientDefaults) {
            if (!applies(row.when, m_archiving)) continue;
            if (int rc = row.apply(*subclient, m_tran)) {
                EvDebug::Error(kTag, row.failureLine, subclientId);
                return row.failureCode ? row.failureCode : rc;
            }
        }
        return subclient->update(m_tran);
    }

    // The client's finishing steps: each failure is logged and skips the
    // ones after it, the request still succeeding.
    void finishClient() {
        KZClient client(m_clientId);
        if (client.lookup(m_tran) != 0) {
            EvDebug::Error(kTag, "%s", "Lookup failed. Could not set client properties");
            return;
        }
        if (client.setUndeleted() != 0 || client.update(m_tran) != 0) {
            EvDebug::Error(kTag, "%s", "Could not reset install status of client");
            return;
        }
        EvDebug::DebugLvl(kTag, 8, "%s", "Reset the installed status of the client");
        if (PopulateActivity(m_tran).populateClientApptype(m_call.event, m_clientId, m_appType) != 1) {
            EvDebug::Error(kTag, "Could not enable activity for client[%lu], appType[%lu]", m_clientId, m_appType);
            return;
        }
        if (ClientProperties(m_clientId).setUseIndexingV2(true, m_tran) != 0) {
            EvDebug::Error(kTag, "%s", "Could not set indexing V2 on client");
            return;
        }
        EvDebug::DebugLvl(kTag, 1, "Indexing V2 Property is set for client : [%lu]", m_clientId);
        VQ_EnableSubclientIndex index(m_tran);
        const std::string clientText = "cId=" + std::to_string(m_clientId);
        const std::string agentText = "agentType=" + std::to_string(m_appType);
        index.setValues(clientText.c_str(), agentText.c_str(), 2);
        if (getOneRow(&index, false, -1, 0) == 0)
            EvDebug::Error(kTag, "%s", "Unable to enable subclient index");
        else
            EvDebug::DebugLvl(kTag, 1, "Subclient Index enabled for clientId %lu, appType %lu", m_clientId, m_appType);
        m_finished = true;
    }

    // Written once the agent is stored.
    void audit() {
        EvExternal names(0);
        char hostName[1024] = {};
        names.getClientNetHostName(static_cast<int>(m_clientId), hostName, nullptr, nullptr);
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(Msg::NasFileSystemAgentClient), true);
        parameter << (hostName[0] ? hostName : "Unknown Client");
        EvGuiAudit record(nullptr);
        record.setGUIAuditOperation(static_cast<int>(Msg::ClientPropertiesChanged), static_cast<int>(m_call.userId));
        record.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        record.guiAudit(0);
    }

    long failed(long code, const char* line) {
        EvDebug::Error(kTag, "%s", line);
        return code;
    }

    XmlCall& m_call;
    App::NasTurboFScreateReq& m_request;
    DBtran* m_tran = nullptr;
    unsigned long m_clientId = 0, m_appType = kFileSystemAgent;
    bool m_archiving = false, m_finished = false;
};

}  // namespace

long TopologyHandlers::NasTurboFScreateReq(MessageInfo* info, std::string& xml) {
    App::NasTurboFScreateReq request;
    runXmlFrame(kCreateAgent, info, xml, &request,
                [&](XmlCall& call) { return NasFileSystemAgent(call, request).create(); });
    return 0;
}
