// The reserved hidden subclient of an agent type in a new backup set, run as
// the host runs it.

#include "framework/DirectEntries.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace reserved_subclient_test {

// Backup set 30 of beta (6) in the default instance, for each agent type.
class ReservedSubclient : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedBackupSet(30, "new-set");
    }
    static bool runFromHost(const std::vector<std::string>& args) {
        for (size_t i = 0; i < kDirectEntryCount; ++i) {
            if (std::strcmp(kDirectEntryTable[i].name, "checkDoNotSubclient") != 0) continue;
            std::vector<std::string> out;
            long result = -1;
            return kDirectEntryTable[i].run(args, out, result) && result == 0;
        }
        return false;
    }
    // The subclients of backup set 30: "name hidden" each.
    static std::vector<std::string> subclients() {
        std::vector<DbRow> rows =
            ::rows("SELECT id, subclientName FROM APP_Application WHERE backupSet = 30 ORDER BY id");
        std::vector<std::string> names;
        for (const DbRow& row : rows) {
            bool hidden = false;
            EXPECT_EQ(Subclient(static_cast<unsigned long>(row[0].asInt64())).isHidden(hidden), 0);
            names.push_back(row[1].asText() + (hidden ? " 1" : " 0"));
        }
        return names;
    }
};

TEST_F(ReservedSubclient, TheHostCreatesTheAgentsHiddenSubclient) {
    const struct {
        unsigned long appType;
        const char* subclient;
    } cases[] = {{90, "Do Not Migrate 1"},
                 {45, "Do Not Migrate 1"},
                 {67, "Do Not Archive 1"},
                 {105, "Do Not Content Index 1"},
                 {1, "Do Not Backup 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appType);
        EvLogCapture log;
        ASSERT_TRUE(runFromHost({"0", "6", std::to_string(c.appType), "1", "30"}));
        EXPECT_EQ(subclients(), (std::vector<std::string>{c.subclient}));
        EXPECT_TRUE(log.contains(std::string("Creating subclient named [") +
                                 std::string(c.subclient, std::strlen(c.subclient) - 2) + "]"));
        sql("DELETE FROM APP_Application WHERE backupSet = 30");
    }
}

// Without a backup set name in the request nothing is created; a failure is
// logged only.
TEST_F(ReservedSubclient, OnlyARequestThatNamesABackupSetCreatesIt) {
    EvSubClient request;
    request.checkDoNotSubclient(0, 6, 1, 1, 30);
    EXPECT_TRUE(subclients().empty());
    EvLogCapture log;
    ASSERT_TRUE(runFromHost({"0", "99", "1", "1", "30"}));
    EXPECT_TRUE(subclients().empty());
    EXPECT_TRUE(log.contains("Could not create subclient named [Do Not Backup]."));
}

// At the stored maximum of subclients nothing is created and the limit is
// logged in its own words.
TEST_F(ReservedSubclient, AtTheSubclientLimitNothingIsCreated) {
    const long long existing = [] {
        std::vector<DbRow> rows = ::rows("SELECT count(*) FROM APP_Application");
        return rows.at(0).at(0).asInt64();
    }();
    sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('MaximumSubclients', '" +
        std::to_string(existing) + "', 1, 1)");
    EvLogCapture log;
    ASSERT_TRUE(runFromHost({"0", "6", "1", "1", "30"}));
    EXPECT_TRUE(subclients().empty());
    EXPECT_TRUE(log.contains("Maximum number of subClients for this Rarazize has been reached."));
    EXPECT_FALSE(log.contains("Could not create subclient named"));
}

}  // namespace reserved_subclient_test
