// One site read by id through the table wrapper (format into its buffer,
// trace line, open, fetch, close) against the same read on the generated
// object alone; the difference is the wrapper's cost per selection. Also the
// formatting of a long quoted text.

#include "Db/Tbl/App_Sites.h"
#include "db/wrappers/TableWrapper.h"
#include "platform/db/DBsupport.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kSites = 1000;

void createDatabase() {
    static const bool done = [] {
        std::string path =
            (std::filesystem::temp_directory_path() / ("bench_wrappers_" + std::to_string(::getpid()) + ".db"))
                .string();
        std::string error;
        if (ServerDatabase::create(path, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        for (int i = 0; i < kSites; ++i) {
            App_Sites site(nullptr);
            kzstrcpy(site.getDataPtr()->name, ("site" + std::to_string(i)).c_str(), sizeof site.getDataPtr()->name);
            site.rowInsert();
        }
        return true;
    }();
    (void)done;
}

void objectRead(benchmark::State& state) {
    createDatabase();
    App_Sites sites(nullptr);
    int id = 1;
    for (auto _ : state) {
        sites.setWhere("id=%d", id);
        if (sites.openCursor() != 0 || sites.fetchCursor(true) != 0) state.SkipWithError("no row");
        sites.closeCursor();
        benchmark::DoNotOptimize(sites.getDataPtr()->name[0]);
        id = id % kSites + 1;
    }
}

void wrapperRead(benchmark::State& state) {
    createDatabase();
    TableWrapper<App_Sites, App_Sites_t> sites("wrapperRead", nullptr);
    int id = 1;
    for (auto _ : state) {
        sites.setWhere("id=%d", id);
        if (sites.openCursor(nullptr) != 0 || sites.fetchCursor(true, nullptr) != 0) state.SkipWithError("no row");
        sites.closeCursor(nullptr);
        benchmark::DoNotOptimize(sites.getDataPtr()->name[0]);
        id = id % kSites + 1;
    }
}

// The where clause of a long text value, quotes doubled, into the wrapper's buffer.
void formatLongText(benchmark::State& state) {
    std::string value(static_cast<size_t>(state.range(0)), '\'');
    SqlArg arg(value.c_str());
    for (auto _ : state) {
        std::string clause;
        benchmark::DoNotOptimize(wrapper_detail::formatClause("name = '%s'", &arg, 1, &clause));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(objectRead);
BENCHMARK(wrapperRead);
BENCHMARK(formatLongText)->Arg(64)->Arg(4096)->Arg(65536);
