// The Halvorn's web settings: the read, the change with its records, the
// credentials and the failures.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPI_Focus.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace web_server_config_test {

namespace Reply = App::GetWebServerConfigRespFields;
namespace Request = App::SetWebServerConfigReqFields;
namespace Credentials = Common::UserPasswordFields;

// The two callers. User 1 holds the administrative permission that these settings need, and user
// 10 is the one both handlers refuse. The 1 also stands inside the expected records and log lines,
// as "user 1", "userId=1" and "user [1]", so a change of kAdmin means a change of those texts too.
constexpr uint32_t kAdmin = 1, kAlice = 10;
// The answer when a setting could not be stored. It names neither the setting nor the cause; those
// go to the log. The whole-set test at the end spells the same words out inside its raw strings,
// so the two have to be changed together.
constexpr const char* kDbError = "DB error: please refer to logs for more details.";

// Each helper call builds its own envelope, so nothing set for one request carries over into the
// next. The read and the change go through the named message handlers, while the stored values are
// checked through KZGlobalParam directly. That way a handler that answers well but stores
// something else is still caught.
class WebServerConfig : public PasswordKeyFixture {
protected:
    // Makes the envelope a console call by the given user and gives it the matching login name.
    // Only kAdmin becomes "admin"; any other id is named "alice", so a third user would need a
    // name of its own here. Expected texts such as "selected by [admin]" and "User [alice]"
    // contain these names.
    static void caller(Envelope& env, uint32_t user = kAdmin) {
        env.console(user);
        // The size comes from the member itself, so a longer name would be cut and still end in a
        // zero. This holds only while userName is an array; for a pointer, sizeof would give the
        // pointer's own size.
        std::snprintf(env->userName, sizeof env->userName, "%s", user == kAdmin ? "admin" : "alice");
    }
    // Sends the read with no request text and hands back the answer undecoded. The tests need it
    // in that form: some decode it as the settings, some as a failure, and one searches the raw
    // XML.
    XmlAnswer get(uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXmlText("onGetWebServerConfigReq", "", env);
    }
    // Sends a change and checks that the call itself gives result 0. That holds for refused and
    // failed changes as well, because those are told inside the XML as a GenericResp; a caller
    // that cares whether the change succeeded must decode the answer.
    XmlAnswer set(const App::SetWebServerConfigReq& request, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        XmlAnswer answer = callXml("onSetWebServerConfigReq", request, env);
        // This has to be an EXPECT: an ASSERT returns from the function without a value, which
        // does not compile in a helper that returns an answer.
        EXPECT_EQ(answer.result, 0);
        return answer;
    }
    // Builds a change that carries an account. A null user or password leaves that field unset,
    // which is different from setting it to an empty text, and so the tests can send half a pair.
    // Further settings can be added to the returned request, as the whole-set test does.
    static App::SetWebServerConfigReq credentials(const char* user, const char* password) {
        App::SetWebServerConfigReq request;
        auto* account = request.getObjectAccessor<Common::UserPassword>(true, Request::credentials);
        if (user) account->setstring(Credentials::userName, user);
        if (password) account->setpstringobject(Credentials::password, FkProtectedText{password, 1});
        return request;
    }
    // Reads one parameter by its stored name. The result of get is not looked at, so a parameter
    // that was never written comes back as the empty string, just like one stored empty. The tests
    // compare with "" to show that no value was written.
    static std::string stored(const std::string& name) {
        std::string value;
        KZGlobalParam().get(name, value);
        return value;
    }
};

// The settings are put in place through KZGlobalParam and not through the change handler, so the
// read is tested by itself. Nearly every value is different from the others, so a reply field
// filled from the wrong parameter shows up as a mismatch.
TEST_F(WebServerConfig, ReadAnswersEverySettingAndTheUserNameWithoutPassword) {
    KZGlobalParam settings;
    settings.setReportConsoleURL("https://reports");
    settings.set(ENABLE_KZACCOUNTS_SSO_URL, std::string("2"));
    // The last argument picks the server. Here only the other one is selected, so the reply has to
    // give 1 for otherServerSelected and 0 for serverSelected; a read that swapped the two would
    // fail both checks.
    settings.setIISServerSelected(true, false);
    // With false the name belongs to the other server, with true to the web server. In the
    // parameter names used further down these are the endings .0 and .1: IISServerName.0 goes with
    // otherServerName and IISServerName.1 with serverName.
    settings.setIISServerName("other", false);
    settings.setIISServerName("web", true);
    settings.setIISServerHttpProtocol(1, true);
    settings.setIISServerPort(8080, true);
    settings.setIISServerSSLPort(8443, true);
    settings.setIISServerUserName("svc", true);
    char sealed[512];
    // This goes in as the size of the buffer and is used afterwards as the length of the encrypted
    // text. It has to be set before the call, and the string stored below is cut to it and not to
    // the full 512 bytes.
    unsigned long capacity = sizeof sealed;
    // The two calls report success in opposite ways: encrypt gives something other than 0, the
    // setter gives 0. Both are ASSERTs, because without a stored password the checks at the end of
    // the test would pass without showing anything.
    ASSERT_NE(KZPassword().encrypt("hidden", sealed, &capacity), 0);
    ASSERT_EQ(settings.setIISServerPassword(std::string(sealed, capacity), true), 0);

    const XmlAnswer answer = get();
    auto reply = answer.decode<App::GetWebServerConfigResp>();
    EXPECT_EQ(reply.getstring(Reply::reportConsoleUrl), "https://reports");
    EXPECT_EQ(reply.getint64(Reply::ssoUrlEnabled), 1);  // a stored 2 reads as switched on
    // No URL was stored, and the switch above still reads as on. The two are separate settings,
    // and the read does not make one depend on the other.
    EXPECT_EQ(reply.getstring(Reply::ssoUrl), "");
    EXPECT_EQ(reply.getint64(Reply::otherServerSelected), 1);
    EXPECT_EQ(reply.getstring(Reply::otherServerName), "other");
    EXPECT_EQ(reply.getint64(Reply::serverSelected), 0);
    EXPECT_EQ(reply.getstring(Reply::serverName), "web");
    // Protocol, port and SSL port are next to each other and all numbers, so each was given its
    // own value: 1, 8080 and 8443. With equal values an exchange between them would go unseen.
    EXPECT_EQ(reply.getint64(Reply::httpProtocol), 1);
    EXPECT_EQ(reply.getint64(Reply::port), 8080);
    EXPECT_EQ(reply.getint64(Reply::sslPort), 8443);
    // The account is a nested object and is asked for with false, after which the pointer can be
    // null. The ASSERT that follows ends the test before the pointer is used, where an EXPECT
    // would go on into a null access.
    auto* account = reply.getObjectAccessor<Common::UserPassword>(false, Reply::credentials);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getstring(Credentials::userName), "svc");
    // The field must be absent and not merely empty. A stored password exists at this point, so
    // its absence comes from the read leaving it out.
    EXPECT_FALSE(account->isSet(Credentials::password));
    // Looks through the raw XML and not the decoded reply, so the encrypted password is found
    // wherever it stands, even in a field that the decoding above does not ask for.
    EXPECT_EQ(answer.xml.find(sealed), std::string::npos);
}

// Sends four changes in one request and follows them through the stored values, the audit and the
// alert. It then sends requests that change nothing, to show that the handler compares with the
// stored value before it writes or records.
TEST_F(WebServerConfig, ChangesAreStoredAndRecordedOnce) {
    // The preset goes straight to the settings and leaves no record of its own. The audit expected
    // below therefore holds a single line for this switch, the one made by the request.
    KZGlobalParam().set(ENABLE_KZACCOUNTS_SSO_URL, std::string("2"));
    App::SetWebServerConfigReq request;
    request.setstring(Request::reportConsoleUrl, "https://new");
    request.setint64(Request::ssoUrlEnabled, 1);  // stored 2 differs: rewritten
    // A number other than 0 or 1 is sent for an on/off setting on purpose. It is stored as 1, as
    // checked below, and when the same 5 is sent again it counts as no change, so it is brought
    // down to on or off before it is compared.
    request.setint64(Request::serverSelected, 5);
    request.setint64(Request::port, 81);
    // Success is an answer that decodes as SetWebServerConfigResp with field 1 unset. Failures
    // come as a GenericResp instead, which the other tests read with failureAs.
    EXPECT_EQ(set(request).decode<App::SetWebServerConfigResp>().isSet(1), false);
    EXPECT_EQ(stored("ReportConsoleURL"), "https://new");
    EXPECT_EQ(stored(ENABLE_KZACCOUNTS_SSO_URL), "1");
    // The request's plain server fields, such as serverSelected and port, end up under names
    // ending in .1. The other server has the ending .0, so a value stored for the wrong one would
    // leave this text empty.
    EXPECT_EQ(stored("IISServerSelected.1"), "1");
    EXPECT_EQ(stored("IISServerPort.1"), "81");
    // One request makes one audit operation, with an indented line for each setting that changed,
    // in the order in which the handler works through them. Values never stored read as empty for
    // a text and as 0 for a number, hence "from []" for the URL but "from [0]" for the port.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                        "  550003F0 0 0 Report console URL changed from [] to [https://new]",
                                        "  530005E5 0 0 The accounts single sign-on URL is enabled.",
                                        "  55000329 0 0 Web server selected by [admin]",
                                        "  550002B7 0 0 Web server port changed from [0] to [81]"}));
    // All four changes share one alert as well. Its message numbers are not always those of the
    // audit: the URL is 550003F0 there and 53000001 here, the selection 55000329 and 53000005,
    // while the switch and the port use the same number in both.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  53000001 [] [https://new]",
                                        "  530005E5", "  53000005", "  550002B7 [0] [81]"}));
    // A change of these settings is told by audit and alert alone; no event goes with it.
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});

    // The same values again write and record nothing.
    forgetRecords();
    set(request);
    // Nor does a port that is the stored one in the setting's width.
    request.setint64(Request::port, (int64_t{1} << 32) + 81);
    set(request);
    // The number sent is 4294967296 + 81 = 4294967377, whose low 32 bits are 81, the value already
    // stored. The handler must narrow it before comparing; compared in 64 bits it would look like
    // a change and be recorded as one. The braces around int64_t matter too, since shifting a
    // 32-bit 1 by 32 places is undefined.
    EXPECT_EQ(stored("IISServerPort.1"), "81");
    // Nor does a request that sets nothing.
    set(App::SetWebServerConfigReq());
    // The records were cleared once, before the repeat, so these two checks cover all three
    // requests: the same values, the wider port and the empty request.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// The texts keep to the 2,047 characters the Halvorn properties dialog keeps
// of them: a longer one changes nothing.
TEST_F(WebServerConfig, TextsAreHeldToTheWidthTheDialogKeeps) {
    // Pairs each text field of the request with the parameter it is stored under, so that one loop
    // can send the field and then look at the stored value. A text setting added to the request
    // needs a line here to have its width checked.
    const struct {
        const FkField& field;
        const char* parameter;
    } texts[] = {
        {Request::reportConsoleUrl, "ReportConsoleURL"}, {Request::ssoUrl, KZACCOUNTS_SSO_URL},
        {Request::otherServerName, "IISServerName.0"},   {Request::alternateUrl, IIS_SERVER_ALTERNATE_URL},
        {Request::serverName, "IISServerName.1"},        {Request::installLocation, "IISServerInstallLocation.1"},
    };
    // Each pass sets one text only, so a refusal can come from no other text. The values stored by
    // earlier passes stay in place, which is harmless as long as each parameter appears in the
    // table once.
    for (const auto& text : texts) {
        SCOPED_TRACE(text.parameter);
        // The accepted change at the end of the previous pass leaves its own records. Without this
        // the checks for empty lists would fail from the second pass on.
        forgetRecords();
        App::SetWebServerConfigReq request;
        // 2,048 characters is one more than is kept, the smallest text that must be refused. The
        // 2,047 sent later in the pass is the longest that must be taken, so a limit that is off
        // by one in either direction fails.
        request.setstring(text.field, std::string(2048, 'w'));
        // A valid port travels with the text that is too long. It must not be stored either, which
        // shows that the request is refused as a whole before the first write, and not setting by
        // setting.
        request.setint64(Request::port, 82);
        // The answer is the one for a request that cannot be read as XML, the same as for a wrong
        // root element in the failure test, and not the database error: the text is turned away
        // before the settings are touched.
        EXPECT_EQ(set(request).failureAs<App::GenericResp>(),
                  (GenericFailure{1, "XML error: please refer to logs for more details."}));
        EXPECT_EQ(stored(text.parameter), "");
        // This holds in each pass only because the port is never stored in the whole test, neither
        // with the refused request nor with the accepted one.
        EXPECT_EQ(stored("IISServerPort.1"), "");
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

        request.setstring(text.field, std::string(2047, 'w'));
        // The same request is sent again, so its port of 82 has to be neutralised. A port that was
        // never stored reads as 0, so sending 0 is no change and writes no row. If 82 were left
        // in, it would be stored now and the next pass would find it where it expects nothing.
        request.setint64(Request::port, 0);
        EXPECT_FALSE(set(request).decode<App::SetWebServerConfigResp>().isSet(1));
        // Compares the whole text and not just its beginning, so a value cut short on the way to
        // the table would be noticed.
        EXPECT_EQ(stored(text.parameter), std::string(2047, 'w'));
    }
}

// The protocol is stored as a number but recorded as a word. Of the numbers tried here only 1 is
// called HTTP; 0, 2 and the preset 7 are all called HTTPS. Each pass changes the value left by the
// one before, so both the old and the new word are checked.
TEST_F(WebServerConfig, ProtocolIsRecordedAsHttpOrHttps) {
    struct Case {
        int64_t protocol;
        const char* recorded;
    };
    // Stored directly, because the first pass needs an old value to change from. 7 stands for a
    // number that is neither 0 nor 1, and the first record must still give it a name: "from
    // [HTTPS] to [HTTP]".
    KZGlobalParam().setIISServerHttpProtocol(7, true);
    std::string previous = "HTTPS";
    // The stored value runs 7, 1, 0, 2. The last step goes from 0 to 2, which are both called
    // HTTPS, and is recorded all the same as "from [HTTPS] to [HTTPS]": the comparison is made on
    // the number and not on the word. Two equal numbers in a row would record nothing and fail the
    // pass.
    for (const Case& c : {Case{1, "HTTP"}, Case{0, "HTTPS"}, Case{2, "HTTPS"}}) {
        SCOPED_TRACE(c.protocol);
        // Keeps each pass to its own single change; otherwise the lists would also hold the
        // records of the passes before.
        forgetRecords();
        App::SetWebServerConfigReq request;
        request.setint64(Request::httpProtocol, c.protocol);
        set(request);
        EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                                              "  5500032C 0 0 Web server protocol changed from [" +
                                                                  previous + "] to [" + c.recorded + "]"}));
        // The alert uses the same message number as the audit, 5500032C, and carries the old and
        // the new word as its two arguments.
        EXPECT_EQ(recordedAlerts(),
                  (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2",
                                            "  5500032C [" + previous + "] [" + std::string(c.recorded) + "]"}));
        // The word recorded as new in this pass is the old one of the next. It has to be moved on
        // after the checks, which still need the earlier word.
        previous = c.recorded;
    }
}

// A user name without a password, or a password without a user name, is left alone as a pair:
// neither half is stored or recorded. Only a request with both changes them.
TEST_F(WebServerConfig, CredentialsChangeOnlyWithBothUserAndPassword) {
    struct Case {
        const char* user;
        const char* password;
        bool changed;
    };
    // The full pair has to come last. Nothing is reset between the cases, so after it the stored
    // "svc" and password would make the two incomplete cases look as if they had changed
    // something.
    for (const Case& c : {Case{"svc", nullptr, false}, Case{nullptr, "pw", false}, Case{"svc", "pw", true}}) {
        // A null is shown as "-" in the trace, because building a std::string from a null pointer
        // is undefined.
        SCOPED_TRACE(std::string(c.user ? c.user : "-") + "/" + (c.password ? c.password : "-"));
        set(credentials(c.user, c.password));
        // Compares two truth values, so one line serves both kinds of case: for an incomplete pair
        // the name must not be "svc", for the full one it must be.
        EXPECT_EQ(stored("IISServerUserName.1") == "svc", c.changed);
        EXPECT_EQ(!stored("IISServerPassword.1").empty(), c.changed);
    }
    // The password is kept in its stored form, never in the clear.
    const std::string password = stored("IISServerPassword.1");
    // Only the form of the stored text is checked, so the test does not depend on what the
    // encryption gives for "pw".
    EXPECT_TRUE(KZPassword::isStoredForm(password.c_str()));
    // The records are not cleared between the cases, so this one operation also shows that the two
    // incomplete requests recorded nothing. The user name is recorded with its old and new value,
    // while the password line says only who changed it.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                        "  550002BC 0 0 Web server user name changed from [] to [svc]",
                                        "  550002BD 0 0 Web server password changed by [admin]"}));
    // The alert keeps to the same rule: 53000006 carries the old and the new user name, and
    // 53000007 for the password carries no values at all.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2",
                                                          "  53000006 [] [svc]", "  53000007"}));
}

// The settings are written one by one, and a failure does not undo those already written. The
// records must therefore tell of exactly the settings that were stored, even though the answer as
// a whole is a failure.
TEST_F(WebServerConfig, FailedThirdWriteKeepsAndRecordsTheFirstTwo) {
    App::SetWebServerConfigReq request;
    request.setstring(Request::reportConsoleUrl, "https://one");
    request.setstring(Request::ssoUrl, "https://two");
    request.setstring(Request::serverName, "three");
    {
        // Lets two writes to the settings table through and refuses the third, which here is the
        // server name, as each setting takes one write. The block ends the fault before the stored
        // values are read back.
        FailingWrite fault("QZGlobalParam", 3);
        EXPECT_EQ(set(request).failureAs<App::GenericResp>(), (GenericFailure{1, kDbError}));
    }
    EXPECT_EQ(stored("ReportConsoleURL"), "https://one");
    EXPECT_EQ(stored(KZACCOUNTS_SSO_URL), "https://two");
    // The refused setting stays as it was, and neither list of records below mentions it. A record
    // made before its write had succeeded would show up there.
    EXPECT_EQ(stored("IISServerName.1"), "");
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                        "  550003F0 0 0 Report console URL changed from [] to [https://one]",
                                        "  55000575 0 0 Accounts single sign-on URL changed"}));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  53000001 [] [https://one]",
                                        "  530005E7 [] [https://two]"}));
}

// Both halves of the pair are sent, but they are stored by two separate writes. When the second is
// refused the new user name stays, with the password still unset, and the records have to name the
// user and not the password.
TEST_F(WebServerConfig, PasswordThatCannotBeStoredIsNotRecordedChanged) {
    {
        FailingWrite fault("QZGlobalParam", 2);  // the user name is written first
        EXPECT_EQ(set(credentials("svc", "pw")).failureAs<App::GenericResp>(), (GenericFailure{1, kDbError}));
    }
    EXPECT_EQ(stored("IISServerUserName.1"), "svc");
    EXPECT_EQ(stored("IISServerPassword.1"), "");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  53000006 [] [svc]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                        "  550002BC 0 0 Web server user name changed from [] to [svc]"}));
}

// Goes through the failures that come before any setting is written: no focus, a user without the
// permission and a document that is not the request. The records are never cleared on the way, so
// the checks at the end speak for all of them together.
TEST_F(WebServerConfig, FailuresAnswerTheirTexts) {
    // The focus is read and set through the class itself and not through an object, so it outlives
    // this test. A copy is kept as a std::string, to be put back once the answers without a focus
    // have been checked.
    const std::string focus = KZPI_Focus::getFocus();
    KZPI_Focus::setFocus("");
    const GenericFailure unfocused{1, "OPERATION FAILED: Please check logs for more details."};
    // Read and change must give the same text here. These are EXPECTs, so a mismatch does not
    // leave the test early and the focus is still put back below.
    EXPECT_EQ(get().failureAs<App::GenericResp>(), unfocused);
    EXPECT_EQ(set(App::SetWebServerConfigReq()).failureAs<App::GenericResp>(), unfocused);
    // This has to come before the next checks, which expect the answers of a focused system, and
    // it gives later tests the focus they started with.
    KZPI_Focus::setFocus(focus.c_str());

    // The text names the caller and the missing permission. Reading these settings needs that
    // permission just as changing them does, so both requests by this user are compared with the
    // same answer.
    const GenericFailure refused{
        1, "OPERATION FAILED: User [alice] does not have [Administrative Management] permissions."};
    {
        // Captures the log for this one read only; the block ends it before the change is sent.
        EvLogCapture log;
        EXPECT_EQ(get(kAlice).failureAs<App::GenericResp>(), refused);
        EXPECT_TRUE(log.contains("Response XML = [")) << "the read logs its answer, a failure too";
    }
    // The request is a valid one, so the refusal can only come from the user. The empty stored
    // name afterwards shows that the permission is checked before the first write.
    App::SetWebServerConfigReq request;
    request.setstring(Request::serverName, "taken");
    EXPECT_EQ(set(request, kAlice).failureAs<App::GenericResp>(), refused);
    EXPECT_EQ(stored("IISServerName.1"), "");

    // The set helper can only send a proper request, so the envelope is built by hand and the
    // document is given as text.
    Envelope env;
    caller(env);
    // The document is well-formed XML, but its root is not the request's. It is answered like a
    // text that is too long, and the caller is the administrator, so the permission is not what
    // stops it.
    XmlAnswer answer = callXmlText("onSetWebServerConfigReq", "<App_Other />", env);
    EXPECT_EQ(answer.failureAs<App::GenericResp>(),
              (GenericFailure{1, "XML error: please refer to logs for more details."}));
    // Covers the whole test: neither a missing focus, nor a refused user, nor an unreadable
    // request leaves an audit, an alert or an event.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A set of every setting and the credentials, with each of its writes and
// each of its reads failing in turn on the settings it started from: the
// answer, the rows changed and the records of each.
TEST_F(WebServerConfig, EachWriteAndReadOfAWholeSetFailingIsAnsweredWhole) {
    // Seven settings are sent, counting the user name and the password. The server name is set
    // before the URL here, yet the handler stores them in its own order: report URL, switch,
    // selection, server name, port, user name, password. The expected lists follow that order and
    // not the order of these lines.
    App::SetWebServerConfigReq request = credentials("svc", "pw1");
    request.setstring(Request::serverName, "web.lan");
    request.setstring(Request::reportConsoleUrl, "https://new");
    request.setint64(Request::ssoUrlEnabled, 1);
    request.setint64(Request::serverSelected, 1);
    request.setint64(Request::port, 81);
    // Removes every parameter this request can store. A value left from an earlier run would equal
    // the one sent, would not be written again, and the n-th write would then be a different
    // setting. A setting added to the request whose name does not match this condition has to be
    // added here.
    const auto reset = [] {
        sql("DELETE FROM QZGlobalParam WHERE name LIKE 'IISServer%' OR name IN ('ReportConsoleURL', "
            "'EnableKzAccountsSSOURL')");
    };
    // Runs the request once from the clean state with at most one fault and gives back all that
    // came of it as one text. Writes and reads are counted from 1, and 0 means that no fault of
    // that kind is wanted.
    const auto outcomeOf = [&](int failingWrite, int deniedRead) {
        reset();
        forgetRecords();
        // Taken after the reset and before the request, so the deleted rows of the previous run do
        // not show as changes and the rows listed are those this request added.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The write fault exists only when one is asked for, which is why it is optional; the
            // read fault is always made, and with 0 it denies nothing. Both end with the block, so
            // the second snapshot reads the tables with no fault in place.
            std::optional<FailingWrite> fault;
            if (failingWrite) fault.emplace("QZGlobalParam", failingWrite);
            const DeniedRead denied(deniedRead);
            answer = set(request);
        }
        // Joins the call's result, the XML, the changed rows, the records and the log. Comparing
        // it as a whole also catches what no single check asks for, such as an extra row or a
        // further log line. Times are shown as <time>, so they do not differ from run to run.
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    };
    // The number of runs is counted and not written down. If the handler comes to need one more
    // write or read, there is one more outcome and the comparison with the expected list fails, so
    // the new step cannot go untested.
    int writes = 0, reads = 0;
    {
        // The counting run needs the same clean state as the others, for only then does every
        // setting differ and get written.
        reset();
        // The write number is too high to be reached, so this object only counts, as does the read
        // fault with 0 below. The run really stores its rows and so uses up row ids, which the ids
        // in the expected texts depend on.
        const FailingWrite counted("QZGlobalParam", std::numeric_limits<int>::max());
        const DeniedRead countedReads(0);
        set(request);
        // Both counts are taken inside the block, while the counting objects still exist. By the
        // expected lists below they are 7 writes and 15 reads.
        writes = counted.writes();
        reads = countedReads.reads();
    }
    std::vector<std::string> failedWrites, failedReads;
    // The failed writes run first and the failed reads after them. Row ids go on from run to run
    // and are not used again after a delete, so this order is part of the expected texts: the
    // writes use ids 10 to 30 and the reads 31 to 72.
    for (int n = 1; n <= writes; ++n) failedWrites.push_back(outcomeOf(n, 0));
    for (int n = 1; n <= reads; ++n) failedReads.push_back(outcomeOf(0, n));
    // Entry n refuses write n, so it keeps n - 1 rows and as many recorded changes; the fifth
    // refuses the port and keeps URL, switch, selection and name, ids 16 to 19. The first keeps
    // none and so has no records at all. The rows of one change in an alert share a sequence
    // number. In these raw strings \n is a backslash and an n, as the outcome prints a line break,
    // while the log joins the same sentences with "; ".
    const std::vector<std::string> expectedWrites = {
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [ReportConsoleURL]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setReportConsoleURL.
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=10 name=ReportConsoleURL value=https://new created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
log:
error KZGlobalParam: Failed to store parameter [EnableKzAccountsSSOURL]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by set - ENABLE_KZACCOUNTS_SSO_URL.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=11 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=12 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
log:
error KZGlobalParam: Failed to store parameter [IISServerSelected.1]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setIISServerSelected.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=13 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=14 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=15 name=IISServerSelected.1 value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
log:
error KZGlobalParam: Failed to store parameter [IISServerName.1]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setIISServerName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=16 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=17 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=18 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=19 name=IISServerName.1 value=web.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
log:
error KZGlobalParam: Failed to store parameter [IISServerPort.1]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setIISServerPort.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=20 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=21 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=22 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=23 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=24 name=IISServerPort.1 value=81 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
log:
error KZGlobalParam: Failed to store parameter [IISServerUserName.1]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setIISServerUserName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=25 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=26 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=27 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=28 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=29 name=IISServerPort.1 value=81 created=<time> modified=<time>
+ QZGlobalParam id=30 name=IISServerUserName.1 value=svc created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
  messageId=0x550002BC text=Web server user name changed from [] to [svc]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]\nThe web server's user name changed from [] to [svc].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6 text=svc
log:
error KZGlobalParam: Failed to store parameter [IISServerPassword.1]: write refused
error EvAppMgr::onSetWebConfigReq: Error [19] returned by setIISServerPassword.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]; The web server's user name changed from [] to [svc].]
)",
    };
    // The first read is the rights check, and when it fails even the administrator is answered as
    // lacking the permission. After that each setting has two reads: its old value, and the name
    // column while it is being stored, so 1 + 2 * 7 = 15. Reads 10 and 11 belong to the port, and
    // both keep the same four settings. The answer equals that of a refused write; only the log
    // tells them apart, with Error [23] in place of [19] and the column that was denied.
    const std::vector<std::string> expectedReads = {
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="OPERATION FAILED: User [admin] does not have [Administrative Management] permissions." />
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onSetWebConfigReq: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [ReportConsoleURL]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by getReportConsoleURL.
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [ReportConsoleURL]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setReportConsoleURL.
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=31 name=ReportConsoleURL value=https://new created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
log:
error KZGlobalParam: Failed to read parameter [EnableKzAccountsSSOURL]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by get - ENABLE_KZACCOUNTS_SSO_URL.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=32 name=ReportConsoleURL value=https://new created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
log:
error KZGlobalParam: Failed to store parameter [EnableKzAccountsSSOURL]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by set - ENABLE_KZACCOUNTS_SSO_URL.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=33 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=34 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
log:
error KZGlobalParam: Failed to read parameter [IISServerSelected.1]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by IsIISServerSelected.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=35 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=36 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
log:
error KZGlobalParam: Failed to store parameter [IISServerSelected.1]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setIISServerSelected.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=37 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=38 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=39 name=IISServerSelected.1 value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
log:
error KZGlobalParam: Failed to read parameter [IISServerName.1]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by getIISServerName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=40 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=41 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=42 name=IISServerSelected.1 value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
log:
error KZGlobalParam: Failed to store parameter [IISServerName.1]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setIISServerName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=43 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=44 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=45 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=46 name=IISServerName.1 value=web.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
log:
error KZGlobalParam: Failed to read parameter [IISServerPort.1]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by getIISServerPort.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=47 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=48 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=49 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=50 name=IISServerName.1 value=web.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
log:
error KZGlobalParam: Failed to store parameter [IISServerPort.1]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setIISServerPort.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=51 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=52 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=53 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=54 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=55 name=IISServerPort.1 value=81 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
log:
error KZGlobalParam: Failed to read parameter [IISServerUserName.1]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by getIISServerUserName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=56 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=57 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=58 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=59 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=60 name=IISServerPort.1 value=81 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
log:
error KZGlobalParam: Failed to store parameter [IISServerUserName.1]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setIISServerUserName.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=61 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=62 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=63 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=64 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=65 name=IISServerPort.1 value=81 created=<time> modified=<time>
+ QZGlobalParam id=66 name=IISServerUserName.1 value=svc created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
  messageId=0x550002BC text=Web server user name changed from [] to [svc]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]\nThe web server's user name changed from [] to [svc].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6 text=svc
log:
error KZGlobalParam: Failed to read parameter [IISServerPassword.1]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by getIISServerPassword.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]; The web server's user name changed from [] to [svc].]
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
+ QZGlobalParam id=67 name=ReportConsoleURL value=https://new created=<time> modified=<time>
+ QZGlobalParam id=68 name=EnableKzAccountsSSOURL value=1 created=<time> modified=<time>
+ QZGlobalParam id=69 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=70 name=IISServerName.1 value=web.lan created=<time> modified=<time>
+ QZGlobalParam id=71 name=IISServerPort.1 value=81 created=<time> modified=<time>
+ QZGlobalParam id=72 name=IISServerUserName.1 value=svc created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003F0 text=Report console URL changed from [] to [https://new]
  messageId=0x530005E5 text=The accounts single sign-on URL is enabled.
  messageId=0x55000329 text=Web server selected by [admin]
  messageId=0x550002B6 text=Web server changed from [] to [web.lan]
  messageId=0x550002B7 text=Web server port changed from [0] to [81]
  messageId=0x550002BC text=Web server user name changed from [] to [svc]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [https://new].\nThe accounts single sign-on URL is enabled.\nThe web server is selected.\nThe web server changed from [] to [web.lan].\nWeb server port changed from [0] to [81]\nThe web server's user name changed from [] to [svc].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=https://new
  eventMessageId=0x4A00003F commentMessageId=0x530005E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=4 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=5 text=81
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=6 text=svc
log:
error KZGlobalParam: Failed to store parameter [IISServerPassword.1]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onSetWebConfigReq: Error [23] returned by setIISServerPassword.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [https://new].; The accounts single sign-on URL is enabled.; The web server is selected.; The web server changed from [] to [web.lan].; Web server port changed from [0] to [81]; The web server's user name changed from [] to [svc].]
)",
    };
    // The lists are compared whole, so a missing or extra outcome fails as well as a changed one.
    // No run gets as far as storing the password, so its encrypted text never has to appear in the
    // expected rows.
    EXPECT_EQ(failedWrites, expectedWrites);
    // Checked even if the writes did not match. A changed number of rows in the runs above moves
    // all the ids here too, so a mismatch in both lists may come from one change among the writes.
    EXPECT_EQ(failedReads, expectedReads);
}

}  // namespace web_server_config_test
