#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace company_cleanup_groups_test {

// Acme's own client group 201 and its group 202; 203 is the other company's.
class CompanyCleanupGroups : public CompanyCleanupFixture {
protected:
    void SetUp() override {
        CompanyCleanupFixture::SetUp();
        seedClientGroup(201, "acme: scheduled for deletion");
        seedClientGroup(202, "acme web: scheduled for deletion");
        seedClientGroup(203, "other");
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 28, 201), (5, 28, 202), "
            "(6, 28, 203)");
    }
    static std::vector<std::string> groups() { return column("SELECT id FROM APP_ClientGroup ORDER BY id"); }
    static uint32_t folderRequest() { return App::PerformSmartFolderReq().getTagID(); }
};

// The groups go through the client-group dispatcher in process, as the
// given user; with the entity list the company's own group stays.
TEST_F(CompanyCleanupGroups, TheCompanysGroupsButItsOwn) {
    EXPECT_EQ(DeleteCompanyClientGroups(kAcme, "Acme", 1, true, 201), 0);
    EXPECT_EQ(groups(), (std::vector<std::string>{"201", "203"}));
    const std::vector<std::string> audits = this->audits(Msg::DeletedCompanyClientGroupsOperation);
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_NE(audits[0].find("acme web"), std::string::npos) << audits[0];
    EXPECT_TRUE(peer.requests().empty());

    // The procedure's list (the direct deletion) skips none.
    EXPECT_EQ(DeleteCompanyClientGroups(kAcme, "Acme", 1, false, 201), 0);
    EXPECT_EQ(groups(), (std::vector<std::string>{"203"}));
    EXPECT_TRUE(DeleteCompanyClientGroup(kAcme, 0, 1));
}

// An id below 1 is done at once, with nothing sent or changed; 1 is a group
// like any other.
TEST_F(CompanyCleanupGroups, AGroupIdBelowOneIsDoneWithoutARequest) {
    seedClientGroup(1, "acme one: scheduled for deletion");
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 28, 1)");
    const struct {
        int id;
        const char* outcome;
    } cases[] = {
        {-1, "done\nrows: none\nrecords: none\n"},
        {0, "done\nrows: none\nrecords: none\n"},
        {1, R"(done
rows:
- APP_ClientGroup id=1 name=acme one: scheduled for deletion description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=1 text=Client group [acme one: scheduled for deletion]
event severity=1 messageId=0x230004C1 text=Client Group [acme one: scheduled for deletion] has been deleted.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const bool done = DeleteCompanyClientGroup(kAcme, c.id, 1);
        EXPECT_EQ(outcomeWithoutLogText(done ? "done\n" : "not done\n", before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A user without the right on a group keeps it, and it is not audited.
TEST_F(CompanyCleanupGroups, ARefusedGroupCounts) {
    EXPECT_EQ(DeleteCompanyClientGroups(kAcme, "Acme", 10, true, 201), 1);
    EXPECT_EQ(groups(), (std::vector<std::string>{"201", "202", "203"}));
    EXPECT_TRUE(audits(Msg::DeletedCompanyClientGroupsOperation).empty());
    EXPECT_FALSE(DeleteCompanyClientGroup(kAcme, 999, 1));
}

// A group list that cannot be read counts as a failure on either list.
TEST_F(CompanyCleanupGroups, AListThatCannotBeReadCounts) {
    sql("DROP TABLE App_CompanyEntities");
    EXPECT_EQ(DeleteCompanyClientGroups(kAcme, "Acme", 1, true, 201), 1);
    EXPECT_EQ(DeleteCompanyClientGroups(kAcme, "Acme", 1, false, 201), 1);
    EXPECT_EQ(groups(), (std::vector<std::string>{"201", "202", "203"}));
}

// The other company's group is still its own: the dispatcher refuses it.
TEST_F(CompanyCleanupGroups, AGroupOfACompanyNotBeingDeletedStays) {
    EXPECT_FALSE(DeleteCompanyClientGroup(kAcme, 203, 1));
    EXPECT_EQ(groups(), (std::vector<std::string>{"201", "202", "203"}));
}

// The folder: a number sends the deletion, anything else sends nothing.
TEST_F(CompanyCleanupGroups, TheCompanysFolder) {
    const struct {
        const char* what;
        const char* value;  // null: no row
        int result;
        size_t requests;
    } cases[] = {{"a folder", "77", 0, 1}, {"no number", "abc", 0, 0}, {"none", nullptr, 100, 0}};
    peer.reply(folderRequest(), "");
    for (const auto& c : cases) {
        sql("DELETE FROM App_CompanyProp");
        if (c.value)
            sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Associated "
                "Folder', ?1, 0)",
                {c.value});
        const size_t before = peer.requests(folderRequest()).size();
        EXPECT_EQ(DeleteCompanyFolder(kAcme), c.result) << c.what;
        EXPECT_EQ(peer.requests(folderRequest()).size() - before, c.requests) << c.what;
    }
    App::PerformSmartFolderReq request;
    ASSERT_EQ(request.unserialize(peer.requests(folderRequest()).at(0).text), 0);
    EXPECT_EQ(request.getint64(App::PerformSmartFolderReqFields::operationType), 3);
    EXPECT_EQ(request.getObjectAccessor<App::Record1212>(false, App::PerformSmartFolderReqFields::folder)
                  ->getObjectAccessor<KzEntities::FolderEntity>(false, App::Record1212Fields::entity)
                  ->getint64(KzEntities::FolderEntityFields::folderId),
              77);
    peer.fail(folderRequest(), 6, "no folder service");
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Associated Folder', "
        "'77', 0)");
    EXPECT_EQ(DeleteCompanyFolder(kAcme), 6);
}

TEST_F(CompanyCleanupGroups, IdentityServersOfTheCompanysUsers) {
    sql("INSERT INTO App_ThirdPartyApp (id, appKey, ownerId) VALUES (1, 'k1', 10), (2, 'k2', 12)");
    EXPECT_EQ(DeleteThirdPartyApps(kAcme, 1, 0, 1), 0);
    EXPECT_EQ(column("SELECT id FROM App_ThirdPartyApp"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(DeleteThirdPartyApps(0, 1, 0, 1), 1);
}

// With the company's users gone (the staged deletion's first phase deletes
// them first), the applications whose owner is no longer a user go with a
// company marked for deletion, not with one that is not; one without an owner
// (0) and those of a user who is there stay, the administrator's (of no
// company) too when no company is named.
TEST_F(CompanyCleanupGroups, OwnerlessIdentityServersGoWithAMarkedCompany) {
    const char* const acmeGoes = R"(result 0
rows:
- App_ThirdPartyApp id=1 appType=0 appKey=k1 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=10 isEnabled=0 created=0 modified=0 props=NULL flags=0
- App_ThirdPartyApp id=4 appType=0 appKey=k4 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=99 isEnabled=0 created=0 modified=0 props=NULL flags=0
records: none
log:
error DeleteThirdPartyApps: All Identity servers associated with the company-[5] deleted successfully.
)";
    const struct {
        const char* what;
        int company;
        bool usersGone;
        const char* outcome;
    } cases[] = {
        {"marked, its users there", kAcme, false, acmeGoes},
        {"marked, its users gone", kAcme, true, acmeGoes},
        {"not marked, ownerless ones there", kOther, true, R"(result 0
rows:
- App_ThirdPartyApp id=2 appType=0 appKey=k2 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=12 isEnabled=0 created=0 modified=0 props=NULL flags=0
records: none
log:
error DeleteThirdPartyApps: All Identity servers associated with the company-[6] deleted successfully.
)"},
        {"no company", 0, true,
         "result 1\nrows: none\nrecords: none\nlog:\nerror DeleteThirdPartyApps: Identity servers associated with the "
         "company-[0] are not deleted. ErrorCode-[1], ErrorMessage-[Invalid company id [0]]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedRows saved;
        if (c.usersGone) sql("DELETE FROM UMUsers WHERE id = 10");
        sql("INSERT INTO App_ThirdPartyApp (id, appKey, ownerId) VALUES (1, 'k1', 10), (2, 'k2', 12), (3, 'k3', 0), "
            "(4, 'k4', 99), (5, 'k5', 1)");
        EXPECT_EQ(stageOutcome([&] { return DeleteThirdPartyApps(c.company, 1, 0, 1); }), c.outcome);
        saved.restore();
    }
}

}  // namespace company_cleanup_groups_test
