#include "platform/crypto/Kzc.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/event/KZLastError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

namespace kzc_keys_test {

// The number of bits of a DER public key.
int publicKeyBits(const KzcBucket& publicKey) {
    const unsigned char* in = publicKey.data();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PUBKEY(nullptr, &in, static_cast<long>(publicKey.size())), EVP_PKEY_free);
    return key ? EVP_PKEY_get_bits(key.get()) : 0;
}

class KzcKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Kzc::generateRSAPair(2048, s_publicKey, s_privateKey, false); }
    static KzcBucket s_publicKey, s_privateKey;
};
KzcBucket KzcKeysTest::s_publicKey, KzcKeysTest::s_privateKey;

TEST_F(KzcKeysTest, ANewPairHasTheBitsAsked) {
    EXPECT_EQ(publicKeyBits(s_publicKey), 2048);
    EXPECT_FALSE(s_privateKey.empty());
}

// A copy opens with its own pass phrase only, to the very key it protects;
// each copy is made with a salt of its own.
TEST_F(KzcKeysTest, ACopyOpensWithItsPassPhraseOnly) {
    struct Case {
        std::string protectedWith, tried;
        bool opens;
    };
    const Case cases[] = {
        {"correct horse", "correct horse", true},
        {"correct horse", "correct hors", false},
        {"correct horse", "", false},
        {"", "", true},
        {std::string(116, 'a'), std::string(116, 'a'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protectedWith);
        const KzcBucket copy = Kzc::encryptRSAPriKey(s_privateKey, c.protectedWith);
        EXPECT_NE(copy, s_privateKey);
        EXPECT_NE(copy, Kzc::encryptRSAPriKey(s_privateKey, c.protectedWith));
        EXPECT_EQ(Kzc::validatePassPhrase(copy, c.tried), c.opens);
        if (c.opens)
            EXPECT_EQ(Kzc::decryptRSAPriKey(copy, c.tried), s_privateKey);
        else
            EXPECT_THROW(Kzc::decryptRSAPriKey(copy, c.tried), KzException);
    }
}

// What is no copy or no key is refused by a throw, never opened.
TEST_F(KzcKeysTest, BrokenInputThrows) {
    const KzcBucket copy = Kzc::encryptRSAPriKey(s_privateKey, "phrase");
    const KzcBucket cut(copy.bytes().substr(0, copy.size() / 2));
    EXPECT_FALSE(Kzc::validatePassPhrase(cut, "phrase"));
    EXPECT_FALSE(Kzc::validatePassPhrase(KzcBucket(), "phrase"));
    EXPECT_THROW(Kzc::decryptRSAPriKey(cut, "phrase"), KzException);
    EXPECT_THROW(Kzc::encryptRSAPriKey(KzcBucket(), "phrase"), KzException);
    EXPECT_THROW(Kzc::encryptRSAPriKey(s_publicKey, "phrase"), KzException);
}

// The transit form opens with the destination's password; the text form
// reads back to the bytes.
TEST(KzcTransit, TheDestinationReadsTheTextBack) {
    const std::string phrase("pass phrase\0", 12);
    const std::string text = Kzc::scrambleToHex(Kzc::netEncrypt(KzcBucket(phrase), "net-secret"));
    EXPECT_EQ(text.size(), 2 * (phrase.size() + 44));
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Kzc::netDecrypt(Kzc::unscrambleFromHex(text), "net-secret").bytes(), phrase);
    EXPECT_THROW(Kzc::netDecrypt(Kzc::unscrambleFromHex(text), "other"), KzException);
    std::string forged = text;
    forged[60] = forged[60] == '0' ? '1' : '0';
    EXPECT_THROW(Kzc::netDecrypt(Kzc::unscrambleFromHex(forged), "net-secret"), KzException);
    EXPECT_THROW(Kzc::netDecrypt(KzcBucket(std::string(43, 'x')), "net-secret"), KzException);
    EXPECT_THROW(Kzc::unscrambleFromHex("abc"), KzException);
    EXPECT_THROW(Kzc::unscrambleFromHex("zz"), KzException);
}

TEST(KzcHex, ReadsEitherCaseAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool read;
        std::string bytes;
    };
    const Case cases[] = {
        {"", true, ""},
        {"00ff7A", true, std::string("\x00\xff\x7a", 3)},
        {"0", false, "kept"},
        {"0g", false, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string bytes = "kept";
        EXPECT_EQ(Kzc::hex2bin(c.text, bytes), c.read);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// The built-in keys: made once, in a private file, and kept.
TEST(KzcBuiltInKeys, AreMadeOnFirstUseAndKept) {
    TempDir dir;
    KzcBuiltInKeys first(dir.file("keys"));
    ASSERT_TRUE(first.load());
    for (const std::string* key : {&first.bpfKey(), &first.sfKey()}) {
        EXPECT_EQ(key->size(), 116u);
        EXPECT_EQ(key->find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_NE(first.bpfKey(), first.sfKey());
    struct stat status {};
    ASSERT_EQ(stat(first.keyFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    KzcBuiltInKeys again(dir.file("keys"));
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.bpfKey(), first.bpfKey());
    EXPECT_EQ(again.sfKey(), first.sfKey());
}

// A file of another user's mode, another size or other characters is refused.
TEST(KzcBuiltInKeys, RefuseAnUnusableFile) {
    struct Case {
        const char* name;
        std::string content;
        mode_t mode;
    };
    const Case cases[] = {
        {"readable by others", std::string(232, 'a'), 0644},
        {"short", std::string(231, 'a'), 0600},
        {"upper case", std::string(116, 'a') + std::string(116, 'A'), 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(mkdir(dir.file("keys").c_str(), 0700), 0);
        const std::string file = dir.file("keys/client-encryption.key");
        std::ofstream(file) << c.content;
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        KzcBuiltInKeys keys(dir.file("keys"));
        EXPECT_FALSE(keys.load());
        EXPECT_TRUE(keys.bpfKey().empty());
    }
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("keys").c_str(), 0700), 0);
    const std::string file = dir.file("keys/client-encryption.key");
    std::ofstream(file) << std::string(116, '1') << std::string(116, '2');
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    KzcBuiltInKeys set(dir.file("keys"));
    ASSERT_TRUE(set.load());
    EXPECT_EQ(set.bpfKey(), std::string(116, '1'));
    EXPECT_EQ(set.sfKey(), std::string(116, '2'));
}

}  // namespace kzc_keys_test
