/*
 * Checks how key-pair files are read, stored and listed, and how data is wrapped under a pass
 * phrase. SetUp lays out a folder of key files and stores its path as a setting; a test then
 * builds a save request with request, sends it with save and compares the answer with the rows of
 * App_VMKeyPair. The wrap tests need no files: they call EncryptData or the host's export directly
 * and compare the result with fixed texts. The settings live in the database, so a test that
 * changes them does so before its call.
 */
#include "msg/Common.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "virtualization/KeyPairExports.inc"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace key_pairs_test {

// The key-pair folder keys/ of a work folder holds deploy.pem and
// empty.pem; outside.pem lies beside it, and keys/link.pem leads to it.
class KeyPairs : public ProvisioningFixture {
protected:
    void SetUp() override {
        ProvisioningFixture::SetUp();
        Common::RegisterSubsystem();
        // Points the password key at a folder of this test. The 1 makes setenv replace a value
        // that is already there.
        setenv("KZ_KEY_DIR", tempDir().file("password-keys").c_str(), 1);
        folder = work.file("keys");
        std::filesystem::create_directories(folder);
        // The header has 19 characters and the rest 15, which makes the 34 bytes the size test
        // counts on; a change here has to change its 33 and 34 too. The temporary stream closes at
        // the end of the statement, so the file is complete when it is read.
        std::ofstream(folder + "/deploy.pem") << "-----BEGIN KEY-----secret-material";
        std::ofstream(folder + "/empty.pem");
        std::ofstream(work.file("outside.pem")) << "-----BEGIN KEY-----outside";
        std::filesystem::create_symlink(work.file("outside.pem"), folder + "/link.pem");
        // Stored in a table of the database, so the base set-up has to come first. googletest
        // skips the test body when an ASSERT fails in SetUp.
        ASSERT_EQ(KZGlobalParam().set(VM_KEY_PAIR_FOLDER, folder), 0);
    }
    // The environment belongs to the process and would outlast this fixture. The variable is
    // removed, not put back to an earlier value.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ProvisioningFixture::TearDown();
    }

    // The region is fixed at 2, so the entity alone tells pairs apart: two requests with the same
    // entity replace one another, a different entity adds a row.
    static std::string request(const std::string& path, const std::string& user, const std::string& password,
                               int64_t withoutCredentials, int64_t entity = 4) {
        Jov::SaveKeyPairReq r;
        namespace Q = Jov::SaveKeyPairReqFields;
        KzEntities::Record81 owner;
        owner.setint64(KzEntities::Record81Fields::entityId, entity);
        r.setObjectAccessor(Q::entity, owner);
        KzEntities::RegionEntity region;
        region.setint64(KzEntities::RegionEntityFields::regionId, 2);
        r.setObjectAccessor(Q::region, region);
        r.setint64(Q::readWithoutCredentials, withoutCredentials);
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, user);
        account.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
        r.setObjectAccessor(Q::credentials, account);
        r.setstring(Q::path, path);
        std::string text;
        EXPECT_EQ(r.serialize(text, false), 0);
        return text;
    }

    // The envelope is shared by all calls of a test, so the user is set each time; otherwise a
    // save as kAlice would carry over to the next one.
    XmlAnswer save(const std::string& text, uint32_t user = kAdmin) {
        envelope->userId = user;
        return callXmlText("onMsgSaveKeyPairReq", text, envelope);
    }

    TempDir work;  // apart from the database's folder, which is never read
    std::string folder;
};

TEST_F(KeyPairs, AFileOfTheFolderIsStoredSealedAndListedWithoutItsContent) {
    // Has to exist before the save, so that it holds the lines the request logs.
    EvLogCapture log;
    const XmlAnswer saved = save(request(folder + "/deploy.pem", "ops", "hunter2-pass", 0));
    EXPECT_EQ(saved.result, 0) << saved.xml;
    EXPECT_EQ(number("SELECT count(*) FROM App_VMKeyPair WHERE regionId = 2 AND entityId = 4"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM App_VMKeyPair WHERE sealedContent LIKE '%secret-material%'"), 0);
    EXPECT_FALSE(log.contains("secret-material"));
    EXPECT_FALSE(log.contains("hunter2-pass"));
    // Shows that the request was logged at all; without this the two checks above would also pass
    // on an empty log.
    EXPECT_TRUE(log.contains("Input request"));

    // Registered again, the pair replaces the first; an empty file is stored too.
    EXPECT_EQ(save(request(folder + "/deploy.pem", "", "", 1)).result, 0);
    EXPECT_EQ(save(request(folder + "/empty.pem", "", "", 1, 5)).result, 0);
    // Three saves leave two rows: entity 4 was saved twice and entity 5 once.
    EXPECT_EQ(number("SELECT count(*) FROM App_VMKeyPair WHERE regionId = 2"), 2);

    Jov::GetKeyPairListReq list;
    list.setint64(Jov::GetKeyPairListReqFields::parentId, 2);
    const XmlAnswer listed = call("onMsgGetKeyPairListReq", list);
    EXPECT_EQ(listed.result, 0);
    // The list names the pair after its entity, 4, and must not carry the key's text.
    EXPECT_NE(listed.xml.find("keypair-4"), std::string::npos) << listed.xml;
    EXPECT_EQ(listed.xml.find("secret-material"), std::string::npos);
}

TEST_F(KeyPairs, FilesOutsideTheFolderAndMissingCredentialsAreRefused) {
    std::filesystem::create_directories(tempDir().file("password-keys"));
    std::ofstream(tempDir().file("password-keys/password.key")) << "sealing-key";
    // The link itself lies in the key-pair folder, so a check of the path's text alone would let
    // it through; what counts is where it leads.
    std::filesystem::create_symlink(tempDir().file("password-keys/password.key"), folder + "/sealing.pem");
    // The length has to be given because the third byte is zero: without it the string would end
    // after 2 of its 7 bytes.
    std::ofstream(folder + "/binary.der", std::ios::binary) << std::string("\x30\x82\x00\x01key", 7);
    // Paths that end outside the folder, and the folder itself, share one reason, so the answer
    // does not tell where a link leads. The last case uses a file that can be stored, so its
    // refusal comes from the missing password alone.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"outside the folder", request(work.file("outside.pem"), "", "", 1),
         "The key-pair file must be a file in the server's key-pair folder."},
        {"a link leading out", request(folder + "/link.pem", "", "", 1),
         "The key-pair file must be a file in the server's key-pair folder."},
        {"a folder", request(folder, "", "", 1), "The key-pair file must be a file in the server's key-pair folder."},
        {"a link to the password key", request(folder + "/sealing.pem", "", "", 1),
         "The key-pair file must be a file in the server's key-pair folder."},
        {"a relative way out", request(folder + "/../outside.pem", "", "", 1),
         "The key-pair file must be a file in the server's key-pair folder."},
        {"a missing file", request(folder + "/none.pem", "", "", 1), "The key-pair file does not exist."},
        {"a binary key", request(folder + "/binary.der", "", "", 1),
         "The key-pair file is not a text key (it holds a zero byte)."},
        {"a user without password", request(folder + "/deploy.pem", "ops", "", 0),
         "No credentials were given to read the key-pair file."},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = save(c.text);
        EXPECT_EQ(answer.result, 1) << c.name;
        EXPECT_EQ(evGuiFailure(answer), (GenericFailure{1, c.reason})) << c.name;
    }
    // The first test stores this same request for the administrator, so the refusal here is due to
    // the user. Its text must not even mention key pairs.
    const GenericFailure refused = evGuiFailure(save(request(folder + "/deploy.pem", "", "", 1), kAlice));
    EXPECT_EQ(refused.first, 1);
    EXPECT_EQ(refused.second.find("key-pair"), std::string::npos) << refused.second;
    // Counted once at the end, which covers each of the refused saves above.
    EXPECT_EQ(number("SELECT count(*) FROM App_VMKeyPair WHERE regionId = 2"), 0);
}

TEST_F(KeyPairs, TheFolderAndSizeSettingsBoundWhatIsRead) {
    const std::string large = folder + "/large.pem";  // one byte over the largest bound
    std::ofstream(large) << std::string(1024 * 1024 + 1, 'k');
    const std::string deploy = folder + "/deploy.pem";  // 34 bytes
    const std::string missing = work.file("no-such-folder");
    // The limit is inclusive: the 34 bytes of deploy.pem are refused at 33 and stored at 34. The
    // last case sets 4194304, yet a file of 1048577 bytes is refused, so the setting cannot raise
    // the bound above 1048576. The folder pointers refer to strings that outlive the loop.
    const struct {
        const char* name;
        const char* folderSetting;  // nullptr: not set
        long long maxBytes;         // 0: not set
        std::string file;
        const char* reason;  // nullptr: stored
    } cases[] = {
        {"no folder configured", nullptr, 0, deploy, "No key-pair folder is configured on the server."},
        {"a folder that does not exist", missing.c_str(), 0, deploy, "No key-pair folder is configured on the server."},
        {"one byte over the size", folder.c_str(), 33, deploy, "The key-pair file is larger than the server accepts."},
        {"exactly the size", folder.c_str(), 34, deploy, nullptr},
        {"a size above the largest bound", folder.c_str(), 4 * 1024 * 1024, large,
         "The key-pair file is larger than the server accepts."},
    };
    for (const auto& c : cases) {
        // SetUp has already stored a folder, so it has to be removed for the case without one.
        // Clearing the pairs as well lets the count below be 0 or 1 in each case.
        sql("DELETE FROM QZGlobalParam WHERE name IN ('VMKeyPairFolder', 'VMKeyPairMaxBytes')");
        sql("DELETE FROM App_VMKeyPair");
        if (c.folderSetting) {
            ASSERT_EQ(KZGlobalParam().set(VM_KEY_PAIR_FOLDER, std::string(c.folderSetting)), 0);
        }
        if (c.maxBytes) {
            ASSERT_EQ(KZGlobalParam().set(VM_KEY_PAIR_MAX_BYTES, c.maxBytes), 0);
        }
        const XmlAnswer answer = save(request(c.file, "", "", 1));
        if (c.reason) {
            EXPECT_EQ(evGuiFailure(answer), (GenericFailure{1, c.reason})) << c.name;
        } else {
            EXPECT_EQ(answer.result, 0) << c.name << answer.xml;
        }
        EXPECT_EQ(number("SELECT count(*) FROM App_VMKeyPair"), c.reason ? 0 : 1) << c.name;
    }
}

// A pair the procedure cannot store answers the save failure and keeps
// nothing: its row refused, or the database locked by another writer.
TEST_F(KeyPairs, APairThatCannotBeStoredAnswersTheSaveFailure) {
    const std::string text = request(folder + "/deploy.pem", "", "", 1);
    // Both failures have to give the same answer and the same log line, so one expected text
    // serves for the two.
    for (const WriteFault& fault : {WriteFault{"the row refused", "App_VMKeyPair", 1}, WriteFault::heldLock()}) {
        SCOPED_TRACE(fault.name);
        // The save runs as a lambda while the failure is in force, and the changes come back next
        // to its answer.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return save(text); });
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Error returned while Saving the KeyPair. Please check VoVizu Log for more details" />
rows: none
records: none
log:
error EvAppMgr::onMsgSaveKeyPairReq: Error [-1] returned from AppSetVMKeyPair
)");
    }
}

// Without a pass phrase given or configured nothing is wrapped.
TEST_F(KeyPairs, EncryptDataWithoutAnyPassPhraseWrapsNothing) {
    // Takes away the default that an empty pass phrase would otherwise fall back on.
    sql("DELETE FROM QZGlobalParam WHERE name = 'KeyWrapDefaultPassPhrase'");
    // The result starts with a text, so finding it empty afterwards proves that EncryptData
    // cleared it and did not just leave it alone.
    std::string phrase, result = "stale";
    EvLogCapture log;
    WholeApp whole;
    VirtualizationHandlers::of(whole.app()).EncryptData("0123456789abcdef", phrase, result);
    EXPECT_EQ(phrase, "");
    EXPECT_EQ(result, "");
    EXPECT_TRUE(log.contains("No pass phrase is configured for the key wrap."));
}

// The data is wrapped (AES key wrap) under the SHA-256 of the pass phrase,
// in hexadecimal: the given one, else the configured default, which the
// pass-phrase argument then holds. The host's export wraps alike.
TEST_F(KeyPairs, EncryptDataWrapsUnderTheGivenOrTheDefaultPassPhrase) {
    const std::string kDefault = "{11111111-2222-3333-4444-555555555555}";
    // An UPDATE changes nothing when the row is absent, so this relies on the setting being in the
    // fixture's database already.
    sql("UPDATE QZGlobalParam SET value = ?1 WHERE name = 'KeyWrapDefaultPassPhrase'", {kDefault});
    // Each text as an independent AES key wrap (RFC 3394) of the data gives it.
    const std::string kUnderGiven = "15f515a3c9937e6f1580946b309d8506e285cd57d177dbb3",
                      kUnderDefault = "d48079f55b63a47c174920ff8fd61cfd11972e3e3b58bdd4";
    // With the default, the handler writes the phrase it used back into its argument while the
    // host's export leaves the argument empty; the wrapped text is the same. The wrap adds 8 bytes
    // to the 16 of the data, which gives 24 bytes or 48 hexadecimal digits.
    const struct {
        const char* name;
        std::string phrase, phraseAfter, wrapped;
        bool host;
    } cases[] = {
        {"a given pass phrase", "given phrase", "given phrase", kUnderGiven, false},
        {"the default", "", kDefault, kUnderDefault, false},
        {"the host's export, given", "given phrase", "given phrase", kUnderGiven, true},
        {"the host's export, the default", "", "", kUnderDefault, true},
    };
    WholeApp whole;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are changed by the call, so each case starts from its own copies and an old result
        // cannot pass for a new one.
        std::string phrase = c.phrase, result = "stale";
        if (c.host)
            EncryptDataForHost("0123456789abcdef", phrase, result);
        else
            VirtualizationHandlers::of(whole.app()).EncryptData("0123456789abcdef", phrase, result);
        // Compared as one text, so a mismatch shows the phrase and the wrapped data together.
        EXPECT_EQ(phrase + " " + result, c.phraseAfter + " " + c.wrapped);
    }
}

}  // namespace key_pairs_test
