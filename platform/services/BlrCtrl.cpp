#include "platform/services/BlrCtrl.h"

#include "platform/net/ClientStatusExchange.h"
#include "platform/net/FXErrorUtil.h"

#include <utility>

namespace {

constexpr int kNotConnected = 1;
constexpr int kNotAnswered = 2;
constexpr int kRefused = 3;

void append32(std::string& message, int32_t value) {
    ClientStatusExchange::appendNumber(message, static_cast<uint32_t>(value), 4);
}

}  // namespace

CYulError BlrCtrl::connect(const std::string& mangledHostName) {
    m_host = mangledHostName;
    CYulError connected = m_session.Connect(mangledHostName, kTimeoutSeconds);
    if (!connected.IsError()) return connected;
    return FXErrorUtil::ErrorInt(FX_HERE, kNotConnected, "the replication service on [%s] was not reached: %s",
                                 mangledHostName.c_str(), connected.GetErrorText().c_str());
}

CYulError BlrCtrl::ask(unsigned long requestType, std::string message, const char* what) {
    if (!m_session.isConnected())
        return FXErrorUtil::ErrorInt(FX_HERE, kNotConnected, "%s: no session to a head proxy", what);
    uint32_t status = 0;
    std::string rest, error;
    if (!ClientStatusExchange::ask(m_session, m_host, requestType, std::move(message), kTimeoutSeconds, status, rest,
                                   error))
        return FXErrorUtil::ErrorInt(FX_HERE, kNotAnswered, "%s: the head proxy [%s] did not answer: %s", what,
                                     m_host.c_str(), error.c_str());
    if (status == 0) return CYulError::Success();
    const std::string reason = rest.substr(0, rest.find('\0'));
    return FXErrorUtil::ErrorInt(FX_HERE, kRefused, "%s: the head proxy [%s] refused with status %u%s%s", what,
                                 m_host.c_str(), status, reason.empty() ? "" : ": ", reason.c_str());
}

CYulError BlrCtrl::pairOp(int32_t pairId, PairOp operation) {
    std::string message;
    append32(message, pairId);
    append32(message, operation);
    const std::string what = "pair operation " + std::to_string(operation) + " on pair " + std::to_string(pairId);
    return ask(kPairOperation, std::move(message), what.c_str());
}

CYulError BlrCtrl::applyRepCfg(const BlrUUID& sourceGuid, const std::list<BlrDB::Pair>& pairs) {
    std::string message;
    ClientStatusExchange::appendText(message, sourceGuid.toString());
    append32(message, static_cast<int32_t>(pairs.size()));
    for (const BlrDB::Pair& pair : pairs) {
        for (const int32_t value : {pair.pairId, pair.state, pair.flags, pair.recoveryPointStoreId})
            append32(message, value);
        ClientStatusExchange::appendText(message, pair.destinationGuid.toString());
    }
    return ask(kApplyConfig, std::move(message), "the replication settings");
}

CYulError BlrCtrl::runWorkflow(int32_t pairId, WorkflowStep step, bool flag) {
    std::string message;
    append32(message, pairId);
    append32(message, step);
    append32(message, flag ? 1 : 0);
    const std::string what = "workflow step " + std::to_string(step) + " of pair " + std::to_string(pairId);
    return ask(kWorkflow, std::move(message), what.c_str());
}
