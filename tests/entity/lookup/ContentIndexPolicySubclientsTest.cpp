// The subclients a content-index policy's associated entities cover.

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ReplacedProcedure.h"

#include <optional>

namespace content_index_policy_subclients_test {

namespace E = KzEntities::GenericEntityFields;

struct Named {
    int64_t type, client, appType, backupSet;
};

class ContentIndexPolicySubclients : public BrowseFixture {
protected:
    // With `options`, the request's two options as well.
    XmlAnswer expand(std::initializer_list<Named> entities, std::optional<std::pair<int64_t, int64_t>> options = {}) {
        Jov::GetSubclientsForFileContentIndexPolicyReq request;
        namespace R = Jov::GetSubclientsForFileContentIndexPolicyReqFields;
        request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, R::policy)
            ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, 9);
        if (options) {
            request.setint64(R::option2, options->first);
            request.setint64(R::option3, options->second);
        }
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

// Thirty backup sets of alpha's file system beside the fixture's, of ten
// subclients each in no order of their ids: names that need escaping or are
// empty, some deleted, one in a set no agent reaches. A request of alpha,
// one of those sets again, beta's file system and an instance: the reply's
// text is the one the expansion answered when it read each level's answer
// from its text and copied each entity (its digest), with the control
// character XML cannot hold written as U+FFFD.
TEST_F(ContentIndexPolicySubclients, ASeededExpansionAnswersEverySubclientItCovers) {
    const std::string odd = "a & b <c> \"d\" 'e' \xc3\xa9 \t\x01 end";
    for (int set = 0; set < 30; ++set) {
        seedBackupSet(1000 + set, "set" + std::to_string(set));
        for (int i = 0; i < 10; ++i) {
            const int n = set * 10 + i;
            seedSubclient(5, 33, 1, 1000 + set,
                          n % 13 == 0   ? odd
                          : n % 17 == 0 ? ""
                                        : "sub" + std::to_string(n))
                .id((n * 7919) % 100003 + 100)
                .status(n % 7 == 0   ? 4
                        : n % 5 == 0 ? 3
                                     : 0);
        }
    }
    seedBackupSet(2000, "unreached");
    seedSubclient(9, 33, 1, 2000, "unreached").id(99);
    XmlAnswer answer = expand({{3, 5, 0, 0}, {6, 5, 33, 1012}, {4, 6, 33, 0}, {5, 5, 33, 0}});
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(subclientsOf(answer).size(), 257u + 3u + 9u + 1u);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), "55b9c0eaa2cca61c7ed5ae82dc31610bcc533febf2ce569392bd2b6f1e2d3e05")
        << answer.xml.size();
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

// A level's answer holding a value the decoder refuses (an id past 32 bits,
// a negative one) stops the whole expansion with the decoder's code, as
// reading it from its text does; the levels before it and beside it list
// nothing either. A name not UTF-8 is read back with U+FFFD, as from the
// text.
TEST_F(ContentIndexPolicySubclients, AnAnswerTheDecoderRefusesStopsTheExpansion) {
    seedBackupSet(30, "refused");
    const std::string refused =
        "<?xml version='1.0' encoding='UTF-8'?><Jov_GetSubclientsForFileContentIndexPolicyResp "
        "subclients=\"\"><response /></Jov_GetSubclientsForFileContentIndexPolicyResp>";
    const struct {
        const char* what;
        std::string row;
        int result;
        std::string xml;
    } cases[] = {
        {"an id past 32 bits", "(4294967296, 6, 33, 13, 30, 'wide', 0)", FkError::BadFieldValue, refused},
        {"a negative instance", "(300, 6, 33, -1, 30, 'negative', 0)", FkError::BadFieldValue, refused},
        {"a name that is not UTF-8", "(301, 6, 33, 13, 30, CAST(X'C328' AS TEXT), 0)", 0,
         "<?xml version='1.0' encoding='UTF-8'?><Jov_GetSubclientsForFileContentIndexPolicyResp><subclients "
         "subclientId=\"4\" subclientName=\"default\" subclientNodeText=\"\" /><subclients subclientId=\"4\" "
         "subclientName=\"default\" subclientNodeText=\"\" /><subclients subclientId=\"301\" "
         "subclientName=\"\xEF\xBF\xBD(\" subclientNodeText=\"\" /><response "
         "/></Jov_GetSubclientsForFileContentIndexPolicyResp>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_Application WHERE backupSet = 30");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES " +
            c.row);
        XmlAnswer answer = expand({{6, 6, 33, 23}, {3, 6, 0, 0}});
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml, c.xml);
    }
}

// A procedure that answers its levels as texts (a body of another form) is
// read from them: the children each text lists are expanded as the body's
// would be; a text that does not decode stops the expansion with the
// decoder's code.
TEST_F(ContentIndexPolicySubclients, LevelsAnsweredAsTextsAreReadFromThem) {
    const std::string agent =
        "<Jov_GetNodesForConfigurationPolicyAssociationResp><entities entityType=\"4\" appTypeId=\"80\" "
        "clientId=\"5\" /><response errorCode=\"0\" /></Jov_GetNodesForConfigurationPolicyAssociationResp>";
    const std::string set =
        "<Jov_GetNodesForConfigurationPolicyAssociationResp><entities entityType=\"6\" backupSetId=\"21\" "
        "/></Jov_GetNodesForConfigurationPolicyAssociationResp>";
    const std::string subclient =
        "<Jov_GetNodesForConfigurationPolicyAssociationResp><entities entityType=\"7\" subclientId=\"9\" "
        "subclientName=\"a &amp; b\" subclientNodeText=\"node\" /><response errorCode=\"4\" "
        "errorMessage=\"told\" /></Jov_GetNodesForConfigurationPolicyAssociationResp>";
    const struct {
        const char* what;
        std::vector<std::string> texts;  // the answers of the calls in turn
        long result;
        std::string answer;
    } cases[] = {
        {"every level",
         {agent, set, subclient},
         0,
         "<?xml version='1.0' encoding='UTF-8'?><Jov_GetSubclientsForFileContentIndexPolicyResp><subclients "
         "subclientId=\"9\" subclientName=\"a &amp; b\" subclientNodeText=\"node\" /><response errorCode=\"4\" "
         "errorMessage=\"told\" /></Jov_GetSubclientsForFileContentIndexPolicyResp>"},
        {"a level that does not decode",
         {agent, "<not a document"},
         FkError::MalformedXml,
         "<?xml version='1.0' encoding='UTF-8'?><Jov_GetSubclientsForFileContentIndexPolicyResp "
         "subclients=\"\"><response "
         "errorCode=\"0\" /></Jov_GetSubclientsForFileContentIndexPolicyResp>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        size_t call = 0;
        ReplacedProcedure texts("AppGetNodesForConfigurationPolicyAssociation",
                                [&](ProcedureCall& procedure, std::string*) {
                                    procedure.result.push_back({DbValue(c.texts.at(call++))});
                                    return 0;
                                });
        XmlAnswer answer = expand({{3, 5, 0, 0}});
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml, c.answer);
        EXPECT_EQ(call, c.texts.size());
    }
}

// Each level's question carries the request's policy and, when the request
// sets them, its two options, beside the entity to expand.
TEST_F(ContentIndexPolicySubclients, EachQuestionCarriesThePolicyAndTheOptions) {
    const struct {
        const char* what;
        std::optional<std::pair<int64_t, int64_t>> options;
        const char* questions;
    } cases[] = {
        {"without options", std::nullopt,
         R"(<?xml version='1.0' encoding='UTF-8'?><Jov_GetNodesForConfigurationPolicyAssociationReq><entity entityType="3" backupSetId="0" appTypeId="0" clientId="5" /><policy policyId="9" /></Jov_GetNodesForConfigurationPolicyAssociationReq>
)"},
        {"with both options", std::make_pair(int64_t{7}, int64_t{0}),
         R"(<?xml version='1.0' encoding='UTF-8'?><Jov_GetNodesForConfigurationPolicyAssociationReq option2="7" option3="0"><entity entityType="3" backupSetId="0" appTypeId="0" clientId="5" /><policy policyId="9" /></Jov_GetNodesForConfigurationPolicyAssociationReq>
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string questions;
        ReplacedProcedure asked(
            "AppGetNodesForConfigurationPolicyAssociation", [&](ProcedureCall& procedure, std::string*) {
                questions += procedure.args().at(0).asText() + "\n";
                procedure.result.push_back({DbValue("<Jov_GetNodesForConfigurationPolicyAssociationResp />")});
                return 0;
            });
        XmlAnswer answer = expand({{3, 5, 0, 0}}, c.options);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(questions, c.questions);
    }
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
