#pragma once
// The certificate store (APP_Certificate): the certificates this server
// issued to clients, those other Halvorns gave it, and the authorities that
// sign them (client 0). Each call runs on `tran` (none: by itself) and
// answers 0, or the database's code (0x80001 for a number not found).

#include "catalogue/messages/Common.h"
#include "platform/services/CertificateRecords.h"

#include <string>
#include <vector>

class DBtran;

// A certificate's record: values[0] its number, [1] the authority's
// number, [2] the client (0 for an authority), [3] and [4] valid from and
// to (Unix seconds), [5] its status.
namespace CertificateValue {
enum : int { Number = 0, Authority = 1, Client = 2, ValidFrom = 3, ValidTo = 4, Status = 5 };
}
namespace CertificateStatus {
enum : int64_t { Valid = 0, Revoked = 1, Temporary = 3, NoLongerValid = 10 };
}

class KZCertificate {
public:
    static constexpr int kNotFound = 0x80001;
    // The code the console's certificate operations answer for a refused
    // right, with its catalogue text.
    static constexpr long kRightsRefused = Msg::CertificateOperationNotPermitted;

    static int findCertificate(int64_t number, _AppCertificateInfo& info, DBtran* tran);
    static int revokeCertificate(int64_t number, DBtran* tran);
    static int getClientCertificates(int64_t clientId, std::vector<_AppCertificateInfo>& list, DBtran* tran);
    // Stores `info` with its private key in sealed form (empty: none) and
    // fills in its number.
    static int addCertificate(_AppCertificateInfo& info, DBtran* tran, const std::string& sealedKey = "");
    // Revokes every certificate of the client.
    static int uninstallClientCertificates(unsigned long clientId, DBtran* tran);
    // Whether the record counts as valid at `now`: neither revoked nor no
    // longer valid, and not expired.
    static bool isValid(const _AppCertificateInfo& info, int64_t now);
};

class KZCACertificate {
public:
    // The authorities, oldest first: values[1] the number, the name and
    // the certificate (the filter is not narrowed further here).
    static int getCACertificateInfoList(const _AppCACertificateInfo& filter, std::vector<_AppCACertificateInfo>& list,
                                        DBtran* tran);
    // The sealed private key of authority `number`.
    static int getSigningKey(int64_t number, std::string& sealedKey, DBtran* tran);
};
