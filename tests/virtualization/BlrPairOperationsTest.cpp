#include "platform/net/FXErrorUtil.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/virtualization/ScaledWaits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace blr_pair_operations_test {

constexpr unsigned long kPairOperation = 0x75fb286f;
using Ops = std::vector<std::pair<uint32_t, uint32_t>>;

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
        return callXml("onMsgVirtualServer", request, env, {kPairOperation});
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
}

}  // namespace blr_pair_operations_test
