#include "tests/support/BlrPairFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blr_pair_deletion_test {

constexpr unsigned long kDeletePair = 0x7570a6d1;

class BlrPairDeletionTest : public BlrPairFixture {
protected:
    // The deletion of `pairId`; the header names user `headerUser`.
    XmlAnswer remove(int32_t pairId, uint32_t user = kAdmin, uint32_t headerUser = 99) {
        BlockReplication::BLRDeletePairReq request;
        request.getObjectAccessor(true, BlockReplication::BLRDeletePairReqFields::header)
            ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, headerUser);
        request.setint64(BlockReplication::BLRDeletePairReqFields::appId, kSubclient);
        request.setint64(BlockReplication::BLRDeletePairReqFields::pairId, pairId);
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", request, env, {kDeletePair});
    }
};

// Each marking is audited whole: its operation by the envelope's user, not
// the header's, and the pair's text naming the group of the lower id.
TEST_F(BlrPairDeletionTest, APairIsMarkedAndAuditedWithItsGroup) {
    const int32_t alone = storedPair(9, 0, "solo"), grouped = storedPair(9, 0, "member", kSubclient, 5);
    sql("INSERT INTO App_ReplicationGroup (id, name) VALUES (7, 'seventh'), (3, 'third')");
    sql("INSERT INTO App_ReplicationGroupAssociation (componentNameId, blrpairId) VALUES (7, ?1), (3, ?1)", {grouped});
    const struct {
        const char* name;
        int32_t pair;
        int32_t flags;
        std::vector<std::string> audits;
    } cases[] = {
        {"in no group",
         alone,
         3,
         {"540002B6 user 1 entity 0:0",
          "  55000736 0 0 Replication pair from [solo] to [solo_DR] marked for deletion"}},
        {"in two groups: the lower id names it",
         grouped,
         7,
         {"540002B6 user 1 entity 0:0",
          "  55000737 0 0 Replication pair from [member] to [member_DR] of replication group [third] marked for "
          "deletion"}},
        {"already marked: written again",
         alone,
         3,
         {"540002B6 user 1 entity 0:0",
          "  55000736 0 0 Replication pair from [solo] to [solo_DR] marked for deletion"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        EXPECT_EQ(remove(c.pair).failureAs<BlockReplication::BLRDeletePairResp>(), (GenericFailure{0, ""}));
        EXPECT_EQ(readPair(c.pair).flags, c.flags);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

TEST_F(BlrPairDeletionTest, FailuresMarkAndAuditNothing) {
    const int32_t pair = storedPair(9);
    EXPECT_EQ(remove(pair + 50).failureAs<BlockReplication::BLRDeletePairResp>(),
              (GenericFailure{-1, "Failed to get pair info"}));
    const GenericFailure refused = remove(pair, kAlice).failureAs<BlockReplication::BLRDeletePairResp>();
    EXPECT_EQ(refused.first, -1);
    EXPECT_NE(refused.second, "");
    EXPECT_EQ(readPair(pair).flags, BlrDB::PAIR_FLAG_FROM_REQUEST);
    Envelope env;
    caller(env);
    EXPECT_EQ(callXmlText("onMsgVirtualServer", "<BlockReplication_BLRDeletePairReq", env, {kDeletePair})
                  .failureAs<BlockReplication::BLRDeletePairResp>(),
              (GenericFailure{-1, "Invalid xml requests"}));
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF flags ON BlrPair BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(remove(pair).failureAs<BlockReplication::BLRDeletePairResp>(),
              (GenericFailure{-1, "Failed to mark pair for deletion"}));
    EXPECT_EQ(readPair(pair).flags, BlrDB::PAIR_FLAG_FROM_REQUEST);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{})) << "the refusal's alone";
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A deletion with each of its reads denied in turn, each run from the same
// rows: the outcome of each, whole.
TEST_F(BlrPairDeletionTest, EachDeniedReadAnswersItsOutcomeWhole) {
    const int32_t pair = storedPair(9, 0, "solo");
    const SavedRows saved;
    const auto run = [&] {
        const XmlAnswer answer = remove(pair);
        return xmlAnswerText(answer.result, answer.xml);
    };
    // The pair not read, the rights not checked or the mark not written answer their failure
    // and keep nothing; the reads of the pair's group (it has none) leave the marking whole.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(run, [&] { saved.restore(); }),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRDeletePairResp errorCode="-1" errorMessage="Failed to get pair info" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRDeletePairResp errorCode="0" />
rows:
- BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=solo dstName=solo_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=1 pendingStatusCode=0 srcType=1 dstType=1
+ BlrPair id=1 subClientId=1 dstClientId=6 headClientId=9 tailClientId=6 srcGuid=<guid#1> dstGuid= srcName=solo dstName=solo_DR created=<time> modified=<time> statusCode=0 statusMessage= eventId=0 rpStoreId=-1 lagTime=0 flags=3 pendingStatusCode=0 srcType=1 dstType=1
records:
audit operation=0x540002B6 userId=1 text=Delete a replication pair
  messageId=0x55000736 text=Replication pair from [solo] to [solo_DR] marked for deletion
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRDeletePairResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<BlockReplication_BLRDeletePairResp errorCode="-1" errorMessage="Failed to mark pair for deletion" />
rows: none
records: none
)o"},
                                     {0, 0, 0, 1, 1, 1, 1, 2, 1, 3});
}

}  // namespace blr_pair_deletion_test
