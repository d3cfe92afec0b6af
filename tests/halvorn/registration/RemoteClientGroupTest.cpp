/*
 * Puts clients taken over from a remote Halvorn into that Halvorn's client group through
 * addClientToRemoteOQClientGroup, inside a transaction that the caller owns. The first test
 * commits and reads the group back. The others let the transaction lapse, after a success or after
 * a refused write, and expect neither group nor member.
 */
#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "tests/support/WholeApp.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace remote_client_group_test {

// Registered Halvorn 3 ("Remote") and its clients 40 and 41, taken over here.
class RemoteClientGroupTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
        seedHalvorn(3, "Remote").number(2).client(10).guid("G3").type(1);
        sql("INSERT INTO APP_Client (id, name, net_hostname, origHJId) VALUES (2, 'cs1', 'cs1.lan', 2), (40, "
            "'db01', 'db01.lan', 3), (41, 'db02', 'db02.lan', 3)");
    }
    // Gives one line per membership, such as Remote_clients:40, in client order. The :: is needed
    // because the local variable hides the function of the same name.
    static std::vector<std::string> members() {
        std::vector<DbRow> rows = ::rows(
            "SELECT g.name, a.clientId FROM APP_ClientGroup g JOIN APP_ClientGroupAssoc a ON "
            "a.clientGroupId = g.id ORDER BY a.clientId");
        std::vector<std::string> lines;
        for (const DbRow& row : rows) lines.push_back(row[0].asText() + ":" + row[1].asText());
        return lines;
    }
    WholeApp whole;
    // Refers into whole, so it must be declared after it: members are initialised in the order of
    // their declaration.
    HalvornRegistrationHandlers& manager = HalvornRegistrationHandlers::of(whole.app());
};

TEST_F(RemoteClientGroupTest, ARemoteClientJoinsItsHalvornsGroup) {
    DBtran tran(true);
    ASSERT_EQ(manager.addClientToRemoteOQClientGroup(40, &tran), 0);
    ASSERT_EQ(manager.addClientToRemoteOQClientGroup(41, &tran), 0);  // the group exists now
    // Adding a member again returns 0 and writes no second row, as the list below shows client 41
    // once.
    ASSERT_EQ(manager.addClientToRemoteOQClientGroup(41, &tran), 0);  // a member once
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(members(), (std::vector<std::string>{"Remote_clients:40", "Remote_clients:41"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroup"), 1);
}

TEST_F(RemoteClientGroupTest, NothingStaysOutsideTheCallersTransaction) {
    {
        DBtran tran(true);
        EXPECT_NE(manager.addClientToRemoteOQClientGroup(99, &tran), 0);  // no such client
        // This call succeeds after the failed one in the same transaction. Were the method to
        // commit by itself, the group would outlive the block.
        ASSERT_EQ(manager.addClientToRemoteOQClientGroup(40, &tran), 0);
    }  // rolled back
    EXPECT_TRUE(members().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroup"), 0);
}

// A membership that cannot be written is the call's failure: the caller
// rolls back, and no group nor member stays.
TEST_F(RemoteClientGroupTest, AMembershipThatCannotBeWrittenFails) {
    {
        DBtran tran(true);
        // The fault hits the membership and not the group, so the group count of 0 below depends
        // on the rollback.
        const FailingWrite refused("APP_ClientGroupAssoc", 1);
        EXPECT_NE(manager.addClientToRemoteOQClientGroup(40, &tran), 0);
    }  // rolled back
    EXPECT_TRUE(members().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroup"), 0);
}

}  // namespace remote_client_group_test
