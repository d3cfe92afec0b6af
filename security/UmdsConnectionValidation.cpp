#include "security/UmdsConnectionValidation.h"

#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"

#include <strings.h>

#include <memory>
#include <vector>

namespace {

namespace P = App::UMDSProviderFields;
namespace Name = App::UMDSProviderShortNameFields;
namespace Prompt = EVGui::UMDSProviderOpsRespFields;

constexpr const char* kTag = "EvAppUMDS::handle_UMDSProviderOpsReq";
constexpr long kCheckOnly = 50;
constexpr int kActiveDirectory = 2, kLdapUnchanged = 3, kNoConnection = 7, kDomainNamed = 9, kNamedByNetBios = 14;

struct Validation {
    EvAppUMDS& umds;
    App::UMDSProvider& provider;
    App::UMDSProviderShortName& shortName;
    const UmdsValidationSettings& settings;
    KzADuserInfo& connection;
    std::string& xml;
    int serviceType;

    std::string providerName() const { return shortName.getstring(Name::providerName); }
    std::string login() const { return provider.getstring(P::login); }

    std::string catalogueText(unsigned long messageId, const std::vector<std::string>& arguments = {}) const {
        EvEvent event;
        event.setLocaleId(umds.getlocaleId());
        for (const std::string& argument : arguments) event.addArgument(argument.c_str(), ArgumentInfo::kText);
        return event.evPrintf(messageId);
    }

    bool prompt(EVGui::UMDSProviderOpsResp& response) const {
        response.serializeUTF8(xml);
        return false;
    }

    bool fail(const std::string& text) const {
        std::string noDetail;
        umds.returnGenericResp(xml, kUmdsOperationFailed, text.c_str(), 0, noDetail);
        return false;
    }

    // The login as the directory knows it: after the first "@", or after the
    // first "\" unless DOMAIN\login is kept.
    void cutLogin() const {
        const std::string text = login();
        if (const size_t at = text.find('@'); at != std::string::npos)
            provider.setstring(P::login, text.substr(at + 1));
        else if (const size_t slash = text.find('\\');
                 settings.interDomainRegistration != 1 && slash != std::string::npos)
            provider.setstring(P::login, text.substr(slash + 1));
    }

    void configure() const {
        const std::wstring wideLogin = FXString::ToWString(login());
        connection.setFQDN(provider.getstring(P::hostName).c_str());
        connection.setServerName(providerName().c_str());
        connection.setLoginName(wideLogin.c_str());
        connection.setpassWord(umds.lastDecryptedPassword().c_str());
        connection.setServiceType(serviceType);
        connection.setPort(static_cast<unsigned int>(provider.getint64(P::port)));
        connection.setProviderId(static_cast<int>(shortName.getint64(Name::providerId)));
    }

    bool alternateHostsChosen() const {
        if (serviceType != kActiveDirectory || settings.alternateHostsCheck == 0 ||
            provider.getint64(P::skipAlternateHosts) != 0)
            return true;
        std::vector<std::wstring> hosts;
        connection.openSession(connection.getFQDN(), &hosts);
        if (hosts.empty()) return true;
        EVGui::UMDSProviderOpsResp response;
        std::vector<std::string> names;
        for (const std::wstring& host : hosts) names.push_back(FXString::ToString(host));
        response.setliststring(Prompt::alternateHosts, names);
        response.setstring(Prompt::prompt, catalogueText(Msg::AlternateDirectoryHostsFound));
        return prompt(response);
    }

    void selectProxyClient() const {
        // Read only: the request keeps what it carried.
        auto* firewall = provider.getObjectAccessor<App::FirewallTPPM>(false, P::firewall);
        if (!firewall || firewall->getint64(App::FirewallTPPMFields::enabled) == 0) return;
        auto* proxy =
            firewall->getObjectAccessor<App::FirewallTPPMProxyInformation>(false, App::FirewallTPPMFields::proxyInfo);
        if (!proxy) return;
        const auto* clients =
            proxy->getlistobject<KzEntities::GenericEntity>(App::FirewallTPPMProxyInformationFields::clients, false);
        if (clients && !clients->empty())
            connection.setproxyClientSelectedFromGui(
                clients->front().getstring(KzEntities::GenericEntityFields::clientName));
    }

    bool connected() const {
        if (serviceType == kNoConnection || connection.initializeAdFetch(nullptr) == 1) return true;
        EvDebug::Error(kTag, "Error[%ls] initializing connection to AD server", connection.getErrorStringW());
        const unsigned long text = connection.getisConnectionViaProxy()  ? Msg::DirectoryNotReachedThroughProxy
                                   : provider.getint64(P::useSecureLdap) ? Msg::DirectoryNotReachedSecurely
                                                                         : Msg::DirectoryNotReached;
        return fail(catalogueText(text));
    }

    void takeNetBiosName() const {
        const std::wstring directoryName = connection.getServerName();
        if (connection.compareWithNetBiosName() != 1 && provider.getint64(P::acceptNetBiosName) == 0 &&
            !directoryName.empty())
            shortName.setstring(Name::providerName, FXString::ToString(directoryName));
    }

    bool dnsRootReached() const {
        provider.setint64(P::dnsRootStatus, 0);
        if (settings.alternateHostsCheck == 0) return true;
        const std::string dnsRoot = FXString::ToString(connection.getdnsRoot());
        const std::wstring wideLogin = FXString::ToWString(login());
        KzADuserInfo probe;
        probe.setFQDN(dnsRoot.c_str());
        probe.setLoginName(wideLogin.c_str());
        probe.setpassWord(umds.lastDecryptedPassword().c_str());
        probe.setServerName(providerName().c_str());
        if (probe.openSession(probe.getFQDN(), nullptr) == 1)
            provider.setint64(P::dnsRootStatus, 1);
        else if (provider.getint64(P::acceptDnsRoot) == 0) {
            EVGui::UMDSProviderOpsResp response;
            response.setstring(Prompt::dnsRootPrompt, catalogueText(Msg::DirectoryDnsRootUnreachable));
            return prompt(response);
        }
        provider.setstring(P::dnsRoot, dnsRoot);
        return true;
    }

    bool netBiosNameAccepted() const {
        if (connection.compareWithNetBiosName() == 1 || provider.getint64(P::acceptNetBiosName) != 0) return true;
        const std::string directoryName = FXString::ToString(connection.getServerName());
        EvDebug::Error(kTag, "NetBios name of AD doesn't match with the %s configured value", providerName().c_str());
        EVGui::UMDSProviderOpsResp response;
        response.setstring(Prompt::netBiosName, directoryName);
        response.setstring(Prompt::prompt,
                           catalogueText(Msg::DirectoryNetBiosNameDiffers, {directoryName, providerName()}));
        return prompt(response);
    }

    // A login of another domain (kept as DOMAIN\login) and the local system
    // account are not looked up.
    bool loginLookedUp() const {
        const std::string text = login();
        const size_t slash = text.find('\\');
        if (settings.interDomainRegistration != 0 && slash != std::string::npos &&
            strcasecmp(text.substr(0, slash).c_str(), providerName().c_str()) != 0)
            return false;
        return text != "LocalSystemAccount";
    }

    bool loginFound() const {
        if (!loginLookedUp()) return true;
        const std::unique_ptr<UserInformation> user = connection.getUserInfo(FXString::ToWString(login()));
        if (user && user->hasUserData()) return true;
        const std::string text = catalogueText(Msg::DirectoryLoginNotFound, {login()});
        EvDebug::Error(kTag, "%s", text.c_str());
        return fail(text);
    }
};

}  // namespace

void setSecureDirectoryConnection(KzADuserInfo& connection, const App::UMDSProvider& provider) {
    connection.setSecureLap(static_cast<int>(provider.getint64(P::useSecureLdap)));
}

bool validateDirectoryConnection(EvAppUMDS& umds, EVGui::UMDSProviderOpsReq& request, long operationType,
                                 const UmdsValidationSettings& settings, KzADuserInfo& connection, std::string& xml) {
    auto* provider = request.getObjectAccessor<App::UMDSProvider>(true, EVGui::UMDSProviderOpsReqFields::provider);
    auto* shortName = provider->getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName);
    const Validation v{
        umds, *provider, *shortName, settings, connection, xml, static_cast<int>(provider->getint64(P::serviceType))};
    if (v.serviceType != kLdapUnchanged) v.cutLogin();
    v.configure();
    if (!v.alternateHostsChosen()) return false;
    connection.setisRequestToEditOrCreateDomain(operationType != kCheckOnly);
    v.selectProxyClient();
    if (v.serviceType == kDomainNamed)
        connection.setDomainName(FXString::ToWString(provider->getstring(P::domainName)));
    if (!v.connected()) return false;
    if (v.serviceType == kNamedByNetBios) v.takeNetBiosName();
    if (v.serviceType != kActiveDirectory) return true;
    return v.dnsRootReached() && v.netBiosNameAccepted() && v.loginFound();
}
