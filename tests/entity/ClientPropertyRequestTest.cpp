/*
 * Sends client property requests to the server and checks the reply, the changed rows, the alert
 * comments and the audit entries. forAlpha puts the request kind and the client header in front of
 * the changes; a request then goes through the fixture's send or directly through callLegacy. The
 * side effects are read back with small SQL queries over the server tables. The table of cases
 * shares one database, so each pass ends by undoing what a case may have written.
 */
#include "catalogue/Item.h"
#include "catalogue/Numbers.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvEvent.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace client_property_request_test {

constexpr uint32_t kBob = 11;  // no rights on any client

// A number, then the proxy's host name.
constexpr char kProxyValue[] = "\0\0\0\0proxy.lan";

// An expected text, or its start when it ends with "*".
bool matches(const std::string& expected, const std::string& actual) {
    // The empty check comes first because back() on an empty string is undefined. rfind with
    // position 0 can only match at the start, so "53000118 Client Description *" accepts a text
    // that begins that way, whatever follows. An empty expectation matches only an empty text.
    if (!expected.empty() && expected.back() == '*')
        return actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
    return actual == expected;
}

class ClientPropertyRequestTest : public SubclientEditFixture {
protected:
    // A client property request for alpha (Halvorn 2, client 5).
    static RequestItems forAlpha() {
        // Two numbers, eight bytes: the Halvorn id, then the client id. The header has to precede
        // the changes; the case with a change before it is refused.
        const uint32_t header[2] = {2, kClient};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
            .add(itemId(Item::ClientHeader), header, sizeof header);
        return items;
    }

    // Gives the first column of each row as text. A failed query is reported through EXPECT, since
    // ASSERT cannot be used in a function that returns a value, and the list is then empty.
    static std::vector<std::string> column(const std::string& query) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr, query, {}, &rows, &error), 0) << error;
        std::vector<std::string> values;
        for (const DbRow& row : rows) values.push_back(row[0].asText());
        return values;
    }
    // The entries of every audit record: message id, values and texts.
    static std::vector<std::string> auditEntries() {
        // Empty texts leave their separating spaces behind, so an entry without texts ends in two
        // spaces, as in "550000CA 0 0  ". The expected strings have to keep them.
        return column(
            "SELECT printf('%X %d %d %s %s', p.messageId, p.value1, p.value2, p.text1, p.text2) FROM "
            "EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286417 AND "
            "a.entityType = 3 AND a.entityId = 5 ORDER BY a.id, p.position");
    }
    // The comments of the alerts raised: comment id and its arguments.
    static std::vector<std::string> alertComments() {
        // Each non-empty argument is added with a space before it; empty ones become NULL, which
        // group_concat skips. A comment with no arguments would make the whole expression NULL, so
        // coalesce turns that into an empty text and "530001C2" stands alone.
        return column(
            "SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ' ' || "
            "text "
            "END, ''), '') FROM EvAlertComments GROUP BY alertKey, sequence ORDER BY alertKey, sequence");
    }
    // A property that is not stored and one stored as an empty text both give "".
    static std::string clientProperty(const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 "
            "AND modified = 0 AND attrName = '" +
            name + "'");
        return values.empty() ? "" : values[0];
    }
};

// Each changed item is compared, checked, written, commented and audited;
// an unchanged one costs nothing, and a refused or unacceptable request
// writes nothing it was asked for.
TEST_F(ClientPropertyRequestTest, AppliesTheChangedItemsWithTheirAlertAndAudit) {
    // The entry that opens each audit in the table below, with no values and no texts. A case that
    // changes nothing has no audit, and so no header either.
    const std::string header = "550000CA 0 0  ";
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        bool done;           // the dispatcher answered success
        std::string status;  // else the failure text
        std::vector<std::string> audit, comments;
        std::vector<std::string> changed;  // tables whose rows the request changed
    };
    // Some rows pin less obvious rules. A flag sent as 5 is audited as 1. The cache partition item
    // is 8 bytes long, so "D:\cache" is taken and the X letters after it are not. A refusal names
    // only the description, although the priority follows it, so the check ends at the first
    // refused item. An item the server does not apply also undoes or prevents the priority change
    // sent before it.
    const Case cases[] = {
        {"the description",
         forAlpha().text(itemId(Item::ClientDescription), "second client"),
         kAdmin,
         true,
         "",
         {header, "5500021F 0 0 first client second client"},
         {"530000C0 first client second client"},
         {"APP_Client", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"}},
        {"the same description writes nothing",
         forAlpha().text(itemId(Item::ClientDescription), "first client"),
         kAdmin,
         true,
         "",
         {},
         {},
         {}},
        {"the job priority with its event",
         forAlpha().u32(itemId(Item::JobPriority), 7),
         kAdmin,
         true,
         "",
         {header, "55000221 0 7  "},
         {"530000C2 0 7"},
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"}},
        {"pruning by percentage and days, new before old",
         forAlpha().u32(itemId(Item::PruneByPercentage), 90).u32(itemId(Item::PruneByDays), 30),
         kAdmin,
         true,
         "",
         {header, "55000227 90 0  ", "55000227 30 0  "},
         {"530000C6 90 0", "530000C7 30 0"},
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"}},
        {"flags switched on, an unset flag left off",
         forAlpha()
             .u32(itemId(Item::SnapBackupsEnabled), 1)
             .u32(itemId(Item::CollectDelegateInfo), 5)
             .u32(itemId(Item::ClientArchived), 0),
         kAdmin,
         true,
         "",
         {header, "5500021E 0 1  ", "55000235 0 1  "},
         {"530001F0 0", "530001C2"},
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"}},
        {"texts audited as the bare message",
         forAlpha().text(itemId(Item::SharePointWebServiceUrl), "https://sp.lan"),
         kAdmin,
         true,
         "",
         {header, "5300034F 0 0  "},
         {"5300034F https://sp.lan"},
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"}},
        {"a text read within its item",
         forAlpha().add(itemId(Item::AltCachePartition), "D:\\cacheXXXX", 8),
         kAdmin,
         true,
         "",
         {header, "5500022D 0 0  D:\\cache"},
         {"530000C9 D:\\cache"},
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"}},
        {"refused: nothing written, the refusal alert",
         forAlpha().text(itemId(Item::ClientDescription), "second client").u32(itemId(Item::JobPriority), 7),
         kBob,
         false,
         "User [bob] does not have the right*",
         {},
         {"53000118 Client Description *", "53000118 Client Description *"},
         {"EvAlertComments", "EvAlerts"}},
        {"the proxy host name, written as it comes",
         forAlpha().add(itemId(Item::ProxyHostName), kProxyValue, sizeof kProxyValue),
         kAdmin,
         true,
         "",
         {},
         {},
         {"APP_ClientProp"}},
        {"the proxy host name is checked too",
         forAlpha().add(itemId(Item::ProxyHostName), kProxyValue, sizeof kProxyValue),
         kBob,
         false,
         "User [bob] does not have the right*",
         {},
         {"53000118 Proxy Host Name *", "53000118 Proxy Host Name *"},
         {"EvAlertComments", "EvAlerts"}},
        {"a change before the header",
         RequestItems()
             .u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
             .u32(itemId(Item::JobPriority), 7)
             .add(itemId(Item::ClientHeader), std::vector<uint32_t>{2, kClient}.data(), 8),
         kAdmin,
         false,
         "The client property request must name its client before it changes it.",
         {},
         {},
         {}},
        {"an item this server does not apply",
         forAlpha().u32(itemId(Item::JobPriority), 7).text(itemId(Item::XmlText), "<Client/>"),
         kAdmin,
         false,
         "Changing the client property of item [9002] is not available on this server.",
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken per case, so rows left by an earlier case, such as events, are not counted again.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items, c.user);
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_EQ(edited(answer), c.done);
        if (!c.done) {
            // Asserted because the status and text below are read from that one answer.
            ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_TRUE(matches(c.status, answer.reply.statusText())) << answer.reply.statusText();
        }
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        EXPECT_EQ(auditEntries(), c.audit);
        const std::vector<std::string> comments = alertComments();
        // The sizes must agree before the loop indexes both lists with the same counter.
        ASSERT_EQ(comments.size(), c.comments.size()) << testing::PrintToString(comments);
        for (size_t i = 0; i < comments.size(); ++i)
            EXPECT_TRUE(matches(c.comments[i], comments[i])) << "[" << comments[i] << "]";
        // The audit and alert queries read all such rows of the client, so leftovers would appear
        // in the next case. The parameter and comment rows go before the records they belong to.
        sql("DELETE FROM EvGuiAuditParams");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvAlertComments");
        sql("DELETE FROM EvAlerts");
        // A priority of 7 left in place would make the next request for 7 an unchanged one that
        // writes nothing.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        sql("UPDATE APP_Client SET clientDescription = 'first client' WHERE id = 5");
    }
}

TEST_F(ClientPropertyRequestTest, StoresWhatItChanged) {
    // One number, one text and one flag, each of which ends up as text in the property table.
    const LegacyAnswer answer = send(forAlpha()
                                         .u32(itemId(Item::JobPriority), 7)
                                         .text(itemId(Item::CenteraResourceFile), "res.txt")
                                         .u32(itemId(Item::ContentIndexingEnabled), 1));
    EXPECT_TRUE(edited(answer));
    EXPECT_EQ(clientProperty("Job Priority"), "7");
    EXPECT_EQ(clientProperty("Resource Filename"), "res.txt");
    EXPECT_EQ(clientProperty("Content Indexing"), "1");
    EXPECT_EQ(column("SELECT messageId FROM EvEvents WHERE messageId = 587202823").size(), 1u) << "job priority event";
}

// A text that fills the walker's copy buffer has no terminator after it.
TEST_F(ClientPropertyRequestTest, ReadsATextThatFillsTheCopyBufferWithinItsItem) {
    const std::string partition(LegacyCall::kCopyBufferSize, 'p');
    EXPECT_TRUE(edited(send(forAlpha().add(itemId(Item::AltCachePartition), partition.data(), partition.size()))));
    const std::string stored = clientProperty("Alternate Cache Partition");
    EXPECT_FALSE(stored.empty());
    // Something read from behind the item would show as a stored text that is longer than the item
    // or holds a letter other than p.
    EXPECT_EQ(stored, partition.substr(0, stored.size())) << "the store keeps its own length; nothing beyond the item";
}

TEST_F(ClientPropertyRequestTest, AClosedSessionIsAnsweredByTheDispatcher) {
    Envelope env;
    // The envelope is built by hand here because the closed session has to be set in it.
    env->userId = kAdmin;
    env->browserSessionId = kClosedSession;
    env->setRequestValue(MessageInfo::makeRequestValue(0, 41));
    forAlpha().u32(itemId(Item::JobPriority), 7).writeTo(env.info());
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = callLegacy("onMsgGUIDataClient", env);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 0u);
    // The text is the general failure message for client properties, not one that names an item,
    // because the request is turned away before its items are looked at.
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(PropertyFailure::ClientProperties));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

}  // namespace client_property_request_test
