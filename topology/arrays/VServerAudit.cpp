#include "topology/arrays/VServerAudit.h"

#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

namespace {

struct ClusterChangeAudit {
    int operation;
    int parameter;
};

constexpr ClusterChangeAudit kJoined{0x54000176, 0x55000400};
constexpr ClusterChangeAudit kLeft{0x54000177, 0x55000401};

}  // namespace

void auditVServerCluster(VServerClusterChange change, unsigned long userId, const std::string& vServerName,
                         const std::string& clusterName, DBtran* tran) {
    const ClusterChangeAudit& audit = change == VServerClusterChange::Joined ? kJoined : kLeft;
    EvGuiAudit record(tran);
    record.setGUIAuditOperation(audit.operation, static_cast<int>(userId));
    EvMessageContainer parameter;
    parameter.SetMessageID(audit.parameter, true);
    parameter << vServerName.c_str() << clusterName.c_str();
    record.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    record.guiAudit();
}
