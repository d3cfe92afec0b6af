#include "platform/entity/media/MultiAgingRules.h"

#include "platform/entity/rows/MediaRows.h"
#include "platform/log/EvDebug.h"

#include <string>

int MultiAgingRules::setFullCyclesByApp(unsigned long appId, unsigned long halvornId, int fullCycles, DBtran* tran) {
    std::string error;
    const long rc = MediaRows::setAgingFullCycles(appId, halvornId, fullCycles, tran, &error);
    if (rc != 0) EvDebug::Error("MultiAgingRules::setFullCyclesByApp", "%s", error.c_str());
    return static_cast<int>(rc);
}
