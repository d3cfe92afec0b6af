#include "framework/PasswordWrapper.h"

#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>
#include <cstring>

PasswordWrapper::PasswordWrapper(const std::string& text) {
    std::memset(m_result, 0, sizeof m_result);
    init(text);
}

PasswordWrapper::PasswordWrapper(const char* text) : PasswordWrapper(std::string(text ? text : "")) {}

PasswordWrapper::~PasswordWrapper() { wipe(); }

void PasswordWrapper::wipe() {
    OPENSSL_cleanse(m_input.data(), m_input.size());
    m_input.clear();
    OPENSSL_cleanse(m_result, sizeof m_result);
}

PasswordWrapper& PasswordWrapper::init(const std::string& text) {
    wipe();
    m_input = text;
    m_result[kResultSize - 1] = '\0';
    return *this;
}

const char* PasswordWrapper::encrypt() {
    KZPassword password;
    unsigned long capacity = kResultSize;
    return password.encrypt(m_input.c_str(), m_result, &capacity) ? m_result : nullptr;
}

const char* PasswordWrapper::strongEncrypt() { return encrypt(); }

const char* PasswordWrapper::decrypt() {
    KZPassword password;
    unsigned long capacity = kResultSize - 1;
    return password.decrypt(m_input.c_str(), m_result, &capacity) ? m_result : nullptr;
}

const char* PasswordWrapper::getEncPassword(unsigned long form) {
    KZPassword password;
    if (!password.putEncPwd(m_input.c_str())) return nullptr;
    unsigned long capacity = kResultSize;
    return password.getEncPwd(m_result, &capacity, form) ? m_result : nullptr;
}
