#include "tools/RecoveryCredentials.h"

#include "Db/Tbl/UMUsers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"

#include <cstring>

namespace {

constexpr unsigned long kBufferSize = 1024;
constexpr int kMoreThanOneRow = 1004;

bool isStoredForm(const char* text) { return text[0] == '1' || text[0] == '2' || text[0] == '3'; }

// Zeroes the plain text; the volatile writes are not optimised away.
void wipe(char* buffer, size_t size) {
    volatile char* bytes = buffer;
    for (size_t i = 0; i < size; ++i) bytes[i] = 0;
}

}  // namespace

bool strongRecoveryPassword(const char* tag, const char* stored, unsigned long userId, std::string& strong) {
    KZPassword password;
    char plain[kBufferSize] = {};
    const char* source = stored;
    if (isStoredForm(stored)) {
        unsigned long length = kBufferSize;
        if (!password.decrypt(stored, plain, &length)) {
            wipe(plain, sizeof plain);
            EvDebug::Error(tag, "Failed to decrypt Credentials for userId [%lu]", userId);
            return false;
        }
        source = plain;
    }
    char encrypted[kBufferSize] = {};
    unsigned long length = kBufferSize;
    const int made = password.encryptStrong(source, encrypted, &length);
    wipe(plain, sizeof plain);
    if (!made) {
        EvDebug::Error(tag, "Failed to encrypt Credentials for userId [%lu]", userId);
        return false;
    }
    strong.assign(encrypted, length);
    return true;
}

int readFirstUser(UMUsers& users) {
    const int rc = getOneRow(&users, false, -1, 0);
    return rc == kMoreThanOneRow ? 0 : rc;
}

long respondRecovery(XmlCall& call, const FkMessageBase& response) {
    if (int rc = response.serialize(call.xml, false)) {
        EvDebug::Error(call.frame.tag, "Error [%d] returned from serialize.", rc);
        call.xml.clear();
    }
    return 0;
}
