// Print configuration of the web servers: the list, and the set request
// running the utility on a scripted client, with what it stores, answers
// and records.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace print_configuration_test {

// A namespace-scope constant is initialised before main runs its tests, so the variable is in the
// environment before the first fixture is built. setenv returns 0 on success, and that 0 is what
// the constant holds; the value itself is not used. The setting is process-wide and is not undone
// here.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

// The two callers stand for the two answers of the rights check: the tests expect kAdmin to be let
// through and kAlice to be refused. The ids go into the envelope and come back in the audit
// records as "user 1" and "user 10".
constexpr uint32_t kAdmin = 1, kAlice = 10;
// These ids must match the rows SetUp inserts, where they are written out as 30 and 31. kWeb has a
// scripted client behind it; kOther has its rows but no endpoint, so a run on it cannot reach
// anything.
constexpr int64_t kWeb = 30, kOther = 31;

namespace Details = EVGui::WebServerDetailsFields;
namespace Server = KzEntities::WebServerEntityFields;
namespace Account = Common::UserPasswordFields;

// What the scripted client answers: a run that ended (exit code 0) with the
// utility's result type, or a failed run with its code and text.
PeerReply ranWith(int64_t resultType) {
    // The result type travels in the XML and the exit code in the four bytes before it, so the two
    // can disagree: ranWith(38) is a run that ended with exit code 0 and still makes the request
    // fail with "User authorization error."
    App::ExecuteToolResp response;
    response.setint64(App::ExecuteToolRespFields::resultType, resultType);
    std::string xml;
    response.serialize(xml);
    return ClientPeer::single(KzRemoteExecuteProcess::kExecuteToolReplyType, ClientPeer::be32(0) + xml);
}
// Two different codes are sent: exitCode in the leading bytes and code inside the XML. With
// failedWith(5, 7, "cannot remove") the log names 5, the answer carries errorCode 1 with the text
// "cannot remove", and the 7 is not expected in the answer, the records or the log.
PeerReply failedWith(uint32_t exitCode, int64_t code, const std::string& text) {
    KZGui::GenericResp response;
    setGenericResponse(response, code, &text);
    std::string xml;
    response.serialize(xml);
    return ClientPeer::single(KzRemoteExecuteProcess::kExecuteToolReplyType, ClientPeer::be32(exitCode) + xml);
}

// The fixture sets up two web servers in the database and one scripted client on the network. A
// test scripts the client's replies on `web`, sends a request with set() or list(), then checks
// the outcome from three sides: the answer, the stored properties through property(), and the
// commands the client received through runs().
class PrintConfiguration : public RightsFixture {
protected:
    // The steps build on each other: the base world first, then the key, the message types, the
    // rows of the two web servers, and last the client's endpoint.
    void SetUp() override {
        (void)kFastTimeouts;
        // The base set-up comes before the rest, since the lines below use the test's folder and
        // run SQL on its database.
        RightsFixture::SetUp();
        // The variable has to be set before createEncryptKey runs, so that the key is made in this
        // test's own folder. Sealing and opening passwords in the tests depends on that key.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        // The tests build, encode or decode messages of all three sets: EVGui for the requests and
        // answers, App for the command and its result, KZGui for a failed run. They are registered
        // before any of that happens.
        for (auto registerSet : {EVGui::RegisterSubsystem, App::RegisterSubsystem, KZGui::RegisterSubsystem})
            registerSet();
        // The two names of a server are kept different on purpose of the checks: "web-one" is what
        // requests and records show, while "web1.lan" is the network name under which the client
        // is published below.
        sql("INSERT INTO APP_Client (id, name, net_hostname, releaseId, displayName) VALUES "
            "(30, 'web-one', 'web1.lan', 16, 'web-one'), (31, 'web-two', 'web2.lan', 16, 'web-two')");
        // These rows are what make a client count as a web server in the list: when a test deletes
        // them and leaves APP_Client alone, the list comes back empty.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType) VALUES (30, 252, 'Install'), "
            "(31, 252, 'Install')");
        // The install directory is the start of the path the utility is run from: "/opt/rz" here
        // becomes "/opt/rz/Base/" in the command the client receives.
        sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (30, 4, '/opt/rz'), "
            "(31, 4, '/opt/rz')");
        // An endpoint is published for web1.lan alone. web2.lan is left without one deliberately,
        // because the tests of an unreachable client send their request to kOther.
        web.publish("web1.lan", tempDir().file("platform.ini"));
    }
    // The environment outlives the test, so the key folder is unset here; otherwise a later test
    // in the same process would still point at this test's folder. The base is torn down last, the
    // reverse of SetUp.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    // The id and the name are set together because a refusal names the caller by its text. Any id
    // other than kAdmin gets the name "alice", so a third user would need a case of its own.
    // snprintf with the field's size keeps the name within the envelope and ended by a null
    // character.
    static void caller(Envelope& env, uint32_t user) {
        env.console(user);
        std::snprintf(env->userName, sizeof env->userName, "%s", user == kAdmin ? "admin" : "alice");
    }
    // The call's result is expected to be 0 for a refused caller too: the refusal is found inside
    // the decoded answer, in its error field. The check is an EXPECT since an ASSERT cannot be
    // used in a function that returns a value.
    static EVGui::GetPrintConfigurationResp list(uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const XmlAnswer answer = callXml("onMsgGetPrintConfiguration", EVGui::GetPrintConfigurationReq(), env);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<EVGui::GetPrintConfigurationResp>();
    }
    // The message is built from the inside out: server and account go into the details, the
    // details into the request. The operation is passed on unchecked, so a test can send one that
    // has no name, such as 3. The host name given here is the one the audit and event texts show
    // in brackets.
    static EVGui::SetPrintConfigurationReq request(int64_t clientId, int64_t operation, const std::string& user,
                                                   const FkProtectedText& password) {
        KzEntities::WebServerEntity server;
        server.setint64(Server::clientId, clientId);
        server.setstring(Server::hostName, clientId == kWeb ? "web-one" : "web-two");
        Common::UserPassword account;
        account.setstring(Account::userName, user);
        account.setpstringobject(Account::password, password);
        EVGui::WebServerDetails details;
        details.setObjectAccessor(Details::webServer, server);
        details.setObjectAccessor(Details::credentials, account);
        EVGui::SetPrintConfigurationReq r;
        r.setObjectAccessor(EVGui::SetPrintConfigurationReqFields::webServer, details);
        r.setint64(EVGui::SetPrintConfigurationReqFields::operation, operation);
        return r;
    }
    // A plain string is sent as encryption type 1, a password in clear. Tests that need a password
    // already in its stored form, type 5, call the other overload with an FkProtectedText.
    static EVGui::SetPrintConfigurationReq request(int64_t clientId, int64_t operation, const std::string& user,
                                                   const std::string& password) {
        return request(clientId, operation, user, FkProtectedText{password, 1});
    }
    // The answer's code and text; the answer whole in `lastSet`.
    static GenericFailure set(const EVGui::SetPrintConfigurationReq& r, uint32_t user = kAdmin) {
        // Each call uses a fresh envelope, so nothing of one request's caller or answer carries
        // over to the next.
        Envelope env;
        caller(env, user);
        const XmlAnswer answer = callXml("onMsgSetPrintConfiguration", r, env);
        // Kept before the checks and the decoding, so that a test can compare the answer's XML as
        // text. The next call to set() overwrites it.
        lastSet = answer;
        // A request that fails is still a handled message: the result stays 0 and the failure is
        // told by the fields of the answer.
        EXPECT_EQ(answer.result, 0);
        const auto response = answer.decode<EVGui::GenericResp>();
        // The absence of the error code is the sign of success, not a code of 0. It is turned into
        // {0, ""} so that tests can compare successes and failures in the same way.
        if (!response.isSet(EVGui::GenericRespFields::errorCode)) return {0, ""};
        // A success answers no field at all.
        EXPECT_NE(response.getint64(EVGui::GenericRespFields::errorCode), 0) << answer.xml;
        return {response.getint64(EVGui::GenericRespFields::errorCode),
                response.getstring(EVGui::GenericRespFields::errorMessage)};
    }
    static std::string property(int64_t client, const char* name) {
        const auto values =
            column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = " + std::to_string(client) +
                   " AND attrName = '" + name + "' AND modified = 0");
        return values.empty() ? "<none>" : values[0];
    }
    // Writes a current row directly, without retiring one that is already there, so it is meant
    // for a property that has no current row yet. `created` is not given, which is why such rows
    // show created=0 in the expected row changes.
    static void storeProperty(int64_t client, const char* name, const char* value) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, ?2, 1, "
            "?3, 0)",
            {DbValue(static_cast<long long>(client)), DbValue(std::string(name)), DbValue(std::string(value))});
    }
    // The tool parameters of every run the client was asked for.
    std::vector<std::string> runs() const {
        // The list follows the order in which the messages came in, so back() is the latest run
        // and an empty list proves that no command was sent at all.
        std::vector<std::string> found;
        for (const PeerMessage& message : web.received()) {
            // The client may receive other messages on the same connection; they are passed over
            // and do not count as runs.
            if (message.messageType != KzRemoteExecuteProcess::kExecuteToolType) continue;
            // The XML starts after the first null character of the payload. If there were none,
            // npos + 1 would wrap to 0 and the whole payload would be decoded.
            App::ExecuteCommandReq command;
            EXPECT_EQ(command.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
            // Joins the three parts into one line that is easy to compare, for example
            // "KzPrintConfigurationUtils.exe 3 svc pw1 in /opt/rz/Base/".
            found.push_back(command.getstring(App::ExecuteCommandReqFields::executable) + " " +
                            command.getstring(App::ExecuteCommandReqFields::arguments) + " in " +
                            command.getstring(App::ExecuteCommandReqFields::programPath));
        }
        return found;
    }

    // GoogleTest builds a new fixture object for each test, so the scripted replies and the
    // received messages start afresh every time.
    ClientPeer web;
    // Static because set() is static. It therefore outlives the single test and is to be read only
    // after a set() in the same test.
    static inline XmlAnswer lastSet;
};

// One server has all its properties stored and the other has none, so the same list shows both the
// stored values and what stands in for missing ones.
TEST_F(PrintConfiguration, TheListShowsEachWebServerWithItsStatusAndCredentials) {
    storeProperty(kOther, "Print Configuration Status", "1");
    storeProperty(kOther, "Web Server UserName", "printer");
    // The sealed text is kept in a variable because the check at the end compares the listed
    // password with this very text.
    const std::string sealed = sealPassword("printer-pw");
    storeProperty(kOther, "Web Server Password", sealed.c_str());
    const auto reply = list();
    EXPECT_FALSE(reply.isSet(EVGui::GetPrintConfigurationRespFields::error));
    // `reply` is const; the accessors that reach into the list are called on a copy that is not.
    auto copy = reply;
    const auto* servers =
        copy.getlistobject<EVGui::WebServerDetails>(EVGui::GetPrintConfigurationRespFields::webServers, false);
    // An ASSERT, so that the test stops here and does not index a missing or short list. The null
    // check comes first and guards the call to size().
    ASSERT_TRUE(servers && servers->size() == 2);
    // The checks rely on the order of the list: kWeb (30) first, kOther (31) second.
    auto one = servers->at(0), two = servers->at(1);
    // A server without a status property is listed as not configured, with 0 and not with an unset
    // or failing field.
    EXPECT_EQ(one.getint64(Details::printConfigured), 0);
    // The credentials object is there even when nothing is stored, with an empty user name, so a
    // reader of the list need not expect it to be missing.
    EXPECT_EQ(one.getObjectAccessor<Common::UserPassword>(false, Details::credentials)->getstring(Account::userName),
              "");
    auto* server = two.getObjectAccessor<KzEntities::WebServerEntity>(false, Details::webServer);
    EXPECT_EQ(server->getint64(Server::clientId), kOther);
    EXPECT_EQ(server->getstring(Server::hostName), "web-two");
    // The network name from net_hostname arrives in this field, while hostName above carries
    // "web-two".
    EXPECT_EQ(server->getstring(Server::mangledHostName), "web2.lan");
    EXPECT_EQ(two.getint64(Details::printConfigured), 1);
    auto* account = two.getObjectAccessor<Common::UserPassword>(false, Details::credentials);
    EXPECT_EQ(account->getstring(Account::userName), "printer");
    // A password that is stored sealed is listed as the same text marked type 5: it is neither
    // opened nor sealed anew on the way out.
    EXPECT_EQ(account->getpstringobjectByRef(Account::password), (FkProtectedText{sealed, 5}));
}

// A password kept in clear before is answered sealed, never as it is kept.
TEST_F(PrintConfiguration, APasswordKeptInClearIsListedSealed) {
    // Written past the handlers, directly as a row, since a set request would seal the password
    // before storing it.
    storeProperty(kOther, "Web Server Password", "old-clear-pw");
    Envelope env;
    caller(env, kAdmin);
    // The handler is called here without list(), because the check needs the raw XML: the clear
    // password must not be anywhere in the text, not just absent from the password field.
    const XmlAnswer answer = callXml("onMsgGetPrintConfiguration", EVGui::GetPrintConfigurationReq(), env);
    EXPECT_EQ(answer.xml.find("old-clear-pw"), std::string::npos) << answer.xml;
    auto reply = answer.decode<EVGui::GetPrintConfigurationResp>();
    auto* servers =
        reply.getlistobject<EVGui::WebServerDetails>(EVGui::GetPrintConfigurationRespFields::webServers, false);
    ASSERT_TRUE(servers && servers->size() == 2);
    const FkProtectedText password = servers->at(1)
                                         .getObjectAccessor<Common::UserPassword>(false, Details::credentials)
                                         ->getpstringobjectByRef(Account::password);
    // The type must say 5, so that the receiver takes the value as sealed. The value is then
    // opened and compared, which shows that sealing lost nothing of the old password.
    EXPECT_EQ(password.encryptionType, 5);
    EXPECT_EQ(openPassword(password.value), "old-clear-pw");
}

// With no server to show, the list field is left out of the answer altogether, and this is no
// error: both fields are unset.
TEST_F(PrintConfiguration, NoWebServerListsNothingAndNoError) {
    // The client rows stay in place; removing the package rows alone is enough to leave no web
    // server.
    sql("DELETE FROM simInstalledPackages");
    const auto reply = list();
    EXPECT_FALSE(reply.isSet(EVGui::GetPrintConfigurationRespFields::webServers));
    EXPECT_FALSE(reply.isSet(EVGui::GetPrintConfigurationRespFields::error));
}

// The list has an error object of its own kind, with errorCode and errorString, unlike the set
// request, which answers its failure in the fields of a GenericResp.
TEST_F(PrintConfiguration, ARefusedCallerGetsTheSecurityTextInTheError) {
    auto reply = list(kAlice);
    auto* error = reply.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetPrintConfigurationRespFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), 1);
    // Only the caller's name is looked for, so the test does not depend on the wording of the
    // refusal.
    EXPECT_NE(error->getstring(EVGui::ErrorInfoFields::errorString).find("alice"), std::string::npos);
}

// An answer that cannot be encoded, the list's or a refusal's, leaves no text,
// never the request, and the list still returns 0.
TEST_F(PrintConfiguration, AnUnencodableListAnswersNothing) {
    // The request is encoded before the hook is switched on, and sent as text, so that the forced
    // failure falls on the handler's answer and not on the test's own request.
    const std::string request = EVGui::GetPrintConfigurationReq().getSerializedXMLString();
    // The two callers take the two ways to an answer: kAdmin gets as far as the list, kAlice gets
    // the refusal. Both must end in empty text.
    for (const uint32_t user : {kAdmin, kAlice}) {
        Envelope env;
        caller(env, user);
        FkMessageTestHooks::failSerialize(true);
        const XmlAnswer answer = callXmlText("onMsgGetPrintConfiguration", request, env);
        // Switched off directly after the call, so that no later encoding, in the next round or in
        // another test, is made to fail.
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, 0) << user;
        EXPECT_EQ(answer.xml, "") << user;
    }
}

// Runs the cases against one server and checks each from the answer down to the rows, then
// compares the full outcome texts, the last command, the audits and the events for all of them
// together. The expected lists at the end follow the order of the cases.
TEST_F(PrintConfiguration, TheOutcomeDecidesTheAnswerAndWhatIsStored) {
    struct Case {
        const char* name;
        // By the texts recorded below, 0 is configure, 1 is de-configure and 2 is re-configure. 3
        // has no name and appears as empty brackets.
        int64_t operation;
        PeerReply reply;
        GenericFailure answer;
        const char* status;  // the status property after the request
        bool credentialsStored;
    };
    // The status and credentials follow from two things. When the run ended with exit code 0, the
    // credentials are stored whatever the result type, and the status is "1" only for type 0 with
    // operation 0 or 2. When the run failed, a configure still stores the credentials and the
    // status "0", while a de-configure or re-configure leaves what was there: status "1" and no
    // credentials. So type 27 turns a re-configure's status to "0", but "cannot redo" keeps it at
    // "1".
    const Case cases[] = {
        {"a configure", 0, ranWith(0), {0, ""}, "1", true},
        {"a re-configure", 2, ranWith(0), {0, ""}, "1", true},
        {"a de-configure", 1, ranWith(0), {0, ""}, "0", true},
        {"type 38", 0, ranWith(38), {1, "User authorization error."}, "0", true},
        {"type 39", 0, ranWith(39), {1, "Unknown error."}, "0", true},
        {"type -1", 0, ranWith(-1), {1, "Unknown error."}, "0", true},
        {"a failed de-configure", 1, failedWith(5, 7, "cannot remove"), {1, "cannot remove"}, "1", false},
        {"a failed re-configure", 2, failedWith(5, 7, "cannot redo"), {1, "cannot redo"}, "1", false},
        {"a failed configure", 0, failedWith(5, 7, "cannot set up"), {1, "cannot set up"}, "0", true},
        {"a re-configure of type 27", 2, ranWith(27), {1, "Cloud Print reconfigure failed."}, "0", true},
        {"operation 3", 3, ranWith(0), {0, ""}, "0", true},
    };
    // Each request's whole outcome, in the order of the cases.
    std::vector<std::string> outcomes;
    // The cases share one database and one client, so each round first puts the properties and the
    // scripted reply in a known state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows go but the ids run on: the first case uses 1 to 5, the second starts at 6.
        // Adding, removing or moving a case therefore shifts the ids in the expected texts of the
        // cases after it.
        sql("DELETE FROM APP_ClientProp");
        // Starting from "1" makes both results visible: a status that was kept stays "1", and one
        // that was withdrawn becomes "0". It also means that a successful configure writes no new
        // status row, since the value does not change.
        storeProperty(kWeb, "Print Configuration Status", "1");
        web.on(KzRemoteExecuteProcess::kExecuteToolType, {c.reply});
        // Taken after the preparations, so that the deleted rows and the stored status do not
        // count as changes of the request.
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(set(request(kWeb, c.operation, "svc", "pw1")), c.answer);
        // Collected right after the request, while lastSet and the records still belong to this
        // case.
        outcomes.push_back(
            outcomeText(xmlAnswerText(lastSet.result, lastSet.xml), before.changesTo(RowSnapshot::take())));
        EXPECT_EQ(property(kWeb, "Print Configuration Status"), c.status);
        // The flag must be back at "0" in each case, whether the run succeeded or failed; left at
        // "1" it would make the next request be refused.
        EXPECT_EQ(property(kWeb, "Print Configuration Running"), "0");
        EXPECT_EQ(property(kWeb, "Web Server UserName"), c.credentialsStored ? "svc" : "<none>");
        EXPECT_EQ(openPassword(property(kWeb, "Web Server Password")), c.credentialsStored ? "pw1" : "");
    }
    // Times and sealed values change from run to run, so the texts show <time> and <sealed#1> in
    // their place. A replaced row that existed before appears twice under the same id, as "-"
    // without and "+" with a modified time; the running flag "1" has just a "+", because it was
    // both written and replaced during the request. Rows are sorted as text, so id=10 stands
    // before id=7 in the second case.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp />
rows:
+ APP_ClientProp id=2 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=3 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000433 text=Print configuration [configure] of web server [web-one] with user [svc] succeeded
event severity=3 messageId=0x55000433 detail2=256 text=Print configuration [configure] of web server [web-one] with user [svc] succeeded
log:
error EvAppMgr::remoteExecPrintConfiguration: Cloud Print is configured successfully.
error EvEvent: Major event [0x55000433] [Print configuration [configure] of web server [web-one] with user [svc] succeeded]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp />
rows:
+ APP_ClientProp id=10 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=7 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=8 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000433 text=Print configuration [re-configure] of web server [web-one] with user [svc] succeeded
event severity=3 messageId=0x55000433 detail2=256 text=Print configuration [re-configure] of web server [web-one] with user [svc] succeeded
log:
error EvAppMgr::remoteExecPrintConfiguration: Cloud Print is configured successfully.
error EvEvent: Major event [0x55000433] [Print configuration [re-configure] of web server [web-one] with user [svc] succeeded]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp />
rows:
- APP_ClientProp id=11 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=11 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=12 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=13 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=14 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=15 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=16 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000433 text=Print configuration [de-configure] of web server [web-one] with user [svc] succeeded
event severity=3 messageId=0x55000433 detail2=256 text=Print configuration [de-configure] of web server [web-one] with user [svc] succeeded
log:
error EvAppMgr::remoteExecPrintConfiguration: Cloud Print is configured successfully.
error EvEvent: Major event [0x55000433] [Print configuration [de-configure] of web server [web-one] with user [svc] succeeded]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User authorization error." />
rows:
- APP_ClientProp id=17 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=17 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=18 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=19 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=20 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=21 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=22 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [configure] of web server [web-one] with user [svc] failed: User authorization error.
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [configure] of web server [web-one] with user [svc] failed: User authorization error.
log:
error EvAppMgr::remoteExecPrintConfiguration: User authorization error.
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [configure] of web server [web-one] with user [svc] failed: User authorization error.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Unknown error." />
rows:
- APP_ClientProp id=23 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=23 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=24 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=25 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=26 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=27 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=28 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.
log:
error EvAppMgr::remoteExecPrintConfiguration: Unknown error.
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Unknown error." />
rows:
- APP_ClientProp id=29 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=29 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=30 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=31 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=32 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=33 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=34 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.
log:
error EvAppMgr::remoteExecPrintConfiguration: Unknown error.
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown error.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="cannot remove" />
rows:
+ APP_ClientProp id=36 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=37 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [de-configure] of web server [web-one] with user [svc] failed: cannot remove
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [de-configure] of web server [web-one] with user [svc] failed: cannot remove
log:
error EvAppMgr::remoteExecPrintConfiguration: KzRemoteExecuteProcess failed with error code [5]
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [de-configure] of web server [web-one] with user [svc] failed: cannot remove]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="cannot redo" />
rows:
+ APP_ClientProp id=39 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=40 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [re-configure] of web server [web-one] with user [svc] failed: cannot redo
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [re-configure] of web server [web-one] with user [svc] failed: cannot redo
log:
error EvAppMgr::remoteExecPrintConfiguration: KzRemoteExecuteProcess failed with error code [5]
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [re-configure] of web server [web-one] with user [svc] failed: cannot redo]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="cannot set up" />
rows:
- APP_ClientProp id=41 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=41 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=42 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=43 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=44 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=45 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=46 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [configure] of web server [web-one] with user [svc] failed: cannot set up
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [configure] of web server [web-one] with user [svc] failed: cannot set up
log:
error EvAppMgr::remoteExecPrintConfiguration: KzRemoteExecuteProcess failed with error code [5]
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [configure] of web server [web-one] with user [svc] failed: cannot set up]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Cloud Print reconfigure failed." />
rows:
- APP_ClientProp id=47 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=47 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=48 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=49 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=50 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=51 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=52 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000434 text=Print configuration [re-configure] of web server [web-one] with user [svc] failed: Cloud Print reconfigure failed.
event severity=3 messageId=0x55000434 detail2=256 text=Print configuration [re-configure] of web server [web-one] with user [svc] failed: Cloud Print reconfigure failed.
log:
error EvAppMgr::remoteExecPrintConfiguration: Cloud Print reconfigure failed.
error EvAppMgr::onMsgSetPrintConfiguration: Print configuration failed on Web Server Id [30]
error EvEvent: Major event [0x55000434] [Print configuration [re-configure] of web server [web-one] with user [svc] failed: Cloud Print reconfigure failed.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp />
rows:
- APP_ClientProp id=53 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=53 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_ClientProp id=54 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=55 componentNameId=30 attrName=Web Server UserName attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=56 componentNameId=30 attrName=Web Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=57 componentNameId=30 attrName=Print Configuration Status attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=58 componentNameId=30 attrName=Print Configuration Running attrType=1 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000185 userId=1 text=Configure printing of a web server
  messageId=0x55000433 text=Print configuration [] of web server [web-one] with user [svc] succeeded
event severity=3 messageId=0x55000433 detail2=256 text=Print configuration [] of web server [web-one] with user [svc] succeeded
log:
error EvAppMgr::remoteExecPrintConfiguration: Cloud Print is configured successfully.
error EvEvent: Major event [0x55000433] [Print configuration [] of web server [web-one] with user [svc] succeeded]
)",
                        }));
    // The utility's parameters: operation, user name, password, as they are.
    EXPECT_EQ(runs().back(), "KzPrintConfigurationUtils.exe 3 svc pw1 in /opt/rz/Base/");
    // The last command whole, as the client received it: its client, the tool and the wait for its end.
    std::string sent;
    // Each match overwrites the one before, so the command of the last case, operation 3, is left
    // at the end.
    for (const PeerMessage& message : web.received())
        if (message.messageType == KzRemoteExecuteProcess::kExecuteToolType)
            sent = message.payload.substr(message.payload.find('\0') + 1);
    // Compared as a whole and not field by field, so that an attribute that is added, lost or
    // renamed in the command shows up here.
    EXPECT_EQ(
        withStableNames(xmlLines(sent)),
        R"(<App_ExecuteCommandReq programPath="/opt/rz/Base/" executable="KzPrintConfigurationUtils.exe" arguments="3 svc pw1" wait="1">
  <client clientId="30" clientName="web-one" />
</App_ExecuteCommandReq>
)");
    // One record a request, in the order of the cases.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000185 user 1 entity 0:0",
                  "  55000433 0 0 Print configuration [configure] of web server [web-one] with user [svc] succeeded",
                  "54000185 user 1 entity 0:0",
                  "  55000433 0 0 Print configuration [re-configure] of web server [web-one] with user [svc] succeeded",
                  "54000185 user 1 entity 0:0",
                  "  55000433 0 0 Print configuration [de-configure] of web server [web-one] with user [svc] succeeded",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [configure] of web server [web-one] with user [svc] failed: User "
                  "authorization error.",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [configure] of web server [web-one] with user [svc] failed: "
                  "Unknown error.",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [configure] of web server [web-one] with user [svc] failed: "
                  "Unknown error.",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [de-configure] of web server [web-one] with user [svc] failed: "
                  "cannot remove",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [re-configure] of web server [web-one] with user [svc] failed: "
                  "cannot redo",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [configure] of web server [web-one] with user [svc] failed: "
                  "cannot set up",
                  "54000185 user 1 entity 0:0",
                  "  55000434 0 0 Print configuration [re-configure] of web server [web-one] with user [svc] failed: "
                  "Cloud Print reconfigure failed.",
                  "54000185 user 1 entity 0:0",
                  "  55000433 0 0 Print configuration [] of web server [web-one] with user [svc] succeeded"}));
    // And one event a request.
    EXPECT_EQ(
        recordedEvents(),
        (std::vector<std::string>{
            "3 55000433 0 256 Print configuration [configure] of web server [web-one] with user [svc] succeeded",
            "3 55000433 0 256 Print configuration [re-configure] of web server [web-one] with user [svc] succeeded",
            "3 55000433 0 256 Print configuration [de-configure] of web server [web-one] with user [svc] succeeded",
            "3 55000434 0 256 Print configuration [configure] of web server [web-one] with user [svc] failed: User "
            "authorization error.",
            "3 55000434 0 256 Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown "
            "error.",
            "3 55000434 0 256 Print configuration [configure] of web server [web-one] with user [svc] failed: Unknown "
            "error.",
            "3 55000434 0 256 Print configuration [de-configure] of web server [web-one] with user [svc] failed: "
            "cannot remove",
            "3 55000434 0 256 Print configuration [re-configure] of web server [web-one] with user [svc] failed: "
            "cannot redo",
            "3 55000434 0 256 Print configuration [configure] of web server [web-one] with user [svc] failed: cannot "
            "set up",
            "3 55000434 0 256 Print configuration [re-configure] of web server [web-one] with user [svc] failed: Cloud "
            "Print reconfigure failed.",
            "3 55000433 0 256 Print configuration [] of web server [web-one] with user [svc] succeeded"}));
    // Neither the successes nor the failures above raise an alert; they leave an audit and an
    // event only.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Checks the mapping from result type to message on its own, by calling the handler's function
// directly, without a request or a client.
TEST_F(PrintConfiguration, EachResultTypeHasItsMessage) {
    struct Case {
        int type;
        int message;
    };
    // The last three cases give the same message: 39, a negative type and a type far above the
    // others are all answered as unknown, so a value the utility may add later still gets a text.
    const Case cases[] = {{0, Msg::GUIMSG_PRINT_ERR_PRINT_SUCCESS},
                          {1, Msg::GUIMSG_PRINT_ERR_INVALID_ARGUMENTS},
                          {32, Msg::GUIMSG_PRINT_ERR_FAILED_TO_UNLOAD_USER_PROFILE},
                          {33, Msg::GUIMSG_PRINT_ERR_OMBREL_PATH_NOT_MENTIONED},
                          {35, Msg::GUIMSG_PRINT_ERR_OPERATION_NOT_SUPPORTED},
                          {36, Msg::GUIMSG_PRINT_ERR_NO_CLIENT_NAME},
                          {37, Msg::GUIMSG_PRINT_ERR_FAILED_TO_GET_CLIENT_NAME},
                          {38, Msg::GUIMSG_PRINT_ERR_USER_AUTHORIZATION_ERROR},
                          {39, Msg::GUIMSG_PRINT_ERR_UNKONOWN_ERROR},
                          {-1, Msg::GUIMSG_PRINT_ERR_UNKONOWN_ERROR},
                          {1000, Msg::GUIMSG_PRINT_ERR_UNKONOWN_ERROR}};
    // The handlers are reached through a whole application. `whole` has to stay alive as long as
    // `manager`, which is a reference into it.
    WholeApp whole;
    HalvornHandlers& manager = HalvornHandlers::of(whole.app());
    // The type is printed with a failed check, since the message numbers alone would not tell
    // which case went wrong.
    for (const Case& c : cases) EXPECT_EQ(manager.getGuiErrorCode(c.type), c.message) << c.type;
}

// First a flag left at "1" by another run is put in place and the request is refused; then the
// flag is watched during a run of its own, which shows where the refusal gets its knowledge from.
TEST_F(PrintConfiguration, ARunningUtilityRefusesASecondRequest) {
    storeProperty(kWeb, "Print Configuration Running", "1");
    // A good reply is scripted although none should be needed: if the request were let through, it
    // would succeed and the checks below would fail clearly.
    web.on(KzRemoteExecuteProcess::kExecuteToolType, {ranWith(0)});
    EXPECT_EQ(set(request(kWeb, 0, "svc", "pw1")),
              (GenericFailure{1, "Cloud Print configuration utility is already running on the webserver."}));
    EXPECT_TRUE(runs().empty());
    // A refused request leaves the credentials alone, so those of the run still going on cannot be
    // replaced by it.
    EXPECT_EQ(property(kWeb, "Web Server UserName"), "<none>");
    // The flag belongs to the other run. If the refusal cleared it, a third request could start
    // while that run was still going on.
    EXPECT_EQ(property(kWeb, "Print Configuration Running"), "1");

    // While a run goes on, another connection sees the flag set.
    sql("DELETE FROM APP_ClientProp");
    // Declared outside the callback, which writes to it by reference while set() is still waiting
    // for its answer.
    std::string seenDuringTheRun;
    // The callback fires when the command reaches the client, so after the flag was stored and
    // before the run has ended. That is the one moment at which "1" can be seen from outside.
    web.whenReceived(KzRemoteExecuteProcess::kExecuteToolType,
                     [&] { seenDuringTheRun = property(kWeb, "Print Configuration Running"); });
    // Uses the reply scripted at the start of the test, which is still there because the refused
    // request never reached the client.
    EXPECT_EQ(set(request(kWeb, 0, "svc", "pw1")).first, 0);
    EXPECT_EQ(seenDuringTheRun, "1");
    EXPECT_EQ(property(kWeb, "Print Configuration Running"), "0");
    // The refusal is recorded as well as the run, each with one audit, in the order of the
    // requests.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000185 user 1 entity 0:0",
                                        "  55000434 0 0 Print configuration [configure] of web server [web-one] with "
                                        "user [svc] failed: Cloud Print configuration utility is already running on "
                                        "the webserver.",
                                        "54000185 user 1 entity 0:0",
                                        "  55000433 0 0 Print configuration [configure] of web server [web-one] with "
                                        "user [svc] succeeded"}));
}

// The utility gets its arguments as one line parted by blanks. The user "svc admin" with password
// "pw" would make "0 svc admin pw", four arguments where three are meant, with "admin" in the
// place of the password.
TEST_F(PrintConfiguration, CredentialsThatCouldSplitTheCommandLineAreRefused) {
    web.on(KzRemoteExecuteProcess::kExecuteToolType, {ranWith(0)});
    // Each pair holds one forbidden character, in the user name or in the password: blank, double
    // quote, single quote, backslash and tab. The other half of the pair is harmless, so the
    // refusal can come from that character alone.
    for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
             {"svc admin", "pw"}, {"svc", "p w"}, {"svc", "p\"w"}, {"s'vc", "pw"}, {"svc", "p\\w"}, {"svc", "p\tw"}}) {
        SCOPED_TRACE(user + "/" + password);
        const GenericFailure answer = set(request(kWeb, 0, user, password));
        EXPECT_EQ(answer.first, 1);
        // Part of the text is enough here; the check does not tie itself to the full list of
        // characters in the message.
        EXPECT_NE(answer.second.find("may not hold blanks"), std::string::npos);
    }
    EXPECT_TRUE(runs().empty());
    EXPECT_EQ(property(kWeb, "Print Configuration Running"), "<none>");
}

// Covers the two failures that come before the request's content is used, a text that is not the
// expected message and a caller without the right. Both must leave an audit and an event although
// no run took place.
TEST_F(PrintConfiguration, FailuresBeforeTheRunAreAnsweredAndAudited) {
    Envelope env;
    caller(env, kAdmin);
    // The XML is well formed but its element is that of another message, so decoding fails on what
    // it is and not on its syntax.
    XmlAnswer undecodable = callXmlText("onMsgSetPrintConfiguration", "<EVGui_Other />", env);
    EXPECT_EQ(undecodable.decode<EVGui::GenericResp>().getstring(EVGui::GenericRespFields::errorMessage),
              "Error in unserializing input XML.");
    // This request is complete and valid; it is only the caller that makes it fail.
    const GenericFailure refused = set(request(kWeb, 0, "svc", "pw1"), kAlice);
    EXPECT_EQ(refused.first, 1);
    EXPECT_NE(refused.second.find("alice"), std::string::npos);
    EXPECT_TRUE(runs().empty());
    // Neither request is read: the record names no web server and no user.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000185 user 1 entity 0:0",
                                        "  55000434 0 0 Print configuration [configure] of web server [] with user [] "
                                        "failed: Error in unserializing input XML.",
                                        "54000185 user 10 entity 0:0",
                                        "  55000434 0 0 Print configuration [configure] of web server [] with user [] "
                                        "failed: " +
                                            refused.second}));
    // The second event spells out the refusal in full, with the user, the right and the object.
    // The operation is given as configure in both, though the first request could not be read.
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{
                  "3 55000434 0 256 Print configuration [configure] of web server [] with user [] failed: Error in "
                  "unserializing input XML.",
                  "3 55000434 0 256 Print configuration [configure] of web server [] with user [] failed: User [alice] "
                  "does not have the right to [Administrative Management] on [Halvorn [2]]"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
}

// A request that does not decode is answered as such after its line, once
// the caller's rights were checked: a refused caller gets the refusal. The
// set request's line names only the text's size, never the text.
TEST_F(PrintConfiguration, AnUndecodableRequestIsAnsweredAfterTheRightsCheck) {
    // The element is never closed, so the text cannot be decoded, and it holds a password, so that
    // a log line repeating the request would be noticed.
    const std::string text = "<EVGui_SetPrintConfigurationReq password=\"pw-secret\"";
    const std::string notDecoded = "Error in unserializing input XML.";
    // A case gives both what is answered and what is logged, because the two handlers differ in
    // the logging and the two callers differ in both.
    struct Case {
        const char* handler;
        uint32_t user;
        std::string answerText;  // empty: the refusal's text, which names the caller
        std::string line;        // logged, when not empty
    } cases[] = {
        {"onMsgGetPrintConfiguration", kAdmin, notDecoded, "Unserialize Failed.Input XML[" + text + "]"},
        {"onMsgSetPrintConfiguration", kAdmin, notDecoded,
         "Unserialize Failed.Input XML of [" + std::to_string(text.size()) + "] bytes"},
        {"onMsgGetPrintConfiguration", kAlice, "", ""},
        {"onMsgSetPrintConfiguration", kAlice, "", ""},
    };
    for (const Case& c : cases) {
        // Named by handler and user, for example "onMsgGetPrintConfiguration 10", and added to
        // each check to tell the four cases apart.
        const std::string what = std::string(c.handler) + " " + std::to_string(c.user);
        Envelope env;
        caller(env, c.user);
        // Created within the loop, so that it holds the lines of one call and a line from an
        // earlier case cannot satisfy a check.
        EvLogCapture log;
        const XmlAnswer answer = callXmlText(c.handler, text, env);
        EXPECT_EQ(answer.result, 0) << what;
        std::pair<int64_t, std::string> error;
        // The two handlers answer errors in different shapes. Both are brought to the same pair of
        // code and text, so that the checks after the branch serve all cases.
        if (std::string(c.handler) == "onMsgSetPrintConfiguration") {
            error = answer.failureAs<EVGui::GenericResp>();
            EXPECT_FALSE(log.contains("pw-secret")) << what;
        } else {
            auto response = answer.decode<EVGui::GetPrintConfigurationResp>();
            const auto* info =
                response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetPrintConfigurationRespFields::error);
            // A missing error object ends the test here, before it is read from.
            ASSERT_NE(info, nullptr) << what;
            error = {info->getint64(EVGui::ErrorInfoFields::errorCode),
                     info->getstring(EVGui::ErrorInfoFields::errorString)};
        }
        EXPECT_EQ(error.first, 1) << what;
        // An empty answerText stands for a refusal, where the caller's name is looked for in the
        // text; otherwise the text must match exactly.
        if (c.answerText.empty())
            EXPECT_NE(error.second.find("alice"), std::string::npos) << what << ": " << error.second;
        else
            EXPECT_EQ(error.second, c.answerText) << what;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line)) << what;
        }
        // Checked in both directions: the line must be there when one is expected and absent when
        // not. For kAlice its absence shows that the text was not even decoded before the rights
        // were checked.
        EXPECT_EQ(log.contains("Unserialize Failed"), !c.line.empty()) << what;
    }
    EXPECT_TRUE(runs().empty());
}

// The flag is set before the client is contacted, so a failed connection has to clear it as well;
// otherwise the server would refuse each later request as already running.
TEST_F(PrintConfiguration, AClientThatCannotBeReachedClearsTheRunningFlag) {
    // web-two has no endpoint: the run fails with the network's text.
    const GenericFailure answer = set(request(kOther, 0, "svc", "pw1"));
    EXPECT_EQ(answer.first, 1);
    // The text comes from the network layer and may differ between systems, so it is only required
    // not to be empty.
    EXPECT_FALSE(answer.second.empty());
    EXPECT_EQ(property(kOther, "Print Configuration Running"), "0");
    // No status was stored before. The "0" was written by the failed configure itself, as for any
    // failed run of operation 0.
    EXPECT_EQ(property(kOther, "Print Configuration Status"), "0");
}

// A run that fails, whether the utility cannot run or reports a failure,
// keeps what its outcome keeps (the credentials of a failed configure, the
// status "0"): no row holds the password in clear.
TEST_F(PrintConfiguration, AFailedRunKeepsNoPasswordInClear) {
    // The cases go through the places where a run can break: no connection, a failing exit code, a
    // failing result type, a session that is closed, and a reply that cannot be read.
    struct Case {
        const char* name;
        int64_t clientId;
        std::vector<PeerReply> replies;
    };
    // The unreachable client needs no replies, since nothing ever arrives there. ranWith(23)
    // differs from the failed run before it: its exit code is 0 and the failure lies in the result
    // type.
    const Case cases[] = {{"an unreachable client", kOther, {}},
                          {"a failed run", kWeb, {failedWith(5, 7, "cannot run")}},
                          {"a failing result", kWeb, {ranWith(23)}},
                          {"the web server closes the session", kWeb, ClientPeer::failing(PeerFailure::HangUp)},
                          {"the web server answers no frame", kWeb, ClientPeer::failing(PeerFailure::Malformed)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.on(KzRemoteExecuteProcess::kExecuteToolType, c.replies);
        // changesBy compares the rows before and after the call, over the whole request, so a
        // clear password would be found in whichever row it was written to, not just in the
        // property meant for it.
        const RowChanges changes = changesBy([&] { EXPECT_EQ(set(request(c.clientId, 0, "svc", "pw-9")).first, 1); });
        EXPECT_EQ(changes.describe().find("pw-9"), std::string::npos) << changes.describe();
        // Together with the check above this shows that the password was kept and kept sealed;
        // without it, a request that stored nothing would pass as well.
        EXPECT_EQ(openPassword(property(c.clientId, "Web Server Password")), "pw-9");
        EXPECT_EQ(property(c.clientId, "Print Configuration Status"), "0");
        EXPECT_EQ(property(c.clientId, "Print Configuration Running"), "0");
        // Several cases use the same server, so the properties are removed; otherwise a value from
        // the case before could pass for the result of the next.
        sql("DELETE FROM APP_ClientProp");
    }
}

// The password is kept in its stored form: a clear one is sealed, a stored
// form that opens is kept as it came; the utility takes it as it came.
TEST_F(PrintConfiguration, ThePasswordIsKeptSealed) {
    // Sealed once here, so that the third case can send it as type 5 and then compare the stored
    // text with it exactly.
    const std::string sealed = sealPassword("pw-stored");
    struct Case {
        FkProtectedText given;
        std::string opensTo;
    };
    // The type decides what a password is, not how it looks: "1looks-stored" comes as type 1 and
    // is sealed like any clear one. The empty password is a case of its own, since it too must be
    // stored in a form that opens.
    const Case cases[] = {{{"pw-clear", 1}, "pw-clear"},
                          {{"1looks-stored", 1}, "1looks-stored"},
                          {{sealed, 5}, "pw-stored"},
                          {{"", 1}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.value);
        web.on(KzRemoteExecuteProcess::kExecuteToolType, {ranWith(0)});
        EXPECT_EQ(set(request(kWeb, 0, "svc", c.given)).first, 0);
        // Rows of the earlier cases are still in the table, but each new password retires the one
        // before, so this reads the value of the present case.
        const std::string stored = property(kWeb, "Web Server Password");
        std::string opened;
        // This form of openPassword also tells whether the opening worked. The text alone would
        // not do for the empty password, where "" could mean either success or a value that does
        // not open.
        EXPECT_TRUE(openPassword(stored, opened));
        EXPECT_EQ(opened, c.opensTo);
        // Skipped for the empty password, because find("") succeeds at position 0 in any text.
        if (!c.opensTo.empty()) {
            EXPECT_EQ(stored.find(c.opensTo), std::string::npos) << stored;
        }
        if (c.given.encryptionType == 5) {
            // Kept byte for byte. Opening the password and sealing it again could give a different
            // text that opens to the same password.
            EXPECT_EQ(stored, sealed);
        }
        // The utility receives the value as it was given, so for type 5 it is the sealed text and
        // not "pw-stored". With the empty password the line has two blanks in a row, "0 svc  in
        // /opt/rz/Base/".
        EXPECT_EQ(runs().back(), "KzPrintConfigurationUtils.exe 0 svc " + c.given.value + " in /opt/rz/Base/");
    }
}

// The run itself succeeds and the failure comes afterwards, when the outcome is stored. The
// request must then be answered as failed, yet the flag must not stay at "1".
TEST_F(PrintConfiguration, AFinalStoreThatFailsStillClearsTheRunningFlag) {
    web.on(KzRemoteExecuteProcess::kExecuteToolType, {ranWith(0)});
    // The final store fails at the credentials, a later store of the flag alone does not.
    sql("CREATE TEMP TRIGGER refuseUserName BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Web Server "
        "UserName' BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    const GenericFailure answer = set(request(kWeb, 0, "svc", "pw1"));
    // Dropped before the checks, so that the trigger affects no insert but those of the request.
    sql("DROP TRIGGER refuseUserName");
    EXPECT_EQ(answer.first, 1);
    // Searched for and not compared, since the text starts with the outcome of the run: "Cloud
    // Print is configured successfully." stands before it, as the audit below shows in full.
    EXPECT_NE(answer.second.find("Failed to insert user information for webserver"), std::string::npos);
    // The trigger refuses the user name alone, so a second store with just the flag gets through
    // and puts it back to "0".
    EXPECT_EQ(property(kWeb, "Print Configuration Running"), "0");
    EXPECT_EQ(property(kWeb, "Web Server UserName"), "<none>");
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000185 user 1 entity 0:0",
                                        "  55000434 0 0 Print configuration [configure] of web server [web-one] with "
                                        "user [svc] failed: Cloud Print is configured successfully. Failed to insert "
                                        "user information for webserver"}));
}

// A running flag that cannot be set stops the request before the run:
// nothing is stored, and the failure is audited with the text it answers.
TEST_F(PrintConfiguration, ARunningFlagThatCannotBeSetRunsNothing) {
    web.on(KzRemoteExecuteProcess::kExecuteToolType, {ranWith(0)});
    // The condition includes the value '1', so it is setting the flag that fails, and writing '0'
    // would still be possible. ABORT makes the insert fail with an error.
    sql("CREATE TEMP TRIGGER refuseFlag BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Print Configuration "
        "Running' AND NEW.attrVal = '1' BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    GenericFailure answer;
    // The answer is filled in from within the callback, so that the changes measured are those of
    // this one request.
    const RowChanges changes = changesBy([&] { answer = set(request(kWeb, 0, "svc", "pw1")); });
    sql("DROP TRIGGER refuseFlag");
    // The text begins with a blank because it is added after the outcome of the run, and here
    // there was no run and so no outcome before it.
    EXPECT_EQ(answer, (GenericFailure{1, " Failed to insert user information for webserver"}));
    EXPECT_TRUE(runs().empty());
    std::vector<std::string> changed = changes.tables();
    // The audit and the event are rows too and are expected to be written. Their tables are taken
    // out of the list, and what is left must be empty.
    changed.erase(std::remove_if(changed.begin(), changed.end(), isRecordsTable), changed.end());
    EXPECT_EQ(changed, std::vector<std::string>{}) << changes.describe();
    // The two blanks after "failed:" come from the text's own leading blank; the record repeats
    // the answer exactly.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000185 user 1 entity 0:0",
                                        "  55000434 0 0 Print configuration [configure] of web server [web-one] with "
                                        "user [svc] failed:  Failed to insert user information for webserver"}));
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"3 55000434 0 256 Print configuration [configure] of web server [web-one] with "
                                        "user [svc] failed:  Failed to insert user information for webserver"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
}

TEST_F(PrintConfiguration, ThePasswordNeverReachesALogLine) {
    struct Case {
        std::string password;
        // The second case needs this: its password holds characters that XML escapes, so it could
        // reach a log line in its escaped form, where a search for the plain text would miss it.
        std::string inXml;  // the password as the client's XML answer carries it
    };
    // The second password has &, < and > but none of the characters refused in credentials, so it
    // passes that check and gets as far as the run.
    const Case cases[] = {{"secret-pw", "secret-pw"}, {"s&cr<t>pw", "s&amp;cr&lt;t&gt;pw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // The client echoes the command line in its result.
        web.on(KzRemoteExecuteProcess::kExecuteToolType, {failedWith(3, 9, "ran: 0 svc " + c.password)});
        // The records of the case before are dropped, since the comparisons below expect one audit
        // and one event.
        forgetRecords();
        EvLogCapture log;
        const GenericFailure answer = set(request(kWeb, 0, "svc", c.password));
        EXPECT_FALSE(log.contains(c.password));
        EXPECT_FALSE(log.contains(c.inXml));
        // Shows that a line with the password masked was in fact logged. If the command or its
        // result were not logged at all, the two checks above would pass without proving anything.
        EXPECT_TRUE(log.contains("****"));
        // The answer is masked too: the client's text "ran: 0 svc secret-pw" reaches the caller as
        // "ran: 0 svc ****", and the audit and the event carry that same text.
        EXPECT_EQ(answer, (GenericFailure{1, "ran: 0 svc ****"}));
        // Nor the audit, nor the event.
        EXPECT_EQ(recordedAudits(),
                  (std::vector<std::string>{"54000185 user 1 entity 0:0",
                                            "  55000434 0 0 Print configuration [configure] of web server [web-one] "
                                            "with user [svc] failed: ran: 0 svc ****"}));
        EXPECT_EQ(recordedEvents(),
                  (std::vector<std::string>{"3 55000434 0 256 Print configuration [configure] of web "
                                            "server [web-one] with user [svc] failed: ran: 0 svc ****"}));
    }
}

}  // namespace print_configuration_test
