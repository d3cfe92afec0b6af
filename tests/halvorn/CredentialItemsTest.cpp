// The credentials of the apply request: sealed names and passwords.

#include "platform/log/EvDebug.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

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
         {{0, "Failed to save Link to KB for JPR User Password in Rarazize database."}},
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

}  // namespace credential_items_test
