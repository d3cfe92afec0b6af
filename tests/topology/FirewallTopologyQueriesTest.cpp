/*
 * Calls the topology query handlers by name with XML requests and checks the decoded answers, and
 * for the topology list also the exact text. SetUp stores two topologies with group options, which
 * some tests delete or extend before calling. The caller is the user id in the shared envelope, so
 * a test changes it between calls to see another user's view. Failures show up as an error code in
 * the generic response inside the answer, and the later tests also check the log lines that go
 * with them.
 */
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/FirewallFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace firewall_topology_queries_test {

namespace Info = App::FirewallTopologyInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

class FirewallTopologyQueries : public FirewallFixture {
protected:
    // The base SetUp runs first, before the topologies are stored. Topology 7 has flag 1 and
    // topology 8 flag 2, so each carries exactly one of the two marks; group 23 gets no options
    // row on purpose.
    void SetUp() override {
        FirewallFixture::SetUp();
        envelope->userId = 1;
        addTopology(7, "Edge", 1, 1, {{20, 1}, {-3, 1}, {21, 2}}, "<App_TopologyExtendedProperties />");
        addTopology(8, "Lab", 0, 2, {{23, 1}});
        addGroupOptions(20, 0, 90, 0);
        addGroupOptions(21, 9000, 60, 1);
    }

    // Asks for one topology by id alone. The handler's own result is expected to be 0 even when
    // the query fails, so callers have to look at genericCode for the outcome.
    App::GetFirewallTopologyDetailsResp details(int id) {
        App::GetFirewallTopologyDetailsReq request;
        KzEntities::FWTopologyEntity entity;
        entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, id);
        request.setObjectAccessor(App::GetFirewallTopologyDetailsReqFields::topology, entity);
        XmlAnswer answer = callXml("onMsgGetFirewallTopologyDetails", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<App::GetFirewallTopologyDetailsResp>();
    }
    // Returns -1 when the answer has no generic response, which keeps that apart from 0 for
    // success and 1 for failure. It is static so that lambdas without a captured fixture can call
    // it.
    static int64_t genericCode(FkMessageBase& response) {
        auto* generic = response.getObjectAccessor<App::GenericResp>(false, 2, 2);
        return generic ? generic->getint64(App::GenericRespFields::errorCode) : -1;
    }
    Envelope envelope;
};

TEST_F(FirewallTopologyQueries, DetailsCarryTheGroupsNetworkOptions) {
    auto response = details(7);
    EXPECT_EQ(genericCode(response), 0);
    auto* topology = response.getObjectAccessor<App::FirewallTopologyInfo>(false, 1, 1);
    ASSERT_NE(topology, nullptr);
    EXPECT_EQ(topology->getint64(Info::isSmartTopology), 1);
    // The details leave out a mark whose bit is clear and never show the raw flag for this
    // topology, unlike the list, which gives both marks and the flag.
    EXPECT_FALSE(topology->isSet(Info::isTopologyForOQFailover));
    EXPECT_FALSE(topology->isSet(Info::flags));
    // The 1 comes from group 21, which has the proxy role 2; group 20 has role 1 and its stored 0
    // does not count.
    EXPECT_EQ(topology->getint64(Info::useWildCardProxy), 1);
    auto* groups = topology->getlistobject<App::FirewallGroup>(Info::firewallGroups, false);
    ASSERT_EQ(groups->size(), 3u);
    // Yields null for a group that carries no network options.
    auto options = [&](size_t k) {
        return (*groups)[k].getObjectAccessor<App::NetworkOptions>(false, App::FirewallGroupFields::networkOptions);
    };
    namespace Options = App::NetworkOptionsFields;
    ASSERT_NE(options(0), nullptr);
    // Group 20 was stored with port 0, which is answered as 8403; the 9000 stored for group 21 is
    // passed on as it is.
    EXPECT_EQ(options(0)->getint64(Options::tunnelConnectionPort), 8403);
    EXPECT_EQ(options(0)->getint64(Options::keepAliveSeconds), 90);
    EXPECT_EQ(options(0)->getint64(Options::useWildCardProxy), 0);
    // The special group -3 is marked as such and has no network options.
    EXPECT_EQ((*groups)[1].getint64(App::FirewallGroupFields::isSpecialGroup), 1);
    EXPECT_EQ(options(1), nullptr);
    EXPECT_EQ(options(2)->getint64(Options::tunnelConnectionPort), 9000);
    EXPECT_EQ(options(2)->getint64(Options::useWildCardProxy), 1);

    // The failover mark only where its bit is set; a group without options has none.
    auto lab = details(8);
    auto* labTopology = lab.getObjectAccessor<App::FirewallTopologyInfo>(false, 1, 1);
    EXPECT_FALSE(labTopology->isSet(Info::isSmartTopology));
    EXPECT_EQ(labTopology->getint64(Info::isTopologyForOQFailover), 1);
    EXPECT_EQ((*labTopology->getlistobject<App::FirewallGroup>(Info::firewallGroups, false))[0].isSet(
                  App::FirewallGroupFields::networkOptions),
              false);

    // No topology row: a record without entity; options that do not decode fail.
    auto missing = details(99);
    EXPECT_FALSE(missing.getObjectAccessor<App::FirewallTopologyInfo>(false, 1, 1)->isSet(Info::topologyEntity));
    // Group 21 belongs to topology 7, so one undecodable options row fails the whole query: code 1
    // and no topology, not a topology with that group left out.
    sql("UPDATE App_FirewallOptions SET extendedProperties = '<broken' WHERE clientGroupId = 21");
    auto broken = details(7);
    EXPECT_EQ(genericCode(broken), 1);
    EXPECT_FALSE(broken.isSet(1));
}

TEST_F(FirewallTopologyQueries, ListsOfTopologiesAndTheirGroups) {
    App::GetAllFirewallTopologyReq request;
    KzEntities::ProcessingInstructionInfo header;
    KzEntities::UserEntity user;
    user.setint64(KzEntities::UserEntityFields::id, 1);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, user);
    // This header names user 1 and the same request is sent again below for another user, which
    // shows that the id in the header does not choose the list.
    request.setObjectAccessor(header, 0, 0);
    auto all = callXml("onMsgGetAllFirewallTopology", request, envelope).decode<App::GetAllFirewallTopologyResp>();
    EXPECT_EQ(genericCode(all), 0);
    auto* topologies =
        all.getlistobject<App::FirewallTopologyInfo>(App::GetAllFirewallTopologyRespFields::topologies, false);
    ASSERT_EQ(topologies->size(), 2u);
    // Both marks always present in the list, and the flag.
    EXPECT_EQ((*topologies)[1].getint64(Info::isSmartTopology), 0);
    // The mark is present with value 0, where the details of the same topology leave it unset.
    EXPECT_TRUE((*topologies)[1].isSet(Info::isSmartTopology));
    EXPECT_EQ((*topologies)[1].getint64(Info::flags), 2);
    // The list does not carry the groups; they come with the details.
    EXPECT_FALSE((*topologies)[0].isSet(Info::firewallGroups));

    // The list is the envelope's user's: erin sees no topology.
    envelope->userId = 14;
    all = callXml("onMsgGetAllFirewallTopology", request, envelope).decode<App::GetAllFirewallTopologyResp>();
    EXPECT_TRUE(all.getlistobject<App::FirewallTopologyInfo>(App::GetAllFirewallTopologyRespFields::topologies, false)
                    ->empty());

    // A header without user is refused.
    App::GetAllFirewallTopologyReq noUser;
    // Only a header that is present but has no user is refused. Tests further down send the
    // request without a header and are answered.
    noUser.setObjectAccessor(KzEntities::ProcessingInstructionInfo(), 0, 0);
    auto refused = callXml("onMsgGetAllFirewallTopology", noUser, envelope).decode<App::GetAllFirewallTopologyResp>();
    EXPECT_EQ(genericCode(refused), 1);

    // The envelope still holds user 14, who sees no topology, yet the groups are listed.
    auto groups = callXml("onMsgGetAllClientGroupsInTopology", App::GetAllClientGroupsInTopologyReq(), envelope)
                      .decode<App::GetAllClientGroupsInTopologyResp>();
    EXPECT_EQ(genericCode(groups), 0);
    auto* list = groups.getlistobject<KzEntities::ClientGroupEntity>(
        App::GetAllClientGroupsInTopologyRespFields::clientGroups, false);
    ASSERT_NE(list, nullptr);
    // Groups 20, -3 and 21 of topology 7 and group 23 of topology 8 make four.
    EXPECT_EQ(list->size(), 4u) << "the special group -3 too";
}

// Topologies of every kind, mark and text, with and without description and
// extended properties: the answer's text is the one the list has always
// given (its digest), for the administrator and for a user who sees none.
TEST_F(FirewallTopologyQueries, ASeededListAnswersItsText) {
    // The topologies from SetUp have to go, as they would change the text the digest is taken
    // from.
    sql("DELETE FROM APP_FirewallTopology");
    sql("DELETE FROM APP_FirewallTopologyAssoc");
    for (int id = 1; id <= 60; ++id) {
        const std::string n = std::to_string(id);
        // The remainders mix the variants. Id 35, for example, gets a name with quotes, markup and
        // a two-byte character, a null description, type 2, no extended properties and flag 3.
        sql("INSERT INTO APP_FirewallTopology (topologyId, topologyName, description, topologyType, created, "
            "modified, extendedProperties, flag) VALUES (?1, ?2, ?3, ?4, 1, 1, ?5, ?6)",
            {id, id % 7 == 0 ? "edge \"" + n + "\" <&> \u00e9" : "topology" + n,
             id % 5 == 0 ? DbValue() : DbValue("about " + n), id % 3,
             id % 2 == 0 ? DbValue("<App_TopologyExtendedProperties a=\"" + n + "\" />") : DbValue(), id % 8});
        sql("INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (?1, ?2, 1)",
            {id, id % 4 == 0 ? 23 : 20});
    }
    App::GetAllFirewallTopologyReq request;
    struct Case {
        uint32_t user;
        const char* digest;
    } cases[] = {{1, "d4d7f63f0ffaf94e0662570fca96efe4fc6acbaaf88cb28f052fd03fd2e59ad4"},
                 {14, "e80348136ec44e5fc2b3630d31c04c25ae1e91df9ce972b0ebcce8ceb9f15cc7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        envelope->userId = c.user;
        const XmlAnswer answer = callXml("onMsgGetAllFirewallTopology", request, envelope);
        // Hashing the raw XML also catches changes that decoding would hide, such as another
        // attribute order or escaping. An intended change of the text therefore needs new digests.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest);
    }
}

// A stored name longer than a listed name holds (512 bytes) is cut between
// its characters, never inside one.
TEST_F(FirewallTopologyQueries, ALongNameIsCutBetweenCharacters) {
    sql("DELETE FROM APP_FirewallTopology");
    // 511 one-byte letters followed by a two-byte character make 513 bytes. A plain cut at 512
    // would leave half of that character, so the name has to end after the 511 letters.
    const std::string kept(511, 'n');
    sql("INSERT INTO APP_FirewallTopology (topologyId, topologyName, topologyType, created, modified, flag) VALUES "
        "(3, ?1, 0, 1, 1, 0)",
        {kept + "\u00e9 and more"});
    envelope->userId = 1;
    auto all = callXml("onMsgGetAllFirewallTopology", App::GetAllFirewallTopologyReq(), envelope)
                   .decode<App::GetAllFirewallTopologyResp>();
    auto* topologies =
        all.getlistobject<App::FirewallTopologyInfo>(App::GetAllFirewallTopologyRespFields::topologies, false);
    ASSERT_NE(topologies, nullptr);
    // The new topology has no group rows and is listed all the same, while the group rows left
    // over from topologies 7 and 8 bring nothing back.
    ASSERT_EQ(topologies->size(), 1u);
    auto* entity = (*topologies)[0].getObjectAccessor<KzEntities::FWTopologyEntity>(false, Info::topologyEntity);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getstring(KzEntities::FWTopologyEntityFields::topologyName), kept);
    // The description was never inserted, so its null reads as an empty string, whereas null
    // extended properties stay unset.
    EXPECT_EQ((*topologies)[0].getstring(Info::description), "");
    EXPECT_FALSE((*topologies)[0].isSet(Info::extendedProperties));
}

// The list's whole answer as the procedure hands its rows over one by one:
// null columns read as empty or 0, the extended properties only when not
// null; a read that breaks off after topologies were listed answers the
// failure alone, logged with its code and text.
TEST_F(FirewallTopologyQueries, TheListFollowsTheRowsAsTheyAreRead) {
    // SQLite raises an integer overflow for abs of the smallest 64-bit integer, but only when it
    // evaluates this row. Joined by UNION ALL, the rows before it are handed over first, so the
    // read breaks in the middle.
    const std::string failing = " UNION ALL SELECT abs(-9223372036854775807 - 1), '', '', 0, 0, 0, NULL, 0, 0, 0";
    const std::string declaration = "<?xml version='1.0' encoding='UTF-8'?>";
    const std::string failure = declaration +
                                "<App_GetAllFirewallTopologyResp><response errorCode=\"1\" errorMessage=\"DB error: "
                                "please refer to logs for more details.\" /></App_GetAllFirewallTopologyResp>";
    const std::string failureLine =
        "EvAppMgr::onMsgGetAllFirewallTopology Failed to get firewall topology. Error [1 ...\ninteger overflow].";
    // The rows have ten columns, the last three being the two marks and the flag. Any nonzero mark
    // is answered as 1: the row with 5 and -1 gives 1 and 1, and its flag 2147483647 is passed on
    // unchanged. The fifth and sixth columns do not appear in the answer. An empty string in the
    // extended properties gives an empty attribute, a null gives none.
    const struct {
        const char* what;
        std::string rows;
        std::string answer;
        std::vector<std::string> logged;
    } cases[] = {
        {"every column null, then every column set",
         "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL UNION ALL "
         "SELECT 9, 'a&<\"', 'about\r', -2, 1, 1, '', 5, -1, 2147483647 UNION ALL "
         "SELECT 4, 'x', '', 1, 1, 1, '<e a=\"1\" />', 0, 1, 2",
         declaration +
             "<App_GetAllFirewallTopologyResp>"
             "<topologies description=\"\" topologyType=\"0\" isSmartTopology=\"0\" isTopologyForOQFailover=\"0\" "
             "flags=\"0\"><topologyEntity topologyId=\"0\" topologyName=\"\" /></topologies>"
             "<topologies description=\"about&#13;\" topologyType=\"-2\" extendedProperties=\"\" "
             "isSmartTopology=\"1\" isTopologyForOQFailover=\"1\" flags=\"2147483647\">"
             "<topologyEntity topologyId=\"9\" topologyName=\"a&amp;&lt;&quot;\" /></topologies>"
             "<topologies description=\"\" topologyType=\"1\" extendedProperties=\"&lt;e a=&quot;1&quot; /&gt;\" "
             "isSmartTopology=\"0\" isTopologyForOQFailover=\"1\" flags=\"2\">"
             "<topologyEntity topologyId=\"4\" topologyName=\"x\" /></topologies>"
             "<response errorCode=\"0\" /></App_GetAllFirewallTopologyResp>",
         {}},
        {"a read failing after two topologies",
         "SELECT 1, 'a', 'b', 0, 1, 1, NULL, 0, 0, 0 UNION ALL SELECT 2, 'c', 'd', 0, 1, 1, 'e', 1, 1, 3" + failing,
         failure,
         {failureLine}},
        {"a read failing at once",
         "SELECT 0, '', '', 0, 0, 0, NULL, 0, 0, 0 WHERE 0" + failing,
         failure,
         {failureLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplacedProcedure rows("AppGetFirewallTopology", [&c](ProcedureCall& call, std::string* error) {
            // On failure the comma expression first copies the error text out and then returns the
            // status; both end up in the expected log line.
            if (int status = call.stream(c.rows, {}, nullptr)) return *error = call.error(), status;
            return 0;
        });
        // Clears what was recorded earlier, so the three checks at the end of the loop concern
        // this call alone.
        forgetRecords();
        // Has to exist before the call, or the failure line would not be captured.
        EvLogCapture log;
        const XmlAnswer answer = callXml("onMsgGetAllFirewallTopology", App::GetAllFirewallTopologyReq(), envelope);
        EXPECT_EQ(answer.result, 0);
        // For the read that fails after two topologies this also proves that those already read
        // are dropped from the answer.
        EXPECT_EQ(answer.xml, c.answer);
        std::vector<std::string> errors;
        // Only level 1 lines are compared, each as its tag, a space and its text.
        for (const EvLogLine& line : log.lines())
            if (line.level == 1) errors.push_back(line.tag + " " + line.text);
        EXPECT_EQ(errors, c.logged);
        EXPECT_TRUE(recordedEvents().empty());
        EXPECT_TRUE(recordedAudits().empty());
        EXPECT_TRUE(recordedAlerts().empty());
    }
}

// The message layer's failures are refused with each query's own log line.
TEST_F(FirewallTopologyQueries, MessageLayerFailuresLogTheirLines) {
    // The argument serves only for its type: the returned function decodes an answer as that
    // response and takes its generic code. This lets one table hold handlers with different
    // response types.
    const auto code = [](auto response) {
        return [](const XmlAnswer& answer) {
            auto decoded = answer.decode<decltype(response)>();
            return genericCode(decoded);
        };
    };
    // The flag failInitialize chooses between a failing Initialize and a request that cannot be
    // unserialized. Only the start and end of the line are given, so the number between the
    // brackets is not pinned.
    const struct {
        const char* handler;
        bool failInitialize;
        const char* lineStart;
        const char* lineEnd;
        std::function<int64_t(const XmlAnswer&)> genericCodeOf;
    } cases[] = {
        {"onMsgGetAllFirewallTopology", false, "Failed to un-serialize the XML [<not-xml]", "",
         code(App::GetAllFirewallTopologyResp())},
        {"onMsgGetAllFirewallTopology", true, "Errorcode [", "] returned from FkMessageBase::Initialize.",
         code(App::GetAllFirewallTopologyResp())},
        {"onMsgGetAllClientGroupsInTopology", false, "Errorcode [", "] returned from unserialize",
         code(App::GetAllClientGroupsInTopologyResp())},
        {"onMsgGetFirewallTopologyDetails", true, "Errorcode [", "] returned from FkMessageBase::Initialize.",
         code(App::GetFirewallTopologyDetailsResp())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + c.lineStart);
        const MessageLayerFailure failure = callWithMessageLayerFailure(c.handler, envelope, c.failInitialize);
        EXPECT_EQ(c.genericCodeOf(failure.answer), 1);
        EXPECT_TRUE(failure.logged(c.lineStart, c.lineEnd));
    }
}

TEST_F(FirewallTopologyQueries, VpnRoutersTheCallerMayManage) {
    const char* marked = "<App_FirewallExtendedProperties isVpnRouter=\"1\" />";
    // Clients 5 and 3 carry the mark and client 4 has a row with null properties, so client 4 must
    // not be listed.
    sql("INSERT INTO App_FirewallOptions (clientId, extendedProperties) VALUES (5, ?1), (3, ?1), (4, NULL)",
        {std::string(marked)});
    // Both groups carry the same mark and differ in their flag, 0 and 4; only one of them, Empty,
    // is expected in the answer.
    sql("INSERT INTO App_FirewallOptions (clientGroupId, extendedProperties, flag) VALUES (23, ?1, 0), (22, ?1, 4)",
        {std::string(marked)});
    // Turns the answer into readable strings: entity type 3 is written as client name and display
    // name around a slash, anything else as a group. An answer without a list gives an empty
    // vector.
    auto routers = [&] {
        XmlAnswer answer = callXmlText("onMsgGetEnabledVpnRouters", "<App_GetEnabledVpnRoutersReq />", envelope);
        auto response = answer.decode<App::GetEnabledVpnRoutersResp>();
        std::vector<std::string> found;
        if (auto* list =
                response.getlistobject<KzEntities::GenericEntity>(App::GetEnabledVpnRoutersRespFields::routers, false))
            for (const auto& e : *list)
                found.push_back(e.getint64(Entity::entityType) == 3 ? "client " + e.getstring(Entity::clientName) +
                                                                          "/" + e.getstring(Entity::clientDisplayName)
                                                                    : "group " + e.getstring(Entity::clientGroupName));
        return found;
    };
    // Clients come before the group, and client 3, web01, before client 5, db01, although 5 was
    // inserted first. Nothing after the slash means an empty display name.
    EXPECT_EQ(routers(), (std::vector<std::string>{"client web01/", "client db01/", "group Empty"}));
    envelope->userId = 10;  // alice manages client 5 only
    // Neither the other marked client nor the group is shown to this user.
    EXPECT_EQ(routers(), (std::vector<std::string>{"client db01/"}));
    envelope->userId = 16;
    EXPECT_TRUE(routers().empty());
}

}  // namespace firewall_topology_queries_test
