// Manual VM discovery: the request goes as a raw discovery block to an
// access node's event manager (through a direct session or the event
// manager relay); its reply items become the records the console gets. One
// discovery runs at a time in a process (clientInfoCS, then
// vmManualDiscovery); a reply handled in another process of the server is
// handed over through the discovery's shared-memory block.

#include "catalogue/AccessNodeRequest.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Virtualization.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/ClientReplyReader.h"
#include "framework/MessageWalker.h"
#include "framework/ReleaseCheck.h"
#include "framework/RequestItemCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/HandOver.h"
#include "virtualization/MemberServers.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "getVirtualServerManualDiscovery";
constexpr const char* kTryTag = "getManualDiscoveryForVirtualServerClient";
constexpr const char* kReplyTag = "onMsgRetManualDiscoveryForVirtualServerClient";
constexpr const char* kCountsTag = "GetHyperVisorStats";

constexpr auto kManualDiscovery =
    XmlFrame::console("getVirtualServerManualDiscovery")
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines)
        .failureLine(1, "sending xml error to gui");

constexpr unsigned long kPseudoClientRelease = 15, kFullRecordRelease = 14, kDirectSessionRelease = 16;
constexpr int kSessionReceiveSeconds = 900, kCountsAttachLimit = 120, kCountsReceiveSeconds = 1200;
constexpr unsigned long kReplyCopyBuffer = 8208;

// The discovery block: the first 32 bytes are the short form.
constexpr size_t kTextField = 1024, kShortRecord = 32, kFullRecord = 32 + 3 * kTextField;

namespace R = EVGui::VMEntitySubclientAssociationFields;
using Record = EVGui::VMEntitySubclientAssociation;
using RecordList = EVGui::VMEntitySubclientAssociationList;

// The discovery under way in this process.
struct DiscoveryState {
    std::vector<Record> records;
    int64_t protectedVmCount = 0;
    bool counted = false;
    Interprocess response;

    void clear() {
        records.clear();
        protectedVmCount = 0;
        counted = false;
    }
};

DiscoveryState& discovery() {
    static DiscoveryState state;
    return state;
}

HandOverNames names() { return handOverNames(HandOverOperation::ManualDiscovery); }

void put32(std::vector<char>& block, size_t at, uint32_t value) { std::memcpy(block.data() + at, &value, 4); }

// Copies a text with its terminator; false when it does not fit.
bool putText(std::vector<char>& block, size_t at, const std::string& text) {
    if (text.size() >= kTextField) return false;
    std::memcpy(block.data() + at, text.data(), text.size());
    return true;
}

// The password of the instance's stored server entry of that server and
// user (exact); false when the list cannot be read.
bool storedPassword(unsigned long long instanceId, const std::string& server, const std::string& user,
                    std::string& password) {
    InstanceTypeVirtualServer instance(static_cast<unsigned long>(instanceId));
    std::wstring stored;
    if (int rc = instance.getESXserverBlob(stored, nullptr)) {
        EvDebug::Error(kTryTag,
                       "Failed to get ESXServer password. getESXserverBlob() failed for instance[%lu]. error:[%s]",
                       static_cast<unsigned long>(instanceId), instance.getErrorString(rc).c_str());
        return false;
    }
    EVGui::ESXServerDBList list;
    if (stored.empty() || XMLUnserializeWrapper(&list, stored) != 0) return true;
    namespace S = EVGui::ESXServerDBFields;
    if (auto* servers = list.getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, false))
        for (const EVGui::ESXServerDB& entry : *servers)
            if (entry.getstring(S::serverName) == server && entry.getstring(S::userName) == user) {
                password = plainTextOf(entry.getpstringobject(S::password.pos, S::password.num));
                EvDebug::DebugLvl(kTryTag, 6, "Found the password for ESXServer [%s] and user [%s]", server.c_str(),
                                  user.c_str());
                break;
            }
    return true;
}

KzCriticalSection* announced(KzCriticalSection& section, const char* tag, const char* entering) {
    EvDebug::DebugLvl(tag, 3, "%s", entering);
    return &section;
}

// A critical section held for a scope, with its log lines before and after entering.
class LoggedSection {
public:
    LoggedSection(KzCriticalSection& section, const char* tag, const char* entering, const char* entered)
        : m_held(announced(section, tag, entering)) {
        EvDebug::DebugLvl(tag, 3, "%s", entered);
    }

private:
    KzCriticalSectionLock m_held;
};

std::string itemText(const char* data, unsigned int length) { return std::string(data, strnlen(data, length)); }

uint32_t itemNumber(const char* data, unsigned int length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<unsigned int>(length, 4));
    return value;
}

// The record items of a reply into `records`; `count` set by item 16271. A
// reply with a refused item (RequestItemCheck.h) gives nothing: its reason
// becomes the error text, so the try fails.
void collectRecords(MessageInfo* info, std::vector<Record>& records, int64_t& count, bool& counted) {
    const std::string refused = refusedRequestItem(info, kReplyCopyBuffer);
    if (!refused.empty()) {
        EvDebug::Error(kReplyTag, "%s", refused.c_str());
        AccessNode::setManualDiscoverError(refused);
        return;
    }
    struct TextItem {
        ItemId item;
        FkField field;
        bool completes;
        std::vector<FkField> cleared;
    };
    const TextItem kTexts[] = {
        {Item::DiscoveredVmName, R::vmName, false, {}},
        {Item::DiscoveredVmHost, R::hostName, false, {}},
        {Item::DiscoveredText40, R::text40, false, {}},
        {Item::DiscoveredText36, R::text36, false, {}},
        {Item::DiscoveredVmGuid, R::vmGuid, true, {R::vmName, R::hostName, R::vmGuid}},
        {Item::DiscoveredText14, R::text14, true, {R::text14, R::text40, R::text36}},
        {Item::DiscoveredText10, R::text10, true, {R::text10}},
        {Item::DiscoveredText18, R::text18, true, {R::text18}},
        {Item::DiscoveredText22, R::text22, true, {R::text22}},
        {Item::DiscoveredText26, R::text26, true, {R::text26}},
    };
    Record working;
    working.setstring(R::subclientName, "");
    std::vector<char> copy(kReplyCopyBuffer, '\0');
    MessageWalker walker;
    walker.setBuffer(info->items(), MessageInfo::kWalkedItemsSize, copy.data(), copy.size(), info->itemCount(), false);
    unsigned int id = 0, length = 0;
    for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length)) {
        if (id == itemId(Item::SubclientEntry)) {
            working.setint64(R::subclientId, itemNumber(data, length));
        } else if (id == itemId(Item::Operation)) {
            working.setint64(R::operation, itemNumber(data, length));
        } else if (id == itemId(Item::XmlText)) {
            KZGui::GenericResp error;
            std::string text = "Error unserializing error message";
            if (error.unserialize(itemText(data, length)) == 0) genericResponseCode(error, &text);
            AccessNode::setManualDiscoverError(text);
        } else if (id == itemId(Item::ProtectedVmCount)) {
            count = itemNumber(data, length);
            counted = true;
        } else {
            for (const TextItem& text : kTexts) {
                if (id != itemId(text.item)) continue;
                working.setstring(text.field, itemText(data, length));
                if (!text.completes) break;
                if (text.item == Item::DiscoveredVmGuid)
                    EvDebug::DebugLvl(kReplyTag, 6, "VS: [%s], [%s], [%s] [%s], [%s], [%s]",
                                      working.getstring(R::vmName).c_str(), working.getstring(R::hostName).c_str(),
                                      working.getstring(R::vmGuid).c_str(), working.getstring(R::text18).c_str(),
                                      working.getstring(R::text22).c_str(), working.getstring(R::text26).c_str());
                records.push_back(working);
                for (const FkField& field : text.cleared) working.setstring(field, "");
                break;
            }
        }
    }
}

std::string listText(const std::vector<Record>& records, int64_t count, bool counted) {
    RecordList list;
    list.setlistobject(EVGui::VMEntitySubclientAssociationListFields::entries, records);
    if (counted) list.setint64(EVGui::VMEntitySubclientAssociationListFields::protectedVmCount, count);
    std::string text;
    if (list.serialize(text, true) != 0) text.clear();
    return text;
}

// The hand-over from another process: its records replace the collected ones.
void takeHandedOver(const std::string& text) {
    RecordList list;
    if (text.empty() || list.unserialize(text) != 0) return;
    DiscoveryState& state = discovery();
    std::lock_guard<std::mutex> lock(state.response.guard);
    state.clear();
    if (auto* entries = list.getlistobject<Record>(EVGui::VMEntitySubclientAssociationListFields::entries, false))
        state.records = *entries;
    state.counted = list.isSet(EVGui::VMEntitySubclientAssociationListFields::protectedVmCount);
    state.protectedVmCount = list.getint64(EVGui::VMEntitySubclientAssociationListFields::protectedVmCount);
}

// The block through a direct session to the access node; its replies are
// read at once, on this thread. False (with the error text) when no reply came.
bool sendOverSession(EvEvent& event, unsigned long clientId, unsigned long type, const std::vector<char>& block,
                     size_t size) {
    CKzNetwork session;
    if (AttemptSessionAttach(session, clientId) != 1) {
        EvDebug::Error(kTryTag, "Failed to connect to KZD on client [%lu]", clientId);
        char name[256] = {};
        EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
        event << name;
        AccessNode::setManualDiscoverError(event.evPrintf(Msg::AccessNodeNotAttached));
        return false;
    }
    EvReturnData sender;
    sender.setKZSession(&session);
    sender.InitKZSessionCallback(KZSessionCallbackImpl);
    if (sender.SendThroughKzsession(type, block.data(), size) != 1) return false;
    ReadResponseFromKzsession(session, kSessionReceiveSeconds);
    return true;
}

}  // namespace

int VirtualizationHandlers::getManualDiscoveryForVirtualServerClient(
    unsigned long long clientId, unsigned long long appTypeId, unsigned long long instanceId,
    unsigned long long backupSetId, int option, std::string serverName, std::string userName, std::string password,
    unsigned long long pseudoClientId) {
    EvEvent event;
    const unsigned long node = static_cast<unsigned long>(clientId);
    const bool full = isClientAtOrAboveRelease(node, kFullRecordRelease, nullptr);
    std::vector<char> block(kFullRecord, '\0');
    put32(block, 8, static_cast<uint32_t>(full && pseudoClientId ? pseudoClientId : clientId));
    put32(block, 12, static_cast<uint32_t>(appTypeId));
    put32(block, 16, static_cast<uint32_t>(instanceId));
    put32(block, 20, static_cast<uint32_t>(backupSetId));
    const auto wipe = [&] {
        OPENSSL_cleanse(block.data(), block.size());
        OPENSSL_cleanse(password.data(), password.size());
    };
    if (full) {
        if (password.empty() && !storedPassword(instanceId, serverName, userName, password)) return 0;
        put32(block, 28, static_cast<uint32_t>(option));
        if (!putText(block, 32, serverName) || !putText(block, 32 + kTextField, userName) ||
            !putText(block, 32 + 2 * kTextField, password)) {
            EvDebug::Error(kTryTag, "%s", "The server name, user name or password is 1024 bytes or longer");
            AccessNode::setManualDiscoverError(
                "The hypervisor server name, user name or password is longer than 1023 bytes.");
            wipe();
            return 0;
        }
    }
    const unsigned long type = full ? AccessNodeRequest::ManualDiscovery : AccessNodeRequest::ManualDiscoveryShort;
    const size_t size = full ? kFullRecord : kShortRecord;

    DiscoveryState& state = discovery();
    openResponseEvent(state.response, names());
    bool sent = false;
    if (ShouldTalkToKZD(node, kDirectSessionRelease)) {
        sent = sendOverSession(event, node, type, block, size);
    } else {
        const RelaySend relayed =
            sendThroughEventManager(kTryTag, static_cast<unsigned int>(node), type, block.data(), size);
        if (relayed == RelaySend::NoConnection)
            AccessNode::setManualDiscoverError(event.evPrintf(Msg::AccessNodeEventManagerNotReached));
        sent = relayed == RelaySend::Sent;
    }
    wipe();
    if (!sent) {
        closeResponseEvent(state.response);
        return 0;
    }
    std::string handedOver, handedOverError;
    if (!awaitRelayReply(kTryTag, state.response, names(), &handedOver, &handedOverError)) return 0;
    if (!handedOver.empty()) {
        takeHandedOver(handedOver);
        AccessNode::setManualDiscoverError(handedOverError);
    }
    return 1;
}

void VirtualizationHandlers::onMsgRetManualDiscoveryForVirtualServerClient(MessageInfo* info) {
    DiscoveryState& state = discovery();
    {
        // A try of this process waits: the records are its own.
        std::lock_guard<std::mutex> lock(state.response.guard);
        if (state.response.responseEvent) {
            EvDebug::DebugLvl(kReplyTag, 3, "%s",
                              "VoVizU service request. clientInfoCS lock acquired earlier in "
                              "getVirtualServerManualDiscovery. processing...");
            EvDebug::DebugLvl(kReplyTag, 3, "%s", "begin");
            collectRecords(info, state.records, state.protectedVmCount, state.counted);
            state.response.responseEvent->Set();
            EvDebug::DebugLvl(kReplyTag, 3, "%s", "end");
            return;
        }
    }
    LoggedSection clientInfo(AccessNode::clientInfoCS, kReplyTag,
                             "AppMgr service request. Entering clientInfoCS critical section",
                             "AppMgr service request. clientInfoCS lock acquired. processing...");
    LoggedSection discoveryLock(AccessNode::vmManualDiscovery, kReplyTag,
                                "Acquiring vmManualDiscovery critical section...",
                                "vmManualDiscovery lock acquired. Processing...");
    EvDebug::DebugLvl(kReplyTag, 3, "%s", "begin");
    // Handed over even without records, so the requester need not wait out its limit.
    std::vector<Record> records;
    int64_t count = 0;
    bool counted = false;
    collectRecords(info, records, count, counted);
    std::string text = listText(records, count, counted);
    if (text.empty()) {
        EvDebug::Error(kReplyTag, "%s", "Unable to serialize EVGui::VMEntitySubclientAssociationList message.");
    } else {
        std::string error = AccessNode::manualDiscoverError();
        SynchronizeDataBetweenProcesses(kReplyTag, state.response, names().responseEvent, names().sharedMemory,
                                        names().confirmEvent, &text, &error, nullptr);
    }
    EvDebug::DebugLvl(kReplyTag, 3, "%s", "end");
}

long VirtualizationHandlers::getVirtualServerManualDiscovery(MessageInfo* info, std::string& xml) {
    EVGui::ManualDiscoverRequest request;
    // Every answer, a failure's too, is logged at level 3 once written.
    const long result = runXmlFrame(kManualDiscovery, info, xml, &request, [&](XmlCall& call) -> long {
        EvEvent& event = call.event;
        LoggedSection clientInfo(AccessNode::clientInfoCS, kTag,
                                 "VoVizU service request. Getting lock on clientInfoCS...",
                                 "VoVizU service request. clientInfoCS lock accuired. processing...");
        LoggedSection discoveryLock(AccessNode::vmManualDiscovery, kTag,
                                    "Accuiring vmManualDiscovery critical section...",
                                    "vmManualDiscovery lock accuired. Processing...");
        DiscoveryState& state = discovery();
        const auto reset = [&] {
            std::lock_guard<std::mutex> lock(state.response.guard);
            state.clear();
            state.response.responseEvent.reset();
            AccessNode::setManualDiscoverError("");
        };
        reset();

        namespace A = EVGui::AppIdFields;
        const auto* appId = request.getObjectAccessor<EVGui::AppId>(true, EVGui::ManualDiscoverRequestFields::appId);
        const auto id = [&](const FkField& field) { return static_cast<uint32_t>(appId->getint64(field)); };
        const unsigned long clientId = id(A::clientId), appType = id(A::appType), instanceId = id(A::instanceId);
        EvDebug::DebugLvl(kTag, 3, "recvd request for client[%d], appTypeId[%d] : ", static_cast<int>(clientId),
                          static_cast<int>(appType));
        // Discovery runs work on access nodes: a console caller must be allowed to browse the instance live.
        if (call.userId != 0) {
            EvAlertEx alert;
            alert.setWhomId(static_cast<long>(call.userId), nullptr);
            alert.setHalvornId(2, nullptr);
            alert.setClientId(static_cast<long>(clientId), nullptr);
            alert.setappTypeId(static_cast<long>(appType), nullptr);
            alert.setInstanceId(static_cast<long>(instanceId), nullptr);
            std::string refusal;
            if (!ValidateLiveBrowseCheck(info, &alert, kTag, "Application Properties", &refusal))
                return call.fail(refusal);
        }
        const int option = static_cast<int>(request.getint64(EVGui::ManualDiscoverRequestFields::option));
        const auto* server =
            request.getObjectAccessor<EVGui::ESXServer>(true, EVGui::ManualDiscoverRequestFields::server);
        const std::string serverName = server->getstring(EVGui::ESXServerFields::serverName),
                          userName = server->getstring(EVGui::ESXServerFields::userName);
        const std::string password = plainTextOf(
            server->getpstringobject(EVGui::ESXServerFields::password.pos, EVGui::ESXServerFields::password.num));

        // 1 with records, or with none and no error text.
        const auto succeeded = [&](int tried) {
            return tried == 1 && (!state.records.empty() || AccessNode::manualDiscoverError().empty());
        };
        EVGui::ManualDiscoverResp response;
        bool found = false;
        if (isClientAtOrAboveRelease(clientId, kPseudoClientRelease, nullptr)) {
            unsigned long instance = instanceId;
            std::list<unsigned long> proxies;
            getPhysicalClientIds(instance, proxies);
            if (proxies.empty()) {
                EvDebug::Error(kTag, "No Physical clients associated with the PseudoClient:[%d]",
                               static_cast<int>(clientId));
                AccessNode::setManualDiscoverError(event.evPrintf(Msg::NoAccessNodesForDiscovery));
            }
            unsigned long backupSetId = 0;
            std::string backupSetName;
            if (!proxies.empty())
                ClientApplicationList::getDefaultBackupSet(clientId, appType, instanceId, backupSetId, backupSetName,
                                                           nullptr);
            for (unsigned long proxy : proxies) {
                EvDebug::Error(kTag, "Trying Discovery on preferred Member server with Client Id:[%lu]", proxy);
                if (succeeded(getManualDiscoveryForVirtualServerClient(proxy, appType, instanceId, backupSetId, option,
                                                                       serverName, userName, password, clientId))) {
                    EvDebug::Error(kTag, "Discovery on Physical client:[%lu] Succeeded.", proxy);
                    if (state.counted)
                        response.setint64(EVGui::ManualDiscoverRespFields::protectedVmCount, state.protectedVmCount);
                    found = true;
                    break;
                }
                EvDebug::Error(kTag, "Discovery on Physical client:[%lu] failed.", proxy);
            }
        } else {
            found = succeeded(getManualDiscoveryForVirtualServerClient(
                clientId, appType, instanceId, id(A::backupSetId), option, serverName, userName, password, 0));
        }
        const std::string error = AccessNode::manualDiscoverError();
        if (found) response.setlistobject(EVGui::ManualDiscoverRespFields::records, state.records);
        reset();
        if (!found) return call.fail(error.empty() ? event.evPrintf(Msg::DiscoveryFailed) : error);
        EvDebug::Error(kTag, "%s", "sending xml data to gui");
        return call.respondOrLeaveEmpty(response, "Error [%d] returned from serialize.");
    });
    EvDebug::DebugLvl(kTag, 3, "serialized xml [%s]", xml.c_str());
    return result;
}

long VirtualizationHandlers::getVSManualDiscovery(std::string& xml) {
    MessageInfo info;
    return getVirtualServerManualDiscovery(&info, xml);
}

long VirtualizationHandlers::GetVSCounts(App::GetVSCountReq& request, FkMessageBase*& response) {
    unsigned long instanceId = static_cast<uint32_t>(request.getint64(App::GetVSCountReqFields::instanceId));
    std::list<unsigned long> proxies;
    getPhysicalClientIds(instanceId, proxies);
    if (proxies.empty()) {
        EvDebug::Error(kCountsTag, "No Physical clients associated with the PseudoClient:[%d]",
                       static_cast<int>(request.getint64(App::GetVSCountReqFields::clientId)));
        return 1;
    }
    const RemoteLibraryTexts texts{kCountsTag, nullptr, nullptr};
    for (unsigned long proxy : proxies) {
        KzCriticalSectionLock held(&AccessNode::getVSCountsCS);
        CKzNetwork session;
        if (!AttemptSessionAttach_VirtualServer(session, static_cast<unsigned int>(proxy), kCountsAttachLimit)) {
            EvDebug::Error(kCountsTag, "Failed to attach to client:[%lu]", proxy);
            continue;
        }
        std::unique_ptr<FkMessageBase> answer =
            exchangeWithRemoteLibrary(session, texts, request, kCountsReceiveSeconds);
        if (!answer) {
            EvDebug::Error(kCountsTag, "Failed to receive message from client:[%lu]", proxy);
            continue;
        }
        response = answer.release();
        return 0;
    }
    return 1;
}
