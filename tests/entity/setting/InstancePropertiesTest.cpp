/*
 * Exercises the console's request to set instance properties, from the dispatcher that checks
 * session, rights and item lengths to the setters of the agent types, and the creation of
 * data-migrator, monitoring and connector instances. Most tests send a sequence of items and
 * compare one text holding the answer, the rows added and removed, and the audits and alerts
 * written. Others refuse a write, a read or a commit and expect nothing half done. Cases in a
 * table usually share one database, so row ids and old values in an expected text depend on the
 * cases before it.
 */
#include "catalogue/AppType.h"
#include "catalogue/PropertyChange.h"
#include "catalogue/PropertyFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/db/DBtran.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/entity/setting/WritesFailingSweep.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace instance_properties_test {

constexpr uint32_t kBob = 11;  // no rights on any client
// SetUp writes the second of these as the literal 7 when it seeds the Notes document agent's
// subclient.
constexpr uint32_t kFsdm = AppType::WinFsDataMigrator, kNotesDoc = 7;

// Formats a message without arguments, so it suits the comparison of answers whose text has no
// values filled in.
std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// Adds to the subclient fixture what instance requests need: a client of an old release, a Notes
// instance, builders for the item sequences and a way to turn one request into a single comparable
// text. Requests with clear values go through send(); those with sealed names or passwords need
// the console socket that this class holds. Several tests create an instance directly through the
// handlers object and then send updates on its id.
class InstancePropertiesTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        // Client 7 has release 12, one below the 13 that creating a data-migrator instance needs;
        // the creation checks use it for the refusal.
        sql("INSERT INTO APP_Client (id, name, releaseId) VALUES (7, 'old', 12)");
        // Instance 40 belongs to alpha's agent of type 7 and serves the test of the Notes lists,
        // which starts without stored lists.
        sql("INSERT INTO APP_InstanceName (id, name) VALUES (40, 'notes')");
        sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES "
            "(5, 7, 40, 21, 'default')");
    }

    // A set-instance-properties request on `appType` and `instance` of client `client`.
    static RequestItems request(uint32_t appType, uint32_t instance, uint32_t halvorn = 2, uint32_t client = kClient,
                                uint32_t flag = 0) {
        // The record is five 32-bit numbers with the Halvorn first, although the parameters start
        // with the agent type. The last number is the flag, which the Oracle RAC cases vary;
        // elsewhere it stays 0.
        const uint32_t header[5] = {halvorn, client, appType, instance, flag};
        RequestItems items;
        // The request kind comes before the header. Further items are appended by the callers, and
        // their order counts: an operation must stand before the item that names a new instance.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
            .add(itemId(Item::InstanceHeader), header, sizeof header);
        return items;
    }
    // The items of a request that creates data-migrator instance `name`.
    static RequestItems createFsdm(const std::string& name, uint32_t type = 2) {
        // Instance 0 says that there is none yet. The operation goes first because a name read
        // before it creates nothing and the request still succeeds. Operation 1 asks for a
        // creation; the tests use 3 for an update and 2 for a removal.
        RequestItems items = request(kFsdm, 0);
        items.u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::FsdmInstanceType), type)
            .numbered(itemId(Item::InstanceEntry), 0, name);
        return items;
    }

    // The text is sealed on this fixture's console socket, so it is sent with sendSealed(), which
    // hands the handler that same socket.
    std::string sealed(const std::string& clear) { return sealedOn(m_console, clear); }

    // A request's answer and its whole outcome: the answer, the rows it
    // changed and its records.
    struct Run {
        LegacyAnswer answer;
        std::string outcome;
    };
    Run run(const RequestItems& items, uint32_t user = kAdmin) {
        // The snapshot is taken before the request and compared with one taken after it. Tests
        // that run several cases clear the audits and alerts in between, so that a text shows just
        // the records of its own run.
        const RowSnapshot before = RowSnapshot::take();
        Run run{send(items, user), ""};
        run.outcome =
            outcomeText(legacyAnswerText(run.answer.result, run.answer.reply), before.changesTo(RowSnapshot::take()));
        return run;
    }
    // The same call as a plain send, with the console socket as the extra argument; requests with
    // sealed names or passwords need it.
    LegacyAnswer sendSealed(const RequestItems& items, uint32_t user = kAdmin) {
        return callConsoleItems("onMsgGUIDataClient", items, user, kOpenSession, &m_console);
    }

    // The change alert of agent `appType` of alpha with its comments, as
    // recordedAlerts() reads it.
    static std::vector<std::string> changeAlert(uint32_t appType, std::vector<std::string> comments) {
        // The head line is put before the given comments, with condition 7 and user 1 fixed, so it
        // fits changes made by the admin; the alert of a refusal has condition 12 and is written
        // out where it is needed.
        comments.insert(comments.begin(),
                        "alert 3020 condition 7 user 1 halvorn 2 client 5 agent " + std::to_string(appType));
        return comments;
    }
    static std::vector<std::string> auditMessages() {
        // Ordered by audit and then by position, so the list shows the parameters in the order of
        // the audit: those that describe the entity first, then one per changed setting.
        return column(
            "SELECT printf('%X', p.messageId) FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = "
            "p.auditKey ORDER BY a.id, p.position");
    }

    // One socket for the whole test, shared by sealed() and the sealed sends.
    CBaseSecureSocket m_console;
};

// The dispatcher's own steps, whatever the agent.
TEST_F(InstancePropertiesTest, DispatcherChecksRoutesAndAnswers) {
    // The status field picks the extra checks: empty for none, "*" for a refusal whose text also
    // has to appear as an alert, and otherwise the exact text of the answer.
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        bool success;
        std::string status;  // "" when only the host's success status
        const char* outcome;
    };
    RequestItems noHeader;
    // A request with its kind but no header, which request() cannot build because it adds both.
    noHeader.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties);
    // The cases cover the dispatcher's exits in turn. For Oracle RAC the flag selects the road: 3
    // is rejected as invalid, 1 leads to the plain Oracle setter, which then misses its operation
    // item. The rights refusal leaves an alert but no audit, and a name of 1024 bytes is one over
    // the limit of 1023.
    const Case cases[] = {
        {"no header", noHeader, kAdmin, false, "The instance property request names no instance header.",
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance property request names no instance header.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInstanceProperties: The instance property request names no instance header.
)"},
        {"an agent without a setter", request(603, 11), kAdmin, true, "", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a Lotus Notes database", request(6, 11), kAdmin, true, "", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"Oracle RAC without a valid flag", request(AppType::OracleRac, 11, 2, kClient, 3), kAdmin, false,
         textOf(PropertyFailure::InstanceProperties), R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInstanceProperties: Received invalid flag for KZ_APPTYPE_ORACLE_RAC [3]
)"},
        {"Oracle RAC as a single instance: the Oracle setter needs the operation",
         request(AppType::OracleRac, 11, 2, kClient, 1), kAdmin, false, textOf(PropertyFailure::InstanceProperties),
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to continue: OPERATION_ITEM not received from GUI.
)"},
        {"a user without rights, agent type 80 included", request(AppType::OracleRac, 11, 2, kClient, 2), kBob, false,
         "*", R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [80] Instance [11]]
rows: none
records:
alert alertId=3020 condition=12 whomId=11 comment=User [bob] does not have the right to [Agent Management] on [Client [5] Agent [80] Instance [11]]
log:
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [11] []
error EvAppMgr::onMsgSetInstanceProperties: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [80] Instance [11]]
)"},
        {"a name over the limit", request(603, 11).text(itemId(Item::SubclientInstanceName), std::string(1024, 'n')),
         kAdmin, false, "The instance name is longer than 1023 bytes.", R"(answer: legacy, result 1
status code 0 request 0x29: The instance name is longer than 1023 bytes.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInstanceProperties: The instance name is longer than 1023 bytes.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal for missing rights writes an alert, which would show up in the outcome of
        // the next case if it stayed.
        forgetAuditsAndAlerts();
        // this-> is needed because the new variable has the same name as the method and hides it
        // from the start of its own initialiser.
        const Run run = this->run(c.items, c.user);
        const LegacyAnswer& answer = run.answer;
        EXPECT_EQ(run.outcome, c.outcome);
        // The result number in the outcome cannot serve as the verdict: a setter may answer result
        // 1 together with status code 1, a success, as the Sybase case of the next test shows.
        EXPECT_EQ(edited(answer), c.success);
        if (c.status.empty()) continue;
        // A single frame means the console was answered once, even where a setter ran and failed.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        if (c.status == "*") {
            EXPECT_FALSE(answer.reply.statusText().empty());
            // The refusal text of the answer is repeated in brackets as the comment of the alert,
            // with condition 12 and the refused user's id.
            EXPECT_EQ(
                recordedAlerts(),
                (std::vector<std::string>{"alert 3020 condition 12 user 11 comment [User [bob] does not have the right "
                                          "to [Agent Management] on [Client [5] Agent [80] Instance [11]]]"}));
        } else {
            EXPECT_EQ(answer.reply.statusText(), c.status);
        }
    }
}

// Each database agent's instance goes to its own setter: a modify request
// with the header alone is answered by that setter, which writes the
// defaults of the instance where it keeps them; an extra text longer than
// the header's field is refused before any setter runs.
TEST_F(InstancePropertiesTest, EachDatabaseAgentHasItsSetter) {
    // Agent type N gets instance 200 + N with a default subclient.
    const auto ofAgent = [](uint32_t appType) {
        // The offset keeps the seeded ids apart and makes them readable in the expected rows: type
        // 5 gives instance 205 named db-5, so the Server Name of the Sybase case is db-5.
        const uint32_t instance = 200 + appType;
        seedAgent(kClient, appType);
        seedInstance(instance, "db-" + std::to_string(appType));
        seedBackupSet(instance, "default-" + std::to_string(appType));
        // The seeding runs while the table of cases is built, before the first snapshot, so none
        // of these rows appears in an outcome.
        seedSubclient(kClient, appType, instance, instance, "default").status(8);
        // Header plus operation 3 and nothing more: what a setter then writes comes from its
        // defaults or from what is already stored.
        return request(appType, instance).u32(itemId(Item::Operation), 3);
    };
    // Just the items and the outcome: the user is the admin in all the cases, and the answer's
    // status is read from the outcome text.
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    // A bare update meets different reactions: Sybase, MySQL and PostgreSQL write their default
    // rows; Informix, Oracle, Db2, both SAP agents and Sybase IQ log a version still blank and
    // store nothing; Documentum refuses because it finds no readable document. Property ids run on
    // through the table (Sybase 2 to 13, MySQL 14 to 23, PostgreSQL 24 to 35), so a case moved or
    // added in between shifts the numbers after it.
    const Case cases[] = {
        {"Informix", ofAgent(AppType::Informix), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
)"},
        {"Sybase", ofAgent(AppType::Sybase), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=10 componentNameId=205 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=205 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=205 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=205 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=205 attrName=Server Name attrType=1 attrVal=db-5 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=205 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=205 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=205 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=205 attrName=Sybase Home attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=205 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=205 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=205 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
)"},
        {"Oracle", ofAgent(AppType::Oracle), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Oracle Version still blank; will request again with DBSTATUS.
)"},
        {"Db2", ofAgent(37), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: DB2 Version still blank; will request again with DBSTATUS.
)"},
        {"SAP for Oracle", ofAgent(AppType::SapForOracle), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
)"},
        {"SAP for MaxDB", ofAgent(AppType::SapForMaxDb), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
)"},
        {"SQL Server", ofAgent(AppType::SqlServer), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"MySQL", ofAgent(AppType::MySql), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=304 attrName=MySQL Archive Log Index File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=304 attrName=MySQL Binary File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=304 attrName=MySQL Config File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=304 attrName=MySQL Data File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=304 attrName=MySQL NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=304 attrName=MySQL NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=20 componentNameId=304 attrName=MySQL Socket File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=304 attrName=MySQL Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=22 componentNameId=304 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=23 componentNameId=304 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlUnixUser.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlNTUser.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlNTPassword.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getSaUser.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getSaPassword.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlBinaryFilePath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlDataFilePath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlArchiveLogIndexFile.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlConfigFile.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlSocketFile.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlVersion.
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"PostgreSQL", ofAgent(AppType::PostgreSql), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=24 componentNameId=325 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=325 attrName=Binary Directory attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=325 attrName=Config File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=27 componentNameId=325 attrName=Data Directory Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=28 componentNameId=325 attrName=NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=29 componentNameId=325 attrName=NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=30 componentNameId=325 attrName=Port attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=325 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=32 componentNameId=325 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=33 componentNameId=325 attrName=Socket File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=34 componentNameId=325 attrName=Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=35 componentNameId=325 attrName=Write Ahead Archive Log Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLUnixUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLNTUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPosgreSQLNTPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getSaUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getSaPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getBinaryDirectory.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getDataDirectory.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getWriteAheadArchiveLogDir.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getMySqlConfigFile.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getMySqlSocketFile.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPort.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from isArchiveDeleteSet.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
)"},
        {"Sybase IQ", ofAgent(AppType::SybaseIq), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
)"},
        {"Documentum", ofAgent(AppType::Documentum), R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDocumentumInstanceProperties: Unserialization of Instance properties failed to DB
)"},
        {"an extra text over the header's field",
         request(603, 11).text(itemId(Item::InstanceExtraText), std::string(4096, 'x')), R"(answer: legacy, result 1
status code 0 request 0x29: Item 8528 is longer than 2047 bytes.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInstanceProperties: Item 8528 is longer than 2047 bytes.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshots are taken afresh for each case, so rows kept from earlier cases do not
        // count as changes.
        EXPECT_EQ(run(c.items).outcome, c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The first item 4006 renames an existing instance before its setter runs;
// the description follows a setter's success, and is skipped for an instance
// that cannot be loaded.
TEST_F(InstancePropertiesTest, RenamesAndDescribesTheInstance) {
    // Type 603 has no setter of its own and succeeds at once, so what changes here is the work of
    // the dispatcher: the rename before and the description after.
    RequestItems items = request(603, 11);
    // Of two name items the first wins: the stored name is rac-first and the second item has no
    // effect.
    items.text(itemId(Item::SubclientInstanceName), "rac-first")
        .text(itemId(Item::SubclientInstanceName), "rac-second")
        .text(itemId(Item::Description), "nightly");
    const Run renamed = run(items);
    EXPECT_TRUE(edited(renamed.answer));
    // The rename changes the row under the same id 11 and is shown as one removed and one added
    // row; the description is a new property. Neither writes an audit or an alert here.
    EXPECT_EQ(renamed.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceName id=11 name=rac-one refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=11 name=rac-first refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=11 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
records: none
)");
    EXPECT_EQ(column("SELECT name FROM APP_InstanceName WHERE id = 11"), std::vector<std::string>{"rac-first"});
    EXPECT_EQ(instanceProperty(11, "UserDescription"), "nightly");

    // A header without an instance leaves the name item without a target; the request succeeds,
    // and no instance called ghost appears.
    const Run ghost = run(request(603, 0).text(itemId(Item::SubclientInstanceName), "ghost"));
    EXPECT_TRUE(edited(ghost.answer));
    EXPECT_EQ(ghost.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
    EXPECT_EQ(instanceNamed("ghost"), 0u) << "instance 0 changes nothing";
    // Instance 77 does not exist. The request is still answered with success, and the description
    // is dropped instead of being stored for an id without an instance.
    const Run nowhere = run(request(603, 77).text(itemId(Item::Description), "nowhere"));
    EXPECT_TRUE(edited(nowhere.answer));
    EXPECT_EQ(nowhere.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
    EXPECT_EQ(instanceProperty(77, "UserDescription"), "");
}

// A Lotus Notes document request replaces the lists it names; one without
// list items leaves them alone.
TEST_F(InstancePropertiesTest, LotusNotesListsAreReplacedWhenTheRequestCarriesThem) {
    // Repeated items of the same kind build one list; the three views are stored as a single value
    // with a newline after each.
    RequestItems views = request(kNotesDoc, 40);
    views.text(itemId(Item::NotesViewName), "Inbox")
        .text(itemId(Item::NotesViewName), "Sent")
        .text(itemId(Item::NotesViewName), "Drafts");
    const Run listed = run(views);
    EXPECT_TRUE(edited(listed.answer));
    // A property row with modified 0 is the current one, and a time there marks a row that was
    // replaced. The request first stores both lists empty and then adds the views, so Default View
    // Names has a closed empty row (id 2) and a current one (id 4), and Profile Document Names
    // stays empty.
    EXPECT_EQ(listed.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Default View Names attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\nSent\nDrafts\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000116 userId=1 text=0x54000116
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (notes)
  messageId=0x530001FC text=0x530001FC
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=7 whomId=1 comments=0x530001FC (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001FC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FC argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [7] user [1] [0x530001FC (0)]
)");
    EXPECT_EQ(instanceProperty(40, "Default View Names"), "Inbox\nSent\nDrafts\n");
    // changeAlert() supplies the head line, so the expectation lists just the comment of the
    // views.
    EXPECT_EQ(recordedAlerts(), changeAlert(kNotesDoc, {"  530001FC [0]"}));

    // Audits and alerts of the first request are dropped, so an empty result below speaks for this
    // request alone.
    forgetAuditsAndAlerts();
    const Run without = run(request(kNotesDoc, 40));
    EXPECT_TRUE(edited(without.answer));
    EXPECT_EQ(without.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
    EXPECT_EQ(instanceProperty(40, "Default View Names"), "Inbox\nSent\nDrafts\n");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "nothing changed, no alert";

    // A request that carries a list item rewrites both lists: with just a profile name the views
    // are emptied, so a caller who wants to keep them has to send them again.
    const Run profiles = run(request(kNotesDoc, 40).text(itemId(Item::ProfileDocumentName), "Profile A"));
    EXPECT_TRUE(edited(profiles.answer));
    // Rows 3 and 4 are closed and two new ones take their place, row 5 with the empty views and
    // row 6 with the profile. Closed rows stay in the table, so the earlier values can still be
    // found there.
    EXPECT_EQ(profiles.outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=3 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal= created=<time> modified=0 hjpId=0
- APP_InstanceProp id=4 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\nSent\nDrafts\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\nSent\nDrafts\n created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=40 attrName=Default View Names attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=Profile A\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000116 userId=1 text=0x54000116
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (notes)
  messageId=0x530001FD text=0x530001FD
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=7 whomId=1 comments=0x530001FD (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FD argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [7] user [1] [0x530001FD (0)]
)");
    // The view names are now an empty current row, not a missing one. The direct read gives an
    // empty text in both situations, so the rows compared above are what tells them apart.
    EXPECT_EQ(instanceProperty(40, "Default View Names"), "");
    EXPECT_EQ(instanceProperty(40, "Profile Document Names"), "Profile A\n");
}

// A new data-migrator instance with its sets, made and set in one request.
TEST_F(InstancePropertiesTest, CreatesADataMigratorInstanceAndAppliesItsItems) {
    // The name item makes the instance and the items after it are applied to it in the same
    // request, so the later items need no id of their own.
    RequestItems items = createFsdm("archive");
    // The stored value is \\filer\stubs. The outcome text doubles its backslashes again, while the
    // direct read of the property further down compares the value itself. A recall time of 0 is
    // sent as well and leaves neither a row nor a record, being the value an unset property reads
    // as.
    items.text(itemId(Item::StubsLocation), "\\\\filer\\stubs")
        .u32(itemId(Item::TimeBetweenRecalls), 0)
        .u32(itemId(Item::TimeToWaitAfterMax), 30);
    const Run created = run(items);
    // One request yields two subclients: 7 in the archive set with its content, six filters and
    // six rules, and 8 in the indexing set with content and two marks. The three instance
    // properties come from the request: type, stubs location and wait time. Ids follow from what
    // the fixture seeds, so new seed rows change them.
    EXPECT_EQ(created.outcome, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=58 instance=41 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=58 instance=41 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultArchiveSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=2 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.ico modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.lnk modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.exe modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.dll modified=<time>
+ APP_EntityContent id=7 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.cur modified=<time>
+ APP_EntityContent id=8 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.bat modified=<time>
+ APP_EntityContent id=9 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=41 name=archive refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=41 attrName=FSDM Instance Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=Stubs Location attrType=1 attrVal=\\\\filer\\stubs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=Time To Wait After Max attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=58 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=MinFileSize attrType=7 attrVal=1024 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=PercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=DMRuleFlag attrType=7 attrVal=8210 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x530000EC text=0x530000EC (, \\\\filer\\stubs)
  messageId=0x5300012F text=0x5300012F (0, 30)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000EC (, \\\\filer\\stubs)\n0x5300012F (0, 30)
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1 text=\\\\filer\\stubs
  eventMessageId=0x4A00003F commentMessageId=0x5300012F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300012F argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300012F argumentType=8 sequence=2 text=30
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000EC (, \\\\filer\\stubs); 0x5300012F (0, 30)]
)");
    // The result number is 1 here although the request succeeded, so the single frame and its
    // status 1 are what shows the success.
    const LegacyAnswer& answer = created.answer;
    ASSERT_EQ(answer.reply.frames.size(), 1u) << "answered once";
    EXPECT_EQ(answer.reply.status(), 1u);
    // The answer does not carry the new id, so it is looked up by name; 0 means that no such
    // instance exists.
    const uint64_t id = instanceNamed("archive");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(instanceProperty(id, "FSDM Instance Type"), "2");
    EXPECT_EQ(instanceProperty(id, "Stubs Location"), "\\\\filer\\stubs");
    // Ordering by subclient id gives the order of creation: the archive subclient first, the
    // indexing one second.
    EXPECT_EQ(column("SELECT b.name || '/' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b ON "
                     "b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(id) + " ORDER BY a.id"),
              (std::vector<std::string>{"defaultArchiveSet/default",
                                        std::string(IndexingBackupSetName) + "/" + IndexingSubclientName}));
    // Masking with 8 yields 8 when the bit is set and 0 when not, so the comparison tests that one
    // bit whatever else the status holds.
    EXPECT_EQ(number("SELECT a.subclientStatus & 8 FROM APP_Application a JOIN APP_BackupSetName b ON b.id = "
                     "a.backupSet WHERE b.name = 'defaultArchiveSet' AND a.instance = ?1",
                     {id}),
              8)
        << "the archive subclient is its set's default";
    // Kind 0 is content and kind 1 a filter. The archive subclient has the root and six file
    // patterns; the last entry is the indexing subclient's root, which has no filters.
    EXPECT_EQ(
        column("SELECT contentKind || ':' || path FROM APP_EntityContent WHERE ownerId IN (SELECT id FROM "
               "APP_Application WHERE instance = " +
               std::to_string(id) + ") ORDER BY id"),
        (std::vector<std::string>{"0:\\", "1:*.ico", "1:*.lnk", "1:*.exe", "1:*.dll", "1:*.cur", "1:*.bat", "0:\\"}));
    // The second run records only what differs from the new instance's defaults.
    EXPECT_EQ(recordedAlerts(), changeAlert(kFsdm, {"  530000EC [] [\\\\filer\\stubs]", "  5300012F [0] [30]"}));
    // The first three parameters describe the entity and the last two are the changed settings, in
    // the same order as in the alert.
    EXPECT_EQ(auditMessages(), (std::vector<std::string>{"550000CA", "550000CE", "550000CF", "530000EC", "5300012F"}));

    // The same name again is refused and changes nothing.
    const Run repeated = run(createFsdm("archive"));
    // The refusal comes from the creation itself, so both its log lines appear, and the answer
    // carries its own text instead of the dispatcher's general one.
    EXPECT_EQ(repeated.outcome, R"(answer: legacy, result 1
status code 0 request 0x29: An instance of that name already exists on the client.
rows: none
records: none
log:
error EvAppMgr::createFSDMInstance: Failed to create ApplicationId for instance; instance already exists; error [50209]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[archive]
)");
    const LegacyAnswer& again = repeated.answer;
    EXPECT_EQ(again.reply.status(), 0u);
    EXPECT_EQ(again.reply.statusText(), textOf(Msg::InstanceNameExists));
}

// The changes of a data-migrator instance are stored at the end of its run:
// when they cannot be, the request fails with the dispatcher's answer,
// nothing of it is stored or recorded.
TEST_F(InstancePropertiesTest, ADataMigratorInstanceThatCannotBeStoredFailsTheRequest) {
    RequestItems created = createFsdm("archive");
    created.text(itemId(Item::StubsLocation), "\\\\filer\\stubs").u32(itemId(Item::TimeToWaitAfterMax), 30);
    // Creation comes first and must succeed, because the faults below act on an update of rows
    // that already exist.
    ASSERT_EQ(send(created).reply.status(), 1u);
    const uint64_t id = instanceNamed("archive");
    forgetAuditsAndAlerts();
    // The id goes into the header in place of 0 and no operation is sent, which makes this a
    // change of the existing instance.
    RequestItems changed = request(kFsdm, static_cast<uint32_t>(id));
    // Both values differ from the stored ones; an equal value would be skipped and the number of
    // writes would no longer be right. Two settings with two writes each make the four.
    changed.text(itemId(Item::StubsLocation), "\\\\filer2\\stubs").u32(itemId(Item::TimeToWaitAfterMax), 45);
    constexpr int kWrites = 4;  // each current row closed, a new one added
    // Each fault starts from the same stored state, since the one before it must have left nothing
    // behind; a leftover would surface in the next round as well.
    for (const WriteFault& fault : writeFaults("APP_InstanceProp", kWrites)) {
        SCOPED_TRACE(fault.name);
        // changesUnderFault() returns the answer together with the row changes, so one structured
        // binding takes both; the reads below then look at the stored values without the fault.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return send(changed); });
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "answered once";
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // The reads confirm that the old rows are still the current ones, so a closed row without
        // its successor cannot go unnoticed.
        EXPECT_EQ(instanceProperty(id, "Stubs Location"), "\\\\filer\\stubs");
        EXPECT_EQ(instanceProperty(id, "Time To Wait After Max"), "30");
    }

    // A setting of the agent, written at once, fails the request the same way.
    RequestItems agentSetting = request(kFsdm, static_cast<uint32_t>(id));
    // This item belongs to the agent and lands in APP_JOVProp at once, not with the instance's
    // values at the end, so its failure takes another road to the same answer.
    agentSetting.u32(itemId(Item::ProxyFileExpiration), 9);
    // Failing the first write is enough here: the setting has no earlier row to close, so storing
    // it is a single insertion.
    const LegacyAnswer answer =
        underFault(WriteFault::at(FaultAt::First, "APP_JOVProp", 1), dbPath(), [&] { return send(agentSetting); });
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));
    // The alerts were cleared before the first fault, so this empty list covers all the failed
    // requests above.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // Sending the same request without the fault proves that the refusal came from the fault and
    // not from the request.
    EXPECT_EQ(send(agentSetting).reply.status(), 1u) << "without the fault it is stored";
}

TEST_F(InstancePropertiesTest, CreationChecksOrderLocalInstancesAndRelease) {
    // The instance type is stored by the request's second run.
    ASSERT_EQ(send(createFsdm("local", 1)).reply.status(), 1u);
    // Taken after the first local instance exists, so an equal count later means that the second
    // request added no subclient.
    const long before = number("SELECT count(*) FROM APP_Application");
    // A second instance of type 1 is refused under another name too, so the check goes by type and
    // not by name.
    const LegacyAnswer second = send(createFsdm("local-two", 1));
    EXPECT_EQ(second.reply.status(), 0u);
    EXPECT_EQ(second.reply.statusText(), textOf(Msg::LocalDataMigratorExists));
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), before) << "nothing created";
    // The next calls go to the handlers object directly, without dispatcher or session, to reach
    // the creation's own checks and its error text.
    WholeApp whole;
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    unsigned long id = 0;
    std::string error;
    // This creation goes through although the client already has its local instance.
    EXPECT_TRUE(manager.createFSDMInstance(2, kClient, 2, id, "remote", error)) << error;
    // An empty name is turned down by the creation itself with its general text.
    EXPECT_FALSE(manager.createFSDMInstance(2, kClient, 2, id, "", error));
    EXPECT_EQ(error, textOf(Msg::InstanceNotCreated));

    // An indexing set that exists already is reused.
    ApplicationId indexing(2, kClient, kFsdm, "indexed", IndexingBackupSetName, IndexingSubclientName);
    // Creates the instance's indexing set and subclient ahead of the call, so that the creation
    // finds them.
    ASSERT_EQ(indexing.createApplicationId(), 0);
    EXPECT_TRUE(manager.createFSDMInstance(2, kClient, 2, id, "indexed", error)) << error;
    // Two subclients, the prepared one and the archive one; a second indexing subclient would make
    // three.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = " + std::to_string(id)), 2);

    // The instance item before the operation creates nothing.
    RequestItems early = request(kFsdm, 0);
    // The name arrives while no operation is known, so it is passed over, and the operation that
    // follows has no name left to work with. The answer is a success all the same.
    early.numbered(itemId(Item::InstanceEntry), 0, "early").u32(itemId(Item::Operation), 1);
    EXPECT_EQ(send(early).reply.status(), 1u);
    EXPECT_EQ(instanceNamed("early"), 0u);

    // A client below release 13 gets a failure, not a success without work.
    const LegacyAnswer old = send(request(kFsdm, 0, 2, 7).u32(itemId(Item::Operation), 1));
    // The request names client 7, whose release is 12. The text is matched in part because it also
    // carries the client's id.
    EXPECT_EQ(old.reply.status(), 0u);
    EXPECT_NE(old.reply.statusText().find("below the release"), std::string::npos);
}

// The direct creations are whole or nothing: a held lock, a refused write
// and a refused commit each leave no row, answer the creation's text and end
// their transaction on their own road.
TEST_F(InstancePropertiesTest, DirectCreationsAreWholeOrNothing) {
    // The creations are called without a request around them, so each has to open and end its own
    // transaction.
    WholeApp whole;
    // The handlers object is taken from a whole application, which has to outlive the calls made
    // through it.
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    using Create = bool (*)(EntitySettingHandlers&, unsigned long&, std::string&);
    struct Creator {
        const char* what;
        Create create;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer and gives
    // the three creations one signature. The connector's also needs the caller, so it builds a
    // message description with the admin's id.
    const Creator creators[] = {
        {"data migrator", [](EntitySettingHandlers& m, unsigned long& id,
                             std::string& error) { return m.createFSDMInstance(2, kClient, 2, id, "made", error); }},
        {"SRM", [](EntitySettingHandlers& m, unsigned long& id,
                   std::string& error) { return m.createSRMInstance(2, kClient, kFsdm, id, "made", error); }},
        {"connector", [](EntitySettingHandlers& m, unsigned long& id, std::string& error) {
             MessageInfo info;
             info.userId = kAdmin;
             return m.createEDCInstance(2, kClient, 1, id, "made", error, &info);
         }}};
    enum class Fault { Lock, Write, Commit };
    // Three creations with three faults make nine runs, all with the name "made": a run that left
    // its instance behind would be seen in its own comparison.
    for (const Creator& creator : creators)
        for (Fault fault : {Fault::Lock, Fault::Write, Fault::Commit}) {
            // The fault is shown by its number in the trace: 0 lock, 1 write, 2 commit.
            SCOPED_TRACE(std::string(creator.what) + " fault " + std::to_string(static_cast<int>(fault)));
            const RowSnapshot before = RowSnapshot::take();
            // The capture has to exist before the creation runs, as the check for a transaction
            // left open reads the log of that call.
            EvLogCapture capture;
            unsigned long id = 0;
            std::string error;
            bool created = false;
            if (fault == Fault::Lock) {
                // The guard lives just for this block, so the lock is gone before the second
                // snapshot reads the database.
                const HeldDatabaseLock lock(dbPath());
                created = creator.create(manager, id, error);
            } else if (fault == Fault::Write) {
                const FailingWrite failing("", 1);
                created = creator.create(manager, id, error);
            } else {
                // As with the lock, the refusal ends with its block and does not reach the later
                // calls.
                const FailingCommit failing;
                created = creator.create(manager, id, error);
            }
            EXPECT_FALSE(created);
            // Here any text will do; the wording for the data migrator is compared step by step in
            // the test after this one.
            EXPECT_FALSE(error.empty());
            // Taken after the guard's block has ended; the comparison covers the lock case too,
            // where the creation could not write in the first place.
            const RowChanges changes = before.changesTo(RowSnapshot::take());
            EXPECT_TRUE(changes.empty()) << changes.describe();
            EXPECT_FALSE(capture.contains("left open")) << "every road ends its transaction itself";
        }
    // After the faults the same calls succeed, which shows that the earlier failures came from the
    // faults.
    for (const Creator& creator : creators) {
        SCOPED_TRACE(creator.what);
        unsigned long id = 0;
        std::string error;
        EXPECT_TRUE(creator.create(manager, id, error)) << error;
        EXPECT_NE(id, 0u);
        // The creators share one name on the same client, so the rows are removed before the next
        // one runs.
        sql("DELETE FROM APP_Application WHERE instance = ?1", {id});
        sql("DELETE FROM APP_InstanceName WHERE id = ?1", {id});
    }
}

// A data-migrator instance made directly, with the first write of each of
// its steps failing: the failing step ends the creation with its text and
// keeps nothing; at the subclient limit the indexing subclient that does not
// fit fails it the same way.
TEST_F(InstancePropertiesTest, ADataMigratorCreationWhoseStepFails) {
    WholeApp whole;
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    // Returns the answer and the errors logged as one text, so the sweep can compare a failing
    // step by both. The capture is made first to catch the lines of this call alone.
    const auto create = [&] {
        const EvLogCapture capture;
        unsigned long id = 0;
        std::string error;
        // The id is an output of the call and starts at 0; the sweep compares answer, log and
        // rows, so it is not used here.
        const bool created = manager.createFSDMInstance(2, kClient, 2, id, "swept", error);
        return std::string(created ? "answer: created\n" : "answer: " + error + "\n") + "logged:\n" +
               errorLines(capture);
    };
    WritesFailingSweep writes;
    // The whole run counts 28 writes. The listed numbers are the writes whose outcome is spelled
    // out, one for each step: 1 the instance, 5 the archive subclient, 6 its content, 7 its
    // filters, 15 the indexing identity, 23 and 26 the marks of the indexing subclient and set, 28
    // the indexing content. An added or reordered write shifts these numbers. Of these, the first
    // answers that the instance could not be created; the later ones answer with the agent
    // properties text.
    EXPECT_EQ(writes.everyWrite(create, {1, 5, 6, 7, 15, 23, 26, 28}), R"(whole, 28 writes:
answer: created
logged:
rows:
+ APP_Application id=7 clientId=5 appTypeId=58 instance=41 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=58 instance=41 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultArchiveSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=Indexing Backup Set refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=2 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.ico modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.lnk modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.exe modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.dll modified=<time>
+ APP_EntityContent id=7 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.cur modified=<time>
+ APP_EntityContent id=8 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.bat modified=<time>
+ APP_EntityContent id=9 ownerKind=4 ownerId=8 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=41 name=swept refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=5 appTypeId=58 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=MinFileSize attrType=7 attrVal=1024 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=PercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=DMRuleFlag attrType=7 attrVal=8210 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
write 1:
answer: The instance could not be created.
logged:
error EvAppMgr::createFSDMInstance: Could not create instance[swept], backupSet[defaultArchiveSet], subclient[default]. Error[19]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 5:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error [19] returned when writing the archive subclient.
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 6:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error writing default content for subClient[7]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 7:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error writing [KZ_NODIRS_BACKUP_FILTERS] content for subClient[7]. Error[19]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 15:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Failed to create ApplicationId; error [19]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 23:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error [19] returned when writing the indexing subclient.
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 26:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error [19] returned when writing the indexing backup set.
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
write 28:
answer: The agent properties could not be set.
logged:
error EvAppMgr::createFSDMInstance: Error writing default content for subClient[8]
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
)");
    // The limit is set to the present number plus one. The archive subclient takes that last place
    // and the indexing subclient exceeds it, so the failure comes in the middle of the creation
    // and the first subclient has to go too.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(
                  static_cast<unsigned long long>(number("SELECT count(*) FROM APP_Application")) + 1),
              0);
    // The rows are compared from here, after the limit was set, so the changed setting is not part
    // of the difference.
    const RowSnapshot before = RowSnapshot::take();
    const std::string answer = create();
    // The outcome leaves out its own log section because the answer text built above already holds
    // the log lines.
    EXPECT_EQ(outcomeWithoutLogText(answer, before.changesTo(RowSnapshot::take())),
              R"(answer: Maximum number of subclients for this Rarazize has been reached.
logged:
error EvAppMgr::createFSDMInstance: Maximum number of subClients for this Rarazize has been reached.
error EvAppMgr::createFSDMInstance: Problem Creating Halvorn[2], client[5], instance[swept]
rows: none
records: none
)");
}

// Configure and deconfigure, directly and through the instance control.
TEST_F(InstancePropertiesTest, ConfiguresAndDeconfiguresADataMigratorInstance) {
    WholeApp whole;
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    unsigned long id = 0;
    std::string error;
    // Creation on its own leaves the instance configured: the first call below, which asks for
    // that state, has nothing to do.
    ASSERT_TRUE(manager.createFSDMInstance(2, kClient, 2, id, "cfg", error)) << error;
    // One transaction object serves all the configure and deconfigure calls, the failing one
    // included, so it must be usable again after a failure.
    DBtran tran;
    // Configuring needs a storage policy on the subclients; one without it makes the call fail, as
    // happens further down.
    sql("UPDATE APP_Application SET dataArchGrpID = 1 WHERE instance = ?1", {id});
    auto deleted = [&] { return instanceProperty(id, "Deleted"); };
    // Bit 4 of the status marks a deleted subclient; the mask counts it whatever the other bits
    // are, such as the 8 of the default subclient.
    auto deletedSubclients = [&] {
        return number("SELECT count(*) FROM APP_Application WHERE subclientStatus & 4 AND instance = " +
                      std::to_string(id));
    };
    // Asking for the state that already holds succeeds without complaint; the same is checked
    // further down for the deconfigured state.
    EXPECT_TRUE(EntityDeletionHandlers::of(whole.app()).FSDMInstanceConfigDeconfig(kClient, id, true, error, tran))
        << "already configured";
    // Deconfiguring deletes no subclient rows: the instance gets its Deleted property and its two
    // subclients the mark, which is what lets it be configured again.
    EXPECT_TRUE(EntityDeletionHandlers::of(whole.app()).FSDMInstanceConfigDeconfig(kClient, id, false, error, tran));
    EXPECT_EQ(deleted(), "1");
    EXPECT_EQ(deletedSubclients(), 2);
    EXPECT_TRUE(EntityDeletionHandlers::of(whole.app()).FSDMInstanceConfigDeconfig(kClient, id, false, error, tran))
        << "already deconfigured";

    // A subclient without a storage policy fails the configure, which leaves everything deconfigured.
    sql("UPDATE APP_Application SET dataArchGrpID = 0 WHERE instance = ?1 AND subclientName = 'default'", {id});
    // Just the default subclient has lost its policy. The indexing one still has its own, so the
    // counts after the failure show that it was not switched on by itself.
    EvLogCapture capture;
    EXPECT_FALSE(EntityDeletionHandlers::of(whole.app()).FSDMInstanceConfigDeconfig(kClient, id, true, error, tran));
    // The text of the log names the step that failed, so the failure is known to be the storage
    // policy and not, say, the state check.
    EXPECT_TRUE(capture.contains("SetStoragePolicy("));
    EXPECT_EQ(deleted(), "1");
    EXPECT_EQ(deletedSubclients(), 2);

    sql("UPDATE APP_Application SET dataArchGrpID = 3 WHERE instance = ?1", {id});
    // With a policy on all the subclients again, configuring clears the marks. The Deleted
    // property is set to 0 and not removed, so readers have to look at its value.
    EXPECT_TRUE(EntityDeletionHandlers::of(whole.app()).FSDMInstanceConfigDeconfig(kClient, id, true, error, tran));
    EXPECT_EQ(deleted(), "0");
    EXPECT_EQ(deletedSubclients(), 0);
}

// A storage resource monitoring instance is created and answered once.
// A data-migrator instance keeps its type: one without a type takes the
// request's, another type is left, the same again changes nothing.
TEST_F(InstancePropertiesTest, ADataMigratorInstanceKeepsItsType) {
    WholeApp whole;
    unsigned long id = 0;
    std::string error;
    // Created directly, the instance has no stored type yet; a request would have stored one in
    // its second pass. The first case depends on this.
    ASSERT_TRUE(EntitySettingHandlers::of(whole.app()).createFSDMInstance(2, kClient, 2, id, "typed", error)) << error;
    // The creation's records are cleared so that the first case shows just its own.
    forgetRecords();
    // The cases run in this order on the same instance: type 2 is stored where none was, 3 is
    // ignored because 2 is there, and 2 again equals the stored value. Each is answered with
    // success, so a caller cannot tell from the answer that another type was not taken.
    const struct {
        const char* what;
        uint32_t type;
        const char* outcome;
    } cases[] = {
        {"an instance without a type", 2, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=FSDM Instance Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records: none
)"},
        {"another type", 3, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the same type again", 2, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No operation item is sent, so the type is all that the request could change.
        RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
        items.u32(itemId(Item::FsdmInstanceType), c.type);
        EXPECT_EQ(run(items).outcome, c.outcome);
        forgetRecords();
    }
}

// An update is allowed by the caller's rights on the instance itself; any
// other operation needs them on the agent.
TEST_F(InstancePropertiesTest, AnUpdateNeedsTheRightsOnTheInstanceOnly) {
    WholeApp whole;
    unsigned long id = 0;
    std::string error;
    ASSERT_TRUE(EntitySettingHandlers::of(whole.app()).createFSDMInstance(2, kClient, 2, id, "ranged", error)) << error;
    seedUser(13, "carol", "carol");
    // The role is granted on client, agent type and this one instance together, so the user has no
    // rights on the agent as a whole.
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId) VALUES (13, 1, "
        "2, ?1, ?2, ?3)",
        {kClient, kFsdm, static_cast<long long>(id)});
    forgetRecords();
    // Both operations carry the same new stubs location. The update stores and records it under
    // user 13; the removal is refused for a right on the Halvorn, and no row changes although the
    // item was in the request.
    const struct {
        const char* what;
        uint32_t operation;
        const char* outcome;
    } cases[] = {
        {"an update", 3, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=Stubs Location attrType=1 attrVal=/stubs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=13 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (ranged)
  messageId=0x530000EC text=0x530000EC (, /stubs)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=13 comments=0x530000EC (, /stubs)
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1 text=/stubs
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [13] [0x530000EC (, /stubs)]
)"},
        {"a removal", 2, R"(answer: legacy, result 1
status code 0 request 0x29: User [carol] does not have the right to [Administrative Management] on [Halvorn [2]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=58 whomId=13 comment=User [carol] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error EvAppMgr::onMsgSetFSDMInstanceProperties: User [carol] does not have the right to [Administrative Management] on [Halvorn [2]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [58] user [13] []
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
        items.u32(itemId(Item::Operation), c.operation).text(itemId(Item::StubsLocation), "/stubs");
        EXPECT_EQ(run(items, 13).outcome, c.outcome);
        forgetRecords();
    }
}

TEST_F(InstancePropertiesTest, CreatesAMonitoringInstanceAnsweredOnce) {
    // A creation for the monitoring agent takes the same operation and name items as a data
    // migrator, without an instance type.
    RequestItems items = request(AppType::Analytics, 0);
    items.u32(itemId(Item::Operation), 1).numbered(itemId(Item::InstanceEntry), 0, "monitor");
    const Run created = run(items);
    // One backup set and one subclient are made, and the subclient is marked hidden. Status 0
    // means that it is not its set's default, unlike the archive subclient of a data migrator,
    // which has 8.
    EXPECT_EQ(created.outcome, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=600 instance=41 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=41 name=monitor refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=5 appTypeId=600 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
    const LegacyAnswer& answer = created.answer;
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 1u);
    const uint64_t id = instanceNamed("monitor");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(column("SELECT b.name || ':' || (a.subclientStatus & 0) FROM APP_Application a JOIN APP_BackupSetName "
                     "b ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(id)),
              std::vector<std::string>{"defaultBackupSet:0"});
    // The instance has exactly one subclient, so the query by instance gives its id without
    // further conditions.
    Subclient subclient(
        static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE instance = " + std::to_string(id))));
    // Starts as false so that the check below passes just when the property was really read.
    bool hidden = false;
    EXPECT_EQ(subclient.isHidden(hidden), 0);
    EXPECT_TRUE(hidden);

    // The instance now exists and its id is known, so this is an update by a user without rights;
    // the refusal names agent 600 and instance 41 and leaves just the alert.
    const Run bobs = run(request(AppType::Analytics, id).u32(itemId(Item::Operation), 3), kBob);
    EXPECT_EQ(bobs.outcome, R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [600] Instance [41]]
rows: none
records:
alert alertId=3020 condition=12 whomId=11 comment=User [bob] does not have the right to [Agent Management] on [Client [5] Agent [600] Instance [41]]
log:
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [11] []
error EvAppMgr::onMsgSetInstanceProperties: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [600] Instance [41]]
)");
    const LegacyAnswer& refused = bobs.answer;
    EXPECT_EQ(refused.reply.status(), 0u);
}

// A data-migrator instance is made whole or not at all: a property of its
// subclients that cannot be written fails the creation, answered with its
// failure, and leaves no instance, backup set or subclient behind.
TEST_F(InstancePropertiesTest, AnInstanceWithoutItsPropertiesIsNotMade) {
    // The same request is sent for each fault, which works because a failed creation leaves the
    // name free.
    const RequestItems creation = createFsdm("archive");
    constexpr int kWrites = 8;  // the archive subclient's six rules, the indexing subclient's two marks
    const std::string table = "APP_SubClientProp";
    // The faults come from a list over the table and its eight writes; the one with nth 0 is the
    // held lock, which touches the whole request and so gets another answer than a refused write.
    for (const WriteFault& fault : writeFaults(table, kWrites)) {
        SCOPED_TRACE(fault.name);
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return send(creation); });
        // A failed step must not add an answer of its own to the final one: one frame, whatever
        // the fault.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "answered once";
        EXPECT_EQ(answer.reply.status(), 0u);
        // A held lock stops the dispatcher before the setter: its own failure.
        EXPECT_EQ(answer.reply.statusText(),
                  textOf(fault.nth == 0 ? Msg::InstancePropertiesNotSet : Msg::AgentPropertiesNotSet));
        // Comparing the names of the changed tables with an empty list makes a failure say where
        // something was left behind.
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(auditMessages(), std::vector<std::string>{});
    }
    // Up to here nothing was created, so the clean run meets the same database as the faults did.
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(send(creation).reply.status(), 1u);
    // The clean run has to add exactly as many rows as the constant says. If the creation gains or
    // loses a property, this fails and points to the number the faults above were built from.
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
}

// A new data-migrator instance, its items and its description are stored
// together: a write that fails anywhere (a first property, the description),
// a held lock or a kill leaves none of them, the failure answered, and the
// success with its records goes out only once they are committed.
TEST_F(InstancePropertiesTest, AnInstanceItsItemsAndItsDescriptionAreWholeOrNothing) {
    // The description is appended after the items of the instance, so a failure of its write tests
    // whether the values before it are taken back.
    RequestItems items = createFsdm("archive");
    items.text(itemId(Item::StubsLocation), "\\\\filer\\stubs")
        .u32(itemId(Item::TimeToWaitAfterMax), 30)
        .text(itemId(Item::Description), "nightly");
    // The callback sends the request and reports true when it failed, that is, when the status is
    // not 1; the check for a single answer runs in each round.
    RequestFaults faults([&] {
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.frames.size(), 1u) << "answered once";
        return answer.reply.status() != 1u;
    });
    // Returns the run without a fault, whose changes supply the counts for the further faults. The
    // name has to be free again afterwards, since the same request is sent many times below.
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_EQ(whole.changes.addedTo("APP_InstanceName").size(), 1u);
    // Every write of the instance's properties (the creation's, the items', the
    // description) and the first and last of its subclients'.
    const int properties = static_cast<int>(whole.changes.addedTo("APP_InstanceProp").size());
    // Counted from the clean run and not written down, so the faults below follow when a creation
    // writes more or fewer rows.
    const int subclients = static_cast<int>(whole.changes.addedTo("APP_SubClientProp").size());
    // Of the subclients' properties the first and the last write stand for the rest.
    std::vector<WriteFault> halfWay = {WriteFault::at(FaultAt::First, "APP_SubClientProp", subclients),
                                       WriteFault::at(FaultAt::Last, "APP_SubClientProp", subclients)};
    // The instance's own properties are tried one by one, counted from 1: type, stubs location,
    // wait time and description give four faults.
    for (int n = 1; n <= properties; ++n)
        halfWay.push_back({"APP_InstanceProp write " + std::to_string(n), "APP_InstanceProp", n});
    for (const WriteFault& fault : halfWay) {
        SCOPED_TRACE(fault.name);
        // These faults stop the request part of the way, where the instance and perhaps some of
        // its properties are already written, so the empty list of tables shows that the earlier
        // writes are undone.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return send(items); });
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
    const RowSnapshot beforeCommit = RowSnapshot::take();
    // The lambda is called at once and confines the refused commit to the request, so the snapshot
    // and the next request work normally.
    const LegacyAnswer refused = [&] {
        const FailingCommit failing;
        return send(items);
    }();
    EXPECT_EQ(refused.reply.status(), 0u) << "a refused commit answers the failure";
    EXPECT_EQ(refused.reply.frames.size(), 1u) << "answered once";
    // At the commit the writes before it have already succeeded, so this catches an answer or a
    // record sent before the outcome is known.
    EXPECT_EQ(beforeCommit.changesTo(RowSnapshot::take()).tables(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // The last request runs without a fault and shows that the description reached the new
    // instance together with it.
    ASSERT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instanceNamed("archive"), "UserDescription"), "nightly");
}

// Directory credentials are bound against their server before they are stored.
TEST_F(InstancePropertiesTest, BindsDirectoryCredentialsAgainstTheirServer) {
    WholeApp whole;
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    unsigned long id = 0;
    std::string error;
    ASSERT_TRUE(manager.createFSDMInstance(2, kClient, 2, id, "ad", error)) << error;
    // Plays the directory server: it answers binds with what the test prepares and keeps the
    // messages it received.
    ClientPeer directory;
    const std::string settings = tempDir().file("platform.ini");
    // Publishes the peer under a server name through a settings file in the temporary directory,
    // so the request can name the server as a console would; the last line of the test resets the
    // file.
    directory.publish("dc.example", settings);
    // Server name in clear, user name and password sealed, which is how the handler expects the
    // three. The sealed texts are kept in variables because their pointer and their size are both
    // needed.
    auto credentials = [&](const std::string& user, const std::string& password) {
        RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
        items.text(itemId(Item::AdServerName), "dc.example");
        const std::string name = sealed(user), secret = sealed(password);
        items.add(itemId(Item::AdUserName), name.data(), static_cast<uint32_t>(name.size()))
            .add(itemId(Item::AdUserPassword), secret.data(), static_cast<uint32_t>(secret.size()));
        return items;
    };
    // The reply carries one number: 1 is a refused bind and 0, prepared further down, an accepted
    // one.
    directory.on(KzADuserInfo::kBind, {ClientPeer::single(KzADuserInfo::kBind + 1, ClientPeer::be32(1))});
    LegacyAnswer refused = sendSealed(credentials("svc", "wrong"));
    EXPECT_EQ(refused.reply.status(), 0u);
    // The user name was in the request, so an empty property shows that the bind came before the
    // storing.
    EXPECT_EQ(instanceProperty(id, "AD User Name"), "");

    // The directory now accepts, and the same user with another password goes through. The
    // expected records start from empty old values, since the refused attempt stored none.
    directory.on(KzADuserInfo::kBind, {ClientPeer::single(KzADuserInfo::kBind + 1, ClientPeer::be32(0))});
    forgetAuditsAndAlerts();
    EXPECT_EQ(sendSealed(credentials("svc", "right")).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(id, "AD Server Name"), "dc.example");
    EXPECT_EQ(instanceProperty(id, "AD User Name"), "svc");
    // The password property is compared by form, not by value, because the stored text is not the
    // one that was sent.
    EXPECT_TRUE(KZPassword::isStoredForm(instanceProperty(id, "AD User Password").c_str()));
    // Server and user are recorded with old and new text, the password as a bare comment without
    // its value.
    EXPECT_EQ(recordedAlerts(),
              changeAlert(kFsdm, {"  53000102 [] [dc.example]", "  53000103 [] [svc]", "  53000104 [0]"}));
    // Two messages after two requests: the refused bind is the first, the accepted one the second,
    // and the payload is taken from the second.
    const std::vector<PeerMessage> binds = directory.received();
    ASSERT_EQ(binds.size(), 2u);
    // The peer gets user and password in clear, each closed by a zero byte: 3 + 1 + 5 + 1 = 10.
    // The length is given because a string built from the literal alone would end at the first
    // zero.
    EXPECT_EQ(binds[1].payload, std::string("svc\0right\0", 10));

    // A password alone keeps the stored server and user names, and is recorded.
    const std::string secret = sealed("newer");
    // Neither server nor user is in this request. The count of binds further down shows that the
    // password was stored without asking the directory: the next bind is the third.
    RequestItems alone = request(kFsdm, static_cast<uint32_t>(id));
    alone.add(itemId(Item::AdUserPassword), secret.data(), static_cast<uint32_t>(secret.size()));
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer aloneAnswer = sendSealed(alone);
    EXPECT_EQ(aloneAnswer.reply.status(), 1u);
    // The two stored passwords get different labels because their stored texts differ; the old row
    // is closed and the new one added.
    EXPECT_EQ(
        outcomeText(legacyAnswerText(aloneAnswer.result, aloneAnswer.reply), before.changesTo(RowSnapshot::take())),
        R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=41 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=41 attrName=AD User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (ad)
  messageId=0x53000104 text=0x53000104
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000104 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000104 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000104 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x53000104 (0)]
)");
    // Server and user are read again because the request carried neither: their absence must mean
    // keep, not clear.
    EXPECT_EQ(instanceProperty(id, "AD Server Name"), "dc.example");
    EXPECT_EQ(instanceProperty(id, "AD User Name"), "svc");

    // Some of the values without the rest: a new user is bound with the
    // stored password; a server alone names no user to bind and is refused,
    // nothing stored.
    const std::string newUser = sealed("svc2");
    // The count includes the two binds of the first part, so 3 in both cases means one new bind
    // for the new user and none for the lone server.
    struct Case {
        const char* name;
        RequestItems items;
        size_t binds;  // the directory's binds so far
        const char* outcome;
    };
    // The first case sends the same server name again, so just the user is recorded. In the
    // second, the log shows the lengths it found, 11 for the server name and 0 for the other two,
    // and the stored user and password are not used to fill the gap.
    const Case partial[] = {
        {"a new user without a password",
         request(kFsdm, static_cast<uint32_t>(id))
             .text(itemId(Item::AdServerName), "dc.example")
             .add(itemId(Item::AdUserName), newUser.data(), static_cast<uint32_t>(newUser.size())),
         3, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=3 componentNameId=41 attrName=AD User Name attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=AD User Name attrType=1 attrVal=svc created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=41 attrName=AD User Name attrType=1 attrVal=svc2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (ad)
  messageId=0x53000103 text=0x53000103 (svc, svc2)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000103 (svc, svc2)
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=1 text=svc
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=1 text=svc2
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x53000103 (svc, svc2)]
)"},
        {"a server alone", request(kFsdm, static_cast<uint32_t>(id)).text(itemId(Item::AdServerName), "dc2.example"), 3,
         R"(answer: legacy, result 1
status code 0 request 0x29: The directory server [dc2.example] refused the user name and password, or they are incomplete.
rows: none
records: none
log:
error EvAppMgr::onMsgSetFSDMInstanceProperties: EvAppMgr::onMsgSetFSDMInstanceProperties(): AD Authentication. Not all reqd parameters present DomainController[11], UserName[0], Password[0] for instance[41]
)"},
    };
    for (const Case& c : partial) {
        SCOPED_TRACE(c.name);
        const RowSnapshot beforeRun = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), beforeRun.changesTo(RowSnapshot::take())),
                  c.outcome);
        // An ASSERT, since the payload of the third bind is read by index after the loop and needs
        // three messages to be there.
        ASSERT_EQ(directory.received().size(), c.binds);
    }
    // The new user was bound with the password stored a moment ago: 4 + 1 + 5 + 1 = 11 bytes. This
    // also confirms that the stored form opens to the right text.
    EXPECT_EQ(directory.received()[2].payload, std::string("svc2\0newer\0", 11));

    // A new user to bind with a stored password that does not open ends the
    // request unbound, nothing stored.
    sql("UPDATE APP_InstanceProp SET attrVal = 'not a stored form' WHERE attrName = 'AD User Password' AND modified = "
        "0");
    // The stored password has just been made unreadable, in its current row alone. A third user
    // name needs it for the bind, so the request stops before the directory is asked.
    const std::string thirdUser = sealed("svc3");
    const RowSnapshot beforeUnopened = RowSnapshot::take();
    const LegacyAnswer unopened =
        sendSealed(request(kFsdm, static_cast<uint32_t>(id))
                       .text(itemId(Item::AdServerName), "dc.example")
                       .add(itemId(Item::AdUserName), thirdUser.data(), static_cast<uint32_t>(thirdUser.size())));
    // The error -1 comes from reading the stored password. The stored user name and server are
    // left as they were, although the request carried a new user.
    EXPECT_EQ(
        outcomeText(legacyAnswerText(unopened.result, unopened.reply), beforeUnopened.changesTo(RowSnapshot::take())),
        R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [-1] returned from getUserPassword for instance[41].
)");
    // Still three, so no bind was tried with an empty or broken password.
    EXPECT_EQ(directory.received().size(), 3u);
    // The settings file is set through a static call and would stay in force for whatever runs
    // next.
    KZPlatformInfo::setSettingsFile("");
}

// Each item of a data-migrator instance, sent alone on it: the texts (the
// filer name after its number, the sealed account names, the site server,
// NetBIOS, SNMP and Celerra names), the numbers of the instance and of its
// agent, the flags and the migrator's password. Each change is stored and
// recorded once; the same value again, or an unsealed name, changes nothing.
TEST_F(InstancePropertiesTest, EachItemOfADataMigratorInstance) {
    WholeApp whole;
    unsigned long id = 0;
    std::string error;
    ASSERT_TRUE(EntitySettingHandlers::of(whole.app()).createFSDMInstance(2, kClient, 2, id, "items", error)) << error;
    // For items whose bytes are given as they are: clear texts, sealed names and the filer name
    // with its four leading bytes.
    const auto with = [&](ItemId item, const std::string& value) {
        RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
        return items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
    };
    // Hides the fixture's number(), which runs a query; inside this test the name builds a request
    // with one numeric item.
    const auto number = [&](ItemId item, uint32_t value) {
        return request(kFsdm, static_cast<uint32_t>(id)).u32(itemId(item), value);
    };
    // Items of one request are recorded in the order sent but stored in the order of the property
    // names: user id 500 comes before group id 600 in the audit, while Filer GID gets row 12 and
    // Filer UID row 13. A flag sent as 1 and then 0 leaves one row with 0 and two comments.
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    // The cases run on one instance in this order, and some need the rows that earlier ones left.
    // The site account server shares the Filer Name property with the filer name, so it closes
    // filer01 and its record shows that as the old value. Property ids count up through the table;
    // a case inserted in the middle changes the ids after it.
    const Case cases[] = {
        {"the filer name after its number", with(Item::FilerName, std::string(4, '\0') + "filer01"),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=Filer Name attrType=1 attrVal=filer01 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530000EA text=0x530000EA (, filer01)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000EA (, filer01)
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1 text=filer01
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000EA (, filer01)]
)"},
        {"the same filer name again", with(Item::FilerName, std::string(4, '\0') + "filer01"),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the migrator's user name, sealed", with(Item::DataMigratorUserName, sealed("fsdm")),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=3 componentNameId=41 attrName=FSDM User Name attrType=1 attrVal=fsdm created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530000E2 text=0x530000E2 (, fsdm)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000E2 (, fsdm)
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1 text=fsdm
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000E2 (, fsdm)]
)"},
        {"a user name that is not sealed", with(Item::DataMigratorUserName, "plain"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt user name
)"},
        {"the site account server", with(Item::SiteAccountServerName, "site01"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=2 componentNameId=41 attrName=Filer Name attrType=1 attrVal=filer01 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=41 attrName=Filer Name attrType=1 attrVal=filer01 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=Filer Name attrType=1 attrVal=site01 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x53000200 text=0x53000200 (filer01, site01)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000200 (filer01, site01)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer01
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=site01
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x53000200 (filer01, site01)]
)"},
        {"the filer user name", with(Item::FilerUserName, sealed("root")), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=5 componentNameId=41 attrName=Filer User Name attrType=1 attrVal=root created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x53000201 text=User changed from [] to [root]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=User changed from [] to [root]
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=1 text=root
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [User changed from [] to [root]]
)"},
        {"the NetBIOS name", with(Item::FilerNetBiosName, "FILER01"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=6 componentNameId=41 attrName=Filer NetBIOS Name attrType=1 attrVal=FILER01 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x5300036D text=0x5300036D (, FILER01)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x5300036D (, FILER01)
  eventMessageId=0x4A00003F commentMessageId=0x5300036D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036D argumentType=11 sequence=1 text=FILER01
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x5300036D (, FILER01)]
)"},
        {"the SNMP community", with(Item::FilerSnmpCommunityName, "public"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=7 componentNameId=41 attrName=Filer SNMP Community Name attrType=1 attrVal=public created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x5300036E text=0x5300036E (, public)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x5300036E (, public)
  eventMessageId=0x4A00003F commentMessageId=0x5300036E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036E argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036E argumentType=11 sequence=1 text=public
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x5300036E (, public)]
)"},
        {"the filer NET user name", with(Item::FilerNetUserName, sealed("netuser")), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=8 componentNameId=41 attrName=Filer NET User Name attrType=1 attrVal=netuser created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x53000372 text=0x53000372 (, netuser)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000372 (, netuser)
  eventMessageId=0x4A00003F commentMessageId=0x53000372 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000372 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000372 argumentType=11 sequence=1 text=netuser
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x53000372 (, netuser)]
)"},
        {"the Celerra control station", with(Item::CelerraControlStation, "cs0"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=9 componentNameId=41 attrName=Celerra Control Station attrType=1 attrVal=cs0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530003EC text=0x530003EC (, cs0)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530003EC (, cs0)
  eventMessageId=0x4A00003F commentMessageId=0x530003EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003EC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003EC argumentType=11 sequence=1 text=cs0
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530003EC (, cs0)]
)"},
        {"the Celerra user name", with(Item::CelerraUserName, sealed("nasadmin")), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=10 componentNameId=41 attrName=Celerra User Name attrType=1 attrVal=nasadmin created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530003ED text=0x530003ED (, nasadmin)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530003ED (, nasadmin)
  eventMessageId=0x4A00003F commentMessageId=0x530003ED argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003ED argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003ED argumentType=11 sequence=1 text=nasadmin
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530003ED (, nasadmin)]
)"},
        {"simultaneous stub recoveries", number(Item::MaxSimultaneousStubRecoveries, 4), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=11 componentNameId=41 attrName=Max Simultaneous Stub Recoveries attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x53000130 text=0x53000130 (0, 4)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000130 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000130 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000130 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000130 argumentType=8 sequence=1 text=4
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x53000130 (0, 4)]
)"},
        {"the filer user and group ids", number(Item::FilerUid, 500).u32(itemId(Item::FilerGid), 600),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=12 componentNameId=41 attrName=Filer GID attrType=7 attrVal=600 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=41 attrName=Filer UID attrType=7 attrVal=500 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x5300036F text=0x5300036F (0, 500)
  messageId=0x53000370 text=0x53000370 (0, 600)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x5300036F (0, 500)\n0x53000370 (0, 600)
  eventMessageId=0x4A00003F commentMessageId=0x5300036F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036F argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036F argumentType=8 sequence=1 text=500
  eventMessageId=0x4A00003F commentMessageId=0x53000370 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000370 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000370 argumentType=8 sequence=2 text=600
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x5300036F (0, 500); 0x53000370 (0, 600)]
)"},
        {"the agent's proxy file expiration and prune interval",
         number(Item::ProxyFileExpiration, 7).u32(itemId(Item::ProxyFilePruneInterval), 3), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=5 attrName=Proxy File Expiration attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=5 attrName=Proxy File Prune Interval attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530000FF text=0x530000FF (0, 7)
  messageId=0x53000100 text=0x53000100 (0, 3)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000FF (0, 7)\n0x53000100 (0, 3)
  eventMessageId=0x4A00003F commentMessageId=0x530000FF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FF argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FF argumentType=8 sequence=1 text=7
  eventMessageId=0x4A00003F commentMessageId=0x53000100 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000100 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000100 argumentType=8 sequence=2 text=3
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000FF (0, 7); 0x53000100 (0, 3)]
)"},
        {"the policy flags on", number(Item::FsdmUseFPolicy, 1).u32(itemId(Item::SecondaryFPolicyServer), 1),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=41 attrName=Secondary FPolicy Server attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=41 attrName=Use FPolicy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x5300012C text=0x5300012C
  messageId=0x530003BD text=0x530003BD
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x5300012C (0)\n0x530003BD (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003BD argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003BD argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x5300012C (0); 0x530003BD (0)]
)"},
        {"the NFS share for EMC on, then off", number(Item::NfsShareForEmc, 1).u32(itemId(Item::NfsShareForEmc), 0),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=16 componentNameId=41 attrName=Enable NFS Share For EMC attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530001FE text=0x530001FE
  messageId=0x530001FF text=0x530001FF
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530001FE (0)\n0x530001FF (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001FE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FE argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FF argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001FF argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530001FE (0); 0x530001FF (0)]
)"},
        {"the migrator's password", with(Item::FsdmUserPassword, sealed("fsdm-pw")), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=17 componentNameId=41 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (items)
  messageId=0x530000E3 text=0x530000E3
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000E3 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E3 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000E3 (0)]
)"},
        {"the same password again", with(Item::FsdmUserPassword, sealed("fsdm-pw")), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    // Proxy file settings are the exception to the instance's table: they are written to the
    // agent's properties. The migrator's password is kept under the AD User Password property, and
    // the same password sealed for a second request is recognised as unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // Records are cleared after each case, while the stored values stay, since the repeated
        // cases need them.
        forgetAuditsAndAlerts();
    }
}

// A filer password is stored in its storage form where it differs from the
// stored one, with its comment; the same password again writes nothing, and
// an empty or truncated item ends the request with the item's answer.
TEST_F(InstancePropertiesTest, FilerPasswordsAreStoredWhereTheyDiffer) {
    WholeApp whole;
    unsigned long id = 0;
    std::string error;
    // An instance without stored passwords, so the first request for each item adds a row and the
    // later ones meet a stored value.
    ASSERT_TRUE(EntitySettingHandlers::of(whole.app()).createFSDMInstance(2, kClient, 2, id, "filer", error)) << error;
    // Each password item has its own property, comment and answers; the item's name in the log is
    // given apart because the answers do not all contain it.
    struct Case {
        ItemId item;
        const char* property;
        const char* comment;
        const char* truncated;
        const char* empty;
        const char* emptyLogged;  // the item's name in the error line
    };
    const Case cases[] = {
        {Item::FilerPassword, "Filer Password", "  53000202 [0]", "Empty or truncated Password Item Received",
         "Decrypted Password String is NULL", "FILER_PASSWORD_ITEM"},
        {Item::FilerNetPassword, "Filer NET Password", "  53000371 [0]",
         "Empty or truncated NET Password Item Received", "Decrypted NET Password String is NULL",
         "FILER_NET_PASSWORD_ITEM"},
        {Item::CelerraPassword, "Celerra Password", "  530003EE [0]",
         "Empty or truncated CELERRA_PASSWORD_ITEM Password Item Received",
         "Decrypted CELERRA_PASSWORD_ITEM Password String is NULL", "CELERRA_PASSWORD_ITEM"},
    };
    // The bytes are added unchanged, so the same helper sends a sealed password, a sealed empty
    // one and a broken item.
    auto withPassword = [&](ItemId item, const std::string& value) {
        RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
        items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
        return items;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        forgetAuditsAndAlerts();
        EXPECT_EQ(sendSealed(withPassword(c.item, sealed("s3cret"))).reply.status(), 1u);
        // Kept for later: after the broken item the property must still hold exactly this text.
        const std::string stored = instanceProperty(id, c.property);
        // Two checks: the value has the storage form, and the clear password does not occur
        // anywhere in it.
        EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
        EXPECT_EQ(stored.find("s3cret"), std::string::npos) << "never stored in the clear";
        EXPECT_EQ(recordedAlerts(), changeAlert(kFsdm, {c.comment}));

        forgetAuditsAndAlerts();
        // The password is sealed again for this request, and the comparison with the stored one
        // has to see through both forms, or a new row would appear.
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(sendSealed(withPassword(c.item, sealed("s3cret"))).reply.status(), 1u);
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty()) << "the same password writes nothing";

        // One byte cannot be a sealed text. The item is turned down for its length, before any
        // attempt to open it.
        const LegacyAnswer truncated = sendSealed(withPassword(c.item, "x"));
        EXPECT_EQ(truncated.reply.status(), 0u);
        EXPECT_EQ(truncated.reply.statusText(), c.truncated);
        EXPECT_EQ(instanceProperty(id, c.property), stored);

        // An empty password ends the request, nothing written.
        const RowSnapshot beforeEmpty = RowSnapshot::take();
        // Here the seal is valid and opens to an empty text, which has its own answer and log
        // line; it is different from the broken item above, and it does not clear the stored
        // password.
        const LegacyAnswer empty = sendSealed(withPassword(c.item, sealed("")));
        // The expected text is put together from the case because the three items differ just in
        // the answer and the item name.
        EXPECT_EQ(outcomeText(legacyAnswerText(empty.result, empty.reply), beforeEmpty.changesTo(RowSnapshot::take())),
                  std::string("answer: legacy, result 1\nstatus code 0 request 0x29: ") + c.empty +
                      "\nrows: none\nrecords: none\nlog:\nerror EvAppMgr::onMsgSetFSDMInstanceProperties: " +
                      c.emptyLogged + ": Decrypted String is empty\n");
    }
}

// A data migrator instance's texts, numbers, flags and filer password in
// one request, each of its reads denied in turn.
TEST_F(InstancePropertiesTest, ADataMigratorInstanceWithEachReadDenied) {
    WholeApp whole;
    unsigned long id = 0;
    std::string error;
    ASSERT_TRUE(EntitySettingHandlers::of(whole.app()).createFSDMInstance(2, kClient, 2, id, "swept", error)) << error;
    // The filer name starts with four bytes for its number, the names and the password are sealed,
    // and all of these stay unchanged for the whole sweep, so the runs differ in the denied read
    // alone.
    const std::string filer = std::string(4, '\0') + "filer01", user = sealed("fsdm"), filerUser = sealed("root"),
                      password = sealed("filer-secret");
    // Seven items that cover the kinds of value: a text after a number, sealed names, a plain
    // text, a number, a flag and a password. In the whole run each gives one row and one comment.
    RequestItems items = request(kFsdm, static_cast<uint32_t>(id));
    items.add(itemId(Item::FilerName), filer.data(), static_cast<uint32_t>(filer.size()))
        .add(itemId(Item::DataMigratorUserName), user.data(), static_cast<uint32_t>(user.size()))
        .add(itemId(Item::FilerUserName), filerUser.data(), static_cast<uint32_t>(filerUser.size()))
        .text(itemId(Item::StubsLocation), "/stubs")
        .u32(itemId(Item::TimeBetweenRecalls), 30)
        .u32(itemId(Item::FsdmUseFPolicy), 1)
        .add(itemId(Item::FilerPassword), password.data(), static_cast<uint32_t>(password.size()));
    // The outcome is taken without its log section, because the callback adds the error lines
    // itself.
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    // The sweep runs the request once whole, finding 19 reads, then once for each with that read
    // denied. Reads 1 and 6 check the session, 2 the rights and 7 the client's release; denied,
    // they end the request. Reads 3 to 5 and 8 serve the names in the audit, so a name is blank
    // and the change is still stored. Denying read 9 has no effect.
    EXPECT_EQ(sweep.everyRead([&] {
        // Reads 10 to 12 serve the old values: without them the filer name, the filer user, the
        // stubs location and the filer password are left out, while the migrator's user name, the
        // number and the flag are still stored and the answer is a success. Reads 13 to 19 belong
        // to the storing at the end; there one denied read fails the whole request.
        const EvLogCapture capture;
        const LegacyAnswer answer = sendSealed(items);
        // Answer, then errors, in one text: the sweep compares complete texts and can so report a
        // read as the same as the whole run or as an earlier read.
        return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
    }),
              R"(whole, 19 reads:
answer: legacy, result 1
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000EA (, filer01); 0x530000E2 (, fsdm); User changed from [] to [root]; 0x530000EC (, /stubs); 0x5300012E (0, 30); 0x5300012C (0); Informix password changed]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=FSDM User Name attrType=1 attrVal=fsdm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=Filer Name attrType=1 attrVal=filer01 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=Filer Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=41 attrName=Filer User Name attrType=1 attrVal=root created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=41 attrName=Stubs Location attrType=1 attrVal=/stubs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=41 attrName=Time Between Recalls attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=41 attrName=Use FPolicy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (swept)
  messageId=0x530000EA text=0x530000EA (, filer01)
  messageId=0x530000E2 text=0x530000E2 (, fsdm)
  messageId=0x53000201 text=User changed from [] to [root]
  messageId=0x530000EC text=0x530000EC (, /stubs)
  messageId=0x5300012E text=0x5300012E (0, 30)
  messageId=0x5300012C text=0x5300012C
  messageId=0x53000202 text=Informix password changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000EA (, filer01)\n0x530000E2 (, fsdm)\nUser changed from [] to [root]\n0x530000EC (, /stubs)\n0x5300012E (0, 30)\n0x5300012C (0)\nInformix password changed
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1 text=filer01
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=2 text=fsdm
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=3 text=root
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=4 text=/stubs
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=8 sequence=5 text=30
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=5 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=5 sequence=7
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName: the whole run but
  -   messageId=0x550000CF text=0x550000CF (swept)
  +   messageId=0x550000CF text=0x550000CF ()
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetFSDMInstanceProperties: Browser session id [7] has been closed.
rows: none
records: none
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The client [5] is below the release that data-migrator instances need.
logged:
error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
rows: none
records: none
read 8 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 9 APP_jOVType: as the whole run
read 10 APP_InstanceName:
answer: legacy, result 1
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [524289] returned from getFilerName for instance[41].
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error returned from getFSDMUserName.
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [524289] returned from getFilerUserName for instance[41].
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [524289] returned from getStubsLocation for instance[41].
error EvAppMgr::onMsgSetFSDMInstanceProperties: FILER_PASSWORD_ITEM: Unable to getFilerPassword for instance[41]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [58] user [1] [0x530000E2 (, fsdm); 0x5300012E (0, 30); 0x5300012C (0)]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=FSDM User Name attrType=1 attrVal=fsdm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=Time Between Recalls attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=Use FPolicy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (swept)
  messageId=0x530000E2 text=0x530000E2 (, fsdm)
  messageId=0x5300012E text=0x5300012E (0, 30)
  messageId=0x5300012C text=0x5300012C
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000E2 (, fsdm)\n0x5300012E (0, 30)\n0x5300012C (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1 text=fsdm
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300012E argumentType=8 sequence=2 text=30
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300012C argumentType=5 sequence=3
read 11 APP_Application: as read 10 APP_InstanceName
read 12 APP_InstanceProp: as read 10 APP_InstanceName
read 13 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [-1] returned from update for instance[41].
rows: none
records: none
read 14 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: Error [23] returned from update for instance[41].
rows: none
records: none
read 15 APP_InstanceProp: as read 14 APP_InstanceProp
read 16 APP_InstanceProp: as read 14 APP_InstanceProp
read 17 APP_InstanceProp: as read 14 APP_InstanceProp
read 18 APP_InstanceProp: as read 14 APP_InstanceProp
read 19 APP_InstanceProp: as read 14 APP_InstanceProp
)");
}

// A connector instance: created with its client group, renamed, given settings.
TEST_F(InstancePropertiesTest, CreatesRenamesAndSetsAConnectorInstance) {
    // Builds the XML document of a connector. Passing true to the accessors creates the nested
    // parts that are missing. The helper itself checks that serialising worked, so a broken
    // document does not pass for a refused request.
    auto settings = [](int type, const std::string& server, const std::string& user) {
        Jov::EDCInstanceProperty document;
        document.setint64(Jov::EDCInstancePropertyFields::edcType, type);
        auto* generic = document.getObjectAccessor<Jov::GenericInstanceProperties>(
            true, Jov::EDCInstancePropertyFields::genericProperties);
        generic->setstring(Jov::GenericInstancePropertiesFields::masterServerName, server);
        generic->getObjectAccessor<Common::UserPassword>(true, Jov::GenericInstancePropertiesFields::userAccount)
            ->setstring(Common::UserPasswordFields::userName, user);
        std::string text;
        EXPECT_EQ(document.serialize(text, false), 0);
        return text;
    };
    auto create = [&](const std::string& name, int type) {
        // As with a data migrator, instance 0 and the operation come before the name; the document
        // follows in its own item.
        RequestItems items = request(AppType::Endpoint, 0);
        items.u32(itemId(Item::Operation), 1)
            .numbered(itemId(Item::InstanceEntry), 0, name)
            .text(itemId(Item::XmlText), settings(type, "master1", "nbu"));
        return send(items);
    };
    // The group name the new instance would take, its own name with _NBU, exists already, so the
    // creation has to find another.
    sql("INSERT INTO APP_ClientGroup (name) VALUES ('Prod_NBU')");
    const LegacyAnswer created = create("Prod", 1);
    ASSERT_EQ(created.reply.frames.size(), 1u);
    EXPECT_EQ(created.reply.status(), 1u) << created.reply.statusText();
    const uint64_t id = instanceNamed("Prod");
    ASSERT_NE(id, 0u);
    // The taken name gets a number in brackets, and the group that was there before is not reused.
    EXPECT_EQ(column("SELECT name FROM APP_ClientGroup ORDER BY id"),
              (std::vector<std::string>{"Prod_NBU", "Prod_NBU[1]"}));
    // The document itself is not what is checked; its type, server and account name are expected
    // as properties of their own.
    EXPECT_EQ(instanceProperty(id, "EDC Instance Type"), "1");
    EXPECT_EQ(instanceProperty(id, "NBU Master Server Name"), "master1");
    EXPECT_EQ(instanceProperty(id, "User Name"), "nbu");
    // The instance keeps the group's id, not its name, so the expected value is looked up by the
    // name of the new group.
    EXPECT_EQ(instanceProperty(id, "Associated Client Group"),
              column("SELECT id FROM APP_ClientGroup WHERE name = 'Prod_NBU[1]'").at(0));

    // Only one Oracle connector per client; nothing of the second is written.
    EXPECT_EQ(create("Ora", 9).reply.status(), 1u);
    // Counted after the first connector of type 9 succeeded, so the comparison concerns the
    // refused second one alone: a group made before the check would show.
    const long groups = number("SELECT count(*) FROM APP_ClientGroup");
    const LegacyAnswer second = create("Ora2", 9);
    // The second request has another name, so the refusal goes by the connector type on the client
    // and not by the name.
    EXPECT_EQ(second.reply.status(), 0u);
    EXPECT_EQ(second.reply.statusText(), textOf(Msg::OneConnectorInstancePerClient));
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientGroup"), groups);
    EXPECT_EQ(instanceNamed("Ora2"), 0u);

    // A rename and a changed setting; the type without path settings ignores them.
    forgetAuditsAndAlerts();
    // The header now names the instance by its id, and the operation is 3; sent with 1, the
    // request would ask for a creation.
    RequestItems update = request(AppType::Endpoint, static_cast<uint32_t>(id));
    // Name and document travel in one update: the dispatcher does the rename, and the connector's
    // setter reads the document.
    update.u32(itemId(Item::Operation), 3)
        .text(itemId(Item::SubclientInstanceName), "Production")
        .text(itemId(Item::XmlText), settings(1, "master2", "nbu"));
    EXPECT_EQ(send(update).reply.status(), 1u);
    // The id stays the same and just the name changes, so the settings read after it are still
    // those of this instance.
    EXPECT_EQ(column("SELECT name FROM APP_InstanceName WHERE id = " + std::to_string(id)),
              std::vector<std::string>{"Production"});
    EXPECT_EQ(instanceProperty(id, "NBU Master Server Name"), "master2");
    // One comment carries the new instance name and the old and new server. The user name was sent
    // unchanged and is not mentioned.
    EXPECT_EQ(recordedAlerts(),
              changeAlert(AppType::Endpoint, {"  5300035C [1392509787] [Production] [master1] [master2]"}));
}

// Values a data-migrator instance cannot use: a name or a password that does
// not open is logged and changes nothing; a filer password of one byte or one
// that opens to nothing is answered and ends the request; a change of the
// instance's type is ignored; a directory server and user without a password,
// none stored, are refused. Each case: its whole outcome, then the errors it
// logged.
TEST_F(InstancePropertiesTest, ValuesADataMigratorInstanceCannotUse) {
    // The instance comes from a request, so its type is already stored; the case with another type
    // depends on that.
    ASSERT_EQ(send(createFsdm("archive")).reply.status(), 1u);
    const auto id = static_cast<uint32_t>(instanceNamed("archive"));
    forgetAuditsAndAlerts();
    // A text that was not sealed for the console. It is longer than one byte, so it passes the
    // length check and fails when it is opened.
    const std::string garbage = "not sealed";
    // Builds a request with one item of the given bytes on the existing instance; a case can
    // append further items.
    const auto with = [&](ItemId item, const std::string& value) {
        return request(kFsdm, id).add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
    };
    struct Case {
        const char* what;
        RequestItems items;
        const char* outcome;
    };
    // Two kinds of result: for a value that does not open, the request goes on and succeeds, and
    // the log line is the one trace of it; a password of a single byte, an empty one or incomplete
    // directory credentials end it with status 0. An empty log section is expected for the ignored
    // type.
    const Case cases[] = {
        {"the data migrator's user name", with(Item::DataMigratorUserName, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt user name
)"},
        {"the filer's user name", with(Item::FilerUserName, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt user name for instance[41]
)"},
        {"the filer's network user name", with(Item::FilerNetUserName, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt user name for instance[41]
)"},
        {"the Celerra user name", with(Item::CelerraUserName, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt user name for instance[41]
)"},
        {"the data migrator's password", with(Item::FsdmUserPassword, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: failed to decrypt password for instance [41]
)"},
        {"the filer's password", with(Item::FilerPassword, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: FILER_PASSWORD_ITEM: failed to decrypt password for instance[41]
)"},
        {"the filer's network password", with(Item::FilerNetPassword, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: FILER_NET_PASSWORD_ITEM: failed to decrypt password for instance[41]
)"},
        {"the Celerra password", with(Item::CelerraPassword, garbage), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: CELERRA_PASSWORD_ITEM: failed to decrypt password for instance[41]
)"},
        {"a filer password of one byte", with(Item::FilerPassword, "x"), R"(answer: legacy, result 1
status code 0 request 0x29: Empty or truncated Password Item Received
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: FILER_PASSWORD_ITEM of length [1] Rec'd. Aborting Method.
)"},
        {"a filer password that opens to nothing", with(Item::FilerNetPassword, sealed("")), R"(answer: legacy, result 1
status code 0 request 0x29: Decrypted NET Password String is NULL
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: FILER_NET_PASSWORD_ITEM: Decrypted String is empty
)"},
        {"another instance type", request(kFsdm, id).u32(itemId(Item::FsdmInstanceType), 1), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
logged:
)"},
        {"a directory user without a password",
         with(Item::AdUserName, sealed("svc")).text(itemId(Item::AdServerName), "dc.example").u32(itemId(Item::End), 0),
         R"(answer: legacy, result 1
status code 0 request 0x29: The directory server [dc.example] refused the user name and password, or they are incomplete.
rows: none
records: none
logged:
error EvAppMgr::onMsgSetFSDMInstanceProperties: EvAppMgr::onMsgSetFSDMInstanceProperties(): AD Authentication: Password After decryption has zero length. Password came from Database for instance[41]
)"},
    };
    // No case changes a row, so their order does not matter here, unlike in the tables whose cases
    // build on stored values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capture and snapshot are both in place before the request; each round has its own, so
        // the lines and rows of one case do not reach the next.
        const EvLogCapture capture;
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        // The log is appended after the rows and records, so each expected text ends with its
        // error lines.
        EXPECT_EQ(outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply),
                                        before.changesTo(RowSnapshot::take())) +
                      "logged:\n" + errorLines(capture),
                  c.outcome);
        forgetAuditsAndAlerts();
    }
}

// A connector instance's settings by what the document carries: a document
// that does not decode and one without the connector's type are refused; an
// account password in its stored form is set and recorded, one in clear text
// is logged and left; a rename whose write fails is refused. Each case: its
// whole outcome, then the errors it logged.
TEST_F(InstancePropertiesTest, ConnectorDocumentsByWhatTheyCarry) {
    // A null password leaves the field out of the document and typed = false leaves out the
    // connector type, which gives the incomplete documents of the cases from one helper.
    const auto document = [](const char* user, const char* password, bool typed = true) {
        Jov::EDCInstanceProperty properties;
        if (typed) properties.setint64(Jov::EDCInstancePropertyFields::edcType, 1);
        // Both accessors create the level they return, so the account exists in the document even
        // when just its user name is set.
        auto* account =
            properties
                .getObjectAccessor<Jov::GenericInstanceProperties>(true,
                                                                   Jov::EDCInstancePropertyFields::genericProperties)
                ->getObjectAccessor<Common::UserPassword>(true, Jov::GenericInstancePropertiesFields::userAccount);
        account->setstring(Common::UserPasswordFields::userName, user);
        if (password) account->setstring(Common::UserPasswordFields::password, password);
        std::string text;
        EXPECT_EQ(properties.serialize(text, false), 0);
        return text;
    };
    sql("INSERT INTO APP_ClientGroup (name) VALUES ('Prod_NBU')");
    {
        RequestItems items = request(AppType::Endpoint, 0);
        // The instance is created without a password, so the later case that sends one adds a row
        // and replaces none.
        items.u32(itemId(Item::Operation), 1)
            .numbered(itemId(Item::InstanceEntry), 0, "Prod")
            .text(itemId(Item::XmlText), document("nbu", nullptr));
        ASSERT_EQ(send(items).reply.status(), 1u);
    }
    const auto id = static_cast<uint32_t>(instanceNamed("Prod"));
    forgetAuditsAndAlerts();
    // An update with the document as its one setting; the cases with a new name append it to the
    // result.
    const auto update = [&](const std::string& xml) {
        RequestItems items = request(AppType::Endpoint, id);
        items.u32(itemId(Item::Operation), 3).text(itemId(Item::XmlText), xml);
        return items;
    };
    char sealedForm[512] = {};
    // encrypt() gets the size of the buffer through a pointer. A result other than 0 is its
    // success, unlike serialize() or setMaximumSubclients(), where the tests expect 0.
    unsigned long capacity = sizeof sealedForm;
    ASSERT_NE(KZPassword().encrypt("nbu-secret", sealedForm, &capacity), 0);
    const std::string storedForm = sealedForm;
    struct Case {
        const char* what;
        RequestItems items;
        const char* failingWrite;  // a table whose first write fails, or none
        const char* outcome;
    };
    // The cases share one instance. The clear-text password is skipped while the user in the same
    // document changes to nbu2, and the later updates repeat nbu2 so that nothing but the name is
    // at stake. The refused rename leaves Prod in place, which is the old name in the last case.
    // 1024 bytes are refused for a new name and for a new instance, with different texts; 1023 are
    // accepted.
    const Case cases[] = {
        {"a document that does not decode", update("<EDCInstanceProperty"), nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be read.
rows: none
records: none
logged:
error EvAppMgr::onMsgSetEDCInstanceProperties: Unserialization of Instance properties failed to DB
)"},
        {"a document without the type", update(document("nbu", nullptr, false)), nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be read.
rows: none
records: none
logged:
error EvAppMgr::onMsgSetEDCInstanceProperties: Instance type is not set in XML.
)"},
        {"a password in its stored form", update(document("nbu", storedForm.c_str())), nullptr,
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=5 componentNameId=41 attrName=Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (Prod)
  messageId=0x5300035F text=0x5300035F (Prod)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=127 whomId=1 comments=0x5300035F (Prod)
  eventMessageId=0x4A00003F commentMessageId=0x5300035F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300035F argumentType=11 sequence=1 text=Prod
logged:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [127] user [1] [0x5300035F (Prod)]
)"},
        {"a password in clear text", update(document("nbu2", "clear-text")), nullptr, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=41 attrName=User Name attrType=1 attrVal=nbu created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=41 attrName=User Name attrType=1 attrVal=nbu created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=41 attrName=User Name attrType=1 attrVal=nbu2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (Prod)
  messageId=0x5300035E text=0x5300035E (Prod, nbu, nbu2)
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=127 whomId=1 comments=0x5300035E (Prod, nbu, nbu2)
  eventMessageId=0x4A00003F commentMessageId=0x5300035E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300035E argumentType=11 sequence=1 text=Prod
  eventMessageId=0x4A00003F commentMessageId=0x5300035E argumentType=11 sequence=1 text=nbu
  eventMessageId=0x4A00003F commentMessageId=0x5300035E argumentType=11 sequence=1 text=nbu2
logged:
error EvAppMgr::onMsgSetEDCInstanceProperties: The account password of instance [41] is not in its stored form
error EvAlertEx: Alert [3020] condition [7] client [5] agent [127] user [1] [0x5300035E (Prod, nbu, nbu2)]
)"},
        {"a rename whose write fails",
         RequestItems(update(document("nbu2", nullptr))).text(itemId(Item::SubclientInstanceName), "Production"),
         "APP_InstanceName", R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
logged:
error EvAppMgr::onMsgSetInstanceProperties: The instance [41] could not be renamed: write refused
)"},
        {"a new name one longer than the limit",
         RequestItems(update(document("nbu2", nullptr)))
             .text(itemId(Item::SubclientInstanceName), std::string(1024, 'p')),
         nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance name is longer than 1023 bytes.
rows: none
records: none
logged:
error EvAppMgr::onMsgSetInstanceProperties: The instance name is longer than 1023 bytes.
)"},
        {"a new instance's name one longer than the limit",
         RequestItems(request(AppType::Endpoint, 0))
             .u32(itemId(Item::Operation), 1)
             .numbered(itemId(Item::InstanceEntry), 0, std::string(1024, 'q'))
             .text(itemId(Item::XmlText), document("nbu", nullptr)),
         nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance name is too long.
rows: none
records: none
logged:
)"},
        {"a new name at the limit",
         RequestItems(update(document("nbu2", nullptr)))
             .text(itemId(Item::SubclientInstanceName), std::string(1023, 'p')),
         nullptr, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceName id=41 name=Prod refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=41 name=ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
logged:
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EvLogCapture capture;
        const RowSnapshot before = RowSnapshot::take();
        // The fault is confined to the one request; the comparison afterwards reads the database
        // without it.
        const LegacyAnswer answer = c.failingWrite ? underFault(WriteFault::at(FaultAt::First, c.failingWrite, 1),
                                                                dbPath(), [&] { return send(c.items); })
                                                   : send(c.items);
        EXPECT_EQ(outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply),
                                        before.changesTo(RowSnapshot::take())) +
                      "logged:\n" + errorLines(capture),
                  c.outcome);
        // The stored password and user stay for the next case; the audit and alert do not.
        forgetAuditsAndAlerts();
    }
}

}  // namespace instance_properties_test
