/*
 * Exercises the setting and reading of a subclient's reference copy content and association, first
 * by calling the two handlers directly and then through the compliance dispatcher. One handler
 * serves both the set and the get of its value; the tag passed beside the text tells it which
 * request it has. A set completes the value with names, stores it as a subclient property and
 * audits the difference, and a set association may also register a first copy job. Direct calls
 * pass no transaction, so the undoing of a set that fails late is checked through the dispatcher,
 * which owns one.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsCompliance.h"
#include "framework/XmlErrors.h"
#include "msg/KzEntities.h"
#include "msg/databrowse.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "reports/compliance/ReportsComplianceHandlers.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reference_copy_test {

namespace Entity = KzEntities::SubClientEntityFields;
namespace Generic = KzEntities::GenericEntityFields;

// The base fixture supplies the world these tests name: client 5 \"alpha\" with instance 31,
// backup set 41 and type 29, and client 6 \"beta\". The tests rely on the subclients 101 and 102
// being there.
class ReferenceCopyTest : public SubclientFixture {
protected:
    struct Outcome {
        int status;
        // Holds the request when the handler is called and its answer afterwards, because the
        // handler works on one string for both.
        std::string xml;
        std::string error;
    };

    // Gives the whole path of a subclient below client 5. The ids matter beyond finding the
    // subclient, since the audit names each level of this path. The name stays \"default\" for
    // whichever id is passed unless a test gives another.
    static KzEntities::SubClientEntity subclient(uint32_t id, const std::string& name = "default") {
        KzEntities::SubClientEntity entity;
        entity.setint64(Entity::subclientId, id);
        entity.setstring(Entity::subclientName, name);
        entity.setint64(Entity::clientId, 5);
        entity.setint64(Entity::appTypeId, kLinuxFs);
        entity.setint64(Entity::instanceId, kInstance);
        entity.setint64(Entity::backupSetId, kBackupSet);
        return entity;
    }

    // A value naming client 5 by id only.
    template <class Value>
    static Value naming(int64_t clientId) {
        Value value;
        // Just the id is set, so a name found in an answer or in a stored row must have been
        // looked up by the handler. The id is the caller's choice: contents use 5 or 6,
        // associations use 6.
        KzEntities::GenericEntity target;
        target.setint64(Generic::clientId, clientId);
        value.setlistobject(std::vector<KzEntities::GenericEntity>{target}, 1, 1);
        return value;
    }

    // Calls either handler with a typed request. The handler is a pointer to a member, so both
    // share this helper; the user is the administrator unless a test passes another.
    template <class Request>
    static Outcome run(int (ReportsComplianceHandlers::*handler)(unsigned long, unsigned long, unsigned long,
                                                                 unsigned long, std::string&, std::string&, DBtran*),
                       const Request& request, unsigned long user = kAdmin) {
        Outcome outcome{0, {}, {}};
        request.serialize(outcome.xml, true);
        // The temporary WholeApp lasts until the end of this statement, so the handler object is
        // fetched and called in one expression. The tag is passed as well as the text, and the
        // last argument leaves the handler without a transaction.
        outcome.status = (ReportsComplianceHandlers::of(WholeApp().app()).*handler)(
            request.getTagID(), 2, 0, user, outcome.xml, outcome.error, nullptr);
        return outcome;
    }

    static databrowse::SetReferenceCopyContents setContent(uint32_t id, int64_t clientId) {
        databrowse::SetReferenceCopyContents request;
        request.setObjectAccessor(databrowse::SetReferenceCopyContentsFields::subclient, subclient(id));
        request.setObjectAccessor(databrowse::SetReferenceCopyContentsFields::content,
                                  naming<databrowse::ReferenceCopyContents>(clientId));
        return request;
    }

    // The class ending in Resp is the request that sets an association;
    // GetReferenceCopyAssociation reads it. The value names client 6 while the subclient belongs
    // to client 5, so \"beta\" in a result comes from the value and \"alpha\" from the path.
    static databrowse::SetReferenceCopyAsociationResp setAssociation(uint32_t id) {
        databrowse::SetReferenceCopyAsociationResp request;
        request.setObjectAccessor(databrowse::SetReferenceCopyAsociationRespFields::subclient, subclient(id));
        request.setObjectAccessor(databrowse::SetReferenceCopyAsociationRespFields::association,
                                  naming<databrowse::ReferenceCopyAssociations>(6));
        return request;
    }

    static std::string stored(uint32_t id, const char* name) {
        // A replaced value stays in the table with the time in modified, and the current one has
        // 0, so the condition picks the current row. The leading colons are needed because the
        // local variable hides the function of the same name.
        std::vector<DbRow> rows = ::rows(
            "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {id, name});
        // No row and an empty value both give an empty string, so a test comparing with \"\" shows
        // that no value is stored, but not which of the two it is.
        return rows.empty() ? std::string() : rows[0][0].asText();
    }
};

// Nothing is stored for subclient 101 beforehand, so in the audit's last line the part before the
// bar is empty and the part after it is the whole new value.
TEST_F(ReferenceCopyTest, ASetContentIsStoredWithNamesAnsweredAndAuditedAsTheDifference) {
    const Outcome set = run(&ReportsComplianceHandlers::referenceCopySubclientContent, setContent(101, 5));
    ASSERT_EQ(set.status, 0) << set.error;
    // The answer is the converted text that was stored, not the text that came.
    EXPECT_NE(set.xml.find("clientName=\"alpha\""), std::string::npos) << set.xml;
    // Compared as whole texts: the answer of a set is exactly what lies in the table, with the
    // name that the request lacked.
    EXPECT_EQ(stored(101, "ReferenceCopyContent"), set.xml);

    databrowse::GetReferenceCopyContents get;
    get.setObjectAccessor(databrowse::GetReferenceCopyContentsFields::subclient, subclient(101));
    const Outcome read = run(&ReportsComplianceHandlers::referenceCopySubclientContent, get);
    EXPECT_EQ(read.status, 0);
    // The get must return the stored text unchanged. That makes the set's answer, the row and a
    // later read three equal copies.
    EXPECT_EQ(read.xml, set.xml);

    // The path, the request's names before the ids', then the difference; no
    // association record.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000174 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Linux File System)", "  550000CF 0 0 0x550000CF (fs)",
                                    "  550000D0 0 0 0x550000D0 (fsSet)", "  550000D3 0 0 0x550000D3 (default)",
                                    "  0 0 0 [|<databrowse_ReferenceCopyContents><entities clientId=\"5\" "
                                    "clientName=\"alpha\"/></databrowse_ReferenceCopyContents>] 0x00000000"}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A set over a stored value replaces it and audits the difference from the
// stored value, read with its names before the new one is written.
TEST_F(ReferenceCopyTest, ASetOverAStoredValueAuditsTheDifferenceFromIt) {
    // Stored without a client name on purpose. The audit is expected to show this old value with
    // \"alpha\", while the old row itself keeps its text as it was.
    subclientProperty(
        101, "ReferenceCopyContent",
        "<databrowse_ReferenceCopyContents><entities clientId=\"5\"/></databrowse_ReferenceCopyContents>");
    const RowSnapshot before = RowSnapshot::take();
    const Outcome set = run(&ReportsComplianceHandlers::referenceCopySubclientContent, setContent(101, 6));
    // Replacing writes two rows: row 22 keeps its value and gets a time in modified, and row 23 is
    // added with modified 0. In the audit text1 is the old value and text2 the new one.
    EXPECT_EQ(outcomeText("status " + std::to_string(set.status) + " error [" + set.error + "]\n" + set.xml + "\n",
                          before.changesTo(RowSnapshot::take())),
              R"(status 0 error []
<databrowse_ReferenceCopyContents><entities clientId="6" clientName="beta"/></databrowse_ReferenceCopyContents>
rows:
- APP_SubClientProp id=22 componentNameId=101 attrName=ReferenceCopyContent attrType=1 attrVal=<databrowse_ReferenceCopyContents><entities clientId="5"/></databrowse_ReferenceCopyContents> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=22 componentNameId=101 attrName=ReferenceCopyContent attrType=1 attrVal=<databrowse_ReferenceCopyContents><entities clientId="5"/></databrowse_ReferenceCopyContents> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=23 componentNameId=101 attrName=ReferenceCopyContent attrType=1 attrVal=<databrowse_ReferenceCopyContents><entities clientId="6" clientName="beta"/></databrowse_ReferenceCopyContents> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000174 userId=1 text=Reference copy content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Linux File System)
  messageId=0x550000CF text=0x550000CF (fs)
  messageId=0x550000D0 text=0x550000D0 (fsSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  text1=<databrowse_ReferenceCopyContents><entities clientId="5" clientName="alpha"/></databrowse_ReferenceCopyContents> text2=<databrowse_ReferenceCopyContents><entities clientId="6" clientName="beta"/></databrowse_ReferenceCopyContents> text=0x00000000
)");
}

// What fails, each compared whole: a set without its new value, a set whose
// store refuses its write (its own status, no audit, no first-job step) and
// a get with each of its reads denied.
TEST_F(ReferenceCopyTest, ASetWithoutItsValueOrRefusedAndAGetWithAReadDenied) {
    subclientProperty(
        101, "ReferenceCopyContent",
        "<databrowse_ReferenceCopyContents><entities clientId=\"5\"/></databrowse_ReferenceCopyContents>");
    // The flag makes a first job due for subclient 101. If the refused set below went on to that
    // step, a new row would appear where the expected text says there is none.
    subclientProperty(101, "ReferenceCopyFlag", "2");
    const auto outcomeOf = [](const Outcome& o) {
        return "status " + std::to_string(o.status) + " error [" + o.error + "]\n" + o.xml + "\n";
    };
    // Names the subclient but carries no association. The text itself is well formed, yet the
    // answer is the same status and message as for a text that cannot be decoded, with an empty
    // answer text.
    databrowse::SetReferenceCopyAsociationResp noValue;
    noValue.setObjectAccessor(databrowse::SetReferenceCopyAsociationRespFields::subclient, subclient(101));
    {
        const RowSnapshot before = RowSnapshot::take();
        const Outcome set = run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, noValue);
        EXPECT_EQ(outcomeText(outcomeOf(set), before.changesTo(RowSnapshot::take())),
                  R"(status 720898 error [XML Message unserilization failed]

rows: none
records: none
log:
error referenceCopySubclientAssocation: Request failed with status [720898]. Response []
)");
    }
    {
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the inner block so that the write fault is over before the second
        // snapshot is taken, while the outcome is still there to compare.
        Outcome set{0, {}, {}};
        {
            const FailingWrite refused("APP_SubClientProp", 1);
            set = run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, setAssociation(101));
        }
        // The status 19 is the store's own and is passed on. The answer text is already the
        // converted value although nothing was stored, so the text alone does not prove a
        // successful set. The converter's logged error does not end the request; the refused write
        // does.
        EXPECT_EQ(outcomeText(outcomeOf(set), before.changesTo(RowSnapshot::take())),
                  R"(status 19 error [Unable to set referenceCopy Association for subclient]
<databrowse_ReferenceCopyAssociations><entities clientId="6" clientName="beta"/></databrowse_ReferenceCopyAssociations>
rows: none
records: none
log:
error EntityIdToNameConverter: EntityIdToNameConverter procedure failed. Error: [-1] [EntityIdToNameConverter: the input is no XML document].
error referenceCopySubclientAssocation: Unable to set referenceCopy Association for subclient [101]. ErrorCode [19]
error referenceCopySubclientAssocation: Request failed with status [19]. Response [<databrowse_ReferenceCopyAssociations><entities clientId="6" clientName="beta"/></databrowse_ReferenceCopyAssociations>]
)");
    }
    databrowse::GetReferenceCopyContents get;
    get.setObjectAccessor(databrowse::GetReferenceCopyContentsFields::subclient, subclient(101));
    WorldCopies world;
    const AnswerText read = [&] {
        return outcomeOf(run(&ReportsComplianceHandlers::referenceCopySubclientContent, get));
    };
    // A run with 0 denies nothing. It gives the normal outcome and counts the reads, and that
    // count then drives the loop below.
    const DeniedRun whole = world.run(0, read);
    // The stored value had no client name and the get returns it without one: names are added when
    // a value is set, not when it is read.
    EXPECT_EQ(whole.outcome, R"(status 0 error []
<databrowse_ReferenceCopyContents><entities clientId="5"/></databrowse_ReferenceCopyContents>
rows: none
records: none
)");
    // The subclient's look-up and its content: either read denied fails the
    // get, its text left as the request's (the dispatcher answers the failure).
    ASSERT_EQ(whole.reads, 2);
    // Reads are counted from 1, because 0 stands for the run without a denial. The count was
    // asserted to be 2, so a read added to the handler stops the test here until its failure is
    // considered too.
    for (int nth = 1; nth <= whole.reads; ++nth) {
        SCOPED_TRACE("read " + std::to_string(nth) + " denied");
        EXPECT_EQ(world.run(nth, read).outcome,
                  R"(status 524289 error [Unable to retrieve referenceCopy content for subclient]
<databrowse_GetReferenceCopyContents><subclient subclientId="101" subclientName="default" backupSetId="41" instanceId="31" appTypeId="29" clientId="5" /></databrowse_GetReferenceCopyContents>
rows: none
records: none
)");
    }
}

TEST_F(ReferenceCopyTest, AnAssociationReadsBackWithNamesAndARefusedUserChangesNothing) {
    // User 11 may not manage the subclient. The request's text is cleared and not left in place,
    // the error explains the refusal, and neither a row nor an audit is written.
    const Outcome refused = run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, setAssociation(101), 11);
    EXPECT_EQ(refused.status, static_cast<int>(Msg::GUIMSG_SECURITYERR));
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.xml, "");
    EXPECT_EQ(stored(101, "ReferenceCopyAssociation"), "");
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));

    // Clears what was recorded so far, so that the audit compared below belongs to the second set
    // alone.
    forgetRecords();
    // Alice is user 10, as the audit line shows. She is not the administrator, so this success
    // also shows that managing the subclient is enough.
    ASSERT_EQ(run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, setAssociation(101), kAlice).status, 0);
    databrowse::GetReferenceCopyAssociation get;
    get.setObjectAccessor(databrowse::GetReferenceCopyAssociationFields::subclient, subclient(101));
    const Outcome read = run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, get);
    EXPECT_EQ(read.status, 0);
    EXPECT_NE(read.xml.find("clientName=\"beta\""), std::string::npos) << read.xml;
    // An association is audited under 54000173 and a content under 54000174. The path names client
    // \"alpha\", which owns the subclient, and the difference names \"beta\", the client in the
    // value.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000173 user 10 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Linux File System)", "  550000CF 0 0 0x550000CF (fs)",
                                    "  550000D0 0 0 0x550000D0 (fsSet)", "  550000D3 0 0 0x550000D3 (default)",
                                    "  0 0 0 [|<databrowse_ReferenceCopyAssociations><entities clientId=\"6\" "
                                    "clientName=\"beta\"/></databrowse_ReferenceCopyAssociations>] 0x00000000"}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Subclient ids are 32-bit unsigned numbers: one above 2^31 is itself, not a negative one.
TEST_F(ReferenceCopyTest, ASubclientIdAboveTheSignedRangeIsReadAndWrittenAsItself) {
    // The limit is 2147483648. Forced into a signed 32-bit number, 3000000000 would become
    // -1294967296, and then the property would be stored or looked up under another id.
    constexpr uint32_t kHigh = 3000000000u;
    seedSubclient(5, 29, 31, 41, "high").id(3000000000);
    const Outcome set = run(&ReportsComplianceHandlers::referenceCopySubclientContent, setContent(kHigh, 5));
    ASSERT_EQ(set.status, 0) << set.error;
    // The row is looked up under the unsigned id and then read through the get, so a wrong
    // conversion in either the write or the read shows up.
    EXPECT_EQ(stored(kHigh, "ReferenceCopyContent"), set.xml);
    databrowse::GetReferenceCopyContents get;
    get.setObjectAccessor(databrowse::GetReferenceCopyContentsFields::subclient, subclient(kHigh));
    EXPECT_EQ(run(&ReportsComplianceHandlers::referenceCopySubclientContent, get).xml, set.xml);
}

TEST_F(ReferenceCopyTest, TheFirstReferenceCopyJobIsRegisteredOnlyWhenItIsStillToRun) {
    struct Case {
        const char* name;
        // The two properties are stored as text. Of the flags, 1 lacks the value 2 that the
        // pending case has, and 3 contains it (1 + 2), so in the last case the running job is what
        // holds the registration back.
        const char* firstJobDone;
        const char* flags;
        bool running;
        bool registered;
    } cases[] = {
        {"pending", "0", "2", false, true},
        {"first job done", "1", "2", false, false},
        {"flag not set", "0", "1", false, false},
        {"a backup runs", "0", "3", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and one subclient. Without this clearing, the row
        // registered by the first case would be counted in the later ones, and so would a job left
        // running.
        sql("DELETE FROM JMReferenceCopy");
        sql("DELETE FROM JMJobInfo");
        sql("DELETE FROM JMJobStats");
        subclientProperty(102, "RefCopyFirstBackupDone", c.firstJobDone);
        subclientProperty(102, "ReferenceCopyFlag", c.flags);
        if (c.running) {
            // The running backup takes two rows joined by the job number 70: the job itself, and
            // its statistics, which tie it to subclient 102.
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, 102)");
        }
        const Outcome set = run(&ReportsComplianceHandlers::referenceCopySubclientAssocation, setAssociation(102));
        // The set succeeds in all four cases. A job that is not due is no error; the association
        // is stored without the registration.
        EXPECT_EQ(set.status, 0) << set.error;
        // The user is part of the condition: the registration must carry the caller, here the
        // administrator with the id 1.
        EXPECT_EQ(number("SELECT COUNT(*) FROM JMReferenceCopy WHERE appId = 102 AND userId = 1"),
                  c.registered ? 1 : 0);
    }
}

TEST_F(ReferenceCopyTest, RequestsThatDoNotDecodeAnswerNothing) {
    // Both handlers have the same signature, which lets one list hold them. They must treat an
    // undecodable text alike.
    for (auto handler : {&ReportsComplianceHandlers::referenceCopySubclientContent,
                         &ReportsComplianceHandlers::referenceCopySubclientAssocation}) {
        // The text breaks off inside its first element. The tag passed with it belongs to another
        // request, a set, and the decoding fails before the handler can act on either.
        std::string xml = "<databrowse_GetReferenceCopyContents", error;
        const int status = (ReportsComplianceHandlers::of(WholeApp().app()).*handler)(
            databrowse::SetReferenceCopyContents().getTagID(), 2, 0, kAdmin, xml, error, nullptr);
        EXPECT_EQ(status, static_cast<int>(kXmlUnserializeFailed));
        // The string came in holding the request, so an empty one shows that the handler cleared
        // it and does not hand the broken text back as an answer.
        EXPECT_EQ(xml, "");
        EXPECT_EQ(error, "XML Message unserilization failed");
    }
}

TEST_F(ReferenceCopyTest, TheAuditNamesEachLevelOfThePathByItsKind) {
    struct Case {
        const char* name;
        unsigned long long appType;
        const char* subclientName;
        unsigned long long subclientId;
        // Pairs of message id and text in the order of the path: client, type, instance, backup
        // set, subclient. Vectors are compared by position, so a level out of order fails as a
        // missing one does.
        std::vector<std::pair<unsigned long, std::string>> params;
    } cases[] = {
        {"a file system: names, the client's read by id",
         kLinuxFs,
         "default",
         101,
         {{0x550000CA, "0x550000CA (alpha)"},
          {0x550000CE, "0x550000CE (Linux File System)"},
          {0x550000CF, "0x550000CF (fs)"},
          {0x550000D0, "0x550000D0 (fsSet)"},
          {0x550000D3, "0x550000D3 (default)"}}},
        {"type 1090: the backup set's own message, the subclient by number",
         1090,
         "default",
         101,
         {{0x550000CA, "0x550000CA (alpha)"},
          {0x550000CE, "0x550000CE (1090)"},
          {0x550000CF, "0x550000CF (fs)"},
          {0x550001AB, "0x550001AB (fsSet)"},
          {0x550000D2, "0x550000D2 (101)"}}},
        {"no subclient name or id: no subclient level",
         kLinuxFs,
         "",
         0,
         {{0x550000CA, "0x550000CA (alpha)"},
          {0x550000CE, "0x550000CE (Linux File System)"},
          {0x550000CF, "0x550000CF (fs)"},
          {0x550000D0, "0x550000D0 (fsSet)"}}},
    };
    // A type the catalogue knows has backup sets.
    sql("INSERT INTO APP_jOVType (type, name) VALUES (1090, 'Mailbox')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvGuiAudit audit(nullptr);
        // A null agent name makes the type's name be looked up, giving \"Linux File System\". For
        // 1090 a name is passed, and it is used although the table row says 'Mailbox'.
        const char* agent = c.appType == 1090 ? "1090" : nullptr;
        // The client name is empty and the instance name null, so \"alpha\" and \"fs\" have to be
        // found by their ids, while \"fsSet\" is passed in. The last case has neither an id nor a
        // name for the subclient and ends with four levels instead of five.
        ReportsComplianceHandlers::of(WholeApp().app())
            .AddSubclientEntityInfoToAudit(nullptr, audit, 5, "", c.appType, agent, kInstance, nullptr, kBackupSet,
                                           "fsSet", c.subclientId, c.subclientName);
        std::vector<std::pair<unsigned long, std::string>> params;
        // Reduces each parameter to its message id and its text, the two parts that the cases
        // list.
        for (const auto& param : audit.params()) params.emplace_back(param.m_container.GetMessageID(), param.m_text);
        EXPECT_EQ(params, c.params);
    }
}

// A get checks nothing: its route names no right; a set asks to manage the subclient.
TEST_F(ReferenceCopyTest, TheRoutesNameTheRuleTheirRequestApplies) {
    Envelope envelope;
    const databrowse::SetReferenceCopyAsociationResp set = setAssociation(101);
    databrowse::GetReferenceCopyAssociation get;
    get.setObjectAccessor(databrowse::GetReferenceCopyAssociationFields::subclient, subclient(101));
    struct Case {
        // A reference, because the two requests are of different classes and a copy into the base
        // type would cut them down. Both objects are declared before the table and outlive it.
        const FkMessageBase& request;
        const char* route;
    } cases[] = {
        {set, "goes to [referenceCopySubclientAssocation] (rights: manages the subclient)"},
        {get, "goes to [referenceCopySubclientAssocation] (rights: any caller)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Each case has its own capture. Both requests go to the same handler, so just the rights
        // at the end of the line tell the two routes apart.
        EvLogCapture log;
        ASSERT_EQ(callXml("handleQr8ComplianceXmlMsg", c.request, envelope).result, 0);
        EXPECT_TRUE(log.contains(c.route));
    }
}

// The four requests through the compliance dispatcher, which owns their transaction.
TEST_F(ReferenceCopyTest, TheDispatcherRoutesEachRequestAndRollsBackAFailedSetWhole) {
    Envelope envelope;
    const auto send = [&](const FkMessageBase& request, uint32_t user) {
        // The envelope is shared by all the calls of this test, so the user has to be set before
        // each one.
        envelope->userId = user;
        return callXml("handleQr8ComplianceXmlMsg", request, envelope);
    };
    const XmlAnswer content = send(setContent(101, 5), kAdmin);
    ASSERT_EQ(content.result, 0) << content.xml;
    // The row must equal the answer that came through the dispatcher, just as it does when the
    // handler is called directly.
    EXPECT_EQ(stored(101, "ReferenceCopyContent"), content.xml);
    databrowse::GetReferenceCopyContents getContent;
    getContent.setObjectAccessor(databrowse::GetReferenceCopyContentsFields::subclient, subclient(101));
    EXPECT_EQ(send(getContent, kAdmin).xml, content.xml);

    const XmlAnswer refused = send(setAssociation(101), 11);
    EXPECT_EQ(refused.result, static_cast<long>(Msg::GUIMSG_SECURITYERR));
    // Through the dispatcher the status and the error text arrive as a generic response, whose
    // code has to match the result.
    EXPECT_EQ(refused.failure().first, refused.result);
    EXPECT_NE(refused.failure().second, "");

    // The first-job registration fails after the association and its audit were written.
    subclientProperty(102, "ReferenceCopyFlag", "2");
    // Lets the association be written and breaks the last step alone. The flag 2 set just before
    // makes the first job due; without it the trigger would never fire and the set would succeed.
    sql("CREATE TRIGGER refusedCopy BEFORE INSERT ON JMReferenceCopy BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The successful content set above left an audit, which has to go before the failed set is
    // shown to leave none.
    forgetRecords();
    const XmlAnswer failed = send(setAssociation(102), kAdmin);
    EXPECT_NE(failed.result, 0);
    EXPECT_EQ(failed.failure(), (GenericFailure{failed.result, "Unable to populate the JMReferenceCopy table"}));
    // The association had been written before the registration failed, so an empty result means
    // that the dispatcher undid it. The audit recorded along the way must be gone as well.
    EXPECT_EQ(stored(102, "ReferenceCopyAssociation"), "");
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});

    sql("DROP TRIGGER refusedCopy");
    // The same request succeeds once the trigger is dropped, so the failed attempt left nothing
    // behind that blocks a repeat.
    ASSERT_EQ(send(setAssociation(102), kAdmin).result, 0);
    databrowse::GetReferenceCopyAssociation getAssociation;
    getAssociation.setObjectAccessor(databrowse::GetReferenceCopyAssociationFields::subclient, subclient(102));
    const XmlAnswer association = send(getAssociation, kAdmin);
    EXPECT_EQ(association.result, 0);
    EXPECT_NE(association.xml.find("clientName=\"beta\""), std::string::npos) << association.xml;
    // Exactly one registration: the failed attempt added none and the repeated set added one.
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMReferenceCopy WHERE appId = 102"), 1);
}

}  // namespace reference_copy_test
