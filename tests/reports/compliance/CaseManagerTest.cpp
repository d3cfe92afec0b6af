// Case managers created and updated through the compliance dispatcher, on
// the server database.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsCompliance.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace case_manager_test {

namespace Request = Qr8ContentIndexing::CaseManagerClientReqFields;
namespace Case = Qr8ContentIndexing::CaseInfoFields;
namespace Definition = Qr8ContentIndexing::Record382Fields;

constexpr int kFailed = 11036;
constexpr long long kCreate = 1, kUpdate = 2;
constexpr uint32_t kAdmin = 1, kAnn = 7;

struct CaseManager {
    long long operation = kCreate;
    std::string caseName = "Legal A";
    std::vector<long long> agents;
    bool indexed = true;
    long long storagePolicy = 7;
    long long clientId = 0;
    long long webSearchServer = 0;
};

class CaseManagerTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(7, "Ann", "ann");
        seedStoragePolicy(7, "spOne");
    }

    XmlAnswer send(const CaseManager& c, uint32_t user = kAdmin) {
        Qr8ContentIndexing::CaseManagerClientReq request;
        request.setint64(Request::operation, c.operation);
        if (c.webSearchServer) request.setint64(Request::webSearchServerId, c.webSearchServer);
        FkMessageBase* info = request.getObjectAccessor(true, Request::caseInfo);
        if (c.indexed) info->setint64(Case::indexing, 1);
        std::vector<KzEntities::JOVEntity> agents;
        for (long long appType : c.agents)
            agents.emplace_back().setint64(KzEntities::JOVEntityFields::appTypeId, appType);
        if (!agents.empty()) info->setlistobject(Case::agents, agents);
        FkMessageBase* definition = info->getObjectAccessor(true, Case::definition);
        definition->setstring(Definition::caseName, c.caseName);
        if (c.storagePolicy)
            definition->getObjectAccessor(true, Definition::storagePolicy)
                ->setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, c.storagePolicy);
        if (c.clientId)
            definition->getObjectAccessor(true, Definition::caseManager)
                ->setint64(KzEntities::ClientEntityFields::clientId, c.clientId);
        envelope->userId = user;
        return callXml("handleQr8ComplianceXmlMsg", request, envelope);
    }

    // The client the answer of a creation names.
    static long long answeredClient(const XmlAnswer& answer) {
        auto response = answer.decode<Qr8ContentIndexing::CaseManagerClientResp>();
        const FkMessageBase* entity =
            response.getObjectAccessor(true, Qr8ContentIndexing::CaseManagerClientRespFields::response)
                ->getObjectAccessor(true, App::GenericEntityResponseFields::entity);
        return entity->getint64(KzEntities::GenericEntityFields::clientId);
    }

    static std::string property(const char* table, long long owner, const std::string& name) {
        const std::vector<std::string> values =
            column(std::string("SELECT attrVal FROM ") + table +
                       " WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                   {DbValue(owner), DbValue(name)});
        return values.empty() ? "(none)" : values[0];
    }

    // "appType:storage policy" of each default subclient of the client.
    static std::vector<std::string> defaultSubclients(long long clientId) {
        return column(
            "SELECT a.appTypeId || ':' || a.dataArchGrpID FROM APP_Application a JOIN APP_BackupSetName b ON "
            "b.id = a.backupSet WHERE a.clientId = ?1 AND (a.subclientStatus & 8) = 8 AND (b.status & 8) = 8 "
            "ORDER BY a.appTypeId",
            {DbValue(clientId)});
    }

    static std::vector<long long> subclientIds(long long clientId) {
        std::vector<long long> ids;
        for (const std::string& id :
             column("SELECT id FROM APP_Application WHERE clientId = ?1 ORDER BY id", {DbValue(clientId)}))
            ids.push_back(std::stoll(id));
        return ids;
    }

    // The association audit of each of the three default subclients of case
    // manager Legal A: the association before and after.
    static std::vector<std::string> associationAudits(const std::string& before, const std::string& after) {
        std::vector<std::string> lines;
        for (int subclient = 0; subclient < 3; ++subclient)
            lines.insert(lines.end(), {"54000173 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (Legal A_CM_1)",
                                       "  550000CE 0 0 0x550000CE ()", "  550000D3 0 0 0x550000D3 (default)",
                                       "  0 0 0 [" + before + "|" + after + "] 0x00000000"});
        return lines;
    }

    Envelope envelope;
};

TEST_F(CaseManagerTest, ACreatedCaseManagerHasTheDefaultAgentsTheCaseAsTheirAssociationAndAnUpdateChangesIt) {
    const std::string legalA =
        "<?xml version='1.0' encoding='UTF-8'?><Qr8ContentIndexing_CaseInfo indexing=\"1\"><definition "
        "caseName=\"Legal A\"><storagePolicy storagePolicyId=\"7\" /></definition></Qr8ContentIndexing_CaseInfo>";
    const std::string legalB =
        "<?xml version='1.0' encoding='UTF-8'?><Qr8ContentIndexing_CaseInfo><definition caseName=\"Legal B\">"
        "<caseManager clientId=\"1\" /></definition></Qr8ContentIndexing_CaseInfo>";
    CaseManager create;
    create.webSearchServer = 12;
    const XmlAnswer created = send(create);
    ASSERT_EQ(created.result, 0) << created.xml;
    const long long clientId = number("SELECT id FROM APP_Client WHERE name = 'Legal A_CM_1'");
    ASSERT_GT(clientId, 0);
    EXPECT_EQ(answeredClient(created), clientId);
    EXPECT_EQ(column("SELECT displayName FROM APP_Client WHERE id = ?1", {DbValue(clientId)}),
              std::vector<std::string>{"Legal A"});
    EXPECT_EQ(defaultSubclients(clientId), (std::vector<std::string>{"29:7", "33:7", "54:7"}));
    EXPECT_EQ(property("APP_ClientProp", clientId, "InlineReferenceCopy"), "2");
    EXPECT_EQ(property("APP_ClientProp", clientId, "Content Indexing Enabled"), "1");
    EXPECT_EQ(property("APP_ClientProp", clientId, "WebSearchServerForSuperSearch"), "12");
    const std::vector<long long> subclients = subclientIds(clientId);
    ASSERT_EQ(subclients.size(), 3u);
    for (long long subclient : subclients) {
        EXPECT_EQ(property("APP_SubClientProp", subclient, "ItemPastExpiryDays"), "-1");
        EXPECT_EQ(property("APP_SubClientProp", subclient, "KeepItemPastExpiryTime"), "0");
        EXPECT_NE(property("APP_SubClientProp", subclient, "ReferenceCopyAssociation").find("Legal A"),
                  std::string::npos);
    }
    EXPECT_EQ(recordedAudits(), associationAudits("", legalA));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    // An update: not indexed, no storage policy, the case renamed.
    CaseManager update;
    update.operation = kUpdate;
    update.caseName = "Legal B";
    update.indexed = false;
    update.storagePolicy = 0;
    update.clientId = clientId;
    forgetRecords();
    const XmlAnswer updated = send(update);
    ASSERT_EQ(updated.result, 0) << updated.xml;
    EXPECT_EQ(answeredClient(updated), 0);
    EXPECT_EQ(column("SELECT displayName FROM APP_Client WHERE id = ?1", {DbValue(clientId)}),
              std::vector<std::string>{"Legal B"});
    EXPECT_EQ(property("APP_ClientProp", clientId, "InlineReferenceCopy"), "1");
    // Without indexing the switch is left as it was.
    EXPECT_EQ(property("APP_ClientProp", clientId, "Content Indexing Enabled"), "1");
    EXPECT_EQ(defaultSubclients(clientId), (std::vector<std::string>{"29:7", "33:7", "54:7"}));
    EXPECT_NE(property("APP_SubClientProp", subclients[0], "ReferenceCopyAssociation").find("Legal B"),
              std::string::npos);
    EXPECT_EQ(recordedAudits(), associationAudits(legalA, legalB));

    // The same case again changes no association: nothing to audit.
    forgetRecords();
    ASSERT_EQ(send(update).result, 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(CaseManagerTest, NamedAgentsAreTheCaseManagersOnesAndAnAgentWithoutDefaultSubclientIsSkipped) {
    CaseManager create;
    create.agents = {29};
    create.caseName = "Audit";
    ASSERT_EQ(send(create).result, 0);
    const long long clientId = number("SELECT id FROM APP_Client WHERE name = 'Audit_CM_1'");
    EXPECT_EQ(defaultSubclients(clientId), std::vector<std::string>{"29:7"});

    // A client of no subclients: the agent's steps and the audit are skipped, the answer stands.
    seedClient(50, "bare");
    CaseManager update;
    update.operation = kUpdate;
    update.agents = {33};
    update.clientId = 50;
    forgetRecords();
    const XmlAnswer updated = send(update);
    EXPECT_EQ(updated.result, 0) << updated.xml;
    // An update creates no client: its answer is an empty success.
    EXPECT_EQ(xmlAnswerText(updated.result, updated.xml), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Qr8ContentIndexing_CaseManagerClientResp>
  <response errorString="" errorCode="0" />
</Qr8ContentIndexing_CaseManagerClientResp>
)");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 50"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = 0"), 0);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(CaseManagerTest, AWebSearchServerIsAppliedOnlyAboveZero) {
    struct Case {
        const char* name;
        long long webSearchServer;
        const char* stored;
    } cases[] = {{"none named", 0, "(none)"}, {"below zero", -3, "(none)"}, {"a server", 12, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseManager create;
        create.caseName = c.name;
        create.webSearchServer = c.webSearchServer;
        ASSERT_EQ(send(create).result, 0);
        const long long clientId =
            number("SELECT id FROM APP_Client WHERE name = ?1", {DbValue(std::string(c.name) + "_CM_1")});
        EXPECT_EQ(property("APP_ClientProp", clientId, "WebSearchServerForSuperSearch"), c.stored);
    }
}

TEST_F(CaseManagerTest, RefusedRequestsLeaveNoClient) {
    CaseManager emptyName, noClient, longName, taken;
    emptyName.caseName = "";
    noClient.operation = kUpdate;
    longName.caseName = std::string(507, 'x');
    taken.caseName = "Taken";
    seedClient(60, "Taken_CM_1");
    struct Case {
        const char* name;
        CaseManager request;
        uint32_t user;
        GenericFailure failure;
    } cases[] = {
        {"an empty case name", emptyName, kAdmin, {kFailed, "XML Message unserilization failed"}},
        {"an update naming no client",
         noClient,
         kAdmin,
         {kFailed, "Failed to get the CaseManager ClientId in the input request"}},
        {"a client name longer than the client table keeps",
         longName,
         kAdmin,
         {kFailed, "The case manager's client name is too long"}},
        {"a name in use", taken, kAdmin, {kFailed, "Unable to create CaseManager client"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = send(c.request, c.user);
        EXPECT_EQ(answer.result, c.failure.first);
        EXPECT_EQ(answer.failure(), c.failure);
    }
    const XmlAnswer refused = send(CaseManager{}, kAnn);
    EXPECT_EQ(refused.result, static_cast<long>(Msg::GUIMSG_SECURITYERR));
    EXPECT_NE(refused.failure().second, "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), 0);
}

TEST_F(CaseManagerTest, AStoragePolicyThatCannotBeSetTakesTheNewCaseManagerBackWhole) {
    sql("CREATE TRIGGER noPolicy BEFORE UPDATE OF dataArchGrpID ON APP_Application BEGIN "
        "SELECT RAISE(ABORT, 'no policy'); END");
    const XmlAnswer answer = send(CaseManager{});
    EXPECT_EQ(answer.result, static_cast<long>(Msg::GUIMSG_DBERROR));
    EXPECT_EQ(answer.failure(),
              (GenericFailure{static_cast<long>(Msg::GUIMSG_DBERROR), "Unable to create CaseManager client"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

}  // namespace case_manager_test
