// The backup-set and subclient lookups on seeded rows: default subclients,
// the two halves of the on-demand lookup, a policy's backup sets and the
// tree view that hides what the user may not see.

#include "Db/Cursor/GetAllBackupsetsForSCP.h"
#include "Db/Cursor/GetDefaultSubclient.h"
#include "Db/Cursor/GetOnDemandBackupset.h"
#include "Db/Cursor/GetTreeViewForSCP.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace backup_set_lookups_test {

void backupSetProperty(int backupSet, const char* name, const char* value, int type = 7) {
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, ?2, ?3, ?4, 0)",
        {backupSet, name, type, value});
}

template <class Query, class Read>
auto fetchAll(Query& query, Read read, int* status = nullptr) {
    std::vector<decltype(read(*query.getDataPtr()))> out;
    int rc;
    while ((rc = getNextRow(&query, nullptr, -1, 0)) == 0) out.push_back(read(*query.getDataPtr()));
    if (status) *status = rc;
    return out;
}

class BackupSetLookups : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        seedClient(5, "alpha");
        seedClient(6, "beta");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'), "
            "(80, 'Oracle', 'Oracle Database')");
        seedAgent(5, 33);
        seedAgent(5, 80);
        seedAgent(6, 33);
        seedBackupSet(21, "defaultBackupSet").status(8);
        seedBackupSet(22, "onDemand").status(64);
        seedBackupSet(23, "policySet");
        seedBackupSet(24, "Indexing BackupSet");
        seedBackupSet(25, "hidden").status(128);
        seedBackupSet(26, "other").status(8);
        seedBackupSet(27, "ordinary");
        // id, client, type, instance, backup set, storage policy, status
        seedSubclient(5, 33, 1, 21, "default").id(101).dataPolicy(7).status(8);
        seedSubclient(5, 33, 1, 21, "docs").id(102).dataPolicy(7);
        seedSubclient(5, 80, 2, 26, "db").id(103).dataPolicy(9).status(8);
        seedSubclient(5, 1000, 1, 21, "x").id(104).dataPolicy(7).status(8);
        seedSubclient(5, 33, 1, 23, "default").id(105).dataPolicy(3).status(8);
        seedSubclient(5, 33, 1, 24, "default").id(106).dataPolicy(3).status(8);
        seedSubclient(5, 33, 1, 25, "default").id(107).dataPolicy(3).status(8);
        seedSubclient(5, 33, 1, 27, "plain").id(108).dataPolicy(3);
        seedSubclient(6, 33, 1, 22, "default").id(109).dataPolicy(4).status(8);
        seedSubclient(6, 33, 1, 22, "more").id(110).dataPolicy(4);
    }
};

int subclientOf(const GetDefaultSubclient_t& r) { return r.subclientId; }

TEST_F(BackupSetLookups, DefaultSubclientsOfABackupSet) {
    GetDefaultSubclient query(nullptr);
    query.setValues(21);
    EXPECT_EQ(query.getTextReserve(), 494u);
    std::vector<int> found = fetchAll(query, &subclientOf);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{101, 104}));  // two defaults: both, in no set order
    GetDefaultSubclient none(nullptr);
    none.setValues(27);
    EXPECT_TRUE(fetchAll(none, &subclientOf).empty());
}

TEST_F(BackupSetLookups, OnDemandHalfOrElseTheDefaultHalf) {
    using Row = std::vector<int>;
    auto read = +[](const GetOnDemandBackupset_t& r) {
        return Row{r.onDemandAppTypeId, r.onDemandBackupsetId, r.onDemandSubclientId, r.onDemandSP, r.onDemandScStat,
                   r.defaultAppTypeId,  r.defaultBackupSetId,  r.defaultSubclientId,  r.defaultSP,  r.defaultScStat};
    };
    GetOnDemandBackupset onDemand(nullptr);
    onDemand.setValues(6);
    std::vector<Row> got = fetchAll(onDemand, read);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<Row>{{33, 22, 109, 4, 8, 0, 0, 0, 0, 0}, {33, 22, 110, 4, 0, 0, 0, 0, 0, 0}}));

    // Client 5 has no on-demand backup set: its default subclients of default
    // backup sets, never of type 1000, and only with a status of exactly 8.
    GetOnDemandBackupset defaults(nullptr);
    defaults.setValues(5);
    got = fetchAll(defaults, read);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<Row>{{0, 0, 0, 0, 0, 33, 21, 101, 7, 8}, {0, 0, 0, 0, 0, 80, 26, 103, 9, 8}}));

    GetOnDemandBackupset nothing(nullptr);
    nothing.setValues(77);
    EXPECT_TRUE(fetchAll(nothing, read).empty());
}

TEST_F(BackupSetLookups, BackupSetsOfAPolicy) {
    using Row = std::vector<int>;
    auto read = +[](const GetAllBackupsetsForSCP_t& r) {
        return Row{r.backupset_id, r.halvorn_id, r.client_id, r.apptype_id, r.instance_id};
    };
    backupSetProperty(23, "Associated subclient Policy", " 4 ");
    backupSetProperty(27, "Associated subclient Policy", "4");
    sql("UPDATE APP_Application SET subclientStatus = 0 WHERE backupSet = 27");
    backupSetProperty(26, "Associated subclient Policy", "5");
    GetAllBackupsetsForSCP policy(nullptr);
    policy.setValues(4);
    // A backup set without a default subclient has NULL (0) client, type and instance.
    EXPECT_EQ(fetchAll(policy, read), (std::vector<Row>{{23, 0, 5, 33, 1}, {27, 0, 0, 0, 0}}));
    GetAllBackupsetsForSCP empty(nullptr);
    empty.setValues(9);
    EXPECT_TRUE(fetchAll(empty, read).empty());

    // Two default subclients in one associated backup set fail the run.
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE id = 108");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientStatus) "
        "VALUES (111, 5, 33, 1, 27, 8)");
    GetAllBackupsetsForSCP twice(nullptr);
    twice.setValues(4);
    int rc = 0;
    EXPECT_TRUE(fetchAll(twice, read, &rc).empty());
    EXPECT_NE(rc, 100);
    EXPECT_NE(twice.getErrorStr(rc).find("Subquery returned more than 1 value"), std::string::npos);

    // A policy value that is not a number fails as the server's comparison does.
    backupSetProperty(21, "Associated subclient Policy", "four");
    GetAllBackupsetsForSCP bad(nullptr);
    bad.setValues(4);
    EXPECT_TRUE(fetchAll(bad, read, &rc).empty());
    EXPECT_NE(bad.getErrorStr(rc).find("Conversion failed"), std::string::npos);
}

TEST_F(BackupSetLookups, TreeViewLeavesOutWhatThePolicyAndTheUserExclude) {
    using Row = std::pair<int, std::string>;
    auto read = +[](const GetTreeViewForSCP_t& r) { return Row{r.backupset_id, r.backupset_name}; };
    backupSetProperty(23, "Associated subclient Policy", "4", 1);
    // Backup set 21's ordinary subclient is its system-state one, so the set stays.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(102, 'System State Subclient', 7, '1', 0), (102, 'System State Subclient', 7, '1', 5)");
    // Admin, policy 0: sets with no policy; 27 has an ordinary subclient and
    // goes whole, 24 is the indexing set, 25 is hidden, 26 is not file system.
    GetTreeViewForSCP none(nullptr);
    none.setValues(2, 5, 33, 1, 0, 1);
    EXPECT_EQ(fetchAll(none, read), (std::vector<Row>{{21, "defaultBackupSet"}}));  // once, for two subclients
    GetTreeViewForSCP policy(nullptr);
    policy.setValues(2, 5, 33, 1, 4, 1);
    EXPECT_EQ(fetchAll(policy, read), (std::vector<Row>{{21, "defaultBackupSet"}, {23, "policySet"}}));
    GetTreeViewForSCP otherPolicy(nullptr);
    otherPolicy.setValues(2, 5, 33, 1, 5, 1);
    EXPECT_EQ(fetchAll(otherPolicy, read), (std::vector<Row>{{21, "defaultBackupSet"}}));

    // A user without a role on client 5 sees none of them; with one, all.
    GetTreeViewForSCP alice(nullptr);
    alice.setValues(2, 5, 33, 1, 4, 10);
    EXPECT_TRUE(fetchAll(alice, read).empty());
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
    GetTreeViewForSCP granted(nullptr);
    granted.setValues(2, 5, 33, 1, 4, 10);
    EXPECT_EQ(fetchAll(granted, read).size(), 2u);

    // Two current policy rows of one backup set fail the run: no row.
    backupSetProperty(21, "Associated subclient Policy", "4");
    backupSetProperty(21, "Associated subclient Policy", "5");
    GetTreeViewForSCP twice(nullptr);
    twice.setValues(2, 5, 33, 1, 4, 1);
    int rc = 0;
    EXPECT_TRUE(fetchAll(twice, read, &rc).empty());
    EXPECT_NE(rc, 100);
}

}  // namespace backup_set_lookups_test
