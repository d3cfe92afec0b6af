// The invitation procedures: the addresses recorded and sorted into the
// download and register lists, the plan's and the members' form, the mail
// settings of one address and the laptop association of a group.

#include "Db/Proc/AppConfigureAdminTovraInvitedUser.h"
#include "Db/Proc/AppConfigureInvitedUser.h"
#include "Db/Proc/AppInviteUserEmailSettings.h"
#include "Db/Proc/AppSetKestrumDriveExternalGroupForLaptopOEM.h"
#include "catalogue/messages/Common.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace invitation_procedures_test {

std::string inviteUsers(const std::vector<std::string>& addresses) {
    App::InviteUsers request;
    request.setliststring(App::InviteUsersFields::emails, addresses);
    std::string xml;
    request.serialize(xml);
    return xml;
}

// The addresses of a list column; "(null)" for a null one.
std::string addressesOf(const char* column) {
    if (!column) return "(null)";
    App::InviteUsers list;
    EXPECT_EQ(list.unserialize(std::string(column)), 0) << column;
    std::string joined;
    if (const auto* emails = list.getliststring(App::InviteUsersFields::emails, false))
        for (const std::string& address : *emails) joined += (joined.empty() ? "" : ",") + address;
    return joined;
}

class InvitationProcedures : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMUsers (id, login, email, enabled) VALUES (1, 'admin', 'admin@example.com', 1), "
            "(10, 'ann', 'Ann@Example.com', 1), (11, 'bob', 'bob@example.com', 1)");
    }
};

TEST_F(InvitationProcedures, InvitedAddressesAreRecordedOnceAndSortedByWhetherAUserHasThem) {
    AppConfigureInvitedUser procedure(nullptr);
    procedure.setValues(
        7, inviteUsers({"ann@example.com", "new@example.com", "NEW@example.com", "o'neil@example.com"}).c_str());
    ASSERT_EQ(getOneRow(&procedure, false, -1, 0), 0);
    const AppConfigureInvitedUser_t& row = *procedure.getDataPtr();
    EXPECT_EQ(row.errorCode, 0) << row.errorString;
    EXPECT_EQ(addressesOf(row.downloadPackageList), "ann@example.com");
    EXPECT_EQ(addressesOf(row.registerAndDownloadPackageList), "new@example.com,o'neil@example.com");
    EXPECT_EQ(number("SELECT count(*) FROM InvitedUsers WHERE invitationValue = 7"), 3);

    AppConfigureInvitedUser broken(nullptr);
    broken.setValues(7, "<NoInvitation/>");
    ASSERT_EQ(getOneRow(&broken, false, -1, 0), 0);
    EXPECT_EQ(broken.getDataPtr()->errorCode, 1);
    EXPECT_EQ(addressesOf(broken.getDataPtr()->downloadPackageList), "(null)");
}

TEST_F(InvitationProcedures, ThePlanFormInvitesTheFlaggedEntriesAndAnswersThem) {
    namespace Plan = Api::PlanUserFields;
    std::vector<Api::PlanUser> entries(4);
    entries[0]
        .getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
        ->setint64(KzEntities::UserEntityFields::id, 10);
    entries[1]
        .getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
        ->setstring(KzEntities::UserEntityFields::name, "bob");
    entries[2].setstring(Plan::email, "guest@example.com");
    entries[3].setstring(Plan::email, "unflagged@example.com");
    for (size_t k = 0; k < 3; ++k) entries[k].setint64(Plan::inviteFlag, 1);
    Api::UpdatePlanUsers plan;
    plan.setlistobject(Api::UpdatePlanUsersFields::users, entries);
    std::string text;
    plan.serialize(text);
    AppConfigureAdminTovraInvitedUser procedure(nullptr);
    procedure.setValues(3, text.c_str());
    ASSERT_EQ(getOneRow(&procedure, false, -1, 0), 0);
    const AppConfigureAdminTovraInvitedUser_t& row = *procedure.getDataPtr();
    EXPECT_EQ(row.errorCode, 0) << row.errorString;
    EXPECT_EQ(addressesOf(row.downloadPackageList), "Ann@Example.com,bob@example.com");
    EXPECT_EQ(addressesOf(row.registerAndDownloadPackageList), "guest@example.com");
    EXPECT_EQ(addressesOf(row.registerAndDownloadSystemGeneratedPackageList), "(null)");
    Api::UpdatePlanUsers answer;
    ASSERT_EQ(answer.unserialize(std::string(row.updatePlanUsersResponse)), 0);
    EXPECT_EQ(answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, true)->size(), 4u);

    // The members' form: the flagged members; the answer lists no one.
    std::vector<App::UserInfo> members(2);
    members[0].setstring(App::UserInfoFields::email, "member@example.com");
    members[0].setint64(App::UserInfoFields::inviteFlag, 1);
    members[1].setstring(App::UserInfoFields::email, "quiet@example.com");
    App::UpdateUserPropertiesRequest request;
    request.setlistobject(App::UpdateUserPropertiesRequestFields::users, members);
    request.serialize(text);
    AppConfigureAdminTovraInvitedUser membersCall(nullptr);
    membersCall.setValues(3, text.c_str());
    ASSERT_EQ(getOneRow(&membersCall, false, -1, 0), 0);
    EXPECT_EQ(addressesOf(membersCall.getDataPtr()->registerAndDownloadPackageList), "member@example.com");
    ASSERT_EQ(answer.unserialize(std::string(membersCall.getDataPtr()->updatePlanUsersResponse)), 0);
    EXPECT_EQ(answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, false), nullptr);
}

TEST_F(InvitationProcedures, MailSettingsNameTheRecipientOrRefuseAnAddressWithoutAt) {
    AppInviteUserEmailSettings settings(nullptr);
    settings.setValues("ann@example.com", 1, 0, 7, 0);
    ASSERT_EQ(getNextRow(&settings, nullptr, 0, 0), 0);
    EXPECT_EQ(settings.getDataPtr()->errorCode, 0);
    App::EmailInfo info;
    ASSERT_EQ(info.unserialize(std::string(settings.getDataPtr()->InviteUserEmailSettings)), 0);
    EXPECT_EQ(info.getlistobject<App::Email>(App::EmailInfoFields::recipients, true)
                  ->at(0)
                  .getstring(App::EmailFields::address),
              "ann@example.com");

    AppInviteUserEmailSettings refused(nullptr);
    refused.setValues("nobody", 0, 0, 7, 0);
    ASSERT_EQ(getNextRow(&refused, nullptr, 0, 0), 0);
    EXPECT_EQ(refused.getDataPtr()->errorCode, static_cast<int>(Msg::InviteAddressNotValid));
    EXPECT_EQ(refused.getDataPtr()->InviteUserEmailSettings, nullptr);
}

TEST_F(InvitationProcedures, AGroupIsAssociatedWithTheLaptopDriveOnce) {
    sql("INSERT INTO UMDSgroups (id, umdsProviderId, enabled, name) VALUES (40, 7, 1, 'Sales')");
    for (int pass = 0; pass < 2; ++pass) {
        AppSetKestrumDriveExternalGroupForLaptopOEM association(nullptr);
        association.setValues(40);
        ASSERT_EQ(getOneRow(&association, false, -1, 0), 0);
        EXPECT_EQ(association.getDataPtr()->errorCode, 0);
    }
    EXPECT_EQ(number("SELECT count(*) FROM LaptopKestrumDriveGroups WHERE groupId = 40"), 1);
}

}  // namespace invitation_procedures_test
