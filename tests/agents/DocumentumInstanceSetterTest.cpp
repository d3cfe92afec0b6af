#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "platform/log/EvDebug.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace documentum_instance_setter_test {

// The Documentum agent (128) on client alpha: its properties as an XML
// document in text items of at most 4103 bytes.
class DocumentumInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kDocumentum = 128;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (128, 'Documentum', 'Documentum')");
        seedAgent(5, 128);
    }

    static std::string document(const std::string& repository, const std::string& docbase) {
        return "<Jov_DocumentumInstanceProperties>" + repository + docbase + "</Jov_DocumentumInstanceProperties>";
    }
    static std::string fullDocument(const std::string& password = "docbase-secret") {
        return document(
            "<documentumRepository docBaseName=\"docs\" documentumHomePath=\"/opt/dctm\" dmHome=\"/opt/dm\">"
            "<userAccount userName=\"dmadmin\" password=\"" +
                password + "\" password_enc=\"1\" /></documentumRepository>",
            "<docbaseProperties version=\"7.3\" databaseId=\"db9\" databaseType=\"2\" ftiEnabled=\"1\">"
            "<saList saName=\"sa1\" saPath=\"/sa1\"><client id=\"5\" /></saList>"
            "<saList saName=\"sa2\" saPath=\"/sa2\"><client id=\"5\" /></saList>"
            "<ftiList ftiName=\"idx\"><client id=\"6\" /><ftiPath>a b</ftiPath><ftiPath>c+d</ftiPath>"
            "<ftiPath></ftiPath></ftiList>"
            "<ftiList ftiName=\"no client\"><client /><ftiPath>x</ftiPath></ftiList>"
            "</docbaseProperties>");
    }
    static RequestItems documentum(uint32_t operation, uint32_t instance, const std::string& xml,
                                   const std::string& name = "docs") {
        RequestItems items = request(kDocumentum, operation, instance, name);
        for (size_t at = 0; at < xml.size(); at += 4000) items.text(itemId(Item::XmlText), xml.substr(at, 4000));
        return items;
    }

    static std::vector<std::string> subclientsOf(uint64_t instance) {
        return column(
            "SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
            "ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
    }
    static std::string subclientProperty(uint64_t instance, const std::string& subclient, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId WHERE "
            "a.instance = " +
            std::to_string(instance) + " AND a.subclientName = '" + subclient + "' AND p.attrName = '" + name +
            "' AND p.modified = 0");
        return values.empty() ? std::string() : values[0];
    }
    // The instance docs created from the full document.
    uint64_t createdDocs() {
        RequestItems items = documentum(1, 0, fullDocument());
        end(items);
        EXPECT_EQ(send(items).reply.status(), 1u);
        forgetAuditsAndAlerts();
        return instanceNamed("docs");
    }
};

// A create makes the three subclients with the docbase's lists, then the
// nested call stores the properties and answers once; the audit carries the
// create operation, and no log line the password.
TEST_F(DocumentumInstanceSetterTest, CreatesTheInstanceAndAppliesTheDocument) {
    EvLogCapture log;
    RequestItems items = documentum(1, 0, fullDocument());
    items.text(itemId(Item::DocumentumOracleSid), "ORCL");
    end(items);
    const LegacyAnswer answer = send(items);

    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("docs");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"default:default", "default:(command line)",
                                                                "Indexing Backup Set:Indexing Subclient"}));
    EXPECT_EQ(column("SELECT path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId "
                     "WHERE a.subclientName = 'Indexing Subclient'"),
              std::vector<std::string>{"\\"});
    EXPECT_EQ(subclientProperty(instance, "default", "SA List"), "5\tsa1\t/sa1\n5\tsa2\t/sa2\n");
    EXPECT_EQ(subclientProperty(instance, "default", "SA Streams"), "5\t1\n");
    EXPECT_EQ(subclientProperty(instance, "default", "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    EXPECT_EQ(instanceProperty(instance, "Docbase Name"), "docs");
    EXPECT_EQ(instanceProperty(instance, "Version"), "7.3");
    EXPECT_EQ(instanceProperty(instance, "Db Type"), "2");
    EXPECT_EQ(instanceProperty(instance, "Oracle SID"), "ORCL");
    EXPECT_EQ(clearPassword(instanceProperty(instance, "User Password")), "docbase-secret");
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Documentum)",
                                    "  550000CF 0 0 0x550000CF (docs)",
                                    "  530001B9 0 0 Instance name changed from [] to [db9]",
                                    "  530001B9 0 0 Instance name changed from [] to [7.3]",
                                    "  530001B9 0 0 Instance name changed from [] to [docs]",
                                    "  530001B9 0 0 Instance name changed from [] to [dmadmin]",
                                    "  53000202 0 0 Informix password changed",
                                    "  530001B9 0 0 Instance name changed from [] to [/opt/dctm]",
                                    "  530001B9 0 0 Instance name changed from [] to [/opt/dm]",
                                    "  53000215 0 0 Oracle home changed from [] to [ORCL]",
                                }));
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("docbase-secret"), std::string::npos);
}

// An index list without the indexing flag is left alone, on the default
// subclient and on the instance.
TEST_F(DocumentumInstanceSetterTest, IndexListWithoutTheIndexingFlagIsLeftAlone) {
    RequestItems items = documentum(
        1, 0,
        document("",
                 "<docbaseProperties><ftiList ftiName=\"idx\"><client id=\"6\" /><ftiPath>a</ftiPath></ftiList>"
                 "</docbaseProperties>"));
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    const uint64_t instance = instanceNamed("docs");
    EXPECT_EQ(subclientProperty(instance, "default", "FTI List"), "");
    EXPECT_EQ(subclientProperty(instance, "default", "BackupFTI"), "");
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "");
}

// Failures of the request: what is answered and that nothing is made.
TEST_F(DocumentumInstanceSetterTest, RefusedRequestsMakeNothing) {
    struct Case {
        const char* name;
        uint32_t operation;
        std::string xml;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"undecodable document", 1, "<Jov_DocumentumInstanceProperties", "0:" + textOf(Msg::GUIMSG_SC_OPERATIONFAIL)},
        {"operation 4", 4, fullDocument(), "0:The Documentum instance setter does not carry out operation [4]."},
        {"delete of an unknown name", 2, fullDocument(), "0:" + textOf(Msg::InstancePropertiesNotSet)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = documentum(c.operation, 0, c.xml);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(std::to_string(answer.reply.status()) + ":" + answer.reply.statusText(), c.status);
        EXPECT_EQ(instanceNamed("docs"), 0u);
    }
}

// A modify by the header's id: equal values record nothing; changes are
// recorded, and the tagged items reach the Oracle and Db2 settings.
TEST_F(DocumentumInstanceSetterTest, ModifyComparesAndRecords) {
    const uint64_t instance = createdDocs();
    {
        RequestItems items = documentum(3, static_cast<uint32_t>(instance), fullDocument());
        end(items);
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    }
    RequestItems items =
        documentum(3, static_cast<uint32_t>(instance),
                   document("<documentumRepository dmHome=\"/opt/dm2\" />", "<docbaseProperties ftiEnabled=\"1\" />"));
    items.u32(itemId(Item::OracleOptionFlags), 17).u32(itemId(Item::OnDemandInstance), 1);
    items.text(itemId(Item::Db2Home), "/home/db2");
    sealedItem(items, Item::OracleUserCredential, "CORP\\oracle");
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "DM Home"), "/opt/dm2");
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    EXPECT_EQ(instanceProperty(instance, "DB2 Home"), "/home/db2");
    EXPECT_EQ(instanceProperty(instance, "Oracle User"), "oracle");
    EXPECT_EQ(instanceProperty(instance, "Use Catalog Connect"), "1");
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000113 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Documentum)",
                                    "  550000CF 0 0 0x550000CF (docs)",
                                    "  530001B9 0 0 Instance name changed from [/opt/dm] to [/opt/dm2]",
                                    "  53000217 0 0 The recovery catalog is used",
                                    "  53000342 0 0 Snapshot backups use several streams within a drive",
                                    "  5300059B 0 0 Db2 home changed from [] to [/home/db2]",
                                }));
}

// Modifies of docs read whole, in order: the items the console sends beside
// the document (the source client, the default encryption of command-line
// subclients, the Db2 account, the on-demand mark, an Oracle item, the
// option bits turned off) and a distributed docbase.
TEST_F(DocumentumInstanceSetterTest, ModifyItemsReadWhole) {
    const uint64_t instance = createdDocs();
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the source client", [](RequestItems& r) { r.u32(itemId(Item::SourceClient), 6); }, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=13 componentNameId=14 attrName=Db Client Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000221 text=Proxy copy changed from [0] to [6]
alert alertId=3021 condition=7 whomId=1 comments=Proxy copy changed from [0] to [6]
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=8 sequence=1 text=6
)"},
        {"the same source client", [](RequestItems& r) { r.u32(itemId(Item::SourceClient), 6); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the encryption of command-line subclients",
         [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); }, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records: none
)"},
        {"the Db2 account and its password",
         [this](RequestItems& r) {
             sealedItem(r, Item::Db2UserCredential, "CORP/db2inst");
             sealedItem(r, Item::Db2Password, "db2-secret");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=15 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=User Id attrType=1 attrVal=db2inst created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=Domain Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000202 text=Informix password changed
alert alertId=3021 condition=7 whomId=1 comments=Informix password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=1
)"},
        {"the same Db2 password", [this](RequestItems& r) { sealedItem(r, Item::Db2Password, "db2-secret"); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the Db2 database and the Oracle SID",
         [](RequestItems& r) {
             r.text(itemId(Item::DocumentumDb2DatabaseName), "DOCS").text(itemId(Item::DocumentumOracleSid), "ORCL");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=18 componentNameId=14 attrName=DB2 Database Name attrType=1 attrVal=DOCS created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000215 text=Oracle home changed from [] to [DOCS]
  messageId=0x53000215 text=Oracle home changed from [] to [ORCL]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [DOCS]\nOracle home changed from [] to [ORCL]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=DOCS
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=2 text=ORCL
)"},
        {"on demand, then an Oracle home",
         [](RequestItems& r) { r.u32(itemId(Item::OnDemandInstance), 1).text(itemId(Item::OracleHome), "/ora"); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=20 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/ora created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000215 text=Oracle home changed from [] to [/ora]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/ora]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/ora
)"},
        {"on demand cleared", [](RequestItems& r) { r.u32(itemId(Item::OnDemandInstance), 0); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=21 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=OnDemand attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"the option bits on, then off",
         [](RequestItems& r) { r.u32(itemId(Item::OracleOptionFlags), 17).u32(itemId(Item::OracleOptionFlags), 0); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=23 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000342 text=Snapshot backups use several streams within a drive
  messageId=0x53000218 text=The recovery catalog is not used
  messageId=0x53000343 text=Snapshot backups use one stream within a drive
alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nSnapshot backups use several streams within a drive\nThe recovery catalog is not used\nSnapshot backups use one stream within a drive
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000218 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000218 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000343 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000343 argumentType=8 sequence=4
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = documentum(3, static_cast<uint32_t>(instance), document("", ""));
        c.items(items);
        end(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    RequestItems distributed =
        documentum(3, static_cast<uint32_t>(instance), document("", "<docbaseProperties distributed=\"1\" />"));
    end(distributed);
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = send(distributed);
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=26 componentNameId=14 attrName=Distributed attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
}

}  // namespace documentum_instance_setter_test
