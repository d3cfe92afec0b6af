// The typed settings of a client group as component properties of the group.

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "tests/support/ClientGroupFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace client_group_settings_test {

class ClientGroupSettings : public ClientGroupFixture {};

TEST_F(ClientGroupSettings, ReadsAnswerWhatWasWrittenAndNotFoundBefore) {
    // Brings each setting to one shape, unsigned long in and out, so that a single loop can test
    // settings held as bool, unsigned long and long long. The lambdas in the table capture the
    // four objects of group 20 by reference, so those objects must outlive it.
    struct Case {
        const char* name;
        std::function<int(unsigned long&)> read;
        std::function<int(unsigned long)> write;
    };
    ClientGroupJobThrottleParams throttle(20);
    ClientGroupJobParams job(20);
    ClientGroupAuth auth(20);
    ClientGroupQuotaLimit quota(20);
    // Adapts a bool getter to the table. The output is written just when the read succeeded;
    // otherwise the loop's 77 would be replaced by 0 on a failed read and the check for an
    // untouched output would fail.
    auto flag = [](std::function<int(bool&)> read) {
        return [read](unsigned long& out) {
            bool value = false;
            const int status = read(value);
            if (status == 0) out = value;
            return status;
        };
    };
    const std::vector<Case> cases = {
        {"limit running jobs", flag([&](bool& v) { return throttle.isLimitRunningJobs(v, nullptr); }),
         [&](unsigned long v) { return throttle.setLimitRunningJobs(v != 0, nullptr); }},
        {"exclude immediate jobs",
         flag([&](bool& v) { return throttle.isExcludeImmediateJobsForThrottle(v, nullptr); }),
         [&](unsigned long v) { return throttle.excludeImmediateJobsForThrottle(v != 0, nullptr); }},
        {"data threshold",
         [&](unsigned long& v) { return throttle.getClientGroupJobThrottleDataThreshold(v, nullptr); },
         [&](unsigned long v) { return throttle.setClientGroupJobThrottleDataThreshold(v, nullptr); }},
        {"log threshold", [&](unsigned long& v) { return throttle.getClientGroupJobThrottleLogThreshold(v, nullptr); },
         [&](unsigned long v) { return throttle.setClientGroupJobThrottleLogThreshold(v, nullptr); }},
        {"job priority", [&](unsigned long& v) { return job.getClientGroupJobPriority(v, nullptr); },
         [&](unsigned long v) { return job.setClientGroupJobPriority(v, nullptr); }},
        {"override global auth", [&](unsigned long& v) { return auth.getMSSQLOverrideGlobalAuth(v, nullptr); },
         [&](unsigned long v) { return auth.setMSSQLOverrideGlobalAuth(v, nullptr); }},
        {"windows auth", [&](unsigned long& v) { return auth.getMSSQLUseWindowsAuth(v, nullptr); },
         [&](unsigned long v) { return auth.setMSSQLUseWindowsAuth(v, nullptr); }},
        {"quota limit",
         [&](unsigned long& v) {
             // This wrapper copies limit back even when the read failed, so limit starts at the
             // same 77 as the loop's value. A getter that leaves it alone still shows 77, and one
             // that writes to it on failure is caught.
             long long limit = 77;
             const int status = quota.getClientGroupQuotaLimit(limit, nullptr);
             v = static_cast<unsigned long>(limit);
             return status;
         },
         [&](unsigned long v) { return quota.setClientGroupQuotaLimit(static_cast<long long>(v), nullptr); }},
    };
    // The order within a round matters: the first read must find nothing, so it comes before the
    // write. 77 differs from the 1 written, which shows both a getter that touches its output on
    // failure and one that leaves it alone on success.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned long value = 77;
        EXPECT_EQ(c.read(value), kEntityNotFound);
        EXPECT_EQ(value, 77u);
        ASSERT_EQ(c.write(1), 0);
        ASSERT_EQ(c.read(value), 0);
        EXPECT_EQ(value, 1u);
    }
    // Another group's settings stay apart.
    unsigned long other = 5;
    // The loop has stored priority 1 for group 20 by now, so a read that ignored the group id
    // would answer it here.
    EXPECT_EQ(ClientGroupJobParams(21).getClientGroupJobPriority(other, nullptr), kEntityNotFound);
}

TEST_F(ClientGroupSettings, TextsAndTheirChangesKeepTheirHistory) {
    ClientGroupAuth auth(20);
    ASSERT_EQ(auth.setMSSQLUserName("sa", nullptr), 0);
    // The second name closes the first row instead of overwriting it, which is why 3957 appears
    // twice in the rows below, first closed and then live.
    ASSERT_EQ(auth.setMSSQLUserName("backup", nullptr), 0);
    // The text is stored and read back exactly as given, prefix included.
    ASSERT_EQ(auth.setMSSQLUserPassword("sealed:abc", nullptr), 0);
    std::string name, password;
    ASSERT_EQ(auth.getMSSQLUserName(name, nullptr), 0);
    ASSERT_EQ(auth.getMSSQLUserPassword(password, nullptr), 0);
    EXPECT_EQ(name, "backup");
    EXPECT_EQ(password, "sealed:abc");

    ClientGroupSLAParams sla(20);
    unsigned long redundancy = 3;
    ASSERT_EQ(sla.setClientGroupSLACopyRedundancy(redundancy, nullptr), 0);
    std::string url = "https://sso.example/login";
    // One property carries both arguments: the address goes into stringVal and the true into
    // longVal, as the 1 after the address shows below.
    ASSERT_EQ(KzAccountsSSOLogin(20).setKzAccountsSSOUrl(url, true, nullptr), 0);
    // Each row is joined as property type, text, number and live mark, so "3304::3:1" is a live 3
    // without a text. In SQL a NULL operand makes the whole || result NULL; ifnull keeps such a
    // row readable.
    EXPECT_EQ(column("SELECT propertyTypeId || ':' || ifnull(stringVal, '') || ':' || longVal || ':' || (modified = 0) "
                     "FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 20 ORDER BY id"),
              (std::vector<std::string>{"3957:sa:0:0", "3957:backup:0:1", "3958:sealed:abc:0:1", "3304::3:1",
                                        "3960:https://sso.example/login:1:1"}));
}

}  // namespace client_group_settings_test
