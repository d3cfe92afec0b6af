// Database archiving's questions about a source database: the agent's tool
// run on a scripted client with the file it hands back, the SQL Server
// agent's answers, and the driving table prepared by the server database.

#include "agents/AgentsHandlers.h"
#include "agents/DbArchiveSchema.h"
#include "msg/App.h"
#include "msg/FkSession.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace db_archive_schema_test {

using namespace db_archive;

constexpr const char* kSchemaDocument =
    "<database name=\"ORCL\"><schema name=\"HR\">"
    "<table name=\"EMPLOYEES\"><column name=\"EMPLOYEE_ID\" type=\"NUMBER\" primaryKey=\"1\"/>"
    "<column name=\"NAME\" type=\"VARCHAR2\"/></table>"
    "<table name=\"JOB_HISTORY\"><column name=\"EMPLOYEE_ID\" type=\"NUMBER\"/></table>"
    "</schema></database>";

// Oracle instance "ORCL PROD" (61) and SQL Server instance SQL1 (62) of
// alpha; the tool's machine is a scripted peer, the temporary directory has
// a blank in its name.
class DbArchiveSchemaTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kOracle = 22, kSqlServer = 81, kOracleInstance = 61, kSqlInstance = 62, kBob = 11;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle')");
        seedInstance(61, "ORCL PROD");
        seedInstance(62, "SQL1");
        seedInstance(63, "../../outside");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientName) VALUES "
            "(901, 5, 22, 61, 'default'), (902, 5, 81, 62, 'default')");
        m_temp = tempDir().file("server temp");
        std::filesystem::create_directories(m_temp);
    }

    // The tool on alpha: its run answered with `code`, then the file it wrote.
    std::unique_ptr<ClientPeer> tool(int32_t code, const std::string& file, uint32_t fileStatus = 0) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType),
                                     ClientPeer::be32(static_cast<uint32_t>(code)))});
        peer->on(static_cast<uint32_t>(CKzNetwork::kFileTransferType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kFileTransferReplyType),
                                     ClientPeer::be32(fileStatus) + file)});
        reach(*peer);
        return peer;
    }
    void reach(const ClientPeer& peer) {
        publish({{"alpha.lan", &peer}});
        KZPlatformInfo().setString("Base", "sTempDirectory", m_temp);
    }
    // The tool's argument text and the remote file it was asked for.
    static std::string argumentsOf(const ClientPeer& peer) {
        for (const PeerMessage& message : peer.received())
            if (message.messageType == CKzNetwork::kRemoteExecuteType) {
                FkSession::kzsExecuteRemoteCommandType command;
                EXPECT_EQ(command.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
                EXPECT_EQ(command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::executable),
                          "ClDbArchive.exe");
                return command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::arguments);
            }
        return "<not run>";
    }
    static std::string remoteFileOf(const ClientPeer& peer) {
        for (const PeerMessage& message : peer.received())
            if (message.messageType == CKzNetwork::kFileTransferType) return message.payload.c_str();
        return "<not asked>";
    }
    std::vector<std::string> leftFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_temp)) names.push_back(entry.path().filename());
        return names;
    }

    static KzEntities::GenericEntity source(uint32_t appType, uint32_t instance, uint32_t client = kClient) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::halvornId, 2);
        entity.setint64(KzEntities::GenericEntityFields::appTypeId, appType);
        entity.setint64(KzEntities::GenericEntityFields::instanceId, instance);
        entity.setint64(KzEntities::GenericEntityFields::clientId, client);
        return entity;
    }
    // The answer as the App::GenericResp of a failure.
    static GenericFailure failureOf(const XmlAnswer& answer) {
        App::GenericResp response = answer.decode<App::GenericResp>();
        return {response.getint64(App::GenericRespFields::errorCode),
                response.getstring(App::GenericRespFields::errorMessage)};
    }
    static XmlAnswer ask(const std::string& handler, const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXml(handler, request, env);
    }

    static std::vector<std::string> namesOf(Jov::GetSchemaTableMappingResp& response) {
        auto* names = response.getliststring(Jov::GetSchemaTableMappingRespFields::names, false);
        return names ? *names : std::vector<std::string>{};
    }

    std::string m_temp;
};

TEST_F(DbArchiveSchemaTest, CaptureArgumentsFilesAndRefusals) {
    const std::string remoteTemp = CKzNetwork::remoteFileName(m_temp);
    struct Case {
        const char* what;
        int mode, client, instance;
        std::string pdb, schema, table;
        int result;
        std::string arguments;  // after "-at 22 -ins 61 ", up to the file argument
        std::string error;
    };
    const Case cases[] = {
        {"schema list", Get_SchemaList_Mode, 5, 61, "", "", "", 0, "-schemaList", ""},
        {"user list of a pluggable database", Get_UserList_Mode, 5, 61, "PDB1", "", "", 0, "-userList", ""},
        {"schema details", Get_SchemaDetails_Mode, 5, 61, "", "HR", "EMPLOYEES", 0, "-schemaDetails  -schemaName HR",
         ""},
        {"table hierarchy without names", Get_SchemaDetailsFromClient_Mode, 5, 61, "", "", "", 0,
         "-arConfig      -L1 -1 -L2 -1 -L3 -1 ", ""},
        {"the client from the instance", Get_PdbList_Mode, 0, 61, "", "", "", 0, "-pdbList", ""},
        {"a mode of no capture", 99, 5, 61, "", "", "", -1, "", "Unknown schema capture mode [99]"},
        {"no client, instance 1", Get_SchemaList_Mode, 0, 1, "", "", "", -2, "", "Invalid instanceId [1]"},
        {"a client without an instance", Get_SchemaList_Mode, 5, 0, "", "", "", -3, "", "Invalid instanceId [0]"},
        {"an instance without a name", Get_SchemaList_Mode, 5, 77, "", "", "", -1, "",
         "Failed to get instance name for instance id [77]"},
        {"an instance whose name leads out of the temporary directory", Get_SchemaList_Mode, 5, 63, "", "", "", -1, "",
         "The instance name [../../outside] cannot name a file in the temporary directory."},
        {"a schema of two words", Get_SchemaDetails_Mode, 5, 61, "", "HR -x", "", -1, "", "The schema name [HR -x]"},
        {"a driving table with a hyphen", Get_SchemaDetailsFromClient_Mode, 5, 61, "", "HR", "-T", -1, "",
         "The driving table name [-T]"},
        {"a pluggable database with a quote", Get_PdbList_Mode, 5, 61, "P'1", "", "", -1, "",
         "The pluggable database name [P'1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto peer = tool(0, "<schemas/>");
        std::string result = "untouched", error;
        WholeApp whole;
        AgentsHandlers& manager = AgentsHandlers::of(whole.app());
        const int rc = manager.runClDbArchiveGetSchema(c.mode, c.client, c.instance, c.pdb, c.schema, c.table, -1, -1,
                                                       -1, result, error);
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        if (rc != 0) {
            EXPECT_EQ(result, "untouched");
            EXPECT_TRUE(peer->received().empty());
            continue;
        }
        EXPECT_EQ(result, "<schemas/>");
        const std::string remote = remoteFileOf(*peer);
        const std::string expected = "-at 22 -ins 61 " + c.arguments;
        const std::string arguments = argumentsOf(*peer);
        EXPECT_EQ(arguments.substr(0, expected.size()), expected) << arguments;
        EXPECT_EQ(arguments.substr(expected.size()),
                  " -schemaRemoteFile " + remote + (c.pdb.empty() ? "" : " -pdb " + c.pdb));
        // The instance's name up to its blank, the directory's blank as "^".
        EXPECT_EQ(remote.rfind(remoteTemp + "/KZ_", 0), 0u) << remote;
        EXPECT_NE(remote.find("_ORCL_"), std::string::npos) << remote;
        EXPECT_EQ(remote.find(' '), std::string::npos);
        EXPECT_TRUE(leftFiles().empty());
    }
}

TEST_F(DbArchiveSchemaTest, ToolAndTransferFailures) {
    struct Case {
        const char* what;
        int32_t code;
        uint32_t fileStatus;
        std::string error;
    };
    const Case cases[] = {
        {"the tool fails", 7, 0, "Unable to get schema list from client [alpha.lan*alpha*0*0]"},
        {"the file does not come", 0, 2, "Unable to receive schema file from client [alpha.lan*alpha*0*0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto peer = tool(c.code, "<schemas/>", c.fileStatus);
        std::string result, error;
        EXPECT_EQ(AgentsHandlers::of(WholeApp().app())
                      .runClDbArchiveGetSchema(Get_SchemaList_Mode, 5, 61, "", "", "", -1, -1, -1, result, error),
                  -5);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_TRUE(leftFiles().empty());
    }
    publish({});
    std::string result, error;
    EXPECT_EQ(AgentsHandlers::of(WholeApp().app())
                  .runClDbArchiveGetSchema(Get_SchemaList_Mode, 5, 61, "", "", "", -1, -1, -1, result, error),
              -5);
}

// A temporary directory that cannot be made fails the capture before the
// instance is read or the tool asked, with its own text and error line.
TEST_F(DbArchiveSchemaTest, NoTemporaryDirectoryFailsBeforeTheTool) {
    auto peer = tool(0, "<schemas/>");
    const std::string file = tempDir().file("a file");
    std::ofstream(file) << "not a folder";
    KZPlatformInfo().setString("Base", "sTempDirectory", file + "/temp");
    std::string result = "untouched", error;
    const RowSnapshot before = RowSnapshot::take();
    const int rc = AgentsHandlers::of(WholeApp().app())
                       .runClDbArchiveGetSchema(Get_SchemaList_Mode, 5, 61, "", "", "", -1, -1, -1, result, error);
    EXPECT_EQ(outcomeText("rc " + std::to_string(rc) + ", result " + result + ", error " + error + "\n",
                          before.changesTo(RowSnapshot::take())),
              R"(rc -1, result untouched, error Failed to get Tarnwick temp directory path
rows: none
records: none
log:
error EvAppMgr::runClDbArchiveGetSchema: Failed to get Tarnwick temp directory path
)");
    EXPECT_TRUE(peer->received().empty());
}

TEST_F(DbArchiveSchemaTest, SchemaAndPdbListsFromTheToolOrTheSqlServerAgent) {
    namespace Map = Jov::GetSchemaTableMappingReqFields;
    Jov::GetSchemaTableMappingResp listed;
    listed.setliststring(Jov::GetSchemaTableMappingRespFields::names, {"HR", "SALES"});
    auto peer = tool(0, listed.getSerializedXMLString());
    // Without the agent type the source is completed from its instance.
    Jov::GetSchemaTableMappingReq request;
    KzEntities::GenericEntity bare;
    bare.setint64(KzEntities::GenericEntityFields::instanceId, kOracleInstance);
    request.setObjectAccessor(Map::entity, bare);
    request.setint64(Map::listUsers, 1);
    Jov::GetSchemaTableMappingResp answer =
        ask("onMsgGetDbArchiveSchemaTableMapping", request).decode<Jov::GetSchemaTableMappingResp>();
    EXPECT_EQ(namesOf(answer), (std::vector<std::string>{"HR", "SALES"}));
    EXPECT_EQ(argumentsOf(*peer).rfind("-at 22 -ins 61 -userList", 0), 0u);

    // The client's own generic response is passed on.
    App::GenericResp refused;
    refused.setint64(App::GenericRespFields::errorCode, 5);
    refused.setstring(App::GenericRespFields::errorMessage, "ORA-01017: invalid username/password");
    peer = tool(0, refused.getSerializedXMLString());
    Jov::GetOraclePdbListReq pdbs;
    pdbs.setObjectAccessor(Jov::GetOraclePdbListReqFields::entity, source(kOracle, kOracleInstance));
    EXPECT_EQ(failureOf(ask("onMsgGetOraclePdbList", pdbs)),
              (GenericFailure{5, "ORA-01017: invalid username/password"}));

    // A PDB list is Oracle's only; a user without the browse right is refused.
    pdbs.setObjectAccessor(Jov::GetOraclePdbListReqFields::entity, source(kSqlServer, kSqlInstance));
    EXPECT_EQ(failureOf(ask("onMsgGetOraclePdbList", pdbs)),
              (GenericFailure{1, "The application type is not supported for this request."}));
    EXPECT_EQ(failureOf(ask("onMsgGetDbArchiveSchemaTableMapping", request, kBob)).first, 1);

    // SQL Server: the completed request goes to the SQL Server agent, whose XML is the answer.
    ClientPeer sqlAgent;
    std::string agentAnswer = listed.getSerializedXMLString();
    sqlAgent.on(static_cast<uint32_t>(CSQLServerDll::kArchiveInfo),
                {ClientPeer::single(
                    static_cast<uint32_t>(CSQLServerDll::kArchiveInfo + 1),
                    ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(agentAnswer.size())) + agentAnswer)});
    reach(sqlAgent);
    bare.setint64(KzEntities::GenericEntityFields::instanceId, kSqlInstance);
    request.setObjectAccessor(Map::entity, bare);
    answer = ask("onMsgGetDbArchiveSchemaTableMapping", request).decode<Jov::GetSchemaTableMappingResp>();
    EXPECT_EQ(namesOf(answer), (std::vector<std::string>{"HR", "SALES"}));
    ASSERT_EQ(sqlAgent.received().size(), 1u);
    Jov::GetSchemaTableMappingReq sent;
    const std::string payload = sqlAgent.received()[0].payload;
    ASSERT_EQ(sent.unserialize(payload.substr(0, payload.find('\0'))), 0);
    auto* completed = sent.getObjectAccessor<KzEntities::GenericEntity>(false, Map::entity);
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->getint64(KzEntities::GenericEntityFields::appTypeId), kSqlServer);
    EXPECT_EQ(completed->getstring(KzEntities::GenericEntityFields::clientName), "alpha");
    EXPECT_EQ(completed->getstring(KzEntities::GenericEntityFields::instanceName), "SQL1");
}

TEST_F(DbArchiveSchemaTest, DrivingTableSchemaAndTableHierarchy) {
    auto peer = tool(0, std::string("<?xml version=\"1.0\"?><!-- tool -->") + kSchemaDocument);
    App::GetDrivingTableSchemaReq request;
    namespace Req = App::GetDrivingTableSchemaReqFields;
    request.setObjectAccessor(Req::entity, source(kOracle, kOracleInstance));
    request.setstring(Req::schemaName, "hr");
    request.setstring(Req::drivingTable, "employees");
    App::GetDrivingTableSchemaResp schema =
        ask("onMsgGetDbArchiveDrivingTableSchemaInfo", request).decode<App::GetDrivingTableSchemaResp>();
    namespace Resp = App::GetDrivingTableSchemaRespFields;
    EXPECT_EQ(schema.getstring(Resp::schemaName), "HR");
    auto* driving = schema.getObjectAccessor<App::DbArchiveTable>(false, Resp::drivingTable);
    ASSERT_NE(driving, nullptr);
    EXPECT_EQ(driving->getstring(App::DbArchiveTableFields::name), "EMPLOYEES");
    auto* columns = driving->getlistobject<App::DbArchiveColumn>(App::DbArchiveTableFields::columns, false);
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->size(), 2u);
    EXPECT_EQ((*columns)[0].getint64(App::DbArchiveColumnFields::primaryKey), 1);
    auto* others = schema.getlistobject<App::DbArchiveTable>(Resp::tables, false);
    ASSERT_NE(others, nullptr);
    EXPECT_EQ((*others)[0].getstring(App::DbArchiveTableFields::name), "JOB_HISTORY");
    EXPECT_EQ(argumentsOf(*peer).rfind("-at 22 -ins 61 -schemaDetails  -schemaName hr -schemaRemoteFile ", 0), 0u);

    // A driving table the schema lacks: code 1 without a text.
    request.setstring(Req::drivingTable, "PAYROLL");
    peer = tool(0, kSchemaDocument);
    EXPECT_EQ(failureOf(ask("onMsgGetDbArchiveDrivingTableSchemaInfo", request)), (GenericFailure{1, ""}));

    // The hierarchy is the tool's XML byte for byte.
    const std::string hierarchy =
        "<App_TableHierarchy><t n=\"EMPLOYEES\"><t n=\"JOB_HISTORY\"/></t></App_TableHierarchy>";
    peer = tool(0, hierarchy);
    App::GetTargetTableHierarchyReq below;
    namespace Below = App::GetTargetTableHierarchyReqFields;
    below.setObjectAccessor(Below::entity, source(kOracle, kOracleInstance));
    below.setstring(Below::schemaName, "HR");
    below.setstring(Below::drivingTable, "EMPLOYEES");
    below.setint64(Below::level1, 2);
    below.setint64(Below::level2, 1);
    below.setint64(Below::level3, 0);
    EXPECT_EQ(ask("onMsgGetDbArchiveTargetTableSchemaInfo", below).xml, hierarchy);
    EXPECT_EQ(argumentsOf(*peer).rfind("-at 22 -ins 61 -arConfig  -schemaName HR  -drivingTableName EMPLOYEES -L1 2 "
                                       "-L2 1 -L3 0  -schemaRemoteFile ",
                                       0),
              0u);
    // A tool that fails answers its reason.
    peer = tool(3, "");
    EXPECT_EQ(
        failureOf(ask("onMsgGetDbArchiveTargetTableSchemaInfo", below)).second.rfind("Unable to get schema list", 0),
        0u);
}

// The tool's file in each form the lists meet: one that is no message, a
// generic response without a failure (an empty list), and a message of
// another kind. Read whole.
TEST_F(DbArchiveSchemaTest, EachFormOfTheToolsFile) {
    Jov::GetSchemaTableMappingReq mapping;
    mapping.setObjectAccessor(Jov::GetSchemaTableMappingReqFields::entity, source(kOracle, kOracleInstance));
    Jov::GetOraclePdbListReq pdbs;
    pdbs.setObjectAccessor(Jov::GetOraclePdbListReqFields::entity, source(kOracle, kOracleInstance));
    App::GenericResp done;
    done.setint64(App::GenericRespFields::errorCode, 0);
    Jov::GetOraclePdbListResp otherKind;
    struct Case {
        const char* name;
        const char* handler;
        const FkMessageBase& request;
        std::string file;
        const char* outcome;
    };
    const Case cases[] = {
        {"schemas: no message", "onMsgGetDbArchiveSchemaTableMapping", mapping, "not a message",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgGetDbArchiveSchemaTableMapping:  Error. Failed to unserialize XML decoder Object. 
)"},
        {"schemas: a generic response without a failure", "onMsgGetDbArchiveSchemaTableMapping", mapping,
         done.getSerializedXMLString(), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetSchemaTableMappingResp />
rows: none
records: none
)"},
        {"schemas: a message of another kind", "onMsgGetDbArchiveSchemaTableMapping", mapping,
         otherKind.getSerializedXMLString(), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgGetDbArchiveSchemaTableMapping: ErrorCode [32515] returned, unserializing GetSchemaTableMappingResp.
)"},
        {"PDBs: no message", "onMsgGetOraclePdbList", pdbs, "not a message", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" />
rows: none
records: none
log:
error onMsgGetOraclePdbList:  Error. Failed to unserialize XML decoder Object. 
)"},
        {"PDBs: a generic response without a failure", "onMsgGetOraclePdbList", pdbs, done.getSerializedXMLString(),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetOraclePdbListResp />
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = tool(0, c.file);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = ask(c.handler, c.request);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// The users of an Oracle instance from the tool, with its reads denied in
// turn: what it answers when a read fails.
TEST_F(DbArchiveSchemaTest, EachReadDeniedInTurn) {
    namespace Map = Jov::GetSchemaTableMappingReqFields;
    Jov::GetSchemaTableMappingResp listed;
    listed.setliststring(Jov::GetSchemaTableMappingRespFields::names, {"HR", "SALES"});
    auto peer = tool(0, listed.getSerializedXMLString());
    Jov::GetSchemaTableMappingReq request;
    KzEntities::GenericEntity bare;
    bare.setint64(KzEntities::GenericEntityFields::instanceId, kOracleInstance);
    request.setObjectAccessor(Map::entity, bare);
    request.setint64(Map::listUsers, 1);
    DeniedReadsSweep sweep;
    EXPECT_EQ(sweep.everyRead([&] {
        const XmlAnswer answer = ask("onMsgGetDbArchiveSchemaTableMapping", request);
        return xmlAnswerText(answer.result, answer.xml);
    }),
              R"(whole, 9 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetSchemaTableMappingResp>
  <names>HR</names>
  <names>SALES</names>
</Jov_GetSchemaTableMappingResp>
rows: none
records: none
read 1 APP_Application: as the whole run
read 2 UMUsers:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error onMsgGetDbArchiveSchemaTableMapping: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Application: the whole run but
  + log:
  + error onMsgGetDbArchiveSchemaTableMapping: Error :Unable to get clientId, appTypeId for instanceId [61]
read 4 APP_Client: as the whole run
read 5 APP_InstanceName: as the whole run
read 6 APP_InstanceName:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Failed to get instance name for instance id [61]" />
rows: none
records: none
log:
error EvAppMgr::runClDbArchiveGetSchema: [Failed to get instance name for instance id [61]]
error onMsgGetDbArchiveSchemaTableMapping: ErrorCode [-1] returned from runClDbArchiveGetSchema
read 7 APP_ClientProp: as the whole run
read 8 APP_Client:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Unable to get schema list from client [alpha.lan*alpha*0*0]. Error [0x80000404 The client 5 has no network host name [DbRemoteExecUtil::Run at <src>/platform/entity/services/DbRemoteExecUtil.cpp]]" />
rows: none
records: none
log:
error EvAppMgr::runClDbArchiveGetSchema: [Unable to get schema list from client [alpha.lan*alpha*0*0]. Error [0x80000404 The client 5 has no network host name [DbRemoteExecUtil::Run at <src>/platform/entity/services/DbRemoteExecUtil.cpp]]]
error onMsgGetDbArchiveSchemaTableMapping: ErrorCode [-5] returned from runClDbArchiveGetSchema
read 9 APP_Client:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Unable to receive schema file from client []. Error [0x80070057 client machine &apos;&apos; has no entry in the client directory [Connect at CKzNetwork:110]]" />
rows: none
records: none
log:
error EvAppMgr::runClDbArchiveGetSchema: [Unable to receive schema file from client []. Error [0x80070057 client machine '' has no entry in the client directory [Connect at CKzNetwork:110]]]
error onMsgGetDbArchiveSchemaTableMapping: ErrorCode [-5] returned from runClDbArchiveGetSchema
)");
}

}  // namespace db_archive_schema_test
