// Matching a batch of three array entries by address over 5,000 clients and
// 500 control hosts with numeric addresses: checkIfArrayOrClientExistsByIPAddr,
// which builds its two address maps once per call, against the raw reads of
// AppGetClientsAndArrays and the raw resolution of every host name in the
// same run.

#include "Db/Proc/AppGetClientsAndArrays.h"
#include "bench/SeededClients.h"
#include "platform/db/DBtable.h"
#include "platform/net/KZHostByName.h"
#include "topology/arrays/ArrayMatching.h"

#include <string>
#include <vector>

namespace {

using seeded_clients::execute;

constexpr int kClients = 5000, kControlHosts = 500, kFirstClient = 100;

std::string clientAddress(int id) { return "10.1." + std::to_string(id / 256) + "." + std::to_string(id % 256); }
std::string arrayAddress(int id) { return "10.2." + std::to_string(id / 256) + "." + std::to_string(id % 256); }

void seed(int) {
    for (int id = kFirstClient; id < kFirstClient + kClients; ++id)
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                {id, "client" + std::to_string(id), clientAddress(id)});
    for (int id = 1; id <= kControlHosts; ++id)
        execute(
            "INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName) VALUES (?1, "
            "'Dell EMC Isilon', ?2, ?3)",
            {id, "array" + std::to_string(id), arrayAddress(id)});
}

void database() { seeded_clients::sizedDatabase("appmgr-array-address-match", kClients, seed); }

// Three new entries: one on a stored client's address, one on a stored
// control host's, one on neither.
std::vector<ArrayClientDetails> batch() {
    std::vector<ArrayClientDetails> entries(3);
    const std::vector<std::vector<std::string>> aliases{{"10.9.0.1", clientAddress(kFirstClient + kClients - 1)},
                                                        {arrayAddress(kControlHosts / 2)},
                                                        {"10.9.0.2", "10.9.0.3"}};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].id = static_cast<int32_t>(i + 1);
        entries[i].arrayInfo.vendor = {2, "Dell EMC Isilon"};
        entries[i].arrayInfo.array = {0, "new" + std::to_string(i)};
        for (const std::string& alias : aliases[i]) entries[i].arrayInfo.aliases.push_back({0, alias});
    }
    return entries;
}

// The procedure's rows, each host name resolved: the rows read.
long long rawReadsAndResolutions() {
    AppGetClientsAndArrays rows(nullptr);
    rows.setValues("");
    const int family = KZ_preferredAddressFamily();
    long long read = 0;
    std::vector<std::string> addresses;
    while (getNextRow(&rows, nullptr, 0, 0) == 0) {
        const AppGetClientsAndArrays_t& row = *rows.getDataPtr();
        addresses.clear();
        KZ_gethostsbyname(row.o_ClientId > 0 ? row.o_clientHostName : row.o_arrayId, family, addresses);
        benchmark::DoNotOptimize(addresses.data());
        ++read;
    }
    return read;
}

void addressMatch(benchmark::State& state) {
    database();
    const long long rows = rawReadsAndResolutions();
    seeded_clients::sideBySide(
        state,
        [rows] {
            std::vector<ArrayClientDetails> entries = batch();
            std::string text;
            if (checkIfArrayOrClientExistsByIPAddr(entries, text, nullptr) != 0 ||
                entries[0].arrayInfo.client.id != static_cast<uint32_t>(kFirstClient + kClients - 1) ||
                entries[1].arrayInfo.array.id != static_cast<uint32_t>(kControlHosts / 2))
                return -1LL;
            return rows;
        },
        rawReadsAndResolutions);
    state.counters["body_us_per_row"] = 1e3 * state.counters["body_ms"] / static_cast<double>(rows);
    state.counters["raw_us_per_row"] = 1e3 * state.counters["raw_ms"] / static_cast<double>(rows);
}
BENCHMARK(addressMatch)->Unit(benchmark::kMillisecond);

}  // namespace
