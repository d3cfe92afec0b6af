// The access-node request, the unique-identifier repair and the small array
// services on a real server database, with the access node a scripted
// client machine on a loopback socket.

#include "catalogue/messages/TopologyArrays.h"
#include "msg/NAS.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/NasFileServers.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"
#include "tests/support/WriteFaults.h"
#include "topology/arrays/AccessNodeRequest.h"
#include "topology/arrays/ArrayMatching.h"
#include "topology/arrays/ArrayServices.h"
#include "topology/arrays/ArrayUniqueIdentifiers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace access_node_services_test {

constexpr const char* kStoredPassword = "SEALED-FILER-SECRET";

// Access node 8 (node.lan, multi-site capable) is recorded for filer 12;
// filer 15 is a vServer of cluster 12; filer 16 has no access node.
class AccessNodeServices : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "admin", "admin");
        seedUser(7, "v", "viewer");
        seedClient(8, "node").host("node.lan");
        seedClient(9, "gone").host("gone.lan");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(8, 'Multi Site Enabled', 1, '1', 0)");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
            "SMHostPassword, SourceId) VALUES (12, 'NetApp', 'cluster & <a>', 'c.lan', 'admin', ?1, 0), "
            "(15, 'NetApp', 'vs1', 'vs1.lan', 'vsadmin', ?1, 12), (16, 'NetApp', 'lonely', 'l.lan', '', '3', 0)",
            {kStoredPassword});
        sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (12, 8, 1)");
        m_settings = tempDir().file("platform.ini");
        m_node.publish("node.lan", m_settings);
    }

    // The node's answer: status `code` (none when negative) and one vServer
    // per unique identifier, each with the aliases given.
    void answers(long code, const std::vector<std::string>& uniqueIds,
                 const std::vector<std::pair<int, std::string>>& aliases = {}) {
        NAS::NccBZ_GetVserverListResp reply;
        if (code >= 0) {
            NAS::NccBZ_ResponseStatus status;
            status.setint64(NAS::NccBZ_ResponseStatusFields::code, code);
            reply.setObjectAccessor(NAS::NccBZ_GetVserverListRespFields::status, status);
        }
        std::vector<NAS::MOVserverInfo> vServers;
        for (const std::string& id : uniqueIds) {
            NAS::MOVserverInfo vServer;
            vServer.setstring(NAS::MOVserverInfoFields::uniqueIdentifier, id);
            std::vector<NAS::MOCModeAlias> groups;
            for (const auto& [type, name] : aliases) {
                NAS::MOCModeAlias group;
                group.setint64(NAS::MOCModeAliasFields::type, type);
                group.setliststring(NAS::MOCModeAliasFields::names, {name});
                groups.push_back(group);
            }
            vServer.setlistobject(NAS::MOVserverInfoFields::aliasGroups, groups);
            vServers.push_back(vServer);
        }
        reply.setlistobject(NAS::NccBZ_GetVserverListRespFields::vServers, vServers);
        std::string xml;
        reply.serialize(xml);
        m_node.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, xml)});
    }

    // The header of the n-th request the node received.
    NAS::NccBZ_GetVserverListReq sent(size_t n) const {
        const std::vector<PeerMessage> messages = m_node.received();
        NAS::NccBZ_GetVserverListReq request;
        EXPECT_GT(messages.size(), n);
        if (messages.size() > n) {
            EXPECT_EQ(request.unserialize(messages[n].payload), 0);
        }
        return request;
    }

    std::string m_settings;
    ClientPeer m_node;
};

TEST_F(AccessNodeServices, TheAliasListExchange) {
    NAS::NccBZ_GetVserverListReq request;
    request.setstring(NAS::NccBZ_GetVserverListReqFields::operation, "GetAliasList");
    struct Case {
        const char* name;
        unsigned long node;
        long status;  // of the node's answer; -1 none, -2 the node hangs up
        bool answered;
    };
    const Case cases[] = {{"success", 8, 0, true},
                          {"a failure status is an answer", 8, 7, true},
                          {"a reply without status", 8, -1, false},
                          {"a node that hangs up", 8, -2, false},
                          {"a client that is no reachable node", 9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.status == -2)
            m_node.on(kNasClientConfig, {ClientPeer::hangUp()});
        else
            answers(c.status, {"uuid"});
        NAS::NccBZ_GetVserverListResp reply;
        std::string error;
        EXPECT_EQ(askAccessNode(c.node, request, reply, error), c.answered);
        EXPECT_EQ(error.empty(), c.answered) << error;
        if (c.answered) {
            EXPECT_EQ(reply.getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
                          ->getint64(NAS::NccBZ_ResponseStatusFields::code),
                      c.status);
        }
    }
}

TEST_F(AccessNodeServices, HitachiNasMetroServer) {
    auto config = [](int master, const std::string& value) {
        SnapConfig c;
        c.masterConfigId = master;
        c.value = value;
        return c;
    };
    struct Case {
        const char* name;
        std::string vendor;
        std::vector<SnapConfig> configs;
        long port;  // 5#8, -1 unset
        const char* address;
    };
    const Case cases[] = {
        {"without 185 and 186", "Hitachi NAS", {}, 8444, "hnas.lan"},
        {"the last values win",
         "Hitachi NAS",
         {config(185, "m1"), config(186, "9000"), config(185, "metro.lan"), config(186, "9001")},
         9001,
         "metro.lan"},
        {"an address without port", "Hitachi NAS", {config(185, "metro.lan")}, 8444, "hnas.lan"},
        {"another vendor", "NetApp", {config(185, "metro.lan"), config(186, "9001")}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayClientDetails entry;
        entry.arrayInfo.vendor.name = c.vendor;
        entry.arrayInfo.controlHost = "hnas.lan";
        entry.snapConfigs.configs = c.configs;
        NAS::NccBZ_GetVserverListReq request;
        setMetroServer(request, entry);
        EXPECT_EQ(request.isSet(NAS::NccBZ_GetVserverListReqFields::portOrAdding), c.port >= 0);
        if (c.port >= 0) {
            EXPECT_EQ(request.getint64(NAS::NccBZ_GetVserverListReqFields::portOrAdding), c.port);
        }
        EXPECT_EQ(request.getObjectAccessor(true, NAS::NccBZ_GetVserverListReqFields::header)
                      ->getstring(NAS::NccBZ_ArrayRequestHdrFields::controlHost),
                  c.address);
    }
}

TEST_F(AccessNodeServices, ConnectionFailureTexts) {
    for (unsigned long node : {0ul, 8ul}) {
        EvEvent event;
        char buffer[1024];
        long code = 0;
        setErrorForConnectionFailureToArray(code, event, buffer, "filer & co", node);
        EXPECT_EQ(code, node ? Msg::UnableConnectArrayThrough : Msg::UnableConnectArrayVerify);
        EXPECT_NE(std::string(buffer).find("[filer & co]"), std::string::npos) << buffer;
    }
}

TEST_F(AccessNodeServices, ConflictingHostsAreListedOncePerCheck) {
    std::set<int32_t> hosts;
    ArrayClientDetails first, second;
    tokenizeAndGetDuplicateHostsInfo(hosts, "12,,12,15", first, nullptr);
    tokenizeAndGetDuplicateHostsInfo(hosts, "15,16,99", second, nullptr);
    tokenizeAndGetDuplicateHostsInfo(hosts, "", second, nullptr);
    EXPECT_EQ(hosts, (std::set<int32_t>{12, 15, 16, 99}));
    ASSERT_EQ(first.arrayInfo.conflictingArrays.size(), 2u);
    EXPECT_EQ(first.arrayInfo.conflictingArrays[1].name, "vs1");
    ASSERT_EQ(second.arrayInfo.conflictingArrays.size(), 1u);  // 99 has no entry
    EXPECT_EQ(second.arrayInfo.conflictingArrays[0].id, 16u);
}

// The store's document holds a unique identifier and aliases as XML 1.0
// holds them (U+FFFD for a control character or a byte that is not UTF-8,
// quotes escaped): well-formed, and stored so.
TEST_F(AccessNodeServices, TheUniqueIdentifierDocumentHoldsWhatXmlDoes) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    std::map<int32_t, ArrayInfo> fetched;
    fetched[15].uniqueIdentifier = "uuid\x01<1>\xC3(";
    fetched[15].aliases = {{1, "it's \"a\"\x1B"}, {2, "10.0.0.1\t"}};
    std::string xml;
    buildXMLForUpdateControlHostUniqueId(fetched, xml);
    EXPECT_EQ(xml,
              "<SMUpdateControlHostUniqueId><ControlHostDetails><Id>1</Id><ControlHostId>15</ControlHostId>"
              "<UniqueIdentifier>uuid" +
                  r + "&lt;1&gt;" + r +
                  "(</UniqueIdentifier><AliasList><Alias Name = \"it&apos;s "
                  "&quot;a&quot;" +
                  r +
                  "\" Type = \"1\" /><Alias Name = \"10.0.0.1&#9;\" Type = \"2\" /></AliasList>"
                  "</ControlHostDetails></SMUpdateControlHostUniqueId>");
    EXPECT_EQ(xmlFault(xml), "") << xml;
    DBtran tran(false);
    ASSERT_EQ(tran.startTran(), 0);
    EXPECT_TRUE(updateControlHostUniqueId(xml, &tran));
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(queryText("SELECT UniqueIdentifier FROM SMControlHost WHERE ControlHostId = 15"),
              "uuid" + r + "<1>" + r + "(");
    EXPECT_EQ(column("SELECT AliasName FROM SMArrayAlias WHERE ControlHostId = 15 ORDER BY AliasType"),
              (std::vector<std::string>{"it's \"a\"" + r, "10.0.0.1\t"}));
}

TEST_F(AccessNodeServices, TheRepairOfUniqueIdentifiers) {
    struct Case {
        const char* name;
        std::set<int32_t> hosts;
        uint32_t user;
        long status;                         // of the node's answer; -1 none
        std::vector<std::string> uniqueIds;  // of the vServers it reports
        bool failingStore;
        long result;
    };
    const std::vector<std::string> answered{"uuid-<1>", "other"};
    const Case cases[] = {
        {"hosts asked through the parent's node, numbered by ascending number", {15, 12}, 1, 0, answered, false, 0},
        {"a node that reports no vServer", {12}, 1, 0, {}, false, 3},
        {"a node that answers a failure", {12}, 1, 7, answered, false, 3},
        {"a node that answers without a status", {12}, 1, -1, answered, false, 3},
        {"a node whose vServer has no unique identifier", {12}, 1, 0, {""}, false, 3},
        {"a host without an access node", {12, 16}, 1, 0, answered, false, 3},
        {"a host whose entry cannot be read", {12, 99}, 1, 0, answered, false, 3},
        {"a host the user may not manage", {12}, 7, 0, answered, false, 3},
        {"a failed store", {12}, 1, 0, answered, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE SMControlHost SET UniqueIdentifier = ''");
        sql("DELETE FROM SMArrayAlias");
        answers(c.status, c.uniqueIds, {{1, "10.0.0.1"}, {2, "filer & \"co\""}});
        const size_t before = m_node.received().size();
        EvLogCapture log;
        DBtran tran(false);
        ASSERT_EQ(tran.startTran(), 0);
        std::unique_ptr<FailingWrite> fault;
        if (c.failingStore) fault = std::make_unique<FailingWrite>("SMControlHost", 1);
        EXPECT_EQ(updateControlHostUniqueIdHelper(c.hosts, c.user, &tran), c.result);
        fault.reset();
        ASSERT_EQ(tran.commitTran(), 0);
        const auto stored = rows("SELECT ControlHostId, UniqueIdentifier FROM SMControlHost ORDER BY 1");
        if (c.result == 0) {
            EXPECT_EQ(stored[0][1].asText(), "uuid-<1>");
            EXPECT_EQ(stored[1][1].asText(), "uuid-<1>");
            EXPECT_EQ(rows("SELECT COUNT(*) FROM SMArrayAlias WHERE ControlHostId = 15")[0][0].asInt64(), 4);
            EXPECT_TRUE(log.contains("<Id>1</Id><ControlHostId>12</ControlHostId><UniqueIdentifier>uuid-&lt;1&gt;"));
            EXPECT_TRUE(log.contains("<Id>2</Id><ControlHostId>15</ControlHostId>"));
            EXPECT_TRUE(log.contains("<Alias Name = \"filer &amp; &quot;co&quot;\" Type = \"2\" />"));
            // The vServer's request names its cluster; the cluster's names none.
            const auto header = [&](size_t n) {
                NAS::NccBZ_GetVserverListReq request = sent(before + n);
                return *request.getObjectAccessor(true, NAS::NccBZ_GetVserverListReqFields::header);
            };
            EXPECT_FALSE(header(0).isSet(NAS::NccBZ_ArrayRequestHdrFields::parentName));
            EXPECT_EQ(header(1).getstring(NAS::NccBZ_ArrayRequestHdrFields::parentName), "cluster & <a>");
            EXPECT_EQ(header(1).getint64(NAS::NccBZ_ArrayRequestHdrFields::controlHostId), 15);
            EXPECT_EQ(sent(before).getstring(NAS::NccBZ_GetVserverListReqFields::operation), "GetAliasList");
            // Each request whole, as the node read it.
            const std::vector<PeerMessage> messages = m_node.received();
            ASSERT_EQ(messages.size(), before + 2);
            EXPECT_EQ(xmlLines(messages[before].payload) + xmlLines(messages[before + 1].payload),
                      R"(<?xml version='1.0' encoding='UTF-8'?>
<NAS_NccBZ_GetVserverListReq requestKind="1" requestVersion="1" operation="GetAliasList">
  <header arrayName="cluster &amp; &lt;a&gt;" userName="admin" password="SEALED-FILER-SECRET" password_enc="5" flags="0" recordText="" vendorName="NetApp" controlHostId="12" />
</NAS_NccBZ_GetVserverListReq>
<?xml version='1.0' encoding='UTF-8'?>
<NAS_NccBZ_GetVserverListReq requestKind="1" requestVersion="1" operation="GetAliasList">
  <header arrayName="vs1" userName="vsadmin" password="SEALED-FILER-SECRET" password_enc="5" flags="0" parentName="cluster &amp; &lt;a&gt;" recordText="" vendorName="NetApp" controlHostId="15" />
</NAS_NccBZ_GetVserverListReq>
)");
        } else {
            for (const DbRow& row : stored) EXPECT_EQ(row[1].asText(), "");
        }
        for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(kStoredPassword), std::string::npos);
    }
}

// An entry whose alias another entry without unique identifier holds: the
// conflict is repaired through that entry's node and the check runs again,
// its entries those of the second run; a repair that fails leaves the
// conflict named.
TEST_F(AccessNodeServices, TheExistenceCheckRunsAgainAfterARepair) {
    sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, 'shared.lan', 1)");
    struct Case {
        const char* name;
        long status;  // of the node's answer
        std::string entries;
    };
    const Case cases[] = {
        {"repaired: the alias is 12's no more", 0, "entry 1: array 15 client 0 status 0 conflicts []\n"},
        {"not repaired", 7, "entry 1: array 0 client 0 status 3 conflicts [12 cluster & <a>]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE SMControlHost SET UniqueIdentifier = ''");
        sql("DELETE FROM SMArrayAlias WHERE AliasName <> 'shared.lan'");
        sql("INSERT OR IGNORE INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, 'shared.lan', 1)");
        answers(c.status, {"uuid-12"}, {{1, "10.0.0.12"}});
        ArrayClientDetails entry;
        entry.id = 1;
        entry.arrayInfo.vendor = {3, "NetApp"};
        entry.arrayInfo.array = {0, "vs1"};
        entry.arrayInfo.aliases = {{1, "shared.lan"}};
        std::vector<ArrayClientDetails> entries{entry};
        std::string text;
        DBtran tran(false);
        ASSERT_EQ(tran.startTran(), 0);
        EXPECT_EQ(checkIfArrayOrClientExists(entries, text, &tran, 0, 1), 0) << text;
        ASSERT_EQ(tran.commitTran(), 0);
        std::string seen;
        for (const ArrayClientDetails& e : entries) {
            std::string conflicts;
            for (const ArrayMgrId& array : e.arrayInfo.conflictingArrays)
                conflicts += (conflicts.empty() ? "" : ", ") + std::to_string(array.id) + " " + array.name;
            seen += "entry " + std::to_string(e.id) + ": array " + std::to_string(e.arrayInfo.array.id) + " client " +
                    std::to_string(e.arrayInfo.client.id) + " status " + std::to_string(e.arrayInfo.duplicateStatus) +
                    " conflicts [" + conflicts + "]\n";
        }
        EXPECT_EQ(seen, c.entries);
    }
}

TEST_F(AccessNodeServices, OperatorTextsOfCheckOutcomes) {
    struct Case {
        int status;
        bool arrayEntry;
        const char* vendor;
        std::string text;
        int statusAfter;
    };
    const Case cases[] = {
        {1, true, "NetApp",
         "Array[vs1] having unique Id [u-1] is already added in array management as [cluster & <a>]. Multiple array "
         "management entries for the same array cannot be added.",
         1},
        {1, true, "Dell EMC Isilon",
         "Array[isilon.lan] having unique Id [u-1] is already added in array management as [cluster & <a>]. "
         "Multiple array management entries for the same array cannot be added.",
         1},
        {1, false, "NetApp", "", 0},
        {2, false, "NetApp", "Array [vs1] has conflicting alias with one/more arrays. Check the log for more details.",
         2},
        {3, true, "NetApp", "Array [vs1] has conflicting alias with one/more arrays. Check the log for more details.",
         3},
        {4, true, "NetApp", "Array [vs1] has conflicting alias with one/more arrays. Check the log for more details.",
         4},
        {5, true, "NetApp", "Error returned [5]. Failed to add/edit the Array management entry.", 5},
        {6, true, "NetApp",
         "Array[vs1] alias list does not match the selected client [41] hostname. Please verify the client hostname "
         "is set properly and that this array is correct for this client.",
         6},
        {9, true, "NetApp", "Error returned [9]. Failed to add/edit the Array management entry.", 9},
        {9, false, "NetApp", "Failed to add vserver details.Error returned [9]", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ArrayClientDetails entry;
        entry.arrayInfo.array = {12, "vs1"};
        entry.arrayInfo.vendor.name = c.vendor;
        entry.arrayInfo.controlHost = "isilon.lan";
        entry.arrayInfo.uniqueIdentifier = "u-1";
        entry.arrayInfo.client.id = 41;
        entry.arrayInfo.duplicateStatus = c.status;
        entry.arrayInfo.conflictingArrays = {{15, "vs1"}, {16, "lonely"}};
        EvLogCapture log;
        std::string text;
        getErrorString(entry, text, nullptr, c.arrayEntry);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(entry.arrayInfo.duplicateStatus, c.statusAfter);
        if (c.status == 3) {
            EXPECT_TRUE(log.contains("with array(s) [vs1,lonely]. The uniqueness"));
        }
    }
}

TEST_F(AccessNodeServices, MultiSiteModeAndClients) {
    EXPECT_FALSE(IsMultiSiteEnabled());
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 2)");
    EXPECT_FALSE(IsMultiSiteEnabled());
    sql("UPDATE MMConfigs SET value = 1");
    EXPECT_TRUE(IsMultiSiteEnabled());
    EXPECT_TRUE(isClientMultiSiteEnabled(8));
    EXPECT_FALSE(isClientMultiSiteEnabled(9));
    EXPECT_FALSE(isClientMultiSiteEnabled(0));
}

TEST_F(AccessNodeServices, LastAccessNodeRegionControllersAndCredentials) {
    std::string xml;
    buildXMLToGetLastAccessNodeForArray(12, xml);
    EXPECT_EQ(xml,
              "<MM_SMGetLastSuccessfulAccessNodeForArrayReq><ArrayNum>12</ArrayNum>"
              "</MM_SMGetLastSuccessfulAccessNodeForArrayReq>");
    uint64_t node = 0;
    EXPECT_FALSE(getLastSeenBZForArrayFromArrayNum(12, node));
    sql("UPDATE SMArrayController SET LastSuccessfulAccessTime = 100");
    EXPECT_TRUE(getLastSeenBZForArrayFromArrayNum(12, node));
    EXPECT_EQ(node, 8u);
    EXPECT_FALSE(getLastSeenBZForArrayFromArrayNum(0, node));

    {
        EvLogCapture log;
        EXPECT_EQ(getArrayRegionId(12), 0);
        EXPECT_TRUE(log.contains("The array [12] is not associated to any region"));
    }
    sql("INSERT INTO APP_AdvanceSettings (entityId, keyName, value, enabled, deleted, entityType) VALUES "
        "(12, 'Region ID', '0', 1, 0, 153), (15, 'Region ID', '6', 1, 0, 153), (16, 'Region ID', '3', 0, 0, 153)");
    {
        // A stored 0 is a region setting of its own, read as it stands.
        EvLogCapture log;
        EXPECT_EQ(getArrayRegionId(12), 0);
        EXPECT_TRUE(log.contains("The array [12] is associated with the region [0]"));
    }
    EXPECT_EQ(getArrayRegionId(15), 6);
    EXPECT_EQ(getArrayRegionId(16), 0);

    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (12, 9, 0)");
    std::vector<ArrayController> controllers(1);
    populateArrayControllerList(12, controllers);
    ASSERT_EQ(controllers.size(), 3u);
    EXPECT_EQ(controllers[1].controller.name, "node");
    ASSERT_EQ(controllers[1].options.size(), 1u);
    EXPECT_EQ(controllers[1].options[0].option.name, "Pruning");
    EXPECT_TRUE(controllers[1].options[0].enabled);
    EXPECT_FALSE(controllers[2].options[0].enabled);

    sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (4, 'filer account', 'svc', 'x')");
    sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (9, 4, 153, 12)");
    CredentialEntity credential{1, "kept"};
    populateCredentialsFromCredMgr(10, credential);
    EXPECT_EQ(credential.credentialName, "kept");
    populateCredentialsFromCredMgr(9, credential);
    EXPECT_EQ(credential.credentialId, 4);
    EXPECT_EQ(credential.credentialName, "filer account");

    std::string name;
    getArrayNameFromDB(15, name, nullptr);
    EXPECT_EQ(name, "vs1");
    getArrayNameFromDB(99, name, nullptr);
    EXPECT_EQ(name, "");
}

TEST_F(AccessNodeServices, RegionOfADatabaseThatFails) {
    sql("DROP TABLE APP_AdvanceSettings");
    EvLogCapture log;
    EXPECT_EQ(getArrayRegionId(12), 0);
    EXPECT_TRUE(log.contains("Failed to get the region associated with the array [12]"));
}

TEST_F(AccessNodeServices, ClientHostNamesAgainstAliases) {
    std::ofstream(m_settings, std::ios::app) << "[HostNames]\nclient.lan = 10.0.0.1\n";
    KZPlatformInfo::setSettingsFile(m_settings);
    const std::vector<ArrayInterface> byAddress{{2, "client.lan"}, {1, "10.0.0.1"}};
    const std::vector<ArrayInterface> byName{{2, "client.lan"}};
    EXPECT_TRUE(checkIfArrayMatchedByClientHostName("client.lan", byAddress));
    EXPECT_FALSE(checkIfArrayMatchedByClientHostName("client.lan", byName));
    EXPECT_FALSE(checkIfArrayMatchedByClientHostName("unknown.lan", byAddress));
}

}  // namespace access_node_services_test
