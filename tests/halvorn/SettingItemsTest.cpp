// The settings the apply request stores as they come: by name, through the
// accessors of the settings, and always stored.

#include "platform/log/EvDebug.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <algorithm>
#include <string>
#include <vector>

namespace setting_items_test {

class SettingItems : public HalvornApplyFixture {};

TEST_F(SettingItems, StoresChangedSettingsAndRecordsThem) {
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

TEST_F(SettingItems, AlertCommentsCarryTheChange) {
    storeParameter("DBSpaceCheckInterval", "90");
    apply(RequestItems().u32(7133, 150).u32(9392, 1));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2",
                                                          "  53000034 [1] [30] [2] [30]", "  530001A1"}));
}

// The comment of a switch or level says which way it went: a number setting
// is on at 1 alone.
TEST_F(SettingItems, AlertCommentsSayWhichWayASwitchWent) {
    const struct {
        const char* name;
        RequestItems items;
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
    apply(RequestItems().u32(7910, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        apply(c.items);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

TEST_F(SettingItems, FailedReadOfAFlagLogsItsNumber) {
    storeParameter("UseSecureAgentInstall", "many");
    EvLogCapture log;
    const LegacyAnswer answer = apply(RequestItems().u32(16002, 1));
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Secure Agent Install option in Rarazize database.");
    const std::vector<EvLogLine> lines = log.lines();
    const auto unreadable = std::find_if(lines.begin(), lines.end(), [](const EvLogLine& line) {
        return line.text.find("Unable to get [16002]") != std::string::npos;
    });
    ASSERT_NE(unreadable, lines.end());
    EXPECT_NE(unreadable->text.find("= [1]"), std::string::npos) << unreadable->text;
}

}  // namespace setting_items_test
