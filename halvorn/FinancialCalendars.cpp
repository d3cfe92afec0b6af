// The financial calendars and their months read for the console. Dates held
// as time values go out in the server's local time; a list that cannot be
// read answers the failure status instead of the stream.

#include "catalogue/items/FinancialCalendars.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/messages/Reports.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "platform/entity/stores/CustomCalendar.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <list>
#include <vector>

namespace {

struct MsgGetFinancialCalendarMonths {
    uint32_t requestValue[2];
    uint32_t calendarId;
};

constexpr auto kGetFinancialCalendars =
    LegacyFrame<NoRecord>::tagged("onMsgGetFinancialCalendars").replies(ReplyCode::FinancialCalendars).checksSession();
constexpr auto kGetFinancialCalendarMonths =
    LegacyFrame<MsgGetFinancialCalendarMonths>::tagged("onMsgGetFinancialCalendarMonths")
        .replies(ReplyCode::FinancialCalendarMonths)
        .checksSession();

// The fields of the calendar and month records.
enum CalendarField { Id, Day, Month, DateValue, Year, Flag, Kind };
enum MonthField { MonthDay = 1, MonthNumber = 2, MonthDateValue = 4, MonthYear = 5 };

constexpr uint32_t kFirstCalendar = 1, kFlagged = 2, kKindTwo = 8, kOtherKind = 4;
constexpr int64_t kSecondKind = 2;

using Triple = std::array<uint32_t, 3>;

// The month counted from 0, the day and the year of the numbers held.
Triple heldDate(const int64_t* values, int month, int day, int year) {
    return {static_cast<uint32_t>(values[month] - 1), static_cast<uint32_t>(values[day]),
            static_cast<uint32_t>(values[year])};
}

// The time value's month (from 0), day and four-digit year in the server's
// local time; zeros for no date.
Triple localDate(int64_t value) {
    if (value == 0) return {0, 0, 0};
    const std::time_t seconds = static_cast<std::time_t>(value);
    std::tm broken{};
    if (!localtime_r(&seconds, &broken)) return {0, 0, 0};
    return {static_cast<uint32_t>(broken.tm_mon), static_cast<uint32_t>(broken.tm_mday),
            static_cast<uint32_t>(broken.tm_year + 1900)};
}

uint32_t calendarFlags(const CustomCalendarInfo& calendar) {
    uint32_t flags = calendar.values[Kind] == kSecondKind ? kKindTwo : kOtherKind;
    if (calendar.values[Id] == kFirstCalendar) flags |= 1;
    if (calendar.values[Flag] != 0) flags |= kFlagged;
    return flags;
}

}  // namespace

void HalvornHandlers::onMsgGetFinancialCalendars(MessageInfo* info) {
    runLegacyFrame(*this, kGetFinancialCalendars, info, [&](LegacyCall& call, const NoRecord&) {
        // Gathered before any is sent, so that a failed read answers its status alone.
        std::vector<CustomCalendarInfo> calendars;
        if (int rc = CustomCalendar().eachCustomCal(
                [&](const CustomCalendarInfo& calendar) { calendars.push_back(calendar); })) {
            call.event().Error(call.tag(), "Error getCustomCalList [%d]", rc);
            call.fail(Msg::FinancialCalendarsUnreadable);
            return 0L;
        }
        LegacyItems& items = call.items();
        for (const CustomCalendarInfo& calendar : calendars) {
            items.addRecord(Item::CalendarIdentity, static_cast<uint32_t>(calendar.values[Id]), calendar.name);
            const Triple held = heldDate(calendar.values, Month, Day, Year);
            items.addBytes(Item::CalendarNumbers, held.data(), sizeof held);
            const Triple date = localDate(calendar.values[DateValue]);
            items.addBytes(Item::CalendarStartDate, date.data(), sizeof date);
            items.addInt(Item::CalendarFlags, calendarFlags(calendar));
            items.addEnd(0);
        }
        return 0L;
    });
}

void HalvornHandlers::onMsgGetFinancialCalendarMonths(MessageInfo* info) {
    runLegacyFrame(*this, kGetFinancialCalendarMonths, info,
                   [&](LegacyCall& call, const MsgGetFinancialCalendarMonths& r) {
                       std::list<CustomCalendarMonthInfo> months;
                       if (int rc = CustomCalendar().getCustomCalMonthList(r.calendarId, months, nullptr)) {
                           call.event().Error(call.tag(), "Error getCustomCalMonthList [%d]", rc);
                           call.fail(Msg::FinancialCalendarsUnreadable);
                           return 0L;
                       }
                       for (const CustomCalendarMonthInfo& month : months) {
                           const Triple held = heldDate(month.values, MonthNumber, MonthDay, MonthYear);
                           const Triple date = localDate(month.values[MonthDateValue]);
                           const uint32_t both[] = {held[0], held[1], held[2], date[0], date[1], date[2]};
                           call.items().addBytes(Item::CalendarMonth, both, sizeof both);
                       }
                       return 0L;
                   });
}
