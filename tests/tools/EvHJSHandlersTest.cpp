#include "platform/log/EvDebug.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tools/HJSClock.h"
#include "tools/ToolsHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ev_hjs_handlers_test {

constexpr long long kTwelveHours = 43200;
constexpr long long kTenMinutes = 600;
constexpr int kOnline = 5, kOffline = 6, kFailed = 7;

long long now = 1800000000;
long long testClock() { return now; }

// Each test starts ten days after the last call of the one before, so that
// its first call is due to consolidate whatever earlier calls scheduled.
class HJSTriggerJob : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        now += 10 * 86400;
        setHJSClock(&testClock);
        seedClient(kOnline, "online");
        seedClient(kOffline, "offline");
        seedClient(kFailed, "a<b");
        sql("INSERT INTO APP_HJSLaptopClient (clientId, offline) VALUES (?1, 0), (?2, 1)", {kOnline, kOffline});
    }
    void TearDown() override {
        setHJSClock(nullptr);
        ServerDbTest::TearDown();
    }
    static void change(int client, int token, long long at, int secondId = 0) {
        sql("INSERT INTO APP_HJSTriggerRow (clientId, token, secondId, details, changeTime) VALUES (?1, ?2, ?3, "
            "'d', ?4)",
            {client, token, secondId, at});
    }
    static void failSync(int client, long long at) {
        sql("INSERT INTO APP_HJSLaptopClient (clientId, syncState, syncTime) VALUES (?1, 2, ?2)", {client, at});
    }
    // Runs the job; the lines it logged.
    static int run(EvLogCapture& log) {
        log.clear();
        return ToolsHandlers::of(WholeApp().app()).HJSTriggerToWorkQueueHandler();
    }
    static bool consolidated(const EvLogCapture& log) {
        return log.contains("Start consoldiating rows for offline HJS Laptop Clients before time [" +
                            std::to_string(now - 2) + "]");
    }
    // Makes `event` on `table` fail (`when` narrows it to some rows).
    static void refuse(const std::string& table, const std::string& event, const std::string& when = "1") {
        sql("CREATE TRIGGER refused BEFORE " + event + " ON " + table + " WHEN " + when +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
};

TEST_F(HJSTriggerJob, TheFirstCallMovesReloadsAndConsolidates) {
    // Before the cut-off (now less 2 s) only: at it and after, rows wait.
    for (long long at : {now - 100, now - 3, now - 2, now}) change(kOnline, 4, at);
    // The offline client's rows stay; two asking for the same item become one.
    change(kOffline, 4, now - 50);
    change(kOffline, 4, now - 40);
    change(kOffline, 4, now - 30, 9);
    failSync(kFailed, now - 3);
    EvLogCapture log;
    EXPECT_EQ(run(log), 0);

    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE clientId = ?1 AND token = 4 AND queued = ?2",
                     {kOnline, now - 2}),
              2);
    EXPECT_EQ(count("APP_WorkQueue"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJSTriggerRow WHERE clientId = ?1", {kOnline}), 2);
    EXPECT_EQ(number("SELECT MIN(changeTime) FROM APP_HJSTriggerRow WHERE clientId = ?1", {kOffline}), now - 40);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJSTriggerRow WHERE clientId = ?1", {kOffline}), 2);
    EXPECT_EQ(number("SELECT syncState FROM APP_HJSLaptopClient WHERE clientId = ?1", {kFailed}), 1);

    EXPECT_TRUE(consolidated(log));
    EXPECT_TRUE(log.contains("Offline HJS Laptop Client consolidated rows [1]"));
    EXPECT_TRUE(
        log.contains("APPHJSClientFailedSyncCheck reloading HJS Laptop Client Count[1] ClientXML["
                     "<HJSReloadClients><client clientId=\"7\" clientName=\"a&lt;b\"/></HJSReloadClients>]"));
    EXPECT_TRUE(log.contains("Completed consolidating rows for offline HJS Laptop Clients before time"));
}

TEST_F(HJSTriggerJob, ConsolidatesAtMostEveryTwelveHours) {
    const struct {
        long long step;  // seconds after the call before
        bool consolidates;
    } calls[] = {
        {0, true}, {kTenMinutes, false}, {kTwelveHours - kTenMinutes - 1, false},
        {1, true}, {kTenMinutes, false}, {kTwelveHours * 3, true},
    };
    EvLogCapture log;
    for (const auto& c : calls) {
        now += c.step;
        EXPECT_EQ(run(log), 0) << now;
        EXPECT_EQ(consolidated(log), c.consolidates) << now;
        EXPECT_TRUE(log.contains("Completed verify HJS Laptop Sync time")) << now;
    }
}

TEST_F(HJSTriggerJob, AFailedStepIsLoggedAndTheNextStillRun) {
    const struct {
        const char* table;
        const char* event;
        const char* when;
        const char* line;
        bool returned;  // the failure is the result of the first call
    } cases[] = {
        {"APP_WorkQueue", "INSERT", "1", "AppHJSTriggerToWorkQueue Failed with retCode [", false},
        {"APP_HJSLaptopClient", "UPDATE", "1", "APPHJSClientFailedSyncCheck Failed with retCode [", false},
        {"APP_HJSTriggerRow", "DELETE", "OLD.clientId = 6",
         "AppHJSTriggerOfflineClientRowConsolidation Failed with retCode [", true},
    };
    for (const auto& c : cases) {
        now += 10 * 86400;
        sql("DELETE FROM APP_HJSTriggerRow");
        sql("DELETE FROM APP_WorkQueue");
        sql("DELETE FROM APP_HJSLaptopClient WHERE clientId = ?1", {kFailed});
        change(kOnline, 4, now - 10);
        change(kOffline, 4, now - 20);
        change(kOffline, 4, now - 10);
        failSync(kFailed, now - 10);
        refuse(c.table, c.event, c.when);
        EvLogCapture log;
        const int first = run(log);
        EXPECT_EQ(first != 0, c.returned) << c.table;
        EXPECT_TRUE(log.contains(c.line)) << c.table;
        EXPECT_TRUE(log.contains("continue processing")) << c.table;
        // Every step ran; a failed one kept nothing of what it did.
        EXPECT_TRUE(consolidated(log)) << c.table;
        const bool moved = std::string(c.table) != "APP_WorkQueue";
        EXPECT_EQ(count("APP_WorkQueue"), moved ? 1 : 0) << c.table;
        const bool merged = std::string(c.event) != "DELETE";
        EXPECT_EQ(count("APP_HJSTriggerRow"), (moved ? 0 : 1) + (merged ? 1 : 2)) << c.table;
        EXPECT_EQ(number("SELECT syncState FROM APP_HJSLaptopClient WHERE clientId = ?1", {kFailed}),
                  std::string(c.event) == "UPDATE" ? 2 : 1)
            << c.table;
        sql("DROP TRIGGER refused");

        // A failed consolidation moved the schedule on all the same.
        now += kTenMinutes;
        EXPECT_EQ(run(log), 0) << c.table;
        EXPECT_FALSE(consolidated(log)) << c.table;
    }
}

TEST_F(HJSTriggerJob, TenMinutesLaterTheResultIsTheSyncChecks) {
    EvLogCapture log;
    EXPECT_EQ(run(log), 0);
    now += kTenMinutes;
    refuse("APP_HJSLaptopClient", "UPDATE");
    failSync(kFailed, now - 10);
    EXPECT_NE(run(log), 0);
    EXPECT_FALSE(consolidated(log));
}

TEST_F(HJSTriggerJob, NoClientReloadedWritesNoReloadLine) {
    failSync(kFailed, now);  // failed after the cut-off
    EvLogCapture log;
    EXPECT_EQ(run(log), 0);
    EXPECT_FALSE(log.contains("reloading HJS Laptop Client"));
    EXPECT_EQ(number("SELECT syncState FROM APP_HJSLaptopClient WHERE clientId = ?1", {kFailed}), 2);
    EXPECT_TRUE(log.contains("Offline HJS Laptop Client consolidated rows [0]"));
}

// The schedule keeps its times in 64 bits where the procedures' cut-off wraps
// (January 2038): a consolidation just before the wrap is due again twelve
// hours later. Last in the file: the calls after it would pass the
// procedures a wrapped cut-off.
TEST_F(HJSTriggerJob, TheScheduleCrossesTheWrapOfThe32BitCutOff) {
    constexpr long long kWrap = 1LL << 31;
    now = std::max(now, kWrap - kTenMinutes);
    const struct {
        long long step;  // seconds after the call before
        bool consolidates;
    } calls[] = {{0, true}, {kTenMinutes + 100, false}, {kTwelveHours - kTenMinutes - 100, true}};
    EvLogCapture log;
    for (const auto& c : calls) {
        now += c.step;
        run(log);
        EXPECT_EQ(consolidated(log), c.consolidates) << now;
        EXPECT_TRUE(log.contains("Start verify HJS Laptop Sync time [" + std::to_string(now - 2) + "]")) << now;
    }
}

}  // namespace ev_hjs_handlers_test
