#include "Db/Proc/AppSCPContentChangeToken.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/base/Utf8Wide.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace subclient_commit_store_test {

class SubclientCommitStoreTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedBackupSet(31, "follows").modified(5);
        seedBackupSet(32, "alone").modified(5);
        seedBackupSet(40, "policy").modified(5);
        seedSubclient(5, 33, 1, 31, "a").id(101);
        seedSubclient(5, 33, 1, 32, "b").id(102);
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(101, 'SubclientPolicyId', 7, '40', 0)");
    }
};

TEST_F(SubclientCommitStoreTest, TheChangeTimeOfASubclientIsKept) {
    ChangeRefTime written;
    written.setTime(1700000123);
    EXPECT_EQ(Subclient(101).setChangeTimeStamp(written, nullptr), 0);
    ChangeRefTime read;
    EXPECT_EQ(Subclient(101).getChangeTimeStamp(read, nullptr), 0);
    EXPECT_EQ(read.toUnixTime(), 1700000123);
    EXPECT_EQ(Subclient(102).getChangeTimeStamp(read, nullptr), kEntityNotFound);
}

TEST_F(SubclientCommitStoreTest, APolicysChangeReachesTheBackupSetsThatFollowIt) {
    EXPECT_EQ(BackupSet(40).UpdateAssocBackupset(nullptr), 0);
    EXPECT_GT(number("SELECT modified FROM APP_BackupSetName WHERE id = 31"), 5);
    EXPECT_EQ(number("SELECT modified FROM APP_BackupSetName WHERE id = 32"), 5);
}

TEST_F(SubclientCommitStoreTest, APolicysContentChangeQueuesAWorkItemForEachClientThatFollowsIt) {
    SprocWrapper<AppSCPContentChangeToken, AppSCPContentChangeToken_t> procedure("test", nullptr);
    procedure.getCursor()->setValues(40);
    ASSERT_EQ(getOneRow(procedure.getCursor(), false, -1, 0), 0);
    EXPECT_EQ(procedure.getDataPtr()->errorCode, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 7 AND clientId = 5"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 1);
}

TEST_F(SubclientCommitStoreTest, GlobalFilersByIdInTheirOwnCharacters) {
    sql("INSERT INTO APP_GlobalFiler (id, name) VALUES (1, 'filer-é')");
    std::wstring name;
    EXPECT_EQ(AdHocInfo().getGlobalFilerNameFromId(1, name, nullptr), 0);
    EXPECT_EQ(name, L"filer-\u00e9");
    EXPECT_EQ(wideToUtf8(name), "filer-é");
    EXPECT_EQ(AdHocInfo().getGlobalFilerNameFromId(2, name, nullptr), kEntityNotFound);
}

}  // namespace subclient_commit_store_test
