#pragma once
// What one client-group create or update carries from step to step, shared
// by the write (ClientGroupWrite.cpp), its owner and create-as step
// (ClientGroupOwnership.cpp) and its Brankel power management
// (ClientGroupPowerManagement.cpp).

#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityNew.h"
#include "topology/ClientGroupRegistryPush.h"

#include <list>
#include <map>
#include <memory>
#include <string>

class TopologyHandlers;

namespace client_group_write {

constexpr const char* kTag = "EvAppMgr::SetClientGroup";
constexpr int kClientGroupEntity = 28, kLocalHalvorn = 2;
constexpr int kEditGroup = 2, kChangeMembers = 181;

enum Operation : long long { kCreate = 1, kUpdate = 2 };

struct GroupWrite {
    GroupWrite(MessageInfo* message, long user, unsigned long localeId, App::PerformClientGroupReq& req,
               App::ClientGroupInfo* group)
        : info(message),
          userId(user),
          locale(localeId),
          request(req),
          groupInfo(group),
          entity(
              group->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)) {}
    MessageInfo* info;
    long userId;
    unsigned long locale;
    App::PerformClientGroupReq& request;
    App::ClientGroupInfo* groupInfo;
    KzEntities::ClientGroupEntity* entity;
    DBtran* tran = nullptr;
    long long operation = 0;
    unsigned long groupId = 0;
    std::string finalName;
    bool fullEdit = true, smartNow = false, automaticNow = false, discoveredNow = false;
    bool smartRequested = false, automaticRequested = false;
    int result = 0;
    std::string errorText;
    bool composed = false;
    std::unique_ptr<ClientGroupAssocChangeData> push;
    // The members before the change, sorted; empty when they were not read.
    std::list<unsigned long> membersBefore;
    // The owner and create-as step: the creator it found before the change,
    // the creator after it, and whether the group's ownership was set anew.
    int creatorFound = 0, creatorNow = 0;
    bool ownerReset = false;
    // The Brankel power management: the power-managed members before the
    // change, and what the step inside the transaction left for later.
    std::map<int, int> powerSnapshot;
    bool registryUpdateDue = false, partialSuccess = false;
    std::string powerText;

    int fail(int code, std::string text = {}) {
        result = code;
        errorText = std::move(text);
        composed = !errorText.empty();
        return code;
    }
    bool isCreate() const { return operation == kCreate; }
    long long requestValue() const { return info->requestValue(); }

    // The permission's answer in `allowed` (false on any error), the
    // checker's refusal in `refusal`.
    int permission(bool& allowed, int right, int type, int id, std::string* refusal = nullptr) {
        EvSecurityNew security(tran, static_cast<int>(locale));
        const int rc = security.hasPermissionForUserOnEntity(allowed, right, static_cast<int>(userId), type, id, 0, 0,
                                                             0, 0, 0, 0, 0, 0);
        if (refusal) *refusal = security.getUTF8ErrorMessage();
        if (rc != 0) allowed = false;
        return rc;
    }
};

// 0 when `procedure` (a cursor without rows) ran to its end.
template <typename Cursor, typename Row>
int runWithoutRows(int first, int second, DBtran* tran) {
    SprocWrapper<Cursor, Row> procedure(kTag, tran);
    procedure.getCursor()->setValues(first, second);
    const int status = getOneRow(procedure.getCursor(), false, -1, 0);
    return status == 100 || status == 0 ? 0 : status;
}

// The owner and create-as accounts of a smart or automatic-membership group:
// 0, or the code with the request failed.
int configureRuleBasedOwner(GroupWrite& w);

// The power-managed members before any change.
void takePowerSnapshot(TopologyHandlers& manager, GroupWrite& w);
// The power-management procedures on the added and removed clients, inside
// the transaction: 0, or the code with the request failed.
int updateBrankelPowerManagement(GroupWrite& w);
// After the commit of an update: the pruning control of the added and
// removed clients and the power-management registry update.
void followUpBrankelsAfterUpdate(TopologyHandlers& manager, GroupWrite& w, const std::list<unsigned long>& added,
                                 const std::list<unsigned long>& removed);

}  // namespace client_group_write
