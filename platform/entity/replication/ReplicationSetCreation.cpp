#include "platform/entity/replication/ReplicationSetCreation.h"

#include "catalogue/AppType.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"

namespace {
constexpr unsigned long kHalvornId = 2;
}  // namespace

int createSetWithDefaultSubclient(ApplicationId& identity, unsigned long clientId, unsigned long agentType,
                                  const std::string& setName, void* tran) {
    AppIdInfo info;
    info.halvornId = kHalvornId, info.clientId = clientId, info.appTypeId = agentType;
    info.instanceId = KZ_DEFAULT_INSTANCE_ID;
    info.backupSetName = setName;
    info.subclientName = "default";
    identity.setAppIdInfo(info);
    return identity.createApplicationId(tran);
}

int createReplicationSet(unsigned long clientId, unsigned long agentType, const std::string& setName,
                         unsigned long& setId, std::string& errorText, void* tran) {
    return wholeOrNothing(static_cast<DBtran*>(tran), "createReplicationSet", errorText, [&](DBtran* t) -> int {
        ApplicationId identity;
        int status = createSetWithDefaultSubclient(identity, clientId, agentType, setName, t);
        if (status != 0) {
            errorText = identity.getErrorString(status);
            return status;
        }
        SubclientConf* subclient = identity.getSubclient();
        BackupSet* backupSet = identity.getBackupSet();
        if ((status = subclient->lookup(t)) == 0 && (status = subclient->setDefaultSubclient(t)) == 0 &&
            (status = subclient->setHidden(t)) == 0)
            status = subclient->update(t);
        if (status == 0) status = backupSet->lookup(t);
        if (status == 0 && agentType == AppType::FileReplicationKind1090 && (status = backupSet->setWBP(t)) == 0)
            status = backupSet->update(t);
        if (status != 0) {
            errorText = "marking the replication set [" + setName + "] failed";
            return status;
        }
        return backupSet->getBackupSetId(setId);
    });
}
