// The settings the apply request stores as they come: by name, through the
// accessors of the settings, and always stored.

#include "platform/log/EvDebug.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <algorithm>
#include <string>
#include <vector>

namespace setting_items_test {

// Checks what one apply request leaves behind for settings sent as numbered items: the stored
// parameter, the audit record, the alert, the log and the reply. The class adds nothing to its
// base; it gives these tests a suite of their own on top of the fixture's calls. A test first puts
// old values in place, by storeParameter or by an earlier apply, then applies the items under test
// and compares the reply and what was recorded. Stored values and records outlive an apply, so
// clearing and preparing have to come before the apply being judged. The last test compares the
// entire outcome as text, the ones before it look at single effects.
class SettingItems : public HalvornApplyFixture {};

// Hands a table to expectStored. A row gives its label, the parameters stored beforehand, the
// request, the name of the parameter to look at, the value expected there, a 1, and the expected
// message numbers. Those numbers are the ones of the audit and not of the alert: for item 7133
// this table has 0x550002E6, while the alert test below has 53000034 for the same change.
TEST_F(SettingItems, StoresChangedSettingsAndRecordsThem) {
    // Flags and numbers differ in what is stored. The flags 15185 and 7192 sent as 5 end up as
    // "1", while 16036 sent as 2 stays "2" and 7133 sent as 150 stays "150". The message list is
    // empty where old and new agree (5 against a stored 1, 3 against 3), where the old value is no
    // number ("many" replaced by 9) and for SNMP level 0. One item can also yield two messages, as
    // 16036 does.
    expectStored({
        {"a parameter never stored, turned on",
         {},
         RequestItems().u32(9392, 1),
         "EnableIISServerAlternateURL",
         "1",
         1,
         {"0x530001A1"}},
        {"a flag of 5 against a stored true",
         {{"IISServerSelected.1", "1"}},
         RequestItems().u32(15185, 5),
         "IISServerSelected.1",
         "1",
         1,
         {}},
        {"a flag never stored, turned on",
         {},
         RequestItems().u32(16002, 1),
         "UseSecureAgentInstall",
         "1",
         1,
         {"0x55000328"}},
        {"a flag of 5 stored as on",
         {{"JobsQueuedIfJobsRunning", "0"}},
         RequestItems().u32(7192, 5),
         "JobsQueuedIfJobsRunning",
         "1",
         1,
         {"0x550002C9"}},
        {"the port of the true record",
         {},
         RequestItems().u32(15187, 8080),
         "IISServerPort.1",
         "8080",
         1,
         {"0x550002B7"}},
        {"the port of the false record",
         {},
         RequestItems().u32(15188, 8081),
         "IISServerPort.0",
         "8081",
         1,
         {"0x550002B7"}},
        {"the protocol from HTTP to HTTPS",
         {{"IISServerHttpProtocol.1", "1"}},
         RequestItems().u32(15191, 443),
         "IISServerHttpProtocol.1",
         "443",
         1,
         {"0x5500032C"}},
        {"an unchanged always-stored value",
         {{"JobAliveRetry", "3"}},
         RequestItems().u32(7805, 3),
         "JobAliveRetry",
         "3",
         1,
         {}},
        {"an unreadable always-stored value",
         {{"JobAliveInterval", "many"}},
         RequestItems().u32(7115, 9),
         "JobAliveInterval",
         "9",
         1,
         {}},
        {"the space check interval",
         {{"DBSpaceCheckInterval", "90"}},
         RequestItems().u32(7133, 150),
         "DBSpaceCheckInterval",
         "150",
         1,
         {"0x550002E6"}},
        {"both multiplexing switches",
         {{"JMEnableMplexingOracleAgents", "1"}},
         RequestItems().u32(16036, 2),
         "JMEnableMplexingOracleAgents",
         "2",
         1,
         {"0x550002DE", "0x5500039B"}},
        {"the SNMP level 1", {}, RequestItems().u32(7151, 1), "SNMPSupportLevel", "1", 1, {"0x550002C4"}},
        {"the SNMP level 0", {{"SNMPSupportLevel", "1"}}, RequestItems().u32(7151, 0), "SNMPSupportLevel", "0", 1, {}},
        {"a description in place",
         {},
         RequestItems().text(2407, "the server"),
         "UserDescription",
         "the server",
         1,
         {"0x550002F9"}},
    });
}

// Sends two changes in one request and expects one alert that carries both. A comment line is a
// message number followed by its arguments in brackets. The test thus shows that old and new value
// both reach the alert for 7133, and that the comment for 9392 turned on has no arguments.
TEST_F(SettingItems, AlertCommentsCarryTheChange) {
    // The old value has to be stored before the request because the comment quotes it. In the last
    // test a number that was never stored is reported as -1, which could not give the 1 and 30
    // expected here.
    storeParameter("DBSpaceCheckInterval", "90");
    // Both items belong to the same request. Two separate applies would be two requests, and the
    // expectation below has a single alert heading for the two changes.
    apply(RequestItems().u32(7133, 150).u32(9392, 1));
    // The interval is quoted in two parts, the whole sixties and the rest. The stored 90 is 1
    // times 60 plus 30 and gives [1] [30]; the new 150 is 2 times 60 plus 30 and gives [2] [30].
    // The vectors are compared entry by entry, so the heading must come first and the comment for
    // 7133 before the one for 9392.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2",
                                                          "  53000034 [1] [30] [2] [30]", "  530001A1"}));
}

// The comment of a switch or level says which way it went: a number setting
// is on at 1 alone.
TEST_F(SettingItems, AlertCommentsSayWhichWayASwitchWent) {
    // The order of the rows matters, since they run one after another on the same fixture. Item
    // 7910 goes from 1 to 2 in the first row and from 2 back to 1 in the second, and the SNMP
    // level is set to 1 before it is set to 0. A row that is moved, or put in between, may start
    // from another old value and then describe a different change.
    const struct {
        const char* name;
        RequestItems items;
        // The alert heading comes first, then its comment lines, whose two leading spaces are part
        // of the string compared. The two SNMP levels have different messages: level 1 gives
        // 5300000F with the level as its argument, level 0 gives 53000010 with no argument.
        std::vector<std::string> alerts;
    } cases[] = {
        {"restores do not interrupt other jobs at 2",
         RequestItems().u32(7910, 2),
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300002E [disabled]"}},
        {"and do at 1",
         RequestItems().u32(7910, 1),
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300002E [enabled]"}},
        {"the SNMP level 1",
         RequestItems().u32(7151, 1),
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300000F [1]"}},
        {"the SNMP level 0", RequestItems().u32(7151, 0), {"alert 1020 condition 7 user 1 halvorn 2", "  53000010"}},
    };
    // Puts 7910 at 1 so that the first row, which sends 2, is a change from on to not on and gives
    // [disabled]. What this apply records is not compared, because the loop forgets the records
    // before its first row.
    apply(RequestItems().u32(7910, 1));
    for (const auto& c : cases) {
        // Adds the row's label to a failure message. All rows fail at the same source line, so
        // without it the message would not name the row.
        SCOPED_TRACE(c.name);
        // Has to come before the apply of the row. The alerts of the preparing apply and of
        // earlier rows would otherwise still be in the list, and the exact comparison below would
        // fail.
        forgetRecords();
        apply(c.items);
        // Compares the full list, so an additional alert fails a row just as a missing one does.
        // EXPECT lets the loop go on after a mismatch, so the remaining rows are still run and
        // reported.
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// An old value that is no number makes this flag fail, although the request itself asks for a
// plain 1. That differs from JobAliveInterval in the first test, where the same stored text "many"
// is simply replaced by the 9 that was sent. The test follows the failure to both places where it
// shows: the reply, and a log line that names the item by its number.
TEST_F(SettingItems, FailedReadOfAFlagLogsItsNumber) {
    storeParameter("UseSecureAgentInstall", "many");
    // The capture has to exist before the apply, because the line looked for below is written
    // while the request is being handled.
    EvLogCapture log;
    const LegacyAnswer answer = apply(RequestItems().u32(16002, 1));
    // Status 0 means failure here and 1 means success, the reverse of many result codes. In the
    // outcomes of the last test, 0 goes with the "Failed to save" texts and 1 with no text.
    EXPECT_EQ(answer.reply.status(), 0u);
    // The expected text ends in a real line break, written as an escape in this ordinary literal.
    // The raw literals of the last test show the same ending as a backslash followed by an n.
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Secure Agent Install option in Rarazize database.\n");
    // Keeps the lines in one local vector. Both ends of the search and the iterator it returns
    // have to belong to the same container, and that container has to live until the last check
    // has read through the iterator.
    const std::vector<EvLogLine> lines = log.lines();
    // Finds the first line that mentions the item, or end() if no line does. The closing bracket
    // is part of the text looked for, so a longer number that merely begins with 16002 does not
    // match.
    const auto unreadable = std::find_if(lines.begin(), lines.end(), [](const EvLogLine& line) {
        return line.text.find("Unable to get [16002]") != std::string::npos;
    });
    // ASSERT leaves the test here if no line was found. An EXPECT would carry on, and the next
    // check would then read through end(), which is undefined.
    ASSERT_NE(unreadable, lines.end());
    // The value must stand in the same line as the item number, so only the line found is
    // searched. The [1] is the value the request asked for, not the stored "many". On failure the
    // whole line is printed.
    EXPECT_NE(unreadable->text.find("= [1]"), std::string::npos) << unreadable->text;
}

// A setting of each kind held whole: a text by name, a text and a number of
// a web-server record, the scheduler's three values, the keyed audit
// retentions and the job switches; each after what `before` applied, with
// its store (the nth write of the parameters) or every read of them failing
// where the case says.
TEST_F(SettingItems, EachKindOfSettingRunWhole) {
    // One scenario that starts from emptied tables: `before` is applied if it holds items, then
    // `items` runs under `faults` and the result is compared with `outcome`. The rows are filled
    // by position, and `before` and `items` have the same type, so swapping them still compiles.
    // An unused `before` or `faults` needs its empty braces to keep the later values in place.
    struct Case {
        const char* name;
        RequestItems before;
        // The number of an item decides the parameter, suffix included. Retentions follow their
        // number: 10301 is AuditTrailRetention.1 and 10304 is AuditTrailRetention.4. The
        // web-server items do not share one order: 15179 is IISServerSelected.0 and 15185 is
        // IISServerSelected.1, but port 15187 is IISServerPort.1 and 15188 is IISServerPort.0. For
        // the protocol the number is stored as sent, while the texts say HTTPS for 443 as well as
        // for 2, and HTTP for 1.
        RequestItems items;
        // Affects `items` alone, never `before`. In the rows with a fault the request still adds
        // its queue row and still answers with result 0; the failure shows in status code 0, in
        // the status text and in the log, and there is neither an audit record nor an alert.
        apply_outcome::Faults faults;
        // A raw literal, so the line break before its closing parenthesis counts and a backslash
        // with an n is two characters, as between the two comments of the retentions' alert. The
        // log joins those same comments with a semicolon. In the alert arguments, type 14 opens a
        // comment, 5 and 6 carry the old and new number (-1 and 8080 for the port) and 11 carries
        // a text; an empty old text has no text= part. The sequence counts the comments: the
        // second retention has 2.
        const char* outcome;
    };
    // `unstored` refuses the first write of the parameters and leaves reads alone; `unread` spoils
    // the reads and counts no write. What `unread` logs depends on the table. In the rows without
    // `before` the table is empty, and the log has a failed store, "cannot modify QZGlobalParam
    // because it is a view". In the rows with `before` a stored value is there to be read, and the
    // log has "integer overflow", for MaxEvents as well as for the setting.
    const apply_outcome::Faults unstored{"QZGlobalParam", 1, nullptr}, unread{nullptr, 0, "QZGlobalParam"};
    // The ids in the outcomes run on from row to row, so adding, removing or moving a row changes
    // the ids expected in the rows after it. Each apply takes a queue number, and a row with
    // `before` takes two: the second row expects 3 and the third 4. A new parameter takes an id, a
    // changed one keeps its own, and a refused store takes none: the URL changed in the second row
    // has id 4, two failing rows follow, and the web server's name gets 5.
    const Case cases[] = {
        {"an alternate URL", {}, RequestItems().text(9393, "https://alt.lan"), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=3 name=IISServerAlternateURL value=https://alt.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002B5 text=Web server alternate URL changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server's alternate URL changed from [] to [https://alt.lan].
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=11 sequence=1 text=https://alt.lan
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server's alternate URL changed from [] to [https://alt.lan].]
)"},
        {"an alternate URL changed",
         RequestItems().text(9393, "https://alt.lan"),
         RequestItems().text(9393, "https://other.lan"),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=4 name=IISServerAlternateURL value=https://alt.lan created=<time> modified=<time>
+ QZGlobalParam id=4 name=IISServerAlternateURL value=https://other.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002B5 text=Web server alternate URL changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server's alternate URL changed from [https://alt.lan] to [https://other.lan].
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=11 sequence=1 text=https://alt.lan
  eventMessageId=0x4A00003F commentMessageId=0x530001A3 argumentType=11 sequence=1 text=https://other.lan
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server's alternate URL changed from [https://alt.lan] to [https://other.lan].]
)"},
        {"an alternate URL that cannot be stored",
         {},
         RequestItems().text(9393, "https://alt.lan"),
         unstored,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Name in Rarazize database.\n
rows:
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [IISServerAlternateURL]: write refused
)"},
        {"an alternate URL that cannot be read",
         {},
         RequestItems().text(9393, "https://alt.lan"),
         unread,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Name in Rarazize database.\n
rows:
+ APP_WorkQueue id=5 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [IISServerAlternateURL]: cannot modify QZGlobalParam because it is a view
)"},
        {"the other web server's name", {}, RequestItems().text(15175, "web2.lan"), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=6 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=5 name=IISServerName.0 value=web2.lan created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002B6 text=Web server changed from [] to [web2.lan]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server changed from [] to [web2.lan].
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000001 argumentType=11 sequence=1 text=web2.lan
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server changed from [] to [web2.lan].]
)"},
        {"a web server name that cannot be stored",
         {},
         RequestItems().text(15175, "web2.lan"),
         unstored,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Name in Rarazize database.\n
rows:
+ APP_WorkQueue id=7 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [IISServerName.0]: write refused
)"},
        {"the web server's port", {}, RequestItems().u32(15187, 8080), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=8 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=6 name=IISServerPort.1 value=8080 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002B7 text=Web server port changed from [-1] to [8080]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Web server port changed from [-1] to [8080]
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=5 sequence=1 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x550002B7 argumentType=6 sequence=1 text=8080
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Web server port changed from [-1] to [8080]]
)"},
        {"a web server port that cannot be stored",
         {},
         RequestItems().u32(15187, 8080),
         unstored,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Port in Rarazize database.\n
rows:
+ APP_WorkQueue id=9 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [IISServerPort.1]: write refused
)"},
        {"a web server port that cannot be read",
         {},
         RequestItems().u32(15187, 8080),
         unread,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Port in Rarazize database.\n
rows:
+ APP_WorkQueue id=10 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [IISServerPort.1]: cannot modify QZGlobalParam because it is a view
)"},
        {"the scheduler turned on", {}, RequestItems().u32(7152, 1), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=11 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=7 name=SchedulerEnabled value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5300000D text=The scheduler is enabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The scheduler is enabled.
  eventMessageId=0x4A00003F commentMessageId=0x5300000D argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The scheduler is enabled.]
)"},
        {"the scheduler turned off",
         RequestItems().u32(7152, 1),
         RequestItems().u32(7152, 0),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=13 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=8 name=SchedulerEnabled value=1 created=<time> modified=<time>
+ QZGlobalParam id=8 name=SchedulerEnabled value=0 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5300000E text=The scheduler is disabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The scheduler is disabled.
  eventMessageId=0x4A00003F commentMessageId=0x5300000E argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The scheduler is disabled.]
)"},
        {"the scheduler set to 2",
         RequestItems().u32(7152, 1),
         RequestItems().u32(7152, 2),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=15 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=9 name=SchedulerEnabled value=1 created=<time> modified=<time>
+ QZGlobalParam id=9 name=SchedulerEnabled value=2 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  text=0x00000000
)"},
        {"a scheduler that cannot be stored", {}, RequestItems().u32(7152, 1), unstored, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Scheduler Enabled Property in Rarazize database.\n
rows:
+ APP_WorkQueue id=16 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [SchedulerEnabled]: write refused
error ::onHalvornParametersReturn: Unable to set [7152] [SchedulerEnabled] = [1]
)"},
        {"the audit retentions of two kinds",
         {},
         RequestItems().u32(10301, 30).u32(10304, 90),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=17 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=10 name=AuditTrailRetention.1 value=30 created=<time> modified=<time>
+ QZGlobalParam id=11 name=AuditTrailRetention.4 value=90 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002C7 text=Audit trail retention changed from [-1] to [30]
  messageId=0x550002C7 text=Audit trail retention changed from [-1] to [90]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The audit trail retention changed from [-1] to [30].\nThe audit trail retention changed from [-1] to [90].
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=5 sequence=1 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=6 sequence=1 text=30
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=5 sequence=2 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=6 sequence=2 text=90
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The audit trail retention changed from [-1] to [30].; The audit trail retention changed from [-1] to [90].]
)"},
        {"an audit retention changed",
         RequestItems().u32(10302, 30),
         RequestItems().u32(10302, 60),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=19 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=12 name=AuditTrailRetention.2 value=30 created=<time> modified=<time>
+ QZGlobalParam id=12 name=AuditTrailRetention.2 value=60 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002C7 text=Audit trail retention changed from [30] to [60]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The audit trail retention changed from [30] to [60].
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=5 sequence=1 text=30
  eventMessageId=0x4A00003F commentMessageId=0x53000014 argumentType=6 sequence=1 text=60
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The audit trail retention changed from [30] to [60].]
)"},
        {"an audit retention that cannot be stored",
         {},
         RequestItems().u32(10303, 30),
         unstored,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Audit Trail Level in Rarazize database.\n
rows:
+ APP_WorkQueue id=20 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [AuditTrailRetention.3]: write refused
error ::onHalvornParametersReturn: Unable to set [10303] [AuditRetentionKind3] = [30]
)"},
        {"an audit retention that cannot be read",
         {},
         RequestItems().u32(10303, 30),
         unread,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Audit Trail Level in Rarazize database.\n
rows:
+ APP_WorkQueue id=21 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [AuditTrailRetention.3]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to set [10303] [AuditRetentionKind3] = [30]
)"},
        {"jobs that complete past the operation window",
         {},
         RequestItems().u32(7190, 1),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=22 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=13 name=JobsCompletePastOperWindow value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000586 text=Complete jobs past the operation window changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Jobs complete past the operation window: from off to on.
  eventMessageId=0x4A00003F commentMessageId=0x53000015 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000015 argumentType=11 sequence=1 text=off
  eventMessageId=0x4A00003F commentMessageId=0x53000015 argumentType=11 sequence=1 text=on
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Jobs complete past the operation window: from off to on.]
)"},
        {"a job switch that cannot be stored", {}, RequestItems().u32(7190, 1), unstored, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Complete Running Jobs Option in Rarazize database.\n
rows:
+ APP_WorkQueue id=23 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [JobsCompletePastOperWindow]: write refused
error ::onHalvornParametersReturn: Unable to set [7190] [JobsCompletePastOperWindow]
)"},
        {"reboots after patches disabled", {}, RequestItems().u32(15970, 1), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=24 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=14 name=PatchDisableReboot value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002CB text=Software update reboot option changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The reboot after software updates is disabled: from off to on.
  eventMessageId=0x4A00003F commentMessageId=0x53000019 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000019 argumentType=11 sequence=1 text=off
  eventMessageId=0x4A00003F commentMessageId=0x53000019 argumentType=11 sequence=1 text=on
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The reboot after software updates is disabled: from off to on.]
)"},
        {"a patch switch that cannot be read", {}, RequestItems().u32(15970, 1), unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Software Update Reboot Option in the Rarazize database.\n
rows:
+ APP_WorkQueue id=25 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [PatchDisableReboot]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to set [15970] [PatchDisableReboot]
)"},
        {"the job controller's retention", {}, RequestItems().u32(15988, 12), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=26 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=15 name=JobControllerJobRetentionTime value=12 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002C3 text=Job retention time changed from [-1] to [12]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The job controller's job retention time changed from [-1] to [12].
  eventMessageId=0x4A00003F commentMessageId=0x5300000C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300000C argumentType=5 sequence=1 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x5300000C argumentType=6 sequence=1 text=12
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The job controller's job retention time changed from [-1] to [12].]
)"},
        {"a job controller retention that cannot be stored",
         {},
         RequestItems().u32(15988, 12),
         unstored,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Job Controller Job Retention Time in Rarazize database.\n
rows:
+ APP_WorkQueue id=27 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [JobControllerJobRetentionTime]: write refused
error ::onHalvornParametersReturn: Unable to set [15988] [JobControllerRetention] = [12]
)"},
        {"the other web server selected", {}, RequestItems().u32(15179, 1), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=28 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=16 name=IISServerSelected.0 value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000329 text=Web server selected by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server is selected.
  eventMessageId=0x4A00003F commentMessageId=0x53000005 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server is selected.]
)"},
        {"a web server no longer selected",
         RequestItems().u32(15185, 1),
         RequestItems().u32(15185, 0),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=30 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=17 name=IISServerSelected.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=17 name=IISServerSelected.1 value=0 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5500032A text=Web server deselected by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The web server is no longer selected.
  eventMessageId=0x4A00003F commentMessageId=0x53000004 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The web server is no longer selected.]
)"},
        {"a web server selection that cannot be read", RequestItems().u32(15179, 1), RequestItems().u32(15179, 0),
         unread, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save IIS Server Selection in Rarazize database.\n
rows:
+ APP_WorkQueue id=32 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [IISServerSelected.0]: integer overflow
)"},
        {"jobs throttled", {}, RequestItems().u32(7988, 1), {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=33 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=19 name=ThrottleJobs value=1 created=<time> modified=<time>
records: none
)"},
        {"pseudo-VM jobs no longer shown",
         RequestItems().u32(16276, 1),
         RequestItems().u32(16276, 0),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=35 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=20 name=JMShowPseudoVMJobs value=1 created=<time> modified=<time>
+ QZGlobalParam id=20 name=JMShowPseudoVMJobs value=0 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000708 text=Show pseudo-VM jobs changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=A job setting is now disabled.
  eventMessageId=0x4A00003F commentMessageId=0x5300002C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300002C argumentType=11 sequence=1 text=disabled
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [A job setting is now disabled.]
)"},
        {"a job throttle that cannot be read", RequestItems().u32(7988, 1), RequestItems().u32(7988, 0), unread,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Job Throttle Option in Rarazize database.\n
rows:
+ APP_WorkQueue id=37 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [ThrottleJobs]: integer overflow
error KZGlobalParam: Failed to store parameter [ThrottleJobs]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7988] [ThrottleJobs] = [0]
)"},
        {"the protocol from HTTP to HTTPS",
         RequestItems().u32(15191, 1),
         RequestItems().u32(15191, 443),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=39 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=22 name=IISServerHttpProtocol.1 value=1 created=<time> modified=<time>
+ QZGlobalParam id=22 name=IISServerHttpProtocol.1 value=443 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5500032C text=Web server protocol changed from [HTTP] to [HTTPS]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Web server protocol changed from [HTTP] to [HTTPS]
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=11 sequence=1 text=HTTP
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=11 sequence=1 text=HTTPS
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Web server protocol changed from [HTTP] to [HTTPS]]
)"},
        {"the other web server's protocol from HTTPS to HTTP",
         RequestItems().u32(15192, 2),
         RequestItems().u32(15192, 1),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=41 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=23 name=IISServerHttpProtocol.0 value=2 created=<time> modified=<time>
+ QZGlobalParam id=23 name=IISServerHttpProtocol.0 value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x5500032C text=Web server protocol changed from [HTTPS] to [HTTP]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Web server protocol changed from [HTTPS] to [HTTP]
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=11 sequence=1 text=HTTPS
  eventMessageId=0x4A00003F commentMessageId=0x5500032C argumentType=11 sequence=1 text=HTTP
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Web server protocol changed from [HTTPS] to [HTTP]]
)"},
    };
    // The rows are run in the order of the table, which the running ids in the expected texts rely
    // on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts with no stored parameter, which is why a first change is reported from
        // [-1] for a number, from [] for a text and from off for a switch. Values left by an
        // earlier row would show up as old values instead. Deleting the rows does not restart
        // their ids.
        sql("DELETE FROM QZGlobalParam");
        // The queue is emptied as well, since every apply in the table adds a row to it, even one
        // whose setting cannot be stored. Its ids run on in the same way.
        sql("DELETE FROM APP_WorkQueue");
        // Rows without a preparing request send nothing here. The third, fourth and fifth rows
        // count on that: they expect the queue numbers 4, 5 and 6, one for each row's own apply.
        if (c.before.count() > 0) {
            // Runs with no fault in force and must succeed, as the row relies on the old value it
            // stores. If it fails, this check says so apart from the mismatch that may follow
            // below.
            EXPECT_EQ(apply(c.before).reply.status(), 1u);
        }
        // The apply is passed as a lambda so that outcomeOf can run it itself with the faults. The
        // text lists changes to the rows: + is a row added, - one taken away, and a changed
        // parameter shows as both with the same id. Comparing everything also fixes what does not
        // happen: throttling jobs stores its value with no record at all, and the scheduler set to
        // 2 leaves an audit record without a message and raises no alert, unlike 0 and 1.
        EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(c.items); }, c.faults), c.outcome);
    }
}

}  // namespace setting_items_test
