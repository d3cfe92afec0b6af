#include "catalogue/items/AgentPages.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/Seeds.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace replication_lists_test {

struct ListRecord {
    uint32_t requestValue[2];
    uint32_t first, second, third, fourth;
};

constexpr unsigned long kSet = 20, kSecondSet = 21;

class ReplicationLists : public ReplicationFixture {
protected:
    void SetUp() override {
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
        FileReplicationBackupSet set(kSet);
        set.setHashMinFileSize(64);
        set.setBaseMountPath("E:\\mount");
        set.setLockDataUserName("locker");
        set.setReplicationOptionFlags(0x8001);
        // The default subclient is hidden, as the set request makes it.
        FileReplicationSubClient defaults(kSet * 100);
        defaults.lookup();
        defaults.setHidden();
        defaults.update();
        defaults.addPreCommand(2, "pre.bat");
        defaults.setPrePostUserName("runner");
        defaults.setUsePrePostUser(1);
        BackupContent filters;
        filters.addToContent("*.tmp");
        SubclientConf(kSet * 100).updateFilters(3, filters);
        seedStoragePolicy(7, "Gold");
    }

    Reply list(const char* handler, ListRecord record, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope->userId = user;
        envelope->browserSessionId = kOpenSession;
        envelope->secureSocket = &socket;
        envelope.record(record);
        return callLegacy(handler, envelope).reply;
    }
    std::vector<uint32_t> ids(const Reply& reply) const {
        std::vector<uint32_t> out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }
    std::string unsealed(const ReplyItem& item) const {
        std::vector<unsigned char> clear;
        EXPECT_TRUE(socket.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), clear));
        return std::string(clear.begin(), clear.end());
    }
    static std::string record(uint32_t number, const std::string& text) {
        return std::string(reinterpret_cast<const char*>(&number), 4) + text;
    }

    CBaseSecureSocket socket;
};

TEST_F(ReplicationLists, TheSetListSendsEverySetPropertyInOrder) {
    const Reply reply = list("onMsgGetReplicationSets", {{0, 0}, kSource, 84, 0, 0});
    const std::vector<uint32_t> expected = {8500,  15972, 15395, 15396, 15450, 9466,  9475,  15353, 15354, 15355, 9055,
                                            4136,  4137,  5513,  15356, 15357, 15406, 15407, 15412, 15409, 15544, 15543,
                                            15451, 4011,  2401,  15429, 9297,  15978, 2407,  15545, 2052};
    EXPECT_EQ(ids(reply), expected);
    EXPECT_EQ(reply.item(itemId(Item::BackupSetRename)).data, record(kSet, "winset"));
    EXPECT_EQ(reply.item(itemId(Item::HashMinFileSize)).u32(), 64u);
    EXPECT_EQ(reply.item(itemId(Item::ReplicationOptionFlags)).u32(), 0x8001u);
    EXPECT_EQ(reply.item(itemId(Item::BaseMountPath)).data, "E:\\mount");
    EXPECT_EQ(reply.item(itemId(Item::SetPreBackupCommand)).data, record(0, "pre.bat"));
    EXPECT_EQ(unsealed(reply.item(itemId(Item::PrePostUser))), record(htonl(1), "runner"));
    EXPECT_EQ(unsealed(reply.item(itemId(Item::FsUserCredential))), record(0, "locker"));
    EXPECT_EQ(reply.item(itemId(Item::SubclientDataPolicy)).data, record(0, "Not Assigned"));
    EXPECT_EQ(reply.item(itemId(Item::ReplicationFilter)).data, record(3, "*.tmp"));
}

// Sets whose credential records are alike get them sealed once for the list,
// the same sealed bytes sent again; records that differ are sealed each.
TEST_F(ReplicationLists, AlikeCredentialRecordsAreSealedOnceForTheList) {
    replicationSet(kSecondSet, kWindowsDestination, "second");
    FileReplicationBackupSet set(kSecondSet);
    set.setLockDataUserName("locker");
    FileReplicationSubClient defaults(kSecondSet * 100);
    defaults.lookup();
    defaults.setPrePostUserName("other runner");
    defaults.setUsePrePostUser(1);
    defaults.update();
    const Reply reply = list("onMsgGetReplicationSets", {{0, 0}, kSource, 84, 0, 0});
    std::vector<std::string> users, credentials;
    for (const ReplyItem& item : reply.items()) {
        if (item.id == itemId(Item::PrePostUser)) users.push_back(item.data);
        if (item.id == itemId(Item::FsUserCredential)) credentials.push_back(item.data);
    }
    ASSERT_EQ(users.size(), 2u);
    ASSERT_EQ(credentials.size(), 2u);
    EXPECT_EQ(credentials[0], credentials[1]);
    EXPECT_NE(users[0], users[1]);
    EXPECT_EQ(unsealed(ReplyItem{itemId(Item::FsUserCredential), credentials[1]}), record(0, "locker"));
    std::vector<std::string> unsealedUsers;
    for (const std::string& user : users) unsealedUsers.push_back(unsealed(ReplyItem{itemId(Item::PrePostUser), user}));
    std::sort(unsealedUsers.begin(), unsealedUsers.end());
    EXPECT_EQ(unsealedUsers, (std::vector<std::string>{record(htonl(1), "other runner"), record(htonl(1), "runner")}));
}

// A set without a "Hidden" property is not hidden, and no failure of its read.
TEST_F(ReplicationLists, ASetWithoutItsHiddenMarkIsShownWithoutALine) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        if (marked) {
            FileReplicationBackupSet set(kSet);
            set.lookup();
            set.setHidden();
            set.update();
        }
        EvLogCapture capture;
        const Reply reply = list("onMsgGetReplicationSets", {{0, 0}, kSource, 84, 0, 0});
        EXPECT_EQ(reply.item(itemId(Item::HiddenBackupSet)).u32(), marked ? 1u : 0u);
        EXPECT_FALSE(capture.contains("returned from isHidden."));
    }
}

TEST_F(ReplicationLists, TheConsistencyPointSetAndItsPolicyName) {
    FileReplicationBackupSet(kSet).setBackupConsistPointsFlag(true);
    seedBackupSet(60, "_winset_20");
    seedSubclient(11, 29, 1, 60, "default").id(6000).status(8).dataPolicy(7);
    FsBackupSet linked(60);
    linked.lookup();
    linked.setFLRrepSetId(kSet);
    linked.update();
    struct Case {
        long long policy;
        const char* name;
    } cases[] = {{7, "Gold"}, {9, "DataArchiveGroup9"}, {1, "Not Assigned"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Application SET dataArchGrpID = ?1 WHERE id = 6000", {c.policy});
        const Reply reply = list("onMsgGetReplicationSets", {{0, 0}, kSource, 84, 0, 0});
        EXPECT_EQ(reply.item(itemId(Item::ConsistencyPointsBackupSet)).data, record(60, "_winset_20"));
        EXPECT_EQ(reply.item(itemId(Item::SubclientDataPolicy)).data, record(static_cast<uint32_t>(c.policy), c.name));
    }
}

TEST_F(ReplicationLists, RefusalsAndFailuresAnswerAStatusBeforeAnyItemWentOut) {
    replicationSet(kSecondSet, kWindowsDestination, "broken");
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(21, 'HashBlockSize', 1, 'not a number', 1, 0)");
    struct Case {
        const char* what;
        uint32_t user;
        ListRecord record;
    } cases[] = {
        {"a property that cannot be read", kAdmin, {{0, 0}, kSource, 84, 0, 0}},
        {"a caller without rights on the sets", 10, {{0, 0}, kSource, 84, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = list("onMsgGetReplicationSets", c.record, c.user);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_TRUE(reply.items().empty());
    }
    // A client without sets answers an empty list.
    const Reply empty = list("onMsgGetReplicationSets", {{0, 0}, kUnixDestination, 84, 0, 0});
    EXPECT_FALSE(empty.hasStatus());
    EXPECT_TRUE(empty.items().empty());
}

TEST_F(ReplicationLists, ThePairListCutsLongTextsAndShowsThePastOnlyWhenAsked) {
    pair(201, kSet, "C:\\a", "D:\\" + std::string(1500, 'd'));
    FileReplicationSubClient(201).setappList(std::string(3000, 'x'));
    pair(202, kSet, "C:\\gone", "D:\\gone");
    pair(203, kSet, "C:\\pseudo", "D:\\pseudo");
    sql("UPDATE APP_ScReplicationPair SET created = 100");
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal) VALUES (203, 8, 100, 0, 1)");
    sql("UPDATE APP_Application SET subclientStatus = subclientStatus | 4 WHERE id = 202");
    sql("UPDATE APP_ScReplicationPair SET modified = 300 WHERE pairId = 202");
    struct Case {
        const char* what;
        uint32_t at;
        std::vector<uint32_t> pairs;
    } cases[] = {{"now", 0, {201}}, {"at a past time", 200, {201, 202}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = list("onMsgGetReplicationPairs", {{0, 0}, 0, 84, kSet, c.at});
        std::vector<uint32_t> pairs;
        for (const ReplyItem& item : reply.items())
            if (item.id == itemId(Item::SubclientEntry)) pairs.push_back(ReplyItem{0, item.data.substr(0, 4)}.u32());
        EXPECT_EQ(pairs, c.pairs);
        const std::vector<ReplyItem> items = reply.items();
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items[items.size() - 4].id, itemId(Item::ReplicationSetOptions));
        EXPECT_EQ(items.back().id, itemId(Item::GenerateDataVerification));
    }
    const Reply now = list("onMsgGetReplicationPairs", {{0, 0}, 0, 84, kSet, 0});
    EXPECT_EQ(now.item(itemId(Item::DestinationPathForGuid)).data.size(), 1023u);
    EXPECT_EQ(now.item(itemId(Item::PairAppList)).data, std::string(2044, 'x'));
}

// Three hundred pairs of one set, some deleted, hidden, uninstalled,
// pseudo, created late or with a path replaced later, listed now and at two
// past times: each reply is the one the pair list answered when it read
// every pair on its own (its items' digest).
TEST_F(ReplicationLists, ASeededPairListAnswersAsItDidPairByPair) {
    for (int i = 0; i < 300; ++i) {
        const int id = 3001 + i;
        const int created = i % 13 == 0 ? 400 : 100;
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, ?2, ?3, ?4)",
            {id, static_cast<long long>(kSet), "FLR" + std::to_string(id), i % 17 == 0 ? 4 : 0});
        const std::string n = std::to_string(i);
        const auto text = [&](int type, const std::string& value, int from = 100, int to = 0) {
            sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, stringVal) VALUES "
                "(?1, ?2, ?3, ?4, ?5)",
                {id, type, std::max(from, created), to, value});
        };
        const auto number = [&](int type, int value) {
            sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal) VALUES "
                "(?1, ?2, ?3, 0, ?4)",
                {id, type, created, value});
        };
        if (i % 10 == 0) {
            text(10001, "C:\\src\\" + n, 100, 300);
            text(10001, "C:\\moved\\" + n, 300);
        } else {
            text(10001, "C:\\src\\" + n);
        }
        text(10002, "D:\\dst\\" + n);
        text(10005, "guid-" + n);
        if (i % 4 == 0) text(10003, "app" + n);
        number(1, i % 5);
        number(2, i % 7);
        number(5, i % 2);
        if (i % 6 == 0) number(4, i % 3 + 1);
        if (i % 29 == 0) number(8, 1);
        if (i % 19 == 0)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'Hidden', 1, '1', 100, 0)",
                {id});
        if (i % 23 == 0)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'Uninstalled', 1, 'true', 150, 0)",
                {id});
    }
    sql("UPDATE APP_BackupSetName SET modified = 1000 WHERE id = ?1", {static_cast<long long>(kSet)});
    struct Case {
        uint32_t at;
        size_t pairs;
        const char* digest;
    } cases[] = {{0, 244, "7061016b21b741a54fff0f26e038406e4da3866c1085414ea7019d6f16518825"},
                 {200, 252, "b8de9c8e976237be9f63beb88e5be38a7fd1c8f6db3d1390d3aaa4da88ed35c0"},
                 {350, 252, "5adff3127ce8512a96f76e23f53196c11783ca2153b4c62412579cd6dcb3a878"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const Reply reply = list("onMsgGetReplicationPairs", {{0, 0}, 0, 84, kSet, c.at});
        std::string items;
        size_t pairs = 0;
        for (const ReplyItem& item : reply.items()) {
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(item.data) + "\n";
            pairs += item.id == itemId(Item::SubclientEntry);
        }
        EXPECT_EQ(pairs, c.pairs);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(items)), c.digest);
    }
}

// Two hundred sets of the source client, each with a different mix of
// stored properties, default subclients with and without commands, users,
// filters and policies, a few sets without a default subclient and a few
// keeping consistency points: the reply's items (sealed records unsealed)
// are those the list answered when it read every set on its own (their
// digest). A user who manages the whole client gets the same list; one who
// manages only some of the sets is refused.
TEST_F(ReplicationLists, ASeededSetListAnswersAsItDidSetBySet) {
    sql("DELETE FROM APP_Application");
    sql("DELETE FROM APP_BackupSetName");
    sql("DELETE FROM APP_BackupSetProp");
    seedStoragePolicy(8, "Silver & \"Blue\"");
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(1, 'Agent Admin', 0, 0, '2')");
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (10, 0, 1, 2, 0, 11, 0, 0, 0)");
    seedUser(17, "Gina", "gina");
    for (int i = 0; i < 200; ++i) {
        const long long id = 5000 + i;
        const std::string n = std::to_string(i);
        const std::string name = i % 9 == 0 ? "set \"" + n + "\" <&> \u00e9" : "set" + n;
        sql("INSERT INTO APP_BackupSetName (id, name, status, modified) VALUES (?1, ?2, ?3, ?4)",
            {id, name, i % 11 == 0 ? 128 : 0, 1000 + i});
        if (i % 31 != 5)
            seedSubclient(11, 84, 1, id, "default").id(id * 10).status(8);
        else
            seedSubclient(11, 84, 1, id, "FLR1").id(id * 10 + 1);
        if (i % 3 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (17, 0, 1, 2, 0, 11, 84, 1, ?1)",
                {id});
        FileReplicationBackupSet set(static_cast<unsigned long>(id));
        set.setDestinationHostId(i % 2 ? 12 : 13);
        if (i % 2 == 0) set.setHashMinFileSize(i);
        if (i % 3 == 0) set.setBaseMountPath("E:\\mount\\" + n);
        if (i % 4 == 0) set.setLockDataUserName("locker" + n);
        if (i % 5 == 0) set.setReplicationOptionFlags(0x8000 + i);
        if (i % 6 == 0) set.setCIFSshareName("share" + n);
        if (i % 7 == 0) set.setEnableADRPForOfflineMessageMining(true);
        if (i % 8 == 0) set.setOptCatalogDataFullSysRestore(true);
        if (i % 10 == 0) set.setMaxCountConsistPoints(i / 10);
        if (i % 13 == 0) set.setCommonBaseFolder("F:\\base " + n);
        if (i % 12 == 0) {
            set.setBackupConsistPointsFlag(true);
            const long long linked = 9000 + i;
            seedBackupSet(linked, "_" + name);
            sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus, dataArchGrpID) VALUES (?1, 12, 29, 1, ?2, 'default', 8, ?3)",
                {linked * 10, linked, i % 24 == 0 ? 8 : 1});
            FsBackupSet consistency(static_cast<unsigned long>(linked));
            consistency.lookup();
            consistency.setFLRrepSetId(static_cast<unsigned long>(id));
            consistency.update();
        }
        sql("UPDATE APP_BackupSetName SET modified = ?2 WHERE id = ?1", {id, 1000 + i});
        if (i % 5 == 1) {
            FileReplicationSubClient defaults(static_cast<unsigned long>(id * 10));
            defaults.lookup();
            defaults.addPreCommand(2, "pre " + n + ".bat");
            if (i % 10 == 1) defaults.addPostCommand(2, "post " + n + ".bat");
            defaults.setPrePostUserName("runner" + n);
            defaults.setUsePrePostUser(i % 2);
            defaults.update();
            BackupContent filters;
            filters.addToContent("*." + n);
            SubclientConf(static_cast<unsigned long>(id * 10)).updateFilters(2 + i % 4, filters);
        }
    }
    struct Case {
        uint32_t user;
        const char* digest;  // empty: refused
    } cases[] = {{kAdmin, "46d3e65e7d94396f91a2c51467b6db2c13b1e8e687265fd0612ac7fea027ec81"},
                 {10, "46d3e65e7d94396f91a2c51467b6db2c13b1e8e687265fd0612ac7fea027ec81"},
                 {17, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const Reply reply = list("onMsgGetReplicationSets", {{0, 0}, kSource, 84, 0, 0}, c.user);
        if (!*c.digest) {
            ASSERT_TRUE(reply.hasStatus());
            EXPECT_TRUE(reply.items().empty());
            continue;
        }
        std::string items;
        size_t sets = 0;
        for (const ReplyItem& item : reply.items()) {
            const bool sealed = item.id == itemId(Item::PrePostUser) || item.id == itemId(Item::FsUserCredential);
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(sealed ? unsealed(item) : item.data) + "\n";
            sets += item.id == itemId(Item::BackupSetRename);
        }
        EXPECT_EQ(sets, 200u);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(items)), c.digest);
    }
}

// Three hundred sets on thirty source clients, most replicating to one
// destination, some to another, a few default backup sets, sets whose
// destination changed, sets without a default subclient: the reply's items
// are those the list answered when it read every set on its own (their
// digest), and a user who sees every third client gets only their sets.
TEST_F(ReplicationLists, ASeededDestinationListAnswersAsItDidSetBySet) {
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(1, 'Agent Admin', 0, 0, '2')");
    for (int c = 0; c < 30; ++c) {
        const long long client = 100 + c;
        sql("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)",
            {client, c % 7 == 0 ? "client <" + std::to_string(c) + "> & \"q\"" : "client" + std::to_string(c)});
        if (c % 3 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (10, 0, 1, 2, 0, ?1, 0, 0, 0)",
                {client});
    }
    for (int i = 0; i < 300; ++i) {
        const long long id = 7000 + i, client = 100 + (i * 7) % 30;
        sql("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, ?3)",
            {id, i % 9 == 0 ? "rep \"" + std::to_string(i) + "\" <&>" : "rep" + std::to_string(i),
             i % 41 == 3 ? 8 : 0});
        if (i % 37 != 4) seedSubclient(client, 84, 1, id, "default").id(id * 10).status(8);
        FileReplicationBackupSet set(static_cast<unsigned long>(id));
        if (i % 17 == 2) {
            set.setDestinationHostId(12);
            sql("UPDATE APP_BackupSetProp SET modified = 5 WHERE componentNameId = ?1", {id});
            set.setDestinationHostId(13);
        } else {
            set.setDestinationHostId(i % 5 == 0 ? 13 : 12);
        }
    }
    struct Case {
        uint32_t user;
        size_t sets;
        const char* digest;
    } cases[] = {{kAdmin, 220, "3c3a7157dddde5ff1e08f4f6906d9b6c526ee831265809e4442fadcb8beb965a"},
                 {10, 77, "19e3508fa498783ec94aa2599afd0187fe8d40f192c718c82ef9f41b92d3e538"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const Reply reply = list("onMsgGetAllReplicationSetsPointingToDestination",
                                 {{0, 0}, static_cast<uint32_t>(kWindowsDestination), 0, 0, 0}, c.user);
        EXPECT_FALSE(reply.hasStatus());
        std::string items;
        size_t sets = 0;
        for (const ReplyItem& item : reply.items()) {
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(item.data) + "\n";
            sets += item.id == itemId(Item::BackupSetRename);
        }
        EXPECT_EQ(sets, c.sets);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(items)), c.digest);
    }
}

TEST_F(ReplicationLists, TheSetsOfADestinationNameTheirSourceClients) {
    replicationSet(kSecondSet, kUnixDestination, "unixset");
    struct Case {
        uint32_t destination;
        std::vector<std::string> records;
    } cases[] = {{static_cast<uint32_t>(kWindowsDestination), {record(11, "source"), record(20, "winset")}},
                 {static_cast<uint32_t>(kSource), {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        const Reply reply = list("onMsgGetAllReplicationSetsPointingToDestination", {{0, 0}, c.destination, 0, 0, 0});
        std::vector<std::string> records;
        for (const ReplyItem& item : reply.items())
            if (item.id != itemId(Item::End)) records.push_back(item.data);
        EXPECT_EQ(records, c.records);
    }
}

// The pair list and the destination's set list with each of their reads
// denied in turn.
TEST_F(ReplicationLists, EachReadDeniedInTurn) {
    const std::string kOutcome1 = R"(answer: legacy, result 0
items type 15362
  15450 ReplicationSetOptions: \x00\x00\x00\x00 (0)
  9466 DataVerificationBeforeSync: \x00\x00\x00\x00 (0)
  15425 AutoDetectMountPoint: \x00\x00\x00\x00 (0)
  9475 GenerateDataVerification: \x00\x00\x00\x00 (0)
end type 15362
rows: none
records: none
)";
    const std::string kOutcome2 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 0: Security error: please refer to logs for more details.
rows: none
records: none
)";
    const struct {
        const char* what;
        const char* handler;
        ListRecord record;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"the pair list",
         "onMsgGetReplicationPairs",
         {{0, 0}, 0, 84, kSet, 0},
         {{0, 0, kOutcome1}, {1, 1, kOutcome2}, {2, 6, kOutcome3}, {7, 11, kOutcome2}, {12, 16, kOutcome1}}},
        {"the pairs at a time",
         "onMsgGetReplicationPairs",
         {{0, 0}, 0, 84, kSet, 1},
         {{0, 0, kOutcome1}, {1, 1, kOutcome2}, {2, 6, kOutcome3}, {7, 11, kOutcome2}, {12, 16, kOutcome1}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what, [&] { return legacyAnswerText(0, list(c.handler, c.record)); }, c.outcomes);
    }
}

}  // namespace replication_lists_test
