// Inventory browse, inventory preview and image browse: an access node of
// the instance answers, through its remote library (release above 14) or its
// event manager, and its reply text is the answer as it came.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/MemberServers.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPreviewAudit = 0x540002C2;
constexpr unsigned long kBrowseRelease = 15, kImageRelease = 16;
constexpr int kQuickAttach = 10, kAttachLimit = 120;
constexpr unsigned long kBrowseRequest = 15630, kPreviewRequest = 15632;
// The relay blocks: 20 bytes of ids, the text field, 4 zero bytes.
constexpr size_t kBrowseTextField = 1024, kPreviewTextField = 32768, kIdsSize = 20;
constexpr long kCondition = 7, kAppTypeAlert = 3021, kPlainAlert = 3020;

constexpr XmlFrame frame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, VirtualServer::RegisterSubsystem,
              KZGui::RegisterSubsystem)
        .lines(kErrorLines);
}
constexpr XmlFrame kBrowse = frame("getBrowseInventory");
constexpr XmlFrame kPreview = frame("previewInventory");
constexpr XmlFrame kImages = frame("getBrowseImages");

std::string& vmBrowseInventoryXml() {
    static std::string text;
    return text;
}
std::string& vmPreviewInventoryXml() {
    static std::string text;
    return text;
}

RelayOperation& browseInventory() {
    static Interprocess browseInventoryResponse;
    static RelayOperation operation{"onMsgBrowseInventoryForVirtualServerClient", HandOverOperation::InventoryBrowse,
                                    AccessNode::clientInfoCS, vmBrowseInventoryXml(), browseInventoryResponse};
    return operation;
}
RelayOperation& previewInventoryRelay() {
    static Interprocess previewInventoryResponse;
    static RelayOperation operation{"onMsgPreviewInventoryForVirtualServerClient", HandOverOperation::InventoryPreview,
                                    AccessNode::clientInfoCS, vmPreviewInventoryXml(), previewInventoryResponse};
    return operation;
}

// The ids of a request's EVGui::AppId (0 when absent).
struct AppIds {
    unsigned long clientId = 0, appType = 0, instanceId = 0, backupSetId = 0, subclientId = 0;
    bool given = false;
};

AppIds appIdsOf(FkMessageBase& request, const FkField& field) {
    AppIds ids;
    auto* appId = request.getObjectAccessor<EVGui::AppId>(false, field);
    if (!appId) return ids;
    namespace A = EVGui::AppIdFields;
    const auto id = [&](const FkField& f) {
        return appId->isSet(f) ? static_cast<unsigned long>(static_cast<uint32_t>(appId->getint64(f))) : 0ul;
    };
    ids = {id(A::clientId), id(A::appType), id(A::instanceId), id(A::backupSetId), id(A::subclientId), true};
    return ids;
}

// The live-browse check of a console caller on the request's entity.
bool mayBrowse(XmlCall& call, const AppIds& ids) {
    return consoleMayBrowseLive(call, ids.clientId, ids.appType, ids.instanceId, ids.backupSetId, ids.subclientId,
                                ids.appType ? kAppTypeAlert : kPlainAlert, kCondition);
}

// One direct exchange with the node's remote library; `texts` null logs no send or receive failure.
bool directExchange(const RemoteLibraryTexts& texts, unsigned long proxy, const FkMessageBase& request,
                    std::string& xml, int limit) {
    CKzNetwork network;
    if (!VirtualizationHandlers().AttemptSessionAttach_VirtualServer(network, static_cast<unsigned int>(proxy), limit))
        return false;
    std::unique_ptr<FkMessageBase> reply = exchangeWithRemoteLibrary(network, texts, request);
    std::string text;
    if (!reply || reply->serializeUTF8(text, false) != 0) return false;
    xml = text;
    return true;
}

// The relay block: zeros, the node, the instance, the backup set, the text
// in a field of `field` bytes, zeros. False (with the error text) when the
// text does not fit: it is never sent cut.
bool relayBlock(std::vector<char>& block, size_t field, uint32_t node, uint32_t instanceId, uint32_t backupSetId,
                const std::string& text, const char* what) {
    if (text.size() > field) {
        const std::string error = std::string("The ") + what + " is longer than " + std::to_string(field) + " bytes.";
        EvDebug::Error("relayBlock", "%s", error.c_str());
        AccessNode::setManualDiscoverError(error);
        return false;
    }
    block.assign(kIdsSize + field + 4, '\0');
    std::memcpy(block.data() + 8, &node, 4);
    std::memcpy(block.data() + 12, &instanceId, 4);
    std::memcpy(block.data() + 16, &backupSetId, 4);
    std::memcpy(block.data() + kIdsSize, text.data(), text.size());
    return true;
}

// The collected text of a relay, copied while the lock is held.
std::string collectedOf(RelayOperation& operation) {
    std::lock_guard<std::mutex> lock(operation.record.guard);
    return operation.collected;
}

void clearCollected(RelayOperation& operation) {
    KzCriticalSectionLock held(&operation.lock);
    std::lock_guard<std::mutex> lock(operation.record.guard);
    operation.collected.clear();
}

// The failure of a request no node answered: the last exchange's error, else Msg::DiscoveryFailed.
long noAnswer(XmlCall& call) {
    const std::string error = AccessNode::manualDiscoverError();
    return error.empty() ? call.fail(Msg::DiscoveryFailed) : call.fail(error);
}

// The instance's member servers; none sets the error text.
std::list<unsigned long> memberServersOf(XmlCall& call, const AppIds& ids) {
    std::list<unsigned long> nodes;
    unsigned long instance = ids.instanceId;
    getPhysicalClientIds(instance, nodes);
    if (nodes.empty()) {
        call.event.Error(call.frame.tag, "No Physical clients associated with the PseudoClient:[%d]",
                         static_cast<int>(ids.clientId));
        AccessNode::setManualDiscoverError(call.event.evPrintf(Msg::NoAccessNodesForDiscovery));
    }
    return nodes;
}

long logged(const XmlFrame& frame, int level, long result, const std::string& xml) {
    EvDebug::DebugLvl(frame.tag, level, "serialized xml [%s]", xml.c_str());
    return result;
}

bool auditedCaller(uint32_t kind) { return kind == 5 || (kind >= 11 && kind <= 15); }

const RemoteLibraryTexts kBrowseTexts{"getBrowseInventoryForVirtualServerClient_kzd",
                                      "Faied to send message to host [%s] Error [%s]",
                                      "Faied to recieve message from host [%s] Error [%s]"};
const RemoteLibraryTexts kPreviewTexts{"previewInventoryForVirtualServerClient_kzd", nullptr, nullptr};
const RemoteLibraryTexts kImageTexts{"getBrowseImagesForVirtualServerClient",
                                     "Faied to send message to host [%s] Error [%s]",
                                     "Faied to recieve message from host [%s] Error [%s]"};

}  // namespace

bool VirtualizationHandlers::getBrowseInventoryForVirtualServerClient(unsigned long proxyClientId,
                                                                      EVGui::GetBrowseInventoryReq* request,
                                                                      std::string& xml, int limit) {
    if (ShouldTalkToKZD_VirtualServer(static_cast<unsigned int>(proxyClientId)))
        return getBrowseInventoryForVirtualServerClient_kzd(proxyClientId, request, xml, limit);
    const AppIds ids = appIdsOf(*request, EVGui::GetBrowseInventoryReqFields::appId);
    KzCriticalSectionLock held(&AccessNode::clientInfoCS);
    const bool relayed = getBrowseInventoryForVirtualServerClient_EvMgrC(
        proxyClientId, ids.instanceId, ids.backupSetId,
        request->getstring(EVGui::GetBrowseInventoryReqFields::browseText), 0);
    xml = collectedOf(browseInventory());
    return relayed;
}

bool VirtualizationHandlers::getBrowseInventoryForVirtualServerClient_kzd(unsigned long proxyClientId,
                                                                          EVGui::GetBrowseInventoryReq* request,
                                                                          std::string& xml, int limit) {
    return directExchange(kBrowseTexts, proxyClientId, *request, xml, limit);
}

bool VirtualizationHandlers::getBrowseInventoryForVirtualServerClient_EvMgrC(unsigned long clientId,
                                                                             unsigned long instanceId,
                                                                             unsigned long backupSetId,
                                                                             std::string text,
                                                                             unsigned long proxyClientId) {
    std::vector<char> block;
    const uint32_t node = static_cast<uint32_t>(proxyClientId ? proxyClientId : clientId);
    if (!relayBlock(block, kBrowseTextField, node, static_cast<uint32_t>(instanceId),
                    static_cast<uint32_t>(backupSetId), text, "inventory browse text"))
        return false;
    return relayThroughEventManager(browseInventory(), static_cast<unsigned int>(clientId), kBrowseRequest,
                                    block.data(), block.size());
}

void VirtualizationHandlers::onMsgBrowseInventoryForVirtualServerClient(MessageInfo* info) {
    collectRelayReply(browseInventory(), info);
}

long VirtualizationHandlers::getBrowseInventory(MessageInfo* info, std::string& xml) {
    EVGui::GetBrowseInventoryReq request;
    const long result = runXmlFrame(kBrowse, info, xml, &request, [&](XmlCall& call) -> long {
        AppIds ids = appIdsOf(request, EVGui::GetBrowseInventoryReqFields::appId);
        if (ids.given) {
            if (ids.backupSetId == 0) {
                std::string name;
                ClientApplicationList::getDefaultBackupSet(ids.clientId, ids.appType, ids.instanceId, ids.backupSetId,
                                                           name, nullptr);
                // The node gets the default backup set in the request.
                if (ids.backupSetId != 0)
                    request.getObjectAccessor<EVGui::AppId>(true, EVGui::GetBrowseInventoryReqFields::appId)
                        ->setint64(EVGui::AppIdFields::backupSetId, static_cast<int64_t>(ids.backupSetId));
            }
            if (!mayBrowse(call, ids)) return 1;
        }
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for client[%d], appTypeId[%d] ",
                            static_cast<int>(ids.clientId), static_cast<int>(ids.appType));
        if (isBrowseForCloudInfo(static_cast<int>(ids.instanceId)))
            return onMsgBrowseCloudInventoryReq(info, call.xml) != 0 ? call.fail(Msg::DiscoveryFailed) : 0;
        // An earlier exchange's error is not this browse's.
        AccessNode::setManualDiscoverError("");
        long answered = 1;
        std::string answer;
        if (isClientAtOrAboveRelease(ids.clientId, kBrowseRelease, nullptr)) {
            std::list<unsigned long> nodes;
            const unsigned long named =
                static_cast<uint32_t>(request.getint64(EVGui::GetBrowseInventoryReqFields::proxyClientId));
            if (named != 0) {
                call.event.Debug(call.frame.tag, "Using clientId :[%lu] for inventory browse", named);
                nodes.push_back(named);
            } else {
                nodes = memberServersOf(call, ids);
            }
            for (int limit : {kQuickAttach, kAttachLimit}) {
                for (unsigned long node : nodes) {
                    answer.clear();
                    if (getBrowseInventoryForVirtualServerClient(node, &request, answer, limit) && !answer.empty()) {
                        call.event.DebugLvl(call.frame.tag, 3, "Discovery on Physical client:[%lu] Succeeded.", node);
                        answered = 0;
                        break;
                    }
                }
                if (answered == 0) break;
            }
            if (answered != 0) answered = noAnswer(call);
        } else if (getBrowseInventoryForVirtualServerClient(ids.clientId, &request, answer, kAttachLimit)) {
            answered = 0;
        } else {
            answered = call.fail(Msg::DiscoveryFailed);
        }
        clearCollected(browseInventory());
        if (answered == 0) call.xml = answer;
        return answered;
    });
    return logged(kBrowse, 10, result, xml);
}

bool VirtualizationHandlers::previewInventoryForVirtualServerClient(unsigned long proxyClientId,
                                                                    EVGui::PreviewInventoryReq* request,
                                                                    std::string& xml) {
    if (ShouldTalkToKZD_VirtualServer(static_cast<unsigned int>(proxyClientId)))
        return previewInventoryForVirtualServerClient_kzd(proxyClientId, request, xml);
    const AppIds ids = appIdsOf(*request, EVGui::PreviewInventoryReqFields::appId);
    VirtualServer::VMSubClientEntity content;
    if (auto* given = request->getObjectAccessor<VirtualServer::VMSubClientEntity>(
            false, EVGui::PreviewInventoryReqFields::content))
        content = *given;
    KzCriticalSectionLock held(&AccessNode::clientInfoCS);
    const bool relayed =
        previewInventoryForVirtualServerClient_EvMgrC(proxyClientId, ids.instanceId, ids.backupSetId, content);
    xml = collectedOf(previewInventoryRelay());
    return relayed;
}

bool VirtualizationHandlers::previewInventoryForVirtualServerClient_kzd(unsigned long proxyClientId,
                                                                        EVGui::PreviewInventoryReq* request,
                                                                        std::string& xml) {
    return directExchange(kPreviewTexts, proxyClientId, *request, xml, kAttachLimit);
}

bool VirtualizationHandlers::previewInventoryForVirtualServerClient_EvMgrC(unsigned long proxyClientId,
                                                                           unsigned long instanceId,
                                                                           unsigned long backupSetId,
                                                                           VirtualServer::VMSubClientEntity& content) {
    std::string text;
    if (content.serialize(text, false) != 0) return false;
    std::vector<char> block;
    if (!relayBlock(block, kPreviewTextField, static_cast<uint32_t>(proxyClientId), static_cast<uint32_t>(instanceId),
                    static_cast<uint32_t>(backupSetId), text, "preview content"))
        return false;
    return relayThroughEventManager(previewInventoryRelay(), static_cast<unsigned int>(proxyClientId), kPreviewRequest,
                                    block.data(), block.size());
}

void VirtualizationHandlers::onMsgPreviewInventoryForVirtualServerClient(MessageInfo* info) {
    collectRelayReply(previewInventoryRelay(), info);
}

long VirtualizationHandlers::previewInventory(MessageInfo* info, std::string& xml) {
    EVGui::PreviewInventoryReq request;
    const long result = runXmlFrame(kPreview, info, xml, &request, [&](XmlCall& call) -> long {
        const AppIds ids = appIdsOf(request, EVGui::PreviewInventoryReqFields::appId);
        call.event.DebugLvl(call.frame.tag, 10,
                            "recvd request for client[%d], appTypeId[%d] : ", static_cast<int>(ids.clientId),
                            static_cast<int>(ids.appType));
        if (!mayBrowse(call, ids)) return 1;
        AccessNode::setManualDiscoverError("");
        long answered = 1;
        std::string answer;
        if (isClientAtOrAboveRelease(ids.clientId, kBrowseRelease, nullptr)) {
            for (unsigned long node : memberServersOf(call, ids)) {
                answer.clear();
                if (previewInventoryForVirtualServerClient(node, &request, answer) && !answer.empty()) {
                    call.event.Error(call.frame.tag, "Discovery on Physical client:[%lu] Succeeded.", node);
                    answered = 0;
                    break;
                }
            }
            if (answered != 0) answered = noAnswer(call);
        } else if (previewInventoryForVirtualServerClient(ids.clientId, &request, answer)) {
            answered = 0;
        } else {
            answered = call.fail(Msg::DiscoveryFailed);
        }
        clearCollected(previewInventoryRelay());
        if (request.getint64(EVGui::PreviewInventoryReqFields::auditFlag) != 0 && auditedCaller(info->messageType)) {
            EvGuiAudit audit(nullptr);
            audit.setGUIAuditOperation(kPreviewAudit, static_cast<int>(call.userId));
            addEntityNames(audit, ids.clientId, ids.appType, ids.instanceId, ids.backupSetId, ids.subclientId);
            audit.guiAudit(0);
        }
        EvDebug::Error(call.frame.tag, "%s", answered != 0 ? "sending xml error to gui" : "sending xml data to gui");
        if (answered == 0) call.xml = answer;
        return answered;
    });
    return logged(kPreview, 3, result, xml);
}

bool VirtualizationHandlers::getBrowseImagesForVirtualServerClient(unsigned long proxyClientId,
                                                                   EVGui::GetBrowseImagesReq* request,
                                                                   std::string& xml) {
    if (!directExchange(kImageTexts, proxyClientId, *request, xml, kAttachLimit)) return false;
    EvDebug::DebugLvl(kImageTexts.tag, 3, "%s", "Image browse request succeeded");
    return true;
}

long VirtualizationHandlers::getBrowseImages(MessageInfo* info, std::string& xml) {
    EVGui::GetBrowseImagesReq request;
    const long result = runXmlFrame(kImages, info, xml, &request, [&](XmlCall& call) -> long {
        const AppIds ids = appIdsOf(request, EVGui::GetBrowseImagesReqFields::appId);
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for client[%d], appTypeId[%d] ",
                            static_cast<int>(ids.clientId), static_cast<int>(ids.appType));
        const long proxy = static_cast<uint32_t>(request.getint64(EVGui::GetBrowseImagesReqFields::proxyClientId));
        if (proxy == 0) {
            call.event.Error(call.frame.tag, "%s", "Proxy client id is not set in browse images request");
            return call.fail(Msg::DiscoveryFailed);
        }
        if (!mayBrowse(call, ids)) return 1;
        call.event.Debug(call.frame.tag, "Using clientId :[%ld] for image browse", proxy);
        if (!isClientAtOrAboveRelease(static_cast<unsigned long>(proxy), kImageRelease, nullptr)) {
            call.event.Error(call.frame.tag, "Client version too low:[%ld]", proxy);
            return call.fail(Msg::DiscoveryFailed);
        }
        std::string answer;
        if (!getBrowseImagesForVirtualServerClient(static_cast<unsigned long>(proxy), &request, answer)) {
            call.event.Error(call.frame.tag, "Discovery on Physical client:[%ld] failed.", proxy);
            return call.fail(Msg::DiscoveryFailed);
        }
        call.event.DebugLvl(call.frame.tag, 3, "Discovery on Physical client:[%ld] Succeeded.", proxy);
        call.xml = answer;
        return 0;
    });
    return logged(kImages, 10, result, xml);
}
