// The VM provisioning requests that do work of their own: storing a
// datacenter's template list, the networks several hypervisor hosts share
// and the Halvorn's VM discovery settings.

#include "Db/Proc/VMP_SetVMTemplates.h"
#include "Db/Tbl/APP_VMHost.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/VQMServer.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "virtualization/VirtualizationHandlers.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr long kServerHalvorn = 2;

// Storing templates changes what every console offers: the central-server right.
bool mayManageServer(XmlCall& call) { return call.security.canManageRarazize(call.userId, kServerHalvorn) == 1; }

constexpr auto kSetTemplates =
    XmlFrame::generic("EvAppMgr::onMsgSetVMTemplateListReq").sets(Jov::RegisterSubsystem).rights(mayManageServer);

constexpr XmlFrame consoleFrame(const char* tag, const char* encodeFailureLine) {
    return XmlFrame::evGuiConsole(tag)
        .sets(EVGui::RegisterSubsystem, VQMServer::RegisterSubsystem)
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                encodeFailureLine});
}

constexpr XmlFrame kHostNetworks =
    consoleFrame("EvAppMgr::onMsgGetHostNetworkReq", "GetHostNetworkResp::serialize() failed.");
constexpr XmlFrame kDiscoveryOptions =
    consoleFrame("EvAppMgr::onMsgGetVMDiscoveryOptions", "Error [%d] returned from respMsg::serialize.")
        .checksSession(XmlSession::EveryType);

// The networks of the host's current rows (a host stored once has one).
std::set<std::string> networksOf(unsigned long hostId, bool& stored) {
    std::set<std::string> networks;
    APP_VMHost hosts(nullptr);
    hosts.setWhere("id = %lu AND ifnull(removalTimeStamp, '') IN ('', 0)", hostId);
    while (getNextRow(&hosts, nullptr, 0, 0) == 0) {
        stored = true;
        VQMServer::QVirtualHostReq host;
        const char* vxml = hosts.getDataPtr()->vxml;
        // A description that does not decode is a host without networks.
        if (!vxml || host.unserialize(vxml) != 0) continue;
        namespace H = VQMServer::QVirtualHostReqFields;
        if (const auto* names =
                host.getliststring(H::networks.pos, H::networks.num, H::networks.classKey, H::networks.fieldKey, false))
            networks.insert(names->begin(), names->end());
    }
    return networks;
}

// A setting's number: 0 when it is not one.
long settingNumber(const std::string& text) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' ? number : 0;
}

}  // namespace

long VirtualizationHandlers::onMsgSetVMTemplateListReq(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kSetTemplates.tag, 3, "Input request [%s]", xml.c_str());
    Jov::SetTemplateListReq request;
    int readStatus = 0;
    runXmlFrame(kSetTemplates, info, xml, &request, [&](XmlCall& call) -> long {
        VMP_SetVMTemplates procedure(nullptr);
        procedure.setValues(call.xml.c_str());
        readStatus = getOneRow(&procedure, false, -1, 0);
        long answered = 0;
        if (readStatus != 0) {
            call.event.Error(call.frame.tag, "Error [%d] returned from VMP_SetVMTemplates: %s", readStatus,
                             procedure.getErrorStr(readStatus).c_str());
            answered = call.answerFailure(readStatus, "Failed to execute VMP_SetVMTemplates procedure");
        } else if (procedure.getDataPtr()->o_errorCode != 0) {
            answered = call.answerFailure(procedure.getDataPtr()->o_errorCode, procedure.getDataPtr()->o_errorStr);
        } else {
            answered = call.respondGeneric();
        }
        return answered;
    });
    EvDebug::DebugLvl(kSetTemplates.tag, 3, "Output response [%s]", xml.c_str());
    return readStatus;
}

int VirtualizationHandlers::onMsgGetHostNetworkReq(MessageInfo* info, std::string& xml) {
    VQMServer::HostNetworkReq request;
    return static_cast<int>(runXmlFrame(kHostNetworks, info, xml, &request, [&](XmlCall& call) {
        namespace Q = VQMServer::HostNetworkReqFields;
        std::set<std::string> common;
        bool first = true;
        if (const auto* hosts =
                request.getlistint64(Q::hostIds.pos, Q::hostIds.num, Q::hostIds.classKey, Q::hostIds.fieldKey, false))
            for (int64_t hostId : *hosts) {
                bool stored = false;
                std::set<std::string> networks = networksOf(static_cast<unsigned long>(hostId), stored);
                if (!stored) continue;
                if (first) {
                    common = std::move(networks);
                } else {
                    std::set<std::string> kept;
                    std::set_intersection(common.begin(), common.end(), networks.begin(), networks.end(),
                                          std::inserter(kept, kept.end()));
                    common = std::move(kept);
                }
                first = false;
            }
        VQMServer::HostNetworkResp response;
        response.setliststring(
            std::vector<std::string>(common.begin(), common.end()), VQMServer::HostNetworkRespFields::networks.pos,
            VQMServer::HostNetworkRespFields::networks.num, VQMServer::HostNetworkRespFields::networks.classKey,
            VQMServer::HostNetworkRespFields::networks.fieldKey);
        return call.respond(response);
    }));
}

int VirtualizationHandlers::onMsgGetVMDiscoveryOptions(MessageInfo* info, std::string& xml) {
    runXmlFrame(kDiscoveryOptions, info, xml, nullptr, [&](XmlCall& call) {
        std::string mode = "0", createGroup = "0";
        bool unread = false;
        for (auto [name, value] :
             {std::pair{VM_CLIENT_DISCOVERY_MODE, &mode}, std::pair{CREATE_ESXSERVER_CLIENTGROUP, &createGroup}})
            if (KZGlobalParam().get(name, *value) != 0) {
                call.event.DebugLvl(call.frame.tag, 6, "Unable to get [%s] = [%s]", name, call.xml.c_str());
                unread = true;
            }
        if (unread) {
            call.event.Error(call.frame.tag, "%s", "sending xml error to gui");
            return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        }
        EVGui::VMDiscoveryOptions options;
        options.setint64(EVGui::VMDiscoveryOptionsFields::createClientGroup, settingNumber(createGroup) != 0 ? 1 : 0);
        options.setint64(EVGui::VMDiscoveryOptionsFields::discoveryMode, settingNumber(mode));
        EVGui::GetVMDiscoveryOptionsResp response;
        response.setObjectAccessor(EVGui::GetVMDiscoveryOptionsRespFields::options, options);
        return call.respond(response);
    });
    return 0;
}
