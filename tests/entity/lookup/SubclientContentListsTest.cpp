// The content lists of mailbox, SharePoint and Notes subclients: one group
// of items per content property, positions over the whole property list,
// each group closed with its end item when asked.

#include "entity/lookup/EntityLookupHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ContentRecords.h"

#include <array>

namespace subclient_content_lists_test {

using Items = std::vector<std::pair<uint32_t, std::string>>;

constexpr unsigned long kSubclient = 31, kEmpty = 32;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string rec(uint32_t number, const std::string& text) { return u32(number) + text; }

class SubclientContentLists : public BrowseFixture {
protected:
    enum Writer { Mailbox, SharePoint, NotesDb, NotesDoc };

    void SetUp() override {
        BrowseFixture::SetUp();
        seedSubclient(6, 8, 13, 23, "content").id(31);
        seedSubclient(6, 8, 13, 23, "empty").id(32);
    }

    // Stores `record` as a content property of subclient 31.
    static void store(const ApplProperty& record) {
        Subclient subclient(kSubclient);
        ASSERT_EQ(subclient.setProperty(record), 0) << record.getName();
    }

    // What `writer` sends for `subclient` on type `appType`, and its result.
    static Items items(Writer writer, bool endItems, unsigned long subclient = kSubclient, unsigned long appType = 8) {
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            EntityLookupHandlers& manager = EntityLookupHandlers::of(whole.app());
            manager.begin(1011, 0, &info->socket, true);
            ApplicationId identity(2, 6, appType, 13, 23, subclient);
            MsExchangeSubclient conf(subclient);
            EXPECT_EQ(conf.lookup(), 0);
            switch (writer) {
            case Mailbox: EXPECT_TRUE(manager.lookupMailboxContent(2, appType, identity, conf, endItems)); break;
            case SharePoint:
                EXPECT_TRUE(manager.lookupSharepointV2DBContent(2, appType, identity, conf, endItems));
                break;
            case NotesDb:
                EXPECT_TRUE(manager.lookupLotusNotesDbSubClients(2, appType, identity, conf, endItems));
                break;
            case NotesDoc:
                EXPECT_TRUE(manager.lookupLotusNotesDocSubClients(2, appType, identity, conf, endItems));
                break;
            }
            manager.end(0);
        });
        Items out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }
};

Items mailbox(uint32_t position, const std::string& name, const std::string& store, bool discovered) {
    return {{8539, rec(position, "/o=corp/" + name + '\x12' + store)},
            {8540, rec(position, "Users")},
            {8541, rec(position, name)},
            {8542, rec(position, "Mr " + name)},
            {9007, rec(position, store)},
            {9444, u32(discovered ? 1 : 0)}};
}

TEST_F(SubclientContentLists, MailboxGroupsCountPositionsOverTheWholeList) {
    // Names in the order the property list holds them: a property of another type first.
    store(ApplProperty("a other", ApplProperty::kText, "x", 0));
    store(ExchangeMBoxProperty("b box", "Users", "Mr b box", "Store 1", "/o=corp/b box", "", "", true, true, ""));
    store(ExchangeMBoxProperty("c box", "Users", "Mr c box", "Store 2", "/o=corp/c box", "", "", true, false, ""));
    const Items first = mailbox(1, "b box", "Store 1", true), second = mailbox(2, "c box", "Store 2", false);
    Items off = first, on = first;
    off.insert(off.end(), second.begin(), second.end());
    on.push_back({2052, u32(2052)});
    on.insert(on.end(), second.begin(), second.end());
    on.push_back({2052, u32(2052)});
    EXPECT_EQ(items(Mailbox, false), off);
    EXPECT_EQ(items(Mailbox, true), on);
    EXPECT_EQ(items(Mailbox, true, kEmpty), Items{});
}

TEST_F(SubclientContentLists, SharePointDatabasesAndTheirLeadingItems) {
    store(SharePointV2DBProperty("a db", "C:\\data\\a.mdf", "MDF", "srv", true));
    store(ApplProperty("b other", ApplProperty::kText, "x", 0));
    store(SharePointV2DBProperty("c db", "C:\\data\\c.ldf", "LDF", "srv", true));
    const Items databases{{8539, rec(0, "MDF\\C:\\data\\a.mdf")}, {8539, rec(2, "LDF\\C:\\data\\c.ldf")}};
    const std::pair<uint32_t, std::string> marker{8543, rec(1, "MDB DSA")}, isDatabase{15912, u32(0)};
    struct Case {
        const char* name;
        unsigned long appType;
        bool endItems;
        Items expected;
    } cases[] = {
        {"type 69, switch off", 69, false, {marker, databases[0], databases[1]}},
        {"type 78, switch off", 78, false, {isDatabase, marker, databases[0], databases[1]}},
        {"type 69, switch on", 69, true, {databases[0], {2052, u32(2052)}, databases[1], {2052, u32(2052)}}},
    };
    for (const Case& c : cases) EXPECT_EQ(items(SharePoint, c.endItems, kSubclient, c.appType), c.expected) << c.name;
}

TEST_F(SubclientContentLists, NotesDatabasesDropTheFirstCharacterOfTheirPath) {
    store(LotusNotesDBProperty("a db", "Mail", std::array<long long, 4>{1, -2, 3, 4}, "\\mail\\a.nsf", true, 0));
    store(LotusNotesDBProperty("b db", "Empty", std::array<long long, 4>{}, "", true, 0));
    EXPECT_EQ(items(NotesDb, true), (Items{{2154, "mail\\a.nsf"},
                                           {2152, "Mail"},
                                           {2153, "1:-2:3:4"},
                                           {2052, u32(2052)},
                                           {2154, ""},
                                           {2152, "Empty"},
                                           {2153, "0:0:0:0"},
                                           {2052, u32(2052)}}));
}

TEST_F(SubclientContentLists, NotesDocumentsAndTheirProxyClient) {
    store(LotusNotesDocProperty("a doc", "CN=a", "Docs", "All", "\\docs\\a.nsf", "R1", "srv"));
    store(LotusNotesDocProperty("b doc", "CN=b", "More", "Recent", "\\docs\\b.nsf", "", "srv"));
    store(LotusNotesDocProperty("c doc", "", "Last", "View", "\\docs\\c.nsf", "R3", "srv"));
    const Items documents{{2154, "docs\\a.nsf"},
                          {2112,
                           "All\x15R1\x15"
                           "CN=a"},
                          {2152, "Docs"},
                          {2154, "docs\\b.nsf"},
                          {2112, "Recent"},
                          {2152, "More"},
                          {2154, "docs\\c.nsf"},
                          {2112, "View\x15R3"},
                          {2152, "Last"}};
    struct Case {
        const char* name;
        const char* proxy;
        std::string record;
    } cases[] = {
        {"no proxy", nullptr, rec(0, "")},
        {"proxy alpha", "5", rec(5, "alpha")},
        {"proxy without a client", "77", rec(77, "")},
    };
    for (const Case& c : cases) {
        if (c.proxy) store(ApplProperty("ProxyClientId", ApplProperty::kText, c.proxy, 0));
        Items expected{{9610, c.record}};
        expected.insert(expected.end(), documents.begin(), documents.end());
        EXPECT_EQ(items(NotesDoc, false), expected) << c.name;
    }
}

}  // namespace subclient_content_lists_test
