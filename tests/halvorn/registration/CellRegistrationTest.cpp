#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Farvik2.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/services/IHJSGenericMessage.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/RemoteHandlerPeer.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace cell_registration_test {

// Attachments wait 120 s and replies 7200 s: scaled to 1.2 s and 72 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

const char kRemoteGuid[] = "5E3A0C6B-0000-4000-8000-00000000CC02";
constexpr uint32_t kXml = CKzNetwork::kXmlMessageType;

PeerReply portAttached(uint32_t version, uint32_t servicePack) {
    return ClientPeer::single(CKzNetwork::kAttachPortReplyType,
                              ClientPeer::be32(0) + ClientPeer::be32(version) + ClientPeer::be32(servicePack));
}

PeerReply xmlReply(const FkMessageBase& message) {
    std::string xml;
    EXPECT_EQ(message.serialize(xml, true), 0);
    return ClientPeer::single(kXml, xml);
}

// The remote central server cs2 (client GUID C2 of Halvorn kRemoteGuid) as its reply gives it.
Farvik2::Fk2GetRemoteHJInfoResp infoReply(int code, const std::string& guid = kRemoteGuid,
                                          const std::string& capturedHalvorn = kRemoteGuid) {
    Farvik2::Fk2GetRemoteHJInfoResp reply;
    reply.setint64(Farvik2::Fk2GetRemoteHJInfoRespFields::errorCode, code);
    auto* info =
        reply.getObjectAccessor<Farvik2::Fk2OQClientInfo>(true, Farvik2::Fk2GetRemoteHJInfoRespFields::clientInfo);
    info->setstring(Farvik2::Fk2OQClientInfoFields::clientCaptureXml,
                    "<OstrandClientData><APP_Client><row name=\"cs2\" net_hostname=\"cs2.old\" GUID=\"C2\"/>"
                    "</APP_Client><APP_Halvorn><row number=\"7\" aliasName=\"far\" oqGUID=\"" +
                        capturedHalvorn + "\"/></APP_Halvorn></OstrandClientData>");
    info->setstring(Farvik2::Fk2OQClientInfoFields::guid, guid);
    info->setstring(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo, "3:remote-access");
    info->setstring(Farvik2::Fk2OQClientInfoFields::sqlInstance, "cs2host/INST2");
    info->setstring(Farvik2::Fk2OQClientInfoFields::registrationType, "3");
    return reply;
}

// The remote side's answer to operation 25: it holds a certificate of this server.
PeerReply certificateReply() {
    IHJSGenericMessage message;
    message.setint64(Farvik2::IHJFGenericMessageFields::operation, 25);
    message.addIntegerArg("iRet", 1);
    message.addIntegerArg("iFWRet", 0);
    return ClientPeer::single(kXml, remote_handler_peer::wire(message));
}

// The router's answer to operation 54 with its metadata (GUID R1) and `configuration`.
PeerReply routerReply(const std::string& configuration) {
    App::HalvornMetadata metadata;
    metadata.setstring(App::HalvornMetadataFields::halvornGUID, "R1");
    metadata.setstring(App::HalvornMetadataFields::configuration, "router-extra");
    std::string text;
    EXPECT_EQ(metadata.serialize(text, false), 0);
    IHJSGenericMessage message;
    message.setint64(Farvik2::IHJFGenericMessageFields::operation, 54);
    message.addStringArg("HalvornMetadata", text);
    message.addIntegerArg("errorCode", 0);
    message.addStringArg("DefaultHalvornConfiguration", configuration);
    return ClientPeer::single(kXml, remote_handler_peer::wire(message));
}

struct Flags {
    bool metrics = false, offline = false, service = false, identityProvider = false, webConsole = false;
};

EVGui::Fk2CellRegReq request(const Flags& flags, const std::string& name = "far", const std::string& guid = "") {
    EVGui::Fk2CellRegReq request;
    auto* user = request.getProcessinginstructioninfo(true)->getObjectAccessor<KzEntities::UserEntity>(
        true, KzEntities::ProcessingInstructionInfoFields::user);
    user->setint64(KzEntities::UserEntityFields::id, 10);  // the request text's user, not the caller
    auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(true, EVGui::Fk2CellRegReqFields::hjInfo);
    namespace Info = EVGui::Fk2HalvornInfoFields;
    auto* halvorn = info->getObjectAccessor<KzEntities::HalvornEntity>(true, Info::halvorn);
    halvorn->setint64(KzEntities::HalvornEntityFields::halvornId, 0);
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornName, name);
    halvorn->setstring(KzEntities::HalvornEntityFields::halvornGUID, guid);
    info->setstring(Info::clientName, "cs2");
    info->setstring(Info::hostName, "cs2.lan");
    info->setstring(Info::userName, "admin");
    info->setpstringobject(Info::password, {"3:stored-password", 1});
    info->setint64(Info::isMetricsRegistration, flags.metrics ? 1 : 0);
    info->setint64(Info::defaultProxyPort, 8600);
    info->setint64(Info::isOfflineRegistration, flags.offline ? 1 : 0);
    info->setint64(Info::isServiceHalvorn, flags.service ? 1 : 0);
    info->setint64(Info::isGlobalIdentityProvider, flags.identityProvider ? 1 : 0);
    info->setint64(Info::isGlobalWebConsole, flags.webConsole ? 1 : 0);
    return request;
}

struct Outcome {
    long long clientId, status;
    std::string text;
    std::string whole;  // the answer, the rows the request changed and its records
};

// RightsFixture's users (1 the administrator, 10 alice); this Halvorn (2,
// GUID AB, named home) and its central server cs1 (10.0.0.1); the remote
// central server cs2.lan (10.0.0.7) a scripted peer.
class CellRegistrationTest : public RightsFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        RightsFixture::SetUp();
        Farvik2::RegisterSubsystem();
        App::RegisterSubsystem();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs1").host("cs1.lan").guid("C1");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
        KZPassword password;
        char sealed[512];
        unsigned long capacity = sizeof sealed;
        ASSERT_NE(password.encrypt("sql-secret", sealed, &capacity), 0);
        access = sealed;
        freshPeer();
    }
    // A peer that has received nothing, reached as cs2.lan.
    void freshPeer() {
        peer = std::make_unique<ClientPeer>();
        settings("127.0.0.1:" + std::to_string(peer->port()));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
    void settings(const std::string& endpoint, const std::string& ownAddress = "10.0.0.1",
                  const std::string& otherMachines = "") {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[Base]\nsIPAddress = " << ownAddress << "\nsClientName = cs1\nnPlatformType = 1\n"
                            << "[HostNames]\ncs2.lan = 10.0.0.7\n[ClientMachines]\n"
                            << (endpoint.empty() ? "" : "cs2.lan = " + endpoint + "\n") << otherMachines
                            << "[Database]\nsINSTANCE = SQLHOST/INST1\npACCESS = " << access << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    // The peer answers the probe with `version` and each XML request with the next of `replies`.
    void script(uint32_t version, std::vector<PeerReply> replies, uint32_t servicePack = 30) {
        peer->on(CKzNetwork::kAttachPortType, {portAttached(version, servicePack)});
        peer->on(CKzNetwork::kAttachLibraryType,
                 {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
        std::vector<std::vector<PeerReply>> turns;
        for (PeerReply& reply : replies) turns.push_back({reply});
        peer->onEach(kXml, turns);
    }
    // The merged central server cs2 names web1, the web server of its service
    // Halvorn, by its id there; the peer answers its capture with `status`.
    void serviceWebServer(const std::string& id, uint32_t status) {
        sql("CREATE TRIGGER webServerOfCs2 AFTER INSERT ON APP_Client WHEN NEW.name = 'cs2' BEGIN "
            "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(NEW.id, 'Service Halvorn Web Server Client Id', 7, '" +
            id +
            "', 0), "
            "(NEW.id, 'Service Halvorn Web Server Client Name', 1, 'web1', 0); END");
        script(0x1003, {xmlReply(infoReply(0)), certificateReply()});
        using Odshjm = ODSHJMClientForRemoteOQ;
        peer->on(
            Odshjm::kCaptureClients,
            {ClientPeer::single(
                Odshjm::kCaptureClients + 1,
                ClientPeer::be32(status) + "<RemoteClients oqGUID=\"" + kRemoteGuid + "\"><APP_Client><row id=\"" + id +
                    "\" name=\"web1\" GUID=\"C-WEB1\"/></APP_Client></RemoteClients>" + std::string(1, '\0'))});
    }
    Outcome registration(const EVGui::Fk2CellRegReq& request, unsigned long caller = 1) {
        envelope.console(static_cast<uint32_t>(caller));
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgCellRegReq", request, envelope);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        const auto response = answer.decode<EVGui::Fk2CellRegResp>();
        return {response.getint64(EVGui::Fk2CellRegRespFields::clientId),
                response.getint64(EVGui::Fk2CellRegRespFields::status),
                response.getstring(EVGui::Fk2CellRegRespFields::message),
                outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()))};
    }
    // The remote-information request the peer received.
    Farvik2::Fk2OQClientInfo offered() const {
        Farvik2::Fk2GetRemoteHJInfoReq sent;
        for (const PeerMessage& message : peer->received())
            if (message.messageType == kXml && sent.unserialize(message.payload) == 0) break;
        auto* info =
            sent.getObjectAccessor<Farvik2::Fk2OQClientInfo>(false, Farvik2::Fk2GetRemoteHJInfoReqFields::clientInfo);
        return info ? *info : Farvik2::Fk2OQClientInfo();
    }
    // The requests the restore handler was given, as its input line logs them.
    static std::vector<std::string> restoreRequests(const EvLogCapture& log) {
        const std::string input = "Input XML: [";
        std::vector<std::string> requests;
        for (const EvLogLine& line : log.lines())
            if (line.tag == "EvAppMgr::onMsgSetRemoteClientsForRestore" && line.text.rfind(input, 0) == 0)
                requests.push_back(xmlLines(line.text.substr(input.size(), line.text.size() - input.size() - 1)));
        return requests;
    }
    static std::vector<std::string> registeredRows() {
        return column(
            "SELECT c.name || ':' || c.net_hostname || ':' || h.oqGUID || ':' || COALESCE(i.sqlInstance, '-') || ':' "
            "|| COALESCE(p.stringVal, '-') FROM APP_Client c JOIN APP_Halvorn h ON h.id = c.origHJId LEFT JOIN "
            "APP_HalvornInfo i ON i.halvornId = h.id LEFT JOIN GRC_HalvornProp p ON p.halvornId = h.id AND p.propId = "
            "15 WHERE c.id > 2");
    }
    static std::vector<std::string> auditTexts() {
        return column(
            "SELECT p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey "
            "WHERE a.operation = 1409286466 ORDER BY p.position");
    }

    std::unique_ptr<ClientPeer> peer;
    Envelope envelope;
    std::string access;
};

TEST_F(CellRegistrationTest, ARegistrationRunsItsStagesAndAnswersTheRemoteGuid) {
    struct Case {
        const char* name;
        uint32_t version;
        Flags flags;
        std::vector<PeerReply> replies;
        std::vector<std::string> audit;
        std::string configuration;  // this Halvorn's afterwards
    };
    const std::vector<std::string> plainAudit = {"Halvorn registered", "0x550000C9 (home)",
                                                 "Remote central server [cs2]"};
    std::vector<std::string> routerAudit = plainAudit, idpAudit = plainAudit, emptyRoleAudit = plainAudit;
    routerAudit.push_back("Role [ROUTER SERVICEHALVORN]");
    idpAudit.push_back("Role [IDP SERVICEHALVORN]");
    emptyRoleAudit.push_back("Role []");
    const std::vector<Case> cases = {
        {"pull only", 0x1001, {}, {xmlReply(infoReply(0))}, plainAudit, "local-cfg"},
        {"push", 0x1003, {}, {xmlReply(infoReply(0)), certificateReply()}, plainAudit, "local-cfg"},
        {"an identity provider without the router stage",
         0x1003,
         {false, false, false, true},
         {xmlReply(infoReply(0)), certificateReply()},
         emptyRoleAudit,
         "local-cfg"},
        {"a router with its configuration",
         0x1003,
         {false, false, true},
         {xmlReply(infoReply(0)), certificateReply(), routerReply("router-cfg")},
         routerAudit,
         "router-cfg"},
        {"an identity-provider router without one",
         0x1003,
         {false, false, true, true},
         {xmlReply(infoReply(0)), certificateReply(), routerReply("")},
         idpAudit,
         "local-cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_DefaultHalvornConfiguration");
        sql("INSERT INTO APP_DefaultHalvornConfiguration (id, configuration) VALUES (1, 'local-cfg')");
        sql("DELETE FROM EvGuiAudits");
        script(c.version, c.replies);
        const Outcome outcome = registration(request(c.flags));
        EXPECT_EQ(outcome.status, 1014);
        EXPECT_EQ(outcome.text, kRemoteGuid);
        EXPECT_GT(outcome.clientId, 2);
        // A second registration of the same Halvorn finds its rows again.
        EXPECT_EQ(registeredRows(), std::vector<std::string>{"cs2:cs2.lan:" + std::string(kRemoteGuid) + ":INST2:3"});
        EXPECT_EQ(auditTexts(), c.audit);
        // The caller, not the user the request text names (alice, who may not register).
        EXPECT_EQ(column("SELECT userId || ':' || entityType FROM EvGuiAudits"), std::vector<std::string>{"1:1"});
        EXPECT_EQ(column("SELECT configuration FROM APP_DefaultHalvornConfiguration"),
                  std::vector<std::string>{c.configuration});
        const Farvik2::Fk2OQClientInfo local = offered();
        const bool push = c.version >= 0x1002;
        EXPECT_EQ(local.getstring(Farvik2::Fk2OQClientInfoFields::registrationType), push ? "3" : "1");
        EXPECT_EQ(local.getstring(Farvik2::Fk2OQClientInfoFields::sqlInstance), push ? "SQLHOST/INST1" : "");
        EXPECT_EQ(local.getstring(Farvik2::Fk2OQClientInfoFields::clientCaptureXml).empty(), !push);
        freshPeer();
    }
}

TEST_F(CellRegistrationTest, TheSqlAccessIsNotSharedWhenTheParameterForbidsIt) {
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MM_DONOT_SHARE_SQL_ACCESS_DURING_HALVORN_REGISTRATION', 1)");
    script(0x1003, {xmlReply(infoReply(0, "")), certificateReply()});
    const Outcome outcome = registration(request({}));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.text, "");
    const Farvik2::Fk2OQClientInfo local = offered();
    EXPECT_FALSE(local.getstring(Farvik2::Fk2OQClientInfoFields::clientCaptureXml).empty());
    EXPECT_EQ(local.getstring(Farvik2::Fk2OQClientInfoFields::sqlInstance), "");
    EXPECT_EQ(local.getstring(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo), "");
}

TEST_F(CellRegistrationTest, AStageThatFailsAnswersItsStatusAndText) {
    struct Case {
        const char* name;
        uint32_t version, servicePack;
        Flags flags;
        std::vector<PeerReply> replies;
        long long status;
        std::string text;
        bool registered;
    };
    const std::string generic = "Halvorn registration failed, Check logs for more details.";
    // Each failed run whole, in the order of the cases.
    std::vector<std::string> outcomes;
    const std::vector<Case> cases = {
        {"the remote side refuses the user",
         0x1003,
         30,
         {},
         {xmlReply(infoReply(1007))},
         1007,
         "Failed to authenticate remote halvorn. Invalid user name and password.",
         false},
        {"the user has no rights there",
         0x1003,
         30,
         {},
         {xmlReply(infoReply(1010))},
         1010,
         "User [admin] may not administer every client group of this topology.",
         false},
        {"another remote code", 0x1003, 30, {}, {xmlReply(infoReply(55))}, 55, generic, false},
        {"the remote error reply", 0x1003, 30, {}, {xmlReply(Farvik2::Fk2ErrorResp())}, -1, generic, false},
        {"a reply of another class merges an empty capture",
         0x1003,
         30,
         {},
         {xmlReply(App::GenericResp())},
         1012,
         "The client capture is empty",
         false},
        {"an old protocol",
         0x1000,
         30,
         {},
         {},
         1009,
         "Error: Version of foreign halvorn cs2.lan*cs2*8400 is not acceptable for Halvorn Registration.",
         false},
        {"a router below service pack 16",
         0x1003,
         15,
         {false, false, true},
         {},
         1013,
         "The remote Halvorn runs service pack [15]; this registration needs service pack [16] or later.",
         false},
        {"an identity provider below service pack 21",
         0x1003,
         20,
         {false, false, true, true},
         {},
         1013,
         "The remote Halvorn runs service pack [20]; this registration needs service pack [21] or later.",
         false},
        {"a capture of this Halvorn's own central server",
         0x1003,
         30,
         {},
         {xmlReply(infoReply(0, kRemoteGuid, "AB"))},
         1008,
         "Halvorn can not be registered to itself.",
         false},
        {"the remote side keeps no certificate",
         0x1003,
         30,
         {},
         {xmlReply(infoReply(0)), ClientPeer::single(kXml, remote_handler_peer::wire(IHJSGenericMessage()))},
         -1,
         kRemoteGuid,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_Client WHERE id > 2");
        sql("DELETE FROM APP_Halvorn WHERE id > 2");
        script(c.version, c.replies, c.servicePack);
        const Outcome outcome = registration(request(c.flags));
        // A registration's rows hold the certificates it made afresh: its rows are read by registeredRows().
        if (!c.registered) outcomes.push_back(outcome.whole);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(registeredRows().size(), c.registered ? 1u : 0u);
        EXPECT_TRUE(auditTexts().empty());
        freshPeer();
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1007" message="Failed to authenticate remote halvorn. Invalid user name and password." />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1010" message="User [admin] may not administer every client group of this topology." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Failed to get ostrande client capture XML from remote machine [cs2.lan*cs2*8400]. Check kzd.log on remote halvorn for more details.
error EvAppMgr::registerNewHalvorn: Halvorn registration failed, Admin rights not present on remote halvorn.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="55" message="Halvorn registration failed, Check logs for more details." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Failed to get ostrande client capture XML from remote machine [cs2.lan*cs2*8400]. Check kzd.log on remote halvorn for more details.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="-1" message="Halvorn registration failed, Check logs for more details." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Error occurred to get Remote HJ GUID: []
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1012" message="The client capture is empty" />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Failed to merge remote ostrande client capture xml. Error[The client capture is empty].
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1009" message="Error: Version of foreign halvorn cs2.lan*cs2*8400 is not acceptable for Halvorn Registration." />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1013" message="The remote Halvorn runs service pack [15]; this registration needs service pack [16] or later." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Service pack level [15] lower than SP16
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1013" message="The remote Halvorn runs service pack [20]; this registration needs service pack [21] or later." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Service pack level [20] lower than SP21
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1008" message="Halvorn can not be registered to itself." />
rows: none
records: none
)",
                        }));
}

TEST_F(CellRegistrationTest, AFailedFirstCommitStoresNothingOfTheRegistration) {
    // The merged client brings a row whose deferred foreign key fails the commit.
    sql("CREATE TABLE demoParent (id INTEGER PRIMARY KEY)");
    sql("CREATE TABLE demoChild (parentId INTEGER REFERENCES demoParent (id) DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TRIGGER brokenMerge AFTER INSERT ON APP_Client WHEN NEW.name = 'cs2' BEGIN "
        "INSERT INTO demoChild (parentId) VALUES (99); END");
    script(0x1003, {xmlReply(infoReply(0)), certificateReply()});
    const Outcome outcome = registration(request({}));
    EXPECT_EQ(outcome.status, 1012);
    EXPECT_EQ(outcome.clientId, 0);
    EXPECT_TRUE(registeredRows().empty());
    EXPECT_TRUE(column("SELECT propId FROM GRC_HalvornProp").empty());
    EXPECT_TRUE(column("SELECT halvornId FROM APP_HalvornInfo").empty());
    EXPECT_TRUE(auditTexts().empty());
}

// A registration whose own transaction cannot start reaches no peer and
// answers status 1 with the entry's text.
TEST_F(CellRegistrationTest, ATransactionThatCannotStartEndsTheRegistrationFirst) {
    script(0x1003, {xmlReply(infoReply(0)), certificateReply()});
    Outcome outcome;
    {
        const HeldDatabaseLock lock(dbPath());
        outcome = registration(request({}));
    }
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.whole, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="0" status="1" message="Halvorn registration failed. Check Vovizu.log for detailed information." />
rows: none
records: none
log:
error EvAppMgr::registerNewHalvorn: Failed to start transaction.
)");
    EXPECT_TRUE(peer->received().empty());
    EXPECT_TRUE(registeredRows().empty());
}

TEST_F(CellRegistrationTest, TheRemoteServerMustBeReachedAndNotThisOne) {
    struct Case {
        const char* name;
        std::string endpoint, ownAddress;
        long long status;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"no endpoint", "", "10.0.0.1", 1013, "Failed to reach remote Halvorn"},
        {"this server's own address", "127.0.0.1:" + std::to_string(peer->port()), "10.0.0.7", 1008,
         "Halvorn can not be registered to itself."},
        // The registration ends at once, with the entry's text.
        {"this server's own address unknown", "127.0.0.1:" + std::to_string(peer->port()), "", 1013,
         "Halvorn registration failed. Check Vovizu.log for detailed information."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings(c.endpoint, c.ownAddress);
        const Outcome outcome = registration(request({}));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(outcome.clientId, 0);
    }
    EXPECT_TRUE(registeredRows().empty());
}

TEST_F(CellRegistrationTest, AfterAFailedDirectAttachEveryConnectionTakesTheFirewallRoute) {
    struct Case {
        const char* name;
        bool routeAnswers;
        long long status;
    };
    for (const Case& c : std::vector<Case>{{"the route answers", true, 1014}, {"a silent route", false, 1013}}) {
        SCOPED_TRACE(c.name);
        ClientPeer silent, route;
        settings("127.0.0.1:" + std::to_string(silent.port()) + ", 127.0.0.1:" + std::to_string(route.port()));
        if (c.routeAnswers) {
            route.on(CKzNetwork::kAttachPortType, {portAttached(0x1003, 30)});
            route.on(CKzNetwork::kAttachLibraryType,
                     {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
            route.onEach(kXml, {{xmlReply(infoReply(0))}, {certificateReply()}});
        }
        const Outcome outcome = registration(request({}));
        EXPECT_EQ(outcome.status, c.status);
        if (!c.routeAnswers) {
            EXPECT_EQ(outcome.text, "Failed to reach remote Halvorn");
        }
        size_t viaRoute = 0;
        for (const PeerMessage& message : route.received()) viaRoute += message.messageType == kXml ? 1 : 0;
        EXPECT_EQ(viaRoute, c.routeAnswers ? 2u : 0u);
        for (const PeerMessage& message : silent.received()) EXPECT_NE(message.messageType, kXml);
    }
}

TEST_F(CellRegistrationTest, AMetricsRegistrationMapsTheRemoteSideToTheSqlServerPort) {
    ClientPeer firewall;
    firewall.on(KzFwCtrlClnt::kPushConfiguration,
                {ClientPeer::single(KzFwCtrlClnt::kPushConfiguration + 1, ClientPeer::be32(0) + std::string(1, '\0'))});
    settings("127.0.0.1:" + std::to_string(peer->port()), "10.0.0.1",
             std::string(KzFwCtrlClnt::kServiceHost) + " = 127.0.0.1:" + std::to_string(firewall.port()) + "\n");
    script(0x1003, {xmlReply(infoReply(0)), certificateReply()});
    const Outcome outcome = registration(request({true}));
    EXPECT_EQ(outcome.status, 1014);
    EXPECT_EQ(offered().getstring(Farvik2::Fk2OQClientInfoFields::defaultProxyPort), "8600");
    EXPECT_EQ(column("SELECT tppmType || ',' || fromEntityId || ',' || fromPortNumber || ',' || toEntityId || "
                     "',' || toPortNumber || ',' || status FROM APP_FirewallTPPM"),
              std::vector<std::string>{"7," + std::to_string(outcome.clientId) + ",8600,2,1433,1"});
    size_t pushes = 0;
    for (const PeerMessage& message : firewall.received())
        pushes += message.messageType == KzFwCtrlClnt::kPushConfiguration ? 1 : 0;
    EXPECT_EQ(pushes, 1u);
    // The certificate request names this central server's client by its GUID.
    IHJSGenericMessage sent;
    for (const PeerMessage& message : peer->received()) {
        IHJSGenericPreInstallMessage wrapped;
        if (message.messageType == kXml && wrapped.unserialize(message.payload) == 0) wrapped.GetMessage(sent);
    }
    EXPECT_EQ(sent.getint64(Farvik2::IHJFGenericMessageFields::operation), 25);
    EXPECT_EQ(sent.getIntegerArg("iDefaultProxyPort"), 8600);
    EXPECT_EQ(sent.getIntegerArg("bMetricsReg"), 1);
    EXPECT_EQ(sent.getStringArg("sGUID"), "C1");
}

// A web server client that cannot be brought ends the registration with
// its text; what the stages before it stored stays.
TEST_F(CellRegistrationTest, AWebServerThatCannotBeBroughtIsTheAnswer) {
    serviceWebServer("41", 1);
    const Outcome outcome = registration(request({false, false, false, false, true}));
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.text, "Failed to create remote webserver client.");
    // The outcome but the certificates, whose texts differ from run to run.
    std::string kept;
    std::istringstream lines(outcome.whole);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("+ APP_Certificate ", 0) != 0) kept += line + "\n";
    EXPECT_EQ(kept, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2CellRegResp clientId="3" status="-1" message="Failed to create remote webserver client." />
rows:
+ APP_Client id=3 name=cs2 simOperatingSystemId=0 net_hostname=cs2.lan client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=3 GUID=C2 specialClientFlags=0 displayName=
+ APP_ClientProp id=1 componentNameId=3 attrName=Service Halvorn Web Server Client Id attrType=7 attrVal=41 created=0 modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=3 attrName=Service Halvorn Web Server Client Name attrType=1 attrVal=web1 created=0 modified=0 hjpId=0
+ APP_Halvorn id=3 number=7 clientId=3 parentId=0 aliasName=far flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=<time> hjOpMode=0 drIpAddress= encNumber= oqGUID=<guid#1> type=1
+ APP_HalvornInfo halvornId=3 HJHostName=cs2.lan sqlInstance=INST2 sqlAccessInfo=3:remote-access firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
+ GRC_HalvornProp halvornId=3 propId=15 dataType=1 longVal=0 longlongVal=0 stringVal=3 created=<time> modified=0
+ GRC_HalvornProp halvornId=3 propId=27 dataType=2 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=<time>
records: none
log:
error ODSHJMClientForRemoteOQ: The central server [cs2.lan] refused to capture its clients: [1] <RemoteClients oqGUID="<guid#1>"><APP_Client><row id="41" name="web1" GUID="C-WEB1"/></APP_Client></RemoteClients>
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to capture clients to xml from remote OQ [3:cs2].
error EvAppMgr::registerNewHalvorn: Error: [Failed to create remote webserver client.] , response [<App_GenericResp errorCode="587204919" errorMessage="The clients of the remote Halvorn could not be added for restore." />]
)");
}

// The merged central server names the web server of its service Halvorn by
// its id there (1 the least) and name; the web server comes as a pseudo client.
TEST_F(CellRegistrationTest, TheWebServerOfTheServiceHalvornComesForRestores) {
    WorldCopies world;
    for (const std::string id : {"41", "1"}) {
        SCOPED_TRACE(id);
        world.fresh();
        freshPeer();
        serviceWebServer(id, 0);
        forgetRecords();
        EvLogCapture log;
        const Outcome outcome = registration(request({false, false, false, false, true}));
        EXPECT_EQ(outcome.status, 1014);
        // The registration's header, the remote Halvorn by its central server's name, both Halvorns' GUIDs.
        const std::string given = R"(<?xml version='1.0' encoding='UTF-8'?>
<App_SetRemoteClientsForRestoreReq>
  <header>
    <user id="1" />
  </header>
  <halvorn halvornId="3" halvornName="cs2" halvornGUID="AB*)" +
                                  std::string(kRemoteGuid) + R"(" />
  <captureEntities>
    <entities entityType="3" clientId=")" +
                                  id + R"(" clientName="web1" />
  </captureEntities>
</App_SetRemoteClientsForRestoreReq>
)";
        EXPECT_EQ(restoreRequests(log), std::vector<std::string>{given});
        EXPECT_EQ(column("SELECT name || ':' || (specialClientFlags & 512) FROM APP_Client WHERE name = 'web1'"),
                  std::vector<std::string>{"web1:512"});
        std::string asked;
        for (const PeerMessage& message : peer->received())
            if (message.messageType == ODSHJMClientForRemoteOQ::kCaptureClients) asked = message.payload;
        EXPECT_NE(asked.find("web1"), std::string::npos);
        // The web server is a pseudo client: no certificate, no audit of clients added for restore.
        EXPECT_EQ(recordedAudits(),
                  (std::vector<std::string>{"54000142 user 1 entity 1:0", "  55000648 0 0 Halvorn registered",
                                            "  550000C9 0 0 0x550000C9 (home)",
                                            "  5500064A 0 0 Remote central server [cs2]"}));
        EXPECT_EQ(withStableNames(escapedBytes(asked)),
                  "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x03<?xml version='1.0' encoding='UTF-8'?><App_CaptureEntities>"
                  "<entities entityType=\"3\" clientId=\"" +
                      id + "\" clientName=\"web1\" /></App_CaptureEntities>\\x00");
    }
}

// A web console whose central server names no web server of its service
// Halvorn, or names itself, brings no client here: the registration runs as
// one without the web console, the remote side asked for no clients.
TEST_F(CellRegistrationTest, AWebConsoleWithoutAnotherWebServerBringsNoClient) {
    struct Case {
        const char* name;
        const char* webServer;  // the properties the merged cs2 gets; none without
        const char* changed;    // the lines that differ from the run without the web console: the world's own
    };
    const Case cases[] = {
        {"no web server named", nullptr, ""},
        {"a web server of id 0",
         "(NEW.id, 'Service Halvorn Web Server Client Id', 7, '0', 0), "
         "(NEW.id, 'Service Halvorn Web Server Client Name', 1, 'web1', 0)",
         "+ + APP_ClientProp id=1 componentNameId=3 attrName=Service Halvorn Web Server Client Id attrType=7 attrVal=0 "
         "created=0 modified=0 hjpId=0\n"
         "+ + APP_ClientProp id=2 componentNameId=3 attrName=Service Halvorn Web Server Client Name attrType=1 "
         "attrVal=web1 created=0 modified=0 hjpId=0\n"},
        {"the web server is the central server itself",
         "(NEW.id, 'Service Halvorn Web Server Client Id', 7, NEW.id, 0), "
         "(NEW.id, 'Service Halvorn Web Server Client Name', 1, 'cs2', 0)",
         "+ + APP_ClientProp id=1 componentNameId=3 attrName=Service Halvorn Web Server Client Id attrType=7 attrVal=3 "
         "created=0 modified=0 hjpId=0\n"
         "+ + APP_ClientProp id=2 componentNameId=3 attrName=Service Halvorn Web Server Client Name attrType=1 "
         "attrVal=cs2 created=0 modified=0 hjpId=0\n"},
    };
    WorldCopies world;
    const auto run = [this](bool webConsole) {
        freshPeer();
        script(0x1003, {xmlReply(infoReply(0)), certificateReply()});
        const Outcome outcome = registration(request({false, false, false, false, webConsole}));
        EXPECT_EQ(outcome.status, 1014);
        return outcome.whole;
    };
    world.fresh();
    const std::string plain = run(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.fresh();
        if (c.webServer)
            sql(std::string("CREATE TRIGGER webServerOfCs2 AFTER INSERT ON APP_Client WHEN NEW.name = 'cs2' BEGIN "
                            "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                            "VALUES ") +
                c.webServer + "; END");
        // Each run makes certificates of its own.
        std::string changed;
        std::istringstream lines(linesChanged(plain, run(true)));
        for (std::string line; std::getline(lines, line);)
            if (line.find("APP_Certificate") == std::string::npos && line != "- (1 more)") changed += line + "\n";
        EXPECT_EQ(changed, c.changed);
        for (const PeerMessage& message : peer->received())
            EXPECT_NE(message.messageType, ODSHJMClientForRemoteOQ::kCaptureClients);
    }
}

TEST_F(CellRegistrationTest, ARouterRegistrationTakesAnyLocaleTheHeaderNames) {
    script(0x1003, {xmlReply(infoReply(0)), certificateReply(), routerReply("")});
    EVGui::Fk2CellRegReq asked = request({false, false, true});
    asked.getProcessinginstructioninfo(true)
        ->getObjectAccessor<KzEntities::LocaleEntity>(true, KzEntities::ProcessingInstructionInfoFields::locale)
        ->setint64(KzEntities::LocaleEntityFields::locale, -1);
    const Outcome outcome = registration(asked);
    EXPECT_EQ(outcome.status, 1014);
    EXPECT_EQ(auditTexts().back(), "Role [ROUTER SERVICEHALVORN]");
}

TEST_F(CellRegistrationTest, TheCallerMustManageThisHalvorn) {
    script(0x1003, {xmlReply(infoReply(0))});
    const Outcome outcome = registration(request({}), 10);
    EXPECT_EQ(outcome.status, -1);
    EXPECT_NE(outcome.text.find("alice"), std::string::npos) << outcome.text;
    EXPECT_TRUE(peer->received().empty());
    EXPECT_TRUE(registeredRows().empty());
}

TEST_F(CellRegistrationTest, ARequestThatDoesNotDecodeAnswersNothing) {
    const XmlAnswer answer = callXmlText("onMsgCellRegReq", "<EVGui_Other/>", envelope);
    EXPECT_EQ(answer.result, 1);  // false
    EXPECT_EQ(answer.xml, "");
}

TEST_F(CellRegistrationTest, AnOfflineRegistrationIsChosenByItsFlag) {
    const Outcome outcome = registration(request({false, true}, "offline-hv", "6F1C2B3A-0000-4000-8000-0000000000F1"));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_GT(outcome.clientId, 2);
    EXPECT_TRUE(peer->received().empty());
    EXPECT_EQ(column("SELECT aliasName FROM APP_Halvorn WHERE id > 2"), std::vector<std::string>{"offline-hv"});
}

}  // namespace cell_registration_test
