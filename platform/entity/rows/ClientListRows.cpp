#include "platform/entity/rows/ClientListRows.h"
#include "platform/db/DbIdList.h"

#include "Db/Tbl/APP_Client.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"

#include <cstring>

namespace ClientListRows {

namespace {}  // namespace

long clients(const std::vector<unsigned long>& clients, Clients& rows, std::string* error) {
    constexpr size_t kNameWidth = sizeof APP_Client_t::name;
    return dbEachRow(
        nullptr,
        "SELECT id, name, net_hostname, releaseId FROM APP_Client WHERE id IN (SELECT value FROM json_each(?1))",
        {dbIdList(clients)},
        [&](const DbResult& row) {
            const char* name = row.textAt(1);
            const char* host = row.textAt(2);
            rows[static_cast<unsigned long>(row.int64At(0))] = {
                std::string(utf8PrefixWithin(name ? std::string_view(name, strnlen(name, kNameWidth - 1)) : "",
                                             kNameWidth - 1)),
                host ? host : "", static_cast<unsigned long>(row.int64At(3))};
        },
        error);
}

long platformTypes(const std::vector<unsigned long>& clients, std::unordered_map<unsigned long, unsigned long>& types,
                   std::string* error) {
    return dbEachRow(
        nullptr, "SELECT clientId, platformType FROM APP_Platform WHERE clientId IN (SELECT value FROM json_each(?1))",
        {dbIdList(clients)},
        [&](const DbResult& row) {
            types[static_cast<unsigned long>(row.int64At(0))] |= static_cast<unsigned long>(row.int64At(1));
        },
        error);
}

}  // namespace ClientListRows
