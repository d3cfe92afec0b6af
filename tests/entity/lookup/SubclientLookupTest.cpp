// The subclient lookup on a Unix file-system backup set: the list and
// property requests, the three modes, the selection of subclients, the
// shared helpers and the dispatch table.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/SessionClosedAfter.h"
#include "tests/support/SubclientFixture.h"
#include "tests/support/WholeApp.h"

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

namespace subclient_lookup_test {

using Ids = std::vector<uint32_t>;

// One expected item: its id and payload.
struct Want {
    uint32_t id;
    std::string data;
    bool operator==(const Want& other) const { return id == other.id && data == other.data; }
};

std::ostream& operator<<(std::ostream& out, const Want& want) {
    out << want.id << " [";
    for (unsigned char c : want.data) out << (c >= 32 && c < 127 ? std::string(1, c) : "\\" + std::to_string(c));
    return out << "]";
}

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string u64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
std::string rec(uint32_t number, const std::string& text) { return u32(number) + text; }

class SubclientLookup : public SubclientFixture {
protected:
    enum Mode { Names, Full, StoragePolicies };

    // The subclient list of backup set 41 in `mode`.
    Reply list(Mode mode, uint32_t user = kAdmin, uint32_t refTime = 0, bool pointInTime = false,
               uint32_t includeCommandLine = 0, size_t recordSize = sizeof(browse::MsgGetSubClients),
               uint32_t session = kOpenSession) {
        return request("onMsgGetSubClients",
                       {refTime, 0, 5, kLinuxFs, kInstance, kBackupSet, 0, 0, includeCommandLine, 0}, user, session,
                       mode == Full ? kProperties : kEntriesOnly, [&](MessageInfo& info) {
                           info.bodyLength = static_cast<uint32_t>(recordSize);
                           info.lookupOptions[2] = mode == StoragePolicies ? 1 : 0;
                           info.lookupOptions[4] = pointInTime ? 1 : 0;
                           info.secureSocket = &m_secure;
                       });
    }

    // Every item of the reply as read back.
    static std::vector<Want> all(const Reply& reply) {
        std::vector<Want> out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }

    // The block of subclient `id`: from its 2013 up to the next 2013 (the end of the reply for the last).
    static std::vector<Want> block(const Reply& reply, uint32_t id) {
        std::vector<Want> items = all(reply), out;
        bool in = false;
        for (const Want& item : items) {
            if (item.id == 2013) in = record(ReplyItem{item.id, item.data}).first == id;
            if (in) out.push_back(item);
        }
        return out;
    }

    static std::vector<std::string> subclientNames(const Reply& reply) { return entryNames(reply, 2013); }

    // Opens a sealed item of the reply.
    std::string opened(const std::string& sealed) {
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_secure.DecryptData(sealed.data(), static_cast<unsigned>(sealed.size()), plain));
        return std::string(plain.begin(), plain.end());
    }

    // The reply's items as text, a sealed item (sealed afresh each time) by its opened form.
    std::string digest(const Reply& reply) {
        std::string items;
        for (const ReplyItem& item : reply.items()) {
            const bool sealed = item.id == 5513 || item.id == 2401 || item.id == 9314;
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(sealed ? opened(item.data) : item.data) + "\n";
        }
        return Kzc::bin2hex(Kzc::sha256(items));
    }

    static size_t subclientCount(const Reply& reply) {
        const std::vector<uint32_t> items = ids(reply);
        return static_cast<size_t>(std::count(items.begin(), items.end(), 2013u));
    }

    // One subclient of each agent type (ids from `firstId` + 1, each in its own instance and backup
    // set) listed whole, `change` run, then listed again on the channel `change` gives: the types by
    // the lines their list changes in.
    std::map<std::string, std::vector<uint32_t>> changesByType(
        uint32_t firstId, const std::function<CBaseSecureSocket*(uint32_t subclient)>& change);

    CBaseSecureSocket m_secure;
};

// The agent types whose subclient lists the tests read one subclient at a time.
const uint32_t kAgentTypes[] = {13, 88, 5,  6,  8,   33,  24,  25,  35,  40,  41, 45,  47, 48, 58,  65, 67,
                                71, 73, 89, 90, 104, 106, 125, 127, 128, 134, 22, 135, 37, 3,  126, 81, 600};

std::map<std::string, std::vector<uint32_t>> SubclientLookup::changesByType(
    uint32_t firstId, const std::function<CBaseSecureSocket*(uint32_t subclient)>& change) {
    std::map<std::string, std::vector<uint32_t>> byChange;
    uint32_t id = firstId;
    for (const uint32_t type : kAgentTypes) {
        SCOPED_TRACE(type);
        ++id;
        seedAgent(5, type);
        seedInstance(id, "instance" + std::to_string(id));
        seedBackupSet(id, "set" + std::to_string(id));
        seedSubclient(5, type, id, id, "default").id(id);
        const auto outcome = [&](CBaseSecureSocket* secure) {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = request("onMsgGetSubClients", {0, 0, 5, type, id, id, 0, 0, 0, 0}, kAdmin, kOpenSession,
                                        kProperties, [&](MessageInfo& info) { info.secureSocket = secure; });
            return pageOutcomeText(lastResult, reply, m_secure, before);
        };
        const std::string plain = outcome(&m_secure);
        CBaseSecureSocket* secure = change(id);
        byChange[linesChanged(plain, outcome(secure))].push_back(type);
    }
    return byChange;
}

// Group A of a live subclient that is not a default one.
std::vector<Want> groupA(uint32_t id, const std::string& name, bool isDefault) {
    return {{2013, rec(id, name)},
            {16045, u32(1)},
            {16046, u32(730)},
            {16071, u32(0)},
            {8519, rec(isDefault ? 1 : 0, "Default Flag")},
            {7501, u32(0)},
            {2407, ""},
            {15923, u32(0)},
            {7460, u32(0x201)},
            {7990, u32(4) + u32(0) + u32(0) + u32(0)}};
}

TEST_F(SubclientLookup, FullModeOfTheDefaultSubclientItemByItem) {
    subclientProperty(101, "PostCommand:4", "postsnap.sh");
    Reply reply = list(Full);
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.ended());
    std::vector<Want> want = groupA(101, "default", true);
    std::vector<Want> rest = {// C1
                              {9297, u32(0)},
                              {4015, u32(4)},
                              {9700, u32(0)},
                              {9583, u32(0)},
                              {9593, u32(0)},
                              {9594, u32(0)},
                              {22010, u32(0)},
                              {16210, u32(0)},
                              // C2; 5513 is checked opened below
                              {9460, u32(0)},
                              {9473, ""},
                              {9472, ""},
                              {9474, "stored-form"},
                              {9820, u32(0)},
                              {5513, ""},
                              // C3
                              {4102, u32(0)},
                              {4165, u32(0)},
                              {15971, u32(0)},
                              {9061, u32(0)},
                              {9059, u32(0)},
                              // C4
                              {15052, u32(0)},
                              {15050, u32(0)},
                              {15051, ""},
                              {9494, u32(0)},
                              {9561, u32(0)},
                              // C5
                              {16097, u32(0)},
                              {22020, u32(0)},
                              {22021, u32(0)},
                              {9637, u32(0)},
                              {15356, u32(0)},
                              {15001, u32(0)},
                              {4315, u32(0)},
                              {15947, u32(0)},
                              {15907, u32(0)},
                              {9299, u32(0)},
                              {10194, u32(0)},
                              {10195, u32(0)},
                              {10198, u32(0)},
                              // C6
                              {9445, u32(0)},
                              {10239, u32(0)},
                              {9293, u32(0)},
                              {10238, u32(0)},
                              {9707, u32(0)},
                              {9809, u32(15)},
                              {9810, u32(60)},
                              {9791, u32(0xFFFFFFFF)},
                              // C7
                              {9407, u32(0)},
                              {9416, std::string("Test", 5)},
                              // the file-system lookup: content, filters, symbolic links
                              {2017, rec(1, "/home")},
                              {2017, rec(1, "/etc")},
                              {2017, rec(2, "*.tmp")},
                              {2017, rec(3, "/home/cache")},
                              {9002, ""},
                              {2014, rec(7, "spOne")},
                              {2015, rec(7, "spOne")},
                              // commands and backup times
                              {2390, rec(1, "prescan.sh")},
                              {2391, rec(1, "")},
                              {2392, rec(1, "")},
                              {2393, rec(1, "post.sh")},
                              {2386, rec(1, "snap.sh")},
                              {2387, rec(1, "postsnap.sh")},
                              {8524, rec(1700000000, "Full Backup Time")},
                              {8525, rec(1700003600, "Incre Backup Time")},
                              {8526, rec(0, "Diff Backup Time")},
                              {8046, rec(1700000000, "Synthetic Full Time")},
                              // mining flags, data rules, flag word
                              {9523, u64(0)},
                              {9051, u32(0)},
                              {9052, u32(0)},
                              {9057, u32(0)},
                              {9477, u32(0)},
                              {9056, u32(0)},
                              {9065, u32(0)},
                              {9520, u32(0)},
                              {9058, u32(0)},
                              {9059, u32(0)},
                              {15989, u32(0)},
                              {17108, u32(0)},
                              {9497, u32(0)},
                              {9658, u32(0)},
                              {9519, u32(0)},
                              {9545, u32(0)},
                              {9055, u64(0x2000 | 0x20000000000 | 0x80000)},
                              // closing items
                              {9585, u32(0)},
                              {16079, u32(0)},
                              {16080, u32(0)},
                              {16091, u32(0)},
                              {16095, u32(0)},
                              {16096, ""},
                              {9677, u32(0)},
                              {9726, u32(0)},
                              {9727, u32(0)},
                              {9728, u32(0)},
                              {9806, u32(0)},
                              {9807, u32(0)},
                              {2052, u32(2052)}};
    want.insert(want.end(), rest.begin(), rest.end());

    std::vector<Want> got = block(reply, 101);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i].id == 5513) {
            EXPECT_EQ(got[i].id, 5513u);
            const uint32_t use = htonl(1);
            EXPECT_EQ(opened(got[i].data), std::string(reinterpret_cast<const char*>(&use), 4) + "backup-op");
            EXPECT_EQ(got[i].data.find("backup-op"), std::string::npos);
        } else if (want[i].id == 9002) {
            EXPECT_EQ(got[i].id, 9002u);
            EXPECT_NE(got[i].data.find("/lnk"), std::string::npos) << got[i].data;
            EXPECT_NE(got[i].data.find("/target/b"), std::string::npos) << got[i].data;
        } else {
            EXPECT_EQ(got[i], want[i]) << "item " << i;
        }
    }
}

// A setting of the default subclient's common items stored in a form that
// cannot be read, each in turn: one whose read stops the lookup ends the
// reply without its item, one that is logged goes out as its default, and
// the replication flags are left out.
TEST_F(SubclientLookup, CommonItemsThatCannotBeRead) {
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = list(Full);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string whole = outcome();
    const SavedRows world;
    const std::pair<const char*, const char*> cases[] = {
        {"KeepItemPastExpiryTime", R"(+ log:
+ error EvAppMgr::lookupSubClients: Unable to getIsKeepItemPastExpiryTime, error [524291]
)"},
        {"ItemPastExpiryDays", R"(+ log:
+ error EvAppMgr::lookupSubClients: Unable to getItemPastExpiryDays, error [524291]
)"},
        {"ItemPastExpiryDaysType", R"(+ log:
+ error EvAppMgr::lookupSubClients: Unable to getItemPastExpiryDaysType, error [524291]
)"},
        {"Fast Content Index Id", R"(-   15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
- (293 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getFastContentIndexId, error [524291]
)"},
        {"MaxNumberOfStreams", R"(-   4015 MaxStreams: \x04\x00\x00\x00 (4)
+   4015 MaxStreams: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from getMaxNumberOfStreams
)"},
        {"MaxNumberOfStreamsExchange", R"(+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getMaxNumberOfStreamsExchange
)"},
        {"UserDeletedStubsExpirationDays", R"(+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from getUserDeletedStubsExpirationDays
)"},
        {"MiningProxyClient", R"(+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from getMiningProxyClient
)"},
        {"SubclientTimeZoneId", R"(+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getSubclientTimeZoneId
)"},
        {"SystemRecoverySubclient", R"(-   15052 SystemRecoverySubclient: \x00\x00\x00\x00 (0)
- (271 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to determine isSystemRecoverySubclient, error [524291]
)"},
        {"SRBootServerClientId", R"(-   15050 BootServerClient: \x00\x00\x00\x00 (0)
- (270 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getSRBootServerClientId, error [524291]
)"},
        {"UnixMtimeFlag", R"(-   9494 UnixTimeFlags: \x00\x00\x00\x00 (0)
- (268 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to determine getUnixMtimeFlag, error [524291]
)"},
        {"UnixCtimeFlag", R"(-   9494 UnixTimeFlags: \x00\x00\x00\x00 (0)
- (268 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to determine getUnixCtimeFlag, error [524291]
)"},
        {"TrueUpOptionEnabledForFS", R"(+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from isTrueUpOptionEnabledForFS
)"},
        {"RunTrueUpJobAfterDaysForFS", R"(+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from getRunTrueUpJobAfterDaysForFS
)"},
        {"ACLCollectionEnabled", R"(+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from isACLCollectionEnabled
)"},
        {"ReplicationOptionFlags", R"(-   15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupSubClients: ErrorCode [524291] returned from getReplicationOptionFlags.
)"},
        {"AssocSnapShotSCId", R"(-   15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
- (261 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getAssocSnapShotSCId, error [524291]
)"},
        {"MySchedulePolicyId", R"(-   4315 SchedulePolicy: \x00\x00\x00\x00 (0)
- (260 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getMySchedulePolicyId, error [524291]
)"},
        {"SingleInstancingOption", R"(-   15947 SingleInstancing: \x00\x00\x00\x00 (0)
- (259 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getSingleInstancingOption, error [524291]
)"},
        {"UseBlockLevelBackup", R"(-   10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
- (256 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getUseBlockLevelBackup, error [524291]
)"},
        {"DeleteSnapShotAfterBackup", R"(-   10195 DeleteSnapAfterBackup: \x00\x00\x00\x00 (0)
- (255 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getDeleteSnapShotAfterBackup, error [524291]
)"},
        {"EnableMetadataBackup", R"(-   10198 MetadataBackup: \x00\x00\x00\x00 (0)
- (254 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getEnableMetadataBackup, error [524291]
)"},
        {"SubclientPolicyId", R"(-   9445 ReadBufferSize: \x00\x00\x00\x00 (0)
- (253 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getSubclientPolicyId, error [524291]
)"},
        {"NetAppSnapToTapeProxyEnabled", R"(-   10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
- (252 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getIsNetAppSnapToTapeProxyEnabled, error [524291]
)"},
        {"SnapCopyToTapeProxyToUse", R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
- (251 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getSnapCopyToTapeProxyToUse, error [524291]
)"},
        {"NetAppSnapToTapeProxyToUse", R"(-   10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
- (250 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getNetAppSnapToTapeProxyToUse, error [524291]
)"},
        {"ExcludeFromSLA", R"(+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getExcludeFromSLA
)"},
        {"RPOMinutes", R"(-   9809 RpoMinutes: \x0F\x00\x00\x00 (15)
+   9809 RpoMinutes: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getRPOMinutes
)"},
        {"RTOMinutes", R"(-   9810 RtoMinutes: <\x00\x00\x00 (60)
+   9810 RtoMinutes: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getRTOMinutes
)"},
        {"IgnoreStrikesBefore", R"(+ log:
+ error EvAppMgr::lookupSubClients: Error [524291] returned from getIgnoreStrikesBefore
)"},
        {"DDRRepSetId", R"(-   9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
- (245 more)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getDDRRepSetId, error [524291]
)"},
    };
    for (const auto& [name, changed] : cases) {
        SCOPED_TRACE(name);
        subclientProperty(101, name, "x");
        EXPECT_EQ(linesChanged(whole, outcome()), changed);
        world.restore();
    }
}

TEST_F(SubclientLookup, BackupSetItemsOpenTheReply) {
    Reply reply = list(Names);
    std::vector<Want> items = all(reply);
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].id, 9310u);  // the backup set's summary
    EXPECT_NE(items[0].data.find("fsSet"), std::string::npos);
    EXPECT_EQ(items[1], (Want{9311, u32(0)}));
    EXPECT_EQ(items[2], (Want{15978, u32(kSetModified)}));
    EXPECT_EQ(items[3], (Want{15101, rec(51, "fsPolicy")}));
}

TEST_F(SubclientLookup, WhichSubclientsAreListed) {
    struct Case {
        const char* what;
        uint32_t user;
        uint32_t refTime;
        bool pointInTime;
        uint32_t includeCommandLine;
        size_t recordSize;
        std::vector<std::string> names;
    } cases[] = {
        {"current record", kAdmin, 0, false, 0, 48, {"default", "member", "decoupled"}},
        {"command line asked", kAdmin, 0, false, 1, 48, {"default", "member", "decoupled", "cmdline"}},
        {"old record ignores the flag", kAdmin, 0, false, 1, 44, {"default", "member", "decoupled"}},
        {"before the deletion", kAdmin, kDeletedAt - 3600, true, 0, 48, {"default", "member", "decoupled", "deleted"}},
        {"at the deletion", kAdmin, kDeletedAt, true, 0, 48, {"default", "member", "decoupled", "deleted"}},
        {"after the deletion", kAdmin, kDeletedAt + 3600, true, 0, 48, {"default", "member", "decoupled"}},
        {"point in time without a time", kAdmin, 0, true, 0, 48, {"default", "member", "decoupled"}},
        {"alice sees client alpha", kAlice, 0, false, 0, 48, {"default", "member", "decoupled"}},
    };
    for (const Case& c : cases) {
        Reply reply = list(Names, c.user, c.refTime, c.pointInTime, c.includeCommandLine, c.recordSize);
        EXPECT_EQ(subclientNames(reply), c.names) << c.what;
    }
    Reply asOf = list(Names, kAdmin, kDeletedAt - 3600, true);
    EXPECT_EQ(block(asOf, 106)[5], (Want{7501, u32(1)}));
}

// What the list request's record asks for is logged as it is read: the
// reference time as a date (here in UTC) and a number, for a point-in-time
// browse or a list as of a time; the command-line subclients asked for; an
// old record by its size.
TEST_F(SubclientLookup, TheRequestIsLoggedAsItIsRead) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const struct {
        const char* what;
        uint32_t refTime;
        bool pointInTime;
        uint32_t includeCommandLine;
        size_t recordSize;
        const char* logged;
    } cases[] = {
        {"a point-in-time browse", 1700000000, true, 0, 48,
         R"(0 Browsing backup data as of 2023-11-14 22:13:20 (1700000000) for hj[2] cl[5] at[29] in[31] bu[41].
)"},
        {"a list as of a time", 1700000000, false, 0, 48,
         R"(0 Retrieving contents as of 2023-11-14 22:13:20 (1700000000) for hj[2] cl[5] at[29] in[31] bu[41].
)"},
        {"a list as of now", 0, false, 0, 48, R"()"},
        {"command-line subclients asked for", 0, false, 1, 48, R"(0 including command line subclients
)"},
        {"an old record", 0, false, 1, 44,
         R"(0 GUI is sending old MsgGetSubClients struct size [44] (vs. new size [48]) for hj[2] cl[5] at[29] in[31] bu[41].
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EvLogCapture capture;
        list(Names, kAdmin, c.refTime, c.pointInTime, c.includeCommandLine, c.recordSize);
        std::string logged;
        for (const EvLogLine& line : capture.lines())
            if (line.tag == "EvAppMgr::lookupSubClients" &&
                (line.text.find(" as of ") != std::string::npos || line.text.rfind("including", 0) == 0 ||
                 line.text.rfind("GUI is sending", 0) == 0))
                logged += std::to_string(line.level) + " " + line.text + "\n";
        EXPECT_EQ(logged, c.logged);
    }
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(SubclientLookup, ModesOfOneSubclient) {
    Reply names = list(Names);
    std::vector<Want> want = groupA(102, "member", false);
    want.push_back({2052, u32(2052)});
    EXPECT_EQ(block(names, 102), want);

    Reply policies = list(StoragePolicies);
    for (const auto& [id, name, policy] :
         {std::tuple{101u, "default", rec(7, "spOne")}, std::tuple{102u, "member", rec(0, "Not Assigned")}}) {
        std::vector<Want> want = groupA(id, name, id == 101);
        want.insert(
            want.end(),
            {{2014, policy}, {2015, policy}, {9523, u64(0)}, {9519, u32(0)}, {15907, u32(0)}, {2052, u32(2052)}});
        EXPECT_EQ(block(policies, id), want) << name;
    }
}

// A policy id without its row is named by its fallback text; one the index shares takes the data's.
TEST_F(SubclientLookup, StoragePoliciesWithoutTheirRows) {
    struct Case {
        const char* what;
        long long data, index;
        std::string dataItem, indexItem;
    } cases[] = {
        {"neither row", 77, 78, rec(77, "DataArchiveGroup77"), rec(78, "IndexArchiveGroup78")},
        {"one id for both", 77, 77, rec(77, "DataArchiveGroup77"), rec(77, "DataArchiveGroup77")},
        {"the index policy's row only", 77, 7, rec(77, "DataArchiveGroup77"), rec(7, "spOne")},
        {"the data policy's row only", 7, 1, rec(7, "spOne"), rec(1, "Not Assigned")},
    };
    for (const Case& c : cases) {
        sql("UPDATE APP_Application SET dataArchGrpID = ?1, logArchGrpID = ?2 WHERE id = 102",
            {DbValue(c.data), DbValue(c.index)});
        std::vector<Want> want = groupA(102, "member", false);
        want.insert(want.end(), {{2014, c.dataItem},
                                 {2015, c.indexItem},
                                 {9523, u64(0)},
                                 {9519, u32(0)},
                                 {15907, u32(0)},
                                 {2052, u32(2052)}});
        EXPECT_EQ(block(list(StoragePolicies), 102), want) << c.what;
    }
}

// Outside a list each policy is read by its id, one policy the index shares read once.
TEST_F(SubclientLookup, StoragePoliciesOfOneIdentityAlone) {
    seedStoragePolicy(8, "spTwo");
    struct Case {
        long long data, index;
        int reads;  // of the policies
        const char* expected;
    } cases[] = {
        {7, 7, 1, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2015 IndexStoragePolicy: \x07\x00\x00\x00spOne
end type 1011
rows: none
records: none
)"},
        {7, 8, 2, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2015 IndexStoragePolicy: \x08\x00\x00\x00spTwo
end type 1011
rows: none
records: none
)"},
        {77, 78, 2, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: M\x00\x00\x00DataArchiveGroup77
  2015 IndexStoragePolicy: N\x00\x00\x00IndexArchiveGroup78
end type 1011
rows: none
records: none
)"},
        {0, 1, 0, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x01\x00\x00\x00Not Assigned
end type 1011
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        sql("UPDATE APP_Application SET dataArchGrpID = ?1, logArchGrpID = ?2 WHERE id = 102",
            {DbValue(c.data), DbValue(c.index)});
        ApplicationId identity(2, 102);
        ASSERT_EQ(identity.getApplicationId(), 0);
        int reads = 0;
        EXPECT_EQ(helperItemsOutcome([&](WholeApp& whole, MessageInfo*) {
                      const DeniedRead counted(0);
                      EntityLookupHandlers::of(whole.app()).returnStoragePolicies(2, identity);
                      reads = counted.reads();
                  }),
                  c.expected)
            << c.data << "/" << c.index;
        EXPECT_EQ(reads, c.reads) << c.data << "/" << c.index;
    }
}

// A boot server and a snapshot-to-tape proxy of the subclient are sent with
// their clients' names, a client without a row with none; the rest of the
// list stays as it is.
TEST_F(SubclientLookup, ClientsTheSubclientNamesAreSentWithTheirNames) {
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = list(Full);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    const struct {
        unsigned long bootServer, proxy;
        const char* changed;
    } cases[] = {
        {6, 5, R"(-   15050 BootServerClient: \x00\x00\x00\x00 (0)
+   15050 BootServerClient: \x06\x00\x00\x00beta
-   10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
+   10238 NetAppSnapToTapeProxy: \x05\x00\x00\x00alpha
)"},
        {99, 98, R"(-   15050 BootServerClient: \x00\x00\x00\x00 (0)
+   15050 BootServerClient: c\x00\x00\x00 (99)
-   10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
+   10238 NetAppSnapToTapeProxy: b\x00\x00\x00 (98)
)"},
    };
    for (const auto& c : cases) {
        Subclient subclient(101);
        ASSERT_EQ(subclient.lookup(), 0);
        ASSERT_EQ(subclient.setSRBootServerClientId(c.bootServer), 0);
        ASSERT_EQ(subclient.setNetAppSnapToTapeProxyToUse(c.proxy), 0);
        ASSERT_EQ(subclient.update(), 0);
        EXPECT_EQ(linesChanged(plain, outcome()), c.changed) << c.bootServer;
    }
}

// A list whose instance and backup set the lookup finds itself, and a named
// subclient that does not resolve, each with its reads denied in turn: a
// failed read of the instance or the default backup set ends the list
// before its first item.
TEST_F(SubclientLookup, ListsThatFindTheirInstanceOrNameNoSubclient) {
    seedSubclient(5, 6, 63, 73, "").id(401);
    seedInstance(63, "in63");
    seedBackupSet(73, "bs73").status(8);
    struct Case {
        const char* what;
        const char* handler;
        std::vector<uint32_t> record;
        std::map<int, std::string> expected;
    } cases[] = {
        {"the one instance of type 6 and its default backup set",
         "onMsgGetSubClients",
         {0, 0, 5, 6, 0, 0, 0, 0, 0, 0},
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="73" name="bs73" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="in63"><Subclient id="401" name=""/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x91\x01\x00\x00 (401)
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1, 2, 3, 4, 5}, R"(- items type 1011 request 0x29
- (15 more)
)"},
              {{6, 7},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="73" name="bs73" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="in63"><Subclient id="401" name=""/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{8}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (12 more)
)"},
              {{9, 10, 11, 12}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (11 more)
)"},
              {{13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, R"(-   2013 SubclientEntry: \x91\x01\x00\x00 (401)
- (10 more)
)"},
              {{23}, R"(- items type 1011 request 0x29
- (16 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"}})},
        {"a named subclient that does not resolve",
         "onMsgGetSubClientProperties",
         {5, 5, kLinuxFs, kInstance, kBackupSet, 999},
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (4 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
- (1 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
)"},
              {{9, 10, 11, 12}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
+   15101 SubclientPolicy: 3\x00\x00\x00 (51)
)"},
              {{13, 14, 15, 16, 17, 18, 19, 20, 21}, R"()"}})},
    };
    for (const Case& c : cases) {
        const auto send = [&] {
            return request(c.handler, std::initializer_list<uint32_t>{}, kAdmin, kOpenSession, kEntriesOnly,
                           [&](MessageInfo& info) {
                               std::memcpy(info.body + 8, c.record.data(), 4 * c.record.size());
                               info.bodyLength = static_cast<uint32_t>(8 + 4 * c.record.size());
                               info.secureSocket = &m_secure;
                           });
        };
        EXPECT_EQ(readsDeniedInTurn(send, lastResult, m_secure), c.expected) << c.what;
    }
}

TEST_F(SubclientLookup, OnlyAnIncludePropertiesFlagOfOneAsksForTheFullBlocks) {
    const std::vector<Want> names = all(list(Names));
    for (uint8_t flag : {2, 255}) {
        Reply reply = request("onMsgGetSubClients", {0, 0, 5, kLinuxFs, kInstance, kBackupSet, 0, 0, 0, 0}, kAdmin,
                              kOpenSession, kEntriesOnly, [&](MessageInfo& info) {
                                  info.lookupOptions[1] = flag;
                                  info.secureSocket = &m_secure;
                              });
        EXPECT_EQ(all(reply), names) << int(flag);
    }
}

TEST_F(SubclientLookup, PolicyFiltersAndDecoupledContent) {
    Reply reply = list(Full);
    auto find = [](const std::vector<Want>& items, uint32_t id) {
        std::vector<Want> out;
        for (const Want& item : items)
            if (item.id == id) out.push_back(item);
        return out;
    };
    std::vector<Want> member = block(reply, 102), decoupled = block(reply, 103);
    EXPECT_EQ(find(member, 15998), (std::vector<Want>{{15998, rec(2, "*.iso")}}));
    EXPECT_TRUE(find(member, 9639).empty());
    EXPECT_EQ(find(member, 9055).at(0).data, u64(0x20000));
    EXPECT_TRUE(find(decoupled, 15998).empty());
    EXPECT_EQ(find(decoupled, 9639), (std::vector<Want>{{9639, u32(1)}}));
    EXPECT_EQ(find(decoupled, 9055).at(0).data, u64(0));
}

// A subclient of a file replication set sends the set's base folder, hash sizes, verification and
// mount-point options; a set without them sends what their defaults read, and a subclient of no set
// sends none of them.
TEST_F(SubclientLookup, TheReplicationSetOfASubclient) {
    seedBackupSet(61, "replicated");
    backupSetProperty(61, "CommonBaseFolder", "/replica/base");
    backupSetProperty(61, "HashMinFileSize", "4096");
    backupSetProperty(61, "HashBlockSize", "64");
    backupSetProperty(61, "DataVerificationBeforeSyncOption", "2");
    backupSetProperty(61, "AutoDetectMountPoint", "0");
    seedBackupSet(62, "partial");
    backupSetProperty(62, "CommonBaseFolder", "/partial");
    seedBackupSet(63, "bare");
    // A set whose value of one setting cannot be read.
    const std::pair<uint32_t, const char*> unreadable[] = {{64, "HashMinFileSize"},
                                                           {65, "HashBlockSize"},
                                                           {66, "DataVerificationBeforeSyncOption"},
                                                           {67, "AutoDetectMountPoint"}};
    for (const auto& [set, name] : unreadable) {
        seedBackupSet(set, "unreadable" + std::to_string(set));
        backupSetProperty(set, name, "not a number");
    }
    const struct {
        uint32_t repSet;
        const char* expected;
    } cases[] = {
        // Each failed read stops the lookup after the items before it, the block without its end item,
        // and is logged.
        {64, R"(last 9791, ended
log:
error EvAppMgr::lookupSubClients: Unable to getHashMinFileSize, error [524291]
)"},
        {65, R"(15395 \x00\x00\x00\x00
last 15395, ended
log:
error EvAppMgr::lookupSubClients: Unable to getHashBlockSize, error [524291]
)"},
        {66, R"(15395 \x00\x00\x00\x00
15396 \x00\x00\x00\x00
last 15396, ended
log:
error EvAppMgr::lookupSubClients: Unable to getDataVerificationBeforeSyncOption, error [524291]
)"},
        {67, R"(15395 \x00\x00\x00\x00
15396 \x00\x00\x00\x00
9466 \x00\x00\x00\x00
last 9466, ended
log:
error EvAppMgr::lookupSubClients: Unable to getAutoDetectMountPoint, error [524291]
)"},
        {61, R"(15354 /replica/base
15395 \x00\x10\x00\x00
15396 @\x00\x00\x00
9466 \x02\x00\x00\x00
15425 \x00\x00\x00\x00
last 2052, ended
)"},
        {62, R"(15354 /partial
15395 \x00\x00\x00\x00
15396 \x00\x00\x00\x00
9466 \x00\x00\x00\x00
15425 \x01\x00\x00\x00
last 2052, ended
)"},
        {63, R"(15395 \x00\x00\x00\x00
15396 \x00\x00\x00\x00
9466 \x00\x00\x00\x00
15425 \x01\x00\x00\x00
last 2052, ended
)"},
        {0, R"(last 2052, ended
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repSet);
        subclientProperty(102, "DDRRepSetId", std::to_string(c.repSet));
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = list(Full);
        // The run's error lines, as its whole outcome ends with them.
        const std::string whole = pageOutcomeText(lastResult, reply, m_secure, before);
        const size_t log = whole.find("\nlog:\n");
        const std::vector<Want> items = block(reply, 102);
        std::string text;
        for (const Want& item : items)
            if (item.id == 15354 || item.id == 15395 || item.id == 15396 || item.id == 9466 || item.id == 15425)
                text += std::to_string(item.id) + " " + escapedBytes(item.data) + "\n";
        text += "last " + std::to_string(items.empty() ? 0 : items.back().id) + (reply.ended() ? ", ended\n" : "\n");
        if (log != std::string::npos) text += whole.substr(log + 1);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(SubclientLookup, RequestsThatEndEarly) {
    Reply closed = list(Full, kAdmin, 0, false, 0, 48, kClosedSession);
    EXPECT_TRUE(closed.items().empty());
    EXPECT_TRUE(closed.ended());
    EXPECT_EQ(lastResult, 0);

    EvLogCapture capture;
    Reply sap = request("onMsgGetSubClients", {0, 0, 5, AppType::SapForMaxDb, 31, 41, 0, 0, 0, 0});
    EXPECT_TRUE(sap.items().empty());
    EXPECT_TRUE(capture.contains("lookupSubClients not supported for SAP jOV"));

    Reply shortRecord = request("onMsgGetSubClients", {0, 0, 5, 29, 31});
    EXPECT_TRUE(shortRecord.hasStatus());
    EXPECT_EQ(shortRecord.statusText(), "The request is not complete");
}

// The items appmgr-host prints for a legacy request on this test's database:
// "item ID [LENGTH] DATA", DATA a quoted text, a number of four bytes or hex.
std::vector<Want> hostItems(const std::string& db, const std::string& arguments, int& status) {
    const auto host = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "host/appmgr-host";
    const std::string command = host.string() + " legacy onMsgGetSubClients --db '" + db + "' " + arguments;
    std::vector<Want> items;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return items;
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    status = pclose(pipe);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        unsigned id = 0, length = 0;
        int at = 0;
        if (std::sscanf(line.c_str(), " item %u [%u] %n", &id, &length, &at) != 2) continue;
        const std::string data = line.substr(static_cast<size_t>(at));
        std::string bytes;
        if (!data.empty() && data[0] == '"') {
            // A text may hold line breaks: it ends with its closing quote.
            std::string text = data.substr(1);
            for (std::string more; text.size() < length && std::getline(lines, more);) text += "\n" + more;
            bytes = text.substr(0, text.size() - 1);
            if (bytes.size() < length) bytes.push_back('\0');
        } else if (length == 4) {
            bytes = u32(static_cast<uint32_t>(std::stoul(data)));
        } else {
            for (size_t i = 0; i + 1 < data.size(); i += 2)
                bytes.push_back(static_cast<char>(std::stoi(data.substr(i, 2), nullptr, 16)));
        }
        EXPECT_EQ(bytes.size(), length) << line;
        items.push_back({id, bytes});
    }
    return items;
}

TEST_F(SubclientLookup, SessionClosedWhileTheListIsSentStopsIt) {
    for (int id = 1000; id < 1300; ++id)
        seedSubclient(5, kLinuxFs, kInstance, kBackupSet, "many" + std::to_string(id)).id(id);
    const auto entries = [](const Reply& reply) {
        size_t count = 0, sealed = 0;
        for (const ReplyItem& item : reply.items()) {
            count += item.id == 2013;
            sealed += item.id == 5513;
        }
        return std::make_pair(count, sealed);
    };
    const auto [listed, sealed] = entries(list(Full));
    ASSERT_GT(listed, 300u);
    ASSERT_EQ(sealed, listed);
    // The frame reads the session first, the list once per run of sealed
    // users: closed after the list's first read, it stops at the next run.
    SessionClosedAfter closing(dbPath(), 2);
    const Reply stopped = list(Full);
    EXPECT_TRUE(stopped.ended());
    EXPECT_EQ(entries(stopped), std::make_pair(subclient_lookup::ListingInUse::kRecordsPerSessionCheck + size_t{1},
                                               size_t{subclient_lookup::ListingInUse::kRecordsPerSessionCheck}));
}

TEST_F(SubclientLookup, HostAnswersTheHarnessReply) {
    const struct {
        const char* what;
        Mode mode;
        uint32_t user;
        uint32_t refTime;
        bool pointInTime;
        const char* options;
    } cases[] = {
        {"full, administrator", Full, kAdmin, 0, false, "--properties"},
        {"full, alice", Full, kAlice, 0, false, "--properties --user 10 --user-name alice"},
        {"names", Names, kAdmin, 0, false, ""},
        {"storage policies", StoragePolicies, kAdmin, 0, false, "--storage-policies"},
        {"before the deletion", Names, kAdmin, kDeletedAt - 3600, true, "--point-in-time"},
    };
    for (const auto& c : cases) {
        std::vector<Want> want = all(list(c.mode, c.user, c.refTime, c.pointInTime));
        const std::string record = std::to_string(c.refTime) + ",0,5,29,31,41,0,0,0,0";
        int status = -1;
        std::vector<Want> got = hostItems(dbPath(), "--session 7 --record " + record + " " + c.options, status);
        EXPECT_EQ(status, 0) << c.what;
        ASSERT_EQ(got.size(), want.size()) << c.what;
        for (size_t i = 0; i < want.size(); ++i) {
            // The host seals under its own connection's key: the same length, other bytes.
            if (want[i].id == 5513 && got[i].id == 5513)
                EXPECT_EQ(got[i].data.size(), want[i].data.size()) << c.what << ", item " << i;
            else
                EXPECT_EQ(got[i], want[i]) << c.what << ", item " << i;
        }
    }
}

TEST_F(SubclientLookup, TimeZoneByItsId) {
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (42, 'Europe/Oslo', -60)");
    const struct {
        const char* stored;
        std::string want;
        bool logged;
    } cases[] = {
        {"42", rec(42, "Europe/Oslo"), false},
        {"43", rec(43, ""), true},
        {"0", u32(0), false},
    };
    for (const auto& c : cases) {
        subclientProperty(102, "SubclientTimeZoneId", c.stored);
        EvLogCapture capture;
        std::vector<Want> items = block(list(Full), 102);
        auto zone = std::find_if(items.begin(), items.end(), [](const Want& item) { return item.id == 9820; });
        ASSERT_NE(zone, items.end()) << c.stored;
        EXPECT_EQ(zone->data, c.want) << c.stored;
        EXPECT_EQ(capture.contains("Unable to getTimeZone for timezoneId [43], error"), c.logged) << c.stored;
    }
}

TEST_F(SubclientLookup, NamedSubclientIsReadAsOfNow) {
    Envelope env;
    env.console(kAdmin, kOpenSession);
    env->lookupOptions[1] = 1;
    env->secureSocket = &m_secure;
    // Offset 8, where the reference time of the list record sits, holds 5.
    env.record(browse::MsgGetSubClientProperties{{0, 0}, 5, 5, kLinuxFs, kInstance, kBackupSet, 101});
    EvLogCapture capture;
    Reply reply = callLegacy("onMsgGetSubClientProperties", env).reply;
    EXPECT_EQ(subclientNames(reply), (std::vector<std::string>{"default"}));
    EXPECT_EQ(block(reply, 101)[11], (Want{4015, u32(4)}));  // a property written now
    EXPECT_TRUE(capture.contains("Retrieving contents as of"));
    uint32_t after = 5;
    std::memcpy(&after, env->body + 8, sizeof after);
    EXPECT_EQ(after, 0u);  // later readers of the record read it as of now too
}

// A subclient named by the property request is listed whatever its kind; a
// command-line one of an agent that has them, or a log command-line one of
// an agent that has those, ends its block after its first items.
TEST_F(SubclientLookup, ANamedCommandLineSubclientEndsPartWay) {
    const Ids firstItems = {9310, 9311, 15978, 15101, 2013, 16045, 16046, 16071, 8519, 7501};
    const struct {
        const char* what;
        uint32_t type, id;
        const char* flag;
        bool partWay;
    } cases[] = {
        {"a command-line subclient of Db2", 37, 411, "CommandLineSubclient", true},
        {"a log command-line subclient of Db2", 37, 412, "LogCommandLineSubclient", false},
        {"a command-line subclient of type 61", 61, 413, "CommandLineSubclient", true},
        {"a log command-line subclient of type 61", 61, 414, "LogCommandLineSubclient", true},
        {"a command-line subclient of Windows", 33, 415, "CommandLineSubclient", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seedInstance(c.id, "in" + std::to_string(c.id));
        seedBackupSet(c.id, "bs" + std::to_string(c.id));
        seedSubclient(5, c.type, c.id, c.id, "cmd").id(c.id);
        subclientProperty(c.id, c.flag, "1");
        Envelope env;
        env.console(kAdmin, kOpenSession);
        env->lookupOptions[1] = 1;
        env->secureSocket = &m_secure;
        env.record(browse::MsgGetSubClientProperties{{0, 0}, 0, 5, c.type, c.id, c.id, c.id});
        const Reply reply = callLegacy("onMsgGetSubClientProperties", env).reply;
        const Ids got = ids(reply);
        if (c.partWay) {
            EXPECT_EQ(got, firstItems);
        } else {
            ASSERT_GT(got.size(), firstItems.size());
            EXPECT_EQ(Ids(got.begin(), got.begin() + static_cast<long>(firstItems.size())), firstItems);
            EXPECT_EQ(got[firstItems.size()], 2407u) << "the description follows";
        }
    }
}

TEST_F(SubclientLookup, TypeWithoutAgentLookupEndsAfterItsFirstSubclient) {
    sql("UPDATE APP_Application SET appTypeId = 2 WHERE backupSet = 41");
    Reply reply = request("onMsgGetSubClients", {0, 0, 5, 2, kInstance, kBackupSet, 0, 0, 0, 0}, kAdmin, kOpenSession,
                          kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
    EXPECT_EQ(subclientNames(reply), (std::vector<std::string>{"default"}));
    EXPECT_EQ(all(reply).back(), (Want{2052, u32(2052)}));
}

TEST_F(SubclientLookup, BackupSetListEmbedsItsSubclients) {
    Reply reply = request("onMsgGetBackupSets", backupSetsOf(5, kLinuxFs, kInstance), kAdmin, kOpenSession, kChildren);
    EXPECT_EQ(subclientNames(reply), (std::vector<std::string>{"default", "member", "decoupled"}));
    EXPECT_EQ(all(reply).back(), (Want{2052, u32(kBackupSet)}));
}

TEST_F(SubclientLookup, StubbingPropertyAndMiningNames) {
    WholeApp whole;
    EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
    bool set = true;
    EXPECT_EQ(manager.enableStubbingWasSetInSCProp(set, 101, nullptr), 0);
    EXPECT_FALSE(set);
    subclientProperty(101, "Turbo Mode Enable Stubbing", "0");
    EXPECT_EQ(manager.enableStubbingWasSetInSCProp(set, 101, nullptr), 0);
    EXPECT_TRUE(set);

    subclientProperty(102, "MiningSubClient", "101");
    Envelope env;
    Reply reply = env.run([&](MessageInfo* info) {
        WholeApp whole;
        EntityLookupHandlers& helper = EntityLookupHandlers::of(whole.app());
        helper.begin(1011, 0, &info->socket, true);
        Subclient member(102);
        helper.getMiningApplicationInfo(&member, 2, kLinuxFs, true);
        EntityBrowseHandlers::of(whole.app()).getSnapCopyInfo(info, 2, 61, &member, "", nullptr, false);
        EntityBrowseHandlers::of(whole.app()).getSnapCopyInfo(info, 2, 61, nullptr, "", nullptr, false);
        helper.end(0);
    });
    EXPECT_EQ(ids(reply), (Ids{9461, 9467}));
    const std::string names = reply.item(9467).data;
    ASSERT_EQ(names.size(), 1304u);
    EXPECT_EQ(names.substr(1044, 4), u32(101));
    EXPECT_EQ(names.substr(1048, 7), std::string("default"));
    EXPECT_EQ(names.substr(268, 17), std::string("Linux File System"));
    EXPECT_EQ(names.substr(788, 5), std::string("fsSet"));
    EXPECT_EQ(names.substr(8, 5), std::string("alpha"));
}

// Runs `call` on a manager whose reply is begun, on an envelope of the open session (or `session`).
Reply SubclientLookupDirect(CBaseSecureSocket& secure,
                            const std::function<void(EntityLookupHandlers&, MessageInfo*)>& call,
                            uint32_t session = 7) {
    Envelope env;
    env->userId = 1;
    env->browserSessionId = session;
    env->secureSocket = &secure;
    return env.run([&](MessageInfo* info) {
        WholeApp whole;
        EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
        manager.begin(1011, 0, &info->socket, true);
        call(manager, info);
        manager.end(0);
    });
}

TEST_F(SubclientLookup, EdgesOfTheList) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<uint32_t> record;
        Ids ids;
    } cases[] = {
        {"no instance of type 6", [] {}, {0, 0, 5, 6, 0, 0, 0, 0, 0, 0}, {}},
        {"one instance of type 6 with its default backup set",
         [] {
             seedSubclient(5, 6, 63, 73, "");
             seedInstance(63, "in63");
             seedBackupSet(73, "bs73").status(8);
         },
         {0, 0, 5, 6, 0, 0, 0, 0, 0, 0},
         {9310, 9311, 15978, 15101, 2013, 16045, 16046, 16071, 8519, 7501, 2407, 15923, 7460, 7990, 2052}},
        {"two instances of type 9, each with its default backup set",
         [] {
             for (long long instance : {61, 62}) {
                 seedSubclient(5, 9, instance, instance + 10, "");
                 seedInstance(instance, "in" + std::to_string(instance));
                 seedBackupSet(instance + 10, "bs" + std::to_string(instance + 10)).status(8);
             }
         },
         {0, 0, 5, 9, 0, 0, 0, 0, 0, 0},
         {}},
        {"a log command-line subclient of type 61 ends part-way through its first items",
         [] {
             seedSubclient(5, 61, 64, 74, "logcmd").id(401);
             seedInstance(64, "in64");
             seedBackupSet(74, "bs74");
             subclientProperty(401, "LogCommandLineSubclient", "1");
         },
         {0, 0, 5, 61, 64, 74, 0, 0, 0, 0},
         {9310, 9311, 15978, 15101, 2013, 16045, 16046, 16071, 8519, 7501}},
        {"the same subclient when command-line subclients are asked for",
         [] {},
         {0, 0, 5, 61, 64, 74, 0, 0, 1, 0},
         {9310, 9311, 15978, 15101, 2013, 16045, 16046, 16071, 8519, 7501, 2407, 15923, 7460, 7990, 2052}},
        {"type 107 sends the backup set's items only",
         [] { sql("UPDATE APP_Application SET appTypeId = 107 WHERE backupSet = 41"); },
         {0, 0, 5, 107, kInstance, kBackupSet, 0, 0, 0, 0},
         {9310, 9311, 15978, 15101}},
        {"capability kind 2 hides type 84",
         [] { sql("UPDATE APP_Application SET appTypeId = 84 WHERE backupSet = 41"); },
         {0, 0, 5, 84, kInstance, kBackupSet, 2, 1, 0, 0},
         {9310, 9311, 15978, 15101}},
        {"capability kind 2 on another type lists the subclients the rights allow, with their bits",
         [] { sql("UPDATE APP_Application SET appTypeId = 29 WHERE backupSet = 41"); },
         {0, 0, 5, 29, kInstance, kBackupSet, 2, 1, 0, 0},
         [] {
             // the three live subclients that are not command-line ones, each with its capability item 2422
             Ids sent{9310, 9311, 15978, 15101};
             for (int subclient = 0; subclient < 3; ++subclient)
                 sent.insert(sent.end(), {2013, 16045, 16046, 16071, 2422, 8519, 7501, 2407, 15923, 7460, 7990, 2052});
             return sent;
         }()},
    };
    for (const Case& c : cases) {
        c.change();
        Reply reply = request("onMsgGetSubClients", std::initializer_list<uint32_t>{}, kAdmin, kOpenSession,
                              kEntriesOnly, [&](MessageInfo& info) {
                                  std::memcpy(info.body + 8, c.record.data(), 4 * c.record.size());
                                  info.bodyLength = static_cast<uint32_t>(8 + 4 * c.record.size());
                              });
        EXPECT_EQ(ids(reply), c.ids) << c.what;
        EXPECT_EQ(lastResult, 0) << c.what;
    }
    sql("DELETE FROM APP_BackupSetProp WHERE attrName = 'Associated subclient Policy'");
    sql("UPDATE APP_Application SET appTypeId = 29 WHERE backupSet = 41");
    EXPECT_EQ(block(list(Names), 0).size(), 0u);
    EXPECT_EQ(list(Names).item(15101).data, u32(0));  // no subclient policy: four zero bytes
}

// A special subclient is left out of the list by its name, in any letter
// case, for the types that keep it; the special name of another kind is
// listed as any name. Read whole.
TEST_F(SubclientLookup, SpecialSubclientsLeftOutByType) {
    const struct {
        const char* what;
        uint32_t type;
        const char* special;
        const char* other;
        const char* outcome;
    } cases[] = {
        {"do not back up, of type 6", 6, "do not BACKUP", "Do Not Archive", R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="511" name="bs510" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="in510"><Subclient id="512" name="do not BACKUP"/><Subclient id="513" name="Do Not Archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x01\x02\x00\x00Do Not Archive
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"do not migrate, of type 45", 45, "Do Not Migrate", "Do Not Backup", R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="521" name="bs520" clientId="5" clientName="alpha" appTypeId="45" agent="" instance="in520"><Subclient id="522" name="Do Not Migrate"/><Subclient id="523" name="Do Not Backup"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x0B\x02\x00\x00Do Not Backup
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"do not archive, of type 67", 67, "DO NOT ARCHIVE", "Do Not Content Index", R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="531" name="bs530" clientId="5" clientName="alpha" appTypeId="67" agent="" instance="in530"><Subclient id="532" name="DO NOT ARCHIVE"/><Subclient id="533" name="Do Not Content Index"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x15\x02\x00\x00Do Not Content Index
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"do not content index, of type 105", 105, "Do Not Content Index", "Do Not Migrate", R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="541" name="bs540" clientId="5" clientName="alpha" appTypeId="105" agent="" instance="in540"><Subclient id="542" name="Do Not Content Index"/><Subclient id="543" name="Do Not Migrate"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x1F\x02\x00\x00Do Not Migrate
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
    };
    uint32_t at = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        at += 10;
        seedAgent(5, c.type);
        seedInstance(at, "in" + std::to_string(at));
        seedBackupSet(at + 1, "bs" + std::to_string(at)).status(8);
        seedSubclient(5, c.type, at, at + 1, c.special).id(at + 2);
        seedSubclient(5, c.type, at, at + 1, c.other).id(at + 3);
        const std::vector<uint32_t> record{0, 0, 5, c.type, at, at + 1, 0, 0, 0, 0};
        const RowSnapshot before = RowSnapshot::take();
        Reply reply = request("onMsgGetSubClients", std::initializer_list<uint32_t>{}, kAdmin, kOpenSession,
                              kEntriesOnly, [&](MessageInfo& info) {
                                  std::memcpy(info.body + 8, record.data(), 4 * record.size());
                                  info.bodyLength = static_cast<uint32_t>(8 + 4 * record.size());
                              });
        EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// A single-instance agent asked for without its instance: its one instance
// stands in (two or none stop the list), the default backup set of it read
// at once for the types that keep one per instance, else only when the
// request names none. A list of another type without a backup set reads the
// default one of the instance asked for; a subclient policy id that is no
// number stops the list before any subclient. Read whole.
TEST_F(SubclientLookup, TheInstanceAndBackupSetOfASingleInstanceAgent) {
    const struct {
        const char* what;
        uint32_t type, instance, backupSet;
        std::function<void()> world;
        const char* outcome;
    } cases[] = {
        {"one instance, its default backup set", 6, 0, 0,
         [] {
             seedAgent(5, 6);
             seedInstance(610, "only");
             seedBackupSet(611, "first").status(8);
             seedBackupSet(612, "second");
             seedSubclient(5, 6, 610, 611, "in first").id(613);
             seedSubclient(5, 6, 610, 612, "in second").id(614);
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="611" name="first" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="only"><Subclient id="613" name="in first"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: e\x02\x00\x00in first
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"one instance, the backup set asked for", 6, 0, 612, [] {}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="612" name="second" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="only"><Subclient id="614" name="in second"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: f\x02\x00\x00in second
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"two instances", 51, 0, 0,
         [] {
             seedAgent(5, 51);
             seedInstance(620, "one");
             seedInstance(621, "two");
             seedBackupSet(622, "of one").status(8);
             seedBackupSet(623, "of two").status(8);
             seedSubclient(5, 51, 620, 622, "a").id(624);
             seedSubclient(5, 51, 621, 623, "b").id(625);
         },
         R"(answer: legacy, result 0
end type 1011 request 0x29
rows: none
records: none
log:
error EvAppMgr::lookupSubClients: More than one instance found [-1]
)"},
        {"no instance", 59, 0, 0, [] { seedAgent(5, 59); }, R"(answer: legacy, result 0
end type 1011 request 0x29
rows: none
records: none
log:
error EvAppMgr::lookupSubClients: More than one instance found [-1]
)"},
        {"a default backup set per instance, read at once", 27, 0, 632,
         [] {
             seedAgent(5, 27);
             seedInstance(630, "db");
             seedBackupSet(631, "default").status(8);
             seedBackupSet(632, "asked for");
             seedSubclient(5, 27, 630, 631, "of the default").id(633);
             seedSubclient(5, 27, 630, 632, "of the one asked for").id(634);
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="631" name="default" clientId="5" clientName="alpha" appTypeId="27" agent="" instance="db"><Subclient id="633" name="of the default"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: y\x02\x00\x00of the default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"a default backup set per instance, none stored", 9, 0, 0,
         [] {
             seedAgent(5, 9);
             seedInstance(640, "db");
             seedBackupSet(641, "not the default");
             seedSubclient(5, 9, 640, 641, "sub").id(642);
         },
         R"(answer: legacy, result 0
end type 1011 request 0x29
rows: none
records: none
log:
error EvAppMgr::lookupSubClients: Error getting default backup set [524289]
)"},
        {"another type without a backup set", kLinuxFs, kInstance, 0, [] {}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
  2013 SubclientEntry: e\x00\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: f\x00\x00\x00member
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: g\x00\x00\x00decoupled
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
        {"a subclient policy id that is no number", kLinuxFs, kInstance, kBackupSet,
         [&] {
             sql("UPDATE APP_BackupSetProp SET attrVal = 'fifty' WHERE componentNameId = 41 AND attrName = "
                 "'Associated subclient Policy'");
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
end type 1011 request 0x29
rows: none
records: none
log:
error EvAppMgr::lookupSubClients: Failed to getSubclientPolicyId, errorcode [524291]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.world();
        const RowSnapshot before = RowSnapshot::take();
        Reply reply = request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0});
        const std::string outcome =
            outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(SubclientLookup, FileSystemBlocksByType) {
    auto sent = [&](unsigned long type, unsigned long subclient, uint32_t session = kOpenSession) {
        return SubclientLookupDirect(
            m_secure,
            [&](EntityLookupHandlers& manager, MessageInfo* info) {
                ApplicationId identity(2, subclient);
                ASSERT_EQ(identity.getApplicationId(), 0);
                lastResult = manager.lookupFileSystemSubClients(info, 2, type, identity, *identity.getSubclient());
            },
            session);
    };
    auto has = [](const Reply& reply, uint32_t id) {
        for (const ReplyItem& item : reply.items())
            if (item.id == id) return true;
        return false;
    };
    // Type 10 has no symbolic links, data rules or VSS row.
    Reply plain = sent(10, 101);
    EXPECT_EQ(lastResult, 1);
    EXPECT_FALSE(has(plain, 9002));
    EXPECT_FALSE(has(plain, 9051));
    EXPECT_FALSE(has(plain, 9658));
    EXPECT_EQ(plain.items().back().id, 2052u);

    // Type 1 with the console's session closed ends after the backup times.
    Reply closed = sent(1, 101, kClosedSession);
    EXPECT_EQ(lastResult, 0);
    EXPECT_EQ(closed.items().back().id, 8046u);

    // The VSS bit of a Unix subclient from client version 15 on.
    subclientProperty(102, "UseVSSEnabled", "1");
    for (const auto& [version, bit] : {std::make_pair("14", 0ull), std::make_pair("15", 0x8ull)}) {
        subclientProperty(102, "ClientVersion", version);
        EXPECT_EQ(sent(17, 102).item(9055).data, u64(bit)) << version;
    }

    // A subclient policy's subclient gets the access-time item and the eleven retention items.
    Reply policy = sent(1030, 201);
    Ids retention;
    bool after = false;
    for (const ReplyItem& item : policy.items()) {
        if (after && item.id == 9519) break;
        if (after) retention.push_back(item.id);
        if (item.id == 9658) after = true;
    }
    EXPECT_EQ(retention, (Ids{9763, 9762, 9761, 9764, 9766, 9773, 9774, 9823, 9824, 9825, 9795}));
    sql("UPDATE APP_Application SET appTypeId = 1 WHERE id = 102");
    EXPECT_FALSE(has(sent(1, 102), 9658));

    // The closing items: the NAS catalog set by name, and for the i5/OS type its library options.
    for (const auto& [name, value] :
         {std::pair{"UseNASCataLogSet", "1"}, std::pair{"NASCatalogSubclientId", "103"},
          std::pair{"NASCatalogBackupSetId", "41"}, std::pair{"iSeriesSCCustomFlag", "3"},
          std::pair{"iSeriesSCContentSelection", "2"}, std::pair{"iSeriesBackupSyncLibFlag", "1"},
          std::pair{"iSeriesBackupTargetRelease", "7"}, std::pair{"iSeriesSaveActiveWaitTime", "120"},
          std::pair{"iSeriesBackupLibSAVFDTAFlag", "1"}, std::pair{"iSeriesBackupLibSPLFDTAFlag", "1"},
          std::pair{"iSeriesBackupLibQDTAFlag", "1"}, std::pair{"iSeriesBackupLibPVTAUTFlag", "1"},
          std::pair{"iSeriesBackupSyncQueue", "4"}, std::pair{"iSeriesLibSyncCheckpoint", "5"}})
        subclientProperty(102, name, value);
    const struct {
        unsigned long type;
        const char* expected;
    } closings[] = {
        {38, R"(9585 \x00\x00\x00\x00
16079 \x00\x00\x00\x00
16080 \x00\x00\x00\x00
16091 \x01\x00\x00\x00
16093 g\x00\x00\x00decoupled
16092 )\x00\x00\x00fsSet
16095 \x00\x00\x00\x00
16096 
9677 \x00\x00\x00\x00
16251 \x01\x00\x00\x00
16252 \x02\x00\x00\x00
16253 \x01\x00\x00\x00
16254 \x00\x00\x00\x007
16255 x\x00\x00\x00
16256 \x01\x00\x00\x00
16257 \x01\x00\x00\x00
16258 \x01\x00\x00\x00
16259 \x01\x00\x00\x00
16260 \x00\x00\x00\x004
16261 \x00\x00\x00\x005
)"},
        {1, R"(9585 \x00\x00\x00\x00
16079 \x00\x00\x00\x00
16080 \x00\x00\x00\x00
16091 \x01\x00\x00\x00
16093 g\x00\x00\x00decoupled
16092 )\x00\x00\x00fsSet
16095 \x00\x00\x00\x00
16096 
9677 \x00\x00\x00\x00
)"},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.type);
        std::string text;
        bool in = false;
        for (const ReplyItem& item : sent(c.type, 102).items()) {
            if (item.id == 9585) in = true;
            if (item.id == 9726) in = false;
            if (in) text += std::to_string(item.id) + " " + escapedBytes(item.data) + "\n";
        }
        EXPECT_EQ(text, c.expected);
    }
}

// A subclient policy's subclients belong to the Halvorn; the policy's own agent type chooses
// the agent lookup that completes their blocks.
TEST_F(SubclientLookup, SubclientPolicyBlocksTakeTheLookupOfThePolicyType) {
    struct Case {
        uint32_t policyType, policy, subclient;
        const char* agentLookup;
    } cases[] = {{2, 52, 202, "lookupWindowsSubClients"}, {29, 53, 203, "lookupFileSystemSubClients"}};
    for (const Case& c : cases) {
        seedBackupSet(c.policy, "policy" + std::to_string(c.policy));
        backupSetProperty(c.policy, "SubclientPolicyjOVType", std::to_string(c.policyType));
        seedSubclient(2, 1030, KZ_DEFAULT_INSTANCE_ID, c.policy, "sc" + std::to_string(c.subclient)).id(c.subclient);
        Reply listed = request("onMsgGetSubClients", {0, 0, 5, 1030, kInstance, c.policy, 0, 0, 0, 0}, kAdmin,
                               kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        Reply alone = SubclientLookupDirect(m_secure, [&](EntityLookupHandlers& manager, MessageInfo* info) {
            ApplicationId identity(2, c.subclient);
            ASSERT_EQ(identity.getApplicationId(), 0);
            SubclientConf* conf = identity.getSubclient();
            ASSERT_EQ(conf->lookup(), 0);
            if (c.policyType == 2)
                manager.lookupWindowsSubClients(info, 2, 1030, identity,
                                                *dynamic_cast<Win2KFsSubclientConfiguration*>(conf));
            else
                manager.lookupFileSystemSubClients(info, 2, 1030, identity, *conf);
        });
        // The blocks' items by id: sealed items are sealed afresh each time.
        Ids block, agentItems = ids(alone);
        for (const Want& item : this->block(listed, c.subclient)) block.push_back(item.id);
        ASSERT_GE(block.size(), agentItems.size()) << c.agentLookup;
        EXPECT_EQ(Ids(block.end() - static_cast<long>(agentItems.size()), block.end()), agentItems) << c.agentLookup;
        EXPECT_EQ(block.back(), 2052u) << c.agentLookup;
    }
}

// A subclient policy whose default backup set is backup set 0: the call's
// own subclient there is not one of the Halvorn's (logged and passed over),
// the first of the Halvorn's goes out without agent items and the list
// stops there.
TEST_F(SubclientLookup, ASubclientPolicyOfBackupSetZeroStopsAtItsAgentItems) {
    seedBackupSet(0, "zero").status(8);
    seedSubclient(5, 1030, kInstance, 0, "of the call's client").id(210);
    seedSubclient(2, 1030, KZ_DEFAULT_INSTANCE_ID, 0, "first").id(211);
    seedSubclient(2, 1030, KZ_DEFAULT_INSTANCE_ID, 0, "second").id(212);
    const RowSnapshot before = RowSnapshot::take();
    const Reply listed = request("onMsgGetSubClients", {0, 0, 5, 1030, kInstance, 0, 0, 0, 0, 0}, kAdmin, kOpenSession,
                                 kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
    const std::string outcome = pageOutcomeText(lastResult, listed, m_secure, before);
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="0" name="zero" clientId="5" clientName="alpha" appTypeId="1030" agent="" instance="fs"><Subclient id="210" name="of the call's client"/><Subclient id="211" name="first"/><Subclient id="212" name="second"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \xD3\x00\x00\x00first
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  9445 ReadBufferSize: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
end type 1011 request 0x29
rows: none
records: none
log:
error EvAppMgr::lookupSubClients: ErrorCode [524289] returned from getAppId.
error EvAppMgr::lookupSubClients: Error creating Subclient object.
)");
}

// In the list, a subclient's block ends with what its agent's lookup sends
// alone, on the agent's own configuration of the subclient.
TEST_F(SubclientLookup, AgentBlocksInTheListEndWithWhatTheirLookupSendsAlone) {
    using Alone = std::function<long(EntityLookupHandlers&, MessageInfo*, ApplicationId&, SubclientConf*)>;
    struct Case {
        uint32_t type, id;
        const char* agentLookup;
        Alone alone;
    } cases[] = {
        {13, 301, "lookupNASSubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupNASSubClients(info, 2, 5, 13, identity, *dynamic_cast<NASFsSubclientConfiguration*>(conf));
         }},
        {5, 302, "lookupSybaseSubClients",
         [](EntityLookupHandlers& m, MessageInfo*, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupSybaseSubClients(2, 5, identity, *dynamic_cast<SybaseSubclient*>(conf));
         }},
        {6, 303, "lookupNotesSubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupNotesSubClients(info, 2, 6, identity, *dynamic_cast<LotusNotesSubclient*>(conf));
         }},
        {106, 304, "lookupVirtualServerSubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupVirtualServerSubClients(info, 2, 106, identity,
                                                    *dynamic_cast<VirtualServerSubclientConfiguration*>(conf), false);
         }},
        {41, 305, "lookupGranADSubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupGranADSubClients(info, 2, 41, identity, *conf);
         }},
        {134, 306, "lookupCloudConnectorSubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf* conf) {
             return m.lookupCloudConnectorSubClients(info, 2, 134, identity, dynamic_cast<CloudAppsSubclient*>(conf));
         }},
        {81, 307, "lookupSQL61SubClients",
         [](EntityLookupHandlers& m, MessageInfo* info, ApplicationId& identity, SubclientConf*) {
             return AgentsSqlserverHandlers::of(m.app()).lookupSQL61SubClients(info, 2, 5, 81, 307, 307, identity);
         }},
        {600, 309, "lookupSRMSubClients",
         [](EntityLookupHandlers& m, MessageInfo*, ApplicationId& identity, SubclientConf*) {
             return m.lookupSRMSubClients(2, 5, 600, 309, 309, identity);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agentLookup);
        seedAgent(5, c.type);
        seedInstance(c.id, "instance" + std::to_string(c.id));
        seedBackupSet(c.id, "set" + std::to_string(c.id));
        seedSubclient(5, c.type, c.id, c.id, "default").id(c.id);
        Reply listed = request("onMsgGetSubClients", {0, 0, 5, c.type, c.id, c.id, 0, 0, 0, 0}, kAdmin, kOpenSession,
                               kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        long aloneResult = 0;
        Reply alone = SubclientLookupDirect(m_secure, [&](EntityLookupHandlers& manager, MessageInfo* info) {
            ApplicationId identity(2, c.id);
            ASSERT_EQ(identity.getApplicationId(), 0);
            SubclientConf* conf = identity.getSubclient();
            ASSERT_EQ(conf->lookup(), 0);
            aloneResult = c.alone(manager, info, identity, conf);
        });
        EXPECT_EQ(aloneResult, 1);
        Ids block, agentItems = ids(alone);
        for (const Want& item : this->block(listed, c.id)) block.push_back(item.id);
        ASSERT_GT(agentItems.size(), 1u);
        ASSERT_GE(block.size(), agentItems.size());
        EXPECT_EQ(Ids(block.end() - static_cast<long>(agentItems.size()), block.end()), agentItems);
        EXPECT_EQ(block.back(), 2052u);
    }
}

// Two subclients of one backup set of each agent: the agent's lookup of the
// first answers that the list goes on, so the second's block follows whole.
TEST_F(SubclientLookup, EachAgentLookupGoesOnToTheNextSubclient) {
    uint32_t id = 400;
    for (const uint32_t type : kAgentTypes) {
        SCOPED_TRACE(type);
        ++id;
        seedAgent(5, type);
        seedInstance(id, "instance" + std::to_string(id));
        seedBackupSet(id, "set" + std::to_string(id));
        seedSubclient(5, type, id, id, "default").id(id);
        seedSubclient(5, type, id, id, "second").id(id + 1000);
        Reply listed = request("onMsgGetSubClients", {0, 0, 5, type, id, id, 0, 0, 0, 0}, kAdmin, kOpenSession,
                               kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        EXPECT_EQ(subclientCount(listed), 2u);
        const std::vector<Want> second = block(listed, id + 1000);
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(second.back().id, 2052u);
    }
}

// The snapshot copy settings stored on a subclient of each agent: the
// common items send the proxy's id, and the agents whose lookups send the
// snapshot copy block add the proxy with its name and the source switch. The
// types by the lines their whole list changes in.
TEST_F(SubclientLookup, EachAgentSendsTheStoredSnapshotCopySettings) {
    const auto byChange = changesByType(700, [&](uint32_t subclient) {
        subclientProperty(subclient, "SnapCopyToTapeProxyToUse", "6");
        subclientProperty(subclient, "SnapCopyToTapeUseSource", "1");
        return &m_secure;
    });
    EXPECT_EQ(byChange, (std::map<std::string, std::vector<uint32_t>>{
                            {R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
)",
                             {6, 24, 25, 35, 40, 41, 45, 47, 48, 65, 67, 71, 89, 90, 127, 128, 134, 3, 600}},
                            {R"(-   9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
+   9293 SnapCopyProxy: \x06\x00\x00\x00 (6)
+   9293 SnapCopyProxy: \x06\x00\x00\x00beta
+   9291 SnapCopyUseSource: \x01\x00\x00\x00 (1)
)",
                             {13, 88, 5, 8, 33, 58, 73, 104, 106, 125, 22, 135, 37, 126, 81}},
                        }));
}

// Without a secure channel to seal for, each sealed item of a subclient's
// block is logged and left out, and the block goes on. The types by the
// lines their whole list changes in, against the list sealed for the
// console.
TEST_F(SubclientLookup, WithoutASecureChannelSealedItemsAreLeftOut) {
    const auto byChange = changesByType(800, [](uint32_t) -> CBaseSecureSocket* { return nullptr; });
    EXPECT_EQ(byChange, (std::map<std::string, std::vector<uint32_t>>{
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
)",
                             {127, 128, 22, 135, 37}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
)",
                             {5, 6, 8, 24, 25, 35, 40, 48, 65, 67, 71, 89, 104, 125, 134, 3, 126, 81, 600}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   11768 SnapCommandUser: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupReplicationSubClients: Failed to EncryptData for username
)",
                             {47}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   15965 PstImpersonateUser: sealed()
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupDataMigratorSubClients: Failed to EncryptData for PST username
)",
                             {45}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   15965 PstImpersonateUser: sealed()
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupLNDMSubClients: Failed to EncryptData for PST username
)",
                             {90}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupFSDataMigratorSubClients: Failed to EncryptData for username
)",
                             {58}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupGranADSubClients: Failed to EncryptData for username
)",
                             {41}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupNASSubClients: Failed to EncryptData for username
)",
                             {13, 88}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupVirtualServerSubClients: Failed to EncryptData for username
)",
                             {106}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
-   15955 FilerUserName: sealed()
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupNTAPDataMigratorSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupNTAPDataMigratorSubClients: Failed to EncryptData for username
)",
                             {73}},
                            {R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
-   9314 OcsUserCredential: sealed()
- (1 more)
+ log:
+ error EvAppMgr::lookupSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupWindowsSubClients: Failed to EncryptData for username
+ error EvAppMgr::lookupWindowsSubClients: Failed to EncryptData for username
)",
                             {33}},
                        }));
}

TEST_F(SubclientLookup, SnapshotCopyOfAnOracleSubclient) {
    for (const auto& [name, value] :
         {std::make_pair("SnapCopyToTapeProxyToUse", "6"), std::make_pair("SnapCopyToTapeUseSource", "1"),
          std::make_pair("UseRMANForTapeMovement", "1"), std::make_pair("OraBackupCopyInterface", "2"),
          std::make_pair("UseBlockLevelSPOSBackup", "1")})
        subclientProperty(101, name, value);
    Reply reply = SubclientLookupDirect(m_secure, [&](EntityLookupHandlers& manager, MessageInfo* info) {
        Subclient subclient(101);
        EXPECT_TRUE(
            EntityBrowseHandlers::of(manager.app()).getSnapCopyInfo(info, 2, 61, &subclient, "", nullptr, false));
        EXPECT_TRUE(EntityBrowseHandlers::of(manager.app()).getSnapCopyInfo(info, 2, 61, nullptr, "", nullptr, false));
    });
    EXPECT_EQ(ids(reply), (Ids{9293, 9291, 16011, 16212}));
    EXPECT_EQ(reply.item(9293).data, rec(6, "beta"));
    EXPECT_EQ(reply.item(16212).data, u32(2));
}

TEST_F(SubclientLookup, SummaryOfAnEntity) {
    bool appended = false, other = false, empty = false, failed = true;
    Reply pages = SubclientLookupDirect(m_secure, [&](EntityLookupHandlers& lookup, MessageInfo* info) {
        EntityBrowseHandlers& manager = EntityBrowseHandlers::of(lookup.app());
        appended = manager.GetSummaryPages(info, 1010, 0, 0, kBackupSet);
        other = manager.GetSummaryPages(info, 999, 0, 0, 0);
        empty = manager.GetSummaryPages(info, 1010, 0, 0, 0x7fffffff);  // no such backup set: an empty document
    });
    EXPECT_TRUE(appended);
    EXPECT_TRUE(other);
    EXPECT_TRUE(empty);
    EXPECT_EQ(ids(pages), (Ids{9310, 9311}));
    EXPECT_EQ(pages.item(9310).data.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u);

    sql("DROP TABLE APP_BackupSetName");
    EvLogCapture capture;
    Reply none = SubclientLookupDirect(m_secure, [&](EntityLookupHandlers& lookup, MessageInfo* info) {
        EntityBrowseHandlers& manager = EntityBrowseHandlers::of(lookup.app());
        failed = manager.GetSummaryPages(info, 1010, 0, 0, kBackupSet);
    });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(none.items().empty());
    EXPECT_TRUE(capture.contains("Failed to get DB data: "));
}

// A cloud id no cloud has is logged and goes out with an empty name.
TEST_F(SubclientLookup, ContentIndexCloudByName) {
    sql("INSERT INTO APP_ComponentProp (id, componentType, componentId, propertyTypeId, stringVal, modified) "
        "VALUES (9, 1, 2, 1, 'search-cloud', 0)");
    Reply reply;
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        reply = list(Names);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    subclientProperty(101, "Fast Content Index Id", "9");
    subclientProperty(102, "Fast Content Index Id", "12");  // no such cloud: an empty name
    const std::string changed = linesChanged(plain, outcome());
    EXPECT_EQ(changed, R"(-   15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
+   15923 ContentIndexCloud: \t\x00\x00\x00search-cloud
-   15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
+   15923 ContentIndexCloud: \x0C\x00\x00\x00 (12)
+ log:
+ error EvAppMgr::lookupSubClients: Unable to getCloudNameFromId for cloudId [12], error [100]
)");
    EXPECT_EQ(block(reply, 101)[7], (Want{15923, rec(9, "search-cloud")}));
    EXPECT_EQ(block(reply, 102)[7], (Want{15923, rec(12, "")}));
}

TEST_F(SubclientLookup, LongTextIsCutToTheRecordBuffer) {
    subclientProperty(101, "UserDescription", std::string(3000, 'd'));
    Reply reply = list(Names);
    EXPECT_EQ(block(reply, 101)[6], (Want{2407, std::string(2047, 'd')}));
}

// A hundred subclients in each of three backup sets of three agent types,
// with properties (some replaced later), content, filters, archive
// configurations, switched-off activities at several levels, deleted and
// hidden ones: each list, now and as of a past time, is the reply the lookup
// answered when it read every subclient on its own (its items' digest).
TEST_F(SubclientLookup, ASeededListOfSeveralTypesAnswersAsItDidSubclientBySubclient) {
    struct Set {
        uint32_t type, instance, backupSet;
    } sets[] = {{kLinuxFs, kInstance, kBackupSet}, {33, 32, 61}, {AppType::FileSystem, 33, 71}};
    seedAgent(5, 33);
    seedAgent(5, 1);
    seedInstance(32, "win");
    seedInstance(33, "files");
    seedBackupSet(61, "winSet").status(8);
    seedBackupSet(71, "filesSet").status(8);
    const auto property = [&](int id, const std::string& name, const std::string& value, int created = 100,
                              int modified = 0) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 1, ?3, ?4, ?5)",
            {id, name, value, created, modified});
    };
    for (const Set& set : sets) {
        for (int i = 0; i < 100; ++i) {
            const int id = 1000 + static_cast<int>(set.backupSet) * 100 + i;
            const std::string n = std::to_string(i);
            sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus, dataArchGrpID, logArchGrpID) VALUES (?1, 5, ?2, ?3, ?4, ?5, ?6, ?7, ?7)",
                {id, set.type, set.instance, set.backupSet, "sc" + n,
                 i % 17 == 0 ? 4
                 : i == 1    ? 8
                             : 0,
                 i % 3 == 0 ? 7 : 0});
            property(id, "MaxNumberOfStreams", std::to_string(i % 5 + 1));
            property(id, "UserDescription", "old " + n, 100, 300);
            property(id, "UserDescription", "subclient " + n, 300);
            if (i % 4 == 0) property(id, "PreCommand:1", "pre" + n + ".sh");
            if (i % 6 == 0) property(id, "BackupTime:1", std::to_string(1700000000 + i));
            if (i % 7 == 0) property(id, "SubclientTimeZoneId", "3");
            if (i % 11 == 0) property(id, "Hidden", "1", 400);
            if (i % 13 == 0) property(id, "Turbo Mode Enable Stubbing", "1", 100, 200);
            if (i % 9 == 0) property(id, "PrePostUserName", "runner" + n);
            sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
                "(4, ?1, 0, 1, ?2), (4, ?1, 0, 1, '/etc'), (4, ?1, 1, 2, '*.tmp')",
                {id, "/data/" + n});
            if (i % 5 == 0)
                sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) "
                    "VALUES (4, ?1, 2, 0, '/link')",
                    {id});
            if (i % 3 == 0)
                sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES "
                    "(?1, ?2, ?3, ?4)",
                    {id, i % 2, i, i % 4 == 0 ? -1 : 10});
            if (i % 8 == 0)
                sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, subClientId, "
                    "activityType, enabled, reEnableTime, reEnableTimeZone) VALUES (5, ?2, ?3, ?4, ?1, ?5, 0, ?6, ?7)",
                    {id, set.type, set.instance, set.backupSet, i % 16 == 0 ? 4 : 57, i % 3 == 0 ? 0 : 4000000000LL,
                     i % 3 == 0 ? 0 : 12});
        }
    }
    // The archive activity of the Windows set is off at its agent, a backup switch-off has passed.
    sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) VALUES (5, 33, 57, 0)");
    sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, activityType, enabled, "
        "reEnableTime) VALUES (5, 1, 33, 71, 4, 0, 1000)");
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName) VALUES (3, 'UTC')");
    struct Case {
        uint32_t set, at;
        size_t subclients;
        const char* digest;
    } cases[] = {{0, 0, 88, "f9e7551e4fcb474116e9263bf94661997243849dea910e065ff316ad99af2880"},
                 {0, 250, 98, "ec509bde62fb0e46ef8aa41fcf2c4cfaba577a5028424d265ec4079dcedcfe26"},
                 {1, 0, 85, "a2d485298a9ec2f8d52f2ee6ac5ccd8b52345edd3d5e2c187ff0aa6e6d85b8f2"},
                 {1, 250, 94, "ee0d43c6ca210ed83353a5978741a757234f361ecc968c4826a586eae2becd8d"},
                 {2, 0, 85, "a7efab0a6b48cb52f0462e03ae9042d3dd99dd2675ef64c24fb67a66ce522c9e"}};
    for (const Case& c : cases) {
        const Set& set = sets[c.set];
        SCOPED_TRACE(std::to_string(set.backupSet) + " at " + std::to_string(c.at));
        const Reply reply =
            request("onMsgGetSubClients", {c.at, 0, 5, set.type, set.instance, set.backupSet, 0, 0, 0, 0}, kAdmin,
                    kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        EXPECT_EQ(subclientCount(reply), c.subclients);
        EXPECT_EQ(digest(reply), c.digest);
    }
}

// Three hundred subclients of the Unix set with the properties the blocks
// read (a sealed pre/post user among them), content, filters, archive
// configurations and switched-off activities, some hidden or deleted: the
// administrator's list and that of a user who manages every third subclient
// alone are the replies the lookup answered before its items were written
// straight into the reply and its look-ups of absent properties were cut
// (their digests).
TEST_F(SubclientLookup, ASeededListOfSeveralHundredAnswersAsBeforeForTheAdministratorAndARoleUser) {
    constexpr uint32_t kBob = 11;
    const auto property = [&](int id, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created) VALUES "
            "(?1, ?2, 1, ?3, 100)",
            {id, name, value});
    };
    for (int i = 0; i < 300; ++i) {
        const int id = 3000 + i;
        const std::string n = std::to_string(i);
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus, dataArchGrpID, logArchGrpID) VALUES (?1, 5, 29, 31, 41, ?2, ?3, ?4, ?4)",
            {id, "sub " + n, i % 23 == 0 ? 4 : 0, i % 4 == 0 ? 7 : 0});
        property(id, "MaxNumberOfStreams", std::to_string(i % 5 + 1));
        property(id, "UserDescription", "subclient <" + n + ">");
        property(id, "RPOMinutes", std::to_string(i * 3));
        if (i % 2 == 0) property(id, "PrePostOption", std::to_string(i % 8));
        if (i % 3 == 0) property(id, "PreCommand:1", "/bin/pre" + n + ".sh");
        if (i % 5 == 0) property(id, "PostCommand:2", "/bin/post" + n + ".sh");
        if (i % 6 == 0) property(id, "BackupTime:1", std::to_string(1700000000 + i));
        if (i % 7 == 0) property(id, "PrePostUserName", "runner" + n);
        if (i % 7 == 0) property(id, "UsePrePostUser", "1");
        if (i % 10 == 0) property(id, "UseMultipleStreamsWithinDrive", "1");
        if (i % 19 == 0) property(id, "Hidden", "1");
        if (i % 29 == 0) property(id, "CommandLineSubclient", "1");
        sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
            "(4, ?1, 0, 1, ?2), (4, ?1, 0, 1, '/etc'), (4, ?1, 1, 2, '*.tmp')",
            {id, "/data/" + n});
        if (i % 4 == 1)
            sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES "
                "(?1, ?2, ?3, 10)",
                {id, i % 2, i});
        if (i % 9 == 0)
            sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, instanceId, backupSetId, subClientId, "
                "activityType, enabled) VALUES (5, 29, 31, 41, ?1, ?2, 0)",
                {id, i % 18 == 0 ? 4 : 57});
        if (i % 3 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, "
                "backupsetId, subclientId) VALUES (11, 1, 2, 5, 29, 31, 41, ?1)",
                {id});
    }
    struct Case {
        uint32_t user;
        size_t subclients;
        const char* digest;
    } cases[] = {{kAdmin, 264, "0498d67eca42b69921246972677531a151dd9369c464f96f381829f70e366391"},
                 {kBob, 87, "9dd93ecec79da002205296e7e36b6253f32ab6ba345b3231ceeb31e3081db1ee"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user));
        const Reply reply = list(Full, c.user);
        EXPECT_EQ(subclientCount(reply), c.subclients);
        EXPECT_EQ(digest(reply), c.digest);
    }
}

TEST(SubclientDispatch, EveryTypeHasOneRowOrNoAgentItems) {
    using namespace subclient_lookup;
    // Subclient policies go by the type of the policy.
    EXPECT_FALSE(withoutAgentItems(AppType::SubclientPolicy));
    EXPECT_EQ(agentLookup(AppType::SubclientPolicy), nullptr);
    EXPECT_STREQ(subclientPolicyLookup(2)->name, "lookupWindowsSubClients");
    EXPECT_STREQ(subclientPolicyLookup(29)->name, "lookupFileSystemSubClients");
    for (unsigned long type = 0; type <= 1100; ++type) {
        if (type == AppType::SubclientPolicy) continue;
        int rows = subclient_lookup::withoutAgentItems(type) ? 1 : 0;
        for (auto row = subclient_lookup::agentLookupsBegin(); row != subclient_lookup::agentLookupsEnd(); ++row)
            if (row->types(type)) ++rows;
        EXPECT_EQ(rows, 1) << "type " << type;
    }
}

// Each read of the backup set's list failing in turn, in each mode: the list
// stops where a read it needs fails (the subclients sent before it stay),
// sends an item whose read is not checked as read, and never changes a row.
TEST_F(SubclientLookup, EachReadFailingInTurn) {
    struct Case {
        const char* what;
        Mode mode;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"names", Names,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
  2013 SubclientEntry: e\x00\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: f\x00\x00\x00member
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: g\x00\x00\x00decoupled
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (37 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
- (34 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
- (33 more)
)"},
              {{9, 10, 11, 12}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
+   15101 SubclientPolicy: 3\x00\x00\x00 (51)
)"},
              {{13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, R"(-   2013 SubclientEntry: e\x00\x00\x00default
- (32 more)
)"},
              {{23}, R"(- items type 1011 request 0x29
- (38 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"}})},
        {"storage policies", StoragePolicies,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
  2013 SubclientEntry: e\x00\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2015 IndexStoragePolicy: \x07\x00\x00\x00spOne
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: f\x00\x00\x00member
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: g\x00\x00\x00decoupled
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (52 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
- (49 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
- (48 more)
)"},
              {{9, 10, 11, 12}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
+   15101 SubclientPolicy: 3\x00\x00\x00 (51)
)"},
              {{13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, R"(-   2013 SubclientEntry: e\x00\x00\x00default
- (47 more)
)"},
              {{23}, R"(- items type 1011 request 0x29
- (53 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"}})},
        {"full", Full,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
  2013 SubclientEntry: e\x00\x00\x00default
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x04\x00\x00\x00 (4)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: stored-form
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x01backup-op)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15052 SystemRecoverySubclient: \x00\x00\x00\x00 (0)
  15050 BootServerClient: \x00\x00\x00\x00 (0)
  15051 BootServerDir: 
  9494 UnixTimeFlags: \x00\x00\x00\x00 (0)
  9561 ScanOptions: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10195 DeleteSnapAfterBackup: \x00\x00\x00\x00 (0)
  10198 MetadataBackup: \x00\x00\x00\x00 (0)
  9445 ReadBufferSize: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x0F\x00\x00\x00 (15)
  9810 RtoMinutes: <\x00\x00\x00 (60)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  2017 Filter: \x01\x00\x00\x00/home
  2017 Filter: \x01\x00\x00\x00/etc
  2017 Filter: \x02\x00\x00\x00*.tmp
  2017 Filter: \x03\x00\x00\x00/home/cache
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_DiscoverSymbolicLinkResp><f1_1_lm _class="EVGui_SymbolicLinkContent" f1_1_s="/lnk"><f2_5_ls>/target/a</f2_5_ls><f2_5_ls>/target/b</f2_5_ls></f1_1_lm></EVGui_DiscoverSymbolicLinkResp>
  2014 DataStoragePolicy: \x07\x00\x00\x00spOne
  2015 IndexStoragePolicy: \x07\x00\x00\x00spOne
  2390 PreScanCommand: \x01\x00\x00\x00prescan.sh
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00post.sh
  2386 PreSnapCommand: \x01\x00\x00\x00snap.sh
  8524 FullBackupTime: \x00\xF1SeFull Backup Time
  8525 IncrementalBackupTime: \x10\xFFSeIncre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\xF1SeSynthetic Full Time
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15989 ContentIndexWordCount: \x00\x00\x00\x00 (0)
  17108 StubPruningOptions: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9658 PreserveAccessTime: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9545 TurboNasProxyClient: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00 \x08\x00\x00\x02\x00\x00
  9585 DdbBackupFlag: \x00\x00\x00\x00 (0)
  16079 OnlyFilesChangedSince: \x00\x00\x00\x00 (0)
  16080 OnlyFilesChangedSinceDate: \x00\x00\x00\x00 (0)
  16091 UseNasCatalogSet: \x00\x00\x00\x00 (0)
  16095 UseIncremental: \x00\x00\x00\x00 (0)
  16096 BackupFileTimeZone: 
  9677 SpBasedDaysRetention: \x00\x00\x00\x00 (0)
  9726 TrashCanRetentionDays: \x00\x00\x00\x00 (0)
  9727 DriveVersions: \x00\x00\x00\x00 (0)
  9728 DriveVersionGracePeriod: \x00\x00\x00\x00 (0)
  9806 FolderMultiThreading: \x00\x00\x00\x00 (0)
  9807 FolderThreadCount: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: f\x00\x00\x00member
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15052 SystemRecoverySubclient: \x00\x00\x00\x00 (0)
  15050 BootServerClient: \x00\x00\x00\x00 (0)
  15051 BootServerDir: 
  9494 UnixTimeFlags: \x00\x00\x00\x00 (0)
  9561 ScanOptions: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10195 DeleteSnapAfterBackup: \x00\x00\x00\x00 (0)
  10198 MetadataBackup: \x00\x00\x00\x00 (0)
  9445 ReadBufferSize: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  15998 PolicyFilter: \x02\x00\x00\x00*.iso
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_DiscoverSymbolicLinkResp f1_1_lm="" />
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15989 ContentIndexWordCount: \x00\x00\x00\x00 (0)
  17108 StubPruningOptions: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9658 PreserveAccessTime: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9545 TurboNasProxyClient: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x02\x00\x00\x00\x00\x00
  9585 DdbBackupFlag: \x00\x00\x00\x00 (0)
  16079 OnlyFilesChangedSince: \x00\x00\x00\x00 (0)
  16080 OnlyFilesChangedSinceDate: \x00\x00\x00\x00 (0)
  16091 UseNasCatalogSet: \x00\x00\x00\x00 (0)
  16095 UseIncremental: \x00\x00\x00\x00 (0)
  16096 BackupFileTimeZone: 
  9677 SpBasedDaysRetention: \x00\x00\x00\x00 (0)
  9726 TrashCanRetentionDays: \x00\x00\x00\x00 (0)
  9727 DriveVersions: \x00\x00\x00\x00 (0)
  9728 DriveVersionGracePeriod: \x00\x00\x00\x00 (0)
  9806 FolderMultiThreading: \x00\x00\x00\x00 (0)
  9807 FolderThreadCount: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
  2013 SubclientEntry: g\x00\x00\x00decoupled
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15052 SystemRecoverySubclient: \x00\x00\x00\x00 (0)
  15050 BootServerClient: \x00\x00\x00\x00 (0)
  15051 BootServerDir: 
  9494 UnixTimeFlags: \x00\x00\x00\x00 (0)
  9561 ScanOptions: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
  10195 DeleteSnapAfterBackup: \x00\x00\x00\x00 (0)
  10198 MetadataBackup: \x00\x00\x00\x00 (0)
  9445 ReadBufferSize: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
  9416 SrmTest: Test\x00
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_DiscoverSymbolicLinkResp f1_1_lm="" />
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9639 DecoupledPolicyContent: \x01\x00\x00\x00 (1)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15989 ContentIndexWordCount: \x00\x00\x00\x00 (0)
  17108 StubPruningOptions: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9658 PreserveAccessTime: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9545 TurboNasProxyClient: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9585 DdbBackupFlag: \x00\x00\x00\x00 (0)
  16079 OnlyFilesChangedSince: \x00\x00\x00\x00 (0)
  16080 OnlyFilesChangedSinceDate: \x00\x00\x00\x00 (0)
  16091 UseNasCatalogSet: \x00\x00\x00\x00 (0)
  16095 UseIncremental: \x00\x00\x00\x00 (0)
  16096 BackupFileTimeZone: 
  9677 SpBasedDaysRetention: \x00\x00\x00\x00 (0)
  9726 TrashCanRetentionDays: \x00\x00\x00\x00 (0)
  9727 DriveVersions: \x00\x00\x00\x00 (0)
  9728 DriveVersionGracePeriod: \x00\x00\x00\x00 (0)
  9806 FolderMultiThreading: \x00\x00\x00\x00 (0)
  9807 FolderThreadCount: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (305 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="41" name="fsSet" clientId="5" clientName="alpha" appTypeId="29" agent="Linux File System" instance="fs"><Subclient id="101" name="default"/><Subclient id="102" name="member"/><Subclient id="103" name="decoupled"/><Subclient id="104" name="cmdline"/><Subclient id="105" name="hidden"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
- (302 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
- (301 more)
)"},
              {{9, 10, 11, 12}, R"(-   15101 SubclientPolicy: 3\x00\x00\x00fsPolicy
+   15101 SubclientPolicy: 3\x00\x00\x00 (51)
)"},
              {{13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, R"(-   2013 SubclientEntry: e\x00\x00\x00default
- (300 more)
)"},
              {{23}, R"(- items type 1011 request 0x29
- (306 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{24}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x01backup-op)
- (277 more)
)"},
              {{25, 26, 27, 28, 38, 39, 40, 41}, R"()"},
              {{29, 30, 31, 32}, R"(-   9445 ReadBufferSize: \x00\x00\x00\x00 (0)
- (150 more)
)"},
              {{33, 34, 35, 36, 37}, R"(-   15998 PolicyFilter: \x02\x00\x00\x00*.iso
)"},
              {{42, 43, 44, 45}, R"(-   9445 ReadBufferSize: \x00\x00\x00\x00 (0)
- (51 more)
)"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return list(c.mode); }, lastResult, m_secure), c.expected) << c.what;
}

}  // namespace subclient_lookup_test
