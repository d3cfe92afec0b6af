// The special subclient of a backup set: found by its fixed name or created
// hidden, only by a user who may manage the backup set, and answered with its
// id, name, the backup set's time of change and, for Notes, its databases.

#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ContentRecords.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <array>
#include <cstring>

namespace do_not_backup_subclient_test {

using Ids = std::vector<uint32_t>;

constexpr uint32_t kSubclientItem = 2013, kModifiedItem = 15978, kEnd = 2052;
constexpr uint32_t kNotesPath = 2154, kNotesTitle = 2152, kNotesInstance = 2153;
constexpr uint32_t kModified = 1700000500;

// Client alpha (5): a file-system agent (1) with backup set 401, an archiving
// agent (67) with backup set 402, and a Notes agent (6) whose backup set 403
// already holds the special subclient 503 with one database.
class DoNotBackupSubclient : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedAgent(5, 1);
        seedAgent(5, 67);
        seedAgent(5, 6);
        seedInstance(301, "fs");
        seedInstance(302, "archiver");
        seedInstance(303, "notes");
        seedBackupSet(401, "fsSet").status(8);
        seedBackupSet(402, "archSet").status(8);
        seedBackupSet(403, "notesSet").status(8);
        seedSubclient(5, 1, 301, 401, "default").id(501).status(8);
        seedSubclient(5, 67, 302, 402, "default").id(502).status(8);
        seedSubclient(5, 6, 303, 403, KZ_DO_NOT_BACKUP).id(503);
        Subclient notes(503);
        ASSERT_EQ(notes.setProperty(LotusNotesDBProperty("mail db", "Mail", std::array<long long, 4>{1, 2, 3, 4},
                                                         "\\mail\\a.nsf", true, 0)),
                  0);
        sql("UPDATE APP_BackupSetName SET modified = ?1", {DbValue(static_cast<long long>(kModified))});
    }

    Reply special(uint32_t halvorn, uint32_t type, uint32_t instance, uint32_t backupSet, uint32_t user = kAdmin,
                  uint32_t session = kOpenSession) {
        return request("onMsgGetDoNotBackupSubClient", {halvorn, 5, type, instance, backupSet}, user, session);
    }

    static long long count(uint32_t backupSet, const std::string& name) {
        return number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = " + std::to_string(backupSet) +
                      " AND subclientName = '" + name + "'");
    }
};

TEST_F(DoNotBackupSubclient, CreatedHiddenOnceThenFound) {
    // A request of Halvorn 0 works on the server's; alice's role on alpha lets her create it too.
    struct Case {
        uint32_t halvorn, type, instance, backupSet, user;
        const char* name;
    };
    for (const Case& c :
         {Case{2, 1, 301, 401, kAdmin, KZ_DO_NOT_BACKUP}, Case{0, 67, 302, 402, kAlice, KZ_DO_NOT_ARCHIVE}}) {
        SCOPED_TRACE(c.name);
        const Reply first = special(c.halvorn, c.type, c.instance, c.backupSet, c.user);
        ASSERT_TRUE(first.ended());
        EXPECT_EQ(ids(first), (Ids{kSubclientItem, kModifiedItem, kEnd}));
        const auto [id, name] = record(first.item(kSubclientItem));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(number("SELECT id FROM APP_Application WHERE backupSet = " + std::to_string(c.backupSet) +
                         " AND subclientName = '" + c.name + "'"),
                  id);
        uint32_t modified = 0, end = 0;
        std::memcpy(&modified, first.item(kModifiedItem).data.data(), 4);
        std::memcpy(&end, first.item(kEnd).data.data(), 4);
        EXPECT_EQ(modified, kModified);
        EXPECT_EQ(end, id);
        bool hidden = false;
        Subclient created(id);
        ASSERT_EQ(created.lookup(), 0);
        created.isHidden(hidden);
        EXPECT_TRUE(hidden);

        const Reply again = special(c.halvorn, c.type, c.instance, c.backupSet, c.user);
        ASSERT_TRUE(again.ended());
        EXPECT_EQ(ids(again), (Ids{kSubclientItem, kModifiedItem}));
        EXPECT_EQ(record(again.item(kSubclientItem)).first, id);
        EXPECT_EQ(count(c.backupSet, c.name), 1);
    }
}

TEST_F(DoNotBackupSubclient, ExistingNotesSubclientSendsItsDatabases) {
    const Reply reply = special(2, 6, 303, 403);
    ASSERT_TRUE(reply.ended());
    EXPECT_EQ(ids(reply), (Ids{kSubclientItem, kModifiedItem, kNotesPath, kNotesTitle, kNotesInstance, kEnd}));
    EXPECT_EQ(record(reply.item(kSubclientItem)), std::make_pair(503u, std::string(KZ_DO_NOT_BACKUP)));
    EXPECT_EQ(reply.item(kNotesPath).data, "mail\\a.nsf");
    EXPECT_EQ(count(403, KZ_DO_NOT_BACKUP), 1);
}

TEST_F(DoNotBackupSubclient, RefusedOrClosedCreatesNothing) {
    const Reply refused = special(2, 1, 301, 401, 11);
    ASSERT_TRUE(refused.hasStatus());
    EXPECT_EQ(refused.status(), 0u);
    EXPECT_FALSE(refused.statusText().empty());
    EXPECT_TRUE(refused.items().empty());
    EXPECT_TRUE(special(2, 1, 301, 401, kAdmin, kClosedSession).empty());
    EXPECT_EQ(count(401, KZ_DO_NOT_BACKUP), 0);
}

}  // namespace do_not_backup_subclient_test
