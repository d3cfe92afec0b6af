#pragma once
// The scheduler's time zones: the rows of SchedTimeZone, and the zone of the
// local Halvorn, which its APP_Halvorn row names. AppTimeZone::getTimeZone
// and Subclient::setTimeZone read and keep zones by these rows too.

#include "platform/base/TimeZoneRecords.h"

// The zone `id` of SchedTimeZone; kEntityNotFound leaves `zone` as it was.
int readSchedTimeZone(long long id, TimeZoneData& zone, void* tran = nullptr);

class EvScheduleMgr {
public:
    explicit EvScheduleMgr(int unused = 0, void* tran = nullptr) : m_tran(tran) { (void)unused; }

    // The local Halvorn's zone: its SchedTimeZone row when one carries its
    // name, else the name alone at offset 0. 0, or kEntityNotFound with a
    // cleared item when the Halvorn has no row.
    int getHalvornTimeZoneItem(TimeZoneItem* item);

private:
    void* m_tran;
};
