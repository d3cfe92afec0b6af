#pragma once
// The agent backup service of the server: what the agents' backups ask of
// the server database.

#include "msg/Jov.h"

#include <string>

class JovBackup {
public:
    // The instance's size in bytes (sizeBytes): the sizes of its data files
    // that are there now (OracleBackupContent.cpp). 0, else the database's
    // error.
    static int getDataSize(int appType, int value, Jov::OraDataSize& size);
    // The member servers of a virtual-server instance or subclient: `xml`
    // holds an App::GetVSMemberServersRequest and receives the
    // App::GetVSMemberServersResponse. A subclient answers the member
    // servers of its instance, none when there is no such subclient. 0, else
    // the database's error (`xml` then unchanged).
    static int getVSMemberServers(unsigned long halvornId, std::string& xml);
};
