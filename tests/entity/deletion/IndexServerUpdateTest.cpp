#include "entity/deletion/IndexServerUpdate.h"

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace index_server_update_test {

// The requests the two procedures were given, in order, from the lines that
// name each input: "policy: XML" and "modify: XML".
std::vector<std::string> requestsSent(const EvLogCapture& log) {
    const std::pair<const char*, std::string> leads[] = {
        {"policy: ", "APP_ExecuteSP request XML ["},
        {"modify: ", "Calling AppModifyIndexServerForCIProc with XML input ["}};
    std::vector<std::string> out;
    for (const EvLogLine& line : log.lines())
        for (const auto& [name, lead] : leads)
            if (line.text.rfind(lead, 0) == 0)
                out.push_back(name + line.text.substr(lead.size(), line.text.rfind(']') - lead.size()));
    return out;
}

class IndexServerUpdateTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        // Policy 3: index servers 5 and 6; policy 4: no index server; policy
        // 9: index server 0 and then 5; policy 10: index server 77, no client.
        seedClient(5, "index-one");
        seedClient(6, "index-two");
        sql("INSERT INTO APP_ConfigurationPolicy (id, name, policyType) VALUES (3, 'ci', 2), (4, 'none', 2), "
            "(9, 'late', 2), (10, 'gone', 2)");
        sql("INSERT INTO APP_ContentIndexingPolicyServer (policyId, indexServerId) VALUES (3, 5), (3, 6), (9, 0), "
            "(9, 5), (10, 77)");
    }
};

TEST_F(IndexServerUpdateTest, EveryPolicyOfTheIdIsHandled) {
    struct Case {
        unsigned long policy;
        bool handled;
    } cases[] = {
        {3, true},    // two index servers, each told
        {4, true},    // no index server: passed over
        {9, true},    // index server 0 passed over, the next one told
        {10, false},  // the modify request fails for an index server that is no client
        {12, false},  // no such policy
    };
    for (const Case& c : cases) {
        RowSnapshot before = RowSnapshot::take();
        DBtran tran(true);
        EXPECT_EQ(ModifyIndexServerForCI(c.policy, &tran, 40), c.handled) << c.policy;
        EXPECT_EQ(tran.commitTran(), 0);
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << c.policy;
    }
}

// Policy 3's index servers told with each read denied in turn: a policy that
// cannot be read, or an index server whose modify request cannot run, fails
// the update; nothing is written either way.
TEST_F(IndexServerUpdateTest, EachReadDeniedInTurn) {
    const AnswerText update = [] {
        DBtran tran(true);
        const bool handled = ModifyIndexServerForCI(3, &tran, 40);
        EXPECT_EQ(tran.commitTran(), 0);
        return std::string("answer: ") + (handled ? "true" : "false") + "\n";
    };
    const DeniedRun whole = runWithReadDenied(0, update);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    for (int nth = 1; nth <= whole.reads; ++nth) outcomes[nth] = runWithReadDenied(nth, update).outcome;
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: true
rows: none
records: none
)"},
                                {{1, 2, 3}, R"(answer: false
rows: none
records: none
)"}}));
}

// The policy request, and the modify request each index server of the
// policy is sent, whole, as the procedures receive them: one modify request
// per server, each naming the subclient.
TEST_F(IndexServerUpdateTest, EachIndexServerIsSentTheWholeModifyRequest) {
    const auto policy = [](int id) {
        return "policy: <Jov_GetConfigurationPolicyReq option=\"30\"><policy policyType=\"2\"><entity policyId=\"" +
               std::to_string(id) + "\" /></policy></Jov_GetConfigurationPolicyReq>";
    };
    const auto modify = [](int server, int subclient) {
        return "modify: <Indexing_ModifyIndexServerForCIReq><request indexServerId=\"" + std::to_string(server) +
               "\" field2=\"0\" field3=\"2\" field4=\"3\" field5=\"7\" field7=\"1\" field8=\"1\"><subclientIds>" +
               std::to_string(subclient) + "</subclientIds></request></Indexing_ModifyIndexServerForCIReq>";
    };
    struct Case {
        unsigned long policy;
        int subclient;
        std::vector<std::string> requests;
    } cases[] = {
        {3, 40, {policy(3), modify(5, 40), modify(6, 40)}},
        {9, 41, {policy(9), modify(5, 41)}},
        {4, 40, {policy(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        EvLogCapture log;
        DBtran tran(true);
        EXPECT_TRUE(ModifyIndexServerForCI(c.policy, &tran, c.subclient));
        EXPECT_EQ(tran.commitTran(), 0);
        EXPECT_EQ(requestsSent(log), c.requests);
    }
}

TEST_F(IndexServerUpdateTest, PolicyRequestAnswersOneEntryPerIndexServer) {
    Jov::GetConfigurationPolicyReq request;
    request.getObjectAccessor<Jov::ConfigurationPolicy>(true, Jov::GetConfigurationPolicyReqFields::policy)
        ->getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, Jov::ConfigurationPolicyFields::entity)
        ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, 3);
    std::string text, response, error;
    ASSERT_EQ(request.serialize(text, true), 0);
    ASSERT_EQ(App_ExecuteSP::executeStoredProcedure(request.getTagID(), text, response, nullptr, &error), 0) << error;
    Jov::GetConfigurationPolicyResp decoded;
    ASSERT_EQ(decoded.unserialize(response), 0) << response;
    auto* policies =
        decoded.getlistobject<Jov::ConfigurationPolicy>(Jov::GetConfigurationPolicyRespFields::policies, false);
    ASSERT_NE(policies, nullptr);
    std::vector<int64_t> servers;
    for (Jov::ConfigurationPolicy& policy : *policies)
        servers.push_back(
            policy.getObjectAccessor<Jov::ConfigurationPolicyDetail>(false, Jov::ConfigurationPolicyFields::detail)
                ->getObjectAccessor<Jov::FilePolicyDetail>(false, Jov::ConfigurationPolicyDetailFields::filePolicy)
                ->getObjectAccessor<Jov::ContentIndexingPolicy>(false, Jov::FilePolicyDetailFields::contentIndexing)
                ->getint64(Jov::ContentIndexingPolicyFields::indexServerId));
    EXPECT_EQ(servers, (std::vector<int64_t>{5, 6}));
}

TEST_F(IndexServerUpdateTest, ClassWithoutRunnerFails) {
    std::string response, error;
    EXPECT_EQ(App_ExecuteSP::executeStoredProcedure(Jov::GenericResp().getTagID(), "<x/>", response, nullptr, &error),
              -1);
    EXPECT_NE(error.find("no procedure answers request messages of class 0x"), std::string::npos) << error;
}

}  // namespace index_server_update_test
