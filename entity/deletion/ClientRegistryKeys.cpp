#include "entity/deletion/ClientRegistryKeys.h"

#include "framework/LegacyFrame.h"
#include "msg/EVGui.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <list>

namespace {

constexpr int kClientChangeOperation = 0x54000111, kClientEntity = 3;
constexpr int kClientParam = 0x550000CA;

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

}  // namespace

bool saveClientRegistryKeys(LegacyCall& call, EvAlertEx& alert, unsigned long clientId, const std::string& shownName,
                            EVGui::RegistryTaskResp& keys) {
    std::list<KzRegistryManagerSvr::registryKeyDiff> differences;
    if (KzRegistryManagerSvr(nullptr).saveRegistryKeysInDB(clientId, keys, differences) != 0) {
        call.event().Error(call.tag(), "Failed to Save EVGui::RegistryTaskResp RegistryKeys.");
        return false;
    }
    for (const KzRegistryManagerSvr::registryKeyDiff& difference : differences) {
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kClientChangeOperation, static_cast<int>(call.userId()));
        audit.SetEntityParam(kClientEntity, static_cast<int>(clientId));
        audit.addGUIAuditParam(message(kClientParam) << shownName.c_str(), 0, 0, nullptr, nullptr);
        EvMessageContainer entry = message(difference.messageId);
        alert.SetComments(difference.messageId);
        for (const std::string& text : difference.texts) {
            entry << text.c_str();
            alert << text;
        }
        audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
    }
    return true;
}
