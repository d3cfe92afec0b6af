#include "virtualization/MemberServerAudit.h"

#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/XmlReplies.h"

namespace {
constexpr int kMembersAdded = 0x540001DB, kMembersChanged = 0x540001DC, kMembersRemoved = 0x540001DD;
}  // namespace

void auditMemberServerChange(InstanceSettingRequest& state, const std::wstring& stored, const App::MemberServers& now,
                             bool nowEmpty) {
    const int operation = stored.empty() ? kMembersAdded : nowEmpty ? kMembersRemoved : kMembersChanged;
    std::string newXml, oldXml;
    now.serializeUTF8(newXml, false);
    App::MemberServers old;
    if (!stored.empty()) XMLUnserializeWrapper(&old, stored);
    old.serializeUTF8(oldXml, false);
    // A record of its own: the request's record keeps its operation and is written once.
    EvGuiAudit audit(nullptr);
    addEntityNames(audit, state.clientId, state.appType, state.instanceId);
    const int result =
        KzXmlDiffManagedAudit(operation, state.call.userId, oldXml.c_str(), newXml.c_str(), &audit, 1, 0);
    state.call.event.DebugLvl("setVirtualServerApplicationProps", 7, "KzXmlDiffManagedAudit returned [%d]", result);
}
