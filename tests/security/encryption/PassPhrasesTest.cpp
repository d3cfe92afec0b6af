#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Encryption.h"
#include "catalogue/messages/SecurityEncryption.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/security/encryption/EncryptionFixture.h"
#include "tests/support/ClientPeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace pass_phrases_test {

constexpr uint32_t kOn = 1;
constexpr uint32_t kExportMessage = 7181;

class PassPhrasesTest : public EncryptionFixture {
protected:
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        EncryptionFixture::TearDown();
    }
    // The encryption settings of alpha, as the console sets them.
    void encrypt(uint32_t restore, uint32_t drTool, const char* phrase = nullptr) {
        RequestItems items = header();
        items.u32(itemId(Item::EncryptionFlags), kOn)
            .u32(itemId(Item::RestoreAccess), restore)
            .u32(itemId(Item::DrToolAccess), drTool);
        if (phrase) passPhrase(items, Item::PassPhrase, phrase);
        items.add(itemId(Item::End), "", 0);
        expectAnswer(send("onMsgSetClientEncryptionProps", items), 1, "");
    }
    LegacyAnswer change(const char* newPhrase, const char* oldPhrase, uint32_t user = kAdmin) {
        RequestItems items = header();
        if (newPhrase) passPhrase(items, Item::PassPhrase, newPhrase);
        if (oldPhrase) passPhrase(items, Item::OldPassPhrase, oldPhrase);
        items.add(itemId(Item::End), "", 0);
        return send("onMsgSetClientPassPhrase", items, user);
    }
    LegacyAnswer exportTo(uint32_t destination, const char* phrase, uint32_t user = kAdmin) {
        RequestItems items = header();
        items.u32(itemId(Item::SourceClient), destination);
        if (phrase) passPhrase(items, Item::PassPhrase, phrase);
        items.add(itemId(Item::End), "", 0);
        return send("onMsgSetExportPassPhrase", items, user);
    }
    // beta's event manager on loopback, reached by its network host name.
    void publish(const ClientPeer& peer) {
        const std::string file = tempDir().file("machines.ini");
        std::ofstream(file) << "[ClientMachines]\nbeta.lan = 127.0.0.1:" << peer.port() << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
};

TEST_F(PassPhrasesTest, ANewPassPhraseProtectsTheSamePrivateKey) {
    struct Case {
        const char* name;
        uint32_t restore, drTool;
        const char* phrase;  // of the encryption settings; none: no settings at all
        const char* oldPhrase;
        uint32_t status;
        unsigned long failure;
        const char* stored;
        std::vector<std::string> audits;  // the encryption settings', then the change's when it was made
    };
    const std::string client = "  550000CA 0 0 0x550000CA (alpha)";
    const std::string settings = "54000092 user 1 entity 0:0", changed = "54000093 user 1 entity 0:0";
    const Case cases[] = {
        {"a BPF copy only: any old pass phrase",
         0,
         0,
         nullptr,
         "anything",
         1,
         0,
         "pub bpf upf",
         {settings, client, "  55000118 0 0 0x55000118", changed, client}},
        {"both copies: the key comes from the UPF copy",
         0,
         1,
         "first",
         "first",
         1,
         0,
         "pub bpf upf",
         {settings, client, "  55000118 0 0 0x55000118", "  5500011D 0 0 0x5500011D", changed, client}},
        {"both copies and a wrong old pass phrase",
         0,
         1,
         "first",
         "wrong",
         0,
         Msg::OldPassPhraseInvalid,
         "pub bpf upf",
         {settings, client, "  55000118 0 0 0x55000118", "  5500011D 0 0 0x5500011D"}},
        {"the UPF copy only",
         1,
         1,
         "first",
         "first",
         1,
         0,
         "pub upf",
         {settings, client, "  55000118 0 0 0x55000118", "  5500011A 0 0 0x5500011A", "  5500011D 0 0 0x5500011D",
          changed, client}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp");
        forgetRecords();
        encrypt(c.restore, c.drTool, c.phrase);
        const Keys before = keys();
        const LegacyAnswer answer = change("second", c.oldPhrase);
        expectAnswer(answer, c.status, c.failure ? failure(c.failure) : "");
        const Keys after = keys();
        EXPECT_EQ(present(after), c.stored);
        EXPECT_EQ(after.publicKey, before.publicKey);
        if (c.status == 1) {
            expectOneKey(after, "second");
            KzcBuiltInKeys built;
            ASSERT_TRUE(built.load());
            const KzcBucket original = before.bpf.empty() ? Kzc::decryptRSAPriKey(before.upf, c.phrase)
                                                          : Kzc::decryptRSAPriKey(before.bpf, built.bpfKey());
            EXPECT_EQ(Kzc::decryptRSAPriKey(after.upf, "second"), original);
        } else {
            EXPECT_EQ(after.upf, before.upf);
        }
        EXPECT_EQ(recordedAudits(), c.audits);
    }
}

// Without key material a pair is made; with one key and not the other the
// failure is answered and nothing is replaced.
TEST_F(PassPhrasesTest, APairOnlyForAClientWithoutEitherKey) {
    expectAnswer(change("fresh", ""), 1, "");
    Keys made = keys();
    EXPECT_EQ(present(made), "pub upf");
    expectOneKey(made, "fresh");

    sql("DELETE FROM APP_ClientProp");
    encrypt(0, 0);
    sql("DELETE FROM APP_ClientProp WHERE attrName = 'RSAPubKey'");
    const Keys before = keys();
    expectAnswer(change("fresh", "anything"), 0, failure(Msg::KeysOutOfSync));
    EXPECT_EQ(present(keys()), "bpf");
    EXPECT_EQ(keys().bpf, before.bpf);
    EXPECT_EQ(number("SELECT count(*) FROM EvEvents WHERE messageId = ?1", {static_cast<int64_t>(Msg::KeysOutOfSync)}),
              1);
}

TEST_F(PassPhrasesTest, IncompleteOrRefusedChangesStoreNothing) {
    encrypt(0, 0);
    const Keys before = keys();
    expectAnswer(change("second", nullptr), 0, failure(Msg::EncryptionRequestIncomplete));
    expectAnswer(change(nullptr, "first"), 0, failure(Msg::EncryptionRequestIncomplete));
    const LegacyAnswer refused = change("second", "first", kBob);
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_EQ(keys().upf, before.upf);
    EXPECT_EQ(keys().publicKey, before.publicKey);
    EXPECT_TRUE(keys().upf.empty());
}

// The export reaches beta's event manager over either transport, and beta
// reads the pass phrase back with its network password.
TEST_F(PassPhrasesTest, TheDestinationReadsTheExportBack) {
    sql("UPDATE APP_Client SET client_password = ?1 WHERE id = 6", {sealPassword("beta-net")});
    struct Case {
        const char* name;
        int release;
    };
    const Case cases[] = {{"through a session", 15}, {"through a message socket", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 6", {static_cast<int64_t>(c.release)});
        forgetRecords();
        ClientPeer eventManager;
        publish(eventManager);
        expectAnswer(exportTo(kBeta, "handed over"), 1, "");
        const std::vector<PeerMessage> received = eventManager.receivedAtLeast(1);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].messageType, kExportMessage);
        const std::string& record = received[0].payload;
        ASSERT_GT(record.size(), 1032u);
        uint32_t source = 0;
        std::memcpy(&source, record.data(), sizeof source);
        EXPECT_EQ(source, kAlpha);
        EXPECT_EQ(std::string(record.data() + 4), "alpha");
        const std::string text(record.data() + 1028);
        EXPECT_EQ(record.size(), text.size() + 1032);
        EXPECT_EQ(Kzc::netDecrypt(Kzc::unscrambleFromHex(text), "beta-net").bytes(), std::string("handed over", 12));
        EXPECT_EQ(text.find("handed"), std::string::npos);
        EXPECT_EQ(recordedAudits(),
                  (std::vector<std::string>{"54000094 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)"}));
    }
}

TEST_F(PassPhrasesTest, AnExportThatCannotBeSentIsAnswered) {
    ClientPeer eventManager;
    const std::string longPhrase(1500, 'x');
    const std::string notSent = [] {
        EvEvent event;
        event << "beta.lan";
        return event.evPrintf(Msg::PassPhraseNotSent);
    }();
    struct Case {
        const char* name;
        std::string password;
        bool published;
        const char* phrase;
        uint32_t user;
        std::string text;
        const char* line;
    };
    const Case cases[] = {
        {"no pass phrase item", "beta-net", true, nullptr, kAdmin, failure(Msg::EncryptionRequestIncomplete),
         "All data not received for request."},
        {"no network password", "", true, "phrase", kAdmin, failure(Msg::DestinationPasswordNotRead),
         "Failed to retrieve network password for destination client [6]."},
        {"a session that does not attach", "beta-net", false, "phrase", kAdmin, notSent, "AttemptSessionAttach Failed"},
        {"a pass phrase too long for the record", "beta-net", true, longPhrase.c_str(), kAdmin,
         failure(Msg::PassPhraseNotPrepared), "does not fit the record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Client SET client_password = ?1 WHERE id = 6",
            {c.password.empty() ? std::string() : sealPassword(c.password)});
        if (c.published)
            publish(eventManager);
        else
            KZPlatformInfo::setSettingsFile(tempDir().file("none.ini"));
        EvLogCapture log;
        expectAnswer(exportTo(kBeta, c.phrase, c.user), 0, c.text);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(eventManager.received().empty());
        EXPECT_TRUE(recordedAudits().empty());
    }
}

// The source's settings right and the destination's management right.
TEST_F(PassPhrasesTest, AnExportNeedsRightsOnBothClients) {
    sql("UPDATE APP_Client SET client_password = ?1 WHERE id = 6", {sealPassword("beta-net")});
    ClientPeer eventManager;
    publish(eventManager);
    // Each refusal's alert names the client it was refused on.
    const struct Refusal {
        uint32_t user;
        std::vector<std::string> alerts;
    } refusals[] = {
        {kBob,
         {"alert 3020 condition 12 user 11 halvorn 2 client 5",
          "  53000118 [Client Encryption Pass Phrase] [User [bob] does not have the right to [Agent Management] on "
          "[Client [5]]]"}},
        {kAlice,
         {"alert 3020 condition 12 user 10 halvorn 2 client 6",
          "  53000118 [Export Encryption Pass Phrase] [User [alice] does not have the right to [Agent Management] on "
          "[Client [6]]]"}},
    };
    for (const auto& [user, alerts] : refusals) {
        SCOPED_TRACE(user);
        forgetRecords();
        const LegacyAnswer refused = exportTo(kBeta, "phrase", user);
        EXPECT_EQ(recordedAlerts(), alerts);
        ASSERT_TRUE(refused.reply.hasStatus());
        EXPECT_EQ(refused.reply.status(), 0u);
        EXPECT_NE(refused.reply.statusText().find("does not have the right"), std::string::npos)
            << refused.reply.statusText();
    }
    EXPECT_TRUE(eventManager.received().empty());

    // With her role on beta as well, alice's export goes to beta.
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 6)");
    expectAnswer(exportTo(kBeta, "phrase", 10), 1, "");
    EXPECT_EQ(eventManager.receivedAtLeast(1).size(), 1u);
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000094 user 10 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)"}));
}

}  // namespace pass_phrases_test
