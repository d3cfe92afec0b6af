#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace table_filters_test {

constexpr int64_t kDuplicateName = Msg::FilterNameExists;
constexpr int64_t kEmptyName = Msg::FilterNameEmpty;
constexpr int64_t kNotTheCreator = Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION;
constexpr int64_t kNotDecoded = Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;

enum Operation { Create = 1, Delete = 2, Modify = 3 };

// One filter of a request: who asks, which filter, and what it holds.
struct Filter {
    int64_t user;
    int64_t id;
    std::string name;
    int64_t flag = 1;
    std::string definition = "status = running";
    int64_t owner = 0;
};

// Security associations: `holder` gets the permissions listed; `present`
// sets the list's field that says it carries associations.
App::SecurityAssociationForEntityList associations(int64_t holder, std::vector<int64_t> permissions,
                                                   bool present = true) {
    App::SecurityAssociationForEntityList list;
    if (present) list.setint64(App::SecurityAssociationForEntityListFields::associationsOperationType, 1);
    App::SecurityAssociation association;
    App::SecurityPermissionSet set;
    std::vector<KzEntities::GenericEntity> entries;
    for (int64_t permission : permissions) {
        KzEntities::GenericEntity entry;
        entry.setint64(KzEntities::GenericEntityFields::entityType, 122);
        entry.setint64(KzEntities::GenericEntityFields::permissionId, permission);
        entries.push_back(entry);
    }
    set.setlistobject(App::SecurityPermissionSetFields::permissions, entries);
    association.setObjectAccessor(App::SecurityAssociationFields::permissions, set);
    KzEntities::GenericEntity user;
    user.setint64(KzEntities::GenericEntityFields::userId, holder);
    association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                              std::vector<KzEntities::GenericEntity>{user});
    list.setlistobject(App::SecurityAssociationForEntityListFields::associations,
                       std::vector<App::SecurityAssociation>{association});
    return list;
}

class TableFilters : public RightsFixture {
protected:
    struct Answer {
        int64_t code;
        std::string text;
        int64_t newId;
    };

    // Runs one operation; a successful create answers its new id, every
    // other answer is a generic response.
    Answer run(Operation operation, const Filter& filter,
               const App::SecurityAssociationForEntityList* security = nullptr) {
        FkMessageBase request(118, operation == Create ? 117 : operation == Delete ? 150 : 80);
        KzEntities::UserEntity caller;
        caller.setint64(KzEntities::UserEntityFields::id, filter.user);
        request.getProcessinginstructioninfo(true)->setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user,
                                                                      caller);
        Api::TableFilter record;
        KzEntities::TableFilterEntity entity;
        entity.setint64(KzEntities::TableFilterEntityFields::filterId, filter.id);
        entity.setstring(KzEntities::TableFilterEntityFields::filterName, filter.name);
        record.setObjectAccessor(Api::TableFilterFields::filterEntity, entity);
        record.setint64(Api::TableFilterFields::flag, filter.flag);
        record.setstring(Api::TableFilterFields::definition, filter.definition);
        KzEntities::UserEntity owner;
        owner.setint64(KzEntities::UserEntityFields::id, filter.owner);
        record.setObjectAccessor(Api::TableFilterFields::owner, owner);
        if (security) record.setObjectAccessor(Api::TableFilterFields::securityAssociations, *security);
        request.setObjectAccessor(Api::CreateTableFilterRequestFields::tableFilter, record);
        envelope->userId = static_cast<uint32_t>(filter.user);
        return answer(operation, callXml("onMsgSetTableFilters", request, envelope, {operation}));
    }

    Answer answer(int operation, const XmlAnswer& reply) {
        EXPECT_EQ(reply.result, 0);
        Api::CreateTableFilterResponse created;
        if (operation == Create && created.unserialize(reply.xml) == 0)
            return {0, "", created.getint64(Api::CreateTableFilterResponseFields::filterId)};
        auto generic = reply.decode<App::GenericResp>();
        return {generic.getint64(App::GenericRespFields::errorCode),
                generic.getstring(App::GenericRespFields::errorMessage), 0};
    }

    // Alice's filter "running jobs" of flag 1.
    int64_t aliceFilter() {
        const Answer created = run(Create, {10, 0, "running jobs"});
        EXPECT_EQ(created.code, 0) << created.text;
        return created.newId;
    }

    static std::string filterRow(int64_t id) {
        std::vector<DbRow> rows =
            ::rows("SELECT name, flag, userId, definition FROM APP_JobCtrlFilter WHERE id = ?1", {id});
        if (rows.empty()) return "none";
        return rows[0][0].asText() + "|" + rows[0][1].asText() + "|" + rows[0][2].asText() + "|" + rows[0][3].asText();
    }

    Envelope envelope;
};

TEST_F(TableFilters, ACreatedFilterIsStoredWithItsCreatorAlertAndAudit) {
    const auto security = associations(12, {3, 5});
    const Answer created = run(Create, {10, 0, "running jobs", 4, "client = 5"}, &security);
    ASSERT_EQ(created.code, 0) << created.text;
    EXPECT_GT(created.newId, 0);
    EXPECT_EQ(filterRow(created.newId), "running jobs|4|10|client = 5");
    EXPECT_EQ(number("SELECT userId FROM UMEntityCreators WHERE type1 = 173 AND id1 = ?1", {created.newId}), 10);
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 173 AND "
                     "objectId = ?1 AND userId = 12",
                     {created.newId}),
              (1 << 3) | (1 << 5));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 10", "  55000627 [running jobs]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540001F0 user 10 entity 0:0", "  55000627 0 0 0x55000627 (running jobs)"}));

    // Without associations, or with a list that does not say it carries
    // any, only the filter and its creator are stored.
    const auto unmarked = associations(12, {3}, false);
    for (const App::SecurityAssociationForEntityList* list :
         {static_cast<const App::SecurityAssociationForEntityList*>(nullptr), &unmarked}) {
        const Answer plain = run(Create, {10, 0, list ? "unmarked" : "plain"}, list);
        ASSERT_EQ(plain.code, 0) << plain.text;
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMEntityCreators WHERE type1 = 173 AND id1 = ?1", {plain.newId}), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUserandGroupEntityAssociation WHERE entityType = 173 AND "
                         "objectId = ?1",
                         {plain.newId}),
                  0);
    }
}

TEST_F(TableFilters, NamesAreUniquePerFlagAndOwner) {
    aliceFilter();
    struct Case {
        Filter filter;
        int64_t code;
    };
    const Case cases[] = {
        {{10, 0, "running jobs"}, kDuplicateName},
        {{10, 0, "Running Jobs  "}, kDuplicateName},  // as the name column compares
        {{10, 0, "running jobs", 2}, 0},              // another flag
        {{12, 0, "running jobs"}, 0},                 // another user
        {{10, 0, ""}, kEmptyName},
    };
    for (const Case& c : cases) {
        const long long before = number("SELECT COUNT(*) FROM APP_JobCtrlFilter");
        const Answer answer = run(Create, c.filter);
        EXPECT_EQ(answer.code, c.code) << c.filter.name << " " << answer.text;
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JobCtrlFilter"), before + (c.code == 0 ? 1 : 0));
        EXPECT_EQ(answer.text.empty(), c.code == 0) << c.filter.name;
    }
}

TEST_F(TableFilters, OnlyTheCreatorOrTheAdministratorChangesAFilter) {
    const int64_t id = aliceFilter();
    const int64_t other = run(Create, {10, 0, "failed jobs"}).newId;
    forgetRecords();
    struct Case {
        const char* what;
        Filter filter;
        int64_t code;
        const char* row;
    };
    const Case cases[] = {
        {"the creator keeps the name",
         {10, id, "running jobs", 1, "status = done", 10},
         0,
         "running jobs|1|10|status = done"},
        {"another filter's name",
         {10, id, "failed jobs", 1, "x", 10},
         kDuplicateName,
         "running jobs|1|10|status = done"},
        {"an empty name", {10, id, "", 1, "x", 10}, kEmptyName, "running jobs|1|10|status = done"},
        {"another user", {13, id, "mine now", 1, "x", 13}, kNotTheCreator, "running jobs|1|10|status = done"},
        {"the administrator renames", {1, id, "long jobs", 1, "y", 10}, 0, "long jobs|1|10|y"},
    };
    for (const Case& c : cases) {
        const Answer answer = run(Modify, c.filter);
        EXPECT_EQ(answer.code, c.code) << c.what << ": " << answer.text;
        EXPECT_EQ(filterRow(id), c.row) << c.what;
    }
    EXPECT_EQ(filterRow(other), "failed jobs|1|10|status = running");
    // The two changes made, the refused ones none.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7", "  55000629 [running jobs]",
                                                          "alert 1020 condition 7", "  55000629 [long jobs]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540001F0 user 10 entity 0:0", "  55000629 0 0 0x55000629 (running jobs)",
                                        "540001F0 user 1 entity 0:0", "  55000629 0 0 0x55000629 (long jobs)"}));
}

TEST_F(TableFilters, DeletionNamesTheStoredFilter) {
    const int64_t id = aliceFilter();
    forgetRecords();
    EXPECT_EQ(run(Delete, {13, id, "running jobs"}).code, kNotTheCreator);
    EXPECT_EQ(filterRow(id), "running jobs|1|10|status = running");
    const Answer removed = run(Delete, {10, id, "a name the console sent"});
    EXPECT_EQ(removed.code, 0) << removed.text;
    EXPECT_EQ(filterRow(id), "none");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7", "  55000628 [running jobs]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540001F0 user 10 entity 0:0", "  55000628 0 0 0x55000628 (running jobs)"}));
    // A filter that is gone: the administrator passes the owner check, the
    // store refuses.
    EXPECT_NE(run(Delete, {1, id, "running jobs"}).code, 0);
}

TEST_F(TableFilters, AFailingStepLeavesNothingWritten) {
    const int64_t id = aliceFilter();
    forgetRecords();
    const auto badPermission = associations(12, {99});
    struct Case {
        const char* what;
        Operation operation;
        Filter filter;
        const App::SecurityAssociationForEntityList* security;
    };
    const Case cases[] = {
        {"a disabled user cannot be the creator", Create, {11, 0, "bob's"}, nullptr},
        {"an association that cannot be given", Create, {10, 0, "new"}, &badPermission},
        {"a modification with one", Modify, {10, id, "renamed", 1, "z", 10}, &badPermission},
    };
    for (const Case& c : cases) {
        EXPECT_NE(run(c.operation, c.filter, c.security).code, 0) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JobCtrlFilter"), 1) << c.what;
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMEntityCreators WHERE type1 = 173"), 1) << c.what;
        EXPECT_EQ(filterRow(id), "running jobs|1|10|status = running") << c.what;
    }
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(TableFilters, UnknownOperationsAndUnreadableRequests) {
    const Answer nothing = answer(7, callXmlText("onMsgSetTableFilters", "<anything/>", envelope, {7}));
    EXPECT_EQ(nothing.code, 0);
    EXPECT_EQ(nothing.text, "");
    const Answer unreadable = answer(Create, callXmlText("onMsgSetTableFilters", "<Api_", envelope, {Create}));
    EXPECT_EQ(unreadable.code, kNotDecoded);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JobCtrlFilter"), 0);
}

}  // namespace table_filters_test
