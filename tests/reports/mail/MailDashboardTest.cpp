/*
 * Covers the JSON bodies for the mail dashboard from building through masking and sending to
 * queueing. The body tests need no fixture; the others run against a local peer, which the
 * settings file puts in the place of mail1.example:1430. Calls return 0 on success and 1000 on
 * failure. The tests share one password, "s3cret", and look for it in logs and queued text, where
 * it must not appear in the clear.
 */
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/mail/MailDashboard.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace mail_dashboard_test {

// The helpers return a value, so they check with EXPECT; ASSERT works only in functions returning
// void.
std::string deleteBody(const std::string& userName) {
    std::string json;
    EXPECT_EQ(buildDeleteMilvaneUserInfo(userName, json), 0);
    return json;
}

// The sixth argument stays empty, and no key for it appears in the expected bodies. The name holds
// a two-byte UTF-8 character, which has to pass through unescaped.
std::string userBody(long long size, const std::string& whiteList = "", const std::string& cache = "") {
    std::string json;
    EXPECT_EQ(buildUpdateMilvaneUserInfo("g-1", "ann", "Ann Ol\xc3\xa9", "s3cret", "ann@mail.example", "", size,
                                         whiteList, cache, json),
              0);
    return json;
}

std::string settingsBody(int autoIp) {
    std::string json;
    EXPECT_EQ(buildUpdateMilvaneUserInfo("cert", "", "pfx-pass", autoIp, json), 0);
    return json;
}

TEST(MailDashboardBodies, KeysInOrderWithoutEmptyValues) {
    // Empty texts leave their key out, and so do sizes 0 and -1, while 1024 is written as the
    // string "1024". The detection flag is written only for 0 and 1; -1 and 2 drop it. Slashes
    // come out escaped.
    const struct {
        std::string body, expected;
    } cases[] = {
        {deleteBody(""), R"({"targetType":"userAndItsAddresses"})"},
        {deleteBody("ann"), R"({"targetType":"userAndItsAddresses","targetValue":"ann"})"},
        {userBody(0),
         "{\"Guid\":\"g-1\",\"fullName\":\"Ann Ol\xc3\xa9\",\"userName\":\"ann\",\"password\":\"s3cret\","
         "\"smtpAddress\":\"ann@mail.example\"}"},
        {userBody(-1),
         "{\"Guid\":\"g-1\",\"fullName\":\"Ann Ol\xc3\xa9\",\"userName\":\"ann\",\"password\":\"s3cret\","
         "\"smtpAddress\":\"ann@mail.example\"}"},
        {userBody(1024, "10.0.0.0/8", "/cache"),
         "{\"Guid\":\"g-1\",\"fullName\":\"Ann Ol\xc3\xa9\",\"userName\":\"ann\",\"password\":\"s3cret\","
         "\"smtpAddress\":\"ann@mail.example\",\"mailboxSize\":\"1024\",\"whiteListIPs\":\"10.0.0.0\\/8\","
         "\"cacheLocation\":\"\\/cache\"}"},
        {settingsBody(-1), R"({"certificateName":"cert","certPW":"pfx-pass"})"},
        {settingsBody(0), R"({"certificateName":"cert","certPW":"pfx-pass","enableAutoIPDetection":"0"})"},
        {settingsBody(1), R"({"certificateName":"cert","certPW":"pfx-pass","enableAutoIPDetection":"1"})"},
        {settingsBody(2), R"({"certificateName":"cert","certPW":"pfx-pass"})"},
    };
    // Each body ends in a line break, added here once instead of in every row.
    for (const auto& c : cases) EXPECT_EQ(c.body, c.expected + "\n");
}

TEST(MailDashboardBodies, ShortUserFormIsTheLongOneWithoutListAndCache) {
    std::string shortForm;
    buildUpdateMilvaneUserInfo("g-1", "ann", "Ann Ol\xc3\xa9", "s3cret", "ann@mail.example", "", 0, shortForm);
    EXPECT_EQ(shortForm, userBody(0));
}

TEST(MailDashboardBodies, LoggedFormMasksBothSecrets) {
    EXPECT_EQ(maskedDashboardJson(userBody(0)).find("s3cret"), std::string::npos);
    EXPECT_NE(maskedDashboardJson(userBody(0)).find(R"("password":"********")"), std::string::npos);
    // The mask has a fixed length: the six characters of "s3cret" and the eight of "pfx-pass" both
    // become eight stars. The key stays, so the log still shows that a secret was given.
    EXPECT_EQ(maskedDashboardJson(settingsBody(1)),
              "{\"certificateName\":\"cert\",\"certPW\":\"********\",\"enableAutoIPDetection\":\"1\"}\n");
    EXPECT_EQ(maskedDashboardJson("not json s3cret"), "********");
}

// A dashboard's answer may be any JSON: what is no object is masked whole,
// secrets inside an array too.
TEST(MailDashboardBodies, LoggedFormOfATextThatIsNoObjectIsTheMask) {
    for (const char* text : {"\"s3cret\"", "42", "null", "true", "[{\"password\":\"s3cret\"}]", "[]x", ""})
        EXPECT_EQ(maskedDashboardJson(text), "********") << text;
    // An empty object has nothing to hide and is printed as JSON, with the closing line break.
    EXPECT_EQ(maskedDashboardJson("{}"), "{}\n");
}

class MailDashboardTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        const std::string settings = tempDir().file("platform.ini");
        // The peer is a member and already has its port here. The stream is a temporary, closed at
        // the end of this statement, so the file is complete before it is named as the settings
        // file.
        std::ofstream(settings) << "[WebSites]\nmail1.example:1430 = 127.0.0.1:" << dashboard.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
    // errorText and response are members and keep their values from one send to the next within a
    // test.
    int send(std::string method, std::string body, std::string url = "http://mail1.example:1430/api/user") {
        return manager.sendRequestToSMTPDashBoard(errorText, url, response, body, method);
    }

    MetricsServerPeer dashboard;
    WholeApp whole;
    // Bound to an object inside whole, so it has to be declared after it; members are built in
    // this order.
    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
    // Starts with a text no peer sends, so an empty response after a failed first request shows
    // that the call cleared it.
    std::string errorText, response = "stale";
};

TEST_F(MailDashboardTest, EachMethodGoesAsItsRequestWithTheFixedHeaders) {
    dashboard.on("/api/user", {200, R"({"status":"ok"})"});
    dashboard.on("/api/settings", {200, ""});
    // The method is accepted in any of these spellings, "post", "DELETE" and "Put", and goes out
    // in capitals.
    EXPECT_EQ(send("post", userBody(0)), 0);
    EXPECT_EQ(response, R"({"status":"ok"})");
    EXPECT_EQ(send("DELETE", deleteBody("ann")), 0);
    EXPECT_EQ(send("Put", settingsBody(0), "http://mail1.example:1430/api/settings"), 0);
    EXPECT_EQ(response, "");
    const auto received = dashboard.received();
    // Stops the test before the indexing below if a request is missing.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, userBody(0));
    EXPECT_EQ(received[1].method, "DELETE");
    EXPECT_EQ(received[2].method, "PUT");
    EXPECT_EQ(received[2].path, "/api/settings");
    for (const char* header :
         {"Content-Type: application/json; charset=UTF-8", "Accept: application/json;charset=UTF-8",
          "Accept-Language: en_US", "User-Agent: curl/7.32.0"})
        EXPECT_NE(received[0].head.find(std::string("\r\n") + header + "\r\n"), std::string::npos) << header;
    EXPECT_TRUE(errorText.empty());
}

TEST_F(MailDashboardTest, AnAnswerThatIsNoObjectIsKeptAndLoggedMasked) {
    dashboard.on("/api/user", {200, "\"s3cret\""});
    EvLogCapture log;
    EXPECT_EQ(send("POST", userBody(0)), 0);
    // The caller gets the answer unchanged; only the logged copy is masked.
    EXPECT_EQ(response, "\"s3cret\"");
    EXPECT_TRUE(log.contains("Got response [********]"));
}

// A result of 0 is therefore no proof that a request went out: an unknown method only leaves a log
// line.
TEST_F(MailDashboardTest, UnknownMethodSendsNothingAndSucceeds) {
    EvLogCapture log;
    EXPECT_EQ(send("GET", userBody(0)), 0);
    EXPECT_TRUE(log.contains("Unknown request."));
    EXPECT_TRUE(dashboard.received().empty());
}

// On a refusal the body of the answer lands in both errorText and response.
TEST_F(MailDashboardTest, RefusedRequestFailsWithTheAnswerAsErrorAndLogsNoSecret) {
    dashboard.on("/api/user", {500, "mailbox quota exceeded"});
    EvLogCapture log;
    EXPECT_EQ(send("POST", userBody(0)), 1000);
    EXPECT_EQ(errorText, "mailbox quota exceeded");
    EXPECT_EQ(response, "mailbox quota exceeded");
    EXPECT_TRUE(log.contains("POST request failed for web URL:[http://mail1.example:1430/api/user] Request:["));
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST_F(MailDashboardTest, UnreachableDashboardFailsWithAnEmptyError) {
    errorText = "before";
    // The settings file maps only mail1.example, so this host leads to no peer. The earlier error
    // text must be cleared, not kept.
    EXPECT_EQ(send("POST", userBody(0), "http://mail2.example:1430/api/user"), 1000);
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(response, "");
}

TEST_F(MailDashboardTest, QueuedRequestEndsWithUrlAndMethodAndKeepsThePasswordSealed) {
    std::string json = userBody(0);
    EvLogCapture log;
    EXPECT_EQ(buildMilvaneUserInfoAndSubmitWorkQueueRequest("http://mail1.example:1430/api/user", "POST", 21, json), 0);
    // The json string is also the output: after the call it holds the queued text, which is why it
    // can be used to find the row.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 51 AND clientId = 21 AND details = ?1", {json}),
              1);
    const std::string tail = R"(,"WebURL":"http:\/\/mail1.example:1430\/api\/user","RequestType":"POST"})";
    // One more than the tail's length is taken from the end, for the closing line break.
    EXPECT_EQ(json.substr(json.size() - tail.size() - 1), tail + "\n");
    EXPECT_EQ(json.find("s3cret"), std::string::npos);
    boost::property_tree::ptree queued;
    std::istringstream in(json);
    boost::property_tree::read_json(in, queued);
    // Opening the value again proves that it was sealed with the key of this test and not just
    // masked, which would lose the password.
    EXPECT_EQ(openPassword(queued.get<std::string>("password")), "s3cret");
    EXPECT_TRUE(log.contains(" Submitting WorkQueue Request for ClientId :[21], WebUrl : "));
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

// Without a usable key folder the password cannot be sealed: nothing is
// queued, the body stays as given and the failure is the queueing's.
TEST_F(MailDashboardTest, APasswordThatCannotBeSealedIsNotQueued) {
    // platform.ini is a plain file written by SetUp, so no folder can exist below it and opening
    // the key fails.
    setenv("KZ_KEY_DIR", tempDir().file("platform.ini/keys").c_str(), 1);
    std::string json = userBody(0);
    const std::string given = json;
    const RowSnapshot before = RowSnapshot::take();
    const int status =
        buildMilvaneUserInfoAndSubmitWorkQueueRequest("http://mail1.example:1430/api/user", "POST", 21, json);
    EXPECT_EQ(outcomeText("status " + std::to_string(status) + "\n", before.changesTo(RowSnapshot::take())),
              R"(status 1000
rows: none
records: none
log:
error KZPassword: Cannot open key file <tmp>/platform.ini/keys/password.key: Not a directory
error buildMilvaneUserInfoAndSubmitWorkQueueRequest: A password of the request could not be sealed; the request is not queued.
)");
    EXPECT_EQ(json, given);
}

TEST_F(MailDashboardTest, QueuedBodyThatIsNoObjectGoesAsUrlAndMethodAlone) {
    // A copy as std::string, because the call rewrites its argument.
    for (std::string json : {"\"s3cret\"", "[1,2]", "7"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(buildMilvaneUserInfoAndSubmitWorkQueueRequest("http://mail1.example:1430/api/user", "POST", 21, json),
                  0);
        // Nothing of the given text survives, so a secret inside it does not reach the queue
        // either.
        EXPECT_EQ(json, R"({"WebURL":"http:\/\/mail1.example:1430\/api\/user","RequestType":"POST"})"
                        "\n");
    }
}

}  // namespace mail_dashboard_test
