#pragma once
// The archive manager's reads of storage policies and of the archive
// configuration of a subclient, over the server database.

#include <cstdint>

struct ArchGroup_t;

// The archive configuration of one subclient; all 0 when none is stored.
struct GetArchConfigRet_t {
    int64_t compressionLocation = 0;
    int64_t value = 0;
    int64_t networkThrottle = 0;
};

class ArchiveManagerOQ {
public:
    // 0 with `config` filled (left as it was when the subclient has none), or the database code.
    static int getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran = nullptr);
    // The storage policy `archGroupId`: 0, 100 when there is none, or the database code.
    static int getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran = nullptr);
};
