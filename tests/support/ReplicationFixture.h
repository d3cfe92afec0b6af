#pragma once
// Replication sets and pairs on the fixture's database: a source client,
// two destination clients (Windows and Unix kinds), sets of agent type 84 and
// pairs with given paths, written through the entity services; the
// administrator (user 1) with browser sessions 7 (open) and 8 (closed); and
// one scripted peer that answers for every client machine and the job manager.

#include "catalogue/items/ClientReplies.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <fstream>
#include <string>

class ReplicationFixture : public ServerDbTest {
protected:
    static constexpr unsigned long kSource = 11, kWindowsDestination = 12, kUnixDestination = 13;
    static constexpr unsigned long kReplicationAgent = 84;
    static constexpr uint32_t kAdmin = 1, kOpenSession = 7, kClosedSession = 8;

    void SetUp() override {
        ServerDbTest::SetUp();
        // Release 16 is reached through a session.
        seedClient(11, "source").host("source.lan").release(16);
        seedClient(12, "windest").host("windest.lan").release(16);
        seedClient(13, "unixdest").host("unixdest.lan").release(16);
        seedAgent(11, 84);
        sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id = 13");
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedSession(7, 1);
        seedSession(8, 1).closed();
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The status record of a reply (item 2051): its code (all ones when the
    // record is short), its text, and both as "STATUS TEXT".
    static uint32_t replyStatus(const Reply& reply) {
        const std::string& data = reply.item(itemId(Item::Status)).data;
        uint32_t status = 0xFFFFFFFF;
        if (data.size() >= 4) std::memcpy(&status, data.data(), 4);
        return status;
    }
    static std::string replyText(const Reply& reply) {
        const std::string& data = reply.item(itemId(Item::Status)).data;
        return data.size() > 4 ? data.substr(4) : "";
    }
    static std::string statusRecord(const Reply& reply) {
        return std::to_string(replyStatus(reply)) + " " + replyText(reply);
    }

    // Every client machine of the fixture and the job manager reach `peer`.
    void publishPeer(const ClientPeer& peer) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[ClientMachines]\n"
                            << "source.lan = 127.0.0.1:" << peer.port() << "\nwindest.lan = 127.0.0.1:" << peer.port()
                            << "\nunixdest.lan = 127.0.0.1:" << peer.port()
                            << "\nJobManager = 127.0.0.1:" << peer.port() << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }

    // A replication set of the source client that replicates to `destination`.
    void replicationSet(unsigned long set, unsigned long destination, const std::string& name = "") {
        seedBackupSet(set, name.empty() ? "repset-" + std::to_string(set) : name);
        seedSubclient(11, 84, 1, set, "default").id(set * 100).status(8);
        ASSERT_EQ(FileReplicationBackupSet(set).setDestinationHostId(static_cast<int>(destination)), 0);
    }

    // A pair of `set` with its paths; `status` is its subclient status.
    void pair(unsigned long id, unsigned long set, const std::string& source, const std::string& destination,
              int status = 0) {
        seedSubclient(11, 84, 1, set, "FLR" + std::to_string(id)).id(id).status(status);
        FileReplicationSubClient entity(id);
        ASSERT_EQ(entity.setsrcPath(source), 0);
        ASSERT_EQ(entity.setdestPath(destination), 0);
    }
};
