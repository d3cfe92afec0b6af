// What the directory-provider batches and the sharing and compliance list
// procedures state: names, row descriptions, the batch and values texts with
// their reserves, the bound inputs, and that their bodies are not in the
// database yet.

#include "Db/Cursor/sec_UMDSAllExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSAssociatedExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupOpsReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForExternalUserReq.h"
#include "Db/Cursor/sec_UMDSExternalGroupsForLocalGroupReq.h"
#include "Db/Cursor/sec_UMDSExternalUserLogInHistoryReq.h"
#include "Db/Cursor/sec_UMDSGetAllExternalGroupsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupOpsReq.h"
#include "Db/Cursor/sec_UMDSLocalGroupsForExternalGroupReq.h"
#include "Db/Cursor/sec_UMDSProviderCheckReq.h"
#include "Db/Cursor/sec_UMDSProviderListReq.h"
#include "Db/Cursor/sec_UMDSProviderOpsReq.h"
#include "Db/Proc/sec_getComplianceUsersAndGroupsList.h"
#include "Db/Proc/sec_getQr8UserAndGroupListSharingCap.h"
#include "Db/Proc/sec_sharingGetUserAndGroupListSharingCap.h"
#include "Db/Proc/sec_sharingGetUsersAndGroupsList.h"
#include "Db/Proc/sec_sharingUpdateCapabilitesAndAssociations.h"
#include "Db/Proc/sec_updateQr8CapabilitesAndAssociations.h"
#include "tests/db/TableFacts.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <string>

namespace directory_and_sharing_facts_test {

std::string batch(const std::string& procedure, const std::string& arguments) {
    return "SET NOCOUNT ON \nexec " + procedure + " " + arguments + " \n\tSET NOCOUNT OFF";
}

const DbObjectDesc* const kQueries[] = {
    &Sec_UMDSProviderListReq_desc,
    &Sec_UMDSAllExternalGroupsReq_desc,
    &Sec_UMDSGetAllExternalGroupsReq_desc,
    &Sec_UMDSAssociatedExternalGroupsReq_desc,
    &Sec_UMDSExternalGroupOpsReq_desc,
    &Sec_UMDSExternalGroupsForLocalGroupReq_desc,
    &Sec_UMDSExternalUserLogInHistoryReq_desc,
    &Sec_UMDSLocalGroupOpsReq_desc,
    &Sec_UMDSLocalGroupsForExternalGroupReq_desc,
    &Sec_UMDSProviderOpsReq_desc,
    &Sec_UMDSProviderCheckReq_desc,
    &Sec_UMDSExternalGroupsForExternalUserReq_desc,
};

TEST(DirectoryProviderQueryFacts, EveryQueryIsOneXmlColumnNamedAfterItsClass) {
    for (const DbObjectDesc* d : kQueries) {
        const std::string name = d->className;
        EXPECT_EQ(d->headerType, 3u) << name;
        EXPECT_EQ(std::string(d->dbName), "s" + name.substr(1));
        EXPECT_EQ(d->headerPath, "Db/Cursor/" + std::string(d->dbName));
        EXPECT_EQ(d->label, "Cursor " + name);
        EXPECT_STREQ(d->schema, "s|") << name;
        EXPECT_STREQ(d->columnList, "xmlString") << name;
        EXPECT_EQ(d->logLine, 366) << name;
        EXPECT_EQ(d->tag, nullptr) << name;
        EXPECT_EQ(d->revision, nullptr) << name;
        EXPECT_EQ(d->primaryKeyCount + d->foreignKeyCount, 0) << name;
    }
    Sec_UMDSProviderListReq list(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(list.getRowDescription());
    EXPECT_EQ(row->getTableName(), "Sec_UMDSProviderListReq");
    EXPECT_EQ(list.getTableName(), "sec_UMDSProviderListReq");
    EXPECT_EQ(row->getPrimaryWhere(), "");
    EXPECT_TRUE(row->getPrimaryData().empty());
    EXPECT_EQ(row->getStructDef(), "s|");
    EXPECT_EQ(row->getForeignKeyMap(), KeyMap{});
    Sec_UMDSProviderListReq_t record;
    EXPECT_EQ(record.xmlString, nullptr);
}

// Each text stands in N'…' with its quotes doubled, and the reserve is twice
// the template, the allowance and the text as inserted.
TEST(DirectoryProviderQueryFacts, BatchesAndReserves) {
    const char* tenBytesTwoQuotes = "O'Brien's.";
    expectValuesForms({
        // Eight values: three zeros between the text and the fourth argument.
        {"provider list", valuesFormOf<Sec_UMDSProviderListReq>(1, 1033, "<r/>", 1, 0),
         batch("sec_UMDSProviderListReq", "1, 1033, N'<r/>', 0, 0, 0, 1, 0"), 284 + 2 * 4},
        {"provider list, empty text", valuesFormOf<Sec_UMDSProviderListReq>(-1, 0, "", 0, -7),
         batch("sec_UMDSProviderListReq", "-1, 0, N'', 0, 0, 0, 0, -7"), 284},
        // 202 whatever the arguments.
        {"all external groups", valuesFormOf<Sec_UMDSGetAllExternalGroupsReq>(-2147483647 - 1, 2147483647),
         batch("sec_UMDSGetAllExternalGroupsReq", "-2147483648, 2147483647"), 202},
        {"provider ops, two quotes", valuesFormOf<Sec_UMDSProviderOpsReq>(1, 0, tenBytesTwoQuotes),
         batch("sec_UMDSProviderOpsReq", "1, 0, N'O''Brien''s.'"), 224},
        {"associated groups", valuesFormOf<Sec_UMDSAssociatedExternalGroupsReq>(1, 0, ""),
         batch("sec_UMDSAssociatedExternalGroupsReq", "1, 0, N''"), 226},
        {"external group ops", valuesFormOf<Sec_UMDSExternalGroupOpsReq>(2, 9, "x"),
         batch("sec_UMDSExternalGroupOpsReq", "2, 9, N'x'"), 212},
        {"groups for local group", valuesFormOf<Sec_UMDSExternalGroupsForLocalGroupReq>(1, 0, ""),
         batch("sec_UMDSExternalGroupsForLocalGroupReq", "1, 0, N''"), 232},
        {"log-in history", valuesFormOf<Sec_UMDSExternalUserLogInHistoryReq>(1, 0, ""),
         batch("sec_UMDSExternalUserLogInHistoryReq", "1, 0, N''"), 226},
        {"local group ops", valuesFormOf<Sec_UMDSLocalGroupOpsReq>(1, 0, ""),
         batch("sec_UMDSLocalGroupOpsReq", "1, 0, N''"), 204},
        {"local groups for group", valuesFormOf<Sec_UMDSLocalGroupsForExternalGroupReq>(1, 0, ""),
         batch("sec_UMDSLocalGroupsForExternalGroupReq", "1, 0, N''"), 232},
        {"provider check", valuesFormOf<Sec_UMDSProviderCheckReq>(1, 0, "'"),
         batch("sec_UMDSProviderCheckReq", "1, 0, N''''"), 204 + 4},
        {"groups for user", valuesFormOf<Sec_UMDSExternalGroupsForExternalUserReq>(1, 0, ""),
         batch("sec_UMDSExternalGroupsForExternalUserReq", "1, 0, N''"), 236},
    });
}

// The texts of the sharing and compliance procedures: quoted with quotes
// doubled, reserve 4 or 19 plus the text as inserted.
TEST(SharingAndComplianceListFacts, ValuesFormsAndReserves) {
    DBtable::b_newDBBase = 0;
    expectValuesForms({
        {"compliance list", valuesFormOf<Sec_getComplianceUsersAndGroupsList>("<a n='x'/>"), "'<a n=''x''/>'", 4 + 12},
        {"compliance list, empty", valuesFormOf<Sec_getComplianceUsersAndGroupsList>(""), "''", 4},
        {"compliance sharing", valuesFormOf<Sec_getQr8UserAndGroupListSharingCap>(-1, ""), "-1,''", 19},
        {"compliance update", valuesFormOf<Sec_updateQr8CapabilitesAndAssociations>(12, "it's"), "12,'it''s'", 19 + 5},
        {"sharing list", valuesFormOf<Sec_sharingGetUsersAndGroupsList>("''"), "''''''", 4 + 4},
        {"sharing caps", valuesFormOf<Sec_sharingGetUserAndGroupListSharingCap>(2147483647, "a"), "2147483647,'a'", 20},
        {"sharing update", valuesFormOf<Sec_sharingUpdateCapabilitesAndAssociations>(1, ""), "1,''", 19},
    });
    DBtable::b_newDBBase = 1;
}

TEST(SharingAndComplianceListFacts, NamesTagsAndResultColumns) {
    struct Case {
        const DbObjectDesc& desc;
        const char* tag;
        const char* params;
        const char* schema;
    } cases[] = {
        {Sec_getComplianceUsersAndGroupsList_desc, "00010012001400030000", "s", "s|"},
        {Sec_getQr8UserAndGroupListSharingCap_desc, "00010007003400040000", "is", "s|"},
        // No result column, although the procedure answers one text.
        {Sec_updateQr8CapabilitesAndAssociations_desc, "00010011003200060000", "is", ""},
        {Sec_sharingGetUsersAndGroupsList_desc, "00010006004800030000", "s", "s|"},
        {Sec_sharingGetUserAndGroupListSharingCap_desc, "00010002020000010000", "is", "s|"},
        {Sec_sharingUpdateCapabilitesAndAssociations_desc, "00010005008800020000", "is", "s|"},
    };
    for (const Case& c : cases) {
        const std::string name = c.desc.className;
        EXPECT_EQ(std::string(c.desc.dbName), "s" + name.substr(1));
        EXPECT_EQ(c.desc.headerPath, "Db/Proc/" + std::string(c.desc.dbName));
        EXPECT_EQ(c.desc.label, "Procedure " + name);
        EXPECT_STREQ(c.desc.tag, c.tag) << name;
        EXPECT_STREQ(c.desc.paramKinds, c.params) << name;
        EXPECT_STREQ(c.desc.schema, c.schema) << name;
        EXPECT_STREQ(c.desc.columnList, *c.schema ? "o_xmlText" : "") << name;
        EXPECT_EQ(c.desc.primaryKeyCount + c.desc.foreignKeyCount, 0) << name;
        EXPECT_EQ(c.desc.serialColumn, nullptr) << name;
    }
    Sec_updateQr8CapabilitesAndAssociations update(nullptr);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(update.getRowDescription())->getStructDef(), "");
    EXPECT_TRUE(update.getRowDescription()->getData().empty());
    EXPECT_STREQ(update.getTag(), "00010011003200060000");
    Sec_sharingUpdateCapabilitesAndAssociations twin(nullptr);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(twin.getRowDescription())->getStructDef(), "s|");
    EXPECT_EQ(twin.getDataPtr()->o_xmlText, nullptr);
}

class DirectoryAndSharingBodies : public ServerDbTest {};

// Bound, the request text reaches the body whole: the sharing update reads
// it (a text that is no request of its own fails with the body's text), and
// so does the provider operations' body.
TEST_F(DirectoryAndSharingBodies, CallsBindTheTextAndTheBodiesReadIt) {
    const char* request = "<Q n='O''Brien'/>";
    Probe<Sec_sharingUpdateCapabilitesAndAssociations> update(nullptr);
    update.setValues(3, request);
    EXPECT_EQ(update.getBoundFlag(), 1);
    ASSERT_EQ(update.bodyArgs().size(), 2u);
    EXPECT_EQ(update.bodyArgs()[1].asText(), request);
    const int status = getOneRow(&update, false, -1, 0);
    EXPECT_NE(status, 0);
    EXPECT_EQ(update.getErrorStr(status), "sec_sharingUpdateCapabilitesAndAssociations: the request cannot be read");

    Sec_UMDSProviderOpsReq ops(nullptr);
    ops.setValues(1, 0, request);
    const int opsStatus = getOneRow(&ops, false, -1, 0);
    EXPECT_NE(opsStatus, 0);
    EXPECT_EQ(ops.getErrorStr(opsStatus), "sec_UMDSProviderOpsReq: the request cannot be read");
}

// Constructed and dropped, the query without setValues sends nothing.
TEST_F(DirectoryAndSharingBodies, AllExternalGroupsIsOnlyConstructed) {
    Probe<Sec_UMDSAllExternalGroupsReq> groups(nullptr);
    EXPECT_EQ(groups.getValuesClause(), "");
    EXPECT_TRUE(groups.bodyArgs().empty());
    EXPECT_EQ(groups.getTextReserve(), 0u);
}

}  // namespace directory_and_sharing_facts_test
