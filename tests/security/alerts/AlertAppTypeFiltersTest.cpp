// The application-type filter of a rule on a small catalogue: types 13, 14,
// 29, 33, 50; group 1 holds 13, 14, 29, 33, group 2 holds 13, 14, group 3
// holds 14, 50 and group 22 holds 29. Alert type 3 takes filters, type 4 not.

#include "platform/db/DBtran.h"
#include "security/alerts/AlertMsgManager.h"
#include "tests/security/alerts/AlertFixture.h"

#include <gtest/gtest.h>

namespace alert_app_type_filters_test {

namespace Detail = KZGui::AlertDetailFields;
namespace Rule = KZGui::AlertRuleDetailFields;
namespace Entity = KzEntities::GenericEntityFields;

// Filter entries as type and id: {79, 13} an application type, {78, 2} a group.
using Filters = std::vector<std::pair<int64_t, int64_t>>;

class AlertAppTypeFiltersTest : public AlertFixture {
protected:
    void SetUp() override {
        AlertFixture::SetUp();
        sql("UPDATE NTAlertType SET actionsAllowed = 16 WHERE id = 3");
        sql("INSERT INTO APP_jOVType (type) VALUES (13), (14), (29), (33), (50)");
        sql("INSERT INTO APP_AppTypeGroup (typeOfGroup, appTypeGroupId, groupName) VALUES (0, 1, 'All'), "
            "(0, 2, 'Files'), (0, 3, 'Databases'), (0, 22, 'Covered'), (1, 9, 'Other kind')");
        sql("INSERT INTO APP_AppTypeGroupAssoc (typeOfGroup, appGroupId, appTypeId) VALUES (0, 1, 13), (0, 1, 14), "
            "(0, 1, 29), (0, 1, 33), (0, 2, 13), (0, 2, 14), (0, 3, 14), (0, 3, 50), (0, 22, 29)");
    }

    static std::vector<KzEntities::GenericEntity> entities(const Filters& filters) {
        std::vector<KzEntities::GenericEntity> list;
        for (const auto& [type, id] : filters) {
            KzEntities::GenericEntity entity;
            entity.setint64(Entity::entityType, type);
            entity.setint64(type == 79 ? Entity::appTypeId : Entity::appGroupId, id);
            list.push_back(entity);
        }
        return list;
    }
    static Filters filtersOf(KZGui::AlertDetail& detail) {
        Filters filters;
        auto* record = detail.getObjectAccessor<KZGui::Record33>(true, Detail::appTypeFilters);
        for (const auto& e : *record->getlistobject<KzEntities::GenericEntity>(KZGui::Record33Fields::entities, true)) {
            const int64_t type = e.getint64(Entity::entityType);
            filters.emplace_back(type, e.getint64(type == 79 ? Entity::appTypeId : Entity::appGroupId));
        }
        return filters;
    }

    DBtran m_tran;
};

TEST_F(AlertAppTypeFiltersTest, RequestsMergeWithoutOverlaps) {
    Filters allButFirst;
    for (int group :
         {2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 67, 68, 83, 90, 100, 101, 104, 111, 114, 115, 129, 134, 135})
        allButFirst.emplace_back(78, group);
    allButFirst.insert(allButFirst.end(), {{79, 14}, {79, 33}, {78, 22}});
    struct Case {
        const char* what;
        int alertType;
        Filters stored, given;
        int operation;
        bool done;
        Filters result;
        std::string error;
    };
    const Case cases[] = {
        {"an alert type without bit 16 ignores even an invalid filter",
         4,
         {{79, 13}},
         {{79, 99}},
         0,
         true,
         {{79, 13}},
         ""},
        {"removal from the empty filter splits the first covering group", 3, {}, {{79, 13}}, 3, true, allButFirst, ""},
        {"removal of a member of the only group listed", 3, {{78, 2}}, {{79, 13}}, 3, true, {{79, 14}}, ""},
        {"removal of group 22 splits group 1", 3, {{78, 1}}, {{78, 22}}, 3, true, {{79, 13}, {79, 14}, {79, 33}}, ""},
        {"removal of the last entry is refused",
         3,
         {{79, 13}},
         {{79, 13}},
         3,
         false,
         {},
         "AppTypeFilter cannot be empty. Deletion failed"},
        {"group 22 is not added beside group 1", 3, {{78, 1}}, {{78, 22}}, 0, true, {{78, 1}}, ""},
        {"group 1 replaces group 22", 3, {{78, 22}}, {{78, 1}}, 0, true, {{78, 1}}, ""},
        {"a type its listed group covers is not added", 3, {{78, 2}}, {{79, 13}}, 0, true, {{78, 2}}, ""},
        {"a group takes the place of its listed members",
         3,
         {{79, 13}, {79, 50}},
         {{78, 2}},
         0,
         true,
         {{79, 50}, {78, 2}},
         ""},
        {"operation 2 adds nothing to an unrestricted filter", 3, {}, {{79, 13}}, 2, true, {}, ""},
        {"operation 0 narrows an unrestricted filter", 3, {}, {{79, 13}}, 0, true, {{79, 13}}, ""},
        {"operation 1 overwrites", 3, {{78, 2}}, {{79, 50}}, 1, true, {{79, 50}}, ""},
        {"operation 7 is refused",
         3,
         {{78, 2}},
         {},
         7,
         false,
         {{78, 2}},
         "The filter list operation is not supported."},
        {"operation -1 changes nothing", 3, {{78, 2}}, {{79, 50}}, -1, true, {{78, 2}}, ""},
        {"an unknown application type",
         3,
         {},
         {{79, 99}},
         0,
         false,
         {},
         "The application type [99] of the filter was not found."},
        {"a group of another kind",
         3,
         {},
         {{78, 9}},
         0,
         false,
         {},
         "The application group [9] of the filter was not found."},
        {"an entity of another type",
         3,
         {},
         {{3, 5}},
         0,
         false,
         {},
         "The entity type [3] cannot be an application filter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        manager.setModification();
        KZGui::Record33 stored;
        stored.setlistobject(KZGui::Record33Fields::entities, entities(c.stored));
        manager.alertDetail.setObjectAccessor(Detail::appTypeFilters, stored);
        KZGui::AlertRuleDetail rule;
        rule.setint64(Rule::modificationFlags, 0x800);
        rule.setint64(Rule::alertTypeId, c.alertType);
        KZGui::Record1 given;
        given.setlistobject(KZGui::Record1Fields::entities, entities(c.given));
        given.setint64(KZGui::Record1Fields::listOperation, c.operation);
        rule.setObjectAccessor(Rule::appTypeFilters, given);
        EXPECT_EQ(manager.setAppTypeFilterList(rule), c.done);
        EXPECT_EQ(manager.errorMsg, c.error);
        if (c.done) {
            EXPECT_EQ(filtersOf(manager.alertDetail), c.result);
        }
    }
}

TEST_F(AlertAppTypeFiltersTest, ARemovalAnswersOneOnEveryRoad) {
    const struct Case {
        const char* what;
        Filters stored;
        int id, type;
        Filters result;
    } cases[] = {
        {"a listed type", {{79, 13}, {79, 50}}, 13, 79, {{79, 50}}},
        {"a group's listed members", {{79, 13}, {79, 50}, {79, 14}}, 2, 78, {{79, 50}}},
        {"a type split out of its group", {{79, 50}, {78, 2}}, 13, 79, {{79, 50}, {79, 14}}},
        {"a type that no listed group covers", {{79, 50}}, 13, 79, {{79, 50}}},
        {"the covered group out of group 1", {{78, 1}, {79, 50}}, 22, 78, {{79, 50}, {79, 13}, {79, 14}, {79, 33}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        KZGui::Record33 stored;
        stored.setlistobject(KZGui::Record33Fields::entities, entities(c.stored));
        manager.alertDetail.setObjectAccessor(Detail::appTypeFilters, stored);
        EXPECT_EQ(manager.removeAppTypeFilter(c.id, static_cast<KzEntities::EntityType>(c.type)), 1);
        EXPECT_EQ(filtersOf(manager.alertDetail), c.result);
    }
}

TEST_F(AlertAppTypeFiltersTest, AModifyWithoutTheFilterFlagKeepsIt) {
    AlertMsgManager manager(m_tran, &envelope.info());
    manager.setModification();
    KZGui::AlertRuleDetail rule;
    rule.setint64(Rule::modificationFlags, 0x2);
    rule.setint64(Rule::alertTypeId, 3);
    KZGui::Record1 given;
    given.setint64(KZGui::Record1Fields::listOperation, 7);
    rule.setObjectAccessor(Rule::appTypeFilters, given);
    EXPECT_TRUE(manager.setAppTypeFilterList(rule));
}

TEST_F(AlertAppTypeFiltersTest, TheStoredFilterLoadsTypesFirst) {
    sql("INSERT INTO NTnotificationProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(40, 'App Group Filter', 0, '2'), (40, 'App Type Filter', 0, '13'), (41, 'App Type Filter', 0, '50')");
    AlertMsgManager manager(m_tran, &envelope.info());
    manager.alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
        ->setObjectAccessor(KZGui::AlertListItemFields::alert, idName(40, "Stored"));
    EXPECT_EQ(manager.getPreviousAppTypeFilterList(), 1);
    EXPECT_EQ(filtersOf(manager.alertDetail), (Filters{{79, 13}, {78, 2}}));
    EXPECT_EQ(manager.getAllSupportedAppGroups().size(), 25u);
}

}  // namespace alert_app_type_filters_test
