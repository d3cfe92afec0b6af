#pragma once
// The Oracle agent's records of what its subclients back up: OracleObjects
// rows naming the instance and the subclient, of type 5 for a table space and
// type 1 for a data file (the object's id in objId).

class DBtran;

class OraTableSpace {
public:
    // Records of the instance's subclients, of the backup set's only when
    // `backupSetId` is not 0.
    OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int);
    // Removes the subclient's table-space records; 0 on success.
    int DeleteBySubclientId(unsigned long subclientId, DBtran* tran);
    // Removes the table-space records of every subclient of the backup set.
    int DeleteByBackupsetId(DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
};

class OraDataFile {
public:
    OraDataFile(unsigned long instanceId, unsigned long backupSetId);
    // Removes the data-file records of every subclient of the backup set.
    int DeleteByBackupsetId(DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
};
