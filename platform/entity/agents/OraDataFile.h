#pragma once
// The objects (data files and table spaces) of a database instance as the
// server database records them in OracleObjects, with the subclient that
// backs each one up; what the browse reports of a data file beyond its name
// is its OracleDataFileInfo row.

#include <cstdint>
#include <ctime>
#include <list>
#include <string>
#include <vector>

class DBtran;

// One data file of a table space and the four numbers the agent reports.
struct OraDataFileGetProp_t {
    std::string name;
    int32_t numbers[4] = {};
};

class OraDataFile {
public:
    // Records of the instance's subclients, of the backup set's only when
    // `backupSetId` is not 0.
    explicit OraDataFile(unsigned long instanceId, unsigned long backupSetId = 0)
        : m_instanceId(instanceId), m_backupSetId(backupSetId) {}
    // The files as they were at `pointInTime` (0: as they are now).
    OraDataFile(unsigned long instanceId, time_t pointInTime, unsigned long backupSetId)
        : m_instanceId(instanceId), m_backupSetId(backupSetId), m_pointInTime(pointInTime) {}

    // Reads the data files of the instance's table space `tableSpace`, by
    // name: 0 or the database code. getNext hands them out one by one and
    // answers non-zero after the last.
    int StartList(const std::string& tableSpace);
    int getNext(OraDataFileGetProp_t& file);
    // The live subclients (of the backup set when one is given) that back up
    // the file getNext gave last: 0 or the database code.
    int getSubClientList(std::list<unsigned long>& subclients);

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
    struct Listed {
        long long id;
        OraDataFileGetProp_t file;
    };
    unsigned long m_instanceId, m_backupSetId;
    time_t m_pointInTime = 0;
    std::vector<Listed> m_files;
    size_t m_next = 0;
    std::string m_error;
};
