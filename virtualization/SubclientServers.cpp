// The hypervisor servers that the subclients of a virtual-server backup set
// (or one subclient) use, each once, with the account of the first
// subclient that names it. The passwords go out in their stored form.

#include "virtualization/SubclientServers.h"
#include "catalogue/AppType.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "platform/entity/ApplProperties.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "getVirtualServerAllBSSubclientProp";
constexpr const char* kServersUnencoded = "Error [%d] returned from serialize.";
constexpr unsigned long kHalvornId = 2;
constexpr auto kVMwareHost = static_cast<unsigned long>(VsInstanceType::VMwareHost);
constexpr auto kVMwareVCenter = static_cast<unsigned long>(VsInstanceType::VMwareVCenter);
constexpr int kStoredPassword = 5;

constexpr auto kSubclientServers = XmlFrame::console("getVirtualServerAllBSSubclientProp")
                                       .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                       .lines(kErrorLines);

using Details = EVGui::ESXSubclientServerDetails;
namespace DetailsField = EVGui::ESXSubclientServerDetailsFields;
namespace Account = Common::UserPasswordFields;

uint32_t idOf(const FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? static_cast<uint32_t>(entity->getint64(field)) : 0;
}

// The entity path of the subclient (or, for subclient 0, of the backup set)
// as stored; false when none is stored.
bool storedPath(unsigned long backupSetId, unsigned long subclientId, EvAlertEx& alert) {
    std::optional<ApplicationRows::EntityPlace> place;
    ApplicationRows::EntityIds ids;
    ids.backupSetId = backupSetId;
    ids.subclientId = subclientId;
    ApplicationRows::firstPlace(
        subclientId != 0 ? ApplicationRows::Below::Subclient : ApplicationRows::Below::BackupSet, ids, place, nullptr);
    if (!place) return false;
    alert.setHalvornId(static_cast<long>(kHalvornId), nullptr);
    alert.setClientId(static_cast<long>(place->clientId), nullptr);
    alert.setappTypeId(static_cast<long>(place->appTypeId), nullptr);
    alert.setInstanceId(static_cast<long>(place->instanceId), nullptr);
    alert.setBackupsetId(static_cast<long>(place->backupSetId), nullptr);
    alert.setSubClientId(static_cast<long>(subclientId), nullptr);
    return true;
}

}  // namespace

bool setESXInformation(unsigned long instanceType, PropertiesList properties, Common::UserPassword& credentials,
                       std::vector<Details>& servers, Details& details) {
    bool added = false;
    for (const ApplProperty* property : properties) {
        const std::string& name = property->getName();
        const std::string& value = property->getStringValue();
        if ((instanceType == kVMwareVCenter && name == "Virtual Server ESX Host name") ||
            (instanceType == kVMwareHost && name == "Virtual Server ESX Server Name")) {
            const bool held = std::any_of(servers.begin(), servers.end(), [&](const Details& entry) {
                return entry.getstring(DetailsField::serverName) == value;
            });
            if (!held) {
                details.setstring(DetailsField::serverName, value);
                added = true;
            }
        } else if (name == "Virtual Server ESX User Name") {
            credentials.setstring(Account::userName, value);
        } else if (name == "Virtual Server ESX Password") {
            credentials.setpstringobject(Account::password, FkProtectedText{value, kStoredPassword});
        }
    }
    return added;
}

namespace {

// Appends the subclient's server, with its account, when no entry names it yet.
void addServer(unsigned long instanceType, const PropertiesList& properties, std::vector<Details>& servers) {
    Common::UserPassword credentials;
    Details details;
    if (!setESXInformation(instanceType, properties, credentials, servers, details)) return;
    details.setObjectAccessor(DetailsField::account, credentials);
    servers.push_back(details);
}

// The servers of the backup set's live subclients, each identified with the
// ids of the request's backup-set entity; the walk stops at the first
// subclient that cannot be read and keeps what it gathered.
void walkBackupSet(EvEvent& event, const KzEntities::BackupSetEntity* entity, unsigned long backupSetId,
                   unsigned long instanceType, std::vector<Details>& servers, bool& listed) {
    namespace B = KzEntities::BackupSetEntityFields;
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, static_cast<unsigned long>(AppType::VirtualServer),
                                                backupSetId, nullptr, 1) != 0) {
        event.Error(kTag, "%s", "Get Sub Client List Failed");
        return;
    }
    listed = true;
    const uint32_t client = idOf(entity, B::clientId), appType = idOf(entity, B::appTypeId),
                   instance = idOf(entity, B::instanceId), backupSet = idOf(entity, B::backupSetId);
    for (unsigned long subclientId : ids) {
        ApplicationId appId(kHalvornId, client, appType, instance, backupSet, subclientId);
        SubclientConf* subclient = appId.getApplicationId() == 0 ? appId.getSubclient() : nullptr;
        if (!subclient) {
            event.Error(kTag,
                        "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                        "subClient=%lu.",
                        static_cast<int>(kHalvornId), static_cast<int>(client), static_cast<int>(appType),
                        static_cast<int>(instance), static_cast<int>(backupSet), subclientId);
            return;
        }
        bool deleted = false;
        if (int rc = subclient->isDeleted(deleted)) {
            event.Error(kTag, "Error [%d] returned from isDeleted.", rc);
            return;
        }
        if (deleted) continue;
        PropertiesList properties;
        if (subclient->getProperties(properties) != 0) {
            event.Error(kTag, "Subclient configuration lookup failed for subclientId [%lu].", subclientId);
            return;
        }
        addServer(instanceType, properties, servers);
    }
}

}  // namespace

long VirtualizationHandlers::getVirtualServerAllBSSubclientProp(MessageInfo* info, std::string& xml) {
    EVGui::SubClientsESXListReq request;
    return runXmlFrame(kSubclientServers, info, xml, &request, [&](XmlCall& call) -> long {
        EvEvent& event = call.event;
        namespace R = EVGui::SubClientsESXListReqFields;
        const auto* backupSetEntity = request.getObjectAccessor<KzEntities::BackupSetEntity>(false, R::backupSet);
        const auto* subclientEntity = request.getObjectAccessor<KzEntities::SubClientEntity>(false, R::subclient);
        unsigned long backupSetId = idOf(backupSetEntity, KzEntities::BackupSetEntityFields::backupSetId);
        unsigned long instanceId = idOf(backupSetEntity, KzEntities::BackupSetEntityFields::instanceId);
        if (subclientEntity && subclientEntity->isSet(KzEntities::SubClientEntityFields::backupSetId))
            backupSetId = idOf(subclientEntity, KzEntities::SubClientEntityFields::backupSetId);
        const unsigned long subclientId = idOf(subclientEntity, KzEntities::SubClientEntityFields::subclientId);
        if (subclientEntity && subclientEntity->isSet(KzEntities::SubClientEntityFields::instanceId))
            instanceId = idOf(subclientEntity, KzEntities::SubClientEntityFields::instanceId);

        EVGui::SubClientsESXListRes response;
        if (backupSetId == 0 && subclientId == 0) {
            event.Error(kTag, "%s", "Error request is missing backupset Id and subclient Id.");
            return call.respondOrLeaveEmpty(response, kServersUnencoded);
        }
        if (instanceId == 0) {
            event.Error(kTag, "%s", "Error request is missing instance Id.");
            return call.respondOrLeaveEmpty(response, kServersUnencoded);
        }
        // The answer hands out stored passwords: the caller manages what is read.
        EvAlertEx alert;
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        if (!storedPath(backupSetId, subclientId, alert)) return call.respondOrLeaveEmpty(response, kServersUnencoded);
        std::string refusal;
        if (!ValidateSubclientSecurityCheck(info, &alert, kTag, "Subclient Properties", &refusal))
            return call.fail(refusal);

        unsigned long instanceType = kVMwareVCenter;
        if (InstanceTypeVirtualServer(instanceId).getInstanceType(instanceType, nullptr) != 0) {
            event.Error(kTag, "%s", "Failed to get instance type");
            instanceType = kVMwareVCenter;
        }
        std::vector<Details> servers;
        bool listed = true;
        if (subclientId != 0) {
            PropertiesList properties;
            Subclient subclient(subclientId);
            if (subclient.lookup() != 0 || subclient.getProperties(properties) != 0)
                event.Error(kTag, "Subclient configuration lookup failed for subclientId [%lu].", subclientId);
            addServer(instanceType, properties, servers);
        } else {
            listed = false;
            walkBackupSet(event, backupSetEntity, backupSetId, instanceType, servers, listed);
        }
        if (listed) response.setlistobject(EVGui::SubClientsESXListResFields::servers, servers);
        return call.respondOrLeaveEmpty(response, kServersUnencoded);
    });
}
