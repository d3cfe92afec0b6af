// The whole-Halvorn client walk and the client pages on a seeded list of a
// few hundred clients and update agents: every reply's digest, recorded
// when each read was still made client by client.

#include "platform/crypto/Kzc.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <algorithm>
#include <string>

namespace client_list_digest_test {

constexpr int kFirstClient = 100, kClients = 300;
constexpr long long kFuture = 4102444800LL, kPast = 1000;

// Every frame and item of a reply, in order, with their lengths.
std::string replyDigest(const Reply& reply) {
    std::string bytes;
    for (const ReplyFrame& frame : reply.frames) {
        bytes += std::to_string(frame.kind) + " " + std::to_string(frame.messageType) + " " +
                 std::to_string(frame.flushCode) + "\n";
        for (const ReplyItem& item : frame.items)
            bytes += std::to_string(item.id) + " " + std::to_string(item.data.size()) + " " + item.data + "\n";
    }
    return Kzc::bin2hex(Kzc::sha256(bytes));
}

std::string repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Names that need escapes, that pass the record's width in the middle of a
// character, and plain ones with and without a domain.
std::string clientName(int id) {
    if (id % 11 == 0) return repeated("\xC3\xA9", 300) + std::to_string(id);
    if (id % 7 == 0) return "o'brien %s \"q\" <x>&" + std::to_string(id);
    if (id % 3 == 0) return "client" + std::to_string(id) + ".dom.lan";
    return "client" + std::to_string(id);
}

std::string hostName(int id) {
    if (id % 5 == 0) return "";
    if (id % 13 == 0) return repeated("h", 2100);
    return "host" + std::to_string(id) + ".lan";
}

class ClientListDigest : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("BEGIN");
        for (int id = kFirstClient; id < kFirstClient + kClients; ++id) seedListedClient(id);
        sql("COMMIT");
        for (int id = kFirstClient; id < kFirstClient + kClients; ++id) seedProperties(id);
    }

    void seedListedClient(int id) {
        const std::string n = std::to_string(id);
        dbExecute(nullptr, "INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (?1, ?2, ?3, ?4)",
                  {id, clientName(id), hostName(id), 10 + id % 7}, nullptr);
        // Client platforms on most, a server platform beside some, none on a few.
        if (id % 17 != 0) sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (" + n + ", 4)");
        if (id % 6 == 0) sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (" + n + ", 2)");
        if (id % 9 == 0) sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (" + n + ", 1)");
        // Switched-off activities of the client; rows of an agent, a group or
        // switched on stand for nothing.
        const auto activity = [&](const char* columns, const std::string& values) {
            sql(std::string("INSERT INTO APP_ActivityControl (") + columns + ") VALUES (" + values + ")");
        };
        if (id % 4 == 0) activity("clientId, activityType, enabled", n + ", 1, 0");
        if (id % 8 == 0)
            activity("clientId, activityType, enabled, reEnableTime", n + ", 2, 0, " + std::to_string(kPast));
        if (id % 16 == 0)
            activity("clientId, activityType, enabled, reEnableTime", n + ", 4, 0, " + std::to_string(kFuture));
        if (id % 10 == 0) activity("clientId, appTypeId, activityType, enabled", n + ", 33, 5, 0");
        if (id % 12 == 0) activity("clientGroupId, clientId, activityType, enabled", "1, " + n + ", 6, 0");
        if (id % 14 == 0) activity("clientId, activityType, enabled", n + ", 8, 1");
        if (id % 15 == 0) activity("clientId, activityType, enabled", n + ", 19, 0");
        // Update agents on every second client, some marked deleted.
        if (id % 2 == 0)
            sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isDeleted, isEnabled) VALUES (" + n + ", " + n + ", " +
                (id % 18 == 0 ? "1" : "0") + ", 1)");
    }

    // The kind marks, some of them no flag, some replaced by a later value.
    static void seedProperties(int id) {
        if (id % 3 == 0) clientProperty(id, "Deleted Platform:4", id % 19 == 0 ? "maybe" : "1");
        if (id % 20 == 0) clientProperty(id, "Deleted Platform:2", "1");
        if (id % 4 == 1) clientProperty(id, "RAC Client", "1");
        if (id % 5 == 1) clientProperty(id, "DPF Client", "true");
        if (id % 7 == 2) clientProperty(id, "DAG Client", id % 23 == 0 ? "x" : "1");
        if (id % 9 == 3) clientProperty(id, "DAG Associated Client", "2");
        if (id % 10 == 4) clientProperty(id, "Dummy Client For Firewall Set", "1");
        if (id % 15 == 0) {
            clientProperty(id, "RAC Client", "1");
            clientProperty(id, "RAC Client", "0");
        }
    }
};

TEST_F(ClientListDigest, TheClientWalkAnswersAsBefore) {
    // Halvorn-wide switches: one off, one off until a time gone by, one off until later.
    sql("INSERT INTO APP_ActivityControl (activityType, enabled) VALUES (3, 0)");
    sql("INSERT INTO APP_ActivityControl (activityType, enabled, reEnableTime) VALUES (7, 0, 1000), (5, 0, " +
        std::to_string(kFuture) + ")");
    Reply reply = request("lookupClients", {}, kAdmin, kOpenSession, kEntriesOnly, {}, {2});
    EXPECT_EQ(replyDigest(reply), "e3c671b6b94bdecb94443dc1f068d1f478c8cbb76aa95fb5953a994d579b665a");
    EXPECT_EQ(lastResult, 282);  // the two of the fixture and those with a client platform
}

TEST_F(ClientListDigest, TheClientPagesOfferTheUpdateAgentsAsBefore) {
    // Agents on the central server and on clients that are gone.
    sql("INSERT INTO PatchUpdateAgentInfo (id, clientId) VALUES (900, 2), (901, 7777), (902, 0)");
    seedClient(99, "old").release(12);
    struct Case {
        const char* handler;
        uint32_t client, user;
        const char* digest;
        size_t offered;
    };
    const Case cases[] = {
        {"onMsgGetClientProperties", 5, kAdmin, "32b17fbe6daffc485163af945df0819341a410e44a2d08fa5668b3d1b25afad4", 20},
        {"onMsgGetClientProperties", 6, kAdmin, "6dc9566d8fdde67f7b28772304f464bb415e788c0f87c0fb603e6ca0d1d2b1d4", 39},
        {"onMsgGetClientProperties", 99, kAdmin, "9be4deb8adc2c17a00ed2a3d53068b54b6a1a3d96b6b0db6ddbf24d293f3fe9f",
         78},
        {"onMsgGetClientProperties", 5, kAlice, "32b17fbe6daffc485163af945df0819341a410e44a2d08fa5668b3d1b25afad4", 20},
        {"onMsgGetClientRemoteProperties", 5, kAdmin,
         "67335248bd3b5d0f961fe1dd2f8178e74f640bca3263bf0ecbd264ffe9dd2577", 20},
        {"onMsgGetClientRemoteProperties", 99, kAdmin,
         "86a9bf66835af91a3e3726f680a25f084fbc863056a293f3e0e58a6dde4bb70d", 78},
    };
    for (const Case& c : cases) {
        Reply reply = request(c.handler, {0, c.client}, c.user);
        EXPECT_EQ(replyDigest(reply), c.digest) << c.handler << " " << c.client << " " << c.user;
        const auto items = reply.items();
        EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const ReplyItem& item) { return item.id == 8060; }),
                  static_cast<long>(c.offered))
            << c.handler << " " << c.client;
    }
}

}  // namespace client_list_digest_test
