// Which vServer of a cluster serves a vServer client, on a seeded server
// database with the access node a scripted client machine and the cluster a
// scripted array peer, both on loopback: the node's request and statuses,
// the direct path from the Ostrand, multi-site work, and the type fields.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/NAS.h"
#include "platform/event/EvEvent.h"
#include "platform/services/NasFileServers.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"
#include "topology/arrays/VServerDiscovery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vserver_discovery_test {

// A silent peer is given up after 3 s rather than 30.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

// Clients: 30 the cluster (entry 50), 31 the vServer (its own entry 51),
// 32 a cluster without an entry, 8 an access node.
class VServerDiscovery : public ServerDbTest {
protected:
    // The rows seeded here are what the expected texts and request fields further down are built
    // from, so changing a name means changing those too. Discovery asks the cluster about client
    // 31 by its host name svm1.lan, not by svm1-client, and the messages quote that host as well.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(8, "node").host("node.lan");
        seedClient(30, "cluster1");
        seedClient(31, "svm1-client").host("svm1.lan");
        seedClient(32, "bare");
        // The two entries differ on purpose. Entry 50 has a description and an empty identifier,
        // entry 51 the identifier uuid-own, so a request header showing "cluster text", 50 and an
        // empty identifier was filled from the cluster's entry and not from the vServer's. Client
        // 32 gets no row, which the missing-entry case relies on.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName, SMHostPassword, "
            "SMHostDescription, ClientId, UniqueIdentifier) VALUES "
            "(50, 'NetApp', 'cluster1', 'admin', 'SEALED-PASSWORD', 'cluster text', 30, ''), "
            "(51, 'NetApp', 'svm1', '', '3', '', 31, 'uuid-own')");
        // Both peers are published into one settings file, under the names the seeded rows use:
        // node.lan is the host of client 8 and cluster1 the array id of entry 50.
        m_settings = tempDir().file("platform.ini");
        m_node.publish("node.lan", m_settings);
        m_arrays.publish({"cluster1"}, m_settings);
    }

    // Starts with types 8 and 2 so that a test can tell an untouched entry from a written one: a
    // failed walk leaves 8, while a node answering interface type 2 turns both fields to 0.
    // Passing 0 for either id gives the invalid-client cases.
    static ArrayClientDetails entry(uint32_t cluster = 30, uint32_t vServer = 31) {
        ArrayClientDetails details;
        details.arrayInfo.clusterClient.id = cluster;
        details.arrayInfo.client.id = vServer;
        details.arrayInfo.vendor.name = "NetApp";
        details.arrayInfo.arrayType = 8;
        details.arrayInfo.nasClientType = 2;
        return details;
    }

    // Scripts the node's reply with a status code and exactly one vServer, svmA. The vServer is
    // sent with failing codes too, so a test that then finds an empty vServer name shows that a
    // refused reply's content was not taken over.
    void nodeAnswers(long code, const std::string& arrayName = "", int interfaceType = 0,
                     const std::string& uniqueIdentifier = "") {
        NAS::NccBZ_GetVserverListResp reply;
        reply.getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
            ->setint64(NAS::NccBZ_ResponseStatusFields::code, code);
        NAS::MOVserverInfo vServer;
        vServer.setstring(NAS::MOVserverInfoFields::name, "svmA");
        vServer.setstring(NAS::MOVserverInfoFields::arrayName, arrayName);
        vServer.setint64(NAS::MOVserverInfoFields::interfaceType, interfaceType);
        // An empty identifier is left out of the message instead of being sent as an empty string,
        // which makes it the "not given" case.
        if (!uniqueIdentifier.empty()) vServer.setstring(NAS::MOVserverInfoFields::uniqueIdentifier, uniqueIdentifier);
        NAS::MOCModeAlias group;
        group.setint64(NAS::MOCModeAliasFields::type, 2);
        group.setliststring(NAS::MOCModeAliasFields::names, {"10.0.0.7"});
        vServer.setlistobject(NAS::MOVserverInfoFields::aliasGroups, std::vector<NAS::MOCModeAlias>{group});
        reply.setlistobject(NAS::NccBZ_GetVserverListRespFields::vServers, std::vector<NAS::MOVserverInfo>{vServer});
        std::string xml;
        reply.serialize(xml);
        // The answer carries the request's message number plus one. Tests that loop call this
        // again for the same request and count on the newest answer being the one served.
        m_node.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, xml)});
    }

    // Runs the walk on a list holding just this entry and copies the element back whatever the
    // result, so callers can also check what a failed walk left in it.
    static long discover(ArrayClientDetails& details, std::string& text) {
        std::vector<ArrayClientDetails> entries{details};
        const long rc = getArrayAliasListForVServer(entries, text, nullptr);
        details = entries[0];
        return rc;
    }

    // Builds an expected text from the message catalogue, so the tests compare against the
    // catalogue's wording and not a copy of it. Arguments are added in the order given, before
    // formatting; the buffer starts zeroed.
    static std::string localized(unsigned long message, std::initializer_list<const char*> arguments) {
        EvEvent event;
        for (const char* argument : arguments) event << argument;
        char text[1025] = {};
        event.evPrintf(message, text, sizeof text, 0);
        return text;
    }

    std::string m_settings;
    ClientPeer m_node;
    StorageArrayPeer m_arrays;
};

TEST_F(VServerDiscovery, TheClusterAskedDirectly) {
    // Entry 50 has no controller row in this test, so the cluster itself is asked. The first reply
    // row holds the vServer name, an empty array name, the identifier and 3, which comes out as
    // types 8 and 2. The second row is an alias group: its type 2 first, then two names that each
    // become an alias of that type.
    m_arrays.on("NetApp", "GetVserverForHost",
                {true, 0, "", {{"svm1", "", "uuid-9", "3"}, {"2", "10.0.0.9", "svm1.lan"}}});
    ArrayClientDetails details = entry();
    // Cleared because entry() already starts with the 8 expected below; without this the check
    // would pass even if nothing were written.
    details.arrayInfo.arrayType = 0;
    std::string text;
    ASSERT_EQ(discover(details, text), 0) << text;
    const ArrayInfo& info = details.arrayInfo;
    EXPECT_EQ(info.vServer.name, "svm1");
    EXPECT_EQ(info.array.name, "svm1") << "an empty array name gives the vServer's";
    EXPECT_EQ(info.uniqueIdentifier, "uuid-9");
    EXPECT_EQ(info.arrayType, 8u);
    EXPECT_EQ(info.nasClientType, 2u);
    ASSERT_EQ(info.aliases.size(), 2u);
    EXPECT_EQ(info.aliases[1].name, "svm1.lan");
    EXPECT_EQ(info.aliases[1].type, 2);
    // The loop looks only at matching calls and would pass silently if none had been made, so the
    // flag proves that the question was asked.
    bool asked = false;
    for (const ArrayPeerCall& call : m_arrays.calls())
        if (call.call == "GetVserverForHost") {
            asked = true;
            EXPECT_EQ(call.arguments, (std::vector<std::string>{"svm1.lan", ""}));
        }
    EXPECT_TRUE(asked);
}

TEST_F(VServerDiscovery, TheNodesRequestAndAnswer) {
    // This row makes client 8 the controller of entry 50, which sends the request through the node
    // instead of straight to the cluster.
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId) VALUES (50, 8)");
    nodeAnswers(0, "svmA-array", 2);
    ArrayClientDetails details = entry();
    std::string text;
    ASSERT_EQ(discover(details, text), 0) << text;
    EXPECT_EQ(details.arrayInfo.vServer.name, "svmA");
    EXPECT_EQ(details.arrayInfo.array.name, "svmA-array");
    EXPECT_EQ(details.arrayInfo.arrayType, 0u) << "interface type 2 sets both fields to 0";
    EXPECT_EQ(details.arrayInfo.nasClientType, 0u);
    const std::vector<PeerMessage> messages = m_node.received();
    // Must stop the test on failure, since the next step reads the first message.
    ASSERT_EQ(messages.size(), 1u);
    NAS::NccBZ_GetVserverListReq request;
    ASSERT_EQ(request.unserialize(messages[0].payload), 0);
    namespace Q = NAS::NccBZ_GetVserverListReqFields;
    namespace H = NAS::NccBZ_ArrayRequestHdrFields;
    FkMessageBase& header = *request.getObjectAccessor(true, Q::header);
    EXPECT_EQ(header.getstring(H::arrayName), "cluster1");
    EXPECT_EQ(header.getstring(H::clusterText), "cluster text");
    EXPECT_EQ(header.getint64(H::controlHostId), 50);
    EXPECT_EQ(header.getstring(H::storedUniqueIdentifier), "");
    // The request has two fields called arrayName: the one in the header names the cluster, this
    // one carries the host name of the vServer client.
    EXPECT_EQ(request.getstring(Q::arrayName), "svm1.lan");
    EXPECT_EQ(request.getstring(Q::operation), "GetVserverForHost");
}

TEST_F(VServerDiscovery, TheNodesUniqueIdentifierReplacesTheEntrysOnlyWhenGiven) {
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId) VALUES (50, 8)");
    struct Case {
        std::string answered, kept;
    };
    for (const Case& c : {Case{"uuid-node", "uuid-node"}, Case{"", "uuid-before"}}) {
        SCOPED_TRACE(c.answered);
        // Interface type 4 comes out as types 16 and 3, both different from the 8 and 2 the entry
        // starts with, so the checks show that they were written.
        nodeAnswers(0, "", 4, c.answered);
        ArrayClientDetails details = entry();
        details.arrayInfo.uniqueIdentifier = "uuid-before";
        std::string text;
        ASSERT_EQ(discover(details, text), 0) << text;
        const ArrayInfo& info = details.arrayInfo;
        EXPECT_EQ(info.uniqueIdentifier, c.kept);
        EXPECT_EQ(info.vServer.name, "svmA");
        EXPECT_EQ(info.array.name, "svmA") << "an empty array name gives the vServer's";
        EXPECT_EQ(info.arrayType, 16u);
        EXPECT_EQ(info.nasClientType, 3u);
        ASSERT_EQ(info.aliases.size(), 1u);
        EXPECT_EQ(info.aliases[0].name, "10.0.0.7");
        EXPECT_EQ(info.aliases[0].type, 2);
    }
}

TEST_F(VServerDiscovery, ANodeWithoutVServersLeavesTheNames) {
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId) VALUES (50, 8)");
    // Built by hand because nodeAnswers() always adds a vServer. Here the status is 0 and the list
    // is absent: the walk succeeds and leaves the names, yet both types still drop from 8 and 2 to
    // 0.
    NAS::NccBZ_GetVserverListResp reply;
    reply.getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
        ->setint64(NAS::NccBZ_ResponseStatusFields::code, 0);
    std::string xml;
    reply.serialize(xml);
    m_node.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, xml)});
    ArrayClientDetails details = entry();
    details.arrayInfo.vServer.name = "svm-kept";
    std::string text;
    ASSERT_EQ(discover(details, text), 0) << text;
    EXPECT_EQ(details.arrayInfo.vServer.name, "svm-kept");
    EXPECT_EQ(details.arrayInfo.array.name, "") << "no vServer reported: the entry's array name stays";
    EXPECT_EQ(details.arrayInfo.arrayType, 0u);
    EXPECT_EQ(details.arrayInfo.nasClientType, 0u);
}

TEST_F(VServerDiscovery, FailuresEndTheWalk) {
    // The cases share one database and run in order, each leaving its rows behind. The credentials
    // case adds the controller row that the unknown-status case needs, and the multi-site case
    // removes it and switches on a setting that stays on, so it has to come last.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        ArrayClientDetails details;
        long code;
        std::string text;
    } cases[] = {
        {"no cluster client", [] {}, entry(0, 31), 1, "Invalid Cluster ClientId[0]"},
        {"no vServer client", [] {}, entry(30, 0), 1, "Invalid vServer ClientId[0]"},
        {"an unknown vServer client", [] {}, entry(30, 77), Msg::GUIMSG_DBERROR,
         "Client lookup failed for NAS vServer Client[77]"},
        {"a cluster without an entry", [] {}, entry(32, 31), 1,
         "To assign a vserver to a cluster the cluster client must have an array management entry. Please enter an "
         "array management entry for client [bare]."},
        {"the cluster does not serve the host",
         [this] {
             m_arrays.on("NetApp", "GetVserverForHost", {false, 5, "no", {}});
         },
         entry(), 1, localized(Msg::VServerNotOnCluster, {"svm1.lan", "cluster1"})},
        {"missing credentials at the node",
         [this] {
             sql("INSERT INTO SMArrayController (ControlHostId, ClientId) VALUES (50, 8)");
             // The node's own code is not handed on: both this one and 77 make discover() return
             // 1, and only the text tells them apart.
             nodeAnswers(0x29000001);
         },
         entry(), 1, localized(Msg::VServerCredentialsMissing, {"svm1.lan"})},
        {"an unknown node status", [this] { nodeAnswers(77); }, entry(), 1,
         "Unknown error while getting vserver for cluster array [cluster1]"},
        {"multi-site without a node",
         [] {
             // Removes the controller row left by the credentials case, so that multi-site work
             // finds no node to ask.
             sql("DELETE FROM SMArrayController");
             sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
         },
         entry(), 1, localized(Msg::UnableConnectArrayVerify, {"cluster1"})},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        std::string text;
        EXPECT_EQ(discover(c.details, text), c.code);
        EXPECT_EQ(text, c.text);
        // Works because discover() wrote the entry back into the case, which is why the loop takes
        // it by non-const reference.
        EXPECT_EQ(c.details.arrayInfo.arrayType, 8u) << "a failed entry keeps its types";
    }
}

// The cluster asked directly, or through its node, refusing or failing in
// place of its answer: the walk ends with the cluster's message.
TEST_F(VServerDiscovery, APeerThatRefusesOrFailsEndsTheWalk) {
    struct Case {
        std::string what;
        bool throughNode;
        std::function<void()> script;
        // Left empty when only the beginning of the message is to be compared.
        std::string text;
    };
    const std::string notConnected = localized(Msg::ClusterArrayConnectionFailed, {"cluster1"});
    const std::string notOnCluster = localized(Msg::VServerNotOnCluster, {"svm1.lan", "cluster1"});
    std::vector<Case> cases = {
        {"the cluster refuses the credentials", false,
         [this] {
             // A login refused directly gives the connection text, the same as the node's status
             // 2, whereas a refusal reported by the node as status 1 has an authentication text of
             // its own.
             m_arrays.on("NetApp", "Open", {false, 33, "bad login", {}});
         },
         notConnected},
        {"the node: the cluster refuses the credentials", true, [this] { nodeAnswers(1); },
         localized(Msg::ClusterArrayAuthenticationFailed, {"cluster1"})},
        {"the node: the cluster is not reached", true, [this] { nodeAnswers(2); }, notConnected},
        {"the node: the cluster does not serve the host", true, [this] { nodeAnswers(5); }, notOnCluster},
    };
    // Adds three cases for each kind of failure: at the cluster's login, at its answer and at the
    // node. The lambdas capture the failure by value because they run in the later loop, when this
    // variable is gone.
    for (PeerFailure failure : kPeerFailures) {
        cases.push_back({std::string("the cluster's login: ") + describe(failure), false,
                         [this, failure] { m_arrays.fail("NetApp", "Open", failure); }, notConnected});
        cases.push_back({std::string("the cluster's answer: ") + describe(failure), false,
                         [this, failure] { m_arrays.fail("NetApp", "GetVserverForHost", failure); }, notOnCluster});
        cases.push_back({std::string("the node: ") + describe(failure), true,
                         [this, failure] { m_node.fail(kNasClientConfig, failure); }, ""});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's controller, so that throughNode alone decides which path is
        // taken.
        sql("DELETE FROM SMArrayController");
        if (c.throughNode) sql("INSERT INTO SMArrayController (ControlHostId, ClientId) VALUES (50, 8)");
        // Puts both calls back to a default reply before the case's own script. Otherwise a login
        // failure from an earlier case would still be in force and hide a failure scripted for the
        // later call.
        for (const char* call : {"Open", "GetVserverForHost"}) m_arrays.on("NetApp", call, {});
        c.script();
        ArrayClientDetails details = entry();
        std::string text;
        EXPECT_EQ(discover(details, text), 1);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix. The last message argument is left empty because the detail there differs with
        // the failure.
        if (c.text.empty())
            EXPECT_EQ(text.rfind(localized(Msg::ArrayRequestFailed, {"send request to", "cluster1", ""}), 0), 0u)
                << text;
        else
            EXPECT_EQ(text, c.text);
        // Also holds for node statuses 1, 2 and 5, whose replies did carry svmA.
        EXPECT_EQ(details.arrayInfo.vServer.name, "");
        EXPECT_EQ(details.arrayInfo.arrayType, 8u);
    }
}

// Under multi-site the cluster's recorded controller is asked when it can
// work for several sites, even when another node was seen since; one that
// cannot ends the walk before any request.
TEST_F(VServerDiscovery, MultiSiteAsksTheRecordedControllerOnlyWhenItCan) {
    struct Case {
        const char* what;
        bool nodeMultiSite;
        long code;
        std::string text;
        std::string vServer;
        size_t requests;
    } cases[] = {
        {"a multi-site node, another seen last", true, 0, "", "svmA", 1},
        {"a node without multi-site", false, 1, localized(Msg::AccessNodeArrayNot, {"cluster1"}), "", 0},
    };
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    // The times make client 30 the one seen last, 100 against 0 for client 8. The single request
    // expected at client 8's peer therefore shows that the latest access did not decide the
    // choice.
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, LastSuccessfulAccessTime) VALUES (50, 8, 0), "
        "(50, 30, 100)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the property the first pass inserted, so the second pass really has a node
        // without multi-site.
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'Multi Site Enabled'");
        if (c.nodeMultiSite) {
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                "(8, 'Multi Site Enabled', 1, '1', 0)");
        }
        // Scripted in both passes, so the second pass's failure cannot come from a node that had
        // no answer ready.
        nodeAnswers(0, "svmA-array", 2);
        // Received messages add up over the passes, so each one compares counts: the second starts
        // at 1 and must end at 1, which means no request was sent.
        const size_t before = m_node.received().size();
        ArrayClientDetails details = entry();
        std::string text;
        EXPECT_EQ(discover(details, text), c.code);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(details.arrayInfo.vServer.name, c.vServer);
        EXPECT_EQ(m_node.received().size() - before, c.requests);
    }
}

}  // namespace vserver_discovery_test
