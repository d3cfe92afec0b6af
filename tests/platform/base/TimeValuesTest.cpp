#include "platform/base/CTimeInterval.h"
#include "platform/base/CTimeStamp.h"
#include "platform/base/KZDate.h"
#include "platform/base/TimestampStructs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace time_values_test {

TEST(TimeValuesTest, TimeStampAcrossTheEpochs) {
    constexpr long long epoch = 116444736000000000LL;
    const struct {
        long long units;
        long long unixTime;
    } cases[] = {
        {0, 0},                                      // clear
        {CTimeStamp::kFilled, CTimeStamp::kFilled},  // filled
        {epoch, 0},
        {epoch + 10000000, 1},
        {epoch - 1, 0},  // truncates toward zero
        {epoch - 10000000, -1},
        {epoch - 15000000, -1},
        {1, -11644473599},          // just after 1601-01-01
        {-10000000, -11644473601},  // before 1601
        {epoch + 1600000000LL * 10000000, 1600000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTimeStamp(c.units).AsUnixTime(), c.unixTime) << c.units;
    }
    EXPECT_TRUE(CTimeStamp(0).IsClear());
    EXPECT_FALSE(CTimeStamp(1).IsClear());
    EXPECT_TRUE(CTimeStamp(CTimeStamp::kFilled).IsFilled());
    EXPECT_FALSE(CTimeStamp(CTimeStamp::kFilled - 1).IsFilled());
}

TEST(TimeValuesTest, FromUnixTime) {
    EXPECT_TRUE(CTimeStamp::FromUnixTime(0).IsClear());
    EXPECT_EQ(CTimeStamp::FromUnixTime(0).AsUnixTime(), 0);
    EXPECT_EQ(CTimeStamp::FromUnixTime(1).Units(), 116444736000000000LL + 10000000);
    for (long long seconds : {1LL, -1LL, 1700000000LL, -11644473599LL, 253402300799LL})
        EXPECT_EQ(CTimeStamp::FromUnixTime(seconds).AsUnixTime(), seconds) << seconds;
    EXPECT_TRUE(CTimeStamp::FromUnixTime(-11644473600LL).IsClear()) << "1601-01-01 itself is the clear value";
}

TEST(TimeValuesTest, IntervalMilliseconds) {
    const struct {
        long long units;
        long long milliseconds;
    } cases[] = {{15000, 1}, {-15000, -1}, {9999, 0}, {-9999, 0}, {10000, 1}, {0, 0}, {123456789, 12345}};
    for (const auto& c : cases) EXPECT_EQ(CTimeInterval(c.units).AsMilliseconds(), c.milliseconds) << c.units;
}

TEST(TimeValuesTest, TimestampStructsStartZeroed) {
    KZTIMESTAMP_STRUCT record;
    const unsigned char zeros[16] = {};
    EXPECT_EQ(std::memcmp(&record, zeros, sizeof record), 0);
    tagTIMESTAMP_STRUCT odbc;
    EXPECT_EQ(odbc.year, 0);
    EXPECT_EQ(odbc.fraction, 0u);
}

TEST(TimeValuesTest, DateFieldsFollowTheTimeInThePinnedZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    KZDate date;
    date.setTime(1582934400);  // 2020-02-29 00:00 UTC
    EXPECT_EQ(date.year(), 2020);
    EXPECT_EQ(date.month(), 2);
    EXPECT_EQ(date.day(), 29);
    EXPECT_EQ(date.hour(), 1);
    EXPECT_EQ(date.weekDay(), 6);
    date.setTime(1625097600);  // 2021-07-01 00:00 UTC, summer time
    EXPECT_EQ(date.month(), 7);
    EXPECT_EQ(date.hour(), 2);
    EXPECT_EQ(date.time(), 1625097600);

    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace time_values_test
