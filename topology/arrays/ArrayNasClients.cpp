// The NAS clients of arrays: the vendor table that names the new client's
// host and NAS code, the owner permissions as one list built from data, and
// the snapshot rows that tie the array to its client.

#include "topology/arrays/ArrayNasClients.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "platform/entity/stores/ArrayNasClientStore.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "topology/arrays/ArrayServices.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTag =
    "long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, "
    "long unsigned int, bool)";
constexpr const char* kOwnerTag = "addNASClientForArray";
constexpr const char* kConfigureTag = "EvAppMgr::ConfigureSMArrayEntries";
constexpr int kClientEntity = 3, kAddOperation = 0x54000157, kAddedParameter = 0x550000CA;
constexpr unsigned long kNasRelease = 16;

enum class HostRule { ArrayName, ControlHost, FirstAlias, HuaweiAlias, None };

struct NasVendorRow {
    const char* vendorName;
    int nasCode;
    HostRule host;
};

const NasVendorRow kNasVendors[] = {
    {"NetApp", 2, HostRule::ArrayName},           {"Dell EMC Isilon", 18, HostRule::ControlHost},
    {"Dell EMC Unity", 33, HostRule::FirstAlias}, {"Hitachi NAS", 9, HostRule::FirstAlias},
    {"Huawei", 32, HostRule::HuaweiAlias},        {"Dell EMC VNX / Celerra", 1, HostRule::FirstAlias},
    {"IBM XIV", 0, HostRule::ControlHost},        {"Dell EqualLogic", 0, HostRule::ControlHost},
    {"HPE EVA", 0, HostRule::ControlHost},        {"HPE 3PAR StoreServ", 0, HostRule::ControlHost},
};

const NasVendorRow& vendorRowOf(const std::string& name) {
    static const NasVendorRow kOther{"", 0, HostRule::None};
    for (const NasVendorRow& row : kNasVendors)
        if (name == row.vendorName) return row;
    return kOther;
}

// The new client's host name; a Huawei entry without aliases sets the
// warning text.
std::string hostNameOf(const ArrayInfo& info, HostRule rule, std::string& warning) {
    switch (rule) {
    case HostRule::ArrayName: return info.array.name;
    case HostRule::ControlHost: return info.controlHost;
    case HostRule::FirstAlias: return info.aliases.empty() ? info.array.name : info.aliases.front().name;
    case HostRule::HuaweiAlias:
        if (info.aliases.empty()) {
            warning = "There are no valid data interfaces for [" + info.controlHost + "]. Creating the client with [" +
                      info.controlHost + "] as the client host name";
            EvDebug::DebugLvl(kTag, 3, "%s", warning.c_str());
            return info.controlHost;
        }
        for (const ArrayInterface& alias : info.aliases)
            if (alias.type == 1) return alias.name;
        return info.aliases.front().name;
    case HostRule::None: break;
    }
    return "";
}

// The owner's permissions on a new client: the entries of kind 122 with
// these permissions, one of kind 121 with category 14 after the tenth.
constexpr int kPermissionsBefore[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kPermissionsAfter[] = {11, 12, 13, 15, 16, 18, 20, 22, 24, 25, 26, 27,
                                     29, 31, 32, 36, 35, 34, 33, 38, 39, 40, 41};

App::SecurityAssociationForEntityList ownerAssociations(unsigned long userId) {
    namespace G = KzEntities::GenericEntityFields;
    std::vector<KzEntities::GenericEntity> permissions;
    // One record changed between entries: fields set earlier stay set.
    KzEntities::GenericEntity permission;
    auto add = [&](int kind, int number) {
        permission.setint64(G::entityType, kind);
        permission.setint64(G::permissionId, number);
        permissions.push_back(permission);
    };
    for (int number : kPermissionsBefore) add(122, number);
    permission.setint64(G::categoryId, 14);
    add(121, 0);
    for (int number : kPermissionsAfter) add(122, number);
    App::SecurityPermissionSet set;
    set.setint64(App::SecurityPermissionSetFields::permissionKind, 2);
    set.setlistobject(App::SecurityPermissionSetFields::permissions, permissions);
    KzEntities::GenericEntity owner;
    owner.setint64(G::userId, static_cast<int64_t>(userId));
    App::SecurityAssociation association;
    association.setint64(App::SecurityAssociationFields::associationType, 2);
    association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                              std::vector<KzEntities::GenericEntity>{owner});
    association.setObjectAccessor(App::SecurityAssociationFields::permissions, set);
    App::SecurityAssociationForEntityList list;
    list.setlistobject(App::SecurityAssociationForEntityListFields::associations,
                       std::vector<App::SecurityAssociation>{association});
    return list;
}

bool ownersWanted() {
    int value = 1;
    return !KZPlatformInfo().getRegInt("~Rarazize", "SetOwnerOnNewNASClients", &value) || value != 0;
}

long fail(std::string& errorText, std::string text, long code) {
    errorText = std::move(text);
    return code;
}

// The time zone of the array's first access node, given to the new client.
void takeTimeZone(const ArrayClientDetails& entry, ClientProperties& properties, unsigned long clientId, DBtran* tran) {
    if (entry.arrayControllers.empty() || entry.arrayControllers.front().controller.id == 0) return;
    ClientProperties node(entry.arrayControllers.front().controller.id);
    unsigned long zoneId = 0;
    std::string zone;
    node.getClientTimeZoneId(zoneId, tran);
    node.getClientTimeZone(zone, tran);
    if (zoneId != 0 && properties.setClientTimeZoneId(zoneId, tran) != 0)
        EvDebug::Debug(kTag, "Could not Set TimeZoneID for new NAS client:[%d]", static_cast<int>(clientId));
    if (!zone.empty() && properties.setClientTimeZone(zone, tran) != 0)
        EvDebug::Debug(kTag, "Could not Set TimeZone for new NAS client:[%d]", static_cast<int>(clientId));
}

}  // namespace

long addNASClientForArray(ArrayClientDetails& entry, std::string& versionText, std::string& errorText,
                          unsigned long userId, DBtran* tran, unsigned long localeId, bool fromCommandLine) {
    ArrayInfo& info = entry.arrayInfo;
    const NasVendorRow& vendor = vendorRowOf(info.vendor.name);
    ncwAddNasClientV4 record;
    record.clientName = hostNameOf(info, vendor.host, errorText);
    record.hostName = "/";
    record.int1 = vendor.nasCode;
    record.int2 = 0;
    record.flag = true;
    record.text4 = versionText;
    long clientId = -1;
    EvMessageContainer messages;
    AddNasClientOQ(record, clientId, messages, tran);
    if (IsMultiSiteEnabled() && info.vendor.name == "NetApp" && clientId < 1 && messages.GetMessageID() == 0) {
        record.text3 = info.array.name + "_" + info.uniqueIdentifier;
        record.text5 = info.vServer.name.empty() ? info.array.name : info.vServer.name;
        AddNasClientOQ(record, clientId, messages, tran);
    }
    if (clientId <= 0) {
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to create NAS NDMP Client. Exiting...");
        return fail(errorText, "Failed to create NAS NDMP Client", Msg::ArrayNotConfiguredCheck);
    }
    const unsigned long id = static_cast<unsigned long>(clientId);
    KZClient client(id);
    if (int rc = client.lookup(tran)) {
        EvDebug::DebugLvl(kTag, 1, "Cannot lookup new NAS Client[%d]. Exiting...", static_cast<int>(id));
        return fail(errorText, "Client lookup failed for new NAS Client.", rc);
    }
    if (id > 1 && ownersWanted()) {
        EntityProperties owners(userId, localeId, false, tran);
        App::SecurityAssociationForEntityList list = ownerAssociations(userId);
        if (int rc = owners.setSecurityNew(list, fromCommandLine, kClientEntity, id, 0, 0, 0, 0, 0, 0, 0, 0, true)) {
            char text[2048];
            std::snprintf(text, sizeof text, "Failed to set owner on new client[%s] for array[%s]. Error[%d:%s]",
                          record.clientName.c_str(), info.array.name.c_str(), rc, owners.getErrorMessage().c_str());
            EvDebug::Error(kOwnerTag, "%s", text);
            return fail(errorText, text, rc);
        }
    }
    ClientProperties properties(id);
    properties.setNASClientType(static_cast<int>(info.nasClientType), tran);
    info.client.id = static_cast<uint32_t>(id);
    std::string release;
    if (!KzInstallManagerDBReader().GetReleaseStringFromReleaseId(release, kNasRelease)) {
        EvDebug::Error(kTag, "%s", "Could not Set SP Version Info");
        return fail(errorText, "Failed to get SP Version Info", 1);
    }
    if (int rc = properties.setVersionInfo(release, tran)) {
        EvDebug::Error(kTag, "Failed to set Version Info for Client[%s]. Err[%s]", info.array.name.c_str(),
                       properties.getErrorString(rc).c_str());
        return fail(errorText, "Failed to set Version Info for Client[" + info.array.name + "].", rc);
    }
    if (!SetNASClientVersion(properties, id, vendor.nasCode, versionText, tran, true, true, false))
        EvDebug::Error(kTag, "Failed to set the client version properties for client[%s].", info.array.name.c_str());
    takeTimeZone(entry, properties, id, tran);
    EvGuiAudit audit(tran);
    audit.SetEntityParam(kClientEntity, static_cast<int>(id));
    audit.setGUIAuditOperation(kAddOperation, static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(kAddedParameter, true);
    parameter << info.array.name.c_str();
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    audit.guiAudit();
    return 0;
}

long ConfigureSMArrayEntries(_AppSnapInfo snapInfo, unsigned long clientId, std::string& errorText, DBtran* tran) {
    unsigned long arrayId = 0;
    if (int rc = configureSnapshotArrayRows(static_cast<unsigned long>(snapInfo.controlHostId), snapInfo.arrayId,
                                            clientId, errorText, arrayId, tran)) {
        EvDebug::DebugLvl(kConfigureTag, 3, "%s, Exiting...", errorText.c_str());
        return rc;
    }
    EvDebug::DebugLvl(kConfigureTag, 3,
                      "Configuring SMControlHostMap with Client Id [%lu], ControlHostId [%lu], ArrayId[%lu]", clientId,
                      static_cast<unsigned long>(snapInfo.controlHostId), arrayId);
    EvDebug::DebugLvl(kConfigureTag, 3,
                      "Successfully configured SMControlHost, SMArray and SMArrayCtrlHostMap with Client Id [%lu]",
                      clientId);
    return 0;
}
