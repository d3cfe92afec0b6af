#pragma once
// An Office 365 mailbox world:
//   user 1 admin: the administrator; user 10 alice: no rights; session 7 open
//   o365 (20): the pseudo client, agent 137 with instance 60 "mailboxes",
//   backup set 70 "defaultBackupSet" (default), subclients 80 "default"
//   (default subclient) and 81 "users"
//   node-a (21), node-b (22), node-c (23): member-server candidates, each
//   with the agents 137, 78 and 134; machines are scripted peers named in a
//   settings file (reachable()), any other host name is down
// memberServers() stores instance 60's member servers in their order.

#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MailboxFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kAdmin = 1, kAlice = 10, kOpenSession = 7;
    static constexpr unsigned long kPseudo = 20, kNodeA = 21, kNodeB = 22, kNodeC = 23;
    static constexpr unsigned long kInstance = 60, kBackupSet = 70, kDefaultSubclient = 80, kUsersSubclient = 81;

    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        Jov::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedSession(7, 1);
        seedClient(20, "o365").release(16);
        seedClient(21, "node-a").host("node-a.lan").release(16);
        seedClient(22, "node-b").host("node-b.lan").release(16);
        seedClient(23, "node-c").host("node-c.lan").release(16);
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (137, 'Exchange Mailbox', 'Exchange Mailbox'), "
            "(78, 'SharePoint Server', 'SharePoint Server'), (134, 'Cloud Apps', 'Cloud Apps')");
        seedAgent(20, 137);
        seedAgent(21, 137);
        seedAgent(22, 137);
        seedAgent(23, 137);
        seedAgent(21, 78);
        seedAgent(22, 78);
        seedAgent(23, 78);
        seedAgent(21, 134);
        seedAgent(22, 134);
        seedAgent(23, 134);
        seedInstance(60, "mailboxes");
        seedBackupSet(70, "defaultBackupSet").status(8);
        seedSubclient(20, 137, 60, 70, "default").id(80).status(8);
        seedSubclient(20, 137, 60, 70, "users").id(81);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // Instance 60's member servers: clients by id (0: a member without one).
    static void memberServers(const std::vector<unsigned long>& members) {
        std::vector<KzEntities::GenericEntity> entities;
        for (unsigned long member : members) {
            KzEntities::GenericEntity& entity = entities.emplace_back();
            if (member != 0) entity.setint64(KzEntities::GenericEntityFields::clientId, member);
        }
        storedMembers(entities);
    }
    // Instance 60's member servers as they are stored: each a client or a client group.
    static void storedMembers(const std::vector<KzEntities::GenericEntity>& members) {
        std::vector<App::MemberServer> list;
        for (const KzEntities::GenericEntity& entity : members)
            list.emplace_back().setObjectAccessor(App::MemberServerFields::entity, entity);
        App::MemberServers servers;
        servers.setlistobject(App::MemberServersFields::servers, list);
        std::string xml;
        ASSERT_EQ(servers.serialize(xml, true), 0);
        InstanceTypeVirtualServer instance(kInstance);
        ASSERT_EQ(instance.setVsMemberServers(FXString::ToWString(xml)), 0);
        ASSERT_EQ(instance.update(), 0);
    }

    // The machines of these host names are scripted peers; every other host
    // name is down.
    void reachable(const std::vector<std::string>& hostNames) {
        std::ofstream file(tempDir().file("machines.ini"));
        file << "[ClientMachines]\n";
        for (const std::string& host : hostNames) {
            auto& peer = peers[host];
            if (!peer) peer = std::make_unique<ClientPeer>();
            file << host << " = 127.0.0.1:" << peer->port() << "\n";
        }
        file.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("machines.ini"));
    }
    ClientPeer& peer(const std::string& hostName) { return *peers.at(hostName); }

    std::map<std::string, std::unique_ptr<ClientPeer>> peers;
};
