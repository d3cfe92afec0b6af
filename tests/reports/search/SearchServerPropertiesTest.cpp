// The properties of a search-engine server: its settings, operating system,
// query URL, index space and counts, version and update status.

#include "msg/EVGui.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace search_server_properties_test {

namespace Server = EVGui::Record61Fields;
namespace Update = EVGui::ClientUpdateInfoFields;
namespace AgentUpdate = EVGui::AppTypeUpdateInfoFields;
namespace Status = EVGui::Record184Fields;

const GenericFailure kNotRead{1, "Failed to get Content Indexing Client Properties."};

const std::vector<std::pair<std::string, std::string>> kSettings = {
    {"FAST_hostname", "node7.example"}, {"Sim OS Info", "Linux CentOS 7:-x86_64"},
    {"FAST_username", "solr"},          {"FAST_install-dir", "/opt/search"},
    {"FAST_index-dir", "/var/index"},   {"FAST_temp-dir", "/tmp/search"},
    {"FAST_remote-cmd", "ssh"},         {"FAST_baseport", "8983"},
};

class SearchServerProperties : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        useHttps("");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        SearchCloudFixture::TearDown();
    }

    void useHttps(const std::string& setting) {
        std::ofstream file(tempDir().file("platform.ini"));
        file << "[Base]\n" << setting << "\n";
        file.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }

    static void store(unsigned long clientId, const std::string& name, const std::string& value) {
        ASSERT_EQ(ClientProperties(clientId).setProperties(EntityAccess::single(name, value)), 0) << name;
    }
    // Client 7 with every search setting, but for `left` (empty: none left out).
    static void storeSettings(const std::string& left = "") {
        for (const auto& [name, value] : kSettings)
            if (name != left) store(7, name, value);
    }
    void core(unsigned long clientId, int roles, int cloudId, long long collection, long long skipped,
              long long failed) {
        sql("INSERT INTO Qr8SearchServerCoreInfo (ClientId, CoreRoles, CloudId, FreeSpace, OccupiedSpace, "
            "CollectionSize, skippedItems, failedItems) VALUES (" +
            std::to_string(clientId) + ", " + std::to_string(roles) + ", " + std::to_string(cloudId) + ", 500, 40, " +
            std::to_string(collection) + ", " + std::to_string(skipped) + ", " + std::to_string(failed) + ")");
    }

    static XmlAnswer properties(long long clientId) {
        EVGui::FASTCloudServerPropsReq request;
        request.setint64(EVGui::FASTCloudServerPropsReqFields::clientId, clientId);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgFAST", request, envelope);
    }
    static EVGui::Record61 server(long long clientId) {
        XmlAnswer answer = properties(clientId);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<EVGui::FASTCloudServerPropsResp>();
        auto* record =
            response.getObjectAccessor<EVGui::Record61>(false, EVGui::FASTCloudServerPropsRespFields::server);
        EXPECT_NE(record, nullptr) << answer.xml;
        return record ? *record : EVGui::Record61();
    }
};

TEST_F(SearchServerProperties, SettingsCoreCountsAndQueryUrl) {
    storeSettings();
    core(7, 8, 3, 10, 2, 1);
    EVGui::Record61 record = server(7);
    const std::vector<std::pair<const FkField*, std::string>> texts = {
        {&Server::hostName, "node7.example"}, {&Server::operatingSystem, "Linux CentOS 7"},
        {&Server::platform, "x86_64"},        {&Server::userName, "solr"},
        {&Server::installDir, "/opt/search"}, {&Server::indexDir, "/var/index"},
        {&Server::tempDir, "/tmp/search"},    {&Server::remoteCmd, "ssh"},
        {&Server::basePort, "8983"},          {&Server::queryUrl, "http://node7.example:8983/solr/admin/ping"},
    };
    for (const auto& [field, text] : texts) EXPECT_EQ(record.getstring(*field), text) << field->num;
    const std::vector<std::pair<const FkField*, long long>> numbers = {
        {&Server::freeSpace, 500},  {&Server::indexSize, 40},  {&Server::collectionSize, 10},
        {&Server::skippedItems, 2}, {&Server::failedItems, 1}, {&Server::totalItems, 13},
    };
    for (const auto& [field, number] : numbers) EXPECT_EQ(record.getint64(*field), number) << field->num;
}

TEST_F(SearchServerProperties, OperatingSystemTexts) {
    const std::vector<std::vector<std::string>> cases = {
        // OS text, system, platform ("-" for not set)
        {"Windows Server 2019:-x64", "Windows Server 2019", "x64"},
        {"Solaris", "-", "-"},
        {"Linux:x86", "-", "x86"},
        {"Red-Hat:-ppc64", "Red-Hat", "ppc64"},
    };
    storeSettings("Sim OS Info");
    core(7, 16, 3, 0, 0, 0);
    for (const auto& c : cases) {
        store(7, "Sim OS Info", c[0]);
        EVGui::Record61 record = server(7);
        EXPECT_EQ(record.isSet(Server::operatingSystem) ? record.getstring(Server::operatingSystem) : "-", c[1])
            << c[0];
        EXPECT_EQ(record.isSet(Server::platform) ? record.getstring(Server::platform) : "-", c[2]) << c[0];
    }
}

TEST_F(SearchServerProperties, HttpsSettingChoosesTheScheme) {
    storeSettings();
    core(7, 8, 3, 0, 0, 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "http://"}, {"nUseHttps = 0", "http://"}, {"nUseHttps = 1", "https://"}, {"nUseHttps = -1", "http://"}};
    for (const auto& [setting, scheme] : cases) {
        useHttps(setting);
        EXPECT_EQ(server(7).getstring(Server::queryUrl), scheme + "node7.example:8983/solr/admin/ping") << setting;
    }
}

TEST_F(SearchServerProperties, TheFirstOfSeveralCoresGivesTheSpaceAndCounts) {
    storeSettings();
    core(7, 16, 3, 10, 2, 1);
    core(7, 8, 4, 20, 5, 5);
    EVGui::Record61 record = server(7);
    EXPECT_EQ(record.getint64(Server::collectionSize), 10);
    EXPECT_EQ(record.getint64(Server::totalItems), 13);
}

TEST_F(SearchServerProperties, CoresOfOtherRolesOrContentAnalysisCloudsAreNotTheServers) {
    storeSettings();
    store(7, "FAST_free-space", "900");
    store(7, "FAST_index-size", "70");
    core(7, 4, 3, 10, 2, 1);
    core(7, 8, 5, 10, 2, 1);
    sql("INSERT INTO Qr8cloud (CloudId, CloudName) VALUES (5, 'analysis')");
    EVGui::Record61 record = server(7);
    EXPECT_EQ(record.getint64(Server::freeSpace), 900);
    EXPECT_EQ(record.getint64(Server::indexSize), 70);
    for (const FkField* count :
         {&Server::collectionSize, &Server::skippedItems, &Server::failedItems, &Server::totalItems})
        EXPECT_FALSE(record.isSet(*count)) << count->num;
}

TEST_F(SearchServerProperties, AMissingReadFailsTheRequest) {
    // the setting left out (the free space and index size stored unless named)
    // and the line its failed read logs: its start before the code, its end after it
    const std::vector<std::vector<std::string>> cases = {
        {"FAST_hostname", "ErrorCode [", "] returned from getStrProperty for FAST_hostname."},
        {"Sim OS Info", "ErrorCode [", "] returned from getSimOSInfo."},
        {"FAST_username", "ErrorCode [", "] returned from getStrProperty for FAST_username."},
        {"FAST_install-dir", "ErrorCode [", "] returned from getStrProperty for FAST_installDir."},
        {"FAST_index-dir", "ErrorCode [", "] returned from getStrProperty for FAST_indexDir."},
        {"FAST_temp-dir", "ErrorCode [", "] returned from getStrProperty for FAST_tempDir."},
        {"FAST_remote-cmd", "ErrorCode [", "] returned from getStrProperty for FAST_remoteCmd."},
        {"FAST_baseport", "Error [", "] returned from getStrProperty for FAST_basePort."},
        {"FAST_free-space", "ErrorCode [", "] returned from getFastFreeSpace."},
        {"FAST_index-size", "ErrorCode [", "] returned from getFastIndexSize."},
    };
    for (const auto& c : cases) {
        const std::string& left = c[0];
        sql("DELETE FROM APP_ClientProp");
        storeSettings(left);
        for (const char* counter : {"FAST_free-space", "FAST_index-size"})
            if (left != counter) store(7, counter, "1");
        EvLogCapture log;
        EXPECT_EQ(properties(7).failure(), kNotRead) << left;
        const std::vector<EvLogLine> lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const EvLogLine& line) {
            return line.text.rfind(c[1], 0) == 0 && line.text.size() > c[2].size() &&
                   line.text.compare(line.text.size() - c[2].size(), c[2].size(), c[2]) == 0;
        })) << left;
    }
}

TEST_F(SearchServerProperties, AQueryUrlOverItsRoomIsRefused) {
    storeSettings();
    core(7, 8, 3, 0, 0, 0);
    store(7, "FAST_hostname", std::string(180, 'h'));
    EXPECT_EQ(properties(7).failure(), kNotRead);
    EXPECT_EQ(ReportsSearchHandlers::of(WholeApp().app())
                  .getQueryUrl(std::string(185, 'h').c_str(), "1", "ping", false)
                  .size(),
              199u);
    EXPECT_EQ(
        ReportsSearchHandlers::of(WholeApp().app()).getQueryUrl(std::string(186, 'h').c_str(), "1", "ping", false), "");
}

TEST_F(SearchServerProperties, VersionAndUpdateStatusOfTheClient) {
    storeSettings();
    core(7, 8, 3, 0, 0, 0);
    sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System'), (81, 'SQL Server'), (29, 'Oracle')");
    seedAgent(7, 33);
    seedAgent(7, 81);
    seedAgent(7, 29);
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 0, 1), (81, 0, 2), "
        "(29, 0, 3)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, Node, Baseline, BaselineDeltaSP, "
        "BaselineDeltaUpdate) VALUES (7, 1, 1, 'node7', 2, '24', '11,12'), (7, 2, 1, 'node7', 1, '', '15')");
    EVGui::Record61 record = server(7);
    auto* update = record.getObjectAccessor<EVGui::ClientUpdateInfo>(false, Server::update);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->getint64(Update::clientId), 7);
    EXPECT_FALSE(update->isSet(Update::version));
    std::vector<std::string> agents;
    for (EVGui::AppTypeUpdateInfo& agent :
         *update->getlistobject<EVGui::AppTypeUpdateInfo>(Update::agentTypes, false)) {
        auto* status = agent.getObjectAccessor<EVGui::Record184>(false, AgentUpdate::status);
        EXPECT_TRUE(status->isSet(Status::text)) << agent.getstring(AgentUpdate::appTypeName);
        agents.push_back(
            std::to_string(agent.getint64(AgentUpdate::appTypeId)) + " " + agent.getstring(AgentUpdate::appTypeName) +
            " " + std::to_string(status->getint64(Status::status)) + " [" + status->getstring(Status::text) + "]");
    }
    EXPECT_EQ(agents, (std::vector<std::string>{"29 Oracle 0 []", "33 File System 2 [SP24]", "81 SQL Server 1 [15]"}));
}

TEST_F(SearchServerProperties, TheSearchPackagesVersionAndTheClientsUpdateInformation) {
    storeSettings();
    core(7, 8, 3, 0, 0, 0);
    sql("INSERT OR REPLACE INTO simAllOmbrelRel (id, release, buildNum) VALUES (16, '11.0', 80)");
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = 7");
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (1064, 0, 9)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, HighestSP, AdditionalPatches, Baseline) "
        "VALUES (7, 9, 1, 28, '11.28.5', 2)");
    EVGui::Record61 record = server(7);
    auto* update = record.getObjectAccessor<EVGui::ClientUpdateInfo>(false, Server::update);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->getstring(Update::version), "11.0 SP28");
    EXPECT_EQ(update->getstring(Update::updateInfo), "11.28.5");
    auto* baseline = update->getObjectAccessor<EVGui::Record184>(false, Update::status);
    ASSERT_NE(baseline, nullptr);
    EXPECT_EQ(baseline->getint64(Status::status), 2);
}

}  // namespace search_server_properties_test
