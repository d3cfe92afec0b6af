#pragma once
// The start that the table-space and PDB lists share: the browse right on
// the data set, then the flags: a restore view (bit 1) refreshes nothing
// and reads at its point in time; a forced refresh (bit 2) browses first.
// Without either, a list that finds nothing stored browses once and reads
// again.

#include "agents/DataSetRequest.h"

#include <ctime>

class EvAppMgr;
class LegacyCall;

namespace dbinstance {

class RefreshingList {
public:
    RefreshingList(EvAppMgr& manager, LegacyCall& call, const DataSetRecord& record);

    // False when the request ends, answered: the right refused, or the
    // forced refresh failed.
    bool start();
    int restoreFlag() const;
    // The time the stored rows are read at: now, or a restore view's point
    // in time when it gives one.
    time_t readTime() const;
    // Nothing was stored: the browse, unless a refresh is not allowed.
    // False when it ran and failed (answered): the list ends there. True
    // with `refreshed` when the rows are to be read again.
    bool refreshWhenEmpty(bool& refreshed);

private:
    bool refresh();

    EvAppMgr& m_manager;
    LegacyCall& m_call;
    const DataSetRecord& m_r;
    time_t m_now;
    bool m_mayRefresh = true;
};

}  // namespace dbinstance
