// One clean-up call for a company marked for deletion with 2,000 clients,
// 500 backup sets and subclients, 200 storage policies and 200 plans, the
// service peer answering at once, against the raw reads of the same lists
// and name rows. The company's retire jobs are finished (as the job manager
// writes them) and its clients retired, so one call runs every stage and
// deletes the provider. Each iteration starts from a copy of the seeded
// database.

#include "bench/SeededClients.h"
#include "bench/ThreadTime.h"
#include "msg/App.h"
#include "platform/db/DbDatabase.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/CompanyCleanupExports.inc"
#include "tests/support/ServicePeer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kCompany = 5;
constexpr int kClients = 2000, kBackupSets = 500, kSubclients = 500, kPolicies = 200, kPlans = 200;
constexpr int kEntities = kClients + kBackupSets + kSubclients + kPolicies + kPlans;
constexpr int kFirstClient = 1000, kFirstBackupSet = 20000, kFirstPolicy = 40000, kFirstPlan = 50000;
// The subclients the company owns sit in a backup set of another company's agent.
constexpr int kSharedBackupSet = 9000, kFirstSubclient = 90000;
constexpr long long kFirstRetireJob = 7001, kBrankelRetireJob = 7002;

using seeded_clients::execute;

void owns(int type, int id) {
    execute("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (?1, ?2, ?3)",
            {kCompany, type, id});
}

// Client 5 "alpha" of no company with its File System agent; the marked company Acme.
void seedCompany() {
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    execute("INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2')");
    execute(
        "INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES (?1, 'acme', "
        "'Acme', 5, 0, 2)",
        {kCompany});
    execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
    execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System')");
    execute("INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>')");
    execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33)");
    for (int i = 0; i < kClients; ++i) {
        const int id = kFirstClient + i;
        execute("INSERT INTO APP_Client (id, name, displayName) VALUES (?1, ?2, ?2)", {id, "web" + std::to_string(i)});
        execute(
            "INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, 'Deleted', "
            "'1', 0)",
            {id});
        owns(3, id);
    }
    // Both retire passes finished.
    for (const auto& [name, job] : {std::pair{"CompanyRetireClientsJobId", kFirstRetireJob},
                                    std::pair{"CompanyRetireBZClientsJobId", kBrankelRetireJob}}) {
        execute("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (?1, ?2, ?3, 0)",
                {kCompany, name, std::to_string(job)});
        execute("INSERT INTO JMAdminJobStatsTable (jobId, halvornId, status) VALUES (?1, 2, 1)", {job});
    }
    for (int i = 0; i < kBackupSets; ++i) {
        const int set = kFirstBackupSet + i;
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 0)",
                {set, "set" + std::to_string(i)});
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 5, 33, 1, ?1, 'default', 8)",
            {set});
        owns(6, set);
    }
    execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, 'defaultBackupSet', 8)", {kSharedBackupSet});
    execute(
        "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) "
        "VALUES (?1, 5, 33, 1, ?1, 'default', 8)",
        {kSharedBackupSet});
    for (int i = 0; i < kSubclients; ++i) {
        const int subclient = kFirstSubclient + i;
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 5, 33, 1, ?2, ?3, 0)",
            {subclient, kSharedBackupSet, "data" + std::to_string(i)});
        owns(7, subclient);
    }
    for (int i = 0; i < kPolicies; ++i) {
        const int policy = kFirstPolicy + i, copy = 10 * policy;
        execute("INSERT INTO archGroup (id, name) VALUES (?1, ?2)", {policy, "policy" + std::to_string(i)});
        execute("INSERT INTO archGroupCopy (id, archGroupId, copy, name) VALUES (?1, ?2, 1, 'primary')",
                {copy, policy});
        owns(17, policy);
        owns(18, copy);
    }
    for (int i = 0; i < kPlans; ++i) {
        const int plan = kFirstPlan + i;
        execute("INSERT INTO App_Plan (id, name) VALUES (?1, ?2)", {plan, "plan" + std::to_string(i)});
        execute("INSERT INTO App_PlanEntityAssoc (planId, entityType, entityId) VALUES (?1, 3, ?2)",
                {plan, kFirstClient + i});
        owns(158, plan);
    }
}

// The library folder of the build: the benchmark sits in bench/, the plan library in lib/.
std::string libraryFolder() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib").string();
}

// What the stages read, read raw: the company's entity list of each kind,
// the clients', policies' and plans' name rows for the whole list, and the
// policies' copies. The stages read these through their list procedure and
// the name tables.
class RawReads {
public:
    explicit RawReads(const std::string& path)
        : m_list(path,
                 "SELECT entityId FROM App_CompanyEntities WHERE companyId = 5 AND entityType = ?1 ORDER BY entityId"),
          m_clients(path,
                    "SELECT c.id, c.displayName FROM App_CompanyEntities e JOIN APP_Client c ON c.id = e.entityId "
                    "WHERE e.companyId = 5 AND e.entityType = 3"),
          m_policies(path,
                     "SELECT g.id, g.name FROM App_CompanyEntities e JOIN archGroup g ON g.id = e.entityId WHERE "
                     "e.companyId = 5 AND e.entityType = 17"),
          m_copies(path,
                   "SELECT c.id FROM App_CompanyEntities e JOIN archGroupCopy c ON c.archGroupId = e.entityId WHERE "
                   "e.companyId = 5 AND e.entityType = 17"),
          m_plans(path,
                  "SELECT p.id, p.name FROM App_CompanyEntities e JOIN App_Plan p ON p.id = e.entityId WHERE "
                  "e.companyId = 5 AND e.entityType = 158") {}

    long long operator()() {
        long long rows = 0;
        for (int type : {3, 6, 7, 17, 158}) {
            m_list.bind(1, static_cast<long long>(type));
            rows += m_list.readAll();
        }
        return rows + m_clients.readAll() + m_policies.readAll() + m_copies.readAll() + m_plans.readAll();
    }

private:
    seeded_clients::RawStatement m_list, m_clients, m_policies, m_copies, m_plans;
};

// A fresh copy of the seeded database made this process's database; the
// copy used before is removed once the new one is open.
std::string openCopy(const std::filesystem::path& dir) {
    static int copies = 0;
    const auto copy = dir / ("run-" + std::to_string(++copies) + ".db");
    std::filesystem::copy_file(dir / "seeded.db", copy);
    std::string error;
    if (ServerDatabase::open(copy.string(), &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    const std::string previous = (dir / ("run-" + std::to_string(copies - 1) + ".db")).string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(previous + suffix);
    return copy.string();
}

bool providerLeft() {
    long long left = 0;
    std::string error;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(DbDatabase::threadConnection(&error)->handle(), "SELECT COUNT(*) FROM UMDSProviders", -1, &stmt,
                       nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW) left = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return left != 0;
}

void companyCleanup(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("appmgr-company-cleanup-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto seeded = dir / "seeded.db";
    std::string error;
    if (ServerDatabase::create(seeded.string(), &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    execute("BEGIN");
    seedCompany();
    execute("COMMIT");
    execute("PRAGMA wal_checkpoint(TRUNCATE)");

    ServicePeer peer;
    App::GenericArchiveGroupResp deleted;
    setGenericResponse(*deleted.getObjectAccessor<App::GenericResp>(true, App::GenericArchiveGroupRespFields::response),
                       0, nullptr);
    peer.reply(App::DeleteStoragePolicyReq().getTagID(), deleted.getSerializedXMLString(true));
    peer.publish((dir / "platform.ini").string(),
                 "[Base]\ndBASEHOME = " + libraryFolder() + "\ndLIBDIR = " + libraryFolder() + "\n");

    openCopy(dir);
    long long statements = 0;
    {
        seeded_clients::StatementCount count;
        bool allDone = true;
        if (CleanupUMDSProviders(&allDone) != 0 || !allDone || providerLeft()) {
            state.SkipWithError("the clean-up call did not delete the company");
            return;
        }
        statements = count.statements();
    }
    long long rawRows = 0;
    {
        RawReads raw(openCopy(dir));
        rawRows = raw();
    }

    double callSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RawReads side(openCopy(dir));
        state.ResumeTiming();
        const double start = threadSeconds();
        benchmark::DoNotOptimize(side());
        const double middle = threadSeconds();
        bool allDone = true;
        benchmark::DoNotOptimize(CleanupUMDSProviders(&allDone));
        callSeconds += threadSeconds() - middle;
        rawSeconds += middle - start;
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["call_ms"] = 1e3 * callSeconds / calls;
    state.counters["raw_ms"] = 1e3 * rawSeconds / calls;
    state.counters["per_entity_us"] = 1e6 * callSeconds / calls / kEntities;
    state.counters["raw_per_entity_us"] = 1e6 * rawSeconds / calls / kEntities;
    state.counters["ratio"] = callSeconds / rawSeconds;
    state.counters["statements_per_entity"] = static_cast<double>(statements) / kEntities;
    state.counters["raw_rows"] = static_cast<double>(rawRows);
    KZPlatformInfo::setSettingsFile("");
}
BENCHMARK(companyCleanup)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
