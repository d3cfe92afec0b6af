/*
 * Drives the request that changes the recovery options of a replication pair through its message
 * handler and checks the answer, the database rows, the log and what reaches the head machine. A
 * test stores a granular pair with known values, sends a change through update(), and compares the
 * returned failure, the text left in lastOutcome, the re-read pair and the count of pushed
 * configurations. The expected texts spell out pair ids, so the order in which a test creates its
 * pairs matters. Covered are accepted changes, refused ones, the instance types that qualify, a
 * head or store that fails midway, and a run for each read that is denied.
 */
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/ScaledWaits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace blr_recovery_options_test {

// Names the operation inside the "onMsgVirtualServer" handler. Both the typed requests of send()
// and the raw XML request further down have to carry it.
constexpr unsigned long kUpdateRecoveryOptions = 0x7504f4a6;
// The expected rows show this id as headClientId, and the peer that receives pushed configurations
// is looked up by the host name. The two must keep meaning the same machine.
constexpr int32_t kHead = 9;  // delta.lan
// Has to match the id given to the subclient seeded in SetUp(), because the expected texts contain
// it as subClientId=3 and appId 3.
constexpr int32_t kFileSystemSubclient = 3;

namespace G = BlockReplication::GranularRecoveryOptionsFields;

// The whole outcome of the last update: its answer, changed rows, records and error lines.
std::string lastOutcome;
using Granular = std::vector<std::pair<const FkField*, int64_t>>;

// Every granular setting: RP store 8, then 11 to 17 for fields 1 to 7.
Granular allGranular() {
    // The six numbers between the store and the flag run from 11 to 16, and the off-peak flag is
    // sent as 0. Each value differs from what granularPair() stores (7, 21 to 26, flag on), so a
    // setting that the update failed to take over would show its old value in stored() and be
    // absent from the changed rows.
    return {{&G::rpStoreId, 8},
            {&G::crashConsistentRpFrequency, 11},
            {&G::appConsistentRpFrequency, 12},
            {&G::rpIntervalAtRetentionEnd, 13},
            {&G::mergeRpsOlderThan, 14},
            {&G::changeJournalRetention, 15},
            {&G::switchToLiveAfterRpStoreOffline, 16},
            {&G::offPeakPruneAndMerge, 0}};
}

// Takes the list by value, so the caller's list keeps its entries. Fields are matched by address,
// not by name, so `left` must hold pointers to the same G:: constants that allGranular() uses. A
// field that is not in the list is passed over without complaint.
Granular without(Granular settings, std::initializer_list<const FkField*> left) {
    for (const FkField* field : left)
        for (auto it = settings.begin(); it != settings.end(); ++it)
            if (it->first == field) {
                // Erasing from a vector invalidates the iterator, so the loop has to stop right
                // here; going on to ++it would be undefined behaviour. It also means that one
                // entry is removed per named field.
                settings.erase(it);
                break;
            }
    // For example, without(allGranular(), {&G::rpStoreId}) gives the seven remaining settings in
    // their old order, starting with the 11 of the crash-consistent frequency.
    return settings;
}

// Adds to the pair fixture a second, file-system subclient and the helpers that store a pair, read
// it back as one line of text, build the request and send it. GoogleTest constructs a new fixture
// object for each test, so the shortened waits begin and end with the test. lastOutcome is a
// namespace variable instead, and holds whatever the latest update() put there.
class BlrRecoveryOptionsTest : public BlrPairFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    // The base set-up must run first, since the rows added here build on what it seeds. The
    // virtual-server instance gets a type that the handler accepts, so tests that do not touch the
    // type get past the instance check. The file-system subclient belongs to client 6, which is
    // also the destination and tail of the pairs in the expected rows.
    void SetUp() override {
        BlrPairFixture::SetUp();
        InstanceTypeVirtualServer vcenter(kVCenter);
        // A fatal failure in SetUp() makes GoogleTest skip the test body. Without this stop, a
        // type that was not stored would surface later as confusing "Failed to get instance type"
        // answers.
        ASSERT_EQ(vcenter.setInstanceType(101), 0);
        // Registers agent type 33 before the agent and the subclient that refer to it are seeded.
        // The file-system case of the accepted options depends on this type: its log reports a
        // File System replication pair.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System')");
        seedAgent(6, 33);
        // The explicit id keeps the subclient at kFileSystemSubclient, independent of how many
        // subclients the base fixture has seeded.
        seedSubclient(6, 33, 1, 41, "BLRSC_beta").id(3);
    }

    // A granular pair of `subclient` driven by delta: RP store 7, frequencies 21 to 27, off-peak on.
    static int32_t granularPair(int32_t subclient = kSubclient) {
        // Works in three steps: create the pair, put the store id on its record, then save the
        // properties under the pair's id. The pair has to come first because the two later steps
        // need its id. stored() then reads "rp 7 type 4 21 22 23 24 25 26 1", the starting point
        // that the tests compare against.
        const int32_t pair = storedPair(kHead, 0, "vm", subclient);
        BlrDB store;
        // The whole record is read, changed in one field and written back, so the other columns go
        // back as they were stored.
        BlrDB::Pair record = readPair(pair);
        record.recoveryPointStoreId = 7;
        // EXPECT is used and not ASSERT because the fatal form returns without a value and so does
        // not compile in a function that returns an int. A failed write is reported, yet the pair
        // id is still returned.
        EXPECT_FALSE(store.createOrUpdatePair(record).IsError());
        BlrDB::PairProps props;
        // 4 is the granular type. A later granular change therefore shows no RecoveryType row
        // among its changes, while a change to live shows the value going from 4 to 1.
        props.recoveryType = 4;
        props.crashConsistentRpFrequency = 21;
        props.appConsistentRpFrequency = 22;
        props.rpIntervalAtRetentionEnd = 23;
        props.mergeRpsOlderThan = 24;
        props.changeJournalRetention = 25;
        props.switchToLiveAfterRpStoreOffline = 26;
        props.offPeakPruneAndMerge = true;
        EXPECT_FALSE(store.setPairProps(pair, props).IsError());
        return pair;
    }
    // The stored pair: "rp R type T crash app interval merge journal switch offpeak".
    static std::string stored(int32_t pairId) {
        // Reads through a new BlrDB object and not through one that made a change, so the text
        // reflects what the store hands out for this id. The store id comes from the pair record,
        // the other eight values from the pair's properties.
        BlrDB::PairProps p;
        EXPECT_FALSE(BlrDB().getPairProps(pairId, p).IsError());
        char text[160];
        // The order of the arguments is the order in which the expected strings are written, so a
        // new setting belongs at the end of both. Nine ints of at most 11 characters plus the
        // labels and the terminator need 116 bytes, which fits the buffer. The off-peak flag
        // prints as 1 or 0.
        std::snprintf(text, sizeof text, "rp %d type %d %d %d %d %d %d %d %d", readPair(pairId).recoveryPointStoreId,
                      p.recoveryType, p.crashConsistentRpFrequency, p.appConsistentRpFrequency,
                      p.rpIntervalAtRetentionEnd, p.mergeRpsOlderThan, p.changeJournalRetention,
                      p.switchToLiveAfterRpStoreOffline, p.offPeakPruneAndMerge);
        return text;
    }
    // The request changing `pair` of `subclient` to recovery `type`.
    static BlockReplication::BLRUpdateRecoveryOptionsReq optionsRequest(int32_t subclient, int32_t pair, int64_t type,
                                                                        const Granular& granular) {
        // Builds the request without judging it: any type can be combined with any granular list.
        // The refusal tests rely on this to send type 2 with a full list or type 4 with an
        // incomplete one.
        BlockReplication::BLRUpdateRecoveryOptionsReq request;
        request.setint64(BlockReplication::BLRUpdateRecoveryOptionsReqFields::appId, subclient);
        request.setint64(BlockReplication::BLRUpdateRecoveryOptionsReqFields::pairId, pair);
        auto* options = request.getObjectAccessor<BlockReplication::BLRRecoveryOptions>(
            true, BlockReplication::BLRUpdateRecoveryOptionsReqFields::recoveryOptions);
        options->setint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType, type);
        // An empty list means that no granular block is asked for at all, which is how the live
        // change is sent. A request with some settings left out still gets its block.
        if (!granular.empty()) {
            auto* block = options->getObjectAccessor<BlockReplication::GranularRecoveryOptions>(
                true, BlockReplication::BLRRecoveryOptionsFields::granularOptions);
            // Settings that are not in the list are not set on the block, and the handler tells
            // that apart from zero. An off-peak flag of 0 is accepted, while a flag that was left
            // out is refused as missing.
            for (const auto& [field, value] : granular) block->setint64(*field, value);
        }
        return request;
    }
    // The direct way in, without row snapshots and without touching lastOutcome. Each call fills a
    // new envelope with the calling user, so one test can act as several users in turn. The test
    // of denied reads uses it because its rows are compared elsewhere.
    static XmlAnswer send(const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", request, env, {kUpdateRecoveryOptions});
    }
    // Wraps send() with a row snapshot on either side. The caller gets the answer's error code and
    // message as a pair, {0, ""} for success, and finds the full text with rows and log in
    // lastOutcome. That text is overwritten by the next update(), so it has to be compared before
    // another change is sent.
    GenericFailure update(int32_t subclient, int32_t pair, int64_t type, const Granular& granular = {},
                          uint32_t user = kAdmin) {
        // Must be taken before the request goes out. Rows that an earlier update added are then
        // part of the starting state and do not show up again as changes.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = send(optionsRequest(subclient, pair, type, granular), user);
        // The second snapshot is taken here, after the handler has answered, so a change that was
        // written and then reverted leaves no pair rows in the text. The log lines still tell that
        // it happened.
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer.failureAs<BlockReplication::BLRUpdateRecoveryOptionsResp>();
    }
    // Counts what the head has received so far in the test, not since the last update, so callers
    // compare against a running total. A configuration that the head refuses is counted as well,
    // since it did arrive.
    size_t configurationsPushed() {
        size_t pushed = 0;
        for (const PeerMessage& message : proxies->peer("delta.lan").received())
            pushed += message.messageType == BlrCtrl::kApplyConfig;
        return pushed;
    }
};

// Runs each change on a pair of its own and checks four things: the answer, the stored values, one
// more push to the head, and the complete outcome text.
TEST_F(BlrRecoveryOptionsTest, AcceptedOptionsAreStoredAndPushedToTheHead) {
    heads({"delta.lan"});
    // The cases depend on their order, because the pairs get the ids 1 to 4 and the texts name
    // them. The three APP_ClientAccessControl rows appear in the first case alone; they exist from
    // then on and are no longer a change. Placeholders such as <guid#1> and <time> stand in the
    // text for values that differ from run to run.
    const struct {
        const char* name;
        int32_t subclient;
        int64_t type;
        Granular granular;
        const char* stored;
        const char* outcome;
    } cases[] = {
        {"live: RP store 0, granular values kept",
         kSubclient,
         1,
         {},
         "rp 0 type 1 21 22 23 24 25 26 1",
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
+ APP_ClientAccessControl clientId=6 fromClientId=5
+ APP_ClientAccessControl clientId=6 fromClientId=9
+ APP_ClientAccessControl clientId=9 fromClientId=6
- BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=0 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=1 name=RecoveryType value=4
+ BlrPairProp pairId=1 name=RecoveryType value=1
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 1 appId 1
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [5] for subclient id [1]
error UpdateBlrRecoveryOptions: Successfully applied new recovery setting of pair 1 appId 1
)o"},
        {"granular: every setting taken", kSubclient, 4, allGranular(), "rp 8 type 4 11 12 13 14 15 16 0",
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
- BlrPair id=2 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=2 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=2 name=AppConsistentRpFrequency value=22
- BlrPairProp pairId=2 name=ChangeJournalRetention value=25
- BlrPairProp pairId=2 name=CrashConsistentRpFrequency value=21
- BlrPairProp pairId=2 name=MergeRpsOlderThan value=24
- BlrPairProp pairId=2 name=OffPeakPruneAndMerge value=1
- BlrPairProp pairId=2 name=RpIntervalAtRetentionEnd value=23
- BlrPairProp pairId=2 name=SwitchToLiveAfterRpStoreOffline value=26
+ BlrPairProp pairId=2 name=AppConsistentRpFrequency value=12
+ BlrPairProp pairId=2 name=ChangeJournalRetention value=15
+ BlrPairProp pairId=2 name=CrashConsistentRpFrequency value=11
+ BlrPairProp pairId=2 name=MergeRpsOlderThan value=14
+ BlrPairProp pairId=2 name=OffPeakPruneAndMerge value=0
+ BlrPairProp pairId=2 name=RpIntervalAtRetentionEnd value=13
+ BlrPairProp pairId=2 name=SwitchToLiveAfterRpStoreOffline value=16
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 2 appId 1
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [5] for subclient id [1]
error UpdateBlrRecoveryOptions: Successfully applied new recovery setting of pair 2 appId 1
)o"},
        {"granular without the application frequency: it reads as unset", kSubclient, 4,
         without(allGranular(), {&G::appConsistentRpFrequency}), "rp 8 type 4 11 0 13 14 15 16 0",
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
- BlrPair id=3 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=3 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=3 name=AppConsistentRpFrequency value=22
- BlrPairProp pairId=3 name=ChangeJournalRetention value=25
- BlrPairProp pairId=3 name=CrashConsistentRpFrequency value=21
- BlrPairProp pairId=3 name=MergeRpsOlderThan value=24
- BlrPairProp pairId=3 name=OffPeakPruneAndMerge value=1
- BlrPairProp pairId=3 name=RpIntervalAtRetentionEnd value=23
- BlrPairProp pairId=3 name=SwitchToLiveAfterRpStoreOffline value=26
+ BlrPairProp pairId=3 name=AppConsistentRpFrequency value=0
+ BlrPairProp pairId=3 name=ChangeJournalRetention value=15
+ BlrPairProp pairId=3 name=CrashConsistentRpFrequency value=11
+ BlrPairProp pairId=3 name=MergeRpsOlderThan value=14
+ BlrPairProp pairId=3 name=OffPeakPruneAndMerge value=0
+ BlrPairProp pairId=3 name=RpIntervalAtRetentionEnd value=13
+ BlrPairProp pairId=3 name=SwitchToLiveAfterRpStoreOffline value=16
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 3 appId 1
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [5] for subclient id [1]
error UpdateBlrRecoveryOptions: Successfully applied new recovery setting of pair 3 appId 1
)o"},
        {"file-system pair: no instance checks", kFileSystemSubclient, 4, allGranular(),
         "rp 8 type 4 11 12 13 14 15 16 0", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
- BlrPair id=4 subClientId=3 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=4 subClientId=3 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=4 name=AppConsistentRpFrequency value=22
- BlrPairProp pairId=4 name=ChangeJournalRetention value=25
- BlrPairProp pairId=4 name=CrashConsistentRpFrequency value=21
- BlrPairProp pairId=4 name=MergeRpsOlderThan value=24
- BlrPairProp pairId=4 name=OffPeakPruneAndMerge value=1
- BlrPairProp pairId=4 name=RpIntervalAtRetentionEnd value=23
- BlrPairProp pairId=4 name=SwitchToLiveAfterRpStoreOffline value=26
+ BlrPairProp pairId=4 name=AppConsistentRpFrequency value=12
+ BlrPairProp pairId=4 name=ChangeJournalRetention value=15
+ BlrPairProp pairId=4 name=CrashConsistentRpFrequency value=11
+ BlrPairProp pairId=4 name=MergeRpsOlderThan value=14
+ BlrPairProp pairId=4 name=OffPeakPruneAndMerge value=0
+ BlrPairProp pairId=4 name=RpIntervalAtRetentionEnd value=13
+ BlrPairProp pairId=4 name=SwitchToLiveAfterRpStoreOffline value=16
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 4 appId 3
error UpdateBlrRecoveryOptions: This is a File System replication pair
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [6] for subclient id [3]
error UpdateBlrRecoveryOptions: Successfully applied new recovery setting of pair 4 appId 3
)o"},
    };
    // Kept outside the loop because the count of received configurations grows over all cases: 1
    // after the first, 4 after the last.
    size_t pushed = 0;
    for (const auto& c : cases) {
        // A new pair per case gives each the same starting values. Reusing one would make the
        // second granular case start from 8 and 11 to 16, and most of its expected rows would
        // vanish.
        const int32_t pair = granularPair(c.subclient);
        // Going live sets the store id from 7 to 0 and the type to 1 but keeps the granular values
        // 21 to 26. A granular change replaces them all, so an application frequency that was not
        // sent becomes 0 and does not stay at 22.
        EXPECT_EQ(update(c.subclient, pair, c.type, c.granular), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(stored(pair), c.stored) << c.name;
        // GoogleTest evaluates the argument once, so the increment is sound here. It demands
        // exactly one push per accepted change; a second push or none at all fails the case.
        EXPECT_EQ(configurationsPushed(), ++pushed) << c.name;
        // The strictest check comes last. It also catches side effects that stored() cannot see,
        // such as extra rows or changed log lines.
        EXPECT_EQ(lastOutcome, c.outcome) << c.name;
    }
}

// Sends changes that the handler has to turn down and checks that the pair, the rows and the head
// stay untouched. The granular cases show which settings are required: the store, the off-peak
// flag and at least one of the two frequencies. One frequency alone is enough, as the accepted
// cases show.
TEST_F(BlrRecoveryOptionsTest, RefusedOptionsChangeNothing) {
    heads({"delta.lan"});
    // Declarators are initialised from left to right, so the first pair gets id 1 and the
    // file-system pair id 2. The expected logs count on both, for instance "pair 101" for pair +
    // 100 and "Pair 2 belongs to appId 3".
    const int32_t pair = granularPair(), otherPair = granularPair(kFileSystemSubclient);
    // Holds the text of the untouched pair, "rp 7 type 4 21 22 23 24 25 26 1", which has to come
    // back unchanged after every refusal.
    const std::string asRead = stored(pair);
    // Several refusals share the answer "Invalid recovery type", so `text` alone cannot tell them
    // apart. The log in `outcome` does: it names the missing store, frequency or flag before the
    // general line.
    const struct {
        const char* name;
        int32_t subclient;
        int32_t pair;
        int64_t type;
        Granular granular;
        const char* text;
        const char* outcome;
    } cases[] = {
        {"type 2", kSubclient, pair, 2, allGranular(), "Invalid recovery type", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid recovery type" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "2" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Invalid recovery type 2 requested, failed to change the recovery options
)o"},
        {"type 3", kSubclient, pair, 3, {}, "Invalid recovery type", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid recovery type" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "3" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Invalid recovery type 3 requested, failed to change the recovery options
)o"},
        {"granular without either frequency", kSubclient, pair, 4,
         without(allGranular(), {&G::appConsistentRpFrequency, &G::crashConsistentRpFrequency}),
         "Invalid recovery type", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid recovery type" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Protocol Error: Crash consistency and application consistency option information is missing
error UpdateBlrRecoveryOptions: Invalid recovery type 4 requested, failed to change the recovery options
)o"},
        {"granular without the RP store", kSubclient, pair, 4, without(allGranular(), {&G::rpStoreId}),
         "Invalid recovery type", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid recovery type" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Protocol Error: RP store id is missing
error UpdateBlrRecoveryOptions: Invalid recovery type 4 requested, failed to change the recovery options
)o"},
        {"granular without the off-peak flag", kSubclient, pair, 4, without(allGranular(), {&G::offPeakPruneAndMerge}),
         "Invalid recovery type", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Invalid recovery type" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Protocol Error: use off-peak schedule information is missing
error UpdateBlrRecoveryOptions: Invalid recovery type 4 requested, failed to change the recovery options
)o"},
        {"no such pair", kSubclient, pair + 100, 1, {}, "Failed to fetch pair info", R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to fetch pair info" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 101 appId 1
error UpdateBlrRecoveryOptions: Couldn't get pair info id 101 because "0x80000003 no pair has id 101 [getPair at <src>/platform/services/BlrDB.cpp]"
)o"},
        {"pair of another subclient",
         kSubclient,
         otherPair,
         1,
         {},
         "The pair does not belong to the subclient",
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="The pair does not belong to the subclient" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 2 appId 1
error UpdateBlrRecoveryOptions: Pair 2 belongs to appId 3, not to appId 1
)o"},
        {"no such subclient",
         77,
         pair,
         1,
         {},
         "Failed to get appTypeId for the give BLR subclient",
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to get appTypeId for the give BLR subclient" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 1 appId 77
error UpdateBlrRecoveryOptions: Failed to get appTypeId for the give BLR subclient Id [77], Err:[the subclient 77 does not exist]
)o"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(update(c.subclient, c.pair, c.type, c.granular), (GenericFailure{-1, c.text})) << c.name;
        // Checks the first pair in every case, also where the request names another one. For the
        // other pair, "rows: none" in the outcome is the proof that nothing was written.
        EXPECT_EQ(stored(pair), asRead) << c.name;
        EXPECT_EQ(lastOutcome, c.outcome) << c.name;
    }
    // A single total after the loop is enough: had any refused case reached the head with a
    // configuration, the count would be above zero.
    EXPECT_EQ(configurationsPushed(), 0u);
    // The same change to live is accepted from the administrator in the first test, so the caller
    // is what makes the difference here. The code is pinned to -1, while the message only has to
    // be non-empty, which leaves its wording free to change.
    const GenericFailure refused = update(kSubclient, pair, 1, {}, kAlice);
    EXPECT_EQ(refused.first, -1);
    EXPECT_NE(refused.second, "");
    EXPECT_EQ(stored(pair), asRead) << "a caller who may not manage the subclient";
}

// Changes the type of the one virtual-server instance between updates and looks at the answer
// alone. The pair is reused: once the first accepted change has made it live, asking for live
// again is still answered with success.
TEST_F(BlrRecoveryOptionsTest, OnlyHypervisorInstancesThatKeepRecoveryPointsQualify) {
    heads({"delta.lan"});
    const int32_t pair = granularPair();
    // Refers to the same instance that SetUp() gave type 101. The handler looks up the type behind
    // kSubclient anew on every request, so a change made here decides the next answer.
    InstanceTypeVirtualServer vcenter(kVCenter);
    const struct {
        const char* name;
        unsigned long instanceType;
        GenericFailure answer;
    } cases[] = {
        {"Amazon (301)", 301, {-1, "Unsupported instance type"}},
        {"a VMware host (100)", 100, {0, ""}},
        {"vCloud (103)", 103, {0, ""}},
    };
    for (const auto& c : cases) {
        // Fatal on purpose of the table's meaning: if the type could not be set, the update would
        // run against the previous type and its answer would say nothing about this case.
        ASSERT_EQ(vcenter.setInstanceType(c.instanceType), 0);
        EXPECT_EQ(update(kSubclient, pair, 1), c.answer) << c.name;
    }
    // Removes the stored type altogether, which is a different failure from an unsupported one:
    // the lookup itself finds nothing. It comes after the table because the accepted cases need
    // the property.
    sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Virtual Server Instance Type'");
    EXPECT_EQ(update(kSubclient, pair, 1), (GenericFailure{-1, "Failed to get instance type"}));
    Envelope env;
    caller(env);
    // The start tag is cut off, so the text is not well-formed XML and cannot be built from a
    // request object; hence the raw-text call. The answer is still read as the usual response
    // type, which shows that a request that cannot be parsed gets a regular error answer.
    EXPECT_EQ(callXmlText("onMsgVirtualServer", "<BlockReplication_BLRUpdateRecoveryOptionsReq", env,
                          {kUpdateRecoveryOptions})
                  .failureAs<BlockReplication::BLRUpdateRecoveryOptionsResp>(),
              (GenericFailure{-1, "Invalid xml requests"}));
}

// Takes one pair through three failures at successive stages: no connection to the head, a head
// that refuses the settings, and a store that refuses the write. After each, the outcome text
// shows the pair's rows unchanged. The steps build on one another through the rows and the push
// count, so they cannot be reordered freely.
TEST_F(BlrRecoveryOptionsTest, AHeadThatCannotTakeTheOptionsLeavesThePairAsRead) {
    const int32_t pair = granularPair();
    const std::string asRead = stored(pair);
    // With no reachable head, the change stops at the connection. The outcome lists no changed
    // rows, not even access grants, so the connection is tried before anything is written.
    heads({});
    EXPECT_EQ(update(kSubclient, pair, 4, allGranular()), (GenericFailure{-1, "Failed to connect BLR head"}));
    EXPECT_EQ(stored(pair), asRead) << "unreachable head";
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to connect BLR head" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "4" of pair 1 appId 1
error UpdateBlrRecoveryOptions: Couldn't connect to BLR head because "0x80000001 the replication service on [delta.lan*delta*0*0] was not reached: client machine 'delta.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]"
)o");

    // Makes the head reachable again but lets it answer the configuration with status 5. The
    // handler has by then saved the new settings, so it must write the old ones back; this is why
    // the log shows the pair being populated twice.
    heads({"delta.lan"});
    proxies->peer("delta.lan").on(BlrCtrl::kApplyConfig, {HeadProxies::status(BlrCtrl::kApplyConfig, 5, "busy")});
    EXPECT_EQ(update(kSubclient, pair, 1), (GenericFailure{-1, "Failed to apply recovery settings"}));
    // The revert restores the pair and its properties, so neither appears in the changed rows. The
    // three access grants written along the way do remain.
    EXPECT_EQ(stored(pair), asRead) << "refusing head: reverted";
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to apply recovery settings" />
rows:
+ APP_ClientAccessControl clientId=6 fromClientId=5
+ APP_ClientAccessControl clientId=6 fromClientId=9
+ APP_ClientAccessControl clientId=9 fromClientId=6
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 1 appId 1
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [5] for subclient id [1]
error UpdateBlrRecoveryOptions: Reverting to original setting of Pair Id :1, Couldn't apply new recovery setting because "0x80000003 the replication settings: the head proxy [delta.lan*delta*0*0] refused with status 5: busy [ask at <src>/platform/services/BlrCtrl.cpp]"
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Using source virtualization client id [5] for subclient id [1]
)o");
    // One, although the pair was written twice: the refused configuration did arrive, and writing
    // the old settings back is not followed by a second push.
    EXPECT_EQ(configurationsPushed(), 1u);

    // Makes SQLite abort every later insert into the property table, so the pair cannot be saved.
    // The trigger is not dropped, so a step that has to store properties must come before it.
    sql("CREATE TRIGGER refuse_pair_props BEFORE INSERT ON BlrPairProp BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(update(kSubclient, pair, 1), (GenericFailure{-1, "Failed to save recovery settings"}));
    // Still the one push from the step before, which shows that saving comes before pushing: the
    // head is not told of settings that were not stored. The access grants already exist from that
    // step as well, so this outcome has no changed rows at all.
    EXPECT_EQ(configurationsPushed(), 1u) << "a pair the store refused is not pushed";
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to save recovery settings" />
rows: none
records: none
log:
error UpdateBlrRecoveryOptions: Changing recovery type to "1" of pair 1 appId 1
error EvAppMgr::PopulateBlrPairs: Populating BLR Pair table, No of pairs 1
error EvAppMgr::PopulateBlrPairs: Couldn't create pair for VM Guid:[<guid#1>] Name:[vm] Err:[0x80000002 the pair cannot be written: full [createOrUpdatePair at <src>/platform/services/BlrDB.cpp]]
error UpdateBlrRecoveryOptions: Couldn't write the Live recovery settings of pair 1 appId 1
)o");
}

// A granular change with each of its reads denied in turn, each run from the
// same rows: the outcome of each, whole.
TEST_F(BlrRecoveryOptionsTest, EachDeniedReadAnswersItsOutcomeWhole) {
    // The head has to be reachable, otherwise each run would end at the connection and the reads
    // that come after it would not be exercised.
    heads({"delta.lan"});
    const int32_t pair = granularPair();
    // Has to be taken after the pair is stored, since this is the state that restore() returns to
    // between runs. Without it, the first successful run would leave store 8 and the new values
    // behind, and later runs would show no changes.
    const SavedRows saved;
    // Yields the answer alone; the rows in the expected texts come from the comparison around it,
    // and these texts carry no log. The number list after the texts picks one by position, counted
    // from 0, for each denied read: it starts 0, 0, 1, 1, so the first two denials do no harm and
    // the next two fail on the subclient's type. Adding, removing or moving a read in the handler
    // shifts that list.
    const auto run = [&] {
        // Builds the request afresh on each run and uses the complete granular list, so an
        // undisturbed run gives the first text: store 7 to 8 and all seven properties replaced.
        // The lambda holds the pair id by reference, which is fine as it is used within this test.
        const XmlAnswer answer = send(optionsRequest(kSubclient, pair, 4, allGranular()));
        return xmlAnswerText(answer.result, answer.xml);
    };
    // Reads the change does without answer it whole; a refusal before the head is reached
    // writes nothing; a pair the store cannot write whole keeps what it wrote (the answer of
    // that road is the store's to settle); an access grant not read leaves that grant out.
    each_read_denied::expectOutcomes(
        each_read_denied::eachReadDenied(run, [&] { saved.restore(); }),
        {
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
+ APP_ClientAccessControl clientId=6 fromClientId=5
+ APP_ClientAccessControl clientId=6 fromClientId=9
+ APP_ClientAccessControl clientId=9 fromClientId=6
- BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=1 name=AppConsistentRpFrequency value=22
- BlrPairProp pairId=1 name=ChangeJournalRetention value=25
- BlrPairProp pairId=1 name=CrashConsistentRpFrequency value=21
- BlrPairProp pairId=1 name=MergeRpsOlderThan value=24
- BlrPairProp pairId=1 name=OffPeakPruneAndMerge value=1
- BlrPairProp pairId=1 name=RpIntervalAtRetentionEnd value=23
- BlrPairProp pairId=1 name=SwitchToLiveAfterRpStoreOffline value=26
+ BlrPairProp pairId=1 name=AppConsistentRpFrequency value=12
+ BlrPairProp pairId=1 name=ChangeJournalRetention value=15
+ BlrPairProp pairId=1 name=CrashConsistentRpFrequency value=11
+ BlrPairProp pairId=1 name=MergeRpsOlderThan value=14
+ BlrPairProp pairId=1 name=OffPeakPruneAndMerge value=0
+ BlrPairProp pairId=1 name=RpIntervalAtRetentionEnd value=13
+ BlrPairProp pairId=1 name=SwitchToLiveAfterRpStoreOffline value=16
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to get appTypeId for the give BLR subclient" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to get instance type" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to fetch pair info" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to connect BLR head" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to save recovery settings" />
rows: none
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="-1" errorMessage="Failed to save recovery settings" />
rows:
+ APP_ClientAccessControl clientId=6 fromClientId=5
+ APP_ClientAccessControl clientId=6 fromClientId=9
+ APP_ClientAccessControl clientId=9 fromClientId=6
- BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
records: none
)o",
            R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRUpdateRecoveryOptionsResp errorCode="0" />
rows:
+ APP_ClientAccessControl clientId=6 fromClientId=9
+ APP_ClientAccessControl clientId=9 fromClientId=6
- BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=7 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=vm dstName=vm_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=8 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
- BlrPairProp pairId=1 name=AppConsistentRpFrequency value=22
- BlrPairProp pairId=1 name=ChangeJournalRetention value=25
- BlrPairProp pairId=1 name=CrashConsistentRpFrequency value=21
- BlrPairProp pairId=1 name=MergeRpsOlderThan value=24
- BlrPairProp pairId=1 name=OffPeakPruneAndMerge value=1
- BlrPairProp pairId=1 name=RpIntervalAtRetentionEnd value=23
- BlrPairProp pairId=1 name=SwitchToLiveAfterRpStoreOffline value=26
+ BlrPairProp pairId=1 name=AppConsistentRpFrequency value=12
+ BlrPairProp pairId=1 name=ChangeJournalRetention value=15
+ BlrPairProp pairId=1 name=CrashConsistentRpFrequency value=11
+ BlrPairProp pairId=1 name=MergeRpsOlderThan value=14
+ BlrPairProp pairId=1 name=OffPeakPruneAndMerge value=0
+ BlrPairProp pairId=1 name=RpIntervalAtRetentionEnd value=13
+ BlrPairProp pairId=1 name=SwitchToLiveAfterRpStoreOffline value=16
records: none
)o"},
        {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 4, 5, 6, 7, 0, 0, 8, 8});
}

}  // namespace blr_recovery_options_test
