// The frame of the changing search-engine requests: the manage check first
// (a refused request is not decoded, its alert raised), one transaction, the
// generic response always.

#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/search/SearchEngineFrame.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"

#include <string>

namespace search_engine_frame_test {

// The message and object name given here resurface in the alert of a refused call, where the name
// appears in brackets.
constexpr SearchEngineObject kProperties{Msg::PermissionDenied, "Content Indexing Engine Properties"};

// Binds the object to the check, so that the frame can call it with nothing but the call.
bool mayManageProperties(XmlCall& call) { return mayManageSearchEngines(call, kProperties); }

constexpr auto kChanging = searchEngineChanging("searchEngineFrameTest", mayManageProperties);

class SearchEngineFrame : public SearchCloudFixture {
protected:
    // Keeps the frame's return value, the decoded response and the worker's run apart, since a
    // refusal must show in all three.
    struct Outcome {
        long result;
        GenericFailure answer;
        bool workerRan;
    };

    // Runs the frame on `text` for `user`; the worker adds a cloud and then
    // answers `failure` when it is not empty.
    Outcome run(uint32_t user, std::string text, const std::string& failure = "") {
        Envelope envelope;
        envelope.console(user);
        EVGui::FASTCloudListReq request;
        bool workerRan = false;
        // The worker passes call.tran to the engine, which ties the new cloud to the frame's
        // transaction. It writes before it answers, so a failure always has a row to undo.
        const long result = runXmlFrame(kChanging, &envelope.info(), text, &request, [&](XmlCall& call) -> long {
            workerRan = true;
            ContentIndexEngine engine;
            std::string error;
            EXPECT_EQ(engine.addCloud("Written", "", 1, 0, 0, error, call.tran), 0) << error;
            return failure.empty() ? call.respondGeneric() : call.fail(failure);
        });
        KZGui::GenericResp answer;
        // The frame has replaced the request in `text` with its answer. The string was taken by
        // value, so the caller's copy keeps the request.
        EXPECT_EQ(answer.unserialize(text), 0) << text;
        std::string answerText;
        const long code = genericResponseCode(answer, &answerText);
        return {result, {code, answerText}, workerRan};
    }

    // Counts only rows with modified = 0, here those the worker added and the frame committed.
    static long long clouds() {
        return number("SELECT count(*) FROM APP_ComponentProp WHERE componentType = 1 AND modified = 0");
    }

    static std::string request() {
        std::string text;
        EXPECT_EQ(EVGui::FASTCloudListReq().serialize(text, false), 0);
        return text;
    }
};

TEST_F(SearchEngineFrame, ManagerGetsTheGenericResponseAndTheWritesCommitted) {
    const Outcome outcome = run(1, request());
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.answer, (GenericFailure{0, ""}));
    EXPECT_EQ(clouds(), 1);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(SearchEngineFrame, FailedWorkerLeavesNoRow) {
    // The cloud was already added when the worker failed, so a count of 0 shows a rollback and not
    // a missing write.
    const Outcome outcome = run(1, request(), "Failed to save Search Engines.");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.answer, (GenericFailure{1, "Failed to save Search Engines."}));
    EXPECT_EQ(clouds(), 0);
}

TEST_F(SearchEngineFrame, RefusedCallerIsNotDecodedAndRaisesTheManageAlert) {
    // The expected refusal is obtained from the security check itself, so the test does not repeat
    // its wording.
    EvSecurityCheck security(static_cast<long long>(MessageInfo::makeRequestValue(0, 41)));
    // These assertions guard the premise: user 10 must really be refused, and with a text, or the
    // comparisons below would prove nothing.
    ASSERT_NE(security.canManageRarazize(10, 2), 1);
    const std::string refusal = security.getResponseString();
    ASSERT_FALSE(refusal.empty());
    // The second text is cut-off XML. Decoding it would give a different error, so receiving the
    // same refusal shows the check comes first.
    for (const std::string& text : {request(), std::string("<EVGui_FASTCloudListReq")}) {
        // Without this the second round would also find the alert of the first and the exact
        // comparison would fail.
        forgetRecords();
        const Outcome outcome = run(10, text);
        EXPECT_EQ(outcome.result, 1) << text;
        EXPECT_EQ(outcome.answer, (GenericFailure{1, refusal})) << text;
        EXPECT_FALSE(outcome.workerRan);
        EXPECT_EQ(clouds(), 0);
        EXPECT_EQ(recordedAlerts(),
                  (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2",
                                            "  53000118 [Content Indexing Engine Properties] [" + refusal + "]"}));
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

}  // namespace search_engine_frame_test
