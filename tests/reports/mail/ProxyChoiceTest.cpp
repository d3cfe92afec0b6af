#include "catalogue/messages/ReportsMail.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/reports/mail/MailboxFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace proxy_choice_test {

class ProxyChoiceTest : public MailboxFixture {
protected:
    struct Choice {
        int status;
        int chosen;
        std::string errorText;
    };
    Choice choose(int appType) {
        Choice choice{0, -1, ""};
        choice.status = manager.getPhysicalClientForO365(kPseudo, appType, choice.chosen, choice.errorText);
        return choice;
    }
    static std::string textOf(unsigned long message) { return EvEvent().evPrintf(message); }
    static int countLines(const EvLogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const EvLogLine& line : log.lines())
            if (line.text.find(fragment) != std::string::npos) ++count;
        return count;
    }

    WholeApp whole;

    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
};

// Each agent type reads the pseudo client's member servers in stored order
// and takes the first that answers; a down one before it is tried once.
TEST_F(ProxyChoiceTest, TheFirstReachableMemberServerInStoredOrderIsChosen) {
    struct Case {
        int appType;
        const char* useLine;
    };
    const Case cases[] = {
        {137, "Using client [22/node-b] for discovery"},
        {78, "Using client [22/node-b]"},
        {134, "Using client [22/node-b]"},
    };
    memberServers({kNodeA, kNodeB, kNodeC});
    reachable({"node-b.lan", "node-c.lan"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        EvLogCapture log;
        const Choice choice = choose(c.appType);
        EXPECT_EQ(choice.status, 0);
        EXPECT_EQ(choice.chosen, 22);
        EXPECT_EQ(choice.errorText, "");
        EXPECT_EQ(countLines(log, "AttemptSessionAttach to client id  [21/node-a] failed"), 1);
        EXPECT_TRUE(log.contains(c.useLine));
        EXPECT_FALSE(log.contains("[23/node-c]"));
    }
    EXPECT_EQ(peer("node-c.lan").received().size(), 0u);
}

// A member without a client number is no candidate; the stored order is the
// preference, whatever the client numbers.
TEST_F(ProxyChoiceTest, MembersWithoutAClientAreSkippedAndOrderIsKept) {
    memberServers({0, kNodeC, kNodeB});
    reachable({"node-b.lan", "node-c.lan"});
    EvLogCapture log;
    const Choice choice = choose(137);
    EXPECT_EQ(choice.status, 0);
    EXPECT_EQ(choice.chosen, 23);
    EXPECT_TRUE(log.contains("Checking client id [23/node-c] available for discovery"));
    EXPECT_FALSE(log.contains("AttemptSessionAttach to client id"));
}

// A member whose client number reads as 0 (client 2^32 of a member client
// group: a list entry's client number is 32 bits) is no candidate: no
// connection is tried and no line names it; the next member is chosen. The
// Exchange list cannot carry such a number (the procedure's answer does not
// decode).
TEST_F(ProxyChoiceTest, AMemberThatReadsAsClientZeroIsNotTried) {
    constexpr long long kWideClient = 1LL << 32;
    seedClient(kWideClient, "node-z").host("node-z.lan").release(16);
    for (int agent : {78, 134}) seedAgent(kWideClient, agent);
    seedClientGroup(5, "wide-nodes");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (5, " + std::to_string(kWideClient) + ")");
    KzEntities::GenericEntity group, nodeC;
    group.setint64(KzEntities::GenericEntityFields::clientGroupId, 5);
    nodeC.setint64(KzEntities::GenericEntityFields::clientId, kNodeC);
    storedMembers({group, nodeC});
    reachable({"node-c.lan"});
    for (int appType : {78, 134}) {
        SCOPED_TRACE(appType);
        EvLogCapture log;
        const RowSnapshot before = RowSnapshot::take();
        const Choice choice = choose(appType);
        EXPECT_EQ(outcomeText("status " + std::to_string(choice.status) + ", chosen " + std::to_string(choice.chosen) +
                                  ", text [" + choice.errorText + "]\n",
                              before.changesTo(RowSnapshot::take())),
                  R"(status 0, chosen 23, text []
rows: none
records: none
log:
error getPhysicalClientForO365: Using client [23/node-c]
)");
        EXPECT_FALSE(log.contains("node-z"));
        EXPECT_TRUE(log.contains("Checking client id [23/node-c] available"));
    }
}

// No reachable member server: Exchange answers 0x23000d8d with its text, the
// other agents 1 and leave the caller's text alone; an empty list is the
// same; the chosen client stays as it was.
TEST_F(ProxyChoiceTest, NoReachableMemberServerFailsByAgentType) {
    struct Case {
        const char* name;
        std::vector<unsigned long> members;
        int appType;
        int status;
        std::string errorText;
    };
    const std::string none = textOf(Msg::NoProxyReachable);
    const Case cases[] = {
        {"exchange, all down", {kNodeA, kNodeC}, 137, static_cast<int>(Msg::NoProxyReachable), none},
        {"exchange, empty list", {}, 137, static_cast<int>(Msg::NoProxyReachable), none},
        {"sharepoint, all down", {kNodeA, kNodeC}, 78, 1, ""},
        {"onedrive, all down", {kNodeA, kNodeC}, 134, 1, ""},
        {"onedrive, empty list", {}, 134, 1, ""},
    };
    reachable({"node-b.lan"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        EvLogCapture log;
        const Choice choice = choose(c.appType);
        EXPECT_EQ(choice.status, c.status);
        EXPECT_EQ(choice.chosen, -1);
        EXPECT_EQ(choice.errorText, c.errorText);
        EXPECT_TRUE(log.contains("No proxy member servers found"));
    }
    EXPECT_EQ(none, "Failed to begin discovery. Could not connect to any of the given proxies.");
}

// Another agent type is refused before any list is read.
TEST_F(ProxyChoiceTest, AnotherAgentTypeIsRefused) {
    memberServers({kNodeB});
    reachable({"node-b.lan"});
    EvLogCapture log;
    const Choice choice = choose(54);
    EXPECT_EQ(choice.status, 1);
    EXPECT_EQ(choice.chosen, -1);
    EXPECT_TRUE(log.contains("Unknown AppType : 54"));
    EXPECT_FALSE(log.contains("Checking client id"));
}

// Member servers that cannot be read: Exchange's procedure fails with
// 0x23000299 and its text, SharePoint answers the list's status, OneDrive 1.
TEST_F(ProxyChoiceTest, AnUnreadableListFailsByAgentType) {
    struct Case {
        int appType;
        int status;
        std::string errorText;
        const char* line;
    };
    const Case cases[] = {
        {137, static_cast<int>(Msg::DiscoveryNotBegun), textOf(Msg::DiscoveryNotBegun),
         "Error : Failed to execute GetExchangeMemberClientsReq ErrorCode [1] Input["},
        {78, 1, "", "Error : Failed to get list of sharepoint member server ErrorCode [1] ErrorMessage[the member"},
        {134, 1, "", "Error : Failed to get list of onedrive member server ErrorCode [0] ErrorMessage[]."},
    };
    sql("DROP TABLE APP_Application");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        EvLogCapture log;
        const Choice choice = choose(c.appType);
        EXPECT_EQ(choice.status, c.status);
        EXPECT_EQ(choice.errorText, c.errorText);
        EXPECT_TRUE(log.contains(c.line));
    }
}

// The procedure behind the Exchange list answers the member servers with
// their numbers and names.
TEST_F(ProxyChoiceTest, TheExchangeProcedureAnswersNumbersAndNames) {
    memberServers({kNodeC, kNodeA});
    App::GetExchangeMemberClientsReq request;
    request.setint64(App::GetExchangeMemberClientsReqFields::clientId, kPseudo);
    std::string input, output;
    ASSERT_EQ(request.serialize(input), 0);
    ASSERT_EQ(App_ExecuteSP::executeStoredProcedure(request.getTagID(), input, output, nullptr), 0);
    App::MemberServers members;
    ASSERT_EQ(members.unserialize(output), 0);
    auto* list = members.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    std::vector<std::string> names;
    for (App::MemberServer& member : *list) {
        auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
        ASSERT_TRUE(entity);
        names.push_back(std::to_string(entity->getint64(KzEntities::GenericEntityFields::clientId)) + "/" +
                        entity->getstring(KzEntities::GenericEntityFields::clientName));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"23/node-c", "21/node-a"}));
}

}  // namespace proxy_choice_test
