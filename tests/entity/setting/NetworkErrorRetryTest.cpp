#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "platform/event/EvExternal.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace network_error_retry_test {

constexpr uint32_t kBob = 11;  // no rights
constexpr int kAlpha = 5, kHalvornClient = 2;

class NetworkErrorRetryTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedClient(2, "halvorn").host("halvorn.lan").os(1);
        m_peer.publish("alpha.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    long check(const RequestItems& items, int client = kAlpha, bool halvornLevel = false, uint32_t user = kAdmin,
               uint32_t session = kOpenSession) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        items.writeTo(env.info());
        long result = -1;
        m_reply = env.run([&](MessageInfo* info) {
            result = EntitySettingHandlers::of(WholeApp().app())
                         .checkToUpdateNetworkErrRetryProps(info, client, halvornLevel);
        });
        return result;
    }
    static RequestItems retry(uint32_t on, int32_t interval, int32_t count) {
        const int32_t words[3] = {static_cast<int32_t>(on), interval, count};
        RequestItems items;
        items.u32(itemId(Item::ClientHeader), 0);
        items.add(itemId(Item::NetworkErrorRetry), words, sizeof words);
        return items;
    }
    static std::vector<std::string> stored(int client) {
        std::vector<std::string> values;
        for (const char* name : {"NW Err Retry Flag", "NW Err Retry Frequency", "NW Err Retry Count"}) {
            const std::vector<std::string> found =
                column("SELECT attrVal FROM APP_ClientProp WHERE modified = 0 AND componentNameId = " +
                       std::to_string(client) + " AND attrName = '" + name + "'");
            values.push_back(found.empty() ? "-" : found[0]);
        }
        return values;
    }
    static std::vector<std::string> auditParams() {
        return column(
            "SELECT printf('%X ', p.messageId) || p.text || printf(' @%d/%d', a.entityType, a.entityId) FROM "
            "EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286417 ORDER "
            "BY p.position");
    }
    // The settings the client's event manager was told: client, on, interval, count.
    std::vector<int32_t> told(size_t count = 1) {
        const std::vector<PeerMessage> received = m_peer.receivedAtLeast(count);
        if (received.size() != count) return {};
        const PeerMessage& last = received.back();
        EXPECT_EQ(last.messageType, EvExternal::kNetworkRetryMessage);
        if (last.payload.size() != 16) return {};
        std::vector<int32_t> words(4);
        std::memcpy(words.data(), last.payload.data(), 16);
        return words;
    }

    ClientPeer m_peer;
    Reply m_reply;
};

TEST_F(NetworkErrorRetryTest, ChangedValuesAreStoredRecordedAndThenToldToTheClient) {
    EXPECT_EQ(check(retry(7, 45, 3)), 1);
    EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"-", "45", "3"})) << "retry was already on (default)";
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5",
                                                          "  5300005E [30] [45]", "  5300005F [40] [3]"}));
    EXPECT_EQ(auditParams(),
              (std::vector<std::string>{"550000CA 0x550000CA (alpha) @3/5",
                                        "5300005E Network error retry interval changed from [30] to [45] @3/5",
                                        "5300005F Network error retry count changed from [40] to [3] @3/5"}));
    EXPECT_EQ(told(), (std::vector<int32_t>{kAlpha, 1, 45, 3}));
    EXPECT_TRUE(m_reply.empty()) << "the caller answers";

    // Only the retry switched off: the unchanged interval and count go along.
    forgetRecords();
    EXPECT_EQ(check(retry(0, 45, 3)), 1);
    EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"0", "45", "3"}));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5", "  53000311 [0]"}));
    EXPECT_EQ(told(2), (std::vector<int32_t>{kAlpha, 0, 45, 3}));
}

// The audit names the client by its short name: its name up to the first dot.
TEST_F(NetworkErrorRetryTest, TheAuditNamesTheClientByItsShortName) {
    sql("UPDATE APP_Client SET name = 'alpha.corp.lan' WHERE id = 5");
    EXPECT_EQ(check(retry(7, 45, 3)), 1);
    ASSERT_FALSE(auditParams().empty());
    EXPECT_EQ(auditParams()[0], "550000CA 0x550000CA (alpha) @3/5");
}

// Nothing to do: no rights check, no alert, no audit, nothing told.
TEST_F(NetworkErrorRetryTest, UnchangedAbsentOrLeftAloneSettingsChangeNothing) {
    struct Case {
        const char* name;
        const char* property;  // the client kind, or null
        uint32_t os;
        RequestItems items;
    };
    RequestItems noRetryItem;
    noRetryItem.u32(itemId(Item::ClientHeader), 0);
    const std::vector<Case> cases{{"the stored defaults", nullptr, 1, retry(1, 30, 40)},
                                  {"no retry item", nullptr, 1, noRetryItem},
                                  {"a RAC client", "RAC Client", 1, retry(0, 1, 1)},
                                  {"a DPF client", "DPF Client", 1, retry(0, 1, 1)},
                                  {"a NAS filer", nullptr, 16, retry(0, 1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        sql("UPDATE APP_Client SET simOperatingSystemId = ?1 WHERE id = 5", {c.os});
        if (c.property) clientProperty(kAlpha, c.property, "1");
        EXPECT_EQ(check(c.items, kAlpha, false, kBob), 1) << "Bob would be refused";
        EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"-", "-", "-"}));
        EXPECT_TRUE(m_reply.empty());
    }
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_TRUE(m_peer.received().empty());
}

TEST_F(NetworkErrorRetryTest, TheHalvornsValuesAreClientTwosWithoutTheClientKindChecks) {
    clientProperty(kHalvornClient, "RAC Client", "1");
    m_peer.publish("halvorn.lan", tempDir().file("platform.ini"));
    EXPECT_EQ(check(retry(1, 30, 12), kHalvornClient, true), 1);
    EXPECT_EQ(stored(kHalvornClient), (std::vector<std::string>{"-", "-", "12"}));
    EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(auditParams(),
              (std::vector<std::string>{"5300005F Network error retry count changed from [40] to [12] @3/2"}));
    EXPECT_EQ(told(), (std::vector<int32_t>{kHalvornClient, 1, 30, 12}));
}

TEST_F(NetworkErrorRetryTest, ARefusalOrAClosedSessionStoresAndTellsNothing) {
    EXPECT_EQ(check(retry(0, 1, 1), kAlpha, false, kBob), 100);
    ASSERT_TRUE(m_reply.hasStatus());
    EXPECT_EQ(m_reply.status(), 0u);
    EXPECT_EQ(check(retry(0, 1, 1), kHalvornClient, true, kBob), 100);
    EXPECT_EQ(check(retry(0, 1, 1), kAlpha, false, kAdmin, kClosedSession), 0);
    EXPECT_TRUE(m_reply.empty());
    EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(stored(kHalvornClient), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(auditParams().empty());
    EXPECT_TRUE(m_peer.received().empty());
}

// A client the directory does not reach: the values are stored all the same.
TEST_F(NetworkErrorRetryTest, AnUnreachableClientStillGetsItsValuesStored) {
    sql("UPDATE APP_Client SET net_hostname = 'unknown.lan' WHERE id = 5");
    EXPECT_EQ(check(retry(1, 60, 40)), 1);
    EXPECT_EQ(stored(kAlpha), (std::vector<std::string>{"-", "60", "-"}));
    EXPECT_TRUE(m_peer.received().empty());
}

}  // namespace network_error_retry_test
