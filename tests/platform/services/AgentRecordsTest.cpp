/*
 * Checks the starting values of plain record types and what copying them gives. The records are
 * declared without an initializer, so the zeros and empty strings have to come from the types
 * themselves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/services/CalendarRecords.h"
#include "platform/services/CertificateRecords.h"
#include "platform/services/DatabaseAgentRecords.h"

namespace agent_records_test {

TEST(DatabaseAgentRecords, TimeZoneInfoIsZeroThroughout) {
    SIM_TimeZoneInfo_t info;
    // sizeof counts bytes and not elements, so the name is read as bytes; this covers the whole
    // array whatever its element type.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(info.standardName);
    for (size_t i = 0; i < sizeof info.standardName; ++i) ASSERT_EQ(bytes[i], 0);
    for (char c : info.daylightName) ASSERT_EQ(c, 0);
    EXPECT_EQ(info.bias, 0);
    EXPECT_EQ(info.standardDate.milliseconds, 0);
    EXPECT_EQ(info.daylightDate.year, 0);
    EXPECT_EQ(info.daylightBias, 0);
}

TEST(DatabaseAgentRecords, FileGroupCopyHasItsOwnFiles) {
    auto copy = std::make_unique<SqlFileGroup>();
    SqlFileGroup group;
    group.fileGroupName = "PRIMARY";
    group.files.push_back({{1, 2, 3, 4}, "data", "/db/data.mdf"});
    *copy = group;
    // The copy is changed and then destroyed before the original is read again. If the two shared
    // their file list, the original would show "changed" or refer to freed memory.
    copy->files.front().physicalName = "changed";
    copy.reset();
    ASSERT_EQ(group.files.size(), 1u);
    EXPECT_EQ(group.files.front().physicalName, "/db/data.mdf");
    EXPECT_EQ(group.files.front().values[3], 4u);
}

TEST(DatabaseAgentRecords, OtherAgentsStartEmpty) {
    mysqlInitData_t mysql;
    for (void* p : mysql.pointers) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(mysql.context, nullptr);
    EXPECT_EQ(Db2discover_t().value, 0);
}

TEST(CalendarRecords, DefaultsAreZeroAndCopiesAreEqual) {
    CustomCalendarMonthInfo month;
    for (int64_t v : month.values) EXPECT_EQ(v, 0);
    month.values[6] = 31;
    CustomCalendarMonthInfo monthCopy(month);
    // Compares the whole array, so the 31 at index 6 must be copied along with the zeros around
    // it.
    EXPECT_EQ(std::memcmp(monthCopy.values, month.values, sizeof month.values), 0);

    CustomCalendarInfo calendar;
    EXPECT_TRUE(calendar.name.empty());
    calendar.values[0] = 5;
    calendar.name = "holidays";
    CustomCalendarInfo calendarCopy(calendar);
    EXPECT_EQ(calendarCopy.values[0], 5);
    EXPECT_EQ(calendarCopy.name, "holidays");
}

TEST(CertificateRecords, Defaults) {
    _AppCertificateInfo client;
    EXPECT_EQ(client.values[5], 0);
    // The kind starts at 2, not at zero like the values, so zeroing the record would not give its
    // defaults.
    EXPECT_EQ(client.kind, 2);
    EXPECT_TRUE(client.certificate.empty());
    _AppCACertificateInfo authority;
    EXPECT_EQ(authority.values[1], 0);
    EXPECT_TRUE(authority.name.empty());
}

}  // namespace agent_records_test
