// The recipients of a rule merged into the detail: one model for every kind,
// what differs between the kinds is a row of the kind table.

#include "Db/Tbl/NTnotificationExternalGroups.h"
#include "Db/Tbl/NTnotificationGroups.h"
#include "Db/Tbl/NTnotificationNonOmbrelUsers.h"
#include "Db/Tbl/NTnotificationUsers.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace alerts {

// How entries of a kind are told apart.
enum class Match {
    Id,              // id and level
    Address,         // address and level, letters exact
    AddressAnyCase,  // address and level ignoring case; every match goes, adds take no duplicate test
};

struct RecipientKind {
    const char* tag;
    const char* getting;
    const char* notSetting[2];  // first level, escalated
    int flags[2];
    FkField lists[3];  // main list, recipient type 1, recipient type 2
    Match match;
};

template <class Entity>
struct IdRecipientKind {
    const RecipientKind& kind;
    FkField records[2];  // the rule's record lists by level
    FkField entities, operation, recipientType;
    FkField id, name;
    bool (AlertMsgManager::*validate)(std::vector<Entity>&);
};

}  // namespace alerts

namespace {

using alerts::Match;
using alerts::RecipientKind;
namespace D = alerts::Detail;
namespace Entry = KZGui::IdIdNameFields;
namespace UserList = KZGui::NTUserListFields;
namespace GroupList = KZGui::NTUserGroupListFields;
using M = AlertMsgManager;

constexpr int kLookupIsolation = 4;

enum KindRow { kUserRow, kGroupRow, kDirectoryGroupRow, kEmailRow, kTypedEmailRow };

const RecipientKind kKinds[] = {
    {"setUserList",
     "Getting  userList ",
     {"Not setting user information", "Not setting escalated user information"},
     {M::kUsers, M::kEscalatedUsers},
     {D::users, D::users1, D::users2},
     Match::Id},
    {"setUserGroupList",
     "Getting  User group list",
     {"Not setting user group information", "Not setting escalated user group information"},
     {M::kUserGroups, M::kEscalatedUserGroups},
     {D::userGroups, D::userGroups1, D::userGroups2},
     Match::Id},
    {"setAdUserGroupList",
     "Getting  external User group list",
     {"Not setting external User group list", "Not setting escalated external User group list"},
     {M::kDirectoryGroups, M::kEscalatedDirectoryGroups},
     {D::directoryGroups, D::directoryGroups1, D::directoryGroups2},
     Match::Id},
    {"setNonOmbrelUserList",
     "Getting  nonOmbrel userList ",
     {"Not setting nonOmbrel user information", "Not setting nonOmbrel escalated user information"},
     {M::kEmailRecipients, M::kEscalatedEmailRecipients},
     {D::emailRecipients, D::emailRecipients1, D::emailRecipients2},
     Match::Address},
    {"setNonOmbrelUserListNew",
     "Getting  nonOmbrel userList ",
     {"Not setting new nonOmbrel user information", "Not setting new nonOmbrel user information"},
     {M::kEmailRecipientsNew, M::kEmailRecipientsNew},
     {D::emailRecipients, D::emailRecipients1, D::emailRecipients2},
     Match::AddressAnyCase},
};

const alerts::IdRecipientKind<KzEntities::UserEntity> kUserSource{kKinds[kUserRow],
                                                                  {alerts::Rule::users, alerts::Rule::escalatedUsers},
                                                                  UserList::users,
                                                                  UserList::listOperation,
                                                                  UserList::recipientType,
                                                                  KzEntities::UserEntityFields::id,
                                                                  KzEntities::UserEntityFields::name,
                                                                  &AlertMsgManager::isValidUserList};

const alerts::IdRecipientKind<KzEntities::UserGroupEntity> kGroupSources[] = {
    {kKinds[kGroupRow],
     {alerts::Rule::userGroups, alerts::Rule::escalatedUserGroups},
     GroupList::userGroups,
     GroupList::listOperation,
     GroupList::recipientType,
     KzEntities::UserGroupEntityFields::userGroupId,
     KzEntities::UserGroupEntityFields::userGroupName,
     &AlertMsgManager::isValidUserGroupList},
    {kKinds[kDirectoryGroupRow],
     {alerts::Rule::directoryGroups, alerts::Rule::escalatedDirectoryGroups},
     GroupList::userGroups,
     GroupList::listOperation,
     GroupList::recipientType,
     KzEntities::UserGroupEntityFields::userGroupId,
     KzEntities::UserGroupEntityFields::userGroupName,
     &AlertMsgManager::isValidAdUserGroupList},
};

bool sameAnyCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// What tells two entries of a kind apart.
std::string keyOf(Match match, const KZGui::IdIdName& entry) {
    const std::string level = std::to_string(entry.getint64(Entry::escalationLevel)) + ':';
    return level + (match == Match::Id ? std::to_string(entry.getint64(Entry::id)) : entry.getstring(Entry::name));
}

KZGui::IdIdName entryOf(int64_t id, int64_t level, const std::string& name) {
    KZGui::IdIdName entry;
    entry.setint64(Entry::id, id);
    entry.setint64(Entry::escalationLevel, level);
    entry.setstring(Entry::name, name);
    return entry;
}

void eraseLevel(std::vector<KZGui::IdIdName>& list, int64_t level) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [level](const KZGui::IdIdName& e) { return e.getint64(Entry::escalationLevel) == level; }),
        list.end());
}

}  // namespace

std::vector<KZGui::IdIdName>& AlertMsgManager::recipientList(const RecipientKind& kind, int64_t recipientType) {
    return alerts::listOf<KZGui::IdIdName>(alertDetail,
                                           kind.lists[recipientType == 1 || recipientType == 2 ? recipientType : 0]);
}

void AlertMsgManager::mergeRecipients(const RecipientKind& kind, int level, int operation, int64_t recipientType,
                                      const std::vector<std::pair<KZGui::IdIdName, int64_t>>& given) {
    if (operation == 1) {
        if (kind.match == Match::AddressAnyCase) {
            // The typed lists go whole, both levels; the main list stays.
            recipientList(kind, 1).clear();
            recipientList(kind, 2).clear();
        } else {
            eraseLevel(recipientList(kind, recipientType), level);
        }
    }
    if (operation == 3) {
        for (const auto& [entry, type] : given) {
            const int64_t entryLevel = entry.getint64(Entry::escalationLevel);
            if (kind.match == Match::Id) {
                removeUserRGroup(static_cast<int>(entry.getint64(Entry::id)), static_cast<int>(entryLevel),
                                 &recipientList(kind, type));
            } else if (kind.match == Match::Address) {
                removeNonOmbrelUser(entry.getstring(Entry::name), static_cast<int>(entryLevel));
            } else {
                std::vector<KZGui::IdIdName>& list = recipientList(kind, type);
                const std::string address = entry.getstring(Entry::name);
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const KZGui::IdIdName& e) {
                                              return e.getint64(Entry::escalationLevel) == entryLevel &&
                                                     sameAnyCase(e.getstring(Entry::name), address);
                                          }),
                           list.end());
            }
        }
        return;
    }
    // Adds: the keys of each target list are gathered once.
    std::vector<std::unordered_set<std::string>> present(3);
    std::vector<bool> gathered(3, false);
    for (const auto& [entry, type] : given) {
        std::vector<KZGui::IdIdName>& list = recipientList(kind, type);
        if (kind.match != Match::AddressAnyCase) {
            const size_t slot = type == 1 || type == 2 ? static_cast<size_t>(type) : 0;
            if (!gathered[slot]) {
                for (const KZGui::IdIdName& e : list) present[slot].insert(keyOf(kind.match, e));
                gathered[slot] = true;
            }
            if (!present[slot].insert(keyOf(kind.match, entry)).second) continue;
        }
        list.push_back(entry);
    }
}

template <class Entity>
bool AlertMsgManager::setIdRecipients(KZGui::AlertRuleDetail& rule, bool escalated,
                                      const alerts::IdRecipientKind<Entity>& source) {
    const RecipientKind& kind = source.kind;
    const int level = escalated ? 2 : 1;
    EvDebug::DebugLvl(kind.tag, 4, "%s", kind.getting);
    if (!acts(rule, kind.flags[level - 1], kind.tag, kind.notSetting[level - 1])) return true;
    auto* records = rule.getlistobject(source.records[level - 1].pos, source.records[level - 1].num,
                                       source.records[level - 1].classKey, source.records[level - 1].fieldKey, false);
    if (!records) return true;
    for (FkMessageBase& record : *records) {
        std::vector<Entity> entities = *record.getlistobject<Entity>(
            source.entities.pos, source.entities.num, source.entities.classKey, source.entities.fieldKey, true);
        if (!(this->*source.validate)(entities)) return false;
        const int64_t type = record.getint64(source.recipientType);
        std::vector<std::pair<KZGui::IdIdName, int64_t>> given;
        given.reserve(entities.size());
        for (const Entity& entity : entities)
            given.emplace_back(entryOf(entity.getint64(source.id), level, entity.getstring(source.name)), type);
        mergeRecipients(kind, level, static_cast<int>(record.getint64(source.operation)), type, given);
    }
    return true;
}

bool AlertMsgManager::setUserList(KZGui::AlertRuleDetail rule, bool escalated) {
    return setIdRecipients(rule, escalated, kUserSource);
}

bool AlertMsgManager::setUserGroupList(KZGui::AlertRuleDetail rule, bool escalated) {
    return setIdRecipients(rule, escalated, kGroupSources[0]);
}

bool AlertMsgManager::setAdUserGroupList(KZGui::AlertRuleDetail rule, bool escalated) {
    return setIdRecipients(rule, escalated, kGroupSources[1]);
}

bool AlertMsgManager::setNonOmbrelUserList(KZGui::AlertRuleDetail rule, bool escalated) {
    const RecipientKind& kind = kKinds[kEmailRow];
    const int level = escalated ? 2 : 1;
    EvDebug::DebugLvl(kind.tag, 4, "%s", kind.getting);
    if (!acts(rule, kind.flags[level - 1], kind.tag, kind.notSetting[level - 1])) return true;
    auto* record = rule.getObjectAccessor<KZGui::NTNonOmbrelUserList>(
        false, escalated ? alerts::Rule::escalatedEmailRecipients : alerts::Rule::emailRecipients);
    if (!record) return true;
    std::vector<std::pair<KZGui::IdIdName, int64_t>> given;
    if (const auto* addresses = record->getliststring(KZGui::NTNonOmbrelUserListFields::addresses.pos,
                                                      KZGui::NTNonOmbrelUserListFields::addresses.num, 0, 0, false))
        for (const std::string& address : *addresses) given.emplace_back(entryOf(0, level, address), 0);
    mergeRecipients(kind, level, static_cast<int>(record->getint64(KZGui::NTNonOmbrelUserListFields::listOperation)), 0,
                    given);
    return true;
}

bool AlertMsgManager::setNonOmbrelUserListNew(KZGui::AlertRuleDetail rule) {
    const RecipientKind& kind = kKinds[kTypedEmailRow];
    EvDebug::DebugLvl(kind.tag, 4, "%s", kind.getting);
    if (!acts(rule, kind.flags[0], kind.tag, kind.notSetting[0])) return true;
    auto* record = rule.getObjectAccessor<KZGui::NonOmbrelUserList>(false, alerts::Rule::emailRecipientsNew);
    if (!record) return true;
    namespace Typed = KZGui::NTNonOmbrelUserFields;
    std::vector<std::pair<KZGui::IdIdName, int64_t>> given;
    for (const KZGui::NTNonOmbrelUser& user :
         alerts::listOf<KZGui::NTNonOmbrelUser>(*record, KZGui::NonOmbrelUserListFields::users))
        given.emplace_back(entryOf(0, user.getint64(Typed::escalationLevel), user.getstring(Typed::address)),
                           user.getint64(Typed::recipientType));
    mergeRecipients(kind, 0, static_cast<int>(record->getint64(KZGui::NonOmbrelUserListFields::listOperation)), 0,
                    given);
    return true;
}

int AlertMsgManager::removeUserRGroup(int id, int escalationLevel, std::vector<KZGui::IdIdName>* list) {
    if (!list) return 1;
    EvDebug::DebugLvl("removeUserRGroup", 4, "removing userGroupId :%d from old usergroupList ", id);
    auto found = std::find_if(list->begin(), list->end(), [&](const KZGui::IdIdName& e) {
        return e.getint64(Entry::id) == id && e.getint64(Entry::escalationLevel) == escalationLevel;
    });
    if (found != list->end()) list->erase(found);
    return 1;
}

int AlertMsgManager::removeNonOmbrelUser(std::string address, int escalationLevel) {
    EvDebug::DebugLvl("removeNonOmbrelUser", 4, "removing %s from old nonOmbrelUsername ", address.c_str());
    std::vector<KZGui::IdIdName>& list = recipientList(kKinds[kEmailRow], 0);
    auto found = std::find_if(list.begin(), list.end(), [&](const KZGui::IdIdName& e) {
        return e.getstring(Entry::name) == address && e.getint64(Entry::escalationLevel) == escalationLevel;
    });
    if (found != list.end()) list.erase(found);
    return 1;
}

namespace {

// The stored rows of one recipient table at a level, appended to the lists
// of their recipient type.
template <class Table, class Column>
void loadStored(AlertMsgManager& manager, const RecipientKind& kind, const char* text, const char* where,
                int escalationLevel, Column column) {
    EvDebug::DebugLvl(kind.tag, 4, "%s", text);
    Table rows(nullptr);
    rows.setWhere(where, manager.ruleId, escalationLevel);
    rows.setIsolationType(kLookupIsolation);
    int count = 0;
    while (getNextRow(&rows, &count, -1, 0) == 0) {
        const auto& row = *rows.getDataPtr();
        KZGui::IdIdName entry = column(row);
        entry.setint64(Entry::escalationLevel, row.escalationLevel);
        const int64_t type = row.recipientType;
        alerts::listOf<KZGui::IdIdName>(manager.alertDetail, kind.lists[type == 1 || type == 2 ? type : 0])
            .push_back(std::move(entry));
    }
}

KZGui::IdIdName withId(int64_t id) {
    KZGui::IdIdName entry;
    entry.setint64(Entry::id, id);
    return entry;
}

}  // namespace

int AlertMsgManager::getPreviousUserList(int escalationLevel) {
    loadStored<NTnotificationUsers>(*this, kKinds[kUserRow], "Getting previous user list associated to alert",
                                    "NTnotificationID = %d and escalationLevel = %d ", escalationLevel,
                                    [](const NTnotificationUsers_t& row) { return withId(row.userId); });
    return 1;
}

int AlertMsgManager::getPreviousUserGroupList(int escalationLevel) {
    loadStored<NTnotificationGroups>(*this, kKinds[kGroupRow], "Getting previous user group list associated to alert ",
                                     "NTnotificationID = %d and escalationLevel = %d ", escalationLevel,
                                     [](const NTnotificationGroups_t& row) { return withId(row.groupId); });
    return 1;
}

int AlertMsgManager::getPreviousAdUserGroupList(int escalationLevel) {
    loadStored<NTnotificationExternalGroups>(
        *this, kKinds[kDirectoryGroupRow], "Getting previous external user group list associated to alert ",
        "NTnotificationID = %d and escalationLevel = %d ", escalationLevel,
        [](const NTnotificationExternalGroups_t& row) { return withId(row.externalGroupId); });
    return 1;
}

int AlertMsgManager::getPreviousNonOmbrelUserList(int escalationLevel) {
    loadStored<NTnotificationNonOmbrelUsers>(*this, kKinds[kEmailRow],
                                             "Getting previous non ombrel user list associated to alert ",
                                             "NTnotificationID = %d and escalationLevel = %d", escalationLevel,
                                             [](const NTnotificationNonOmbrelUsers_t& row) {
                                                 KZGui::IdIdName entry = withId(0);
                                                 entry.setstring(Entry::name, row.nonOmbrelUserName);
                                                 return entry;
                                             });
    return 1;
}

void splitString(std::string text, std::vector<std::string>& out, char separator) {
    int32_t start = 0;
    for (;;) {
        const std::string::size_type found = text.find(separator, static_cast<std::string::size_type>(start));
        if (found == std::string::npos) {
            out.push_back(text.substr(static_cast<std::string::size_type>(start)));
            return;
        }
        out.push_back(text.substr(static_cast<std::string::size_type>(start), found - start));
        start = static_cast<int32_t>(found) + 1;
    }
}
