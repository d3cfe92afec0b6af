/*
 * Runs the storage stages of a company's deletion against a seeded database and a scripted peer,
 * and compares the requests, row changes, audit records and log lines of a stage with an expected
 * transcript. SetUp gives company 5 a policy, two pools, their copies and three libraries, and
 * scripts the peer to refuse pool 42. The tests call the pool, policy or library stage and then
 * read App_CompanyEntities again to see which rows are left. A row that stays is listed again on
 * the next call, and several tests rely on this when they run a stage more than once.
 */
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace company_cleanup_storage_test {

// Acme's storage policy 40 (copy 401), pools 41 (copies 411 to 413) and 42
// (copy 421), and libraries 80 (its own) and 81 (a tape library), 82 shared
// with the other company.
class CompanyCleanupStorage : public CompanyCleanupFixture {
protected:
    void SetUp() override {
        CompanyCleanupFixture::SetUp();
        // The policy's own name carries a suffix while its row in App_CompanyEntities says plain
        // "gold". The policy test searches the audit text for "scheduled" to prove that the suffix
        // is not shown.
        seedStoragePolicy(40, "gold: scheduled for deletion");
        seedStoragePolicy(41, "pool one");
        seedStoragePolicy(42, "pool two");
        // A copy's id is its policy's id followed by the copy number, so 413 is copy 3 of pool 41.
        // The type 18 rows below do not name a policy, so archGroupId in this table is what ties a
        // company's copy row to the policy it goes with.
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name) VALUES (401, 40, 1, 'primary'), (411, 41, 1, "
            "'a'), (412, 41, 2, 'b'), (413, 41, 3, 'c'), (421, 42, 1, 'primary')");
        // Type 17 rows are policies and pools, type 18 their copies, type 9 libraries. A flags
        // value of 1 makes 41 and 42 pools rather than policies, and makes library 81 a tape
        // library. Library 82 is listed for companies 5 and 6 alike, which is what keeps it out of
        // the library stage.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId, entityName, flags) VALUES "
            "(5, 17, 40, 'gold', 0), (5, 17, 41, 'pool one', 1), (5, 17, 42, 'pool two', 1), (5, 18, 401, '', 0), "
            "(5, 18, 411, '', 0), (5, 18, 412, '', 0), (5, 18, 413, '', 0), (5, 18, 421, '', 0), "
            "(5, 9, 80, 'disk', 0), (5, 9, 81, 'tape', 1), (5, 9, 82, 'shared', 0), (6, 9, 82, 'shared', 0)");
        // Pool 42 is still in use; every other deletion answers a negative code, a success.
        peer.answer(deletePolicy(), [](const ServiceRequest& sent) {
            // The answer depends on the request, so the handler decodes the sent text to learn
            // which policy is meant. One script can then accept pool 41 and refuse pool 42 within
            // the same stage.
            App::DeleteStoragePolicyReq request;
            request.unserialize(sent.text);
            const long long id = request
                                     .getObjectAccessor<KzEntities::StoragePolicyEntity>(
                                         false, App::DeleteStoragePolicyReqFields::storagePolicy)
                                     ->getint64(KzEntities::StoragePolicyEntityFields::storagePolicyId);
            App::GenericArchiveGroupResp reply;
            // The null text for a refused pool appears in the expected log as "Error []", next to
            // the code 3.
            setGenericResponse(
                *reply.getObjectAccessor<App::GenericResp>(true, App::GenericArchiveGroupRespFields::response),
                id == 42 ? 3 : -1, nullptr);
            // The leading 0 is the same for accepted and refused policies. The refusal of pool 42
            // is carried by the code inside the reply, so a stage has to decode the reply to
            // notice it.
            return ServiceAnswer{0, reply.getSerializedXMLString(true)};
        });
    }
    static uint32_t deletePolicy() { return App::DeleteStoragePolicyReq().getTagID(); }
    static uint32_t configureLibrary() { return EVGui::ConfigureStorageLibraryReq().getTagID(); }
    // Lists what company 5 still owns of one entity type. The ids come back as text in a fixed
    // order, so a test can compare the whole list and catch a row too many as well as one too few.
    static std::vector<std::string> entities(int type) {
        return column("SELECT entityId FROM App_CompanyEntities WHERE companyId = 5 AND entityType = ?1 ORDER BY 1",
                      {type});
    }
};

// A deleted pool takes its copies' rows with it; one whose reply fails keeps
// its rows and stays out of the audit text.
TEST_F(CompanyCleanupStorage, PoolsWithTheirCopies) {
    // No stage returns -1 here, so the value would show that the callback never ran.
    int failures = -1;
    // The callback stores the count and also returns it, because the transcript starts with it as
    // "result 1". Pool 41 loses four rows, its own and those of copies 411 to 413. Pool 42 was
    // sent as well, but its code 3 leaves it with a log line and no row change.
    EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanyStoragePools(kAcme, 1, "Acme"); }), R"(result 1
sent as user 1:
<App_DeleteStoragePolicyReq>
  <header>
    <user id="1" />
  </header>
  <halvorn halvornId="2" />
  <storagePolicy storagePolicyId="41" />
</App_DeleteStoragePolicyReq>
sent as user 1:
<App_DeleteStoragePolicyReq>
  <header>
    <user id="1" />
  </header>
  <halvorn halvornId="2" />
  <storagePolicy storagePolicyId="42" />
</App_DeleteStoragePolicyReq>
rows:
- App_CompanyEntities entityType=17 entityId=41 companyId=5 entityName=pool one entityGuid= created=0 modified=0 flags=1
- App_CompanyEntities entityType=18 entityId=411 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=18 entityId=412 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=18 entityId=413 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
records:
audit operation=0x540002B4 userId=1 text=Storage pools of a deleted company deleted
  messageId=0x5500072E text=Storage pools [pool one] of company [Acme] deleted
log:
error DeleteCompanyStoragePools: Deleted storage pool [41] of company [5]
error DeleteCompanyStoragePools: Error [] error code [3] in processing delete storage pool request for Id [42]. 
)");
    // The count is of refused pools: 42 with code 3 adds one, 41 with code -1 adds none.
    EXPECT_EQ(failures, 1);
    // Row 40 stays because it is a policy and not a pool, row 42 because its deletion was refused.
    // The copy rows 401 and 421 stay with them.
    EXPECT_EQ(entities(17), (std::vector<std::string>{"40", "42"}));
    EXPECT_EQ(entities(18), (std::vector<std::string>{"401", "421"}));
    // The local variable is already in scope inside its own initializer and hides the method of
    // the same name, so the method has to be called through this.
    const std::vector<std::string> audits = this->audits(Msg::DeletedCompanyStoragePoolsOperation);
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_NE(audits[0].find("pool one"), std::string::npos) << audits[0];
    EXPECT_EQ(audits[0].find("pool two"), std::string::npos) << audits[0];
    for (const ServiceRequest& sent : peer.requests(deletePolicy())) EXPECT_EQ(sent.userId, 1);
}

// Policies: the subclients are pointed away first, the name is shown without
// the deletion suffix; nothing listed still resets the subclients.
TEST_F(CompanyCleanupStorage, PoliciesAfterTheSubclientReset) {
    // Subclient 7 belongs to client 101, and the type 3 row makes that client the company's. This
    // chain is what brings the subclient into the reset; it starts on policy 40, the one about to
    // be deleted.
    seedClient(101, "web1");
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 3, 101)");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, dataArchGrpID) VALUES (7, 101, 33, 40)");
    int failures = -1;
    // The log shows the order that matters: subclients move to policy 1 before policy 40 is
    // deleted, so none of them is left pointing at a policy that is gone. Pools 41 and 42 are not
    // sent, as this stage takes the type 17 rows without the pool flag.
    EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanyStoragePolicies(kAcme, 1, "Acme"); }), R"(result 0
sent as user 1:
<App_DeleteStoragePolicyReq>
  <header>
    <user id="1" />
  </header>
  <halvorn halvornId="2" />
  <storagePolicy storagePolicyId="40" />
</App_DeleteStoragePolicyReq>
rows:
- APP_Application id=7 clientId=101 appTypeId=33 instance=0 backupSet=0 appNumber=0 dataArchGrpID=40 logArchGrpID=0 refTime=0 modified=0 subclientName= subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=101 appTypeId=33 instance=0 backupSet=0 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=0 subclientName= subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- App_CompanyEntities entityType=17 entityId=40 companyId=5 entityName=gold entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=18 entityId=401 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
records:
audit operation=0x540002B3 userId=1 text=Storage policies of a deleted company deleted
  messageId=0x5500072D text=Storage policies [gold] of company [Acme] deleted
log:
error DeleteCompanyStoragePolicies: Successfully updated storage policy of subclients to 1 for company 5
error DeleteCompanyStoragePolicies: Deleted storage policy [40] of company [5]
error DeleteCompanyStoragePolicies: Successfully delete all the storage policies of company [5]
)");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(entities(17), (std::vector<std::string>{"41", "42"}));
    EXPECT_EQ(entities(18), (std::vector<std::string>{"411", "412", "413", "421"}));
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = 7"), 1);
    const std::vector<std::string> audits = this->audits(Msg::DeletedCompanyStoragePoliciesOperation);
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_NE(audits[0].find("gold"), std::string::npos) << audits[0];
    EXPECT_EQ(audits[0].find("scheduled"), std::string::npos) << audits[0];

    // From here on each deletion request fails. This test has not run the pool stage before, so 41
    // and 42 are both still listed, and the expected 2 is the count of these two pools.
    peer.fail(deletePolicy(), 2, "media manager down");
    EXPECT_EQ(DeleteCompanyStoragePools(kAcme, 1, "Acme"), 2);
    // Policy 40 was removed by the first call, so nothing is left to send and the failing peer
    // cannot add to the count.
    EXPECT_EQ(DeleteCompanyStoragePolicies(kAcme, 1, "Acme"), 0);
}

// The copies of more policies than one read takes: each deleted policy
// takes exactly its own copies' rows, another company's stay.
TEST_F(CompanyCleanupStorage, CopiesOfManyPolicies) {
    // Adds 150 policies with two copies each. Policy 1000 gets copies 10000 and 10001, policy 1149
    // gets 11490 and 11491, so no two policies share a copy id.
    for (int policy = 1000; policy < 1150; ++policy) {
        seedStoragePolicy(policy, "policy");
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name) VALUES (?1 * 10, ?1, 1, 'a'), (?1 * 10 + 1, ?1, "
            "2, 'b')",
            {policy});
        // The flags column is left out, and the stage still takes these rows as policies, not as
        // pools.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 17, ?1), (5, 18, ?1 * 10), "
            "(5, 18, ?1 * 10 + 1)",
            {policy});
    }
    // Copy 10000 is also a copy of company 5's policy 1000. Deleting copy rows by entity id
    // without the company would take this row too, and the count of 1 below would fail.
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (6, 18, 10000)");
    EXPECT_EQ(DeleteCompanyStoragePolicies(kAcme, 1, "Acme"), 0);
    EXPECT_EQ(entities(17), (std::vector<std::string>{"41", "42"}));
    EXPECT_EQ(entities(18), (std::vector<std::string>{"411", "412", "413", "421"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_CompanyEntities WHERE companyId = 6 AND entityType = 18"), 1);
    // The 150 policies added here and the fixture's policy 40 make 151 requests, so no policy is
    // skipped or sent twice where one read ends and the next begins.
    EXPECT_EQ(peer.requests(deletePolicy()).size(), 151u);
}

// Each unused library of the company alone; any non-zero code fails.
TEST_F(CompanyCleanupStorage, UnusedLibraries) {
    // Code -1 is a failure for libraries although the policy and pool stages accept it, so the
    // success test must not be shared between them. With two libraries sent per run, a non-zero
    // code gives 2 failures.
    const struct {
        const char* what;
        long code;
        int failures;
        const char* outcome;
    } cases[] = {{"deconfigured", 0, 0, R"(result 0
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="80" libraryName="disk" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="81" libraryName="tape" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
rows: none
records: none
log:
error DeleteCompanyUnusedLibraries: Successfully deleted/deconfigured unused library [80] isTapeLibrary [0] company [5]
error DeleteCompanyUnusedLibraries: Successfully deleted/deconfigured unused library [81] isTapeLibrary [1] company [5]
)"},
                 {"negative code", -1, 2, R"(result 2
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="80" libraryName="disk" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="81" libraryName="tape" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
rows: none
records: none
log:
error DeleteCompanyUnusedLibraries: Failed to delete/deconfigure unused library [80] isTapeLibrary [0] with error code [-1] error [no] for company [5]
error DeleteCompanyUnusedLibraries: Failed to delete/deconfigure unused library [81] isTapeLibrary [1] with error code [-1] error [no] for company [5]
)"},
                 {"refused", 4, 2, R"(result 2
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="80" libraryName="disk" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
sent as user 1:
<EVGui_ConfigureStorageLibraryReq operation="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <library libraryId="81" libraryName="tape" configureOption="2" />
</EVGui_ConfigureStorageLibraryReq>
rows: none
records: none
log:
error DeleteCompanyUnusedLibraries: Failed to delete/deconfigure unused library [80] isTapeLibrary [0] with error code [4] error [no] for company [5]
error DeleteCompanyUnusedLibraries: Failed to delete/deconfigure unused library [81] isTapeLibrary [1] with error code [4] error [no] for company [5]
)"}};
    // All cases can run on the same rows because the library stage leaves App_CompanyEntities
    // alone even after a success; the transcripts say "rows: none".
    for (const auto& c : cases) {
        peer.reply(configureLibrary(), encodeGenericResponse(EVGui::GenericResp(), c.code, "no"));
        int failures = -1;
        EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanyUnusedLibraries(kAcme, "Acme", 1); }), c.outcome)
            << c.what;
        EXPECT_EQ(failures, c.failures) << c.what;
    }
    // Three cases with two libraries each give 6 requests. Index 1 is the second request of the
    // first case, the one for tape library 81.
    const std::vector<ServiceRequest> sent = peer.requests(configureLibrary());
    ASSERT_EQ(sent.size(), 6u);
    EVGui::ConfigureStorageLibraryReq request;
    ASSERT_EQ(request.unserialize(sent[1].text), 0) << sent[1].text;
    EXPECT_EQ(request.getint64(EVGui::ConfigureStorageLibraryReqFields::operation), 1);
    auto* library =
        request.getObjectAccessor<EVGui::Record596>(false, EVGui::ConfigureStorageLibraryReqFields::library);
    EXPECT_EQ(library->getint64(EVGui::Record596Fields::libraryId), 81);
    EXPECT_EQ(library->getstring(EVGui::Record596Fields::libraryName), "tape");
    EXPECT_EQ(library->getint64(EVGui::Record596Fields::configureOption), 2);
    EXPECT_EQ(sent[1].userId, 1);
    // Libraries 80, 81 and 82 are all still listed after a successful run and two failed ones.
    EXPECT_EQ(entities(9).size(), 3u);
}

}  // namespace company_cleanup_storage_test
