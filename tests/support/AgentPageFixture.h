#pragma once
// The browse Halvorn with agents of every page family on client alpha (5),
// written through the tables and entity classes the system writes:
//   clients 7 (gamma) and 9 (delta) are the nodes of RAC instance 14 of
//   alpha's Oracle RAC agent (instance 11 is hidden there);
//   WinXP (33) on alpha is installed (package 500 of release "11", SP 24,
//   updates "U5"), has priority 5, stub-recall settings and storage policy 7
//   "Gold" through its indexing subclient 41;
//   beta (6) is a NAS without an NDMP host record; alpha's has one.
// Requests seal for `m_secure`.

#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

class AgentPageFixture : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedClient(7, "gamma").host("gamma.lan").os(3);
        seedClient(9, "delta").host("delta.lan").os(4);
        sql("INSERT INTO simAllOmbrelRel (id, release, buildNum) VALUES (16, '11', 80)");
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 1, 500)");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive, AdditionalPatches, "
            "Baseline) VALUES (5, 500, 24, 1, 'U5', 3)");
        seedStoragePolicy(7, "Gold");
        seedBackupSet(40, "defaultBackupSet").status(8);
        seedSubclient(5, 33, 1, 40, "default").id(41).status(8).dataPolicy(1);
        seedSubclient(5, 33, 1, 40, "Indexing Subclient").id(42).status(8).dataPolicy(7);
        agent(5, 33,
              {{"Priority", "5"},
               {"MaxSimultStubRecoveries", "4"},
               {"TimeBtwRecalls", "30"},
               {"TimeToWaitAfterMax", "60"},
               {"Max Cache Size", "900"},
               {"Min Cache Size", "100"}});
        for (int type : {10, 12, 83}) agent(5, type, {{"FsUserId", "NW\\backup"}});
        agent(5, 10, {{"Tree Name", "CORP-TREE"}});
        sql("INSERT INTO MMNDMPHostInfo (Login, ClientId) VALUES ('ndmp-admin', 5)");
        seedInstance(14, "rac-three");
        seedSubclient(5, 80, 14, 21, "default");
        sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name) VALUES (14, 7, 'node-a'), "
            "(14, 9, 'node-b')");
        Instance hidden(11);
        ASSERT_EQ(hidden.setHidden(), 0);
        ASSERT_EQ(hidden.update(), 0);
    }

    // Stored properties of an agent.
    static void agent(unsigned long client, unsigned long type,
                      std::initializer_list<std::pair<const char*, const char*>> properties) {
        sql("INSERT INTO APP_JOVName (clientId, appTypeId) SELECT ?1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2)",
            {static_cast<long long>(client), static_cast<long long>(type)});
        KZApplicationType entity(client, type);
        for (const auto& [name, value] : properties)
            ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // The agent page of `type` on `client`.
    Reply page(uint32_t client, uint32_t type, uint32_t session = kOpenSession,
               const char* handler = "onMsgGetAppTypeProperties") {
        return request(handler, {0, client, type}, kAdmin, session, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    }

    // The plaintext of a sealed item.
    std::string opened(const ReplyItem& item) const {
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_secure.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain));
        return std::string(plain.begin(), plain.end());
    }

    static std::string record(uint32_t number, const std::string& text) {
        return std::string(reinterpret_cast<const char*>(&number), 4) + text;
    }

    // The item ids of the list entry `entryItem` of entity `number`, up to its END.
    static std::vector<uint32_t> entry(const Reply& reply, uint32_t entryItem, uint32_t number) {
        std::vector<uint32_t> out;
        bool inside = false;
        for (const ReplyItem& item : reply.items()) {
            if (item.id == entryItem) inside = BrowseFixture::record(item).first == number;
            if (inside) out.push_back(item.id);
            if (inside && item.id == 2052) break;
        }
        return out;
    }

    // The ids of `entryWithoutPage` with `page` in front of its END.
    static std::vector<uint32_t> withPage(std::vector<uint32_t> entryWithoutPage, const std::vector<uint32_t>& page) {
        entryWithoutPage.insert(entryWithoutPage.end() - 1, page.begin(), page.end());
        return entryWithoutPage;
    }

    CBaseSecureSocket m_secure;
};
