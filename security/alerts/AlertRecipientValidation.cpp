// The recipients' validators: ids checked, names resolved to ids, and the
// directory users and groups of a rule added through the sharing batch.

#include "Db/Cursor/AppAddMissingUserEntities.h"
#include "Db/Tbl/UMGroups.h"
#include "Db/Tbl/UMUsers.h"
#include "catalogue/messages/SecurityAlerts.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <charconv>
#include <unordered_map>

namespace {

namespace Share = App::ShareUserInfoFields;
namespace UserFields = KzEntities::UserEntityFields;
namespace GroupFields = KzEntities::UserGroupEntityFields;

constexpr int kLookupIsolation = 4;

// A name of the form DOMAIN\name.
bool isDirectoryName(const std::string& name) { return !name.empty() && name.find('\\') != std::string::npos; }

// The id of a look-up's one row: 0 with the id, else the fetch's status (a
// name that several rows hold, 1004, names none of them).
template <class Table>
int idOf(Table& table, int& id) {
    table.setIsolationType(kLookupIsolation);
    if (const int rc = getOneRow(&table, false, -1, 0)) return rc;
    id = table.getDataPtr()->id;
    return 0;
}

// An id the batch answered: decimal digits naming a positive 32-bit number.
bool readId(const char* text, int& id) {
    const char* end = text + std::char_traits<char>::length(text);
    auto [stop, error] = std::from_chars(text, end, id);
    return error == std::errc() && stop == end && text != end && *text != '-' && id > 0;
}

std::string shareName(App::ShareUserInfo& entry, bool user) {
    if (user) {
        const auto* entity = entry.getObjectAccessor<KzEntities::UserEntity>(false, Share::user);
        return entity ? entity->getstring(UserFields::name) : std::string();
    }
    const auto* group = entry.getObjectAccessor<KzEntities::ExternalGroupEntity>(false, Share::externalGroup);
    return group ? group->getstring(KzEntities::ExternalGroupEntityFields::externalGroupName) : std::string();
}

// Gives each entity without id whose name the batch answered that id.
template <class Entity>
void takeIds(std::vector<Entity>& entities, const FkField& idField, const FkField& nameField,
             const std::vector<std::pair<std::string, int>>& added) {
    std::unordered_map<std::string, int> ids;
    for (const auto& [name, id] : added) ids.emplace(name, id);
    for (Entity& entity : entities) {
        if (entity.getint64(idField) > 0) continue;
        auto found = ids.find(entity.getstring(nameField));
        if (found != ids.end()) entity.setint64(idField, found->second);
    }
}

}  // namespace

int getUserIdFromLogin(int& id, std::string login) {
    id = 0;
    UMUsers users(nullptr);
    users.setWhere("login = '%s'", login);
    return idOf(users, id);
}

int getUserGroupIdFromName(int& id, std::string name) {
    id = 0;
    UMGroups groups(nullptr);
    const std::string::size_type slash = name.find('\\');
    if (slash == std::string::npos)
        groups.setWhere("name = '%s'", name);
    else
        groups.setWhere("name = '%s' and umdsProviderId in (select id from UMDSProviders where domainName = '%s')",
                        name.substr(slash + 1), name.substr(0, slash));
    return idOf(groups, id);
}

bool AlertMsgManager::recordMessage(unsigned long messageId, const std::string& argument) {
    event << argument.c_str();
    return recordMessage(messageId);
}

bool AlertMsgManager::fetchUserGroupName(int groupId, std::string& name) {
    const char* tag = "fetchUserGroupName";
    EvDebug::DebugLvl(tag, 4, "Fetching userGroup name");
    UMGroups groups(nullptr);
    groups.setWhere("id = %d", groupId);
    groups.setIsolationType(kLookupIsolation);
    const int rc = getOneRow(&groups, false, -1, 0);
    if (rc != 0 && rc != 1004) {
        EvDebug::Error(tag, " Error : Given userGroupId seems to be invalid usergroupId [%d] not found from table",
                       groupId);
        return false;
    }
    name = groups.getDataPtr()->name;
    return true;
}

bool AlertMsgManager::addDirectoryEntries(App::ShareInfo& share, bool user,
                                          std::vector<std::pair<std::string, int>>& added) {
    const char* tag = user ? "isValidUserList" : "isValidAdUserGroupList";
    const unsigned long messageId = user ? Msg::UserNotFound : Msg::UserGroupNotFound;
    std::vector<App::ShareUserInfo>& entries = alerts::listOf<App::ShareUserInfo>(share, App::ShareInfoFields::users);
    const std::string first = shareName(entries.front(), user);
    std::string xml = share.getSerializedXMLString(true);
    App::GenericResp response;
    if (int code = SharingConfig(static_cast<unsigned long long>(userId), localeId, false, nullptr)
                       .addMissingInfo(&share, xml, response)) {
        EvDebug::Error(tag,
                       user ? "Error [%d] in filling missing info for user [%s]"
                            : "Error [%d] in filling missing info for user group [%s]",
                       code, xml.c_str());
        return recordMessage(messageId, first);
    }
    xml = share.getSerializedXMLString(true);
    AppAddMissingUserEntities batch(dbTran);
    batch.setValues(userId, static_cast<int>(localeId), xml.c_str());
    int rows = 0, rc;
    while ((rc = getNextRow(&batch, &rows, -1, 0)) == 0) {
        const AppAddMissingUserEntities_t& row = *batch.getDataPtr();
        if (!row.o_entityId || !row.o_entityName) continue;
        int id = 0;
        if (!readId(row.o_entityId, id)) {
            EvDebug::Error(tag, "Error : the id [%s] given for [%s] is not a number", row.o_entityId, row.o_entityName);
            return recordMessage(messageId, first);
        }
        added.emplace_back(row.o_entityName, id);
    }
    if (rc != 100) {
        EvDebug::Error(tag, user ? "Error [%d] in adding user [%s] " : "Error [%d] in adding user group [%s] ", rc,
                       first.c_str());
        return recordMessage(messageId, first);
    }
    return true;
}

bool AlertMsgManager::isValidUserList(std::vector<KzEntities::UserEntity>& users) {
    const char* tag = "isValidUserList";
    EvDebug::DebugLvl(tag, 4, "Validating User List ");
    App::ShareInfo share;
    std::vector<App::ShareUserInfo>& entries = alerts::listOf<App::ShareUserInfo>(share, App::ShareInfoFields::users);
    for (KzEntities::UserEntity& user : users) {
        const int64_t id = user.getint64(UserFields::id);
        const std::string name = user.getstring(UserFields::name);
        int result;
        if (id <= 0 && isDirectoryName(name)) {
            EvDebug::DebugLvl(tag, 4, "Adding user [%s]", name.c_str());
            App::ShareUserInfo entry;
            KzEntities::UserEntity directoryUser;
            directoryUser.setint64(UserFields::id, 0);
            directoryUser.setstring(UserFields::name, name);
            entry.setObjectAccessor(Share::user, directoryUser);
            entry.setint64(Share::userType, 1);
            entries.push_back(std::move(entry));
            continue;
        }
        if (id > 0) {
            char found[1024];
            result = EvExternal(0).getUserName(static_cast<unsigned long>(id), found, dbTran) == 1 ? 0 : 1;
        } else {
            int resolved = 0;
            result = getUserIdFromLogin(resolved, name);
            user.setint64(UserFields::id, resolved);
        }
        if (result != 0) {
            EvDebug::Error(tag, "Error :Given userId is not present in database ");
            return recordMessage(Msg::UserNotFound, name);
        }
    }
    if (entries.empty()) return true;
    std::vector<std::pair<std::string, int>> added;
    if (!addDirectoryEntries(share, true, added)) return false;
    takeIds(users, UserFields::id, UserFields::name, added);
    return true;
}

bool AlertMsgManager::isValidUserGroupList(std::vector<KzEntities::UserGroupEntity>& groups) {
    const char* tag = "isValidUserGroupList";
    EvDebug::DebugLvl(tag, 4, "Validating UserGroup list ");
    for (KzEntities::UserGroupEntity& group : groups) {
        const int64_t id = group.getint64(GroupFields::userGroupId);
        const std::string name = group.getstring(GroupFields::userGroupName);
        int result;
        if (id < 1) {
            int resolved = 0;
            result = getUserGroupIdFromName(resolved, name);
            group.setint64(GroupFields::userGroupId, resolved);
        } else {
            char found[1024];
            EvExternal(0).getGroupName(static_cast<int>(id), found, &result, dbTran);
        }
        if (result != 0) {
            EvDebug::Error(tag, "Error :Given userGroupId is not present in database ");
            return recordMessage(Msg::UserGroupNotFound, name);
        }
    }
    return true;
}

bool AlertMsgManager::isValidAdUserGroupList(std::vector<KzEntities::UserGroupEntity>& groups) {
    const char* tag = "isValidAdUserGroupList";
    EvDebug::DebugLvl(tag, 4, "Validating  external UserGroup list ");
    App::ShareInfo share;
    std::vector<App::ShareUserInfo>& entries = alerts::listOf<App::ShareUserInfo>(share, App::ShareInfoFields::users);
    for (KzEntities::UserGroupEntity& group : groups) {
        const int64_t id = group.getint64(GroupFields::userGroupId);
        const std::string name = group.getstring(GroupFields::userGroupName);
        int result;
        if (id <= 0 && isDirectoryName(name)) {
            EvDebug::DebugLvl(tag, 4, "Adding user group [%s]", name.c_str());
            App::ShareUserInfo entry;
            KzEntities::ExternalGroupEntity directoryGroup;
            directoryGroup.setint64(KzEntities::ExternalGroupEntityFields::externalGroupId, 0);
            directoryGroup.setstring(KzEntities::ExternalGroupEntityFields::externalGroupName, name);
            entry.setObjectAccessor(Share::externalGroup, directoryGroup);
            entry.setint64(Share::userType, 4);
            entries.push_back(std::move(entry));
            continue;
        }
        if (id > 0) {
            char found[1024];
            EvExternal(0).getGroupName(static_cast<int>(id), found, &result, dbTran);
        } else {
            int resolved = 0;
            result = getUserGroupIdFromName(resolved, name);
            group.setint64(GroupFields::userGroupId, resolved);
        }
        if (result != 0) {
            EvDebug::Error(tag, "Error :Given external userGroupId is not present in database ");
            return recordMessage(Msg::UserGroupNotFound, name);
        }
    }
    if (entries.empty()) return true;
    std::vector<std::pair<std::string, int>> added;
    if (!addDirectoryEntries(share, false, added)) return false;
    takeIds(groups, GroupFields::userGroupId, GroupFields::userGroupName, added);
    return true;
}
