// The periodic job of the laptop clients' change rows: three procedures on
// their own (no transaction), each step going on after a failure of the one
// before it.

#include "Db/Proc/APPHJSClientFailedSyncCheck.h"
#include "Db/Proc/AppHJSTriggerOfflineClientRowConsolidation.h"
#include "Db/Proc/AppHJSTriggerToWorkQueue.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "tools/HJSClock.h"
#include "tools/ToolsHandlers.h"

#include <atomic>
#include <ctime>

namespace {

constexpr const char* kTag = "EvAppMgr::HJSTriggerToWorkQueueHandler";
constexpr int kCutOffLag = 2;
constexpr long long kConsolidationInterval = 43200;

long long systemClock() { return static_cast<long long>(std::time(nullptr)); }

std::atomic<HJSClock> clockInUse{&systemClock};

const char* text(const char* value) { return value ? value : ""; }

}  // namespace

HJSClock setHJSClock(HJSClock clock) { return clockInUse.exchange(clock ? clock : &systemClock); }

int ToolsHandlers::HJSTriggerToWorkQueueHandler() {
    // When the next consolidation is due (0: at the first call after load).
    static std::atomic<long long> nextConsolidationTime{0};
    AppHJSTriggerToWorkQueue toWorkQueue(nullptr);
    APPHJSClientFailedSyncCheck failedSync(nullptr);
    AppHJSTriggerOfflineClientRowConsolidation consolidation(nullptr);
    // The schedule and the log keep the cut-off in 64 bits; the procedures
    // take it as a 32-bit number, as their classes do.
    const long long cutOff = clockInUse.load()() - kCutOffLag;
    const int procedureCutOff = static_cast<int>(cutOff);
    const unsigned long shownCutOff = static_cast<unsigned long>(cutOff);

    if (!toWorkQueue.SetAdminAccess())
        EvDebug::Error(kTag, "%s", "Warning unable to set admin access for AppHJSTriggerToWorkQueue SP.");
    EvDebug::DebugLvl(kTag, 7, "Start processing HJS Trigger row updates selected before time [%lu]", shownCutOff);
    toWorkQueue.setValues(procedureCutOff);
    int result = getOneRow(&toWorkQueue, false, -1, 0);
    if (result != 0)
        EvDebug::Error(kTag, "AppHJSTriggerToWorkQueue Failed with retCode [%d] spError [%d : %s] continue processing",
                       result, toWorkQueue.getDataPtr()->o_errorCode, text(toWorkQueue.getDataPtr()->o_errorCodeStr));
    EvDebug::DebugLvl(kTag, 7, "Completed processing HJS Trigger row updates selected before time [%lu]", shownCutOff);

    EvDebug::DebugLvl(kTag, 7, "Start verify HJS Laptop Sync time [%lu]", shownCutOff);
    failedSync.setValues(procedureCutOff);
    result = getOneRow(&failedSync, false, -1, 0);
    if (result != 0)
        EvDebug::Error(kTag, "APPHJSClientFailedSyncCheck Failed with retCode [%d] continue processing", result);
    else if (failedSync.getDataPtr()->o_reloadedClients > 0)
        EvDebug::Debug(kTag, "APPHJSClientFailedSyncCheck reloading HJS Laptop Client Count[%d] ClientXML[%s]",
                       failedSync.getDataPtr()->o_reloadedClients, text(failedSync.getDataPtr()->o_reloadXml));
    EvDebug::DebugLvl(kTag, 7, "Completed verify HJS Laptop Sync time [%lu]", shownCutOff);

    if (cutOff >= nextConsolidationTime.load()) {
        EvDebug::DebugLvl(kTag, 7, "Start consoldiating rows for offline HJS Laptop Clients before time [%lu]",
                          shownCutOff);
        consolidation.setValues(procedureCutOff, 0);
        result = getOneRow(&consolidation, false, -1, 0);
        if (result != 0)
            EvDebug::Error(kTag,
                           "AppHJSTriggerOfflineClientRowConsolidation Failed with retCode [%d] spError [%d : %s] "
                           "continue processing",
                           result, consolidation.getDataPtr()->o_errorCode,
                           text(consolidation.getDataPtr()->o_errorCodeStr));
        else
            EvDebug::Debug(kTag, "Offline HJS Laptop Client consolidated rows [%d]",
                           consolidation.getDataPtr()->o_rowConsolidated);
        EvDebug::DebugLvl(kTag, 7, "Completed consolidating rows for offline HJS Laptop Clients before time [%lu]",
                          shownCutOff);
        nextConsolidationTime.store(cutOff + kConsolidationInterval);
    }
    return result;
}
