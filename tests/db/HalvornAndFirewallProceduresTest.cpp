// Bodies of the Halvorn, web-server, client, settings and firewall topology
// procedures, run on seeded rows.

#include "Db/Cursor/AppAddMissingUserEntities.h"
#include "Db/Cursor/AppGetWebServerList.h"
#include "Db/Proc/AppChangeDomainName.h"
#include "Db/Proc/AppCheckIfClientMultiSiteEnabled.h"
#include "Db/Proc/AppCheckIfClientOrArrayExists.h"
#include "Db/Proc/AppClientList.h"
#include "Db/Proc/AppDeleteFirewallTopology.h"
#include "Db/Proc/AppGetHalvornInfo.h"
#include "Db/Proc/AppInsertSubClientProp.h"
#include "Db/Proc/AppPlanDeferEntityAssociationSetV2.h"
#include "Db/Proc/AppPlanGetEntityPlanName.h"
#include "Db/Proc/AppSetAdditionalSettingsForEntity.h"
#include "Db/Proc/AppSetFirewallTopology.h"
#include "Db/Proc/AppUpdateFirewallTopology.h"
#include "Db/Proc/AppUpdateSubclient.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <string>
#include <vector>

namespace halvorn_and_firewall_procedures_test {

class HalvornAndFirewallProcedures : public ServerDbTest {};

// The rows of a query as "a|b;c|d".
std::string table(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string out;
    for (const DbRow& row : rows(sql, params)) {
        if (!out.empty()) out += ";";
        for (size_t i = 0; i < row.size(); ++i) out += (i ? "|" : "") + row[i].asText();
    }
    return out;
}

void addClient(int id, const std::string& name, const std::string& host, int status = 0, int release = 16) {
    sql("INSERT INTO APP_Client (id, name, net_hostname, status, releaseId, displayName) VALUES (?1, ?2, ?3, ?4, ?5, "
        "?2)",
        {id, name, host, status, release});
}

std::string topologyXml(const std::string& name, const std::vector<int>& groups, int id = 0) {
    std::string xml = "<App_CreateFirewallTopologyReq><topology><topologyEntity topologyId=\"" + std::to_string(id) +
                      "\" topologyName=\"" + name + "\" />";
    for (int g : groups)
        xml += "<firewallGroups fwGroupType=\"" + std::to_string(g % 3) + "\"><clientGroup clientGroupId=\"" +
               std::to_string(g) + "\" /></firewallGroups>";
    return xml + "</topology></App_CreateFirewallTopologyReq>";
}

struct Created {
    int status;
    AppSetFirewallTopology_t row;
};

Created create(const std::string& xml) {
    KZDB_string text(xml);
    AppSetFirewallTopology procedure(nullptr);
    procedure.setKZDBValues(&text);
    Created c{getOneRow(&procedure, false, 0, 0), {}};
    c.row.o_topologyId = procedure.getDataPtr()->o_topologyId;
    c.row.o_exist = procedure.getDataPtr()->o_exist;
    c.row.o_duplicateGroups = procedure.getDataPtr()->o_duplicateGroups;
    return c;
}

TEST_F(HalvornAndFirewallProcedures, TopologyIsRefusedForItsNameAndForItsGroupSet) {
    Created first = create(topologyXml("DMZ", {5, 7}));
    ASSERT_EQ(first.status, 0);
    EXPECT_GT(first.row.o_topologyId, 0);
    EXPECT_EQ(first.row.o_exist + first.row.o_duplicateGroups, 0);
    EXPECT_EQ(table("SELECT groupId, fwGroupType FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1 ORDER BY groupId",
                    {first.row.o_topologyId}),
              "5|2;7|1");

    struct Case {
        const char* what;
        std::string xml;
        int exist;
        int duplicates;
    };
    const Case cases[] = {
        {"the name, whatever its case", topologyXml("dmz", {9}), 1, 0},
        {"the group set, in any order", topologyXml("Other", {7, 5}), 0, 1},
        {"both", topologyXml("DMZ", {5, 7}), 1, 1},
    };
    for (const Case& c : cases) {
        Created refused = create(c.xml);
        ASSERT_EQ(refused.status, 0) << c.what;
        EXPECT_EQ(refused.row.o_exist, c.exist) << c.what;
        EXPECT_EQ(refused.row.o_duplicateGroups, c.duplicates) << c.what;
        EXPECT_EQ(refused.row.o_topologyId, 0) << c.what;
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM APP_FirewallTopology")[0][0].asInt64(), 1);

    // A text that is no topology writes nothing.
    Created bad = create("<App_CreateFirewallTopologyReq><topology>");
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(create("<App_CreateFirewallTopologyReq />").status, 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM APP_FirewallTopologyAssoc")[0][0].asInt64(), 2);
}

TEST_F(HalvornAndFirewallProcedures, TopologyUpdateChecksOtherTopologiesAndDeleteRemovesIt) {
    const int dmz = create(topologyXml("DMZ", {5, 7})).row.o_topologyId;
    const int lab = create(topologyXml("Lab", {9})).row.o_topologyId;
    auto update = [](const std::string& xml, AppUpdateFirewallTopology_t* out) {
        KZDB_string text(xml);
        AppUpdateFirewallTopology procedure(nullptr);
        procedure.setKZDBValues(&text);
        int status = getOneRow(&procedure, false, 0, 0);
        out->o_exist = procedure.getDataPtr()->o_exist;
        out->o_duplicateGroups = procedure.getDataPtr()->o_duplicateGroups;
        return status;
    };
    AppUpdateFirewallTopology_t row;
    ASSERT_EQ(update(topologyXml("DMZ", {9}, lab), &row), 0);
    EXPECT_EQ(row.o_exist, 1);
    EXPECT_EQ(row.o_duplicateGroups, 0);
    ASSERT_EQ(update(topologyXml("Lab", {7, 5}, lab), &row), 0);
    EXPECT_EQ(row.o_duplicateGroups, 1);
    ASSERT_EQ(update(topologyXml("Lab 2", {9, 11}, lab), &row), 0);
    EXPECT_EQ(row.o_exist + row.o_duplicateGroups, 0);
    EXPECT_EQ(rows("SELECT topologyName FROM APP_FirewallTopology WHERE topologyId = ?1", {lab})[0][0].asText(),
              "Lab 2");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1", {lab})[0][0].asInt64(), 2);
    EXPECT_EQ(update(topologyXml("Gone", {1}, 999), &row), 1);

    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    AppDeleteFirewallTopology remove(&tran);
    remove.setValues(dmz);
    EXPECT_EQ(getOneRow(&remove, false, 0, 0), 100);
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_TRUE(rows("SELECT 1 FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1", {dmz}).empty());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM APP_FirewallTopology")[0][0].asInt64(), 1);
}

TEST_F(HalvornAndFirewallProcedures, WebServersAreListedWithOrWithoutTheirProperties) {
    addClient(10, "web-b", "b.example.org");
    addClient(11, "web-a", "a.example.org");
    addClient(12, "web-off", "c.example.org", 0x20);
    addClient(13, "web-old", "d.example.org", 0, 14);
    addClient(14, "web-gone", "e.example.org");
    for (int id : {10, 11, 12, 13})
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType) VALUES (?1, 252, 'Install')", {id});
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType) VALUES (14, 252, 'Uninstall')");
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(10, 'Print Configuration Status', '1', 0), (10, 'Web Server UserName', 'printer', 0), "
        "(10, 'Web Server Password', '2a0b', 0)");
    AppGetWebServerList list(nullptr);
    list.setValues();
    std::vector<AppGetWebServerList_t> found;
    int status = 0;
    while ((status = getNextRow(&list, nullptr, 0, 0)) == 0) {
        found.emplace_back();
        AppGetWebServerList_t& row = found.back();
        const AppGetWebServerList_t& read = *list.getDataPtr();
        row.id = read.id;
        row.printConfigStatus = read.printConfigStatus;
        kzstrcpy(row.name, read.name, sizeof row.name);
        kzstrcpy(row.userName, read.userName, sizeof row.userName);
        kzstrcpy(row.password, read.password, sizeof row.password);
    }
    EXPECT_EQ(status, 100);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(found[0].name, "web-a");  // no properties: still listed
    EXPECT_EQ(found[0].printConfigStatus, 0);
    EXPECT_STREQ(found[0].userName, "");
    EXPECT_STREQ(found[0].password, "");
    EXPECT_EQ(found[1].id, 10);
    EXPECT_EQ(found[1].printConfigStatus, 1);
    EXPECT_STREQ(found[1].userName, "printer");
    EXPECT_STREQ(found[1].password, "2a0b");
}

TEST_F(HalvornAndFirewallProcedures, DomainChangeMovesTheHalvornButKeepsClientTwo) {
    addClient(2, "central", "central.o'ld.com");
    addClient(5, "alpha", "alpha.O'LD.com");
    addClient(6, "beta", "beta.other.com");
    addClient(7, "gamma", "gammao'ld.com");
    AppChangeDomainName change(nullptr);
    change.setValues(2, "o'ld.com", "new.org");
    ASSERT_EQ(getOneRow(&change, false, 0, 0), 0);
    EXPECT_EQ(change.getDataPtr()->rows, 1);
    EXPECT_EQ(table("SELECT id, net_hostname FROM APP_Client ORDER BY id"),
              "2|central.o'ld.com;5|alpha.new.org;6|beta.other.com;7|gammao'ld.com");

    sql("INSERT INTO APP_Halvorn (id, clientId, ipAddress) VALUES (2, 2, '10.0.0.2')");
    AppGetHalvornInfo info(nullptr);
    info.setValues(2);
    ASSERT_EQ(getOneRow(&info, false, 0, 0), 0);
    EXPECT_EQ(info.getDataPtr()->o_clientId, 2);
    EXPECT_STREQ(info.getDataPtr()->o_name, "central");
    info.setValues(3);
    EXPECT_EQ(getOneRow(&info, false, 0, 0), 100);
}

TEST_F(HalvornAndFirewallProcedures, SubclientWritesAndEntitySettings) {
    addClient(5, "alpha", "alpha.example.org");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, subclientName) VALUES (40, 5, 74, 'default')");
    AppUpdateSubclient update(nullptr);
    update.setValues(40, 4, "", 0, 11, 12, 1700000000);
    ASSERT_EQ(getOneRow(&update, false, 0, 0), 0);
    EXPECT_EQ(update.getDataPtr()->errCode, 0);
    EXPECT_EQ(table("SELECT dataArchGrpID, logArchGrpID FROM APP_Application WHERE id = 40"), "11|12");
    update.setValues(41, 4, "", 0, 11, 12, 1700000000);
    ASSERT_EQ(getOneRow(&update, false, 0, 0), 0);
    EXPECT_EQ(update.getDataPtr()->errCode, 1);

    for (int round : {1, 2}) {
        AppInsertSubClientProp prop(nullptr);
        prop.setValues(40, 1, 0, "Use Local Content", 10, "1");
        ASSERT_EQ(getOneRow(&prop, false, 0, 0), 0) << prop.getErrorStr(-1);
        EXPECT_EQ(prop.getDataPtr()->errCode, 0);
        EXPECT_EQ(prop.getDataPtr()->hasChanged, round == 1 ? 1 : 0);
        EXPECT_GT(prop.getDataPtr()->propId, 0);
    }
    EXPECT_EQ(table("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 40 AND modified = 0"), "1");

    for (const char* value : {"3", "4"}) {
        AppSetAdditionalSettingsForEntity setting(nullptr);
        setting.setValues(7, 28, "Region Id", "OstrandDB.Client", "INTEGER", value, 1, "");
        ASSERT_EQ(getOneRow(&setting, false, 0, 0), 0) << setting.getErrorStr(-1);
    }
    EXPECT_EQ(table("SELECT value, type, enabled FROM APP_AdvanceSettings WHERE entityId = 7 AND entityType = 28 "
                    "AND keyName = 'Region Id'"),
              "4|INTEGER|1");

    AppCheckIfClientMultiSiteEnabled multiSite(nullptr);
    multiSite.setValues(5);
    EXPECT_EQ(getOneRow(&multiSite, false, 0, 0), 100);  // no row: not enabled
}

TEST_F(HalvornAndFirewallProcedures, MissingUserEntitiesRunOnlyForElementsWithAUserType) {
    AppAddMissingUserEntities none(nullptr);
    none.setValues(1, 0, "<App_ShareInfo><users userName=\"a\" /></App_ShareInfo>");
    EXPECT_EQ(getNextRow(&none, nullptr, 0, 0), 100);

    AppAddMissingUserEntities users(nullptr);
    users.setValues(1, 0, "<App_ShareInfo><users userType=\"13\" userName=\"o'brien\" /></App_ShareInfo>");
    EXPECT_NE(getNextRow(&users, nullptr, 0, 0), 0);
    EXPECT_NE(users.getErrorStr(-1).find("user type 13 is not a directory entry"), std::string::npos)
        << users.getErrorStr(-1);
}

TEST_F(HalvornAndFirewallProcedures, ArrayCheckNamesTheConflictsOfEachEntry) {
    addClient(5, "filer", "filer.example.org");
    sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId) VALUES (3, 'NetApp', 'ARR-1'), "
        "(4, 'NetApp', 'ARR-2')");
    sql("INSERT INTO SMArray (Id, UniqueID) VALUES (1, 'uid-9')");
    sql("INSERT INTO SMArrayCtrlHostMap (ArrayId, ControlHostId) VALUES (1, 4)");
    sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName) VALUES (4, 'shared-a'), (3, 'mine')");
    auto entry = [](int id, const char* arrayId, const char* aliases, const char* unique, int add, int client = 0) {
        std::string xml = "<ArrayClientDetails><Id>" + std::to_string(id) + "</Id><ClientId>" + std::to_string(client) +
                          "</ClientId><CtrlHostId>0</CtrlHostId><ArrayType>1</ArrayType>"
                          "<ArrayId>" +
                          arrayId +
                          "</ArrayId><ControlHost>filer</ControlHost><Vendor>NetApp</Vendor>"
                          "<AliasList>";
        for (const char* a = aliases; *a; a += std::strlen(a) + 1) xml += std::string("<Alias>") + a + "</Alias>";
        return xml + "</AliasList><UniqueIdentifier>" + unique + "</UniqueIdentifier><ArrayAdd>" + std::to_string(add) +
               "</ArrayAdd></ArrayClientDetails>";
    };
    const std::string request =
        "<AppCheckIfNASClientOrArrayExists>" + entry(1, "ARR-1", "mine\0", "", 0) + entry(2, "NEW", "x\0", "uid-9", 1) +
        entry(3, "NEW", "shared-a\0y\0", "", 1) + entry(4, "NEW", "other.example.org\0", "", 1, 5) +
        entry(5, "NEW", "filer.example.org\0", "", 1, 5) + "</AppCheckIfNASClientOrArrayExists>";
    AppCheckIfClientOrArrayExists check(nullptr);
    check.setValues(request.c_str());
    std::string seen;
    int status = 0;
    while ((status = getNextRow(&check, nullptr, 0, 0)) == 0) {
        const AppCheckIfClientOrArrayExists_t& r = *check.getDataPtr();
        seen += std::to_string(r.o_id) + ":" + std::to_string(r.o_ControlHostId) + "," + std::to_string(r.o_ClientId) +
                "," + std::to_string(r.o_actionPending) + "," + r.o_duplicateHostId + "," +
                std::to_string(r.o_errorCode) + " ";
    }
    EXPECT_EQ(status, 100) << check.getErrorStr(-1);
    EXPECT_EQ(seen, "1:3,5,0,,0 2:0,5,1,,0 3:0,5,2,4,0 4:0,5,6,,0 5:0,5,0,,0 ");

    check.setValues("<AppCheckIfNASClientOrArrayExists>");
    ASSERT_EQ(getNextRow(&check, nullptr, 0, 0), 0);
    EXPECT_EQ(check.getDataPtr()->o_errorCode, 1);
    EXPECT_STRNE(check.getDataPtr()->o_errorStr, "");
}

TEST_F(HalvornAndFirewallProcedures, ClientListGivesTheClientsOfAnAgentTypeThatTheUserSees) {
    seedUser(1, "Administrator", "admin");
    seedUser(10, "Alice", "alice");
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
    addClient(5, "beta", "beta.example.org");
    addClient(6, "alpha", "alpha.example.org");
    addClient(7, "gamma", "gamma.example.org");
    seedAgent(5, 33);
    seedAgent(6, 33);
    seedAgent(7, 80);
    auto list = [](int user, long long mask) {
        AppClientList clients(nullptr);
        clients.setValues(33, user, 3, mask, 0);
        std::string seen;
        while (getNextRow(&clients, nullptr, 0, 0) == 0)
            seen += std::string(clients.getDataPtr()->clientName) + ":" +
                    std::to_string(clients.getDataPtr()->accessFlag) + " ";
        return seen;
    };
    EXPECT_EQ(list(1, 0), "alpha:1 beta:1 ");
    EXPECT_EQ(list(10, 0), "beta:1 ");
    EXPECT_EQ(list(10, 1LL << 40), "beta:0 ");
}

TEST_F(HalvornAndFirewallProcedures, PlanAssociationsOfAClientGroupAreDeferredAndNamed) {
    sql("INSERT INTO App_Plan (id, name) VALUES (4, 'Gold')");
    sql("INSERT INTO App_PlanEntityAssoc (planId, entityType, entityId) VALUES (4, 28, 9), (4, 3, 9)");
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    AppPlanDeferEntityAssociationSetV2 defer(&tran);
    for (int expected : {1, 0}) {
        defer.setValues(28, 9, 0, 0, 2, 1, 1);
        ASSERT_EQ(getOneRow(&defer, false, 0, 0), 0);
        EXPECT_EQ(defer.getDataPtr()->rowsAffected, expected);
    }
    AppPlanGetEntityPlanName name(&tran);
    name.setValues("Assigned client group", 9);
    ASSERT_EQ(getOneRow(&name, false, 0, 0), 0);
    EXPECT_STREQ(name.getDataPtr()->planName, "Gold");
    name.setValues("Assigned client group", 10);
    EXPECT_EQ(getOneRow(&name, false, 0, 0), 100);
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(table("SELECT entityType, deferred FROM App_PlanEntityAssoc ORDER BY id"), "28|1;3|0");
}

}  // namespace halvorn_and_firewall_procedures_test
