/*
 * Turns the rows of one client into a list of numbers, replacing the caller's list only after the
 * read has succeeded.
 */
#include "platform/entity/install/MigratedClientAppTypes.h"

#include "platform/entity/rows/ClientRows.h"

int readMigratedClientAppTypes(unsigned long clientId, std::vector<long long>& appTypes, std::string* error) {
    std::vector<DbRow> rows;
    if (long status = ClientRows::migratedAppTypes(clientId, rows, error)) return static_cast<int>(status);
    appTypes.clear();
    for (const DbRow& row : rows) appTypes.push_back(row[0].asInt64());
    return 0;
}
