// The Lotus Notes partition request through the host's table: the client
// machine is a scripted peer on loopback, which receives the request as it
// was decoded and answers what each case scripts.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lotus_notes_partitions_test {

// Waits of 120 s become 1.2 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

namespace Partition = App::LotusNotesPartitionReqFields;

// The message types of a session: the attach request, its reply, and then the XML message that
// carries the partition request.
constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType,
                   kXml = CKzNetwork::kXmlMessageType;

// The users of RightsFixture; client 5 ("notes", which alice may manage)
// runs the Notes server on the scripted machine.
class LotusNotesPartitions : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(5, "notes").host("notes.lan");
        seedClient(6, "mail").host("mail.lan");
        // This is the one host published. Client 6 at mail.lan has no machine behind it, which
        // makes the case of a machine out of reach.
        machine.publish("notes.lan", tempDir().file("machines.ini"));
        // Attaching is answered with a 32-bit 0 throughout, so the cases have to script just the
        // answer to the XML message that follows.
        machine.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
    }

    // Either flag set to false leaves its field out altogether, for the two cases of missing
    // input.
    static App::LotusNotesPartitionReq request(unsigned long clientId, bool partition = true, bool operation = true) {
        App::LotusNotesPartitionReq ask;
        ask.setint64(Partition::clientId, static_cast<long long>(clientId));
        if (partition) ask.setstring(Partition::partition, "partition2");
        if (operation) ask.setint64(Partition::operation, 1);
        return ask;
    }
    // Serves both directions: it makes the refusal that the machine sends back and the text in
    // which the request is expected to arrive there.
    static std::string serialized(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, true), 0);
        return xml;
    }

    ClientPeer machine;
};

TEST_F(LotusNotesPartitions, Cases) {
    // A failure named by the machine itself: its code 7 and its text must reach the caller instead
    // of a text of the handler's own.
    KZGui::GenericResp refusal;
    refusal.setint64(KZGui::GenericRespFields::errorCode, 7);
    refusal.setstring(KZGui::GenericRespFields::errorMessage, "partition busy");
    struct Case {
        const char* name;
        App::LotusNotesPartitionReq request;
        uint32_t user;
        std::vector<PeerReply> answer;  // of the XML message
        int result;
        // Code 1 with an empty text stands for a refusal whose wording is left open; the loop then
        // asks just for some text.
        GenericFailure failure;
        // 2 counts the attach message and the XML message; 0 means that the request ended before
        // anything arrived.
        size_t messages;  // that reached the machine
    };
    const Case cases[] = {
        {"any answer is a success", request(5), 1, {ClientPeer::single(kXml, "<App_IdName />")}, 0, {0, ""}, 2},
        {"field 2 missing", request(5, false), 1, {}, 1, {1, "Required input missing in received xml"}, 0},
        {"field 3 missing", request(5, true, false), 1, {}, 1, {1, "Required input missing in received xml"}, 0},
        {"a caller who may not manage the client", request(5), 13, {}, 1, {1, ""}, 0},
        {"no answer", request(5), 10, {}, 1, {1, "Failed to receive XML message from client"}, 2},
        {"a closed session",
         request(5),
         1,
         {ClientPeer::hangUp()},
         1,
         {1, "Failed to receive XML message from client"},
         2},
        {"a generic response naming a failure",
         request(5),
         1,
         {ClientPeer::single(kXml, serialized(refusal))},
         1,
         {7, "partition busy"},
         2},
        {"a machine out of reach", request(6), 1, {}, 1, {1, "Unable to attach remote DLL to remote KZD service"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.on(kXml, c.answer);
        // The peer keeps its messages across the cases, so the checks below index from this count.
        const size_t before = machine.received().size();
        Envelope envelope;
        envelope->userId = c.user;
        XmlAnswer answer = callXml("AddorDeleteLotusNotesPartition", c.request, envelope);
        EXPECT_EQ(answer.result, c.result) << answer.xml;
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.failure.first);
        if (c.failure.first == 1 && c.failure.second.empty())
            EXPECT_NE(failure.second, "");
        else
            EXPECT_EQ(failure.second, c.failure.second);
        const std::vector<PeerMessage> received = machine.receivedAtLeast(before + c.messages);
        // An ASSERT, because the lines below index into the vector. Testing for equality also
        // catches a message too many, such as one sent for a refused request.
        ASSERT_EQ(received.size(), before + c.messages);
        if (c.messages == 0) continue;
        // Machine name, library and function are separated by zero bytes, with five more at the
        // end. They are added as std::string(n, '\0') because a zero byte inside a literal would
        // cut it short when it is appended.
        EXPECT_EQ(received[before].payload, KZPlatformInfo().getLocalMachineName() + std::string(1, '\0') +
                                                "sLNCLIENTBROWSE" + std::string(1, '\0') + "sLPADDORDELETEPARTITION" +
                                                std::string(5, '\0'));
        // The machine must get the request exactly as the caller sent it.
        EXPECT_EQ(received[before + 1].payload, serialized(c.request));
    }
}

}  // namespace lotus_notes_partitions_test
