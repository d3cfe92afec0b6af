/*
 * Runs small workers through runXmlFrame and checks what a frame descriptor makes of each step:
 * the session check, the start of the message layer, the decode, the rights check, the
 * transaction, the worker and the answer. One string carries the request in and the answer out.
 * The returned number and the code inside the answer can differ, so the tests check them
 * separately. Descriptors are built by chained calls, and many tests compare variants of one. The
 * failure hooks stay on until they are switched off, so each test clears them before it reads the
 * answer.
 */
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace xml_frame_test {

// Gives each test two tables, a caller and helpers that run a worker and read its answer back.
// Tests that need a rollback or a commit use an owned frame, because the rows are then written in
// the transaction the frame opens and closes around the worker.
class XmlFrameTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        std::string error;
        ASSERT_EQ(dbExecute(nullptr, "CREATE TABLE FrameParent (id INTEGER PRIMARY KEY)", {}, &error), 0) << error;
        // The deferred reference is what lets a test make a commit fail: inserting a row without a
        // parent succeeds as a statement and is refused when the transaction commits.
        ASSERT_EQ(dbExecute(nullptr,
                            "CREATE TABLE FrameRow (id INTEGER, parentId INTEGER REFERENCES FrameParent(id) "
                            "DEFERRABLE INITIALLY DEFERRED)",
                            {}, &error),
                  0)
            << error;
        info.userId = 1;
        info.setRequestValue(MessageInfo::makeRequestValue(0, 77));
    }

    // Runs `worker` in an owned frame whose failures are written by `failure`. The descriptor
    // registers the EVGui set for the request and the KZGui set for the generic answer. With
    // `rights` left null the worker is reached without a check. The decoded request is local to
    // this function, so tests that must look at it call runXmlFrame themselves.
    long run(std::string& xml, const std::function<long(XmlCall&)>& worker, bool (*rights)(XmlCall&) = nullptr,
             XmlFailureWriter failure = genericFailure) {
        EVGui::GetWebServerListReq request;
        // Cleared on each call, because some tests call this several times and would otherwise see
        // the flag of an earlier run.
        workerRan = false;
        const auto frame = XmlFrame::answeredBy("XmlFrameTest", failure)
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .owned()
                               .rights(rights);
        return runXmlFrame(frame, &info, xml, &request, [&](XmlCall& call) {
            workerRan = true;
            return worker(call);
        });
    }

    long rowCount() {
        // The qualified name is needed: inside this initializer plain `rows` already means the
        // local variable. The query does not use the worker's transaction and the tests call it
        // after the frame has returned, so it counts what was committed. -1 tells a query without
        // a row from a count of 0.
        std::vector<DbRow> rows = ::rows("SELECT COUNT(*) FROM FrameRow");
        return rows.empty() ? -1 : static_cast<long>(rows[0][0].asInt64());
    }

    // Writes through call.tran, so the row shares the fate of the worker's transaction. A database
    // error goes to call.text, and a worker that returns this function's code thereby fails with
    // the database's text.
    static long insertRow(XmlCall& call, long parentId) {
        return dbExecute(call.tran, "INSERT INTO FrameRow (id, parentId) VALUES (1, ?1)", {parentId}, &call.text);
    }

    // Reads code and text for comparison as a pair. A text that does not decode is reported but
    // does not stop the test, and the fields are then read from the undecoded object. The pair
    // does not say whether an empty text was written or left out; tests that care look at the XML
    // or at isSet.
    static std::pair<int64_t, std::string> genericResponse(const std::string& xml) {
        KZGui::GenericResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return {response.getint64(KZGui::GenericRespFields::errorCode),
                response.getstring(KZGui::GenericRespFields::errorMessage)};
    }

    // The counterpart for frames that answer with App::GenericResp. Reading with that class also
    // checks which class the frame wrote, since a message of another class is not expected to
    // decode.
    static std::pair<int64_t, std::string> appGenericResponse(const std::string& xml) {
        App::GenericResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return {response.getint64(App::GenericRespFields::errorCode),
                response.getstring(App::GenericRespFields::errorMessage)};
    }

    // An empty request is enough where the worker ignores its content: what matters is that it
    // decodes.
    std::string request() {
        std::string xml;
        EVGui::GetWebServerListReq().serialize(xml);
        return xml;
    }

    // A job-logs request of job 3, or a text that does not decode.
    static std::string jobLogsRequest(bool decodes) {
        App::GetJobLogsRequest original;
        // The value lets a worker see whether the decode took place: jobId reads 3 after it and 0
        // without it.
        original.setint64(App::GetJobLogsRequestFields::jobId, 3);
        return decodes ? original.getSerializedXMLString() : std::string("<<not xml");
    }

    // Kept between runs of one test, so a changed caller, session or message type stays in force
    // until it is set again.
    MessageInfo info;
    // Meaningful after `run`, or after a test that clears it and sets it in a worker of its own;
    // the others use a local flag.
    bool workerRan = false;
};

TEST_F(XmlFrameTest, CommitsTheWorkersChangesAndKeepsItsAnswer) {
    std::string xml = request();
    long result = run(xml, [](XmlCall& call) {
        call.xml = "<answer/>";
        // The insert returns 0, because the reference is not checked yet, so the worker reports
        // success and the failure can come from nothing but the commit.
        return insertRow(call, 0) == 0 ? 0L : 1L;
    });
    // parentId 0 has no parent row: the deferred check fails at commit.
    EXPECT_NE(result, 0);
    // The result is narrowed to 32 bits before the comparison, the width expected of the code in
    // the answer.
    EXPECT_EQ(genericResponse(xml).first, static_cast<int32_t>(result)) << "a failed commit is the handler's error";
    EXPECT_EQ(rowCount(), 0);

    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO FrameParent (id) VALUES (3)", {}, &error), 0);
    // The string now holds the answer of the failed run, so it must be filled with a request
    // again.
    xml = request();
    EXPECT_EQ(run(xml,
                  [](XmlCall& call) {
                      call.xml = "<answer/>";
                      return insertRow(call, 3);
                  }),
              0);
    // On success the worker's text is the answer as it stands; the frame adds nothing to it.
    EXPECT_EQ(xml, "<answer/>");
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(XmlFrameTest, WorkerFailureRollsBackAndAnswersItsCode) {
    std::string xml = request();
    EXPECT_EQ(run(xml,
                  [](XmlCall& call) {
                      // This row would make a commit fail too. The result 7 instead of a database
                      // code shows that a failed worker leads straight to the rollback, with no
                      // commit tried.
                      insertRow(call, 0);
                      // Set after the insert, which has call.text as its place for an error and
                      // could otherwise overwrite it.
                      call.text = "the worker failed";
                      return 7L;
                  }),
              7);
    EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>(7, "the worker failed")));
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(XmlFrameTest, UndecodableRequestNeverReachesTheWorker) {
    // One text is not XML at all; the other is well formed but of another class than the request.
    // Both count as undecodable.
    for (std::string bad : {std::string("<<not xml"), std::string("<KZGui_GenericResp errorCode=\"1\"/>")}) {
        std::string xml = bad;
        // The rights check is a plain function pointer, so its lambda cannot capture; a static
        // local can be used without a capture. Being static, it keeps its value between passes and
        // has to be cleared in each one.
        static bool checked;
        checked = false;
        // The check assigns and returns true at once, so the rights are granted and the decode's
        // failure is the one left to answer.
        long result = run(
            xml, [](XmlCall&) { return 0L; }, [](XmlCall&) { return checked = true; });
        EXPECT_EQ(result, kXmlUnserializeFailed);
        EXPECT_FALSE(workerRan);
        EXPECT_TRUE(checked) << "the rights check runs whatever the decode did";
        EXPECT_EQ(genericResponse(xml),
                  (std::pair<int64_t, std::string>(kXmlUnserializeFailed, kUnserializeFailedText)));
    }
}

// The session is checked before anything else: a closed one is not answered;
// the App::GenericResp writer answers the message layer's own codes when
// the descriptor asks for them, and an empty text as given.
TEST_F(XmlFrameTest, SessionFirstThenTheLayersOwnCodes) {
    std::string error;
    // Both sessions belong to user 1 and differ in the closed flag: 71 is open, 81 closed.
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (71, 1, 0), (81, 1, 1)", {},
                        &error),
              0)
        << error;
    struct Case {
        const char* name;
        XmlSession session;
        uint32_t browserSession, messageType;
        long result;
        bool answered;
    };
    // Three rows use the closed session and differ in policy and message type. Checked lets a
    // message of kNoBrowserSessionType through, so the worker runs and the result is 0. EveryType
    // ignores the message type and refuses the same session.
    const Case cases[] = {
        {"an open session", XmlSession::Checked, 71, 0, 0, true},
        {"a closed session", XmlSession::Checked, 81, 0, kXmlSessionClosed, false},
        {"a closed session of a request without one", XmlSession::Checked, 81, MessageInfo::kNoBrowserSessionType, 0,
         true},
        {"checked whatever the message type", XmlSession::EveryType, 81, MessageInfo::kNoBrowserSessionType,
         kXmlSessionClosed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info.browserSessionId = c.browserSession;
        info.messageType = c.messageType;
        const auto frame = XmlFrame::appGeneric("XmlFrameTest").checksSession(c.session);
        std::string xml = request();
        // Kept to prove that a refused session leaves the request text where it was, since the
        // frame writes no answer for it.
        const std::string sent = xml;
        EVGui::GetWebServerListReq decoded;
        const long result =
            runXmlFrame(frame, &info, xml, &decoded, [](XmlCall& call) { return call.respondGeneric(); });
        EXPECT_EQ(result, c.result);
        if (c.answered) {
            EXPECT_EQ(appGenericResponse(xml), (std::pair<int64_t, std::string>(0, "")));
            // The raw text is searched because the decoded value alone would not show that the
            // empty attribute was really written.
            EXPECT_NE(xml.find("errorMessage=\"\""), std::string::npos) << xml;
        } else {
            EXPECT_EQ(xml, sent) << "no answer";
        }
    }
    // Back to the open session and an ordinary message type, so that the result below can come
    // from the decode alone.
    info.browserSessionId = 71;
    info.messageType = 0;
    // With kXmlStepCodes the frame returns and answers the decoder's own MalformedXml in place of
    // kXmlUnserializeFailed, while the text stays the usual one.
    const auto layerCodes = XmlFrame::appGeneric("XmlFrameTest").onLayerFailure(kXmlStepCodes);
    std::string xml = "<<not xml";
    EVGui::GetWebServerListReq decoded;
    EXPECT_EQ(runXmlFrame(layerCodes, &info, xml, &decoded, [](XmlCall&) { return 0L; }), FkError::MalformedXml);
    EXPECT_EQ(appGenericResponse(xml),
              (std::pair<int64_t, std::string>(FkError::MalformedXml, kUnserializeFailedText)));
}

// A frame that answers a closed session answers it as a failure of its road,
// with no text, before the request is decoded or the worker runs.
TEST_F(XmlFrameTest, AFrameMayAnswerAClosedSession) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (81, 1, 1)", {}, &error), 0)
        << error;
    info.browserSessionId = 81;
    const auto generic = XmlFrame::appGeneric("XmlFrameTest").checksSession().answersClosedSession();
    const auto console = XmlFrame::evGuiConsole("XmlFrameTest")
                             .sets(EVGui::RegisterSubsystem)
                             .checksSession(XmlSession::EveryType)
                             .answersClosedSession();
    for (const bool onConsole : {false, true}) {
        // The request is undecodable on purpose. If the decode ran before the session check, its
        // log line or its code would show up in the expectations below.
        std::string xml = "<<not xml";
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        bool ran = false;
        const long result = runXmlFrame(onConsole ? console : generic, &info, xml, &decoded, [&](XmlCall&) {
            ran = true;
            return 0L;
        });
        // The console road turns the refusal into code 1, the common road keeps kXmlSessionClosed;
        // each is both returned and written in the answer.
        const long code = onConsole ? 1 : kXmlSessionClosed;
        EXPECT_EQ(result, code) << onConsole;
        EXPECT_FALSE(ran) << onConsole;
        EXPECT_TRUE(capture.contains("Browser session id [81] has been closed.")) << onConsole;
        EXPECT_FALSE(capture.contains("unserialize")) << onConsole;
        if (onConsole) {
            EVGui::GenericResp response;
            ASSERT_EQ(response.unserialize(xml), 0) << xml;
            EXPECT_EQ(response.getint64(EVGui::GenericRespFields::errorCode), 1);
            // On the console road the message attribute is absent, not empty, which the decoded
            // text alone could not show.
            EXPECT_FALSE(response.isSet(EVGui::GenericRespFields::errorMessage)) << xml;
        } else {
            EXPECT_EQ(appGenericResponse(xml), (std::pair<int64_t, std::string>(kXmlSessionClosed, "")));
        }
    }
}

// A line set's empty line logs nothing.
TEST_F(XmlFrameTest, AnEmptyLineLogsNothing) {
    // An empty line is not the same as a null one: null keeps the line the descriptor had, while
    // the empty string silences the step. The failure is still answered, here with code 1 and no
    // text.
    constexpr auto frame = XmlFrame::ownCode("XmlFrameTest", encodeKZGuiGenericAnswer)
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .lines(kDefaultLines.withDecode(""))
                               .onDecodeFailure({kXmlFailureCode, kXmlNoText});
    std::string xml = "<<not xml";
    EVGui::GetWebServerListReq decoded;
    EvLogCapture capture;
    EXPECT_EQ(runXmlFrame(frame, &info, xml, &decoded, [](XmlCall&) { return 0L; }), 1);
    EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>{1, ""}));
    // Looks at each captured line, because a frame that logged the empty string would leave an
    // entry with a tag and no text.
    for (const EvLogLine& line : capture.lines()) EXPECT_NE(line.text, "") << line.tag;
}

TEST_F(XmlFrameTest, RefusedRightsAnswerMinusOneWithTheSecurityText) {
    info.userId = 10;  // alice manages client 5 only
    // The undecodable text gives the same -1, so a refusal takes the place of the decode's failure
    // when both happen.
    for (std::string xml : {request(), std::string("<<not xml")}) {
        // Client 2 is not the one alice manages, so the check returns false. It sets no text
        // itself, yet the answer names her.
        long result = run(
            xml, [](XmlCall&) { return 0L; },
            [](XmlCall& call) { return call.security.canManageRarazize(call.userId, 2) == 1; });
        EXPECT_EQ(result, -1);
        EXPECT_FALSE(workerRan);
        auto [code, text] = genericResponse(xml);
        EXPECT_EQ(code, -1);
        EXPECT_NE(text.find("alice"), std::string::npos) << text;
    }
}

// A descriptor that refuses a disabled caller refuses it where the rights
// are checked, before the worker and before the decode when they come
// first; any other caller, and any caller of another descriptor, reaches the
// worker. A caller whose row cannot be read is refused.
TEST_F(XmlFrameTest, ADisabledCallerIsRefusedWhereTheDescriptorSaysSo) {
    constexpr uint32_t kBob = 11, kUnknown = 99;  // bob is disabled
    const std::string refusal = "User [bob] is disabled";
    // `refuses` and `rightsFirst` choose the descriptor, `decodes` the request, and
    // `unreadableUsers` takes the user table away during the run. An empty `text` also selects the
    // success checks below.
    struct Case {
        const char* what;
        uint32_t caller;
        bool refuses, rightsFirst, decodes, unreadableUsers;
        long result;
        std::string text;  // empty: the worker ran and stored its row
    };
    // Refusal needs a row that says disabled or a row that cannot be read: user 99, who has no
    // row, and caller 0 reach the worker. An undecodable request is still refused as disabled when
    // the rights come second, because this road goes on to the rights check after a failed decode.
    const Case cases[] = {
        {"a disabled caller", kBob, true, false, true, false, -1, refusal},
        {"a disabled caller, the rights first", kBob, true, true, true, false, -1, refusal},
        {"a disabled caller's request that does not decode", kBob, true, false, false, false, -1, refusal},
        {"the same with the rights first", kBob, true, true, false, false, -1, refusal},
        {"a disabled caller of a descriptor that leaves it to the worker", kBob, false, false, true, false, 0, ""},
        {"an enabled caller", 1, true, false, true, false, 0, ""},
        {"an unknown user", kUnknown, true, false, true, false, 0, ""},
        {"no user", 0, true, false, true, false, 0, ""},
        {"a caller whose row cannot be read", 1, true, false, true, true, -1,
         "The rights of user [1] could not be checked: "},
    };
    for (const Case& c : cases) {
        // The worker inserts the same primary key in each case, so a row left by an earlier case
        // would make the next insert fail.
        sql("DELETE FROM FrameParent");
        // With the table renamed the caller's row cannot be read. It gets its name back right
        // after the run, before any expectation.
        if (c.unreadableUsers) sql("ALTER TABLE UMUsers RENAME TO UMUsersAside");
        XmlFrame frame = XmlFrame::generic("XmlFrameTest").sets(EVGui::RegisterSubsystem).owned();
        // The builder calls also work on constexpr descriptors, so they change a copy; without the
        // assignment the setting would be lost.
        if (c.refuses) frame = frame.refusesDisabledCaller();
        if (c.rightsFirst) frame = frame.rightsFirst();
        info.userId = c.caller;
        std::string xml = c.decodes ? request() : std::string("<<not xml");
        EVGui::GetWebServerListReq decoded;
        workerRan = false;
        const long result = runXmlFrame(frame, &info, xml, &decoded, [&](XmlCall& call) -> long {
            workerRan = true;
            return dbExecute(call.tran, "INSERT INTO FrameParent (id) VALUES (5)", {}, &call.text);
        });
        if (c.unreadableUsers) sql("ALTER TABLE UMUsersAside RENAME TO UMUsers");
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(workerRan, c.text.empty()) << c.what;
        // The stored row shows more than workerRan does: the frame also committed. After a refusal
        // the table must be empty.
        EXPECT_EQ(column("SELECT id FROM FrameParent"),
                  c.text.empty() ? std::vector<std::string>{"5"} : std::vector<std::string>{})
            << c.what;
        if (c.text.empty()) continue;
        const auto [code, text] = genericResponse(xml);
        EXPECT_EQ(code, -1) << c.what;
        // The text of an unreadable row goes on with the database's message, which the test does
        // not fix, so the start is compared here and the whole text in the other refusals.
        EXPECT_EQ(text.substr(0, c.text.size()), c.text) << c.what;
        if (!c.unreadableUsers) {
            EXPECT_EQ(text, c.text) << c.what;
        }
    }
}

TEST_F(XmlFrameTest, MessageLayerThatCannotStartAnswersB0001) {
    FkMessageTestHooks::failInitialize(true);
    std::string xml = request();
    long result = run(xml, [](XmlCall&) { return 0L; });
    FkMessageTestHooks::failInitialize(false);
    // No rights check is given, so nothing after the failed start can put another code in its
    // place.
    EXPECT_EQ(result, kXmlInitializeFailed);
    EXPECT_FALSE(workerRan);
    EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>(kXmlInitializeFailed, kInitializeFailedText)));
}

TEST_F(XmlFrameTest, ResponsesAreEncodedOrFailWithB0008) {
    std::string xml = request();
    auto answer = [](XmlCall& call) {
        EVGui::GetWebServerListResp response;
        return call.respond(response);
    };
    EXPECT_EQ(run(xml, answer), 0);
    EXPECT_NE(xml.find("EVGui_GetWebServerListResp"), std::string::npos) << xml;

    // The string holds the first answer by now and has to become a request again, or the second
    // run would fail in the decode and never reach the worker.
    xml = request();
    long result = run(xml, [&](XmlCall& call) {
        // Encoding fails only while the worker's response is written. The hook is off again when
        // the frame encodes its failure answer; that is why the B0008 answer can be read below.
        FkMessageTestHooks::failSerialize(true);
        long code = answer(call);
        FkMessageTestHooks::failSerialize(false);
        return code;
    });
    EXPECT_EQ(result, kXmlSerializeFailed);
    EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>(kXmlSerializeFailed, kSerializeFailedText)));
}

TEST_F(XmlFrameTest, ConsoleStyleAnswersCodeOneWithALocalizedText) {
    // With this writer the failures in the table share code 1, both returned and answered, and the
    // text alone tells them apart. The last row shows that a success still returns and answers 0.
    struct Case {
        const char* what;
        std::string request;
        bool failInitialize;
        std::function<long(XmlCall&)> worker;
        std::pair<int64_t, std::string> answer;
        long result;
    } cases[] = {
        {"message layer",
         request(),
         true,
         [](XmlCall&) { return 0L; },
         {1, "Failed to initialize Browse request. Please check VoVizU.log for more information."},
         1},
        {"undecodable",
         "<EVGui_Nothing/>",
         false,
         [](XmlCall&) { return 0L; },
         {1, "XML Message unserialization failed."},
         1},
        {"worker text",
         request(),
         false,
         [](XmlCall& call) { return call.fail(Msg::GUIMSG_GENERIC_FAILURE); },
         {1, "OPERATION FAILED: Please check logs for more details."},
         1},
        {"generic answer on success",
         request(),
         false,
         [](XmlCall& call) { return call.respondGeneric(); },
         {0, ""},
         0},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        FkMessageTestHooks::failInitialize(c.failInitialize);
        // The rights argument is passed as null just to reach the failure writer, the last
        // parameter.
        long result = run(xml, c.worker, nullptr, consoleFailure);
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(genericResponse(xml), c.answer) << c.what;
    }
}

// What a descriptor names for a message layer that cannot start or a request
// that does not decode answers alike on the common road and on the console's
// (which answers code 1 for a failure it answers itself): the code, the text,
// the step's line, and whether the failure is answered as the worker's.
TEST_F(XmlFrameTest, LayerFailureAnswersHoldOnEitherRoad) {
    constexpr auto common = XmlFrame::generic("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    constexpr auto console = XmlFrame::console("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    const std::string notStarted = "Failed to initialize Browse request. Please check VoVizU.log for more information.";
    const std::string notDecoded = "XML Message unserialization failed.";
    const std::string libraryNotStarted = "The XML message library could not be started.";
    // Some descriptors answer with the number of the message itself, so the ids serve as expected
    // codes here.
    const long initId = static_cast<long>(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR);
    const long decodeId = static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    // `answer.first` and `result` are separate because a step answered as the worker's failure
    // returns 0 while its answer carries the real code. `logsLine` says whether the failing step's
    // line is logged: on the common road the default answers and kXmlStepCodes log none, and an
    // answer the descriptor spells out logs one, even if it repeats the default code and text. On
    // the console road, code 7 named for the decode still becomes 1, though the text is kept.
    struct Case {
        const char* what;
        XmlFrame frame;
        bool failInitialize;
        std::pair<int64_t, std::string> answer;
        long result;
        bool logsLine;
    } cases[] = {
        {"common, the road's start",
         common,
         true,
         {kXmlInitializeFailed, kInitializeFailedText},
         kXmlInitializeFailed,
         false},
        {"common, the road's decode",
         common,
         false,
         {kXmlUnserializeFailed, kUnserializeFailedText},
         kXmlUnserializeFailed,
         false},
        {"console, the road's start", console, true, {1, notStarted}, 1, true},
        {"console, the road's decode", console, false, {1, notDecoded}, 1, true},
        {"common, the steps' codes",
         common.onLayerFailure(kXmlStepCodes),
         true,
         {FkError::InitializeFailed, kInitializeFailedText},
         FkError::InitializeFailed,
         false},
        {"console, the steps' codes", console.onLayerFailure(kXmlStepCodes), false, {1, notDecoded}, 1, true},
        {"common, answered start",
         common.onLayerFailure(kXmlAnsweredStepCodes),
         true,
         {FkError::InitializeFailed, notStarted},
         0,
         true},
        {"console, answered start",
         console.onLayerFailure(kXmlAnsweredStepCodes),
         true,
         {FkError::InitializeFailed, notStarted},
         0,
         true},
        {"common, answered decode",
         common.onLayerFailure(kXmlAnsweredStepCodes),
         false,
         {FkError::MalformedXml, notDecoded},
         0,
         true},
        {"console, answered decode",
         console.onLayerFailure(kXmlAnsweredStepCodes),
         false,
         {FkError::MalformedXml, notDecoded},
         0,
         true},
        {"console, start answered with its message id",
         console.onLayerFailure(kXmlAnsweredMessageIds),
         true,
         {initId, notStarted},
         0,
         true},
        {"common, decode answered with its message id",
         common.onLayerFailure(kXmlAnsweredMessageIds),
         false,
         {decodeId, notDecoded},
         0,
         true},
        {"common, the message id and text, not answered",
         common.onLayerFailure({kXmlStepMessageCode, kXmlStepText}),
         false,
         {decodeId, notDecoded},
         decodeId,
         true},
        {"common, own start",
         common.onInitializeFailure({1, kXmlInitializeFailed}),
         true,
         {1, libraryNotStarted},
         1,
         true},
        {"console, own start",
         console.onInitializeFailure({1, kXmlInitializeFailed}),
         true,
         {1, libraryNotStarted},
         1,
         true},
        {"common, own decode", common.onDecodeFailure({7, "not decoded"}), false, {7, "not decoded"}, 7, true},
        {"console, own decode", console.onDecodeFailure({7, "not decoded"}), false, {1, "not decoded"}, 1, true},
        {"common, the road's code and text, logged",
         common.onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText}),
         false,
         {kXmlUnserializeFailed, kUnserializeFailedText},
         kXmlUnserializeFailed,
         true},
        {"common, the road's code with a message's text",
         common.onDecodeFailure({kXmlRoadCode, Msg::GUIMSG_GENERIC_FAILURE}),
         false,
         {kXmlUnserializeFailed, "OPERATION FAILED: Please check logs for more details."},
         kXmlUnserializeFailed,
         true},
        {"common, own code without a text",
         common.onDecodeFailure({kXmlFailureCode, kXmlNoText}),
         false,
         {1, ""},
         1,
         true},
        {"console, own start without a text",
         console.onInitializeFailure({kXmlFailureCode, kXmlNoText}),
         true,
         {1, ""},
         1,
         true},
        {"common, the step's code with its message's text",
         common.onLayerFailure({kXmlStepCode, kXmlStepText}),
         true,
         {FkError::InitializeFailed, notStarted},
         FkError::InitializeFailed,
         true},
        {"common, decoder's code with a text of its own",
         common.onDecodeFailure({kXmlStepCode, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR}),
         false,
         {FkError::MalformedXml, notStarted},
         FkError::MalformedXml,
         true},
        {"common, the decoder's own code without a text",
         common.onDecodeFailure({kXmlStepCode, kXmlNoText}),
         false,
         {FkError::MalformedXml, ""},
         FkError::MalformedXml,
         true},
        {"a decode answer leaves the start's",
         common.onDecodeFailure({7, "not decoded"}),
         true,
         {kXmlInitializeFailed, kInitializeFailedText},
         kXmlInitializeFailed,
         false},
        {"common, the start answered as the worker's failure",
         common.onInitializeFailure(XmlStepAnswer{kXmlFailureCode, kXmlInitializeFailed}.answered())
             .answer(encodeKZGuiGenericAnswer),
         true,
         {1, libraryNotStarted},
         0,
         true},
    };
    for (const Case& c : cases) {
        // The start is tested with a good request and the decode with a bad one, so each case has
        // one cause of failure.
        std::string xml = c.failInitialize ? request() : std::string("<<not xml");
        EVGui::GetWebServerListReq decoded;
        bool ran = false;
        EvLogCapture capture;
        FkMessageTestHooks::failInitialize(c.failInitialize);
        const long result = runXmlFrame(c.frame, &info, xml, &decoded, [&](XmlCall&) {
            ran = true;
            return 0L;
        });
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_FALSE(ran) << c.what;
        EXPECT_EQ(genericResponse(xml), c.answer) << c.what;
        // The line looked for is that of the step the case makes fail, so a line logged for the
        // other step would not count.
        EXPECT_EQ(capture.contains(c.failInitialize ? "returned from FkMessageBase::Initialize."
                                                    : "returned from unserialize."),
                  c.logsLine)
            << c.what;
    }
}

// The console road stops at a layer failure, either road at one answered as
// the worker's; the common road goes on to the decode and the rights check,
// whose refusal is then answered.
TEST_F(XmlFrameTest, OnlyTheCommonRoadGoesOnAfterALayerFailureItDoesNotAnswer) {
    // Captures nothing, so it converts to the function pointer that `rights` takes. It sets no
    // text, hence the empty text beside -1 in the table.
    const auto refuse = [](XmlCall&) { return false; };
    constexpr auto common = XmlFrame::generic("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    constexpr auto console = XmlFrame::console("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    const std::string notStarted = "Failed to initialize Browse request. Please check VoVizU.log for more information.";
    // The start fails and the rights refuse in each row, so the answer shows how far the frame
    // went. -1 with an empty text means that the rights check was reached and replaced the start's
    // failure. 0 or 1 with the start's text means that the frame stopped before it.
    const struct {
        const char* what;
        XmlFrame frame;
        long result;
        std::pair<int64_t, std::string> answer;
    } cases[] = {
        {"common, the road's", common.rights(refuse), -1, {-1, ""}},
        {"common, the steps' codes", common.onLayerFailure(kXmlStepCodes).rights(refuse), -1, {-1, ""}},
        {"common, answered",
         common.onLayerFailure(kXmlAnsweredStepCodes).rights(refuse),
         0,
         {FkError::InitializeFailed, notStarted}},
        {"common, the start answered",
         common.onInitializeFailure(XmlStepAnswer{kXmlStepCode, kXmlStepText}.answered()).rights(refuse),
         0,
         {FkError::InitializeFailed, notStarted}},
        {"console, the road's", console.rights(refuse), 1, {1, notStarted}},
    };
    for (const auto& c : cases) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        FkMessageTestHooks::failInitialize(true);
        const long result = runXmlFrame(c.frame, &info, xml, &decoded, [](XmlCall&) { return 0L; });
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(genericResponse(xml), c.answer) << c.what;
    }
}

// A frame that starts no message layer decodes and works even when the layer
// cannot start; one that does fails there.
TEST_F(XmlFrameTest, AFrameMayStartNoMessageLayer) {
    // Both rows share this descriptor and differ in startsNoLayer alone, so that call accounts for
    // the different results.
    constexpr auto starts = XmlFrame::generic("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    const struct {
        const char* what;
        XmlFrame frame;
        long result;
        bool ran;
    } cases[] = {
        {"started", starts, kXmlInitializeFailed, false},
        {"not started", starts.startsNoLayer(), 0, true},
    };
    for (const auto& c : cases) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        bool ran = false;
        FkMessageTestHooks::failInitialize(true);
        const long result = runXmlFrame(c.frame, &info, xml, &decoded, [&](XmlCall& call) {
            ran = true;
            // The generic answer is encoded while the hook still fails any start, so a result of 0
            // also shows that encoding does not start the layer by itself.
            return call.respondGeneric();
        });
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(ran, c.ran) << c.what;
    }
}

// A worker of a frame that starts no layer may start it part-way; one that
// cannot start is its worker's failure to answer.
TEST_F(XmlFrameTest, AWorkerMayStartTheMessageLayerPartWay) {
    for (const bool fails : {false, true}) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        FkMessageTestHooks::failInitialize(fails);
        // -1 is neither of the expected values, so a worker that never ran cannot pass for a
        // successful start.
        long started = -1;
        const long result =
            runXmlFrame(XmlFrame::generic("XmlFrameTest").startsNoLayer(), &info, xml, &decoded, [&](XmlCall& call) {
                started = call.startLayer();
                // Returning the code makes a failed start the worker's own failure; the frame
                // returns it like any other code of a worker.
                return started;
            });
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(started, fails ? kXmlInitializeFailed : 0);
        EXPECT_EQ(result, fails ? kXmlInitializeFailed : 0);
    }
}

// A frame that returns 0 once it answered: failures of the road and of the
// worker alike, but for an answer that cannot be encoded, which returns the
// failure's code with no answer.
TEST_F(XmlFrameTest, ZeroWhenAnsweredReturnsTheCodeOfAnUnencodedAnswer) {
    // ownCode together with zeroWhenAnswered separates the two numbers completely: the real code
    // travels in the answer and the frame returns 0. A caller then sees a non-zero result when
    // there is no answer that could carry the code.
    constexpr auto frame = XmlFrame::ownCode("XmlFrameTest", encodeKZGuiGenericAnswer)
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .onDecodeFailure({kXmlStepCode, kXmlNoText})
                               .zeroWhenAnswered();
    struct Case {
        const char* what;
        std::string request;
        bool failSerialize;
        std::function<long(XmlCall&)> worker;
        long result;
        std::pair<int64_t, std::string> answer;  // code -1: none
    } cases[] = {
        {"the decode", "<<not xml", false, [](XmlCall&) { return 0L; }, 0, {FkError::MalformedXml, ""}},
        {"the worker's code",
         request(),
         false,
         [](XmlCall& call) { return call.fail(std::string("no disk")); },
         0,
         {1, "no disk"}},
        {"an answered failure",
         request(),
         false,
         [](XmlCall& call) { return call.answerFailure(3, "gone"); },
         0,
         {3, "gone"}},
        {"the worker's answer",
         request(),
         false,
         [](XmlCall& call) {
             call.xml = KZGui::GenericResp().getSerializedXMLString(false);
             return 0L;
         },
         0,
         {0, ""}},
        {"an unencoded failure", request(), true, [](XmlCall&) { return 4L; }, 4, {-1, ""}},
        {"an unencoded answered failure",
         request(),
         true,
         [](XmlCall& call) { return call.answerFailure(3, "gone"); },
         3,
         {-1, ""}},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        EVGui::GetWebServerListReq decoded;
        // The hook covers the whole run here, so the frame's own failure answer cannot be encoded
        // either. The result is then the worker's code, 4 or 3, and not the encoder's.
        FkMessageTestHooks::failSerialize(c.failSerialize);
        const long result = runXmlFrame(frame, &info, xml, &decoded, c.worker);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(result, c.result) << c.what;
        // Where no answer is expected the string must be empty: the request text is removed as
        // well, not left as if it were the answer.
        if (c.answer.first == -1)
            EXPECT_EQ(xml, "") << c.what;
        else
            EXPECT_EQ(genericResponse(xml), c.answer) << c.what;
    }
}

// On a console road the worker's response that cannot be encoded leaves no
// answer, and a frame that returns 0 once answered returns the encoder's code.
TEST_F(XmlFrameTest, ZeroWhenAnsweredReturnsTheEncodersCodeOfTheWorkersResponse) {
    constexpr auto frame = XmlFrame::ownResponse("XmlFrameTest", encodeKZGuiGenericAnswer)
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .zeroWhenAnswered();
    for (const bool encodes : {true, false}) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        // Stays on until the frame returns, so neither the worker's response nor a failure answer
        // in its place can be encoded, and the string ends up empty.
        FkMessageTestHooks::failSerialize(!encodes);
        const long result = runXmlFrame(frame, &info, xml, &decoded, [](XmlCall& call) {
            KZGui::GenericResp response;
            // A code inside the worker's own response is just data to the frame: respond
            // succeeded, so the result is 0 although the answer says 5.
            response.setint64(KZGui::GenericRespFields::errorCode, 5);
            return call.respond(response);
        });
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(result, encodes ? 0 : FkError::SerializeFailed) << encodes;
        if (encodes)
            EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>{5, ""}));
        else
            EXPECT_EQ(xml, "");
    }
}

// On a console road a worker's response that cannot be encoded is a failure:
// the frame's encode line, then code 1 with the serialization text, the frame
// returning the encoder's code (0 once answered when it says so).
TEST_F(XmlFrameTest, AConsoleResponseThatCannotBeEncodedIsAnsweredAsAFailure) {
    constexpr auto console = XmlFrame::console("XmlFrameTest")
                                 .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                 .lines(kDefaultLines.withEncode("not encoded [%d]"));
    constexpr auto own = XmlFrame::ownResponse("XmlFrameTest", encodeKZGuiGenericAnswer)
                             .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                             .lines(kDefaultLines.withEncode("not encoded [%d]"));
    // The last two rows use one descriptor with and without zeroWhenAnswered. The failure text
    // does reach the caller here, so that setting turns the encoder's code into 0.
    const struct {
        const char* what;
        XmlFrame frame;
        long result;
    } cases[] = {
        {"console", console, FkError::SerializeFailed},
        {"own response", own, FkError::SerializeFailed},
        {"own response, zero once answered", own.zeroWhenAnswered(), 0},
    };
    // Built from the message catalogue, so the expectation follows the text of that message.
    const std::string serialFailed = EvEvent().evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
    for (const auto& c : cases) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        const long result = runXmlFrame(c.frame, &info, xml, &decoded, [](XmlCall& call) {
            // Just the worker's response fails. The hook is off before the frame writes the
            // failure in its place, and that second encoding is what the test reads.
            FkMessageTestHooks::failSerialize(true);
            const long answered = call.respond(KZGui::GenericResp());
            FkMessageTestHooks::failSerialize(false);
            return answered;
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(genericResponse(xml), (std::pair<int64_t, std::string>(1, serialFailed))) << c.what;
        EXPECT_TRUE(capture.contains("not encoded [" + std::to_string(FkError::SerializeFailed) + "]")) << c.what;
    }
}

// A list written item by item is answered on every road as the whole message
// holding its items would be: the same text, result and encode line, also
// when it cannot be encoded.
TEST_F(XmlFrameTest, AListIsAnsweredOnEveryRoadAsItsWholeMessage) {
    // Applies the same sets and encode line to each road. KzEntities is registered too, because
    // the items of the list belong to that set.
    const auto sets = [](XmlFrame frame) {
        return frame.sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
            .lines(kDefaultLines.withEncode("not encoded [%d]"));
    };
    const auto own = sets(XmlFrame::ownResponse("XmlFrameTest", encodeKZGuiGenericAnswer));
    const struct {
        const char* what;
        XmlFrame frame;
    } cases[] = {
        {"console", sets(XmlFrame::console("XmlFrameTest"))},
        {"own response", own},
        {"own response, zero once answered", own.zeroWhenAnswered()},
        {"generic", sets(XmlFrame::answeredBy("XmlFrameTest", genericFailure))},
    };
    namespace Server = KzEntities::WebServerEntityFields;
    // Sends the same two servers either as objects inside the response or through the list writer.
    // In list mode the response stays without items and is passed along with the list, so the
    // frame has to bring the two together.
    const auto respond = [](XmlCall& call, bool asList, bool encodes) {
        EVGui::GetWebServerListResp response;
        FkXmlListWriter list(EVGui::GetWebServerListRespFields::webServerList);
        for (int64_t id : {3, 4}) {
            if (asList) {
                // The ampersand and the angle bracket make the writer escape its text, which must
                // give the same characters as the encoding of the whole message.
                list.item().number(Server::clientId, id).text(Server::hostName, "web & <" + std::to_string(id)).end();
                continue;
            }
            KzEntities::WebServerEntity& server =
                response
                    .getlistobject<KzEntities::WebServerEntity>(EVGui::GetWebServerListRespFields::webServerList, true)
                    ->emplace_back();
            server.setint64(Server::clientId, id);
            server.setstring(Server::hostName, "web & <" + std::to_string(id));
        }
        // Switched on after the items are built or written, so the failure concerns the call to
        // respond and not the preparation.
        FkMessageTestHooks::failSerialize(!encodes);
        const long answered = asList ? call.respond(list, response) : call.respond(response);
        FkMessageTestHooks::failSerialize(false);
        return answered;
    };
    for (const auto& c : cases)
        for (const bool encodes : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (encodes ? "" : ", not encoded"));
            // Indexed by `asList`: element 0 holds the run with the whole message, element 1 the
            // run with the list.
            std::string answers[2];
            long results[2];
            bool lines[2];
            for (const bool asList : {false, true}) {
                answers[asList] = request();
                EVGui::GetWebServerListReq decoded;
                EvLogCapture capture;
                results[asList] = runXmlFrame(c.frame, &info, answers[asList], &decoded,
                                              [&](XmlCall& call) { return respond(call, asList, encodes); });
                lines[asList] = capture.contains("not encoded [" + std::to_string(FkError::SerializeFailed) + "]");
            }
            EXPECT_EQ(answers[1], answers[0]);
            EXPECT_EQ(results[1], results[0]);
            EXPECT_EQ(lines[1], lines[0]);
            // Equal answers alone would also be found if both were empty or both had lost their
            // items. This checks that the second server, escaped, is in the answer exactly when
            // encoding works.
            EXPECT_EQ(answers[0].find("web &amp; &lt;4") != std::string::npos, encodes) << answers[0];
        }
}

// A writer's status: an answer it could not encode leaves no answer, whatever
// it wrote, and a frame that returns 0 once answered returns the failure's code.
TEST_F(XmlFrameTest, AWriterThatCannotEncodeItsAnswerLeavesNone) {
    // Writes its text before it reports its status, to show that the status decides. Code 6 gets
    // status 9, which means not encoded; any other code gets 0.
    constexpr XmlFailureWriter partial = [](const XmlFrame&, const XmlFailure& failure, std::string& xml) {
        xml = "<half";
        return failure.code == 6 ? 9 : 0;
    };
    const auto frame = XmlFrame::answeredBy("XmlFrameTest", partial)
                           .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                           .zeroWhenAnswered();
    const struct {
        long code;
        long result;
        const char* xml;
    } cases[] = {{5, 0, "<half"}, {6, 6, ""}};
    // With status 0 the frame takes what the writer left, even a fragment like "<half", and
    // returns 0. With status 9 it empties the string and returns the failure's code 6, not the 9.
    for (const auto& c : cases) {
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        const long result =
            runXmlFrame(frame, &info, xml, &decoded, [&](XmlCall& call) { return call.answerFailure(c.code, "x"); });
        EXPECT_EQ(result, c.result) << c.code;
        EXPECT_EQ(xml, c.xml) << c.code;
    }
}

// A frame that reads a request undecoded runs the worker on the request as
// it was made, whatever the road, and logs no decode line.
TEST_F(XmlFrameTest, AFrameMayReadARequestThatDoesNotDecode) {
    constexpr auto generic =
        XmlFrame::generic("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem).readsUndecoded();
    constexpr auto console =
        XmlFrame::console("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem).readsUndecoded();
    // The middle frame would answer a failed decode as the worker's failure and return 0. Its
    // worker must still run, so an unread request does not count as a layer failure there.
    const XmlFrame frames[] = {generic, generic.onLayerFailure(kXmlAnsweredStepCodes), console};
    for (const XmlFrame& frame : frames) {
        for (const bool decodes : {true, false}) {
            std::string xml = jobLogsRequest(decodes);
            App::GetJobLogsRequest decoded;
            EvLogCapture capture;
            int64_t jobId = -1;
            const long result = runXmlFrame(frame, &info, xml, &decoded, [&](XmlCall& call) {
                // Read through the captured object, which the frame fills before it calls the
                // worker. It gives 3 after a decode and 0 when the fields were left unset; -1
                // would mean that the worker did not run.
                jobId = decoded.getint64(App::GetJobLogsRequestFields::jobId);
                call.xml = "<answered/>";
                return 0L;
            });
            // The array holds no names, so the description is put together from the descriptor's
            // own flags.
            const std::string what = std::string(frame.console() ? "console " : "generic ") +
                                     (frame.decodeAnswer.asAnswered ? "answering its layer " : "") +
                                     (decodes ? "decoded" : "undecoded");
            EXPECT_EQ(jobId, decodes ? 3 : 0) << what;
            EXPECT_FALSE(capture.contains("unserialize")) << what;
            EXPECT_EQ(result, 0) << what;
            EXPECT_EQ(xml, "<answered/>") << what;
        }
    }
}

// An unanswered frame leaves the text as the road left it: a request that
// does not decode stays as it came, the worker's text after its failure.
TEST_F(XmlFrameTest, AnUnansweredFrameLeavesTheText) {
    constexpr auto frame =
        XmlFrame::unanswered("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    for (const bool decodes : {true, false}) {
        std::string xml = decodes ? request() : std::string("<<not xml");
        EVGui::GetWebServerListReq decoded;
        const long result = runXmlFrame(frame, &info, xml, &decoded, [](XmlCall& call) {
            // Together with the failing code 6 this shows the difference to an answering frame,
            // whose failure writer would have replaced the text.
            call.xml = "<left/>";
            return 6L;
        });
        EXPECT_EQ(result, decodes ? 6 : kXmlUnserializeFailed) << decodes;
        EXPECT_EQ(xml, decodes ? "<left/>" : "<<not xml") << decodes;
    }
}

// A frame that decodes on call runs the worker first; the worker's decode
// answers 0 with the request filled, or the descriptor's code and text after
// the decode line, and the worker answers it.
TEST_F(XmlFrameTest, AFrameMayDecodeWhenTheWorkerAsks) {
    constexpr auto frame = XmlFrame::generic("XmlFrameTest")
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .decodesOnCall()
                               .lines(kDefaultLines.withDecode("Not decoded [%s]"))
                               .onDecodeFailure({kXmlFailureCode, "no request"});
    for (const bool decodes : {true, false}) {
        std::string xml = jobLogsRequest(decodes);
        App::GetJobLogsRequest decoded;
        EvLogCapture capture;
        // Starts as true, so the expectation that the field was unset also fails if the worker
        // never runs.
        bool setBefore = true;
        long decodeResult = -1;
        std::string decodeText;
        const long result = runXmlFrame(frame, &info, xml, &decoded, [&](XmlCall& call) {
            setBefore = decoded.isSet(App::GetJobLogsRequestFields::jobId);
            // The request is still undecoded up to here. The call fills `decoded` and returns 0,
            // or returns 1 and puts "no request" in call.text.
            decodeResult = call.decode();
            decodeText = call.text;
            call.xml = "<answered/>";
            // A failed decode on call does not fail the frame by itself: the worker returns 0, and
            // its text becomes the answer.
            return 0L;
        });
        EXPECT_FALSE(setBefore) << decodes;
        EXPECT_EQ(decodeResult, decodes ? 0 : 1) << decodes;
        EXPECT_EQ(decodeText, decodes ? "" : "no request") << decodes;
        EXPECT_EQ(decoded.getint64(App::GetJobLogsRequestFields::jobId), decodes ? 3 : 0) << decodes;
        EXPECT_EQ(capture.contains("Not decoded [<<not xml]"), !decodes) << decodes;
        EXPECT_EQ(result, 0) << decodes;
        EXPECT_EQ(xml, "<answered/>") << decodes;
    }
}

// A line set may name the level its lines are logged at.
TEST_F(XmlFrameTest, ALineSetMayNameItsLevel) {
    // The null entry leaves the start's line as it was, and `at` sets the level for the set. One
    // descriptor can therefore be used for both steps below.
    constexpr auto frame = XmlFrame::ownCode("XmlFrameTest", encodeKZGuiGenericAnswer)
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .lines(XmlLines{nullptr, "not decoded", "not encoded"}.at(EvDebug::kUnlevelled))
                               .onDecodeFailure({kXmlFailureCode, kXmlNoText});
    for (const bool decodes : {true, false}) {
        std::string xml = decodes ? request() : std::string("<<not xml");
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        // When the request decodes, the worker fails with 2 and its failure answer cannot be
        // encoded, which logs the encode line. When it does not decode, encoding works and the
        // decode line is the one logged.
        FkMessageTestHooks::failSerialize(decodes);
        runXmlFrame(frame, &info, xml, &decoded, [](XmlCall&) { return 2L; });
        FkMessageTestHooks::failSerialize(false);
        const char* line = decodes ? "not encoded" : "not decoded";
        size_t found = 0;
        for (const EvLogLine& logged : capture.lines()) {
            if (logged.text != line) continue;
            ++found;
            EXPECT_EQ(logged.level, EvDebug::kUnlevelled) << line;
        }
        // Counting catches a line that is logged twice, which a mere search would miss.
        EXPECT_EQ(found, 1u) << line;
    }
}

// A line set names the console road's lines; a line it leaves null keeps the
// one the descriptor had.
TEST_F(XmlFrameTest, LineSetsNameTheConsoleLines) {
    constexpr auto console = XmlFrame::console("XmlFrameTest").sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);
    const std::string start = std::to_string(FkError::InitializeFailed);
    const std::string decode = std::to_string(FkError::MalformedXml);
    // The placeholders decide what a decode line reports: %d takes the error code, %s the
    // request's text and %zu its length, 9 for "<<not xml". The named sets differ from the default
    // in the first word: "ErrorCode", "Error" or "Errorcode". In the last row the second set names
    // a decode line alone, so the start keeps the line of the first set.
    struct Case {
        const char* what;
        XmlFrame frame;
        bool failInitialize;
        std::string line;
    } cases[] = {
        {"default start", console, true, "ErrorCode [" + start + "] returned from FkMessageBase::Initialize."},
        {"default decode", console, false, "ErrorCode [" + decode + "] returned from unserialize."},
        {"named set", console.lines(kErrorLines), false, "Error [" + decode + "] returned from unserialize."},
        {"a line of its own, request text", console.lines(kErrorcodeLines.withDecode("Bad [%d] [%s]")), false,
         "Bad [" + decode + "] [<<not xml]"},
        {"the request's size", console.lines(kErrorLines.withDecode("Bad of [%zu] bytes")), false, "Bad of [9] bytes"},
        {"the set's other lines stay", console.lines(kErrorcodeLines.withDecode("Bad [%d] [%s]")), true,
         "Errorcode [" + start + "] returned from FkMessageBase::Initialize."},
        {"a partial set keeps the earlier lines", console.lines(kErrorLines).lines(XmlLines{}.withDecode("Bad [%d]")),
         true, "Error [" + start + "] returned from FkMessageBase::Initialize."},
    };
    for (const Case& c : cases) {
        std::string xml = c.failInitialize ? request() : std::string("<<not xml");
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        FkMessageTestHooks::failInitialize(c.failInitialize);
        runXmlFrame(c.frame, &info, xml, &decoded, [](XmlCall&) { return 0L; });
        FkMessageTestHooks::failInitialize(false);
        EXPECT_TRUE(capture.contains(c.line)) << c.what;
    }
}

// The descriptor's failure line comes before every failure's answer, the
// frame's and the worker's, with the failure's text; a success logs none.
TEST_F(XmlFrameTest, AFailureLineIsLoggedBeforeEveryFailure) {
    constexpr auto frame = XmlFrame::generic("XmlFrameTest")
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .failureLine(7, "failed with [%s]");
    // The line carries the text of the failure and not its code, so the three failures are told
    // apart by what stands in the brackets. respondGeneric with nothing wrong is a success and
    // must log no such line.
    struct Case {
        const char* what;
        std::string request;
        std::function<long(XmlCall&)> worker;
        const char* line;  // null: none
    } cases[] = {
        {"the decode", "<<not xml", [](XmlCall&) { return 0L; }, "failed with [XML Message unserilization failed]"},
        {"the worker's code", request(), [](XmlCall& call) { return call.fail(std::string("no disk")); },
         "failed with [no disk]"},
        {"an answered failure", request(), [](XmlCall& call) { return call.answerFailure(3, "gone"); },
         "failed with [gone]"},
        {"a generic answer", request(), [](XmlCall& call) { return call.respondGeneric(); }, nullptr},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        runXmlFrame(frame, &info, xml, &decoded, c.worker);
        std::vector<EvLogLine> logged;
        for (const EvLogLine& line : capture.lines())
            if (line.text.rfind("failed with", 0) == 0) logged.push_back(line);
        // An ASSERT, because logged[0] is read below and must exist.
        ASSERT_EQ(logged.size(), c.line ? 1u : 0u) << c.what;
        if (!c.line) continue;
        EXPECT_EQ(logged[0].text, c.line) << c.what;
        EXPECT_EQ(logged[0].level, 7) << c.what;
        EXPECT_EQ(logged[0].tag, "XmlFrameTest") << c.what;
    }
}

// The descriptor's commit line comes after the frame's own when the commit
// fails, with the database's text; a worker's failure, rolled back, and a
// success log none.
TEST_F(XmlFrameTest, ACommitLineIsLoggedForAFailedCommitAlone) {
    constexpr auto frame = XmlFrame::generic("XmlFrameTest")
                               .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                               .owned()
                               .commitFailureLine(7, "commit refused [%s]");
    std::string error;
    // Parent 3 lets the last case commit, while parent 0 in the first stays missing.
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO FrameParent (id) VALUES (3)", {}, &error), 0) << error;
    // The four ways a worker's transaction can end here: a refused commit, a failure the worker
    // answered, a failure code it returned, and a commit that succeeds. The first alone must
    // produce the descriptor's line.
    struct Case {
        const char* what;
        std::function<long(XmlCall&)> worker;
        bool logged;
    } cases[] = {
        // parentId 0 has no parent row: the deferred check fails at commit.
        {"a failed commit", [](XmlCall& call) { return insertRow(call, 0); }, true},
        {"an answered failure", [](XmlCall& call) { return call.answerFailure(3, "gone"); }, false},
        {"the worker's code", [](XmlCall& call) { return call.fail(std::string("no disk")); }, false},
        {"a commit", [](XmlCall& call) { return insertRow(call, 3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string xml = request();
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        runXmlFrame(frame, &info, xml, &decoded, c.worker);
        std::vector<EvLogLine> logged;
        // Positions count from 1, so 0 means that the line was not found and the order check below
        // can require both.
        size_t frameLine = 0, commitLine = 0, at = 0;
        for (const EvLogLine& line : capture.lines()) {
            ++at;
            if (line.text.rfind("commit failed: ", 0) == 0) frameLine = at;
            if (line.text.rfind("commit refused", 0) == 0) {
                logged.push_back(line);
                commitLine = at;
            }
        }
        ASSERT_EQ(logged.size(), c.logged ? 1u : 0u);
        if (!c.logged) continue;
        // The text in the brackets must equal the message in the answer, so log and caller get the
        // same words from the database.
        EXPECT_EQ(logged[0].text, "commit refused [" + genericResponse(xml).second + "]");
        EXPECT_EQ(logged[0].level, 7);
        EXPECT_EQ(logged[0].tag, "XmlFrameTest");
        // The first condition matters: a missing frame line would leave 0, which is also smaller
        // than the commit line's position.
        EXPECT_TRUE(frameLine > 0 && frameLine < commitLine) << "the frame's own line first";
    }
}

// On a start with a writer of its own, the request's own response answers
// the failures the worker answered; the frame's own keep the start's writer.
TEST_F(XmlFrameTest, TheOwnResponseAnswersTheWorkersFailuresOnAnyStart) {
    // `answer` adds a second writer beside the one the start brought. App is registered because
    // the added writer answers with that set's class.
    const auto frame = XmlFrame::generic("XmlFrameTest")
                           .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, App::RegisterSubsystem)
                           .answer(encodeAppGenericAnswer);
    using Answer = std::pair<int64_t, std::string>;
    // `read` picks the class used to decode the answer and so also checks which writer was used. A
    // failure given to answerFailure comes back as App with result 0. A code returned by `fail`
    // comes back as KZGui with result 1, like the frame's own failures.
    struct Case {
        const char* what;
        std::string request;
        std::function<long(XmlCall&)> worker;
        long result;
        Answer (*read)(const std::string&);
        Answer answer;
    } cases[] = {
        {"answered by the worker",
         request(),
         [](XmlCall& call) { return call.answerFailure(4, "taken"); },
         0,
         appGenericResponse,
         {4, "taken"}},
        {"the frame's decode",
         "<<not xml",
         [](XmlCall&) { return 0L; },
         kXmlUnserializeFailed,
         genericResponse,
         {kXmlUnserializeFailed, kUnserializeFailedText}},
        {"the worker's code",
         request(),
         [](XmlCall& call) { return call.fail(std::string("no disk")); },
         1,
         genericResponse,
         {1, "no disk"}},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        EVGui::GetWebServerListReq decoded;
        EXPECT_EQ(runXmlFrame(frame, &info, xml, &decoded, c.worker), c.result) << c.what;
        EXPECT_EQ(c.read(xml), c.answer) << c.what;
    }
}

// An empty response of a class answers every failure, and the request's text
// never stays behind.
TEST_F(XmlFrameTest, AnEmptyResponseAnswersEveryFailure) {
    for (const bool decodes : {true, false}) {
        std::string xml = decodes ? request() : std::string("<<not xml");
        long result = run(
            xml, [](XmlCall&) { return 5L; }, nullptr, emptyResponseFailure<KZGui::GenericResp>);
        EXPECT_EQ(result, decodes ? 5 : kXmlUnserializeFailed);
        // The answer is the same in both passes and carries neither code nor text, so the returned
        // number is the one thing that tells the failures apart.
        EXPECT_EQ(xml, KZGui::GenericResp().getSerializedXMLString()) << decodes;
    }
}

// A response built by hand with its generic response of `Generic` in
// `field` (on success too when `onSuccess`).
template <class Response, class Generic, const FkField& field, const FkField& codeField, const FkField& textField,
          bool onSuccess = true>
std::string builtNested(long code, const std::string& text) {
    Response response;
    // Without `onSuccess` a code of 0 leaves the field unset, so the response is written without
    // any nested element.
    if (onSuccess || code != 0) {
        Generic generic;
        generic.setint64(codeField, code);
        // An empty text is left out, not written as an empty attribute; the writer under test has
        // to make the same choice for the bytes to match.
        if (!text.empty()) generic.setstring(textField, text);
        response.setObjectAccessor(field, generic);
    }
    return response.getSerializedXMLString();
}

// A response with its set's generic response nested in a field, as a
// request's own answer: the bytes of that response built by hand, for each
// set and on every road; nested only on failure when the writer says so.
TEST_F(XmlFrameTest, TheNestedGenericAnswerWritesTheResponseWithItsGenericResponse) {
    using Writer = int (*)(long, const std::string&, std::string&);
    using Build = std::string (*)(long, const std::string&);
    // `writer` and `expected` take the same code and text, so each row compares one writer with
    // its hand-built twin. `expected` does not go through the writers at all.
    struct Case {
        const char* what;
        Writer writer;
        Build expected;
        long code;
        std::string text;
    };
    namespace AppG = App::GenericRespFields;
    namespace EVGuiG = EVGui::GenericRespFields;
    namespace ApiG = Api::GenericRespFields;
    // With no setter named, the writer nests App's generic response; the EVGui and Api writers
    // below have to name theirs.
    const Writer app = encodeNestedGenericAnswer<App::SybBrowseResp, App::SybBrowseRespFields::error>;
    const Build appBuilt = builtNested<App::SybBrowseResp, App::GenericResp, App::SybBrowseRespFields::error,
                                       AppG::errorCode, AppG::errorMessage>;
    const Writer onFailure =
        encodeNestedGenericAnswer<App::SalesforceDiscoverResp, App::SalesforceDiscoverRespFields::response,
                                  setNestedAppGenericResponse, NestedWhen::OnFailure>;
    const Build onFailureBuilt =
        builtNested<App::SalesforceDiscoverResp, App::GenericResp, App::SalesforceDiscoverRespFields::response,
                    AppG::errorCode, AppG::errorMessage, false>;
    const Writer evGui =
        encodeNestedGenericAnswer<EVGui::SnapBackupOperationResponse,
                                  EVGui::SnapBackupOperationResponseFields::response, setNestedEVGuiGenericResponse>;
    const Build evGuiBuilt =
        builtNested<EVGui::SnapBackupOperationResponse, EVGui::GenericResp,
                    EVGui::SnapBackupOperationResponseFields::response, EVGuiG::errorCode, EVGuiG::errorMessage>;
    // Api's generic response keeps its text in errorString where the other two sets use
    // errorMessage, so the hand-built twin names that field.
    const Writer api =
        encodeNestedGenericAnswer<Api::GetNonTopologyFWConfiguredCGList,
                                  Api::GetNonTopologyFWConfiguredCGListFields::response, setNestedGenericResponse>;
    const Build apiBuilt =
        builtNested<Api::GetNonTopologyFWConfiguredCGList, Api::GenericResp,
                    Api::GetNonTopologyFWConfiguredCGListFields::response, ApiG::errorCode, ApiG::errorString>;
    // The text with "<", "&" and quotes checks the escaping inside the nested element. The row
    // that succeeds with the text "Success" expects that text to disappear, since nothing is
    // nested for code 0 there.
    const Case cases[] = {
        {"App, success", app, appBuilt, 0, ""},
        {"App, failure with a text", app, appBuilt, 4, "no <disk> & \"more\""},
        {"App, failure without a text", app, appBuilt, 4, ""},
        {"App on failure only, success", onFailure, onFailureBuilt, 0, "Success"},
        {"App on failure only, failure", onFailure, onFailureBuilt, 9, "refused"},
        {"EVGui, success", evGui, evGuiBuilt, 0, ""},
        {"EVGui, failure", evGui, evGuiBuilt, 7, "taken"},
        {"Api, success", api, apiBuilt, 0, ""},
        {"Api, failure", api, apiBuilt, 7, "taken"},
    };
    for (const Case& c : cases) {
        std::string xml = "left over";
        EXPECT_EQ(c.writer(c.code, c.text, xml), 0) << c.what;
        EXPECT_EQ(xml, c.expected(c.code, c.text)) << c.what;
    }
    FkMessageTestHooks::failSerialize(true);
    std::string xml = "left over";
    const int failed = app(4, "taken", xml);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_NE(failed, 0);
    // A writer that fails leaves its target untouched; emptying the answer is the frame's part.
    EXPECT_EQ(xml, "left over");
}

// The empty response of a class as a request's own answer: every failure
// answers it, and one that cannot be encoded gets the frame's line and no
// answer.
TEST_F(XmlFrameTest, TheEmptyAnswerOfAClassAnswersEveryFailure) {
    // Here the empty response is the writer of an ownResponse frame, so it answers the frame's
    // decode as well as the worker's failures, whichever way the worker reports them.
    const auto frame = XmlFrame::ownResponse("XmlFrameTest", encodeEmptyAnswer<KZGui::GenericResp>)
                           .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                           .lines(kDefaultLines.withEncode("not encoded [%d]"));
    struct Case {
        const char* what;
        std::string request;
        std::function<long(XmlCall&)> worker;
        bool failEncoding;
    } cases[] = {
        {"answered by the worker", request(), [](XmlCall& call) { return call.answerFailure(4, "taken"); }, false},
        {"the worker's code", request(), [](XmlCall& call) { return call.fail(std::string("no disk")); }, false},
        {"the frame's decode", "<<not xml", [](XmlCall&) { return 0L; }, false},
        {"not encoded", request(), [](XmlCall& call) { return call.answerFailure(4, "taken"); }, true},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        EVGui::GetWebServerListReq decoded;
        EvLogCapture capture;
        FkMessageTestHooks::failSerialize(c.failEncoding);
        runXmlFrame(frame, &info, xml, &decoded, c.worker);
        // Must be off before the expectation, which encodes a response itself to compare with.
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(xml, c.failEncoding ? "" : KZGui::GenericResp().getSerializedXMLString()) << c.what;
        EXPECT_EQ(capture.contains("not encoded ["), c.failEncoding) << c.what;
    }
}

// The whole content of a generic answer. Comparing the detail fields too means that a failure
// without a detail has to leave them at 0 and empty.
struct Answered {
    int64_t code;
    std::string text;
    int64_t detailCode;
    std::string detailText;
    bool operator==(const Answered& o) const {
        return code == o.code && text == o.text && detailCode == o.detailCode && detailText == o.detailText;
    }
};

// Reads the detail fields as well, which genericResponse leaves out. Like that helper, it reports
// a text that does not decode and carries on.
Answered answered(const std::string& xml) {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    namespace F = KZGui::GenericRespFields;
    return {response.getint64(F::errorCode), response.getstring(F::errorMessage), response.getint64(F::f3_6),
            response.getstring(F::f4_7)};
}

TEST_F(XmlFrameTest, EveryFailureRoadRollsBackAndAnswersOnce) {
    // `result` is 0 for each worker that ends in answerFailure, whatever code stands in the
    // answer, and the worker's own code when it returns one. A result of 0 therefore does not mean
    // that the rows were stored.
    struct Case {
        const char* what;
        XmlFailureWriter writer;
        std::function<long(XmlCall&)> answer;
        long result;
        Answered expected;
    } cases[] = {
        {"worker returns its code",
         genericFailure,
         [](XmlCall& call) {
             // Each line-break character becomes one space, so the pair "\r\n" leaves two spaces
             // in the expected text.
             call.text = "two\r\nlines";
             return 7L;
         },
         7,
         {7, "two  lines", 0, ""}},
        {"answerFailure",
         genericFailure,
         [](XmlCall& call) { return call.answerFailure(0xB0005, "not\nallowed"); },
         0,
         {0xB0005, "not allowed", 0, ""}},
        {"answerFailure with a detail",
         directoryFailure,
         [](XmlCall& call) { return call.answerFailure(0xB0006, "refused", 3, "the provider is gone"); },
         0,
         {0xB0006, "refused", 3, "the provider is gone"}},
        {"directory dispatch: a failure the handler answered",
         directoryDispatchFailure,
         [](XmlCall& call) { return call.answerFailure(0xA0001, "no\nproxy", 2, "the proxy"); },
         0,
         {0xA0001, "no proxy", 2, "the proxy"}},
        {"directory dispatch: the handler's own code",
         directoryDispatchFailure,
         [](XmlCall& call) {
             // This writer does not pass on a code the worker returned: the answer holds 0xB0006
             // with a fixed message, and "the batch failed" does not appear in it. The frame still
             // returns -1.
             call.text = "the batch failed";
             return -1L;
         },
         -1,
         {0xB0006, EvEvent().evPrintf(Msg::RequestNotCompleted), 0, ""}},
        {"console answerFailure",
         consoleFailure,
         [](XmlCall& call) { return call.answerFailure(5, "stopped"); },
         0,
         {5, "stopped", 0, ""}},
        {"console fail",
         consoleFailure,
         [](XmlCall& call) { return call.fail(std::string("no way")); },
         1,
         {1, "no way", 0, ""}},
    };
    std::string error;
    // With parent 3 in place the rows could be committed, so their absence afterwards is due to
    // the rollback and not to a refused commit.
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO FrameParent (id) VALUES (3)", {}, &error), 0) << error;
    for (const Case& c : cases) {
        std::string xml = request();
        long result = run(
            xml,
            [&](XmlCall& call) {
                // Each worker first writes a row that is valid, to have something for the failure
                // to undo.
                EXPECT_EQ(insertRow(call, 3), 0);
                return c.answer(call);
            },
            nullptr, c.writer);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(answered(xml), c.expected) << c.what << ": " << xml;
        EXPECT_EQ(rowCount(), 0) << c.what << ": the rows written before the failure are gone";
    }
}

TEST_F(XmlFrameTest, ATransactionThatCannotStartIsAnswered) {
    for (XmlFailureWriter writer : {genericFailure, consoleFailure}) {
        std::string xml = request();
        long result;
        {
            // Another connection holds the lock while the frame tries to open its transaction. The
            // block ends before the answer is read, so the lock covers nothing but the run.
            HeldDatabaseLock lock(dbPath());
            result = run(
                xml, [](XmlCall&) { return 0L; }, nullptr, writer);
        }
        EXPECT_FALSE(workerRan);
        EXPECT_NE(result, 0);
        const Answered answer = answered(xml);
        // The console writer answers its usual 1 and the generic one the database's code. That
        // code is narrowed to 32 bits before it is compared with the answer.
        EXPECT_EQ(answer.code, writer == consoleFailure ? 1 : static_cast<int32_t>(result)) << xml;
        EXPECT_NE(answer.text, "") << "the database's text";
    }
}

}  // namespace xml_frame_test
