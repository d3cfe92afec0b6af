// The virtual-server part of a subclient's block: the full settings of an
// ordinary subclient, its properties document alone, and for a subclient of
// a virtual-machine instance the snapshot settings of its discovered
// subclients.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace virtual_server_subclient_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Client alpha (5), agent 106: instance 111 with backup sets 121 (the parent of the virtual
// machines) and 123; instance 112, a virtual machine's, with backup set 122.
enum : unsigned long { kOrdinary = 501, kVirtualMachine = 502, kFirstFound = 503, kOtherSet = 505, kSecondFound = 504 };

class VirtualServerSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server')");
        seedAgent(5, 106);
        seedInstance(111, "vcenter");
        seedInstance(112, "vm one");
        seedBackupSet(121, "vms").status(8);
        seedBackupSet(122, "vm one").status(8);
        seedBackupSet(123, "other");
        seedSubclient(5, 106, 111, 121, "default").id(501).status(8);
        seedSubclient(5, 106, 112, 122, "vm").id(502).status(8);
        seedSubclient(5, 106, 111, 121, "found one").id(503);
        seedSubclient(5, 106, 111, 121, "found two").id(504);
        seedSubclient(5, 106, 111, 123, "elsewhere").id(505);
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (9, 0, 122), "
            "(9, 121, 122)");
        Instance vm(112);
        ASSERT_EQ(vm.setProperty(ApplProperty("VM Instance", ApplProperty::kText, "1", 0)), 0);
        clientProperty(5, "VSADiscoveredSubclientIdList", "503\n0\n505\n504");
        for (unsigned long found : {kFirstFound, kSecondFound, kOtherSet}) {
            property(found, "EnableSnapBackups", "1");
            property(found, "VSSnapInfo", "snap of " + std::to_string(found));
        }
    }

    Reply sent(unsigned long subclient, bool propertiesOnly, uint32_t session = kOpenSession) {
        return lookupOf<VirtualServerSubclientConfiguration>(
            subclient,
            [&](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
                VirtualServerSubclientConfiguration& conf) {
                return manager.lookupVirtualServerSubClients(info, 2, type, identity, conf, propertiesOnly);
            },
            session);
    }

    static App::VirtualServerSubclientProp document(const Reply& reply) {
        App::VirtualServerSubclientProp properties;
        EXPECT_EQ(properties.unserialize(reply.item(9002).data), 0) << reply.item(9002).data;
        return properties;
    }
};

const Ids kFullBlock = {9002, 2014, 2015, 2390, 2391, 2392, 2393, 9055, 2017, 8524, 8525,  8526, 8046, 2401,
                        9320, 9528, 9804, 9604, 9605, 9630, 9631, 9681, 9683, 9633, 9756,  9632, 9478, 9321,
                        9322, 9374, 9373, 9410, 9729, 9778, 9777, 9499, 9519, 9610, 16117, 9794, 9523, 2052};

TEST_F(VirtualServerSubclient, TheThreeCases) {
    SubclientConf content(kOrdinary);
    BackupContent vms;
    vms.addToContent("\\vm\\one");
    ASSERT_EQ(content.updateFiles(vms), 0);
    struct Case {
        const char* name;
        unsigned long subclient;
        bool propertiesOnly;
        Ids expected;
    } cases[] = {
        {"ordinary subclient", kOrdinary, false, kFullBlock},
        {"properties only", kOrdinary, true, {9002}},
        {"virtual machine", kVirtualMachine, false, {15907, 9729, 15907, 9729, 2052}},
        {"virtual machine, properties only", kVirtualMachine, true, {15907, 9729, 15907, 9729, 2052}},
    };
    for (const Case& c : cases) {
        Reply reply = sent(c.subclient, c.propertiesOnly);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(ids(reply), c.expected) << c.name;
    }
    Reply found = sent(kVirtualMachine, false);
    EXPECT_EQ(found.items()[1].data, "snap of 503");
    EXPECT_EQ(found.items()[3].data, "snap of 504");

    // Without a parent backup set the virtual machine's block is its end item alone.
    sql("DELETE FROM APP_VMBackupSet");
    EXPECT_EQ(ids(sent(kVirtualMachine, false)), Ids{2052});
}

TEST_F(VirtualServerSubclient, SettingsAndTheirFallbacks) {
    for (const auto& [name, value] :
         {std::make_pair("UNCPathUserName", "DOMAIN\\vmuser"), std::make_pair("TransportMode", "4294967299"),
          std::make_pair("VMQuiesceUserPassword", "stored-form"), std::make_pair("QuiesceVMWareSet", "1"),
          std::make_pair("UseSSHKeySet", "1"), std::make_pair("UseGlobalFilters", "1"),
          std::make_pair("PRoxyClient", "6"), std::make_pair("ChangeTrackingEnabled:3", "1"),
          std::make_pair("EnableCrossAccount", "1"), std::make_pair("CADestAccessKey", "AKIA")})
        property(kOrdinary, name, value);
    Instance hypervisor(111);
    ASSERT_EQ(hypervisor.setProperty(ApplProperty("Virtual Server Instance Type", ApplProperty::kText, "3", 0)), 0);
    Reply reply = sent(kOrdinary, false);
    EXPECT_EQ(opened(reply, 2401), u32(0) + "DOMAIN\\vmuser");
    EXPECT_EQ(reply.item(9478).data, u32(3));  // the low 32 bits
    EXPECT_EQ(reply.item(9631).data, "stored-form");
    EXPECT_EQ(reply.item(9499).data, u32(0x10 | 0x40));
    EXPECT_EQ(reply.item(9055).data.substr(0, 4), u32(0x40));
    EXPECT_EQ(reply.item(9610).data, u32(6) + "beta");
    EXPECT_EQ(reply.item(16117).data, u32(1));
    App::RDSSubclient rds;
    ASSERT_EQ(rds.unserialize(reply.item(9794).data), 0) << reply.item(9794).data;
    EXPECT_EQ(rds.getint64(6, 6), 1);
    const auto* block = rds.getObjectAccessor<App::Record2152>(false, 7, 7);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getstring(3, 3), "AKIA");

    // A proxy client without a row keeps its number and an empty name.
    property(kOrdinary, "PRoxyClient", "77");
    EXPECT_EQ(sent(kOrdinary, false).item(9610).data, u32(77));
    // A closed session ends the block after the backup times.
    Reply closed = sent(kOrdinary, false, kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(closed.items().back().id, 8046u);
}

// The cross-account document holds each of its five settings; one that
// cannot be read, or a document that cannot be encoded, ends the block
// before the document, answered 0, with the step that failed logged. The
// properties document's encoding is not checked: it goes out empty.
TEST_F(VirtualServerSubclient, TheCrossAccountDocumentHoldsEachSetting) {
    const std::vector<std::pair<const char*, const char*>> all = {{"EnableCrossAccount", "1"},
                                                                  {"EnableCrossAccountFullCopy", "1"},
                                                                  {"CADestClient", "6"},
                                                                  {"CADestAccountId", "123456789012"},
                                                                  {"CADestAccessKey", "AKIA7"}};
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> properties;
        bool encodingFails;
        long result;
        std::string document;
        const char* changed;  // the lines of the whole outcome that differ from one without the settings
    } cases[] = {
        {"every setting stored", all, false, 1,
         "<?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount=\"1\" "
         "enableCrossAccountFullCopy=\"1\"><crossAccount destinationAccountId=\"123456789012\" "
         "destinationAccessKey=\"AKIA7\"><destinationClient clientId=\"6\" /></crossAccount></App_RDSSubclient>",
         R"(-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
+   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="1" enableCrossAccountFullCopy="1"><crossAccount destinationAccountId="123456789012" destinationAccessKey="AKIA7"><destinationClient clientId="6" /></crossAccount></App_RDSSubclient>
)"},
        {"a full copy alone",
         {{"EnableCrossAccountFullCopy", "1"}},
         false,
         1,
         "<?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount=\"0\" "
         "enableCrossAccountFullCopy=\"1\"><crossAccount destinationAccountId=\"0\" "
         "destinationAccessKey=\"\"><destinationClient clientId=\"0\" /></crossAccount></App_RDSSubclient>",
         R"(-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
+   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="1"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
)"},
        {"a switch that is no number", {{"EnableCrossAccount", "yes"}}, false, 0, "", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
- (2 more)
+ log:
+ error getAWSSharedProperties: RDSSubclient::getEnableCrossAccount failed with error [524291]
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to get AWS common properties.
)"},
        {"a full copy that is no number",
         {{"EnableCrossAccountFullCopy", "yes"}},
         false,
         0,
         "",
         R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
- (2 more)
+ log:
+ error getAWSSharedProperties: RDSSubclient::getEnableCrossAccountFullCopy failed with error [524291]
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to get AWS common properties.
)"},
        {"a client that is no number", {{"CADestClient", "six"}}, false, 0, "", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
- (2 more)
+ log:
+ error getAWSSharedProperties: RDSSubclient::getCADestClient failed with error [524291]
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to get AWS common properties.
)"},
        {"an account that is no number", {{"CADestAccountId", "x"}}, false, 0, "", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
- (2 more)
+ log:
+ error getAWSSharedProperties: RDSSubclient::getCADestAccountId failed with error [524291]
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to get AWS common properties.
)"},
        {"a document that cannot be encoded", all, true, 0, "", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
+   9002 XmlText: 
-   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
- (2 more)
+ log:
+ error getAWSSharedProperties: Failed to serialize RDSSubclient Obj with error [32517]
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to get AWS common properties.
)"},
    };
    Ids withoutContent = kFullBlock;
    withoutContent.erase(std::find(withoutContent.begin(), withoutContent.end(), 2017u));
    const auto clear = [&] {
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND (attrName LIKE '%CrossAccount%' OR "
            "attrName LIKE 'CADest%')",
            {kOrdinary});
    };
    const auto outcome = [&](const Reply& reply, const RowSnapshot& before) {
        return pageOutcomeText(result, reply, m_secure, before);
    };
    clear();
    const RowSnapshot unset = RowSnapshot::take();
    const std::string plain = outcome(sent(kOrdinary, false), unset);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (const auto& [name, value] : c.properties) property(kOrdinary, name, value);
        const RowSnapshot before = RowSnapshot::take();
        FkMessageTestHooks::failSerialize(c.encodingFails);
        const Reply reply = sent(kOrdinary, false);
        FkMessageTestHooks::failSerialize(false);
        const std::string changed = linesChanged(plain, outcome(reply, before));
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(result, c.result);
        const Ids got = ids(reply);
        if (c.result == 1) {
            EXPECT_EQ(got, withoutContent);
            EXPECT_EQ(reply.item(9794).data, c.document);
        } else {
            EXPECT_EQ(got, Ids(withoutContent.begin(), withoutContent.end() - 3)) << "ends before the document";
        }
    }
}

// Flag word 9055 sets its own rows and no other bit: the mining rows of the
// base group stay clear.
TEST_F(VirtualServerSubclient, TheFlagWordHoldsItsOwnRowsAlone) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> settings;
        uint64_t word;
    } cases[] = {
        {{}, 0},
        {{{"PrePostOption", "15"}}, 0x2000 | 0x4000 | 0x20000000000 | 0x40000000000},
        {{{"PreserveFolderSizesInIndex", "1"}}, 0x8000000000},
        {{{"UseGlobalFilters", "1"}}, 0x40},
        {{{"FailOverToSPdataPaths:1", "1"}, {"FailOverToSPdataPaths:0", "1"}}, 0x1000000 | 0x2000000},
        {{{"UseSCPFilters", "1"}}, 0},  // no subclient policy
        {{{"MineSnapShotFromDB", "1"},
          {"MiningSubclient", "1"},
          {"ProxyClientForMining", "1"},
          {"AllowVssForSnapbackup", "1"},
          {"BackupOnlyArchivingFiles", "1"}},
         0},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = 501");
        std::string names;
        for (const auto& [name, value] : c.settings) {
            property(kOrdinary, name, value);
            names += std::string(name) + " ";
        }
        const std::string data = sent(kOrdinary, false).item(9055).data;
        ASSERT_EQ(data.size(), 8u) << names;
        uint64_t word = 0;
        std::memcpy(&word, data.data(), sizeof word);
        EXPECT_EQ(word, c.word) << names;
    }
}

// Each setting is logged with its name and value before it is sent, the
// user names included; the password's line names the item alone.
TEST_F(VirtualServerSubclient, EverySettingIsLoggedBeforeItGoesOut) {
    for (const auto& [name, value] :
         {std::make_pair("VMQuiesceUserName", "quiescer"), std::make_pair("VMQuiesceUserPassword", "stored-form"),
          std::make_pair("VirtualMachineApplicationUser", "appuser"), std::make_pair("ESXUserName", "root"),
          std::make_pair("DSFreespaceRequired", "12"), std::make_pair("ESXServer", "vc.lan")})
        property(kOrdinary, name, value);
    const std::vector<std::string> expected = {
        "VIRT_SERV_BKUP_VIEW_ITEM, 0",
        "VM_ARCHIVING_RULES_ITEM, ",
        "VM_DYNAMIC_CONTENT_ITEM, ",
        "VM_FILTER_ITEM, ",
        "VM_DISKFILTER_ITEM, ",
        "VM_QUIESCE_USER_NAME_ITEM, quiescer",
        "VM_QUIESCE_USER_PASSWORD_ITEM",
        "VM_APPLICATION_USER_NAME_ITEM, appuser",
        "VM_SSHKEY_FILEPATH_ITEM, ",
        "VM_DS_FREESPACE_REQUIRED_ITEM, 12",
        "VIRTUAL_SERVER_USE_BACKUPSET_VM_DISK_FILTERS_ITEM, 0",
        "VM_PERFORM_DS_FREESPACE_CHK_ITEM, 0",
        "VIRT_SERV_TRANSPORT_MODE, 0",
        "VIRT_SERV_DISK_KEEP_SNAPS_ITEM, 0",
        "VIRT_SERV_SNAP_PROXY_MOUNT_ITEM, ",
        "VIRTUAL_SERVER_ESX_SERVER_NAME, vc.lan",
        "VIRTUAL_SERVER_USER_NAME_ITEM, root",
        "SHOST_HOST_OR_CLUSTER, ",
        "VIRTUAL_SERVER_SNAPINFO, ",
        "VM_INCLUDE_INDEPENDENT_DISKS, 0",
        "VM_INCLUDE_RAW_DEVICE_MAPS, 0",
    };
    EvLogCapture capture;
    sent(kOrdinary, false);
    std::vector<std::string> logged;
    for (const EvLogLine& line : capture.lines()) {
        EXPECT_EQ(line.text.find("stored-form"), std::string::npos) << line.text;
        if (line.tag == "EvAppMgr::lookupVirtualServerSubClients" && line.level == 3) logged.push_back(line.text);
    }
    std::vector<std::string> lines;
    for (const std::string& item : expected) lines.push_back("Sending [" + item + "] for subClient[501]");
    EXPECT_EQ(logged, lines);
}

TEST_F(VirtualServerSubclient, ProxyListAndRetentionOfTheDocument) {
    App::MemberServers members;
    std::vector<App::MemberServer> list(3);
    KzEntities::GenericEntity client, group;
    client.setint64(5, 17, 47);
    group.setint64(8, 25, 73);
    list[0].setObjectAccessor(client, 1, 1);
    list[2].setObjectAccessor(group, 1, 1);
    members.setlistobject(list, 1, 1);
    std::string text;
    ASSERT_EQ(members.serialize(text, false), 0);
    property(kOrdinary, "ProxyList", text);
    App::VirtualServerSubclientProp withProxies = document(sent(kOrdinary, true));
    auto* proxies = withProxies.getlistobject<KzEntities::GenericEntity>(11, 26, 0, 0, false);
    ASSERT_NE(proxies, nullptr);
    ASSERT_EQ(proxies->size(), 2u);
    EXPECT_EQ((*proxies)[0].getint64(17, 47), 5);
    EXPECT_EQ((*proxies)[1].getint64(25, 73), 8);
    EXPECT_FALSE(withProxies.isSet(18));  // no replication options
    EXPECT_TRUE(withProxies.isSet(20));   // the retention block is always there

    property(kOrdinary, "ProxyList", "not a document");
    EXPECT_FALSE(document(sent(kOrdinary, true)).isSet(11));
}

// The virtual machines' client group and the replication options, stored as
// documents, go into the properties document; a text that does not read as
// one leaves its element out. The rest of the block as it is.
TEST_F(VirtualServerSubclient, TheClientGroupAndReplicationOptionsOfTheDocument) {
    const auto block = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = sent(kOrdinary, true);
        return pageOutcomeText(1, reply, m_secure, before);
    };
    const std::string plain = block();
    const struct {
        const char *group, *replication;
        const char* changed;
    } cases[] = {
        {R"(<KzEntities_ClientGroupEntity clientGroupId="4" clientGroupName="vm group" />)",
         R"(<App_ReplicationVMOption />)",
         R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
+   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><vmClientGroup clientGroupId="4" clientGroupName="vm group" /><replicationOptions /><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
)"},
        {"not a group", "not options", R"()"},
    };
    for (const auto& c : cases) {
        property(kOrdinary, "VMClientGroup", c.group);
        property(kOrdinary, "ReplicationOptionsXML", c.replication);
        EXPECT_EQ(linesChanged(plain, block()), c.changed) << c.group;
    }
}

TEST_F(VirtualServerSubclient, TheStoragePolicyModeSendsTheDocumentFirst) {
    Reply listed = request("onMsgGetSubClients", {0, 0, 5, 106, 111, 121, 0, 0, 0, 0}, kAdmin, kOpenSession,
                           kEntriesOnly, [](MessageInfo& info) { info.lookupOptions[2] = 1; });
    Ids block = ids(listed);
    const auto start = std::find(block.begin(), block.end(), 2013u);
    ASSERT_NE(start, block.end());
    const auto document = std::find(start, block.end(), 9002u);
    ASSERT_NE(document, block.end());
    EXPECT_EQ(*(document + 1), 9523u);
    // The subclients of the virtual machine's instance: their snapshot settings close the block.
    Reply vm = request("onMsgGetSubClients", {0, 0, 5, 106, 112, 122, 0, 0, 0, 0}, kAdmin, kOpenSession, kEntriesOnly,
                       [](MessageInfo& info) { info.lookupOptions[2] = 1; });
    Ids vmIds = ids(vm);
    EXPECT_EQ(std::count(vmIds.begin(), vmIds.end(), 15907u), 2);
    EXPECT_EQ(std::count(vmIds.begin(), vmIds.end(), 9523u), 0);
}

// The out-of-place recovery right of the storage-policy mode is the user's on
// the client in the local Halvorn, whichever Halvorn the request names.
TEST_F(VirtualServerSubclient, TheStoragePolicyModeChecksTheRecoveryRightInTheLocalHalvorn) {
    const auto flags = [&](uint32_t halvorn) {
        Reply listed = request("onMsgGetSubClients", {0, halvorn, 5, 106, 111, 121, 0, 0, 0, 0}, kAlice, kOpenSession,
                               kEntriesOnly, [](MessageInfo& info) { info.lookupOptions[2] = 1; });
        uint64_t word = 0;
        std::memcpy(&word, listed.item(9523).data.data(), sizeof word);
        return word & 0x20000;
    };
    EXPECT_EQ(flags(0), 0u) << "a user without the right";
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (2, 'Recovery', '5')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 2, 2, 5)");
    for (const uint32_t halvorn : {0u, 2u, 7u}) EXPECT_EQ(flags(halvorn), 0x20000u) << "Halvorn " << halvorn;
}

// Each read of the backup set's subclient list failing in turn, by type: the
// list stops where a read it needs fails, sends an item whose read is not
// checked as read, and never changes a row.
TEST_F(VirtualServerSubclient, EachReadFailingInTurn) {
    struct Case {
        const char* what;
        uint32_t type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"the parent of the virtual machines", 106, 111, 121,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="121" name="vms" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vcenter"><Subclient id="501" name="default"/><Subclient id="503" name="found one"/><Subclient id="504" name="found two"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \xF5\x01\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9320 VsaBackupViewLevel: \x00\x00\x00\x00 (0)
  9528 VmArchivingRules: 
  9804 VmDynamicContent: 
  9604 VmFilters: 
  9605 VmDiskFilters: 
  9630 VmQuiesceUserName: 
  9631 VmQuiesceUserPassword: 
  9681 VmApplicationUserName: 
  9683 VmSshKeyFilePath: 
  9633 VmDsFreeSpaceRequired: \x00\x00\x00\x00 (0)
  9756 VmUseBackupSetDiskFilters: \x00\x00\x00\x00 (0)
  9632 VmPerformDsFreeSpaceCheck: \x00\x00\x00\x00 (0)
  9478 VsaTransportMode: \x00\x00\x00\x00 (0)
  9321 VsaDiskKeepSnaps: \x00\x00\x00\x00 (0)
  9322 VsaSnapProxyMountPath: 
  9374 VsaEsxServerName: 
  9373 AccountUserName: 
  9410 VsaHostOrCluster: 
  9729 VsaSnapInfo: 
  9778 VmIncludeIndependentDisks: \x00\x00\x00\x00 (0)
  9777 VmIncludeRawDeviceMaps: \x00\x00\x00\x00 (0)
  9499 VsaSnapFlags: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  16117 VmChangeBlockTracking: \x00\x00\x00\x00 (0)
  9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: \xF7\x01\x00\x00found one
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9320 VsaBackupViewLevel: \x00\x00\x00\x00 (0)
  9528 VmArchivingRules: 
  9804 VmDynamicContent: 
  9604 VmFilters: 
  9605 VmDiskFilters: 
  9630 VmQuiesceUserName: 
  9631 VmQuiesceUserPassword: 
  9681 VmApplicationUserName: 
  9683 VmSshKeyFilePath: 
  9633 VmDsFreeSpaceRequired: \x00\x00\x00\x00 (0)
  9756 VmUseBackupSetDiskFilters: \x00\x00\x00\x00 (0)
  9632 VmPerformDsFreeSpaceCheck: \x00\x00\x00\x00 (0)
  9478 VsaTransportMode: \x00\x00\x00\x00 (0)
  9321 VsaDiskKeepSnaps: \x00\x00\x00\x00 (0)
  9322 VsaSnapProxyMountPath: 
  9374 VsaEsxServerName: 
  9373 AccountUserName: 
  9410 VsaHostOrCluster: 
  9729 VsaSnapInfo: snap of 503
  9778 VmIncludeIndependentDisks: \x00\x00\x00\x00 (0)
  9777 VmIncludeRawDeviceMaps: \x00\x00\x00\x00 (0)
  9499 VsaSnapFlags: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  16117 VmChangeBlockTracking: \x00\x00\x00\x00 (0)
  9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: \xF8\x01\x00\x00found two
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9320 VsaBackupViewLevel: \x00\x00\x00\x00 (0)
  9528 VmArchivingRules: 
  9804 VmDynamicContent: 
  9604 VmFilters: 
  9605 VmDiskFilters: 
  9630 VmQuiesceUserName: 
  9631 VmQuiesceUserPassword: 
  9681 VmApplicationUserName: 
  9683 VmSshKeyFilePath: 
  9633 VmDsFreeSpaceRequired: \x00\x00\x00\x00 (0)
  9756 VmUseBackupSetDiskFilters: \x00\x00\x00\x00 (0)
  9632 VmPerformDsFreeSpaceCheck: \x00\x00\x00\x00 (0)
  9478 VsaTransportMode: \x00\x00\x00\x00 (0)
  9321 VsaDiskKeepSnaps: \x00\x00\x00\x00 (0)
  9322 VsaSnapProxyMountPath: 
  9374 VsaEsxServerName: 
  9373 AccountUserName: 
  9410 VsaHostOrCluster: 
  9729 VsaSnapInfo: snap of 504
  9778 VmIncludeIndependentDisks: \x00\x00\x00\x00 (0)
  9777 VmIncludeRawDeviceMaps: \x00\x00\x00\x00 (0)
  9499 VsaSnapFlags: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  16117 VmChangeBlockTracking: \x00\x00\x00\x00 (0)
  9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (271 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="121" name="vms" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vcenter"><Subclient id="501" name="default"/><Subclient id="503" name="found one"/><Subclient id="504" name="found two"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (268 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (267 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \xF5\x01\x00\x00default
- (266 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (272 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (243 more)
)"},
              {{21, 22, 23, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 37, 39, 40, 41}, R"()"},
              {{24, 31, 38}, R"(-   9610 ProxyClient: \x00\x00\x00\x00 (0)
+   9610 ProxyClient: \x00\x00\x00\x00Bad Client Name
)"}})},
        {"a virtual machine's", 106, 112, 122,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="122" name="vm one" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vm one"><Subclient id="502" name="vm"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \xF6\x01\x00\x00vm
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  9729 VsaSnapInfo: snap of 503
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  9729 VsaSnapInfo: snap of 504
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (57 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="122" name="vm one" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vm one"><Subclient id="502" name="vm"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (54 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (53 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \xF6\x01\x00\x00vm
- (52 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (58 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (29 more)
)"},
              {{21, 22, 23}, R"(-   15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
- (3 more)
+   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
+   2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
+   2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
+   2390 PreScanCommand: \x01\x00\x00\x00 (1)
+   2391 PostScanCommand: \x01\x00\x00\x00 (1)
+   2392 PreBackupCommand: \x01\x00\x00\x00 (1)
+   2393 PostBackupCommand: \x01\x00\x00\x00 (1)
+   9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
+   8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
+   8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
+   8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
+   8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
+   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
+   9320 VsaBackupViewLevel: \x00\x00\x00\x00 (0)
+   9528 VmArchivingRules: 
+   9804 VmDynamicContent: 
+   9604 VmFilters: 
+   9605 VmDiskFilters: 
+   9630 VmQuiesceUserName: 
+   9631 VmQuiesceUserPassword: 
+   9681 VmApplicationUserName: 
+   9683 VmSshKeyFilePath: 
+   9633 VmDsFreeSpaceRequired: \x00\x00\x00\x00 (0)
+   9756 VmUseBackupSetDiskFilters: \x00\x00\x00\x00 (0)
+   9632 VmPerformDsFreeSpaceCheck: \x00\x00\x00\x00 (0)
+   9478 VsaTransportMode: \x00\x00\x00\x00 (0)
+   9321 VsaDiskKeepSnaps: \x00\x00\x00\x00 (0)
+   9322 VsaSnapProxyMountPath: 
+   9374 VsaEsxServerName: 
+   9373 AccountUserName: 
+   9410 VsaHostOrCluster: 
+   9729 VsaSnapInfo: 
+   9778 VmIncludeIndependentDisks: \x00\x00\x00\x00 (0)
+   9777 VmIncludeRawDeviceMaps: \x00\x00\x00\x00 (0)
+   9499 VsaSnapFlags: \x00\x00\x00\x00 (0)
+   9519 TurboSubclient: \x00\x00\x00\x00 (0)
+   9610 ProxyClient: \x00\x00\x00\x00 (0)
+   16117 VmChangeBlockTracking: \x00\x00\x00\x00 (0)
+   9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
+   9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
)"},
              {{24, 25, 26}, R"(-   15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
- (3 more)
)"},
              {{27, 28, 31, 32, 33, 34, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48}, R"()"},
              {{29, 30}, R"(-   9729 VsaSnapInfo: snap of 503
- (1 more)
)"},
              {{35, 36, 49, 50}, R"(-   15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
- (1 more)
+   15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
+   9729 VsaSnapInfo: 
)"},
              {{43, 44}, R"(-   15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
- (1 more)
)"}})},
        {"another backup set", 106, 111, 123,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="123" name="other" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vcenter"><Subclient id="505" name="elsewhere"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \xF9\x01\x00\x00elsewhere
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><App_VirtualServerSubclientProp autoDetectVMOwner="0" vmBlockLevelReplication="0" vmDelayedCatalog="0" vmCatalogFileDetails="0" vmCatalogFileDetailsForSnap="0" retainSnap="0" useVMCheckpointSetting="0"><retention retentionOverride="0" snapsToRetain="0" /></App_VirtualServerSubclientProp>
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9320 VsaBackupViewLevel: \x00\x00\x00\x00 (0)
  9528 VmArchivingRules: 
  9804 VmDynamicContent: 
  9604 VmFilters: 
  9605 VmDiskFilters: 
  9630 VmQuiesceUserName: 
  9631 VmQuiesceUserPassword: 
  9681 VmApplicationUserName: 
  9683 VmSshKeyFilePath: 
  9633 VmDsFreeSpaceRequired: \x00\x00\x00\x00 (0)
  9756 VmUseBackupSetDiskFilters: \x00\x00\x00\x00 (0)
  9632 VmPerformDsFreeSpaceCheck: \x00\x00\x00\x00 (0)
  9478 VsaTransportMode: \x00\x00\x00\x00 (0)
  9321 VsaDiskKeepSnaps: \x00\x00\x00\x00 (0)
  9322 VsaSnapProxyMountPath: 
  9374 VsaEsxServerName: 
  9373 AccountUserName: 
  9410 VsaHostOrCluster: 
  9729 VsaSnapInfo: snap of 505
  9778 VmIncludeIndependentDisks: \x00\x00\x00\x00 (0)
  9777 VmIncludeRawDeviceMaps: \x00\x00\x00\x00 (0)
  9499 VsaSnapFlags: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  16117 VmChangeBlockTracking: \x00\x00\x00\x00 (0)
  9794 CrossAccountDocument: <?xml version='1.0' encoding='UTF-8'?><App_RDSSubclient enableCrossAccount="0" enableCrossAccountFullCopy="0"><crossAccount destinationAccountId="0" destinationAccessKey=""><destinationClient clientId="0" /></crossAccount></App_RDSSubclient>
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (93 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="123" name="other" clientId="5" clientName="alpha" appTypeId="106" agent="Virtual Server" instance="vcenter"><Subclient id="505" name="elsewhere"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (90 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (89 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \xF9\x01\x00\x00elsewhere
- (88 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (94 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (65 more)
)"},
              {{21, 22, 23, 25, 26, 27}, R"()"},
              {{24}, R"(-   9610 ProxyClient: \x00\x00\x00\x00 (0)
+   9610 ProxyClient: \x00\x00\x00\x00Bad Client Name
)"}})},
    };
    for (const Case& c : cases) {
        const auto list = [&] {
            return request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                           kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        };
        EXPECT_EQ(readsDeniedInTurn(list, lastResult, m_secure), c.expected) << c.what;
    }
}

}  // namespace virtual_server_subclient_test
