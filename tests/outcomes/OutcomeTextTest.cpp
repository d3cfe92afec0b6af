// The outcome text of tests/support/Outcome.h: the answer, rows and records
// of a run whole, and the values that differ from run to run named stably.

#include "catalogue/messages/ReportsSearch.h"
#include "catalogue/messages/Topology.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/password/KZPassword.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/Outcome.h"
#include "tests/support/SeedWorld.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace outcome_text_test {

using OutcomeTextTest = ServerDbTest;

// An audit record with two parameters, an alert with its comment, an event,
// a row updated, one added and one removed, and a parameter added to an
// audit record that was there: each where it belongs, whole; then the error
// lines logged (a debug line left out), named stably.
TEST_F(OutcomeTextTest, HoldsTheAnswerEveryChangedRowAndEveryRecordWhole) {
    sql("INSERT INTO APP_HalvornSetting (id, halvornId, name, position, value) VALUES (1, 2, 'kept', 0, 'a'), "
        "(2, 2, 'changed', 0, 'b'), (3, 2, 'removed', 0, 'c')");
    EvGuiAudit earlier(nullptr);
    earlier.setGUIAuditOperation(Msg::ClientPropertiesChanged, 1);
    ASSERT_EQ(earlier.guiAudit(0), 0);
    const RowSnapshot before = RowSnapshot::take();

    sql("UPDATE APP_HalvornSetting SET value = 'b2' WHERE id = 2");
    sql("DELETE FROM APP_HalvornSetting WHERE id = 3");
    sql("INSERT INTO APP_HalvornSetting (id, halvornId, name, position, value, created) VALUES "
        "(4, 2, 'added', 1, 'two\nlines', strftime('%s', 'now'))");
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(Msg::ClientPropertiesChanged, 4);
    audit.SetEntityParam(3, 5);
    EvMessageContainer container;
    container.SetMessageID(0x550000ca, true);
    container << "alpha";
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    audit.addGUIAuditParam(container, 1, 2, "old", "new");
    ASSERT_EQ(audit.guiAudit(0), 0);
    EvAlertEx alert;
    alert.setClientId(5, "alpha");
    alert.setCondition(12);
    alert.SetComments(Msg::PermissionDenied);
    alert << "the name";
    ASSERT_EQ(alert.sendAlert(0, 0, 0), 0);
    EvEvent event;
    event << "alpha";
    event.MajorEvent(Msg::PermissionDeniedHalvorn, 0, 256);
    EvDebug::Debug("outcome", "a debug line is left out");
    EvDebug::Error("outcome", "worker-%d of request %s stopped", static_cast<int>(getpid()),
                   "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    sql("INSERT INTO EvGuiAuditParams (auditKey, position, messageId, text) SELECT recordKey, 1, 7, 'late' FROM "
        "EvGuiAudits WHERE userId = 1");
    const std::string earlierKey = queryText("SELECT recordKey FROM EvGuiAudits WHERE userId = 1");

    EXPECT_EQ(outcomeText(xmlAnswerText(0, "<A_Resp><item id=\"1\" /><name>x</name></A_Resp>"),
                          before.changesTo(RowSnapshot::take())),
              "answer: xml, result 0\n"
              "<A_Resp>\n"
              "  <item id=\"1\" />\n"
              "  <name>x</name>\n"
              "</A_Resp>\n"
              "rows:\n"
              "- APP_HalvornSetting id=2 halvornId=2 name=changed position=0 value=b created=0 modified=0\n"
              "- APP_HalvornSetting id=3 halvornId=2 name=removed position=0 value=c created=0 modified=0\n"
              "+ APP_HalvornSetting id=2 halvornId=2 name=changed position=0 value=b2 created=0 modified=0\n"
              "+ APP_HalvornSetting id=4 halvornId=2 name=added position=1 value=two\\nlines created=<time> "
              "modified=0\n"
              "+ EvGuiAuditParams auditKey=" +
                  earlierKey +
                  " position=1 messageId=7 value1=0 value2=0 text1= text2= text=late\n"
                  "records:\n"
                  "audit operation=0x54000111 userId=4 entityType=3 entityId=5 text=Client properties changed\n"
                  "  messageId=0x550000CA text=0x550000CA (alpha)\n"
                  "  messageId=0x550000CA value1=1 value2=2 text1=old text2=new text=0x550000CA (alpha)\n"
                  "alert condition=12 clientId=5 clientName=alpha comments=Permission denied for [the name]: \n"
                  "  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1\n"
                  "  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=the name\n"
                  "event severity=3 messageId=0x53000044 detail2=256 text=Permission denied for [alpha] on the "
                  "Halvorn: \n"
                  "log:\n"
                  "error EvAlertEx: Alert [0] condition [12] client [5] agent [0] user [0] [Permission denied for [the "
                  "name]: ]\n"
                  "error EvEvent: Major event [0x53000044] [Permission denied for [alpha] on the Halvorn: ]\n"
                  "error outcome: worker-<pid> of request <guid#1> stopped\n");
}

// Each value that differs from run to run named, the same value by the same
// name; the values alike that do not differ kept.
TEST_F(OutcomeTextTest, NamesTheValuesThatDifferFromRunToRunStably) {
    KZPassword password(tempDir().file("keys"));
    const auto stored = [&](const char* plain) {
        char out[512];
        unsigned long capacity = sizeof out;
        EXPECT_NE(password.encrypt(plain, out, &capacity), 0);
        return std::string(out);
    };
    const std::string sealed = stored("secret"), sealedAgain = stored("secret");
    ASSERT_NE(sealed, sealedAgain);
    int listener = -1, stop[2] = {-1, -1};
    const uint16_t port = listenOnLoopback(listener, stop, "outcome");
    closeLoopback(listener, stop);
    const long long now = std::time(nullptr);
    const std::string folder = tempDir().path().string();
    const struct {
        std::string text, named;
    } kCases[] = {
        {"oqGUID=6F9619FF-8B86-D011-B42D-00C04FC964FF b=6f9619ff-8b86-d011-b42d-00c04fc964fe "
         "c=6F9619FF-8B86-D011-B42D-00C04FC964FF",
         "oqGUID=<guid#1> b=<guid#2> c=<guid#1>"},
        {"password=" + sealed + " again=" + sealedAgain + " same=" + sealed,
         "password=<sealed#1> again=<sealed#2> same=<sealed#1>"},
        {"form=\"" + std::string(96, 'a') + "\" short=" + std::string(86, 'b'),
         "form=\"<sealed#1>\" short=" + std::string(86, 'b')},
        {"created=" + std::to_string(now) + " ms=" + std::to_string(now * 1000 + 123) +
             " soon=" + std::to_string(now + 30 * 24 * 3600) + " old=1000000000 id=6101 big=12345678901234",
         "created=<time> ms=<time> soon=<time> old=1000000000 id=6101 big=12345678901234"},
        {"at " +
             [&] {
                 char text[32];
                 const std::time_t t = now;
                 std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
                 return std::string(text);
             }() +
             " then 2001-02-03 04:05:06",
         "at <time> then 2001-02-03 04:05:06"},
        {"url=http://127.0.0.1:" + std::to_string(port) +
             "/x fixed=127.0.0.1:8983 host=localhost:" + std::to_string(port),
         "url=http://127.0.0.1:<port>/x fixed=127.0.0.1:8983 host=localhost:<port>"},
        {"path=" + folder + "/cache/ok.txt upload=" + folder + "/a/.upload.Ab3dE9 exclude=/tmp and /tmp/cache",
         "path=<tmp>/cache/ok.txt upload=<tmp>/a/.upload.XXXXXX exclude=/tmp and /tmp/cache"},
    };
    for (const auto& c : kCases) EXPECT_EQ(withStableNames(c.text), c.named) << c.text;
}

// Rows that differ first in a value of the run are ordered by the rest, so
// that the run's values do not reorder them; each GUID is then named by the
// order of the rows.
TEST(OutcomeText, OrdersRowsByWhatDoesNotDifferFromRunToRun) {
    const std::string first = "ffffffff-0000-0000-0000-000000000000", second = "00000000-0000-0000-0000-000000000000";
    const RowChanges changes({{"APP_Things", {{}, {"key=" + second + " value=2", "key=" + first + " value=1"}}}});
    EXPECT_EQ(withStableNames(changedRowsText(changes)),
              "+ APP_Things key=<guid#1> value=1\n+ APP_Things key=<guid#2> value=2\n");
}

// A legacy reply's frames and items byte for byte, a request's items as
// they read, and an XML text one element a line.
TEST(OutcomeText, ShowsLegacyRepliesAndRequestsByteForByte) {
    Reply reply;
    reply.frames.push_back({3, 1109, 1, 0, {{2009, std::string("\x05\x00\x00\x00", 4)}, {2010, "a\\b\n\x01\xff"}}});
    reply.frames.push_back({3, 0, 0, 7, {{99999, ""}}});
    reply.frames.push_back({2, 0, 1, 0, {{0, "refused"}}});
    reply.frames.push_back({4, 1109, 1, 0, {}});
    reply.malformed = true;
    EXPECT_EQ(legacyAnswerText(1, reply),
              "answer: legacy, result 1\n"
              "items type 1109 request 0x1\n"
              "  2009 ClientEntry: \\x05\\x00\\x00\\x00 (5)\n"
              "  2010 ClientHostName: a\\\\b\\n\\x01\\xFF\n"
              "items code 7\n"
              "  99999 ?: \n"
              "status code 0 request 0x1: refused\n"
              "end type 1109 request 0x1\n"
              "malformed after the frames above\n");
    EXPECT_EQ(legacyAnswerText(0, Reply{}), "answer: legacy, result 0\nno reply\n");

    RequestItems items;
    items.u32(2009, 5).text(2010, "alpha");
    const std::string body = std::string("\x02\x00\x00\x00\x02\x00\x00\x00", 8) + items.bytes();
    EXPECT_EQ(legacyRequestText(body),
              "word 2, 2 items\n"
              "  2009 ClientEntry: \\x05\\x00\\x00\\x00 (5)\n"
              "  2010 ClientHostName: alpha\\x00\n");
    EXPECT_EQ(legacyRequestText(std::string("\x00\x00\x00\x00\x05\x00\x00\x00", 8)),
              "\\x00\\x00\\x00\\x00\\x05\\x00\\x00\\x00\nwords: 0 5\n");
    EXPECT_EQ(legacyRequestText("abc"), "abc\n");
    // Bytes after the items the count names: the body as bytes.
    EXPECT_EQ(
        legacyRequestText(std::string("\x00\x00\x00\x00\x01\x00\x00\x00", 8) + RequestItems().u32(2009, 5).bytes() +
                          "x"),
        "\\x00\\x00\\x00\\x00\\x01\\x00\\x00\\x00\\xD9\\x07\\x00\\x00\\x04\\x00\\x00\\x00\\x05\\x00\\x00\\x00x\n");

    EXPECT_EQ(xmlLines("<?xml version='1.0'?><a x=\"1\"><b /><c>t\nu</c><d><e/></d></a>"),
              "<?xml version='1.0'?>\n<a x=\"1\">\n  <b />\n  <c>t\\nu</c>\n  <d>\n    <e/>\n  </d>\n</a>\n");
    EXPECT_EQ(xmlAnswerText(2, "", reply),
              "answer: xml, result 2\nstreamed:\n" + legacyAnswerText(1, reply).substr(25));
}

// Two runs of one request on fresh copies of the world read alike: the
// records' keys and times, the rows' times and GUIDs, the temporary paths.
class TwoRuns : public SeedWorldTest {};

TEST_F(TwoRuns, OfOneRequestReadAlike) {
    const std::pair<const char*, const char*> kForms[] = {
        {"onMsgCellRegReq", "oqGUID=<guid#1>"},
        {"onControlInstance (legacy)", "records:\naudit operation="},
        {"onMsgSetAutoPatchUpdateInfo (legacy)", "created=<time>"},
    };
    std::set<std::string> run;
    for (const HandlerInput& seed : oneSeedPerForm())
        for (const auto& [form, named] : kForms) {
            if (handlerForm(seed) != form) continue;
            run.insert(form);
            std::string texts[2];
            for (std::string& text : texts) {
                const SeedRun whole = runOnCopy(seed, seed.payload);
                text = outcomeText(whole.answer.legacy ? legacyAnswerText(whole.answer.result, whole.answer.reply)
                                                       : xmlAnswerText(whole.answer.result, whole.answer.xml),
                                   whole.changes);
            }
            EXPECT_EQ(texts[0], texts[1]) << form;
            EXPECT_NE(texts[0].find(named), std::string::npos) << texts[0];
        }
    EXPECT_EQ(run.size(), std::size(kForms));
}

}  // namespace outcome_text_test
