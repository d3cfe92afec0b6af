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

namespace IDXSIDBStoreDB {
struct SToggleDDBActParams {
    int64_t storeId = 0;  // set by the caller
    void* context = nullptr;
};
}  // namespace IDXSIDBStoreDB

struct MMSRequestHdr {
    int32_t int1 = 0;
    unsigned char field[4] = {};
    int64_t value = 0;
    int32_t ints[4] = {};
};

struct MMStartStopOnGoingPruningReq {
    MMSRequestHdr header;
    int32_t ints[7] = {};
    int32_t int8 = 0;
    int64_t values[3] = {};
    int32_t int9 = 0;
};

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
