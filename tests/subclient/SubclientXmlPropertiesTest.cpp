// The agents' XML documents of subclient settings, sent through the property
// dispatcher with the commit item: what each writer stores and records, and
// the documents that fail their item.

#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace subclient_xml_properties_test {

constexpr uint32_t kLinuxFs = 29, kDag = 53, kArchiver = 56, kVirtualServer = 106, kEndpoint = 127, kOracle = 22,
                   kDocumentum = 128;

class SubclientXmlPropertiesTest : public SubclientEditFixture {
protected:
    uint32_t subclientOf(uint32_t appType) { return subclientRow(appType, "xml" + std::to_string(appType)); }

    // Sends `text` as the XML item of an edit of `subclient`, then commits.
    bool write(uint32_t appType, uint32_t subclient, const std::string& text) {
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        return edited(send(items));
    }
    bool write(uint32_t appType, uint32_t subclient, const FkMessageBase& document) {
        FkMessageBase::Initialize();
        return write(appType, subclient, document.getSerializedXMLString());
    }

    long long auditCount(uint32_t messageId) {
        return number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {messageId});
    }
};

TEST_F(SubclientXmlPropertiesTest, ADocumentThatDoesNotDecodeFailsItsItemOnlyWhereAWriterTakesIt) {
    struct Case {
        const char* what;
        uint32_t appType;
        bool edited;
    };
    const Case cases[] = {
        {"a Windows file system has no writer", kFileSystem, true},
        {"the Unix writer", kLinuxFs, false},
        {"the DAG writer", kDag, false},
        {"the migration writer", kArchiver, false},
        {"the virtual-server writer", kVirtualServer, false},
        {"the EDC writer", kEndpoint, false},
        {"the archive options writer", kOracle, false},
        {"the Documentum writer", kDocumentum, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t subclient = c.appType == kFileSystem ? docs : subclientOf(c.appType);
        EXPECT_EQ(write(c.appType, subclient, "<not a document"), c.edited);
    }
}

TEST_F(SubclientXmlPropertiesTest, UnixLinksAndMigrationRulesAreStoredAsSent) {
    const uint32_t unix = subclientOf(kLinuxFs);
    EVGui::DiscoverSymbolicLinkResp links;
    EVGui::DiscoverSymbolicLinkResp link;
    link.setstring("/lnk", 1, 1);
    link.setliststring({"/target/a", "/target/b"}, 2, 5);
    EVGui::DiscoverSymbolicLinkResp other;
    other.setstring("/data", 1, 1);
    other.setliststring({"/mnt/data"}, 2, 5);
    links.setlistobject(std::vector<EVGui::DiscoverSymbolicLinkResp>{link, other}, 1, 1);
    ASSERT_TRUE(write(kLinuxFs, unix, links));
    EXPECT_EQ(property(unix, "SymbolicLinkContentAssociations"), "/data\t/mnt/data\n/lnk\t/target/a\t/target/b\n");

    // The archivers mark their backup set at the pre-scan, which the
    // dispatcher's time check then refuses: the writer is called directly.
    const uint32_t archiver = subclientOf(kArchiver);
    EvSubClient sc;
    AppIdInfo info;
    info.halvornId = 2;
    info.subclientId = archiver;
    sc.m_appId.setAppIdInfo(info);
    ASSERT_EQ(sc.m_appId.getApplicationId(), 0);
    sc.m_appType = kArchiver;
    sc.m_backupSetId = kWeekly;
    ASSERT_TRUE(sc.initSubclientConfByApptype(kArchiver, kWeekly));
    Jov::ExchangeMigRules rules;
    rules.setliststring({"older than 90 days", "larger than 10 MB"}, 1, 1);
    FkMessageBase::Initialize();
    std::string text = rules.getSerializedXMLString();
    EXPECT_EQ(sc.processXmlItem(text, kArchiver, kAdmin), EvSubClient::kXmlDone);
    EXPECT_EQ(property(archiver, "ArchiverRules"), "older than 90 days\nlarger than 10 MB\n");
}

TEST_F(SubclientXmlPropertiesTest, DagDatabasesAreOnePropertyEachWithTheirServer) {
    const uint32_t dag = subclientOf(kDag);
    auto document = [](int64_t selection, const std::vector<std::pair<std::string, std::string>>& databases) {
        Jov::SubClientProps props;
        Jov::SubClientProps options;
        options.setint64(selection, 1, 1);
        options.setint64(1, 2, 2);
        std::vector<Jov::SubClientProps> list;
        for (const auto& [name, server] : databases) {
            Jov::SubClientProps database;
            database.setstring(name, 1, 1);
            database.setstring(selection == 1 ? server : "auto-" + server, 2, 5);
            database.setstring(selection == 1 ? "manual-" + server : server, 3, 9);
            list.push_back(database);
        }
        options.setlistobject(list, 5, 5);
        props.setObjectAccessor(options, 2, 2);
        return props;
    };
    auto databases = [&] {
        return column("SELECT attrName || ' ' || attrVal FROM APP_SubClientProp WHERE componentNameId = " +
                      std::to_string(dag) + " AND attrType = 126 AND modified = 0 ORDER BY attrName");
    };
    ASSERT_TRUE(write(kDag, dag, document(1, {{"db1", "ex1"}, {"db2", "ex2"}})));
    const std::vector<std::string> first = databases();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].substr(0, 8), "db10x12 ") << "the name and the four characters 0x12";
    EXPECT_NE(first[0].find("ex1"), std::string::npos);
    EXPECT_EQ(property(dag, "DAGBackupOption"), "1");
    EXPECT_EQ(auditCount(0x53000379), 1) << "the active copy option is new";
    EXPECT_EQ(auditCount(0x53000378), 1) << "the selection became automatic";

    // Manual selection: db1 moves to its manual server, db2 is dropped.
    ASSERT_TRUE(write(kDag, dag, document(2, {{"db1", "ex9"}})));
    const std::vector<std::string> second = databases();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].substr(0, 8), "db10x12 ");
    EXPECT_NE(second[0].find("ex9"), std::string::npos);
    EXPECT_EQ(auditCount(0x53000378), 2);
    EXPECT_EQ(auditCount(0x53000379), 1) << "the option was stored already";
}

TEST_F(SubclientXmlPropertiesTest, ArchiveOptionsAreWrittenOnlyWhenTheTextDiffers) {
    const uint32_t oracle = subclientOf(kOracle);
    App::DatabaseArchiveOptions options;
    options.setint64(30, 1, 1);
    FkMessageBase::Initialize();
    const std::string text = options.getSerializedXMLString();
    auto rows = [&] {
        return number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2",
                      {oracle, "DBArchiveConfigXML"});
    };
    ASSERT_TRUE(write(kOracle, oracle, text));
    EXPECT_EQ(property(oracle, "DBArchiveConfigXML"), text);
    ASSERT_TRUE(write(kOracle, oracle, text));
    EXPECT_EQ(rows(), 1) << "the same text writes nothing";
}

TEST_F(SubclientXmlPropertiesTest, VirtualServerProxiesAndOptions) {
    const uint32_t vs = subclientOf(kVirtualServer);
    namespace Fields = App::VirtualServerSubclientPropFields;
    // `fileDetails` -1: the document leaves the flag out.
    auto document = [](bool ownerDetection, int fileDetails) {
        App::VirtualServerSubclientProp props;
        KzEntities::GenericEntity proxy;
        proxy.setint64(7, 1, 1);
        props.setlistobject(Fields::proxies, std::vector<KzEntities::GenericEntity>{proxy});
        if (ownerDetection) props.setint64(Fields::autoDetectVMOwner, 1);
        if (fileDetails >= 0) props.setint64(Fields::vmCatalogFileDetails, fileDetails);
        props.setint64(Fields::retainSnap, 1);
        return props;
    };
    ASSERT_TRUE(write(kVirtualServer, vs, document(true, 1)));
    EXPECT_NE(property(vs, "ProxyList").find("MemberServer"), std::string::npos) << property(vs, "ProxyList");
    EXPECT_EQ(property(vs, "AutoDetectVMOwnerSet"), "1");
    EXPECT_EQ(property(vs, "RetainSnapSet"), "1");
    EXPECT_EQ(property(vs, "VMCatalogFileDetailsSet"), "1");
    EXPECT_EQ(auditCount(0x5400029C), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = ?1", {Msg::VCloudMemberServersAdded}), 1)
        << "the first proxy list is audited as added";

    ASSERT_TRUE(write(kVirtualServer, vs, document(false, 1)));
    EXPECT_EQ(property(vs, "AutoDetectVMOwnerSet"), "0") << "no owner field turns detection off";
    EXPECT_EQ(auditCount(0x5400029C), 1) << "the unchanged file-details flag records nothing";

    ASSERT_TRUE(write(kVirtualServer, vs, document(false, -1)));
    EXPECT_EQ(property(vs, "VMCatalogFileDetailsSet"), "1") << "a flag the document leaves out stays";
    EXPECT_EQ(auditCount(0x5400029C), 1);
}

TEST_F(SubclientXmlPropertiesTest, EdcClientGroupAndDiscoveryTypes) {
    const uint32_t edc = subclientOf(kEndpoint);
    seedClientGroup(4, "laptops");
    seedClientGroup(6, "desktops");
    namespace GroupFields = KzEntities::ClientGroupEntityFields;
    auto document = [](int64_t group, int64_t criteria, const char* groupName = nullptr) {
        Jov::EDCSubClient edcDocument;
        KzEntities::ClientGroupEntity entity;
        entity.setint64(GroupFields::clientGroupId, group);
        if (groupName) entity.setstring(GroupFields::clientGroupName, groupName);
        edcDocument.setObjectAccessor(entity, 3, 3);
        Jov::EDCSubClient discovery;
        discovery.setint64(criteria, 4, 7);
        discovery.setstring("lap*", 1, 1);
        discovery.setlistint64({33, 29}, 2, 5);
        edcDocument.setObjectAccessor(discovery, 2, 2);
        return edcDocument;
    };
    ASSERT_TRUE(write(kEndpoint, edc, document(4, 2)));
    EXPECT_EQ(property(edc, "Associated Client Group Id"), "4");
    EXPECT_EQ(property(edc, "AppTypesForDiscover"), "33\n29\n");
    EXPECT_EQ(property(edc, "DiscoverNamePattern"), "") << "the name pattern is for criteria 1";
    EXPECT_EQ(auditCount(0x53000363), 1);

    forgetRecords();
    ASSERT_TRUE(write(kEndpoint, edc, document(6, 1)));
    EXPECT_EQ(property(edc, "DiscoverNamePattern"), "lap*");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 127 instance 1 backup set 31 subclient 6",
                  "  53000366 [laptops] []",
                  "  53000363 [xml127]",
              }))
        << "the old group by name; the new one has no name in the document";

    ASSERT_TRUE(write(kEndpoint, edc, document(4, 1, "laptops")));
    EXPECT_EQ(recordedAlertComments().back(), "53000366 desktops laptops") << "the old group and the new by name";
    const std::vector<std::string> audits = recordedAudits();
    EXPECT_NE(std::find_if(audits.begin(), audits.end(),
                           [](const std::string& line) {
                               return line.rfind("  53000366 ", 0) == 0 && line.find("desktops") != std::string::npos &&
                                      line.find("laptops") != std::string::npos;
                           }),
              audits.end())
        << "the audit names both groups";
}

}  // namespace subclient_xml_properties_test

namespace subclient_xml_properties_test {

// The cloud database writer stores the cross-account settings the document
// holds; a document that does not decode answers the decoder's code and
// writes nothing.
TEST_F(SubclientXmlPropertiesTest, CrossAccountSettingsOfACloudDatabaseSubclient) {
    const uint32_t subclient = subclientOf(kVirtualServer);
    App::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    App::RDSSubclient rds;
    rds.setint64(1, App::RDSSubclientFields::enableCrossAccount.pos, App::RDSSubclientFields::enableCrossAccount.num);
    App::Record2152 account;
    KzEntities::ClientEntity destination;
    destination.setint64(kClient, 0, 0);
    account.setObjectAccessor(destination, 1, 1);
    account.setint64(123456789012, 2, 2);
    account.setstring("AKIA-KEY", 3, 3);
    rds.setObjectAccessor(account, 7, 7);
    FkMessageBase::Initialize();
    const std::string xml = rds.getSerializedXMLString();

    EvSubClient sc;
    SubclientConf conf(subclient);
    EXPECT_NE(sc.setAWSSharedProperties(&conf, "<not a document"), 0);
    EXPECT_EQ(property(subclient, "EnableCrossAccount"), "");
    EXPECT_EQ(sc.setAWSSharedProperties(&conf, xml), 0);
    EXPECT_EQ(property(subclient, "EnableCrossAccount"), "1");
    EXPECT_EQ(property(subclient, "EnableCrossAccountFullCopy"), "") << "a field the document lacks stays unset";
    EXPECT_EQ(property(subclient, "CADestClient"), std::to_string(kClient));
    EXPECT_EQ(property(subclient, "CADestAccountId"), "123456789012");
    EXPECT_EQ(property(subclient, "CADestAccessKey"), "AKIA-KEY");
    EXPECT_NE(sc.setAWSSharedProperties(nullptr, xml), 0) << "no configuration to write to";
}

}  // namespace subclient_xml_properties_test
