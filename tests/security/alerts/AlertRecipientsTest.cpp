// The recipient steps of a rule on the rights fixture's users (10 alice, 12
// carol, 13 dave) and groups (5 operators, 6 master), with directory
// provider 3 of domain CORP.

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertMsgManager.h"
#include "tests/security/alerts/AlertFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alert_recipients_test {

namespace Detail = KZGui::AlertDetailFields;
namespace Rule = KZGui::AlertRuleDetailFields;
namespace Entry = KZGui::IdIdNameFields;

using Entries = std::vector<std::tuple<int64_t, int64_t, std::string>>;

class AlertRecipientsTest : public AlertFixture {
protected:
    void SetUp() override {
        AlertFixture::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName) VALUES (3, 'CORP'), (4, 'LAB')");
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (7, 'admins', 3), (8, 'admins', 4)");
    }

    static KzEntities::UserEntity user(int64_t id, const std::string& name) {
        KzEntities::UserEntity entity;
        entity.setint64(KzEntities::UserEntityFields::id, id);
        entity.setstring(KzEntities::UserEntityFields::name, name);
        return entity;
    }
    static KzEntities::UserGroupEntity group(int64_t id, const std::string& name) {
        KzEntities::UserGroupEntity entity;
        entity.setint64(KzEntities::UserGroupEntityFields::userGroupId, id);
        entity.setstring(KzEntities::UserGroupEntityFields::userGroupName, name);
        return entity;
    }
    static KZGui::NTUserList users(int operation, int type, std::vector<KzEntities::UserEntity> entities) {
        KZGui::NTUserList record;
        record.setlistobject(KZGui::NTUserListFields::users, entities);
        record.setint64(KZGui::NTUserListFields::listOperation, operation);
        record.setint64(KZGui::NTUserListFields::recipientType, type);
        return record;
    }
    static KZGui::NTUserGroupList groups(int operation, int type, std::vector<KzEntities::UserGroupEntity> entities) {
        KZGui::NTUserGroupList record;
        record.setlistobject(KZGui::NTUserGroupListFields::userGroups, entities);
        record.setint64(KZGui::NTUserGroupListFields::listOperation, operation);
        record.setint64(KZGui::NTUserGroupListFields::recipientType, type);
        return record;
    }
    static KZGui::NTNonOmbrelUserList addresses(int operation, std::vector<std::string> list) {
        KZGui::NTNonOmbrelUserList record;
        record.setliststring(list, KZGui::NTNonOmbrelUserListFields::addresses.pos,
                             KZGui::NTNonOmbrelUserListFields::addresses.num);
        record.setint64(KZGui::NTNonOmbrelUserListFields::listOperation, operation);
        return record;
    }
    static KZGui::NonOmbrelUserList typed(int operation, std::vector<std::tuple<std::string, int, int>> list) {
        std::vector<KZGui::NTNonOmbrelUser> users;
        for (const auto& [address, level, type] : list) {
            KZGui::NTNonOmbrelUser entry;
            entry.setstring(KZGui::NTNonOmbrelUserFields::address, address);
            entry.setint64(KZGui::NTNonOmbrelUserFields::escalationLevel, level);
            entry.setint64(KZGui::NTNonOmbrelUserFields::recipientType, type);
            users.push_back(entry);
        }
        KZGui::NonOmbrelUserList record;
        record.setlistobject(KZGui::NonOmbrelUserListFields::users, users);
        record.setint64(KZGui::NonOmbrelUserListFields::listOperation, operation);
        return record;
    }

    static void put(KZGui::AlertDetail& detail, const FkField& list, const Entries& entries) {
        std::vector<KZGui::IdIdName> records;
        for (const auto& [id, level, name] : entries) records.push_back(recipient(id, level, name));
        detail.setlistobject(list, records);
    }
    static Entries entriesOf(KZGui::AlertDetail& detail, const FkField& list) {
        Entries entries;
        if (auto* records = detail.getlistobject<KZGui::IdIdName>(list, false))
            for (const auto& r : *records)
                entries.emplace_back(r.getint64(Entry::id), r.getint64(Entry::escalationLevel),
                                     r.getstring(Entry::name));
        return entries;
    }
    // A number read inside the test's transaction.
    long long inTran(const char* sql) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(&m_tran, sql, {}, &rows, &error), 0) << error;
        return rows.empty() ? 0 : rows[0][0].asInt64();
    }

    DBtran m_tran;
};

TEST_F(AlertRecipientsTest, UserAndGroupRecordsMergeByIdAndLevel) {
    const Entries stored = {{10, 1, "alice"}, {12, 2, "carol"}, {13, 1, "dave"}};
    struct Case {
        const char* what;
        std::vector<KZGui::NTUserList> first, escalated;
        int flags;  // -1: a create
        Entries main, type1, type2;
    };
    const Case cases[] = {
        {"a modify whose mask lacks 0x2 keeps the stored users",
         {users(2, 0, {user(14, "erin")})},
         {},
         0x20,
         stored,
         {},
         {}},
        {"operation 1 with an empty list empties the level", {users(1, 0, {})}, {}, 0x2, {{12, 2, "carol"}}, {}, {}},
        {"the same user twice at one level is one entry, at both levels two",
         {users(2, 0, {user(14, "erin"), user(14, "other name")})},
         {users(2, 0, {user(14, "erin")})},
         0x22,
         {{10, 1, "alice"}, {12, 2, "carol"}, {13, 1, "dave"}, {14, 1, "erin"}, {14, 2, "erin"}},
         {},
         {}},
        {"a user found by login gets its id",
         {users(0, 0, {user(0, "gina")})},
         {},
         0x2,
         {{10, 1, "alice"}, {12, 2, "carol"}, {13, 1, "dave"}, {17, 1, "gina"}},
         {},
         {}},
        {"operation 3 removes one entry; a user not listed changes nothing",
         {users(3, 0, {user(13, "dave"), user(14, "erin")})},
         {},
         0x2,
         {{10, 1, "alice"}, {12, 2, "carol"}},
         {},
         {}},
        {"operation 3 removes an entry the list holds first, at its level only",
         {users(3, 0, {user(10, "alice")})},
         {users(3, 0, {user(13, "dave")})},
         0x22,
         {{12, 2, "carol"}, {13, 1, "dave"}},
         {},
         {}},
        {"recipient types 1 and 2 have lists of their own, type 5 is the main list",
         {users(2, 1, {user(10, "alice")}), users(2, 2, {user(12, "carol")}), users(2, 5, {user(15, "frank")})},
         {},
         0x2,
         {{10, 1, "alice"}, {12, 2, "carol"}, {13, 1, "dave"}, {15, 1, "frank"}},
         {{10, 1, "alice"}},
         {{12, 1, "carol"}}},
        {"a create ignores the mask", {users(2, 0, {user(10, "alice")})}, {}, -1, {{10, 1, "alice"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        KZGui::AlertRuleDetail rule;
        if (c.flags >= 0) {
            manager.setModification();
            rule.setint64(Rule::modificationFlags, c.flags);
            put(manager.alertDetail, Detail::users, stored);
        }
        rule.setlistobject(Rule::users, c.first);
        rule.setlistobject(Rule::escalatedUsers, c.escalated);
        ASSERT_TRUE(manager.setUserList(rule, false));
        ASSERT_TRUE(manager.setUserList(rule, true));
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users), c.main);
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users1), c.type1);
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users2), c.type2);
    }
}

TEST_F(AlertRecipientsTest, MissingUsersAndGroupsFailWithTheirNames) {
    struct Case {
        const char* what;
        std::vector<KZGui::NTUserList> users;
        std::vector<KZGui::NTUserGroupList> groups;
        std::string error;
        std::vector<KZGui::NTUserGroupList> directoryGroups = {};
    };
    const Case cases[] = {
        {"an unknown id", {users(2, 0, {user(99, "ghost")})}, {}, "The user [ghost] was not found."},
        {"an unknown login", {users(2, 0, {user(0, "ghost")})}, {}, "The user [ghost] was not found."},
        {"an empty login", {users(2, 0, {user(0, "")})}, {}, "The user [] was not found."},
        {"an unknown id removed", {users(3, 0, {user(99, "ghost")})}, {}, "The user [ghost] was not found."},
        {"an unknown group", {}, {groups(2, 0, {group(0, "nobody")})}, "The user group [nobody] was not found."},
        {"an unknown group id", {}, {groups(2, 0, {group(42, "x")})}, "The user group [x] was not found."},
        {"a group of a domain without it",
         {},
         {groups(2, 0, {group(0, "LAB\\operators")})},
         "The user group [LAB\\operators] was not found."},
        {"a group name that groups of two providers share",
         {},
         {groups(2, 0, {group(0, "admins")})},
         "The user group [admins] was not found."},
        {"an unknown directory group id",
         {},
         {},
         "The user group [CORP\\sales] was not found.",
         {groups(2, 0, {group(8, "LAB\\admins"), group(42, "CORP\\sales")})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        KZGui::AlertRuleDetail rule;
        rule.setlistobject(Rule::users, c.users);
        rule.setlistobject(Rule::userGroups, c.groups);
        rule.setlistobject(Rule::directoryGroups, c.directoryGroups);
        EXPECT_FALSE(manager.setUserList(rule, false) && manager.setUserGroupList(rule, false) &&
                     manager.setAdUserGroupList(rule, false));
        EXPECT_EQ(manager.errorMsg, c.error);
    }
}

TEST_F(AlertRecipientsTest, GroupNamesWithADomainNameTheProvidersGroup) {
    for (const auto& [name, id] :
         {std::pair{"CORP\\admins", 7}, std::pair{"LAB\\admins", 8}, std::pair{"operators", 5}}) {
        int found = -1;
        EXPECT_EQ(getUserGroupIdFromName(found, name), 0) << name;
        EXPECT_EQ(found, id) << name;
    }
    int found = -1;
    EXPECT_EQ(getUserGroupIdFromName(found, "admins"), 1004);
    EXPECT_EQ(found, 0);
    EXPECT_NE(getUserGroupIdFromName(found, "o'brien\\admins"), 0);
    EXPECT_EQ(found, 0);
    EXPECT_NE(getUserIdFromLogin(found, "x' OR '1'='1"), 0);
    AlertMsgManager manager(m_tran, &envelope.info());
    std::string name;
    EXPECT_TRUE(manager.fetchUserGroupName(6, name));
    EXPECT_EQ(name, "master");
    EXPECT_FALSE(manager.fetchUserGroupName(99, name));
}

TEST_F(AlertRecipientsTest, DirectoryUsersAndGroupsAreAddedInTheRequestsTransaction) {
    AlertMsgManager manager(m_tran, &envelope.info());
    ASSERT_EQ(m_tran.startTran(), 0);
    KZGui::AlertRuleDetail rule;
    rule.setlistobject(Rule::users,
                       std::vector<KZGui::NTUserList>{users(2, 0, {user(0, "CORP\\ann"), user(10, "alice")})});
    rule.setlistobject(Rule::directoryGroups,
                       std::vector<KZGui::NTUserGroupList>{
                           groups(2, 0, {group(0, "CORP\\sales"), group(0, "CORP\\admins"), group(8, "LAB\\admins")})});
    ASSERT_TRUE(manager.setUserList(rule, false)) << manager.errorMsg;
    ASSERT_TRUE(manager.setAdUserGroupList(rule, false)) << manager.errorMsg;
    const long long ann = inTran("SELECT id FROM UMUsers WHERE login = 'CORP\\ann' AND umDSproviderId = 3");
    const long long sales = inTran("SELECT id FROM UMGroups WHERE name = 'sales' AND umdsProviderId = 3");
    ASSERT_GT(ann, 0);
    ASSERT_GT(sales, 0);
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users), (Entries{{ann, 1, "CORP\\ann"}, {10, 1, "alice"}}));
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::directoryGroups),
              (Entries{{sales, 1, "CORP\\sales"}, {7, 1, "CORP\\admins"}, {8, 1, "LAB\\admins"}}));
    m_tran.rollbackTran();
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE login = 'CORP\\ann'"), 0);
}

TEST_F(AlertRecipientsTest, NoDirectoryEntryIsAddedWhenTheListFails) {
    struct Case {
        const char* what;
        std::vector<KzEntities::UserEntity> users;
        std::string error;
    };
    const Case cases[] = {
        {"a local user after it fails first",
         {user(0, "CORP\\ann"), user(0, "ghost")},
         "The user [ghost] was not found."},
        {"a domain without provider", {user(0, "NOWHERE\\ann")}, "The user [NOWHERE\\ann] was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        std::vector<KzEntities::UserEntity> list = c.users;
        EXPECT_FALSE(manager.isValidUserList(list));
        EXPECT_EQ(manager.errorMsg, c.error);
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE login LIKE '%\\ann'"), 0);
    }
}

// The share text logged is the one the provider look-up was given, not the
// one it completed before it failed.
TEST_F(AlertRecipientsTest, AShareThatCannotBeCompletedLogsTheTextItWasGiven) {
    AlertMsgManager manager(m_tran, &envelope.info());
    std::vector<KzEntities::UserEntity> list = {user(0, "CORP\\ann"), user(0, "NOWHERE\\bob")};
    EvLogCapture log;
    EXPECT_FALSE(manager.isValidUserList(list));
    EXPECT_EQ(manager.errorMsg, "The user [CORP\\ann] was not found.");
    const std::vector<EvLogLine> lines = log.lines();
    const auto line = std::find_if(lines.begin(), lines.end(), [](const EvLogLine& l) {
        return l.text.find("in filling missing info for user [") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->text.find("NOWHERE"), std::string::npos) << line->text;
    EXPECT_EQ(line->text.find("providerId"), std::string::npos) << line->text;
}

TEST_F(AlertRecipientsTest, EmailRecipientsMatchByAddress) {
    const Entries main = {{0, 1, "ops@example.com"}, {0, 2, "night@example.com"}};
    const Entries type1 = {{0, 1, "Lead@Example.com"}, {0, 2, "lead@example.com"}};
    struct Case {
        const char* what;
        KZGui::NTNonOmbrelUserList first;
        KZGui::NonOmbrelUserList typedList;
        int flags;
        Entries main, type1, type2;
    };
    const Case cases[] = {
        {"an address differing in case is a second entry",
         addresses(2, {"OPS@example.com", "ops@example.com"}),
         {},
         0x8,
         {{0, 1, "ops@example.com"}, {0, 2, "night@example.com"}, {0, 1, "OPS@example.com"}},
         type1,
         {}},
        {"removal needs the exact letters",
         addresses(3, {"OPS@example.com", "night@example.com"}),
         {},
         0x8,
         main,
         type1,
         {}},
        {"operation 1 replaces the first level of the main list only",
         addresses(1, {"new@example.com"}),
         {},
         0x8,
         {{0, 2, "night@example.com"}, {0, 1, "new@example.com"}},
         type1,
         {}},
        {"typed removal ignores case, every match of the level",
         {},
         typed(3, {{"LEAD@example.COM", 1, 1}}),
         0x4000,
         main,
         {{0, 2, "lead@example.com"}},
         {}},
        {"typed adds keep duplicates",
         {},
         typed(2, {{"x@example.com", 1, 2}, {"x@example.com", 1, 2}}),
         0x4000,
         main,
         type1,
         {{0, 1, "x@example.com"}, {0, 1, "x@example.com"}}},
        {"typed operation 1 empties both typed lists", {}, typed(1, {}), 0x4000, main, {}, {}},
        {"typed type 7 goes to the main list",
         {},
         typed(2, {{"ops@example.com", 1, 7}}),
         0x4000,
         {{0, 1, "ops@example.com"}, {0, 2, "night@example.com"}, {0, 1, "ops@example.com"}},
         type1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlertMsgManager manager(m_tran, &envelope.info());
        manager.setModification();
        put(manager.alertDetail, Detail::emailRecipients, main);
        put(manager.alertDetail, Detail::emailRecipients1, type1);
        KZGui::AlertRuleDetail rule;
        rule.setint64(Rule::modificationFlags, c.flags);
        rule.setObjectAccessor(Rule::emailRecipients, c.first);
        rule.setObjectAccessor(Rule::emailRecipientsNew, c.typedList);
        ASSERT_TRUE(manager.setNonOmbrelUserList(rule, false));
        ASSERT_TRUE(manager.setNonOmbrelUserListNew(rule));
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::emailRecipients), c.main);
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::emailRecipients1), c.type1);
        EXPECT_EQ(entriesOf(manager.alertDetail, Detail::emailRecipients2), c.type2);
    }
}

TEST_F(AlertRecipientsTest, StoredRecipientsLoadByLevelIntoTheirTypesList) {
    sql("INSERT INTO NTnotificationUsers VALUES (40, 10, 1, 0), (40, 12, 1, 2), (40, 13, 2, 0)");
    sql("INSERT INTO NTnotificationGroups VALUES (40, 5, 1, 1)");
    sql("INSERT INTO NTnotificationExternalGroups VALUES (40, 7, 1, 9)");
    sql("INSERT INTO NTnotificationNonOmbrelUsers VALUES (40, 'a@example.com', 1, 1)");
    AlertMsgManager manager(m_tran, &envelope.info());
    manager.ruleId = 40;
    EXPECT_EQ(manager.getPreviousUserList(1), 1);
    EXPECT_EQ(manager.getPreviousUserGroupList(1), 1);
    EXPECT_EQ(manager.getPreviousAdUserGroupList(1), 1);
    EXPECT_EQ(manager.getPreviousNonOmbrelUserList(1), 1);
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users), (Entries{{10, 1, ""}}));
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::users2), (Entries{{12, 1, ""}}));
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::userGroups1), (Entries{{5, 1, ""}}));
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::directoryGroups), (Entries{{7, 1, ""}}));
    EXPECT_EQ(entriesOf(manager.alertDetail, Detail::emailRecipients1), (Entries{{0, 1, "a@example.com"}}));
}

TEST(AlertSplitString, PiecesKeepEmptyOnes) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {" 5,7", {" 5", "7"}}};
    for (const auto& [text, pieces] : cases) {
        std::vector<std::string> out;
        splitString(text, out, ',');
        EXPECT_EQ(out, pieces) << text;
    }
}

}  // namespace alert_recipients_test
