#pragma once
// The objects (data files and table spaces) of a database instance as the
// server database records them in OracleObjects, with the subclient that
// backs each one up.

class DBtran;

class OraDataFile {
public:
    // Records of the instance's subclients, of the backup set's only when
    // `backupSetId` is not 0.
    explicit OraDataFile(unsigned long instanceId, unsigned long backupSetId = 0)
        : m_instanceId(instanceId), m_backupSetId(backupSetId) {}

    // Clears the marks of the instance's objects that `subclientId` backs
    // up: 0 or the database code.
    int UnSetAllBackupsForSubClient(unsigned long subclientId, void* tran = nullptr);
    // Removes the data-file records of every subclient of the backup set.
    int DeleteByBackupsetId(DBtran* tran);
    // Removes the data-file records of the instance's subclients on the client.
    int DeleteByInstanceId(unsigned long clientId, DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
};
