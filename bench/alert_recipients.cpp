// The recipients of a rule create: users named by login, groups by name and
// directory users (added through the sharing batch) merged into the detail,
// against the raw point reads of the same logins and names. Sizes scale the
// users (the groups are a quarter of them, the directory users a tenth), so
// the time per recipient shows whether the merge into the target lists stays
// linear. Each run adds its directory users inside a transaction that it
// rolls back.

#include "bench/SeededClients.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/net/MessageInfo.h"
#include "security/alerts/AlertMsgManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Both benchmarks run on one database seeded for this many users, so no size registered below may
// exceed it: a larger one would ask for logins and groups that were never inserted.
constexpr int kMostUsers = 2000;

// The seeding ignores its size argument and 0 is passed for it, because the rows are the same for
// every run; a smaller run just names fewer of them.
const std::string& database() {
    return seeded_clients::sizedDatabase("appmgr-bench-alert-recipients", 0, [](int) {
        seeded_clients::execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        seeded_clients::execute("INSERT INTO UMDSProviders (id, domainName) VALUES (3, 'CORP')");
        for (int k = 0; k < kMostUsers; ++k) {
            seeded_clients::execute("INSERT INTO UMUsers (name, login, enabled) VALUES (?1, ?1, 1)",
                                    {"user" + std::to_string(k)});
            // Every fourth user brings a group, numbered without gaps: k = 0, 4, 8 gives group0,
            // group1, group2, up to group499 at k = 1996. That covers the users / 4 names that
            // namesOf asks for at the largest size.
            if (k % 4 == 0)
                seeded_clients::execute("INSERT INTO UMGroups (name) VALUES (?1)", {"group" + std::to_string(k / 4)});
        }
    });
}

struct Names {
    std::vector<std::string> logins, groups, directory;
};

Names namesOf(int users) {
    Names names;
    for (int k = 0; k < users; ++k) names.logins.push_back("user" + std::to_string(k));
    for (int k = 0; k < users / 4; ++k) names.groups.push_back("group" + std::to_string(k));
    // The domain must match the provider row seeded in database(). No dir users are seeded, unlike
    // the logins and groups. For 1000 users this makes 100 of them, beside 1000 logins and 250
    // groups.
    for (int k = 0; k < users / 10; ++k) names.directory.push_back("CORP\\dir" + std::to_string(k));
    return names;
}

// Logins and directory names go into the same user list, told apart only by the domain prefix. The
// detail takes lists of lists, so each filled list is wrapped as the single element of a vector.
KZGui::AlertRuleDetail ruleOf(const Names& names) {
    std::vector<KzEntities::UserEntity> users;
    for (const auto* list : {&names.logins, &names.directory})
        for (const std::string& login : *list) {
            KzEntities::UserEntity user;
            user.setstring(KzEntities::UserEntityFields::name, login);
            users.push_back(user);
        }
    std::vector<KzEntities::UserGroupEntity> groups;
    for (const std::string& name : names.groups) {
        KzEntities::UserGroupEntity group;
        group.setstring(KzEntities::UserGroupEntityFields::userGroupName, name);
        groups.push_back(group);
    }
    KZGui::NTUserList userList;
    userList.setlistobject(KZGui::NTUserListFields::users, users);
    KZGui::NTUserGroupList groupList;
    groupList.setlistobject(KZGui::NTUserGroupListFields::userGroups, groups);
    KZGui::AlertRuleDetail rule;
    rule.setlistobject(KZGui::AlertRuleDetailFields::users, std::vector<KZGui::NTUserList>{userList});
    rule.setlistobject(KZGui::AlertRuleDetailFields::userGroups, std::vector<KZGui::NTUserGroupList>{groupList});
    return rule;
}

void recipients(benchmark::State& state) {
    database();
    const Names names = namesOf(static_cast<int>(state.range(0)));
    const KZGui::AlertRuleDetail rule = ruleOf(names);
    MessageInfo info;
    // The administrator's id, as seeded in database().
    info.userId = 1;
    for (auto _ : state) {
        DBtran tran;
        tran.startTran();
        AlertMsgManager manager(tran, &info);
        if (!manager.setUserList(rule, false) || !manager.setUserGroupList(rule, false)) {
            std::fprintf(stderr, "%s\n", manager.errorMsg.c_str());
            std::abort();
        }
        // Takes back what the two calls wrote, so that each iteration meets the seeded rows again
        // and has its directory users still to add. The rollback is part of the measured time.
        tran.rollbackTran();
    }
    const double count = static_cast<double>(names.logins.size() + names.groups.size() + names.directory.size());
    // A rate inverted is seconds per recipient: 1000 users make 1350 recipients, so an iteration
    // of 2.7 ms reports 2 us.
    state.counters["per_recipient"] = benchmark::Counter(count * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// The point reads the validation makes, and nothing else.
void rawReads(benchmark::State& state) {
    database();
    const Names names = namesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<DbRow> rows;
        std::string error;
        for (const std::string& login : names.logins)
            dbQuery(nullptr, "SELECT id FROM UMUsers WHERE login = ?1", {login}, &rows, &error);
        for (const std::string& name : names.groups)
            dbQuery(nullptr, "SELECT id FROM UMGroups WHERE name = ?1", {name}, &rows, &error);
        benchmark::DoNotOptimize(rows);
    }
    // Directory users are left out since no read is made for them: 1000 users count as 1250 here,
    // against 1350 in recipients().
    const double count = static_cast<double>(names.logins.size() + names.groups.size());
    state.counters["per_recipient"] = benchmark::Counter(count * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

}  // namespace

// The linear fit runs over the three sizes, with the user count as N; a merge that grows faster
// shows as a larger RMS error and a rising per_recipient, not as a failure.
BENCHMARK(recipients)->Arg(500)->Arg(1000)->Arg(kMostUsers)->Complexity(benchmark::oN);
BENCHMARK(rawReads)->Arg(500)->Arg(1000)->Arg(kMostUsers)->Complexity(benchmark::oN);
