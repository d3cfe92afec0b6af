#pragma once
// The message logger of a configuration service. Its one value is the
// logger's state, which initialize() resets; nothing is logged through it yet.

#include <cstdint>

class XmlBinaryLogger {
public:
    XmlBinaryLogger() : m_state(0) { initialize(); }

    void initialize();
    uint64_t state() const { return m_state; }

private:
    uint64_t m_state;
};
