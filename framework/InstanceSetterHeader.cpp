#include "framework/InstanceSetterHeader.h"

#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

namespace {

constexpr int kClientParam = 0x550000CA, kAgentParam = 0x550000CE, kInstanceParam = 0x550000CF;

EvMessageContainer message(int id) {
    EvMessageContainer entry;
    entry.SetMessageID(id, true);
    return entry;
}

}  // namespace

void addInstanceAuditNames(EvGuiAudit& audit, const SetInstancePropertiesHeaderItem& header, const char* instanceName) {
    EvExternal names(0);
    char client[1024] = {}, agent[1024] = {};
    audit.addGUIAuditParam(message(kClientParam) << names.getClientName(static_cast<int>(header.clientId), client), 0,
                           0, nullptr, nullptr);
    audit.addGUIAuditParam(
        message(kAgentParam) << names.getApplicationTypeName(static_cast<int>(header.appTypeId), agent), 0, 0, nullptr,
        nullptr);
    audit.addGUIAuditParam(message(kInstanceParam) << instanceName, 0, 0, nullptr, nullptr);
}
