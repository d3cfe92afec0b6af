#include "entity/setting/InstanceCreation.h"

#include "catalogue/messages/Common.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

std::string Creation::failureText() const {
    return EvEvent().evPrintf(m_message ? m_message : Msg::AgentPropertiesNotSet);
}

bool Creation::written(int status, const char* what) {
    if (status == 0) return true;
    EvDebug::Error(m_tag, "Error [%d] returned when writing the %s.", status, what);
    return fail(Msg::AgentPropertiesNotSet);
}

bool createWithDefaults(Creation& creation, ApplicationId& identity, unsigned long halvornId, unsigned long clientId,
                        const char* name, const char* backupSet, unsigned long& instanceId, void* tran) {
    const int rc = identity.createApplicationId(tran);
    if (rc == kSubclientLimit) {
        EvDebug::Error(creation.tag(), "Maximum number of subClients for this Rarazize has been reached.");
        return creation.fail(Msg::InstanceNotCreated);
    }
    if (rc == ApplicationId::kApplicationExists) {
        EvDebug::Error(creation.tag(),
                       "Failed to create ApplicationId for instance; instance already exists; error [%d]", rc);
        return creation.fail(Msg::InstanceNameExists);
    }
    if (rc != 0) {
        EvDebug::Error(creation.tag(), "Could not create instance[%s], backupSet[%s], subclient[%s]. Error[%d]", name,
                       backupSet, "default", rc);
        return creation.fail(Msg::InstanceNotCreated);
    }
    Instance* instance = identity.getInstance();
    if (!instance) {
        EvDebug::Error(creation.tag(),
                       "Could not create Instance object for halvorn[%ld], client[%ld], instance[%s][%ld]",
                       static_cast<long>(halvornId), static_cast<long>(clientId), name, 0L);
        return creation.fail(Msg::InstanceNotCreated);
    }
    instance->getInstanceId(instanceId);
    return true;
}
