// What the definitions of the core application tables and procedures state:
// keys, serials, the key handed to the library, order by, stored schemas,
// foreign keys as declared, and the argument forms of the procedures.

#include "Db/Proc/APPGetBrankelsForTopology.h"
#include "Db/Proc/APPGetClientCertificates.h"
#include "Db/Proc/APPGetEnabledVpnRouters.h"
#include "Db/Proc/APPGetJOVProperties.h"
#include "Db/Proc/APPGetProxyRoleForClient.h"
#include "Db/Proc/APPGetSCGScopeEntitiesForUser.h"
#include "Db/Proc/APPGetSubclientProperties.h"
#include "Db/Proc/APPHJSClientFailedSyncCheck.h"
#include "Db/Proc/APPResetEDCInstanceReferenceTime.h"
#include "Db/Proc/APPSCGV2GenerateQuery.h"
#include "Db/Proc/APPSetActivityControl.h"
#include "Db/Proc/APPSetActivityControlSubClientProp.h"
#include "Db/Tbl/APP_AdvanceSettings.h"
#include "Db/Tbl/APP_AppTypeGroup.h"
#include "Db/Tbl/APP_AppTypeGroupAssoc.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetProp.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "Db/Tbl/APP_ClientGroupAssoc.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "Db/Tbl/APP_EntityTokens.h"
#include "Db/Tbl/APP_FirewallTPPM.h"
#include "Db/Tbl/APP_FirewallTopology.h"
#include "Db/Tbl/APP_FirewallTopologyAssoc.h"
#include "Db/Tbl/APP_HalvornInfo.h"
#include "Db/Tbl/APP_HalvornProp.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_JOVName.h"
#include "Db/Tbl/APP_JOVProp.h"
#include "Db/Tbl/APP_OpWindowRule.h"
#include "Db/Tbl/APP_OracleRacInstance.h"
#include "Db/Tbl/APP_Platform.h"
#include "Db/Tbl/APP_QuickRunToolAssoc.h"
#include "Db/Tbl/APP_ScReplicationPair.h"
#include "Db/Tbl/APP_VMHost.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "Db/Tbl/APP_VORNEXExportProps.h"
#include "Db/Tbl/APP_ZIPWorkFlowName.h"
#include "Db/Tbl/APP_jOVType.h"
#include "tests/db/TableFacts.h"

#include <functional>
#include <string>

namespace core_table_facts_test {

// Compares what table and procedure objects state about themselves with literal expectations, so a
// changed key, column width or argument form shows up. The first test walks an array of cases: a
// callable gathers the facts of one table and expectFacts sets them against the expected record.
// The other two tests cover procedure calls in both modes of the database layer. The mode is the
// static DBtable::b_newDBBase, shared by the whole test program: the second test sets it to 0 and
// back to 1, and the third relies on finding it at 1.
TEST(CoreTableFacts, KeysSerialsOrderAndForeignKeysAsDeclared) {
    struct Case {
        const char* name;
        // Holds a factsOf instance that is not run while the array is filled, but when the loop
        // below calls it.
        std::function<TableFacts()> facts;
        // The key text (its parts join without a blank before AND), the count of its columns,
        // three values on serial and library key, the order by, the schema and the foreign keys.
        // The three middle values are 0, "id", 0 for a table numbered by its first column, and -1,
        // "", -1 where there is neither a serial nor a single key column. The schema has one mark
        // per column, closed by a bar: s511 is a fixed text 511 wide with its terminator, a bare s
        // a heap text, b a 64-bit number, t a time.
        TableFacts want;
    } cases[] = {
        {"APP_Platform",
         factsOf<APP_Platform>,
         {"clientId = ?AND platformType = ?",
          2,
          -1,
          "",
          -1,
          "clientId, platformType",
          "i|i|s511|b|",
          {{"APP_Client", {{"clientId", "id"}}}}}},
        // The library gets "type" as its key column, without a field to write back.
        {"APP_jOVType",
         factsOf<APP_jOVType>,
         {"type = ?", 1, -1, "type", -1, "type", "i|s256|i|i|s256|s256|s256|s256|s256|s256|s256|i|i|s256|i|", {}}},
        {"APP_Application",
         factsOf<APP_Application>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|i|i|i|i|i|b|b|s257|i|i|b|i|s65|",
          {{"APP_client", {{"clientId", "id"}}},
           {"APP_jOVType", {{"appTypeId", "type"}}},
           {"APP_InstanceName", {{"instance", "id"}}},
           {"APP_BackupSetName", {{"backupSet", "id"}}},
           {"archGroup", {{"dataArchGrpId", "id"}, {"logArchGrpID", "id"}}}}}},
        // A serial column that is not a key.
        {"APP_ClientProp",
         factsOf<APP_ClientProp>,
         {"", 0, 0, "id", 0, "id", "i|i|s2049|i|s2049|b|b|i|", {{"APP_Client", {{"componentNameId", "id"}}}}}},
        {"APP_ClientGroup", factsOf<APP_ClientGroup>, {"", 0, 0, "id", 0, "id", "i|s1025|s|i|i|i|b|b|s511|i|s65|", {}}},
        {"APP_VMHost",
         factsOf<APP_VMHost>,
         {"", 0, 0, "id", 0, "id", "i|i|s511|s|t|t|t|i|s513|t|", {{"App_VMDataCenter", {{"vDataCenterId", "id"}}}}}},
        {"APP_InstanceProp",
         factsOf<APP_InstanceProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_InstanceName", {{"componentNameId", "id"}}}}}},
        {"APP_ComponentProp", factsOf<APP_ComponentProp>, {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|b|s|b|b|", {}}},
        {"APP_JOVProp",
         factsOf<APP_JOVProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_JOVName", {{"componentNameId", "id"}}}}}},
        {"APP_AdvanceSettings",
         factsOf<APP_AdvanceSettings>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s513|s81|s4097|s|i|i|i|i|i|", {}}},
        {"APP_ZIPWorkFlowName",
         factsOf<APP_ZIPWorkFlowName>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|s257|i|s2049|s2049|i|i|b|b|",
          {{"APP_Application", {{"ZIPVolUnit", "id"}}}}}},
        // Empty order-by texts; "APP_JOVType" as the database declares it.
        {"APP_AppTypeGroupAssoc",
         factsOf<APP_AppTypeGroupAssoc>,
         {"",
          0,
          -1,
          "",
          -1,
          "",
          "i|i|i|",
          {{"APP_AppTypeGroup", {{"typeOfGroup", "typeOfGroup"}, {"appGroupId", "appTypeGroupId"}}},
           {"APP_JOVType", {{"appTypeId", "type"}}}}}},
        {"APP_AppTypeGroup",
         factsOf<APP_AppTypeGroup>,
         {"typeOfGroup = ?AND appTypeGroupId = ?", 2, -1, "", -1, "typeOfGroup, appTypeGroupId", "i|i|s2049|", {}}},
        {"APP_ClientGroupAssoc",
         factsOf<APP_ClientGroupAssoc>,
         {"",
          0,
          -1,
          "",
          -1,
          "",
          "i|i|",
          {{"APP_ClientGroup", {{"clientGroupId", "id"}}}, {"APP_Client", {{"clientId", "id"}}}}}},
        {"APP_ScReplicationPair",
         factsOf<APP_ScReplicationPair>,
         {"pairId = ?AND propType = ?AND modified = ?",
          3,
          -1,
          "",
          -1,
          "pairId, propType, modified",
          "i|i|b|b|i|s|",
          {{"APP_Application", {{"pairId", "id"}}}}}},
        {"APP_VMToPMMap",
         factsOf<APP_VMToPMMap>,
         {"VMClientId = ?AND PMClientId = ?",
          2,
          -1,
          "",
          -1,
          "VMClientId, PMClientId",
          "i|i|",
          {{"APP_Client", {{"VMClientId", "id"}, {"PMClientId", "id"}}}}}},
        {"APP_OracleRacInstance",
         factsOf<APP_OracleRacInstance>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|s511|s511|s511|s511|s511|s511|s511|s511|i|i|i|i|s511|s511|",
          {{"APP_Client", {{"clientId", "id"}}}, {"APP_InstanceName", {{"instaceId", "id"}}}}}},
        {"APP_VORNEXExportProps",
         factsOf<APP_VORNEXExportProps>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|s2049|i|i|i|s511|i|i|i|b|s2049|i|i|s|i|i|i|i|i|i|",
          {{"APP_Application", {{"subclientId", "id"}}}, {"APP_Client", {{"vornexServerId", "id"}}}}}},
        {"APP_FirewallTopology",
         factsOf<APP_FirewallTopology>,
         {"topologyId = ?", 1, 0, "topologyId", 0, "topologyId", "i|s513|s|i|i|i|s|i|", {}}},
        {"APP_FirewallTopologyAssoc", factsOf<APP_FirewallTopologyAssoc>, {"", 0, -1, "", -1, "", "i|i|i|", {}}},
        {"APP_FirewallTPPM", factsOf<APP_FirewallTPPM>, {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|i|i|i|s|", {}}},
        // Two spellings of the Halvorn table, each kept as declared.
        {"APP_HalvornInfo",
         factsOf<APP_HalvornInfo>,
         {"", 0, -1, "", -1, "", "i|s511|s511|s256|i|s511|s511|i|s|", {{"APP_Halvorn", {{"halvornId", "id"}}}}}},
        {"APP_HalvornProp",
         factsOf<APP_HalvornProp>,
         {"", 0, -1, "", -1, "", "i|i|t|t|t|b|i|s|", {{"App_Halvorn", {{"HalvornId", "Id"}}}}}},
        {"APP_JOVName",
         factsOf<APP_JOVName>,
         {"id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|i|b|b|i|b|",
          {{"APP_Client", {{"clientId", "id"}}}, {"APP_jOVType", {{"appTypeId", "type"}}}}}},
        {"APP_InstanceName",
         factsOf<APP_InstanceName>,
         {"id = ?", 1, 0, "id", 0, "id", "i|s1025|b|b|i|i|b|i|s65|", {}}},
        {"APP_BackupSetProp",
         factsOf<APP_BackupSetProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_BackupSetName", {{"componentNameId", "id"}}}}}},
        // An id column that is neither key nor serial.
        {"APP_OpWindowRule",
         factsOf<APP_OpWindowRule>,
         {"", 0, -1, "", -1, "", "i|i|i|i|i|i|i|i|s2049|i|i|i|i|i|i|i|i|i|i|", {}}},
        {"APP_QuickRunToolAssoc",
         factsOf<APP_QuickRunToolAssoc>,
         {"", 0, -1, "", -1, "", "i|i|i|", {{"APP_QuickRunTools", {{"toolId", "id"}}}}}},
    };
    for (const Case& c : cases) expectFacts(c.name, c.facts(), c.want);

    APP_AdvanceSettings_t2 settings;
    APP_EntityTokens_t2 tokens;
    APP_ZIPWorkFlowName_t2 workflows;
    // Positions count from zero: APP_ZIPWorkFlowName begins i|s257|i|, and position 2 is the third
    // column, the integer ZIPVolUnit that refers to APP_Application.id.
    EXPECT_STREQ(settings.getColumnName_t2(2), "keyName");
    EXPECT_STREQ(tokens.getColumnName_t2(5), "ciFieldName");
    EXPECT_STREQ(workflows.getColumnName_t2(2), "ZIPVolUnit");
    // No transaction is given, as the label comes from the definition: the word Table, a blank and
    // the class name, with its lower-case j kept.
    Probe<APP_jOVType> types(nullptr);
    EXPECT_EQ(types.getLabel(), "Table APP_jOVType");
}

// In this mode the arguments end up as text in a values clause, in the order setValues takes them:
// numbers plain, texts in quotes with inner quotes doubled. For example it's becomes 'it''s'. An
// empty text becomes '' and does not vanish, so the arguments around it keep their positions.
TEST(CoreProcedureArguments, OlderLayerFormatsValuesClauses) {
    // Has to come before the objects are built, because an object built in this mode has no row
    // description, as the check on unbound shows.
    DBtable::b_newDBBase = 0;
    struct Case {
        const char* name;
        // Takes no arguments: clauseOf has already packed the values for setValues, so procedures
        // with one to six arguments of different types fit one array.
        std::function<std::string()> run;
        // The whole clause, not a part of it. Values such as 1,0,5,2,3,0 differ between
        // neighbours, so swapping two adjacent arguments would change the text.
        std::string clause;
    } cases[] = {
        {"APPResetEDCInstanceReferenceTime", clauseOf<APPResetEDCInstanceReferenceTime>(-1234567890, -1234567890),
         "-1234567890,-1234567890"},
        {"APPSetActivityControl", clauseOf<APPSetActivityControl>(1, ""), "1,''"},
        {"APPGetClientCertificates", clauseOf<APPGetClientCertificates>("<a b='c'/>"), "'<a b=''c''/>'"},
        {"APPGetBrankelsForTopology", clauseOf<APPGetBrankelsForTopology>(7), "7"},
        {"APPHJSClientFailedSyncCheck", clauseOf<APPHJSClientFailedSyncCheck>(1700000000), "1700000000"},
        {"APPGetSCGScopeEntitiesForUser", clauseOf<APPGetSCGScopeEntitiesForUser>(1, 0, "<r/>"), "1,0,'<r/>'"},
        {"APPGetProxyRoleForClient", clauseOf<APPGetProxyRoleForClient>(3, "filer1", "false"), "3,'filer1','false'"},
        {"APPSCGV2GenerateQuery", clauseOf<APPSCGV2GenerateQuery>("it's"), "'it''s'"},
        {"APPGetJOVProperties", clauseOf<APPGetJOVProperties>("0123456789"), "'0123456789'"},
        {"APPGetSubclientProperties", clauseOf<APPGetSubclientProperties>("0123456789", 1, 0, 1), "'0123456789',1,0,1"},
        {"APPSetActivityControlSubClientProp", clauseOf<APPSetActivityControlSubClientProp>(1, 0, 5, 2, 3, 0),
         "1,0,5,2,3,0"},
    };
    // EXPECT lets the loop go on after a mismatch and lets the test reach its last line, which
    // puts the mode back.
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.clause) << c.name;
    // Without a row description there is nothing to bind to, so setValues must cope with the null
    // and the bound flag stays 0.
    APPGetSubclientProperties unbound(nullptr);
    EXPECT_EQ(unbound.getRowDescription(), nullptr);
    unbound.setValues("x", 1, 0, 1);
    EXPECT_EQ(unbound.getBoundFlag(), 0);
    // The mode is static and outlives this test; left at 0, later tests in the same program would
    // build their objects in the older mode.
    DBtable::b_newDBBase = 1;
}

// Does not set the mode, and so counts on 1 being in force. The same setValues call now binds the
// inputs, which the flag of 1 reports, and still leaves the readable clause 1,0,5,2,3,0 behind,
// the very text the older mode gives for these values.
TEST(CoreProcedureArguments, NewerLayerBindsInputsAndKeepsTheTag) {
    APPSetActivityControlSubClientProp six(nullptr);
    six.setValues(1, 0, 5, 2, 3, 0);
    EXPECT_EQ(six.getBoundFlag(), 1);
    EXPECT_EQ(six.getValuesClause(), "1,0,5,2,3,0");
    // The tag is read straight after construction, so it belongs to the definition and needs no
    // values.
    APPGetSubclientProperties mixed(nullptr);
    EXPECT_STREQ(mixed.getTag(), "00010045000200300000");

    // A procedure without result columns still has a row description, with an empty schema and no
    // data entries. In the older mode the description itself is null, so a null must not be taken
    // to mean that there are no columns.
    APPSetActivityControl xmlOnly(nullptr);
    EXPECT_EQ(xmlOnly.getRowDescription()->getStructDef(), "");
    EXPECT_TRUE(xmlOnly.getRowDescription()->getData().empty());
    APPGetEnabledVpnRouters routers(nullptr);
    EXPECT_STREQ(routers.getTag(), "00d:0000000000000000");
    EXPECT_EQ(routers.getRowDescription()->getStructDef(), "i|s511|s511|i|");
    EXPECT_EQ(routers.getLabel(), "Procedure APPGetEnabledVpnRouters");
}

}  // namespace core_table_facts_test
