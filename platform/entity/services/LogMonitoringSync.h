#pragma once
// The log-monitoring service, "LogMonitoring" of the client directory. A
// state change is one message of type kStateChange: the state (64 bits,
// big-endian), then a LogMonitoring::CLMStateRequest text of the entities
// and the state (NUL-terminated); the service answers its status (0
// accepted), then a text. The state it accepted is recorded per entity in
// LMContinuousState.

#include "msg/KzEntities.h"

#include <string>
#include <vector>

namespace LogMonitoringService {
inline constexpr const char* kServiceHost = "LogMonitoring";
inline constexpr unsigned long kStateChange = 0x0900E00D;
inline constexpr int kTimeoutSeconds = 120;
}  // namespace LogMonitoringService

// Hands the state change of `entities` to the service and records the state
// it accepted, the rows of every entity in one transaction. 0, or the
// service's status, the code of a service not reached or of a database
// failure, with the reason in `reason` when given. The second number asks
// nothing here.
int syncEntityWithServer(const std::vector<KzEntities::GenericEntity>& entities, int, int state,
                         std::string* reason = nullptr);
