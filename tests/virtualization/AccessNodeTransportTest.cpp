#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/password/KZPassword.h"
#include "platform/thread/KzCriticalSection.h"
#include "tests/support/Envelope.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "virtualization/EventManagerRelay.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace access_node_transport_test {

constexpr uint32_t kXmlText = 9002, kEnd = 2052;

// The items a text becomes: the chunks and the four bytes of the end item.
TEST(SendXml, ChunksTheTextAndEndsWithTheLastChunksFirstBytes) {
    struct Case {
        std::string text;
        std::vector<size_t> chunks;
        std::string end;
    };
    const std::string full(4103, 'a');
    const Case cases[] = {
        {full, {4103}, "aaaa"},
        {full + "b", {4103, 1}, std::string("b\0\0\0", 4)},
        {"", {}, std::string(4, '\0')},
        {full + "xyz", {4103, 3}, std::string("xyz\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData out;
            ASSERT_EQ(out.begin(55, 0, &info->socket, true), 0);
            EXPECT_EQ(sendXML(c.text, &out), 0);
        });
        ASSERT_FALSE(reply.malformed);
        std::vector<size_t> chunks;
        std::string joined;
        for (const ReplyItem& item : reply.items())
            if (item.id == kXmlText) {
                chunks.push_back(item.data.size());
                joined += item.data;
            }
        EXPECT_EQ(chunks, c.chunks);
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(reply.item(kEnd).data, c.end);
        EXPECT_EQ(reply.frames.at(0).flushCode, 9u);
    }
}

TEST(XmlWrappers, AMessageRoundTripsThroughWideText) {
    App::RegisterSubsystem();
    App::GetVSMemberServersRequest request;
    request.setint64(App::GetVSMemberServersRequestFields::expandClientGroups, 1);
    std::wstring wide;
    EXPECT_EQ(XMLSerializeWrapper(&request, wide), 0);
    App::GetVSMemberServersRequest back;
    EXPECT_EQ(XMLUnserializeWrapper(&back, wide), 0);
    EXPECT_EQ(back.getint64(App::GetVSMemberServersRequestFields::expandClientGroups), 1);
    App::MemberServers other;
    EXPECT_NE(XMLUnserializeWrapper(&other, wide), 0);
}

class AccessNodeSelectionTest : public VirtualServerFixture {};

// beta has release 14, gamma 15; client 0 and an unknown client are not reached so.
TEST_F(AccessNodeSelectionTest, TheRemoteLibraryServesReleasesAbove14) {
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    EXPECT_FALSE(manager.ShouldTalkToKZD_VirtualServer(6));
    EXPECT_TRUE(manager.ShouldTalkToKZD_VirtualServer(8));
    EXPECT_FALSE(manager.ShouldTalkToKZD_VirtualServer(0));
    EvLogCapture log;
    EXPECT_FALSE(manager.ShouldTalkToKZD_VirtualServer(77));
    EXPECT_TRUE(log.contains("Unable to determine releaseId of client [77]"));
}

TEST_F(AccessNodeSelectionTest, CloudDatabaseInstancesAreBrowsedForCloudInfo) {
    seedInstance(33, "cloud-db");
    seedInstance(34, "cloud-apps");
    Instance cloudDb(33), cloudApps(34);
    ASSERT_EQ(cloudDb.setProperty(ApplProperty("Cloud Apps Instance Type", ApplProperty::kNumber, "19", 0)), 0);
    ASSERT_EQ(cloudApps.setProperty(ApplProperty("Cloud Apps Instance Type", ApplProperty::kNumber, "2", 0)), 0);
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    EXPECT_TRUE(manager.isBrowseForCloudInfo(33));
    EXPECT_FALSE(manager.isBrowseForCloudInfo(34));
    EXPECT_FALSE(manager.isBrowseForCloudInfo(static_cast<int>(kVCenter)));
}

TEST(DecryptAndPrepForStorage, WithoutEnvelopeOrLengthNothingIsDeciphered) {
    std::string first = "kept", second = "kept";
    char data[] = "secret";
    EXPECT_FALSE(DecryptAndPrepForStorage(nullptr, data, 6, first, second));
    Envelope env;
    EXPECT_FALSE(DecryptAndPrepForStorage(&env.info(), data, 0, first, second));
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(second, "kept");
}

// A password sealed on the console's connection: its text and its stored
// form; a text that does not open there gives "2E" and no stored form.
TEST_F(AccessNodeSelectionTest, APasswordFromTheConsoleComesWithItsStoredForm) {
    setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    SealedConsole console;
    Envelope env;
    console.attach(env);
    std::string sealed = console.seal("p@ss"), first, second = "kept";
    EvLogCapture log;
    ASSERT_TRUE(DecryptAndPrepForStorage(&env.info(), sealed.data(), sealed.size(), first, second));
    EXPECT_EQ(first, "p@ss");
    ASSERT_TRUE(KZPassword::isStoredForm(second.c_str())) << second;
    std::vector<char> opened(second.size() + 1);
    unsigned long capacity = opened.size();
    ASSERT_NE(KZPassword().decrypt(second.c_str(), opened.data(), &capacity), 0);
    EXPECT_STREQ(opened.data(), "p@ss");
    EXPECT_FALSE(log.contains("failed to decrypt password recvd from gui"));

    std::string forged = "not sealed here";
    EXPECT_FALSE(DecryptAndPrepForStorage(&env.info(), forged.data(), forged.size(), first, second));
    EXPECT_EQ(first, "2E");
    EXPECT_EQ(second, "");
    EXPECT_TRUE(log.contains("failed to decrypt password recvd from gui"));
    EXPECT_FALSE(log.contains("p@ss"));
    unsetenv("KZ_KEY_DIR");
}

// The reply comes back as a message of its own, here handled in the
// requester's process: the requester gets the text of its items.
TEST_F(AccessNodeSelectionTest, AnEventManagerRelayGetsItsReplyText) {
    ClientPeer eventManager;
    eventManager.publish("gamma.lan", tempDir().file("relay.ini"));
    KzCriticalSection lock;
    std::string collected = "the last request's text";
    Interprocess record;
    RelayOperation operation{"relay", HandOverOperation::InventoryBrowse, lock, collected, record};
    constexpr unsigned long kInventoryBrowse = 15630;
    std::string block(1048, '\0');
    block[8] = 8;
    std::thread replier([&] {
        eventManager.receivedAtLeast(1);
        Envelope reply;
        RequestItems()
            .add(kXmlText, "<Inventory>", 11)
            .add(4, "x", 1)
            .add(kXmlText, "</Inventory>", 12)
            .writeTo(reply.info());
        collectRelayReply(operation, &reply.info());
    });
    EXPECT_TRUE(relayThroughEventManager(operation, 8, kInventoryBrowse, block.data(), block.size()));
    replier.join();
    EXPECT_EQ(collected, "<Inventory></Inventory>");
    EXPECT_FALSE(record.responseEvent);
    const std::vector<PeerMessage> sent = eventManager.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].messageType, kInventoryBrowse);
    EXPECT_EQ(sent[0].payload, block);
}

// A reply with an item that does not fit the copy buffer of 8,208 bytes is
// dropped whole: nothing of it is collected and the requester is not woken.
TEST_F(AccessNodeSelectionTest, ARefusedReplyIsDropped) {
    const std::string overLong(8209, 'x');
    struct Case {
        const char* name;
        RequestItems items;
        std::string collected;
        int woken;
        const char* line;
    };
    const Case cases[] = {
        {"a whole reply", RequestItems().add(kXmlText, "<Inventory/>", 12), "<Inventory/>", FXNamedEvent::kSignalled,
         nullptr},
        {"an item over the buffer",
         RequestItems().add(kXmlText, "<Inventory>", 11).add(kXmlText, overLong.data(), 8209), "",
         FXNamedEvent::kTimedOut,
         "Item [9002] of [8209] bytes is refused: it does not fit the request's item buffer of [8208] bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KzCriticalSection lock;
        std::string collected;
        Interprocess record;
        RelayOperation operation{"relay", HandOverOperation::InventoryBrowse, lock, collected, record};
        openResponseEvent(record, handOverNames(operation.names));
        Envelope reply;
        c.items.writeTo(reply.info());
        EvLogCapture log;
        collectRelayReply(operation, &reply.info());
        EXPECT_EQ(collected, c.collected);
        EXPECT_EQ(record.responseEvent->WaitForSet(0), c.woken);
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
    }
}

TEST_F(AccessNodeSelectionTest, WithoutAnEventManagerTheRelayFails) {
    KzCriticalSection lock;
    std::string collected;
    Interprocess record;
    RelayOperation operation{"relay", HandOverOperation::InventoryPreview, lock, collected, record};
    EvLogCapture log;
    EXPECT_FALSE(relayThroughEventManager(operation, 8, 15632, "x", 1));
    EXPECT_TRUE(log.contains("Failed to setup connection to [gamma.lan]"));
    EXPECT_FALSE(record.responseEvent);
}

}  // namespace access_node_transport_test
