#include "platform/entity/rows/CustomCalendarRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace CustomCalendarRows {

using namespace RowQueries;

namespace {

// The name, then the fields after the id, as the statements bind them.
std::vector<DbValue> calendarValues(const CustomCalendarInfo& calendar) {
    std::vector<DbValue> values{DbValue(calendar.name)};
    for (int k = 1; k < 7; ++k) values.push_back(DbValue(static_cast<long long>(calendar.values[k])));
    return values;
}

}  // namespace

long calendarExists(DBtran* tran, long long calendarId, bool& found, std::string& error) {
    return any(tran, "SELECT 1 FROM APP_CustomCalendar WHERE id = ?1", {DbValue(calendarId)}, found, &error);
}

long eachCalendar(const std::function<void(const DbResult&)>& each, std::string& error) {
    return dbEachRow(
        nullptr,
        "SELECT id, day, month, dateValue, year, calendarFlag, calendarKind, name FROM APP_CustomCalendar ORDER BY id",
        {}, each, &error);
}

long addCalendar(const CustomCalendarInfo& calendar, std::string& error) {
    return execute(nullptr,
                   "INSERT INTO APP_CustomCalendar (name, day, month, dateValue, year, calendarFlag, "
                   "calendarKind) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                   calendarValues(calendar), &error);
}

long updateCalendar(const CustomCalendarInfo& calendar, std::string& error) {
    std::vector<DbValue> values = calendarValues(calendar);
    values.push_back(DbValue(static_cast<long long>(calendar.values[0])));
    return execute(nullptr,
                   "UPDATE APP_CustomCalendar SET name = ?1, day = ?2, month = ?3, dateValue = ?4, "
                   "year = ?5, calendarFlag = ?6, calendarKind = ?7 WHERE id = ?8",
                   values, &error);
}

long calendarUses(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT (SELECT COUNT(*) FROM TM_CalendarSchedule WHERE calendarId = ?1), "
                "(SELECT COUNT(*) FROM archGroupCopy WHERE calendarId = ?1)",
                {DbValue(calendarId)}, found, &error);
}

long copyUse(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT 1 FROM archGroupCopy WHERE calendarId = ?1 LIMIT 1", {DbValue(calendarId)}, found,
                &error);
}

long removeCalendar(DBtran* tran, long long calendarId, std::string& error) {
    return execute(tran, "DELETE FROM APP_CustomCalendar WHERE id = ?1", {DbValue(calendarId)}, &error);
}

long monthRecords(long long calendarId, std::vector<DbRow>& found, std::string& error) {
    return rows(nullptr,
                "SELECT calendarId, day, month, 0, dateValue, year, 0 FROM APP_CustomCalendarMonth "
                "WHERE calendarId = ?1 ORDER BY id",
                {DbValue(calendarId)}, found, &error);
}

long months(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT day, month, dateValue, year FROM APP_CustomCalendarMonth "
                "WHERE calendarId = ?1 ORDER BY id",
                {DbValue(calendarId)}, found, &error);
}

long addMonth(DBtran* tran, long long calendarId, const CustomCalendarMonthInfo& month, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_CustomCalendarMonth (calendarId, day, month, dateValue, year) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)",
                   {DbValue(calendarId), DbValue(static_cast<long long>(month.values[1])),
                    DbValue(static_cast<long long>(month.values[2])), DbValue(static_cast<long long>(month.values[4])),
                    DbValue(static_cast<long long>(month.values[5]))},
                   &error);
}

long removeMonths(DBtran* tran, long long calendarId, std::string& error) {
    return execute(tran, "DELETE FROM APP_CustomCalendarMonth WHERE calendarId = ?1", {DbValue(calendarId)}, &error);
}

}  // namespace CustomCalendarRows
