#pragma once
// A duration in 100-nanosecond units.

class CTimeInterval {
public:
    static constexpr long long kUnitsPerMillisecond = 10000LL;

    CTimeInterval() = default;
    explicit CTimeInterval(long long units) : m_units(units) {}

    long long Units() const { return m_units; }
    long long AsMilliseconds() const { return m_units / kUnitsPerMillisecond; }

private:
    long long m_units = 0;
};
