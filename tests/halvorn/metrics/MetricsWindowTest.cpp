// The next collection window and the texts of the metrics settings' audit:
// times of day and monitored group names. TZ is pinned to a zone three hours
// east of UTC, so that the time of day (read in UTC) and the day (read in
// local time) differ.

#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "halvorn/metrics/MetricsWindow.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace metrics_window_test {

constexpr long long kHour = 3600, kDay = 86400;

class MetricsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) m_savedZone = zone;
        setenv("TZ", "XST-3", 1);
        tzset();
    }
    void TearDown() override {
        if (m_savedZone)
            setenv("TZ", m_savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A local time of 10 June 2026 shifted by `days`.
    static std::time_t local(int days, int hour, int minute) {
        std::tm time{};
        time.tm_year = 126;
        time.tm_mon = 5;
        time.tm_mday = 10 + days;
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_isdst = -1;
        return std::mktime(&time);
    }

private:
    std::optional<std::string> m_savedZone;
};

TEST_F(MetricsWindow, NextWindowByFrequencyAndLastCollection) {
    struct Case {
        const char* name;
        int timeOfDay;
        long long last;  // 0: none
        int frequencyDays;
        std::time_t now;
        std::time_t expected;
    };
    for (const Case& c : {
             Case{"daily, collected at 01:00 today, 01:30 before 02:00", 2 * 3600, local(0, 1, 0), 1, local(0, 1, 30),
                  local(0, 2, 0)},
             Case{"daily, collected at 01:00 today, 03:00 after 02:00", 2 * 3600, local(0, 1, 0), 1, local(0, 3, 0),
                  local(1, 2, 0)},
             Case{"daily, collected yesterday", 2 * 3600, local(-1, 2, 0), 1, local(0, 1, 30), local(0, 2, 0)},
             Case{"never collected, time still to come", 2 * 3600, 0, 7, local(0, 1, 30), local(0, 2, 0)},
             Case{"never collected, time passed today", 1 * 3600, 0, 7, local(0, 1, 30), local(1, 1, 0)},
             Case{"weekly, collected two days ago", 2 * 3600 + 15 * 60, local(-2, 3, 0), 7, local(0, 1, 30),
                  local(5, 2, 15)},
             Case{"weekly, last collection long past", 2 * 3600, local(-30, 3, 0), 7, local(0, 1, 30), local(0, 2, 0)},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(metricsWindowTimeAt(c.timeOfDay, static_cast<int>(c.last), c.frequencyDays, c.now), c.expected);
    }
}

TEST_F(MetricsWindow, LongFrequencyDoesNotWrap) {
    const std::time_t now = local(0, 1, 30);
    const long long next = metricsWindowTimeAt(2 * 3600, static_cast<int>(local(-1, 2, 0)), 30000, now);
    EXPECT_EQ(next, local(-1 + 30000, 2, 0));
    EXPECT_GT(next, now + 29999 * kDay);
}

TEST_F(MetricsWindow, CurrentWindowIsNotInThePast) {
    const long long now = std::time(nullptr);
    const long long next = GetMetricsWindowTime(12 * 3600, 0, 7);
    EXPECT_GE(next, now);
    EXPECT_LT(next, now + kDay + kHour);
}

TEST(MetricsTimeText, TimesOfDay) {
    WholeApp whole;
    HalvornMetricsHandlers& manager = HalvornMetricsHandlers::of(whole.app());
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0:00 am"}, Case{43200, "12:00 am"}, Case{45000, "12:30 am"}, Case{46800, "1:00 pm"},
                          Case{86399, "11:59 pm"}, Case{-1, "kept"}}) {
        SCOPED_TRACE(c.seconds);
        std::string text = "kept";
        EXPECT_EQ(manager.convertTime(c.seconds, text), c.text);
        EXPECT_EQ(text, c.text);
    }
}

class MetricsGroupNames : public ServerDbTest {};

TEST_F(MetricsGroupNames, NamesOfAnIdList) {
    seedClientGroup(5, "finance");
    seedClientGroup(7, "sales");
    WholeApp whole;
    HalvornMetricsHandlers& manager = HalvornMetricsHandlers::of(whole.app());
    struct Case {
        const char* ids;
        const char* names;
    };
    for (const Case& c :
         {Case{"5,7", "finance,sales"}, Case{"5,99,7", "finance,sales"}, Case{"-1", "All Client Groups"},
          Case{"5,-1,7", "All Client Groups,sales"}, Case{"99", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.ids);
        std::string names;
        manager.lookUpClientGroupNames(c.ids, names, nullptr);
        EXPECT_EQ(names, c.names);
    }
}

}  // namespace metrics_window_test
