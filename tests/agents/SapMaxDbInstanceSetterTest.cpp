#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sap_maxdb_instance_setter_test {

// SAP for MaxDB instances of alpha; no agent is ever published.
class SapMaxDbInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kMaxDb = 79;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (79, 'SAP for MaxDB', 'SAP for MaxDB')");
        seedAgent(5, 79);
    }
    static RequestItems maxdb(uint32_t operation, const std::string& name = "max1") {
        return request(kMaxDb, operation, 0, name);
    }
    uint64_t createdMax1() {
        RequestItems items = maxdb(1);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return instanceNamed("max1");
    }
    static uint64_t commandLineOf(uint64_t instance) { return subclientNamed(instance, "(command line)"); }
    static std::string archConfigOf(uint64_t subclient) {
        const std::vector<std::string> rows = column(
            "SELECT compressionLocation || ',' || value || ',' || networkThrottle FROM APP_ArchConfig "
            "WHERE appId = " +
            std::to_string(subclient));
        return rows.empty() ? std::string() : rows[0];
    }
};

// A create makes "(command line)" alone, marked, in "default", and asks no
// agent; the same name again fails with 0x230000F0.
TEST_F(SapMaxDbInstanceSetterTest, CreatesTheCommandLineSubclientAlone) {
    RequestItems items = maxdb(1);
    items.u32(itemId(Item::StoragePolicy), 3).text(itemId(Item::SapDataHome), "/sapdb/data");
    end(items);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("max1");
    EXPECT_EQ(subclientsOf(instance), std::vector<std::string>{"default:(command line)"});
    EXPECT_EQ(subclientProperty(commandLineOf(instance), "CommandLineSubclient"), "1");
    EXPECT_EQ(instanceProperty(instance, "SAP Data Home"), "/sapdb/data") << "the walk goes on after 2231";
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE instance = " + std::to_string(instance)), 3);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020A [] [/sapdb/data]",
                                }));

    const LegacyAnswer again = send(items);
    ASSERT_EQ(again.reply.frames.size(), 1u);
    EXPECT_EQ(again.reply.status(), 0u);
    EXPECT_EQ(again.reply.statusText(), textOf(Msg::InstanceNameExists));
}

// The items of a modify, one table: 4102 compares only the values that
// came before it; 10046 = 4; 2231 records like 4012; the Oracle items and
// the SAP executable folder change nothing; a kind-2 data path records.
TEST_F(SapMaxDbInstanceSetterTest, ModifyItems) {
    const uint64_t instance = createdMax1();
    const uint64_t commandLine = commandLineOf(instance);
    sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, 1, 5, 9)",
        {static_cast<long long>(commandLine)});
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'FailOverToSPdataPaths:1', 1, '1', 0, 0)",
        {static_cast<long long>(commandLine)});
    AppToDataPathItem path;
    path.dataPathId = 78;
    path.kind = 2;
    expectModifies(
        [] { return maxdb(3); },
        {
            {"4102 alone compares the mode",
             [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); },
             {
                 "alert 3021 condition 7 user 1",
                 "  530002F8 [Brankel] [Storage Policy]",
             },
             [&] { EXPECT_EQ(archConfigOf(commandLine), "2,0,-1"); }},
            {"15971 before 4102",
             [](RequestItems& r) { r.u32(itemId(Item::NetworkThrottle), 7).u32(itemId(Item::CompressionLocation), 2); },
             {
                 "alert 3021 condition 7 user 1",
                 "  530002FB [-1] [7]",
             },
             [&] { EXPECT_EQ(archConfigOf(commandLine), "2,0,7"); }},
            {"10046 = 4",
             [](RequestItems& r) { r.u32(itemId(Item::OracleOptionFlags), 4); },
             {
                 "alert 3021 condition 7 user 1",
                 "  5300020E [0]",
                 "  5300020D [0]",
             },
             [&] {
                 EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPLogPaths"), "1");
                 EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPdataPaths:1"), "0");
             }},
            {"2231 changes the policy",
             [](RequestItems& r) { r.u32(itemId(Item::StoragePolicy), 3); },
             {
                 "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 79",
                 "  530001FB [Gold Policy]",
             },
             [] {}},
            {"10011 and 10057 change nothing",
             [](RequestItems& r) { r.text(itemId(Item::OracleHome), "/ora").text(itemId(Item::SapExeFolder), "/exe"); },
             {},
             [&] {
                 EXPECT_EQ(instanceProperty(instance, "Oracle Home"), "");
                 EXPECT_EQ(instanceProperty(instance, "SAP Exe Folder"), "");
             }},
            {"a kind-2 data path",
             [&](RequestItems& r) { r.add(itemId(Item::SubclientDataPath), &path, sizeof path); },
             {
                 "alert 3021 condition 7 user 1",
                 "  53000210 [0]",
             },
             [&] {
                 EXPECT_EQ(number("SELECT kind FROM APP_SubclientDataPath WHERE dataPathId = 78 AND subclientId = " +
                                  std::to_string(commandLine)),
                           1);
             }},
        });
}

// An instance without its command-line subclient: 2231 fails the request,
// 9061 and 4102 pass it over.
TEST_F(SapMaxDbInstanceSetterTest, AMissingCommandLineSubclient) {
    const uint64_t instance = createdMax1();
    sql("DELETE FROM APP_SubClientProp WHERE attrName = 'CommandLineSubclient'");
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        uint32_t status;
    };
    const std::vector<Case> cases = {
        {"2231", [](RequestItems& r) { r.u32(itemId(Item::StoragePolicy), 3); }, 0},
        {"9061", [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); }, 1},
        {"4102", [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = maxdb(3);
        c.items(items);
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), c.status);
    }
    EXPECT_EQ(archConfigOf(commandLineOf(instance)), "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

}  // namespace sap_maxdb_instance_setter_test
