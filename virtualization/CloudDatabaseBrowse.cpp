// Cloud database browses through access nodes: the Amazon RDS inventory, the
// cloud inventory browse and preview and the Oracle cloud databases. Each
// candidate node in turn gets the request over a session to its cloud
// library (or the cloud coordinator program) and the first reply is the answer.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/FkSession.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstdio>
#include <list>
#include <memory>
#include <string>

namespace {

constexpr unsigned long kCloudRelease = 16;
constexpr unsigned long kVirtualServerAgent = 106, kCloudAgent = 134;
constexpr int kCoordinatorCloud = 23, kOracleCloudApp = 19, kAttachLimit = 120, kWindows = 1;
constexpr unsigned long kCloudBrowse = 0x1ea69fe1, kCloudPreview = 0x1eb16daf;
constexpr long kPackageWarning = 101;

constexpr const char* kFailedToDiscover = "Failed to discover DB instances";
constexpr const char* kFailedToFetch =
    "Failed to Fetch Details. Please retry after verifying credentials and network connectivity.";
constexpr const char* kPreviewBelowRelease = "Amazon preview is not supported for clients below version 11";

// A member of the attach and exchange family: its log tags, the entry of the
// cloud library it attaches to and its send and receive failure lines.
struct CloudLibraryMember {
    const char* attachTag;
    const char* exchangeTag;
    const char* entryKey;
    const char* sendFailed;
    const char* receiveFailed;
};

constexpr CloudLibraryMember kInventoryMember{
    "AttemptSessionAttach_CloudInfo", "getCloudInventoryInfo", "sLPCLOUDINVENTORYBROWSE",
    "Faied to send message to host [%s] Error [%s]", "Faied to recieve message from host [%s] Error [%s]"};
constexpr CloudLibraryMember kRdsMember{"AttemptSessionAttach_RDS", "getBrowseInventoryForRDSClient",
                                        "sLPAMAZONRDSBROWSE", "Faied to send message to host [%s] Error [%s]",
                                        "Faied to recieve message from host [%s] Error [%s]"};
constexpr CloudLibraryMember kOracleMember{"AttemptSessionAttach_OracleCloud", "getBrowseInventoryForOracleCloudClient",
                                           "sLPOCIDBBROWSE", "Failed to send message to host [%s] Error [%s]",
                                           "Failed to recieve message from host [%s] Error [%s]"};

// Attaches `network` to the member's library entry on the node, or starts
// the cloud coordinator there when `coordinator` is set.
bool attach(const CloudLibraryMember& member, CKzNetwork& network, unsigned int clientId, bool coordinator) {
    if (clientId == 0) return false;
    EvDebug::Debug(member.attachTag, "srcClientId = [%d]", static_cast<int>(clientId));
    std::string host;
    KZClient(clientId).getNetworkHostnameMangled(host);
    EvDebug::DebugLvl(member.attachTag, 6, "trying to attach to remote host [%s]", host.c_str());
    const std::string source = KZPlatformInfo().getLocalMachineName();
    CYulError attached;
    if (coordinator) {
        FkSession::kzsExecuteRemoteCommandType command;
        namespace C = FkSession::kzsExecuteRemoteCommandTypeFields;
        command.setint64(C::option, 0);
        command.setstring(C::executable, KZSimSystemOS().getClientOS(clientId) == kWindows ? "KzCloudCoordinator.exe"
                                                                                           : "KzCloudCoordinator");
        command.setstring(C::arguments, "-rt BROWSE");
        command.setint64(C::session, 1);
        attached = network.Attach_RemoteCommand(host, command, nullptr, source, kAttachLimit, 0);
    } else {
        kzsExecuteRemoteDllType library;
        std::snprintf(library.libraryName, sizeof library.libraryName, "%s", "sLNCLOUDINFO");
        std::snprintf(library.entryName, sizeof library.entryName, "%s", member.entryKey);
        attached = network.Attach_RemoteDLL(host, library, source, kAttachLimit, 0);
    }
    if (attached.IsError()) {
        EvDebug::Error(member.attachTag, "Failed to attach to host [%s]. Error [%s]", network.GetPeerName().c_str(),
                       attached.AsString().c_str());
        return false;
    }
    EvDebug::DebugLvl(member.attachTag, 6, "Attached to remote host [%s]", host.c_str());
    return true;
}

// One exchange on a fresh session: the reply's XML into `xml`.
bool exchange(const CloudLibraryMember& member, CKzNetwork& network, const FkMessageBase& request, std::string& xml) {
    const RemoteLibraryTexts texts{member.exchangeTag, member.sendFailed, member.receiveFailed};
    std::unique_ptr<FkMessageBase> reply = exchangeWithRemoteLibrary(network, texts, request);
    return reply && reply->serializeUTF8(xml, false) == 0;
}

uint32_t idOf(const FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? static_cast<uint32_t>(entity->getint64(field)) : 0;
}

// May a console caller browse the instance (or client) live? Callers without a user are not asked.
bool mayBrowse(XmlCall& call, unsigned long clientId, unsigned long instanceId) {
    unsigned long appType = 0;
    if (instanceId != 0) ClientFromInstanceId().getAppType(instanceId, appType, nullptr);
    return consoleMayBrowseLive(call, clientId, appType, instanceId);
}

// The instance's client: the request's when above 0, else the instance's first application row.
bool clientOf(XmlCall& call, unsigned long instanceId, unsigned long& clientId) {
    if (clientId != 0) return true;
    if (int rc = ClientFromInstanceId().getClientId(instanceId, clientId, nullptr)) {
        call.event.Error(call.frame.tag, "Error [%d] returned from getting clientid of instance [%d].", rc,
                         static_cast<int>(instanceId));
        call.fail(Msg::GUIMSG_ARCHMGR_DB_ERROR);
        return false;
    }
    call.event.DebugLvl(call.frame.tag, 6, "Got client id [%d] for instance [%d]", static_cast<int>(clientId),
                        static_cast<int>(instanceId));
    return true;
}

long logged(const char* tag, long result, const std::string& xml) {
    EvDebug::DebugLvl(tag, 10, "serialized xml [%s]", xml.c_str());
    return result;
}

constexpr XmlFrame consoleFrame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(App::RegisterSubsystem, EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines);
}
constexpr XmlFrame kRdsBrowse = consoleFrame("onMsgGetRDSInventoryReq");
constexpr XmlFrame kOracleBrowse = consoleFrame("onMsgBrowseCloudInventoryReq");

constexpr XmlFrame cloudInventoryFrame(const char* tag) {
    return XmlFrame::ownResponse(
               tag, encodeNestedGenericAnswer<App::CloudInventoryResp, App::CloudInventoryRespFields::response>)
        .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines(kErrorLines);
}
constexpr XmlFrame kCloudInventoryBrowse = cloudInventoryFrame("getCloudInventoryBrowse");
constexpr XmlFrame kCloudInventoryPreview = cloudInventoryFrame("getCloudInventoryPreview");
constexpr XmlFrame kCloudInventory = cloudInventoryFrame("onMsgGetCloudInventoryReq");

// The access nodes of a cloud inventory request, by its first rule that applies.
struct NodeRules {
    unsigned long instanceId = 0, clientId = 0, appType = kVirtualServerAgent;
    int cloudType = 0;
    const FkMessageBase* members = nullptr;
    bool membersFirst = false;
};

bool nodesOfMembers(XmlCall& call, const NodeRules& rules, std::list<unsigned long long>& nodes,
                    std::string& membersText) {
    rules.members->serialize(membersText, true);
    call.event.DebugLvl(call.frame.tag, 7, "recvd request for nodes [%s]", membersText.c_str());
    const char* notSet = rules.membersFirst ? "Access Nodes is not set in the request."
                                            : "Access Nodes for preview is not set in the request.";
    if (membersText.empty()) {
        call.event.Error(call.frame.tag, "%s", notSet);
        call.fail(Msg::NoCloudInventoryAccessNodes);
        return false;
    }
    App::MemberServers members;
    if (members.unserialize(membersText) != 0) {
        call.event.Error(call.frame.tag, "%s", "Access Nodes list for preview is corrupted.");
        call.fail(Msg::NoCloudInventoryAccessNodes);
        return false;
    }
    if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, members, rules.appType, rules.cloudType) != 0) {
        call.event.Error(call.frame.tag, "%s", notSet);
        call.fail(Msg::NoCloudInventoryAccessNodes);
        return false;
    }
    return true;
}

bool accessNodes(XmlCall& call, const NodeRules& rules, std::list<unsigned long long>& nodes) {
    std::string membersText;
    const auto failed = [&](const char* line, unsigned long id) {
        call.event.Error(call.frame.tag, line, id);
        call.fail(Msg::NoCloudInventoryAccessNodes);
        return false;
    };
    if (rules.membersFirst && rules.members) {
        if (!nodesOfMembers(call, rules, nodes, membersText)) return false;
    } else if (rules.instanceId != 0) {
        call.event.DebugLvl(call.frame.tag, 7, "recvd request for instanceId [%lu]", rules.instanceId);
        if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, rules.instanceId, rules.appType, 0, rules.cloudType))
            return failed("Access Nodes for preview is not set in the request for instance [%lu]", rules.instanceId);
    } else if (rules.clientId != 0) {
        call.event.DebugLvl(call.frame.tag, 7, "recvd request for client [%lu]", rules.clientId);
        if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, 0, rules.appType, rules.clientId, rules.cloudType))
            return failed("Access Nodes for preview is not set in the request for client [%lu]", rules.clientId);
    } else if (rules.members) {
        if (!nodesOfMembers(call, rules, nodes, membersText)) return false;
    } else {
        call.event.Error(call.frame.tag, "%s", "Required info for preview is not set in the request");
        call.fail(Msg::NoCloudInventoryAccessNodes);
        return false;
    }
    if (nodes.empty())
        call.event.Error(call.frame.tag, "No Physical clients associated with the request:[%ld][%ld][%s]",
                         static_cast<long>(rules.instanceId), static_cast<long>(rules.clientId),
                         rules.membersFirst ? "" : membersText.c_str());
    return true;
}

// Each node in turn; a node below release 16 is skipped with the preview text.
long firstCloudAnswer(XmlCall& call, VirtualizationHandlers& manager, const std::list<unsigned long long>& nodes,
                      FkMessageBase& request, bool coordinator) {
    const char* lastFailure = kFailedToFetch;
    for (unsigned long long node : nodes) {
        lastFailure = kFailedToFetch;
        if (node == 0 || !isClientAtOrAboveRelease(static_cast<unsigned long>(node), kCloudRelease, nullptr)) {
            lastFailure = kPreviewBelowRelease;
            continue;
        }
        std::string answer;
        if (manager.getCloudInventoryInfo(node, request, answer, coordinator) && !answer.empty()) {
            call.event.DebugLvl(call.frame.tag, 3, "Discovery on Physical client:[%lu] Succeeded.",
                                static_cast<unsigned long>(node));
            call.xml = answer;
            return 0;
        }
    }
    return call.fail(std::string(lastFailure));
}

}  // namespace

bool VirtualizationHandlers::AttemptSessionAttach_CloudInfo(CKzNetwork& network, unsigned int clientId,
                                                            bool coordinator) {
    return attach(kInventoryMember, network, clientId, coordinator);
}

bool VirtualizationHandlers::AttemptSessionAttach_RDS(CKzNetwork& network, unsigned int clientId) {
    return attach(kRdsMember, network, clientId, false);
}

bool VirtualizationHandlers::AttemptSessionAttach_OracleCloud(CKzNetwork& network, unsigned int clientId,
                                                              int cloudAppType) {
    if (cloudAppType != kOracleCloudApp) {
        EvDebug::Error(kOracleMember.attachTag, "Invalid Cloud App type [%d]", cloudAppType);
        return false;
    }
    return attach(kOracleMember, network, clientId, false);
}

bool VirtualizationHandlers::getCloudInventoryInfo(unsigned long long clientId, FkMessageBase& request,
                                                   std::string& xml, bool coordinator) {
    CKzNetwork network;
    return AttemptSessionAttach_CloudInfo(network, static_cast<unsigned int>(clientId), coordinator) &&
           exchange(kInventoryMember, network, request, xml);
}

bool VirtualizationHandlers::getBrowseInventoryForRDSClient(unsigned long long clientId, FkMessageBase& request,
                                                            std::string& xml) {
    CKzNetwork network;
    return AttemptSessionAttach_RDS(network, static_cast<unsigned int>(clientId)) &&
           exchange(kRdsMember, network, request, xml);
}

bool VirtualizationHandlers::getBrowseInventoryForOracleCloudClient(unsigned long long clientId, FkMessageBase& request,
                                                                    std::string& xml, int cloudAppType) {
    CKzNetwork network;
    return AttemptSessionAttach_OracleCloud(network, static_cast<unsigned int>(clientId), cloudAppType) &&
           exchange(kOracleMember, network, request, xml);
}

long VirtualizationHandlers::onMsgGetRDSInventoryReq(MessageInfo* info, std::string& xml) {
    App::BrowseRDSInventoryReq request;
    const long result = runXmlFrame(kRdsBrowse, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = App::BrowseRDSInventoryReqFields;
        namespace I = KzEntities::InstanceEntityFields;
        const auto* instance = request.getObjectAccessor(false, Q::instance);
        const unsigned long instanceId = idOf(instance, I::instanceId);
        unsigned long clientId = idOf(instance, I::clientId);
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for instanceId[%d], clientId [%d]",
                            static_cast<int>(instanceId), static_cast<int>(clientId));
        if (!clientOf(call, instanceId, clientId)) return 1;
        if (!mayBrowse(call, clientId, instanceId)) return 1;
        if (!isClientAtOrAboveRelease(clientId, kCloudRelease, nullptr))
            return call.fail(std::string("Amazon RDS is not supported for clients below version 11"));

        std::list<unsigned long long> nodes;
        if (instanceId != 0) {
            if (DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, instanceId, kVirtualServerAgent, 0, 0))
                call.event.Error(call.frame.tag, "DbRemoteExecUtil::GetAccessNodes module failed for instance ID [%d]",
                                 static_cast<int>(instanceId));
        } else if (DbRemoteExecUtil::GetAccessNodes(nodes, clientId, kVirtualServerAgent)) {
            call.event.Error(call.frame.tag, "DbRemoteExecUtil::GetAccessNodes module failed for client ID [%d]",
                             static_cast<int>(clientId));
        }
        bool warn = false;
        const unsigned long databaseAppType = static_cast<uint32_t>(request.getint64(Q::databaseAppType));
        if (databaseAppType != 0) {
            std::list<unsigned long long> withPackage;
            if (DbRemoteExecUtil::GetAccessNodes(withPackage, clientId, databaseAppType) != 0 || withPackage.empty()) {
                call.event.Error(call.frame.tag,
                                 "DbRemoteExecUtil::GetAccessNodes module failed for client ID [%d], app Type [%d]",
                                 static_cast<int>(clientId), static_cast<int>(databaseAppType));
                warn = true;
            }
        }
        std::string answer;
        for (unsigned long long node : nodes) {
            answer.clear();
            if (getBrowseInventoryForRDSClient(node, request, answer) && !answer.empty()) {
                call.event.DebugLvl(call.frame.tag, 3, "Discovery on Physical client:[%lu] Succeeded.",
                                    static_cast<unsigned long>(node));
                break;
            }
            answer.clear();
        }
        if (answer.empty()) return call.fail(std::string(kFailedToDiscover));
        call.xml = answer;
        if (!warn) return 0;
        App::BrowseRDSInventoryResp response;
        if (int rc = response.unserialize(answer)) {
            call.event.Error(call.frame.tag,
                             "Error, BrowseRDSInventoryResp::unserialize returned error code [%d], xml string [%s].",
                             rc, answer.c_str());
            return 0;
        }
        auto* generic = response.getObjectAccessor<App::GenericResp>(true, App::BrowseRDSInventoryRespFields::response);
        generic->setint64(App::GenericRespFields::warningCode, kPackageWarning);
        generic->setstring(App::GenericRespFields::warningMessage,
                           "No access node has required database packages, backups might fail");
        if (int rc = response.serialize(call.xml, false)) {
            call.event.Error(call.frame.tag, "Error BrowseRDSInventoryResp::serialize failed [%d].", rc);
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        return 0;
    });
    return logged(kRdsBrowse.tag, result, xml);
}

long VirtualizationHandlers::onMsgGetCloudInventoryReq(MessageInfo* info, std::string& xml, unsigned long messageType) {
    if (messageType == kCloudBrowse) return getCloudInventoryBrowse(info, xml) ? 1 : 0;
    if (messageType == kCloudPreview) return getCloudInventoryPreview(info, xml) ? 1 : 0;
    EvDebug::Error(kCloudInventory.tag, "Unknown messageType [%lu]", messageType);
    // An unknown request is answered as a failure, not echoed.
    return runXmlFrame(kCloudInventory, info, xml, nullptr, [&](XmlCall& call) -> long {
        return call.fail("The request type " + std::to_string(messageType) + " is no cloud inventory request.");
    });
}

bool VirtualizationHandlers::getCloudInventoryBrowse(MessageInfo* info, std::string& xml) {
    App::GetCloudInventoryReq request;
    const long result = runXmlFrame(kCloudInventoryBrowse, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = App::GetCloudInventoryReqFields;
        NodeRules rules;
        rules.cloudType = static_cast<int>(request.getint64(Q::cloudType));
        rules.appType = rules.cloudType == kCoordinatorCloud ? kCloudAgent : kVirtualServerAgent;
        rules.instanceId =
            idOf(request.getObjectAccessor(false, Q::subclient), KzEntities::SubClientEntityFields::instanceId);
        rules.clientId = idOf(request.getObjectAccessor(false, Q::client), KzEntities::ClientEntityFields::clientId);
        rules.members = request.getObjectAccessor(false, Q::memberServers);
        if (rules.members && !rules.members->isSet(App::MemberServersFields::servers)) rules.members = nullptr;
        rules.membersFirst = true;
        call.event.DebugLvl(call.frame.tag, 10, "recvd request for instanceId [%d]",
                            static_cast<int>(rules.instanceId));
        if (!mayBrowse(call, rules.clientId, rules.instanceId)) return 1;
        std::list<unsigned long long> nodes;
        if (!accessNodes(call, rules, nodes)) return 1;
        return firstCloudAnswer(call, *this, nodes, request, rules.cloudType == kCoordinatorCloud);
    });
    logged(kCloudInventoryBrowse.tag, result, xml);
    return result != 0;
}

bool VirtualizationHandlers::getCloudInventoryPreview(MessageInfo* info, std::string& xml) {
    App::PreviewCloudInventoryReq request;
    const long result = runXmlFrame(kCloudInventoryPreview, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = App::PreviewCloudInventoryReqFields;
        NodeRules rules;
        rules.instanceId =
            idOf(request.getObjectAccessor(false, Q::subclient), KzEntities::SubClientEntityFields::instanceId);
        rules.clientId = idOf(request.getObjectAccessor(false, Q::client), KzEntities::ClientEntityFields::clientId);
        rules.members = request.getObjectAccessor(false, Q::memberServers);
        if (!mayBrowse(call, rules.clientId, rules.instanceId)) return 1;
        std::list<unsigned long long> nodes;
        if (!accessNodes(call, rules, nodes)) return 1;
        return firstCloudAnswer(call, *this, nodes, request, false);
    });
    logged(kCloudInventoryPreview.tag, result, xml);
    return result != 0;
}

long VirtualizationHandlers::onMsgBrowseCloudInventoryReq(MessageInfo* info, std::string& xml) {
    EVGui::GetBrowseInventoryReq request;
    const long result = runXmlFrame(kOracleBrowse, info, xml, &request, [&](XmlCall& call) -> long {
        namespace A = EVGui::AppIdFields;
        auto* appId = request.getObjectAccessor<EVGui::AppId>(true, EVGui::GetBrowseInventoryReqFields::appId);
        const unsigned long instanceId = idOf(appId, A::instanceId);
        unsigned long clientId = idOf(appId, A::clientId);
        call.event.DebugLvl(call.frame.tag, 6, "recieved request [%s] for instanceId[%d], clientId [%d]",
                            call.xml.c_str(), static_cast<int>(instanceId), static_cast<int>(clientId));
        if (!clientOf(call, instanceId, clientId)) return 1;
        if (!mayBrowse(call, clientId, instanceId)) return 1;
        if (!isClientAtOrAboveRelease(clientId, kCloudRelease, nullptr))
            return call.fail(std::string("Oracle Cloud browse is not supported for clients below version 11"));
        OracleCloudInstance instance(instanceId);
        std::string proxies;
        if (int rc = instance.getProxyServers(proxies, nullptr)) {
            call.event.Error(call.frame.tag, "Error [%d] returned from getProxyServers for instance [%lu].", rc,
                             instanceId);
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        App::CloudAppsInstanceType cloudAppType{};
        if (int rc = instance.getInstanceType(cloudAppType, nullptr)) {
            call.event.Error(call.frame.tag, "Error [%d] returned from getInstanceType for instance [%lu].", rc,
                             instanceId);
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        App::GeneralCloudProperties cloud;
        if (int rc = cloud.unserialize(proxies)) {
            call.event.Error(call.frame.tag, "Error [%d] returned from unserialize for proxy servers[%s].", rc,
                             proxies.c_str());
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        if (const auto* list =
                cloud.getlistobject<KzEntities::ClientEntity>(App::GeneralCloudPropertiesFields::proxyServers, false))
            for (const KzEntities::ClientEntity& proxy : *list) {
                const unsigned long node = idOf(&proxy, KzEntities::ClientEntityFields::clientId);
                std::string answer;
                if (getBrowseInventoryForOracleCloudClient(node, request, answer, static_cast<int>(cloudAppType)) &&
                    !answer.empty()) {
                    call.event.DebugLvl(call.frame.tag, 3, "Discovery on Physical client:[%lu] Succeeded.", node);
                    call.xml = answer;
                    return 0;
                }
            }
        return call.fail(std::string(kFailedToDiscover));
    });
    return logged(kOracleBrowse.tag, result, xml);
}
