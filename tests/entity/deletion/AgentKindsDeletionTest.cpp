#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntityDeletion.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace agent_kinds_deletion_test {

using Replies = std::vector<std::pair<uint32_t, std::string>>;

std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// Agents with steps of their own, each added to beta (6) with one default
// subclient 8000 in default backup set 800 (of instance 60 unless said),
// marked for deletion.
class AgentKindsDeletionTest : public DeletionFixture {
protected:
    void addAgent(unsigned long type, unsigned long instance = 60) {
        seedAgent(6, type);
        seedInstance(60, "own");
        seedBackupSet(800, "defaultBackupSet").status(8);
        seedSubclient(6, type, instance, 800, "default").id(8000).status(8);
        KZApplicationType agent(kBeta, type);
        ASSERT_EQ(agent.setDeleted(), 0);
        ASSERT_EQ(agent.update(), 0);
    }

    Replies remove(unsigned long type) {
        RequestItems items;
        items.u32(itemId(Item::ClientEntry), kBeta).u32(itemId(Item::AgentEntry), type).u32(itemId(Item::Operation), 2);
        return statuses(control("onControlAppType", items));
    }

    const Replies done{{1, ""}};
};

TEST_F(AgentKindsDeletionTest, SqlServerAgentTakesItsBackupRecords) {
    addAgent(4);
    sql("INSERT INTO sqldbbackupinfo (id, instanceId, type) VALUES (1, 60, 'D'), (2, 99, 'D')");
    sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId) VALUES (1, 1), (2, 2)");
    EXPECT_EQ(remove(4), done);
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqldbbackupinfo"), 2);
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqlfileBackupinfo"), 2);
}

TEST_F(AgentKindsDeletionTest, DataClassificationVolumesGoWithTheAgentOnly) {
    addAgent(85);
    sql("INSERT INTO DCVolumeMountPaths (clientId, appTypeId, position, mountPath) VALUES (6, 85, 1, '/data')");
    sql("CREATE TRIGGER keep_agent BEFORE DELETE ON APP_JOVName BEGIN SELECT RAISE(ABORT, 'kept'); END");
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(remove(85), (Replies{{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}}));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    sql("DROP TRIGGER keep_agent");
    EXPECT_EQ(remove(85), done);
    EXPECT_EQ(number("SELECT COUNT(*) FROM DCVolumeMountPaths"), 0);
}

TEST_F(AgentKindsDeletionTest, DagClient) {
    addAgent(53);
    ClientProperties beta(kBeta);
    ASSERT_EQ(beta.setProperty(ApplProperty("DAG Associated Client", ApplProperty::kText, "1", 0)), 0);
    ASSERT_EQ(beta.setProperty(ApplProperty("DAG Client", ApplProperty::kText, "1", 0)), 0);
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(remove(53), (Replies{{0, text(Msg::GUIMSG_APPMGR_DAG_ASSOCIATED_DEL_CLIENT_MARK)}}));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    ASSERT_EQ(ClientProperties(kBeta).removeProperty(std::string("DAG Associated Client")), 0);
    EXPECT_EQ(remove(53), done);
    bool dag = true;
    EXPECT_NE(ClientProperties(kBeta).isDAGClient(dag), 0);  // the flag is gone
}

TEST_F(AgentKindsDeletionTest, WorkflowAgent) {
    addAgent(72);
    sql("INSERT INTO APP_ZIPWorkFlowName (id, name, ZIPVolUnit) VALUES (1, 'nightly', 8000), (2, 'other', 2000)");
    sql("CREATE TRIGGER keep_workflow BEFORE DELETE ON APP_ZIPWorkFlowName BEGIN SELECT RAISE(ABORT, 'kept'); END");
    RowSnapshot before = RowSnapshot::take();
    Replies replies = remove(72);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].first, 0u);
    EXPECT_NE(replies[0].second.find("nightly"), std::string::npos) << replies[0].second;
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    sql("DROP TRIGGER keep_workflow");
    EXPECT_EQ(remove(72), done);
    EXPECT_EQ(number("SELECT group_concat(id) FROM APP_ZIPWorkFlowName"), 2);
}

TEST_F(AgentKindsDeletionTest, VirtualServerMarksTheVmBackupSetsOfItsHypervisor) {
    addAgent(106);
    seedBackupSet(850, "vm-set");
    sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (9, 800, 850)");
    EXPECT_EQ(remove(106), done);
    bool deleted = false;
    EXPECT_EQ(BackupSet(850).isDeleted(deleted), 0);
    EXPECT_TRUE(deleted);
}

TEST_F(AgentKindsDeletionTest, FileReplicationAgentDetachesItsConsistencyPointBackupSet) {
    addAgent(84, KZ_DEFAULT_INSTANCE_ID);
    seedBackupSet(801, "replica");
    seedSubclient(6, 84, 1, 801, "pair").id(8010);
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal) VALUES (8010, 1, 2)");
    sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (801), (801)");
    // Alpha's File System backup set 200 backs up the consistency points of set 801.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal) "
        "VALUES (200, 'FS FileReplication RepSet', 7, '801')");
    EXPECT_EQ(remove(84), done);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConsistencyPoint"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ScReplicationPair"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetProp WHERE attrName = 'FS FileReplication RepSet' AND "
                     "modified = 0 AND attrVal <> '0'"),
              0);
}

}  // namespace agent_kinds_deletion_test
