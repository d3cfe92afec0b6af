#include "topology/arrays/VServerEntries.h"

#include "Db/Tbl/SMConfigs.h"
#include "Db/Tbl/SMControlHost.h"
#include "Db/Tbl/SMMasterConfigs.h"
#include "platform/db/DBtable.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/log/EvDebug.h"
#include "topology/arrays/ArrayNasClients.h"
#include "topology/arrays/ArrayServices.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "long int addTunnelingConfiguration(ArrayClientDetails_t&, bool, std::string&, DBtran*)";
constexpr const char* kDetermineTag =
    "long int determineTunnelingConfigForVServer(ArrayClientDetails_t&, int, std::string&, DBtran*)";
constexpr const char* kTunnelingKey = "SMCONFIG_NAME_USE_TUNNELING";
constexpr const char* kTunnelingName = "Use Tunneling";
constexpr int kArrayAssociation = 3;

}  // namespace

long addTunnelingConfiguration(ArrayClientDetails& entry, bool useTunneling, std::string& errorText, DBtran* tran) {
    SMMasterConfigs master(tran);
    master.setWhere("KeyName = '%s'", kTunnelingKey);
    if (int rc = getOneRow(&master, false, -1, 0); rc != 0 && rc != 1004) {
        errorText =
            std::string("Failed to get Snap Configuration[") + kTunnelingKey + "]. Err[" + master.getErrorStr(rc) + "]";
        EvDebug::DebugLvl(kTag, 3, "%s, Failure in getting snap master configuration. Exiting...", errorText.c_str());
        return rc;
    }
    SnapConfig value;
    value.masterConfigId = master.getDataPtr()->Id;
    value.valueType = static_cast<uint32_t>(master.getDataPtr()->Type);
    value.enabled = true;
    value.commonOption = false;
    value.config.name = kTunnelingName;
    entry.assocType = kArrayAssociation;

    const int arrayId = static_cast<int>(entry.arrayInfo.array.id);
    if (arrayId >= 1) {
        SMConfigs stored(tran);
        stored.setWhere("MasterConfigId = %d AND ArrayId = %d AND AssocId = %d AND AssocType = %d",
                        value.masterConfigId, arrayId, arrayId, kArrayAssociation);
        if (int rc = getOneRow(&stored, false, -1, 0); rc != 0 && rc != 1004) {
            char text[128];
            std::snprintf(text, sizeof text, "Failed to get Snap Config Id for array[%d].", arrayId);
            errorText = text;
            EvDebug::DebugLvl(kTag, 3, "Failed to get Snap Config Id for array[%d]. Err[%s]", arrayId,
                              stored.getErrorStr(rc).c_str());
            return rc;
        }
        value.config.id = static_cast<uint32_t>(stored.getDataPtr()->ConfigId);
    }
    value.value = useTunneling ? "true" : "false";
    entry.snapConfigs.configs.push_back(std::move(value));
    return 0;
}

long determineTunnelingConfigForVServer(ArrayClientDetails& entry, int, std::string&, DBtran* tran) {
    SMControlHost_t host;
    if (SMControlHostDB::getInfo(static_cast<int>(entry.arrayInfo.array.id), host, tran) != 0)
        EvDebug::DebugLvl(kDetermineTag, 3, "Failed to read control host [%u]",
                          static_cast<unsigned>(entry.arrayInfo.array.id));
    const bool throughCluster = host.SMHostUserName[0] == '\0';
    for (SnapConfig& value : entry.snapConfigs.configs)
        if (value.config.name == kTunnelingName) value.value = throughCluster ? "true" : "false";
    return 0;
}

void fillStoredArrayEntry(ArrayClientDetails& entry) {
    ArrayInfo& info = entry.arrayInfo;
    const auto arrayId = static_cast<int32_t>(info.array.id);
    if (entry.arrayControllers.empty()) populateArrayControllerList(arrayId, entry.arrayControllers);
    if (info.credentialAssocId > 0) populateCredentialsFromCredMgr(info.credentialAssocId, info.credential);
    if (int32_t region = getArrayRegionId(arrayId); region > 0) info.region.regionId = region;
}

long configureVServerEntry(const ArrayClientDetails& entry, const char* tag, std::string& errorText, DBtran* tran) {
    const ArrayInfo& info = entry.arrayInfo;
    EvDebug::DebugLvl(
        tag, 1, "SetArrayDetails: calling ConfigureSMArrayEntries with controlId[%lu] arrayId[%s] clientId[%d].",
        static_cast<unsigned long>(info.array.id), info.array.name.c_str(), static_cast<int>(info.client.id));
    _AppSnapInfo snapInfo;
    snapInfo.controlHostId = info.array.id;
    snapInfo.arrayId = info.array.name;
    return ConfigureSMArrayEntries(snapInfo, info.client.id, errorText, tran);
}
