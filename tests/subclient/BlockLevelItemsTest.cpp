#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "msg/App.h"
#include "platform/msg/GenericResponse.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace block_level_items_test {

constexpr uint32_t kSqlServer = 81;

class BlockLevelItemsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sqlDb = subclientRow(kSqlServer, "sqldb");
    }
    static uint32_t installKey() { return App::OnDemandBlockLevelDriverInstallReq().getTagID(); }
    static PeerReply answer(long code) {
        return ClientPeer::single(
            1, encodeGenericResponse(App::GenericResp(), code, "driver says " + std::to_string(code)));
    }
    LegacyAnswer sendOption(uint32_t value) {
        RequestItems items = agentItems(3, kSqlServer, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), sqlDb)
            .u32(itemId(Item::BlockLevelSposOption), value);
        return send(items);
    }
    void storeReboot(int option) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(?1, 'RebootOptions', 7, ?2, 0)",
            {sqlDb, std::to_string(option)});
    }
    std::string stored(const char* name) const { return property(sqlDb, name); }
    static std::string installedState(uint32_t client) {
        std::vector<DbRow> rows = ::rows(
            "SELECT group_concat(attrVal, ',') FROM (SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 "
            "AND attrName = ?2 ORDER BY rowid)",
            {client, "TeskalDriverInstalled:" + std::to_string(KZ_DEFAULT_INSTANCE_ID)});
        return rows.empty() || rows[0][0].isNull() ? std::string() : rows[0][0].asText();
    }
    // Client 5 as the virtual client of a cluster of three nodes, each a
    // scripted peer answering `codes`.
    void cluster(const std::vector<long>& codes) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(5, 'Virtual Client', 7, '1', 0)");
        std::ofstream settings(tempDir().file("cluster.ini"));
        settings << "[ClientMachines]\n";
        for (size_t i = 0; i < codes.size(); ++i) {
            const uint32_t id = static_cast<uint32_t>(41 + i);
            const std::string host = "node" + std::to_string(i) + ".lan";
            seedClient(id, "node" + std::to_string(i)).host(host);
            sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (5, ?1)", {id});
            nodes.push_back(std::make_unique<ClientPeer>());
            if (codes[i] >= 0)
                nodes.back()->on(installKey(), {answer(codes[i])});
            else
                nodes.back()->on(installKey(), {ClientPeer::hangUp()});
            settings << host << " = 127.0.0.1:" << nodes.back()->port() << "\n";
        }
        settings.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("cluster.ini"));
    }
    static long long fullsForced() {
        return number(
            "SELECT COUNT(*) FROM APP_SubClientProp WHERE attrName = 'ReasonForClearBackupTime' AND "
            "attrVal = '29'");
    }

    uint32_t sqlDb = 0;
    std::vector<std::unique_ptr<ClientPeer>> nodes;
};

// The client itself installs the driver: its answer decides whether the
// option is stored; the installed state follows only an install.
TEST_F(BlockLevelItemsTest, ThePhysicalClientInstallsOnceAndTheOptionFollowsItsAnswer) {
    struct Case {
        const char* what;
        int reboot;
        long code;  // -1: the client hangs up
        const char* option;
        const char* state;
        const char* reboot_after;
        const char* outcome;
    };
    const Case cases[] = {
        {"no reboot option: no install", 0, 0, "1", "", "0", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"installed, no reboot", 1, 0, "1", "2", "0", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"installed with reboot", 2, 0, "2", "1", "0", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=2 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"already installed", 2, 183, "2", "2,1", "0", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=3 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=4 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=16 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"the client refuses", 2, 3, "", "", "2", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=21 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Unable to communicate install driver request for block level , client [5] Error = driver says 3
error EvSubClient::onMsgGUIDataSubClient: Failed to set the block level propoerty for client[5], error[driver says 3]
)"},
        {"the exchange fails", 2, -1, "", "", "2", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=23 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error BlockFilterDriverThread: Driver install on client [5] failed: sLNPATCHUPDATECLIENT of client [alpha.lan*alpha*0*0] did not confirm the request
error EvSubClient::onMsgGUIDataSubClient: Unable to communicate install driver request for block level , client [5] Error = sLNPATCHUPDATECLIENT of client [alpha.lan*alpha*0*0] did not confirm the request
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1", {sqlDb});
        sql("DELETE FROM APP_ClientProp WHERE attrName LIKE 'TeskalDriverInstalled%'");
        storeReboot(c.reboot);
        ClientPeer client;
        client.publish("alpha.lan", tempDir().file("platform.ini"));
        client.on(installKey(), {c.code >= 0 ? answer(c.code) : ClientPeer::hangUp()});
        const auto [answer, outcome] = whole([&] { return sendOption(1); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(stored("UseBlockLevelSPOSBackup"), c.option);
        EXPECT_EQ(installedState(5), c.state);
        EXPECT_EQ(stored("RebootOptions"), c.reboot_after);
        EXPECT_EQ(client.received().size(), c.reboot == 0 ? 0u : 1u);
        EXPECT_EQ(stored("ReasonForClearBackupTime"), "29") << "the next backup is a full one in every case";
    }
}

// The option turned on gives a subclient without a snapshot engine the
// native one; a stored engine stays.
TEST_F(BlockLevelItemsTest, TheOptionOnGivesTheNativeEngineWhereNoneIsStored) {
    struct Case {
        const char* what;
        const char* engine;  // stored before the run; null: none
        const char* outcome;
    };
    const Case cases[] = {
        {"no engine stored", nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"an engine stored", "5", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1", {sqlDb});
        storeReboot(0);
        if (c.engine)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                "(?1, 'SnapEngine', 7, ?2, 0)",
                {sqlDb, c.engine});
        EXPECT_EQ(whole([&] { return sendOption(1); }).second, c.outcome);
    }
}

TEST_F(BlockLevelItemsTest, TheValueAlreadyStoredAndOtherValuesInstallNothing) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    client.on(installKey(), {answer(0)});
    storeReboot(2);
    EXPECT_TRUE(edited(sendOption(0)));
    EXPECT_EQ(fullsForced(), 0) << "0 over nothing stored is no change";
    EXPECT_TRUE(edited(sendOption(3)));
    EXPECT_EQ(stored("UseBlockLevelSPOSBackup"), "3");
    EXPECT_EQ(client.received().size(), 0u);
    EXPECT_EQ(fullsForced(), 1);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 81 instance 1 backup set 31 subclient 6",
                  "  53000621 [Off] [On]",
              }));
}

// The nodes of a cluster install at once; one node that succeeds is enough,
// every failed one is named.
TEST_F(BlockLevelItemsTest, AClusterInstallsOnEveryNodeAtOnce) {
    struct Case {
        const char* what;
        std::vector<long> codes;
        const char* option;
        const char* state;
        const char* failed;
        const char* outcome;
    };
    const Case cases[] = {
        {"all succeed", {0, 0, 183}, "1", "2", "", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=2 componentNameId=41 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=42 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=43 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"one fails",
         {0, 3, 0},
         "1",
         "2",
         "Failed to install block filter driver on [node1]",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=7 componentNameId=41 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=43 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=5 attrName=TeskalDriverInstalled:1 attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000621 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000621 argumentType=11 sequence=1 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
error EvSubClient::onMsgGUIDataSubClient: Failed to install block filter driver on [node1], error:[3]
error EvSubClient::onMsgGUIDataSubClient: Snap engine is set to native
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000621 (Off, On)]
)"},
        {"all fail",
         {3, -1, 5},
         "",
         "",
         "Failed to install block filter driver on [node0, node1, node2]",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=12 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records: none
log:
error BlockFilterDriverThread: Driver install on client [42] failed: sLNPATCHUPDATECLIENT of client [node1.lan*node1*0*0] did not confirm the request
error EvSubClient::onMsgGUIDataSubClient: Failed to install block filter driver on [node0], error:[3]
error EvSubClient::onMsgGUIDataSubClient: Failed to install block filter driver on [node1], error:[0]
error EvSubClient::onMsgGUIDataSubClient: Failed to install block filter driver on [node2], error:[5]
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute for this SQL:sub client
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1", {sqlDb});
        sql("DELETE FROM APP_ClientProp");
        sql("DELETE FROM APP_VMToPMMap");
        sql("DELETE FROM APP_Client WHERE id > 40");
        nodes.clear();
        cluster(c.codes);
        storeReboot(2);
        const auto [answered, outcome] = whole([&] { return sendOption(1); });
        EXPECT_TRUE(edited(answered));
        EXPECT_EQ(outcome, c.outcome);
        for (auto& node : nodes) EXPECT_EQ(node->received().size(), 1u);
        EXPECT_EQ(stored("UseBlockLevelSPOSBackup"), c.option);
        EXPECT_EQ(installedState(5), c.state) << "the virtual client's state, once";
        EXPECT_EQ(stored("ReasonForClearBackupTime"), "29");
    }
}

// Each node is asked to install the driver for the subclient, naming itself,
// the instance and the stored reboot option.
TEST_F(BlockLevelItemsTest, EachNodeReceivesTheSubclientItsOwnNumberAndTheRebootOption) {
    cluster({0, 183});
    storeReboot(2);
    ASSERT_TRUE(edited(sendOption(1)));
    std::string received;
    for (auto& node : nodes)
        for (const PeerMessage& message : node->received())
            received += std::to_string(message.messageType) + " " + escapedBytes(message.payload) + "\n";
    EXPECT_EQ(
        received,
        R"(517357868 <App_OnDemandBlockLevelDriverInstallReq rebootOption="2"><subclient subclientId="6" instanceId="1" clientId="41" /></App_OnDemandBlockLevelDriverInstallReq>
517357868 <App_OnDemandBlockLevelDriverInstallReq rebootOption="2"><subclient subclientId="6" instanceId="1" clientId="42" /></App_OnDemandBlockLevelDriverInstallReq>
)");
}

TEST_F(BlockLevelItemsTest, AClusterWithoutTheRebootOptionStartsNoWorker) {
    cluster({0, 0});
    storeReboot(1);
    EXPECT_TRUE(edited(sendOption(1)));
    for (auto& node : nodes) EXPECT_EQ(node->received().size(), 0u);
    EXPECT_EQ(stored("UseBlockLevelSPOSBackup"), "1");
    EXPECT_EQ(stored("RebootOptions"), "0");
}

TEST_F(BlockLevelItemsTest, TheRebootAndOptimizeItemsRecordTheirChanges) {
    RequestItems items = agentItems(3, kSqlServer, KZ_DEFAULT_INSTANCE_ID);
    items.u32(itemId(Item::SubclientBackupSet), kWeekly)
        .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
        .u32(itemId(Item::SubclientId), sqlDb)
        .u32(itemId(Item::BlockLevelRebootOption), 2)
        .u32(itemId(Item::BlockLevelOptimizeRecovery), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BlockLevelBackupOptimizeRecovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=35 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (0, 2)\n0x53000620 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (0, 2); 0x53000620 (Off, On)]
)");
    }
    EXPECT_EQ(stored("RebootOptions"), "2");
    EXPECT_EQ(stored("BlockLevelBackupOptimizeRecovery"), "1");
    EXPECT_EQ(stored("IndexingV2"), "1") << "SQL Server moves to the second indexing version";
    EXPECT_EQ(stored("ReasonForClearBackupTime"), "35");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 81 instance 1 backup set 31 subclient 6",
                  "  530005E0 [0] [2]",
                  "  53000620 [Off] [On]",
              }));
}

// The reboot and optimize items of the SQL Server subclient with each of
// their writes and then each of their reads refused in turn: the edit fails
// whole, or goes on as the whole run does where the refused read only looks
// for what is not there.
TEST_F(BlockLevelItemsTest, TheRebootAndOptimizeItemsWithEachWriteAndReadRefused) {
    RequestItems items = agentItems(3, kSqlServer, KZ_DEFAULT_INSTANCE_ID);
    items.u32(itemId(Item::SubclientBackupSet), kWeekly)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), sqlDb)
        .u32(itemId(Item::BlockLevelRebootOption), 2)
        .u32(itemId(Item::BlockLevelOptimizeRecovery), 1);
    const AddedRows world;
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_SubClientProp SET modified = 0");
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    auto sent = [&] { return send(items); };
    EXPECT_EQ(outcomesWithEachWriteRefused(sent, reset), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setRebootOptions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9732]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setBlockLevelBackupOptimizeRecovery
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
writes 3:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [19]
error EnableIndexingV2UsingSP: executeGetStoredProcedure returned error[19] for xml request[<Indexing_SetIndexingVersionReq subclientId="6" clientId="5" appType="81" />], xml response[]
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from EnableIndexingV2UsingSP
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
writes 4:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EnableIndexingV2UsingSP: executeGetStoredProcedure returned error[19] for xml request[<Indexing_SetIndexingVersionReq subclientId="6" clientId="5" appType="81" />], xml response[]
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from EnableIndexingV2UsingSP
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
)");
    EXPECT_EQ(outcomesWithEachReadRefused(sent, reset), R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BlockLevelBackupOptimizeRecovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=35 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (0, 2)\n0x53000620 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[81]
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (0, 2); 0x53000620 (Off, On)]
reads 5 6 7 8 10 11 12 13 14 15 16 18 19 20 21 22 24 25 26 27:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BlockLevelBackupOptimizeRecovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=35 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (0, 2)\n0x53000620 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (0, 2); 0x53000620 (Off, On)]
reads 9:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BlockLevelBackupOptimizeRecovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=35 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (0, 2)\n0x53000620 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=On
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (0, 2); 0x53000620 (Off, On)]
reads 17:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [81] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for sqlbackpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setRebootOptions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9732]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from setBlockLevelBackupOptimizeRecovery
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
reads 35:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BlockLevelBackupOptimizeRecovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (0, 2)\n0x53000620 (Off, On)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=Off
  eventMessageId=0x4A00003F commentMessageId=0x53000620 argumentType=11 sequence=2 text=On
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (0, 2); 0x53000620 (Off, On)]
reads 36 38 39:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Failed to get clientId for backupset 31l:rc=23
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
reads 37:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Failed to get clientId for backupset 31l:rc=-1
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
reads 40 41:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from getUseIndexingV2ForMSSQL
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
reads 42:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EnableIndexingV2UsingSP: executeGetStoredProcedure returned error[-1] for xml request[<Indexing_SetIndexingVersionReq subclientId="6" clientId="5" appType="81" />], xml response[]
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from EnableIndexingV2UsingSP
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9733]
)");
}

// The reboot option already stored, and a new one over it: the first
// changes nothing, the second records the stored option as the old one.
TEST_F(BlockLevelItemsTest, ARebootOptionOverTheStoredOne) {
    storeReboot(2);
    auto sendReboot = [&](uint32_t option) {
        RequestItems items = agentItems(3, kSqlServer, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), sqlDb)
            .u32(itemId(Item::BlockLevelRebootOption), option);
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
        const RowSnapshot before = RowSnapshot::take();
        return legacyOutcome(send(items), before);
    };
    EXPECT_EQ(sendReboot(2), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
)");
    EXPECT_EQ(sendReboot(1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=RebootOptions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005E0 (2, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005E0 argumentType=5 sequence=1 text=1
log:
error EvSubClient::onMsgGUIDataSubClient: Making changes to the SPOS attribute: Reboot for this sub client
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530005E0 (2, 1)]
)");
}

}  // namespace block_level_items_test
