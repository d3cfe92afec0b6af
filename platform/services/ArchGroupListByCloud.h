#pragma once
// The question of the storage library for the storage policies that index
// into a search cloud, and its answer.

#include <cstdint>
#include <list>

struct GetArchGroupListByCloudIdArgs_t {
    int32_t cloudId = 0;
};

struct GetArchGroupListByCloudIdRet_t {
    std::list<int32_t> storagePolicyIds;
};
