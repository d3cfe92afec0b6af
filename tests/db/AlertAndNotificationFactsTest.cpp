// What the definitions of the alert catalogue and the alert rules state:
// keys, serials, order by, stored schemas, foreign keys as declared, the
// recipient tables' four-column keys, record widths and heap texts, the
// entity-list check's text form, and the tables a new database holds.

#include "Db/Proc/NTValidateEntityList.h"
#include "Db/Tbl/NTAlertType.h"
#include "Db/Tbl/NTAvailCriteria.h"
#include "Db/Tbl/NTSelCriteria.h"
#include "Db/Tbl/NTalertNodeTypeMap.h"
#include "Db/Tbl/NTcategory.h"
#include "Db/Tbl/NTcriteria.h"
#include "Db/Tbl/NTnotificationExternalGroups.h"
#include "Db/Tbl/NTnotificationGroups.h"
#include "Db/Tbl/NTnotificationNonOmbrelUsers.h"
#include "Db/Tbl/NTnotificationProp.h"
#include "Db/Tbl/NTnotificationRule.h"
#include "Db/Tbl/NTnotificationTemplate.h"
#include "Db/Tbl/NTnotificationUsers.h"
#include "platform/db/DbSql.h"
#include "tests/db/TableFacts.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace alert_and_notification_facts_test {

// The rule named by `ruleColumn`, and `column` naming the id of `table`.
KeyMap ruleAnd(const char* ruleColumn, const char* table, const char* column) {
    return {{"NTnotificationRule", {{ruleColumn, "id"}}}, {table, {{column, "id"}}}};
}

// The where text of a four-column recipient key.
std::string recipientWhere(const char* second) {
    return std::string("NTnotificationID = ?AND ") + second + " = ?AND escalationLevel = ?AND recipientType = ?";
}

std::string recipientOrder(const char* second) {
    return std::string("NTnotificationID, ") + second + ", escalationLevel, recipientType";
}

TEST(AlertAndNotificationFacts, KeysSerialsOrderAndForeignKeysAsDeclared) {
    struct Case {
        const char* name;
        std::function<TableFacts()> facts;
        TableFacts want;
    } cases[] = {
        // Key id without a serial column: the library gets no key name.
        {"NTAlertType",
         factsOf<NTAlertType>,
         {"id = ?", 1, -1, "", -1, "id", "i|s257|b|i|i|i|i|i|", {{"NTcategory", {{"categoryID", "id"}}}}}},
        {"NTcategory", factsOf<NTcategory>, {"id = ?", 1, -1, "", -1, "id", "i|s257|b|", {}}},
        {"NTcriteria", factsOf<NTcriteria>, {"id = ?", 1, -1, "", -1, "id", "i|s257|b|", {}}},
        {"NTAvailCriteria",
         factsOf<NTAvailCriteria>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|i|b|b|i|i|i|",
          {{"NTcriteria", {{"criteriaid", "id"}}}, {"NTAlertType", {{"alertTypeId", "id"}}}}}},
        // availCriteriaid refers to the criteria table, not NTAvailCriteria.
        {"NTSelCriteria",
         factsOf<NTSelCriteria>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|i|", ruleAnd("ruleId", "NTcriteria", "availCriteriaid")}},
        {"NTalertNodeTypeMap",
         factsOf<NTalertNodeTypeMap>,
         {"", 0, -1, "", -1, "", "i|i|b|i|i|", {{"NTAlertType", {{"NTalertTypeID", "id"}}}}}},
        {"NTnotificationTemplate",
         factsOf<NTnotificationTemplate>,
         {"", 0, -1, "", -1, "", "i|i|i|s|i|", {{"NTAlertType", {{"NTalertTypeID", "id"}}}}}},
        {"NTnotificationRule",
         factsOf<NTnotificationRule>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|s257|i|i|s2049|i|i|i|i|i|i|t|t|t|i|i|s|i|s65|",
          {{"NTcategory", {{"categoryId", "id"}}},
           {"NTAlertType", {{"alertTypeId", "id"}}},
           {"UMUsers", {{"notifOwner", "id"}}}}}},
        {"NTnotificationUsers",
         factsOf<NTnotificationUsers>,
         {recipientWhere("userId"), 4, -1, "", -1, recipientOrder("userId"), "i|i|i|i|",
          ruleAnd("NTnotificationID", "UMUsers", "userId")}},
        {"NTnotificationGroups",
         factsOf<NTnotificationGroups>,
         {recipientWhere("groupId"), 4, -1, "", -1, recipientOrder("groupId"), "i|i|i|i|",
          ruleAnd("NTnotificationID", "UMGroups", "groupId")}},
        // "UMgroups" with a small g, as declared.
        {"NTnotificationExternalGroups",
         factsOf<NTnotificationExternalGroups>,
         {recipientWhere("externalGroupId"), 4, -1, "", -1, recipientOrder("externalGroupId"), "i|i|i|i|",
          ruleAnd("NTnotificationID", "UMgroups", "externalGroupId")}},
        // No foreign key at all, and a text in the key.
        {"NTnotificationNonOmbrelUsers",
         factsOf<NTnotificationNonOmbrelUsers>,
         {recipientWhere("nonOmbrelUserName"), 4, -1, "", -1, recipientOrder("nonOmbrelUserName"), "i|s511|i|i|", {}}},
        // The two time values are stored as b.
        {"NTnotificationProp",
         factsOf<NTnotificationProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s|i|s|b|b|", {{"NTnotificationRule", {{"componentNameId", "id"}}}}}},
    };
    for (const Case& c : cases) expectFacts(c.name, c.facts(), c.want);
}

TEST(AlertAndNotificationFacts, RevisionsHeadersAndClassWideNames) {
    struct Case {
        const DbObjectDesc& desc;
        const char* revision;
    } cases[] = {
        {NTAlertType_desc, "1.23.304.2"},
        {NTcategory_desc, "1.10.304.2"},
        {NTcriteria_desc, "1.19.304.2"},
        {NTAvailCriteria_desc, "1.54.290.2"},
        {NTSelCriteria_desc, "1.6.304.1"},
        {NTalertNodeTypeMap_desc, "1.28"},
        {NTnotificationTemplate_desc, "1.45.208.3"},
        {NTnotificationRule_desc, "1.12.210.3"},
        {NTnotificationUsers_desc, "1.4.304.3"},
        {NTnotificationGroups_desc, "1.4.304.3"},
        {NTnotificationExternalGroups_desc, "1.2.66.3"},
        {NTnotificationNonOmbrelUsers_desc, "1.1.294.3"},
        {NTnotificationProp_desc, "1.1.46.1"},
    };
    for (const Case& c : cases) {
        const std::string name = c.desc.className;
        EXPECT_STREQ(c.desc.revision, c.revision) << name;
        EXPECT_EQ(c.desc.headerPath, "Db/Tbl/" + name);
        EXPECT_EQ(c.desc.label, "Table " + name);
        EXPECT_EQ(name, c.desc.dbName);
        EXPECT_EQ(c.desc.headerType, 1u) << name;
    }
    NTnotificationUsers users(nullptr);
    EXPECT_EQ(Probe<NTnotificationUsers>(nullptr).columnList(),
              std::string("NTnotificationID, userId, escalationLevel, recipientType"));
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(users.getRowDescription())->getTableName(), "NTnotificationUsers");
}

// getPrimaryData finds every key column of a recipient table, in key order.
TEST(AlertAndNotificationFacts, RecipientKeysAreTheirColumnObjects) {
    NTnotificationUsers users(nullptr);
    NTnotificationGroups groups(nullptr);
    NTnotificationExternalGroups external(nullptr);
    NTnotificationNonOmbrelUsers named(nullptr);
    struct Case {
        DBtable* table;
        const char* second;
    } cases[] = {
        {&users, "userId"}, {&groups, "groupId"}, {&external, "externalGroupId"}, {&named, "nonOmbrelUserName"}};
    for (const Case& c : cases) {
        auto* row = static_cast<KZDBGeneratedRow*>(c.table->getRowDescription());
        const std::vector<std::string> names = {"NTnotificationID", c.second, "escalationLevel", "recipientType"};
        EXPECT_EQ(row->primaryKey(), names) << c.second;
        std::vector<KZDBDataTypeBase*> keys = row->getPrimaryData();
        ASSERT_EQ(keys.size(), 4u) << c.second;
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(keys[i], row->columnMap().at(names[i])) << names[i];
    }
}

TEST(AlertAndNotificationFacts, RecordsHoldTheirWidthsWithTheTerminator) {
    struct Case {
        const char* field;
        size_t size, want;
    } cases[] = {
        {"NTAlertType.name", sizeof NTAlertType_t::name, 257},
        {"NTcategory.name", sizeof NTcategory_t::name, 257},
        {"NTcriteria.name", sizeof NTcriteria_t::name, 257},
        {"NTnotificationRule.notificationName", sizeof NTnotificationRule_t::notificationName, 257},
        {"NTnotificationRule.description", sizeof NTnotificationRule_t::description, 2049},
        {"NTnotificationRule.GUID", sizeof NTnotificationRule_t::GUID, 65},
        {"NTnotificationNonOmbrelUsers.nonOmbrelUserName", sizeof NTnotificationNonOmbrelUsers_t::nonOmbrelUserName,
         511},
        {"NTAlertType.nameID", sizeof NTAlertType_t::nameID, 8},
        {"NTnotificationProp.created", sizeof NTnotificationProp_t::created, 8},
        {"NTnotificationRule.lastTimeChecked", sizeof NTnotificationRule_t::lastTimeChecked, sizeof(DB_DATETIME)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, c.want) << c.field;
    NTnotificationRule_t rule;
    EXPECT_EQ(rule.xmlEntityList, nullptr);
    EXPECT_STREQ(rule.GUID, "");
    EXPECT_FALSE(rule.lastTimeTriggered.isNull);
    EXPECT_EQ(rule.lastTimeTriggered2.timestamp.year, 0);
    NTnotificationProp_t prop;
    EXPECT_EQ(prop.attrName, nullptr);
    EXPECT_EQ(prop.attrVal, nullptr);
    NTnotificationTemplate_t text;
    EXPECT_EQ(text.defaultformatString, nullptr);
}

// Without the bound mode the list stands quoted with its quotes doubled and
// the reserve counts them; bound, the text reaches the body whole.
TEST(AlertAndNotificationFacts, EntityListCheckFormsItsCall) {
    const std::string list = std::string(49, 'a') + "'" + std::string(49, 'b') + "'";  // 100 characters
    DBtable::b_newDBBase = 0;
    NTValidateEntityList older(nullptr);
    older.setValues(-2147483647 - 1, list.c_str());
    EXPECT_EQ(older.getValuesClause(), "-2147483648,'" + std::string(49, 'a') + "''" + std::string(49, 'b') + "'''");
    EXPECT_EQ(older.getTextReserve(), 121u);
    older.setValues(5, "");
    EXPECT_EQ(older.getValuesClause(), "5,''");
    EXPECT_EQ(older.getTextReserve(), 19u);
    DBtable::b_newDBBase = 1;
    Probe<NTValidateEntityList> bound(nullptr);
    bound.setValues(7, list.c_str());
    EXPECT_EQ(bound.getBoundFlag(), 1);
    ASSERT_EQ(bound.bodyArgs().size(), 2u);
    EXPECT_EQ(bound.bodyArgs()[1].asText(), list);
    EXPECT_STREQ(NTValidateEntityList_desc.tag, "00d:0000000000000000");
    EXPECT_EQ(NTValidateEntityList_desc.headerPath, std::string("Db/Proc/NTValidateEntityList"));
    EXPECT_EQ(bound.getLabel(), "Procedure NTValidateEntityList");
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(bound.getRowDescription())->getForeignKeyMap(), KeyMap{});
}

class AlertAndNotificationTables : public ServerDbTest {};

TEST_F(AlertAndNotificationTables, ANewDatabaseHoldsEveryTable) {
    for (const char* table :
         {"NTAlertType", "NTcategory", "NTcriteria", "NTAvailCriteria", "NTSelCriteria", "NTalertNodeTypeMap",
          "NTnotificationTemplate", "NTnotificationRule", "NTnotificationUsers", "NTnotificationGroups",
          "NTnotificationExternalGroups", "NTnotificationNonOmbrelUsers", "NTnotificationProp"}) {
        std::vector<DbRow> rows =
            ::rows("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {DbValue(table)});
        EXPECT_EQ(rows[0][0].asInt64(), 1) << table;
    }
}

// A rule written with its serial, widest texts and date-times reads back
// whole; the heap texts of the last row fetched are freed with the record.
TEST_F(AlertAndNotificationTables, RuleAndPropertiesRoundTrip) {
    NTnotificationRule rule(nullptr);
    NTnotificationRule_t& r = *rule.getDataPtr();
    const std::string name(256, 'n'), description(2048, 'd');
    std::memcpy(r.notificationName, name.c_str(), name.size() + 1);
    std::memcpy(r.description, description.c_str(), description.size() + 1);
    r.status = 3;
    tagTIMESTAMP_STRUCT when;
    when.year = 2026, when.month = 12, when.day = 17, when.hour = 5, when.minute = 30, when.second = 1;
    r.lastTimeChecked = when;
    r.lastTimeTriggered.setNull();
    r.xmlEntityList = new char[12]{"<entities/>"};
    ASSERT_EQ(rule.rowInsert(false), 0) << rule.getErrorStr(-1);
    ASSERT_GT(r.id, 0);
    const int id = r.id;

    NTnotificationRule read(nullptr);
    read.setWhere("id = %d", id);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0) << read.getErrorStr(-1);
    const NTnotificationRule_t& back = *read.getDataPtr();
    EXPECT_EQ(back.notificationName, name);
    EXPECT_EQ(back.description, description);
    EXPECT_STREQ(back.xmlEntityList, "<entities/>");
    EXPECT_EQ(back.lastTimeChecked.timestamp.day, 17);
    EXPECT_EQ(back.lastTimeChecked.timestamp.second, 1);
    EXPECT_TRUE(back.lastTimeTriggered.isNull);

    // Enabling a built-in rule by its name clears bit 0 of its status.
    NTnotificationRule enable(nullptr);
    enable.setWhere("notificationName = '%s'", name.c_str());
    ASSERT_EQ(enable.rowUpdate("status = status & ~1"), 0) << enable.getErrorStr(-1);
    std::vector<DbRow> rows;
    std::string error;
    ASSERT_EQ(dbQuery(nullptr, "SELECT status FROM NTnotificationRule WHERE id = ?1", {DbValue(id)}, &rows, &error), 0);
    EXPECT_EQ(rows[0][0].asInt64(), 2);

    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO NTnotificationProp (componentNameId, attrName, attrType, attrVal, created) "
                        "VALUES (?1, 'App Type Filter', 7, '33', 10), (?1, 'Alert Token Rule Xml', 1, '<r/>', 11)",
                        {DbValue(id)}, &error),
              0)
        << error;
    NTnotificationProp props(nullptr);
    props.setWhere("componentNameId = %d", id);
    int count = 0, rc;
    std::vector<std::string> values;
    while ((rc = getNextRow(&props, &count, -1, 0)) == 0) values.push_back(props.getDataPtr()->attrVal);
    EXPECT_EQ(rc, 100);
    EXPECT_EQ(values, (std::vector<std::string>{"33", "<r/>"}));
    EXPECT_EQ(props.getDataPtr()->created, 11);
}

// One row must match a template's locale, type, notification type and kind.
TEST_F(AlertAndNotificationTables, TemplateAndRecipientRowsReadBack) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO NTnotificationTemplate VALUES (3, 1, 0, 'Job <JOBID> failed', 0), "
                        "(3, 1, 0, 'second', 1), (3, 8192, 0, 'other', 0)",
                        {}, &error),
              0)
        << error;
    NTnotificationTemplate text(nullptr);
    text.setWhere("locale = %d AND NTalertTypeID = %d AND messageType = %d AND messageFormatType = %d", 0, 3, 1, 0);
    ASSERT_EQ(getOneRow(&text, false, -1, 0), 0);
    EXPECT_STREQ(text.getDataPtr()->defaultformatString, "Job <JOBID> failed");
    NTnotificationTemplate both(nullptr);
    both.setWhere("NTalertTypeID = %d AND messageType = %d", 3, 1);
    EXPECT_EQ(getOneRow(&both, false, -1, 0), 1004);

    const std::string recipient(510, 'r');
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO NTnotificationNonOmbrelUsers VALUES (4, ?1, 1, 2)", {DbValue(recipient)},
                        &error),
              0)
        << error;
    NTnotificationNonOmbrelUsers named(nullptr);
    named.setWhere("NTnotificationID = %d AND escalationLevel = %d", 4, 1);
    ASSERT_EQ(getOneRow(&named, false, -1, 0), 0);
    EXPECT_EQ(named.getDataPtr()->nonOmbrelUserName, recipient);
    EXPECT_EQ(named.getDataPtr()->recipientType, 2);
}

}  // namespace alert_and_notification_facts_test
