#pragma once
// The Oracle agent's records of an instance's table spaces and data files
// (OracleTableSpaces, OracleDataFiles, OracleDataFileInfo), the objects that
// tie them to subclients (OracleObjects) and the pluggable databases a
// subclient backs up whole (APP_OraSubclientContent). Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error` when given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace OracleObjectRows {

// The kinds of OracleObjects rows.
enum ObjectType : int { kDataFileObject = 1, kTableSpaceObject = 5 };

// The pluggable databases the subclient of the instance backs up whole: pdbName.
long subclientDatabases(unsigned long instanceId, unsigned long subclientId, std::vector<DbRow>& found,
                        std::string* error);
// The names of the instance's table spaces not deleted, in order: name.
long tableSpaceNames(unsigned long instanceId, std::vector<DbRow>& found, std::string* error);
// Whether the subclient backs up the instance's table space of the name.
long backsUpTableSpace(unsigned long instanceId, unsigned long subclientId, const std::string& name, bool& backsUp,
                       std::string* error);
// The object of the instance's table space of the name not deleted: objId.
long tableSpaceObject(unsigned long instanceId, const std::string& name, std::vector<DbRow>& found, DBtran* tran,
                      std::string* error);

// The data files of the instance's table space by name, not deleted now
// (`pointInTime` 0) or there at the point in time: id, name, number1 to number4.
long dataFiles(unsigned long instanceId, const std::string& tableSpace, long long pointInTime,
               std::vector<DbRow>& found, std::string* error);
// The live subclients of the instance (of the backup set, any for 0) that
// back up the data file of object `objId`, in order.
long dataFileSubclients(long long objId, unsigned long instanceId, unsigned long backupSetId,
                        std::vector<unsigned long>& subclients, std::string* error);
// The object of the instance's data file in the table space, both not deleted: objId.
long dataFileObject(unsigned long instanceId, const std::string& dataFile, const std::string& tableSpace,
                    std::vector<DbRow>& found, DBtran* tran, std::string* error);

// Hands the object of the type to the subclient.
long assignObject(long long objId, ObjectType type, unsigned long subclientId, DBtran* tran, std::string* error);
// Takes the instance's objects off the subclient.
long releaseSubclientObjects(unsigned long subclientId, unsigned long instanceId, DBtran* tran, std::string* error);
// What owns the subclients whose objects a removal takes: a backup set or a client.
enum class Owner { BackupSet, Client };
// Removes the instance's objects of the type whose subclients are of the owner.
long removeOwnedObjects(ObjectType type, unsigned long instanceId, Owner owner, unsigned long ownerId, DBtran* tran,
                        std::string* error);
// Removes the subclient's table-space objects of the instance (of the backup set, any for 0).
long removeSubclientTableSpaces(unsigned long subclientId, unsigned long instanceId, unsigned long backupSetId,
                                DBtran* tran, std::string* error);

// The content of the instance's subclients: of the backup set `backupSetId`,
// or subclient `subclientId` alone when it is not 0; each row the subclient
// first, by subclient.
struct ContentScope {
    unsigned long instanceId, backupSetId, subclientId;
};
// The pluggable databases each backs up whole: subclientId, pdbName.
long contentDatabases(const ContentScope& scope, std::vector<DbRow>& found, std::string* error);
// Its table spaces, "database:tablespace" for one of a pluggable database: subClientId, tsname.
long contentTableSpaces(const ContentScope& scope, std::vector<DbRow>& found, std::string* error);
// Its data files not deleted: subClientId, dfname, tsname.
long contentDataFiles(const ContentScope& scope, std::vector<DbRow>& found, std::string* error);

// The size of the instance's data files there at `at` (Unix seconds), one row.
long instanceDataSize(long long instanceId, long long at, std::vector<DbRow>& found, std::string* error);
// The instance's data files there at `at`, by pluggable database and table space: pdbId, table space id, name.
long instanceDataFiles(long long instanceId, long long at, std::vector<DbRow>& found, std::string* error);

}  // namespace OracleObjectRows
