#include "platform/entity/classes/CommandLineSubclient.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

// The lowest live subclient of the instance marked by the flag `mark`.
std::unique_ptr<ApplicationId> markedSubclient(const char* mark, unsigned long halvornId, unsigned long clientId,
                                               unsigned long appType, unsigned long instanceId,
                                               unsigned long backupSetId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(static_cast<DBtran*>(tran),
                "SELECT A.id FROM APP_Application A JOIN APP_SubClientProp P ON P.componentNameId = A.id "
                "WHERE A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND (?4 = 0 OR A.backupSet = ?4) "
                "AND (A.subclientStatus & 4) = 0 "
                "AND P.attrName = ?5 AND P.modified = 0 AND P.attrVal = '1' ORDER BY A.id LIMIT 1",
                {static_cast<long long>(clientId), static_cast<long long>(appType), static_cast<long long>(instanceId),
                 static_cast<long long>(backupSetId), std::string(mark)},
                &rows, &error)) {
        EvDebug::Error("CommandLineSubclient::getCommandLineAppId", "%s", error.c_str());
        return nullptr;
    }
    if (rows.empty()) return nullptr;
    auto appId = std::make_unique<ApplicationId>(halvornId, static_cast<unsigned long>(rows[0][0].asInt64()), tran);
    if (appId->getApplicationId(tran) != 0) return nullptr;
    return appId;
}

}  // namespace

std::unique_ptr<ApplicationId> CommandLineSubclient::getCommandLineAppId(unsigned long halvornId,
                                                                         unsigned long clientId, unsigned long appType,
                                                                         unsigned long instanceId,
                                                                         unsigned long backupSetId, void* tran) {
    return markedSubclient("CommandLineSubclient", halvornId, clientId, appType, instanceId, backupSetId, tran);
}

std::unique_ptr<ApplicationId> CommandLineSubclient::getLogCommandLineAppId(unsigned long halvornId,
                                                                            unsigned long clientId,
                                                                            unsigned long appType,
                                                                            unsigned long instanceId,
                                                                            unsigned long backupSetId, void* tran) {
    return markedSubclient("LogCommandLineSubclient", halvornId, clientId, appType, instanceId, backupSetId, tran);
}
