// The property page of a virtual-server backup set
// (getVirtualServerBackupSetProps) whose 20 subclients hold 5,000 virtual
// machines, against a raw read of the same property rows in the same run;
// and the expansion and text form of a content of 2,000 rules (500 rules
// and 500 groups of three).

#include "bench/LegacyBench.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/ContentRecords.h"
#include "platform/entity/EntityClasses.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/ContentRules.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using legacy_bench::execute;

constexpr int kSubclients = 20, kMachinesPerSubclient = 250, kMachines = kSubclients * kMachinesPerSubclient;
constexpr int kFirstSubclient = 100;
constexpr int kRules = 500, kGroups = 500, kMembers = 3, kContentRules = kRules + kGroups * kMembers;

std::string requestText() {
    EVGui::GetBackupsetPropertyReq request;
    auto* appId = request.getObjectAccessor(true, EVGui::GetBackupsetPropertyReqFields::appId);
    appId->setint64(EVGui::AppIdFields::clientId, 5);
    appId->setint64(EVGui::AppIdFields::appType, 106);
    appId->setint64(EVGui::AppIdFields::instanceId, 31);
    appId->setint64(EVGui::AppIdFields::backupSetId, 41);
    std::string text;
    if (request.serialize(text, false) != 0) std::abort();
    return text;
}

// The backup set with its subclients and their machines, once.
const std::string& prepare() {
    static const std::string text = [] {
        App::RegisterSubsystem();
        Common::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        legacy_bench::freshDatabase("bench_vs_lookup");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (106, 'Virtual Server')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8)");
        for (int s = 0; s < kSubclients; ++s) {
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, 5, 106, 31, 41, ?2)",
                {kFirstSubclient + s, "subclient" + std::to_string(s)});
            PropertiesList machines;
            for (int m = 0; m < kMachinesPerSubclient; ++m) {
                const int vm = s * kMachinesPerSubclient + m;
                machines.add(VirtualServerProperty("4210c0de-0000-0000-0000-" + std::to_string(100000000000 + vm),
                                                   "vm" + std::to_string(vm), "esx" + std::to_string(vm % 8), false,
                                                   0));
            }
            if (Subclient(static_cast<unsigned long>(kFirstSubclient + s)).setProperties(machines, nullptr) != 0)
                std::abort();
        }
        return requestText();
    }();
    return text;
}

void BM_BackupSetLookup(benchmark::State& state) {
    const std::string& text = prepare();
    EvAppMgr app;
    for (auto _ : state) {
        auto info = std::make_unique<MessageInfo>();
        info->userId = 1;
        std::string xml = text;
        if (app.getVirtualServerBackupSetProps(info.get(), xml) != 0) state.SkipWithError("the lookup failed");
        benchmark::DoNotOptimize(xml);
    }
    legacy_bench::timePerEntry(state, "vm", kMachines);
}

// The same property rows read with one prepared statement per subclient.
void BM_RawPropertyRows(benchmark::State& state) {
    prepare();
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND "
                           "modified = 0 AND attrType = 121",
                           -1, &select, nullptr) != SQLITE_OK)
        std::abort();
    for (auto _ : state) {
        size_t rows = 0;
        for (int s = 0; s < kSubclients; ++s) {
            sqlite3_bind_int64(select, 1, kFirstSubclient + s);
            while (sqlite3_step(select) == SQLITE_ROW) {
                std::string name(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
                std::string value(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
                benchmark::DoNotOptimize(value);
                ++rows;
            }
            sqlite3_reset(select);
        }
        if (rows != kMachines) state.SkipWithError("a machine is missing");
    }
    sqlite3_finalize(select);
    legacy_bench::timePerEntry(state, "vm", kMachines);
}

VirtualServer::VMSubClientEntity ruleTree() {
    namespace F = VirtualServer::VMSubClientEntityFields;
    const auto rule = [](int n) {
        VirtualServer::VMSubClientEntity r;
        r.setint64(F::type, 1 + n % 33);
        r.setstring(F::displayName, "name" + std::to_string(n) + (n % 3 ? "*" : ""));
        r.setint64(F::equalsOrNotEquals, n % 2);
        return r;
    };
    std::vector<VirtualServer::VMSubClientEntity> entries;
    for (int n = 0; n < kRules; ++n) entries.push_back(rule(n));
    for (int g = 0; g < kGroups; ++g) {
        std::vector<VirtualServer::VMSubClientEntity> members;
        for (int m = 0; m < kMembers; ++m) members.push_back(rule(kRules + g * kMembers + m));
        VirtualServer::VMSubClientEntity& group = entries.emplace_back();
        group.setint64(F::allOrAnyChildren, g % 2);
        group.setlistobject(F::children, members);
    }
    VirtualServer::VMSubClientEntity content;
    content.setlistobject(F::children, entries);
    return content;
}

void BM_ExpandContentRules(benchmark::State& state) {
    VirtualServer::RegisterSubsystem();
    const VirtualServer::VMSubClientEntity content = ruleTree();
    for (auto _ : state) {
        std::set<VSAContentNode> nodes;
        std::string text;
        getExpandedSetofContent(content, nodes);
        getStringFormatOfContent(content, text);
        if (nodes.size() != kContentRules) state.SkipWithError("a rule is missing");
        benchmark::DoNotOptimize(text);
    }
    legacy_bench::timePerEntry(state, "rule", kContentRules);
}

}  // namespace

BENCHMARK(BM_BackupSetLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPropertyRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandContentRules)->Unit(benchmark::kMillisecond);
