/*
 * Compares two XML documents as plain strings, a null one counting as empty, and records a
 * difference through the audit object. The second form builds on the first and then sends an
 * alert.
 */
#include "platform/event/KzXmlDiffManagedAudit.h"

#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"

#include <cstring>

int KzXmlDiffManagedAudit(int operationId, unsigned long userId, const char* oldXml, const char* newXml,
                          EvGuiAudit* audit, int /*storeNow*/, int /*flags*/) {
    const char* before = oldXml ? oldXml : "";
    const char* after = newXml ? newXml : "";
    if (!audit || std::strcmp(before, after) == 0) return 0;
    audit->setGUIAuditOperation(operationId, static_cast<int>(userId));
    audit->addGUIAuditParam(EvMessageContainer(), 0, 0, before, after);
    return audit->guiAudit();
}

int KzXmlDiffManagedAudit(int operationId, unsigned long userId, const char* oldXml, const char* newXml,
                          EvGuiAudit* audit, int storeNow, EvAlertEx& alert) {
    const char* before = oldXml ? oldXml : "";
    const char* after = newXml ? newXml : "";
    // Tested again here because the first form also returns 0 when nothing changed, which would
    // otherwise send an alert.
    if (!audit || std::strcmp(before, after) == 0) return 0;
    // The final 0 selects the form that takes integer flags.
    if (int rc = KzXmlDiffManagedAudit(operationId, userId, before, after, audit, storeNow, 0)) return rc;
    alert.setComment(*before ? "The properties changed." : "Created.");
    return alert.sendAlert(0, 0, 0);
}
