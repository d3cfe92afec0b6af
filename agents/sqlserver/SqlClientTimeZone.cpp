#include "agents/sqlserver/SqlClientTimeZone.h"

#include "catalogue/messages/AgentsSqlserver.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/services/KZValidateClient.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

namespace sql_client_time_zone {

namespace {
constexpr unsigned long kWindowsPlatform = 4;
}  // namespace

bool read(unsigned long clientId, EvEvent& event, SIM_TimeZoneInfo_t& zone) {
    char hostName[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), hostName, nullptr, nullptr);
    KZPI_Rarazizer platform;
    platform.setFocus(KZPI_Focus::getFocus());
    KZValidateClient client(platform);
    client.setRemoteHostName(hostName);
    client.setRemotePlatformType(kWindowsPlatform);
    if (client.getClientTimeZoneInfo(zone)) return true;
    event << hostName;
    event.InfoEvent(Msg::ClientTimeZoneNotRead, 0, 0);
    return false;
}

}  // namespace sql_client_time_zone
