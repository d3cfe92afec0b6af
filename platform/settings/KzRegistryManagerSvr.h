#pragma once
// Additional settings of entities: registry keys that the server pushes to
// the clients of a client, client group or user group, kept per entity in
// the table KzEntityRegistryKeys of the server database. A key is named by
// its path and name (without regard to letter case); protected values are
// kept only in their stored (encrypted) form. Saving records each change
// through a difference recorder (RegDiff.h).

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class DBtran;
class RegDiff;
namespace App {
class FetchClientRegistry;
class RegistryKeyInfo;
}  // namespace App
namespace EVGui {
class RegistryKeyInfo;
class RegistryTaskResp;
}  // namespace EVGui
namespace KzEntities {
class GenericEntity;
}

class KzRegistryManagerSvr {
public:
    // One recorded difference: its message id and the message's texts.
    struct registryKeyDiff {
        unsigned long messageId = 0;
        std::list<std::string> texts;
    };

    // One stored key as the recorders see it; a protected value shows as
    // kMaskedValue.
    struct RegistryKey {
        std::string path;
        std::string name;
        std::string type;
        std::string value;
        std::string comment;
        bool isProtected = false;
    };

    // Difference messages: path, name and value; path, name, old and new
    // value; path and name.
    static constexpr unsigned long kKeyAddedMsg = 0x55000F01;
    static constexpr unsigned long kKeyChangedMsg = 0x55000F02;
    static constexpr unsigned long kKeyRemovedMsg = 0x55000F03;
    static constexpr const char* kMaskedValue = "********";
    // The result of every failed operation (the reason is logged).
    static constexpr int kFailed = 3;

    explicit KzRegistryManagerSvr(DBtran* tran = nullptr) : m_tran(tran) {}

    // Appends each console key to `to` as an application key, in order.
    static void EvGuiToApp(const std::vector<EVGui::RegistryKeyInfo>& from, std::vector<App::RegistryKeyInfo>& to);

    // Saves `keys` for the entity (a client, client group or user group):
    // a key marked deleted is removed, any other is added or updated; keys
    // not named stay. Each change goes to `diff`, once all are written.
    // `changed` tells whether a stored key changed, `removed` whether one was
    // removed. 0, or kFailed with nothing written.
    int saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity, std::vector<App::RegistryKeyInfo>& keys,
                                RegDiff& diff, bool& changed, bool& removed);
    int saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity, std::vector<App::RegistryKeyInfo>& keys,
                                RegDiff& diff, bool& changed);
    int saveRegistryKeysFromCLI(const KzEntities::GenericEntity& entity, std::vector<App::RegistryKeyInfo>& keys,
                                RegDiff& diff, bool* changed);
    // Saves the key list (field 3) of `keys` for a client, recording the
    // differences in `diffs`.
    int saveRegistryKeysInDB(uint64_t clientId, EVGui::RegistryTaskResp& keys, std::list<registryKeyDiff>& diffs);
    // Answers the keys that `request` (an App::FetchClientRegistry) asks for
    // with the client's stored keys of the same path and name: its key list
    // is replaced by the keys found, each with its type and value (a
    // protected value as kMaskedValue); a key the client does not keep is
    // left out. 0, or kFailed.
    int fetchClientRegistryList(App::FetchClientRegistry& request, unsigned long clientId);
    // Replaces the key list of `keys` with the stored keys of the entity,
    // by path and name.
    int getRegistryKeysFromDB(const KzEntities::GenericEntity& entity, EVGui::RegistryTaskResp& keys);

    // Queues a client's registry update (token, client, group, details) on
    // `tran`: 1 when queued. The work queue registers it (it sits above this
    // layer).
    using WorkItemSubmitter = int (*)(int token, unsigned long clientId, unsigned long groupId,
                                      const std::string& details, DBtran* tran);
    static void registerWorkItemSubmitter(WorkItemSubmitter submitter);
    // The group's keys to the clients of `clientsToReceive`, their withdrawal
    // from those of `clientsToLose` (a client's own keys of the same path and
    // name stay), one registry work item per client; `deleted` says that the
    // group is gone, so its former members withdraw every key it gave them.
    // The keys removed from the group since its last push are withdrawn from
    // both lists' clients, and then forgotten.
    int modifyClientGroupAssociation(uint64_t clientGroupId, std::list<unsigned long>& clientsToReceive,
                                     std::list<unsigned long>& clientsToLose, bool deleted);
    // The group's keys to every member client.
    int pushRegistryKeysToClientGroup(uint64_t clientGroupId);
    // The client's own keys to the client: one registry work item; 0, or
    // kFailed when it was not queued.
    int pushRegistryKeysToClient(unsigned long clientId, bool);
    // Forgets a deleted group's keys and the keys removed from it: 0, or
    // kFailed.
    int removeClientGroupKeys(uint64_t clientGroupId);
    // The search cloud's keys to each of its nodes: one registry work item
    // per node; 0, or kFailed when one was not queued.
    int pushRegistryKeysToSearchCloud(uint64_t cloudId);
    // The push thread's body: the work a manageEntityAssociationInfo names,
    // which the thread owns and frees. Entity type kSearchCloudPush pushes
    // a search cloud's keys to its nodes.
    static int ManageGroupAssociationAndRegPush(void* record);
    static constexpr int kSearchCloudPush = 168;
    // The keys of the groups client `clientId` joined to it, those of the
    // groups it left withdrawn, as for a group that gains or loses the
    // client; 0, or the first failure's status.
    int modifyClientAssociation(unsigned long clientId, const std::list<unsigned long>& groupsJoined,
                                const std::list<unsigned long>& groupsLeft);
    // A company marked for deletion: its users no longer receive its
    // additional settings (KzProviderRegistryUsers); the keys stay for the
    // staged deletion. 0, or kFailed.
    int modifyCompanyAssociationForDeleteOperation(uint64_t companyId);
    // The users that receive the additional settings of provider
    // `providerId` (entity type 61), in id order. 0, or kFailed.
    int GetUserListForProvider(uint64_t providerId, std::list<unsigned long>& users);
    // Users `users` no longer receive the provider's settings; `deleted`
    // says that the provider is gone, so its keys are forgotten too. 0, or
    // kFailed with nothing changed.
    int modifyProviderAssociation(uint64_t providerId, const std::list<unsigned long>& users, bool deleted);
    // The provider's users (of its directory or its company) receive its
    // settings. 0, or kFailed.
    int addAdditionalSettingsForProvider(uint64_t providerId);
    // The users of user group `groupId` (entity type 15) that receive its
    // settings: `usersToReceive` join, `usersToLose` leave; `deleted` says
    // that the group is gone, so every user leaves and its keys are
    // forgotten. The last number selects nothing. 0, or kFailed with nothing
    // changed.
    int modifyUserGroupAssociation(uint64_t groupId, const std::list<unsigned long>& usersToReceive,
                                   const std::list<unsigned long>& usersToLose, bool deleted, int);
    // The group's member users receive its settings. 0, or kFailed.
    int addAdditionalSettingsForUserGroup(uint64_t groupId);

private:
    static constexpr int64_t kClientGroupEntity = 28;
    static constexpr int64_t kSearchCloudEntity = 150;
    struct EntityRef {
        int64_t type;
        int64_t id;
    };
    static bool entityRef(const KzEntities::GenericEntity& entity, EntityRef& ref);
    int save(const EntityRef& ref, const std::vector<App::RegistryKeyInfo>& keys, RegDiff& diff, bool& changed,
             bool& removed);

    DBtran* m_tran;
};
