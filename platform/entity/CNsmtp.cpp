#include "platform/entity/CNsmtp.h"

#include "platform/entity/KZHalvorn.h"
#include "platform/settings/KZHalvornInfo.h"

#include <atomic>

namespace {
std::atomic<bool> g_checkForNewParams{false};
}  // namespace

void CNsmtp::setDoCheckForNewMailParams() { g_checkForNewParams = true; }

bool CNsmtp::takeCheckForNewMailParams() { return g_checkForNewParams.exchange(false); }

int CNsmtp::setHost(bool) {
    KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
    std::string host;
    unsigned short port = m_port;
    if (int status = halvorn.getSMTPServerName(host)) return status;
    if (int status = halvorn.getSmtpServerPort(port)) return status;
    m_host = host;
    if (port != 0) m_port = port;
    return 0;
}
