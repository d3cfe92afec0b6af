#include "platform/entity/rows/UpdateAgentRows.h"

#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <type_traits>

namespace UpdateAgentRows {

namespace {

// A text of the client row as the record's fixed field `Field` keeps it: cut
// between two characters within the field, as the client object reads it.
template <class Field>
std::string clientRowText(const char* text) {
    char field[std::extent_v<Field>];
    return kzstrcpy(field, text ? text : "", sizeof field);
}

// A property's decimal text as a number; 0 for any other text.
int numberOr0(const char* text) {
    if (!text) return 0;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' ? static_cast<int>(value) : 0;
}

// Runs `fill` on the client of `row`'s first column among `clientIds`, in `clients`.
template <class Fill>
void fillClient(const std::vector<int>& clientIds, std::vector<AgentClient>& clients, const DbResult& row,
                Fill&& fill) {
    const int id = static_cast<int>(row.int64At(0));
    const auto at = std::lower_bound(clientIds.begin(), clientIds.end(), id);
    if (at != clientIds.end() && *at == id) fill(clients[static_cast<size_t>(at - clientIds.begin())]);
}

}  // namespace

long agentClients(const std::vector<int>& clientIds, int releaseId, std::vector<AgentClient>& clients,
                  std::string* error) {
    clients.assign(clientIds.size(), AgentClient());
    const DbValue ids(dbIdList(clientIds));
    long status = dbEachRow(
        nullptr,
        "SELECT id, name, displayName, net_hostname FROM APP_Client WHERE id IN (SELECT value FROM json_each(?1))",
        {ids},
        [&](const DbResult& row) {
            fillClient(clientIds, clients, row, [&row](AgentClient& client) {
                client.name = clientRowText<decltype(APP_Client_t::name)>(row.textAt(1));
                client.displayName = clientRowText<decltype(APP_Client_t::displayName)>(row.textAt(2));
                client.netHostname = clientRowText<decltype(APP_Client_t::net_hostname)>(row.textAt(3));
            });
        },
        error);
    if (status == 0)
        status = dbEachRow(
            nullptr,
            "SELECT componentNameId, attrVal FROM APP_ClientProp WHERE componentNameId IN (SELECT "
            "value FROM json_each(?1)) AND attrName = 'Failover Remote Cache Sync' AND modified = 0 "
            "ORDER BY id",
            {ids},
            [&](const DbResult& row) {
                fillClient(clientIds, clients, row,
                           [&row](AgentClient& client) { client.failoverSync = numberOr0(row.textAt(1)); });
            },
            error);
    if (status == 0)
        status = dbEachRow(
            nullptr,
            "SELECT clientId, contentXml FROM PatchUAContentConfig WHERE clientId IN (SELECT value FROM "
            "json_each(?1)) AND releaseId = ?2",
            {ids, releaseId},
            [&](const DbResult& row) {
                const char* xml = row.textAt(1);
                fillClient(clientIds, clients, row, [xml](AgentClient& client) { client.contentXml = xml ? xml : ""; });
            },
            error);
    return status;
}

}  // namespace UpdateAgentRows
