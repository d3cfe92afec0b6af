#pragma once
// The install manager and the readiness checker run as services of their
// own, reached through the client directory under their service names
// (`[ClientMachines] InstallManager = 127.0.0.1:PORT`, `ReadinessChecker`).
// Each operation is one request message of its own type, answered by one
// status message (see ClientStatusExchange):
//   request   the operation's numbers (64 bits each, big-endian), then its
//             texts (each NUL-terminated)
//   answer    the service's status (0 done), then a text: the detail of a
//             failure, or the reply setup's XML
// Without an entry, or without an answer, an operation fails with
// kInstallServiceNotReached and says why in the detail text.

#include <cstdint>
#include <string>

class DBtran;

namespace KZInstallManager {
class ClientSetup;
}

namespace InstallManagerService {

constexpr const char* kServiceHost = "InstallManager";
constexpr const char* kReadinessHost = "ReadinessChecker";
constexpr unsigned long kUpgradeClient = 0x0900B001;
constexpr unsigned long kReconfigureClient = 0x0900B003;
constexpr unsigned long kReconfigureExchangeAgents = 0x0900B005;
constexpr unsigned long kProcessClientSetup = 0x0900B007;
constexpr unsigned long kRegisterClientToNewServer = 0x0900B009;
constexpr unsigned long kStartReadinessCheck = 0x0900B00B;
constexpr unsigned long kSyncPackages = 0x0900B00D;
// Seconds to connect and to wait for the answer.
constexpr int kTimeoutSeconds = 120;

}  // namespace InstallManagerService

// The service does its own database work: the transactions are the callers'
// context only.
int UpgradeClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, DBtran* tran);
int ReconfigureClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, int packageId, DBtran* tran,
                      std::string& detail);
int ReconfigureExchApptypesOnClient(uint64_t userId, int64_t localeId, int flags, uint64_t clientId, DBtran* tran);
// A reply setup the service hands back is allocated here; the caller
// releases it.
int ProcessClientSetupRequestOnOQ(KZInstallManager::ClientSetup* setup, KZInstallManager::ClientSetup** reply);
// The installed-package records of the clients a setup lists brought in line
// with their registries; the service's status, 0 when done, and the setup
// it answered (its SIMError says why it failed).
int SynchPackagesWithRemoteClients(KZInstallManager::ClientSetup* request, KZInstallManager::ClientSetup** answer);
int RegisterClientToNewHJ(uint64_t userId, uint64_t value, uint64_t clientId, uint64_t newServerId,
                          const std::string& request, std::string& text);

class OQHJReadiness {
public:
    explicit OQHJReadiness(uint64_t userId) : m_userId(userId) {}
    // The check's job number; 0 when it was not started (lastError says why).
    int startOQClientCheck(const std::string& jobOption);
    const std::string& lastError() const { return m_error; }

private:
    uint64_t m_userId;
    std::string m_error;
};
