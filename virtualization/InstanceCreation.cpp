// A new virtualization-agent instance with its default backup set and subclient.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvEvent.h"
#include "virtualization/VirtualizationHandlers.h"

namespace {

constexpr const char* kTag = "createVirtualServerInstance";
constexpr const char* kBackupSetName = "defaultBackupSet";
constexpr const char* kSubclientName = "default";
constexpr int kSubclientMaximumReached = 50241;

// The new instance's backup set and subclient are its defaults.
bool markDefaults(ApplicationId& appId, EvEvent& event) {
    BackupSet* backupSet = appId.getBackupSet();
    SubclientConf* subclient = appId.getSubclient();
    int status = backupSet && subclient ? 0 : kEntityNotFound;
    if (status == 0) status = backupSet->setDefaultBackupSet(nullptr);
    if (status == 0) status = backupSet->update(nullptr);
    if (status == 0) status = subclient->setDefaultSubclient(nullptr);
    if (status == 0) status = subclient->update(nullptr);
    if (status != 0) event.Error(kTag, "Could not mark the default backup set and subclient. Error[%d]", status);
    return status == 0;
}

}  // namespace

bool VirtualizationHandlers::createVirtualServerInstance(unsigned long halvornId, unsigned long clientId,
                                                         unsigned long& instanceId, const char* instanceName,
                                                         std::string& errorText) {
    EvEvent event;
    char message[2048] = {};
    bool created = false;
    const std::string name = instanceName ? instanceName : "";
    if (name.empty()) {
        event.evPrintf(Msg::InstanceNotCreated, message, sizeof message);
        event.Error(kTag, "%s", "Instance name of 0 length specified. No instance will be created.");
    } else {
        ApplicationId appId(halvornId, clientId, static_cast<unsigned long>(AppType::VirtualServer), name,
                            kBackupSetName, kSubclientName);
        const int status = appId.createApplicationId(nullptr);
        if (status == kSubclientMaximumReached) {
            event.Error(kTag, "%s", "Maximum number of subClients for this Rarazize has been reached.");
            event.evPrintf(Msg::InstanceNotCreated, message, sizeof message);
        } else if (status == ApplicationId::kApplicationExists) {
            event.Error(kTag, "Failed to create ApplicationId for instance; instance already exists; error [%d]",
                        status);
            event.evPrintf(Msg::InstanceNameExists, message, sizeof message);
        } else if (status != 0) {
            event.Error(kTag, "Could not create instance[%s], backupSet[%s], subclient[%s]. Error[%d]", name.c_str(),
                        kBackupSetName, kSubclientName, status);
            event.evPrintf(Msg::InstanceNotCreated, message, sizeof message);
        } else if (Instance* instance = appId.getInstance()) {
            instance->getInstanceId(instanceId, nullptr);
            created = markDefaults(appId, event);
            if (!created)
                event.evPrintf(Msg::InstanceNotCreated, message, sizeof message);
            else
                event.Debug(kTag, "Created Halvorn[%lu], client[%lu], instance[%s][%lu]", halvornId, clientId,
                            name.c_str(), instanceId);
        } else {
            event.evPrintf(Msg::InstanceNotCreated, message, sizeof message);
            event.Error(kTag, "Could not create Instance object for halvorn[%lu], client[%lu], instance[%s][%lu]",
                        halvornId, clientId, name.c_str(), instanceId);
        }
    }
    if (message[0]) errorText = message;
    return created;
}
