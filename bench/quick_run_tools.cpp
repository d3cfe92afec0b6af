// The tool list (onMsgGetAllToolsReq with the public tools) of a user in 20
// groups over 2,000 tools, 500 of them public with 5,000 grants, against a
// raw read of the same rows in the same run: the user's own tools and the
// public tools granted to the user or the user's groups, each once.

#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "platform/net/MessageInfo.h"

#include <string>

namespace {

using seeded_clients::RawStatement;

constexpr int kTools = 2000;
constexpr int kPublicTools = 500;
constexpr int kGrantsPerTool = 10;
constexpr int kGroups = 40;  // the user belongs to the first 20
// The SQL texts of the seed and of the raw query spell this id out as 10, so a new value has to be
// changed there too.
constexpr uint32_t kUser = 10;

const std::string& toolDatabase() {
    return seeded_clients::sizedDatabase("appmgr-tools", kTools, [](int tools) {
        seeded_clients::execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Member', 'member', 1), (11, 'Other', 'other', 1)");
        for (int group = 100; group < 100 + kGroups; ++group) {
            seeded_clients::execute("INSERT INTO UMGroups (id, name) VALUES (?1, ?2)",
                                    {group, "group" + std::to_string(group)});
            // Group ids run from 100 to 139, and the user joins 100 to 119.
            if (group < 100 + kGroups / 2)
                seeded_clients::execute("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (10, ?1)", {group});
        }
        for (int id = 1; id <= tools; ++id) {
            const bool isPublic = id <= kPublicTools;
            App::ToolInfo tool;
            tool.setstring(App::ToolInfoFields::name, "tool" + std::to_string(id));
            tool.setstring(App::ToolInfoFields::command, "/usr/bin/tool" + std::to_string(id));
            tool.setstring(App::ToolInfoFields::arguments, "$%CLIENT_NAME%$ --verbose");
            tool.setint64(App::ToolInfoFields::location, 2);
            tool.setint64(App::ToolInfoFields::isPublic, isPublic ? 1 : 0);
            tool.setint64(App::ToolInfoFields::enabled, 1);
            std::string record;
            tool.serialize(record, true);
            // Public tools belong to user 1. Of the private ones, 501 to 2000, every fifth is the
            // user's own, which makes 300, and the other 1,200 belong to user 11 and must stay out
            // of the list.
            const long long owner = isPublic ? 1 : (id % 5 == 0 ? kUser : 11);
            seeded_clients::execute(
                "INSERT INTO APP_QuickRunTools (id, userId, commandInfo, aliasName, isPublic) VALUES (?1, ?2, ?3, "
                "?4, ?5)",
                {id, owner, record, "tool" + std::to_string(id), isPublic ? 1 : 0});
            if (!isPublic) continue;
            // Steps of 4 modulo 40 give ten different groups per tool. Tool 1 gets 101, 105 and so
            // on to 137, of which 101, 105, 109, 113 and 117 are the user's. Each public tool is
            // thus reachable through five of the user's groups, and a plain join over the grants
            // would list it five times.
            for (int k = 0; k < kGrantsPerTool; ++k)
                seeded_clients::execute(
                    "INSERT INTO APP_QuickRunToolAssoc (toolId, userGroupId, userId) VALUES (?1, ?2, 0)",
                    {id, 100 + (id + 4 * k) % kGroups});
        }
    });
}

// The string carries the request in and the answer out, hence the copy. An answer that cannot be
// parsed gives -1, which no row count can equal, while an answer without a list counts as 0.
// Parsing the answer is part of the measured time.
long long handlerRows(EvAppMgr& manager, MessageInfo& info, const std::string& request) {
    std::string xml = request;
    manager.onMsgGetAllToolsReq(&info, xml);
    App::GetAllToolsResp response;
    if (response.unserialize(xml) != 0) return -1;
    const auto* tools = response.getlistobject<App::ToolInfoEx>(App::GetAllToolsRespFields::tools, false);
    return tools ? static_cast<long long>(tools->size()) : 0;
}

void quickRunTools(benchmark::State& state) {
    const std::string& path = toolDatabase();
    EvAppMgr manager;
    MessageInfo info;
    info.userId = kUser;
    App::GetAllToolsReq listing;
    listing.setint64(App::GetAllToolsReqFields::includePublic, 1);
    std::string request;
    listing.serialize(request);
    // Testing ids with IN, not joining the grants, keeps each tool to one row. With this seed it
    // reads 800 rows: 300 tools of the user's own and 500 public ones.
    RawStatement raw(path,
                     "SELECT id, commandInfo, aliasName FROM APP_QuickRunTools WHERE userId = 10 OR (isPublic = 1 AND "
                     "id IN (SELECT toolId FROM APP_QuickRunToolAssoc WHERE userId = 10 OR userGroupId IN (SELECT "
                     "groupId FROM UMUserGroupMembers WHERE userId = 10))) ORDER BY id");
    // Both callables return their number of rows. They capture by reference, so the manager,
    // request and statement are set up once, outside the repeated work.
    seeded_clients::sideBySide(
        state, [&] { return handlerRows(manager, info, request); }, [&] { return raw.readAll(); });
}
BENCHMARK(quickRunTools)->Unit(benchmark::kMillisecond);

}  // namespace
