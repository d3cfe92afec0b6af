// The client-group request through the host's table: the session check, the
// routes, membership changes with their alert and audit, and the smart-group
// requests.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/XMLHandler.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/ClientGroupRead.h"

#include <string>
#include <vector>

namespace client_group_requests_test {

App::PerformClientGroupReq request(long long operation, long long groupId, const std::vector<long long>& clients = {}) {
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, operation);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groupId);
    std::vector<KzEntities::ClientEntity> list;
    for (long long client : clients) {
        KzEntities::ClientEntity entity;
        entity.setint64(KzEntities::ClientEntityFields::clientId, client);
        list.push_back(entity);
    }
    if (!clients.empty()) info->setlistobject(App::ClientGroupInfoFields::associatedClients, list);
    return req;
}

GenericFailure answerOf(const XmlAnswer& answer) {
    App::GenericResp response;
    EXPECT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
    std::string text;
    const long code = genericResponseCode(response, &text);
    return {code, text};
}

class ClientGroupRequests : public ClientGroupFixture {
protected:
    XmlAnswer call(const App::PerformClientGroupReq& req, uint32_t user = 1, uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope->userId = user;
        envelope->browserSessionId = session;
        return callXml("manageClientGroup", req, envelope);
    }
    std::vector<std::string> alertComments() { return column("SELECT text FROM EvAlertComments ORDER BY rowid"); }
};

TEST_F(ClientGroupRequests, AClosedSessionIsRefusedAndUnknownTypesAnswerInvalid) {
    XmlAnswer closed = call(request(6, 20, {5}), 1, kClosedSession);
    EXPECT_EQ(closed.result, -1);
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    for (long long operation : {10LL, -1LL}) {
        XmlAnswer answer = call(request(operation, 20));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answerOf(answer), (GenericFailure{Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION,
                                                    "OPERATION FAILED: Invalid operation type"}))
            << operation;
    }
}

// The request as another part of the server sends it through the XML
// handler: answered in process as the sending user, without a browser
// session; a request that ends in a failure of the frame names no reply.
TEST_F(ClientGroupRequests, ARequestSentThroughTheXmlHandlerIsAnsweredInProcess) {
    const auto viaHandler = [](int user, const std::string& request) {
        std::string text = request, error;
        const long result =
            XMLHandler::handleXMLReq(user, App::PerformClientGroupReq().getTagID(), text, error, nullptr, 0);
        return "result " + std::to_string(result) + " [" + error + "]\n" + xmlLines(text);
    };
    std::string update;
    ASSERT_EQ(request(6, 20, {5}).serialize(update, false), 0);
    const struct {
        const char* what;
        int user;
        std::string request;
        std::string outcome;
    } cases[] = {
        {"members added by the administrator", 1, update, R"(result 0 []
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients associated successfully with client group" />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F5 text=Client [db01] added to the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [db01] added to the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=1 text=db01
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] [Client [db01] added to the client group]
)"},
        {"members added by a user without the right", 16, update, R"(result 0 []
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="OPERATION FAILED: User does not have permission." />
rows: none
records:
alert alertId=7 condition=12 whomId=16 comment=User [%s%n] does not have the right to [Client Group Management] on [Client group [20]]
log:
error EvAlertEx: Alert [7] condition [12] client [0] agent [0] user [16] []
error EvAppMgr::setAssociatedClientsForGroup: User [%s%n] does not have the right to [Client Group Management] on [Client group [20]]
)"},
        {"a text of another request", 1, "<App_GenericResp errorCode=\"0\" />", R"(result 0 []
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="32515" errorMessage="XML Message unserilization failed" />
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        const SavedRows saved;
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = viaHandler(c.user, c.request);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), c.outcome) << c.what;
        saved.restore();
    }
}

// A request that does not decode, and every write under a lock another
// connection holds, answer a failure; no request text stays as the answer.
TEST_F(ClientGroupRequests, FailuresAreAnsweredAndNoRequestTextStays) {
    for (const char* text : {"not a message", "<App_GenericResp errorCode=\"0\" />",
                             "<App_PerformClientGroupReq operationType=\"one\" />"}) {
        Envelope envelope;
        envelope->userId = 1;
        envelope->browserSessionId = kOpenSession;
        const XmlAnswer answer = callXmlText("manageClientGroup", text, envelope);
        EXPECT_EQ(answer.result, 0);
        const GenericFailure failure = answerOf(answer);
        EXPECT_NE(failure.first, 0) << text;
        EXPECT_EQ(failure.second, "XML Message unserilization failed") << text;
    }
    HeldDatabaseLock lock(dbPath());
    for (long long operation = 0; operation <= 10; ++operation) {
        const App::PerformClientGroupReq req = request(operation, 20, {5});
        std::string text;
        ASSERT_EQ(req.serialize(text, false), 0);
        const XmlAnswer answer = call(req);
        EXPECT_NE(answer.xml, text) << operation;
        if (operation == 1 || operation == 2 || operation == 3 || operation == 6 || operation == 7 || operation == 9) {
            EXPECT_NE(answerOf(answer).first, 0) << operation << ": " << answer.xml;
        }
    }
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
}

// The frame's own failures keep their codes: a request of another class
// answers 0xB0002, one that does not decode the decoder's code, a message
// layer that cannot start its own code; a closed session leaves the request
// text unanswered.
TEST_F(ClientGroupRequests, FrameFailuresAnswerTheirOwnCodes) {
    Envelope envelope;
    envelope->userId = 1;
    envelope->browserSessionId = kOpenSession;
    EXPECT_EQ(answerOf(callXmlText("manageClientGroup", "<App_GenericResp errorCode=\"0\" />", envelope)),
              (GenericFailure{0xB0002, "XML Message unserilization failed"}));
    EXPECT_EQ(
        answerOf(callXmlText("manageClientGroup", "<App_PerformClientGroupReq operationType=\"one\" />", envelope)),
        (GenericFailure{FkError::BadFieldValue, "XML Message unserilization failed"}));
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer unstarted = call(request(0, 20));
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(unstarted.result, 0);
    EXPECT_EQ(answerOf(unstarted), (GenericFailure{FkError::InitializeFailed, "XML Message initilization failed"}));
    std::string sent;
    ASSERT_EQ(request(6, 20, {5}).serialize(sent, false), 0);
    const XmlAnswer closed = call(request(6, 20, {5}), 1, kClosedSession);
    EXPECT_EQ(closed.result, -1);
    EXPECT_EQ(closed.xml, sent);
}

TEST_F(ClientGroupRequests, ReadingAGroupAddsItsNetworkSettingsAndComponentProperties) {
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (20, 5, 2, 0), "
        "(20, 6, 1, 4)");
    sql("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, tunnelconnectionPort) VALUES (20, 1, 443)");
    sql("INSERT INTO APP_NetworkThrottle (clientGroupId, forClientGroupId) VALUES (20, 21)");
    sql("INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal) VALUES (20, 'Network Throttle Enabled', "
        "'0')");
    sql("INSERT INTO APP_HTTPProxySettings (entityType, entityId, settings) VALUES (28, 20, ?1)",
        {"<App_HTTPProxySettings useProxy=\"1\" proxyServer=\"proxy.example\" proxyPort=\"3128\" />"});
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, stringVal, modified) VALUES "
        "(8, 20, 3313, '<App_DiscoveryRules />', 0)");
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3318, 1, 0), (8, 20, 1802, 1, 0)");
    sql("INSERT INTO APP_ActivityControl (clientGroupId, activityType, enabled) VALUES (20, 1, 0)");
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, capabilities, entityType, objectId, "
        "ownerUserId) VALUES (10, 0, 6, 2572, 20, 0), (0, 0, 4, 2572, 20, 1)");
    namespace Info = App::ClientGroupInfoFields;
    for (long long operation : {0LL, 5LL}) {
        XmlAnswer answer = call(request(operation, 20));
        ASSERT_EQ(answer.result, 0) << operation;
        auto response = answer.decode<App::PerformClientGroupResp>();
        auto* info =
            response.getObjectAccessor<App::ClientGroupInfo>(false, App::PerformClientGroupRespFields::clientGroupInfo);
        ASSERT_NE(info, nullptr) << answer.xml;
        EXPECT_EQ(info->getObjectAccessor<KzEntities::ClientGroupEntity>(false, Info::clientGroup)
                      ->getstring(KzEntities::ClientGroupEntityFields::clientGroupName),
                  "Web servers");
        EXPECT_EQ(info->getlistobject<KzEntities::ClientEntity>(Info::associatedClients, false)->size(), 2u);
        auto* firewall = info->getObjectAccessor<App::FireWallConfiguration>(false, Info::firewallConfiguration);
        ASSERT_NE(firewall, nullptr);
        auto* restrictions =
            firewall->getlistobject<App::RestrictionTo>(App::FireWallConfigurationFields::restrictions, false);
        ASSERT_EQ(restrictions->size(), 1u) << "the row of flag 4 is another writer's";
        EXPECT_EQ((*restrictions)[0]
                      .getObjectAccessor<KzEntities::GenericEntity>(false, App::RestrictionToFields::entity)
                      ->getstring(KzEntities::GenericEntityFields::clientName),
                  "db01");
        EXPECT_EQ(firewall->getObjectAccessor<App::FireWallOptions>(false, App::FireWallConfigurationFields::options)
                      ->getint64(App::FireWallOptionsFields::tunnelConnectionPort),
                  443);
        auto* throttle = info->getObjectAccessor<App::NetworkThrottle>(false, Info::networkThrottle);
        ASSERT_NE(throttle, nullptr);
        EXPECT_EQ(throttle->getint64(App::NetworkThrottleFields::enabled), 0);
        EXPECT_EQ(
            (*throttle->getlistobject<KzEntities::GenericEntity>(App::NetworkThrottleFields::destinations, false))[0]
                .getstring(KzEntities::GenericEntityFields::clientGroupName),
            "Windows");
        EXPECT_EQ(info->getObjectAccessor<App::HTTPProxySettings>(false, Info::httpProxySettings)
                      ->getstring(App::HTTPProxySettingsFields::proxyServer),
                  "proxy.example");
        EXPECT_EQ(info->getObjectAccessor<App::DiscoveryRules>(false, Info::discoveryRules)
                      ->getint64(App::DiscoveryRulesFields::syncStatus),
                  1);
        EXPECT_EQ(info->getint64(Info::queueConflictingJobs), 1);
        auto* activity = info->getObjectAccessor<App::EntityActivityControl>(false, Info::activityControl);
        ASSERT_NE(activity, nullptr);
        auto* options = activity->getlistobject(2, 2, 0, 0, false);
        ASSERT_TRUE(options && options->size() == 1u) << answer.xml;
        EXPECT_EQ((*options)[0].getint64(1, 1), 1) << "backups";
        EXPECT_EQ((*options)[0].getint64(2, 2), 0) << "switched off";
        auto* security =
            info->getObjectAccessor<App::SecurityAssociationForEntityList>(false, Info::securityAssociations);
        ASSERT_NE(security, nullptr);
        auto* associations = security->getlistobject<App::SecurityAssociation>(
            App::SecurityAssociationForEntityListFields::associations, false);
        ASSERT_EQ(associations->size(), 1u) << "the owner row is left out";
        auto& held = (*associations)[0];
        EXPECT_EQ(
            (*held.getlistobject<KzEntities::GenericEntity>(App::SecurityAssociationFields::userOrGroup, false))[0]
                .getint64(KzEntities::GenericEntityFields::userId),
            10);
        std::vector<int64_t> permissions;
        for (auto& p :
             *held.getObjectAccessor<App::SecurityPermissionSet>(false, App::SecurityAssociationFields::permissions)
                  ->getlistobject<KzEntities::GenericEntity>(App::SecurityPermissionSetFields::permissions, false))
            permissions.push_back(p.getint64(KzEntities::GenericEntityFields::permissionId));
        EXPECT_EQ(permissions, (std::vector<int64_t>{1, 2}));
    }

    // The read answered whole, nothing written.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer read = call(request(0, 20));
    EXPECT_EQ(outcomeText(xmlAnswerText(read.result, read.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" queueConflictingJobs="1" automaticMembership="0" isDistributedSystem="0">
    <clientGroup clientGroupId="20" clientGroupName="Web servers" />
    <associatedClients clientId="3" clientName="web01" hostName="web01.example" />
    <associatedClients clientId="4" clientName="web02" hostName="web02.example" />
    <activityControl>
      <entity entityType="28" clientGroupId="20" />
      <options activityType="1" enabled="0" />
    </activityControl>
    <securityAssociations>
      <associations>
        <permissions>
          <permissions permissionId="1" />
          <permissions permissionId="2" />
        </permissions>
        <userOrGroup userId="10" />
      </associations>
    </securityAssociations>
    <firewallConfiguration>
      <restrictions restrictionType="2">
        <entity entityType="3" clientId="5" clientName="db01" />
      </restrictions>
      <options isDMZ="1" tunnelConnectionPort="443" keepAliveSeconds="0" tunnelInitSeconds="0" forceSSL="0" lockDown="0" bindOpenPortsOnly="0" isRoamingClient="0" />
    </firewallConfiguration>
    <networkThrottle enabled="0">
      <destinations entityType="28" clientGroupId="21" clientGroupName="Windows" />
    </networkThrottle>
    <owner>
      <user>
        <user id="1" name="admin" />
      </user>
    </owner>
    <discoveryRules syncStatus="1" />
    <httpProxySettings useProxy="1" proxyServer="proxy.example" proxyPort="3128" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows: none
records: none
)");

    // A group without discovery rules, the smart group's rule; a group out of
    // view and an unknown one answer the procedure's generic response.
    auto smart = call(request(0, 21)).decode<App::PerformClientGroupResp>();
    auto* info =
        smart.getObjectAccessor<App::ClientGroupInfo>(false, App::PerformClientGroupRespFields::clientGroupInfo);
    EXPECT_FALSE(info->isSet(Info::discoveryRules));
    EXPECT_EQ(info->getint64(Info::isSmartClientGroup), 1);
    EXPECT_TRUE(info->isSet(Info::scgRule));
    EXPECT_EQ(info->getint64(Info::queueConflictingJobs), 0);
    EXPECT_EQ(answerOf(call(request(0, 20), 16)), (GenericFailure{1, "Client group [20] is not in your view."}));
    EXPECT_EQ(answerOf(call(request(5, 99))).first, 1);
}

// A group's SQL Server settings as the read answers them: the password in
// its stored form, marked so; each setting stored, the password alone too.
TEST_F(ClientGroupRequests, ReadingAGroupAnswersItsSqlServerSettings) {
    // The read of group 23 whole, its SQL Server settings `block` (lines of their own) where the read puts them.
    const auto answered = [](const std::string& block) {
        return R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" queueConflictingJobs="0" automaticMembership="0" isDistributedSystem="0">
    <clientGroup clientGroupId="23" clientGroupName="Empty" />
    <activityControl options="">
      <entity entityType="28" clientGroupId="23" />
    </activityControl>
    <securityAssociations associations="" />
    <firewallConfiguration restrictions="" />
    <networkThrottle destinations="" enabled="1" />
)" + block +
               R"(    <owner>
      <user>
        <user id="1" name="admin" />
      </user>
    </owner>
    <httpProxySettings useProxy="0" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows: none
records: none
)";
    };
    const struct {
        const char* what;
        const char* values;  // the rows of properties 3955 to 3958 of group 23
        std::string block;
    } cases[] = {
        {"an account of its own", "(3955, 1, NULL), (3956, 0, NULL), (3957, 0, 'sa'), (3958, 0, 'stored-form')",
         R"(    <sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0">
      <account userName="sa" password="stored-form" password_enc="5" />
    </sqlServerAuthentication>
)"},
        {"Windows authentication", "(3955, 1, NULL), (3956, 1, NULL)",
         R"(    <sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="1" />
)"},
        {"a user name alone", "(3957, 0, 'sa')", R"(    <sqlServerAuthentication>
      <account userName="sa" />
    </sqlServerAuthentication>
)"},
        {"a password alone", "(3958, 0, 'stored-form')", R"(    <sqlServerAuthentication>
      <account password="stored-form" password_enc="5" />
    </sqlServerAuthentication>
)"},
        {"none, another setting beside", "(3959, 5, NULL)", R"(    <webSearchServer clientId="5" />
)"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId BETWEEN 3955 AND 3959");
        sql(std::string(
                "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, stringVal, "
                "modified) SELECT 8, 23, column1, column2, column3, 0 FROM (VALUES ") +
            c.values + ")");
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer read = call(request(0, 23));
        EXPECT_EQ(outcomeText(xmlAnswerText(read.result, read.xml), before.changesTo(RowSnapshot::take())),
                  answered(c.block))
            << c.what;
    }
}

// A group's registry keys as the read answers them, and the AppMgrServiceLite
// node that its two keys name (either one names it).
TEST_F(ClientGroupRequests, ReadingAGroupAnswersTheNodeItsKeysName) {
    const struct {
        const char* what;
        const char* keys;  // the key rows of group 23: name, value
        std::string outcome;
    } cases[] = {
        {"both keys", "('sAPPMGRCLIENTNAME', 'o''brien'), ('sAPPMGRHOSTNAME', 'obrien.example')",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" queueConflictingJobs="0" automaticMembership="0" isDistributedSystem="0">
    <clientGroup clientGroupId="23" clientGroupName="Empty" />
    <activityControl options="">
      <entity entityType="28" clientGroupId="23" />
    </activityControl>
    <securityAssociations associations="" />
    <firewallConfiguration restrictions="" />
    <networkThrottle destinations="" enabled="1" />
    <registryKeys keyName="sAPPMGRCLIENTNAME" type="STRING" value="o&apos;brien" path="Rarazize" comment="" />
    <registryKeys keyName="sAPPMGRHOSTNAME" type="STRING" value="obrien.example" path="Rarazize" comment="" />
    <owner>
      <user>
        <user id="1" name="admin" />
      </user>
    </owner>
    <appMgrServiceLiteNode clientId="6" clientName="o&apos;brien" hostName="obrien.example" />
    <httpProxySettings useProxy="0" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows: none
records: none
)"},
        {"the host key alone", "('sAPPMGRHOSTNAME', 'lite.lan'), ('nDebug', '3')", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" queueConflictingJobs="0" automaticMembership="0" isDistributedSystem="0">
    <clientGroup clientGroupId="23" clientGroupName="Empty" />
    <activityControl options="">
      <entity entityType="28" clientGroupId="23" />
    </activityControl>
    <securityAssociations associations="" />
    <firewallConfiguration restrictions="" />
    <networkThrottle destinations="" enabled="1" />
    <registryKeys keyName="nDebug" type="STRING" value="3" path="Rarazize" comment="" />
    <registryKeys keyName="sAPPMGRHOSTNAME" type="STRING" value="lite.lan" path="Rarazize" comment="" />
    <owner>
      <user>
        <user id="1" name="admin" />
      </user>
    </owner>
    <appMgrServiceLiteNode clientId="0" clientName="" hostName="lite.lan" />
    <httpProxySettings useProxy="0" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM KzEntityRegistryKeys");
        sql(std::string("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, valueType, value) "
                        "SELECT 28, 23, 'Rarazize', column1, 'STRING', column2 FROM (VALUES ") +
            c.keys + ")");
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer read = call(request(0, 23));
        EXPECT_EQ(outcomeText(xmlAnswerText(read.result, read.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

// A read whose firewall, network throttle or proxy settings cannot be read
// answers the failure of that step, nothing written.
TEST_F(ClientGroupRequests, AReadWhoseNetworkSettingsCannotBeReadAnswersTheStepsFailure) {
    sql("INSERT INTO APP_HTTPProxySettings (entityType, entityId, settings) VALUES (28, 20, ?1)",
        {"<App_HTTPProxySettings useProxy=\"1\" proxyServer=\"proxy.example\" proxyPort=\"3128\" />"});
    const struct {
        const char* what;
        const char* table;
        std::string outcome;
    } cases[] = {
        {"the firewall", "APP_Firewall", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the firewall configuration] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::getClientGroup: Could not get Firewall Configuration for client group [20] : [Web servers]
)"},
        {"the firewall options", "App_FirewallOptions", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the firewall configuration] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::getClientGroup: Could not get Firewall Configuration for client group [20] : [Web servers]
)"},
        {"the network throttle", "APP_NetworkThrottle", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the network throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::getClientGroup: Could not get NetworkThrottle for client group [20] : [Web servers]
)"},
        {"the proxy settings", "APP_HTTPProxySettings", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the HTTP proxy settings] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::getClientGroup: Could not get HTTP Proxy Settings for client group [20] : [Web servers]
)"},
    };
    for (const auto& c : cases) {
        const FailingRead unread(c.table, FailingRead::kNoTable);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = call(request(0, 20));
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

TEST_F(ClientGroupRequests, TheChangeAuditSnapshotCarriesSettingsAndRuleTexts) {
    sql("INSERT INTO APP_NetworkThrottle (clientGroupId, forClientId) VALUES (21, 3)");
    std::string snapshot = "before";
    ASSERT_TRUE(getCLientGroupPropertiesXMLFromDB(nullptr, 1, 21, "Windows", 2, snapshot, nullptr));
    App::PerformClientGroupReq request;
    ASSERT_EQ(request.unserialize(snapshot), 0) << snapshot;
    namespace Info = App::ClientGroupInfoFields;
    auto* info =
        request.getObjectAccessor<App::ClientGroupInfo>(false, App::PerformClientGroupReqFields::clientGroupInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isSet(Info::firewallConfiguration));
    EXPECT_EQ(info->getObjectAccessor<App::NetworkThrottle>(false, Info::networkThrottle)
                  ->getlistobject<KzEntities::GenericEntity>(App::NetworkThrottleFields::destinations, false)
                  ->size(),
              1u);
    auto* rule = info->getObjectAccessor<App::SCGRuleGroup>(false, Info::scgRule);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getint64(App::SCGRuleGroupFields::index), 0);
    auto* slots = rule->getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, false);
    ASSERT_TRUE(slots && !slots->empty());
    EXPECT_NE((*slots)[0]
                  .getObjectAccessor<App::SCGRuleGroup>(false, App::SCGGroupRuleWraperFields::rule)
                  ->getstring(App::SCGRuleGroupFields::ruleString),
              "");
    // An unknown group leaves the text as it was.
    snapshot = "before";
    EXPECT_FALSE(getCLientGroupPropertiesXMLFromDB(nullptr, 1, 99, "", 2, snapshot, nullptr));
    EXPECT_EQ(snapshot, "before");
}

TEST_F(ClientGroupRequests, MembersAddedAndRemovedWithTheirAlertAndAudit) {
    const struct {
        const char* what;
        long long operation;
        std::vector<long long> clients;
        GenericFailure answer;
        std::vector<std::string> members;
        // The membership alert and audit record of the change, none when nothing changed.
        std::vector<std::string> alerts, audits;
    } cases[] = {
        {"adding members already present changes nothing",
         6,
         {3, 4},
         {0, "Clients associated successfully with client group"},
         {"3", "4"},
         {},
         {}},
        {"a client asked twice is added once",
         6,
         {5, 5, 3},
         {0, "Clients associated successfully with client group"},
         {"3", "4", "5"},
         {"alert 0 condition 0 type 59 criteria 16 status 9 user 1 group 20", "  530005F5 [db01]"},
         {"54000117 user 1 entity 0:0", "  550000DE 0 0 Client group [Web servers]",
          "  530005F5 0 0 Client [db01] added to the client group"}},
        {"only the members asked for go",
         7,
         {4, 6},
         {0, "Clients removed successfully from client group"},
         {"3", "5"},
         {"alert 0 condition 0 type 59 criteria 16 status 9 user 1 group 20", "  530005F6 [web02]"},
         {"54000117 user 1 entity 0:0", "  550000DE 0 0 Client group [Web servers]",
          "  530005F6 0 0 Client [web02] removed from the client group"}},
        {"an empty list still answers",
         7,
         {},
         {0, "Clients removed successfully from client group"},
         {"3", "5"},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        EXPECT_EQ(answerOf(call(request(c.operation, 20, c.clients))), c.answer);
        EXPECT_EQ(members(20), c.members);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
    // The last modifier of the group is recorded whatever changed.
    EXPECT_EQ(column("SELECT longVal FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 20 AND "
                     "propertyTypeId = 3200"),
              (std::vector<std::string>{"1"}));
}

TEST_F(ClientGroupRequests, RefusedMembershipChangesWriteNothing) {
    const struct {
        const char* what;
        App::PerformClientGroupReq req;
        uint32_t user;
        long long code;
    } cases[] = {
        {"a smart group", request(6, 21, {3}), 1, Msg::GUIMSG_SMARTCLIENTGROUP_INVALID_OPERATION},
        {"no right on the group", request(6, 20, {5}), 13, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION},
        {"a group named by name alone", request(6, 0, {5}), 1, 0x80001},
        {"an unknown group", request(6, 99, {5}), 1, 0x80001},
    };
    for (const auto& c : cases) EXPECT_EQ(answerOf(call(c.req, c.user)).first, c.code) << c.what;
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(members(21), (std::vector<std::string>{"5"}));
    // The refusal's alert alone.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 7 condition 12 user 13 comment [User [dave] does not have the right to "
                                        "[Client Group Management] on [Client group [20]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A membership change of a group that its number does not name: a group
// named by its name alone is looked up as group 0, found nowhere, and
// nothing changes.
TEST_F(ClientGroupRequests, AMembershipChangeOfAGroupNotFoundAnswersItsLookup) {
    const char* const kGroupZero = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="524289" errorMessage="the client group 0 does not exist" />
rows: none
records: none
log:
error EvAppMgr::setAssociatedClientsForGroup: Error in retrieving client group name for audit and alert for id [0]
error EvAppMgr::setAssociatedClientsForGroup: AppManager Failed to lookup the server group with id [0] in the database. Error [the client group 0 does not exist]
)";
    struct {
        const char* what;
        App::PerformClientGroupReq req;
        const char* outcome;
    } cases[] = {
        {"an addition to a group named by name alone", request(6, 0, {5}), kGroupZero},
        {"a removal from a group named by name alone", request(7, 0, {3}), kGroupZero},
        {"an addition to an unknown group", request(6, 99, {5}), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="524289" errorMessage="the client group 99 does not exist" />
rows: none
records: none
log:
error EvAppMgr::setAssociatedClientsForGroup: Error in retrieving client group name for audit and alert for id [99]
error EvAppMgr::setAssociatedClientsForGroup: AppManager Failed to lookup the server group with id [99] in the database. Error [the client group 99 does not exist]
)"},
    };
    for (auto& c : cases) {
        c.req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
            ->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, "Web servers");
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = call(c.req);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

TEST_F(ClientGroupRequests, AFailedMembershipChangeStoresNothingAndNamesNothing) {
    const struct {
        const char* what;
        WriteFault fault;
    } cases[] = {
        {"the first member's row refused", WriteFault::at(FaultAt::First, "APP_ClientGroupAssoc", 2)},
        {"the last member's row refused", WriteFault::at(FaultAt::Last, "APP_ClientGroupAssoc", 2)},
        {"the transaction cannot start", WriteFault::heldLock()},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = underFault(c.fault, dbPath(), [&] { return call(request(6, 20, {5, 6})); });
        EXPECT_NE(answerOf(answer).first, 0) << c.what << ": " << answer.xml;
        EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"})) << c.what;
        EXPECT_TRUE(
            column("SELECT longVal FROM APP_ComponentProp WHERE componentId = 20 AND propertyTypeId = 3200").empty())
            << c.what;
    }
    {
        FailingCommit failing;
        const XmlAnswer answer = call(request(7, 20, {4}));
        EXPECT_EQ(answerOf(answer), GenericFailure(19, "The changes could not be committed to the database."))
            << answer.xml;
    }
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(ClientGroupRequests, SmartGroupRequestsReadAndPreview) {
    // Kind 4 reads the stored rule and members; kind 8 previews a rule.
    XmlAnswer read = call(request(4, 21));
    auto response = read.decode<App::PerformClientGroupResp>();
    auto* info =
        response.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
    EXPECT_TRUE(info->isSet(App::ClientGroupInfoFields::scgRule));
    EXPECT_EQ(
        info->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, true)->size(), 1u);
    App::PerformClientGroupReq preview = request(8, 23);
    App::SCGRuleGroup rule;
    ASSERT_EQ(rule.unserialize(kWindowsRule), 0);
    preview.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->setObjectAccessor(App::ClientGroupInfoFields::scgRule, rule);
    auto previewed = call(preview).decode<App::PerformClientGroupResp>();
    EXPECT_EQ(
        previewed.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
            ->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, true)
            ->size(),
        2u);
    EXPECT_TRUE(members(23).empty());
}

// A read of a group with its settings and a change of its members, with each
// of their reads denied in turn.
TEST_F(ClientGroupRequests, EachReadDeniedInTurn) {
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients associated successfully with client group" />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ClientGroupAssoc clientGroupId=20 clientId=6
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F5 text=Client [db01] added to the client group
  messageId=0x530005F5 text=Client [o'brien] added to the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [db01] added to the client group\nClient [o'brien] added to the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=1 text=db01
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=2 text=o'brien
)";
    const std::string kOutcome2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" queueConflictingJobs="0" automaticMembership="0" isDistributedSystem="0">
    <clientGroup clientGroupId="20" clientGroupName="Web servers" />
    <associatedClients clientId="3" clientName="web01" hostName="web01.example" />
    <associatedClients clientId="4" clientName="web02" hostName="web02.example" />
    <activityControl>
      <entity entityType="28" clientGroupId="20" />
      <options activityType="1" enabled="0" />
    </activityControl>
    <securityAssociations associations="" />
    <firewallConfiguration>
      <restrictions restrictionType="2">
        <entity entityType="3" clientId="5" clientName="db01" />
      </restrictions>
    </firewallConfiguration>
    <networkThrottle enabled="1">
      <destinations entityType="28" clientGroupId="21" clientGroupName="Windows" />
    </networkThrottle>
    <owner>
      <user>
        <user id="1" name="admin" />
      </user>
    </owner>
    <httpProxySettings useProxy="1" proxyServer="proxy.example" proxyPort="3128" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // The removal of member 3, whole.
    const std::string kRemoved = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients removed successfully from client group" />
rows:
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F6 text=Client [web01] removed from the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [web01] removed from the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=11 sequence=1 text=web01
)";
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (20, 5, 2, 0)");
    sql("INSERT INTO APP_NetworkThrottle (clientGroupId, forClientGroupId) VALUES (20, 21)");
    sql("INSERT INTO APP_HTTPProxySettings (entityType, entityId, settings) VALUES (28, 20, ?1)",
        {"<App_HTTPProxySettings useProxy=\"1\" proxyServer=\"proxy.example\" proxyPort=\"3128\" />"});
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3318, 1, 0)");
    sql("INSERT INTO APP_ActivityControl (clientGroupId, activityType, enabled) VALUES (20, 1, 0)");
    const struct {
        const char* what;
        App::PerformClientGroupReq req;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a read",
         request(0, 20),
         {{0, 0, kOutcome2},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="0">
  <clientGroupInfo>
    <clientGroup clientGroupId="20" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 10, kOutcome3},
          {11, 11, kOutcome2},
          {12, 15, kOutcome3},
          {16, 16, kOutcome2},
          {17, 18, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the firewall configuration] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {19, 21, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the network throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {22, 22, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the HTTP proxy settings] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {23, 23, kOutcome2}}},
        {"a change of members",
         request(6, 20, {5, 6}),
         {{0, 0, kOutcome1},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="6">
  <clientGroupInfo>
    <clientGroup clientGroupId="20" />
    <associatedClients clientId="5" />
    <associatedClients clientId="6" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="OPERATION FAILED: User does not have permission." />
rows: none
records:
alert alertId=7 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
          {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients associated successfully with client group" />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ClientGroupAssoc clientGroupId=20 clientId=6
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x530005F5 text=Client [db01] added to the client group
  messageId=0x530005F5 text=Client [o'brien] added to the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [db01] added to the client group\nClient [o'brien] added to the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=1 text=db01
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=2 text=o'brien
)"},
          {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to APP_ClientGroup.id is prohibited" />
rows: none
records: none
)"},
          {5, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
          {8, 8, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="" />
rows: none
records: none
)"},
          {9, 9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to json_each.key is prohibited" />
rows: none
records: none
)"},
          {10, 10, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients associated successfully with client group" />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ClientGroupAssoc clientGroupId=20 clientId=6
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F5 text=Client [] added to the client group
  messageId=0x530005F5 text=Client [o'brien] added to the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [] added to the client group\nClient [o'brien] added to the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=2 text=o'brien
)"},
          {11, 11, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients associated successfully with client group" />
rows:
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ClientGroupAssoc clientGroupId=20 clientId=6
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F5 text=Client [db01] added to the client group
  messageId=0x530005F5 text=Client [] added to the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [db01] added to the client group\nClient [] added to the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=1 text=db01
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005F5 argumentType=11 sequence=2
)"},
          {12, 13, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="" />
rows: none
records: none
)"}}},
        {"a removal of members",
         request(7, 20, {3}),
         {{0, 0, kRemoved},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="7">
  <clientGroupInfo>
    <clientGroup clientGroupId="20" />
    <associatedClients clientId="3" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="OPERATION FAILED: User does not have permission." />
rows: none
records:
alert alertId=7 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
          {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients removed successfully from client group" />
rows:
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x530005F6 text=Client [web01] removed from the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [web01] removed from the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=11 sequence=1 text=web01
)"},
          {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to APP_ClientGroup.id is prohibited" />
rows: none
records: none
)"},
          {5, 5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
          {6, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="" />
rows: none
records: none
)"},
          {7, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Clients removed successfully from client group" />
rows:
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x54000117 userId=1 text=Client group membership changed
  messageId=0x550000DE text=Client group [Web servers]
  messageId=0x530005F6 text=Client [] removed from the client group
alert alertType=59 alertCriteria=16 alertStatus=9 clientGroupId=20 whomId=1 comments=Client [] removed from the client group
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005F6 argumentType=11 sequence=1
)"},
          {8, 9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="" />
rows: none
records: none
)"}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                const XmlAnswer answer = call(c.req);
                KzThread::waitForStartedThreads();
                return xmlAnswerText(answer.result, answer.xml);
            },
            c.outcomes);
    }
}

}  // namespace client_group_requests_test
