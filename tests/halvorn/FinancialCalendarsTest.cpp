// The financial calendars and their months as the console reads them.

#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace financial_calendars_test {

constexpr uint32_t kIdentity = 15302, kNumbers = 15303, kStartDate = 15304, kFlags = 15305, kMonth = 15312, kEnd = 2052;
// Message types of the two replies, checked on the first frame.
constexpr uint32_t kCalendarsReply = 15301, kMonthsReply = 15311;
// 31 January 2025, noon UTC.
constexpr long long kLastOfJanuary = 1738324800;

// Splits an item's bytes into 4-byte words; up to three bytes left over at the end are dropped.
// memcpy avoids reading the string through a pointer of another type.
std::vector<uint32_t> words(const std::string& data) {
    std::vector<uint32_t> values(data.size() / 4);
    std::memcpy(values.data(), data.data(), values.size() * 4);
    return values;
}

// The request body as raw memory, 12 bytes: two words come before the calendar id, so the field
// order must stay as it is.
struct Record {
    uint32_t requestValue[2];
    uint32_t calendarId;
};

class FinancialCalendars : public ServerDbTest {
protected:
    // The zone decides which day a timestamp falls on, so it is fixed before any date is turned
    // into month, day and year.
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // Sends one request as user 1's console. The list of calendars is asked with the default id 0,
    // the months with the id of their calendar.
    static LegacyAnswer ask(const std::string& name, uint32_t calendarId = 0) {
        Envelope envelope;
        envelope.console(1);
        envelope->messageType = MessageInfo::kNoBrowserSessionType;
        envelope.record(Record{{}, calendarId});
        return callLegacy(name, envelope);
    }
    // A reply without frames gives 0, which matches neither expected type, and so fails the check
    // without reading a missing front frame.
    static uint32_t replyCode(const LegacyAnswer& answer) {
        return answer.reply.frames.empty() ? 0 : answer.reply.frames.front().messageType;
    }
};

TEST_F(FinancialCalendars, EachCalendarGoesOutAsItsFiveItems) {
    // Three rows that differ in flag, kind and date; the first alone has a date.
    sql("INSERT INTO APP_CustomCalendar (id, name, day, month, dateValue, year, calendarFlag, calendarKind) VALUES "
        "(1, 'Fiscal', 1, 4, ?1, 2025, 1, 3), (2, 'Retail', 3, 2, 0, 2024, 0, 2), (3, 'Plain', 28, 12, 0, 2023, 0, 1)",
        {kLastOfJanuary});
    const LegacyAnswer answer = ask("onMsgGetFinancialCalendars");
    EXPECT_EQ(replyCode(answer), kCalendarsReply);
    EXPECT_TRUE(answer.reply.ended());
    struct Expected {
        // The id as four bytes, low byte first, then the name with no terminator: "Fiscal" makes 4
        // + 6 = 10 bytes. The length is passed explicitly because the text would otherwise end at
        // its first zero byte.
        std::string identity;
        std::vector<uint32_t> numbers, startDate;
        uint32_t flags;
    };
    // The months go out counted from 0: stored month 4, day 1, year 2025 becomes {3, 1, 2025}, and
    // the timestamp becomes {0, 31, 2025}.
    const Expected expected[] = {
        // calendar 1 is marked whatever its kind; the flag is bit 1
        {std::string("\1\0\0\0Fiscal", 10), {3, 1, 2025}, {0, 31, 2025}, 1 | 2 | 4},
        // kind 2 is bit 3; no date gives three zeros
        {std::string("\2\0\0\0Retail", 10), {1, 3, 2024}, {0, 0, 0}, 8},
        {std::string("\3\0\0\0Plain", 9), {11, 28, 2023}, {0, 0, 0}, 4},
    };
    const std::vector<ReplyItem> items = answer.reply.items();
    // Stops the test on a wrong count, because the loop indexes the items in steps of five without
    // a check of its own.
    ASSERT_EQ(items.size(), 5 * std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ReplyItem* calendar = &items[5 * i];
        SCOPED_TRACE(expected[i].identity);
        EXPECT_EQ(calendar[0].id, kIdentity);
        EXPECT_EQ(calendar[0].data, expected[i].identity);
        EXPECT_EQ(calendar[1].id, kNumbers);
        EXPECT_EQ(words(calendar[1].data), expected[i].numbers);
        EXPECT_EQ(calendar[2].id, kStartDate);
        EXPECT_EQ(words(calendar[2].data), expected[i].startDate);
        EXPECT_EQ(calendar[3].id, kFlags);
        EXPECT_EQ(calendar[3].u32(), expected[i].flags);
        EXPECT_EQ(calendar[4].id, kEnd);
        EXPECT_EQ(calendar[4].data, std::string(4, '\0'));
    }
}

TEST_F(FinancialCalendars, MonthsOfOneCalendarInTheOrderStored) {
    sql("INSERT INTO APP_CustomCalendar (id, name) VALUES (4, 'FY'), (5, 'Empty')");
    // January 2025 is stored before December 2024, so sorting by date would swap the two. The row
    // of calendar 6 must not appear in the answer for calendar 4.
    sql("INSERT INTO APP_CustomCalendarMonth (calendarId, day, month, dateValue, year) VALUES "
        "(4, 31, 1, ?1, 2025), (4, 1, 12, 0, 2024), (6, 2, 2, 0, 2020)",
        {kLastOfJanuary});
    const LegacyAnswer answer = ask("onMsgGetFinancialCalendarMonths", 4);
    EXPECT_EQ(replyCode(answer), kMonthsReply);
    const std::vector<ReplyItem> items = answer.reply.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, kMonth);
    // The first three words come from the month, day and year columns, the last three from the
    // timestamp. In the second row the timestamp is 0, so they are zeros.
    EXPECT_EQ(words(items[0].data), (std::vector<uint32_t>{0, 31, 2025, 0, 31, 2025}));
    EXPECT_EQ(words(items[1].data), (std::vector<uint32_t>{11, 1, 2024, 0, 0, 0}));

    // Calendar 5 exists but has no months: the answer is a finished empty list, not a failure.
    const LegacyAnswer none = ask("onMsgGetFinancialCalendarMonths", 5);
    EXPECT_TRUE(none.reply.ended());
    EXPECT_TRUE(none.reply.items().empty());
}

TEST_F(FinancialCalendars, AnEmptyListIsBeginAndEndOnly) {
    const LegacyAnswer answer = ask("onMsgGetFinancialCalendars");
    EXPECT_EQ(replyCode(answer), kCalendarsReply);
    EXPECT_TRUE(answer.reply.ended());
    EXPECT_TRUE(answer.reply.items().empty());
}

TEST_F(FinancialCalendars, AnUnreadableStoreAnswersTheFailureStatusAlone) {
    // With both tables gone, either request fails on its read.
    sql("DROP TABLE APP_CustomCalendarMonth");
    sql("DROP TABLE APP_CustomCalendar");
    for (const char* name : {"onMsgGetFinancialCalendars", "onMsgGetFinancialCalendarMonths"}) {
        SCOPED_TRACE(name);
        const LegacyAnswer answer = ask(name, 4);
        // Ends the test if no status came, since the next lines read it.
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), "The financial calendars could not be read.");
        EXPECT_TRUE(answer.reply.items().empty());
        // The failure replaces the list, so the reply must not be closed like a complete one; a
        // console could otherwise take it for an empty list.
        EXPECT_FALSE(answer.reply.ended());
    }
}

}  // namespace financial_calendars_test
