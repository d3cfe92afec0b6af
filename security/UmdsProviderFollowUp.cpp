// The work after a provider operation's save: the provider's firewall
// proxies, its additional settings and, after the add of a directory, the
// request that the local communications service synchronise it.

#include "Db/Tbl/UMDSProviders.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/FkSession.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/MangledHostName.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "security/EvAppUMDS.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppUMDS::handle_UMDSProviderOpsReq";
constexpr long kAdd = 1, kDelete = 2;
constexpr long long kFirewallEntity = 112, kSettingsEntity = 61;
constexpr int kFirewallUpdateToken = 5;
constexpr unsigned int kServicePort = 8400, kSecondServicePort = 8402;
constexpr int kAttachTimeoutSeconds = 120;
constexpr size_t kNameSize = 256;

namespace P = App::UMDSProviderFields;
namespace Entity = KzEntities::GenericEntityFields;

std::string providerName(App::UMDSProvider& provider) {
    auto* name = provider.getObjectAccessor<App::UMDSProviderShortName>(false, P::shortName);
    return name ? name->getstring(App::UMDSProviderShortNameFields::providerName) : std::string();
}

std::string catalogueText(long long localeId, unsigned long messageId) {
    EvEvent event;
    event.setLocaleId(localeId);
    return event.evPrintf(messageId);
}

// The new provider's id: the first row of its name, which the save wrote.
bool readNewProviderId(EvAppUMDS& umds, const std::string& name, long long& providerId, std::string& xml,
                       DBtran* tran) {
    UMDSProviders providers(tran);
    providers.setWhere("domainName = N'%s'", name.c_str());
    providers.setOrderBy("id");
    providers.setTop(1);
    if (const int rc = getOneRow(&providers, false, -1, 0)) {
        EvDebug::Error(kTag, "Provider not created. %s", providers.getErrorStr(rc).c_str());
        std::string noDetail;
        umds.returnGenericResp(xml, rc, catalogueText(umds.getlocaleId(), Msg::EntryNotReadOrCreated).c_str(), 0,
                               noDetail);
        return false;
    }
    providerId = providers.getDataPtr()->id;
    return true;
}

// The provider's additional settings answered as not stored: `rc` with the catalogue's text.
bool settingsNotStored(EvAppUMDS& umds, int rc, std::string& xml) {
    std::string noDetail;
    umds.returnGenericResp(xml, rc, catalogueText(umds.getlocaleId(), Msg::ProviderAdditionalSettingsNotSaved).c_str(),
                           0, noDetail);
    return false;
}

void pushToProxyClients(App::FirewallTPPM& settings) {
    auto* proxy =
        settings.getObjectAccessor<App::FirewallTPPMProxyInformation>(false, App::FirewallTPPMFields::proxyInfo);
    auto* clients =
        proxy ? proxy->getlistobject<KzEntities::GenericEntity>(App::FirewallTPPMProxyInformationFields::clients, false)
              : nullptr;
    if (!clients) return;
    for (const KzEntities::GenericEntity& client : *clients) {
        const int id = static_cast<int>(client.getint64(Entity::clientId));
        const std::string name = client.getstring(Entity::clientName);
        if (CWorkQueueRequest::SubmitWorkQueueRequest(kFirewallUpdateToken, static_cast<unsigned long>(id), 0, "",
                                                      nullptr, false, false, false))
            EvDebug::Error(kTag, "Push firewall config to client[%d], [%s]", id, name.c_str());
        else
            EvDebug::Error(kTag, "Unable to push firewall config to client[%d], [%s]", id, name.c_str());
    }
}

}  // namespace

bool EvAppUMDS::saveProviderFirewall(App::UMDSProvider& provider, long operationType, long long& providerId,
                                     std::string& xml, DBtran* tran) {
    std::vector<App::FirewallTPPM> settings;
    if (auto* requested = provider.getObjectAccessor<App::FirewallTPPM>(false, P::firewall)) {
        settings.push_back(*requested);
        if (operationType == kDelete) settings.back().setint64(App::FirewallTPPMFields::enabled, 0);
    }
    const std::string name = providerName(provider);
    if (operationType == kAdd && !readNewProviderId(*this, name, providerId, xml, tran)) return false;
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, kFirewallEntity);
    entity.setint64(Entity::providerId, providerId);
    entity.setstring(Entity::providerName, name);
    EntityProperties(static_cast<unsigned long>(userId), static_cast<unsigned long>(localeId), false, tran)
        .setTppm(settings, entity);
    if (!settings.empty()) pushToProxyClients(settings.front());
    return true;
}

bool EvAppUMDS::saveProviderAdditionalSettings(App::UMDSProvider& provider, long operationType, long long& providerId,
                                               const std::list<unsigned long>& usersBefore, std::string& xml,
                                               DBtran* tran) {
    if (operationType == kDelete) {
        EvDebug::DebugLvl(kTag, 3, "Deleting Additional settings information for provider [%d]",
                          static_cast<int>(providerId));
        // The provider stays deleted, as the save is never undone; users left with its settings are a failure.
        if (const int rc = KzRegistryManagerSvr(tran).modifyProviderAssociation(static_cast<uint64_t>(providerId),
                                                                                usersBefore, true)) {
            EvDebug::Error(kTag, "Failed to remove additional settings for Provider [%d]",
                           static_cast<int>(providerId));
            return settingsNotStored(*this, rc, xml);
        }
        return true;
    }
    auto* keys = provider.getlistobject<App::RegistryKeyInfo>(P::additionalSettings, false);
    if (!keys || keys->empty()) return true;
    if (operationType == kAdd && !readNewProviderId(*this, providerName(provider), providerId, xml, tran)) return false;
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, kSettingsEntity);
    entity.setint64(Entity::settingsProviderId, providerId);
    std::list<KzRegistryManagerSvr::registryKeyDiff> noDifferences;
    RegGuiDiff differences(noDifferences);
    RegCommandlineDiff recorder(differences, entity, tran);
    KzRegistryManagerSvr settings(tran);
    bool changed = false, removed = false;
    if (const int rc = settings.saveRegistryKeysFromCLI(entity, *keys, recorder, changed, removed)) {
        EvDebug::Error(kTag, "Failed to set additional settings for Provider [%d]", static_cast<int>(providerId));
        return settingsNotStored(*this, rc, xml);
    }
    if (changed) settings.addAdditionalSettingsForProvider(static_cast<uint64_t>(providerId));
    return true;
}

int EvAppUMDS::requestDirectorySync() {
    CKzNetwork network;
    FkSession::kzsSpaceCheckTaskReqInfo task;
    task.setint64(FkSession::kzsSpaceCheckTaskReqInfoFields::taskInfo, 0);
    FkSession::kzsExecuteSpaceCheckTaskRequest request;
    request.setlistobject(FkSession::kzsExecuteSpaceCheckTaskRequestFields::tasks,
                          std::vector<FkSession::kzsSpaceCheckTaskReqInfo>{task});
    const KZPlatformInfo platform;
    char clientName[kNameSize] = {}, hostName[kNameSize] = {};
    platform.findRarazizerClientName(clientName, sizeof clientName);
    platform.getRarazizerHostName(hostName, sizeof hostName);
    const std::string host = MangleHostName(hostName, clientName, kServicePort, kSecondServicePort);
    bool cancel = false;
    if (CYulError attached = network.Attach_RemotePort(host, CSessionPort(kServicePort, kServicePort),
                                                       platform.getLocalMachineName(), kAttachTimeoutSeconds, cancel);
        attached.IsError()) {
        EvDebug::Error(kTag, "Unable to attach to local KZD, error [%s]", attached.AsString().c_str());
        return 1;
    }
    if (EvDebug::writes(7)) {
        std::string text;
        request.serialize(text, true);
        EvDebug::DebugLvl(kTag, 7, "Sending directory sync request [%s]", text.c_str());
    }
    bool timedOut = false;
    if (CYulError sent = network.SendXMLMessage(request, 0, -1, timedOut); sent.IsError()) {
        EvDebug::Error(kTag, "Error sending spacechecktask to local KZD, error [%s]", sent.AsString().c_str());
        return 1;
    }
    return 0;
}
