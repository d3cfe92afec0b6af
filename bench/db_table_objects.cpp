// Cost of constructing and destroying generated table objects after the
// first of their class, with and without the row description.

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_Halvorn.h"

#include <benchmark/benchmark.h>

namespace {

template <class Table>
void constructDestroy(benchmark::State& state) {
    DBtable::b_newDBBase = static_cast<int>(state.range(0));
    { Table first(nullptr); }
    for (auto _ : state) {
        Table table(nullptr);
        benchmark::DoNotOptimize(table.getDataPtr());
    }
    DBtable::b_newDBBase = 1;
}

}  // namespace

BENCHMARK_TEMPLATE(constructDestroy, APP_Client)->Arg(1)->Arg(0)->ArgName("newDBBase");
BENCHMARK_TEMPLATE(constructDestroy, APP_Halvorn)->Arg(1)->Arg(0)->ArgName("newDBBase");
