#include "platform/db/DbValue.h"

#include <cstdlib>

int64_t DbValue::asInt64() const {
    switch (m_kind) {
    case Integer: return m_int;
    case Real: return static_cast<int64_t>(m_real);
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
    case Real: return std::to_string(m_real);
    case Text: return m_text;
    default: return std::string();
    }
}
