#include "platform/entity/rows/TimeZoneRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace TimeZoneRows {

using namespace RowQueries;

long zone(DBtran* tran, long long zoneId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT TimeZoneID, TimeZoneName, Bias FROM SchedTimeZone WHERE TimeZoneID = ?1", {zoneId}, found,
                error);
}

long zoneRules(DBtran* tran, long long zoneId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT TimeZoneID, DSTFlag, Bias, STDBias, STDMonth, STDDayOfWeek, STDDay, STDSeconds, "
                "DSTBias, DSTMonth, DSTDayOfWeek, DSTDay, DSTSeconds, TimeZoneName, TimeZoneStdName "
                "FROM SchedTimeZone WHERE TimeZoneID = ?1",
                {zoneId}, found, error);
}

long zoneNamed(DBtran* tran, const std::string& name, long long zoneId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT TimeZoneID FROM SchedTimeZone WHERE TimeZoneName = ?1 OR TimeZoneID = ?2 "
                "ORDER BY TimeZoneName = ?1 DESC LIMIT 1",
                {name, zoneId}, found, error);
}

long halvornZone(DBtran* tran, long long halvornId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT H.timeZone, Z.TimeZoneID, Z.TimeZoneName, Z.Bias FROM APP_Halvorn H "
                "LEFT JOIN SchedTimeZone Z ON Z.TimeZoneName = H.timeZone WHERE H.id = ?1",
                {halvornId}, found, error);
}

}  // namespace TimeZoneRows
