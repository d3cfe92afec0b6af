// The search-engine clouds' list and the servers of one cloud.

#include "msg/EVGui.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <string>
#include <utility>
#include <vector>

namespace search_engine_lists_test {

namespace ListReq = EVGui::FASTCloudListReqFields;
namespace ListResp = EVGui::FASTCloudListRespFields;
namespace CloudFields = EVGui::CloudsFields;
namespace ServerFields = EVGui::FASTCloudServerFields;
namespace IdName = EVGui::utf8IdNameFields;

const GenericFailure kNotDecoded{1, "XML Message unserialization failed."};

class SearchEngineLists : public SearchCloudFixture {
protected:
    EVGui::FASTCloudListResp clouds(uint32_t user, long long withAnalytics = 0) {
        EVGui::FASTCloudListReq request;
        request.setint64(ListReq::withAnalytics, withAnalytics);
        Envelope envelope;
        envelope.console(user);
        XmlAnswer answer = callXml("lookupFASTClouds", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<EVGui::FASTCloudListResp>();
    }

    // name: status, multi-node, index type, engine type
    static std::vector<std::string> listed(EVGui::FASTCloudListResp& response, const FkField& list) {
        std::vector<std::string> entries;
        auto* items = response.getlistobject<EVGui::Clouds>(list, false);
        if (!items) return entries;
        for (EVGui::Clouds& cloud : *items) {
            auto* idName = cloud.getObjectAccessor<EVGui::utf8IdName>(false, CloudFields::cloud);
            entries.push_back(idName->getstring(IdName::name) + ": " +
                              std::to_string(cloud.getint64(CloudFields::status)) + " " +
                              std::to_string(cloud.getint64(CloudFields::isMultiNode)) + " " +
                              std::to_string(cloud.getint64(CloudFields::indexType)) + " " +
                              std::to_string(cloud.getint64(CloudFields::engineType)));
        }
        return entries;
    }

    static XmlAnswer servers(long long cloudId) {
        EVGui::FASTCloudServersReq request;
        request.setint64(EVGui::FASTCloudServersReqFields::cloudId, cloudId);
        Envelope envelope;
        envelope.console(1);
        return callXml("lookupFASTCloudServers", request, envelope);
    }
};

TEST_F(SearchEngineLists, NoCloudsAnswerTwoEmptyLists) {
    EVGui::FASTCloudListResp response = clouds(1);
    EXPECT_TRUE(response.isSet(ListResp::clouds));
    EXPECT_TRUE(response.isSet(ListResp::unityServerClouds));
    EXPECT_TRUE(listed(response, ListResp::clouds).empty());
    EXPECT_TRUE(listed(response, ListResp::unityServerClouds).empty());
}

TEST_F(SearchEngineLists, UnityServerCloudsGoInTheSecondListInTheProceduresOrder) {
    addCloud("Unity A", {7}, true);
    addCloud("Plain B");
    addCloud("Many C", {21, 22, 23, 24, 25});
    addCloud("Unity D", {8, 9}, true);
    EVGui::FASTCloudListResp response = clouds(1);
    EXPECT_EQ(listed(response, ListResp::clouds), (std::vector<std::string>{"Plain B: 0 0 2 1", "Many C: 1 1 2 1"}));
    EXPECT_EQ(listed(response, ListResp::unityServerClouds),
              (std::vector<std::string>{"Unity A: 1 0 2 1", "Unity D: 1 1 2 1"}));
}

TEST_F(SearchEngineLists, AnyNonZeroSecondFieldListsTheAnalyticsClouds) {
    addCloud("Search");
    addCloud("Logs", {}, false, ContentIndexEngine::kLogMonitoringKind);
    const std::vector<std::pair<long long, std::vector<std::string>>> cases = {
        {0, {"Search: 0 0 2 1"}},
        {1, {"Search: 0 0 2 1", "Logs: 0 0 2 1"}},
        {7, {"Search: 0 0 2 1", "Logs: 0 0 2 1"}},
    };
    for (const auto& [flag, names] : cases) {
        EVGui::FASTCloudListResp response = clouds(1, flag);
        EXPECT_EQ(listed(response, ListResp::clouds), names) << flag;
    }
}

TEST_F(SearchEngineLists, CallerWithoutVisibilityGetsTheEmptyListUnread) {
    addCloud("Hidden");
    EVGui::FASTCloudListResp response = clouds(10);
    EXPECT_TRUE(listed(response, ListResp::clouds).empty());
    EXPECT_TRUE(listed(response, ListResp::unityServerClouds).empty());

    Envelope envelope;
    envelope.console(10);
    XmlAnswer undecodable = callXmlText("lookupFASTClouds", "<EVGui_FASTCloudListReq", envelope);
    EXPECT_EQ(undecodable.result, 0);
    EVGui::FASTCloudListResp empty = undecodable.decode<EVGui::FASTCloudListResp>();
    EXPECT_TRUE(listed(empty, ListResp::clouds).empty());
}

TEST_F(SearchEngineLists, ServersCarryTheirTypesAndClientNamesOrDummy) {
    const long long cloudId = addCloud("Servers");
    ContentIndexEngine engine(static_cast<unsigned long long>(cloudId));
    std::string error;
    ASSERT_EQ(engine.addCloudClientList({9, 7, 8}, {24, 3, 5}, error, nullptr), 0) << error;
    sql("DELETE FROM APP_Client WHERE id = 8");

    XmlAnswer answer = servers(cloudId);
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::FASTCloudServersResp>();
    std::vector<std::string> entries;
    for (EVGui::FASTCloudServer& server :
         *response.getlistobject<EVGui::FASTCloudServer>(EVGui::FASTCloudServersRespFields::servers, false)) {
        auto* client = server.getObjectAccessor<EVGui::utf8IdName>(false, ServerFields::client);
        entries.push_back(std::to_string(server.getint64(ServerFields::type)) + " " +
                          std::to_string(client->getint64(IdName::id)) + " " + client->getstring(IdName::name));
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"24 9 node9", "3 7 node7", "5 8 dummy"}));
}

TEST_F(SearchEngineLists, FailuresAnswerTheGenericResponse) {
    Envelope envelope;
    envelope.console(1);
    const std::vector<std::pair<XmlAnswer, GenericFailure>> cases = {
        {servers(404), {1, "Failed to get Search Engines."}},
        {callXmlText("lookupFASTCloudServers", "<EVGui_FASTCloudServersReq", envelope), kNotDecoded},
        {callXmlText("lookupFASTClouds", "<EVGui_FASTCloudListReq cloudId=", envelope), kNotDecoded},
    };
    for (const auto& [answer, failure] : cases) {
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failure(), failure);
    }
}

}  // namespace search_engine_lists_test
