#pragma once
// Virtual-server instances on a small Halvorn:
//   user 1 admin: the administrator; user 10 alice: no rights; session 7 open
//   alpha (5, core package 1), beta (6, core package 1002), pseudo (7, no
//   package), gamma (8, package 1), delta (9, package 1)
//   client group 3 holds beta (6) and delta (9)
//   agent 106 on alpha with instance 31 "vcenter" (backup set 41
//   defaultBackupSet, subclient "default") and instance 32 "vm-guest", a VM
//   instance; instance 31's member servers are set with memberServers()
// and a media-management service peer that the settings file names.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

class VirtualServerFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kAdmin = 1, kAlice = 10, kOpenSession = 7;
    static constexpr unsigned long kVCenter = 31, kVmGuest = 32;

    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedSession(7, 1);
        seedHalvorn(2, "Halvorn One").guid("guid");
        seedClient(5, "alpha").host("alpha.lan").release(16);
        seedClient(6, "beta").host("beta.lan").release(14);
        seedClient(7, "pseudo");
        seedClient(8, "gamma").host("gamma.lan").release(15);
        seedClient(9, "delta").host("delta.lan").release(16);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (6, 1002, 1), "
            "(8, 1, 1), (9, 1, 1), (7, 1, 0)");
        seedClientGroup(3, "proxies");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (3, 6), (3, 9)");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server')");
        seedAgent(5, 106);
        seedInstance(31, "vcenter");
        seedInstance(32, "vm-guest");
        seedBackupSet(41, "defaultBackupSet").status(8);
        seedSubclient(5, 106, 31, 41, "default");
        seedSubclient(5, 106, 32, 41, "default");
        Instance vm(kVmGuest);
        ASSERT_EQ(vm.setProperty(ApplProperty("VM Instance", ApplProperty::kNumber, "1", 0)), 0);
        settings();
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The member servers of instance 31 (or `instanceId`): clients by id (0:
    // a member without a client id) and client groups by negative id.
    static void memberServers(const std::vector<long>& members, unsigned long instanceId = kVCenter) {
        std::vector<App::MemberServer> list;
        for (long member : members) {
            KzEntities::GenericEntity entity;
            if (member > 0) entity.setint64(KzEntities::GenericEntityFields::clientId, member);
            if (member < 0) entity.setint64(KzEntities::GenericEntityFields::clientGroupId, -member);
            if (member == 0) entity.setstring(KzEntities::GenericEntityFields::clientName, "no id");
            list.emplace_back().setObjectAccessor(App::MemberServerFields::entity, entity);
        }
        App::MemberServers servers;
        servers.setlistobject(App::MemberServersFields::servers, list);
        std::string xml;
        ASSERT_EQ(servers.serialize(xml, true), 0);
        InstanceTypeVirtualServer instance(instanceId);
        ASSERT_EQ(instance.setVsMemberServers(FXString::ToWString(xml)), 0);
        ASSERT_EQ(instance.update(), 0);
    }

    // The settings file: the media-management peer (unless `withPeer` is
    // false) and the power-on settings of "EventManager" given.
    void settings(const std::vector<std::pair<std::string, long>>& powerOn = {}, bool withPeer = true) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        if (withPeer)
            out << "[ClientMachines]\n" << KZMMCloudVMInfo::kServiceHost << " = 127.0.0.1:" << media->port() << "\n";
        out << "[EventManager]\nPowerOnClientPollingIntervalInSeconds_GUI = 0\n";
        for (const auto& [name, value] : powerOn) out << name << " = " << value << "\n";
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }

    // The audit of a change under vcenter's backup set: message `messageId`
    // by the administrator, the entity path (down to `subclient` unless it is
    // null), then `changes`.
    static std::vector<std::string> vcenterAudit(const std::string& messageId, const char* subclient,
                                                 const std::vector<std::string>& changes) {
        std::vector<std::string> lines{messageId + " user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                       "  550000CE 0 0 0x550000CE (Virtual Server)",
                                       "  550000CF 0 0 0x550000CF (vcenter)",
                                       "  550000D0 0 0 0x550000D0 (defaultBackupSet)"};
        if (subclient) lines.push_back(std::string("  550000D3 0 0 0x550000D3 (") + subclient + ")");
        lines.insert(lines.end(), changes.begin(), changes.end());
        return lines;
    }

    // A power answer of the media-management service: its result and the machine's status.
    static std::vector<PeerReply> power(uint32_t result, uint32_t status) {
        return {ClientPeer::single(KZMMCloudVMInfo::kPowerManagement + 1,
                                   ClientPeer::be32(result) + ClientPeer::be32(status))};
    }
    // The client ids the service was asked to power on, in order.
    std::vector<uint32_t> poweredClients() const {
        std::vector<uint32_t> ids;
        for (const PeerMessage& message : media->received()) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(message.payload.data());
            if (message.payload.size() >= 4)
                ids.push_back(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]);
        }
        return ids;
    }

    static void caller(Envelope& env, uint32_t user = kAdmin) {
        env->userId = user;
        env->browserSessionId = kOpenSession;
    }

    // The catalogue ids of the audit records' parameters, in hexadecimal, in order.
    static std::vector<std::string> auditedIds() {
        return column(
            "SELECT printf('%X', p.messageId) FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = "
            "p.auditKey ORDER BY a.id, p.position");
    }

    // A new peer that has received nothing yet, named by the settings.
    void freshPeer(const std::vector<std::pair<std::string, long>>& powerOn = {}) {
        media = std::make_unique<ClientPeer>();
        settings(powerOn);
    }

    // Access nodes' machines: the settings file names each host's peer, power-on off.
    void nodeMachines(const std::vector<std::pair<std::string, const ClientPeer*>>& machines) {
        std::ofstream out(tempDir().file("nodes.ini"));
        out << "[ClientMachines]\n";
        for (const auto& [host, peer] : machines) out << host << " = 127.0.0.1:" << peer->port() << "\n";
        out << "[EventManager]\nPowerOnClients_GUI = 0\n";
        out.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("nodes.ini"));
    }
    // A message as it travels to and from a node, and as the console's answer text.
    static std::string wire(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, true), 0);
        return xml;
    }
    static std::string reply(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serializeUTF8(xml, false), 0);
        return xml;
    }
    // The node's remote library (or program) attaches and answers every XML request with `answer`.
    static void answersEveryRequest(ClientPeer& node, const FkMessageBase& answer) {
        node.on(CKzNetwork::kAttachLibraryType,
                {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
        node.on(CKzNetwork::kAttachType, {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0))});
        node.on(CKzNetwork::kXmlMessageType, {ClientPeer::single(CKzNetwork::kXmlMessageType, wire(answer))});
    }
    // The node's machine refuses every attach, to its remote library and to a program alike.
    static void refusesEveryAttach(ClientPeer& node, const std::string& reason = "no such library") {
        const std::string refusal = ClientPeer::be32(5) + reason + std::string(1, '\0');
        node.on(CKzNetwork::kAttachLibraryType, {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, refusal)});
        node.on(CKzNetwork::kAttachType, {ClientPeer::single(CKzNetwork::kAttachReplyType, refusal)});
    }
    // What an access node does in place of its answer: it refuses the attach,
    // or attaches and then fails as `failure` says.
    struct NodeTrouble {
        std::string name;
        bool refuses;
        PeerFailure failure;
    };
    // The refusal and the failures whose waits are short (a silent node is
    // waited for the whole exchange).
    static std::vector<NodeTrouble> nodeTroubles() {
        return {{"the node refuses the attach", true, PeerFailure::HangUp},
                {describe(PeerFailure::HangUp), false, PeerFailure::HangUp},
                {describe(PeerFailure::Malformed), false, PeerFailure::Malformed}};
    }
    // Puts `trouble` in place of the node's answer to `answer`.
    static void troubles(ClientPeer& node, const NodeTrouble& trouble, const FkMessageBase& answer) {
        answersEveryRequest(node, answer);
        if (trouble.refuses)
            refusesEveryAttach(node);
        else
            node.fail(CKzNetwork::kXmlMessageType, trouble.failure);
    }

    std::unique_ptr<ClientPeer> media = std::make_unique<ClientPeer>();
};
