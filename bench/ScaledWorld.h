#pragma once
// A server database of N entities of each kind the lists read, on the ids
// the handler tests use, so that their requests select rows that grow:
//   the administrator (1) on open browser sessions 1 and 7, alice (10), and
//   users 100.. each in group 1 and a group of its own, with a role on a client
//   clients 1..N (3 web01, 4 web02, 5 alpha, 6 beta, 11 source, 12 windest,
//   13 unixdest), each with five properties, the File System agent (33) and
//   subclient "default" of instance 1, backup set 1, and in client group 20
//   client 5: N subclients each under SQL Server (81/95/85), Oracle RAC
//   (80/11/21) and Virtual Server (106/31/41, N machines as their content),
//   and N instances of Oracle RAC (80), each with backup set 1
//   client 11: N replication pairs in set 20 (the first its default
//   subclient) and N further replication sets
//   client groups 1..N (20 "Web servers", 21 "Windows") and as many DMZ
//   groups of ten clients, a third of the groups firewalled
// Every other table gets N rows of its own: ids and names numbered 1..N,
// every other column its default.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"

#include <cctype>
#include <string>
#include <vector>

namespace scaled_world {

using legacy_bench::execute;

// Ids of their own above what N entities number (the clients' subclients and
// instances take 1..2N, their backup sets 1..N), for N below 1,000,000.
constexpr long long kReplicationSet = 20, kFirstReplicationSet = 1000000, kFirstPair = 2000000;
constexpr long long kFirstSubclient = 3000000;
constexpr int kDmzMembers = 10;

inline std::string numbered(const char* stem, long long n) { return stem + std::to_string(n); }

inline std::string clientName(int id) {
    switch (id) {
    case 3: return "web01";
    case 4: return "web02";
    case 5: return "alpha";
    case 6: return "beta";
    case 11: return "source";
    case 12: return "windest";
    case 13: return "unixdest";
    default: return numbered("client", id);
    }
}

inline void seedPeople(int n) {
    execute(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
        "(10, 'Alice', 'alice', 1)");
    execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (7, 1, 0)");
    execute("INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid')");
    for (int i = 1; i <= n; ++i) {
        const int user = 99 + i;
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (?1, ?2, ?3, 1)",
                {user, numbered("User ", i), numbered("user", i)});
        execute("INSERT INTO UMGroups (id, name) VALUES (?1, ?2)", {i, numbered("group", i)});
        execute("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (?1, 1)", {user});
        if (i > 1) execute("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (?1, ?2)", {user, i});
        execute("INSERT INTO UMRoles (id, name, permissionsString) VALUES (?1, ?2, '0,2')", {i, numbered("role", i)});
        execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (?1, ?2, 2, ?2)",
                {user, i});
    }
}

inline void seedClients(int n) {
    execute("INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows')");
    execute(
        "INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'), "
        "(29, 'Linux File System', 'File System'), (22, 'Oracle', 'Oracle'), (80, 'Oracle RAC', 'Oracle RAC'), "
        "(81, 'SQL Server', 'SQL Server'), (84, 'File Replication', 'Replication'), "
        "(106, 'Virtual Server', 'Virtual Server')");
    for (int id = 1; id <= n; ++id) {
        execute(
            "INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId) VALUES (?1, ?2, ?3, ?4, "
            "16)",
            {id, clientName(id), clientName(id) + ".lan", 1 + id % 2});
        for (const char* name : seeded_clients::kProperties)
            execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                "VALUES (?1, ?2, 1, '50', 0)",
                {id, name});
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (?1, 33)", {id});
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (?1, ?2)", {id, id == 11   ? "rac-one"
                                                                                : id == 31 ? "vcenter"
                                                                                : id == 95 ? "SQLPROD"
                                                                                           : numbered("instance", id)});
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 8)",
                {id, id == 1 || id == 21 || id == 41 || id == 85 ? "defaultBackupSet" : numbered("backupSet", id)});
        execute(
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
            "VALUES (?1, 33, 1, 1, 'default')",
            {id});
    }
    execute(
        "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 29), (5, 22), (5, 80), (5, 81), (5, 106), "
        "(3, 29), (3, 22), (11, 84)");
    for (int instance = 1; instance <= n; ++instance)
        execute(
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
            "VALUES (5, 80, ?1, 1, 'default')",
            {instance});
}

// N subclients under each agent of client 5 that the tests list, the
// Virtual Server's with N machines spread over them.
inline void seedSubclients(int n) {
    struct Agent {
        int appType, instance, backupSet;
    };
    const Agent agents[] = {{81, 95, 85}, {80, 11, 21}, {106, 31, 41}};
    long long id = kFirstSubclient;
    for (const Agent& agent : agents) {
        const long long first = id;
        for (int s = 0; s < n; ++s, ++id) {
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, 5, ?2, ?3, ?4, ?5)",
                {id, agent.appType, agent.instance, agent.backupSet, s == 0 ? "default" : numbered("subclient", s)});
            for (const char* name : {"Backup Enabled", "Description", "Storage Policy"})
                execute(
                    "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                    "VALUES (?1, ?2, 1, '1', 1, 0)",
                    {id, name});
        }
        if (agent.appType != 106) continue;
        for (int vm = 0; vm < n; ++vm) {
            const VirtualServerProperty machine("4210c0de-0000-0000-0000-" + std::to_string(100000000000 + vm),
                                                numbered("vm", vm), numbered("esx", vm % 8), false, 0);
            execute(
                "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, ?2, ?3, ?4, 1, 0)",
                {first + vm, machine.getName(), VirtualServerProperty::kTypeCode, machine.getStringValue()});
        }
    }
}

// Set 20 of client 11 with N pairs, the first its default subclient, and N
// further sets of client 11.
inline void seedReplication(int n) {
    execute("INSERT OR REPLACE INTO APP_BackupSetName (id, name, status) VALUES (?1, 'repset', 0)", {kReplicationSet});
    for (long long pair = kFirstPair; pair < kFirstPair + n; ++pair) {
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, ?2, ?3, ?4)",
            {pair, kReplicationSet, pair == kFirstPair ? "default" : numbered("FLR", pair),
             pair == kFirstPair ? 8 : 0});
        execute(
            "INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
            "(?1, 10001, 1, 0, 0, ?2), (?1, 10002, 1, 0, 0, ?3), (?1, 1, 1, 0, 2, NULL), (?1, 3, 1, 0, 1, NULL)",
            {pair, numbered("C:\\data\\", pair), numbered("D:\\rep\\", pair)});
    }
    for (long long set = kFirstReplicationSet; set < kFirstReplicationSet + n; ++set) {
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 0)", {set, numbered("set", set)});
        execute(
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) "
            "VALUES (11, 84, 1, ?1, 'default', 8)",
            {set});
        FileReplicationBackupSet entity(static_cast<unsigned long>(set));
        entity.setDestinationHostId(12);
        entity.setBaseMountPath("E:\\mount");
    }
}

// Groups 1..N, every client in group 20 and in the group of its id, a third
// of the groups firewalled, and N/10 DMZ groups after them.
inline void seedClientGroups(int n) {
    for (int group = 1; group <= n; ++group) {
        execute("INSERT INTO APP_ClientGroup (id, name, flag) VALUES (?1, ?2, ?3)",
                {group,
                 group == 20   ? "Web servers"
                 : group == 21 ? "Windows"
                               : numbered("group", group),
                 group == 21 ? 1 : 0});
        execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?1)", {group});
        if (group != 20) execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, ?1)", {group});
        if (group % 3 == 0)
            execute("INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (?1, 1, 0)", {group});
    }
    for (int dmz = 0; dmz < n / kDmzMembers; ++dmz) {
        const int group = n + 1 + dmz;
        execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, numbered("dmz", dmz)});
        execute("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, flag) VALUES (?1, 1, 4)", {group});
        execute(
            "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id FROM APP_Client "
            "WHERE (id - 1) / ?3 = ?2",
            {group, dmz, kDmzMembers});
    }
}

// N rows in every table still empty: an integer key or a column named as an
// id is the row's number, a name column or a text that needs a value
// "<column><number>"; the rest their defaults. Rows a table refuses are left out.
inline void seedEveryOtherTable(int n) {
    std::vector<DbRow> tables;
    std::string error;
    dbQuery(nullptr, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
            {}, &tables, &error);
    for (const auto& table : tables) {
        const std::string name = table[0].asText();
        std::vector<DbRow> rows;
        dbQuery(nullptr, "SELECT 1 FROM \"" + name + "\" LIMIT 1", {}, &rows, &error);
        if (!rows.empty()) continue;
        std::vector<DbRow> columns;
        dbQuery(nullptr, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)", {name}, &columns,
                &error);
        std::vector<std::string> numberedInts, numberedTexts;
        for (const auto& column : columns) {
            std::string lower = column[0].asText();
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const bool integer = column[1].asText().find("INT") != std::string::npos;
            const bool key = column[4].asInt64() != 0;
            const bool idLike = lower.size() >= 2 && lower.compare(lower.size() - 2, 2, "id") == 0;
            if (integer && (key || idLike))
                numberedInts.push_back(column[0].asText());
            else if (!integer && (key || lower.find("name") != std::string::npos ||
                                  (column[2].asInt64() != 0 && column[3].isNull())))
                numberedTexts.push_back(column[0].asText());
        }
        if (numberedInts.empty() && numberedTexts.empty()) continue;
        std::string list, values;
        for (const std::string& column : numberedInts) {
            list += (list.empty() ? "\"" : ", \"") + column + "\"";
            values += values.empty() ? "?1" : ", ?1";
        }
        for (const std::string& column : numberedTexts) {
            list += (list.empty() ? "\"" : ", \"") + column + "\"";
            values += (values.empty() ? "'" : ", '") + column + "' || ?1";
        }
        const std::string insert = "INSERT OR IGNORE INTO \"" + name + "\" (" + list + ") VALUES (" + values + ")";
        for (long long i = 1; i <= n; ++i)
            if (dbExecute(nullptr, insert, {i}, &error) != 0) break;
    }
}

// Seeds the process's database with the world above, in one transaction.
inline void seed(int n) {
    DBtran tran(true);
    seedPeople(n);
    seedClients(n);
    seedSubclients(n);
    seedReplication(n);
    seedClientGroups(n);
    seedEveryOtherTable(n);
    if (tran.commitTran() != 0) std::abort();
}

// The world of `n` entities as the process's database: seeded in a folder
// of this process on first use, opened again whenever another was opened since.
inline const std::string& database(int n) { return seeded_clients::sizedDatabase("appmgr-scaled-world", n, seed); }

}  // namespace scaled_world
