#pragma once
// The custom calendars (APP_CustomCalendar) and their months
// (APP_CustomCalendarMonth). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"
#include "platform/services/CalendarRecords.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace CustomCalendarRows {

// Whether the calendar is stored.
long calendarExists(DBtran* tran, long long calendarId, bool& found, std::string& error);
// Every calendar in id order, handed on as read: id, day, month, dateValue,
// year, calendarFlag, calendarKind, name.
long eachCalendar(const std::function<void(const DbResult&)>& each, std::string& error);
// A new calendar of the record's name and fields (its id aside).
long addCalendar(const CustomCalendarInfo& calendar, std::string& error);
// Rewrites the name and fields of the record's calendar.
long updateCalendar(const CustomCalendarInfo& calendar, std::string& error);
// How many schedules and how many storage-policy copies use the calendar (one row).
long calendarUses(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error);
// A row when a storage-policy copy uses the calendar.
long copyUse(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error);
long removeCalendar(DBtran* tran, long long calendarId, std::string& error);

// The calendar's months as the month records hold them: calendarId, day,
// month, 0, dateValue, year, 0.
long monthRecords(long long calendarId, std::vector<DbRow>& found, std::string& error);
// The calendar's months in the order written: day, month, dateValue, year.
long months(DBtran* tran, long long calendarId, std::vector<DbRow>& found, std::string& error);
// A new month of the calendar, of the record's day, month, dateValue and year.
long addMonth(DBtran* tran, long long calendarId, const CustomCalendarMonthInfo& month, std::string& error);
long removeMonths(DBtran* tran, long long calendarId, std::string& error);

}  // namespace CustomCalendarRows
