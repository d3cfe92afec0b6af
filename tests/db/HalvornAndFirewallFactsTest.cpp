// What the Halvorn, plan, invitation, index-server, settings, client and
// firewall classes state: header path, label, columns, tag, parameters and
// values format; the tables' keys; the text forms and their reserves; the
// web-server batch byte for byte; the route record's copy; the topology
// classes' bound-only input.

#include "Db/Cursor/AppAddMissingUserEntities.h"
#include "Db/Cursor/AppGetWebServerList.h"
#include "Db/Proc/AppAssociateNewBackupsetToSCP.h"
#include "Db/Proc/AppChangeDomainName.h"
#include "Db/Proc/AppCheckIfClientMultiSiteEnabled.h"
#include "Db/Proc/AppCheckIfClientOrArrayExists.h"
#include "Db/Proc/AppClientList.h"
#include "Db/Proc/AppConfigurationPolicyDelete.h"
#include "Db/Proc/AppConfigurationPolicySet.h"
#include "Db/Proc/AppConfigureAdminTovraInvitedUser.h"
#include "Db/Proc/AppConfigureInvitedUser.h"
#include "Db/Proc/AppCredPropsUpd.h"
#include "Db/Proc/AppDeleteFirewallTopology.h"
#include "Db/Proc/AppGetAnalyticsBZList.h"
#include "Db/Proc/AppGetAnalyticsCloudDetails.h"
#include "Db/Proc/AppGetAnalyticsRoleDetails.h"
#include "Db/Proc/AppGetCloudAppsPseudoClients.h"
#include "Db/Proc/AppGetCloudDetails.h"
#include "Db/Proc/AppGetCloudListWithStatus.h"
#include "Db/Proc/AppGetDB2SubclientFilter.h"
#include "Db/Proc/AppGetGlobalParamsXML.h"
#include "Db/Proc/AppGetHalvornInfo.h"
#include "Db/Proc/AppGetHalvornNotifications.h"
#include "Db/Proc/AppGetIndexPoolDetails.h"
#include "Db/Proc/AppGetIndexServerGroup.h"
#include "Db/Proc/AppGetIndexServerList.h"
#include "Db/Proc/AppGetInstalledZookeeperClients.h"
#include "Db/Proc/AppGetJCFilterData.h"
#include "Db/Proc/AppGetNodesForConfigurationPolicyAssociation.h"
#include "Db/Proc/AppGetPushNotificationConfig.h"
#include "Db/Proc/AppGetQuickRunTools.h"
#include "Db/Proc/AppGetSiteSubClientAssociation.h"
#include "Db/Proc/AppGetSqlInstances.h"
#include "Db/Proc/AppGetThirdPartyAppInfo.h"
#include "Db/Proc/AppGetWebSearchServerClientId.h"
#include "Db/Proc/AppGettingStartedInfo.h"
#include "Db/Proc/AppHJSTriggerOfflineClientRowConsolidation.h"
#include "Db/Proc/AppHJSTriggerToWorkQueue.h"
#include "Db/Proc/AppInsertSubClientProp.h"
#include "Db/Proc/AppInviteUserEmailSettings.h"
#include "Db/Proc/AppModifyIndexServerForCI.h"
#include "Db/Proc/AppPlanDeferEntityAssociationSetV2.h"
#include "Db/Proc/AppPlanDeleteAssociationsV2.h"
#include "Db/Proc/AppPlanGetEntityPlanName.h"
#include "Db/Proc/AppPlanScheduleDeleteV2.h"
#include "Db/Proc/AppReportsGetListing.h"
#include "Db/Proc/AppSCPContentChangeToken.h"
#include "Db/Proc/AppSetAdditionalSettingsForEntity.h"
#include "Db/Proc/AppSetAssociationsForSCP.h"
#include "Db/Proc/AppSetFirewallTopology.h"
#include "Db/Proc/AppSetGlobalParamsXML.h"
#include "Db/Proc/AppSetHalvornNotifications.h"
#include "Db/Proc/AppSetKestrumDriveExternalGroupForLaptopOEM.h"
#include "Db/Proc/AppSetPushNotificationConfig.h"
#include "Db/Proc/AppSetSpecialClientStates.h"
#include "Db/Proc/AppSetTFAForUserGroups.h"
#include "Db/Proc/AppSmartClientGroupForHACCluster.h"
#include "Db/Proc/AppSyncKestrumGetIndexServers.h"
#include "Db/Proc/AppUpdateFirewallTopology.h"
#include "Db/Proc/AppUpdateSubclient.h"
#include "Db/Proc/AppUpdateUsersToMigrateToAD.h"
#include "Db/Proc/App_SetCurrencyInfo.h"
#include "Db/Proc/App_UpdateClientAccessControl.h"
#include "Db/Tbl/App_CompanyProp.h"
#include "Db/Tbl/App_FWOutGoingRoutes.h"
#include "Db/Tbl/App_FWTrivialConfig.h"
#include "Db/Tbl/App_FirewallOptions.h"
#include "Db/Tbl/App_Plan.h"
#include "platform/db/DBtran.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace halvorn_and_firewall_facts_test {

struct Facts {
    const DbObjectDesc& desc;
    const char* header;
    int columns;
    const char* schema;
    const char* tag;
    const char* params;
    const char* valuesFormat;
};

const Facts kFacts[] = {
    {AppGetHalvornInfo_desc, "Db/Proc/AppGetHalvornInfo", 5, "i|i|s513|s511|s511|", "00d:0000000000000000", "i", "%d"},
    {AppGetSqlInstances_desc, "Db/Proc/AppGetSqlInstances", 7, "i|i|s1025|s129|s257|s129|s129|", "00010010000200250000",
     "iibsi", "%d,%d,%lld,'%s',%d"},
    {AppGetDB2SubclientFilter_desc, "Db/Proc/AppGetDB2SubclientFilter", 1, "s256|", "00d:0000000000000000", "iii",
     "%d,%d,%d"},
    {AppGetSiteSubClientAssociation_desc, "Db/Proc/AppGetSiteSubClientAssociation", 1, "s|", "00010002027400010000",
     "s", "'%s'"},
    {AppGetWebServerList_desc, "Db/Cursor/AppGetWebServerList", 11,
     "i|s1025|s1025|i|s1025|s1025|i|s1025|s1025|i|s1025|", nullptr, "", nullptr},
    {AppPlanDeferEntityAssociationSetV2_desc, "Db/Proc/AppPlanDeferEntityAssociationSetV2", 1, "i|",
     "00010001000200040000", "iiiiiii", "%d,%d,%d,%d,%d,%d,%d"},
    {AppPlanDeleteAssociationsV2_desc, "Db/Proc/AppPlanDeleteAssociationsV2", 0, "", "00010001000200080000", "iiisi",
     "%d,%d,%d,'%s',%d"},
    {AppPlanGetEntityPlanName_desc, "Db/Proc/AppPlanGetEntityPlanName", 1, "s511|", "00010001000200020000", "si",
     "'%s',%d"},
    {AppPlanScheduleDeleteV2_desc, "Db/Proc/AppPlanScheduleDeleteV2", 0, "", "v1.1.2.37.8.2", "iiisi",
     "%d,%d,%d,'%s',%d"},
    {AppConfigureInvitedUser_desc, "Db/Proc/AppConfigureInvitedUser", 4, "i|s|s|s|", "00010002003200070000", "is",
     "%d,'%s'"},
    {AppConfigureAdminTovraInvitedUser_desc, "Db/Proc/AppConfigureAdminTovraInvitedUser", 6, "i|s|s|s|s|s|",
     "00010001000200120000", "is", "%d,'%s'"},
    {AppInviteUserEmailSettings_desc, "Db/Proc/AppInviteUserEmailSettings", 2, "i|s|", "00010001000200060000", "niiii",
     "N'%s',%d,%d,%d,%d"},
    {AppUpdateUsersToMigrateToAD_desc, "Db/Proc/AppUpdateUsersToMigrateToAD", 2, "i|s|", "00d:0000000000000000", "s",
     "'%s'"},
    {AppSetKestrumDriveExternalGroupForLaptopOEM_desc, "Db/Proc/AppSetKestrumDriveExternalGroupForLaptopOEM", 2, "i|s|",
     "00010003001400030000", "i", "%d"},
    {AppSetTFAForUserGroups_desc, "Db/Proc/AppSetTFAForUserGroups", 2, "i|s2049|", "00d:0000000000000000", "iiiii",
     "%d,%d,%d,%d,%d"},
    {App_UpdateClientAccessControl_desc, "Db/Proc/App_UpdateClientAccessControl", 0, "", "00010001000200050000", "ii",
     "%d,%d"},
    {AppGetIndexPoolDetails_desc, "Db/Proc/AppGetIndexPoolDetails", 10, "i|s1025|s1025|i|i|s33|s33|s256|s33|s1025|",
     "00010001000200050000", "ii", "%d,%d"},
    {AppGetIndexServerGroup_desc, "Db/Proc/AppGetIndexServerGroup", 1, "s|", "00010001000200100000", "i", "%d"},
    {AppGetIndexServerList_desc, "Db/Proc/AppGetIndexServerList", 1, "s|", "00010001000200040000", "iii", "%d,%d,%d"},
    {AppGetWebSearchServerClientId_desc, "Db/Proc/AppGetWebSearchServerClientId", 1, "i|", "00d:0000000000000000",
     "iii", "%d,%d,%d"},
    {AppGetInstalledZookeeperClients_desc, "Db/Proc/AppGetInstalledZookeeperClients", 1, "s|", "00010001000400070000",
     "", ""},
    {AppGetCloudAppsPseudoClients_desc, "Db/Proc/AppGetCloudAppsPseudoClients", 1, "i|", "00d:0000000000000000", "iib",
     "%d,%d,%lld"},
    {AppGetAnalyticsCloudDetails_desc, "Db/Proc/AppGetAnalyticsCloudDetails", 13,
     "i|s1025|s1025|i|s33|s33|s256|s11|i|s1025|i|s1025|s2049|", "00010001000400130000", "iii", "%d,%d,%d"},
    {AppGetAnalyticsBZList_desc, "Db/Proc/AppGetAnalyticsBZList", 1, "s|", "00010005001200090000", "iiii",
     "%d,%d,%d,%d"},
    {AppGetAnalyticsRoleDetails_desc, "Db/Proc/AppGetAnalyticsRoleDetails", 6, "i|s256|i|s11|s11|s11|",
     "00010001000400180000", "ii", "%d,%d"},
    {AppGetCloudDetails_desc, "Db/Proc/AppGetCloudDetails", 0, "", "00010005001400090000", "i", "%d"},
    {AppGetCloudListWithStatus_desc, "Db/Proc/AppGetCloudListWithStatus", 6, "i|s511|i|i|i|i|", "00d:0000000000000000",
     "iii", "%d,%d,%d"},
    {AppHJSTriggerOfflineClientRowConsolidation_desc, "Db/Proc/AppHJSTriggerOfflineClientRowConsolidation", 3,
     "i|i|s2049|", "00010001000200010000", "ii", "%d,%d"},
    {AppHJSTriggerToWorkQueue_desc, "Db/Proc/AppHJSTriggerToWorkQueue", 2, "i|s2049|", "00010013000200200000", "i",
     "%d"},
    {AppSCPContentChangeToken_desc, "Db/Proc/AppSCPContentChangeToken", 2, "i|s|", "00010001000200040000", "i", "%d"},
    {AppSetAssociationsForSCP_desc, "Db/Proc/AppSetAssociationsForSCP", 2, "i|s2049|", "00d:0000000000000000", "iiisii",
     "%d,%d,%d,'%s',%d,%d"},
    {AppAssociateNewBackupsetToSCP_desc, "Db/Proc/AppAssociateNewBackupsetToSCP", 0, "", "00d:0000000000000000", "i",
     "%d"},
    {AppSyncKestrumGetIndexServers_desc, "Db/Proc/AppSyncKestrumGetIndexServers", 0, "", "00010005001200140000", "s",
     "'%s'"},
    {AppCheckIfClientMultiSiteEnabled_desc, "Db/Proc/AppCheckIfClientMultiSiteEnabled", 1, "i|", "00d:0000000000000000",
     "i", "%d"},
    {AppCheckIfClientOrArrayExists_desc, "Db/Proc/AppCheckIfClientOrArrayExists", 7, "i|i|i|i|i|s2049|s2049|",
     "00d:0000000000000000", "s", "'%s'"},
    {AppInsertSubClientProp_desc, "Db/Proc/AppInsertSubClientProp", 4, "i|i|i|s2049|", "00010008020800060000", "iiinin",
     "%d,%d,%d,N'%s',%d,N'%s'"},
    {AppConfigurationPolicySet_desc, "Db/Proc/AppConfigurationPolicySet", 0, "", "00010001000400320000", "s", "'%s'"},
    {AppConfigurationPolicyDelete_desc, "Db/Proc/AppConfigurationPolicyDelete", 0, "", "00d:0000000000000000", "s",
     "'%s'"},
    {App_SetCurrencyInfo_desc, "Db/Proc/App_SetCurrencyInfo", 3, "i|s4001|s|", "00010003000200020000", "s", "'%s'"},
    {AppSetGlobalParamsXML_desc, "Db/Proc/AppSetGlobalParamsXML", 0, "", "00010001000200030000", "s", "'%s'"},
    {AppSetHalvornNotifications_desc, "Db/Proc/AppSetHalvornNotifications", 1, "s|", "00010001000200030000", "s",
     "'%s'"},
    {AppSetPushNotificationConfig_desc, "Db/Proc/AppSetPushNotificationConfig", 0, "", "00010001000200030000", "s",
     "'%s'"},
    {AppGetGlobalParamsXML_desc, "Db/Proc/AppGetGlobalParamsXML", 1, "s|", "00010001000200020000", "s", "'%s'"},
    {AppGetHalvornNotifications_desc, "Db/Proc/AppGetHalvornNotifications", 1, "s|", "00010001000200030000", "s",
     "'%s'"},
    {AppGetPushNotificationConfig_desc, "Db/Proc/AppGetPushNotificationConfig", 0, "", "00010001000200030000", "s",
     "'%s'"},
    {AppGetQuickRunTools_desc, "Db/Proc/AppGetQuickRunTools", 1, "s|", "00010004001200020000", "ii", "%d,%d"},
    {AppGetThirdPartyAppInfo_desc, "Db/Proc/AppGetThirdPartyAppInfo", 1, "s|", "00010009000200210000", "s", "'%s'"},
    {AppGettingStartedInfo_desc, "Db/Proc/AppGettingStartedInfo", 1, "s|", "00d:0000000000000000", "sii", "'%s',%d,%d"},
    {AppGetJCFilterData_desc, "Db/Proc/AppGetJCFilterData", 0, "", "00d:0000000000000000", "", ""},
    {AppGetNodesForConfigurationPolicyAssociation_desc, "Db/Proc/AppGetNodesForConfigurationPolicyAssociation", 0, "",
     "00d:0000000000000000", "s", "'%s'"},
    {AppUpdateSubclient_desc, "Db/Proc/AppUpdateSubclient", 2, "i|s2049|", "00010004020800010000", "iiniiii",
     "%d,%d,N'%s',%d,%d,%d,%d"},
    {AppModifyIndexServerForCI_desc, "Db/Proc/AppModifyIndexServerForCI", 0, "", "00d:0000000000000000", "s", "'%s'"},
    {AppChangeDomainName_desc, "Db/Proc/AppChangeDomainName", 1, "i|", "00010011019200040000", "iss", "%d,'%s','%s'"},
    {AppSetSpecialClientStates_desc, "Db/Proc/AppSetSpecialClientStates", 0, "", "00010028007200110000", "i", "%d"},
    {AppClientList_desc, "Db/Proc/AppClientList", 4, "i|s257|i|i|", "00010024004400040000", "iiibi",
     "%d,%d,%d,%lld,%d"},
    {AppSmartClientGroupForHACCluster_desc, "Db/Proc/AppSmartClientGroupForHACCluster", 1, "s|", "00010001000400050000",
     "", ""},
    {AppSetFirewallTopology_desc, "Db/Proc/AppSetFirewallTopology", 3, "i|i|i|", "00d:0000000000000000", "s", nullptr},
    {AppUpdateFirewallTopology_desc, "Db/Proc/AppUpdateFirewallTopology", 2, "i|i|", "00d:0000000000000000", "s",
     nullptr},
    {AppDeleteFirewallTopology_desc, "Db/Proc/AppDeleteFirewallTopology", 0, "", "00d:0000000000000000", "i", "%d"},
    {AppCredPropsUpd_desc, "Db/Proc/AppCredPropsUpd", 0, "", "00010067001200140000", "s", "'%s'"},
    {AppSetAdditionalSettingsForEntity_desc, "Db/Proc/AppSetAdditionalSettingsForEntity", 1, "i|",
     "00010001000200070000", "iinnnnin", "%d,%d,N'%s',N'%s',N'%s',N'%s',%d,N'%s'"},
    {AppReportsGetListing_desc, "Db/Proc/AppReportsGetListing", 2, "i|s1021|", "00010013000200340000", "iniisiiiisni",
     "%d,N'%s',%d,%d,'%s',%d,%d,%d,%d,'%s',N'%s',%d"},
    {AppAddMissingUserEntities_desc, "Db/Cursor/AppAddMissingUserEntities", 5, "s|i|s|i|s|", nullptr, "iis", nullptr},
};

TEST(HalvornAndFirewallFacts, EveryProcedureAndQueryStatesItsParts) {
    for (const Facts& f : kFacts) {
        expectObjectFacts(f);
        EXPECT_STREQ(f.desc.schema, f.schema) << f.desc.className;
    }
    // The revision-like tag fits the base's tag field as a 20-digit one does.
    AppPlanScheduleDeleteV2 schedule(nullptr);
    EXPECT_STREQ(schedule.getTag(), "v1.1.2.37.8.2");
}

TEST(HalvornAndFirewallFacts, TablesStateRevisionKeysAndForeignKeys) {
    struct Table {
        const DbObjectDesc& desc;
        const char* revision;
        int columns;
        const char* foreignTable;  // null: none
        const char* foreignLocal;
    };
    const Table tables[] = {
        {App_Plan_desc, "1.1.2.5", 12, "UMUsers", "ownerId"},
        {App_FirewallOptions_desc, "1.7.14.6", 13, nullptr, nullptr},
        {App_FWOutGoingRoutes_desc, "1.2.2.3", 7, nullptr, nullptr},
        {App_FWTrivialConfig_desc, "1.2.198.2", 10, nullptr, nullptr},
        {App_CompanyProp_desc, "1.1.2.5", 8, "UMDSProviders", "componentNameId"},
    };
    for (const Table& t : tables) {
        const DbObjectDesc& d = t.desc;
        EXPECT_EQ(std::string(d.headerPath), std::string("Db/Tbl/") + d.dbName);
        EXPECT_STREQ(d.revision, t.revision) << d.dbName;
        EXPECT_STREQ(d.orderBy, "id") << d.dbName;
        EXPECT_EQ(d.columnCount, t.columns) << d.dbName;
        ASSERT_EQ(d.primaryKeyCount, 1) << d.dbName;
        EXPECT_STREQ(d.primaryKey[0], "id");
        EXPECT_STREQ(d.serialColumn, "id");
        EXPECT_STREQ(d.keyName, "id");
        EXPECT_EQ(d.foreignKeyCount, t.foreignTable ? 1 : 0) << d.dbName;
        if (t.foreignTable) {
            EXPECT_STREQ(d.foreignKeys[0].table, t.foreignTable);
            EXPECT_STREQ(d.foreignKeys[0].column, t.foreignLocal);
            EXPECT_STREQ(d.foreignKeys[0].refColumn, "id");
        }
    }
    EXPECT_STREQ(App_CompanyProp_desc.schema, "i|i|s257|i|s|x|x|i|");
    EXPECT_EQ(sizeof App_Plan_t{}.name, 511u);
    EXPECT_EQ(sizeof App_CompanyProp_t{}.attrName, 257u);
}

TEST(HalvornAndFirewallFacts, TextFormsDoubleQuotesAndReserveFromTheEscapedText) {
    const std::string json50(50, 'x');
    const std::string address20 = "someone@example.org1";
    struct Form {
        const char* name;
        std::string clause;
        unsigned long reserve;
        std::string expected;
        unsigned long expectedReserve;
    };
    std::vector<Form> forms;
    auto add = [&](const char* name, DBtable& p, std::string expected, unsigned long reserve) {
        forms.push_back({name, p.getValuesClause(), p.getTextReserve(), std::move(expected), reserve});
    };
    {
        AppPlanDeferEntityAssociationSetV2 p(nullptr);
        p.setValues(28, 17, 0, 0, 2, 1, 1);
        add("defer", p, "28,17,0,0,2,1,1", 104);
    }
    {
        AppPlanDeleteAssociationsV2 p(nullptr);
        p.setValues(9, 1, 0, "", 1);
        add("delete associations", p, "9,1,0,'',1", 64);
    }
    {
        AppPlanScheduleDeleteV2 p(nullptr);
        p.setValues(9, 1, 0, "it's", 1);
        add("schedule delete", p, "9,1,0,'it''s',1", 69);
    }
    {
        AppConfigureInvitedUser p(nullptr);
        p.setValues(7, json50.c_str());
        add("invite", p, "7,'" + json50 + "'", 69);
    }
    {
        AppInviteUserEmailSettings p(nullptr);
        p.setValues(address20.c_str(), 1, 0, 7, 0);
        add("mail settings", p, "N'" + address20 + "',1,0,7,0", 85);
    }
    {
        AppSetTFAForUserGroups p(nullptr);
        p.setValues(1, 0, 1, 0, 1);
        add("two-factor", p, "1,0,1,0,1", 74);
    }
    {
        AppClientList p(nullptr);
        p.setValues(33, 1, 3, 0x1234567890LL, 0);
        add("client list", p, "33,1,3,78187493520,0", 16 + 4 * 12 + 22);
    }
    {
        AppUpdateSubclient p(nullptr);
        p.setValues(5, 4, "", 0, 11, 12, 1700000000);
        add("update subclient", p, "5,4,N'',0,11,12,1700000000", 23 + 6 * 12);
    }
    {
        AppChangeDomainName p(nullptr);
        p.setValues(2, "o'ld.com", "new.com");
        add("domain", p, "2,'o''ld.com','new.com'", 12 + 12 + 9 + 7);
    }
    {
        AppSetSpecialClientStates p(nullptr);
        p.setValues(5);
        add("special states", p, "5", 14);
    }
    {
        AppGetCloudAppsPseudoClients p(nullptr);
        p.setValues(7, 1, 2621440LL);
        add("pseudo clients", p, "7,1,2621440", 10 + 12 + 12 + 22);
    }
    {
        AppCredPropsUpd p(nullptr);
        p.setValues("<a b='c'/>");
        add("credentials", p, "'<a b=''c''/>'", 4 + 12);
    }
    {
        AppSetAdditionalSettingsForEntity p(nullptr);
        p.setValues(4, 28, "Region Id", "OstrandDB.Client", "INTEGER", "3", 1, "");
        add("additional setting", p, "4,28,N'Region Id',N'OstrandDB.Client',N'INTEGER',N'3',1,N''",
            74 + 9 + 16 + 7 + 1);
    }
    {
        AppReportsGetListing p(nullptr);
        p.setValues(1, "", 0, 0, "", 0, 0, 0, 0, "", "", 0);
        add("reports", p, "1,N'',0,0,'',0,0,0,0,'',N'',0", 141);
    }
    {
        AppDeleteFirewallTopology p(nullptr);
        p.setValues(12);
        add("delete topology", p, "12", 14);
    }
    for (const Form& f : forms) {
        EXPECT_EQ(f.clause, f.expected) << f.name;
        EXPECT_EQ(f.reserve, f.expectedReserve) << f.name;
    }
}

TEST(HalvornAndFirewallFacts, BoundInputsReachTheBodyWhole) {
    Probe<AppChangeDomainName> domain(nullptr);
    domain.setValues(2, "o'ld.com", "new.com");
    ASSERT_EQ(domain.bodyArgs().size(), 3u);
    EXPECT_EQ(domain.bodyArgs()[1].asText(), "o'ld.com");
    EXPECT_EQ(domain.getBoundFlag(), 1);
    Probe<AppClientList> clients(nullptr);
    clients.setValues(33, 1, 3, 0x1234567890LL, 0);
    EXPECT_EQ(clients.bodyArgs()[3].asInt64(), 0x1234567890LL);
}

TEST(HalvornAndFirewallFacts, WebServerBatchIsFormattedUnchangedInBothModes) {
    const int saved = DBtable::b_newDBBase;
    for (int mode : {0, 1}) {
        DBtable::b_newDBBase = mode;
        AppGetWebServerList list(nullptr);
        list.setValues();
        const std::string& batch = list.getValuesClause();
        EXPECT_EQ(batch, AppGetWebServerList_desc.queryTemplate) << mode;
        EXPECT_EQ(batch.size(), 1301u);
        EXPECT_EQ(list.getTextReserve(), 2602u);
        EXPECT_EQ(batch.substr(0, 32), "SET NOCOUNT ON \n   set nocount o");
        EXPECT_NE(batch.find("\n\tAND (C.status &  0x26)=0 \n\tAND C.releaseId >=15 \n\tORDER BY C.name \n"),
                  std::string::npos);
        const std::string end = "ORDER BY C.name \n   set nocount off \n\tSET NOCOUNT OFF";
        EXPECT_EQ(batch.substr(batch.size() - end.size()), end);
    }
    DBtable::b_newDBBase = saved;
    AppAddMissingUserEntities users(nullptr);
    users.setValues(1, 0, "<ShareInfo n='a'/>");
    EXPECT_EQ(users.getTextReserve(), 2 * (std::strlen(AppAddMissingUserEntities_desc.queryTemplate) + 20 + 24));
    EXPECT_NE(users.getValuesClause().find("XML = '<ShareInfo n=''a''/>'"), std::string::npos);
}

TEST(HalvornAndFirewallFacts, RouteRecordCopiesItsTextOrItsNull) {
    App_FWOutGoingRoutes_t source;
    source.id = 3;
    source.forClientGroupId = 9;
    source.flag = 4;
    App_FWOutGoingRoutes_t target;
    target.fwOutGoingRouteOptions = new char[6]{'o', 'l', 'd', 'e', 'r', '\0'};
    target = source;  // the source has no text: the target's is freed and stays null
    EXPECT_EQ(target.fwOutGoingRouteOptions, nullptr);
    EXPECT_EQ(target.id + target.forClientGroupId + target.flag, 16);
    source.fwOutGoingRouteOptions = new char[4]{'x', 'm', 'l', '\0'};
    App_FWOutGoingRoutes routes(nullptr);
    routes.setValues(&source);
    ASSERT_NE(routes.getDataPtr()->fwOutGoingRouteOptions, nullptr);
    EXPECT_NE(routes.getDataPtr()->fwOutGoingRouteOptions, source.fwOutGoingRouteOptions);
    EXPECT_STREQ(routes.getDataPtr()->fwOutGoingRouteOptions, "xml");
}

TEST(HalvornAndFirewallFacts, QuirksOfTheClassesWithoutColumnsOrInputs) {
    static_assert(!HasDataPtr<App_UpdateClientAccessControl>::value, "no record to hand out");
    static_assert(HasDataPtr<AppDeleteFirewallTopology>::value);
    static_assert(!HasSetValues<AppGetInstalledZookeeperClients>::value, "run as constructed");
    static_assert(!HasSetValues<AppGetJCFilterData>::value, "run as constructed");
    static_assert(!HasSetValues<AppSetFirewallTopology>::value && !HasSetValues<AppUpdateFirewallTopology>::value,
                  "the topology text is bound only");
    for (const DbObjectDesc* d :
         {&App_UpdateClientAccessControl_desc, &AppGetJCFilterData_desc, &AppPlanDeleteAssociationsV2_desc,
          &AppSyncKestrumGetIndexServers_desc, &AppGetNodesForConfigurationPolicyAssociation_desc,
          &AppSetPushNotificationConfig_desc}) {
        EXPECT_STREQ(d->columnList, "") << d->dbName;
        EXPECT_EQ(d->columnCount, 0) << d->dbName;
    }
    AppSmartClientGroupForHACCluster_t unread;  // released nothing before a fetch
    EXPECT_EQ(unread.o_cloudInfoXML, nullptr);
}

// The caller keeps its text; the object binds a copy, and binding again replaces it.
TEST(HalvornAndFirewallFacts, TopologyTextIsBoundOnlyAndRebindingReplacesIt) {
    const int saved = DBtable::b_newDBBase;
    for (int mode : {0, 1}) {
        DBtable::b_newDBBase = mode;
        KZDB_string first("<App_CreateFirewallTopologyReq a='1'/>");
        KZDB_string second("<App_CreateFirewallTopologyReq a='2'/>");
        Probe<AppSetFirewallTopology> create(nullptr);
        create.setKZDBValues(&first);
        create.setKZDBValues(&second);
        ASSERT_EQ(create.bodyArgs().size(), 1u) << mode;
        EXPECT_EQ(create.bodyArgs()[0].asText(), second.getData());
        EXPECT_EQ(create.getValuesClause(), "");
        EXPECT_EQ(create.getBoundFlag(), 0);
        EXPECT_EQ(first.getData(), "<App_CreateFirewallTopologyReq a='1'/>");  // still the caller's
        Probe<AppUpdateFirewallTopology> update(nullptr);
        update.setKZDBValues(&first);
        EXPECT_EQ(update.bodyArgs()[0].asText(), first.getData());
    }
    DBtable::b_newDBBase = saved;
}

class HalvornAndFirewallRegistration : public ServerDbTest {};

TEST_F(HalvornAndFirewallRegistration, ObjectsRegisterOnlyWithAGivenTransaction) {
    DBtran tran;
    {
        App_Plan plan(&tran);
        AppDeleteFirewallTopology remove(&tran);
        AppAddMissingUserEntities users(&tran);
        EXPECT_EQ(tran.objectCount(), 3u);
        App_FirewallOptions options(nullptr);
        EXPECT_EQ(options.getTran(), nullptr);
        EXPECT_EQ(tran.objectCount(), 3u);
        EXPECT_EQ(options.getRowsInTable(nullptr), 0);
    }
    EXPECT_EQ(tran.objectCount(), 0u);
}

}  // namespace halvorn_and_firewall_facts_test
