// The user-sharing requests through the handler table, on their procedures.

#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "security/sharing/SecuritySharingHandlers.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_sharing_test {

constexpr unsigned long kListType = 0x26B71663, kCapabilityType = 0x26399E03, kUpdateType = 0x265099F0;
constexpr const char* kHandler = "handleUserSharingXmlMsg";
constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr long kProcedureFailed = -1;

namespace Entry = GuiServer::SharingEntryFields;
namespace User = KzEntities::UserEntityFields;
namespace Group = KzEntities::UserGroupEntityFields;

// A client and a client group shared with users and groups:
//   1 admin                          7 ann, 8 bob: group 3 sales
//   9 cy: group 4 ops                10 dee: User Management on client group 20
//   11 eve: disabled, in sales       12 fay: User Management on the Halvorn
//   13 gus: owner of client 5        14 hal: Agent Management on the Halvorn
// Client 5 "laptop" is shared with ann (0x1800) and ops (2), besides its
// owner's row and a directory provider's; client group 20 "branch" with no one.
class UserSharingTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(7, "Ann", "ann");
        seedUser(8, "Bob", "");
        seedUser(9, "Cy", "cy");
        seedUser(10, "Dee", "dee");
        seedUser(11, "Eve", "eve").disabled();
        seedUser(12, "Fay", "fay");
        seedUser(13, "Gus", "gus");
        seedUser(14, "Hal", "hal");
        sql("INSERT INTO UMGroups (id, name) VALUES (3, 'sales'), (4, 'ops')");
        sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (7, 3), (8, 3), (11, 3), (9, 4)");
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'User Manager', '107'), "
            "(2, 'Agent Manager', '2')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientGroupId) VALUES (10, 1, 2, 20), "
            "(12, 1, 2, 0), (14, 2, 2, 0)");
        seedClient(5, "laptop");
        seedClientGroup(20, "branch");
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
            "objectId, ownerUserId) VALUES (7, 0, 0, 6144, 2009, 5, 0), (0, 4, 0, 2, 2009, 5, 0), "
            "(0, 0, 0, 4, 2009, 5, 13), (0, 0, 6, 8, 2009, 5, 0)");
    }

    XmlAnswer send(uint32_t user, const FkMessageBase& request) {
        envelope->userId = user;
        return callXml(kHandler, request, envelope);
    }

    XmlAnswer sendWithoutMessageLayer(uint32_t user, const FkMessageBase& request) {
        FkMessageTestHooks::failInitialize(true);
        XmlAnswer answer = send(user, request);
        FkMessageTestHooks::failInitialize(false);
        return answer;
    }

    // A user's or group's entry: "user 7" or "group 3", and its capabilities.
    static GuiServer::SharingEntry share(const std::string& holder, long long capabilities) {
        GuiServer::SharingEntry entry;
        const long long id = std::stoll(holder.substr(holder.find(' ') + 1));
        if (holder.rfind("user", 0) == 0) {
            KzEntities::UserEntity user;
            user.setint64(User::id, id);
            entry.setObjectAccessor(Entry::user, user);
        }
        if (holder.rfind("group", 0) == 0 || holder.rfind("user+group", 0) == 0) {
            KzEntities::UserGroupEntity group;
            group.setint64(Group::userGroupId, id);
            entry.setObjectAccessor(Entry::userGroup, group);
        }
        entry.setint64(Entry::capabilities, capabilities);
        return entry;
    }

    static GuiServer::GetUsersAndGroupsForSharingRequest capabilityRead(long long type, long long id) {
        namespace Request = GuiServer::GetUsersAndGroupsForSharingRequestFields;
        GuiServer::GetUsersAndGroupsForSharingRequest request;
        request.setint64(Request::entityType, type);
        request.setint64(Request::entityId, id);
        return request;
    }

    static GuiServer::UpdateUsersAndGroupsForSharingRequest update(long long type, long long id,
                                                                   const std::vector<GuiServer::SharingEntry>& shares) {
        namespace Request = GuiServer::UpdateUsersAndGroupsForSharingRequestFields;
        GuiServer::UpdateUsersAndGroupsForSharingRequest request;
        request.setint64(Request::entityType, type);
        request.setint64(Request::entityId, id);
        request.setlistobject(Request::shares, shares);
        return request;
    }

    // The list's answer as "users: 1 admin, 7 ann; groups: 3 sales".
    static std::string listed(const XmlAnswer& answer) {
        auto list = answer.decode<GuiServer::UsersAndGroupsForSharing>();
        std::string text = "users:";
        for (auto& user :
             *list.getlistobject<KzEntities::UserEntity>(GuiServer::UsersAndGroupsForSharingFields::users, true))
            text += " " + std::to_string(user.getint64(User::id)) + " " + user.getstring(User::name);
        text += "; groups:";
        for (auto& group : *list.getlistobject<KzEntities::UserGroupEntity>(
                 GuiServer::UsersAndGroupsForSharingFields::userGroups, true))
            text +=
                " " + std::to_string(group.getint64(Group::userGroupId)) + " " + group.getstring(Group::userGroupName);
        return text;
    }

    // A capability answer as "3/5: user 7 ann 6144, group 4 ops 2"; "" for an empty one.
    static std::string shared(const XmlAnswer& answer) {
        if (answer.xml.empty()) return "";
        namespace Answer = GuiServer::SharingCapabilitiesFields;
        auto sharing = answer.decode<GuiServer::SharingCapabilities>();
        std::string text = std::to_string(sharing.getint64(Answer::entityType)) + "/" +
                           std::to_string(sharing.getint64(Answer::entityId)) + ":";
        for (auto& entry : *sharing.getlistobject<GuiServer::SharingEntry>(Answer::shares, true)) {
            if (auto* user = entry.getObjectAccessor<KzEntities::UserEntity>(false, Entry::user))
                text += " user " + std::to_string(user->getint64(User::id)) + " " + user->getstring(User::name);
            if (auto* group = entry.getObjectAccessor<KzEntities::UserGroupEntity>(false, Entry::userGroup))
                text += " group " + std::to_string(group->getint64(Group::userGroupId)) + " " +
                        group->getstring(Group::userGroupName);
            text += " " + std::to_string(entry.getint64(Entry::capabilities)) + ",";
        }
        text.pop_back();
        return text;
    }

    static std::string association(long long user, long long group, long long capabilities, long long type,
                                   long long object) {
        return "userId=" + std::to_string(user) + " groupId=" + std::to_string(group) +
               " providerId=0 capabilities=" + std::to_string(capabilities) + " entityType=" + std::to_string(type) +
               " objectId=" + std::to_string(object) + " ownerUserId=0";
    }

    Envelope envelope;
};

TEST_F(UserSharingTest, TheListHoldsWhomTheCallerSees) {
    struct Case {
        const char* what;
        uint32_t user;
        std::string listed;
    };
    const Case cases[] = {
        {"the administrator: every enabled user and every group", 1,
         "users: 1 admin 7 ann 8 Bob 9 cy 10 dee 12 fay 13 gus 14 hal; groups: 3 sales 4 ops"},
        {"User Management on the Halvorn", 12,
         "users: 1 admin 7 ann 8 Bob 9 cy 10 dee 12 fay 13 gus 14 hal; groups: 3 sales 4 ops"},
        {"a member: the members of the caller's groups", 7, "users: 7 ann 8 Bob; groups: 3 sales"},
        {"User Management on a client group only: the caller", 10, "users: 10 dee; groups:"},
        {"a group's only member: the caller and the group", 9, "users: 9 cy; groups: 4 ops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlAnswer answer = send(c.user, GuiServer::GetAllUsersAndGroupsListRequest());
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml.rfind(kDeclaration, 0), 0u) << answer.xml;
        EXPECT_EQ(listed(answer), c.listed);
    }
}

TEST_F(UserSharingTest, TheListsCallerIsTheSessionsUserWhateverTheHeaderSays) {
    GuiServer::GetAllUsersAndGroupsListRequest request;
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        true, GuiServer::GetAllUsersAndGroupsListRequestFields::header);
    header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(User::id, 1);
    EXPECT_EQ(listed(send(9, request)), "users: 9 cy; groups: 4 ops");
}

TEST_F(UserSharingTest, TheCapabilityReadShowsWhatTheCallerSees) {
    struct Case {
        const char* what;
        uint32_t user;
        long long type, id;
        std::string shared;
    };
    const Case cases[] = {
        {"users and groups of the client, not its owner or provider rows", 1, 3, 5,
         "3/5: user 7 ann 6144, group 4 ops 2"},
        {"a member who holds capabilities on the client: what the member sees", 7, 3, 5, "3/5: user 7 ann 6144"},
        {"a group member who sees the client through the group", 9, 3, 5, "3/5: group 4 ops 2"},
        {"a client group no one shares: an empty answer", 10, 28, 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlAnswer answer = send(c.user, capabilityRead(c.type, c.id));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(shared(answer), c.shared);
    }
}

TEST_F(UserSharingTest, TheUpdateChangesTheHoldersRowsOnly) {
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer =
        send(1, update(3, 5, {share("user 8", 0x2000), share("user 7", 0), share("group 3", 4), share("group 4", 6)}));
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(shared(answer), "3/5: user 8 Bob 8192, group 3 sales 4, group 4 ops 6");
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(changes.tables(), (std::vector<std::string>{"UMUserandGroupEntityAssociation"})) << changes.describe();
    EXPECT_EQ(changes.removedFrom("UMUserandGroupEntityAssociation"),
              (std::vector<std::string>{association(0, 4, 2, 2009, 5), association(7, 0, 6144, 2009, 5)}));
    EXPECT_EQ(changes.addedTo("UMUserandGroupEntityAssociation"),
              (std::vector<std::string>{association(0, 3, 4, 2009, 5), association(0, 4, 6, 2009, 5),
                                        association(8, 0, 8192, 2009, 5)}));
    // The rights model reads the new rows at once.
    EXPECT_EQ(shared(send(8, capabilityRead(3, 5))), "3/5: user 8 Bob 8192, group 3 sales 4");
}

TEST_F(UserSharingTest, UserManagementOnAClientGroupSharesThatGroup) {
    XmlAnswer answer = send(10, update(28, 20, {share("user 10", 1)}));
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(shared(answer), "28/20: user 10 dee 1");
    EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE entityType = 2572 AND objectId = 20 "
                     "AND userId = 10 AND capabilities = 1"),
              1);
}

// The answer carries no text of the failure; the log says why.
TEST_F(UserSharingTest, RefusalsAndBadRequestsFailTheProcedureAndChangeNothing) {
    struct Case {
        const char* what;
        uint32_t user;
        GuiServer::UpdateUsersAndGroupsForSharingRequest request;
        const char* logged;
    };
    const Case updates[] = {
        {"a caller without User Management", 7, update(3, 5, {share("user 7", -1)}),
         "User [ann] does not have the right to [User Management] on [Client [5]]"},
        {"another right on the Halvorn", 14, update(3, 5, {share("user 14", 1)}), "[User Management] on [Client [5]]"},
        {"User Management on another entity", 10, update(3, 5, {share("user 10", 1)}),
         "[User Management] on [Client [5]]"},
        {"a disabled caller", 11, update(3, 5, {share("user 11", 1)}), "User [11] is disabled"},
        {"an unknown caller", 99, update(3, 5, {share("user 7", 1)}), "User [99] is not known"},
        {"a holder the caller does not see", 10, update(28, 20, {share("user 10", 1), share("user 8", 1)}),
         "User [8] is not known to user [10]"},
        {"an unknown holder, after a good one", 1, update(3, 5, {share("user 8", 1), share("user 98", 1)}),
         "User [98] is not known to user [1]"},
        {"an unknown group", 1, update(3, 5, {share("group 98", 1)}), "User group [98] is not known to user [1]"},
        {"an entry naming a user and a group", 1, update(3, 5, {share("user+group 3", 1)}),
         "A share entry must name one user or one user group"},
        {"an entry naming neither", 1, update(3, 5, {GuiServer::SharingEntry()}),
         "A share entry must name one user or one user group"},
        {"an entity that does not exist", 1, update(3, 77, {share("user 8", 1)}), "Client [77] does not exist"},
        {"an entity that holds no sharing", 1, update(6, 5, {share("user 8", 1)}),
         "Entity type [6] id [5] holds no sharing"},
    };
    for (const Case& c : updates) {
        SCOPED_TRACE(c.what);
        const RowSnapshot before = RowSnapshot::take();
        EvLogCapture log;
        XmlAnswer answer = send(c.user, c.request);
        EXPECT_EQ(answer.result, kProcedureFailed);
        EXPECT_EQ(answer.failure(), (GenericFailure{kProcedureFailed, ""}));
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    }
    struct Read {
        uint32_t user;
        GuiServer::GetUsersAndGroupsForSharingRequest request;
        const char* logged;
    };
    const Read reads[] = {
        {8, capabilityRead(3, 5), "User [8] may not see Client [5]"},
        {99, capabilityRead(3, 5), "User [99] is not known"},
        {1, capabilityRead(3, 77), "Client [77] does not exist"},
        {1, capabilityRead(0, 5), "Entity type [0] id [5] holds no sharing"},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.logged);
        EvLogCapture log;
        EXPECT_EQ(send(r.user, r.request).failure(), (GenericFailure{kProcedureFailed, ""}));
        EXPECT_TRUE(log.contains(r.logged));
    }
    EvLogCapture log;
    EXPECT_EQ(send(11, GuiServer::GetAllUsersAndGroupsListRequest()).failure(), (GenericFailure{kProcedureFailed, ""}));
    EXPECT_TRUE(log.contains("User [11] is disabled"));
}

TEST_F(UserSharingTest, AFailedWriteLeavesNoRow) {
    const WriteFault fault = WriteFault::at(FaultAt::Last, "UMUserandGroupEntityAssociation", 3);
    const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] {
        return send(1, update(3, 5, {share("user 8", 1), share("user 7", 2)}));
    });
    EXPECT_EQ(answer.failure(), (GenericFailure{kProcedureFailed, ""}));
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// A commit that fails and a transaction that cannot start are answered with
// their code and text; neither leaves a row nor the request as the answer.
TEST_F(UserSharingTest, TheDatabasesFailuresAreAnsweredAndStoreNothing) {
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer refused, locked;
    {
        FailingCommit commit;
        refused = send(1, update(3, 5, {share("user 8", 1)}));
    }
    {
        HeldDatabaseLock lock(dbPath());
        locked = send(1, update(3, 5, {share("user 8", 1)}));
    }
    for (const XmlAnswer* answer : {&refused, &locked}) {
        EXPECT_NE(answer->result, 0);
        const GenericFailure failure = answer->failure();
        EXPECT_EQ(failure.first, answer->result);
        EXPECT_FALSE(failure.second.empty());
    }
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    const XmlAnswer answer = send(1, update(3, 5, {share("user 8", 1)}));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(shared(answer), "3/5: user 7 ann 6144, user 8 Bob 1, group 4 ops 2");
}

TEST_F(UserSharingTest, TheEntryAnswersByMessageType) {
    struct Case {
        const char* what;
        XmlAnswer answer;
        long result;
        std::string xml;
    };
    const std::string other = "<GuiServer_CertificateReq />";
    const RowSnapshot before = RowSnapshot::take();
    const Case cases[] = {
        {"another type: nothing done, the request stays", callXmlText(kHandler, other, envelope), 0, other},
        {"a request that does not decode",
         callXmlText(kHandler, "<GuiServer_GetAllUsersAndGroupsListRequest header=", envelope, {kListType}), 0xB0002,
         ""},
        {"a message layer that cannot start, whatever the type",
         callWithMessageLayerFailure(kHandler, envelope, true).answer, 0xB0001, ""},
        {"an update whose message layer cannot start", sendWithoutMessageLayer(1, update(3, 5, {share("user 8", 1)})),
         0xB0001, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.answer.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(c.answer.xml, c.xml);
        }
    }
    EXPECT_EQ(cases[1].answer.failure(), (GenericFailure{0xB0002, "XML Message unserilization failed"}));
    EXPECT_EQ(cases[2].answer.failure(), (GenericFailure{0xB0001, "XML Message initilization failed"}));
    EXPECT_EQ(cases[3].answer.failure(), (GenericFailure{0xB0001, "XML Message initilization failed"}));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

TEST_F(UserSharingTest, TheCallerIsTheLow32BitsOfTheThirdNumber) {
    std::string read = capabilityRead(3, 5).getSerializedXMLString();
    EXPECT_EQ(SecuritySharingHandlers::of(WholeApp().app())
                  .handleUserSharingXmlMsg(&envelope.info(), kCapabilityType, 2, 0, (1ul << 32) + 7, 0, read),
              0);
    EXPECT_NE(read.find("<user id=\"7\" name=\"ann\" />"), std::string::npos) << read;
    EXPECT_EQ(read.find("ops"), std::string::npos) << read;

    std::string change = update(3, 5, {share("user 7", 1)}).getSerializedXMLString();
    EXPECT_EQ(SecuritySharingHandlers::of(WholeApp().app())
                  .handleUserSharingXmlMsg(&envelope.info(), kUpdateType, 2, 0, (1ul << 32) + 1, 0, change),
              0);
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE userId = 7"), 1);
}

}  // namespace user_sharing_test
