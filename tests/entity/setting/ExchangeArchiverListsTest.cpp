/*
 * Sends console requests that set the text lists of an Exchange mailbox agent's subclients, the
 * target mailboxes of an archiver instance and an agent's search criteria, then reads the stored
 * values back. The fixture seeds two clients' agents and keeps the ids of four subclients in a
 * fixed order, which the tests use both to build items and to compare results. Requests are flat
 * sequences of items in which a header names the entity and an end item closes a group, so the
 * order of the items decides what is stored where.
 */
#include "catalogue/items/Common.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/EntitySetting.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace exchange_archiver_lists_test {

constexpr uint32_t kBob = 11;  // no rights
constexpr uint32_t kMailbox = 8, kArchiver = 67;
// These ids repeat the literals that SetUp seeds, so a change to one side must be made on the
// other.
constexpr uint32_t kMailboxInstance = 40, kMailboxes = 41, kOtherMailboxes = 42;
constexpr uint32_t kArchiverInstance = 50, kBetaArchiverInstance = 52;

// Alpha's Exchange mailbox agent: backup set "mailboxes" (41) with
// subclients one, two and three, "others" (42) with four; alpha's and beta's
// archiver instances 50 and 52.
class ExchangeArchiverListsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox'), (67, 'Exchange Archiver')");
        seedAgent(5, 8);
        seedAgent(5, 67);
        seedAgent(6, 67);
        seedInstance(40, "mbx");
        seedInstance(50, "archiver");
        seedInstance(52, "beta-archiver");
        seedBackupSet(41, "mailboxes");
        seedBackupSet(42, "others");
        seedBackupSet(51, "arch");
        seedBackupSet(53, "beta-arch");
        seedSubclient(5, 8, 40, 41, "one");
        seedSubclient(5, 8, 40, 41, "two");
        seedSubclient(5, 8, 40, 41, "three");
        seedSubclient(5, 8, 40, 42, "four");
        seedSubclient(5, 67, 50, 51, "default");
        seedSubclient(6, 67, 52, 53, "default");
        // The order matters: indexes 0 to 2 are the subclients of backup set 41 and index 3 is the
        // one of set 42, which the tests use as the foreign subclient.
        for (const char* name : {"one", "two", "three", "four"}) m_subclients.push_back(subclientId(name));
    }

    // Finds the row by name alone, which suits the four unique names; "default" is seeded twice
    // and would not single out one row.
    static uint32_t subclientId(const std::string& name) {
        return static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
    }
    // The header is six 32-bit numbers in this order; a subclient of 0 leaves the request
    // addressed to the backup set as a whole.
    static RequestItems appIdentity(uint32_t halvorn, uint32_t backupSet, uint32_t subclient = 0) {
        const uint32_t header[6] = {halvorn, kClient, kMailbox, kMailboxInstance, backupSet, subclient};
        RequestItems items;
        items.add(itemId(Item::AppIdentity), header, sizeof header);
        return items;
    }
    // An item holds the four raw bytes of the subclient id, then the text and a closing zero byte:
    // "first" makes 4 + 5 + 1 = 10 bytes.
    static RequestItems& value(RequestItems& items, ItemId item, uint32_t subclient, const std::string& text) {
        std::string record(reinterpret_cast<const char*>(&subclient), 4);
        record += text;
        record.push_back('\0');
        return items.add(itemId(item), record.data(), static_cast<uint32_t>(record.size()));
    }
    static LegacyAnswer send(const std::string& handler, const RequestItems& items, uint32_t user = kAdmin) {
        return callConsoleItems(handler, items, user, kOpenSession);
    }
    // 1 for success, 0 for a failure, -1 when nothing was answered.
    static int status(const LegacyAnswer& answer) {
        return answer.reply.hasStatus() ? static_cast<int>(answer.reply.status()) : -1;
    }
    // One value per seeded subclient in the order of m_subclients, so an expected vector reads as
    // one, two, three, four.
    std::vector<std::string> lists(const std::string& name) const {
        std::vector<std::string> out;
        for (uint32_t id : m_subclients) out.push_back(property(id, name));
        return out;
    }

    std::vector<uint32_t> m_subclients;
};

// Every subclient of the backup set gets the texts named for it (an empty
// list when none); a text for a subclient of another backup set is dropped;
// a refusal changes nothing.
TEST_F(ExchangeArchiverListsTest, SetsTheListsOfEverySubclientOfTheBackupSet) {
    struct Case {
        const char* handler;
        ItemId value;
        const char* property;
    };
    const Case cases[] = {
        {"onMsgSetXmbStorageGroupsForSubclients", Item::MailboxStoreName, "Exchange Storage Groups"},
        {"onMsgSetXmbADgroupsForSubclients", Item::SubclientDirectoryGroup, "Exchange Active Directory Groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        RequestItems items = appIdentity(2, kMailboxes);
        value(items, c.value, m_subclients[0], "first");
        value(items, c.value, m_subclients[3], "elsewhere");
        value(items, c.value, m_subclients[0], "second");
        items.u32(itemId(Item::End), 0);
        // A value planted on the second subclient, which the request does not name, tells a
        // cleared list from one that was left alone.
        sql(std::string("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, '") +
                c.property + "', 'stale', 0)",
            {m_subclients[1]});

        // The refused call comes first, while the planted value is still there to show that
        // nothing was touched.
        EXPECT_EQ(status(send(c.handler, items, kBob)), 0);
        EXPECT_EQ(lists(c.property), (std::vector<std::string>{"", "stale", "", ""}));

        EXPECT_EQ(status(send(c.handler, items)), 1);
        EXPECT_EQ(lists(c.property), (std::vector<std::string>{"first\nsecond\n", "", "", ""}));
    }
}

// Wildcards go to the subclient of the last value item at each end item; a
// Halvorn of 0 is the local one; a subclient of another backup set than the
// header's is not stored and the failure is answered.
TEST_F(ExchangeArchiverListsTest, SetsWildcardsOfTheCurrentSubclient) {
    RequestItems items = appIdentity(0, kMailboxes);
    // Both texts are held until the end item and go to the subclient named last, so the first
    // subclient stays empty although "a*" carries its id.
    value(items, Item::SubclientWildcard, m_subclients[0], "a*");
    value(items, Item::SubclientWildcard, m_subclients[1], "b*");
    items.u32(itemId(Item::End), 0);
    value(items, Item::SubclientWildcard, m_subclients[2], "c*");
    items.u32(itemId(Item::End), 0);
    EXPECT_EQ(status(send("onMsgSetXmbWildcardsForSubclients", items)), 1);
    EXPECT_EQ(lists("Exchange Wildcards"), (std::vector<std::string>{"", "a*\nb*\n", "c*\n", ""}));

    RequestItems foreign = appIdentity(2, kMailboxes);
    value(foreign, Item::SubclientWildcard, m_subclients[3], "d*");
    foreign.u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send("onMsgSetXmbWildcardsForSubclients", foreign);
    EXPECT_EQ(status(answer), 0);
    // The failure names the property whose value could not be stored, not the subclient.
    EXPECT_EQ(answer.reply.statusText(), (EvEvent() << "Exchange Wildcards").evPrintf(Msg::EntityNotStored));
    EXPECT_EQ(lists("Exchange Wildcards")[3], "");
}

// Target mailboxes are stored at each end item on an instance of the
// checked client's agent only; search criteria need the right to manage the
// agent, and a refusal is answered.
TEST_F(ExchangeArchiverListsTest, SetsTargetMailboxesAndSearchCriteria) {
    // Builds the same request for either instance; the header names alpha in both, so beta's
    // instance fails on the mismatch with the client.
    auto mailboxes = [](uint32_t instance) {
        const uint32_t header[5] = {0, kClient, kArchiver, instance, 0};
        RequestItems items;
        items.add(itemId(Item::InstanceHeader), header, sizeof header)
            .text(itemId(Item::ExchangeMailboxName), "archive@alpha")
            .text(itemId(Item::ExchangeMailboxName), "legal@alpha")
            .u32(itemId(Item::End), 0);
        return items;
    };
    auto stored = [](uint32_t instance) {
        std::list<std::string> lines;
        MsXchgArchiverInstance(instance).getTargetMailboxs(lines);
        return lines;
    };
    EXPECT_EQ(status(send("onMsgSetTargetMailboxes", mailboxes(kArchiverInstance))), 1);
    EXPECT_EQ(stored(kArchiverInstance), (std::list<std::string>{"archive@alpha", "legal@alpha"}));
    EXPECT_EQ(status(send("onMsgSetTargetMailboxes", mailboxes(kBetaArchiverInstance))), 0);
    EXPECT_TRUE(stored(kBetaArchiverInstance).empty());

    RequestItems criteria;
    criteria.u32(itemId(Item::SubclientClient), kClient)
        .u32(itemId(Item::SubclientAppType), kMailbox)
        .text(itemId(Item::SearchCriterion), "from:legal")
        .text(itemId(Item::SearchCriterion), "subject:contract")
        .u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        uint32_t user;
        int status;
        const char* stored;
    };
    // The refused case runs first, so the empty read shows that its criteria were not kept.
    const Case cases[] = {
        {"refused", kBob, 0, ""},
        {"stored", kAdmin, 1, "from:legal\nsubject:contract\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(status(send("onMsgSetContentIndexSearchCriteria", criteria, c.user)), c.status);
        std::list<std::string> strings;
        // The criteria are read back through the agent itself, then joined with a newline after
        // each to match the expected text.
        KZApplicationType(kClient, kMailbox).GetSearchString(c.user, strings);
        EXPECT_EQ(EntityAccess::joinedLines(strings), c.stored);
    }
}

}  // namespace exchange_archiver_lists_test
