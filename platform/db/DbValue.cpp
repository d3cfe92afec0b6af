/*
 * Converts a stored value to an integer, real or text according to its kind, without changing it.
 * NULL becomes 0 or an empty string.
 */
#include "platform/db/DbValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

int64_t DbValue::asInt64() const {
    switch (m_kind) {
    case Integer: return m_int;
    case Real:
        // As SQLite converts: out of range saturates, NaN is 0.
        if (std::isnan(m_real)) return 0;
        if (m_real <= static_cast<double>(std::numeric_limits<int64_t>::min()))
            return std::numeric_limits<int64_t>::min();
        // The largest int64_t rounds up to 9223372036854775808 as a double, which no longer fits,
        // so equality must saturate too.
        if (m_real >= static_cast<double>(std::numeric_limits<int64_t>::max()))
            return std::numeric_limits<int64_t>::max();
        return static_cast<int64_t>(m_real);
    // Reads the leading number: "12abc" gives 12, "abc" gives 0.
    case Text: return std::strtoll(m_text.c_str(), nullptr, 10);
    default: return 0;
    }
}

double DbValue::asReal() const {
    switch (m_kind) {
    case Integer: return static_cast<double>(m_int);
    case Real: return m_real;
    case Text: return std::strtod(m_text.c_str(), nullptr);
    default: return 0;
    }
}

std::string DbValue::asText() const {
    switch (m_kind) {
    case Integer: return std::to_string(m_int);
    // Six decimals are written, so 0.5 becomes "0.500000".
    case Real: return std::to_string(m_real);
    case Text: return m_text;
    default: return std::string();
    }
}
