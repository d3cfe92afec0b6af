#include "platform/services/KzFwCtrlClnt.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <utility>

int KzFwCtrlClnt::ask(unsigned long type, std::string message, std::string* reason) {
    CKzNetwork session;
    uint32_t status = 0;
    std::string rest;
    if (!ClientStatusExchange::ask(session, kServiceHost, type, std::move(message), kTimeoutSeconds, status, rest,
                                   m_error)) {
        m_error = std::string("The firewall control service was not reached: ") + m_error;
        return kNotReached;
    }
    if (reason) *reason = rest.substr(0, rest.find('\0'));
    return static_cast<int>(status);
}

int KzFwCtrlClnt::pullAndSave(bool routes, bool ports, bool clients, bool save) {
    std::string message;
    for (const bool flag : {routes, ports, clients, save}) message.push_back(flag ? 1 : 0);
    return ask(kPullAndSave, std::move(message));
}

int KzFwCtrlClnt::checkAndRotateCerts() { return ask(kCheckAndRotateCerts, std::string()); }

CYulError KzFwCtrlClnt::outcome(unsigned long type, std::string message, const std::string& what) {
    std::string reason;
    const int status = ask(type, std::move(message), &reason);
    if (status == 0) return CYulError::Success();
    std::string text = status == kNotReached ? lastError()
                                             : "The firewall control service refused " + what + " with status " +
                                                   std::to_string(status) + (reason.empty() ? "" : ": " + reason);
    return CYulError(0x80000000u | static_cast<uint32_t>(status), FXCodeLocation(__FILE__, __func__, __LINE__),
                     std::move(text));
}

CYulError KzFwCtrlClnt::pushFwCfg(int clientId) {
    return KzFwCtrlClnt().outcome(
        kPushConfiguration,
        ClientStatusExchange::requestOf({static_cast<uint64_t>(static_cast<int64_t>(clientId))}, {}),
        "the push to client " + std::to_string(clientId));
}

CYulError KzFwCtrlClnt::exportCRL() { return outcome(kExportCRL, std::string(), "the revocation list's export"); }

CYulError KzFwCtrlClnt::forceRotateCA() {
    return outcome(kForceRotateCA, std::string(), "the rotation of the certificate authority");
}

CYulError KzFwCtrlClnt::forceRotate(long clientId, long caId) {
    return outcome(kForceRotate,
                   ClientStatusExchange::requestOf({static_cast<uint64_t>(static_cast<int64_t>(clientId)),
                                                    static_cast<uint64_t>(static_cast<int64_t>(caId))},
                                                   {}),
                   "the certificate rotation of client " + std::to_string(clientId));
}
