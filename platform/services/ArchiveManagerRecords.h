#pragma once
// Argument and result records of the central server's archive manager.

#include "platform/services/ArchGroupListByCloud.h"
#include "platform/services/ArchiveFileByTime.h"

#include <cstdint>
#include <list>
#include <string>

struct GetArchConfigArgs_t {
    int64_t key = 0;  // set by the caller
    int64_t value = 0;
};

struct CreateArchConfigArgs_t {
    int64_t key = 0;  // set by the caller
    int32_t int1 = 0;
    int32_t int2 = 0;
    int32_t id = -1;
    int64_t value = 0;
};

struct GetDB2BackupListArgs_t {
    int64_t appId = 0;  // set by the caller
    int64_t value1 = 0;
    int64_t fromTime = 0;  // set by the caller
    int64_t toTime = 0;    // set by the caller
    int32_t id = -1;
    int64_t value2 = 0;
};
