#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/VirtualServer.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vm_replication_request_test {

constexpr unsigned long kReplicate = 0x0df2eba2;
constexpr int64_t kParent = 1;
constexpr uint32_t kBob = 11;  // no rights
constexpr const char* kWeb = "aaaaaaaa-0000-0000-0000-000000000042";
constexpr const char* kDb = "aaaaaaaa-0000-0000-0000-000000000043";
constexpr const char* kNotCreated =
    "Tessomir I/O backup subclient(s) could not be created. Check VoVizu.log for more information";
namespace Req = EVGui::SetVMBlockLevelReplicationReqFields;
namespace Resp = EVGui::SetVMBlockLevelReplicationRespFields;

std::string subclientName(const char* name, const char* guid) { return std::string("BLR_") + name + "(" + guid + ")"; }

// Parent subclient 1 (instance 31, storage policies 12 and 13) replicates
// through gamma (8), the instance's one proxy, a scripted machine that lists
// one disk per VM and starts every pair; beta (6) answers nothing.
class VmReplicationRequestTest : public BlrPairFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        BlrPairFixture::SetUp();
        VirtualServer::RegisterSubsystem();
        sql("UPDATE APP_Application SET dataArchGrpID = 12, logArchGrpID = 13 WHERE id = 1");
        sql("INSERT INTO App_Plan (id, name) VALUES (70, 'gold')");
        sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal) VALUES (70, 'Storage Policy Id', '17')");
        // Alice may manage subclient 1, not its backup set as a whole.
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'subclient admin', '2')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, backupsetId, "
            "subclientId) VALUES (10, 1, 2, 5, 106, 31, 41, 1)");
        vmwareInstance();
        memberServers({8});
        answersEveryRequest(gamma, guestHosts({{"disk1"}}));
        gamma.on(static_cast<uint32_t>(BlrCtrl::kPairOperation), {HeadProxies::status(BlrCtrl::kPairOperation, 0)});
        nodeMachines({{"gamma.lan", &gamma}});
        VirtualServerSubclientConfiguration parent(kParent);
        ASSERT_EQ(parent.setVMBlockLevelReplication(true), 0);
    }

    struct Answer {
        int64_t code;
        std::string text;
        std::vector<std::string> failed;  // name: text
    };
    static EVGui::SetVMBlockLevelReplicationReq request(std::optional<int64_t> subclient,
                                                        const std::optional<std::string>& task,
                                                        std::optional<int64_t> operation = std::nullopt) {
        EVGui::SetVMBlockLevelReplicationReq r;
        if (subclient) r.setint64(Req::subclientId, *subclient);
        if (task) r.setstring(Req::task, *task);
        if (operation) r.setint64(Req::operationType, *operation);
        return r;
    }
    static Answer send(const EVGui::SetVMBlockLevelReplicationReq& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const auto response =
            callXml("onMsgVirtualServer", r, env, {kReplicate}).decode<EVGui::SetVMBlockLevelReplicationResp>();
        Answer answer{response.getint64(Resp::errorCode), response.getstring(Resp::errorText), {}};
        namespace S = EVGui::VMBlockReplConfigStatusFields;
        for (const auto& line : *const_cast<EVGui::SetVMBlockLevelReplicationResp&>(response)
                                     .getlistobject<EVGui::VMBlockReplConfigStatus>(Resp::failedPairs, true)) {
            EXPECT_EQ(line.getint64(S::status), 2);
            answer.failed.push_back(line.getstring(S::name) + ": " + line.getstring(S::errorText));
        }
        return answer;
    }
    static Answer replicate(const std::vector<BlrReplicationVm>& vms) {
        return send(request(kParent, replicationTask(vms)));
    }
    // The replication subclients not deleted, "NAME@BACKUPSET/POLICY", by id.
    static std::vector<std::string> replicationSubclients() {
        return column(
            "SELECT subclientName || '@' || backupSet || '/' || dataArchGrpID FROM APP_Application WHERE "
            "subclientName LIKE 'BLR%' AND subclientStatus & 4 = 0 ORDER BY id");
    }
    // The stored pairs: "SOURCE->DESTINATION head H", by id.
    static std::vector<std::string> storedPairs() {
        return column("SELECT srcName || '->' || dstName || ' head ' || headClientId FROM BlrPair ORDER BY id");
    }
    std::vector<uint32_t> startedPairs() const {
        std::vector<uint32_t> started;
        for (const PeerMessage& message : gamma.received())
            if (message.messageType == BlrCtrl::kPairOperation && HeadProxies::be32At(message.payload, 4) == 6)
                started.push_back(HeadProxies::be32At(message.payload, 0));
        return started;
    }
    static bool parentFlag() {
        bool flag = false;
        VirtualServerSubclientConfiguration(kParent).isVMBlockLevelReplicationSet(flag);
        return flag;
    }
    static std::string parentTask() {
        std::string task;
        VirtualServerSubclientConfiguration(kParent).getVMBlockLevelReplicationRestoreXML(task);
        return task;
    }

    ClientPeer gamma;
};

TEST_F(VmReplicationRequestTest, EachVmGetsASubclientAndAStartedPairOnce) {
    ASSERT_EQ(VirtualServerSubclientConfiguration(kParent).setVMBlockLevelReplicationRestoreXML("<older/>"), 0);
    const std::vector<BlrReplicationVm> vms = {{kWeb, "web01"}, {kDb, "db01"}};
    const Answer done = replicate(vms);
    EXPECT_EQ(done.code, 0) << done.text;
    EXPECT_EQ(done.text, "");
    EXPECT_TRUE(done.failed.empty());
    const std::vector<std::string> made = {subclientName("web01", kWeb) + "@41/12",
                                           subclientName("db01", kDb) + "@41/12"};
    EXPECT_EQ(replicationSubclients(), made);
    EXPECT_EQ(storedPairs(), (std::vector<std::string>{"web01->web01_DR head 8", "db01->db01_DR head 8"}));
    EXPECT_EQ(startedPairs().size(), 2u);
    EXPECT_FALSE(parentFlag());
    EXPECT_EQ(parentTask(), "");

    const Answer again = replicate(vms);
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.text, "Subclient [" + subclientName("web01", kWeb) +
                              "] already exists on client [alpha]. Please check if pair already exists.");
    EXPECT_EQ(replicationSubclients(), made);
    EXPECT_EQ(storedPairs().size(), 2u);
}

TEST_F(VmReplicationRequestTest, FailedPairsAreListedAndTheirSubclientsDeleted) {
    const Answer answer = replicate({{kWeb, "web01"},
                                     {kDb, "db01", 6},
                                     {"aaaaaaaa-0000-0000-0000-000000000044", "app01", 0, 2},
                                     {"aaaaaaaa-0000-0000-0000-000000000045", "granular01", 0, 4}});
    EXPECT_EQ(answer.code, 0) << "failed pairs keep code 0";
    EXPECT_EQ(answer.failed, (std::vector<std::string>{
                                 "db01: Invalid disk info response",
                                 "app01: Unsupported recovery type",
                                 "granular01: Tessomir I/O granular recovery options are missing for VM in XML",
                             }));
    EXPECT_EQ(replicationSubclients(), (std::vector<std::string>{subclientName("web01", kWeb) + "@41/12"}));
    EXPECT_EQ(storedPairs(), (std::vector<std::string>{"web01->web01_DR head 8"}));
    EXPECT_EQ(startedPairs().size(), 1u);
}

TEST_F(VmReplicationRequestTest, ARefusedOrFailedSetUpLeavesNoSubclient) {
    std::string withoutDestination;
    ASSERT_EQ(restoreTask({{kWeb, "web01"}}).serialize(withoutDestination, true), 0);
    const std::string task = replicationTask({{kWeb, "web01"}});
    const struct {
        const char* name;
        EVGui::SetVMBlockLevelReplicationReq request;
        uint32_t user;
        std::string text;
        bool parentReleased = false;
    } cases[] = {
        {"no subclient id", request(std::nullopt, task), kAdmin, "Subclient ID is not set"},
        {"subclient id 0", request(0, task), kAdmin, "Subclient id is invalid"},
        {"negative subclient id", request(-5, task), kAdmin, "Subclient id is invalid"},
        {"4294967295 is -1", request(4294967295LL, task), kAdmin, "Subclient id is invalid"},
        {"unknown subclient", request(999, task), kAdmin, "Subclient id is invalid"},
        {"no right on the subclient", request(kParent, task), kBob,
         "User [bob] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set "
         "[41] Subclient [1]]"},
        {"operation 3 without a task", request(kParent, std::nullopt, 3), kAdmin,
         "Subclient Block level replication XML is not set"},
        {"no VM", request(kParent, replicationTask({{nullptr, "web01"}})), kAdmin, kNotCreated},
        {"third of five without recovery options",
         request(kParent, replicationTask({{kWeb, "a"},
                                           {kDb, "b"},
                                           {"aaaaaaaa-0000-0000-0000-000000000044", "c", 0, 0},
                                           {"aaaaaaaa-0000-0000-0000-000000000045", "d"},
                                           {"aaaaaaaa-0000-0000-0000-000000000046", "e"}})),
         kAdmin, kNotCreated},
        {"pair discovery fails after the committed creation", request(kParent, withoutDestination), kAdmin,
         "Couldn't create pairs due to invalid xml", true},
    };
    seedUser(11, "Bob", "bob");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = send(c.request, c.user);
        EXPECT_EQ(answer.code, 1);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_TRUE(replicationSubclients().empty());
        EXPECT_TRUE(storedPairs().empty());
        EXPECT_EQ(parentFlag(), !c.parentReleased) << "the parent is left as it was";
    }
    Envelope env;
    caller(env);
    std::string xml = "<EVGui_SetVMBlockLevelReplicationReq subclientId=\"0\"/>";
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).setVMBlockLevelReplicationReq(&env.info(), xml), 1)
        << "the answer's code";
}

TEST_F(VmReplicationRequestTest, PlanModeCreatesInTheNamedBackupSetWithThePlansPolicy) {
    EVGui::SetVMBlockLevelReplicationReq r = request(kParent, replicationTask({{kWeb, "web01"}}));
    auto* target = r.getObjectAccessor<App::SubClientInfo>(true, Req::subClientInfo);
    namespace E = KzEntities::SubClientEntityFields;
    auto* entity =
        target->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity);
    entity->setint64(E::instanceId, kVCenter);
    entity->setint64(E::clientId, 5);
    entity->setint64(E::backupSetId, 41);
    entity->setint64(E::appTypeId, 106);
    target->getObjectAccessor<KzEntities::PlanEntity>(true, App::SubClientInfoFields::planEntity)
        ->setint64(KzEntities::PlanEntityFields::planId, 70);

    const Answer refused = send(r, kAlice);
    EXPECT_EQ(refused.code, 1) << "the subclient may be managed, the backup set may not";
    EXPECT_EQ(refused.text,
              "User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] "
              "Backup set [41]]");
    EXPECT_TRUE(replicationSubclients().empty());

    const Answer done = send(r);
    EXPECT_EQ(done.code, 0) << done.text;
    EXPECT_EQ(replicationSubclients(), (std::vector<std::string>{subclientName("web01", kWeb) + "@41/17"}));
    EXPECT_EQ(startedPairs().size(), 1u);
    EXPECT_TRUE(parentFlag()) << "no parent is released in plan mode";
}

TEST_F(VmReplicationRequestTest, TheFlagPathAndAnEqualStoredTaskCreateNothing) {
    const std::string task = replicationTask({{kWeb, "web01"}});
    const struct {
        const char* name;
        int64_t operation;
        bool flag;
    } cases[] = {{"off", 2, false}, {"on", 1, true}, {"off again", 2, false}};
    for (const auto& c : cases) {
        const Answer answer = send(request(kParent, "<not a task", c.operation), kAlice);
        EXPECT_EQ(answer.code, 0) << c.name;
        EXPECT_EQ(parentFlag(), c.flag) << c.name;
    }
    ASSERT_EQ(VirtualServerSubclientConfiguration(kParent).setVMBlockLevelReplicationRestoreXML(task), 0);
    const Answer unchanged = replicate({{kWeb, "web01"}});
    EXPECT_EQ(unchanged.code, 0);
    EXPECT_TRUE(unchanged.failed.empty());
    EXPECT_EQ(parentTask(), task);
    EXPECT_TRUE(replicationSubclients().empty());
    EXPECT_TRUE(storedPairs().empty());
}

}  // namespace vm_replication_request_test
