// The report read through the host's handler table: the reports a user may
// see as report entities.
//   user 1 admin, user 10 vera, user 11 walt (disabled)
//   reports 1 "Daily jobs" (shared), 2 "Vera's clients" (vera's), 3 "Walt's media" (walt's)

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "reports/ReportsHandlers.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace report_entities_test {

namespace E = KzEntities::GenericEntityFields;

// Stores three users and three reports, asks for the report list as one user or another, and
// compares the decoded answer with the rows that user may see. A test goes through listFor, which
// puts the session user in an envelope and the header user in the request, and reports then turns
// the answer into plain pairs. One case calls the handler object directly, so that no envelope
// takes part. The failure cases read the error from the answer's body, since the call itself still
// returns 0.
class ReportEntitiesTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Vera', 'vera', 1), (11, 'Walt', 'walt', 0)");
        // Owner 0 makes report 1 shared. Report 3 belongs to the disabled user, so an empty list
        // for user 11 cannot be explained by owning nothing. The doubled quotes are SQL escapes
        // and read back as one apostrophe.
        sql("INSERT INTO RptReport (reportId, name, ownerUserId) VALUES (1, 'Daily jobs', 0), "
            "(2, 'Vera''s clients', 10), (3, 'Walt''s media', 11)");
    }

    static App::GetReportEntitiesRequest request(uint32_t headerUser) {
        App::GetReportEntitiesRequest message;
        auto* header = message.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
            true, App::GetReportEntitiesRequestFields::header);
        header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, headerUser);
        return message;
    }
    // The reports of an answer: number, name and entity type.
    static std::vector<std::pair<long long, std::string>> reports(const XmlAnswer& answer) {
        // EXPECT is used because the fatal ASSERT macros only compile in functions returning void,
        // and this one returns the list.
        EXPECT_EQ(answer.result, 0);
        std::vector<std::pair<long long, std::string>> listed;
        App::GetReportEntitiesResponse response = answer.decode<App::GetReportEntitiesResponse>();
        // An answer without the list gives null here and ends as an empty vector, which is what
        // the cases for users 11 and 99 compare with.
        if (auto* entities =
                response.getlistobject<KzEntities::GenericEntity>(App::GetReportEntitiesResponseFields::reports, false))
            for (const KzEntities::GenericEntity& entity : *entities) {
                EXPECT_EQ(entity.getint64(E::entityType), 131);
                listed.emplace_back(entity.getint64(E::reportId), entity.getstring(E::reportName));
            }
        return listed;
    }
    static XmlAnswer listFor(uint32_t sessionUser, uint32_t headerUser) {
        Envelope envelope;
        envelope.console(sessionUser);
        return callXml("getReportEntities", request(headerUser), envelope);
    }
};

TEST_F(ReportEntitiesTest, AUserSeesTheSharedReportsAndTheirOwn) {
    using Listed = std::vector<std::pair<long long, std::string>>;
    const struct {
        const char* what;
        uint32_t user;
        Listed listed;
    } cases[] = {
        {"the owner of a report", 10, {{1, "Daily jobs"}, {2, "Vera's clients"}}},
        {"a user who owns none", 1, {{1, "Daily jobs"}}},
        {"a disabled user", 11, {}},
        {"a user without a row", 99, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reports(listFor(c.user, c.user)), c.listed);
    }
}

TEST_F(ReportEntitiesTest, TheCallerIsTheSessionsUserElseTheHeadersOne) {
    // Session user 1 and header user 10 differ on purpose: had the header won, report 2 would be
    // listed as well.
    EXPECT_EQ(reports(listFor(1, 10)), (std::vector<std::pair<long long, std::string>>{{1, "Daily jobs"}}));

    // Called without the host's envelope, the request header names the caller.
    WholeApp whole;
    ReportsHandlers& manager = ReportsHandlers::of(whole.app());
    std::string xml;
    ASSERT_EQ(request(10).serialize(xml), 0);
    // The same string carries the request in and the answer out, so it must be serialized again
    // before another call.
    ASSERT_EQ(manager.getReportEntities(xml), 0);
    EXPECT_EQ(reports(XmlAnswer{0, xml}).size(), 2u);
}

TEST_F(ReportEntitiesTest, FailuresAreAnsweredWithTheirCatalogueText) {
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer broken = callXmlText("getReportEntities", "<broken", envelope);
    EXPECT_EQ(broken.result, 0);
    EXPECT_EQ(broken.failureAs<App::GenericResp>(),
              (GenericFailure{Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, "XML Message unserialization failed."}));

    // Without its table the report query cannot succeed. The call still returns 0, and the test
    // asks only for a non-zero code in the body.
    sql("DROP TABLE RptReport");
    const XmlAnswer unread = listFor(1, 1);
    EXPECT_EQ(unread.result, 0);
    EXPECT_NE(unread.failureAs<App::GenericResp>().first, 0);
}

}  // namespace report_entities_test
