// The restore-contents audit of a task request the task manager accepted.

#include "tools/RestoreContentsAudit.h"

#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tools/EvAppTaskMgr.h"

#include <array>

namespace {

constexpr const char* kTag = "handleAuditRestoreContents";
constexpr const char* kAuditRestoreContents = "bAuditRestoreContents";
constexpr int kSubclientEntity = 7;
constexpr long long kRestoreOperation = 1001;
constexpr long long kRestoreSubTask = 3;
// The audit operation and its parameters' messages (their texts are the
// product catalogue's).
constexpr int kRestoreContentsAudited = 0x54000255;
constexpr int kClientParameter = 0x550000CA;
constexpr int kAgentParameter = 0x550000CE;
constexpr int kBackupSetParameter = 0x550000D0;
constexpr int kSubclientParameter = 0x550000D3;
constexpr int kPathsParameter = 0x55000651;
constexpr int kOtherPathsParameter = 0x55000650;
constexpr int kImpersonatedUserParameter = 0x55000351;

using Name = std::array<char, 1024>;

void skip(const char* text) { EvDebug::Error(kTag, "%s", text); }

template <class T>
T* childOf(FkMessageBase* message, const FkField& field) {
    return message ? message->getObjectAccessor<T>(false, field) : nullptr;
}

template <class T>
T* firstOf(FkMessageBase& message, const FkField& field) {
    auto* list = message.getlistobject<T>(field, false);
    return list && !list->empty() ? &list->front() : nullptr;
}

}  // namespace

bool isAuditRestoreContentsKeySet() {
    int value = 0;
    const bool on = KZGlobalParam().get(kAuditRestoreContents, value) == 0 && value == 1;
    EvDebug::DebugLvl("isAuditRestoreContentsKeySet", 10,
                      on ? "bAuditRestoreContents is set : %d" : "bAuditRestoreContents is not set : %d", value);
    return on;
}

void addParamParameters(EvMessageContainer& container, std::string text, int messageId) {
    container.SetMessageID(messageId, true);
    container << text.c_str();
    EvDebug::DebugLvl("addParamParameters", 10, "Data added to param: %s", text.c_str());
}

void appendFilePaths(std::vector<std::string>* paths, std::string& text) {
    for (size_t k = 0; k < paths->size(); ++k) text += (k ? ", " : "") + (*paths)[k];
}

void sendMessageForAuditReport(int subclientId, int userId, std::string clientName, std::string agentName,
                               std::string backupSetName, std::string subclientName, std::string paths,
                               std::string otherPaths, std::string impersonatedUser) {
    EvGuiAudit audit(nullptr);
    EvMessageContainer container;
    audit.SetEntityParam(kSubclientEntity, subclientId);
    audit.setGUIAuditOperation(kRestoreContentsAudited, userId);
    const struct {
        int messageId;
        const std::string& value;
        bool always;
    } parameters[] = {
        {kClientParameter, clientName, true},
        {kAgentParameter, agentName, true},
        {kBackupSetParameter, backupSetName, true},
        {kSubclientParameter, subclientName, true},
        {kPathsParameter, paths, true},
        {kOtherPathsParameter, otherPaths, false},
        {kImpersonatedUserParameter, impersonatedUser, false},
    };
    for (const auto& parameter : parameters) {
        if (!parameter.always && parameter.value.empty()) continue;
        addParamParameters(container, parameter.value, parameter.messageId);
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
    audit.guiAudit(0);
}

void EvAppTaskMgr::handleAuditRestoreContents(std::string request) {
    namespace Entity = KzEntities::GenericEntityFields;
    TMMsg::CreateTaskReq task;
    auto* info = task.unserialize(request) == 0 ? childOf<TMMsg::TaskInfo>(&task, TMMsg::CreateTaskReqFields::taskInfo)
                                                : nullptr;
    if (!info) return skip("TaskInfo is not present in input XML, skipped audit for restore contents");
    auto* header = childOf<KzEntities::ProcessingInstructionInfo>(&task, TMMsg::CreateTaskReqFields::header);
    auto* user = childOf<KzEntities::UserEntity>(header, KzEntities::ProcessingInstructionInfoFields::user);
    if (!user || !user->isSet(KzEntities::UserEntityFields::id))
        return skip("UserId is not present in input XML, skipped audit for restore contents");
    const int userId = static_cast<int>(user->getint64(KzEntities::UserEntityFields::id));
    EvDebug::DebugLvl(kTag, 10, "UserId: %d from inputXML", userId);

    auto* association = firstOf<KzEntities::GenericEntity>(*info, TMMsg::TaskInfoFields::associations);
    if (!association) return skip("Incorrect Association in input XML, skipped audit for restore contents");
    const auto number = [&](const FkField& field) { return static_cast<int>(association->getint64(field)); };
    EvExternal names(0);
    Name name{};

    std::string clientName = association->getstring(Entity::clientName);
    if (!clientName.empty()) {
        EvDebug::DebugLvl(kTag, 10, "ClientName: %s from inputXML", clientName.c_str());
    } else {
        if (!association->isSet(Entity::clientId))
            return skip("ClientId is not present in input XML, skipped audit for restore contents");
        clientName = names.getClientName(number(Entity::clientId), name);
        EvDebug::DebugLvl(kTag, 10, "ClientName: %s from DB for clientId:  %d", clientName.c_str(),
                          number(Entity::clientId));
    }

    if (!association->isSet(Entity::appTypeId))
        return skip("ApplicationId is not present in input XML, skipped audit for restore contents");
    const std::string agentName = names.getApplicationTypeName(number(Entity::appTypeId), name);
    EvDebug::DebugLvl(kTag, 10, "AgentName: %s from DB for agentId:  %d", agentName.c_str(), number(Entity::appTypeId));

    std::string backupSetName = association->getstring(Entity::backupSetName);
    if (!backupSetName.empty()) {
        EvDebug::DebugLvl(kTag, 10, "BackUpSetName: %s from inputXML", backupSetName.c_str());
    } else {
        if (!association->isSet(Entity::backupSetId))
            return skip("BackupsetId is not present in input XML, skipped audit for restore contents");
        backupSetName = names.getBackupSetName(number(Entity::backupSetId), name);
        EvDebug::DebugLvl(kTag, 10, "BackUpSetName: %s from DB for backUpSetId:  %d", backupSetName.c_str(),
                          number(Entity::backupSetId));
    }

    std::string subclientName = association->getstring(Entity::subclientName);
    const int subclientId = number(Entity::subclientId);
    if (!subclientName.empty() && association->isSet(Entity::subclientId)) {
        EvDebug::DebugLvl(kTag, 10, "SubclientName: %s from inputXML for subclientid:  %d", subclientName.c_str(),
                          subclientId);
    } else {
        for (const FkField* field : {&Entity::halvornId, &Entity::clientId, &Entity::appTypeId, &Entity::instanceId,
                                     &Entity::backupSetId, &Entity::subclientId})
            if (!association->isSet(*field))
                return skip("Missing information in input Association XML, skipped audit for restore contents");
        subclientName =
            names.getSubClientName(number(Entity::halvornId), number(Entity::clientId), number(Entity::appTypeId),
                                   number(Entity::instanceId), number(Entity::backupSetId), subclientId, name);
        EvDebug::DebugLvl(kTag, 10, "SubclientName: %s from DB for subclientid:  %d", subclientName.c_str(),
                          subclientId);
    }

    auto* subTask = firstOf<TMMsg::SubTaskInfo>(*info, TMMsg::TaskInfoFields::subTasks);
    if (!subTask) return;
    auto* record = childOf<TMMsg::Record10>(subTask, TMMsg::SubTaskInfoFields::subTask);
    if (!record || !record->isSet(TMMsg::Record10Fields::operationType) ||
        !record->isSet(TMMsg::Record10Fields::field3))
        return skip("OperationType and subTaskType are not present in input XML, skipped audit for restore contents");
    if (record->getint64(TMMsg::Record10Fields::operationType) != kRestoreOperation ||
        record->getint64(TMMsg::Record10Fields::field3) != kRestoreSubTask)
        return;

    auto* options = childOf<TMMsg::JobOption>(subTask, TMMsg::SubTaskInfoFields::options);
    auto* restore = childOf<TMMsg::RestoreOption>(options, TMMsg::JobOptionFields::restoreOptions);
    if (!restore || !restore->isSet(TMMsg::RestoreOptionFields::field3)) return;

    auto* impersonation = childOf<TMMsg::Record196>(restore, TMMsg::RestoreOptionFields::impersonation);
    auto* credentials = childOf<Common::UserPassword>(impersonation, TMMsg::Record196Fields::credentials);
    std::string impersonatedUser;
    if (credentials && credentials->isSet(Common::UserPasswordFields::userName))
        impersonatedUser = credentials->getstring(Common::UserPasswordFields::userName);
    if (impersonatedUser.empty()) EvDebug::DebugLvl(kTag, 10, "Impersonate user option is not selected");

    auto* files = childOf<TMMsg::FileRstOption>(restore, TMMsg::RestoreOptionFields::fileOption);
    if (!files) return;
    auto* sources = files->getliststring(TMMsg::FileRstOptionFields::sourceItems, false);
    auto* otherSources = files->getliststring(TMMsg::FileRstOptionFields::otherSourceItems, false);
    if (!sources && !otherSources)
        return EvDebug::DebugLvl(kTag, 10,
                                 " No files are selected for restoration, skipped audit for restore contents");
    std::string paths, otherPaths;
    if (sources) appendFilePaths(sources, paths);
    if (otherSources) appendFilePaths(otherSources, otherPaths);
    sendMessageForAuditReport(subclientId, userId, clientName, agentName, backupSetName, subclientName, paths,
                              otherPaths, impersonatedUser);
}
