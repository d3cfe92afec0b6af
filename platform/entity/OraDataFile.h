#pragma once
// The objects (data files and table spaces) of a database instance as the
// server database records them in OracleObjects, with the subclient that
// backs each one up.

class OraDataFile {
public:
    explicit OraDataFile(unsigned long instanceId) : m_instanceId(instanceId) {}

    // Clears the marks of the instance's objects that `subclientId` backs
    // up: 0 or the database code.
    int UnSetAllBackupsForSubClient(unsigned long subclientId, void* tran = nullptr);

private:
    unsigned long m_instanceId;
};
