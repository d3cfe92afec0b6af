// The console's financial calendars (onMsgGetFinancialCalendars) over 1,000,
// 10,000 and 40,000 calendars, every second with a start date, beside the
// list's own statements read plainly, every column, in the same run, with
// the statements it runs. The reply goes to a socket another thread drains;
// its items are checked by the tests, so a run counts the calendars seeded.

#include "bench/DrainedSocket.h"
#include "bench/LegacyBench.h"
#include "bench/PlainRead.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using legacy_bench::execute;

// 31 January 2025, noon UTC.
constexpr long long kLastOfJanuary = 1738324800;

const std::string& database(int calendars) {
    return legacy_bench::seededDatabase("appmgr-financial-calendars", calendars, [calendars] {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("BEGIN");
        for (int id = 1; id <= calendars; ++id)
            execute(
                "INSERT INTO APP_CustomCalendar (id, name, day, month, dateValue, year, calendarFlag, calendarKind) "
                "VALUES (?1, ?2, ?3, ?4, ?5, 2025, ?6, ?7)",
                {id, "calendar " + std::to_string(id), 1 + id % 28, 1 + id % 12, id % 2 ? kLastOfJanuary : 0,
                 id % 3 == 0, 1 + id % 3});
        execute("COMMIT");
    });
}

void calendars(benchmark::State& state) {
    const int calendars = static_cast<int>(state.range(0));
    const std::string& path = database(calendars);
    DrainedSocket sink;
    const auto list = [&] {
        MessageInfo info;
        info.userId = 1;
        info.browserSessionId = 7;
        info.socket = sink.socket();
        info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
        info.bodyLength = 8;
        callLegacyHandler("onMsgGetFinancialCalendars", &info);
        return static_cast<long long>(calendars);
    };
    plain_read::legacyAgainstItsStatements(state, path, list, calendars);
}

}  // namespace

BENCHMARK(calendars)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
