#pragma once
// The first stage of an online Halvorn registration: reaching the remote
// central server, refusing a registration with itself, the direct then the
// firewall connection, the protocol-version and service-pack gates, the
// registration type and the exchange of the remote-information request.

#include <memory>
#include <string>

class CKzNetwork;
class FkMessageBase;

// What the registration asks of the remote central server.
struct RemoteHalvornTarget {
    std::string hostName;
    std::string clientName;
    std::string userName;
    // The password in its stored form; it travels so and is never logged.
    std::string storedPassword;
    bool metrics = false;
    long long defaultProxyPort = 0;
    bool serviceHalvorn = false;
    bool identityProvider = false;
};

// How the two central servers register, chosen from the remote protocol version.
struct RegistrationType {
    bool pull = false;
    bool push = false;
    int targetReleaseId = -1;
    bool v9Messaging = false;
};

// One side's client information: its capture, its SQL instance and access
// (the access in its protected form only).
struct OstrandClientInfo {
    std::string capture;
    std::string sqlInstance;
    std::string sqlAccess;
    std::string guid;
    std::string registrationType;
};

class RemoteHandshake {
public:
    static constexpr unsigned int kLocalProtocolVersion = 0x1003;

    explicit RemoteHandshake(RemoteHalvornTarget target);
    ~RemoteHandshake();
    RemoteHandshake(const RemoteHandshake&) = delete;
    RemoteHandshake& operator=(const RemoteHandshake&) = delete;

    // Resolution, self-check, connection, version and service-pack gates and
    // the registration type: 0, or the status with the console's text. A
    // failure to tell the addresses apart leaves it empty.
    int probe(std::string& text);
    const RegistrationType& type() const { return m_type; }
    // The remote-information request with `local`, and the reply: 0 with
    // `remote` filled, or the status (the remote side's code, -1 for its
    // error reply, 1013 for a network failure). A reply of another class
    // answers 0 and leaves `remote` empty.
    int exchange(const OstrandClientInfo& local, OstrandClientInfo& remote, std::string& text);
    // `request` to the remote handler on a connection of its own (the
    // firewall choice of the probe), and its reply: 0 with `reply`, else the
    // connection's error number (-1 when it gives none), the failure logged.
    long call(const FkMessageBase& request, std::unique_ptr<FkMessageBase>& reply);
    // HOST*CLIENT*8400.
    const std::string& address() const { return m_address; }

    // The text of a stage that ended with `status`, as the console gets it.
    static void finishText(int status, const std::string& userName, std::string& text);

private:
    // Resolution and the refusal of this server's own address: 0, or the
    // status that ends the registration at once.
    int reach(std::string& text);
    // The direct then the firewall attach, the gates and the registration
    // type: 0, or the status with `text` set where the step names one.
    int connect(std::string& text);
    // A new connection with the current firewall choice.
    void reconnect();
    // Logs `line` with the address and the connection's last error and
    // drops the connection; the error number (-1 without one).
    long networkFailure(const char* line);
    // The same, answering 1013.
    int connectionFailure(const char* line);
    // `request` on the connection, attached to the session port or to the
    // remote handler; as call().
    long send(const FkMessageBase& request, bool portAttach, std::unique_ptr<FkMessageBase>& reply);

    RemoteHalvornTarget m_target;
    std::string m_address;
    std::string m_localName;
    bool m_bypassFirewall = true;
    RegistrationType m_type;
    std::unique_ptr<CKzNetwork> m_network;
};
