/*
 * Drives subclient edits of agent type 47 against a scripted replication manager and pins their
 * outcomes: the answer, the changed rows, the records and the log. The fixture seeds one subclient
 * and publishes a ClientPeer as the manager; a test stores properties directly, scripts the peer's
 * replies, builds a request from qrItems and sends it. The reply builders put together the
 * manager's byte payloads, and messagesOf with wordAt read back what the edit asked of it. Scripts
 * must stand before the request is sent, since the edit queries the manager while it runs. Some
 * tests repeat an edit with single reads or writes refused, resetting the store between runs.
 */
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "platform/services/ReplicationMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qr_snapshot_items_test {

// The agent type and the backup set id of the seeded subclient. The set id is visible in the
// expected answers as a little-endian word: 41 is 0x29, which prints as ")" in "2012
// BackupSetEntry: )\x00\x00\x00qr set". SetUp and addQrSubclient write the type as a plain 47, so
// a new value has to go there too.
constexpr uint32_t kQr = 47, kQrSet = 41;

// Adds the terminator as a char: appending the literal "\0" would add nothing, because a C string
// ends at its first zero byte. An empty text becomes one zero byte.
std::string nul(const std::string& text) { return text + '\0'; }
// Takes a signed value so that ids, kinds and results can be passed as they are; the cast wraps a
// negative number modulo 2 to the 32nd, so -1 goes out as four 0xFF bytes.
std::string be32(int32_t value) { return ClientPeer::be32(static_cast<uint32_t>(value)); }

// Answers of a scripted replication manager: result 0, no error text, the record.
PeerReply answer(unsigned long request, const std::string& record) {
    // A reply is typed with its request's number plus one, and starts with the result word and the
    // error text before the record. For policy(12, 5) the payload is 4 bytes of zero, 1
    // terminator, then 4 + 7 + 4 bytes of record, 20 in all.
    return ClientPeer::single(static_cast<uint32_t>(request + 1), be32(0) + nul("") + record);
}
// The engine number is the part the edit acts on: a change of policy from engine 5 to engine 6 or
// 9 sets off the checks and the volume updates, while the name is the same for each policy.
PeerReply policy(int32_t id, int32_t engine) {
    return answer(ReplicationMgr::kQueryReplicationPolicy, be32(id) + nul("policy") + be32(engine));
}
// Builds the part that both engine replies share. The kind is the last word, so engineV3 can
// append its extra text after it. The order of the fields matters, because the payload carries no
// names or tags and is read by position.
std::string engineRecord(int32_t id, int32_t kind) {
    // The four zero bytes have to be given with a count. They hold the place between the name and
    // the texts, and without them the six texts would be read four bytes off.
    std::string record = be32(id) + nul("engine") + std::string(4, '\0');
    // Each text names its engine and its place, so a test can tell where a text in an update came
    // from: engine 9 gives e9t1 to e9t6, and e9t3 is its third.
    for (int i = 1; i <= 6; ++i) record += nul("e" + std::to_string(id) + "t" + std::to_string(i));
    return record + be32(0) + be32(kind);
}
// Answers the engine query that a change of policy makes. The tests script this one for QrPolicy
// edits and engineV3 for the check of a new volume, so the two are not interchangeable in a
// script.
PeerReply engine42(int32_t id, int32_t kind) {
    return answer(ReplicationMgr::kQuerySnapEngineInfo42, engineRecord(id, kind));
}
// Differs from engine42 in the request it answers and in one more text after the kind, so the kind
// is no longer the payload's last word.
PeerReply engineV3(int32_t id, int32_t kind) {
    return answer(ReplicationMgr::kQuerySnapEngineInfoV3, engineRecord(id, kind) + nul("seventh"));
}
// The volume and engine words come first, then three groups of a number and two texts. The engine
// word is what the edit compares with the policy's engine, so the tests choose it to match or to
// differ.
PeerReply volumeParams(int32_t volume, int32_t engine) {
    std::string record = be32(volume) + be32(engine);
    // Group g carries texts 2g - 1 and 2g: group 1 has v1 and v2, group 2 has v3 and v4, group 3
    // has v5 and v6. An update's payload is checked for the same grouping with the new engine's
    // texts.
    for (int group = 1; group <= 3; ++group)
        record += be32(group) + nul("v" + std::to_string(2 * group - 1)) + nul("v" + std::to_string(2 * group));
    return answer(ReplicationMgr::kQueryVolSnapParams, record);
}
PeerReply done(unsigned long request) { return answer(request, ""); }
// A refusal ends after the text: there is no record. The text travels on into the outcome, as the
// log lines "no such volume" and "refused by the manager" show. The result matters too, since
// kNothingToRemove lets a commit go through where 5 stops it.
PeerReply failed(unsigned long request, int32_t result, const std::string& text) {
    return ClientPeer::single(static_cast<uint32_t>(request + 1), be32(result) + nul(text));
}

// The big-endian 32-bit word at `offset` of a payload.
int32_t wordAt(const std::string& payload, size_t offset) {
    // Collected in an unsigned value, so that shifting a high byte into the top bits stays
    // defined, and made signed only at the end. The caller has to pass a payload with at least
    // four bytes from offset on.
    uint32_t value = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended into the
    // higher bytes. The shift binds tighter than the or, so bytes 00 00 01 02 run through 0, 0, 1
    // and end at 258.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(payload[offset + i]);
    return static_cast<int32_t>(value);
}

// Adds a seeded subclient of agent type 47 and a scripted manager to the edit fixture. Google Test
// makes a new object for each test, so scripts and received messages start empty, and counts taken
// with messagesOf cover the running test alone.
class QrSnapshotItemsTest : public SubclientEditFixture {
protected:
    // The order follows the references: the base prepares the store, the agent and the backup set
    // come before the subclient that names them, and the manager is published last but before a
    // test can send an edit.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedAgent(5, 47);
        // The modified time is the one qrItems sends with each edit. The two must agree, or the
        // edit is taken for one made from an out-of-date view and refused.
        seedBackupSet(kQrSet, "qr set").modified(kWeeklyTime).status(8);
        // The first subclient added here gets id 6, which the expected texts carry as entityId=6
        // and componentNameId=6; a subclient seeded before it would shift them.
        qr = addQrSubclient("volumes");
        // Names the peer as the manager in a settings file under the test's own directory, which
        // is how the code under test finds it. WithoutAReplicationManagerTheCheckFailsWithAText
        // undoes this by pointing the settings at another file.
        replication.publish(ReplicationMgr::kServiceHost, tempDir().file("platform.ini"));
    }

    static uint32_t addQrSubclient(const char* name) {
        seedSubclient(5, 47, KZ_DEFAULT_INSTANCE_ID, kQrSet, name).dataPolicy(1).logPolicy(1);
        // Finds the new row by the highest id, which holds because ids grow and nothing else adds
        // a subclient between the two statements.
        return static_cast<uint32_t>(number("SELECT MAX(id) FROM APP_Application"));
    }
    // Puts a property in the store past the edit code, so no record is made and the type is always
    // 1. A modified time of 0 marks the row as the current one: an edit closes such a row by
    // giving it a time and adds another. That is why a seeded policy appears with attrType=1 and
    // its successor with attrType=7.
    static void setProperty(uint32_t subclient, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, ?2, 1, "
            "?3, 0)",
            {subclient, name, value});
    }

    // The opening that the edits of this fixture share: agent, backup set, the set's time and the
    // subclient. Tests append their own items behind it, because an item works on the subclient
    // the earlier items have picked; failures while loading it are logged as "Failed to create",
    // before an appended item is reached.
    RequestItems qrItems(uint32_t subclient) const {
        RequestItems items = agentItems(3, kQr, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kQrSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient);
        return items;
    }
    // Filters the received messages by type and keeps their order of arrival, so a test can check
    // the sequence of volumes as well as the count. It copies the messages at the time of the
    // call; a list taken earlier does not grow.
    std::vector<PeerMessage> messagesOf(unsigned long type) const {
        std::vector<PeerMessage> found;
        for (const PeerMessage& message : replication.received())
            if (message.messageType == type) found.push_back(message);
        return found;
    }

    // Plays the manager: answers by the script set for a request type and keeps what it received.
    // A test has to set the script before it sends its edit.
    ClientPeer replication;
    uint32_t qr = 0;
};

// With no policy stored there is no old engine to compare with, so the number is taken as it
// comes: the manager has no script here and must not be asked. The later tests store policy 12
// first to get the engine comparison.
TEST_F(QrSnapshotItemsTest, APolicyOnASubclientWithoutOneIsSetWithoutChecks) {
    RequestItems items = qrItems(qr);
    // No SubclientCommit follows, and the row is stored all the same. What the commit adds can be
    // seen in the tests that send it: the entry items in the answer and an audit record.
    items.u32(itemId(Item::QrPolicy), 12);
    {
        // whole gives back both the answer and the printed outcome of the edit. The local name
        // answer hides the reply builder answer inside this block.
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        // The new row has attrType=7, unlike the type 1 that setProperty writes, and modified=0,
        // which makes it the current one.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
records: none
)");
    }
    EXPECT_EQ(property(qr, "QR Policy Id"), "12");
    // Looks at all messages, not just policy queries, so an engine or volume query would fail the
    // test too.
    EXPECT_TRUE(replication.received().empty()) << "no policy before: nothing asked of the replication manager";
}

// The policy's write refused: the edit fails with nothing kept.
TEST_F(QrSnapshotItemsTest, APolicyWhoseWriteIsRefusedFailsTheEdit) {
    RequestItems items = qrItems(qr);
    items.u32(itemId(Item::QrPolicy), 12);
    // Refuses the first write to the property table while this object lives, so it has to be made
    // before the edit is sent and stay in scope until the answer is in.
    const FailingWrite refused("APP_SubClientProp", 1);
    const auto [answer, outcome] = whole([&] { return send(items); });
    // A refused write shows as error [19] here and in the other write lists, a refused read often
    // as [23] or [-1]. The edit gives result 1 with no status text, unlike the overlap refusal
    // below, which explains itself to the caller.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the QR policy, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)");
}

// Two subclients map volume 3 to the same path, and the new policy brings another engine. The
// parameters belong to the volume, so a change for one subclient would reach the other; the edit
// is refused with a reason before the volume updates start.
TEST_F(QrSnapshotItemsTest, AnEngineChangeOverOverlappingContentIsRefused) {
    const uint32_t other = addQrSubclient("other");
    setProperty(qr, "QR Policy Id", "12");
    // A map is one text with a line per volume: the number, a tab, the path, a newline. Further
    // paths of a volume follow after more tabs, as in "1\t/new\t/other\n".
    setProperty(qr, "QR Volumes", "3\t/data\n");
    setProperty(other, "QR Volumes", "3\t/data\n");
    // onEach hands out its replies one request at a time, so the order has to be that of the
    // queries: the stored policy 12 first, with engine 5, then the requested policy 14, with
    // engine 6. The differing engines are what makes the overlap matter.
    replication.onEach(ReplicationMgr::kQueryReplicationPolicy, {{policy(12, 5)}, {policy(14, 6)}});
    RequestItems items = qrItems(qr);
    items.u32(itemId(Item::QrPolicy), 14);
    auto [answer, outcome] = whole([&] { return send(items); });
    // Result 1 and status 0 with a text: the caller learns why. The log names the overlap, while
    // the text sent to the caller speaks of the engines.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: The snapshot engine of the content volume is not the snapshot engine of the subclient's QR policy.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Cannot update subclient's QR Policy because overlapping content was detected
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)");
    EXPECT_FALSE(edited(answer));
    // Stops the test when no status came back, since the two checks below read it.
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    // Compares with the message catalogue rather than a copied sentence, so it ties the answer to
    // the message and not to its wording.
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::SnapshotEngineNotPolicyEngine));
    EXPECT_EQ(property(qr, "QR Policy Id"), "12");
    // Shows that the refusal comes before the manager is told to change a volume; a rollback of
    // the store would not take such an update back.
    EXPECT_TRUE(messagesOf(ReplicationMgr::kUpdateVolSnapParam).empty());
}

// The subclient alone maps these volumes, so the change from engine 5 to engine 9 goes through.
// For each volume its parameters are queried and then updated with the new engine's number and
// texts.
TEST_F(QrSnapshotItemsTest, AnEngineChangeRewritesTheParametersOfEveryVolume) {
    setProperty(qr, "QR Policy Id", "12");
    setProperty(qr, "QR Volumes", "1\t/a\n2\t/b\n3\t/c\n");
    replication.onEach(ReplicationMgr::kQueryReplicationPolicy, {{policy(12, 5)}, {policy(14, 9)}});
    replication.on(ReplicationMgr::kQuerySnapEngineInfo42, {engine42(9, 3)});
    // on gives the same reply to each query, so the record says volume 1 for volumes 2 and 3 as
    // well. The volumes are therefore told apart below by the number in the queries, not by the
    // one in the updates.
    replication.on(ReplicationMgr::kQueryVolSnapParams, {volumeParams(1, 5)});
    replication.on(ReplicationMgr::kUpdateVolSnapParam, {done(ReplicationMgr::kUpdateVolSnapParam)});
    RequestItems items = qrItems(qr);
    items.u32(itemId(Item::QrPolicy), 14);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        // The old policy row is closed with a time and stays in the table; the new one gets id 3,
        // because id 2 is the volume map, which the edit leaves alone.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records: none
)");
    }
    EXPECT_EQ(property(qr, "QR Policy Id"), "14");

    // The first word of a query is the volume number, and the order 1, 2, 3 is that of the lines
    // in the stored map.
    std::vector<int32_t> queried;
    for (const PeerMessage& message : messagesOf(ReplicationMgr::kQueryVolSnapParams))
        queried.push_back(wordAt(message.payload, 0));
    EXPECT_EQ(queried, (std::vector<int32_t>{1, 2, 3}));
    const std::vector<PeerMessage> updates = messagesOf(ReplicationMgr::kUpdateVolSnapParam);
    // The count is checked by itself, because the loop below passes on an empty list.
    ASSERT_EQ(updates.size(), 3u);
    // The engine's six texts fall in pairs into the three numbered groups: e9t1 and e9t2 into
    // group 1, e9t3 and e9t4 into group 2, e9t5 and e9t6 into group 3. This is the layout
    // volumeParams uses after its first two words.
    const std::string texts =
        be32(1) + nul("e9t1") + nul("e9t2") + be32(2) + nul("e9t3") + nul("e9t4") + be32(3) + nul("e9t5") + nul("e9t6");
    for (const PeerMessage& update : updates) {
        EXPECT_EQ(wordAt(update.payload, 4), 9) << "the new engine";
        // The groups start at byte 8, behind the volume and engine words. The comparison runs to
        // the end of the payload, so bytes after the sixth text would fail it as well.
        EXPECT_EQ(update.payload.substr(8), texts) << "the new engine's six texts";
    }
}

// The store and the manager change in one edit, and the manager can still refuse after the policy
// has been accepted. The edit then fails as a whole and policy 12 stays current; the row is
// checked, because the answer alone would not show it.
TEST_F(QrSnapshotItemsTest, AFailedVolumeUpdateTakesThePolicyChangeBack) {
    setProperty(qr, "QR Policy Id", "12");
    setProperty(qr, "QR Volumes", "1\t/a\n");
    replication.onEach(ReplicationMgr::kQueryReplicationPolicy, {{policy(12, 5)}, {policy(14, 9)}});
    replication.on(ReplicationMgr::kQuerySnapEngineInfo42, {engine42(9, 3)});
    replication.on(ReplicationMgr::kQueryVolSnapParams, {volumeParams(1, 5)});
    // One volume is enough, as its only update is the one that fails; result 5 is a failure the
    // edit does not excuse.
    replication.on(ReplicationMgr::kUpdateVolSnapParam,
                   {failed(ReplicationMgr::kUpdateVolSnapParam, 5, "volume is busy")});
    RequestItems items = qrItems(qr);
    items.u32(itemId(Item::QrPolicy), 14);
    EXPECT_FALSE(edited(send(items)));
    EXPECT_EQ(property(qr, "QR Policy Id"), "12");
}

// A policy change from 12 (engine 5) to 14 (engine 9) over two volumes, the
// replication manager failing at each of its steps in turn, then answering
// them all: each run's whole outcome; then the change with each of its
// reads refused in turn.
TEST_F(QrSnapshotItemsTest, EachStepOfAnEngineChangeFailing) {
    setProperty(qr, "QR Policy Id", "12");
    setProperty(qr, "QR Volumes", "1\t/a\n2\t/b\n");
    // One run of the edit. The step to fail is chosen by its request number, and for the policy
    // query also by the policy, because that request is sent twice in one edit.
    struct Case {
        const char* what;
        unsigned long failing;  // the request the manager fails; 0: none
        int32_t policy;         // the policy it fails to give, of kQueryReplicationPolicy
        const char* outcome;
    };
    // The five failing cases come first and leave the rows as they were, so each next case starts
    // from policy 12; the case that succeeds stores policy 14 and has to stay last. The two policy
    // queries can be told apart by the log: "QR policy information" for the stored policy, "QR
    // Policy information" for the new one. A refusal of a volume step puts the manager's own text
    // in the log.
    const Case cases[] = {
        {"the stored policy unknown", ReplicationMgr::kQueryReplicationPolicy, 12, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not retrieve QR policy information
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)"},
        {"the new policy unknown", ReplicationMgr::kQueryReplicationPolicy, 14, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not retrieve QR Policy information
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)"},
        {"the new engine unknown", ReplicationMgr::kQuerySnapEngineInfo42, 0, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not query Snap Engine information
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)"},
        {"a volume's parameters unknown", ReplicationMgr::kQueryVolSnapParams, 0, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: refused by the manager
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)"},
        {"a volume's update refused", ReplicationMgr::kUpdateVolSnapParam, 0, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: refused by the manager
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
)"},
        {"every step answered", 0, 0, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
)"},
    };
    // The steps scripted by one shared handler; the policy query has its own, since its reply
    // depends on the policy asked for.
    const unsigned long steps[] = {ReplicationMgr::kQuerySnapEngineInfo42, ReplicationMgr::kQueryVolSnapParams,
                                   ReplicationMgr::kUpdateVolSnapParam};
    // Sets the replies for one case. answerWith replaces the handler of the case before, so the
    // script of the final case, where nothing fails, is still in place for the refused reads after
    // the loop.
    auto script = [&](const Case& c) {
        // The case is copied into the handler, which the peer goes on calling after script has
        // returned.
        replication.answerWith(ReplicationMgr::kQueryReplicationPolicy, [c](const PeerMessage& message) {
            const int32_t id = wordAt(message.payload, 0);
            // Both conditions are needed: the edit asks for policy 12 and then for 14 with the
            // same request, and a case fails only one of them. For "the new policy unknown", id 12
            // is answered with engine 5 and id 14 gets the refusal.
            if (c.failing == ReplicationMgr::kQueryReplicationPolicy && id == c.policy)
                return std::vector<PeerReply>{failed(ReplicationMgr::kQueryReplicationPolicy, 7, "no such policy")};
            // Policy 12 has engine 5 and the other one 9, so the engines differ and the edit goes
            // on to the volume steps.
            return std::vector<PeerReply>{policy(id, id == 12 ? 5 : 9)};
        });
        for (unsigned long step : steps) {
            // step is copied because it is the loop's variable; a reference would be dead by the
            // time a message arrives.
            replication.answerWith(step, [c, step](const PeerMessage& message) {
                // The refusal is tested before the ordinary replies, so one handler serves the
                // case that fails its step and the cases that do not. In the last case failing is
                // 0, which matches no step.
                if (c.failing == step) return std::vector<PeerReply>{failed(step, 5, "refused by the manager")};
                if (step == ReplicationMgr::kQuerySnapEngineInfo42) return std::vector<PeerReply>{engine42(9, 3)};
                // Echoes the volume asked for, so volumes 1 and 2 each get a record under their
                // own number, still with the old engine 5.
                if (step == ReplicationMgr::kQueryVolSnapParams)
                    return std::vector<PeerReply>{volumeParams(wordAt(message.payload, 0), 5)};
                return std::vector<PeerReply>{done(step)};
            });
        }
    };
    RequestItems items = qrItems(qr);
    // The commit comes last: it closes the edit, adds the entry items to the answer and writes the
    // audit record, and the steps that fail there are logged under item 4014.
    items.u32(itemId(Item::QrPolicy), 14).u32(itemId(Item::SubclientCommit), 0);
    auto outcome = [&] {
        // Brings the set's time back to the one the request carries, so that a run is not refused
        // as out of date because of the run before it. It comes before the snapshot, or it could
        // itself be counted as a change.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        // The difference between two snapshots covers what the edit changed itself, and "rows:
        // none" in the failing cases shows that the rollback left nothing behind.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        return outcomeText(answerText(answer), before.changesTo(RowSnapshot::take()));
    };
    // Made before the loop although it is used after it: the last case leaves policy 14 in the
    // store, and the runs below start from policy 12 again, the state at this point. Made after
    // the loop, it would start them from a policy that already equals the requested one.
    ReadsDeniedInTurn runs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script(c);
        EXPECT_EQ(outcome(), c.outcome);
    }
    // The reads are numbered in the order the edit makes them and shown with their table; a read
    // whose outcome was seen before only names its number. Refusing reads 2 to 14 does not stop
    // the edit, and at most costs a log line or an empty name in the audit record, as in reads 10
    // and 11. Of the later ones, reads 15, 21 and 26 to 30 fail the loading of the subclient, 31
    // to 34 the policy item and 35 to 44 the commit.
    EXPECT_EQ(runs.outcomes([&] { return answerText(send(items)); }), R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[47]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
10 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
11 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QR Policy Id attrType=1 attrVal=12 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Policy Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
12 APP_jOVType: outcome #3
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #3
15 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
16 APP_Halvorn: outcome #3
17 APP_Client: outcome #3
18 APP_jOVType: outcome #3
19 APP_InstanceName: outcome #3
20 APP_BackupSetName: outcome #3
21 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [47] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
22 APP_BackupSetName: outcome #3
23 APP_BackupSetName: outcome #3
24 APP_Application: outcome #3
25 APP_BackupSetProp: outcome #3
26 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
27 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_InstanceName: outcome #10
29 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for repconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_SubClientProp: outcome #11
31 APP_Application: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to retrieve list of subclients with overlapping content. Error [524292]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
32 APP_EntityContent: outcome #13
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to retrieve the QR volume map, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
33 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to retrieve the QR volume map, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11642]
34 APP_SubClientProp: outcome #14
35 UMBrowserSessions: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_Client: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_Client: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 APP_ClientProp: outcome #16
39 APP_InstanceName: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 APP_BackupSetName: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_Application: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
42 APP_Application: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
43 TM_Task: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
44 APP_BackupSetName: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

// The first ReplicatedVolume item of a request starts a new map instead of adding to the stored
// one. Volumes that were stored before go in unchecked; a volume new to the subclient has to have
// an engine like the policy's. Here volume 1 is kept, 2 is dropped, 4 is accepted and 6 is
// refused, in one request that still succeeds.
TEST_F(QrSnapshotItemsTest, TheFirstVolumeOfARequestEmptiesTheMapAndNewVolumesMustShareTheEngine) {
    setProperty(qr, "QR Policy Id", "12");
    // Volume 1 will come again with other paths, and volume 2 will not be sent, which is what
    // drops it.
    setProperty(qr, "QR Volumes", "1\t/old\n2\t/gone\n");
    replication.on(ReplicationMgr::kQueryReplicationPolicy, {policy(12, 5)});
    // Volume 4 has engine 7 and the policy engine 5; kinds 7 and 7 count as one.
    replication.onEach(ReplicationMgr::kQueryVolSnapParams, {{volumeParams(4, 7)}, {volumeParams(6, 8)}});
    // The replies follow the order of the queries: for volume 4 its engine 7 and then the policy's
    // engine 5, both of kind 7, and for volume 6 its engine 8 of kind 2. Engine numbers that
    // differ are thus not yet a refusal; the kinds decide.
    replication.onEach(ReplicationMgr::kQuerySnapEngineInfoV3, {{engineV3(7, 7)}, {engineV3(5, 7)}, {engineV3(8, 2)}});
    // The manager having nothing to remove is reported as a failure, and the commit accepts it:
    // the edit below ends with result 0.
    replication.on(ReplicationMgr::kRemoveVolSnapParam,
                   {failed(ReplicationMgr::kRemoveVolSnapParam, ReplicationMgr::kNothingToRemove, "no parameters")});
    RequestItems items = qrItems(qr);
    // The number with the item is the volume, the text its paths separated by tabs. The items are
    // taken in the order sent, which decides the order of lines in the stored map.
    items
        .numbered(itemId(Item::ReplicatedVolume), 1, "/new\t/other")  // in the map before: no check
        .numbered(itemId(Item::ReplicatedVolume), 4, "/four")
        .numbered(itemId(Item::ReplicatedVolume), 6, "/six")  // engine kind 2: refused, the walk goes on
        .u32(itemId(Item::SubclientCommit), 0);
    auto [answer, outcome] = whole([&] { return send(items); });
    // Two statuses come back: 0 for the refused volume and, after the entry items, 1 for the edit.
    // The rows show how the map is written: each accepted volume stores the whole map again. Row
    // 2, the seeded map, is closed; row 3 holds volume 1 alone and is closed in the same edit; row
    // 4 holds volumes 1 and 4 and stays current with modified=0. Volume 6 adds no row.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 0 request 0x29: The snapshot engine of the content volume is not the snapshot engine of the subclient's QR policy.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n2\t/gone\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n2\t/gone\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/new\t/other\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/new\t/other\n4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::setVolumesForSubclient: Content volume's snap engine is different from subclient's snap engine
)");
    EXPECT_EQ(answer.result, 0);
    // Both new paths of volume 1 are kept, in place of /old, and volumes 2 and 6 are missing.
    EXPECT_EQ(property(qr, "QR Volumes"), "1\t/new\t/other\n4\t/four\n");
    std::vector<std::pair<uint32_t, std::string>> statuses;
    // Gathers the status frames, those of kind 2, as pairs of code and text. A frame without items
    // counts as an empty text, so that items[0] is read only where it exists.
    for (const ReplyFrame& frame : answer.reply.frames)
        if (frame.kind == 2) statuses.emplace_back(frame.flushCode, frame.items.empty() ? "" : frame.items[0].data);
    // Has to stop the test, because statuses[0] and statuses[1] are read next.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], std::make_pair(0u, EvEvent().evPrintf(Msg::SnapshotEngineNotPolicyEngine)))
        << "the refused volume's reason";
    EXPECT_EQ(statuses[1].first, 1u) << "then the edit's success";
    // Volume 1 is still mapped and volume 4 is new, so just volume 2 has parameters to remove. The
    // removal waits until the commit, when the request's map is complete: after the first volume
    // item alone, volumes still to come would look dropped.
    const std::vector<PeerMessage> removals = messagesOf(ReplicationMgr::kRemoveVolSnapParam);
    ASSERT_EQ(removals.size(), 1u) << "the dropped volume's parameters are removed at the commit";
    EXPECT_EQ(wordAt(removals[0].payload, 0), 2);
}

// A new volume of the map, its engine the policy's: the whole edit; its
// engine check failing; the dropped volume's parameters not removed; then
// each of its writes and each of its reads refused in turn.
TEST_F(QrSnapshotItemsTest, ANewVolumeWithEachStepRefused) {
    setProperty(qr, "QR Policy Id", "12");
    setProperty(qr, "QR Volumes", "1\t/old\n");
    // The handler reads this flag, as another reads removalFails, through a reference at the time
    // of a message, so a later assignment changes the replies without a new script.
    bool volumeKnown = true;
    replication.answerWith(ReplicationMgr::kQueryReplicationPolicy,
                           [](const PeerMessage&) { return std::vector<PeerReply>{policy(12, 5)}; });
    // The volume asked for comes back with engine 5, the policy's own. With equal engine numbers
    // no engine query is needed, which is why none is scripted in this test.
    replication.answerWith(ReplicationMgr::kQueryVolSnapParams, [&volumeKnown](const PeerMessage& message) {
        if (!volumeKnown)
            return std::vector<PeerReply>{failed(ReplicationMgr::kQueryVolSnapParams, 5, "no such volume")};
        return std::vector<PeerReply>{volumeParams(wordAt(message.payload, 0), 5)};
    });
    bool removalFails = false;
    replication.answerWith(ReplicationMgr::kRemoveVolSnapParam, [&removalFails](const PeerMessage&) {
        if (removalFails)
            return std::vector<PeerReply>{failed(ReplicationMgr::kRemoveVolSnapParam, 5, "the volume is busy")};
        // The usual reply, with a result the commit takes as done. Result 5 in the branch above it
        // takes as a failure.
        return std::vector<PeerReply>{
            failed(ReplicationMgr::kRemoveVolSnapParam, ReplicationMgr::kNothingToRemove, "no parameters")};
    });
    RequestItems items = qrItems(qr);
    // Volume 4 is not in the stored map and volume 1 is not sent, so one item brings both an
    // engine check and a removal at the commit.
    items.numbered(itemId(Item::ReplicatedVolume), 4, "/four").u32(itemId(Item::SubclientCommit), 0);
    // Made after the seeding, so that undo removes what the edits add and leaves the seeded policy
    // and map in place.
    const AddedRows world;
    // Brings the store back to its seeded state. undo takes away the added rows, but the edit has
    // also closed row 2 by giving it a time; setting modified to 0 makes it the current map again.
    // Both are needed, or the next run would find no stored map.
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_SubClientProp SET modified = 0");
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // Resets before the first snapshot and not after the edit, so that a run does not depend on
    // how the last one ended and the reset is not counted among the changes.
    auto outcome = [&] {
        reset();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        return outcomeText(answerText(answer), before.changesTo(RowSnapshot::take()));
    };
    // The whole edit: the old map is closed and row 3 holds volume 4 alone, as the first volume
    // item empties the map. One volume means one new row, against two in the test above.
    EXPECT_EQ(outcome(), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
)");
    volumeKnown = false;
    // A check that cannot be made refuses the volume but not the edit: result 0, with a status 0
    // that gives the reason. The stored map stays as it was, /old included, so the emptying takes
    // effect only together with an accepted volume.
    EXPECT_EQ(outcome(), R"(answer: legacy, result 0
status code 0 request 0x29: The snapshot engine of the content volume could not be checked.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::setVolumesForSubclient: no such volume
error EvSubClient::setVolumesForSubclient: Unable to check Content volume's snap engine
)");
    // Put back before the next step, so that the volume passes its check and the edit gets as far
    // as the removal.
    volumeKnown = true;
    // The dropped volume's parameters not removed at the commit.
    removalFails = true;
    // This time the manager's failure ends the edit. The commit sends the removal before the edit
    // is final, so the new map can still be rolled back, and no row change is left.
    EXPECT_EQ(outcome(), R"(answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: [the volume is busy]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
    // Both flags now give the good replies again, so a failure in the lists below comes from the
    // refused statement alone.
    removalFails = false;
    // Only sends; the reset is handed to the helpers separately, as each refused statement has to
    // meet the seeded store.
    auto sent = [&] { return send(items); };
    // Storing the map takes two writes, closing the old row and adding the new one, and a refusal
    // of either gives the same outcome. The volume item fails with an empty status text, the old
    // map stays whole, and the edit still reaches its commit with result 0 and an audit record.
    EXPECT_EQ(outcomesWithEachWriteRefused(sent, reset), R"(writes 1 2:
answer: legacy, result 0
status code 0 request 0x29: 
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::setVolumesForSubclient: Unable to send updated QR volume map to the server, error [19]
)");
    // Runs with equal outcomes are grouped by read number here. The reads up to 30 behave as they
    // do for a policy change. Read 31 belongs to the volume item, which gives up while the edit
    // succeeds without a change. Reads 32 and 33 fail the item too, and then the commit, which
    // cannot find the policy. Reads 34 to 42 fall in the removal of the dropped volume's
    // parameters and 43 to 52 in the rest of the commit; these end the edit with result 1 and the
    // old map.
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
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[47]
reads 5 6 7 8 12 13 14 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=1\t/old\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=QR Volumes attrType=1 attrVal=4\t/four\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [47] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for repconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 0
status code 0 request 0x29: 
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00qr set\x00
  2013 SubclientEntry: \x06\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (volumes)
log:
error EvSubClient::setVolumesForSubclient: Unable to retrieve the QR volume map, error [-1]
reads 32 33:
answer: legacy, result 1
status code 0 request 0x29: 
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::setVolumesForSubclient: Unable to retrieve the QR volume map, error [23]
error EvSubClient::EvSubClientCommit: Unable to getSubclientPolicyId, error [524289]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: Unable to obtain list of clients for halvorn[2], appType[47], error[-1]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 36:
answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: Unable to obtain the default backup set from the database for client id [5]. [-1]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37 38:
answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: Unable to obtain list of subclients for backup set id [41]. [-1]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: Unable to delete status for subclient [6]. [23]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40 41 42:
answer: legacy, result 1
status code 0 request 0x29: The snapshot parameters of a volume could not be removed.
rows: none
records: none
log:
error EvSubClient::RemoveVolSnapParam: Unable to get contents for subclient [6]. [23]
error EvSubClient::onMsgGUIDataSubClient: Unable to remove snap parameters
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 47:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 48:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 49:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 50:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 51:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 52:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

// Snapshot parameters belong to the volume and not to one subclient, so they may go only when no
// live subclient maps it. Volume 5 is mapped by a live subclient and volume 6 by a deleted one.
TEST_F(QrSnapshotItemsTest, ParametersOfAVolumeAnotherLiveSubclientMapsStay) {
    const uint32_t other = addQrSubclient("other"), gone = addQrSubclient("gone");
    setProperty(other, "QR Volumes", "5\t/e\n");
    setProperty(gone, "QR Volumes", "6\t/f\n");
    // Status 4 marks the subclient as deleted, while its map row stays in the store; the search
    // has to skip it by its status.
    sql("UPDATE APP_Application SET subclientStatus = 4 WHERE id = ?1", {gone});
    replication.on(ReplicationMgr::kRemoveVolSnapParam, {done(ReplicationMgr::kRemoveVolSnapParam)});
    // The method is called without an edit around it, so the two fields it searches by are set by
    // hand: clients are looked up by m_cellId and m_appType, the pair its log line above names as
    // halvorn[2], appType[47].
    EvSubClient sc;
    sc.m_cellId = 2;
    sc.m_appType = kQr;
    // True means that nothing went wrong, not that something was removed; the message list is what
    // tells the two apart.
    EXPECT_TRUE(sc.RemoveVolSnapParam(5));
    EXPECT_TRUE(messagesOf(ReplicationMgr::kRemoveVolSnapParam).empty()) << "still mapped by a live subclient";
    EXPECT_TRUE(sc.RemoveVolSnapParam(6)) << "a deleted subclient is not examined";
    // Counts over the whole test, so the 1 also confirms that the call for volume 5 sent nothing.
    EXPECT_EQ(messagesOf(ReplicationMgr::kRemoveVolSnapParam).size(), 1u);
}

TEST_F(QrSnapshotItemsTest, WithoutAReplicationManagerTheCheckFailsWithAText) {
    // This test writes no such file, so the manager that SetUp published in platform.ini is out of
    // sight.
    KZPlatformInfo::setSettingsFile(tempDir().file("none.ini"));
    EvSubClient sc;
    bool same = true;
    // The failure is the return value; same only carries the verdict of a check that could be
    // made, so it is not looked at here.
    EXPECT_FALSE(sc.CheckSnapEngine(1, 12, same));
    // Asks the manager directly, because the call above hands no text to the test; the query's own
    // result carries it.
    QueryReplicationPolicyByIdArgs_t args;
    args.policyId = 12;
    QueryReplicationPolicyByIdRet_t result;
    EXPECT_FALSE(ReplicationMgr::QueryReplicationPolicy(args, result));
    EXPECT_NE(result.errorText.find("The replication manager was not reached"), std::string::npos) << result.errorText;
}

// Five properties change in one request without a commit. Each becomes a row of its own, but they
// share one alert, in which each change is a numbered part with its old and new value.
TEST_F(QrSnapshotItemsTest, CommandsAndTheirAccountAreStoredAndRecorded) {
    RequestItems items = qrItems(qr);
    // The order here is the order of the new rows, ids 1 to 5, and of the parts of the alert,
    // sequence 1 to 5. The 0 sent with DefaultImportHost leaves no trace in the stored row.
    items.text(itemId(Item::SnapCommand), "snap.sh")
        .text(itemId(Item::UnsnapCommand), "unsnap.sh")
        .text(itemId(Item::RecoveryScript), "recover.sh")
        .numbered(itemId(Item::DefaultImportHost), 0, "importer")
        .u32(itemId(Item::SnapCommandHost), 6);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        // Each part of the alert has an opening line of argumentType=14 and then two arguments,
        // the old value and the new. An old value that is empty, or 0 for the command host, has no
        // text= at all, yet the comments line still prints that host as client [0]. The four texts
        // are of type 11 and the command host of type 5.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommand attrType=1 attrVal=snap.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UnSnapCommand attrType=1 attrVal=unsnap.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=RecoveryScript attrType=1 attrVal=recover.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=DefaultImportHost attrType=1 attrVal=importer created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x53000253 (, snap.sh)\n0x53000256 (, unsnap.sh)\n0x53000254 (, recover.sh)\n0x53000255 (, importer)\nSnapshot command execution host changed from client [0] to client [6].
  eventMessageId=0x4A00003F commentMessageId=0x53000253 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000253 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000253 argumentType=11 sequence=1 text=snap.sh
  eventMessageId=0x4A00003F commentMessageId=0x53000256 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000256 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000256 argumentType=11 sequence=2 text=unsnap.sh
  eventMessageId=0x4A00003F commentMessageId=0x53000254 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000254 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000254 argumentType=11 sequence=3 text=recover.sh
  eventMessageId=0x4A00003F commentMessageId=0x53000255 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000255 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000255 argumentType=11 sequence=4 text=importer
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=5 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [0x53000253 (, snap.sh); 0x53000256 (, unsnap.sh); 0x53000254 (, recover.sh); 0x53000255 (, importer); Snapshot command execution host changed from client [0] to client [6].]
)");
    }
    // The values are read back under the stored names, which differ from the item names in places:
    // UnsnapCommand is stored as UnSnapCommand and SnapCommandHost as SnapCommandExecHost.
    EXPECT_EQ(property(qr, "SnapCommand"), "snap.sh");
    EXPECT_EQ(property(qr, "UnSnapCommand"), "unsnap.sh");
    EXPECT_EQ(property(qr, "RecoveryScript"), "recover.sh");
    EXPECT_EQ(property(qr, "DefaultImportHost"), "importer");
    EXPECT_EQ(property(qr, "SnapCommandExecHost"), "6");
    // The same alert in a shorter form: one head line, then a line per change with the old and the
    // new value in brackets.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 47 instance 1 backup set 41 subclient 6",
                  "  53000253 [] [snap.sh]",
                  "  53000256 [] [unsnap.sh]",
                  "  53000254 [] [recover.sh]",
                  "  53000255 [] [importer]",
                  "  53000252 [0] [6]",
              }));

    // A file-system subclient has no snapshot command: the request is refused whole.
    RequestItems wrong = docsItems();
    wrong.text(itemId(Item::SnapCommand), "snap.sh");
    EXPECT_FALSE(edited(send(wrong)));
    // Checks the store as well, since a refused answer does not by itself show that the command
    // was not kept.
    EXPECT_EQ(property(docs, "SnapCommand"), "");
}

// The account that runs the snapshot commands: its name and type stored
// and recorded, its password stored sealed and recorded nowhere; a value
// that does not open fails the edit. The host that runs them is recorded
// when it changes.
TEST_F(QrSnapshotItemsTest, TheSnapshotAccountIsStoredWithTheEdit) {
    // Both seals the values and sends the requests here; a value that was not sealed, like "clear"
    // below, does not open and fails the edit.
    SealedConsole console;
    // Prints an outcome in the fixture's form, with the answer taken from the console's send. It
    // does not reset the store, so each case builds on the rows of the ones before.
    auto outcome = [&](const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    };
    // Takes the items by value, so the sealed item is added to a copy and the caller's request
    // stays as it was.
    auto sealed = [&](ItemId item, const std::string& value, RequestItems items) {
        console.addSealed(items, item, value);
        return items;
    };
    struct Case {
        const char* what;
        RequestItems items;
        const char* outcome;
    };
    // The order of the cases matters: a repeated name or host counts as no change only because the
    // case before stored it, and row ids climb from 1 to 5 over the list. The name needs two rows,
    // account type and user name. The password is stored sealed and makes no alert. In the case
    // with a new name and a password that does not open, neither the name's row nor its alert
    // survives. Taking the host back stores a row with 0 and does not delete the old one.
    const Case cases[] = {
        {"user name", sealed(Item::SnapCommandUser, console.sealName("DOMAIN\\snap", 2), qrItems(qr)),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandAccountType attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=SnapCommandUserName attrType=1 attrVal=DOMAIN\\snap created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x53000257 (, DOMAIN\\snap)
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1 text=DOMAIN\\snap
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [0x53000257 (, DOMAIN\\snap)]
)"},
        {"the same name again", sealed(Item::SnapCommandUser, console.sealName("DOMAIN\\snap", 2), qrItems(qr)),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"password", sealed(Item::SnapCommandPassword, console.seal("snap-pw"), qrItems(qr)),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=SnapCommandPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
)"},
        {"a name that does not open", qrItems(qr).text(itemId(Item::SnapCommandUser), "clear"),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt the snap command user name
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
)"},
        {"a password that does not open", qrItems(qr).text(itemId(Item::SnapCommandPassword), "clear"),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt the password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11769]
)"},
        {"a new name, then an item that fails the edit",
         sealed(Item::SnapCommandUser, console.sealName("DOMAIN\\other", 2), qrItems(qr))
             .text(itemId(Item::SnapCommandPassword), "clear"),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt the password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11769]
)"},
        {"a file-system subclient has no snapshot account",
         sealed(Item::SnapCommandUser, console.sealName("DOMAIN\\snap", 2), docsItems()), R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Only QRA subclients have a snap user name.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
)"},
        {"the commands' host", qrItems(qr).u32(itemId(Item::SnapCommandHost), 6), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Snapshot command execution host changed from client [0] to client [6].
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [Snapshot command execution host changed from client [0] to client [6].]
)"},
        {"the same host again", qrItems(qr).u32(itemId(Item::SnapCommandHost), 6), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the host taken back", qrItems(qr).u32(itemId(Item::SnapCommandHost), 0), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Snapshot command execution host changed from client [6] to client [0].
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1 text=6
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [Snapshot command execution host changed from client [6] to client [0].]
)"},
        {"a file-system subclient has no commands' host", docsItems().u32(itemId(Item::SnapCommandHost), 6),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Only QRA subclients have a snap exec host.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11770]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string actual = outcome(c.items);
        EXPECT_EQ(actual, c.outcome);
    }
}

// The snapshot account, its password and the commands' host, each with each
// of its writes and then each of its reads refused in turn: the edit fails
// whole, or goes on as the whole run does where the refused read only looks
// for what is not there.
TEST_F(QrSnapshotItemsTest, EachWriteAndReadOfTheSnapshotAccountRefused) {
    SealedConsole console;
    auto sealed = [&](ItemId item, const std::string& value, RequestItems items) {
        console.addSealed(items, item, value);
        return items;
    };
    // Notes the seeded rows before a case runs; the array below only seals values and builds
    // requests, so nothing has been edited yet.
    const AddedRows world;
    // Removes the added rows and reopens the rows an edit closed, so each refused statement meets
    // the same store. Because of it the three cases are independent and their new rows start at id
    // 1 in each, unlike the test above.
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_SubClientProp SET modified = 0");
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // A request with two expected texts, one for its refused writes and one for its refused reads.
    // The outcome of the undisturbed edit is not listed apart: it is what the large group of reads
    // from 5 on shows.
    struct StepCase {
        const char* what;
        RequestItems items;
        const char* writes;
        const char* reads;
    };
    // Reads 1 to 30 come before the item's own and give the same pattern in the three cases: 1,
    // 15, 21 and 26 to 30 end the edit, the others let it go on. From 31 the reads belong to the
    // item. The user name has two, 31 for the account type and 32 for the name, matched by its two
    // writes; the password and the host have one of each. A refusal after the account type was
    // stored, write 2 or read 32, takes that row back as well.
    const StepCase cases[] = {
        {"user name", sealed(Item::SnapCommandUser, console.sealName("DOMAIN\\snap", 2), qrItems(qr)), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user acct. type, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user name, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
)",
         R"(reads 1:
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandAccountType attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=SnapCommandUserName attrType=1 attrVal=DOMAIN\\snap created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x53000257 (, DOMAIN\\snap)
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1 text=DOMAIN\\snap
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[47]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [0x53000257 (, DOMAIN\\snap)]
reads 5 6 7 8 10 11 12 13 14 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandAccountType attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=SnapCommandUserName attrType=1 attrVal=DOMAIN\\snap created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x53000257 (, DOMAIN\\snap)
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1 text=DOMAIN\\snap
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [0x53000257 (, DOMAIN\\snap)]
reads 9:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandAccountType attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=SnapCommandUserName attrType=1 attrVal=DOMAIN\\snap created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x53000257 (, DOMAIN\\snap)
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000257 argumentType=11 sequence=1 text=DOMAIN\\snap
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [0x53000257 (, DOMAIN\\snap)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [47] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for repconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user acct. type, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
reads 32:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user name, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11768]
)"},
        {"password", sealed(Item::SnapCommandPassword, console.seal("snap-pw"), qrItems(qr)), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user password, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11769]
)",
         R"(reads 1:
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[47]
reads 5 6 7 8 10 11 12 13 14 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
reads 9:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [47] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for repconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap user password, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11769]
)"},
        {"the commands' host", qrItems(qr).u32(itemId(Item::SnapCommandHost), 6), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap exec host, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11770]
)",
         R"(reads 1:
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Snapshot command execution host changed from client [0] to client [6].
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1 text=6
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[47]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [Snapshot command execution host changed from client [0] to client [6].]
reads 5 6 7 8 10 11 12 13 14 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Snapshot command execution host changed from client [0] to client [6].
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [Snapshot command execution host changed from client [0] to client [6].]
reads 9:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapCommandExecHost attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Snapshot command execution host changed from client [0] to client [6].
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000252 argumentType=5 sequence=1 text=6
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [47] user [1] [Snapshot command execution host changed from client [0] to client [6].]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=47 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [47] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for repconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the snap exec host, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[11770]
)"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's send inside the loop and is bound to this case's items; the user and
        // session stay the same in all runs, so only the refused statement varies.
        auto send = [&] { return console.send("onMsgGUIDataClient", c.items, kAdmin, kOpenSession); };
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

}  // namespace qr_snapshot_items_test
