#include "platform/entity/media/MMDataPathDB.h"

#include "platform/entity/rows/MediaRows.h"

int MMDataPathDB::deleteByDrivePoolId(long long drivePoolId, DBtran* tran, std::string* error) {
    return static_cast<int>(MediaRows::removeDataPaths(drivePoolId, tran, error));
}
