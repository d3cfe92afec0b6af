// Configuration policies: the procedures' changes and the audit records of
// a creation, an update (the difference without passwords) and a deletion.

#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/ConfigurationPolicyAccounts.h"
#include "platform/password/KZPassword.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

#include <algorithm>
#include <string>
#include <vector>

namespace configuration_policies_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
namespace E = KzEntities::ConfigurationPolicyEntityFields;
namespace P = Jov::ConfigurationPolicyFields;
namespace U = Common::UserPasswordFields;

class ConfigurationPolicies : public PasswordKeyFixture {
protected:
    static Jov::ConfigurationPolicy policy(long long type, long long id, const std::string& name) {
        Jov::ConfigurationPolicy policy;
        policy.setint64(P::policyType, type);
        auto* entity = policy.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, P::entity);
        entity->setint64(E::policyId, id);
        entity->setstring(E::policyName, name);
        return policy;
    }
    static void account(Jov::ConfigurationPolicy& policy, int place, const std::string& user,
                        const std::string& password) {
        Common::UserPassword* account = exchangePolicyAccount(policy, place, true);
        account->setstring(U::userName, user);
        if (!password.empty()) account->setpstringobject(U::password, {password, 1});
    }
    static XmlAnswer set(const Jov::ConfigurationPolicy& policy, uint32_t user = kAdmin) {
        Jov::SetConfigurationPolicyReq request;
        request.setObjectAccessor(Jov::SetConfigurationPolicyReqFields::policy, policy);
        Envelope env;
        env->userId = user;
        return callXml("onMsgConfigurationPolicyRequest", request, env);
    }
    static XmlAnswer remove(long long id, const std::string& name) {
        Jov::DeleteConfigurationPolicyReq request;
        auto* entity = request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
            true, Jov::DeleteConfigurationPolicyReqFields::policy);
        entity->setint64(E::policyId, id);
        entity->setstring(E::policyName, name);
        Envelope env;
        env->userId = kAdmin;
        return callXml("onMsgConfigurationPolicyRequest", request, env);
    }
    static long long storedId(const XmlAnswer& answer) {
        return answer.decode<KzEntities::ConfigurationPolicyEntity>().getint64(E::policyId);
    }
};

TEST_F(ConfigurationPolicies, ANewExchangePolicyIsStoredSealedAndAuditedAsACreation) {
    Jov::ConfigurationPolicy created = policy(1, 0, "mailboxes");
    account(created, 0, "svc", "first-secret");
    const XmlAnswer answer = set(created);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
    const long long id = storedId(answer);
    EXPECT_GT(id, 0);
    EXPECT_EQ(column("SELECT name || ':' || policyType FROM APP_ConfigurationPolicy"),
              std::vector<std::string>{"mailboxes:1"});
    const std::string stored = column("SELECT policyXml FROM APP_ConfigurationPolicy").at(0);
    EXPECT_EQ(stored.find("first-secret"), std::string::npos) << stored;
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400024C user 1 entity 0:0", "  55000645 0 0 0x55000645 (mailboxes, 0)"}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(ConfigurationPolicies, AnUpdateOmittingTheStoredPasswordShowsNoPasswordChange) {
    Jov::ConfigurationPolicy first = policy(1, 0, "mailboxes");
    account(first, 0, "svc", "first-secret");
    account(first, 1, "other", "second-secret");
    const long long id = storedId(set(first));
    forgetRecords();

    Jov::ConfigurationPolicy updated = policy(1, id, "mailboxes");
    account(updated, 0, "svc2", "");
    EvLogCapture log;
    ASSERT_EQ(set(updated).result, 0);
    EXPECT_EQ(
        recordedAudits(),
        (std::vector<std::string>{
            "5400024B user 1 entity 0:0", "  55000647 0 0 0x55000647 (mailboxes, 1)",
            "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><Jov_ConfigurationPolicy policyType=\"1\"><entity "
            "policyId=\"1\" policyName=\"mailboxes\" /><detail><exchangePolicy><first><options><credentials><account "
            "userName=\"svc\" password=\"********\" password_enc=\"1\" "
            "/></credentials></options></first><second><options><credentials><account userName=\"other\" "
            "password=\"********\" password_enc=\"1\" "
            "/></credentials></options></second></exchangePolicy></detail></Jov_ConfigurationPolicy>|<?xml "
            "version='1.0' encoding='UTF-8'?><Jov_ConfigurationPolicy policyType=\"1\"><entity policyId=\"1\" "
            "policyName=\"mailboxes\" /><detail><exchangePolicy><first><options><credentials><account "
            "userName=\"svc2\" password=\"********\" password_enc=\"1\" "
            "/></credentials></options></first><second><options><credentials><account password=\"********\" "
            "password_enc=\"1\" "
            "/></credentials></options></second></exchangePolicy></detail></Jov_ConfigurationPolicy>] 0x00000000"}));
    EXPECT_TRUE(log.contains("The Audit Operation Id for updating Configuration policy details is ["));
    EXPECT_FALSE(log.contains("secret"));
    const std::vector<std::string> texts = column("SELECT text1 || '|' || text2 || '|' || text FROM EvGuiAuditParams");
    std::string all;
    for (const std::string& text : texts) all += text;
    EXPECT_NE(all.find("svc2"), std::string::npos) << all;
    EXPECT_EQ(all.find("secret"), std::string::npos) << all;
    EXPECT_EQ(all.find("password=\"\""), std::string::npos) << all;
}

TEST_F(ConfigurationPolicies, AnUpdateKeepsTheStoredPasswordsItLeavesOut) {
    Jov::ConfigurationPolicy first = policy(1, 0, "mailboxes");
    account(first, 0, "svc", "first-secret");
    account(first, 1, "other", "second-secret");
    const long long id = storedId(set(first));

    Jov::ConfigurationPolicy updated = policy(1, id, "mailboxes");
    account(updated, 0, "svc2", "");  // the second account's records left out altogether
    ASSERT_EQ(set(updated).result, 0);
    Jov::ConfigurationPolicy stored;
    ASSERT_EQ(stored.unserialize(column("SELECT policyXml FROM APP_ConfigurationPolicy").at(0)), 0);
    const char* const passwords[] = {"first-secret", "second-secret"};
    for (int place = 0; place < kExchangePolicyAccounts; ++place) {
        const Common::UserPassword* kept = exchangePolicyAccount(stored, place, false);
        ASSERT_NE(kept, nullptr) << place;
        const FkProtectedText sealed = kept->getpstringobjectByRef(U::password);
        EXPECT_EQ(sealed.encryptionType, 5) << place;
        EXPECT_EQ(openPassword(sealed.value), passwords[place]) << place;
    }
    EXPECT_EQ(exchangePolicyAccount(stored, 0, false)->getstring(U::userName), "svc2");
}

TEST_F(ConfigurationPolicies, AnAssociationOnlyChangeOfAFileSystemPolicyHoldsNoDifference) {
    const long long id = storedId(set(policy(2, 0, "files")));
    forgetRecords();
    Jov::ConfigurationPolicy associated = policy(2, id, "files");
    KzEntities::SubClientEntity subclient;
    subclient.setint64(KzEntities::SubClientEntityFields::subclientId, 44);
    associated.setlistobject(P::associations, std::vector<KzEntities::SubClientEntity>{subclient});
    EvLogCapture log;
    ASSERT_EQ(set(associated).result, 0);
    // The documents compared are equal: no record.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // The Exchange step finds no policy of its type, once.
    const std::vector<EvLogLine> lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const EvLogLine& line) {
                                return line.text == "Error: getting SetConfigurationPolicyReq policy object";
                            }),
              1);
}

TEST_F(ConfigurationPolicies, ADeletionIsRecordedOnce) {
    const long long exchange = storedId(set(policy(1, 0, "mailboxes")));
    const long long files = storedId(set(policy(2, 0, "files")));
    forgetRecords();
    for (long long id : {exchange, files}) {
        const XmlAnswer answer = remove(id, "named");
        EXPECT_EQ(answer.result, 0);
    }
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400024D user 1 entity 0:0", "  55000646 0 0 0x55000646 (named, 1)",
                                        "5400024D user 1 entity 0:0", "  55000646 0 0 0x55000646 (named, 2)"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConfigurationPolicy"), 0);
}

// Without the stored policies an update could not be told from a creation:
// a request whose read of them fails changes nothing and audits nothing.
TEST_F(ConfigurationPolicies, APolicyListThatCannotBeReadChangesNothing) {
    const long long id = storedId(set(policy(1, 0, "mailboxes")));
    forgetRecords();
    int policyReads = 0;
    for (int nth = 1;; ++nth) {
        XmlAnswer answer;
        std::string table;
        const RowChanges changes = changesBy([&] {
            const DeniedRead fault(nth);
            answer = set(policy(1, id, "renamed"));
            table = fault.deniedTable();
        });
        if (table.empty()) {
            EXPECT_EQ(answer.result, 0) << "no read left to deny: the update is made";
            break;
        }
        if (table != "APP_ConfigurationPolicy") continue;
        ++policyReads;
        EXPECT_NE(answer.result, 0) << nth;
        EXPECT_EQ(answer.xml, "") << nth;
        EXPECT_EQ(changes.describe(), RowChanges({}).describe()) << nth;
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << nth;
    }
    EXPECT_EQ(policyReads, 3) << "the Exchange list, the file-system list and the stored policy's document";
    EXPECT_EQ(column("SELECT name FROM APP_ConfigurationPolicy"), std::vector<std::string>{"renamed"});
}

TEST_F(ConfigurationPolicies, RefusedFailedAndForeignRequestsAuditNothing) {
    struct Case {
        const char* what;
        XmlAnswer answer;
        long result;
    };
    Envelope env;
    env->userId = kAdmin;
    const Case cases[] = {
        {"a caller who may not manage the Halvorn", set(policy(1, 0, "mailboxes"), kAlice), -1},
        {"an update of a policy that is not stored", set(policy(1, 77, "ghost")), -1},
        {"a deletion of a policy that is not stored", remove(78, "ghost"), -1},
        {"a message type of neither kind",
         callXml("onMsgConfigurationPolicyRequest", Jov::GetConfigurationPolicyReq(), env), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer.result, c.result) << c.what;
        EXPECT_EQ(c.answer.xml, "") << c.what;
    }
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConfigurationPolicy"), 0);
}

}  // namespace configuration_policies_test
