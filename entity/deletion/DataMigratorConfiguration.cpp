// The configure and deconfigure of a data-migrator instance, which the
// instance control runs.

#include "catalogue/AppType.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

constexpr const char* kConfigTag = "EvAppMgr::FSDMInstanceConfigDeconfig";

}  // namespace

bool EntityDeletionHandlers::FSDMInstanceConfigDeconfig(unsigned long clientId, unsigned long instanceId,
                                                        bool configure, std::string&, DBtran& tran) {
    if (tran.startTran() != 0) {
        EvDebug::Error(kConfigTag, "Aborting.  Could not start transaction for instanceId[%ld]",
                       static_cast<long>(instanceId));
        return false;
    }
    auto work = [&]() -> bool {
        InstanceTypeWinFSDataMigrator instance(instanceId);
        if (instance.lookup(&tran) != 0) {
            EvDebug::Error(kConfigTag, "Failed lookup; instanceId[%ld]", static_cast<long>(instanceId));
            return false;
        }
        bool deleted = false;
        instance.isDeleted(deleted, &tran);
        if (deleted != configure) {
            EvDebug::Debug(kConfigTag, "No work performed. Instance[%ld] is already [%s].",
                           static_cast<long>(instanceId), configure ? "configured" : "deconfigured");
            return true;
        }
        const char* step = configure ? "::setUndeleted" : "::setDeleted";
        if ((configure ? instance.setUndeleted(&tran) : instance.setDeleted(&tran)) != 0) {
            EvDebug::Error(kConfigTag, "%s call failed for Instance[%ld]", step, static_cast<long>(instanceId));
            return false;
        }
        if (instance.update(&tran) != 0) {
            EvDebug::Error(kConfigTag, "Could not write changes back to DB for instance[%ld]",
                           static_cast<long>(instanceId));
            return false;
        }
        App_InstallHelper installer;
        if (!configure) {
            if (int rc = installer.DeconfigInstance(static_cast<unsigned>(instanceId), &tran)) {
                EvDebug::Error(kConfigTag, "De-ConfigInstance(%ld) failed, errCode[%d]", static_cast<long>(instanceId),
                               rc);
                return false;
            }
            return true;
        }
        const int agentType = static_cast<int>(AppType::WinFsDataMigrator);
        KZApplicationType agent(clientId, AppType::WinFsDataMigrator);
        if (agent.lookup(&tran) != 0) {
            EvDebug::Error(kConfigTag, "Failed lookup; appid[%d]", agentType);
            return false;
        }
        if (agent.setUndeleted(&tran) != 0) {
            EvDebug::Error(kConfigTag, "setUndeleted Failed appid[%d]", agentType);
            return false;
        }
        if (agent.update(&tran) != 0) {
            EvDebug::Error(kConfigTag, "update() Failed; appid[%d]", agentType);
            return false;
        }
        if (int rc = installer.ConfigInstance(static_cast<unsigned>(instanceId), &tran)) {
            EvDebug::Error(kConfigTag, "ConfigInstance(%ld) failed, errCode[%d]", static_cast<long>(instanceId), rc);
            return false;
        }
        if (int rc = installer.SetStoragePolicy(static_cast<unsigned>(clientId), AppType::WinFsDataMigrator,
                                                static_cast<unsigned>(instanceId), 0, &tran)) {
            EvDebug::Error(kConfigTag, "SetStoragePolicy(%ld, %d, %ld) failed, errCode[%d]",
                           static_cast<long>(clientId), agentType, static_cast<long>(instanceId), rc);
            return false;
        }
        return true;
    };
    if (!work()) {
        if (long rc = tran.rollbackTran())
            EvDebug::Error(kConfigTag, "Could not rollback transaction. Error Code [%d][%s]", static_cast<int>(rc),
                           tran.errorText().c_str());
        return false;
    }
    if (long rc = tran.commitTran()) {
        EvDebug::Error(kConfigTag, "Could not commit transaction. Error Code [%d][%s]", static_cast<int>(rc),
                       tran.errorText().c_str());
        return false;
    }
    return true;
}
