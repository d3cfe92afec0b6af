#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "subclient/BlockFilterDriver.h"
#include "subclient/EvSubClient.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace block_filter_driver_test {

class BlockFilterDriverTest : public SubclientEditFixture {
protected:
    static constexpr uint32_t kInstance = 17;

    static BlockLevelCluster nodeBlock(int64_t rebootOption) {
        BlockLevelCluster block;
        auto* node = block.request.getObjectAccessor<KzEntities::SubClientEntity>(
            true, App::OnDemandBlockLevelDriverInstallReqFields::subclient);
        node->setint64(KzEntities::SubClientEntityFields::subclientId, 40);
        node->setint64(KzEntities::SubClientEntityFields::clientId, kClient);
        node->setint64(KzEntities::SubClientEntityFields::instanceId, kInstance);
        block.request.setint64(App::OnDemandBlockLevelDriverInstallReqFields::rebootOption, rebootOption);
        return block;
    }
    static std::string installedState() {
        std::vector<DbRow> rows =
            ::rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                   {kClient, "TeskalDriverInstalled:" + std::to_string(kInstance)});
        return rows.empty() ? std::string() : rows[0][0].asText();
    }
};

TEST_F(BlockFilterDriverTest, EachNodeReportsInItsBlockAndTheCallerRecordsTheState) {
    struct Case {
        const char* what;
        bool answers;
        long code;
        int64_t rebootOption;
        int errorCode;
        unsigned long failedClient;
        std::string state;
    };
    const Case cases[] = {
        {"already installed", true, 183, 1, 0, 0, "2"},
        {"installed, no reboot", true, 0, 1, 0, 0, ""},
        {"installed with reboot", true, 0, 2, 0, 0, "1"},
        {"the node refuses", true, 12, 2, 12, 5, ""},
        {"no answer", false, 0, 2, 0, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_ClientProp WHERE attrName LIKE 'TeskalDriverInstalled%'");
        ClientPeer peer;
        peer.publish("alpha.lan", tempDir().file("platform.ini"));
        BlockLevelCluster block = nodeBlock(c.rebootOption);
        if (c.answers)
            peer.on(block.request.getTagID(),
                    {ClientPeer::single(1, encodeGenericResponse(App::GenericResp(), c.code, "driver"))});
        else
            sql("UPDATE APP_Client SET net_hostname = 'unknown.lan' WHERE id = ?1", {kClient});
        EXPECT_EQ(BlockFilterDriverThread(&block), 0);
        EXPECT_EQ(block.errorCode, c.errorCode);
        EXPECT_EQ(block.failedClient, c.failedClient);
        EXPECT_EQ(recordBlockFilterDriverState(block), 0);
        EXPECT_EQ(installedState(), c.state);
        sql("UPDATE APP_Client SET net_hostname = 'alpha.lan' WHERE id = ?1", {kClient});
    }
}

TEST_F(BlockFilterDriverTest, TheIndexingProcedureSwitchesTheSubclientOrAnswersWhyNot) {
    EXPECT_EQ(EvSubClient::EnableIndexingV2UsingSP(kFileSystem, static_cast<int>(docs), kClient, 0), 0);
    EXPECT_EQ(property(docs, "IndexingV2"), "1");
    EXPECT_EQ(EvSubClient::EnableIndexingV2UsingSP(kFileSystem, static_cast<int>(docs), kClient, 0), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE attrName = 'IndexingV2'"), 1) << "once";
    EXPECT_EQ(EvSubClient::EnableIndexingV2UsingSP(81, static_cast<int>(docs), kClient, 0), 5)
        << "not a subclient of that agent";
}

// Each read of the indexing procedure refused in turn: the procedure's
// failure is answered and changes nothing; the run that reads it all
// switches the subclient.
TEST_F(BlockFilterDriverTest, EachReadOfTheIndexingSwitchRefusedInTurn) {
    std::string runs;
    for (int nth = 1; nth < 20; ++nth) {
        const RowSnapshot before = RowSnapshot::take();
        int rc = 0;
        std::string table;
        {
            const DeniedRead denied(nth);
            rc = EvSubClient::EnableIndexingV2UsingSP(kFileSystem, static_cast<int>(docs), kClient, 0);
            table = denied.deniedTable();
        }
        if (table.empty()) break;
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        runs +=
            std::to_string(nth) + " " + table + ": " + std::to_string(rc) + (changes.empty() ? "" : " changed") + "\n";
    }
    EXPECT_EQ(runs, R"(1 APP_Application: -1
)");
    EXPECT_EQ(property(docs, "IndexingV2"), "1");
}

}  // namespace block_filter_driver_test
