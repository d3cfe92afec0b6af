#pragma once
// The console audit record of a deletion: the operation and user, one
// detail per level of the deleted entity, and the entity the record refers
// to (the deepest level with an id). A null name is looked up by its id.

class DBtran;

// Audit operations of the deletions.
constexpr unsigned long kAuditDeleteReplicationSubclient = 0x54000043;
constexpr unsigned long kAuditDeleteSubclient = 0x54000044;
constexpr unsigned long kAuditDeleteReplicationBackupSet = 0x54000045;
constexpr unsigned long kAuditDeleteBackupSetKind1090 = 0x540000E1;
constexpr unsigned long kAuditDeleteBackupSet = 0x54000046;
constexpr unsigned long kAuditDeleteAgent = 0x54000047;
constexpr unsigned long kAuditDeleteInstance = 0x540000E7;

// True when the record was written, on `tran`.
bool auditDeleteOperation(DBtran* tran, unsigned long userId, unsigned long operation, unsigned long clientId,
                          char* clientName, unsigned long appType, char* appTypeName, unsigned long instanceId,
                          char* instanceName, unsigned long backupSetId, char* backupSetName, unsigned long subclientId,
                          char* subclientName);
