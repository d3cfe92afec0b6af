#include "platform/entity/media/MultiAgingRules.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

int MultiAgingRules::setFullCyclesByApp(unsigned long appId, unsigned long halvornId, int fullCycles, DBtran* tran) {
    std::string error;
    const long rc = dbExecute(tran,
                              "INSERT INTO MMAgingRuleByApp (appId, halvornId, fullCycles) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (appId) DO UPDATE SET halvornId = ?2, fullCycles = ?3",
                              {appId, halvornId, fullCycles}, &error);
    if (rc != 0) EvDebug::Error("MultiAgingRules::setFullCyclesByApp", "%s", error.c_str());
    return static_cast<int>(rc);
}
