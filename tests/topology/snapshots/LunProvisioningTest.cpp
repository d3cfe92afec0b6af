// LUN provisioning and array-detail collection through a scripted
// storage-provisioning service.
//
// World: users 1 (admin) and 7, who manages array 12 alone; the service
// reads LUNs 1 (100 bytes, "one") and 2 (200 bytes, "two").

#include "msg/StorageProvisioning.h"
#include "platform/services/KZMMSProvAPI.h"
#include "platform/services/KZSProvClientAPI.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace lun_provisioning_test {

namespace SP = StorageProvisioning;
namespace I = SP::MMSProvInfoFields;
namespace L = SP::MMSProvLUNInfoFields;

constexpr uint32_t kCall = KZSProvClientAPI::kProvisioningCall;
constexpr uint32_t kCollect = KZMMSProvAPI::kCollectArrayDetails;

struct Lun {
    long long id, size;
    std::string description;
    bool operator==(const Lun& other) const {
        return id == other.id && size == other.size && description == other.description;
    }
};

SP::MMSProvInfo record(long long operation, const std::vector<Lun>& luns) {
    SP::MMSProvInfo info;
    info.getObjectAccessor(true, I::operation)->setint64(SP::MMSProvOperationFields::lunOperation, operation);
    std::vector<SP::MMSProvLUNInfo> entries;
    for (const Lun& lun : luns) {
        SP::MMSProvLUNInfo entry;
        entry.setint64(L::lunId, lun.id);
        entry.setint64(L::size, lun.size);
        entry.setstring(L::description, lun.description);
        entries.push_back(entry);
    }
    if (!entries.empty()) info.setlistobject(I::luns, entries);
    return info;
}

std::vector<Lun> lunsOf(SP::MMSProvInfo& info) {
    std::vector<Lun> out;
    if (auto* luns = info.getlistobject<SP::MMSProvLUNInfo>(I::luns, false))
        for (const SP::MMSProvLUNInfo& lun : *luns)
            out.push_back({lun.getint64(L::lunId), lun.getint64(L::size), lun.getstring(L::description)});
    return out;
}

class LunProvisioning : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(153, 12, 7, 1125899906842624)");
        std::ofstream(tempDir().file("platform.ini"))
            << "[ClientMachines]\n"
            << KZSProvClientAPI::kServiceHost << " = 127.0.0.1:" << service.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
        answers({reply(0, record(0, {{1, 100, "one"}, {2, 200, "two"}}))});
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The service's answer to one call: its result and the record it filled in.
    static PeerReply reply(uint32_t result, const SP::MMSProvInfo& info) {
        std::string text;
        info.serialize(text, true);
        return ClientPeer::single(kCall + 1, ClientPeer::be32(result) + text + std::string(1, '\0'));
    }
    static PeerReply failed(uint32_t type, uint32_t result, const std::string& reason) {
        return ClientPeer::single(type + 1, ClientPeer::be32(result) + reason + std::string(1, '\0'));
    }
    // The answers to the calls in turn, the last one to every later call.
    void answers(std::vector<PeerReply> turns) {
        std::vector<std::vector<PeerReply>> each;
        for (PeerReply& turn : turns) each.push_back({turn});
        service.onEach(kCall, each);
    }
    // The calls the service received: the call's number and the record.
    std::vector<std::pair<uint64_t, SP::MMSProvInfo>> calls() const {
        std::vector<std::pair<uint64_t, SP::MMSProvInfo>> out;
        for (const PeerMessage& message : service.received()) {
            if (message.messageType != kCall) continue;
            uint64_t number = 0;
            for (int k = 0; k < 8; ++k) number = number << 8 | static_cast<unsigned char>(message.payload[k]);
            SP::MMSProvInfo info;
            const std::string text = message.payload.substr(8);
            EXPECT_EQ(info.unserialize(text.substr(0, text.find('\0'))), 0);
            out.emplace_back(number, info);
        }
        return out;
    }
    static XmlAnswer manage(const SP::MMSProvInfo& info, uint32_t user = 1) {
        SP::MMSProvManageLUNReq request;
        request.setObjectAccessor(SP::MMSProvManageLUNReqFields::info, info);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgSprovManageLUNRequest", request, envelope);
    }
    static SP::MMSProvInfo answered(const XmlAnswer& answer) {
        auto response = answer.decode<SP::MMSProvManageLUNResp>();
        return *response.getObjectAccessor<SP::MMSProvInfo>(true, SP::MMSProvManageLUNRespFields::info);
    }

    ClientPeer service;
};

TEST_F(LunProvisioning, EachOperationCallsTheServiceInItsOrder) {
    struct Case {
        long long operation;
        std::vector<uint64_t> calls;
        std::string outcome;  // the run whole
    } cases[] = {{0, {0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {1, {1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {2, {0, 2}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {3, {3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {4, {0, 4}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {6, {0, 6}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {7, {0, 7}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="0" />
    <luns lunId="1" size="100" description="one" />
    <luns lunId="2" size="200" description="two" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"},
                 {9, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<StorageProvisioning_MMSProvManageLUNResp>
  <info>
    <operation lunOperation="9" />
    <luns lunId="2" size="5" description="asked" />
  </info>
</StorageProvisioning_MMSProvManageLUNResp>
rows: none
records: none
)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const size_t before = calls().size();
        const SP::MMSProvInfo asked = record(c.operation, {{2, 5, "asked"}});
        const RowSnapshot snapshot = RowSnapshot::take();
        const XmlAnswer whole = manage(asked);
        EXPECT_EQ(outcomeText(xmlAnswerText(whole.result, whole.xml), snapshot.changesTo(RowSnapshot::take())),
                  c.outcome);
        SP::MMSProvInfo answer = answered(whole);
        std::vector<uint64_t> made;
        for (size_t k = before; k < calls().size(); ++k) made.push_back(calls()[k].first);
        EXPECT_EQ(made, c.calls);
        // An unknown operation answers the request's record unchanged.
        const std::vector<Lun> expected =
            c.calls.empty() ? std::vector<Lun>{{2, 5, "asked"}} : std::vector<Lun>{{1, 100, "one"}, {2, 200, "two"}};
        EXPECT_EQ(lunsOf(answer), expected);
    }
}

TEST_F(LunProvisioning, AResizeCarriesTheRequestedSizeInGibibytes) {
    SP::MMSProvInfo answer = answered(manage(record(5, {{2, 3, "bigger"}})));
    const auto made = calls();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].first, static_cast<uint64_t>(KZSProvClientAPI::ResizeLun));
    SP::MMSProvInfo resized = made[1].second;
    EXPECT_EQ(lunsOf(resized), (std::vector<Lun>{{1, 100, "one"}, {2, 3221225472LL, "bigger"}}));

    // A size whose bytes do not fit is refused before the resize.
    answer = answered(manage(record(5, {{1, 1LL << 40, "huge"}})));
    EXPECT_EQ(answer.getint64(I::errorCode), 1);
    EXPECT_EQ(answer.getstring(I::errorText), "The size [1099511627776] of LUN [1] is too large.");
    EXPECT_EQ(calls().size(), 3u);
}

TEST_F(LunProvisioning, AFailedReadStillRunsTheDelete) {
    answers({failed(kCall, 9, "the array is busy"), reply(0, record(2, {}))});
    answered(manage(record(2, {{1, 0, ""}})));
    const auto made = calls();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].first, static_cast<uint64_t>(KZSProvClientAPI::DeleteLun));
    SP::MMSProvInfo deleted = made[1].second;
    EXPECT_EQ(deleted.getint64(I::errorCode), 9);
    EXPECT_EQ(lunsOf(deleted), (std::vector<Lun>{{1, 0, ""}}));
}

// A service that refuses a change or fails in place of its answer: the
// request is answered 0 with the reason in the record, and the LUNs as the
// console sent them.
TEST_F(LunProvisioning, TheServicesRefusalOrFailureIsInTheRecord) {
    struct Case {
        std::string name;
        std::vector<PeerReply> replies;
        std::string text;  // empty: any reason
    };
    std::vector<Case> cases = {{"refused", {failed(kCall, 9, "no room on the array")}, "no room on the array"}};
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure), ClientPeer::failing(failure), ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.on(kCall, c.replies);
        const XmlAnswer answer = manage(record(1, {{3, 5, "new"}}));
        EXPECT_EQ(answer.result, 0);
        SP::MMSProvInfo info = answered(answer);
        if (c.text.empty()) {
            EXPECT_NE(info.getint64(I::errorCode), 0);
            EXPECT_NE(info.getstring(I::errorText), "");
        } else {
            EXPECT_EQ(info.getint64(I::errorCode), 9);
            EXPECT_EQ(info.getstring(I::errorText), c.text);
        }
        EXPECT_EQ(lunsOf(info), (std::vector<Lun>{{3, 5, "new"}}));
    }
}

TEST_F(LunProvisioning, ChangesNeedTheHalvornsAdministration) {
    SP::MMSProvInfo answer = answered(manage(record(1, {}), 7));
    EXPECT_EQ(answer.getint64(I::errorCode), -1);
    EXPECT_NE(answer.getstring(I::errorText), "");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 7 halvorn 2",
                                        "  53000044 [Array Management Operation] [User [op] does not have the right to "
                                        "[Administrative Management] on [Halvorn [2]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    // Reading the provisioning state needs none.
    SP::MMSProvInfo read = answered(manage(record(0, {}), 7));
    EXPECT_EQ(lunsOf(read).size(), 2u);
}

TEST_F(LunProvisioning, TheArrayDetailCollection) {
    auto collect = [](const std::vector<int64_t>& arrays, uint32_t user) {
        SP::MMSProvDACADReq request;
        *request.getlistint64(SP::MMSProvDACADReqFields::arrays, true) = arrays;
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgSprovDACADRequest", request, envelope);
    };
    service.on(kCollect, {failed(kCollect, 0, "")});
    XmlAnswer answer = collect({12}, 7);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.decode<SP::MMSProvDACADResp>().getint64(SP::MMSProvDACADRespFields::errorCode), 0);
    ASSERT_EQ(service.received().size(), 1u);
    EXPECT_EQ(service.received()[0].payload, std::string("12") + '\0');

    service.on(kCollect, {failed(kCollect, 7, "array 13 is gone")});
    answer = collect({12, 13}, 1);
    EXPECT_EQ(answer.result, 7);
    auto response = answer.decode<SP::MMSProvDACADResp>();
    EXPECT_EQ(response.getint64(SP::MMSProvDACADRespFields::errorCode), 7);
    EXPECT_EQ(response.getstring(SP::MMSProvDACADRespFields::errorText), "array 13 is gone");

    // An array the caller may not manage: nothing asked.
    EXPECT_EQ(collect({12, 13}, 7).result, 1);
    EXPECT_EQ(service.received().size(), 2u);
}

}  // namespace lun_provisioning_test
