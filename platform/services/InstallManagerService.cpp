#include "platform/services/InstallManagerService.h"

#include "catalogue/messages/Common.h"
#include "msg/KZInstallManager.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

bool reachService(const char* service, unsigned long type, std::initializer_list<uint64_t> numbers,
                  std::initializer_list<std::string> texts, uint32_t& status, std::string& answer) {
    return ClientStatusExchange::askService(service, type, numbers, texts, InstallManagerService::kTimeoutSeconds,
                                            status, answer);
}

// The service's status, kInstallServiceNotReached when no answer came.
int askService(const char* service, unsigned long type, std::initializer_list<uint64_t> numbers,
               std::initializer_list<std::string> texts, std::string& answer) {
    uint32_t status = 0;
    return reachService(service, type, numbers, texts, status, answer) ? static_cast<int>(status)
                                                                       : Msg::AgentPropertiesNotSet;
}

// A client setup sent as `type` and the setup that answers it, allocated
// here when one came.
int exchangeSetup(unsigned long type, KZInstallManager::ClientSetup* setup, KZInstallManager::ClientSetup** reply) {
    *reply = nullptr;
    std::string text;
    if (const int code = setup->serialize(text, false)) return code;
    std::string answer;
    uint32_t status = 0;
    if (!reachService(InstallManagerService::kServiceHost, type, {}, {text}, status, answer))
        return Msg::AgentPropertiesNotSet;
    if (answer.empty()) return static_cast<int>(status);
    auto replySetup = std::make_unique<KZInstallManager::ClientSetup>();
    if (const int code = replySetup->unserialize(answer)) return code;
    *reply = replySetup.release();
    return static_cast<int>(status);
}

}  // namespace

int UpgradeClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, DBtran*) {
    std::string answer;
    return askService(InstallManagerService::kServiceHost, InstallManagerService::kUpgradeClient,
                      {userId, static_cast<uint64_t>(localeId), static_cast<uint64_t>(flags), clientId}, {}, answer);
}

int ReconfigureClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, int packageId, DBtran*,
                      std::string& detail) {
    return askService(InstallManagerService::kServiceHost, InstallManagerService::kReconfigureClient,
                      {userId, static_cast<uint64_t>(localeId), static_cast<uint64_t>(flags), clientId,
                       static_cast<uint64_t>(packageId)},
                      {}, detail);
}

int ReconfigureExchApptypesOnClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, DBtran*) {
    std::string answer;
    return askService(InstallManagerService::kServiceHost, InstallManagerService::kReconfigureExchangeAgents,
                      {userId, static_cast<uint64_t>(localeId), static_cast<uint64_t>(flags), clientId}, {}, answer);
}

int ProcessClientSetupRequestOnOQ(KZInstallManager::ClientSetup* setup, KZInstallManager::ClientSetup** reply) {
    return exchangeSetup(InstallManagerService::kProcessClientSetup, setup, reply);
}

int SynchPackagesWithRemoteClients(KZInstallManager::ClientSetup* request, KZInstallManager::ClientSetup** answer) {
    return exchangeSetup(InstallManagerService::kSyncPackages, request, answer);
}

int RegisterClientToNewHJ(uint64_t userId, uint64_t value, uint64_t clientId, uint64_t newServerId,
                          const std::string& request, std::string& text) {
    return askService(InstallManagerService::kServiceHost, InstallManagerService::kRegisterClientToNewServer,
                      {userId, value, clientId, newServerId}, {request}, text);
}

int OQHJReadiness::startOQClientCheck(const std::string& jobOption) {
    m_error.clear();
    uint32_t job = 0;
    return reachService(InstallManagerService::kReadinessHost, InstallManagerService::kStartReadinessCheck, {m_userId},
                        {jobOption}, job, m_error)
               ? static_cast<int>(job)
               : 0;
}
