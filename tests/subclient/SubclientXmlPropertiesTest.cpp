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
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace subclient_xml_properties_test {

// Agent type numbers, used in two ways: as the type an edit is sent for and as the tail of the
// subclient's name. kDag therefore shows up as "xml53" and kEndpoint as "xml127" in the expected
// records, so changing a number changes those texts too.
constexpr uint32_t kLinuxFs = 29, kDag = 53, kArchiver = 56, kVirtualServer = 106, kEndpoint = 127, kOracle = 22,
                   kDocumentum = 128;

// Fixture that turns a settings document into one complete edit request and offers three views of
// the result. write() answers whether the edit went through, outcomeOf() gives the full text of
// answer, rows, records and log, and auditCount() counts one message. The tests often send several
// documents to the same subclient, because what a writer records depends on what is already
// stored. The order of the calls inside a test is therefore part of what it checks.
class SubclientXmlPropertiesTest : public SubclientEditFixture {
protected:
    // The name is derived from the agent type, so a record that mentions the subclient can be
    // predicted: type 22 gives "xml22". Tests call this once per type and keep the id for their
    // later edits.
    uint32_t subclientOf(uint32_t appType) { return subclientRow(appType, "xml" + std::to_string(appType)); }

    // Sends `text` as the XML item of an edit of `subclient`, then commits.
    bool write(uint32_t appType, uint32_t subclient, const std::string& text) {
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        // The backup set, its modification time and the subclient id precede the document they
        // apply to, and the commit item closes the request. The time has to agree with the stored
        // one, because the dispatcher refuses an edit whose time does not match. That is why
        // weeklyTime() is asked again for each edit instead of being kept from an earlier one.
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        // Reduces the answer to success or failure of the edit. Tests that need to know what was
        // stored or recorded must look it up afterwards.
        return edited(send(items));
    }
    // Overload for a document built in the test. It serializes the document and hands the text to
    // the overload above, so both forms send the same items. Text that is not a valid document can
    // be sent through the string form alone.
    bool write(uint32_t appType, uint32_t subclient, const FkMessageBase& document) {
        // The message library is initialized before the document is serialized, the same order as
        // at the other places in these tests that produce XML.
        FkMessageBase::Initialize();
        return write(appType, subclient, document.getSerializedXMLString());
    }

    // The whole outcome of `text` sent as the XML item of an edit of `subclient`.
    std::string outcomeOf(uint32_t appType, uint32_t subclient, const std::string& text) {
        // Sets the time of the stored backup sets back to the constant, with no WHERE clause. An
        // earlier edit may have moved it, and the request below sends kWeeklyTime, which must
        // match. It also keeps the expected texts stable: they contain 1700000000 as the bytes 00
        // F1 53 65, the last two printed as "Se".
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        // The request is sent inside the lambda so that whole() can observe what happens around
        // it. The second half of its result is the text compared by the tests: the answer, then
        // the rows that changed, the records and, where there is one, the log.
        return whole([&] { return send(items); }).second;
    }
    // Static, so that a lambda without captures can call it, as the one building the archive
    // options does.
    static std::string serialized(const FkMessageBase& document) {
        FkMessageBase::Initialize();
        return document.getSerializedXMLString();
    }

    // Counts over the whole audit table and not per subclient or per edit. The number grows over
    // the edits of a test, so an edit that records nothing is shown by an unchanged count.
    long long auditCount(uint32_t messageId) {
        return number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {messageId});
    }
};

// Sends the same undecodable text for eight agent types. Where a writer takes the document, the
// failed decoding makes the edit fail although a commit item follows. Where none does, the text is
// ignored and the edit succeeds. The archive options row matters because that writer stores the
// text as it came, and still has to reject one that does not decode.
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
        // The Windows file system case uses the subclient the fixture already has; the other types
        // get a new one.
        const uint32_t subclient = c.appType == kFileSystem ? docs : subclientOf(c.appType);
        EXPECT_EQ(write(c.appType, subclient, "<not a document"), c.edited);
    }
}

// Covers two writers that flatten a list into one text property. Both end an entry with a newline,
// but they differ in order: the links come out by path, the rules as they were sent.
TEST_F(SubclientXmlPropertiesTest, UnixLinksAndMigrationRulesAreStoredAsSent) {
    const uint32_t unix = subclientOf(kLinuxFs);
    EVGui::DiscoverSymbolicLinkResp links;
    EVGui::DiscoverSymbolicLinkResp link;
    // The two numbers after a value are the field's position and its number, as the cross-account
    // test spells out with pos and num. They can differ: the list of targets is at position 2 with
    // number 5.
    link.setstring("/lnk", 1, 1);
    link.setliststring({"/target/a", "/target/b"}, 2, 5);
    EVGui::DiscoverSymbolicLinkResp other;
    other.setstring("/data", 1, 1);
    other.setliststring({"/mnt/data"}, 2, 5);
    // The same message type serves as the single link and as the outer document, which holds the
    // links in its list field.
    links.setlistobject(std::vector<EVGui::DiscoverSymbolicLinkResp>{link, other}, 1, 1);
    ASSERT_TRUE(write(kLinuxFs, unix, links));
    // One line per link: the path, then its targets, separated by tabs. "/data" comes first
    // although the document lists "/lnk" first, so the expected text must not follow the order of
    // the vector above.
    EXPECT_EQ(property(unix, "SymbolicLinkContentAssociations"), "/data\t/mnt/data\n/lnk\t/target/a\t/target/b\n");

    // The archivers mark their backup set at the pre-scan, which the
    // dispatcher's time check then refuses: the writer is called directly.
    const uint32_t archiver = subclientOf(kArchiver);
    // The steps up to initSubclientConfByApptype() prepare by hand what the direct call works on:
    // the ids, then the agent type and backup set, then the configuration of that type. They are
    // ASSERTs where they can fail, since a result of processXmlItem() on a half-prepared object
    // would say nothing about the writer.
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
    // The rules keep the order of the document: "older" stays before "larger", which sorting would
    // have reversed. The last rule ends with a newline as well.
    EXPECT_EQ(property(archiver, "ArchiverRules"), "older than 90 days\nlarger than 10 MB\n");
}

// Two edits of one DAG subclient, the second on top of the first. They show that the databases are
// replaced as a set, so one missing from the new document loses its current row, and that a
// message is recorded for what changed and not for what was sent.
TEST_F(SubclientXmlPropertiesTest, DagDatabasesAreOnePropertyEachWithTheirServer) {
    const uint32_t dag = subclientOf(kDag);
    // Builds the nested document: the outer message holds the options in field 2, and the options
    // hold the selection in field 1, the active copy in field 2 and the databases in field 5. All
    // three levels use the same message type. A database carries two server fields, and the one
    // for the other kind of selection gets a prefix: selection 2 with "ex9" sends "auto-ex9" and
    // "ex9".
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
    // Reads the current databases. Replaced rows stay in the table with the time of their
    // replacement in `modified`, so the condition on 0 is what leaves them out. The sort order
    // makes the indexes used below dependable.
    auto databases = [&] {
        return column("SELECT attrName || ' ' || attrVal FROM APP_SubClientProp WHERE componentNameId = " +
                      std::to_string(dag) + " AND attrType = 126 AND modified = 0 ORDER BY attrName");
    };
    ASSERT_TRUE(write(kDag, dag, document(1, {{"db1", "ex1"}, {"db2", "ex2"}})));
    const std::vector<std::string> first = databases();
    ASSERT_EQ(first.size(), 2u);
    // Eight characters are the three of "db1", the four of the suffix and the blank that the query
    // puts between name and value.
    EXPECT_EQ(first[0].substr(0, 8), "db10x12 ") << "the name and the four characters 0x12";
    EXPECT_NE(first[0].find("ex1"), std::string::npos);
    // The document holds the active copy field alone, whose bit has the value 1; the passive copy
    // would add 2 and the last preference 4.
    EXPECT_EQ(property(dag, "DAGBackupOption"), "1");
    EXPECT_EQ(auditCount(0x53000379), 1) << "the active copy option is new";
    EXPECT_EQ(auditCount(0x53000378), 1) << "the selection became automatic";

    // Manual selection: db1 moves to its manual server, db2 is dropped.
    ASSERT_TRUE(write(kDag, dag, document(2, {{"db1", "ex9"}})));
    const std::vector<std::string> second = databases();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].substr(0, 8), "db10x12 ");
    EXPECT_NE(second[0].find("ex9"), std::string::npos);
    // The count is cumulative: one from storing the automatic selection, one from changing it to
    // manual.
    EXPECT_EQ(auditCount(0x53000378), 2);
    EXPECT_EQ(auditCount(0x53000379), 1) << "the option was stored already";
}

// Sends one and the same text twice. It is serialized once and kept, because the stored property
// is expected to equal the sent text character by character.
TEST_F(SubclientXmlPropertiesTest, ArchiveOptionsAreWrittenOnlyWhenTheTextDiffers) {
    const uint32_t oracle = subclientOf(kOracle);
    App::DatabaseArchiveOptions options;
    options.setint64(30, 1, 1);
    FkMessageBase::Initialize();
    const std::string text = options.getSerializedXMLString();
    // Counts replaced rows too, as there is no condition on `modified`. A needless rewrite would
    // close the first row and add another, giving 2, while the value read through property() would
    // look the same.
    auto rows = [&] {
        return number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2",
                      {oracle, "DBArchiveConfigXML"});
    };
    ASSERT_TRUE(write(kOracle, oracle, text));
    EXPECT_EQ(property(oracle, "DBArchiveConfigXML"), text);
    ASSERT_TRUE(write(kOracle, oracle, text));
    EXPECT_EQ(rows(), 1) << "the same text writes nothing";
}

// Three edits of one subclient, each starting from what the one before stored. They contrast two
// ways of treating a field the document lacks: a missing owner field is stored as 0, whereas a
// missing file-details field leaves the stored 1 alone.
TEST_F(SubclientXmlPropertiesTest, VirtualServerProxiesAndOptions) {
    const uint32_t vs = subclientOf(kVirtualServer);
    namespace Fields = App::VirtualServerSubclientPropFields;
    // `fileDetails` -1: the document leaves the flag out.
    auto document = [](bool ownerDetection, int fileDetails) {
        App::VirtualServerSubclientProp props;
        KzEntities::GenericEntity proxy;
        proxy.setint64(7, 1, 1);
        props.setlistobject(Fields::proxies, std::vector<KzEntities::GenericEntity>{proxy});
        // With false the field is left out and not sent as 0, since its absence is the case under
        // test.
        if (ownerDetection) props.setint64(Fields::autoDetectVMOwner, 1);
        if (fileDetails >= 0) props.setint64(Fields::vmCatalogFileDetails, fileDetails);
        props.setint64(Fields::retainSnap, 1);
        return props;
    };
    ASSERT_TRUE(write(kVirtualServer, vs, document(true, 1)));
    // The property holds a text built from the proxies and not the bare id 7, so the test looks
    // for a part of it and prints the whole value on failure.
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

// Three edits move the subclient from group 4 to group 6 and back. The old group's name is looked
// up by its id, the new group's name is taken from the document, and so the groups must be seeded
// before the first edit.
TEST_F(SubclientXmlPropertiesTest, EdcClientGroupAndDiscoveryTypes) {
    const uint32_t edc = subclientOf(kEndpoint);
    seedClientGroup(4, "laptops");
    seedClientGroup(6, "desktops");
    namespace GroupFields = KzEntities::ClientGroupEntityFields;
    // The name pattern is sent with either criteria value, so an empty property after criteria 2
    // shows that the writer left it out, not that the document lacked it. Without groupName the
    // name field is absent, which the records show as an empty argument.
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
    // The types keep their order in the document, 33 before 29, with a newline after each.
    EXPECT_EQ(property(edc, "AppTypesForDiscover"), "33\n29\n");
    EXPECT_EQ(property(edc, "DiscoverNamePattern"), "") << "the name pattern is for criteria 1";
    EXPECT_EQ(auditCount(0x53000363), 1);

    // Drops the records of the first edit, so that the exact comparison below sees those of the
    // second alone. That edit changes both the group and the criteria and yields two comments, the
    // group first.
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

    // The criteria stay at 1 here, so no discovery comment follows and the group comment is the
    // last one. Had they changed as well, back() would not return the group comment.
    ASSERT_TRUE(write(kEndpoint, edc, document(4, 1, "laptops")));
    EXPECT_EQ(recordedAlertComments().back(), "53000366 desktops laptops") << "the old group and the new by name";
    const std::vector<std::string> audits = recordedAudits();
    EXPECT_NE(std::find_if(audits.begin(), audits.end(),
                           [](const std::string& line) {
                               // rfind() with position 0 tests whether the line starts with the
                               // message number, and the two leading blanks belong to the format
                               // of a parameter line. Both names must be in the same line, since
                               // the records of the previous edit are still in the list.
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
    // The outer flag is set, while the full-copy flag is left out on purpose, to tell a missing
    // field from one that is off.
    rds.setint64(1, App::RDSSubclientFields::enableCrossAccount.pos, App::RDSSubclientFields::enableCrossAccount.num);
    App::Record2152 account;
    KzEntities::ClientEntity destination;
    destination.setint64(kClient, 0, 0);
    account.setObjectAccessor(destination, 1, 1);
    // Larger than 32 bits can hold (4294967295), so the value has to pass through the 64-bit field
    // and come out as decimal text without being cut.
    account.setint64(123456789012, 2, 2);
    account.setstring("AKIA-KEY", 3, 3);
    rds.setObjectAccessor(account, 7, 7);
    FkMessageBase::Initialize();
    const std::string xml = rds.getSerializedXMLString();

    EvSubClient sc;
    // The writer is called directly with a configuration bound to the subclient, so no dispatcher,
    // commit or backup set time is involved here.
    SubclientConf conf(subclient);
    // The bad document goes first, while nothing is stored yet. After a good one, the empty
    // property checked next could no longer show that the failure wrote nothing.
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

// The archive options of a SQL Server subclient go to its own settings, an
// Oracle subclient's to the Oracle ones: stored when the text differs.
TEST_F(SubclientXmlPropertiesTest, ArchiveOptionsOfSqlServerAndOracleSubclients) {
    constexpr uint32_t kSqlServer = 81;
    // The declarators are initialized from left to right, so the SQL Server subclient gets id 6
    // and the Oracle one id 7. The expected texts contain both ids, so swapping the two breaks
    // them.
    const uint32_t sqlServer = subclientOf(kSqlServer), oracle = subclientOf(kOracle);
    auto options = [](int64_t days) {
        App::DatabaseArchiveOptions document;
        document.setint64(days, 1, 1);
        return serialized(document);
    };
    struct Case {
        const char* what;
        uint32_t appType, subclient;
        int64_t days;
        const char* outcome;
    };
    // The cases share one database and must run in this order. The first adds row 1, the second
    // changes no row, the third closes row 1 and adds row 2, and the Oracle case adds row 3 for
    // its own subclient. A closed row appears as a "-" and a "+" line with the same id, differing
    // in `modified`. The audit of the edit itself is recorded even when the text is the same and
    // no row changes.
    const Case cases[] = {
        {"SQL Server, nothing stored", kSqlServer, sqlServer, 30, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml81\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (xml81)
)"},
        {"SQL Server, the same text", kSqlServer, sqlServer, 30, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml81\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (xml81)
)"},
        {"SQL Server, another text", kSqlServer, sqlServer, 45, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml81\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="45" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (xml81)
)"},
        {"Oracle beside it", kOracle, oracle, 30, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00xml22\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=DBArchiveConfigXML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_DatabaseArchiveOptions f1_1="30" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml22)
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An EXPECT lets the later cases run after a mismatch. As they build on the rows stored
        // before, the first case that fails is the one to look at.
        EXPECT_EQ(outcomeOf(c.appType, c.subclient, options(c.days)), c.outcome);
    }
}

// The DAG backup options: each of the three fields the document holds sets
// its bit; a field present over a stored set without its bit records the
// copy it names (the active and the passive one), a field left out keeps
// nothing of its bit and records nothing.
TEST_F(SubclientXmlPropertiesTest, DagBackupOptionsRecordTheCopiesTheStoredSetLacks) {
    const uint32_t dag = subclientOf(kDag);
    // Stands for a field that is not sent, which is different from one sent as 0: a passive copy
    // at 0 can still record its message, a missing one cannot.
    constexpr int kLeftOut = -1;
    struct Case {
        const char* what;
        int64_t selection;  // kLeftOut: no options object
        // Kept in the order of their field numbers 2, 3 and 4, with the bits 1, 2 and 4 in the
        // stored set.
        int active, passive, lastPreference;
        const char* outcome;
    };
    // The stored set runs 3, 3, 5, 1, 2, 2 through the cases. In the third, active 1, passive 0
    // and preference 1 give 1 + 4 = 5; the passive field records nothing, as the stored 3 has its
    // bit. In the fourth the same 0 meets 5, which lacks bit 2, so 0x5300037A is recorded although
    // the copy is off. The new preference bit has no message. An alert and its log line appear
    // just in the cases that record an option message.
    const Case cases[] = {
        {"the active and the passive copy over nothing stored", 1, 1, 1, kLeftOut, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x53000379 text=0x53000379 (xml53)
  messageId=0x5300037A text=0x5300037A (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000378 (xml53)\n0x53000379 (xml53)\n0x5300037A (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000379 argumentType=11 sequence=2 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=11 sequence=3 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x53000379 (xml53); 0x5300037A (xml53)]
)"},
        {"the same options again", 1, 1, 1, kLeftOut, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
)"},
        {"the passive copy off, the last activation preference on", 1, 1, 0, 1, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=3 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
)"},
        {"the passive copy field at 0 over a set without its bit", 1, 1, 0, kLeftOut, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=5 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x5300037A text=0x5300037A (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300037A (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=11 sequence=1 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x5300037A (xml53)]
)"},
        {"the passive copy alone, manual selection", 2, kLeftOut, 1, kLeftOut, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=isselectionTypeAutomatic attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=isselectionTypeAutomatic attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=DAGBackupOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
  messageId=0x53000378 text=0x53000378 (xml53)
  messageId=0x5300037A text=0x5300037A (xml53)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000378 (xml53)\n0x5300037A (xml53)
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000378 argumentType=11 sequence=1 text=xml53
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300037A argumentType=11 sequence=2 text=xml53
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000378 (xml53); 0x5300037A (xml53)]
)"},
        {"a document without options", kLeftOut, kLeftOut, kLeftOut, kLeftOut, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00xml53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (xml53)
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jov::SubClientProps props, options;
        // Leaving out the options object is a case of its own, distinct from sending one with no
        // copy fields. Selection 1 is stored as isselectionTypeAutomatic 1, selection 2 as 0.
        if (c.selection != kLeftOut) {
            options.setint64(c.selection, 1, 1);
            const int fields[] = {c.active, c.passive, c.lastPreference};
            // The field number serves as position and number alike, and field - 2 is its index in
            // the array: field 3 reads fields[1], the passive copy.
            for (int field = 2; field <= 4; ++field)
                if (fields[field - 2] != kLeftOut) options.setint64(fields[field - 2], field, field);
            props.setObjectAccessor(options, 2, 2);
        } else {
            // Gives the document some content, so it is a valid one that merely lacks the options.
            // The stored selection and copies are then left as they are, which the last expected
            // text shows as "rows: none".
            props.setint64(1, 1, 1);
        }
        EXPECT_EQ(outcomeOf(kDag, dag, serialized(props)), c.outcome);
    }
}

}  // namespace subclient_xml_properties_test
