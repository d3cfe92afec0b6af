/*
 * Encrypts passwords into the three stored forms of KZPassword, decrypts them again and checks
 * what has to be refused. The first character of a stored text names its form, and decrypt goes by
 * it, so one call reads all three. The key lies in a file in the directory given to the
 * constructor; objects on the same directory can read each other's texts, those on another cannot.
 * Most calls go through run(), which supplies the output buffer and its capacity.
 */
#include "platform/password/KZPassword.h"

#include "platform/log/EvDebug.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>
#include <thread>
#include <vector>

namespace kz_password_test {

struct Stored {
    int ok;
    std::string text;
};

using Encrypter = int (KZPassword::*)(const char*, char*, unsigned long*);

// The buffer is filled with 0x7F instead of zeros, so the end of the returned text has to come
// from the operation's own terminator. After a failure the text is left empty and the buffer is
// not looked at.
Stored run(KZPassword& password, Encrypter operation, const std::string& input, unsigned long capacity = 2049) {
    std::vector<char> out(capacity + 1, '\x7F');
    unsigned long size = capacity;
    const int ok = (password.*operation)(input.c_str(), out.data(), &size);
    return {ok, ok ? std::string(out.data()) : std::string()};
}

class KZPasswordTest : public ::testing::Test {
protected:
    std::string keyDir() const { return m_dir.file("keys"); }
    TempDir m_dir;
};

TEST_F(KZPasswordTest, RoundTripInEveryForm) {
    KZPassword password(keyDir());
    const struct {
        Encrypter encrypt;
        char prefix;
    } forms[] = {{&KZPassword::encrypt, '1'}, {&KZPassword::encryptStrong, '2'}, {&KZPassword::encryptV5, '3'}};
    const std::string inputs[] = {"a", "p@ss word", "caf\xC3\xA9", std::string(100, 'x'),
                                  std::string(KZPassword::kMaxShortFormPassword, 'y')};
    for (const auto& form : forms) {
        for (const auto& input : inputs) {
            const Stored stored = run(password, form.encrypt, input);
            ASSERT_EQ(stored.ok, 1) << form.prefix << " " << input.size();
            EXPECT_EQ(stored.text[0], form.prefix);
            // An input as short as "a" can turn up in the encrypted text by chance, so only longer
            // ones are searched for.
            if (input.size() > 3) {
                EXPECT_EQ(stored.text.find(input), std::string::npos) << "not in the clear";
            }
            // Form 1 has no such limit: ShortFormsRefuseLongPasswords stores 1000 characters in
            // it.
            if (form.prefix != '1') {
                EXPECT_LE(stored.text.size(), KZPassword::kMaxShortForm);
            }
            const Stored plain = run(password, &KZPassword::decrypt, stored.text);
            ASSERT_EQ(plain.ok, 1);
            EXPECT_EQ(plain.text, input);
        }
    }
    const Stored once = run(password, &KZPassword::encrypt, "same");
    const Stored twice = run(password, &KZPassword::encrypt, "same");
    EXPECT_NE(once.text, twice.text) << "a fresh nonce each time";
}

TEST_F(KZPasswordTest, EmptyPasswordIsStoredAsThree) {
    KZPassword password(keyDir());
    // An empty password gives the bare prefix 3 whichever form was asked for. A bare 1 is not read
    // as an empty password but refused.
    for (Encrypter encrypt : {&KZPassword::encrypt, &KZPassword::encryptStrong, &KZPassword::encryptV5})
        EXPECT_EQ(run(password, encrypt, "").text, "3");
    const Stored plain = run(password, &KZPassword::decrypt, "3");
    EXPECT_EQ(plain.ok, 1);
    EXPECT_EQ(plain.text, "");
    EXPECT_EQ(run(password, &KZPassword::decrypt, "1").ok, 0);
}

TEST_F(KZPasswordTest, ShortFormsRefuseLongPasswords) {
    KZPassword password(keyDir());
    const std::string longer(KZPassword::kMaxShortFormPassword + 1, 'z');
    EXPECT_EQ(run(password, &KZPassword::encryptStrong, longer).ok, 0);
    EXPECT_EQ(run(password, &KZPassword::encryptV5, longer).ok, 0);
    const Stored standard = run(password, &KZPassword::encrypt, std::string(1000, 'z'));
    ASSERT_EQ(standard.ok, 1);
    EXPECT_EQ(run(password, &KZPassword::decrypt, standard.text).text, std::string(1000, 'z'));
}

TEST_F(KZPasswordTest, ForgedTruncatedAndRelabelledTextsFail) {
    KZPassword password(keyDir());
    const std::string stored = run(password, &KZPassword::encryptStrong, "tamper me").text;
    // Position 0 is the form's prefix and is forged separately below. Each later character is
    // changed in turn, and each proper prefix of the text, from length 1 up, is tried as a
    // truncation.
    for (std::size_t i = 1; i < stored.size(); ++i) {
        std::string forged = stored;
        // Putting B where an A already stands makes sure that the text really changes.
        forged[i] = forged[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(run(password, &KZPassword::decrypt, forged).ok, 0) << "position " << i;
        EXPECT_EQ(run(password, &KZPassword::decrypt, stored.substr(0, i)).ok, 0) << "length " << i;
    }
    std::string relabelled = stored;
    // The body is untouched here, so the failure shows that a text is tied to the form it was made
    // in.
    relabelled[0] = '1';
    EXPECT_EQ(run(password, &KZPassword::decrypt, relabelled).ok, 0);
    for (const char* bad : {"", "plain", "2!!!!", "4AAAA"}) EXPECT_EQ(run(password, &KZPassword::decrypt, bad).ok, 0);

    KZPassword otherKey(m_dir.file("other-keys"));
    EXPECT_EQ(run(otherKey, &KZPassword::decrypt, stored).ok, 0) << "another key";
}

TEST_F(KZPasswordTest, CapacityIsKept) {
    KZPassword password(keyDir());
    const std::string stored = run(password, &KZPassword::encrypt, "capacity").text;
    // The nonce changes the text from call to call but not its length, so the size of one result
    // serves as the exact limit for the next.
    EXPECT_EQ(run(password, &KZPassword::encrypt, "capacity", stored.size()).ok, 0) << "no room for the terminator";
    EXPECT_EQ(run(password, &KZPassword::encrypt, "capacity", stored.size() + 1).ok, 1);
    // "capacity" has 8 characters and needs 9 bytes with its terminator: 8 fail and 9 do.
    EXPECT_EQ(run(password, &KZPassword::decrypt, stored, 8).ok, 0);
    const Stored plain = run(password, &KZPassword::decrypt, stored, 9);
    EXPECT_EQ(plain.text, "capacity");
    unsigned long size = 0;
    char buffer[4];
    // Even an empty password needs one byte for the terminator, so a capacity of 0 is refused.
    EXPECT_EQ(password.decrypt("3", buffer, &size), 0);
    EXPECT_EQ(password.decrypt(nullptr, buffer, &size), 0);
    // A null output asks for the size, terminator included.
    EXPECT_EQ(password.encrypt("capacity", nullptr, &size), 1);
    EXPECT_EQ(size, stored.size() + 1);
}

TEST_F(KZPasswordTest, KeyFileIsPrivateAndShared) {
    {
        KZPassword password(keyDir());
        EXPECT_EQ(password.createEncryptKey(), 1);
    }
    struct stat status {};
    ASSERT_EQ(stat((keyDir() + "/password.key").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 32);
    ASSERT_EQ(stat(keyDir().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    KZPassword writer(keyDir());
    const std::string stored = run(writer, &KZPassword::encrypt, "shared").text;
    KZPassword reader(keyDir());
    EXPECT_EQ(run(reader, &KZPassword::decrypt, stored).text, "shared");
}

TEST_F(KZPasswordTest, FirstUsersRacingAgreeOnOneKey) {
    // The vector has its full size before the threads start, so each thread writes an element of
    // its own and nothing is moved meanwhile.
    std::vector<std::string> stored(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        threads.emplace_back([&, i] {
            KZPassword password(keyDir());
            stored[i] = run(password, &KZPassword::encrypt, "race").text;
        });
    }
    for (auto& thread : threads) thread.join();
    KZPassword reader(keyDir());
    // Had two threads ended up with different keys, the reader could not decrypt the texts of one
    // of them.
    for (const auto& text : stored) EXPECT_EQ(run(reader, &KZPassword::decrypt, text).text, "race");
}

TEST_F(KZPasswordTest, UnsafeOrDamagedKeyFileIsRefused) {
    { KZPassword(keyDir()).createEncryptKey(); }
    const std::string keyFile = keyDir() + "/password.key";
    ASSERT_EQ(chmod(keyFile.c_str(), 0644), 0);
    EvLogCapture capture;
    KZPassword open(keyDir());
    EXPECT_EQ(run(open, &KZPassword::encrypt, "x").ok, 0);
    EXPECT_TRUE(capture.contains("not a private file"));

    // The mode is put right again so that the next refusal comes from the content: 5 bytes more
    // than the 32 of a key.
    ASSERT_EQ(chmod(keyFile.c_str(), 0600), 0);
    std::ofstream(keyFile, std::ios::app) << "extra";
    // A new object is made after the change, so the result cannot depend on anything an earlier
    // one has read.
    KZPassword damaged(keyDir());
    EXPECT_EQ(damaged.createEncryptKey(), 0);
    EXPECT_TRUE(capture.contains("does not hold a key"));
}

TEST_F(KZPasswordTest, HeldPasswordInAnotherForm) {
    KZPassword password(keyDir());
    const std::string stored = run(password, &KZPassword::encrypt, "hold").text;
    KZPassword holder(keyDir());
    char out[300];
    unsigned long capacity = sizeof out;
    EXPECT_EQ(holder.getEncPwd(out, &capacity, 2), 0) << "nothing held";
    ASSERT_EQ(holder.putEncPwd(stored.c_str()), 1);
    // The form may be given as a number or as its digit character: 2 and '2' both give a text that
    // starts with '2'.
    for (unsigned long form : {1ul, 2ul, 3ul, static_cast<unsigned long>('2')}) {
        // The capacity is passed by pointer and may come back changed, so it is set again before
        // each conversion.
        capacity = sizeof out;
        ASSERT_EQ(holder.getEncPwd(out, &capacity, form), 1) << form;
        EXPECT_EQ(out[0], static_cast<char>(form < 10 ? '0' + form : form));
        EXPECT_EQ(run(password, &KZPassword::decrypt, out).text, "hold");
    }
    capacity = sizeof out;
    EXPECT_EQ(holder.getEncPwd(out, &capacity, 5), 0);
    EXPECT_EQ(holder.putEncPwd("1garbage"), 0);
    EXPECT_EQ(holder.getEncPwd(out, &capacity, 1), 0) << "a failed put drops the held password";
}

}  // namespace kz_password_test
