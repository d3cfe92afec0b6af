#include "platform/entity/rows/ApplicationRows.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace application_rows_test {

using namespace ApplicationRows;

// Client 5's agent 33 has instance 7 with backup sets 8 and 9; its
// subclients are 12 (set 9), 11 and 13 (set 8). Client 6's agent 33 has
// instance 4 and backup set 3 (subclient 20).
class ApplicationRowsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet) VALUES (12, 5, 33, 7, 9), "
            "(11, 5, 33, 7, 8), (13, 5, 33, 7, 8), (20, 6, 33, 4, 3)");
    }
};

// The place comes from the entity's first subclient by id, whatever the
// order the rows were written in.
TEST_F(ApplicationRowsTest, ThePlaceOfAnEntityIsThatOfItsFirstSubclient) {
    const struct {
        const char* what;
        Below level;
        EntityIds ids;
        std::optional<unsigned long> backupSet;  // of the place found
    } cases[] = {
        {"a subclient", Below::Subclient, {0, 0, 0, 0, 12}, 9},
        {"a backup set", Below::BackupSet, {0, 0, 0, 8, 0}, 8},
        {"an instance", Below::Instance, {0, 0, 7, 0, 0}, 8},
        {"an agent", Below::Agent, {6, 33, 0, 0, 0}, 3},
        {"a client", Below::Client, {5, 0, 0, 0, 0}, 8},
        {"a subclient without a row", Below::Subclient, {0, 0, 0, 0, 99}, std::nullopt},
        {"an agent of another client", Below::Agent, {7, 33, 0, 0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<EntityPlace> place;
        std::string error;
        ASSERT_EQ(firstPlace(c.level, c.ids, place, &error), 0) << error;
        ASSERT_EQ(place.has_value(), c.backupSet.has_value());
        if (!place) continue;
        EXPECT_EQ(place->backupSetId, *c.backupSet);
        EXPECT_EQ(place->appTypeId, 33u);
    }
}

TEST_F(ApplicationRowsTest, MembershipChecksNameTheWholePath) {
    bool is = false;
    EXPECT_EQ(isInstanceOfAgent(5, 33, 7, is, nullptr, nullptr), 0);
    EXPECT_TRUE(is);
    EXPECT_EQ(isInstanceOfAgent(6, 33, 7, is, nullptr, nullptr), 0);
    EXPECT_FALSE(is);
    EXPECT_EQ(isBackupSetOfInstance({5, 33, 7, 9}, is, nullptr, nullptr), 0);
    EXPECT_TRUE(is);
    EXPECT_EQ(isBackupSetOfInstance({5, 33, 4, 9}, is, nullptr, nullptr), 0);
    EXPECT_FALSE(is);
    EXPECT_EQ(isSubclientOfBackupSet(13, 8, is, nullptr, nullptr), 0);
    EXPECT_TRUE(is);
    EXPECT_EQ(isSubclientOfBackupSet(12, 8, is, nullptr, nullptr), 0);
    EXPECT_FALSE(is);
    long long count = -1;
    EXPECT_EQ(subclientCountOfAgent(5, 33, count, nullptr, nullptr), 0);
    EXPECT_EQ(count, 3);
}

// A read that fails answers the database's code and text, never "none".
TEST_F(ApplicationRowsTest, AFailedReadAnswersItsCode) {
    sql("DROP TABLE APP_Application");
    std::optional<EntityPlace> place;
    std::string error;
    EXPECT_NE(firstPlace(Below::Client, {5, 0, 0, 0, 0}, place, &error), 0);
    EXPECT_NE(error.find("APP_Application"), std::string::npos) << error;
    EXPECT_FALSE(place);
}

}  // namespace application_rows_test
