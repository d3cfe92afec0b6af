// The network password pushed to the clients a request names.

#include "catalogue/items/HalvornPasswords.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"

#include <fstream>
#include <string>
#include <vector>

namespace network_password_test {

constexpr uint32_t kAdmin = 1;
constexpr uint32_t kUpdate = KZRemoteClientUpdate::kUpdateNetworkPassword;
constexpr const char* kNotSet = "Failed to set password.";

class NetworkPassword : public PasswordKeyFixture {
protected:
    void SetUp() override {
        PasswordKeyFixture::SetUp();
        seedSession(1, 1);
        settings = tempDir().file("platform.ini");
        std::ofstream file(settings);
        file << "[ClientMachines]\n";
        for (const char* host : {"alpha.example", "beta.example"})
            file << host << " = 127.0.0.1:" << peer.port() << "\n";
        file.close();
        KZPlatformInfo::setSettingsFile(settings);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        PasswordKeyFixture::TearDown();
    }

    // The statuses answered, in order.
    static std::vector<uint32_t> statuses(const LegacyAnswer& answer) {
        std::vector<uint32_t> found;
        for (const ReplyFrame& frame : answer.reply.frames)
            if (frame.kind == 2) found.push_back(frame.flushCode);
        return found;
    }
    // How many clients were told `password`.
    size_t told(const std::string& password) const {
        size_t count = 0;
        for (const PeerMessage& message : peer.received())
            if (message.messageType == kUpdate && message.payload.find(password) != std::string::npos) ++count;
        return count;
    }

    ClientPeer peer;
    std::string settings;
    SealedConsole console;
};

TEST_F(NetworkPassword, EachClientIsToldThePasswordBeforeIt) {
    peer.onEach(kUpdate, {{ClientPeer::single(kUpdate + 1, ClientPeer::be32(7))},
                          {ClientPeer::single(kUpdate + 1, ClientPeer::be32(0))}});
    RequestItems items;
    console.addSealed(items, Item::NetworkPassword, console.seal("net-secret"));
    items.text(itemId(Item::NetworkPasswordClient), "alpha.example");
    items.text(itemId(Item::NetworkPasswordClient), "beta.example");
    const LegacyAnswer answer = console.send("onSetNetworkPassword", items, kAdmin, 1);
    // The first client's failure is answered at once; no success follows.
    EXPECT_EQ(statuses(answer), (std::vector<uint32_t>{0}));
    EXPECT_EQ(answer.reply.statusText(), kNotSet);
    EXPECT_EQ(told("net-secret"), 2u);
    // Audited all the same, with the last client named.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400007E user 1 entity 0:0", "  550000CA 0 0 0x550000CA (beta.example)"}));
}

TEST_F(NetworkPassword, AnEmptyPasswordIsPushedAsAPassword) {
    const uint32_t names = KZRemoteClientUpdate::kUpdateNames;
    peer.on(kUpdate, {ClientPeer::single(kUpdate + 1, ClientPeer::be32(0))});
    peer.on(names, {ClientPeer::single(names + 1, ClientPeer::be32(0))});
    RequestItems items;
    console.addSealed(items, Item::NetworkPassword, console.seal(""));
    items.text(itemId(Item::NetworkPasswordClient), "alpha.example");
    EXPECT_EQ(statuses(console.send("onSetNetworkPassword", items, kAdmin, 1)), (std::vector<uint32_t>{1}));
    std::vector<uint32_t> types;
    for (const PeerMessage& message : peer.received()) types.push_back(message.messageType);
    EXPECT_EQ(types, (std::vector<uint32_t>{kUpdate})) << "the client is told its password, not names";
}

TEST_F(NetworkPassword, ClientsWithoutAPasswordAreSkipped) {
    struct Case {
        const char* name;
        bool sealedPassword;
        std::vector<uint32_t> statuses;
        std::vector<std::string> audits;
    };
    // The record is written all the same, naming the last client or none.
    for (const Case& c : {Case{"no client", true, {1}, {"5400007E user 1 entity 0:0", "  550000CA 0 0 0x550000CA ()"}},
                          Case{"no password item",
                               false,
                               {0},
                               {"5400007E user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha.example)"}}}) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        RequestItems items;
        if (c.sealedPassword) console.addSealed(items, Item::NetworkPassword, console.seal("net-secret"));
        if (!c.sealedPassword) items.text(itemId(Item::NetworkPasswordClient), "alpha.example");
        EXPECT_EQ(statuses(console.send("onSetNetworkPassword", items, kAdmin, 1)), c.statuses);
        EXPECT_TRUE(peer.received().empty());
        EXPECT_EQ(recordedAudits(), c.audits);
    }
    // A password that does not decrypt is not pushed either.
    RequestItems items;
    items.text(itemId(Item::NetworkPassword), "not sealed");
    items.text(itemId(Item::NetworkPasswordClient), "alpha.example");
    EXPECT_EQ(statuses(console.send("onSetNetworkPassword", items, kAdmin, 1)), (std::vector<uint32_t>{0, 0}));
    EXPECT_TRUE(peer.received().empty());
    // A client name too long for its buffer is refused.
    RequestItems longName;
    console.addSealed(longName, Item::NetworkPassword, console.seal("net-secret"));
    longName.text(itemId(Item::NetworkPasswordClient), std::string(2048, 'a'));
    EXPECT_EQ(statuses(console.send("onSetNetworkPassword", longName, kAdmin, 1)), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(peer.received().empty());
}

}  // namespace network_password_test
