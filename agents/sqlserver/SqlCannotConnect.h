#pragma once
// The older SQL Server agent's connection failures: the agent library's
// error numbers that mean the client's SQL Server was not reached, and the
// text the console is answered with.

#include "platform/sqlagent/KZSQLRecords.h"

#include <string>

namespace sql_connection {

constexpr unsigned long kConnectFailed = 0x1E000032;

inline bool cannotConnect(unsigned long number) {
    return number == KZSQLAgentRequest::kAgentNotReached || number == kConnectFailed;
}

inline std::string cannotConnectText(const std::string& server) { return "Cannot connect to SQL Server " + server; }

}  // namespace sql_connection
