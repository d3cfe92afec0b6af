#pragma once
// Replication pairs on the virtual-server Halvorn (VirtualServerFixture):
// subclient 1 (instance 31 of alpha, agent 106) replicates VMs through the
// head proxies alpha (5), gamma (8) and delta (9). heads() writes the client
// directory of the heads' replication services.

#include "msg/BlockReplication.h"
#include "msg/TMMsg.h"
#include "platform/services/BlrRecords.h"
#include "tests/support/HeadProxies.h"
#include "tests/support/VirtualServerFixture.h"
#include "virtualization/BlrXML.h"

#include <memory>
#include <string>
#include <vector>

// A VM of a replication task (a null GUID: unset).
struct BlrTaskVm {
    const char* guid;
    const char* name;
    bool recoveryOptions = true;
};

// A VM of a replication task to beta (6) through the vCenter of delta (9):
// its named proxy (0: none), its recovery type (0: no recovery options) and
// the granular settings it carries.
struct BlrReplicationVm {
    const char* guid;
    const char* name;
    unsigned long proxy = 0;
    int64_t recoveryType = 1;
    std::vector<const FkField*> granular = {};
};

class BlrPairFixture : public VirtualServerFixture {
protected:
    static constexpr int32_t kSubclient = 1;

    void SetUp() override {
        VirtualServerFixture::SetUp();
        BlockReplication::RegisterSubsystem();
        TMMsg::RegisterSubsystem();
    }

    // A restore task: a subtask without options, then one with the VM entries.
    static TMMsg::TaskInfo restoreTask(const std::vector<BlrTaskVm>& entries, const std::string& host = "esx1.lan",
                                       int64_t vCenter = 0, std::vector<int64_t> associationTypes = {7, 6}) {
        TMMsg::TaskInfo task;
        std::vector<KzEntities::GenericEntity> associations;
        for (int64_t type : associationTypes)
            associations.emplace_back().setint64(KzEntities::GenericEntityFields::entityType, type);
        task.setlistobject(TMMsg::TaskInfoFields::associations, associations);
        std::vector<TMMsg::SubTaskInfo> subtasks(2);
        auto* job = subtasks[1].getObjectAccessor<TMMsg::JobOption>(true, TMMsg::SubTaskInfoFields::options);
        auto* restore = job->getObjectAccessor<TMMsg::RestoreOption>(true, TMMsg::JobOptionFields::restoreOptions);
        auto* server = restore->getObjectAccessor<TMMsg::VirtualServerRestoreOption>(
            true, TMMsg::RestoreOptionFields::virtualServerRstOption);
        auto* disk = server->getObjectAccessor<TMMsg::DiskLevelVMRestoreOption>(
            true, TMMsg::VirtualServerRestoreOptionFields::diskLevelVMRestoreOption);
        if (!host.empty()) disk->setstring(TMMsg::DiskLevelVMRestoreOptionFields::hostName, host);
        server
            ->getObjectAccessor<KzEntities::InstanceEntity>(true,
                                                            TMMsg::VirtualServerRestoreOptionFields::vCenterInstance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, vCenter);
        std::vector<TMMsg::VMWAdvancedRestoreOptions> advanced;
        std::vector<TMMsg::VMBrowsePathNode> nodes;
        for (const BlrTaskVm& e : entries) {
            TMMsg::VMWAdvancedRestoreOptions& entry = advanced.emplace_back();
            if (e.guid) entry.setstring(TMMsg::VMWAdvancedRestoreOptionsFields::guid, e.guid);
            entry.setstring(TMMsg::VMWAdvancedRestoreOptionsFields::name, e.name);
            if (e.recoveryOptions)
                entry
                    .getObjectAccessor<BlockReplication::BLRRecoveryOptions>(
                        true, TMMsg::VMWAdvancedRestoreOptionsFields::recoveryOptions)
                    ->setint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType, 4);
            if (e.guid) nodes.emplace_back().setstring(TMMsg::VMBrowsePathNodeFields::vmGuid, e.guid);
        }
        disk->setlistobject(TMMsg::DiskLevelVMRestoreOptionFields::advancedRestoreOptions, advanced);
        job->setlistobject(TMMsg::JobOptionFields::vmBrowsePathNodes, nodes);
        restore->getObjectAccessor<TMMsg::FileRstOption>(true, TMMsg::RestoreOptionFields::fileOption)
            ->setliststring(TMMsg::FileRstOptionFields::sourceItems, {"\\\\vm1"});
        task.setlistobject(TMMsg::TaskInfoFields::subTasks, subtasks);
        return task;
    }

    // Instance 31 becomes a VMware instance (type 1), as replication needs.
    static void vmwareInstance() {
        InstanceTypeVirtualServer instance(kVCenter);
        ASSERT_EQ(instance.setInstanceType(1), 0);
        ASSERT_EQ(instance.update(), 0);
    }
    // The replication task of `vms` as the console sends it: one subtask,
    // each VM restored as NAME_DR.
    static std::string replicationTask(const std::vector<BlrReplicationVm>& vms) {
        namespace A = TMMsg::VMWAdvancedRestoreOptionsFields;
        std::vector<BlrTaskVm> entries;
        for (const BlrReplicationVm& vm : vms) entries.push_back({vm.guid, vm.name, vm.recoveryType != 0});
        TMMsg::TaskInfo task = restoreTask(entries);
        auto* subtasks = task.getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, false);
        subtasks->erase(subtasks->begin());  // every subtask must name its destination
        TMMsg::SubTaskInfo& subtask = subtasks->front();
        BlrXML reader;
        TMMsg::RestoreOption* restore = nullptr;
        KzEntities::InstanceEntity* vCenter = nullptr;
        std::vector<TMMsg::VMWAdvancedRestoreOptions>* advanced = nullptr;
        EXPECT_FALSE(reader.GetRestoreOptions(subtask, restore).IsError());
        EXPECT_FALSE(reader.GetInstance(subtask, vCenter).IsError());
        EXPECT_FALSE(reader.GetAdvanceRstOptions(subtask, advanced).IsError());
        restore->getObjectAccessor<TMMsg::RestoreDestination>(true, TMMsg::RestoreOptionFields::destination)
            ->getObjectAccessor<KzEntities::ClientEntity>(true, TMMsg::RestoreDestinationFields::destClient)
            ->setint64(KzEntities::ClientEntityFields::clientId, 6);
        vCenter->setint64(KzEntities::InstanceEntityFields::clientId, 9);
        for (size_t i = 0; i < vms.size(); ++i) {
            TMMsg::VMWAdvancedRestoreOptions& entry = advanced->at(i);
            entry.setstring(A::newName, std::string(vms[i].name) + "_DR");
            if (vms[i].proxy)
                entry.getObjectAccessor<KzEntities::ClientEntity>(true, A::proxyClient)
                    ->setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(vms[i].proxy));
            BlockReplication::BLRRecoveryOptions* options = nullptr;
            if (reader.GetRecoveryOptions(entry, options).IsError()) continue;
            options->setint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType, vms[i].recoveryType);
            if (vms[i].granular.empty()) continue;
            auto* granular = options->getObjectAccessor<BlockReplication::GranularRecoveryOptions>(
                true, BlockReplication::BLRRecoveryOptionsFields::granularOptions);
            for (const FkField* field : vms[i].granular) granular->setint64(*field, 7);
        }
        std::string xml;
        EXPECT_EQ(task.serialize(xml, true), 0);
        return xml;
    }
    // A head proxy's answer to a disk request: per guest host its disks' names.
    static EVGui::VirtualGuestHostList guestHosts(const std::vector<std::vector<std::string>>& hosts) {
        std::vector<EVGui::VirtualGuestHost> list;
        for (const auto& disks : hosts) {
            std::vector<EVGui::VMDisk> entries;
            for (const std::string& disk : disks) {
                EVGui::VMDisk& entry = entries.emplace_back();
                entry.setstring(EVGui::VMDiskFields::guid, "bbbbbbbb-0000-0000-0000-000000000001");
                entry.setstring(EVGui::VMDiskFields::name, disk);
            }
            list.emplace_back().setlistobject(EVGui::VirtualGuestHostFields::disks, entries);
        }
        EVGui::VirtualGuestHostList reply;
        reply.setlistobject(EVGui::VirtualGuestHostListFields::hosts, list);
        return reply;
    }

    // A stored pair of subclient `subclient` driven by `head`.
    static int32_t storedPair(int32_t head, int32_t state = 0, const std::string& name = "vm",
                              int32_t subclient = kSubclient, int32_t flags = BlrDB::PAIR_FLAG_FROM_REQUEST) {
        BlrDB::Pair pair;
        pair.subclientId = subclient;
        pair.headClientId = head;
        pair.tailClientId = 6;
        pair.destinationClientId = 6;
        pair.state = state;
        pair.flags = flags;
        pair.sourceName = name;
        pair.destinationName = name + "_DR";
        static int serial = 0;
        char guid[40];
        std::snprintf(guid, sizeof guid, "00000000-0000-0000-0000-%012d", ++serial);
        pair.sourceGuid = BlrUUID(guid);
        EXPECT_FALSE(BlrDB().createOrUpdatePair(pair).IsError());
        return pair.pairId;
    }
    static BlrDB::Pair readPair(int32_t pairId) {
        BlrDB::Pair pair;
        EXPECT_FALSE(BlrDB().getPair(pairId, pair).IsError());
        return pair;
    }
    // The heads that answer; the others have no entry in the client directory.
    void heads(const std::vector<std::string>& reachable) {
        proxies = std::make_unique<HeadProxies>(tempDir().file("heads.ini"), reachable);
    }

    std::unique_ptr<HeadProxies> proxies;
};
