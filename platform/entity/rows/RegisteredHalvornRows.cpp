#include "platform/entity/rows/RegisteredHalvornRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace {

const char* const kRegisteredHalvorns =
    "SELECT h.id, h.number, h.clientId, ifnull(h.aliasName, ''), ifnull(h.oqGUID, ''), c.id IS NOT NULL, "
    "ifnull(c.name, ''), ifnull(c.net_hostname, ''), "
    "EXISTS (SELECT 1 FROM GRC_HalvornProp g WHERE g.halvornId = h.id AND g.propId = 30 AND g.longVal <> 0), "
    "EXISTS (SELECT 1 FROM GRC_HalvornProp g WHERE g.halvornId = h.id AND g.propId = 27 AND g.longVal <> 0), "
    "EXISTS (SELECT 1 FROM GRC_HalvornProp g WHERE g.halvornId = h.id AND g.propId = 33 AND g.longVal <> 0), "
    "CASE WHEN s.longVal <> 0 THEN s.longVal ELSE s.longlongVal END, "
    "EXISTS (SELECT 1 FROM TM_SubTask t WHERE t.taskId = CASE WHEN s.longVal <> 0 THEN s.longVal ELSE "
    "s.longlongVal END AND t.deleted = 0), "
    "CASE WHEN i.modified <> 0 THEN i.modified ELSE i.created END, "
    "(SELECT p.longlongVal FROM APP_ComponentProp p WHERE p.componentId = h.id AND p.componentType = 1048 AND "
    "p.propertyTypeId = 2 AND p.modified = 0 ORDER BY p.id LIMIT 1), "
    "(SELECT p.created FROM APP_ComponentProp p WHERE p.componentId = h.id AND p.componentType = 1049 AND "
    "p.propertyTypeId = 1 AND p.modified = 0 ORDER BY p.id LIMIT 1), "
    "(SELECT ifnull(p.stringVal, '') FROM APP_ComponentProp p WHERE p.componentId = h.id AND p.componentType = "
    "1051 AND p.modified = 0 ORDER BY p.id LIMIT 1), "
    "(SELECT r.HalvornType FROM APP_HalvornProp r WHERE r.HalvornId = h.id LIMIT 1), "
    "EXISTS (SELECT 1 FROM APP_ClientProp w WHERE w.componentNameId = h.clientId AND w.attrName = "
    "'IsGlobalWebConsoleConfigured' AND w.attrVal = '1' AND w.modified = 0) "
    "FROM APP_Halvorn h LEFT JOIN APP_Client c ON c.id = h.clientId "
    "LEFT JOIN GRC_HalvornProp s ON s.halvornId = h.id AND s.propId = 19 "
    "LEFT JOIN GRC_HalvornProp i ON i.halvornId = h.id AND i.propId = 22 "
    "WHERE h.type = 1 AND h.id > 2 ORDER BY h.id";

std::optional<long long> number(const DbValue& value) {
    if (value.isNull()) return std::nullopt;
    return value.asInt64();
}

}  // namespace

namespace RegisteredHalvornRows {

long read(DBtran* tran, std::vector<RegisteredHalvornRow>& rows, std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(tran, kRegisteredHalvorns, {}, found, &error)) return status;
    rows.clear();
    rows.reserve(found.size());
    for (const DbRow& row : found) {
        RegisteredHalvornRow halvorn;
        halvorn.id = row[0].asInt64();
        halvorn.number = row[1].asInt64();
        halvorn.clientId = row[2].asInt64();
        halvorn.aliasName = row[3].asText();
        halvorn.guid = row[4].asText();
        halvorn.clientFound = row[5].asInt64() != 0;
        halvorn.clientName = row[6].asText();
        halvorn.hostName = row[7].asText();
        halvorn.unregistered = row[8].asInt64() != 0;
        halvorn.registered = row[9].asInt64() != 0;
        halvorn.offline = row[10].asInt64() != 0;
        halvorn.scheduleTaskId = number(row[11]);
        halvorn.scheduleTaskLive = row[12].asInt64() != 0;
        halvorn.lastImportTime = number(row[13]);
        halvorn.serviceKind = number(row[14]);
        halvorn.routerRegistrationTime = number(row[15]);
        if (!row[16].isNull()) halvorn.syncStatus = row[16].asText();
        halvorn.roleBits = number(row[17]);
        halvorn.globalWebConsole = row[18].asInt64() != 0;
        rows.push_back(std::move(halvorn));
    }
    return 0;
}

}  // namespace RegisteredHalvornRows
