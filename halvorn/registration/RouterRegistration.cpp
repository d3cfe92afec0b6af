#include "halvorn/registration/RouterRegistration.h"

#include "Db/Proc/MHJ_SaveRedirectsForRouterOQ.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "db/wrappers/SprocWrapper.h"
#include "halvorn/registration/RemoteHandshake.h"
#include "msg/App.h"
#include "msg/Farvik2.h"
#include "platform/db/DBtran.h"
#include "platform/entity/configuration/LibConfig_MHJ.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/IHJSGenericMessage.h"

#include <memory>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kRouterOperation = 54, kMetadataKind = 1;
constexpr long long kRouterMetadataState = 3;
constexpr long kLocalHalvorn = 2;

namespace Metadata = App::HalvornMetadataFields;

int failure(std::string& text, const std::string& line) {
    text = line;
    EvDebug::Error(kTag, "%s", line.c_str());
    return -1;
}

// The router's answer: its metadata and default configuration.
struct RouterAnswer {
    App::HalvornMetadata metadata;
    std::string configuration;
};

// The offer of operation 54 and the router's reply.
int askRouter(RemoteHandshake& remote, const RouterRole& role, LibConfig_MHJ& library, RouterAnswer& answer,
              std::string& text) {
    App::HalvornMetadata local;
    if (library.GetHalvornMetadata(kMetadataKind, local) != 0)
        return failure(text, "Failed to get local halvorn metadata to Exchange certificate");
    std::string metadata;
    if (local.serialize(metadata, false) != 0) {
        EvDebug::Error(kTag, "%s", "Error: Failed to serialize from App::HalvornMetadata to metadataStr");
        return -1;
    }
    IHJSGenericMessage request;
    request.setint64(Farvik2::IHJFGenericMessageFields::operation, kRouterOperation);
    request.addStringArg("HalvornMetadata", metadata);
    request.addIntegerArg("isGlobalIDPHalvorn", role.identityProvider ? 1 : 0);
    request.addIntegerArg("IsGlobalWebConsoleConfigured", role.webConsole ? 1 : 0);
    std::string configuration;
    if (library.GetDefaultHalvornConfiguration(configuration) != 0)
        return failure(text, "Failed to get default halvorn configuration.");
    request.addStringArg("DefaultHalvornConfiguration", configuration);

    IHJSGenericPreInstallMessage wrapped;
    wrapped.SetMessage(request);
    std::unique_ptr<FkMessageBase> received;
    if (long failed = remote.call(wrapped, received)) return static_cast<int>(failed);
    IHJSGenericMessage reply;
    IHJSGenericPreInstallMessage carried;
    if (received->getTagID() == carried.getTagID())
        carried.setstring(Farvik2::IHJFGenericPreInstallMessageFields::message,
                          received->getstring(Farvik2::IHJFGenericPreInstallMessageFields::message));
    carried.GetMessage(reply);
    const std::string routerMetadata = reply.getStringArg("HalvornMetadata");
    if (reply.getIntegerArg("errorCode") != 0) {
        text = reply.getStringArg("errorStr");
        return -1;
    }
    if (answer.metadata.unserialize(routerMetadata) != 0) {
        EvDebug::Error(kTag, "%s", "Error: Failed to unserialize from metadataStr to App::HalvornMetadata");
        return -1;
    }
    answer.configuration = reply.getStringArg("DefaultHalvornConfiguration");
    return 0;
}

// The router's redirect rules through MHJ_SaveRedirectsForRouterOQ on `tran`.
int saveRedirects(const RouterRole& role, RouterAnswer& answer, DBtran& tran, std::string& text) {
    const std::string extra = answer.configuration.empty() ? answer.metadata.getstring(Metadata::configuration) : "";
    App::RedirectRules redirects;
    if (auto* given = answer.metadata.getObjectAccessor<App::RedirectRules>(false, Metadata::redirectRules))
        redirects = *given;
    std::string rules;
    if (redirects.serialize(rules, false) != 0) {
        EvDebug::Error(kTag, "%s", "Error: Failed to serialize from App::RedirectRules to redirectRulesXML");
        return -1;
    }
    const std::string guid = answer.metadata.getstring(Metadata::halvornGUID);
    EvDebug::Debug(kTag,
                   "Input to MHJ_SaveRedirectsForRouterOQ SP redirectRulesXML  :[%s] , halvornGUID :[%s] , "
                   "isRouterHalvornConfiguredAsGlobalIDP :[%d]",
                   rules.c_str(), guid.c_str(), role.identityProvider ? 1 : 0);
    SprocWrapper<MHJ_SaveRedirectsForRouterOQ, MHJ_SaveRedirectsForRouterOQ_t> procedure(kTag, &tran);
    procedure.getCursor()->setValues(rules.c_str(), guid.c_str(), role.identityProvider ? 1 : 0,
                                     static_cast<int>(role.userId), role.userName.c_str(), extra.c_str());
    std::string result;
    if (procedure.getXMLFromCursor(result, nullptr, false, false) != 0) {
        text = procedure.getErrorString();
        return -1;
    }
    App::GenericResp saved;
    if (saved.unserialize(result) != 0) {
        EvDebug::Error(kTag, "%s", "Error: Failed to unserialize from redirectRulesXML to App::GenericResp");
        return -1;
    }
    std::string refusal;
    if (genericResponseCode(saved, &refusal) == 0) return 0;
    text = refusal;
    return -1;
}

}  // namespace

int registerWithRouter(RemoteHandshake& remote, const RouterRole& role, DBtran& tran, std::string& text) {
    EvSecurityCheck security(role.requestValue);
    if (security.canManageRarazize(role.userId, kLocalHalvorn) != 1) {
        EvDebug::Error(kTag, "User[%lu] does not have[Administrative Management] permissions for Rarazize",
                       role.userId);
        text = security.getResponseString();
        return -1;
    }
    // The firewall stage may have left the registration's transaction open.
    if (!tran.isStarted())
        if (tran.startTran() != 0) return failure(text, tran.errorText());
    LibConfig_MHJ library(&tran);
    RouterAnswer answer;
    if (int rc = askRouter(remote, role, library, answer, text)) return rc;
    if (int rc = saveRedirects(role, answer, tran, text)) return rc;
    answer.metadata.setint64(Metadata::state, kRouterMetadataState);
    if (library.AddHalvornMetaData(kMetadataKind, answer.metadata, false) != 0) {
        EvDebug::Error(kTag, "%s", "Error while adding the certificate");
        text = EvEvent().evPrintf(Msg::RouterMetadataNotStored);
        return -1;
    }
    if (!answer.configuration.empty() && library.SetDefaultHalvornConfiguration(answer.configuration) != 0)
        return failure(text, "Failed to set default halvorn configuration.");
    // The commit holds the firewall stage's rules too; one that fails fails the registration.
    if (tran.commitTran() != 0) return failure(text, tran.errorText());
    return 0;
}
