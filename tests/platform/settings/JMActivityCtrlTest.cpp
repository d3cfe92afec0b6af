#include "platform/settings/JMActivityCtrl.h"

#include "platform/db/DbSql.h"
#include "tests/support/ServerDb.h"

#include <ctime>
#include <iterator>
#include <map>
#include <string>

namespace jm_activity_ctrl_test {

class ActivityControl : public ServerDbTest {
protected:
    static void row(long long client, long long appType, long long activity, long long enabled,
                    long long reEnable = 0) {
        std::string error;
        ASSERT_EQ(
            dbExecute(nullptr,
                      "INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled, reEnableTime) "
                      "VALUES (?1, ?2, ?3, ?4, ?5)",
                      {client, appType, activity, enabled, reEnable}, &error),
            0)
            << error;
    }
    static bool server(unsigned long activity) {
        bool enabled = false;
        EXPECT_EQ(JMActivityCtrl::isServerEnabled(activity, enabled), 0);
        return enabled;
    }
    static bool client(unsigned long id, unsigned long activity) {
        bool enabled = false;
        EXPECT_EQ(JMActivityCtrl::isClientEnabled(id, activity, enabled), 0);
        return enabled;
    }
    static bool agent(unsigned long id, unsigned long type, unsigned long activity) {
        bool enabled = false;
        EXPECT_EQ(JMActivityCtrl::isClientAppTypeEnabled(id, type, activity, enabled), 0);
        return enabled;
    }
};

TEST_F(ActivityControl, EnabledUnlessALevelAboveSwitchesItOff) {
    const long long now = std::time(nullptr);
    row(0, 0, 1, 0);               // backups off Halvorn-wide
    row(0, 0, 2, 0, now - 60);     // restores were off until a minute ago
    row(5, 0, 3, 0);               // client 5 switches activity 3 off
    row(6, 33, 4, 0, now + 3600);  // agent 33 of client 6 is off for another hour
    row(6, 0, 5, 1);               // an enabled row changes nothing
    EXPECT_FALSE(server(1));
    EXPECT_TRUE(server(2));
    EXPECT_TRUE(server(3));
    EXPECT_FALSE(client(5, 1));
    EXPECT_FALSE(client(5, 3));
    EXPECT_TRUE(client(6, 3));
    EXPECT_FALSE(agent(5, 33, 3));
    EXPECT_FALSE(agent(6, 33, 4));
    EXPECT_TRUE(agent(6, 34, 4));
    EXPECT_TRUE(client(6, 4));
    EXPECT_TRUE(agent(6, 33, 5));
}

// Subclient 9 lives on client 5, agent 33, instance 7, backup set 8; a row
// switches it off at its own level or any level above, never from a sibling
// or from a row whose level skips an id.
TEST_F(ActivityControl, SubclientSwitchedOffAtItsLevelOrAbove) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                        "VALUES (9, 5, 33, 7, 8, 'sc')",
                        {}, &error),
              0)
        << error;
    const struct {
        long long client, type, instance, backupSet, subclient;
        bool enabled;
    } cases[] = {
        {0, 0, 0, 0, 0, false},  {5, 0, 0, 0, 0, false},  {5, 33, 0, 0, 0, false}, {5, 33, 7, 0, 0, false},
        {5, 33, 7, 8, 0, false}, {5, 33, 7, 8, 9, false}, {6, 0, 0, 0, 0, true},   {5, 34, 0, 0, 0, true},
        {5, 33, 7, 8, 10, true}, {5, 33, 0, 8, 0, true},  {0, 33, 0, 0, 0, true},  {5, 0, 7, 0, 0, true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(dbExecute(nullptr, "DELETE FROM APP_ActivityControl", {}, &error), 0) << error;
        ASSERT_EQ(dbExecute(nullptr,
                            "INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, "
                            "subClientId, activityType, enabled) VALUES (?1, ?2, ?3, ?4, ?5, 1, 0)",
                            {c.client, c.type, c.instance, c.backupSet, c.subclient}, &error),
                  0)
            << error;
        bool enabled = !c.enabled;
        EXPECT_EQ(JMActivityCtrl::isSubclientEnabled(9, 1, enabled), 0);
        EXPECT_EQ(enabled, c.enabled) << c.client << ":" << c.type << ":" << c.instance << ":" << c.backupSet << ":"
                                      << c.subclient;
        bool other = false;
        EXPECT_EQ(JMActivityCtrl::isSubclientEnabled(9, 2, other), 0);
        EXPECT_TRUE(other);
        // A list of the subclient answers the same; an enabled one is left out of it.
        std::map<unsigned long, SubclientActivity> listed;
        EXPECT_EQ(JMActivityCtrl::getSubclientActivities({{5, 33, 7, 8, 9}}, 1, listed), 0);
        EXPECT_EQ(listed.count(9), c.enabled ? 0u : 1u);
    }
}

// Subclients of two clients listed together: each is decided on its own
// client's rows and the Halvorn's; a row whose re-enable time has passed
// switches nothing off, yet the subclient's own row still gives its times.
TEST_F(ActivityControl, ListedSubclientsOfSeveralClients) {
    const long long now = std::time(nullptr);
    std::string error;
    const char* const rows[] = {
        "(5, 33, 7, 8, 9, 1, 0, 0, 0)",            // subclient 9 off at its own level
        "(6, 33, 0, 0, 0, 1, 0, 0, 0)",            // the agent of client 6 off
        "(5, 33, 7, 8, 10, 1, 0, ?1 - 60, 4)",     // subclient 10 was off until a minute ago
        "(5, 33, 7, 8, 11, 1, 0, ?1 + 3600, 12)",  // subclient 11 off for another hour
        "(5, 33, 7, 8, 12, 1, 1, 0, 0)",           // an enabled row of subclient 12
        "(5, 33, 7, 8, 13, 2, 0, 0, 0)",           // another activity of subclient 13
    };
    for (const char* row : rows)
        ASSERT_EQ(dbExecute(nullptr,
                            std::string("INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, "
                                        "backupSetId, subClientId, activityType, enabled, reEnableTime, "
                                        "reEnableTimeZone) VALUES ") +
                                row,
                            {now}, &error),
                  0)
            << error;
    std::map<unsigned long, SubclientActivity> listed;
    ASSERT_EQ(JMActivityCtrl::getSubclientActivities({{5, 33, 7, 8, 9},
                                                      {5, 33, 7, 8, 10},
                                                      {5, 33, 7, 8, 11},
                                                      {5, 33, 7, 8, 12},
                                                      {5, 33, 7, 8, 13},
                                                      {6, 33, 3, 4, 20}},
                                                     1, listed),
              0);
    const struct {
        unsigned long subclient;
        bool enabled;
        long reEnableTime, timeZone;
    } expected[] = {{9, false, 0, 0},
                    {10, true, static_cast<long>(now - 60), 4},
                    {11, false, static_cast<long>(now + 3600), 12},
                    {20, false, 0, 0}};
    EXPECT_EQ(listed.size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.subclient);
        ASSERT_EQ(listed.count(e.subclient), 1u);
        EXPECT_EQ(listed[e.subclient].enabled, e.enabled);
        EXPECT_EQ(listed[e.subclient].reEnableTime, e.reEnableTime);
        EXPECT_EQ(listed[e.subclient].timeZone, e.timeZone);
    }
}

TEST_F(ActivityControl, ReadFailureLeavesTheAnswer) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE APP_ActivityControl", {}, &error), 0) << error;
    bool enabled = true;
    EXPECT_NE(JMActivityCtrl::isServerEnabled(1, enabled), 0);
    EXPECT_TRUE(enabled);
    std::map<unsigned long, SubclientActivity> listed;
    EXPECT_NE(JMActivityCtrl::getSubclientActivities({{5, 33, 7, 8, 9}}, 1, listed), 0);
    EXPECT_TRUE(listed.empty());
}

}  // namespace jm_activity_ctrl_test
