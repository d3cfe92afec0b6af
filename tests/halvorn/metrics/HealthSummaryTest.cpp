// The Halvorn's health summary: the counts of the subclients each caller
// sees, the SLA threshold with and without its setting, and a summary the
// database cannot give answered by the generic response.

#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <ctime>
#include <string>

namespace health_summary_test {

constexpr uint32_t kAdmin = 1, kBob = 11, kDave = 13, kErin = 14;
constexpr const char* kTag = "onMsgHalvornHealthReq";

struct Summary {
    int64_t protectedCount, notProtectedCount, excludedCount, threshold;
    bool operator==(const Summary& other) const {
        return protectedCount == other.protectedCount && notProtectedCount == other.notProtectedCount &&
               excludedCount == other.excludedCount && threshold == other.threshold;
    }
};

std::ostream& operator<<(std::ostream& out, const Summary& s) {
    return out << "{" << s.protectedCount << ", " << s.notProtectedCount << ", " << s.excludedCount << ", "
               << s.threshold << "}";
}

// Dave owns client 7; Erin holds a role on backup set 40 of client 20.
//   101 backed up an hour ago          102 backed up eight days ago
//   103 a failed backup an hour ago    104 excluded, backed up an hour ago
//   105 deleted, backed up             106 its exclusion "0", never backed up
//   201 (set 40) backed up             202 (set 41) never backed up
class HealthSummary : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        const long long now = std::time(nullptr), hourAgo = now - 3600, weekAgo = now - 8 * 24 * 3600;
        seedClient(7, "seven");
        seedClient(20, "twenty");
        seedSubclient(7, 33, 1, 30, "a").id(101);
        seedSubclient(7, 33, 1, 30, "b").id(102);
        seedSubclient(7, 33, 1, 30, "c").id(103);
        seedSubclient(7, 33, 1, 30, "d").id(104);
        seedSubclient(7, 33, 1, 30, "e").id(105).status(4);
        seedSubclient(7, 33, 1, 30, "f").id(106);
        seedSubclient(20, 1030, 1, 40, "g").id(201);
        seedSubclient(20, 1030, 1, 41, "h").id(202);
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(104, 'Exclude From SLA', 7, '1', 1, 0), (106, 'Exclude From SLA', 7, '0', 1, 0), "
            "(102, 'Exclude From SLA', 7, '1', 1, 5)");
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (1, 2, 101), (2, 2, 102), (3, 2, 103), "
            "(4, 2, 104), (5, 2, 105), (6, 2, 201)");
        sql("INSERT INTO JMBkpStats (jobId, halvornId, appId, status, servEndDate) VALUES "
            "(1, 2, 101, 1, " +
            std::to_string(hourAgo) + "), (2, 2, 102, 1, " + std::to_string(weekAgo) + "), (3, 2, 103, 3, " +
            std::to_string(hourAgo) + "), (4, 2, 104, 1, " + std::to_string(hourAgo) + "), (5, 2, 105, 1, " +
            std::to_string(hourAgo) + "), (6, 2, 201, 1, " + std::to_string(hourAgo) + ")");
    }
    XmlAnswer ask(uint32_t user) {
        Envelope env;
        env->userId = user;
        return callXml("onMsgHalvornHealthReq", KZGui::HalvornHealthReq(), env);
    }
    Summary summaryOf(uint32_t user) {
        const XmlAnswer answer = ask(user);
        EXPECT_EQ(answer.result, 0);
        KZGui::HalvornHealthResp response = answer.decode<KZGui::HalvornHealthResp>();
        const FkMessageBase* entity = response.getObjectAccessor(false, KZGui::HalvornHealthRespFields::summary);
        if (!entity) {
            ADD_FAILURE() << answer.xml;
            return {};
        }
        return {entity->getint64(KZGui::SLA_EntityFields::protectedCount),
                entity->getint64(KZGui::SLA_EntityFields::notProtectedCount),
                entity->getint64(KZGui::SLA_EntityFields::excludedCount),
                entity->getint64(KZGui::SLA_EntityFields::slaThreshold)};
    }
};

TEST_F(HealthSummary, EachCallerCountsTheSubclientsInView) {
    const struct {
        const char* caller;
        uint32_t user;
        Summary expected;
    } cases[] = {
        {"the administrator sees every live subclient", kAdmin, {2, 4, 1, 96}},
        {"an owner sees his client's", kDave, {1, 3, 1, 96}},
        {"a role on one backup set sees its subclients", kErin, {1, 0, 0, 96}},
        {"a disabled user sees none", kBob, {0, 0, 0, 96}},
    };
    for (const auto& c : cases) EXPECT_EQ(summaryOf(c.user), c.expected) << c.caller;
}

TEST_F(HealthSummary, TheThresholdIsTheSettingOr96) {
    const struct {
        const char* setting;  // null: not set
        int64_t expected;
        bool logged;
    } cases[] = {
        {nullptr, 96, false},
        {"90", 90, false},
        {"ninety", 96, true},
    };
    for (const auto& c : cases) {
        if (c.setting) {
            ASSERT_EQ(KZGlobalParam().set("SLA threshold percentage", c.setting), 0);
        }
        EvLogCapture log;
        EXPECT_EQ(summaryOf(kAdmin).threshold, c.expected) << (c.setting ? c.setting : "not set");
        EXPECT_EQ(log.contains("Failed to get SLA threshold percentage from QzGlobalParam with Error Code"), c.logged)
            << (c.setting ? c.setting : "not set");
    }
}

TEST_F(HealthSummary, ASummaryTheDatabaseCannotGiveIsAnsweredGenerically) {
    sql("DROP TABLE JMBkpStats");
    EvLogCapture log;
    const XmlAnswer answer = ask(kAdmin);
    EXPECT_EQ(answer.result, 0);
    const GenericFailure failure = answer.failureAs<KZGui::GenericResp>();
    EXPECT_NE(failure.first, 0);
    EXPECT_NE(failure.second.find("no such table: JMBkpStats"), std::string::npos) << failure.second;
    int lines = 0;
    for (const EvLogLine& line : log.lines())
        if (line.tag == kTag && line.text.find(failure.second) != std::string::npos) ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(log.contains("Error getting Halvorn SLA details, Error [" + failure.second + "]"));
}

}  // namespace health_summary_test
