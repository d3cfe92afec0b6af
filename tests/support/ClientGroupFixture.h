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
#include "tests/support/Seeds.h"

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
        seedSession(7, 1);
        seedSession(8, 1).closed();
        sql("INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows')");
        seedClient(3, "web01").host("web01.example").os(1).release(11);
        seedClient(4, "web02").host("web02.example").os(1).release(11);
        seedClient(5, "db01").host("db01.example").os(2).release(13);
        seedClient(6, "o'brien").host("obrien.example").os(2).release(9);
        sql("INSERT INTO APP_jOVType (type, name) VALUES (29, 'Linux File System'), (22, 'Oracle'), (81, 'SQL "
            "Server')");
        seedAgent(3, 29);
        seedAgent(3, 22);
        seedAgent(4, 29);
        seedAgent(5, 81);
        seedClientGroup(20, "Web servers");
        seedClientGroup(21, "Windows").flag(1);
        seedClientGroup(22, "Plan group").flag(1);
        seedClientGroup(23, "Empty");
        const char* statements[] = {
            "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4), (21, 5)",
            ("INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, 20, 1), (28, 21, 1), (28, 22, 10), "
             "(28, 23, 1)"),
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
