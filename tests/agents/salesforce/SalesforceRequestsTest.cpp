/*
 * Runs the connection check, the sync-database test and the discovery for Salesforce against
 * loopback peers that stand for access nodes, and checks which nodes are asked, what they receive
 * and what the caller is answered. The fixture seeds clients, properties and stored secrets, and
 * freshPeers gives each reachable node a new peer and rewrites the settings file with the new
 * ports. Peers must therefore be scripted after freshPeers and before the call. Replies name their
 * node, so the answer tells whose reply stood, while the peers' message counts tell who was asked.
 */
#include "catalogue/messages/Common.h"
#include "framework/RequestPairState.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace salesforce_requests_test {

// This runs during static initialisation, so the scale is in the environment before the first test
// starts. The final 1 replaces a value that is already set.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.004", 1);

// Each request type is followed by its reply type, one higher. A peer is scripted by the request
// type and answers with the reply type.
constexpr uint32_t kCheck = 16214, kCheckReply = 16215, kSyncDb = 16216, kSyncDbReply = 16217, kDiscover = 16218,
                   kDiscoverReply = 16219;
// The Salesforce pseudo client, its instance and backup set; access nodes
// 31-33 (release 16), 34 (release 15) and 35 (not in the client directory).
constexpr uint32_t kSfClient = 30, kInstance = 40, kBackupSet = 50, kTenant = 20;
// The ids have to stay consecutive in this order, since freshPeers finds a host name by node -
// kNode1: 34 - 31 = 3 gives "old.lan".
constexpr uint32_t kNode1 = 31, kNode2 = 32, kNode3 = 33, kOldNode = 34, kUnreachable = 35;
// Values of encryptionType on a protected text: kPlain marks the value itself, kStored the form
// that storedForm makes.
constexpr int kPlain = 1, kStored = 5;

// Gives the encrypted form in which the fixture keeps secrets in the property tables. The capacity
// is passed by address with the buffer size in it, and a result of 0 from encryptV5 counts as a
// failure of the test.
std::string storedForm(const std::string& plain) {
    char out[1024] = {};
    unsigned long capacity = sizeof out;
    EXPECT_NE(KZPassword().encryptV5(plain.c_str(), out, &capacity), 0);
    return out;
}

// Brings a secret back to plain text whatever form it arrived in, so a test can check form and
// content apart. A value that does not decrypt becomes a marker text that equals none of the
// expected secrets, so the comparison fails visibly.
std::string plainOf(const FkProtectedText& text) {
    if (text.encryptionType == kPlain) return text.value;
    char out[1024] = {};
    unsigned long capacity = sizeof out;
    return KZPassword().decrypt(text.value.c_str(), out, &capacity) ? out : "<not a stored form>";
}

// Builds a successful generic response, code 0, whose message is the text the test will look for
// in the answer.
std::string replyText(const std::string& message) {
    App::GenericResp reply;
    reply.setint64(App::GenericRespFields::errorCode, 0);
    reply.setstring(App::GenericRespFields::errorMessage, message);
    std::string xml;
    reply.serialize(xml, true);
    // The zero byte is part of the payload, as in the other scripted replies that are meant to be
    // read.
    return xml + '\0';
}

// Holds one scripted peer per reachable node and the seeded Salesforce setup that the tests share.
// Tests change peers, global parameters and rows on their way, and each test begins again from
// SetUp.
class SalesforceRequestsTest : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        // The key directory is set before storedForm is first called further down, so the secrets
        // are encrypted with this test's own directory in place.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (134, 'Cloud Apps', 'Cloud Apps')");
        seedClient(30, "sfdc").host("sfdc.lan").release(16);
        seedClient(31, "node1").host("node1.lan").release(16);
        seedClient(32, "node2").host("node2.lan").release(16);
        seedClient(33, "node3").host("node3.lan").release(16);
        seedClient(34, "old").host("old.lan").release(15);
        // Client 35 has a row like the others but gets no entry in the settings file, so attaching
        // to it fails for want of an address.
        seedClient(35, "away").host("away.lan").release(16);
        seedAgent(30, 134);
        seedAgent(31, 134);
        seedAgent(32, 134);
        seedAgent(33, 134);
        seedInstance(40, "salesforce");
        seedBackupSet(50, "sfset").status(8);
        // This row ties client 30, agent type 134, instance 40 and backup set 50 together, so the
        // ids here must match the constants above.
        seedSubclient(30, 134, 40, 50, "default");
        // The node used when a request names none: the "node 31" answers of the cases without
        // access nodes come from this row.
        instanceProperty("Backup Client Id", std::to_string(kNode1));
        // Secrets are seeded in stored form, so a test that expects a plain value at the node
        // shows that the handler decrypted it.
        instanceProperty("Consumer Secret", storedForm("consumer-secret"));
        backupSetProperty("Salesforce Password", storedForm("sf-password"));
        backupSetProperty("Salesforce API Token", storedForm("api-token"));
        // The sync database settings are kept as one serialised message inside a property. The
        // password in it has its own type, kStored, and must be given together with the value.
        App::SalesforceSyncDatabase database;
        auto* login =
            database.getObjectAccessor<Common::UserPassword>(true, App::SalesforceSyncDatabaseFields::dbLogin);
        login->setstring(Common::UserPasswordFields::userName, "syncuser");
        login->setpstringobject(Common::UserPasswordFields::password, {storedForm("sync-password"), kStored});
        std::string xml;
        database.serialize(xml, true);
        backupSetProperty("Sync Database", xml);
        // A tenant of a company whose infrastructure client is node 2.
        sql("INSERT INTO UMDSProviders (id, domainName) VALUES (3, 'tenant-company')");
        // User 20 belongs to company 3, and that company's property names client 32. A tenant's
        // check without nodes on a service provider therefore answers "node 32".
        seedUser(20, "Tenant", "tenant").company(3);
        sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrType, attrVal, created, modified, "
            "attrValInt) VALUES (3, 'SaaS Infrastructure Client', 1, '32', 0, 0, 32)");
        // The peers come last in the set-up; tests that loop over cases call this again for each
        // one.
        freshPeers();
    }
    // New peers for the nodes in the client directory.
    void freshPeers() {
        // Assigning a new peer destroys the old one with its script and its received messages, so
        // counts begin at 0. Pointers or references into an old peer must not be kept across this
        // call.
        for (uint32_t node : {kNode1, kNode2, kNode3, kOldNode}) peers[node] = std::make_unique<ClientPeer>();
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        out << "[ClientMachines]\n";
        // The order has to follow the node ids 31 to 34, because the loop below indexes this array
        // by the distance from kNode1.
        const char* hosts[] = {"node1.lan", "node2.lan", "node3.lan", "old.lan"};
        for (uint32_t node : {kNode1, kNode2, kNode3, kOldNode})
            out << hosts[node - kNode1] << " = 127.0.0.1:" << peers[node]->port() << "\n";
        // The file is closed, and so flushed, before its path is set; the ports in it are those of
        // the peers made above.
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        // The settings file and the key directory both lie in the temporary directory of the test,
        // so the process lets go of them before the base fixture is taken down.
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        BrowseFixture::TearDown();
    }

    static void instanceProperty(const std::string& name, const std::string& value) {
        // This inserts and does not replace. A test that needs another value for a seeded name has
        // to update the row, as the discovery test does for 'Backup Client Id'.
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, ?2, 1, ?3, 0, 0)",
            {kInstance, name, value});
    }
    static void backupSetProperty(const std::string& name, const std::string& value) {
        // The same form of row as for the instance, but bound to backup set 50.
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, ?2, 1, ?3, 0, 0)",
            {kBackupSet, name, value});
    }

public:
    // A node answering each request of `type` with a generic response naming it.
    void answers(uint32_t node, uint32_t type, uint32_t replyType) {
        // The node's id in the reply is what makes the source visible: an answer of "node 32" can
        // come from no other peer.
        peers[node]->on(type, {ClientPeer::single(replyType, replyText("node " + std::to_string(node)))});
    }
    // Counts the messages of every type that the peer received since freshPeers. The at() throws
    // for kUnreachable, which has no peer.
    size_t asked(uint32_t node) const { return peers.at(node)->received().size(); }

    static App::SalesforceValidateConnectionRequest checkRequest(const std::vector<uint32_t>& members,
                                                                 bool named = true) {
        App::SalesforceValidateConnectionRequest request;
        namespace F = App::SalesforceValidateConnectionRequestFields;
        // With named false the request carries neither instance nor backup set, which leaves the
        // handler without a configured node to look up.
        if (named) {
            request.getObjectAccessor<App::InstanceProperties>(true, F::instance)
                ->getObjectAccessor<KzEntities::InstanceEntity>(true, App::InstancePropertiesFields::instance)
                ->setint64(KzEntities::InstanceEntityFields::instanceId, kInstance);
            request.getObjectAccessor<App::BackupSetProperties>(true, F::backupSet)
                ->getObjectAccessor<KzEntities::BackupSetEntity>(true, App::BackupSetPropertiesFields::backupSet)
                ->setint64(KzEntities::BackupSetEntityFields::backupSetId, kBackupSet);
        }
        // An empty list of members leaves the field out of the request, so the handler has to find
        // a node by other means.
        if (!members.empty()) {
            std::vector<App::MemberServer> list;
            for (uint32_t node : members) {
                App::MemberServer member;
                member.getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity)
                    ->setint64(KzEntities::GenericEntityFields::clientId, node);
                list.push_back(member);
            }
            request.setlistobject(F::accessNodes, list);
        }
        return request;
    }
    // The Salesforce properties of the connection check a node received.
    static App::SalesforceInstanceProperties receivedProperties(const PeerMessage& message) {
        // Decodes the payload exactly as the peer got it. Levels that are absent are created empty
        // by the true arguments, so a missing secret shows as an empty value and not as a null
        // pointer.
        App::SalesforceValidateConnectionRequest request;
        EXPECT_EQ(request.unserialize(message.payload), 0);
        auto* properties =
            request
                .getObjectAccessor<App::InstanceProperties>(true,
                                                            App::SalesforceValidateConnectionRequestFields::instance)
                ->getObjectAccessor<App::CloudAppsInstanceProperties>(true, App::InstancePropertiesFields::cloudApps)
                ->getObjectAccessor<App::SalesforceInstanceProperties>(
                    true, App::CloudAppsInstancePropertiesFields::salesforceInstance);
        // The properties live inside the local request, so they are returned as a copy and stay
        // valid for the caller.
        return *properties;
    }

    GenericFailure answerOf(const XmlAnswer& answer) const {
        // Reduces an answer to its code and text, so that a case can state both as one pair.
        App::GenericResp response = answer.decode<App::GenericResp>();
        return {response.getint64(App::GenericRespFields::errorCode),
                response.getstring(App::GenericRespFields::errorMessage)};
    }

    // Keyed by node id and owned here. The member is public because the scripts of the cases are
    // plain lambdas that receive the fixture from outside.
    std::map<uint32_t, std::unique_ptr<ClientPeer>> peers;
};

// Every node in turn gets the check, and the last reply stands; a node that
// cannot be reached is passed over, a failed receive or a time-out ends the
// loop; without nodes the service provider's infrastructure client serves.
TEST_F(SalesforceRequestsTest, TheConnectionCheckGoesToEveryAccessNode) {
    struct Case {
        const char* what;
        // The order matters, since nodes are asked in this order and the last reply that was read
        // is the answer.
        std::vector<uint32_t> members;
        bool named, serviceProvider;
        uint32_t user;
        // Sets up the peers for one case; it runs after freshPeers, which would otherwise throw
        // the script away.
        std::function<void(SalesforceRequestsTest&)> script;
        GenericFailure answer;
        std::vector<size_t> asked;  // nodes 1, 2, 3
    } cases[] = {
        {"two nodes answer",
         {kNode1, kNode2},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) {
             // Both nodes answer, and the expected text is "node 32" because node 2 stands second
             // in the list.
             t.answers(kNode1, kCheck, kCheckReply), t.answers(kNode2, kCheck, kCheckReply);
         },
         {0, "node 32"},
         {1, 1, 0}},
        {"the second is not attachable",
         {kNode1, kUnreachable},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) { t.answers(kNode1, kCheck, kCheckReply); },
         {0, "node 31"},
         {1, 0, 0}},
        {"the second of three never answers",
         {kNode1, kNode3, kNode2},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) {
             // Node 3 gets no script and lets the receive time out. Node 2 could answer but comes
             // after it, so its count stays 0 and the reply of node 1 is not used either.
             t.answers(kNode1, kCheck, kCheckReply), t.answers(kNode2, kCheck, kCheckReply);
         },
         {1, "Failed to receive response from proxy client"},
         {1, 0, 1}},
        {"the session breaks before a reply",
         {kNode1},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) { t.peers[kNode1]->on(kCheck, {ClientPeer::hangUp()}); },
         {1, "Timeout waiting for response"},
         {1, 0, 0}},
        {"the instance's configured node",
         {},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) { t.answers(kNode1, kCheck, kCheckReply); },
         {0, "node 31"},
         {1, 0, 0}},
        {"an old node only",
         {kOldNode},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest&) {},
         {1, "Failed to process validate connection request."},
         {0, 0, 0}},
        {"no node in a plain Halvorn",
         {},
         false,
         false,
         kTenant,
         [](SalesforceRequestsTest&) {},
         {1, "Proxy client information is not found in the request"},
         {0, 0, 0}},
        {"no node in a service-provider Halvorn",
         {},
         false,
         true,
         kTenant,
         [](SalesforceRequestsTest& t) { t.answers(kNode2, kCheck, kCheckReply); },
         {0, "node 32"},
         {0, 1, 0}},
        {"a reply that does not decode",
         {kNode1},
         true,
         false,
         kAdmin,
         [](SalesforceRequestsTest& t) {
             // The explicit length of 8 keeps the zero byte after the seven letters; without it
             // the string would end before that byte.
             t.peers[kNode1]->on(kCheck, {ClientPeer::single(kCheckReply, std::string("garbage\0", 8))});
         },
         {1, "The reply of the proxy client could not be read"},
         {1, 0, 0}},
        {"no right on the instance", {kNode1}, true, false, kAlice, [](SalesforceRequestsTest&) {}, {1, ""}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // The flag is set in every case, so a case for a plain installation does not inherit the
        // value of the one before.
        ASSERT_EQ(KZGlobalParam().setMSPHalvorn(c.serviceProvider), 0);
        c.script(*this);
        Envelope env;
        env->userId = c.user;
        const XmlAnswer answer = callXml("onMsgSFValidateConnectionReq", checkRequest(c.members, c.named), env);
        // Result 1 is expected just for the refused right. The other failures answer result 0 and
        // report their error code inside the response.
        EXPECT_EQ(answer.result, c.user == kAlice ? 1 : 0);
        const GenericFailure got = answerOf(answer);
        EXPECT_EQ(got.first, c.answer.first);
        // For the refused user the test asks that some text is given and leaves its wording open.
        if (c.user == kAlice)
            EXPECT_FALSE(got.second.empty());
        else
            EXPECT_EQ(got.second, c.answer.second);
        // The counts catch what the answer cannot show, such as a node that was asked although a
        // later reply replaced its own.
        EXPECT_EQ((std::vector<size_t>{asked(kNode1), asked(kNode2), asked(kNode3)}), c.asked);
    }
}

// Without a node, a service-provider Halvorn asks the caller's organisation
// for its client: an organisation that cannot be read, or whose answer is no
// infrastructure record, fails the check and asks no node. Read whole.
TEST_F(SalesforceRequestsTest, AnOrganisationThatCannotBeReadFailsTheCheck) {
    // One setting serves both cases, since neither of them changes it.
    ASSERT_EQ(KZGlobalParam().setMSPHalvorn(true), 0);
    struct Case {
        const char* what;
        // A value other than 0 makes the replaced procedure fail with the error "refused"; 0 makes
        // it return the row below.
        int code;         // the procedure's result
        // In the second case this is a tag that is never closed, so the procedure succeeds and
        // decoding its row fails.
        const char* xml;  // its one row's text
        const char* outcome;
    } cases[] = {
        {"the procedure fails", 5, "", R"(answer: xml, result 587203847
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
log:
error EvAppMgr::onMsgSFValidateConnectionReq: Failed to get response from SFGetSaaSOrgInfrastructure. UserId [20], Error [refused]
)"},
        {"no infrastructure record", 0, "<NotAnInfrastructure", R"(answer: xml, result 587203847
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
log:
error EvAppMgr::onMsgSFValidateConnectionReq: Unserialize failed for [<?xml version='1.0' encoding='utf-8' ?><NotAnInfrastructure]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // The replacement is a named object so that it lives until the end of the iteration, past
        // the call. Its lambda holds c by reference, which stays valid for the same time.
        const ReplacedProcedure organisation("SFGetSaaSOrgInfrastructure",
                                             [&c](ProcedureCall& call, std::string* error) {
                                                 if (c.code != 0) {
                                                     // The caller may pass no place for the error text,
                                                     // so the pointer is tested before use.
                                                     if (error) *error = "refused";
                                                     return c.code;
                                                 }
                                                 // The result is one row with one column, which holds
                                                 // the record as text.
                                                 call.result = {{DbValue(std::string(c.xml))}};
                                                 return 0;
                                             });
        Envelope env;
        // The tenant's id, 20, is part of the log line expected when the procedure fails.
        env->userId = kTenant;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSFValidateConnectionReq", checkRequest({}, false), env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The outcome text does not show whether a node was asked, so the counts are checked on
        // their own.
        EXPECT_EQ((std::vector<size_t>{asked(kNode1), asked(kNode2), asked(kNode3)}), (std::vector<size_t>{0, 0, 0}));
    }
}

// A node before service pack 9 (or without a package row) reads the consumer
// secret and the API token as plain values, a later one in the stored form;
// the password always goes in its stored form; secrets the console sent reach
// a current node as sent. No secret reaches the log.
TEST_F(SalesforceRequestsTest, SecretsGoInTheFormTheNodeReads) {
    struct Case {
        const char* what;
        // A null pointer stands for a node without any package row, which the first two cases
        // expect to be treated like service pack 8.
        const char* servicePack;  // the node's package row, none when null
        bool given;               // the console sent all three secrets
        // The form expected for both the consumer secret and the API token at the node. The
        // password is checked separately, since it does not follow the service pack.
        int secretType;
        std::string secret, token;
        // The default lets most rows leave this out. The last row sends stored secrets to a node
        // at service pack 8 and expects them there in plain form.
        int givenType = kPlain;  // the form the console sent them in
    } cases[] = {
        {"service pack 8", "8", false, kPlain, "consumer-secret", "api-token"},
        {"no package row", nullptr, false, kPlain, "consumer-secret", "api-token"},
        {"service pack 9", "9", false, kStored, "consumer-secret", "api-token"},
        {"all three given to a current node", "9", true, kPlain, "given-secret", "given-token"},
        {"all three given stored to an old node", "8", true, kPlain, "given-secret", "given-token", kStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // Clearing the table keeps the package row of the case before from deciding the form in
        // this one, and the case without a row depends on it.
        sql("DELETE FROM simInstalledPackages");
        if (c.servicePack)
            sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive) VALUES (31, 1, ?1, 1)",
                {std::stoll(c.servicePack)});
        answers(kNode1, kCheck, kCheckReply);
        App::SalesforceValidateConnectionRequest request = checkRequest({kNode1});
        // Without this block the request carries no secrets, and those the node receives come from
        // the seeded properties.
        if (c.given) {
            auto* salesforce = request
                                   .getObjectAccessor<App::InstanceProperties>(
                                       true, App::SalesforceValidateConnectionRequestFields::instance)
                                   ->getObjectAccessor<App::CloudAppsInstanceProperties>(
                                       true, App::InstancePropertiesFields::cloudApps)
                                   ->getObjectAccessor<App::SalesforceInstanceProperties>(
                                       true, App::CloudAppsInstancePropertiesFields::salesforceInstance);
            // Puts a secret in the form the case asks for and labels it with the matching type, so
            // value and type cannot disagree.
            const auto given = [&](const std::string& plain) {
                return FkProtectedText{c.givenType == kStored ? storedForm(plain) : plain, c.givenType};
            };
            salesforce->setpstringobject(App::SalesforceInstancePropertiesFields::consumerSecret,
                                         given("given-secret"));
            auto* connection = salesforce->getObjectAccessor<App::SalesforceConnectionProperties>(
                true, App::SalesforceInstancePropertiesFields::connection);
            connection->setpstringobject(App::SalesforceConnectionPropertiesFields::apiToken, given("given-token"));
            connection->getObjectAccessor<Common::UserPassword>(true, App::SalesforceConnectionPropertiesFields::login)
                ->setpstringobject(Common::UserPasswordFields::password, given("given-password"));
        }
        Envelope env;
        env->userId = kAdmin;
        // The capture begins after the request is built, so what it holds comes from the call.
        EvLogCapture log;
        // The answer is not looked at; this test is about what arrived at the node.
        callXml("onMsgSFValidateConnectionReq", request, env);
        // The assertion has to come before received()[0], which needs at least one message.
        ASSERT_EQ(asked(kNode1), 1u);
        // The references taken below point into this object, so it has to stay alive until the
        // last of them is compared.
        App::SalesforceInstanceProperties sent = receivedProperties(peers[kNode1]->received()[0]);
        const FkProtectedText& secret =
            sent.getpstringobjectByRef(App::SalesforceInstancePropertiesFields::consumerSecret);
        auto* connection = sent.getObjectAccessor<App::SalesforceConnectionProperties>(
            true, App::SalesforceInstancePropertiesFields::connection);
        const FkProtectedText& token =
            connection->getpstringobjectByRef(App::SalesforceConnectionPropertiesFields::apiToken);
        const FkProtectedText& password =
            connection->getObjectAccessor<Common::UserPassword>(true, App::SalesforceConnectionPropertiesFields::login)
                ->getpstringobjectByRef(Common::UserPasswordFields::password);
        EXPECT_EQ(secret.encryptionType, c.secretType);
        EXPECT_EQ(token.encryptionType, c.secretType);
        // Comparing the plain text shows that the secret survived the change of form, which the
        // type alone would not show.
        EXPECT_EQ(plainOf(secret), c.secret);
        EXPECT_EQ(plainOf(token), c.token);
        // A password from the backup set arrives as kStored even at an old node, whereas one given
        // by the console keeps the type it was sent with.
        EXPECT_EQ(password.encryptionType, c.given ? c.givenType : kStored) << "a given password goes as it came";
        EXPECT_EQ(plainOf(password), c.given ? "given-password" : "sf-password");
        // This proves that the capture took in the sending of the request, so the absence of the
        // secrets below means something.
        EXPECT_TRUE(log.contains("Validate connection request sent to client ["));
        for (const char* plain : {"consumer-secret", "api-token", "sf-password", "given-secret", "given-token"})
            EXPECT_FALSE(log.contains(plain)) << plain;
    }
}

// The sync-database test fills the login's password from the backup set, or
// goes without one; each node once, the client the subclient names first.
TEST_F(SalesforceRequestsTest, TheSyncDatabaseTestCompletesItsLogin) {
    struct Case {
        const char* what;
        // When false, the handler has no backup set to take user name and password from, and the
        // node must still be asked.
        bool backupSetNamed;
        std::string password;  // the one the node receives, plain
    } cases[] = {
        {"filled from the backup set", true, "sync-password"},
        {"no password and no backup set", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // Just node 2 gets a script, so the expected answer can come from nowhere but the client
        // named by the subclient.
        answers(kNode2, kSyncDb, kSyncDbReply);
        App::SalesforceSyncDbTestConnectionRequest request;
        namespace F = App::SalesforceSyncDbTestConnectionRequestFields;
        request.getObjectAccessor<App::SubClientInfo>(true, F::subclient)
            ->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
            ->setint64(KzEntities::SubClientEntityFields::clientId, kNode2);
        // The backup set leads the handler to the "Sync Database" property, from which it
        // completes the login it sends.
        if (c.backupSetNamed)
            request.getObjectAccessor<App::BackupSetProperties>(true, F::backupSet)
                ->getObjectAccessor<KzEntities::BackupSetEntity>(true, App::BackupSetPropertiesFields::backupSet)
                ->setint64(KzEntities::BackupSetEntityFields::backupSetId, kBackupSet);
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgSFSyncDbTestConnectionReq", request, env);
        EXPECT_EQ(answerOf(answer), (GenericFailure{0, "node 32"}));
        // One message means that the node was not asked a second time under another rule for
        // finding nodes.
        ASSERT_EQ(asked(kNode2), 1u);
        EXPECT_EQ(peers[kNode2]->received()[0].messageType, kSyncDb);
        App::SalesforceSyncDbTestConnectionRequest sent;
        ASSERT_EQ(sent.unserialize(peers[kNode2]->received()[0].payload), 0);
        // The true arguments create levels that are absent, so the case without a backup set ends
        // at an empty login and not at a null pointer.
        auto* login = sent.getObjectAccessor<App::BackupSetProperties>(true, F::backupSet)
                          ->getObjectAccessor<App::CloudAppsBackupSetProperties>(
                              true, App::BackupSetPropertiesFields::cloudAppsBackupSet)
                          ->getObjectAccessor<App::SalesforceConnectionProperties>(
                              true, App::CloudAppsBackupSetPropertiesFields::salesforceConnection)
                          ->getObjectAccessor<App::SalesforceSyncDatabase>(
                              true, App::SalesforceConnectionPropertiesFields::syncDatabase)
                          ->getObjectAccessor<Common::UserPassword>(true, App::SalesforceSyncDatabaseFields::dbLogin);
        const FkProtectedText& password = login->getpstringobjectByRef(Common::UserPasswordFields::password);
        // An empty value counts as no password. Passing it to plainOf would put it through
        // decryption unless its type were kPlain.
        EXPECT_EQ(password.value.empty() ? std::string() : plainOf(password), c.password);
        // The user name shows whether the whole login was filled in, and not the password alone.
        EXPECT_EQ(login->getstring(Common::UserPasswordFields::userName), c.backupSetNamed ? "syncuser" : "");
    }
}

// Discovery goes to the instance's configured node with the request as it
// came and answers the node's reply; without an instance id nothing is sent.
TEST_F(SalesforceRequestsTest, DiscoveryAsksTheConfiguredNode) {
    struct Case {
        const char* what;
        // With 0 the id is left out of the request altogether.
        uint32_t instance;
        GenericFailure failure;  // {0, ""}: the node's reply is the answer
    } cases[] = {
        {"with the instance", kInstance, {0, ""}},
        {"without instance id", 0, {1, "Instance information is not found in the request"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        App::SalesforceDiscoverResp reply;
        reply.setstring("objects", 3, 3);
        std::string replyXml;
        reply.serialize(replyXml, true);
        // The peer can answer in both cases, so a count of 0 in the second one means that the
        // handler sent nothing.
        peers[kNode1]->on(kDiscover, {ClientPeer::single(kDiscoverReply, replyXml + '\0')});
        App::SalesforceDiscoverRequest request;
        auto* entity =
            request.getObjectAccessor<App::SubClientInfo>(true, App::SalesforceDiscoverRequestFields::subclient)
                ->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity);
        if (c.instance) entity->setint64(KzEntities::SubClientEntityFields::instanceId, c.instance);
        std::string requestXml;
        // The text is made here and passed on as it is, which allows the comparison with the
        // node's payload byte for byte.
        request.serialize(requestXml, false);
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXmlText("onMsgSFDiscoverReq", requestXml, env);
        // A request without an instance is still result 0; its failure is told in the response
        // part of the answer.
        EXPECT_EQ(answer.result, 0);
        App::SalesforceDiscoverResp response = answer.decode<App::SalesforceDiscoverResp>();
        // With false an absent part gives null. A successful discovery must have no generic part,
        // as the node's reply is the complete answer.
        auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::SalesforceDiscoverRespFields::response);
        if (c.failure.first == 0) {
            EXPECT_EQ(generic, nullptr);
            EXPECT_EQ(response, reply);
            ASSERT_EQ(asked(kNode1), 1u);
            EXPECT_EQ(peers[kNode1]->received()[0].payload, requestXml);
        } else {
            ASSERT_NE(generic, nullptr);
            EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), c.failure.first);
            EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), c.failure.second);
            EXPECT_EQ(asked(kNode1), 0u);
        }
    }
}

// A reply of a kind that no request waits for is kept and sets nothing; a
// request that does not decode answers the message id itself.
TEST_F(SalesforceRequestsTest, StrayRepliesAndUndecodableRequests) {
    MessageInfo info;
    const std::string text = "stray reply";
    // The copy takes the closing zero byte along, and the length counts it: 11 characters and 1
    // give 12.
    std::memcpy(info.body, text.c_str(), text.size() + 1);
    info.bodyLength = static_cast<uint32_t>(text.size() + 1);
    // The handler is called directly and without a request under way, so there is no event for it
    // to signal.
    TopologyHandlers::of(WholeApp().app()).onMsgRetSFValidateConnection(&info);
    EXPECT_EQ(sfConnectionStatusResp, text);
    EXPECT_EQ(hSfStatusResponse, nullptr);
    // The text is held outside this test, so it is emptied here for the tests that follow.
    sfConnectionStatusResp.clear();

    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer answer =
        callXmlText("onMsgSFValidateConnectionReq", "<App_SalesforceValidateConnectionRequest", env);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer).first, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    // The hook makes message initialisation fail for as long as it is on, so it encloses this one
    // call. It is switched off before answerOf, which needs working messages to decode the answer.
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer uninitialized = callXml("onMsgSFValidateConnectionReq", checkRequest({kNode1}), env);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(answerOf(uninitialized).first, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR);
}

// Discovery through a configured node that cannot serve it: an old node, one
// outside the client directory, one that never answers, one that breaks the
// session and one whose reply does not decode; each run read whole.
TEST_F(SalesforceRequestsTest, DiscoveryThroughANodeThatCannotServeIt) {
    struct Case {
        const char* what;
        // Written over the instance's configured node for the length of the case.
        uint32_t node;
        // Three cases do nothing here. The old node and the unreachable one are not asked, and the
        // silent one must have no reply.
        std::function<void(SalesforceRequestsTest&)> script;
        // The complete text of answer, changed rows and log. A case without a "log:" part expects
        // no error to be logged.
        const char* outcome;
    };
    const Case cases[] = {
        {"an old node", kOldNode, [](SalesforceRequestsTest&) {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp>
  <response errorCode="1" errorMessage="Clients older than v11 are not supported for Salesforce" />
</App_SalesforceDiscoverResp>
rows: none
records: none
)"},
        {"a node outside the directory", kUnreachable, [](SalesforceRequestsTest&) {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp>
  <response errorCode="1" errorMessage="Unable to contact proxy client" />
</App_SalesforceDiscoverResp>
rows: none
records: none
log:
error AttemptSessionAttach: Cannot reach client [35] at [away.lan*away*0*0]: 0x80070057 client machine 'away.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvAppMgr::onMsgSFDiscoverReq: AttemptSessionAttach Failed
)"},
        {"a node that never answers", kNode3, [](SalesforceRequestsTest&) {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp>
  <response errorCode="1" errorMessage="Failed to receive response from proxy client" />
</App_SalesforceDiscoverResp>
rows: none
records: none
log:
error ReadResponseFromKzsession: ulMessageType = [0], dataWasReceived = [0]
error EvAppMgr::onMsgSFDiscoverReq: Failed to receive response from proxy client [33]
)"},
        {"a session broken before the reply", kNode1,
         [](SalesforceRequestsTest& t) { t.peers[kNode1]->on(kDiscover, {ClientPeer::hangUp()}); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp>
  <response errorCode="1" errorMessage="Timeout waiting for response" />
</App_SalesforceDiscoverResp>
rows: none
records: none
log:
error ReadResponseFromKzsession: receiveMessage failed with Error [0x80072746 the client machine closed the session [ReceiveXDRMessage at CKzNetwork:110]]
)"},
        {"a reply that does not decode", kNode1,
         [](SalesforceRequestsTest& t) {
             // The same undecodable bytes as in the connection check. The exchange succeeds and
             // the decoding fails, so an error is answered and none is logged.
             t.peers[kNode1]->on(kDiscover, {ClientPeer::single(kDiscoverReply, std::string("garbage\0", 8))});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp>
  <response errorCode="1" errorMessage="The reply of the proxy client could not be read" />
</App_SalesforceDiscoverResp>
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // The row exists from SetUp, so it is changed in place. Inserting would leave two values
        // for the same name.
        sql("UPDATE APP_InstanceProp SET attrVal = ?1 WHERE componentNameId = ?2 AND attrName = 'Backup Client Id'",
            {std::to_string(c.node), kInstance});
        c.script(*this);
        App::SalesforceDiscoverRequest request;
        request.getObjectAccessor<App::SubClientInfo>(true, App::SalesforceDiscoverRequestFields::subclient)
            ->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
            ->setint64(KzEntities::SubClientEntityFields::instanceId, kInstance);
        Envelope env;
        env->userId = kAdmin;
        // Taken after the update above, so that the change to the configured node is not counted
        // among the handler's own.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSFDiscoverReq", request, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// The sync-database test finds its nodes by the first rule that applies: the
// access nodes of the request, else the subclient's client, else the node of
// the backup set's instance; with none it sends nothing. Each run read whole.
TEST_F(SalesforceRequestsTest, TheSyncDatabaseTestFindsItsNodes) {
    namespace F = App::SalesforceSyncDbTestConnectionRequestFields;
    struct Case {
        const char* what;
        std::vector<uint32_t> members;
        // With 0 the instance id is left out although the backup set id is still sent, and the
        // expected result is that no node is found.
        uint32_t instance;
        const char* outcome;
        // In the first case the list is node 3, then node 2: both are asked, which gives {0, 1,
        // 1}, and the answer is that of node 2.
        std::vector<size_t> asked;  // nodes 1, 2, 3
    };
    const Case cases[] = {
        {"the request's access nodes",
         {kNode3, kNode2},
         kInstance,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="node 32" />
rows: none
records: none
)",
         {0, 1, 1}},
        {"the node of the backup set's instance",
         {},
         kInstance,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="node 31" />
rows: none
records: none
)",
         {1, 0, 0}},
        {"no node at all",
         {},
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Proxy client information can&apos;t be retrieved from request message" />
rows: none
records: none
log:
error EvAppMgr::onMsgSFSyncDbTestConnectionReq: Proxy client information can't be retrieved from request message
)",
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPeers();
        // All three nodes can answer, so which one does depends on the handler's choice and not on
        // the script.
        for (uint32_t node : {kNode1, kNode2, kNode3}) answers(node, kSyncDb, kSyncDbReply);
        App::SalesforceSyncDbTestConnectionRequest request;
        auto* backupSet =
            request.getObjectAccessor<App::BackupSetProperties>(true, F::backupSet)
                ->getObjectAccessor<KzEntities::BackupSetEntity>(true, App::BackupSetPropertiesFields::backupSet);
        backupSet->setint64(KzEntities::BackupSetEntityFields::backupSetId, kBackupSet);
        if (c.instance) backupSet->setint64(KzEntities::BackupSetEntityFields::instanceId, c.instance);
        // The access nodes are added while the instance id is present too, so the first case shows
        // that the request's list goes before the instance's node.
        if (!c.members.empty()) {
            std::vector<App::MemberServer> list;
            for (uint32_t node : c.members) {
                App::MemberServer member;
                member.getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity)
                    ->setint64(KzEntities::GenericEntityFields::clientId, node);
                list.push_back(member);
            }
            request.setlistobject(F::accessNodes, list);
        }
        Envelope env;
        env->userId = kAdmin;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSFSyncDbTestConnectionReq", request, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // A node that was asked without need would change these counts even when the answer is the
        // expected one.
        EXPECT_EQ((std::vector<size_t>{asked(kNode1), asked(kNode2), asked(kNode3)}), c.asked);
    }
}

// A connection check whose instance properties name a proxy server goes to
// that proxy alone, not to the instance's configured node.
TEST_F(SalesforceRequestsTest, TheConnectionCheckTakesTheRequestsProxyServer) {
    // Both the configured node and the proxy are able to answer, so "node 33" shows a choice and
    // not a fallback.
    answers(kNode1, kCheck, kCheckReply);
    answers(kNode3, kCheck, kCheckReply);
    // The request names the instance, whose configured node is 31, and has no access nodes that
    // could take precedence.
    App::SalesforceValidateConnectionRequest request = checkRequest({});
    KzEntities::ClientEntity proxy;
    proxy.setint64(KzEntities::ClientEntityFields::clientId, kNode3);
    request.getObjectAccessor<App::InstanceProperties>(true, App::SalesforceValidateConnectionRequestFields::instance)
        ->getObjectAccessor<App::CloudAppsInstanceProperties>(true, App::InstancePropertiesFields::cloudApps)
        ->getObjectAccessor<App::GeneralCloudProperties>(true,
                                                         App::CloudAppsInstancePropertiesFields::generalCloudProperties)
        ->setlistobject(App::GeneralCloudPropertiesFields::proxyServers, std::vector<KzEntities::ClientEntity>{proxy});
    Envelope env;
    env->userId = kAdmin;
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = callXml("onMsgSFValidateConnectionReq", request, env);
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="node 33" />
rows: none
records: none
)");
    // Node 1 at 0 is the point of the test: the configured node is not asked in addition to the
    // proxy.
    EXPECT_EQ((std::vector<size_t>{asked(kNode1), asked(kNode2), asked(kNode3)}), (std::vector<size_t>{0, 0, 1}));
}

// The connection check through two nodes and through the instance's
// configured node, and the discovery, each with its reads denied in turn:
// what each answers when a read fails.
TEST_F(SalesforceRequestsTest, EachReadDeniedInTurn) {
    // The peers are scripted once for all the runs below, because the sweep repeats each request
    // many times and the scripts serve every repetition.
    answers(kNode1, kCheck, kCheckReply);
    answers(kNode2, kCheck, kCheckReply);
    // The reply is an empty discovery response, so a whole run answers with an empty element and
    // an error stands out in the comparison.
    peers[kNode1]->on(kDiscover,
                      {ClientPeer::single(kDiscoverReply, std::string("<App_SalesforceDiscoverResp/>") + '\0')});
    App::SalesforceDiscoverRequest discovery;
    discovery.getObjectAccessor<App::SubClientInfo>(true, App::SalesforceDiscoverRequestFields::subclient)
        ->getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kInstance);
    // These strings are declared outside the cases because the cases refer to them and do not copy
    // them.
    std::string discoveryXml, twoNodes, configured;
    discovery.serialize(discoveryXml, false);
    checkRequest({kNode1, kNode2}).serialize(twoNodes, false);
    checkRequest({}).serialize(configured, false);
    struct Case {
        const char* what;
        const char* handler;
        // A reference, so the string it names must outlive the table.
        const std::string& request;
        const char* outcome;
    };
    // An outcome gives the whole run first and then one entry for each read denied. Lines marked -
    // are lost against the whole run and lines marked + are added; "as read 6" means the same
    // difference as there. In the first case read 18 concerns client 32: that node is passed over,
    // so "node 31" stands in place of "node 32".
    const Case cases[] = {
        {"the check through two nodes", "onMsgSFValidateConnectionReq", twoNodes, R"(whole, 19 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="node 32" />
rows: none
records: none
read 1 APP_Application: as the whole run
read 2 APP_Application: as the whole run
read 3 UMUsers:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSFValidateConnectionReq: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_Application: as the whole run
read 5 APP_Client: as the whole run
read 6 simInstalledPackages: as the whole run
read 7 APP_InstanceName: as the whole run
read 8 APP_Application: as the whole run
read 9 APP_InstanceProp: as the whole run
read 10 APP_BackupSetName: as the whole run
read 11 APP_BackupSetName: as the whole run
read 12 APP_Application: as the whole run
read 13 APP_BackupSetProp: as the whole run
read 14 APP_Client: the whole run but
  + log:
  + error ShouldTalkToKZD: Unable to determine releaseId of client [31]
read 15 APP_Client: the whole run but
  + log:
  + error AttemptSessionAttach: No network host name for client [31]
read 16 APP_Client: as the whole run
read 17 simInstalledPackages: as the whole run
read 18 APP_Client: the whole run but
  - <App_GenericResp errorCode="0" errorMessage="node 32" />
  + <App_GenericResp errorCode="0" errorMessage="node 31" />
  + log:
  + error ShouldTalkToKZD: Unable to determine releaseId of client [32]
read 19 APP_Client: the whole run but
  - <App_GenericResp errorCode="0" errorMessage="node 32" />
  + <App_GenericResp errorCode="0" errorMessage="node 31" />
  + log:
  + error AttemptSessionAttach: No network host name for client [32]
)"},
        {"the check through the configured node", "onMsgSFValidateConnectionReq", configured, R"(whole, 19 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="node 31" />
rows: none
records: none
read 1 APP_Application: as the whole run
read 2 APP_Application: as the whole run
read 3 UMUsers:
answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSFValidateConnectionReq: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 APP_InstanceName: the whole run but
  - <App_GenericResp errorCode="0" errorMessage="node 31" />
  + <App_GenericResp errorCode="1" errorMessage="Proxy client information is not found in the request" />
read 7 APP_Application: as read 6 APP_InstanceName
read 8 APP_InstanceProp: as read 6 APP_InstanceName
read 9 APP_Client: as the whole run
read 10 simInstalledPackages: as the whole run
read 11 APP_InstanceName: as the whole run
read 12 APP_Application: as the whole run
read 13 APP_InstanceProp: as the whole run
read 14 APP_BackupSetName: as the whole run
read 15 APP_BackupSetName: as the whole run
read 16 APP_Application: as the whole run
read 17 APP_BackupSetProp: as the whole run
read 18 APP_Client: the whole run but
  - <App_GenericResp errorCode="0" errorMessage="node 31" />
  + <App_GenericResp errorCode="1" errorMessage="Failed to process validate connection request." />
  + log:
  + error ShouldTalkToKZD: Unable to determine releaseId of client [31]
read 19 APP_Client: the whole run but
  - <App_GenericResp errorCode="0" errorMessage="node 31" />
  + <App_GenericResp errorCode="1" errorMessage="Failed to process validate connection request." />
  + log:
  + error AttemptSessionAttach: No network host name for client [31]
)"},
        {"the discovery", "onMsgSFDiscoverReq", discoveryXml, R"(whole, 8 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SalesforceDiscoverResp />
rows: none
records: none
read 1 APP_Application: as the whole run
read 2 APP_Application: as the whole run
read 3 UMUsers: the whole run but
  - <App_SalesforceDiscoverResp />
  + <App_SalesforceDiscoverResp>
  +   <response errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  + </App_SalesforceDiscoverResp>
  + log:
  + error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
  + error EvAppMgr::onMsgSFDiscoverReq: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_InstanceName: the whole run but
  - <App_SalesforceDiscoverResp />
  + <App_SalesforceDiscoverResp>
  +   <response errorCode="1" errorMessage="Clients older than v11 are not supported for Salesforce" />
  + </App_SalesforceDiscoverResp>
read 5 APP_Application: as read 4 APP_InstanceName
read 6 APP_InstanceProp: as read 4 APP_InstanceName
read 7 APP_Client: the whole run but
  - <App_SalesforceDiscoverResp />
  + <App_SalesforceDiscoverResp>
  +   <response errorCode="1" errorMessage="Clients older than v11 are not supported for Salesforce" />
  + </App_SalesforceDiscoverResp>
  + log:
  + error ShouldTalkToKZD: Unable to determine releaseId of client [31]
read 8 APP_Client: the whole run but
  - <App_SalesforceDiscoverResp />
  + <App_SalesforceDiscoverResp>
  +   <response errorCode="1" errorMessage="Unable to contact proxy client" />
  + </App_SalesforceDiscoverResp>
  + log:
  + error AttemptSessionAttach: No network host name for client [31]
  + error EvAppMgr::onMsgSFDiscoverReq: AttemptSessionAttach Failed
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sweep for each case, so the numbering of the reads begins again at 1.
        DeniedReadsSweep sweep;
        // The function handed over must behave alike on every call, since its reads are matched by
        // their number. It therefore builds its own envelope and changes nothing that a later run
        // would see.
        EXPECT_EQ(sweep.everyRead([&] {
            Envelope env;
            env->userId = kAdmin;
            const XmlAnswer answer = callXmlText(c.handler, c.request, env);
            // Just the answer is returned; the parts on rows, records and log in the expected
            // texts are added by the sweep.
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace salesforce_requests_test
