#include "catalogue/items/Browse.h"
#include "framework/IdNameItem.h"
#include "platform/net/MessageInfo.h"
#include "tests/support/Envelope.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tools/ToolsHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace baseline_status_test {

// Client 5 runs the Windows file system agent (application type 33, package
// 1 on operating system 1); client 2 is the central server.
class BaselineStatus : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "server").os(1);
        seedClient(5, "alpha").os(1);
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 1, 1)");
    }

    void package(int client, int packageId, int baseline, int active = 1, const char* missing = "KB1, KB2",
                 const char* added = "KB9") {
        sql("INSERT INTO SimInstalledPackages (ClientId, simPackageID, IsActive, Baseline, MissingPatches, "
            "AdditionalPatches) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {client, packageId, active, baseline, missing, added});
    }

    struct Status {
        uint32_t itemStatus;
        std::string itemText;
        uint32_t id;
        std::string name;
        size_t itemLength;
    };
    // The record the helper appends and what it writes into the caller's item.
    Status run(const std::function<void(ToolsHandlers&, IdNameItem*)>& helper, size_t capacity = 2048) {
        std::vector<char> name(capacity, 'x');
        IdNameItem item{77, name.data(), capacity};
        Envelope envelope;
        const Reply reply = envelope.run([&](MessageInfo* info) {
            WholeApp whole;
            ToolsHandlers& manager = ToolsHandlers::of(whole.app());
            manager.begin(1, 0, &info->socket, true);
            helper(manager, &item);
            manager.end(0);
        });
        const ReplyItem& record = reply.item(itemId(Item::UpdateStatus));
        Status status{};
        status.itemLength = record.data.size();
        if (record.data.size() >= 4) std::memcpy(&status.itemStatus, record.data.data(), 4);
        status.itemText = record.data.substr(4);
        status.id = item.id;
        status.name = name.data();
        return status;
    }
};

TEST_F(BaselineStatus, OnePackageReportsItsBaselineAndTheListItNames) {
    const struct {
        std::optional<int> baseline;  // none: no row
        uint32_t status;
        const char* text;
    } cases[] = {{3, 3, ""}, {6, 6, "KB1, KB2"}, {4, 4, "KB9"}, {1, 1, ""}, {0, 0, ""}, {std::nullopt, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseline.value_or(-1));
        sql("DELETE FROM SimInstalledPackages");
        if (c.baseline) package(5, 1, *c.baseline);
        const Status status = run([](ToolsHandlers& m, IdNameItem* item) { m.getBaselineUpdates(5, 33, item); });
        EXPECT_EQ(status.itemStatus, c.status);
        EXPECT_EQ(status.itemText, c.text);
        EXPECT_EQ(status.itemLength, 4 + std::strlen(c.text));
        EXPECT_EQ(status.id, c.status);
        EXPECT_EQ(status.name, c.text);
    }
    // A missing list reads "None".
    sql("DELETE FROM SimInstalledPackages");
    package(5, 1, 2, 1, nullptr);
    EXPECT_EQ(run([](ToolsHandlers& m, IdNameItem* item) { m.getBaselineUpdates(5, 33, item); }).itemText, "None");
}

TEST_F(BaselineStatus, ALongListIsCutTo1023Characters) {
    const std::string list(1500, 'K');
    package(5, 1, 2, 1, list.c_str());
    const Status status = run([](ToolsHandlers& m, IdNameItem* item) { m.getBaselineUpdates(5, 33, item); });
    EXPECT_EQ(status.itemText, list.substr(0, 1023));
    EXPECT_EQ(status.name, list.substr(0, 1023));
    const Status small = run([](ToolsHandlers& m, IdNameItem* item) { m.getBaselineUpdates(5, 33, item); }, 10);
    EXPECT_EQ(small.itemText.size(), 1023u);
    EXPECT_EQ(small.name, list.substr(0, 9));
}

TEST_F(BaselineStatus, TheClientsPackagesTogether) {
    struct Row {
        int baseline, active;
    };
    const struct {
        int client;
        std::vector<Row> rows;
        uint32_t status;
    } cases[] = {{5, {{2, 1}, {0, 1}, {4, 1}}, 0},
                 {5, {{1, 1}, {4, 1}}, 4},
                 {5, {{1, 1}, {2, 1}, {4, 1}}, 2},
                 {5, {{1, 1}, {1, 0}}, 1},
                 {5, {}, 0},
                 {5, {{1, 1}, {0, 0}}, 0},
                 {2, {{1, 1}, {0, 0}}, 1},
                 {2, {{0, 0}, {4, 1}}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.size());
        sql("DELETE FROM SimInstalledPackages");
        int packageId = 1;
        for (const Row& row : c.rows) package(c.client, packageId++, row.baseline, row.active);
        const int client = c.client;
        const Status status = run([client](ToolsHandlers& m, IdNameItem* item) {
            m.getBaselineUpdates(static_cast<unsigned long>(client), item);
        });
        EXPECT_EQ(status.itemStatus, c.status);
        EXPECT_EQ(status.itemLength, 4u);
        EXPECT_EQ(status.id, c.status);
        EXPECT_EQ(status.name, "");
    }
}

}  // namespace baseline_status_test
