#include "tools/TaskRunAs.h"

#include "Db/Proc/sec_getCreateAsUserId.h"
#include "Db/Proc/sec_getUserOrGroupNameForUserIdWrapper.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkFieldRemoval.h"
#include "platform/security/EvSecurityNew.h"
#include "tools/EvAppTaskMgr.h"

namespace {

constexpr const char* kTag = "setUpdatedRunAsId";

// The create-as user and user group, 0 when absent.
struct CreateAs {
    long long user = 0;
    long long group = 0;
};

CreateAs createAsOf(App::CreateAsAccountInfo& info) {
    namespace Info = App::CreateAsAccountInfoFields;
    CreateAs ids;
    if (auto* record = info.getObjectAccessor<KzEntities::Record72>(false, Info::user))
        if (auto* user = record->getObjectAccessor<KzEntities::UserEntity>(false, KzEntities::Record72Fields::user))
            ids.user = user->getint64(KzEntities::UserEntityFields::id);
    if (auto* group = info.getObjectAccessor<KzEntities::UserGroupEntity>(false, Info::userGroup))
        ids.group = group->getint64(KzEntities::UserGroupEntityFields::userGroupId);
    return ids;
}

// Whether the task's current run-as owner is the account already; 0, or the fetch code.
int ownerIsAccount(long long owner, const CreateAs& account, bool& same) {
    SprocWrapper<Sec_getUserOrGroupNameForUserIdWrapper, Sec_getUserOrGroupNameForUserIdWrapper_t> read(kTag, nullptr);
    read.getCursor()->setValues(static_cast<int>(owner));
    if (int rc = getOneRow(read.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "Unable to fetch owner info");
        return rc;
    }
    const auto* row = read.getDataPtr();
    same = row->isUser ? row->createAsId == account.user : row->createAsId == account.group;
    return 0;
}

// The user that stands for a create-as user group; 0, or the fetch code.
int standInUser(long long user, long long group, long long& standIn) {
    SprocWrapper<Sec_getCreateAsUserId, Sec_getCreateAsUserId_t> read(kTag, nullptr);
    read.getCursor()->setValues(0, 0, static_cast<int>(user), 1, 1, static_cast<int>(group));
    if (int rc = getOneRow(read.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "DB Error[%d]. Could not find the client group creator.", rc);
        return rc;
    }
    standIn = read.getDataPtr()->outputVariable;
    return 0;
}

// Resolves the run-as owner of `request`'s task; `isModify` for a modify request.
template <class Request>
int resolve(std::string& text, const FkField& taskInfoField, bool isModify, unsigned long locale,
            unsigned long userId) {
    Request request;
    if (int rc = request.unserialize(text)) return rc;
    auto* info = request.template getObjectAccessor<TMMsg::TaskInfo>(true, taskInfoField);
    auto* task = info->template getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task);
    namespace Task = TMMsg::Record367Fields;
    if (!task->isSet(Task::createAsAccount)) return 0;
    auto* createAs = task->template getObjectAccessor<App::CreateAsAccountInfo>(true, Task::createAsAccount);
    const CreateAs account = createAsOf(*createAs);
    bool validate = true;
    if (isModify) {
        bool same = false;
        if (int rc = ownerIsAccount(task->getint64(Task::runAsOwnerId), account, same)) return rc;
        validate = !same;
    }
    if (account.user != 0 || account.group != 0) {
        if (validate && !EvSecurityNew(nullptr, 0).validateCreateAsInfoForEntity(userId, createAs, locale)) {
            EvDebug::Error(kTag, "Validation failed for CreateAs");
            return 1;
        }
        long long owner = account.user;
        if (account.group != 0)
            if (int rc = standInUser(account.user, account.group, owner)) return rc;
        task->setint64(Task::runAsOwnerId, owner);
    } else {
        removeField(*task, Task::createAsAccount);
    }
    if (int rc = request.serialize(text)) {
        EvDebug::Error(kTag, "error [%d] in serializing.", rc);
        return rc;
    }
    return 0;
}

}  // namespace

int setUpdatedRunAsId(std::string& request, int messageType, unsigned long locale, unsigned long userId) {
    TMMsg::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    App::RegisterSubsystem();
    const unsigned long type = static_cast<unsigned long>(static_cast<unsigned int>(messageType));
    if (type == TaskMgrMessageType::kModifyTask)
        return resolve<TMMsg::ModifyTaskReq>(request, TMMsg::ModifyTaskReqFields::taskInfo, true, locale, userId);
    if (type == TaskMgrMessageType::kCreateTask)
        return resolve<TMMsg::CreateTaskReq>(request, TMMsg::CreateTaskReqFields::taskInfo, false, locale, userId);
    EvDebug::Error(kTag, "Unhandled message type");
    return 1;
}
