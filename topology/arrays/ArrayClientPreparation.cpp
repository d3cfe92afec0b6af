// The clients of new array entries: a pseudo client for the arrays without
// a NAS side, a NAS client for the others (none for a LUN-only Unity or an
// older Huawei), and a client the console chose or matching found brought in
// line with the array. Everything runs on the request's transaction, so a
// later failure of the request leaves no client behind.

#include "topology/arrays/ArrayClientPreparation.h"

#include "Db/Tbl/APP_Client.h"
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/stores/ArrayNasClientStore.h"
#include "platform/log/EvDebug.h"
#include "topology/arrays/ArrayNasClients.h"

namespace {

constexpr const char* kTag = "prepareArrayClients";
constexpr int kStorageArrayClient = 77;  // the pseudo-client kind of an array
constexpr int kArrayClientFlags = 3;
constexpr uint32_t kNoClient = 1;
constexpr unsigned long kNasOperatingSystem = 19;
constexpr long kPseudoClientFailed = -1;

const ArrayVendor kVendors[] = {
    {"NetApp", true, ArrayClientKind::NasClient},
    {"Dell EMC Isilon", true, ArrayClientKind::NasClient},
    {"Dell EMC Unity", true, ArrayClientKind::NasClientUnlessCleared},
    {"Hitachi NAS", true, ArrayClientKind::NasClient},
    {"Huawei", true, ArrayClientKind::NasClientUnlessCleared},
    {"Dell EMC VNX / Celerra", true, ArrayClientKind::NasClient},
    {"IBM XIV", false, ArrayClientKind::PseudoClient},
    {"Dell EqualLogic", false, ArrayClientKind::PseudoClient},
    {"HPE EVA", false, ArrayClientKind::PseudoClient},
    {"HPE 3PAR StoreServ", false, ArrayClientKind::PseudoClient},
};

// What a NAS operating-system type sets on an aligned client.
struct NasTypeSettings {
    int nasType;
    unsigned long capabilities;
    int appType;  // 0: not written
};
constexpr NasTypeSettings kNasTypes[] = {{1, 0, 6},  {2, 0x88000CB, 5}, {9, 0, 7}, {18, 8, 3},
                                         {32, 0, 9}, {33, 0, 8},        {34, 0, 2}};

NasTypeSettings settingsOf(int nasType) {
    for (const NasTypeSettings& row : kNasTypes)
        if (row.nasType == nasType) return row;
    return {nasType, 0, 0};
}

// The pseudo client named after the array, marked as an array's client: 0
// with its id in the entry, else -1.
long createArrayPseudoClient(ArrayInfo& info, unsigned long userId, DBtran* tran) {
    KzEntities::GenericEntity client;
    client.setstring(KzEntities::GenericEntityFields::clientName, info.array.name);
    client.setint64(KzEntities::GenericEntityFields::entityType, kStorageArrayClient);
    App::Record161 options;
    options.setint64(App::Record161Fields::value, 0);
    App::CreatePseudoClientRequest request;
    request.setObjectAccessor(App::CreatePseudoClientRequestFields::client, client);
    request.setObjectAccessor(App::CreatePseudoClientRequestFields::options, options);
    request.getObjectAccessor(true, App::CreatePseudoClientRequestFields::header)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(userId));
    std::string xml;
    request.serialize(xml);
    LibConfigAppClientProp service(0LL, tran);
    if (service.createPseudoClient(xml) != 0) {
        EvDebug::Error(kTag, "Unable to createPseudoClient: %s", service.getErrorMessage().c_str());
        return kPseudoClientFailed;
    }
    APP_Client row(tran);
    row.setWhere("name = '%s'", info.array.name.c_str());
    if (getOneRow(&row, false, -1, 0) != 0) {
        EvDebug::Error(kTag, "Failed to get APP_Client row info for name [%s]", info.array.name.c_str());
        return kPseudoClientFailed;
    }
    if (row.rowUpdate("specialClientFlags = %d", kArrayClientFlags) != 0) {
        EvDebug::Error(kTag, "Failed to update specialClientFlags for ctrlHostName = [%s]", info.array.name.c_str());
        return kPseudoClientFailed;
    }
    info.client.id = static_cast<uint32_t>(row.getDataPtr()->id);
    return 0;
}

// A client of a new entry brought in line with the array: its NAS client
// type, and for a NAS client whose NAS type is not known yet the operating
// system, NAS type, capabilities, application type and version the vendor
// gives.
long alignClient(const ArrayInfo& info, const std::string& versionText, std::string& errorText, DBtran* tran) {
    KZClient client(info.client.id);
    if (int rc = client.lookup(tran)) {
        errorText = "Client lookup failed for host[" + info.array.name + "].";
        EvDebug::Error(kTag, "Client lookup failed for host[%s]. DB Err[%d]", info.array.name.c_str(), rc);
        return Msg::GUIMSG_DBERROR;
    }
    ClientProperties& properties = client.getClientProperties();
    properties.setNASClientType(static_cast<int>(info.nasClientType), tran);
    unsigned long operatingSystem = 0;
    client.getOperatingSystemId(operatingSystem, tran);
    if (operatingSystem != kNasOperatingSystem) return 0;
    int known = 0;  // nothing stored: not known yet
    properties.getNasOSType(known, tran);
    if (known != 0) return 0;
    std::string name;
    client.getName(name, tran);
    const int nasType = NasUtil::getOsTypeFromArrayEngine(info.vendor.name);
    const int systemId = NasUtil::getClientOsIdFromOsType(nasType);
    if (static_cast<unsigned long>(systemId) != kNasOperatingSystem) {
        client.setOperatingSystemId(static_cast<unsigned long>(systemId));
        client.update(tran);
        EvDebug::Debug(kTag,
                       "NAS client [%s] updated to operating system ID [%d]. Determined based on a new Array "
                       "Management entry for this client.",
                       name.c_str(), systemId);
    }
    if (nasType == 0) return 0;
    const NasTypeSettings settings = settingsOf(nasType);
    properties.setNasOSType(nasType, tran);
    properties.setNasCapabilities(settings.capabilities, tran);
    if (settings.appType) properties.setClientAppType(settings.appType, tran);
    SetNASClientVersion(properties, info.client.id, nasType, versionText, tran, true, true, false);
    EvDebug::Debug(kTag,
                   "NAS client [%s] properties updated to OS type [%u]. Determined based on a new Array Management "
                   "entry for this client.",
                   name.c_str(), static_cast<unsigned>(nasType));
    return 0;
}

// The client of a new entry that names none.
long giveClient(ArrayClientDetails& entry, const ArrayVendor* vendor, std::string& versionText, std::string& errorText,
                unsigned long userId, DBtran* tran, unsigned long localeId, bool fromCommandLine) {
    ArrayInfo& info = entry.arrayInfo;
    const ArrayClientKind kind = vendor ? vendor->client : ArrayClientKind::NasClient;
    if (kind == ArrayClientKind::PseudoClient) return createArrayPseudoClient(info, userId, tran);
    if (kind == ArrayClientKind::NasClientUnlessCleared && !entry.createNASClient) {
        if (info.vendor.name == "Huawei")
            EvDebug::Debug(kTag,
                           "The array [%s] may be on an older firmware version which does not support certain REST "
                           "API calls. NAS client not added for this array.",
                           info.array.name.c_str());
        else
            EvDebug::Debug(kTag,
                           "New Array Management entry [%s] corresponds to a Dell EMC Unity lun configuration. NAS "
                           "client does not need to be added.",
                           info.array.name.c_str());
        info.client.id = kNoClient;
        return 0;
    }
    if (long rc = addNASClientForArray(entry, versionText, errorText, userId, tran, localeId, fromCommandLine)) {
        EvDebug::Error(kTag, "Error in adding a NAS client for host[%s]", info.array.name.c_str());
        return rc;
    }
    return 0;
}

}  // namespace

const ArrayVendor* arrayVendorOf(const std::string& vendorName) {
    for (const ArrayVendor& vendor : kVendors)
        if (vendorName == vendor.name) return &vendor;
    return nullptr;
}

long prepareArrayClients(std::vector<ArrayClientDetails>& entries, std::string& versionText, std::string& errorText,
                         unsigned long userId, DBtran* tran, unsigned long localeId, bool fromCommandLine) {
    for (ArrayClientDetails& entry : entries) {
        if (!entry.arrayAdd) continue;
        const ArrayInfo& info = entry.arrayInfo;
        long rc = 0;
        if (info.client.id == 0)
            rc = giveClient(entry, arrayVendorOf(info.vendor.name), versionText, errorText, userId, tran, localeId,
                            fromCommandLine);
        else if (!(info.vendor.name == "Dell EMC VNX / Celerra" && info.client.id == kNoClient))
            rc = alignClient(info, versionText, errorText, tran);
        if (rc) return rc;
    }
    return 0;
}
