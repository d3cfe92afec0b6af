// The file-system agent of a NAS client through the host's table, on a
// seeded server database: the agent, backup set and subclient each request
// makes with the properties they carry, the callers refused and allowed,
// what a second request and a failed finishing step leave, and the audit.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nas_turbo_fs_agents_test {

namespace Nas = App::NasFSAgentPropertiesFields;
namespace Entity = KzEntities::ClientEntityFields;

// The users of RightsFixture (alice may install clients on the Halvorn,
// dave holds nothing on client 20); client 20 is the NAS client "filer".
class NasTurboFsAgents : public RightsFixture {
protected:
    // Runs before each test and adds its rows to the ones RightsFixture puts in, so the base
    // set-up has to come first. The ids 20, 21 and 22 are repeated as literals in the helper
    // queries and in the expected texts below; changing one here means changing it there too.
    void SetUp() override {
        RightsFixture::SetUp();
        // The audit of a created agent is expected to name the host, filer.lan, and not the client
        // name filer. The two have to differ for the tests to tell which one was used.
        seedClient(20, "filer").host("filer.lan");
        // This client and the next are there to be named as the FPolicy clients: request() sends
        // their ids when nasSide is set, and the agent is expected to keep them as the texts 21
        // and 22.
        seedClient(21, "p").host("p");
        seedClient(22, "s").host("s");
        // A current property row has modified 0; a superseded one stays in the table and gets a
        // time there. The filer starts with a current Deleted mark, and a creation that runs to
        // its end closes that row. AgentCases checks this by counting the current rows,
        // EachReadDeniedInTurn by the changed row in its expected texts.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, attrType, created, modified) VALUES "
            "(20, 'Deleted', '1', 7, 1, 0)");
    }

    // What a request may carry besides the client. It is an aggregate filled by position, so
    // Settings{std::nullopt, false, true} switches on nasSide alone, and a member inserted between
    // the others would shift the meaning of such calls. The tests pass it inside an optional,
    // because a request without a properties element is a case of its own.
    struct Settings {
        // Decides the agent's application type in the expected results: 2 leads to 29, while 5 or
        // no value leads to 33. Unset means that the field is absent from the request, which is
        // not the same as sending 0.
        std::optional<long> osType;
        // Sends the archiver solution mark. The expected effects are a backup set named
        // DefaultArchivingSet, a subclient without the age and size defaults, and archiving marks
        // on both.
        bool archiving = false;
        bool nasSide = false;  // the FPolicy clients, the Celera path and port and the proxy stub
    };
    // Builds the request from an empty message. The client is written in all cases, so an id of 0
    // goes out as a client element holding 0 and not as a missing element. Of the settings just
    // the parts that are switched on are written; one that is off is absent rather than sent as 0
    // or as an empty text.
    static App::NasTurboFScreateReq request(unsigned long clientId, const std::optional<Settings>& settings) {
        App::NasTurboFScreateReq ask;
        // The message starts empty and the accessor is dereferenced at once, so it is asked, by
        // the true argument, to create the child element. The same holds for the other accessors
        // in this method.
        ask.getObjectAccessor(true, App::NasTurboFScreateReqFields::client)->setint64(Entity::clientId, clientId);
        // Returns before the properties element is made, so that nullopt gives a request without
        // one. A default Settings would still send the element, with nothing in it.
        if (!settings) return ask;
        // Refers to the child inside ask, so what is written through it below becomes part of the
        // returned request. The reference is good for as long as ask exists, which is why it is
        // not kept beyond this method.
        FkMessageBase& nas = *ask.getObjectAccessor(true, App::NasTurboFScreateReqFields::properties);
        // Tests whether there is a value, not whether it is non-zero, so a type of 0 would be sent
        // as well.
        if (settings->osType) nas.setint64(Nas::nasOSType, *settings->osType);
        if (settings->archiving)
            nas.getObjectAccessor(true, Nas::archiverSolution)
                ->setint64(App::ArchiverSolutionOptionFields::isArchiverSolution, 1);
        // These five values are expected back as properties of the agent itself, stored in the
        // order primary client, secondary client, path, port and stub address. The row texts of
        // EachReadDeniedInTurn show them as ids 1 to 5 of APP_JOVProp.
        if (settings->nasSide) {
            nas.getObjectAccessor(true, Nas::fPolicyPrimaryClient)->setint64(Entity::clientId, 21);
            nas.getObjectAccessor(true, Nas::fPolicySecondaryClient)->setint64(Entity::clientId, 22);
            // The escapes stand for two leading backslashes and a single one before cifs. The
            // expected row texts further down are raw strings that show twice as many, since the
            // snapshot prints each backslash doubled.
            nas.setstring(Nas::celeraCIFSPath, "\\\\celera\\cifs");
            nas.setint64(Nas::celeraNasHTTPPort, 8080);
            nas.setstring(Nas::proxyStubAddress, "stub.lan");
        }
        return ask;
    }
    // The answer's result stays 0 even when the agent is refused, so callers have to look at the
    // code inside the generic response, through failureAs. User 1, the default, may create the
    // agent; RefusalCases passes 13 and 10 instead to test other rights.
    static XmlAnswer create(const App::NasTurboFScreateReq& ask, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("NasTurboFScreateReq", ask, envelope);
    }

    // The current properties of the client's agent, backup set and subclient of `appType`.
    static std::map<std::string, std::string> properties(const char* table, const char* owner, unsigned long appType) {
        // Table and owner are pasted into the statement and come from literals in the helpers
        // below, while the application type is bound, so each owner query has to contain ?1. The
        // condition on modified drops superseded rows: KeepItemPastExpiryTime is written as 0 and
        // then as 1, and without the condition both rows would compete for one entry. The call is
        // spelled ::rows because the local variable of that name is already in scope in its own
        // initialiser.
        std::vector<DbRow> rows = ::rows(std::string("SELECT p.attrName, p.attrVal FROM ") + table +
                                             " p WHERE p.modified = 0 AND " + "p.componentNameId IN (" + owner + ")",
                                         {appType});
        std::map<std::string, std::string> values;
        // A later row of the same name overwrites an earlier one, so the map shows one value per
        // name and not how many current rows there are. With no matching row it stays empty, and a
        // test that then uses at() fails through the std::out_of_range exception.
        for (const DbRow& row : rows) values[row[0].asText()] = row[1].asText();
        return values;
    }
    // The agent's own row is in APP_JOVName, and its id there is what componentNameId of
    // APP_JOVProp refers to. Client 20 is fixed in the query, so agents of other clients are not
    // seen.
    static std::map<std::string, std::string> agentProperties(unsigned long appType) {
        return properties("APP_JOVProp", "SELECT id FROM APP_JOVName WHERE clientId = 20 AND appTypeId = ?1", appType);
    }
    // The owner is the backupSet column of the subclient's row, so the set is found by way of a
    // subclient. Once APP_Application is emptied, this returns nothing, even if rows of
    // APP_BackupSetProp are still there.
    static std::map<std::string, std::string> backupSetProperties(unsigned long appType) {
        return properties("APP_BackupSetProp",
                          "SELECT backupSet FROM APP_Application WHERE clientId = 20 AND appTypeId = ?1", appType);
    }
    // Here the id of the APP_Application row is the owner, in contrast to its backupSet column in
    // the helper above: one row of that table stands for the subclient and points to its set.
    static std::map<std::string, std::string> subclientProperties(unsigned long appType) {
        return properties("APP_SubClientProp", "SELECT id FROM APP_Application WHERE clientId = 20 AND appTypeId = ?1",
                          appType);
    }
    // Follows the subclient's backupSet to the name. A creation is expected to make one subclient,
    // so the first row is enough; that there is no second one is checked by the count in
    // AgentCases.
    static std::string backupSetName(unsigned long appType) {
        std::vector<DbRow> rows = ::rows(
            "SELECT b.name FROM APP_BackupSetName b JOIN APP_Application a ON a.backupSet = b.id WHERE "
            "a.clientId = 20 AND a.appTypeId = ?1",
            {appType});
        // The empty text for no row differs from both names that the cases expect, so a missing
        // set shows up as a failed comparison instead of an access to a row that does not exist.
        return rows.empty() ? "" : rows[0][0].asText();
    }
};

// Runs one creation per case as user 1 and reads the result back from the tables, since the answer
// itself holds no more than a code and a text. After the loop come the checks that depend on all
// four runs together: the client's own properties and the list of audits.
TEST_F(NasTurboFsAgents, AgentCases) {
    struct Case {
        const char* name;
        std::optional<Settings> settings;
        // The helpers filter by this type. An agent made under another one therefore gives an
        // empty set name and empty maps, and the at() calls below throw.
        unsigned long appType;
        std::string backupSet;
        bool enableArchive;      // the agent's "Enable Archive"
        std::string nfsOsType;   // the backup set's "NFS OS Type" ("": none)
        bool ageAndSize;         // the three age and size defaults
        bool archivingSettings;  // the backup set's and the subclient's archiving marks
    };
    // NAS type 2 is the one case that ends at application type 29, and there Enable Archive is
    // absent; the other three end at 33 and have it. A NAS type that is sent is kept as text on
    // the backup set, 5 as "5". The archiving solution swaps the age and size defaults for the
    // archiving marks.
    const Case cases[] = {
        {"without NAS settings", std::nullopt, 33, "defaultBackupSet", true, "", true, false},
        {"NAS type 2", Settings{2L}, 29, "defaultBackupSet", false, "2", true, false},
        {"another NAS type", Settings{5L}, 33, "defaultBackupSet", true, "5", true, false},
        {"the archiving solution", Settings{std::nullopt, true}, 33, "DefaultArchivingSet", true, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the subclient and agent rows of the case before. Three of the four cases use
        // application type 33, and with an agent still in place a request would count as a repeat,
        // which RefusalCases expects to be refused with 0x40002.
        sql("DELETE FROM APP_Application");
        sql("DELETE FROM APP_JOVName");
        XmlAnswer answer = create(request(20, c.settings));
        // Result 0 says that a generic response was sent, not that an agent was made; a refusal
        // has the same result. The code and text on the next line decide.
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{0, ""})) << answer.xml;
        EXPECT_EQ(backupSetName(c.appType), c.backupSet);
        // The property helper would merge the values of two subclients into one map without a
        // trace, so the number is checked here, together with the name default.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE clientId = 20 AND appTypeId = ?1 AND "
                         "subclientName = 'default'",
                         {c.appType}),
                  1);
        const auto agent = agentProperties(c.appType);
        // For a map, count() is 0 or 1, which tests presence without the exception that at() would
        // throw. The value is not looked at; the archiving rows of EachReadDeniedInTurn show it as
        // 1.
        EXPECT_EQ(agent.count("Enable Archive"), c.enableArchive ? 1u : 0u);
        // No case here sets nasSide, so a setting of that group must be absent.
        // TheNasSideSettingsGoToTheAgent checks the opposite.
        EXPECT_EQ(agent.count("Celera CIFS Path"), 0u);
        const auto backupSet = backupSetProperties(c.appType);
        // This mark is expected whatever the settings are. A missing one ends the test with an
        // exception rather than with one failed check, so the cases after it do not run.
        EXPECT_EQ(backupSet.at("NasTurboBackupset"), "1");
        // count() is asked first because at() would throw in the cases that send no NAS type.
        // Absence becomes the empty text, which is what the case table uses for none.
        EXPECT_EQ(backupSet.count("NFS OS Type") ? backupSet.at("NFS OS Type") : "", c.nfsOsType);
        // The attribute name has to be spelled exactly as the stored rows spell it. With another
        // spelling count() would be 0 and the archiving case would fail.
        EXPECT_EQ(backupSet.count("ArchvingEnabledBackupset"), c.archivingSettings ? 1u : 0u);
        const auto subclient = subclientProperties(c.appType);
        // The row texts of EachReadDeniedInTurn show the three defaults as NumDaysOldModified 90,
        // NumDaysOld 90 and MinFileSize 1. Two of them are looked at here, and by presence alone.
        EXPECT_EQ(subclient.count("NumDaysOld"), c.ageAndSize ? 1u : 0u);
        EXPECT_EQ(subclient.count("MinFileSize"), c.ageAndSize ? 1u : 0u);
        EXPECT_EQ(subclient.count("Enable Archiving"), c.archivingSettings ? 1u : 0u);
        // This value and the three after it hold in all four cases, so they are not part of the
        // case table. They are compared as text, because properties() reads the column with
        // asText(); -1 and 100 are strings here.
        EXPECT_EQ(subclient.at("DMRuleFlag"), "2");
        EXPECT_EQ(subclient.at("NewIndexCycle"), "100");
        // A creation writes this property twice: the row with 0 is closed and one with 1 follows.
        // The map holds the current rows, so 1 is the value to expect.
        EXPECT_EQ(subclient.at("KeepItemPastExpiryTime"), "1");
        EXPECT_EQ(subclient.at("ArchivedExpirationDays"), "-1");
    }
    // The seeded Deleted mark must no longer be current. The condition on modified matters,
    // because the closed row stays in the table and would otherwise be counted.
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = 20 AND attrName = 'Deleted' AND "
                     "modified = 0"),
              0);
    // Four creations ran on the same client, so a count of 1 shows that the later ones did not put
    // a second current row beside the first.
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = 20 AND attrName = 'UseIndexingV2' "
                     "AND modified = 0"),
              1);
    // Audits are not cleared between the cases, so there are four pairs of lines, one for each
    // creation, and they are the same whatever settings were sent. The long numbers are
    // hexadecimal: EachReadDeniedInTurn shows them as operation 0x54000111 and message 0x55000386.
    // A further successful case in the table needs a further pair here.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000111 user 1 entity 0:0", "  55000386 0 0 File system agent added to NAS client [filer.lan]",
                  "54000111 user 1 entity 0:0", "  55000386 0 0 File system agent added to NAS client [filer.lan]",
                  "54000111 user 1 entity 0:0", "  55000386 0 0 File system agent added to NAS client [filer.lan]",
                  "54000111 user 1 entity 0:0", "  55000386 0 0 File system agent added to NAS client [filer.lan]"}));
}

// AgentCases covers what the handler derives from the settings; here the values themselves have to
// arrive, each under the attribute name the agent stores it by.
TEST_F(NasTurboFsAgents, TheNasSideSettingsGoToTheAgent) {
    // No NAS type is sent, so the agent is of type 33, and that is the type to ask agentProperties
    // for. With type 2 the same properties would be found under 29.
    XmlAnswer answer = create(request(20, Settings{std::nullopt, false, true}));
    EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{0, ""}));
    const auto agent = agentProperties(33);
    // The two ids went out as integers inside client elements and come back as decimal text. The
    // port 8080 below takes the same way.
    EXPECT_EQ(agent.at("FPolicy Primary Client Id"), "21");
    EXPECT_EQ(agent.at("FPolicy Secondary Client Id"), "22");
    // Written with the same escapes as in request(), so the path has to be stored with its two
    // leading backslashes and without further quoting.
    EXPECT_EQ(agent.at("Celera CIFS Path"), "\\\\celera\\cifs");
    EXPECT_EQ(agent.at("Celera NAS HTTP Port"), "8080");
    EXPECT_EQ(agent.at("Proxy Stub Address"), "stub.lan");
}

// Covers who may create an agent and what a refusal leaves behind. The third case is a success:
// the install right is enough by itself, whereas user 13 in the case before holds neither right
// and is turned down.
TEST_F(NasTurboFsAgents, RefusalCases) {
    // Taken from the message catalogue, so the cases follow the text if it is reworded. It serves
    // the missing id and the repeated request; the refusal for missing rights carries a text of
    // the security manager instead.
    const std::string defaultText = EvEvent().evPrintf(Msg::NasFileSystemAgentNotAdded);
    struct Case {
        const char* name;
        // An id of 0 is sent as a value, so the first case tests the handler's check of the id and
        // not that of a missing client element.
        unsigned long clientId;
        uint32_t user;
        bool second;  // after a first request
        // Compared with the code inside the generic response. The refusals are told apart by it:
        // 0x30001 without a client id, 0xA00015 for missing rights and 0x40002 for an agent that
        // is already there.
        long code;
        std::string text;  // "": the security manager's text
        // The rows expected in APP_Application after the request. It is 1 for the success and also
        // 1 for the second request, where it is the subclient of the first request that has to
        // survive.
        long long subclients;
    };
    const Case cases[] = {
        {"no client id", 0, 1, false, 0x30001, defaultText, 0},
        {"a user who may neither manage the client nor install clients", 20, 13, false, 0xA00015, "", 0},
        {"a user with only the install right", 20, 10, false, 0, "", 1},
        {"a second request", 20, 1, true, 0x40002, defaultText, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case leaves an agent on client 20. Without this clean-up the preparing request
        // of the fourth case would be the repeat, and the ASSERT on it would stop the test.
        sql("DELETE FROM APP_Application");
        sql("DELETE FROM APP_JOVName");
        if (c.second) {
            // Made by user 1 with the same content as the request under test. It has to succeed,
            // since a refusal of the second request would prove nothing without a first agent in
            // place; hence an ASSERT.
            ASSERT_EQ(create(request(20, std::nullopt)).failureAs<App::GenericResp>().first, 0);
        }
        // Counted after the preparing request and not taken to be 0, because the two statements
        // above do not delete property rows: those of the third case can still be there when the
        // fourth one runs.
        const long long properties = number("SELECT count(*) FROM APP_SubClientProp");
        XmlAnswer answer = create(request(c.clientId, std::nullopt), c.user);
        EXPECT_EQ(answer.result, 0);
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.code) << answer.xml;
        // An empty text in a case with a failing code means that the wording is left open and some
        // text is enough. The successful case has an empty text too, but its code is 0, so it
        // takes the other branch, where the text must really be empty.
        if (c.code != 0 && c.text.empty())
            EXPECT_NE(failure.second, "");
        else
            EXPECT_EQ(failure.second, c.text);
        // Counts the whole table without a filter on the client, so a subclient made under another
        // id, such as the 0 of the first case, would be noticed too.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), c.subclients);
        // One remaining subclient does not yet show that it was left alone: a repeat that wrote
        // the defaults again would add rows to the property table and keep the count above at 1.
        if (c.second) {
            EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp"), properties);
        }
    }
}

// A request that does not decode answers the decoder's code with the text of
// an unreadable request, logged, and writes nothing.
TEST_F(NasTurboFsAgents, ARequestThatDoesNotDecodeAnswersItsCode) {
    Envelope envelope;
    envelope->userId = 1;
    // The helper has the decoding of the request fail and returns the answer together with what
    // was logged, so both can be checked from the one object.
    const MessageLayerFailure failure = callWithMessageLayerFailure("NasTurboFScreateReq", envelope, false);
    EXPECT_EQ(failure.answer.result, 0);
    const GenericFailure answer = failure.answer.failureAs<App::GenericResp>();
    // The value belongs to the decoder, so the test asks for a failure and leaves the number open.
    EXPECT_NE(answer.first, 0) << failure.answer.xml;
    // This is the text for an unreadable request and not NasFileSystemAgentNotAdded, which the
    // request without a client id is answered with.
    EXPECT_EQ(answer.second, EvEvent().evPrintf(Msg::GUIMSG_GENREP_ERROR_UNSERIALIZE_XML_MSG));
    // The two pieces are the parts of the log line on either side of the code, so the check holds
    // for whatever number the decoder gave.
    EXPECT_TRUE(failure.logged("ErrorCode [", "] returned from unserialize."));
    // A creation puts the agent's row into this table, so an empty one shows that the handler gave
    // up before making the agent.
    EXPECT_EQ(number("SELECT count(*) FROM APP_JOVName"), 0);
}

// The indexing step cannot write: the agent stays, the answer is a success
// and no audit names the step's client.
TEST_F(NasTurboFsAgents, AFailingFinishingStepStillAnswersSuccess) {
    // Declared outside the block so that it outlives the fault. The checks below then run after
    // the fault has ended and see what the request left.
    XmlAnswer answer;
    {
        // The fault lasts as long as this object and hits the first write to APP_ClientProp. The
        // rows of the agent, its backup set and its subclient are in other tables, so their
        // creation is not affected.
        FailingWrite fault("APP_ClientProp", 1);
        answer = create(request(20, std::nullopt));
    }
    // The finishing steps follow the commit, so a failure in them can no longer undo the agent,
    // and the caller is not told of it.
    EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{0, ""}));
    // The agent is of type 33 because no settings were sent. In
    // AFailedSubclientDefaultLeavesNoAgent, where the failure comes before the commit is through,
    // the same table has to be empty.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE clientId = 20 AND appTypeId = 33"), 1);
    // There is no condition on modified, so not even a superseded row of the property may exist.
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE attrName = 'UseIndexingV2'"), 0);
    // A creation that finishes writes one audit, as AgentCases shows. That even this one is
    // missing means that the audit depends on the indexing property being stored; the expected
    // texts for reads 43 and 44 in EachReadDeniedInTurn show the same.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    // Together with the events below this shows that the failed step is not announced by another
    // way either.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A failure after the agent's creation, or a commit that fails, leaves
// nothing of it.
TEST_F(NasTurboFsAgents, AFailedSubclientDefaultLeavesNoAgent) {
    // The refused default comes first, then the failing commit. The counts at the end cover whole
    // tables, so a row left over from the first round would fail the second one as well.
    for (const bool commitFails : {false, true}) {
        SCOPED_TRACE(commitFails ? "the commit fails" : "the subclient default is refused");
        XmlAnswer answer;
        if (commitFails) {
            // The object works by existing, so it needs a name: an unnamed temporary would be
            // destroyed before create() is called. In this round the writes go through and it is
            // the commit that fails.
            const FailingCommit failing;
            answer = create(request(20, std::nullopt));
        } else {
            // The third write to this table fails. By then the subclient exists, with the backup
            // set it points to, and two earlier writes of its defaults have gone through, so the
            // test shows that finished work is undone too.
            FailingWrite fault("APP_SubClientProp", 3);
            answer = create(request(20, std::nullopt));
        }
        // Which code is given is left open, since the two rounds fail at different places and
        // share this check.
        EXPECT_NE(answer.failureAs<App::GenericResp>().first, 0);
        // The counts have no filter, which relies on the fixture seeding nothing into these
        // tables. EvGuiAudits is among them, so a failed creation must not leave an audit of an
        // agent that does not exist.
        for (const char* table : {"APP_Application", "APP_JOVName", "APP_BackupSetName", "APP_JOVProp", "EvGuiAudits"})
            EXPECT_EQ(number(std::string("SELECT count(*) FROM ") + table), 0) << table;
    }
}

// Each NAS-side setting the agent cannot store fails the creation with its
// text, and nothing of the agent is kept.
TEST_F(NasTurboFsAgents, ANasSideSettingThatCannotBeStoredLeavesNoAgent) {
    // Where the test before counts rows in chosen tables, each case here compares one text with
    // the complete outcome: the answer, the changed rows, the records and the log.
    const struct {
        const char* what;
        int failing;  // the write of APP_JOVProp that fails
        // The answer is the same in all five cases, code 19 with the general text, so the log line
        // is what tells them apart. These are raw strings: quotes, line breaks and the newline at
        // the end are part of the comparison.
        std::string outcome;
    } cases[] = {
        {"the FPolicy primary client", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error EvAppMgr::NasTurboFScreateReq: Could not setEnableArchiveProperties client[20], appType[33]
)"},
        {"the FPolicy secondary client", 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error EvAppMgr::NasTurboFScreateReq: Unable to set [FPolicy Primary Client] item.
)"},
        {"the Celera CIFS path", 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error EvAppMgr::NasTurboFScreateReq: Unable to set [FPolicy Secondary Client] item.
)"},
        {"the Celera NAS HTTP port", 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error EvAppMgr::NasTurboFScreateReq: Unable to set [Celera CIFS Path] item.
)"},
        {"the proxy stub address", 5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error EvAppMgr::NasTurboFScreateReq: Unable to set [Celera NAS HTTP Port] item.
)"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so that the comparison covers the one request that follows and
        // nothing from the cases before it.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The position counts the writes to APP_JOVProp within this one request. The fault
            // ends with the block, so the next case starts with a new fault and a count of its
            // own.
            FailingWrite fault("APP_JOVProp", c.failing);
            // nasSide has to be on. Without it the clients, the path, the port and the address are
            // not written, the later positions would not be reached, and the request would
            // succeed.
            answer = create(request(20, Settings{std::nullopt, false, true}));
        }
        // The second snapshot is taken here, after the fault has ended. An outcome with no rows
        // means that nothing in the snapshot differs from the first one, which also covers tables
        // that the test before does not count.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

// A create with the NAS-side settings and one of the archiving solution, with
// each of their reads denied in turn: a read of the agent's creation leaves no
// agent; one of the finishing steps after the commit answers success.
TEST_F(NasTurboFsAgents, EachReadDeniedInTurn) {
    // The four refusals shared by the two cases below differ in nothing but the error code. This
    // one, 65537, is expected for a denial of reads 3 to 10 in both cases.
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="65537" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
)";
    // Code 23 covers the longest stretches, such as 29 to 41 in the first case and 25 to 33 in the
    // second. In both it is also the last refusal, at read 41 and at read 35; from the next read
    // on, a denial no longer stops the creation.
    const std::string kOutcome2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
)";
    // Code -1 takes turns with 23 from read 12 on: in the first case it is expected for 12 and 13,
    // 18 to 21, 23 and 28. Because of these changes, reads that trade places in the handler can
    // show up here as a wrong code.
    const std::string kOutcome3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
)";
    // Code 1 occurs in the archiving case alone, when read 22 or read 34 is denied.
    const std::string kOutcome4 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="The file system agent could not be added to the NAS client. Please check VoVizU.log for more information." />
rows: none
records: none
)";
    // The two cases make different agents. The first is of type 29, with five properties of its
    // own and the age and size defaults; the second is of type 33, with Enable Archive and the
    // archiving marks. They also make different numbers of reads, so the lists end at 46 and at 40
    // and cannot be shared.
    const struct {
        // In the row texts below, a plus marks a row in its new state and a minus its earlier one,
        // so a changed row appears as a pair: the Deleted mark goes from modified 0 to a time.
        // Times are replaced by a placeholder, since they differ from run to run. The rows are in
        // the order of their text, which puts id=10 before id=2.
        const char* what;
        // Settings{2L, false, true} joins NAS type 2 with the NAS-side values, which no other test
        // does. The type shows up as the backup set property NFS OS Type, the values as rows of
        // APP_JOVProp.
        Settings settings;
        // An entry holds the first and the last read of a stretch and the text expected when one
        // of them is denied; {3, 10, kOutcome1} stands for eight reads. The stretches follow one
        // another without a gap or an overlap, so a read added to the handler or removed from it
        // moves the numbers of all entries after it.
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"the NAS-side settings",
         Settings{2L, false, true},
         {{0, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=29 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=NFS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=29 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=FPolicy Primary Client Id attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=FPolicy Secondary Client Id attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Celera CIFS Path attrType=1 attrVal=\\\\celera\\cifs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Proxy Stub Address attrType=1 attrVal=stub.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=1 attrName=Subclient Index Version attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=MinFileSize attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [filer.lan]
)"},
          {3, 10, kOutcome1},
          {11, 11, kOutcome2},
          {12, 13, kOutcome3},
          {14, 17, kOutcome2},
          {18, 21, kOutcome3},
          {22, 22, kOutcome2},
          {23, 23, kOutcome3},
          {24, 27, kOutcome2},
          {28, 28, kOutcome3},
          {29, 41, kOutcome2},
          {42, 42, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=29 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=NFS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=29 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=FPolicy Primary Client Id attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=FPolicy Secondary Client Id attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Celera CIFS Path attrType=1 attrVal=\\\\celera\\cifs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Proxy Stub Address attrType=1 attrVal=stub.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=MinFileSize attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
          {43, 44, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=29 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=NFS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=29 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=FPolicy Primary Client Id attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=FPolicy Secondary Client Id attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Celera CIFS Path attrType=1 attrVal=\\\\celera\\cifs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Proxy Stub Address attrType=1 attrVal=stub.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=MinFileSize attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
          {45, 45, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=29 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=NFS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=29 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=FPolicy Primary Client Id attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=FPolicy Secondary Client Id attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Celera CIFS Path attrType=1 attrVal=\\\\celera\\cifs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Proxy Stub Address attrType=1 attrVal=stub.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=MinFileSize attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [filer.lan]
)"},
          {46, 46, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=29 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=NFS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=29 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=FPolicy Primary Client Id attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=FPolicy Secondary Client Id attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Celera CIFS Path attrType=1 attrVal=\\\\celera\\cifs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Proxy Stub Address attrType=1 attrVal=stub.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=1 attrName=Subclient Index Version attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=MinFileSize attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [Unknown Client]
)"}}},
        {"the archiving solution",
         Settings{std::nullopt, true},
         {{0, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=DefaultArchivingSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=Subclient Index Version attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [filer.lan]
)"},
          {3, 10, kOutcome1},
          {11, 11, kOutcome2},
          {12, 17, kOutcome3},
          {18, 18, kOutcome2},
          {19, 19, kOutcome3},
          {20, 21, kOutcome2},
          {22, 22, kOutcome4},
          {23, 23, kOutcome2},
          {24, 24, kOutcome3},
          {25, 33, kOutcome2},
          {34, 34, kOutcome4},
          {35, 35, kOutcome2},
          {36, 36, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=DefaultArchivingSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
          {37, 38, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=DefaultArchivingSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
          {39, 39, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=DefaultArchivingSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [filer.lan]
)"},
          {40, 40, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Application id=1 clientId=20 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=DefaultArchivingSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=1 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=1 attrName=UseChangeJournal attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=1 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=20 name=filer simOperatingSystemId=0 net_hostname=filer.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=20 attrName=Deleted attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=20 attrName=UseIndexingV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=20 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=1 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=1 attrName=ArchivedExpirationDays attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=1 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=1 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=1 attrName=SingleInstancingOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=1 attrName=Subclient Index Version attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=1 attrName=AssocSnapShotSCId attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=1 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=1 attrName=PreserveFolderSizesInIndex attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=1 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=1 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=1 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 text=Client properties changed
  messageId=0x55000386 text=File system agent added to NAS client [Unknown Client]
)"}}},
    };
    // The end of each list walks through the finishing steps. In the first case, denying read 42
    // leaves Deleted current, UseIndexingV2 unset and no audit. With 43 or 44 the mark is closed,
    // but the property and the audit are still missing. With 45 both are there and Subclient Index
    // Version is absent. With 46 the rows are complete, but the audit names Unknown Client instead
    // of the host. The second case has the same four stages at 36, 37 to 38, 39 and 40.
    for (const auto& c : cases) {
        // Gets a callback and not an answer, because the request has to be made again for each
        // denied read. The texts with rows show the new agent, set and subclient with id=1
        // throughout, so each run has to begin from the state before an agent was made.
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                // Builds a new request for each run and sends it as user 1, the user named in the
                // expected audits. The lambda captures by reference, which is fine while it is
                // called within this statement, where c still exists.
                const XmlAnswer answer = create(request(20, c.settings));
                // The formatter is the one used in the test before, so the text starts with the
                // same answer and result lines. A denied read gives result 0 there as well, and
                // the refusal is visible in the errorCode alone.
                return xmlAnswerText(answer.result, answer.xml);
            },
            c.outcomes);
    }
}

}  // namespace nas_turbo_fs_agents_test
