// The failed items and the logs of a job, through the handler table, on the
// server database, the Reports folder and the platform settings.

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace job_reports_test {

namespace fs = std::filesystem;
using Answer = std::pair<long long, std::string>;

// Job 900 of subclient 51 (client 5) with three failed items recorded, job
// 901 without a subclient; user 1 the administrator, user 7 no one.
class JobReportsTest : public ServerDbTest {
protected:
    // The base class runs first because the seeds and sql() need its database. The Reports folder
    // is created under the home directory that the settings then name.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(7, "Ann", "ann");
        seedClient(5, "laptop");
        // The id is fixed at 51 because the job rows below refer to it as their appId.
        seedSubclient(5, 33, 1, 1, "default").id(51);
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (900, 2, 51), (901, 2, 0)");
        sql("INSERT INTO JMBkpStats (jobId, halvornId, appId, appType) VALUES (900, 2, 51, 33), (901, 2, 0, 0)");
        // Each item tests one part of the cleaning: the path stays whole, 'x' is dropped as a
        // single character, "ab\r" loses its carriage return, and "\r\f\r" has just one character
        // left without its carriage returns. The last two are bound as parameters so that the
        // control characters arrive unchanged.
        sql("INSERT INTO JMFailedItems (jobId, seq, item) VALUES (900, 1, '/home/a.txt'), (900, 2, 'x'), "
            "(900, 3, ?1), (900, 4, ?2)",
            {std::string("ab\r"), std::string("\r\f\r")});
        // The doubled quote is SQL's way to write one, so the stored text is: a < b & "c" it's. It
        // holds characters that need escaping in an XML attribute.
        sql("INSERT INTO JMJobLogLines (jobId, seq, line) VALUES (900, 1, 'started'), (900, 2, 'a < b & \"c\" it''s')");
        fs::create_directories(tempDir().file("home/Reports"));
        settings("[Base]\ndOMBRELHOME = " + tempDir().file("home") + "\n");
    }
    void TearDown() override {
        // The settings file lies in this test's temporary folder, so its path is cleared before
        // the base class tears down; a later test must not find it still set.
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    void settings(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed over. Each call replaces the whole text, so a setting
        // left out is gone.
        std::ofstream(tempDir().file("platform.ini")) << text;
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }

    static App::GetFailedItemRequest failedItems(long long jobId) {
        App::GetFailedItemRequest request;
        // A job id of 0 leaves the field out of the request, which is how the "no job id" case is
        // made.
        if (jobId) request.setint64(App::GetFailedItemRequestFields::jobId, jobId);
        return request;
    }

    // The items, or the code and the text of a failure.
    std::pair<Answer, std::vector<std::string>> ask(const App::GetFailedItemRequest& request) {
        namespace Response = App::GetFailedItemResponseFields;
        const XmlAnswer answer = callXml("onMsgGetFailedItemRequest", request, envelope);
        EXPECT_EQ(answer.result, 0);
        // Success and failure come in the same message, so the code, the text and the items can be
        // returned together, and a failure can be checked for an empty list.
        auto response = answer.decode<App::GetFailedItemResponse>();
        return {{response.getint64(Response::errorCode), response.getstring(Response::errorText)},
                *response.getliststring(Response::failedItems, true)};
    }

    // Shared by the calls of one test; a test sets the user id where the caller matters, and it
    // stays set for the calls that follow.
    Envelope envelope;
};

TEST_F(JobReportsTest, TheFailedItemsAreTheReportsCleanedLinesAndTheReportGoes) {
    const auto [answer, items] = ask(failedItems(900));
    EXPECT_EQ(answer, (Answer{0, ""}));
    EXPECT_EQ(items, (std::vector<std::string>{"/home/a.txt", "ab"})) << "one-character and CR-only lines go";
    // The folder was created in SetUp and still has to exist here, as is_empty throws on a missing
    // path.
    EXPECT_TRUE(fs::is_empty(tempDir().file("home/Reports"))) << "the report file is removed";
}

// A failed item's name that is not UTF-8 or holds a character XML does not
// is answered with U+FFFD in its place, in a well-formed answer.
TEST_F(JobReportsTest, ANameXmlCannotHoldIsAnsweredWithTheReplacementCharacter) {
    // The first name ends in a lead byte with nothing after it, the second holds two control
    // characters, and the third has a valid three-byte character followed by FF, which never
    // occurs in UTF-8.
    sql("INSERT INTO JMFailedItems (jobId, seq, item) VALUES (900, 5, ?1), (900, 6, ?2), (900, 7, ?3)",
        {std::string("/home/caf\xC3"), std::string("/home/x\x01y\x1B"), std::string("/home/\xE4\xB8\xAD\xFF")});
    const XmlAnswer answer = callXml("onMsgGetFailedItemRequest", failedItems(900), envelope);
    EXPECT_EQ(answer.result, 0);
    // Checked on the raw text before decoding; an empty string means no fault was found.
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
    namespace Response = App::GetFailedItemResponseFields;
    auto response = answer.decode<App::GetFailedItemResponse>();
    EXPECT_EQ((Answer{response.getint64(Response::errorCode), response.getstring(Response::errorText)}),
              (Answer{0, ""}));
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // Each bad byte or control character gives one replacement, and the valid three-byte character
    // beside FF is kept.
    EXPECT_EQ(*response.getliststring(Response::failedItems, true),
              (std::vector<std::string>{"/home/a.txt", "ab", "/home/caf" + r, "/home/x" + r + "y" + r,
                                        "/home/\xE4\xB8\xAD" + r}));
}

TEST_F(JobReportsTest, EachFailureAnswersCodeOneWithItsText) {
    // An empty settings text means that the settings stay as they are, not that they are cleared.
    struct Case {
        const char* name;
        long long jobId;
        std::string settings;
        std::string text;
    };
    const std::string reports = tempDir().file("home") + "/Reports";
    // Order matters: the first three cases need the home directory from SetUp, and the last two
    // replace it. Job 902 has no rows, 901 has rows with appId 0, and the last two use the good
    // job 900 so that only the directory can fail.
    const Case cases[] = {
        {"no job id", 0, "", "JobId is not available in input XML. Please give valid jobId"},
        {"a running job has no statistics", 902, "",
         "Input jobId is not valid OR the job may be in progress. Please give valid jobId"},
        {"a job of no subclient", 901, "", "Input jobId is not associated with any subclient. Please give valid jobId"},
        {"no home directory", 900, "[Base]\n", "Failed to identify ombrel home directory."},
        {"no Reports folder", 900, "[Base]\ndOMBRELHOME = " + tempDir().file("elsewhere") + "\n",
         "Reports directory [" + tempDir().file("elsewhere") + "/Reports] is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.settings.empty()) settings(c.settings);
        const auto [answer, items] = ask(failedItems(c.jobId));
        EXPECT_EQ(answer, (Answer{1, c.text}));
        EXPECT_EQ(items, std::vector<std::string>{});
    }
    // The decoder's failure logs its own line, not the text again.
    EvLogCapture log;
    // The settings are still those of the last case, whose Reports folder does not exist, yet the
    // decoder's text is answered: the home setting must be present by then, but the folder is not
    // yet looked at.
    auto undecoded =
        callXmlText("onMsgGetFailedItemRequest", "not a message", envelope).decode<App::GetFailedItemResponse>();
    EXPECT_EQ(undecoded.getstring(App::GetFailedItemResponseFields::errorText),
              "Error in unserializing input XML. Please see log file.");
    EXPECT_TRUE(log.contains("Unserialize Failed.Input XML[not a message]"));
    EXPECT_FALSE(log.contains("[Error in unserializing input XML. Please see log file.]"));
}

// A request that does not decode answers code 1 and the decoder's text after
// its line; the failed items read the home setting first, whose failure wins.
TEST_F(JobReportsTest, AnUndecodableRequestIsAnsweredInTheResponse) {
    struct Case {
        const char* handler;
        bool home;
        Answer answer;
        bool decodeLine;
    };
    const std::string undecoded = "Error in unserializing input XML. Please see log file.";
    // The second case has both faults at once. The home directory's text is answered and no decode
    // line is logged, which shows that decoding was not reached.
    const Case cases[] = {
        {"onMsgGetFailedItemRequest", true, {1, undecoded}, true},
        {"onMsgGetFailedItemRequest", false, {1, "Failed to identify ombrel home directory."}, false},
        {"onMsgGetJobLogsRequest", true, {1, undecoded}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.home ? "" : ", no home"));
        // Written anew in every round, or the missing home of the second case would carry over
        // into the third.
        settings(c.home ? "[Base]\ndOMBRELHOME = " + tempDir().file("home") + "\n" : "[Base]\n");
        EvLogCapture log;
        const XmlAnswer answer = callXmlText(c.handler, "not a message", envelope);
        EXPECT_EQ(answer.result, 0);
        Answer got;
        // The two handlers answer different messages, so each reply is decoded as its own type
        // before the code and text are compared.
        if (std::string(c.handler) == "onMsgGetJobLogsRequest") {
            const auto response = answer.decode<App::GetJobLogsResponse>();
            got = {response.getint64(App::GetJobLogsResponseFields::errorCode),
                   response.getstring(App::GetJobLogsResponseFields::errorText)};
        } else {
            const auto response = answer.decode<App::GetFailedItemResponse>();
            got = {response.getint64(App::GetFailedItemResponseFields::errorCode),
                   response.getstring(App::GetFailedItemResponseFields::errorText)};
        }
        EXPECT_EQ(got, c.answer);
        // Comparing with the flag checks both ways: the line must be there in the first and third
        // cases and must be absent in the second.
        EXPECT_EQ(log.contains("Unserialize Failed.Input XML[not a message]"), c.decodeLine);
    }
}

// An encoder that cannot start answers 1 and no text: the request never stays as the answer.
TEST_F(JobReportsTest, AnEncoderThatCannotStartAnswersOneAndNoText) {
    App::GetJobLogsRequest logs;
    logs.setint64(App::GetJobLogsRequestFields::jobId, 77);
    // The hook covers both calls and is taken back before the checks, so it does not reach beyond
    // them.
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer items = callXml("onMsgGetFailedItemRequest", failedItems(900), envelope);
    const XmlAnswer jobLogs = callXml("onMsgGetJobLogsRequest", logs, envelope);
    FkMessageTestHooks::failInitialize(false);
    // Here the failure shows in the result, whereas the other failures in these tests return 0 and
    // carry code and text in the response.
    EXPECT_EQ(items.result, 1);
    EXPECT_EQ(items.xml, "");
    EXPECT_EQ(jobLogs.result, 1);
    EXPECT_EQ(jobLogs.xml, "");
}

// Log lines stored with what XML 1.0 cannot hold (control characters, bytes
// that are not UTF-8) are answered with U+FFFD in their place, and a tab or
// a line end by reference, as the encoder writes them: well-formed.
TEST_F(JobReportsTest, LogLinesXmlCannotHoldAreAnsweredAsTheEncoderWritesThem) {
    // E9 and C3 each start a sequence that the next byte does not continue. EF BF BE is correct
    // UTF-8 for U+FFFE, a character XML 1.0 excludes, so its three bytes become one replacement
    // while each of the other two bytes gets its own.
    sql("INSERT INTO JMJobLogLines (jobId, seq, line) VALUES (900, 3, ?1), (900, 4, ?2)",
        {std::string("copy\x01\x1B done\tin\r\n"), std::string("caf\xE9 \xC3( \xEF\xBF\xBE")});
    App::GetJobLogsRequest request;
    request.setint64(App::GetJobLogsRequestFields::jobId, 900);
    envelope->userId = 1;
    const XmlAnswer logs = callXml("onMsgGetJobLogsRequest", request, envelope);
    EXPECT_EQ(logs.result, 0);
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The raw text is compared because decoding would hide the references. They matter: an XML
    // parser turns a literal tab or line end in an attribute into a space, but keeps one written
    // as a reference.
    EXPECT_EQ(logs.xml,
              "<JobLogs jobId=\"900\"><Line text=\"started\" /><Line text=\"a &lt; b &amp; &quot;c&quot; "
              "it&apos;s\" /><Line text=\"copy" +
                  r + r + " done&#9;in&#13;&#10;\" /><Line text=\"caf" + r + " " + r + "( " + r + "\" /></JobLogs>");
    EXPECT_EQ(xmlFault(logs.xml), "") << logs.xml;
}

TEST_F(JobReportsTest, TheLogsGoToWhomTheJobIsVisible) {
    App::GetJobLogsRequest request;
    request.setint64(App::GetJobLogsRequestFields::jobId, 900);
    // Without a locale (request value 0) and in a console's locale alike.
    Envelope console;
    console.console(1);
    // Pointers are used so that the user id is set on the envelopes themselves and not on copies.
    // The same text is expected from both.
    for (Envelope* caller : {&envelope, &console}) {
        (*caller)->userId = 1;
        const XmlAnswer logs = callXml("onMsgGetJobLogsRequest", request, *caller);
        EXPECT_EQ(logs.result, 0);
        EXPECT_EQ(
            logs.xml,
            "<JobLogs jobId=\"900\"><Line text=\"started\" /><Line text=\"a &lt; b &amp; &quot;c&quot; it&apos;s\" />"
            "</JobLogs>");
    }

    // Only the user changes; job 900 and the request are those that were just answered with the
    // logs.
    envelope->userId = 7;
    const auto refused = callXml("onMsgGetJobLogsRequest", request, envelope).decode<App::GetJobLogsResponse>();
    EXPECT_EQ(refused.getint64(App::GetJobLogsResponseFields::errorCode), Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
    EXPECT_EQ(refused.getstring(App::GetJobLogsResponseFields::errorText),
              "User do not have rights to view job Logs for specified job. ");

    envelope->userId = 1;
    // No row is seeded for job 77, so even the administrator gets the permission code: by the code
    // alone, an unknown job cannot be told from a forbidden one.
    request.setint64(App::GetJobLogsRequestFields::jobId, 77);
    const auto unknown = callXml("onMsgGetJobLogsRequest", request, envelope).decode<App::GetJobLogsResponse>();
    EXPECT_EQ(unknown.getint64(App::GetJobLogsResponseFields::errorCode), Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION)
        << "no visibility row";
}

}  // namespace job_reports_test
