// getOneRow by primary key on APP_Client against the same query through raw
// SQLite prepared statements; the ratio of the two is the layer's overhead.

#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kClients = 1000;

const std::string& databasePath() {
    static const std::string path = [] {
        std::string p =
            (std::filesystem::temp_directory_path() / ("bench_db_" + std::to_string(::getpid()) + ".db")).string();
        std::string error;
        if (ServerDatabase::create(p, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        for (int i = 0; i < kClients; ++i) {
            APP_Client client(nullptr);
            kzstrcpy(client.getDataPtr()->name, ("client" + std::to_string(i)).c_str(), 511);
            client.rowInsert(false);
        }
        return p;
    }();
    return path;
}

void layerGetOneRow(benchmark::State& state) {
    databasePath();
    int id = 1;
    for (auto _ : state) {
        APP_Client client(nullptr);
        client.setWhere("id = %d", id);
        if (getOneRow(&client, false, -1, 0) != 0) state.SkipWithError("no row");
        benchmark::DoNotOptimize(client.getDataPtr()->name[0]);
        id = id % kClients + 1;
    }
}

void layerGetOneRowReused(benchmark::State& state) {
    databasePath();
    int id = 1;
    APP_Client client(nullptr);
    for (auto _ : state) {
        client.setWhere("id = %d", id);
        if (getOneRow(&client, false, -1, 0) != 0) state.SkipWithError("no row");
        benchmark::DoNotOptimize(client.getDataPtr()->name[0]);
        id = id % kClients + 1;
    }
}

void rawPreparedStatement(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string sql =
        std::string("SELECT ") + APP_Client_desc.columnList + " FROM \"APP_Client\" WHERE id = ?1 ORDER BY id";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    APP_Client_t record;
    int id = 1;
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, id);
        if (sqlite3_step(stmt) != SQLITE_ROW) state.SkipWithError("no row");
        record.id = sqlite3_column_int(stmt, 0);
        for (int c = 1; c < APP_Client_desc.columnCount; ++c) {
            const DbColumnDesc& column = APP_Client_desc.columns[c];
            char* field = reinterpret_cast<char*>(&record) + column.offset;
            if (column.letter == 'i')
                *reinterpret_cast<int*>(field) = sqlite3_column_int(stmt, c);
            else if (column.letter == 'x')
                *reinterpret_cast<long long*>(field) = sqlite3_column_int64(stmt, c);
            else if (column.width)
                kzstrcpy(field, reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)), column.width);
        }
        sqlite3_step(stmt);  // the layer also checks for a second row
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(record.name[0]);
        id = id % kClients + 1;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(layerGetOneRow);
BENCHMARK(layerGetOneRowReused);
BENCHMARK(rawPreparedStatement);
