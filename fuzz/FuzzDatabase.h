#pragma once
// The world of the fuzz targets that run handlers: a server database in a
// fresh temporary folder, seeded with the rows the handlers look for
// (its first entities here, what the handler seeds name in fuzz/FuzzWorld.h), and
// the settings pointed there too (log, key, local settings). Network waits
// are cut short. Made once per fuzz process in the temporary folder ($TMPDIR
// or /tmp), removed when it exits.

#include "fuzz/FuzzWorld.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string& fuzzFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "appmgr-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        static const std::string dir = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        });
        ::setenv("KZ_LOG_PATH", (dir + "/EvAppMgr.log").c_str(), 1);
        ::setenv("KZ_LOG_LEVEL", "0", 1);
        ::setenv("KZ_KEY_DIR", (dir + "/keys").c_str(), 1);
        ::setenv("KZ_PLATFORM_INFO", (dir + "/platform.ini").c_str(), 1);
        ::setenv("KZ_NET_TIMEOUT_SCALE", "0.001", 1);
        return dir;
    }();
    return folder;
}

inline void openFuzzDatabase() {
    static const bool opened = [] {
        std::string error;
        if (ServerDatabase::create(fuzzFolder() + "/halvorn.db", &error) != 0) {
            std::fprintf(stderr, "fuzz: cannot create the database: %s\n", error.c_str());
            std::abort();
        }
        const char* seed[] = {
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Alice', 'alice', 1), (11, 'Gone', 'gone', 0)",
            "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0), (3, 1, 1)",
            "INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Fuzz Halvorn', 'guid'), (3, 'Registered "
            "Halvorn', 'guid3')",
            "INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'files', 'files.lan'), (5, 'alpha', "
            "'alpha.lan')",
            "INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System')",
            "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33)",
            "INSERT INTO APP_InstanceName (id, name) VALUES (11, 'one')",
            "INSERT INTO APP_BackupSetName (id, name, status) VALUES (21, 'defaultBackupSet', 8)",
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
            "VALUES (5, 33, 11, 21, 'default')",
        };
        const auto run = [&error](const char* sql) {
            if (dbExecute(nullptr, sql, {}, &error) != 0) {
                std::fprintf(stderr, "fuzz: cannot seed the database: %s\n", error.c_str());
                std::abort();
            }
        };
        for (const char* sql : seed) run(sql);
        for (const char* sql : kFuzzWorldRows) run(sql);
        return true;
    }();
    (void)opened;
}
