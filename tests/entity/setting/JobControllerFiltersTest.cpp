#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/JobControllerFilters.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "platform/event/EvEvent.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace job_controller_filters_test {

using Answers = std::vector<std::pair<uint32_t, std::string>>;
using Strings = std::vector<std::string>;

constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;
enum Operation { Add = 1, Delete = 2, Update = 3 };

// One filter of a request.
struct Filter {
    uint32_t operation;
    uint32_t id;
    std::string name;
    Strings pieces = {"status = running"};
    uint32_t flag = 1;
};

// The localized text of `messageId` with its arguments.
std::string text(unsigned long messageId, const Strings& arguments = {}) {
    EvEvent event;
    for (const std::string& argument : arguments) event << argument;
    return event.evPrintf(messageId);
}

class JobControllerFilters : public GlobalFilterFixture {
protected:
    // Every status answer of the request of `user`, in order.
    static Answers run(uint32_t user, const std::vector<Filter>& filters, uint32_t session = kOpenSession) {
        RequestItems items;
        for (const Filter& f : filters) {
            items.u32(itemId(Item::Operation), f.operation).numbered(itemId(Item::JobControllerFilter), f.id, f.name);
            items.u32(itemId(Item::JobControllerFilterNumber), 4);
            for (const std::string& piece : f.pieces) items.text(itemId(Item::JobControllerFilterText), piece);
            items.u32(itemId(Item::JobControllerFilterFlag), f.flag).add(itemId(Item::End), "", 0);
        }
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        std::strncpy(env->userName, user == kAdmin ? "admin" : "user", sizeof env->userName - 1);
        items.writeTo(env.info());
        Answers answers;
        for (const ReplyFrame& frame : callLegacy("onMsgSetJobControllerFilters", env).reply.frames)
            if (frame.kind == 2)
                answers.emplace_back(frame.flushCode, frame.items.empty() ? std::string() : frame.items[0].data);
        return answers;
    }
    static Strings rows() {
        return column(
            "SELECT printf('%d %s|%d|%d|%s', id, name, flag, userId, definition) FROM APP_JobCtrlFilter ORDER BY id");
    }
};

TEST_F(JobControllerFilters, OneRequestAddsEachFilterWithItsIdAndCreator) {
    const Answers answers = run(kAlice, {{Add, 99, "running", {"status = ", "running", " and age > 2"}},
                                         {Add, 0, "failed", {"status = failed"}, 2}});
    EXPECT_EQ(answers, (Answers{{1, ""}, {2, ""}})) << "each add answers the id it was stored under";
    EXPECT_EQ(rows(), (Strings{"1 running|1|10|status = running and age > 2", "2 failed|2|10|status = failed"}));
    EXPECT_EQ(column("SELECT DISTINCT number FROM APP_JobCtrlFilter"), Strings{"4"}) << "the console's number is kept";
    EXPECT_EQ(column("SELECT userId FROM UMEntityCreators WHERE type1 = 173 ORDER BY id1"), (Strings{"10", "10"}));
    EXPECT_EQ(recordedAlerts(), (Strings{"alert 1020 condition 7 user 10", "  530000A8 [running] [user]",
                                         "alert 1020 condition 7 user 10", "  530000A8 [failed] [user]"}));
    EXPECT_EQ(recordedAudits(), Strings{});

    EXPECT_EQ(run(kAlice, {{Add, 0, "running"}, {Add, 0, "other"}}), (Answers{{0, text(Msg::FilterNameExists)}}))
        << "a duplicate ends the request";
    EXPECT_EQ(run(kDave, {{Add, 0, "running"}}), (Answers{{3, ""}})) << "names are unique per owner";
    EXPECT_EQ(run(kAlice, {{Add, 0, "running", {}, 2}}), (Answers{{4, ""}})) << "and per flag";

    const std::string longName(1100, 'n');
    EXPECT_EQ(run(kAlice, {{Add, 0, longName}}), (Answers{{0, ""}})) << "the stored name is cut: not found again";
    EXPECT_EQ(rows().size(), 5u);

    EXPECT_TRUE(run(kAlice, {{Add, 0, "late"}}, kClosedSession).empty());
    EXPECT_EQ(rows().size(), 5u);
}

// A filter whose row, creator or commit fails is answered as not added, and
// neither the filter nor its creator is stored.
TEST_F(JobControllerFilters, AnAddThatIsNotStoredAnswersItsFailure) {
    const Answers notAdded = {{0, text(Msg::JobControllerFilterNotAdded, {"running", "user"})}};
    const WriteFault faults[] = {WriteFault::heldLock(), WriteFault::at(FaultAt::First, "APP_JobCtrlFilter", 1),
                                 WriteFault::at(FaultAt::First, "UMEntityCreators", 1)};
    for (const WriteFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EXPECT_EQ(underFault(fault, dbPath(), [] { return run(kAlice, {{Add, 0, "running"}}); }), notAdded);
        EXPECT_TRUE(rows().empty());
    }
    {
        SCOPED_TRACE("the commit fails");
        const FailingCommit failing;
        EXPECT_EQ(run(kAlice, {{Add, 0, "running"}}), notAdded);
    }
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(column("SELECT COUNT(*) FROM UMEntityCreators WHERE type1 = 173"), Strings{"0"});
    EXPECT_EQ(recordedAlerts(), Strings{});
    EXPECT_EQ(recordedAudits(), Strings{});
    EXPECT_EQ(recordedEvents(), Strings{});
}

// A duplicate check that cannot be read finds no free name: the filter is
// answered as not added (not updated) and nothing is stored.
TEST_F(JobControllerFilters, ANameThatCannotBeCheckedIsNotStored) {
    ASSERT_EQ(run(kAlice, {{Add, 0, "running"}, {Add, 0, "failed"}}), (Answers{{1, ""}, {2, ""}}));
    struct Case {
        const char* what;
        Filter filter;
        int checkRead;  // the request's read that is the duplicate check
        Answers answers;
    };
    const Case cases[] = {
        {"an add of a name in use",
         {Add, 0, "running"},
         2,
         {{0, text(Msg::JobControllerFilterNotAdded, {"running", "user"})}}},
        {"an update to a name in use", {Update, 2, "running"}, 6, {{0, text(Msg::JobControllerFilterNotUpdated)}}},
    };
    for (const Case& c : cases) {
        const Strings before = rows();
        const DeniedRead denied(c.checkRead);
        EXPECT_EQ(run(kAlice, {c.filter}), c.answers) << c.what;
        EXPECT_EQ(denied.deniedTable(), "APP_JobCtrlFilter") << c.what << ": the denied read is the check";
        EXPECT_EQ(rows(), before) << c.what;
    }
}

TEST_F(JobControllerFilters, OnlyTheCreatorOrTheAdministratorChangesAFilter) {
    ASSERT_EQ(run(kAlice, {{Add, 0, "running"}, {Add, 0, "failed"}}), (Answers{{1, ""}, {2, ""}}));
    struct Case {
        const char* what;
        uint32_t user;
        Filter filter;
        Answers answers;
        Strings rows;
    };
    const Case cases[] = {
        {"the creator keeps the name",
         kAlice,
         {Update, 1, "running", {"status = done"}},
         {{1, ""}},
         {"1 running|1|10|status = done", "2 failed|1|10|status = running"}},
        {"another filter's name",
         kAlice,
         {Update, 1, "failed"},
         {{0, text(Msg::FilterNameExists)}},
         {"1 running|1|10|status = done", "2 failed|1|10|status = running"}},
        {"another user updates",
         kDave,
         {Update, 1, "mine"},
         {{0, text(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION)}},
         {"1 running|1|10|status = done", "2 failed|1|10|status = running"}},
        {"another user deletes",
         kDave,
         {Delete, 2, "failed"},
         {{0, text(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION)}},
         {"1 running|1|10|status = done", "2 failed|1|10|status = running"}},
        {"the creator deletes", kAlice, {Delete, 2, "failed"}, {{1, ""}}, {"1 running|1|10|status = done"}},
        {"a filter that is gone",
         kAdmin,
         {Delete, 2, "failed"},
         {{0, text(Msg::JobControllerFilterNotDeleted, {"failed", "admin"})}},
         {"1 running|1|10|status = done"}},
        {"an update without a filter id",
         kAdmin,
         {Update, 0, "new"},
         {{0, text(Msg::JobControllerFilterNotUpdated)}},
         {"1 running|1|10|status = done"}},
        {"the administrator", kAdmin, {Delete, 1, "running"}, {{1, ""}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.user, {c.filter}), c.answers) << c.what;
        EXPECT_EQ(rows(), c.rows) << c.what;
    }
    // Two adds, an update and two deletes.
    EXPECT_EQ(recordedAlerts(),
              (Strings{"alert 1020 condition 7 user 10", "  530000A8 [running] [user]",
                       "alert 1020 condition 7 user 10", "  530000A8 [failed] [user]", "alert 1020 condition 7 user 10",
                       "  530000A9 [running] [user]", "alert 1020 condition 7 user 10", "  530000AA [failed] [user]",
                       "alert 1020 condition 7 user 1", "  530000AA [running] [admin]"}));
    EXPECT_EQ(recordedAudits(), Strings{});
}

}  // namespace job_controller_filters_test
