#pragma once
// The clients of the product's cloud service, through which the Halvorn's
// registration account is checked before DR backups are uploaded with it:
// KZCloudService for the service of its own site, KZCloudAzureService for
// the Azure-hosted one. The service is reached through the client directory
// under its name (`[ClientMachines] CloudService = 127.0.0.1:PORT`); without
// an entry the call fails with a text that says so. One request message,
// answered by one message:
//   request   the user name, password, focus, Halvorn GUID and domain, each a
//             32-bit length and its bytes, big-endian
//   answer    response type request + 1, XDR message whose body is the
//             service's result (32 bits, 0 for an accepted account) and its
//             texts, each a 32-bit length and its bytes: on failure the
//             service's error text, on success KZCloudService's two outputs
// The password leaves the call only in the request; the request's bytes are
// wiped once sent.

#include <string>

struct CloudAccount {
    std::string user;
    std::string password;  // plain
    std::string focus;
    std::string guid;
    std::string domain;
};

class KZCloudService {
public:
    static constexpr const char* kServiceHost = "CloudService";
    static constexpr unsigned long kInitialize = 0x0900D001;
    static constexpr int kTimeoutSeconds = 30;

    // Non-zero when the service accepted the account; `first` and `second`
    // get its outputs. lastError() tells why not.
    int init(const std::string& user, const std::string& password, const std::string& focus, const std::string& guid,
             std::string& first, std::string& second, const std::string& domain, bool);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};

class KZCloudAzureService {
public:
    static constexpr unsigned long kInitialize = 0x0900D003;

    // Non-zero when the service accepted the account; else `error` holds the
    // service's text (empty when it gave none).
    int init(const std::string& user, const std::string& password, const std::string& focus, const std::string& guid,
             const std::string& domain, std::wstring& error);
};
