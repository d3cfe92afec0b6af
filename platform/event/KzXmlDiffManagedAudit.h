#pragma once
// The audit of a change between two XML documents: when they differ, the
// audit record gets the operation, the user and one parameter holding the
// old and the new document, and is stored. 0 when stored or when nothing
// changed; otherwise the store's code.

class EvGuiAudit;

int KzXmlDiffManagedAudit(int operationId, unsigned long userId, const char* oldXml, const char* newXml,
                          EvGuiAudit* audit, int storeNow, int flags);
