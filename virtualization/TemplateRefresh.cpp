// Template and datacenter refresh: the instance's settings brought in line
// with the request (written at once), then an access node of the instance
// refreshes through a session relay or its event manager, and its reply text
// is the answer. One refresh at a time per process (vmTemplInfoCS).

#include "virtualization/TemplateRefresh.h"
#include "catalogue/AccessNodeRequest.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/ClientReplyReader.h"
#include "framework/ReleaseCheck.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/VirtualServerRows.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/MemberServers.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "RefreshVirtualServerTemplates";
constexpr const char* kTryTag = "_RefreshVirtualServerTemplates";
constexpr const char* kReplyTag = "OnMsgRetRefreshTempForVirutalServerClient";
constexpr const char* kDatacentersTag = "doRefreshDatacenters";

constexpr unsigned long kBrowseRelease = 15, kDirectSessionRelease = 16;
constexpr uint32_t kNoClientPerVm = 0x01, kNoClientPerVmToo = 0x40, kDatacenterTypes = 0x10;
constexpr long kHalvorn = 2, kVirtualServerAgent = 106;
constexpr long kFailed = 1, kNoAnswer = 2;

constexpr auto kRefresh = XmlFrame::console(kTag).sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);

std::string& refreshVServerTemplatesXML() {
    static std::string text;
    return text;
}

RelayOperation& templateRefresh() {
    static Interprocess vsTempClientResponse;
    static RelayOperation operation{kReplyTag, HandOverOperation::TemplateRefresh, AccessNode::vmTemplInfoCS,
                                    refreshVServerTemplatesXML(), vsTempClientResponse};
    return operation;
}

bool isAmazon(unsigned long type) { return type == 301; }
bool isAzure(unsigned long type) { return type == 401 || type == 402 || type == 403; }

void fail(RefreshOutcome& outcome, long code, unsigned long messageId, const char* name) {
    EvEvent event;
    if (name) event << name;
    outcome = {code, event.evPrintf(messageId)};
}

// The cloud discovery settings of an Amazon or Azure instance: the request's
// flags and image list stored when they differ; an empty list takes the stored one.
void alignCloudDiscovery(InstanceTypeVirtualServer& instance, uint32_t flags, std::string& images) {
    if (flags != 0) {
        int stored = 0;
        if (int rc = instance.getCloudDiscoveryFlags(stored, nullptr))
            EvDebug::Error(kTag, "Error [%d] returned from getCloudDiscoveryFlags.", rc);
        else if (static_cast<uint32_t>(stored) != flags)
            if (int rc = instance.setCloudDiscoveryFlags(static_cast<int>(flags), nullptr))
                EvDebug::Error(kTag, "Error [%d] returned from setCloudDiscoveryFlags.", rc);
    }
    std::string stored;
    if (int rc = instance.getCloudDiscoveryAMIList(stored, nullptr)) {
        EvDebug::Error(kTag, "Error [%d] returned from getCloudDiscoveryAMIList.", rc);
        return;
    }
    if (images.empty())
        images = stored;
    else if (stored != images)
        if (int rc = instance.setCloudDiscoveryAMIList(images, nullptr))
            EvDebug::Error(kTag, "Error [%d] returned from setCloudDiscoveryAMIList.", rc);
}

// May the console caller change the instance's settings? Callers without a user are not asked.
bool maySetInstance(MessageInfo* info, unsigned long clientId, unsigned long instanceId, std::string& refusal) {
    if (info->userId == 0) return true;
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(info->userId), nullptr);
    alert.setHalvornId(kHalvorn, nullptr);
    alert.setClientId(static_cast<long>(clientId), nullptr);
    alert.setappTypeId(kVirtualServerAgent, nullptr);
    alert.setInstanceId(static_cast<long>(instanceId), nullptr);
    return appTypeSetSecurityCheck(info, &alert, kTag, "Application Properties", &refusal) == 1;
}

}  // namespace

bool VirtualizationHandlers::_RefreshVirtualServerTemplates(const MsgVSRefreshTemplates& block,
                                                            const unsigned int& accessNode, RefreshOutcome& response,
                                                            unsigned long) {
    response = {};
    char name[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(accessNode), name);
    const int minutes = 2 * AccessNode::timeoutMinutes(AccessNode::kRequesterTimeoutMinutes, kTryTag);
    RelayOperation& operation = templateRefresh();
    const HandOverNames& names = handOverNames(operation.names);
    {
        std::lock_guard<std::mutex> lock(operation.record.guard);
        operation.collected.clear();
    }
    openResponseEvent(operation.record, names);
    const auto* bytes = reinterpret_cast<const char*>(&block);
    const unsigned long type = AccessNodeRequest::TemplateRefresh;
    // A reply handed over from another process (the event-manager relay).
    std::string handedOver;
    if (ShouldTalkToKZD(accessNode, kDirectSessionRelease)) {
        CKzNetwork session;
        if (AttemptSessionAttach(session, accessNode) != 1) {
            EvDebug::Error(kTryTag, "Failed to connect to KZD on client [%d]", static_cast<int>(accessNode));
            closeResponseEvent(operation.record);
            fail(response, kFailed, Msg::AccessNodeNotAttached, name);
            return false;
        }
        EvReturnData sender;
        sender.setKZSession(&session);
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        if (sender.SendThroughKzsession(type, bytes, sizeof block) != 1) {
            closeResponseEvent(operation.record);
            fail(response, kFailed, Msg::AccessNodeRequestNotSent, name);
            return false;
        }
        EvDebug::DebugLvl(kTryTag, 6, "Waiting for response for %d minutes", minutes);
        // The reply is read here; its handler finds this request's event and collects.
        const int unanswered = ReadResponseFromKzsession(session, minutes * 60);
        closeResponseEvent(operation.record);
        if (unanswered == 1) {
            EvDebug::Error(kTryTag, "%s", "exceeded timeout waiting for response");
            fail(response, kNoAnswer, Msg::AccessNodeTimedOut, nullptr);
            return false;
        }
        // A reply its handler refused was dropped: nothing was collected.
        bool collected = false;
        {
            std::lock_guard<std::mutex> lock(operation.record.guard);
            collected = !operation.collected.empty();
        }
        if (!collected) {
            EvDebug::Error(kTryTag, "%s", "The reply of the access node gave no text");
            fail(response, kFailed, Msg::DiscoveryFailed, nullptr);
            return false;
        }
    } else if (sendThroughEventManager(kTryTag, accessNode, type, bytes, sizeof block) != RelaySend::Sent) {
        EvDebug::Error(kTryTag, "Failed to setup connection to [%s]", name);
        closeResponseEvent(operation.record);
        fail(response, kFailed, Msg::AccessNodeRequestNotSent, name);
        return false;
    } else if (!awaitRelayReply(kTryTag, operation.record, names, &handedOver, nullptr, minutes)) {
        fail(response, kNoAnswer, Msg::AccessNodeTimedOut, nullptr);
        return false;
    }
    std::string text;
    {
        std::lock_guard<std::mutex> lock(operation.record.guard);
        if (!handedOver.empty()) operation.collected = handedOver;
        text.swap(operation.collected);
    }
    response = {0, text};
    return true;
}

void VirtualizationHandlers::OnMsgRetRefreshTempForVirutalServerClient(MessageInfo* info) {
    collectRelayReply(templateRefresh(), info);
}

long VirtualizationHandlers::RefreshVirtualServerTemplates(MessageInfo* info, std::string& xml) {
    KzCriticalSectionLock held(&AccessNode::vmTemplInfoCS);
    EVGui::RefreshTemplateInformationReq request;
    long code = 0;
    const auto failed = [&](XmlCall& call, long failure, const std::string& text) {
        code = failure;
        return call.answerFailure(failure, text);
    };
    const long result = runXmlFrame(kRefresh, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = EVGui::RefreshTemplateInformationReqFields;
        MsgVSRefreshTemplates block{};
        block.clientId = static_cast<uint32_t>(request.getint64(Q::clientId));
        block.instanceId = static_cast<uint32_t>(request.getint64(Q::instanceId));
        block.flags = static_cast<uint32_t>(request.getint64(Q::flags));
        std::string images;
        if (const std::vector<std::string>* ids = request.getliststring(Q::imageIds, false))
            for (const std::string& id : *ids) images += id + ";";
        InstanceTypeVirtualServer instance(block.instanceId);
        unsigned long type = 0;
        if (int rc = instance.getInstanceType(type, nullptr)) {
            EvDebug::Error(kTag, "Error [%d] returned from getInstanceType.", rc);
            return failed(call, kFailed, "");
        }
        std::string refusal;
        if (!maySetInstance(info, block.clientId, block.instanceId, refusal)) return failed(call, kFailed, refusal);
        if (isAmazon(type) || isAzure(type)) alignCloudDiscovery(instance, block.flags, images);
        if (images.size() >= sizeof block.imageIds) {
            const std::string text =
                "The image list is longer than " + std::to_string(sizeof block.imageIds - 1) + " characters.";
            EvDebug::Error(kTag, "%s", text.c_str());
            return failed(call, kFailed, text);
        }
        std::memcpy(block.imageIds, images.data(), images.size());
        const bool clientPerVm = (block.flags & (kNoClientPerVm | kNoClientPerVmToo)) == 0;
        if (block.instanceId != 0) {
            unsigned long client = block.clientId;
            ClientFromInstanceId().getClientId(block.instanceId, client, nullptr);
            block.clientId = static_cast<uint32_t>(client);
            instance.setCreateClientsForAllVms(clientPerVm, nullptr);
        }
        EvDebug::DebugLvl(kTag, 3, "Received request for client[%d] instance [%d] with flags [%x]",
                          static_cast<int>(block.clientId), static_cast<int>(block.instanceId), block.flags);
        RefreshOutcome outcome;
        if (isClientAtOrAboveRelease(block.clientId, kBrowseRelease, nullptr)) {
            unsigned long instanceId = block.instanceId;
            std::list<unsigned long> nodes;
            getPhysicalClientIds(instanceId, nodes);
            for (unsigned long node : nodes) {
                if (_RefreshVirtualServerTemplates(block, static_cast<unsigned int>(node), outcome, 0)) break;
                if (outcome.code != kFailed) break;
                EvDebug::Debug(kTag, "Failed to get response from proxy client [%lu] Err:[%d] ErrStr:[%s]", node,
                               static_cast<int>(outcome.code), outcome.text.c_str());
            }
        } else if (block.instanceId != 0) {
            if (!_RefreshVirtualServerTemplates(block, block.clientId, outcome, 0))
                EvDebug::Debug(kTag, "%s", "Failed to get response form client");
        } else {
            EvDebug::Debug(kTag, "%s", "Missing InstanceId in input request");
        }
        if (outcome.code != 0) {
            EvDebug::Error(kTag, "%s", "Sending xml error to GUI");
            return failed(call, outcome.code, outcome.text);
        }
        call.xml = outcome.text;
        EvDebug::Error(kTag, "%s", "Sending xml data to gui");
        return 0;
    });
    EvDebug::DebugLvl(kTag, 3, "Serialized xml [%s]", xml.c_str());
    // The answer's code: the frame's own failures, else 0, 1 or 2 (no answer in time).
    return result != 0 ? result : code;
}

extern "C" int doRefreshDatacenters(int instanceId) {
    VirtualizationHandlers manager;
    MessageInfo envelope;
    std::vector<unsigned long> instances;
    std::string error;
    const long queried = VirtualServerRows::templateInstances(instanceId, instances, error);
    if (queried != 0) {
        EvDebug::Error(kDatacentersTag, "%s", "Failed to get the instance list");
        return 1;
    }
    bool refreshed = false;
    for (const unsigned long id : instances) {
        unsigned long client = 0, type = 0;
        bool clientPerVm = false;
        ClientFromInstanceId().getClientId(id, client, nullptr);
        InstanceTypeVirtualServer instance(id);
        instance.getCreateClientsForAllVms(clientPerVm, nullptr);
        instance.getInstanceType(type, nullptr);
        uint32_t flags = 0;
        if (type == 101 || type == 102) flags |= kDatacenterTypes;
        if (type != 102 && !clientPerVm) flags |= kNoClientPerVmToo;
        EVGui::RefreshTemplateInformationReq request;
        namespace Q = EVGui::RefreshTemplateInformationReqFields;
        request.setint64(Q::clientId, static_cast<int64_t>(client));
        request.setint64(Q::instanceId, static_cast<int64_t>(id));
        request.setint64(Q::flags, flags);
        std::string text;
        request.serialize(text, true);
        if (manager.RefreshVirtualServerTemplates(&envelope, text) != 0)
            EvDebug::Error(kDatacentersTag,
                           "Failed to refresh datacenters for instance [%d], client [%lu], Error Str [%s]",
                           static_cast<int>(id), client, text.c_str());
        else
            refreshed = true;
    }
    // Instances matched and every refresh failed: a failure.
    return instances.empty() || refreshed ? 0 : 1;
}
