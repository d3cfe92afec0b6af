#include "platform/net/FXErrorUtil.h"
#include "platform/net/MangledHostName.h"
#include "platform/services/BlrCtrl.h"
#include "platform/services/BlrRecords.h"
#include "tests/support/HeadProxies.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <string>

namespace blr_store_test {

// Initialized with the program's globals, so the variable is set before the first test runs. The
// constant just holds what setenv returns; it exists to have the call made.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

class BlrStoreTest : public ServerDbTest {
protected:
    // Leaves pairId at its default of -1, so the store has to find an existing pair by subclient
    // and source GUID or else create one.
    static BlrDB::Pair pair(int subclient, const char* guid, const char* name) {
        BlrDB::Pair p;
        p.subclientId = subclient;
        p.headClientId = 5;
        p.tailClientId = 6;
        p.destinationClientId = 8;
        p.sourceGuid = BlrUUID(guid);
        p.sourceName = name;
        p.destinationName = std::string(name) + "_DR";
        p.flags = BlrDB::PAIR_FLAG_FROM_REQUEST;
        p.description = "from the console";
        BlrDB::Disk& disk = p.disks.emplace_back();
        disk.diskNumber = 0;
        disk.sourceName = "[ds1] vm/vm.vmdk";
        disk.kind = "Virtual Disk";
        return p;
    }
    static std::list<int32_t> ids(const std::list<BlrDB::Pair>& pairs) {
        std::list<int32_t> out;
        for (const BlrDB::Pair& p : pairs) out.push_back(p.pairId);
        return out;
    }
    BlrDB store;
};

TEST_F(BlrStoreTest, PairsAreCreatedUpdatedAndReadBack) {
    BlrDB::Pair first = pair(40, "11111111-2222-3333-4444-555555555555", "vm1");
    // The store writes the new id into the pair it is given, which is why the argument can't be a
    // temporary.
    ASSERT_FALSE(store.createOrUpdatePair(first).IsError());
    ASSERT_GT(first.pairId, 0);
    BlrDB::Pair second = pair(40, "11111111-2222-3333-4444-666666666666", "vm2");
    ASSERT_FALSE(store.createOrUpdatePair(second).IsError());
    EXPECT_NE(second.pairId, first.pairId);

    // The same VM of the same subclient updates its pair.
    BlrDB::Pair again = pair(40, "11111111-2222-3333-4444-555555555555", "vm1-renamed");
    // An update replaces the stored disks as a whole: saving the pair with an empty list removes
    // the disk it had, as the read below shows.
    again.disks.clear();
    ASSERT_FALSE(store.createOrUpdatePair(again).IsError());
    EXPECT_EQ(again.pairId, first.pairId);

    BlrDB::Pair read;
    ASSERT_FALSE(store.getPair(first.pairId, read).IsError());
    EXPECT_EQ(read.sourceName, "vm1-renamed");
    EXPECT_TRUE(read.sourceGuid == first.sourceGuid);
    EXPECT_EQ(read.sourceEndpointType, BlrDB::kVirtualMachineEndpoint);
    EXPECT_EQ(read.description, "from the console");
    EXPECT_TRUE(read.disks.empty());
    ASSERT_FALSE(store.getPair(second.pairId, read).IsError());
    ASSERT_EQ(read.disks.size(), 1u);
    EXPECT_EQ(read.disks.front().sourceName, "[ds1] vm/vm.vmdk");

    std::list<BlrDB::Pair> bySubclient;
    BlrDB::Pair filter;
    // Just the subclient is set. Fields left at -1 or empty don't narrow the search, so both pairs
    // are found.
    filter.subclientId = 40;
    ASSERT_FALSE(store.getPairs(filter, bySubclient).IsError());
    EXPECT_EQ(ids(bySubclient), (std::list<int32_t>{first.pairId, second.pairId}));

    std::list<BlrDB::Pair> wanted(3), byId;
    wanted.front().pairId = second.pairId;
    (*std::next(wanted.begin())).pairId = 999;  // not held: left out
    // The answer follows the order of the request and not that of the ids: second, then first,
    // with the unknown 999 dropped without an error.
    wanted.back().pairId = first.pairId;
    ASSERT_FALSE(store.getPairs(wanted, byId).IsError());
    EXPECT_EQ(ids(byId), (std::list<int32_t>{second.pairId, first.pairId}));

    EXPECT_TRUE(store.getPair(999, read).IsError());
    BlrDB::Pair unknown = pair(40, "11111111-2222-3333-4444-777777777777", "vm3");
    unknown.pairId = 999;
    EXPECT_TRUE(store.createOrUpdatePair(unknown).IsError()) << "an id the store does not hold is not created";
}

TEST_F(BlrStoreTest, FlagsAndPropertiesOfAPair) {
    BlrDB::Pair p = pair(40, "11111111-2222-3333-4444-555555555555", "vm1");
    ASSERT_FALSE(store.createOrUpdatePair(p).IsError());
    // setPairFlags replaces the stored flags, so bits to be kept have to be passed again.
    ASSERT_FALSE(store.setPairFlags(p.pairId, p.flags | BlrDB::PAIR_FLAG_DELETE).IsError());
    BlrDB::Pair read;
    ASSERT_FALSE(store.getPair(p.pairId, read).IsError());
    EXPECT_EQ(read.flags, BlrDB::PAIR_FLAG_FROM_REQUEST | BlrDB::PAIR_FLAG_DELETE);
    EXPECT_TRUE(store.setPairFlags(999, 2).IsError());
    // Added bits join the stored ones, also those written since the pair was read.
    ASSERT_FALSE(store.setPairFlags(p.pairId, 0x40).IsError());
    // The store now holds 0x40, which `p` has not seen. The addition must start from the stored
    // value; starting from p.flags would lose 0x40 and bring back PAIR_FLAG_FROM_REQUEST.
    ASSERT_FALSE(store.addPairFlags(p.pairId, BlrDB::PAIR_FLAG_DELETE).IsError());
    ASSERT_FALSE(store.getPair(p.pairId, read).IsError());
    EXPECT_EQ(read.flags, 0x40 | BlrDB::PAIR_FLAG_DELETE);
    EXPECT_TRUE(store.addPairFlags(999, 2).IsError());

    BlrDB::PairProps props, readProps;
    ASSERT_FALSE(store.getPairProps(p.pairId, readProps).IsError());
    EXPECT_EQ(readProps.changeJournalRetention, 604800) << "never written: the defaults";
    props.recoveryType = 4;
    props.propertiesTime = 1765000000;
    props.offPeakPruneAndMerge = false;
    ASSERT_FALSE(store.setPairProps(p.pairId, props).IsError());
    ASSERT_FALSE(store.getPairProps(p.pairId, readProps).IsError());
    EXPECT_EQ(readProps.recoveryType, 4);
    EXPECT_EQ(readProps.propertiesTime, 1765000000);
    EXPECT_FALSE(readProps.offPeakPruneAndMerge);
    EXPECT_TRUE(store.setPairProps(999, props).IsError());

    // A single property is written and read as text, whatever it stands for.
    ASSERT_FALSE(store.setPairProp(p.pairId, BlrDB::PairProps::USER_START_TIME, "1765000123").IsError());
    std::string value;
    ASSERT_FALSE(store.getPairProp(p.pairId, BlrDB::PairProps::USER_START_TIME, value).IsError());
    EXPECT_EQ(value, "1765000123");
}

TEST(BlrErrors, FailuresCarryTheirCodeAndChain) {
    // Code 1 appears as 0x80000001 in the text below: the top bit marks it as a failure, while
    // IsInt still compares with the plain 1.
    CYulError error = FXErrorUtil::ErrorInt(FXCodeLocation("a.cpp", "inner", 3), 1, "head [%s] silent", "h1");
    EXPECT_TRUE(error.IsError()) << "a positive code is a failure too";
    EXPECT_TRUE(FXErrorUtil::IsInt(error, 1));
    EXPECT_FALSE(FXErrorUtil::IsInt(error, 2));
    // Success is not the same as an error with code 0, so IsInt can't be used to test for success.
    EXPECT_FALSE(FXErrorUtil::IsInt(CYulError::Success(), 0));
    const CYulError shared = error;
    error.Push(FXCodeLocation("b.cpp", "outer", 9), "while resuming");
    // The texts come first and the places after them, both from the innermost outwards. The copy
    // taken before Push keeps the shorter chain.
    EXPECT_EQ(error.AsString(), "0x80000001 head [h1] silent while resuming [inner at a.cpp:3] [outer at b.cpp:9]");
    EXPECT_EQ(shared.AsString(), "0x80000001 head [h1] silent [inner at a.cpp:3]") << "copies keep their chain";
    EXPECT_TRUE(FXErrorUtil::IsInt(FXErrorUtil::ErrorErrNo(FXCodeLocation("c", "f", 1), 12, "alloc"), 12));
    EXPECT_TRUE(FXErrorUtil::IsInt(FXErrorUtil::ErrorInt(FXCodeLocation("c", "f", 1), -1, "x"), -1));
}

TEST(MangledHostName, SplitsWhatItJoins) {
    const std::string mangled = MangleHostName("head1.lan", "head1", 8400, 8402);
    EXPECT_EQ(mangled, "head1.lan*head1*8400*8402");
    std::string host, client;
    // Starts at 9 so that the zero expected for a plain host name must have been written by the
    // call.
    unsigned int first = 9, second = 9;
    ASSERT_TRUE(DemangleHostName(mangled, host, client, first, second));
    EXPECT_EQ(host, "head1.lan");
    EXPECT_EQ(client, "head1");
    EXPECT_EQ(first, 8400u);
    EXPECT_EQ(second, 8402u);
    ASSERT_TRUE(DemangleHostName("plain.lan", host, client, first, second));
    EXPECT_EQ(host, "plain.lan");
    EXPECT_EQ(client, "");
    EXPECT_EQ(first, 0u);
    // In turn: a port that is no number, a part missing, a port above 65535 and a negative one.
    for (const char* broken : {"h*c*x*1", "h*c*1", "h*c*1*70000", "h*c*-1*1"})
        EXPECT_FALSE(DemangleHostName(broken, host, client, first, second)) << broken;
}

class BlrCtrlTest : public ServerDbTest {};

TEST_F(BlrCtrlTest, OperationsReachTheHeadByItsMangledName) {
    HeadProxies heads(tempDir().file("platform.ini"), {"head1.lan"});
    // Six answers for six calls, used in order: five successes, then a refusal with status 7 for
    // the last resync.
    heads.peer("head1.lan")
        .onEach(BlrCtrl::kPairOperation, {{HeadProxies::status(BlrCtrl::kPairOperation, 0)},
                                          {HeadProxies::status(BlrCtrl::kPairOperation, 0)},
                                          {HeadProxies::status(BlrCtrl::kPairOperation, 0)},
                                          {HeadProxies::status(BlrCtrl::kPairOperation, 0)},
                                          {HeadProxies::status(BlrCtrl::kPairOperation, 0)},
                                          {HeadProxies::status(BlrCtrl::kPairOperation, 7, "pair busy")}});
    BlrCtrl controller;
    ASSERT_FALSE(controller.connect("head1.lan*head1*8400*8402").IsError());
    EXPECT_FALSE(controller.startPair(11).IsError());
    EXPECT_FALSE(controller.stopPair(11).IsError());
    EXPECT_FALSE(controller.pausePair(12).IsError());
    EXPECT_FALSE(controller.resumePair(12).IsError());
    EXPECT_FALSE(controller.resyncPair(13, true).IsError());
    const CYulError refused = controller.resyncPair(13, false);
    EXPECT_TRUE(refused.IsError());
    EXPECT_NE(refused.GetErrorText().find("pair busy"), std::string::npos) << refused.AsString();
    using Op = std::pair<uint32_t, uint32_t>;
    // The pair id and operation code of each call, in the order sent: start 6, stop 5, pause 3,
    // resume 4, and resync 2 with true but 1 with false. The refused call is listed too, since it
    // did reach the head.
    EXPECT_EQ(heads.pairOps("head1.lan"), (std::vector<Op>{{11, 6}, {11, 5}, {12, 3}, {12, 4}, {13, 2}, {13, 1}}));
    EXPECT_EQ(heads.peer("head1.lan").received().size(), 6u);

    BlrCtrl unknown;
    EXPECT_TRUE(unknown.connect("nobody.lan*nobody*0*0").IsError());
    EXPECT_TRUE(unknown.startPair(11).IsError()) << "no session, no operation";
}

TEST_F(BlrCtrlTest, ASilentHeadFailsTheOperation) {
    HeadProxies heads(tempDir().file("platform.ini"), {"head1.lan"});
    // An empty list of answers means that the head takes the request and stays silent. Connecting
    // still succeeds, so the failure has to come from the operation itself.
    heads.peer("head1.lan").on(BlrCtrl::kPairOperation, {});
    BlrCtrl controller;
    ASSERT_FALSE(controller.connect("head1.lan").IsError());
    EXPECT_TRUE(controller.startPair(11).IsError());
}

}  // namespace blr_store_test
