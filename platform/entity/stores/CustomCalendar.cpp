#include "platform/entity/stores/CustomCalendar.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"

#include <set>
#include <vector>

namespace {

constexpr const char* kTag = "CustomCalendar";

int failed(long code) { return static_cast<int>(code); }

// 0 when calendar `id` is stored, else kNoSuchCalendar or the database's code.
int storedCalendar(DBtran* tran, long long id, std::string& error) {
    std::vector<DbRow> found;
    if (long rc = dbQuery(tran, "SELECT 1 FROM APP_CustomCalendar WHERE id = ?1", {DbValue(id)}, &found, &error))
        return failed(rc);
    if (!found.empty()) return 0;
    error = "no calendar " + std::to_string(id);
    return CustomCalendar::kNoSuchCalendar;
}

// The months as read, to tell whether a store changed them.
std::string monthsText(const std::vector<DbRow>& rows) {
    std::string text;
    for (const DbRow& row : rows)
        for (const DbValue& value : row) text += value.asText() + ",";
    return text;
}

}  // namespace

int CustomCalendar::getCustomCalList(std::list<CustomCalendarInfo>& calendars, void*) {
    std::list<CustomCalendarInfo> read;
    if (int rc = eachCustomCal([&](const CustomCalendarInfo& calendar) { read.push_back(calendar); })) return rc;
    calendars = std::move(read);
    return 0;
}

int CustomCalendar::eachCustomCal(const std::function<void(const CustomCalendarInfo&)>& each) {
    CustomCalendarInfo calendar;
    return failed(dbEachRow(
        nullptr,
        "SELECT id, day, month, dateValue, year, calendarFlag, calendarKind, name FROM APP_CustomCalendar ORDER BY id",
        {},
        [&](const DbResult& row) {
            for (int k = 0; k < 7; ++k) calendar.values[k] = row.int64At(k);
            const char* name = row.textAt(7);
            calendar.name.assign(name ? name : "");
            each(calendar);
        },
        &m_error));
}

int CustomCalendar::getCustomCalMonthList(unsigned long calendarId, std::list<CustomCalendarMonthInfo>& months, void*) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT calendarId, day, month, 0, dateValue, year, 0 FROM APP_CustomCalendarMonth "
                          "WHERE calendarId = ?1 ORDER BY id",
                          {DbValue(static_cast<long long>(calendarId))}, &rows, &m_error))
        return failed(rc);
    months.clear();
    for (const DbRow& row : rows) {
        CustomCalendarMonthInfo month;
        for (int k = 0; k < 7; ++k) month.values[k] = row[k].asInt64();
        months.push_back(month);
    }
    return 0;
}

int CustomCalendar::setCustomCalList(CustomCalendarInfo& calendar, void*) {
    std::vector<DbValue> values{DbValue(calendar.name)};
    for (int k = 1; k < 7; ++k) values.push_back(DbValue(static_cast<long long>(calendar.values[k])));
    if (calendar.values[0] == 0) {
        if (long rc = dbExecute(nullptr,
                                "INSERT INTO APP_CustomCalendar (name, day, month, dateValue, year, calendarFlag, "
                                "calendarKind) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                                values, &m_error))
            return failed(rc);
        calendar.values[0] = dbLastInsertId(nullptr);
        return 0;
    }
    values.push_back(DbValue(static_cast<long long>(calendar.values[0])));
    if (int rc = storedCalendar(nullptr, calendar.values[0], m_error)) return rc;
    return failed(dbExecute(nullptr,
                            "UPDATE APP_CustomCalendar SET name = ?1, day = ?2, month = ?3, dateValue = ?4, "
                            "year = ?5, calendarFlag = ?6, calendarKind = ?7 WHERE id = ?8",
                            values, &m_error));
}

int CustomCalendar::removeCustomCalList(const std::list<CustomCalendarInfo>& calendars, void*) {
    return wholeOrNothing(nullptr, kTag, m_error, [&](DBtran* tran) -> int {
        for (const CustomCalendarInfo& calendar : calendars) {
            const std::vector<DbValue> id{DbValue(static_cast<long long>(calendar.values[0]))};
            if (int rc = storedCalendar(tran, calendar.values[0], m_error)) return rc;
            std::vector<DbRow> uses;
            if (long rc = dbQuery(tran,
                                  "SELECT (SELECT COUNT(*) FROM TM_CalendarSchedule WHERE calendarId = ?1), "
                                  "(SELECT COUNT(*) FROM archGroupCopy WHERE calendarId = ?1)",
                                  id, &uses, &m_error))
                return failed(rc);
            if (uses[0][0].asInt64() != 0) return m_error = "schedules use the calendar", kUsedBySchedules;
            if (uses[0][1].asInt64() != 0) return m_error = "storage-policy copies use the calendar", kUsedByCopies;
            if (long rc = dbExecute(tran, "DELETE FROM APP_CustomCalendarMonth WHERE calendarId = ?1", id, &m_error))
                return failed(rc);
            if (long rc = dbExecute(tran, "DELETE FROM APP_CustomCalendar WHERE id = ?1", id, &m_error))
                return failed(rc);
        }
        return 0;
    });
}

int CustomCalendar::setCustomCalMonthList(const std::list<CustomCalendarMonthInfo>& months, unsigned long& flags,
                                          void*) {
    std::set<long long> calendars;
    for (const CustomCalendarMonthInfo& month : months) calendars.insert(month.values[0]);
    return wholeOrNothing(nullptr, kTag, m_error, [&](DBtran* tran) -> int {
        for (long long calendar : calendars) {
            const std::vector<DbValue> id{DbValue(calendar)};
            if (int rc = storedCalendar(tran, calendar, m_error)) return rc;
            std::vector<DbRow> before, after, copies;
            const char* kMonths =
                "SELECT day, month, dateValue, year FROM APP_CustomCalendarMonth "
                "WHERE calendarId = ?1 ORDER BY id";
            if (long rc = dbQuery(tran, kMonths, id, &before, &m_error)) return failed(rc);
            if (long rc = dbExecute(tran, "DELETE FROM APP_CustomCalendarMonth WHERE calendarId = ?1", id, &m_error))
                return failed(rc);
            for (const CustomCalendarMonthInfo& month : months) {
                if (month.values[0] != calendar) continue;
                if (long rc = dbExecute(tran,
                                        "INSERT INTO APP_CustomCalendarMonth (calendarId, day, month, dateValue, year) "
                                        "VALUES (?1, ?2, ?3, ?4, ?5)",
                                        {id[0], DbValue(static_cast<long long>(month.values[1])),
                                         DbValue(static_cast<long long>(month.values[2])),
                                         DbValue(static_cast<long long>(month.values[4])),
                                         DbValue(static_cast<long long>(month.values[5]))},
                                        &m_error))
                    return failed(rc);
            }
            if (long rc = dbQuery(tran, kMonths, id, &after, &m_error)) return failed(rc);
            if (long rc =
                    dbQuery(tran, "SELECT 1 FROM archGroupCopy WHERE calendarId = ?1 LIMIT 1", id, &copies, &m_error))
                return failed(rc);
            if (monthsText(before) != monthsText(after) && !copies.empty()) flags |= kAgingRulesChanged;
        }
        return 0;
    });
}
