#pragma once
// The media manager's read of a mount path and the library it belongs to.

#include "platform/services/MediaManagementRecords.h"

class DBtran;

class MMMountPathDB {
public:
    // The mount path's record (id, name and library id), on `tran` or none:
    // 0, 100 when there is none, else the database's code.
    static int getInfo(int mountPathId, MMMountPath_t& mountPath, DBtran* tran);
};
