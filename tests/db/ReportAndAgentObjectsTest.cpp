// The SLA and quota reports, the replication checks, the SQL Server and
// Oracle objects, the case-manager, content-module, VM, site,
// external-application and deployment-profile objects: what their
// definitions state (header paths, labels, schemas, tags, parameters, values
// formats, batch lengths, keys and maps, the text forms of the calls, the
// widths that cut texts), and the bodies behind the FLR checks, the SQL
// Server device queries, the filter-name and application-type queries, the
// subclient index settings, the client owners and the company's external
// applications, on seeded rows.

#include "Db/Cursor/CheckFLRJobsRunning.h"
#include "Db/Cursor/CheckFLRJobsRunningForDestClient.h"
#include "Db/Cursor/CheckForDuplicateFilterName.h"
#include "Db/Cursor/distinctAppType.h"
#include "Db/Cursor/sqlAnalysisGetDbDevices.h"
#include "Db/Cursor/sqlGetDbDevices.h"
#include "Db/Cursor/sqlGetInstances.h"
#include "Db/Proc/AppAssocWBAPolicy.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocSetInfo.h"
#include "Db/Proc/AppCloudAppConfigPolicyAssocUpdateInfo.h"
#include "Db/Proc/AppCloudAppUserDetailsSetInfoV1.h"
#include "Db/Proc/AppEmailConfigPolicyAssocGetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocSetInfo.h"
#include "Db/Proc/AppEmailConfigPolicyAssocUpdateInfo.h"
#include "Db/Proc/AppHJPListReq.h"
#include "Db/Proc/AppHJPavailAppTypesReq.h"
#include "Db/Proc/AppHJPdefinitionReq.h"
#include "Db/Proc/AppHJPoperations.h"
#include "Db/Proc/AppHandleVMAllocationPolicy.h"
#include "Db/Proc/AppObjServerSetSecurityContentMap.h"
#include "Db/Proc/AppPerformSiteDelete.h"
#include "Db/Proc/AppPerformSiteOperation.h"
#include "Db/Proc/AppPlanSLAOptionsSetV2.h"
#include "Db/Proc/AppPruneMilvaneSites.h"
#include "Db/Proc/AppSetThirdPartyAppInfo.h"
#include "Db/Proc/AppSetVMKeyPair.h"
#include "Db/Proc/App_GetCurrencyInfo.h"
#include "Db/Proc/CMPopulateCustodiansByDefinition.h"
#include "Db/Proc/CMPopulateReferencesByDefinition.h"
#include "Db/Proc/CTClientPropertiesLoading.h"
#include "Db/Proc/DeleteThirdPartyAppsForCompany.h"
#include "Db/Proc/LMGetContinuousLMStatus.h"
#include "Db/Proc/LMGetPoliciesToProcess.h"
#include "Db/Proc/LiveMountValidateRequest.h"
#include "Db/Proc/PopulateCaseManagerAssociations.h"
#include "Db/Proc/Qr8GetAnalyticsBZ.h"
#include "Db/Proc/Qr8GetAnalyticsRoles.h"
#include "Db/Proc/Qr8UpdateWBAClientOwners.h"
#include "Db/Proc/RptGetSLAConfigurationOfEntity.h"
#include "Db/Proc/RptGetSLASummary.h"
#include "Db/Proc/SFGetSaaSOrgInfrastructure.h"
#include "Db/Proc/SetSubclientPruneProperty.h"
#include "Db/Proc/SqlGetAFilesForFFGRestore_V1.h"
#include "Db/Proc/SqlGetDatabasesDevices.h"
#include "Db/Proc/VMP_PhysicalDeleteEntity.h"
#include "Db/Proc/VMP_SetVMTemplates.h"
#include "Db/Proc/VMP_ValidateVMName.h"
#include "Db/Proc/VQ_EnableSubclientIndex.h"
#include "Db/Proc/addSQL_LinkedServerNew.h"
#include "Db/Tbl/App_Sites.h"
#include "Db/Tbl/App_ThirdPartyApp.h"
#include "Db/Tbl/BlrPair.h"
#include "Db/Tbl/OracleDataFiles.h"
#include "Db/Tbl/OracleObjects.h"
#include "Db/Tbl/OracleTableSpaces.h"
#include "Db/Tbl/Qr8SearchServerCoreInfo.h"
#include "Db/Tbl/RptClientGroupQuotaUsage.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace report_and_agent_objects_test {

// What one descriptor is expected to state. Procedures carry a tag and a values format with a
// template length of 0; cursor queries carry null for both and the length of their batch text
// instead.
struct Facts {
    // A reference, so the table checks the descriptor objects themselves and not copies of them.
    const DbObjectDesc& desc;
    const char* header;
    // Equals the number of "|"-terminated entries in schema: "i|i|s257|s129|" goes with 4, and an
    // empty schema with 0.
    int columns;
    // A number after s is the size of the fixed text including its terminator, so s2049 holds 2048
    // characters. A bare s is a text held by pointer, which is null in a fresh record.
    const char* schema;
    const char* tag;
    // One letter per setValues argument, in order: i is an int, b a 64-bit integer, s a text in
    // plain quotes and n a text in N'' quotes. "bniii" therefore pairs with "%lld,N'%s',%d,%d,%d".
    const char* params;
    const char* valuesFormat;
    // Has to match the real length of the query template, because the text reserve of a query is
    // computed from it.
    int templateLength;
};

// A new procedure or cursor is covered by adding its row here. The columns, params and format of a
// row must agree with one another: "iniiiiin" has eight letters, and its format has eight
// conversions in the same order.
const Facts kFacts[] = {
    {RptGetSLAConfigurationOfEntity_desc, "Db/Proc/RptGetSLAConfigurationOfEntity", 0, "", "00010001000200040000", "s",
     "'%s'", 0},
    {RptGetSLASummary_desc, "Db/Proc/RptGetSLASummary", 3, "i|i|i|", "00d:0000000000000000", "is", "%d,'%s'", 0},
    {CheckFLRJobsRunning_desc, "Db/Cursor/CheckFLRJobsRunning", 2, "i|i|", nullptr, "i", nullptr, 754},
    {CheckFLRJobsRunningForDestClient_desc, "Db/Cursor/CheckFLRJobsRunningForDestClient", 2, "i|i|", nullptr, "i",
     nullptr, 928},
    {SqlGetInstances_desc, "Db/Cursor/sqlGetInstances", 4, "i|i|s257|s129|", nullptr, "i", nullptr, 840},
    {SqlGetDbDevices_desc, "Db/Cursor/sqlGetDbDevices", 5, "s2049|s2049|b|i|s2049|", nullptr, "iisss", nullptr, 7051},
    {SqlAnalysisGetDbDevices_desc, "Db/Cursor/sqlAnalysisGetDbDevices", 6, "s2049|s2049|s2049|s2049|b|s2049|", nullptr,
     "iiiis", nullptr, 3041},
    {SqlGetAFilesForFFGRestore_V1_desc, "Db/Proc/SqlGetAFilesForFFGRestore_V1", 1, "i|", "00010008020400040000",
     "iniiiiin", "%d,N'%s',%d,%d,%d,%d,%d,N'%s'", 0},
    {SqlGetDatabasesDevices_desc, "Db/Proc/SqlGetDatabasesDevices", 1, "s|", "00d:0000000000000000", "s", "'%s'", 0},
    {VMP_SetVMTemplates_desc, "Db/Proc/VMP_SetVMTemplates", 2, "i|s2049|", "00010003005000010000", "s", "'%s'", 0},
    {VMP_ValidateVMName_desc, "Db/Proc/VMP_ValidateVMName", 1, "s|", "00010003004400010000", "s", "'%s'", 0},
    {VMP_PhysicalDeleteEntity_desc, "Db/Proc/VMP_PhysicalDeleteEntity", 2, "i|s2049|", "00010004005000010000", "i",
     "%d", 0},
    {SFGetSaaSOrgInfrastructure_desc, "Db/Proc/SFGetSaaSOrgInfrastructure", 1, "s|", "00010001000200030000", "i", "%d",
     0},
    {VQ_EnableSubclientIndex_desc, "Db/Proc/VQ_EnableSubclientIndex", 0, "", "00d:0000000000000000", "nni",
     "N'%s',N'%s',%d", 0},
    {SetSubclientPruneProperty_desc, "Db/Proc/SetSubclientPruneProperty", 0, "", "00010001000200020000", "sii",
     "'%s',%d,%d", 0},
    {PopulateCaseManagerAssociations_desc, "Db/Proc/PopulateCaseManagerAssociations", 3, "s|s|s|",
     "00010008000200040000", "isi", "%d,'%s',%d", 0},
    {CMPopulateCustodiansByDefinition_desc, "Db/Proc/CMPopulateCustodiansByDefinition", 1, "i|", "00010001000200070000",
     "si", "'%s',%d", 0},
    {CMPopulateReferencesByDefinition_desc, "Db/Proc/CMPopulateReferencesByDefinition", 1, "i|", "v1.1.2.18.8.1", "i",
     "%d", 0},
    {Qr8UpdateWBAClientOwners_desc, "Db/Proc/Qr8UpdateWBAClientOwners", 2, "i|s256|", "00d:0000000000000000", "bniii",
     "%lld,N'%s',%d,%d,%d", 0},
    {Qr8GetAnalyticsRoles_desc, "Db/Proc/Qr8GetAnalyticsRoles", 4, "i|s256|i|i|", "00d:0000000000000000", "i", "%d", 0},
    {Qr8GetAnalyticsBZ_desc, "Db/Proc/Qr8GetAnalyticsBZ", 14, "i|s256|s256|i|i|s33|s33|s33|s256|s1025|s1025|i|i|i|",
     "00d:0000000000000000", "iiii", "%d,%d,%d,%d", 0},
    {AddSQL_LinkedServerNew_desc, "Db/Proc/addSQL_LinkedServerNew", 1, "s|", "00010002006000010000", "issss",
     "%d,'%s','%s','%s','%s'", 0},
    {LiveMountValidateRequest_desc, "Db/Proc/LiveMountValidateRequest", 1, "s|", "00010004005000020000", "is",
     "%d,'%s'", 0},
    {CTClientPropertiesLoading_desc, "Db/Proc/CTClientPropertiesLoading", 2, "i|s1025|", "00010001000200020000",
     "iiisii", "%d,%d,%d,'%s',%d,%d", 0},
    {DeleteThirdPartyAppsForCompany_desc, "Db/Proc/DeleteThirdPartyAppsForCompany", 2, "i|s|", "00d:0000000000000000",
     "iiii", "%d,%d,%d,%d", 0},
    {CheckForDuplicateFilterName_desc, "Db/Cursor/CheckForDuplicateFilterName", 1, "i|", nullptr, "sii", nullptr, 323},
    {DistinctAppType_desc, "Db/Cursor/distinctAppType", 3, "i|s129|i|", nullptr, "i", nullptr, 641},
    {LMGetPoliciesToProcess_desc, "Db/Proc/LMGetPoliciesToProcess", 1, "s|", "00010013004000090000", "s", "'%s'", 0},
    {LMGetContinuousLMStatus_desc, "Db/Proc/LMGetContinuousLMStatus", 1, "s|", "00010008005600110000", "s", "'%s'", 0},
    {AppEmailConfigPolicyAssocSetInfo_desc, "Db/Proc/AppEmailConfigPolicyAssocSetInfo", 0, "", "00010001000400360000",
     "s", "'%s'", 0},
    {AppEmailConfigPolicyAssocGetInfo_desc, "Db/Proc/AppEmailConfigPolicyAssocGetInfo", 0, "", "v1.1.4.56.14.4", "s",
     "'%s'", 0},
    {AppEmailConfigPolicyAssocUpdateInfo_desc, "Db/Proc/AppEmailConfigPolicyAssocUpdateInfo", 0, "",
     "00010001000400490000", "s", "'%s'", 0},
    {AppCloudAppConfigPolicyAssocSetInfo_desc, "Db/Proc/AppCloudAppConfigPolicyAssocSetInfo", 0, "",
     "00d:0000000000000000", "s", "'%s'", 0},
    {AppCloudAppConfigPolicyAssocUpdateInfo_desc, "Db/Proc/AppCloudAppConfigPolicyAssocUpdateInfo", 0, "",
     "00d:0000000000000000", "s", "'%s'", 0},
    {AppCloudAppConfigPolicyAssocGetInfo_desc, "Db/Proc/AppCloudAppConfigPolicyAssocGetInfo", 0, "",
     "00d:0000000000000000", "s", "'%s'", 0},
    {AppCloudAppUserDetailsSetInfoV1_desc, "Db/Proc/AppCloudAppUserDetailsSetInfoV1", 0, "", "00d:0000000000000000",
     "s", "'%s'", 0},
    {AppPerformSiteOperation_desc, "Db/Proc/AppPerformSiteOperation", 1, "s|", "00010005008600010000", "s", "'%s'", 0},
    {AppPerformSiteDelete_desc, "Db/Proc/AppPerformSiteDelete", 1, "s|", "00010004008600010000", "s", "'%s'", 0},
    {AppObjServerSetSecurityContentMap_desc, "Db/Proc/AppObjServerSetSecurityContentMap", 1, "s|",
     "00010008006000020000", "s", "'%s'", 0},
    {AppPruneMilvaneSites_desc, "Db/Proc/AppPruneMilvaneSites", 1, "s|", "00010001027600010000", "i", "%d", 0},
    {AppAssocWBAPolicy_desc, "Db/Proc/AppAssocWBAPolicy", 0, "", "00010024006000020000", "sii", "'%s',%d,%d", 0},
    {AppPlanSLAOptionsSetV2_desc, "Db/Proc/AppPlanSLAOptionsSetV2", 0, "", "00010001000200060000", "iiis",
     "%d,%d,%d,'%s'", 0},
    {AppHandleVMAllocationPolicy_desc, "Db/Proc/AppHandleVMAllocationPolicy", 1, "s|", "00010015004600330000", "is",
     "%d,'%s'", 0},
    {AppSetVMKeyPair_desc, "Db/Proc/AppSetVMKeyPair", 1, "s|", "00010006004600020000", "iin", "%d,%d,N'%s'", 0},
    {AppSetThirdPartyAppInfo_desc, "Db/Proc/AppSetThirdPartyAppInfo", 0, "", "00010007000200440000", "si", "'%s',%d",
     0},
    {App_GetCurrencyInfo_desc, "Db/Proc/App_GetCurrencyInfo", 1, "s|", "00010003000200010000", "s", "'%s'", 0},
    {AppHJPoperations_desc, "Db/Proc/AppHJPoperations", 0, "", "00010034006000020000", "iin", "%d,%d,N'%s'", 0},
    {AppHJPListReq_desc, "Db/Proc/AppHJPListReq", 0, "", "00010003006000030000", "i", "%d", 0},
    {AppHJPavailAppTypesReq_desc, "Db/Proc/AppHJPavailAppTypesReq", 0, "", "00010006006000030000", "i", "%d", 0},
    {AppHJPdefinitionReq_desc, "Db/Proc/AppHJPdefinitionReq", 0, "", "00010004006000030000", "iin", "%d,%d,N'%s'", 0},
};

// Holds copies of the texts, not pointers, since the table object they are read from is destroyed
// when tableFactsOf returns.
struct TableFacts {
    std::string name, structDef, primaryWhere, keyName, orderBy;
    // Zero-based position of the serial column; -1 means the table has none.
    int serial;
    // Referenced table, then own column, then the column it points to: {"UMUsers", {{"ownerId",
    // "id"}}} says that ownerId refers to UMUsers.id.
    std::map<std::string, std::map<std::string, std::string>> foreignKeys;
};

// Builds the table object on a null connection and reads back what its definition states, so no
// database is needed. It is passed by address into the case list and runs when the case is
// checked.
template <class T>
TableFacts tableFactsOf() {
    Probe<T> table(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(table.getRowDescription());
    // Checked here and not in the loop over the cases, so that each table type passed to this
    // template has its label compared with its own row name.
    EXPECT_EQ(table.getLabel(), "Table " + row->getTableName());
    // A null key name becomes "(null)", which keeps it apart from an empty one. Tables without a
    // serial column are expected to give the empty text, so a null would fail the comparison.
    return {row->getTableName(),    row->getStructDef(),
            row->getPrimaryWhere(), table.keyName() ? table.keyName() : "(null)",
            table.orderBy(),        row->getSerialColNum(),
            row->getForeignKeyMap()};
}

// Returns "(none)" when an object has no row description at all, so that this cannot be mistaken
// for a description with no columns, whose structure text is empty.
template <class T>
std::string structOf() {
    T object(nullptr);
    return object.getRowDescription() ? object.getRowDescription()->getStructDef() : "(none)";
}

TEST(ReportAndAgentObjectFacts, EveryProcedureAndQueryStatesItsParts) {
    for (const Facts& f : kFacts) {
        expectObjectFacts(f);
        const DbObjectDesc& d = f.desc;
        // Every later check prints the class name, because a failure inside the loop would
        // otherwise not show which table row it came from.
        const std::string name = d.className;
        EXPECT_STREQ(d.schema, f.schema) << name;
        EXPECT_EQ(d.templateLength, f.templateLength) << name;
        // The template is measured just for header type 3. The stated length is compared with
        // strlen, so editing a query text without updating its length fails here.
        if (d.headerType == 3) {
            EXPECT_EQ(std::strlen(d.queryTemplate), static_cast<size_t>(f.templateLength)) << name;
        }
    }
}

TEST(ReportAndAgentObjectFacts, RowDescriptionsTakeTheClassNameAndAnEmptyOneHasNoColumns) {
    AddSQL_LinkedServerNew linked(nullptr);
    // The object itself reports the name with a small a, while its label and its row description
    // use the class name with a capital A. The two spellings are separate facts and must not be
    // merged.
    EXPECT_EQ(linked.getTableName(), "addSQL_LinkedServerNew");
    EXPECT_EQ(linked.getLabel(), "Procedure AddSQL_LinkedServerNew");
    auto* row = static_cast<KZDBGeneratedRow*>(linked.getRowDescription());
    EXPECT_EQ(row->getTableName(), "AddSQL_LinkedServerNew");
    DistinctAppType types(nullptr);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(types.getRowDescription())->getTableName(), "DistinctAppType");
    EXPECT_EQ(types.getLabel(), "Cursor DistinctAppType");
    // The texts are returned by value and live in the braced list, which lasts for the whole loop,
    // so binding them by reference is valid.
    for (const auto& empty : {structOf<AppHJPoperations>(), structOf<AppEmailConfigPolicyAssocSetInfo>(),
                              structOf<AppPlanSLAOptionsSetV2>(), structOf<VQ_EnableSubclientIndex>(),
                              structOf<RptGetSLAConfigurationOfEntity>(), structOf<AppSetThirdPartyAppInfo>()})
        EXPECT_EQ(empty, "");
    AppHJPListReq profiles(nullptr);
    auto* profileRow = profiles.getRowDescription();
    // A procedure without result columns still has a description object: the pointer is usable,
    // the lists are empty and the serial position is -1, so callers need no special case for null.
    EXPECT_TRUE(profileRow->getData().empty());
    EXPECT_EQ(profileRow->getSerialColNum(), -1);
    EXPECT_EQ(profileRow->getPrimaryWhere(), "");
    EXPECT_TRUE(profileRow->getPrimaryData().empty());
    AppPerformSiteOperation site(nullptr);
    EXPECT_EQ(site.getRowDescription()->getStructDef(), "s|");
    EXPECT_STREQ(site.getRowDescription()->getColumnName_t2(0), "o_xmlText");
}

TEST(ReportAndAgentObjectFacts, TablesStateTheirKeysOrderAndForeignKeys) {
    // Pairs a builder with the wanted facts. Storing the function, not its result, delays building
    // each table until its turn in the loop.
    struct Case {
        std::function<TableFacts()> facts;
        TableFacts want;
    } cases[] = {
        // The times travel as x in the definition and b in the structure text.
        {tableFactsOf<RptClientGroupQuotaUsage>,
         {"RptClientGroupQuotaUsage",
          "i|b|b|b|b|i|b|",
          "clientGroupId = ?AND quotaType = ?",
          "",
          "clientGroupId, quotaType",
          -1,
          {}}},
        // Five declarations, one column map per referenced table, the last one kept.
        {tableFactsOf<BlrPair>,
         {"BlrPair",
          "i|i|i|i|i|s65|s65|s257|s257|i|i|i|s1025|i|i|i|i|i|i|i|",
          "id = ?",
          "id",
          "id",
          0,
          {{"APP_Application", {{"subClientId", "id"}}},
           {"APP_Client", {{"tailClientId", "id"}}},
           {"MMRPStoreConfig", {{"rpStoreId", "RPStoreId"}}}}}},
        {tableFactsOf<App_Sites>,
         {"App_Sites",
          "i|s511|s|s|i|i|i|i|",
          "id = ?",
          "id",
          "id",
          0,
          {{"App_JOVName", {{"jovId", "id"}}}, {"App_Application", {{"subClientId", "id"}}}}}},
        // Keyed by appKey; the serial id is the key handed to the table base.
        {tableFactsOf<App_ThirdPartyApp>,
         {"App_ThirdPartyApp",
          "i|i|s41|s|s|s|s|i|i|i|i|s|i|",
          "appKey = ?",
          "id",
          "appKey",
          0,
          {{"UMUsers", {{"ownerId", "id"}}}}}},
        {tableFactsOf<Qr8SearchServerCoreInfo>,
         {"Qr8SearchServerCoreInfo",
          "i|s513|i|i|i|t|i|i|i|s2001|i|b|b|b|s|b|b|b|b|i|i|i|s|i|b|",
          "CoreId = ?",
          "CoreId",
          "CoreId",
          0,
          {}}},
        {tableFactsOf<OracleDataFiles>, {"OracleDataFiles", "i|i|s256|i|", "id = ?", "", "id", -1, {}}},
        {tableFactsOf<OracleObjects>,
         {"OracleObjects", "i|i|i|i|i|", "objId = ?AND type = ?", "", "objId, type", -1, {}}},
        {tableFactsOf<OracleTableSpaces>, {"OracleTableSpaces", "i|s256|i|i|", "id = ?", "", "id", -1, {}}},
    };
    for (const Case& c : cases) {
        TableFacts got = c.facts();
        // The wanted name labels the failures, so a message stays readable even when the name that
        // was read is the wrong one.
        const std::string& name = c.want.name;
        EXPECT_EQ(got.name, name);
        EXPECT_EQ(got.structDef, c.want.structDef) << name;
        EXPECT_EQ(got.primaryWhere, c.want.primaryWhere) << name;
        EXPECT_EQ(got.keyName, c.want.keyName) << name;
        EXPECT_EQ(got.orderBy, c.want.orderBy) << name;
        EXPECT_EQ(got.serial, c.want.serial) << name;
        EXPECT_EQ(got.foreignKeys, c.want.foreignKeys) << name;
    }
    // Column positions count from zero, so 7 is the eighth and last entry of
    // "i|s511|s|s|i|i|i|i|". The temporary table object lives until the comparison has finished,
    // which keeps the name readable.
    EXPECT_STREQ(App_Sites(nullptr).getRowDescription()->getColumnName_t2(7), "modified");
    // The same table states "i|b|b|b|b|i|b|" through its row description. The fifth and seventh
    // columns are the ones that differ, so code that compares the two texts must allow for x
    // against b.
    EXPECT_STREQ(RptClientGroupQuotaUsage_desc.schema, "i|b|b|b|x|i|x|");
}

// The recorded text form: quotes doubled, reserve from the escaped text;
// the body is given every text whole and unchanged.
TEST(ReportAndAgentObjectFacts, CallsRecordTheirTextFormAndBindTheirInputsWhole) {
    // call creates a new object with its arguments already set, and whoever runs it takes over
    // ownership. clause and reserve are what that object must then report.
    struct Case {
        const char* name;
        std::function<DBgeneratedObject*()> call;
        std::string clause;
        unsigned long reserve;
    };
    const std::string keyPair = "-----BEGIN KEY-----\nab'c\r\n-----END KEY-----\n";
    // Only the quote is doubled. The line feeds and the carriage return have to come through
    // untouched, since a key text with altered line ends would be a different text.
    const std::string keyPairDoubled = "-----BEGIN KEY-----\nab''c\r\n-----END KEY-----\n";
    // Sets the arguments on an object of any of the types and returns it as the common base, so
    // calls with different signatures fit in one list. It does not free the object.
    auto set = [](auto* object, auto... args) {
        object->setValues(args...);
        return static_cast<DBgeneratedObject*>(object);
    };
    // The reserves add up per argument: 14 for an int, 26 for a 64-bit integer, 4 for s, 5 for n,
    // one for each comma, plus the length of the text after quotes are doubled. For "profile op"
    // that is 14 + 14 + 5 + 2 = 35, plus 12 for the ten-character text whose two quotes are
    // doubled.
    const Case cases[] = {
        {"index", [&] { return set(new VQ_EnableSubclientIndex(nullptr), "cId=5", "agentType=13", 2); },
         "N'cId=5',N'agentType=13',2", 26 + 5 + 12},
        {"company", [&] { return set(new DeleteThirdPartyAppsForCompany(nullptr), 12, 1, 0, 1); }, "12,1,0,1", 59},
        {"profiles", [&] { return set(new AppHJPListReq(nullptr), 7); }, "7", 14},
        {"app types", [&] { return set(new AppHJPavailAppTypesReq(nullptr), 7); }, "7", 14},
        {"profile op", [&] { return set(new AppHJPoperations(nullptr), 1, 1033, "<r n='x'/>"); },
         "1,1033,N'<r n=''x''/>'", 35 + 12},
        {"definition", [&] { return set(new AppHJPdefinitionReq(nullptr), 1, 0, "O'Neil"); }, "1,0,N'O''Neil'", 35 + 7},
        {"wba empty", [&] { return set(new AppAssocWBAPolicy(nullptr), "", 1, 0); }, "'',1,0", 34},
        {"plan sla empty", [&] { return set(new AppPlanSLAOptionsSetV2(nullptr), 1, 5, 0, ""); }, "1,5,0,''", 49},
        {"sla summary", [&] { return set(new RptGetSLASummary(nullptr), 3, ""); }, "3,''", 19},
        {"sla config", [&] { return set(new RptGetSLAConfigurationOfEntity(nullptr), ""); }, "''", 4},
        {"owners", [&] { return set(new Qr8UpdateWBAClientOwners(nullptr), 4294967296LL, "", 1, 0, 2); },
         "4294967296,N'',1,0,2", 77},
        {"custodians", [&] { return set(new CMPopulateCustodiansByDefinition(nullptr), "<c/>", 9); }, "'<c/>',9", 23},
        {"references", [&] { return set(new CMPopulateReferencesByDefinition(nullptr), 9); }, "9", 14},
        {"prune", [&] { return set(new SetSubclientPruneProperty(nullptr), "", 1, 77); }, "'',1,77", 34},
        {"prune milvane", [&] { return set(new AppPruneMilvaneSites(nullptr), 41); }, "41", 14},
        {"site", [&] { return set(new AppPerformSiteOperation(nullptr), "<s n='a'/>"); }, "'<s n=''a''/>'", 16},
        {"templates empty", [&] { return set(new VMP_SetVMTemplates(nullptr), ""); }, "''", 4},
        {"delete entity", [&] { return set(new VMP_PhysicalDeleteEntity(nullptr), 3); }, "3", 14},
        {"linked server",
         [&] { return set(new AddSQL_LinkedServerNew(nullptr), 1, "db1", "HJM_Export_LinkedServer", "sa", "p'w"); },
         "1,'db1','HJM_Export_LinkedServer','sa','p''w'", 34 + 3 + 23 + 2 + 4},
        {"change tracking", [&] { return set(new CTClientPropertiesLoading(nullptr), 0, 1, 0, "", 1, 5); },
         "0,1,0,'',1,5", 79},
        {"live mount", [&] { return set(new LiveMountValidateRequest(nullptr), 2, "<v/>"); }, "2,'<v/>'", 23},
        {"third party", [&] { return set(new AppSetThirdPartyAppInfo(nullptr), "<r/>", 0); }, "'<r/>',0", 23},
        {"currency", [&] { return set(new App_GetCurrencyInfo(nullptr), "<c a='1'/>"); }, "'<c a=''1''/>'", 16},
        {"file restore",
         [&] { return set(new SqlGetAFilesForFFGRestore_V1(nullptr), 3, "db", 0, 1700000000, 0, 0, 1, "log'1"); },
         "3,N'db',0,1700000000,0,0,1,N'log''1'", 101 + 2 + 6},
        {"key pair", [&] { return set(new AppSetVMKeyPair(nullptr), 4, 6, keyPair.c_str()); },
         "4,6,N'" + keyPairDoubled + "'", 35 + keyPairDoubled.size()},
        {"key pair empty", [&] { return set(new AppSetVMKeyPair(nullptr), 4, 6, ""); }, "4,6,N''", 35},
    };
    // Runs the cases with the static switch at 1 and then at 0, because both settings must record
    // the same clause and reserve.
    for (DBtable::b_newDBBase = 1; DBtable::b_newDBBase >= 0; --DBtable::b_newDBBase) {
        for (const Case& c : cases) {
            // The object is created inside the loop so that its clause is built under the current
            // setting, and it is released through the base pointer before the next case.
            std::unique_ptr<DBgeneratedObject> object(c.call());
            EXPECT_EQ(object->getValuesClause(), c.clause) << c.name << ", layer " << DBtable::b_newDBBase;
            EXPECT_EQ(object->getTextReserve(), c.reserve) << c.name << ", layer " << DBtable::b_newDBBase;
        }
    }
    // The loop ends with the switch at -1. It is shared static state, so it has to be set back
    // before more objects are made here or in later tests.
    DBtable::b_newDBBase = 1;
    Probe<AppSetVMKeyPair> pair(nullptr);
    pair.setValues(4, 6, keyPair.c_str());
    // Asserted, not just expected, because the next line indexes the list and would read past its
    // end if an argument were missing.
    ASSERT_EQ(pair.bodyArgs().size(), 3u);
    // The bound argument is the original text with its single quote. Doubling belongs to the
    // recorded text form alone; a doubled quote here would be stored as part of the key.
    EXPECT_EQ(pair.bodyArgs()[2].asText(), keyPair);
    Probe<Qr8UpdateWBAClientOwners> owners(nullptr);
    owners.setValues(4294967296LL, "", 1, 0, 2);
    ASSERT_EQ(owners.bodyArgs().size(), 5u);
    // 4294967296 is 2^32, whose low 32 bits are zero, so an argument squeezed through an int would
    // arrive as 0.
    EXPECT_EQ(owners.bodyArgs()[0].asInt64(), 4294967296LL);
    EXPECT_EQ(owners.bodyArgs()[1].asText(), "");
    // An empty text must stay an empty text. Turning it into null would change how comparisons in
    // the body behave.
    EXPECT_FALSE(owners.bodyArgs()[1].isNull());
}

TEST(ReportAndAgentObjectFacts, QueriesReserveTwiceTheirBatchAndFormatItWithTheirArguments) {
    CheckFLRJobsRunning flr(nullptr);
    flr.setValues(42);
    // Twice the sum of the batch length and 12 for the one integer: 2 * (754 + 12) = 1532.
    EXPECT_EQ(flr.getTextReserve(), 1532u);
    EXPECT_NE(flr.getValuesClause().find("set @clientId     = 42 "), std::string::npos);
    // The percent signs of the pattern must survive the formatting that puts the arguments into
    // the batch.
    EXPECT_NE(flr.getValuesClause().find("subclientName LIKE '%FLR%'"), std::string::npos);
    CheckFLRJobsRunningForDestClient dest(nullptr);
    dest.setValues(42);
    // This query takes the client id as quoted text where the previous one takes a bare number.
    // That is what makes a stored host id such as "042" differ from 42 in the destination test.
    EXPECT_NE(dest.getValuesClause().find("set @clientId     = '42' "), std::string::npos);
    CheckForDuplicateFilterName filter(nullptr);
    filter.setValues("it's", 1, 5);
    // The 5 is the length of "it''s", four characters with one quote doubled, and 24 covers the
    // two integers.
    EXPECT_EQ(filter.getTextReserve(), 2u * (323 + 5 + 24));
    EXPECT_NE(filter.getValuesClause().find("set @iname     = 'it''s' "), std::string::npos);
    SqlGetDbDevices devices(nullptr);
    devices.setValues(3, 1700000000, "N'PRIMARY'", "''", "10,11");
    EXPECT_EQ(devices.getTextReserve(), 2u * (7051 + 24 + 12 + 4 + 5));  // quotes counted doubled
    // Lists of literals go into the batch with their quotes as given, although the reserve counts
    // them doubled: N'PRIMARY' is 10 characters but counts as 12. Doubling them in the text would
    // break the in (...) lists.
    EXPECT_NE(devices.getValuesClause().find("name in (N'PRIMARY')"), std::string::npos);
    EXPECT_NE(devices.getValuesClause().find("sqldbbackupinfo.id in (10,11)"), std::string::npos);
    SqlAnalysisGetDbDevices analysis(nullptr);
    analysis.setValues(3, 200, 0, 0, "");
    // An empty database list is written as one empty literal, because in () without an operand is
    // not valid SQL.
    EXPECT_NE(analysis.getValuesClause().find("c.databaseName in ('')"), std::string::npos);
}

TEST(ReportAndAgentObjectFacts, FixedTextsKeepOneByteForTheTerminatorAndRecordsStartEmpty) {
    // Compares the compiled size of a record field with its declared width. The sizes are taken
    // from the types alone, so no record has to be built for them.
    struct Width {
        const char* name;
        size_t size, want;
    } widths[] = {
        {"App_Sites.name", sizeof App_Sites_t::name, 511},
        {"App_ThirdPartyApp.appKey", sizeof App_ThirdPartyApp_t::appKey, 41},
        {"CTClientPropertiesLoading.o_exitMessage", sizeof CTClientPropertiesLoading_t::o_exitMessage, 1025},
        {"VMP_SetVMTemplates.o_errorStr", sizeof VMP_SetVMTemplates_t::o_errorStr, 2049},
        {"VMP_PhysicalDeleteEntity.errorString", sizeof VMP_PhysicalDeleteEntity_t::errorString, 2049},
        {"Qr8UpdateWBAClientOwners.o_errorStr", sizeof Qr8UpdateWBAClientOwners_t::o_errorStr, 256},
        {"DistinctAppType.appTypeName", sizeof DistinctAppType_t::appTypeName, 129},
        {"SqlGetInstances.instanceVersion", sizeof SqlGetInstances_t::instanceVersion, 129},
        {"SqlGetDbDevices.physicalName", sizeof SqlGetDbDevices_t::physicalName, 2049},
        {"BlrPair.statusMessage", sizeof BlrPair_t::statusMessage, 1025},
        {"RptClientGroupQuotaUsage.updateTime", sizeof RptClientGroupQuotaUsage_t::updateTime, 8},
        {"Qr8UpdateWBAClientOwners.client", sizeof(long long), 8},
    };
    for (const Width& w : widths) EXPECT_EQ(w.size, w.want) << w.name;
    // Declared without an initializer, so the checks below show that the record type clears
    // itself: pointer texts start as null and fixed texts as empty. Reading a column that was
    // never filled then gives a defined result.
    App_ThirdPartyApp_t app;
    EXPECT_EQ(app.appName, nullptr);
    EXPECT_EQ(app.appSecret, nullptr);
    EXPECT_STREQ(app.appKey, "");
    VMP_SetVMTemplates_t templates;
    EXPECT_EQ(templates.o_errorCode, 0);
    EXPECT_STREQ(templates.o_errorStr, "");
    App_Sites_t site;
    EXPECT_EQ(site.url, nullptr);
    EXPECT_EQ(site.properties, nullptr);
}

class ReportAndAgentTables : public ServerDbTest {};

// Rows read back cut to their widths; heap texts are freed once with the
// record (the sanitizer build reports a leak or a second free).
TEST_F(ReportAndAgentTables, RowsReadBackCutToTheirWidths) {
    // Forty characters is the longest key that fits the 41-byte field with its terminator, so this
    // one must come back whole.
    const std::string key40(40, 'k');
    sql("INSERT INTO App_ThirdPartyApp (appType, appKey, appName, appToken, appSecret, props) "
        "VALUES (3, ?1, 'halvorn-guid', 'token', 'secret', 'p')",
        {DbValue(key40)});
    App_ThirdPartyApp app(nullptr);
    int count = 0;
    app.setWhere("appName = 'halvorn-guid'");
    ASSERT_EQ(getOneRow(&app, true, -1, 0), 0) << app.getErrorStr(-1);
    EXPECT_EQ(std::string(app.getDataPtr()->appKey), key40);
    // The insert gives no id, so a positive value shows that the database assigned one and that it
    // was read back.
    EXPECT_GT(app.getDataPtr()->id, 0);
    EXPECT_STREQ(app.getDataPtr()->appSecret, "secret");

    // One character more than the 511-byte field can hold beside its terminator. The full text is
    // stored, and the read must cut it to 510 characters instead of writing past the field.
    sql("INSERT INTO App_Sites (name, url, properties, subClientId) VALUES (?1, 'http://s', '<p/>', 5)",
        {DbValue(std::string(511, 'n'))});
    App_Sites site(nullptr);
    site.setWhere("subClientId = 5");
    ASSERT_EQ(getOneRow(&site, true, -1, 0), 0) << site.getErrorStr(-1);
    EXPECT_EQ(std::string(site.getDataPtr()->name), std::string(510, 'n'));
    EXPECT_STREQ(site.getDataPtr()->url, "http://s");

    RptClientGroupQuotaUsage quota(nullptr);
    // One object inserts both rows, and the larger type goes in first. The ascending order
    // expected below must therefore come from the table's order by clientGroupId and quotaType,
    // not from the order of insertion.
    for (int type : {100002, 7}) {
        quota.getDataPtr()->clientGroupId = 4;
        quota.getDataPtr()->quotaType = type;
        // Larger than 4294967295, so the time would change on the way if any step carried it in 32
        // bits.
        quota.getDataPtr()->updateTime = 5000000000LL;
        ASSERT_EQ(quota.rowInsert(false), 0) << quota.getErrorStr(-1);
    }
    RptClientGroupQuotaUsage read(nullptr);
    std::vector<int> types;
    read.setWhere("clientGroupId = 4");
    while (getNextRow(&read, &count, -1, 0) == 0) {
        types.push_back(read.getDataPtr()->quotaType);
        // Checked for each fetched row inside the loop, because the next fetch overwrites the
        // record.
        EXPECT_EQ(read.getDataPtr()->updateTime, 5000000000LL);
    }
    EXPECT_EQ(types, (std::vector<int>{7, 100002}));
}

// Classes that other libraries embed: made, read and destroyed through the base.
TEST_F(ReportAndAgentTables, OracleTablesAndTheCoreTableReadThroughTheirBase) {
    sql("INSERT INTO OracleDataFiles (id, instId, name) VALUES (1, 7, 'users01.dbf')");
    sql("INSERT INTO OracleTableSpaces (id, name, pdbId) VALUES (2, 'USERS', 3)");
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 2, 7, 12, 1)");
    // CoreId is left out because it is the serial column, which the database fills.
    sql("INSERT INTO Qr8SearchServerCoreInfo (CoreName, ClientId, Description, NodeProps) VALUES ('c', 9, 'd', 'n')");
    // Held as the base type on purpose: fetching goes through the base interface, and deleting
    // through it is defined only if the base destructor is virtual.
    std::unique_ptr<DBtable> files(new OracleDataFiles(nullptr));
    files->setWhere("instId = 7");
    EXPECT_EQ(getOneRow(files.get(), true, -1, 0), 0);
    // The base gives no typed access to the columns, so the pointer is cast back. The cast is
    // unchecked and valid here because the object was created as exactly this type.
    EXPECT_STREQ(static_cast<OracleDataFiles*>(files.get())->getDataPtr()->name, "users01.dbf");
    std::unique_ptr<DBtable> spaces(new OracleTableSpaces(nullptr));
    spaces->setWhere("id = 2");
    EXPECT_EQ(getOneRow(spaces.get(), true, -1, 0), 0);
    std::unique_ptr<DBtable> objects(new OracleObjects(nullptr));
    objects->setWhere("subClientId = 12");
    EXPECT_EQ(getOneRow(objects.get(), true, -1, 0), 0);
    std::unique_ptr<DBtable> cores(new Qr8SearchServerCoreInfo(nullptr));
    cores->setWhere("ClientId = 9");
    EXPECT_EQ(getOneRow(cores.get(), true, -1, 0), 0);
    EXPECT_STREQ(static_cast<Qr8SearchServerCoreInfo*>(cores.get())->getDataPtr()->NodeProps, "n");
    // Row descriptions can also be built alone, without their table or procedure object, and must
    // state the same structure, name and serial column.
    std::unique_ptr<KZDBRowBase> bz(new Qr8GetAnalyticsBZ_t2);
    std::unique_ptr<KZDBRowBase> roles(new Qr8GetAnalyticsRoles_t2);
    std::unique_ptr<KZDBRowBase> core(new Qr8SearchServerCoreInfo_t2);
    EXPECT_EQ(bz->getStructDef(), "i|s256|s256|i|i|s33|s33|s33|s256|s1025|s1025|i|i|i|");
    EXPECT_EQ(roles->getTableName(), "Qr8GetAnalyticsRoles");
    EXPECT_EQ(core->getSerialColNum(), 0);
}

// Helpers for tests that run the query and procedure bodies on seeded rows. The fetch helpers
// return the ending code so that a test can tell an empty result from a failed one.
class ReportAndAgentBodies : public ServerDbTest {
protected:
    // A subclient of the client with its replication pair's current state (none when null).
    void flrSubclient(int id, int client, const char* name, int status, const DbValue& state, int backupSet = 0) {
        // The status is stored as given and read as bits by the queries. The pair id written below
        // equals the subclient id, so an expected pair can be recognised by the subclient that it
        // came from.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, backupSet, subclientName, subclientStatus) "
            "VALUES (?1, ?2, 84, ?3, ?4, ?5)",
            {DbValue(id), DbValue(client), DbValue(backupSet), DbValue(name), DbValue(status)});
        if (!state.isNull())
            sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal, modified) VALUES (?1, 1, ?2, 0), "
                "(?1, 1, 1, 1700000000)",  // an ended row in a live state never counts
                {DbValue(id), state});
    }
    // Fetches every row; the code that ended the fetch.
    template <class Q, class F>
    int fetchAll(Q& query, F onRow) {
        // The loop stops at the first nonzero code. That is 100 after the last row and something
        // else on an error, so callers that must not miss a failure compare the result with 100.
        // onRow receives the query's own record and must copy what it wants to keep.
        int count = 0, rc;
        while ((rc = getNextRow(&query, &count, -1, 0)) == 0) onRow(*query.getDataPtr());
        return rc;
    }
    template <class Q>
    int firstFetch(Q& query) {
        // Yields 0 if there is a row, 100 if there is none and another value if the query failed
        // or was refused. The row stays readable in the query object.
        int count = 0;
        return getNextRow(&query, &count, -1, 0);
    }
};

TEST_F(ReportAndAgentBodies, FlrChecksFindOnlyLivePairsOfSubclientsInUse) {
    // Each of these subclients misses in one respect: a state of 0, 6 or 9, no pair at all, an
    // excluded status bit or a name without FLR. If a condition were dropped from the query, the
    // first fetch would find a row instead of ending with 100.
    flrSubclient(10, 5, "FLR_a", 0, DbValue(0));
    flrSubclient(11, 5, "b_flr", 0, DbValue(6));
    flrSubclient(12, 5, "FLR_c", 0, DbValue(9));
    flrSubclient(13, 5, "FLR_d", 0, DbValue());
    flrSubclient(14, 5, "FLR_e", 2, DbValue(1));  // status bit 2
    flrSubclient(15, 5, "FLR_f", 4, DbValue(1));  // status bit 4
    flrSubclient(16, 5, "other", 0, DbValue(1));  // not an FLR subclient
    CheckFLRJobsRunning none(nullptr);
    none.setValues(5);
    EXPECT_EQ(firstFetch(none), 100);

    // The letters stand in lower case in the middle of the name, so the match has to ignore case
    // and position.
    flrSubclient(17, 5, "myflrpair", 0, DbValue(1));
    CheckFLRJobsRunning live(nullptr);
    live.setValues(5);
    std::vector<std::pair<int, int>> pairs;
    EXPECT_EQ(fetchAll(live, [&](const CheckFLRJobsRunning_t& r) { pairs.emplace_back(r.pairId, r.state); }), 100);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{17, 1}}));
    // The live pair belongs to client 5, so the same query for client 6 must come back empty.
    CheckFLRJobsRunning otherClient(nullptr);
    otherClient.setValues(6);
    EXPECT_EQ(firstFetch(otherClient), 100);
}

TEST_F(ReportAndAgentBodies, FlrDestinationMatchesOnlyThePlainDecimalClientId) {
    // hostId is the stored property text and want is the code of the first fetch: 0 when the pair
    // is found, 100 when it is not. The first case is the one match, and each later case changes
    // one value of it.
    struct Case {
        const char* hostId;
        int status;
        int state;
        int want;
    } cases[] = {
        {"42", 0, 1, 0},   {"042", 0, 1, 100}, {" 42", 0, 1, 100}, {"42", 2, 1, 100},
        {"42", 4, 1, 100}, {"42", 0, 6, 100},  {"42", 0, 9, 100},  {"42", 0, 0, 100},
    };
    int id = 100;
    for (const Case& c : cases) {
        // The cases share one database. Without this clearing, the matching row of the first case
        // would still be there and turn the later results into 0.
        for (const char* table : {"APP_Application", "APP_ScReplicationPair", "APP_BackupSetProp"})
            sql(std::string("DELETE FROM ") + table);
        // The second row always says 42 but carries an end time. If ended properties were read,
        // the "042" and " 42" cases would match through it.
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (7, 'FLR Destination HostId', 7, ?1, 0), (7, 'FLR Destination HostId', 7, '42', 1700000000)",
            {DbValue(c.hostId)});
        // Backup set 7 ties the subclient to the property rows above, whose componentNameId is
        // also 7.
        flrSubclient(++id, 9, "FLR", c.status, DbValue(c.state), 7);
        CheckFLRJobsRunningForDestClient dest(nullptr);
        dest.setValues(42);
        EXPECT_EQ(firstFetch(dest), c.want) << "'" << c.hostId << "' status " << c.status << " state " << c.state;
    }
}

// Two backups of instance 3 (a full one and a log one) and one of instance
// 4; file groups PRIMARY and FG2; database "sales".
void seedSqlBackups() {
    // Names are stored in two steps. Backups and files hold ids of sqlNames, whose sqlid leads to
    // the text in sqlNames2: physical name 14 leads to entry 4, the sales.mdf path.
    sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'sales'), (2, 2, 'PRIMARY'), (3, 2, 'FG2'), "
        "(4, 3, 'C:\\data\\sales.mdf'), (5, 4, 'sales_data'), (6, 3, 'C:\\data\\sales.ldf'), (7, 4, 'sales_log'), "
        "(8, 3, 'D:\\fg2.ndf'), (9, 4, 'fg2_data')");
    sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (11, 1, 1), (12, 2, 2), (13, 2, 3), (14, 3, 4), (15, 4, 5), "
        "(16, 3, 6), (17, 4, 7), (18, 3, 8), (19, 4, 9)");
    // The finish times 1000 and 2000 let a browse time of 1500 separate the full backup from the
    // log backup. Backup 22 shares the database name but belongs to instance 4.
    sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, backupFinishTime) VALUES "
        "(20, 3, 11, 5, 'D', 1000), (21, 3, 11, 5, 'L', 2000), (22, 4, 11, 6, 'D', 1500)");
    // data file in PRIMARY, log file (type 2), data file in FG2; a file of type 100 in the log backup
    sql("INSERT INTO sqlfileBackupinfo (sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId, type, pageSize) "
        "VALUES (20, 12, 14, 15, 0, 8192), (20, 0, 16, 17, 2, 512), (20, 13, 18, 19, 0, 8192), "
        "(21, 0, 16, 17, 2, 512), (22, 12, 14, 15, 0, 4096)");
}

using Device = std::tuple<std::string, std::string, long long, int, std::string>;

TEST_F(ReportAndAgentBodies, DbDevicesListTheFilesOfTheBackupsFoundByGroupAndName) {
    seedSqlBackups();
    const Device data{"C:\\data\\sales.mdf", "sales_data", 8192, 5, "sales"};
    const Device log{"C:\\data\\sales.ldf", "sales_log", 512, 5, "sales"};
    const Device fg2{"D:\\fg2.ndf", "fg2_data", 8192, 5, "sales"};
    // The three lists are passed as SQL text, so "''" is a list with one empty name. If none of
    // the named groups exists in the backups, the files are not narrowed at all, not even by
    // logical name. If one does, its files are listed together with the log files: N'FG2' with
    // N'fg2_data' gives fg2 and log.
    struct Case {
        const char* name;
        const char* groups;
        const char* files;
        const char* backups;
        std::set<Device> want;
    } cases[] = {
        {"no group named", "''", "N'fg2_data'", "20", {data, log, fg2}},
        {"absent groups only", "N'NOPE', N'NONE'", "''", "20", {data, log, fg2}},
        {"matching group, no logical name: plus the log files of the one full backup",
         "N'PRIMARY'",
         "N'absent'",
         "20",
         {data, log}},
        {"matching group and name", "N'FG2'", "N'fg2_data'", "20", {fg2, log}},
        {"two backups: the log files of the log backup", "N'PRIMARY'", "''", "20,21", {data, log}},
        {"another instance's record contributes nothing", "''", "''", "22", {}},
        {"quotes inside a literal", "N'PRI''MARY'", "''", "20", {data, log, fg2}},
    };
    for (const Case& c : cases) {
        SqlGetDbDevices devices(nullptr);
        devices.setValues(3, 0, c.groups, c.files, c.backups);
        // A set makes the comparison independent of row order and folds repeated rows, such as the
        // log file that both backup 20 and backup 21 contain.
        std::set<Device> got;
        EXPECT_EQ(fetchAll(devices,
                           [&](const SqlGetDbDevices_t& r) {
                               got.emplace(r.physicalName, r.logicalName, r.pageSize, r.dbId, r.dbName);
                           }),
                  100)
            << c.name << ": " << devices.getErrorStr(-1);
        // In the last case the doubled quote is a valid part of a literal. The list is accepted,
        // the name matches no group, and all files are listed as for any absent group.
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(ReportAndAgentBodies, DbDevicesRefuseAnEmptyRecordListAndAnythingThatIsNotAList) {
    seedSqlBackups();
    // Each case breaks the expected list form in one argument: no record id, a blank between ids,
    // extra SQL after a literal, two literals without a comma, an open quote or a bare word.
    // Blanks after commas are accepted in name lists but not in the id list.
    struct Case {
        const char* groups;
        const char* files;
        const char* backups;
    } cases[] = {
        {"''", "''", ""},
        {"''", "''", "20, 21"},
        {"''", "''", "20) OR (1=1"},
        {"N'a'); DROP TABLE sqlNames; --", "''", "20"},
        {"''", "N'a' N'b'", "20"},
        {"''", "N'unterminated", "20"},
        {"PRIMARY", "''", "20"},
    };
    for (const Case& c : cases) {
        SqlGetDbDevices devices(nullptr);
        devices.setValues(3, 0, c.groups, c.files, c.backups);
        int rc = firstFetch(devices);
        EXPECT_NE(rc, 0) << c.groups << " / " << c.files << " / " << c.backups;
        // Ending with 100 would look like a valid request that found nothing, so a refusal has to
        // be a code other than both 0 and 100.
        EXPECT_NE(rc, 100) << c.groups << " / " << c.files << " / " << c.backups;
    }
    // Counts the nine seeded names again, which shows that the statement text in one of the lists
    // was not executed.
    EXPECT_EQ(rows("SELECT count(*) FROM sqlNames")[0][0].asInt64(), 9);
}

TEST_F(ReportAndAgentBodies, AnalysisDevicesReportTheGreatestMatchingBackupWithinInclusiveBounds) {
    // Copy 1 is an ordinary copy and copy 2 a transitive one of the same group. Backup 32, whose
    // archive file 42 lies on copy 2 alone, must therefore be passed over.
    sql("INSERT INTO archGroupCopy (id, archGroupId, copy, type) VALUES (1, 1, 1, 1), (2, 1, 2, 5)");
    sql("INSERT INTO sqlAnalysisDbBackupInfo (id, instanceId, appId, backup_finish_Date, databaseName) VALUES "
        "(30, 8, 50, 100, 'cubes'), (31, 8, 50, 200, 'cubes'), (32, 8, 50, 300, 'cubes'), (33, 8, 50, 150, 'other')");
    // archive file per backup: 40 valid, 41 valid, 42 only on a transitive copy, 43 aged
    sql("INSERT INTO archFile (id, halvornId, appId, archGroupId, fileType, cTime) VALUES "
        "(40, 2, 50, 1, 1, 100), (41, 2, 50, 1, 1, 200), (42, 2, 50, 1, 1, 300), (43, 2, 50, 1, 1, 150)");
    sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES "
        "(40, 2, 1, 1, 0), (41, 2, 1, 1, 0), (42, 2, 2, 1, 0), (43, 2, 1, 1, 256)");
    // Links each backup to one archive file, 30 to 40 and so on up to 33 to 43, so whether a
    // backup qualifies depends on the copy of that single file.
    sql("INSERT INTO sqlAnalysisArchiveInfo (aFileId, halvornId, sqlAnalysisDbBackupFileId) VALUES "
        "(40, 2, 30), (41, 2, 31), (42, 2, 32), (43, 2, 33)");
    sql("INSERT INTO sqlAnalysisFileBackupInfo (sqlAnalysisDbBackupInfoId, cube_name, measure_group, partition, "
        "original_location, size) VALUES (30, 'c', 'm', 'p30', 'l', 1), (31, 'c', 'm', 'p31', 'l', 2), "
        "(32, 'c', 'm', 'p32', 'l', 3), (33, 'c', 'm', 'p33', 'l', 4)");
    struct Case {
        // The upper bound comes first, as in setValues. A precedence of 0 accepts any suitable
        // copy, while another number asks for the copy with that number.
        int to, from, precedence;
        const char* databases;
        std::vector<std::string> want;
    } cases[] = {
        {300, 0, 0, "N'cubes'", {"p31"}},            // 32 only on a transitive copy
        {200, 200, 0, "N'cubes'", {"p31"}},          // both bounds included
        {199, 0, 0, "N'cubes', N'other'", {"p30"}},  // 33 aged; one record only
        {100, 100, 1, "N'cubes'", {"p30"}},          // copy 1 of its own policy
        {100, 100, 2, "N'cubes'", {}},
        {300, 0, 0, "N'absent'", {}},
    };
    for (const Case& c : cases) {
        SqlAnalysisGetDbDevices analysis(nullptr);
        analysis.setValues(8, c.to, c.from, c.precedence, c.databases);
        std::vector<std::string> got;
        // Each backup has one file, whose partition carries the backup's id, so the list shows
        // which backup was chosen.
        EXPECT_EQ(fetchAll(analysis, [&](const SqlAnalysisGetDbDevices_t& r) { got.push_back(r.partition); }), 100)
            << analysis.getErrorStr(-1);
        // With bounds 0 to 199 and both databases, backups 30 and 33 finish in range at 100 and
        // 150. The later one is aged, so the answer is p30. With 0 to 300, backup 32 is passed
        // over and 31 is the latest left, giving p31.
        EXPECT_EQ(got, c.want) << c.to << " " << c.from << " " << c.precedence << " " << c.databases;
    }
}

TEST_F(ReportAndAgentBodies, InstancesAndFileRestoreRecords) {
    seedInstance(1, "MSSQLSERVER");
    seedInstance(2, "NOVERSION");
    // Instance 3 has a version and is used by client 5 just like instance 1, so its status of 16
    // is what must keep it out of the result.
    seedInstance(3, "EXCLUDED").status(16);
    seedInstance(4, "OTHER");
    // Instance 2 gets no version here, and an instance without one is not listed.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(1, 'MSSQL Version', 1, '15.0', 0), (3, 'MSSQL Version', 1, '14.0', 0), (4, 'MSSQL Version', 1, '13.0', 0)");
    // Client 5 uses instance 1 twice and must still get a single row for it. Client 7 uses the
    // same instance under type 33, which does not count.
    sql("INSERT INTO APP_Application (clientId, appTypeId, instance) VALUES (5, 81, 1), (5, 81, 1), (5, 81, 2), "
        "(5, 81, 3), (6, 81, 4), (7, 33, 1)");
    auto instances = [&](int client) {
        SqlGetInstances query(nullptr);
        query.setValues(client);
        std::vector<std::tuple<int, int, std::string, std::string>> got;
        fetchAll(query, [&](const SqlGetInstances_t& r) {
            got.emplace_back(r.clientId, r.instanceId, r.instanceName, r.instanceVersion);
        });
        // Sorted so that the comparison does not depend on the order in which the query returns
        // the instances.
        std::sort(got.begin(), got.end());
        return got;
    };
    using Row = std::tuple<int, int, std::string, std::string>;
    EXPECT_EQ(instances(5), (std::vector<Row>{{5, 1, "MSSQLSERVER", "15.0"}}));
    // A client id of 0 asks for the instances of all clients.
    EXPECT_EQ(instances(0), (std::vector<Row>{{5, 1, "MSSQLSERVER", "15.0"}, {6, 4, "OTHER", "13.0"}}));
    EXPECT_TRUE(instances(7).empty());

    seedSqlBackups();
    auto records = [&](const char* file, int browseTime) {
        SqlGetAFilesForFFGRestore_V1 restore(nullptr);
        restore.setValues(3, "sales", 0, browseTime, 0, 0, 0, file);
        std::vector<int> got;
        fetchAll(restore, [&](const SqlGetAFilesForFFGRestore_V1_t& r) { got.push_back(r.o_backupsetId); });
        return got;
    };
    // A browse time of 0 sets no limit. The log file is in backups 20 and 21, so both are
    // returned; with 1500 the one that finished at 2000 drops out.
    EXPECT_EQ(records("sales_log", 0), (std::vector<int>{20, 21}));
    EXPECT_EQ(records("sales_log", 1500), (std::vector<int>{20}));
    // Just the full backup holds this file, so the logical name selects the backups as well as the
    // time does.
    EXPECT_EQ(records("fg2_data", 0), (std::vector<int>{20}));
    EXPECT_TRUE(records("absent", 0).empty());
}

TEST_F(ReportAndAgentBodies, DuplicateFilterNamesAndApplicationTypesInUse) {
    // Exactly as long as the query compares, which lets the case with "tail" appended be cut back
    // to this name and match filter 2.
    const std::string longName(1024, 'f');
    sql("INSERT INTO APP_JobCtrlFilter (id, name, flag, userId) VALUES (1, 'nightly', 1, 5), (2, ?1, 1, 5)",
        {DbValue(longName)});
    struct Case {
        std::string name;
        int flag, user;
        std::vector<int> want;
    } cases[] = {
        {"nightly", 1, 5, {1}}, {"NIGHTLY", 1, 5, {1}},         {"nightly", 2, 5, {}},
        {"nightly", 1, 6, {}},  {longName + "tail", 1, 5, {2}},  // cut to 1024 characters
        {"", 1, 5, {}},
    };
    for (const Case& c : cases) {
        CheckForDuplicateFilterName filter(nullptr);
        filter.setValues(c.name.c_str(), c.flag, c.user);
        std::vector<int> got;
        EXPECT_EQ(fetchAll(filter, [&](const CheckForDuplicateFilterName_t& r) { got.push_back(r.id); }), 100);
        // Name, flag and user must agree together, though the name is compared without regard to
        // case. An empty name finds nothing and is no error.
        EXPECT_EQ(got, c.want) << c.name.substr(0, 20) << " " << c.flag << " " << c.user;
    }

    // The name has 130 characters and the record field is 129 bytes, so 128 are expected back.
    // Type 1030 is in use by a subclient but is left out of both results below.
    sql("INSERT INTO APP_jOVType (type, name, AppGroup1) VALUES (33, 'File System', 2), (81, ?1, 7), (1030, 'big', 1)",
        {DbValue(std::string(130, 'S'))});
    // Two clients use type 33, and it must appear once. Type 81 is used by one subclient with
    // status 2, so it shows up only when deleted ones are included.
    sql("INSERT INTO APP_Application (clientId, appTypeId, subclientStatus) VALUES (1, 33, 0), (2, 33, 0), "
        "(1, 81, 2), (1, 1030, 0)");
    auto types = [](int includeDeleted) {
        DistinctAppType query(nullptr);
        query.setValues(includeDeleted);
        std::vector<std::tuple<int, std::string, int>> got;
        int count = 0;
        // The loop is written out because this lambda captures nothing and so cannot reach the
        // fixture's fetchAll.
        while (getNextRow(&query, &count, -1, 0) == 0)
            got.emplace_back(query.getDataPtr()->appType, query.getDataPtr()->appTypeName,
                             query.getDataPtr()->appGroup);
        return got;
    };
    using Type = std::tuple<int, std::string, int>;
    EXPECT_EQ(types(0), (std::vector<Type>{{33, "File System", 2}}));
    EXPECT_EQ(types(1), (std::vector<Type>{{33, "File System", 2}, {81, std::string(128, 'S'), 7}}));
}

TEST_F(ReportAndAgentBodies, SubclientIndexAndPruneSettingsSetTheSubclientsProperties) {
    // Subclient 60 is the intended target. Each of the others differs in one value, the status,
    // the type or the client, so a dropped condition would show up as a property set on that one.
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, subclientStatus) VALUES (60, 5, 13, 0), "
        "(61, 5, 13, 4), (62, 5, 33, 0), (63, 6, 13, 0)");
    // Reads the current value, the row whose modified is 0, and gives "(none)" when there is none,
    // so a missing property is not confused with an empty one.
    auto property = [](int subclient, const char* name) {
        auto found = rows(
            "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {DbValue(subclient), DbValue(name)});
        return found.empty() ? std::string("(none)") : found[0][0].asText();
    };
    VQ_EnableSubclientIndex enable(nullptr);
    enable.setValues("cId=5", "agentType=13", 2);
    // The procedure returns no row, so 100 at the first fetch is its success.
    EXPECT_EQ(firstFetch(enable), 100) << enable.getErrorStr(-1);
    EXPECT_EQ(property(60, "Subclient Index Version"), "2");
    EXPECT_EQ(property(61, "Subclient Index Version"), "(none)");  // deleted
    EXPECT_EQ(property(62, "Subclient Index Version"), "(none)");
    EXPECT_EQ(property(63, "Subclient Index Version"), "(none)");
    // Trailing characters after the number, an unknown key and a word in place of a number must
    // all be refused with an error. Reading "cId=5x" as 5 would change the settings of a real
    // client.
    for (const char* bad : {"cId=5x", "client=5", "cId=five"}) {
        VQ_EnableSubclientIndex refused(nullptr);
        refused.setValues(bad, "agentType=13", 2);
        int rc = firstFetch(refused);
        EXPECT_TRUE(rc != 0 && rc != 100) << bad;
    }

    for (int pass = 0; pass < 2; ++pass) {  // the same value again adds no row
        SetSubclientPruneProperty prune(nullptr);
        prune.setValues("", 1, 60);
        int rc = firstFetch(prune);
        // Either a row or the end of the rows is accepted here; the property checks below decide
        // whether the setting took effect.
        EXPECT_TRUE(rc == 0 || rc == 100) << prune.getErrorStr(-1);
    }
    EXPECT_EQ(property(60, "Index Pruning Type"), "1");
    // One row is the index version from above and the other the pruning type. A third would mean
    // that the second pass stored the same value again instead of leaving it alone.
    EXPECT_EQ(rows("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = 60")[0][0].asInt64(), 2);
}

TEST_F(ReportAndAgentBodies, ClientOwnersAndTheCompanysExternalApplications) {
    seedClient(9, "laptop");
    // Returns the row's code together with its text. The text is copied into a string because the
    // procedure object, and its record with it, ends with the call.
    auto owners = [&](long long client, const char* text) {
        Qr8UpdateWBAClientOwners update(nullptr);
        update.setValues(client, text, 1, 0, 1);
        int count = 0;
        EXPECT_EQ(getNextRow(&update, &count, -1, 0), 0) << update.getErrorStr(-1);
        return std::make_pair(update.getDataPtr()->o_errorCode, std::string(update.getDataPtr()->o_errorStr));
    };
    EXPECT_EQ(owners(9, "alice,bob").first, 0);
    EXPECT_LT(owners(9, "alice").first, 1);
    // The second call replaces the owner list instead of adding to it: the current row holds
    // "alice" and no longer names bob.
    EXPECT_EQ(rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 9 AND attrName = 'Owners' AND "
                   "modified = 0")[0][0]
                  .asText(),
              "alice");
    // Cut to 32 bits this number would be 9, and the owners of the seeded laptop would be
    // overwritten. The whole value has to reach the body, which then reports code 1 in the row.
    EXPECT_EQ(owners(4294967305LL, "x").first, 1);  // 9 + 2^32 names no client

    sql("INSERT INTO UMUsers (id, login, companyId) VALUES (21, 'a', 3), (22, 'b', 4)");
    // k1 and k2 belong to a user of company 3, k3 to a user of company 4, and k4 has owner 0,
    // which matches no seeded user. Deleting for company 3 must leave k3 and k4.
    sql("INSERT INTO App_ThirdPartyApp (appKey, ownerId) VALUES ('k1', 21), ('k2', 21), ('k3', 22), ('k4', 0)");
    DeleteThirdPartyAppsForCompany cleanUp(nullptr);
    cleanUp.setValues(3, 1, 0, 1);
    int count = 0;
    ASSERT_EQ(getNextRow(&cleanUp, &count, -1, 0), 0) << cleanUp.getErrorStr(-1);
    EXPECT_EQ(cleanUp.getDataPtr()->errorCode, 0);
    auto left = rows("SELECT appKey FROM App_ThirdPartyApp ORDER BY appKey");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0][0].asText(), "k3");
    DeleteThirdPartyAppsForCompany noCompany(nullptr);
    noCompany.setValues(0, 1, 0, 1);
    // An invalid company id is reported in the row while the fetch itself returns 0, so the caller
    // must look at errorCode.
    ASSERT_EQ(getNextRow(&noCompany, &count, -1, 0), 0);
    EXPECT_EQ(noCompany.getDataPtr()->errorCode, 1);
    EXPECT_STREQ(noCompany.getDataPtr()->errorString, "Invalid company id [0]");
    // The same two applications remain. In particular, company id 0 must not be taken to mean the
    // application whose owner is 0.
    EXPECT_EQ(rows("SELECT count(*) FROM App_ThirdPartyApp")[0][0].asInt64(), 2);
}

}  // namespace report_and_agent_objects_test
