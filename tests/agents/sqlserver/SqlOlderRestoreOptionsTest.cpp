// The older SQL Server agent's restore options: the instance's server state
// and system flags, a database's short and full forms (step-restore state,
// restore and step lists, the selective copy) and the end time of a file
// subclient, with the client's agent and machine on a loopback peer.

#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "platform/services/KZValidateClient.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/KZSQLStepRestoreState.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sql_older_restore_options_test {

using Want = WantedItem;

// Asks the legacy message handler for restore options and compares the whole reply, item by item
// and in order, with what the seeded catalogue should give. A test scripts a loopback peer for the
// client with client(), keeps the returned pointer alive, and then calls options() with an Ask
// naming the instance, database or subclient wanted. itemsOf() turns the reply into pairs of id
// and bytes, which the small builders spell out for the expected side. Result 1 stands for a
// lookup that finished, 0 for one that stopped, and a stopped lookup may already have sent some
// items.
class SqlOlderRestoreOptionsTest : public SqlServerFixture {
protected:
    // The seeds run before the undo path is set because an UPDATE touches only rows that already
    // exist. The path has to be there for every expected 6001 item in these tests.
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        seedOlderCatalogue();
        sql("UPDATE sqlInstance SET undoFilePath = 'U:\\undo' WHERE instanceId = 96");
    }

    // The client: its SQL Server agent answering the server state and the
    // step-restore state (status, then the value; a status other than 0
    // alone), and its machine's time zone when `bias` is given (else a
    // status saying it cannot be read).
    std::unique_ptr<ClientPeer> client(uint32_t serverStatus, uint32_t serverState, uint32_t stepStatus,
                                       uint32_t stepState, const int32_t* bias = nullptr) {
        // The peer is filled with its scripted answers before it is published, so no request can
        // reach it half prepared.
        auto peer = std::make_unique<ClientPeer>();
        // A reply carries the request's type plus one. Its body is a big-endian status, followed
        // by a big-endian value only when the status is 0, so a failing answer is four bytes long
        // and a good one eight.
        const auto answer = [](unsigned long type, uint32_t status, uint32_t value) {
            return ClientPeer::single(static_cast<uint32_t>(type + 1),
                                      ClientPeer::be32(status) + (status == 0 ? ClientPeer::be32(value) : ""));
        };
        peer->on(static_cast<uint32_t>(KZSQLServer::kServerStatus),
                 {answer(KZSQLServer::kServerStatus, serverStatus, serverState)});
        peer->on(static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest),
                 {answer(KZSQLStepRestoreState::kStateRequest, stepStatus, stepState)});
        // The readable zone is a status of 0, the bias in minutes, two zero words and two
        // NUL-terminated names. The length 10 is passed because the literal holds NULs: without it
        // std::string would stop after the first "Zone". A negative bias goes through the unsigned
        // cast, so -60 travels as 0xFFFFFFC4.
        const std::string zone = bias ? ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(*bias)) +
                                            ClientPeer::be32(0) + ClientPeer::be32(0) + std::string("Zone\0Zone\0", 10)
                                      : ClientPeer::be32(1);
        peer->on(static_cast<uint32_t>(KZValidateClient::kTimeZoneRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZValidateClient::kTimeZoneRequest + 1), zone)});
        // Only the raw pointer is handed to publish, while ownership goes back to the caller. The
        // caller must hold the result in a variable until its requests are done, even where it
        // never looks at the peer again.
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }

    // What to ask for, filled by position in the tables below: {kOlderDatabase, 0, false} is a
    // database without a browse time. A backupSet of 0 asks for the instance's own options, and a
    // subclient other than 0 asks for the end time of that file subclient.
    struct Ask {
        uint32_t backupSet, subclient = 0;
        bool browseTime = true;
        bool selectiveCopy = false;
        uint32_t instance = kOlderInstance;
    };
    // Builds the request in the order identity, browse time, copy, end, and leaves out the
    // optional items. That gives two items with neither option, three with the browse time and
    // four with the copy as well, and this count is what selects the form of a database's answer.
    static LegacyAnswer options(const Ask& ask, bool moreAfterEnd = false) {
        RequestItems items;
        const uint32_t entity[6] = {2, kClient, kOlder, ask.instance, ask.backupSet, ask.subclient};
        items.add(itemId(Item::AppIdentity), entity, sizeof entity);
        // A browse time of 0 cuts nothing off: the seeded backups from 1000 to 2500 all come back
        // with it.
        if (ask.browseTime) items.u32(itemId(Item::BrowseTime), 0);
        if (ask.selectiveCopy) items.u32(itemId(Item::SqlCopyPrecedence), kSelectiveCopy);
        items.u32(itemId(Item::End), 0);
        // The second end item gives the handler something to leave unread after the first one.
        if (moreAfterEnd) items.u32(itemId(Item::End), 0);
        return callLegacyItems("onMsgGetSQLRestoreOptions", items, kAdmin, kOpenSession);
    }
    // Keeps the order and any duplicates of the reply, so comparing the result with a vector also
    // checks where each item stands and that nothing extra was sent.
    static std::vector<Want> itemsOf(const Reply& reply) {
        std::vector<Want> out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }
    // The three words are copied as they lie in memory, unlike the peer's big-endian answers. On a
    // little-endian machine backup 801 (0x0321) therefore begins with the bytes 21 03, which the
    // sweep texts below print as !\x03.
    static Want backup(uint32_t item, uint32_t number, uint32_t type, uint32_t time) {
        const uint32_t words[3] = {number, type, time};
        return {item, std::string(reinterpret_cast<const char*>(words), sizeof words)};
    }
    static Want u32Item(uint32_t id, uint32_t value) { return {id, wantU32(value)}; }
    // The 6600 item that closes the options. It is an ordinary item of the reply and not its last
    // frame: LegacyAnswer reports the end of the reply separately through ended().
    static const Want& end() {
        static const Want item = u32Item(6600, 0);
        return item;
    }
};

// The database's forms by the request's item count: 2 the short form (the
// flags after the walk), 3 the full form with the restore list and, in a
// step restore, its step list; 4 with the selective copy its backups and
// the flags a second time. A system database's flags come with it.
TEST_F(SqlOlderRestoreOptionsTest, DatabaseForms) {
    const Want undo{6001, "U:\\undo"};
    // Sales's full form in step-restore state `state`, with the step list's entries.
    const auto salesFull = [&](uint32_t state, const std::vector<Want>& steps) {
        // The order is part of what is checked: path, flags, state, then the backups from oldest
        // to newest. The step list has to go between the last 6023 and the 6600 item, so it is
        // appended afterwards.
        std::vector<Want> all = {undo,
                                 u32Item(6027, 0),
                                 u32Item(6022, state),
                                 backup(6023, 801, 1, 1000),
                                 backup(6023, 802, 4, 1500),
                                 backup(6023, 803, 2, 2000),
                                 backup(6023, 804, 8, 2500)};
        all.insert(all.end(), steps.begin(), steps.end());
        all.push_back(end());
        return all;
    };
    // The short form and the selective copy both place a 6027 item after 6600, so a reader of the
    // reply cannot stop at 6600. With the selective copy the chain shrinks to backup 801, and no
    // step list appears although the state is 4.
    const struct {
        const char* name;
        Ask ask;
        // The value the client's agent reports, echoed in item 6022 by the full forms. Of the
        // states tried here, 4 brings a step list and 1 and 3 do not. The short form has no 6022,
        // so the value leaves no trace there.
        uint32_t stepState;
        std::vector<Want> items;
    } cases[] = {
        {"short", {kOlderDatabase, 0, false}, 1, {undo, end(), u32Item(6027, 0)}},
        {"short, msdb", {kMsdb, 0, false}, 1, {undo, end(), u32Item(6027, 0x21)}},
        {"full", {kOlderDatabase}, 1, salesFull(1, {})},
        {"full, in a step restore", {kOlderDatabase}, 4, salesFull(4, {backup(6025, 803, 2, 2000)})},
        {"full, state 3 has no step list", {kOlderDatabase}, 3, salesFull(3, {})},
        {"selective copy",
         {kOlderDatabase, 0, true, true},
         4,
         {undo, u32Item(6027, 0), u32Item(6022, 4), backup(6023, 801, 1, 1000), end(), u32Item(6027, 0)}},
        {"full, master", {kMaster}, 1, {undo, u32Item(6027, 5), u32Item(6022, 1), backup(6023, 811, 1, 1000), end()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer is published for each case, because the step state is fixed when the peer is
        // scripted.
        auto peer = client(0, 1, 0, c.stepState);
        const LegacyAnswer answer = options(c.ask);
        EXPECT_EQ(answer.result, 1);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer.reply), c.items);
    }
}

// The instance: the server state's code, the undo path, the pick rule over
// the system databases (master whatever the order, else msdb, else model,
// databases on the selective copy only with it), the end of the options.
TEST_F(SqlOlderRestoreOptionsTest, InstanceOptions) {
    const struct {
        const char* name;
        uint32_t serverState;
        const char* drop;  // databases left out of the catalogue
        bool selectiveCopy;
        // stateCode is the translated server state: 1, 2, 3 and 4 become 0x2000, 0x4000, 0x10000
        // and 0x20000, and the unlisted 9 becomes 0x8000. flags are those of the one system
        // database picked: 0x5 for master, 0x21 for msdb, 0x11 for model, and 0 when none is left.
        uint32_t stateCode, flags;
    } cases[] = {
        {"master among them", 1, "", false, 0x2000, 0x5},
        {"msdb without master", 2, "master", false, 0x4000, 0x21},
        {"model alone", 3, "master,msdb", false, 0x10000, 0x11},
        {"no system database", 4, "master,msdb,model", false, 0x20000, 0},
        {"an unknown state", 9, "", false, 0x8000, 0x5},
        {"the selective copy: Sales and master", 1, "", true, 0x2000, 0x5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the databases an earlier case moved away. Without it the drops would add up
        // from case to case, and master would still be missing in the fifth.
        sql("UPDATE sqldbbackupinfo SET instanceId = 96");
        // A database is dropped by moving its backup rows to instance 0. Both the list and the
        // name are wrapped in commas so that only whole names match: ",master,msdb," contains
        // ",msdb,". An empty list becomes ",,", which contains none of the seeded names.
        sql("UPDATE sqldbbackupinfo SET instanceId = 0 WHERE sqlNameId IN (SELECT id FROM sqlNames2 WHERE "
            "instr(',' || ?1 || ',', ',' || name || ',') > 0)",
            {c.drop});
        auto peer = client(0, c.serverState, 0, 1);
        // Backup set 0 turns the question to the instance itself, so the step state scripted above
        // plays no part in the answer.
        const LegacyAnswer answer = options({0, 0, true, c.selectiveCopy});
        EXPECT_EQ(answer.result, 1);
        // Here the state code comes before the path, whereas a database's answer starts with the
        // path. Item 6022 also carries the server state's code here, not the step-restore state.
        EXPECT_EQ(itemsOf(answer.reply),
                  (std::vector<Want>{u32Item(6022, c.stateCode), {6001, "U:\\undo"}, u32Item(6027, c.flags), end()}));
    }
}

// Failures the lookup goes on after: a tolerated error of the server state
// (0x1E000032) still sends the state code, path and flags; a logically
// deleted instance reports state 1 without asking its client; a time zone
// read converts the times. Failures that stop it: another server error, an
// unknown database; a request without entity is an empty, ended reply.
TEST_F(SqlOlderRestoreOptionsTest, ToleratedAndStoppingFailures) {
    {
        // The peer sends the status without a value, so there is no state to translate. The
        // expected 0x8000 is the same code an unknown state gets.
        auto peer = client(0x1E000032, 0, 0, 1);
        const LegacyAnswer tolerated = options({0});
        EXPECT_EQ(tolerated.result, 1);
        EXPECT_EQ(itemsOf(tolerated.reply),
                  (std::vector<Want>{u32Item(6022, 0x8000), {6001, "U:\\undo"}, u32Item(6027, 0x5), end()}));
    }
    {
        auto peer = client(0x1E000099, 0, 0, 1);
        const LegacyAnswer stopped = options({0});
        EXPECT_EQ(stopped.result, 0);
        // The reply is still closed although no item was sent, so the caller is not left waiting
        // for more.
        EXPECT_TRUE(stopped.reply.ended());
        EXPECT_TRUE(itemsOf(stopped.reply).empty());
    }
    {
        // The step state is scripted to fail. Had the client been asked, the lookup would have
        // stopped, so result 1 already shows that the state 1 below was not fetched. The loop over
        // the received messages confirms it directly.
        auto peer = client(0, 1, 0x1E000099, 0);
        Instance instance(kOlderInstance);
        ASSERT_EQ(instance.setDeleted(), 0);
        ASSERT_EQ(instance.update(), 0);
        const LegacyAnswer deleted = options({kMaster});
        EXPECT_EQ(deleted.result, 1);
        EXPECT_EQ(itemsOf(deleted.reply),
                  (std::vector<Want>{
                      {6001, "U:\\undo"}, u32Item(6027, 5), u32Item(6022, 1), backup(6023, 811, 1, 1000), end()}));
        for (const PeerMessage& message : peer->received())
            EXPECT_NE(message.messageType, static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest));
        // The blocks below use the same catalogue row. If the instance stayed deleted, the next
        // one would never ask for the step state and its expected failure would not occur.
        ASSERT_EQ(instance.setUndeleted(), 0);
        ASSERT_EQ(instance.update(), 0);
    }
    {
        // The same peer as before, now with a live instance: the state is asked for and fails.
        // Path and flags had already gone out, so they stay in the reply, and neither 6022 nor any
        // backup follows.
        auto peer = client(0, 1, 0x1E000099, 0);
        const LegacyAnswer stateFailed = options({kMaster});
        EXPECT_EQ(stateFailed.result, 0);
        EXPECT_EQ(itemsOf(stateFailed.reply), (std::vector<Want>{{6001, "U:\\undo"}, u32Item(6027, 5)}));
    }
    {
        // The bias is in minutes and is subtracted from the time: 1000 - (-60 * 60) = 4600
        // seconds. The blocks above pass no bias, so their times come back as stored.
        const int32_t bias = -60;
        auto peer = client(0, 1, 0, 1, &bias);
        const LegacyAnswer converted = options({kMaster});
        EXPECT_EQ(
            itemsOf(converted.reply),
            (std::vector<Want>{
                {6001, "U:\\undo"}, u32Item(6027, 5), u32Item(6022, 1), backup(6023, 811, 1, 1000 + 3600), end()}));
    }
    auto peer = client(0, 1, 0, 1);
    const LegacyAnswer unknown = options({999});
    EXPECT_EQ(unknown.result, 0);
    // The instance's path is sent before the database is looked up, which is why an unknown
    // database leaves one item behind.
    EXPECT_EQ(itemsOf(unknown.reply), (std::vector<Want>{{6001, "U:\\undo"}}));

    RequestItems noEntity;
    noEntity.u32(itemId(Item::End), 0);
    const LegacyAnswer empty = callLegacyItems("onMsgGetSQLRestoreOptions", noEntity, kAdmin, kOpenSession);
    EXPECT_EQ(empty.result, 1);
    EXPECT_TRUE(empty.reply.ended());
    EXPECT_TRUE(itemsOf(empty.reply).empty());
}

// A file subclient's end time: its database's latest backup by the browse
// time, answered alone (items after the end item are not read); none found
// ends the reply with nothing and returns 0.
TEST_F(SqlOlderRestoreOptionsTest, FileSubclientEndTime) {
    auto peer = client(0, 1, 0, 1);
    // The subclient number switches the answer to the single item 6995. Its 2500 is the time of
    // backup 804, the newest in the chain of this database.
    const LegacyAnswer found = options({kOlderDatabase, 603}, true);
    EXPECT_EQ(found.result, 1);
    EXPECT_TRUE(found.reply.ended());
    EXPECT_EQ(itemsOf(found.reply), (std::vector<Want>{u32Item(6995, 2500)}));

    const LegacyAnswer none = options({999, 603});
    EXPECT_EQ(none.result, 0);
    EXPECT_TRUE(none.reply.ended());
    EXPECT_TRUE(itemsOf(none.reply).empty());
}

// The full form of a database in a step restore, the same on the selective
// copy, and the instance's options, each with its reads denied in turn:
// what the reply holds when a read fails, whole.
TEST_F(SqlOlderRestoreOptionsTest, EachReadDeniedInTurn) {
    // With a bias in force the whole run shows converted times, so the denied zone read stands
    // out: backup 801 falls from 4600 (F8 11) back to 1000 (E8 03), and an event tells of it.
    const int32_t bias = -60;
    auto peer = client(0, 1, 0, 4, &bias);
    struct Case {
        const char* name;
        Ask ask;
        // Starts with the undisturbed run and its number of reads, then has one entry for each
        // read denied. "as the whole run" marks a read whose loss changes nothing, "as read N"
        // repeats an earlier entry, and "the whole run but" lists removed and added lines. A
        // change to the order or number of reads in the lookup renumbers the entries.
        const char* outcome;
    };
    // The cases differ in how they take a failing list. Without the copy, losing read 16 drops the
    // step list and 6600 and returns 0. On the selective copy, losing read 15 is logged, the chain
    // is left out and the result stays 1. For the instance, losing read 10 moves the pick from
    // master to msdb, so the flags turn from 5 into 33 (0x21).
    const Case cases[] = {
        {"a database", {kOlderDatabase}, R"(whole, 16 reads:
answer: legacy, result 1
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
  6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xF8\x11\x00\x00
  6023 SqlChainBackup: "\x03\x00\x00\x04\x00\x00\x00\xEC\x13\x00\x00
  6023 SqlChainBackup: #\x03\x00\x00\x02\x00\x00\x00\xE0\x15\x00\x00
  6023 SqlChainBackup: $\x03\x00\x00\x08\x00\x00\x00\xD4\x17\x00\x00
  6025 SqlStepRestoreBackup: #\x03\x00\x00\x02\x00\x00\x00\xE0\x15\x00\x00
  6600 SqlRestoreOptionsEnd: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records: none
read 1 APP_Client:
answer: legacy, result 1
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
  6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xE8\x03\x00\x00
  6023 SqlChainBackup: "\x03\x00\x00\x04\x00\x00\x00\xDC\x05\x00\x00
  6023 SqlChainBackup: #\x03\x00\x00\x02\x00\x00\x00\xD0\x07\x00\x00
  6023 SqlChainBackup: $\x03\x00\x00\x08\x00\x00\x00\xC4\t\x00\x00
  6025 SqlStepRestoreBackup: #\x03\x00\x00\x02\x00\x00\x00\xD0\x07\x00\x00
  6600 SqlRestoreOptionsEnd: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlInstance:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
read 3 APP_InstanceName: as the whole run
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 APP_Client:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLRestoreOptions: Failed to get client Name for client [5] ErrorString [access to APP_Client.id is prohibited]
read 7 APP_Client: as read 2 sqlInstance
read 8 APP_Client: as read 2 sqlInstance
read 9 APP_Client: as the whole run
read 10 sqlDatabase:
answer: legacy, result 0
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
end type 6857 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [access to sqlDatabase.databaseName is prohibited]
read 11 sqlDatabase:
answer: legacy, result 0
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records: none
read 12 APP_Client: as read 11 sqlDatabase
read 13 APP_Client: as read 11 sqlDatabase
read 14 APP_Client: as read 11 sqlDatabase
read 15 sqldbbackupinfo:
answer: legacy, result 0
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
end type 6857 request 0x4D
rows: none
records: none
read 16 sqldbbackupinfo: the whole run but
  - answer: legacy, result 1
  + answer: legacy, result 0
  -   6025 SqlStepRestoreBackup: #\x03\x00\x00\x02\x00\x00\x00\xE0\x15\x00\x00
  -   6600 SqlRestoreOptionsEnd: \x00\x00\x00\x00 (0)
)"},
        {"a database on the selective copy", {kOlderDatabase, 0, true, true}, R"(whole, 15 reads:
answer: legacy, result 1
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
  6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xF8\x11\x00\x00
  6600 SqlRestoreOptionsEnd: \x00\x00\x00\x00 (0)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records: none
read 1 APP_Client: the whole run but
  -   6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xF8\x11\x00\x00
  +   6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xE8\x03\x00\x00
  - records: none
  + records:
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlInstance:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
read 3 APP_InstanceName: as the whole run
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 APP_Client:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLRestoreOptions: Failed to get client Name for client [5] ErrorString [access to APP_Client.id is prohibited]
read 7 APP_Client: as read 2 sqlInstance
read 8 APP_Client: as read 2 sqlInstance
read 9 APP_Client: as the whole run
read 10 sqlDatabase:
answer: legacy, result 0
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
end type 6857 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [access to sqlDatabase.databaseName is prohibited]
read 11 sqlDatabase:
answer: legacy, result 0
items type 6857 request 0x4D
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records: none
read 12 APP_Client: as read 11 sqlDatabase
read 13 APP_Client: as read 11 sqlDatabase
read 14 APP_Client: as read 11 sqlDatabase
read 15 sqlDatabase: the whole run but
  -   6023 SqlChainBackup: !\x03\x00\x00\x01\x00\x00\x00\xF8\x11\x00\x00
  + log:
  + error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [The database backups of instance 96 on copy 7 could not be read: access to sqlDatabase.databaseId is prohibited]
)"},
        {"the instance", {0}, R"(whole, 13 reads:
answer: legacy, result 1
items type 6857 request 0x4D
  6022 SqlRestoreState: \x00 \x00\x00 (8192)
  6001 SqlUndoFilePath: U:\\undo
  6027 SqlSystemFlags: \x05\x00\x00\x00 (5)
  6600 SqlRestoreOptionsEnd: \x00\x00\x00\x00 (0)
end type 6857 request 0x4D
rows: none
records: none
read 1 APP_Client: the whole run but
  - records: none
  + records:
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlInstance:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
read 3 APP_InstanceName: as the whole run
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 APP_Client:
answer: legacy, result 0
end type 6857 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLRestoreOptions: Failed to get client Name for client [5] Error [access to APP_Client.id is prohibited]
read 7 APP_Client: as read 2 sqlInstance
read 8 APP_Client: as read 2 sqlInstance
read 9 sqlDatabase: the whole run but
  -   6027 SqlSystemFlags: \x05\x00\x00\x00 (5)
  + log:
  + error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [The databases of instance 96 could not be read: access to sqlDatabase.databaseId is prohibited]
read 10 sqlDatabase: the whole run but
  -   6027 SqlSystemFlags: \x05\x00\x00\x00 (5)
  +   6027 SqlSystemFlags: !\x00\x00\x00 (33)
  + log:
  + error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [access to sqlDatabase.databaseName is prohibited]
read 11 sqlDatabase: the whole run but
  + log:
  + error EvAppMgr::onMsgGetSQLRestoreOptions: Error : [access to sqlDatabase.databaseName is prohibited]
read 12 sqlDatabase: as read 11 sqlDatabase
read 13 sqlDatabase: as read 11 sqlDatabase
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        // The lambda is run again for each denied read, so it builds its request anew and returns
        // the reply as text. The sweep sets that text beside the undisturbed run.
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = options(c.ask);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_older_restore_options_test
