// Alias discovery on a real server database, with the access node a scripted
// client machine and the arrays one scripted array peer, both on loopback
// sockets: the choice of the access node, the walk of an entry through the
// node's results and the direct paths, and the existence-check document.

#include "catalogue/messages/TopologyArrays.h"
#include "msg/NAS.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XmlText.h"
#include "platform/services/NasFileServers.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"
#include "tests/support/WellFormedXml.h"
#include "topology/arrays/ArrayDiscovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace array_discovery_test {

// A silent peer is given up after 3 s rather than 30.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

// Each entry built by the fixture carries this as its password, so finding it in a log line or in
// the payload sent to the node means it was passed on in the clear.
constexpr const char* kPlainPassword = "Plain-Filer-Secret";
// Has to differ from 0, which is itself a choice of node in the table of TheAccessNodeOfAnArray.
// This value means that no node can take the entry.
constexpr unsigned long kNoNode = ~0UL;
// These serve both as the result of a discovery and as the message number from which the expected
// text is formatted.
constexpr long kNotReached = Msg::UnableConnectArrayVerify, kThroughNode = Msg::UnableConnectArrayThrough,
               kNotANasName = Msg::NameNamesNoNas;

// Clients: 8 the scripted node (online, SP 20), 9 online at SP 17, 10
// offline, 11 online; plan 5 with default Brankels 11 and 8.
class ArrayDiscovery : public ServerDbTest {
protected:
    // The base class goes first because the seeds need its database and temporary directory. The
    // settings path has to be set before the two peers publish their host names into that file.
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(8, "node").host("node.lan");
        seedClient(9, "old").host("old.lan");
        seedClient(10, "off").host("off.lan");
        seedClient(11, "spare").host("spare.lan");
        seedClient(20, "assoc").host("assoc.lan");
        // Client 10 differs from the others only in its OfflineReason of 1. Client 20 gets neither
        // a host row nor a package row: it is there to be matched by name with the array "assoc".
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled, OfflineReason) VALUES (8, 1, 1, 0), "
            "(9, 1, 1, 0), (10, 1, 1, 1), (11, 1, 1, 0)");
        sql("INSERT INTO simInstalledPackages (ClientId, IsActive, HighestSP) VALUES (8, 1, 20), (9, 1, 17), "
            "(10, 1, 20), (11, 1, 20)");
        sql("INSERT INTO App_Plan (id) VALUES (5)");
        // The larger client id comes first, so a choice of the smallest differs from a choice of
        // the first row. The third property has the value 3, smaller than both, and would win if
        // the attribute name were not looked at.
        sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Default Brankel', "
            "'11', 0), (5, 'Default Brankel', '8', 0), (5, 'Storage Policy Id', '3', 0)");
        m_settings = tempDir().file("platform.ini");
        m_node.publish("node.lan", m_settings);
        // For the first vendor the array name "filer" is published, not its control host
        // "filer.lan". The others are published by control host. A name missing here, such as
        // "unknown", gives the tests an array that cannot be reached.
        m_arrays.publish({"filer", "isilon.lan", "unity.lan", "hnas.lan", "huawei.lan", "vnx.lan"}, m_settings);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable would otherwise still name
        // this test's directory when the next one runs.
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    // Builds an entry as a new one: its array id is 0 and arrayAdd keeps its default, which the
    // existence-check document writes as 1. A test for an edit clears arrayAdd afterwards. Without
    // controllers the entry takes the array's own path, unless another rule picks a node.
    static ArrayClientDetails entry(const std::string& vendor, const std::string& name, const std::string& host,
                                    std::vector<uint32_t> controllers = {}) {
        ArrayClientDetails details;
        details.arrayInfo.vendor = {1, vendor};
        details.arrayInfo.array = {0, name};
        details.arrayInfo.controlHost = host;
        details.arrayInfo.userPassword = {"admin", kPlainPassword};
        for (uint32_t id : controllers) {
            ArrayController controller;
            controller.controller = {id, "c" + std::to_string(id)};
            details.arrayControllers.push_back(controller);
        }
        return details;
    }

    // The node's answer: status `code`, the reply fields 3, 4 and 6, and one
    // vServer per unique identifier with one alias group each.
    void nodeAnswers(long code, const std::vector<std::string>& uniqueIds = {}, int interfaceType = 0, int kind = 0,
                     const std::string& version = "") {
        // The status code is the node's verdict on the array, carried inside a reply that itself
        // arrived properly. A node that fails to reply at all is scripted with fail() instead.
        NAS::NccBZ_GetVserverListResp reply;
        NAS::NccBZ_ResponseStatus status;
        status.setint64(NAS::NccBZ_ResponseStatusFields::code, code);
        reply.setObjectAccessor(NAS::NccBZ_GetVserverListRespFields::status, status);
        reply.setint64(NAS::NccBZ_GetVserverListRespFields::interfaceType, interfaceType);
        reply.setint64(NAS::NccBZ_GetVserverListRespFields::arrayKind, kind);
        reply.setstring(NAS::NccBZ_GetVserverListRespFields::arrayVersion, version);
        std::vector<NAS::MOVserverInfo> vServers;
        for (const std::string& id : uniqueIds) {
            NAS::MOVserverInfo vServer;
            vServer.setstring(NAS::MOVserverInfoFields::name, "vs-" + id);
            vServer.setstring(NAS::MOVserverInfoFields::uniqueIdentifier, id);
            NAS::MOCModeAlias group;
            group.setint64(NAS::MOCModeAliasFields::type, 2);
            group.setliststring(NAS::MOCModeAliasFields::names, {"alias-" + id, "10.0.0." + id});
            vServer.setlistobject(NAS::MOVserverInfoFields::aliasGroups, std::vector<NAS::MOCModeAlias>{group});
            vServers.push_back(vServer);
        }
        // The list is set even when it is empty, so a node that answers no vServer still sends a
        // complete reply.
        reply.setlistobject(NAS::NccBZ_GetVserverListRespFields::vServers, vServers);
        std::string xml;
        reply.serialize(xml);
        // The reply's message type is the request's plus 1. Calling nodeAnswers again replaces the
        // script, which the tables rely on from case to case.
        m_node.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, xml)});
    }

    long discover(ArrayClientDetails& details, std::string& text, std::string& version, int planId = 0) {
        // getArrayAliasList works on a list and changes its entries in place. The entry is copied
        // in and copied back, so the caller sees the new aliases, name, type and flags even when
        // the result is an error.
        std::vector<ArrayClientDetails> entries{details};
        const long rc = getArrayAliasList(entries, text, version, nullptr, false, planId);
        details = entries[0];
        return rc;
    }

    // The text of an array that was not reached.
    static std::string notReached(const std::string& arrayName) {
        // The expected text is formatted from the message catalogue with the array name as its
        // argument, so the tests follow a change of wording without being edited.
        EvEvent event;
        event << arrayName.c_str();
        char text[1025] = {};
        event.evPrintf(kNotReached, text, sizeof text, 0);
        return text;
    }

    // The text of an array that was not reached through the access node.
    static std::string notReachedThroughNode(const std::string& arrayName) {
        // The same argument under the other message number. The two texts tell a failure on the
        // array's own path from one met on the way through a node.
        EvEvent event;
        event << arrayName.c_str();
        char text[1025] = {};
        event.evPrintf(kThroughNode, text, sizeof text, 0);
        return text;
    }

    // The text of a node that cannot serve multi-site.
    static std::string accessNodeArrayNot(const std::string& arrayName) {
        EvEvent event;
        event << arrayName.c_str();
        char text[1025] = {};
        event.evPrintf(Msg::AccessNodeArrayNot, text, sizeof text, 0);
        return text;
    }

    // Gives upper-case digits without a prefix, so the callers add "0x" themselves. The cast
    // matches the unsigned type that %lX expects: 0 gives "0" and 255 gives "FF".
    static std::string hexCode(long code) {
        char text[32];
        std::snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(code));
        return text;
    }

    // Joins type and name as "type:name" and keeps the list's order, so a single comparison checks
    // types, names, order and the absence of further aliases.
    static std::vector<std::string> aliasNames(const ArrayClientDetails& details) {
        std::vector<std::string> names;
        for (const ArrayInterface& alias : details.arrayInfo.aliases)
            names.push_back(std::to_string(alias.type) + ":" + alias.name);
        return names;
    }

    std::string m_settings;
    // The fixture is built anew for each test, so scripts and recorded messages do not pass from
    // one test to the next. They do pass between the cases of one table, which is why the loops
    // count or reset them.
    ClientPeer m_node;
    StorageArrayPeer m_arrays;
};

TEST_F(ArrayDiscovery, TheAccessNodeOfAnArray) {
    // Links the client named "assoc" to node 9, so an array of that name has a node of its own
    // besides the selected ones.
    sql("INSERT INTO NASFileServerBrankel (fileServerClientId, brankelClientId) VALUES (20, 9)");
    struct Case {
        const char* name;
        std::string arrayName;
        std::vector<uint32_t> controllers;
        bool netApp;
        int planId;
        unsigned long node;
        size_t remaining;
    };
    // Only the SP rule shortens the list; offline controllers stay in it. With {9, 8} and no
    // vendor flag, 9 is dropped for SP 17, leaving 8 and a size of 1. With {10, 11, 8} the offline
    // 10 is passed over, 11 is taken and all three remain. An association outranks the selection:
    // node 9 is used with the flag, and without it the answer is no node, not the selected 8.
    const Case cases[] = {
        {"none selected, no plan: the Ostrand", "filer", {}, true, 0, 0, 0},
        {"every controller offline", "filer", {10}, true, 0, kNoNode, 1},
        {"the first online controller", "filer", {10, 11, 8}, true, 0, 11, 3},
        {"SP 17 controllers are dropped", "filer", {9, 8}, false, 0, 8, 1},
        {"all dropped: as if none were selected", "filer", {9}, false, 0, 0, 0},
        {"all dropped in a plan preview: its smallest Brankel", "filer", {9}, false, 5, 8, 0},
        {"a NetApp array keeps an SP 17 controller", "filer", {9}, true, 0, 9, 1},
        {"the associated node of a NetApp array", "assoc", {8}, true, 0, 9, 1},
        {"an associated SP 17 node of another array", "assoc", {8}, false, 0, kNoNode, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // entry() only serves to build the controller list here. The vendor rule follows the flag
        // passed below, not the vendor name given to it.
        std::vector<ArrayController> controllers = entry("NetApp", "x", "", c.controllers).arrayControllers;
        EvEvent event;
        EXPECT_EQ(getArrayControllerForArray(nullptr, event, c.arrayName, controllers, c.netApp, c.planId), c.node);
        // The list is passed by reference, so its size after the call shows what was dropped.
        EXPECT_EQ(controllers.size(), c.remaining);
    }
}

TEST_F(ArrayDiscovery, AnEntryThroughItsAccessNode) {
    struct Case {
        // script prepares the peers, change builds the entry, and check looks at what the code and
        // text do not show. check may be null.
        const char* name;
        std::function<void()> script;
        std::function<void(ArrayClientDetails&)> change;
        long code;
        std::function<void(const ArrayClientDetails&, const std::string& text, const std::string& version)> check;
    };
    auto netApp = [](ArrayClientDetails& e) { e = entry("NetApp", "filer", "filer.lan", {8}); };
    const Case cases[] = {
        {"forceAdd: one alias, a Huawei entry makes no NAS client", [] {},
         [](ArrayClientDetails& e) {
             e = entry("Huawei", "hw", "huawei.lan", {8});
             // Set after entry() because the assignment replaces the whole object, flags included.
             // The same holds for arrayAdd in the cases below.
             e.forceAdd = true;
         },
         0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             // A forced entry succeeds without any peer being scripted. Its one alias is the
             // array's own name with type 0, and no unique identifier is known.
             EXPECT_EQ(aliasNames(e), std::vector<std::string>{"0:hw"});
             EXPECT_FALSE(e.createNASClient);
             EXPECT_EQ(e.arrayInfo.uniqueIdentifier, "");
         }},
        {"every selected controller offline", [] {},
         [](ArrayClientDetails& e) { e = entry("NetApp", "filer", "filer.lan", {10}); }, kNotReached,
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             EXPECT_NE(text.find("filer"), std::string::npos) << text;
         }},
        {"a node that answers no vServer handles the entry", [this] { nodeAnswers(0); }, netApp, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_TRUE(e.arrayInfo.aliases.empty());
             EXPECT_EQ(e.arrayInfo.uniqueIdentifier, "");
         }},
        {"several vServers: the first one's aliases",
         [this] {
             // Two vServers are answered, but only the first one's aliases and identifier end up
             // in the entry. The second would show as alias-2.
             nodeAnswers(0, {"1", "2"}, 0, 0, "9.8");
         },
         netApp, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string& version) {
             EXPECT_EQ(aliasNames(e), (std::vector<std::string>{"2:alias-1", "2:10.0.0.1"}));
             EXPECT_EQ(e.arrayInfo.uniqueIdentifier, "1");
             EXPECT_EQ(version, "9.8");
         }},
        {"interface type 4 on an add", [this] { nodeAnswers(0, {}, 4); }, netApp, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             // For a new entry, interface type 4 is turned into array type 16 and NAS client type
             // 3. An edit with the same reply, in the next case, leaves both at 0 so that stored
             // values are not overwritten.
             EXPECT_EQ(e.arrayInfo.arrayType, 16u);
             EXPECT_EQ(e.arrayInfo.nasClientType, 3u);
         }},
        {"interface type 4 on an edit", [this] { nodeAnswers(0, {}, 4); },
         [](ArrayClientDetails& e) {
             e = entry("NetApp", "filer", "filer.lan", {8});
             e.arrayAdd = false;
         },
         0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_EQ(e.arrayInfo.arrayType, 0u);
             EXPECT_EQ(e.arrayInfo.nasClientType, 0u);
         }},
        {"result 1: the credentials", [this] { nodeAnswers(1); }, netApp, 1,
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             EXPECT_EQ(text, "Failed to authenticate with array[filer]. Please check the credentials.");
         }},
        {"result 2: unreachable through the node", [this] { nodeAnswers(2); }, netApp, kThroughNode, nullptr},
        {"result 3: no alias list", [this] { nodeAnswers(3); }, netApp, 1,
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             EXPECT_EQ(text, "Failed to get aliases for array[filer]");
         }},
        {"result 6: no NAS servers", [this] { nodeAnswers(6); }, netApp, 1, nullptr},
        {"result 7: a Unity edit takes the serial number", [this] { nodeAnswers(7, {}, 0, 0, "APM001"); },
         [](ArrayClientDetails& e) {
             e = entry("Dell EMC Unity", "nas1", "unity.lan", {8});
             e.arrayAdd = false;
         },
         0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             // With result 7 the reply's version field carries the serial number. An edited entry
             // of this vendor takes it as its name, so "nas1" becomes "APM001".
             EXPECT_EQ(e.arrayInfo.array.name, "APM001");
         }},
        {"result 7 otherwise", [this] { nodeAnswers(7); },
         [](ArrayClientDetails& e) { e = entry("Hitachi NAS", "evs1", "hnas.lan", {8}); }, kNotANasName, nullptr},
        {"result 7 on a Unity add", [this] { nodeAnswers(7, {}, 0, 0, "APM001"); },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", "unity.lan", {8}); }, kNotANasName,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             // The same reply for a new entry is an error, and the name the user typed is kept.
             EXPECT_EQ(e.arrayInfo.array.name, "nas1");
         }},
        {"result 7 on a Huawei entry", [this] { nodeAnswers(7); },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan", {8}); }, kNotANasName, nullptr},
        {"an Isilon node gives its version", [this] { nodeAnswers(0, {}, 4, 1, "8.2"); },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Isilon", "isi", "isilon.lan", {8}); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string& version) {
             EXPECT_EQ(version, "8.2");
             // The reply has interface type 4 here too, yet neither type changes: that rule is not
             // applied to this vendor.
             EXPECT_EQ(e.arrayInfo.arrayType, 0u);
             EXPECT_EQ(e.arrayInfo.nasClientType, 0u);
             EXPECT_TRUE(e.createNASClient);
         }},
        {"a LUN-only Unity array makes no NAS client", [this] { nodeAnswers(0, {}, 0, 1, "5.1"); },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", "unity.lan", {8}); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string& version) {
             EXPECT_FALSE(e.createNASClient);
             // The node sent "5.1", but for this vendor the version is not handed on. Kind 1
             // without a vServer is what turns the NAS client off; kind 8 in the next case leaves
             // it on.
             EXPECT_EQ(version, "");
         }},
        {"a Unity array of another kind keeps its NAS client", [this] { nodeAnswers(0, {}, 0, 8); },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", "unity.lan", {8}); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_TRUE(e.createNASClient);
             EXPECT_EQ(e.arrayInfo.arrayType, 0u);
         }},
        {"a Huawei vStore takes its array type", [this] { nodeAnswers(0, {}, 0, 8); },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan", {8}); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             // Only kind 8 is copied into the array type for this vendor. Kind 1 in the next case
             // leaves it at 0.
             EXPECT_EQ(e.arrayInfo.arrayType, 8u);
             EXPECT_TRUE(e.createNASClient);
         }},
        {"a Huawei array of another kind keeps its type", [this] { nodeAnswers(0, {}, 0, 1); },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan", {8}); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_EQ(e.arrayInfo.arrayType, 0u);
         }},
        {"result 8: no vStore name", [this] { nodeAnswers(8); },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan", {8}); }, 1,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) { EXPECT_FALSE(e.createNASClient); }},
        {"result 9: no interfaces", [this] { nodeAnswers(9); },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan", {8}); }, kThroughNode,
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             // This text names the control host, not the array name "hw".
             EXPECT_NE(text.find("huawei.lan"), std::string::npos) << text;
         }},
        {"result 4 falls back to ONTAP",
         [this] {
             // Result 4 hands the entry over to the array's own path, so the three calls below are
             // answered by the array peer and not by the node.
             nodeAnswers(4);
             // The first cell of a row is the alias type and the rest are names, so one row gives
             // "1:filer-a" and "1:filer-b".
             m_arrays.on("NetApp", "GetAliasList", {true, 0, "", {{"1", "filer-a", "filer-b"}}});
             // The unique identifier is the fifth cell. The letters around it make a reading of a
             // neighbouring cell visible.
             m_arrays.on("NetApp", "GetSystemInformation",
                         {true, 0, "", {{"a", "b", "c", "d", "uuid-5", "f", "g", "h", "i", "j", "k", "l", "m"}}});
             m_arrays.on("NetApp", "GetArrayVersion", {true, 0, "", {{"9.12"}}});
         },
         netApp, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string& version) {
             EXPECT_EQ(aliasNames(e), (std::vector<std::string>{"1:filer-a", "1:filer-b"}));
             EXPECT_EQ(e.arrayInfo.uniqueIdentifier, "uuid-5");
             EXPECT_EQ(version, "9.12");
         }},
        {"ONTAP error 33",
         [this] {
             // The entry of this case has no controller, so it goes straight to the array. Error
             // 33 from the login becomes the credentials text with code 1, not a connection
             // failure.
             m_arrays.on("NetApp", "Open", {false, 33, "bad login", {}});
         },
         [](ArrayClientDetails& e) { e = entry("NetApp", "filer", "filer.lan"); }, 1,
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             EXPECT_EQ(text, "Failed to authenticate with array[filer]. Please check the credentials.");
         }},
        {"an array with no entry is a connection failure", [] {},
         [](ArrayClientDetails& e) { e = entry("NetApp", "unknown", "unknown.lan"); }, kNotReached, nullptr},
        {"a vendor with no direct path passes without aliases", [] {},
         [](ArrayClientDetails& e) { e = entry("Other", "x", "x.lan"); }, 0,
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_TRUE(e.arrayInfo.aliases.empty());
         }},
    };
    // Scripts are not cleared between these cases. The refused login of the error 33 case stays in
    // place, so a case added after it that opens an array of the same vendor has to script Open
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture log;
        c.script();
        ArrayClientDetails details;
        c.change(details);
        std::string text, version;
        EXPECT_EQ(discover(details, text, version), c.code) << text;
        // Calling an empty std::function throws, so cases that pass nullptr are skipped.
        if (c.check) c.check(details, text, version);
        // Checked for every case, failures included, since an error path may log the entry it gave
        // up on.
        for (const EvLogLine& line : log.lines())
            EXPECT_EQ(line.text.find(kPlainPassword), std::string::npos) << line.text;
    }
}

TEST_F(ArrayDiscovery, TheNodeRequest) {
    nodeAnswers(0);
    ArrayClientDetails details = entry("Hitachi NAS", "evs1", "hnas.lan", {8});
    std::string text, version;
    ASSERT_EQ(discover(details, text, version), 0) << text;
    const std::vector<PeerMessage> messages = m_node.received();
    // One entry means one message to the node.
    ASSERT_EQ(messages.size(), 1u);
    NAS::NccBZ_GetVserverListReq request;
    ASSERT_EQ(request.unserialize(messages[0].payload), 0);
    namespace Q = NAS::NccBZ_GetVserverListReqFields;
    namespace H = NAS::NccBZ_ArrayRequestHdrFields;
    FkMessageBase& header = *request.getObjectAccessor(true, Q::header);
    // The field has two uses: for this vendor it holds the port 8444, and for the vendor of the
    // first two cases of TheNodeRequestsWhole it holds 1 for an add and 0 for an edit.
    EXPECT_EQ(request.getint64(Q::portOrAdding), 8444);
    EXPECT_EQ(header.getstring(H::controlHost), "hnas.lan");
    EXPECT_EQ(request.getstring(Q::operation), "GetAliasList");
    EXPECT_EQ(header.getstring(H::vendorName), "Hitachi NAS");
    EXPECT_EQ(messages[0].payload.find(kPlainPassword), std::string::npos);
}

// The node's request whole for a NetApp add and edit and a Hitachi entry.
TEST_F(ArrayDiscovery, TheNodeRequestsWhole) {
    // Takes the entry by value, so the copy is changed and returned. The stored id 12 must then
    // appear as controlHostId, which the add of the same vendor leaves out.
    const auto edited = [](ArrayClientDetails e) {
        e.arrayAdd = false;
        e.arrayInfo.array.id = 12;
        return e;
    };
    const struct {
        const char* what;
        ArrayClientDetails entry;
        std::string request;
    } cases[] = {
        {"a NetApp add", entry("NetApp", "filer", "filer.lan", {8}), R"(<?xml version='1.0' encoding='UTF-8'?>
<NAS_NccBZ_GetVserverListReq arrayName="filer" requestKind="1" requestVersion="1" portOrAdding="1" operation="GetAliasList">
  <header arrayName="filer" userName="admin" password="<sealed#1>" password_enc="1" flags="0" vendorName="NetApp" controlHost="filer.lan" />
</NAS_NccBZ_GetVserverListReq>
)"},
        {"a NetApp edit", edited(entry("NetApp", "filer", "filer.lan", {8})), R"(<?xml version='1.0' encoding='UTF-8'?>
<NAS_NccBZ_GetVserverListReq arrayName="filer" requestKind="1" requestVersion="1" portOrAdding="0" operation="GetAliasList">
  <header arrayName="filer" userName="admin" password="<sealed#1>" password_enc="1" flags="0" vendorName="NetApp" controlHost="filer.lan" controlHostId="12" />
</NAS_NccBZ_GetVserverListReq>
)"},
        {"a Hitachi entry", entry("Hitachi NAS", "evs1", "hnas.lan", {8}), R"(<?xml version='1.0' encoding='UTF-8'?>
<NAS_NccBZ_GetVserverListReq arrayName="evs1" requestKind="1" requestVersion="1" portOrAdding="8444" operation="GetAliasList">
  <header arrayName="evs1" userName="admin" password="<sealed#1>" password_enc="1" flags="0" vendorName="Hitachi NAS" controlHost="hnas.lan" controlHostId="0" />
</NAS_NccBZ_GetVserverListReq>
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nodeAnswers(0);
        // The node's record grows over the cases, so the count taken before the call is also the
        // index of this case's message.
        const size_t before = m_node.received().size();
        ArrayClientDetails details = c.entry;
        std::string text, version;
        discover(details, text, version);
        const std::vector<PeerMessage> messages = m_node.received();
        ASSERT_EQ(messages.size(), before + 1);
        // The sealed password is replaced by a fixed name before the comparison, which lets the
        // rest of the request be compared as a whole.
        EXPECT_EQ(withStableNames(xmlLines(messages[before].payload)), c.request);
    }
}

// Under multi-site a NetApp entry goes through a node that can serve it:
// the selected one, else the last node that reached a stored entry.
TEST_F(ArrayDiscovery, MultiSiteNetApp) {
    // Switches the multi-site rules on for the whole test. Without a usable node an entry then
    // fails instead of going straight to the array.
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    // Entry 12, last reached through node 8, which can serve multi-site.
    const auto lastReachedThrough8 = [] {
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName) VALUES (12, 'NetApp', "
            "'filer', 'filer.lan')");
        // The row with the last successful access makes node 8 the fallback when no controller is
        // selected. The client property below is what marks that node as able to serve multi-site.
        sql("INSERT INTO SMArrayController (ControlHostId, ClientId, LastSuccessfulAccessTime) VALUES (12, 8, 100)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (8, 'Multi "
            "Site Enabled', 1, '1', 0)");
    };
    struct Case {
        const char* name;
        std::vector<uint32_t> controllers;
        // 0 stands for a new entry. Another value is the id of a stored one and also turns the
        // case into an edit.
        uint32_t storedId;
        std::function<void()> world;
        std::string outcome;
    };
    // Node 8 is selected in the second case without its multi-site property, so it is refused
    // before being asked. In the last case the node is asked once and answers 4, but the array's
    // own path is not taken from there, so the entry ends as not reached. "asked" counts the
    // messages the node got during the case.
    const Case cases[] = {
        {"no node and no last node",
         {},
         0,
         [] {},
         "code 0x" + hexCode(kNotReached) + ": " + notReached("filer") + "\naliases: \nasked: 0\n"},
        {"a node below the release",
         {8},
         0,
         [] {},
         "code 0x" + hexCode(Msg::AccessNodeArrayNot) + ": " + accessNodeArrayNot("filer") + "\naliases: \nasked: 0\n"},
        {"a stored entry without a last node",
         {},
         12,
         [] {
             // The entry is stored, but no controller row says which node last reached it.
             sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId) VALUES (12, 'NetApp', "
                 "'filer')");
         },
         "code 0x" + hexCode(kNotReached) + ": " + notReached("filer") + "\naliases: \nasked: 0\n"},
        {"a stored entry goes through its last node",
         {},
         12,
         [this, lastReachedThrough8] {
             lastReachedThrough8();
             nodeAnswers(0, {"7"});
         },
         "code 0x0: \naliases: 2:alias-7 2:10.0.0.7 (unique identifier 7)\nasked: 1\n"},
        {"its last node falls back, and is not the server's own client",
         {},
         12,
         [this, lastReachedThrough8] {
             lastReachedThrough8();
             nodeAnswers(4);
         },
         "code 0x" + hexCode(kNotReached) + ": " + notReached("filer") + "\naliases: \nasked: 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored. Otherwise entry 12 would be inserted again, and a
        // last node or its property would carry over into a case that expects none.
        sql("DELETE FROM SMArrayController");
        sql("DELETE FROM SMControlHost");
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'Multi Site Enabled'");
        c.world();
        const size_t asked = m_node.received().size();
        ArrayClientDetails details = entry("NetApp", "filer", "filer.lan", c.controllers);
        details.arrayInfo.array.id = c.storedId;
        details.arrayAdd = c.storedId == 0;
        std::string text, version;
        const long code = discover(details, text, version);
        std::string aliases;
        for (const std::string& alias : aliasNames(details)) aliases += " " + alias;
        if (!details.arrayInfo.uniqueIdentifier.empty())
            aliases += " (unique identifier " + details.arrayInfo.uniqueIdentifier + ")";
        EXPECT_EQ("code 0x" + hexCode(code) + ": " + text + "\naliases:" + (aliases.empty() ? " " : aliases) +
                      "\nasked: " + std::to_string(m_node.received().size() - asked) + "\n",
                  c.outcome);
    }
}

TEST_F(ArrayDiscovery, TheDirectPaths) {
    sql("INSERT INTO MMConfigs (name, value) VALUES ('unused', 0)");
    // Opened for appending because SetUp has already published the peers in this file. The
    // temporary stream closes at the end of the statement, so the text is on disk before the first
    // case. "vnx1" gets two addresses here, while "vnx2" is left without one.
    std::ofstream(m_settings, std::ios::app) << "[HostNames]\nvnx1 = 10.9.9.9, 10.9.9.10\n";
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<void(ArrayClientDetails&)> change;
        long code;
        std::vector<std::string> aliases;
        std::function<void(const ArrayClientDetails&, const std::string&, const std::string&)> check;
    };
    const Case cases[] = {
        {"Isilon: addresses and version",
         [this] {
             // One address per row, each becoming an alias of type 0.
             m_arrays.on("Dell EMC Isilon", "GetExternalIPs", {true, 0, "", {{"10.1.1.1"}, {"10.1.1.2"}}});
             m_arrays.on("Dell EMC Isilon", "GetVersionInfo", {true, 0, "", {{"8.2"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Isilon", "isi", "isilon.lan"); },
         0,
         {"0:10.1.1.1", "0:10.1.1.2"},
         [](const ArrayClientDetails&, const std::string&, const std::string& version) { EXPECT_EQ(version, "8.2"); }},
        {"Isilon: addresses unreadable",
         [this] {
             // The session opened, so a failed read of the addresses is no error: the result is 0
             // with no aliases.
             m_arrays.on("Dell EMC Isilon", "GetExternalIPs", {false, 9, "no", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Isilon", "isi", "isilon.lan"); },
         0,
         {},
         nullptr},
        {"Isilon: credentials",
         [this] {
             m_arrays.on("Dell EMC Isilon", "Open", {false, 1, "Username or password is incorrect.", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Isilon", "isi", "isilon.lan"); },
         1,
         {},
         nullptr},
        {"Unity: the NAS server of the name",
         [this] {
             m_arrays.on("Dell EMC Unity", "GetNASServers",
                         {true, 0, "", {{"nas_1", "other", "10.2.0.1"}, {"nas_2", "nas1", "10.2.0.2", "10.2.0.3"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", "unity.lan"); },
         0,
         {"0:10.2.0.2", "0:10.2.0.3"},
         nullptr},
        {"Unity: an added serial number makes no NAS client",
         [this] {
             // No NAS server has the name, so it is compared with the serial number. A match on a
             // new entry means the array as a whole: it succeeds without aliases and without a NAS
             // client.
             m_arrays.on("Dell EMC Unity", "GetBasicSystemInformation", {true, 0, "", {{"APM001"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "APM001", "unity.lan"); },
         0,
         {},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) { EXPECT_FALSE(e.createNASClient); }},
        {"Unity: an existing entry takes the serial number",
         [this] {
             // An edited entry whose name matches nothing takes the serial number as its name. A
             // new entry with an unknown name, in the next case, is refused.
             m_arrays.on("Dell EMC Unity", "GetBasicSystemInformation", {true, 0, "", {{"APM001"}}});
         },
         [](ArrayClientDetails& e) {
             e = entry("Dell EMC Unity", "old", "unity.lan");
             e.arrayAdd = false;
         },
         0,
         {},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_EQ(e.arrayInfo.array.name, "APM001");
         }},
        {"Unity: an added unknown name",
         [this] {
             m_arrays.on("Dell EMC Unity", "GetBasicSystemInformation", {true, 0, "", {{"APM001"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "bad", "unity.lan"); },
         kNotANasName,
         {},
         nullptr},
        {"Unity: credentials",
         [this] {
             m_arrays.on("Dell EMC Unity", "Open", {false, 5, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", "unity.lan"); },
         1,
         {},
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             // The text names the control host and not the array name, unlike the credentials text
             // of the first vendor's path.
             EXPECT_EQ(text, "Failed to authenticate with array[unity.lan]. Please check the credentials.");
         }},
        {"Unity: an added entry without a control host",
         [] {},
         [](ArrayClientDetails& e) { e = entry("Dell EMC Unity", "nas1", ""); },
         1,
         {},
         nullptr},
        {"Hitachi NAS: the EVS of the name",
         [this] {
             // The row holds an id, the name to match and an address.
             m_arrays.on("Hitachi NAS", "GetVirtualServers", {true, 0, "", {{"7", "evs1", "10.3.0.1"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Hitachi NAS", "evs1", "hnas.lan"); },
         0,
         {"0:10.3.0.1"},
         nullptr},
        {"Hitachi NAS: no such EVS",
         [] {},
         [](ArrayClientDetails& e) { e = entry("Hitachi NAS", "evs9", "hnas.lan"); },
         kNotANasName,
         {},
         nullptr},
        {"Hitachi NAS: credentials",
         [this] {
             m_arrays.on("Hitachi NAS", "Open", {false, 5, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Hitachi NAS", "evs1", "hnas.lan"); },
         1,
         {},
         nullptr},
        {"Huawei: the vStore's interfaces",
         [this] {
             // Three calls in a row: the name gives vStore id 4, the id gives the name back, and
             // then the interfaces are read and filtered.
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"4"}}});
             m_arrays.on("Huawei", "GetVStoreName", {true, 0, "", {{"hw"}}});
             m_arrays.on("Huawei", "GetArrayInterfaces",
                         {true,
                          0,
                          "",
                          {{"10.4.0.1", "4", "2", "1"},
                           {"10.4.0.2", "-12345", "3", "0"},
                           {"10.4.0.3", "-12345", "1", "0"},
                           {"10.4.0.4", "5", "2", "0"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         0,
         {"1:10.4.0.1", "0:10.4.0.2"},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_EQ(e.arrayInfo.arrayType, 8u);
         }},
        {"Huawei: neither vStore nor serial number",
         [this] {
             // -12345 says that no vStore has the name. The serial number is tried next, and as
             // SN1 is not "hw" either, the name is refused and no NAS client is made.
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"-12345"}}});
             m_arrays.on("Huawei", "GetSystemInformation", {true, 0, "", {{"SN1"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         kNotANasName,
         {},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) { EXPECT_FALSE(e.createNASClient); }},
        {"Huawei: the array's serial number as its name",
         [this] {
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"-12345"}}});
             m_arrays.on("Huawei", "GetSystemInformation", {true, 0, "", {{"hw"}}});
             // Here the name is the serial number, so the array as a whole is meant. Its interface
             // without a vStore is taken and the one of vStore 7 is left out. The array type stays
             // 0, while a matched vStore sets it to 8.
             m_arrays.on("Huawei", "GetArrayInterfaces",
                         {true, 0, "", {{"10.4.0.5", "-12345", "2", "1"}, {"10.4.0.6", "7", "2", "0"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         0,
         {"1:10.4.0.5"},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) {
             EXPECT_EQ(e.arrayInfo.arrayType, 0u);
             EXPECT_TRUE(e.createNASClient);
         }},
        {"Huawei: the vStore's name cannot be read",
         [this] {
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"4"}}});
             m_arrays.on("Huawei", "GetVStoreName", {false, 7, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         1,
         {},
         [](const ArrayClientDetails& e, const std::string&, const std::string&) { EXPECT_TRUE(e.createNASClient); }},
        {"Huawei: the system information cannot be read",
         [this] {
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"-12345"}}});
             m_arrays.on("Huawei", "GetSystemInformation", {false, 7, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         1,
         {},
         nullptr},
        {"Huawei: the interfaces cannot be read",
         [this] {
             m_arrays.on("Huawei", "GetVStoreId", {true, 0, "", {{"4"}}});
             m_arrays.on("Huawei", "GetVStoreName", {true, 0, "", {{"hw"}}});
             // Both earlier calls succeed, so only the interface list is missing. The code is the
             // one for a failure through a node although none is selected, and the text names the
             // control host.
             m_arrays.on("Huawei", "GetArrayInterfaces", {false, 7, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         kThroughNode,
         {},
         [](const ArrayClientDetails& e, const std::string& text, const std::string&) {
             EXPECT_FALSE(e.createNASClient);
             EXPECT_EQ(text, "Unable to get the network interfaces of the array at control host [huawei.lan].");
         }},
        {"Huawei: credentials",
         [this] {
             // This error from Open counts as a refused login, so the result is 1 and not a
             // connection failure.
             m_arrays.on("Huawei", "Open", {false, 0x4040CA1E, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Huawei", "hw", "huawei.lan"); },
         1,
         {},
         nullptr},
        {"VNX: sorted aliases, then every resolved address",
         [this] {
             m_arrays.on("Dell EMC VNX / Celerra", "GetAliasList", {true, 0, "", {{"b-if"}, {"a-if"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC VNX / Celerra", "vnx1", "vnx.lan"); },
         0,
         {"0:a-if", "0:b-if", "0:10.9.9.9", "0:10.9.9.10"},
         nullptr},
        {"VNX: a name that does not resolve keeps the list",
         [this] {
             // "vnx2" has no address in the settings. The failed lookup is no error, and the
             // aliases from the array stay.
             m_arrays.on("Dell EMC VNX / Celerra", "GetAliasList", {true, 0, "", {{"a-if"}}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC VNX / Celerra", "vnx2", "vnx.lan"); },
         0,
         {"0:a-if"},
         nullptr},
        {"VNX: HTTP error 3",
         [this] {
             m_arrays.on("Dell EMC VNX / Celerra", "GetAliasList", {false, 3, "", {}});
         },
         [](ArrayClientDetails& e) { e = entry("Dell EMC VNX / Celerra", "vnx1", "vnx.lan"); },
         kThroughNode,
         {},
         [](const ArrayClientDetails&, const std::string& text, const std::string&) {
             // The text gives the entry's name as the interface address and the control host as
             // the array.
             EXPECT_EQ(text, "Failed to validate the interface ip [vnx1] with array[vnx.lan].");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        ArrayClientDetails details;
        c.change(details);
        std::string text, version;
        EXPECT_EQ(discover(details, text, version), c.code) << text;
        EXPECT_EQ(aliasNames(details), c.aliases);
        if (c.check) c.check(details, text, version);
        // Clears each call for each vendor used above, so that a case meets only its own script. A
        // vendor or call added to the table has to be added here too.
        for (const char* call :
             {"Open", "GetVStoreId", "GetVStoreName", "GetArrayInterfaces", "GetSystemInformation", "GetAliasList",
              "GetNASServers", "GetBasicSystemInformation", "GetExternalIPs", "GetVersionInfo", "GetVirtualServers"})
            for (const char* vendor :
                 {"Dell EMC Isilon", "Dell EMC Unity", "Hitachi NAS", "Huawei", "Dell EMC VNX / Celerra"})
                m_arrays.on(vendor, call, {});
    }
    // Every session the paths opened was closed (the peer records a close
    // on its own thread, so it is given a moment to see the last one).
    size_t opened = 0, closed = 0;
    // Waits at most 200 times 10 ms, about 2 s, and stops as soon as the counts agree. Both are
    // counted afresh in each round.
    for (int attempt = 0; attempt < 200; ++attempt) {
        opened = closed = 0;
        for (const ArrayPeerCall& call : m_arrays.calls()) {
            // The comparison adds 1 or 0. Logins that were refused count as well, so those
            // sessions need their close too.
            opened += call.call == "Open";
            closed += call.call == "Close";
        }
        if (opened == closed) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If the loop ran out, the last counts differ and the test fails here.
    EXPECT_EQ(opened, closed);
}

// The access node or the array failing in place of its answer: a node's
// failure falls back to the array's own path, an array's is a connection
// failure, and a failed alias list after the login ends the entry.
TEST_F(ArrayDiscovery, APeerThatFailsInPlaceOfItsAnswer) {
    // Holds the finished entry instead of a function that builds it. The expected text is compared
    // in full, and is empty for a success.
    struct Case {
        std::string name;
        std::function<void()> script;
        ArrayClientDetails entry;
        long code;
        std::string text;
        std::vector<std::string> aliases;
    };
    const ArrayClientDetails throughNode = entry("NetApp", "filer", "filer.lan", {8});
    std::vector<Case> cases;
    for (PeerFailure failure : kPeerFailures) {
        const std::string how = describe(failure);
        cases.push_back({"the node: " + how + ", then ONTAP",
                         [this, failure] {
                             m_node.fail(kNasClientConfig, failure);
                             // Only the node fails. The array's answer gives "1:filer-a", which
                             // proves that the entry went on to the array's own path.
                             m_arrays.on("NetApp", "GetAliasList", {true, 0, "", {{"1", "filer-a"}}});
                         },
                         throughNode,
                         0,
                         "",
                         {"1:filer-a"}});
        // The login works and the list after it fails. That gives code 1 with the alias text, not
        // the connection failure that a broken login gives.
        cases.push_back({"ONTAP's alias list: " + how,
                         [this, failure] { m_arrays.fail("NetApp", "GetAliasList", failure); },
                         entry("NetApp", "filer", "filer.lan"),
                         1,
                         "Failed to get aliases for array[filer]",
                         {}});
        for (const auto& [vendor, name, host] : {std::tuple{"NetApp", "filer", "filer.lan"},
                                                 {"Dell EMC Isilon", "isi", "isilon.lan"},
                                                 {"Dell EMC Unity", "nas1", "unity.lan"},
                                                 {"Hitachi NAS", "evs1", "hnas.lan"},
                                                 {"Huawei", "hw", "huawei.lan"},
                                                 {"Dell EMC VNX / Celerra", "vnx1", "vnx.lan"}}) {
            // Every vendor waits in the same session: one silent array is enough.
            if (failure == PeerFailure::Silence && std::string(vendor) != "NetApp") continue;
            // The script runs after this loop has ended, so it keeps its own copy of the vendor.
            // Being a std::string, the copy also makes the comparison inside go by content and not
            // by pointer.
            cases.push_back({std::string(vendor) + ": " + how,
                             [this, failure, vendor = std::string(vendor)] {
                                 // One vendor is made to fail at its alias list, where its path
                                 // first meets the peer in these cases; the others fail at the
                                 // login.
                                 m_arrays.fail(vendor, vendor == "Dell EMC VNX / Celerra" ? "GetAliasList" : "Open",
                                               failure);
                             },
                             entry(vendor, name, host),
                             kNotReached,
                             notReached(name),
                             {}});
        }
        // Through a node that leaves the entry to the array's own path, the
        // failure names the node's road.
        if (failure != PeerFailure::Silence)
            cases.push_back({"Isilon through its node: " + how,
                             [this, failure] {
                                 // The node answers properly and passes the entry on with result
                                 // 4. The array then fails on its own path, but because a node was
                                 // selected the code and text are the ones for a failure through a
                                 // node.
                                 nodeAnswers(4);
                                 m_arrays.fail("Dell EMC Isilon", "Open", failure);
                             },
                             entry("Dell EMC Isilon", "isi", "isilon.lan", {8}),
                             kThroughNode,
                             notReachedThroughNode("isi"),
                             {}});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the failures that the previous case scripted for the arrays, and the line after
        // does the same for the node. This has to come before c.script(), which sets up the new
        // one.
        for (const char* vendor :
             {"NetApp", "Dell EMC Isilon", "Dell EMC Unity", "Hitachi NAS", "Huawei", "Dell EMC VNX / Celerra"})
            for (const char* call : {"Open", "GetAliasList"}) m_arrays.on(vendor, call, {});
        m_node.on(kNasClientConfig, {});
        c.script();
        std::string text, version;
        // discover writes back into the case's own entry, which is why the loop takes the cases by
        // non-const reference.
        EXPECT_EQ(discover(c.entry, text, version), c.code) << text;
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(aliasNames(c.entry), c.aliases);
    }
}

TEST_F(ArrayDiscovery, TheExistenceCheckDocument) {
    // With multi-site on, the document gains the ControlHost and SelectedArrayControllers
    // elements. The next test leaves it off and expects neither.
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    std::vector<ArrayClientDetails> entries{entry("Huawei", "a & <b>", "h.lan", {8}), entry("NetApp", "n", "n.lan")};
    entries[0].id = 1;
    entries[0].arrayInfo.aliases = {{0, "x>y"}};
    SnapConfig extra;
    // The value of this configuration is written as a further alias, after the entry's own: "x>y"
    // and then "extra".
    extra.masterConfigId = 132;
    extra.valueList = {{0, "extra"}};
    entries[0].snapConfigs.configs = {extra};
    entries[1].id = 2;
    // The second entry is an edit, so its ArrayAdd is 0. It has no aliases and no controllers, and
    // both lists are still written as empty elements.
    entries[1].arrayAdd = false;
    std::string xml;
    EXPECT_EQ(buildXMLForCheckArrayOrClient(entries, xml), 0);
    // Compared as a whole text without white space, so order, empty elements and escaping all
    // count: "a & <b>" becomes "a &amp; &lt;b&gt;".
    EXPECT_EQ(xml,
              "<AppCheckIfNASClientOrArrayExists><ArrayClientDetails><Id>1</Id><ClientId>0</ClientId><CtrlHostId>0"
              "</CtrlHostId><ArrayType>0</ArrayType><ArrayId>a &amp; &lt;b&gt;</ArrayId><ControlHost>h.lan"
              "</ControlHost><Vendor>Huawei</Vendor><AliasList><Alias>x&gt;y</Alias><Alias>extra</Alias></AliasList>"
              "<UniqueIdentifier></UniqueIdentifier><ArrayAdd>1</ArrayAdd><SelectedArrayControllers><controllerId>8"
              "</controllerId></SelectedArrayControllers></ArrayClientDetails><ArrayClientDetails><Id>2</Id>"
              "<ClientId>0</ClientId><CtrlHostId>0</CtrlHostId><ArrayType>0</ArrayType><ArrayId>n</ArrayId>"
              "<ControlHost>n.lan</ControlHost><Vendor>NetApp</Vendor><AliasList></AliasList><UniqueIdentifier>"
              "</UniqueIdentifier><ArrayAdd>0</ArrayAdd><SelectedArrayControllers></SelectedArrayControllers>"
              "</ArrayClientDetails></AppCheckIfNASClientOrArrayExists>");
}

// Names stored with what XML 1.0 cannot hold are written in the check's
// document with U+FFFD in their place: well-formed, and the check reads it.
TEST_F(ArrayDiscovery, TheExistenceCheckDocumentHoldsWhatXmlDoes) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The byte 01 is a control character that XML 1.0 excludes, and C3 opens a two-byte UTF-8
    // sequence that "(" does not continue. Each gives one U+FFFD and the "(" is kept. The control
    // host is bad too, but it is not written with multi-site off.
    std::vector<ArrayClientDetails> entries{entry("NetApp", "filer\x01\xC3(", "h\x1B.lan")};
    entries[0].id = 1;
    // The apostrophe is allowed and becomes an entity, while the byte 02 after it is replaced.
    entries[0].arrayInfo.aliases = {{0, "it's\x02"}};
    std::string xml;
    EXPECT_EQ(buildXMLForCheckArrayOrClient(entries, xml), 0);
    EXPECT_EQ(xml,
              "<AppCheckIfNASClientOrArrayExists><ArrayClientDetails><Id>1</Id><ClientId>0</ClientId><CtrlHostId>"
              "0</CtrlHostId><ArrayType>0</ArrayType><ArrayId>filer" +
                  r + r +
                  "(</ArrayId><Vendor>NetApp</Vendor>"
                  "<AliasList><Alias>it&apos;s" +
                  r +
                  "</Alias></AliasList><UniqueIdentifier></UniqueIdentifier>"
                  "<ArrayAdd>1</ArrayAdd></ArrayClientDetails></AppCheckIfNASClientOrArrayExists>");
    // The expected text alone would not prove the document readable, so it is also parsed, where
    // an empty fault means well-formed, and its characters are checked separately.
    EXPECT_EQ(xmlFault(xml), "") << xml;
    EXPECT_TRUE(holdsXmlCharacters(xml)) << xml;
}

}  // namespace array_discovery_test
