// The provider operation request: one handler over the steps that the
// validation, the company marking and the work after the save hold.
// The dispatcher begins no transaction, so the save stands alone: a failure
// answered after it does not undo it.

#include "Db/Cursor/sec_UMDSProviderOpsReq.h"
#include "Db/Tbl/UMDSProviders.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsBatchQuery.h"
#include "security/UmdsConnectionValidation.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppUMDS::handle_UMDSProviderOpsReq";
constexpr long kAdd = 1, kDelete = 2, kModify = 3, kCheckOnly = 50;
constexpr int kNoValidation = 1, kLdapUnchanged = 3, kCompany = 5, kNamedByNetBios = 14;
constexpr long long kMarkedForDeletion = 0x02;
constexpr long kDuplicateName = 2601;
constexpr size_t kPasswordBufferSize = 4104;

namespace P = App::UMDSProviderFields;
namespace Name = App::UMDSProviderShortNameFields;

UmdsValidationSettings validationSettings() {
    UmdsValidationSettings settings;
    settings.interDomainRegistration = 1;
    KZPlatformInfo().getNumber("Rarazize", "bAlternateHostsCheck", &settings.alternateHostsCheck);
    KZGlobalParam().get(ENABLED_INTER_DOMAIN_REGISTRATION, settings.interDomainRegistration);
    return settings;
}

bool firewallEnabled(App::UMDSProvider& provider) {
    auto* firewall = provider.getObjectAccessor<App::FirewallTPPM>(false, P::firewall);
    return firewall && firewall->getint64(App::FirewallTPPMFields::enabled) != 0;
}

// An enabled firewall proxy lists at least one proxy client.
bool proxyClientListed(App::UMDSProvider& provider) {
    if (!firewallEnabled(provider)) return true;
    auto* proxy = provider.getObjectAccessor<App::FirewallTPPM>(false, P::firewall)
                      ->getObjectAccessor<App::FirewallTPPMProxyInformation>(false, App::FirewallTPPMFields::proxyInfo);
    auto* clients =
        proxy ? proxy->getlistobject<KzEntities::GenericEntity>(App::FirewallTPPMProxyInformationFields::clients, false)
              : nullptr;
    return clients && !clients->empty();
}

std::wstring plainPassword(const std::string& stored, bool& decrypted) {
    std::vector<char> plain(kPasswordBufferSize, 0);
    unsigned long capacity = plain.size();
    decrypted = KZPassword().decrypt(stored.c_str(), plain.data(), &capacity) != 0;
    return decrypted ? FXString::ToWString(plain.data()) : std::wstring();
}

void auditProvider(EvGuiAudit& audit, unsigned long messageId, const std::string& name) {
    EvMessageContainer container;
    container.SetMessageID(static_cast<int>(messageId), true);
    container << FXString::ToWString(name).c_str();
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

}  // namespace

std::string EvAppUMDS::providerPropertiesForAudit(long long providerId, const char* when, DBtran* tran) {
    EVGui::UMDSProviderListReq listRequest;
    listRequest.setint64(EVGui::UMDSProviderListReqFields::providerId, providerId);
    std::string text = listRequest.getSerializedXMLString(true), listError;
    const std::string handedOver = text;
    if (handle_UMDSProviderListReq(text, listError, tran) != 0) {
        EvDebug::Error(kTag, "get UMDS provider %s properties for audit failed : [%s] with error : [%s]", when,
                       handedOver.c_str(), listError.c_str());
        return "";
    }
    const bool original = std::string(when) == "original";
    EvDebug::DebugLvl(kTag, 10,
                      original ? "Original properties XML before updating UMDS provider properties [%s]"
                               : "New properties XML before updating UMDS provider properties [%s]",
                      text.c_str());
    EVGui::UMDSProviderListResp reply;
    auto* providers = reply.unserialize(text) == 0
                          ? reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false)
                          : nullptr;
    if (!providers || providers->empty()) return "";
    // The list seals the password afresh for every reply: compared, it would
    // show as changed by every modify and put its sealed form in the audit.
    App::UMDSProvider listed = providers->front();
    listed.setbstring(App::UMDSProviderFields::sealedPassword, "");
    const std::string properties = listed.getSerializedXMLString(true);
    EvDebug::DebugLvl(kTag, 10,
                      original ? "UMDS provider original properties [%s]" : "UMDS provider updated properties: [%s]",
                      properties.c_str());
    return properties;
}

long EvAppUMDS::handle_UMDSProviderOpsReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EvEvent event;
    event.setLocaleId(localeId);
    const UmdsValidationSettings settings = validationSettings();
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(Msg::DirectoryProviderOperation), static_cast<int>(userId));
    std::string noDetail;
    const auto answer = [&](long code, const std::string& text) {
        return returnGenericResp(xml, code, text.c_str(), 0, noDetail);
    };
    const auto catalogue = [&](unsigned long messageId) { return event.evPrintf(messageId); };

    EVGui::UMDSProviderOpsReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    const long operation = static_cast<long>(request.getint64(EVGui::UMDSProviderOpsReqFields::operationType));
    auto* provider = request.getObjectAccessor<App::UMDSProvider>(true, EVGui::UMDSProviderOpsReqFields::provider);
    auto* shortName = provider->getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName);
    long long providerId = shortName->getint64(Name::providerId);

    // Asked in both models: the newer one would leave a change of providers unchecked.
    EvSecurityCheck security(localeId);
    if (security.canManageNameServer(static_cast<unsigned long>(userId), static_cast<long>(providerId), tran) != 1)
        return answer(kXmlRightsRefused, security.getResponseString());

    const std::string oldProperties =
        operation == kModify ? providerPropertiesForAudit(providerId, "original", tran) : std::string();
    const int serviceType = static_cast<int>(provider->getint64(P::serviceType));
    if (operation == kAdd) {
        provider->setint64(P::createdBy, static_cast<int64_t>(userId));
        if (serviceType == kNamedByNetBios && provider->getstring(P::hostName).empty() &&
            shortName->isSet(Name::providerName))
            provider->setstring(P::hostName, shortName->getstring(Name::providerName));
        if (!proxyClientListed(*provider)) {
            EvDebug::Error(kTag, "Atleast one of the proxies should be selected when tppm is enabled");
            return answer(kUmdsOperationFailed, catalogue(Msg::DirectoryNotReachedThroughProxy));
        }
    }

    UMDSProviders stored(tran);
    const bool readsStored = (operation == kModify || operation == kCheckOnly) && providerId != 0;
    if (readsStored) {
        stored.setWhere("id = %lld", providerId);
        if (const int rc = getOneRow(&stored, false, -1, 0)) {
            EvDebug::Error(kTag, "Provider not modified. %s", stored.getErrorStr(rc).c_str());
            return answer(rc, catalogue(Msg::EntryNotReadOrCreated));
        }
    }
    std::list<unsigned long> usersBefore;
    if (operation == kDelete)
        KzRegistryManagerSvr(tran).GetUserListForProvider(static_cast<uint64_t>(providerId), usersBefore);

    bool stagedDeletion = false;
    if (serviceType != kCompany) {
        // The user name replaces the login; it is never a password.
        if (const std::string userName = provider->getstring(P::userName); !userName.empty())
            provider->setstring(P::login, userName);
        provider->setstring(P::storedPassword, "");
        if (provider->isSet(P::password)) {
            storagePassword = FXString::ToWString(provider->getpstringobjectByRef(P::password).value);
            bool decrypted = false;
            decryptedPassword = plainPassword(FXString::ToString(storagePassword), decrypted);
            provider->setstring(P::storedPassword, FXString::ToString(storagePassword));
        }
        if (readsStored) {
            const UMDSProviders_t& row = *stored.getDataPtr();
            bool decrypted = false;
            if (!provider->isSet(P::password))
                if (std::wstring plain = plainPassword(row.password, decrypted); decrypted) decryptedPassword = plain;
            if (provider->getstring(P::login).empty()) provider->setstring(P::login, row.login);
            if (provider->getstring(P::hostName).empty()) provider->setstring(P::hostName, row.domainName);
        }
        KzADuserInfo connection;
        setSecureDirectoryConnection(connection, *provider);
        const bool validates =
            operation != kDelete && serviceType != kNoValidation &&
            !(firewallEnabled(*provider) && operation != kCheckOnly && provider->getint64(P::useSecureLdap) == 0);
        if (validates && !validateDirectoryConnection(*this, request, operation, settings, connection, xml)) return 0;
        if (operation == kCheckOnly) return answer(0, "");
    } else if (operation == kDelete) {
        if ((provider->getint64(P::flags) & kMarkedForDeletion) == 0)
            return markCompanyForDelete(providerId, xml, tran);
        stagedDeletion = true;
    }

    const std::string requestText = request.getSerializedXMLString(true);
    if (const int rc = umdsRunBatch<Sec_UMDSProviderOpsReq>(
            kTag, tran,
            [&](Sec_UMDSProviderOpsReq& batch) {
                batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                                requestText.c_str());
            },
            xml, errorText)) {
        EvDebug::Error(kTag, "Provider not added. %s", errorText.c_str());
        return answer(rc, catalogue(Msg::EntryNotReadOrCreated));
    }
    App::GenericEntityResponse saved;
    long code = kXmlUnserializeFailed;
    errorText = kUnserializeFailedText;
    std::string savedText;
    if (saved.unserialize(xml) == 0) {
        code = static_cast<long>(saved.getint64(App::GenericEntityResponseFields::errorCode));
        errorText = savedText = saved.getstring(App::GenericEntityResponseFields::errorString);
        answer(code, savedText);
    }
    if (code != 0) {
        EvDebug::Error(kTag, "Provider not added. %s", errorText.c_str());
        return code == kDuplicateName ? answer(kDuplicateName, catalogue(Msg::ProviderNameExists))
                                      : answer(code, savedText);
    }
    // The answer of the save stays; the steps below answer only a failure.
    const std::string name = shortName->getstring(Name::providerName);
    EvDebug::DebugLvl(kTag, 1, "Provider [%s] is saved.", name.c_str());
    if (serviceType != kCompany && !saveProviderFirewall(*provider, operation, providerId, xml, tran)) return 0;
    if (!saveProviderAdditionalSettings(*provider, operation, providerId, usersBefore, xml, tran)) return 0;

    if (operation == kAdd) {
        auditProvider(audit, Msg::DirectoryProviderAdded, name);
        audit.guiAudit(0);
    } else if (operation == kDelete && !stagedDeletion) {
        auditProvider(audit, Msg::DirectoryProviderDeleted, name);
        audit.guiAudit(0);
    } else if (operation == kModify) {
        const std::string newProperties = providerPropertiesForAudit(providerId, "new", tran);
        auditProvider(audit, Msg::DirectoryProviderModified, name);
        if (KzXmlDiffManagedAudit(static_cast<int>(Msg::DirectoryProviderOperation), static_cast<unsigned long>(userId),
                                  oldProperties.c_str(), newProperties.c_str(), &audit, 1, 0) != 0)
            EvDebug::Error(kTag,
                           "audit Failed for UMDS provider update properties operation. old value:[%s], new "
                           "value:[%s]",
                           oldProperties.c_str(), newProperties.c_str());
    }
    if (serviceType == kCompany) return 0;
    if (operation == kAdd) {
        const int companyId = provider->isSet(P::companyId) ? static_cast<int>(provider->getint64(P::companyId)) : -1;
        if (!MigrateOrganizationUsersToAD(static_cast<int>(userId), companyId, name))
            EvDebug::Error(kTag, "Error migrating users for user [%ld]", static_cast<long>(userId));
    }
    if (operation == kAdd && (serviceType == kLdapUnchanged || KzADuserInfo::isDirectoryService(serviceType)))
        return requestDirectorySync();
    return 0;
}
