// The restore destinations of a VM: the hypervisor account the console did
// not send is taken from the instance, an access node that can reach the
// hypervisor gets a destination block (direct session or event-manager
// relay), and its XML answer goes back to the console as it came. One
// request at a time per process (vmClientInfoCS), each try under
// clientInfoCS.

#include "catalogue/AccessNodeRequest.h"
#include "catalogue/SoftwarePackage.h"
#include "catalogue/messages/Common.h"
#include "framework/ClientReplyReader.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/settings/KZGlobalParam.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/MemberServers.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "getVirtualMachineDestination";
constexpr const char* kTryTag = "getVirtualMachineDestForVirtualServerClient";
constexpr const char* kReplyTag = "onMsgVirtualMachineDestyForVirtualServerClient";

constexpr auto kRestoreDestinations =
    XmlFrame::console("getVirtualMachineDestination")
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .lines(kErrorLines);

constexpr int kBrowsePermission = 240, kClientEntity = 3, kSessionReceiveSeconds = 900;
constexpr unsigned long kOptionRelease = 14, kWholeAnswerRelease = 15;
constexpr const char* kDocumentEnd = "</EVGui_VirtualMachineDestination>";

// The block: texts of 1,024 bytes; the forms end at 3,080, 3,096, 4,120 and 6,168 bytes.
constexpr size_t kTextField = 1024, kOldForm = 3080, kShortForm = 3096, kTextAForm = 4120, kFullForm = 6168;

std::string& destinationXml() {
    static std::string text;
    return text;
}

RelayOperation& destinations() {
    static Interprocess record;
    static RelayOperation operation{kReplyTag, HandOverOperation::RestoreDestinations, AccessNode::clientInfoCS,
                                    destinationXml(), record};
    return operation;
}

// The instance types whose account is the instance's own hypervisor account.
bool usesInstanceAccount(unsigned long type) {
    constexpr unsigned long kTypes[] = {101, 102, 103, 501, 601, 701, 801, 901, 1001, 1101, 1201};
    for (unsigned long t : kTypes)
        if (t == type) return true;
    return false;
}

// The password of the first entry of the instance's stored server list.
std::string firstServerPassword(unsigned long instanceId) {
    std::wstring stored;
    InstanceTypeVirtualServer(instanceId).getESXserverBlob(stored, nullptr);
    EVGui::ESXServerDBList list;
    if (stored.empty() || XMLUnserializeWrapper(&list, stored) != 0) return "";
    namespace S = EVGui::ESXServerDBFields;
    auto* servers = list.getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, false);
    if (!servers || servers->empty()) return "";
    return plainTextOf(servers->front().getpstringobject(S::password.pos, S::password.num));
}

// The instance's hypervisor account, its password in stored form; false
// when the password cannot be put in that form.
bool instanceAccount(unsigned long instanceId, std::string& user, std::string& password) {
    InstanceTypeVirtualServer instance(instanceId);
    instance.getVirtualServerUser(user, nullptr);
    std::string plain;
    instance.getVirtualServerPassword(plain, false, nullptr);
    std::vector<char> sealed(2048, '\0');
    unsigned long capacity = sealed.size();
    const bool encrypted = KZPassword().encrypt(plain.c_str(), sealed.data(), &capacity) != 0;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (encrypted) password.assign(sealed.data(), capacity);
    OPENSSL_cleanse(sealed.data(), sealed.size());
    return encrypted;
}

bool packageInstalled(unsigned long clientId) {
    KZInstalledPackages packages(nullptr);
    bool installed = false;
    packages.IsPackageInstalled(clientId, SoftwarePackage::FileSystemCore, installed);
    if (!installed) packages.IsPackageInstalled(clientId, SoftwarePackage::FileSystemCoreUnix, installed);
    return installed;
}

void put32(std::vector<char>& block, size_t at, uint32_t value) { std::memcpy(block.data() + at, &value, 4); }

bool putText(std::vector<char>& block, size_t at, const std::string& text) {
    if (text.size() >= kTextField) return false;
    std::memcpy(block.data() + at, text.data(), text.size());
    return true;
}

}  // namespace

bool VirtualizationHandlers::getVirtualMachineDestForVirtualServerClient(
    unsigned long long clientId, std::string serverName, std::string userName, std::string password, int option,
    unsigned long long instanceType, unsigned int instanceId, std::string textA, bool flag, std::string textB,
    std::string textC) {
    const unsigned long node = static_cast<unsigned long>(clientId);
    std::vector<char> block(kFullForm, '\0');
    const auto wipe = [&] {
        OPENSSL_cleanse(block.data(), block.size());
        OPENSSL_cleanse(password.data(), password.size());
    };
    size_t size = kOldForm;
    bool fits = putText(block, 8, serverName) && putText(block, 8 + kTextField, userName) &&
                putText(block, 8 + 2 * kTextField, password);
    if (isClientAtOrAboveRelease(node, kOptionRelease, nullptr)) {
        put32(block, 3080, static_cast<uint32_t>(option));
        put32(block, 3084, static_cast<uint32_t>(instanceType));
        put32(block, 3088, instanceId);
        size = !textB.empty() ? kFullForm : textA.empty() ? kShortForm : kTextAForm;
        fits = fits && putText(block, 3092, textA) && putText(block, 4117, textB) && putText(block, 5141, textC);
        block[4116] = flag ? 1 : 0;
    }
    if (!fits) {
        EvDebug::Error(kTryTag, "%s", "A text of the destination request is 1024 bytes or longer");
        wipe();
        return false;
    }
    RelayOperation& operation = destinations();
    const HandOverNames& names = handOverNames(operation.names);
    {
        std::lock_guard<std::mutex> lock(operation.record.guard);
        operation.collected.clear();
    }
    openResponseEvent(operation.record, names);
    const unsigned long type = AccessNodeRequest::RestoreDestinations;
    bool sent = false;
    if (ShouldTalkToKZD(node)) {
        CKzNetwork session;
        if (AttemptSessionAttach(session, node) != 1) {
            EvDebug::Error(kTryTag, "%s", "AttemptSessionAttach Failed");
        } else {
            EvReturnData sender;
            sender.setKZSession(&session);
            sent = sender.SendThroughKzsession(type, block.data(), size) == 1;
            if (!sent) {
                sender.InitKZSessionCallback(KZSessionCallbackImpl);
                sent = sender.SendThroughKzsession(type, block.data(), size) == 1;
            }
            if (!sent) EvDebug::Error(kTryTag, "%s", "Failed");
            if (sent) ReadResponseFromKzsession(session, kSessionReceiveSeconds);
        }
    } else {
        sent = sendThroughEventManager(kTryTag, static_cast<unsigned int>(node), type, block.data(), size) ==
               RelaySend::Sent;
    }
    wipe();
    if (!sent) {
        closeResponseEvent(operation.record);
        return false;
    }
    std::string handedOver;
    if (!awaitRelayReply(kTryTag, operation.record, names, &handedOver, nullptr)) return false;
    if (!handedOver.empty()) {
        std::lock_guard<std::mutex> lock(operation.record.guard);
        operation.collected = handedOver;
    }
    return true;
}

void VirtualizationHandlers::onMsgVirtualMachineDestyForVirtualServerClient(MessageInfo* info) {
    collectRelayReply(destinations(), info);
}

long VirtualizationHandlers::getVirtualMachineDestination(MessageInfo* info, std::string& xml) {
    EVGui::GetVirtualMachineDestinationsReq request;
    bool decoded = false;
    const long code = runXmlFrame(kRestoreDestinations, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = EVGui::GetVirtualMachineDestinationsReqFields;
        namespace I = KzEntities::InstanceEntityFields;
        namespace U = Common::UserPasswordFields;
        EvEvent& event = call.event;
        decoded = true;
        const auto answerError = [&](const auto& failure) {
            event.Error(kTag, "%s", "sending xml error to gui");
            return call.fail(failure);
        };
        KzCriticalSectionLock requests(&AccessNode::vmClientInfoCS);
        const auto* instanceEntity = request.getObjectAccessor<KzEntities::InstanceEntity>(false, Q::instance);
        const unsigned long instanceId =
            instanceEntity ? static_cast<uint32_t>(instanceEntity->getint64(I::instanceId)) : 0;
        const unsigned long entityClient = instanceEntity && instanceEntity->isSet(I::clientId)
                                               ? static_cast<uint32_t>(instanceEntity->getint64(I::clientId))
                                               : 0;
        // The try runs with stored hypervisor accounts: the caller must be allowed to browse the instance live.
        if (call.userId != 0 && instanceEntity) {
            EvAlertEx alert;
            alert.setWhomId(static_cast<long>(call.userId), nullptr);
            alert.setHalvornId(2, nullptr);
            alert.setClientId(static_cast<long>(entityClient), nullptr);
            alert.setappTypeId(106, nullptr);
            alert.setInstanceId(static_cast<long>(instanceId), nullptr);
            std::string refusal;
            if (!ValidateLiveBrowseCheck(info, &alert, kTag, "Application Properties", &refusal))
                return answerError(refusal);
        }
        unsigned long type = 0;
        if (int rc = InstanceTypeVirtualServer(instanceId).getInstanceType(type, nullptr))
            event.Error(kTag, "Error [%d] returned from getInstanceType.", rc);
        if (type == 0)
            type = static_cast<unsigned long>(instanceTypeOfDestinationSelector(request.getint64(Q::vendor)));

        const auto* account = request.getObjectAccessor<Common::UserPassword>(false, Q::account);
        std::string user, password;
        // A password the request sets is used, empty or not.
        const bool passwordGiven = account && account->isSet(U::password);
        if (passwordGiven) password = plainTextOf(account->getpstringobject(U::password.pos, U::password.num));
        if (!passwordGiven) {
            bool restricted = false;
            if (KZGlobalParam().getIsVMRestoreBrowseRestrictionEnabled(restricted) == 0 && restricted) {
                event.DebugLvl(kTag, 3, "%s",
                               "QzGlobalParam is set to enable permission check for restore destination browse.");
                if (instanceEntity) {
                    EvSecurityNew security(nullptr, 0);
                    bool allowed = false;
                    security.hasPermissionForUserOnEntity(allowed, kBrowsePermission, static_cast<int>(call.userId),
                                                          kClientEntity, static_cast<int>(entityClient), 0, 0, 0, 0, 0,
                                                          0, 0, 0);
                    if (!allowed) {
                        event.Error(kTag, "%s", security.getUTF8ErrorMessage().c_str());
                        return answerError(security.getUTF8ErrorMessage());
                    }
                }
            }
            unsigned long accountType = type;
            if (type == static_cast<unsigned long>(VsInstanceType::Xen)) {
                unsigned long instanceClient = 0;
                ClientFromInstanceId().getClientId(instanceId, instanceClient, nullptr);
                accountType = isClientAtOrAboveRelease(instanceClient, kWholeAnswerRelease, nullptr)
                                  ? static_cast<unsigned long>(VsInstanceType::VMwareVCenter)
                                  : static_cast<unsigned long>(VsInstanceType::VMwareHost);
            }
            if (accountType == static_cast<unsigned long>(VsInstanceType::VMwareHost)) {
                password = firstServerPassword(instanceId);
            } else if (usesInstanceAccount(accountType) && !instanceAccount(instanceId, user, password)) {
                event.Error(kTag, "%s", "Unable to encrypt the password.");
                return answerError(std::string("Unable to encrypt the password."));
            }
        }
        const std::string requestUser = account ? account->getstring(U::userName) : "",
                          domain = account ? account->getstring(U::domainName) : "";
        if (!domain.empty() && account->isSet(U::userName)) {
            const char separator = type == static_cast<unsigned long>(VsInstanceType::Vendor12) ? '\\' : '\x12';
            user = domain + separator + requestUser;
            event.DebugLvl(kTag, 3, "Merged domain[%s] and user[%s] with splitter", domain.c_str(),
                           requestUser.c_str());
        } else if (account && account->isSet(U::userName)) {
            user = requestUser;
        }
        const std::string serverName = request.getstring(Q::serverName);
        event.DebugLvl(kTag, 3, "recvd request for server[%s]", serverName.c_str());

        std::list<unsigned long> candidates;
        const unsigned long named = static_cast<uint32_t>(request.getint64(Q::proxyClientId));
        unsigned long instance = instanceId;
        if (named != 0 && packageInstalled(named)) {
            candidates.push_back(named);
        } else if (named == 0 || isClientAtOrAboveRelease(named, kWholeAnswerRelease, nullptr)) {
            getPhysicalClientIds(instance, candidates);
            if (candidates.empty())
                event.Error(kTag, "No Physical clients associated with the instance:[%lu]", instanceId);
            unsigned long instanceClient = 0, release = 0;
            if (named == 0 && candidates.empty() &&
                ClientFromInstanceId().getClientId(instanceId, instanceClient, nullptr) == 0 &&
                isClientAtOrAboveRelease(instanceClient, kOptionRelease, &release) && release == kOptionRelease &&
                packageInstalled(instanceClient))
                candidates.push_back(instanceClient);
        }

        std::string answer;
        for (unsigned long candidate : candidates) {
            KzCriticalSectionLock tries(&AccessNode::clientInfoCS);
            const int option = isClientAtOrAboveRelease(candidate, kOptionRelease, nullptr)
                                   ? static_cast<int>(request.getint64(Q::option))
                                   : 0;
            const bool replied = getVirtualMachineDestForVirtualServerClient(
                candidate, serverName, user, password, option, type, static_cast<unsigned int>(instanceId),
                request.getstring(Q::textA), request.getint64(Q::flag) != 0, request.getstring(Q::textB),
                request.getstring(Q::textC));
            std::string collected;
            {
                std::lock_guard<std::mutex> lock(destinations().record.guard);
                collected.swap(destinationXml());
            }
            if (!replied || collected.empty()) {
                event.Error(kTag, "getVirtualMachineDestForVirtualServerClient on Physical client:[%lu] failed.",
                            candidate);
                continue;
            }
            const size_t end = collected.find(kDocumentEnd);
            if (!isClientAtOrAboveRelease(candidate, kWholeAnswerRelease, nullptr) && end != std::string::npos &&
                collected.size() > end + std::strlen(kDocumentEnd)) {
                collected.resize(end + std::strlen(kDocumentEnd));
                event.DebugLvl(kTag, 7, "Corrected XML response [%s]", collected.c_str());
            }
            answer = collected;
            event.DebugLvl(kTag, 3, "getVirtualMachineDestForVirtualServerClient on Physical client:[%lu] Succeeded.",
                           candidate);
            break;
        }
        OPENSSL_cleanse(password.data(), password.size());
        if (answer.empty()) return answerError(Msg::DiscoveryFailed);
        event.Error(kTag, "%s", "sending xml data to gui");
        xml = answer;
        return 0;
    });
    // The answer of a decoded request, whichever it is, once written.
    if (decoded) EvDebug::DebugLvl(kTag, 3, "serialized xml [%s]", xml.c_str());
    return code;
}
