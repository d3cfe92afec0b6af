#include "subclient/EvSubClient.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace storage_policy_association_reads_test {

// Beside "docs" (on policies 1 and 1): policies 4 "Silver Policy" and 5 "Log
// Policy", an Oracle subclient "ora" whose data policy 3 names log policy 5,
// and "docs"'s jobs pending on its old policy.
class StoragePolicyAssociationReadsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedStoragePolicy(4, "Silver Policy");
        seedStoragePolicy(5, "Log Policy");
        seedSubclient(5, 22, KZ_DEFAULT_INSTANCE_ID, 31, "ora").dataPolicy(1).logPolicy(1);
        oracle = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'ora'"));
        sql("UPDATE archGroup SET logSP = 5 WHERE id = 3");
    }

    // The move of `subclient` to `data` and `log`: its result, the reason it
    // keeps for its caller, the old data policy it gives back and its answer.
    static std::string move(uint32_t subclient, int data, int log) {
        EvSubClient sc;
        ApplicationId app(2, subclient);
        const int found = app.getApplicationId();
        int result = 0, oldData = -7;
        Envelope env;
        env->userId = kAdmin;
        const Reply reply = env.run([&](MessageInfo* info) {
            result = sc.addStoragePoliciesForSubclient(info, 2, &app, data, log, false, &oldData, nullptr, true);
        });
        return "found " + std::to_string(found) + ", result " + std::to_string(result) + ", old data policy " +
               std::to_string(oldData) + ", kept [" + sc.m_responseText.data() + "]\n" + legacyAnswerText(0, reply);
    }

    uint32_t oracle = 0;
};

// Each read of a move refused in turn: a read the move cannot do without
// refuses it and keeps nothing; the clean-ups of the old policy that follow
// the move are logged and the move stands.
TEST_F(StoragePolicyAssociationReadsTest, EachReadOfAMoveRefusedInTurn) {
    struct Case {
        const char* what;
        uint32_t subclient;
        int data, log;
        const char* moved;
        const char* runs;
    };
    const Case cases[] = {
        {"a file system to other data and log policies", 0, 4, 5, R"(found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 APP_Application: outcome #1
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
found 23, result 0, old data policy -7, kept [access to APP_Application.id is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #3
found 23, result 0, old data policy -7, kept [access to APP_InstanceName.name is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
5 archGroup: outcome #4
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
6 archGroup: outcome #4
7 SMDataSetToSubClientMap: outcome #1
8 JMJobStats: outcome #1
9 archGroup: outcome #1
10 archGroup: outcome #1
11 APP_Application: outcome #1
12 APP_SubClientProp: outcome #1
13 APP_AdvanceSettings: outcome #1
14 archGroup: outcome #1
15 archGroup: outcome #1
)"},
        {"a database agent to the log policy its data policy names", 1, 3, 0,
         R"(found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 APP_Application: outcome #1
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
found 23, result 0, old data policy -7, kept [access to APP_Application.id is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #3
found 23, result 0, old data policy -7, kept [access to APP_InstanceName.name is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
5 archGroup: outcome #4
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
6 archGroup: outcome #5
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The log storage policy that goes with the storage policy [Gold Policy] could not be read.
rows: none
records: none
7 archGroup: outcome #4
8 SMDataSetToSubClientMap: outcome #1
9 JMJobStats: outcome #1
10 archGroup: outcome #1
11 archGroup: outcome #1
12 APP_Application: outcome #1
13 APP_SubClientProp: outcome #1
14 APP_AdvanceSettings: outcome #1
15 archGroup: outcome #1
16 archGroup: outcome #1
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t subclient = c.subclient == 0 ? docs : oracle;
        ReadsDeniedInTurn runs;
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = move(subclient, c.data, c.log);
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.moved);
        EXPECT_EQ(runs.outcomes([&] { return move(subclient, c.data, c.log); }), c.runs);
    }
}

}  // namespace storage_policy_association_reads_test
