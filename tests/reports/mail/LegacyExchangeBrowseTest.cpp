/*
 * Sends the old Exchange mailbox browse requests to their handlers over a seeded database and
 * compares the replies item by item. The association and storage-group requests travel as one
 * binary record built by browse(), and entries() turns the reply into number and text pairs. The
 * directory tests extend the same fixture with a scripted directory and a console that seals
 * passwords, and send their request as separate items. Each SetUp builds on the rows of its base,
 * so the base has to run before anything is seeded.
 */
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/LegacyExchangeBrowse.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientAgents.h"
#include "platform/entity/EntityConstants.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace legacy_exchange_browse_test {

// Filled by position in browse(). Every field is a uint32_t, so there is no padding, but a swapped
// pair of fields would still compile and send one id in the place of another.
struct XmbRecord {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId;
    uint32_t appType, instanceId, backupSetId, discover;
};

// alpha's Exchange mailbox agent (8): backup set 50 "mailboxes" with the
// subclients "first" (no lists) and "second" (two of each list); its storage
// groups "SG1" and "SG2". Backup set 51 has no subclient.
constexpr uint32_t kExchange = 8, kMailboxes = 50, kEmptySet = 51;

// {subclient number, text} of an item.
using Entry = std::pair<uint32_t, std::string>;

class LegacyExchangeBrowseTest : public BrowseFixture {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that code run there already finds the key folder of this
        // test.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        BrowseFixture::SetUp();
        seedAgent(5, kExchange);
        seedInstance(KZ_DEFAULT_INSTANCE_ID, KZ_DEFAULT_INSTANCE_NAME);
        seedBackupSet(kMailboxes, "mailboxes");
        seedBackupSet(kEmptySet, "empty");
        seedSubclient(5, kExchange, KZ_DEFAULT_INSTANCE_ID, kMailboxes, "first");
        seedSubclient(5, kExchange, KZ_DEFAULT_INSTANCE_ID, kMailboxes, "second");
        // The subclients are seeded without a chosen id, so the ids are read back by name for the
        // expected replies.
        first = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'first'"));
        second = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'second'"));
        // A list is one property row with a line break between its entries: "Exchange Wildcards
        // A\nExchange Wildcards B" has to come back as two items. Only "second" gets such rows;
        // "first" stays without them to show what a missing list answers.
        for (const char* name : {"Exchange Wildcards", "Exchange Storage Groups", "Exchange Active Directory Groups"})
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, ?2, 1, ?3, 0, 0)",
                {second, name, std::string(name) + " A\n" + name + " B"});
        // The backup set has a storage-group row of its own. Its names differ from those of
        // "second", so a reply shows which of the two rows it was read from.
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, 'Exchange Storage Groups', 1, 'SG1\nSG2', 0, 0)",
            {kMailboxes});
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
        // The environment outlives the fixture; left set, the variable would point later tests of
        // the same process at this test's temporary folder.
        unsetenv("KZ_KEY_DIR");
    }

    // By default an administrator in an open session, so a case only names what it changes.
    static LegacyAnswer browse(const char* handler, uint32_t backupSet, uint32_t discover = 0,
                               uint32_t session = kOpenSession) {
        Envelope env;
        env.console(kAdmin, session);
        // The values after the zeroed start are halvornId 2, client 5, agent type 8, the default
        // instance, the backup set and the discover flag.
        env.record(XmbRecord{{}, 0, 2, 5, kExchange, KZ_DEFAULT_INSTANCE_ID, backupSet, discover});
        return callLegacy(handler, env);
    }
    // The items of a reply: each {number, text} item, the end items as {0, "end"}.
    static std::vector<Entry> entries(const Reply& reply) {
        std::vector<Entry> seen;
        for (const ReplyItem& item : reply.items()) {
            // An end item becomes {0, "end"}. A storage-group name also has the number 0, so a
            // group called "end" could not be told apart from it here.
            if (item.id == itemId(Item::End)) {
                seen.emplace_back(0, "end");
                continue;
            }
            uint32_t subclient = 0;
            // The first four bytes are the number in the machine's own byte order. The copy is
            // limited to the item's size, so a shorter item is not read past its end; the bytes it
            // lacks stay 0.
            std::memcpy(&subclient, item.data.data(), std::min<size_t>(item.data.size(), sizeof subclient));
            // The size is tested first because substr(4) throws on fewer than four bytes. An item
            // of exactly four bytes is a number with an empty text, as "first" answers.
            seen.emplace_back(subclient, item.data.size() > 4 ? item.data.substr(4) : "");
        }
        return seen;
    }

    uint32_t first = 0, second = 0;
};

// A subclient without a list is still answered, with its number and an empty text, so a reader
// sees one end item per subclient. For the wildcards that makes five items: one and an end for
// "first", two and an end for "second".
TEST_F(LegacyExchangeBrowseTest, EachSubclientAnswersItsListAndAnEndItem) {
    struct Case {
        const char* handler;
        uint32_t replyCode;
        ItemId item;
        const char* property;
    };
    const Case cases[] = {
        {"onMsgGetXmbWildcardsForSubclients", ReplyCode::XmbSubclientWildcards, Item::SubclientWildcard,
         "Exchange Wildcards"},
        {"onMsgGetXmbStorageGroupsForSubclients", ReplyCode::XmbSubclientStorageGroups, Item::MailboxStoreName,
         "Exchange Storage Groups"},
        {"onMsgGetXmbADgroupsForSubclients", ReplyCode::XmbSubclientDirectoryGroups, Item::SubclientDirectoryGroup,
         "Exchange Active Directory Groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        const LegacyAnswer answer = browse(c.handler, kMailboxes);
        // Has to stop the test, since front() of an empty list is undefined.
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, c.replyCode);
        EXPECT_TRUE(answer.reply.ended());
        for (const ReplyItem& item : answer.reply.items())
            if (item.id != itemId(Item::End)) {
                EXPECT_EQ(item.id, itemId(c.item));
            }
        const std::string name = c.property;
        EXPECT_EQ(
            entries(answer.reply),
            (std::vector<Entry>{{first, ""}, {0, "end"}, {second, name + " A"}, {second, name + " B"}, {0, "end"}}));
    }
}

// Moving "first" to client 6 takes away its item and its end item together, while "second" is
// answered as before. The number of end items is therefore the number of subclients answered, not
// of those in the set.
TEST_F(LegacyExchangeBrowseTest, ASubclientThatCannotBeResolvedIsLeftOut) {
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = ?1", {first});
    const LegacyAnswer answer = browse("onMsgGetXmbWildcardsForSubclients", kMailboxes);
    EXPECT_EQ(entries(answer.reply),
              (std::vector<Entry>{{second, "Exchange Wildcards A"}, {second, "Exchange Wildcards B"}, {0, "end"}}));
}

TEST_F(LegacyExchangeBrowseTest, TheStorageGroupNamesOfABackupSetWithOrWithoutDiscovery) {
    for (uint32_t discover : {0u, 1u}) {
        SCOPED_TRACE(discover);
        const LegacyAnswer answer = browse("onMsgGetXmbStorageGroupNames", kMailboxes, discover);
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, ReplyCode::XmbStorageGroupNames);
        EXPECT_TRUE(answer.reply.ended());
        // These names belong to the set and not to a subclient, so their number is 0, and no end
        // item follows. ended() is a separate mark of the reply and holds even so.
        EXPECT_EQ(entries(answer.reply), (std::vector<Entry>{{0, "SG1"}, {0, "SG2"}}));
    }
}

TEST_F(LegacyExchangeBrowseTest, RequestsWithoutAnswer) {
    struct Case {
        const char* name;
        const char* handler;
        uint32_t backupSet;
        uint32_t session;
        uint32_t discover = 0;
        const char* before = nullptr;  // run first; the cases after it see it too
    };
    // The rows share one database that is not reset between them, so the row that changes it
    // stands last.
    const Case cases[] = {
        {"storage-group names of a set without subclients", "onMsgGetXmbStorageGroupNames", kEmptySet, kOpenSession},
        {"a closed browser session", "onMsgGetXmbWildcardsForSubclients", kMailboxes, kClosedSession},
        {"storage-group names whose first subclient cannot be resolved", "onMsgGetXmbStorageGroupNames", kMailboxes,
         kOpenSession, 1, "UPDATE APP_Application SET clientId = 6 WHERE subclientName = 'first'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) sql(c.before);
        EXPECT_EQ(legacyAnswerText(0, browse(c.handler, c.backupSet, c.discover, c.session).reply),
                  "answer: legacy, result 0\nno reply\n");
    }
}

// The same empty set gets no reply at all when storage-group names are asked for. Here the reply
// comes and is ended, but has no items.
TEST_F(LegacyExchangeBrowseTest, AnEmptyBackupSetAnswersAnEmptyAssociationReply) {
    const LegacyAnswer answer = browse("onMsgGetXmbADgroupsForSubclients", kEmptySet);
    EXPECT_TRUE(answer.reply.ended());
    EXPECT_TRUE(answer.reply.items().empty());
}

// Has no TearDown of its own: the inherited one resets the settings file and the key folder.
class DirectoryNamesTest : public LegacyExchangeBrowseTest {
protected:
    void SetUp() override {
        LegacyExchangeBrowseTest::SetUp();
        DirectoryContent content;
        // The first two fields of a user or group differ, "ann" and "Ann" or "Staff" and "staff2",
        // so the expected reply shows that the first one is sent.
        content.users = {{"ann", "Ann", "", "{1}", "ann@example.com", "CN=ann"},
                         {"bob", "Bob", "", "{2}", "bob@example.com", "CN=bob"}};
        content.groups = {{"Staff", "staff2", "", "{3}", {}}, {"Admins", "admins2", "", "{4}", {}}};
        m_directory.set(content);
        m_directory.publish({"dc1.example"}, tempDir().file("platform.ini"));
    }

    // Complete as it stands; a test spoils one field. An empty text or a false switch leaves the
    // item out of the request altogether.
    struct Request {
        std::string login = "admin";
        std::string password = "secret";
        std::string server = "dc1.example";
        bool identity = true;
        // Kept apart from the value, so that a missing item and an item holding 0 can be tested
        // separately.
        bool flagGiven = true;
        uint32_t flag = 1;
        bool end = true;
    };
    LegacyAnswer ask(const Request& r) {
        RequestItems items;
        if (!r.login.empty()) items.text(itemId(Item::FsUserCredential), r.login);
        // The password is sealed by the same console that sends the request; the login and the
        // server name go as plain text.
        if (!r.password.empty()) m_console.addSealed(items, Item::AgentUserPassword, m_console.seal(r.password));
        if (r.identity) {
            // The same order as browse()'s record from halvornId on: 2, client 5, agent 8,
            // instance 1, backup set 50, and a closing 0.
            const uint32_t ids[6] = {2, 5, kExchange, 1, kMailboxes, 0};
            items.add(itemId(Item::AppIdentity), ids, sizeof ids);
        }
        if (!r.server.empty()) items.text(itemId(Item::AdServer), r.server);
        if (r.flagGiven) items.u32(itemId(Item::AdFetchRequested), r.flag);
        if (r.end) items.u32(itemId(Item::End), 0);
        return m_console.send("onMsgGetXmbADUserAndGroupNames", items, kAdmin, kOpenSession);
    }
    // Keeps the data whole, unlike entries(): directory names have no number in front of them.
    static std::vector<std::pair<uint32_t, std::string>> names(const Reply& reply) {
        std::vector<std::pair<uint32_t, std::string>> seen;
        for (const ReplyItem& item : reply.items()) seen.emplace_back(item.id, item.data);
        return seen;
    }

    DirectoryPeer m_directory;
    SealedConsole m_console;
};

TEST_F(DirectoryNamesTest, TheDirectorysUsersThenGroupsThenTheEndItem) {
    const LegacyAnswer answer = ask({});
    ASSERT_FALSE(answer.reply.frames.empty());
    EXPECT_EQ(answer.reply.frames.front().messageType, ReplyCode::XmbDirectoryUserAndGroupNames)
        << answer.reply.statusText();
    EXPECT_TRUE(answer.reply.ended());
    // Built by count, because a literal of zero bytes would be cut at its first one and give an
    // empty string.
    const std::string end(4, '\0');
    EXPECT_EQ(names(answer.reply),
              (std::vector<std::pair<uint32_t, std::string>>{{itemId(Item::DirectoryUserName), "ann"},
                                                             {itemId(Item::DirectoryUserName), "bob"},
                                                             {itemId(Item::DirectoryGroupName), "Staff"},
                                                             {itemId(Item::DirectoryGroupName), "Admins"},
                                                             {itemId(Item::End), end}}));
}

// A refused bind is not reported as a status item here: the names are missing and the list is
// closed as usual.
TEST_F(DirectoryNamesTest, ADirectoryThatRefusesTheBindAnswersOnlyTheEndItem) {
    Request request;
    request.password = "wrong";
    const LegacyAnswer answer = ask(request);
    EXPECT_TRUE(answer.reply.ended());
    EXPECT_EQ(names(answer.reply),
              (std::vector<std::pair<uint32_t, std::string>>{{itemId(Item::End), std::string(4, '\0')}}));
}

TEST_F(DirectoryNamesTest, MissingCredentialsAreRefusedWithOneStatus) {
    struct Case {
        const char* name;
        Request request;
    };
    // Each request has one defect, so a refusal can be traced to that field. A flag of 0 is
    // refused just like a missing one, and too long a text just like an absent one.
    Request noFlag, zeroFlag, noLogin, noPassword, noServer, noIdentity, longLogin, longPassword;
    noFlag.flagGiven = false;
    zeroFlag.flag = 0;
    noLogin.login.clear();
    noPassword.password.clear();
    noServer.server.clear();
    noIdentity.identity = false;
    longLogin.login = std::string(256, 'l');
    longPassword.password = std::string(300, 'p');
    const Case cases[] = {{"no 9035", noFlag},           {"9035 is 0", zeroFlag},
                          {"no login", noLogin},         {"no password", noPassword},
                          {"no server", noServer},       {"no 6996", noIdentity},
                          {"a login of 256", longLogin}, {"a password of 300", longPassword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = ask(c.request);
        ASSERT_TRUE(answer.reply.hasStatus());
        // The status number of this refusal is 0, so the number alone does not show a failure; the
        // presence of a status and its text do.
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), "Insufficient Parameters to fetch Active Directory Users.");
        EXPECT_TRUE(answer.reply.items().empty());
    }
    // The other side of the limit: 256 characters are refused above, 255 pass the check.
    Request longest;
    longest.login = std::string(255, 'l');
    EXPECT_FALSE(ask(longest).reply.hasStatus());  // 255 fits, with the terminator
}

}  // namespace legacy_exchange_browse_test
