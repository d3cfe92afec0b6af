#pragma once
// Records of the media-management and index libraries; every character
// array starts as the empty text.

#include <cstdint>
#include <string>

struct MMMountPath_t {
    int32_t mountPathId = 0;
    char mountPathName[4097] = {};
    int32_t int1 = 0;
    char text2[1025] = {};
    char text3[2049] = {};
    int32_t ints1[7] = {};
    int64_t value = 0;
    int32_t ints2[13] = {};  // the seventh is the library id

    int32_t libraryId() const { return ints2[6]; }
};

struct IdxSIDBStore_t {
    int32_t storeId = 0;
    char storeName[1025] = {};
    char text2[1025] = {};
    int32_t ints1[4] = {};
    int64_t values1[3] = {};
    int32_t ints2[2] = {};
    int64_t values2[2] = {};
    int32_t ints3[6] = {};
    char text3[1025] = {};
    int32_t ints4[9] = {};
    int64_t values3[2] = {};
    int32_t ints5[2] = {};
    int64_t value4 = 0;
    int32_t int6 = 0;
    int64_t value5 = 0;
    int32_t int7 = 0;
    int64_t value6 = 0;
};

struct MMSRequestHdr {
    int32_t int1 = 0;
    unsigned char field[4] = {};
    int64_t value = 0;
    int32_t ints[4] = {};
};

// The pruning-control request of a Brankel, 104 bytes; what the operation
// windows set is named.
struct MMStartStopOnGoingPruningReq {
    MMSRequestHdr header;
    uint32_t requestKind = 0;       // 2: pruning control
    uint32_t pruningOperation = 0;  // 2 start (a rule added or changed), 1 stop, 0 neither
    uint32_t int3 = 0;
    uint32_t brankelId = 0;
    uint32_t halvornId = 0;
    uint32_t ruleId = 0;
    uint32_t clientGroupId = 0;
    uint32_t clientCount = 0;  // of a client-group update
    uint32_t int9 = 0;
    // The clientCount clients of a client-group update (the caller's array);
    // on the wire they follow the record, the field itself goes as 0.
    const uint32_t* clientIds = nullptr;
    uint64_t values[2] = {};
    uint32_t ignoreRules = 0;  // 1: the Brankel's ignore-higher-level-rules setting changed
};
static_assert(sizeof(MMStartStopOnGoingPruningReq) == 104, "the request's size on the wire");

struct MMPowerManagementRegReq {
    MMSRequestHdr header;
    int32_t int1 = 0;
    int64_t value1 = 0;
    int32_t int2 = 0;
    int64_t value2 = 0;
};

struct CloudVMPowerManagementParams {
    int64_t clientId = 0;  // set by the caller
    std::string text;
};
