#include "platform/entity/stores/TemporaryCertificates.h"

#include "platform/db/DbSql.h"
#include "platform/entity/stores/KZCertificate.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace temporary_certificates_test {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate certificateOf(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    Certificate certificate(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr), X509_free);
    BIO_free(bio);
    return certificate;
}

std::string pemOf(X509* certificate) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

// The key's PEM, under `passPhrase` when one is given.
std::string pemOf(EVP_PKEY* key, const std::string& passPhrase = "") {
    BIO* bio = BIO_new(BIO_s_mem());
    auto* phrase = reinterpret_cast<unsigned char*>(const_cast<char*>(passPhrase.data()));
    PEM_write_bio_PrivateKey(bio, key, passPhrase.empty() ? nullptr : EVP_aes_256_cbc(), phrase,
                             static_cast<int>(passPhrase.size()), nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

// A self-signed certificate for `key`, valid from `fromDays` to `toDays` from now.
std::string selfSigned(EVP_PKEY* key, long fromDays, long toDays) {
    Certificate certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), fromDays * 86400);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), toDays * 86400);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("cs1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key, EVP_sha256());
    return pemOf(certificate.get());
}

// This server (Halvorn 2, GUID AB) and the other Halvorn's central server, client 10.
class TemporaryCertificatesTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs1").host("cs1.lan");
        seedClient(10, "cs2").host("cs2.lan");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
    struct Made {
        bool made = false, alreadyValid = false;
        std::string bundle;
        int number = 0;
    };
    static Made create(int64_t client) {
        Made made;
        made.made = ODSClient_HJMManager::CreateTemporaryCertificateForClient(client, nullptr, made.bundle,
                                                                              made.alreadyValid, nullptr, made.number);
        return made;
    }
};

TEST_F(TemporaryCertificatesTest, ATemporaryCertificateIsSignedByThisServersAuthority) {
    const Made first = create(10);
    ASSERT_TRUE(first.made);
    EXPECT_FALSE(first.alreadyValid);
    Certificate certificate = certificateOf(first.bundle);
    ASSERT_NE(certificate, nullptr);
    EXPECT_NE(first.bundle.find("PRIVATE KEY"), std::string::npos);

    const auto authority = rows("SELECT id, certificate, sealedKey FROM APP_Certificate WHERE clientId = 0");
    ASSERT_EQ(authority.size(), 1u);
    EXPECT_EQ(authority[0][2].asText().find("PRIVATE KEY"), std::string::npos);  // sealed
    Certificate signer = certificateOf(authority[0][1].asText());
    ASSERT_NE(signer, nullptr);
    EXPECT_EQ(X509_verify(certificate.get(), X509_get0_pubkey(signer.get())), 1);
    EXPECT_GE(EVP_PKEY_get_bits(X509_get0_pubkey(certificate.get())), 2048);

    const auto issued = rows(
        "SELECT id, caId, status, name, sealedKey, validTo - validFrom FROM APP_Certificate WHERE "
        "clientId = 10");
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_EQ(issued[0][0].asInt64(), first.number);
    EXPECT_EQ(issued[0][1].asInt64(), authority[0][0].asInt64());
    EXPECT_EQ(issued[0][2].asInt64(), CertificateStatus::Temporary);
    EXPECT_EQ(issued[0][3].asText(), "cs2");
    EXPECT_EQ(issued[0][4].asText(), "");  // the client's key stays with the bundle
    EXPECT_EQ(issued[0][5].asInt64(), 7 * 86400);

    const Made second = create(10);  // a temporary certificate does not count as valid: a new one, same authority
    EXPECT_TRUE(second.made);
    EXPECT_EQ(rows("SELECT id FROM APP_Certificate WHERE clientId = 0").size(), 1u);
}

TEST_F(TemporaryCertificatesTest, AClientWithAValidCertificateGetsNoTemporaryOne) {
    const long long now = static_cast<long long>(std::time(nullptr));
    struct Case {
        const char* name;
        long long status, validTo;
        bool made;
    };
    const std::vector<Case> cases = {
        {"valid", CertificateStatus::Valid, now + 3600, false},
        {"revoked", CertificateStatus::Revoked, now + 3600, true},
        {"no longer valid", CertificateStatus::NoLongerValid, now + 3600, true},
        {"expired", CertificateStatus::Valid, now - 1, true},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_Certificate");
        sql("INSERT INTO APP_Certificate (clientId, validFrom, validTo, status) VALUES (10, 0, ?1, ?2)",
            {c.validTo, c.status});
        const Made made = create(10);
        EXPECT_EQ(made.made, c.made) << c.name;
        EXPECT_EQ(made.alreadyValid, !c.made) << c.name;
        EXPECT_EQ(made.bundle.empty(), !c.made) << c.name;
    }
    EXPECT_FALSE(create(99).made);  // no such client
}

TEST_F(TemporaryCertificatesTest, OnlyASoundCertificateIsApplied) {
    const std::string issued = create(10).bundle;
    Key strong(EVP_RSA_gen(2048), EVP_PKEY_free), other(EVP_RSA_gen(2048), EVP_PKEY_free),
        weak(EVP_RSA_gen(1024), EVP_PKEY_free);
    struct Case {
        const char* name;
        std::string bundle;
        bool applied;
    };
    const std::vector<Case> cases = {
        {"issued by a Halvorn", issued, true},
        {"self-signed and current", selfSigned(strong.get(), -1, 1) + pemOf(strong.get()), true},
        {"not PEM", "Certificate string", false},
        {"no key", selfSigned(strong.get(), -1, 1), false},
        {"a key under a pass phrase", selfSigned(strong.get(), -1, 1) + pemOf(strong.get(), "phrase"), false},
        {"another key", selfSigned(strong.get(), -1, 1) + pemOf(other.get()), false},
        {"a key under 2048 bits", selfSigned(weak.get(), -1, 1) + pemOf(weak.get()), false},
        {"expired", selfSigned(strong.get(), -3, -1) + pemOf(strong.get()), false},
        {"not yet valid", selfSigned(strong.get(), 1, 3) + pemOf(strong.get()), false},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_Certificate WHERE clientId = 2");
        const CYulError result = hjcApplyTempCerts(c.bundle);
        EXPECT_EQ(!result.IsError(), c.applied) << c.name << ": " << result.GetErrorText();
        const auto stored = rows("SELECT status, certificate, sealedKey FROM APP_Certificate WHERE clientId = 2");
        ASSERT_EQ(stored.size(), c.applied ? 1u : 0u) << c.name;
        if (!c.applied) continue;
        EXPECT_EQ(stored[0][0].asInt64(), CertificateStatus::Temporary) << c.name;
        EXPECT_EQ(stored[0][1].asText().find("PRIVATE KEY"), std::string::npos) << c.name;
        EXPECT_EQ(stored[0][2].asText().find("PRIVATE KEY"), std::string::npos) << c.name;
        EXPECT_FALSE(stored[0][2].asText().empty()) << c.name;
    }
}

TEST_F(TemporaryCertificatesTest, TheStoreFindsRevokesAndUninstallsCertificates) {
    _AppCertificateInfo info;
    info.values[CertificateValue::Client] = 10;
    info.values[CertificateValue::ValidTo] = 100;
    info.certificate = "PEM";
    ASSERT_EQ(KZCertificate::addCertificate(info, nullptr), 0);
    _AppCertificateInfo other = info;
    ASSERT_EQ(KZCertificate::addCertificate(other, nullptr), 0);
    EXPECT_NE(info.values[CertificateValue::Number], other.values[CertificateValue::Number]);

    _AppCertificateInfo found;
    ASSERT_EQ(KZCertificate::findCertificate(info.values[CertificateValue::Number], found, nullptr), 0);
    EXPECT_EQ(found.certificate, "PEM");
    EXPECT_EQ(found.values[CertificateValue::ValidTo], 100);
    EXPECT_EQ(KZCertificate::findCertificate(999, found, nullptr), KZCertificate::kNotFound);

    ASSERT_EQ(KZCertificate::revokeCertificate(info.values[CertificateValue::Number], nullptr), 0);
    std::vector<_AppCertificateInfo> list;
    ASSERT_EQ(KZCertificate::getClientCertificates(10, list, nullptr), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].values[CertificateValue::Status], CertificateStatus::Revoked);
    EXPECT_EQ(list[1].values[CertificateValue::Status], CertificateStatus::Valid);

    ASSERT_EQ(KZCertificate::uninstallClientCertificates(10, nullptr), 0);
    ASSERT_EQ(KZCertificate::getClientCertificates(10, list, nullptr), 0);
    for (const _AppCertificateInfo& held : list)
        EXPECT_EQ(held.values[CertificateValue::Status], CertificateStatus::Revoked);
}

}  // namespace temporary_certificates_test
