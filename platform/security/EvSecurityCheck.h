#pragma once
// The security managers that handlers build from the request value: the
// permission checks, and the visibility checks of the console's lists.

#include "platform/security/EvSecurityMgr.h"

class EvSecurityCheck : public EvSecurityMgr {
public:
    explicit EvSecurityCheck(long long requestValue) : EvSecurityMgr(requestValue) {}

    // 1 when the user may browse the entity's data live, else 0 with the
    // reason in getResponseString().
    int canPerformLiveBrowse(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                             long backupsetId, long subclientId) {
        return check(evRightOf(EvCheck::LiveBrowse), userId, EvEntityPath::Client,
                     {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
    }
    // 1 when the user may browse the entity's backed-up data, else 0 with
    // the reason in getResponseString().
    int canBrowse(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                  long backupsetId, long subclientId) {
        return check(evRightOf(EvCheck::Browse), userId, EvEntityPath::Client,
                     {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
    }
    // 1 when the user may run operations (jobs, replication) of the entity,
    // else 0 with the reason in getResponseString().
    int canManageOperation(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                           long backupsetId, long subclientId) {
        return check(evRightOf(EvCheck::ManageOperation), userId, EvEntityPath::Client,
                     {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
    }
    // Storage arrays (array-management entries by control-host number): 1
    // when allowed, else 0 with the reason in getResponseString(). Adding an
    // entry asks Administrative Management on the Halvorn.
    int canAddStorageArray(unsigned long userId, long halvornId) {
        return check(evRightOf(EvCheck::AddStorageArray), userId, EvEntityPath::Client, {halvornId});
    }
    // Array Management on the entry.
    int canManageStorageArray(unsigned long userId, long halvornId, long controlHostId) {
        return check(evRightOf(EvCheck::ManageStorageArray), userId, EvEntityPath::StorageArray,
                     {halvornId, controlHostId});
    }
    // The same question under the name the deletion and the lists ask it by.
    int canManageArray(unsigned long userId, long halvornId, long controlHostId) {
        return canManageStorageArray(userId, halvornId, controlHostId);
    }
    // Whether the user may run a Quendal or Parlowen recovery of the backup
    // set (Out-of-Place Full Recovery on its path); false with the reason in
    // getResponseString(). The user by name: an unknown or disabled one may not.
    bool canQuendal(const std::string& userName, long halvornId, long clientId, long appTypeId, long instanceId,
                    long backupsetId);
    bool canQuendal(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                    long backupsetId) {
        return check(evRightOf(EvCheck::Quendal), userId, EvEntityPath::Client,
                     {halvornId, clientId, appTypeId, instanceId, backupsetId}) != 0;
    }
    // 1 when the user may save a task of the local Halvorn's client as a
    // script: Browse on the client, which viewing it does not give; else 0
    // with the reason in getResponseString().
    int usercanSaveAsScriptAndBrowse(unsigned long userId, unsigned long clientId) {
        return check(evRightOf(EvCheck::SaveAsScriptAndBrowse), userId, EvEntityPath::Client,
                     {EvEntityPath::kLocalHalvornId, static_cast<long long>(clientId)});
    }
    // Administrative Management on the entry.
    int canAdminStorageArray(unsigned long userId, long halvornId, long controlHostId) {
        return check(evRightOf(EvCheck::AdminStorageArray), userId, EvEntityPath::StorageArray,
                     {halvornId, controlHostId});
    }
};

// The kinds of the nodes outside the agent tree (canUserSeeNonJOvNode).
namespace EvNodeKind {
constexpr unsigned long Client = 2009;
constexpr unsigned long Halvorn = 2018;
}  // namespace EvNodeKind

// Which entities the console's lists show a user. The see bits are the
// capability bits the user holds on a node (EvCapabilitySet); an entity is
// seen when it is in the user's view. Any error sees nothing.
class EvVisibilityCheck : public EvSecurityMgr {
public:
    explicit EvVisibilityCheck(long long requestValue) : EvSecurityMgr(requestValue) {}

    // The node named by its path of ids (0 for the levels below it).
    bool canUserSeeJOvNode(unsigned long userId, unsigned long long& see, unsigned long long& see2,
                           unsigned long halvornId, unsigned long clientId, unsigned long appTypeId,
                           unsigned long instanceId, unsigned long backupsetId, unsigned long subclientId);
    // A node outside the agent tree: the Halvorn itself (kind 2018) or a
    // client (kind 2009); other kinds are seen by administrators only.
    bool canUserSeeNonJOvNode(unsigned long userId, unsigned long long& see, unsigned long long& see2,
                              unsigned long halvornId, unsigned long kind, unsigned long id);
    // The bits of the operation pair that the see bits hold; 0 when none.
    unsigned long long GetCapabilityBitsToLook(unsigned long first, unsigned long second, unsigned long long see,
                                               unsigned long long see2, unsigned long long& bits);
    // Whether entities out of the user's view are left out of lists: for
    // every user but the administrators.
    bool isHideEnabled(unsigned long userId);
    bool canSeeClient(unsigned long userId, unsigned long clientId);
    // A client group of the local Halvorn.
    bool canSeeClientGroup(unsigned long userId, unsigned long clientGroupId);
    // Whether lists of directory providers keep users to their company: the
    // Halvorn's global parameter "RestrictedViewEnabled", off when unset or
    // unreadable.
    bool getRestrictedViewEnabled();
    bool canSeejOv(unsigned long userId, unsigned long clientId, unsigned long appTypeId);
    bool canSeeInstance(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                        unsigned long instanceId);
    bool canSeeBackupSet(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                         unsigned long instanceId, unsigned long backupsetId);
    bool canSeeSubClient(unsigned long userId, unsigned long clientId, unsigned long appTypeId,
                         unsigned long instanceId, unsigned long backupsetId, unsigned long subclientId);

private:
    bool seen(unsigned long userId, std::initializer_list<unsigned long> path, unsigned long long* see = nullptr,
              unsigned long long* see2 = nullptr);
};
