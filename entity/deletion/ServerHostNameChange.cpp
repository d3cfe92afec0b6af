// The central server's own host name: verified, agreed by the other central
// servers, changed in the database and the server's local settings (the
// database change undone when the settings cannot be written), then the web
// console URL, the firewall, a work item per changed client, the audit, and
// the other central servers told to follow.

#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ClientNameControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/UrlHostName.h"
#include "platform/entity/configuration/KzNameChange.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/KZHostByName.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;

constexpr const char* kTag = "EvAppMgr::changeOQHostName";
constexpr const char* kLongTag = "bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*)";
constexpr const char* kConsentTag = "EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes";
constexpr long kOthersRefusedCode = 16;
constexpr int kHostNameOperation = 0x54000110, kChanged = 0x5500020D, kNotChanged = 0x5500020E;
constexpr int kPassedOver = 0x6A00004F;
constexpr unsigned long kServerClient = 2;
constexpr unsigned long kWebConsolePackage = 726, kWebServerPackage = 252;
constexpr int kNameChangeToken = 34;  // WORK_TOKEN_UPDATE_NAME_CHANGE
constexpr long kHostNameChange = 1;   // the work item's kind of name change
constexpr size_t kMessageBuffer = 1024;
constexpr const char* kWebConsoleUrl = "WebConsoleURL";

bool installedOnServer(unsigned long package) {
    bool installed = false;
    return KZInstalledPackages(nullptr).IsPackageInstalled(kServerClient, package, installed) == 0 && installed;
}

void auditHostName(int userId, int outcome, const std::string& oldHost, const std::string& newHost) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kHostNameOperation, userId);
    EvMessageContainer entry;
    entry.SetMessageID(outcome, true);
    entry << oldHost.c_str() << newHost.c_str();
    audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}

void updateWebConsoleUrl(EvEvent& event, const std::string& oldHost, const std::string& newHost) {
    KZGlobalParam parameters;
    std::string url;
    if (parameters.get(kWebConsoleUrl, url)) return;
    std::string changed = url;
    ReplaceHostNameInURL(changed, oldHost, newHost, true);
    if (changed == url) return;
    if (parameters.set(kWebConsoleUrl, changed))
        event.Error(kLongTag, "Failed to update Web Console URL in QzGlobalParam");
    else
        event.Error(kLongTag, "Updated Web Console URL [%s] in QzGlobalParam", changed.c_str());
}

void queueNameChangeWork(EvEvent& event, const std::vector<unsigned long>& clients) {
    App::ProcessNameChangeWorkQueueParam parameter;
    parameter.setint64(App::ProcessNameChangeWorkQueueParamFields::nameChangeKind, kHostNameChange);
    std::string parameterXml;
    parameter.serialize(parameterXml, false);
    for (const unsigned long clientId : clients)
        if (CWorkQueueRequest::SubmitWorkQueueRequest(kNameChangeToken, clientId, 0, parameterXml, nullptr, false,
                                                      false, false) != 1)
            event.Error(kLongTag,
                        "Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [%lu].",
                        clientId);
}

}  // namespace

bool EntityDeletionHandlers::CanOQHostNameBeChangedOnAllRarazizes(const std::string& newHostName, bool force,
                                                                  char* message, std::string& names) {
    std::map<uint64_t, EvMessageContainer> results;
    const int outcome =
        force ? ODSHJMClientForRemoteOQ::ChangeNameOnAllRarazizesForClient(kServerClient, nullptr, newHostName, results)
              : ODSHJMClientForRemoteOQ::CanNameBeChangedOnAllRarazizesForClient(kServerClient, nullptr, newHostName,
                                                                                 results, false);
    if (outcome == 1) return true;
    EvEvent event;
    bool first = true;
    for (const auto& [halvornId, result] : results) {
        if (result.GetMessageID() == kPassedOver) continue;
        std::string alias;
        KZHalvorn(static_cast<unsigned long>(halvornId)).getAliasName(alias);
        event.Error(kConsentTag, "Cannot change OQ Host Name in OQ [%s]. MessageID [%d]", alias.c_str(),
                    result.GetMessageID());
        names += alias + ", ";
        if (first && message) {
            event.AppendArguments(result.GetArguments());
            event.evPrintf(static_cast<unsigned long>(result.GetMessageID()), message, kMessageBuffer, 0);
        }
        first = false;
    }
    if (!names.empty()) names.resize(names.size() - 2);
    event.Error(kConsentTag, "HJM API returned failure. force=[%s]", force ? "true" : "false");
    return false;
}

bool EntityDeletionHandlers::changeOQHostName(void* requestPointer, void* responsePointer, EvAlertEx* alert,
                                              FrameTransaction&) {
    auto& request = *static_cast<EVGui::ClientNameControlReq*>(requestPointer);
    auto& response = *static_cast<EVGui::ClientNameControlResp*>(responsePointer);
    EvEvent event;
    KzNameChange helper(true, nullptr);
    const int userId = static_cast<int>(alert->getWhomId());
    const std::string newHost = request.getstring(Req::newName);
    const std::string oldHost = request.getstring(Req::oldName);
    const auto fail = [&](unsigned long messageId) {
        setNameControlFailure(response, event, messageId);
        return false;
    };

    std::string address;
    if (KZ_gethostbyname(newHost, KZ_preferredAddressFamily(), address)) {
        event.Error(kTag, "The new OQ host is invalid: %s.", newHost.c_str());
        return fail(Msg::CentralServerHostNameInvalid);
    }
    const int verified = helper.setOptHostName(newHost, oldHost);
    if (verified == KzNameChange::kRefused) {
        event.Error(kTag, "Failed to set client names: %s.", helper.getErrorString().c_str());
        return fail(Msg::CentralServerHostNameInvalid);
    }
    if (verified == KzNameChange::kNothingToChange) {
        event.Error(kTag, "Verifying input names returned message [%s]", helper.getErrorString().c_str());
        return true;
    }
    if (!request.getint64(Req::skipOtherServers)) {
        char refusal[kMessageBuffer] = {};
        std::string names;
        if (!CanOQHostNameBeChangedOnAllRarazizes(newHost, false, refusal, names)) {
            event.Error(
                kTag,
                "CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on "
                "other Rarazizers");
            event << names << refusal;
            setNameControlOutcome(response, kOthersRefusedCode, event.evPrintf(Msg::CentralServersNotFollowing));
            return false;
        }
    }
    const bool webConsole = installedOnServer(kWebConsolePackage);
    if (installedOnServer(kWebServerPackage)) helper.setOptWebServerNameChange(true);
    helper.setUpdateOQHostName(false);

    std::vector<unsigned long> clients;
    if (!helper.doNameChangeGUI_DBUpdate(clients)) {
        event.Error(kTag, "Name Change failed to update OQ DB on Rarazizer: %s.", helper.getErrorString().c_str());
        helper.doNameChangeDBRollBack();
        auditHostName(userId, kNotChanged, oldHost, newHost);
        return fail(Msg::CentralServerNameNotChanged);
    }
    if (!helper.doNameChangeGUI_OQUpdate()) {
        event.Error(kTag, "Name Change failed to update OQ registry on Rarazizer: %s.",
                    helper.getErrorString().c_str());
        if (!helper.doNameChangeDBRollBack())
            event.Error(kTag, "Name Change failed to roll back OQ DB on Rarazizer: %s.",
                        helper.getErrorString().c_str());
        auditHostName(userId, kNotChanged, oldHost, newHost);
        return fail(Msg::CentralServerHostNameNotSet);
    }
    if (webConsole) updateWebConsoleUrl(event, oldHost, newHost);
    KzFwCtrlClnt firewall;
    if (firewall.pullAndSave(true, true, true, true)) event.Error(kTag, "%s", firewall.lastError().c_str());
    if (firewall.checkAndRotateCerts()) event.Error(kTag, "%s", firewall.lastError().c_str());
    queueNameChangeWork(event, clients);
    auditHostName(userId, kChanged, oldHost, newHost);

    setNameControlOutcome(response, kNameControlDone, "");
    std::string names;
    if (!CanOQHostNameBeChangedOnAllRarazizes(newHost, true, nullptr, names) && !names.empty()) {
        const std::string text =
            "This server is renamed to [" + newHost + "], but these central servers did not follow: " + names + ".";
        event.Error(kTag, "%s", text.c_str());
        setNameControlOutcome(response, kNameControlDone, text);
    }
    return true;
}
