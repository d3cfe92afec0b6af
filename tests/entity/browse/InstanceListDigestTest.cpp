// The instance and backup-set lists of a seeded agent with a few hundred
// entities: each reply, for the administrator and for a user who sees a
// third of them, is checked whole against its digest. The entities mix names
// that need escaping or cutting, flags stored, unstored, badly stored, in
// old rows or twice, subclients that are all deleted and ids without a row.

#include "platform/crypto/Kzc.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

namespace instance_list_digest_test {

constexpr uint32_t kBob = 11;

class InstanceListDigest : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (84, 'A84'), (125, 'PostgreSQL')");
        seedAgent(5, 84);
        seedAgent(5, 125);
        // Instances 1000-1299 of the Oracle RAC agent, backup sets 2000-2299
        // of instance 11 under four agents; 1300 and 2300 have no row.
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) ";
        const std::string name =
            "CASE WHEN i % 5 = 0 THEN 'entry \"' || i || '\" <&> ''q''' "
            "WHEN i % 7 = 0 THEN 'long-' || i || '-' || replace(hex(zeroblob(150)), '00', 'é') "
            "ELSE 'entry-' || i END";
        sql(numbers + "INSERT INTO APP_InstanceName (id, name, status) SELECT 1000 + i, " + name +
            ", CASE WHEN i % 4 = 1 THEN 2 ELSE 0 END FROM n");
        sql(numbers + "INSERT INTO APP_BackupSetName (id, name, status) SELECT 2000 + i, " + name +
            ", (CASE WHEN i % 3 = 0 THEN 8 ELSE 0 END) | (CASE WHEN i % 5 = 1 THEN 64 ELSE 0 END) FROM n");
        const std::string live = "CASE WHEN i % 29 = 0 THEN 4 ELSE 0 END";
        sql(numbers +
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) SELECT 5, 80, 1000 + i, 21, 'sc', " +
            live + " FROM n");
        sql(numbers +
            ", t(type) AS (VALUES (80), (33), (125), (84)) "
            "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) SELECT 5, type, 11, 2000 + i, 'sc', " +
            live + " FROM n, t");
        seedSubclient(5, 80, 1300, 21, "no row");
        seedSubclient(5, 80, 11, 2300, "no row");
        seedSubclient(5, 125, 11, 2300, "no row");

        // (name, modulus, value, modified): the property on every entity whose number the modulus divides.
        const std::string properties =
            ", p(name, m, value, modified) AS (VALUES ('Hidden', 6, '1', 0), ('Hidden', 13, 'yes', 0), "
            "('Hidden', 20, '1', 5), ('hidden', 31, '1', 0), ('Hidden', 31, '0', 0), ('Deleted', 4, '1', 0), "
            "('Deleted', 10, 'true', 0), ('MyBackupset', 8, '1', 0), ('Mining', 9, '2', 0), "
            "('LegalHoldBackupset', 10, '1', 0), ('CDRFSDMBackupset', 11, '1', 0), "
            "('WildCardContentBackupset', 12, '1', 0), ('DedupBackupset', 14, '1', 0), "
            "('Pre70SystemStateArchiveFiles', 15, '1', 0), ('ILMClass', 16, '1', 0), ('UseDCforBackup', 17, '1', 0), "
            "('Default FS BackupSet', 18, '1', 0), ('Db Auto Discovery', 19, '3', 0), "
            "('Db Auto Discovery', 23, 'x', 0), ('Default FS BackupSet', 25, '0', 0)) ";
        const std::string rows = "SELECT first + i, name, 7, value, 1, modified FROM n, p, f WHERE i % m = 0";
        const std::string columns = "(componentNameId, attrName, attrType, attrVal, created, modified) ";
        sql(numbers + properties + ", f(first) AS (VALUES (1000)) INSERT INTO APP_InstanceProp " + columns + rows +
            " AND name IN ('Hidden', 'hidden', 'Deleted')");
        sql(numbers + properties + ", f(first) AS (VALUES (2000)) INSERT INTO APP_BackupSetProp " + columns + rows);

        // Bob holds the role on every third entity alone.
        seedSession(9, 11);
        sql(numbers +
            "INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId) "
            "SELECT 11, 1, 2, 5, 80, 1000 + i FROM n WHERE i % 3 = 0");
        sql(numbers +
            ", t(type) AS (VALUES (80), (33), (125), (84)) INSERT INTO UMRoleAssociations (userId, roleId, "
            "halvornId, clientId, appTypeId, instanceId, backupsetId) SELECT 11, 1, 2, 5, type, 11, 2000 + i "
            "FROM n, t WHERE i % 3 = 0");
    }

    // The digest of the reply's frames (kind, code, items) and the handler's result.
    std::string digest(const Reply& reply) const {
        std::string bytes = std::to_string(lastResult);
        for (const ReplyFrame& frame : reply.frames) {
            bytes += "|" + std::to_string(frame.kind) + "," + std::to_string(frame.messageType) + "," +
                     std::to_string(frame.flushCode);
            for (const ReplyItem& item : frame.items)
                bytes += ";" + std::to_string(item.id) + ":" + std::to_string(item.data.size()) + ":" + item.data;
        }
        return Kzc::bin2hex(Kzc::sha256(bytes));
    }
};

browse::MsgGetInstances instances(uint32_t appType, uint32_t first, uint32_t second) {
    browse::MsgGetInstances record{};
    record.clientId = 5;
    record.appType = appType;
    record.capOperationType1 = first;
    record.capOperationType2 = second;
    return record;
}

browse::MsgGetBackupSets backupSets(uint32_t appType, uint32_t first, uint32_t second) {
    browse::MsgGetBackupSets record{};
    record.clientId = 5;
    record.appType = appType;
    record.instanceId = 11;
    record.capOperationType1 = first;
    record.capOperationType2 = second;
    return record;
}

TEST_F(InstanceListDigest, RepliesMatchTheirDigests) {
    struct Case {
        const char* handler;
        uint32_t appType, first, second, user, session;
        Expand expand;
        size_t entries;
        const char* digest;
    };
    const Case cases[] = {
        {"onMsgGetInstances", 80, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 246,
         "2a7fea0888b4abf7e95cac219150ab7b8b4e5161836f7649717723db4501d2df"},
        {"onMsgGetInstances", 80, 2, 1, kAdmin, kOpenSession, kEntriesOnly, 246,
         "e4d5bc567eb49af4218b1ded946ba8f259fc86a739b00dc2e22d83516a68471a"},
        {"onMsgGetInstances", 80, 0, 0, kBob, 9, kEntriesOnly, 53,
         "6cc4b9e98706fa1eddfa46b18e8b5afaeb99abb30cfb2ee8228cdadf2811e6a0"},
        {"onMsgGetInstances", 80, 2, 1, kBob, 9, kEntriesOnly, 52,
         "536bafed54e4f0223b13eef9941b5d4d80bce0968719f7486553c82ada8f0063"},
        {"onMsgGetInstances", 80, 0, 0, kAdmin, kOpenSession, kChildren, 246,
         "4ef80b19840444025049d8bfcbadc74ed536c935f04e6fffa71bc461665e57b2"},
        {"onMsgGetInstances", 33, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 1,
         "5eca43ec0a3ffdff06a521a554df20376e7f5272ad1ceec12a30e42335ebfd20"},
        {"onMsgGetBackupSets", 80, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 291,
         "410d257fe119ce05aa998eccd5eea6cf50edf9768db40506b6a35eb1456aceac"},
        {"onMsgGetBackupSets", 80, 2, 1, kAdmin, kOpenSession, kEntriesOnly, 291,
         "bc030b73337055bc3ceedded98bf5c06011e5644c6a343a3bd23be40e2cbab70"},
        {"onMsgGetBackupSets", 80, 0, 0, kBob, 9, kEntriesOnly, 96,
         "39df45e73ddc7defee6cc51b5da4623601c9317008af8d80e81dc059e07a8201"},
        {"onMsgGetBackupSets", 80, 2, 1, kBob, 9, kEntriesOnly, 96,
         "f88f7af6b5c46fb77bb02b32a35f96c4f04ff28376ecc82ffe2aa27bfe52390c"},
        {"onMsgGetBackupSets", 33, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 289,
         "64f65896951e9f0b022ebf1666786b37313ab7d963f04d646f9e13ee9009c8f0"},
        {"onMsgGetBackupSets", 33, 2, 1, kBob, 9, kEntriesOnly, 96,
         "7facacae23c3068489265b95cd2b4fb9e1da574c15a80c3cd57e4f2bb09c2804"},
        {"onMsgGetBackupSets", 125, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 289,
         "e0087c3c0a725d8cfd865fc3305a3bc76d6de70a36a2b6551131bc3dc5abd751"},
        {"onMsgGetBackupSets", 125, 0, 0, kBob, 9, kEntriesOnly, 96,
         "b7a1ed33010167544674c6d0fec2ac4bb9170aa2f834227af9215d5f356d43ed"},
        {"onMsgGetBackupSets", 84, 2, 0, kAdmin, kOpenSession, kEntriesOnly, 245,
         "7f4d91e1fd4c674ccffec00bf66f7e67af4e20ffd40033fe56cd86819dc3bf45"},
        {"onMsgGetBackupSets", 84, 0, 0, kAdmin, kOpenSession, kEntriesOnly, 289,
         "eadef790cc932db8e01964941e15edc915bf8517acedb2c9e966372fe8029ff0"},
    };
    for (const Case& c : cases) {
        const bool instanceList = std::string(c.handler) == "onMsgGetInstances";
        Reply reply = instanceList
                          ? request(c.handler, instances(c.appType, c.first, c.second), c.user, c.session, c.expand)
                          : request(c.handler, backupSets(c.appType, c.first, c.second), c.user, c.session, c.expand);
        EXPECT_TRUE(reply.ended()) << c.handler << " case " << &c - cases;
        EXPECT_EQ(entryNames(reply, instanceList ? 2011 : 2012).size(), c.entries)
            << c.handler << " case " << &c - cases;
        EXPECT_EQ(digest(reply), c.digest) << c.handler << " case " << &c - cases;
    }
}

// A list whose entries' flags cannot be read sends none of them rather than
// entries whose hidden ones would show.
TEST_F(InstanceListDigest, ListsWhoseFlagsCannotBeReadSendNoEntries) {
    struct Case {
        const char* table;
        const char* handler;
        uint32_t entryId;
    };
    const Case cases[] = {{"APP_InstanceProp", "onMsgGetInstances", 2011},
                          {"APP_BackupSetProp", "onMsgGetBackupSets", 2012}};
    for (const Case& c : cases) {
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO unreadable");
        EvLogCapture capture;
        const bool instanceList = c.entryId == 2011;
        Reply reply = instanceList ? request(c.handler, instances(80, 0, 0)) : request(c.handler, backupSets(80, 0, 0));
        EXPECT_TRUE(entryNames(reply, c.entryId).empty()) << c.table;
        EXPECT_EQ(lastResult, 0) << c.table;
        EXPECT_TRUE(capture.contains("Error [")) << c.table;
        sql(std::string("ALTER TABLE unreadable RENAME TO ") + c.table);
    }
}

}  // namespace instance_list_digest_test
