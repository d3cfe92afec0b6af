// What the definitions of the job, task, time-zone, compliance, replication,
// Oracle and single-lookup objects state: names, keys, serials, order by,
// foreign keys, stored schemas, column positions, fresh records and their
// releases, tags, and the text forms of their inputs with their reserves.

#include "Db/Cursor/GetAllRepSetsForDestHost.h"
#include "Db/Cursor/GetAmazonClientsWithoutArray.h"
#include "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup.h"
#include "Db/Cursor/GetConsistencyPointsBackupSetForFLR.h"
#include "Db/Cursor/GetFLRDestinationDrivesOnClient.h"
#include "Db/Cursor/GetFLRSrcClientsForDestClient.h"
#include "Db/Cursor/GetHalvornDbList.h"
#include "Db/Cursor/TMGetTaskNSubtaskname.h"
#include "Db/Proc/GetDocumentationLink.h"
#include "Db/Proc/GetLunstedDatastoreInfo.h"
#include "Db/Proc/GetMailboxAppIdsForAddin.h"
#include "Db/Proc/GetOnlineHelpLink.h"
#include "Db/Proc/GetOraPDBs.h"
#include "Db/Proc/GetOraTableSpace.h"
#include "Db/Proc/JMCheckUserJobVisibilityV2.h"
#include "Db/Proc/JMPopulateReferenceCopyInfo.h"
#include "Db/Proc/SchedComplianceDirector.h"
#include "Db/Proc/SchedDeleteComplianceDirectorList.h"
#include "Db/Proc/SchedGetComplianceDirectorDetail.h"
#include "Db/Proc/SchedGetComplianceDirectorList.h"
#include "Db/Proc/SchedInsertComplianceJobOptions.h"
#include "Db/Proc/TM_ResetRunTimesForClient.h"
#include "Db/Tbl/JMAdminJobInfoTable.h"
#include "Db/Tbl/JMAdminJobStatsTable.h"
#include "Db/Tbl/JMBkpStats.h"
#include "Db/Tbl/JMJobDataLink.h"
#include "Db/Tbl/JMJobInfo.h"
#include "Db/Tbl/SchedTimeZone.h"
#include "Db/Tbl/TM_SubTask.h"
#include "Db/Tbl/TM_SubTaskXMLOptions.h"
#include "Db/Tbl/TM_Task.h"
#include "tests/db/GeneratedObjectProbe.h"
#include "tests/db/TableFacts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace jobs_tasks_lookup_facts_test {

// The shared facts, and what they leave out: the label, the names, and an
// order by that is the key list in every table here.
template <class T>
TableFacts tableFactsOf(const DbObjectDesc& desc) {
    // The probe opens up members of the object that a plain user can't reach, such as its order
    // by. No transaction is needed, as nothing is run.
    Probe<T> table(nullptr);
    EXPECT_EQ(table.getLabel(), std::string("Table ") + desc.className);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(table.getRowDescription())->getTableName(), desc.className);
    // Joins the key columns the way an order by is written, for example jobId, halvornId. A table
    // that is sorted by something else fails here and not in the shared facts.
    std::string keys;
    for (int i = 0; i < desc.primaryKeyCount; ++i) keys += (i ? ", " : "") + std::string(desc.primaryKey[i]);
    EXPECT_EQ(table.orderBy(), keys) << desc.className;
    return factsOf<T>();
}

// The schema text a row description keeps: every time column stored as b.
std::string stored(const DbObjectDesc& desc) {
    // Replaces letter by letter, so i|x| becomes i|b| and the length stays the same. Digits of
    // widths and the other letters are untouched.
    std::string text = desc.schema;
    for (char& code : text) code = code == 'x' ? 'b' : code;
    return text;
}

// Gives the first three fields of a case at once: the name as text, a function that collects the
// facts, and the revision. A case therefore goes on directly with the wanted revision.
#define TABLE(T) #T, [] { return tableFactsOf<T>(T##_desc); }, T##_desc.revision

// A foreign key is kept as the other table's name with pairs of own column and referenced column.
// This one is shared by the tables that refer to the job statistics by job and halvornId.
const KeyMap kJobStats = {{"JMJobStats", {{"jobId", "jobId"}, {"halvornId", "halvornId"}}}};

// Whether every field of a fresh record is at its start: numbers 0, fixed
// texts all zero bytes, owned texts null.
bool freshRecord(const DbObjectDesc& desc, const void* record) {
    // The fields are looked at as bytes, one by one through the descriptor. Padding between fields
    // is never read, since its content says nothing about the constructor.
    const char* bytes = static_cast<const char*>(record);
    for (int i = 0; i < desc.columnCount; ++i) {
        const DbColumnDesc& c = desc.columns[i];
        // An i is an int. Any other letter takes its width in bytes if it has one, and 8 bytes if
        // not.
        size_t size = c.letter == 'i' ? sizeof(int) : c.width ? c.width : sizeof(long long);
        // For texts the size without a width is that of a pointer, because the text then lives
        // outside the record and the field only points to it.
        if (c.letter == 's' || c.letter == 'u') size = c.width ? c.width : sizeof(char*);
        for (size_t b = 0; b < size; ++b)
            if (bytes[c.offset + b] != 0) return false;
    }
    return true;
}

// Positions count from 1, as in the lists below, while the array starts at 0. A position of 0 or
// beyond the last column must not be passed.
std::string columnAt(const DbObjectDesc& desc, int position) { return desc.columns[position - 1].name; }

// Fills every owned text of a record and destroys it; the sanitizers tell
// whether each was released once. Answers how many there were.
template <class R>
int fillAndDestroy(const DbObjectDesc& desc) {
    // On the heap, so that the destructor runs at a known point, before the count is returned.
    R* record = new R();
    int owned = 0;
    for (int i = 0; i < desc.columnCount; ++i) {
        const DbColumnDesc& c = desc.columns[i];
        // A text without a width is a pointer that the record owns. A text with a width is an
        // array inside the record and has nothing to release.
        if ((c.letter == 's' || c.letter == 'u') && !c.width) {
            // A reference to the pointer field itself, found by its offset, so that the assignment
            // changes the record and not a copy.
            char*& text = *reinterpret_cast<char**>(reinterpret_cast<char*>(record) + c.offset);
            // Taken with new[] because the record's destructor releases its texts as arrays;
            // another kind of allocation here would be reported as a mismatch.
            text = new char[8];
            std::strcpy(text, "owned");
            ++owned;
        }
    }
    delete record;
    return owned;
}

TEST(JobsTasksLookupFacts, TablesKeysOrderAndForeignKeys) {
    // There is no blank before AND. The objects build the clause this way and it is compared
    // character by character, so a nicer form in either place fails the test.
    const std::string jobKey = "jobId = ?AND halvornId = ?";
    // The facts are a function, so each object is built inside the loop and a failure falls under
    // its own case. In the wanted facts -1 stands for no serial, and the two task tables have 0,
    // their first column.
    struct Case {
        const char* name;
        std::function<TableFacts()> facts;
        const char* revision;
        const char* wantRevision;
        TableFacts want;
    } cases[] = {
        {TABLE(JMJobInfo),
         "1.63.208.5",
         {jobKey, 2, -1, "", -1, "jobId, halvornId", stored(JMJobInfo_desc), kJobStats}},
        {TABLE(JMBkpStats),
         "1.76.48.16.4.1",
         {jobKey, 2, -1, "", -1, "jobId, halvornId", stored(JMBkpStats_desc), kJobStats}},
        {TABLE(JMAdminJobInfoTable),
         "1.42.210.3",
         {jobKey,
          2,
          -1,
          "",
          -1,
          "jobId, halvornId",
          stored(JMAdminJobInfoTable_desc),
          {{"JMJobInfo", {{"jobId", "jobId"}, {"halvornId", "halvornId"}}}}}},
        {TABLE(JMAdminJobStatsTable),
         "1.56.210.9",
         {jobKey,
          2,
          -1,
          "",
          -1,
          "jobId, halvornId",
          stored(JMAdminJobStatsTable_desc),
          {{"APP_Halvorn", {{"halvornId", "id"}}}, {"JMJobStats", {{"jobId", "jobId"}, {"halvornId", "halvornId"}}}}}},
        // The later link to "JMJobStats" (the child's) replaces the parent's.
        {TABLE(JMJobDataLink),
         "1.13.302.2",
         {"halvornId = ?AND parentJobId = ?AND childJobId = ?",
          3,
          -1,
          "",
          -1,
          "halvornId, parentJobId, childJobId",
          "i|i|i|i|i|i|i|",
          {{"APP_Halvorn", {{"halvornId", "id"}}},
           {"JMJobStats", {{"childJobId", "jobId"}, {"halvornId", "halvornId"}}}}}},
        // Only the two task tables have a serial; their objects hand it on as the key with its field.
        {TABLE(TM_Task), "1.22.200.2", {"taskId = ?", 1, 0, "taskId", 0, "taskId", stored(TM_Task_desc), {}}},
        {TABLE(TM_SubTask),
         "1.9.278.2",
         {"subTaskId = ?",
          1,
          0,
          "subTaskId",
          0,
          "subTaskId",
          "i|s511|i|i|i|i|i|i|i|i|s|",
          {{"TM_Task", {{"taskId", "taskId"}}}}}},
        {TABLE(TM_SubTaskXMLOptions),
         "1.3.286.2",
         {"subTaskId = ?", 1, -1, "", -1, "subTaskId", "i|s|", {{"TM_SubTask", {{"subTaskId", "subTaskId"}}}}}},
        {TABLE(SchedTimeZone),
         "1.11.210.3",
         {"TimeZoneID = ?", 1, -1, "", -1, "TimeZoneID", stored(SchedTimeZone_desc), {}}},
    };
    for (const Case& c : cases) {
        // The name goes along so that a difference in a single fact is reported with its table.
        expectFacts(c.name, c.facts(), c.want);
        EXPECT_STREQ(c.revision, c.wantRevision) << c.name;
    }
}

TEST(JobsTasksLookupFacts, ColumnPositionsStoredSchemasAndWidths) {
    // A few positions for each table instead of all: those of easily misplaced columns, and for
    // most tables the last one. One column added or lost before a listed position moves it and
    // fails the case.
    struct Case {
        const DbObjectDesc& desc;
        int position;
        const char* column;
    } cases[] = {
        {JMJobInfo_desc, 30, "halvornId"},
        {JMJobInfo_desc, 57, "preparedJobId"},
        {JMBkpStats_desc, 2, "halvornId"},
        {JMBkpStats_desc, 44, "jovVersion"},
        {JMBkpStats_desc, 67, "jobReferenceTime"},
        {JMAdminJobInfoTable_desc, 52, "halvornId"},
        {JMAdminJobStatsTable_desc, 29, "halvornId"},
        {JMAdminJobStatsTable_desc, 50, "nwTransBytes"},
        {TM_Task_desc, 23, "origHJId"},
        {TM_SubTask_desc, 11, "subOperationType"},
        {SchedTimeZone_desc, 17, "WindowsTimeZoneStdName"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columnAt(c.desc, c.position), c.column) << c.desc.className << " " << c.position;
    // Together with the last positions above this fixes the ends: preparedJobId is the 57th of
    // JMJobInfo and there are 57 columns, so nothing may be appended unnoticed.
    EXPECT_EQ(JMJobInfo_desc.columnCount, 57);
    EXPECT_EQ(JMBkpStats_desc.columnCount, 67);
    EXPECT_EQ(JMAdminJobInfoTable_desc.columnCount, 52);
    EXPECT_EQ(JMAdminJobStatsTable_desc.columnCount, 50);
    // The three names with their separators are 38 characters, 9 + 2 + 12 + 2 + 13, so this says
    // that the column list ends with them. If they are missing, rfind gives npos and the check
    // fails as well.
    EXPECT_EQ(std::string(JMJobInfo_desc.columnList).rfind("subOpType, foreignToken, preparedJobId"),
              std::strlen(JMJobInfo_desc.columnList) - 38);

    // The stored schema has b where the definition has x: the 13th, 14th, 40th, 41st, 42nd and 45th of JMBkpStats.
    JMBkpStats_t2 stats;
    // The local name hides the function stored() above, which is why the replacement is written
    // out again further down.
    std::string defined = JMBkpStats_desc.schema, stored = stats.getStructDef();
    // Stops here on a different length, since the later comparison assumes one letter replaced by
    // one letter.
    ASSERT_EQ(defined.size(), stored.size());
    std::vector<int> times;
    // i starts at 0 and the positions at 1, hence the + 1. The list is taken from the columns and
    // not from the schema text, so the two descriptions are checked against each other.
    for (int i = 0; i < JMBkpStats_desc.columnCount; ++i)
        if (JMBkpStats_desc.columns[i].letter == 'x') times.push_back(i + 1);
    EXPECT_EQ(times, (std::vector<int>{13, 14, 40, 41, 42, 45}));
    std::string expected = defined;
    for (char& code : expected) code = code == 'x' ? 'b' : code;
    EXPECT_EQ(stored, expected);
    // The first ten characters are five columns: three numbers, then two times that are already
    // stored as b.
    EXPECT_EQ(JMAdminJobInfoTable_t2().getStructDef().substr(0, 10), "i|i|i|b|b|");
    EXPECT_EQ(SchedTimeZone_t2().getStructDef(), "i|u1021|s256|i|i|i|i|i|i|i|i|i|i|i|i|i|s256|");

    // Widths include the terminator.
    EXPECT_EQ(sizeof JMJobInfo_t::foreignToken, 4097u);
    EXPECT_EQ(sizeof JMBkpStats_t::scanTypeChangeReason, 25u);
    EXPECT_EQ(sizeof JMAdminJobStatsTable_t::username, 511u);
    EXPECT_EQ(sizeof TM_Task_t::GUID, 41u);
    // This is why a zone name of 1100 characters is read as 1020.
    EXPECT_EQ(sizeof SchedTimeZone_t::TimeZoneName, 1021u);
    // A time takes 8 bytes in the record, the size that freshRecord assumes for a column without a
    // width.
    EXPECT_EQ(sizeof(JMBkpStats_t::servStartDate), 8u);
}

TEST(JobsTasksLookupFacts, FreshRecordsAndOwnedTexts) {
    // The record types differ, so each case carries two functions made by the macro. The first
    // builds a record on the stack without an initializer, so a field that the constructor forgets
    // may hold leftover bytes and fail.
    struct Case {
        const DbObjectDesc& desc;
        std::function<bool()> fresh;
        std::function<int()> owned;
        // The number of texts the record has to release. Records with 0 keep everything inside
        // themselves.
        int want;
    } cases[] = {
#define RECORD(T)                             \
    T##_desc,                                 \
        [] {                                  \
            T##_t r;                          \
            return freshRecord(T##_desc, &r); \
        },                                    \
        [] { return fillAndDestroy<T##_t>(T##_desc); }
        {RECORD(JMJobInfo), 11},
        {RECORD(JMBkpStats), 0},
        {RECORD(JMAdminJobInfoTable), 9},
        {RECORD(JMAdminJobStatsTable), 5},
        {RECORD(JMJobDataLink), 0},
        {RECORD(TM_Task), 0},
        {RECORD(TM_SubTask), 1},
        {RECORD(TM_SubTaskXMLOptions), 1},
        {RECORD(SchedTimeZone), 0},
        {RECORD(TM_ResetRunTimesForClient), 1},
        {RECORD(SchedComplianceDirector), 1},
        {RECORD(GetDocumentationLink), 1},
        {RECORD(GetOnlineHelpLink), 1},
        {RECORD(GetLunstedDatastoreInfo), 1},
        {RECORD(GetAllRepSetsForDestHost), 0},
        {RECORD(GetConsistencyPointsBackupSetForFLR), 0},
        {RECORD(GetAmazonClientsWithoutArray), 0},
#undef RECORD
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.fresh()) << c.desc.className;
        // The call does two things: it counts the owned texts and, in a build with sanitizers,
        // shows a text that is released twice or not at all.
        EXPECT_EQ(c.owned(), c.want) << c.desc.className;
    }
    // Whole records of zero bytes.
    TMGetTaskNSubtaskname_t names;
    // Two texts of 1021 bytes and nothing between them, 2 * 1021 = 2042.
    EXPECT_EQ(sizeof names, 2042u);
    // The length is given explicitly. Without it the string would end at the first zero byte and
    // the comparison would say nothing about the rest.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&names), sizeof names), std::string(2042, '\0'));
    SchedInsertComplianceJobOptions_t compliance;
    // The whole array is checked, not only its first byte, so no old text can remain behind an
    // early terminator.
    EXPECT_EQ(std::string(compliance.o_ErrorString, sizeof compliance.o_ErrorString), std::string(2049, '\0'));
    EXPECT_EQ(compliance.o_ComplianceId + compliance.o_searchId + compliance.o_ErrorCode, 0);
}

TEST(JobsTasksLookupFacts, ProcedureAndQueryNamesTagsAndSchemas) {
    // The header type separates the two kinds: 2 for a procedure, 3 for a query. A query has no
    // tag, and its text is a template that comes with the descriptor.
    struct Case {
        const DbObjectDesc& desc;
        int headerType;
        const char* tag;  // null for a query
        const char* schema;
        const char* header;
    } cases[] = {
        {JMCheckUserJobVisibilityV2_desc, 2, "00010001000200030000", "i|i|", "Db/Proc/JMCheckUserJobVisibilityV2"},
        {JMPopulateReferenceCopyInfo_desc, 2, "00010006006000040000", "i|", "Db/Proc/JMPopulateReferenceCopyInfo"},
        {TM_ResetRunTimesForClient_desc, 2, "00d:0000000000000000", "i|s|", "Db/Proc/TM_ResetRunTimesForClient"},
        {SchedComplianceDirector_desc, 2, "00010029006000020000", "s|", "Db/Proc/SchedComplianceDirector"},
        {SchedGetComplianceDirectorList_desc, 2, "00010015004600020000", "", "Db/Proc/SchedGetComplianceDirectorList"},
        {SchedDeleteComplianceDirectorList_desc, 2, "00010009028600020000", "",
         "Db/Proc/SchedDeleteComplianceDirectorList"},
        {SchedGetComplianceDirectorDetail_desc, 2, "00010004028600010000", "",
         "Db/Proc/SchedGetComplianceDirectorDetail"},
        {SchedInsertComplianceJobOptions_desc, 2, "00010026006000020000", "i|i|i|s2049|",
         "Db/Proc/SchedInsertComplianceJobOptions"},
        {GetOraPDBs_desc, 2, "00d:0000000000000000", "i|s256|i|s256|i|", "Db/Proc/GetOraPDBs"},
        {GetOraTableSpace_desc, 2, "00d:0000000000000000", "i|s256|s256|s256|s256|i|i|i|", "Db/Proc/GetOraTableSpace"},
        {GetDocumentationLink_desc, 2, "00010001000400050000", "s|", "Db/Proc/GetDocumentationLink"},
        {GetOnlineHelpLink_desc, 2, "00010004028600010000", "s|", "Db/Proc/GetOnlineHelpLink"},
        {GetLunstedDatastoreInfo_desc, 2, "00010001000200030000", "s|", "Db/Proc/GetLunstedDatastoreInfo"},
        {GetMailboxAppIdsForAddin_desc, 2, "00010017004600020000", "", "Db/Proc/GetMailboxAppIdsForAddin"},
        {TMGetTaskNSubtaskname_desc, 3, nullptr, "s1021|s1021|", "Db/Cursor/TMGetTaskNSubtaskname"},
        {GetAllRepSetsForDestHost_desc, 3, nullptr, "i|i|s2049|s2049|", "Db/Cursor/GetAllRepSetsForDestHost"},
        {GetFLRDestinationDrivesOnClient_desc, 3, nullptr, "i|i|s2049|i|s2049|",
         "Db/Cursor/GetFLRDestinationDrivesOnClient"},
        {GetFLRSrcClientsForDestClient_desc, 3, nullptr, "i|", "Db/Cursor/GetFLRSrcClientsForDestClient"},
        {GetConsistencyPointsBackupSetForFLR_desc, 3, nullptr, "i|i|i|i|i|i|i|i|i|i|",
         "Db/Cursor/GetConsistencyPointsBackupSetForFLR"},
        {GetBackupSetforFLRConsistencyPointBackup_desc, 3, nullptr, "i|s257|i|i|",
         "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup"},
        {GetHalvornDbList_desc, 3, nullptr, "i|s257|s257|", "Db/Cursor/GetHalvornDbList"},
        {GetAmazonClientsWithoutArray_desc, 3, nullptr, "i|s1025|i|", "Db/Cursor/GetAmazonClientsWithoutArray"},
    };
    // Both kinds run through the same checks, as they share one descriptor type with the tables.
    for (const Case& c : cases) {
        EXPECT_EQ(c.desc.headerType, c.headerType) << c.desc.className;
        // EXPECT_STREQ takes two null pointers as equal, so the queries need no branch of their
        // own, and a query that got a tag would fail.
        EXPECT_STREQ(c.desc.tag, c.tag) << c.desc.className;
        EXPECT_STREQ(c.desc.schema, c.schema) << c.desc.className;
        EXPECT_STREQ(c.desc.headerPath, c.header) << c.desc.className;
        // Neither count can be negative, so a sum of 0 means that both are 0: procedures and
        // queries have no keys.
        EXPECT_EQ(c.desc.primaryKeyCount + c.desc.foreignKeyCount, 0) << c.desc.className;
        EXPECT_EQ(c.desc.serialColumn, nullptr) << c.desc.className;
    }
    // The label begins with the kind, Procedure or Cursor, where the tables have Table. One object
    // of each kind is enough, as the names themselves were compared above.
    SchedComplianceDirector director(nullptr);
    EXPECT_EQ(director.getLabel(), "Procedure SchedComplianceDirector");
    EXPECT_STREQ(director.getTag(), "00010029006000020000");
    TMGetTaskNSubtaskname lookup(nullptr);
    EXPECT_EQ(lookup.getLabel(), "Cursor TMGetTaskNSubtaskname");
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(lookup.getRowDescription())->getHeaderType(), 3);
    // The reserve of 924 in the last test is built on this length: 2 * (450 + 12).
    EXPECT_EQ(TMGetTaskNSubtaskname_desc.templateLength, 450);
}

// Every text reaches its body whole; the recorded form doubles quotes and
// is sized from the escaped text.
TEST(JobsTasksLookupFacts, TextFormsOfTheInputs) {
    // Three texts for one question: the plain one has 100 characters, the quoted one also 100 of
    // which 10 are quotes, and in the escaped form those 10 become 20, which makes 110.
    const std::string hundred(100, 'x');
    const std::string quoted = std::string(90, 'x') + std::string(10, '\'');
    const std::string doubled = std::string(90, 'x') + std::string(20, '\'');
    // The reserve follows from the parts: 12 for each number, the escaped length of each text with
    // 2 for its quotes and 1 for an N before it, and 3 for each argument less 1. The first case is
    // 24 + 100 + 2 + 1 + 8 = 135. With quotes the text counts 110 and the reserve is 145; sized
    // from the raw text it would stay at 135, too small for the growth. The lowest int,
    // -2147483648, has 11 characters and fits its 12.
    struct Case {
        const char* name;
        std::function<ValuesForm()> form;
        std::string clause;
        unsigned long reserve;
    } cases[] = {
        {"director", valuesFormOf<SchedComplianceDirector>(1, 2, hundred.c_str()), "1,2,N'" + hundred + "'", 135},
        {"director list", valuesFormOf<SchedGetComplianceDirectorList>(1, 2, hundred.c_str()), "1,2,N'" + hundred + "'",
         135},
        {"director detail", valuesFormOf<SchedGetComplianceDirectorDetail>(1, 2, hundred.c_str()),
         "1,2,N'" + hundred + "'", 135},
        {"director delete", valuesFormOf<SchedDeleteComplianceDirectorList>(1, 2, hundred.c_str()),
         "1,2,'" + hundred + "'", 134},
        {"job options", valuesFormOf<SchedInsertComplianceJobOptions>(1, hundred.c_str()), "1,'" + hundred + "'", 119},
        {"director quotes", valuesFormOf<SchedComplianceDirector>(1, 2, quoted.c_str()), "1,2,N'" + doubled + "'", 145},
        {"director list quotes", valuesFormOf<SchedGetComplianceDirectorList>(1, 2, quoted.c_str()),
         "1,2,N'" + doubled + "'", 145},
        {"director detail quotes", valuesFormOf<SchedGetComplianceDirectorDetail>(1, 2, quoted.c_str()),
         "1,2,N'" + doubled + "'", 145},
        {"director delete quotes", valuesFormOf<SchedDeleteComplianceDirectorList>(1, 2, quoted.c_str()),
         "1,2,'" + doubled + "'", 144},
        {"job options quotes", valuesFormOf<SchedInsertComplianceJobOptions>(1, quoted.c_str()), "1,'" + doubled + "'",
         129},
        {"run times", valuesFormOf<TM_ResetRunTimesForClient>(0, 42), "0,42", 29},
        {"visibility", valuesFormOf<JMCheckUserJobVisibilityV2>(2, 9, "<Users><User Id=\"5\" /></Users>"),
         "2,9,'<Users><User Id=\"5\" /></Users>'", 64},
        {"reference copy", valuesFormOf<JMPopulateReferenceCopyInfo>(-2147483647 - 1, -2147483647 - 1, 0),
         "-2147483648,-2147483648,0", 44},
        {"pluggable databases", valuesFormOf<GetOraPDBs>(3, 1700000000, 0, 5, "O'DB"), "3,1700000000,0,5,'O''DB'", 69},
        {"table spaces", valuesFormOf<GetOraTableSpace>(3, 4, 1700000000, 1), "3,4,1700000000,1", 59},
        {"documentation", valuesFormOf<GetDocumentationLink>(0), "0", 14},
        {"datastores", valuesFormOf<GetLunstedDatastoreInfo>("<a b='1'/>"), "'<a b=''1''/>'", 16},
        {"mailbox", valuesFormOf<GetMailboxAppIdsForAddin>("<a b='1'/>", 7), "'<a b=''1''/>',7", 31},
    };
    // The form is made inside the loop from arguments bound earlier, and the texts it points to
    // live until the end of the test.
    for (const Case& c : cases) {
        ValuesForm got = c.form();
        EXPECT_EQ(got.clause, c.clause) << c.name;
        EXPECT_EQ(got.reserve, c.reserve) << c.name;
    }
}

// A query's batch takes its arguments in its places; the rest stays as defined.
TEST(JobsTasksLookupFacts, QueryBatchesAndTheirReserves) {
    // Replaces the first place only and works on its own copy. Nested calls fill several places
    // from left to right: the inner one takes the first %d and leaves the next for the outer one.
    // A place that isn't in the template throws, so a changed template can't pass silently.
    auto batch = [](std::string text, const std::string& place, const std::string& value) {
        return text.replace(text.find(place), place.size(), value);
    };
    // The reserve is twice the template length plus what the arguments add: 12 for a number, so 24
    // for two, and the escaped length for a text, which is 8 for O''Brien.
    struct Case {
        const char* name;
        std::function<ValuesForm()> form;
        std::string text;
        unsigned long reserve;
    } cases[] = {
        {"task names", valuesFormOf<TMGetTaskNSubtaskname>(7),
         batch(TMGetTaskNSubtaskname_desc.queryTemplate, "%d", "7"), 924},
        {"repsets", valuesFormOf<GetAllRepSetsForDestHost>(7),
         batch(GetAllRepSetsForDestHost_desc.queryTemplate, "%d", "7"),
         2u * (GetAllRepSetsForDestHost_desc.templateLength + 12)},
        {"drives", valuesFormOf<GetFLRDestinationDrivesOnClient>(7),
         batch(GetFLRDestinationDrivesOnClient_desc.queryTemplate, "'%d'", "'7'"),
         2u * (GetFLRDestinationDrivesOnClient_desc.templateLength + 12)},
        {"consistency points", valuesFormOf<GetConsistencyPointsBackupSetForFLR>(7, 8),
         batch(batch(GetConsistencyPointsBackupSetForFLR_desc.queryTemplate, "%d", "7"), "%d", "8"),
         2u * (GetConsistencyPointsBackupSetForFLR_desc.templateLength + 24)},
        // The server name's quotes are doubled inside its literal, and it adds its length only.
        {"databases", valuesFormOf<GetHalvornDbList>("O'Brien"),
         batch(GetHalvornDbList_desc.queryTemplate, "%s", "O''Brien"), 2u * (GetHalvornDbList_desc.templateLength + 8)},
        {"amazon", valuesFormOf<GetAmazonClientsWithoutArray>(), GetAmazonClientsWithoutArray_desc.queryTemplate,
         2u * GetAmazonClientsWithoutArray_desc.templateLength},
    };
    for (const Case& c : cases) {
        ValuesForm got = c.form();
        // The whole batch is compared, so nothing besides the places may differ from the template.
        // For the drives the place includes its quotes, which is why that query compares host ids
        // as texts.
        EXPECT_EQ(got.clause, c.text) << c.name;
        EXPECT_EQ(got.reserve, c.reserve) << c.name;
    }
    // Ties the place to its variable: the comparison above would also hold if the %d stood
    // elsewhere in the batch.
    EXPECT_NE(std::string(TMGetTaskNSubtaskname_desc.queryTemplate).find("set @subTaskId = %d"), std::string::npos);
}

}  // namespace jobs_tasks_lookup_facts_test
