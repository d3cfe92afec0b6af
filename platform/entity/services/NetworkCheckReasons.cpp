#include "platform/entity/services/NetworkCheckReasons.h"

#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"

namespace {

struct NetworkReason {
    int code;
    unsigned long message;
};
constexpr NetworkReason kReasons[] = {
    {50, Msg::NetworkNameUnknown},
    {51, Msg::NetworkEndpointInvalid},
    {100, Msg::NetworkConnectionRefused},
    {101, Msg::NetworkTimedOut},
    {102, Msg::NetworkUnreachable},
    {103, Msg::NetworkServiceSilent},
    {110, Msg::NetworkClientCannotResolveHost},
    {111, Msg::NetworkClientCannotResolveServer},
    {120, Msg::NetworkServerRefusedClient},
    {121, Msg::NetworkServerTimedOut},
    {123, Msg::NetworkFirewallBlocks},
    {124, Msg::NetworkTunnelPortClosed},
    {125, Msg::NetworkClientServicesDown},
    {126, Msg::NetworkCertificateRefused},
    {130, Msg::NetworkProxyUnreachable},
    {131, Msg::NetworkProxyRefused},
    {132, Msg::NetworkProxyTimedOut},
};

}  // namespace

std::string networkCheckReason(int code, long localeId) {
    char text[1024] = {};
    EvEvent event;
    unsigned long message = Msg::NetworkCheckFailedCode;
    for (const NetworkReason& reason : kReasons)
        if (reason.code == code) message = reason.message;
    if (message == Msg::NetworkCheckFailedCode) event << code;
    event.evPrintf(message, text, sizeof text, localeId);
    return text;
}
