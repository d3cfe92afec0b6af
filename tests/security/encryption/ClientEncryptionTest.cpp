#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Encryption.h"
#include "catalogue/messages/SecurityEncryption.h"
#include "platform/event/EvAlertEx.h"
#include "security/encryption/SecurityEncryptionHandlers.h"
#include "tests/security/encryption/EncryptionFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client_encryption_test {

constexpr uint32_t kOn = 1, kSynthFull = 4;

// One request of the settings: flags, restore and DR-tool access, and what
// else it carries.
struct Settings {
    uint32_t flags = kOn;
    uint32_t restore = 0, drTool = 0;
    const char* passPhrase = nullptr;
    bool cipher = false;
    uint32_t cipherNumber = 3, keyLength = 256;
    bool end = true;
};

class ClientEncryptionTest : public EncryptionFixture {
protected:
    RequestItems request(const Settings& s, uint32_t client = kAlpha) {
        RequestItems items = header(client);
        items.u32(itemId(Item::EncryptionFlags), s.flags)
            .u32(itemId(Item::RestoreAccess), s.restore)
            .u32(itemId(Item::DrToolAccess), s.drTool);
        if (s.passPhrase) passPhrase(items, Item::PassPhrase, s.passPhrase);
        if (s.cipher) {
            const uint32_t words[2] = {s.cipherNumber, s.keyLength};
            items.add(itemId(Item::CipherSettings), words, sizeof words);
        }
        if (s.end) items.add(itemId(Item::End), "", 0);
        return items;
    }
    LegacyAnswer set(const Settings& s, uint32_t user = kAdmin) {
        return send("onMsgSetClientEncryptionProps", request(s), user);
    }
    static long flag(const char* attribute) {
        return number(
            "SELECT coalesce(max(CAST(attrVal AS INTEGER)), -1) FROM APP_ClientProp WHERE "
            "componentNameId = 5 AND modified = 0 AND attrName = ?1",
            {std::string(attribute)});
    }
    // Every live property of the client but its key material, "name=value"
    // in name order.
    static std::vector<std::string> properties(uint32_t client = kAlpha) {
        std::vector<std::string> lines;
        for (const DbRow& row : rows("SELECT attrName, attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND "
                                     "modified = 0 AND attrName NOT LIKE 'RSA%' ORDER BY attrName",
                                     {static_cast<long long>(client)}))
            lines.push_back(row[0].asText() + "=" + row[1].asText());
        return lines;
    }
};

// A client without keys gets a new pair; the copies follow the settings.
TEST_F(ClientEncryptionTest, AClientWithoutKeysGetsANewPairAndTheCopiesItsSettingsNeed) {
    struct Case {
        const char* name;
        Settings settings;
        uint32_t status;
        unsigned long failure;
        const char* stored;
        std::vector<std::string> audit;
        std::vector<std::string> comments, properties;
    };
    const Case cases[] = {
        {"regular access: the BPF copy",
         {kOn, 0, 0},
         1,
         0,
         "pub bpf",
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000118 0 0 0x55000118"},
         {"5300011E ON OFF"},
         {"Client Encryption=1", "Encrypt: Type=1"}},
        {"pass phrase for both needs one", {kOn, 1, 1}, 0, Msg::PassPhraseNeeded, "", {}, {}, {}},
        {"pass phrase for both: the UPF copy",
         {kOn, 1, 1, "secret one"},
         1,
         0,
         "pub upf",
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000118 0 0 0x55000118",
          "  5500011A 0 0 0x5500011A", "  5500011D 0 0 0x5500011D"},
         {"5300011E ON OFF", "53000062 with pass phrase regular", "53000063 via Pass Phrase via Media Password"},
         {"Client Encryption=1", "Encrypt: Type=1", "Encryption DRTool Access=1", "Encryption Restore Access=1"}},
        {"restore by pass phrase and DR regular: restore becomes regular, synthFull off",
         {kOn | kSynthFull, 1, 0, "secret one"},
         1,
         0,
         "pub bpf",
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000118 0 0 0x55000118"},
         {"5300011E ON OFF"},
         {"Client Encryption=1", "Encrypt: Type=1"}},
        {"synthetic fulls with pass phrases: the UPF and SF copies",
         {kOn | kSynthFull, 1, 1, "secret one"},
         1,
         0,
         "pub upf sf",
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  5500011F 0 0 0x5500011F",
          "  55000118 0 0 0x55000118", "  5500011A 0 0 0x5500011A", "  5500011D 0 0 0x5500011D"},
         {"53000064 ON OFF", "5300011E ON OFF", "53000062 with pass phrase regular",
          "53000063 via Pass Phrase via Media Password"},
         {"Client Encryption=1", "Encrypt: Type=1", "Encryption DRTool Access=1", "Encryption Restore Access=1"}},
        {"DR tool without access, restore regular",
         {kOn, 0, 2},
         1,
         0,
         "pub bpf",
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000118 0 0 0x55000118",
          "  5500011E 0 0 0x5500011E"},
         {"5300011E ON OFF", "53000063 no Access via Media Password"},
         {"Client Encryption=1", "Encrypt: Type=1", "Encryption DRTool Access=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp");
        forgetRecords();
        expectAnswer(set(c.settings), c.status, c.failure ? failure(c.failure) : "");
        const Keys stored = keys();
        EXPECT_EQ(present(stored), c.stored);
        expectOneKey(stored, c.settings.passPhrase ? c.settings.passPhrase : "");
        EXPECT_EQ(flag("Client Encryption"), c.status == 1 ? 1 : -1);
        EXPECT_EQ(recordedAudits(), c.audit);
        EXPECT_EQ(alertComments(), c.comments);
        EXPECT_EQ(properties(), c.properties);
    }
}

// Later requests keep the stored pair and move its copies.
TEST_F(ClientEncryptionTest, LaterRequestsKeepThePairAndMoveItsCopies) {
    expectAnswer(set({kOn, 1, 1, "secret one"}), 1, "");
    const Keys first = keys();
    ASSERT_EQ(present(first), "pub upf");
    struct Case {
        const char* name;
        Settings settings;
        uint32_t status;
        unsigned long failure;
        const char* stored;
        const char* upfPassPhrase;
    };
    const Case cases[] = {
        {"the UPF copy alone needs no pass phrase", {kOn, 1, 1}, 1, 0, "pub upf", "secret one"},
        {"regular access without the pass phrase",
         {kOn, 0, 2},
         0,
         Msg::PassPhraseDoesNotUnlockKey,
         "pub upf",
         "secret one"},
        {"regular access with a wrong pass phrase",
         {kOn, 0, 2, "secret two"},
         0,
         Msg::PassPhraseDoesNotUnlockKey,
         "pub upf",
         "secret one"},
        {"regular access with the pass phrase: BPF in place of UPF", {kOn, 0, 2, "secret one"}, 1, 0, "pub bpf", ""},
        {"back to pass phrases: a new UPF copy under a new pass phrase",
         {kOn, 1, 1, "secret two"},
         1,
         0,
         "pub upf",
         "secret two"},
        {"synthetic fulls need the key: the UPF copy opens it",
         {kOn | kSynthFull, 1, 1, "secret two"},
         1,
         0,
         "pub upf sf",
         "secret two"},
        {"DR tool regular: the SF copy gives the key for the BPF copy", {kOn | kSynthFull, 0, 0}, 1, 0, "pub bpf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = set(c.settings);
        expectAnswer(answer, c.status, c.failure ? failure(c.failure) : "");
        // A pass phrase that does not open the key changes nothing and ends
        // the request there.
        if (c.status == 0) {
            EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                      R"(answer: legacy, result 0
status code 0 request 0x29: The pass phrase is missing or does not unlock the client's private key.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientEncryptionProps: Can't unlock rsaPriKeyEnc: Missing or invalid pass-phrase.
)");
        }
        const Keys now = keys();
        EXPECT_EQ(present(now), c.stored);
        EXPECT_EQ(now.publicKey, first.publicKey);
        expectOneKey(now, c.upfPassPhrase);
    }
    KzcBuiltInKeys built;
    ASSERT_TRUE(built.load());
    EXPECT_EQ(Kzc::decryptRSAPriKey(first.upf, "secret one"), Kzc::decryptRSAPriKey(keys().bpf, built.bpfKey()));
}

// Values equal to the stored ones are neither checked nor commented; the
// cipher and key length always are, an unchanged key length without audit.
TEST_F(ClientEncryptionTest, UnchangedValuesAddNothingButTheCipher) {
    expectAnswer(set({kOn, 0, 0}), 1, "");
    struct Case {
        const char* name;
        Settings settings;
        std::vector<std::string> comments, audit;
    };
    const Case cases[] = {
        {"the same settings again", {kOn, 0, 0}, {}, {}},
        {"a first cipher and key length",
         {kOn, 0, 0, nullptr, true, 3, 256},
         {"53000065 AES None", "53000066 256 0"},
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000121 0 0 0x55000121 (0, 256)"}},
        {"the same cipher and key length",
         {kOn, 0, 0, nullptr, true, 3, 256},
         {"53000065 AES AES", "53000066 256 256"},
         {}},
        {"another key length",
         {kOn, 0, 0, nullptr, true, 8, 128},
         {"53000065 GOST AES", "53000066 128 256"},
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000121 0 0 0x55000121 (256, 128)"}},
        {"a cipher without a name", {kOn, 0, 0, nullptr, true, 12, 128}, {"53000065 12 GOST", "53000066 128 128"}, {}},
        {"restore access by pass phrase",
         {kOn, 1, 1, "secret"},
         {"53000062 with pass phrase regular", "53000063 via Pass Phrase via Media Password"},
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  5500011A 0 0 0x5500011A",
          "  5500011D 0 0 0x5500011D"}},
        {"encryption off touches only the flag",
         {0, 0, 0},
         {"5300011E OFF ON"},
         {"54000092 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)", "  55000119 0 0 0x55000119"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        expectAnswer(set(c.settings), 1, "");
        EXPECT_EQ(alertComments(), c.comments);
        EXPECT_EQ(recordedAudits(), c.audit);
    }
    EXPECT_EQ(flag("Client Encryption"), 0);
    EXPECT_EQ(flag("Encrypt: Type"), 2);
    EXPECT_EQ(flag("Encryption Restore Access"), 1);
    EXPECT_EQ(flag("Data Encryption Type"), 12);
    EXPECT_EQ(present(keys()), "pub upf");
}

// A setter with an audit message clears it before anything else: an
// unchanged value reports none and changes nothing.
TEST_F(ClientEncryptionTest, ASetterClearsItsAuditMessageFirst) {
    expectAnswer(set({kOn, 0, 0}), 1, "");
    WholeApp whole;
    SecurityEncryptionHandlers& manager = SecurityEncryptionHandlers::of(whole.app());
    ClientProperties properties(kAlpha);
    EvAlertEx alert;
    using Setter = std::function<int(int&)>;
    const std::pair<const char*, Setter> setters[] = {
        {"encryption", [&](int& audit) { return manager.setEncryption(nullptr, alert, properties, true, audit); }},
        {"restore access", [&](int& audit) { return manager.setRestoreAccess(nullptr, alert, properties, 0, audit); }},
        {"DR tool access", [&](int& audit) { return manager.setDrToolAccess(nullptr, alert, properties, 0, audit); }},
    };
    for (const auto& [name, setter] : setters) {
        SCOPED_TRACE(name);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        int audit = 99;
        EXPECT_EQ(setter(audit), 1);
        EXPECT_EQ(audit, 0);
        EXPECT_EQ(outcomeText("", before.changesTo(RowSnapshot::take())), "rows: none\nrecords: none\n");
    }
}

// The key-length audit parameter carries the old and the new length.
TEST_F(ClientEncryptionTest, TheKeyLengthAuditNamesBothLengths) {
    expectAnswer(set({kOn, 0, 0, nullptr, true, 3, 128}), 1, "");
    forgetRecords();
    expectAnswer(set({kOn, 0, 0, nullptr, true, 3, 256}), 1, "");
    const std::vector<std::string> texts = column("SELECT text FROM EvGuiAuditParams WHERE messageId = 1426063649");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("128"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("256"), std::string::npos) << texts[0];
}

// What ends a request before anything is stored.
TEST_F(ClientEncryptionTest, IncompleteOrRefusedRequestsChangeNothing) {
    const std::string longPhrase(4104, 'p');
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        uint32_t status;
        std::string text;
    };
    Settings noEnd;
    noEnd.end = false;
    RequestItems withoutAccess = header();
    withoutAccess.u32(itemId(Item::EncryptionFlags), kOn).u32(itemId(Item::RestoreAccess), 0);
    withoutAccess.add(itemId(Item::End), "", 0);
    RequestItems overLong = header();
    passPhrase(overLong, Item::PassPhrase, longPhrase);
    RequestItems unsealed = header();
    unsealed.u32(itemId(Item::EncryptionFlags), kOn).add(itemId(Item::PassPhrase), "plain", 5);
    RequestItems unknownItem = header();
    unknownItem.u32(4711, 1);
    const Case cases[] = {
        {"a required item missing", withoutAccess, kAdmin, 0, failure(Msg::EncryptionRequestIncomplete)},
        {"no END: nothing done, success", request(noEnd), kAdmin, 1, ""},
        {"a pass phrase over 4,103 characters", overLong, kAdmin, 0,
         "Item [7174] of [4132] bytes is refused: it does not fit the request's item buffer of [4104] bytes"},
        {"a pass phrase that does not decrypt", unsealed, kAdmin, 0, failure(Msg::PassPhraseNotDecrypted)},
        {"an unknown item alone", unknownItem, kAdmin, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectAnswer(send("onMsgSetClientEncryptionProps", c.items, c.user), c.status, c.text);
        EXPECT_EQ(present(keys()), "");
        EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp"), 0);
        EXPECT_TRUE(recordedAudits().empty());
    }
    // A user without the right is refused at the first change: the rights
    // check's answer is the only one, and no key material is stored.
    const LegacyAnswer refused = send("onMsgSetClientEncryptionProps", request({kOn, 0, 0}), kBob);
    ASSERT_EQ(refused.reply.frames.size(), 1u) << "one answer";
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_EQ(refused.reply.statusText().rfind("User [bob] does not have the right", 0), 0u)
        << refused.reply.statusText();
    EXPECT_EQ(present(keys()), "");
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp"), 0);
    // Alice manages alpha only.
    expectAnswer(set({kOn, 0, 0}, kAlice), 1, "");
    EXPECT_EQ(present(keys()), "pub bpf");
}

// A stored key that cannot be read is answered; no new pair replaces it.
TEST_F(ClientEncryptionTest, AnUnreadableKeyIsNeverReplaced) {
    const char* attributes[] = {"RSAPubKey", "RSAPriKeyBPF", "RSAPriKeyUPF", "RSAPriKeySF"};
    for (const char* attribute : attributes) {
        SCOPED_TRACE(attribute);
        sql("DELETE FROM APP_ClientProp");
        expectAnswer(set({kOn, 0, 0}), 1, "");
        const Keys before = keys();
        clientProperty(kAlpha, attribute, "not hexadecimal");
        expectAnswer(set({kOn, 1, 1, "secret"}), 0, failure(Msg::EncryptionPropertyNotStored));
        EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE modified = 0 AND attrName = ?1 AND attrVal = "
                         "'not hexadecimal'",
                         {std::string(attribute)}),
                  1);
        EXPECT_EQ(flag("Encryption Restore Access"), -1);
    }
    // A copy that does not open with its built-in key is answered too.
    sql("DELETE FROM APP_ClientProp");
    expectAnswer(set({kOn, 0, 0}), 1, "");
    KzcBucket publicKey, privateKey;
    Kzc::generateRSAPair(2048, publicKey, privateKey, false);
    KzcBucket foreign = Kzc::encryptRSAPriKey(privateKey, "another key");
    ASSERT_EQ(ClientProperties(kAlpha).setRSAPriKeyBPF(foreign), 0);
    expectAnswer(set({kOn, 1, 1, "secret"}), 0, failure(Msg::PrivateKeyNotDecrypted));
    EXPECT_EQ(keys().bpf, foreign);
}

// The copies and the public key are written together: a write that fails
// among them (the BPF copy, the UPF copy, the public key), or a database
// another process holds, leaves no key material and no flag.
TEST_F(ClientEncryptionTest, TheKeyMaterialIsWrittenWholeOrNotAtAll) {
    for (const WriteFault& fault : writeFaults("APP_ClientProp", 3)) {
        SCOPED_TRACE(fault.name);
        const LegacyAnswer answer = underFault(fault, dbPath(), [&] { return set({kOn, 0, 1, "secret"}); });
        expectAnswer(answer, 0, failure(Msg::EncryptionPropertyNotStored));
        EXPECT_EQ(present(keys()), "");
        EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp"), 0);
        EXPECT_TRUE(recordedAudits().empty());
    }
    expectAnswer(set({kOn, 0, 1, "secret"}), 1, "");
    EXPECT_EQ(present(keys()), "pub bpf upf");
    expectOneKey(keys(), "secret");
}

}  // namespace client_encryption_test
