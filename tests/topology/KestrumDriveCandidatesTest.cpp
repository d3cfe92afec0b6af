// Endpoint drives: the machines with an active installation of package 252
// offered as member servers, and the index servers of the drive's
// procedure document.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/MemberServerTexts.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrum_drive_candidates_test {

constexpr uint32_t kAlice = 10;

class KestrumDriveCandidatesTest : public RightsFixture {
protected:
    // Package 252: 40 active, 41 inactive, 42 a drive pseudo client, 43
    // serves object server 30, 44 a parent that is gone, 45 of release 5;
    // index caches: 40 of type 2, 43 two of type 1.
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(40, "k40").host("k40.lab").release(16);
        seedClient(41, "k41").release(16);
        seedClient(42, "kd42").release(16);
        seedClient(43, "k43").host("k43.lab").release(16);
        seedClient(44, "k44").release(16);
        seedClient(45, "k45").release(5);
        seedClient(30, "objsrv30").release(16);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (40, 252, 1), (41, 252, 0), "
            "(42, 252, 1), (43, 252, 1), (44, 252, 1), (45, 252, 1), (30, 730, 1)");
        ClientProperties(42).setKestrumDriveClient(true);
        ClientProperties(43).setParentObjectServerId(30);
        ClientProperties(44).setParentObjectServerId(77);
        sql("INSERT INTO IdxAccessPath (clientId, cacheType, path) VALUES (43, 1, '/idx/a'), (40, 2, '/idx'), "
            "(43, 1, '/idx/b')");
    }
    static std::vector<std::string> listedServers(uint32_t user) {
        Envelope envelope;
        envelope->userId = user;
        const XmlAnswer answer = callXml("discoverKestrumDriveServers", App::KestrumDriveProxyDiscoverReq(), envelope);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<App::KestrumDriveProxyDiscoverResp>();
        return memberServerTexts(response.getlistobject<KzEntities::MemberServerEntity>(
            App::KestrumDriveProxyDiscoverRespFields::memberServers, false));
    }
    static XmlAnswer indexServers(const std::string& request) {
        Envelope envelope;
        envelope->userId = kAlice;
        return callXmlText("discoverKestrumIndexServers", request, envelope);
    }
    static std::string requestOf(std::optional<long long> cacheType) {
        App::KestrumDriveIndexServerDiscoverReq request;
        if (cacheType) request.setint64(App::KestrumDriveIndexServerDiscoverReqFields::cacheType, *cacheType);
        std::string text;
        EXPECT_EQ(request.serialize(text), 0);
        return text;
    }
};

// No rights and no release are checked: every active installation counts.
TEST_F(KestrumDriveCandidatesTest, MemberServersOfTheActiveInstallations) {
    const std::vector<std::string> listed{"40:k40", "43:k43>30:objsrv30", "44:k44", "45:k45"};
    EXPECT_EQ(listedServers(1), listed);
    EXPECT_EQ(listedServers(kAlice), listed) << "a user who manages none of them";
    bool flag = false;
    EXPECT_EQ(KZClient(42).isKestrumDriveClient(flag), kEntityOk);
    EXPECT_TRUE(flag);
    EXPECT_EQ(KZClient(40).isKestrumDriveClient(flag), kEntityOk);
    EXPECT_FALSE(flag);
}

TEST_F(KestrumDriveCandidatesTest, IndexServersOfTheProcedureDocument) {
    const struct Case {
        const char* what;
        std::optional<long long> cacheType;
        std::vector<std::string> listed;  // none: an empty answer
    } cases[] = {
        {"every cache type", std::nullopt, {"40:k40", "43:k43"}},
        {"cache type 1", 1, {"43:k43"}},
        {"a type no client keeps: no document", 9, {}},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = indexServers(requestOf(c.cacheType));
        EXPECT_EQ(answer.result, 0) << c.what;
        if (c.listed.empty()) {
            EXPECT_EQ(answer.xml, "") << c.what;
            continue;
        }
        EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
        auto response = answer.decode<App::KestrumDriveIndexServerDiscoverResp>();
        std::vector<std::string> listed;
        if (auto* servers = response.getlistobject<KzEntities::ClientEntity>(
                App::KestrumDriveIndexServerDiscoverRespFields::indexServers, false))
            for (KzEntities::ClientEntity& server : *servers) listed.push_back(clientText(server));
        EXPECT_EQ(listed, c.listed) << c.what;
    }
    const XmlAnswer refused = indexServers("<App_CloudConnectorPseudoDiscoverReq instanceType=\"3\"/>");
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
}

// A read that fails answers its message instead of a list: the package rows
// of the member servers, the procedure of the index servers.
TEST_F(KestrumDriveCandidatesTest, AFailedReadAnswersItsMessage) {
    std::string serversRequest;
    ASSERT_EQ(App::KestrumDriveProxyDiscoverReq().serialize(serversRequest), 0);
    const struct Case {
        const char* table;
        const char* handler;
        std::string request;
        unsigned long message;
    } cases[] = {
        {"simInstalledPackages", "discoverKestrumDriveServers", serversRequest, Msg::PackageRowsNotRead},
        {"IdxAccessPath", "discoverKestrumIndexServers", requestOf(std::nullopt), Msg::IndexServersNotRead},
    };
    for (const Case& c : cases) {
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO gone");
        Envelope envelope;
        envelope->userId = 1;
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        EXPECT_EQ(answer.result, 1) << c.handler;
        EXPECT_EQ(answer.failure(), (GenericFailure{1, EvEvent().evPrintf(c.message)})) << c.handler;
        sql(std::string("ALTER TABLE gone RENAME TO ") + c.table);
    }
}

}  // namespace kestrum_drive_candidates_test
