#pragma once
// The central server's archive manager as the request library asks it:
// storage policies described from the server database.

#include "platform/services/ArchiveManagerRecords.h"

class DBtran;

class ArchiveManagerOQ {
public:
    // The result of a storage policy the database does not hold.
    static constexpr int kNotFound = 100;

    // The storage policy `args.archGroupId` without its media: its id and
    // name into `info`. 0 when described, kNotFound, or the database's error.
    int getArchGroupInfoWithoutMM(const GetAgroupInfoArgs_t& args, GetAgroupInfoRet_t& info, DBtran* tran = nullptr);
};
