// The subclients a content-index policy's associated entities cover.

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "tests/support/BrowseFixture.h"

namespace content_index_policy_subclients_test {

namespace E = KzEntities::GenericEntityFields;

struct Named {
    int64_t type, client, appType, backupSet;
};

class ContentIndexPolicySubclients : public BrowseFixture {
protected:
    XmlAnswer expand(std::initializer_list<Named> entities) {
        Jov::GetSubclientsForFileContentIndexPolicyReq request;
        namespace R = Jov::GetSubclientsForFileContentIndexPolicyReqFields;
        request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, R::policy)
            ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, 9);
        std::vector<KzEntities::GenericEntity> list;
        for (const Named& named : entities) {
            KzEntities::GenericEntity& entity = list.emplace_back();
            entity.setint64(E::entityType, named.type);
            entity.setint64(E::clientId, named.client);
            entity.setint64(E::appTypeId, named.appType);
            entity.setint64(E::backupSetId, named.backupSet);
        }
        request.setlistobject(R::entities, list);
        Envelope env;
        return callXml("HandleGetSubclientListForCIPolicy", request, env);
    }
    static std::vector<std::pair<int64_t, std::string>> subclientsOf(const XmlAnswer& answer) {
        auto response = answer.decode<Jov::GetSubclientsForFileContentIndexPolicyResp>();
        std::vector<std::pair<int64_t, std::string>> out;
        namespace S = KzEntities::SubClientEntityFields;
        if (auto* list = response.getlistobject<KzEntities::SubClientEntity>(
                Jov::GetSubclientsForFileContentIndexPolicyRespFields::subclients, false))
            for (const auto& s : *list) out.emplace_back(s.getint64(S::subclientId), s.getstring(S::subclientName));
        return out;
    }
};

using Found = std::vector<std::pair<int64_t, std::string>>;

// Subclients 1 default (set 21), 2 logs (22), 3 other (21) of alpha's Oracle
// RAC agent; 4 default (23) of beta's file system.
TEST_F(ContentIndexPolicySubclients, ExpandsLevelByLevel) {
    struct Case {
        const char* name;
        std::initializer_list<Named> entities;
        Found expected;
    } cases[] = {
        {"backup sets only, in request order",
         {{6, 6, 33, 23}, {6, 5, 80, 21}},
         {{4, "default"}, {1, "default"}, {3, "other"}}},
        {"a client and one of its agents: the agent twice",
         {{3, 5, 0, 0}, {4, 5, 80, 0}},
         {{1, "default"}, {3, "other"}, {2, "logs"}, {1, "default"}, {3, "other"}, {2, "logs"}}},
        {"instances and subclients ignored", {{5, 5, 80, 0}, {7, 5, 80, 21}, {6, 6, 33, 23}}, {{4, "default"}}},
        {"no entities", {}, {}},
    };
    for (const Case& c : cases) {
        XmlAnswer answer = expand(c.entities);
        EXPECT_EQ(answer.result, 0) << c.name;
        EXPECT_EQ(subclientsOf(answer), c.expected) << c.name;
        auto response = answer.decode<Jov::GetSubclientsForFileContentIndexPolicyResp>();
        EXPECT_NE(response.getObjectAccessor<Jov::GenericResp>(
                      false, Jov::GetSubclientsForFileContentIndexPolicyRespFields::response),
                  nullptr)
            << c.name;
    }
}

TEST_F(ContentIndexPolicySubclients, DeletedSubclientsAreNotCovered) {
    sql("UPDATE APP_Application SET subclientStatus = 4 WHERE id = 3");
    EXPECT_EQ(subclientsOf(expand({{6, 5, 80, 21}})), (Found{{1, "default"}}));
}

TEST_F(ContentIndexPolicySubclients, AFailedCallStopsTheWholeExpansion) {
    // The client level still reads its agents; the agent level then fails.
    sql("DROP TABLE APP_Application");
    XmlAnswer answer = expand({{3, 5, 0, 0}, {6, 6, 33, 23}});
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(subclientsOf(answer), Found{});
}

// A request that cannot be read, or a message layer that cannot start, is
// answered as a failure of its code, which the handler returns; the request
// that cannot be read is logged with the decoder's code.
TEST_F(ContentIndexPolicySubclients, AnUnreadableRequestIsAnsweredAsAFailure) {
    for (const bool failInitialize : {false, true}) {
        Envelope env;
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("HandleGetSubclientListForCIPolicy", env, failInitialize);
        const XmlAnswer& answer = failure.answer;
        EXPECT_NE(answer.result, 0) << failInitialize;
        EXPECT_EQ(answer.failure(),
                  (GenericFailure{answer.result, failInitialize ? "XML Message initilization failed"
                                                                : "XML Message unserilization failed"}));
        EXPECT_EQ(
            failure.logged("Failed to unserialize the XML[<not-xml]. RetCode : " + std::to_string(answer.result), ""),
            !failInitialize);
    }
}

}  // namespace content_index_policy_subclients_test
