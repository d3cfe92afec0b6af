// The members of a directory group of 10,000 (1 % of them repeating another
// member's address) through GetADGroupUsersEmail, against the raw work of
// the same run: the same member records read from the scripted directory on
// a connection of its own and their distinct addresses kept in a set.
// Reports the time per member and the ratio.

#include "bench/SeededClients.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/DirectoryPeer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using seeded_clients::execute;

constexpr int kMembers = 10000;
constexpr int kRepeatEvery = 100;

DirectoryContent corp() {
    DirectoryContent content;
    content.netBiosName = "CORP";
    DirectoryGroup group{"Sales", "", "sales@corp.example", "{S}", {}};
    for (int k = 0; k < kMembers; ++k) {
        const std::string login = "user" + std::to_string(k);
        const int owner = k % kRepeatEvery == kRepeatEvery - 1 ? k - 1 : k;
        content.users.push_back({login, "User " + std::to_string(k), "", "{U" + std::to_string(k) + "}",
                                 "user" + std::to_string(owner) + "@corp.example", "CN=" + login});
        group.members.push_back(login);
    }
    content.groups.push_back(group);
    return content;
}

// The database with provider 7 on the scripted directory, and the peer.
DirectoryPeer& directory() {
    static std::unique_ptr<DirectoryPeer> peer;
    if (peer) return *peer;
    const std::string& path = seeded_clients::sizedDatabase("appmgr-directory-members", kMembers, [](int) {
        execute(
            "INSERT INTO UMUsers (id, name, login, email, enabled) VALUES (1, 'Administrator', 'admin', "
            "'admin@example.com', 1)");
    });
    const auto folder = std::filesystem::path(path).parent_path();
    setenv("KZ_KEY_DIR", (folder / "keys").c_str(), 1);
    KZPassword().createEncryptKey();
    execute(
        "INSERT OR REPLACE INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, "
        "GUID, port) VALUES (7, 'corp.example', 'dc1.corp.example', 'admin', ?1, 2, 1, 'P-7', 0)",
        {sealPassword("secret")});
    peer = std::make_unique<DirectoryPeer>(corp());
    peer->publish({"dc1.corp.example"}, (folder / "platform.ini").string());
    return *peer;
}

KzEntities::ExternalGroupEntity sales() {
    KzEntities::ExternalGroupEntity group;
    group.setstring(KzEntities::ExternalGroupEntityFields::externalGroupName, "Sales");
    group.setint64(KzEntities::ExternalGroupEntityFields::providerId, 7);
    return group;
}

// The raw side: the member records read from the directory on a session of
// its own, and the distinct addresses (a set, as the code keeps them).
long long rawMembers() {
    KzADuserInfo connection;
    connection.setServerName("dc1.corp.example");
    connection.setLoginName(L"admin");
    connection.setpassWord(L"secret");
    if (connection.initializeAdFetch(nullptr) != 1) return -1;
    std::vector<BasicUserInfo> members;
    if (connection.getUsersInAGroup(L"Sales", members) != 1) return -1;
    std::set<std::string> seen;
    for (const BasicUserInfo& member : members) {
        const std::string email = FXString::ToString(member.email);
        seen.insert(email);
    }
    return static_cast<long long>(seen.size());
}

void BM_GroupMembers(benchmark::State& state) {
    directory();
    seeded_clients::sideBySide(
        state,
        [] {
            EvAppUMDS umds;
            KzEntities::ExternalGroupEntity group = sales();
            std::vector<App::UserInfo> users;
            std::wstring text;
            if (umds.GetADGroupUsersEmail(&group, users, text) != 0) return -1LL;
            return static_cast<long long>(users.size());
        },
        [] { return rawMembers(); });
    state.counters["per_member_us"] = benchmark::Counter(1e6 * state.counters["body_ms"] / 1e3 / kMembers);
}

}  // namespace

BENCHMARK(BM_GroupMembers)->Unit(benchmark::kMillisecond);
