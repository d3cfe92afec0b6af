/*
 * Tests the EvExternal helpers that handlers call on request data: opening values sealed by the
 * console, comparing passwords, and looking up names and ids in the database. Sealed values are
 * tied to one secure socket, which the fixture attaches to the request before each test. Passwords
 * come back both as clear text and in a stored form that KZPassword can open again. The lookups
 * run on the rows of the browse fixture and report a miss through an error number and an emptied
 * result.
 */
#include "platform/event/EvExternal.h"

#include "platform/net/CBaseSecureSocket.h"
#include "platform/password/KZPassword.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ev_external_test {

// Joins the browse data with a console connection. The request holds only a pointer to m_console,
// so a test can take the connection away by setting that pointer to null.
class EvExternalTest : public BrowseFixture {
protected:
    void SetUp() override {
        // The key directory is set before the base set-up, so that whatever runs there already
        // finds it, and it lies in the test's temporary directory to keep keys out of a real one.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        BrowseFixture::SetUp();
        m_request->secureSocket = &m_console;
    }
    void TearDown() override {
        BrowseFixture::TearDown();
        // Unset last, after the base has torn down, so the variable does not leak into later tests
        // of the same process.
        unsetenv("KZ_KEY_DIR");
    }

    // Builds the clear form of a user name: four bytes of number in the machine's own byte order,
    // then the text without a terminator. withNumber(1, "runner") is thus 10 bytes long.
    static std::string withNumber(uint32_t number, const std::string& text) {
        return std::string(reinterpret_cast<const char*>(&number), 4) + text;
    }

    // Turns a stored password back into clear text with a fresh KZPassword, so success does not
    // depend on state left in the object that encrypted it. The result ends at the first NUL.
    static std::string openStored(const char* stored) {
        std::vector<char> clear(4104);
        unsigned long capacity = clear.size();
        KZPassword passwords;
        EXPECT_NE(passwords.decrypt(stored, clear.data(), &capacity), 0) << stored;
        return clear.data();
    }

    CBaseSecureSocket m_console;
    Envelope m_request;
    EvExternal m_external{0};
};

TEST_F(EvExternalTest, DeciphersEachKindOfValue) {
    struct Case {
        int kind;
        std::string clear;
        std::string text;
        unsigned long number;
    };
    // The password "cut\0here" is 8 bytes with a NUL inside and must come out as "cut", in the
    // text and in the stored form alike. A user name may be empty after its number, but the four
    // number bytes must be there.
    const Case cases[] = {
        {EvExternal::kPassword, "s3cret", "s3cret", 0},
        {EvExternal::kAgentPassword, "agent pw", "agent pw", 0},
        {EvExternal::kPassword, std::string("cut\0here", 8), "cut", 0},
        {EvExternal::kText, "DOMAIN\\user", "DOMAIN\\user", 0},
        {EvExternal::kText, "", "", 0},
        {EvExternal::kUserName, withNumber(1, "runner"), "runner", 1},
        {EvExternal::kUserName, withNumber(0, ""), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string value = sealedOn(m_console, c.clear);
        // Text and number start with values that no case expects, so a call that leaves them
        // unwritten fails.
        std::string text = "stale";
        unsigned long number = 99;
        char stored[4104] = {};
        unsigned long capacity = sizeof stored;
        ASSERT_EQ(m_external.decryptAndPrepForStorage(&m_request.info(), value.data(), value.size(), c.kind, text,
                                                      &number, &capacity, stored),
                  1);
        EXPECT_EQ(text, c.text);
        if (c.kind == EvExternal::kUserName) {
            EXPECT_EQ(number, c.number);
        }
        if (c.kind == EvExternal::kPassword || c.kind == EvExternal::kAgentPassword) {
            EXPECT_TRUE(KZPassword::isStoredForm(stored));
            // The capacity goes in as the buffer's size and comes back as the length of the stored
            // form, without its NUL.
            EXPECT_EQ(capacity, std::strlen(stored));
            EXPECT_EQ(openStored(stored), c.text);
            // The stored form must not contain the clear password as a substring.
            EXPECT_EQ(std::string(stored).find(c.text), std::string::npos);
        }
    }
}

TEST_F(EvExternalTest, RefusesWhatCannotBeDeciphered) {
    CBaseSecureSocket otherConnection;
    const std::string good = sealedOn(m_console, "pw");
    std::string changed = good;
    // Flips a single bit of the byte at offset kNonceSize; that alone must make the value
    // unreadable.
    changed[CBaseSecureSocket::kNonceSize] ^= 1;
    const std::string foreign = sealedOn(otherConnection, "pw");
    // Two bytes are fewer than the four that the number of a user name takes, so this opens
    // correctly but is still refused.
    const std::string shortUserName = sealedOn(m_console, "ab");
    struct Case {
        const char* what;
        std::string value;
        int kind;
        bool secure;
        unsigned long capacity;
    };
    // Each case breaks one condition and leaves the others valid. The last two use a value that
    // deciphers properly, so they show that the kind and the room for the stored form are checked
    // as well.
    const Case cases[] = {
        {"no secure connection", good, EvExternal::kText, false, 4104},
        {"sealed on another connection", foreign, EvExternal::kText, true, 4104},
        {"changed on the way", changed, EvExternal::kText, true, 4104},
        {"clear text", "pw", EvExternal::kText, true, 4104},
        {"user name without its number", shortUserName, EvExternal::kUserName, true, 4104},
        {"unknown kind", good, 5, true, 4104},
        {"stored form does not fit", good, EvExternal::kPassword, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_request->secureSocket = c.secure ? &m_console : nullptr;
        std::string text;
        char stored[4104] = {};
        unsigned long capacity = c.capacity;
        EXPECT_NE(m_external.decryptAndPrepForStorage(&m_request.info(), c.value.data(), c.value.size(), c.kind, text,
                                                      nullptr, &capacity, stored),
                  1);
        // Even when the value could be opened, as with the 8-byte buffer, a refusal hands no clear
        // text to the caller.
        EXPECT_EQ(text, "");
    }
    std::string text;
    m_request->secureSocket = &m_console;
    // With the number, capacity and buffer arguments left at their defaults, a password is refused
    // with 0.
    EXPECT_EQ(
        m_external.decryptAndPrepForStorage(&m_request.info(), good.data(), good.size(), EvExternal::kPassword, text),
        0)
        << "a password needs a buffer for its stored form";
}

TEST_F(EvExternalTest, ComparesWithTheStoredPassword) {
    char stored[256];
    unsigned long capacity = sizeof stored;
    KZPassword passwords;
    ASSERT_NE(passwords.encrypt("old", stored, &capacity), 0);
    struct Case {
        std::string stored;
        std::string clear;
        bool compared;
        bool same;
    };
    // The return value says whether a comparison was possible, and the flag says how it ended. An
    // empty stored password counts as comparable and equals only the empty text here. "plain old"
    // and "1AAAA" cannot be opened as stored forms, so there the flag has no meaning and is not
    // checked.
    const Case cases[] = {
        {stored, "old", true, true},    {stored, "new", true, false}, {stored, "", true, false},
        {"", "", true, true},           {"", "new", true, false},     {"plain old", "old", false, false},
        {"1AAAA", "old", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " / " + c.clear);
        // Starts as the opposite of the expected answer, so the call has to set it.
        bool same = !c.same;
        EXPECT_EQ(m_external.compareToOldPassword(c.stored, c.clear, same), c.compared);
        if (c.compared) {
            EXPECT_EQ(same, c.same);
        }
    }
}

TEST_F(EvExternalTest, NamesEntitiesByTheirIds) {
    // The storage policy case below looks up this id.
    seedStoragePolicy(3, "Gold Policy");
    using Lookup = char* (EvExternal::*)(int, EvExternal::NameBuffer, int*, DBtran*);
    // The lookups share one signature, so a member pointer lets a single loop run them all.
    struct Case {
        const char* what;
        Lookup lookup;
        int id;
        std::string name;
        int error;
    };
    const Case cases[] = {
        {"halvorn", &EvExternal::getHalvornName, 2, "Halvorn One", 0},
        {"client", &EvExternal::getClientName, 5, "alpha", 0},
        {"host name", &EvExternal::getClientNetHostName, 6, "beta.lan", 0},
        {"agent type", &EvExternal::getApplicationTypeName, 80, "Oracle RAC", 0},
        {"instance", &EvExternal::getInstanceName, 13, "beta-fs", 0},
        {"backup set", &EvExternal::getBackupSetName, 22, "archive", 0},
        {"subclient", &EvExternal::getSubclientNameOQ, 2, "logs", 0},
        {"storage policy", &EvExternal::getArchiveGroupName, 3, "Gold Policy", 0},
        {"unknown client", &EvExternal::getClientName, 77, "", EvExternal::kNameNotFound},
        {"unknown subclient", &EvExternal::getSubclientNameOQ, 77, "", EvExternal::kNameNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char name[256];
        // The buffer holds an old name beforehand, so an unknown id must blank it and not just set
        // the error; otherwise a caller reusing one buffer would show the previous item's name.
        std::strcpy(name, "leftover of an earlier item");
        int error = -1;
        // Compares pointers: the lookup returns the caller's own buffer. The next check compares
        // the contents.
        EXPECT_EQ((m_external.*c.lookup)(c.id, EvExternal::NameBuffer(name), &error, nullptr), name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(error, c.error);
    }

    char tiny[4];
    EXPECT_STREQ(m_external.getHalvornName(2, tiny), "Hal") << "cut to the buffer, NUL included";
    char named[64];
    int error = -1;
    // The two calls differ only in the instance, 11 against 12. Subclient 2 exists both times, but
    // the second call must not name it.
    EXPECT_STREQ(m_external.getSubClientName(2, 5, 80, 11, 22, 2, named, &error), "logs");
    EXPECT_STREQ(m_external.getSubClientName(2, 5, 80, 12, 22, 2, named, &error), "") << "not under that instance";
    EXPECT_EQ(error, EvExternal::kNameNotFound);
}

TEST_F(EvExternalTest, NamesAClientWithItsHostAndDisplayName) {
    sql("UPDATE APP_Client SET displayName = 'Alpha Server' WHERE id = 5");
    char name[256];
    std::string host, display;
    int error = -1;
    EXPECT_STREQ(m_external.getClientNameNetHostName(5, name, host, display, error), "alpha");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(host, "alpha.lan");
    EXPECT_EQ(display, "Alpha Server");
    EXPECT_STREQ(m_external.getClientNameNetHostName(99, name, host, display, error), "");
    EXPECT_EQ(error, EvExternal::kNameNotFound);
}

TEST_F(EvExternalTest, FindsABackupSetByName) {
    struct Case {
        const char* name;
        unsigned long client, appType, instance, id;
        int error;
    };
    // A name counts only within its client, agent type and instance: "archive" is 22 under
    // instance 11 but unknown under 12. A null name is an ordinary miss.
    const Case cases[] = {
        {"archive", 5, 80, 11, 22, 0},
        {"defaultBackupSet", 5, 80, 12, 21, 0},
        {"archive", 5, 80, 12, 0, EvExternal::kNameNotFound},   // another instance
        {"beta-set", 5, 33, 13, 0, EvExternal::kNameNotFound},  // another client
        {"ARCHIVE", 5, 80, 11, 22, 0},                          // as the database compares names
        {nullptr, 5, 80, 11, 0, EvExternal::kNameNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "no name");
        // On a miss the 99 must be replaced by 0, both in the variable and in the returned id.
        unsigned long id = 99;
        int error = -1;
        EXPECT_EQ(m_external.getBackupSetIdFromName(&id, c.name, c.client, c.appType, c.instance, &error), c.id);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(EvExternalTest, TellsWhatAClientAndAnAgentTypeHave) {
    bool supported = false;
    EXPECT_EQ(m_external.isAppTypeSupported(5, 80, supported), 0);
    EXPECT_TRUE(supported);
    // The flag is still true from the call before, so this one has to write false.
    EXPECT_EQ(m_external.isAppTypeSupported(6, 80, supported), 0);
    EXPECT_FALSE(supported);

    struct Case {
        unsigned long appType;
        int status;
        bool instances, backupSets;
    };
    const Case cases[] = {
        {33, 0, false, true},  // file system: the default instance
        {80, 0, true, true},
        {999, EvExternal::kNameNotFound, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        // Both flags start inverted, which shows that they are written even for the unknown type
        // 999, where they become false.
        bool instances = !c.instances, backupSets = !c.backupSets;
        EXPECT_EQ(m_external.isInstanceSupported(c.appType, instances), c.status);
        EXPECT_EQ(m_external.isBackupSetSupported(c.appType, backupSets), c.status);
        EXPECT_EQ(instances, c.instances);
        EXPECT_EQ(backupSets, c.backupSets);
    }
}

}  // namespace ev_external_test
