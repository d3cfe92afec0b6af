// Registration of the VM management plug-in with a vCenter. The server sends
// the plug-in operation to a proxy client of the instance (directly through
// its communications service, or through its event manager) and waits for
// the proxy's reply, which reaches the waiting request through
// mapPluginInfo: one operation per vCenter name at a time.

#include "catalogue/messages/Virtualization.h"
#include "framework/ClientReplyReader.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlErrors.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/JovPluginOperation.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/EvSocket.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZCsl.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/thread/KzCriticalSection.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/MemberServers.h"
#include "virtualization/PluginSyncInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cerrno>
#include <cstring>
#include <list>
#include <memory>
#include <new>

std::map<std::string, PluginSyncInfo> VirtualizationHandlers::mapPluginInfo;
KzCriticalSection VirtualizationHandlers::pluginInfoCS;

namespace {

namespace D = Jov::Record187Fields;
constexpr const char* kFetchTag = "FetchPluginInformation";
constexpr const char* kOperationTag = "PerformPluginOperation";
constexpr const char* kResponseTag = "PluginOperationResponse";

constexpr const char* kPluginFile = "manageVM-plugin.xml";
constexpr const char* kWebConsoleMarker = "webconsole/";
constexpr const char* kDefaultCompany = "Tarnwick";
constexpr const char* kDefaultKeyPrefix = "com.tarnwick";
constexpr const char* kDefaultScriptsExtensionType = "com.vmware.vim.clientscripts";
constexpr const char* kDefaultContact = "support@tarnwick.com";

constexpr unsigned long kPluginRequest = 16055;
constexpr unsigned long kMinimumRelease = 15;
constexpr unsigned long kPasswordCapacity = 1024;
constexpr int kStoredPasswordType = 5;
constexpr int kReaderTimeout = 900;
constexpr int kReplyWaitMs = 300000;
constexpr int kNewEventFlags = 2;
constexpr int kDebugLevel = 5;

constexpr long kNoEventManagerName = 1, kNotSent = 3, kTimedOut = 6;

std::string settingOr(const char* name, const char* fallback) {
    std::string value = fallback;
    KZGlobalParam().get(name, value);
    return value;
}

// The installation's brand name, else the default company name.
std::string companyName() {
    int oemId = 0, miniBrandId = 0;
    if (KZCsl::getOEMID(oemId, miniBrandId) != 0 && miniBrandId == 0) {
        EvDebug::Error(kFetchTag, "%s", "Failed to get OEM Id hence setting the company name to default");
        return kDefaultCompany;
    }
    EvDebug::DebugLvl(kFetchTag, 3, "Found oemID [%d], miniBrandId [%d]", oemId, miniBrandId);
    std::string name;
    KZCsl::getOemName(miniBrandId, name);
    if (name.empty()) {
        EvDebug::Error(kFetchTag, "%s", "Failed to get OEM Name hence setting the company name to default");
        return kDefaultCompany;
    }
    EvDebug::DebugLvl(kFetchTag, 3, "Found oemName [%s]", name.c_str());
    return name;
}

// The host of the plug-in file URL: after the first "//" up to the next ":".
std::string webConsoleHost(const std::string& url) {
    const size_t start = url.find("//");
    if (start == std::string::npos) return {};
    const size_t end = url.find(':', start + 2);
    if (end == std::string::npos) return {};
    return url.substr(start + 2, end - start - 2);
}

// The text of `messageId` in the event's locale, with `argument` when given.
std::string localized(EvEvent& event, unsigned long messageId, const char* argument = nullptr) {
    if (argument) event << argument;
    return event.evPrintf(messageId);
}

// The request of an operation as sent: its locale, vCenter, credentials and the plug-in.
int serializeRequest(const std::string& vCenter, const Common::UserPassword& credentials,
                     Jov::PluginOperation operation, Jov::PluginConfigResp& config, long localeId, std::string& text) {
    Jov::PluginOpWrapperReq request;
    auto* header =
        request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Jov::PluginOpWrapperReqFields::header);
    header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::locale)
        ->setint64(KzEntities::LocaleEntityFields::locale, localeId);
    request.setstring(Jov::PluginOpWrapperReqFields::vCenterName, vCenter);
    request.setObjectAccessor(Jov::PluginOpWrapperReqFields::credentials, credentials);
    Jov::Record188 record;
    record.setint64(Jov::Record188Fields::operation, operation);
    if (const FkMessageBase* plugin = config.getObjectAccessor(false, Jov::PluginConfigRespFields::plugin))
        record.setObjectAccessor(Jov::Record188Fields::plugin, *plugin);
    request.setObjectAccessor(Jov::PluginOpWrapperReqFields::operation, record);
    return request.serialize(text, false);
}

// Sends the request to the proxy: through `network` when the proxy is
// reached directly (`direct`), else through its event manager. 0, or the
// failure's result.
long sendRequest(unsigned long clientId, const char* proxy, const std::string& text, CKzNetwork& network,
                 bool& direct) {
    const auto size = static_cast<unsigned long>(text.size());
    direct = ShouldTalkToKZD(clientId);
    if (direct) {
        if (AttemptSessionAttach(network, clientId) != 1) {
            EvDebug::Error(kOperationTag, "AttemptSessionAttach to [%s] failed", proxy);
            return kNotSent;
        }
        EvReturnData sender;
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        sender.setKZSession(&network);
        if (sender.SendThroughKzsession(kPluginRequest, text.data(), size) != 1) {
            EvDebug::Error(kOperationTag, "SendThroughKzsession to [%s] failed", proxy);
            return kNotSent;
        }
        return 0;
    }
    if (EvSocket::setupConnection(network, proxy, "EvMgrC", "VoVizU", 2) != 1) {
        EvDebug::DebugLvl(kOperationTag, kDebugLevel, "Failed to setup connection to [%s]", proxy);
        return kNotSent;
    }
    const bool sent = EvSocket::sendMessage(network, kPluginRequest, text.data(), size) == 1;
    EvSocket::closeConnection(network);
    if (!sent) {
        EvDebug::Error(kOperationTag, "Failed to send message to [%s]", proxy);
        return kNotSent;
    }
    return 0;
}

// The result of the proxy's reply: its error code and text, or success.
long outcomeOf(Jov::PluginOperationResp& reply, const std::string& pluginUrl, EvEvent& event, std::string& errorText) {
    const FkMessageBase* generic = reply.getObjectAccessor(false, Jov::PluginOperationRespFields::genericResp);
    std::string proxyText;
    const long code = generic ? genericResponseCode(*generic, &proxyText) : 0;
    if (code != 0) {
        if (!proxyText.empty()) errorText = proxyText;
        event << pluginUrl.c_str();
        event.CriticalEvent(Msg::PluginOperationFailed, 0, 0);
        return code;
    }
    if (!generic)
        EvDebug::Debug(kOperationTag, "%s", "No information in response from proxy client, assuming success.");
    event.InfoEvent(Msg::PluginOperationCompleted, 0, 0);
    return 0;
}

}  // namespace

long VirtualizationHandlers::FetchPluginInformation(Jov::PluginConfigResp& config) {
    KZGlobalParam params;
    std::string contact = settingOr(VM_PLUGIN_DEFAULT_CONTACT, kDefaultContact);
    std::string url;
    if (params.getWebConsoleURL(url) != 0) {
        EvDebug::Error(kFetchTag, "%s", "The web console URL is not set");
        return -1;
    }
    // A parameter that is not stored keeps the default address; an unreadable one leaves none.
    if (int read = params.get(EXTENSION_ADMIN_EMAIL, contact); read != 0 && read != KZGP_NOT_FOUND) contact.clear();
    const size_t marker = url.rfind(kWebConsoleMarker);
    if (marker == std::string::npos) {
        EvDebug::Error(kFetchTag, "The web console URL [%s] holds no [%s]", url.c_str(), kWebConsoleMarker);
        return -1;
    }
    const std::string baseUrl = url.substr(0, marker + std::strlen(kWebConsoleMarker));
    const std::string pluginUrl = baseUrl + kPluginFile;
    const std::string host = webConsoleHost(pluginUrl);
    config.setstring(Jov::PluginConfigRespFields::fileName, kPluginFile);

    EvEvent event;
    Jov::Record187 plugin;
    plugin.setstring(D::companyName, companyName());
    plugin.setstring(D::pluginKey, settingOr(VM_PLUGIN_KEY_PREFIX, kDefaultKeyPrefix) + ".ManageVM");
    plugin.setstring(D::label, localized(event, Msg::VmManagementLabel));
    plugin.setstring(D::summary, localized(event, Msg::VmManagementSummary, host.c_str()));
    plugin.setstring(D::contactEmail, contact);
    plugin.setstring(D::clientScriptsExtensionType,
                     settingOr(VM_PLUGIN_SCRIPTS_EXTENSION_TYPE, kDefaultScriptsExtensionType));
    plugin.setstring(D::descriptionVersion, "1.0");
    plugin.setstring(D::pluginFileUrl, pluginUrl);
    plugin.setstring(D::webConsoleBaseUrl, baseUrl);
    plugin.setstring(D::pluginVersion, "4.0.1");
    config.setObjectAccessor(Jov::PluginConfigRespFields::plugin, plugin);
    EvDebug::DebugLvl(kFetchTag, kDebugLevel, "Exit - errorCode [%ld]", 0L);
    return 0;
}

long VirtualizationHandlers::PerformPluginOperation(unsigned long instanceId, Jov::PluginOperation operation,
                                                    long long requestValue, std::string& errorText) {
    EvDebug::DebugLvl(kOperationTag, kDebugLevel, "Enter - instanceId [%lu], operation[%d]", instanceId,
                      static_cast<int>(operation));
    EvEvent event;
    event.setLocaleId(requestValue);
    InstanceTypeVirtualServer instance(instanceId);
    std::string vCenter, user, password;
    unsigned long clientId = 0;
    auto unreadable = [&](long code) {
        errorText = localized(event, Msg::VCenterInstanceNotRead);
        return code;
    };
    if (long code = instance.getVirtualServerHost(vCenter, nullptr)) {
        EvDebug::Error(kOperationTag, "Error [%ld] fetching vCenter name from instance [%lu]", code, instanceId);
        return unreadable(code);
    }
    if (long code = instance.getVirtualServerUser(user, nullptr)) {
        EvDebug::Error(kOperationTag, "getVirtualServerUser failed [%ld]", code);
        return unreadable(code);
    }
    if (long code = instance.getVirtualServerPassword(password, false, nullptr)) {
        EvDebug::Error(kOperationTag, "getVirtualServerPassword failed [%ld]", code);
        return unreadable(code);
    }
    if (long code = ClientFromInstanceId().getClientId(instanceId, clientId, nullptr)) {
        std::fill(password.begin(), password.end(), '\0');
        EvDebug::Error(kOperationTag, "Error [%ld] fetching client Id from instance [%lu]", code, instanceId);
        return unreadable(code);
    }

    // The clear password lives only for its encryption.
    char sealed[kPasswordCapacity] = {};
    unsigned long capacity = sizeof sealed;
    const bool encrypted = KZPassword().encrypt(password.c_str(), sealed, &capacity) != 0;
    std::fill(password.begin(), password.end(), '\0');
    if (!encrypted) {
        EvDebug::Error(kOperationTag, "The password of instance [%lu] could not be encrypted", instanceId);
        return unreadable(static_cast<long>(Msg::VCenterInstanceNotRead));
    }
    Common::UserPassword credentials;
    credentials.setstring(Common::UserPasswordFields::userName, user);
    credentials.setpstringobject(Common::UserPasswordFields::password,
                                 FkProtectedText{std::string(sealed, capacity), kStoredPasswordType});

    // A client too old or without proxies sends nothing; one whose release or
    // proxies cannot be read fails the operation.
    std::list<unsigned long> proxies;
    unsigned long release = 0;
    int releaseRead = 0, proxiesRead = 0;
    const bool recent = isClientAtOrAboveRelease(clientId, kMinimumRelease, &release, &releaseRead);
    if (releaseRead != 0 && releaseRead != kEntityNotFound) {
        EvDebug::Error(kOperationTag, "Error [%d] reading the release of client [%lu]", releaseRead, clientId);
        return unreadable(releaseRead);
    }
    if (!recent || !getPhysicalClientIds(instanceId, proxies, &proxiesRead)) {
        if (proxiesRead != 0) {
            EvDebug::Error(kOperationTag, "Error [%d] reading the proxies of instance [%lu]", proxiesRead, instanceId);
            errorText = localized(event, Msg::PluginAccessNodeNotPrepared);
            return proxiesRead;
        }
        EvDebug::DebugLvl(kOperationTag, kDebugLevel,
                          "Nothing sent for instance [%lu]: client release [%lu] or no proxies", instanceId, release);
        return 0;
    }
    long result = 0;
    for (unsigned long proxy : proxies) {
        errorText.clear();
        result = PerformPluginOperation(proxy, vCenter, credentials, operation, requestValue, errorText);
        if (result == 0) break;
        EvDebug::DebugLvl(kOperationTag, kDebugLevel,
                          "Failed to PerformPluginOperation on proxy client [%d] ErrStr:[%s]", static_cast<int>(proxy),
                          errorText.c_str());
    }
    EvDebug::DebugLvl(kOperationTag, kDebugLevel, "Exit - errorCode [%ld]", result);
    return result;
}

long VirtualizationHandlers::PerformPluginOperation(unsigned long clientId, const std::string& vCenter,
                                                    const Common::UserPassword& credentials,
                                                    Jov::PluginOperation operation, long long requestValue,
                                                    std::string& errorText) {
    EvDebug::DebugLvl(kOperationTag, kDebugLevel, "Enter - clientId [%lu], vCenter [%s], operation[%d]", clientId,
                      vCenter.c_str(), static_cast<int>(operation));
    EvEvent event;
    event.setLocaleId(requestValue);
    Jov::PluginConfigResp config;
    if (long code = FetchPluginInformation(config)) {
        EvDebug::Error(kOperationTag, "Error in fetching plugin information [%ld]", code);
        errorText = localized(event, Msg::PluginDescriptionNotBuilt);
        return Msg::PluginDescriptionNotBuilt;
    }
    char proxy[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), proxy);
    if (proxy[0] == '\0') {
        EvDebug::Error(kOperationTag,
                       "Error [%ld] fetching mangled client name or client host name for client Id [%lu]",
                       kNoEventManagerName, clientId);
        errorText = localized(event, Msg::PluginAccessNodeNotPrepared);
        return kNoEventManagerName;
    }
    std::unique_ptr<FXEvent> waiter(new (std::nothrow) FXEvent(kNewEventFlags));
    if (!waiter) {
        EvDebug::Error(kOperationTag, "Error while creating an event [%ld]", static_cast<long>(ENOMEM));
        errorText = localized(event, Msg::PluginAccessNodeNotPrepared);
        return ENOMEM;
    }
    {
        KzCriticalSectionLock lock(&pluginInfoCS);
        if (!mapPluginInfo.emplace(vCenter, PluginSyncInfo{waiter.get(), {}}).second) {
            EvDebug::Error(kOperationTag, "Someone is already modifying vCenter [%s]", vCenter.c_str());
            errorText = localized(event, Msg::PluginOperationBusy, vCenter.c_str());
            return Msg::PluginOperationBusy;
        }
    }

    const std::string pluginUrl = config.getObjectAccessor(true, Jov::PluginConfigRespFields::plugin)
                                      ->getstring(Jov::Record187Fields::pluginFileUrl);
    long result = 0;
    std::string text;
    if (serializeRequest(vCenter, credentials, operation, config, event.getLocaleId(), text) != 0) {
        EvDebug::Error(kOperationTag, "%s", "XML serialize failed");
        errorText = kUnserializeFailedText;
        result = kXmlUnserializeFailed;
    } else {
        CKzNetwork network;
        bool direct = false;
        result = sendRequest(clientId, proxy, text, network, direct);
        if (result != 0) {
            errorText = localized(event, Msg::AccessNodeEventManagerNotReached);
        } else {
            EvDebug::Debug(kOperationTag,
                           "Sent plugin operation request to client [%s], waiting for response for 5 mins.", proxy);
            // The reader hands the reply of a direct connection to PluginOperationResponse.
            if (direct) ReadResponseFromKzsession(network, kReaderTimeout);
        }
    }
    if (result == 0) {
        if (waiter->WaitForSet(scaledTimeoutMs(kReplyWaitMs)) == FXEvent::kTimedOut) {
            EvDebug::Error(kOperationTag, "%s", "Timed out waiting for response");
            errorText = localized(event, Msg::PluginAccessNodeTimedOut);
            result = kTimedOut;
        } else {
            Jov::PluginOperationResp reply;
            {
                KzCriticalSectionLock lock(&pluginInfoCS);
                reply = mapPluginInfo.find(vCenter)->second.reply;
            }
            result = outcomeOf(reply, pluginUrl, event, errorText);
        }
    }
    {
        // Removed before the event goes, so that no reply reaches a destroyed event.
        KzCriticalSectionLock lock(&pluginInfoCS);
        mapPluginInfo.erase(vCenter);
    }
    waiter.reset();
    EvDebug::DebugLvl(kOperationTag, kDebugLevel, "Exit - errorCode [%ld]", result);
    return result;
}

void VirtualizationHandlers::PluginOperationResponse(MessageInfo* info) {
    std::string xml;
    if (!appendTextItems(kResponseTag, info, xml)) return;
    EvDebug::DebugLvl(kResponseTag, 7, "Got XML message [%s]", xml.c_str());
    Jov::RegisterSubsystem();
    Jov::PluginOpWrapperResp response;
    if (int code = response.unserialize(xml)) {
        EvDebug::Error(kResponseTag, "XML unserialize failed [%d]", code);
        return;
    }
    const std::string vCenter = response.getstring(Jov::PluginOpWrapperRespFields::vCenterName);
    KzCriticalSectionLock lock(&pluginInfoCS);
    auto waiting = mapPluginInfo.find(vCenter);
    if (waiting == mapPluginInfo.end()) {
        EvDebug::DebugLvl(kResponseTag, 3, "No operation waits for vCenter [%s]; the reply is dropped",
                          vCenter.c_str());
        return;
    }
    waiting->second.reply =
        *response.getObjectAccessor<Jov::PluginOperationResp>(true, Jov::PluginOpWrapperRespFields::response);
    waiting->second.waiter->Set();
}
