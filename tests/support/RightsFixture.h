#pragma once
// A server database with a few users, groups, roles and associations.
//   1 admin: the administrator          10 alice: Agent Management on client 5
//   11 bob: disabled, Halvorn-wide role 12 carol: in group 5, which manages the Halvorn
//   13 dave: owner of client 7           14 erin: client group 9, client 0xFFFFFFFF,
//   15 frank: in group 6 (all capabilities)        backup set 40 of client 20 (permission 175)
//   16 "%s%n": nothing                    17 gina: a disabled role on the Halvorn

#include "platform/db/DbSql.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

class RightsFixture : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin").password("secret-admin");
        seedUser(10, "Alice", "alice").password("secret-alice");
        seedUser(11, "Bob", "bob").disabled();
        seedUser(12, "Carol", "carol");
        seedUser(13, "Dave", "dave");
        seedUser(14, "Erin", "erin");
        seedUser(15, "Frank", "frank");
        seedUser(16, "", "%s%n");
        seedUser(17, "Gina", "gina");
        const char* statements[] = {
            "INSERT INTO UMGroups (id, name, allCapabilities) VALUES (5, 'operators', 0), (6, 'master', 1)",
            "INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (12, 5), (15, 6)",
            "INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
            "(1, 'Client Admin', 0, 0, '2'), (2, 'Halvorn Admin', 0, 6, ''), (3, 'Policy Editor', 0, 0, '31,175'), "
            "(4, 'Installer', 0, 128, ''), (5, 'Switched off', 1, -1, '1,2,3'), (6, 'Group Admin', 0, 0, '2, 3')",
            "INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES "
            "(10, 0, 1, 2, 0, 5, 0, 0, 0), (10, 0, 4, 2, 0, 0, 0, 0, 0), (11, 0, 2, 2, 0, 0, 0, 0, 0), "
            "(0, 5, 2, 2, 0, 0, 0, 0, 0), (14, 0, 6, 2, 9, 0, 0, 0, 0), (14, 0, 1, 2, 0, 4294967295, 0, 0, 0), "
            "(14, 0, 3, 2, 0, 20, 1030, 1, 40), (17, 0, 5, 2, 0, 0, 0, 0, 0)",
            ("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
             "objectId, ownerUserId) VALUES (0, 0, 0, 4, 2009, 7, 13)"),
        };
        for (const char* sql : statements) {
            std::string error;
            ASSERT_EQ(dbExecute(nullptr, sql, {}, &error), 0) << error << "\n" << sql;
        }
    }
};
