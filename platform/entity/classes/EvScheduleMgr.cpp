#include "platform/entity/classes/EvScheduleMgr.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/TimeZoneRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr long long kLocalHalvorn = 2;

// SchedTimeZone's bias is the minutes to add to local time to reach UTC.
void fill(const DbRow& row, TimeZoneData& zone) {
    zone = TimeZoneData();
    zone.id = row[0].asInt64();
    zone.offset = -row[2].asInt64();
    const std::string name = row[1].asText();
    std::memcpy(zone.name, name.data(), std::min(name.size(), sizeof zone.name - 1));
}

}  // namespace

int readSchedTimeZone(long long id, TimeZoneData& zone, void* tran) {
    std::vector<DbRow> rows;
    if (TimeZoneRows::zone(static_cast<DBtran*>(tran), id, rows, nullptr) != 0 || rows.empty()) return kEntityNotFound;
    fill(rows[0], zone);
    return 0;
}

int EvScheduleMgr::getHalvornTimeZoneItem(TimeZoneItem* item) {
    *item = TimeZoneItem();
    std::vector<DbRow> rows;
    if (TimeZoneRows::halvornZone(static_cast<DBtran*>(m_tran), kLocalHalvorn, rows, nullptr) != 0 || rows.empty())
        return kEntityNotFound;
    TimeZoneData zone;
    if (!rows[0][1].isNull()) {
        fill({rows[0][1], rows[0][2], rows[0][3]}, zone);
    } else {
        const std::string name = rows[0][0].asText();
        std::memcpy(zone.name, name.data(), std::min(name.size(), sizeof zone.name - 1));
    }
    tzdTOtzi(&zone, item);
    return 0;
}

int AppTimeZone::getTimeZone(TimeZoneInfo& zone, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = TimeZoneRows::zoneRules(static_cast<DBtran*>(tran), zone.values[0], rows, &error))
        return fail(static_cast<int>(rc), error);
    if (rows.empty()) return fail(kEntityNotFound, "the time zone " + std::to_string(zone.values[0]) + " is not known");
    for (size_t i = 0; i < 13; ++i) zone.values[i] = rows[0][i].asInt64();
    zone.name = rows[0][13].asText();
    zone.standardName = rows[0][14].asText();
    return 0;
}

// A subclient keeps its zone as the id of its SchedTimeZone row, found by the
// zone's name, else by its id.
int Subclient::setTimeZone(const TimeZoneData& zone, void* tran) {
    std::vector<DbRow> rows;
    if (TimeZoneRows::zoneNamed(static_cast<DBtran*>(tran), zone.name, static_cast<long long>(zone.id), rows,
                                nullptr) != 0 ||
        rows.empty())
        return kEntityNotFound;
    return setSubclientTimeZoneId(static_cast<unsigned long>(rows[0][0].asInt64()), tran);
}
