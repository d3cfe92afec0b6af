// The rows of the subclient flag word that the agent lookups share: each
// stored setting and the bit it sets, alone.

#include "entity/lookup/EntityLookupHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include "entity/lookup/SubclientLookup.h"

namespace subclient_shared_rows_test {

class SubclientSharedRows : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedSubclient(6, 8, 13, 23, "rows").id(31);
    }
};

TEST_F(SubclientSharedRows, EachSettingSetsItsBit) {
    struct Case {
        const char* name;
        const char* value;
        uint64_t policy;
        uint64_t base, failOver;
    } cases[] = {
        {"", "", 0, 0, 0},
        {"UseSCPFilters", "1", 0, 0, 0},
        {"UseSCPFilters", "1", 201, 0x20000, 0},
        {"PrePostOption", "15", 0, 0x2000 | 0x4000 | 0x20000000000 | 0x40000000000, 0},
        {"PreserveFolderSizesInIndex", "1", 0, 0x8000000000, 0},
        {"MineSnapShotFromDB", "1", 0, 0x100000000000000, 0},
        {"MiningSubclient", "1", 0, 0x80000000000000, 0},
        {"MiningSubclient", "not a flag", 0, 0, 0},
        {"ProxyClientForMining", "1", 0, 0x200000000000000, 0},
        {"AllowVssForSnapbackup", "1", 0, 0x2000000000000, 0},
        {"BackupOnlyArchivingFiles", "1", 0, 0x8000000000000000, 0},
        {"FailOverToSPdataPaths:1", "1", 0, 0, 0x1000000},
        {"FailOverToSPdataPaths:0", "1", 0, 0, 0x2000000},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_SubClientProp");
        if (*c.name) {
            Subclient stored(31);
            ASSERT_EQ(stored.setProperty(ApplProperty(c.name, ApplProperty::kText, c.value, 0)), 0);
        }
        WholeApp whole;
        EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
        manager.lookupSubclientPolicyId = c.policy;
        Subclient subclient(31);
        ASSERT_EQ(subclient.lookup(), 0);
        EXPECT_EQ(subclient_lookup::baseFlagRows(manager, subclient), c.base) << c.name << " " << c.policy;
        EXPECT_EQ(subclient_lookup::failOverFlagRows(subclient), c.failOver) << c.name;
    }
}

}  // namespace subclient_shared_rows_test
