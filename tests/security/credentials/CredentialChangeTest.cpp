// The stored-credential change through the handler table, with the
// procedure's body on the server database.

#include "catalogue/messages/SecurityCredentials.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"
#include "security/credentials/SecurityCredentialsHandlers.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace credential_change_test {

namespace Credentials = Common::UserPasswordFields;
namespace Request = GuiServer::ModifyCredsReqFields;
namespace Info = GuiServer::ModifyCredsInfoFields;
namespace Listed = GuiServer::ModifyCredsRespFields;

constexpr long kNoRight = Msg::NoCredentialManagementRight;

Common::UserPassword account(const std::string& user, const FkProtectedText& password) {
    Common::UserPassword credentials;
    credentials.setstring(Credentials::userName, user);
    credentials.setpstringobject(Credentials::password, password);
    return credentials;
}

GuiServer::ModifyCredsReq change(const Common::UserPassword& from, const Common::UserPassword& to, bool listOnly) {
    GuiServer::ModifyCredsReq request;
    auto* record = request.getObjectAccessor<GuiServer::ModifyCredsInfo>(true, Request::credentials);
    record->setObjectAccessor(Info::oldCredentials, from);
    record->setObjectAccessor(Info::newCredentials, to);
    if (listOnly) request.setint64(Request::listOnly, 1);
    return request;
}

// The uses an answer lists: each change's text with the client of its entity.
std::vector<std::pair<std::string, long long>> usesOf(const XmlAnswer& answer) {
    std::vector<std::pair<std::string, long long>> uses;
    GuiServer::ModifyCredsResp listed = answer.decode<GuiServer::ModifyCredsResp>();
    auto* changes = listed.getlistobject<GuiServer::CredentialChange>(Listed::changes, false);
    if (!changes) return uses;
    for (GuiServer::CredentialChange& change : *changes) {
        auto* entities = change.getlistobject<GuiServer::CredentialEntityChange>(
            GuiServer::CredentialChangeFields::entityChanges, true);
        for (GuiServer::CredentialEntityChange& entity : *entities)
            uses.emplace_back(change.getstring(GuiServer::CredentialChangeFields::changeText),
                              entity.getObjectAccessor(true, GuiServer::CredentialEntityChangeFields::entity)
                                  ->getint64(KzEntities::GenericEntityFields::clientId));
    }
    return uses;
}

// The outcome of a procedure answer: its code and text as a generic response holds them.
std::pair<long long, std::string> outcomeOf(const XmlAnswer& answer) {
    App::GenericResp generic;
    if (generic.unserialize(answer.xml) == 0)
        return {generic.getint64(App::GenericRespFields::errorCode),
                generic.getstring(App::GenericRespFields::errorMessage)};
    GuiServer::ModifyCredsResp listed = answer.decode<GuiServer::ModifyCredsResp>();
    return {listed.getint64(Listed::errorCode), listed.getstring(Listed::errorMessage)};
}

// While it lives, the database's AppCredPropsUpd answers `answer` whatever
// it is asked (`firstAnswer`, when given, to its first call: an apply's list
// pass): a database whose procedure answers in another form.
class ProcedureAnswering {
public:
    explicit ProcedureAnswering(const std::string& answer, const char* firstAnswer = nullptr)
        : m_body(ServerProcedures::registerNative(
              "AppCredPropsUpd", [answer, first = std::string(firstAnswer ? firstAnswer : answer),
                                  calls = std::make_shared<int>(0)](ProcedureCall& call, std::string*) {
                  call.result.push_back({DbValue((*calls)++ == 0 ? first : answer)});
                  return 0;
              })) {}
    ~ProcedureAnswering() { ServerProcedures::registerNative("AppCredPropsUpd", std::move(m_body)); }
    ProcedureAnswering(const ProcedureAnswering&) = delete;
    ProcedureAnswering& operator=(const ProcedureAnswering&) = delete;

private:
    ServerProcedures::Native m_body;
};

class CredentialChangeTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedUser(1, "Administrator", "admin");
        seedUser(20, "Nobody", "nobody");
        seedClient(5, "alpha");
        seedClient(6, "beta");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(5, 'Job Results Dir Username', 'svc', 0), (5, 'Job Results Dir Password', ?1, 0), "
            "(6, 'Job Results Dir Username', 'svc', 0), (6, 'Job Results Dir Password', ?2, 0)",
            {DbValue(sealPassword("old-pw")), DbValue(sealPassword("other-pw"))});
        sql("INSERT INTO APP_Credential (id, name, userName, password, ownerUserId) VALUES (3, 'demo', 'svc', ?1, 1)",
            {DbValue(sealPassword("old-pw"))});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    void seedTaskOptions() {
        TMMsg::JobOption options;
        options.getObjectAccessor<TMMsg::RestoreOption>(true, TMMsg::JobOptionFields::restoreOptions)
            ->getObjectAccessor<TMMsg::RestoreDestination>(true, TMMsg::RestoreOptionFields::destination)
            ->setObjectAccessor(TMMsg::RestoreDestinationFields::impersonation,
                                account("svc", {sealPassword("old-pw"), 5}));
        sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (1, 'nightly', 0)");
        sql("INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (5, 'full', 1)");
        sql("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (5, ?1)",
            {DbValue(options.getSerializedXMLString())});
    }

    static std::string clientProperty(int client, const char* name) {
        std::vector<DbRow> rows = ::rows(
            "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {DbValue(client), DbValue(name)});
        return rows.size() == 1 ? rows[0][0].asText() : "(" + std::to_string(rows.size()) + " rows)";
    }

    XmlAnswer send(const GuiServer::ModifyCredsReq& request, uint32_t user = 1) {
        envelope->userId = user;
        return callXml("onMsgSetCredPropsUpd", request, envelope);
    }

    const Common::UserPassword oldAccount = account("svc", {"old-pw", 1});
    Envelope envelope;
};

TEST_F(CredentialChangeTest, AListOnlyChangeNamesTheUsesAndChangesNothing) {
    seedTaskOptions();
    VirtualServer::VMSubClientEntity rule, content;
    rule.setObjectAccessor(VirtualServer::VMSubClientEntityFields::credentials,
                           account("svc", {sealPassword("old-pw"), 5}));
    content.setlistobject(VirtualServer::VMSubClientEntityFields::children,
                          std::vector<VirtualServer::VMSubClientEntity>{rule});
    sql("INSERT INTO APP_Application (id, clientId, subclientName) VALUES (30, 5, 'vms')");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(30, 'Virtual Server Dyanimc Content', ?1, 0)",
        {DbValue(content.getSerializedXMLString())});
    const std::string options = queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions");
    struct Case {
        const char* what;
        Common::UserPassword to;
        std::vector<std::pair<std::string, long long>> uses;
        const char* outcome;
    };
    const Case cases[] = {
        {"user and password",
         account("svc2", {"new-pw", 1}),
         {{"User name for Job Results Directory and user password", 5},
          {"Saved credential", 0},
          {"Schedule options", 0},
          {"Virtual server dynamic content", 0}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<GuiServer_ModifyCredsResp errorCode="0">
  <changes changeText="User name for Job Results Directory and user password">
    <entityChanges>
      <entity clientId="5" clientName="alpha" />
    </entityChanges>
  </changes>
  <changes changeText="Saved credential">
    <entityChanges>
      <entity userId="1" changedEntityType="143" changedEntityName="demo" />
    </entityChanges>
  </changes>
  <changes changeText="Schedule options">
    <entityChanges>
      <entity changedEntityName="full" />
    </entityChanges>
  </changes>
  <changes changeText="Virtual server dynamic content">
    <entityChanges>
      <entity subclientId="30" subclientName="vms" />
    </entityChanges>
  </changes>
</GuiServer_ModifyCredsResp>
rows: none
records: none
)"},
        {"the user name only",
         account("svc2", {"old-pw", 1}),
         {{"User name for Job Results Directory", 5},
          {"Saved credential", 0},
          {"Schedule options", 0},
          {"Virtual server dynamic content", 0}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<GuiServer_ModifyCredsResp errorCode="0">
  <changes changeText="User name for Job Results Directory">
    <entityChanges>
      <entity clientId="5" clientName="alpha" />
    </entityChanges>
  </changes>
  <changes changeText="Saved credential">
    <entityChanges>
      <entity userId="1" changedEntityType="143" changedEntityName="demo" />
    </entityChanges>
  </changes>
  <changes changeText="Schedule options">
    <entityChanges>
      <entity changedEntityName="full" />
    </entityChanges>
  </changes>
  <changes changeText="Virtual server dynamic content">
    <entityChanges>
      <entity subclientId="30" subclientName="vms" />
    </entityChanges>
  </changes>
</GuiServer_ModifyCredsResp>
rows: none
records: none
)"},
        {"the password only",
         account("svc", {"new-pw", 1}),
         {{"Password for Job Results Directory", 5},
          {"Saved credential", 0},
          {"Schedule options", 0},
          {"Virtual server dynamic content", 0}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<GuiServer_ModifyCredsResp errorCode="0">
  <changes changeText="Password for Job Results Directory">
    <entityChanges>
      <entity clientId="5" clientName="alpha" />
    </entityChanges>
  </changes>
  <changes changeText="Saved credential">
    <entityChanges>
      <entity userId="1" changedEntityType="143" changedEntityName="demo" />
    </entityChanges>
  </changes>
  <changes changeText="Schedule options">
    <entityChanges>
      <entity changedEntityName="full" />
    </entityChanges>
  </changes>
  <changes changeText="Virtual server dynamic content">
    <entityChanges>
      <entity subclientId="30" subclientName="vms" />
    </entityChanges>
  </changes>
</GuiServer_ModifyCredsResp>
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = send(change(oldAccount, c.to, true));
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(outcomeOf(answer).first, 0);
        EXPECT_EQ(usesOf(answer), c.uses);
    }
    EXPECT_EQ(clientProperty(5, "Job Results Dir Username"), "svc");
    EXPECT_EQ(openPassword(clientProperty(5, "Job Results Dir Password")), "old-pw");
    EXPECT_EQ(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions"), options);
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM EvGuiAudits"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM EvEvents WHERE messageId = 0x23000749"), 0) << "nothing was updated";
}

TEST_F(CredentialChangeTest, AnApplyChangesEveryUseAndQueuesTheJobResultsClients) {
    seedTaskOptions();
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer = send(change(oldAccount, account("svc2", {"new-pw", 1}), false));
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<GuiServer_ModifyCredsResp errorCode="0">
  <changes changeText="User name for Job Results Directory and user password">
    <entityChanges>
      <entity clientId="5" clientName="alpha" />
    </entityChanges>
  </changes>
  <changes changeText="Saved credential">
    <entityChanges>
      <entity userId="1" changedEntityType="143" changedEntityName="demo" />
    </entityChanges>
  </changes>
</GuiServer_ModifyCredsResp>
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Job Results Dir Username attrType=0 attrVal=svc created=0 modified=0 hjpId=0
- APP_ClientProp id=2 componentNameId=5 attrName=Job Results Dir Password attrType=0 attrVal=<sealed#1> created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Job Results Dir Username attrType=0 attrVal=svc created=0 modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Job Results Dir Password attrType=0 attrVal=<sealed#1> created=0 modified=<time> hjpId=0
+ APP_ClientProp id=5 componentNameId=5 attrName=Job Results Dir Username attrType=0 attrVal=svc2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=5 attrName=Job Results Dir Password attrType=0 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
- APP_Credential id=3 name=demo userName=svc password=<sealed#3> ownerUserId=1
+ APP_Credential id=3 name=demo userName=svc2 password=<sealed#2> ownerUserId=1
+ APP_WorkQueue id=1 token=21 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><KzEntities_GenericEntity clientId="5" clientName="alpha" /> flags=0 queued=<time>
- TM_SubTaskXMLOptions subTaskId=5 xmlValue=<?xml version='1.0' encoding='UTF-8'?><TMMsg_JobOption><restoreOptions><destination><impersonation userName="svc" password="<sealed#4>" password_enc="5" /></destination></restoreOptions></TMMsg_JobOption>
+ TM_SubTaskXMLOptions subTaskId=5 xmlValue=<?xml version='1.0' encoding='UTF-8'?><TMMsg_JobOption><restoreOptions><destination><impersonation userName="svc2" password="<sealed#5>" password_enc="5" /></destination></restoreOptions></TMMsg_JobOption>
records:
audit operation=0x54000156 userId=1 text=Update stored credentials
  messageId=0x530000F9 text=User name changed from [svc] to [svc2]
  messageId=0x53000080 text=Lock-data password changed
  messageId=0x550000DA text=Task [nightly]
  messageId=0x550005D4 text=Subtask [full]
  messageId=0x550005FD text=Credentials changed in field [899401336154488841]
event severity=3 messageId=0x23000749 text=User [admin] updated stored credentials.
log:
error EvEvent: Major event [0x23000749] [User [admin] updated stored credentials.]
)");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(outcomeOf(answer).first, 0);
    EXPECT_EQ(clientProperty(5, "Job Results Dir Username"), "svc2");
    const std::string stored = clientProperty(5, "Job Results Dir Password");
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str()));
    EXPECT_EQ(openPassword(stored), "new-pw");
    // Client 6 holds another password; the old rows stay as history.
    EXPECT_EQ(openPassword(clientProperty(6, "Job Results Dir Password")), "other-pw");
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = 5 AND modified <> 0"), 2);
    EXPECT_EQ(queryText("SELECT userName FROM APP_Credential WHERE id = 3"), "svc2");
    EXPECT_EQ(openPassword(queryText("SELECT password FROM APP_Credential WHERE id = 3")), "new-pw");
    EXPECT_EQ(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions").find("svc2") != std::string::npos, true);

    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 21 AND clientId = 5"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 1);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{"3 23000749 0 0 User [admin] updated stored credentials."});
    // The names and the password changed, then the sub-task whose options held them.
    EXPECT_EQ(
        recordedAudits(),
        (std::vector<std::string>{"54000156 user 1 entity 0:0", "  530000F9 0 0 User name changed from [svc] to [svc2]",
                                  "  53000080 0 0 Lock-data password changed", "  550000DA 0 0 Task [nightly]",
                                  "  550005D4 0 0 Subtask [full]",
                                  "  550005FD 0 0 Credentials changed in field [899401336154488841]"}));
}

TEST_F(CredentialChangeTest, NothingToChangeInTheDatabaseAnswers100OrTheOptionsText) {
    const Common::UserPassword unknown = account("someone", {"pw", 1});
    struct Case {
        const char* what;
        bool options;
        long long code;
        bool text;
    };
    const Case cases[] = {
        {"nothing anywhere", false, 100, false},
        {"only stored options", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM TM_SubTaskXMLOptions");
        if (c.options) {
            TMMsg::JobOption options;
            options.setObjectAccessor(TMMsg::JobOptionFields::restoreOptions, TMMsg::RestoreOption());
            options.getObjectAccessor(true, TMMsg::JobOptionFields::restoreOptions)
                ->getObjectAccessor(true, TMMsg::RestoreOptionFields::destination)
                ->setObjectAccessor(TMMsg::RestoreDestinationFields::impersonation, unknown);
            sql("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (9, ?1)",
                {DbValue(options.getSerializedXMLString())});
        }
        XmlAnswer answer = send(change(unknown, account("someone", {"pw2", 1}), false));
        EXPECT_EQ(answer.result, 0);
        const auto [code, text] = outcomeOf(answer);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(!text.empty(), c.text) << text;
        EXPECT_EQ(number("SELECT count(*) FROM EvEvents WHERE messageId BETWEEN 0x23000749 AND 0x2300074B"), 0);
    }
}

// The answer read as a plain generic response, and one that reads as neither
// form, on an apply whose stored options hold the credential.
TEST_F(CredentialChangeTest, APlainGenericAnswerIsReadAndAnAnswerOfAnotherClassCommitsNothing) {
    seedTaskOptions();
    const std::string options = queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions");
    struct Case {
        const char* what;
        const char* answer;
        long long code;                    // of what the caller receives
        long long event;                   // 0: none
        bool committed;                    // the rewritten options and the audit
        const char* listAnswer = nullptr;  // of the list pass before the apply, when not `answer`
    };
    const Case cases[] = {
        {"done", "<App_GenericResp errorCode=\"0\" />", 0, Msg::CredentialsUpdated, true},
        {"nothing to change but the options", "<App_GenericResp errorCode=\"100\" />", 0, 0, true},
        {"a use the caller may not change", "<App_GenericResp errorCode=\"10485781\" errorMessage=\"refused\" />",
         0xA00015, Msg::CredentialsUpdateRefused, true},
        {"a failure of the update", "<App_GenericResp errorCode=\"7\" errorMessage=\"broken\" />", 7,
         Msg::CredentialsUpdateFailed, true},
        {"another class", "<App_PerformClientGroupResp errorCode=\"0\" />", 0xB0002, 0, false},
        {"no XML", "done", 0xB0002, 0, false},
        {"an empty answer", "", 0xB0002, 0, false},
        {"an empty answer to the apply", "", 0xB0002, 0, false, "<App_GenericResp errorCode=\"0\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("UPDATE TM_SubTaskXMLOptions SET xmlValue = ?1", {DbValue(options)});
        sql("DELETE FROM EvEvents");
        sql("DELETE FROM EvGuiAudits");
        ProcedureAnswering procedure(c.answer, c.listAnswer);
        XmlAnswer answer = send(change(oldAccount, account("svc2", {"new-pw", 1}), false));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(c.committed ? outcomeOf(answer).first : answer.failure().first, c.code) << answer.xml;
        EXPECT_EQ(number("SELECT count(*) FROM EvEvents WHERE messageId BETWEEN 0x23000749 AND 0x2300074B"),
                  c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(number("SELECT count(*) FROM EvEvents WHERE messageId = ?1", {DbValue(c.event)}), 1);
        }
        EXPECT_EQ(queryText("SELECT xmlValue FROM TM_SubTaskXMLOptions") != options, c.committed);
        EXPECT_EQ(number("SELECT count(*) FROM EvGuiAudits"), c.committed ? 1 : 0);
        EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 0);
    }
}

TEST_F(CredentialChangeTest, ACallerWithoutTheRightIsRefusedAndNothingChanges) {
    seedTaskOptions();
    XmlAnswer answer = send(change(oldAccount, account("svc2", {"new-pw", 1}), false), 20);
    EXPECT_EQ(answer.result, kNoRight);
    const auto [code, text] = answer.failure();
    EXPECT_EQ(code, kNoRight);
    EXPECT_NE(text.find("Manage User Credentials"), std::string::npos) << text;
    EXPECT_EQ(clientProperty(5, "Job Results Dir Username"), "svc");
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 0);
}

TEST_F(CredentialChangeTest, ARequestThatDoesNotDecodeIsAnsweredWithTheDecodersCode) {
    XmlAnswer answer = callXmlText("onMsgSetCredPropsUpd", "<GuiServer_Other/>", envelope);
    EXPECT_EQ(answer.result, 0);
    const auto [code, text] = answer.failure();
    EXPECT_NE(code, 0);
    EXPECT_NE(text.find("unserialization"), std::string::npos) << text;
}

TEST_F(CredentialChangeTest, CredsPasswordMakesTheStrongAndV5FormsAndRefusesLongInput) {
    WholeApp whole;
    SecurityCredentialsHandlers& manager = SecurityCredentialsHandlers::of(whole.app());
    struct Case {
        const char* what;
        std::string password;
        int form;
        bool done;
        char prefix;
    };
    const Case cases[] = {
        {"strong", "s3cret", 5, true, KZPassword::kStrong},
        {"V5", "s3cret", 10, true, KZPassword::kV5},
        {"beyond the stored form's limit", std::string(KZPassword::kMaxShortFormPassword + 1, 'p'), 5, false, 0},
        {"over 263 characters", std::string(264, 'p'), 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string password = c.password;
        EXPECT_EQ(manager.CredsPassword(password, c.form), c.done);
        if (!c.done) {
            EXPECT_EQ(password, c.password);
            continue;
        }
        EXPECT_EQ(password.front(), c.prefix);
        EXPECT_EQ(openPassword(password), c.password);
    }
}

}  // namespace credential_change_test
