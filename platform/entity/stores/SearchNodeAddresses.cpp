#include "platform/entity/stores/SearchNodeAddresses.h"

#include "platform/db/DbSql.h"

namespace {

constexpr char kNodeAddresses[] =
    "SELECT host.attrVal, port.attrVal FROM APP_ComponentProp node "
    "JOIN APP_ClientProp host ON host.componentNameId = node.longVal AND host.attrName = 'FAST_hostname' "
    "AND host.modified = 0 "
    "JOIN APP_ClientProp port ON port.componentNameId = node.longVal AND port.attrName = 'FAST_baseport' "
    "AND port.modified = 0 "
    "WHERE node.componentType = 2 AND node.propertyTypeId = 1008 AND node.modified = 0";

}  // namespace

int readSearchNodeAddresses(std::vector<SearchNodeAddress>& addresses, std::string& error, void* tran) {
    addresses.clear();
    std::vector<DbRow> rows;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), kNodeAddresses, {}, &rows, &error)) return static_cast<int>(rc);
    for (const DbRow& row : rows) addresses.push_back({row[0].asText(), row[1].asText()});
    return 0;
}
