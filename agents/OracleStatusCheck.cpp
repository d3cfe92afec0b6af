#include "agents/OracleStatusCheck.h"

#include "platform/entity/agents/OraTableSpace.h"
#include "platform/event/EvEvent.h"

namespace dbinstance {

namespace {

constexpr uint64_t kHighestBrowseError = 0x12000000;
constexpr uint64_t kFirstBrowseError = 96, kFirstPassing = 91, kLastPassing = 95;
constexpr size_t kReasonSize = 1024;

}  // namespace

OracleStatus classifyOracleStatus(int32_t code) {
    const uint64_t widened = static_cast<uint64_t>(static_cast<int64_t>(code));
    if (widened > kHighestBrowseError) return OracleStatus::MessageId;
    if (widened >= kFirstBrowseError) return OracleStatus::BrowseError;
    if (widened >= kFirstPassing && widened <= kLastPassing) return OracleStatus::Passed;
    return OracleStatus::NoReason;
}

std::string oracleStatusReason(int32_t code, unsigned long instanceId, EvEvent& event, const char* tag) {
    switch (classifyOracleStatus(code)) {
    case OracleStatus::MessageId: return event.evPrintf(static_cast<unsigned long>(static_cast<uint32_t>(code)));
    case OracleStatus::BrowseError: {
        OraTableSpace spaces(instanceId, 0, 0);
        char text[kReasonSize] = {};
        if (spaces.GetOraBrowseErr(code, text, sizeof text) == 0) {
            event.Error(tag, "%s", text);
            return text;
        }
        int error = 0;
        spaces.OraGetLastError(error);
        event.Error(tag, "TblObj[instId=%d].GetOraBrowseErr() Failed with err=[%d] errStr=[errStr].",
                    static_cast<int>(instanceId), error);
        return "";
    }
    case OracleStatus::Passed:
    case OracleStatus::NoReason: break;
    }
    return "";
}

}  // namespace dbinstance
