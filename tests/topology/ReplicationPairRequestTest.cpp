/*
 * Drives the onMsgSetReplicationPairs handler with item lists built in memory and checks three
 * sides of the result: the reply, the rows left in the database and the messages a scripted peer
 * received. The fixture creates the replication sets and gives the peer its default answers; a
 * test then stores live pairs, scripts further answers and sends its request. Those answers have
 * to be in place before the request goes out, because the handler asks the clients while it runs.
 * Volume-GUID answers are scripted in the order source client, then destination client. Several
 * tables of cases run against one database without a reset, so their order is part of the test.
 */
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Topology.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KZSVCClientSession.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/WholeApp.h"
#include "tests/topology/ReplicationReplies.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace replication_pair_request_test {

// Waits of 120 s become 1.2 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

// The fixture creates the first three sets and the one-volume test creates the fourth. The ids
// also stand as literals in SQL text and in expected rows (backupSet = 20, RepSet [30]), so a
// changed value has to be carried there too.
constexpr unsigned long kWindowsSet = 20, kUnixSet = 30, kOtherSet = 40, kLoopSet = 50;

// One pair of a request: its operation, id and items.
struct PairItems {
    // The requests here use 1 to add a pair, 2 to delete one and 3 to update one.
    uint32_t operation;
    // Zero for a pair to be added, since it has no row yet; otherwise the id of a stored pair.
    uint32_t id;
    // An empty path leaves its item out of the request altogether, which is how a deletion is
    // sent.
    std::string source, destination;
};

// A record is four little-endian words followed by the GUID and its terminating NUL. Only the
// third word varies: it carries the event id, so a non-zero value there reports a failure for that
// one path, as the case "a path without a GUID" does.
std::string guidRecord(uint32_t eventId, const std::string& guid) {
    return ClientPeer::le32(0) + ClientPeer::le32(0) + ClientPeer::le32(eventId) + ClientPeer::le32(0) + guid +
           std::string(1, '\0');
}

// A client's answer to the volume-GUID request: one GUID per entry.
std::vector<PeerReply> guidAnswer(const std::vector<std::pair<std::string, uint32_t>>& guids) {
    // The order of the entries matters: the handler's results show the nth GUID going to the nth
    // submitted path, so a list shorter than the paths counts as a missing answer.
    std::vector<PeerItem> items;
    for (const auto& [guid, eventId] : guids) items.push_back({15427, guidRecord(eventId, guid)});
    // The GUIDs travel in a chunk of type 9 and an empty chunk of type 8 closes the answer. Both
    // name 15522 as the inner message type.
    return {ClientPeer::chunk(9, 15522, items), ClientPeer::chunk(8, 15522, {})};
}

// A volume list of the volume service: one volume with its mount paths.
PeerReply volumeList(const std::vector<std::string>& mountPaths) {
    // Two big-endian words, 0 and a volume count of 1, then the volume's name and the number of
    // its mount paths. The length 4 given for "VOL" takes in the literal's terminating NUL, so the
    // name is terminated like the paths after it.
    std::string body = ClientPeer::be32(0) + ClientPeer::be32(1) + std::string("VOL", 4) +
                       ClientPeer::be32(static_cast<uint32_t>(mountPaths.size()));
    // Each path ends in its own NUL, which is what separates it from the next one.
    for (const std::string& path : mountPaths) body += path + std::string(1, '\0');
    // Replies of the single-message kind carry the request's type plus one, here as in the
    // fixture's default answers.
    return ClientPeer::single(KZSVCClientSession::kFixedVolumesByName + 1, body);
}

// A decoded last chunk of GUIDs, as the host hands it to the handlers.
void fillChunk(MessageInfo& info, uint64_t requestValue, const std::vector<std::pair<std::string, uint32_t>>& guids) {
    // The header takes 16 bytes: the request value in bytes 0 to 7, the inner type in 8 to 11 and
    // the item count in 12 to 15. The items are appended behind it.
    std::string body(16, '\0');
    const uint32_t inner = 15522, count = static_cast<uint32_t>(guids.size());
    std::memcpy(&body[0], &requestValue, 8);
    std::memcpy(&body[8], &inner, 4);
    std::memcpy(&body[12], &count, 4);
    // Each item is its type 15427, the record's length and the record. For the GUID "VD" the
    // record is 16 + 2 + 1 = 19 bytes, so the item takes 27 bytes and the whole body 43. An empty
    // list leaves the bare 16-byte header with count 0.
    for (const auto& [guid, eventId] : guids) {
        const std::string record = guidRecord(eventId, guid);
        body += ClientPeer::le32(15427) + ClientPeer::le32(static_cast<uint32_t>(record.size())) + record;
    }
    std::memcpy(info.body, body.data(), body.size());
    // The length has to be set along with the bytes, as it tells a reader of the message where the
    // last item ends.
    info.bodyLength = static_cast<uint32_t>(body.size());
}

// Adds three replication sets and a scripted client peer to the base fixture, with helpers that
// build a request, send it and read back what was stored or announced.
class ReplicationPairRequest : public ReplicationFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        // The base fixture comes first, since the sets are added to what it prepares.
        ReplicationFixture::SetUp();
        // The two Windows-bound sets share a destination client. That lets a live pair of
        // "otherset" collide with a pair submitted to "winset".
        replicationSet(kWindowsSet, kWindowsDestination, "winset");
        replicationSet(kUnixSet, kUnixDestination, "unixset");
        replicationSet(kOtherSet, kWindowsDestination, "otherset");
        publishPeer(peer);
        // The notification and the job completion are answered with a single zero word. A test
        // that expects neither message still gets these defaults and checks the received messages
        // instead.
        peer.on(KZFLRClientApi::kSetChangeNotification,
                {ClientPeer::single(KZFLRClientApi::kSetChangeNotification + 1, ClientPeer::be32(0))});
        // By default a client reports one volume without mount paths, so no mount point plays a
        // part unless a test scripts its own volume lists.
        peer.on(KZSVCClientSession::kFixedVolumesByName, {volumeList({})});
        peer.on(JMAppMgr::kCompleteReplicationJob,
                {ClientPeer::single(JMAppMgr::kCompleteReplicationJob + 1, ClientPeer::be32(0))});
    }

    // The items that open a request: agent type, source client and set. Tests that send options
    // use it directly and append their own items.
    static RequestItems head(unsigned long set, uint32_t agent = 84) {
        RequestItems items;
        // The set's id travels in the item named BackupSetRename.
        items.u32(itemId(Item::SubclientAppType), agent)
            .u32(itemId(Item::SourceClient), kSource)
            .u32(itemId(Item::BackupSetRename), static_cast<uint32_t>(set));
        return items;
    }
    // Appends each pair's items behind the head in the order the pairs are given. {2, 301, "", ""}
    // becomes operation 2, id 301 and state 0, without a path item. The result can be extended by
    // the caller, which some cases use to add a surplus path or a second source client.
    static RequestItems request(unsigned long set, const std::vector<PairItems>& pairs, uint32_t agent = 84) {
        RequestItems items = head(set, agent);
        for (const PairItems& pair : pairs) {
            items.u32(itemId(Item::Operation), pair.operation).u32(itemId(Item::SubclientId), pair.id);
            // Skipping an empty path rather than sending an empty item lets a case submit fewer
            // destinations than sources.
            if (!pair.source.empty()) items.text(itemId(Item::SourcePathForGuid), pair.source);
            if (!pair.destination.empty()) items.text(itemId(Item::DestinationPathForGuid), pair.destination);
            items.u32(itemId(Item::PairRequestState), 0);
        }
        return items;
    }
    // Returns the reply alone. Tests that also compare the handler's result code call
    // callLegacyItems themselves.
    static Reply send(const RequestItems& items, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        return callLegacyItems("onMsgSetReplicationPairs", items, user, session).reply;
    }

    // The set's pairs as "source>destination", by id.
    static std::vector<std::string> pairRows(unsigned long set) {
        // Walks the pairs by id without holding a list of them: each query asks for the smallest
        // id above the last one seen. With pairs 301 and 302 it finds 301, then 302, and then gets
        // no positive number, which ends the loop. The set's 'default' subclient and rows with
        // status bit 4 are left out, so a deleted pair is not listed.
        std::vector<std::string> rows;
        for (long long id = 0;
             (id = number("SELECT MIN(id) FROM APP_Application WHERE backupSet = ?1 AND subclientName <> 'default' AND "
                          "subclientStatus & 4 = 0 AND id > ?2",
                          {set, id})) > 0;) {
            // The paths are read through FileReplicationSubClient rather than by SQL, so they are
            // the values the program itself would see. Fresh strings for each pair keep one pair's
            // path from showing up in the next row.
            std::string source, destination;
            FileReplicationSubClient pair(static_cast<unsigned long>(id));
            pair.getsrcPath(source);
            pair.getdestPath(destination);
            rows.push_back(source + ">" + destination);
        }
        return rows;
    }
    // Looks for a change notification that names this set. The set's id is the second big-endian
    // word of the payload, bytes 4 to 7; the words behind it are left to the options test.
    bool notified(unsigned long set) const {
        for (const PeerMessage& message : peer.received())
            if (message.messageType == KZFLRClientApi::kSetChangeNotification &&
                message.payload.substr(4, 4) == ClientPeer::be32(static_cast<uint32_t>(set)))
                return true;
        return false;
    }

    // Collects the messages sent to it over the whole test, so a check that no notification was
    // sent covers every request made before it.
    ClientPeer peer;
};

TEST_F(ReplicationPairRequest, NewPairsOnAUnixDestinationAreWrittenAnsweredAndNotified) {
    // Taken before the request, this gives the lower bound for the time built into the pairs'
    // names.
    const long long before = time(nullptr);
    const Reply reply = send(request(kUnixSet, {{1, 0, "C:\\data", "/rep/data"}, {1, 0, "D:\\more", "/rep/more"}}));
    EXPECT_EQ(replyStatus(reply), 1u);
    EXPECT_EQ(replyText(reply), "");
    EXPECT_EQ(pairRows(kUnixSet), (std::vector<std::string>{"C:\\data>/rep/data", "D:\\more>/rep/more"}));
    // Named apart: FLR + (t + 1), then FLR + (t' + 2) with t' the clock at the
    // second pair, a later second on a slow run.
    const long long first = number(
        "SELECT CAST(SUBSTR(subclientName, 4) AS INTEGER) FROM APP_Application WHERE backupSet = 30 AND "
        "subclientName LIKE 'FLR%' ORDER BY id LIMIT 1");
    // The number behind the "FLR" prefix is the clock at the pair's creation plus its position. If
    // the request starts at second 1000 and stays within it, the names are FLR1001 and FLR1002; a
    // slow start only raises them, so the check is "at least".
    EXPECT_GE(first, before + 1);
    // Just one other name may carry a higher number, which proves that the two names differ
    // whether or not the clock moved between them.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 30 AND subclientName LIKE 'FLR%' "
                     "AND CAST(SUBSTR(subclientName, 4) AS INTEGER) > ?1",
                     {first}),
              1);
    EXPECT_TRUE(notified(kUnixSet));
    // No volume GUIDs are asked for a Unix destination.
    for (const PeerMessage& message : peer.received()) EXPECT_NE(message.messageType, 15521u);
}

// A new pair commits with its properties or not at all, also when the
// process is killed; the pairs written before a failing one stay.
TEST_F(ReplicationPairRequest, EachPairCommitsWithItsPropertiesOrNotAtAll) {
    // The request is built once, outside the callback, so each repeated run sends the same items.
    const RequestItems onePair = request(kUnixSet, {{1, 0, "C:\\data", "/rep/data"}});
    // The callback tells the harness whether a run failed: a reply with a status is a refusal,
    // while a success answers with items.
    RequestFaults one([&] { return send(onePair).hasStatus(); });
    const RequestRun whole = expectWholeOrNothing(one);
    // The undisturbed run has to add one subclient row, otherwise a request that wrote nothing
    // would satisfy the all-or-nothing check as well.
    EXPECT_EQ(whole.changes.addedTo("APP_Application").size(), 1u) << whole.changes.describe();
    const RequestItems twoPairs = request(kUnixSet, {{1, 0, "C:\\data", "/rep/data"}, {1, 0, "D:\\more", "/rep/more"}});
    RequestFaults two([&] { return send(twoPairs).hasStatus(); });
    // An undisturbed run first counts the request's writes, and the fault then hits the last one.
    // That write belongs to the second pair, so the first pair has been committed by then.
    const RequestRun secondFails = two.under(WriteFault::at(FaultAt::Last, two.whole().writes));
    EXPECT_TRUE(secondFails.failed);
    // What remains after the failure equals the rows of the one-pair request: the first pair with
    // its properties, and nothing of the second.
    EXPECT_TRUE(sameRows(secondFails.changes, whole.changes)) << secondFails.changes.describe();
}

// A path longer than a pair holds (4,095 bytes), or one that is not UTF-8,
// refuses the request before any of its items is applied: the set option
// sent before it is not written either.
TEST_F(ReplicationPairRequest, APathAPairCannotHoldRefusesTheRequestAndStoresNothing) {
    // "C:\" is 3 bytes and the filler 4,092, which makes 4,095, the longest path a pair can hold.
    // One more byte gives the first case its 4,096.
    const std::string longest = "C:\\" + std::string(4092, 'p');
    // The two kinds of refusal differ in their text: an overlong path gets the general failure
    // line, while a path that is not UTF-8 is refused by item number. In the last two cases byte
    // 0xC3 opens a two-byte sequence and "(" cannot continue it.
    const struct Case {
        const char* what;
        std::string source, destination;
        const char* text;
    } cases[] = {
        {"a source of 4,096 bytes", longest + "p", "/rep/long", "Failed to configure Replication Set."},
        {"a destination of 5,000 bytes", "C:\\data", "/" + std::string(4999, 'd'),
         "Failed to configure Replication Set."},
        {"a source that is not UTF-8", "C:\\bad \xC3(", "/rep/bad", "Item [15363] is refused"},
        {"a destination that is not UTF-8", "C:\\data", "/rep/bad \xC3(", "Item [15364] is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestItems items = head(kUnixSet);
        // A valid option placed ahead of the bad path. If items were applied as they are read, its
        // row would show up in the changes below.
        items.u32(itemId(Item::ReplicationSetOptions), 1);
        items.u32(itemId(Item::Operation), 1).u32(itemId(Item::SubclientId), 0);
        items.text(itemId(Item::SourcePathForGuid), c.source).text(itemId(Item::DestinationPathForGuid), c.destination);
        Reply reply;
        // Compares the database around this one request, so the check covers all the tables the
        // snapshot holds and not just the pairs.
        const RowChanges changes = changesBy([&] { reply = send(items); });
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        // The text is searched for rather than compared, since the reply may put more around it.
        EXPECT_NE(reply.statusText().find(c.text), std::string::npos) << reply.statusText();
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
    EXPECT_FALSE(notified(kUnixSet));
    // A path of 4,095 bytes is stored whole.
    EXPECT_EQ(replyStatus(send(request(kUnixSet, {{1, 0, longest, "/rep/long"}}))), 1u);
    // Reading the path back in full shows that the accepted length is also stored without being
    // cut.
    EXPECT_EQ(pairRows(kUnixSet), (std::vector<std::string>{longest + ">/rep/long"}));
}

// A request without any pair is valid: the options are written to the set, the answer is a success
// and the client is still notified.
TEST_F(ReplicationPairRequest, OptionsAloneAreWrittenAndAnswered) {
    RequestItems items = head(kUnixSet);
    items.u32(itemId(Item::DataVerificationBeforeSync), 1)
        .u32(itemId(Item::GenerateDataVerification), 1)
        .u32(itemId(Item::ReplicationSetOptions), 1);
    const Reply reply = send(items);
    EXPECT_EQ(replyStatus(reply), 1u);
    // The options are read back from the set after the request. The variables start out with
    // values other than the expected ones, so a getter that leaves them alone cannot pass.
    FileReplicationBackupSet set(kUnixSet);
    int verification = 0;
    bool generate = false, writers = false;
    set.getDataVerificationBeforeSyncOption(verification);
    set.getGenerateDataVerification(generate);
    set.getEngageAllVSSWriters(writers);
    EXPECT_EQ(verification, 1);
    EXPECT_TRUE(generate);
    // Bit 0x1 of the options item is the one that engages the writers; the offline-mining cases
    // further down use bit 0x2 of the same item.
    EXPECT_TRUE(writers);
    ASSERT_TRUE(notified(kUnixSet));
    // Flag 0x1000 follows the arrival of the options item.
    for (const PeerMessage& message : peer.received()) {
        if (message.messageType != KZFLRClientApi::kSetChangeNotification) continue;
        // The payload behind the set's id is a zero word and then the flag word.
        EXPECT_EQ(message.payload.substr(8), ClientPeer::be32(0) + ClientPeer::be32(0x1000));
    }
}

// The cases run in order on the same rows. The third one deletes pair 301 before it is refused, so
// from there on the expected rows hold only the pair 302.
TEST_F(ReplicationPairRequest, RefusalsAnswerTheirTextAndWriteNoPair) {
    pair(301, kUnixSet, "E:\\old", "/rep/old");
    pair(302, kUnixSet, "E:\\kept", "/rep/kept");
    // State 2 puts the pair past its New state, so a change of its paths is refused. Pair 301
    // keeps the state the fixture gave it.
    FileReplicationSubClient(302).setPairState(2);
    // This pair belongs to another set, so naming its id in a request for the Unix set has to
    // fail.
    pair(401, kOtherSet, "F:\\theirs", "D:\\theirs");
    // The rows are what the Unix set holds after the case, including effects of the cases before
    // it. A status of 0 also fits a reply without a status, which the loop checks in its own
    // branch.
    struct Case {
        const char* what;
        RequestItems items;
        uint32_t status;
        const char* text;
        std::vector<std::string> rows;
    } cases[] = {
        {"destination inside a live one",
         request(kUnixSet, {{1, 0, "C:\\new", "/rep/old/inner"}}),
         18,
         "Submitted destination path [/rep/old/inner] and destination path [/rep/old] in Replication Set [unixset] "
         "overlap each other.",
         {"E:\\old>/rep/old", "E:\\kept>/rep/kept"}},
        {"path change of a pair past its new state",
         request(kUnixSet, {{3, 302, "E:\\moved", "/rep/kept"}}),
         0,
         "Source and Destination paths can only be changed when pair is in New state.",
         {"E:\\old>/rep/old", "E:\\kept>/rep/kept"}},
        {"counts differing after the deletion took effect",
         request(kUnixSet, {{2, 301, "", ""}, {1, 0, "C:\\a", ""}}),
         0,
         "Failed to configure Replication Set.",
         {"E:\\kept>/rep/kept"}},
        {"a client changed after the rights check",
         request(kUnixSet, {{1, 0, "C:\\x", "/x"}}).u32(itemId(Item::SourceClient), kWindowsDestination),
         0,
         "Failed to configure Replication Set.",
         {"E:\\kept>/rep/kept"}},
        {"an update of another set's pair",
         request(kUnixSet, {{3, 401, "E:\\foreign", "/rep/foreign"}}),
         0,
         "Failed to configure Replication Set.",
         {"E:\\kept>/rep/kept"}},
        {"the same source twice in the set",
         request(kUnixSet, {{1, 0, "E:\\kept", "/other"}}),
         0,
         "",
         {"E:\\kept>/rep/kept"}},
        {"an update with more paths than pair ids",
         request(kUnixSet, {{3, 302, "E:\\kept", "/rep/kept"}})
             .text(itemId(Item::SourcePathForGuid), "E:\\more")
             .text(itemId(Item::DestinationPathForGuid), "/rep/more"),
         0,
         "Failed to configure Replication Set.",
         {"E:\\kept>/rep/kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = send(c.items);
        // A refusal arrives in one of two shapes: a status with a text, or a list of items whose
        // status item is 0. The shape has to be known before its fields are read.
        if (reply.hasStatus()) {
            EXPECT_EQ(reply.status(), c.status);
            EXPECT_NE(reply.statusText().find(c.text), std::string::npos) << reply.statusText();
        } else {
            // The set's own conflict test answers a conflict report.
            EXPECT_EQ(replyStatus(reply), 0u);
            EXPECT_EQ(replyText(reply), "Some submitted pairs are in conflict with existing pairs.");
            // Kind 1 is the conflict with an existing pair of the set; conflicts over volumes and
            // GUIDs in later tests answer kind 3.
            EXPECT_EQ(reply.item(itemId(Item::ConflictKind)).u32(), 1u);
        }
        // Checked for both shapes of refusal, because a refused request may still have carried out
        // an earlier deletion.
        EXPECT_EQ(pairRows(kUnixSet), c.rows);
    }
    EXPECT_FALSE(notified(kUnixSet));
}

// Submitted destinations inside live ones: on a Unix destination the first
// that overlaps refuses the request with its line alone; on a Windows one
// every submitted destination is compared and each overlap has its line.
// Nothing is written, recorded or notified.
TEST_F(ReplicationPairRequest, OverlappingDestinationsAreNamedInTheRefusal) {
    // The two pairs of the Unix set are the targets of the first case. Both submitted destinations
    // lie below one of them, yet just the first may be named.
    pair(301, kUnixSet, "E:\\old", "/rep/old");
    pair(302, kUnixSet, "E:\\kept", "/rep/kept");
    pair(401, kOtherSet, "C:\\data", "D:\\rep");
    pair(402, kOtherSet, "C:\\logs", "D:\\logs");
    // Destinations on a Windows client are compared per volume. These GUIDs equal the "VD" the
    // peer reports for the submitted destinations, which puts all of them on one volume.
    for (const unsigned long live : {401, 402}) FileReplicationSubClient(live).setDestinationGUID("VD");
    // The refusal's opening text, compared byte for byte below, double spaces included. The
    // overlap lines follow it without any separator, which is why "each other." runs straight into
    // "Submitted" in the second case.
    const std::string notice =
        "These pairs cannot be added because of a destination path overlap.  Please change to another destination "
        "path if desired.";
    const struct {
        const char* what;
        unsigned long set;
        std::vector<PairItems> pairs;
        std::string text;
    } cases[] = {
        {"a Unix destination: the first overlap alone",
         kUnixSet,
         {{1, 0, "C:\\n1", "/rep/old/a"}, {1, 0, "C:\\n2", "/rep/kept/b"}},
         notice + "Submitted destination path [/rep/old/a] and destination path [/rep/old] in Replication Set "
                  "[unixset] overlap each other."},
        {"a Windows destination: each overlap",
         kWindowsSet,
         {{1, 0, "F:\\n1", "D:\\rep\\a"}, {1, 0, "F:\\n2", "D:\\logs\\b"}},
         notice + "Submitted destination path [D:\\rep\\a] and destination path [D:\\rep] in Replication Set "
                  "[otherset] overlap each other.Submitted destination path [D:\\logs\\b] and destination path "
                  "[D:\\logs] in Replication Set [otherset] overlap each other."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripted anew for each case, because answers are used up one after another: the first is
        // for the source client, the second for the destination. The Unix case asks for none and
        // leaves them unused.
        peer.onEach(15521, {guidAnswer({{"VF1", 0}, {"VF2", 0}}), guidAnswer({{"VD", 0}, {"VD", 0}})});
        Reply reply;
        const RowChanges changes = changesBy([&] { reply = send(request(c.set, c.pairs)); });
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 18u);
        // The whole text is compared here, so an extra overlap line in the Unix case would fail
        // the test.
        EXPECT_EQ(reply.statusText(), c.text);
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // A refusal for overlap is answered to the user alone and leaves no alert, audit or event
        // behind.
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
        EXPECT_FALSE(notified(c.set));
    }
}

TEST_F(ReplicationPairRequest, AnUpdateInTheNewStateMovesThePair) {
    pair(303, kUnixSet, "E:\\old", "/rep/old");
    // State 0 is the New state, the one in which both paths may change. With state 2, as set for
    // pair 302 in the refusal cases, a similar update is turned down.
    FileReplicationSubClient(303).setPairState(0);
    const Reply reply = send(request(kUnixSet, {{3, 303, "E:\\new", "/rep/new"}}));
    EXPECT_EQ(replyStatus(reply), 1u);
    EXPECT_EQ(pairRows(kUnixSet), (std::vector<std::string>{"E:\\new>/rep/new"}));
}

// An update is not compared with its own stored destination: kept or moved
// below it, the pair is stored; moved below another pair's, it is refused.
TEST_F(ReplicationPairRequest, AnUpdateSkipsOnlyItsOwnDestination) {
    pair(303, kUnixSet, "E:\\old", "/rep/old");
    pair(304, kUnixSet, "E:\\kept", "/rep/kept");
    // Both pairs are put in the New state, so the state check cannot be what refuses the third
    // case.
    for (const unsigned long live : {303, 304}) FileReplicationSubClient(live).setPairState(0);
    // The cases build on each other. The first writes the six default properties the pair did not
    // have yet, so the second shows only the destination: the old row closed with a time and a new
    // open one. The third starts with the pair at /rep/old/deeper and fails against pair 304.
    const struct {
        const char* what;
        std::string destination;
        std::string outcome;
    } cases[] = {
        {"its own destination kept", "/rep/old", R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=303 propType=18 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=303 propType=19 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=303 propType=26 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=303 propType=27 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=303 propType=3 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=303 propType=5 created=<time> modified=0 intVal=1 stringVal=NULL
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [30] Adv [0x0]
)"},
        {"below its own destination", "/rep/old/deeper", R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
- APP_ScReplicationPair pairId=303 propType=10002 created=1 modified=0 intVal=0 stringVal=/rep/old
+ APP_ScReplicationPair pairId=303 propType=10002 created=1 modified=<time> intVal=0 stringVal=/rep/old
+ APP_ScReplicationPair pairId=303 propType=10002 created=<time> modified=0 intVal=0 stringVal=/rep/old/deeper
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [30] Adv [0x0]
)"},
        {"below another pair's destination", "/rep/kept/b", R"(answer: legacy, result 0
status code 18 request 0x4D: These pairs cannot be added because of a destination path overlap.  Please change to another destination path if desired.Submitted destination path [/rep/kept/b] and destination path [/rep/kept] in Replication Set [unixset] overlap each other.
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have set the change time. Back at 0, the set's row looks the same at
        // the start of each case.
        sql("UPDATE APP_BackupSetName SET modified = 0");
        // The stored rows date from an earlier second, so a run closes them alike whatever the clock.
        sql("UPDATE APP_ScReplicationPair SET created = 1");
        // Taken after the two updates above, so that they do not show among the rows the request
        // changed.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = callLegacyItems(
            "onMsgSetReplicationPairs", request(kUnixSet, {{3, 303, "E:\\old", c.destination}}), kAdmin, kOpenSession);
        // The clock's value in the reply is settled first, as the expected text is fixed.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, withSettledTime(answer.reply)),
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

TEST_F(ReplicationPairRequest, AWindowsDestinationAsksBothClientsForVolumeGuids) {
    // The first answer goes to the source client and the second to the destination client; the two
    // different GUIDs show below that they are not swapped.
    peer.onEach(15521, {guidAnswer({{"\\\\?\\Volume{src}\\", 0}}), guidAnswer({{"\\\\?\\Volume{dst}\\", 0}})});
    const Reply reply = send(request(kWindowsSet, {{1, 0, "c:\\Data", "e:\\rep"}}));
    EXPECT_EQ(replyStatus(reply), 1u);
    // The destination's drive letter is upper-cased, the source keeps its case.
    ASSERT_EQ(pairRows(kWindowsSet), (std::vector<std::string>{"c:\\Data>E:\\rep"}));
    // The new pair has the highest id in the set, so the maximum finds it without knowing its
    // number.
    const long long id = number("SELECT MAX(id) FROM APP_Application WHERE backupSet = 20");
    std::string source, destination;
    FileReplicationSubClient(static_cast<unsigned long>(id)).getSourceGUID(source);
    FileReplicationSubClient(static_cast<unsigned long>(id)).getDestinationGUID(destination);
    EXPECT_EQ(source, "\\\\?\\Volume{src}\\");
    EXPECT_EQ(destination, "\\\\?\\Volume{dst}\\");
}

TEST_F(ReplicationPairRequest, ADestinationReachedBySocketAnswersOnTheHostsThread) {
    // Release 10: the destination's event manager is reached through a socket,
    // and its answer comes back as a message the host hands over.
    sql("UPDATE APP_Client SET releaseId = 10 WHERE id = 12");
    // The empty second answer makes the peer stay silent for the destination's request. The thread
    // below supplies that answer instead.
    peer.onEach(15521, {guidAnswer({{"VS", 0}}), {}});
    // The request on the main thread waits for the destination's GUIDs, so the answer has to be
    // delivered from a second thread while it is waiting.
    std::thread host([&] {
        // The second request 15521, waited for message by message.
        std::string request;
        // Waits for one more message on each pass, starting at two because the request sought is
        // the second of its type. Other messages may come in between, hence the recount from the
        // start. If fewer arrive than asked for, the wait has run out and the loop ends with an
        // empty request.
        for (size_t count = 2; request.empty(); ++count) {
            const std::vector<PeerMessage> received = peer.receivedAtLeast(count);
            if (received.size() < count) break;
            int seen = 0;
            for (const PeerMessage& message : received)
                if (message.messageType == 15521 && ++seen == 2) request = message.payload;
        }
        // Inside the thread's function a failed assertion leaves only that function; the main
        // thread goes on and reports through its own checks.
        ASSERT_FALSE(request.empty());
        uint64_t value = 0;
        // The first 8 bytes of the request's payload are its request value. Both chunks repeat it,
        // which ties the answer to the request that is waiting.
        std::memcpy(&value, request.data(), 8);
        WholeApp whole;
        TopologyHandlers& handlers = TopologyHandlers::of(whole.app());
        MessageInfo answer, last;
        fillChunk(answer, value, {{"VD", 0}});
        // The GUID is handed over first and the closing empty chunk second. The last-chunk message
        // is what ends the collection, so the reverse order would end it without a GUID.
        handlers.onMsgRetVolumeGUIDsFromClient(&answer);
        fillChunk(last, value, {});
        handlers.onMsgReturnedAllVolumeGUIDsFromClient(&last);
    });
    const Reply reply = send(request(kWindowsSet, {{1, 0, "C:\\data", "E:\\rep"}}));
    // Joined before anything is checked, so the test cannot end while the thread still uses the
    // peer.
    host.join();
    EXPECT_EQ(replyStatus(reply), 1u);
    const unsigned long id =
        static_cast<unsigned long>(number("SELECT MAX(id) FROM APP_Application WHERE backupSet = 20"));
    std::string destination;
    FileReplicationSubClient(id).getDestinationGUID(destination);
    EXPECT_EQ(destination, "VD");
}

TEST_F(ReplicationPairRequest, WindowsChecksRefuseOrChangeThePairs) {
    // A pair of the other set monitors C:\data, its destination is D:\rep.
    pair(401, kOtherSet, "C:\\data", "D:\\rep");
    // The monitored pair needs its volume GUIDs as well as its paths. Cases that answer VS or VD
    // place the submitted path on the same volume, and the others place it elsewhere.
    FileReplicationSubClient(401).setSourceGUID("VS");
    FileReplicationSubClient(401).setDestinationGUID("VD");
    // Each case gives one submitted pair, the GUIDs the clients answer for it and the expected
    // result. D:\rep\a below D:\rep is refused with volume VD but stored with VOTHER, so a
    // matching path alone is no overlap.
    struct Case {
        const char* what;
        std::string source, destination;
        std::string sourceGuid, destinationGuid;
        // Sent in the source client's record. A non-zero value says that the source path could not
        // be resolved.
        uint32_t eventId;
        uint32_t status;  // 0 with a conflict report
        const char* text;
        // Status 16 still stores the pair, but with the monitored parent as its source:
        // c:\DATA\sub becomes C:\data, found although the letter case differs. Status 17 stores
        // nothing.
        std::vector<std::string> rows;
    } cases[] = {
        {"destination below a live one on its volume",
         "F:\\x",
         "D:\\rep\\a",
         "VF",
         "VD",
         0,
         18,
         "Submitted destination path [D:\\rep\\a] and destination path [D:\\rep]",
         {}},
        {"the same path on another volume", "F:\\x", "D:\\rep\\a", "VF", "VOTHER", 0, 1, "", {"F:\\x>D:\\rep\\a"}},
        {"source below a monitored one",
         "c:\\DATA\\sub",
         "E:\\copy",
         "VS",
         "VE",
         0,
         16,
         "[c:\\DATA\\sub] changed to [C:\\data] as in Replication Set [otherset].",
         {"C:\\data>E:\\copy"}},
        {"source above a monitored one",
         "C:\\",
         "E:\\top",
         "VS",
         "VE",
         0,
         17,
         "Child of [C:] is already monitored in Replication Set [otherset] [C:\\data].",
         {}},
        {"a path without a GUID",
         "G:\\x",
         "E:\\g",
         "VG",
         "VE",
         Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC,
         0,
         "Failed to receive response from client to verify Source Path.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the pairs an earlier case stored in the Windows set. Pair 401 lies in set 40 and
        // stays as the one to compare with.
        sql("DELETE FROM APP_Application WHERE backupSet = 20 AND subclientName <> 'default'");
        peer.onEach(15521, {guidAnswer({{c.sourceGuid, c.eventId}}), guidAnswer({{c.destinationGuid, 0}})});
        const Reply reply = send(request(kWindowsSet, {{1, 0, c.source, c.destination}}));
        // Zero marks a conflict report, whose message is read from the destination-path item
        // rather than from a status text.
        if (c.status == 0) {
            EXPECT_EQ(replyStatus(reply), 0u);
            EXPECT_EQ(reply.item(itemId(Item::ConflictKind)).u32(), 3u);
            EXPECT_NE(reply.item(itemId(Item::ConflictDestinationPath)).data.find(c.text), std::string::npos);
        } else if (c.status == 1) {
            EXPECT_EQ(replyStatus(reply), 1u);
        } else {
            ASSERT_TRUE(reply.hasStatus());
            EXPECT_EQ(reply.status(), c.status);
            EXPECT_NE(reply.statusText().find(c.text), std::string::npos) << reply.statusText();
        }
        // Checked for each outcome, because a status other than 1 does not by itself mean that
        // nothing was stored.
        EXPECT_EQ(pairRows(kWindowsSet), c.rows);
    }
}

// A submitted mount point whose volume holds a monitored path of another
// set is refused; a path below a monitored mount point becomes that mount
// point. Each run whole.
TEST_F(ReplicationPairRequest, MountPointsNestedInMonitoredSources) {
    // Pair 401 is an ordinary path on volume VS and pair 402 a mount point on volume VM. Each case
    // answers one of these two GUIDs and so meets one of the two pairs.
    pair(401, kOtherSet, "C:\\data", "D:\\rep");
    FileReplicationSubClient(401).setSourceGUID("VS");
    pair(402, kOtherSet, "M:\\mnt", "D:\\mnt");
    FileReplicationSubClient(402).setSourceGUID("VM");
    // The flag makes the reply speak of a "Mount Path" and not of a plain path when the submitted
    // source is replaced by this one.
    FileReplicationSubClient(402).setIsMountPoint(true);
    const struct {
        const char* what;
        std::string source, sourceGuid, mountPath;
        std::string outcome;
    } cases[] = {
        {"a mount point on the volume of a monitored path", "N:\\mnt", "VS", "\\\\?\\N:\\mnt\\",
         R"(answer: legacy, result 0
status code 17 request 0x4D: These pairs cannot be added because a child is already being monitored.  Please change the child pair's source path to the current source path if desired.Child of Mount Path [N:\\mnt] is already monitored in Replication Set [otherset] [C:\\data].
rows: none
records: none
)"},
        {"a path below a monitored mount point", "M:\\mnt\\sub", "VM", "", R"(answer: legacy, result 0
status code 16 request 0x4D: These pairs were changed because a parent is already being monitored.[M:\\mnt\\sub] changed to Mount Path [M:\\mnt] as in Replication Set [otherset].
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=20 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=FLR<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ScReplicationPair pairId=4001 propType=10001 created=<time> modified=0 intVal=0 stringVal=M:\\mnt
+ APP_ScReplicationPair pairId=4001 propType=10002 created=<time> modified=0 intVal=0 stringVal=E:\\copy
+ APP_ScReplicationPair pairId=4001 propType=10004 created=<time> modified=0 intVal=0 stringVal=VM
+ APP_ScReplicationPair pairId=4001 propType=10005 created=<time> modified=0 intVal=0 stringVal=VE
+ APP_ScReplicationPair pairId=4001 propType=10012 created=<time> modified=0 intVal=0 stringVal=
+ APP_ScReplicationPair pairId=4001 propType=10013 created=<time> modified=0 intVal=0 stringVal=
+ APP_ScReplicationPair pairId=4001 propType=18 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=19 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=26 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=27 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=3 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=5 created=<time> modified=0 intVal=1 stringVal=NULL
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [20] Adv [0x0]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored at the end of each case, so both start from the same rows; the second relies on
        // it for its expected new id, 4001.
        const SavedRows saved;
        std::vector<std::string> mounts;
        if (!c.mountPath.empty()) mounts.push_back(c.mountPath);
        // The first list answers for the destination client and the second for the source, the
        // other way round from the GUID requests below.
        peer.onEach(KZSVCClientSession::kFixedVolumesByName, {{volumeList({})}, {volumeList(mounts)}});
        peer.onEach(15521, {guidAnswer({{c.sourceGuid, 0}}), guidAnswer({{"VE", 0}})});
        // The snapshot surrounds the handler alone, so the stored pairs and the scripted answers
        // do not appear as changes.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = callLegacyItems(
            "onMsgSetReplicationPairs", request(kWindowsSet, {{1, 0, c.source, "E:\\copy"}}), kAdmin, kOpenSession);
        // A new pair's name is made of the time.
        const std::string outcome = std::regex_replace(
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            std::regex("subclientName=FLR[0-9]+"), "subclientName=FLR<time>");
        EXPECT_EQ(outcome, c.outcome);
        saved.restore();
    }
}

TEST_F(ReplicationPairRequest, SourceAndDestinationOnOneVolumeAnswerAConflictReport) {
    // The set's destination is the source client itself, the one arrangement in which both paths
    // can lie on the same volume.
    replicationSet(kLoopSet, kSource, "loopset");
    // Both answers carry the same GUID. C:\a and C:\b do not contain each other, so it is the
    // shared volume that causes the conflict.
    peer.onEach(15521, {guidAnswer({{"VSAME", 0}}), guidAnswer({{"VSAME", 0}})});
    const Reply reply = send(request(kLoopSet, {{1, 0, "C:\\a", "C:\\b"}}));
    EXPECT_EQ(replyStatus(reply), 0u);
    EXPECT_EQ(reply.item(itemId(Item::ConflictKind)).u32(), 3u);
    // The first four bytes of the item's data come before the text and are skipped here.
    EXPECT_EQ(reply.item(itemId(Item::ConflictClient)).data.substr(4), "source.lan");
    EXPECT_EQ(reply.item(itemId(Item::ConflictReplicationSet)).data.substr(4), "loopset");
    EXPECT_TRUE(pairRows(kLoopSet).empty());
}

TEST_F(ReplicationPairRequest, MissingGuidAnswersRefuseTheRequest) {
    struct Case {
        const char* what;
        // The answers in the order they are used up. Each case has just one, with two GUIDs for
        // the three paths sent.
        std::vector<std::vector<PeerReply>> answers;
        // Decides who is asked first: with 84 the short answer meets the source paths, with 1090
        // it meets the destination paths, because the source client is not asked at all.
        uint32_t agent;
        const char* text;
    } cases[] = {
        {"two GUIDs for three source paths", {guidAnswer({{"A", 0}, {"B", 0}})}, 84, "verify Source Path"},
        {"type 1090 asks the destination only", {guidAnswer({{"A", 0}, {"B", 0}})}, 1090, "verify Destination Path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The set's stored agent type has to agree with the one in the request, so the rows are
        // changed before the request is sent.
        sql("UPDATE APP_Application SET appTypeId = ?1 WHERE backupSet = 20", {c.agent});
        sql("INSERT OR IGNORE INTO APP_JOVName (clientId, appTypeId) VALUES (11, ?1)", {c.agent});
        peer.onEach(15521, c.answers);
        const Reply reply = send(request(
            kWindowsSet, {{1, 0, "F:\\1", "E:\\1"}, {1, 0, "F:\\2", "E:\\2"}, {1, 0, "F:\\3", "E:\\3"}}, c.agent));
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_NE(reply.statusText().find(c.text), std::string::npos) << reply.statusText();
        // One missing GUID refuses the whole request; the two pairs that did get one are not
        // stored either.
        EXPECT_TRUE(pairRows(kWindowsSet).empty());
    }
}

TEST_F(ReplicationPairRequest, ClosedSessionsAndMissingRightsEndTheRequest) {
    // A closed session gets no reply at all, not even a refusal. The user has the rights here, so
    // the session is the only cause.
    EXPECT_TRUE(send(request(kUnixSet, {{1, 0, "C:\\a", "/a"}}), kAdmin, kClosedSession).empty());
    // User 10 has an open session but not the right on the set, and gets a refusal with a text and
    // an alert.
    const Reply refused = send(request(kUnixSet, {{1, 0, "C:\\a", "/a"}}), 10);
    ASSERT_TRUE(refused.hasStatus());
    EXPECT_EQ(refused.status(), 0u);
    EXPECT_FALSE(refused.statusText().empty());
    // The alert names the agent, client and set the right was checked on, once in its comment and
    // once in its detail line.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 12 user 10 halvorn 2 agent 84 comment [User [alice] does not have the right to "
                  "[Agent Management] on [Client [11] Agent [84] Instance [1] Backup set [30]]]",
                  "  5300011A [User [alice] does not have the right to [Agent Management] on [Client [11] Agent [84] "
                  "Instance [1] Backup set [30]]]"}));
    // The missing right is recorded as an alert and not as an audit entry.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    // A set of another client is refused even with the rights.
    sql("UPDATE APP_Application SET clientId = 12 WHERE backupSet = 30");
    // Sent as the administrator, so the rights check passes and the refusal comes from the set
    // belonging to client 12 instead of the request's client 11.
    const Reply foreign = send(request(kUnixSet, {{1, 0, "C:\\a", "/a"}}));
    ASSERT_TRUE(foreign.hasStatus());
    EXPECT_EQ(foreign.statusText(), "Failed to configure Replication Set.");
    EXPECT_TRUE(pairRows(kUnixSet).empty());
}

TEST_F(ReplicationPairRequest, AMountPointBelowASubmittedSourceAddsAPair) {
    // Destination volumes first, then the source's: C:\data\mnt is a mount
    // point, C:\data2 lies below no pair; the root of F: and a mount path of
    // three characters are too short to hold a child.
    peer.onEach(KZSVCClientSession::kFixedVolumesByName,
                {{volumeList({})},
                 {volumeList({"\\\\?\\c:\\data\\mnt\\", "\\\\?\\C:\\data2\\", "\\\\?\\F:\\", "\\\\?\\abc\\"})}});
    // Six GUIDs for each side although five pairs are submitted: the sixth is for the pair the
    // handler adds on finding the mount point.
    peer.onEach(15521, {guidAnswer({{"VS", 0}, {"VL", 0}, {"VX", 0}, {"VF", 0}, {"VA", 0}, {"VM", 0}}),
                        guidAnswer({{"VE", 0}, {"VE", 0}, {"VE", 0}, {"VE", 0}, {"VE", 0}, {"VE", 0}})});
    // The submitted pairs and the mount-point flags stored with each.
    struct Submitted {
        const char* what;
        std::string source, destination;
        // Entries read "property type=value" and are sorted by type. Of the five pairs only
        // C:\data2\logs lies below a reported mount path, so it alone has 26=1 and that path in
        // property 10012.
        std::vector<std::string> flags;
    };
    const Submitted submitted[] = {
        {"above a mount point, not below one", "C:\\data", "E:\\rep", {"18=0", "26=0", "27=0", "10012=", "10013="}},
        {"below C:\\data2", "C:\\data2\\logs", "E:\\logs", {"18=0", "26=1", "27=0", "10012=C:\\data2", "10013="}},
        {"beside C:\\data2, not below it", "C:\\data2x", "E:\\x", {"18=0", "26=0", "27=0", "10012=", "10013="}},
        {"below the root of F:", "F:\\files", "E:\\files", {"18=0", "26=0", "27=0", "10012=", "10013="}},
        {"below a mount path of three characters", "abc\\d", "E:\\abc", {"18=0", "26=0", "27=0", "10012=", "10013="}},
    };
    RequestItems items = head(kWindowsSet);
    // Asks the handler to look for mount points below the submitted sources. The pairs sent here
    // carry no state item, unlike those made by request().
    items.u32(itemId(Item::AutoDetectMountPoint), 1);
    for (const Submitted& pair : submitted)
        items.u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientId), 0)
            .text(itemId(Item::SourcePathForGuid), pair.source)
            .text(itemId(Item::DestinationPathForGuid), pair.destination);
    const Reply reply = send(items);
    EXPECT_EQ(replyStatus(reply), 1u);
    // The detected pair comes last. Its destination takes over the part below the source:
    // C:\data\mnt lies \mnt below C:\data, so E:\rep becomes E:\rep\mnt. C:\data2x begins with
    // C:\data2 but is no child of it, as the next character is not a separator.
    ASSERT_EQ(pairRows(kWindowsSet),
              (std::vector<std::string>{"C:\\data>E:\\rep", "C:\\data2\\logs>E:\\logs", "C:\\data2x>E:\\x",
                                        "F:\\files>E:\\files", "abc\\d>E:\\abc", "C:\\data\\mnt>E:\\rep\\mnt"}));
    // Ordered by id, the ids match the order of submission, with the detected pair at the end. The
    // flag checks below depend on this.
    const std::vector<std::string> ids =
        column("SELECT id FROM APP_Application WHERE backupSet = 20 AND subclientName <> 'default' ORDER BY id");
    bool mountPoint = false;
    // Starts at -1, so the 0 expected below has to come from the stored property. It marks a pair
    // the user did not submit.
    int addedBy = -1;
    FileReplicationSubClient detected(std::stoul(ids.back()));
    detected.getIsMountPoint(mountPoint);
    detected.getAddedByUser(addedBy);
    EXPECT_TRUE(mountPoint);
    EXPECT_EQ(addedBy, 0);
    // Covers the submitted pairs only; the list of ids is one longer.
    for (size_t k = 0; k < std::size(submitted); ++k) {
        SCOPED_TRACE(submitted[k].what);
        // Types below 10000 keep their value in intVal and the others in stringVal, so one query
        // can return both as text. Rows with a modified time are replaced values and are left out.
        EXPECT_EQ(column("SELECT propType || '=' || IIF(propType < 10000, intVal, stringVal) FROM "
                         "APP_ScReplicationPair WHERE pairId = ?1 AND propType IN (18, 26, 27, 10012, 10013) AND "
                         "modified = 0 ORDER BY propType",
                         {std::stoll(ids[k])}),
                  submitted[k].flags);
    }
}

TEST_F(ReplicationPairRequest, AFailedDeletionReachesTheSuccessReplyAndTheOthersStay) {
    pair(311, kUnixSet, "E:\\gone", "/rep/gone");
    // Pair 311 exists and 999 does not. The second deletion fails without undoing the first.
    const Reply reply = send(request(kUnixSet, {{2, 311, "", ""}, {2, 999, "", ""}}));
    // The reply has the form of a success, with items, but its status item is 0 and its text holds
    // the deletion's failure.
    EXPECT_EQ(replyStatus(reply), 0u);
    EXPECT_FALSE(replyText(reply).empty());
    EXPECT_TRUE(pairRows(kUnixSet).empty());
    // The end of the first pair's job went to the job manager; the client was told.
    bool completed = false;
    // The payload of the completion message is the deleted pair's id as one big-endian word. The
    // messages are searched as a whole, as others are received around it.
    for (const PeerMessage& message : peer.received())
        completed = completed || (message.messageType == JMAppMgr::kCompleteReplicationJob &&
                                  message.payload == ClientPeer::be32(311));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(notified(kUnixSet));
}

// A deletion whose transaction cannot start or commit keeps the pair: the
// success reply carries the deletion's failure, and the line says why.
TEST_F(ReplicationPairRequest, ADeletionNotCommittedKeepsThePair) {
    pair(311, kUnixSet, "E:\\kept", "/rep/kept");
    // The expected text is built from the program's own message, so a changed wording does not
    // break the test.
    const std::string failed = EvEvent().evPrintf(Msg::GUIMSG_APPMGR_DEL_FLR_PAIR_TRAN);
    for (const bool commitFails : {false, true}) {
        SCOPED_TRACE(commitFails ? "the commit fails" : "the start fails");
        // A new capture for each pass, so a line logged by the first pass cannot satisfy the
        // second.
        EvLogCapture log;
        Reply reply;
        if (commitFails) {
            // Lives only in this block, so that the checks after it read the database without the
            // failure in force.
            const FailingCommit failing;
            reply = send(request(kUnixSet, {{2, 311, "", ""}}));
        } else {
            // A lock held on the same database file keeps the deletion's transaction from
            // starting. It is released at the end of the block, before the pair is read back.
            const HeldDatabaseLock lock(dbPath());
            reply = send(request(kUnixSet, {{2, 311, "", ""}}));
        }
        EXPECT_EQ(replyStatus(reply), 0u);
        EXPECT_EQ(replyText(reply), failed);
        // The same pair serves both passes, so a deletion that slipped through in the first would
        // also show in the second.
        EXPECT_EQ(pairRows(kUnixSet).size(), 1u);
        EXPECT_TRUE(log.contains(commitFails ? "commit failed: " : "Failed to start transaction ["));
    }
}

// Offline mining among the set's options needs the snapshot driver on the
// destination; with it the option is stored, without it the request is
// refused. A pair's application list is stored with the pair.
TEST_F(ReplicationPairRequest, OfflineMiningNeedsTheDriverAndAPairKeepsItsApplicationList) {
    const struct {
        const char* what;
        // Run just before the snapshot to prepare the case, so the driver's property does not
        // appear among the rows the request changed.
        std::function<void()> world;
        // Options 0x3 set both bits, 0x2 mining alone and 0 neither. The first case is refused for
        // mining, yet its writers option stays stored; the second closes that row and opens one
        // with 0; the third closes the mining row. The property ids 4 to 7 show the chain, so the
        // cases cannot be reordered.
        RequestItems items;
        std::string outcome;
    } cases[] = {
        {"mining without the driver is refused", [] {},
         RequestItems(head(kWindowsSet)).u32(itemId(Item::ReplicationSetOptions), 0x3), R"(answer: legacy, result 0
status code 0 request 0x4D: Unable to set prepare recovery point for off line mining for Active Directory as Teskal is not installed on destination.
rows:
- APP_BackupSetName id=20 name=winset refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=20 name=winset refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=20 attrName=EngageAllVSSWriters attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Unable to set Exchange offline Mining flag as Teskal is not installed
)"},
        {"mining with the driver is stored",
         [] { ASSERT_EQ(ClientProperties(kWindowsDestination).setTeskalDriverInstalled(1, 7), 0); },
         RequestItems(head(kWindowsSet)).u32(itemId(Item::ReplicationSetOptions), 0x2), R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
- APP_BackupSetName id=20 name=winset refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=20 name=winset refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=4 componentNameId=20 attrName=EngageAllVSSWriters attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=20 attrName=EngageAllVSSWriters attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=20 attrName=EngageAllVSSWriters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=20 attrName=EnableADRPForOfflineMessageMining attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [20] Adv [0x1000]
)"},
        {"mining given up", [] {}, RequestItems(head(kWindowsSet)).u32(itemId(Item::ReplicationSetOptions), 0),
         R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
- APP_BackupSetName id=20 name=winset refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=20 name=winset refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=6 componentNameId=20 attrName=EnableADRPForOfflineMessageMining attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=20 attrName=EnableADRPForOfflineMessageMining attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=20 attrName=EnableADRPForOfflineMessageMining attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [20] Adv [0x1000]
)"},
        {"a new pair with its application list", [] {},
         RequestItems(request(kUnixSet, {{1, 0, "C:\\mail", "/rep/mail"}})).text(itemId(Item::PairAppList), "exchange"),
         R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=30 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=FLR<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ScReplicationPair pairId=4001 propType=10001 created=<time> modified=0 intVal=0 stringVal=C:\\mail
+ APP_ScReplicationPair pairId=4001 propType=10002 created=<time> modified=0 intVal=0 stringVal=/rep/mail
+ APP_ScReplicationPair pairId=4001 propType=10003 created=<time> modified=0 intVal=0 stringVal=exchange
+ APP_ScReplicationPair pairId=4001 propType=18 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=19 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=26 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=27 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=3 created=<time> modified=0 intVal=0 stringVal=NULL
+ APP_ScReplicationPair pairId=4001 propType=5 created=<time> modified=0 intVal=1 stringVal=NULL
records: none
log:
error EvAppMgr::onMsgSetReplicationPairs: Notified client [11] of RepSet [30] Adv [0x0]
)"},
    };
    for (const auto& c : cases) {
        c.world();
        // The set's change time an earlier case left, settled so that this run's shows.
        sql("UPDATE APP_BackupSetName SET modified = 0");
        // Taken after the change time is settled, for the same reason as in the other tests: only
        // the handler's own writes may count.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = callLegacyItems("onMsgSetReplicationPairs", c.items, kAdmin, kOpenSession);
        // A new pair's name holds the time it was made in.
        const std::string outcome =
            std::regex_replace(outcomeText(legacyAnswerText(answer.result, withSettledTime(answer.reply)),
                                           before.changesTo(RowSnapshot::take())),
                               std::regex("subclientName=FLR[0-9]+"), "subclientName=FLR<time>");
        EXPECT_EQ(outcome, c.outcome) << c.what;
    }
}

// A request that adds a pair and moves another, with a read denied: the
// session's read ends it unanswered, the rights' read refuses it with its
// alert, a read of the set's facts or of a pair fails it with nothing
// written, a read of the live pairs of the destination passes them over, and
// a read of the second pair's store keeps the first pair alone. (Read 8,
// the source client's host, ends in the wait for a client never reached.)
TEST_F(ReplicationPairRequest, AReadDeniedEndsTheRequestOrPassesThePairOver) {
    pair(303, kUnixSet, "E:\\old", "/rep/old");
    // In the New state the update in this request is allowed, so a failure comes from the denied
    // read and not from the pair's state.
    FileReplicationSubClient(303).setPairState(0);
    // Stored before this second: a change keeps the row it replaces.
    sql("UPDATE APP_ScReplicationPair SET created = created - 100");
    sql("UPDATE APP_BackupSetName SET modified = 0");
    // One complete run of the request, reduced to text. It is repeated for each denied read, and
    // the harness adds the rows and records to the text.
    const auto answer = [&] {
        const LegacyAnswer a =
            callLegacyItems("onMsgSetReplicationPairs",
                            request(kUnixSet, {{1, 0, "C:\\mail", "/rep/mail"}, {3, 303, "E:\\old", "/rep/moved"}}),
                            kAdmin, kOpenSession);
        return legacyAnswerText(a.result, withSettledTime(a.reply));
    };
    // The two rows a new pair brings besides its properties: its subclient and the instance name.
    const std::string added =
        "+ APP_Application id=4001 clientId=11 appTypeId=84 instance=1 backupSet=30 appNumber=0 dataArchGrpID=0 "
        "logArchGrpID=0 refTime=0 modified=<time> subclientName=FLR<time> subclientStatus=0 hjpId=0 hjpTime=0 "
        "origHJId=0 GUID=\n"
        "+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 "
        "GUID=\n";
    std::string addedPair =
        R"(+ APP_ScReplicationPair pairId=4001 propType=10001 created=<time> modified=0 intVal=0 stringVal=C:\\mail
+ APP_ScReplicationPair pairId=4001 propType=10002 created=<time> modified=0 intVal=0 stringVal=/rep/mail
)";
    // A moved destination takes three lines: the open row as it was, the new open row, and the old
    // value closed with a time.
    std::string movedPair =
        R"(- APP_ScReplicationPair pairId=303 propType=10002 created=<time> modified=0 intVal=0 stringVal=/rep/old
+ APP_ScReplicationPair pairId=303 propType=10002 created=<time> modified=0 intVal=0 stringVal=/rep/moved
+ APP_ScReplicationPair pairId=303 propType=10002 created=<time> modified=<time> intVal=0 stringVal=/rep/old
)";
    // Both pairs get the same six properties, with 5 set to 1 and the rest to 0. The types are
    // listed in text order, 27 before 3, because the expected rows are compared as sorted text.
    for (const int id : {303, 4001})
        for (const auto& [type, value] :
             std::vector<std::pair<int, int>>{{18, 0}, {19, 0}, {26, 0}, {27, 0}, {3, 0}, {5, 1}})
            (id == 303 ? movedPair : addedPair) +=
                "+ APP_ScReplicationPair pairId=" + std::to_string(id) + " propType=" + std::to_string(type) +
                " created=<time> modified=0 intVal=" + std::to_string(value) + " stringVal=NULL\n";
    const std::string storedAnswer = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x4D
rows:
)";
    // The shared beginning of the failures. Some leave no rows and some leave the first pair, so
    // the rows are added by each group below.
    const std::string failed =
        "answer: legacy, result 0\nstatus code 0 request 0x4D: Failed to configure Replication Set.\n";
    // Groups the reads by outcome and turns them into one entry per read number. Number 0 denies
    // nothing and gives the plain success. Read 1 ends without a reply and read 9 raises the
    // alert. Reads 113, 114, 117 and 118 come after the first pair is committed, so its rows stay.
    // Numbers without an entry, such as 31 to 34, are not run.
    const std::map<int, std::string> expected = byRead({
        {{0, 2, 7, 12, 20, 21, 22, 23, 26, 27, 28, 29, 30, 59, 101, 102, 115, 116, 127, 128},
         storedAnswer + added + movedPair + addedPair + "records: none\n"},
        {{1}, "answer: legacy, result 0\nno reply\nrows: none\nrecords: none\n"},
        {{3,  4,  5,  6,  10, 11, 13, 14, 15, 16, 17, 18, 19, 24, 25, 35,  36,  52,  53, 60,
          61, 70, 71, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 103, 104, 105},
         failed + "rows: none\nrecords: none\n"},
        {{9}, R"(answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 appTypeId=84 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited comments=Permission denied: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x5300011A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011A argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
        {{113, 114, 117, 118}, failed + "rows:\n" + added + addedPair + "records: none\n"},
    });
    // Holds the rows as prepared above. Each run writes, so without going back to them a later run
    // would start with the pair already added and moved.
    const SavedRows saved;
    // Of the reads that repeat for each live pair of the destination, those of the first.
    EXPECT_EQ(runWithReadDenied(0, answer).reads, 128);
    for (const auto& [nth, outcome] : expected) {
        // Comes before the run and not after it, because the counting run has already changed the
        // rows.
        saved.restore();
        EXPECT_EQ(std::regex_replace(runWithReadDenied(nth, answer).outcome, std::regex("subclientName=FLR[0-9]+"),
                                     "subclientName=FLR<time>"),
                  outcome)
            << "read " << nth << " denied";
    }
}

}  // namespace replication_pair_request_test
