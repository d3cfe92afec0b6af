// The discovery of a DAG through a scripted discovery peer (the name server,
// or the proxy client when one is named): the account it is asked with,
// the member servers of a DAG pseudo client after its settings are stored,
// and its Exchange databases.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/ExchangeDiscovery.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace dag_discovery_test {

namespace Entity = KzEntities::ClientEntityFields;
namespace Member = Jov::DAGMemberServerFields;
namespace Discover = Jov::DAGDiscoverReqFields;
namespace Update = Jov::UpdateDAGMemberServersReqFields;

constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;
constexpr unsigned long kExchangeClient = 5;

Common::UserPassword account(const std::string& user, const std::string& password) {
    Common::UserPassword credentials;
    credentials.setstring(Common::UserPasswordFields::userName, user);
    credentials.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
    return credentials;
}

KzEntities::ClientEntity client(unsigned long id, const std::string& name = "") {
    KzEntities::ClientEntity entity;
    entity.setint64(Entity::clientId, static_cast<long long>(id));
    if (!name.empty()) entity.setstring(Entity::clientName, name);
    return entity;
}

GenericFailure failureOf(unsigned long message) { return {1, EvEvent().evPrintf(message)}; }

// What a discovery peer was asked: the operation, the Halvorn and the DAG
// client, the name server, the user name, the password opened from its
// stored form and the DAG name.
struct Asked {
    uint64_t operation = 0, halvorn = 0, dagClient = 0;
    std::vector<std::string> texts;
};

Asked askedOf(const PeerMessage& message) {
    Asked asked;
    uint64_t* numbers[] = {&asked.operation, &asked.halvorn, &asked.dagClient};
    for (size_t i = 0; i < 3; ++i)
        for (size_t b = 0; b < 8; ++b)
            *numbers[i] = *numbers[i] << 8 | static_cast<unsigned char>(message.payload[i * 8 + b]);
    size_t at = 24;
    while (at < message.payload.size()) {
        const size_t end = message.payload.find('\0', at);
        asked.texts.push_back(message.payload.substr(at, end - at));
        at = end + 1;
    }
    if (asked.texts.size() == 4) asked.texts[2] = openPassword(asked.texts[2]);
    return asked;
}

// The peer's answer: its status, then the response's text.
PeerReply answer(uint32_t status, const std::string& text) {
    return ClientPeer::single(ExchangeDiscovery::kRequest + 1, ClientPeer::be32(status) + text + std::string(1, '\0'));
}

std::string textOf(const FkMessageBase& message) {
    std::string text;
    EXPECT_EQ(message.serialize(text, true), 0);
    return text;
}

Jov::DAGDiscoverResp discovered(const std::string& dagName) {
    Jov::DAGDiscoverResp response;
    response.setstring(Jov::DAGDiscoverRespFields::dagName, dagName);
    return response;
}

std::vector<Jov::DAGMemberServer> membersNamed(const std::vector<std::string>& names) {
    std::vector<Jov::DAGMemberServer> members;
    for (const std::string& name : names) members.emplace_back().setstring(Member::hostName, name);
    return members;
}

class DagDiscoveryTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(5, "ex1").host("ex1.lan");
        seedClient(20, "proxy").host("proxy.lan");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, enabled) VALUES "
            "(3, 'corp', 'dc.corp', 'corp\\svc', ?1, 1)",
            {sealPassword("provider-secret")});
        std::ofstream(tempDir().file("platform.ini")) << "[ClientMachines]\ndc.corp = 127.0.0.1:" << nameServer.port()
                                                      << "\nproxy.lan = 127.0.0.1:" << proxy.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
        dagClient = createDag();
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    // A DAG pseudo client "dag1" of name server dc.corp, account
    // given/stored-secret, member ex1.lan selected.
    unsigned long createDag() {
        namespace Req = Jov::DAGCreateClientReqFields;
        Jov::DAGSetup setup;
        setup.setstring(Jov::DAGSetupFields::dagName, "dag1");
        std::vector<Jov::DAGMemberServer> members = membersNamed({"ex1.lan"});
        members[0].setint64(Member::selected, 1);
        members[0].setint64(Member::agentInstalled, 1);
        setup.setlistobject(Jov::DAGSetupFields::memberServers, members);
        Jov::DAGCreateClientReq request;
        request.setstring(Req::nameServer, "dc.corp");
        request.setObjectAccessor(Req::credentials, account("given", "stored-secret"));
        request.setstring(Req::clientName, "dag1");
        request.setObjectAccessor(Req::dagSetup, setup);
        auto response = call("createDAGPseudoClientRequest", request, kAdmin).decode<Jov::DAGCreateClientResp>();
        auto* created =
            response.getObjectAccessor<KzEntities::ClientEntity>(false, Jov::DAGCreateClientRespFields::client);
        return created ? static_cast<unsigned long>(created->getint64(Entity::clientId)) : 0;
    }
    XmlAnswer call(const char* handler, const FkMessageBase& request, uint32_t user) {
        Envelope envelope;
        envelope->userId = user;
        std::snprintf(envelope->userName, sizeof envelope->userName, "user%u", user);
        return callXml(handler, request, envelope);
    }
    // The messages the peers received since `before` (name server first).
    std::vector<Asked> askedSince(size_t nameServerBefore, size_t proxyBefore) const {
        std::vector<Asked> asked;
        for (const ClientPeer* peer : {&nameServer, &proxy}) {
            const std::vector<PeerMessage> received = peer->received();
            for (size_t i = peer == &nameServer ? nameServerBefore : proxyBefore; i < received.size(); ++i)
                asked.push_back(askedOf(received[i]));
        }
        return asked;
    }
    // A request as `user` that answers without a secret in the log. It asks
    // one peer (0 the name server, 1 through the proxy), or with `peer`
    // negative none and fails (with `failure`'s text when it has one).
    struct Discovery {
        XmlAnswer reply;
        std::vector<Asked> asked;
    };
    Discovery discover(const char* handler, const FkMessageBase& request, uint32_t user, int peer,
                       const GenericFailure& failure) {
        const size_t before[] = {nameServer.received().size(), proxy.received().size()};
        EvLogCapture log;
        Discovery d{call(handler, request, user), {}};
        EXPECT_EQ(d.reply.result, 0);
        EXPECT_FALSE(log.contains("secret"));
        d.asked = askedSince(before[0], before[1]);
        if (peer < 0) {
            EXPECT_TRUE(d.asked.empty());
            EXPECT_EQ(d.reply.failure().first, 1);
            if (!failure.second.empty()) {
                EXPECT_EQ(d.reply.failure(), failure);
            }
            return d;
        }
        EXPECT_EQ(d.asked.size(), 1u);
        EXPECT_EQ(proxy.received().size() - before[1], peer == 1 ? 1u : 0u);
        return d;
    }
    std::string storedSetting(int which) const {
        ClientProperties properties(dagClient);
        std::string value;
        if (which == 0) properties.getAssociatedNameServerName(value);
        if (which == 1) properties.getAssociatedNameServerUserName(value);
        if (which == 2) properties.getAssociatedNameServerPassword(value, false);
        return value;
    }

    ClientPeer nameServer, proxy;
    unsigned long dagClient = 0;
};

TEST_F(DagDiscoveryTest, TheDagBehindANameServerIsAskedWithTheAccountTheCallerMayUse) {
    ASSERT_NE(dagClient, 0u);
    const std::string answered = textOf(discovered("dag-behind"));
    nameServer.on(ExchangeDiscovery::kRequest, {answer(0, answered)});
    proxy.on(ExchangeDiscovery::kRequest, {answer(0, answered)});
    const Common::UserPassword both = account("given", "typed-secret"), userOnly = account("given", "");
    // A password that claims the stored form and does not decrypt.
    Common::UserPassword unreadable = account("given", "");
    unreadable.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"not-a-stored-form", 5});
    sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, enabled) VALUES "
        "(4, 'lab', 'dc.lab', 'lab\\svc', 'not-a-stored-form', 1)");
    struct Case {
        const char* what;
        const Common::UserPassword* credentials;
        unsigned long dagClientId;
        std::string nameServerName, proxyName;
        uint32_t user;
        // Asked: the peer (0 the name server, 1 the proxy), user and password; else the failure.
        int peer;
        std::string userName, password;
        GenericFailure failure;
    };
    const Case cases[] = {
        {"the request's account", &both, 0, "dc.corp", "", kAlice, 0, "given", "typed-secret", {}},
        {"a DAG client's stored password",
         &userOnly,
         dagClient,
         "dc.corp",
         "",
         kAdmin,
         0,
         "given",
         "stored-secret",
         {}},
        {"a client that is no DAG client", &userOnly, kExchangeClient, "dc.corp", "", kAlice, 0, "given", "", {}},
        {"the provider's account", nullptr, dagClient, "dc.corp", "", kAlice, 0, "corp\\svc", "provider-secret", {}},
        {"through the proxy client", &both, 0, "dc.corp", "proxy", kAdmin, 1, "given", "typed-secret", {}},
        {"no provider for the name server", nullptr, 0, "unknown.corp", "", kAdmin, -1, "", "",
         failureOf(Msg::NameServerProviderNotFound)},
        {"a provider whose password does not decrypt", nullptr, 0, "dc.lab", "", kAdmin, -1, "", "",
         failureOf(Msg::NameServerProviderNotFound)},
        {"an unknown DAG client", &userOnly, 999, "dc.corp", "", kAdmin, -1, "", "",
         failureOf(Msg::GUIMSG_CLIENTLOOKUP_FAILED)},
        {"a stored password the caller may not use", &userOnly, dagClient, "dc.corp", "", kAlice, -1, "", "", {1, ""}},
        {"the provider's account without the install right", nullptr, 0, "dc.corp", "", kDave, -1, "", "",
         failureOf(Msg::InstallClientNotAllowed)},
        {"no peer for the name server", &both, 0, "nowhere.corp", "", kAdmin, -1, "", "",
         failureOf(Msg::DAGDiscoveryFailed)},
        {"an unknown proxy client", &both, 0, "dc.corp", "none", kAdmin, -1, "", "",
         failureOf(Msg::DAGDiscoveryFailed)},
        {"a password that does not decrypt", &unreadable, 0, "dc.corp", "", kAdmin, -1, "", "",
         failureOf(Msg::DAGDiscoveryFailed)},
        {"a password that does not decrypt, not completed by the stored one", &unreadable, dagClient, "dc.corp", "",
         kAdmin, -1, "", "", failureOf(Msg::DAGDiscoveryFailed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jov::DAGDiscoverReq request;
        request.setstring(Discover::nameServer, c.nameServerName);
        if (c.credentials) request.setObjectAccessor(Discover::credentials, *c.credentials);
        if (!c.proxyName.empty()) {
            request.setint64(Discover::useProxy, 1);
            request.setObjectAccessor(Discover::proxyClient, client(0, c.proxyName));
        }
        if (c.dagClientId != 0) request.setObjectAccessor(Discover::dagClient, client(c.dagClientId));
        const Discovery d = discover("discoverDAGMemberServers", request, c.user, c.peer, c.failure);
        if (c.peer < 0 || d.asked.size() != 1) continue;
        const std::vector<Asked>& asked = d.asked;
        const XmlAnswer& reply = d.reply;
        EXPECT_EQ(asked[0].operation, ExchangeDiscovery::kDagOfNameServer);
        EXPECT_EQ(asked[0].texts, (std::vector<std::string>{c.nameServerName, c.userName, c.password, ""}));
        EXPECT_EQ(textOf(reply.decode<Jov::DAGDiscoverResp>()), answered);
    }
    // The peer's refusal and an answer of another class are failures.
    for (const std::string& refused : {std::string(), textOf(Jov::DAGDBResp())}) {
        nameServer.on(ExchangeDiscovery::kRequest, {answer(refused.empty() ? 7 : 0, refused)});
        Jov::DAGDiscoverReq request;
        request.setstring(Discover::nameServer, "dc.corp");
        request.setObjectAccessor(Discover::credentials, both);
        EXPECT_EQ(call("discoverDAGMemberServers", request, kAdmin).failure(), failureOf(Msg::DAGDiscoveryFailed));
    }
}

TEST_F(DagDiscoveryTest, TheMemberServersFollowTheStoredSettings) {
    ASSERT_NE(dagClient, 0u);
    Jov::DAGMemberServersResp found;
    found.setlistobject(Jov::DAGMemberServersRespFields::memberServers, membersNamed({"ex1.lan", "ex9.lan"}));
    nameServer.on(ExchangeDiscovery::kRequest, {answer(0, textOf(found))});
    proxy.on(ExchangeDiscovery::kRequest, {answer(0, textOf(found))});
    // Discovered first, then each stored member once, selected or not.
    const std::vector<std::string> listed = {"ex1.lan 0 0", "ex9.lan 0 0", "ex1.lan 1 1"};
    auto listedOf = [](const XmlAnswer& reply) {
        std::vector<std::string> lines;
        auto response = reply.decode<Jov::DAGMemberServersResp>();
        if (auto* members =
                response.getlistobject<Jov::DAGMemberServer>(Jov::DAGMemberServersRespFields::memberServers, false))
            for (Jov::DAGMemberServer& member : *members)
                lines.push_back(member.getstring(Member::hostName) + " " +
                                std::to_string(member.getint64(Member::selected)) + " " +
                                std::to_string(member.getint64(Member::agentInstalled)));
        return lines;
    };
    struct Case {
        const char* what;
        unsigned long clientId;
        std::string nameServerName;
        const Common::UserPassword* credentials;
        std::string proxyName;
        uint32_t user;
        // Asked of the peer (0 name server, 1 proxy): name server, user, password, DAG name; then stored.
        int peer;
        std::vector<std::string> asked, stored;
        std::vector<std::string> members;
        GenericFailure failure;
    };
    const Common::UserPassword changed = account("other", "new-secret");
    const Case cases[] = {
        {"the stored settings",
         dagClient,
         "",
         nullptr,
         "",
         kAdmin,
         0,
         {"dc.corp", "given", "stored-secret", "dag1"},
         {"dc.corp", "given", "stored-secret"},
         listed,
         {}},
        {"a changed account, through the proxy",
         dagClient,
         "dc.corp",
         &changed,
         "proxy",
         kAdmin,
         1,
         {"dc.corp", "other", "new-secret", "dag1"},
         {"dc.corp", "other", "new-secret"},
         listed,
         {}},
        {"no DAG client: nothing stored, nothing but the proxy from the request",
         0,
         "dc.corp",
         &changed,
         "proxy",
         kAdmin,
         1,
         {"", "", "", ""},
         {"dc.corp", "other", "new-secret"},
         {"ex1.lan 0 0", "ex9.lan 0 0"},
         {}},
        {"no peer for a new name server: the settings stay",
         dagClient,
         "nowhere.corp",
         nullptr,
         "",
         kAdmin,
         -1,
         {},
         {"nowhere.corp", "other", "new-secret"},
         {},
         failureOf(Msg::DAGDiscoveryFailed)},
        {"a client that is no DAG client",
         kExchangeClient,
         "dc.corp",
         nullptr,
         "",
         kAdmin,
         -1,
         {},
         {"nowhere.corp", "other", "new-secret"},
         {},
         failureOf(Msg::GUIMSG_CLIENTLOOKUP_FAILED)},
        {"a caller who may not manage the DAG client",
         dagClient,
         "dc.corp",
         nullptr,
         "",
         kAlice,
         -1,
         {},
         {"nowhere.corp", "other", "new-secret"},
         {},
         {1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jov::UpdateDAGMemberServersReq request;
        if (c.clientId != 0) request.setObjectAccessor(Update::client, client(c.clientId));
        if (!c.nameServerName.empty()) request.setstring(Update::nameServer, c.nameServerName);
        if (c.credentials) request.setObjectAccessor(Update::credentials, *c.credentials);
        if (!c.proxyName.empty()) {
            request.setint64(Update::useProxy, 1);
            request.setObjectAccessor(Update::proxyClient, client(20, c.proxyName));
        }
        const Discovery d = discover("updateDAGMemberServers", request, c.user, c.peer, c.failure);
        EXPECT_EQ((std::vector<std::string>{storedSetting(0), storedSetting(1), storedSetting(2)}), c.stored);
        if (c.peer < 0 || d.asked.size() != 1) continue;
        const std::vector<Asked>& asked = d.asked;
        const XmlAnswer& reply = d.reply;
        EXPECT_EQ(asked[0].operation, ExchangeDiscovery::kMemberServers);
        EXPECT_EQ(asked[0].texts, c.asked);
        EXPECT_EQ(listedOf(reply), c.members);
    }
    // A setting that cannot be stored, or settings that cannot be committed,
    // keep the others as they were, and nothing is discovered.
    for (const bool commitFails : {false, true}) {
        SCOPED_TRACE(commitFails ? "the commit fails" : "a setting is refused");
        Jov::UpdateDAGMemberServersReq request;
        request.setObjectAccessor(Update::client, client(dagClient));
        request.setstring(Update::nameServer, "dc.corp");
        request.setObjectAccessor(Update::credentials, account("third", "third-secret"));
        const size_t before = nameServer.received().size();
        XmlAnswer reply;
        if (commitFails) {
            const FailingCommit failing;
            reply = call("updateDAGMemberServers", request, kAdmin);
        } else {
            FailingWrite fault("APP_ClientProp", 2);
            reply = call("updateDAGMemberServers", request, kAdmin);
        }
        // The failure is the store's: the database's text when the commit fails.
        EXPECT_EQ(reply.failure(),
                  (GenericFailure{1, commitFails ? "constraint failed" : "The name server could not be stored."}));
        EXPECT_EQ((std::vector<std::string>{storedSetting(0), storedSetting(1), storedSetting(2)}),
                  (std::vector<std::string>{"nowhere.corp", "other", "new-secret"}));
        EXPECT_EQ(nameServer.received().size(), before);
    }
    bool useProxy = false;
    unsigned long proxyId = 0;
    ClientProperties properties(dagClient);
    properties.isUseProxyForDAGSet(useProxy);
    properties.getDAGProxyClient(proxyId);
    EXPECT_TRUE(useProxy);
    EXPECT_EQ(proxyId, 20u);
}

TEST_F(DagDiscoveryTest, TheDatabasesAreAskedWithTheStoredSettings) {
    ASSERT_NE(dagClient, 0u);
    Jov::DAGDBResp found;
    std::vector<Jov::DAGDB> databases(2);
    databases[0].setstring(Jov::DAGDBFields::name, "mailbox-a");
    databases[1].setstring(Jov::DAGDBFields::name, "mailbox-b");
    found.setlistobject(Jov::DAGDBRespFields::databases, databases);
    nameServer.on(ExchangeDiscovery::kRequest, {answer(0, textOf(found))});
    proxy.on(ExchangeDiscovery::kRequest, {answer(0, textOf(found))});
    struct Case {
        const char* what;
        unsigned long clientId;
        bool unassociatedOnly, storedProxy;
        uint32_t user;
        int peer;
        uint64_t operation;
        GenericFailure failure;
    };
    const Case cases[] = {
        {"every database", dagClient, false, false, kAdmin, 0, ExchangeDiscovery::kDatabases, {}},
        {"those not associated yet", dagClient, true, false, kAdmin, 0, ExchangeDiscovery::kUnassociatedDatabases, {}},
        {"through the stored proxy", dagClient, false, true, kAdmin, 1, ExchangeDiscovery::kDatabases, {}},
        {"a client that is no DAG client", kExchangeClient, false, false, kAdmin, -1, 0,
         failureOf(Msg::DAGDiscoveryFailed)},
        {"a caller who may not manage the DAG client", dagClient, false, false, kAlice, -1, 0, {1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientProperties properties(dagClient);
        ASSERT_EQ(properties.setUseProxyForDAG(c.storedProxy), 0);
        ASSERT_EQ(properties.setDAGProxyClient(c.storedProxy ? 20 : 0), 0);
        Jov::DAGDBResp request;
        request.setObjectAccessor(Jov::DAGDBRespFields::client, client(c.clientId));
        if (c.unassociatedOnly) request.setint64(Jov::DAGDBRespFields::unassociatedOnly, 1);
        const Discovery d = discover("discoverDAGDB", request, c.user, c.peer, c.failure);
        if (c.peer < 0 || d.asked.size() != 1) continue;
        const std::vector<Asked>& asked = d.asked;
        const XmlAnswer& reply = d.reply;
        EXPECT_EQ(asked[0].operation, c.operation);
        EXPECT_EQ(asked[0].halvorn, 2u);
        EXPECT_EQ(asked[0].dagClient, dagClient);
        EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"dc.corp", "given", "stored-secret", "dag1"}));
        EXPECT_EQ(textOf(reply.decode<Jov::DAGDBResp>()), textOf(found));
    }
}

// A name server that refuses or fails in place of its answer: each of the
// three requests answers that the discovery failed, and the stored settings
// stay as they were.
TEST_F(DagDiscoveryTest, ANameServerThatRefusesOrFailsFailsTheDiscovery) {
    ASSERT_NE(dagClient, 0u);
    struct Case {
        std::string what;
        std::vector<PeerReply> replies;
    };
    std::vector<Case> cases = {{"refused", {answer(7, "")}}};
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure), ClientPeer::failing(failure)});
    Jov::DAGDiscoverReq discover;
    discover.setstring(Discover::nameServer, "dc.corp");
    discover.setObjectAccessor(Discover::credentials, account("given", "typed-secret"));
    Jov::UpdateDAGMemberServersReq update;
    update.setObjectAccessor(Update::client, client(dagClient));
    Jov::DAGDBResp databases;
    databases.setObjectAccessor(Jov::DAGDBRespFields::client, client(dagClient));
    const std::pair<const char*, const FkMessageBase*> requests[] = {
        {"discoverDAGMemberServers", &discover}, {"updateDAGMemberServers", &update}, {"discoverDAGDB", &databases}};
    for (const Case& c : cases) {
        nameServer.on(ExchangeDiscovery::kRequest, c.replies);
        for (const auto& [handler, request] : requests) {
            SCOPED_TRACE(c.what + ", " + handler);
            const size_t before = nameServer.received().size();
            const XmlAnswer reply = call(handler, *request, kAdmin);
            EXPECT_EQ(reply.result, 0);
            EXPECT_EQ(reply.failure(), failureOf(Msg::DAGDiscoveryFailed));
            EXPECT_EQ(nameServer.received().size(), before + 1);
            EXPECT_EQ((std::vector<std::string>{storedSetting(0), storedSetting(1), storedSetting(2)}),
                      (std::vector<std::string>{"dc.corp", "given", "stored-secret"}));
        }
    }
}

// A discovery with the request's account and an update of the DAG client's
// member servers, the name server answering, with each of their reads denied
// in turn.
TEST_F(DagDiscoveryTest, EachReadDeniedInTurn) {
    ASSERT_NE(dagClient, 0u);
    const std::string answered = textOf(discovered("dag-behind"));
    nameServer.on(ExchangeDiscovery::kRequest, {answer(0, answered)});
    Jov::DAGDiscoverReq discover;
    discover.setstring(Discover::nameServer, "dc.corp");
    discover.setObjectAccessor(Discover::credentials, account("given", "typed-secret"));
    Jov::UpdateDAGMemberServersReq update;
    update.setObjectAccessor(Update::client, client(dagClient));
    const struct {
        const char* what;
        const char* handler;
        const FkMessageBase& request;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a discovery", "discoverDAGMemberServers", discover, {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_DAGDiscoverResp dagName="dag-behind" />
rows: none
records: none
)"}}},
        {"an update of the members",
         "updateDAGMemberServers",
         update,
         {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery of the DAG failed." />
rows: none
records: none
)"},
          {1, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
          {2, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The client could not be looked up." />
rows: none
records: none
)"}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                const XmlAnswer reply = call(c.handler, c.request, kAdmin);
                return xmlAnswerText(reply.result, reply.xml);
            },
            c.outcomes);
    }
}

}  // namespace dag_discovery_test
