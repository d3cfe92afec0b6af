#pragma once
// The network waits scaled while one lives run at `scale` of their time-outs;
// the factor before it comes back at its end. A fixture holds one for its
// tests, a test that waits out a silent peer one of its own.

#include "platform/net/CYulSocket.h"

namespace scaled_waits {

class ScaledWaits {
public:
    explicit ScaledWaits(double scale) : m_before(setNetTimeoutScale(scale)) {}
    ~ScaledWaits() { setNetTimeoutScale(m_before); }
    ScaledWaits(const ScaledWaits&) = delete;
    ScaledWaits& operator=(const ScaledWaits&) = delete;

private:
    double m_before;
};

}  // namespace scaled_waits
