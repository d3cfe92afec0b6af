/*
 * Writes the audit record of a pseudo client on the request's own transaction and builds the
 * entity that names the new client in an answer. The two functions share no state and can be
 * called in either order.
 */
#include "topology/PseudoClientRecords.h"

#include "framework/XmlCall.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

namespace {

constexpr int kAuditOperation = 0x540000F8;
constexpr unsigned long kAuditClientName = 0x550000CA;

}  // namespace

void auditPseudoClient(XmlCall& call, const std::string& clientName) {
    EvGuiAudit audit(call.tran);
    audit.setGUIAuditOperation(kAuditOperation, static_cast<int>(call.userId));
    EvMessageContainer container;
    container.SetMessageID(kAuditClientName, true);
    *container.GetArguments() << clientName.c_str();
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}

KzEntities::ClientEntity createdClientEntity(unsigned long long clientId, const std::string& clientName) {
    KzEntities::ClientEntity created;
    // The entity field is signed, so ids up to 2^63 - 1 keep their value.
    created.setint64(KzEntities::ClientEntityFields::clientId, static_cast<long long>(clientId));
    created.setstring(KzEntities::ClientEntityFields::clientName, clientName);
    return created;
}
