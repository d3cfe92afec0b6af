#include "catalogue/items/ClientReplies.h"
#include "framework/DirectEntries.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ReplicationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace replication_lookups_test {

constexpr unsigned long kSet = 20;

struct GuidRecord {
    uint32_t requestValue[2];
    uint32_t appTypeId, setId;
};

class ReplicationLookups : public ReplicationFixture {
protected:
    void SetUp() override {
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
    }

    Envelope& console() {
        envelope->userId = kAdmin;
        envelope->browserSessionId = kOpenSession;
        return envelope;
    }
    // A pair replicating to `destination`; a mount point, or below one with
    // `child` as the mount point's path.
    void destinationPair(unsigned long id, const std::string& destination, bool mountPoint = false,
                         const std::string& child = "") {
        pair(id, kSet, "C:\\src" + std::to_string(id), destination);
        FileReplicationSubClient entity(id);
        entity.setIsDestMountPoint(mountPoint);
        if (!child.empty()) {
            entity.setDestIsChildOfMP(true);
            entity.setMPforDestChild(child);
        }
    }

    Envelope envelope;
};

TEST_F(ReplicationLookups, DestinationDrivesAreSortedAndUnique) {
    destinationPair(201, "D:\\data");
    destinationPair(202, "D:\\logs");
    destinationPair(203, "E:\\", true);
    destinationPair(204, "E:\\mnt\\vol1", true);
    destinationPair(205, "\\\\filer\\share");
    FileReplicationSubClient(205).setDestinationGUID("VOLSHARE");
    destinationPair(206, "G:\\mp\\below", false, "G:\\mp");
    struct Case {
        unsigned long client;
        std::vector<std::string> drives;
    } cases[] = {{kWindowsDestination, {"D:", "E:", "E:\\mnt\\vol1", "G:\\mp", "VOLSHARE"}}, {kUnixDestination, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        EVGui::CDRDestinationDrivesOnClientReq request;
        request.setint64(EVGui::CDRDestinationDrivesOnClientReqFields::clientId, static_cast<int64_t>(c.client));
        const XmlAnswer answer = callXml("onMsgGetFLRDestinationDrivesOnClient", request, console());
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<EVGui::CDRDestinationDrivesOnClientResp>();
        const std::vector<std::string>* drives =
            response.getliststring(EVGui::CDRDestinationDrivesOnClientRespFields::drives, false);
        EXPECT_EQ(drives ? *drives : std::vector<std::string>{}, c.drives);
    }
}

TEST_F(ReplicationLookups, RecoveryPointsFollowBitSixOfTheDefaultSetsOptions) {
    struct Case {
        const char* what;
        bool defaultSet;
        unsigned long flags;
        long long allowed;  // -1: the failure answer
    } cases[] = {
        {"0x40", true, 0x40, 1}, {"0x3F", true, 0x3F, 0}, {"0x80", true, 0x80, 0}, {"no default set", false, 0x40, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("UPDATE APP_BackupSetName SET status = ?1 WHERE id = 20", {c.defaultSet ? 8 : 0});
        FileReplicationBackupSet(kSet).setReplicationOptionFlags(c.flags);
        EVGui::CDRFanInIsAllowRPSetReq request;
        request.setint64(EVGui::CDRFanInIsAllowRPSetReqFields::clientId, static_cast<int64_t>(kSource));
        request.setint64(EVGui::CDRFanInIsAllowRPSetReqFields::appTypeId, 84);
        std::string answer;
        const long result = isAllowRecoveryPointsForCDR(request.getSerializedXMLString(), answer);
        const XmlAnswer decoded{result, answer};
        if (c.allowed < 0) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(decoded.failure(),
                      (GenericFailure{1, "Unable to determine if Recovery Points are allowed for client [source]."}));
        } else {
            EXPECT_EQ(result, 0) << answer;
            EXPECT_EQ(decoded.decode<EVGui::CDRFanInIsAllowRPSetResp>().getint64(
                          EVGui::CDRFanInIsAllowRPSetRespFields::allowed),
                      c.allowed);
        }
    }
}

TEST_F(ReplicationLookups, AllDestinationPathsOfAClient) {
    destinationPair(201, "D:\\data");
    destinationPair(202, "E:\\more");
    KzEntities::ClientEntity client;
    client.setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(kWindowsDestination));
    EVGui::GetAllCDRDestPathsReq request;
    request.setObjectAccessor(EVGui::GetAllCDRDestPathsReqFields::client, client);
    const XmlAnswer answer = callXml("onMsgGetAllCDRDestPathsByClientID", request, console());
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::GetAllCDRDestPathsResponse>();
    const std::vector<std::string>* paths =
        response.getliststring(EVGui::GetAllCDRDestPathsResponseFields::paths, false);
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(*paths, (std::vector<std::string>{"D:\\data", "E:\\more"}));
    // A request that does not decode still answers the response, with the error inside.
    const XmlAnswer broken = callXmlText("onMsgGetAllCDRDestPathsByClientID", "<not a message", console());
    EXPECT_EQ(broken.result, 0);
    auto failed = broken.decode<EVGui::GetAllCDRDestPathsResponse>();
    const auto* error =
        failed.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetAllCDRDestPathsResponseFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), 1);
}

// Pairs that cannot be read answer the database's failure, not an empty list:
// the drives in the generic response, the paths in the response's error.
TEST_F(ReplicationLookups, PairsThatCannotBeReadAnswerTheDatabaseFailure) {
    destinationPair(201, "D:\\data");
    const std::string databaseFailed = "DB error: please refer to logs for more details.";
    EVGui::CDRDestinationDrivesOnClientReq drives;
    drives.setint64(EVGui::CDRDestinationDrivesOnClientReqFields::clientId, static_cast<int64_t>(kWindowsDestination));
    XmlAnswer answer;
    {
        const FailingRead broken("APP_ScReplicationPair", FailingRead::kNoTable);
        answer = callXml("onMsgGetFLRDestinationDrivesOnClient", drives, console());
    }
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, databaseFailed}));

    KzEntities::ClientEntity client;
    client.setint64(KzEntities::ClientEntityFields::clientId, static_cast<int64_t>(kWindowsDestination));
    EVGui::GetAllCDRDestPathsReq paths;
    paths.setObjectAccessor(EVGui::GetAllCDRDestPathsReqFields::client, client);
    {
        const FailingRead broken("APP_Application", FailingRead::kNoTable);
        answer = callXml("onMsgGetAllCDRDestPathsByClientID", paths, console());
    }
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::GetAllCDRDestPathsResponse>();
    EXPECT_EQ(response.getliststring(EVGui::GetAllCDRDestPathsResponseFields::paths, false), nullptr);
    const auto* error =
        response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetAllCDRDestPathsResponseFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), 1);
    EXPECT_EQ(error->getstring(EVGui::ErrorInfoFields::errorString), databaseFailed);
}

TEST_F(ReplicationLookups, VolumeIdsAreReadForOlderClientsOnly) {
    destinationPair(201, "D:\\data");
    // No pair property can be read: a client from release 14 on is not asked about.
    sql("DROP TABLE APP_ScReplicationPair");
    struct Case {
        long long release;
        uint32_t result;
    } cases[] = {{16, 0}, {14, 0}, {12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 11", {c.release});
        console().record(GuidRecord{{0, 0}, 84, static_cast<uint32_t>(kSet)});
        const Reply reply = callLegacy("onMsgCheckConflictingGuids", envelope).reply;
        EXPECT_EQ(reply.item(itemId(Item::Status)).u32(), c.result);
    }
}

}  // namespace replication_lookups_test
