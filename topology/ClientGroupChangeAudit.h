#pragma once
// The audit of a client group's properties before and after a create or an
// update, written by a thread of its own.

#include <string>

struct XMLAuditInfo {
    long userId = 0;
    unsigned long clientGroupId = 0;
    int auditOperationId = 0;
    int auditParamMessageId = 0;
    int alertType = 0;
    int alertStatus = 0;
    std::string clientGroupName;
    std::string oldXml;
    std::string newXml;
};

// Starts auditXML with `info`, which the thread then owns (freed here when
// no thread starts).
void performXMLAudit(XMLAuditInfo* info);
// The thread body: the audit record and its alert. Frees its argument.
int auditXML(void* argument);
