#include "entity/deletion/DeletionAudit.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deletion_audit_test {

class DeletionAuditTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name, displayName) VALUES (5, 'alpha', 'Alpha Corp'), (6, 'beta', 'beta')");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System'), (84, 'File Replication'), "
            "(22, 'Oracle')");
        seedInstance(11, "inst");
    }
};

// Ids and names as a deletion passes them; a null name is looked up.
struct Entity {
    unsigned long clientId, appType, instanceId, subclientId;
    const char* names[5];  // client, agent type, instance, backup set, subclient
};

struct Case {
    const char* what;
    unsigned long operation;
    Entity entity;
    bool written;
    std::vector<std::string> details;  // "message id: argument"
    std::string refersTo;              // "type:id"
};

TEST_F(DeletionAuditTest, OneDetailPerLevelAndTheDeepestEntity) {
    const Case cases[] = {
        {"a replication subclient is recorded by its id",
         kAuditDeleteReplicationSubclient,
         {0, 84, 0, 100, {"alpha", "FR", "inst", "set", "sc"}},
         true,
         {"1426063562: alpha", "1426063566: FR", "1426063567: inst", "1426063569: set", "1426063570: 100"},
         "7:100"},
        {"a subclient of an agent with instances: five details",
         kAuditDeleteSubclient,
         {0, 22, 0, 100, {"alpha", "Oracle", "inst", "set", "sc"}},
         true,
         {"1426063562: alpha", "1426063566: Oracle", "1426063567: inst", "1426063568: set", "1426063571: sc"},
         "7:100"},
        {"a file-system subclient: its agent keeps no instances",
         kAuditDeleteSubclient,
         {0, 33, 0, 100, {"alpha", "FS", "inst", "set", "sc"}},
         true,
         {"1426063562: alpha", "1426063566: FS", "1426063568: set", "1426063571: sc"},
         "7:100"},
        {"an agent",
         kAuditDeleteAgent,
         {0, 33, 0, 0, {"alpha", nullptr, nullptr, nullptr, nullptr}},
         true,
         {"1426063562: alpha", "1426063566: File System"},
         "4:33"},
        {"a display name equal to the name", kAuditDeleteAgent, {6, 0, 0, 0, {}}, true, {"1426063562: beta"}, "3:6"},
        {"a display name of its own",
         kAuditDeleteAgent,
         {5, 0, 0, 0, {}},
         true,
         {"1426063562: alpha", "1426065121: Alpha Corp"},
         "3:5"},
        {"a failed client lookup with a name",
         kAuditDeleteAgent,
         {99, 33, 0, 0, {"ghost", nullptr, nullptr, nullptr, nullptr}},
         true,
         {"1426063562: ghost", "1426063566: File System"},
         "4:33"},
        {"a failed client lookup without a name", kAuditDeleteAgent, {99, 33, 0, 0, {}}, false, {}, ""},
        {"an agent type without backup sets",
         kAuditDeleteBackupSet,
         {0, 777, 11, 0, {"alpha", "odd", nullptr, "set", nullptr}},
         true,
         {"1426063562: alpha", "1426063566: odd"},
         "4:777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        std::string names[5];
        char* given[5] = {};
        for (int i = 0; i < 5; ++i)
            if (c.entity.names[i]) given[i] = (names[i] = c.entity.names[i]).data();
        DBtran tran(true);
        EXPECT_EQ(auditDeleteOperation(&tran, 1, c.operation, c.entity.clientId, given[0], c.entity.appType, given[1],
                                       c.entity.instanceId, given[2], 0, given[3], c.entity.subclientId, given[4]),
                  c.written);
        ASSERT_EQ(tran.commitTran(), 0);
        EXPECT_EQ(
            column("SELECT messageId || ': ' || substr(text, instr(text, '(') + 1, length(text) - instr(text, '(') "
                   "- 1) FROM EvGuiAuditParams ORDER BY position"),
            c.details);
        EXPECT_EQ(column("SELECT entityType || ':' || entityId FROM EvGuiAudits"),
                  c.written ? std::vector<std::string>{c.refersTo} : std::vector<std::string>{});
    }
}

}  // namespace deletion_audit_test
