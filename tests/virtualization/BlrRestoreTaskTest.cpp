#include "catalogue/messages/Subclient.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/net/FXErrorUtil.h"
#include "tests/support/BlrPairFixture.h"
#include "virtualization/BlrVsaSubClnt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace blr_restore_task_test {

namespace Adv = TMMsg::VMWAdvancedRestoreOptionsFields;
constexpr const char* kVm1 = "AAAAAAAA-0000-0000-0000-000000000001";
constexpr const char* kVm2 = "AAAAAAAA-0000-0000-0000-000000000002";

using Entry = BlrTaskVm;

class BlrRestoreTaskTest : public BlrPairFixture {
protected:
    void SetUp() override {
        BlrPairFixture::SetUp();
        TMMsg::RegisterSubsystem();
    }
    static TMMsg::TaskInfo task(const std::vector<Entry>& entries, const std::string& host = "esx1.lan",
                                int64_t vCenter = 0, std::vector<int64_t> associationTypes = {7, 6}) {
        return restoreTask(entries, host, vCenter, std::move(associationTypes));
    }
    static TMMsg::TaskInfo decoded(const std::string& xml) {
        TMMsg::TaskInfo task;
        EXPECT_EQ(task.unserialize(xml), 0) << xml;
        return task;
    }
    // The text of a one-VM task without its first `count` elements `name` (empty or with children).
    static std::string taskWithout(const std::string& name, int count = 1) {
        std::string whole;
        EXPECT_EQ(task({{kVm1, "one"}}).serialize(whole, true), 0);
        for (int n = 0; n < count; ++n) {
            const size_t at = whole.find("<" + name);
            EXPECT_NE(at, std::string::npos) << name;
            const size_t close = whole.find('>', at);
            const size_t end =
                whole[close - 1] == '/' ? close + 1 : whole.find("</" + name + ">", close) + name.size() + 3;
            whole = whole.substr(0, at) + whole.substr(end);
        }
        return whole;
    }
    static std::vector<std::string> guidsOf(TMMsg::TaskInfo& task) {
        std::vector<TMMsg::VMWAdvancedRestoreOptions>* entries = nullptr;
        EXPECT_FALSE(BLR_GetAdvRestoreOptionsXML(task, entries).IsError());
        std::vector<std::string> guids;
        for (const auto& entry : *entries) guids.push_back(entry.getstring(Adv::guid));
        TMMsg::JobOption* job = nullptr;
        EXPECT_FALSE(BLR_GetJobOptionsXML(task, job).IsError());
        for (const auto& node :
             *job->getlistobject<TMMsg::VMBrowsePathNode>(TMMsg::JobOptionFields::vmBrowsePathNodes, true))
            guids.push_back("node " + node.getstring(TMMsg::VMBrowsePathNodeFields::vmGuid));
        return guids;
    }
};

TEST_F(BlrRestoreTaskTest, NavigatorsAndTheVmList) {
    TMMsg::TaskInfo empty;
    empty.getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, true);
    TMMsg::JobOption* job = nullptr;
    EXPECT_EQ(BLR_GetJobOptionsXML(empty, job).GetErrorText(), "Restore XML is missing subtasks->options section");
    EXPECT_EQ(BLR_GetJobOptionsXML(*std::make_unique<TMMsg::TaskInfo>(), job).GetErrorText(),
              "Restore XML is missing the subtasks section");

    TMMsg::TaskInfo full = task({{kVm1, "one"}, {kVm2, ""}, {nullptr, "three"}, {kVm1, "again"}});
    ASSERT_FALSE(BLR_GetJobOptionsXML(full, job).IsError()) << "the second subtask's options";
    TMMsg::FileRstOption* files = nullptr;
    ASSERT_FALSE(BLR_GetFileOptionsXML(full, files).IsError());
    files->setliststring(TMMsg::FileRstOptionFields::sourceItems, {"changed"});
    TMMsg::FileRstOption* again = nullptr;
    ASSERT_FALSE(BLR_GetFileOptionsXML(full, again).IsError());
    EXPECT_EQ(again, files) << "a pointer into the task, not a copy";
    BlrVmList vms;
    ASSERT_FALSE(BuildBlrVmList(full, vms).IsError());
    EXPECT_EQ(vms, (BlrVmList{{kVm1, "one"}, {kVm1, "again"}}));
}

// Each navigator names the section a task lacks: the whole task with that
// one element taken out, and the error text it reports.
TEST_F(BlrRestoreTaskTest, EachNavigatorNamesTheSectionATaskLacks) {
    const auto without = [](const std::string& name) { return taskWithout(name); };
    using Navigator = std::function<CYulError(TMMsg::TaskInfo&)>;
    const Navigator restore = [](TMMsg::TaskInfo& t) {
        TMMsg::RestoreOption* found = nullptr;
        return BLR_GetRestoreOptionsXML(t, found);
    };
    const Navigator files = [](TMMsg::TaskInfo& t) {
        TMMsg::FileRstOption* found = nullptr;
        return BLR_GetFileOptionsXML(t, found);
    };
    const Navigator disk = [](TMMsg::TaskInfo& t) {
        TMMsg::DiskLevelVMRestoreOption* found = nullptr;
        return BLR_GetdiskLevelRestoreOptionsXML(t, found);
    };
    const Navigator vCenter = [](TMMsg::TaskInfo& t) {
        KzEntities::InstanceEntity* found = nullptr;
        return BLR_GetVCenterInstanceXML(t, found);
    };
    const Navigator advanced = [](TMMsg::TaskInfo& t) {
        BlrVmList vms;
        return BuildBlrVmList(t, vms);
    };
    struct Case {
        const char* element;
        Navigator navigator;
        const char* error;
    };
    const Case cases[] = {
        {"restoreOptions", restore, "Restore XML is missing subtasks->options->restoreOptions"},
        {"fileOption", files, "Restore XML is missing subtasks->options->restoreOptions->fileOption"},
        {"virtualServerRstOption", disk,
         "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption"},
        {"diskLevelVMRestoreOption", disk,
         "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption->diskLevelVMRestoreOption"},
        {"vCenterInstance", vCenter,
         "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption->vCenterInstance"},
        {"advancedRestoreOptions", advanced,
         "Restore XML is missing "
         "subtasks->options->restoreOptions->virtualServerRstOption->diskLevelVMRestoreOption->AdvancedRestoreOptions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        TMMsg::TaskInfo lacking = decoded(without(c.element));
        const CYulError e = c.navigator(lacking);
        EXPECT_EQ(e.GetErrorText(), c.error);
    }
}

TEST_F(BlrRestoreTaskTest, TheTaskNarrowedToOneVm) {
    InstanceTypeVirtualServer(kVCenter).setVirtualServerHost("vcenter-host.lan");
    const std::string lowerVm1 = "aaaaaaaa-0000-0000-0000-000000000001";
    const struct {
        const char* name;
        TMMsg::TaskInfo task;
        std::string guid;
        uint64_t subclient;
        int code;  // 0: success
        const char* text;
        std::vector<std::string> guids;
        const char* host;
    } cases[] = {
        {"case-blind GUID",
         task({{kVm1, "one"}, {kVm2, "two"}}),
         lowerVm1,
         3,
         0,
         "",
         {kVm1, std::string("node ") + kVm1},
         "esx1.lan"},
        {"host from the vCenter instance",
         task({{kVm1, "one"}}, "", kVCenter),
         kVm1,
         3,
         0,
         "",
         {kVm1, std::string("node ") + kVm1},
         "vcenter-host.lan"},
        {"unknown GUID", task({{kVm1, "one"}}), kVm2, 3, 0, "", {}, "esx1.lan"},
        {"no host and instance 0",
         task({{kVm1, "one"}}, "", 0),
         kVm1,
         3,
         -9,
         "Restore XML is missing the destination vCenter instance id information",
         {},
         ""},
        {"only type 7",
         task({{kVm1, "one"}}, "esx1.lan", 0, {7}),
         kVm1,
         3,
         -1,
         "The restore XML seems to be missing the associations->subclient section",
         {},
         ""},
        {"the largest subclient id of 31 bits",
         task({{kVm1, "one"}}),
         kVm1,
         2147483647ULL,
         0,
         "",
         {kVm1, std::string("node ") + kVm1},
         "esx1.lan"},
        {"subclient id over 32 bits",
         task({{kVm1, "one"}}),
         kVm1,
         2147483648ULL,
         -1,
         "The subclient id [2147483648] does not fit the restore XML",
         {},
         ""},
    };
    for (const auto& c : cases) {
        std::string xml;
        const CYulError result = CreateVmRestoreXml(c.guid, c.task, xml, c.subclient, "replica-a", nullptr);
        if (c.code != 0) {
            EXPECT_TRUE(FXErrorUtil::IsInt(result, c.code)) << c.name << ": " << result.AsString();
            EXPECT_EQ(result.GetErrorText(), c.text) << c.name;
            EXPECT_EQ(xml, "") << c.name;
            continue;
        }
        ASSERT_FALSE(result.IsError()) << c.name << ": " << result.AsString();
        TMMsg::TaskInfo narrowed = decoded(xml);
        EXPECT_EQ(guidsOf(narrowed), c.guids) << c.name;
        TMMsg::DiskLevelVMRestoreOption* disk = nullptr;
        ASSERT_FALSE(BLR_GetdiskLevelRestoreOptionsXML(narrowed, disk).IsError());
        EXPECT_EQ(disk->getstring(TMMsg::DiskLevelVMRestoreOptionFields::hostName), c.host) << c.name;
        auto& association =
            narrowed.getlistobject<KzEntities::GenericEntity>(TMMsg::TaskInfoFields::associations, false)->at(1);
        EXPECT_EQ(association.getint64(KzEntities::GenericEntityFields::subclientId), static_cast<int64_t>(c.subclient))
            << c.name;
        EXPECT_EQ(association.getstring(KzEntities::GenericEntityFields::subclientName), "replica-a") << c.name;
    }
}

// A task that lacks a section the narrowed task needs, or whose host cannot
// be read: the error, and no text.
TEST_F(BlrRestoreTaskTest, TheRestoreXmlOfATaskThatLacksASection) {
    const struct {
        const char* name;
        TMMsg::TaskInfo task;
        int code;
        const char* text;
    } cases[] = {
        {"no associations", decoded(taskWithout("associations", 2)), -1,
         "The restore XML is missing the associations section"},
        {"no browse path nodes", decoded(taskWithout("vmBrowsePathNodes")), -1,
         "Restore XML is missing subtasks->options->vmBrowsePathNodes"},
        {"no source items", decoded(taskWithout("sourceItems")), -1,
         "missing subtasks->options->restoreOptions->fileOption->sourceItems"},
        {"no file option", decoded(taskWithout("fileOption")), -1,
         "Restore XML is missing subtasks->options->restoreOptions->fileOption"},
        {"no advanced options", decoded(taskWithout("advancedRestoreOptions")), -1,
         "Restore XML is missing "
         "subtasks->options->restoreOptions->virtualServerRstOption->diskLevelVMRestoreOption->AdvancedRestoreOptions"},
        {"no host and an unknown instance", task({{kVm1, "one"}}, "", 999), -4,
         "InstanceTypeVirtualServer::getVirtualServerHost() returned an error, instance id [999], error code: "
         "[524289]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml;
        const CYulError result = CreateVmRestoreXml(kVm1, c.task, xml, 3, "replica-a", nullptr);
        EXPECT_TRUE(FXErrorUtil::IsInt(result, c.code)) << result.AsString();
        EXPECT_EQ(result.GetErrorText(), c.text);
        EXPECT_EQ(xml, "");
    }
}

TEST_F(BlrRestoreTaskTest, RecoveryOptionsAndRefusalTexts) {
    TMMsg::TaskInfo full = task({{kVm1, "one", false}, {kVm1, "late", true}, {kVm2, "two", true}});
    std::string xml;
    ASSERT_FALSE(GetBLRRecoveryOptionsXML("aaaaaaaa-0000-0000-0000-000000000002", full, xml).IsError());
    BlockReplication::BLRRecoveryOptions options;
    ASSERT_EQ(options.unserialize(xml), 0) << xml;
    EXPECT_EQ(options.getint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType), 4);
    EXPECT_EQ(GetBLRRecoveryOptionsXML(kVm1, full, xml).GetErrorText(),
              std::string("BLR recovery options missing for Vm Guid [") + kVm1 + "]")
        << "a late duplicate is not looked at";

    EvEvent event;
    std::string text;
    ASSERT_FALSE(BLRConfig_BuildGuiMsg(Msg::SubclientNoDataStoragePolicy, {"vm-parent"}, event, text).IsError());
    EXPECT_EQ(text, "The subclient [vm-parent] has no data storage policy.");
    ASSERT_FALSE(BLRConfig_BuildGuiMsg(Msg::PlanRequestIncomplete, {}, event, text).IsError());
    EXPECT_EQ(text, "The subclient, plan or storage policy information of the request is incomplete.");
}

}  // namespace blr_restore_task_test
