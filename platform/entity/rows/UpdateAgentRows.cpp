#include "platform/entity/rows/UpdateAgentRows.h"

#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"

#include <cerrno>
#include <cstdlib>
#include <type_traits>

namespace UpdateAgentRows {

namespace {

// A text of the client row as the record's fixed field `Field` keeps it: cut
// between two characters within the field, as the client object reads it.
template <class Field>
std::string clientRowText(const std::string& text) {
    char field[std::extent_v<Field>];
    return kzstrcpy(field, text.c_str(), sizeof field);
}

// A property's decimal text as a number; 0 for any other text.
int numberOr0(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

long agentClients(const std::vector<int>& clientIds, int releaseId, std::map<int, AgentClient>& clients,
                  std::string* error) {
    const DbValue ids(dbIdList(clientIds));
    std::vector<DbRow> names, failovers, configs;
    long status = RowQueries::rows(nullptr,
                                   "SELECT id, name, displayName, net_hostname FROM APP_Client WHERE id IN (SELECT "
                                   "value FROM json_each(?1))",
                                   {ids}, names, error);
    if (status == 0)
        status = RowQueries::rows(nullptr,
                                  "SELECT componentNameId, attrVal FROM APP_ClientProp WHERE componentNameId IN "
                                  "(SELECT value FROM json_each(?1)) AND attrName = 'Failover Remote Cache Sync' AND "
                                  "modified = 0 ORDER BY id",
                                  {ids}, failovers, error);
    if (status == 0)
        status = RowQueries::rows(nullptr,
                                  "SELECT clientId, contentXml FROM PatchUAContentConfig WHERE clientId IN (SELECT "
                                  "value FROM json_each(?1)) AND releaseId = ?2",
                                  {ids, releaseId}, configs, error);
    if (status != 0) return status;
    for (const DbRow& row : names) {
        AgentClient& client = clients[static_cast<int>(row[0].asInt64())];
        client.name = clientRowText<decltype(APP_Client_t::name)>(row[1].asText());
        client.displayName = clientRowText<decltype(APP_Client_t::displayName)>(row[2].asText());
        client.netHostname = clientRowText<decltype(APP_Client_t::net_hostname)>(row[3].asText());
    }
    for (const DbRow& row : failovers)
        clients[static_cast<int>(row[0].asInt64())].failoverSync = numberOr0(row[1].asText());
    for (const DbRow& row : configs) clients[static_cast<int>(row[0].asInt64())].contentXml = row[1].asText();
    return 0;
}

}  // namespace UpdateAgentRows
