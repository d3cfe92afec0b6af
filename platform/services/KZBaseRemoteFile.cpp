#include "platform/services/KZBaseRemoteFile.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <utility>

std::unique_ptr<KZBaseRemoteFile> KZBaseRemoteFile::GetRemoteFileInstance(int vendorType, const std::string& user,
                                                                          const std::string& password,
                                                                          const std::string& rootFolder, int, int) {
    if (vendorType < 1) return nullptr;
    return std::unique_ptr<KZBaseRemoteFile>(new KZBaseRemoteFile(vendorType, user, password, rootFolder));
}

KZBaseRemoteFile::KZBaseRemoteFile(int vendorType, std::string user, const std::string& password,
                                   std::string rootFolder)
    : m_vendorType(vendorType), m_user(std::move(user)), m_password(password), m_rootFolder(std::move(rootFolder)) {}

KZBaseRemoteFile::~KZBaseRemoteFile() { OPENSSL_cleanse(m_password.data(), m_password.size()); }

int KZBaseRemoteFile::ask(unsigned long requestType, std::string message) {
    CKzNetwork session;
    uint32_t status = 0;
    std::string rest;
    if (!ClientStatusExchange::ask(session, kServiceHost, requestType, std::move(message), kTimeoutSeconds, status,
                                   rest, m_error)) {
        m_error = "The cloud-storage service was not reached: " + m_error;
        return 0;
    }
    if (status == 0) return 1;
    m_error = "The cloud-storage service refused with status " + std::to_string(status);
    const std::string reason = rest.substr(0, rest.find('\0'));
    if (!reason.empty()) m_error += ": " + reason;
    return 0;
}

int KZBaseRemoteFile::initialize() {
    std::string message;
    ClientStatusExchange::appendNumber(message, static_cast<uint64_t>(m_vendorType), 8);
    ClientStatusExchange::appendText(message, m_rootFolder);
    return ask(kOpenStorage, std::move(message));
}

int KZBaseRemoteFile::connect() {
    std::string message;  // wiped once sent
    message.reserve(8 + m_user.size() + m_password.size() + m_rootFolder.size() + 3);
    ClientStatusExchange::appendNumber(message, static_cast<uint64_t>(m_vendorType), 8);
    for (const std::string* text : {&m_user, &m_password, &m_rootFolder})
        ClientStatusExchange::appendText(message, *text);
    return ask(kConnect, std::move(message));
}
