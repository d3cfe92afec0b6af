// The restore destinations of the current SQL Server agent: the rule that
// decides whether a destination instance may be offered, the setting that
// turns the major-version comparison off, and the instances a client
// reports that are not configured yet.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlConfiguredInstances.h"
#include "catalogue/items/ClientReplies.h"
#include "framework/LegacyItems.h"
#include "platform/base/AppIdItem.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <string>

namespace {

const char* const kDestinationTag = "EvAppMgr::displayDestinationSQLServers";
const char* const kListTag = "EvAppMgr::lookUpAllSqlServersFromClient";
constexpr size_t kErrorTextLimit = 4103;

bool anyOf(int flags, int mask) { return (flags & mask) != 0; }

}  // namespace

bool AgentsSqlserverHandlers::displayDestinationSQLServers(int restoreFlags, int systemMask, int sameVersionMask,
                                                           int sourceMajor, int destinationMajor,
                                                           int destinationInstanceId, AppIdItem& source,
                                                           bool sourceHostsServerDatabase, bool destinationIsAzure) {
    EvDebug::DebugLvl(kDestinationTag, 5,
                      "EvAppMgrSQL61(3917): -Debug-: Source Major Version:[%d], Dest. Major Version:[%d]", sourceMajor,
                      destinationMajor);
    const bool compared = !destinationIsAzure && IsCheckVersionRegKey();
    if (compared && destinationMajor < sourceMajor) return false;
    const bool sameMajor = sourceMajor == destinationMajor;
    if (destinationInstanceId != 0 && anyOf(restoreFlags, systemMask) && sameMajor &&
        static_cast<uint32_t>(destinationInstanceId) == source.instanceId && sourceHostsServerDatabase)
        return false;
    if (anyOf(restoreFlags, sameVersionMask) && !sameMajor) return false;
    if (anyOf(restoreFlags, systemMask) && sameMajor) return true;
    if (anyOf(restoreFlags, sameVersionMask) && sameMajor) return true;
    return !anyOf(restoreFlags, systemMask | sameVersionMask);
}

bool AgentsSqlserverHandlers::IsCheckVersionRegKey() {
    const char* const tag = "ISCheckVersionKey";
    KZPlatformInfo settings;
    settings.setFocus(KZPI_Focus::getFocus());
    unsigned long value = 0;
    if (!settings.getNumber("Kzd", "bDoNotCheckSqlVersion", &value)) {
        EvDebug::DebugLvl(tag, 3, "nDoNotCheckSqlVersionKey is not present");
        return true;
    }
    EvDebug::DebugLvl(tag, 3, "nDoNotCheckSqlVersionKey is present and set to value [%lu]", value);
    return value == 0;
}

bool AgentsSqlserverHandlers::lookUpAllSqlServersFromClient(SQLServerInfo_t& out, unsigned long halvornId,
                                                            unsigned long clientId) {
    std::list<std::string> configured;
    if (!sql_instances::configuredNames(clientId, configured))
        EvDebug::Error(kListTag, "Failed to open SqlGetInstances cursor");
    std::string hostName;
    KZClient client(halvornId, clientId);
    if (client.lookup() != 0 || client.getNetworkHostname(hostName) != 0) {
        EvDebug::Error(kListTag, "Failed to get Network Host Name for clientid [%lu].", clientId);
        hostName.clear();
    }
    SQLServerInfo_t reported;
    std::string error;
    if (!CSQLServerDll().getSQLServerList(clientId, hostName, reported, error)) {
        std::string item(sizeof(uint32_t), '\0');
        const uint32_t one = 1;
        std::memcpy(item.data(), &one, sizeof one);
        item += error.substr(0, kErrorTextLimit);
        LegacyItems(*this).addBytes(Item::Status, item.data(), item.size());
    }
    auto version = reported.list2.begin();
    for (auto name = reported.serverNames.begin();
         name != reported.serverNames.end() && version != reported.list2.end(); ++name, ++version) {
        if (std::find(configured.begin(), configured.end(), *name) != configured.end()) continue;
        out.serverNames.push_back(*name);
        EvDebug::DebugLvl(kListTag, 7, "sql server item %s .", name->c_str());
        const size_t dot = version->find('.');
        if (dot != std::string::npos) out.list2.push_back(version->substr(0, dot));
    }
    return true;
}
