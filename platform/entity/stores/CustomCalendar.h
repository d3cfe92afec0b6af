#pragma once
// Custom (financial) calendars and their months, kept in APP_CustomCalendar
// and APP_CustomCalendarMonth (schema/custom_calendars.sql). Every call runs
// in the thread's open transaction when there is one and answers 0 or an
// error code, errorText() telling why.

#include "platform/services/CalendarRecords.h"

#include <functional>
#include <list>
#include <string>

class CustomCalendar {
public:
    // A calendar that schedules use, or that storage-policy copies use, is
    // not deleted.
    static constexpr int kUsedBySchedules = 0xC0001;
    static constexpr int kUsedByCopies = 0xC0002;
    static constexpr int kNoSuchCalendar = 0xC0003;
    // Set in the flags of setCustomCalMonthList when the aging rules of the
    // copies that use a calendar of the months must be recomputed.
    static constexpr unsigned long kAgingRulesChanged = 1;

    // Every calendar, in id order.
    int getCustomCalList(std::list<CustomCalendarInfo>& calendars, void* reserved = nullptr);
    // Calls `each` with every calendar as it is read, in id order.
    int eachCustomCal(const std::function<void(const CustomCalendarInfo&)>& each);
    // The months of one calendar, in the order they were stored.
    int getCustomCalMonthList(unsigned long calendarId, std::list<CustomCalendarMonthInfo>& months,
                              void* reserved = nullptr);
    // Adds a calendar of id 0 (its id becomes the new one), or modifies the
    // calendar of its id (kNoSuchCalendar when there is none).
    int setCustomCalList(CustomCalendarInfo& calendar, void* reserved = nullptr);
    // Deletes the calendars with their months; none when one of them is in
    // use or not stored (kNoSuchCalendar).
    int removeCustomCalList(const std::list<CustomCalendarInfo>& calendars, void* reserved = nullptr);
    // Replaces the months of each calendar the records name with the records
    // of that calendar (kNoSuchCalendar, nothing stored, when one is not
    // stored); sets kAgingRulesChanged in `flags` when the months of
    // a calendar that storage-policy copies use changed.
    int setCustomCalMonthList(const std::list<CustomCalendarMonthInfo>& months, unsigned long& flags,
                              void* reserved = nullptr);

    const std::string& errorText() const { return m_error; }

private:
    std::string m_error;
};
