#pragma once
// The database agents' instance setters: the subclient editor's world with
// the PostgreSQL (125) and Informix (3) agents known, requests of the
// console's instance property request (route 8529/9014, header 6999, name
// 4006, user names and passwords sealed as the console seals them), and
// scripted agent programs on loopback peers: a browse agent on client alpha
// and the server's own Informix agent on client "server" (9).

#include "catalogue/PropertyChange.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DatabaseInstanceFixture : public SubclientEditFixture {
protected:
    static constexpr uint32_t kPostgreSql = 125, kInformix = 3, kServerClient = 9;

    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (125, 'PostgreSQL', 'PostgreSQL'), "
            "(3, 'Informix', 'Informix')");
        seedClient(9, "server").host("server.lan");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // The items of a request of `operation` on `appType` of `client` (alpha
    // unless named): header (instance `instance`, its last word `flag`),
    // operation, and the name item when given.
    static RequestItems request(uint32_t appType, uint32_t operation, uint32_t instance, const std::string& name,
                                uint32_t client = kClient, uint32_t flag = 0) {
        const uint32_t header[5] = {2, client, appType, instance, flag};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
            .add(itemId(Item::InstanceHeader), header, sizeof header)
            .u32(itemId(Item::Operation), operation);
        if (!name.empty()) items.text(itemId(Item::SubclientInstanceName), name);
        return items;
    }
    // The end item that closes a request.
    static RequestItems& end(RequestItems& items, uint32_t value = 0) { return items.u32(itemId(Item::End), value); }
    // A value sealed for the console's connection.
    std::string sealed(const std::string& clear) { return sealedOn(m_console, clear); }
    RequestItems& sealedItem(RequestItems& items, ItemId id, const std::string& clear) {
        const std::string value = sealed(clear);
        return items.add(itemId(id), value.data(), static_cast<uint32_t>(value.size()));
    }
    LegacyAnswer send(const RequestItems& items, uint32_t session = kOpenSession) {
        return sendAs(items, kAdmin, session);
    }
    LegacyAnswer sendAs(const RequestItems& items, uint32_t user, uint32_t session = kOpenSession) {
        return callConsoleItems("onMsgGUIDataClient", items, user, session, &m_console);
    }

    // The status item (10001) of an answered status request; fails the test without one.
    static int32_t statusOf(const Reply& reply) {
        const ReplyItem& item = reply.item(static_cast<uint32_t>(Item::RacNodeStatus));
        int32_t status = 0;
        EXPECT_EQ(item.data.size(), sizeof status);
        std::memcpy(&status, item.data.data(), std::min(item.data.size(), sizeof status));
        return status;
    }
    // The localized text of a message with its arguments.
    static std::string textOf(unsigned long messageId, const std::vector<std::string>& arguments = {}) {
        EvEvent event;
        for (const std::string& argument : arguments) event << argument.c_str();
        return event.evPrintf(messageId);
    }

    // The local settings: the client directory of the peers and the
    // server's own client.
    void publish(const std::vector<std::pair<std::string, const ClientPeer*>>& machines) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsHostName = server\n[ClientMachines]\n";
        for (const auto& machine : machines) out << machine.first << " = 127.0.0.1:" << machine.second->port() << "\n";
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }

    // An agent program ending every status command with `code`, reached
    // under each of `hosts`.
    std::unique_ptr<ClientPeer> statusAgent(int32_t code, const std::vector<std::string>& hosts) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType),
                                     ClientPeer::be32(static_cast<uint32_t>(code)))});
        std::vector<std::pair<std::string, const ClientPeer*>> machines;
        for (const std::string& host : hosts) machines.emplace_back(host, peer.get());
        publish(machines);
        return peer;
    }

    // XDR forms of the agents' records, written apart from the library's codec.
    static std::string xdrText(const std::string& text) {
        std::string out = ClientPeer::be32(static_cast<uint32_t>(text.size())) + text;
        out.append((4 - text.size() % 4) % 4, '\0');
        return out;
    }
    static PeerReply agentRecord(uint32_t type, const std::vector<std::string>& texts) {
        std::string body;
        for (const std::string& text : texts) body += xdrText(text);
        return ClientPeer::single(type, body);
    }
    // The texts of a record message the agent received (header, then texts).
    static std::vector<std::string> recordTexts(const std::string& payload) {
        std::vector<std::string> texts;
        auto be = [&](size_t at) {
            const auto* p = reinterpret_cast<const unsigned char*>(payload.data() + at);
            return static_cast<size_t>(p[0]) << 24 | static_cast<size_t>(p[1]) << 16 | static_cast<size_t>(p[2]) << 8 |
                   p[3];
        };
        for (size_t at = 8; at + 4 <= payload.size();) {
            const size_t length = be(at);
            texts.push_back(payload.substr(at + 4, length));
            at += 4 + (length + 3) / 4 * 4;
        }
        return texts;
    }
    // A browse agent: its start answered with `started`, its init message of
    // `initType` with `reply` (none: it closes the session).
    static std::unique_ptr<ClientPeer> browseAgent(uint32_t initType, const PeerReply& reply, uint32_t started = 0) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CKzNetwork::kAttachType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kAttachReplyType),
                                     ClientPeer::be32(started) + std::string(started ? "no such program" : ""))});
        peer->on(initType, {reply});
        return peer;
    }

    // The clear text of a stored password form.
    static std::string clearPassword(const std::string& stored) {
        char plain[1024] = {};
        unsigned long capacity = sizeof plain;
        return KZPassword().decrypt(stored.c_str(), plain, &capacity) ? plain : "<not a stored form>";
    }
    // The backup set and name of each subclient of `instance`, in the order made.
    static std::vector<std::string> subclientsOf(uint64_t instance) {
        return column(
            "SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
            "ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
    }
    static uint64_t subclientNamed(uint64_t instance, const std::string& name) {
        return static_cast<uint64_t>(number("SELECT coalesce(max(id), 0) FROM APP_Application WHERE instance = " +
                                            std::to_string(instance) + " AND subclientName = '" + name + "'"));
    }
    static std::string subclientProperty(uint64_t subclient, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = " + std::to_string(subclient) +
                   " AND attrName = '" + name + "' AND modified = 0");
        return values.empty() ? std::string() : values[0];
    }
    // The program and arguments of every Oracle status command `peer` ran.
    static std::vector<std::string> oracleStatusCommands(const ClientPeer& peer) {
        std::vector<std::string> commands;
        for (const PeerMessage& message : peer.received()) {
            const size_t at = message.payload.find("DBSTATUS");
            const std::string program =
                message.payload.find("SrvOraAgent.exe") != std::string::npos ? "SrvOraAgent.exe " : "ClOraAgent ";
            commands.push_back(at == std::string::npos
                                   ? ""
                                   : program + message.payload.substr(at, message.payload.find('"', at) - at));
        }
        return commands;
    }
    // Modifies, one a case: the request of `request` with the case's items and
    // the end item is answered 1 once, records the case's changes, then passes
    // its checks.
    struct ModifyCase {
        const char* name;
        std::function<void(RequestItems&)> items;
        std::vector<std::string> records;
        std::function<void()> check;
    };
    void expectModifies(const std::function<RequestItems()>& request, const std::vector<ModifyCase>& cases) {
        for (const ModifyCase& c : cases) {
            SCOPED_TRACE(c.name);
            forgetAuditsAndAlerts();
            RequestItems items = request();
            c.items(items);
            items.u32(itemId(Item::End), 0);
            const LegacyAnswer answer = send(items);
            ASSERT_EQ(answer.reply.frames.size(), 1u);
            EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
            EXPECT_EQ(recordedAlerts(), c.records);
            c.check();
        }
    }

    CBaseSecureSocket m_console;
};
