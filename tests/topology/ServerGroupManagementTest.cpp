// The legacy server-group management request: create, update and delete by
// items, the rights of each operation, and the SQL Server settings with the
// alert that describes their changes.

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/ServerGroups.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace server_group_management_test {

// A request: Halvorn 2, the group entry (when `name` is given), members, then the operation.
RequestItems manage(uint32_t operation, uint32_t groupId, const char* name, const std::vector<uint32_t>& clients = {},
                    const char* description = nullptr) {
    RequestItems items;
    items.u32(itemId(Item::HalvornEntry), 2);
    if (name) items.numbered(itemId(Item::ServerGroupEntry), groupId, name);
    if (description) items.text(itemId(Item::ServerGroupDescription), description);
    for (uint32_t client : clients) items.u32(itemId(Item::ClientEntry), client);
    if (operation) items.u32(itemId(Item::Operation), operation);
    return items;
}

class ServerGroupManagement : public ClientGroupFixture {
protected:
    void SetUp() override {
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        ClientGroupFixture::SetUp();
    }
    void TearDown() override {
        KzThread::waitForStartedThreads();
        ClientGroupFixture::TearDown();
        unsetenv("KZ_KEY_DIR");
    }
    LegacyAnswer send(const RequestItems& items, uint32_t user = 1, uint32_t session = kOpenSession) {
        return console.send("onMsgManageServerGroupsSet", items, user, session);
    }
    static std::vector<std::string> groups() {
        return column("SELECT id || ':' || name || ':' || ifnull(description, '') FROM APP_ClientGroup ORDER BY id");
    }
    // The alert of a change of group 20 with its comments, as recordedAlerts() reads it.
    static std::vector<std::string> groupAlert(std::vector<std::string> comments) {
        comments.insert(comments.begin(), "alert 7 condition 0 user 1 group 20");
        return comments;
    }
    SealedConsole console;
};

TEST_F(ServerGroupManagement, OperationsRunOnTheItemsBeforeThem) {
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t status;
        std::vector<std::string> groups, members20;
    };
    const std::vector<std::string> before = {"20:Web servers:", "21:Windows:", "22:Plan group:", "23:Empty:"};
    const Case cases[] = {
        {"a create without a group entry does nothing", manage(1, 0, nullptr, {5}), 1, before, {"3", "4"}},
        {"an update of group 0 does nothing", manage(3, 0, "nameless", {5}), 1, before, {"3", "4"}},
        {"an update renames and changes the members, client 0 skipped",
         manage(3, 20, "Web tier", {4, 0, 5}, "front"),
         20,
         {"20:Web tier:front", "21:Windows:", "22:Plan group:", "23:Empty:"},
         {"4", "5"}},
        {"an equal member list changes nothing",
         manage(3, 20, "Web tier", {4, 5}, "front"),
         20,
         {"20:Web tier:front", "21:Windows:", "22:Plan group:", "23:Empty:"},
         {"4", "5"}},
        {"a delete", manage(2, 23, "Empty"), 23, {"20:Web tier:front", "21:Windows:", "22:Plan group:"}, {"4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyAnswer answer = send(c.items);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), "");
        EXPECT_EQ(groups(), c.groups);
        EXPECT_EQ(members(20), c.members20);
    }
    EXPECT_EQ(column("SELECT longVal FROM APP_ComponentProp WHERE componentId = 20 AND propertyTypeId = 3200 AND "
                     "modified = 0"),
              std::vector<std::string>{"1"});
}

// A group created with three hundred members (some listed twice), then
// updated to another three hundred that overlap them, then to a list that
// names a client without a row: the statuses and member rows are the ones
// the request left when it checked and wrote each member on its own.
TEST_F(ServerGroupManagement, ASeededMemberListChangesAsBefore) {
    for (int id = 1000; id < 1600; ++id)
        sql("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "member" + std::to_string(id)});
    std::vector<uint32_t> first, second;
    for (uint32_t id = 1000; id < 1300; ++id) first.push_back(id % 10 == 0 ? id - 1 + (id == 1000) : id);
    for (uint32_t id = 1599; id >= 1150; id -= (id % 3 == 0 ? 1 : 2)) second.push_back(id);
    std::vector<uint32_t> third = second;
    third.insert(third.begin() + 7, 99999);
    const LegacyAnswer created = send(manage(1, 0, "Many", first));
    const std::vector<std::string> ids = column("SELECT id FROM APP_ClientGroup WHERE name = 'Many'");
    ASSERT_EQ(ids.size(), 1u);
    const uint32_t group = static_cast<uint32_t>(std::stoul(ids[0]));
    std::string outcome = std::to_string(created.reply.status() == group) + " " + created.reply.statusText();
    const auto rows = [&] {
        for (const std::string& row : column("SELECT rowid || ':' || clientId FROM APP_ClientGroupAssoc WHERE "
                                             "clientGroupId = " +
                                             ids[0] + " ORDER BY rowid"))
            outcome += " " + row;
    };
    rows();
    for (const std::vector<uint32_t>* members : {&second, &third}) {
        const LegacyAnswer updated = send(manage(3, group, "Many", *members));
        outcome += "\n" + std::to_string(updated.reply.status() == group) + " " + updated.reply.statusText();
        rows();
    }
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(outcome)), "c08271221c585be3574e4e45dc233819113661ace79dd121ed16bdf26e03f8b0")
        << outcome.substr(0, 3000);
}

TEST_F(ServerGroupManagement, ACreatedGroupAnswersItsNumber) {
    LegacyAnswer answer = send(manage(1, 0, "Build hosts", {3, 6}, "builders"));
    const std::vector<std::string> created = column("SELECT id FROM APP_ClientGroup WHERE name = 'Build hosts'");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(std::to_string(answer.reply.status()), created[0]);
    EXPECT_EQ(members(std::stoi(created[0])), (std::vector<std::string>{"3", "6"}));
}

// An operation whose rows cannot all be written leaves none of them and ends
// its transaction itself: the frame finds none left open. Each case refuses
// one kind of write of one table.
TEST_F(ServerGroupManagement, AnOperationThatCannotBeWrittenRollsItselfBack) {
    struct Case {
        const char* name;
        const char* refused;  // "INSERT ON TABLE"
        RequestItems items;
        std::string outcome;
    };
    const Case cases[] = {
        {"a creation with members", "INSERT ON APP_ClientGroupAssoc", manage(1, 0, "Build hosts", {3, 6}),
         R"(answer: legacy, result -1
status code 0 request 0x29: Failed to create a new client group by name [Build hosts] for Halvorn [2].
rows: none
records: none
log:
error EvAppMgr::createNewServerGroup: Failed to set the client association list for the group [Build hosts]. Error [refused]
)"},
        {"an update that adds a member", "INSERT ON APP_ClientGroupAssoc", manage(3, 20, "renamed", {3, 4, 6}),
         R"(answer: legacy, result -1
status code 0 request 0x29: Failed to perform any updates for the client group with ID [20] for Halvorn [2].
rows: none
records: none
log:
error EvAppMgr::updateAServerGroup: Failed to add the client association list for the group [renamed]. Error [refused]
)"},
        {"an update that withdraws a member", "DELETE ON APP_ClientGroupAssoc", manage(3, 20, "renamed", {3}),
         R"(answer: legacy, result -1
status code 0 request 0x29: Failed to perform any updates for the client group with ID [20] for Halvorn [2].
rows: none
records: none
log:
error EvAppMgr::updateAServerGroup: Failed to remove the client association list for the group [renamed]. Error [refused]
)"},
        {"a creation whose group row is refused", "INSERT ON APP_ClientGroup", manage(1, 0, "Build hosts", {3}),
         R"(answer: legacy, result -1
status code 0 request 0x29: Failed to create a new client group by name [Build hosts] for Halvorn [2].
rows: none
records: none
log:
error EvAppMgr::createNewServerGroup: Failed to create a new server group. Error [refused]
)"},
        {"an update whose group row is refused", "UPDATE ON APP_ClientGroup", manage(3, 20, "renamed", {3, 4}),
         R"(answer: legacy, result -1
status code 0 request 0x29: Failed to perform any updates for the client group with ID [20] for Halvorn [2].
rows: none
records: none
log:
error EvAppMgr::updateAServerGroup: Failed to update the server group with id [20] with new name [renamed]. Error [refused]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(std::string("CREATE TRIGGER refuse BEFORE ") + c.refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const EvLogCapture log;
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_FALSE(log.contains("own transaction left open"));
        sql("DROP TRIGGER refuse");
    }
}

// Refusals: the rights (nothing after them is read), a plan group's deletion,
// a closed session.
TEST_F(ServerGroupManagement, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user, session;
        bool answered, textGiven;
    };
    RequestItems renameThenCreate = manage(3, 20, "renamed");
    renameThenCreate.numbered(itemId(Item::ServerGroupEntry), 0, "later").u32(itemId(Item::Operation), 1);
    const Case cases[] = {
        {"no right to change the group", renameThenCreate, 16, kOpenSession, true, true},
        {"no right to create", manage(1, 0, "new one"), 16, kOpenSession, true, true},
        {"a plan group is not deleted", manage(2, 22, "Plan group"), 1, kOpenSession, true, true},
        {"a closed session gets no answer", manage(3, 20, "renamed"), 1, kClosedSession, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyAnswer answer = send(c.items, c.user, c.session);
        EXPECT_EQ(answer.reply.hasStatus(), c.answered);
        if (c.answered) {
            EXPECT_EQ(answer.reply.status(), 0u);
        }
        if (c.textGiven) {
            EXPECT_FALSE(answer.reply.statusText().empty());
        }
        EXPECT_EQ(groups(),
                  (std::vector<std::string>{"20:Web servers:", "21:Windows:", "22:Plan group:", "23:Empty:"}));
    }
}

// The session is checked whatever the message type: a request of type 16 on
// a closed session gets no answer either.
TEST_F(ServerGroupManagement, AClosedSessionIsRefusedForEveryMessageType) {
    Envelope envelope;
    envelope->userId = 1;
    envelope->browserSessionId = kClosedSession;
    envelope->messageType = MessageInfo::kNoBrowserSessionType;
    envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
    manage(3, 20, "renamed").writeTo(envelope.info());
    const LegacyAnswer answer = callLegacy("onMsgManageServerGroupsSet", envelope);
    EXPECT_FALSE(answer.reply.hasStatus());
    EXPECT_EQ(groups(), (std::vector<std::string>{"20:Web servers:", "21:Windows:", "22:Plan group:", "23:Empty:"}));
}

TEST_F(ServerGroupManagement, SqlServerSettingsAreWrittenWhenTheyChange) {
    auto settings = [&](uint32_t override, uint32_t windows, const std::string& user, const std::string& password) {
        RequestItems items = manage(0, 20, "Web servers");
        items.u32(itemId(Item::SqlOverrideGlobalAuth), override).u32(itemId(Item::SqlUseWindowsAuth), windows);
        console.addSealed(items, Item::SqlUserName, console.seal(user));
        console.addSealed(items, Item::SqlUserPassword, console.seal(password));
        return items;
    };
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t status;
        std::vector<std::string> alerts;
    };
    RequestItems early = manage(0, 20, "Web servers");
    early.u32(itemId(Item::SqlUseWindowsAuth), 0);
    const Case cases[] = {
        {"everything new", settings(1, 1, "sa", "pw1"), 20,
         groupAlert(
             {"  5300012A [enabled]", "  53000127 [Windows authentication]", "  53000128 [] [sa]", "  53000129"})},
        {"the same again writes nothing", settings(1, 1, "sa", "pw1"), 20, {}},
        {"a new password only", settings(1, 1, "sa", "pw2"), 20, groupAlert({"  53000129"})},
        {"both flags turned off", settings(0, 0, "sa", "pw2"), 20,
         groupAlert({"  5300012A [disabled]", "  53000127 [SQL Server authentication]"})},
        {"an item before 16006 is not applied", early, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        LegacyAnswer answer = send(c.items);
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), "");
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    const std::vector<std::string> stored = column(
        "SELECT ifnull(stringVal, '') FROM APP_ComponentProp WHERE componentId = 20 AND componentType = 8 AND "
        "modified = 0 AND stringVal <> '' ORDER BY propertyTypeId");
    for (const std::string& value : stored) EXPECT_EQ(value.find("pw2"), std::string::npos) << value;
    EXPECT_EQ(column("SELECT count(*) FROM APP_ComponentProp WHERE componentId = 20 AND stringVal = 'sa' AND "
                     "modified = 0"),
              std::vector<std::string>{"1"});
}

TEST_F(ServerGroupManagement, ASettingThatCannotBeWrittenLeavesNoneAndIsAnsweredAsAFailure) {
    RequestItems items = manage(0, 20, "Web servers");
    items.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    for (const FaultAt at : {FaultAt::First, FaultAt::Last}) {
        const auto [answer, changes] =
            changesUnderFault(WriteFault::at(at, "APP_ComponentProp", 2), dbPath(), [&] { return send(items); });
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(),
                  "Failed to perform any updates for the client group with ID [20] for Halvorn [2].");
        EXPECT_TRUE(changes.addedTo("APP_ComponentProp").empty()) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// Erin may manage group 9 but not group 20: the refusal at group 20's
// settings changes nothing from there on and keeps group 9's, unless one of
// them could not be written.
TEST_F(ServerGroupManagement, ARefusedGroupKeepsTheSettingsOfTheGroupBeforeIt) {
    constexpr uint32_t kErin = 14;
    seedClientGroup(9, "Erin's hosts");
    auto settings = [](RequestItems& items, uint32_t group, const char* name) -> RequestItems& {
        return items.numbered(itemId(Item::ServerGroupEntry), group, name)
            .u32(itemId(Item::SqlOverrideGlobalAuth), 1)
            .u32(itemId(Item::SqlUseWindowsAuth), 1);
    };
    struct Case {
        const char* name;
        bool firstGroup, secondWriteFails;
        std::string kept;  // group 9's stored settings
    };
    const Case cases[] = {
        {"the group before is kept", true, false, "2"},
        {"the first group refused", false, false, "0"},
        {"a setting of the group before not written", true, true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ComponentProp WHERE componentId IN (9, 20)");
        sql("DROP TRIGGER IF EXISTS second_write");
        if (c.secondWriteFails)
            sql("CREATE TRIGGER second_write BEFORE INSERT ON APP_ComponentProp WHEN NEW.componentId = 9 AND "
                "(SELECT count(*) FROM APP_ComponentProp WHERE componentId = 9) > 0 BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END");
        RequestItems items = manage(0, 0, nullptr);
        if (c.firstGroup) settings(items, 9, "Erin's hosts");
        settings(items, 20, "Web servers");
        const LegacyAnswer answer = send(items, kErin);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_FALSE(answer.reply.statusText().empty());
        EXPECT_EQ(answer.reply.statusText().find("Failed to perform"), std::string::npos) << "the refusal's text";
        auto settingsOf = [](int group) {
            return column("SELECT count(*) FROM APP_ComponentProp WHERE componentId = ?1 AND modified = 0", {group});
        };
        EXPECT_EQ(settingsOf(9), std::vector<std::string>{c.kept});
        EXPECT_EQ(settingsOf(20), std::vector<std::string>{"0"});
    }
}

// An operation among the settings runs in a transaction of its own: a setting
// that fails before it ends the request there, one that fails after it leaves
// the operation and its event stored.
TEST_F(ServerGroupManagement, AnOperationAmongTheSettingsIsStoredWithItsEventOrNotAtAll) {
    sql("CREATE TRIGGER keep BEFORE INSERT ON APP_ComponentProp WHEN NEW.propertyTypeId = 3956 BEGIN "
        "SELECT RAISE(ABORT, 'kept'); END");
    const uint32_t kDelete = 2;
    RequestItems failedFirst = manage(0, 20, "Web servers");
    failedFirst.u32(itemId(Item::SqlOverrideGlobalAuth), 1)
        .u32(itemId(Item::SqlUseWindowsAuth), 1)
        .u32(itemId(Item::Operation), kDelete);
    RequestItems deletedFirst = manage(0, 20, "Web servers");
    deletedFirst.u32(itemId(Item::SqlOverrideGlobalAuth), 1)
        .u32(itemId(Item::Operation), kDelete)
        .u32(itemId(Item::SqlUseWindowsAuth), 1);
    struct Case {
        const char* name;
        RequestItems items;
        std::string deleted;  // "1": the group deleted and its event raised
    };
    const Case cases[] = {
        {"a setting fails before the deletion", failedFirst, "0"},
        {"a setting fails after the deletion", deletedFirst, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        LegacyAnswer answer = send(c.items);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(),
                  "Failed to perform any updates for the client group with ID [20] for Halvorn [2].");
        EXPECT_EQ(column("SELECT count(*) = 0 FROM APP_ClientGroup WHERE id = 20"),
                  std::vector<std::string>{c.deleted});
        // The deletion's event and audit record, where the group went.
        const bool deleted = c.deleted == "1";
        const std::vector<std::string> event = {"1 230004C1 0 0 Client Group [Web servers] has been deleted."};
        const std::vector<std::string> audit = {"540000B3 user 1 entity 0:0",
                                                "  550000DE 28 20 Client group [Web servers]"};
        EXPECT_EQ(recordedEvents(), deleted ? event : std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), deleted ? audit : std::vector<std::string>{});
        // The override is rolled back, or gone with its group.
        EXPECT_EQ(column("SELECT count(*) FROM APP_ComponentProp WHERE componentId = 20 AND modified = 0"),
                  std::vector<std::string>{"0"});
    }
}

// An operation on group 0 after a group was named is refused with its text;
// an operation the request does not know does nothing.
TEST_F(ServerGroupManagement, AnOperationOnGroupZeroIsRefusedAndAnUnknownOneDoesNothing) {
    const auto zeroAfterTwenty = [](uint32_t operation) {
        RequestItems items = manage(0, 20, "Web servers");
        items.numbered(itemId(Item::ServerGroupEntry), 0, "zero").u32(itemId(Item::Operation), operation);
        return items;
    };
    const struct {
        const char* what;
        RequestItems items;
        std::string outcome;
    } cases[] = {
        {"an update of group 0", zeroAfterTwenty(3), R"(answer: legacy, result -1
status code 0 request 0x29: For any updates on a server group, the server group id should be valid. Passed in groupid is 0.
rows: none
records: none
log:
error EvAppMgr::updateAServerGroup: For any updates on a server group, the server group id should be valid. Passed in groupid is 0.
)"},
        {"a deletion of group 0", zeroAfterTwenty(2), R"(answer: legacy, result -1
status code 0 request 0x29: For deleting a server group, the server group id should be valid. Passed in groupid is 0.
rows: none
records: none
log:
error EvAppMgr::deleteAServerGroup: For deleting a server group, the server group id should be valid. Passed in groupid is 0.
)"},
        {"an unknown operation", manage(7, 20, "Web servers", {5}), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

// An update, a deletion, a create and the SQL Server settings with each of
// their reads denied in turn.
TEST_F(ServerGroupManagement, EachReadDeniedInTurn) {
    const std::string kOutcome1 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    const std::string kOutcome2 = R"(answer: legacy, result -1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=7 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)";
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 23 request 0x29: 
rows:
- APP_ClientGroup id=23 name=Empty description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- UMEntityCreators type1=28 id1=23 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=23 text=Client group [Empty]
event severity=1 messageId=0x230004C1 text=Client Group [Empty] has been deleted.
)";
    const std::string kOutcome4 = R"(answer: legacy, result 0
status code 20 request 0x29: 
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web tier description=front flag=0 status=0 userId=0 refTime=0 modified=<time> fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=4 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=5 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
records: none
)";
    const std::string kOutcome5 = R"(answer: legacy, result -1
status code 0 request 0x29: Failed to perform any updates for the client group with ID [20] for Halvorn [2].
rows: none
records: none
)";
    RequestItems settings = manage(0, 20, "Web servers");
    settings.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    console.addSealed(settings, Item::SqlUserName, console.seal("sa"));
    // Every failure of the deletion answers the legacy deletion's own text.
    const std::string kDeleteFailed = R"(answer: legacy, result -1
status code 0 request 0x29: Failed to delete the client group with ID [23] for Halvorn [2].
rows: none
records: none
)";
    const struct {
        const char* what;
        RequestItems items;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"an update",
         manage(3, 20, "Web tier", {4, 5}, "front"),
         {{0, 0, kOutcome4},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 4, kOutcome5},
          {5, 6, kOutcome5},
          {7, 8, R"(answer: legacy, result 0
status code 20 request 0x29: 
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web tier description=front flag=0 status=0 userId=0 refTime=0 modified=<time> fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
          {9, 9, kOutcome4}}},
        {"a deletion",
         manage(2, 23, "Empty"),
         {{0, 0, kOutcome3},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 3, kOutcome3},
          {4, 4, kDeleteFailed},
          {5, 7, kOutcome3},
          {8, 13, kDeleteFailed}}},
        {"a create",
         manage(1, 0, "Build hosts", {3, 6}, "builders"),
         {{0, 0, R"(answer: legacy, result 0
status code 24 request 0x29: 
rows:
+ APP_ClientGroup id=24 name=Build hosts description=builders flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=24 clientId=3
+ APP_ClientGroupAssoc clientGroupId=24 clientId=6
records: none
)"},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 4, R"(answer: legacy, result -1
status code 0 request 0x29: Failed to create a new client group by name [Build hosts] for Halvorn [2].
rows: none
records: none
)"}}},
        {"the settings",
         settings,
         {{0, 0, R"(answer: legacy, result 0
status code 20 request 0x29: 
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3955 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3956 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3957 dataType=1 longVal=0 longlongVal=0 stringVal=sa created=<time> modified=0
records:
alert alertId=7 clientGroupId=20 whomId=1 comments=0x5300012A (enabled)\nSQL Server authentication changed: Windows authentication.\nThe SQL Server user name changed from [] to [sa].
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=11 sequence=1 text=enabled
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=2 text=Windows authentication
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=3 text=sa
)"},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 3, R"(answer: legacy, result 0
status code 20 request 0x29: 
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3956 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3957 dataType=1 longVal=0 longlongVal=0 stringVal=sa created=<time> modified=0
records:
alert alertId=7 clientGroupId=20 whomId=1 comments=SQL Server authentication changed: Windows authentication.\nThe SQL Server user name changed from [] to [sa].
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=1 text=Windows authentication
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=2 text=sa
)"},
          {4, 4, kOutcome5},
          {5, 5, R"(answer: legacy, result 0
status code 20 request 0x29: 
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3955 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3957 dataType=1 longVal=0 longlongVal=0 stringVal=sa created=<time> modified=0
records:
alert alertId=7 clientGroupId=20 whomId=1 comments=0x5300012A (enabled)\nThe SQL Server user name changed from [] to [sa].
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=11 sequence=1 text=enabled
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=2 text=sa
)"},
          {6, 6, kOutcome5},
          {7, 7, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3955 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3956 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
alert alertId=7 clientGroupId=20 whomId=1 comments=0x5300012A (enabled)\nSQL Server authentication changed: Windows authentication.
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=11 sequence=1 text=enabled
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=2 text=Windows authentication
)"},
          {8, 8, kOutcome5}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                const LegacyAnswer answer = send(c.items);
                KzThread::waitForStartedThreads();
                return legacyAnswerText(answer.result, answer.reply);
            },
            c.outcomes);
    }
}

}  // namespace server_group_management_test
