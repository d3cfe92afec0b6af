// The console's identity servers: the SAML applications registered on
// clients, then the directory providers, in one reply.

#include "catalogue/messages/Common.h"
#include "framework/HandlerTable.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/security/ThirdPartyApplications.h"
#include "security/EvAppUMDS.h"
#include "security/SecurityHandlers.h"

namespace {

constexpr const char* kTag = "getIdentityServers";
constexpr int64_t kSamlApplication = 1, kDirectoryProvider = 2;
constexpr int64_t kRestrictedServiceType = 12, kSignInFlag = 8;

namespace Server = App::IdentityServerFields;
namespace ShortName = App::UMDSProviderShortNameFields;

struct Failure {
    long code = 0;
    std::string text;
};

// `app` as an identity server, set in position order, as the encoder writes them.
App::IdentityServer fromApplication(const ListedApplication& app) {
    App::IdentityServer server;
    auto* owner = server.getObjectAccessor<App::UMDSProviderShortName>(true, Server::owner);
    owner->setint64(ShortName::providerId, app.ownerId());
    owner->setstring(ShortName::providerName, std::string(app.ownerLogin()));
    server.setstring(Server::name, std::string(app.name()));
    server.setint64(Server::id, app.id());
    server.setint64(Server::kind, kSamlApplication);
    server.setint64(Server::canSignIn, 1);
    server.setstring(Server::appKey, std::string(app.key()));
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

// The SAML applications, in key order, in the list of `response` (none, no
// list). A failed read answers as a reply of them that does not decode.
Failure readApplications(App::GetIdentityServersResponse& response) {
    std::string error;
    DbConnection* connection = dbConnection(nullptr, &error);
    const long rc = connection ? eachApplicationOfType(
                                     *connection, kSamlApplicationType,
                                     [&response](const ListedApplication& app) {
                                         response
                                             .getlistobject<App::IdentityServer>(
                                                 App::GetIdentityServersResponseFields::identityServers, true)
                                             ->push_back(fromApplication(app));
                                     },
                                     &error)
                               : -1;
    if (rc == 0) return {};
    EvDebug::Error(kTag, "The SAML applications cannot be read: [%s]", error.c_str());
    return {kXmlUnserializeFailed, kUnserializeFailedText};
}

// The identity servers: `xml` holds the serialised response when no
// failure is returned. The providers are written as their rows are read; the
// applications, read next, go in front of them.
Failure listIdentityServers(EvAppUMDS& umds, std::string& xml) {
    FkXmlListWriter providers(App::GetIdentityServersResponseFields::identityServers);
    // The list carries no password: the providers are read as stored and none is sealed.
    std::string listText;
    if (const long rc = umds.readProviderList(
            0, nullptr, [&](const ListedProvider& provider) { writeProvider(providers, provider); }, listText))
        return {rc, listText};
    App::GetIdentityServersResponse response;
    Failure failure = readApplications(response);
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
        const Failure failure = listIdentityServers(*this, xml);
        call.text = failure.text;
        return failure.code;
    });
    return 0;
}
