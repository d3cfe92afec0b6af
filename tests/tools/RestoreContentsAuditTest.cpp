// The restore-contents audit: the switch, the record a restore request
// writes (its names from the request or the database, its paths joined) and
// the requests it passes over; and through the task-manager entry, which
// audits a restore the task manager accepted in the calling user's name.

#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tools/EvAppTaskMgr.h"
#include "tools/RestoreContentsAudit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace restore_contents_audit_test {

namespace Entity = KzEntities::GenericEntityFields;

// What a restore request carries; each part can be left out.
struct Restore {
    std::optional<long long> user = 7;
    bool association = true;
    std::string clientName;  // empty: by id
    std::optional<long long> clientId = 5;
    std::optional<long long> appTypeId = 33;
    std::string backupSetName;  // empty: by id
    std::optional<long long> backupSetId = 21;
    std::string subclientName;  // empty: by its ids
    std::optional<long long> subclientId = 71;
    std::optional<long long> instanceId = 1;
    long long operationType = 1001, subTaskType = 3;
    bool operationTypeSet = true, subTaskTypeSet = true;
    bool restoreField3 = true;
    bool fileOptions = true;
    std::optional<std::vector<std::string>> paths = std::vector<std::string>{"/a", "/b", "/c"};
    std::optional<std::vector<std::string>> otherPaths;
    std::string impersonatedUser;
};

std::string requestOf(const Restore& r) {
    TMMsg::CreateTaskReq request;
    if (r.user)
        request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, TMMsg::CreateTaskReqFields::header)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, *r.user);
    auto* info = request.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo);
    if (r.association) {
        KzEntities::GenericEntity entity;
        entity.setint64(Entity::halvornId, 2);
        const auto setIf = [&](const FkField& field, const std::optional<long long>& value) {
            if (value) entity.setint64(field, *value);
        };
        setIf(Entity::clientId, r.clientId);
        setIf(Entity::appTypeId, r.appTypeId);
        setIf(Entity::instanceId, r.instanceId);
        setIf(Entity::backupSetId, r.backupSetId);
        setIf(Entity::subclientId, r.subclientId);
        if (!r.clientName.empty()) entity.setstring(Entity::clientName, r.clientName);
        if (!r.backupSetName.empty()) entity.setstring(Entity::backupSetName, r.backupSetName);
        if (!r.subclientName.empty()) entity.setstring(Entity::subclientName, r.subclientName);
        info->setlistobject(TMMsg::TaskInfoFields::associations, std::vector<KzEntities::GenericEntity>{entity});
    }
    TMMsg::SubTaskInfo subTask;
    auto* record = subTask.getObjectAccessor<TMMsg::Record10>(true, TMMsg::SubTaskInfoFields::subTask);
    if (r.operationTypeSet) record->setint64(TMMsg::Record10Fields::operationType, r.operationType);
    if (r.subTaskTypeSet) record->setint64(TMMsg::Record10Fields::field3, r.subTaskType);
    auto* restore = subTask.getObjectAccessor<TMMsg::JobOption>(true, TMMsg::SubTaskInfoFields::options)
                        ->getObjectAccessor<TMMsg::RestoreOption>(true, TMMsg::JobOptionFields::restoreOptions);
    if (r.restoreField3) restore->setint64(TMMsg::RestoreOptionFields::field3, 1);
    if (!r.impersonatedUser.empty())
        restore->getObjectAccessor<TMMsg::Record196>(true, TMMsg::RestoreOptionFields::impersonation)
            ->getObjectAccessor<Common::UserPassword>(true, TMMsg::Record196Fields::credentials)
            ->setstring(Common::UserPasswordFields::userName, r.impersonatedUser);
    if (r.fileOptions) {
        auto* files = restore->getObjectAccessor<TMMsg::FileRstOption>(true, TMMsg::RestoreOptionFields::fileOption);
        if (r.paths) files->setliststring(TMMsg::FileRstOptionFields::sourceItems, *r.paths);
        if (r.otherPaths) files->setliststring(TMMsg::FileRstOptionFields::otherSourceItems, *r.otherPaths);
    }
    info->setlistobject(TMMsg::TaskInfoFields::subTasks, std::vector<TMMsg::SubTaskInfo>{subTask});
    std::string text;
    EXPECT_EQ(request.serialize(text), 0);
    return text;
}

// Client 5 alpha with File System (33), backup set 21 "default" and
// subclient 71 "docs" of instance 1; the audit is on.
class RestoreContentsAudit : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(5, "alpha");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System')");
        seedBackupSet(21, "default");
        seedSubclient(5, 33, 1, 21, "docs").id(71);
        setSwitch("1");
    }
    static void setSwitch(const std::string& value) {
        ASSERT_EQ(KZGlobalParam().set("bAuditRestoreContents", value), 0);
    }
};

TEST_F(RestoreContentsAudit, SwitchIsOnlyOne) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"2", false}, {"0", false}, {"one", false}};
    for (const auto& c : cases) {
        setSwitch(c.value);
        EXPECT_EQ(isAuditRestoreContentsKeySet(), c.on) << c.value;
    }
    sql("DELETE FROM QZGlobalParam");
    EXPECT_FALSE(isAuditRestoreContentsKeySet());
}

TEST_F(RestoreContentsAudit, PathsJoined) {
    const struct {
        std::vector<std::string> paths;
        std::string joined;
    } cases[] = {{{"/a", "/b", "/c"}, "/a, /b, /c"}, {{"/a"}, "/a"}, {{}, ""}, {{"", "x"}, ", x"}};
    for (const auto& c : cases) {
        std::string text = "before:";
        std::vector<std::string> paths = c.paths;
        appendFilePaths(&paths, text);
        EXPECT_EQ(text, "before:" + c.joined);
    }
    EvMessageContainer container;
    container.SetMessageID(1, true);
    container << "old";
    addParamParameters(container, "/a, /b", 0x55000651);
    EXPECT_EQ(container.GetMessageID(), 0x55000651);
    EXPECT_EQ(container.render(), "0x55000651 (/a, /b)");
}

// The record's parameters by what the request carries, and the requests
// that write none.
TEST_F(RestoreContentsAudit, RecordOfARestore) {
    const std::vector<std::string> fiveParameters = {
        "54000255 user 7 entity 7:71",
        "  550000CA 0 0 0x550000CA (alpha)",
        "  550000CE 0 0 0x550000CE (File System)",
        "  550000D0 0 0 0x550000D0 (default)",
        "  550000D3 0 0 0x550000D3 (docs)",
        "  55000651 0 0 0x55000651 (/a, /b, /c)",
    };
    std::vector<std::string> sevenParameters = fiveParameters;
    sevenParameters.insert(sevenParameters.end(),
                           {"  55000650 0 0 0x55000650 (/d)", "  55000351 0 0 0x55000351 (restorer)"});
    const struct {
        const char* name;
        std::function<void(Restore&)> change;
        std::vector<std::string> written;
    } cases[] = {
        {"five parameters", [](Restore&) {}, fiveParameters},
        {"seven parameters",
         [](Restore& r) {
             r.otherPaths = std::vector<std::string>{"/d"};
             r.impersonatedUser = "restorer";
         },
         sevenParameters},
        {"an empty first list",
         [](Restore& r) { r.paths = std::vector<std::string>{}; },
         {
             "54000255 user 7 entity 7:71",
             "  550000CA 0 0 0x550000CA (alpha)",
             "  550000CE 0 0 0x550000CE (File System)",
             "  550000D0 0 0 0x550000D0 (default)",
             "  550000D3 0 0 0x550000D3 (docs)",
             "  55000651 0 0 0x55000651 ()",
         }},
        {"names from the request",
         [](Restore& r) {
             r.clientName = "named";
             r.clientId.reset();
             r.backupSetName = "set";
             r.backupSetId.reset();
             r.subclientName = "sub";
             r.instanceId.reset();
         },
         {
             "54000255 user 7 entity 7:71",
             "  550000CA 0 0 0x550000CA (named)",
             "  550000CE 0 0 0x550000CE (File System)",
             "  550000D0 0 0 0x550000D0 (set)",
             "  550000D3 0 0 0x550000D3 (sub)",
             "  55000651 0 0 0x55000651 (/a, /b, /c)",
         }},
        {"a subclient name without its number needs its ids",
         [](Restore& r) {
             r.subclientName = "sub";
             r.subclientId.reset();
         },
         {}},
        {"no path lists", [](Restore& r) { r.paths.reset(); }, {}},
        {"no file options", [](Restore& r) { r.fileOptions = false; }, {}},
        {"a backup", [](Restore& r) { r.operationType = 4; }, {}},
        {"a restore subtask of another type", [](Restore& r) { r.subTaskType = 2; }, {}},
        {"no field 3 in the restore options", [](Restore& r) { r.restoreField3 = false; }, {}},
        {"no user", [](Restore& r) { r.user.reset(); }, {}},
        {"no association", [](Restore& r) { r.association = false; }, {}},
        {"no client", [](Restore& r) { r.clientId.reset(); }, {}},
        {"no agent", [](Restore& r) { r.appTypeId.reset(); }, {}},
        {"no backup set", [](Restore& r) { r.backupSetId.reset(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        Restore restore;
        c.change(restore);
        EvAppTaskMgr().handleAuditRestoreContents(requestOf(restore));
        EXPECT_EQ(recordedAudits(), c.written);
    }
    forgetRecords();
    EvAppTaskMgr().handleAuditRestoreContents("<TMMsg_TaskOperationReq />");
    EvAppTaskMgr().handleAuditRestoreContents("not xml");
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// What an inspection that writes nothing logs: a skip as an error, the end
// for want of paths among the level-10 lines.
TEST_F(RestoreContentsAudit, LinesOfAnInspectionWithoutRecord) {
    const struct {
        const char* name;
        std::function<void(Restore&)> change;
        int level;
        std::string text;
    } cases[] = {
        {"no user", [](Restore& r) { r.user.reset(); }, 1,
         "UserId is not present in input XML, skipped audit for restore contents"},
        {"no agent", [](Restore& r) { r.appTypeId.reset(); }, 1,
         "ApplicationId is not present in input XML, skipped audit for restore contents"},
        {"no operation type", [](Restore& r) { r.operationTypeSet = false; }, 1,
         "OperationType and subTaskType are not present in input XML, skipped audit for restore contents"},
        {"no sub-task type", [](Restore& r) { r.subTaskTypeSet = false; }, 1,
         "OperationType and subTaskType are not present in input XML, skipped audit for restore contents"},
        {"no path lists", [](Restore& r) { r.paths.reset(); }, 10,
         " No files are selected for restoration, skipped audit for restore contents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restore restore;
        c.change(restore);
        EvLogCapture log;
        EvAppTaskMgr().handleAuditRestoreContents(requestOf(restore));
        std::vector<EvLogLine> found;
        for (const EvLogLine& line : log.lines())
            if (line.tag == "handleAuditRestoreContents" && line.text == c.text) found.push_back(line);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].level, c.level);
    }
}

// Through the task-manager entry: a restore the task manager accepted is
// audited as the caller's, whatever user its header names; a refused one,
// or one with the audit off, is not.
TEST_F(RestoreContentsAudit, ThroughTheTaskManagerEntry) {
    ClientPeer peer;
    std::ofstream(tempDir().file("platform.ini")) << "[ClientMachines]\n"
                                                  << EvTaskMgr::kServiceHost << " = 127.0.0.1:" << peer.port() << "\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    const auto answer = [](uint32_t status) {
        return ClientPeer::single(static_cast<uint32_t>(EvTaskMgr::kControlTaskManager) + 1,
                                  ClientPeer::be32(status) + "<TMMsg_CreateTaskResp />" + std::string(2, '\0'));
    };
    const struct {
        const char* name;
        uint32_t status;
        const char* audit;
        std::vector<std::string> written;
    } cases[] = {{"accepted",
                  0,
                  "1",
                  {
                      "54000255 user 40 entity 7:71",
                      "  550000CA 0 0 0x550000CA (alpha)",
                      "  550000CE 0 0 0x550000CE (File System)",
                      "  550000D0 0 0 0x550000D0 (default)",
                      "  550000D3 0 0 0x550000D3 (docs)",
                      "  55000651 0 0 0x55000651 (/a, /b, /c)",
                  }},
                 {"refused", 3, "1", {}},
                 {"audit off", 0, "2", {}}};
    Envelope envelope;
    envelope.console(40);
    envelope->messageType = MessageInfo::kNoBrowserSessionType;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        setSwitch(c.audit);
        peer.on(EvTaskMgr::kControlTaskManager, {answer(c.status)});
        const XmlAnswer reply = callXmlText("HandleTaskMgrMsg", requestOf(Restore{}), envelope);
        EXPECT_EQ(reply.xml, "<TMMsg_CreateTaskResp />");
        EXPECT_EQ(recordedAudits(), c.written);
    }
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace restore_contents_audit_test
