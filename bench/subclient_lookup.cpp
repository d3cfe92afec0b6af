// The subclient lookup (onMsgGetSubClients, full mode) of the administrator
// over one Unix file-system backup set of 100, 1,000, 10,000 and 40,000 subclients,
// each with a few properties, two content rows, a filter row and storage
// policies (the index one differs on every second subclient), into a
// socket that another thread drains; side by side with raw reads of the
// same rows in the same run. Reports the statements per subclient.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLinuxFs = 29;
constexpr uint32_t kInstance = 31;
constexpr uint32_t kBackupSet = 41;
const char* const kProperties[] = {"MaxNumberOfStreams", "RPOMinutes", "PrePostOption", "UserDescription"};

using legacy_bench::execute;

// A database whose backup set holds `subclients` subclients.
const std::string& database(int subclients) {
    return legacy_bench::seededDatabase("appmgr-subclients", subclients, [subclients] {
        execute("BEGIN");
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
        execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (29, 'Linux File System', 'Linux')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 29)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'fs')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'fsSet', 8)");
        execute("INSERT INTO archGroup (id, name) VALUES (7, 'spOne'), (8, 'spTwo')");
        for (int id = 1; id <= subclients; ++id) {
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "dataArchGrpID, logArchGrpID) VALUES (?1, 5, 29, 31, 41, ?2, 7, ?3)",
                {id, "sc" + std::to_string(id), id % 2 ? 7 : 8});
            for (const char* name : kProperties)
                execute(
                    "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, ?2, 1, "
                    "?3)",
                    {id, name, std::to_string(id % 7 + 1)});
            execute(
                "INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
                "(4, ?1, 0, 1, '/home'), (4, ?1, 0, 1, '/etc'), (4, ?1, 1, 2, '*.tmp')",
                {id});
        }
        execute("COMMIT");
    });
}

// The raw side reads what the lookup reads, each kind of row in one plain
// statement: the caller's rights (the administrator sees every subclient,
// so none is left out), the backup set with its properties and the live
// subclients its page lists, the subclients of the backup set without the
// command-line ones with the names of their storage policies, their
// current properties, content, archive configuration and activity control,
// which of them ever held the stubbing property, and the names of the
// instance and backup set. The lookup's reply is drained by another thread;
// its subclients are checked by the tests, so a run counts the subclients
// seeded.
void lookup(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    const std::string& path = database(subclients);
    seeded_clients::RawRights rights(path, seeded_clients::kAdmin);
    const std::string ofSet = "(SELECT id FROM APP_Application WHERE appTypeId = 29 AND backupSet = 41)";
    seeded_clients::RawStatement listed(
        path,
        "SELECT a.id, a.subclientName, a.subclientStatus, a.clientId, a.appTypeId, a.instance, a.dataArchGrpID, "
        "a.logArchGrpID, (SELECT name FROM archGroup WHERE id = a.dataArchGrpID), (SELECT name FROM archGroup "
        "WHERE id = a.logArchGrpID) FROM APP_Application a WHERE a.appTypeId = 29 AND a.backupSet = 41 AND NOT EXISTS "
        "(SELECT "
        "1 FROM APP_SubClientProp c WHERE c.componentNameId = a.id AND c.attrName = 'CommandLineSubclient' AND "
        "c.modified = 0 AND c.attrVal = '1') ORDER BY a.id");
    std::vector<std::unique_ptr<seeded_clients::RawStatement>> beside;
    for (const std::string& sql : {
             std::string("SELECT id, name, modified, status FROM APP_BackupSetName WHERE id = 41"),
             std::string("SELECT attrName, attrVal FROM APP_BackupSetProp WHERE componentNameId = 41 AND "
                         "modified = 0"),
             std::string("SELECT id, subclientName FROM APP_Application WHERE backupSet = 41 AND (subclientStatus & "
                         "4) = 0 ORDER BY id"),
             "SELECT componentNameId, attrName, attrType, attrVal FROM APP_SubClientProp WHERE componentNameId IN " +
                 ofSet + " AND modified = 0 ORDER BY componentNameId, id",
             "SELECT ownerId, contentKind, contentType, path FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId "
             "IN " +
                 ofSet + " ORDER BY ownerId, id",
             "SELECT appId, compressionLocation, value, networkThrottle FROM APP_ArchConfig WHERE appId IN " + ofSet,
             "SELECT DISTINCT componentNameId FROM APP_SubClientProp WHERE attrName = 'Turbo Mode Enable Stubbing' "
             "AND componentNameId IN " +
                 ofSet,
             std::string("SELECT subClientId, activityType, enabled, reEnableTime, reEnableTimeZone FROM "
                         "APP_ActivityControl WHERE clientGroupId = 0 AND clientId IN (0, 5)"),
             std::string("SELECT (SELECT name FROM APP_InstanceName WHERE id = 31), (SELECT name FROM "
                         "APP_BackupSetName WHERE id = 41)"),
         })
        beside.push_back(std::make_unique<seeded_clients::RawStatement>(path, sql));
    long long counted = 0, runs = 0;
    // The console's connection seals each subclient's pre/post-command user.
    CBaseSecureSocket secure;
    const auto handler = [&] {
        const long long before = legacy_bench::statements;
        MessageInfo info;
        info.userId = 1;
        info.browserSessionId = 7;
        info.secureSocket = &secure;
        info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
        const uint32_t record[] = {0, 2, 5, kLinuxFs, kInstance, kBackupSet, 0, 0, 0, 0};
        std::memcpy(info.body + 8, record, sizeof record);
        info.bodyLength = 8 + sizeof record;
        info.lookupOptions[1] = 1;
        legacy_bench::run("onMsgGetSubClients", info);
        counted += legacy_bench::statements - before;
        ++runs;
        return static_cast<long long>(subclients);
    };
    const auto raw = [&] {
        rights.readAll();
        for (auto& statement : beside) statement->readAll();
        return listed.readAll();
    };
    seeded_clients::sideBySide(state, handler, raw);
    legacy_bench::statementsPerEntry(state, counted / std::max(1LL, runs), subclients);
}

}  // namespace

BENCHMARK(lookup)->Arg(100)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
