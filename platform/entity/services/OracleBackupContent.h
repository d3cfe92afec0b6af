#pragma once
// What the server database knows of an Oracle instance's database for a
// clone: its size and its data files at a point in time, from the Oracle
// object tables (OracleDataFiles, OracleObjects, OracleTableSpaces,
// OraclePluggableDBs) and what the browse recorded of each file
// (OracleDataFileInfo: when it was found, when it went, its size).

#include "msg/Jov.h"
#include "platform/entity/services/JovBackup.h"

// The instance's data files at the record's point in time (0: now) by table
// space, under their pluggable databases when it is a container database.
// 0, else the database's error.
int GetDatabaseContent(Jov::OraDatabaseContent& content);
