#include "platform/entity/ApplBackupContent.h"
#include "platform/entity/EntityStatus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

BackupContent paths(std::initializer_list<const char*> items)
{
    BackupContent content;
    for (const char* item : items)
        content.addToContent(item);
    return content;
}

std::vector<std::string> texts(const BackupContent& content)
{
    std::vector<std::string> out;
    for (const std::string* path : content)
        out.push_back(*path);
    return out;
}

// A content cache whose owner reads nothing and counts its writes.
class CountingContent : public ApplBackupContent {
public:
    int initContent(void*, bool, bool) override
    {
        markContentInitialized();
        return 0;
    }
    int updateContent(void*) override
    {
        ++writes;
        return 0;
    }
    int writes = 0;
};

TEST(BackupContentList, EmptyAndCopied)
{
    BackupContent empty;
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(empty.size(), 0u);
    BackupContent one = paths({"/a"});
    BackupContent copy = one;
    one.cleanUpContent();
    EXPECT_EQ(texts(copy), std::vector<std::string>{"/a"});
    EXPECT_EQ(copy.getList().size(), 1u);
}

TEST(ContentCache, PersistingFormsWriteOnlyWhenSomethingChanged)
{
    CountingContent cache;
    int changed = -1;
    EXPECT_EQ(cache.addToFiles(3, paths({"/a", "/b"}), nullptr, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(cache.addToFiles(3, paths({"/A"}), nullptr, &changed), 0);  // case-insensitive duplicate
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(cache.removeFromFiles(3, paths({"/B"}), nullptr, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(cache.updateFiles(3, paths({"/a"}), nullptr, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(cache.writes, 2);

    BackupContent out;
    EXPECT_EQ(cache.getFiles(3, out), 0);
    EXPECT_EQ(texts(out), std::vector<std::string>{"/a"});
    EXPECT_EQ(cache.getFiles(4, out), 0);
    EXPECT_EQ(out.size(), 0u);
}

TEST(ContentCache, CaseSensitiveContentKeepsBothSpellings)
{
    CountingContent cache;
    cache.setContentCaseSensitive();
    cache.simpleAddToFiles(paths({"/a", "/A"}));
    cache.simpleRemoveFromFiles(paths({"/a"}));
    BackupContent out;
    cache.getFiles(out);
    EXPECT_EQ(texts(out), std::vector<std::string>{"/A"});
    EXPECT_EQ(cache.writes, 0);
}

TEST(ContentCache, FiltersFilesAndLinksAreSeparate)
{
    CountingContent cache;
    cache.simpleAddToFiles(1, paths({"/f"}));
    cache.simpleAddToFilters(1, paths({"*.tmp"}));
    cache.simpleUpdateSymbolicLinkContent(paths({"/link"}));
    BackupContent files, filters, links;
    cache.getFiles(1, files);
    cache.getFilters(1, filters);
    cache.getSymbolicLinkContent(links);
    EXPECT_EQ(texts(files), std::vector<std::string>{"/f"});
    EXPECT_EQ(texts(filters), std::vector<std::string>{"*.tmp"});
    EXPECT_EQ(texts(links), std::vector<std::string>{"/link"});
}

TEST(ContentCache, ABareCacheCannotReadOrWrite)
{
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

}  // namespace
