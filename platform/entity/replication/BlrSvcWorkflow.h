#pragma once
// The failover workflow of one replication pair, run by the replication
// service of the pair's head proxy (BlrCtrl's workflow request).

#include "platform/base/CYulError.h"

#include <cstdint>

class BlrSvcWorkflow {
public:
    explicit BlrSvcWorkflow(int32_t pairId) : m_pairId(pairId) {}
    int32_t pairId() const { return m_pairId; }

    // Takes the pair out of its failover state.
    CYulError cancelFailover(bool flag);
    // Takes the pair out of a failed failback.
    CYulError resetAfterFailback();

private:
    CYulError run(int32_t step, bool flag);

    int32_t m_pairId;
};
