#pragma once
// The firewall control service, reached through the client directory under
// its service name (`[ClientMachines] FirewallControl = 127.0.0.1:PORT`):
// one request per operation (see ClientStatusExchange), its flags as one
// byte each, answered by the service's status. Without an entry or an
// answer an operation fails with kNotReached (the reason in lastError()).

#include "catalogue/messages/Common.h"
#include "platform/base/CYulError.h"

#include <string>

class KzFwCtrlClnt {
public:
    static constexpr const char* kServiceHost = "FirewallControl";
    static constexpr unsigned long kPullAndSave = 0x0900D101;
    static constexpr unsigned long kCheckAndRotateCerts = 0x0900D103;
    // The client id as a 64-bit number; the answer's texts give a refusal's reason.
    static constexpr unsigned long kPushConfiguration = 0x0900D105;
    // No body.
    static constexpr unsigned long kExportCRL = 0x0900D107;
    static constexpr unsigned long kForceRotateCA = 0x0900D109;
    // The client id, then the authority's certificate number, as 64-bit numbers.
    static constexpr unsigned long kForceRotate = 0x0900D10B;
    static constexpr int kTimeoutSeconds = 60;
    static constexpr int kNotReached = Msg::AgentPropertiesNotSet;

    // Fetches the firewall configuration of the deployment and stores it.
    int pullAndSave(bool routes, bool ports, bool clients, bool save);
    // Renews the server's certificates that are due.
    int checkAndRotateCerts();
    // Delivers the stored network configuration to client `clientId`: an
    // error (kNotReached, or the service's status) with its reason when the
    // service did not take it.
    static CYulError pushFwCfg(int clientId);
    // Publishes the certificate revocation list to the clients.
    CYulError exportCRL();
    // Replaces the server's certificate authority by a new one.
    CYulError forceRotateCA();
    // Issues client `clientId` a new certificate signed by authority `caId`.
    CYulError forceRotate(long clientId, long caId);
    // The bits of the RSA keys of new client certificates.
    int getCertKeyLength() const { return kCertKeyBits; }
    static constexpr int kCertKeyBits = 2048;
    const std::string& lastError() const { return m_error; }

private:
    int ask(unsigned long type, std::string message, std::string* reason = nullptr);
    // Success, or the error of an operation the service did not carry out.
    CYulError outcome(unsigned long type, std::string message, const std::string& what);

    std::string m_error;
};
