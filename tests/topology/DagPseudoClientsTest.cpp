// DAG pseudo clients: creation with the name server's account, the lookup of
// their settings and member servers, and the update that moves member
// servers between associated and released.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace dag_pseudo_clients_test {

namespace Entity = KzEntities::ClientEntityFields;
namespace Setup = Jov::DAGSetupFields;
namespace Member = Jov::DAGMemberServerFields;

constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;

struct MemberSpec {
    std::string hostName;
    bool selected;
    bool agentInstalled;
};

Jov::DAGSetup setupOf(const std::vector<MemberSpec>& members, const std::string& dagName = "dag1") {
    std::vector<Jov::DAGMemberServer> list;
    for (const MemberSpec& spec : members) {
        Jov::DAGMemberServer& member = list.emplace_back();
        member.setstring(Member::hostName, spec.hostName);
        member.setint64(Member::selected, spec.selected ? 1 : 0);
        member.setint64(Member::agentInstalled, spec.agentInstalled ? 1 : 0);
    }
    Jov::DAGSetup setup;
    if (!dagName.empty()) setup.setstring(Setup::dagName, dagName);
    setup.setlistobject(Setup::memberServers, list);
    return setup;
}

// The password plain (type 1), or as the stored form it claims to be (type 5).
Common::UserPassword account(const std::string& user, const std::string& password, int encryption = 1) {
    Common::UserPassword credentials;
    credentials.setstring(Common::UserPasswordFields::userName, user);
    credentials.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, encryption});
    return credentials;
}

GenericFailure failureOf(unsigned long message) { return {1, EvEvent().evPrintf(message)}; }

class DagPseudoClientsTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(5, "ex1").host("ex1.lan");
        seedClient(6, "ex2").host("ex2.lan");
        seedClient(20, "proxy").host("proxy.lan");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, enabled) VALUES "
            "(3, 'corp', 'dc.corp', 'corp\\svc', ?1, 0)",
            {sealPassword("provider-secret")});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    XmlAnswer create(const std::string& name, const Jov::DAGSetup& setup, const Common::UserPassword* credentials,
                     uint32_t user = kAdmin, const std::string& nameServer = "dc.corp") {
        namespace Req = Jov::DAGCreateClientReqFields;
        Jov::DAGCreateClientReq request;
        request.setstring(Req::nameServer, nameServer);
        if (credentials) request.setObjectAccessor(Req::credentials, *credentials);
        request.setstring(Req::clientName, name);
        request.setObjectAccessor(Req::dagSetup, setup);
        Envelope envelope;
        envelope->userId = user;
        std::snprintf(envelope->userName, sizeof envelope->userName, "user%u", user);
        return callXml("createDAGPseudoClientRequest", request, envelope);
    }
    // The id of the DAG client created under `name`; fails when none.
    static unsigned long created(const XmlAnswer& answer) {
        auto response = answer.decode<Jov::DAGCreateClientResp>();
        auto* client =
            response.getObjectAccessor<KzEntities::ClientEntity>(false, Jov::DAGCreateClientRespFields::client);
        EXPECT_NE(client, nullptr) << answer.xml;
        return client ? static_cast<unsigned long>(client->getint64(Entity::clientId)) : 0;
    }
    static long long clientsNamed(const std::string& name) {
        return number("SELECT COUNT(*) FROM APP_Client WHERE name = ?1", {name});
    }
    // Whether member `clientId` is associated with a DAG and its Exchange backups are off.
    static bool associated(unsigned long clientId) {
        bool flag = false;
        ClientProperties(clientId).isDAGAssociatedClient(flag);
        return flag;
    }
    static bool backupsOff(unsigned long clientId) {
        return number(
                   "SELECT COUNT(*) FROM APP_ActivityControl WHERE clientId = ?1 AND appTypeId = 53 AND "
                   "activityType = 1 AND enabled = 0",
                   {static_cast<long long>(clientId)}) == 1;
    }
    static std::vector<std::string> storedMembers(unsigned long clientId) {
        PropertiesList list;
        ClientProperties properties(clientId);
        EXPECT_EQ(properties.initProperties(), 0);
        EXPECT_EQ(properties.getProperties(list), 0);
        std::vector<std::string> names;
        for (const ApplProperty* property : list)
            if (property->getType() == DAGMemberServerProperty::kTypeCode) {
                DAGMemberServerProperty member(*property);
                names.push_back(member.getName() + (member.isSelectedForDAGClient() ? "+" : "-") +
                                (member.isExchDBjOVInstalled() ? "i" : ""));
            }
        return names;
    }
};

TEST_F(DagPseudoClientsTest, CreationTakesTheNameServersAccountAndItsSelectedMembers) {
    const Common::UserPassword none = account("", ""), userOnly = account("given", "");
    const Common::UserPassword both = account("given", "typed-secret");
    struct Case {
        const char* what;
        std::vector<MemberSpec> members;
        const Common::UserPassword* credentials;
        std::string user, password;
        std::vector<std::string> stored;
        std::vector<unsigned long> associatedMembers;
    } cases[] = {
        {"the provider's account",
         {{"ex1.lan", true, true}},
         &none,
         "corp\\svc",
         "provider-secret",
         {"ex1.lan+i"},
         {5}},
        {"no account at all", {}, nullptr, "corp\\svc", "provider-secret", {}, {}},
        {"a user name alone", {}, &userOnly, "given", "", {}, {}},
        {"the request's account", {}, &both, "given", "typed-secret", {}, {}},
        {"unselected members only",
         {{"ex1.lan", false, true}, {"ex2.lan", false, false}},
         &both,
         "given",
         "typed-secret",
         {},
         {}},
        {"an unknown member is skipped",
         {{"nowhere.lan", true, false}, {"ex2.lan", true, false}},
         &both,
         "given",
         "typed-secret",
         {"nowhere.lan+", "ex2.lan+"},
         {6}},
    };
    int n = 0;
    for (const Case& c : cases) {
        sql("DELETE FROM APP_ClientProp WHERE componentNameId IN (5, 6)");
        sql("DELETE FROM APP_ActivityControl");
        forgetRecords();
        const std::string name = "dag" + std::to_string(++n);
        XmlAnswer answer = create(name, setupOf(c.members), c.credentials);
        const unsigned long id = created(answer);
        ASSERT_NE(id, 0u) << c.what << ": " << answer.xml;
        ClientProperties properties(id);
        std::string user, password, stored, nameServer;
        properties.getAssociatedNameServerUserName(user);
        properties.getAssociatedNameServerPassword(password, false);
        properties.getAssociatedNameServerPassword(stored, true);
        properties.getAssociatedNameServerName(nameServer);
        EXPECT_EQ(user, c.user) << c.what;
        EXPECT_EQ(password, c.password) << c.what;
        if (!c.password.empty()) {
            EXPECT_NE(stored, c.password) << c.what << ": kept in its stored form";
        }
        EXPECT_EQ(nameServer, "dc.corp") << c.what;
        EXPECT_EQ(storedMembers(id), c.stored) << c.what;
        for (unsigned long member : {5ul, 6ul}) {
            const bool expected =
                std::find(c.associatedMembers.begin(), c.associatedMembers.end(), member) != c.associatedMembers.end();
            EXPECT_EQ(associated(member), expected) << c.what << ": member " << member;
            EXPECT_EQ(backupsOff(member), expected) << c.what << ": member " << member;
        }
        bool dagClient = false;
        KZClient(id).isDAGClient(dagClient);
        EXPECT_TRUE(dagClient) << c.what;
        // One audit record of the new client.
        EXPECT_EQ(recordedAudits(),
                  (std::vector<std::string>{"540000F8 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (" + name + ")"}))
            << c.what;
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << c.what;
    }
    ApplicationTypeDunvaryDB agent(created(create("dagx", setupOf({}, "group-x"), &both)), 53);
    std::string dagName;
    unsigned long version = 0;
    ASSERT_EQ(agent.lookup(), 0);
    agent.getDAGName(dagName);
    agent.getJOVversion(version);
    EXPECT_EQ(dagName, "group-x");
    EXPECT_EQ(version, 1000u);
}

TEST_F(DagPseudoClientsTest, RefusedCreationsCreateNothing) {
    const Common::UserPassword both = account("given", "typed-secret");
    const Common::UserPassword garbled = account("given", "not-a-stored-form", 5);
    seedClient(30, "taken");
    sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, enabled) VALUES "
        "(4, 'lab', 'dc.lab', 'lab\\svc', 'not-a-stored-form', 1)");
    struct Case {
        const char* what;
        std::string name, nameServer;
        uint32_t user;
        std::vector<MemberSpec> members;
        const Common::UserPassword* credentials;
        GenericFailure failure;
    } cases[] = {
        {"no provider and no account",
         "d1",
         "unknown.corp",
         kAdmin,
         {},
         nullptr,
         failureOf(Msg::NameServerProviderNotFound)},
        {"a provider whose password does not decrypt",
         "d6",
         "dc.lab",
         kAdmin,
         {},
         nullptr,
         failureOf(Msg::NameServerProviderNotFound)},
        {"no install right", "d2", "dc.corp", kDave, {}, &both, failureOf(Msg::InstallClientNotAllowed)},
        {"a member the caller may not manage",
         "d3",
         "dc.corp",
         kAlice,
         {{"ex1.lan", true, false}, {"ex2.lan", true, false}},
         &both,
         {1, ""}},
        {"a name that exists", "taken", "dc.corp", kAdmin, {}, &both, failureOf(Msg::ClientNameExists)},
        {"a password that does not decrypt",
         "d5",
         "dc.corp",
         kAdmin,
         {},
         &garbled,
         failureOf(Msg::NameServerPasswordNotStored)},
    };
    for (const Case& c : cases) {
        XmlAnswer answer = create(c.name, setupOf(c.members), c.credentials, c.user, c.nameServer);
        GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.failure.first) << c.what;
        if (!c.failure.second.empty())
            EXPECT_EQ(failure.second, c.failure.second) << c.what;
        else
            EXPECT_NE(failure.second.find("alice"), std::string::npos) << c.what << ": " << failure.second;
        EXPECT_EQ(clientsNamed(c.name), c.name == "taken" ? 1 : 0) << c.what;
        EXPECT_FALSE(associated(5)) << c.what;
    }
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    XmlAnswer alone = create("d4", setupOf({{"ex1.lan", true, false}}), &both, kAlice);
    EXPECT_NE(created(alone), 0u) << "Alice installs and manages client 5";
}

// Each read of a creation failing in turn: the creation fails with nothing
// stored, or, where the read is one answered as a "no" (a setting's default,
// a name not taken), is made whole. None leaves a client without its agent's
// settings, or skips a member server that may be a client.
TEST_F(DagPseudoClientsTest, AFailedReadOfACreationCreatesNothingOrAllOfIt) {
    const Common::UserPassword both = account("given", "typed-secret");
    const Jov::DAGSetup setup = setupOf({{"nowhere.lan", true, false}});
    const RowChanges whole = changesBy([&] { ASSERT_NE(created(create("whole", setup, &both)), 0u); });
    forgetRecords();
    int failed = 0;
    for (int nth = 1;; ++nth) {
        const std::string name = "dag" + std::to_string(nth);
        XmlAnswer answer;
        std::string table;
        const RowChanges changes = changesBy([&] {
            const DeniedRead fault(nth);
            answer = create(name, setup, &both);
            table = fault.deniedTable();
        });
        if (table.empty()) break;
        SCOPED_TRACE("read " + std::to_string(nth) + " of " + table);
        if (answer.xml.find("<Jov_DAGCreateClientResp>") == std::string::npos) {
            ++failed;
            EXPECT_EQ(answer.failure().first, 1) << answer.xml;
            EXPECT_EQ(changes.describe(), RowChanges({}).describe());
            EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(sameRows(changes, whole)) << changes.describe() << "whole:\n" << whole.describe();
            forgetRecords();
        }
    }
    EXPECT_GT(failed, 0);
}

TEST_F(DagPseudoClientsTest, ATextWiderThanWhereItIsKeptIsRefusedWithNothingStored) {
    const std::string wide(2049, 'w'), nameWide(511, 'w');
    const Common::UserPassword both = account("given", "typed-secret"), wideUser = account(wide, "typed-secret");
    const struct {
        const char* what;
        std::string name, nameServer, dagName, host;
        const Common::UserPassword* credentials;
        std::string refusal;
    } cases[] = {
        {"client name", nameWide, "dc.corp", "dag1", "ex1.lan", &both,
         "The client name is longer than 510 characters."},
        {"user name", "w1", "dc.corp", "dag1", "ex1.lan", &wideUser, "The user name is longer than 2048 characters."},
        {"name server", "w2", wide, "dag1", "ex1.lan", &both, "The name server is longer than 2048 characters."},
        {"DAG name", "w3", "dc.corp", wide, "ex1.lan", &both, "The DAG name is longer than 2048 characters."},
        {"member host name", "w4", "dc.corp", "dag1", wide, &both,
         "The member server's host name is longer than 2048 characters."},
    };
    for (const auto& c : cases) {
        XmlAnswer answer;
        const RowChanges changes = changesBy([&] {
            answer = create(c.name, setupOf({{c.host, true, false}}, c.dagName), c.credentials, kAdmin, c.nameServer);
        });
        EXPECT_EQ(answer.failure(), (GenericFailure{1, c.refusal})) << c.what << ": " << answer.xml;
        EXPECT_TRUE(changes.empty()) << c.what << ":\n" << changes.describe();
    }
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    // At the widths they fit.
    EXPECT_NE(created(create(std::string(510, 'f'),
                             setupOf({{std::string(2048, 'h'), true, false}}, std::string(2048, 'd')), &both)),
              0u);
}

TEST_F(DagPseudoClientsTest, TheLookupAnswersTheSettingsWithoutThePassword) {
    const Common::UserPassword both = account("given", "typed-secret");
    const unsigned long id =
        created(create("dagl", setupOf({{"ex1.lan", true, true}, {"ex2.lan", false, false}}), &both));
    ClientProperties(id).setProperties([] {
        PropertiesList list;
        list.add(DAGMemberServerProperty("ex2.lan", false, false));
        return list;
    }());
    ClientProperties(id).setUseProxyForDAG(true);

    auto lookup = [](unsigned long clientId) {
        Jov::DAGPseudoClientPropsReq request;
        if (clientId) {
            KzEntities::ClientEntity client;
            client.setint64(Entity::clientId, clientId);
            request.setObjectAccessor(Jov::DAGPseudoClientPropsReqFields::client, client);
        }
        Envelope envelope;
        envelope->userId = kAdmin;
        return callXml("lookupDAGClientProps", request, envelope);
    };
    std::string empty;
    Jov::DAGPseudoClientPropsResp().serialize(empty, false);
    EXPECT_EQ(lookup(0).xml, empty);
    EXPECT_EQ(lookup(5).failure(), failureOf(Msg::GUIMSG_CLIENTLOOKUP_FAILED));

    namespace Resp = Jov::DAGPseudoClientPropsRespFields;
    XmlAnswer answer = lookup(id);
    EXPECT_EQ(answer.xml.find("typed-secret"), std::string::npos);
    auto response = answer.decode<Jov::DAGPseudoClientPropsResp>();
    EXPECT_EQ(response.getstring(Resp::nameServer), "dc.corp");
    EXPECT_EQ(response.getstring(Resp::userName), "given");
    auto* proxy = response.getObjectAccessor<Jov::ProxyDetail>(false, Resp::proxy);
    ASSERT_NE(proxy, nullptr);
    EXPECT_FALSE(proxy->isSet(Jov::ProxyDetailFields::useProxy)) << "a flag without a proxy client stays empty";
    auto* setup = response.getObjectAccessor<Jov::DAGSetup>(false, Resp::dagSetup);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getstring(Setup::dagName), "dag1");
    EXPECT_EQ(setup->getint64(Setup::exchangeVersion), 0);
    auto* members = setup->getlistobject<Jov::DAGMemberServer>(Setup::memberServers, false);
    ASSERT_NE(members, nullptr);
    std::vector<std::string> listed;
    for (Jov::DAGMemberServer& member : *members)
        listed.push_back(member.getstring(Member::hostName) + std::to_string(member.getint64(Member::selected)) +
                         std::to_string(member.getint64(Member::agentInstalled)));
    EXPECT_EQ(listed, (std::vector<std::string>{"ex1.lan11", "ex2.lan00"}));

    ClientProperties(id).setDAGProxyClient(20);
    response = lookup(id).decode<Jov::DAGPseudoClientPropsResp>();
    proxy = response.getObjectAccessor<Jov::ProxyDetail>(false, Resp::proxy);
    auto* proxyClient = proxy->getObjectAccessor<KzEntities::ClientEntity>(false, Jov::ProxyDetailFields::proxyClient);
    ASSERT_NE(proxyClient, nullptr);
    EXPECT_EQ(proxy->getint64(Jov::ProxyDetailFields::useProxy), 1);
    EXPECT_EQ(proxyClient->getstring(Entity::clientName), "proxy");
    EXPECT_EQ(proxyClient->getint64(Entity::entityType), 3);
}

// What an update leaves: the member servers' state and the stored settings.
struct UpdateOutcome {
    GenericFailure answer;
    bool ex1Associated, ex2Associated;
    std::vector<std::string> stored;
    std::string nameServer;
};

TEST_F(DagPseudoClientsTest, AnUpdateMovesMemberServersAndStoresWhatDiffers) {
    const Common::UserPassword both = account("given", "typed-secret");
    enum Fixture { Plain, JobRunning, Incompatible };
    struct Case {
        const char* what;
        Fixture fixture;
        bool withSetup;
        std::vector<MemberSpec> members;
        std::string nameServer;
        UpdateOutcome expected;
    } cases[] = {
        {"a job runs",
         JobRunning,
         true,
         {{"ex2.lan", true, false}},
         "other.corp",
         {failureOf(Msg::DAGClientJobsRunning), true, false, {"ex1.lan+i"}, "dc.corp"}},
        {"kept and newly selected",
         Plain,
         true,
         {{"ex1.lan", true, true}, {"ex2.lan", true, false}},
         "other.corp",
         {{0, ""}, true, true, {"ex1.lan+i", "ex2.lan+"}, "other.corp"}},
        {"the compatibility check refuses a kept member",
         Incompatible,
         true,
         {{"ex1.lan", true, true}},
         "",
         {{0, ""}, false, false, {"ex1.lan+i"}, "dc.corp"}},
        {"no setup releases every member", Plain, false, {}, "", {{0, ""}, false, false, {"ex1.lan+i"}, "dc.corp"}},
        {"no selected member: named unselected ones lose their property",
         Plain,
         true,
         {{"ex1.lan", false, true}},
         "",
         {{0, ""}, false, false, {}, "dc.corp"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        sql("DELETE FROM APP_ClientProp WHERE componentNameId IN (5, 6)");
        sql("DELETE FROM APP_ActivityControl");
        const unsigned long id =
            created(create("upd" + std::to_string(++n), setupOf({{"ex1.lan", true, true}}), &both));
        ASSERT_NE(id, 0u) << c.what;
        if (c.fixture == JobRunning) {
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (?1, 2)", {700 + n});
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) SELECT ?1, 2, id FROM APP_Application WHERE "
                "clientId = ?2 LIMIT 1",
                {700 + n, static_cast<long long>(id)});
        }
        if (c.fixture == Incompatible)
            sql("INSERT INTO APP_PellacorCopySubclient (subclientId, copyId, SIDBStoreId, isDefaultStore) SELECT id, "
                "4, 9, 0 FROM APP_Application WHERE clientId = ?1",
                {static_cast<long long>(id)});
        namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
        Jov::UpdateDAGPsuedoClientProps request;
        KzEntities::ClientEntity client;
        client.setint64(Entity::clientId, id);
        client.setstring(Entity::clientName, "upd" + std::to_string(n));
        request.setObjectAccessor(Req::client, client);
        if (c.withSetup) request.setObjectAccessor(Req::dagSetup, setupOf(c.members, ""));
        if (!c.nameServer.empty()) request.setstring(Req::nameServer, c.nameServer);
        Envelope envelope;
        envelope->userId = kAdmin;
        XmlAnswer answer = callXml("updateDAGPseudoClientProperties", request, envelope);
        std::string nameServer;
        ClientProperties(id).getAssociatedNameServerName(nameServer);
        EXPECT_EQ(answer.failure(), c.expected.answer) << c.what;
        EXPECT_EQ(associated(5), c.expected.ex1Associated) << c.what;
        EXPECT_EQ(backupsOff(5), c.expected.ex1Associated) << c.what;
        EXPECT_EQ(associated(6), c.expected.ex2Associated) << c.what;
        EXPECT_EQ(storedMembers(id), c.expected.stored) << c.what;
        EXPECT_EQ(nameServer, c.expected.nameServer) << c.what;
    }
}

TEST_F(DagPseudoClientsTest, AnUpdateThatRepeatsTheSettingsStoresNothing) {
    const Common::UserPassword both = account("given", "typed-secret");
    const unsigned long id = created(create("same", setupOf({{"ex1.lan", true, true}}), &both));
    ClientProperties(id).setDAGProxyClient(20);
    ClientProperties(id).setUseProxyForDAG(true);
    namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
    auto update = [&](const std::string& password, unsigned long clientId, uint32_t user, int encryption = 1) {
        Jov::UpdateDAGPsuedoClientProps request;
        KzEntities::ClientEntity client;
        client.setint64(Entity::clientId, clientId);
        request.setObjectAccessor(Req::client, client);
        request.setstring(Req::nameServer, "dc.corp");
        request.setObjectAccessor(Req::credentials, account("given", password, encryption));
        Jov::ProxyDetail proxy;
        KzEntities::ClientEntity proxyClient;
        proxyClient.setint64(Entity::clientId, 20);
        proxy.setint64(Jov::ProxyDetailFields::useProxy, 1);
        proxy.setObjectAccessor(Jov::ProxyDetailFields::proxyClient, proxyClient);
        request.setObjectAccessor(Req::proxy, proxy);
        Envelope envelope;
        envelope->userId = user;
        return callXml("updateDAGPseudoClientProperties", request, envelope);
    };
    const std::string rows = "SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = ?1";
    const long long before = number(rows, {static_cast<long long>(id)});
    EXPECT_EQ(update("typed-secret", id, kAdmin).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(number(rows, {static_cast<long long>(id)}), before) << "every setting equal";

    EXPECT_EQ(update("typed-secret", 0, kAdmin).failure(), failureOf(Msg::GUIMSG_CLIENTLOOKUP_FAILED));
    EXPECT_EQ(update("typed-secret", 5, kAdmin).failure(), failureOf(Msg::GUIMSG_CLIENTLOOKUP_FAILED));
    EXPECT_EQ(update("new-secret", id, kDave).failure().first, 1) << "no right on the DAG client";
    EXPECT_EQ(update("not-a-stored-form", id, kAdmin, 5).failure(), failureOf(Msg::NameServerPasswordNotStored));
    std::string kept;
    ClientProperties(id).getAssociatedNameServerPassword(kept, false);
    EXPECT_EQ(kept, "typed-secret") << "a password that does not decrypt replaces nothing";

    EXPECT_EQ(update("new-secret", id, kAdmin).failure(), (GenericFailure{0, ""}));
    std::string password;
    ClientProperties(id).getAssociatedNameServerPassword(password, false);
    EXPECT_EQ(password, "new-secret");
    EXPECT_EQ(number(rows, {static_cast<long long>(id)}), before + 1) << "the password alone";
}

TEST_F(DagPseudoClientsTest, TheCompatibilityCheckOfAMemberServer) {
    const Common::UserPassword both = account("given", "typed-secret");
    const unsigned long id = created(create("compat", setupOf({}), &both));
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    EXPECT_TRUE(manager.checkForIncompatibleDAGMemberServersForPellacor("ex1.lan", static_cast<int>(id)));
    EXPECT_FALSE(manager.checkForIncompatibleDAGMemberServersForPellacor("nowhere.lan", static_cast<int>(id)));
    sql("INSERT INTO APP_PellacorCopySubclient (subclientId, copyId, SIDBStoreId, isDefaultStore) SELECT id, 4, 9, 0 "
        "FROM APP_Application WHERE clientId = ?1",
        {static_cast<long long>(id)});
    EXPECT_FALSE(manager.checkForIncompatibleDAGMemberServersForPellacor("ex1.lan", static_cast<int>(id)));
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive) VALUES (5, 1, 14, 1)");
    EXPECT_TRUE(manager.checkForIncompatibleDAGMemberServersForPellacor("ex1.lan", static_cast<int>(id)))
        << "a member of service pack 14";
}

// An update that names the DAG stores the name on the client and on its
// Exchange database agent, with the Exchange version when it is given.
TEST_F(DagPseudoClientsTest, AnUpdateNamingTheDagStoresItOnTheClientAndItsAgent) {
    const Common::UserPassword both = account("given", "typed-secret");
    const unsigned long id = created(create("named", setupOf({{"ex1.lan", true, true}}), &both));
    ASSERT_NE(id, 0u);
    const struct {
        const char* what;
        std::string dagName;
        std::optional<long long> exchangeVersion;
        std::string outcome;
    } cases[] = {
        {"a new name and an Exchange version", "dag-west", 15, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientProp id=6 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=9 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=0 hjpId=0
- APP_JOVProp id=1 componentNameId=1 attrName=DAG Exchange Version attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=DAG Exchange Version attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=DAG Exchange Version attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (named)
)"},
        {"another name without a version", "dag-east", {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientProp id=9 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=0 hjpId=0
+ APP_ClientProp id=10 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag-east created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=21 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=<time> hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag-west created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=1 attrName=DAG Name attrType=1 attrVal=dag-east created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (named)
)"},
    };
    for (const auto& c : cases) {
        namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
        Jov::UpdateDAGPsuedoClientProps request;
        KzEntities::ClientEntity client;
        client.setint64(Entity::clientId, id);
        client.setstring(Entity::clientName, "named");
        request.setObjectAccessor(Req::client, client);
        Jov::DAGSetup setup = setupOf({{"ex1.lan", true, true}}, c.dagName);
        if (c.exchangeVersion) setup.setint64(Setup::exchangeVersion, *c.exchangeVersion);
        request.setObjectAccessor(Req::dagSetup, setup);
        Envelope envelope;
        envelope->userId = kAdmin;
        // Change times the creation left, settled so that this run's show.
        sql("UPDATE APP_JOVName SET modified = 0");
        sql("UPDATE APP_Client SET modified = 0");
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("updateDAGPseudoClientProperties", request, envelope);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

// The name server's account and the proxy of an update, each stored only
// where it differs from what the client holds (user "given", password
// "typed-secret", no proxy).
TEST_F(DagPseudoClientsTest, AnUpdateStoresTheAccountAndProxyWhereTheyDiffer) {
    const Common::UserPassword both = account("given", "typed-secret");
    Common::UserPassword passwordOnly;
    passwordOnly.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"typed-secret", 1});
    const struct {
        const char* what;
        std::optional<Common::UserPassword> credentials;
        std::optional<long long> useProxy, proxyClient;
        std::string outcome;
    } cases[] = {
        {"the stored user with a new password", account("given", "new-secret"), {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientProp id=4 componentNameId=21 attrName=Associated Name Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=21 attrName=Associated Name Server Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=9 componentNameId=21 attrName=Associated Name Server Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct1)
)"},
        {"a new user with the stored password", account("other", "typed-secret"), {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ClientProp id=12 componentNameId=22 attrName=Associated Name Server User Name attrType=1 attrVal=given created=<time> modified=0 hjpId=0
+ APP_ClientProp id=12 componentNameId=22 attrName=Associated Name Server User Name attrType=1 attrVal=given created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=17 componentNameId=22 attrName=Associated Name Server User Name attrType=1 attrVal=other created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct2)
)"},
        {"the stored password in its stored form",
         account("given", sealPassword("typed-secret"), 5),
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows: none
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct3)
)"},
        {"the stored password without a user", passwordOnly, {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows: none
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct4)
)"},
        {"the proxy switched on with its client", {}, 1, 20, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientProp id=39 componentNameId=25 attrName=Use Proxy For DAG attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=40 componentNameId=25 attrName=DAG Proxy Client attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct5)
)"},
        {"the proxy left off, a client named", {}, 0, 20, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientProp id=48 componentNameId=26 attrName=DAG Proxy Client attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct6)
)"},
        {"the proxy switched on without a client", {}, 1, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_ClientProp id=56 componentNameId=27 attrName=Use Proxy For DAG attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=1 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (acct7)
)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "acct" + std::to_string(++n);
        const unsigned long id = created(create(name, setupOf({{"ex1.lan", true, true}}), &both));
        ASSERT_NE(id, 0u) << c.what;
        namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
        Jov::UpdateDAGPsuedoClientProps request;
        KzEntities::ClientEntity client;
        client.setint64(Entity::clientId, id);
        client.setstring(Entity::clientName, name);
        request.setObjectAccessor(Req::client, client);
        request.setObjectAccessor(Req::dagSetup, setupOf({{"ex1.lan", true, true}}));
        if (c.credentials) request.setObjectAccessor(Req::credentials, *c.credentials);
        if (c.useProxy || c.proxyClient) {
            Jov::ProxyDetail proxy;
            if (c.useProxy) proxy.setint64(Jov::ProxyDetailFields::useProxy, *c.useProxy);
            if (c.proxyClient) {
                KzEntities::ClientEntity proxyClient;
                proxyClient.setint64(Entity::clientId, *c.proxyClient);
                proxy.setObjectAccessor(Jov::ProxyDetailFields::proxyClient, proxyClient);
            }
            request.setObjectAccessor(Req::proxy, proxy);
        }
        Envelope envelope;
        envelope->userId = kAdmin;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("updateDAGPseudoClientProperties", request, envelope);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

// Releasing a member server needs the right to manage it, as associating
// one does: a caller who manages the DAG client only is refused.
TEST_F(DagPseudoClientsTest, ReleasingAMemberServerNeedsTheRightOnIt) {
    const Common::UserPassword both = account("given", "typed-secret");
    const unsigned long id = created(create("rel", setupOf({{"ex1.lan", true, true}}), &both));
    ASSERT_NE(id, 0u);
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, ?1, 0, 0, 0)",
        {static_cast<long long>(id)});
    const struct {
        const char* what;
        const char* world;
        std::string outcome;
    } cases[] = {
        {"a caller without the right on the member", "SELECT 1", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [dave] does not have the right to [Agent Management] on [Client [5]]" />
rows: none
records: none
log:
error ::updateDAGPseudoClientProperties: User [dave] does not have the right to [Agent Management] on [Client [5]]
)"},
        {"a caller who manages the member too",
         "INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
         "instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, 5, 0, 0, 0)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=53 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=53 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_ClientProp id=8 componentNameId=5 attrName=DAG Associated Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=5 attrName=DAG Associated Client attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=9 componentNameId=5 attrName=DAG Associated Client attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000F8 userId=13 text=0x540000F8
  messageId=0x550000CA text=0x550000CA (rel)
)"},
    };
    for (const auto& c : cases) {
        sql(c.world);
        namespace Req = Jov::UpdateDAGPsuedoClientPropsFields;
        Jov::UpdateDAGPsuedoClientProps request;
        KzEntities::ClientEntity client;
        client.setint64(Entity::clientId, id);
        client.setstring(Entity::clientName, "rel");
        request.setObjectAccessor(Req::client, client);
        Envelope envelope;
        envelope->userId = kDave;
        // The creation's time of the member's activity settled, so that the release shows.
        sql("UPDATE APP_ActivityControl SET modified = 0");
        // Change times the creation left, settled so that this run's show.
        sql("UPDATE APP_JOVName SET modified = 0");
        sql("UPDATE APP_Client SET modified = 0");
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("updateDAGPseudoClientProperties", request, envelope);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
    }
}

}  // namespace dag_pseudo_clients_test
