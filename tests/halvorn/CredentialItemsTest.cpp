// The credentials of the apply request: sealed names and passwords.

#include "platform/log/EvDebug.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <functional>
#include <string>
#include <vector>

namespace credential_items_test {

class CredentialItems : public HalvornApplyFixture {
protected:
    RequestItems sealed(uint32_t id, const std::string& clear) {
        RequestItems items;
        const std::string value = console.seal(clear);
        return items.add(id, value.data(), static_cast<uint32_t>(value.size()));
    }
};

TEST_F(CredentialItems, ChangedNamesAndPasswordsAreStored) {
    EvLogCapture log;
    const LegacyAnswer answer = apply(sealed(15957, "portal-user"));
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(parameter("TollinderUserName"), "portal-user");
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000142 user 1 entity 0:0",
                  "  55000326 0 0 Support portal user name changed by [admin] from [] to [portal-user]"}));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  53000008 [] [portal-user]"}));

    // The stored name changes nothing.
    forgetRecords();
    const LegacyAnswer again = apply(sealed(15957, "portal-user"));
    EXPECT_EQ(again.reply.status(), 1u);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});

    // The password's records name the change, never the password.
    forgetRecords();
    const LegacyAnswer password = apply(sealed(15958, "Secret-Portal-1"));
    EXPECT_EQ(password.reply.status(), 1u) << password.reply.statusText();
    const std::string stored = parameter("TollinderPassword");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("Secret-Portal-1"), std::string::npos) << "only the stored form";
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000142 user 1 entity 0:0",
                                        "  550002BF 0 0 Support portal password changed by [admin]"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  53000009"}));

    // The same password stores and records nothing.
    forgetRecords();
    EXPECT_EQ(apply(sealed(15958, "Secret-Portal-1")).reply.status(), 1u);
    EXPECT_EQ(parameter("TollinderPassword"), stored);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_FALSE(log.contains("Secret-Portal-1"));
}

TEST_F(CredentialItems, FailuresAnswerAsTheirRowsSay) {
    const std::string garbage = "not sealed";
    struct Case {
        const char* name;
        RequestItems items;
        std::vector<std::pair<uint32_t, std::string>> statuses;
        const char* untouched;  // a parameter a later item would have set
    } cases[] = {
        {"an undecipherable password collects",
         RequestItems().add(15921, garbage.data(), static_cast<uint32_t>(garbage.size())).u32(7805, 4),
         {{0, "Failed to save Link to KB for JPR User Password in Rarazize database.\n"}},
         nullptr},
        {"an undecipherable SQL user answers and stops",
         RequestItems().add(16004, garbage.data(), static_cast<uint32_t>(garbage.size())).u32(7805, 4),
         {{0, "Failed to change SQL authentication settings at [Halvorn] level."}},
         "JobAliveRetry"},
        {"an undecipherable SMTP password answers and goes on",
         RequestItems().add(16039, garbage.data(), static_cast<uint32_t>(garbage.size())).u32(7805, 4),
         {{0, "Failed to process the SMTP password."}, {0, ""}},
         nullptr},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM QZGlobalParam");
        const LegacyAnswer answer = apply(c.items);
        EXPECT_EQ(statuses(answer), c.statuses) << c.name;
        if (c.untouched) {
            EXPECT_EQ(parameter(c.untouched), "") << c.name;
        }
    }
}

TEST_F(CredentialItems, ResetOfTheErAccountIsAudited) {
    const LegacyAnswer answer = apply(RequestItems().u32(7139, 0));
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002D2"});
    EXPECT_EQ(number("SELECT count(*) FROM APP_HalvornSetting WHERE name = 'ERPassword' AND modified = 0"), 1);
}

// Each credential's run held whole, after the parameters the case stores
// first: the answer, the rows it changed and its records, with the nth write
// of a table, or every row of one, failing where the case says.
TEST_F(CredentialItems, EachCredentialsRunWhole) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;
        std::function<RequestItems()> items;
        apply_outcome::Faults faults;
        const char* outcome;
    };
    const auto then = [](RequestItems items) { return items.u32(7805, 4); };
    const Case cases[] = {
        {"the web server's user", {}, [&] { return sealed(15183, "web-user"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=3 name=IISServerUserName.1 value=web-user created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002BC text=Web server user name changed from [] to [web-user]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server's user name changed from [] to [web-user].
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=1 text=web-user
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server's user name changed from [] to [web-user].]
)"},
        {"the other web server's user", {}, [&] { return sealed(15177, "alt-user"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=4 name=IISServerUserName.0 value=alt-user created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002BC text=Web server user name changed from [] to [alt-user]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server's user name changed from [] to [alt-user].
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000006 argumentType=11 sequence=1 text=alt-user
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server's user name changed from [] to [alt-user].]
)"},
        {"the knowledge base's user", {}, [&] { return sealed(15920, "kb-user"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=5 name=LinkToKBforJPRUsername value=kb-user created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000327 text=Knowledge-base link user name changed by [admin] from [] to [kb-user]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The knowledge-base link's user name changed from [] to [kb-user].
  eventMessageId=0x4A00003F commentMessageId=0x5300000A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300000A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300000A argumentType=11 sequence=1 text=kb-user
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The knowledge-base link's user name changed from [] to [kb-user].]
)"},
        {"the ER destination's user", {}, [&] { return sealed(7137, "er-user"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=ERUserName position=0 value=er-user created=<time> modified=0
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5500032D text=Disaster Recovery user name changed by [admin] from [] to [er-user]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The Disaster Recovery user name changed from [] to [er-user].
  eventMessageId=0x4A00003F commentMessageId=0x5300001B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001B argumentType=11 sequence=1 text=er-user
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The Disaster Recovery user name changed from [] to [er-user].]
)"},
        {"the SQL Server user", {}, [&] { return sealed(16004, "sa"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=5 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=6 name=MSSQLUserName value=sa created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5500032B text=SQL Server user name changed by [admin] from [] to [sa]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The SQL Server user name changed from [] to [sa].
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=1 text=sa
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The SQL Server user name changed from [] to [sa].]
)"},
        {"the web server's password", {}, [&] { return sealed(15178, "Web-Secret-1"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=6 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=7 name=IISServerPassword.0 value=<sealed#1> created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002BD text=Web server password changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server's password changed.
  eventMessageId=0x4A00003F commentMessageId=0x53000007 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server's password changed.]
)"},
        {"the knowledge base's password",
         {},
         [&] { return sealed(15921, "Kb-Secret-1"); },
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=7 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=8 name=LinkToKBforJPRPassword value=<sealed#1> created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002C1 text=Knowledge-base link password changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The knowledge-base link's password changed.
  eventMessageId=0x4A00003F commentMessageId=0x5300000B argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The knowledge-base link's password changed.]
)"},
        {"the ER destination's password",
         {},
         [&] { return sealed(7138, "Er-Secret-1"); },
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_HalvornSetting id=2 halvornId=2 name=ERPassword position=0 value=<sealed#1> created=<time> modified=0
+ APP_WorkQueue id=8 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002D3 text=Disaster Recovery password changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The Disaster Recovery password changed.
  eventMessageId=0x4A00003F commentMessageId=0x53000021 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The Disaster Recovery password changed.]
)"},
        {"the SQL Server password", {}, [&] { return sealed(16005, "Sql-Secret-1"); }, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=9 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=9 name=MSSQLUserPassword value=<sealed#1> created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002FC text=SQL Server password changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The SQL Server password changed.
  eventMessageId=0x4A00003F commentMessageId=0x53000129 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The SQL Server password changed.]
)"},
        {"a user name that cannot be stored",
         {},
         [&] { return then(sealed(15920, "kb-user")); },
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Link to KB for JPR User Name in Rarazize database.\nFailed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=10 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [LinkToKBforJPRUsername]: write refused
error ::onHalvornParametersReturn: Error [19] returned by setLinkToKBforJPRUsername.
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: write refused
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a user name that cannot be read",
         {},
         [&] { return then(sealed(15920, "kb-user")); },
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Link to KB for JPR User Name in Rarazize database.\nFailed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=11 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [LinkToKBforJPRUsername]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Error [1] returned by setLinkToKBforJPRUsername.
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a SQL Server user that cannot be stored",
         {},
         [&] { return then(sealed(16004, "sa")); },
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [MSSQLUserName]: write refused
error ::onHalvornParametersReturn: Unable to setMSSQLUserName, error [19]
)"},
        {"a password that cannot be stored",
         {},
         [&] { return then(sealed(15921, "Kb-Secret-1")); },
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Link to KB for JPR User Password in Rarazize database.\nFailed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=12 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [LinkToKBforJPRPassword]: write refused
error ::onHalvornParametersReturn: Error [19] returned by setLinkToKBforJPRPassword.
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: write refused
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a SQL Server password that cannot be stored",
         {},
         [&] { return then(sealed(16005, "Sql-Secret-1")); },
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [MSSQLUserPassword]: write refused
error ::onHalvornParametersReturn: Error [19] returned from setMSSQLUserPassword
)"},
        {"a stored password that cannot be opened",
         {{"TollinderPassword", "not a stored password"}},
         [&] { return then(sealed(15958, "Secret-Portal-1")); },
         {},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Tollinder User Password in Rarazize database.\n
rows:
+ APP_WorkQueue id=13 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=11 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to compare passwords.
)"},
        {"an ER password that cannot be stored",
         {},
         [&] { return then(sealed(7138, "Er-Secret-1")); },
         {"APP_HalvornSetting", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=14 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=12 name=JobAliveRetry value=4 created=<time> modified=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to update KZHalvorn object.
)"},
        {"Windows authentication for SQL Server",
         {},
         [] { return RequestItems().u32(16003, 1); },
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=15 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=13 name=MSSQLUseWindowsAuth value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002FA text=SQL Server authentication changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=SQL Server authentication changed: Windows authentication.
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=1 text=Windows authentication
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [SQL Server authentication changed: Windows authentication.]
)"},
        {"SQL Server authentication again",
         {{"MSSQLUseWindowsAuth", "1"}},
         [] { return RequestItems().u32(16003, 0); },
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=16 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=14 name=MSSQLUseWindowsAuth value=1 created=0 modified=0
+ QZGlobalParam id=14 name=MSSQLUseWindowsAuth value=0 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002FA text=SQL Server authentication changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=SQL Server authentication changed: SQL Server authentication.
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=1 text=SQL Server authentication
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [SQL Server authentication changed: SQL Server authentication.]
)"},
        {"the same SQL Server authentication",
         {{"MSSQLUseWindowsAuth", "1"}},
         [] { return RequestItems().u32(16003, 1); },
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=17 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"SQL Server authentication that cannot be stored",
         {},
         [&] { return then(RequestItems().u32(16003, 1)); },
         {"QZGlobalParam", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [MSSQLUseWindowsAuth]: write refused
error ::onHalvornParametersReturn: Unable to setMSSQLUseWindowsAuth, error [19]
)"},
        {"SQL Server authentication that cannot be read",
         {},
         [&] { return then(RequestItems().u32(16003, 1)); },
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [MSSQLUseWindowsAuth]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to setMSSQLUseWindowsAuth, error [1]
)"},
        {"a stored SQL Server authentication that cannot be read",
         {{"MSSQLUseWindowsAuth", "0"}},
         [&] { return then(RequestItems().u32(16003, 1)); },
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [MSSQLUseWindowsAuth]: integer overflow
)"},
        {"the ER account emptied, which cannot be stored",
         {},
         [] { return RequestItems().u32(7139, 0); },
         {"APP_HalvornSetting", 1, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=18 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to update KZHalvorn object.
)"},
        {"a password that cannot be read",
         {{"LinkToKBforJPRPassword", "stored"}},
         [&] { return then(sealed(15921, "Kb-Secret-1")); },
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Link to KB for JPR User Password in Rarazize database.\nFailed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=19 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [LinkToKBforJPRPassword]: integer overflow
error ::onHalvornParametersReturn: Error [1] returned by getLinkToKBforJPRPassword.
error KZGlobalParam: Failed to read parameter [JobAliveRetry]: integer overflow
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a SQL Server user that cannot be read",
         {{"MSSQLUserName", "sa-old"}},
         [&] { return then(sealed(16004, "sa")); },
         {nullptr, 0, "QZGlobalParam"},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [MSSQLUserName]: integer overflow
)"},
        {"the ER account emptied, whose second row cannot be stored",
         {},
         [] { return RequestItems().u32(7139, 0); },
         {"APP_HalvornSetting", 2, nullptr},
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=20 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to update KZHalvorn object.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM APP_HalvornSetting WHERE name LIKE 'ER%'");
        for (const auto& [name, value] : c.stored) storeParameter(name, value);
        const RequestItems items = c.items();
        EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(items); }, c.faults), c.outcome);
    }
}

}  // namespace credential_items_test
