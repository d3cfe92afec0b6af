#pragma once
// Registers a client that has no software installed yet. Initialize names
// it; Execute adds its row in a transaction of its own.
//   KZClientCreation creation;
//   if (creation.Initialize(name, os, host, addOns, false) == 0 && creation.Execute() == 0)
//       id = creation.getClientId();

#include "msg/KZInstallManager.h"
#include "platform/entity/EntityEnums.h"

#include <list>
#include <map>
#include <string>

// One client to create.
struct ClientData {
    std::string name;
    int osType = 0;
    std::string hostName;
    long long clientId = -1;
    std::string displayName;
    bool created = false;
    std::string error;
};

class KZClientCreation {
public:
    // The families a client can be created with.
    static constexpr int kWindows = 0;
    static constexpr int kUnix = 1;

    KZClientCreation() = default;
    KZClientCreation(const KZClientCreation&) = delete;
    KZClientCreation& operator=(const KZClientCreation&) = delete;
    virtual ~KZClientCreation();

    // 0, or kEntityBadValue for an empty name, an unknown family or add-on
    // components (they need an installation). An empty host name is the name.
    int Initialize(const std::string& clientName, TMMsg::InstallOSType osType, const std::string& hostName,
                   std::list<KZInstallManager::AddOnComponents>& addOns, bool interactive);
    // 0 when the client was added; 50209 when a client of that name exists.
    static constexpr int kClientExists = 50209;
    int Execute();
    // The new client's id; -1 until Execute has created one.
    long long getClientId() const { return m_clientId; }
    const std::string& getErrorString() const { return m_error; }

private:
    int fail(int status, const std::string& text);

    std::string m_clientName;
    std::string m_hostName;
    std::string m_osName;
    std::list<unsigned long> m_componentIds;
    std::map<std::string, ClientData> m_clients;
    // Its meaning is the installer's; the library only keeps it.
    [[maybe_unused]] int m_option = 100;
    std::list<int> m_osTypes;
    long long m_clientId = -1;
    std::string m_error;
    KZInstallManager::ClientSetup m_setup;
    KZInstallManager::ClientSetup m_installedSetup;
};
