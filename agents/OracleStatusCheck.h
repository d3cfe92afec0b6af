#pragma once
// How the setters of the Oracle family judge the return code of the Oracle
// agent's status command (DBSTATUS), and the reason text of a failure.

#include <cstdint>
#include <string>

class EvEvent;

namespace dbinstance {

enum class OracleStatus {
    Passed,       // 91 to 95
    NoReason,     // 0 to 90
    BrowseError,  // 96 to 0x12000000: an Oracle browse error
    MessageId,    // above, or negative: the code is a message id
};

// The code as a signed 32-bit number, widened with its sign, compared without sign.
OracleStatus classifyOracleStatus(int32_t code);

// The reason text of a failed code: the browse error's text of the table
// (empty when the table has none, logged) or the message's text.
std::string oracleStatusReason(int32_t code, unsigned long instanceId, EvEvent& event, const char* tag);

}  // namespace dbinstance
