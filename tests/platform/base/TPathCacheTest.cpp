#include "platform/base/TPathCache.h"

#include <gtest/gtest.h>

namespace t_path_cache_test {

TEST(TPathCache, FindsThePathOrTheNearestStoredPathContainingIt) {
    TPathCache cache;
    cache.insert("C:\\data", 1);
    cache.insert("c:\\data\\deep\\", 2);
    cache.insert("D:\\", 3);
    cache.insert("/srv", 4);
    struct Case {
        const char* path;
        int result;
        uint64_t position;
    };
    const Case cases[] = {
        {"C:\\data", TPathCache::kFound, 1},         {"C:\\DATA\\", TPathCache::kFound, 1},
        {"C:\\data\\mnt", TPathCache::kNotFound, 1}, {"C:\\data\\deep\\mnt", TPathCache::kNotFound, 2},
        {"C:\\data2", TPathCache::kNotFound, 0},     {"C:\\dat", TPathCache::kNotFound, 0},
        {"D:\\mnt\\a", TPathCache::kNotFound, 3},    {"/srv/a/b", TPathCache::kNotFound, 4},
        {"/srvx", TPathCache::kNotFound, 0},         {"E:\\", TPathCache::kNotFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        uint64_t position = 99;
        EXPECT_EQ(cache.search(c.path, position, 1), c.result);
        EXPECT_EQ(position, c.position);
    }
}

}  // namespace t_path_cache_test
