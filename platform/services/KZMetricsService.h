#pragma once
// The Halvorn's metrics service, reached by its name in the client directory
// (platform/net/ClientDirectory.h): one request carries a message type (64
// bits, big-endian; 4 connect to the public metrics server, 2 disconnect) and
// is answered by the service's status (0 done).

namespace KZMetricsService {

constexpr const char* kServiceName = "KZMetricsService";
constexpr unsigned long kRequest = 0x0900E121;
constexpr int kTimeoutSeconds = 60;

}  // namespace KZMetricsService

namespace KZGui {

// The message types the server hands to the metrics service.
enum MetricServiceMsgType : int { kMetricServiceDisconnect = 2, kMetricServiceConnect = 4 };

}  // namespace KZGui
