#pragma once
// The audit of a change between two XML documents: when they differ, the
// audit record gets the operation, the user and one parameter holding the
// old and the new document, and is stored. 0 when stored or when nothing
// changed; otherwise the store's code.

class EvAlertEx;
class EvGuiAudit;

int KzXmlDiffManagedAudit(int operationId, unsigned long userId, const char* oldXml, const char* newXml,
                          EvGuiAudit* audit, int storeNow, int flags);
// The same, and when the record is stored the prepared alert is sent with a
// comment naming the change.
int KzXmlDiffManagedAudit(int operationId, unsigned long userId, const char* oldXml, const char* newXml,
                          EvGuiAudit* audit, int storeNow, EvAlertEx& alert);
