#include "entity/setting/DirectoryBind.h"

#include "platform/base/FXString.h"
#include "platform/services/KzADuserInfo.h"

#include <openssl/crypto.h>

#include <string>

char bindUsertoAD(const char* server, const char* user, const char* password) {
    KzADuserInfo directory;
    directory.setServerName(server);
    std::wstring login = FXString::ToWString(user ? user : "");
    std::wstring secret = FXString::ToWString(password ? password : "");
    directory.setLoginName(login.c_str());
    directory.setpassWord(secret.c_str());
    OPENSSL_cleanse(secret.data(), secret.size() * sizeof(wchar_t));
    return static_cast<char>(directory.initializeAdFetch(nullptr));
}
