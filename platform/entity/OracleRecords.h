#pragma once
// The Oracle agent's records of what its subclients back up: the table
// spaces of a subclient are OracleObjects rows of type 5 (the table space's
// id in objId) naming the instance and the subclient.

class DBtran;

class OraTableSpace {
public:
    // Records of the instance's subclients, of the backup set's only when
    // `backupSetId` is not 0.
    OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int);
    // Removes the subclient's table-space records; 0 on success.
    int DeleteBySubclientId(unsigned long subclientId, DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
};
