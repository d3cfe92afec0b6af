#include "platform/services/CloudDbProxyList.h"

#include "platform/db/DbSql.h"

long readCloudDbProxies(std::vector<KzEntities::ClientEntity>& proxies, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT DISTINCT c.id, c.name FROM APP_Client c JOIN APP_JOVName j ON j.clientId = c.id "
                          "WHERE j.appTypeId IN (106, 134) AND c.releaseId >= 16 ORDER BY c.name, c.id",
                          {}, &rows, &error))
        return rc;
    for (const DbRow& row : rows) {
        KzEntities::ClientEntity proxy;
        proxy.setint64(KzEntities::ClientEntityFields::clientId, row[0].asInt64());
        proxy.setstring(KzEntities::ClientEntityFields::clientName, row[1].asText());
        proxies.push_back(proxy);
    }
    return 0;
}
