#include "msg/App.h"
#include "msg/VirtualServer.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "virtualization/BlrSubclientCopy.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace blr_subclient_creation_test {

using Created = std::vector<std::pair<std::string, unsigned long>>;
constexpr unsigned long kHalvorn = 2, kParent = 1;

class BlrSubclientCreationTest : public BlrPairFixture {
protected:
    void SetUp() override {
        BlrPairFixture::SetUp();
        VirtualServer::RegisterSubsystem();
        sql("UPDATE APP_Application SET dataArchGrpID = 12, logArchGrpID = 13 WHERE id = 1");
        sql("INSERT INTO App_Plan (id, name) VALUES (70, 'gold'), (71, 'no storage'), (72, 'policy one')");
        sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal) VALUES (70, 'Storage Policy Id', '17'), "
            "(72, 'Storage Policy Id', '1')");
        vmwareInstance();
    }

    struct Outcome {
        bool done = false;
        Created created;
        std::string text;
    };
    // CreateBLRSubclients in a transaction that is committed when it succeeds, else rolled back.
    static Outcome create(unsigned long parent, const std::vector<BlrTaskVm>& vms,
                          App::SubClientInfo request = App::SubClientInfo()) {
        std::string task;
        EXPECT_EQ(restoreTask(vms).serialize(task, true), 0);
        Outcome out;
        DBtran tran(true);
        WholeApp whole;
        VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
        out.done = manager.CreateBLRSubclients(kHalvorn, parent, kAdmin, task, request, out.created, out.text, tran);
        out.done ? tran.commitTran() : tran.rollbackTran();
        return out;
    }
    // A plan-mode request for backup set 41 of instance 31 and `plan` (0: none).
    static App::SubClientInfo planRequest(long plan) {
        App::SubClientInfo request;
        auto* entity =
            request.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity);
        namespace E = KzEntities::SubClientEntityFields;
        entity->setint64(E::instanceId, kVCenter);
        entity->setint64(E::clientId, 5);
        entity->setint64(E::backupSetId, 41);
        entity->setint64(E::appTypeId, 106);
        if (plan)
            request.getObjectAccessor<KzEntities::PlanEntity>(true, App::SubClientInfoFields::planEntity)
                ->setint64(KzEntities::PlanEntityFields::planId, plan);
        return request;
    }
    static long long replicationSubclients() {
        return number("SELECT count(*) FROM APP_Application WHERE subclientName LIKE 'BLR%'");
    }
};

TEST_F(BlrSubclientCreationTest, ParentModeMakesOneSubclientPerVmAndReleasesTheParent) {
    VirtualServerSubclientConfiguration parent(kParent);
    ASSERT_EQ(parent.setESXServer("esx-a.lan"), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplication(true), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplicationRestoreXML("<task/>"), 0);

    const Outcome out = create(kParent, {{"42", "web01"}, {"43", "db01"}});
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.text, "");
    ASSERT_EQ(out.created.size(), 2u);
    EXPECT_EQ(out.created[0].first, "42");
    EXPECT_EQ(out.created[1].first, "43");
    for (const auto& [guid, id] : out.created) {
        const std::string name = guid == "42" ? "BLR_web01(42)" : "BLR_db01(43)";
        EXPECT_EQ(number("SELECT id FROM APP_Application WHERE subclientName = ?1 AND backupSet = 41 AND "
                         "dataArchGrpID = 12 AND logArchGrpID = 13",
                         {name}),
                  static_cast<long long>(id))
            << name;
        VirtualServerSubclientConfiguration made(id);
        bool flag = false;
        std::string server, content, restore, description;
        ASSERT_EQ(made.lookup(), 0);
        made.isVMBlockLevelReplicationSet(flag);
        made.getESXServer(server);
        made.getVMDynamicContent(content);
        made.getVMBlockLevelReplicationRestoreXML(restore);
        made.getUserDescription(description);
        EXPECT_TRUE(flag) << name;
        EXPECT_EQ(server, "esx-a.lan") << "copied from the parent";
        EXPECT_NE(content.find(guid), std::string::npos) << content;
        EXPECT_NE(restore.find(name), std::string::npos) << "the restore task names the new subclient";
        EXPECT_EQ(description, "System created BLR backup subclient");
    }
    VirtualServerSubclientConfiguration after(kParent);
    bool flag = true;
    std::string task = "x";
    after.isVMBlockLevelReplicationSet(flag);
    after.getVMBlockLevelReplicationRestoreXML(task);
    EXPECT_FALSE(flag);
    EXPECT_EQ(task, "");
}

TEST_F(BlrSubclientCreationTest, RefusalsCreateNothing) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System')");
    seedAgent(5, 33);
    sql("INSERT OR IGNORE INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName')");
    seedSubclient(5, 33, 1, 41, "files").id(90).dataPolicy(12);
    struct Case {
        const char* name;
        const char* storage;  // the parent's data storage policy
        unsigned long parent;
        std::vector<BlrTaskVm> vms;
        std::string text;
    } cases[] = {
        {"no storage policy", "0", kParent, {{"42", "web01"}}, "The subclient [default] has no data storage policy."},
        {"storage policy 1", "1", kParent, {{"42", "web01"}}, "The subclient [default] has no data storage policy."},
        {"another agent", "12", 90, {{"42", "web01"}}, "The subclient [files] is not a virtual-server subclient."},
        {"no VM", "12", kParent, {{nullptr, "web01"}, {"43", ""}}, ""},
        {"second VM without options", "12", kParent, {{"42", "a"}, {"43", "b", false}, {"44", "c"}}, ""},
    };
    for (const Case& c : cases) {
        sql("UPDATE APP_Application SET dataArchGrpID = ?1 WHERE id = 1", {c.storage});
        const Outcome out = create(c.parent, c.vms);
        EXPECT_FALSE(out.done) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(replicationSubclients(), 0) << c.name;
    }
}

TEST_F(BlrSubclientCreationTest, PlanModeTakesThePlansStoragePolicy) {
    struct Case {
        const char* name;
        long plan;
        bool done;
        std::string text;
    } cases[] = {
        {"no plan entity", 0, false, "The subclient, plan or storage policy information of the request is incomplete."},
        {"plan without storage", 71, false, ""},
        {"storage policy 1", 72, false, "The plan has no storage policy."},
        {"unknown plan", 79, false, "The plan could not be read."},
        {"plan with storage", 70, true, ""},
    };
    for (const Case& c : cases) {
        const Outcome out = create(0, {{"42", "web01"}}, planRequest(c.plan));
        EXPECT_EQ(out.done, c.done) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE subclientName = 'BLR_web01(42)' AND backupSet = 41 "
                     "AND dataArchGrpID = 17 AND logArchGrpID = 17"),
              1);
    bool parentFlag = false;
    VirtualServerSubclientConfiguration(kParent).isVMBlockLevelReplicationSet(parentFlag);
    EXPECT_FALSE(parentFlag) << "no parent is changed";
}

TEST_F(BlrSubclientCreationTest, TheCopyTableStopsAtTheFirstFailingEntry) {
    std::vector<VsaSCReadWriteFxPair> pairs;
    PopulateVsaSCReadWritePairVec(pairs, 1);
    ASSERT_EQ(pairs.size(), 27u);
    EXPECT_EQ(pairs.front().GetPropName(), "BackupViewLevel");
    EXPECT_EQ(pairs[20].GetPropName(), "ChangeTrackingEnabled");
    std::string error;
    DBtran tran;
    EXPECT_FALSE(pairs.front().Run(nullptr, nullptr, tran, error));
    EXPECT_EQ(error, "Read/Write pair methods not set correctly");
}

}  // namespace blr_subclient_creation_test
