#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/RemoteHalvornFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace remote_clients_for_restore_test {

using Odshjm = ODSHJMClientForRemoteOQ;

constexpr long long kRemoteClient = 512;

// Client 30 "here1" (GUID C-HERE) is a client of this Halvorn that the
// remote side also names. Every added client has installed packages unless
// it is called "pseudo*".
class RemoteClientsForRestoreTest : public RemoteHalvornFixture {
protected:
    void SetUp() override {
        RemoteHalvornFixture::SetUp();
        seedClient(10, "cs2").host("cs2.lan");
        seedClient(30, "here1").host("here1.lan").guid("C-HERE");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (30, 1)");
        sql("CREATE TRIGGER packagesOfAdded AFTER INSERT ON APP_Client WHEN NEW.name NOT LIKE 'pseudo%' BEGIN "
            "INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (NEW.id, 1); END");
    }

    static PeerReply status(unsigned long request, uint32_t value, const std::string& texts = std::string(1, '\0')) {
        return ClientPeer::single(static_cast<uint32_t>(request + 1), ClientPeer::be32(value) + texts);
    }
    // The remote side's capture of `rows` (id, name, GUID).
    static std::string captured(const std::vector<std::vector<std::string>>& rows) {
        std::string xml = "<RemoteClients oqGUID=\"G3\"><APP_Client>";
        for (const auto& row : rows)
            xml += "<row id=\"" + row[0] + "\" name=\"" + row[1] + "\" net_hostname=\"" + row[1] + ".lan\" GUID=\"" +
                   row[2] + "\"/>";
        return xml + "</APP_Client></RemoteClients>";
    }
    static App::SetRemoteClientsForRestoreReq request(const std::vector<std::string>& names) {
        App::SetRemoteClientsForRestoreReq request;
        auto* halvorn = request.getObjectAccessor<KzEntities::HalvornEntity>(
            true, App::SetRemoteClientsForRestoreReqFields::halvorn);
        halvorn->setint64(KzEntities::HalvornEntityFields::halvornId, 3);
        halvorn->setstring(KzEntities::HalvornEntityFields::halvornName, "cs2");
        std::vector<KzEntities::GenericEntity> entities;
        for (const std::string& name : names) {
            KzEntities::GenericEntity entity;
            entity.setint64(KzEntities::GenericEntityFields::entityType, 3);
            entity.setstring(KzEntities::GenericEntityFields::clientName, name);
            entities.push_back(entity);
        }
        request
            .getObjectAccessor<App::CaptureEntities>(true, App::SetRemoteClientsForRestoreReqFields::captureEntities)
            ->setlistobject(App::CaptureEntitiesFields::entities, entities);
        return request;
    }
    // The clients other than 1, 2 and 10 as "name:origHJId:remote flag".
    static std::vector<std::string> clients() {
        return column(
            "SELECT name || ':' || origHJId || ':' || ((specialClientFlags & 512) <> 0) FROM APP_Client "
            "WHERE id NOT IN (1, 2, 10) ORDER BY name");
    }
    static std::vector<std::string> auditTexts() {
        return column(
            "SELECT p.messageId || ':' || p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey "
            "= a.recordKey WHERE a.operation = 1409286577 ORDER BY p.position");
    }
};

TEST_F(RemoteClientsForRestoreTest, CapturedClientsAreMergedAndKeptOnlyWithTheirCertificate) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> remote;
        uint32_t certificateStatus;
        int ignoreSetting;  // -1: no row
        long long code;
        std::vector<std::string> clients;
        std::vector<std::string> audit;
        size_t certificateRequests;
        // In place of the certificate's status.
        std::optional<PeerFailure> certificateFailure = std::nullopt;
    };
    const std::string halvorn = std::to_string(0x550000C9) + ":0x550000C9 (cs2)";
    const auto client = [](const char* name) { return std::to_string(0x550000CA) + ":0x550000CA (" + name + ")"; };
    std::vector<Case> cases = {
        {"a new client with its certificate",
         {{"41", "web1", "C-WEB1"}},
         0,
         -1,
         0,
         {"here1:0:0", "web1:3:1"},
         {halvorn, client("web1")},
         1},
        {"a client already here is matched",
         {{"42", "here1", "C-HERE"}},
         0,
         -1,
         0,
         {"here1:0:1"},
         {halvorn, client("here1")},
         1},
        {"a pseudo client needs no certificate",
         {{"43", "pseudo1", "C-P1"}},
         9,
         -1,
         0,
         {"here1:0:0", "pseudo1:3:1"},
         {},
         0},
        {"a failed certificate deletes the added client and unflags the matched one",
         {{"41", "web1", "C-WEB1"}, {"42", "here1", "C-HERE"}},
         9,
         0,
         Msg::RemoteClientsNotAdded,
         {"here1:0:0"},
         {},
         2},
        {"the setting 1 keeps the clients and audits them",
         {{"41", "web1", "C-WEB1"}},
         9,
         1,
         Msg::RemoteClientsNotAdded,
         {"here1:0:0", "web1:3:1"},
         {halvorn, client("web1")},
         1},
        {"another setting keeps them unaudited",
         {{"41", "web1", "C-WEB1"}},
         9,
         2,
         Msg::RemoteClientsNotAdded,
         {"here1:0:0", "web1:3:1"},
         {},
         1},
    };
    // A silent central server is waited for two minutes: not a case here.
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure),
                         {{"41", "web1", "C-WEB1"}, {"42", "here1", "C-HERE"}},
                         0,
                         0,
                         Msg::RemoteClientsNotAdded,
                         {"here1:0:0"},
                         {},
                         2,
                         failure});
    // Each run whole, its error lines too, in the order of the cases.
    std::vector<std::string> outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_Client WHERE id NOT IN (1, 2, 10, 30)");
        sql("UPDATE APP_Client SET specialClientFlags = 0");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM MMConfigs");
        // An earlier import's map, which this one leaves alone.
        sql("DELETE FROM HJMMergeEntityMapXML");
        sql("INSERT INTO HJMMergeEntityMapXML (importTimeStamp, halvornId, oldEntityId, newEntityId, entityType, "
            "entityGUID) VALUES (1000, 3, 7, 8, 3, 'C-OLD')");
        if (c.ignoreSetting >= 0)
            sql("INSERT INTO MMConfigs (name, value) VALUES "
                "('HJM_CONFIG_IGNORE_APPLY_CERT_ERRORS_FOR_ADD_REMOTE_CLIENT', " +
                std::to_string(c.ignoreSetting) + ")");
        peer = std::make_unique<ClientPeer>();
        peer->publish("cs2.lan", tempDir().file("platform.ini"));
        peer->on(Odshjm::kCaptureClients, {status(Odshjm::kCaptureClients, 0, captured(c.remote) + '\0')});
        peer->on(Odshjm::kApplyOwnerCertificate,
                 {status(Odshjm::kApplyOwnerCertificate, c.certificateStatus, std::string("no certificate\0", 15))});
        if (c.certificateFailure) peer->fail(Odshjm::kApplyOwnerCertificate, *c.certificateFailure);

        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSetRemoteClientsForRestore", request({"web1"}), envelope);
        outcomes.push_back(
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())));
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.code) << answer.xml;
        EXPECT_EQ(answer.result, c.code == 0 ? 0 : 1);  // true for code 0
        if (c.certificateFailure) {
            EXPECT_EQ(failure.second.rfind("The central server [cs2.lan] was not reached: ", 0), 0u) << failure.second;
        } else if (c.code != 0 && c.certificateRequests) {
            EXPECT_EQ(failure.second, "no certificate");
        }
        EXPECT_EQ(clients(), c.clients);
        EXPECT_EQ(auditTexts(), c.audit);
        EXPECT_EQ(column("SELECT importTimeStamp FROM HJMMergeEntityMapXML"), std::vector<std::string>{"1000"});
        size_t asked = 0;
        for (const PeerMessage& message : peer->received())
            asked += message.messageType == Odshjm::kApplyOwnerCertificate ? 1 : 0;
        EXPECT_EQ(asked, c.certificateRequests);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Client id=31 name=web1 simOperatingSystemId=0 net_hostname=web1.lan client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=3 GUID=C-WEB1 specialClientFlags=512 displayName=
+ simInstalledPackages id=2 ClientId=31 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x540001B1 userId=1 text=Remote clients added for restore
  messageId=0x550000C9 text=0x550000C9 (cs2)
  messageId=0x550000CA text=0x550000CA (web1)
)",
                            R"(answer: xml, result 0
<App_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_Client id=30 name=here1 simOperatingSystemId=0 net_hostname=here1.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID=C-HERE specialClientFlags=0 displayName=
+ APP_Client id=30 name=here1 simOperatingSystemId=0 net_hostname=here1.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID=C-HERE specialClientFlags=512 displayName=
records:
audit operation=0x540001B1 userId=1 text=Remote clients added for restore
  messageId=0x550000C9 text=0x550000C9 (cs2)
  messageId=0x550000CA text=0x550000CA (here1)
)",
                            R"(answer: xml, result 0
<App_GenericResp errorCode="0" errorMessage="" />
rows:
+ APP_Client id=32 name=pseudo1 simOperatingSystemId=0 net_hostname=pseudo1.lan client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=3 GUID=C-P1 specialClientFlags=512 displayName=
records: none
)",
                            R"(answer: xml, result 1
<App_GenericResp errorCode="587204919" errorMessage="no certificate" />
rows: none
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [web1] was deleted.
log:
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [33:41:web1]. Error[no certificate]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [30:42:here1]. Error[no certificate]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on clients from remote OQ [3:cs2]. ErroCode[100]
)",
                            R"(answer: xml, result 1
<App_GenericResp errorCode="587204919" errorMessage="no certificate" />
rows:
+ APP_Client id=34 name=web1 simOperatingSystemId=0 net_hostname=web1.lan client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=3 GUID=C-WEB1 specialClientFlags=512 displayName=
+ simInstalledPackages id=4 ClientId=34 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x540001B1 userId=1 text=Remote clients added for restore
  messageId=0x550000C9 text=0x550000C9 (cs2)
  messageId=0x550000CA text=0x550000CA (web1)
log:
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [34:41:web1]. Error[no certificate]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on clients from remote OQ [3:cs2]. ErroCode[100]
)",
                            R"(answer: xml, result 1
<App_GenericResp errorCode="587204919" errorMessage="no certificate" />
rows:
+ APP_Client id=35 name=web1 simOperatingSystemId=0 net_hostname=web1.lan client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=3 GUID=C-WEB1 specialClientFlags=512 displayName=
+ simInstalledPackages id=5 ClientId=35 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
log:
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [35:41:web1]. Error[no certificate]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on clients from remote OQ [3:cs2]. ErroCode[100]
)",
                            R"(answer: xml, result 1
<App_GenericResp errorCode="587204919" errorMessage="The central server [cs2.lan] was not reached: the client machine closed the session" />
rows: none
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [web1] was deleted.
log:
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [36:41:web1]. Error[The central server [cs2.lan] was not reached: the client machine closed the session]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [30:42:here1]. Error[The central server [cs2.lan] was not reached: the client machine closed the session]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on clients from remote OQ [3:cs2]. ErroCode[100]
)",
                            R"(answer: xml, result 1
<App_GenericResp errorCode="587204919" errorMessage="The central server [cs2.lan] was not reached: not a session message" />
rows: none
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [web1] was deleted.
log:
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [37:41:web1]. Error[The central server [cs2.lan] was not reached: not a session message]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on remote client [30:42:here1]. Error[The central server [cs2.lan] was not reached: not a session message]
error EvAppMgr::onMsgSetRemoteClientsForRestore: :<src>/halvorn/registration/RemoteClientsForRestore.cpp: Failed to apply SSL certificate on clients from remote OQ [3:cs2]. ErroCode[100]
)",
                        }));
    // The capture asked for the request's entities.
    ASSERT_FALSE(peer->received().empty());
    EXPECT_NE(peer->received().front().payload.find("web1"), std::string::npos);
}

TEST_F(RemoteClientsForRestoreTest, RefusalsAndFailuresBeforeTheMergeChangeNothing) {
    struct Case {
        const char* name;
        unsigned long user;
        std::vector<PeerReply> capture;
        long long code;
        bool securityText;
    };
    std::vector<Case> cases = {
        {"a caller who may not manage the Halvorn",
         10,
         {status(Odshjm::kCaptureClients, 0, captured({}) + '\0')},
         Msg::RemoteClientsNotAdded,
         true},
        {"the remote side refuses the capture",
         1,
         {status(Odshjm::kCaptureClients, 7)},
         Msg::RemoteClientsNotAdded,
         false},
        {"the capture names no registered Halvorn",
         1,
         {status(Odshjm::kCaptureClients, 0, "<RemoteClients oqGUID=\"G9\"/>" + std::string(1, '\0'))},
         Msg::RemoteClientsNotAdded,
         false},
    };
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure), 1, ClientPeer::failing(failure), Msg::RemoteClientsNotAdded, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer->on(Odshjm::kCaptureClients, c.capture);
        envelope.console(static_cast<uint32_t>(c.user));
        XmlAnswer answer;
        const RowChanges changes =
            changesBy([&] { answer = callXml("onMsgSetRemoteClientsForRestore", request({"web1"}), envelope); });
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.code);
        EXPECT_EQ(failure.second.find("alice") != std::string::npos, c.securityText) << failure.second;
        if (!c.securityText) {
            EXPECT_EQ(failure.second, "The clients of the remote Halvorn could not be added for restore.");
        }
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
    envelope.console(1);
    const XmlAnswer answer = callXmlText("onMsgSetRemoteClientsForRestore", "<App_Other/>", envelope);
    EXPECT_EQ(answer.failureAs<App::GenericResp>().first, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
}

}  // namespace remote_clients_for_restore_test
