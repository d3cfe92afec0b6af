#include "agents/SapInstanceLookup.h"

#include "agents/InstanceSetterFrame.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/event/EvEvent.h"

#include <string>

namespace dbinstance {

std::unique_ptr<SAPInstance> findSapInstance(InstanceSetterCall& call) {
    SetInstancePropertiesHeaderItem& h = call.header();
    InstanceByName byName;
    unsigned long instanceId = 0;
    byName.getInstanceId(h.clientId, h.appTypeId, call.instanceName(), &instanceId);
    h.instanceId = static_cast<uint32_t>(instanceId);
    if (!call.instanceOfHeader()) return nullptr;
    auto instance = std::make_unique<SAPInstance>(instanceId);
    if (instance->lookup() != 0) {
        call.event().Error(call.tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
        return nullptr;
    }
    std::string version;
    if (int rc = instance->getOracleVersion(version); rc != 0 && rc != kEntityNotFound)
        call.event().Error(call.tag(), "Error [%d] returned from getSAPVersion.", rc);
    if (version.empty()) call.event().Error(call.tag(), "SAP Version still blank; will request again with DBSTATUS.");
    return instance;
}

}  // namespace dbinstance
