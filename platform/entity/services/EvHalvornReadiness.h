#pragma once
// The readiness checker: the checks a server can run itself for the run that
// RptHJReadinessCheck recorded. The client of the run is probed over the
// network from the central server (CKZNetCheckAPI: its endpoint in the client
// directory), and a media server of the run is ready when its MMHost row says
// it is online and enabled. The two pages open with the client's name and
// these outcomes; the table builders append their blocks after them.

#include <string>
#include <vector>

namespace Rpt {
class CheckReadinessXmlResp;
}  // namespace Rpt

class EvHalvornReadiness {
public:
    EvHalvornReadiness(unsigned long readinessId, unsigned long long flags, long localeId,
                       const std::vector<unsigned long long>& mediaServerIds, unsigned long userId);

    // False when the run is not recorded (nothing was checked).
    bool performReadinessCheck(bool includeMediaServer);
    // The pages of the last check as HTML documents; the XML response is
    // left to the table builders.
    std::string getSummaryErrorStringForGUIConnectivity(int clientId, Rpt::CheckReadinessXmlResp& xmlResp,
                                                        unsigned long platformTypes, bool includeMediaServer,
                                                        bool xmlWanted);
    std::string getDetailErrorStringForGUIConnectivity(int clientId, Rpt::CheckReadinessXmlResp& xmlResp,
                                                       unsigned long platformTypes, bool includeMediaServer,
                                                       bool xmlWanted);
    // Why a network test of `sourceHost` to `targetHost` gave `code`.
    std::string getNetworkError(const std::string& sourceHost, const std::string& targetHost, int code);
    bool isClientReady() const { return m_clientReady; }
    bool isBZReady() const { return m_mediaServerReady; }

private:
    std::string page(bool detail, bool includeMediaServer);

    unsigned long m_readinessId;
    long m_localeId;
    std::vector<unsigned long long> m_mediaServerIds;
    std::string m_clientName, m_sourceHost, m_targetHost;
    int m_networkResult = -1;
    bool m_checked = false, m_clientReady = false, m_mediaServerReady = false;
    std::string m_mediaServerState;
};
