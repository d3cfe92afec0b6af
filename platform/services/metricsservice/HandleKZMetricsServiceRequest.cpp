// The event library's entry that hands a message type to the metrics service.

#include "platform/net/ClientStatusExchange.h"
#include "platform/services/KZMetricsService.h"

#include <cstdint>
#include <string>

// 0 when the service took the type; its status when it refused, -1 when it
// was not reached (none configured included).
extern "C" int HandleKZMetricsServiceRequest(int type) {
    uint32_t status = 0;
    std::string answer;
    if (!ClientStatusExchange::askService(KZMetricsService::kServiceName, KZMetricsService::kRequest,
                                          {static_cast<uint64_t>(static_cast<uint32_t>(type))}, {},
                                          KZMetricsService::kTimeoutSeconds, status, answer))
        return -1;
    return static_cast<int>(status);
}
