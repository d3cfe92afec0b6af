// Pseudo clients: the client with its kind, its software rows, its agent,
// default backup set and subclient, and what some kinds add.

#include "catalogue/messages/Common.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace pseudo_clients_test {

// Provides the agent types that a pseudo client can be made for, on a server database of its own
// for each test. The tests call createPseudoClient() and judge it by its return value, the ids it
// hands back, the rows it leaves and the lines it logs.
class PseudoClientsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (53, 'DAG'), (80, 'Oracle RAC'), (103, 'DB2 MultiNode'), "
            "(124, 'Object Server'), (131, 'Object Store')");
    }
    static std::string clientProperty(long long client, const char* name) {
        // Only the row with modified = 0 is read, the state in which a property is created. The
        // function is called as ::rows because the local variable of the same name already hides
        // it within its own initialiser. A missing property and one with an empty value both come
        // back as an empty string.
        std::vector<DbRow> rows =
            ::rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                   {client, name});
        return rows.empty() ? std::string() : rows[0][0].asText();
    }
};

// Creates one client of each kind in the same database and compares the complete set of new rows,
// then repeats the main facts as separate queries, so that a failure points to the fact that broke
// and not only to a long text.
TEST_F(PseudoClientsTest, EachKindGetsItsClientSoftwareAndDefaultEntities) {
    struct Case {
        const char* name;
        unsigned long appType;
        const char* kind;
        // The operating system id expected on the client record, the number of simClientApps rows,
        // and the number of subclients including any extra one the kind adds.
        long long os, softwareRows, subclients;
        const char* outcome;
    };
    // Ids run on from case to case, so the order matters: dpf1 uses backup sets 3 and 4, which is
    // why the next client gets 5. The ids handed back are those of the default entities, never of
    // the dummy or data-store ones. Types 53 and 80 get a base row (kind 4) and an agent row (kind
    // 0), type 103 the base row alone, types 124 and 131 neither. Rows are listed in text order,
    // so property id 10 comes before 9.
    const Case cases[] = {
        {"dag1", 53, "DAG Client", 0, 2, 1, R"(answer: client 1, backup set 1, subclient 1
rows:
+ APP_Application id=1 clientId=1 appTypeId=53 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=1 name=dag1 simOperatingSystemId=0 net_hostname=dag1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dag1
+ APP_ClientProp id=1 componentNameId=1 attrName=DAG Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=1 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=1 appTypeId=53 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=1 platformType=4 install_dir=N/A refTime=0
+ simClientApps id=1 clientId=1 simOperatingSystemId=0 release= kind=4 appTypeId=0 flags=0 simPackageID=0
+ simClientApps id=2 clientId=1 simOperatingSystemId=0 release= kind=0 appTypeId=53 flags=0 simPackageID=3
records: none
)"},
        {"rac1", 80, "RAC Client", 56, 2, 1, R"(answer: client 2, backup set 2, subclient 2
rows:
+ APP_Application id=2 clientId=2 appTypeId=80 instance=2 backupSet=2 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=2 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=2 name=rac1 simOperatingSystemId=56 net_hostname=rac1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=rac1
+ APP_ClientProp id=3 componentNameId=2 attrName=RAC Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=2 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=2 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=2 clientId=2 appTypeId=80 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=2 platformType=4 install_dir=N/A refTime=0
+ simClientApps id=3 clientId=2 simOperatingSystemId=56 release= kind=4 appTypeId=0 flags=0 simPackageID=0
+ simClientApps id=4 clientId=2 simOperatingSystemId=56 release= kind=0 appTypeId=80 flags=0 simPackageID=170
records: none
)"},
        // and the dummy instance's subclient
        {"dpf1", 103, "DPF Client", 84, 1, 2, R"(answer: client 3, backup set 3, subclient 3
rows:
+ APP_Application id=3 clientId=3 appTypeId=103 instance=3 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=3 appTypeId=103 instance=4 backupSet=4 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=4 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=4 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=3 name=dpf1 simOperatingSystemId=84 net_hostname=dpf1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpf1
+ APP_ClientProp id=5 componentNameId=3 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=3 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=3 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=4 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=1 componentNameId=4 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVName id=3 clientId=3 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=3 platformType=4 install_dir=N/A refTime=0
+ simClientApps id=5 clientId=3 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
)"},
        {"objects", 124, "Object Server Client", 3, 0, 1, R"(answer: client 4, backup set 5, subclient 5
rows:
+ APP_Application id=5 clientId=4 appTypeId=124 instance=5 backupSet=5 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=5 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=4 name=objects simOperatingSystemId=3 net_hostname=objects client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=objects
+ APP_ClientProp id=7 componentNameId=4 attrName=Object Server Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=4 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=5 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=4 clientId=4 appTypeId=124 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=4 platformType=4 install_dir=N/A refTime=0
records: none
)"},
        // and the data-store subclient
        {"store", 131, "Object Server Client", 3, 0, 2, R"(answer: client 5, backup set 6, subclient 6
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=6 backupSet=6 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=6 backupSet=6 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_default_<seconds> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=6 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=5 name=store simOperatingSystemId=3 net_hostname=store client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=store
+ APP_ClientProp id=10 componentNameId=5 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=5 attrName=Object Server Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=6 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=5 appTypeId=131 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=5 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records: none
)"},
    };
    WholeApp whole;
    // The handlers belong to the application, so the reference is good only as long as the
    // WholeApp above it lives.
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        // Taken anew for each case, so the rows of the clients made before it stay out of the
        // comparison.
        const RowSnapshot before = RowSnapshot::take();
        // The last flag is the pureScale mark, off here. The null message container means that a
        // failure's message would be kept in the handler instead.
        ASSERT_TRUE(manager.createPseudoClient(2, c.name, "inst", client, backupSet, subclient, c.appType, nullptr,
                                               false, nullptr));
        const std::string answer = "answer: client " + std::to_string(client) + ", backup set " +
                                   std::to_string(backupSet) + ", subclient " + std::to_string(subclient) + "\n";
        // The data-store subclient's name ends in the time of its creation.
        const std::string outcome =
            std::regex_replace(outcomeText(answer, before.changesTo(RowSnapshot::take())),
                               std::regex("Data_Store_default_[0-9]+"), "Data_Store_default_<seconds>");
        // The comparison covers every row the creation added. Times in columns are already shown
        // as <time>, but the seconds inside the data-store subclient's name are part of a text and
        // have to be replaced separately above.
        EXPECT_EQ(outcome, c.outcome);
        const long long id = static_cast<long long>(client);
        // Parameter ?2 is used twice because a pseudo client has no host of its own: its name also
        // serves as its net_hostname.
        EXPECT_EQ(number("SELECT simOperatingSystemId FROM APP_Client WHERE id = ?1 AND name = ?2 AND "
                         "net_hostname = ?2",
                         {id, c.name}),
                  c.os);
        EXPECT_EQ(clientProperty(id, c.kind), "1");
        EXPECT_EQ(clientProperty(id, "Ombrel Build"), "BUILD80");
        EXPECT_EQ(number("SELECT COUNT(*) FROM simClientApps WHERE clientId = ?1", {id}), c.softwareRows);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2", {id, c.appType}),
                  1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1", {id}), c.subclients);
        // Ties the returned ids together: the subclient must be the one called "default", and the
        // backup set it points to must be both the default set and the one returned. Checking each
        // id alone would miss a pair taken from different instances, such as the dummy one of
        // dpf1.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application A JOIN APP_BackupSetName B ON B.id = A.backupSet "
                         "WHERE A.id = ?1 AND A.subclientName = 'default' AND B.name = 'defaultBackupSet' AND "
                         "B.id = ?2",
                         {static_cast<long long>(subclient), static_cast<long long>(backupSet)}),
                  1);
    }
    // Counted over all five clients, so this also shows that no kind but type 103 gets a dummy
    // instance.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application A JOIN APP_InstanceName I ON I.id = A.instance WHERE "
                     "I.name = 'defaultDummyInstanceForOracle'"),
              1);
    const long long dataStore =
        number("SELECT id FROM APP_Application WHERE subclientName LIKE 'Data_Store_default_%'");
    EXPECT_GT(dataStore, 0);
    // Two properties must be there: the mark itself and the id of the parent. The parent is looked
    // up as the "default" subclient of the same client, and its id is cast to text because
    // property values are stored as text. If either property were missing or pointed elsewhere,
    // the count would drop to 1.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0 AND "
                     "((attrName = 'ObjServerDataStoreSubclient' AND attrVal = '1') OR (attrName = 'Parent Subclient "
                     "Id' AND attrVal = (SELECT CAST(id AS TEXT) FROM APP_Application WHERE clientId = (SELECT "
                     "clientId FROM APP_Application WHERE id = ?1) AND subclientName = 'default')))",
                     {dataStore}),
              2);
}

// Two refusals with the same container: a name that a client already has, and an agent type for
// which there is no kind of pseudo client. Neither may leave a client record behind.
TEST_F(PseudoClientsTest, AClientNameInUseFailsAndLeavesNothing) {
    seedClient(5, "alpha");
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    EvMessageContainer messages;
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "alpha", "inst", client, backupSet, subclient, 80, &messages, false, nullptr));
    // With a container passed in, the reason arrives there as a message id.
    EXPECT_EQ(messages.GetMessageID(), Msg::ClientNameExists);
    EXPECT_FALSE(
        manager.createPseudoClient(2, "gamma", "inst", client, backupSet, subclient, 33, &messages, false, nullptr))
        << "no pseudo client of that type";
    // The one row left is the seeded client "alpha".
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 1) << "the failed creation left no rows";
}

// At the server's subclient limit the default entities cannot be made: the handler keeps the
// message for its answer and no row stays.
TEST_F(PseudoClientsTest, AtTheSubclientLimitNothingIsCreated) {
    // With a limit of 0 even the first default subclient is one too many. By that step the client
    // record has been written, so the zero counts below show that it was taken back.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(0), 0);
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "rac1", "inst", client, backupSet, subclient, 80, nullptr, false, nullptr));
    // No container is passed in this call, so the message is read from the handler's own member.
    EXPECT_EQ(manager.m_errorMessageId, Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), 0);
}

TEST_F(PseudoClientsTest, ALateFailureTakesBackEveryRowOfItsOwnTransaction) {
    // The build property is written near the end, after the client, its software rows and its
    // default entities. Refusing just this insert makes the creation fail with rows in all the
    // tables that are counted below.
    sql("CREATE TRIGGER refuse_build BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Ombrel Build' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    // The capture has to exist before the call, or the lines would go by unseen.
    EvLogCapture log;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "rac2", "inst", client, backupSet, subclient, 80, nullptr, false, nullptr));
    // Empty tables alone would not tell who rolled back: a transaction left open and cleaned up
    // later would look the same. The absence of this line shows that the failing path ended it.
    EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
    for (const char* table : {"APP_Client", "APP_ClientProp", "APP_Application", "simClientApps", "APP_JOVName"})
        EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
}

// Each step that fails ends the creation with its own line; its own transaction takes back what
// the steps before wrote.
TEST_F(PseudoClientsTest, EachFailingStepEndsTheCreationAndLeavesNothing) {
    // One case per step: which insert a trigger refuses, which line the step must log, and the
    // full error output. The line and the error output are kept apart because a step's own line
    // may be logged below error level, as for the base software, where the error output holds only
    // the line from KZSimDb.
    struct Case {
        const char* step;
        unsigned long appType;
        bool pureScale;
        // A clause of "1" holds for any row and refuses every insert into the table. The others
        // pick out one row where earlier steps use the same table, for example NEW.kind = 0 to let
        // the base software through and refuse the agent's.
        const char* refusal;  // the WHEN clause of a trigger refusing the row
        const char* table;
        const char* line;
        const char* logged;  // every error line of the run
    };
    // The cases follow the order of the steps in the creation. Error 19 is SQLite's constraint
    // code, which RAISE(ABORT) produces, and "refused" is the trigger's text. Lines that end in an
    // open bracket or a colon are prefixes, since the step puts its error after them. The agent
    // type selects the optional steps: 103 has the dummy instance and 131 the data-store
    // subclient, and the last case also needs the pureScale flag.
    const Case cases[] = {
        {"client record", 80, false, "1", "APP_Client", "Error [19] updating client data",
         "error EvAppMgr::createPseudoClient: Error [19] updating client data\n"},
        {"base software", 80, false, "NEW.kind = 4", "simClientApps", "Failed to update simClientApps for base.",
         "error KZSimDb::updateSimClientApplication: refused\n"},
        {"agent software", 80, false, "NEW.kind = 0", "simClientApps", "Failed to update simClientApps.",
         "error KZSimDb::updateSimClientApplication: refused\nerror EvAppMgr::createPseudoClient: Failed to update "
         "simClientApps.\n"},
        {"default entities", 80, false, "1", "APP_BackupSetName",
         "Failed to create subclient: ", "error EvAppMgr::createPseudoClient: Failed to create subclient: 19\n"},
        {"dummy instance", 103, false, "NEW.name = 'defaultDummyInstanceForOracle'", "APP_InstanceName",
         "Unable to create instance named [defaultDummyInstanceForOracle]",
         "error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [19]\nerror "
         "EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]\n"},
        {"data-store subclient", 131, false, "NEW.subclientName LIKE 'Data_Store_%'", "APP_Application",
         "Unable to data store subclient",
         "error EvAppMgr::createObjServerDataStoreSubclient: Failed to create ApplicationId for subclient, error "
         "[19]\nerror EvAppMgr::createPseudoClient: Unable to data store subclient\n"},
        {"pureScale mark", 103, true, "NEW.attrName = 'DB2 Purescale Client'", "APP_ClientProp",
         "setIsDB2PurescaleClient failed with error [",
         "error EvAppMgr::createPseudoClient: setIsDB2PurescaleClient failed with error [refused].\n"},
    };
    // One application and one client name serve all the cases. That works only because every
    // failed creation leaves nothing; a client record that stayed would make the next case fail on
    // its name instead of at its own step.
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sql(std::string("CREATE TRIGGER refuse_step BEFORE INSERT ON ") + c.table + " WHEN " + c.refusal +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        EvLogCapture log;
        const RowSnapshot before = RowSnapshot::take();
        // Checked with EXPECT rather than ASSERT, so that the loop goes on to drop the trigger
        // even when a check fails.
        EXPECT_FALSE(manager.createPseudoClient(2, "step", "inst", client, backupSet, subclient, c.appType, nullptr,
                                                c.pureScale, nullptr));
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        // A complete comparison: no row and no record, and exactly these error lines in this
        // order.
        EXPECT_EQ(outcomeText("answer: false\n", before.changesTo(RowSnapshot::take())),
                  std::string("answer: false\nrows: none\nrecords: none\nlog:\n") + c.logged);
        // The trigger has a fixed name, so the next case could not create its own while this one
        // exists. It would also go on refusing rows in later cases.
        sql("DROP TRIGGER refuse_step");
    }
}

// A refused kind of activity rows is logged and the creation goes on: the
// other kind is still written.
TEST_F(PseudoClientsTest, ARefusedKindOfActivityRowsLeavesTheOtherKind) {
    struct Case {
        const char* refused;   // the WHEN clause of a trigger refusing the activity row
        const char* activity;  // the client's activity rows afterwards
    };
    // A client of type 124 gets two activity rows, one for agent type 0 and one for type 124. Each
    // is written as "agent type:activity type", so when the row for 0 is refused, "124:1" remains,
    // and the other way round.
    const Case cases[] = {
        {"NEW.appTypeId = 0", "124:1\n"},
        {"NEW.appTypeId = 124", "0:1\n"},
    };
    // A row at the top level, with every id 0 and activity type 1. The new client's rows below
    // carry the same activity type.
    sql("INSERT INTO APP_ActivityControl (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, "
        "activityType, enabled) VALUES (0, 0, 0, 0, 0, 0, 1, 1)");
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // Only rows that belong to a client are refused; rows of the top level, with clientId 0,
        // would still pass.
        sql(std::string("CREATE TRIGGER refuse_activity BEFORE INSERT ON APP_ActivityControl WHEN NEW.clientId <> 0 "
                        "AND ") +
            c.refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The creation succeeds here and its client stays, so each case needs a name of its own:
        // os1, then os2.
        const std::string name = "os" + std::to_string(++n);
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        EvLogCapture log(EvLogCapture::kErrors);
        // Unlike the steps in the test above, this one does not decide the outcome: the creation
        // answers true even though one of its rows was refused.
        EXPECT_TRUE(manager.createPseudoClient(2, name.c_str(), "inst", client, backupSet, subclient, 124, nullptr,
                                               false, nullptr));
        std::string activity;
        // The order by agent type fixes the text should both rows ever be present, so the
        // comparison does not depend on the order of the inserts.
        for (const DbRow& row : rows("SELECT appTypeId, activityType FROM APP_ActivityControl WHERE clientId = ?1 "
                                     "ORDER BY appTypeId",
                                     {static_cast<long long>(client)}))
            activity += std::to_string(row[0].asInt64()) + ":" + std::to_string(row[1].asInt64()) + "\n";
        std::string logged;
        for (const EvLogLine& line : log.lines()) logged += "error " + line.tag + ": " + line.text + "\n";
        // Activity rows and log are compared as one text, so a failure shows both at once. The
        // same two lines are expected whichever row was refused.
        EXPECT_EQ("activity:\n" + activity + "log:\n" + logged,
                  std::string("activity:\n") + c.activity +
                      "log:\nerror JobManager: refused\nerror EvAppMgr::createPseudoClient: Failed to Job activity.\n");
        sql("DROP TRIGGER refuse_activity");
    }
}

// A Db2 multi-node client made at the subclient limit less one: its own
// entities fit, the dummy instance's subclient does not; the creation fails
// with both lines and keeps nothing, and the limit's message is the first
// step's only.
TEST_F(PseudoClientsTest, ADummyInstanceOverTheSubclientLimitFailsTheCreation) {
    // A limit of 1 leaves room for exactly one subclient. The client's default one takes it, so
    // the dummy instance's subclient, the second, meets the limit.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(1), 0);
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_FALSE(
        manager.createPseudoClient(2, "dpf1", "inst", client, backupSet, subclient, 103, nullptr, false, nullptr));
    // The first line comes from the dummy instance and names the limit; the second is the
    // creation's own and names the instance. The default entities, complete by then, are taken
    // back too, so no row is left.
    EXPECT_EQ(outcomeText("answer: false\n", before.changesTo(RowSnapshot::take())), R"(answer: false
rows: none
records: none
log:
error EvAppMgr::createDefaultDummyInstance: Maximum number of subClients for this Rarazize has been reached.
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
)");
    // In the test with a limit of 0 the same limit sets this member, because there the default
    // entities fail. When the dummy instance fails it stays 0, so a caller has only the log to
    // tell why.
    EXPECT_EQ(manager.m_errorMessageId, 0u);
}

// A Db2 multi-node pureScale client with each of its reads denied in turn:
// the step whose read fails ends the creation with its line, and nothing
// stays; the whole run for reference.
TEST_F(PseudoClientsTest, EachReadDeniedEndsTheCreationAndKeepsNothing) {
    WholeApp app;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(app.app());
    // The sweep is given a formatter that leaves the log out, so the function below adds the error
    // lines to its answer itself.
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    // Runs the creation once whole and then once for each of its 36 reads with that read denied.
    // Runs that end alike are written as "as read N" or "as the whole run"; the same ids recur, so
    // every run starts from the same rows. Several late reads change nothing when denied, and
    // reads 28 and 32 cost only the Dummy property of the backup set or the instance. Code 23 is
    // SQLite's authorization error. A read added to or removed from the creation shifts the
    // numbers after it.
    EXPECT_EQ(sweep.everyRead([&] {
        // Declared inside the function so that each run starts with ids of 0 and none carries over
        // from the run before.
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        const EvLogCapture capture;
        // Type 103 with the pureScale flag on adds the dummy instance and the final mark, so the
        // sweep also covers the reads of these two optional steps.
        const bool created =
            manager.createPseudoClient(2, "dpf1", "inst", client, backupSet, subclient, 103, nullptr, true, nullptr);
        return std::string(created ? "answer: true\n" : "answer: false\n") + "logged:\n" + errorLines(capture);
    }),
              R"(whole, 36 reads:
answer: true
logged:
rows:
+ APP_Application id=1 clientId=1 appTypeId=103 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2 clientId=1 appTypeId=103 instance=2 backupSet=2 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=2 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=2 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=1 name=dpf1 simOperatingSystemId=84 net_hostname=dpf1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpf1
+ APP_ClientProp id=1 componentNameId=1 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=1 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=1 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=inst refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=2 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=1 componentNameId=2 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVName id=1 clientId=1 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=1 platformType=4 install_dir=N/A refTime=0
+ simClientApps id=1 clientId=1 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
read 1 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: Error [-1] looking up data
rows: none
records: none
read 2 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: Error [-1] updating client data
rows: none
records: none
read 3 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: Error [23] updating client data
rows: none
records: none
read 4 APP_ClientProp: as read 2 APP_Client
read 5 APP_Application: as the whole run
read 6 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: Failed to create subclient: 23
rows: none
records: none
read 7 APP_JOVName:
answer: false
logged:
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
rows: none
records: none
read 8 APP_Application: as read 7 APP_JOVName
read 9 APP_Application: as read 7 APP_JOVName
read 10 APP_Application: as read 7 APP_JOVName
read 11 QZGlobalParam:
answer: false
logged:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
rows: none
records: none
read 12 APP_Application: as read 7 APP_JOVName
read 13 APP_InstanceName: as read 7 APP_JOVName
read 14 APP_Client:
answer: false
logged:
error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
rows: none
records: none
read 15 APP_JOVName: as read 14 APP_Client
read 16 APP_Application: as read 14 APP_Client
read 17 APP_Application: as read 14 APP_Client
read 18 APP_Application: as read 14 APP_Client
read 19 QZGlobalParam:
answer: false
logged:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
rows: none
records: none
read 20 APP_Application: as read 14 APP_Client
read 21 APP_InstanceName: as read 14 APP_Client
read 22 APP_Application: as the whole run
read 23 APP_SubClientProp: as the whole run
read 24 APP_BackupSetName: as the whole run
read 25 APP_BackupSetName: as the whole run
read 26 APP_Application: as the whole run
read 27 APP_BackupSetProp: as the whole run
read 28 APP_BackupSetProp: the whole run but
  - + APP_BackupSetProp id=1 componentNameId=2 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 29 APP_InstanceName: as the whole run
read 30 APP_Application: as the whole run
read 31 APP_InstanceProp: as the whole run
read 32 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=1 componentNameId=2 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 33 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: AppSetSpecialClientStates failed
rows: none
records: none
read 34 APP_Client:
answer: false
logged:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_Client.id is prohibited].
rows: none
records: none
read 35 APP_ClientProp:
answer: false
logged:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_ClientProp.attrType is prohibited].
rows: none
records: none
read 36 APP_ClientProp:
answer: false
logged:
error EvAppMgr::createPseudoClient: setIsDB2PurescaleClient failed with error [access to APP_ClientProp.attrType is prohibited].
rows: none
records: none
)");
}

// Its own transaction that cannot start leaves the steps to autocommit, and they go on (under a
// held lock to the client's write, which fails); one that cannot commit fails the creation. No row
// stays.
TEST_F(PseudoClientsTest, AnOwnTransactionThatCannotStartOrCommitLeavesNothing) {
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    // Each fault comes with the lines that must appear. Under the held lock the transaction cannot
    // begin, the creation says so and goes on, and the client's write then fails on the same lock.
    // With the refused commit the steps themselves succeed and only the end fails.
    const std::pair<WriteFault, std::vector<const char*>> cases[] = {
        {WriteFault::heldLock(),
         {"Failed to start database transaction when creating pseudo client rac3. Proceeding with install anyway...",
          "updating client data"}},
        {WriteFault::refusedCommit(), {"Commit of pseudo client rac3 failed ["}},
    };
    for (const auto& [fault, lines] : cases) {
        SCOPED_TRACE(fault.name);
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        EvLogCapture log;
        // The creation runs while the fault is in force, and underFault() passes its answer on.
        // The counts below are taken after it has returned.
        EXPECT_FALSE(underFault(fault, dbPath(), [&] {
            return manager.createPseudoClient(2, "rac3", "inst", client, backupSet, subclient, 80, nullptr, false,
                                              nullptr);
        }));
        for (const char* line : lines) EXPECT_TRUE(log.contains(line)) << line;
        // With the held lock there is no transaction to roll back, so the tables are empty only
        // because the first write already failed. With the refused commit the rows had been
        // written and must have been taken back.
        for (const char* table : {"APP_Client", "APP_ClientProp", "APP_Application", "simClientApps", "APP_JOVName"})
            EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
}

TEST_F(PseudoClientsTest, APureScaleDb2ClientIsMarked) {
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    // The flag is passed along with type 103. No other value in the call asks for the mark, and
    // the earlier test that creates a type 103 client without the flag shows no such property
    // among its rows.
    ASSERT_TRUE(
        manager.createPseudoClient(2, "pure", "db2inst", client, backupSet, subclient, 103, nullptr, true, nullptr));
    EXPECT_EQ(clientProperty(static_cast<long long>(client), "DB2 Purescale Client"), "1");
}

// The pseudo clients the configuration service creates from its request: a storage array's client
// (entity type 77) is a client record alone; a reference-copy client (type 14) also gets each agent
// it names with its default backup set and subclient. Any other kind, a name in use and an empty
// name are refused with their text, and nothing is stored.
TEST_F(PseudoClientsTest, TheServiceCreatesArrayAndReferenceCopyClients) {
    // Takes id 5, so the clients created below start at 6, and gives the case with a name in use
    // something to collide with.
    seedClient(5, "alpha");
    struct Case {
        const char* name;
        int entityType, kind;
        // The agent types named in the request. An array client ignores them: array1 names agent
        // 33 and still gets only its client and platform rows.
        std::vector<long long> agents;
        const char* expected;
        const char* refusal = nullptr;  // a trigger's event and table that refuse a row of the creation
    };
    // Both agents of refcopy share one instance but have a backup set each, and their entities
    // carry status 8. The result 524292 is 0x80004 and comes with a text in place of the XML.
    // refcopy2 and refcopy3 both report client 8: the first one's record was taken back, so its id
    // was free again. They fail at different points, refcopy2 when the backup set is inserted and
    // refcopy3 when the default subclient is updated with its mark.
    const Case cases[] = {
        {"array1", 77, 0, {33}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreatePseudoClientResponse>
  <response>
    <entity clientId="6" clientName="array1" />
  </response>
</App_CreatePseudoClientResponse>
rows:
+ APP_Client id=6 name=array1 simOperatingSystemId=0 net_hostname=array1 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=array1
+ APP_Platform clientId=6 platformType=4 install_dir=N/A refTime=0
records: none
)"},
        {"refcopy", 3, 14, {33, 106}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreatePseudoClientResponse>
  <response>
    <entity clientId="7" clientName="refcopy" />
  </response>
</App_CreatePseudoClientResponse>
rows:
+ APP_Application id=1 clientId=7 appTypeId=33 instance=1 backupSet=1 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2 clientId=7 appTypeId=106 instance=1 backupSet=2 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=1 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=2 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=7 name=refcopy simOperatingSystemId=0 net_hostname=refcopy client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=refcopy
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=1 clientId=7 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_JOVName id=2 clientId=7 appTypeId=106 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=7 platformType=4 install_dir=N/A refTime=0
records: none
)"},
        {"other", 3, 5, {}, R"(answer: xml, result 524292
Pseudo clients of entity type [3] and type [5] are not created here.
rows: none
records: none
)"},
        {"alpha", 77, 0, {}, R"(answer: xml, result 524292
A client named [alpha] exists already.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [0] looking up data
)"},
        {"", 3, 14, {33}, R"(answer: xml, result 524292
The pseudo client [] could not be created.
rows: none
records: none
)"},
        {"refcopy2",
         3,
         14,
         {33},
         R"(answer: xml, result 524292
The agent [33] of pseudo client [refcopy2] could not be created.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create the agent [33] of client [8]: 19
)",
         "BEFORE INSERT ON APP_BackupSetName"},
        {"refcopy3",
         3,
         14,
         {33},
         R"(answer: xml, result 524292
The agent [33] of pseudo client [refcopy3] could not be created.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to mark the default subclient of agent [33] of client [8]
)",
         "BEFORE UPDATE ON APP_Application"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App::CreatePseudoClientRequest request;
        namespace Create = App::CreatePseudoClientRequestFields;
        // The accessor returns a part inside the request, so what is set through the pointer is in
        // the request when it is serialised below. No separate step puts it back.
        FkMessageBase* client = request.getObjectAccessor(true, Create::client);
        client->setstring(KzEntities::GenericEntityFields::clientName, c.name);
        client->setint64(KzEntities::GenericEntityFields::entityType, c.entityType);
        // The kind and the agents travel together in the options part: the kind as its value, the
        // agents one level deeper in the client settings.
        FkMessageBase* kind = request.getObjectAccessor(true, Create::options);
        kind->setint64(App::Record161Fields::value, c.kind);
        std::vector<KzEntities::JOVEntity> agents;
        // emplace_back() returns the new element, which is filled in place. For a case without
        // agents the list stays empty and is set that way.
        for (long long appType : c.agents)
            agents.emplace_back().setint64(KzEntities::JOVEntityFields::appTypeId, appType);
        kind->getObjectAccessor(true, App::Record161Fields::clientSettings)
            ->setlistobject(App::Record162Fields::agents, agents);
        // The request names the user it is made for in its header; user 1 is used throughout, so
        // the cases differ only in the client and not in rights.
        request.getObjectAccessor(true, Create::header)
            ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, 1);
        // The same string carries the request in and, on success, the response out.
        std::string xml;
        request.serialize(xml, false);
        WholeApp whole;
        // The trigger is created after the application is up and before the snapshot, so it can
        // neither disturb the start nor show up in the comparison.
        if (c.refusal)
            sql(std::string("CREATE TRIGGER refuse_creation ") + c.refusal +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const RowSnapshot before = RowSnapshot::take();
        int rc = 0;
        std::string answer;
        {
            // The rows are read once the service has ended its own transaction.
            LibConfigAppClientProp service(0LL, nullptr);
            rc = service.createPseudoClient(xml);
            // On success the answer is the XML that replaced the request; on failure it is the
            // service's text, which has to be fetched while the service still exists.
            answer = rc == 0 ? xml : service.getErrorMessage();
        }
        // Return code, answer, rows and log are compared as one text. For a refused case this
        // means the text must be right and no row may remain.
        EXPECT_EQ(outcomeText(xmlAnswerText(rc, answer), before.changesTo(RowSnapshot::take())), c.expected);
        // The next case creates a trigger of the same name and so depends on this one being gone.
        if (c.refusal) sql("DROP TRIGGER refuse_creation");
    }
}

}  // namespace pseudo_clients_test
