// The application-type filter of a rule: application types and groups, kept
// without a group and its members listed together.

#include "Db/Tbl/APP_AppTypeGroup.h"
#include "Db/Tbl/APP_AppTypeGroupAssoc.h"
#include "Db/Tbl/APP_jOVType.h"
#include "Db/Tbl/NTAlertType.h"
#include "Db/Tbl/NTnotificationProp.h"
#include "catalogue/messages/SecurityAlerts.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertFields.h"
#include "security/alerts/AlertMsgManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

namespace Entity = KzEntities::GenericEntityFields;
namespace Filter = KZGui::Record1Fields;

constexpr int kLookupIsolation = 4;
constexpr int kAppType = 79;
constexpr int kAppGroup = 78;
// Group 1 covers the members of group 22 through an entry of its own.
constexpr int kAllAgentsGroup = 1;
constexpr int kCoveredGroup = 22;
constexpr int kAcceptsAppFilter = 16;

constexpr int kSupportedGroups[] = {1,  2,  3,  5,   6,   7,   8,   10,  11,  12,  13,  14, 67,
                                    68, 83, 90, 100, 101, 104, 111, 114, 115, 129, 134, 135};

const FkField& idFieldOf(int64_t type) { return type == kAppType ? Entity::appTypeId : Entity::appGroupId; }

KzEntities::GenericEntity filterEntry(int64_t type, int64_t id) {
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, type);
    entity.setint64(idFieldOf(type), id);
    return entity;
}

bool isEntry(const KzEntities::GenericEntity& entity, int64_t type, int64_t id) {
    return entity.getint64(Entity::entityType) == type && entity.getint64(idFieldOf(type)) == id;
}

// The `column` of `where`'s association rows, in row order.
template <class... A>
std::vector<int> associations(int APP_AppTypeGroupAssoc_t::*column, const char* where, const A&... args) {
    APP_AppTypeGroupAssoc rows(nullptr);
    rows.setWhere(where, args...);
    rows.setIsolationType(kLookupIsolation);
    std::vector<int> values;
    int count = 0;
    while (getNextRow(&rows, &count, -1, 0) == 0) values.push_back(rows.getDataPtr()->*column);
    return values;
}

template <class... A>
std::vector<int> memberTypes(const char* where, const A&... args) {
    return associations(&APP_AppTypeGroupAssoc_t::appTypeId, where, args...);
}

template <class... A>
bool anyAssociation(const char* where, const A&... args) {
    APP_AppTypeGroupAssoc rows(nullptr);
    rows.setWhere(where, args...);
    rows.setIsolationType(kLookupIsolation);
    const int rc = getOneRow(&rows, false, -1, 0);
    return rc == 0 || rc == 1004;
}

}  // namespace

std::vector<int> AlertMsgManager::getAllSupportedAppGroups() {
    return std::vector<int>(std::begin(kSupportedGroups), std::end(kSupportedGroups));
}

bool AlertMsgManager::isFilterListValid(std::vector<KzEntities::GenericEntity> entities) {
    const char* tag = "isFilterListValid";
    for (const KzEntities::GenericEntity& entity : entities) {
        const int64_t type = entity.getint64(Entity::entityType);
        unsigned long messageId = 0;
        int argument = 0;
        if (type == kAppType) {
            argument = static_cast<int>(entity.getint64(Entity::appTypeId));
            APP_jOVType types(nullptr);
            types.setWhere("type = %d and type <> 0", argument);
            types.setIsolationType(kLookupIsolation);
            const int rc = getOneRow(&types, false, -1, 0);
            if (rc != 0 && rc != 1004) messageId = Msg::AppTypeFilterNotFound;
        } else if (type == kAppGroup) {
            argument = static_cast<int>(entity.getint64(Entity::appGroupId));
            APP_AppTypeGroup groups(nullptr);
            groups.setWhere("appTypeGroupId = %d and typeOfGroup = 0 and appTypeGroupId <> 0", argument);
            groups.setIsolationType(kLookupIsolation);
            const int rc = getOneRow(&groups, false, -1, 0);
            if (rc != 0 && rc != 1004) messageId = Msg::AppGroupFilterNotFound;
        } else {
            argument = static_cast<int>(type);
            messageId = Msg::FilterEntityTypeNotSupported;
        }
        if (messageId) {
            event << argument;
            recordMessage(messageId);
            EvDebug::DebugLvl(tag, 4, "%s", errorMsg.c_str());
            return false;
        }
    }
    return true;
}

bool AlertMsgManager::setAppTypeFilterList(KZGui::AlertRuleDetail rule) {
    const char* tag = "setAppTypeFilterList";
    if (!acts(rule, kAppTypeFilters, tag, "Not setting app type filter")) return true;
    NTAlertType alertType(nullptr);
    alertType.setWhere("id= %d and (actionsAllowed & %d)<>0",
                       static_cast<int>(rule.getint64(alerts::Rule::alertTypeId)), kAcceptsAppFilter);
    const int found = getOneRow(&alertType, false, -1, 0);
    if (found != 0 && found != 1004) return true;
    EvDebug::DebugLvl(tag, 4, "Getting  appTypeFilterList ");
    auto* request = rule.getObjectAccessor<KZGui::Record1>(true, alerts::Rule::appTypeFilters);
    const std::vector<KzEntities::GenericEntity> given =
        alerts::listOf<KzEntities::GenericEntity>(*request, Filter::entities);
    const int64_t operation = request->getint64(Filter::listOperation);
    if (!isFilterListValid(given)) return false;
    if (operation > 3) {
        recordMessage(Msg::FilterOperationNotSupported);
        EvDebug::DebugLvl(tag, 4, "%s", errorMsg.c_str());
        return false;
    }
    if (operation < 0) return true;
    auto& filters = *alertDetail.getObjectAccessor<KZGui::Record33>(true, alerts::Detail::appTypeFilters);
    std::vector<KzEntities::GenericEntity>& list =
        alerts::listOf<KzEntities::GenericEntity>(filters, KZGui::Record33Fields::entities);
    const size_t before = list.size();
    if (operation == 1) {
        list.clear();
        EvDebug::DebugLvl(tag, 4, "overwrite appTypeFilter");
    }
    for (const KzEntities::GenericEntity& entity : given) {
        const int64_t type = entity.getint64(Entity::entityType);
        const int id = static_cast<int>(entity.getint64(idFieldOf(type)));
        if (operation == 3) {
            removeAppTypeFilter(id, static_cast<KzEntities::EntityType>(type));
            continue;
        }
        bool listed = std::any_of(list.begin(), list.end(), [&](const auto& e) { return isEntry(e, type, id); });
        if (!listed && operation == 2 && list.empty()) listed = true;
        if (!listed && type == kAppType)
            for (int group :
                 associations(&APP_AppTypeGroupAssoc_t::appGroupId, "appTypeId = %d and typeOfGroup = 0", id))
                listed = listed || std::any_of(list.begin(), list.end(),
                                               [&](const auto& e) { return isEntry(e, kAppGroup, group); });
        if (!listed && type == kAppGroup && id == kCoveredGroup)
            listed = std::any_of(list.begin(), list.end(),
                                 [](const auto& e) { return e.getint64(Entity::appGroupId) == kAllAgentsGroup; });
        if (!listed && type == kAppGroup) {
            for (int member : memberTypes("appGroupId = %d and typeOfGroup = 0 and appTypeId not in (select appTypeId "
                                          "from APP_AppTypeGroupAssoc where appGroupId = %d) ",
                                          id, kCoveredGroup)) {
                if (list.empty()) break;
                removeAppTypeFilter(member, static_cast<KzEntities::EntityType>(kAppType));
            }
            if (id == kAllAgentsGroup && !list.empty())
                removeAppTypeFilter(kCoveredGroup, static_cast<KzEntities::EntityType>(kAppGroup));
        }
        if (!listed) list.push_back(filterEntry(type, id));
    }
    if (operation == 3 && list.empty() && before != 0) {
        const char* text = "AppTypeFilter cannot be empty. Deletion failed";
        EvDebug::DebugLvl(tag, 4, "%s", text);
        setErrorMsg(text);
        return false;
    }
    return true;
}

int AlertMsgManager::removeAppTypeFilter(int id, KzEntities::EntityType type) {
    EvDebug::DebugLvl("removeAppTypeFilter", 4, "removing appTypeId :%d from old appTypeFilterList ", id);
    auto& filters = *alertDetail.getObjectAccessor<KZGui::Record33>(true, alerts::Detail::appTypeFilters);
    std::vector<KzEntities::GenericEntity>& list =
        alerts::listOf<KzEntities::GenericEntity>(filters, KZGui::Record33Fields::entities);
    if (list.empty()) {
        // No restriction: every supported group, then the removal from them.
        for (int group : getAllSupportedAppGroups()) list.push_back(filterEntry(kAppGroup, group));
        return removeAppTypeFilter(id, type);
    }
    const std::vector<KzEntities::GenericEntity> copy = list;
    auto found = std::find_if(copy.begin(), copy.end(), [&](const auto& e) { return isEntry(e, type, id); });
    if (found != copy.end()) {
        list.erase(list.begin() + (found - copy.begin()));
        return 1;
    }
    // Splits the entry at `at` (a group) into `members`.
    auto split = [&](std::vector<KzEntities::GenericEntity>::const_iterator at, const std::vector<int>& members,
                     bool coveredGroupToo) {
        std::vector<KzEntities::GenericEntity> added;
        for (int member : members) added.push_back(filterEntry(kAppType, member));
        if (coveredGroupToo) added.push_back(filterEntry(kAppGroup, kCoveredGroup));
        list.erase(list.begin() + (at - copy.begin()));
        list.insert(list.end(), added.begin(), added.end());
    };
    if (type == kAppGroup && id != kCoveredGroup) {
        for (int member : memberTypes("appGroupId = %d and typeOfGroup =0 ", id))
            list.erase(
                std::remove_if(list.begin(), list.end(), [&](const auto& e) { return isEntry(e, kAppType, member); }),
                list.end());
    } else if (type == kAppType) {
        for (auto entry = copy.begin(); entry != copy.end(); ++entry) {
            if (entry->getint64(Entity::entityType) != kAppGroup) continue;
            const int group = static_cast<int>(entry->getint64(Entity::appGroupId));
            if (!anyAssociation("appGroupId=%d and appTypeId=%d and typeOfGroup = 0", group, id)) continue;
            split(entry,
                  memberTypes("appGroupId = %d and appTypeId <> %d and typeOfGroup = 0 and appTypeId not in ( select "
                              "appTypeId from APP_AppTypeGroupAssoc where appGroupId = %d )",
                              group, id, kCoveredGroup),
                  group == kAllAgentsGroup);
            break;
        }
    } else {
        auto entry = std::find_if(copy.begin(), copy.end(),
                                  [](const auto& e) { return isEntry(e, kAppGroup, kAllAgentsGroup); });
        if (entry != copy.end())
            split(entry,
                  memberTypes("appGroupId = %d and typeOfGroup = 0 and appTypeId not in (select appTypeId from "
                              "APP_AppTypeGroupAssoc with (NOLOCK) where appGroupId = %d )",
                              kAllAgentsGroup, kCoveredGroup),
                  false);
    }
    return 1;
}

int AlertMsgManager::getPreviousAppTypeFilterList() {
    const char* tag = "getPreviousAppTypeFilterList";
    EvDebug::DebugLvl(tag, 4, "Getting previous app type filter list associated to alert ");
    const auto* alert = listItem().getObjectAccessor<KZGui::IdName>(false, alerts::Item::alert);
    const int alertId = alert ? static_cast<int>(alert->getint64(KZGui::IdNameFields::id)) : 0;
    std::vector<KzEntities::GenericEntity> entries;
    for (const auto& [name, type] :
         {std::pair{"App Type Filter", kAppType}, std::pair{"App Group Filter", kAppGroup}}) {
        NTnotificationProp rows(nullptr);
        rows.setWhere("componentNameId = %d and attrName = '%s' ", alertId, name);
        rows.setIsolationType(kLookupIsolation);
        int count = 0;
        while (getNextRow(&rows, &count, -1, 0) == 0) {
            const char* value = rows.getDataPtr()->attrVal;
            entries.push_back(filterEntry(type, value ? std::strtol(value, nullptr, 10) : 0));
        }
    }
    auto& filters = *alertDetail.getObjectAccessor<KZGui::Record33>(true, alerts::Detail::appTypeFilters);
    filters.setlistobject(KZGui::Record33Fields::entities, entries);
    return 1;
}
