// The property page of a virtual-server backup set
// (getVirtualServerBackupSetProps) whose 20 subclients hold 1,000, 10,000
// and 40,000 virtual machines, side by side with a raw read of the same
// rows in the same run, with the statements per machine, and beside its own
// statements read plainly; and the expansion
// and text form of a content of 2,000 rules (500 rules and 500 groups of three).

#include "bench/LegacyBench.h"
#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/ContentRules.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using legacy_bench::execute;

constexpr int kSubclients = 20, kFirstSubclient = 100;
// 500 single rules plus 500 groups of 3 make 2,000. The groups themselves are not counted, and the
// size check in BM_ExpandContentRules relies on that.
constexpr int kRules = 500, kGroups = 500, kMembers = 3, kContentRules = kRules + kGroups * kMembers;

// The ids must be those that database() inserts: client 5, type 106, instance 31 and backup set
// 41.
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

// The backup set with its subclients and `machines` machines spread over
// them, each stored as the subclient's property, once per size.
const std::string& database(int machines) {
    return legacy_bench::seededDatabase("appmgr-vs-lookup", machines, [machines] {
        // One transaction spans the seeding, so that up to 40,000 inserts do not commit one by
        // one.
        execute("BEGIN");
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (106, 'Virtual Server')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8)");
        for (int s = 0; s < kSubclients; ++s)
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, 5, 106, 31, 41, ?2)",
                {kFirstSubclient + s, "subclient" + std::to_string(s)});
        for (int vm = 0; vm < machines; ++vm) {
            // The class itself supplies the stored name and value, so the seeded rows follow its
            // own format and no copy of that format is kept here.
            const VirtualServerProperty machine("4210c0de-0000-0000-0000-" + std::to_string(100000000000 + vm),
                                                "vm" + std::to_string(vm), "esx" + std::to_string(vm % 8), false, 0);
            // Machines are dealt out in turn: 0 goes to subclient 100, 19 to 119, 20 to 100 again.
            // With 1,000 machines each subclient holds 50, and its rows lie scattered among those
            // of the others.
            execute(
                "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, ?2, ?3, ?4, 1, 0)",
                {kFirstSubclient + vm % kSubclients, machine.getName(), VirtualServerProperty::kTypeCode,
                 machine.getStringValue()});
        }
        execute("COMMIT");
    });
}

// The entries of the answer's content: one element each.
long long contentEntries(const std::string& xml) {
    long long entries = 0;
    // Counts opening tags by their prefix; a closing tag has a slash after the bracket and does
    // not match. An element whose name merely begins with vmContent would count as well. The
    // search resumes one character past the last hit, so it moves on and ends at npos.
    for (size_t at = xml.find("<vmContent"); at != std::string::npos; at = xml.find("<vmContent", at + 1)) ++entries;
    return entries;
}

// The handler against the same rows read raw: the live subclients of the
// backup set without the command-line ones, and each one's current machine
// properties, in the handler's order (the page asks no rights).
void BM_BackupSetLookup(benchmark::State& state) {
    const int machines = static_cast<int>(state.range(0));
    const std::string& path = database(machines);
    // Built once for all sizes, since the request does not depend on the number of machines. The
    // registrations run before the first message is built.
    static const std::string text = [] {
        App::RegisterSubsystem();
        Common::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        return requestText();
    }();
    // In SQLite & binds tighter than =, so the status test reads (subclientStatus & 4) = 0. The
    // NOT EXISTS drops a subclient whose current CommandLineSubclient property is 1. The literal
    // 121 has to match VirtualServerProperty::kTypeCode, under which database() stores the
    // machines, or the raw side finds no rows.
    seeded_clients::RawStatement raw(
        path,
        "SELECT a.id, a.subclientName, p.attrName, p.attrVal FROM APP_Application a JOIN APP_SubClientProp p "
        "ON p.componentNameId = a.id WHERE a.appTypeId = 106 AND a.backupSet = 41 AND a.subclientStatus & 4 = 0 "
        "AND p.modified = 0 AND p.attrType = 121 AND NOT EXISTS (SELECT 1 FROM APP_SubClientProp c WHERE "
        "c.componentNameId = a.id AND c.attrName = 'CommandLineSubclient' AND c.modified = 0 AND c.attrVal = '1') "
        "ORDER BY a.id, p.id");
    EvAppMgr app;
    long long counted = 0, runs = 0;
    const auto lookup = [&] {
        auto info = std::make_unique<MessageInfo>();
        info->userId = 1;
        // The answer comes back in the string that carried the request, so a lookup starts from a
        // new copy.
        std::string xml = text;
        // The counter is read right before and after the handler, which keeps the raw side's
        // statements out of the sum. A failed request returns -1, a value no count can have, and
        // adds to neither total.
        const long long before = legacy_bench::statements;
        if (app.getVirtualServerBackupSetProps(info.get(), xml) != 0) return -1LL;
        counted += legacy_bench::statements - before;
        ++runs;
        return contentEntries(xml);
    };
    seeded_clients::sideBySide(state, lookup, [&] { return raw.readAll(); });
    // Integer average of the statements per successful request; max avoids a division by zero when
    // none succeeded.
    legacy_bench::statementsPerEntry(state, counted / std::max(1LL, runs), machines);
}

// The same page beside its own statements read plainly, every column
// (`PlainRead.h`), in the same run.
void BM_BackupSetLookupAgainstItsStatements(benchmark::State& state) {
    const int machines = static_cast<int>(state.range(0));
    const std::string& path = database(machines);
    App::RegisterSubsystem();
    Common::RegisterSubsystem();
    EVGui::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    const std::string text = requestText();
    EvAppMgr app;
    const auto lookup = [&] {
        auto info = std::make_unique<MessageInfo>();
        info->userId = 1;
        std::string xml = text;
        return app.getVirtualServerBackupSetProps(info.get(), xml) == 0 ? contentEntries(xml) : -1LL;
    };
    plain_read::legacyAgainstItsStatements(state, path, lookup, machines);
}

VirtualServer::VMSubClientEntity ruleTree() {
    namespace F = VirtualServer::VMSubClientEntityFields;
    // Varies the fields by index: type runs through 1 to 33, and a name ends in a star unless n is
    // a multiple of 3. Rule 34 has type 2, the name name34* and 0 for equalsOrNotEquals. The
    // number in the name keeps the rules distinct.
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
        // Numbers continue after the single rules: group 0 holds 500 to 502, group 499 holds 1997
        // to 1999.
        for (int m = 0; m < kMembers; ++m) members.push_back(rule(kRules + g * kMembers + m));
        // The reference is valid only until entries grows again, so the group is completed before
        // the next emplace_back.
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
        // The set merges equal nodes, so a size of 2,000 shows that no rule was lost and none fell
        // together with another.
        if (nodes.size() != kContentRules) state.SkipWithError("a rule is missing");
        benchmark::DoNotOptimize(text);
    }
    legacy_bench::timePerEntry(state, "rule", kContentRules);
}

}  // namespace

BENCHMARK(BM_BackupSetLookup)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupSetLookupAgainstItsStatements)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandContentRules)->Unit(benchmark::kMillisecond);
