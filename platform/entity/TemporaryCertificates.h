#pragma once
// Temporary certificates of a registration between two Halvorns: this
// server issues one to the other Halvorn's central server (signed by its
// authority, made on first use), and applies the one the other Halvorn
// issued to it. Both are X.509 certificates with RSA keys of 2,048 bits or
// more, handed over as one PEM text: the certificate, then its private key.
// Private keys are kept only sealed (KZPassword) and never logged.

#include "platform/base/CYulError.h"

#include <cstdint>
#include <string>

class DBtran;

class ODSClient_HJMManager {
public:
    static constexpr int kKeyBits = 2048;
    static constexpr int64_t kTemporaryDays = 7;
    static constexpr int64_t kAuthorityDays = 3650;

    // A temporary certificate for client `clientId` (named `clientName`, or
    // by its row when null) in `bundle`, its number in `certificateId`:
    // true when made. False with `alreadyValid` when the client holds a
    // valid certificate that is not temporary, else false when it cannot be
    // made (the reason logged).
    static bool CreateTemporaryCertificateForClient(int64_t clientId, const char* clientName, std::string& bundle,
                                                    bool& alreadyValid, DBtran* tran, int& certificateId);
};

// Stores the temporary certificate another Halvorn issued to this server
// (`bundle` as CreateTemporaryCertificateForClient gives it) once it proves
// sound: a current certificate, an RSA key of at least 2,048 bits that is
// its own.
CYulError hjcApplyTempCerts(const std::string& bundle);
