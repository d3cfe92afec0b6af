// One virtual-server backup-set request (setVirtualServerBackupSetProps)
// adding 2,000 virtual machines to the content of 20 subclients of its
// backup set, each subclient flushed and audited once, in the request's
// transaction; against the raw writes of the same property rows (one
// prepared insert per machine) in one transaction, in the same run. The
// machines are removed between runs, untimed, on both sides.

#include "bench/LegacyBench.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using legacy_bench::execute;

// Twenty subclients of 100 machines give 2,000. requestText() divides a machine's index by
// kMachinesPerSubclient, and the result stays in 0 to 19 only while kMachines is exactly this
// product.
constexpr int kSubclients = 20, kMachinesPerSubclient = 100, kMachines = kSubclients * kMachinesPerSubclient;
// Ids run from 100 to 119. prepare() inserts the subclients under them and requestText() names
// them, so both must count from the same start.
constexpr int kFirstSubclient = 100;
// The SQL texts below carry 121 as a literal, so a change here has to be made there too, or the
// deletes and the counts look at different rows.
constexpr int kVmProperty = 121;

// A failed query ends the process, so a caller that gets a result may index it; count(*) yields
// one row even over an empty table, which makes [0][0] valid in BM_BackupSetContent.
std::vector<DbRow> query(const std::string& sql) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, sql, {}, &rows, &error) != 0) std::abort();
    return rows;
}

// The request's text: backup set 41 of instance 31, every machine added.
std::string requestText() {
    namespace B = EVGui::BackupsetPropFields;
    namespace V = EVGui::VMEntitySubclientAssociationFields;
    EVGui::SetBackupsetPropertyReq request;
    auto* prop = request.getObjectAccessor(true, EVGui::SetBackupsetPropertyReqFields::backupSetProp);
    auto* appId = prop->getObjectAccessor(true, B::appId);
    appId->setint64(EVGui::AppIdFields::clientId, 5);
    appId->setint64(EVGui::AppIdFields::appType, 106);
    appId->setint64(EVGui::AppIdFields::instanceId, 31);
    appId->setint64(EVGui::AppIdFields::backupSetId, 41);
    auto* content = prop->getlistobject<EVGui::VMEntitySubclientAssociation>(B::vmContent, true);
    for (int i = 0; i < kMachines; ++i) {
        EVGui::VMEntitySubclientAssociation entry;
        entry.setint64(V::operation, 1);
        entry.setstring(V::vmName, "vm" + std::to_string(i));
        entry.setstring(V::hostName, "esx" + std::to_string(i % 8));
        // The sum has twelve digits for every index, from 100000000000 to 100000001999, so the ids
        // are distinct and equally long.
        entry.setstring(V::vmGuid, "4210c0de-0000-0000-0000-" + std::to_string(100000000000 + i));
        // Machines go in blocks: 0 to 99 to subclient 100, 100 to 199 to 101, and 1999 to 100 + 19
        // = 119.
        entry.setint64(V::subclientId, kFirstSubclient + i / kMachinesPerSubclient);
        content->push_back(entry);
    }
    std::string text;
    if (request.serialize(text, false) != 0) std::abort();
    return text;
}

// The request's answer is checked by the rows it wrote.
void setContent(const std::string& text) {
    auto info = std::make_unique<MessageInfo>();
    info->userId = 1;
    info->browserSessionId = 7;
    // The handler gets a copy, so the prepared text stays the same for the next iteration whatever
    // happens to this string; the copy is part of the timed work.
    std::string xml = text;
    EvAppMgr app;
    app.setVirtualServerBackupSetProps(info.get(), xml);
}

// Takes out the machines, audits and alerts together. Otherwise the next iteration would meet the
// rows of the last one instead of adding them, and the audit tables would grow from run to run.
void removeMachines() {
    execute("DELETE FROM APP_SubClientProp WHERE attrType = ?1", {kVmProperty});
    execute("DELETE FROM EvGuiAuditParams");
    execute("DELETE FROM EvGuiAudits");
    execute("DELETE FROM EvAlertComments");
    execute("DELETE FROM EvAlerts");
}

struct Prepared {
    std::string text;
    std::vector<DbRow> rows;  // the property rows the request writes
};

// The instance with its backup set and subclients; the first request shows
// the rows it writes, which the raw side writes again.
const Prepared& prepare() {
    // The static runs once per process: whichever benchmark comes first does the setup, and the
    // other reuses the same database and rows.
    static const Prepared prepared = [] {
        App::RegisterSubsystem();
        Common::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        legacy_bench::freshDatabase("bench_vs_content");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (106, 'Virtual Server')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8)");
        for (int i = 0; i < kSubclients; ++i)
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, 5, 106, 31, 41, ?2)",
                {kFirstSubclient + i, "subclient" + std::to_string(i)});
        Prepared result;
        result.text = requestText();
        setContent(result.text);
        result.rows = query("SELECT componentNameId, attrName, attrVal FROM APP_SubClientProp WHERE attrType = 121");
        if (result.rows.size() != kMachines) {
            std::fprintf(stderr, "the first request wrote %zu machines\n", result.rows.size());
            std::abort();
        }
        // Both benchmarks expect to start without machines, so the rows of this first request go
        // before any timing.
        removeMachines();
        return result;
    }();
    return prepared;
}

void BM_BackupSetContent(benchmark::State& state) {
    const Prepared& prepared = prepare();
    for (auto _ : state) {
        setContent(prepared.text);
        state.PauseTiming();
        // Counts the current rows while the clock stands still. SkipWithError does not leave the
        // loop body, so the cleanup below still runs.
        if (query("SELECT count(*) FROM APP_SubClientProp WHERE attrType = 121 AND modified = 0")[0][0].asInt64() !=
            kMachines)
            state.SkipWithError("a machine is missing");
        removeMachines();
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "entry", kMachines);
}

void BM_RawContentRows(benchmark::State& state) {
    const Prepared& prepared = prepare();
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    sqlite3_stmt* insert = nullptr;
    // Prepared outside the loop, so the timing holds no parsing of the insert.
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, "
                           "modified) VALUES (?1, ?2, 121, ?3, ?4, 0)",
                           -1, &insert, nullptr) != SQLITE_OK)
        std::abort();
    for (auto _ : state) {
        // The write lock is taken at the start, and the 2,000 inserts share a single commit, which
        // is timed with them.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const DbRow& row : prepared.rows) {
            // Columns follow the SELECT in prepare(): 0 is componentNameId, 1 attrName, 2 attrVal.
            const std::string name = row[1].asText(), value = row[2].asText();
            sqlite3_bind_int64(insert, 1, row[0].asInt64());
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, value.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, 1700000000);
            if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            // A stepped statement refuses new bindings until it is reset, so the next row depends
            // on this call.
            sqlite3_reset(insert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("no commit");
        state.PauseTiming();
        removeMachines();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    legacy_bench::timePerEntry(state, "entry", kMachines);
}

}  // namespace

BENCHMARK(BM_BackupSetContent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContentRows)->Unit(benchmark::kMillisecond);
