#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace job_error_decisions_test {

class JobErrorDecisions : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        envelope->setRequestValue(MessageInfo::makeRequestValue(0, 91));
        envelope->userId = 1;
    }

    static KzEntities::GenericEntity entity(int64_t type, int64_t id) {
        KzEntities::GenericEntity e;
        e.setint64(type, 0, 0);
        if (type == 3) {
            e.setint64(KzEntities::GenericEntityFields::clientId, id);
            e.setstring(KzEntities::GenericEntityFields::clientName, "client-" + std::to_string(id));
        } else if (type == 28) {
            e.setint64(KzEntities::GenericEntityFields::clientGroupId, id);
            e.setstring("group", 27, 75);
        } else {
            e.setint64(id, 1, 1);
        }
        return e;
    }
    static App::JovLevelJobErrorDecisionRuleList rules(int64_t marker) {
        App::JovLevelJobErrorDecisionRuleList list;
        list.setint64(marker, 1, 1);
        return list;
    }
    // Runs the set request; answers the generic response's code and text.
    std::pair<int64_t, std::string> set(const KzEntities::GenericEntity* target,
                                        const App::JovLevelJobErrorDecisionRuleList* newRules) {
        App::SetJobErrorDecision request;
        if (target) request.setObjectAccessor(*target, 1, 1);
        if (newRules) request.setObjectAccessor(*newRules, 2, 2);
        XmlAnswer answer = callXml("onMsgSetJobErrorDecision", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.failure();
    }
    // The rules the get request answers, or null when it answers none.
    std::unique_ptr<App::JovLevelJobErrorDecisionRuleList> get(const KzEntities::GenericEntity& target) {
        App::GetJobErrorDecisionReq request;
        request.setObjectAccessor(target, 1, 1);
        XmlAnswer answer = callXml("onMsgGetJobErrorDecision", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::GetJobErrorDecisionResp>();
        if (!response.isSet(1)) return nullptr;
        return std::make_unique<App::JovLevelJobErrorDecisionRuleList>(
            *response.getObjectAccessor<App::JovLevelJobErrorDecisionRuleList>(false, 1, 1));
    }
    Envelope envelope;
};

TEST_F(JobErrorDecisions, RulesAreStoredReadBackAndAuditedOnChange) {
    for (int64_t type : {1, 3, 28}) {
        const KzEntities::GenericEntity target = entity(type, 5);
        EXPECT_EQ(get(target), nullptr);
        const auto first = rules(100 + type);
        EXPECT_EQ(set(&target, &first), std::make_pair(int64_t{0}, std::string()));
        auto stored = get(target);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(*stored, first);
    }
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000142 user 1 entity 0:0",
                                    "  550000C9 0 0 0x550000C9 ()",
                                    "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp "
                                    "/>|<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules "
                                    "f1_1=\"101\" /></App_GetJobErrorDecisionResp>] 0x00000000",
                                    "54000111 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (client-5)",
                                    "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp "
                                    "/>|<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules "
                                    "f1_1=\"103\" /></App_GetJobErrorDecisionResp>] 0x00000000",
                                    "5400015D user 1 entity 0:0",
                                    "  550000DE 0 0 Client group [group]",
                                    "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp "
                                    "/>|<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules "
                                    "f1_1=\"128\" /></App_GetJobErrorDecisionResp>] 0x00000000",
                                }));

    // The same rules again change nothing and write no audit.
    forgetRecords();
    const KzEntities::GenericEntity client = entity(3, 5);
    const auto same = rules(103);
    EXPECT_EQ(set(&client, &same).first, 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});

    // Without new rules the entity's rules go.
    EXPECT_EQ(set(&client, nullptr).first, 0);
    EXPECT_EQ(get(client), nullptr);
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000111 user 1 entity 0:0",
                  "  550000CA 0 0 0x550000CA (client-5)",
                  "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules f1_1=\"103\" "
                  "/></App_GetJobErrorDecisionResp>|<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp "
                  "/>] 0x00000000",
              }));
}

TEST_F(JobErrorDecisions, UnsupportedEntityTypeChangesNothing) {
    const KzEntities::GenericEntity target = entity(4, 5);
    const auto newRules = rules(1);
    EXPECT_EQ(set(&target, &newRules), std::make_pair(int64_t{0}, std::string()));
    EXPECT_EQ(number("SELECT COUNT(*) FROM JobErrorRules"), 0);
}

TEST_F(JobErrorDecisions, RefusedUserReadsAndWritesNothing) {
    envelope->userId = 16;
    const auto newRules = rules(1);
    for (int64_t type : {1, 3, 28}) {
        const KzEntities::GenericEntity target = entity(type, 9);
        auto [code, text] = set(&target, &newRules);
        EXPECT_EQ(code, 1) << type;
        EXPECT_FALSE(text.empty()) << type;
    }
    auto [code, text] = set(nullptr, &newRules);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM JobErrorRules"), 0);
}

// A client group's rules need the right to manage that group, which a
// group administrator holds without the Halvorn's.
TEST_F(JobErrorDecisions, AClientGroupsRulesNeedTheRightOnThatGroup) {
    envelope->userId = 14;
    const auto newRules = rules(1);
    const struct {
        int64_t group;
        int64_t code;
    } cases[] = {{9, 0}, {8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const KzEntities::GenericEntity target = entity(28, c.group);
        EXPECT_EQ(set(&target, &newRules).first, c.code);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM JobErrorRules"), 1);
}

TEST_F(JobErrorDecisions, AFailedSaveIsReportedAsAFailure) {
    std::string error;
    ASSERT_EQ(
        dbExecute(nullptr,
                  "CREATE TRIGGER refuse BEFORE INSERT ON JobErrorRules BEGIN SELECT RAISE(ABORT, 'refused'); END", {},
                  &error),
        0)
        << error;
    const KzEntities::GenericEntity target = entity(3, 5);
    const auto newRules = rules(1);
    auto [code, text] = set(&target, &newRules);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, "The job error rules could not be saved.");
    EXPECT_EQ(get(target), nullptr);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

TEST_F(JobErrorDecisions, UndecodableRequestsAnswerCodeOne) {
    XmlAnswer get = callXmlText("onMsgGetJobErrorDecision", "<App_Nothing/>", envelope);
    EXPECT_EQ(get.result, 1);
    EXPECT_EQ(get.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
    XmlAnswer set = callXmlText("onMsgSetJobErrorDecision", "not xml", envelope);
    EXPECT_EQ(set.result, 0);
    EXPECT_EQ(set.failure().first, 1);
}

// A full disk: the new rules fit the pages the database has, their audit
// record does not. The request fails and the old rules stay, without a record.
TEST_F(JobErrorDecisions, RulesWhoseAuditCannotBeWrittenAreNotSaved) {
    const KzEntities::GenericEntity target = entity(3, 5);
    auto oldRules = rules(1), newRules = rules(2);
    oldRules.setstring(std::string(1800, 'o'), 9, 9);
    newRules.setstring(std::string(2400, 'n'), 9, 9);
    ASSERT_EQ(set(&target, &oldRules).first, 0);
    ASSERT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 1);
    forgetRecords();
    std::vector<DbRow> rows;
    std::string error;
    ASSERT_EQ(dbQuery(nullptr, "PRAGMA max_page_count = 1", {}, &rows, &error), 0) << error;  // as large as it is

    auto [code, text] = set(&target, &newRules);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, "The job error rules were not saved: their audit record could not be written.");
    ASSERT_NE(get(target), nullptr);
    EXPECT_EQ(get(target)->getint64(1, 1), 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// The save is logged as it succeeds, before the rules are read back.
TEST_F(JobErrorDecisions, TheSaveIsLoggedBeforeTheReadBack) {
    const KzEntities::GenericEntity target = entity(3, 5);
    const auto newRules = rules(6);
    EvLogCapture capture;
    ASSERT_EQ(set(&target, &newRules).first, 0);
    std::vector<std::string> steps;
    for (const EvLogLine& line : capture.lines())
        for (const char* step : {"Old Job error rules", "Successfully saved", "New Job error rules"})
            if (line.text.rfind(step, 0) == 0) steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<std::string>{"Old Job error rules", "Successfully saved", "New Job error rules"}));
}

// Another process holds the database past the wait: the request answers a
// failure with the database's text, and nothing is stored.
TEST_F(JobErrorDecisions, ALockedDatabaseAnswersAFailure) {
    const KzEntities::GenericEntity target = entity(3, 5);
    const auto newRules = rules(4);
    std::pair<int64_t, std::string> answer;
    {
        HeldDatabaseLock lock(dbPath());
        answer = set(&target, &newRules);
    }
    EXPECT_EQ(answer.first, 1);
    EXPECT_NE(answer.second.find("locked"), std::string::npos) << answer.second;
    EXPECT_EQ(get(target), nullptr);
}

// Counts the statements of the thread's connection that read the rights tables.
class RightsReads {
public:
    RightsReads() {
        std::string error;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        EXPECT_NE(connection, nullptr) << error;
        m_db = connection ? connection->handle() : nullptr;
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &RightsReads::ran, this);
    }
    ~RightsReads() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int count = 0;

private:
    static int ran(unsigned, void* self, void* statement, void*) {
        if (std::strstr(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "FROM UM"))
            ++static_cast<RightsReads*>(self)->count;
        return 0;
    }
    sqlite3* m_db = nullptr;
};

// A write request's own writes (the rules, the audit) keep the caller's
// rights as they were read, so the next request reads none of them; a
// change of the rights tables in between is seen by the next request.
TEST_F(JobErrorDecisions, TheCallersRightsAreReadAgainOnlyAfterARightsChange) {
    envelope->userId = 12;
    const KzEntities::GenericEntity client = entity(3, 5);
    const auto first = rules(1);
    ASSERT_EQ(set(&client, &first).first, 0);
    const struct {
        const char* what;
        const char* between;
        int64_t code;
        bool readsRights;
    } cases[] = {
        {"after the request's own writes", nullptr, 0, false},
        {"after the caller left the group that manages the Halvorn", "DELETE FROM UMUserGroupMembers WHERE userId = 12",
         1, true},
    };
    int64_t marker = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.between) sql(c.between);
        const auto next = rules(++marker);
        RightsReads reads;
        EXPECT_EQ(set(&client, &next).first, c.code);
        EXPECT_EQ(reads.count > 0, c.readsRights) << reads.count;
    }
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000111 user 12 entity 0:0",
                  "  550000CA 0 0 0x550000CA (client-5)",
                  "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp />|<?xml version='1.0' "
                  "encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules f1_1=\"1\" /></App_GetJobErrorDecisionResp>] "
                  "0x00000000",
                  "54000111 user 12 entity 0:0",
                  "  550000CA 0 0 0x550000CA (client-5)",
                  "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules f1_1=\"1\" "
                  "/></App_GetJobErrorDecisionResp>|<?xml version='1.0' "
                  "encoding='UTF-8'?><App_GetJobErrorDecisionResp><rules f1_1=\"2\" /></App_GetJobErrorDecisionResp>] "
                  "0x00000000",
              }));
}

}  // namespace job_error_decisions_test
