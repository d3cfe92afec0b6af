/*
 * Sends requests to the setter of Documentum instance properties and compares what is answered and
 * what is left in the database. A request starts from an XML document that the fixture's helpers
 * compose and cut into text items; a test may append tagged items, then closes the request with
 * end and passes it to send. Some tests query single properties and audits, others render the
 * answer, the difference of two row snapshots and the log as one text and compare it whole. Tests
 * of a modify first store the instance docs through createdDocs. Expected ids depend on the seeds
 * and on earlier cases of the same test, so the order of cases matters.
 */
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace documentum_instance_setter_test {

// The Documentum agent (128) on client alpha: its properties as an XML
// document in text items of at most 4103 bytes.
class DocumentumInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // The agent type that request takes as its first argument. The seeds in SetUp, the clean-up
    // query of the test with several creates and the expected rows (appTypeId=128) write the same
    // number as a literal, so a change here has to be carried to them as well.
    static constexpr uint32_t kDocumentum = 128;

    // The base fixture is set up before the two seeds, which add to the database it prepares. What
    // is seeded decides the next free ids, and the expected texts contain those: the first
    // instance made in a test is 14, its backup sets are 32 and 33 and its subclients 6, 7 and 8.
    // One more seeded row in any of these tables would shift the numbers in many of the texts.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (128, 'Documentum', 'Documentum')");
        // The agent goes on client 5, whose id the expected APP_Application rows carry and whose
        // name the audits give as alpha. The storage areas of fullDocument name this client too,
        // while its index names client 6, so the stored lists can be told apart by their first
        // number.
        seedAgent(5, 128);
    }

    // Puts the two parts into the root element, the repository first. Either may be empty: with
    // both empty the root element has no children, which is how a modify is sent whose effect
    // comes from its tagged items alone. The parts are inserted as they stand, so they must be
    // well-formed XML already.
    static std::string document(const std::string& repository, const std::string& docbase) {
        return "<Jov_DocumentumInstanceProperties>" + repository + docbase + "</Jov_DocumentumInstanceProperties>";
    }
    // The password goes unescaped into an XML attribute, so it must not contain a double quote, an
    // ampersand or a less-than sign. It is sent as clear text under password_enc 1; the test of
    // stored docbase passwords sends the stored form under password_enc 5 instead.
    static std::string fullDocument(const std::string& password = "docbase-secret") {
        // The entries are varied so that each list has something to decide. Both storage areas
        // name client 5, which gives two lines in SA List but one in SA Streams. The first index
        // has three paths, one with a blank, one with a plus sign and one empty, which the stored
        // list has to write in a coded form. The second index has a client element without an id
        // and is expected in no list.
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
    // Opens a request and leaves it open: the caller may append further items and must close it
    // with end before send. The instance is 0 where there is no id to give, as in a create or in a
    // delete by an unknown name; a modify passes the id that createdDocs returned. The name goes
    // into the header in either case.
    static RequestItems documentum(uint32_t operation, uint32_t instance, const std::string& xml,
                                   const std::string& name = "docs") {
        // The header comes first and the pieces of the document after it, so whatever a test
        // appends later stands behind the document. The audits of the create list the document's
        // changes ahead of those of such an item, the Oracle SID.
        RequestItems items = request(kDocumentum, operation, instance, name);
        // Cuts the text at 4000 bytes, below the limit of an item. A document of 9000 bytes would
        // go out as items of 4000, 4000 and 1000 bytes, one of exactly 4000 as a single item, and
        // an empty text as none, since the loop is not entered. The pieces are appended in order,
        // without gap or overlap, because put one after another they are the document.
        for (size_t at = 0; at < xml.size(); at += 4000) items.text(itemId(Item::XmlText), xml.substr(at, 4000));
        return items;
    }

    // Gives each subclient as its backup set and name joined by a colon. Ids grow with each
    // insert, so ordering by id gives the order of creation: ids 6, 7 and 8 of a first create read
    // as default:default, default:(command line) and Indexing Backup Set:Indexing Subclient. An
    // instance without subclients gives an empty vector.
    static std::vector<std::string> subclientsOf(uint64_t instance) {
        return column(
            "SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
            "ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
    }
    static std::string subclientProperty(uint64_t instance, const std::string& subclient, const std::string& name) {
        // The condition on modified picks the value in force. In the expected rows a replaced
        // property keeps its row, with a time in modified, and the new value comes as a further
        // row with 0; without the condition a property changed once could give its old value. The
        // subclient and property names are put into the SQL between single quotes and must not
        // contain one.
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId WHERE "
            "a.instance = " +
            std::to_string(instance) + " AND a.subclientName = '" + subclient + "' AND p.attrName = '" + name +
            "' AND p.modified = 0");
        // A property without a row in force reads as an empty string, so a check against an empty
        // string passes for a missing row and for a stored empty value alike. The tests that
        // compare whole rows can tell the two apart.
        return values.empty() ? std::string() : values[0];
    }
    // The instance docs created from the full document.
    uint64_t createdDocs() {
        // Operation 1 with instance 0 is a create. The instance then holds eleven properties,
        // which the expected texts number 2 to 12 (DM Home is 4, User Password 11), and so the
        // first property that a later modify adds is row 13. Another attribute in the full
        // document would move these numbers in the tests of modifies.
        RequestItems items = documentum(1, 0, fullDocument());
        end(items);
        // An EXPECT rather than an ASSERT, because the ASSERT macros return without a value and do
        // not compile in a function that returns one. After a refused create the helper therefore
        // goes on, and the caller gets what instanceNamed gives for a name that does not exist,
        // which is 0.
        EXPECT_EQ(send(items).reply.status(), 1u);
        // The create leaves an audit and an alert of its own. They are dropped here so that
        // recordedAudits in a test tells of the requests sent after this one; without it the check
        // that an unchanged modify records nothing would find the audit of the create.
        forgetAuditsAndAlerts();
        return instanceNamed("docs");
    }
};

// A create makes the three subclients with the docbase's lists, then the
// nested call stores the properties and answers once; the audit carries the
// create operation, and no log line the password.
TEST_F(DocumentumInstanceSetterTest, CreatesTheInstanceAndAppliesTheDocument) {
    // Opened ahead of the request, so that the lines logged while the request is carried out are
    // among those looked through at the end of the test.
    EvLogCapture log;
    RequestItems items = documentum(1, 0, fullDocument());
    // This value travels as an item of its own beside the document. It is expected as the property
    // Oracle SID and as the last detail line of the audit. It has to be appended before end closes
    // the request.
    items.text(itemId(Item::DocumentumOracleSid), "ORCL");
    end(items);
    const LegacyAnswer answer = send(items);

    // The status text is printed when the check fails, since a status of 0 alone would not say
    // which of the setter's refusals was met.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("docs");
    // An id of 0 means that no instance of this name exists. The test stops here in that case: the
    // checks below query by this id and would fail one after another without telling more.
    ASSERT_NE(instance, 0u);
    // The create makes two backup sets: default holds the default and the command-line subclient,
    // and the indexing subclient has a set of its own. The comparison covers the order too, which
    // is the order in which they were made.
    EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"default:default", "default:(command line)",
                                                                "Indexing Backup Set:Indexing Subclient"}));
    // The content of the indexing subclient is one path, a single backslash, which the C++ literal
    // has to write as two. The outcome texts further down show two backslashes inside raw strings
    // for another reason: there the rendering escapes the character, as it does tabs and line
    // breaks.
    EXPECT_EQ(column("SELECT path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId "
                     "WHERE a.subclientName = 'Indexing Subclient'"),
              std::vector<std::string>{"\\"});
    // One line for each storage area: client id, name and path parted by tabs and ended by a line
    // break. The areas sa1 and sa2 of client 5 give two lines, in the order of the document.
    EXPECT_EQ(subclientProperty(instance, "default", "SA List"), "5\tsa1\t/sa1\n5\tsa2\t/sa2\n");
    // Both storage areas lie on client 5 and yet there is a single line, so this list goes by
    // client and not by area. The number behind the tab is 1 although the client has two areas, so
    // it is no count of them.
    EXPECT_EQ(subclientProperty(instance, "default", "SA Streams"), "5\t1\n");
    // The paths of an index share one field, parted by semicolons. A blank is written as +1 and a
    // plus sign as +2, so the path "a b" becomes a+1b and "c+d" becomes c+2d; the empty third path
    // is written as a lone backquote. The index whose client has no id does not appear.
    EXPECT_EQ(subclientProperty(instance, "default", "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    // The same list is stored on the instance as well, by a write of its own. The two can come
    // apart: in the last test a denied read for the instance's list leaves the instance without it
    // while the default subclient keeps its copy, and the request still answers status 1.
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    // The attributes are stored under names other than those in the document: docBaseName as
    // Docbase Name, version as Version and databaseType as Db Type. Values are compared as text,
    // the number of Db Type included.
    EXPECT_EQ(instanceProperty(instance, "Docbase Name"), "docs");
    EXPECT_EQ(instanceProperty(instance, "Version"), "7.3");
    EXPECT_EQ(instanceProperty(instance, "Db Type"), "2");
    EXPECT_EQ(instanceProperty(instance, "Oracle SID"), "ORCL");
    // The property holds the password in a sealed form, so it is opened before it is compared. The
    // outcome texts of the later tests show such values as a numbered mark in place of the stored
    // text.
    EXPECT_EQ(clearPassword(instanceProperty(instance, "User Password")), "docbase-secret");
    // The detail lines follow the document's values in a fixed order, which is not the order of
    // the XML: database id, version, docbase name, user name, password, the two homes, and the
    // Oracle SID last. Message 530001B9 serves six of them, so the values in brackets tell them
    // apart. The password's line carries no value. The database type, the indexing flag and the
    // two lists are stored without a line here.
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
    // Goes through the lines of the whole request, those of creating the instance as well as those
    // of storing its properties. npos is what find returns when the text does not occur.
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("docbase-secret"), std::string::npos);
}

// An index list without the indexing flag is left alone, on the default
// subclient and on the instance.
TEST_F(DocumentumInstanceSetterTest, IndexListWithoutTheIndexingFlagIsLeftAlone) {
    // The document has an index list with a client id and a path but no ftiEnabled attribute. In
    // the first case of the next test an entry of the same shape is stored when the flag is set,
    // so the missing flag makes the difference here. The empty first part also shows that a create
    // goes through without a repository element.
    RequestItems items = documentum(
        1, 0,
        document("",
                 "<docbaseProperties><ftiList ftiName=\"idx\"><client id=\"6\" /><ftiPath>a</ftiPath></ftiList>"
                 "</docbaseProperties>"));
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    // The instance itself is made although the list is left out, so the properties below are read
    // from an existing instance. Were there none, they would read as empty strings too.
    const uint64_t instance = instanceNamed("docs");
    // Three things are written for an index when the flag and a list come together: BackupFTI and
    // FTI List on the default subclient, and FTI List on the instance. They are checked in turn
    // here, and an empty string stands for a property that is not there.
    EXPECT_EQ(subclientProperty(instance, "default", "FTI List"), "");
    EXPECT_EQ(subclientProperty(instance, "default", "BackupFTI"), "");
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "");
}

// A create passes over the indexes and storage areas that name no client
// at all: listed ahead of the others, they shift none of their entries; a
// storage area of client 0 is listed but gives no stream. The indexing flag
// without an index list sets no list.
TEST_F(DocumentumInstanceSetterTest, ACreateListsOnlyTheEntriesThatNameAClient) {
    // One create: the docbase part of its document and the whole text expected for it. The members
    // point to string literals, which live as long as the program, so nothing has to be copied or
    // freed. The name is the label under which a failing case is reported.
    struct Case {
        const char* name;
        const char* docbase;
        const char* outcome;
    };
    // In the first case the two entries called orphan have no client and appear nowhere. The area
    // zero names client 0, so SA List has its line ahead of that of client 5, while SA Streams has
    // just the line of client 5. In the second case the flag is stored as FTI Enabled, without FTI
    // List or BackupFTI. The second case counts on from the first (instance 15 after 14,
    // subclients 9 to 11 after 6 to 8), so another order of the cases would need other texts.
    const Case cases[] = {
        {"entries without a client ahead of the others",
         "<docbaseProperties ftiEnabled=\"1\">"
         "<saList saName=\"orphan\" saPath=\"/orphan\" />"
         "<saList saName=\"zero\" saPath=\"/zero\"><client id=\"0\" /></saList>"
         "<saList saName=\"sa1\" saPath=\"/sa1\"><client id=\"5\" /></saList>"
         "<ftiList ftiName=\"orphan\"><ftiPath>y</ftiPath></ftiList>"
         "<ftiList ftiName=\"idx\"><client id=\"6\" /><ftiPath>a</ftiPath></ftiList>"
         "</docbaseProperties>",
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=FTI List attrType=1 attrVal=6\tidx\ta\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SA List attrType=1 attrVal=0\tzero\t/zero\n5\tsa1\t/sa1\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=0\tzero\t/zero\n5\tsa1\t/sa1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"the indexing flag without lists", "<docbaseProperties ftiEnabled=\"1\" />", R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=128 instance=15 backupSet=34 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=11 clientId=5 appTypeId=128 instance=15 backupSet=35 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=128 instance=15 backupSet=34 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=35 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=35 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=2 ownerKind=4 ownerId=11 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=15 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=5 componentNameId=15 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=9 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=11 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=11 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Together with the next statement this takes away the subclients and the instance that
        // the case before made, so that each create starts without docs. Deleting does not give
        // the ids back: the following create still goes on with the next higher ones. Neither
        // statement names the backup sets or the properties.
        sql("DELETE FROM APP_Application WHERE appTypeId = 128");
        sql("DELETE FROM APP_InstanceName WHERE name = 'docs'");
        RequestItems items = documentum(1, 0, document("", c.docbase));
        end(items);
        // Taken after the deletes and right before the send. Whatever was removed or is left over
        // from the case before is then the same in both snapshots and does not show as a change
        // made by this request.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The text must match to the byte. A status line with an empty status text ends in a blank
        // after the colon, which an editor that trims line ends would take away. Times are
        // replaced by a mark while a modified of 0 is kept, so a row in force can still be told
        // from a replaced one. Within a table the ids stand in text order, which puts 10 and 11
        // ahead of 9.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Failures of the request: what is answered and that nothing is made.
TEST_F(DocumentumInstanceSetterTest, RefusedRequestsMakeNothing) {
    // The document and the expected status are std::string here because they are put together at
    // run time, from fullDocument and from textOf, and a bare pointer into such a temporary would
    // dangle.
    struct Case {
        const char* name;
        uint32_t operation;
        std::string xml;
        std::string status;
    };
    // The first text breaks off inside its opening tag, so no document can be read from it. The
    // other two send a complete document and fail for other reasons: 4 is an operation that the
    // setter refuses with a text naming the number, and 2 is a delete by the name docs, which this
    // test never creates. Each expected status is the code 0, a colon and the text answered.
    const std::vector<Case> cases = {
        {"undecodable document", 1, "<Jov_DocumentumInstanceProperties", "0:" + textOf(Msg::GUIMSG_SC_OPERATIONFAIL)},
        {"operation 4", 4, fullDocument(), "0:The Documentum instance setter does not carry out operation [4]."},
        {"delete of an unknown name", 2, fullDocument(), "0:" + textOf(Msg::InstancePropertiesNotSet)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id in the header is 0 in each case, so the request can refer to an instance by the
        // default name docs alone.
        RequestItems items = documentum(c.operation, 0, c.xml);
        end(items);
        const LegacyAnswer answer = send(items);
        // Code and text are joined into one string, so a mismatch prints both at once and the
        // wrong refusal shows as clearly as an unexpected success.
        EXPECT_EQ(std::to_string(answer.reply.status()) + ":" + answer.reply.statusText(), c.status);
        // An id of 0 says that docs does not exist. This also keeps the cases independent of each
        // other: as long as none leaves an instance behind, no clean-up is needed between them.
        EXPECT_EQ(instanceNamed("docs"), 0u);
    }
}

// A modify by the header's id: equal values record nothing; changes are
// recorded, and the tagged items reach the Oracle and Db2 settings.
TEST_F(DocumentumInstanceSetterTest, ModifyComparesAndRecords) {
    // The create has already stored all that the full document holds, and its audit has been
    // dropped, so the audit list is empty when the first modify is sent.
    const uint64_t instance = createdDocs();
    {
        // Sends the very document that docs was created from. The password is part of it and is
        // recognised as equal too: a changed one would leave an audit line. The id comes from the
        // database with 64 bits and the header takes 32, hence the cast.
        RequestItems items = documentum(3, static_cast<uint32_t>(instance), fullDocument());
        end(items);
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    }
    // This document names two attributes. What a modify does not mention stays as it is stored: in
    // the last test the rows for the same request show DM Home as the one property of the document
    // that changes. The indexing flag arrives without a list, and the stored list is checked below
    // to have survived that.
    RequestItems items =
        documentum(3, static_cast<uint32_t>(instance),
                   document("<documentumRepository dmHome=\"/opt/dm2\" />", "<docbaseProperties ftiEnabled=\"1\" />"));
    // The value 17 has two bits set, and two settings follow from it: the recovery catalog is
    // used, and snapshot backups use several streams within a drive. The on-demand mark is stored
    // as well but leaves no line in the audit.
    items.u32(itemId(Item::OracleOptionFlags), 17).u32(itemId(Item::OnDemandInstance), 1);
    items.text(itemId(Item::Db2Home), "/home/db2");
    // A credential is sent sealed, unlike the plain text items. The two backslashes of the literal
    // are one character, which parts the domain from the user: CORP is stored as Domain Name and
    // oracle as Oracle User. The Db2 credential of the next but one test has a slash in this place
    // and is split in the same way.
    sealedItem(items, Item::OracleUserCredential, "CORP\\oracle");
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "DM Home"), "/opt/dm2");
    // The list is still the one of the create, byte for byte. Sending ftiEnabled without an
    // ftiList element neither clears it nor replaces it by an empty one.
    EXPECT_EQ(instanceProperty(instance, "FTI List"), "6\tidx\ta+1b;c+2d;`\n");
    EXPECT_EQ(instanceProperty(instance, "DB2 Home"), "/home/db2");
    EXPECT_EQ(instanceProperty(instance, "Oracle User"), "oracle");
    EXPECT_EQ(instanceProperty(instance, "Use Catalog Connect"), "1");
    // Just one audit is expected, since the unchanged modify recorded none. Its first number
    // differs from that of a create, 54000113 against 5400011A. The change from the document
    // stands first, then the two option settings and the Db2 home; the domain, the Oracle user and
    // the on-demand mark are stored without a line.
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

// A modify whose commit is refused answers that the properties could not be
// stored and keeps none of them, nor any record.
TEST_F(DocumentumInstanceSetterTest, AModifyThatCannotCommitKeepsNothing) {
    const uint64_t instance = createdDocs();
    // Changes a single value, DM Home from /opt/dm to /opt/dm2, so that one property tells at the
    // end whether the modify was kept or lost.
    RequestItems items =
        documentum(3, static_cast<uint32_t>(instance), document("<documentumRepository dmHome=\"/opt/dm2\" />", ""));
    end(items);
    const RowSnapshot before = RowSnapshot::take();
    // Declared outside the block because the answer is compared after the object that refuses the
    // commit has been destroyed.
    LegacyAnswer answer;
    {
        // Lives to the closing brace only, so the snapshot and the query that follow are made
        // without it. The commit before the refused one changes no row that shows in the text,
        // since the name sent is the one docs already has.
        const FailingCommit refused(2);  // the first commits the instance's name
        answer = send(items);
    }
    // The status is 0 with a text of the setter's own, and the database's error, number 19 with
    // its message, goes to the log alone. Storing the new DM Home means closing the old row and
    // adding another; with no rows in the difference, both steps are undone together.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] committing the transaction: constraint failed
)");
    EXPECT_EQ(instanceProperty(instance, "DM Home"), "/opt/dm");
}

// Modifies of docs read whole, in order: the items the console sends beside
// the document (the source client, the default encryption of command-line
// subclients, the Db2 account, the on-demand mark, an Oracle item, the
// option bits turned off) and a distributed docbase.
TEST_F(DocumentumInstanceSetterTest, ModifyItemsReadWhole) {
    const uint64_t instance = createdDocs();
    // A case is a step that appends items to a request still open, hence the reference: a copy
    // would be filled and thrown away. std::function lets some cases capture the fixture, which
    // they need for sealedItem, while the others capture nothing.
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    // The cases build on one another, on one instance. The repeated source client and the repeated
    // Db2 password change nothing because an earlier case stored them, and clearing the on-demand
    // mark needs the case that set it. New property rows run from 13, right after the eleven of
    // createdDocs, up to 25. Moving, adding or dropping a case that stores something shifts the
    // ids of those after it.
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Proxy copy changed from [0] to [6]]
)"},
        {"the same source client", [](RequestItems& r) { r.u32(itemId(Item::SourceClient), 6); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"the encryption of command-line subclients",
         [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); }, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"the Db2 account and its password",
         [this](RequestItems& r) {
             // Split at the slash into Domain Name CORP (row 15) and User Id db2inst (row 16).
             // Neither is audited: the one detail line of this case is that of the password. The
             // lambda captures this because sealedItem belongs to the fixture.
             sealedItem(r, Item::Db2UserCredential, "CORP/db2inst");
             // Stored sealed as row 17, and the audit says that a password changed without giving
             // a value. The case after this one sends the same password again and expects neither
             // a row nor a record, so an equal password is recognised although it is kept sealed.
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Informix password changed]
)"},
        {"the same Db2 password", [this](RequestItems& r) { sealedItem(r, Item::Db2Password, "db2-secret"); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"the Db2 database and the Oracle SID",
         [](RequestItems& r) {
             // Both items are recorded under one message, 0x53000215, whose text speaks of the
             // Oracle home; the values DOCS and ORCL tell the lines apart and stand in the order
             // of the items. The alert numbers its arguments by detail line, sequence 1 for DOCS
             // and sequence 2 for ORCL.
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [DOCS]; Oracle home changed from [] to [ORCL]]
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/ora]]
)"},
        {"on demand cleared", [](RequestItems& r) { r.u32(itemId(Item::OnDemandInstance), 0); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=21 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=OnDemand attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; Snapshot backups use several streams within a drive; The recovery catalog is not used; Snapshot backups use one stream within a drive]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both parts of the document are empty, so whatever a case changes comes from its items.
        // The properties that docs took from the full document must then stay out of the
        // difference, which each expected text confirms by not listing them.
        RequestItems items = documentum(3, static_cast<uint32_t>(instance), document("", ""));
        // Appends the case's items before the request is closed. The case with the option bits
        // sends 17 and then 0 in one request and shows that items are worked through in turn:
        // catalog row 23 with value 1 is already replaced by row 24 with value 0, and four detail
        // lines are recorded. The stream setting gets a single row, 25, with the last value.
        c.items(items);
        end(items);
        // Each case is measured against what the one before left. A replaced property shows as
        // three lines: when the on-demand mark is cleared, row 21 appears with a minus as it was,
        // again with a plus and a time in modified, and the new row 22 has the value 0.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The ids tell when a value is stored, which need not follow the order of the items. The
        // on-demand mark is sent ahead of the Oracle home but gets row 21 after the home's row 20:
        // the home is stored as its item is reached, the mark later on.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    // Stands apart from the table because its change comes from the document, while the table's
    // cases send an empty one. It has to follow the loop, since its row is expected as 26, right
    // after the 25 of the last case. The setting is stored without an audit or alert.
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
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)");
}

// A modify's credentials that cannot be opened are passed over, the walk
// going on; the docbase password sent in its stored form is compared by its
// clear text: the same one changes nothing, another is stored as it came (a
// long one too), one that does not open is passed over. Read whole.
TEST_F(DocumentumInstanceSetterTest, UnopenedCredentialsAndAStoredDocbasePassword) {
    const uint64_t instance = createdDocs();
    // Turns clear text into the form in which a password is stored, so that a case can send such a
    // form in the document. A lambda that returns a value cannot use the ASSERT macros, so a
    // failed encryption is reported as a failure and the rest of the lambda still runs.
    const auto storedForm = [](const std::string& clear) {
        // Filled with zeros and read back as a C string: the result ends at the first zero byte,
        // so it has the length of the encrypted text and not that of the buffer. The buffer has to
        // hold the longest password used, that of 1,500 characters, in its encrypted form.
        std::vector<char> stored(4104, '\0');
        // The size is passed by address and so needs a variable. Its type is the unsigned long
        // that the call takes; size_t is a different type on some platforms, and a pointer to it
        // would not convert.
        unsigned long capacity = stored.size();
        EXPECT_TRUE(KZPassword().encrypt(clear.c_str(), stored.data(), &capacity));
        return std::string(stored.data());
    };
    // Repeats the repository values that docs already holds, so that the password is the one thing
    // that can differ. It is marked with password_enc 5, where fullDocument sends clear text under
    // 1. The docbase part is left empty, and the lists stay untouched.
    const auto repository = [](const std::string& password) {
        return document(
            "<documentumRepository docBaseName=\"docs\" documentumHomePath=\"/opt/dctm\" "
            "dmHome=\"/opt/dm\"><userAccount userName=\"dmadmin\" password=\"" +
                password + "\" password_enc=\"5\" /></documentumRepository>",
            "");
    };
    // The document is held as a std::string because several cases compute it at run time with the
    // two lambdas above. The items step does nothing in the cases about the docbase password; the
    // case about unopened credentials does the reverse and sends an empty document.
    struct Case {
        const char* name;
        std::string xml;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    // The password row moves through the cases. The unopened password and the equal one leave row
    // 11 in force; another password closes row 11 and adds row 14, row 13 having gone to the
    // source client; the long one closes 14 and adds 15. The numbers of sealed values start anew
    // in each text: row 14 is sealed#2 where it is added and sealed#1 where it is replaced. They
    // tell values apart within one text and mean nothing across two.
    const Case cases[] = {
        {"a docbase password that does not open", repository("not a stored form"), [](RequestItems&) {},
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: failed to decrypt er password
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"credentials that cannot be opened", document("", ""),
         [](RequestItems& r) {
             // Plain text stands where a sealed value is wanted, so neither credential can be
             // opened, and each logs a line of its own. The source client is appended behind them:
             // its row 13 and its audit show that the walk went past both. The request is answered
             // with status 1 all the same, and no property of either account is stored.
             r.text(itemId(Item::OracleUserCredential), "not sealed")
                 .text(itemId(Item::Db2Password), "not sealed")
                 .u32(itemId(Item::SourceClient), 5);
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=13 componentNameId=14 attrName=Db Client Id attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000221 text=Proxy copy changed from [0] to [5]
alert alertId=3021 condition=7 whomId=1 comments=Proxy copy changed from [0] to [5]
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=8 sequence=1 text=5
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetDocumentumInstanceProperties: failed to decrypt er password
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Proxy copy changed from [0] to [5]]
)"},
        {"the stored form of the same password", repository(storedForm("docbase-secret")), [](RequestItems&) {},
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
)"},
        {"the stored form of another password", repository(storedForm("docbase-secret2")), [](RequestItems&) {},
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=11 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000202 text=Informix password changed
alert alertId=3021 condition=7 whomId=1 comments=Informix password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Informix password changed]
)"},
        {"the stored form of a password of 1,500 characters", repository(storedForm(std::string(1500, 'p'))),
         [](RequestItems&) {},
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=14 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x53000202 text=Informix password changed
alert alertId=3021 condition=7 whomId=1 comments=Informix password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Informix password changed]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = documentum(3, static_cast<uint32_t>(instance), c.xml);
        // Appended behind the document and ahead of end, as in the test before. For the cases with
        // an empty step the request holds the document alone.
        c.items(items);
        end(items);
        // Belongs inside the loop: a snapshot taken once ahead of it would show the rows of
        // earlier cases again in each later text, and the password rows replaced on the way would
        // be reported against the wrong state.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // An unopened docbase password and an unopened Db2 password log the same line, failed to
        // decrypt er password. The case name from the trace tells which of the two a failing
        // comparison is about.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A create from the full document and a modify of its settings and items,
// each with its reads denied in turn: the failure answered and nothing kept,
// or the read passed over where the setter goes on without it.
TEST_F(DocumentumInstanceSetterTest, EachReadDeniedInTurn) {
    // The request is made by a function of the instance's id, because the id of docs is known only
    // once the loop has stored it. The function returns the closed request. The two texts are
    // compared whole, one for the denied reads and one for the refused writes.
    struct Case {
        const char* name;
        bool created;  // docs stored first
        std::function<RequestItems(uint32_t)> items;
        const char* outcome;
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // Each text starts with the undisturbed run. A denied read whose outcome was seen before
    // refers back to it, as read 7 does to read 6; refused writes with one outcome share a
    // heading, as writes 1 2 3. In a list of differences a leading minus marks a line that only
    // the whole run has, a leading plus one that only the disturbed run has. One more read or
    // write in the setter renumbers those behind it, so the texts change along a wide stretch.
    const Case cases[] = {
        {"a create", false,
         [](uint32_t) {
             // The texts show where the create is settled. Up to read 61 a failure answered with
             // status 0 leaves no rows, even one in the lookup of the new instance at reads 58 to
             // 61. At reads 64 to 73 the properties are being stored: the answer is again 0, but
             // instance 14, its two backup sets and three subclients stay, without a property on
             // the instance. The refused writes part in the same way, 1 to 22 and 23 to 34.
             RequestItems items = documentum(1, 0, fullDocument());
             // With this item the instance gets twelve properties, rows 2 to 13. FTI List and SA
             // List come first, and the other ten follow in byte order of their names, from DM
             // Home to Version. Reads 64 to 73 and writes 25 to 34 are ten each as well, and a
             // failure of any one of them leaves none of the twelve stored.
             items.text(itemId(Item::DocumentumOracleSid), "ORCL");
             // The sweep sends this closed request 74 times for the reads, once undisturbed and
             // once for each of 73, and 35 times for the writes. Not every denied read is a
             // failure: with read 20 denied just the BackupDB row is missing, but each later row
             // of that table has an id one lower, so a long list of differences can come from one
             // lost row.
             return end(items);
         },
         R"(whole, 73 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [] to [db9]
  messageId=0x530001B9 text=Instance name changed from [] to [7.3]
  messageId=0x530001B9 text=Instance name changed from [] to [docs]
  messageId=0x530001B9 text=Instance name changed from [] to [dmadmin]
  messageId=0x53000202 text=Informix password changed
  messageId=0x530001B9 text=Instance name changed from [] to [/opt/dctm]
  messageId=0x530001B9 text=Instance name changed from [] to [/opt/dm]
  messageId=0x53000215 text=Oracle home changed from [] to [ORCL]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [] to [db9]\nInstance name changed from [] to [7.3]\nInstance name changed from [] to [docs]\nInstance name changed from [] to [dmadmin]\nInformix password changed\nInstance name changed from [] to [/opt/dctm]\nInstance name changed from [] to [/opt/dm]\nOracle home changed from [] to [ORCL]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=db9
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=7.3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=4 text=dmadmin
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=6 text=/opt/dctm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=7 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=8 text=ORCL
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [] to [db9]; Instance name changed from [] to [7.3]; Instance name changed from [] to [docs]; Instance name changed from [] to [dmadmin]; Informix password changed; Instance name changed from [] to [/opt/dctm]; Instance name changed from [] to [/opt/dm]; Oracle home changed from [] to [ORCL]]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: as the whole run
read 5 APP_jOVType: as the whole run
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 7 APP_JOVName: as read 6 APP_Client
read 8 APP_Application: as read 6 APP_Client
read 9 APP_Application: as read 6 APP_Client
read 10 APP_Application: as read 6 APP_Client
read 11 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 12 APP_Application: as read 6 APP_Client
read 13 APP_InstanceName: as read 6 APP_Client
read 14 APP_BackupSetName: as read 6 APP_Client
read 15 APP_BackupSetName: as read 6 APP_Client
read 16 APP_Application: as read 6 APP_Client
read 17 APP_BackupSetProp: as read 6 APP_Client
read 18 APP_Application: as the whole run
read 19 APP_SubClientProp: as the whole run
read 20 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=1 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=2 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=3 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 21 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=2 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=3 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 22 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=3 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [23] returned from setFTIList.
read 23 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 24 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [23] returned from setSAList.
read 25 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [23] returned from setStreams.
read 26 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 27 APP_JOVName: as read 26 APP_Client
read 28 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
read 29 APP_BackupSetName: as read 26 APP_Client
read 30 APP_Application: as read 26 APP_Client
read 31 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 32 APP_Application: as read 26 APP_Client
read 33 APP_InstanceName: as read 26 APP_Client
read 34 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 35 APP_SubClientProp: as read 34 APP_Application
read 36 APP_SubClientProp: as read 34 APP_Application
read 37 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The requested entry could not be read or created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId; error [23]
read 38 APP_JOVName: as read 37 APP_Client
read 39 APP_InstanceName: as read 37 APP_Client
read 40 APP_Application: as read 37 APP_Client
read 41 APP_Application: as read 37 APP_Client
read 42 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The requested entry could not be read or created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId; error [23]
read 43 APP_Application: as read 37 APP_Client
read 44 APP_InstanceName: as read 37 APP_Client
read 45 APP_Application: as the whole run
read 46 APP_SubClientProp: as the whole run
read 47 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 48 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 49 APP_BackupSetName: the whole run but
  - + APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 50 APP_BackupSetName: as read 49 APP_BackupSetName
read 51 APP_Application: as read 49 APP_BackupSetName
read 52 APP_BackupSetProp: as read 49 APP_BackupSetName
read 53 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The requested entry could not be read or created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error writing default content for subClient[8]
read 54 APP_EntityContent: as read 53 APP_Application
read 55 UMBrowserSessions: as read 3 UMBrowserSessions
read 56 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 57 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Documentum)
  +   messageId=0x550000CE text=0x550000CE ()
read 58 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed lookup; instance=14
read 59 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed lookup; instance=14
read 60 APP_Application: as read 59 APP_InstanceName
read 61 APP_InstanceProp: as read 59 APP_InstanceName
read 62 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=2 componentNameId=14 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [-1] returned from setFTIList.
read 63 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [23] returned from setFTIList.
read 64 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [23] storing instance [14]
read 65 APP_InstanceProp: as read 64 APP_InstanceProp
read 66 APP_InstanceProp: as read 64 APP_InstanceProp
read 67 APP_InstanceProp: as read 64 APP_InstanceProp
read 68 APP_InstanceProp: as read 64 APP_InstanceProp
read 69 APP_InstanceProp: as read 64 APP_InstanceProp
read 70 APP_InstanceProp: as read 64 APP_InstanceProp
read 71 APP_InstanceProp: as read 64 APP_InstanceProp
read 72 APP_InstanceProp: as read 64 APP_InstanceProp
read 73 APP_InstanceProp: as read 64 APP_InstanceProp
)",
         R"(whole, 34 writes:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=Oracle SID attrType=1 attrVal=ORCL created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=User Name attrType=1 attrVal=dmadmin created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Version attrType=1 attrVal=7.3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Db Id attrType=1 attrVal=db9 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Db Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Docbase Name attrType=1 attrVal=docs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Documentum Home attrType=1 attrVal=/opt/dctm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=FTI Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [] to [db9]
  messageId=0x530001B9 text=Instance name changed from [] to [7.3]
  messageId=0x530001B9 text=Instance name changed from [] to [docs]
  messageId=0x530001B9 text=Instance name changed from [] to [dmadmin]
  messageId=0x53000202 text=Informix password changed
  messageId=0x530001B9 text=Instance name changed from [] to [/opt/dctm]
  messageId=0x530001B9 text=Instance name changed from [] to [/opt/dm]
  messageId=0x53000215 text=Oracle home changed from [] to [ORCL]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [] to [db9]\nInstance name changed from [] to [7.3]\nInstance name changed from [] to [docs]\nInstance name changed from [] to [dmadmin]\nInformix password changed\nInstance name changed from [] to [/opt/dctm]\nInstance name changed from [] to [/opt/dm]\nOracle home changed from [] to [ORCL]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=db9
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=7.3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=4 text=dmadmin
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=6 text=/opt/dctm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=7 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=8 text=ORCL
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [] to [db9]; Instance name changed from [] to [7.3]; Instance name changed from [] to [docs]; Instance name changed from [] to [dmadmin]; Informix password changed; Instance name changed from [] to [/opt/dctm]; Instance name changed from [] to [/opt/dm]; Oracle home changed from [] to [ORCL]]
writes 1 2 3:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [19]
writes 4 5:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [-1]
writes 6 7 8:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] returned from setFTIList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setSAList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setStreams.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [19]
writes 9 10:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setSAList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setStreams.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [19]
writes 11:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setStreams.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [19]
writes 12 13:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [19]
writes 14:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
writes 15 16:
answer: legacy, result 1
status code 0 request 0x29: The requested entry could not be read or created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId for instance, error [19]
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed to create ApplicationId; error [19]
writes 17 18 19 20 21 22:
answer: legacy, result 1
status code 0 request 0x29: The requested entry could not be read or created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error writing default content for subClient[8]
writes 23:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setFTIList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setFTIList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] storing instance [14]
writes 24:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setFTIList.
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] storing instance [14]
writes 25 26 27 28 29 30 31 32 33 34:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows:
+ APP_Application id=6 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=128 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=128 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=docs refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=FTI List attrType=1 attrVal=6\tidx\ta+1b;c+2d;`\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SA List attrType=1 attrVal=5\tsa1\t/sa1\n5\tsa2\t/sa2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA Streams attrType=1 attrVal=5\t1\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] storing instance [14]
)"},
        {"a modify", true,
         [this](uint32_t instance) {
             // The document and items of the second modify in ModifyComparesAndRecords, here
             // followed through 18 reads and 9 writes. The new rows start at 13: the catalog
             // setting, the Db2 home, the domain and the Oracle user come first, then DM Home, the
             // on-demand mark and the stream setting, in the order of their names.
             RequestItems items = documentum(
                 3, instance,
                 document("<documentumRepository dmHome=\"/opt/dm2\" />", "<docbaseProperties ftiEnabled=\"1\" />"));
             // The catalog setting shows two kinds of failure. With its read denied (read 13) an
             // error is logged, the setting is left out, and the rest is stored with status 1.
             // With its write refused (write 2) an error from the same step is logged, but the
             // modify then ends with status 0 and keeps no row.
             items.u32(itemId(Item::OracleOptionFlags), 17).u32(itemId(Item::OnDemandInstance), 1);
             // With read 14 denied the Db2 home is missing from the rows, and so is its audit
             // line. Unlike the catalog setting it leaves no error in the log, and the answer is
             // status 1, so the missing row is the only sign of it.
             items.text(itemId(Item::Db2Home), "/home/db2");
             // The one credential is stored as two properties, and each has a read that can be
             // denied by itself: without read 15 the domain is missing and the user is stored,
             // without read 16 it is the other way round. Neither is audited, so the records are
             // those of the whole run.
             sealedItem(items, Item::OracleUserCredential, "CORP\\oracle");
             // The closing reads 17 and 18 lose the whole modify, as do the writes 2 to 9. Write 1
             // differs: it is the renaming of the instance, which comes before the Documentum part
             // of the setter, so its refusal has another answer text and is logged by
             // onMsgSetInstanceProperties.
             return end(items);
         },
         R"(whole, 18 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/db2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [/opt/dm] to [/opt/dm2]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000342 text=Snapshot backups use several streams within a drive
  messageId=0x5300059B text=Db2 home changed from [] to [/home/db2]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [/opt/dm] to [/opt/dm2]\nThe recovery catalog is used\nSnapshot backups use several streams within a drive\nDb2 home changed from [] to [/home/db2]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4 text=/home/db2
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [/opt/dm] to [/opt/dm2]; The recovery catalog is used; Snapshot backups use several streams within a drive; Db2 home changed from [] to [/home/db2]]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName: as the whole run
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Browser session id [7] has been closed.
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Documentum)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed lookup; instance=14
read 10 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Failed lookup; instance=14
read 11 APP_Application: as read 10 APP_InstanceName
read 12 APP_InstanceProp: as read 10 APP_InstanceName
read 13 APP_InstanceProp:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/db2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [/opt/dm] to [/opt/dm2]
  messageId=0x53000342 text=Snapshot backups use several streams within a drive
  messageId=0x5300059B text=Db2 home changed from [] to [/home/db2]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [/opt/dm] to [/opt/dm2]\nSnapshot backups use several streams within a drive\nDb2 home changed from [] to [/home/db2]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3 text=/home/db2
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [-1] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [/opt/dm] to [/opt/dm2]; Snapshot backups use several streams within a drive; Db2 home changed from [] to [/home/db2]]
read 14 APP_InstanceProp:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [/opt/dm] to [/opt/dm2]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000342 text=Snapshot backups use several streams within a drive
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [/opt/dm] to [/opt/dm2]\nThe recovery catalog is used\nSnapshot backups use several streams within a drive
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=8 sequence=3
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [/opt/dm] to [/opt/dm2]; The recovery catalog is used; Snapshot backups use several streams within a drive]
read 15 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 16 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 17 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [23] storing instance [14]
read 18 APP_InstanceProp: as read 17 APP_InstanceProp
)",
         R"(whole, 9 writes:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/db2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Domain Name attrType=1 attrVal=CORP created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=14 attrName=OnDemand attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=14 attrName=UseMultipleStreamsWithinDriveForSnapBkup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=DM Home attrType=1 attrVal=/opt/dm created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Documentum)
  messageId=0x550000CF text=0x550000CF (docs)
  messageId=0x530001B9 text=Instance name changed from [/opt/dm] to [/opt/dm2]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000342 text=Snapshot backups use several streams within a drive
  messageId=0x5300059B text=Db2 home changed from [] to [/home/db2]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [/opt/dm] to [/opt/dm2]\nThe recovery catalog is used\nSnapshot backups use several streams within a drive\nDb2 home changed from [] to [/home/db2]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=/opt/dm2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000342 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4 text=/home/db2
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [/opt/dm] to [/opt/dm2]; The recovery catalog is used; Snapshot backups use several streams within a drive; Db2 home changed from [] to [/home/db2]]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInstanceProperties: The instance [14] could not be renamed: write refused
writes 2:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] storing instance [14]
writes 3 4 5 6 7 8 9:
answer: legacy, result 1
status code 0 request 0x29: The properties of the Documentum instance could not be stored.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Error [19] storing instance [14]
)"},
    };
    // The create stands first, while docs does not exist yet; after the other case docs would
    // already be there. The sweep works on copies, so the instance that the first case creates
    // again and again does not reach the second: both texts speak of instance 14.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A create has no id to name, and its function ignores the argument. For the modify docs
        // is stored here, in the test's own database, before the sweep takes its copies, so every
        // run of the sweep finds it.
        const uint32_t instance = c.created ? static_cast<uint32_t>(createdDocs()) : 0;
        // Made once and sent unchanged in each run, the sealed credential included, so two runs
        // can differ only through the read or write that was refused.
        const RequestItems items = c.items(instance);
        // Built after docs is stored, since it works on the database as it stands, and anew for
        // each case, because the two cases start from different states. Given no renderer, it uses
        // outcomeText, and the expected texts therefore end with the logged error lines.
        DeniedReadsSweep sweep;
        // Returns the rendered answer alone. The sweep adds the changed rows, the records and the
        // log itself, by comparing the state before and after each call. It captures by reference,
        // which holds because the request outlives both sweeps within this turn of the loop.
        const auto run = [&] {
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply);
        };
        // All runs are compared as one text. When it fails, the nearest heading above the first
        // difference, such as read 64 APP_InstanceProp, names the denied read and its table.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // A null pointer must not reach the comparison below: comparing a std::string with a null
        // character pointer is undefined behaviour.
        if (c.writes) {
            // The same sweep object can go on with the writes because each of its runs starts from
            // a fresh copy, so nothing of the denied reads remains. The run closure is the same
            // too, and the whole run at the head of this text therefore equals that of the reads,
            // apart from its count.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace documentum_instance_setter_test
