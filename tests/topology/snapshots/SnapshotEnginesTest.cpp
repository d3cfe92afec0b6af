// Snapshot engines and vendors, and the listings of a snap backup.
//
// World: engines 1 'native' (NetApp), 2 'ontap' (NetApp, hidden from the
// vendor lists), 3 'ontap2' (NetApp), 4 'hds' (Hitachi, capabilities with bit
// 31 and bit 33); users 1 (admin) and 7, who sees client 5; volumes 1 (client
// 5) and 2 (client 6) of job 900, snapshots 100 (of both), 101 (of volume 2)
// and 102 (made by job 900, of no volume).

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snapshot_engines_test {

class SnapshotEngines : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
            "(2009, 5, 7, 4)");
        seedClient(5, "db1");
        seedClient(6, "web1");
        sql("INSERT INTO SMVolume (SMVolumeId, ControlHostId, ClientId, JobId) VALUES (1, 12, 5, 900), "
            "(2, 12, 6, 900), (3, 12, 5, 901)");
        sql("INSERT INTO SMSnap (SMSnapId, ControlHostId, SnapName, JobId) VALUES (100, 12, 'snap-a', 899), "
            "(101, 12, 'snap-b', 899), (102, 12, 'snap-c', 900)");
        sql("INSERT INTO SMVolSnapMap (SMVolumeId, SMSnapId) VALUES (1, 100), (2, 100), (2, 101)");
    }
    void engines() {
        sql("INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName, Capabilities, "
            "SnapShotEngineFlags) VALUES (1, 'NetApp', 'native', 7, 1), (2, 'NetApp', 'ontap', 5, 0), "
            "(3, 'NetApp', 'ontap2', 9, 0), (4, 'Hitachi', 'hds', 10737418241, 0)");
    }
    static XmlAnswer run(const char* handler, const std::string& text, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXmlText(handler, text, envelope);
    }
    static std::string snapBackup(const char* request, long long job) {
        return std::string("<EVGui_") + request + " jobId=\"" + std::to_string(job) + "\"/>";
    }
};

long long statusOf(FkMessageBase& response, const FkField& errorInfo) {
    return response.getObjectAccessor(true, errorInfo)->getint64(EVGui::ErrorInfoFields::errorCode);
}

std::vector<std::pair<long long, std::string>> idNames(FkMessageBase& response, const FkField& list) {
    std::vector<std::pair<long long, std::string>> out;
    if (auto* entries = response.getlistobject<EVGui::IdName>(list, false))
        for (const EVGui::IdName& entry : *entries)
            out.emplace_back(entry.getint64(EVGui::IdNameFields::id), entry.getstring(EVGui::IdNameFields::name));
    return out;
}

TEST_F(SnapshotEngines, TheEnginesFollowTheNativeEngineSetting) {
    engines();
    namespace E = EVGui::GetSnapShotEngineRespFields;
    EvLogCapture log;
    XmlAnswer answer = run("onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>");
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::GetSnapShotEngineResp>();
    EXPECT_EQ(statusOf(response, E::errorInfo), 1);
    using List = std::vector<std::pair<long long, std::string>>;
    EXPECT_EQ(idNames(response, E::engines), (List{{4, "hds"}, {2, "ontap"}, {3, "ontap2"}}));
    EXPECT_TRUE(log.contains("Global Param not found [EnableNativeSnapEngine]"));

    ASSERT_EQ(KZGlobalParam().set("EnableNativeSnapEngine", "1"), 0);
    sql("UPDATE SMSnapShotEngine SET SnapShotEngineFlags = 0 WHERE SnapShotEngineId = 1");
    response = run("onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>").decode<EVGui::GetSnapShotEngineResp>();
    EXPECT_EQ(idNames(response, E::engines), (List{{4, "hds"}, {1, "native"}, {2, "ontap"}, {3, "ontap2"}}));
}

TEST_F(SnapshotEngines, AnEngineNameIsCutToItsFieldBetweenCharacters) {
    namespace E = EVGui::GetSnapShotEngineRespFields;
    // 511 bytes and a two-byte character that would end past the field's 512.
    const std::string front(511, 'a');
    sql("INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName, Capabilities, "
        "SnapShotEngineFlags) VALUES (5, 'NetApp', ?1, 0, 0), (6, 'NetApp', ?2, 0, 0)",
        {front + "\xc3\xa9" + "tail", std::string(512, 'b') + "c"});
    auto response =
        run("onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>").decode<EVGui::GetSnapShotEngineResp>();
    using List = std::vector<std::pair<long long, std::string>>;
    EXPECT_EQ(idNames(response, E::engines), (List{{5, front}, {6, std::string(512, 'b')}}));
}

TEST_F(SnapshotEngines, AnEngineIdIsItsLow32BitsUnsigned) {
    namespace E = EVGui::GetSnapShotEngineRespFields;
    sql("INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName) VALUES "
        "(2147483649, 'NetApp', 'a-bit31'), (4294967301, 'NetApp', 'b-bit32'), (-2, 'NetApp', 'c-negative')");
    auto response =
        run("onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>").decode<EVGui::GetSnapShotEngineResp>();
    using List = std::vector<std::pair<long long, std::string>>;
    EXPECT_EQ(idNames(response, E::engines),
              (List{{2147483649LL, "a-bit31"}, {5, "b-bit32"}, {4294967294LL, "c-negative"}}));
}

// A read whose rows fail answers status 0 with the database's text and no
// entry, in each of the three lists.
TEST_F(SnapshotEngines, AFailedReadAnswersNoEntry) {
    namespace E = EVGui::GetSnapShotEngineRespFields;
    namespace N = EVGui::GetSnapShotVendorRespFields;
    namespace C = EVGui::GetSnapVendorsRespFields;
    engines();
    sql("INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName) VALUES "
        "(5, 'Dell', 'unity'), (6, 'IBM', 'xiv')");
    XmlAnswer engineAnswer, namesAnswer, vendorsAnswer;
    {
        FailingRead broken("SMSnapShotEngine", 5);
        engineAnswer = run("onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>");
        namesAnswer = run("onMsgGetSnapShotVendor", "<EVGui_GetSnapShotVendorReq/>");
        vendorsAnswer = run("onMsgGetSnapVendors", "<EVGui_GetSnapVendorsReq/>");
    }
    const auto errorText = [](FkMessageBase& response, const FkField& errorInfo) {
        return response.getObjectAccessor(true, errorInfo)->getstring(EVGui::ErrorInfoFields::errorString);
    };
    auto engineList = engineAnswer.decode<EVGui::GetSnapShotEngineResp>();
    EXPECT_EQ(engineAnswer.result, 0);
    EXPECT_EQ(statusOf(engineList, E::errorInfo), 0) << engineAnswer.xml;
    EXPECT_EQ(errorText(engineList, E::errorInfo), "integer overflow") << engineAnswer.xml;
    EXPECT_TRUE(idNames(engineList, E::engines).empty()) << engineAnswer.xml;

    auto names = namesAnswer.decode<EVGui::GetSnapShotVendorResp>();
    EXPECT_EQ(statusOf(names, N::errorInfo), 0) << namesAnswer.xml;
    EXPECT_EQ(errorText(names, N::errorInfo), "integer overflow") << namesAnswer.xml;
    const auto* nameList = names.getliststring(N::vendors, false);
    EXPECT_TRUE(!nameList || nameList->empty()) << namesAnswer.xml;

    auto vendors = vendorsAnswer.decode<EVGui::GetSnapVendorsResp>();
    EXPECT_EQ(statusOf(vendors, C::errorInfo), 0) << vendorsAnswer.xml;
    EXPECT_EQ(errorText(vendors, C::errorInfo), "integer overflow") << vendorsAnswer.xml;
    EXPECT_TRUE(idNames(vendors, C::vendorIds).empty()) << vendorsAnswer.xml;
}

TEST_F(SnapshotEngines, EachVendorOnceFromItsFirstRowShown) {
    namespace N = EVGui::GetSnapShotVendorRespFields;
    namespace C = EVGui::GetSnapVendorsRespFields;
    // No engines: success, and empty lists.
    auto names = run("onMsgGetSnapShotVendor", "").decode<EVGui::GetSnapShotVendorResp>();
    EXPECT_EQ(statusOf(names, N::errorInfo), 1);
    EXPECT_EQ(names.getliststring(N::vendors, false), nullptr);
    auto vendors = run("onMsgGetSnapVendors", "").decode<EVGui::GetSnapVendorsResp>();
    EXPECT_EQ(statusOf(vendors, C::errorInfo), 1);
    EXPECT_TRUE(idNames(vendors, C::vendorIds).empty());

    engines();
    names = run("onMsgGetSnapShotVendor", "").decode<EVGui::GetSnapShotVendorResp>();
    EXPECT_EQ(*names.getliststring(N::vendors, true), (std::vector<std::string>{"Hitachi", "NetApp"}));
    vendors = run("onMsgGetSnapVendors", "").decode<EVGui::GetSnapVendorsResp>();
    using List = std::vector<std::pair<long long, std::string>>;
    // Hitachi: 10737418241 is bits 33, 31 and 0; NetApp: engine 2, after the hidden engine 1.
    EXPECT_EQ(idNames(vendors, C::vendorIds), (List{{2147483649LL, "Hitachi"}, {5, "NetApp"}}));
    auto* entries = vendors.getlistobject<EVGui::SnapVendorEntry>(C::vendors, false);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].getint64(EVGui::SnapVendorEntryFields::capabilities), -2147483647LL);
    EXPECT_EQ((*entries)[1].getstring(EVGui::SnapVendorEntryFields::vendorName), "NetApp");
    EXPECT_EQ((*entries)[1].getint64(EVGui::SnapVendorEntryFields::capabilities), 5);
}

TEST_F(SnapshotEngines, TheListingsOfASnapBackup) {
    const std::string declaration = "<?xml version='1.0' encoding='utf-8' ?>";
    struct Case {
        const char* handler;
        std::string request;
        uint32_t user;
        std::string answer;
    } cases[] = {
        {"onMsgGetVolumesOfSnapBackupReq", snapBackup("GetVolumesOfSnapBackupReq", 900), 1,
         declaration + "<EVGui_GetVolumesOfSnapBackupResponse><volumes volumeId=\"1\" clientId=\"5\" />"
                       "<volumes volumeId=\"2\" clientId=\"6\" /></EVGui_GetVolumesOfSnapBackupResponse>"},
        {"onMsgGetVolumesOfSnapBackupReq", snapBackup("GetVolumesOfSnapBackupReq", 900), 7,
         declaration + "<EVGui_GetVolumesOfSnapBackupResponse><volumes volumeId=\"1\" clientId=\"5\" />"
                       "</EVGui_GetVolumesOfSnapBackupResponse>"},
        {"onMsgGetVolumesOfSnapBackupReq", snapBackup("GetVolumesOfSnapBackupReq", 900), 0,
         declaration + "<EVGui_GetVolumesOfSnapBackupResponse />"},
        {"onMsgGetVolumesOfSnapBackupReq", snapBackup("GetVolumesOfSnapBackupReq", 0), 1, ""},
        {"onMsgGetSnapsOfSnapBackupReq", snapBackup("GetSnapsOfSnapBackupReq", 900), 7,
         declaration + "<EVGui_GetSnapsOfSnapBackupResponse><snaps snapId=\"100\" controlHostId=\"12\" "
                       "volumeId=\"1\" snapName=\"snap-a\" jobId=\"899\" /></EVGui_GetSnapsOfSnapBackupResponse>"},
        {"onMsgGetSnapsCreatedDuringSnapBackupReq", snapBackup("GetSnapsCreatedDuringSnapBackupReq", 900), 1,
         declaration + "<EVGui_GetSnapsCreatedDuringSnapBackupResponse><snaps snapId=\"102\" controlHostId=\"12\" "
                       "volumeId=\"0\" snapName=\"snap-c\" jobId=\"900\" />"
                       "</EVGui_GetSnapsCreatedDuringSnapBackupResponse>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request + " as user " + std::to_string(c.user));
        const XmlAnswer answer = run(c.handler, c.request, c.user);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.answer);
    }
}

TEST_F(SnapshotEngines, AListingWhoseProcedureFails) {
    sql("DROP TABLE SMVolSnapMap");
    const XmlAnswer answer = run("onMsgGetSnapsOfSnapBackupReq", snapBackup("GetSnapsOfSnapBackupReq", 900));
    EXPECT_EQ(answer.result, -1);
    EXPECT_EQ(answer.failureAs<KZGui::GenericResp>(), (GenericFailure{-1, "DB error"}));
}

}  // namespace snapshot_engines_test
