// Dependency rows of smart client groups written and cleared through the
// procedure, read back through the table class as the group deletion reads them.

#include "Db/Proc/AppSCGUpdateClientGroupDependency.h"
#include "Db/Tbl/App_SCGClientGroupDependency.h"
#include "db/wrappers/SprocWrapper.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/ServerDb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace smart_client_group_dependency_test {

using DependencyProc = SprocWrapper<AppSCGUpdateClientGroupDependency, AppSCGUpdateClientGroupDependency_t>;

// The error code of the App_GenericResp the procedure answers; -1 when the
// read fails or the answer is no generic response.
long long updateDependency(int associated, int owner, DBtran* tran = nullptr) {
    DependencyProc procedure("test", tran);
    procedure.getCursor()->setValues(associated, owner);
    std::string xml;
    if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) return -1;
    FkMessageBase response(30, 1595);
    if (response.unserialize(xml) != 0) return -1;
    return response.getint64(1, 1);
}

// The owners of the smart groups whose rules name `group`.
std::vector<int> ownersNaming(int group) {
    App_SCGClientGroupDependency dependencies(nullptr);
    dependencies.setWhere("associatedGrpId = %d", group);
    std::vector<int> owners;
    int count = 0;
    while (getNextRow(&dependencies, &count, -1, 0) == 0) owners.push_back(dependencies.getDataPtr()->ownerGrpId);
    std::sort(owners.begin(), owners.end());
    return owners;
}

class SmartClientGroupDependency : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        std::string error;
        ASSERT_EQ(dbExecute(nullptr,
                            "INSERT INTO APP_ClientGroup (id, name) VALUES (10, 'smart'), (11, 'web'), "
                            "(12, 'db'), (13, 'smart too')",
                            {}, &error),
                  0)
            << error;
    }
};

TEST_F(SmartClientGroupDependency, WrittenClearedAndReadBackByTheDeletionCheck) {
    // Create: one call per group the rules name; recording twice keeps one row.
    for (int named : {11, 12, 12}) EXPECT_EQ(updateDependency(named, 10), 0);
    EXPECT_EQ(updateDependency(12, 13), 0);
    EXPECT_EQ(ownersNaming(11), std::vector<int>{10});
    EXPECT_EQ(ownersNaming(12), (std::vector<int>{10, 13}));
    EXPECT_TRUE(ownersNaming(10).empty());

    // Update: clear, then the groups the new rules name.
    EXPECT_EQ(updateDependency(0, 10), 0);
    EXPECT_EQ(updateDependency(12, 10), 0);
    EXPECT_TRUE(ownersNaming(11).empty());
    EXPECT_EQ(ownersNaming(12), (std::vector<int>{10, 13}));

    // Delete: clearing alone.
    EXPECT_EQ(updateDependency(0, 13), 0);
    EXPECT_EQ(ownersNaming(12), std::vector<int>{10});

    // Groups that do not exist are refused, nothing is written.
    EXPECT_EQ(updateDependency(99, 10), 1);
    EXPECT_EQ(updateDependency(11, 99), 1);
    EXPECT_TRUE(ownersNaming(99).empty());
    EXPECT_TRUE(ownersNaming(11).empty());
}

// The deletion road removes the smart group's row first and clears its
// dependencies afterwards; then each group it named can be deleted.
TEST_F(SmartClientGroupDependency, ClearedAfterTheOwnerRowIsGoneSoTheNamedGroupsCanBeDeleted) {
    for (int named : {11, 12}) ASSERT_EQ(updateDependency(named, 10), 0);
    ASSERT_EQ(updateDependency(12, 13), 0);
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "DELETE FROM APP_ClientGroup WHERE id = 10", {}, &error), 0) << error;

    EXPECT_EQ(updateDependency(0, 10), 0);
    EXPECT_TRUE(ownersNaming(11).empty());
    EXPECT_EQ(ownersNaming(12), std::vector<int>{13});
    ASSERT_EQ(dbExecute(nullptr, "DELETE FROM APP_ClientGroup WHERE id = 11", {}, &error), 0) << error;

    // Clearing an owner that never had a row or a dependency changes nothing.
    EXPECT_EQ(updateDependency(0, 99), 0);
    EXPECT_EQ(ownersNaming(12), std::vector<int>{13});
}

TEST_F(SmartClientGroupDependency, RunsInTheCallersTransaction) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    EXPECT_EQ(updateDependency(11, 10, &tran), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    EXPECT_TRUE(ownersNaming(11).empty());
}

}  // namespace smart_client_group_dependency_test
