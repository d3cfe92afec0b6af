// The property rows of an index server and the job check on its search cloud.

#include "Db/Tbl/APP_ComponentProp.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/log/EvDebug.h"
#include "reports/search/ReportsSearchHandlers.h"

#include <cstring>
#include <string>

namespace {

constexpr int kManyRows = 1004;
constexpr int kTextKind = 1, kNumberKind = 7;
constexpr int kContentIndexing = 53;
constexpr const char* kRowsOf = "componentId=%ld AND propertyTypeId=%d AND componentType=3 AND modified=0";

void selectRows(APP_ComponentProp& rows, unsigned long componentId, int propertyTypeId) {
    rows.setWhere(kRowsOf, static_cast<long>(componentId), propertyTypeId);
}

}  // namespace

int ReportsSearchHandlers::getComponentProp(unsigned long componentId, int propertyTypeId, std::string& text,
                                            long& number) {
    constexpr const char* tag = "getComponentProp";
    EvDebug::DebugLvl(tag, 7, "Get ComponentProperty for componentId=%ld AND propertyTypeId=%d AND modified=0",
                      static_cast<long>(componentId), propertyTypeId);
    APP_ComponentProp rows(nullptr);
    selectRows(rows, componentId, propertyTypeId);
    const int status = getOneRow(&rows, false, -1, 0);
    if (status != 0 && status != kManyRows) {
        EvDebug::DebugLvl(tag, 3, "Failed to get ComponentProp . Error [%d:%s]", status,
                          rows.getErrorStr(status).c_str());
        return status;
    }
    const APP_ComponentProp_t& row = *rows.getDataPtr();
    text = row.stringVal ? row.stringVal : "";
    number = row.longVal;
    return 0;
}

int ReportsSearchHandlers::updateComponentProp(unsigned long componentId, int propertyTypeId, std::string text,
                                               long number) {
    constexpr const char* tag = "updateComponentProp";
    EvDebug::DebugLvl(tag, 7, "update ComponentProperty for componentId=%ld AND propertyTypeId=%d",
                      static_cast<long>(componentId), propertyTypeId);
    APP_ComponentProp rows(nullptr);
    selectRows(rows, componentId, propertyTypeId);
    const int status =
        number != 0 ? rows.rowUpdate("longVal=%d", static_cast<int>(number)) : rows.rowUpdate("stringVal=N'%s'", text);
    if (status != 0)
        EvDebug::DebugLvl(tag, 3, "Failed to Update app_componentProp table. Error [%d:%s]", status,
                          rows.getErrorStr(status).c_str());
    return status;
}

int ReportsSearchHandlers::insertComponentProp(unsigned long componentId, int propertyTypeId, std::string text,
                                               long number) {
    constexpr const char* tag = "insertComponentProp";
    EvDebug::DebugLvl(tag, 7, "insert ComponentProperty for componentId=%ld AND propertyTypeId=%d",
                      static_cast<long>(componentId), propertyTypeId);
    APP_ComponentProp table(nullptr);
    APP_ComponentProp_t& row = *table.getDataPtr();
    row.componentType = 3;
    row.componentId = static_cast<int>(componentId);
    row.propertyTypeId = propertyTypeId;
    row.modified = 0;
    if (number != 0) {
        row.dataType = kNumberKind;
        row.longVal = static_cast<int>(number);
    } else {
        row.dataType = kTextKind;
        row.stringVal = new char[text.size() + 1];
        std::memcpy(row.stringVal, text.c_str(), text.size() + 1);
    }
    const int status = table.rowInsert();
    if (status != 0)
        EvDebug::DebugLvl(tag, 3, "Failed to insert row into app_componentProp table. Error [%d:%s]", status,
                          table.getErrorStr(status).c_str());
    return status;
}

bool ReportsSearchHandlers::areJobsRunningOnCloud(unsigned long clientId) {
    constexpr const char* tag = "areJobsRunningOnCloud";
    KZClient client(clientId);
    ClientProperties* properties = client.getClientProperties(nullptr);
    int cloudId = 0;
    if (properties) properties->getSearchEngineCloudId(cloudId, nullptr);
    if (cloudId == 0) {
        EvDebug::Error(tag, "Failed to get cloudId for CISserverId [%lu].", clientId);
        return true;
    }
    unsigned long halvornId = 0;
    client.getHalvornId(halvornId);
    GetArchGroupListByCloudIdArgs_t args;
    args.cloudId = cloudId;
    GetArchGroupListByCloudIdRet_t policies;
    if (int rc = ArchiveManagerOQ().getArchGroupListByCloudId(args, policies)) {
        EvDebug::Error(tag,
                       "Error [%d] returned from ArchiveManagerOQ::getArchGroupListByCloudId so cannot determine if "
                       "SOLr engine is being used by some Storage Policy.",
                       rc);
        return true;
    }
    if (policies.storagePolicyIds.empty()) {
        EvDebug::DebugLvl(tag, 7, " There is no storage policy associated with CIServerId [%ld].",
                          static_cast<long>(clientId));
        return false;
    }
    for (const int32_t policy : policies.storagePolicyIds) {
        if (policy == 0 || policy == 1) continue;  // no storage policies of a user
        if (KZManageDBForJM::isAdminTypeJobRunning(kContentIndexing, static_cast<unsigned long>(policy), halvornId,
                                                   nullptr, true)) {
            EvDebug::Error(tag, "Can not update Solr Configuration properties. Content indexing job is running");
            return true;
        }
    }
    EvDebug::DebugLvl(tag, 7, " There is no job running for CIServerId [%ld].", static_cast<long>(clientId));
    return false;
}
