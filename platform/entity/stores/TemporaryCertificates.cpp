#include "platform/entity/stores/TemporaryCertificates.h"

#include "platform/crypto/Kzc.h"
#include "platform/db/DBtran.h"
#include "platform/entity/rows/CertificateRows.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/HalvornRows.h"
#include "platform/entity/stores/KZCertificate.h"
#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* const kTag = "ODSClient_HJMManager";
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kThisServer = 2;
constexpr uint32_t kCertificateFailure = 0x80000001u;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

Key newKey() { return Key(EVP_RSA_gen(ODSClient_HJMManager::kKeyBits), EVP_PKEY_free); }

// The text a BIO holds.
std::string textOf(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(size));
}

std::string pemOf(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), certificate);
    return textOf(bio.get());
}

std::string pemOf(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_secmem()), BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    return textOf(bio.get());
}

void wipe(std::string& secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

// The sealed (stored) form of `plain`, or "" when it cannot be sealed.
std::string sealed(const std::string& plain) {
    KZPassword password;
    unsigned long size = 0;
    password.encrypt(plain.c_str(), nullptr, &size);
    std::string out(size, '\0');
    if (size == 0 || password.encrypt(plain.c_str(), out.data(), &size) == 0) return "";
    out.resize(size);
    return out;
}

Key keyOfSealed(const std::string& stored) {
    std::string plain(stored.size() + 1, '\0');
    unsigned long size = plain.size();
    if (KZPassword().decrypt(stored.c_str(), plain.data(), &size) == 0) return Key(nullptr, EVP_PKEY_free);
    Bio bio(BIO_new_mem_buf(plain.data(), static_cast<int>(size)), BIO_free);
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    wipe(plain);
    return key;
}

// A certificate of `subject` (with its GUID `uid` when given) for `key`,
// from `from` for `days`, signed by `issuerKey` as `issuer` (null: itself).
Certificate issue(const std::string& subject, EVP_PKEY* key, int64_t serial, int64_t from, int64_t days, X509* issuer,
                  EVP_PKEY* issuerKey, const std::string& uid = std::string()) {
    Certificate certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate.get()), serial);
    time_t start = static_cast<time_t>(from);
    X509_time_adj_ex(X509_getm_notBefore(certificate.get()), 0, 0, &start);
    X509_time_adj_ex(X509_getm_notAfter(certificate.get()), static_cast<int>(days), 0, &start);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(subject.c_str()), -1,
                               -1, 0);
    if (!uid.empty())
        X509_NAME_add_entry_by_txt(name, "UID", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(uid.c_str()), -1,
                                   -1, 0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    if (X509_sign(certificate.get(), issuerKey, EVP_sha256()) == 0) return Certificate(nullptr, X509_free);
    return certificate;
}

Certificate certificateOf(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return Certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
}

struct Authority {
    int64_t number = 0;
    Certificate certificate{nullptr, X509_free};
    Key key{nullptr, EVP_PKEY_free};
};

// This server's newest authority that is still valid, made when there is none.
bool authorityOf(DBtran* tran, int64_t now, Authority& authority) {
    std::vector<_AppCACertificateInfo> list;
    if (KZCACertificate::getCACertificateInfoList(_AppCACertificateInfo(), list, tran) != 0) return false;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        _AppCertificateInfo info;
        std::string stored;
        if (KZCertificate::findCertificate(it->values[1], info, tran) != 0 || !KZCertificate::isValid(info, now))
            continue;
        if (KZCACertificate::getSigningKey(it->values[1], stored, tran) != 0) continue;
        authority.number = it->values[1];
        authority.certificate = certificateOf(info.certificate);
        authority.key = keyOfSealed(stored);
        if (authority.certificate && authority.key) return true;
    }
    Key key = newKey();
    if (!key) return false;
    std::vector<DbRow> rows;
    std::string error;
    HalvornRows::localGuid(tran, rows, &error);
    const std::string name = "Halvorn authority " + (rows.empty() ? std::string() : rows[0][0].asText());
    _AppCertificateInfo info;
    namespace V = CertificateValue;
    info.values[V::ValidFrom] = now;
    info.values[V::ValidTo] = now + ODSClient_HJMManager::kAuthorityDays * kDaySeconds;
    if (KZCertificate::addCertificate(info, tran) != 0) return false;
    Certificate certificate =
        issue(name, key.get(), info.values[V::Number], now, ODSClient_HJMManager::kAuthorityDays, nullptr, key.get());
    if (!certificate) return false;
    std::string keyText = pemOf(key.get());
    const std::string stored = sealed(keyText);
    wipe(keyText);
    const std::string owner = rows.empty() ? std::string() : rows[0][0].asText();
    if (stored.empty() || CertificateRows::setAuthority(tran, info.values[V::Number], name, pemOf(certificate.get()),
                                                        stored, owner, error) != 0)
        return false;
    authority.number = info.values[V::Number];
    authority.certificate = std::move(certificate);
    authority.key = std::move(key);
    return true;
}

// A new RSA pair of `bits` bits from the crypto stand-in; null when it
// cannot be made.
Key newPair(int bits) {
    try {
        KzcBucket publicKey, privateKey;
        Kzc::generateRSAPair(bits, publicKey, privateKey, false);
        const unsigned char* der = privateKey.data();
        return Key(d2i_AutoPrivateKey(nullptr, &der, static_cast<long>(privateKey.size())), EVP_PKEY_free);
    } catch (const KzException&) {
        return Key(nullptr, EVP_PKEY_free);
    }
}

// Keys here are never protected by a pass phrase: one that is is refused,
// never asked for on a terminal.
int noPassPhrase(char*, int, int, void*) { return -1; }

CYulError refusal(const std::string& text) {
    return CYulError(kCertificateFailure, FXCodeLocation(__FILE__, __func__, __LINE__), text);
}

}  // namespace

bool ODSClient_HJMManager::CreateTemporaryCertificateForClient(int64_t clientId, const char* clientName,
                                                               std::string& bundle, bool& alreadyValid, DBtran* given,
                                                               int& certificateId) {
    namespace V = CertificateValue;
    // The authority and the certificate are stored together or not at all.
    DBtran own;
    DBtran* tran = given ? given : &own;
    if (!given && own.startTran() != 0) {
        EvDebug::Error(kTag, "%s", "The certificate store could not be opened.");
        return false;
    }
    alreadyValid = false;
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    std::vector<_AppCertificateInfo> held;
    if (KZCertificate::getClientCertificates(clientId, held, tran) != 0) {
        EvDebug::Error(kTag, "The certificates of client [%lld] could not be read.", static_cast<long long>(clientId));
        return false;
    }
    for (const _AppCertificateInfo& info : held)
        if (KZCertificate::isValid(info, now) && info.values[V::Status] != CertificateStatus::Temporary) {
            alreadyValid = true;
            return false;
        }
    std::string name = clientName ? clientName : "";
    if (name.empty()) {
        std::optional<std::string> stored;
        std::string error;
        if (ClientRows::name(static_cast<unsigned long>(clientId), stored, tran, &error) != 0 || !stored) {
            EvDebug::Error(kTag, "Client [%lld] was not found.", static_cast<long long>(clientId));
            return false;
        }
        name = *stored;
    }
    Authority authority;
    if (!authorityOf(tran, now, authority)) {
        EvDebug::Error(kTag, "%s", "The certificate authority of this server could not be read or made.");
        return false;
    }
    _AppCertificateInfo info;
    info.values[V::Authority] = authority.number;
    info.values[V::Client] = clientId;
    info.values[V::ValidFrom] = now;
    info.values[V::ValidTo] = now + kTemporaryDays * kDaySeconds;
    info.values[V::Status] = CertificateStatus::Temporary;
    Key key = newKey();
    if (!key || KZCertificate::addCertificate(info, tran) != 0) return false;
    Certificate certificate = issue(name, key.get(), info.values[V::Number], now, kTemporaryDays,
                                    authority.certificate.get(), authority.key.get());
    std::string error;
    if (!certificate ||
        CertificateRows::setCertificate(tran, info.values[V::Number], name, pemOf(certificate.get()), error) != 0) {
        EvDebug::Error(kTag, "The temporary certificate of client [%lld] could not be stored.",
                       static_cast<long long>(clientId));
        return false;
    }
    if (!given && own.commitTran() != 0) {
        EvDebug::Error(kTag, "The temporary certificate of client [%lld] could not be stored.",
                       static_cast<long long>(clientId));
        return false;
    }
    wipe(bundle);
    std::string keyText = pemOf(key.get());
    bundle = pemOf(certificate.get()) + keyText;
    wipe(keyText);
    certificateId = static_cast<int>(info.values[V::Number]);
    return true;
}

CYulError hjcApplyTempCerts(const std::string& bundle) {
    namespace V = CertificateValue;
    Bio bio(BIO_new_mem_buf(bundle.data(), static_cast<int>(bundle.size())), BIO_free);
    Certificate certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate) return refusal("The temporary certificate holds no certificate");
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassPhrase, nullptr), EVP_PKEY_free);
    if (!key) return refusal("The temporary certificate holds no private key");
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA ||
        EVP_PKEY_get_bits(key.get()) < ODSClient_HJMManager::kKeyBits)
        return refusal("The temporary certificate's key is not an RSA key of at least 2048 bits");
    if (X509_check_private_key(certificate.get(), key.get()) != 1)
        return refusal("The temporary certificate's private key is not its own");
    time_t now = std::time(nullptr);
    if (X509_cmp_time(X509_get0_notBefore(certificate.get()), &now) > 0 ||
        X509_cmp_time(X509_get0_notAfter(certificate.get()), &now) <= 0)
        return refusal("The temporary certificate is not valid now");
    int days = 0, seconds = 0;
    ASN1_TIME_diff(&days, &seconds, nullptr, X509_get0_notAfter(certificate.get()));
    std::string keyText = pemOf(key.get());
    const std::string stored = sealed(keyText);
    wipe(keyText);
    if (stored.empty()) return refusal("The temporary certificate's key could not be sealed");
    _AppCertificateInfo info;
    info.values[V::Client] = kThisServer;
    info.values[V::ValidFrom] = static_cast<int64_t>(now);
    info.values[V::ValidTo] = static_cast<int64_t>(now) + days * kDaySeconds + seconds;
    info.values[V::Status] = CertificateStatus::Temporary;
    info.certificate = pemOf(certificate.get());
    if (int rc = KZCertificate::addCertificate(info, nullptr, stored))
        return refusal("The temporary certificate could not be stored (" + std::to_string(rc) + ")");
    return CYulError::Success();
}

CYulError hjcLoadCerts(std::vector<HJC_CA>& authorities, void*, void*) {
    authorities.clear();
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = CertificateRows::validAuthorities(static_cast<long long>(CertificateStatus::Revoked),
                                                    static_cast<long long>(CertificateStatus::NoLongerValid),
                                                    static_cast<long long>(std::time(nullptr)), rows, error))
        return refusal("The certificate authorities could not be read (" + std::to_string(rc) + "): " + error);
    for (const DbRow& row : rows) authorities.push_back({{row[0].asInt64(), row[1].asText()}, row[2].asText()});
    return CYulError::Success();
}

CYulError hjcMakeTempCerts(const std::string& clientGuid, const std::string& clientName, int64_t /*clientId*/,
                           int64_t certificateId, int64_t days, int keyLength, const HJC_CA& authority,
                           std::string& certificateText, std::string& keyText) {
    if (keyLength < ODSClient_HJMManager::kKeyBits)
        return refusal("A key of " + std::to_string(keyLength) + " bits is below the minimum of 2048");
    Certificate issuer = certificateOf(authority.cert.text);
    std::string stored;
    if (!issuer || KZCACertificate::getSigningKey(authority.cert.number, stored, nullptr) != 0)
        return refusal("The certificate authority " + std::to_string(authority.cert.number) + " cannot sign");
    Key issuerKey = keyOfSealed(stored);
    Key key = newPair(keyLength);
    if (!issuerKey || !key) return refusal("The keys of the temporary certificate could not be made");
    Certificate certificate = issue(clientName, key.get(), certificateId, static_cast<int64_t>(std::time(nullptr)),
                                    days, issuer.get(), issuerKey.get(), clientGuid);
    if (!certificate) return refusal("The temporary certificate could not be signed");
    certificateText = pemOf(certificate.get());
    wipe(keyText);
    keyText = pemOf(key.get());
    return CYulError::Success();
}

std::string certificatePemOf(const std::string& text) {
    Certificate certificate = certificateOf(text);
    return certificate ? pemOf(certificate.get()) : std::string();
}
