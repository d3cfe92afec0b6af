// Bodies of the core application procedures, run on seeded rows.

#include "Db/Proc/APPGetBrankelsForTopology.h"
#include "Db/Proc/APPGetFirewallTopologyAssoc.h"
#include "Db/Proc/APPResetEDCInstanceReferenceTime.h"
#include "Db/Proc/APPSetActivityControlSubClientProp.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_FirewallTopology.h"
#include "Db/Tbl/APP_FirewallTopologyAssoc.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_Platform.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace core_procedures_test {

const char kSuccess[] = "<KZGui_GenericResp errorCode=\"0\" errorMessage=\"\" />";

// The one text that an XML-returning procedure answers, as its wrapper reads it.
int readText(DBtable& procedure, std::string* text) {
    int status = procedure.openCursor();
    if (status == 0) status = procedure.fetchColumnBlobW(*text);
    procedure.closeCursor();
    return status;
}

int addClient(const char* name) {
    APP_Client client(nullptr);
    kzstrcpy(client.getDataPtr()->name, name, sizeof client.getDataPtr()->name);
    EXPECT_EQ(client.rowInsert(false), 0) << client.getErrorStr(-1);
    return client.getDataPtr()->id;
}

void addPlatform(int clientId, int type) {
    APP_Platform platform(nullptr);
    platform.getDataPtr()->clientId = clientId;
    platform.getDataPtr()->platformType = type;
    EXPECT_EQ(platform.rowInsert(false), 0) << platform.getErrorStr(-1);
}

int addInstance(const char* name, long long refTime) {
    APP_InstanceName instance(nullptr);
    kzstrcpy(instance.getDataPtr()->name, name, sizeof instance.getDataPtr()->name);
    instance.getDataPtr()->refTime = refTime;
    EXPECT_EQ(instance.rowInsert(false), 0) << instance.getErrorStr(-1);
    return instance.getDataPtr()->id;
}

int addSubclient(int clientId, int appTypeId, int instance, int backupSet) {
    APP_Application app(nullptr);
    APP_Application_t* row = app.getDataPtr();
    row->clientId = clientId;
    row->appTypeId = appTypeId;
    row->instance = instance;
    row->backupSet = backupSet;
    EXPECT_EQ(app.rowInsert(false), 0) << app.getErrorStr(-1);
    return row->id;
}

long long instanceRefTime(int id) {
    APP_InstanceName instance(nullptr);
    instance.setWhere("id = %d", id);
    EXPECT_EQ(getOneRow(&instance, false, -1, 0), 0);
    return instance.getDataPtr()->refTime;
}

class CoreProcedures : public ServerDbTest {};

TEST_F(CoreProcedures, TopologyGroupsAreListedOnceEach) {
    APPGetFirewallTopologyAssoc empty(nullptr);
    int count = 0;
    EXPECT_EQ(getNextRow(&empty, &count, -1, 0), 100);

    int rows[][3] = {{1, 12, 1}, {1, 7, 2}, {2, 12, 2}, {2, -2, 1}};
    for (auto& r : rows) {
        APP_FirewallTopologyAssoc assoc(nullptr);
        assoc.getDataPtr()->topologyId = r[0];
        assoc.getDataPtr()->groupId = r[1];
        assoc.getDataPtr()->fwGroupType = r[2];
        ASSERT_EQ(assoc.rowInsert(false), 0) << assoc.getErrorStr(-1);
    }
    APPGetFirewallTopologyAssoc groups(nullptr);
    std::vector<int> ids;
    while (getNextRow(&groups, &count, -1, 0) == 0) ids.push_back(groups.getDataPtr()->o_clientGroupId);
    EXPECT_EQ(ids, (std::vector<int>{-2, 7, 12}));
}

TEST_F(CoreProcedures, BrankelsOfATopologyAreItsMediaServers) {
    int server = addClient("central");
    int media1 = addClient("media1");
    int plain = addClient("laptop");
    int media2 = addClient("media2");
    addPlatform(server, 1);
    addPlatform(media1, 2);
    addPlatform(media1, 4);
    addPlatform(plain, 4);
    addPlatform(media2, 2);
    APP_FirewallTopology topology(nullptr);
    kzstrcpy(topology.getDataPtr()->topologyName, "dmz", sizeof topology.getDataPtr()->topologyName);
    ASSERT_EQ(topology.rowInsert(false), 0) << topology.getErrorStr(-1);
    int topologyId = topology.getDataPtr()->topologyId;

    for (int newBase : {1, 0}) {
        DBtable::b_newDBBase = newBase;
        APPGetBrankelsForTopology brankels(nullptr);
        brankels.setValues(topologyId);
        std::vector<int> ids;
        int count = 0;
        while (getNextRow(&brankels, &count, -1, 0) == 0) ids.push_back(brankels.getDataPtr()->brankelId);
        EXPECT_EQ(ids, (std::vector<int>{media1, media2})) << newBase;
    }
    DBtable::b_newDBBase = 1;
    APPGetBrankelsForTopology unknown(nullptr);
    unknown.setValues(topologyId + 1);
    int count = 0;
    EXPECT_EQ(getNextRow(&unknown, &count, -1, 0), 100);
}

TEST_F(CoreProcedures, EdcResetClearsTheReferenceTimeOfThatClientAndTypeOnly) {
    int client = addClient("edc");
    int other = addClient("other");
    int edc = addInstance("edc instance", 1700000000);
    int sameClientOtherType = addInstance("file system", 1700000001);
    int otherClient = addInstance("edc elsewhere", 1700000002);
    addSubclient(client, 53, edc, 1);
    addSubclient(client, 53, edc, 2);
    addSubclient(client, 33, sameClientOtherType, 3);
    addSubclient(other, 53, otherClient, 4);

    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    APPResetEDCInstanceReferenceTime reset(&tran);
    reset.setValues(client, 53);
    std::string xml;
    ASSERT_EQ(readText(reset, &xml), 0) << reset.getErrorStr(-1);
    EXPECT_EQ(xml, kSuccess);
    ASSERT_EQ(tran.commitTran(false), 0);
    EXPECT_EQ(instanceRefTime(edc), 0);
    EXPECT_EQ(instanceRefTime(sameClientOtherType), 1700000001);
    EXPECT_EQ(instanceRefTime(otherClient), 1700000002);

    APPResetEDCInstanceReferenceTime nothing(nullptr);  // no instance of that type: still a success
    nothing.setValues(other, 22);
    ASSERT_EQ(readText(nothing, &xml), 0);
    EXPECT_EQ(xml, kSuccess);
}

TEST_F(CoreProcedures, SubclientActivitySwitchKeepsOneRowPerOperation) {
    int client = addClient("c1");
    int subclient = addSubclient(client, 33, 4, 9);
    struct Step {
        int opType, state, zone, time;
    } steps[] = {{1, 0, 2, 1800000000}, {2, 0, 0, 0}, {1, 1, 5, 1900000000}};
    for (const Step& s : steps) {
        APPSetActivityControlSubClientProp set(nullptr);
        set.setValues(s.opType, s.state, subclient, s.zone, s.time, 0);
        std::string xml;
        ASSERT_EQ(readText(set, &xml), 0) << set.getErrorStr(-1);
        EXPECT_EQ(xml, kSuccess);
    }
    auto found = rows(
        "SELECT clientId, appTypeId, instanceId, backupSetId, subClientId, activityType, enabled, "
        "reEnableTime, reEnableTimeZone FROM APP_ActivityControl ORDER BY activityType");
    ASSERT_EQ(found.size(), 2u);
    std::vector<long long> first, second;
    for (const DbValue& v : found[0]) first.push_back(v.asInt64());
    for (const DbValue& v : found[1]) second.push_back(v.asInt64());
    // Switched on again: no re-enable time is kept.
    EXPECT_EQ(first, (std::vector<long long>{client, 33, 4, 9, subclient, 1, 1, 0, 0}));
    EXPECT_EQ(second, (std::vector<long long>{client, 33, 4, 9, subclient, 2, 0, 0, 0}));

    APPSetActivityControlSubClientProp later(nullptr);
    later.setValues(2, 0, subclient, 3, 2000000000, 0);
    std::string xml;
    ASSERT_EQ(readText(later, &xml), 0);
    found = rows("SELECT enabled, reEnableTime, reEnableTimeZone FROM APP_ActivityControl WHERE activityType = 2");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][1].asInt64(), 2000000000);
    EXPECT_EQ(found[0][2].asInt64(), 3);

    APPSetActivityControlSubClientProp missing(nullptr);
    missing.setValues(1, 0, subclient + 100, 0, 0, 0);
    ASSERT_EQ(readText(missing, &xml), 0);
    EXPECT_NE(xml.find("errorCode=\"1\""), std::string::npos) << xml;
    EXPECT_EQ(rows("SELECT 1 FROM APP_ActivityControl").size(), 2u);
}

}  // namespace core_procedures_test
