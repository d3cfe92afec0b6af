#include "platform/net/FXErrorUtil.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/BlrVsTasks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace blr_pair_operations_test {

constexpr unsigned long kPairOperation = 0x75fb286f;
using Ops = std::vector<std::pair<uint32_t, uint32_t>>;

// The whole outcome of the last request: its answer, changed rows, records and error lines.
std::string lastOutcome;

class BlrPairOperationsTest : public BlrPairFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    // The request naming `pairs` as (pair id, status).
    XmlAnswer ask(const std::vector<std::pair<int32_t, int>>& pairs, uint32_t user = kAdmin) {
        BlockReplication::SetBlockReplicationInfoReq request;
        auto* list = request.getlistobject<BlockReplication::BlockReplicationInfo>(
            BlockReplication::SetBlockReplicationInfoReqFields::pairs, true);
        for (const auto& [id, status] : pairs) {
            BlockReplication::BlockReplicationInfo& info = list->emplace_back();
            info.setint64(BlockReplication::BlockReplicationInfoFields::pairId, id);
            info.setint64(BlockReplication::BlockReplicationInfoFields::status, status);
        }
        Envelope env;
        caller(env, user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", request, env, {kPairOperation});
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    static std::string startTime(int32_t pairId) {
        std::string value;
        EXPECT_FALSE(BlrDB().getPairProp(pairId, BlrDB::PairProps::USER_START_TIME, value).IsError());
        return value;
    }
};

TEST_F(BlrPairOperationsTest, StatusesThatAskNothingAnswerSuccess) {
    heads({"delta.lan"});
    const int32_t pair = storedPair(9);
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int>> pairs;
    } cases[] = {
        {"empty list", {}},
        {"status without operation", {{pair, 7}}},
        {"status 1", {{pair, 1}}},
        {"only pairs the store lacks", {{pair + 100, 4}}},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = ask(c.pairs);
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{0, ""})) << c.name;
    }
    EXPECT_TRUE(proxies->peer("delta.lan").received().empty());
    EXPECT_EQ(ask({{pair, 5}, {pair, 3}}).failureAs<App::GenericResp>().first, 0);
    EXPECT_EQ(proxies->pairOps("delta.lan"), (Ops{{pair, 3}, {pair, 3}})) << "the first status decides for all";
}

TEST_F(BlrPairOperationsTest, ResumeOnTwoHeadsTheFirstUnreachable) {
    heads({"delta.lan"});  // alpha.lan cannot be reached
    const int32_t onAlpha = storedPair(5), running = storedPair(9), stopped = storedPair(9, 6),
                  failedOver = storedPair(9, 15);
    const XmlAnswer answer = ask({{onAlpha, 4}, {running, 4}, {stopped, 4}, {failedOver, 4}});
    EXPECT_EQ(answer.failureAs<App::GenericResp>(),
              (GenericFailure{-1, "The replication service on head proxy [alpha] could not be reached."}));
    EXPECT_EQ(proxies->pairOps("delta.lan"), (Ops{{running, 4}, {stopped, 6}, {failedOver, 4}}));
    EXPECT_EQ(proxies->workflows("delta.lan"), (Ops{{failedOver, 1}}));
    EXPECT_NE(startTime(stopped), "") << "a stopped pair is started, its start time stored first";
    EXPECT_EQ(startTime(running), "");
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="The replication service on head proxy [alpha] could not be reached." />
rows:
+ BlrPairProp pairId=3 name=UserStartTime value=<time>
records: none
log:
error BlrVSTasks: Can't connect to head host [alpha.lan*alpha*0*0], Err [0x80000001 the replication service on [alpha.lan*alpha*0*0] was not reached: client machine 'alpha.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [alpha.lan*alpha*0*0], Err [0x80000001 the replication service on [alpha.lan*alpha*0*0] was not reached: client machine 'alpha.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [alpha.lan*alpha*0*0], Err [0x80000001 the replication service on [alpha.lan*alpha*0*0] was not reached: client machine 'alpha.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [alpha.lan*alpha*0*0], Err [0x80000001 the replication service on [alpha.lan*alpha*0*0] was not reached: client machine 'alpha.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: BlrVSTasks::ConnectToBlrHost() failed, Reason: 0x80000001 no connection to head host [alpha.lan*alpha*0*0] [ConnectToBlrHost at <src>/virtualization/BlrVsTasks.cpp]
error setBlockReplicationInfoReq: Not able to run the Tessomir I/O operation. Error [The replication service on head proxy [alpha] could not be reached.]
)o");
}

TEST_F(BlrPairOperationsTest, AFailedCancelKeepsThePairFromResuming) {
    heads({"delta.lan"});
    proxies->peer("delta.lan").on(BlrCtrl::kWorkflow, {HeadProxies::status(BlrCtrl::kWorkflow, 5, "no failover")});
    const int32_t failingOver = storedPair(9, 16), other = storedPair(9);
    const XmlAnswer answer = ask({{failingOver, 4}, {other, 4}});
    EXPECT_EQ(answer.failureAs<App::GenericResp>(),
              (GenericFailure{-1,
                              "Error detected when executing the tessomir I/O operation. Check VoVizu.log for "
                              "more details"}));
    EXPECT_EQ(proxies->pairOps("delta.lan"), (Ops{{other, 4}})) << "the other pair of the head still runs";
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="Error detected when executing the tessomir I/O operation. Check VoVizu.log for more details" />
rows: none
records: none
log:
error BlrVSTasks: Failed to [Resume replication] pair id [1] on head proxy [delta.lan*delta*0*0], Error info: [0x80000003 workflow step 1 of pair 1: the head proxy [delta.lan*delta*0*0] refused with status 5: no failover Couldn't resume pair id=1 due to errors during cancelFailover operation. [ask at <src>/platform/services/BlrCtrl.cpp] [CancelFailover at <src>/virtualization/BlrVsTasks.cpp] [ResumePair at <src>/virtualization/BlrVsTasks.cpp]]
error setBlockReplicationInfoReq: Not able to run the Tessomir I/O operation. Error []
)o");
}

TEST_F(BlrPairOperationsTest, ResyncPauseStopAndResetReachTheirHeads) {
    heads({"delta.lan", "gamma.lan"});
    const int32_t onDelta = storedPair(9), onGamma = storedPair(8);
    const struct {
        int status;
        Ops deltaOps;
        Ops deltaWorkflows;
    } cases[] = {
        {3, {{onDelta, 1}}, {}},
        {5, {{onDelta, 3}}, {}},
        {6, {{onDelta, 5}}, {}},
        {18, {}, {{onDelta, 2}}},
    };
    for (const auto& c : cases) {
        heads({"delta.lan", "gamma.lan"});
        EXPECT_EQ(ask({{onGamma, c.status}, {onDelta, c.status}}).failureAs<App::GenericResp>().first, 0) << c.status;
        EXPECT_EQ(proxies->pairOps("delta.lan"), c.deltaOps) << c.status;
        EXPECT_EQ(proxies->workflows("delta.lan"), c.deltaWorkflows) << c.status;
        EXPECT_EQ(proxies->peer("gamma.lan").received().size(), 1u) << c.status;
    }
}

TEST_F(BlrPairOperationsTest, ACallerWhoMayNotManageTheSubclientChangesNothing) {
    heads({"delta.lan"});
    const int32_t pair = storedPair(9, 6);
    const XmlAnswer answer = ask({{pair, 4}}, kAlice);
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, -1);
    EXPECT_NE(answer.failureAs<App::GenericResp>().second, "");
    EXPECT_TRUE(proxies->peer("delta.lan").received().empty());
    EXPECT_EQ(startTime(pair), "");
}

TEST_F(BlrPairOperationsTest, AnUndecodableRequestIsAProtocolError) {
    Envelope env;
    caller(env);
    const XmlAnswer answer =
        callXmlText("onMsgVirtualServer", "<BlockReplication_SetBlockReplicationInfoReq", env, {kPairOperation});
    EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{-1, "GUI/GUI server Protocol error"}));
}

TEST_F(BlrPairOperationsTest, AHeadThatCannotBeLookedUpStopsTheRequest) {
    heads({"delta.lan"});
    const int32_t onDelta = storedPair(9), unknownHead = storedPair(77);
    const XmlAnswer answer = ask({{onDelta, 5}, {unknownHead, 5}});
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, -1);
    EXPECT_TRUE(proxies->peer("delta.lan").received().empty());
    EXPECT_EQ(lastOutcome, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="Error detected when executing the tessomir I/O operation. Check VoVizu.log for more details" />
rows: none
records: none
log:
error BlrVSTasks: KZClient::lookup() call failed witn code 524289, client id [77]
error BlrVSTasks: vsAppMgr::LookupMangledHostName() failed for head client id 77
error setBlockReplicationInfoReq: Not able to run the Tessomir I/O operation. Error []
)o");
}

// The tasks' operations that no status selects: a start records the pair's
// start time and starts it on its head, a failover cancel runs the cancel
// workflow, an operation without a member runs nothing and fails, unless
// there is no pair to run it on; a head that cannot be reached fails the
// operation with its text. Each operation's display text names it.
TEST_F(BlrPairOperationsTest, TheTasksStartCancelAndRefuseAnUnknownOperation) {
    const int32_t pair = storedPair(9), unreachable = storedPair(8);
    const struct {
        eBlrOp op;
        std::list<int> pairs;
        const char* outcome;
    } cases[] = {
        {eBlrOpStart, {pair}, R"o(ran, untouched, op 6 of 1
rows:
+ BlrPairProp pairId=1 name=UserStartTime value=<time>
records: none
)o"},
        {eBlrOpCancelFailover, {pair}, R"o(ran, untouched, workflow 1 of 1
rows: none
records: none
)o"},
        {eBlrOpNop, {pair}, R"o(failed: Detected unknown operation id [0], untouched,
rows: none
records: none
)o"},
        {static_cast<eBlrOp>(8), {pair}, R"o(failed: Detected unknown operation id [8], untouched,
rows: none
records: none
)o"},
        {eBlrOpPause,
         {unreachable},
         R"o(failed: Operation [Pause replication] failed in at least some of the pairs, The replication service on head proxy [gamma] could not be reached.,
rows: none
records: none
log:
error BlrVSTasks: Can't connect to head host [gamma.lan*gamma*0*0], Err [0x80000001 the replication service on [gamma.lan*gamma*0*0] was not reached: client machine 'gamma.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [gamma.lan*gamma*0*0], Err [0x80000001 the replication service on [gamma.lan*gamma*0*0] was not reached: client machine 'gamma.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [gamma.lan*gamma*0*0], Err [0x80000001 the replication service on [gamma.lan*gamma*0*0] was not reached: client machine 'gamma.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: Can't connect to head host [gamma.lan*gamma*0*0], Err [0x80000001 the replication service on [gamma.lan*gamma*0*0] was not reached: client machine 'gamma.lan' has no entry in the client directory [connect at <src>/platform/services/BlrCtrl.cpp]]
error BlrVSTasks: BlrVSTasks::ConnectToBlrHost() failed, Reason: 0x80000001 no connection to head host [gamma.lan*gamma*0*0] [ConnectToBlrHost at <src>/virtualization/BlrVsTasks.cpp]
)o"},
        {eBlrOpNop, {}, R"o(ran, untouched,
rows: none
records: none
)o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(BlrVSTasks::to_string(c.op));
        heads({"delta.lan"});
        std::string errorText = "untouched";
        const RowSnapshot before = RowSnapshot::take();
        BlrVSTasks tasks;
        ASSERT_FALSE(tasks.BuildHeadToPairMap(c.pairs).IsError());
        const CYulError ran = tasks.RunOp(c.op, errorText);
        std::string ops;
        for (const auto& [id, op] : proxies->pairOps("delta.lan"))
            ops += " op " + std::to_string(op) + " of " + std::to_string(id == static_cast<uint32_t>(pair));
        for (const auto& [id, step] : proxies->workflows("delta.lan"))
            ops += " workflow " + std::to_string(step) + " of " + std::to_string(id == static_cast<uint32_t>(pair));
        EXPECT_EQ(outcomeText((ran.IsError() ? "failed: " + ran.GetErrorText() : std::string("ran")) + ", " +
                                  errorText + "," + ops + "\n",
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    std::string texts;
    for (int op = 0; op <= 8; ++op) texts += "[" + BlrVSTasks::to_string(static_cast<eBlrOp>(op)) + "]";
    EXPECT_EQ(texts,
              "[NOP replication][Re-sync replication ][Pause replication][Stop pair replication][Resume "
              "replication][Start replication][Canceling failover state][Reset from failed failback][Unknown "
              "operation id 8]");
}

}  // namespace blr_pair_operations_test
