// The Halvorn-level SLA settings: defaults read on a fresh Halvorn, the set's
// checks field by field, its events and its one audit record.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace halvorn_sla_test {

namespace F = App::SetHalvornLevelSLAFields;
namespace R = App::HalvornLevelSLARespFields;

// kAdmin is the caller unless a test names another; kAlice is the caller whose change is refused.
constexpr uint32_t kAdmin = 1, kAlice = 10;

// Each test sends a message through one of two handlers, a read and a set, and then compares the
// reply, the stored values and the recorded events, audits and alerts. The helpers events() and
// audit() turn "ID text" strings into the lines the harness returns, so a test states only what
// differs.
class HalvornSla : public RightsFixture {
protected:
    // Always reads as kAdmin, so a check after a set by another user does not depend on that
    // user's rights. The raw answer is returned for tests that inspect a failed read; settings()
    // decodes it.
    XmlAnswer get() {
        Envelope env;
        env->userId = kAdmin;
        return callXmlText("onMsgGetHalvornLevelSLAReq", "<App_GetHalvornLevelSLAReq />", env);
    }
    // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
    // value. A bad result is therefore reported and the decoding still runs.
    App::HalvornLevelSLAResp settings() {
        const XmlAnswer answer = get();
        EXPECT_EQ(answer.result, 0);
        return answer.decode<App::HalvornLevelSLAResp>();
    }
    // Only the listed fields are set in the request, so an empty list sends a request with no
    // settings at all. Values are 64 bits wide so that a test can pass one that does not fit in
    // 32.
    XmlAnswer set(const std::vector<std::pair<FkField, int64_t>>& fields, uint32_t user = kAdmin) {
        App::SetHalvornLevelSLA request;
        for (const auto& [field, value] : fields) request.setint64(field, value);
        Envelope env;
        env->userId = user;
        return callXml("onMsgSetHalvornLevelSLAReq", request, env);
    }
    // The events of messages given as "ID text", as recordedEvents() reads them.
    static std::vector<std::string> events(const std::vector<std::string>& messages) {
        // "23000B8B Halvorn level" becomes "1 23000B8B 0 0 Halvorn level": the ID is the first 8
        // characters, and the rest keeps its leading space. A message shorter than 8 characters
        // would make substr throw.
        std::vector<std::string> lines;
        for (const std::string& message : messages)
            lines.push_back("1 " + message.substr(0, 8) + " 0 0" + message.substr(8));
        return lines;
    }
    // The one audit record of the set, its parameters given as "ID text".
    static std::vector<std::string> audit(const std::vector<std::string>& parameters) {
        // The head line is fixed to user 1 and entity 1:2, so this helper fits only sets made by
        // kAdmin. With no parameters it still returns the head line, so a test that expects no
        // audit compares with an empty vector instead.
        std::vector<std::string> lines{"54000142 user 1 entity 1:2"};
        for (const std::string& parameter : parameters)
            lines.push_back("  " + parameter.substr(0, 8) + " 0 0" + parameter.substr(8));
        return lines;
    }
};

TEST_F(HalvornSla, AFreshHalvornAnswersTheDefaults) {
    // Nothing is set beforehand. The set tests below show a first change adding an
    // APP_HalvornSetting row, so these values are answered without a stored row.
    const App::HalvornLevelSLAResp sla = settings();
    const std::pair<FkField, int64_t> defaults[] = {
        {R::slaInterval, 1},
        {R::strikeIgnoreInterval, 0},
        {R::countSnapJobs, 1},
        {R::copyRedundancy, 1},
        {R::copyFallenBehindDays, 7},
        {R::rpoMinutes, 1440},
        {R::rtoMinutes, 240},
        {R::excludeCmdLine, 0},
        {R::gracePeriodDays, 7},
        {R::maxOfflineDays, 30},
        {R::snapMetSLAIfBackupCopyDisabled, 0},
        {R::incrClearFullStrike, 0},
        {R::skipWeekend, 0},
        {R::countVSAAndJOVs, 0},
    };
    for (const auto& [field, value] : defaults) {
        // Several defaults are 0, and a value of 0 alone need not tell an answered setting from an
        // absent one; hence the separate check that the field is set.
        EXPECT_TRUE(sla.isSet(field)) << field.pos;
        EXPECT_EQ(sla.getint64(field), value) << field.pos;
    }
}

TEST_F(HalvornSla, ChangesAreWrittenWithTheirEventsAndOneAuditRecord) {
    // Five of the six settings differ from their defaults. Four of those five raise a message, as
    // the weekend setting raises none, and all of them share one audit record.
    const XmlAnswer answer = set({{F::slaInterval, 3},
                                  {F::gracePeriodDays, 2},
                                  {F::excludeCmdLine, 1},
                                  {F::strikeIgnoreInterval, 5},
                                  {F::skipWeekend, 1},
                                  {F::rpoMinutes, 1440}});  // unchanged: neither written nor audited
    EXPECT_EQ(answer.result, 0);
    // The pair holds the error code and the error text; {0, ""} is success.
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{0, ""}));
    const App::HalvornLevelSLAResp sla = settings();
    EXPECT_EQ(sla.getint64(R::slaInterval), 3);
    EXPECT_EQ(sla.getint64(R::gracePeriodDays), 2);
    EXPECT_EQ(sla.getint64(R::excludeCmdLine), 1);
    EXPECT_EQ(sla.getint64(R::strikeIgnoreInterval), 5);
    EXPECT_EQ(sla.getint64(R::skipWeekend), 1);
    // Reading the settings back could not show this, because 1440 is answered whether it is stored
    // or is the default. Counting rows tells the two apart.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HalvornSetting WHERE name = 'SLARPOMinutes'"), 0);

    // In the order the settings are visited; the weekend setting is silent.
    const std::vector<std::string> messages = {
        "23000B8B Halvorn level SLA intervel changed from [1] to [3]",
        "23000DA4 SLA Grace Period for new clients at Halvorn level is changed from [7] days to [2] days.",
        "23000DA3 Exclude (Command Line) Subclients From SLA option is enabled at Halvorn level.",
        "23000B8C Halvorn level Exclude strikes older than interval changed from [0] to [5]"};
    // One list serves both checks because these changes carry the same ID and text in the event
    // and in the audit. That does not hold for a strike interval of -1, which has an audit text of
    // its own.
    EXPECT_EQ(recordedEvents(), events(messages));
    EXPECT_EQ(recordedAudits(), audit(messages));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(HalvornSla, ValuesAreCheckedAsEachSettingAccepts) {
    // The cases run one after another on the same database without a reset, so an accepted value
    // stays stored for the cases that follow.
    struct Case {
        const char* what;
        FkField field;
        int64_t value;
        bool accepted;
    };
    // A strike interval of 0 is refused although 0 is also its default, so being unchanged does
    // not get a value past the check, while -1 is accepted. The last value is 4294967311, whose
    // low 32 bits are 15, and 15 is what gets stored.
    const Case cases[] = {
        {"SLA window 0", F::slaInterval, 0, false},
        {"strike interval 0", F::strikeIgnoreInterval, 0, false},
        {"SLA window -1", F::slaInterval, -1, false},
        {"negative SLA window", F::slaInterval, -4, false},
        {"negative strike interval", F::strikeIgnoreInterval, -1, true},
        {"snapshot jobs 2", F::countSnapJobs, 2, false},
        {"command line -1", F::excludeCmdLine, -1, false},
        {"weekend 2", F::skipWeekend, 2, false},
        {"copy redundancy any", F::copyRedundancy, -9, true},
        {"64-bit value truncated", F::rtoMinutes, (int64_t{1} << 32) + 15, true},
    };
    // Each set whole: its answer, the rows it changed and its records, in the order of the cases.
    const std::string kRefused = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" />
rows: none
records: none
)";
    std::vector<std::string> outcomes;
    for (const Case& c : cases) {
        // Clears what the previous case recorded; otherwise an accepted case's event and audit
        // would appear in the next case's text.
        forgetRecords();
        // Taken before the set, so that the difference holds only the rows this one case changed.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = set({{c.field, c.value}});
        // The texts are gathered here and compared in one go after the loop, while the checks
        // below name the single case that failed.
        outcomes.push_back(
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())));
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{c.accepted ? 0 : 1, ""})) << c.what;
        if (c.accepted) {
            // The cast cuts the expected value as the stored one is cut: 4294967311 becomes 15,
            // and the other accepted values, -1 and -9, stay as they are. The request's field is
            // used to read the response, so both messages must describe these settings alike.
            EXPECT_EQ(settings().getint64(c.field), static_cast<int32_t>(c.value)) << c.what;
        }
    }
    // Windows of 0, -1 and -4 were tried above, and the default of 1 is still answered.
    EXPECT_EQ(settings().getint64(R::slaInterval), 1) << "a refused window is not stored";
    // Entries match the cases by position, so a new case needs its entry at the same place. The
    // row ids run 1, 2, 3 over the accepted cases alone, since a refused set inserts nothing; a
    // new accepted case shifts the ids after it.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            kRefused,
                            kRefused,
                            kRefused,
                            kRefused,
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=SLAStrikeIgnoreInterval position=0 value=-1 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000CA2 text=Halvorn level property to exclude strikes is disabled.
event severity=1 messageId=0x23000B8C text=Halvorn level Exclude strikes older than interval changed from [0] to [-1]
)",
                            kRefused,
                            kRefused,
                            kRefused,
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_HalvornSetting id=2 halvornId=2 name=SLACopyRedundancy position=0 value=-9 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000C4B text=Halvorn level SLA Copy Redundancy changed from [1] to [-9]
event severity=1 messageId=0x23000C4B text=Halvorn level SLA Copy Redundancy changed from [1] to [-9]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_HalvornSetting id=3 halvornId=2 name=SLARTOMinutes position=0 value=15 created=<time> modified=0
records:
audit operation=0x54000142 userId=1 entityType=1 entityId=2 text=Halvorn properties changed
  messageId=0x23000C49 text=Halvorn level RTO Minutes changed from [240] to [15]
event severity=1 messageId=0x23000C49 text=Halvorn level RTO Minutes changed from [240] to [15]
)",
                        }));
}

// Each setting that raises one raises its own message, with the old and the new value.
TEST_F(HalvornSla, EachChangeRaisesItsOwnMessage) {
    struct Case {
        FkField field;
        int64_t value;
        std::string event;
    };
    // Each field appears once, so the old value in every text is the default. A second case for
    // the same field would have to name the value stored by the first.
    const Case cases[] = {
        {F::slaInterval, 2, "23000B8B Halvorn level SLA intervel changed from [1] to [2]"},
        {F::gracePeriodDays, 3,
         "23000DA4 SLA Grace Period for new clients at Halvorn level is changed from [7] days to [3] days."},
        {F::maxOfflineDays, 4,
         "23000DA5 Maximum Offline Days for including long time offline laptops at Halvorn level changed from [30] "
         "days to [4] days."},
        {F::countSnapJobs, 0, "23000C4C Halvorn level SLA Count Snap Jobs changed from [1] to [0]"},
        {F::copyRedundancy, 2, "23000C4B Halvorn level SLA Copy Redundancy changed from [1] to [2]"},
        {F::copyFallenBehindDays, 5, "23000C4A Halvorn level SLA Copy Fallen Behind Days changed from [7] to [5]"},
        {F::rpoMinutes, 60, "23000C48 Halvorn level RPO Minutes changed from [1440] to [60]"},
        {F::rtoMinutes, 30, "23000C49 Halvorn level RTO Minutes changed from [240] to [30]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Without this the events and audits of the earlier cases would still be listed, and the
        // one-line comparisons below would fail from the second case on.
        forgetRecords();
        // ASSERT ends the test here, because after a refused set the record checks would only
        // repeat the same failure.
        ASSERT_EQ(set({{c.field, c.value}}).failureAs<EVGui::GenericResp>().first, 0);
        EXPECT_EQ(recordedEvents(), events({c.event}));
        EXPECT_EQ(recordedAudits(), audit({c.event}));
    }
}

TEST_F(HalvornSla, TheStrikeExclusionAndTheCommandLineSwitchAuditTheirOwnTexts) {
    // Moves both settings away from their defaults first. Switching the command line exclusion to
    // 0 on a fresh Halvorn would change nothing and so raise no message.
    ASSERT_EQ(set({{F::excludeCmdLine, 1}, {F::strikeIgnoreInterval, 4}}).failureAs<EVGui::GenericResp>().first, 0);
    // Drops the records of the preparing set, so only those of the second set are compared.
    forgetRecords();
    ASSERT_EQ(set({{F::excludeCmdLine, 0}, {F::strikeIgnoreInterval, -1}}).failureAs<EVGui::GenericResp>().first, 0);
    EXPECT_EQ(recordedEvents(),
              events({"23000DA2 Exclude (Command Line) Subclients From SLA option is disabled at Halvorn level.",
                      "23000B8C Halvorn level Exclude strikes older than interval changed from [4] to [-1]"}));
    // The switch has the same text in both places, but the strike interval differs: its event
    // 23000B8C gives the values [4] and [-1], while the audit has 23000CA2, which says only that
    // the exclusion is disabled.
    EXPECT_EQ(recordedAudits(),
              audit({"23000DA2 Exclude (Command Line) Subclients From SLA option is disabled at Halvorn level.",
                     "23000CA2 Halvorn level property to exclude strikes is disabled."}));
}

TEST_F(HalvornSla, SilentSettingsAndEmptyRequestsWriteNoAudit) {
    // A request without any setting is a success, not an error.
    EXPECT_EQ(set({}).failureAs<EVGui::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(set({{F::snapMetSLAIfBackupCopyDisabled, 1},
                   {F::skipWeekend, 1},
                   {F::countVSAAndJOVs, 1},
                   {F::incrClearFullStrike, 6}})
                  .failureAs<EVGui::GenericResp>(),
              (GenericFailure{0, ""}));
    // Proves that the silent settings really were written. Without it, the empty records below
    // would also fit a set that had ignored the request.
    EXPECT_EQ(settings().getint64(R::incrClearFullStrike), 6);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

TEST_F(HalvornSla, AnInvalidFieldAfterAValidOneLeavesTheFirstWrittenAndAuditsNothing) {
    // Field 9 is visited before field 3.
    const RowSnapshot before = RowSnapshot::take();
    // The request names the bad value first, yet the grace period is stored: the handler's own
    // order decides, not the order of the list. 12 is written, and then the snapshot count of 3 is
    // refused.
    const XmlAnswer answer = set({{F::countSnapJobs, 3}, {F::gracePeriodDays, 12}});
    const std::string outcome =
        outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    // Code 1 therefore does not mean that nothing changed: the new row is there beside it. The
    // written setting's event is missing as well as its audit.
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" />
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=SLAGracePeriodDays position=0 value=12 created=<time> modified=0
records: none
)");
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""}));
    EXPECT_EQ(settings().getint64(R::gracePeriodDays), 12);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// Refused as every other failure: code 1 without a text, the reason logged.
TEST_F(HalvornSla, OnlyAManagerOfTheHalvornMaySet) {
    EvLogCapture log;
    // Windows of 2 and 3 are accepted in other tests, so the value 9 is not the likely cause. The
    // reply looks the same as for a bad value, and only the log line shows that the user's rights
    // decided.
    const XmlAnswer refused = set({{F::slaInterval, 9}}, kAlice);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""}));
    EXPECT_TRUE(log.contains("may not change the SLA settings")) << "the reason is logged";
    EXPECT_EQ(settings().getint64(R::slaInterval), 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
}

TEST_F(HalvornSla, AMessageLayerOrDecodeFailureAnswersCodeOneWithoutText) {
    struct Case {
        bool failInitialize;
        const char* line;
    };
    // The flag picks the step that fails, starting the message layer or decoding the request, and
    // the text is the log line expected from that step.
    const Case cases[] = {{true, "returned from FkMessageBase::Initialize"}, {false, "returned from unserialize"}};
    for (const Case& c : cases) {
        Envelope env;
        env->userId = kAdmin;
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onMsgSetHalvornLevelSLAReq", env, c.failInitialize);
        // The call itself still succeeds: the failure is told in the reply's error code, not in
        // the handler's result.
        EXPECT_EQ(failure.answer.result, 0) << c.line;
        EXPECT_EQ(failure.answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""})) << c.line;
        EXPECT_TRUE(failure.logged("Error [", c.line)) << c.line;
    }
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(HalvornSla, AReadThatCannotBeEncodedTriesTheFailureReplyThenAnswersNothing) {
    EvLogCapture log;
    // Set only around the one call. Left on, the hook would make later encoding fail too.
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer answer = get();
    FkMessageTestHooks::failSerialize(false);
    // Unlike the other failures in these tests, this one shows in the result, because no reply can
    // be encoded to carry a code.
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.xml, "");
    // The two lines show both attempts: first the settings, then the error reply that was to take
    // their place.
    EXPECT_TRUE(log.contains("returned from HalvornLevelSLAResp::serialize"));
    EXPECT_TRUE(log.contains("returned from errorResponse::serialize"));
}

TEST_F(HalvornSla, AFailedReadAnswersCodeOneWithoutText) {
    // With the table gone neither handler can work on the settings. Both answer the generic
    // response, which for the read is a different message from the one settings() decodes.
    sql("DROP TABLE APP_HalvornSetting");
    EXPECT_EQ(get().failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""}));
    EXPECT_EQ(set({{F::slaInterval, 9}}).failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""}));
}

}  // namespace halvorn_sla_test
