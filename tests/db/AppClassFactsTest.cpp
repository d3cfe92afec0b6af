// What the generated classes of the application tables and procedures hand
// the database layer: base fields, registration, order by, keys, the bound
// and the text form of their inputs, the read codes, and the members some
// classes leave out.

#include "Db/Proc/AppCheckDeletedCompanyStoragePoliciesHasData.h"
#include "Db/Proc/AppCleanupSettingsforDeletedCompany.h"
#include "Db/Proc/AppCompanyNameForEntity.h"
#include "Db/Proc/AppDeconfigureUnprotectedVMs.h"
#include "Db/Proc/AppDeleteCompanyCredentialsAndKeyProviders.h"
#include "Db/Proc/AppDeleteNonDataBearingEntitiesOfCompany.h"
#include "Db/Proc/AppGetClientListByOQHostName.h"
#include "Db/Proc/AppGetClientListForDomainChange.h"
#include "Db/Proc/AppGetClientListForNameControl.h"
#include "Db/Proc/AppGetCopyAppRegionMap.h"
#include "Db/Proc/AppGetDeletedCompanyEntities.h"
#include "Db/Proc/AppGetEntityExtendedProp.h"
#include "Db/Proc/AppGetFWPushClientList.h"
#include "Db/Proc/AppGetFireWallProxyClients.h"
#include "Db/Proc/AppGetFirewallTopology.h"
#include "Db/Proc/AppGetMaxDataStoreDiskSpace.h"
#include "Db/Proc/AppGetNonTopologyFWConfiguredCGList.h"
#include "Db/Proc/AppGetPreviewInventoryListReq.h"
#include "Db/Proc/AppGetServerList.h"
#include "Db/Proc/AppGetTopologyRelevantPropsForAllClientGroups.h"
#include "Db/Proc/AppGetVMorPMAssociation.h"
#include "Db/Proc/AppGetVSAInstances.h"
#include "Db/Proc/AppGetVirtualApp.h"
#include "Db/Proc/AppIsDeletedCompanyRetireClientComplete.h"
#include "Db/Proc/AppMarkProviderForDelete.h"
#include "Db/Proc/AppResetStoragePolicyOfDeletedCompanySubclient.h"
#include "Db/Proc/AppSCGHandleReq.h"
#include "Db/Proc/AppSetClientGroupGlobalFilters.h"
#include "Db/Proc/AppSetDeleteProcessedForCompany.h"
#include "Db/Proc/AppSetKestrumDriveExternalGroupForLaptopOEM.h"
#include "Db/Proc/AppSetStatusForOrphanVMs.h"
#include "Db/Proc/AppSetVMDeletionStatus.h"
#include "Db/Proc/AppSetVmCount.h"
#include "Db/Proc/AppUpdateCompanyPropWithRetireClientJobId.h"
#include "Db/Proc/AppUpdateDeletedCompanyEntityNames.h"
#include "Db/Tbl/App_CompanyEntities.h"
#include "Db/Tbl/App_ReplicationGroup.h"
#include "Db/Tbl/App_SCGClientGroupDependency.h"
#include "Db/Tbl/App_SCGRule.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace app_class_facts_test {

static_assert(!HasSetValues<AppGetNonTopologyFWConfiguredCGList>::value);
static_assert(!HasSetValues<AppGetTopologyRelevantPropsForAllClientGroups>::value);
static_assert(!HasSetValues<AppGetVSAInstances>::value);
static_assert(!HasSetValues<AppSetStatusForOrphanVMs>::value && !HasDataPtr<AppSetStatusForOrphanVMs>::value);
static_assert(!HasSetValues<AppDeconfigureUnprotectedVMs>::value && !HasDataPtr<AppDeconfigureUnprotectedVMs>::value);
static_assert(HasSetValues<AppGetClientListForNameControl>::value);
static_assert(!HasSetValues<App_ReplicationGroup>::value && HasDataPtr<App_ReplicationGroup>::value);
// The name-change handlers keep copies of the rows they read.
static_assert(std::is_copy_constructible_v<AppGetClientListForDomainChange_t>);
static_assert(std::is_copy_constructible_v<AppGetClientListByOQHostName_t>);

const std::string kHundred(100, 'x');

TEST(AppClassFacts, TextFormsDoubleQuotesAndReserveFromTheEscapedText) {
    struct Case {
        const char* name;
        std::function<ValuesForm()> form;
        ValuesForm want;
    } cases[] = {
        {"AppMarkProviderForDelete",
         valuesFormOf<AppMarkProviderForDelete>(1, 5, 0, 0, "", 0, ""),
         {"1,5,0,0,N'',0,N''", 86}},
        {"AppCompanyNameForEntity",
         valuesFormOf<AppCompanyNameForEntity>("Associated Smart Client Group", 42),
         {"'Associated Smart Client Group',42", 48}},
        {"AppUpdateCompanyPropWithRetireClientJobId",
         valuesFormOf<AppUpdateCompanyPropWithRetireClientJobId>(7, 4294967296LL, 1),
         {"7,4294967296,1", 56}},
        {"AppUpdateDeletedCompanyEntityNames", valuesFormOf<AppUpdateDeletedCompanyEntityNames>(7), {"7", 14}},
        {"AppSetDeleteProcessedForCompany", valuesFormOf<AppSetDeleteProcessedForCompany>(7), {"7", 14}},
        {"AppCleanupSettingsforDeletedCompany", valuesFormOf<AppCleanupSettingsforDeletedCompany>(7), {"7", 14}},
        {"AppCheckDeletedCompanyStoragePoliciesHasData",
         valuesFormOf<AppCheckDeletedCompanyStoragePoliciesHasData>(7),
         {"7", 14}},
        {"AppDeleteCompanyCredentialsAndKeyProviders",
         valuesFormOf<AppDeleteCompanyCredentialsAndKeyProviders>(7),
         {"7", 14}},
        {"AppDeleteNonDataBearingEntitiesOfCompany",
         valuesFormOf<AppDeleteNonDataBearingEntitiesOfCompany>(7),
         {"7", 14}},
        {"AppIsDeletedCompanyRetireClientComplete",
         valuesFormOf<AppIsDeletedCompanyRetireClientComplete>(7),
         {"7", 14}},
        {"AppResetStoragePolicyOfDeletedCompanySubclient",
         valuesFormOf<AppResetStoragePolicyOfDeletedCompanySubclient>(7),
         {"7", 14}},
        {"AppGetDeletedCompanyEntities", valuesFormOf<AppGetDeletedCompanyEntities>(42, 158, 0), {"42,158,0", 44}},
        {"AppGetEntityExtendedProp",
         valuesFormOf<AppGetEntityExtendedProp>(kHundred.c_str(), "NULL", "NULL"),
         {"'" + kHundred + "','NULL','NULL'", 122}},
        {"AppGetEntityExtendedProp quoted",
         valuesFormOf<AppGetEntityExtendedProp>("<r a='1'/>", "NULL", "NULL"),
         {"'<r a=''1''/>','NULL','NULL'", 14 + 12 + 8}},
        {"AppSetVMDeletionStatus", valuesFormOf<AppSetVMDeletionStatus>(3, "it's"), {"3,'it''s'", 19 + 5}},
        {"AppSetVmCount", valuesFormOf<AppSetVmCount>(9, -4294967297LL), {"9,-4294967297", 41}},
        {"AppGetMaxDataStoreDiskSpace", valuesFormOf<AppGetMaxDataStoreDiskSpace>(-1), {"-1", 14}},
        {"AppGetCopyAppRegionMap", valuesFormOf<AppGetCopyAppRegionMap>(12), {"12", 14}},
        {"AppGetVirtualApp", valuesFormOf<AppGetVirtualApp>(1, "<a/>"), {"1,'<a/>'", 19 + 4}},
        {"AppGetPreviewInventoryListReq",
         valuesFormOf<AppGetPreviewInventoryListReq>(5, "3,4,11"),
         {"5,'3,4,11'", 19 + 6}},
        {"AppSCGHandleReq",
         valuesFormOf<AppSCGHandleReq>(1, 2, "<q/>", "a = 'b'"),
         {"1,2,'<q/>',N'a = ''b'''", 40 + 4 + 9}},
        {"AppSetClientGroupGlobalFilters",
         valuesFormOf<AppSetClientGroupGlobalFilters>("<f/>", 8, 0, 1, 0, "", 1),
         {"'<f/>',8,0,1,0,N'',1", 85 + 4}},
        {"AppGetServerList",
         valuesFormOf<AppGetServerList>(1LL << 40, 0, 1, 0, 30, "", 0, "4,5"),
         {"1099511627776,0,1,0,30,'',0,'4,5'", 111 + 3}},
        {"AppGetFWPushClientList", valuesFormOf<AppGetFWPushClientList>(12), {"12", 14}},
        {"AppGetVMorPMAssociation", valuesFormOf<AppGetVMorPMAssociation>(4, 1), {"4,1", 29}},
    };
    for (int newBase : {0, 1}) {
        DBtable::b_newDBBase = newBase;
        for (const Case& c : cases) {
            ValuesForm got = c.form();
            EXPECT_EQ(got.clause, c.want.clause) << c.name << " mode " << newBase;
            EXPECT_EQ(got.reserve, c.want.reserve) << c.name << " mode " << newBase;
        }
    }
    DBtable::b_newDBBase = 1;
}

TEST(AppClassFacts, AnEmptySetValuesBindsNothingAndFormatsNothing) {
    DBtable::b_newDBBase = 0;
    Probe<AppGetClientListForNameControl> older(nullptr);
    older.setValues();
    EXPECT_EQ(older.getValuesClause(), "");
    EXPECT_EQ(older.getTextReserve(), 0u);
    EXPECT_EQ(older.getBoundFlag(), 0);
    EXPECT_EQ(older.getRowDescription(), nullptr);
    DBtable::b_newDBBase = 1;
    Probe<AppGetClientListForNameControl> newer(nullptr);
    newer.setValues();
    EXPECT_EQ(newer.getBoundFlag(), 1);
    EXPECT_TRUE(newer.bodyArgs().empty());
    EXPECT_EQ(newer.getValuesClause(), "");
}

TEST(AppClassFacts, ConstructorsSetTheBaseFields) {
    Probe<AppSCGHandleReq> dotted(nullptr);
    EXPECT_EQ(dotted.kind(), 2u);
    EXPECT_EQ(dotted.getLabel(), "Procedure AppSCGHandleReq");
    EXPECT_STREQ(dotted.getTag(), "v1.24.2.24.8.1");
    EXPECT_STREQ(dotted.columnList(), "r_RuleData");
    Probe<AppGetFirewallTopology> topology(nullptr);
    EXPECT_STREQ(topology.getTag(), "00010003000200100000");
    EXPECT_EQ(topology.getRowDescription()->getStructDef(), "i|s513|s|i|i|i|s|i|i|i|");
    Probe<AppGetVMorPMAssociation> association(nullptr);
    EXPECT_STREQ(association.getTag(), "00010005027800020000");
    EXPECT_EQ(association.getDataPtr()->o_ClientId, 0);
    EXPECT_STREQ(association.getDataPtr()->o_ClientName, "");

    // The XML procedures that declare no column: no columns, schema or record fields.
    Probe<AppGetServerList> servers(nullptr);
    Probe<AppGetFireWallProxyClients> proxies(nullptr);
    for (DBtable* xmlOnly : {static_cast<DBtable*>(&servers), static_cast<DBtable*>(&proxies)}) {
        EXPECT_EQ(xmlOnly->getRowDescription()->getStructDef(), "") << xmlOnly->getTableName();
        EXPECT_TRUE(xmlOnly->getRowDescription()->getData().empty()) << xmlOnly->getTableName();
    }
    EXPECT_STREQ(servers.columnList(), "");

    Probe<App_ReplicationGroup> groups(nullptr);
    EXPECT_EQ(groups.kind(), 1u);
    EXPECT_EQ(groups.getLabel(), "Table App_ReplicationGroup");
    EXPECT_STREQ(groups.columnList(), "id, name, type, status");
    EXPECT_STREQ(groups.getDataPtr()->name, "");
}

TEST(AppClassFacts, TableKeysOrderAndForeignKeys) {
    using KeyMap = std::map<std::string, std::map<std::string, std::string>>;
    Probe<App_CompanyEntities> entities(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(entities.getRowDescription());
    EXPECT_EQ(row->getPrimaryWhere(), "companyId = ?AND entityType = ?AND entityId = ?");
    std::vector<KZDBDataTypeBase*> keys = row->getPrimaryData();
    const auto& columns = row->columnMap();
    EXPECT_EQ(keys, (std::vector<KZDBDataTypeBase*>{columns.at("companyId"), columns.at("entityType"),
                                                    columns.at("entityId")}));
    EXPECT_EQ(row->getSerialColNum(), -1);
    EXPECT_EQ(row->getStructDef(), "i|i|i|u1021|s65|b|b|i|");
    EXPECT_EQ(row->getForeignKeyMap(), (KeyMap{{"UMDSProviders", {{"companyId", "id"}}}}));
    EXPECT_EQ(entities.orderBy(), "companyId, entityType, entityId");
    EXPECT_STREQ(entities.keyName(), "");

    Probe<App_SCGRule> rules(nullptr);
    auto* ruleRow = static_cast<KZDBGeneratedRow*>(rules.getRowDescription());
    EXPECT_EQ(ruleRow->getPrimaryWhere(), "id = ?");
    EXPECT_EQ(ruleRow->getSerialColNum(), 0);
    EXPECT_EQ(ruleRow->getStructDef(), "i|i|s|s|i|b|b|i|");
    EXPECT_EQ(ruleRow->getForeignKeyMap(), (KeyMap{{"UMUsers", {{"ownerId", "id"}}}}));
    EXPECT_EQ(rules.orderBy(), "id");
    EXPECT_STREQ(rules.keyName(), "id");

    Probe<App_SCGClientGroupDependency> dependencies(nullptr);
    auto* dependencyRow = static_cast<KZDBGeneratedRow*>(dependencies.getRowDescription());
    EXPECT_EQ(dependencyRow->getPrimaryWhere(), "");
    EXPECT_EQ(dependencyRow->getSerialColNum(), -1);
    EXPECT_EQ(dependencies.orderBy(), "");
    EXPECT_STREQ(dependencies.keyName(), "");

    Probe<App_ReplicationGroup> groups(nullptr);
    auto* groupRow = static_cast<KZDBGeneratedRow*>(groups.getRowDescription());
    EXPECT_EQ(groupRow->getPrimaryWhere(), "id = ?");
    EXPECT_EQ(groupRow->getStructDef(), "i|s511|i|i|");
    EXPECT_EQ(groups.orderBy(), "id");
}

class AppClassLife : public ServerDbTest {};

TEST_F(AppClassLife, OnlyAGivenTransactionRegistersTheObject) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    const size_t before = tran.objectCount();
    {
        AppCompanyNameForEntity procedure(&tran);
        App_SCGClientGroupDependency table(&tran);
        EXPECT_EQ(tran.objectCount(), before + 2);
        AppCompanyNameForEntity alone(nullptr);
        EXPECT_EQ(alone.getTran(), nullptr);
        EXPECT_EQ(tran.objectCount(), before + 2);
    }
    EXPECT_EQ(tran.objectCount(), before);
    EXPECT_EQ(tran.commitTran(false), 0);
}

TEST_F(AppClassLife, ReadCodesAndRowDeletionByWhereText) {
    AppGetFWPushClientList none(nullptr);
    none.setValues(5);
    int count = 0;
    EXPECT_EQ(getNextRow(&none, &count, -1, 0), 100);

    AppSetKestrumDriveExternalGroupForLaptopOEM noGroup(nullptr);  // no UMDSgroups row 5: refused in its row
    noGroup.setValues(5);
    int status = getOneRow(&noGroup, false, -1, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(noGroup.getDataPtr()->errorCode, 1);
    EXPECT_STREQ(noGroup.getDataPtr()->errorString, "No external group [5].");

    std::string error;
    ASSERT_EQ(
        dbExecute(nullptr, "INSERT INTO UMDSProviders (id, domainName, serviceType) VALUES (5, 'acme', 5)", {}, &error),
        0)
        << error;
    for (auto [kind, id] : {std::pair{17, 40}, std::pair{18, 40}, std::pair{17, 41}}) {
        ASSERT_EQ(
            dbExecute(nullptr, "INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, ?1, ?2)",
                      {kind, id}, &error),
            0)
            << error;
    }
    App_CompanyEntities entities(nullptr);
    entities.setWhere("entityType = %d AND entityId = %d AND companyId = %d", 17, 40, 5);
    EXPECT_EQ(entities.rowDelete(), 0);
    EXPECT_EQ(entities.rowDelete(), 100);
    std::vector<DbRow> rows =
        ::rows("SELECT entityType, entityId FROM App_CompanyEntities ORDER BY entityId, entityType");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asInt64(), 18);
    EXPECT_EQ(rows[1][1].asInt64(), 41);
}

}  // namespace app_class_facts_test
