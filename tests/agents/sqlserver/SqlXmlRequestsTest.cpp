// The SQL Server requests handed to a back end by message type: the
// readiness check on the client's scripted agent, the two queries whose
// procedures answer a failure, the clone of live-browse recovery points
// and an unknown message type.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/net/ClientStatusExchange.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_xml_requests_test {

constexpr unsigned long kReadiness = 0x76479707, kClientInstances = 0x1EED0F26, kBrowseData = 0x1E3494E2,
                        kRecoveryPoints = 0x160D130E;
constexpr const char* kBackendFailure = "Failed to complete the operation with backend call failure.";

// A recovery point of application type `appType` whose application data is
// `appData`.
struct Point {
    int64_t appType;
    std::string appData;
    int64_t jobId, pointNumber;
};

std::string appData(int64_t mark) {
    Jov::RPAppData data;
    data.getObjectAccessor<Jov::Record518>(true, Jov::RPAppDataFields::detail)
        ->setint64(Jov::Record518Fields::markedForClone, mark);
    std::string text;
    data.serialize(text, true);
    return text;
}

// The request with `points`; a header naming `headerUser` when it is not negative.
std::string recoveryPoints(const std::vector<Point>& points, int64_t headerUser = -1) {
    Jov::SetLiveBrowseRecoveryPointsReq request;
    if (headerUser >= 0)
        request
            .getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true,
                                                                      Jov::SetLiveBrowseRecoveryPointsReqFields::header)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, headerUser);
    auto* list = request.getlistobject<Jov::RecoveryPointsObject>(
        Jov::SetLiveBrowseRecoveryPointsReqFields::recoveryPoints, true);
    for (const Point& point : points) {
        Jov::RecoveryPointsObject object;
        object.setint64(Jov::RecoveryPointsObjectFields::appType, point.appType);
        object.setstring(Jov::RecoveryPointsObjectFields::appData, point.appData);
        object.setint64(Jov::RecoveryPointsObjectFields::jobId, point.jobId);
        object.setint64(Jov::RecoveryPointsObjectFields::pointNumber, point.pointNumber);
        list->push_back(object);
    }
    std::string text;
    request.serialize(text, true);
    return text;
}

class SqlXmlRequestsTest : public SqlServerFixture {
protected:
    static constexpr uint32_t kBob = 11;
    static constexpr int64_t kLiveSubclient = 720, kJob = 7001, kOtherJob = 7002, kUnknownJob = 7999;

    void SetUp() override {
        SqlServerFixture::SetUp();
        seedInstance(95, "SQLPROD");
        seedBackupSet(85, "defaultBackupSet").status(8);
        seedSubclient(5, 81, 95, 85, "live").id(720);
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (7001, 2, 720), (7002, 2, 720)");
    }

    static XmlAnswer ask(const std::string& text, unsigned long messageType, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXmlText("onProcessXMLRequestSQL", text, env, {messageType});
    }
    // The clones recorded: user, operation, job, point number and subclient of each.
    static std::vector<std::vector<long long>> clones() {
        std::vector<DbRow> rows = ::rows(
            "SELECT userId, operation, jobId, pointNumber, subclientId FROM APP_SnapCloneOperation "
            "ORDER BY id");
        std::vector<std::vector<long long>> out;
        for (const DbRow& row : rows) {
            out.emplace_back();
            for (const DbValue& value : row) out.back().push_back(value.asInt64());
        }
        return out;
    }
    static std::string readinessRequest(int64_t clientId) {
        Api::SQLAppReadinessReq request;
        if (clientId >= 0)
            request.getObjectAccessor<KzEntities::ClientEntity>(true, Api::SQLAppReadinessReqFields::client)
                ->setint64(KzEntities::ClientEntityFields::clientId, clientId);
        std::string text;
        request.serialize(text, true);
        return text;
    }
    std::unique_ptr<ClientPeer> readinessAgent(uint32_t status) {
        return xmlAgent(CSQLServerDll::kAppReadiness, status, "<Ready state=\"1\"/>");
    }
};

// The agent's answer is the answer; a caller who may not browse the client
// and every failure of the check answer an Api::GenericResp with code 1.
TEST_F(SqlXmlRequestsTest, ReadinessCheckOnTheClientsAgent) {
    const struct {
        const char* name;
        int64_t client;
        uint32_t agentStatus, user;
        bool sent;
        long code;
    } cases[] = {
        {"ready", kClient, 0, kAdmin, true, 0},
        {"agent fails the check", kClient, 3, kAdmin, true, 1},
        {"no client named", -1, 0, kAdmin, false, 1},
        {"caller may not browse the client", kClient, 0, kBob, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = readinessAgent(c.agentStatus);
        const std::string request = readinessRequest(c.client);
        const XmlAnswer answer = ask(request, kReadiness, c.user);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(peer->received().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {}) + request + '\0');
        }
        if (c.code == 0) {
            EXPECT_EQ(answer.xml, "<Ready state=\"1\"/>");
            continue;
        }
        const GenericFailure failure = answer.failureAs<Api::GenericResp>();
        EXPECT_EQ(failure.first, c.code);
        EXPECT_FALSE(failure.second.empty());
    }
}

// Neither query's request fields are known to the server database: each
// answers its own response with the back end's failure; an unknown message
// type is answered as a failure, never by its own text.
TEST_F(SqlXmlRequestsTest, QueriesAnswerTheBackendFailureInTheirResponses) {
    const XmlAnswer instances = ask("<App_GetSQLClientInstanceReq/>", kClientInstances);
    EXPECT_EQ(instances.result, 0);
    auto instancesAnswer = instances.decode<App::GetSQLClientInstanceRsp>();
    auto* error = instancesAnswer.getObjectAccessor<App::Record2197>(false, App::GetSQLClientInstanceRspFields::error);
    ASSERT_NE(error, nullptr) << instances.xml;
    EXPECT_EQ(error->getint64(App::Record2197Fields::errorCode), 1);
    EXPECT_EQ(error->getstring(App::Record2197Fields::errorMessage), kBackendFailure);

    auto browse = ask("<App_SqlGetbrowseDataReq/>", kBrowseData).decode<App::SqlGetbrowseDataRsp>();
    error = browse.getObjectAccessor<App::Record2197>(false, App::SqlGetbrowseDataRspFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(App::Record2197Fields::errorCode), 1);
    EXPECT_EQ(error->getstring(App::Record2197Fields::errorMessage), kBackendFailure);

    const std::string other = recoveryPoints({{81, appData(1), kJob, 3}});
    const XmlAnswer unknown = ask(other, 0x12345678);
    EXPECT_EQ(unknown.result, 0);
    EXPECT_EQ(unknown.failureAs<Api::GenericResp>(),
              (GenericFailure{1, "The SQL Server request of message type [305419896] is not handled here."}));
    EXPECT_TRUE(clones().empty());

    std::string text = "<App_GetSQLClientInstanceReq/>";
    EXPECT_FALSE(AgentsSqlserverHandlers::of(WholeApp().app()).ExecuteStoredProcedure(0x12345678, text));
    EXPECT_TRUE(text.empty());
}

// A query's failure answer that cannot be encoded leaves the text empty,
// after the route's own line.
TEST_F(SqlXmlRequestsTest, AQueryFailureThatCannotBeEncodedAnswersNothing) {
    const struct {
        unsigned long messageType;
        const char* line;
    } cases[] = {
        {kClientInstances, "EvAppMgrSQL61(5017): -Error-: Failed to serialize error message with error ["},
        {kBrowseData, "EvAppMgrSQL61(5033): -Error-: Failed to serialize error message with error ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EvLogCapture log;
        FkMessageTestHooks::failSerialize(true);
        const XmlAnswer answer = ask("<App_GetSQLClientInstanceReq/>", c.messageType);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "");
        EXPECT_TRUE(log.contains(c.line));
    }
}

// The marked SQL Server points become one clone request for the caller; a
// request that takes no point is left as it came, one that does not decode or
// whose header names another user is answered as a failure, and a clone the
// procedure refuses answers nothing and records nothing.
TEST_F(SqlXmlRequestsTest, RecoveryPointsBecomeTheCallersCloneRequest) {
    const std::vector<long long> first = {kAdmin, 2, kJob, 3, kLiveSubclient},
                                 second = {kAdmin, 2, kOtherJob, 4, kLiveSubclient};
    enum class Answer { Unchanged, Cloned, Refused, Empty };
    const struct {
        const char* name;
        std::string request;
        uint32_t user;
        Answer answer;
        std::vector<std::vector<long long>> recorded;
    } cases[] = {
        {"marked points, no header",
         recoveryPoints({{81, appData(1), kJob, 3}, {81, appData(0), 7003, 5}, {81, appData(2), kOtherJob, 4}}),
         kAdmin,
         Answer::Cloned,
         {first, second}},
        {"header names the caller",
         recoveryPoints({{81, appData(1), kJob, 3}}, kAdmin),
         kAdmin,
         Answer::Cloned,
         {first}},
        {"no SQL Server point", recoveryPoints({{33, appData(1), kJob, 3}}), kAdmin, Answer::Unchanged, {}},
        {"no marked point", recoveryPoints({{81, appData(0), kJob, 3}}), kAdmin, Answer::Unchanged, {}},
        {"application data not decodable", recoveryPoints({{81, "<broken", kJob, 3}}), kAdmin, Answer::Unchanged, {}},
        {"header names another user", recoveryPoints({{81, appData(1), kJob, 3}}, kBob), kAdmin, Answer::Refused, {}},
        {"request not decodable", "<Jov_SetLiveBrowseRecoveryPointsReq", kAdmin, Answer::Refused, {}},
        {"caller may not live-browse the subclient",
         recoveryPoints({{81, appData(1), kJob, 3}}),
         kBob,
         Answer::Empty,
         {}},
        {"job of no subclient",
         recoveryPoints({{81, appData(1), kJob, 3}, {81, appData(1), kUnknownJob, 1}}),
         kAdmin,
         Answer::Empty,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_SnapCloneOperation");
        const XmlAnswer answer = ask(c.request, kRecoveryPoints, c.user);
        EXPECT_EQ(answer.result, 0);
        switch (c.answer) {
        case Answer::Unchanged: EXPECT_EQ(answer.xml, c.request); break;
        case Answer::Cloned: EXPECT_EQ(answer.failureAs<Api::GenericResp>(), (GenericFailure{0, ""})); break;
        case Answer::Refused: EXPECT_EQ(answer.failureAs<Api::GenericResp>().first, 1); break;
        case Answer::Empty: EXPECT_EQ(answer.xml, ""); break;
        }
        EXPECT_EQ(clones(), c.recorded);
    }
}

// Marked recovery points that become the caller's clone request, and the
// readiness check on the client's agent, each with its reads denied in
// turn: what each answers when a read fails, and what it recorded.
TEST_F(SqlXmlRequestsTest, EachReadDeniedInTurn) {
    // The request's log line decodes it before the frame registers the sets:
    // registered here, so that the text does not hang on the tests run before.
    Jov::RegisterSubsystem();
    auto peer = readinessAgent(0);
    struct Case {
        const char* name;
        std::string request;
        unsigned long messageType;
        const char* outcome;
    };
    const Case cases[] = {
        {"marked points",
         recoveryPoints({{81, appData(1), kJob, 3}, {81, appData(0), 7003, 5}, {81, appData(2), kOtherJob, 4}}),
         kRecoveryPoints, R"(whole, 3 reads:
answer: xml, result 0
<Api_GenericResp errorCode="0" errorString="" />
rows:
+ APP_SnapCloneOperation id=1 userId=1 operation=2 jobId=7001 pointNumber=3 subclientId=720 requested=<time>
+ APP_SnapCloneOperation id=2 userId=1 operation=2 jobId=7002 pointNumber=4 subclientId=720 requested=<time>
records: none
read 1 APP_Application:
answer: xml, result 0
rows: none
records: none
log:
error EvAppMgr::ExecuteStoredProcedure: EvAppMgrSQL61(4973): -Error-: Failed to execute backend call for message [1986284763] with error [-1].
read 2 APP_Application: as read 1 APP_Application
read 3 UMUsers:
answer: xml, result 0
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canPerformLiveBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::ExecuteStoredProcedure: EvAppMgrSQL61(4973): -Error-: Failed to execute backend call for message [1986284763] with error [-1].
)"},
        {"the readiness check", readinessRequest(kClient), kReadiness, R"(whole, 2 reads:
answer: xml, result 0
<Ready state="1"/>
rows: none
records: none
read 1 UMUsers: the whole run but
  - <Ready state="1"/>
  + <?xml version='1.0' encoding='UTF-8'?>
  + <Api_GenericResp errorCode="1" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  + log:
  + error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
  + error EvAppMgr::onProcessXMLRequestSQL: User [1] may not check the readiness of client [5]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 2 APP_Client: the whole run but
  - <Ready state="1"/>
  + <Api_GenericResp errorCode="1" errorString="Client [5] has no host name" />
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const XmlAnswer answer = ask(c.request, c.messageType);
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace sql_xml_requests_test
