// The single-caller lookups: names where the database's begins with a small
// letter, tags, text forms of the procedures (texts whole to the body) and of
// the two Oracle batches with their fixed reserves; and the bodies on seeded
// rows: backup-copy jobs of a deleted subclient, the monitoring-policy check
// that fails closed, and the Oracle data files and table spaces with and
// without pluggable databases.

#include "Db/Cursor/csgetoracledatafiles.h"
#include "Db/Cursor/csgetoracletablespaces.h"
#include "Db/Proc/DbArchiveGetDrivingTableSchema.h"
#include "Db/Proc/EntityIdToNameConverter.h"
#include "Db/Proc/HJRGetWebConnectivityXMLResp.h"
#include "Db/Proc/LMIsSubclientAssociatedWithMonitoringPolicy.h"
#include "Db/Proc/disabledJobsForBackupCopyByAppId.h"
#include "platform/db/DBtran.h"
#include "tests/db/BoundForms.h"
#include "tests/db/SeededDb.h"
#include "tests/db/TableFacts.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace job_monitoring_and_oracle_lookups_test {

struct LookupFacts {
    std::string label, rowName, dbName, headerPath, tag, structDef;
};

template <class P>
std::function<LookupFacts()> lookupFactsOf(const DbObjectDesc& desc) {
    return [&desc] {
        P object(nullptr);
        KZDBRowBase* row = object.getRowDescription();
        return LookupFacts{object.getLabel(), row->getTableName(), object.getTableName(),
                           desc.headerPath,   object.getTag(),     row->getStructDef()};
    };
}

TEST(JobMonitoringAndOracleFacts, NamesTagsAndResultColumns) {
    struct Case {
        std::function<LookupFacts()> facts;
        LookupFacts want;
    } cases[] = {
        // The class takes a capital where the database name has a small letter.
        {lookupFactsOf<DisabledJobsForBackupCopyByAppId>(DisabledJobsForBackupCopyByAppId_desc),
         {"Procedure DisabledJobsForBackupCopyByAppId", "DisabledJobsForBackupCopyByAppId",
          "disabledJobsForBackupCopyByAppId", "Db/Proc/disabledJobsForBackupCopyByAppId", "00010001020800020000",
          "i|"}},
        {lookupFactsOf<LMIsSubclientAssociatedWithMonitoringPolicy>(LMIsSubclientAssociatedWithMonitoringPolicy_desc),
         {"Procedure LMIsSubclientAssociatedWithMonitoringPolicy", "LMIsSubclientAssociatedWithMonitoringPolicy",
          "LMIsSubclientAssociatedWithMonitoringPolicy", "Db/Proc/LMIsSubclientAssociatedWithMonitoringPolicy",
          "00010001000200030000", "i|"}},
        {lookupFactsOf<HJRGetWebConnectivityXMLResp>(HJRGetWebConnectivityXMLResp_desc),
         {"Procedure HJRGetWebConnectivityXMLResp", "HJRGetWebConnectivityXMLResp", "HJRGetWebConnectivityXMLResp",
          "Db/Proc/HJRGetWebConnectivityXMLResp", "00010001000200040000", "s|"}},
        {lookupFactsOf<DbArchiveGetDrivingTableSchema>(DbArchiveGetDrivingTableSchema_desc),
         {"Procedure DbArchiveGetDrivingTableSchema", "DbArchiveGetDrivingTableSchema",
          "DbArchiveGetDrivingTableSchema", "Db/Proc/DbArchiveGetDrivingTableSchema", "00d:0000000000000000", "s|"}},
        {lookupFactsOf<EntityIdToNameConverter>(EntityIdToNameConverter_desc),
         {"Procedure EntityIdToNameConverter", "EntityIdToNameConverter", "EntityIdToNameConverter",
          "Db/Proc/EntityIdToNameConverter", "00010054000200060000", "s|"}},
        {lookupFactsOf<Csgetoracledatafiles>(Csgetoracledatafiles_desc),
         {"Cursor Csgetoracledatafiles", "Csgetoracledatafiles", "csgetoracledatafiles",
          "Db/Cursor/csgetoracledatafiles", "", "s256|s256|i|"}},
        {lookupFactsOf<Csgetoracletablespaces>(Csgetoracletablespaces_desc),
         {"Cursor Csgetoracletablespaces", "Csgetoracletablespaces", "csgetoracletablespaces",
          "Db/Cursor/csgetoracletablespaces", "", "s256|i|"}},
    };
    for (const Case& c : cases) {
        LookupFacts got = c.facts();
        EXPECT_EQ(got.label, c.want.label);
        EXPECT_EQ(got.rowName, c.want.rowName) << c.want.label;
        EXPECT_EQ(got.dbName, c.want.dbName) << c.want.label;
        EXPECT_EQ(got.headerPath, c.want.headerPath) << c.want.label;
        EXPECT_EQ(got.tag, c.want.tag) << c.want.label;
        EXPECT_EQ(got.structDef, c.want.structDef) << c.want.label;
    }
    // The heap texts hold no buffer before a row.
    EXPECT_EQ(HJRGetWebConnectivityXMLResp_t().o_outPutXML, nullptr);
    EXPECT_EQ(DbArchiveGetDrivingTableSchema_t().outXml, nullptr);
    EXPECT_EQ(EntityIdToNameConverter_t().output, nullptr);
}

TEST(JobMonitoringAndOracleFacts, ProcedureTextsReachTheBodyWholeInEitherMode) {
    const std::string request = "<Req name='o''brien'/>";
    const std::string doubled = "<Req name=''o''''brien''/>";
    expectBoundFormsInEitherMode({
        {"disabled jobs", boundFormOf<DisabledJobsForBackupCopyByAppId>(12), "12", 14, {"12"}},
        {"monitoring policy", boundFormOf<LMIsSubclientAssociatedWithMonitoringPolicy>(-1), "-1", 14, {"-1"}},
        {"web connectivity", boundFormOf<HJRGetWebConnectivityXMLResp>(3, 1033), "3,1033", 29, {"3", "1033"}},
        {"driving table schema",
         boundFormOf<DbArchiveGetDrivingTableSchema>(request.c_str(), "<database n='a'/>"),
         "'" + doubled + "','<database n=''a''/>'",
         9 + doubled.size() + std::strlen("<database n=''a''/>"),
         {request, "<database n='a'/>"}},
        {"names",
         boundFormOf<EntityIdToNameConverter>(request.c_str()),
         "'" + doubled + "'",
         4 + doubled.size(),
         {request}},
        {"names of an empty text", boundFormOf<EntityIdToNameConverter>(""), "''", 4, {""}},
    });
}

// The batch with its two places filled in argument order.
std::string filled(const char* batch, const std::string& first, const std::string& second) {
    std::string text = batch;
    text.replace(text.find("%d"), 2, first);
    text.replace(text.find("%d"), 2, second);
    return text;
}

TEST(JobMonitoringAndOracleFacts, OracleBatchesFormatTheirNumbersAndReserveAFixedSize) {
    EXPECT_EQ(std::strlen(Csgetoracledatafiles_desc.queryTemplate), 682u);
    EXPECT_EQ(std::strlen(Csgetoracletablespaces_desc.queryTemplate), 593u);
    struct Case {
        const char* name;
        std::function<BoundForm()> call;
        const char* batch;
        std::string first, second;
        unsigned long reserve;
    } cases[] = {
        {"table spaces", boundFormOf<Csgetoracletablespaces>(7, 12), Csgetoracletablespaces_desc.queryTemplate, "7",
         "12", 1234},
        {"table spaces, widest numbers", boundFormOf<Csgetoracletablespaces>(-2147483647 - 1, 2147483647),
         Csgetoracletablespaces_desc.queryTemplate, "-2147483648", "2147483647", 1234},
        {"data files", boundFormOf<Csgetoracledatafiles>(7, 12), Csgetoracledatafiles_desc.queryTemplate, "7", "12",
         1412},
    };
    for (const Case& c : cases) {
        BoundForm got = c.call();
        EXPECT_EQ(got.clause, filled(c.batch, c.first, c.second)) << c.name;
        EXPECT_EQ(got.reserve, c.reserve) << c.name;
        EXPECT_EQ(got.bound, (std::vector<std::string>{c.first, c.second})) << c.name;
    }
    Csgetoracletablespaces spaces(nullptr);
    spaces.setValues(7, 12);
    EXPECT_NE(spaces.getValuesClause().find("(oracleObjects.instId = 7)"), std::string::npos);
    EXPECT_NE(spaces.getValuesClause().find("(oracleObjects.subClientId = 12)"), std::string::npos);
    const std::string& batch = spaces.getValuesClause();
    const std::string end = "\n\torder by tsName \n  SET NOCOUNT OFF \n\tSET NOCOUNT OFF";
    EXPECT_EQ(batch.substr(batch.size() - end.size()), end);
}

class JobMonitoringAndOracleBodies : public SeededDb {
protected:
    // An Oracle table space (object type 5) and its data files (type 1) held by a subclient.
    static void tableSpace(int id, int instance, int subclient, const std::string& name, int pdb,
                           const std::vector<std::string>& files, int deleted = 0) {
        sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (?1, ?2, ?3, ?4)",
            {id, name, pdb, deleted});
        sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (?1, 0, ?2, ?3, 5)",
            {id, instance, subclient});
        int fileId = id * 100;
        for (const std::string& file : files) {
            ++fileId;
            sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (?1, ?2, ?3, ?4)",
                {fileId, instance, file, file.find(".old") != std::string::npos ? 1 : 0});
            sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (?1, ?2, ?3, ?4, 1)",
                {fileId, id, instance, subclient});
        }
    }
    // Every row a lookup of the instance's subclient gives, each shown as a text.
    template <class Query, class Show>
    static std::vector<std::string> rowsOf(int instance, int subclient, Show show) {
        Query query(nullptr);
        query.setValues(instance, subclient);
        std::vector<std::string> out;
        EXPECT_EQ(eachRow(query, [&](const auto& row) { out.push_back(show(row)); }), 100);
        return out;
    }
    static std::vector<std::string> dataFiles(int instance, int subclient) {
        return rowsOf<Csgetoracledatafiles>(instance, subclient, [](const Csgetoracledatafiles_t& r) {
            return std::string(r.dfname) + " " + r.tsname + " " + std::to_string(r.pdbId);
        });
    }
    static std::vector<std::string> tableSpaces(int instance, int subclient) {
        return rowsOf<Csgetoracletablespaces>(instance, subclient, [](const Csgetoracletablespaces_t& r) {
            return std::string(r.tsname) + " " + std::to_string(r.pdbId);
        });
    }
};

TEST_F(JobMonitoringAndOracleBodies, OracleLookupsNameTableSpacesOfPluggableDatabases) {
    tableSpace(1, 7, 12, "USERS", 0, {"users01.dbf", "users02.old"});
    tableSpace(2, 7, 12, "sales", 3, {"sales01.dbf"});
    tableSpace(3, 7, 12, "TEMP", 4, {"temp01.dbf"});     // a database number without a row: the plain name
    tableSpace(4, 7, 12, "GONE", 0, {"gone01.dbf"}, 1);  // a deleted table space keeps its files
    tableSpace(5, 7, 13, "OTHER", 3, {"other01.dbf"});   // another subclient
    tableSpace(6, 8, 12, "ELSEWHERE", 0, {"x01.dbf"});   // another instance
    struct Case {
        const char* name;
        bool pluggable;
        std::vector<std::string> files, spaces;
    } cases[] = {
        {"without pluggable databases",
         false,
         {"gone01.dbf GONE 0", "sales01.dbf sales 3", "temp01.dbf TEMP 4", "users01.dbf USERS 0"},
         {"sales 3", "TEMP 4", "USERS 0"}},
        {"with a pluggable database",
         true,
         {"gone01.dbf GONE 0", "sales01.dbf PDB1:sales 3", "temp01.dbf TEMP 4", "users01.dbf USERS 0"},
         {"PDB1:sales 3", "TEMP 4", "USERS 0"}},
    };
    for (const Case& c : cases) {
        if (c.pluggable) sql("INSERT INTO OraclePluggableDBs (pdbId, name) VALUES (3, 'PDB1')");
        EXPECT_EQ(dataFiles(7, 12), c.files) << c.name;
        EXPECT_EQ(tableSpaces(7, 12), c.spaces) << c.name;
    }
    EXPECT_EQ(dataFiles(7, 13), (std::vector<std::string>{"other01.dbf PDB1:OTHER 3"}));
    EXPECT_EQ(tableSpaces(9, 12), std::vector<std::string>{});
}

TEST_F(JobMonitoringAndOracleBodies, OracleNamesKeepTheirWidthLessOne) {
    sql("INSERT INTO OraclePluggableDBs (pdbId, name) VALUES (3, ?1)", {std::string(200, 'p')});
    tableSpace(1, 7, 12, std::string(100, 't'), 3, {std::string(300, 'f')});
    Csgetoracledatafiles files(nullptr);
    files.setValues(7, 12);
    ASSERT_EQ(getOneRow(&files, false, -1, 0), 0) << files.getErrorStr(-1);
    EXPECT_EQ(std::string(files.getDataPtr()->dfname), std::string(255, 'f'));
    EXPECT_EQ(std::string(files.getDataPtr()->tsname), std::string(200, 'p') + ":" + std::string(54, 't'));
}

TEST_F(JobMonitoringAndOracleBodies, ADeletedSubclientsBackupCopyJobsAreTakenOffTheCopy) {
    sql("INSERT INTO JMBackupCopyJob (jobId, appId) VALUES (100, 12), (101, 12), (102, 13)");
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    DisabledJobsForBackupCopyByAppId jobs(&tran);
    jobs.setValues(12);
    ASSERT_EQ(getOneRow(&jobs, false, -1, 0), 0) << jobs.getErrorStr(-1);
    EXPECT_EQ(jobs.getDataPtr()->retVal, 0);
    ASSERT_EQ(tran.commitTran(false), 0) << tran.errorText();
    auto states = rows("SELECT jobId, disabled FROM JMBackupCopyJob ORDER BY jobId");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0][1].asInt64(), 1);
    EXPECT_EQ(states[1][1].asInt64(), 1);
    EXPECT_EQ(states[2][1].asInt64(), 0);
}

TEST_F(JobMonitoringAndOracleBodies, AFailedBackupCopyFetchIsAnErrorAndChangesNothing) {
    sql("INSERT INTO JMBackupCopyJob (jobId, appId) VALUES (100, 12)");
    sql("CREATE TRIGGER jobs_locked BEFORE UPDATE ON JMBackupCopyJob BEGIN SELECT RAISE(ABORT, 'jobs are locked'); "
        "END");
    DisabledJobsForBackupCopyByAppId jobs(nullptr);
    jobs.setValues(12);
    const int status = getOneRow(&jobs, false, -1, 0);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
    EXPECT_NE(jobs.getErrorStr(status).find("jobs are locked"), std::string::npos) << jobs.getErrorStr(status);
    EXPECT_EQ(number("SELECT disabled FROM JMBackupCopyJob WHERE jobId = 100"), 0);
}

TEST_F(JobMonitoringAndOracleBodies, AMonitoredSubclientIsAssociatedAndAnUnreadablePolicyIsAnError) {
    sql("INSERT INTO LMPolicySubclient (policyId, subclientId) VALUES (1, 12), (2, 12), (2, 14)");
    struct Case {
        int subclient;
        int associated;
    } cases[] = {{12, 1}, {14, 1}, {13, 0}};
    for (const Case& c : cases) {
        LMIsSubclientAssociatedWithMonitoringPolicy policy(nullptr);
        policy.setValues(c.subclient);
        ASSERT_EQ(getOneRow(&policy, false, -1, 0), 0) << policy.getErrorStr(-1);
        EXPECT_EQ(policy.getDataPtr()->isSubclientAssociated, c.associated) << c.subclient;
    }
    // Fail closed: without the policies the call fails, it never answers "not associated".
    sql("DROP TABLE LMPolicySubclient");
    LMIsSubclientAssociatedWithMonitoringPolicy policy(nullptr);
    policy.setValues(13);
    const int status = getOneRow(&policy, false, -1, 0);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
    EXPECT_EQ(policy.getDataPtr()->isSubclientAssociated, 0);
}

}  // namespace job_monitoring_and_oracle_lookups_test
