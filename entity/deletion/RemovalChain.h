#pragma once
// The database side of a deletion below a client, an agent, an instance or a
// backup set: every application id (subclient) below the entity, removed in
// a fixed order with what each removal leaves behind. All of it works on the
// caller's transaction, which the caller commits or rolls back on the result.

#include "platform/entity/EntityStatus.h"

class ApplicationId;
class DBtran;

// The reply to a removeAllAppIds result of a deletion: 0 when it may go on,
// else the message that answers it (snapshots still mounted, data left).
unsigned long removalFailureMessage(int result);
// Removes every application id below the entity the non-zero ids name (appType
// 0: every agent type of the client). `removedCount` receives how many went.
int removeAllAppIds(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int* removedCount,
                    DBtran* tran);
// Ages the content of a subclient that is about to be deleted and resets its
// archive groups: 0, or 1 on any failure (a default subclient among them).
int ageSubclientContent(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                        DBtran* tran);
// The archive manager's clean-up of one application id; 0 or the failing call's code.
int deleteArchStuffForAppId(int halvornId, int appType, unsigned long appId, DBtran* tran);
// Removes one application id: -1 when it does not resolve, else the removal's code.
int removeSubclientAppId(int halvornId, int clientId, int appType, int instanceId, int backupSetId, int subclientId,
                         DBtran* tran);
// Whether the entity may be deleted now: agents, instances and default backup
// sets must have been marked for deletion first.
bool canBeDeleted(unsigned long halvornId, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                  unsigned long backupSetId, DBtran* tran);
// Checks kept by the deletions; both answer true.
bool doesItStillExistInApplicationTable(DBtran* tran, int clientId, int appType, int instanceId, int backupSetId,
                                        int subclientId);
bool checkToRemoveSvuAssoc(ApplicationId& id, DBtran* tran);

// The status of reading a deletion mark: a mark never set reads as not
// marked, with status 0.
inline int deletionMarkStatus(int status) { return status == kEntityNotFound ? 0 : status; }
