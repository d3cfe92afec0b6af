#include "platform/entity/media/MMDataPathDB.h"

#include "platform/db/DbSql.h"

int MMDataPathDB::deleteByDrivePoolId(long long drivePoolId, DBtran* tran, std::string* error) {
    return static_cast<int>(dbExecute(tran, "DELETE FROM MMDataPath WHERE DrivePoolId = ?1", {drivePoolId}, error));
}
