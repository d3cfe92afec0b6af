#pragma once
// A date kept as a Unix time with its local calendar fields.

class KZDate {
public:
    KZDate() { setTime(0); }
    explicit KZDate(long unixTime) { setTime(unixTime); }

    void setTime(long unixTime) {
        m_time = unixTime;
        compute();
    }

    long time() const { return m_time; }
    long toUnixTime() const { return m_time; }
    int year() const { return m_year; }
    int month() const { return m_month; }  // 1..12
    int day() const { return m_day; }      // 1..31
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int second() const { return m_second; }
    int weekDay() const { return m_weekDay; }  // 0 is Sunday
    int yearDay() const { return m_yearDay; }  // 0 is 1 January

private:
    // Derives the calendar fields in local time from the stored Unix time.
    void compute();

    long m_time = 0;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    int m_weekDay = 0;
    int m_yearDay = 0;
};
