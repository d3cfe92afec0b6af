#include "topology/arrays/ArrayServices.h"

#include "Db/Proc/AppCheckIfClientMultiSiteEnabled.h"
#include "Db/Proc/MM_SMGetLastSuccessfulAccessNodeForArray.h"
#include "Db/Tbl/APP_AdvanceSettings.h"
#include "Db/Tbl/SMControlHost.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/entity/media/KZMMDBSnapInfo.h"
#include "platform/entity/media/MMConfigsDB.h"
#include "platform/log/EvDebug.h"
#include "platform/net/KZHostByName.h"

#include <cstdlib>
#include <list>

namespace {

constexpr const char* kTag = "ArrayServices";
constexpr const char* kMultiSiteParameter = "MMS2_CONFIG_SNAP_MULTI_TENANT_SITE";
constexpr int kStorageArrayEntity = 153;
constexpr unsigned kReadUncommitted = 4;
constexpr int kNoRow = 100;

}  // namespace

bool IsMultiSiteEnabled() {
    int value = 0;
    if (MMConfigsDB::getConfigParamValue(kMultiSiteParameter, value, nullptr) != 0 || value != 1) return false;
    EvDebug::DebugLvl(kTag, 0, "MultiSite config is enabled");
    return true;
}

bool isClientMultiSiteEnabled(int32_t clientId) {
    if (clientId <= 0) {
        EvDebug::DebugLvl(kTag, -1, "Invalid input");
        return false;
    }
    AppCheckIfClientMultiSiteEnabled check(nullptr);
    check.setValues(clientId);
    if (getOneRow(&check, false, -1, 0) == 0 && check.getDataPtr()->oISMSEnabled != 0) {
        EvDebug::DebugLvl(kTag, 0, "The client [%d] can be used for Multitsite related operations", clientId);
        return true;
    }
    EvDebug::DebugLvl(kTag, -1, "Unable to determine if the client [%d] can be used for Multisite related operations",
                      clientId);
    return false;
}

void buildXMLToGetLastAccessNodeForArray(int32_t controlHostId, std::string& xml) {
    xml = "<MM_SMGetLastSuccessfulAccessNodeForArrayReq><ArrayNum>" + std::to_string(controlHostId) +
          "</ArrayNum></MM_SMGetLastSuccessfulAccessNodeForArrayReq>";
}

bool getLastSeenBZForArrayFromArrayNum(int32_t controlHostId, uint64_t& clientId) {
    if (controlHostId <= 0) {
        EvDebug::DebugLvl(kTag, -1, "Invalid input");
        return false;
    }
    std::string xml;
    buildXMLToGetLastAccessNodeForArray(controlHostId, xml);
    EvDebug::DebugLvl(kTag, 10, "XML input to stored procedure: [%s]", xml.c_str());
    MM_SMGetLastSuccessfulAccessNodeForArray query(nullptr);
    query.setValues(xml.c_str());
    if (getOneRow(&query, false, -1, 0) == 0) {
        clientId = static_cast<uint64_t>(static_cast<uint32_t>(query.getDataPtr()->o_lastSeenAccessNodeId));
        if (clientId != 0) {
            EvDebug::DebugLvl(kTag, 0, "The last successful BZ for the array [%d] is [%lu]", controlHostId,
                              static_cast<unsigned long>(clientId));
            return true;
        }
    }
    EvDebug::DebugLvl(kTag, -1, "Unable to get the last seen access node for array [%d]", controlHostId);
    return false;
}

void getArrayNameFromDB(int32_t controlHostId, std::string& name, DBtran* tran) {
    SMControlHost_t host;
    name = SMControlHostDB::getInfo(controlHostId, host, tran) == 0 ? host.SMArrayId : "";
}

void populateArrayControllerList(int32_t controlHostId, std::vector<ArrayController>& controllers) {
    EvDebug::DebugLvl(kTag, 3, "Fetching the array controllers associated with the controlHostId [%d]", controlHostId);
    KZMMDBSnapInfo snap(false);
    std::list<SMArrayControllerInfo> found;
    std::string error;
    snap.getArrayControllerList(controlHostId, found, error, 0, 0, 0, 0);
    if (!error.empty() || found.empty()) return;
    for (const SMArrayControllerInfo& item : found) {
        ArrayController controller;
        controller.arrayControllerId = item.getArrayControllerId();
        controller.controller = {static_cast<uint32_t>(item.getClientId()), item.getClientName()};
        controller.options.push_back({{static_cast<uint32_t>(item.getOptions()), "Pruning"}, item.getOptions() > 0});
        controllers.push_back(std::move(controller));
    }
}

void populateCredentialsFromCredMgr(int32_t assocId, CredentialEntity& credential) {
    CredentialMgrHelper credentials;
    int credentialId = 0, entityId = 0, entityType = 0;
    if (credentials.getCredentialIdFromAssocIdForEntity(assocId, credentialId, entityId, entityType, nullptr) != 0) {
        EvDebug::DebugLvl(kTag, 3, "Failed to get the credentialId for AssocId [%d]", assocId);
        return;
    }
    std::string name;
    if (credentialId >= 1 && credentials.getCredentialNameForId(credentialId, name, nullptr) == 0) {
        credential = {credentialId, name};
        EvDebug::DebugLvl(kTag, 3, "Found credentialID [%d] and credentialName [%s] for AssocId [%d]", credentialId,
                          name.c_str(), assocId);
        return;
    }
    EvDebug::DebugLvl(kTag, 3, "Failed to get the credentialName for Credential Id [%d]", credentialId);
}

int32_t getArrayRegionId(int32_t controlHostId) {
    APP_AdvanceSettings settings(nullptr);
    settings.setIsolationType(kReadUncommitted);
    settings.setWhere("entityType = %d AND entityId = %d AND keyName = 'Region ID' AND enabled = 1 AND deleted = 0",
                      kStorageArrayEntity, controlHostId);
    const int rc = getOneRow(&settings, false, -1, 0);
    if (rc == kNoRow) {
        EvDebug::DebugLvl(kTag, 0, "The array [%d] is not associated to any region", controlHostId);
        return 0;
    }
    if (rc != 0 && rc != 1004) {
        EvDebug::DebugLvl(kTag, -1, "Failed to get the region associated with the array [%d]", controlHostId);
        return 0;
    }
    const char* value = settings.getDataPtr()->value;
    const auto region = static_cast<int32_t>(value ? std::strtol(value, nullptr, 10) : 0);
    EvDebug::DebugLvl(kTag, 0, "The array [%d] is associated with the region [%d]", controlHostId, region);
    return region;
}

bool checkIfArrayMatchedByClientHostName(const std::string& hostName, const std::vector<ArrayInterface>& aliases) {
    std::string address;
    if (int rc = KZ_gethostbyname(hostName, KZ_preferredAddressFamily(), address)) {
        EvDebug::DebugLvl(kTag, 3, "Unable to get IP address list for host[%s]. Err[%s]", hostName.c_str(),
                          std::to_string(rc).c_str());
        return false;
    }
    for (const ArrayInterface& alias : aliases)
        if (alias.name == address) {
            EvDebug::DebugLvl(kTag, 3,
                              "The clienthostName [%s] with IP address [%s] matches with the array alias [%s].",
                              hostName.c_str(), address.c_str(), alias.name.c_str());
            return true;
        }
    return false;
}

std::string withoutBracketedPart(const std::string& text) {
    const size_t open = text.find('['), close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return text;
    return text.substr(0, open) + text.substr(close + 1);
}
