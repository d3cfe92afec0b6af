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
#include <vector>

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

// An authority's certificate in the certificate cache: its number and PEM text.
struct HJC_Cert {
    int64_t number = 0;
    std::string text;
};

// A certificate authority of the cache and the GUID of the central server
// that owns it.
struct HJC_CA {
    HJC_Cert cert;
    std::string ownerGuid;
};

// The authorities this server signs with that are still valid, oldest first.
CYulError hjcLoadCerts(std::vector<HJC_CA>& authorities, void*, void*);

// A certificate numbered `certificateId` for client `clientName` (its GUID
// in the subject), valid from now for `days`, with an RSA key of
// `keyLength` bits (at least 2,048), signed by `authority`: PEM texts.
CYulError hjcMakeTempCerts(const std::string& clientGuid, const std::string& clientName, int64_t clientId,
                           int64_t certificateId, int64_t days, int keyLength, const HJC_CA& authority,
                           std::string& certificateText, std::string& keyText);

// The first certificate of a PEM text alone, in PEM form: no key, whatever
// else the text holds ("" when it holds none).
std::string certificatePemOf(const std::string& text);
