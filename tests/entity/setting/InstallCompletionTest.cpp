/*
 * Runs the completion check of an installation against agents whose stored values are complete,
 * incomplete or of a type the check does not cover, and looks at whether the "Requires More
 * Config" mark survives. For each case the fixture stores the mark and the values, the check runs
 * on a client, agent type and instance, and the stored values are removed so that the next case
 * can reuse the same agent.
 */
#include "catalogue/AppType.h"
#include "entity/setting/InstallCompletion.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace install_completion_test {

constexpr int kHalvorn = 2, kClient = 5;
constexpr int kExchange = 8, kSharePoint = 69, kOtherDocuments = 89;
constexpr int kFirstInstance = 41, kSecondInstance = 42;

using Values = std::map<std::string, std::string>;

const Values kMailbox = {{"User Name", "svc"},       {"User Password", "3stored"}, {"Mailbox Domain", "lan"},
                         {"Mailbox Name", "backup"}, {"Profile Name", "prof"},     {"Server Name", "mx.lan"}};

class InstallCompletion : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedInstance(41, "first");
        seedInstance(42, "second");
    }

    // An agent of `type` on alpha with the mark set, its instances and the
    // values stored on the agent and on the first instance.
    void install(int type, const Values& agentValues, const Values& instanceValues, bool withInstances = true) {
        // Several cases use the same agent type and the clean-up keeps the agent's row, so it is
        // inserted just once.
        sql("INSERT INTO APP_JOVName (clientId, appTypeId) SELECT ?1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2)",
            {kClient, type});
        // The flag decides about the first instance; the second gets its subclient in either case.
        if (withInstances) seedSubclient(kClient, type, 41, 21, "default");
        seedSubclient(kClient, type, 42, 21, "default");
        KZApplicationType agent(kClient, static_cast<unsigned long>(type));
        ASSERT_EQ(agent.setProperty(ApplProperty("Requires More Config", ApplProperty::kText, "1", 0)), 0);
        for (const auto& [name, value] : agentValues)
            ASSERT_EQ(agent.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0);
        // The values go to the first instance whichever one the case names, which is how the check
        // of the second instance finds nothing.
        Instance instance(kFirstInstance);
        for (const auto& [name, value] : instanceValues)
            ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0);
    }

    static bool marked(int type) {
        bool requiresMore = false;
        EXPECT_EQ(KZApplicationType(kClient, static_cast<unsigned long>(type)).getRequiresMoreConfig(requiresMore), 0);
        return requiresMore;
    }
};

// The value is emptied, not removed, so the check has to treat a stored empty text as missing. The
// map is a copy, which leaves the shared set complete.
Values without(Values values, const std::string& name) {
    values[name] = "";
    return values;
}

// The mark is cleared only when every value the agent's group needs is stored.
TEST_F(InstallCompletion, ClearsTheMarkOnceEverythingIsStored) {
    const Values sqlAccount = {{"RemoteSQLSrvUserName", "sa"}, {"RemoteSQLSrvUserPassword", "3stored"}};
    struct Case {
        const char* name;
        int type;
        Values agentValues, instanceValues;
        int instance;
        bool withInstances, stillMarked;
    };
    const Case cases[] = {
        {"an Exchange agent with its mailbox", kExchange, {}, kMailbox, kFirstInstance, true, false},
        {"the first instance when none is named", kExchange, {}, kMailbox, 0, true, false},
        {"an Exchange agent without its profile",
         kExchange,
         {},
         without(kMailbox, "Profile Name"),
         kFirstInstance,
         true,
         true},
        {"another instance than the stored one", kExchange, {}, kMailbox, kSecondInstance, true, true},
        {"an agent without instances", kExchange, {}, kMailbox, 0, false, true},
        {"a SharePoint agent with its account and server",
         kSharePoint,
         sqlAccount,
         {{"Server Name", "sp.lan"}},
         kFirstInstance,
         true,
         false},
        {"a SharePoint agent whose instance has no server", kSharePoint, sqlAccount, {}, kFirstInstance, true, true},
        {"an agent of neither group", kOtherDocuments, sqlAccount, kMailbox, kFirstInstance, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install(c.type, c.agentValues, c.instanceValues, c.withInstances);
        // Instance 0 names none; with the values on instance 41 the mark is then cleared, with
        // that instance's subclient absent it stays.
        verifyCompletionOfInstallation(kHalvorn, kClient, c.type, c.instance);
        EXPECT_EQ(marked(c.type), c.stillMarked);
        // Without this clean-up a later case would find the previous one's values and lose its
        // mark for the wrong reason.
        sql("DELETE FROM APP_Application WHERE instance IN (41, 42)");
        sql("DELETE FROM APP_InstanceProp");
        sql("DELETE FROM APP_JOVProp WHERE attrName <> ''");
    }
}

}  // namespace install_completion_test
