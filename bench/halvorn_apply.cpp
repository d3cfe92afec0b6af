// One apply request of the Halvorn properties dialog that changes every
// setting stored as it comes (52 items, two sets of values in turn, so that
// every run changes every setting), against the raw writes of the same
// QZGlobalParam rows, each in autocommit as the settings write them, and one
// audit record of as many parameters, in the same run. Reports the time per
// item and the statements the request runs per item.

#include "bench/LegacyBench.h"
#include "catalogue/ItemId.h"
#include "framework/HostInterface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using legacy_bench::execute;

// An item and the parameter it stores.
struct Setting {
    // Cast to ItemId when the request is built; the raw writes never use it.
    uint32_t item;
    // The key in the name column of QZGlobalParam. Seeding, the raw update and the handler's
    // stored rows all meet on this name.
    const char* parameter;
    // True sends the value as a string with its terminating null, false sends it as a 32-bit
    // number.
    bool text;
};

// Each parameter may appear only once, because applyRound expects at least one stored row per
// entry. In round 0, item 9392 is sent as the number 0 and must be stored as "0", while item 9393
// is sent and stored as "text-0".
const Setting kSettings[] = {
    {9392, "EnableIISServerAlternateURL", false},
    {9393, "IISServerAlternateURL", true},
    {9737, "EnableKzAccountsSSOURL", false},
    {9738, "KzAccountsSSOURL", true},
    {15175, "IISServerName.0", true},
    {15181, "IISServerName.1", true},
    {15176, "IISServerInstallLocation.0", true},
    {15182, "IISServerInstallLocation.1", true},
    {15180, "IISServerBooksOnlineAlias", true},
    {16067, "ReportConsoleURL", true},
    {15187, "IISServerPort.1", false},
    {15188, "IISServerPort.0", false},
    {15189, "IISServerSSLPort.0", false},
    {15190, "IISServerSSLPort.1", false},
    {15191, "IISServerHttpProtocol.1", false},
    {15192, "IISServerHttpProtocol.0", false},
    {15179, "IISServerSelected.0", false},
    {15185, "IISServerSelected.1", false},
    {15988, "JobControllerJobRetentionTime", false},
    {7152, "SchedulerEnabled", false},
    {7151, "SNMPSupportLevel", false},
    {16002, "UseSecureAgentInstall", false},
    {10301, "AuditTrailRetention.1", false},
    {10302, "AuditTrailRetention.2", false},
    {10303, "AuditTrailRetention.3", false},
    {10304, "AuditTrailRetention.4", false},
    {7190, "JobsCompletePastOperWindow", false},
    {7191, "JobsCompleteIfActivityDisabled", false},
    {7192, "JobsQueuedIfJobsRunning", false},
    {15970, "PatchDisableReboot", false},
    {15917, "AutoSuspendWebRestores", false},
    {10234, "DRDumpClientLogWildCard", true},
    {2407, "UserDescription", true},
    {7805, "JobAliveRetry", false},
    {7115, "JobAliveInterval", false},
    {7938, "JMJobActivityLevelHighWaterMark", false},
    {7939, "JMJobActivityLevelLowWaterMark", false},
    {7126, "DRNumFullBackups", false},
    {7133, "DBSpaceCheckInterval", false},
    {15961, "DBSpaceCheckInfoLevel", false},
    {15962, "DBSpaceCheckMinorLevel", false},
    {15963, "DBSpaceCheckMajorLevel", false},
    {15964, "DBSpaceCheckCriticalLevel", false},
    {15980, "RMQueueScheduledJob", false},
    {16012, "JMDSBkpDisabledAgents", false},
    {7909, "RMBackupInterruptBackup", false},
    {7910, "RMRestoreInterruptOtherJobs", false},
    {7911, "RMOtherJobsInterruptAuxCopy", false},
    {16036, "JMEnableMplexingOracleAgents", false},
    {7988, "ThrottleJobs", false},
    {16276, "JMShowPseudoVMJobs", false},
    {16000, "ShowAgedData", false},
};
// Taken from the array's type, so a setting added to the table also moves the check in applyRound
// and the per-item figures.
constexpr int kItems = static_cast<int>(std::size(kSettings));

// The value of round `round` (0 or 1): flags and small switches 0 or 1, texts named after the round.
std::string valueOf(const Setting& setting, int round) {
    // The result is also the exact text expected in the value column, for numbers too: "1" for a
    // switch in round 1, "text-1" for a text.
    return setting.text ? "text-" + std::to_string(round) : std::to_string(round);
}

// Both benchmarks call this, so either can run alone. The static initialiser seeds once per
// process, and whichever runs second works on the rows the first one left.
void prepare() {
    static const bool prepared = [] {
        legacy_bench::freshDatabase("bench_halvorn_apply");
        execute("INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid-2')");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan')");
        // Seeding with the values of round 1 means that round 0, the first one run, finds every
        // row different and has to write it.
        for (const Setting& setting : kSettings)
            execute("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES (?1, ?2, 0, 0)",
                    {setting.parameter, valueOf(setting, 1)});
        return true;
    }();
    (void)prepared;
}

// Sends all settings in one request, then counts the stored rows to prove that they arrived.
// Returns false when the count cannot be read or falls short. Building the request and counting
// are part of the measured time.
bool applyRound(int round) {
    legacy_bench::ItemRequest request;
    request.info()->setRequestValue(MessageInfo::makeRequestValue(0, 41));
    for (const Setting& setting : kSettings) {
        const std::string value = valueOf(setting, round);
        if (setting.text) {
            // The length includes the terminating null, so "text-0" goes out as 7 bytes.
            request.add(static_cast<ItemId>(setting.item), value.c_str(), static_cast<uint32_t>(value.size() + 1));
        } else {
            request.add(static_cast<ItemId>(setting.item), static_cast<uint32_t>(round));
        }
    }
    callLegacyHandler("onHalvornParametersReturn", request.info());
    request.drain();
    std::vector<DbRow> rows;
    std::string error;
    // Matches both spellings of the round, "0" and "text-0", so one query covers number and text
    // settings.
    if (dbQuery(nullptr, "SELECT count(*) FROM QZGlobalParam WHERE value = ?1 OR value = ?2",
                {std::to_string(round), "text-" + std::to_string(round)}, &rows, &error) != 0)
        return false;
    // At least, not exactly, kItems: any other parameter in the table that happens to hold the
    // same value is counted as well.
    return rows.at(0).at(0).asInt64() >= kItems;
}

// Empties what a run leaves behind, so that later iterations do not write into ever larger tables.
// It also frees the raw side's audit keys, which start again at "bench-1" on each call of that
// benchmark. Parameters go before the audits they refer to.
void dropRecords() {
    execute("DELETE FROM EvGuiAuditParams");
    execute("DELETE FROM EvGuiAudits");
    execute("DELETE FROM EvAlertComments");
    execute("DELETE FROM EvAlerts");
    execute("DELETE FROM APP_WorkQueue");
}

void BM_HalvornApply(benchmark::State& state) {
    prepare();
    // Must come before the loop, which reads the running total legacy_bench::statements.
    legacy_bench::countStatements();
    long long counted = 0;
    int round = 0;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        if (!applyRound(round)) state.SkipWithError("a setting was not stored");
        state.PauseTiming();
        // Taken before dropRecords, so the clean-up's deletes are not counted. It is overwritten
        // each time, so the reported figure is that of the last iteration, not a sum.
        counted = legacy_bench::statements - before;
        dropRecords();
        // Alternates 0, 1, 0, so that the next iteration again differs from what is stored.
        round = 1 - round;
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "item", kItems);
    legacy_bench::statementsPerEntry(state, counted, kItems);
}

// The same rows written raw: each setting updated in autocommit, then one
// audit record with a parameter per setting in one transaction.
void BM_RawSettingWrites(benchmark::State& state) {
    using legacy_bench::Prepared;
    prepare();
    // Only updates, never inserts, so the rows must already be there from prepare. Names match
    // whatever their case.
    Prepared update("UPDATE QZGlobalParam SET value = ?2, modified = ?3 WHERE name = ?1 COLLATE NOCASE");
    Prepared audit("INSERT INTO EvGuiAudits (recordKey, created, operation, userId) VALUES (?1, ?2, 1409286466, 1)");
    Prepared parameter(
        "INSERT INTO EvGuiAuditParams (auditKey, position, messageId, text1, text2) VALUES (?1, ?2, "
        "1426064054, ?3, ?4)");
    int round = 0;
    long long record = 0;
    for (auto _ : state) {
        const long long now = static_cast<long long>(time(nullptr));
        std::vector<std::string> values;
        // Built once per iteration in table order, so index i means the same setting in the
        // updates and in the audit parameters.
        for (const Setting& setting : kSettings) values.push_back(valueOf(setting, round));
        // Runs ahead of BEGIN IMMEDIATE, so each update is a transaction of its own: 52 commits
        // here against a single one for the audit record.
        for (int i = 0; i < kItems; ++i)
            if (!update.bind(1, kSettings[i].parameter).bind(2, values[i].c_str()).bind(3, now).run())
                state.SkipWithError("an update failed");
        const std::string key = "bench-" + std::to_string(++record);
        // Takes the write lock at once, and the audit row with its 52 parameters becomes one
        // commit.
        Prepared::exec("BEGIN IMMEDIATE");
        audit.bind(1, key.c_str()).bind(2, now).run();
        // The position runs from 0 to kItems - 1, and the same value fills both text columns.
        for (int i = 0; i < kItems; ++i)
            parameter.bind(1, key.c_str()).bind(2, i).bind(3, values[i].c_str()).bind(4, values[i].c_str()).run();
        Prepared::exec("COMMIT");
        state.PauseTiming();
        dropRecords();
        round = 1 - round;
        state.ResumeTiming();
    }
    // Divides by the same item count as the handler's side, so the two times compare directly.
    legacy_bench::timePerEntry(state, "item", kItems);
}

BENCHMARK(BM_HalvornApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSettingWrites)->Unit(benchmark::kMillisecond);

}  // namespace
