#pragma once
// The browse's small Halvorn with the client encryption requests: keys in a
// private folder of the test, requests sent on a console's secure
// connection, and reads of alpha's (5) key material and records.
//   user 1 admin, 10 alice (a role on alpha only), 11 bob (no rights)

#include "catalogue/items/ClientPropertyRequest.h"
#include "platform/crypto/Kzc.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class EncryptionFixture : public BrowseFixture {
protected:
    static constexpr uint32_t kAlpha = 5, kBeta = 6, kBob = 11;

    void SetUp() override {
        BrowseFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        BrowseFixture::TearDown();
    }

    // Item 8506 for `client` of the local Halvorn.
    static RequestItems header(uint32_t client = kAlpha) {
        const uint32_t words[2] = {2, client};
        RequestItems items;
        items.add(itemId(Item::ClientHeader), words, sizeof words);
        return items;
    }
    RequestItems& passPhrase(RequestItems& items, ItemId item, const std::string& clear) {
        return m_console.addSealed(items, item, m_console.seal(clear));
    }
    LegacyAnswer send(const std::string& handler, const RequestItems& items, uint32_t user = kAdmin) {
        return m_console.send(handler, items, user, kOpenSession);
    }
    // One status, the only frame of the reply.
    static void expectAnswer(const LegacyAnswer& answer, uint32_t status, const std::string& text) {
        EXPECT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), status);
        EXPECT_EQ(answer.reply.statusText(), text);
    }
    static std::string failure(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

    // The stored key material of a client.
    struct Keys {
        KzcBucket publicKey, bpf, upf, sf;
    };
    static Keys keys(uint32_t client = kAlpha) {
        ClientProperties properties(client);
        Keys k;
        EXPECT_EQ(properties.getRSAPubKey(k.publicKey), 0);
        EXPECT_EQ(properties.getRSAPriKeyBPF(k.bpf), 0);
        EXPECT_EQ(properties.getRSAPriKeyUPF(k.upf), 0);
        EXPECT_EQ(properties.getRSAPriKeySF(k.sf), 0);
        return k;
    }
    // Which copies are stored: "pub bpf upf sf" as far as present.
    static std::string present(const Keys& k) {
        std::string text;
        for (auto [name, bucket] : {std::pair{"pub", &k.publicKey}, {"bpf", &k.bpf}, {"upf", &k.upf}, {"sf", &k.sf}})
            if (!bucket->empty()) text += text.empty() ? name : std::string(" ") + name;
        return text;
    }
    // Every stored copy opens (with the built-in keys, the UPF copy with
    // `upfPassPhrase`) to one and the same private key.
    static void expectOneKey(const Keys& k, const std::string& upfPassPhrase = "") {
        KzcBuiltInKeys built;
        ASSERT_TRUE(built.load());
        std::vector<KzcBucket> opened;
        if (!k.bpf.empty()) opened.push_back(Kzc::decryptRSAPriKey(k.bpf, built.bpfKey()));
        if (!k.sf.empty()) opened.push_back(Kzc::decryptRSAPriKey(k.sf, built.sfKey()));
        if (!k.upf.empty()) opened.push_back(Kzc::decryptRSAPriKey(k.upf, upfPassPhrase));
        for (const KzcBucket& key : opened) EXPECT_EQ(key, opened.front());
    }

    static std::vector<std::string> alertComments() { return recordedAlertComments(); }

    SealedConsole m_console;
};
