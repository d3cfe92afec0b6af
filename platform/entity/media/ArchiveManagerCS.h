#pragma once
// The archive manager's view of a storage policy (archive group), read from
// the server database without asking the media manager.

#include "platform/entity/classes/ArchiveManagerOQ.h"

#include <cstdint>
#include <list>
#include <string>

struct GetAgroupInfoArgs_t {
    int64_t archGroupId = 0;
    int64_t copyId = 0;
    int64_t flags = 0;
};

// Filled by the service: the scalars are its to set.
struct GetAgroupInfoRet_t {
    int64_t archGroupId = 0;
    std::list<uint64_t> copyIds;
    std::list<uint64_t> mediaAgentIds;
    std::string name;
    std::string text2;
    std::string text3;
    std::string text4;
    int64_t value2 = 0;
    std::string text5;
    int64_t value3 = 0;
    std::list<uint64_t> values;
    int64_t value4 = 0;
    std::string text6;
    int64_t value5 = 0;
    std::string text7;
};

class ArchiveManagerCS {
public:
    explicit ArchiveManagerCS(void* session = nullptr) { (void)session; }
    // The archive group of `args.archGroupId`: its id and name. 0, or
    // kEntityNotFound when there is no such group.
    int getArchGroupInfoWithoutMM(const GetAgroupInfoArgs_t* args, GetAgroupInfoRet_t* result, void* tran = nullptr);
    // Marks the storage-policy copies that use calendar `calendarId` for the
    // recomputation of their aging rules (archCopyAgingRecompute); 0 or the
    // database's code.
    int markCopyDirtyByCalendar(unsigned long calendarId, void* tran = nullptr);
    // The archive configuration of a subclient, from the store the archive
    // manager's other readers share (ArchiveManagerOQ); the flags are not used.
    int getArchConfig(unsigned long appId, GetArchConfigRet_t& config, int flags = 0, void* tran = nullptr) {
        (void)flags;
        return ArchiveManagerOQ::getArchConfig(appId, config, tran);
    }
};
