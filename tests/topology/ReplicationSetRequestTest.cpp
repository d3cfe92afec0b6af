/*
 * Sends replication set requests to onMsgSetReplicationSets and checks what comes back and what is
 * left behind: the reply, the stored rows, the recorded alerts and the messages that reached a
 * scripted client peer. A request is a list of items whose order matters: the set record, client,
 * agent type and operation come first, then properties, then an End item. The fixture seeds one
 * set to edit and one of another client, and builds and sends these lists. The later tests deny
 * database reads or fail writes at chosen points and compare whole outcome texts, so ids and row
 * order are part of what they check. Many tables run their cases in order against one database,
 * where a case starts from what the one before it stored.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KZSVCClientSession.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/ReplicationReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace replication_set_request_test {

// Set while the file's globals are initialised, ahead of the tests' own code. The constant holds
// setenv's result, 0 on success, and the last argument 1 replaces a value already in the
// environment. SetUp names the constant so that it counts as used.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

// Set 20 belongs to the source client, 11 in the expected alerts, and set 40 to client 14, so a
// request that names the source client together with kForeignSet must be refused. The default
// subclient of set 20 has the id kSet * 100, which is 2000 in the expected rows.
constexpr unsigned long kSet = 20, kForeignSet = 40;
// The two operations the request carries out. RefusalsAnswerTheirTextAndStopTheWalk sends 2 and 7
// as well and expects both to be refused.
constexpr uint32_t kCreate = 1, kUpdate = 3;

// The set item as bytes: the id in the host's byte order, the name, and a closing NUL that the
// length includes. On a little-endian host setRecord(20, "") is the five bytes 14 00 00 00 00.
// Creation passes id 0, since the set has no id yet.
std::string setRecord(uint32_t id, const std::string& name) {
    return std::string(reinterpret_cast<const char*>(&id), 4) + name + std::string(1, '\0');
}

// A filter item has the layout of a set record, with the filter kind in the place of the id:
// filterEntry(2, "*.tmp") is 4 + 5 + 1 = 10 bytes.
std::string filterEntry(uint32_t kind, const std::string& path) {
    return std::string(reinterpret_cast<const char*>(&kind), 4) + path + std::string(1, '\0');
}

// A pre- or post-backup command item: a word, then the command.
std::string commandItem(const std::string& command) { return std::string(4, '\0') + command + std::string(1, '\0'); }

// Gives a test a catalogue with the two sets and a peer that accepts the four messages an update
// can cause. A table test marks the start of a case with `seen` and forgetAlerts, so that what
// earlier cases sent and recorded is not counted again.
class ReplicationSetRequest : public ReplicationFixture {
protected:
    // The seeded ids matter to the expected texts: 40 is the highest set id and 4000 the highest
    // subclient id, so the sets that tests create are expected as 41 and 42, and the first new
    // subclient as 4001.
    void SetUp() override {
        (void)kFastTimeouts;
        // The base fixture goes first, because the lines below use its temp directory and seed
        // helpers.
        ReplicationFixture::SetUp();
        // Keys go below this test's own temp directory. The variable belongs to the whole process,
        // which is why TearDown takes it away again.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        // The name matters too: a create with the name "winset" is expected to be refused, and an
        // update with an empty name must leave it as it is.
        replicationSet(kSet, kWindowsDestination, "winset");
        seedClient(14, "other").host("other.lan");
        seedAgent(14, 84);
        seedBackupSet(40, "theirs");
        seedSubclient(14, 84, 1, 40, "default").id(4000).status(8);
        publishPeer(peer);
        // By default the peer accepts: an answer has the request's type plus 1 and starts with a
        // big-endian status word, 0 for success. A test that needs a refusal or a broken answer
        // calls peer.on again for that type.
        peer.on(KZFLRClientApi::kChangeNotification,
                {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
        peer.on(KZFLRClientApi::kSetChangeNotification,
                {ClientPeer::single(KZFLRClientApi::kSetChangeNotification + 1, ClientPeer::be32(0))});
        peer.on(KZSVCClientSession::kDeleteShare,
                {ClientPeer::single(KZSVCClientSession::kDeleteShare + 1, ClientPeer::be32(0))});
        peer.on(KZSVCClientSession::kAddShare,
                {ClientPeer::single(KZSVCClientSession::kAddShare + 1, ClientPeer::be32(0))});
    }

    // Undoes SetUp in reverse, so the variable is gone before the base fixture is torn down.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ReplicationFixture::TearDown();
    }

    // The start shared by nearly every request here. The operation comes last because a property
    // sent before it is refused, and because the set, client and agent type it applies to may not
    // change after it. Tests append their properties to the returned list. For a create the set is
    // 0 and the name is given; for an update the empty default name keeps the stored one.
    static RequestItems head(uint32_t operation, uint32_t set = kSet, const std::string& name = "",
                             uint32_t agent = 84) {
        // The record is kept in a local so that the pointer and the length passed to add come from
        // the same string and stay valid during the call.
        RequestItems items;
        const std::string record = setRecord(set, name);
        items.add(itemId(Item::BackupSetRename), record.data(), static_cast<uint32_t>(record.size()))
            .u32(itemId(Item::SourceClient), kSource)
            .u32(itemId(Item::SubclientAppType), agent)
            .u32(itemId(Item::Operation), operation);
        return items;
    }
    // `items` with the set record of `set` once more.
    static RequestItems again(RequestItems items, uint32_t set = kSet) {
        // The list came in by value, so the caller's own list does not gain the second record. Its
        // name is empty, as in an update's head.
        const std::string record = setRecord(set, "");
        return items.add(itemId(Item::BackupSetRename), record.data(), static_cast<uint32_t>(record.size()));
    }
    // Appends the empty End item to the list it is given and hands back that same list. A list
    // that is sent more than once therefore has to be copied first, or it would gain one more End
    // item per sending.
    static RequestItems& end(RequestItems& items) { return items.add(itemId(Item::End), "", 0); }
    // Takes the items by value, so the End item lands on a copy and a caller such as a fault run
    // can send the same list again and again. The reply alone is returned; tests that also need
    // the handler's result call callLegacyItems or the sealed console themselves.
    static Reply send(RequestItems items, uint32_t user = kAdmin) {
        return callLegacyItems("onMsgSetReplicationSets", end(items), user, kOpenSession).reply;
    }

    // The masks of the last notification of the set: the set's properties
    // (flags field of the client's change message) and the advanced one.
    struct Masks {
        // Turned on by the change notification alone. It is needed beside the masks because an
        // update that changes nothing still notifies the client, with both masks 0, and a zero
        // mask could not be told from silence.
        bool sent = false;
        // The two masks travel in separate messages; each stays 0 when its message did not arrive.
        uint64_t props = 0, advanced = 0;
    };
    // Reads bytes with the highest first, shifting the value by 8 bits for each: 00 00 00 01 00 00
    // 00 00 gives 0x100000000. The unsigned char matters, as a byte of 0x80 or more would
    // otherwise be sign-extended and spoil the higher bits. An empty string gives 0, and beyond
    // eight bytes the first ones are shifted out.
    static uint64_t be64(const std::string& bytes) {
        uint64_t value = 0;
        for (unsigned char c : bytes) value = (value << 8) | c;
        return value;
    }
    // Since the case began (`seen`).
    Masks notified() const {
        // Later messages overwrite earlier ones, so after several updates the masks are those of
        // the last notification. A test that wants one request's masks moves `seen` first.
        Masks masks;
        for (const PeerMessage& message : sinceSeen()) {
            // The set's mask is bytes 12 to 19 of this message. A payload shorter than 12 bytes
            // makes substr throw, which fails the test instead of reading a false mask.
            if (message.messageType == KZFLRClientApi::kChangeNotification)
                masks.sent = true, masks.props = be64(message.payload.substr(12, 8));
            // The advanced mask sits four bytes earlier than in the other message, at bytes 8 to
            // 15. This message does not set `sent`.
            if (message.messageType == KZFLRClientApi::kSetChangeNotification)
                masks.advanced = be64(message.payload.substr(8, 8));
        }
        return masks;
    }
    // Returns the messages in the order the peer lists them, which the share test relies on to see
    // the removal before the addition.
    std::vector<PeerMessage> sinceSeen() const {
        std::vector<PeerMessage> all = peer.received();
        // The smaller of the two counts keeps the start inside the vector: if `seen` were larger
        // than the number of messages the result is empty, not an iterator past the end.
        return std::vector<PeerMessage>(all.begin() + static_cast<long>(std::min(seen, all.size())), all.end());
    }
    // Empties both alert tables so that recordedAlerts shows the coming case alone. The comments
    // have a table of their own and must go as well.
    static void forgetAlerts() {
        sql("DELETE FROM EvAlerts");
        sql("DELETE FROM EvAlertComments");
    }
    // The alert of a change of set 20 with its comments, and the text of the
    // changes it carries as its comment and message when there is one; none
    // without either.
    static std::vector<std::string> setAlert(std::vector<std::string> comments, const std::string& text = "") {
        // An update that changes nothing records no alert, so a case with neither comments nor
        // text expects an empty list, not a bare head line.
        if (comments.empty() && text.empty()) return comments;
        std::string head = "alert 3021 condition 7 user 1 halvorn 2 client 11 agent 84 backup set 20";
        // The text of changed options is expected twice, as the alert's comment and as its
        // message. The head, with this text when there is one, comes first, and the comment lines
        // follow in the order given.
        if (!text.empty()) head += " comment [" + text + "] message [" + text + "]";
        comments.insert(comments.begin(), head);
        return comments;
    }
    // The tests' probe for how far a request got: they put a HashBlockSize item after the point of
    // interest and look whether its value was stored. The result starts from 0, which is also the
    // old value the alert names when none was stored before.
    static int hashBlockSize() {
        int size = 0;
        FileReplicationBackupSet(kSet).getHashBlockSize(size);
        return size;
    }
    // Marks the driver as installed on the destination client, not on the source; without it
    // option bit 12 and offline mining are refused. ASSERT_EQ leaves this helper alone on failure,
    // and the calling test would run on.
    void snapshotDriver() { ASSERT_EQ(ClientProperties(kWindowsDestination).setTeskalDriverInstalled(1, 7), 0); }

    // Part of the fixture, so a test gets a fresh peer, with the default answers of SetUp.
    ClientPeer peer;
    // How many messages the peer had received when the case began. Left at 0 it covers everything
    // since the test started, which suits tests that send one request.
    size_t seen = 0;
};

// Creates a set under two agent types and reads back what came with it. The workstation mark is
// expected for agent type 1090 and not for 84, although the requests differ in nothing else but
// the name.
TEST_F(ReplicationSetRequest, ACreatedSetHasAHiddenDefaultSubclientAndIsNotNotified) {
    struct Case {
        uint32_t agent;
        bool workstation;
    } cases[] = {{84, false}, {1090, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agent);
        // Client 11 gets a row for the agent type before the create; OR IGNORE lets the line pass
        // when the fixture already made one.
        sql("INSERT OR IGNORE INTO APP_JOVName (clientId, appTypeId) VALUES (11, ?1)", {c.agent});
        // The agent type makes the two names differ, newset84 and newset1090, because a create
        // with a stored name is refused.
        const std::string name = "newset" + std::to_string(c.agent);
        const Reply reply = send(head(kCreate, 0, name, c.agent));
        EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
        const long long set = number("SELECT id FROM APP_BackupSetName WHERE name = ?1", {name});
        // Asserted, as the queries below would otherwise run with an id of no set.
        ASSERT_GT(set, 0);
        EXPECT_EQ(reply.item(itemId(Item::BackupSetModifiedTime)).data.size(), 4u);
        // Bit 8 of the status marks the subclient as hidden. The mask leaves the other status bits
        // out of the comparison.
        EXPECT_EQ(number("SELECT subclientStatus & 8 FROM APP_Application WHERE backupSet = ?1 AND subclientName = "
                         "'default'",
                         {set}),
                  8);
        bool workstation = false;
        FileReplicationBackupSet(static_cast<unsigned long>(set)).isWBP(workstation);
        EXPECT_EQ(workstation, c.workstation);
        // `seen` is still 0 here, so the second round also covers the messages of the first.
        EXPECT_FALSE(notified().sent);
    }
    // The alerts were not cleared between the rounds, so both appear, in order, with set ids 41
    // and 42 following the seeded 40. A creation's alert names the new set and not set 0, which
    // the request carried.
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 3021 condition 7 user 1 halvorn 2 client 11 agent 84 backup set 41", "  53000067 [newset84]",
            "alert 3021 condition 7 user 1 halvorn 2 client 11 agent 1090 backup set 42", "  53000067 [newset1090]"}));
}

// The set, its default subclient and their marks are created together or
// not at all, also when the process is killed; each later write stores on
// its own: a write that fails after the creation, or a refused property,
// leaves the created set and the properties stored before it.
TEST_F(ReplicationSetRequest, ASetIsCreatedWholeOrNotAtAll) {
    // Sent without `end`, so that the runs have no End item and no property and the faults fall on
    // the creation. A reply with a status is what counts as a failed run.
    const RequestItems creation = head(kCreate, 0, "newset");
    RequestFaults created(
        [&] { return callLegacyItems("onMsgSetReplicationSets", creation, kAdmin, kOpenSession).reply.hasStatus(); });
    const RequestRun whole = expectWholeOrNothing(created);
    // One row in each table means that the set came with its single default subclient.
    for (const char* table : {"APP_BackupSetName", "APP_Application"})
        EXPECT_EQ(whole.changes.addedTo(table).size(), 1u) << table << "\n" << whole.changes.describe();
    // Two properties follow the creation, so the last write of this request lies well after the
    // set is stored.
    const RequestItems stored = head(kCreate, 0, "newset")
                                    .u32(itemId(Item::HashBlockSize), 77)
                                    .u32(itemId(Item::ReplicationDestinationClient), kUnixDestination);
    // Here the request fails without a fault: 0x1000 is option bit 12, which is refused because
    // the snapshot driver is not installed. The hash block size before it has been stored by then.
    const RequestItems refused = head(kCreate, 0, "newset")
                                     .u32(itemId(Item::HashBlockSize), 77)
                                     .u32(itemId(Item::ReplicationOptionFlags), 0x1000);
    RequestFaults ended([&] { return send(stored).hasStatus(); });
    RequestFaults refusal([&] { return send(refused).hasStatus(); });
    // For `ended`, a run without a fault first counts the writes, and a second run then fails the
    // last of them. For `refusal` the run without a fault is enough.
    const RequestRun runs[] = {ended.under(WriteFault::at(FaultAt::Last, ended.whole().writes)), refusal.whole()};
    for (const RequestRun& run : runs) {
        EXPECT_TRUE(run.failed);
        for (const char* table : {"APP_BackupSetName", "APP_Application"})
            EXPECT_EQ(run.changes.addedTo(table).size(), 1u) << table << "\n" << run.changes.describe();
        // The property row shows that the hash block size survived the failure, along with the set
        // and its subclient.
        EXPECT_FALSE(run.changes.addedTo("APP_BackupSetProp").empty()) << run.changes.describe();
    }
}

// The cases are a sequence: an item counts as changed against what the case before it stored. A
// changed item sets a bit in one of the two masks or in neither, and may add a comment line or a
// line of text to the alert.
TEST_F(ReplicationSetRequest, AnUpdateWritesOnlyTheChangesAndNotifiesBothMasks) {
    // Stores the option word 0x401, so the second case, which sends 0x401, changes nothing, and
    // the later option cases have a known word to start from.
    FileReplicationBackupSet(kSet).setReplicationOptionFlags(0x1 | 0x400);
    // The lengths count the leading word and the closing NUL: 4 + 6 + 1 = 11 for pre.sh and 4 + 7
    // + 1 = 12 for post.sh. The temporary strings live until the end of this statement, so their
    // pointers hold while add reads them. The list is kept because two cases send it.
    RequestItems commands = head(kUpdate)
                                .add(itemId(Item::SetPreBackupCommand), commandItem("pre.sh").data(), 11)
                                .add(itemId(Item::SetPostBackupCommand), commandItem("post.sh").data(), 12);
    // Option masks come from the bits that differ, set or cleared. The first option case sends
    // 0x240D00 over the stored 0x401; the difference is 0x240901. Of that, 0x1 (cleared) and 0x100
    // go to the set's mask, 0x40000 to the advanced one, while 0x800 and 0x200000 are silent. The
    // next case sends 0xA000: 0x100 and 0x40000 are reported again, this time as cleared, beside
    // the new 0x8000 and 0x2000. In the case with five plain items, five bits add up to
    // 0x880700000000.
    struct Case {
        const char* what;
        RequestItems items;
        uint64_t props, advanced;
        std::vector<std::string> comments;
        const char* alertText;
    } cases[] = {
        {"nothing changed", head(kUpdate), 0, 0, {}, ""},
        {"the same option word", head(kUpdate).u32(itemId(Item::ReplicationOptionFlags), 0x401), 0, 0, {}, ""},
        {"destination, folder and hashing",
         head(kUpdate)
             .u32(itemId(Item::ReplicationDestinationClient), kUnixDestination)
             .text(itemId(Item::CommonBaseFolder), "E:\\base")
             .u32(itemId(Item::UseCommonBaseFolder), 1)
             .u32(itemId(Item::HashMinFileSize), 64)
             .u32(itemId(Item::MaxConsistencyPoints), 5),
         0x100000000 | 0x200000000 | 0x400000000 | 0x800000000000 | 0x80000000000,
         0,
         {"  53000068 [windest.lan] [unixdest.lan]", "  53000069 [] [E:\\base]", "  5300006A [yes]",
          "  53000150 [0] [64]", "  5300007E [0] [5]"},
         ""},
        {"option bits: regular, bits 10, 11 and 21 silent, a cleared type bit, CRC",
         head(kUpdate).u32(itemId(Item::ReplicationOptionFlags), 0x400 | 0x800 | 0x200000 | 0x40000 | 0x100),
         0x1 | 0x100,
         0x40000,
         {"  53000070 [regular]", "  53000078"},
         "Enable CRC during Data Transfer changed to [yes].\n"},
        {"a replication type set and cleared",
         head(kUpdate).u32(itemId(Item::ReplicationOptionFlags), 0x8000 | 0x2000),
         0x100,
         0x8000 | 0x2000 | 0x40000,
         {},
         "All Pairs In RepSet flag changed to [SDR].\nEnable CRC during Data Transfer changed to [no].\nReplication "
         "Type changed to [Continuous Replication].\n"},
        {"resync bits and full-system catalog",
         head(kUpdate)
             .u32(itemId(Item::ReplicationResyncOptionFlags), 0x10000 | 0x4)
             .u32(itemId(Item::CatalogFullSystemRestore), 1),
         0x10000,
         0,
         {"  5300007A [yes]", "  530003BA [false] [true]"},
         ""},
        {"new pre- and post-backup commands",
         commands,
         0x1000000000 | 0x2000000000,
         0,
         {"  5300006B [] [pre.sh]", "  5300006C [] [post.sh]"},
         ""},
        {"the same commands again", commands, 0, 0, {}, ""},
    };
    // The order of the rows must stay: moving or dropping a case changes what the following ones
    // find stored, and with it their masks and old values.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetAlerts();
        // Taken right before the request, so that notified() reads this case's messages.
        seen = peer.received().size();
        const Reply reply = send(c.items);
        EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
        const Masks masks = notified();
        // Expected for "nothing changed" as well: the notification goes out with masks of 0, while
        // no alert is recorded.
        EXPECT_TRUE(masks.sent);
        EXPECT_EQ(masks.props, c.props);
        EXPECT_EQ(masks.advanced, c.advanced);
        EXPECT_EQ(recordedAlerts(), setAlert(c.comments, c.alertText));
    }
    // The destination was set in the third case and not touched afterwards, so it must still be
    // there after the rest.
    int destination = 0;
    FileReplicationBackupSet(kSet).getDestinationHostId(destination);
    EXPECT_EQ(destination, static_cast<int>(kUnixDestination));
}

// A refusal ends the walk over the items where it happens: what came before stays stored, what
// follows is not applied, and the client hears nothing. The refused items are wrong in different
// ways: an operation that is not handled or is repeated, items out of order, a set of another
// client, an oversized record, a missing driver, a taken name, or a folder whose byte C3 is not
// followed by a UTF-8 continuation byte.
TEST_F(ReplicationSetRequest, RefusalsAnswerTheirTextAndStopTheWalk) {
    struct Case {
        const char* what;
        RequestItems items;
        uint32_t user;
        const char* text;
        int kept = 0;  // the hash block size stored before the refusal
    } cases[] = {
        {"a deletion", head(2), kAdmin, "Failed to configure Replication Set."},
        {"an unknown operation", head(7), kAdmin, "Failed to configure Replication Set."},
        {"a second operation", head(kUpdate).u32(itemId(Item::Operation), kUpdate), kAdmin,
         "Failed to configure Replication Set."},
        {"a property before the operation",
         RequestItems().u32(itemId(Item::HashBlockSize), 9).u32(itemId(Item::Operation), kUpdate), kAdmin,
         "Failed to configure Replication Set."},
        {"the client changed after the operation", head(kUpdate).u32(itemId(Item::SourceClient), 14), kAdmin,
         "Failed to configure Replication Set."},
        {"the agent type changed after the operation", head(kUpdate).u32(itemId(Item::SubclientAppType), 85), kAdmin,
         "Failed to configure Replication Set."},
        {"the set changed after the operation", again(head(kUpdate), kForeignSet), kAdmin,
         "Failed to configure Replication Set."},
        {"another client's set", head(kUpdate, kForeignSet), kAdmin, "Failed to configure Replication Set."},
        {"a set record beyond its size", head(kUpdate, kSet, std::string(1100, 'n')), kAdmin,
         "Failed to configure Replication Set."},
        {"option bit 12 without the snapshot driver", head(kUpdate).u32(itemId(Item::ReplicationOptionFlags), 0x1000),
         kAdmin, "Unable to set prepare recovery point for off line mining for Exchange"},
        {"a property stored before a refusal",
         head(kUpdate).u32(itemId(Item::HashBlockSize), 55).u32(itemId(Item::ReplicationOptionFlags), 0x1000), kAdmin,
         "Unable to set prepare recovery point for off line mining for Exchange", 55},
        {"offline mining without the snapshot driver", head(kUpdate).u32(itemId(Item::ReplicationSetOptions), 0x2),
         kAdmin, "Unable to set prepare recovery point for off line mining for Active Directory"},
        {"a caller without rights", head(kUpdate), 10, ""},
        {"a new set named as a stored one", head(kCreate, 0, "winset"), kAdmin, "Failed to configure Replication Set."},
        {"a common base folder that is not UTF-8", head(kUpdate).text(itemId(Item::CommonBaseFolder), "E:\\\xC3("),
         kAdmin, "Item [15354] is refused"},
    };
    // Taken by reference and not const, because the loop appends an item to the case's list.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen = peer.received().size();
        // Read anew for each case, since the case that keeps 55 leaves that value as the starting
        // point of the later ones.
        const int before = hashBlockSize();
        // The last property of the request, after the refused item. If 77 were found stored, the
        // walk would have gone on past the refusal.
        c.items.u32(itemId(Item::HashBlockSize), 77);
        const Reply reply = send(c.items, c.user);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        // Looks for the text inside the status text. For the caller without rights the text is
        // empty, which is found in any string, so that case checks the status but not its wording.
        EXPECT_NE(reply.statusText().find(c.text), std::string::npos) << reply.statusText();
        // One case stores 55 before its refusal and must show 55; with kept at 0 the value from
        // before the request must remain. Either way 77 must not appear.
        EXPECT_EQ(hashBlockSize(), c.kept ? c.kept : before);
        EXPECT_FALSE(notified().sent);
    }
}

// A new set over the subclient limit is refused with the limit's text, and
// nothing is created.
TEST_F(ReplicationSetRequest, ANewSetOverTheSubclientLimitIsRefused) {
    // The limit is set to the number of subclients already stored, so the one default subclient
    // that comes with a new set is one too many.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(
                  static_cast<unsigned long long>(number("SELECT COUNT(*) FROM APP_Application"))),
              0);
    // Taken after the limit is set, so that setting it is not among the changes compared below.
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = send(head(kCreate, 0, "newset"));
    // The changes are collected before the next line raises the limit again, which keeps that
    // write out of the outcome too.
    const std::string outcome = outcomeText(legacyAnswerText(0, reply), before.changesTo(RowSnapshot::take()));
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(1000000), 0);
    // Compares the whole outcome: the reply and the log carry the limit's text, and neither a row
    // nor an alert was added, so the set is not left behind without its subclient.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 0 request 0x4D: Maximum number of subclients for this Rarazize has been reached.
rows: none
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Maximum number of subClients for this Rarazize has been reached.
)");
}

// The set, the client and the agent type sent again after the operation
// with the values they had go on.
TEST_F(ReplicationSetRequest, TheFixedItemsRepeatedUnchangedAfterTheOperationGoOn) {
    // The counterpart of the three "changed after the operation" refusals: the same items come
    // after the operation, here with set 20, the source client and agent type 84 as in the head.
    RequestItems items = again(head(kUpdate));
    items.u32(itemId(Item::SourceClient), kSource).u32(itemId(Item::SubclientAppType), 84);
    // Sent last, so finding 77 stored shows that the repeated items did not stop the walk.
    items.u32(itemId(Item::HashBlockSize), 77);
    const Reply reply = send(items);
    EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
    EXPECT_EQ(hashBlockSize(), 77);
}

// The global-filter mode goes to the default subclient: 2 follows the
// Halvorn's setting, any other value leaves it and turns the subclient's own
// filters on or off.
TEST_F(ReplicationSetRequest, GlobalFiltersSetTheDefaultSubclientsMode) {
    // Reads the current value of a property. A replaced row is kept with its time in `modified`,
    // so modified = 0 picks the one in force; a vector with a single entry also shows that there
    // are not two such rows.
    const auto stored = [](const char* name) {
        return column(
            "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {static_cast<long long>(kSet * 100), std::string(name)});
    };
    using Values = std::vector<std::string>;
    // The order brings 2 once after 1 and once after 0. After 1 the subclient's own filters stay
    // "1", after 0 they stay "0", which shows that the value 2 does not touch them. Values 0 and 1
    // both put the follow setting back to "0".
    struct Case {
        uint32_t value;
        Values followHalvorn, ownFilters;
    } cases[] = {
        {1, {"0"}, {"1"}}, {2, {"1"}, {"1"}}, {0, {"0"}, {"0"}}, {2, {"1"}, {"0"}}, {1, {"0"}, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Reply reply = send(head(kUpdate).u32(itemId(Item::GlobalFilters), c.value));
        EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
        EXPECT_EQ(stored("UseOQSettingForGlobalFilters"), c.followHalvorn);
        EXPECT_EQ(stored("UseGlobalFilters"), c.ownFilters);
    }
}

// The default subclient's global filters that cannot be stored refuse the
// request; the items after them are not applied.
TEST_F(ReplicationSetRequest, GlobalFiltersNotStoredRefuseTheRequest) {
    // The hash block size stands behind the filter mode, so it shows whether the walk went on
    // after the failed write.
    RequestItems items = head(kUpdate);
    items.u32(itemId(Item::GlobalFilters), 1).u32(itemId(Item::HashBlockSize), 77);
    // Fails the first write to the subclient properties, the table that holds both filter
    // settings, while other tables stay writable.
    const auto [reply, changes] = changesUnderFault(WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), dbPath(),
                                                    [&] { return send(items); });
    // Asserted because the lines below read the status and its text.
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "Failed to configure Replication Set.");
    EXPECT_TRUE(changes.addedTo("APP_SubClientProp").empty()) << changes.describe();
    EXPECT_NE(hashBlockSize(), 77);
}

// A property whose commit is refused answers a failure and tells the client
// nothing.
TEST_F(ReplicationSetRequest, ARefusedCommitNotifiesNothing) {
    // Marks the messages already received, so the check at the end covers this request alone.
    seen = peer.received().size();
    // The write itself goes through and the commit is what fails. The property must then be gone
    // from the rows, and the notification must not have been sent ahead of the commit.
    const auto [reply, changes] = changesUnderFault(WriteFault::refusedCommit(), dbPath(), [&] {
        return send(head(kUpdate).u32(itemId(Item::HashBlockSize), 77));
    });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_FALSE(reply.statusText().empty());
    EXPECT_TRUE(changes.empty()) << changes.describe();
    EXPECT_FALSE(notified().sent);
}

// The accepted side of two refusals above: with the driver on the destination client, option bit
// 12 and offline mining both go through in one request.
TEST_F(ReplicationSetRequest, WithTheSnapshotDriverBitTwelveIsAudited) {
    snapshotDriver();
    const Reply reply = send(
        head(kUpdate).u32(itemId(Item::ReplicationOptionFlags), 0x1000).u32(itemId(Item::ReplicationSetOptions), 0x2));
    EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
    // The advanced mask holds 0x1000 alone, so the offline mining item adds no bit of its own to
    // it. It is bit 12 of the option word, unchanged in position.
    EXPECT_EQ(notified().advanced, 0x1000u);
    EXPECT_EQ(recordedAlerts(),
              setAlert({"  53000197 [enabled]"}, "Exchange DB Clean Shutdown Mode changed to [yes].\n"));
}

// A new share name is carried to the destination as two messages, removal of the old share and
// then addition of the new one. The name is stored, audited and notified even when the destination
// refuses the addition; the reply alone tells of the refusal.
TEST_F(ReplicationSetRequest, TheShareMovesAtTheEndItem) {
    // Stores a mount path and a share name first, so that there is an old share to remove and a
    // path to send with the new one.
    FileReplicationBackupSet set(kSet);
    set.setBaseMountPath("E:\\mount");
    set.setCIFSshareName("oldshare");
    struct Case {
        const char* what;
        std::vector<PeerReply> addAnswer;
        uint32_t status;
        const char* text;
    } cases[] = {
        {"added", {ClientPeer::single(KZSVCClientSession::kAddShare + 1, ClientPeer::be32(0))}, 1, ""},
        {"refused by the destination",
         {ClientPeer::single(KZSVCClientSession::kAddShare + 1, ClientPeer::be32(5) + "in use" + std::string(1, 0))},
         0,
         "Reason: Client [windest.lan] refused the share, status 5: in use"},
    };
    int turn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetAlerts();
        seen = peer.received().size();
        // Replaces the accepting answer of SetUp for this case. The removal keeps its default
        // answer, so the second case fails at the addition and not before.
        peer.on(KZSVCClientSession::kAddShare, c.addAnswer);
        // The turns give share1 and share2. The name has to be new in each case, or there would be
        // no change to carry out.
        const std::string share = "share" + std::to_string(++turn);
        const Reply reply = send(head(kUpdate)
                                     .u32(itemId(Item::ReplicationDestinationClient), kWindowsDestination)
                                     .text(itemId(Item::CifsShareName), share));
        EXPECT_EQ(replyStatus(reply), c.status);
        EXPECT_EQ(replyText(reply), c.text);
        std::string path, stored;
        // Read back through new objects, so the values come from the catalogue and not from `set`,
        // which was filled before the requests.
        FileReplicationBackupSet(kSet).getBaseMountPath(path);
        FileReplicationBackupSet(kSet).getCIFSshareName(stored);
        EXPECT_EQ(path, "E:\\mount");
        EXPECT_EQ(stored, share);
        // Two bits, adding up to 0x60000000000. The request names no mount path, yet a bit and an
        // alert comment for it are expected beside those of the share, with the same path as old
        // and new value.
        EXPECT_EQ(notified().props, 0x20000000000u | 0x40000000000u);
        // The first case replaces the name stored at the top of the test, the second the one the
        // first case stored.
        const std::string old = turn == 1 ? "oldshare" : "share1";
        EXPECT_EQ(recordedAlerts(),
                  setAlert({"  53000082 [E:\\mount] [E:\\mount]", "  53000083 [" + old + "] [" + share + "]"}));
        std::vector<PeerMessage> messages = sinceSeen();
        // Asserted so that the two elements read below exist. More messages may follow, such as
        // the change notification.
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0].messageType, KZSVCClientSession::kDeleteShare);
        // The first four bytes are left out of the comparison; after them comes the old name with
        // its NUL, nothing else.
        EXPECT_EQ(messages[0].payload.substr(4), old + std::string(1, '\0'));
        EXPECT_EQ(messages[1].messageType, KZSVCClientSession::kAddShare);
        // After the same four skipped bytes come the new name and the mount path, each closed by a
        // NUL, and a big-endian word of 0xFFFFFFFF.
        EXPECT_EQ(messages[1].payload.substr(4),
                  share + std::string(1, '\0') + "E:\\mount" + std::string(1, '\0') + ClientPeer::be32(0xFFFFFFFF));
    }
}

// The destination refuses or fails the share's removal: the share is added
// all the same. It fails the addition: the reply's status tells it. The
// source client refuses or fails the change notification: its result is
// not used. In every case the new name is stored and audited.
TEST_F(ReplicationSetRequest, APeerThatRefusesOrFailsDoesNotStopTheUpdate) {
    // The starting name is share0 because the loop derives the old name from the turn: the first
    // case goes from share0 to share1.
    FileReplicationBackupSet(kSet).setBaseMountPath("E:\\mount");
    FileReplicationBackupSet(kSet).setCIFSshareName("share0");
    // A refusal as the peer sends it: status 5 in big-endian order, the reason, and a NUL. The NUL
    // is added as a one-character string, since one inside a literal would end it early.
    const std::string refused = ClientPeer::be32(5) + "in use" + std::string(1, 0);
    struct Case {
        std::string what;
        uint32_t type;
        std::vector<PeerReply> answer;
        uint32_t status;
        const char* text;
    };
    // Filled by the loop below: three message types, each once refused, once with the connection
    // dropped and once with a malformed answer, which makes nine cases.
    std::vector<Case> cases;
    const std::pair<uint32_t, const char*> peers[] = {
        {KZSVCClientSession::kDeleteShare, "the removal"},
        {KZSVCClientSession::kAddShare, "the addition"},
        {KZFLRClientApi::kChangeNotification, "the notification"},
    };
    for (const auto& [type, what] : peers) {
        // The addition is the one message whose failure reaches the reply. For the removal and the
        // notification the cases expect status 1 and no text.
        const bool added = type == KZSVCClientSession::kAddShare;
        cases.push_back({std::string(what) + ": refused",
                         type,
                         {ClientPeer::single(type + 1, refused)},
                         added ? 0u : 1u,
                         added ? "Reason: Client [windest.lan] refused the share, status 5" : ""});
        // For a broken answer only the start "Reason: " is given, as the words after it depend on
        // the failure.
        for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
            cases.push_back({std::string(what) + ": " + describe(failure), type, ClientPeer::failing(failure),
                             added ? 0u : 1u, added ? "Reason: " : ""});
    }
    int turn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetAlerts();
        // Built before the next line raises the turn, so it is the name the previous case stored.
        // This works because a case stores its name even when its peer failed; if one did not, the
        // alert of the next would show another old name.
        const std::string old = "share" + std::to_string(turn);
        const std::string share = "share" + std::to_string(++turn);
        // The accepting answer for the type this case breaks. It is put back right after the
        // request, so that a case has one fault and the next starts with a peer that accepts
        // everything.
        const std::vector<PeerReply> accepted = {ClientPeer::single(c.type + 1, ClientPeer::be32(0))};
        peer.on(c.type, c.answer);
        seen = peer.received().size();
        const Reply reply = send(head(kUpdate)
                                     .u32(itemId(Item::ReplicationDestinationClient), kWindowsDestination)
                                     .text(itemId(Item::CifsShareName), share));
        peer.on(c.type, accepted);
        EXPECT_EQ(replyStatus(reply), c.status);
        // rfind with position 0 tests whether the reply's text begins with the expected one. An
        // empty expectation would match whatever came, so the next line also requires the text to
        // be empty exactly when the status is 1.
        EXPECT_EQ(replyText(reply).rfind(c.text, 0), 0u) << replyText(reply);
        EXPECT_EQ(c.status == 1, replyText(reply).empty()) << replyText(reply);
        std::string stored;
        FileReplicationBackupSet(kSet).getCIFSshareName(stored);
        EXPECT_EQ(stored, share);
        EXPECT_EQ(recordedAlerts(),
                  setAlert({"  53000082 [E:\\mount] [E:\\mount]", "  53000083 [" + old + "] [" + share + "]"}));
        // Holds for the cases where the notification itself fails too, because the peer counts the
        // message as received whatever it answers.
        EXPECT_TRUE(notified().sent);
    }
}

// Sending one filter kind rewrites the lists of kinds 2 to 5 together: a kind that the request
// does not mention ends up empty instead of keeping its old list.
TEST_F(ReplicationSetRequest, OneFilterKindMakesFourListsAndAnEmptyNameKeepsTheStoredOne) {
    // Gives kind 3 an old entry, so the test can tell a list that was emptied from one that was
    // empty before. The lambda is called on the spot to build the filter list.
    SubclientConf(kSet * 100).updateFilters(3, [] {
        BackupContent old;
        old.addToContent("C:\\old");
        return old;
    }());
    RequestItems items = head(kUpdate);
    // Kept in locals because the next statement takes their pointers. Kind 9 lies outside 2 to 5;
    // it neither refuses the request nor shows up in one of the four lists.
    const std::string entry = filterEntry(2, "*.tmp"), ignored = filterEntry(9, "*.no");
    items.add(itemId(Item::ReplicationFilter), entry.data(), static_cast<uint32_t>(entry.size()))
        .add(itemId(Item::ReplicationFilter), ignored.data(), static_cast<uint32_t>(ignored.size()));
    const Reply reply = send(items);
    EXPECT_EQ(replyStatus(reply), 1u) << replyText(reply);
    for (unsigned kind = 2; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        BackupContent filters;
        SubclientConf(kSet * 100).getFilters(kind, filters);
        // getList gives pointers to the paths, so the strings are copied out to compare them by
        // content and not by address.
        std::vector<std::string> paths;
        for (const std::string* path : filters.getList()) paths.push_back(*path);
        EXPECT_EQ(paths, kind == 2 ? std::vector<std::string>{"*.tmp"} : std::vector<std::string>{});
    }
    // One bit stands for the filters, however many kinds were rewritten.
    EXPECT_EQ(notified().props, 0x400000000000u);
    // The head carried an empty name, which must not rename the set.
    EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 20"), std::vector<std::string>{"winset"});
}

// Sealed credentials count as changed by what they contain: sending the same user and password
// again gives a mask of 0, although the items are sealed anew for each request.
TEST_F(ReplicationSetRequest, CredentialsAreComparedWithTheStoredForms) {
    SealedConsole console;
    // Goes through the sealed console instead of send, because the console that sealed the items
    // must also deliver them. The two passwords, that of the pre/post user and that of the agent
    // user, get the same text, so one case changes both.
    const auto request = [&](const std::string& password) {
        RequestItems items = head(kUpdate);
        console.addSealed(items, Item::PrePostUser, console.sealName("runner", 1));
        console.addSealed(items, Item::PrePostUserPassword, console.seal(password));
        console.addSealed(items, Item::AgentUserPassword, console.seal(password));
        return console.send("onMsgSetReplicationSets", end(items), kAdmin, kOpenSession).reply;
    };
    // The first request stores everything and sets four bits, together 0x21C000000000. The repeat
    // sets none. The third changes the passwords and keeps the user, so the two bits tied to the
    // user drop out and 0x208000000000 is left.
    struct Case {
        const char* password;
        uint64_t props;
    } cases[] = {
        {"s3cret", 0x4000000000 | 0x10000000000 | 0x8000000000 | 0x200000000000},
        {"s3cret", 0},
        {"other", 0x8000000000 | 0x200000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        seen = peer.received().size();
        const Reply reply = request(c.password);
        // A success has no status frame; its status 1 comes as an item of the reply, which the
        // next line reads.
        ASSERT_FALSE(reply.hasStatus()) << reply.statusText();
        EXPECT_EQ(replyStatus(reply), 1u);
        EXPECT_EQ(notified().props, c.props);
    }
    std::string name, stored;
    // The user name is stored as plain text and the password is not: it must be there, but must
    // not contain the text "other" that the last case sent.
    FileReplicationSubClient(kSet * 100).getPrePostUserName(name);
    FileReplicationSubClient(kSet * 100).getPrePostUserPassword(stored);
    EXPECT_EQ(name, "runner");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("other"), std::string::npos);
}

// The credentials of a first update with each of its reads denied in turn.
TEST_F(ReplicationSetRequest, CredentialsWithEachReadDenied) {
    SealedConsole console;
    // Called once for each denied read, so it builds and seals its items from scratch each time.
    const auto request = [&] {
        RequestItems items = head(kUpdate);
        console.addSealed(items, Item::PrePostUser, console.sealName("runner", 1));
        console.addSealed(items, Item::PrePostUserPassword, console.seal("s3cret"));
        console.addSealed(items, Item::AgentUserPassword, console.seal("s3cret"));
        const LegacyAnswer answer = console.send("onMsgSetReplicationSets", end(items), kAdmin, kOpenSession);
        // The pattern matches a time whose decimal form starts with 1 to 9 and leaves a time of 0
        // as it is. That keeps the texts equal between runs and still shows the case where the
        // time could not be read and is sent as 0.
        return std::regex_replace(legacyAnswerText(answer.result, answer.reply),
                                  std::regex(R"(BackupSetModifiedTime: [^\n]* \([1-9][0-9]*\))"),
                                  "BackupSetModifiedTime: <time>");
    };
    // A read before the rights ends the request unanswered, the rights' read
    // refuses it; a stored value that cannot be read refuses the rest; the
    // default subclient that cannot be read leaves its credentials unstored.
    const std::string kStored = R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=LockDataPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=2000 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre/post command user name changed\nUse pre/post command user changed to [yes]\nPre/post command user password changed\nLock-data password changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=11 sequence=2 text=yes
  eventMessageId=0x4A00003F commentMessageId=0x5300006F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000080 argumentType=14 sequence=4
)";
    // Shared by the reads whose denial refuses the request before anything is stored.
    const std::string kRefused = R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
)";
    // An entry gives the first and last denied read of a range and the outcome they share; entry 0
    // expects the complete result. The rows show the order of storing: reads 14 to 15 leave the
    // user name, 16 to 19 add the use-user option, 20 to 21 add the password. In those ranges rows
    // exist without an alert, since the refusal comes before the audit. At 22 everything is stored
    // and audited but the status item is 0, and at 24 the time is 0. A change that adds or drops a
    // read shifts the later numbers.
    each_read_denied::expectEachReadDenied("the credentials", request,
                                           {{0, 0, kStored},
                                            {1, 1, R"(answer: legacy, result 0
no reply
rows: none
records: none
)"},
                                            {2, 2, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=11 appTypeId=84 whomId=1 comments=Replication Set change refused: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x5300011B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011B argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                            {3, 4, kRefused},
                                            {5, 8, kStored},
                                            {9, 9, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=LockDataPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Lock-data password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000080 argumentType=14 sequence=1
)"},
                                            {10, 13, kRefused},
                                            {14, 15, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
records: none
)"},
                                            {16, 19, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
                                            {20, 21, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=2000 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
)"},
                                            {22, 22, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=LockDataPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=2000 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre/post command user name changed\nUse pre/post command user changed to [yes]\nPre/post command user password changed\nLock-data password changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=11 sequence=2 text=yes
  eventMessageId=0x4A00003F commentMessageId=0x5300006F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000080 argumentType=14 sequence=4
)"},
                                            {23, 23, kStored},
                                            {24, 24, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=LockDataPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=2000 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre/post command user name changed\nUse pre/post command user changed to [yes]\nPre/post command user password changed\nLock-data password changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300006E argumentType=11 sequence=2 text=yes
  eventMessageId=0x4A00003F commentMessageId=0x5300006F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000080 argumentType=14 sequence=4
)"},
                                            {25, 25, kStored}});
}

// The set's own texts and the default subclient's pre/post option, each
// stored with its comment when it changes; the same value again is not.
TEST_F(ReplicationSetRequest, TheSetsTextsAndThePrePostOptionAreStoredWhenTheyChange) {
    SealedConsole console;
    // The flags item is the eight raw bytes of the value in the host's byte order.
    const auto flags = [](uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // The cases form a sequence and the row ids in their outcomes depend on it: the option given
    // up replaces row 1 that the second case stored, and the lock data rows get ids 3 and 4 after
    // the description's id 2. The items are functions because some must be sealed or built from
    // bytes at the time of sending.
    const struct {
        const char* what;
        std::function<void(RequestItems&)> items;
        std::string outcome;
    } cases[] = {
        {"a description", [](RequestItems& items) { items.text(itemId(Item::Description), "Nightly copy"); },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
- APP_BackupSetName id=20 name=winset refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=20 name=winset refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=20 attrName=UserDescription attrType=1 attrVal=Nightly copy created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"the own pre/post option",
         [&](RequestItems& items) {
             // The flag 0x4000 is stored as the option value 2, as the expected row shows.
             const std::string bytes = flags(0x4000);
             items.add(itemId(Item::SubclientPropertiesFlags), bytes.data(), static_cast<uint32_t>(bytes.size()));
         },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre/post option changed
  eventMessageId=0x4A00003F commentMessageId=0x530001A5 argumentType=14 sequence=1
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x2000000000000], Adv [0x0]
error EvAlertEx: Alert [3021] condition [7] client [11] agent [84] user [1] [Pre/post option changed]
)"},
        {"the same option again",
         [&](RequestItems& items) {
             // Adds the bit 0x1 to the same option. No row is written and the mask is 0, so the
             // comparison is of the option taken from the flags and not of the whole flags word.
             const std::string bytes = flags(0x4000 | 0x1);
             items.add(itemId(Item::SubclientPropertiesFlags), bytes.data(), static_cast<uint32_t>(bytes.size()));
         },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"the option given up",
         [&](RequestItems& items) {
             // Without the flag the option becomes 0. The old row is kept and stamped with a
             // modified time, and a second row holds the 0, so giving the option up is a stored
             // value and not a deletion.
             const std::string bytes = flags(0);
             items.add(itemId(Item::SubclientPropertiesFlags), bytes.data(), static_cast<uint32_t>(bytes.size()));
         },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
- APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre/post option changed
  eventMessageId=0x4A00003F commentMessageId=0x530001A5 argumentType=14 sequence=1
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x2000000000000], Adv [0x0]
error EvAlertEx: Alert [3021] condition [7] client [11] agent [84] user [1] [Pre/post option changed]
)"},
        {"a lock data user and its password",
         [&](RequestItems& items) {
             // The user name ends up in plain text and the password sealed, each with its own
             // comment and mask bit: 0x100000000000 and 0x200000000000 make the expected
             // 0x300000000000.
             console.addSealed(items, Item::FsUserCredential, console.sealName("locker", 1));
             console.addSealed(items, Item::OracleDomainUserPassword, console.seal("l0ck"));
         },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
- APP_BackupSetName id=20 name=winset refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=20 name=winset refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=20 attrName=LockDataUserName attrType=1 attrVal=locker created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=20 attrName=LockDataPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Lock-data user name changed\nLock-data password changed
  eventMessageId=0x4A00003F commentMessageId=0x5300007F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000080 argumentType=14 sequence=2
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x300000000000], Adv [0x0]
error EvAlertEx: Alert [3021] condition [7] client [11] agent [84] user [1] [Lock-data user name changed; Lock-data password changed]
)"},
        {"the same lock data user again",
         [&](RequestItems& items) { console.addSealed(items, Item::FsUserCredential, console.sealName("locker", 1)); },
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"a consistency-point policy with much data waiting for its copies",
         [](RequestItems& items) { items.u32(itemId(Item::SubclientDataPolicy), 9); }, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x00\x00\x00\x00Failed to configure Consistency Points Backups.
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows: none
records:
event severity=3 messageId=0x500000CA text=The storage policy [pending policy] has a significant amount of data pending copy.
log:
error EvEvent: Major event [0x500000CA] [The storage policy [pending policy] has a significant amount of data pending copy.]
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
    };
    // Policy 9 takes subclients with a warning: more data waits for its copies than its alert level.
    sql("INSERT INTO archGroup (id, name, AuxCopyAlertGB) VALUES (9, 'pending policy', 10)");
    // 20 GB pending against the policy's alert level of 10. The last case, the one that names
    // policy 9, then expects a status of 0 with a text and an event, while the notification still
    // goes out with masks of 0.
    sql("INSERT INTO archGroupPendingCopy (archGroupId, pendingGB) VALUES (9, 20)");
    for (const auto& c : cases) {
        RequestItems items = head(kUpdate);
        c.items(items);
        // The set's change time an earlier case left, settled so that this run's shows.
        sql("UPDATE APP_BackupSetName SET modified = 0");
        // Taken after the modified time is settled, so the reset is not among the changes. A case
        // that touches the set's own row then shows it going from 0 to a time, as the description
        // and the lock data user do; the pre/post option does not.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = console.send("onMsgSetReplicationSets", end(items), kAdmin, kOpenSession);
        // withSettledTime checks that the reply's time is 0 or within an hour of now and then
        // writes 0 over it, which is why the expected texts show the time as 0 even when one was
        // sent.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, withSettledTime(answer.reply)),
                              before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

// An update of the set's texts, share and options, and a create, with each of
// their reads denied in turn: what the steps before the denied read stored
// stays, the rest is refused.
TEST_F(ReplicationSetRequest, EachReadDeniedInTurn) {
    // The reply when the first read is denied: none at all. Requests of this test go through the
    // plain helper, and their texts show request 0x4D where those of the sealed console show 0x29.
    const std::string kOutcome1 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    // The rights could not be read, so the request is refused. The refusal is recorded as an alert
    // of condition 12, unlike the condition 7 of a change, and names no set.
    const std::string kOutcome2 = R"(answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=11 appTypeId=84 whomId=1 comments=Replication Set change refused: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x5300011B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011B argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)";
    // The plain refusal, with neither rows nor an alert, for reads that come before the first
    // write.
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows: none
records: none
)";
    // The complete creation. The hash block size gets property id 4 because ids 2 and 3 are the
    // mount path and share name stored at the top of the test.
    const std::string kOutcome4 = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=fresh refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=41 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=4001 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=41 whomId=1 comments=Replication Set [fresh] created\nHashing block size changed from [0] to [77]
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=11 sequence=1 text=fresh
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2 text=77
)";
    // Even with no read denied this update ends in a refusal, since policy 3 does not exist. The
    // policy is the first property sent, but everything else is stored by the time it is refused,
    // so it is applied late. Property ids 4 to 7 show the order of the writes: hash block size,
    // mount path, share name, description. The changes stay without an alert.
    const std::string kOutcome5 = R"(answer: legacy, result 0
status code 0 request 0x4D: The storage policy does not exist; subclients cannot be associated with it.
rows:
- APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=oldshare created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=oldshare created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=20 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=F:\\mount created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=newshare created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=20 attrName=UserDescription attrType=1 attrVal=Nightly copy created=<time> modified=0 hjpId=0
records: none
)";
    // The complete result of the second case: the command and the option are both stored for the
    // default subclient, 2000, and audited in a single alert.
    const std::string kCommandAndOption = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PreCommand:2 attrType=1 attrVal=pre.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre-backup command changed from [] to [pre.sh]\nPre/post option changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1 text=pre.sh
  eventMessageId=0x4A00003F commentMessageId=0x530001A5 argumentType=14 sequence=2
)";
    // The update replaces this path and share, so their old rows show up in the outcomes as closed
    // with a modified time. They also take property ids 2 and 3.
    FileReplicationBackupSet set(kSet);
    set.setBaseMountPath("E:\\mount");
    set.setCIFSshareName("oldshare");
    sql("INSERT OR IGNORE INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84)");
    // An entry gives the first and last denied read and the outcome they share, and the ranges
    // follow each other without a gap. The same new ids, such as set 41, are expected in run after
    // run, so the runs have to start from the same rows. The option's eight bytes are built with
    // an explicit length, because the string starts with a NUL; on a little-endian host they are
    // 0x4000. In the create, reads 3 to 16 leave nothing, while 22 and 23 leave the set and its
    // subclient without the hash block size.
    const struct {
        const char* what;
        RequestItems items;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"an update",
         head(kUpdate)
             .u32(itemId(Item::SubclientDataPolicy), 3)
             .u32(itemId(Item::ArchivingModeFlag), 1)
             .u32(itemId(Item::ReplicationDestinationClient), kWindowsDestination)
             .text(itemId(Item::BaseMountPath), "F:\\mount")
             .text(itemId(Item::CifsShareName), "newshare")
             .u32(itemId(Item::HashBlockSize), 77)
             .text(itemId(Item::Description), "Nightly copy"),
         {{0, 0, kOutcome5},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 4, kOutcome3},
          {5, 10, kOutcome5},
          {11, 12, kOutcome3},
          {13, 13, R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows:
+ APP_BackupSetProp id=4 componentNameId=20 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
records: none
)"},
          {14, 14, R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows:
- APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=20 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=F:\\mount created=<time> modified=0 hjpId=0
records: none
)"},
          {15, 15, R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows:
- APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=oldshare created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=E:\\mount created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=oldshare created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=20 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=20 attrName=BaseMountPath attrType=1 attrVal=F:\\mount created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=20 attrName=CIFSshareName attrType=1 attrVal=newshare created=<time> modified=0 hjpId=0
records: none
)"},
          {16, 16, kOutcome5}}},
        {"an update of the default subclient's command and option",
         head(kUpdate)
             .add(itemId(Item::SetPreBackupCommand), commandItem("pre.sh").data(), 11)
             .add(itemId(Item::SubclientPropertiesFlags), std::string("\x00\x40\0\0\0\0\0\0", 8).data(), 8),
         {{0, 0, kCommandAndOption},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 4, kOutcome3},
          {5, 8, kCommandAndOption},
          {9, 9, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows: none
records: none
)"},
          {10, 13, kOutcome3},
          {14, 15, kCommandAndOption},
          {16, 16, R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PreCommand:2 attrType=1 attrVal=pre.sh created=<time> modified=0 hjpId=0
records: none
)"},
          {17, 17, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PreCommand:2 attrType=1 attrVal=pre.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre-backup command changed from [] to [pre.sh]\nPre/post option changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1 text=pre.sh
  eventMessageId=0x4A00003F commentMessageId=0x530001A5 argumentType=14 sequence=2
)"},
          {18, 18, kCommandAndOption},
          {19, 19, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
+ APP_SubClientProp id=1 componentNameId=2000 attrName=PreCommand:2 attrType=1 attrVal=pre.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=2000 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=20 whomId=1 comments=Pre-backup command changed from [] to [pre.sh]\nPre/post option changed
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300006B argumentType=11 sequence=1 text=pre.sh
  eventMessageId=0x4A00003F commentMessageId=0x530001A5 argumentType=14 sequence=2
)"},
          {20, 20, kCommandAndOption}}},
        {"a create",
         head(kCreate, 0, "fresh").u32(itemId(Item::HashBlockSize), 77),
         {{0, 0, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=fresh refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=41 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=4001 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=41 whomId=1 comments=Replication Set [fresh] created\nHashing block size changed from [0] to [77]
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=11 sequence=1 text=fresh
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2 text=77
)"},
          {1, 1, kOutcome1},
          {2, 2, kOutcome2},
          {3, 16, kOutcome3},
          {17, 21, kOutcome4},
          {22, 23, R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=fresh refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=4001 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
          {24, 24, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x4D
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=fresh refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=41 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=4001 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=41 whomId=1 comments=Replication Set [fresh] created\nHashing block size changed from [0] to [77]
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=11 sequence=1 text=fresh
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2 text=77
)"},
          {25, 25, kOutcome4},
          {26, 26, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=fresh refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=41 attrName=HashBlockSize attrType=7 attrVal=77 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=4001 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=11 appTypeId=84 backupsetId=41 whomId=1 comments=Replication Set [fresh] created\nHashing block size changed from [0] to [77]
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000067 argumentType=11 sequence=1 text=fresh
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000151 argumentType=11 sequence=2 text=77
)"}}},
    };
    // The cases share one catalogue, and the second case's expected rows speak of set 20 without
    // the first case's changes, so those must be undone before it runs.
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                // A copy for each run, because `end` appends to the list it is given: the case's
                // own list would be const here, and a shared one would gain an End item with every
                // denied read.
                RequestItems items = c.items;
                // Calls the helper directly instead of send, as the outcome text needs the
                // handler's result beside the reply.
                const LegacyAnswer answer =
                    callLegacyItems("onMsgSetReplicationSets", end(items), kAdmin, kOpenSession);
                // The time's bytes differ from run to run.
                return std::regex_replace(legacyAnswerText(answer.result, answer.reply),
                                          std::regex(R"(BackupSetModifiedTime: [^\n]* \([1-9][0-9]*\))"),
                                          "BackupSetModifiedTime: <time>");
            },
            c.outcomes);
    }
}

}  // namespace replication_set_request_test
