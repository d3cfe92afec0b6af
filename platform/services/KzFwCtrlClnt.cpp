#include "platform/services/KzFwCtrlClnt.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <utility>

int KzFwCtrlClnt::ask(unsigned long type, std::string message) {
    CKzNetwork session;
    uint32_t status = 0;
    if (!ClientStatusExchange::ask(session, kServiceHost, type, std::move(message), kTimeoutSeconds, status, m_error)) {
        m_error = std::string("The firewall control service was not reached: ") + m_error;
        return kNotReached;
    }
    return static_cast<int>(status);
}

int KzFwCtrlClnt::pullAndSave(bool routes, bool ports, bool clients, bool save) {
    std::string message;
    for (const bool flag : {routes, ports, clients, save}) message.push_back(flag ? 1 : 0);
    return ask(kPullAndSave, std::move(message));
}

int KzFwCtrlClnt::checkAndRotateCerts() { return ask(kCheckAndRotateCerts, std::string()); }
