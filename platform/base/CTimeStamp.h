#pragma once
// A point in time: 100-nanosecond units since 1601-01-01 (the Windows file-time
// epoch). 0 means "clear" (no time), the largest value means "filled".

#include <cstdint>
#include <limits>

class CTimeStamp {
public:
    static constexpr long long kUnixEpoch = 116444736000000000LL;
    static constexpr long long kUnitsPerSecond = 10000000LL;
    static constexpr long long kFilled = std::numeric_limits<long long>::max();

    CTimeStamp() = default;
    explicit CTimeStamp(long long units) : m_units(units) {}

    bool IsClear() const { return m_units == 0; }
    bool IsFilled() const { return m_units == kFilled; }
    long long Units() const { return m_units; }

    // Seconds since 1970; 0 when clear, the largest value when filled.
    long long AsUnixTime() const {
        if (IsClear()) return 0;
        if (IsFilled()) return kFilled;
        return (m_units - kUnixEpoch) / kUnitsPerSecond;
    }

    // 0 seconds gives a clear timestamp.
    static CTimeStamp FromUnixTime(long long seconds) {
        if (seconds == 0) return CTimeStamp();
        return CTimeStamp(seconds * kUnitsPerSecond + kUnixEpoch);
    }

    bool operator==(const CTimeStamp& other) const { return m_units == other.m_units; }
    bool operator!=(const CTimeStamp& other) const { return m_units != other.m_units; }

private:
    long long m_units = 0;
};
