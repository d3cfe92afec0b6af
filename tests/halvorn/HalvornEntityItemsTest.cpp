// The Halvorn entity's items of the apply request, the archive group, the
// renames and the retry settings.

#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <string>
#include <vector>

namespace halvorn_entity_items_test {

class HalvornEntityItems : public HalvornApplyFixture {
protected:
    static std::string setting(const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT value FROM APP_HalvornSetting WHERE name = '" + name + "' AND modified = 0");
        return values.empty() ? "" : values.front();
    }
};

TEST_F(HalvornEntityItems, SettingsAreSavedWithTheHalvorn) {
    struct Case {
        const char* name;
        RequestItems items;
        const char* setting;
        const char* value;
        uint32_t status;
        std::vector<std::string> audits, alerts;  // the change's audit entry and alert comment
    } cases[] = {
        {"the mail server",
         RequestItems().text(7141, "smtp.lan"),
         "SMTPServer",
         "smtp.lan",
         1,
         {"54000142 user 1 entity 0:0", "  550002CE 0 0 Mail server changed from [] to [smtp.lan]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300001C [] [smtp.lan]"}},
        {"the port",
         RequestItems().u32(7182, 2525),
         "SMTPPort",
         "2525",
         1,
         {"54000142 user 1 entity 0:0", "  550002D0 0 0 SMTP port changed from [0] to [2525]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300001E [0] [2525]"}},
        {"a port past 65,535 is refused", RequestItems().u32(7182, 70000), "SMTPPort", "", 0, {}, {}},
        {"hide NCO with 2",
         RequestItems().u32(2421, 2),
         "HideNCO",
         "1",
         1,
         {"54000142 user 1 entity 0:0", "  550002EE 0 0 Hide NCO changed by [admin]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  5300003B [enabled]"}},
        {"a collected failure saves nothing and records nothing",
         RequestItems().text(7141, "smtp.lan").u32(7182, 0),
         "SMTPServer",
         "",
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_HalvornSetting");
        forgetRecords();
        const LegacyAnswer answer = apply(c.items);
        EXPECT_EQ(answer.reply.status(), c.status) << answer.reply.statusText();
        EXPECT_EQ(setting(c.setting), c.value);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

TEST_F(HalvornEntityItems, StoredValuesAreNotAudited) {
    struct Case {
        const char* name;
        const char* setting;
        const char* stored;
        RequestItems items;
    } cases[] = {
        {"SSL required with every bit", "SMTPSSLRequired", "-1", RequestItems().u32(16040, 0xFFFFFFFF)},
        {"StartTLS with every bit", "SMTPStartTLS", "-1", RequestItems().u32(16104, 0xFFFFFFFF)},
        {"the port", "SMTPPort", "25", RequestItems().u32(7182, 25)},
        {"the mail server", "SMTPServer", "smtp.lan", RequestItems().text(7141, "smtp.lan")},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_HalvornSetting");
        sql("DELETE FROM EvGuiAuditParams");
        sql("INSERT INTO APP_HalvornSetting (halvornId, name, value) VALUES (2, ?1, ?2)",
            {std::string(c.setting), std::string(c.stored)});
        const LegacyAnswer answer = apply(c.items);
        EXPECT_EQ(answer.reply.status(), 1u) << c.name << ": " << answer.reply.statusText();
        EXPECT_EQ(auditMessages(), std::vector<std::string>{}) << c.name;
    }
}

TEST_F(HalvornEntityItems, RecordedRenameRenamesTheClientAndTheHalvorn) {
    RequestItems items;
    items.numbered(7918, 2, "central");
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"central"});
    EXPECT_EQ(column("SELECT aliasName FROM APP_Halvorn WHERE id = 2"), std::vector<std::string>{"central"});
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002F1"});
}

TEST_F(HalvornEntityItems, PushedRenameWithoutItsPeerFailsClearly) {
    RequestItems items;
    items.numbered(7915, 2, "central");
    const LegacyAnswer answer = apply(items);
    ASSERT_FALSE(statuses(answer).empty());
    EXPECT_EQ(statuses(answer).front(),
              (std::pair<uint32_t, std::string>{0, "The new client name could not be set on the client machine."}));
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"server"});
}

TEST_F(HalvornEntityItems, EmptyNewNameIsRefused) {
    RequestItems items;
    items.numbered(7918, 2, "");
    EXPECT_EQ(apply(items).reply.status(), 0u);
    EXPECT_EQ(column("SELECT name FROM APP_Client WHERE id = 2"), std::vector<std::string>{"server"});
}

TEST_F(HalvornEntityItems, ArchiveGroupIsStoredAtOnce) {
    RequestItems items;
    items.numbered(2231, 12, "dr-policy");
    EXPECT_EQ(apply(items).reply.status(), 1u);
    EXPECT_EQ(parameter("ERArchiveGroup"), "12");
    EXPECT_EQ(auditMessages(), std::vector<std::string>{"0x550002CC"});
}

TEST_F(HalvornEntityItems, NetworkRetryOfTheHalvornsClient) {
    struct Case {
        const char* name;
        int32_t retry[3];
        std::vector<std::string> audits;
    } cases[] = {
        {"the stored settings", {1, 30, 40}, {}},
        {"flag 2 against a stored true", {2, 30, 40}, {"0x550002FD"}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM EvGuiAuditParams");
        const LegacyAnswer answer = apply(RequestItems().add(15915, c.retry, sizeof c.retry));
        EXPECT_EQ(answer.reply.status(), 1u) << c.name << ": " << answer.reply.statusText();
        EXPECT_EQ(auditMessages(), c.audits) << c.name;
    }
}

}  // namespace halvorn_entity_items_test
