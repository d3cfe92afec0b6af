#pragma once
// The start that the table-space and PDB lists share: the browse right on
// the data set, then the flags: a restore view (bit 1) refreshes nothing
// and reads at its point in time; a forced refresh (bit 2) browses first.
// Without either, a list that finds nothing stored browses once and reads
// again.

#include "agents/DataSetRequest.h"

#include <ctime>
#include <functional>

class AgentsHandlers;
class LegacyCall;

namespace dbinstance {

class RefreshingList {
public:
    RefreshingList(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& record);

    // The right, the refresh the flags ask, the first row by `read` (read
    // again after the refresh when nothing is stored), then the reply begun:
    // false when the request ended, answered (the right refused or a
    // refresh failed); else the first row's code in `rc`.
    bool open(const std::function<int()>& read, int& rc);
    int restoreFlag() const;
    // The time the stored rows are read at: now, or a restore view's point
    // in time when it gives one.
    time_t readTime() const;

private:
    bool start();
    bool refresh();

    AgentsHandlers& m_manager;
    LegacyCall& m_call;
    const DataSetRecord& m_r;
    time_t m_now;
    bool m_mayRefresh = true;
};

}  // namespace dbinstance
