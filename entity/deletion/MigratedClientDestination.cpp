// A client migrated from another central server, once it names this one:
// its package records, what the source switched off switched on again under
// this Halvorn, and its configuration here.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMigration.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/MigratedClientRecords.h"

#include "Db/Proc/HJMSetLibrariesAccessible.h"
#include "Db/Proc/HJM_IsClientLevelConfigure.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/HJMDisabledEntities.h"
#include "Db/Tbl/MMDataPath.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/MigratedClientAppTypes.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/JMActivityCtrl.h"
#include "platform/settings/KZPlatformInfo.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kSyncTag = "EvAppMgr::syncPackagesWithClientRegistry";
constexpr const char* kReEnableTag = "EvAppMgr::hjmReEnableClientActivityAfterNameChange";
constexpr const char* kConfigureTag = "EvAppMgr::hjmConfigureClientAfterNameChange";
constexpr int kNoRow = 100;
constexpr int kMigratedAway = 32, kMigratedPackages = 2, kRemoteClient = 512, kEnabledPath = 4;
constexpr long long kSyncFromRegistry = 16;
constexpr size_t kNameSize = 256;

// The request that has the install manager read the client's packages from its registry.
KZInstallManager::ClientSetup packageSyncRequest(unsigned long clientId) {
    namespace Setup = KZInstallManager::ClientSetupFields;
    KZInstallManager::ClientSetup request;
    request.setint64(Setup::setupType, kSyncFromRegistry);
    char hostName[kNameSize] = {}, clientName[kNameSize] = {};
    const KZPlatformInfo platform;
    platform.getRarazizerHostName(hostName, sizeof hostName);
    platform.getRarazizerClientName(clientName, sizeof clientName);
    auto* server =
        request.getObjectAccessor<KZInstallManager::OQClientInfo>(true, Setup::oqClientInfo)
            ->getObjectAccessor<KzEntities::ClientEntity>(true, KZInstallManager::OQClientInfoFields::client);
    server->setstring(KzEntities::ClientEntityFields::hostName, hostName);
    server->setstring(KzEntities::ClientEntityFields::clientName, clientName);

    KZClient client(clientId);
    std::string netHostName, shortName;
    unsigned long kzdPort = 0, evmgrcPort = 0;
    client.getNetworkHostname(netHostName);
    client.getShortName(shortName);
    client.getKZDPort(kzdPort);
    client.getevmgrcPort(evmgrcPort);
    KZInstallManager::ClientsComposition composition;
    auto* moved =
        composition.getObjectAccessor<App::ClientInfo>(true, KZInstallManager::ClientsCompositionFields::clientInfo)
            ->getObjectAccessor<App::Client>(true, App::ClientInfoFields::client);
    auto* entity = moved->getObjectAccessor<KzEntities::ClientEntity>(true, App::ClientFields::clientEntity);
    entity->setstring(KzEntities::ClientEntityFields::hostName, netHostName);
    entity->setstring(KzEntities::ClientEntityFields::clientName, shortName);
    entity->setint64(KzEntities::ClientEntityFields::clientId, static_cast<long long>(clientId));
    moved->setint64(App::ClientFields::kzdPort, static_cast<long long>(kzdPort));
    moved->setint64(App::ClientFields::evmgrcPort, static_cast<long long>(evmgrcPort));
    request.setlistobject(Setup::compositions, std::vector<KZInstallManager::ClientsComposition>{composition});
    return request;
}

// The recorded activities and data paths switched on again, then their records removed.
bool switchRecordedOn(unsigned long clientId, const char* clientName) {
    const int id = static_cast<int>(clientId);
    HJMDisabledEntities records(nullptr);
    records.setWhere("clientId = %d", id);
    int count = 0, status = 0;
    while ((status = getNextRow(&records, &count, -1, 0)) == 0) {
        const HJMDisabledEntities_t& record = *records.getDataPtr();
        if (record.entityType == kDisabledActivity) {
            const KZActivityType kind = record.value == KZ_ACTIVITY_BACKUP ? KZ_ACTIVITY_BACKUP : KZ_ACTIVITY_RESTORE;
            if (!JMActivityCtrl::enableClient(clientId, kind)) {
                EvDebug::Debug(kReEnableTag, "Error. Failed to enable activiy [%d] on client [%s - %d].", record.value,
                               clientName, id);
                return false;
            }
        } else if (record.entityType == kDisabledDataPath) {
            MMDataPath path(nullptr);
            path.setWhere("DataPathId = %d", record.value);
            const int updated = path.rowUpdate("flag = (flag | %d)", kEnabledPath);
            if (updated != 0 && updated != kNoRow) {
                EvDebug::Debug(kReEnableTag,
                               "Error. Failed to re-enable DataPath [%d] of Brankel [%s - %d], ErrorCode[%d], "
                               "ErrorMessage[%s].",
                               record.value, clientName, id, updated, path.getErrorStr(updated).c_str());
                return false;
            }
        }
    }
    if (status != kNoRow) {
        EvDebug::Debug(kReEnableTag,
                       "Error. Failed get diabled activity list from Rarazize DataBase for  client [%s - %d], "
                       "ErrorCode[%d], ErrorMessage[%s].",
                       clientName, id, status, records.getErrorStr(status).c_str());
        return false;
    }
    HJMDisabledEntities all(nullptr);
    all.setWhere("clientId = %d", id);
    status = all.rowDelete();
    if (status != 0 && status != kNoRow) {
        EvDebug::Debug(kReEnableTag,
                       "Error. Failed delete diabled activity list from Rarazize DataBase for client [%s - %d], "
                       "ErrorCode[%d], ErrorMessage[%s].",
                       clientName, id, status, all.getErrorStr(status).c_str());
        return false;
    }
    return true;
}

// The reconfiguration request of the client, or of its one agent `appTypeId`.
std::string reconfigurationRequest(unsigned long clientId, long long appTypeId,
                                   const KzEntities::ProcessingInstructionInfo& header) {
    namespace Req = TMMsg::ClientReconfigurationReqFields;
    TMMsg::ClientReconfigurationReq request;
    static_cast<FkMessageBase&>(*request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Req::header)) =
        header;
    request.getObjectAccessor<KzEntities::ClientEntity>(true, Req::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, static_cast<long long>(clientId));
    if (appTypeId > 0) {
        KzEntities::JOVEntity agent;
        agent.setint64(KzEntities::JOVEntityFields::appTypeId, appTypeId);
        request.setlistobject(Req::agents, std::vector<KzEntities::JOVEntity>{agent});
    }
    std::string xml;
    return request.serialize(xml, false) == 0 ? xml : std::string();
}

// The reconfiguration handler's envelope: the caller the header names.
std::unique_ptr<MessageInfo> headerEnvelope(KzEntities::ProcessingInstructionInfo& header) {
    namespace Header = KzEntities::ProcessingInstructionInfoFields;
    auto envelope = std::make_unique<MessageInfo>();
    if (const auto* user = header.getObjectAccessor<KzEntities::UserEntity>(false, Header::user))
        envelope->userId = static_cast<uint32_t>(user->getint64(KzEntities::UserEntityFields::id));
    uint16_t locale = 0;
    if (const auto* given = header.getObjectAccessor<KzEntities::LocaleEntity>(false, Header::locale))
        locale = static_cast<uint16_t>(given->getint64(KzEntities::LocaleEntityFields::locale));
    envelope->setRequestValue(MessageInfo::makeRequestValue(locale, 0));
    return envelope;
}

// The client reconfigured as a whole, or each agent its migration recorded.
long reconfigure(EntityDeletionHandlers& manager, unsigned long clientId,
                 KzEntities::ProcessingInstructionInfo& header) {
    const int id = static_cast<int>(clientId);
    SprocWrapper<HJM_IsClientLevelConfigure, HJM_IsClientLevelConfigure_t> level(kConfigureTag, nullptr);
    level.getCursor()->setValues(id);
    std::vector<long long> appTypes;
    const bool read = getOneRow(level.getCursor(), false, -1, 0) == 0;
    const bool clientLevel = read && level.getDataPtr()->isClientLevelConfig != 0;
    if (!read || (!clientLevel && readMigratedClientAppTypes(clientId, appTypes, nullptr) != 0)) {
        EvDebug::Error(kConfigureTag,
                       "Failed to check if configure is for client or for some appTypes - for clientId: %d]", id);
        return Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE;
    }
    if (clientLevel) appTypes = {0};
    const std::unique_ptr<MessageInfo> envelope = headerEnvelope(header);
    for (const long long appTypeId : appTypes) {
        std::string request = reconfigurationRequest(clientId, appTypeId, header);
        if (request.empty()) {
            EvDebug::Debug(kConfigureTag, "%s",
                           clientLevel ? "Serialize failed for client level ReconfigReq."
                                       : "Serialize failed for agent level ReconfigReq.");
            return Msg::GUIMSG_XML_SERIAL_FAILED_ERR;
        }
        manager.onMsgReconfigureClient(envelope.get(), request);
        TMMsg::GenericResp answer;
        if (answer.unserialize(request) == 0 && genericResponseCode(answer, nullptr) == 0) continue;
        if (clientLevel)
            EvDebug::Error(kConfigureTag, "Failed to configure the client [id : %d].", id);
        else
            EvDebug::Error(kConfigureTag, "Failed to configure the client [id : %d] appTypeId [ %d ] .", id,
                           static_cast<int>(appTypeId));
        return Msg::ClientNotReconfigured;
    }
    return 0;
}

// The libraries of media server `id` made accessible to it, on `tran`.
long attachLibraries(int id, const char* clientName, FrameTransaction& tran) {
    if (tran.start() != 0) return Msg::LibrariesNotAccessibleToBrankel;
    SprocWrapper<HJMSetLibrariesAccessible, HJMSetLibrariesAccessible_t> libraries(kConfigureTag, tran);
    libraries.getCursor()->setValues(id, 0);
    if (getOneRow(libraries.getCursor(), false, -1, 0) != 0) {
        EvDebug::Error(kConfigureTag, "Error. Failed to attach libraries to migrated Brankel [%s - %d]. Error [%s]",
                       clientName, id, libraries.getDataPtr()->errStr);
        return Msg::LibrariesNotAccessibleToBrankel;
    }
    if (tran.commit() != 0) return Msg::LibrariesNotAccessibleToBrankel;
    EvDebug::Debug(kConfigureTag, "Successfully attached libraries to Brankel [%s - %d].", clientName, id);
    return 0;
}

}  // namespace

bool EntityDeletionHandlers::syncPackagesWithClientRegistry(unsigned long clientId) {
    KZInstallManager::ClientSetup request = packageSyncRequest(clientId);
    KZInstallManager::ClientSetup* reply = nullptr;
    const int status = SynchPackagesWithRemoteClients(&request, &reply);
    const std::unique_ptr<KZInstallManager::ClientSetup> answer(reply);
    if (status == 0) {
        EvDebug::DebugLvl(kSyncTag, 6, "%s", "Successfully synced package information from client registry.");
        return true;
    }
    const auto* error = answer ? answer->getObjectAccessor<KZInstallManager::SIMError>(
                                     false, KZInstallManager::ClientSetupFields::simError)
                               : nullptr;
    if (!error) {
        EvDebug::Error(kSyncTag, "%s",
                       "SynchPackagesWithRemoteClients Failed with Unknown Error.Please check KZInstallManager.log for "
                       "more details.");
        return false;
    }
    EvDebug::Error(kSyncTag, ":%s:%d: SynchPackagesWithRemoteClients Failed with errorCode [%lu] ", __FILE__, __LINE__,
                   static_cast<unsigned long>(error->getint64(KZInstallManager::SIMErrorFields::errorCode)));
    if (error->isSet(KZInstallManager::SIMErrorFields::errorText))
        EvDebug::Error(kSyncTag, ":%s:%d: Error string [%s]", __FILE__, __LINE__,
                       error->getstring(KZInstallManager::SIMErrorFields::errorText).c_str());
    return false;
}

// Each statement stands alone: what changed before a failure stays, and the
// records left are switched on by a later run.
bool EntityDeletionHandlers::hjmReEnableClientActivityAfterNameChange(unsigned long clientId, const char* clientName) {
    const auto now = static_cast<unsigned long>(std::time(nullptr));
    const int id = static_cast<int>(clientId);
    APP_Client client(nullptr);
    client.setWhere("id = %d", id);
    if (const int status = client.rowUpdate(
            "specialClientFlags = (CASE WHEN EXISTS(SELECT 1 FROM simInstalledPackages WHERE ClientId = App_Client.id) "
            "THEN (specialClientFlags & (~(%d | %d | %d))) ELSE (specialClientFlags & (~(%d |%d))) END), modified = "
            "%lu",
            kMigratedAway, kMigratedPackages, kRemoteClient, kMigratedAway, kRemoteClient, now)) {
        EvDebug::Debug(kReEnableTag,
                       "Error. Failed to unset migrated flag on client [%s - %d], ErrorCode[%d], ErrorMessage[%s].",
                       clientName, id, status, client.getErrorStr(status).c_str());
        return false;
    }
    APP_ClientProp owner(nullptr);
    owner.setIsolationType(4);
    owner.setWhere(" componentNameId = %d AND attrName = 'OwnerHalvornId'", id);
    const int status = owner.rowUpdate(" attrVal = 2 ");
    if (status != 0 && status != kNoRow) {
        EvDebug::Debug(kReEnableTag,
                       "Error. Failed to set the OwnerHalvornId propety for the client [%s - %d], ErrorCode[%d], "
                       "ErrorMessage[%s].",
                       clientName, id, status, owner.getErrorStr(status).c_str());
        return false;
    }
    if (!switchRecordedOn(clientId, clientName)) return false;
    const MediaServerRead host = readMediaServer(id, true, nullptr, 0, kReEnableTag, clientName);
    if (!host.read) return false;
    return !host.found || markMediaServerOnline(id, now, kReEnableTag, clientName);
}

long EntityDeletionHandlers::hjmConfigureClientAfterNameChange(unsigned long clientId, const char* clientName,
                                                               bool& clientConfigured, std::string& error,
                                                               KzEntities::ProcessingInstructionInfo& header,
                                                               FrameTransaction& tran) {
    const int id = static_cast<int>(clientId);
    long code = reconfigure(*this, clientId, header);
    MediaServerRead host;
    if (code == 0) {
        if (tran.start() == 0) host = readMediaServer(id, false, tran, 0, kConfigureTag, clientName);
        code = host.read && tran.commit() == 0 ? 0 : Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE;
    }
    if (code == 0) {
        clientConfigured = true;
        EvDebug::Debug(kConfigureTag, "Successfully configured client [%s - %d].", clientName, id);
        if (host.found) code = attachLibraries(id, clientName, tran);
    }
    if (code == 0) return 0;
    tran.rollback();
    if (clientConfigured)
        EvDebug::Debug(kConfigureTag, "Failed to attach libraries to Brankel [%s - %d], ErrorCode[%d]", clientName, id,
                       static_cast<int>(code));
    else
        EvDebug::Debug(kConfigureTag, "Error. Failed to configure client [%s - %d], ErrorCode[%d].", clientName, id,
                       static_cast<int>(code));
    char text[1024] = {};
    EvEvent().evPrintf(static_cast<unsigned long>(code), text, sizeof text);
    error = text;
    return code;
}
