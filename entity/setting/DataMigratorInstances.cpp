// Creation of data-migrator and storage-resource-monitoring instances with
// their default sets and subclients.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceCreation.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBtable.h"
#include "platform/db/DBtran.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kCreateTag = "EvAppMgr::createFSDMInstance";
constexpr const char* kSrmTag = "EvAppMgr::createSRMInstance";

constexpr unsigned long kLocalInstanceType = 1;
constexpr unsigned kNoDirsBackupFilters = 3;
const char* const kArchiveFilters[] = {"*.ico", "*.lnk", "*.exe", "*.dll", "*.cur", "*.bat"};

BackupContent rootContent() {
    BackupContent content;
    content.addToContent("\\");
    return content;
}

bool hasLocalInstance(Creation& creation, unsigned long halvornId, unsigned long clientId, DBtran& tran) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(ids, names, halvornId, clientId, AppType::WinFsDataMigrator,
                                                        &tran, 1)) {
        EvDebug::Error(creation.tag(),
                       "Error getting instance list for halvorn[%ld], client[%ld], appType[%ld]. Error[%d]",
                       static_cast<long>(halvornId), static_cast<long>(clientId),
                       static_cast<long>(AppType::WinFsDataMigrator), rc);
        return !creation.fail(Msg::DataMigratorInstancesNotListed);
    }
    for (unsigned long id : ids) {
        unsigned long type = 0;
        InstanceTypeWinFSDataMigrator(id).getInstanceType(type, &tran);
        if (type == kLocalInstanceType) {
            EvDebug::Error(creation.tag(), "Already have a local Migration Instance[id=%ld]", static_cast<long>(id));
            return !creation.fail(Msg::LocalDataMigratorExists);
        }
    }
    return false;
}

bool writeArchiveSubclient(Creation& creation, ApplicationId& identity, DBtran& tran) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) return creation.fail(Msg::AgentPropertiesNotSet);
    subclient->setDefaultSubclient(&tran);
    if (!creation.written(subclient->update(&tran), "archive subclient")) return false;
    unsigned long id = 0;
    subclient->getSubclientId(id);
    SubclientConf conf(id);
    if (conf.addToFiles(rootContent(), &tran, nullptr) != 0) {
        EvDebug::Error(creation.tag(), "Error writing default content for subClient[%ld]", static_cast<long>(id));
        return creation.fail(Msg::AgentPropertiesNotSet);
    }
    BackupContent filters;
    for (const char* filter : kArchiveFilters) filters.addToContent(filter);
    if (int rc = conf.addToFilters(kNoDirsBackupFilters, filters, &tran, nullptr)) {
        EvDebug::Error(creation.tag(), "Error writing [KZ_NODIRS_BACKUP_FILTERS] content for subClient[%ld]. Error[%d]",
                       static_cast<long>(id), rc);
        return creation.fail(Msg::AgentPropertiesNotSet);
    }
    conf.setMinFileSize(1024, &tran);
    conf.setNumDaysOld(90, &tran);
    conf.setNumDaysOldModified(90, &tran);
    conf.setPercentFreeDiskSpace(80, &tran);
    conf.setLowPercentFreeDiskSpace(50, &tran);
    conf.setDMRuleFlag(0x2012, &tran);
    return creation.written(conf.update(&tran), "archive rules");
}

// The indexing set and subclient of the instance, made or reused.
bool writeIndexingSet(Creation& creation, unsigned long halvornId, unsigned long clientId, const char* name,
                      DBtran& tran) {
    AppIdInfo info;
    info.halvornId = halvornId;
    info.clientId = clientId;
    info.appTypeId = AppType::WinFsDataMigrator;
    info.instanceName = name;
    info.backupSetName = IndexingBackupSetName;
    info.subclientName = IndexingSubclientName;
    ApplicationId identity;
    identity.setAppIdInfo(info);
    const int rc = identity.createApplicationId(&tran);
    if (rc == kSubclientLimit) {
        EvDebug::Error(creation.tag(), "Maximum number of subClients for this Rarazize has been reached.");
        return creation.fail(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    }
    if (rc == ApplicationId::kApplicationExists) {
        if (identity.getApplicationId(&tran) != 0) return creation.fail(Msg::AgentPropertiesNotSet);
    } else if (rc != 0) {
        EvDebug::Error(creation.tag(), "Failed to create ApplicationId; error [%d]", rc);
        return creation.fail(Msg::AgentPropertiesNotSet);
    }
    if (SubclientConf* subclient = identity.getSubclient()) {
        subclient->lookup(&tran);
        subclient->setEraseBackupSubclient(&tran);
        subclient->setDummy(&tran);
        subclient->setDefaultSubclient(&tran);
        if (!creation.written(subclient->update(&tran), "indexing subclient")) return false;
    }
    if (BackupSet* set = identity.getBackupSet()) {
        set->setDummy(&tran);
        if (!creation.written(set->update(&tran), "indexing backup set")) return false;
    }
    unsigned long id = 0;
    if (int status = identity.getAppId(id)) {
        EvDebug::Error(creation.tag(), "Failed to getAppId; error [%d]", status);
        return creation.fail(Msg::AgentPropertiesNotSet);
    }
    if (SubclientConf(id).addToFiles(rootContent(), &tran, nullptr) != 0) {
        EvDebug::Error(creation.tag(), "Error writing default content for subClient[%ld]", static_cast<long>(id));
        return creation.fail(Msg::AgentPropertiesNotSet);
    }
    return true;
}

// Commits on success, rolls back on failure; the final result.
bool endTransaction(Creation& creation, FrameTransaction& tran, bool succeeded) {
    if (!succeeded) {
        tran.rollback();
        return false;
    }
    if (tran.commit() != 0) return creation.fail(Msg::AgentPropertiesNotSet);
    return true;
}

}  // namespace

bool EntitySettingHandlers::createFSDMInstance(unsigned long halvornId, unsigned long clientId,
                                               unsigned long instanceType, unsigned long& instanceId,
                                               const char* instanceName, std::string& errorText) {
    Creation creation(kCreateTag);
    if (!instanceName || !*instanceName) {
        EvDebug::Error(kCreateTag, "Instance name of 0 length specified. No instance will be created.");
        creation.fail(Msg::InstanceNotCreated);
        errorText = creation.failureText();
        return false;
    }
    FrameTransaction tran(kCreateTag);
    if (long rc = tran.start()) {
        EvDebug::Error(kCreateTag, "Failed to start transaction [%d]", static_cast<int>(rc));
        creation.fail(Msg::AgentPropertiesNotSet);
        errorText = creation.failureText();
        return false;
    }
    bool done = !(instanceType == kLocalInstanceType && hasLocalInstance(creation, halvornId, clientId, tran));
    if (done) {
        auto identity = std::make_unique<ApplicationId>(halvornId, clientId, AppType::WinFsDataMigrator,
                                                        std::string(instanceName), "defaultArchiveSet", "default");
        done = createWithDefaults(creation, *identity, halvornId, clientId, instanceName, "defaultArchiveSet",
                                  instanceId, tran) &&
               writeArchiveSubclient(creation, *identity, tran) &&
               writeIndexingSet(creation, halvornId, clientId, instanceName, tran);
    }
    if (!endTransaction(creation, tran, done)) {
        EvDebug::Error(kCreateTag, "Problem Creating Halvorn[%ld], client[%ld], instance[%s]",
                       static_cast<long>(halvornId), static_cast<long>(clientId), instanceName);
        errorText = creation.failureText();
        return false;
    }
    EvDebug::Debug(kCreateTag, "Created Halvorn[%ld], client[%ld], instance[%s][%ld]", static_cast<long>(halvornId),
                   static_cast<long>(clientId), instanceName, static_cast<long>(instanceId));
    return true;
}

// All or nothing: the instance, its set and its subclient in one transaction.
bool EntitySettingHandlers::createSRMInstance(unsigned long halvornId, unsigned long clientId, unsigned long appTypeId,
                                              unsigned long& instanceId, const char* instanceName,
                                              std::string& errorText) {
    Creation creation(kSrmTag);
    bool done = false;
    if (!instanceName || !*instanceName) {
        EvDebug::Error(kSrmTag, "Instance name of 0 length specified. No instance will be created.");
    } else {
        FrameTransaction tran(kSrmTag);
        if (long rc = tran.start()) {
            EvDebug::Error(kSrmTag, "Failed to start transaction [%d]", static_cast<int>(rc));
        } else {
            auto identity = std::make_unique<ApplicationId>(halvornId, clientId, appTypeId, std::string(instanceName),
                                                            "defaultBackupSet", "default");
            done = createWithDefaults(creation, *identity, halvornId, clientId, instanceName, "defaultBackupSet",
                                      instanceId, tran);
            if (done)
                if (SubclientConf* subclient = identity->getSubclient()) {
                    subclient->setHidden(tran);
                    done = creation.written(subclient->update(tran), "hidden subclient");
                }
            done = endTransaction(creation, tran, done);
        }
    }
    if (!done) errorText = EvEvent().evPrintf(Msg::InstanceNotCreated);
    return done;
}
