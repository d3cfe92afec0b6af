// The current SQL Server agent's unconfigured servers: what the client's
// agent (or its proxy's) lists, less the instances the server database
// holds for the client when the request asks so.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "agents/sqlserver/SqlCloudProxy.h"
#include "agents/sqlserver/SqlConfiguredInstances.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

using sql_lists::MsgSqlClientServers;

namespace {

constexpr const char* kTag = "lookupSQL61UnConfiguredServers";
constexpr const char* kAnalysisServices = "Analysis Services";
// Highest client release id whose servers are sent with an empty type: release 13 gets "", release
// 14 gets the type the agent listed.
constexpr unsigned long kLastReleaseWithoutTypes = 13;
// Limit in bytes on a server name, suffix included. The cut comes before the comparison with the
// configured names, so both the filter and the reply work on the shortened text.
constexpr size_t kDisplayNameLimit = 4103;

constexpr auto kGetUnConfiguredServers = LegacyFrame<MsgSqlClientServers>::tagged("onMsgGetSQL61UnConfiguredServers")
                                             .replies(ReplyCode::SqlServerList)
                                             .defaults(sql_lists::localHalvorn<MsgSqlClientServers>);
constexpr auto kLookupUnConfiguredServers =
    LegacyLookup<MsgSqlClientServers>::tagged("lookupSQL61UnConfiguredServers").replies(ReplyCode::SqlServerList);

constexpr sql_proxy::Rules kProxyRules{3586, 3589, 3593, 3601, 3609, 3614, 3619, true};

// Major, minor and build of a version text: "15.0.2000.5" is 15, 0, 2000;
// a text without a '.' is the build alone.
struct ServerVersion {
    // Major, minor, build. The zeros matter: a text with fewer dots leaves the numbers it lacks
    // untouched.
    uint32_t numbers[3] = {};
};

// Cuts major and minor off the front and reads the build from what is left. "15.0.2000.5" gives
// 15, then 0, and atoi stops at the dot in "2000.5", giving 2000. "15.2" has one dot, so it
// becomes 15, 0, 2.
ServerVersion versionOf(const std::string& text) {
    ServerVersion version;
    if (text == "0") return version;
    // Without a dot neither the number nor the rest changes, so the remaining text falls through
    // to the build.
    auto cutAtDot = [](std::string& rest, uint32_t& number) {
        const size_t dot = rest.find('.');
        if (dot == std::string::npos) return;
        number = static_cast<uint32_t>(std::atoi(rest.substr(0, dot).c_str()));
        rest.erase(0, dot + 1);
    };
    std::string rest = text;
    cutAtDot(rest, version.numbers[0]);
    cutAtDot(rest, version.numbers[1]);
    // When there is no '(' find gives npos and substr keeps the whole rest.
    version.numbers[2] = static_cast<uint32_t>(std::atoi(rest.substr(0, rest.find('(')).c_str()));
    return version;
}

}  // namespace

// Passes on just the two ids; the lookup reads the record from `info` again, which is how it gets
// listConfigured.
long AgentsSqlserverHandlers::onMsgGetSQL61UnConfiguredServers(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUnConfiguredServers, info, [&](LegacyCall&, const MsgSqlClientServers& r) {
        return lookupSQL61UnConfiguredServers(info, r.halvornId, r.clientId);
    });
}

long AgentsSqlserverHandlers::lookupSQL61UnConfiguredServers(MessageInfo* info, unsigned long halvornId,
                                                             unsigned long clientId) {
    return runLegacyLookup(
        *this, kLookupUnConfiguredServers, info, [&](LegacyCall& call, const MsgSqlClientServers& r) -> long {
            KZClient client(halvornId, clientId);
            // `asked` is the client whose agent lists the servers. It starts as the client itself
            // and changes when a proxy is chosen; the configured names, the host name and the
            // release below still belong to the original client.
            unsigned long flags = 0, asked = clientId;
            // A failed read of the flags is treated like no flags: no proxy is looked for and the
            // client itself is asked.
            if (client.getSpecialClientFlags(flags) == 0 && flags != 0) {
                const sql_proxy::Choice proxy = sql_proxy::select(kTag, clientId, kProxyRules);
                // Ends with a count of 0 before anything has been added to the reply.
                if (proxy.stop) return 0;
                if (proxy.proxyId != 0) asked = proxy.proxyId;
            }
            std::list<std::string> configured;
            // With listConfigured 0 the configured names are collected and left out of the reply
            // further down. Any other value skips the query, `configured` stays empty and every
            // listed server passes the filter.
            if (r.listConfigured == 0 && !sql_instances::configuredNames(clientId, configured)) {
                EvDebug::Error(kTag, "Failed to open SqlGetInstances cursor");
                return 0;
            }
            std::string hostName;
            if (client.getNetworkHostname(hostName) != 0) {
                EvDebug::Error(kTag, "Failed to get Network Host Name for clientid [%lu].", asked);
                return 0;
            }
            SQLServerInfo_t servers;
            std::string error;
            CSQLServerDll library;
            // A failure does not end the lookup. The error text goes out as a Status record with
            // an end item of its own, and the loop below then sends whatever `servers` holds, so
            // the result is still the number of servers sent.
            if (!library.getSQLServerList(asked, hostName, servers, error)) {
                call.items().addRecord(Item::Status, 1, error);
                call.items().addEnd(0);
                EvDebug::Debug(kTag, "[%u]%s", static_cast<unsigned>(library.lastErrorCode()), error.c_str());
            }
            unsigned long release = 0;
            // An unknown release counts as 0, which is below the limit, so the types are withheld
            // rather than sent to a client that may not expect them.
            if (client.getReleaseId(release) != 0) release = 0;
            long count = 0;
            // Names, versions and types are parallel lists matched by position. The loop ends with
            // the shorter of names and versions, while a type list that runs out early just leaves
            // the remaining servers with an empty type.
            auto version = servers.list2.begin();
            auto type = servers.list3.begin();
            for (auto name = servers.serverNames.begin();
                 name != servers.serverNames.end() && version != servers.list2.end(); ++name, ++version) {
                std::string serverType;
                if (type != servers.list3.end()) {
                    if (release > kLastReleaseWithoutTypes) serverType = *type;
                    // Advances even when the release keeps the type from being used, so that the
                    // type stays in step with the name.
                    ++type;
                }
                // Analysis Services on HOST is shown as "HOST(Analysis Services)", which keeps it
                // apart from a database engine of the same name. For release 13 and older
                // serverType is empty, so the bare name is used here and in the filter.
                const std::string display =
                    (serverType == kAnalysisServices ? *name + "(" + kAnalysisServices + ")" : *name)
                        .substr(0, kDisplayNameLimit);
                // An exact, case-sensitive match against the display name, suffix included. A
                // skipped server is not counted, and the loop header still moves name and version
                // on.
                if (std::find(configured.begin(), configured.end(), display) != configured.end()) continue;
                EvDebug::DebugLvl(kTag, 7, "sql server item %s set sent.", display.c_str());
                call.items().addText(Item::SqlServerName, display);
                const ServerVersion parsed = versionOf(*version);
                // Sent as the raw array, three 32-bit numbers (12 bytes) in this machine's byte
                // order.
                call.items().addBytes(Item::SqlServerVersion, parsed.numbers, sizeof parsed.numbers);
                call.items().addText(Item::SqlServerType, serverType);
                call.items().addEnd(0);
                ++count;
            }
            return count;
        });
}
