#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <string>
#include <vector>

namespace umds_provider_follow_up_test {

namespace P = App::UMDSProviderFields;
namespace Entity = KzEntities::GenericEntityFields;

constexpr long kAdd = 1, kDelete = 2, kModify = 3;

// The first column of the first row, "" for none or NULL.

// Providers: 200 the directory CORP (two proxy rows of an earlier save), 201
// the company Acme. Users 20 and 21 belong to Acme, 22 to no provider;
// users 20 and 22 receive CORP's additional settings.
class UmdsProviderFollowUp : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (200, 'CORP', 2, 1), "
            "(201, 'Acme', 5, 1)");
        sql("INSERT INTO UMUsers (id, login, companyId, enabled) VALUES (20, 'ann', 201, 1), (21, 'bob', 201, 1), "
            "(22, 'cy', 0, 1)");
        sql("INSERT INTO KzProviderRegistryUsers (providerId, userId) VALUES (200, 20), (200, 22)");
        sql("INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, toEntityType, toEntityId, status, "
            "tppmParams) VALUES (1, 112, 200, 3, 7, 1, ''), (1, 112, 200, 3, 8, 1, '')");
        sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES "
            "(61, 200, 'Base', 'nOld', '1')");
    }

    static App::UMDSProvider provider(long long id, const std::string& name) {
        App::UMDSProvider p;
        App::UMDSProviderShortName shortName;
        shortName.setint64(App::UMDSProviderShortNameFields::providerId, id);
        shortName.setstring(App::UMDSProviderShortNameFields::providerName, name);
        p.setObjectAccessor(P::shortName, shortName);
        return p;
    }

    static void withProxies(App::UMDSProvider& p, bool enabled, const std::vector<long long>& clients) {
        std::vector<KzEntities::GenericEntity> entities;
        for (long long id : clients) {
            KzEntities::GenericEntity client;
            client.setint64(Entity::clientId, id);
            client.setstring(Entity::clientName, "proxy" + std::to_string(id));
            entities.push_back(client);
        }
        App::FirewallTPPMProxyInformation proxy;
        proxy.setint64(App::FirewallTPPMProxyInformationFields::port, 8403);
        proxy.setlistobject(App::FirewallTPPMProxyInformationFields::clients, entities);
        App::FirewallTPPM firewall;
        firewall.setint64(App::FirewallTPPMFields::tppmType, 1);
        firewall.setint64(App::FirewallTPPMFields::enabled, enabled ? 1 : 0);
        firewall.setObjectAccessor(App::FirewallTPPMFields::proxyInfo, proxy);
        p.setObjectAccessor(P::firewall, firewall);
    }

    static void withKey(App::UMDSProvider& p, const std::string& name, const std::string& value) {
        App::RegistryKeyInfo key;
        key.setstring(App::RegistryKeyInfoFields::path, "Base");
        key.setstring(App::RegistryKeyInfoFields::keyName, name);
        key.setstring(App::RegistryKeyInfoFields::value, value);
        p.getlistobject<App::RegistryKeyInfo>(P::additionalSettings, true)->push_back(key);
    }

    static std::string proxyRows(long long provider) {
        return queryText(
            "SELECT group_concat(toEntityId || ':' || toPortNumber || ':' || status, ',') FROM "
            "(SELECT * FROM APP_FirewallTPPM WHERE fromEntityType = 112 AND fromEntityId = ?1 ORDER BY id)",
            {provider});
    }

    static std::string pushes() {
        return queryText(
            "SELECT group_concat(token || ':' || clientId, ',') FROM (SELECT * FROM APP_WorkQueue ORDER BY id)");
    }

    static std::string settingsUsers(long long provider) {
        return queryText(
            "SELECT group_concat(userId, ',') FROM (SELECT userId FROM KzProviderRegistryUsers WHERE "
            "providerId = ?1 ORDER BY userId)",
            {provider});
    }

    struct Answer {
        bool goesOn = true;
        long code = 0;
        std::string text;
    };

    static Answer answerOf(bool goesOn, const std::string& xml) {
        Answer answer{goesOn, 0, ""};
        if (goesOn) return answer;
        KZGui::GenericResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        answer.code = response.getint64(KZGui::GenericRespFields::errorCode);
        answer.text = response.getstring(KZGui::GenericRespFields::errorMessage);
        return answer;
    }

    static Answer firewall(App::UMDSProvider p, long operation, long long& id) {
        EvAppUMDS umds;
        DBtran tran(false);
        std::string xml;
        return answerOf(umds.saveProviderFirewall(p, operation, id, xml, &tran), xml);
    }

    static Answer settings(App::UMDSProvider p, long operation, long long& id,
                           const std::list<unsigned long>& usersBefore = {}) {
        EvAppUMDS umds;
        DBtran tran(false);
        std::string xml;
        return answerOf(umds.saveProviderAdditionalSettings(p, operation, id, usersBefore, xml, &tran), xml);
    }

    static std::string catalogue(unsigned long id) { return EvEvent().evPrintf(id); }
};

// A modify without firewall settings replaces the provider's proxies with
// none and pushes nothing.
TEST_F(UmdsProviderFollowUp, AModifyWithoutFirewallSettingsStoresNone) {
    long long id = 200;
    EXPECT_TRUE(firewall(provider(200, "CORP"), kModify, id).goesOn);
    EXPECT_EQ(proxyRows(200), "");
    EXPECT_EQ(pushes(), "");
}

// The settings are stored per proxy client and pushed to each (token 5);
// a delete stores them disabled and still pushes them.
TEST_F(UmdsProviderFollowUp, ProxiesAreStoredAndPushedDisabledOnADelete) {
    struct Case {
        long operation;
        std::string rows;
        const char* outcome;
    };
    for (const Case& c : {Case{kModify, "7:8403:1,9:8403:1", R"(goes on
rows:
- APP_FirewallTPPM id=1 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=7 toPortNumber=0 status=1 tppmParams=
- APP_FirewallTPPM id=2 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=8 toPortNumber=0 status=1 tppmParams=
+ APP_FirewallTPPM id=3 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=7 toPortNumber=8403 status=1 tppmParams=
+ APP_FirewallTPPM id=4 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=9 toPortNumber=8403 status=1 tppmParams=
+ APP_WorkQueue id=1 token=5 clientId=7 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=9 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppUMDS::handle_UMDSProviderOpsReq: Push firewall config to client[7], [proxy7]
error EvAppUMDS::handle_UMDSProviderOpsReq: Push firewall config to client[9], [proxy9]
)"},
                          Case{kDelete, "7:8403:0,9:8403:0", R"(goes on
rows:
- APP_FirewallTPPM id=3 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=7 toPortNumber=8403 status=1 tppmParams=
- APP_FirewallTPPM id=4 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=9 toPortNumber=8403 status=1 tppmParams=
+ APP_FirewallTPPM id=5 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=7 toPortNumber=8403 status=0 tppmParams=
+ APP_FirewallTPPM id=6 tppmType=1 fromEntityType=112 fromEntityId=200 fromPortNumber=0 toEntityType=3 toEntityId=9 toPortNumber=8403 status=0 tppmParams=
+ APP_WorkQueue id=3 token=5 clientId=7 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=4 token=5 clientId=9 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppUMDS::handle_UMDSProviderOpsReq: Push firewall config to client[7], [proxy7]
error EvAppUMDS::handle_UMDSProviderOpsReq: Push firewall config to client[9], [proxy9]
)"}}) {
        sql("DELETE FROM APP_WorkQueue");
        App::UMDSProvider p = provider(200, "CORP");
        withProxies(p, true, {7, 9});
        long long id = 200;
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_TRUE(firewall(p, c.operation, id).goesOn);
        EXPECT_EQ(outcomeText("goes on\n", before.changesTo(RowSnapshot::take())), c.outcome) << c.operation;
        EXPECT_EQ(proxyRows(200), c.rows) << c.operation;
        EXPECT_EQ(pushes(), "5:7,5:9") << c.operation;
    }
}

// An add reads the new provider's id back by its name; no row of the name
// answers the read's code with the catalogue's text.
TEST_F(UmdsProviderFollowUp, AnAddReadsTheNewIdBackByName) {
    App::UMDSProvider p = provider(0, "NEWDOM");
    withProxies(p, true, {7});
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (300, 'NEWDOM', 2, 1)");
    long long id = 0;
    EXPECT_TRUE(firewall(p, kAdd, id).goesOn);
    EXPECT_EQ(id, 300);
    EXPECT_EQ(proxyRows(300), "7:8403:1");

    long long none = 0;
    const Answer missing = firewall(provider(0, ""), kAdd, none);
    EXPECT_FALSE(missing.goesOn);
    EXPECT_EQ(missing.code, 100);
    EXPECT_EQ(missing.text, catalogue(Msg::EntryNotReadOrCreated));
}

// A company's add saves its keys under its id read back (entity 61) and its
// users receive them; a delete takes the users it had before off them and
// forgets its keys.
TEST_F(UmdsProviderFollowUp, AdditionalSettingsFollowTheProvider) {
    App::UMDSProvider p = provider(0, "Acme");
    withKey(p, "nNew", "5");
    long long id = 0;
    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(settings(p, kAdd, id).goesOn);
    EXPECT_EQ(outcomeText("goes on\n", before.changesTo(RowSnapshot::take())), R"(goes on
rows:
+ KzEntityRegistryKeys id=2 entityType=61 entityId=201 keyPath=Base keyName=nNew valueType= value=5 protectedValue= comment= modified=<time>
+ KzProviderRegistryUsers providerId=201 userId=20
+ KzProviderRegistryUsers providerId=201 userId=21
records: none
)");
    EXPECT_EQ(id, 201);
    EXPECT_EQ(
        queryText("SELECT keyName || '=' || value FROM KzEntityRegistryKeys WHERE entityType = 61 AND entityId = 201"),
        "nNew=5");
    EXPECT_EQ(settingsUsers(201), "20,21");

    long long corp = 200;
    before = RowSnapshot::take();
    EXPECT_TRUE(settings(provider(200, "CORP"), kDelete, corp, {20, 22}).goesOn);
    EXPECT_EQ(outcomeText("goes on\n", before.changesTo(RowSnapshot::take())), R"(goes on
rows:
- KzEntityRegistryKeys id=1 entityType=61 entityId=200 keyPath=Base keyName=nOld valueType= value=1 protectedValue= comment= modified=0
- KzProviderRegistryUsers providerId=200 userId=20
- KzProviderRegistryUsers providerId=200 userId=22
records: none
)");
    EXPECT_EQ(settingsUsers(200), "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzEntityRegistryKeys WHERE entityType = 61 AND entityId = 200"), 0);
    EXPECT_EQ(settingsUsers(201), "20,21");
}

// Keys that cannot be saved answer the save's code with the catalogue's
// text; a request without keys saves nothing.
TEST_F(UmdsProviderFollowUp, AFailedSaveOfTheSettingsIsAnswered) {
    App::UMDSProvider p = provider(200, "CORP");
    withKey(p, "", "5");
    long long id = 200;
    const Answer failed = settings(p, kModify, id);
    EXPECT_FALSE(failed.goesOn);
    EXPECT_NE(failed.code, 0);
    EXPECT_EQ(failed.text, catalogue(Msg::ProviderAdditionalSettingsNotSaved));
    EXPECT_TRUE(settings(provider(200, "CORP"), kModify, id).goesOn);
    EXPECT_EQ(queryText("SELECT keyName FROM KzEntityRegistryKeys WHERE entityType = 61 AND entityId = 200"), "nOld");
}

// The sync request attaches to the local communications service and sends
// one task of information 0; without a service it answers 1.
class UmdsDirectorySync : public UmdsProviderFollowUp {
protected:
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        UmdsProviderFollowUp::TearDown();
    }
    void settingsFile(const std::string& machines) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsHostName = cs.lan\nsClientName = cs\n[ClientMachines]\n" << machines;
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
};

TEST_F(UmdsDirectorySync, OneTaskGoesToTheLocalService) {
    ClientPeer service;
    service.on(CKzNetwork::kAttachPortType,
               {ClientPeer::single(CKzNetwork::kAttachPortReplyType,
                                   ClientPeer::be32(0) + ClientPeer::be32(1) + ClientPeer::be32(0))});
    settingsFile("cs.lan = 127.0.0.1:" + std::to_string(service.port()) + "\n");
    EXPECT_EQ(EvAppUMDS().requestDirectorySync(), 0);
    const std::vector<PeerMessage> sent = service.receivedAtLeast(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].messageType, CKzNetwork::kAttachPortType);
    EXPECT_EQ(sent[1].messageType, CKzNetwork::kXmlMessageType);
    EXPECT_NE(sent[1].payload.find("kzsExecuteSpaceCheckTaskRequest"), std::string::npos) << sent[1].payload;
}

TEST_F(UmdsDirectorySync, WithoutTheServiceTheResultIsOne) {
    settingsFile("");
    EXPECT_EQ(EvAppUMDS().requestDirectorySync(), 1);
}

}  // namespace umds_provider_follow_up_test
