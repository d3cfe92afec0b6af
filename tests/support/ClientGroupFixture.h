#pragma once
// Client groups on the rights fixture's users (RightsFixture.h):
//   clients 3 web01 (Linux, release 11, agents File System and Oracle),
//           4 web02 (Linux, release 11, File System), 5 db01 (Windows,
//           release 13, SQL Server), 6 o'brien (Windows, release 9)
//   group 20 "Web servers": manual, members 3 and 4, created by admin (1)
//   group 21 "Windows": smart, its rule "Operating System is Windows",
//            member 5, created and owned by admin
//   group 22 "Plan group": smart, in plan 1, created by alice (10)
//   group 23 "Empty": manual, no members, created by admin
// An open (7) and a closed (8) browser session of the administrator.

#include "platform/db/DbSql.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ClientGroupFixture : public RightsFixture {
protected:
    static constexpr uint32_t kOpenSession = 7, kClosedSession = 8;
    static constexpr const char* kWindowsRule =
        "<App_SCGRuleGroup op=\"0\"><rules><rule propId=\"3\"><rule filter=\"12\" value=\"Windows\" "
        "/></rule></rules></App_SCGRuleGroup>";

    void SetUp() override {
        RightsFixture::SetUp();
        const char* statements[] = {
            "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0), (8, 1, 1)",
            "INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows')",
            "INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId) VALUES "
            "(3, 'web01', 'web01.example', 1, 11), (4, 'web02', 'web02.example', 1, 11), "
            "(5, 'db01', 'db01.example', 2, 13), (6, 'o''brien', 'obrien.example', 2, 9)",
            "INSERT INTO APP_jOVType (type, name) VALUES (29, 'Linux File System'), (22, 'Oracle'), "
            "(81, 'SQL Server')",
            "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (3, 29), (3, 22), (4, 29), (5, 81)",
            "INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0), (21, 'Windows', 1), "
            "(22, 'Plan group', 1), (23, 'Empty', 0)",
            "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4), (21, 5)",
            "INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, 20, 1), (28, 21, 1), (28, 22, 10), "
            "(28, 23, 1)",
            "INSERT INTO App_PlanEntityAssoc (planId, entityType, entityId) VALUES (1, 28, 22)",
        };
        for (const char* statement : statements) sql(statement);
        sql("INSERT INTO App_SCGRule (scgId, ruleXml, ruleQuery, ownerId) VALUES (21, ?1, 'stored', 1), "
            "(22, ?1, 'stored', 10)",
            {kWindowsRule});
    }

    static std::vector<std::string> members(int group) {
        return column("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId", {group});
    }
};
