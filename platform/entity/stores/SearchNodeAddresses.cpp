#include "platform/entity/stores/SearchNodeAddresses.h"

#include "platform/entity/rows/SearchCloudRows.h"

int readSearchNodeAddresses(std::vector<SearchNodeAddress>& addresses, std::string& error, void* tran) {
    addresses.clear();
    std::vector<DbRow> rows;
    if (long rc = SearchCloudRows::nodeAddresses(static_cast<DBtran*>(tran), rows, &error)) return static_cast<int>(rc);
    for (const DbRow& row : rows) addresses.push_back({row[0].asText(), row[1].asText()});
    return 0;
}
