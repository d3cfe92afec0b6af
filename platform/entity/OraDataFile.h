#pragma once
// The objects (data files and table spaces) of a database instance as the
// server database records them in OracleObjects, with the subclient that
// backs each one up.

#include <string>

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
    // Marks data file `dataFile` of table space `tableSpace` of the instance
    // as backed up by `subclientId`: 0, kNoObject when the instance has no
    // such data file, or the database code (getErrorString() says why).
    static constexpr int kNoObject = 100;
    int SetBackup(const std::string& tableSpace, const std::string& dataFile, unsigned long subclientId,
                  void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }
    // Removes the data-file records of every subclient of the backup set.
    int DeleteByBackupsetId(DBtran* tran);
    // Removes the data-file records of the instance's subclients on the client.
    int DeleteByInstanceId(unsigned long clientId, DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
    std::string m_error;
};
