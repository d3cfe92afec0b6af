#include "platform/entity/ApplBackupContent.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/platform/entity/ContentRows.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace content_cache_test {

BackupContent paths(std::initializer_list<const char*> items) {
    BackupContent content;
    for (const char* item : items) content.addToContent(item);
    return content;
}

std::vector<std::string> texts(const BackupContent& content) {
    std::vector<std::string> out;
    for (const std::string* path : content) out.push_back(*path);
    return out;
}

class ContentCache : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        instanceId = ContentRows::insertInstance("Instance001");
    }
    int instanceId = 0;
};

TEST(BackupContentList, EmptyAndCopied) {
    BackupContent empty;
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(empty.size(), 0u);
    BackupContent one = paths({"/a"});
    BackupContent copy = one;
    one.cleanUpContent();
    EXPECT_EQ(texts(copy), std::vector<std::string>{"/a"});
    EXPECT_EQ(copy.getList().size(), 1u);
}

// A move hands the paths over, the same texts, and leaves the list it
// moved from empty; a list it is assigned to lets its own paths go.
TEST(BackupContentList, MovedPathsLeaveTheirListEmpty) {
    BackupContent from = paths({"/a", "/b"});
    const std::string* first = *from.begin();
    BackupContent made(std::move(from));
    EXPECT_EQ(texts(made), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(*made.begin(), first);
    EXPECT_EQ(from.size(), 0u);
    BackupContent assigned = paths({"/old"});
    assigned = std::move(made);
    EXPECT_EQ(texts(assigned), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(made.size(), 0u);
    from = paths({"/c"});
    EXPECT_EQ(texts(from), (std::vector<std::string>{"/c"}));
}

TEST_F(ContentCache, PersistingFormsReadFirstAndWriteOnlyWhenSomethingChanged) {
    using Rows = std::vector<std::string>;
    ContentRows::insert(instanceId, ContentRows::kFiles, 3, "/seed");
    Instance cache(instanceId);
    int changed = -1;
    EXPECT_EQ(cache.addToFiles(3, paths({"/a", "/b"}), nullptr, &changed), 0) << cache.getErrorString(-1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ContentRows::stored(instanceId), (Rows{"0/3//seed", "0/3//a", "0/3//b"}));

    std::vector<long long> written = ContentRows::rowIds(instanceId);
    EXPECT_EQ(cache.addToFiles(3, paths({"/A"}), nullptr, &changed), 0);  // case-insensitive duplicate
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ContentRows::rowIds(instanceId), written);  // not written again

    EXPECT_EQ(cache.removeFromFiles(3, paths({"/B", "/SEED"}), nullptr, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ContentRows::stored(instanceId), Rows{"0/3//a"});

    written = ContentRows::rowIds(instanceId);
    EXPECT_EQ(cache.updateFiles(3, paths({"/a"}), nullptr, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ContentRows::rowIds(instanceId), written);

    BackupContent out;
    EXPECT_EQ(cache.getFiles(3, out), 0);
    EXPECT_EQ(texts(out), std::vector<std::string>{"/a"});
    EXPECT_EQ(cache.getFiles(4, out), 0);
    EXPECT_EQ(out.size(), 0u);
}

TEST_F(ContentCache, CaseSensitiveContentKeepsBothSpellings) {
    Instance cache(instanceId);
    ASSERT_EQ(cache.initAll(nullptr), 0);
    cache.setContentCaseSensitive();
    cache.simpleAddToFiles(paths({"/a", "/A"}));
    cache.simpleRemoveFromFiles(paths({"/a"}));
    BackupContent out;
    cache.getFiles(out);
    EXPECT_EQ(texts(out), std::vector<std::string>{"/A"});
    EXPECT_TRUE(ContentRows::stored(instanceId).empty());  // the simple forms never write
}

TEST_F(ContentCache, FiltersFilesAndLinksAreSeparate) {
    Instance cache(instanceId);
    ASSERT_EQ(cache.initAll(nullptr), 0);
    cache.simpleAddToFiles(1, paths({"/f"}));
    cache.simpleAddToFilters(1, paths({"*.tmp"}));
    cache.simpleUpdateSymbolicLinkContent(paths({"/link"}));
    ASSERT_EQ(cache.updateContent(nullptr), 0);
    EXPECT_EQ(ContentRows::stored(instanceId), (std::vector<std::string>{"0/1//f", "1/1/*.tmp", "2/0//link"}));

    Instance reread(instanceId);
    BackupContent files, filters, links;
    reread.getFiles(1, files);
    reread.getFilters(1, filters);
    reread.getSymbolicLinkContent(links);
    EXPECT_EQ(texts(files), std::vector<std::string>{"/f"});
    EXPECT_EQ(texts(filters), std::vector<std::string>{"*.tmp"});
    EXPECT_EQ(texts(links), std::vector<std::string>{"/link"});
}

TEST(BareContentCache, CannotReadOrWrite) {
    ApplBackupContent cache;
    BackupContent out = paths({"/kept"});
    EXPECT_EQ(cache.getFiles(1, out), kEntityNoStore);
    EXPECT_EQ(texts(out), std::vector<std::string>{"/kept"});
    EXPECT_EQ(cache.simpleAddToFiles(1, paths({"/x"})), 0);
    cache.setContentCaseSensitive();
    cache.setContentCaseInsensitive();
    EXPECT_FALSE(cache.isContentCaseSensitive());
    cache.resetContentInitialized();
    EXPECT_FALSE(cache.isContentInitialized());
}

}  // namespace content_cache_test
