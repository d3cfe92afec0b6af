#include "platform/db/DBsupport.h"
#include "platform/db/DbValue.h"
#include "platform/db/KZDBDataType.h"
#include "platform/db/KZDBRowBase.h"
#include "platform/thread/FXCriticalSection.h"
#include "platform/thread/FXNamedMutex.h"
#include "platform/thread/KzCriticalSection.h"
#include "platform/thread/KzSemaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace values_and_locks_test {

TEST(ColumnValues, NullAndCopyFollowTheirRules) {
    KZDB_string text("abc");
    EXPECT_EQ(text.getUpdated(), UpdatedOnce);
    text.setInternalNull(true);
    EXPECT_EQ(text.getData(), "");
    KZDBInt number(7);
    number.setInternalNull(true);
    EXPECT_EQ(number.rawValue(), 7);
    EXPECT_EQ(number.getData(), KZDBInt::getNullData());

    KZDBInt five(5);
    KZDBInt copied(five);
    EXPECT_EQ(copied.getUpdated(), UpdatedAgain);
    EXPECT_EQ(copied.getData(), 5);
    KZDB_string x("x");
    KZDB_string copiedText(x);
    EXPECT_EQ(copiedText.getUpdated(), UpdatedOnce);

    KZDBInt empty;
    int four = 4;
    EXPECT_TRUE(empty.setData(reinterpret_cast<const char*>(&four), 0, sizeof four, false));
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.rawValue(), 4);

    KZDBInt64 big(1LL << 40);
    big.setString();
    EXPECT_EQ(big.getStr(), "1099511627776");
    EXPECT_EQ(KZDB_string("it's").toString(0), "'it''s'");
}

// A real read as an integer converts as SQLite does: out of range saturates, NaN is 0.
TEST(BoundValues, RealsReadAsIntegersStayInRange) {
    const struct {
        double real;
        int64_t integer;
    } cases[] = {{2.9, 2},
                 {-2.9, -2},
                 {3.8e146, std::numeric_limits<int64_t>::max()},
                 {-1e19, std::numeric_limits<int64_t>::min()},
                 {std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max()},
                 {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(DbValue(c.real).asInt64(), c.integer) << c.real;
}

TEST(ColumnValues, DateTimeNullFlag) {
    DB_DATETIME date;
    date.setNull();
    tagTIMESTAMP_STRUCT value{2024, 5, 6, 7, 8, 9, 0};
    date = value;
    EXPECT_FALSE(date.isNull);
    DB_DATETIME other;
    other.setNull();
    date = other;
    EXPECT_TRUE(date.isNull);
    EXPECT_EQ(formatTimestamp(value), "2024-05-06 07:08:09");
    tagTIMESTAMP_STRUCT parsed{};
    ASSERT_TRUE(parseTimestamp("2024-05-06 07:08:09", &parsed));
    EXPECT_EQ(parsed.second, 9);
}

TEST(ColumnValues, DateTimeColumnStartsZeroedAndShowsTheTimestampItsBytesHold) {
    KZDB_datetime column;
    const KZTIMESTAMP_STRUCT& record = column.getData();
    for (unsigned char byte : record.bytes) EXPECT_EQ(byte, 0);
    const tagTIMESTAMP_STRUCT value{2024, 5, 6, 7, 8, 9, 0};
    ASSERT_TRUE(column.setData(reinterpret_cast<const char*>(&value), 0, sizeof value, false));
    EXPECT_EQ(column.toString(0), "NULL");
    column.setInternalNull(false);
    EXPECT_EQ(column.toString(0), "'2024-05-06 07:08:09'");
    EXPECT_FALSE(column.setData(reinterpret_cast<const char*>(&value), 1, sizeof value, false));
}

TEST(RowBase, FillForTimeTurnsOnlyXIntoB) {
    EXPECT_EQ(KZDBRowBase::fillForTime("i|x|s511|x|"), "i|b|s511|b|");
    EXPECT_EQ(KZDBRowBase::fillForTime(""), "");
}

TEST(BoundedCopies, NeverWritePastTheirSize) {
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_NE(strcpy_s(buffer, 4, "toolong"), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(buffer[4], 'z');
    EXPECT_EQ(strncpy_s(buffer, 4, "abcdef", 5), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_STREQ(kzstrcpy(buffer, "abcdefghij", sizeof buffer), "abcdefg");
    EXPECT_EQ(strcpy_s(buffer, sizeof buffer, "ok"), 0);
    EXPECT_STREQ(buffer, "ok");
}

TEST(Locks, CriticalSectionIsRecursiveAndClearsOwnerAtEveryUnlock) {
    FXCriticalSection section;
    section.Lock();
    section.Lock();
    EXPECT_NE(section.GetLockOwner(), 0u);
    section.Unlock();
    EXPECT_EQ(section.GetLockOwner(), 0u);
    std::atomic<bool> got{true};
    std::thread other([&] { got = section.TryLock(); });
    other.join();
    EXPECT_FALSE(got);
    section.Unlock();
    std::thread again([&] {
        got = section.TryLockFor(100);
        if (got) section.Unlock();
    });
    again.join();
    EXPECT_TRUE(got);
}

TEST(Locks, NamedMutexKeepsOwnerUntilOutermostUnlock) {
    FXNamedMutex mutex("appmgr_test_named_mutex");
    mutex.Lock();
    ASSERT_TRUE(mutex.TryLock());
    EXPECT_EQ(mutex.mutex().getLockCnt(), 2);
    mutex.Unlock();
    EXPECT_NE(mutex.GetLockOwner(), 0u);
    mutex.Unlock();
    EXPECT_EQ(mutex.GetLockOwner(), 0u);
}

TEST(Locks, SemaphoreReleasesOneUnitAndNullSectionGuardDoesNothing) {
    KZSimpleDBSem sem(0);
    sem.release(5);
    sem.wait();
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        sem.wait();
        passed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(passed);
    sem.release(1);
    waiter.join();
    EXPECT_TRUE(passed);

    { KzCriticalSectionLock none(nullptr); }
    KzCriticalSection section;
    {
        KzCriticalSectionLock guard(&section);
        EXPECT_TRUE(section.locked());
        guard.resetCriticalSection(nullptr);
        EXPECT_FALSE(section.locked());
    }
    EXPECT_FALSE(section.locked());
}

}  // namespace values_and_locks_test
