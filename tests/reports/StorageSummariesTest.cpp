// The storage and library summaries through the host's handler table, on a
// small Halvorn:
//   storage policy 1 "gold": copy 11 "primary" (precedence 1, kept 30 days)
//   holding jobs 100 and 102 (job 101's file there is aged), copy 12
//   "secondary" (a silo copy, no retention) holding job 100;
//   policy 2 "silver" without copies
//   disk library 7 "disks": mount paths 70 (device "disk-a") and 71, three
//   administrative jobs on two days; tape library 8 "tapes": drive pool 80,
//   spare group 81 with one tracked medium
//   active jobs: auxiliary copies 400 (of policy 1) and 402 (of policy 2),
//   and 401, which is no auxiliary copy

#include "msg/EVGui.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>

namespace storage_summaries_test {

// Expected answers begin with this text except those of the prediction handler, whose document is
// compared without it. An empty answer lacks it too.
constexpr char kDeclaration[] = "<?xml version='1.0' encoding='utf-8' ?>";
// Seconds in a day. Ten of them, 864000, also mark the start of the first day in the library
// history rows.
constexpr long long kDay = 86400;

// One small data set serves the whole suite. SetUp seeds it through SQL, ask() sends a request to
// a named handler, and the tests compare the answer's text byte by byte. A changed row therefore
// changes the expected strings of several tests, and also the digest of the SILO summary over
// every policy in the last test.
class StorageSummaries : public ServerDbTest {
protected:
    // The base SetUp comes first, since the seeding below works on the database it prepares. The
    // rows are picked so that a missing filter or a double count shows in the numbers.
    void SetUp() override {
        ServerDbTest::SetUp();
        // Read once and kept, because job 102's row and the expected text are both computed from
        // it. A second reading of the clock could differ by a second and break the comparison.
        now = time(nullptr);
        // The default copy is named by id before its row exists; the insert below supplies copy
        // 11. Policy 2 gets no default, which the summary answers as defaultCopyId 0.
        seedStoragePolicy(1, "gold").defaultCopy(11);
        seedStoragePolicy(2, "silver");
        // The copy column is what the summary answers as copyPrecedence. Copy 11 has siloAppId 0
        // and so stays out of the SILO summary, while copy 12 appears there with its 500, 2 and 3.
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name, isActive, siloAppId, nSiloStreams, "
            "silosInCache) VALUES (11, 1, 1, 'primary', 1, 0, 0, 0), (12, 1, 2, 'secondary', 0, 500, 2, 3)");
        // Copy 12 deliberately has no row here: it must still be listed, with retentionDays 0, and
        // the prediction must free nothing of it.
        sql("INSERT INTO archCopyRetention (copyId, retentionDays) VALUES (11, 30)");
        // Copy 11 should report the bytes of jobs 100 and 102, 4096 + 8192 = 12288. Job 101's 100
        // bytes would turn that into 12388 if its aged file were counted. Job 102 has another
        // status, 3, and is counted all the same.
        sql("INSERT INTO JMBkpStats (jobId, halvornId, appId, dataArchGrpId, bkpLevel, status, servStartDate, "
            "servEndDate, totalCompBytes) VALUES (100, 2, 80, 1, 1, 1, 1000, 2000, 4096), "
            "(101, 2, 80, 1, 2, 1, 3000, 4000, 100), (102, 2, 81, 1, 2, 3, " +
            std::to_string(now - 10 * kDay - 60) + ", " + std::to_string(now - 10 * kDay) + ", 8192)");
        // Job 100 has two files, so that adding its size once per file would give 8192 instead of
        // 4096, and counting files would give three jobs on copy 11 instead of two.
        sql("INSERT INTO archFile (id, halvornId, jobId, archGroupId, fileType) VALUES (1, 2, 100, 1, 1), "
            "(2, 2, 100, 1, 1), (3, 2, 102, 1, 1), (4, 2, 101, 1, 1)");
        // The flags value 256 on file 4 is what marks job 101's data on copy 11 as aged. Copy 12
        // holds just one of job 100's two files, yet is expected to report the whole job's 4096
        // bytes.
        sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES (1, 2, 11, 1, 0), "
            "(2, 2, 11, 1, 0), (3, 2, 11, 1, 0), (4, 2, 11, 1, 256), (1, 2, 12, 1, 0)");
        sql("INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (7, 'disks'), (8, 'tapes')");
        sql("INSERT INTO MMDevice (DeviceId, DeviceName) VALUES (1, 'disk-a')");
        // Mount path 71 points to device 0, which has no row in MMDevice. It must be listed with
        // an empty deviceName rather than dropped by the join. The doubled backslash is C++
        // escaping; the stored name has one.
        sql("INSERT INTO MMMountPath (MountPathId, DeviceId, MountPathName, LibraryId) VALUES "
            "(70, 1, 'E:\\mp1', 7), (71, 0, '/mnt/mp2', 7)");
        // Days are counted by the end of a job: job 302 starts at 1036700, in the day that begins
        // at 950400, but ends at 1036800, the first second of the next, and is expected there. Job
        // 303 has the times of job 300 in library 8, so it would show up in library 7's answers if
        // the library were not filtered.
        sql("INSERT INTO JMAdminJobStatsTable (jobId, halvornId, opType, status, servStart, servEnd, TotalSize, "
            "LibraryID) VALUES (300, 2, 104, 1, 864005, 864100, 1000, 7), (301, 2, 104, 1, 864150, 864200, 500, 7), "
            "(302, 2, 31, 3, 1036700, 1036800, 7, 7), (303, 2, 104, 1, 864005, 864100, 9, 8)");
        // The pool's ClientId is what the tape summary answers as mediaServerId.
        sql("INSERT INTO MMDrivePool (DrivePoolId, DrivePoolName, ClientId, LibraryId) VALUES (80, 'pool-a', 5, 8)");
        sql("INSERT INTO MMSpareGroup (SpareGroupId, SpareGroupName, LibraryId) VALUES (81, 'scratch', 8)");
        sql("INSERT INTO MMTrackedMedia (MediaId, BarCode, LibraryId, SpareGroupId) VALUES (900, 'A1', 8, 81)");
        // Job 401 shares policy and copy with job 400 and differs in its opType, 4 instead of 104,
        // so the operation type alone must keep it out. Job 402 has copy 0 and must still be
        // listed.
        sql("INSERT INTO JMAdminJobInfoTable (jobId, halvornId, opType, status, servStart, archGrpID, archGrpName, "
            "archGrpCopyID, TotalObjects, ObjectsDone, TotalSize) VALUES (400, 2, 104, 1, 5000, 1, 'gold', 12, 10, "
            "4, 2048), (401, 2, 4, 1, 5000, 1, 'gold', 12, 1, 1, 1), (402, 2, 104, 2, 6000, 2, 'silver', 0, 3, 0, 0)");
    }

    // When the Halvorn was seeded: job 102 ended ten days before.
    long long now = 0;

    // Sends the request text as the console of user 1, with a fresh envelope for each call so that
    // nothing carries over. The locale travels in the top 16 bits of the request value: locale 3
    // becomes 0x0003000000000000. The cast comes before the shift to keep the arithmetic unsigned.
    static XmlAnswer ask(const char* handler, const std::string& request, long long locale = 0) {
        Envelope envelope;
        envelope.console(1);
        envelope->setRequestValue(static_cast<uint64_t>(locale) << 48);
        return callXmlText(handler, request, envelope);
    }
};

// Compares complete documents, so attribute order, row order and empty lists count as well. An
// unknown policy (9) or library (6) is no error: the result is 0 and the text empty. An existing
// policy without copies answers its element without children.
TEST_F(StorageSummaries, EachSummaryAnswersItsProceduresDocument) {
    // The two history rows show the range. From 864000 with no end, jobs 300 and 301 add up to
    // 1500 on one day. From 864150 to 950400, job 300 is out because it ended at 864100, and job
    // 302 because it ended later; the day left is still named by its start, 864000, which lies
    // before the range.
    const struct {
        const char* handler;
        std::string request;
        // Passed outside the request text, through the envelope. The storage policy summary echoes
        // it, as 3 in the first row.
        long long locale;
        std::string document;  // after the declaration; empty: an empty answer
    } cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"/>", 3,
         "<EVGui_StoragePolicySummaryResp storagePolicyId=\"1\" storagePolicyName=\"gold\" defaultCopyId=\"11\" "
         "locale=\"3\"><Copy copyId=\"11\" copyName=\"primary\" copyPrecedence=\"1\" isActive=\"1\" "
         "retentionDays=\"30\" jobs=\"2\" dataWritten=\"12288\"/><Copy copyId=\"12\" copyName=\"secondary\" "
         "copyPrecedence=\"2\" isActive=\"0\" retentionDays=\"0\" jobs=\"1\" dataWritten=\"4096\"/>"
         "</EVGui_StoragePolicySummaryResp>"},
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"2\"/>", 0,
         "<EVGui_StoragePolicySummaryResp storagePolicyId=\"2\" storagePolicyName=\"silver\" defaultCopyId=\"0\" "
         "locale=\"0\"/>"},
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"9\"/>", 0, ""},
        {"onMsgGetStoragePolicyJobsSummaryReq", "<EVGui_StoragePolicyJobsSummaryReq storagePolicyId=\"1\"/>", 0,
         "<EVGui_StoragePolicyJobsSummaryResp storagePolicyId=\"1\" storagePolicyName=\"gold\"><Job jobId=\"100\" "
         "subclientId=\"80\" backupLevel=\"1\" status=\"1\" startTime=\"1000\" endTime=\"2000\" "
         "dataWritten=\"4096\"/><Job jobId=\"101\" subclientId=\"80\" backupLevel=\"2\" status=\"1\" "
         "startTime=\"3000\" endTime=\"4000\" dataWritten=\"100\"/><Job jobId=\"102\" subclientId=\"81\" "
         "backupLevel=\"2\" status=\"3\" startTime=\"" +
             std::to_string(now - 10 * kDay - 60) + "\" endTime=\"" + std::to_string(now - 10 * kDay) +
             "\" dataWritten=\"8192\"/></EVGui_StoragePolicyJobsSummaryResp>"},
        // Fields and elements the handler does not know reach the procedure as sent.
        {"onMsgGetLibrarySummaryReq",
         "<EVGui_LibrarySummaryReq libraryId=\"7\" unknown=\"x\"><more a=\"1\"/></EVGui_LibrarySummaryReq>", 0,
         "<EVGui_LibrarySummaryResp libraryId=\"7\" libraryName=\"disks\"><MountPath mountPathId=\"70\" "
         "mountPathName=\"E:\\mp1\" deviceName=\"disk-a\"/><MountPath mountPathId=\"71\" "
         "mountPathName=\"/mnt/mp2\" deviceName=\"\"/></EVGui_LibrarySummaryResp>"},
        {"onMsgGetLibraryJobsSummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"7\"/>", 0,
         "<EVGui_LibrarySummaryResp libraryId=\"7\" libraryName=\"disks\"><Job jobId=\"300\" opType=\"104\" "
         "status=\"1\" startTime=\"864005\" endTime=\"864100\" dataWritten=\"1000\"/><Job jobId=\"301\" "
         "opType=\"104\" status=\"1\" startTime=\"864150\" endTime=\"864200\" dataWritten=\"500\"/><Job "
         "jobId=\"302\" opType=\"31\" status=\"3\" startTime=\"1036700\" endTime=\"1036800\" dataWritten=\"7\"/>"
         "</EVGui_LibrarySummaryResp>"},
        {"onMsgGetLibraryJobsSummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"6\"/>", 0, ""},
        {"onMsgGetLibrarySummaryDataWrittenHistoryReq",
         "<EVGui_LibrarySummaryDataWrittenHistoryReq libraryId=\"7\" fromTime=\"864000\"/>", 0,
         "<EVGui_LibrarySummaryDataWrittenHistoryResp libraryId=\"7\" libraryName=\"disks\" fromTime=\"864000\" "
         "toTime=\"0\"><Day day=\"864000\" jobs=\"2\" dataWritten=\"1500\"/><Day day=\"1036800\" jobs=\"1\" "
         "dataWritten=\"7\"/></EVGui_LibrarySummaryDataWrittenHistoryResp>"},
        {"onMsgGetLibrarySummaryDataWrittenHistoryReq",
         "<EVGui_LibrarySummaryDataWrittenHistoryReq libraryId=\"7\" fromTime=\"864150\" toTime=\"950400\"/>", 0,
         "<EVGui_LibrarySummaryDataWrittenHistoryResp libraryId=\"7\" libraryName=\"disks\" fromTime=\"864150\" "
         "toTime=\"950400\"><Day day=\"864000\" jobs=\"1\" dataWritten=\"500\"/>"
         "</EVGui_LibrarySummaryDataWrittenHistoryResp>"},
        {"onMsgGetTapeLibrarySummaryReq", "<EVGui_TapeLibrarySummaryReq libraryId=\"8\"/>", 0,
         "<EVGui_TapeLibrarySummaryResp libraryId=\"8\" libraryName=\"tapes\"><DrivePool drivePoolId=\"80\" "
         "drivePoolName=\"pool-a\" mediaServerId=\"5\"/><SpareGroup spareGroupId=\"81\" spareGroupName=\"scratch\" "
         "trackedMedia=\"1\"/></EVGui_TapeLibrarySummaryResp>"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq/>", 0,
         "<EVGui_SILOSummaryResp storagePolicyId=\"0\"><SiloCopy copyId=\"12\" copyName=\"secondary\" "
         "storagePolicyId=\"1\" storagePolicyName=\"gold\" siloAppId=\"500\" siloStreams=\"2\" "
         "silosInCache=\"3\"/></EVGui_SILOSummaryResp>"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq storagePolicyId=\"2\"/>", 0,
         "<EVGui_SILOSummaryResp storagePolicyId=\"2\"/>"},
        {"onMsgGetActiveAuxiliaryCopyJobReq", "<EVGui_ActiveAuxiliaryCopyJobReq storagePolicyId=\"1\"/>", 0,
         "<EVGui_ActiveAuxiliaryCopyJobResp storagePolicyId=\"1\"><Job jobId=\"400\" storagePolicyId=\"1\" "
         "storagePolicyName=\"gold\" copyId=\"12\" status=\"1\" startTime=\"5000\" totalObjects=\"10\" "
         "objectsDone=\"4\" dataWritten=\"2048\"/></EVGui_ActiveAuxiliaryCopyJobResp>"},
        {"onMsgGetActiveAuxiliaryCopyJobReq", "<EVGui_ActiveAuxiliaryCopyJobReq/>", 0,
         "<EVGui_ActiveAuxiliaryCopyJobResp storagePolicyId=\"0\"><Job jobId=\"400\" storagePolicyId=\"1\" "
         "storagePolicyName=\"gold\" copyId=\"12\" status=\"1\" startTime=\"5000\" totalObjects=\"10\" "
         "objectsDone=\"4\" dataWritten=\"2048\"/><Job jobId=\"402\" storagePolicyId=\"2\" "
         "storagePolicyName=\"silver\" copyId=\"0\" status=\"2\" startTime=\"6000\" totalObjects=\"3\" "
         "objectsDone=\"0\" dataWritten=\"0\"/></EVGui_ActiveAuxiliaryCopyJobResp>"},
    };
    for (const auto& c : cases) {
        XmlAnswer answer = ask(c.handler, c.request, c.locale);
        EXPECT_EQ(answer.result, 0) << c.handler << " " << c.request;
        // An expected empty answer means no text whatsoever, not a declaration standing alone.
        EXPECT_EQ(answer.xml, c.document.empty() ? "" : kDeclaration + c.document) << c.request;
    }
}

// The answer depends on the clock, so the cases stay a day away from the limit: 19 and 21 days
// give the same result however long the test runs, while exactly 20 would put the end of job 102's
// retention on the horizon itself. Job 101 is long past its retention too, but is not counted
// because its file is already aged.
TEST_F(StorageSummaries, PredictionFreesTheJobsWhoseRetentionEndsWithinTheDays) {
    // Job 100 ended long ago; job 102 ten days ago, so copy 11's 30 days end
    // for it in 20 days. Copy 12 keeps its data.
    const struct {
        // At 86400 seconds a day, 106751991167301 is the smallest number of days whose seconds no
        // longer fit a signed 64-bit integer: the product is 9223372036854806400, the limit
        // 9223372036854775807. A plain multiplication would overflow, so the handler has to treat
        // such a horizon as unbounded in its direction.
        long long days;
        // The part of copy 11's element that varies with the days. Copy 12's element is the same
        // in each case, as it has no retention to run out.
        std::string primary;
    } cases[] = {
        {0, "jobs=\"1\" dataFreedUp=\"4096\""},
        {19, "jobs=\"1\" dataFreedUp=\"4096\""},
        {21, "jobs=\"2\" dataFreedUp=\"12288\""},
        // Horizons beyond the range of times: every job with retention, none.
        {106751991167301, "jobs=\"2\" dataFreedUp=\"12288\""},
        {-106751991167301, "jobs=\"0\" dataFreedUp=\"0\""},
    };
    for (const auto& c : cases) {
        XmlAnswer answer =
            ask("onMsgGetSPDataFreedupPredictionReq",
                "<EVGui_SPDataFreedupPredictionReq storagePolicyId=\"1\" days=\"" + std::to_string(c.days) + "\"/>");
        EXPECT_EQ(answer.result, 0);
        // The requested days are echoed as sent, even when they lie out of range, and the document
        // comes without an XML declaration.
        EXPECT_EQ(answer.xml,
                  "<EVGui_SPDataFreedupPredictionResp storagePolicyId=\"1\" storagePolicyName=\"gold\" "
                  "days=\"" +
                      std::to_string(c.days) + "\"><Copy copyId=\"11\" copyName=\"primary\" retentionDays=\"30\" " +
                      c.primary +
                      "/><Copy copyId=\"12\" copyName=\"secondary\" retentionDays=\"0\" jobs=\"0\" "
                      "dataFreedUp=\"0\"/></EVGui_SPDataFreedupPredictionResp>")
            << c.days;
    }
    // The days attribute is left out here. An unknown policy answers result 0 and an empty text,
    // as in the storage policy summary.
    XmlAnswer unknown =
        ask("onMsgGetSPDataFreedupPredictionReq", "<EVGui_SPDataFreedupPredictionReq storagePolicyId=\"9\"/>");
    EXPECT_EQ(unknown.result, 0);
    EXPECT_EQ(unknown.xml, "");
}

// Names stored with what XML cannot hold (control characters, bytes that are
// not UTF-8, U+FFFF) are answered with U+FFFD in their place, in well-formed
// summaries.
TEST_F(StorageSummaries, NamesXmlCannotHoldAreAnsweredWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // Bound as a parameter, so the raw bytes reach the column without passing through SQL text.
    // 0xC3 opens a two-byte UTF-8 sequence, but "(" cannot continue it: the lone byte is replaced
    // and the parenthesis stays, giving two replacements in "go?ld?(" where ? stands for U+FFFD.
    sql("UPDATE archGroup SET name = ?1 WHERE id = 1", {std::string("go\x01ld\xC3(")});
    // Written in octal because a hexadecimal escape would swallow the "a" that follows as another
    // digit. The byte 0xFF occurs nowhere in valid UTF-8.
    sql("UPDATE archGroupCopy SET name = ?1 WHERE id = 12", {std::string("second\377ary")});
    // The last three bytes are valid UTF-8 for U+FFFF, which XML excludes. They count as one
    // character, so together with the escape character before them the name gets two replacements,
    // not four.
    sql("UPDATE MMLibrary SET AliasName = ?1 WHERE LibraryId = 8", {std::string("tapes\x1B\xEF\xBF\xBF")});
    // A tab is allowed in XML and must survive. It is expected as a character reference, since a
    // parser would normalise a literal tab in an attribute value to a space.
    sql("UPDATE MMDrivePool SET DrivePoolName = ?1 WHERE DrivePoolId = 80", {std::string("pool\t\x02")});
    const struct {
        const char* handler;
        std::string request;
        // The complete text, with the declaration written into the rows that have one, because the
        // prediction answers without it.
        std::string answer;
    } cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"/>",
         kDeclaration + std::string("<EVGui_StoragePolicySummaryResp storagePolicyId=\"1\" storagePolicyName=\"go") +
             r + "ld" + r +
             "(\" defaultCopyId=\"11\" locale=\"0\"><Copy copyId=\"11\" copyName=\"primary\" copyPrecedence=\"1\" "
             "isActive=\"1\" retentionDays=\"30\" jobs=\"2\" dataWritten=\"12288\"/><Copy copyId=\"12\" "
             "copyName=\"second" +
             r +
             "ary\" copyPrecedence=\"2\" isActive=\"0\" retentionDays=\"0\" jobs=\"1\" dataWritten=\"4096\"/>"
             "</EVGui_StoragePolicySummaryResp>"},
        {"onMsgGetTapeLibrarySummaryReq", "<EVGui_TapeLibrarySummaryReq libraryId=\"8\"/>",
         kDeclaration + std::string("<EVGui_TapeLibrarySummaryResp libraryId=\"8\" libraryName=\"tapes") + r + r +
             "\"><DrivePool drivePoolId=\"80\" drivePoolName=\"pool&#09;" + r +
             "\" mediaServerId=\"5\"/><SpareGroup spareGroupId=\"81\" spareGroupName=\"scratch\" "
             "trackedMedia=\"1\"/></EVGui_TapeLibrarySummaryResp>"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq/>",
         kDeclaration +
             std::string("<EVGui_SILOSummaryResp storagePolicyId=\"0\"><SiloCopy copyId=\"12\" "
                         "copyName=\"second") +
             r + "ary\" storagePolicyId=\"1\" storagePolicyName=\"go" + r + "ld" + r +
             "(\" siloAppId=\"500\" siloStreams=\"2\" silosInCache=\"3\"/></EVGui_SILOSummaryResp>"},
        {"onMsgGetSPDataFreedupPredictionReq", "<EVGui_SPDataFreedupPredictionReq storagePolicyId=\"1\" days=\"0\"/>",
         "<EVGui_SPDataFreedupPredictionResp storagePolicyId=\"1\" storagePolicyName=\"go" + r + "ld" + r +
             "(\" days=\"0\"><Copy copyId=\"11\" copyName=\"primary\" retentionDays=\"30\" jobs=\"1\" "
             "dataFreedUp=\"4096\"/><Copy copyId=\"12\" copyName=\"second" +
             r + "ary\" retentionDays=\"0\" jobs=\"0\" dataFreedUp=\"0\"/></EVGui_SPDataFreedupPredictionResp>"},
    };
    for (const auto& c : cases) {
        XmlAnswer answer = ask(c.handler, c.request);
        EXPECT_EQ(answer.result, 0) << c.handler;
        EXPECT_EQ(answer.xml, c.answer) << c.handler;
        // Checked apart from the comparison, so that an expected string that is itself malformed
        // would be noticed.
        EXPECT_EQ(xmlFault(answer.xml), "") << c.handler << ": " << answer.xml;
    }
}

// The summaries only read: another connection holding the write lock keeps none waiting.
TEST_F(StorageSummaries, SummariesAnswerWhileAnotherConnectionWrites) {
    // Requests whose answers do not depend on the clock: policy 2 has no copies, so even the
    // prediction is the same in both calls. Policy 3 does not exist, yet the auxiliary copy
    // summary still answers its element for it.
    const std::pair<const char*, const char*> cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"2\"/>"},
        {"onMsgGetStoragePolicyJobsSummaryReq", "<EVGui_StoragePolicyJobsSummaryReq storagePolicyId=\"2\"/>"},
        {"onMsgGetLibrarySummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"8\"/>"},
        {"onMsgGetLibraryJobsSummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"8\"/>"},
        {"onMsgGetTapeLibrarySummaryReq", "<EVGui_TapeLibrarySummaryReq libraryId=\"7\"/>"},
        {"onMsgGetLibrarySummaryDataWrittenHistoryReq", "<EVGui_LibrarySummaryDataWrittenHistoryReq libraryId=\"8\"/>"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq storagePolicyId=\"2\"/>"},
        {"onMsgGetActiveAuxiliaryCopyJobReq", "<EVGui_ActiveAuxiliaryCopyJobReq storagePolicyId=\"3\"/>"},
        {"onMsgGetSPDataFreedupPredictionReq", "<EVGui_SPDataFreedupPredictionReq storagePolicyId=\"2\"/>"},
    };
    for (const auto& [handler, request] : cases) {
        SCOPED_TRACE(handler);
        // The reference answer has to be taken before the lock, otherwise both answers would come
        // from the same situation.
        const std::string alone = ask(handler, request).xml;
        // Held to the end of the loop body, so it covers the second call and is gone before the
        // next handler's reference answer.
        HeldDatabaseLock lock(dbPath());
        const XmlAnswer answer = ask(handler, request);
        EXPECT_EQ(answer.result, 0);
        // Without this check, two empty answers would pass as equal and prove nothing about the
        // reading.
        EXPECT_FALSE(alone.empty());
        EXPECT_EQ(answer.xml, alone);
    }
}

// Two kinds of failure share the response shape. When a table cannot be read, the text names the
// summary that failed; when the request does not decode, the text is the same for the handlers
// tried. The last three rows cover the second kind: another message's element, a cut-off element
// and an empty text.
TEST_F(StorageSummaries, FailuresAnswerAGenericResponseOfCodeOne) {
    const std::string undecodable = "XML Message unserialization failed.";
    const struct {
        const char* handler;
        std::string request;
        const char* hidden;  // a table the producer reads, renamed away meanwhile; null: none
        std::string text;
    } cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"/>", "archGroupCopy",
         "Error returned while getting the Storage Properties. Please check VoVizu Log for more details"},
        {"onMsgGetStoragePolicyJobsSummaryReq", "<EVGui_StoragePolicyJobsSummaryReq storagePolicyId=\"1\"/>",
         "JMBkpStats",
         "Error returned while getting the Storage Jobs Properties. Please check VoVizu Log for more details"},
        {"onMsgGetLibrarySummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"7\"/>", "MMMountPath",
         "Error returned while getting the LibSummary Properties. Please check VoVizu Log for more details"},
        {"onMsgGetLibraryJobsSummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"7\"/>", "JMAdminJobStatsTable",
         "Error returned while getting the LibSummary job Properties. Please check VoVizu Log for more details"},
        {"onMsgGetTapeLibrarySummaryReq", "<EVGui_TapeLibrarySummaryReq libraryId=\"8\"/>", "MMDrivePool",
         "Error returned while getting the Tape Library Summary Properties. Please check VoVizu Log for more "
         "details"},
        {"onMsgGetLibrarySummaryDataWrittenHistoryReq", "<EVGui_LibrarySummaryDataWrittenHistoryReq/>", "MMLibrary",
         "Error returned while getting the Magnetic Library dataWritten history Summary Properties. Please check "
         "VoVizu Log for more details"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq/>", "archGroupCopy",
         "Error returned while getting the SILO Summary Properties. Please check VoVizu Log for more details"},
        {"onMsgGetActiveAuxiliaryCopyJobReq", "<EVGui_ActiveAuxiliaryCopyJobReq/>", "JMAdminJobInfoTable",
         "Error returned while getting the Active Auxiliary Copy Job Properties. Please check VoVizu Log for more "
         "details"},
        {"onMsgGetSPDataFreedupPredictionReq", "<EVGui_SPDataFreedupPredictionReq storagePolicyId=\"1\"/>",
         "archCopyRetention",
         "Error returned while getting the SPDataFreedupPrediction Properties. Please check VoVizu Log for more "
         "details"},
        // The library jobs summary takes the library summary's request, the tape summary its own.
        {"onMsgGetTapeLibrarySummaryReq", "<EVGui_LibrarySummaryReq libraryId=\"8\"/>", nullptr, undecodable},
        {"onMsgGetSPDataFreedupPredictionReq", "<EVGui_SPDataFreedupPredictionReq", nullptr, undecodable},
        {"onMsgGetStoragePolicySummaryReq", "", nullptr, undecodable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + c.request);
        const std::string table = c.hidden ? c.hidden : "";
        // One fixed name is enough, as a single table is away at a time.
        if (c.hidden) sql("ALTER TABLE " + table + " RENAME TO hidden");
        XmlAnswer answer = ask(c.handler, c.request);
        // Renamed back before the expectations, so the next case starts from the full schema
        // whatever this one answered.
        if (c.hidden) sql("ALTER TABLE hidden RENAME TO " + table);
        EXPECT_EQ(answer.result, 1);
        // The pair holds the error code and the text, read from the answer as a GenericResp.
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, c.text}));
    }
}

// A request whose text holds a character XML 1.0 does not allow where the
// message's decoder does not look (an attribute no field reads) is refused
// by the producer that reads the text whole: the answer of a producer that
// cannot read its rows (its table renamed away), the rows unchanged.
TEST_F(StorageSummaries, ARequestTextXmlCannotHoldIsAnsweredAsAFailedSummary) {
    const struct {
        const char* handler;
        // Element name and attributes without the angle brackets, so that the same string can be
        // closed as it is or with a note attribute added.
        const char* element;
        const char* hidden;
    } cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"", "archGroupCopy"},
        {"onMsgGetStoragePolicyJobsSummaryReq", "EVGui_StoragePolicyJobsSummaryReq storagePolicyId=\"1\"",
         "JMBkpStats"},
        {"onMsgGetLibrarySummaryReq", "EVGui_LibrarySummaryReq libraryId=\"7\"", "MMMountPath"},
        {"onMsgGetLibraryJobsSummaryReq", "EVGui_LibrarySummaryReq libraryId=\"7\"", "JMAdminJobStatsTable"},
        {"onMsgGetTapeLibrarySummaryReq", "EVGui_TapeLibrarySummaryReq libraryId=\"8\"", "MMDrivePool"},
        {"onMsgGetLibrarySummaryDataWrittenHistoryReq", "EVGui_LibrarySummaryDataWrittenHistoryReq", "MMLibrary"},
        {"onMsgGetSILOSummaryReq", "EVGui_SILOSummaryReq", "archGroupCopy"},
        {"onMsgGetActiveAuxiliaryCopyJobReq", "EVGui_ActiveAuxiliaryCopyJobReq", "JMAdminJobInfoTable"},
        {"onMsgGetSPDataFreedupPredictionReq", "EVGui_SPDataFreedupPredictionReq storagePolicyId=\"1\"",
         "archCopyRetention"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const std::string table = c.hidden;
        sql("ALTER TABLE " + table + " RENAME TO hidden");
        const XmlAnswer failed = ask(c.handler, std::string("<") + c.element + "/>");
        // The table must be back before the refused requests are sent. Otherwise they would fail
        // for the missing table and the comparison would hold for the wrong reason.
        sql("ALTER TABLE hidden RENAME TO " + table);
        // An assertion that stops the test, because an answer that did not fail would be useless
        // as the yardstick below.
        ASSERT_EQ(failed.result, 1);
        // Four ways to bring in a forbidden character: a reference to a control character, the raw
        // control byte, a reference to the noncharacter U+FFFE, and a byte sequence that is not
        // UTF-8.
        for (const char* note : {"&#1;", "\x02", "&#xFFFE;", "\xC3("}) {
            SCOPED_TRACE(note);
            // Declared outside the lambda, which fills it by reference, since changesBy returns
            // the row changes and not the answer.
            XmlAnswer refused;
            const RowChanges changes =
                changesBy([&] { refused = ask(c.handler, std::string("<") + c.element + " note=\"" + note + "\"/>"); });
            EXPECT_EQ(refused.result, failed.result);
            // The whole text must match, so a client cannot tell a refused request text from a
            // failed read.
            EXPECT_EQ(refused.xml, failed.xml);
            EXPECT_TRUE(changes.empty()) << changes.describe();
        }
    }
}

// A list whose rows fail as they are read, after the summary's element was
// begun, answers the failure, never a part of the document: copy 12 fails.
TEST_F(StorageSummaries, AListThatFailsAsItIsReadAnswersTheFailure) {
    const struct {
        const char* handler;
        const char* request;
        const char* text;
    } cases[] = {
        {"onMsgGetStoragePolicySummaryReq", "<EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"/>",
         "Error returned while getting the Storage Properties. Please check VoVizu Log for more details"},
        {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq/>",
         "Error returned while getting the SILO Summary Properties. Please check VoVizu Log for more details"},
    };
    // Stays in force for both cases until the test ends. In the policy summary copy 11 comes first
    // and reads well, so the failure strikes after part of the document exists; in the SILO
    // summary copy 12 is the one row to list.
    FailingRead broken("archGroupCopy", 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        XmlAnswer answer = ask(c.handler, c.request);
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, c.text}));
    }
}

// One handler that answers with a declaration and one without stand for the rest.
TEST_F(StorageSummaries, AMessageLayerThatCannotStartAnswersCodeOne) {
    for (const char* handler : {"onMsgGetStoragePolicySummaryReq", "onMsgGetSPDataFreedupPredictionReq"}) {
        Envelope envelope;
        // The last argument makes Initialize the step that fails.
        MessageLayerFailure failure = callWithMessageLayerFailure(handler, envelope, true);
        EXPECT_EQ(failure.answer.result, 1) << handler;
        // Just the code is compared; the text is left open here.
        EXPECT_EQ(failure.answer.failureAs<EVGui::GenericResp>().first, 1) << handler;
        EXPECT_TRUE(failure.logged("", "returned from FkMessageBase::Initialize")) << handler;
    }
}

// Three hundred copies of thirty policies, a quarter without a SILO, names
// with characters the document escapes: the SILO summary of every policy and
// of one answers what it answered when it built a document from rows read
// whole (their digests).
TEST_F(StorageSummaries, ASeededSiloSummaryAnswersAsBefore) {
    // Picked by n % 4: nothing, markup characters, quotes, and a tab with a non-ASCII letter. The
    // plain name falls to the copies without a SILO, so the names that are answered are the ones
    // with special characters.
    const char* const marks[] = {"", " & <co>", " \"q\"", "\t\u00e9"};
    for (int policy = 100; policy < 130; ++policy) seedStoragePolicy(policy, "policy" + std::to_string(policy));
    // As 7 and 300 share no factor, the ids run through 1000 to 1299 once each, but out of
    // insertion order: n = 0, 1, 43 give 1000, 1007, 1001. Rows answered in the order of insertion
    // would thus not match rows ordered by id. Each policy gets ten copies, numbered 1 to 10 by n
    // / 30 + 1.
    for (int n = 0; n < 300; ++n)
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name, siloAppId, nSiloStreams, silosInCache) VALUES "
            "(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {1000 + (n * 7) % 300, 100 + n % 30, n / 30 + 1, "copy" + std::to_string(n) + marks[n % 4],
             n % 4 ? 600 + n : 0, n % 5, n % 3});
    // Policy 105 gets n = 5, 35, 65 and so on up to 275. These are odd, so none is a multiple of 4
    // and its ten copies all have a SILO. The quoted names, at n % 4 = 2, are covered by the first
    // request alone.
    const struct {
        const char* request;
        const char* digest;
    } cases[] = {{"<EVGui_SILOSummaryReq/>", "72bb322a185e7e350dcedca31eb7be12ef86703f52d624017b3edad01bd85fe4"},
                 {"<EVGui_SILOSummaryReq storagePolicyId=\"105\"/>",
                  "5062ac735e3f643ede651402b1bfaf8d882a19cda81a7eee59bd0ee586466531"}};
    for (const auto& c : cases) {
        const XmlAnswer answer = ask("onMsgGetSILOSummaryReq", c.request);
        // Tells an answer without copies apart from one that merely differs, which a digest
        // mismatch alone could not.
        EXPECT_NE(answer.xml.find("<SiloCopy "), std::string::npos) << c.request;
        // SHA-256 of the complete answer, declaration included, in hexadecimal.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.request;
    }
}

}  // namespace storage_summaries_test
