#include "platform/entity/stores/CustomCalendar.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/rows/CustomCalendarRows.h"

#include <set>
#include <vector>

namespace {

constexpr const char* kTag = "CustomCalendar";

int failed(long code) { return static_cast<int>(code); }

// 0 when calendar `id` is stored, else kNoSuchCalendar or the database's code.
int storedCalendar(DBtran* tran, long long id, std::string& error) {
    bool found = false;
    if (long rc = CustomCalendarRows::calendarExists(tran, id, found, error)) return failed(rc);
    if (found) return 0;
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
    return failed(CustomCalendarRows::eachCalendar(
        [&](const DbResult& row) {
            for (int k = 0; k < 7; ++k) calendar.values[k] = row.int64At(k);
            const char* name = row.textAt(7);
            calendar.name.assign(name ? name : "");
            each(calendar);
        },
        m_error));
}

int CustomCalendar::getCustomCalMonthList(unsigned long calendarId, std::list<CustomCalendarMonthInfo>& months, void*) {
    std::vector<DbRow> rows;
    if (long rc = CustomCalendarRows::monthRecords(static_cast<long long>(calendarId), rows, m_error))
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
    if (calendar.values[0] == 0) {
        if (long rc = CustomCalendarRows::addCalendar(calendar, m_error)) return failed(rc);
        calendar.values[0] = dbLastInsertId(nullptr);
        return 0;
    }
    if (int rc = storedCalendar(nullptr, calendar.values[0], m_error)) return rc;
    return failed(CustomCalendarRows::updateCalendar(calendar, m_error));
}

int CustomCalendar::removeCustomCalList(const std::list<CustomCalendarInfo>& calendars, void*) {
    return wholeOrNothing(nullptr, kTag, m_error, [&](DBtran* tran) -> int {
        for (const CustomCalendarInfo& calendar : calendars) {
            const long long id = calendar.values[0];
            if (int rc = storedCalendar(tran, id, m_error)) return rc;
            std::vector<DbRow> uses;
            if (long rc = CustomCalendarRows::calendarUses(tran, id, uses, m_error)) return failed(rc);
            if (uses[0][0].asInt64() != 0) return m_error = "schedules use the calendar", kUsedBySchedules;
            if (uses[0][1].asInt64() != 0) return m_error = "storage-policy copies use the calendar", kUsedByCopies;
            if (long rc = CustomCalendarRows::removeMonths(tran, id, m_error)) return failed(rc);
            if (long rc = CustomCalendarRows::removeCalendar(tran, id, m_error)) return failed(rc);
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
            if (int rc = storedCalendar(tran, calendar, m_error)) return rc;
            std::vector<DbRow> before, after, copies;
            if (long rc = CustomCalendarRows::months(tran, calendar, before, m_error)) return failed(rc);
            if (long rc = CustomCalendarRows::removeMonths(tran, calendar, m_error)) return failed(rc);
            for (const CustomCalendarMonthInfo& month : months) {
                if (month.values[0] != calendar) continue;
                if (long rc = CustomCalendarRows::addMonth(tran, calendar, month, m_error)) return failed(rc);
            }
            if (long rc = CustomCalendarRows::months(tran, calendar, after, m_error)) return failed(rc);
            if (long rc = CustomCalendarRows::copyUse(tran, calendar, copies, m_error)) return failed(rc);
            if (monthsText(before) != monthsText(after) && !copies.empty()) flags |= kAgingRulesChanged;
        }
        return 0;
    });
}
