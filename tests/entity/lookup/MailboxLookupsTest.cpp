// The lookups of the mailbox-archiving screens: target mailboxes per end
// item, the archiver and search-domain client lists with their closing
// items, the add-in context's answers and the Exchange versions.

#include "msg/EVGui.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"

namespace mailbox_lookups_test {

using Ids = std::vector<uint32_t>;
using Texts = std::vector<std::string>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Client alpha (5) runs the archiver (67) in instances 61 and 62 and mailbox
// archiving (45) for the domain "corp.lan"; beta (6) runs the archiver too.
class MailboxLookups : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedAgent(5, 67);
        seedAgent(5, 45);
        seedAgent(6, 67);
        seedInstance(61, "archiver");
        seedInstance(62, "second");
        seedInstance(63, "beta-arch");
        seedBackupSet(71, "arch").status(8);
        seedBackupSet(72, "mail").status(8);
        seedBackupSet(73, "beta-arch").status(8);
        seedSubclient(5, 67, 61, 71, "default").id(501);
        seedSubclient(5, 67, 62, 71, "second").id(502);
        seedSubclient(5, 45, 61, 72, "default").id(503);
        seedSubclient(6, 67, 63, 73, "default").id(504);
        Instance first(61);
        ASSERT_EQ(first.setProperty(ApplProperty("Target Mailboxes", ApplProperty::kText, "journal\nlegal\n", 0)), 0);
        KZApplicationType agent(5, 45);
        ASSERT_EQ(agent.setProperty(ApplProperty("Mailbox Domain", ApplProperty::kText, "corp.lan", 0)), 0);
    }

    static Texts texts(const Reply& reply, uint32_t id) {
        Texts out;
        for (const ReplyItem& item : reply.items())
            if (item.id == id) out.push_back(item.data);
        return out;
    }

    // The replies sent, each closed by its end frame.
    static size_t replies(const Reply& reply) {
        size_t count = 0;
        for (const ReplyFrame& frame : reply.frames)
            if (frame.kind == 4) ++count;
        return count;
    }

    Reply targets(const RequestItems& items) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        items.writeTo(env.info());
        return callLegacy("onMsgGetTargetMailBoxes", env, {}).reply;
    }
};

TEST_F(MailboxLookups, TargetMailboxesOnEachEndItem) {
    // No end item: nothing is sent.
    EXPECT_TRUE(targets(RequestItems().u32(4105, 5).u32(2230, 67)).empty());

    // The first instance's mailboxes, then a second reply with the values read so far.
    const Reply two = targets(RequestItems().u32(4105, 5).u32(2230, 67).u32(2052, 0).u32(2011, 9).u32(2052, 0));
    EXPECT_EQ(replies(two), 2u);
    EXPECT_EQ(texts(two, 9015), (Texts{"journal", "legal", "journal", "legal"}));

    // A client without an archiver instance gets an empty reply.
    const Reply none = targets(RequestItems().u32(4105, 6).u32(2230, 45).u32(2052, 0));
    EXPECT_EQ(replies(none), 1u);
    EXPECT_TRUE(none.items().empty());

    // An item past the walker's copy buffer of 4,104 bytes refuses the request.
    const std::string big(4105, 'x');
    const Reply refused = targets(RequestItems().u32(4105, 5).u32(2230, 67).add(2011, big.data(), 4105).u32(2052, 0));
    EXPECT_TRUE(refused.hasStatus());
    EXPECT_EQ(refused.status(), 0u);
    EXPECT_EQ(replies(refused), 0u);
    EXPECT_TRUE(refused.items().empty());
}

// The target mailboxes of each archiver world, read whole: more than one
// instance is logged and the first one's mailboxes sent; no instance, or an
// instance whose mailboxes cannot be read, is logged and sends none; an item
// the request does not know is logged and passed over.
TEST_F(MailboxLookups, TargetMailboxesOfEachWorld) {
    const struct {
        const char* what;
        RequestItems items;
        const char* outcome;
    } cases[] = {
        {"two instances", RequestItems().u32(4105, 5).u32(2230, 67).u32(2052, 0), R"(answer: legacy, result 0
items type 2643
  9015 ExchangeMailboxName: journal
  9015 ExchangeMailboxName: legal
end type 2643
rows: none
records: none
log:
error EvAppMgr::onMsgGetTargetMailBoxes: More than one ExchangeArchiver instances found for client 5. Pick the first one.
)"},
        {"one instance without mailboxes", RequestItems().u32(4105, 6).u32(2230, 67).u32(2052, 0),
         R"(answer: legacy, result 0
end type 2643
rows: none
records: none
log:
error EvAppMgr::onMsgGetTargetMailBoxes: failed to get target mailbox for client [6] instance [63] with error [524289].
)"},
        {"no instance", RequestItems().u32(4105, 6).u32(2230, 45).u32(2052, 0), R"(answer: legacy, result 0
end type 2643
rows: none
records: none
log:
error EvAppMgr::onMsgGetTargetMailBoxes: No ExchangeArchiver instance found for client 6.
)"},
        {"an unknown item", RequestItems().u32(4105, 5).u32(2015, 7).u32(2230, 67).u32(2052, 0),
         R"(answer: legacy, result 0
items type 2643
  9015 ExchangeMailboxName: journal
  9015 ExchangeMailboxName: legal
end type 2643
rows: none
records: none
log:
error EvAppMgr::onMsgGetTargetMailBoxes: unknown type [2015]
error EvAppMgr::onMsgGetTargetMailBoxes: More than one ExchangeArchiver instances found for client 5. Pick the first one.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        c.items.writeTo(env.info());
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = callLegacy("onMsgGetTargetMailBoxes", env, {});
        const std::string outcome =
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(MailboxLookups, ArchiverClientsEachOnceInView) {
    const Reply all = request("onMsgGetExchangeArchiverClients", {});
    EXPECT_EQ(ids(all), (Ids{2009, 2230, 2011, 2012, 2052, 2009, 2230, 2011, 2012, 2052}));
    EXPECT_EQ(all.items()[0].data, u32(5) + "alpha");
    EXPECT_EQ(all.items()[2].data, u32(61));
    EXPECT_EQ(all.items()[4].data, u32(71));

    // Alice sees alpha only; a user with nothing in view gets an empty list.
    EXPECT_EQ(entryNames(request("onMsgGetExchangeArchiverClients", {}, kAlice), 2009), Texts{"alpha"});
    sql("DELETE FROM APP_JOVName WHERE appTypeId = 67");
    sql("DELETE FROM APP_Application WHERE appTypeId = 67");
    const Reply empty = request("onMsgGetExchangeArchiverClients", {});
    EXPECT_FALSE(empty.hasStatus());
    EXPECT_TRUE(empty.items().empty());
    EXPECT_TRUE(empty.ended());

    EXPECT_TRUE(request("onMsgGetExchangeArchiverClients", {}, kAdmin, kClosedSession).empty());
}

TEST_F(MailboxLookups, SearchDomainClients) {
    const Reply found = request("onMsgGetMBSearchInfo", {}, kAdmin, kOpenSession, kEntriesOnly, [](MessageInfo& info) {
        std::memcpy(info.body + 8, "corp.lan", 9);
        info.bodyLength = 8 + 9;
    });
    EXPECT_EQ(ids(found), (Ids{2009, 2230, 2011, 2012, 9015, 2052}));
    EXPECT_EQ(found.item(9015).data, "alpha");
    EXPECT_EQ(found.item(2052).data, "alph");
    EXPECT_EQ(found.item(2230).data, u32(45));

    // The domain text ends with the request, NUL or not.
    const Reply unterminated =
        request("onMsgGetMBSearchInfo", {}, kAdmin, kOpenSession, kEntriesOnly, [](MessageInfo& info) {
            std::memcpy(info.body + 8, "corp.lanXYZ", 11);
            info.bodyLength = 8 + 8;
        });
    EXPECT_EQ(entryNames(unterminated, 2009), Texts{"alpha"});
}

TEST_F(MailboxLookups, AddInContextAnswersTheProcedureOrItsError) {
    Envelope env;
    env->userId = kAdmin;
    XmlAnswer found =
        callXmlText("onGetMailboxAddInContext", "<EVGui_GetMailboxAddInContextReq mailboxAddress=\"a@corp\"/>", env);
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(found.xml.rfind("<?xml", 0), 0u) << found.xml;
    EXPECT_NE(found.xml.find("<EVGui_GetMailboxAddInContextResp mailboxAddress=\"a@corp\""), std::string::npos);
    EXPECT_EQ(env->callerFlag, 1);

    Envelope other;
    other->userId = kAdmin;
    XmlAnswer failed = callXmlText("onGetMailboxAddInContext", "<Request/>", other);
    EXPECT_EQ(failed.xml.rfind("<KZGui::GenericResp errorCode=\"0\" errorMessage=\"", 0), 0u) << failed.xml;
    EXPECT_NE(failed.xml.find("names no mailbox address\"></KZGui::GenericResp>"), std::string::npos);
    EXPECT_EQ(other->callerFlag, 1);
}

// A client's and a subclient's names stored with what XML cannot hold are
// answered with U+FFFD in their place, well-formed.
TEST_F(MailboxLookups, AddInContextNamesXmlCannotHoldAreTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE APP_Client SET name = ?1 WHERE id = 5", {std::string("al\x01pha\xC3(")});
    sql("UPDATE APP_Application SET subclientName = ?1 WHERE id = 503", {std::string("def\377ault\x1B")});
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
        "(4, 503, 0, 0, 'b@corp')");
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer found =
        callXmlText("onGetMailboxAddInContext", "<EVGui_GetMailboxAddInContextReq mailboxAddress=\"b@corp\"/>", env);
    EXPECT_EQ(found.result, 0);
    const std::string declaration = "<?xml version='1.1' encoding='utf-8' ?>";
    const std::string document =
        "<EVGui_GetMailboxAddInContextResp mailboxAddress=\"b"
        "@corp\"><mailbox appId=\"503\" clientId=\"5\" clientName=\"al" +
        r + "pha" + r + "(\" subclientName=\"def" + r + "ault" + r + "\"/></EVGui_GetMailboxAddInContextResp>";
    EXPECT_EQ(found.xml, declaration + document);
    // The strict check reads XML 1.0: the document after its declaration.
    EXPECT_EQ(xmlFault(document), "");
}

// A list that cannot be read answers its failure status alone: the reply it
// began writes nothing.
TEST_F(MailboxLookups, AFailedListAnswersOnlyItsStatus) {
    sql("DROP TABLE APP_Application");
    const auto search = [](MessageInfo& info) {
        std::memcpy(info.body + 8, "corp.lan", 9);
        info.bodyLength = 8 + 9;
    };
    for (const char* handler : {"onMsgGetExchangeArchiverClients", "onMsgGetMBSearchInfo"}) {
        const Reply failed = request(handler, {}, kAdmin, kOpenSession, kEntriesOnly, search);
        ASSERT_EQ(failed.frames.size(), 1u) << handler;
        EXPECT_EQ(failed.frames[0].kind, 2) << handler;
        EXPECT_EQ(failed.status(), 0u) << handler;
    }
}

// The database's error text goes into the add-in answer's attribute escaped.
TEST_F(MailboxLookups, AddInErrorTextIsEscaped) {
    sql("DROP TABLE APP_EntityContent");
    sql("CREATE TABLE \"gone<&\"\"\" (ownerId, ownerKind, contentKind, path)");
    sql("CREATE VIEW APP_EntityContent AS SELECT * FROM \"gone<&\"\"\"");
    sql("DROP TABLE \"gone<&\"\"\"");
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer failed =
        callXmlText("onGetMailboxAddInContext", "<EVGui_GetMailboxAddInContextReq mailboxAddress=\"a@corp\"/>", env);
    EXPECT_NE(failed.xml.find("gone&lt;&amp;&quot;"), std::string::npos) << failed.xml;
    EXPECT_EQ(failed.xml.find("gone<"), std::string::npos) << failed.xml;
}

// An address sent with a character XML 1.0 does not allow, as bytes or by
// reference, is refused as a request that does not parse: the same answer
// and result, the flag set, no row changed, even where a stored path holds
// that character.
TEST_F(MailboxLookups, AddInContextRequestXmlCannotHoldIsRefusedAsOneThatDoesNotParse) {
    const auto ask = [](const std::string& text) {
        Envelope env;
        env->userId = kAdmin;
        XmlAnswer answer = callXmlText("onGetMailboxAddInContext", text, env);
        EXPECT_EQ(env->callerFlag, 1);
        return answer;
    };
    const XmlAnswer unread = ask("<EVGui_GetMailboxAddInContextReq mailboxAddress=\"a@corp\"");
    ASSERT_NE(unread.xml.find("names no mailbox address"), std::string::npos) << unread.xml;
    const struct {
        const char* address;
        const char* stored;  // a path that the address would name
    } cases[] = {{"a\x02@corp", "a\x02@corp"},
                 {"a&#2;@corp", "a\x02@corp"},
                 {"a&#0;@corp", "a"},
                 {"a&#xD800;@corp", "a\xED\xA0\x80@corp"},
                 {"a&#xFFFF;@corp", "a\xEF\xBF\xBF@corp"},
                 {"&#4294967393;@corp", "a@corp"},
                 {"a\xC3(@corp", "a\xC3(@corp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
            "(4, 503, 0, 0, ?1)",
            {std::string(c.stored)});
        XmlAnswer refused;
        const RowChanges changes = changesBy([&] {
            refused = ask(std::string("<EVGui_GetMailboxAddInContextReq mailboxAddress=\"") + c.address + "\"/>");
        });
        EXPECT_EQ(refused.result, unread.result);
        EXPECT_EQ(refused.xml, unread.xml);
        EXPECT_TRUE(changes.empty()) << changes.describe();
        sql("DELETE FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId = 503 AND path = ?1",
            {std::string(c.stored)});
    }
}

// A database's error text with what XML 1.0 cannot hold (a control
// character, a byte that is not UTF-8) and a quote is written in the
// answer's attribute as the encoder writes one: well-formed.
TEST_F(MailboxLookups, AddInErrorTextIsWrittenAsXmlHoldsIt) {
    sql("DROP TABLE APP_EntityContent");
    sql(std::string("CREATE TABLE \"gone\x01\xC3('\" (ownerId, ownerKind, contentKind, path)"));
    sql(std::string("CREATE VIEW APP_EntityContent AS SELECT * FROM \"gone\x01\xC3('\""));
    sql(std::string("DROP TABLE \"gone\x01\xC3('\""));
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer failed =
        callXmlText("onGetMailboxAddInContext", "<EVGui_GetMailboxAddInContextReq mailboxAddress=\"a@corp\"/>", env);
    EXPECT_EQ(failed.result, -1);
    EXPECT_EQ(failed.xml,
              "<KZGui::GenericResp errorCode=\"0\" errorMessage=\"no such table: main.gone\xEF\xBF\xBD"
              "\xEF\xBF\xBD(&apos;\"></KZGui::GenericResp>");
    EXPECT_EQ(xmlFault(failed.xml), "") << failed.xml;
    EXPECT_EQ(env->callerFlag, 1);
}

TEST_F(MailboxLookups, SixExchangeVersions) {
    Envelope env;
    env->userId = kAdmin;
    XmlAnswer answer = callXmlText("onGetExchangeVersionsReq", "", env);
    EVGui::GetExchangeVersionsResp response = answer.decode<EVGui::GetExchangeVersionsResp>();
    const auto* versions = response.getlistobject<EVGui::ExchangeVersion>(1, 1, 0, 0, false);
    ASSERT_NE(versions, nullptr);
    std::vector<std::pair<int64_t, std::string>> got;
    for (const EVGui::ExchangeVersion& v : *versions) got.emplace_back(v.getint64(1, 1), v.getstring(2, 2));
    EXPECT_EQ(got, (std::vector<std::pair<int64_t, std::string>>{{10, "Exchange 2003"},
                                                                 {12, "Exchange 2007"},
                                                                 {14, "Exchange 2010"},
                                                                 {15, "Exchange 2013"},
                                                                 {16, "Exchange 2016"},
                                                                 {19, "Exchange 2019"}}));
}

}  // namespace mailbox_lookups_test
