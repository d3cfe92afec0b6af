#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/services/KZFLRClientApi.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace out_of_band_sync_test {

constexpr unsigned long kSet = 20;

class OutOfBandSync : public ReplicationFixture {
protected:
    void SetUp() override {
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
        FileReplicationSubClient defaults(kSet * 100);
        defaults.lookup();
        defaults.setHidden();
        defaults.update();
        pair(201, kSet, "C:\\a", "D:\\a");
        pair(202, kSet, "C:\\b", "D:\\b");
        FileReplicationSubClient(202).setPairState(6);
        publishPeer(peer);
        answer(0);
    }

    void answer(uint32_t status) {
        peer.on(KZFLRClientApi::kPrepareOutOfBandSync,
                {ClientPeer::single(KZFLRClientApi::kPrepareOutOfBandSync + 1, ClientPeer::be32(status))});
    }
    GenericFailure send(int64_t syncType, int64_t set, int64_t pair, uint32_t user = kAdmin) {
        EVGui::CDROutOfBandSyncReq request;
        request.setint64(EVGui::CDROutOfBandSyncReqFields::syncType, syncType);
        // The client named by the request is not the one asked.
        request.setint64(EVGui::CDROutOfBandSyncReqFields::clientId, static_cast<int64_t>(kUnixDestination));
        request.setint64(EVGui::CDROutOfBandSyncReqFields::setId, set);
        request.setint64(EVGui::CDROutOfBandSyncReqFields::pairId, pair);
        Envelope envelope;
        envelope->userId = user;
        const XmlAnswer answer = callXml("onMsgCDROutOfBandSyncReq", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.failure();
    }
    // The preparations asked for: "client/set/pair".
    std::vector<std::string> preparations() const {
        std::vector<std::string> out;
        for (const PeerMessage& message : peer.received()) {
            if (message.messageType != KZFLRClientApi::kPrepareOutOfBandSync) continue;
            std::string line;
            for (size_t at = 0; at < 12; at += 4) {
                uint32_t v = 0;
                for (size_t b = 0; b < 4; ++b) v = (v << 8) | static_cast<unsigned char>(message.payload[at + b]);
                line += (at ? "/" : "") + std::to_string(v);
            }
            out.push_back(line);
        }
        return out;
    }
    static int pairState(unsigned long id) {
        int state = -1;
        FileReplicationSubClient(id).getOutOfBandSyncState(state);
        return state;
    }
    static int setState() {
        int state = -1;
        FileReplicationBackupSet(kSet).getOutOfBandSyncState(state);
        return state;
    }

    ClientPeer peer;
};

TEST_F(OutOfBandSync, AStartIsStoredOnceAndPreparedByTheSetsClient) {
    EXPECT_EQ(send(1, kSet, 201), (GenericFailure{0, ""}));
    EXPECT_EQ(pairState(201), 1);
    EXPECT_EQ(setState(), 0);
    // The same state again: nothing more.
    EXPECT_EQ(send(1, 0, 201), (GenericFailure{0, ""}));
    EXPECT_EQ(preparations(), (std::vector<std::string>{"11/20/201"}));
    // Ending it is stored without asking the client.
    EXPECT_EQ(send(0, kSet, 201), (GenericFailure{0, ""}));
    EXPECT_EQ(pairState(201), 0);
    EXPECT_EQ(preparations().size(), 1u);
}

TEST_F(OutOfBandSync, OnlyVisibleBusyPairsBlockAStart) {
    FileReplicationSubClient(201).setPairState(2);
    EXPECT_EQ(send(1, kSet, 0),
              (GenericFailure{1, "All replication pairs must be in New/ Stopped state to enable out-of-band sync."}));
    EXPECT_EQ(setState(), 0);
    // Sync type 0 runs no check.
    EXPECT_EQ(send(0, 0, 201), (GenericFailure{0, ""}));
    // Hidden, the busy pair no longer blocks.
    FileReplicationSubClient hidden(201);
    hidden.lookup();
    hidden.setHidden();
    hidden.update();
    EXPECT_EQ(send(1, kSet, 0), (GenericFailure{0, ""}));
    EXPECT_EQ(setState(), 1);
    EXPECT_EQ(preparations(), (std::vector<std::string>{"11/20/0"}));
}

TEST_F(OutOfBandSync, RefusalsAndPreparationFailures) {
    struct Case {
        const char* what;
        uint32_t prepareStatus;
        int64_t set, pair;
        uint32_t user;
        GenericFailure answer;
    } cases[] = {
        {"no target", 0, 0, 0, kAdmin, {1, "Invalid request"}},
        {"a caller without rights", 0, kSet, 201, 10, {1, ""}},
        {"the service's busy code",
         0x9000011,
         kSet,
         202,
         kAdmin,
         {0x9000011, "The replication service of the client could not prepare the out-of-band synchronisation."}},
        {"another code",
         Msg::GUIMSG_FLR_CONFIG_FAILED,
         kSet,
         201,
         kAdmin,
         {Msg::GUIMSG_FLR_CONFIG_FAILED, "Failed to configure Replication Set."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.prepareStatus);
        const GenericFailure answered = send(1, c.set, c.pair, c.user);
        EXPECT_EQ(answered.first, c.answer.first);
        if (!c.answer.second.empty()) {
            EXPECT_EQ(answered.second, c.answer.second);
        }
    }
    // The state was stored before the preparation failed.
    EXPECT_EQ(pairState(202), 1);
}

// A start of the set with each of its reads denied in turn, and a start of
// the set or of a pair whose state cannot be stored.
TEST_F(OutOfBandSync, ReadsDeniedAndAStateNotStored) {
    const auto start = [&](int64_t set, int64_t pair) {
        EVGui::CDROutOfBandSyncReq request;
        request.setint64(EVGui::CDROutOfBandSyncReqFields::syncType, 1);
        request.setint64(EVGui::CDROutOfBandSyncReqFields::setId, set);
        request.setint64(EVGui::CDROutOfBandSyncReqFields::pairId, pair);
        Envelope envelope;
        envelope->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgCDROutOfBandSyncReq", request, envelope);
        return xmlAnswerText(answer.result, answer.xml);
    };
    const std::string kStarted = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=OutOfBandSyncState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)";
    const std::string kNotStored = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="DB Error while trying to disable activity on Pair" />
rows: none
records: none
)";
    // The pair list and the store fail alike; a pair state that cannot be
    // read is taken as idle; the preparation's reads fail after the store.
    each_read_denied::expectEachReadDenied("a start of the set", [&] { return start(kSet, 0); },
                                           {{0, 0, kStarted},
                                            {1, 2, kNotStored},
                                            {3, 5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="" />
rows: none
records: none
)"},
                                            {6, 6, kStarted},
                                            {7, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                                            {8, 25, kStarted},
                                            {26, 27, kNotStored},
                                            {28, 28, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587202603" errorMessage="The agent properties could not be set." />
rows:
+ APP_BackupSetProp id=2 componentNameId=20 attrName=OutOfBandSyncState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"}});
    for (const int64_t pair : {int64_t{0}, int64_t{201}}) {
        SCOPED_TRACE(pair);
        const SavedRows saved;
        const size_t asked = preparations().size();
        const RowSnapshot before = RowSnapshot::take();
        std::string answer;
        {
            const FailingWrite failing("", 1);
            answer = start(kSet, pair);
        }
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), kNotStored + R"(log:
error EvAppMgr::onMsgCDROutOfBandSyncReq: DB Error while trying to disable activity on Pair
)");
        EXPECT_EQ(preparations().size(), asked);
    }
}

// A text that does not decode is a request of no target.
TEST_F(OutOfBandSync, AnUndecodableRequestNamesNoTarget) {
    Envelope envelope;
    envelope->userId = kAdmin;
    const XmlAnswer answer = callXmlText("onMsgCDROutOfBandSyncReq", "<EVGui_CDROutOfBandSyncReq syncType=", envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Invalid request"}));
    EXPECT_TRUE(preparations().empty());
}

}  // namespace out_of_band_sync_test
