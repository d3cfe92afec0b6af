#include "tests/support/BlrPairFixture.h"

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
    static std::vector<std::string> auditUsers() {
        return column("SELECT printf('%d/%X', userId, operation) FROM EvGuiAudits ORDER BY id");
    }
};

TEST_F(BlrPairDeletionTest, APairIsMarkedAndAuditedWithItsGroup) {
    const int32_t alone = storedPair(9, 0, "solo"), grouped = storedPair(9, 0, "member", kSubclient, 5);
    sql("INSERT INTO App_ReplicationGroup (id, name) VALUES (7, 'seventh'), (3, 'third')");
    sql("INSERT INTO App_ReplicationGroupAssociation (componentNameId, blrpairId) VALUES (7, ?1), (3, ?1)", {grouped});
    const struct {
        const char* name;
        int32_t pair;
        int32_t flags;
        const char* audited;
    } cases[] = {
        {"in no group", alone, 3, "55000736"},
        {"in two groups: the lower id names it", grouped, 7, "55000737"},
        {"already marked: written again", alone, 3, "55000736"},
    };
    size_t audits = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(remove(c.pair).failureAs<BlockReplication::BLRDeletePairResp>(), (GenericFailure{0, ""})) << c.name;
        EXPECT_EQ(readPair(c.pair).flags, c.flags) << c.name;
        ASSERT_EQ(auditedIds().size(), ++audits) << c.name;
        EXPECT_EQ(auditedIds().back(), c.audited) << c.name;
    }
    EXPECT_EQ(column("SELECT text FROM EvGuiAuditParams ORDER BY rowid").at(1),
              "Replication pair from [member] to [member_DR] of replication group [third] marked for deletion");
    EXPECT_EQ(auditUsers().front(), "1/540002B6") << "the envelope's user, not the header's";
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
    EXPECT_TRUE(auditedIds().empty());
}

}  // namespace blr_pair_deletion_test
