// A company walked through its staged clean-up on seeded rows, with a second
// company that keeps everything.

#include "Db/Proc/AppCheckDeletedCompanyStoragePoliciesHasData.h"
#include "Db/Proc/AppCleanupSettingsforDeletedCompany.h"
#include "Db/Proc/AppCompanyNameForEntity.h"
#include "Db/Proc/AppDeleteCompanyCredentialsAndKeyProviders.h"
#include "Db/Proc/AppDeleteNonDataBearingEntitiesOfCompany.h"
#include "Db/Proc/AppGetCompanyGlobalFilter.h"
#include "Db/Proc/AppGetDeletedCompanyClientGroups.h"
#include "Db/Proc/AppGetDeletedCompanyClients.h"
#include "Db/Proc/AppGetDeletedCompanyEntities.h"
#include "Db/Proc/AppGetDeletedCompanyPlans.h"
#include "Db/Proc/AppGetDeletedCompanyUnusedLibraries.h"
#include "Db/Proc/AppGetUsersToMigrateToAD.h"
#include "Db/Proc/AppIsDeletedCompanyRetireClientComplete.h"
#include "Db/Proc/AppMarkProviderForDelete.h"
#include "Db/Proc/AppResetStoragePolicyOfDeletedCompanySubclient.h"
#include "Db/Proc/AppSetDeleteProcessedForCompany.h"
#include "Db/Proc/AppUpdateCompanyPropWithRetireClientJobId.h"
#include "Db/Proc/AppUpdateDeletedCompanyEntityNames.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace company_cleanup_test {

// The ids of different kinds do not overlap, so an id listed under the wrong kind cannot pass for
// a right one.
constexpr int kAcme = 5, kOther = 6;
constexpr int kClient = 101, kMediaServer = 102, kOtherClient = 103;
constexpr int kGroup = 201, kOtherGroup = 202, kPlan = 301;
constexpr int kPolicy = 40, kPool = 41, kOtherPolicy = 50;

// The first column of every row a procedure answers.
template <class P, class Field>
std::vector<long long> idsOf(P& procedure, Field field) {
    // Fetches until the procedure has no more rows. The row types name their id columns
    // differently, so the caller passes a function that picks the column.
    std::vector<long long> ids;
    int count = 0, status;
    while ((status = getNextRow(&procedure, &count, -1, 0)) == 0) ids.push_back(field(*procedure.getDataPtr()));
    // 100 is the normal end of the rows. Any other status is reported as a failure, so that a list
    // cut short by an error is not taken for a complete one.
    EXPECT_EQ(status, 100) << procedure.getErrorStr(status);
    return ids;
}

// Lists the ids that a marked company holds of one kind. The kind mostly equals the entityType of
// the seeded rows; 160 is the exception, as the pools are stored under 17.
std::vector<long long> entities(int company, int kind, int firstPass = 0) {
    AppGetDeletedCompanyEntities list(nullptr);
    list.setValues(company, kind, firstPass);
    return idsOf(list, [](const AppGetDeletedCompanyEntities_t& r) { return r.r_entityId; });
}

// Fetches one row and returns the caller's own object, so that a check can go straight on to
// getDataPtr and the other columns can be read afterwards. It only covers the status of the call:
// a step that refuses its work still returns 0 here and says so in the row's errorCode.
template <class P>
P& run(P& procedure) {
    EXPECT_EQ(getOneRow(&procedure, false, -1, 0), 0) << procedure.getErrorStr(-1);
    return procedure;
}

// Seeds two companies with the same kinds of rows. Every step runs on acme, and the other company
// shows whether a step reached too far.
class CompanyCleanup : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (?1, 'acme', 5, 1), "
            "(?2, 'other', 5, 1), (7, 'corp.example', 2, 1)",
            {kAcme, kOther});
        seedClient(kClient, "web1").host("web1.acme.example");
        seedClient(kMediaServer, "media1").host("media1.acme.example");
        seedClient(kOtherClient, "db1").host("db1.other.example");
        seedClientGroup(kGroup, "acme servers");
        seedClientGroup(kOtherGroup, "other servers");
        sql("INSERT INTO App_Plan (id, name) VALUES (?1, 'gold')", {kPlan});
        seedStoragePolicy(kPolicy, "acme policy");
        seedStoragePolicy(kPool, "acme pool");
        seedStoragePolicy(kOtherPolicy, "other policy");
        // The media server is both a client and a media server of the company;
        // the pool is a storage-policy row marked as a pool; 80 is a library
        // both companies use, 81 a tape library of acme's only.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId, entityName, flags) VALUES "
            "(?1, 3, ?2, 'web1', 0), (?1, 3, ?3, 'media1', 0), (?1, 11, ?3, 'media1', 0), (?1, 28, ?4, 'acme servers', "
            "0), "
            "(?1, 158, ?5, 'gold', 0), (?1, 17, ?6, 'acme policy', 0), (?1, 17, ?7, 'acme pool', 1), "
            "(?1, 35, 70, 'nightly', 0), (?1, 9, 80, 'disk library', 0), (?1, 9, 81, 'tape library', 1), "
            "(?1, 143, 90, 'cloud account', 0), (?1, 144, 91, 'key vault', 0), "
            "(?8, 3, ?9, 'db1', 0), (?8, 28, ?10, 'other servers', 0), (?8, 17, ?11, 'other policy', 0), "
            "(?8, 9, 80, 'disk library', 0)",
            {kAcme, kClient, kMediaServer, kGroup, kPlan, kPolicy, kPool, kOther, kOtherClient, kOtherGroup,
             kOtherPolicy});
        // The group property refers to its group through attrValInt and leaves attrVal empty.
        // Theme is a plain setting, there for the settings clean-up to remove.
        sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, attrValInt, modified) VALUES "
            "(?1, 'Associated Smart Client Group', '', ?2, 0), (?1, 'Theme', 'dark', 0, 0), "
            "(?3, 'Associated Smart Client Group', '', ?4, 0), (?3, 'Theme', 'light', 0, 0)",
            {kAcme, kGroup, kOther, kOtherGroup});
        // The addresses matter to the migration test: bob's domain differs from ann's only in
        // case, and dee's is a subdomain. The admin has companyId 0 and so belongs to neither
        // company.
        sql("INSERT INTO UMUsers (id, login, email, companyId, enabled) VALUES (1, 'admin', 'admin@example', 0, 1), "
            "(10, 'ann', 'ann@acme.example', ?1, 1), (11, 'bob', 'bob@ACME.example', ?1, 1), "
            "(12, 'cid', 'cid@other.example', ?2, 1), (13, 'dee', 'dee@mail.acme.example', ?1, 1)",
            {kAcme, kOther});
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (20, 'acme admins', ?1), (21, 'other admins', ?2)",
            {kAcme, kOther});
        sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (10, 20), (12, 21)");
        // The two subclients cross over on purpose. Number 1 is acme's, with its data on acme's
        // policy 40 and its logs on the other company's policy 50. Number 2 is the other
        // company's, yet its data is on policy 40 too. A reset that went by policy alone would
        // wrongly move number 2.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, dataArchGrpID, logArchGrpID) VALUES "
            "(1, ?1, 33, ?2, ?3), (2, ?4, 33, ?2, 0)",
            {kClient, kPolicy, kOtherPolicy, kOtherClient});
    }

    // What the second company holds; it must not change.
    std::vector<std::string> otherCompany() {
        // Gathers names, flags, counts and the policy of subclient 2 into one row. Comparing the
        // values as a list of texts then covers them all at once, and a difference shows which
        // value changed.
        std::vector<DbRow> found = rows(
            "SELECT (SELECT flags || '/' || enabled FROM UMDSProviders WHERE id = ?1), "
            "(SELECT name FROM APP_Client WHERE id = ?2), (SELECT name FROM APP_ClientGroup WHERE id = ?3), "
            "(SELECT COUNT(*) FROM App_CompanyEntities WHERE companyId = ?1), "
            "(SELECT COUNT(*) FROM App_CompanyProp WHERE componentNameId = ?1), "
            "(SELECT COUNT(*) FROM UMUsers WHERE companyId = ?1), (SELECT COUNT(*) FROM UMUserGroupMembers "
            "WHERE groupId = 21), (SELECT dataArchGrpID FROM APP_Application WHERE id = 2)",
            {kOther, kOtherClient, kOtherGroup});
        std::vector<std::string> held;
        for (const DbValue& value : found.at(0)) held.push_back(value.asText());
        return held;
    }

    // Marks a company for deletion and checks both the status of the call and the errorCode in its
    // row. A failed ASSERT leaves only this helper, and the calling test goes on.
    void mark(int company) {
        AppMarkProviderForDelete marking(nullptr);
        marking.setValues(1, company, 0, 0, "", 0, "");
        int count = 0;
        ASSERT_EQ(getNextRow(&marking, &count, -1, 0), 0) << marking.getErrorStr(-1);
        ASSERT_EQ(marking.getDataPtr()->errorCode, 0) << marking.getDataPtr()->errorString;
    }
};

TEST_F(CompanyCleanup, MarkedCompanyWalksThroughEveryStage) {
    // Taken before the first step and compared after the last, so that it covers every stage
    // between.
    const std::vector<std::string> untouched = otherCompany();

    // Nothing is deleted before the company is marked.
    AppDeleteNonDataBearingEntitiesOfCompany early(nullptr);
    // The refusal arrives as errorCode 1 in the row, and all three users are still there. The list
    // of an unmarked company is simply empty, with no error.
    early.setValues(kAcme);
    EXPECT_EQ(run(early).getDataPtr()->errorCode, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE companyId = ?1", {kAcme}), 3);
    EXPECT_TRUE(entities(kAcme, 3).empty());

    mark(kAcme);
    // Marking disables the provider and sets the bit of value 2. The count of 1 shows that no
    // other provider was marked along with acme.
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSProviders WHERE enabled = 0 AND (flags & 2) <> 0"), 1);
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = ?1", {kAcme}), 2);
    mark(kAcme);  // again: no error, same state
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = ?1", {kAcme}), 2);

    // Names marked once, whatever the number of passes.
    for (int expected : {8, 0}) {
        // The second pass must recognise the names that already carry the suffix. It reports 0
        // rows, and no name gets the suffix twice.
        AppUpdateDeletedCompanyEntityNames names(nullptr);
        names.setValues(kAcme);
        EXPECT_EQ(run(names).getDataPtr()->errorCode, 0) << names.getDataPtr()->errorString;
        EXPECT_EQ(names.getDataPtr()->rowsUpdated, expected);
    }
    // This client is recorded under kind 3 and again under kind 11, and its name still gets the
    // suffix only once.
    EXPECT_EQ(queryText("SELECT name FROM APP_Client WHERE id = ?1", {kMediaServer}), "media1: scheduled for deletion");
    EXPECT_EQ(queryText("SELECT name FROM APP_ClientGroup WHERE id = ?1", {kGroup}),
              "acme servers: scheduled for deletion");
    EXPECT_EQ(queryText("SELECT name FROM App_Plan WHERE id = ?1", {kPlan}), "gold: scheduled for deletion");
    EXPECT_EQ(queryText("SELECT name FROM archGroup WHERE id = ?1", {kPool}), "acme pool: scheduled for deletion");
    EXPECT_EQ(queryText("SELECT name FROM archGroup WHERE id = ?1", {kOtherPolicy}), "other policy");
    // The name that the company recorded follows the name in the entity's own table. Libraries are
    // left out of this: number 81 keeps its name although only acme uses it.
    EXPECT_EQ(queryText("SELECT entityName FROM App_CompanyEntities WHERE entityType = 17 AND entityId = ?1", {kPool}),
              "acme pool: scheduled for deletion");
    EXPECT_EQ(queryText("SELECT entityName FROM App_CompanyEntities WHERE entityType = 9 AND entityId = 81"),
              "tape library");

    // Users and groups carry no data; the administrator stays.
    AppDeleteNonDataBearingEntitiesOfCompany users(nullptr);
    // Three of the 4 deleted rows are ann, bob and dee. The membership in group 20 must go too, or
    // it would point at a user who no longer exists.
    users.setValues(kAcme);
    EXPECT_EQ(run(users).getDataPtr()->errorCode, 0) << users.getDataPtr()->errorString;
    EXPECT_EQ(users.getDataPtr()->rowsDeleted, 4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE companyId = ?1", {kAcme}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE id = 1"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUserGroupMembers WHERE groupId = 20"), 0);

    // Entities by kind, in the order the clean-up asks for them.
    EXPECT_EQ(entities(kAcme, 3, 1), (std::vector<long long>{kClient}));
    EXPECT_EQ(entities(kAcme, 3), (std::vector<long long>{kClient, kMediaServer}));
    EXPECT_EQ(entities(kAcme, 11), (std::vector<long long>{kMediaServer}));
    // Policies and pools share entityType 17 in the table. Flag 1 marks the pool, so kind 17 must
    // leave 41 out and kind 160 must return nothing else.
    EXPECT_EQ(entities(kAcme, 17), (std::vector<long long>{kPolicy}));
    EXPECT_EQ(entities(kAcme, 160), (std::vector<long long>{kPool}));
    EXPECT_EQ(entities(kAcme, 158), (std::vector<long long>{kPlan}));
    EXPECT_EQ(entities(kAcme, 28), (std::vector<long long>{kGroup}));
    EXPECT_EQ(entities(kAcme, 35), (std::vector<long long>{70}));
    EXPECT_TRUE(entities(kAcme, 68).empty());
    EXPECT_TRUE(entities(kOther, 3).empty());  // not marked

    // The retire job, stored under both names and passed again while it runs.
    const long long job = 4294967296LL;
    for (long long passed : {job, job}) {
        AppUpdateCompanyPropWithRetireClientJobId retire(nullptr);
        retire.setValues(kAcme, passed, 0);
        EXPECT_EQ(run(retire).getDataPtr()->errorCode, 0);
    }
    const char* current =
        "SELECT attrVal FROM App_CompanyProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0";
    // Passing the same job twice must leave one current row, not two.
    EXPECT_EQ(rows(current, {kAcme, "CompanyRetireClientsJobId"}).size(), 1u);
    EXPECT_EQ(queryText(current, {kAcme, "CompanyRetireClientsJobId"}), "4294967296");
    AppUpdateCompanyPropWithRetireClientJobId next(nullptr);
    // A different job replaces the current one, and the old row stays with a non-zero modified.
    // The count of 1 below also shows that repeating the same job had not retired a row.
    next.setValues(kAcme, job + 1, 0);
    EXPECT_EQ(run(next).getDataPtr()->errorCode, 0);
    EXPECT_EQ(queryText(current, {kAcme, "CompanyRetireClientsJobId"}), "4294967297");
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM App_CompanyProp WHERE attrName = 'CompanyRetireClientsJobId' AND modified <> 0"),
        1);
    AppUpdateCompanyPropWithRetireClientJobId media(nullptr);
    // The last argument chooses the property: 0 wrote CompanyRetireClientsJobId, 1 writes
    // CompanyRetireBZClientsJobId, and 2 is refused with errorCode 1.
    media.setValues(kAcme, 77, 1);
    EXPECT_EQ(run(media).getDataPtr()->errorCode, 0);
    EXPECT_EQ(queryText(current, {kAcme, "CompanyRetireBZClientsJobId"}), "77");
    AppUpdateCompanyPropWithRetireClientJobId unknownKind(nullptr);
    unknownKind.setValues(kAcme, 78, 2);
    EXPECT_EQ(run(unknownKind).getDataPtr()->errorCode, 1);

    // Storage policies: the data check, then the company's subclients move off them.
    AppCheckDeletedCompanyStoragePoliciesHasData check(nullptr);
    // The check leaves its result in the flags of the company's entity rows: policy 40 goes from 0
    // to 2, while the pool keeps its 1. These flags are separate from those of the provider row.
    check.setValues(kAcme);
    EXPECT_EQ(run(check).getDataPtr()->errorCode, 0);
    EXPECT_EQ(number("SELECT flags FROM App_CompanyEntities WHERE entityType = 17 AND entityId = ?1", {kPolicy}), 2);
    EXPECT_EQ(number("SELECT flags FROM App_CompanyEntities WHERE entityType = 17 AND entityId = ?1", {kPool}), 1);
    AppResetStoragePolicyOfDeletedCompanySubclient reset(nullptr);
    // Subclient 1 goes from 40,50 to 1,50. Its data policy was acme's and is replaced; its log
    // policy belongs to the other company and stays. Subclient 2 is checked by the final
    // comparison.
    reset.setValues(kAcme);
    EXPECT_EQ(run(reset).getDataPtr()->errorCode, 0);
    EXPECT_EQ(queryText("SELECT dataArchGrpID || ',' || logArchGrpID FROM APP_Application WHERE id = 1"), "1,50");

    AppGetDeletedCompanyUnusedLibraries libraries(nullptr);
    libraries.setValues(kAcme);
    std::vector<std::string> unused;
    int count = 0;
    while (getNextRow(&libraries, &count, -1, 0) == 0) {
        const AppGetDeletedCompanyUnusedLibraries_t* row = libraries.getDataPtr();
        // Puts id, name and tape flag into one text, so that a single comparison checks all three.
        unused.push_back(std::to_string(row->libraryId) + " " + row->libraryName + " " +
                         std::to_string(row->isTapeLibrary));
    }
    EXPECT_EQ(unused, std::vector<std::string>{"81 tape library 1"});  // 80 is the other company's too

    AppDeleteCompanyCredentialsAndKeyProviders credentials(nullptr);
    credentials.setValues(kAcme);
    EXPECT_EQ(run(credentials).getDataPtr()->errorCode, 0);
    // The two rows are the cloud account of kind 143 and the key vault of kind 144.
    EXPECT_EQ(credentials.getDataPtr()->rowsDeleted, 2);

    // Retirement is complete only once no client of the company remains.
    auto retireComplete = [](int company) {
        AppIsDeletedCompanyRetireClientComplete complete(nullptr);
        complete.setValues(company);
        return run(complete).getDataPtr()->r_IsRetireClientComplete;
    };
    EXPECT_EQ(retireComplete(kAcme), 0);
    // A client can leave in two ways, and both are tried. This one keeps its row and gets a
    // current Deleted property, which takes it off the list; the other loses its row below. After
    // the first step 102 still remains, so the answer stays 0.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, 'Deleted', '1', 0)",
        {kClient});
    EXPECT_EQ(entities(kAcme, 3), (std::vector<long long>{kMediaServer}));
    EXPECT_EQ(retireComplete(kAcme), 0);
    sql("DELETE FROM APP_Client WHERE id = ?1", {kMediaServer});
    EXPECT_EQ(retireComplete(kAcme), 1);
    // The other company is not marked and still has its client, so it is not complete either.
    EXPECT_EQ(retireComplete(kOther), 0);

    AppSetDeleteProcessedForCompany processed(nullptr);
    processed.setValues(kAcme);
    EXPECT_EQ(run(processed).getDataPtr()->errorCode, 0);
    // 0x22 is the 2 set by marking plus 0x20 for the finished clean-up. The first bit has to
    // survive, since it is what marks the company as deleted.
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = ?1", {kAcme}), 0x22);
    AppSetDeleteProcessedForCompany notMarked(nullptr);
    // A company that was not marked cannot be set to processed; the step refuses with errorCode 1.
    notMarked.setValues(kOther);
    EXPECT_EQ(run(notMarked).getDataPtr()->errorCode, 1);

    EXPECT_EQ(otherCompany(), untouched);
}

// A library is named by its media-library alias, else by the name the
// company recorded; an empty alias (the column's default) is no name.
TEST_F(CompanyCleanup, AnUnusedLibraryWithoutAliasKeepsItsRecordedName) {
    // Writes the state that marking leaves behind straight into the row, since this test is only
    // about the names.
    sql("UPDATE UMDSProviders SET enabled = 0, flags = 2 WHERE id = ?1", {kAcme});
    const struct {
        const char* libraryRow;  // the MMLibrary row of library 81, or none
        const char* name;
    } cases[] = {
        {nullptr, "tape library"},
        {"INSERT INTO MMLibrary (LibraryId) VALUES (81)", "tape library"},
        {"INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (81, '')", "tape library"},
        {"INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (81, 'vault')", "vault"},
    };
    for (const auto& c : cases) {
        // Each case starts without any library row, so an alias from the case before cannot show
        // through.
        sql("DELETE FROM MMLibrary");
        if (c.libraryRow) sql(c.libraryRow);
        AppGetDeletedCompanyUnusedLibraries libraries(nullptr);
        libraries.setValues(kAcme);
        // Status 0 also means that exactly one library is unused. Library 80 is used by both
        // companies and must not be listed.
        ASSERT_EQ(getOneRow(&libraries, false, -1, 0), 0) << libraries.getErrorStr(-1);
        EXPECT_EQ(libraries.getDataPtr()->libraryId, 81);
        EXPECT_STREQ(libraries.getDataPtr()->libraryName, c.name) << (c.libraryRow ? c.libraryRow : "no row");
    }
}

TEST_F(CompanyCleanup, AllAtOnceListsAndSettings) {
    mark(kAcme);
    AppGetDeletedCompanyClients clients(nullptr);
    // These procedures each serve a single kind. They must find the same ids that the general list
    // gives for kinds 3, 28 and 158, here with the media server included.
    clients.setValues(kAcme);
    EXPECT_EQ(idsOf(clients, [](const AppGetDeletedCompanyClients_t& r) { return r.r_clientId; }),
              (std::vector<long long>{kClient, kMediaServer}));
    AppGetDeletedCompanyClientGroups groups(nullptr);
    groups.setValues(kAcme);
    EXPECT_EQ(idsOf(groups, [](const AppGetDeletedCompanyClientGroups_t& r) { return r.r_clientGroupId; }),
              (std::vector<long long>{kGroup}));
    AppGetDeletedCompanyPlans plans(nullptr);
    plans.setValues(kAcme);
    EXPECT_EQ(idsOf(plans, [](const AppGetDeletedCompanyPlans_t& r) { return r.r_PlanId; }),
              (std::vector<long long>{kPlan}));

    // The company's settings go; what the rest of the clean-up reads stays.
    const std::vector<std::string> untouched = otherCompany();
    AppCleanupSettingsforDeletedCompany settings(nullptr);
    settings.setValues(kAcme);
    EXPECT_EQ(run(settings).getDataPtr()->errorCode, 0);
    // Joins the names of all properties left to the company. Had Theme survived, it would appear
    // in this text too.
    EXPECT_EQ(queryText("SELECT group_concat(attrName, ',') FROM App_CompanyProp WHERE componentNameId = ?1", {kAcme}),
              "Associated Smart Client Group");
    AppCleanupSettingsforDeletedCompany live(nullptr);
    // The other company is not marked, so its settings are refused with errorCode 1 and its Theme
    // must still be there.
    live.setValues(kOther);
    EXPECT_EQ(run(live).getDataPtr()->errorCode, 1);
    EXPECT_EQ(otherCompany(), untouched);

    AppMarkProviderForDelete missing(nullptr);
    // No provider has id 99. That is reported as errorCode 2 with a text, while the call itself
    // returns 0.
    missing.setValues(1, 99, 0, 0, "", 0, "");
    EXPECT_EQ(run(missing).getDataPtr()->errorCode, 2);
    EXPECT_STREQ(missing.getDataPtr()->errorString, "Company [99] does not exist.");
}

TEST_F(CompanyCleanup, CompanyOfAClientGroupAndOfAClient) {
    AppCompanyNameForEntity owner(nullptr);
    // Finds the company through a property of this name whose attrValInt is the given id: 201
    // leads to acme's row and so to its name.
    owner.setValues("Associated Smart Client Group", kGroup);
    EXPECT_STREQ(run(owner).getDataPtr()->companyName, "acme");
    // The property name reaches the body whole, quotes and all.
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, attrValInt, modified) VALUES "
        "(?1, 'Owner''s Group', '', 77, 0)",
        {kOther});
    AppCompanyNameForEntity quoted(nullptr);
    // The doubled quote in the SQL above stores a single one, so the name is passed here with one
    // quote. If the text were not quoted correctly on its way into the procedure, it would match
    // nothing or fail.
    quoted.setValues("Owner's Group", 77);
    EXPECT_STREQ(run(quoted).getDataPtr()->companyName, "other");
    AppCompanyNameForEntity none(nullptr);
    none.setValues("Associated Smart Client Group", 999);
    // No match gives no row and status 100. The helper expects 0, so the call is made directly.
    EXPECT_EQ(getOneRow(&none, false, -1, 0), 100);

    const char* filters = "<Api_GetGlobalFiltersResp><f5_5_lm>*.tmp</f5_5_lm></Api_GetGlobalFiltersResp>";
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (?1, 'Global Filters', ?2, "
        "0)",
        {kAcme, filters});
    AppGetCompanyGlobalFilter ofClient(nullptr);
    // The client is looked up as an entity of kind 3, which leads to its company and from there to
    // the company's filter.
    ofClient.setValues(kClient, 3, 33);
    EXPECT_EQ(run(ofClient).getDataPtr()->o_errorCode, 0);
    EXPECT_STREQ(ofClient.getDataPtr()->o_filterXml, filters);
    // A company without filters: a null filter and code 0.
    AppGetCompanyGlobalFilter withoutFilters(nullptr);
    withoutFilters.setValues(kOtherClient, 3, 33);
    EXPECT_EQ(run(withoutFilters).getDataPtr()->o_errorCode, 0);
    // A null pointer, not an empty text, tells the caller that the company has no filter.
    EXPECT_EQ(withoutFilters.getDataPtr()->o_filterXml, nullptr);
}

TEST_F(CompanyCleanup, UsersToMigrateAreThoseTheUserMaySee) {
    // Lists what one user sees of one company, each row as the domain, an equals sign and its
    // addresses. An organisation of -1 stands for the user's own company.
    auto listFor = [](int user, int organisation) {
        AppGetUsersToMigrateToAD users(nullptr);
        users.setValues(user, organisation);
        std::vector<std::string> found;
        int count = 0;
        while (getNextRow(&users, &count, -1, 0) == 0) {
            const AppGetUsersToMigrateToAD_t* row = users.getDataPtr();
            EXPECT_EQ(row->ProviderAD, nullptr);
            found.push_back(std::string(row->domain) + "=" + row->emailList);
        }
        return found;
    };
    // Addresses are grouped by domain without regard to case. The domain is shown in lower case
    // while bob's address keeps its spelling, and a subdomain forms a group of its own.
    const std::vector<std::string> acme = {"acme.example=ann@acme.example,bob@ACME.example",
                                           "mail.acme.example=dee@mail.acme.example"};
    EXPECT_EQ(listFor(10, -1), acme);  // the user's own company
    // The admin belongs to no company but may name acme and gets its users. Cid belongs to the
    // other company and gets nothing for acme.
    EXPECT_EQ(listFor(1, kAcme), acme);
    EXPECT_EQ(listFor(12, kAcme), std::vector<std::string>{});
    EXPECT_EQ(listFor(12, -1), std::vector<std::string>{"other.example=cid@other.example"});
    // With companyId 0 there is no own company to fall back on, so the list is empty.
    EXPECT_EQ(listFor(1, -1), std::vector<std::string>{});
}

TEST_F(CompanyCleanup, AFailedStepLeavesNothingHalfDone) {
    mark(kAcme);
    // Takes away one of the tables that the renaming step needs, while the clients and groups it
    // also renames are still there.
    sql("DROP TABLE App_Plan");
    AppUpdateDeletedCompanyEntityNames names(nullptr);
    names.setValues(kAcme);
    // The call returns 0 even now. The failure is in the row's errorCode, and the text names the
    // missing table.
    EXPECT_NE(run(names).getDataPtr()->errorCode, 0);
    EXPECT_NE(std::string(names.getDataPtr()->errorString).find("App_Plan"), std::string::npos)
        << names.getDataPtr()->errorString;
    // Nothing may count as updated, and neither the client nor the group may keep the suffix. A
    // half-finished pass would leave some of the names marked and others not.
    EXPECT_EQ(names.getDataPtr()->rowsUpdated, 0);
    EXPECT_EQ(queryText("SELECT name FROM APP_Client WHERE id = ?1", {kClient}), "web1");
    EXPECT_EQ(queryText("SELECT name FROM APP_ClientGroup WHERE id = ?1", {kGroup}), "acme servers");

    // A list that cannot be read is an error, never an empty list.
    sql("DROP TABLE App_CompanyEntities");
    AppGetDeletedCompanyEntities list(nullptr);
    list.setValues(kAcme, 3, 0);
    int count = 0;
    // Called directly, because the list helper would report any ending other than 100 as a
    // failure, and here such an ending is the expected result.
    const int status = getNextRow(&list, &count, -1, 0);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
}

}  // namespace company_cleanup_test
