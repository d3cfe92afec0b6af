#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace global_filters_xml_test {

using Strings = std::vector<std::string>;

constexpr uint32_t kAdmin = 1, kAlice = 10;  // alice manages client 5 only

class GlobalFiltersXmlTest : public GlobalFilterFixture {
protected:
    void SetUp() override {
        GlobalFilterFixture::SetUp();
        Api::RegisterSubsystem();
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
    }

    // The request header naming `user`.
    template <class Request>
    static void nameCaller(Request& request, uint32_t user) {
        auto* header = request.template getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0);
        header
            ->template getObjectAccessor<KzEntities::UserEntity>(true,
                                                                 KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, user);
    }
    static void change(Api::SetGlobalFiltersReq& request, const FkField& section, int operation,
                       const Strings& entries) {
        auto* record = request.getObjectAccessor<App::GlobalFilterChange>(true, section);
        record->setint64(App::GlobalFilterChangeFields::operation, operation);
        if (!entries.empty()) record->setliststring(App::GlobalFilterChangeFields::entries, entries);
    }
    // The answer's code and text.
    static std::pair<int64_t, std::string> outcome(const std::string& xml) {
        Api::SetGlobalFiltersResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        auto* generic = response.getObjectAccessor<Api::GenericResp>(false, Api::SetGlobalFiltersRespFields::response);
        if (!generic) return {-1, "no generic response"};
        return {generic->getint64(Api::GenericRespFields::errorCode),
                generic->getstring(Api::GenericRespFields::errorString)};
    }
    // Runs the write as the host runs it, for the envelope's user.
    static std::pair<int64_t, std::string> write(const Api::SetGlobalFiltersReq& request, uint32_t user) {
        Envelope env;
        env->userId = user;
        return outcome(callXml("onMsgSetSpecificGlobalFilters", request, env).xml);
    }
};

TEST_F(GlobalFiltersXmlTest, TheWriteAppliesOneOperationPerSection) {
    namespace F = Api::SetGlobalFiltersReqFields;
    struct Case {
        const char* name;
        Api::SetGlobalFiltersReq request;
        int64_t code;
        Strings windows, unix, nas;
        long long forAll;  // -1: not stored
    };
    std::vector<Case> cases;
    {
        Case c{"operation 0 everywhere", {}, 0, {"*.tmp"}, {}, {}, -1};
        change(c.request, F::windowsChange, 0, {"x"});
        change(c.request, F::unixChange, 0, {"y"});
        change(c.request, F::nasChange, 0, {});
        cases.push_back(c);
    }
    {
        Case c{"only the switch, set to 5", {}, 0, {"*.tmp"}, {}, {}, 1};
        c.request.setint64(F::useForAllSubclients, 5);
        cases.push_back(c);
    }
    {
        Case c{"each section its operation", {}, 0, {"*.tmp", "*.bak"}, {"/tmp"}, {}, -1};
        change(c.request, F::windowsChange, 2, {"*.bak"});
        change(c.request, F::unixChange, 1, {"/tmp"});
        change(c.request, F::nasChange, 4, {"dummy"});
        cases.push_back(c);
    }
    {
        Case c{"an empty list stops the later sections", {}, Msg::RequiredEntryMissing, {"*.tmp"}, {}, {}, -1};
        change(c.request, F::windowsChange, 1, {});
        change(c.request, F::unixChange, 1, {"/tmp"});
        cases.push_back(c);
    }
    {
        Case c{"an operation outside the four", {}, Msg::UnknownListOperation, {"*.tmp"}, {}, {}, -1};
        change(c.request, F::windowsChange, 9, {"a"});
        cases.push_back(c);
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_HalvornSetting");
        sql("DELETE FROM QZGlobalParam WHERE name = 'UseGlobalFiltersForAllSC'");
        store("WindowsFSExcludeFilters", {"*.tmp"});
        const auto [code, text] = write(c.request, kAdmin);
        EXPECT_EQ(code, c.code) << text;
        EXPECT_EQ(text.empty(), c.code == 0) << text;
        EXPECT_EQ(stored("WindowsFSExcludeFilters"), c.windows);
        EXPECT_EQ(stored("UnixFSExcludeFilters"), c.unix);
        EXPECT_EQ(stored("NASAgentExcludeFilters"), c.nas);
        EXPECT_EQ(number("SELECT value FROM QZGlobalParam WHERE name = 'UseGlobalFiltersForAllSC'"), c.forAll);
    }
}

// The caller is the host's user; without a host, the user the header names.
TEST_F(GlobalFiltersXmlTest, TheRightIsTheCallersToManageTheRarazize) {
    Api::SetGlobalFiltersReq request;
    change(request, Api::SetGlobalFiltersReqFields::windowsChange, 1, {"*.iso"});
    nameCaller(request, kAdmin);
    EXPECT_EQ(write(request, kAlice).first, 12) << "the header names the administrator, the host alice";
    EXPECT_TRUE(stored("WindowsFSExcludeFilters").empty());
    const Strings raised = alerts();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].rfind("1020/12 53000085 530000B3:", 0), 0u) << raised[0];

    std::string xml;
    request.serialize(xml);
    EntityCommitHandlers::of(WholeApp().app()).onMsgSetSpecificGlobalFilters(xml);
    EXPECT_EQ(outcome(xml).first, 0) << xml;
    EXPECT_EQ(stored("WindowsFSExcludeFilters"), Strings{"*.iso"});
}

TEST_F(GlobalFiltersXmlTest, TheReadAnswersTheListsOfTheLocalHalvorn) {
    store("UnixFSExcludeFilters", {"/tmp", "/var/tmp"});
    store("NASAgentExcludeFilters", {"/vol0/.snapshot"});
    Api::GetGlobalFiltersReq request;
    request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::GetGlobalFiltersReqFields::entity)
        ->setint64(KzEntities::GenericEntityFields::halvornId, 7);
    Envelope env;
    env->userId = kAdmin;
    const auto response = callXml("onMsgGetSpecificGlobalFilters", request, env).decode<Api::GetGlobalFiltersResp>();
    namespace F = Api::GetGlobalFiltersRespFields;
    EXPECT_FALSE(response.isSet(F::windowsFilters)) << "an empty list sends no field";
    EXPECT_FALSE(response.isSet(F::companyFilters));
    auto& read = const_cast<Api::GetGlobalFiltersResp&>(response);
    EXPECT_EQ(*read.getliststring(F::unixFilters, false), (Strings{"/tmp", "/var/tmp"}));
    EXPECT_EQ(*read.getliststring(F::nasFilters, false), Strings{"/vol0/.snapshot"});
    EXPECT_EQ(response.getint64(F::useForAllSubclients), 0);

    env->userId = kAlice;
    const auto refused = callXml("onMsgGetSpecificGlobalFilters", request, env).decode<Api::GetGlobalFiltersResp>();
    EXPECT_FALSE(refused.isSet(F::unixFilters)) << "a refused read answers no field";

    // Lists that cannot be read answer no field either, not the switch
    // without its lists.
    env->userId = kAdmin;
    XmlAnswer unread;
    {
        const FailingRead broken("APP_HalvornSetting", FailingRead::kNoTable);
        unread = callXml("onMsgGetSpecificGlobalFilters", request, env);
    }
    const auto failed = unread.decode<Api::GetGlobalFiltersResp>();
    for (const FkField* field : {&F::windowsFilters, &F::unixFilters, &F::nasFilters, &F::useForAllSubclients})
        EXPECT_FALSE(failed.isSet(*field)) << unread.xml;
}

}  // namespace global_filters_xml_test
