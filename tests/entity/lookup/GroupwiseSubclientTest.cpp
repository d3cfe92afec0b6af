// The GroupWise part of a subclient's block: content paths as sized texts,
// with or without an end item each, and the flag word without the
// folder-size row.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include <cstring>

namespace groupwise_subclient_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): GroupWise subclient 971 with three content paths.
class GroupwiseSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 71);
        seedInstance(141, "groupwise");
        seedBackupSet(151, "post office").status(8);
        seedSubclient(5, 71, 141, 151, "default").id(971).status(8);
        SubclientConf conf(971);
        BackupContent paths;
        for (const char* path : {"SYS:/po", "DATA:/domain", "MAIL:/a"}) paths.addToContent(path);
        // A fatal failure here makes GoogleTest skip the test body, so the path checks never run
        // against a subclient whose content was not stored.
        ASSERT_EQ(conf.updateFiles(paths), 0);
    }

    Reply sent(bool contentOnly) {
        return lookupOf<::GroupwiseSubclient>(
            971, [contentOnly](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                               ::GroupwiseSubclient& conf) {
                // The lambda has no declared return type, so both returns must deduce the same
                // type; 1L and 0L turn the bool into the long of the other branch. The final true
                // asks for an end item after each path.
                if (contentOnly) return manager.lookupNetwareGroupwiseContent(2, type, identity, conf, true) ? 1L : 0L;
                return manager.lookupNetwareGroupwiseSubClients(2, type, identity, conf);
            });
    }
};

TEST_F(GroupwiseSubclient, ContentPathsAndFlagWord) {
    // The property is switched on so that the clear bit checked below shows the block leaving it
    // out, not merely an unset value.
    property(971, "PreserveFolderSizesInIndex", "1");
    const Reply block = sent(false);
    EXPECT_EQ(result, 1);
    const uint64_t one = 1;
    const std::vector<std::string> paths = all(block, 15981);
    ASSERT_EQ(paths.size(), 3u);
    // Eight raw bytes of the integer in host order, then the text without a terminator: 8 + 12 =
    // 20 bytes for this path.
    EXPECT_EQ(paths[1], std::string(reinterpret_cast<const char*>(&one), 8) + "DATA:/domain");
    EXPECT_EQ(paths[1].size(), 8 + std::strlen("DATA:/domain"));
    uint64_t word = 0;
    std::memcpy(&word, block.item(9055).data.data(), sizeof word);
    EXPECT_EQ(word & 0x8000000000, 0u);
    EXPECT_EQ(ids(block).back(), 2052u);

    EXPECT_EQ(ids(sent(true)), (Ids{15981, 2052, 15981, 2052, 15981, 2052}));
}

}  // namespace groupwise_subclient_test
