// The global parameters in bulk: the read of the names asked, the change by
// the host's caller or, without a host, by the header's, and the failures.

#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace global_params_test {

namespace Pair = KzEntities::NameValueFields;
using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kDatabaseError = "Failed to fetch information from Ostrand database.";

template <class Request>
void headerUser(Request& request, std::optional<uint32_t> user) {
    auto* header = request.template getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0);
    if (user)
        header
            ->template getObjectAccessor<KzEntities::UserEntity>(true,
                                                                 KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, *user);
}

class GlobalParams : public PasswordKeyFixture {
protected:
    static XmlAnswer get(const std::vector<std::string>& names) {
        App::GetGlobalParamsReq request;
        headerUser(request, kAdmin);
        request.setliststring(App::GetGlobalParamsReqFields::names, names);
        Envelope env;
        env->userId = kAdmin;
        return callXml("onMsgGetGlobalParams", request, env);
    }
    static Pairs answered(const XmlAnswer& answer) {
        Pairs pairs;
        auto response = answer.decode<App::GetGlobalParamsResp>();
        if (auto* list = response.getlistobject<KzEntities::NameValue>(App::GetGlobalParamsRespFields::params, false))
            for (const KzEntities::NameValue& pair : *list)
                pairs.emplace_back(pair.getstring(Pair::name),
                                   pair.isSet(Pair::value) ? std::optional(pair.getstring(Pair::value)) : std::nullopt);
        return pairs;
    }
    static App::SetGlobalParamsReq change(const std::vector<std::pair<std::string, std::string>>& pairs,
                                          std::optional<uint32_t> headerCaller) {
        App::SetGlobalParamsReq request;
        headerUser(request, headerCaller);
        std::vector<KzEntities::NameValue> list;
        for (const auto& [name, value] : pairs) {
            KzEntities::NameValue& pair = list.emplace_back();
            pair.setstring(Pair::name, name);
            pair.setstring(Pair::value, value);
        }
        request.setlistobject(App::SetGlobalParamsReqFields::params, list);
        return request;
    }
    // Through the host, whose session user is `hostUser`.
    static XmlAnswer set(const App::SetGlobalParamsReq& request, uint32_t hostUser) {
        Envelope env;
        env->userId = hostUser;
        return callXml("onMsgSetGlobalParams", request, env);
    }
    static std::optional<std::string> stored(const std::string& name) {
        std::string value;
        if (KZGlobalParam().get(name, value) != 0) return std::nullopt;
        return value;
    }
};

TEST_F(GlobalParams, ReadAnswersTheStoredNamesAskedAndNoPassword) {
    KZGlobalParam().set("MaxEvents", 500);
    ASSERT_EQ(KZGlobalParam().setMediaPassword(sealPassword("tape-secret")), 0);
    const XmlAnswer answer = get({"maxevents", "MediaPassword", "NeverStored"});
    EXPECT_EQ(answered(answer), (Pairs{{"MaxEvents", "500"}, {"MediaPassword", std::nullopt}}));
    EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
    EXPECT_EQ(answer.xml.find("tape-secret"), std::string::npos);
}

TEST_F(GlobalParams, ReadOfNothingStoredOrAFailingProcedure) {
    XmlAnswer answer = get({"NeverStored"});
    EXPECT_EQ(answer.xml, "<?xml version='1.0' encoding='UTF-8'?><App_GetGlobalParamsResp />");
    sql("DROP TABLE QZGlobalParam");
    answer = get({"MaxEvents"});
    auto response = answer.decode<App::GetGlobalParamsResp>();
    FkMessageBase* generic = response.getObjectAccessor(false, App::GetGlobalParamsRespFields::response);
    ASSERT_NE(generic, nullptr) << answer.xml;
    EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), 1);
    EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), kDatabaseError);
}

TEST_F(GlobalParams, ChangeIsMadeAsTheHostsCallerWhateverTheHeaderNames) {
    struct Case {
        const char* name;
        uint32_t hostUser;
        std::optional<uint32_t> headerUser;
        int64_t code;
    };
    for (const Case& c :
         {Case{"admin, header names alice", kAdmin, kAlice, 0}, Case{"alice, header names admin", kAlice, kAdmin, 1}}) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        const GenericFailure answer =
            set(change({{"MaxEvents", "700"}}, c.headerUser), c.hostUser).failureAs<App::GenericResp>();
        EXPECT_EQ(answer.first, c.code) << answer.second;
        EXPECT_EQ(stored("MaxEvents"), c.code == 0 ? std::optional<std::string>("700") : std::nullopt);
    }
}

TEST_F(GlobalParams, WithoutAHostTheHeadersCallerIsChecked) {
    struct Case {
        std::optional<uint32_t> headerUser;
        int64_t code;
    };
    for (const Case& c : {Case{std::nullopt, 1}, Case{kAlice, 1}, Case{kAdmin, 0}}) {
        SCOPED_TRACE(c.headerUser ? std::to_string(*c.headerUser) : "no user");
        std::string xml;
        ASSERT_EQ(change({{"MaxEvents", "800"}}, c.headerUser).serialize(xml, true), 0);
        HalvornHandlers::of(WholeApp().app()).onMsgSetGlobalParams(xml);
        App::GenericResp answer;
        ASSERT_EQ(answer.unserialize(xml), 0) << xml;
        EXPECT_EQ(answer.getint64(App::GenericRespFields::errorCode), c.code);
    }
    EXPECT_EQ(stored("MaxEvents"), "800");
}

TEST_F(GlobalParams, ChangeStoresEveryPairOrNone) {
    KZGlobalParam().set("MaxEvents", 100);
    EXPECT_EQ(set(change({{"MaxEvents", "200"}, {"JobAliveRetry", "3"}}, kAdmin), kAdmin).xml,
              "<?xml version='1.0' encoding='UTF-8'?><App_GenericResp />");
    EXPECT_EQ(stored("MaxEvents"), "200");
    EXPECT_EQ(stored("JobAliveRetry"), "3");

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> pairs;
        bool faultAtSecondWrite;
    };
    for (const Case& c :
         {Case{"a password parameter", {{"MaxEvents", "300"}, {"MediaPassword", "never-logged"}}, false},
          Case{"a password parameter alone", {{"MediaPassword", "never-logged"}}, false},
          Case{"the second write failing", {{"MaxEvents", "300"}, {"JobAliveRetry", "4"}}, true},
          Case{"a name longer than its column", {{"MaxEvents", "300"}, {std::string(129, 'n'), "1"}}, false}}) {
        SCOPED_TRACE(c.name);
        std::optional<FailingWrite> fault;
        if (c.faultAtSecondWrite) fault.emplace("QZGlobalParam", 2);
        EvLogCapture log;
        EXPECT_EQ(set(change(c.pairs, kAdmin), kAdmin).failureAs<App::GenericResp>(),
                  (GenericFailure{1, kDatabaseError}));
        fault.reset();
        EXPECT_FALSE(log.contains("never-logged")) << "the request that names a password is not logged";
        EXPECT_EQ(stored("MaxEvents"), "200");
        EXPECT_EQ(stored("JobAliveRetry"), "3");
        EXPECT_EQ(stored("MediaPassword"), std::nullopt);
    }
    // A name as long as the column holds is stored.
    const std::string longest(128, 'n');
    EXPECT_EQ(set(change({{longest, "5"}}, kAdmin), kAdmin).failureAs<App::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(stored(longest), "5");
}

// A transaction that cannot start or commit stores none of the pairs.
TEST_F(GlobalParams, ATransactionThatCannotStartOrCommitStoresNone) {
    KZGlobalParam().set("MaxEvents", 100);
    for (const WriteFault& fault : {WriteFault::heldLock(), WriteFault::refusedCommit()}) {
        SCOPED_TRACE(fault.name);
        const XmlAnswer answer = underFault(fault, dbPath(), [] {
            return set(change({{"MaxEvents", "200"}, {"JobAliveRetry", "3"}}, kAdmin), kAdmin);
        });
        EXPECT_EQ(answer.failureAs<App::GenericResp>(),
                  (GenericFailure{1, "There was a problem initializing a database transaction."}));
        EXPECT_EQ(stored("MaxEvents"), "100");
        EXPECT_EQ(stored("JobAliveRetry"), std::nullopt);
    }
}

TEST_F(GlobalParams, UndecodableRequestsComeBackAsTheyCame) {
    Envelope env;
    env->userId = kAdmin;
    for (const char* name : {"onMsgGetGlobalParams", "onMsgSetGlobalParams"}) {
        const std::string text = "<App_SetGlobalParamsReq><params name=\"\xff\" /></App_SetGlobalParamsReq>";
        EXPECT_EQ(callXmlText(name, text, env).xml, text) << name;
    }
}

// A request whose message layer cannot start is taken as one that does not
// decode: it comes back as it came, with nothing stored, from either
// method.
TEST_F(GlobalParams, AMessageLayerThatCannotStartReturnsTheRequest) {
    std::vector<std::string> outcomes;
    for (const char* name : {"onMsgGetGlobalParams", "onMsgSetGlobalParams"}) {
        Envelope env;
        env->userId = kAdmin;
        const RowSnapshot before = RowSnapshot::take();
        const MessageLayerFailure failure = callWithMessageLayerFailure(name, env, true);
        outcomes.push_back(outcomeWithoutLogText(xmlAnswerText(failure.answer.result, failure.answer.xml),
                                                 before.changesTo(RowSnapshot::take())));
    }
    const std::string returned = R"(answer: xml, result 0
<not-xml
rows: none
records: none
)";
    EXPECT_EQ(outcomes, (std::vector<std::string>{returned, returned}));
}

}  // namespace global_params_test
