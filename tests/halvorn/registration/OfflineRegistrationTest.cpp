#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "tests/support/WholeApp.h"

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace offline_registration_test {

constexpr char kGuid[] = "5E3A0C6B-0000-4000-8000-00000000CC03";

EVGui::Fk2CellRegReq offlineRequest(const std::string& name, const std::string& guid) {
    EVGui::Fk2CellRegReq request;
    auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(true, EVGui::Fk2CellRegReqFields::hjInfo);
    info->setint64(EVGui::Fk2HalvornInfoFields::isOfflineRegistration, 1);
    auto* halvorn = info->getObjectAccessor<KzEntities::HalvornEntity>(true, EVGui::Fk2HalvornInfoFields::halvorn);
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornName, name);
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornGUID, guid);
    return request;
}

// This Halvorn (2, GUID AB…) and its central server's client 2.
class OfflineRegistrationTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "cs1").host("cs1.lan").guid("C1");
        seedHalvorn(2, "home").number(1).client(2).guid("ABABABAB-0000-4000-8000-000000000002");
    }

    // The registration as the console's request makes it, on a transaction of its own.
    int registerOffline(const std::string& guid, std::string& text, int& clientId) {
        DBtran tran;
        return manager.registerOfflineHalvorn(offlineRequest("far", guid), text, clientId, tran);
    }

    WholeApp whole;

    HalvornRegistrationHandlers& manager = HalvornRegistrationHandlers::of(whole.app());
};

TEST_F(OfflineRegistrationTest, TheOfflineHalvornBecomesARegisteredHalvornWithItsClient) {
    std::string text;
    int clientId = 0;
    ASSERT_EQ(registerOffline(kGuid, text, clientId), 0) << text;
    EXPECT_EQ(text, "");
    ASSERT_GT(clientId, 2);
    const std::vector<DbRow> halvorn =
        rows("SELECT id, clientId, type, aliasName FROM APP_Halvorn WHERE oqGUID = '" + std::string(kGuid) + "'");
    ASSERT_EQ(halvorn.size(), 1u);
    EXPECT_EQ(halvorn[0][1].asInt64(), clientId);
    EXPECT_EQ(halvorn[0][2].asInt64(), 1);
    EXPECT_EQ(halvorn[0][3].asText(), "far");
    EXPECT_EQ(rows("SELECT name FROM APP_Client WHERE id = " + std::to_string(clientId))[0][0].asText(), "far");
    EXPECT_EQ(
        rows("SELECT propId, longVal FROM GRC_HalvornProp WHERE halvornId = " + halvorn[0][0].asText())[0][0].asInt64(),
        33);

    int found = -5;
    EXPECT_EQ(manager.existsHalvornWithGUID(kGuid, found), 1);
    EXPECT_EQ(found, clientId);
}

TEST_F(OfflineRegistrationTest, AFailedRegistrationLeavesNoRows) {
    struct Case {
        const char* name;
        std::string guid;
        bool withPassword;
        int status;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {"own", "ABABABAB-0000-4000-8000-000000000002", true, 1008, "Halvorn can not be registered to itself."},
             {"not a GUID", "not-a-guid", true, 1012,
              "Conversion failed when converting from a character string to uniqueidentifier."},
             {"no client password", kGuid, false, 1012,
              "The client password of Halvorns registered offline (OfflineHalvornClientPassword) is not set"},
         }) {
        // The last case: the setting stays removed.
        if (!c.withPassword) sql("DELETE FROM QZGlobalParam WHERE name = 'OfflineHalvornClientPassword'");
        const RowSnapshot before = RowSnapshot::take();
        std::string text;
        int clientId = 0;
        EXPECT_EQ(registerOffline(c.guid, text, clientId), c.status) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(clientId, 0) << c.name;
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << c.name;
    }
}

// A write of the merge that fails undoes the registration's earlier writes.
TEST_F(OfflineRegistrationTest, AFailedWriteOfTheMergeLeavesNoRows) {
    const std::vector<std::pair<const char*, int>> writes = {
        {"APP_Halvorn", 1}, {"APP_Client", 1}, {"APP_Halvorn", 2}, {"GRC_HalvornProp", 1}};
    for (const auto& [table, nth] : writes) {
        const RowSnapshot before = RowSnapshot::take();
        std::string text;
        int clientId = 0;
        {
            FailingWrite fault(table, nth);
            EXPECT_EQ(registerOffline(kGuid, text, clientId), 1012) << table;
        }
        EXPECT_EQ(text, "Failed to register Halvorn. Check logs for details") << table;
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << table;
    }
}

// A registration whose commit is refused, or on a transaction already
// begun, leaves no rows and no client.
TEST_F(OfflineRegistrationTest, ARegistrationThatCannotCommitOrBeginLeavesNoRows) {
    const RowSnapshot before = RowSnapshot::take();
    std::string text;
    int clientId = 0;
    {
        const FailingCommit failing;
        EXPECT_EQ(registerOffline(kGuid, text, clientId), 1012);
    }
    EXPECT_EQ(text, "Failed to register Halvorn. Check logs for details");
    EXPECT_EQ(clientId, 0);
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());

    DBtran started;
    ASSERT_EQ(started.startTran(), 0);
    text.clear();
    EXPECT_NE(manager.registerOfflineHalvorn(offlineRequest("far", kGuid), text, clientId, started), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(clientId, 0);
    EXPECT_EQ(started.rollbackTran(), 0);
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

TEST_F(OfflineRegistrationTest, TheGuidLookUpFindsOnlyTheExactText) {
    seedHalvorn(5, "q").number(2).client(9).guid("GU'ID").type(1);
    struct Case {
        std::string guid;
        int result;
        int clientId;
    };
    for (const Case& c : std::vector<Case>{{"", 0, -5}, {"unknown", 0, 0}, {"GU'ID", 1, 9}, {"GU''ID", 0, 0}}) {
        int clientId = -5;
        EXPECT_EQ(manager.existsHalvornWithGUID(c.guid, clientId), c.result) << c.guid;
        EXPECT_EQ(clientId, c.clientId) << c.guid;
    }
    // A table that cannot be read is no missing Halvorn.
    const FailingRead unreadable("APP_Halvorn", FailingRead::kNoTable);
    int clientId = -5;
    EXPECT_EQ(manager.existsHalvornWithGUID("GU'ID", clientId), -1);
    EXPECT_EQ(clientId, -5);
}

}  // namespace offline_registration_test
