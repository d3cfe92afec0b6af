#include "subclient/ReservedSubclient.h"

#include "catalogue/AppType.h"
#include "framework/DirectEntries.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvEvent.h"
#include "subclient/EvSubClient.h"

namespace {

constexpr const char* kTag = "checkDoNotSubclient";
constexpr unsigned long kServerHalvorn = 2;

}  // namespace

const char* reservedSubclientName(unsigned long appType) {
    if (AppTypeSet::doNotMigrateSubclientAgents(appType)) return KZ_DO_NOT_MIGRATE;
    if (AppTypeSet::doNotArchiveAgents(appType)) return KZ_DO_NOT_ARCHIVE;
    if (appType == AppType::ContentIndexingKind105) return KZ_DO_NOT_CONTENT_INDEX;
    return KZ_DO_NOT_BACKUP;
}

void EvSubClient::checkDoNotSubclient(long long requestValue, unsigned long clientId, unsigned long appType,
                                      unsigned long instanceId, unsigned long backupSetId) {
    EvEvent event;
    event.setLocaleId(requestValue);
    if (!m_gotBackupSetName) return;
    const char* name = reservedSubclientName(appType);
    event.DebugLvl(kTag, 1, "Creating subclient named [%s]", name);
    AppIdInfo info;
    info.halvornId = kServerHalvorn;
    info.clientId = clientId;
    info.appTypeId = appType;
    info.instanceId = instanceId;
    info.backupSetId = backupSetId;
    info.subclientName = name;
    ApplicationId identity;
    identity.setAppIdInfo(info);
    if (const int rc = identity.createApplicationId(nullptr)) {
        if (rc == ApplicationId::kSubclientLimitReached)
            event.Error(kTag, "%s", "Maximum number of subClients for this Rarazize has been reached.");
        else
            event.Error(kTag, "Could not create subclient named [%s].", name);
        return;
    }
    if (SubclientConf* subclient = identity.getSubclient()) {
        subclient->setHidden(nullptr);
        subclient->update(nullptr);
    }
}

void checkDoNotSubclient(long long requestValue, unsigned long clientId, unsigned long appType,
                         unsigned long instanceId, unsigned long backupSetId) {
    EvSubClient request;
    request.m_gotBackupSetName = true;
    request.checkDoNotSubclient(requestValue, clientId, appType, instanceId, backupSetId);
}
