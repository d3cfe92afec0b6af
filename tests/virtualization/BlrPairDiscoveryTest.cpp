#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/BlrXML.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace blr_pair_discovery_test {

constexpr const char* kWeb = "aaaaaaaa-0000-0000-0000-000000000042";
constexpr const char* kDb = "aaaaaaaa-0000-0000-0000-000000000043";
constexpr unsigned long kWebSubclient = 50, kDbSubclient = 51;
namespace G = BlockReplication::GranularRecoveryOptionsFields;

using Vm = BlrReplicationVm;

// Instance 31's replication subclients 50 and 51; gamma (8) and delta (9)
// are head proxies with scripted machines, beta (6) has none.
class BlrPairDiscoveryTest : public BlrPairFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        BlrPairFixture::SetUp();
        seedSubclient(5, 106, 31, 41, "BLR_web01").id(50);
        seedSubclient(5, 106, 31, 41, "BLR_db01").id(51);
        seedClientGroup(4, "empty");
        vmwareInstance();
        nodeMachines({{"gamma.lan", &gamma}, {"delta.lan", &delta}});
        answersEveryRequest(gamma, guestHosts({{"d1", "d2"}, {"d3"}}));
        answersEveryRequest(delta, guestHosts({{"d9"}}));
    }
    struct Found {
        int result;
        BlrPairList pairs;
    };
    static Found discover(const std::vector<Vm>& vms,
                          const std::vector<std::pair<std::string, unsigned long>>& subclients = {
                              {kWeb, kWebSubclient}, {kDb, kDbSubclient}}) {
        Envelope env;
        caller(env);
        Found found;
        found.result = VirtualizationHandlers::of(WholeApp().app())
                           .GetBlrPairsInfo(&env.info(), replicationTask(vms), subclients, found.pairs);
        return found;
    }
    static std::string statusText(const BlrPairInfo& pair) {
        return pair.m_vmStatus.getstring(EVGui::VMBlockReplConfigStatusFields::errorText);
    }
    static std::string statusName(const BlrPairInfo& pair) {
        return pair.m_vmStatus.getstring(EVGui::VMBlockReplConfigStatusFields::name);
    }

    ClientPeer gamma, delta;
};

TEST_F(BlrPairDiscoveryTest, TheHeadProxyIsNamedOrTheFirstUsableMemberOfTheProxyList) {
    struct Case {
        const char* name;
        std::vector<long> members;  // the instance's proxy list
        unsigned long named;
        int32_t head;
        int64_t status;
        std::string text;
        size_t disks;
    } cases[] = {
        {"a named proxy skips the list", {-1}, 8, 8, BlrPairInfo::kConfigured, "", 3},
        {"empty group, then a client", {-4, 9}, 0, 9, BlrPairInfo::kConfigured, "", 1},
        {"a group gives its first client", {0, -3}, 0, 6, BlrPairInfo::kFailed, "Invalid disk info response", 0},
        {"members without ids", {0, 0}, 0, 0, BlrPairInfo::kFailed, "Couldn't figure out the VSA proxy.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        Found found = discover({{kWeb, "web01", c.named}});
        ASSERT_EQ(found.result, 0);
        ASSERT_EQ(found.pairs.size(), 1u);
        const BlrPairInfo& pair = *found.pairs[0];
        EXPECT_EQ(pair.m_pair.headClientId, c.head);
        EXPECT_EQ(pair.m_instanceType, c.named ? 0u : 1u) << "the list is read only without a named proxy";
        EXPECT_EQ(pair.vmStatus(), c.status);
        EXPECT_EQ(statusText(pair), c.text);
        EXPECT_EQ(pair.m_pair.disks.size(), c.disks) << "every guest host's disks";
        EXPECT_EQ(pair.m_pair.tailClientId, 6);
        EXPECT_EQ(pair.m_pair.destinationClientId, 9);
        EXPECT_EQ(pair.m_pair.subclientId, 50);
        EXPECT_EQ(pair.m_pair.destinationName, "web01_DR");
    }
}

// The head proxy is asked for the VM's disks by the subclient's instance
// (its number, its client's number and name), the head's number and the
// VM's GUID and name: the requests it received, whole.
TEST_F(BlrPairDiscoveryTest, TheHeadIsAskedForTheDisksOfTheVmByItsInstance) {
    memberServers({8});
    const size_t before = gamma.received().size();
    ASSERT_EQ(discover({{kWeb, "web01", 0}}).result, 0);
    std::string asked;
    for (size_t i = before; i < gamma.received().size(); ++i)
        asked +=
            std::to_string(gamma.received()[i].messageType) + ": " + escapedBytes(gamma.received()[i].payload) + "\n";
    EXPECT_EQ(asked, R"(150994985: vm\x00sLNVMMANUALDISC\x00sLPVMMANUALDISC\x00\x00\x00\x00\x00
150994987: <EVGui_DiscoverVMDiskReq proxyClientId="8"><instance instanceId="31" clientId="5" clientName="alpha" /><guestHosts vmName="web01" vmGuid="aaaaaaaa-0000-0000-0000-000000000042" /></EVGui_DiscoverVMDiskReq>
)");
}

// The discovery of one VM with each of its reads denied in turn: a read the
// VM's record needs fails that VM with its text, none fails the discovery;
// the client's name and the timeout setting are not needed.
TEST_F(BlrPairDiscoveryTest, EachDeniedReadFailsTheVmWithItsText) {
    memberServers({8});
    const std::string task = replicationTask({{kWeb, "web01", 0}});
    const auto run = [&task] {
        Envelope env;
        caller(env);
        Found found;
        found.result = VirtualizationHandlers::of(WholeApp().app())
                           .GetBlrPairsInfo(&env.info(), task, {{kWeb, kWebSubclient}}, found.pairs);
        std::string text = "result " + std::to_string(found.result) + "\n";
        for (const auto& pair : found.pairs)
            text += "status " + std::to_string(pair->vmStatus()) + " " + statusName(*pair) + " [" + statusText(*pair) +
                    "] head " + std::to_string(pair->m_pair.headClientId) + ", " +
                    std::to_string(pair->m_pair.disks.size()) + " disks\n";
        return text;
    };
    std::string all;
    const int reads = runWithReadDenied(0, run).reads;
    for (int n = 1; n <= reads; ++n) {
        const DeniedRun denied = runWithReadDenied(n, run);
        all += "read " + std::to_string(n) + " (" + denied.table + "): " + denied.outcome;
    }
    EXPECT_EQ(all, R"o(read 1 (APP_Application): result 0
status 1 web01 [] head 8, 3 disks
rows: none
records: none
read 2 (APP_InstanceName): result 0
status 1 web01 [] head 8, 3 disks
rows: none
records: none
read 3 (APP_Application): result 0
status 2 web01 [Failed to fetch client details] head 0, 0 disks
rows: none
records: none
read 4 (APP_InstanceName): result 0
status 2 web01 [Failed to fetch client details] head 0, 0 disks
rows: none
records: none
read 5 (APP_Client): result 0
status 1 web01 [] head 8, 3 disks
rows: none
records: none
read 6 (APP_InstanceName): result 0
status 2 web01 [Virtualization clients list info not available] head 0, 0 disks
rows: none
records: none
read 7 (APP_Application): result 0
status 2 web01 [Virtualization clients list info not available] head 0, 0 disks
rows: none
records: none
read 8 (APP_InstanceProp): result 0
status 2 web01 [Virtualization clients list info not available] head 0, 0 disks
rows: none
records: none
read 9 (APP_Client): result 0
status 2 web01 [Invalid disk info response] head 8, 0 disks
rows: none
records: none
read 10 (QZGlobalParam): result 0
status 1 web01 [] head 8, 3 disks
rows: none
records: none
)o");
}

// A stored proxy list that does not read fails the VM with its text; no
// proxy is chosen.
TEST_F(BlrPairDiscoveryTest, AProxyListThatDoesNotReadFailsTheVm) {
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setVsMemberServers(FXString::ToWString("<App_MemberServers")), 0);
    ASSERT_EQ(instance.update(), 0);
    Found found = discover({{kWeb, "web01", 0}});
    ASSERT_EQ(found.result, 0);
    ASSERT_EQ(found.pairs.size(), 1u);
    const BlrPairInfo& pair = *found.pairs[0];
    EXPECT_EQ(pair.vmStatus(), BlrPairInfo::kFailed);
    EXPECT_EQ(statusText(pair), "Proxy list is not available.");
    EXPECT_EQ(pair.m_pair.headClientId, 0);
    EXPECT_EQ(pair.m_instanceType, 1u);
    EXPECT_TRUE(gamma.received().empty());
    EXPECT_TRUE(delta.received().empty());
}

TEST_F(BlrPairDiscoveryTest, EachVmIsListedWithItsRecoverySettingsOrItsFailure) {
    memberServers({8});
    const int64_t startedAt = static_cast<int64_t>(std::time(nullptr));
    Found found = discover({
        {"AAAAAAAA-0000-0000-0000-000000000042",
         "web01",
         0,
         4,
         {&G::rpStoreId, &G::crashConsistentRpFrequency, &G::appConsistentRpFrequency, &G::rpIntervalAtRetentionEnd,
          &G::mergeRpsOlderThan, &G::changeJournalRetention, &G::switchToLiveAfterRpStoreOffline,
          &G::offPeakPruneAndMerge}},
        {kDb, "db01", 0, 0},
        {kDb,
         "db01",
         0,
         4,
         {&G::rpStoreId, &G::crashConsistentRpFrequency, &G::appConsistentRpFrequency, &G::rpIntervalAtRetentionEnd}},
        {kWeb, "web01", 0, 2},
        {"aaaaaaaa-0000-0000-0000-000000000099", "lost"},
    });
    EXPECT_EQ(found.result, -1) << "the VM without recovery options";
    ASSERT_EQ(found.pairs.size(), 4u);
    const BlrPairInfo& granular = *found.pairs[0];
    EXPECT_EQ(granular.vmStatus(), BlrPairInfo::kConfigured) << "GUIDs match ignoring case";
    EXPECT_EQ(statusName(granular), "web01");
    EXPECT_EQ(granular.m_pair.recoveryPointStoreId, 7);
    EXPECT_EQ(granular.m_props.changeJournalRetention, 7);
    EXPECT_EQ(granular.m_pair.flags & BlrDB::PAIR_FLAG_FROM_REQUEST, BlrDB::PAIR_FLAG_FROM_REQUEST);
    const BlrDB::Pair& record = granular.m_pair;
    EXPECT_EQ("head " + std::to_string(record.headClientId) + " tail " + std::to_string(record.tailClientId) +
                  " destination " + std::to_string(record.destinationClientId) + " " + record.destinationName +
                  " subclient " + std::to_string(record.subclientId) + " recovery " +
                  std::to_string(granular.m_props.recoveryType),
              "head 8 tail 6 destination 9 web01_DR subclient 50 recovery 4");
    EXPECT_GE(granular.m_props.propertiesTime, startedAt) << "stamped when listed";
    EXPECT_LE(granular.m_props.propertiesTime, static_cast<int64_t>(std::time(nullptr)));
    const BlrPairInfo& incomplete = *found.pairs[1];
    EXPECT_EQ(incomplete.vmStatus(), BlrPairInfo::kFailed);
    EXPECT_EQ(statusName(incomplete), "db01");
    EXPECT_EQ(statusText(incomplete), "\"Merge recovery points older than\" information is not set");
    EXPECT_EQ(incomplete.m_props.rpIntervalAtRetentionEnd, 7) << "written as read";
    EXPECT_EQ(incomplete.m_pair.subclientId, 51);
    EXPECT_EQ(statusText(*found.pairs[2]), "Unsupported recovery type");
    const BlrPairInfo& lost = *found.pairs[3];
    EXPECT_EQ(lost.vmStatus(), BlrPairInfo::kFailed);
    EXPECT_EQ(lost.m_pair.sourceName, "lost");
    EXPECT_EQ(lost.m_pair.subclientId, BlrDB::Pair().subclientId) << "the defaults";
    EXPECT_EQ(statusText(lost), "");
    EXPECT_EQ(statusName(lost), "") << "a VM without its subclient names no status record";
}

// A task whose subtask lacks its destination client, its instance or its
// VMs lists no pair: the discovery fails with the reader's line.
TEST_F(BlrPairDiscoveryTest, ATaskWithoutAPartOfItsSubtaskListsNoPair) {
    memberServers({8});
    const std::string task = replicationTask({{kWeb, "web01", 0}});
    // The task without the element's first appearance, its content included.
    const auto without = [&task](const std::string& element) {
        const size_t at = task.find("<" + element);
        EXPECT_NE(at, std::string::npos) << element;
        const size_t close = task.find('>', at);
        const size_t end =
            task[close - 1] == '/' ? close + 1 : task.find("</" + element + ">", at) + element.size() + 3;
        return task.substr(0, at) + task.substr(end);
    };
    struct Case {
        const char* name;
        std::string task;
        const char* outcome;
    };
    const Case cases[] = {
        {"no destination client", without("destClient"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the destination client. Details: [Destination client information is missing from XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination></destination><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="<guid#1>" name="web01" newName="web01_DR"><recoveryOptions recoveryType="1" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" clientId="9" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"no instance", without("vCenterInstance"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the instance entity. Details: [Instance info not found in XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination><destClient clientId="6" /></destination><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="<guid#1>" name="web01" newName="web01_DR"><recoveryOptions recoveryType="1" /></advancedRestoreOptions></diskLevelVMRestoreOption></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"no restore options", without("restoreOptions"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the destination client. Details: [Restore options are missing from XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"a VM without its recovery options", without("recoveryOptions"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the recovery options. Details: [Tessomir I/O recovery options are not set for VM in XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination><destClient clientId="6" /></destination><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="<guid#1>" name="web01" newName="web01_DR"></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" clientId="9" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"no virtual server options", without("virtualServerRstOption"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the instance entity. Details: [VSA restore options are missing from XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination><destClient clientId="6" /></destination><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"no disk options", without("diskLevelVMRestoreOption"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the VM advanced restore options. Details: [VSA Restore Disk options are missing from XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination><destClient clientId="6" /></destination><virtualServerRstOption><vCenterInstance instanceId="0" clientId="9" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
        {"no VMs", without("advancedRestoreOptions"), R"o(result -1, 0 pairs
rows: none
records: none
log:
error EvAppMgr::GetBlrPairsInfo: Parsing BLR xml restore xml
error EvAppMgr::GetBlrPairsInfo: Error getting the VM advanced restore options. Details: [VM Advanced restore options are missing from XML]
error EvAppMgr::GetBlrPairsInfo: Restore XML: [<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options><restoreOptions><destination><destClient clientId="6" /></destination><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"></diskLevelVMRestoreOption><vCenterInstance instanceId="0" clientId="9" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="<guid#1>" /></options></subTasks></TMMsg_TaskInfo>]
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        BlrPairList pairs;
        const RowSnapshot before = RowSnapshot::take();
        const int result = VirtualizationHandlers::of(WholeApp().app())
                               .GetBlrPairsInfo(&env.info(), c.task, {{kWeb, kWebSubclient}}, pairs);
        EXPECT_EQ(outcomeText("result " + std::to_string(result) + ", " + std::to_string(pairs.size()) + " pairs\n",
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

TEST_F(BlrPairDiscoveryTest, TheReadersNameWhatIsMissing) {
    TMMsg::SubTaskInfo empty;
    KzEntities::ClientEntity* client = nullptr;
    const CYulError e = BlrXML().GetDstClient(empty, client);
    EXPECT_EQ(e.GetErrorText(), "Job options are missing from XML");
    EXPECT_EQ(e.details()->size(), 3u) << "each reader pushes its location";
    int values[7] = {};
    bool offPeak = false;
    EXPECT_EQ(BlrXML()
                  .GetGranularOptions(nullptr, values[0], values[1], values[2], values[3], values[4], values[5],
                                      values[6], offPeak)
                  .GetErrorText(),
              "pRecoveryOptions == nullptr");
    Envelope env;
    BlrPairList pairs;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).GetBlrPairsInfo(&env.info(), "<not a task", {}, pairs), -1);
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).GetBlrPairsInfo(&env.info(), "<TMMsg_TaskInfo/>", {}, pairs),
              0);
    EXPECT_TRUE(pairs.empty());
}

}  // namespace blr_pair_discovery_test
