// A financial calendar added, modified or deleted with its months. The
// request runs in one transaction: the calendar's action, its months and the
// storage-policy copies marked for the recomputation of their aging rules
// are kept together or not at all. The alert and the audit follow the commit;
// a failure answers status 0 with its text and records nothing.

#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/FinancialCalendars.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "halvorn/PasswordPrelude.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/entity/stores/CustomCalendar.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "onMsgSetFinancialCalendar";
constexpr auto kSetFinancialCalendar = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr long kSettingsAlert = 1020, kSettingsCondition = 7;
constexpr int kAuditAdd = 0x54000082, kAuditModify = 0x54000083, kAuditDelete = 0x54000084;
constexpr int kAuditCalendar = 0x55000111;
constexpr unsigned long kCommentDeleted = 0x530000AB, kCommentAdded = 0x530000AC, kCommentModified = 0x530000AD,
                        kCommentRenamed = 0x530000AE, kCommentFlagSet = 0x530000AF,
                        kCommentStartDateChanged = 0x530000B0;
constexpr uint32_t kActionAdd = 1, kActionDelete = 2;

// The fields of the calendar and month records.
enum CalendarField { Id, Day, Month, StartDate, Year, Flag, Kind };
enum MonthField { CalendarId = 0, MonthDay = 1, MonthNumber = 2, MonthDate = 4, MonthYear = 5 };

uint32_t numberAt(const char* value, unsigned index) {
    uint32_t number = 0;
    std::memcpy(&number, value + 4 * index, sizeof number);
    return number;
}

// Midnight of the date in local time, in seconds since the epoch; 0 when it
// cannot be converted.
int64_t localDate(uint32_t month, uint32_t day, uint32_t year) {
    std::tm broken{};
    broken.tm_mday = static_cast<int>(day);
    broken.tm_mon = static_cast<int>(month);
    // A year whose count from 1900 does not fit the broken-down time cannot be converted.
    const int64_t since1900 = static_cast<int64_t>(static_cast<int32_t>(year)) - 1900;
    if (since1900 < std::numeric_limits<int>::min()) return 0;
    broken.tm_year = static_cast<int>(since1900);
    broken.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&broken);
    return seconds == static_cast<std::time_t>(-1) ? 0 : static_cast<int64_t>(seconds);
}

class CalendarRequest {
public:
    explicit CalendarRequest(LegacyCall& call) : m_call(call) {
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        m_alert.setHalvornId(static_cast<long>(KZHalvornInfo::kLocalHalvornId), nullptr);
        m_alert.setAlert(kSettingsAlert, nullptr);
        m_alert.setCondition(kSettingsCondition);
    }

    // Answers itself and returns false when the request fails.
    bool run() {
        if (int rc = m_calendars.getCustomCalList(m_stored)) {
            EvDebug::Error(kTag, "Error [%d] getCustomCalList for comparison", rc);
            m_call.answerStatus(0, m_call.event().evPrintf(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED));
            return false;
        }
        std::string text;
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (long rc = tran.startOwned(&text)) {
            EvDebug::Error(kTag, "Error [%ld] opening the transaction: %s", rc, text.c_str());
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length))
            if (!item(id, value, length)) return false;
        if (long rc = tran.commitOwned(&text)) {
            EvDebug::Error(kTag, "Error [%ld] committing the calendar: %s", rc, text.c_str());
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        // The status is the calendar's id, so a success is never 0.
        if (m_calendar.values[Id] == 0) {
            EvDebug::Error(kTag, "%s", "The request names no calendar.");
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        m_call.answerStatus(static_cast<unsigned long>(m_calendar.values[Id]), "");
        return true;
    }

    void record() {
        if (m_alert.getEventMsgCount() != 0) m_alert.sendAlert(0, 0, 0);
        if (m_auditOperation == 0) return;
        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(m_auditOperation, static_cast<int>(m_call.userId()));
        EvMessageContainer parameter;
        parameter.SetMessageID(kAuditCalendar, true);
        parameter << m_calendar.name.c_str();
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
    }

private:
    // False when the item ended the request (answered).
    bool item(unsigned id, const char* value, unsigned length) {
        if (id == itemId(Item::Operation)) return action(value, length);
        if (id == itemId(Item::End)) return storeMonths();
        if (id == itemId(Item::CalendarIdentity)) {
            if (length < 4) return tooShort(id, length);
            m_calendar.values[Id] = numberAt(value, 0);
            m_calendar.name.assign(value + 4, strnlen(value + 4, length - 4));
        } else if (id == itemId(Item::CalendarNumbers)) {
            if (length < 12) return tooShort(id, length);
            m_calendar.values[Month] = static_cast<int64_t>(numberAt(value, 0)) + 1;
            m_calendar.values[Day] = numberAt(value, 1);
            m_calendar.values[Year] = numberAt(value, 2);
        } else if (id == itemId(Item::CalendarStartDate)) {
            if (length < 12) return tooShort(id, length);
            const uint32_t year = numberAt(value, 2);
            m_calendar.values[StartDate] = year == 0 ? 0 : localDate(numberAt(value, 0), numberAt(value, 1), year);
        } else if (id == itemId(Item::CalendarFlags)) {
            if (length < 4) return tooShort(id, length);
            const uint32_t flags = numberAt(value, 0);
            m_calendar.values[Flag] = (flags & 2) != 0 ? 1 : 0;
            m_calendar.values[Kind] = (flags & 1) != 0 ? 1 : (flags & 8) != 0 ? 2 : 3;
        } else if (id == itemId(Item::CalendarMonth)) {
            if (length < 24) return tooShort(id, length);
            CustomCalendarMonthInfo month;
            month.values[CalendarId] = m_calendar.values[Id];
            month.values[MonthDay] = numberAt(value, 1);
            month.values[MonthNumber] = static_cast<int64_t>(numberAt(value, 0)) + 1;
            month.values[MonthDate] = localDate(numberAt(value, 3), numberAt(value, 4), numberAt(value, 5));
            month.values[MonthYear] = numberAt(value, 2);
            m_months.push_back(month);
        }
        return true;
    }

    bool action(const char* value, unsigned length) {
        uint32_t action = 0;
        std::memcpy(&action, value, length < sizeof action ? length : sizeof action);
        if (action == kActionDelete) {
            m_auditOperation = kAuditDelete;
            const int rc = m_calendars.removeCustomCalList({m_calendar});
            if (rc == CustomCalendar::kUsedBySchedules) {
                EvDebug::Error(kTag, "Unable to delete calendar because Schedules are associated, error [%d]", rc);
                return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_UNABLE_TO_DELETE);
            }
            if (rc == CustomCalendar::kUsedByCopies) {
                EvDebug::Error(
                    kTag, "Unable to delete calendar because Storage Policy Copies are associated, error [%d]", rc);
                return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_UNABLE_TO_DELETE_SPC);
            }
            if (rc != 0) {
                EvDebug::Error(kTag, "Unable to removeCustomCalList, error [%d]", rc);
                return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
            }
            comment(kCommentDeleted);
            return true;
        }
        m_auditOperation = action == kActionAdd ? kAuditAdd : kAuditModify;
        if (int rc = m_calendars.setCustomCalList(m_calendar)) {
            EvDebug::Error(kTag, "Unable to setCustomCalList, error [%d]", rc);
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        if (action == kActionAdd) {
            comment(kCommentAdded);
            return true;
        }
        comment(kCommentModified);
        for (const CustomCalendarInfo& stored : m_stored) {
            if (stored.values[Id] != m_calendar.values[Id]) continue;
            if (stored.name != m_calendar.name) {
                m_alert.SetComments(kCommentRenamed);
                m_alert << stored.name << m_calendar.name;
            }
            if (m_calendar.values[Flag] == 1 && stored.values[Flag] != 1) comment(kCommentFlagSet);
            if (stored.values[StartDate] != m_calendar.values[StartDate]) comment(kCommentStartDateChanged);
        }
        return true;
    }

    bool storeMonths() {
        if (m_months.empty()) return true;
        unsigned long flags = 0;
        if (int rc = m_calendars.setCustomCalMonthList(m_months, flags)) {
            EvDebug::Error(kTag, "Unable to setCustomCalMonthList, error [%d]", rc);
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        if ((flags & CustomCalendar::kAgingRulesChanged) == 0) return true;
        EvDebug::Debug(kTag, "%s", "going to markAgingRuleDirty for calendars");
        if (int rc = ArchiveManagerCS().markCopyDirtyByCalendar(static_cast<unsigned long>(m_calendar.values[Id]))) {
            EvDebug::Error(kTag, "Unable to markCopyDirtyByCalendar, error [%d]", rc);
            return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
        }
        return true;
    }

    bool tooShort(unsigned id, unsigned length) {
        EvDebug::Error(kTag, "Item [%u] of [%u] bytes is shorter than its layout.", id, length);
        return fail(Msg::GUIMSG_FINANCIAL_CALENDAR_CONFIG_FAILED);
    }

    void comment(unsigned long messageId) {
        m_alert.SetComments(messageId);
        m_alert << m_calendar.name;
    }

    // The message's text with the calendar's name; nothing is kept.
    bool fail(unsigned long messageId) {
        m_call.event() << m_calendar.name.c_str();
        m_call.answerStatus(0, m_call.event().evPrintf(messageId));
        return false;
    }

    LegacyCall& m_call;
    CustomCalendar m_calendars;
    std::list<CustomCalendarInfo> m_stored;
    CustomCalendarInfo m_calendar;
    std::list<CustomCalendarMonthInfo> m_months;
    EvAlertEx m_alert;
    int m_auditOperation = 0;
};

}  // namespace

void HalvornHandlers::onMsgSetFinancialCalendar(MessageInfo* info) {
    runLegacyFrame(*this, kSetFinancialCalendar, info, [&](LegacyCall& call, const NoRecord&) {
        if (!mayChangePasswords(call, kTag)) return 0L;
        CalendarRequest request(call);
        if (request.run()) request.record();
        return 0L;
    });
}
