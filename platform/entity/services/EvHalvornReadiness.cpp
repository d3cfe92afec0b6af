#include "platform/entity/services/EvHalvornReadiness.h"

#include "Db/Tbl/MMHost.h"
#include "catalogue/messages/Common.h"
#include "platform/base/HtmlText.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/MediaHosts.h"
#include "platform/entity/rows/ReadinessRows.h"
#include "platform/entity/services/NetworkCheckReasons.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKZNetCheckAPI.h"

#include <utility>

namespace {

constexpr const char* kTag = "EvHalvornReadiness";
constexpr unsigned long kCentralServerClient = 2;
constexpr unsigned long kCentralServerPlatform = 1;
constexpr int kNetworkTest = 4;

// The host of a mangled host name, as a page shows it.
std::string hostPart(const std::string& mangled) { return mangled.substr(0, mangled.find('*')); }

std::string localized(unsigned long message, long localeId) {
    char text[1024] = {};
    EvEvent().evPrintf(message, text, sizeof text, localeId);
    return text;
}

}  // namespace

EvHalvornReadiness::EvHalvornReadiness(unsigned long readinessId, unsigned long long, long localeId,
                                       const std::vector<unsigned long long>& mediaServerIds, unsigned long)
    : m_readinessId(readinessId), m_localeId(localeId), m_mediaServerIds(mediaServerIds) {}

bool EvHalvornReadiness::performReadinessCheck(bool includeMediaServer) {
    std::vector<DbRow> runs;
    std::string error;
    if (ReadinessRows::runClient(m_readinessId, runs, &error) != 0 || runs.empty()) {
        EvDebug::Error(kTag, "Readiness run [%lu] is not recorded: %s", m_readinessId, error.c_str());
        return false;
    }
    const auto clientId = static_cast<unsigned long>(runs[0][0].asInt64());
    KZClient client(clientId);
    client.getName(m_clientName, nullptr);
    client.getNetworkHostnameMangled(m_targetHost, nullptr);
    KZClient(kCentralServerClient).getNetworkHostnameMangled(m_sourceHost, nullptr);
    unsigned long platformTypes = 0;
    client.getORdPlatformTypes(platformTypes, false, nullptr, nullptr);
    m_networkResult = CKZNetCheckAPI().RunNetworkConnectivityCheck(m_sourceHost, kCentralServerPlatform, m_targetHost,
                                                                   platformTypes, kNetworkTest, nullptr, nullptr);
    m_clientReady = m_networkResult == 0;
    m_mediaServerReady = false;
    m_mediaServerState.clear();
    if (includeMediaServer && !m_mediaServerIds.empty()) {
        MMHost_t row;
        const int rc = MMHostDB::getInfo(static_cast<int>(m_mediaServerIds.front()), row, nullptr);
        m_mediaServerReady = rc == 0 && row.MmHostSoftState == 1 && row.MmHostEnabled == 1;
        m_mediaServerState = rc == 100            ? "no media-manager record"
                             : rc != 0            ? "its media-manager record cannot be read"
                             : m_mediaServerReady ? localized(Msg::ReadinessPassed, m_localeId)
                                                  : "offline or disabled";
    }
    m_checked = true;
    return true;
}

std::string EvHalvornReadiness::getNetworkError(const std::string&, const std::string&, int code) {
    return networkCheckReason(code, m_localeId);
}

std::string EvHalvornReadiness::page(bool detail, bool includeMediaServer) {
    std::string html = "<HTML><BODY><H3>" + htmlText(m_clientName) + "</H3>";
    if (!m_checked) return html + "</BODY></HTML>";
    html += "<P>Network: " + localized(m_clientReady ? Msg::ReadinessPassed : Msg::ReadinessFailed, m_localeId);
    if (!m_clientReady) html += " (" + htmlText(getNetworkError(m_sourceHost, m_targetHost, m_networkResult)) + ")";
    if (detail)
        html += "<BR>" + htmlText(m_sourceHost.empty() ? "this server" : hostPart(m_sourceHost)) + " to " +
                htmlText(m_targetHost.empty() ? m_clientName : hostPart(m_targetHost));
    html += "</P>";
    if (includeMediaServer && !m_mediaServerIds.empty())
        html += "<P>Media server: " + htmlText(m_mediaServerState) + "</P>";
    return html + "</BODY></HTML>";
}

std::string EvHalvornReadiness::getSummaryErrorStringForGUIConnectivity(int, Rpt::CheckReadinessXmlResp&, unsigned long,
                                                                        bool includeMediaServer, bool) {
    return page(false, includeMediaServer);
}

std::string EvHalvornReadiness::getDetailErrorStringForGUIConnectivity(int, Rpt::CheckReadinessXmlResp&, unsigned long,
                                                                       bool includeMediaServer, bool) {
    return page(true, includeMediaServer);
}
