#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_server_instance_setter_test {

std::string textOf(unsigned long messageId, const std::vector<std::string>& arguments = {}) {
    EvEvent event;
    for (const std::string& argument : arguments) event << argument.c_str();
    return event.evPrintf(messageId);
}

class SqlServerInstanceSetterTest : public SqlServerFixture {
protected:
    static std::string applications(uint64_t instance) {
        const std::vector<std::string> rows = column(
            "SELECT b.name || ':' || (b.status & 8) || ':' || (SELECT count(*) FROM APP_BackupSetProp h WHERE "
            "h.componentNameId = b.id AND h.attrName = 'Hidden' AND h.modified = 0 AND h.attrVal = '1') || ':' || "
            "a.subclientName || ':' || "
            "(a.subclientStatus & 8) || ':' || a.dataArchGrpID || ':' || a.logArchGrpID "
            "FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
        std::string joined;
        for (const std::string& row : rows) joined += row + ";";
        return joined;
    }
    static std::string subclientProperty(uint64_t instance, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId WHERE "
            "a.instance = " +
            std::to_string(instance) + " AND p.attrName = '" + name + "' AND p.modified = 0");
        return values.empty() ? std::string() : values[0];
    }
};

// A create with its own account: the account is checked on the client
// before anything is written, then the instance comes with its hidden
// default backup set, its default subclient and their defaults, the
// account in its stored form, and one alert and audit.
TEST_F(SqlServerInstanceSetterTest, CreatesTheVerifiedInstanceWithItsDefaults) {
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('SQL Backup streams', '4')");
    auto agent = sqlAgent(0);
    RequestItems items = sqlRequest(1, 0, "SQLPROD");
    items.u32(itemId(Item::SubclientDataPolicy), 3).text(itemId(Item::SqlServerType), "DataBase Engine");
    ownAccount(items, "sa", "s3cret-sql");
    items.u32(itemId(Item::Db2ArchiveGroup), 1).u32(itemId(Item::VdiTimeout), 300);
    EvLogCapture log;
    const LegacyAnswer answer = send(items);

    ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("SQLPROD");
    ASSERT_NE(instance, 0u);
    const std::vector<PeerMessage> checks = agent->received();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checkTexts(checks[0]), (std::vector<std::string>{"SQLPROD", "sa", "s3cret-sql"}));

    EXPECT_EQ(applications(instance), "defaultBackupSet:8:1:default:8:3:1;");
    EXPECT_EQ(instanceProperty(instance, "Server Type"), "DataBase Engine");
    EXPECT_EQ(instanceProperty(instance, "User Name"), "sa");
    EXPECT_EQ(clearOf(instanceProperty(instance, "User Password")), "s3cret-sql");
    EXPECT_EQ(instanceProperty(instance, "VDI Timeout"), "300");
    EXPECT_EQ(subclientProperty(instance, "Data Backup Streams"), "4");
    EXPECT_EQ(subclientProperty(instance, "Log Backup Streams"), "4");
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%s3cret%'"), 0);
    EXPECT_FALSE(log.contains("s3cret")) << "no clear password in the log";

    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530000BD [] [sa]",
                                    "  530000BE",
                                    "  530001F6 [0]",
                                    "  530001FB [Default Policy]",
                                    "  530001F5 [0] [300]",
                                }))
        << "the account, then the second walk in the request's order; 4012 sets the index (log) policy";
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000113 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SQL Server)",
                                    "  550000CF 0 0 0x550000CF (SQLPROD)",
                                    "  530000BD 0 0 0x530000BD (, sa)",
                                    "  530000BE 0 0 0x530000BE",
                                    "  530001F6 0 0 0x530001F6 (0)",
                                    "  530001FB 0 0 Log storage policy set to [Default Policy]",
                                    "  530001F5 0 0 0x530001F5 (0, 300)",
                                }));
}

// Every refusal comes before the first write: nothing is created, and the
// request is answered once with the original's text.
TEST_F(SqlServerInstanceSetterTest, RefusesBeforeWritingAndAnswersOnce) {
    createdInstance("SQLPROD");
    const int64_t rowsBefore = number("SELECT count(*) FROM APP_Application");
    struct Case {
        const char* name;
        int agentStatus;  // -1: no SQL Server agent on alpha
        bool inherited;   // the agent level gives a Windows authentication
        std::string instance;
        bool override;
        uint32_t windows;  // 16003; 2: not sent
        bool user, password;
        std::string text;
    };
    const Case cases[] = {
        {"the instance exists", 0, false, "SQLPROD", true, 0, true, true, textOf(Msg::InstanceNameExists)},
        {"override, account, no user name", 0, false, "SQLNEW", true, 0, false, true,
         textOf(Msg::InstancePropertiesNotSet)},
        {"override, Windows, with a user name", 0, false, "SQLNEW", true, 1, true, false,
         textOf(Msg::InstancePropertiesNotSet)},
        {"override, no authentication type", 0, false, "SQLNEW", true, 2, true, true,
         textOf(Msg::InstancePropertiesNotSet)},
        {"nothing to inherit", 0, false, "SQLNEW", false, 2, false, false,
         textOf(Msg::NoSqlServerAuthentication, {"SQLNEW"})},
        {"the agent refuses the account", 18456, false, "SQLNEW", true, 0, true, true,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
        {"no SQL Server agent", -1, false, "SQLNEW", true, 0, true, true,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
        // the last: the agent level keeps its authentication
        {"the agent refuses the inherited account", 18456, true, "SQLNEW", false, 2, false, false,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClientPeer> agent;
        if (c.agentStatus >= 0)
            agent = sqlAgent(static_cast<uint32_t>(c.agentStatus));
        else
            publish({});
        if (c.inherited) agentAuthentication(true);
        RequestItems items = sqlRequest(1, 0, c.instance);
        items.text(itemId(Item::SqlServerType), "DataBase Engine");
        items.u32(itemId(Item::SqlOverrideGlobalAuth), c.override ? 1 : 0);
        if (c.windows != 2) items.u32(itemId(Item::SqlUseWindowsAuth), c.windows);
        if (c.user) sealedItem(items, Item::SqlWindowsAccountCredential, "sa");
        if (c.password) sealedItem(items, Item::NtPassword, "pw");
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), rowsBefore) << "nothing created";
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// An inherited Windows authentication and a Windows account of the
// instance's own are checked with empty user name and password.
TEST_F(SqlServerInstanceSetterTest, ChecksWindowsAuthenticationWithEmptyTexts) {
    for (bool inherited : {true, false}) {
        SCOPED_TRACE(inherited ? "inherited" : "the instance's own");
        const std::string name = inherited ? "SQLWIN1" : "SQLWIN2";
        auto agent = sqlAgent(0);
        if (inherited) agentAuthentication(true);
        RequestItems items = sqlRequest(1, 0, name);
        items.text(itemId(Item::SqlServerType), "Analysis Services");
        if (!inherited) items.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
        EXPECT_EQ(send(items).reply.status(), 1u);
        ASSERT_EQ(agent->received().size(), 1u);
        EXPECT_EQ(agent->received()[0].messageType, CSQLAnalysisServerDll::kVerifyUser);
        EXPECT_EQ(checkTexts(agent->received()[0]), (std::vector<std::string>{name, "", ""}));
        EXPECT_NE(instanceNamed(name), 0u);
    }
}

// Type 602 has no account: no check, no streams, no policy; its default
// backup set is still hidden and its subclient the default one.
TEST_F(SqlServerInstanceSetterTest, TypeWithoutAccountSkipsTheAccountSteps) {
    publish({});
    RequestItems items = sqlRequest(1, 0, "SRMSQL", kSqlServerSrm);
    items.u32(itemId(Item::SubclientDataPolicy), 3);
    EXPECT_EQ(send(items).reply.status(), 1u);
    const uint64_t instance = instanceNamed("SRMSQL");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(applications(instance), "defaultBackupSet:8:1:default:8:0:0;");
    EXPECT_EQ(subclientProperty(instance, "Data Backup Streams"), "");
}

// A change verifies a user name sent alone with the stored password and
// stores no account; settings are written and recorded only when they
// differ, and a change without differences sends neither alert nor audit.
TEST_F(SqlServerInstanceSetterTest, ChangesRecordOnlyWhatDiffers) {
    const uint32_t instance = createdInstance("SQLPROD");
    auto agent = sqlAgent(0);
    RequestItems user = sqlRequest(3, instance, "");
    user.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 0);
    sealedItem(user, Item::SqlWindowsAccountCredential, "dbo");
    EvLogCapture log;
    EXPECT_EQ(send(user).reply.status(), 1u);
    ASSERT_EQ(agent->received().size(), 1u);
    EXPECT_EQ(checkTexts(agent->received()[0]), (std::vector<std::string>{"SQLPROD", "dbo", "first-secret"}));
    EXPECT_FALSE(log.contains("first-secret"));
    EXPECT_EQ(instanceProperty(instance, "User Name"), "sa") << "no password came: no account stored";

    RequestItems changes = sqlRequest(3, instance, "");
    changes.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    changes.u32(itemId(Item::VdiTimeout), 600).u32(itemId(Item::SqlInstanceFlags), 5);
    std::string version(4, '\0');
    version += "15.0";
    changes.add(itemId(Item::ClientVersion), version.data(), static_cast<uint32_t>(version.size() + 1));
    forgetAuditsAndAlerts();
    EXPECT_EQ(send(changes).reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000329 [0]",
                                    "  530001F5 [0] [600]",
                                    "  530001F9 [0]",
                                    "  530001F8 [] [15.0]",
                                }))
        << "the override was on already";
    EXPECT_EQ(instanceProperty(instance, "MSSQL Version"), "15.0");

    forgetAuditsAndAlerts();
    EXPECT_EQ(send(changes).reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "nothing differs";
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// An instance of another client is not changed.
TEST_F(SqlServerInstanceSetterTest, RefusesAnInstanceOfAnotherClient) {
    const uint32_t instance = createdInstance("SQLPROD");
    auto agent = sqlAgent(0);
    sql("UPDATE APP_Application SET clientId = 9 WHERE instance = ?1", {instance});
    RequestItems changes = sqlRequest(3, instance, "");
    changes.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    changes.u32(itemId(Item::VdiTimeout), 600);
    const LegacyAnswer answer = send(changes);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_TRUE(agent->received().empty());
    EXPECT_EQ(instanceProperty(instance, "VDI Timeout"), "");
}

}  // namespace sql_server_instance_setter_test
