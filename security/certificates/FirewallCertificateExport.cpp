// The export of the central server's firewall certificate: its newest valid
// certificate, the public part only, in PEM form, written to a new file at
// the absolute path the console names. An existing file is never replaced
// and a path through ".." is refused.

#include "catalogue/messages/SecurityCertificates.h"
#include "framework/LegacyFrame.h"
#include "framework/PathConfinement.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/stores/KZCertificate.h"
#include "platform/entity/stores/TemporaryCertificates.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "security/certificates/SecurityCertificatesHandlers.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppTaskMgr::onExportFirewallCertificateReq";
// The central server asks for rights on Halvorn number 2 whatever the local one.
constexpr long kServerHalvorn = 2;
constexpr long kCentralServerClient = 2;
constexpr long kRightsAlertCondition = 12;

// A caller without the right also gets a legacy status reply on its socket
// and raises an alert; the frame then answers the refusal.
bool mayManageServer(XmlCall& call) {
    if (call.security.canManageRarazize(call.userId, kServerHalvorn)) return true;
    const std::string& text = call.security.getResponseString();
    sendLegacyStatus(static_cast<long long>(call.info->requestValue()), &call.info->socket, 0, text);
    EvAlertEx alert;
    alert.setCondition(kRightsAlertCondition);
    alert.setComment(text);
    alert.sendAlert(0, 0, 0);
    return false;
}

constexpr auto kExportFirewallCertificate = XmlFrame::evGuiConsole(kTag).checksSession().rights(mayManageServer);

// The newest certificate of the central server's client that is still valid.
std::string firewallCertificate() {
    std::vector<_AppCertificateInfo> held;
    if (KZCertificate::getClientCertificates(kCentralServerClient, held, nullptr) != 0) return std::string();
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (KZCertificate::isValid(*it, now)) return certificatePemOf(it->certificate);
    return std::string();
}

// The target is the caller's choice: an absolute path outside the server's
// own folders, written as a new file through the folder it was checked in.
bool exportTo(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    const std::string certificate = firewallCertificate();
    if (certificate.empty()) return false;
    ConfinedFile file = openOutsideServerFolders(path, FileUse::createNew, 0644);
    if (!file.isOpen()) return false;
    if (file.writeAndClose(certificate)) return true;
    file.discard();
    return false;
}

}  // namespace

long SecurityCertificatesHandlers::onExportFirewallCertificateReq(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kTag, 3, "recvd request [%s]", xml.c_str());
    EVGui::ExportFirewallCertificateReq request;
    const long result = runXmlFrame(kExportFirewallCertificate, info, xml, &request, [&](XmlCall& call) -> long {
        if (!exportTo(request.getstring(EVGui::ExportFirewallCertificateReqFields::target))) {
            EvDebug::Error(kTag, "Export firewall certificate failed");
            return call.fail(Msg::FirewallCertificateNotExported);
        }
        return call.respondGeneric();
    });
    if (result == kXmlSessionClosed) {
        static const std::string kNoText;
        evGuiConsoleFailure(kExportFirewallCertificate, {1, kNoText, 0, kNoText}, xml);
    }
    EvDebug::DebugLvl(kTag, 3, "sending response xml [%s]", xml.c_str());
    return 0;
}
