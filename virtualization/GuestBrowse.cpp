// Guest VM browse, VM disks and VM details: the decoded request goes to an
// access node's remote library and the node's answer (its own error answer
// included) is the reply, serialised as it came.

#include "catalogue/messages/Common.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/MemberServers.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr unsigned long kBrowseRelease = 15;
constexpr int kAttachLimit = 120;
constexpr unsigned long kVirtualServerAgent = 106;

constexpr XmlFrame frame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(EVGui::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines);
}
constexpr XmlFrame kGuestBrowse = frame("browseGuestVirtualMachine");
constexpr XmlFrame kDisks = frame("getVirtualMachineDisks");
constexpr XmlFrame kDetails = frame("getVirtualMachineDetails");

// One try: attach to the node's remote library, send, receive within the timeout setting.
bool exchange(const char* tag, unsigned long long clientId, const FkMessageBase& request, std::string& xml) {
    CKzNetwork session;
    if (!VirtualizationHandlers().AttemptSessionAttach_VirtualServer(session, static_cast<unsigned int>(clientId),
                                                                     kAttachLimit))
        return false;
    const RemoteLibraryTexts texts{tag, "Failed to send message to host [%s] Error [%s]",
                                   "Failed to receive message from host [%s] Error [%s]"};
    std::unique_ptr<FkMessageBase> answer = exchangeWithRemoteLibrary(session, texts, request);
    std::string text;
    if (!answer || answer->serializeUTF8(text, false) != 0) return false;
    xml = text;
    return true;
}

// The answer of a request: the node's answer, or code 1 with Msg::DiscoveryFailed.
long answer(XmlCall& call, bool answered, const std::string& nodeAnswer) {
    if (!answered) {
        call.event.Error(call.frame.tag, "%s", "sending xml error to gui");
        return call.fail(Msg::DiscoveryFailed);
    }
    call.event.Error(call.frame.tag, "%s", "sending xml data to gui");
    call.xml = nodeAnswer;
    return 0;
}

long logged(const XmlFrame& frame, long result, const std::string& xml) {
    EvDebug::DebugLvl(frame.tag, 3, "serialized xml [%s]", xml.c_str());
    return result;
}

using Try = bool (VirtualizationHandlers::*)(unsigned long long, FkMessageBase&, std::string&);

// Each node in turn until one answers, `tryLock` (when given) held around each try.
long firstAnswer(XmlCall& call, VirtualizationHandlers& manager, Try attempt, const char* name,
                 const std::list<unsigned long>& nodes, FkMessageBase& request, KzCriticalSection* tryLock) {
    std::string nodeAnswer;
    for (unsigned long node : nodes) {
        bool answered = false;
        {
            KzCriticalSectionLock held(tryLock);
            answered = (manager.*attempt)(node, request, nodeAnswer);
        }
        if (answered) {
            call.event.DebugLvl(call.frame.tag, 3, "%s on Physical client:[%lu] Succeeded.", name, node);
            return answer(call, true, nodeAnswer);
        }
        call.event.Error(call.frame.tag, "%s on Physical client:[%lu] failed.", name, node);
    }
    return answer(call, false, nodeAnswer);
}

// The node the request names, else the proxies of the instance.
std::list<unsigned long> nodesOf(unsigned long named, unsigned long instanceId, XmlCall& call) {
    std::list<unsigned long> nodes;
    if (named != 0) {
        nodes.push_back(named);
    } else {
        unsigned long instance = instanceId;
        getPhysicalClientIds(instance, nodes);
        if (nodes.empty())
            call.event.Error(call.frame.tag, "No Physical clients associated with the instance:[%lu]", instanceId);
    }
    return nodes;
}

uint32_t idOf(const FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? static_cast<uint32_t>(entity->getint64(field)) : 0;
}

}  // namespace

bool VirtualizationHandlers::browseGuestVirtualMachineForVirtualServerClient(unsigned long long clientId,
                                                                             FkMessageBase& request, std::string& xml) {
    return exchange("browseGuestVirtualMachineForVirtualServerClient", clientId, request, xml);
}

bool VirtualizationHandlers::getVirtualMachineDisksForVirtualServerClient(unsigned long long clientId,
                                                                          FkMessageBase& request, std::string& xml) {
    return exchange("getVirtualMachineDisksForVirtualServerClient", clientId, request, xml);
}

bool VirtualizationHandlers::getVirtualMachineDetailsForVirtualServerClient(unsigned long long clientId,
                                                                            FkMessageBase& request, std::string& xml) {
    return exchange("getVirtualMachineDetailsForVirtualServerClient", clientId, request, xml);
}

long VirtualizationHandlers::browseGuestVirtualMachine(MessageInfo* info, std::string& xml) {
    App::VirtualMachineBrowseReq request;
    const long result = runXmlFrame(kGuestBrowse, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = App::VirtualMachineBrowseReqFields;
        KzCriticalSectionLock requests(&AccessNode::vmClientInfoCS);
        const unsigned long instanceId =
            idOf(request.getObjectAccessor(false, Q::instance), KzEntities::InstanceEntityFields::instanceId);
        const unsigned long client = static_cast<uint32_t>(request.getint64(Q::virtualizationClientId));
        if (!consoleMayBrowseLive(call, client, kVirtualServerAgent, instanceId)) return 1;
        unsigned long type = 0;
        if (int rc = InstanceTypeVirtualServer(instanceId).getInstanceType(type, nullptr)) {
            call.event.Error(call.frame.tag, "Error [%d] returned from getInstanceType.", rc);
            type = 0;
        } else {
            call.event.Debug(call.frame.tag, "Instance Id [%lu] = Type [%lu]", instanceId, type);
        }
        request.setint64(Q::instanceType, static_cast<int64_t>(type));
        // An older virtualization client has no guest browse: answered as a failure.
        if (!isClientAtOrAboveRelease(client, kBrowseRelease, nullptr)) {
            call.event.Error(call.frame.tag, "Client version too low:[%d]", static_cast<int>(client));
            return answer(call, false, "");
        }
        const unsigned long named =
            idOf(request.getObjectAccessor(false, Q::proxyClient), KzEntities::ClientEntityFields::clientId);
        return firstAnswer(call, *this, &VirtualizationHandlers::browseGuestVirtualMachineForVirtualServerClient,
                           "VirtualMachineBrowse", nodesOf(named, instanceId, call), request,
                           &AccessNode::clientInfoCS);
    });
    return logged(kGuestBrowse, result, xml);
}

long VirtualizationHandlers::getVirtualMachineDisks(MessageInfo* info, std::string& xml) {
    EVGui::DiscoverVMDiskReq request;
    runXmlFrame(kDisks, info, xml, &request, [&](XmlCall& call) -> long {
        const unsigned long proxy =
            static_cast<uint32_t>(request.getint64(EVGui::DiscoverVMDiskReqFields::proxyClientId));
        if (proxy == 0) {
            call.event.Error(call.frame.tag, "%s", "Proxy client id is not set in request");
            return answer(call, false, "");
        }
        std::string nodeAnswer;
        bool answered = false;
        {
            KzCriticalSectionLock held(&AccessNode::vmDisksDiscovery);
            answered = getVirtualMachineDisksForVirtualServerClient(proxy, request, nodeAnswer);
        }
        if (answered)
            call.event.DebugLvl(call.frame.tag, 3, "DiscoverVMDiskReq on client:[%lu] Succeeded.", proxy);
        else
            call.event.Error(call.frame.tag, "DiscoverVMDiskReq on client:[%lu] failed.", proxy);
        return answer(call, answered, nodeAnswer);
    });
    // A failure answer is an answer too: only one that could not be written fails.
    return logged(kDisks, xml.empty() ? 1 : 0, xml);
}

long VirtualizationHandlers::getVirtualMachineDetails(MessageInfo* info, std::string& xml) {
    EVGui::DiscoverVMDetailsReq request;
    const long result = runXmlFrame(kDetails, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = EVGui::DiscoverVMDetailsReqFields;
        namespace I = KzEntities::InstanceEntityFields;
        KzCriticalSectionLock requests(&AccessNode::vmDetailsDiscovery);
        const auto* instance = request.getObjectAccessor(false, Q::instance);
        const unsigned long instanceId = idOf(instance, I::instanceId);
        unsigned long client = idOf(instance, I::clientId);
        if (client == 0) ClientFromInstanceId().getClientId(instanceId, client, nullptr);
        if (!consoleMayBrowseLive(call, client, kVirtualServerAgent, instanceId)) return 1;
        const unsigned long named = static_cast<uint32_t>(request.getint64(Q::proxyClientId));
        return firstAnswer(call, *this, &VirtualizationHandlers::getVirtualMachineDetailsForVirtualServerClient,
                           "GetVirtualMachineDetails", nodesOf(named, instanceId, call), request, nullptr);
    });
    return logged(kDetails, result, xml);
}
