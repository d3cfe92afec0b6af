// The client groups of one client: read, and changed whole or not at all
// after the rights on every group named.

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <string>
#include <vector>

namespace client_groups_of_client_test {

constexpr uint32_t kErin = 14;

class ClientGroupsOfClient : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        // erin manages groups 20 and 23 and client 6, not group 21.
        sql("UPDATE UMRoleAssociations SET clientGroupId = 20 WHERE userId = 14 AND clientGroupId = 9");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES (14, 0, 6, 2, 23, 0, 0, 0, 0), (14, 0, 2, 2, 0, 6, 0, 0, 0)");
    }
    void TearDown() override {
        KzThread::waitForStartedThreads();
        ClientGroupFixture::TearDown();
    }
    static XmlAnswer set(uint32_t user, const std::vector<int64_t>& add, const std::vector<int64_t>& remove) {
        EVGui::SetClientGroupsForClientReq request;
        request.setint64(EVGui::SetClientGroupsForClientReqFields::clientId, 6);
        request.setlistint64(EVGui::SetClientGroupsForClientReqFields::groupsToAdd, add);
        request.setlistint64(EVGui::SetClientGroupsForClientReqFields::groupsToRemove, remove);
        Envelope env;
        env->userId = user;
        return callXml("onMsgSetClientGroupsForClient", request, env);
    }
    static std::vector<std::string> groupsOfClient() {
        return column("SELECT clientGroupId FROM APP_ClientGroupAssoc WHERE clientId = 6 ORDER BY clientGroupId");
    }
};

TEST_F(ClientGroupsOfClient, TheGroupsOfAClientAreListed) {
    struct Case {
        int64_t client;
        std::vector<int64_t> groups;
    };
    for (const Case& c : {Case{3, {20}}, Case{5, {21}}, Case{6, {}}}) {
        EVGui::GetClientGroupsForClientReq request;
        request.setint64(EVGui::GetClientGroupsForClientReqFields::clientId, c.client);
        Envelope env;
        env->userId = 1;
        XmlAnswer answer = callXml("onMsgGetClientGroupsForClient", request, env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetClientGroupsForClientResp>();
        EXPECT_EQ(*response.getlistint64(EVGui::GetClientGroupsForClientRespFields::groupIds, true), c.groups)
            << c.client;
    }
}

// The list of client 3's groups with each of its reads denied in turn.
TEST_F(ClientGroupsOfClient, TheListWithEachReadDenied) {
    const auto list = [] {
        EVGui::GetClientGroupsForClientReq request;
        request.setint64(EVGui::GetClientGroupsForClientReqFields::clientId, 3);
        Envelope env;
        env->userId = 1;
        const XmlAnswer answer = callXml("onMsgGetClientGroupsForClient", request, env);
        return xmlAnswerText(answer.result, answer.xml);
    };
    // Its one read denied answers code 1 without a text.
    each_read_denied::expectEachReadDenied("the list", list,
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetClientGroupsForClientResp>
  <groupIds>20</groupIds>
</EVGui_GetClientGroupsForClientResp>
rows: none
records: none
)"},
                                            {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
)"}});
}

TEST_F(ClientGroupsOfClient, ChangesAreMadeWholeAfterTheRightsOnEveryGroup) {
    struct Case {
        const char* name;
        uint32_t user;
        std::vector<int64_t> add, remove;
        long code;
        std::vector<std::string> groups;
        // A refusal's alert names the refusal alone, none of the additions checked before it.
        std::vector<std::string> alerts, audits;
        std::string outcome;  // the whole run
    };
    const Case cases[] = {
        {"nothing named changes nothing", 1, {}, {}, 0, {}, {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows: none
records: none
)"},
        {"a refused third group changes nothing",
         kErin,
         {20, 23, 21},
         {},
         1,
         {},
         {"alert 7 condition 12 user 14 comment [User [erin] does not have the right to [Client Group Management] on "
          "[Client group [21]]]"},
         {},
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [erin] does not have the right to [Client Group Management] on [Client group [21]]" />
rows: none
records:
alert alertId=7 condition=12 whomId=14 comment=User [erin] does not have the right to [Client Group Management] on [Client group [21]]
log:
error EvAlertEx: Alert [7] condition [12] client [0] agent [0] user [14] []
error onMsgSetClientGroupsForClient: User [erin] does not have the right to [Client Group Management] on [Client group [21]]
)"},
        {"a refused removal prevents the additions",
         kErin,
         {20},
         {21},
         1,
         {},
         {"alert 7 condition 12 user 14 comment [User [erin] does not have the right to [Client Group Management] on "
          "[Client group [21]]]"},
         {},
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [erin] does not have the right to [Client Group Management] on [Client group [21]]" />
rows: none
records:
alert alertId=7 condition=12 whomId=14 comment=User [erin] does not have the right to [Client Group Management] on [Client group [21]]
log:
error EvAlertEx: Alert [7] condition [12] client [0] agent [0] user [14] []
error onMsgSetClientGroupsForClient: User [erin] does not have the right to [Client Group Management] on [Client group [21]]
)"},
        {"three groups",
         1,
         {20, 23, 21},
         {},
         0,
         {"20", "21", "23"},
         {"alert 0 condition 0", "  530001F2 [Web servers]", "  530001F2 [Web servers,Empty]",
          "  530001F2 [Web servers,Empty,Windows]"},
         {"54000117 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (o'brien)",
          "  530001F2 0 0 0x530001F2 (Web servers)", "  530001F2 0 0 0x530001F2 (Web servers,Empty)",
          "  530001F2 0 0 0x530001F2 (Web servers,Empty,Windows)"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=6
+ APP_ClientGroupAssoc clientGroupId=21 clientId=6
+ APP_ClientGroupAssoc clientGroupId=23 clientId=6
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=21 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=6 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=6 secondId=23 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=6 secondId=21 details=receive flags=0 queued=<time>
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000CA text=0x550000CA (o'brien)
  messageId=0x530001F2 text=0x530001F2 (Web servers)
  messageId=0x530001F2 text=0x530001F2 (Web servers,Empty)
  messageId=0x530001F2 text=0x530001F2 (Web servers,Empty,Windows)
alert comments=0x530001F2 (Web servers)\n0x530001F2 (Web servers,Empty)\n0x530001F2 (Web servers,Empty,Windows)
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=11 sequence=1 text=Web servers
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=11 sequence=2 text=Web servers,Empty
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F2 argumentType=11 sequence=3 text=Web servers,Empty,Windows
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x530001F2 (Web servers); 0x530001F2 (Web servers,Empty); 0x530001F2 (Web servers,Empty,Windows)]
)"},
        {"one removed",
         kErin,
         {},
         {23},
         0,
         {"20", "21"},
         {"alert 0 condition 0", "  530001F3 [Empty]"},
         {"54000117 user 14 entity 0:0", "  550000CA 0 0 0x550000CA (o'brien)", "  530001F3 0 0 0x530001F3 (Empty)"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientGroupAssoc clientGroupId=23 clientId=6
- APP_ComponentProp id=3 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=14 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=4 token=11 clientId=6 secondId=23 details=withdraw flags=0 queued=<time>
records:
audit operation=0x54000117 userId=14 text=Client group membership changed
  messageId=0x550000CA text=0x550000CA (o'brien)
  messageId=0x530001F3 text=0x530001F3 (Empty)
alert comments=0x530001F3 (Empty)
  eventMessageId=0x4A00003F commentMessageId=0x530001F3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F3 argumentType=11 sequence=1 text=Empty
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x530001F3 (Empty)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = set(c.user, c.add, c.remove);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        KZGui::GenericResp response = answer.decode<KZGui::GenericResp>();
        EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), c.code);
        if (c.code != 0) {
            EXPECT_FALSE(response.getstring(KZGui::GenericRespFields::errorMessage).empty());
        }
        EXPECT_EQ(groupsOfClient(), c.groups);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
    // The names grow: A, then A,B, then A,B,C.
    sql("DELETE FROM APP_ClientGroupAssoc WHERE clientId = 6");
    forgetRecords();
    set(1, {20, 23, 21}, {});
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000117 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (o'brien)",
                                        "  530001F2 0 0 0x530001F2 (Web servers)",
                                        "  530001F2 0 0 0x530001F2 (Web servers,Empty)",
                                        "  530001F2 0 0 0x530001F2 (Web servers,Empty,Windows)"}));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 0 condition 0", "  530001F2 [Web servers]",
                                        "  530001F2 [Web servers,Empty]", "  530001F2 [Web servers,Empty,Windows]"}));
    EXPECT_EQ(column("SELECT longVal FROM APP_ComponentProp WHERE propertyTypeId = 3200 AND componentId = 21 AND "
                     "modified = 0"),
              std::vector<std::string>{"1"});
}

// A change that is not stored whole answers the failure; the memberships
// stay as they were, and no alert or audit names the change.
TEST_F(ClientGroupsOfClient, AChangeNotStoredLeavesTheGroupsAndRecordsNothing) {
    ASSERT_EQ(set(1, {20}, {}).decode<KZGui::GenericResp>().getint64(KZGui::GenericRespFields::errorCode), 0);
    const struct {
        const char* what;
        WriteFault fault;  // nth 0 with commitFails: none
        bool commitFails;
        const char* line;
    } cases[] = {
        {"the transaction cannot start", WriteFault::heldLock(), false, "cannot start a transaction: "},
        {"the removal is refused", WriteFault::at(FaultAt::First, "APP_ClientGroupAssoc", 2), false,
         "] returned from removeClientGroup."},
        {"the addition is refused", WriteFault::at(FaultAt::Last, "APP_ClientGroupAssoc", 2), false,
         "] returned from setClientGroupList."},
        {"the commit fails", WriteFault{}, true, "commit failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        EvLogCapture log;
        XmlAnswer answer;
        if (c.commitFails) {
            const FailingCommit failing;
            answer = set(1, {23}, {20});
        } else {
            answer = underFault(c.fault, dbPath(), [] { return set(1, {23}, {20}); });
        }
        EXPECT_EQ(answer.decode<KZGui::GenericResp>().getint64(KZGui::GenericRespFields::errorCode), 1);
        EXPECT_EQ(groupsOfClient(), std::vector<std::string>{"20"});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
        EXPECT_TRUE(log.contains(c.line));
    }
}

}  // namespace client_groups_of_client_test
