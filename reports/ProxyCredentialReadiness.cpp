// The credential checks run through proxies: the virtual-server agent's and
// the OpenVMS and IBM i agent's. One summary and one detail builder over the
// table of what the two differ in.

#include "catalogue/AppType.h"
#include "catalogue/messages/Reports.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/entity/classes/KZClient.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace G = Rpt::GenericRespFields;
namespace P = Rpt::VSAProxyReadinessFields;
namespace V = Rpt::VSAProxiesReadinessFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

constexpr const char* kCredentialCheck = "Cred Check Readiness";
constexpr int kOpenVmsOs = 49;
constexpr int kIbmiOs = 118;
constexpr long long kConnectionRefused = 111;

std::string proxyName(Rpt::VSAProxyReadiness& proxy, bool forPage) {
    return readiness::proxyName(proxy, P::client, P::clientGroup, forPage);
}

// A proxy's failure, as a page shows it and as the summary record holds it.
struct ProxyFailure {
    std::string html, plain;
};

ProxyFailure storedError(Rpt::GenericResp& result, Rpt::VSAProxyReadiness&) {
    const std::string error = result.getstring(G::errorText);
    return {htmlText(error), error};
}

ProxyFailure catalogueFailure(Rpt::GenericResp& result, Rpt::VSAProxyReadiness& proxy) {
    const unsigned long message =
        result.getint64(G::errorCode) == kConnectionRefused ? Msg::ProxyConnectionRefused : Msg::ProxyCheckFailed;
    EvEvent event;
    event << proxyName(proxy, true).c_str();
    std::string html = readiness::text(event, message);
    event << proxyName(proxy, false).c_str();
    return {std::move(html), readiness::text(event, message)};
}

bool positiveCode(long long code) { return code > 0; }
bool nonZeroCode(long long code) { return code != 0; }

std::string virtualServerLabel(int) { return "Virtual Server"; }

std::string operatingSystemLabel(int clientId) {
    int osId = 0;
    KZClient(static_cast<unsigned long>(clientId)).getOperatingSystemId(osId, nullptr);
    EvEvent event;
    if (osId == kOpenVmsOs) return readiness::text(event, Msg::OpenVmsReadinessLabel);
    if (osId == kIbmiOs) return readiness::text(event, Msg::IbmiReadinessLabel);
    return "";
}

struct ProxyCheck {
    unsigned long appType;
    std::string (*label)(int clientId);
    bool (*proxyFailed)(long long code);
    ProxyFailure (*failure)(Rpt::GenericResp& result, Rpt::VSAProxyReadiness& proxy);
    unsigned long passedText;
    // The summary's status cell also for a record without a proxy list.
    bool statusAlways;
    const FkField& responseField;
    const char* summaryDecodeLine;
    // Its %s, when it has one, the stored text.
    const char* detailDecodeLine;
};

const ProxyCheck kVirtualServer = {AppType::VirtualServer,
                                   virtualServerLabel,
                                   positiveCode,
                                   storedError,
                                   Msg::ProxyCredentialsValid,
                                   false,
                                   X::vsaResult,
                                   "ErrorCode [%d] returned from unserialize of virtual server HTML Summary.",
                                   "Error [%d] returned from unserialize of virtual server XML (%s)."};
const ProxyCheck kOpenVms = {AppType::Tru32FileSystem,
                             operatingSystemLabel,
                             nonZeroCode,
                             catalogueFailure,
                             Msg::ReadinessCheckPassed,
                             true,
                             X::openVmsResult,
                             "ErrorCode [%d] returned from unserialize of OpenVMS/ iBMI HTML Summary.",
                             "ErrorCode [%d] returned from unserialize of OpenVMS / iBMI HTML Details."};

// The proxies of a record that carry their result.
std::vector<std::pair<Rpt::VSAProxyReadiness*, Rpt::GenericResp*>> checkedProxies(Rpt::VSAProxiesReadiness& record) {
    std::vector<std::pair<Rpt::VSAProxyReadiness*, Rpt::GenericResp*>> checked;
    if (auto* proxies = record.getlistobject<Rpt::VSAProxyReadiness>(V::proxies, false))
        for (Rpt::VSAProxyReadiness& proxy : *proxies)
            if (auto* result = proxy.getObjectAccessor<Rpt::GenericResp>(false, P::result))
                checked.emplace_back(&proxy, result);
    return checked;
}

void proxySummary(const ProxyCheck& check, const char* tag, int clientId, std::string& page, bool fillXml,
                  Rpt::CheckReadinessXmlResp& response) {
    const auto rows =
        readiness::agentResults(tag, kCredentialCheck, static_cast<unsigned long>(clientId), check.appType);
    const std::string label = check.label(clientId);
    readiness::Block block;
    bool found = false;
    for (const StoredReadiness& row : rows) {
        if (row.componentId == 0) continue;
        Rpt::VSAProxiesReadiness record;
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, check.summaryDecodeLine, rc);
            continue;
        }
        if (fillXml) response.setObjectAccessor(check.responseField, record);
        Rpt::CheckReadinessSummary summary = readiness::summaryOf(readiness::kAgentEntity, label);
        std::string markup = "<TR><TD>" + htmlText(label) + "</TD>";
        found = found || check.statusAlways || record.isSet(V::proxies);
        std::optional<ProxyFailure> failure;
        for (auto& [proxy, result] : checkedProxies(record))
            if (check.proxyFailed(result->getint64(G::errorCode))) {
                failure = check.failure(*result, *proxy);
                break;
            }
        if (found) {
            const std::string word = readiness::statusWord(failure.has_value());
            markup += "<TD>" + word + "</TD>";
            readiness::setStatus(summary, failure.has_value(), word);
        }
        if (failure) {
            markup += "<TD><LI>" + failure->html + "</TD>";
            summary.setstring(Rpt::CheckReadinessSummaryFields::detail, failure->plain);
        }
        block += markup + "</TR>";
        if (fillXml) readiness::append(response, X::summaries, summary);
    }
    if (found) block.spliceInto(page);
}

void proxyDetail(const ProxyCheck& check, const char* tag, int clientId, std::string& page) {
    const auto rows =
        readiness::agentResults(tag, kCredentialCheck, static_cast<unsigned long>(clientId), check.appType);
    EvEvent event;
    readiness::Block block;
    block.headings(
        {readiness::text(event, Msg::ReadinessProxyHeading), readiness::text(event, Msg::ReadinessStatusHeading)});
    const std::string passed = readiness::text(event, check.passedText);
    bool found = false;
    for (const StoredReadiness& row : rows) {
        Rpt::VSAProxiesReadiness record;
        if (int rc = record.unserialize(row.text)) {
            EvDebug::Error(tag, check.detailDecodeLine, rc, row.text.c_str());
            continue;
        }
        if (record.isSet(V::proxies)) {
            found = true;
            for (auto& [proxy, result] : checkedProxies(record)) {
                const bool failed = check.proxyFailed(result->getint64(G::errorCode));
                block += "<TR><TD>" + proxyName(*proxy, true) + "</TD><TD>" +
                         (failed ? check.failure(*result, *proxy).html : passed) + "</TD></TR>";
            }
        } else if (const auto* whole = record.getObjectAccessor<Rpt::GenericResp>(false, V::result)) {
            block += "<TR><TD></TD><TD>" + htmlText(whole->getstring(G::errorText)) + "</TD></TR>";
        }
    }
    if (found) block.spliceInto(page);
}

}  // namespace

void ReportsHandlers::VSACredReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                  Rpt::CheckReadinessXmlResp& response) {
    proxySummary(kVirtualServer, "VSACredReadinessHTMLSummary", clientId, page, fillXml, response);
}

void ReportsHandlers::VSACredReadinessHTMLDetail(int clientId, std::string& page, bool, Rpt::CheckReadinessXmlResp&) {
    proxyDetail(kVirtualServer, "VSACredReadinessHTMLDetail", clientId, page);
}

void ReportsHandlers::OpenVMSReadinessHTMLSummary(int clientId, std::string& page, bool fillXml,
                                                  Rpt::CheckReadinessXmlResp& response) {
    proxySummary(kOpenVms, "OpenVMSReadinessHTMLSummary", clientId, page, fillXml, response);
}

void ReportsHandlers::OpenVMSReadinessHTMLDetail(int clientId, std::string& page, bool, Rpt::CheckReadinessXmlResp&) {
    proxyDetail(kOpenVms, "OpenVMSReadinessHTMLDetail", clientId, page);
}
