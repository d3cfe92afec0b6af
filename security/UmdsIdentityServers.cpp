// The console's identity servers: the SAML applications registered on
// clients, then the directory providers, in one reply.

#include "catalogue/messages/Common.h"
#include "framework/HandlerTable.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "security/EvAppUMDS.h"
#include "security/SecurityHandlers.h"

#include <vector>

namespace {

constexpr const char* kTag = "getIdentityServers";
constexpr int64_t kProvidersOfCaller = 3;
constexpr int64_t kListApplications = 1, kSamlApplications = 2;
constexpr int64_t kSamlApplication = 1, kDirectoryProvider = 2;
constexpr int64_t kRestrictedServiceType = 12, kSignInFlag = 8;

namespace Server = App::IdentityServerFields;
namespace Provider = App::UMDSProviderFields;
namespace ShortName = App::UMDSProviderShortNameFields;
namespace ThirdParty = App::ClientThirdPartyAppPropFields;

struct Failure {
    long code = 0;
    std::string text;
};

// `field` of `from` copied into `to`, when `from` carries it.
void copyInt(const FkMessageBase& from, const FkField& field, FkMessageBase& to, const FkField& target) {
    if (from.isSet(field)) to.setint64(target, from.getint64(field));
}
void copyText(const FkMessageBase& from, const FkField& field, FkMessageBase& to, const FkField& target) {
    if (from.isSet(field)) to.setstring(target, from.getstring(field));
}

App::UMDSProviderShortName shortName(const FkMessageBase& from, const FkField& id, const FkField& name) {
    App::UMDSProviderShortName owner;
    copyInt(from, id, owner, ShortName::providerId);
    copyText(from, name, owner, ShortName::providerName);
    return owner;
}

App::IdentityServer fromApplication(const App::ClientThirdPartyAppProp& app) {
    App::IdentityServer server;
    copyText(app, ThirdParty::appName, server, Server::name);
    server.setint64(Server::kind, kSamlApplication);
    server.setint64(Server::canSignIn, 1);
    server.setObjectAccessor(Server::owner, shortName(app, ThirdParty::ownerId, ThirdParty::ownerName));
    copyText(app, ThirdParty::appKey, server, Server::appKey);
    copyInt(app, ThirdParty::appId, server, Server::id);
    return server;
}

App::IdentityServer fromProvider(App::UMDSProvider& provider) {
    App::IdentityServer server;
    const FkMessageBase* names = provider.getObjectAccessor(false, Provider::shortName);
    if (names) copyText(*names, ShortName::providerName, server, Server::name);
    server.setint64(Server::kind, kDirectoryProvider);
    const bool restricted = provider.getint64(Provider::serviceType) == kRestrictedServiceType &&
                            (provider.getint64(Provider::flags) & kSignInFlag) == 0;
    server.setint64(Server::canSignIn, restricted ? 0 : 1);
    server.setObjectAccessor(Server::owner, shortName(provider, Provider::companyId, Provider::companyName));
    if (names) copyInt(*names, ShortName::providerId, server, Server::id);
    if (provider.isSet(Provider::flag30)) server.setint64(Server::flag9, provider.getint64(Provider::flag30) ? 1 : 0);
    copyInt(provider, Provider::serviceType, server, Server::serviceType);
    copyText(provider, Provider::hostName, server, Server::hostName);
    return server;
}

bool decode(FkMessageBase& message, const std::string& xml, Failure& failure) {
    if (message.unserialize(xml) == 0) return true;
    failure = {kXmlUnserializeFailed, kUnserializeFailedText};
    return false;
}

bool encode(const FkMessageBase& message, std::string& xml, Failure& failure) {
    if (XMLEncoder().serialize(message, xml, false) == 0) return true;
    failure = {Msg::GUIMSG_GENERIC_FAILURE, kSerializeFailedText};
    return false;
}

// Every failure answers the response's error part alone, with the code and
// the text.
void identityServersFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    App::GetIdentityServersResponse response;
    auto* error =
        response.getObjectAccessor<App::GenericEntityResponse>(true, App::GetIdentityServersResponseFields::error);
    error->setint64(App::GenericEntityResponseFields::errorCode, failure.code);
    error->setstring(App::GenericEntityResponseFields::errorString, failure.text);
    XMLEncoder().serialize(response, xml, false);
}

constexpr auto kIdentityServers = XmlFrame::answeredBy(kTag, identityServersFailure)
                                      .lines(kDefaultLines.withDecode("Cannot read the request [%s]"))
                                      .decodeFailure(kXmlUnserializeFailed, kUnserializeFailedText);

// The identity servers of the decoded `request` into `response`; `xml`
// holds the serialised response when no failure is returned.
Failure listIdentityServers(EvAppUMDS& umds, MessageInfo* info, std::string& xml,
                            App::GetIdentityServersRequest& request, App::GetIdentityServersResponse& response) {
    Failure failure;
    // The caller is the envelope's user, whatever user the header names.
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        false, App::GetIdentityServersRequestFields::header);
    if (header && info)
        header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, envelopeUser(info));

    // The list carries no password: the providers are read as stored and none is sealed.
    EVGui::UMDSProviderListReq listRequest;
    listRequest.setint64(EVGui::UMDSProviderListReqFields::listScope, kProvidersOfCaller);
    if (header) listRequest.setObjectAccessor(EVGui::UMDSProviderListReqFields::header, *header);
    EVGui::UMDSProviderListResp providers;
    std::string listText;
    bool listed = false;
    if (const long rc = umds.readProviderList(listRequest, providers, xml, listText, nullptr, listed))
        return {rc, listText};
    if (!listed) return {kXmlUnserializeFailed, kUnserializeFailedText};

    App::GetClientThirdPartyAppPropReq appRequest;
    if (header) appRequest.setObjectAccessor(App::GetClientThirdPartyAppPropReqFields::header, *header);
    appRequest.setint64(App::GetClientThirdPartyAppPropReqFields::requestType, kListApplications);
    appRequest.setint64(App::GetClientThirdPartyAppPropReqFields::appType, kSamlApplications);
    if (!encode(appRequest, xml, failure)) return failure;
    HalvornHandlers().getThirdPartyClientApps(info, xml);
    App::GetClientThirdPartyAppPropResp apps;
    if (!decode(apps, xml, failure)) return failure;

    std::vector<App::IdentityServer> servers;
    const FkMessageBase* appError = apps.getObjectAccessor(false, App::GetClientThirdPartyAppPropRespFields::response);
    const std::string appErrorText =
        appError ? appError->getstring(App::GenericEntityResponseFields::errorString) : std::string();
    if (appError && appError->getint64(App::GenericEntityResponseFields::errorCode) != 0 && !appErrorText.empty())
        EvDebug::Error(kTag, "Error [%s] while fetching the SAML Apps", appErrorText.c_str());
    else if (auto* list = apps.getlistobject<App::ClientThirdPartyAppProp>(
                 App::GetClientThirdPartyAppPropRespFields::apps, false))
        for (const App::ClientThirdPartyAppProp& app : *list) servers.push_back(fromApplication(app));
    if (auto* list = providers.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false))
        for (App::UMDSProvider& provider : *list) servers.push_back(fromProvider(provider));
    if (!servers.empty()) response.setlistobject(App::GetIdentityServersResponseFields::identityServers, servers);
    encode(response, xml, failure);
    return failure;
}

}  // namespace

long EvAppUMDS::getIdentityServers(MessageInfo* info, std::string& xml) {
    minfo = info;
    if (info) userId = envelopeUser(info);
    App::GetIdentityServersRequest request;
    runXmlFrame(kIdentityServers, info, xml, &request, [&](XmlCall& call) {
        App::GetIdentityServersResponse response;
        const Failure failure = listIdentityServers(*this, info, xml, request, response);
        call.text = failure.text;
        return failure.code;
    });
    return 0;
}
