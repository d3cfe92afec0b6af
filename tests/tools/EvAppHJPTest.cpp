#include "catalogue/HjpRequestType.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tools/EvAppHJP.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ev_app_hjp_test {

namespace Request = EVGui::AppHJPoperationsReqFields;
namespace Client = KzEntities::ClientEntityFields;

constexpr long kBadArguments = 0xA0007;
const GenericFailure kSuccess{0, ""};

// A client item: an id, a name, or both (0 and "" leave a field out).
struct Item {
    int64_t id;
    std::string name;
};

KzEntities::ClientEntity clientEntity(const Item& item) {
    KzEntities::ClientEntity entity;
    if (item.id != 0) entity.setint64(Client::clientId, item.id);
    if (!item.name.empty()) entity.setstring(Client::clientName, item.name);
    return entity;
}

class EvAppHJPRequests : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        envelope->setRequestValue(MessageInfo::makeRequestValue(0, 91));
        envelope->userId = 1;
        seedSession(7, 1);
        seedSession(8, 1).closed();
        envelope->browserSessionId = 7;
        seedClient(5, "client-5");
        seedClient(6, "client-6");
        sql("INSERT INTO APP_jOVType (type, name, hjpType) VALUES (33, 'File System', 1), (34, 'Other', 0), "
            "(35, 'Database', 2)");
    }

    static EVGui::AppHJPoperationsReq operation(int64_t number, const Item& hjp, const std::vector<Item>& clients = {},
                                                const std::vector<std::string>& appTypes = {},
                                                const std::string& clone = "") {
        EVGui::AppHJPoperationsReq request;
        request.setint64(Request::operation, number);
        request.setObjectAccessor(Request::hjp, clientEntity(hjp));
        if (!clone.empty()) request.setObjectAccessor(Request::clone, clientEntity({0, clone}));
        auto* list = request.getlistobject<KzEntities::ClientEntity>(Request::firstClients, true);
        for (const Item& item : clients) list->push_back(clientEntity(item));
        auto* types = request.getlistobject<EVGui::AppTypes>(Request::secondAppTypes, true);
        for (const std::string& name : appTypes) {
            EVGui::AppTypes type;
            type.setstring(EVGui::AppTypesFields::appTypeName, name);
            types->push_back(type);
        }
        return request;
    }

    XmlAnswer hjpRequest(unsigned long type, const std::string& text) {
        return callXmlText("HandleHJPMsg", text, envelope, {type});
    }
    GenericFailure operate(const EVGui::AppHJPoperationsReq& request) {
        XmlAnswer answer = hjpRequest(HjpRequestType::Operations, request.getSerializedXMLString());
        EXPECT_EQ(answer.result, 0);
        return answer.failure();
    }
    std::vector<std::string> hjpNames() {
        XmlAnswer answer = hjpRequest(HjpRequestType::List, "<EVGui_AppHJPListReq/>");
        EXPECT_EQ(answer.result, 0);
        auto list = answer.decode<EVGui::AppHJPListResp>();
        std::vector<std::string> names;
        if (auto* hjps = list.getlistobject<KzEntities::ClientEntity>(EVGui::AppHJPListRespFields::hjps, false))
            for (auto& hjp : *hjps) names.push_back(hjp.getstring(Client::clientName));
        return names;
    }
    XmlAnswer definition(const std::string& name) {
        EVGui::AppHJPGetHJPdefinitionReq request;
        request.setObjectAccessor(EVGui::AppHJPGetHJPdefinitionReqFields::hjp, clientEntity({0, name}));
        return hjpRequest(HjpRequestType::Definition, request.getSerializedXMLString());
    }
    Envelope envelope;
};

TEST_F(EvAppHJPRequests, AnHjpIsAddedClonedListedDefinedAndDeleted) {
    EXPECT_EQ(operate(operation(1, {0, "alpha"}, {{0, "client-5"}, {6, ""}}, {"File System"})), kSuccess);
    EXPECT_EQ(operate(operation(115, {0, "alpha"}, {}, {}, "beta")), kSuccess);
    EXPECT_EQ(hjpNames(), (std::vector<std::string>{"alpha", "beta"}));

    auto beta = definition("beta").decode<EVGui::AppHJPGetHJPdefinionResp>();
    namespace D = EVGui::AppHJPGetHJPdefinionRespFields;
    EXPECT_EQ(beta.getObjectAccessor<KzEntities::ClientEntity>(false, D::hjp)->getstring(Client::clientName), "beta");
    std::vector<std::string> clients;
    for (auto& client : *beta.getlistobject<KzEntities::ClientEntity>(D::firstClients, false))
        clients.push_back(client.getstring(Client::clientName));
    EXPECT_EQ(clients, (std::vector<std::string>{"client-5", "client-6"}));
    auto* types = beta.getlistobject<EVGui::AppTypes>(D::secondAppTypes, false);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->size(), 1u);
    EXPECT_EQ(types->front().getint64(EVGui::AppTypesFields::appTypeId), 33);

    EXPECT_EQ(operate(operation(2, {0, "alpha"})), kSuccess);
    EXPECT_EQ(hjpNames(), (std::vector<std::string>{"beta"}));
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "540000F4 user 1 entity 0:0",
                                    "  5500024B 0 0 HJP [alpha]",
                                    "  5500024C 0 0 Operation: Add",
                                    "  55000251 0 0 Client of the first list [client-5]",
                                    "  55000251 0 0 Client of the first list [???]",
                                    "  55000254 0 0 Application type of the second list [File System]",
                                    "540000F4 user 1 entity 0:0",
                                    "  5500024B 0 0 HJP [alpha]",
                                    "  5500024F 0 0 Operation: Clone []",
                                    "540000F4 user 1 entity 0:0",
                                    "  5500024B 0 0 HJP [alpha]",
                                    "  5500024D 0 0 Operation: Delete",
                                }));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 12 condition 59 type 12 criteria 59 user 1",
                                    "  5500024C",
                                    "  55000251 [client-5]",
                                    "  55000251 [???]",
                                    "  55000254 [File System]",
                                    "alert 12 condition 59 type 12 criteria 59 user 1",
                                    "  5500024F [beta]",
                                    "alert 12 condition 59 type 12 criteria 59 user 1",
                                    "  5500024D",
                                }));

    // The application types open to HJPs.
    auto open = hjpRequest(HjpRequestType::AvailableAppTypes, "<EVGui_AppHJPavailAppTypesReq/>")
                    .decode<EVGui::AppHJPgetAvailAppTypesResp>();
    std::vector<std::string> names;
    for (auto& type : *open.getlistobject<EVGui::AppTypes>(EVGui::AppHJPgetAvailAppTypesRespFields::appTypes, false))
        names.push_back(type.getstring(EVGui::AppTypesFields::appTypeName));
    EXPECT_EQ(names, (std::vector<std::string>{"File System", "Database"}));
}

TEST_F(EvAppHJPRequests, OperationsAreAuditedAndAlertedAsThePartsSay) {
    struct Case {
        EVGui::AppHJPoperationsReq request;
        GenericFailure answer;
        std::vector<std::string> audits, alerts;
    } cases[] = {
        // nameless client items are audited as "???"
        {operation(1, {0, "alpha"}, {{6, ""}}, {"File System"}),
         kSuccess,
         {
             "540000F4 user 1 entity 0:0",
             "  5500024B 0 0 HJP [alpha]",
             "  5500024C 0 0 Operation: Add",
             "  55000251 0 0 Client of the first list [???]",
             "  55000254 0 0 Application type of the second list [File System]",
         },
         {
             "alert 12 condition 59 type 12 criteria 59 user 1",
             "  5500024C",
             "  55000251 [???]",
             "  55000254 [File System]",
         }},
        // the clone's name on the alert only
        {operation(115, {0, "alpha"}, {}, {}, "beta"),
         kSuccess,
         {
             "540000F4 user 1 entity 0:0",
             "  5500024B 0 0 HJP [alpha]",
             "  5500024F 0 0 Operation: Clone []",
         },
         {
             "alert 12 condition 59 type 12 criteria 59 user 1",
             "  5500024F [beta]",
         }},
        // an unknown operation runs no procedure and changes nothing: neither audited nor alerted
        {operation(4, {0, "alpha"}, {{6, ""}}), {kBadArguments, "Bad Arguments specified."}, {}, {}},
        // nor is an operation the procedure refused
        {operation(1, {0, "alpha"}, {{6, ""}}), {1, "An HJP named [alpha] already exists."}, {}, {}},
    };
    for (const Case& c : cases) {
        forgetRecords();
        EXPECT_EQ(operate(c.request), c.answer);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    EXPECT_EQ(hjpNames(), (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(EvAppHJPRequests, RefusedAndBadRequestsLeaveNoRows) {
    struct Case {
        unsigned long user;
        unsigned long type;
        std::string text;
        long result;
        GenericFailure answer;
    } cases[] = {
        // a user who may not manage the Halvorn
        {13,
         HjpRequestType::Operations,
         operation(1, {0, "alpha"}).getSerializedXMLString(),
         0,
         {1, "User [Dave] does not have the Administrative Management permission on Halvorn [2]"}},
        {1,
         HjpRequestType::Operations,
         operation(1, {0, ""}).getSerializedXMLString(),
         0,
         {kBadArguments, "Bad Arguments specified."}},
        // no HJP at all
        {1,
         HjpRequestType::Operations,
         "<EVGui_AppHJPoperationsReq operation=\"1\" />",
         0,
         {kBadArguments, "Bad Arguments specified."}},
        // a client the database does not know rolls the HJP back too
        {1,
         HjpRequestType::Operations,
         operation(1, {0, "alpha"}, {{0, "nobody"}}).getSerializedXMLString(),
         0,
         {2, "No client [nobody] for the HJP."}},
        {1,
         HjpRequestType::Operations,
         "<EVGui_AppHJPoperationsReq",
         0,
         {kXmlUnserializeFailed, "XML Message unserilization failed"}},
        {1,
         HjpRequestType::Definition,
         "<EVGui_AppHJPGetHJPdefinitionReq",
         0,
         {kXmlDispatchFailed, "The request could not be completed."}},
    };
    for (const Case& c : cases) {
        envelope->userId = c.user;
        XmlAnswer answer = hjpRequest(c.type, c.text);
        EXPECT_EQ(answer.result, c.result) << c.text;
        GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.answer.first) << c.text;
        if (c.user == 1)
            EXPECT_EQ(failure.second, c.answer.second) << c.text;
        else
            EXPECT_FALSE(failure.second.empty());
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJP"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJPClient"), 0);

    // An HJP that does not exist: the procedure's generic answer as it wrote
    // it, behind the declaration its reading adds.
    envelope->userId = 1;
    XmlAnswer missing = definition("gamma");
    EXPECT_EQ(missing.result, 0);
    EXPECT_EQ(missing.xml, "<?xml version='1.0' encoding='utf-8' ?>" +
                               encodeGenericResponse(KZGui::GenericResp(), 2, "No HJP [gamma]."));
}

TEST_F(EvAppHJPRequests, UnroutedTypesLeaveTheRequestAndFailuresOfTheFrontAreAnswered) {
    for (unsigned long type : {0x0D00082Cul, 0x0D00082Eul}) {
        XmlAnswer answer = hjpRequest(type, "<EVGui_Something a=\"1\"/>");
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "<EVGui_Something a=\"1\"/>");
    }
    MessageLayerFailure failure = callWithMessageLayerFailure("HandleHJPMsg", envelope, true);
    EXPECT_EQ(failure.answer.result, kXmlInitializeFailed);
    EXPECT_EQ(failure.answer.failure(), (GenericFailure{kXmlInitializeFailed, "XML Message initilization failed"}));

    // A closed console session: its own line, no answer, and nothing runs.
    envelope->browserSessionId = 8;
    const std::string request = operation(1, {0, "alpha"}).getSerializedXMLString();
    EvLogCapture log;
    XmlAnswer closed = hjpRequest(HjpRequestType::Operations, request);
    EXPECT_EQ(closed.result, -1);
    EXPECT_EQ(closed.xml, request);
    EXPECT_TRUE(log.contains("BrowserSessionId [8] has been closed."));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJP"), 0);
}

TEST_F(EvAppHJPRequests, TheGenericAnswerIsTheFrameworksOne) {
    struct Case {
        long code;
        std::wstring text;
        GenericFailure answer;
    } cases[] = {{5, L"first\r\nsecond", {5, "first  second"}}, {0, L"ignored", {0, ""}}};
    for (const Case& c : cases) {
        XmlAnswer answer;
        EXPECT_EQ(EvAppHJP().returnGenericResp("test", answer.xml, c.code, c.text), 0);
        EXPECT_EQ(answer.failure(), c.answer);
        std::string text;
        EXPECT_EQ(EvAppHJP().handle_GenericResp("test", answer.xml, text), 0);
        EXPECT_EQ(text, c.answer.second);
    }
    std::string notGeneric = "<EVGui_Other/>", text;
    EXPECT_EQ(EvAppHJP().handle_GenericResp("test", notGeneric, text), kXmlUnserializeFailed);
    EXPECT_EQ(text, "XML Message unserilization failed");
}

// The three reads with each of their reads denied in turn, beside the HJP
// alpha of client 5: the session's read leaves the request unanswered, any
// later one is the front's 0xB0006 and its text.
TEST_F(EvAppHJPRequests, EachReadOfTheReadsDenied) {
    ASSERT_EQ(operate(operation(1, {0, "alpha"}, {{5, ""}}, {"File System"})), kSuccess);
    WorldCopies world;
    EVGui::AppHJPGetHJPdefinitionReq byName;
    byName.setObjectAccessor(EVGui::AppHJPGetHJPdefinitionReqFields::hjp, clientEntity({0, "alpha"}));
    const std::string failed = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720902" errorMessage="The request could not be completed." />
rows: none
records: none
)";
    const auto unanswered = [](const std::string& request) {
        return "answer: xml, result -1\n" + request + "\nrows: none\nrecords: none\n";
    };
    const struct {
        unsigned long type;
        std::string text;
        std::string answer;
        std::map<int, std::string> denied;
    } cases[] = {
        {HjpRequestType::List, "<EVGui_AppHJPListReq/>", R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<EVGui_AppHJPListResp>
  <hjps clientId="1" clientName="alpha" />
</EVGui_AppHJPListResp>
rows: none
records: none
)",
         byRead({{{1}, unanswered("<EVGui_AppHJPListReq/>")}, {{2}, failed}})},
        {HjpRequestType::AvailableAppTypes, "<EVGui_AppHJPavailAppTypesReq/>", R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<EVGui_AppHJPgetAvailAppTypesResp>
  <appTypes appTypeId="33" appTypeName="File System" />
  <appTypes appTypeId="35" appTypeName="Database" />
</EVGui_AppHJPgetAvailAppTypesResp>
rows: none
records: none
)",
         byRead({{{1}, unanswered("<EVGui_AppHJPavailAppTypesReq/>")}, {{2}, failed}})},
        {HjpRequestType::Definition, byName.getSerializedXMLString(), R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<EVGui_AppHJPGetHJPdefinionResp secondClients="" firstAppTypes="">
  <hjp clientId="1" clientName="alpha" />
  <firstClients clientId="5" clientName="client-5" />
  <secondAppTypes appTypeId="33" appTypeName="File System" />
</EVGui_AppHJPGetHJPdefinionResp>
rows: none
records: none
)",
         byRead({{{1}, unanswered(R"(<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppHJPGetHJPdefinitionReq>
  <hjp clientName="alpha" />
</EVGui_AppHJPGetHJPdefinitionReq>)")},
                 {{2, 3, 4, 5}, failed}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto run = [&] {
            const XmlAnswer answer = hjpRequest(c.type, c.text);
            return xmlAnswerText(answer.result, answer.xml);
        };
        const DeniedRun whole = world.run(0, run);
        EXPECT_EQ(whole.outcome, c.answer);
        ASSERT_EQ(whole.reads, static_cast<int>(c.denied.size()));
        for (const auto& [nth, text] : c.denied) EXPECT_EQ(world.run(nth, run).outcome, text) << nth;
    }
}

}  // namespace ev_app_hjp_test
