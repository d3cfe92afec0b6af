// The Sybase backup browse over tagged items and over XML: the databases of
// the backups in a window, the destination instances, the log backups of the
// current database, the devices of the dumps and the live status through a
// scripted Sybase agent on alpha.

#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SybaseBrowse.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/sqlagent/SybaseBackupCatalog.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sybase_browse_test {

constexpr uint32_t kSybase = 5, kInstance = 71, kOtherInstance = 72;
constexpr const char* kLongName = "a_database_name_that_runs_well_past_the_sixty_three_characters_of_its_record";

struct Database {
    int64_t id;
    std::string name;
    bool operator==(const Database& o) const { return id == o.id && name == o.name; }
};
std::ostream& operator<<(std::ostream& out, const Database& d) { return out << "{" << d.id << ", " << d.name << "}"; }

// Instance SYB1 (71) of alpha: sales (7) backed up at 1000 and 2000, hr (8)
// at 1500 on copy 2, logs of both, devices of sales; SYB2 (72) of beta.
class SybaseBrowseTest : public DatabaseInstanceFixture {
protected:
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (5, 'Sybase', 'Sybase')");
        seedInstance(71, "SYB1");
        seedInstance(72, "SYB2");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientName, subclientStatus) VALUES "
            "(801, 5, 5, 71, 'default', 0), (802, 6, 5, 72, 'default', 0), (803, 6, 5, 71, 'gone', 2)");
        sql("INSERT INTO SybBackupDatabase (id, clientId, appTypeId, instanceId, subclientId, databaseId, backupTime, "
            "copyPrecedence, value1, name, secondName) VALUES (1, 5, 5, 71, 801, 7, 1000, 1, 11, 'sales', 'dump1'), "
            "(2, 5, 5, 71, 801, 7, 2000, 1, 12, 'sales', 'dump2'), (3, 5, 5, 71, 801, 8, 1500, 2, 13, 'hr', ''), "
            "(4, 6, 5, 72, 802, 9, 1000, 1, 14, 'other', '')");
        sql("INSERT INTO SybLogBackup (id, clientId, instanceId, databaseId, value1, logTime, text) VALUES "
            "(1, 5, 71, 7, 101, 1100, 'sales log 1'), (2, 5, 71, 7, 102, 2100, 'sales log 2'), "
            "(3, 5, 71, 8, 103, 1600, 'hr log')");
        sql("INSERT INTO SybDatabaseDevice (id, clientId, instanceId, databaseId, value1, name, path, value2) VALUES "
            "(1, 5, 71, 7, 1, 'data_dev', '/sybase/data.dat', 100), (2, 5, 71, 7, 2, 'log_dev', '/sybase/log.dat', "
            "200), (3, 5, 71, 8, 3, 'hr_dev', '/sybase/hr.dat', 300)");
    }

    static SybaseDatabaseItem databaseItem(int64_t id, const std::string& name) {
        SybaseDatabaseItem database;
        database.setValue(2, 801);
        database.setValue(3, id);
        database.setName(name);
        return database;
    }

    struct Ask {
        uint32_t type = 1;
        uint32_t start = 0, end = 0, copyPrecedence = 0;
        std::vector<SybaseDatabaseItem> databases{};
        bool ended = true;
        uint32_t user = kAdmin;
    };
    static LegacyAnswer browse(const Ask& a, const std::string& handler = "OnMsgSybaseBrowse") {
        RequestItems items;
        const uint32_t entity[6] = {2, kClient, kSybase, kInstance, 0, 0};
        const uint32_t window[2] = {a.start, a.end};
        items.add(itemId(Item::AppIdentity), entity, sizeof entity)
            .u32(itemId(Item::Operation), a.type)
            .add(itemId(Item::SybaseTimeWindow), window, sizeof window)
            .u32(itemId(Item::SqlCopyPrecedence), a.copyPrecedence);
        for (const SybaseDatabaseItem& database : a.databases)
            items.add(itemId(Item::SybaseDatabase), database.bytes.data(), SybaseDatabaseItem::kSize);
        if (a.ended) items.u32(itemId(Item::End), 0);
        Envelope env;
        env->userId = a.user;
        env->browserSessionId = kOpenSession;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 52));
        items.writeTo(env.info());
        return callLegacy(handler, env);
    }

    // The item ids of a reply, and its database records.
    static std::vector<uint32_t> ids(const Reply& reply) {
        std::vector<uint32_t> out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }
    static std::vector<Database> databases(const Reply& reply) {
        std::vector<Database> out;
        for (const ReplyItem& item : reply.items())
            if (item.id == itemId(Item::SybaseDatabase)) {
                const SybaseDatabaseItem database = SybaseDatabaseItem::fromItem(item.data.data(), item.data.size());
                EXPECT_EQ(item.data.size(), SybaseDatabaseItem::kSize);
                out.push_back({database.value(3), database.name()});
            }
        return out;
    }

    // The Sybase agent of alpha answering the status question with `status` and `text`.
    std::unique_ptr<ClientPeer> sybaseAgent(uint32_t status, const std::string& text) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(SybGetStatusUtil::kStatusRequest),
                 {ClientPeer::single(static_cast<uint32_t>(SybGetStatusUtil::kStatusRequest + 1),
                                     ClientPeer::be32(status) + text + std::string(1, '\0'))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // The instance and database names of the status question the agent received.
    static std::vector<std::string> askedNames(const ClientPeer& peer) {
        const std::vector<PeerMessage> received = peer.received();
        if (received.size() != 1) return {};
        std::vector<std::string> names;
        const std::string& payload = received[0].payload;
        for (size_t at = 0; at < payload.size();) {
            const size_t end = payload.find('\0', at);
            names.push_back(payload.substr(at, end - at));
            at = end == std::string::npos ? payload.size() : end + 1;
        }
        return names;
    }
};

const uint32_t kOperation = itemId(Item::Operation), kDatabase = itemId(Item::SybaseDatabase), kEnd = itemId(Item::End);

TEST_F(SybaseBrowseTest, DatabasesOfTheWindowEachClosedByAnEndItem) {
    struct Case {
        const char* what;
        Ask ask;
        std::vector<Database> databases;
    };
    const Case cases[] = {
        {"every backup: the latest of each database", {1, 0, 0}, {{7, "sales"}, {8, "hr"}}},
        {"up to 1800", {1, 0, 1800}, {{7, "sales"}, {8, "hr"}}},
        {"from 1600", {1, 1600, 0}, {{7, "sales"}}},
        {"copy 2 only", {1, 0, 0, 2}, {{8, "hr"}}},
        {"nothing in the window", {1, 0, 900}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = browse(c.ask);
        std::vector<uint32_t> expected{kOperation};
        for (size_t n = 0; n < c.databases.size(); ++n) expected.insert(expected.end(), {kDatabase, kEnd});
        EXPECT_EQ(ids(answer.reply), expected);
        EXPECT_EQ(answer.reply.item(kOperation).u32(), 1u);
        EXPECT_EQ(databases(answer.reply), c.databases);
    }
    // The window's latest backup of sales is the one answered.
    const LegacyAnswer early = browse({1, 0, 1800});
    EXPECT_EQ(
        SybaseDatabaseItem::fromItem(early.reply.item(kDatabase).data.data(), SybaseDatabaseItem::kSize).secondName(),
        "dump1");
}

// The databases of a window, the log backups of two databases, the devices
// and the destinations, each with its reads denied in turn: what each
// answers when a read fails.
TEST_F(SybaseBrowseTest, EachReadDeniedInTurn) {
    struct Case {
        const char* what;
        Ask ask;
        const char* outcome;
    };
    const Case cases[] = {
        {"the databases of a window", {1, 0, 1800}, R"(whole, 3 reads:
answer: legacy, result 0
items type 180 request 0x34
  4001 Operation: \x01\x00\x00\x00 (1)
  14022 SybaseDatabase: \x0B\x00\x00\x00\x00\x00\x00\x00!\x03\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00sales\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00dump1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x00\x00\x00\x00 (0)
  14022 SybaseDatabase: \r\x00\x00\x00\x00\x00\x00\x00!\x03\x00\x00\x00\x00\x00\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00hr\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x00\x00\x00\x00 (0)
end type 180 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 SybBackupDatabase:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The backed-up databases could not be read: access to SybBackupDatabase.value1 is prohibited
error EvAppMgr::OnMsgSybaseBrowse: BrowseSybaseDatabases has failed
)"},
        {"the log backups", {3, 0, 0, 0, {databaseItem(8, "hr"), databaseItem(7, "sales")}}, R"(whole, 3 reads:
answer: legacy, result 0
items type 180 request 0x34
  4001 Operation: \x03\x00\x00\x00 (3)
  14025 SybaseLogBackup: e\x00\x00\x00\x00\x00\x00\x00L\x04\x00\x00\x00\x00\x00\x00sales log 1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14025 SybaseLogBackup: f\x00\x00\x00\x00\x00\x00\x004\x08\x00\x00\x00\x00\x00\x00sales log 2\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x00\x00\x00\x00 (0)
end type 180 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 SybLogBackup:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The log backups could not be read: access to SybLogBackup.value1 is prohibited
error EvAppMgr::OnMsgSybaseBrowse: BrowseBackupInfo has failed
)"},
        {"the devices", {4}, R"(whole, 5 reads:
answer: legacy, result 0
items type 180 request 0x34
  4001 Operation: \x04\x00\x00\x00 (4)
  14022 SybaseDatabase: \x0C\x00\x00\x00\x00\x00\x00\x00!\x03\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00sales\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00dump2\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14023 SybaseDevice: d\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00data_dev\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00/sybase/data.dat\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14023 SybaseDevice: \xC8\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00log_dev\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00/sybase/log.dat\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14022 SybaseDatabase: \r\x00\x00\x00\x00\x00\x00\x00!\x03\x00\x00\x00\x00\x00\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00hr\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  14023 SybaseDevice: ,\x01\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00hr_dev\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00/sybase/hr.dat\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x00\x00\x00\x00 (0)
end type 180 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 SybBackupDatabase:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The backed-up databases could not be read: access to SybBackupDatabase.value1 is prohibited
error EvAppMgr::OnMsgSybaseBrowse: BrowseDatabaseDevices has failed
read 4 SybDatabaseDevice:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The devices of database [sales] could not be read: access to SybDatabaseDevice.value1 is prohibited
error EvAppMgr::OnMsgSybaseBrowse: BrowseDatabaseDevices has failed
read 5 SybDatabaseDevice:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The devices of database [hr] could not be read: access to SybDatabaseDevice.value1 is prohibited
error EvAppMgr::OnMsgSybaseBrowse: BrowseDatabaseDevices has failed
)"},
        {"the destinations", {2}, R"(whole, 3 reads:
answer: legacy, result 0
items type 180 request 0x34
  4001 Operation: \x02\x00\x00\x00 (2)
  14024 DestinationInstance: \x05\x00\x00\x00G\x00\x00\x00alpha\\SYB1\x00
  14024 DestinationInstance: \x06\x00\x00\x00H\x00\x00\x00beta\\SYB2\x00
  2052 End: \x00\x00\x00\x00 (0)
end type 180 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::OnMsgSybaseBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 0
status code 0 request 0x34: Internal AppMgr Error
rows: none
records: none
log:
error SybBackupCatalog: The destination instances could not be read: access to APP_Client.id is prohibited
error EvAppMgr::OnMsgSybaseBrowse: GetSybDestInstances has failed
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = browse(c.ask);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

// A failure is answered by its status alone, with no success after it.
TEST_F(SybaseBrowseTest, FailuresAreAnsweredByTheirStatusAlone) {
    Ask unended;
    unended.ended = false;
    struct Case {
        const char* handler;
        Ask ask;
        const char* unreadable;  // the catalogue table the browse cannot read, or null
        const char* text;
    } cases[] = {
        {"OnMsgSybaseBrowse", unended, nullptr, "GUI-Server Protocol Internal Error"},
        {"OnMsgSybaseIQBrowse", unended, nullptr, "GUI-Server Protocol Internal Error"},
        {"OnMsgSybaseBrowse", {1}, "SybBackupDatabase", "Internal AppMgr Error"},
        {"OnMsgSybaseIQBrowse", {1}, "SybBackupDatabase", "Internal AppMgr Error"},
        {"OnMsgSybaseBrowse", {3, 0, 0, 0, {databaseItem(7, "sales")}}, "SybLogBackup", "Internal AppMgr Error"},
        {"OnMsgSybaseBrowse", {3}, nullptr, "Internal AppMgr Error"},
        {"OnMsgSybaseBrowse", {4, 0, 0, 0, {databaseItem(7, "sales")}}, "SybDatabaseDevice", "Internal AppMgr Error"},
        {"OnMsgSybaseBrowse", {2}, "APP_InstanceName", "Internal AppMgr Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.ask.type) + ": " + c.text);
        const std::string table = c.unreadable ? c.unreadable : "";
        if (c.unreadable) sql("ALTER TABLE " + table + " RENAME TO " + table + "Gone");
        const LegacyAnswer answer = browse(c.ask, c.handler);
        if (c.unreadable) sql("ALTER TABLE " + table + "Gone RENAME TO " + table);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.frames[0].kind, 2);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
    }
}

// A user who may not browse the entity gets the refusal and nothing of its catalogue.
TEST_F(SybaseBrowseTest, TheBrowseRightOnTheEntityIsChecked) {
    constexpr uint32_t kBob = 11;
    for (const char* handler : {"OnMsgSybaseBrowse", "OnMsgSybaseIQBrowse"}) {
        SCOPED_TRACE(handler);
        Ask ask;
        ask.user = kBob;
        const LegacyAnswer answer = browse(ask, handler);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_NE(answer.reply.statusText().find("Browse"), std::string::npos) << answer.reply.statusText();
        EXPECT_TRUE(answer.reply.items().empty());
    }
}

TEST_F(SybaseBrowseTest, LogBackupsOfTheCurrentDatabaseDevicesAndDestinations) {
    // The last database item is the current one.
    const LegacyAnswer logs = browse({3, 0, 0, 0, {databaseItem(8, "hr"), databaseItem(7, "sales")}});
    EXPECT_EQ(ids(logs.reply),
              (std::vector<uint32_t>{kOperation, itemId(Item::SybaseLogBackup), itemId(Item::SybaseLogBackup), kEnd}));
    const std::string last = logs.reply.items()[2].data;
    ASSERT_EQ(last.size(), sizeof(LogIDItem));
    LogIDItem record;
    std::memcpy(&record, last.data(), sizeof record);
    EXPECT_EQ(record.value, 102);
    EXPECT_EQ(record.time, 2100);
    EXPECT_STREQ(record.text, "sales log 2");

    // Named databases, or every database of the window.
    const LegacyAnswer named = browse({4, 0, 0, 0, {databaseItem(8, "hr")}});
    const uint32_t kDevice = itemId(Item::SybaseDevice);
    EXPECT_EQ(ids(named.reply), (std::vector<uint32_t>{kOperation, kDatabase, kDevice, kEnd}));
    const std::string& device = named.reply.item(kDevice).data;
    ASSERT_EQ(device.size(), 336u);
    EXPECT_EQ(std::string(device.c_str() + 16), "hr_dev");
    EXPECT_EQ(std::string(device.c_str() + 80), "/sybase/hr.dat");
    const LegacyAnswer all = browse({4});
    EXPECT_EQ(ids(all.reply),
              (std::vector<uint32_t>{kOperation, kDatabase, kDevice, kDevice, kDatabase, kDevice, kEnd}));

    // The live instances of the agent type, by client name; the deleted one is not offered.
    const LegacyAnswer destinations = browse({2});
    std::vector<std::string> offered;
    for (const ReplyItem& item : destinations.reply.items())
        if (item.id == itemId(Item::DestinationInstance)) offered.push_back(std::string(item.data.c_str() + 8));
    EXPECT_EQ(offered, (std::vector<std::string>{"alpha\\SYB1", "beta\\SYB2"}));
}

TEST_F(SybaseBrowseTest, StatusOfTheServerOrOfTheFirstDatabase) {
    struct Case {
        const char* what;
        std::vector<SybaseDatabaseItem> databases;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"the server", {}, {"SYB1", ""}},
        {"the first database", {databaseItem(7, "sales"), databaseItem(8, "hr")}, {"SYB1", "sales"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto agent = sybaseAgent(3, "online");
        const LegacyAnswer answer = browse({5, 0, 0, 0, c.databases});
        EXPECT_EQ(askedNames(*agent), c.asked);
        EXPECT_EQ(ids(answer.reply), (std::vector<uint32_t>{kOperation, itemId(Item::DatabaseState)}));
        const std::string& status = answer.reply.item(itemId(Item::DatabaseState)).data;
        EXPECT_EQ(status.substr(0, 4), std::string("\3\0\0\0", 4));
        EXPECT_EQ(std::string(status.c_str() + 4), "online");
    }
    // An agent that cannot be reached: status -1 with the reason.
    publish({});
    const LegacyAnswer unreached = browse({5});
    const std::string& status = unreached.reply.item(itemId(Item::DatabaseState)).data;
    EXPECT_EQ(status.substr(0, 4), std::string("\xff\xff\xff\xff", 4));
    EXPECT_NE(std::string(status.c_str() + 4).find("did not answer"), std::string::npos);
}

TEST_F(SybaseBrowseTest, SybaseIqBrowsesDatabasesWhateverTheType) {
    const LegacyAnswer answer = browse({4}, "OnMsgSybaseIQBrowse");
    EXPECT_EQ(ids(answer.reply), (std::vector<uint32_t>{kDatabase, kEnd, kDatabase, kEnd}));
    EXPECT_EQ(databases(answer.reply), (std::vector<Database>{{7, "sales"}, {8, "hr"}}));
}

// The XML form: the same browses with App::SybBrowseReq and App::SybBrowseResp.
class SybaseXmlBrowseTest : public SybaseBrowseTest {
protected:
    static App::SybBrowseReq request(uint32_t type, const std::vector<std::string>& names, bool entity = true) {
        namespace Req = App::SybBrowseReqFields;
        App::SybBrowseReq request;
        request.setint64(Req::browseType, type);
        if (entity) {
            auto* subclient = request.getObjectAccessor<KzEntities::SubClientEntity>(true, Req::entity);
            subclient->setint64(KzEntities::SubClientEntityFields::halvornId, 2);
            subclient->setint64(KzEntities::SubClientEntityFields::clientId, kClient);
            subclient->setint64(KzEntities::SubClientEntityFields::appTypeId, kSybase);
            subclient->setint64(KzEntities::SubClientEntityFields::instanceId, kInstance);
        }
        std::vector<App::SybaseDB> databases;
        for (const std::string& name : names) {
            App::SybaseDB database;
            database.setint64(App::SybaseDBFields::databaseId, name == "hr" ? 8 : 7);
            database.setstring(App::SybaseDBFields::databaseName, name);
            databases.push_back(database);
        }
        request.setlistobject(Req::databases, databases);
        return request;
    }
    // The browse's response; its whole outcome is kept in `outcome`.
    App::SybBrowseResp ask(const App::SybBrowseReq& request) {
        Envelope env;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgSybBrowse", request, env);
        outcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(answer.result, 0);
        return answer.decode<App::SybBrowseResp>();
    }
    std::string outcome;
    static std::vector<Database> databasesOf(App::SybBrowseResp& response) {
        std::vector<Database> out;
        if (auto* list = response.getlistobject<App::SybaseDB>(App::SybBrowseRespFields::databases, false))
            for (const App::SybaseDB& database : *list)
                out.push_back({database.getint64(App::SybaseDBFields::databaseId),
                               database.getstring(App::SybaseDBFields::databaseName)});
        return out;
    }
};

TEST_F(SybaseXmlBrowseTest, DatabasesLogsDevicesDestinationsAndStatus) {
    namespace Resp = App::SybBrowseRespFields;
    App::SybBrowseResp found = ask(request(1, {}));
    EXPECT_EQ(found.getint64(Resp::browseType), 1);
    EXPECT_EQ(databasesOf(found), (std::vector<Database>{{7, "sales"}, {8, "hr"}}));
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SybBrowseResp browseType="1">
  <databases value1="12" subclientId="801" databaseId="7" value4="0" value5="0" value6="0" value7="0" value8="0" value9="0" value10="0" databaseName="sales" secondName="dump2" />
  <databases value1="13" subclientId="801" databaseId="8" value4="0" value5="0" value6="0" value7="0" value8="0" value9="0" value10="0" databaseName="hr" secondName="" />
</App_SybBrowseResp>
rows: none
records: none
)");
    // Without the entity the browse is of entity zero: nothing.
    App::SybBrowseResp none = ask(request(1, {}, false));
    EXPECT_TRUE(databasesOf(none).empty());
    EXPECT_EQ(none.getObjectAccessor<App::GenericResp>(false, Resp::error), nullptr);

    // The last log backup of the last database.
    App::SybBrowseResp logs = ask(request(3, {"hr", "sales"}));
    auto* log = logs.getObjectAccessor<App::SybaseLogID>(false, Resp::lastLogBackup);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getint64(App::SybaseLogIDFields::value), 102);
    EXPECT_EQ(log->getstring(App::SybaseLogIDFields::text), "sales log 2");
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SybBrowseResp browseType="3">
  <lastLogBackup value="102" time="2100" text="sales log 2" />
</App_SybBrowseResp>
rows: none
records: none
)");

    App::SybBrowseResp devices = ask(request(4, {"sales"}));
    auto* entries = devices.getlistobject<App::SybaseDatabaseDevice>(Resp::databaseDevices, false);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), 1u);
    auto* listed = (*entries)[0].getlistobject<App::SybaseDevice>(App::SybaseDatabaseDeviceFields::devices, false);
    ASSERT_NE(listed, nullptr);
    std::vector<std::string> paths;
    for (const App::SybaseDevice& device : *listed) paths.push_back(device.getstring(App::SybaseDeviceFields::path));
    EXPECT_EQ(paths, (std::vector<std::string>{"/sybase/data.dat", "/sybase/log.dat"}));
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SybBrowseResp browseType="4">
  <databaseDevices>
    <devices value="1" name="data_dev" path="/sybase/data.dat" secondValue="100" />
    <devices value="2" name="log_dev" path="/sybase/log.dat" secondValue="200" />
    <database value1="0" subclientId="0" databaseId="7" value4="0" value5="0" value6="0" value7="0" value8="0" value9="0" value10="0" databaseName="sales" secondName="" />
  </databaseDevices>
</App_SybBrowseResp>
rows: none
records: none
)");

    App::SybBrowseResp destinations = ask(request(2, {}));
    auto* record = destinations.getObjectAccessor<App::Record2818>(false, Resp::destinations);
    ASSERT_NE(record, nullptr);
    std::vector<std::string> offered;
    for (const KzEntities::InstanceEntity& instance :
         *record->getlistobject<KzEntities::InstanceEntity>(App::Record2818Fields::instances, false))
        offered.push_back(instance.getstring(KzEntities::InstanceEntityFields::clientName) + "\\" +
                          instance.getstring(KzEntities::InstanceEntityFields::instanceName) + ":" +
                          std::to_string(instance.getint64(KzEntities::InstanceEntityFields::instanceId)));
    EXPECT_EQ(offered, (std::vector<std::string>{"alpha\\SYB1:71", "beta\\SYB2:72"}));
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SybBrowseResp browseType="2">
  <destinations>
    <instances instanceId="71" instanceName="SYB1" clientId="5" clientName="alpha" />
    <instances instanceId="72" instanceName="SYB2" clientId="6" clientName="beta" />
  </destinations>
</App_SybBrowseResp>
rows: none
records: none
)");

    auto agent = sybaseAgent(0, "all databases online");
    App::SybBrowseResp status = ask(request(5, {"hr", "sales"}));
    EXPECT_EQ(askedNames(*agent), (std::vector<std::string>{"SYB1", "hr"}));
    auto* answered = status.getObjectAccessor<App::SybaseDBStatus>(false, Resp::status);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->getstring(App::SybaseDBStatusFields::text), "all databases online");
    EXPECT_EQ(outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_SybBrowseResp browseType="5">
  <status status="0" text="all databases online" />
</App_SybBrowseResp>
rows: none
records: none
)");
}

// The status question needs the instance's name and the client's host: when
// either cannot be read no agent is asked, and the status is -1 with the reason.
TEST_F(SybaseXmlBrowseTest, AStatusWhoseInstanceOrHostCannotBeReadAsksNoAgent) {
    const struct {
        const char* table;
        const char* reason;
    } cases[] = {{"APP_InstanceName", "The Sybase instance [71] cannot be read"},
                 {"APP_Client", "The host of client [5] cannot be read"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto agent = sybaseAgent(3, "online");
        App::SybBrowseResp status;
        {
            const FailingRead broken(c.table, FailingRead::kNoTable);
            status = ask(request(5, {}));
        }
        EXPECT_TRUE(agent->received().empty());
        auto* answered = status.getObjectAccessor<App::SybaseDBStatus>(false, App::SybBrowseRespFields::status);
        ASSERT_NE(answered, nullptr);
        EXPECT_EQ(answered->getint64(App::SybaseDBStatusFields::status), -1);
        EXPECT_NE(answered->getstring(App::SybaseDBStatusFields::text).find(c.reason), std::string::npos)
            << answered->getstring(App::SybaseDBStatusFields::text);
    }
}

TEST_F(SybaseXmlBrowseTest, TheBrowseRightOnTheEntityIsChecked) {
    constexpr uint32_t kBob = 11;
    Envelope env;
    env->userId = kBob;
    const XmlAnswer answer = callXml("onMsgSybBrowse", request(1, {}), env);
    EXPECT_NE(answer.result, 0);
    App::SybBrowseResp refused = answer.decode<App::SybBrowseResp>();
    auto* error = refused.getObjectAccessor<App::GenericResp>(false, App::SybBrowseRespFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->getint64(App::GenericRespFields::errorCode), 0);
    EXPECT_NE(error->getstring(App::GenericRespFields::errorMessage).find("Browse"), std::string::npos);
    EXPECT_TRUE(databasesOf(refused).empty());
}

TEST_F(SybaseXmlBrowseTest, LongDatabaseNamesAreCutAndAFailedBrowseSaysSo) {
    auto agent = sybaseAgent(0, "");
    ask(request(5, {kLongName}));
    EXPECT_EQ(askedNames(*agent), (std::vector<std::string>{"SYB1", std::string(kLongName).substr(0, 63)}));

    // A browse of any kind whose catalogue cannot be read says so.
    struct Case {
        uint32_t type;
        std::vector<std::string> databases;
        const char* unreadable;
    } cases[] = {{3, {"sales"}, "SybLogBackup"},
                 {4, {"sales"}, "SybDatabaseDevice"},
                 {2, {}, "APP_InstanceName"},
                 {1, {}, "SybBackupDatabase"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unreadable);
        const std::string table = c.unreadable;
        sql("ALTER TABLE " + table + " RENAME TO " + table + "Gone");
        App::SybBrowseResp failed = ask(request(c.type, c.databases));
        sql("ALTER TABLE " + table + "Gone RENAME TO " + table);
        EXPECT_EQ(failed.getint64(App::SybBrowseRespFields::browseType), c.type);
        auto* error = failed.getObjectAccessor<App::GenericResp>(false, App::SybBrowseRespFields::error);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->getint64(App::GenericRespFields::errorCode), 1);
        EXPECT_EQ(error->getstring(App::GenericRespFields::errorMessage), "Internal server error");
    }
}

}  // namespace sybase_browse_test
