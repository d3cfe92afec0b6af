/*
 * Checks the steps that take over a client migrated from another Halvorn: syncing its packages
 * with its registry, switching on again what the source switched off, and configuring it through
 * the install manager. The fixture seeds the client and scripts the peer; a test calls one
 * EntityDeletionHandlers method, then compares the answer with the tables and with the messages
 * the peer received. Two tests go further and repeat a step on copies of the seeded database,
 * failing one read or one write per run, which pins down the order of the statements and what
 * survives each failure.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMigration.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/JMActivityCtrl.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace migrated_client_destination_test {

// Client 5 "moved" (agents 33 and 29 of operating system 7) came from
// Halvorn 7; the local Halvorn is 2. The install manager is a scripted peer.
class MigratedClientDestination : public ServerDbTest {
protected:
    // User 1 is the one header() names. Agent types 33 and 29 map to packages 1 and 2 for
    // operating system 7, the client's own. The [Base] names are appended after publish has been
    // given the same file, so what is already in it is kept; cs1 and cs1.lan later turn up in the
    // request as the server's own names.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        sql("INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, kzdPort, evmgrcPort) VALUES "
            "(5, 'moved.lan', 'moved.example', 7, 8400, 8401)");
        seedAgent(5, 33).id(50);
        seedAgent(5, 29).id(51);
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 7, 1), (29, 7, "
            "2)");
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
        std::ofstream(tempDir().file("platform.ini"), std::ios::app)
            << "[Base]\nsClientName = cs1\nsHostName = cs1.lan\n";
    }
    // The peer goes first, then the static settings file is cleared so that it does not point the
    // next test at this one's temporary directory; the base fixture is torn down last, the reverse
    // of SetUp.
    void TearDown() override {
        peer.reset();
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // A reply carries the request's message type plus one, and its payload is the status value
    // followed by the text. Status 0 is success; another value may bring an error document as its
    // text.
    static PeerReply status(unsigned long type, uint32_t value, const std::string& text = "") {
        return ClientPeer::single(static_cast<uint32_t>(type) + 1, ClientPeer::be32(value) + text);
    }
    // Types appear in order of arrival, counted from the creation of the current peer. Tests that
    // compare the whole list therefore start each run with a new peer.
    std::vector<uint32_t> asked() const {
        std::vector<uint32_t> types;
        for (const PeerMessage& message : peer->received()) types.push_back(message.messageType);
        return types;
    }
    // The true argument has the user entity created in the empty header, so the pointer can be
    // used at once. Id 1 is the user whose rights are checked and who appears in the audit record.
    static KzEntities::ProcessingInstructionInfo header() {
        KzEntities::ProcessingInstructionInfo header;
        header.getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, 1);
        return header;
    }

    std::unique_ptr<ClientPeer> peer;
};

TEST_F(MigratedClientDestination, PackagesComeFromTheClientsRegistry) {
    // The refusal is an ordinary ClientSetup whose simError is filled in. Its code 12 is repeated
    // as the status value in front of the text, and a zero byte is appended to end the document.
    KZInstallManager::ClientSetup refusal;
    auto* error =
        refusal.getObjectAccessor<KZInstallManager::SIMError>(true, KZInstallManager::ClientSetupFields::simError);
    error->setint64(KZInstallManager::SIMErrorFields::errorCode, 12);
    error->setstring(KZInstallManager::SIMErrorFields::errorText, "registry not read");
    std::string refusalXml;
    ASSERT_EQ(refusal.serialize(refusalXml, false), 0);
    struct Case {
        const char* name;
        std::vector<PeerReply> answer;
        bool result;
    };
    const std::vector<Case> cases = {
        {"synchronised", {status(InstallManagerService::kSyncPackages, 0)}, true},
        {"refused with the service's error",
         {status(InstallManagerService::kSyncPackages, 12, refusalXml + '\0')},
         false},
        {"no answer", {ClientPeer::hangUp()}, false},
    };
    // One peer serves the three cases, so its messages pile up. The count taken before the call
    // lets receivedAtLeast wait for one more, and back() is then this case's request. The request
    // is checked even when the answer is a refusal or a hang-up, since it must not depend on the
    // answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer->on(InstallManagerService::kSyncPackages, c.answer);
        const size_t before = peer->received().size();
        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).syncPackagesWithClientRegistry(5), c.result);
        const std::vector<PeerMessage> received = peer->receivedAtLeast(before + 1);
        KZInstallManager::ClientSetup sent;
        const std::string& payload = received.back().payload;
        // The XML is cut out of the payload from the first < to the last >, both included, hence
        // the + 1: with < at 4 and > at 103 the length is 100.
        const std::string xml = payload.substr(payload.find('<'), payload.rfind('>') - payload.find('<') + 1);
        ASSERT_EQ(sent.unserialize(xml), 0);
        // The handler is given nothing but id 5, so host name and ports come from the client's
        // row. The row's name is moved.lan, yet the request says moved.
        EXPECT_EQ(xmlLines(xml), R"(<?xml version='1.0' encoding='UTF-8'?>
<KZInstallManager_ClientSetup setupType="16">
  <oqClientInfo>
    <client clientName="cs1" hostName="cs1.lan" />
  </oqClientInfo>
  <compositions>
    <clientInfo>
      <client kzdPort="8400" evmgrcPort="8401">
        <clientEntity clientId="5" clientName="moved" hostName="moved.example" />
      </client>
    </clientInfo>
  </compositions>
</KZInstallManager_ClientSetup>
)") << "the whole request";
        // The same request is read back through the typed accessors, so the field constants are
        // checked as well as the text.
        EXPECT_EQ(sent.getint64(KZInstallManager::ClientSetupFields::setupType), 16);
        auto* server =
            sent.getObjectAccessor<KZInstallManager::OQClientInfo>(false,
                                                                   KZInstallManager::ClientSetupFields::oqClientInfo)
                ->getObjectAccessor<KzEntities::ClientEntity>(false, KZInstallManager::OQClientInfoFields::client);
        // An ASSERT, because the lines below use the pointer.
        ASSERT_TRUE(server);
        EXPECT_EQ(server->getstring(KzEntities::ClientEntityFields::hostName), "cs1.lan") << "the server's own names";
        EXPECT_EQ(server->getstring(KzEntities::ClientEntityFields::clientName), "cs1");
        const auto* moved = sent.getlistobject<KZInstallManager::ClientsComposition>(
            KZInstallManager::ClientSetupFields::compositions, false);
        // The null test comes first, so size() is not called on a missing list.
        ASSERT_TRUE(moved && moved->size() == 1);
        EXPECT_NE(payload.find("moved.example"), std::string::npos);
        EXPECT_NE(payload.find("8400"), std::string::npos);
    }
}

// The migrated bits and the remote flag go (bit 2 stays without package
// rows), the local Halvorn owns the client, what the source recorded is
// switched on again and its records go, and a media server taken offline by
// the migration comes back.
TEST_F(MigratedClientDestination, WhatTheSourceSwitchedOffIsSwitchedOnAgain) {
    struct Case {
        const char* name;
        bool packages;
        std::vector<std::vector<int>> records;  // entityType, value
        int offlineReason;                      // -1: no media server
        bool result;
        long long flags;
        std::vector<std::string> activitiesOff, paths;
        std::string host;
    };
    // The flags start at 546, which is 512 + 32 + 2. The bits 512 and 32 go in each case; 2 goes
    // when simInstalledPackages has a row for the client, so the result is 0 or 2. Records of type
    // 1 holding 1 and 3 bring back activities 1 and 2, so a recorded number is not simply an
    // activityType. Type 2 holds a data path id, whose Flag turns from 0 to 4. The record of type
    // 5 changes nothing checked here but is removed like the others.
    const std::vector<Case> cases = {
        {"a client with packages", true, {}, -1, true, 0, {"1", "2"}, {"61:0"}, ""},
        {"a client without packages keeps bit 2", false, {}, -1, true, 2, {"1", "2"}, {"61:0"}, ""},
        {"recorded activities and a data path", true, {{1, 1}, {1, 3}, {2, 61}, {5, 9}}, -1, true, 0, {}, {"61:4"}, ""},
        {"a media server offline for the migration", true, {}, 6, true, 0, {"1", "2"}, {"61:0"}, "1:1:0"},
        {"a media server offline for another reason", true, {}, 3, true, 0, {"1", "2"}, {"61:0"}, "0:0:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the tables a case fills are emptied first. This has to
        // come before disableClient, whose rows land in APP_ActivityControl.
        for (const char* table : {"APP_ActivityControl", "HJMDisabledEntities", "MMHost", "MMDataPath",
                                  "simInstalledPackages", "APP_ClientProp"})
            sql(std::string("DELETE FROM ") + table);
        // The call under test rewrites the flags, so each case must set them back.
        sql("UPDATE APP_Client SET specialClientFlags = 546 WHERE id = 5");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', "
            "'7', 0)");
        sql("INSERT INTO MMDataPath (HostClientId, DataPathId, Flag) VALUES (5, 61, 0)");
        if (c.packages) sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1)");
        ASSERT_TRUE(JMActivityCtrl::disableClient(5, KZ_ACTIVITY_BACKUP));
        ASSERT_TRUE(JMActivityCtrl::disableClient(5, KZ_ACTIVITY_RESTORE));
        for (const auto& record : c.records)
            sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (5, ?1, ?2)",
                {record[0], record[1]});
        // OfflineReason 6 is the one that lets the host come back, with soft state and enabled set
        // to 1 and the reason to 0. With reason 3 the row must stay exactly as inserted.
        if (c.offlineReason >= 0)
            sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled, OfflineReason) VALUES (5, 0, 0, ?1)",
                {c.offlineReason});

        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).hjmReEnableClientActivityAfterNameChange(5, "moved"),
                  c.result);
        EXPECT_EQ(number("SELECT specialClientFlags FROM APP_Client WHERE id = 5"), c.flags);
        EXPECT_EQ(column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = "
                         "'OwnerHalvornId'"),
                  std::vector<std::string>{"2"});
        EXPECT_EQ(column("SELECT activityType FROM APP_ActivityControl WHERE enabled = 0 AND clientId = 5 ORDER "
                         "BY activityType"),
                  c.activitiesOff);
        EXPECT_EQ(column("SELECT DataPathId || ':' || Flag FROM MMDataPath"), c.paths);
        // Holds for the cases without records too, where there was nothing to delete.
        EXPECT_EQ(number("SELECT COUNT(*) FROM HJMDisabledEntities"), 0);
        const auto host = column(
            "SELECT MmHostSoftState || ':' || MmHostEnabled || ':' || OfflineReason FROM MMHost WHERE ClientId = 5");
        EXPECT_EQ(host.empty() ? "" : host[0], c.host);
    }
}

// The client is configured as a whole, or agent by agent for the types its
// migration recorded; a media server's libraries are then made accessible.
TEST_F(MigratedClientDestination, TheClientIsConfiguredHere) {
    struct Case {
        const char* name;
        int clientId;
        std::vector<int> appTypes;
        bool mediaServer;
        std::vector<PeerReply> reconfigure;
        long code;
        bool configured;
        std::vector<uint32_t> asked;
        std::vector<std::string> controllers;
    };
    const uint32_t exchange = InstallManagerService::kReconfigureExchangeAgents,
                   reconfigure = InstallManagerService::kReconfigureClient;
    // Without recorded types the handler asks for the Exchange agents first and then for the whole
    // client. With types 29 and 33 recorded it sends one reconfigure request for each and skips
    // the Exchange request. In the "no install manager" case the Exchange request is still
    // answered; the hang-up meets the reconfigure request. An unknown client fails before the peer
    // is asked at all.
    const std::vector<Case> cases = {
        {"the whole client", 5, {}, false, {status(reconfigure, 0)}, 0, true, {exchange, reconfigure}, {}},
        {"agent by agent",
         5,
         {29, 33},
         false,
         {status(reconfigure, 0), status(reconfigure, 0)},
         0,
         true,
         {reconfigure, reconfigure},
         {}},
        {"a media server's libraries",
         5,
         {},
         true,
         {status(reconfigure, 0)},
         0,
         true,
         {exchange, reconfigure},
         {"1:5", "2:5"}},
        {"no install manager",
         5,
         {},
         false,
         {ClientPeer::hangUp()},
         Msg::ClientNotReconfigured,
         false,
         {exchange, reconfigure},
         {}},
        {"an unknown client", 9, {}, false, {}, Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"HJMMigratedClientAppTypes", "MMHost", "MMDrivePool", "MMLibraryController"})
            sql(std::string("DELETE FROM ") + table);
        for (int type : c.appTypes)
            sql("INSERT INTO HJMMigratedClientAppTypes (clientId, appTypeId) VALUES (5, ?1)", {type});
        if (c.mediaServer) {
            sql("INSERT INTO MMHost (ClientId, MmHostSoftState) VALUES (5, 1)");
            // Library 3 belongs to client 6 and must not get a controller for client 5.
            sql("INSERT INTO MMDrivePool (ClientId, LibraryId) VALUES (5, 1), (5, 2), (6, 3)");
        }
        // A new peer starts with an empty message list, which is what asked() is compared with
        // below, and it must be published before the handler looks for the service.
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
        peer->on(exchange, {status(exchange, 0)});
        peer->on(reconfigure, c.reconfigure);
        bool configured = false;
        std::string error;
        KzEntities::ProcessingInstructionInfo given = header();
        // Passed by reference, so the test can look at it after the call. It must have ended on
        // the failing paths too, including the one where the client is not found.
        FrameTransaction tran("hjmConfigureClientAfterNameChange");
        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app())
                      .hjmConfigureClientAfterNameChange(static_cast<unsigned long>(c.clientId), "moved", configured,
                                                         error, given, tran),
                  c.code);
        EXPECT_FALSE(tran.isStarted()) << "every step ends its transaction";
        EXPECT_EQ(configured, c.configured);
        // The text is the message of the returned code, and stays empty for code 0.
        EXPECT_EQ(error, c.code ? EvEvent().evPrintf(static_cast<unsigned long>(c.code)) : "");
        EXPECT_EQ(asked(), c.asked);
        EXPECT_EQ(column("SELECT LibraryId || ':' || ClientId FROM MMLibraryController ORDER BY LibraryId"),
                  c.controllers);
    }
}

// A migrated media server configured here with each read denied in turn,
// each run on the world as it was and with the install manager answering
// afresh: what the step answers, changes and records, whole.
TEST_F(MigratedClientDestination, AMediaServerWithEachReadDenied) {
    sql("INSERT INTO MMHost (ClientId, MmHostSoftState) VALUES (5, 1)");
    sql("INSERT INTO MMDrivePool (ClientId, LibraryId) VALUES (5, 1), (5, 2), (6, 3)");
    const uint32_t exchange = InstallManagerService::kReconfigureExchangeAgents,
                   reconfigure = InstallManagerService::kReconfigureClient;
    // Runs once for each denied read, so it builds what a run uses up: the peer with its replies,
    // the header and the transaction. The number of requests goes into the answer to show whether
    // a failure came before or after the install manager was asked.
    const AnswerText configure = [&] {
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
        peer->on(exchange, {status(exchange, 0)});
        peer->on(reconfigure, {status(reconfigure, 0)});
        bool configured = false;
        std::string error;
        KzEntities::ProcessingInstructionInfo given = header();
        FrameTransaction tran("hjmConfigureClientAfterNameChange");
        const long code = EntityDeletionHandlers::of(WholeApp().app())
                              .hjmConfigureClientAfterNameChange(5, "moved", configured, error, given, tran);
        return "answer: " + std::to_string(code) + (configured ? " configured" : " not configured") + " [" + error +
               "] asked " + std::to_string(asked().size()) + "\n";
    };
    // Created after the inserts above, so that each run starts with the media server and its
    // libraries in place.
    WorldCopies world;
    // Run 0 denies nothing. It yields the full outcome and the number of reads, which bounds the
    // loop; later runs are stored as differences from it.
    const DeniedRun whole = world.run(0, configure);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, world.run(nth, configure).outcome);
    // A line starting with - was in run 0 and is missing here, one with + is new, and (n more)
    // counts further missing lines. For read 1 the answer and 7 more make up the eight lines of
    // run 0. The keys reach 14, so a read added to the step or moved within it changes this map.
    // Reads 1 to 3 stop the step before a request is sent; 4 to 7 and 11 make no difference; 8, 9,
    // 10, 12 and 13 fail it after both requests, with no row kept. Read 14 costs the libraries,
    // while the queue entry and the audit stay.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: 0 configured [] asked 2
rows:
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ MMLibraryController LibraryId=1 ClientId=5
+ MMLibraryController LibraryId=2 ClientId=5
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (moved.lan)
)"},
                                {{1}, R"(- answer: 0 configured [] asked 2
- (7 more)
+ answer: 587203276 not configured [the database could not be read.] asked 0
+ rows: none
+ records: none
)"},
                                {{2}, R"(- answer: 0 configured [] asked 2
- (7 more)
+ answer: 587204204 not configured [The client could not be reconfigured.] asked 0
+ rows: none
+ records: none
)"},
                                {{3}, R"(- answer: 0 configured [] asked 2
- (4 more)
+ answer: 587204204 not configured [The client could not be reconfigured.] asked 0
+ rows: none
- audit operation=0x540002B9 userId=1 text=0x540002B9
- (1 more)
+ alert condition=12 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                {{4, 5, 6, 7, 11}, R"()"},
                                {{8, 9, 10, 12, 13}, R"(- answer: 0 configured [] asked 2
- (7 more)
+ answer: 587204204 not configured [The client could not be reconfigured.] asked 2
+ rows: none
+ records: none
)"},
                                {{14}, R"(- answer: 0 configured [] asked 2
+ answer: 587203276 not configured [the database could not be read.] asked 2
- + MMLibraryController LibraryId=1 ClientId=5
- (1 more)
)"}}));
}

// A media server whose libraries cannot all be made accessible keeps none of
// them, and the step's transaction is rolled back.
TEST_F(MigratedClientDestination, LibrariesNotAllAttachedLeaveNone) {
    sql("INSERT INTO MMHost (ClientId, MmHostSoftState) VALUES (5, 1)");
    sql("INSERT INTO MMDrivePool (ClientId, LibraryId) VALUES (5, 1), (5, 2)");
    // The trigger lets library 1 through and stops library 2. SQLite's ABORT undoes just the
    // statement it stops and leaves the transaction open, so ending it is left to the step, which
    // the isStarted check confirms.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MMLibraryController WHEN NEW.LibraryId = 2 "
        "BEGIN SELECT RAISE(ABORT, 'library refused'); END");
    const uint32_t exchange = InstallManagerService::kReconfigureExchangeAgents,
                   reconfigure = InstallManagerService::kReconfigureClient;
    peer->on(exchange, {status(exchange, 0)});
    peer->on(reconfigure, {status(reconfigure, 0)});
    bool configured = false;
    std::string error;
    KzEntities::ProcessingInstructionInfo given = header();
    FrameTransaction tran("hjmConfigureClientAfterNameChange");
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app())
                  .hjmConfigureClientAfterNameChange(5, "moved", configured, error, given, tran),
              static_cast<long>(Msg::LibrariesNotAccessibleToBrankel));
    // The install manager has accepted the client by now, so configured is true although the code
    // is an error. A caller has to look at both.
    EXPECT_TRUE(configured);
    EXPECT_EQ(error, EvEvent().evPrintf(Msg::LibrariesNotAccessibleToBrankel));
    EXPECT_FALSE(tran.isStarted());
    EXPECT_TRUE(column("SELECT LibraryId FROM MMLibraryController").empty());
}

// Switching back on with each of its writes refused in turn: each statement
// stands alone, so what changed before the refused write stays and the
// steps after it do not run; the answer is false.
TEST_F(MigratedClientDestination, SwitchingOnAgainWithEachWriteRefused) {
    // One row for each thing the step changes, so that every refused write shows up as lines
    // missing from the full outcome.
    sql("UPDATE APP_Client SET specialClientFlags = 546 WHERE id = 5");
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', '7', "
        "0)");
    sql("INSERT INTO MMDataPath (HostClientId, DataPathId, Flag) VALUES (5, 61, 0)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1)");
    ASSERT_TRUE(JMActivityCtrl::disableClient(5, KZ_ACTIVITY_BACKUP));
    sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (5, 1, 1), (5, 2, 61)");
    sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled, OfflineReason) VALUES (5, 0, 0, 6)");
    // Copies the seeded state, so it must come after the inserts; a refused write in one run then
    // leaves no trace in the next.
    WorldCopies world;
    const AnswerText reEnable = [] {
        const bool done =
            EntityDeletionHandlers::of(WholeApp().app()).hjmReEnableClientActivityAfterNameChange(5, "moved");
        return std::string("answer: ") + (done ? "true" : "false") + "\n";
    };
    const std::map<int, std::string> outcomes = writesRefusedInTurnOn(world, reEnable);
    // The groups give the order of the eight writes: client flags, owner, activity (3 and 4), data
    // path (5), the source's records (6 and 7), media server (8). Refusing write 2, for instance,
    // keeps the new flags and loses the rest. The records are deleted after what they name is on
    // again, so a refusal at 3 to 7 leaves both of them in place and the information is not lost.
    // A write added or moved renumbers the keys.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: true
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=5 name=moved.lan simOperatingSystemId=7 net_hostname=moved.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=8400 evmgrcPort=8401 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=546 displayName=
+ APP_Client id=5 name=moved.lan simOperatingSystemId=7 net_hostname=moved.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=8400 evmgrcPort=8401 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=7 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
- HJMDisabledEntities clientId=5 entityType=1 value=1
- HJMDisabledEntities clientId=5 entityType=2 value=61
- MMDataPath CopyId=0 DrivePoolId=0 HostClientId=5 Flag=0 SpareGroupId=0 DataPathId=61 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
+ MMDataPath CopyId=0 DrivePoolId=0 HostClientId=5 Flag=4 SpareGroupId=0 DataPathId=61 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=<time> PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
records: none
)"},
                                {{1}, R"(- answer: true
- (13 more)
+ answer: false
+ rows: none
)"},
                                {{2}, R"(- answer: true
+ answer: false
- - APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- (1 more)
- - APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=7 created=0 modified=0 hjpId=0
- (7 more)
)"},
                                {{3, 4}, R"(- answer: true
+ answer: false
- - APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- (1 more)
- - HJMDisabledEntities clientId=5 entityType=1 value=1
- (5 more)
)"},
                                {{5}, R"(- answer: true
+ answer: false
- - HJMDisabledEntities clientId=5 entityType=1 value=1
- (5 more)
)"},
                                {{6, 7}, R"(- answer: true
+ answer: false
- - HJMDisabledEntities clientId=5 entityType=1 value=1
- (1 more)
- - MMHost ClientId=5 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- (1 more)
)"},
                                {{8}, R"(- answer: true
+ answer: false
- - MMHost ClientId=5 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- (1 more)
)"}}));
}

}  // namespace migrated_client_destination_test
