#pragma once
// Access to a cloud storage account, through the cloud-storage service the
// client directory names (`[ClientMachines] CloudStorage = 127.0.0.1:PORT`):
// one request per step (see ClientStatusExchange), answered by the
// service's status. The password is held only while the object lives and
// is wiped with it; it is never logged.

#include <memory>
#include <string>

class KZBaseRemoteFile {
public:
    static constexpr const char* kServiceHost = "CloudStorage";
    // The vendor type and the root folder: the service opens the account's storage.
    static constexpr unsigned long kOpenStorage = 0x0900D201;
    // The vendor type, the user, the password and the root folder: the service signs in.
    static constexpr unsigned long kConnect = 0x0900D203;
    static constexpr int kTimeoutSeconds = 60;

    // An access object for `vendorType` (above 0), else null.
    static std::unique_ptr<KZBaseRemoteFile> GetRemoteFileInstance(int vendorType, const std::string& user,
                                                                   const std::string& password,
                                                                   const std::string& rootFolder, int, int);
    ~KZBaseRemoteFile();
    KZBaseRemoteFile(const KZBaseRemoteFile&) = delete;
    KZBaseRemoteFile& operator=(const KZBaseRemoteFile&) = delete;

    // 1 when the service opened the storage, else 0 with the reason in lastError().
    int initialize();
    // 1 when the service signed in to the account, else 0 with the reason in lastError().
    int connect();
    const std::string& lastError() const { return m_error; }

private:
    KZBaseRemoteFile(int vendorType, std::string user, const std::string& password, std::string rootFolder);
    int ask(unsigned long requestType, std::string message);

    int m_vendorType;
    std::string m_user;
    std::string m_password;
    std::string m_rootFolder;
    std::string m_error;
};
