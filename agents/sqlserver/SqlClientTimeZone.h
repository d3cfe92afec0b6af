#pragma once
// The time zone of a client of the older SQL Server agent, as its restore
// lookups read it: asked of the client's machine by its network host name.

#include "platform/services/DatabaseAgentRecords.h"

class EvEvent;

namespace sql_client_time_zone {

// True with the client's zone in `zone`; otherwise the host name is pushed
// to `event`, info event Msg::ClientTimeZoneNotRead raised, and the caller goes on without
// a time zone.
bool read(unsigned long clientId, EvEvent& event, SIM_TimeZoneInfo_t& zone);

}  // namespace sql_client_time_zone
