// The search-engine clouds' list and the servers of one cloud.

#include "msg/EVGui.h"
#include "platform/crypto/Kzc.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace search_engine_lists_test {

namespace ListReq = EVGui::FASTCloudListReqFields;
namespace ListResp = EVGui::FASTCloudListRespFields;
namespace CloudFields = EVGui::CloudsFields;
namespace ServerFields = EVGui::FASTCloudServerFields;
namespace IdName = EVGui::utf8IdNameFields;

// The answer to a request that cannot be parsed. Tests use it to tell a decoding failure from a
// failed lookup.
const GenericFailure kNotDecoded{1, "XML Message unserialization failed."};

// The helpers send a lookup and turn the reply into short strings, so that one vector comparison
// checks the content, the order and the number of entries together.
class SearchEngineLists : public SearchCloudFixture {
protected:
    // The flag is set even when it is 0. The result is expected to be 0 for a caller without
    // visibility too, because such a caller gets an empty list and no error.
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
        // An absent list and an empty one both come out as no entries. Where the difference
        // matters, a test has to ask isSet as well.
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

    // Asks as user 1 and leaves the reply undecoded, so the same helper serves the failing
    // lookups, whose reply is a generic response.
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
    // Both lists must be present in the reply though they hold nothing; the emptiness checks below
    // could not tell a missing list from an empty one.
    EXPECT_TRUE(response.isSet(ListResp::clouds));
    EXPECT_TRUE(response.isSet(ListResp::unityServerClouds));
    EXPECT_TRUE(listed(response, ListResp::clouds).empty());
    EXPECT_TRUE(listed(response, ListResp::unityServerClouds).empty());
}

TEST_F(SearchEngineLists, UnityServerCloudsGoInTheSecondListInTheProceduresOrder) {
    addCloud("Unity A", {7}, true);
    addCloud("Plain B");
    // The node counts drive the first two numbers of an entry. No nodes give "0 0" (Plain B), one
    // gives "1 0" (Unity A), and two or five give "1 1" (Unity D, Many C): status is set from one
    // node on, multi-node from two.
    addCloud("Many C", {21, 22, 23, 24, 25});
    addCloud("Unity D", {8, 9}, true);
    EVGui::FASTCloudListResp response = clouds(1);
    EXPECT_EQ(listed(response, ListResp::clouds), (std::vector<std::string>{"Plain B: 0 0 2 1", "Many C: 1 1 2 1"}));
    EXPECT_EQ(listed(response, ListResp::unityServerClouds),
              (std::vector<std::string>{"Unity A: 1 0 2 1", "Unity D: 1 1 2 1"}));
}

TEST_F(SearchEngineLists, AnyNonZeroSecondFieldListsTheAnalyticsClouds) {
    addCloud("Search");
    // An analytics cloud differs from the first one only by its kind; it has no servers and is not
    // a unity-server cloud.
    addCloud("Logs", {}, false, ContentIndexEngine::kLogMonitoringKind);
    // The flag adds analytics clouds to the search clouds and does not replace them. 7 must act
    // exactly like 1, so the field is tested for being non-zero and not for equality.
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
    // Hidden exists, so the empty lists come from the caller's missing rights and not from an
    // empty database.
    EXPECT_TRUE(listed(response, ListResp::clouds).empty());
    EXPECT_TRUE(listed(response, ListResp::unityServerClouds).empty());

    Envelope envelope;
    envelope.console(10);
    // The same broken text from user 1 is answered with a decoding error. Here the result is 0 and
    // the list empty, which shows that the request was never parsed.
    XmlAnswer undecodable = callXmlText("lookupFASTClouds", "<EVGui_FASTCloudListReq", envelope);
    EXPECT_EQ(undecodable.result, 0);
    EVGui::FASTCloudListResp empty = undecodable.decode<EVGui::FASTCloudListResp>();
    EXPECT_TRUE(listed(empty, ListResp::clouds).empty());
}

TEST_F(SearchEngineLists, ServersCarryTheirTypesAndClientNamesOrDummy) {
    const long long cloudId = addCloud("Servers");
    ContentIndexEngine engine(static_cast<unsigned long long>(cloudId));
    std::string error;
    // Clients and types are paired by position: 9 with 24, 7 with 3, 8 with 5. The ids are out of
    // order on purpose of the check below, which expects them as they were added and not sorted.
    ASSERT_EQ(engine.addCloudClientList({9, 7, 8}, {24, 3, 5}, error, nullptr), 0) << error;
    // The row is removed only after 8 has joined the cloud. The server keeps its place, id and
    // type in the list, and just its name falls back to "dummy".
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

// Three hundred clouds with none to three nodes of their own, every third a unity-server
// cloud, some flagged and unflagged again, every seventh an analytics
// cloud; and a cloud of three hundred servers, some of them without a
// client row, some names that need escaping. The replies are the ones the
// lists answered when they read each cloud's flag and each server's name on
// its own (their digests).
TEST_F(SearchEngineLists, SeededListsAnswerAsBefore) {
    // The remainders run through different divisors so that kinds, flags, node counts and names
    // mix in many combinations. The clouds' order and values feed the digests below, so changing
    // any of them changes the expected replies.
    for (int c = 0; c < 300; ++c) {
        ContentIndexEngine engine;
        std::string error;
        ASSERT_EQ(
            engine.addCloud("cloud " + std::to_string(c) + (c % 50 == 7 ? " <&>" : ""),
                            c % 7 == 0 ? ContentIndexEngine::kLogMonitoringKind : "", c % 4, c % 3, 0, error, nullptr),
            0)
            << error;
        std::list<unsigned long> nodes;
        for (int n = 0; n < c % 4; ++n) {
            // A cloud has at most three nodes and the ids advance by four per cloud, so no two
            // clouds share one: cloud 3 gets 2012 to 2014, cloud 5 gets 2021. They also stay clear
            // of the servers 1000 to 1299 added later.
            const int node = 2000 + 4 * c + n;
            sql("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {node, "node" + std::to_string(node)});
            nodes.push_back(static_cast<unsigned long>(node));
        }
        // There must be one type for each node, so the list takes its length from the nodes.
        // Clouds with c % 4 == 0 pass two empty lists, which the engine is expected to accept.
        const std::list<unsigned long> types(nodes.size(), static_cast<unsigned long>(c % 5));
        ASSERT_EQ(engine.addCloudClientList(nodes, types, error, nullptr), 0) << error;
        if (c % 3 == 0 || c % 10 == 1) {
            ASSERT_EQ(engine.setUnityServerFlag(1, nullptr), 0);
        }
        // This also clears clouds that are multiples of three, such as 21 and 51. Of the 100
        // flagged by that rule, 10 lose the flag and 90 keep it.
        if (c % 10 == 1) {
            ASSERT_EQ(engine.setUnityServerFlag(0, nullptr), 0);
        }
    }
    std::list<unsigned long> servers, types;
    for (unsigned long client = 1000; client < 1300; ++client) {
        // The same value is stored as name and host name. Clients 1003, 1043 and so on carry
        // quotes and an ampersand, which the reply has to escape.
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?2)",
            {static_cast<long long>(client), "server" + std::to_string(client) + (client % 40 == 3 ? " \"&'" : "")});
        servers.push_back(client);
        types.push_back(client % 3);
    }
    const long long serverCloud = addCloud("servers");
    ContentIndexEngine serverEngine(static_cast<unsigned long long>(serverCloud));
    std::string error;
    ASSERT_EQ(serverEngine.addCloudClientList(servers, types, error, nullptr), 0) << error;
    // The rows go after the clients have joined, so the 28 servers whose ids are multiples of 11,
    // from 1001 to 1298, stay in the cloud without a name of their own.
    sql("DELETE FROM APP_Client WHERE id BETWEEN 1000 AND 1299 AND id % 11 = 0");

    struct Case {
        const char* handler;
        std::string request;
        const char* digest;
    };
    EVGui::FASTCloudListReq plain, withAnalytics;
    withAnalytics.setint64(ListReq::withAnalytics, 1);
    EVGui::FASTCloudServersReq ofCloud;
    ofCloud.setint64(EVGui::FASTCloudServersReqFields::cloudId, serverCloud);
    std::string texts[3];
    plain.serialize(texts[0]);
    withAnalytics.serialize(texts[1]);
    ofCloud.serialize(texts[2]);
    // Each digest stands for the complete reply text, so a change in order, escaping or a single
    // attribute shows. A mismatch says only that something differs, not where.
    const Case cases[] = {
        {"lookupFASTClouds", texts[0], "a5641093bccbde934303639a5885d9def6b9c8773a5f70ff558b765385285454"},
        {"lookupFASTClouds", texts[1], "ed00830de0593d18830a72462bd6b3ef09c29083bfa25599eed956c027e26457"},
        {"lookupFASTCloudServers", texts[2], "1e68b287a5e72ea0ff6c51f577f9c58518f929f7541c4910fc943639c26c8c03"}};
    Envelope envelope;
    envelope.console(1);
    for (const Case& c : cases) {
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        EXPECT_EQ(answer.result, 0) << c.request;
        // A reply that is empty or cut short is recognised here by its size, which the digest
        // alone would not reveal.
        EXPECT_GT(answer.xml.size(), 10000u) << c.request;
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.request;
    }
}

TEST_F(SearchEngineLists, AServerNameIsListedAsTheClientsFieldKeepsIt) {
    // In UTF-8 the letter after the n takes two bytes: 601 bytes are stored, and 255 characters in
    // 509 bytes are expected back. The one-byte n shifts the others to odd offsets, so a cut after
    // an even number of bytes would split a letter.
    std::string stored = "n", kept = "n";
    for (int i = 0; i < 300; ++i) stored += "\u00e9";
    for (int i = 0; i < 254; ++i) kept += "\u00e9";
    sql("UPDATE APP_Client SET name = ?1 WHERE id = 7", {stored});
    const long long cloudId = addCloud("Servers", {7});
    auto response = servers(cloudId).decode<EVGui::FASTCloudServersResp>();
    auto* listed = response.getlistobject<EVGui::FASTCloudServer>(EVGui::FASTCloudServersRespFields::servers, false);
    // The list has to exist and hold one server before front() may be used, hence an assertion
    // that ends the test.
    ASSERT_TRUE(listed && listed->size() == 1);
    EXPECT_EQ(
        listed->front().getObjectAccessor<EVGui::utf8IdName>(false, ServerFields::client)->getstring(IdName::name),
        kept);
}

TEST_F(SearchEngineLists, FailuresAnswerTheGenericResponse) {
    Envelope envelope;
    envelope.console(1);
    // The calls run while this table is being built. No cloud was added, so 404 names none and the
    // lookup itself fails; the two cut-off texts fail earlier, at decoding, for both handlers.
    const std::vector<std::pair<XmlAnswer, GenericFailure>> cases = {
        {servers(404), {1, "Failed to get Search Engines."}},
        {callXmlText("lookupFASTCloudServers", "<EVGui_FASTCloudServersReq", envelope), kNotDecoded},
        {callXmlText("lookupFASTClouds", "<EVGui_FASTCloudListReq cloudId=", envelope), kNotDecoded},
    };
    for (const auto& [answer, failure] : cases) {
        // A failed lookup returns 1 in addition to the error in its response, so both are checked.
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failure(), failure);
    }
}

}  // namespace search_engine_lists_test
