#pragma once
// The settings that the common-property steps store for a client group,
// read back into its record as the group read answers it.

class DBtran;
namespace App {
class ClientGroupInfo;
}

// Fills the fields of the settings the group has stored; the others stay
// unset. 0, or the status of a read that failed.
int addStoredClientGroupSettings(App::ClientGroupInfo& info, unsigned long groupId, DBtran* tran);
// The group's stored SQL Server settings alone into its record, as above.
int addStoredSqlServerSettings(App::ClientGroupInfo& info, unsigned long groupId, DBtran* tran);
