#include "virtualization/MemberServerAudit.h"

#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/XmlReplies.h"

#include <utility>

namespace {
constexpr int kMembersAdded = 0x540001DB, kMembersChanged = 0x540001DC, kMembersRemoved = 0x540001DD;
}  // namespace

void noteMemberServerChange(InstanceSettingRequest& state, const std::wstring& stored, const App::MemberServers& now,
                            bool nowEmpty) {
    MemberServerChange change{stored.empty() ? kMembersAdded : nowEmpty ? kMembersRemoved : kMembersChanged, {}, {}};
    now.serializeUTF8(change.newXml, false);
    App::MemberServers old;
    if (!stored.empty()) XMLUnserializeWrapper(&old, stored);
    old.serializeUTF8(change.oldXml, false);
    state.memberServerChanges.push_back(std::move(change));
}

void auditMemberServerChanges(const InstanceSettingRequest& state) {
    for (const MemberServerChange& change : state.memberServerChanges) {
        // A record of its own: the request's record keeps its operation and is written once.
        EvGuiAudit audit(nullptr);
        addEntityNames(audit, state.clientId, state.appType, state.instanceId);
        const int result = KzXmlDiffManagedAudit(change.operation, state.call.userId, change.oldXml.c_str(),
                                                 change.newXml.c_str(), &audit, 1, 0);
        state.call.event.DebugLvl("setVirtualServerApplicationProps", 7, "KzXmlDiffManagedAudit returned [%d]", result);
    }
}
