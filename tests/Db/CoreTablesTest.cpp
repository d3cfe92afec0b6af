// The core application tables and procedures: what their definitions state
// (keys, serials, foreign keys, order by, record copies, argument forms)
// and how they behave on a real server database.

#include "Db/Proc/APPGetActivityControlXML.h"
#include "Db/Proc/APPGetBrankelsForTopology.h"
#include "Db/Proc/APPGetClientCertificates.h"
#include "Db/Proc/APPGetEnabledVpnRouters.h"
#include "Db/Proc/APPGetProxyRoleForClient.h"
#include "Db/Proc/APPGetSCGScopeEntitiesForUser.h"
#include "Db/Proc/APPGetSubclientProperties.h"
#include "Db/Proc/APPGetJOVProperties.h"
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
#include "Db/Tbl/APP_Firewall.h"
#include "Db/Tbl/APP_FirewallTPPM.h"
#include "Db/Tbl/APP_FirewallTopology.h"
#include "Db/Tbl/APP_FirewallTopologyAssoc.h"
#include "Db/Tbl/APP_HalvornInfo.h"
#include "Db/Tbl/APP_HalvornProp.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_JOVName.h"
#include "Db/Tbl/APP_JOVProp.h"
#include "Db/Tbl/APP_NetworkThrottleOptions.h"
#include "Db/Tbl/APP_OpWindowRule.h"
#include "Db/Tbl/APP_OracleRacInstance.h"
#include "Db/Tbl/APP_Platform.h"
#include "Db/Tbl/APP_QuickRunToolAssoc.h"
#include "Db/Tbl/APP_ScReplicationPair.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/APP_VMHost.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "Db/Tbl/APP_VORNEXExportProps.h"
#include "Db/Tbl/APP_ZIPWorkFlowName.h"
#include "Db/Tbl/APP_jOVType.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "tests/support/ServerDb.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using KeyMap = std::map<std::string, std::map<std::string, std::string>>;

// Reads what a generated constructor handed its base.
template <class T>
struct Probe : T {
    using T::T;
    const char* keyName() const { return this->m_keyName; }
    std::ptrdiff_t keyOffset() {
        if (!this->m_keyAddress) return -1;
        return static_cast<char*>(this->m_keyAddress) - reinterpret_cast<char*>(this->getDataPtr());
    }
    std::string orderBy() const { return this->m_desc->orderBy; }
};

struct TableFacts {
    std::string primaryWhere;
    size_t primaryData;
    int serialColNum;
    std::string keyName;  // handed to the library; "" for none
    std::ptrdiff_t keyOffset;
    std::string orderBy;
    std::string structDef;
    KeyMap foreignKeys;
};

template <class T>
TableFacts factsOf() {
    Probe<T> table(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(table.getRowDescription());
    std::vector<KZDBDataTypeBase*> keys = row->getPrimaryData();
    for (KZDBDataTypeBase* key : keys) EXPECT_NE(key, nullptr) << row->getTableName();
    EXPECT_EQ(row->columnMap().size(), row->getData().size()) << row->getTableName();
    EXPECT_EQ(row->getHeaderType(), 1);
    return {row->getPrimaryWhere(), keys.size(), row->getSerialColNum(), table.keyName() ? table.keyName() : "",
            table.keyOffset(), table.orderBy(), row->getStructDef(), row->getForeignKeyMap()};
}

void expectFacts(const char* name, const TableFacts& got, const TableFacts& want) {
    EXPECT_EQ(got.primaryWhere, want.primaryWhere) << name;
    EXPECT_EQ(got.primaryData, want.primaryData) << name;
    EXPECT_EQ(got.serialColNum, want.serialColNum) << name;
    EXPECT_EQ(got.keyName, want.keyName) << name;
    EXPECT_EQ(got.keyOffset, want.keyOffset) << name;
    EXPECT_EQ(got.orderBy, want.orderBy) << name;
    EXPECT_EQ(got.structDef, want.structDef) << name;
    EXPECT_EQ(got.foreignKeys, want.foreignKeys) << name;
}

char* heapText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

class CoreTables : public ServerDbTest {};

TEST(CoreTableFacts, KeysSerialsOrderAndForeignKeysAsDeclared) {
    struct Case {
        const char* name;
        std::function<TableFacts()> facts;
        TableFacts want;
    } cases[] = {
        {"APP_Platform", factsOf<APP_Platform>,
         {"clientId = ?AND platformType = ?", 2, -1, "", -1, "clientId, platformType", "i|i|s511|b|",
          {{"APP_Client", {{"clientId", "id"}}}}}},
        // The library gets "type" as its key column, without a field to write back.
        {"APP_jOVType", factsOf<APP_jOVType>,
         {"type = ?", 1, -1, "type", -1, "type", "i|s256|i|i|s256|s256|s256|s256|s256|s256|s256|i|i|s256|i|", {}}},
        {"APP_Application", factsOf<APP_Application>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|i|i|b|b|s257|i|i|b|i|s65|",
          {{"APP_client", {{"clientId", "id"}}},
           {"APP_jOVType", {{"appTypeId", "type"}}},
           {"APP_InstanceName", {{"instance", "id"}}},
           {"APP_BackupSetName", {{"backupSet", "id"}}},
           {"archGroup", {{"dataArchGrpId", "id"}, {"logArchGrpID", "id"}}}}}},
        // A serial column that is not a key.
        {"APP_ClientProp", factsOf<APP_ClientProp>,
         {"", 0, 0, "id", 0, "id", "i|i|s2049|i|s2049|b|b|i|", {{"APP_Client", {{"componentNameId", "id"}}}}}},
        {"APP_ClientGroup", factsOf<APP_ClientGroup>, {"", 0, 0, "id", 0, "id", "i|s1025|s|i|i|i|b|b|s511|i|s65|", {}}},
        {"APP_VMHost", factsOf<APP_VMHost>,
         {"", 0, 0, "id", 0, "id", "i|i|s511|s|t|t|t|i|s513|t|", {{"App_VMDataCenter", {{"vDataCenterId", "id"}}}}}},
        {"APP_InstanceProp", factsOf<APP_InstanceProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_InstanceName", {{"componentNameId", "id"}}}}}},
        {"APP_ComponentProp", factsOf<APP_ComponentProp>, {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|b|s|b|b|", {}}},
        {"APP_JOVProp", factsOf<APP_JOVProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_JOVName", {{"componentNameId", "id"}}}}}},
        {"APP_AdvanceSettings", factsOf<APP_AdvanceSettings>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s513|s81|s4097|s|i|i|i|i|i|", {}}},
        {"APP_ZIPWorkFlowName", factsOf<APP_ZIPWorkFlowName>,
         {"id = ?", 1, 0, "id", 0, "id", "i|s257|i|s2049|s2049|i|i|b|b|", {{"APP_Application", {{"ZIPVolUnit", "id"}}}}}},
        // Empty order-by texts; "APP_JOVType" as the database declares it.
        {"APP_AppTypeGroupAssoc", factsOf<APP_AppTypeGroupAssoc>,
         {"", 0, -1, "", -1, "", "i|i|i|",
          {{"APP_AppTypeGroup", {{"typeOfGroup", "typeOfGroup"}, {"appGroupId", "appTypeGroupId"}}},
           {"APP_JOVType", {{"appTypeId", "type"}}}}}},
        {"APP_AppTypeGroup", factsOf<APP_AppTypeGroup>,
         {"typeOfGroup = ?AND appTypeGroupId = ?", 2, -1, "", -1, "typeOfGroup, appTypeGroupId", "i|i|s2049|", {}}},
        {"APP_ClientGroupAssoc", factsOf<APP_ClientGroupAssoc>,
         {"", 0, -1, "", -1, "", "i|i|",
          {{"APP_ClientGroup", {{"clientGroupId", "id"}}}, {"APP_Client", {{"clientId", "id"}}}}}},
        {"APP_ScReplicationPair", factsOf<APP_ScReplicationPair>,
         {"pairId = ?AND propType = ?AND modified = ?", 3, -1, "", -1, "pairId, propType, modified", "i|i|b|b|i|s|",
          {{"APP_Application", {{"pairId", "id"}}}}}},
        {"APP_VMToPMMap", factsOf<APP_VMToPMMap>,
         {"VMClientId = ?AND PMClientId = ?", 2, -1, "", -1, "VMClientId, PMClientId", "i|i|",
          {{"APP_Client", {{"VMClientId", "id"}, {"PMClientId", "id"}}}}}},
        {"APP_OracleRacInstance", factsOf<APP_OracleRacInstance>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|i|s511|s511|s511|s511|s511|s511|s511|s511|i|i|i|i|s511|s511|",
          {{"APP_Client", {{"clientId", "id"}}}, {"APP_InstanceName", {{"instaceId", "id"}}}}}},
        {"APP_VORNEXExportProps", factsOf<APP_VORNEXExportProps>,
         {"id = ?", 1, 0, "id", 0, "id", "i|s2049|i|i|i|s511|i|i|i|b|s2049|i|i|s|i|i|i|i|i|i|",
          {{"APP_Application", {{"subclientId", "id"}}}, {"APP_Client", {{"vornexServerId", "id"}}}}}},
        {"APP_FirewallTopology", factsOf<APP_FirewallTopology>,
         {"topologyId = ?", 1, 0, "topologyId", 0, "topologyId", "i|s513|s|i|i|i|s|i|", {}}},
        {"APP_FirewallTopologyAssoc", factsOf<APP_FirewallTopologyAssoc>, {"", 0, -1, "", -1, "", "i|i|i|", {}}},
        {"APP_FirewallTPPM", factsOf<APP_FirewallTPPM>, {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|i|i|i|i|i|s|", {}}},
        // Two spellings of the Halvorn table, each kept as declared.
        {"APP_HalvornInfo", factsOf<APP_HalvornInfo>,
         {"", 0, -1, "", -1, "", "i|s511|s511|s256|i|s511|s511|i|s|", {{"APP_Halvorn", {{"halvornId", "id"}}}}}},
        {"APP_HalvornProp", factsOf<APP_HalvornProp>,
         {"", 0, -1, "", -1, "", "i|i|t|t|t|b|i|s|", {{"App_Halvorn", {{"HalvornId", "Id"}}}}}},
        {"APP_JOVName", factsOf<APP_JOVName>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|i|i|b|b|i|b|",
          {{"APP_Client", {{"clientId", "id"}}}, {"APP_jOVType", {{"appTypeId", "type"}}}}}},
        {"APP_InstanceName", factsOf<APP_InstanceName>, {"id = ?", 1, 0, "id", 0, "id", "i|s1025|b|b|i|i|b|i|s65|", {}}},
        {"APP_BackupSetProp", factsOf<APP_BackupSetProp>,
         {"id = ?", 1, 0, "id", 0, "id", "i|i|s2049|i|s|b|b|i|", {{"APP_BackupSetName", {{"componentNameId", "id"}}}}}},
        // An id column that is neither key nor serial.
        {"APP_OpWindowRule", factsOf<APP_OpWindowRule>,
         {"", 0, -1, "", -1, "", "i|i|i|i|i|i|i|i|s2049|i|i|i|i|i|i|i|i|i|i|", {}}},
        {"APP_QuickRunToolAssoc", factsOf<APP_QuickRunToolAssoc>,
         {"", 0, -1, "", -1, "", "i|i|i|", {{"APP_QuickRunTools", {{"toolId", "id"}}}}}},
    };
    for (const Case& c : cases) expectFacts(c.name, c.facts(), c.want);

    APP_AdvanceSettings_t2 settings;
    APP_EntityTokens_t2 tokens;
    APP_ZIPWorkFlowName_t2 workflows;
    EXPECT_STREQ(settings.getColumnName_t2(2), "keyName");
    EXPECT_STREQ(tokens.getColumnName_t2(5), "ciFieldName");
    EXPECT_STREQ(workflows.getColumnName_t2(2), "ZIPVolUnit");
    Probe<APP_jOVType> types(nullptr);
    EXPECT_EQ(types.getLabel(), "Table APP_jOVType");
}

TEST(CoreTableRecords, NetworkThrottleOptionsCopyDuplicatesAndClearsItsText) {
    APP_NetworkThrottleOptions_t source;
    source.id = 4;
    source.clientGroupId = 9;
    source.NetworkThrottleOptions = heapText("<EVGui_ThrottleScheduleOptionList/>");
    APP_NetworkThrottleOptions_t target;
    target.NetworkThrottleOptions = heapText("old");
    target = source;
    EXPECT_EQ(target.id, 4);
    EXPECT_EQ(target.clientGroupId, 9);
    ASSERT_NE(target.NetworkThrottleOptions, source.NetworkThrottleOptions);
    EXPECT_STREQ(target.NetworkThrottleOptions, source.NetworkThrottleOptions);
    target = target;
    EXPECT_STREQ(target.NetworkThrottleOptions, "<EVGui_ThrottleScheduleOptionList/>");

    APP_NetworkThrottleOptions_t empty;
    target = empty;  // a null text stays null, not empty
    EXPECT_EQ(target.NetworkThrottleOptions, nullptr);
}

TEST(CoreTableRecords, HalvornInfoCopyTruncatesFixedTextsAndOwnsItsConfig) {
    APP_HalvornInfo_t source;
    std::memset(source.sqlAccessInfo, 'a', sizeof source.sqlAccessInfo);  // no terminator
    std::memset(source.HJHostName, 'h', sizeof source.HJHostName);
    kzstrcpy(source.ProxyHostName, "proxy.example", sizeof source.ProxyHostName);
    source.halvornId = 7;
    source.ProxyPortNumber = 8403;
    source.FWConfig = heapText("<fw/>");
    APP_HalvornInfo info(nullptr);
    info.setValues(&source);
    APP_HalvornInfo_t* row = info.getDataPtr();
    EXPECT_EQ(std::strlen(row->sqlAccessInfo), 255u);
    EXPECT_EQ(std::strlen(row->HJHostName), 510u);
    EXPECT_STREQ(row->ProxyHostName, "proxy.example");
    EXPECT_EQ(row->ProxyPortNumber, 8403);
    ASSERT_NE(row->FWConfig, source.FWConfig);
    delete[] source.FWConfig;
    source.FWConfig = nullptr;
    EXPECT_STREQ(row->FWConfig, "<fw/>");  // its own copy
    info.setValues(&source);
    EXPECT_EQ(row->FWConfig, nullptr);
    EXPECT_EQ(row->halvornId, 7);
}

TEST(CoreTableRecords, FreshRecordsStartEmpty) {
    APP_OracleRacInstance_t rac;
    EXPECT_EQ(rac.instaceId, 0);
    EXPECT_STREQ(rac.parellelInstance, "");
    APP_HalvornProp_t prop;
    EXPECT_EQ(prop.LastEventUpdateTime.timestamp.year, 0);  // cleared
    EXPECT_EQ(prop.WebEndpoints, nullptr);
    APP_VMHost_t host;
    EXPECT_EQ(host.removalTimeStamp.timestamp.year, 0);
    EXPECT_EQ(host.vxml, nullptr);
    APPSCGV2GenerateQuery_t query;
    EXPECT_EQ(query.o_exitCode, 0);
    EXPECT_STREQ(query.o_exitMessage, "");
    EXPECT_EQ(query.o_ruleQuery, nullptr);
    APPGetActivityControlXML_t xml;
    EXPECT_EQ(xml.xmlStr, nullptr);
}

TEST_F(CoreTables, AgentTypeKeepsTheTypeItIsGiven) {
    APP_jOVType types(nullptr);
    APP_jOVType_t* row = types.getDataPtr();
    row->type = 106;
    kzstrcpy(row->name, "Virtual Server", sizeof row->name);
    row->AppGroup1 = 3;
    ASSERT_EQ(types.rowInsert(false), 0) << types.getErrorStr(-1);
    EXPECT_EQ(row->type, 106);  // no serial field is written back
    row->type = 0;
    row->AppGroup1 = 0;
    kzstrcpy(row->name, std::string(300, 'n').c_str(), sizeof row->name);
    ASSERT_EQ(types.rowInsert(false), 0) << types.getErrorStr(-1);

    APP_jOVType listed(nullptr);
    listed.setWhere("AppGroup1 <> 0");
    int count = 0;
    ASSERT_EQ(getNextRow(&listed, &count, -1, 0), 0);
    EXPECT_EQ(listed.getDataPtr()->type, 106);
    EXPECT_STREQ(listed.getDataPtr()->name, "Virtual Server");
    EXPECT_EQ(getNextRow(&listed, &count, -1, 0), 100);
    APP_jOVType unnamed(nullptr);
    unnamed.setWhere("type = %d", 0);
    ASSERT_EQ(getOneRow(&unnamed, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(unnamed.getDataPtr()->name), 255u);
    APP_jOVType twice(nullptr);
    twice.getDataPtr()->type = 106;
    EXPECT_NE(twice.rowInsert(false), 0);  // the key is unique
}

TEST_F(CoreTables, PlatformRowsAreKeyedByClientAndType) {
    for (int type : {1, 4}) {
        APP_Platform platform(nullptr);
        platform.getDataPtr()->clientId = 2;
        platform.getDataPtr()->platformType = type;
        kzstrcpy(platform.getDataPtr()->install_dir, "/opt/halvorn", sizeof platform.getDataPtr()->install_dir);
        ASSERT_EQ(platform.rowInsert(false), 0) << platform.getErrorStr(-1);
    }
    APP_Platform again(nullptr);
    again.getDataPtr()->clientId = 2;
    again.getDataPtr()->platformType = 4;
    EXPECT_NE(again.rowInsert(false), 0);
    APP_Platform base(nullptr);
    base.setWhere("clientId = %d and platformType = %d", 2, 4);
    ASSERT_EQ(getOneRow(&base, false, -1, 0), 0);
    EXPECT_STREQ(base.getDataPtr()->install_dir, "/opt/halvorn");
}

TEST_F(CoreTables, SubclientRowsTakeTheirNumberAndKeepTheirDefaults) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    std::vector<int> ids;
    for (int status : {8, 4, 12, 0}) {
        APP_Application app(&tran);
        APP_Application_t* row = app.getDataPtr();
        row->clientId = 5;
        row->appTypeId = 33;
        row->instance = 1;
        row->backupSet = 7;
        row->subclientStatus = status;
        kzstrcpy(row->subclientName, std::string(256, 's').c_str(), sizeof row->subclientName);
        ASSERT_EQ(app.rowInsert(true), 0) << app.getErrorStr(-1);
        ids.push_back(row->id);
    }
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(ids[1], ids[0] + 1);
    const char* nonDefault = "appTypeId = %d and clientId = %d and instance = %d and backupSet =%d and "
                             "subclientstatus&8 = 0 and subclientstatus&4 = 0";
    APP_Application remove(&tran);
    remove.setWhere(nonDefault, 33, 5, 1, 7);
    EXPECT_EQ(remove.rowDelete(), 0);
    APP_Application none(&tran);
    none.setWhere(nonDefault, 33, 5, 1, 7);
    EXPECT_EQ(none.rowDelete(), 100);  // only default or deleted subclients remain
    ASSERT_EQ(tran.commitTran(false), 0);

    APP_Application rest(nullptr);
    rest.setWhere("backupSet = %d", 7);
    int count = 0;
    while (getNextRow(&rest, &count, -1, 0) == 0) EXPECT_EQ(std::strlen(rest.getDataPtr()->subclientName), 256u);
    EXPECT_EQ(count, 3);
}

TEST_F(CoreTables, HeapValuesOfAnyLengthRoundTrip) {
    std::string value(20000, 'v');
    APP_InstanceProp prop(nullptr);
    prop.getDataPtr()->componentNameId = 3;
    kzstrcpy(prop.getDataPtr()->attrName, std::string(2048, 'a').c_str(), sizeof prop.getDataPtr()->attrName);
    prop.getDataPtr()->attrVal = heapText(value);
    ASSERT_EQ(prop.rowInsert(false), 0) << prop.getErrorStr(-1);
    APP_InstanceProp withoutValue(nullptr);
    withoutValue.getDataPtr()->componentNameId = 4;
    ASSERT_EQ(withoutValue.rowInsert(false), 0);

    APP_InstanceProp read(nullptr);
    read.setWhere("componentNameId = %d AND modified = 0", 3);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(read.getDataPtr()->attrName), 2048u);
    ASSERT_NE(read.getDataPtr()->attrVal, nullptr);
    EXPECT_EQ(std::string(read.getDataPtr()->attrVal), value);
    read.setWhere("componentNameId = %d", 4);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(read.getDataPtr()->attrVal, nullptr);  // the earlier text is freed, a null column reads null

    APP_ComponentProp component(nullptr);
    component.getDataPtr()->componentType = 8;
    component.getDataPtr()->longlongVal = 1LL << 40;
    component.getDataPtr()->stringVal = heapText("O'Brien");
    ASSERT_EQ(component.rowInsert(false), 0);
    APP_ComponentProp back(nullptr);
    back.setWhere("componentType = %d", 8);
    ASSERT_EQ(getOneRow(&back, false, -1, 0), 0);
    EXPECT_EQ(back.getDataPtr()->longlongVal, 1LL << 40);
    EXPECT_STREQ(back.getDataPtr()->stringVal, "O'Brien");
}

TEST_F(CoreTables, ThrottleOptionsInsertWritesTheCopiedRecord) {
    std::string options;
    {
        APP_NetworkThrottleOptions_t local;
        local.clientGroupId = 12;
        local.NetworkThrottleOptions = heapText("<EVGui_ThrottleScheduleOptionList a=\"1\"/>");
        APP_NetworkThrottleOptions table(nullptr);
        table.setValues(&local);
        local.clientGroupId = 99;  // the caller's record no longer matters
        ASSERT_EQ(table.rowInsert(false), 0) << table.getErrorStr(-1);
        EXPECT_GT(table.getDataPtr()->id, 0);
    }
    APP_NetworkThrottleOptions read(nullptr);
    read.setWhere("clientGroupId = %d", 12);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->NetworkThrottleOptions, "<EVGui_ThrottleScheduleOptionList a=\"1\"/>");
}

TEST_F(CoreTables, GroupLevelFirewallSelectionLeavesFlaggedRowsAlone) {
    for (int flag : {0, 4}) {
        APP_Firewall row(nullptr);
        row.getDataPtr()->clientGroupId = 6;
        row.getDataPtr()->forClientId = 2;
        row.getDataPtr()->flag = flag;
        ASSERT_EQ(row.rowInsert(false), 0);
    }
    APP_Firewall group(nullptr);
    group.setWhere("clientGroupId = %d AND flag <> %d", 6, 4);
    EXPECT_EQ(group.rowDelete(), 0);
    APP_Firewall left(nullptr);
    int error = -1;
    EXPECT_EQ(left.getRowsInTable(&error, false), 1);
    APP_Firewall flagged(nullptr);
    ASSERT_EQ(getOneRow(&flagged, false, -1, 0), 0);
    EXPECT_EQ(flagged.getDataPtr()->flag, 4);
}

TEST(CoreProcedureArguments, ValuesClausesAndTheirAllowance) {
    DBtable::b_newDBBase = 0;
    struct Case {
        const char* name;
        std::function<std::string()> run;
        std::string clause;
    } cases[] = {
        {"APPResetEDCInstanceReferenceTime",
         [] {
             APPResetEDCInstanceReferenceTime p(nullptr);
             p.setValues(-1234567890, -1234567890);
             return p.getValuesClause();
         },
         "-1234567890,-1234567890"},
        {"APPSetActivityControl",
         [] {
             APPSetActivityControl p(nullptr);
             p.setValues(1, "");
             return p.getValuesClause();
         },
         "1,''"},
        {"APPGetClientCertificates",
         [] {
             APPGetClientCertificates p(nullptr);
             p.setValues("<a b='c'/>");
             return p.getValuesClause();
         },
         "'<a b=''c''/>'"},
        {"APPGetBrankelsForTopology",
         [] {
             APPGetBrankelsForTopology p(nullptr);
             p.setValues(7);
             return p.getValuesClause();
         },
         "7"},
        {"APPHJSClientFailedSyncCheck",
         [] {
             APPHJSClientFailedSyncCheck p(nullptr);
             p.setValues(1700000000);
             return p.getValuesClause();
         },
         "1700000000"},
        {"APPGetSCGScopeEntitiesForUser",
         [] {
             APPGetSCGScopeEntitiesForUser p(nullptr);
             p.setValues(1, 0, "<r/>");
             return p.getValuesClause();
         },
         "1,0,'<r/>'"},
        {"APPGetProxyRoleForClient",
         [] {
             APPGetProxyRoleForClient p(nullptr);
             p.setValues(3, "filer1", "false");
             return p.getValuesClause();
         },
         "3,'filer1','false'"},
        {"APPSCGV2GenerateQuery",
         [] {
             Probe<APPSCGV2GenerateQuery> p(nullptr);
             p.setValues("it's");
             return p.getValuesClause();
         },
         "'it''s'"},
        {"APPGetJOVProperties",
         [] {
             APPGetJOVProperties p(nullptr);
             p.setValues("0123456789");
             return p.getValuesClause();
         },
         "'0123456789'"},
        {"APPGetSubclientProperties",
         [] {
             APPGetSubclientProperties p(nullptr);
             p.setValues("0123456789", 1, 0, 1);
             return p.getValuesClause();
         },
         "'0123456789',1,0,1"},
        {"APPSetActivityControlSubClientProp",
         [] {
             APPSetActivityControlSubClientProp p(nullptr);
             p.setValues(1, 0, 5, 2, 3, 0);
             return p.getValuesClause();
         },
         "1,0,5,2,3,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.clause) << c.name;
    APPGetSubclientProperties unbound(nullptr);
    EXPECT_EQ(unbound.getRowDescription(), nullptr);
    unbound.setValues("x", 1, 0, 1);
    EXPECT_EQ(unbound.getBoundFlag(), 0);
    DBtable::b_newDBBase = 1;
}

TEST(CoreProcedureArguments, NewerLayerBindsInputsAndKeepsTheTag) {
    APPSetActivityControlSubClientProp six(nullptr);
    six.setValues(1, 0, 5, 2, 3, 0);
    EXPECT_EQ(six.getBoundFlag(), 1);
    EXPECT_EQ(six.getValuesClause(), "1,0,5,2,3,0");
    APPGetSubclientProperties mixed(nullptr);
    EXPECT_STREQ(mixed.getTag(), "00010045000200300000");

    APPSetActivityControl xmlOnly(nullptr);
    EXPECT_EQ(xmlOnly.getRowDescription()->getStructDef(), "");
    EXPECT_TRUE(xmlOnly.getRowDescription()->getData().empty());
    APPGetEnabledVpnRouters routers(nullptr);
    EXPECT_STREQ(routers.getTag(), "00d:0000000000000000");
    EXPECT_EQ(routers.getRowDescription()->getStructDef(), "i|s511|s511|i|");
    EXPECT_EQ(routers.getLabel(), "Procedure APPGetEnabledVpnRouters");
}
