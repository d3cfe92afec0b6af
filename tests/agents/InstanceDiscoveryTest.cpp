#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace instance_discovery_test {

struct Outcome {
    long result;
    long code;
    std::string text;
    bool operator==(const Outcome& o) const { return result == o.result && code == o.code && text == o.text; }
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{" << o.result << ", " << o.code << ", \"" << o.text << "\"}";
}

template <class Response, const FkField& kError>
Outcome outcomeOf(const XmlAnswer& answer) {
    const Response response = answer.decode<Response>();
    auto* error = const_cast<Response&>(response).template getObjectAccessor<EVGui::ErrorInfo>(false, kError);
    EXPECT_NE(error, nullptr) << answer.xml;
    if (!error) return {answer.result, -1, ""};
    return {answer.result, static_cast<long>(error->getint64(EVGui::ErrorInfoFields::errorCode)),
            error->getstring(EVGui::ErrorInfoFields::errorString)};
}

// A discovery handler and the reader of its answer.
struct Member {
    const char* handler;
    Outcome (*outcome)(const XmlAnswer&);
};
const Member kDb{"onMsgDBInstanceDiscovery",
                 outcomeOf<EVGui::DBInstanceDiscoveryResp, EVGui::DBInstanceDiscoveryRespFields::error>};
const Member kOracle{"onMsgOracleInstanceDiscovery",
                     outcomeOf<EVGui::OracleInstanceDiscoveryResp, EVGui::OracleInstanceDiscoveryRespFields::error>};
const Member kDb2{"onMsgDB2InstanceDiscovery",
                  outcomeOf<EVGui::DB2InstanceDiscoveryResp, EVGui::DB2InstanceDiscoveryRespFields::error>};

// Clients alpha (5, Windows) and beta (6, another system); Alice may manage
// alpha only. Db2 instance "db2inst1" (40) is beta's.
class InstanceDiscoveryTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kBeta = 6, kDb2Unix = 62;
    static constexpr const char* kInvalidClient = "Input clientName is invalid, please give valid clientName.";

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (62, 'DB2 on Unix', 'DB2')");
        seedAgent(6, 62);
        addDb2Instance(40, "db2inst1");
    }

    // A Db2 instance of beta with its default backup set and subclient.
    static void addDb2Instance(long long id, const std::string& name) {
        seedInstance(id, name);
        seedBackupSet(id + 1000, "default").status(8);
        seedSubclient(6, 62, id, id + 1000, "default").status(8);
    }

    XmlAnswer askText(const std::string& handler, const std::string& request, uint32_t user = kAdmin) {
        Envelope env;
        env.console(user);
        return callXmlText(handler, request, env);
    }
    Outcome ask(const Member& member, const std::string& request, uint32_t user = kAdmin) {
        return member.outcome(askText(member.handler, request, user));
    }
    // "program arguments" of every run the agent was asked for.
    static std::vector<std::string> runs(const ClientPeer& peer) {
        std::vector<std::string> commands;
        static const std::regex program(R"re(executable="([^"]*)")re"), arguments(R"re(arguments="([^"]*)")re");
        for (const PeerMessage& message : peer.received()) {
            std::smatch p, a;
            std::regex_search(message.payload, p, program);
            std::regex_search(message.payload, a, arguments);
            commands.push_back(p.str(1) + " " + a.str(1));
        }
        return commands;
    }
    static bool snapshotsOn(unsigned long instance) {
        unsigned long subclientId = 0;
        ClientApplicationList::getDefaultSubclient(kBeta, kDb2Unix, instance, &subclientId, nullptr);
        Subclient subclient(subclientId);
        bool enabled = false;
        subclient.lookup();
        subclient.getEnableSnapBackups(enabled);
        return enabled;
    }
};

std::string dbRequest(const std::string& entity) {
    return "<EVGui_DBInstanceDiscoveryReq><entity " + entity + " /></EVGui_DBInstanceDiscoveryReq>";
}
std::string oracleRequest(const std::string& attributes, const std::string& client) {
    return "<EVGui_OracleInstanceDiscoveryReq " + attributes + "><client " + client +
           " /></EVGui_OracleInstanceDiscoveryReq>";
}
std::string db2Request(const std::string& attributes, const std::string& client = "clientId=\"6\"") {
    return "<EVGui_DB2InstanceDiscoveryReq " + attributes + "><client " + client +
           " /></EVGui_DB2InstanceDiscoveryReq>";
}

// Each request against an agent ending its run with `code` on both clients:
// the outcome and the programs run.
TEST_F(InstanceDiscoveryTest, RunsTheMembersProgramAndAnswersItsOutcome) {
    const std::string programFailed = textOf(Msg::DiscoveryFailed);
    struct Case {
        const char* name;
        Member member;
        std::string request;
        int32_t code;
        Outcome outcome;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        {"no client id", kDb, dbRequest("appTypeId=\"104\""), 0, {0, 1, kInvalidClient}, {}},
        {"PostgreSQL on Windows",
         kDb,
         dbRequest("clientId=\"5\" appTypeId=\"125\""),
         0,
         {1, 0, ""},
         {"PostgreSQLBrowseAgent.exe -autodiscover"}},
        {"MySQL elsewhere",
         kDb,
         dbRequest("clientId=\"6\" appTypeId=\"104\""),
         0,
         {1, 0, ""},
         {"MySqlBrowseAgent -autodiscover"}},
        {"MySQL code 3",
         kDb,
         dbRequest("clientId=\"6\""),
         3,
         {0, 3, programFailed},
         {"MySqlBrowseAgent -autodiscover"}},
        {"Oracle by name",
         kOracle,
         oracleRequest("", "clientName=\"beta\""),
         0,
         {1, 0, ""},
         {"ClOraAgent -autodiscover"}},
        {"Oracle by name and id",
         kOracle,
         oracleRequest("clientId=\"6\"", "clientId=\"5\" clientName=\"nobody\""),
         0,
         {1, 0, ""},
         {"ClOraAgent.exe -autodiscover"}},
        {"Oracle name unknown", kOracle, oracleRequest("", "clientName=\"nobody\""), 0, {0, 1, kInvalidClient}, {}},
        {"Oracle by id alone",
         kOracle,
         "<EVGui_OracleInstanceDiscoveryReq clientId=\"6\" />",
         0,
         {1, 0, ""},
         {"ClOraAgent -autodiscover"}},
        {"Oracle code 3", kOracle, oracleRequest("clientId=\"6\"", ""), 3, {1, 0, ""}, {"ClOraAgent -autodiscover"}},
        {"Db2 name without id", kDb2, db2Request("", "clientName=\"beta\""), 0, {0, 1, kInvalidClient}, {}},
        {"Db2 instance checked",
         kDb2,
         db2Request("instanceName=\"db2inst1\""),
         0,
         {1, 0, ""},
         {"ClDb2Agent64 -autodiscoverdatabases -in db2inst1"}},
        {"Db2 instance unknown",
         kDb2,
         db2Request("instanceName=\"db2inst9\""),
         0,
         {0, 1, "DB2 Instance [db2inst9] does not exist. Please check the instance name and retry."},
         {}},
        {"Db2 databases unchecked",
         kDb2,
         db2Request("discoverDatabases=\"5\" instanceName=\"db2inst9\""),
         0,
         {1, 0, ""},
         {"ClDb2Agent64 -autodiscoverdatabases -in db2inst9"}},
        {"Db2 instances", kDb2, db2Request(""), 0, {1, 0, ""}, {"ClDb2Agent64 -autodiscoverinstances"}},
        {"Db2 on Windows",
         kDb2,
         db2Request("", "clientId=\"5\""),
         0,
         {1, 0, ""},
         {"ClDb2Agent.exe -autodiscoverinstances"}},
        {"Db2 code 3", kDb2, db2Request(""), 3, {0, 3, programFailed}, {"ClDb2Agent64 -autodiscoverinstances"}},
        {"Db2 code naming its message",
         kDb2,
         db2Request(""),
         Msg::Db2InstancesNotRead,
         {0, Msg::Db2InstancesNotRead, textOf(Msg::Db2InstancesNotRead)},
         {"ClDb2Agent64 -autodiscoverinstances"}},
        {"Db2 name with shell characters",
         kDb2,
         db2Request("discoverDatabases=\"1\" instanceName=\"&quot; ; &amp;\""),
         0,
         {0, 1, "The Db2 instance name must be one word of letters, digits, '_', '.' or '-', at most 128 characters."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto agent = statusAgent(c.code, {"alpha.lan", "beta.lan"});
        EXPECT_EQ(ask(c.member, c.request), c.outcome);
        EXPECT_EQ(runs(*agent), c.runs);
    }
}

// Who may not, and where there is no agent: nothing runs, the run's failure.
TEST_F(InstanceDiscoveryTest, RefusalsAndProgramsThatDoNotRun) {
    {
        auto agent = statusAgent(0, {"alpha.lan", "beta.lan"});
        const Outcome refused = ask(kDb, dbRequest("clientId=\"6\""), kAlice);
        EXPECT_EQ(refused.result, 0);
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.text, "");
        EXPECT_EQ(runs(*agent), std::vector<std::string>{});
        EXPECT_EQ(ask(kDb, dbRequest("clientId=\"5\""), kAlice), (Outcome{1, 0, ""}));
    }
    publish({});
    EXPECT_EQ(ask(kDb, dbRequest("clientId=\"6\"")), (Outcome{0, 1, textOf(Msg::DiscoveryProgramNotRun)}));
    EXPECT_EQ(ask(kOracle, oracleRequest("clientId=\"6\"", "")), (Outcome{0, 1, textOf(Msg::OracleDiscoveryNotRun)}));
    EXPECT_EQ(ask(kDb2, "<EVGui_DB2InstanceDiscoveryReq"),
              (Outcome{0, 1, textOf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
}

// Snapshot backups go on for the default subclients of the instances the
// run added, in a transaction that commits; a failed run adds none.
TEST_F(InstanceDiscoveryTest, TurnsOnSnapshotsForTheInstancesTheRunAdded) {
    struct Case {
        const char* name;
        std::vector<long long> before, added;
        int32_t code;
        std::vector<long long> enabled;
    };
    const std::vector<Case> cases = {
        {"three before, two added", {4, 7, 9}, {12, 13}, 0, {12, 13}},
        {"none before", {}, {12, 13}, 0, {12, 13}},
        {"the run failed", {4}, {12}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_Application");
        sql("DELETE FROM APP_InstanceName");
        sql("DELETE FROM APP_BackupSetName WHERE id > 1000");
        sql("DELETE FROM APP_SubClientProp");
        for (long long id : c.before) addDb2Instance(id, "inst" + std::to_string(id));
        auto agent = statusAgent(c.code, {"beta.lan"});
        agent->whenReceived(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType), [&] {
            for (long long id : c.added) addDb2Instance(id, "inst" + std::to_string(id));
        });
        askText(kDb2.handler, db2Request(""));
        std::vector<long long> enabled;
        for (long long id : {4, 7, 9, 12, 13})
            if (snapshotsOn(static_cast<unsigned long>(id))) enabled.push_back(id);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// The Documentum agent on a session: its reply answered as it came, any
// failure a generic response; the handler returns 0 in every case.
TEST_F(InstanceDiscoveryTest, DocumentumAnswersTheAgentsReply) {
    const uint32_t xmlType = static_cast<uint32_t>(CKzNetwork::kXmlMessageType);
    const std::string unreachable = textOf(Msg::AgentProgramNotReached, {"beta.lan", "ClDctmAgent"});
    struct Case {
        const char* name;
        uint32_t started;
        PeerReply reply;
        std::string answerHolds;
        GenericFailure failure;
    };
    const std::vector<Case> cases = {
        {"the agent's reply",
         0,
         ClientPeer::single(xmlType, "<Jov_DocumentumDiscoveryResp f1_1_s=\"docbase1\" />"),
         "<Jov_DocumentumDiscoveryResp f1_1_s=\"docbase1\"",
         {}},
        {"a generic reply",
         0,
         ClientPeer::single(xmlType, "<KZGui_GenericResp errorCode=\"5\" errorMessage=\"no docbase\" />"),
         "",
         {5, "no docbase"}},
        {"another reply",
         0,
         ClientPeer::single(xmlType, "<Jov_DocumentumDiscoveryReq clientId=\"6\" />"),
         "",
         {1, textOf(Msg::GUIMSG_GENERIC_FAILURE)}},
        {"no reply", 0, ClientPeer::hangUp(), "", {1, unreachable}},
        {"the session fails", 1, ClientPeer::hangUp(), "", {1, unreachable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto agent = browseAgent(xmlType, c.reply, c.started);
        publish({{"beta.lan", agent.get()}});
        const XmlAnswer answer =
            askText("onMsgDocumentumInstanceDiscovery", "<Jov_DocumentumDiscoveryReq clientId=\"6\" />");
        EXPECT_EQ(answer.result, 0);
        if (c.answerHolds.empty())
            EXPECT_EQ(answer.failure(), c.failure);
        else
            EXPECT_NE(answer.xml.find(c.answerHolds), std::string::npos) << answer.xml;
        const std::vector<PeerMessage> received = agent->received();
        ASSERT_FALSE(received.empty());
        EXPECT_NE(received[0].payload.find("-INSTBROWSE"), std::string::npos);
        if (c.started == 0) {
            ASSERT_EQ(received.size(), 2u);
            EXPECT_EQ(received[1].payload, "<Jov_DocumentumDiscoveryReq clientId=\"6\" />");
        }
    }
}

// A Db2 discovery whose run adds two instances, an Oracle one by the
// client's name and a PostgreSQL one, each with its reads denied in turn:
// what each answers when a read fails, and the snapshots it turned on.
TEST_F(InstanceDiscoveryTest, EachReadDeniedInTurn) {
    addDb2Instance(4, "inst4");
    auto agent = statusAgent(0, {"alpha.lan", "beta.lan"});
    agent->whenReceived(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType), [&] {
        if (count("APP_InstanceName", "id = 12") == 0) addDb2Instance(12, "inst12");
    });
    struct Case {
        const char* name;
        const char* handler;
        std::string request;
        const char* outcome;
    };
    const Case cases[] = {
        {"a Db2 run adding an instance", kDb2.handler, db2Request(""), R"(whole, 7 reads:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_DB2InstanceDiscoveryResp>
  <error errorCode="0" />
</EVGui_DB2InstanceDiscoveryResp>
rows: none
records: none
log:
error onMsgDB2InstanceDiscovery: Received DB2 Instance Discovery msg
error onMsgDB2InstanceDiscovery: commandLineArgs = -autodiscoverinstances
read 1 UMUsers: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  - error onMsgDB2InstanceDiscovery: commandLineArgs = -autodiscoverinstances
  + error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
  + error onMsgDB2InstanceDiscovery: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 2 APP_Client: as the whole run
read 3 APP_Application: the whole run but
  + error onMsgDB2InstanceDiscovery: Error[-1] returned from getInstanceList(.. oq[2], hj[6], ap[62]
read 4 APP_InstanceName: as read 3 APP_Application
read 5 APP_Client: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The discovery program could not be run on the client." />
  + error onMsgDB2InstanceDiscovery: ErrorString [the client 6 has no network host name] returned from executeRemoteCommand [ClDb2Agent64]
read 6 APP_Application: the whole run but
  + error onMsgDB2InstanceDiscovery: Error[23] returned from getInstanceList(.. oq[2], hj[6], ap[62]
read 7 APP_InstanceName: as read 6 APP_Application
)"},
        {"Oracle by the client's name", kOracle.handler, oracleRequest("", "clientName=\"alpha\""), R"(whole, 4 reads:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_OracleInstanceDiscoveryResp>
  <error errorCode="0" />
</EVGui_OracleInstanceDiscoveryResp>
rows: none
records: none
log:
error onMsgOracleInstanceDiscovery: Received Oracle Instance Discovery msg
error onMsgOracleInstanceDiscovery: commandLineArgs = -autodiscover
read 1 APP_Client: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="Input clientName is invalid, please give valid clientName." />
  - error onMsgOracleInstanceDiscovery: commandLineArgs = -autodiscover
  + error onMsgOracleInstanceDiscovery: Error Input clientName[alpha] is invalid, please give valid clientName.
read 2 UMUsers: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  - error onMsgOracleInstanceDiscovery: commandLineArgs = -autodiscover
  + error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
  + error onMsgOracleInstanceDiscovery: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client: as the whole run
read 4 APP_Client: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The Oracle discovery program could not be run on the client." />
)"},
        {"PostgreSQL", kDb.handler, dbRequest("clientId=\"5\" appTypeId=\"125\""), R"(whole, 3 reads:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_DBInstanceDiscoveryResp>
  <error errorCode="0" />
</EVGui_DBInstanceDiscoveryResp>
rows: none
records: none
log:
error onMsgDBInstanceDiscovery: Received DB Instance Discovery msg
error onMsgDBInstanceDiscovery: commandLineArgs = -autodiscover
read 1 UMUsers: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  - error onMsgDBInstanceDiscovery: commandLineArgs = -autodiscover
  + error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
  + error onMsgDBInstanceDiscovery: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 2 APP_Client: as the whole run
read 3 APP_Client: the whole run but
  - answer: xml, result 1
  + answer: xml, result 0
  -   <error errorCode="0" />
  +   <error errorCode="1" errorString="The discovery program could not be run on the client." />
  + error onMsgDBInstanceDiscovery: ErrorString [the client 5 has no network host name] returned from executeRemoteCommand [PostgreSQLBrowseAgent.exe]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const XmlAnswer answer = askText(c.handler, c.request);
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace instance_discovery_test
