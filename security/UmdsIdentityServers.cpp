// The console's identity servers: the SAML applications registered on
// clients, then the directory providers, in one reply.

#include "catalogue/messages/Common.h"
#include "framework/HandlerTable.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/security/DirectoryProviders.h"
#include "security/EvAppUMDS.h"
#include "security/SecurityHandlers.h"

namespace {

constexpr const char* kTag = "getIdentityServers";
constexpr int64_t kListApplications = 1, kSamlApplications = 2;
constexpr int64_t kSamlApplication = 1, kDirectoryProvider = 2;
constexpr int64_t kRestrictedServiceType = 12, kSignInFlag = 8;

namespace Server = App::IdentityServerFields;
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

// Set in position order, as the encoder writes them.
App::IdentityServer fromApplication(const App::ClientThirdPartyAppProp& app) {
    App::IdentityServer server;
    server.setObjectAccessor(Server::owner, shortName(app, ThirdParty::ownerId, ThirdParty::ownerName));
    copyText(app, ThirdParty::appName, server, Server::name);
    copyInt(app, ThirdParty::appId, server, Server::id);
    server.setint64(Server::kind, kSamlApplication);
    server.setint64(Server::canSignIn, 1);
    copyText(app, ThirdParty::appKey, server, Server::appKey);
    return server;
}

// `provider` as the next entry of `servers`. The list fills no owner, so a
// provider's is an empty short name.
void writeProvider(FkXmlListWriter& servers, const ListedProvider& provider) {
    const bool restricted = provider.serviceType() == kRestrictedServiceType && (provider.flags() & kSignInFlag) == 0;
    FkXmlListWriter::Item server = servers.item();
    server.text(Server::name, provider.domainName())
        .number(Server::id, provider.id())
        .number(Server::kind, kDirectoryProvider)
        .number(Server::canSignIn, restricted ? 0 : 1)
        .number(Server::serviceType, provider.serviceType())
        .text(Server::hostName, provider.hostName());
    server.child(Server::owner).end();
    server.end();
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
int identityServersFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    App::GetIdentityServersResponse response;
    auto* error =
        response.getObjectAccessor<App::GenericEntityResponse>(true, App::GetIdentityServersResponseFields::error);
    error->setint64(App::GenericEntityResponseFields::errorCode, failure.code);
    error->setstring(App::GenericEntityResponseFields::errorString, failure.text);
    return XMLEncoder().serialize(response, xml, false);
}

constexpr auto kIdentityServers = XmlFrame::answeredBy(kTag, identityServersFailure)
                                      .lines(kDefaultLines.withDecode("Cannot read the request [%s]"))
                                      .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});

// The SAML applications, the caller's `header` (null when the request has
// none) on their request, in their source's order, in the list of
// `response` (none, no list); a failure of their source's answer is
// returned, a failure it reports logged and its applications left out.
Failure readApplications(MessageInfo* info, KzEntities::ProcessingInstructionInfo* header, std::string& xml,
                         App::GetIdentityServersResponse& response) {
    Failure failure;
    App::GetClientThirdPartyAppPropReq appRequest;
    if (header) appRequest.setObjectAccessor(App::GetClientThirdPartyAppPropReqFields::header, *header);
    appRequest.setint64(App::GetClientThirdPartyAppPropReqFields::requestType, kListApplications);
    appRequest.setint64(App::GetClientThirdPartyAppPropReqFields::appType, kSamlApplications);
    if (!encode(appRequest, xml, failure)) return failure;
    HalvornHandlers().getThirdPartyClientApps(info, xml);
    App::GetClientThirdPartyAppPropResp apps;
    if (!decode(apps, xml, failure)) return failure;
    const FkMessageBase* appError = apps.getObjectAccessor(false, App::GetClientThirdPartyAppPropRespFields::response);
    const std::string appErrorText =
        appError ? appError->getstring(App::GenericEntityResponseFields::errorString) : std::string();
    const auto* list =
        apps.getlistobject<App::ClientThirdPartyAppProp>(App::GetClientThirdPartyAppPropRespFields::apps, false);
    if (appError && appError->getint64(App::GenericEntityResponseFields::errorCode) != 0 && !appErrorText.empty())
        EvDebug::Error(kTag, "Error [%s] while fetching the SAML Apps", appErrorText.c_str());
    else if (list)
        for (const App::ClientThirdPartyAppProp& app : *list)
            response.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, true)
                ->push_back(fromApplication(app));
    return failure;
}

// The identity servers of the decoded `request`: `xml` holds the serialised
// response when no failure is returned. The providers are written as their
// rows are read; the applications, read next, go in front of them.
Failure listIdentityServers(EvAppUMDS& umds, MessageInfo* info, std::string& xml,
                            App::GetIdentityServersRequest& request) {
    // The caller is the envelope's user, whatever user the header names.
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        false, App::GetIdentityServersRequestFields::header);
    if (header && info)
        header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, envelopeUser(info));

    FkXmlListWriter providers(App::GetIdentityServersResponseFields::identityServers);
    // The list carries no password: the providers are read as stored and none is sealed.
    std::string listText;
    if (const long rc = umds.readProviderList(
            0, nullptr, [&](const ListedProvider& provider) { writeProvider(providers, provider); }, listText))
        return {rc, listText};
    App::GetIdentityServersResponse response;
    Failure failure = readApplications(info, header, xml, response);
    if (failure.code != 0) return failure;
    if (providers.finish(response, xml) != 0) failure = {Msg::GUIMSG_GENERIC_FAILURE, kSerializeFailedText};
    return failure;
}

}  // namespace

long EvAppUMDS::getIdentityServers(MessageInfo* info, std::string& xml) {
    minfo = info;
    if (info) userId = envelopeUser(info);
    App::GetIdentityServersRequest request;
    runXmlFrame(kIdentityServers, info, xml, &request, [&](XmlCall& call) {
        const Failure failure = listIdentityServers(*this, info, xml, request);
        call.text = failure.text;
        return failure.code;
    });
    return 0;
}
