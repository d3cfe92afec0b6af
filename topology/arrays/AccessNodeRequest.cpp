#include "topology/arrays/AccessNodeRequest.h"

#include "catalogue/messages/TopologyArrays.h"
#include "msg/NAS.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/NasFileServers.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kTag = "AccessNodeRequest";
constexpr int kMetroServerAddress = 185, kMetroServerPort = 186;
constexpr int kDefaultMetroServerPort = 8444;

}  // namespace

MetroServer metroServerOf(const ArrayClientDetails& entry) {
    MetroServer metro;
    for (const SnapConfig& config : entry.snapConfigs.configs) {
        if (config.masterConfigId == kMetroServerAddress) metro.address = config.value;
        if (config.masterConfigId == kMetroServerPort) metro.port = std::atoi(config.value.c_str());
    }
    if (metro.address.empty() || metro.port == 0) {
        EvDebug::DebugLvl(kTag, 0,
                          "The metro server address or port is missing for array [%s]. Using port [%d] and the "
                          "control host [%s]",
                          entry.arrayInfo.array.name.c_str(), kDefaultMetroServerPort,
                          entry.arrayInfo.controlHost.c_str());
        metro = {entry.arrayInfo.controlHost, kDefaultMetroServerPort};
    }
    return metro;
}

void setMetroServer(NAS::NccBZ_GetVserverListReq& request, const ArrayClientDetails& entry) {
    if (entry.arrayInfo.vendor.name != "Hitachi NAS") return;
    const MetroServer metro = metroServerOf(entry);
    request.setint64(NAS::NccBZ_GetVserverListReqFields::portOrAdding, metro.port);
    request.getObjectAccessor(true, NAS::NccBZ_GetVserverListReqFields::header)
        ->setstring(NAS::NccBZ_ArrayRequestHdrFields::controlHost, metro.address);
}

void setErrorForConnectionFailureToArray(long& code, EvEvent& event, char* buffer, const std::string& arrayName,
                                         unsigned long accessNode) {
    code = accessNode != 0 ? Msg::UnableConnectArrayThrough : Msg::UnableConnectArrayVerify;
    event << arrayName.c_str();
    event.evPrintf(static_cast<unsigned long>(code), buffer, 1024, 0);
}

bool askAccessNode(unsigned long accessNode, const NAS::NccBZ_GetVserverListReq& request,
                   NAS::NccBZ_GetVserverListResp& reply, std::string& error) {
    NAS::RegisterSubsystem();
    std::unique_ptr<FkMessageBase> answer;
    if (!SendAndReceiveNASClientConfigMessage(accessNode, error, reply.getClassNumber(), request, answer, nullptr))
        return false;
    if (!answer->isSet(NAS::NccBZ_GetVserverListRespFields::status) ||
        !answer->getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
             ->isSet(NAS::NccBZ_ResponseStatusFields::code)) {
        error = "the access node [" + std::to_string(accessNode) + "] answered without a status";
        return false;
    }
    static_cast<FkMessageBase&>(reply) = std::move(*answer);
    return true;
}

void parseArrayAliasList(std::vector<NAS::MOVserverInfo>& vServers, std::list<MOCModeAlias>& groups) {
    namespace V = NAS::MOVserverInfoFields;
    namespace A = NAS::MOCModeAliasFields;
    for (NAS::MOVserverInfo& vServer : vServers) {
        auto* aliases = vServer.getlistobject<NAS::MOCModeAlias>(V::aliasGroups, false);
        if (!aliases) continue;
        for (NAS::MOCModeAlias& alias : *aliases) {
            MOCModeAlias group;
            group.mode = static_cast<int32_t>(alias.getint64(A::type));
            if (const std::vector<std::string>* names = alias.getliststring(A::names, false))
                group.aliases.assign(names->begin(), names->end());
            groups.push_back(std::move(group));
        }
    }
}
