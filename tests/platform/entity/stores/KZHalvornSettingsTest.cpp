// The Halvorn's single settings: staged by the setters, answered by the
// getters, written by update in one transaction.

#include "platform/db/DbSql.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>

namespace kz_halvorn_settings_test {

class KZHalvornSettings : public ServerDbTest {
protected:
    static long long currentRows() {
        std::vector<DbRow> rows = ::rows("SELECT count(*) FROM APP_HalvornSetting WHERE modified = 0");
        return rows[0][0].asInt64();
    }
};

TEST_F(KZHalvornSettings, NeverStoredReadsAsZeroAndStagedValuesAreAnsweredBeforeTheUpdate) {
    KZHalvorn halvorn(2);
    std::string server = "left";
    unsigned short port = 7;
    EXPECT_EQ(halvorn.getSMTPServerName(server), 0);
    EXPECT_EQ(halvorn.getSmtpServerPort(port), 0);
    EXPECT_EQ(server, "");
    EXPECT_EQ(port, 0);

    halvorn.setSMTPServerName("mail.lan");
    halvorn.setSmtpServerPort(587);
    halvorn.setHideNCO(true);
    ASSERT_EQ(halvorn.getSMTPServerName(server), 0);
    EXPECT_EQ(server, "mail.lan");
    EXPECT_EQ(currentRows(), 0) << "nothing written before update";

    ASSERT_EQ(halvorn.update(), 0);
    EXPECT_EQ(currentRows(), 3);
    KZHalvorn again(2);
    bool hidden = false;
    ASSERT_EQ(again.getSmtpServerPort(port), 0);
    ASSERT_EQ(again.isHideNCOEnabled(hidden), 0);
    EXPECT_EQ(port, 587);
    EXPECT_TRUE(hidden);

    // The same values again change nothing; a new one ends the current row.
    again.setSMTPServerName("mail.lan");
    again.setSmtpServerPort(25);
    ASSERT_EQ(again.update(), 0);
    EXPECT_EQ(currentRows(), 3);
    std::vector<DbRow> history = rows("SELECT count(*) FROM APP_HalvornSetting WHERE name = 'SMTPPort'");
    EXPECT_EQ(history[0][0].asInt64(), 2);
}

TEST_F(KZHalvornSettings, UpdateIsWholeOrNothing) {
    KZHalvorn halvorn(2);
    halvorn.setSMTPServerName("mail.lan");
    halvorn.setSMTPUsername("alerts");
    {
        FailingWrite fault("APP_HalvornSetting", 2);
        EXPECT_NE(halvorn.update(), 0);
    }
    EXPECT_EQ(currentRows(), 0) << "the first setting is not kept either";
    ASSERT_EQ(halvorn.update(), 0) << "the settings stay staged";
    EXPECT_EQ(currentRows(), 2);
}

}  // namespace kz_halvorn_settings_test
