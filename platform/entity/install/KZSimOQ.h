#pragma once
// The install library's side of a subclient's deletion: the deletion mark.

class DBtran;

class KZSimOQ {
public:
    // Marks the subclient deleted (its status bit and its deletion time) on
    // `tran`. 1 when marked, 0 otherwise.
    static int markDeleteSubclient(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                                   unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId, bool,
                                   bool, DBtran* tran);
};
