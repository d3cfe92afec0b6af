// Financial calendars added, modified and deleted with their months, in one
// transaction, with their alert and audit after it.

#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace financial_calendar_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
// Ids of the items that make up a request. The values of the action item used below are 1 to add,
// 2 to delete and 3 to modify.
constexpr uint32_t kIdentity = 15302, kNumbers = 15303, kStartDate = 15304, kFlags = 15305, kAction = 4001,
                   kMonth = 15312, kEnd = 2052;

// Packs the values as consecutive 4-byte words in the machine's byte order, the form the items
// carry: {3, 1, 2026} becomes 12 bytes. The lengths 12 and 24 passed to add() below must match the
// number of values packed here.
std::string numbers(std::vector<uint32_t> values) {
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * 4);
}

// Takes the month counted from 0, so utc(0, 1, 2026) is 1 January 2026, 1767225600. mktime works
// in local time, so the result is UTC just because SetUp sets the zone first; a call before that,
// such as in a static initializer, could give another number.
int64_t utc(int month, int day, int year) {
    std::tm broken{};
    broken.tm_mday = day;
    broken.tm_mon = month;
    broken.tm_year = year - 1900;
    broken.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&broken));
}

class FinancialCalendar : public RightsFixture {
protected:
    // Sets the zone before any date is converted, and seeds an open session for each of the two
    // users plus session 3, a closed one of the administrator. tzset makes the C library take up
    // the changed variable.
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        seedSession(1, 1);
        seedSession(10, 10);
        seedSession(3, 1).closed();
    }

    // A calendar's items: its identity, numbers, start date and flags.
    static RequestItems calendar(uint32_t id, const std::string& name, uint32_t startYear = 2026,
                                 uint32_t flags = 2 | 8) {
        RequestItems items;
        items.numbered(kIdentity, id, name);
        // The order is month from 0, day, year: {3, 1, 2026} is stored as day 1, month 4, year
        // 2026. The start date below has the same layout but its own year, so a test can vary the
        // date and leave these numbers alone.
        const std::string values = numbers({3, 1, 2026});
        items.add(kNumbers, values.data(), 12);
        const std::string start = numbers({3, 1, startYear});
        items.add(kStartDate, start.data(), 12);
        // The default 2 | 8 is stored as calendarFlag 1 and calendarKind 2.
        items.u32(kFlags, flags);
        return items;
    }
    // Two month, day, year triples in one 24-byte item: the month's own numbers, then its date.
    // The year parameter changes the second triple alone. The number counts from 0 and is stored
    // one higher, so month(items, 0) gives month 1.
    static void month(RequestItems& items, uint32_t number, uint32_t year = 2026) {
        const std::string values = numbers({number, 1, 2026, number, 1, year});
        items.add(kMonth, values.data(), 24);
    }
    // Closes the list of months. A request that sends no months can leave it out, as the adds in
    // the flags test do.
    static void end(RequestItems& items) { items.u32(kEnd, 0); }
    // The session argument counts for the administrator alone; any other user is sent with session
    // 10, which belongs to alice.
    static LegacyAnswer send(const RequestItems& items, uint32_t user = kAdmin, uint32_t session = 1) {
        return callLegacyItems("onMsgSetFinancialCalendar", items, user, user == kAdmin ? session : 10);
    }
    // Adds calendar "FY" with two months: its id.
    uint32_t added() {
        // The add action stands before the months because they need the id it creates; the reverse
        // order is one of the failing cases below. The records of this setup are dropped at the
        // end, so a test that starts here sees those of its own requests.
        RequestItems items = calendar(0, "FY");
        items.u32(kAction, 1);
        month(items, 0);
        month(items, 1);
        end(items);
        const LegacyAnswer answer = send(items);
        // The status carries the calendar's id, and 0 means failure, so a failed setup shows its
        // reason here.
        EXPECT_NE(answer.reply.status(), 0u) << answer.reply.statusText();
        forgetRecords();
        return answer.reply.status();
    }
    // One text per calendar, in the order id, name, day, month, date, year, flag, kind.
    static std::vector<std::string> calendars() {
        return column(
            "SELECT id || ' ' || name || ' ' || day || ' ' || month || ' ' || dateValue || ' ' || year "
            "|| ' ' || calendarFlag || ' ' || calendarKind FROM APP_CustomCalendar ORDER BY id");
    }
    // Counts the months of all calendars together, so months left without a calendar are noticed
    // too.
    static long long months() { return number("SELECT COUNT(*) FROM APP_CustomCalendarMonth"); }
};

TEST_F(FinancialCalendar, AnAddedCalendarAnswersItsNewIdAndKeepsItsMonths) {
    RequestItems items = calendar(0, "FY");
    items.u32(kAction, 1);
    month(items, 0);
    month(items, 1, 0);  // a month of year 0 is still converted
    end(items);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.statusText(), "");
    const uint32_t id = answer.reply.status();
    EXPECT_NE(id, 0u);
    // From the items {3, 1, 2026} and flags 2 | 8: day 1, month 4, the start date as a timestamp,
    // year 2026, flag 1, kind 2.
    EXPECT_EQ(calendars(), (std::vector<std::string>{std::to_string(id) + " FY 1 4 " + std::to_string(utc(3, 1, 2026)) +
                                                     " 2026 1 2"}));
    // Items 0 and 1 are stored as months 1 and 2, while their dates are converted from the numbers
    // as sent.
    EXPECT_EQ(column("SELECT calendarId || ' ' || month || ' ' || dateValue FROM APP_CustomCalendarMonth "
                     "ORDER BY id"),
              (std::vector<std::string>{std::to_string(id) + " 1 " + std::to_string(utc(0, 1, 2026)),
                                        std::to_string(id) + " 2 " + std::to_string(utc(1, 1, 0))}));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  530000AC [FY]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000082 user 1 entity 0:0", "  55000111 0 0 Financial calendar [FY]"}));
}

TEST_F(FinancialCalendar, FlagsAndStartDateAsTheItemsSay) {
    struct Case {
        uint32_t flags;
        uint32_t startYear;
        // A leading 1 is a marker for "the start date was stored" and is replaced by the timestamp
        // below; a leading 0 is the literal stored value.
        const char* stored;  // start date, flag, kind
    };
    const std::string start = std::to_string(utc(3, 1, 2026));
    // Bit 2 sets the flag and has no say in the kind. Bit 1 gives kind 1, bit 8 gives kind 2 and
    // neither gives kind 3; when both are set, as in 2 | 1 | 8, bit 1 wins. A start year of 0
    // stores no date.
    const Case cases[] = {
        {1, 2026, "1 0 1"},
        {8, 2026, "1 0 2"},
        {2, 2026, "1 1 3"},
        {2 | 1 | 8, 0, "0 1 1"},
        {0, 0, "0 0 3"},
        // A year whose count from 1900 has no broken-down time: no date.
        {2, 0x80000000u, "0 1 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // Each case must find its own row alone, since the query below has no condition.
        sql("DELETE FROM APP_CustomCalendar");
        RequestItems items = calendar(0, "FY", c.startYear, c.flags);
        items.u32(kAction, 1);
        ASSERT_NE(send(items).reply.status(), 0u);
        std::string expected = c.stored;
        // "1 0 2" becomes the timestamp followed by " 0 2".
        if (expected[0] == '1') expected = start + expected.substr(1);
        EXPECT_EQ(column("SELECT dateValue || ' ' || calendarFlag || ' ' || calendarKind FROM "
                         "APP_CustomCalendar"),
                  (std::vector<std::string>{expected}));
    }
}

TEST_F(FinancialCalendar, AModifyRecordsWhatChangedInOrder) {
    const uint32_t id = added();
    // Clears the flag behind the handler's back, so the modify, which sends bit 2 again, turns it
    // on. Name, start year and flag then all differ from the stored row, and three messages follow
    // the general one.
    sql("UPDATE APP_CustomCalendar SET calendarFlag = 0");
    RequestItems items = calendar(id, "FY2", 2027);
    items.u32(kAction, 3);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), id);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  530000AD [FY2]",
                                        "  530000AE [FY] [FY2]", "  530000AF [FY2]", "  530000B0 [FY2]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000083 user 1 entity 0:0", "  55000111 0 0 Financial calendar [FY2]"}));

    // Clearing the flag, same name and date: only the modification.
    forgetRecords();
    // Flags 8 leave out bit 2, so the stored flag goes from 1 to 0. Unlike setting it, this adds
    // no message of its own.
    RequestItems cleared = calendar(id, "FY2", 2027, 8);
    cleared.u32(kAction, 3);
    send(cleared);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  530000AD [FY2]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000083 user 1 entity 0:0", "  55000111 0 0 Financial calendar [FY2]"}));
}

TEST_F(FinancialCalendar, ADeleteIsRefusedWhileTheCalendarIsUsed) {
    struct Case {
        const char* name;
        const char* use;
        std::string text;
    };
    // Each statement creates one kind of use; ?1 is bound to the id of the added calendar in the
    // loop.
    const Case cases[] = {
        {"a schedule", "INSERT INTO TM_CalendarSchedule (subTaskId, calendarId) VALUES (4, ?1)",
         "Unable to delete [FY] because Schedules are associated with it."},
        {"a storage-policy copy", "INSERT INTO archGroupCopy (id, archGroupId, calendarId) VALUES (8, 1, ?1)",
         "Unable to delete [FY] because Storage Policy Copies are associated with it."},
    };
    const uint32_t id = added();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(c.use, {DbValue(static_cast<long long>(id))});
        RequestItems items;
        items.numbered(kIdentity, id, "FY");
        items.add(kAction, "\2", 1);  // a 1-byte action reads its missing bytes as 0
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(calendars().size(), 1u);
        // The two months from added() must survive as well: a refused delete may not remove them
        // ahead of the calendar.
        EXPECT_EQ(months(), 2);
        // Removes the use again, so the second case is refused for its own reason and the delete
        // after the loop finds the calendar free.
        sql("DELETE FROM TM_CalendarSchedule");
        sql("DELETE FROM archGroupCopy");
    }
    // added() cleared its records, so an alert found here could come from a refused delete alone.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    // The same request as in the loop now succeeds: it answers the id of the deleted calendar, and
    // the months go with it.
    RequestItems items;
    items.numbered(kIdentity, id, "FY");
    items.add(kAction, "\2", 1);
    EXPECT_EQ(send(items).reply.status(), id);
    EXPECT_TRUE(calendars().empty());
    EXPECT_EQ(months(), 0);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2", "  530000AB [FY]"}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000084 user 1 entity 0:0", "  55000111 0 0 Financial calendar [FY]"}));
}

TEST_F(FinancialCalendar, MonthsOfACalendarThatCopiesUseMarkTheCopies) {
    const uint32_t id = added();
    // Copy 8 uses the calendar and copy 9 uses none, so a mark on copy 9 would mean that the
    // copies were not filtered by calendar.
    sql("INSERT INTO archGroupCopy (id, archGroupId, calendarId) VALUES (8, 1, ?1), (9, 1, 0)",
        {DbValue(static_cast<long long>(id))});
    // The same months again change nothing; an end item without months stores none.
    for (bool withMonths : {true, false}) {
        RequestItems items;
        // Without an action item, the id in the identity selects an existing calendar and the
        // request works on its months.
        items.numbered(kIdentity, id, "FY");
        if (withMonths) {
            month(items, 0);
            month(items, 1);
        }
        end(items);
        EXPECT_EQ(send(items).reply.status(), id);
        // Copies are marked when the months differ from the stored ones, so resending months 0 and
        // 1 leaves this table empty.
        EXPECT_EQ(number("SELECT COUNT(*) FROM archCopyAgingRecompute"), 0);
    }
    RequestItems items;
    items.numbered(kIdentity, id, "FY");
    // One different month replaces the stored list: the count is 1 afterwards, not 3.
    month(items, 5);
    end(items);
    EXPECT_EQ(send(items).reply.status(), id);
    EXPECT_EQ(months(), 1);
    EXPECT_EQ(column("SELECT copyId FROM archCopyAgingRecompute"), (std::vector<std::string>{"8"}));
}

TEST_F(FinancialCalendar, AFailureKeepsNothingAndRecordsNothing) {
    static constexpr const char* kFailedFy = "Failed to Configure Calendar [FY].";
    struct Case {
        const char* name;
        RequestItems items;
        // Cases without a fault fail because of their items; the others send a request that would
        // succeed and break the database under it.
        std::optional<WriteFault> fault;  // the request's writes fail so, or none
        const char* text = kFailedFy;
    };
    // A complete, valid add. It gets as far as storing a month, which the first case needs in
    // order to show that the calendar written before it is rolled back.
    auto addWithMonth = [] {
        RequestItems items = calendar(0, "FY");
        items.u32(kAction, 1);
        month(items, 0);
        end(items);
        return items;
    };
    // A month item of 8 bytes where the layout takes 24. It follows a valid add action, so the
    // calendar must not be kept either.
    RequestItems shortNumbers = calendar(0, "FY");
    shortNumbers.u32(kAction, 1);
    shortNumbers.add(kMonth, "12345678", 8);
    const Case cases[] = {
        {"a month store that fails", addWithMonth(), WriteFault{"first month", "APP_CustomCalendarMonth", 1}},
        // Before any item: no name read yet.
        {"a transaction that cannot start", addWithMonth(), WriteFault::heldLock(), "Failed to Configure Calendar []."},
        {"a commit the database refuses", addWithMonth(), WriteFault::refusedCommit()},
        {"an item shorter than its layout", shortNumbers, std::nullopt},
        {"a modify of a calendar that does not exist",
         [] {
             // No calendar is stored during this test, so id 77 matches nothing.
             RequestItems items = calendar(77, "FY");
             items.u32(kAction, 3);
             return items;
         }(),
         std::nullopt},
        {"a delete of a calendar that does not exist",
         [] {
             RequestItems items = calendar(77, "FY");
             items.u32(kAction, 2);
             return items;
         }(),
         std::nullopt},
        {"months of a calendar that does not exist",
         [] {
             // With no action item, the months themselves must find calendar 77, and they fail
             // there.
             RequestItems items = calendar(77, "FY");
             month(items, 0);
             end(items);
             return items;
         }(),
         std::nullopt},
        {"months before the calendar is added",
         [] {
             // The months come while the id is still 0, before the action that would create the
             // calendar. Items are handled in order, so the later add cannot rescue them.
             RequestItems items = calendar(0, "FY");
             month(items, 0);
             end(items);
             items.u32(kAction, 1);
             return items;
         }(),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault covers this one request, so the checks below read the database without it.
        const LegacyAnswer answer =
            c.fault ? underFault(*c.fault, dbPath(), [&] { return send(c.items); }) : send(c.items);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // Holding after every case, this also gives the next one empty tables to start from.
        EXPECT_TRUE(calendars().empty());
        EXPECT_EQ(months(), 0);
    }
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_TRUE(recordedAudits().empty());
}

// Each item at the length of its layout is taken whole: an identity of its
// id alone adds a calendar without a name; one byte fewer refuses the request.
TEST_F(FinancialCalendar, ItemsAtTheLengthOfTheirLayout) {
    // Takes the identity as raw bytes, since its exact length is what the test varies; the other
    // items are those of a valid add with one month.
    const auto withIdentity = [](const std::string& identity) {
        RequestItems items;
        items.add(kIdentity, identity.data(), static_cast<uint32_t>(identity.size()));
        const std::string values = numbers({3, 1, 2026});
        items.add(kNumbers, values.data(), 12);
        items.add(kStartDate, values.data(), 12);
        items.u32(kFlags, 2);
        items.u32(kAction, 1);
        month(items, 0);
        end(items);
        return items;
    };
    // Four zero bytes are id 0 with no name after it, which is enough to add a calendar; cutting
    // them to three refuses the request. The outcomes are raw strings compared whole, so every
    // space and line break in them counts, including the space after "0x4D:".
    const struct {
        const char* name;
        std::string identity;
        const char* outcome;
    } cases[] = {
        {"an identity of its id alone", numbers({0}), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
+ APP_CustomCalendar id=1 name= day=1 month=4 dateValue=<time> year=2026 calendarFlag=1 calendarKind=3
+ APP_CustomCalendarMonth id=1 calendarId=1 day=1 month=1 dateValue=1767225600 year=2026
records:
audit operation=0x54000082 userId=1 text=Add financial calendar
  messageId=0x55000111 text=Financial calendar []
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Financial calendar [] added
  eventMessageId=0x4A00003F commentMessageId=0x530000AC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000AC argumentType=11 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Financial calendar [] added]
)"},
        {"an identity one byte short of its id", numbers({0}).substr(0, 3), R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to Configure Calendar [].
rows: none
records: none
log:
error onMsgSetFinancialCalendar: Item [15302] of [3] bytes is shorter than its layout.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the records of the case before. The rows need no clearing, because the outcome
        // lists changes since the snapshot: the second case reports none although the first
        // calendar is still stored.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(withIdentity(c.identity));
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// The request's items are checked before the walk: one that does not fit
// the copy buffer refuses the request whole.
TEST_F(FinancialCalendar, AnItemLongerThanTheCopyBufferRefusesTheRequest) {
    RequestItems items = calendar(0, "FY");
    items.u32(kAction, 1);
    // A second numbers item of 5000 bytes, placed after a valid add action. If items were checked
    // as they are reached, the action would already have run; the empty tables below show that
    // this one stops the request first.
    const std::string large(5000, 'x');
    items.add(kNumbers, large.data(), static_cast<uint32_t>(large.size()));
    month(items, 0);
    end(items);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_NE(answer.reply.statusText().find("does not fit"), std::string::npos);
    EXPECT_TRUE(calendars().empty());
    EXPECT_EQ(months(), 0);
}

// A name that is not UTF-8 refuses the request before its action: neither
// an added calendar nor a renamed one is stored, nor any record of them.
TEST_F(FinancialCalendar, ANameThatIsNotUtf8RefusesTheRequestAndStoresNothing) {
    // The modify needs an existing calendar, while the add sends id 0, so both actions would
    // succeed with a readable name.
    const uint32_t id = added();
    for (const uint32_t action : {1u, 3u}) {
        SCOPED_TRACE(action);
        // The byte C3 opens a two-byte UTF-8 sequence and must be followed by a byte from 80 to
        // BF; "(" is 28, so the name is malformed.
        RequestItems items = calendar(action == 1 ? 0 : id, "FY \xC3(");
        items.u32(kAction, action);
        month(items, 0);
        end(items);
        LegacyAnswer answer;
        // Compares the state before and after the request and so also covers the renamed calendar,
        // which a row count would miss.
        const RowChanges changes = changesBy([&] { answer = send(items); });
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(),
                  "Item [15302] is refused: the name or description it carries is not UTF-8");
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

TEST_F(FinancialCalendar, RefusedCallersAndClosedSessionsChangeNothing) {
    RequestItems items = calendar(0, "FY");
    items.u32(kAction, 1);
    // The request itself is valid, so the refusal rests on alice's missing right. The denial is
    // recorded as an alert although nothing else is.
    const LegacyAnswer refused = send(items, kAlice);
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_NE(refused.reply.statusText().find("alice"), std::string::npos);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2 comment [User [alice] does not have "
                                        "the right to [Administrative Management] on [Halvorn [2]]]"}));

    // Session 3 belongs to the administrator but is closed. The reply then has no status at all,
    // which differs from the status 0 of a refused or failed request.
    EXPECT_FALSE(send(items, kAdmin, 3).reply.hasStatus());
    // Nothing names a calendar: no success answers 0.
    EXPECT_EQ(send(RequestItems()).reply.statusText(), "Failed to Configure Calendar [].");
    EXPECT_TRUE(calendars().empty());
    EXPECT_TRUE(recordedAudits().empty());
}

}  // namespace financial_calendar_test
