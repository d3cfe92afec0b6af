#pragma once
// The time zones the schedules name (SchedTimeZone). Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error` when one is given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace TimeZoneRows {

// The zone's TimeZoneID, TimeZoneName and Bias (no row when none).
long zone(DBtran* tran, long long zoneId, std::vector<DbRow>& found, std::string* error);
// The zone's every column: TimeZoneID, DSTFlag, Bias, STDBias, STDMonth,
// STDDayOfWeek, STDDay, STDSeconds, DSTBias, DSTMonth, DSTDayOfWeek, DSTDay,
// DSTSeconds, TimeZoneName, TimeZoneStdName.
long zoneRules(DBtran* tran, long long zoneId, std::vector<DbRow>& found, std::string* error);
// The TimeZoneID of the zone named `name`, else of the zone `zoneId`.
long zoneNamed(DBtran* tran, const std::string& name, long long zoneId, std::vector<DbRow>& found, std::string* error);
// The local Halvorn's timeZone with its zone's TimeZoneID, TimeZoneName and
// Bias (NULL when no zone has the name).
long halvornZone(DBtran* tran, long long halvornId, std::vector<DbRow>& found, std::string* error);

}  // namespace TimeZoneRows
