// The job controller's filter data through the host's entry, on the stored
// filters and the operation types' catalogue texts.

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace job_controller_filter_data_test {

using Entries = std::vector<std::pair<long long, std::string>>;

class JobControllerFilterDataTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_JobCtrlFilter (id, name, userId) VALUES (3, 'nightly', 7), (5, 'failed only', 1)");
    }

    static Entries entries(Api::GetJobControllerFilterDataResponse response, const FkField& field) {
        Entries found;
        for (auto& entry : *response.getlistobject<Api::IdName>(field, true))
            found.emplace_back(entry.getint64(Api::IdNameFields::id), entry.getstring(Api::IdNameFields::name));
        return found;
    }

    Envelope envelope;
};

TEST_F(JobControllerFilterDataTest, TheFiltersComeWithTheOperationTypesByNameEachOnce) {
    namespace Response = Api::GetJobControllerFilterDataResponseFields;
    const XmlAnswer answer = callXml("getAllJCFilterData", Api::GetJobControllerFilterDataRequest(), envelope);
    const auto response = answer.decode<Api::GetJobControllerFilterDataResponse>();
    EXPECT_EQ(entries(response, Response::filters), (Entries{{3, "nightly"}, {5, "failed only"}}));

    const Entries types = entries(response, Response::operationTypes);
    EXPECT_TRUE(
        std::is_sorted(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.second < b.second; }));
    EXPECT_EQ(std::adjacent_find(types.begin(), types.end()), types.end()) << "no entry twice";
    const auto at = [&](long long id, const std::string& name) {
        return std::find(types.begin(), types.end(), std::make_pair(id, name)) - types.begin();
    };
    // The library's and an added name of type 29 are one entry.
    EXPECT_EQ(std::count(types.begin(), types.end(), std::make_pair(29LL, std::string("Persistent Recovery"))), 1);
    for (const auto& [id, name] : Entries{{4, "Archiver"},
                                          {4, "Backup"},
                                          {5, "Recovery"},
                                          {35, "ReInstall Client"},
                                          {63, "Move Mount Path"},
                                          {41, "Validate Mountpath."}})
        EXPECT_LT(at(id, name), static_cast<long>(types.size())) << name;
    EXPECT_LT(at(35, "ReInstall Client"), at(5, "Recovery")) << "upper case before lower case";
    EXPECT_EQ(types.size(), 23u);
}

// A procedure that answers operation types of its own: the list built here
// takes their place.
TEST_F(JobControllerFilterDataTest, TheProceduresOperationTypesAreReplaced) {
    namespace Response = Api::GetJobControllerFilterDataResponseFields;
    const auto body = [](ProcedureCall& call, std::string* error) {
        Api::GetJobControllerFilterDataResponse response;
        auto& types = *response.getlistobject<Api::IdName>(Response::operationTypes, true);
        types.resize(2);
        types[0].setint64(Api::IdNameFields::id, 99);
        types[0].setstring(Api::IdNameFields::name, "AAA stale");
        types[1].setint64(Api::IdNameFields::id, 4);
        types[1].setstring(Api::IdNameFields::name, "Backup");
        return call.answerXml(response, "AppGetJCFilterData", error);
    };
    const ServerProcedures::Native stored = ServerProcedures::registerNative("AppGetJCFilterData", body);
    const XmlAnswer answer = callXml("getAllJCFilterData", Api::GetJobControllerFilterDataRequest(), envelope);
    ServerProcedures::registerNative("AppGetJCFilterData", stored);
    const Entries types = entries(answer.decode<Api::GetJobControllerFilterDataResponse>(), Response::operationTypes);
    EXPECT_EQ(std::count(types.begin(), types.end(), std::make_pair(99LL, std::string("AAA stale"))), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), std::make_pair(4LL, std::string("Backup"))), 1);
    EXPECT_EQ(types.size(), 23u);
}

// A few hundred filters, some whose names need escaping: the reply's text
// is the one the list answered when its document passed through text twice
// (its digest).
TEST_F(JobControllerFilterDataTest, ASeededListIsAnsweredAsBefore) {
    for (int id = 10; id < 310; ++id)
        sql("INSERT INTO APP_JobCtrlFilter (id, name, userId) VALUES (?1, ?2, 1)",
            {id, "filter " + std::to_string(id) + (id % 40 == 7 ? " <a & \"b\">" : "")});
    const XmlAnswer answer = callXml("getAllJCFilterData", Api::GetJobControllerFilterDataRequest(), envelope);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), "5f86d15ed809d96cb0c1536e40b2c94340b4f64a662a725566036eddf699da7a")
        << answer.xml.size();
}

// A read of the filters that fails before its rows end, at the first or after
// one, answers no list: the string is left empty, the procedure's failure logged.
TEST_F(JobControllerFilterDataTest, AFilterReadThatBreaksOffAnswersNothing) {
    for (const long long fromRowid : {3, 5}) {
        FailingRead broken("APP_JobCtrlFilter", fromRowid);
        EvLogCapture log;
        EXPECT_EQ(callXml("getAllJCFilterData", Api::GetJobControllerFilterDataRequest(), envelope).xml, "")
            << fromRowid;
        EXPECT_TRUE(log.contains("returned from sp [AppGetJCFilterData]")) << fromRowid;
    }
}

TEST_F(JobControllerFilterDataTest, ARequestThatDoesNotDecodeStaysAsItCame) {
    const std::string text = "<Api_GetJobControllerFilterDataRequest header=";
    EvLogCapture log;
    EXPECT_EQ(callXmlText("getAllJCFilterData", text, envelope).xml, text);
    EXPECT_TRUE(log.contains("unserializing [Api::GetJobControllerFilterDataRequest]"));
}

// The request is decoded without the message layer's start: a layer that
// cannot start does not stop it.
TEST_F(JobControllerFilterDataTest, TheFiltersNeedNoMessageLayer) {
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer answer = callXml("getAllJCFilterData", Api::GetJobControllerFilterDataRequest(), envelope);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(entries(answer.decode<Api::GetJobControllerFilterDataResponse>(),
                      Api::GetJobControllerFilterDataResponseFields::filters),
              (Entries{{3, "nightly"}, {5, "failed only"}}));
}

}  // namespace job_controller_filter_data_test
