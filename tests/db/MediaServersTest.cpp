// Media servers on a real server database: taking a host offline and back,
// disabling and enabling its data paths, settings by name, the power-managed
// hosts of a client group, and the bodies of the power-management, cloud
// controller and NAS deconfiguration procedures.

#include "Db/Proc/MMGetCloudControllerListForCloudBZ.h"
#include "Db/Proc/MMOnAddClientGrpPowerMgmt.h"
#include "Db/Proc/MMOnRemoveClientGrpPowerMgmt.h"
#include "Db/Proc/MMS2CanDeconfigureNASClient.h"
#include "Db/Tbl/MMConfigs.h"
#include "Db/Tbl/MMDataPath.h"
#include "Db/Tbl/MMHost.h"
#include "Db/Tbl/MMNDMPHostInfo.h"
#include "Db/Tbl/MMPowerMgmtHost.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <map>
#include <string>
#include <vector>

namespace media_servers_test {

struct HostState {
    int softState, enabled, reason;
    long long stamp;
    bool operator==(const HostState& o) const {
        return softState == o.softState && enabled == o.enabled && reason == o.reason && stamp == o.stamp;
    }
};

HostState hostState(int client) {
    MMHost host(nullptr);
    host.setWhere("ClientId = %d", client);
    EXPECT_EQ(getOneRow(&host, false, -1, 0), 0);
    const MMHost_t* r = host.getDataPtr();
    return {r->MmHostSoftState, r->MmHostEnabled, r->OfflineReason, r->OfflineTimeStamp};
}

// What the reconfiguration after a rename does: offline with reason 6, and
// back online only from that reason.
int takeOffline(DBtran* tran, int client, unsigned long now) {
    MMHost host(tran);
    host.setWhere("clientId = %d", client);
    int status = getOneRow(&host, false, -1, 0);
    if (status != 0) return status;
    return host.rowUpdate("MMHostSoftState = 0, MMHostEnabled = 0, offlineReason = %d, OfflineTimeStamp = %lu", 6, now);
}

int bringBack(int client, unsigned long now) {
    MMHost host(nullptr);
    host.setWhere("clientId = %d AND MMHostSoftState = 0 AND offlineReason = %d", client, 6);
    int status = getOneRow(&host, false, -1, 0);
    if (status != 0) return status;
    return host.rowUpdate("MMHostSoftState = 1, MMHostEnabled = 1, offlineReason = %d, OfflineTimeStamp = %lu", 0, now);
}

std::map<int, int> powerManagedHostsOfGroup(int group) {
    MMPowerMgmtHost hosts(nullptr);
    hosts.setIsolationType(4);
    hosts.setWhere(
        "(Flags & %d) = 0 AND hostId in (select clientId from APP_ClientGroupAssoc WITH(NOLOCK) where "
        "clientGroupId = %d)",
        1024, group);
    std::map<int, int> enabled;
    int n = 0;
    while (getNextRow(&hosts, &n, -1, 0) == 0) enabled[hosts.getDataPtr()->HostId] = hosts.getDataPtr()->isEnabled;
    return enabled;
}

std::string clientList(int messageClass, const std::vector<int64_t>& clients) {
    FkMessageBase message(30, messageClass);
    message.setlistint64(clients, 1, 1);
    std::string xml;
    EXPECT_EQ(message.serialize(xml, true), 0);
    return xml;
}

struct AddResult {
    long long code;
    std::vector<std::string> commonMediaServers;
};

AddResult addPowerManagement(int group, const std::string& text) {
    MMOnAddClientGrpPowerMgmt add(nullptr);
    add.setValues(group, 1, text.c_str());
    std::string xml;
    int status = add.openCursor();
    if (status == 0) status = add.fetchColumnBlobW(xml);
    add.closeCursor();
    EXPECT_EQ(status, 0) << add.getErrorStr(status);
    FkMessageBase response(30, 2058);
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    AddResult result{response.getint64(1, 1), {}};
    if (auto* names = response.getliststring(4, 4, 0, 0, false)) result.commonMediaServers = *names;
    return result;
}

std::pair<int, std::string> removePowerManagement(int group, const std::string& text) {
    MMOnRemoveClientGrpPowerMgmt remove(nullptr);
    remove.setValues(group, text.c_str());
    EXPECT_EQ(getOneRow(&remove, false, -1, 0), 0) << remove.getErrorStr(-1);
    const char* message = remove.getDataPtr()->o_errorMessage;
    return {remove.getDataPtr()->o_errorCode, message ? message : ""};
}

class MediaServers : public ServerDbTest {};

TEST_F(MediaServers, OfflineForTheRenameAndBackWhilePowerManagedHostsStayOff) {
    sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (3, 1, 1)");
    sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled, OfflineReason, OfflineTimeStamp, Attribute) "
        "VALUES (4, 0, 1, 7, 1500, 32768)");
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    EXPECT_EQ(takeOffline(&tran, 3, 1700000000ul), 0);
    EXPECT_EQ(takeOffline(&tran, 99, 1700000000ul), 100);  // no media server
    ASSERT_EQ(tran.commitTran(false), 0);
    EXPECT_EQ(hostState(3), (HostState{0, 0, 6, 1700000000}));

    EXPECT_EQ(bringBack(3, 1700000100ul), 0);
    EXPECT_EQ(hostState(3), (HostState{1, 1, 0, 1700000100}));
    EXPECT_EQ(bringBack(3, 1700000200ul), 100);
    EXPECT_EQ(bringBack(4, 1700000200ul), 100);
    EXPECT_EQ(hostState(4), (HostState{0, 1, 7, 1500}));

    MMHost descript(nullptr);
    sql("UPDATE MMHost SET Descript = 'rack 4' WHERE ClientId = 4");
    descript.setWhere("clientid=%lu", 4ul);
    ASSERT_EQ(getOneRow(&descript, false, -1, 0), 0);
    EXPECT_STREQ(descript.getDataPtr()->Descript, "rack 4");
    EXPECT_EQ(descript.getDataPtr()->Attribute & 0x8000, 0x8000);
}

TEST_F(MediaServers, DataPathsOfAHostAreDisabledAndEnabledByFlag) {
    struct Path {
        int copy, host, flag;
    } paths[] = {{1, 3, 0x5}, {1, 3, 0x4}, {2, 3, 0x4}, {2, 3, 0x0}, {3, 8, 0x4}};
    std::vector<int> ids;
    for (const Path& p : paths) {
        MMDataPath path(nullptr);
        path.getDataPtr()->CopyId = p.copy;
        path.getDataPtr()->HostClientId = p.host;
        path.getDataPtr()->Flag = p.flag;
        ASSERT_EQ(path.rowInsert(true), 0) << path.getErrorStr(-1);
        ids.push_back(path.getDataPtr()->DataPathId);  // written back into the sixth column
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));

    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    MMDataPath enabled(&tran);
    enabled.setWhere("HostClientId = %d AND (flag & %d) > 0 AND (flag & %d) = 0", 3, 4, 1);
    std::vector<int> disabled;
    int n = 0;
    while (getNextRow(&enabled, &n, -1, 0) == 0) disabled.push_back(enabled.getDataPtr()->DataPathId);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(disabled, (std::vector<int>{2, 3}));
    EXPECT_EQ(enabled.rowUpdate("flag = (flag & ~%d)", 4), 0);
    EXPECT_EQ(enabled.rowUpdate("flag = (flag & ~%d)", 4), 100);  // nothing left to clear
    ASSERT_EQ(tran.commitTran(false), 0);
    for (int id : disabled) {
        MMDataPath path(nullptr);
        path.setWhere("DataPathId = %d", id);
        EXPECT_EQ(path.rowUpdate("flag = (flag | %d)", 4), 0);
    }
    auto flags = rows("SELECT Flag FROM MMDataPath ORDER BY DataPathId");
    std::vector<long long> got;
    for (const DbRow& r : flags) got.push_back(r[0].asInt64());
    EXPECT_EQ(got, (std::vector<long long>{5, 4, 4, 0, 4}));
}

TEST_F(MediaServers, SettingsByNameAndNdmpHosts) {
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE', 1)");
    MMConfigs config(nullptr);
    config.setWhere("name = 'MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE'");
    ASSERT_EQ(getOneRow(&config, false, -1, 0), 0);
    EXPECT_EQ(config.getDataPtr()->value, 1);
    MMConfigs duplicate(nullptr);
    kzstrcpy(duplicate.getDataPtr()->name, "mms2_config_string_auxcopy_details_in_application_size",
             sizeof duplicate.getDataPtr()->name);
    EXPECT_NE(duplicate.rowInsert(false), 0);  // the key is the name, compared without case

    MMNDMPHostInfo ndmp(nullptr);
    ndmp.getDataPtr()->ClientId = 6;
    ndmp.getDataPtr()->OSType = 3;
    ASSERT_EQ(ndmp.rowInsert(true), 0);
    EXPECT_EQ(ndmp.getDataPtr()->NDMPHostId, 1);
    MMNDMPHostInfo found(nullptr);
    found.setWhere("clientId = %d", 6);
    ASSERT_EQ(getOneRow(&found, false, -1, 0), 0);
    EXPECT_EQ(found.getDataPtr()->OSType, 3);
}

TEST_F(MediaServers, PowerManagementOfAClientGroupsMediaServers) {
    seedClient(11, "ma11");
    seedClient(12, "ma12");
    seedClient(13, "ma13");
    seedClient(14, "laptop");
    sql("INSERT INTO MMHost (ClientId) VALUES (11), (12), (13)");
    // Group 5 and group 6 share ma13; group 6 already manages its power.
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (5, 11), (5, 12), (5, 13), (5, 14), (6, "
        "13)");
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal) VALUES (8, 6, 3501, 1)");

    AddResult added = addPowerManagement(5, "");
    EXPECT_EQ(added.code, 1);
    EXPECT_EQ(added.commonMediaServers, (std::vector<std::string>{"ma13"}));
    EXPECT_EQ(powerManagedHostsOfGroup(5), (std::map<int, int>{{11, 1}, {12, 1}}));
    EXPECT_EQ(rows("SELECT Attribute FROM MMHost WHERE ClientId = 11")[0][0].asInt64(), 0x8000);

    // Removing the clients just taken out of the group, then the whole group.
    EXPECT_EQ(removePowerManagement(5, clientList(2060, {12, 99})), std::make_pair(0, std::string()));
    EXPECT_EQ(powerManagedHostsOfGroup(5), (std::map<int, int>{{11, 1}, {12, 0}}));
    EXPECT_EQ(rows("SELECT Attribute FROM MMHost WHERE ClientId = 12")[0][0].asInt64(), 0);
    EXPECT_EQ(removePowerManagement(5, "").first, 0);
    EXPECT_EQ(powerManagedHostsOfGroup(5), (std::map<int, int>{{11, 0}, {12, 0}}));

    // Adding back only the clients just added; a host kept out by flag 0x400 is not listed.
    AddResult again = addPowerManagement(5, clientList(2059, {12}));
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.commonMediaServers.empty());
    sql("UPDATE MMPowerMgmtHost SET Flags = 1024 WHERE HostId = 11");
    EXPECT_EQ(powerManagedHostsOfGroup(5), (std::map<int, int>{{12, 1}}));
    EXPECT_EQ(removePowerManagement(5, "<not a list").first, 1);

    // Cloud controllers: the media servers whose own power is not managed.
    MMGetCloudControllerListForCloudBZ controllers(nullptr);
    controllers.setValues(0, 28, 1);
    std::vector<std::string> names;
    int n = 0;
    while (getNextRow(&controllers, &n, -1, 0) == 0)
        names.push_back(controllers.getDataPtr()->o_CloudControllerClientName);
    EXPECT_EQ(names, (std::vector<std::string>{"ma11", "ma13"}));

    seedClient(15, "zz" + std::string(3000, 'n'));
    sql("INSERT INTO MMHost (ClientId) VALUES (15)");
    MMGetCloudControllerListForCloudBZ longNames(nullptr);
    longNames.setValues(0, 28, 1);
    std::string last;
    while (getNextRow(&longNames, &n, -1, 0) == 0) last = longNames.getDataPtr()->o_CloudControllerClientName;
    EXPECT_EQ(last, "zz" + std::string(2046, 'n'));  // cut at the field
}

TEST_F(MediaServers, WhatKeepsANasClientFromBeingDeconfigured) {
    auto problem = [](int client) {
        MMS2CanDeconfigureNASClient check(nullptr);
        check.setValues(client, 1);
        int n = 0;
        EXPECT_EQ(getNextRow(&check, &n, -1, 0), 0) << check.getErrorStr(-1);
        return check.getDataPtr()->problemType;
    };
    sql("INSERT INTO MMDrivePool (ClientId) VALUES (1)");
    sql("INSERT INTO MMLibraryController (LibraryId, ClientId) VALUES (1, 1), (1, 2)");
    sql("INSERT INTO SMControlHost (ClientId) VALUES (1), (2), (3)");
    sql("INSERT INTO SMArray (ClientId, DeleteTime) VALUES (4, NULL), (5, '2026-01-01 00:00:00')");
    struct Case {
        int client, problem;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}};
    for (const Case& c : cases) EXPECT_EQ(problem(c.client), c.problem) << c.client;
}

}  // namespace media_servers_test
