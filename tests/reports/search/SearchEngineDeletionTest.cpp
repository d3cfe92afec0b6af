// The deletion of a search cloud (refused while storage policies index into
// it or servers belong to it) and the removal of one of its servers.

#include "msg/EVGui.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"

#include <string>
#include <vector>

namespace search_engine_deletion_test {

namespace IdName = EVGui::utf8IdNameFields;

// Success is code 0 together with an empty text. Comparing the pair means a zero code that still
// carries a message fails the test as well.
const GenericFailure kDone{0, ""};

// Both kinds of request go to the one handler name onMsgFAST, so the request's type is what
// selects the deletion of a cloud or the removal of a server. The tests check the answer and the
// stored rows separately, because a refusal has to show in both: an error text, and nothing
// changed.
class SearchEngineDeletion : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        // Policies 1, 5 and 9 get a row and 3 gets none; the policy test relies on that gap.
        sql("INSERT INTO archGroup (id, name) VALUES (1, 'Default'), (5, 'Gold'), (9, 'Silver')");
        // Client 7 holds package 1 beside 1064, so a removal can be shown to touch 1064 alone.
        // Client 8 holds 1064 too and serves as the one that must stay unchanged.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (7, 1064, 1), (7, 1, 1), "
            "(8, 1064, 1)");
    }

    // The request carries the cloud's id and no name, so names seen in refusals and audits, such
    // as [Retired], were looked up on the handler's side.
    static XmlAnswer deleteCloud(long long cloudId, uint32_t user = 1) {
        EVGui::FASTCloudDeleteReq request;
        request.getObjectAccessor<EVGui::utf8IdName>(true, EVGui::FASTCloudDeleteReqFields::cloud)
            ->setint64(IdName::id, cloudId);
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgFAST", request, envelope);
    }

    // Unlike the deletion of a cloud, this request sends names along with both ids. The client's
    // name matters: it is the one that reaches the audit, even when the client's row no longer
    // exists.
    static XmlAnswer removeServer(long long cloudId, const std::string& cloudName, long long clientId,
                                  const std::string& clientName, uint32_t user = 1) {
        namespace Req = EVGui::FASTCloudServerDeleteReqFields;
        EVGui::FASTCloudServerDeleteReq request;
        auto* cloud = request.getObjectAccessor<EVGui::utf8IdName>(true, Req::cloud);
        cloud->setint64(IdName::id, cloudId);
        cloud->setstring(IdName::name, cloudName);
        // The client sits two levels down, inside the request's server object, while the cloud
        // hangs directly on the request.
        auto* client = request.getObjectAccessor<EVGui::FASTCloudServer>(true, Req::server)
                           ->getObjectAccessor<EVGui::utf8IdName>(true, EVGui::FASTCloudServerFields::client);
        client->setint64(IdName::id, clientId);
        client->setstring(IdName::name, clientName);
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgFAST", request, envelope);
    }

    // A cloud counts as live while its row has modified = 0, so a row that is kept but stamped
    // otherwise is taken as deleted, just like one that is gone. The count covers the clouds of
    // the whole database, not a single id.
    static long long liveClouds() {
        return number("SELECT count(*) FROM APP_ComponentProp WHERE componentType = 1 AND modified = 0");
    }

    // Reads the members through the engine, outside any transaction of the handler. A failing read
    // is reported as a test failure but does not stop the test, which goes on with the ids
    // gathered so far. The types are fetched with the clients and dropped.
    static std::vector<std::string> nodes(long long cloudId) {
        std::list<unsigned long> clients, types;
        std::string error;
        EXPECT_EQ(ContentIndexEngine(static_cast<unsigned long long>(cloudId))
                      .getCloudClientList(clients, types, error, nullptr),
                  0)
            << error;
        std::vector<std::string> ids;
        for (unsigned long client : clients) ids.push_back(std::to_string(client));
        return ids;
    }

    // Reads the flag that a removal turns from 1 to 0 for package 1064; the client's other
    // packages are not looked at.
    static long long activeSearchPackage(int clientId) {
        return number("SELECT IsActive FROM simInstalledPackages WHERE ClientId = ?1 AND simPackageID = 1064",
                      {clientId});
    }
};

TEST_F(SearchEngineDeletion, ACloudWithoutPoliciesOrServersIsDeletedAndAudited) {
    const long long cloudId = addCloud("Retired");
    const XmlAnswer answer = deleteCloud(cloudId);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), kDone);
    EXPECT_EQ(liveClouds(), 0);
    // The entire list is compared, so this also shows that creating the cloud through the fixture
    // leaves no audit of its own.
    EXPECT_EQ(audits(), (std::vector<std::string>{"5400005A 550000DF: Search engine [Retired]"}));
}

// Policies that cannot be read refuse the deletion: the cloud stays, nothing is audited.
TEST_F(SearchEngineDeletion, PoliciesThatCannotBeReadRefuseTheDeletion) {
    const long long cloudId = addCloud("Unknown use");
    XmlAnswer answer;
    {
        // The fault lives only as long as this block, so the checks after it read an undisturbed
        // database.
        const FailingRead broken("archGroupContentIndexCloud", FailingRead::kNoTable);
        answer = deleteCloud(cloudId);
    }
    // The handler returns 0 even for a refusal; the failure travels only in the errorCode of the
    // response. Checking the result alone would miss it.
    EXPECT_EQ(answer.result, 0);
    // When the policies are unknown the text is the general one, without the cloud's name or a
    // list of policies.
    EXPECT_EQ(xmlLines(answer.xml), R"(<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to delete Search Engine." />
)");
    EXPECT_EQ(liveClouds(), 1);
    EXPECT_TRUE(audits().empty());
}

TEST_F(SearchEngineDeletion, PoliciesIndexingIntoTheCloudRefuseTheDeletion) {
    struct Case {
        std::vector<int> policies;  // the policies indexing into the cloud
        std::string names;
    };
    // Policy 1 has a row named Default, yet its expected list is empty and the deletion is refused
    // all the same. The refusal therefore depends on the index rows, not on whether the joined
    // names are non-empty.
    const std::vector<Case> cases = {
        {{5, 9}, "Gold, Silver"},
        {{1}, ""},
        {{3, 9}, ", Silver"},  // 3 has no policy row: its name is left out, its separator kept
    };
    for (const Case& c : cases) {
        // The names become part of the cloud's name, which makes each round's text distinct. For
        // {5, 9} the cloud is "Used Gold, Silver"; for {1} it is "Used " with its trailing space,
        // so two spaces precede "because".
        const long long cloudId = addCloud("Used " + c.names);
        for (int policy : c.policies)
            sql("INSERT INTO archGroupContentIndexCloud (archGroupId, cloudId) VALUES (?1, ?2)", {policy, cloudId});
        const XmlAnswer answer = deleteCloud(cloudId);
        EXPECT_EQ(answer.failure(),
                  (GenericFailure{1, "Failed to delete Search Engine Used " + c.names +
                                         " because it is in use by Storage Policies [" + c.names + "]."}));
        sql("DELETE FROM archGroupContentIndexCloud");
    }
    // Each refused cloud stays behind while the next round adds its own, so three cases leave
    // three live clouds.
    EXPECT_EQ(liveClouds(), static_cast<long long>(cases.size()));
    EXPECT_TRUE(audits().empty());
}

// A cloud with servers stays; an audit record that cannot be written is
// logged and the deletion stands, answered as done.
TEST_F(SearchEngineDeletion, ACloudWithServersStaysAndAFailedAuditIsOnlyLogged) {
    const long long served = addCloud("Served", {7});
    EXPECT_EQ(deleteCloud(served).failure(),
              (GenericFailure{1, "Cannot delete.  Clients are still associated with this Search Engine."}));
    const long long empty = addCloud("Empty");
    EvLogCapture log;
    {
        FailingWrite audit("EvGuiAudits", 1);
        EXPECT_EQ(deleteCloud(empty).failure(), kDone);
    }
    // The one cloud left is Served. Empty is gone although its audit failed, so the count of 1
    // proves both halves of the test.
    EXPECT_EQ(liveClouds(), 1);
    EXPECT_TRUE(audits().empty());
    EXPECT_TRUE(log.contains("Failed to add gui audit."));
}

TEST_F(SearchEngineDeletion, RemovingAServerMarksItsSearchPackageDeleted) {
    // Two servers are needed to show that the removal is selective: 7 leaves, 8 stays with its
    // package active.
    const long long cloudId = addCloud("Nodes", {7, 8});
    const XmlAnswer answer = removeServer(cloudId, "Nodes", 7, "node7");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), kDone);
    EXPECT_EQ(nodes(cloudId), (std::vector<std::string>{"8"}));
    EXPECT_EQ(activeSearchPackage(7), 0);
    EXPECT_EQ(number("SELECT IsActive FROM simInstalledPackages WHERE ClientId = 7 AND simPackageID = 1"), 1);
    EXPECT_EQ(activeSearchPackage(8), 1);
    // One removal writes two records, the cloud's first and the client's second; the comparison
    // depends on that order.
    EXPECT_EQ(audits(), (std::vector<std::string>{"5400005B 550000DF: Search engine [Nodes]",
                                                  "5400005B 550000CA: 0x550000CA (node7)"}));
}

TEST_F(SearchEngineDeletion, AServerWithoutClientRowIsRemovedAlone) {
    const long long cloudId = addCloud("Orphans", {8});
    // The client's row goes after the server has joined, so the cloud refers to a client that no
    // longer exists. The removal then succeeds but leaves package 1064 active, unlike the removal
    // of a client that has its row.
    sql("DELETE FROM APP_Client WHERE id = 8");
    EXPECT_EQ(removeServer(cloudId, "Orphans", 8, "gone").failure(), kDone);
    EXPECT_TRUE(nodes(cloudId).empty());
    EXPECT_EQ(activeSearchPackage(8), 1);
    EXPECT_EQ(audits(), (std::vector<std::string>{"5400005B 550000DF: Search engine [Orphans]",
                                                  "5400005B 550000CA: 0x550000CA (gone)"}));
}

TEST_F(SearchEngineDeletion, AFailingStepLeavesTheServerInItsCloud) {
    const long long cloudId = addCloud("Kept", {7});
    {
        // The write that fails is the package's, not the membership's. That the server is still in
        // its cloud afterwards shows the two changes stand or fall together.
        FailingWrite fault("simInstalledPackages", 1);
        EXPECT_EQ(removeServer(cloudId, "Kept", 7, "node7").failure(),
                  (GenericFailure{1, "Failed to delete Search Engine Client."}));
    }
    // No fault is active here: 9 was never a server of this cloud, and that alone gives the same
    // error text.
    EXPECT_EQ(removeServer(cloudId, "Kept", 9, "node9").failure(),
              (GenericFailure{1, "Failed to delete Search Engine Client."}));
    EXPECT_EQ(nodes(cloudId), (std::vector<std::string>{"7"}));
    EXPECT_EQ(activeSearchPackage(7), 1);
    EXPECT_TRUE(audits().empty());
}

TEST_F(SearchEngineDeletion, AFailedCommitOrAHeldDatabaseAnswersTheDeletionsText) {
    // Both clouds are created once and used in both rounds. The second round works only because
    // the failed first one changed nothing.
    const long long emptyCloud = addCloud("Lone");
    const long long served = addCloud("Served", {7});
    for (const bool commitFails : {true, false}) {
        // A new capture for each round keeps the first round's log line from satisfying the check
        // of the second.
        EvLogCapture log;
        XmlAnswer cloudAnswer, serverAnswer;
        if (commitFails) {
            FailingCommit refused;
            cloudAnswer = deleteCloud(emptyCloud);
            serverAnswer = removeServer(served, "Served", 7, "node7");
        } else {
            // With the database held by another lock the transaction cannot even start, whereas
            // the other branch lets the work run and fails it at the commit. The caller gets the
            // same text either way; only the log tells them apart.
            HeldDatabaseLock lock(dbPath());
            cloudAnswer = deleteCloud(emptyCloud);
            serverAnswer = removeServer(served, "Served", 7, "node7");
        }
        EXPECT_EQ(cloudAnswer.failure(), (GenericFailure{1, "Failed to delete Search Engine."})) << commitFails;
        EXPECT_EQ(serverAnswer.failure(), (GenericFailure{1, "Failed to delete Search Engine Client."})) << commitFails;
        EXPECT_TRUE(log.contains(commitFails ? "Failed to commit transaction." : "Failed to start transaction."));
    }
    EXPECT_EQ(liveClouds(), 2);
    EXPECT_EQ(nodes(served), (std::vector<std::string>{"7"}));
    EXPECT_EQ(activeSearchPackage(7), 1);
    EXPECT_TRUE(audits().empty());
}

TEST_F(SearchEngineDeletion, RefusedCallersDeleteNothingAndRaiseTheAlert) {
    const long long cloudId = addCloud("Guarded", {7});
    // Drops what the setup and the new cloud recorded, so the comparisons below see the refused
    // calls alone.
    forgetRecords();
    EXPECT_EQ(removeServer(cloudId, "Guarded", 7, "node7", 10).failure().first, 1);
    // Code 1 by itself would not prove a refusal of the caller, since Guarded has a server and a
    // permitted user would get 1 too. The alerts checked below make the difference.
    EXPECT_EQ(deleteCloud(cloudId, 10).failure().first, 1);
    EXPECT_EQ(nodes(cloudId), (std::vector<std::string>{"7"}));
    EXPECT_EQ(liveClouds(), 1);
    // The alerts are expected in the order of the calls: the server's removal came first, then the
    // cloud's deletion, each naming its own object.
    std::vector<std::string> alerts = deniedAlert("53000119", "Content Indexing Server");
    const std::vector<std::string> engine = deniedAlert("53000119", "Content Indexing Engine");
    alerts.insert(alerts.end(), engine.begin(), engine.end());
    EXPECT_EQ(recordedAlerts(), alerts);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

}  // namespace search_engine_deletion_test
