#include "catalogue/AppType.h"
#include "catalogue/RestoreOption.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/TMMsg.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/ClientListsFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace client_purpose_lists_test {

class ClientPurposeListsTest : public ClientListsFixture {
protected:
    // The request: the source values, then `ends` end items.
    static RequestItems restoreRequest(uint32_t appType, uint32_t options, const std::string& instance = "",
                                       int ends = 1) {
        RequestItems items;
        items.u32(itemId(Item::SourceClient), 5).u32(itemId(Item::AgentEntry), appType);
        std::string record(4, '\0');
        record += instance;
        record += '\0';
        items.add(itemId(Item::InstanceEntry), record.data(), static_cast<uint32_t>(record.size()));
        items.u32(itemId(Item::RestoreOptions), options);
        for (int i = 0; i < ends; ++i) items.u32(itemId(Item::End), 0);
        return items;
    }

    // Each reply as its destinations, "client type" or "client type
    // instance-or-user", in order.
    static std::vector<std::vector<std::string>> destinations(const Reply& reply) {
        std::vector<std::vector<std::string>> replies(1);
        for (const ReplyFrame& frame : reply.frames) {
            if (frame.kind == 4) replies.emplace_back();
            for (const ReplyItem& item : frame.items) {
                std::vector<std::string>& list = replies.back();
                if (item.id == itemId(Item::RestoreDestination)) list.push_back(record(item).second);
                if (item.id == itemId(Item::MySqlDestinationInstance) ||
                    item.id == itemId(Item::PostgreSqlDestinationInstance))
                    list.back() += " [" + record(item).second + "]";
                if (item.id == itemId(Item::AccountUserName)) list.back() += " <" + item.data + ">";
                if (item.id == itemId(Item::RestoreDestinationType)) list.back() += " " + std::to_string(item.u32());
            }
        }
        replies.pop_back();
        return replies;
    }

    Reply restore(const RequestItems& items, uint32_t session = kOpenSession) {
        return restoreAnswer(items, kAdmin, session).reply;
    }
    static LegacyAnswer restoreAnswer(const RequestItems& items, uint32_t user, uint32_t session) {
        Envelope env;
        env.console(user, session);
        items.writeTo(env.info());
        return callLegacy("onMsgGetRestoreClients", env);
    }
};

TEST_F(ClientPurposeListsTest, RestoreDestinationsFollowTheRowsAndTheOptions) {
    using Replies = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        unsigned long appType;
        uint32_t options;
        int ends;
        Replies expected;
    } cases[] = {
        {"one client's consecutive rows collapse", AppType::Oracle, 0, 1, {{"delta 22", "gamma 22"}}},
        {"one destination per named instance", AppType::MySql, 0, 1, {{"gamma [my-a] 104", "gamma [my-b] 104"}}},
        {"a nameless instance row is left out", AppType::PostgreSql, 0, 1, {{"gamma [pg-a] 125"}}},
        {"and kept with its option",
         AppType::PostgreSql,
         RestoreOption::KeepNamelessInstances,
         1,
         {{"delta [] 125", "gamma [pg-a] 125"}}},
        {"a monitoring proxy is left out, a proxy without a role row kept",
         AppType::Oracle,
         RestoreOption::LeaveOutMonitoringProxies,
         1,
         {{"gamma 22"}}},
        {"the directory user of the destination when it has one",
         AppType::ActiveDirectory,
         0,
         1,
         {{"delta <CORP\\svc> 41", "epsilon 41"}}},
        {"the service's list: each client once, no proxy rule",
         AppType::Oracle,
         RestoreOption::ServiceListC | RestoreOption::LeaveOutMonitoringProxies,
         1,
         {{"delta 22", "gamma 22"}}},
        {"the service's list names no instance", AppType::MySql, RestoreOption::ServiceListA, 1, {{"gamma 104"}}},
        {"every end item another reply", AppType::Oracle, 0, 2, {{"delta 22", "gamma 22"}, {"delta 22", "gamma 22"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(destinations(restore(restoreRequest(static_cast<uint32_t>(c.appType), c.options, "", c.ends))),
                  c.expected)
            << c.what;
}

TEST_F(ClientPurposeListsTest, ARestoreListOnAClosedSessionSendsNothing) {
    EXPECT_TRUE(restore(restoreRequest(static_cast<uint32_t>(AppType::Oracle), 0), kClosedSession).empty());
}

TEST_F(ClientPurposeListsTest, AnInstanceItemLongerThanItsRecordIsCut) {
    const std::string name(3000, 'n');
    const Reply reply = restore(restoreRequest(static_cast<uint32_t>(AppType::Oracle), 0, name));
    EXPECT_EQ(destinations(reply), (std::vector<std::vector<std::string>>{{"delta 22", "gamma 22"}}));
}

// A user who is not an administrator sees only the destinations her roles
// show, on either path: alice has a role on gamma, not on delta.
TEST_F(ClientPurposeListsTest, ARestoreListShowsAUserOnlyTheClientsSheSees) {
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 30)");
    seedSession(9, kAlice);
    struct Case {
        const char* what;
        uint32_t options;
        const char* outcome;
    } cases[] = {
        {"the database's list", 0, R"(answer: legacy, result 0
items type 2643 request 0x29
  2640 RestoreDestination: \x1E\x00\x00\x00gamma
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
end type 2643 request 0x29
rows: none
records: none
)"},
        {"the service's list", RestoreOption::ServiceListC, R"(answer: legacy, result 0
items type 2643 request 0x29
  2640 RestoreDestination: \x1E\x00\x00\x00gamma
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
end type 2643 request 0x29
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer =
            restoreAnswer(restoreRequest(static_cast<uint32_t>(AppType::Oracle), c.options), kAlice, 9);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Either path with each read denied in turn, each run from the same rows,
// its error lines kept: a list that cannot be read is sent empty and
// logged, never cut short silently.
TEST_F(ClientPurposeListsTest, ARestoreListWithEachReadDenied) {
    struct Case {
        const char* what;
        uint32_t options;
        std::map<int, std::string> expected;
    } cases[] = {
        {"the database's list", 0,
         byRead({{{0}, R"(answer: legacy, result 0
items type 2643 request 0x29
  2640 RestoreDestination: \x1F\x00\x00\x00delta
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
  2640 RestoreDestination: \x1E\x00\x00\x00gamma
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
end type 2643 request 0x29
rows: none
records: none
)"},
                 {{1}, R"(- items type 2643 request 0x29
- (5 more)
+ no reply
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
+ error onMsgGetRestoreClients: Browser session id [7] has been closed.
)"},
                 {{2, 3}, R"()"},
                 {{4}, R"(- items type 2643 request 0x29
- (4 more)
+ log:
+ error onMsgGetRestoreClients: Error fetching Client/AppType List. Error[access to APP_Client.id is prohibited]\n
)"}})},
        {"the service's list", RestoreOption::ServiceListC,
         byRead({{{0}, R"(answer: legacy, result 0
items type 2643 request 0x29
  2640 RestoreDestination: \x1F\x00\x00\x00delta
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
  2640 RestoreDestination: \x1E\x00\x00\x00gamma
  2641 RestoreDestinationType: \x16\x00\x00\x00 (22)
end type 2643 request 0x29
rows: none
records: none
)"},
                 {{1}, R"(- items type 2643 request 0x29
- (5 more)
+ no reply
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
+ error onMsgGetRestoreClients: Browser session id [7] has been closed.
)"},
                 {{2, 3}, R"()"},
                 {{4}, R"(- items type 2643 request 0x29
- (4 more)
+ log:
+ error onMsgGetRestoreClients: Error fetching Client List by appType Id [22]. ErrorMessage [access to APP_Client.id is prohibited]
)"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnswerText request = [&] {
            const LegacyAnswer answer =
                restoreAnswer(restoreRequest(static_cast<uint32_t>(AppType::Oracle), c.options), kAdmin, kOpenSession);
            return legacyAnswerText(answer.result, answer.reply);
        };
        WorldCopies world;
        const DeniedRun whole = world.run(0, request, outcomeText);
        std::map<int, std::string> outcomes{{0, whole.outcome}};
        for (int nth = 1; nth <= whole.reads; ++nth)
            outcomes[nth] = linesChanged(whole.outcome, world.run(nth, request, outcomeText).outcome);
        EXPECT_EQ(outcomes, c.expected);
    }
}

TEST_F(ClientPurposeListsTest, AppClientsListFourItemsPerClient) {
    struct Case {
        const char* what;
        uint32_t user, session;
        bool replied;
        std::vector<uint32_t> ids;
    } cases[] = {
        {"every client with the agent",
         kAdmin,
         kOpenSession,
         true,
         {itemId(Item::ClientEntry), itemId(Item::Capability), itemId(Item::AgentEntry), itemId(Item::End),
          itemId(Item::ClientEntry), itemId(Item::Capability), itemId(Item::AgentEntry), itemId(Item::End)}},
        {"a closed session", kAdmin, kClosedSession, false, {}},
    };
    for (const Case& c : cases) {
        const Reply reply =
            request("onGetAppClients", {static_cast<uint32_t>(AppType::Oracle), 0, 0, 0}, c.user, c.session);
        EXPECT_EQ(lastResult == 0, c.replied) << c.what;
        EXPECT_FALSE(reply.hasStatus()) << c.what;
        EXPECT_EQ(ids(reply), c.ids) << c.what;
        if (!c.replied) {
            EXPECT_TRUE(reply.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(entryNames(reply, itemId(Item::ClientEntry)), (std::vector<std::string>{"delta", "gamma"}));
        EXPECT_EQ(reply.item(itemId(Item::AgentEntry)).data, std::string("\x16\0\0\0", 4));
        EXPECT_EQ(reply.item(itemId(Item::End)).data, std::string(4, '\0'));
    }
}

TEST_F(ClientPurposeListsTest, TheDisasterRecoveryApplicationIsOneItemWhenItsRowExists) {
    struct Case {
        const char* what;
        bool seeded;
        std::vector<uint32_t> ids;
    } cases[] = {
        {"no row, no item", false, {}},
        {"the row's identity", true, {itemId(Item::DisasterRecoveryApplication)}},
    };
    for (const Case& c : cases) {
        if (c.seeded) seedSubclient(5, 1000, 11, 21, "dr").id(77);
        const Reply reply = request("onMsgGetDrAppid", {}, kAdmin, kClosedSession);
        EXPECT_TRUE(reply.ended()) << c.what;
        EXPECT_EQ(ids(reply), c.ids) << c.what;
        if (!c.seeded) continue;
        const int32_t identity[] = {5, 1000, 11, 21, 77};
        EXPECT_EQ(reply.item(itemId(Item::DisasterRecoveryApplication)).data,
                  std::string(reinterpret_cast<const char*>(identity), sizeof identity));
    }
}

TEST_F(ClientPurposeListsTest, TheTypesInUseFollowTheMode) {
    sql("INSERT INTO APP_jOVType (type, name, displayName, AppGroup1) VALUES (600, 'Analytics', 'Analytics', 7)");
    seedSubclient(30, 600, 40, 50, "a");
    seedSubclient(30, 1001, 40, 50, "b");
    using Records = std::vector<std::pair<uint32_t, std::string>>;
    const std::pair<uint32_t, std::string> all{0, "All application types"};
    struct Case {
        uint32_t mode;
        Records expected;
    } cases[] = {
        {1, {{33, "Windows File System"}}},
        {3, {all, {33, "Windows File System"}}},
        {4, {all, {600, "Analytics"}}},
        {5, {all, {7, "Analytics"}}},
    };
    for (const Case& c : cases) {
        const Reply reply = request("onGetAppTypesUsed", {c.mode}, kAdmin, kClosedSession);
        EXPECT_EQ(lastResult, 0) << c.mode;
        Records records;
        for (const ReplyItem& item : reply.items()) {
            EXPECT_EQ(item.id, itemId(Item::AgentEntry)) << c.mode;
            auto [value, text] = record(item);
            records.emplace_back(value, text.c_str());
        }
        EXPECT_EQ(records, c.expected) << "mode " << c.mode;
    }
}

TEST_F(ClientPurposeListsTest, TheGroupedTypesAnswerAsXmlBesideTheLegacyAgentList) {
    sql("INSERT INTO APP_jOVType (type, name, displayName, AppGroup1) VALUES (600, 'Analytics', 'Analytics', 7), "
        "(601, 'Search', 'Search', 7)");
    Envelope env;
    const XmlAnswer answer = callXmlText("onMsgGetAppTypes", "", env);
    EXPECT_EQ(answer.result, 0);
    TMMsg::GetAppTypesResp response = answer.decode<TMMsg::GetAppTypesResp>();
    std::vector<std::pair<int64_t, std::string>> types;
    for (const TMMsg::IdName& type :
         *response.getlistobject<TMMsg::IdName>(TMMsg::GetAppTypesRespFields::appTypes, true))
        types.emplace_back(type.getint64(TMMsg::IdNameFields::id), type.getstring(TMMsg::IdNameFields::name));
    EXPECT_EQ(types, (std::vector<std::pair<int64_t, std::string>>{{600, "Analytics"}, {601, "Search"}}));

    const Reply legacy = request("onMsgGetAppTypes", {0, 2, 5, 0, 0});
    EXPECT_FALSE(entryNames(legacy, itemId(Item::AgentEntry)).empty());
}

TEST_F(ClientPurposeListsTest, PropertyDocumentsListCurrentRowsWithoutPasswords) {
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(310, 'Index Server', 1, 'idx-1', 1, 0), (310, 'Index Server', 1, 'idx-0', 1, 2), "
        "(310, 'Oracle User Password', 1, 'secret', 1, 0)");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "SELECT id, 'Backup Threads', 7, '4', 1, 0 FROM APP_Application WHERE clientId = 6");
    const std::string betaSubclient = std::to_string(number("SELECT id FROM APP_Application WHERE clientId = 6"));
    struct Case {
        const char* handler;
        uint32_t user;
        std::string request, expected;
    } cases[] = {
        {"OnGetAgentProperties", kAdmin, "<Agent clientName=\"delta\" appTypeId=\"22\"/>",
         "<?xml version='1.0' encoding='utf-8' ?><AgentProperties clientId=\"31\" appTypeId=\"22\">"
         "<Property name=\"Index Server\" type=\"1\" value=\"idx-1\"/></AgentProperties>"},
        {"OnGetAgentProperties", kAdmin, "<Agent clientId=\"31\" appTypeName=\"Oracle\"/>",
         "<?xml version='1.0' encoding='utf-8' ?><AgentProperties clientId=\"31\" appTypeId=\"22\">"
         "<Property name=\"Index Server\" type=\"1\" value=\"idx-1\"/></AgentProperties>"},
        {"OnGetAgentProperties", kAdmin, "<Agent clientName=\"o'brien\" appTypeId=\"22\"/>", ""},
        {"OnGetSubclientProperties", kAdmin, "<Subclient subclientId=\"" + betaSubclient + "\"/>",
         "<?xml version='1.0' encoding='utf-8' ?><SubclientProperties subclientId=\"" + betaSubclient +
             "\" clientId=\"6\" appTypeId=\"33\" instanceId=\"13\" backupsetId=\"23\">"
             "<Property name=\"Backup Threads\" type=\"7\" value=\"4\"/></SubclientProperties>"},
        {"OnGetSubclientProperties", kAlice, "<Subclient subclientId=\"" + betaSubclient + "\"/>", ""},
    };
    for (const Case& c : cases) {
        Envelope env;
        env->userId = c.user;
        const XmlAnswer answer = callXmlText(c.handler, c.request, env);
        EXPECT_EQ(answer.result, 0) << c.request;
        EXPECT_EQ(answer.xml, c.expected) << c.request;
    }
}

// Property names and values stored with what XML cannot hold (control
// characters, bytes that are not UTF-8, U+FFFF) are listed with U+FFFD in
// their place, well-formed.
TEST_F(ClientPurposeListsTest, PropertiesXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(310, ?1, 1, ?2, 1, 0), (310, 'Tab', 1, ?3, 1, 0)",
        {std::string("Index\x01Server"), std::string("idx\xC3(\xEF\xBF\xBF"), std::string("a\tb\x7F")});
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer answer = callXmlText("OnGetAgentProperties", "<Agent clientId=\"31\" appTypeId=\"22\"/>", env);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml,
              "<?xml version='1.0' encoding='utf-8' ?><AgentProperties clientId=\"31\" appTypeId=\"22\">"
              "<Property name=\"Index" +
                  r + "Server\" type=\"1\" value=\"idx" + r + "(" + r +
                  "\"/><Property name=\"Tab\" type=\"1\" value=\"a&#09;b\x7F\"/></AgentProperties>");
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
}

// Every failure answers an EVGui::GenericResp with code 1 (an answer that
// cannot be encoded leaves the text empty); the agent request also logs
// that it sends the error.
TEST_F(ClientPurposeListsTest, AFailingPropertyDocumentAnswersTheGenericResponse) {
    char notInitialized[1024] = {};
    EvEvent().evPrintf(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR, notInitialized, sizeof notInitialized, 0);
    const struct {
        const char* handler;
        const char* road;
        std::string text, line;
        bool sendingLine;
    } cases[] = {
        {"OnGetAgentProperties", "procedure",
         "Error returned while getting the Agent Properties. Please check VoVizu Log for more details",
         "APPGetJOVProperties returned error[", true},
        {"OnGetSubclientProperties", "procedure",
         "Error returned while getting the Subclient Properties. Please check VoVizu Log for more details",
         "GetSubclientPropProc returned error[", false},
        {"OnGetAgentProperties", "message layer", notInitialized, "returned from FkMessageBase::Initialize.", true},
        {"OnGetSubclientProperties", "message layer", notInitialized, "returned from FkMessageBase::Initialize.",
         false},
        {"OnGetAgentProperties", "encoding", "", "returned from respErr::serialize.", true},
        {"OnGetSubclientProperties", "encoding", "", "returned from respErr::serialize.", false},
    };
    for (const auto& c : cases) {
        const std::string road = std::string(c.handler) + ", " + c.road;
        EvLogCapture capture;
        Envelope env;
        FkMessageTestHooks::failInitialize(std::strcmp(c.road, "message layer") == 0);
        FkMessageTestHooks::failSerialize(std::strcmp(c.road, "encoding") == 0);
        const XmlAnswer answer = callXmlText(c.handler, "not a document", env);
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, 0) << road;
        if (c.text.empty()) {
            EXPECT_EQ(answer.xml, "") << road;
        } else {
            const EVGui::GenericResp response = answer.decode<EVGui::GenericResp>();
            EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), 1) << road;
            EXPECT_EQ(response.getstring(KZGui::GenericRespFields::errorMessage), c.text) << road;
        }
        EXPECT_TRUE(capture.contains(c.line)) << road;
        EXPECT_FALSE(capture.contains("ErrorCode [")) << road;
        EXPECT_EQ(capture.contains("sending xml error to gui"), c.sendingLine) << road;
    }
}

TEST_F(ClientPurposeListsTest, InstalledAgentChecksAnswerAStatusAndTheFlag) {
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (30, 1017, 1), (31, 1007, 0)");
    struct Case {
        const char* handler;
        std::initializer_list<uint32_t> words;
        uint32_t session;
        std::vector<uint32_t> ids;
        uint32_t flag;
    } cases[] = {
        {"onMsgGetIsHotSpotEnabled", {0, 30, 0}, kOpenSession, {2051, 9072}, 1},
        {"onMsgGetIsHotSpotEnabled", {0, 31, 0}, kOpenSession, {2051, 9072}, 0},
        {"onMsgGetIsHotSpotEnabled", {0, 30, 1007}, kOpenSession, {2051, 9072}, 0},
        {"onMsgGetIsReplicationJOVInstalled", {2, 22}, kOpenSession, {2051, 9074}, 1},
        {"onMsgGetIsReplicationJOVInstalled", {2, 999}, kOpenSession, {2051, 9074}, 0},
        {"onMsgSevrickEnablerInstalled", {0, 30}, kOpenSession, {2051, 11718}, 1},
        {"onMsgSevrickEnablerInstalled", {0, 30}, kClosedSession, {}, 0},
    };
    for (const Case& c : cases) {
        const Reply reply = request(c.handler, c.words, kAdmin, c.session);
        EXPECT_EQ(ids(reply), c.ids) << c.handler;
        EXPECT_FALSE(reply.hasStatus()) << c.handler;
        if (c.ids.empty()) {
            EXPECT_NE(lastResult, 0) << c.handler;
            continue;
        }
        EXPECT_EQ(lastResult, 0) << c.handler;
        EXPECT_EQ(record(reply.item(2051)), std::make_pair(1u, std::string("The operation completed successfully.")))
            << c.handler;
        EXPECT_EQ(reply.item(c.ids[1]).u32(), c.flag) << c.handler;
    }

    // A check that cannot read answers status 0 with its text and no flag.
    sql("DROP TABLE simInstalledPackages");
    const Reply failed = request("onMsgSevrickEnablerInstalled", {0, 30}, kAdmin, kOpenSession);
    EXPECT_EQ(ids(failed), std::vector<uint32_t>{2051});
    EXPECT_EQ(record(failed.item(2051)).first, 0u);
    EXPECT_EQ(
        record(failed.item(2051)).second.rfind("The installed agents of the client could not be read. Error [", 0), 0u)
        << record(failed.item(2051)).second;
}

}  // namespace client_purpose_lists_test
