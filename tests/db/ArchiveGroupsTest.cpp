// Storage policies and their copies on a real server database: what the
// company clean-up, the snapshot operation and the control-host removal
// read, and the bodies of the copy region-map and indexing clean-up
// procedures.

#include "Db/Proc/archDeleteIndexingAFOnDeletingBackupSet.h"
#include "Db/Proc/archSetCopyAppRegionMap.h"
#include "Db/Tbl/ArchGroupControlHost.h"
#include "Db/Tbl/archGroup.h"
#include "Db/Tbl/archGroupCopy.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace archive_groups_test {

class ArchiveGroups : public ServerDbTest {};

TEST_F(ArchiveGroups, PoliciesCopiesAndControlHostTies) {
    seedStoragePolicy(7, "gold: scheduled for deletion 2026").description("tier 1");
    sql("INSERT INTO archGroupCopy (id, archGroupId, name, extendedFlags, endTime) VALUES "
        "(31, 7, 'primary', 4294967296, 1700000000), (32, 7, 'aux', 0, 0), (33, 8, 'other', 0, 0)");
    ArchGroupCopy copies(nullptr);
    copies.newSetIsolationType(4);
    copies.setWhere("archGroupId = %d", 7);
    std::vector<int> ids;
    int n = 0;
    while (getNextRow(&copies, &n, -1, 0) == 0) ids.push_back(copies.getDataPtr()->id);
    EXPECT_EQ(ids, (std::vector<int>{31, 32}));

    ArchGroup policy(nullptr);
    policy.setIsolationType(4);
    policy.setWhere("id = %d", 7);
    ASSERT_EQ(getOneRow(&policy, false, -1, 0), 0);
    EXPECT_STREQ(policy.getDataPtr()->name, "gold: scheduled for deletion 2026");
    EXPECT_STREQ(policy.getDataPtr()->description, "tier 1");

    ArchGroupCopy copy(nullptr);
    copy.setWhere("id = %d", 31);
    ASSERT_EQ(getOneRow(&copy, false, -1, 0), 0);
    EXPECT_EQ(copy.getDataPtr()->archGroupId, 7);
    EXPECT_EQ(copy.getDataPtr()->extendedFlags, 4294967296LL);
    EXPECT_EQ(copy.getDataPtr()->endTime, 1700000000);
    copy.setWhere("id = %d", 99);
    EXPECT_EQ(getOneRow(&copy, false, -1, 0), 100);

    // A control host stays while a storage policy is tied to it.
    sql("INSERT INTO ArchGroupControlHost (ArchGroupId, ControlHostId) VALUES (7, 4)");
    for (int host : {4, 5}) {
        ArchGroupControlHost ties(nullptr);
        ties.setWhere("ControlHostId = %d", host);
        int counted = 0;
        int status = getNextRow(&ties, &counted, -1, 0);
        EXPECT_EQ(status == 0 && counted >= 1, host == 4) << host;
        int error = -1;
        EXPECT_EQ(ties.getRowsInTable(&error), host == 4 ? 1 : 0) << host;
        EXPECT_EQ(error, 0);
    }
}

TEST_F(ArchiveGroups, RegionMapOfACopyIsStoredWholeAndReplaced) {
    sql("INSERT INTO archGroupCopy (id, archGroupId, name) VALUES (31, 7, 'primary')");
    auto store = [](int copyId, const std::string& map) {
        ArchSetCopyAppRegionMap set(nullptr);
        set.setValues(copyId, map.c_str());
        EXPECT_EQ(getOneRow(&set, false, -1, 0), 0) << set.getErrorStr(-1);
        return std::make_pair(set.getDataPtr()->o_errorCode, std::string(set.getDataPtr()->o_errorMessage));
    };
    EXPECT_EQ(store(31, "<App_RegionMap region=\"o'neil\" />"), std::make_pair(0, std::string()));
    EXPECT_EQ(store(31, "<App_RegionMap region=\"east\" />").first, 0);
    std::vector<DbRow> maps = rows("SELECT copyId, regionMap FROM archCopyAppRegionMap");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0][1].asText(), "<App_RegionMap region=\"east\" />");

    auto missing = store(32, "<App_RegionMap />");
    EXPECT_GT(missing.first, 0);
    EXPECT_NE(missing.second.find("[32]"), std::string::npos);

    // A failed read leaves the fresh record's code at 0.
    ArchSetCopyAppRegionMap unread(nullptr);
    unread.setValues(31, "<x/>");
    sql("DROP TABLE archCopyAppRegionMap");
    EXPECT_NE(getOneRow(&unread, false, -1, 0), 0);
    EXPECT_EQ(unread.getDataPtr()->o_errorCode, 0);
}

TEST_F(ArchiveGroups, IndexingCleanUpOfADeletedBackupSetLetsTheDeletionGoOn) {
    for (const std::string& guid :
         {std::string(), std::string("6F9619FF-8B86-D011-B42D-00C04FC964FF"), std::string(2000, 'g')}) {
        ArchDeleteIndexingAFOnDeletingBackupSet cleanUp(nullptr);
        cleanUp.setValues(guid.c_str(), 0);
        ASSERT_EQ(getOneRow(&cleanUp, false, -1, 0), 0) << cleanUp.getErrorStr(-1);
        EXPECT_EQ(cleanUp.getDataPtr()->retVal, 0);
        std::string text = cleanUp.getDataPtr()->retStr;
        EXPECT_EQ(text.size(), guid.size() > 1000 ? 1024u : 56 + guid.size());  // cut at the field
        EXPECT_NE(text.find(guid.substr(0, 100)), std::string::npos);
    }
}

}  // namespace archive_groups_test
