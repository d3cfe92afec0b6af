// The summary-page procedures, run through the procedure wrapper as the page
// handlers run them, on a seeded Halvorn.

#include "Db/Proc/EntityIdToNameConverter.h"
#include "Db/Proc/SummPageGetAgentInfo.h"
#include "Db/Proc/SummPageGetBackupSetInfo.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetClientInfo.h"
#include "Db/Proc/SummPageGetHalvornInfo.h"
#include "Db/Proc/SummPageGetSecurityInfo.h"
#include "db/wrappers/SprocWrapper.h"
#include "tests/db/SeededDb.h"

#include <pugixml.hpp>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "tests/support/Seeds.h"

namespace summary_pages_test {

// The page text starts with this exact string and the root element follows with no line break,
// which is why the whole-text test can simply put it in front of its expected documents.
constexpr char kDeclaration[] = "<?xml version='1.0' encoding='utf-8' ?>";

// Seeds one small set of rows whose numbers the tests rely on: three clients, three agents, two
// backup sets, four subclients of which one is left out, one client group and two users. A row
// added in SetUp can change counts in several tests and in the whole-text table, so rows for a
// single test belong in that test.
class SummaryPages : public SeededDb {
protected:
    void SetUp() override {
        SeededDb::SetUp();
        sql("INSERT INTO simOperatingSystem (id, name) VALUES (7, 'Linux')");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (16, '11.0')");
        // The ampersand is there for the escaping: the page text must hold "home &amp; away",
        // while the parsed attribute reads "home & away" again.
        seedHalvorn(2, "home & away");
        // Client 4 has operating system 0 and release 0, which match no seeded row. It must still
        // be listed, with both attributes empty, so a lookup that drops clients without a match
        // would fail the client computers page.
        sql("INSERT INTO APP_Client (id, name, displayName, net_hostname, simOperatingSystemId, releaseId, "
            "clientDescription) VALUES (2, 'cs', 'Central', 'cs.example', 7, 16, 'the server'), "
            "(3, 'web', 'Web', 'web.example', 7, 16, ''), (4, 'db', 'DB', 'db.example', 0, 0, '')");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System'), (81, 'SQL Server')");
        // Three agents on two clients. Client 4 gets none, which the agent page test uses to ask
        // for an agent that does not exist on a client that does.
        seedAgent(2, 33);
        seedAgent(3, 33);
        seedAgent(3, 81);
        seedInstance(1, "DefaultInstanceName");
        seedInstance(2, "SQL1");
        seedBackupSet(10, "defaultBackupSet");
        seedBackupSet(11, "sqlSet");
        // Status 8 still counts as a subclient, while status 4 does not: of the four seeded here
        // the pages show three. The order matters too, since the expected text has the ids 1, 2
        // and 4, with "gone" taking 3 in between.
        seedSubclient(3, 33, 1, 10, "default").status(8);
        seedSubclient(3, 33, 1, 10, "docs");
        seedSubclient(3, 33, 1, 10, "gone").status(4);
        seedSubclient(3, 81, 2, 11, "sql default").status(8);
        seedClientGroup(5, "servers");
        // The group holds client 4 alone, so the page for group 5 differs from the page for all
        // clients in both its count and its list.
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (5, 4)");
        seedUser(1, "Administrator", "admin");
        // Ann is disabled, so the security page must tell 2 users from 1 enabled one. Being
        // disabled does not keep her from being the user the page is asked for.
        seedUser(7, "Ann", "ann").disabled();
    }

    // The page as its handler receives it: declaration and document, or "" for none.
    template <class P, class... A>
    static std::string page(A... args) {
        using Record = std::remove_pointer_t<decltype(std::declval<P&>().getDataPtr())>;
        // The record type is taken from what P's getDataPtr returns, so a test names just the
        // procedure. The arguments are taken by value, which turns a literal such as "" into a
        // plain const char*.
        SprocWrapper<P, Record> wrapper("SummaryPagesTest", nullptr);
        // The input goes to the cursor the wrapper owns and has to be set before getXMLFromCursor
        // runs it.
        wrapper.getCursor()->setValues(args...);
        std::string xml;
        // This is EXPECT and not ASSERT because an ASSERT can only be used in a function returning
        // void. The check also covers the empty pages: a test that expects "" expects a return
        // code of 0 along with it.
        EXPECT_EQ(wrapper.getXMLFromCursor(xml, nullptr, false, true), 0) << wrapper.getErrorString();
        return xml;
    }
    // Checks the frame of a page and returns the first element inside SummaryPage. The node is a
    // handle into the document, so the caller owns the document and must keep it alive, and must
    // not load another page into it, for as long as the node is used.
    static pugi::xml_node entity(pugi::xml_document& document, const std::string& xml, const char* page) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(xml.rfind(kDeclaration, 0), 0u) << xml;
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        pugi::xml_node root = document.child("SummaryPage");
        EXPECT_STREQ(root.attribute("page").value(), page);
        // If the text did not parse, the handles are null, and pugixml then gives empty names and
        // values. The tests therefore go on to fail on their comparisons and do not crash.
        return root.first_child();
    }
};

TEST_F(SummaryPages, TheHalvornWithItsCounts) {
    pugi::xml_document document;
    // The host name, operating system and release expected below are those of client 2, while the
    // name is the one given to seedHalvorn.
    pugi::xml_node halvorn = entity(document, page<SummPageGetHalvornInfo>(1, 1033), "Halvorn");
    EXPECT_STREQ(halvorn.name(), "Halvorn");
    EXPECT_STREQ(halvorn.attribute("name").value(), "home & away");
    EXPECT_STREQ(halvorn.attribute("hostName").value(), "cs.example");
    EXPECT_STREQ(halvorn.attribute("operatingSystem").value(), "Linux");
    EXPECT_STREQ(halvorn.attribute("release").value(), "11.0");
    EXPECT_EQ(halvorn.attribute("clients").as_int(), 3);
    // Agents are counted per client and type: 33 on client 2, 33 and 81 on client 3.
    EXPECT_EQ(halvorn.attribute("agents").as_int(), 3);
    EXPECT_EQ(halvorn.attribute("backupSets").as_int(), 2);
    // Four subclients are seeded and "gone", with status 4, is not counted.
    EXPECT_EQ(halvorn.attribute("subclients").as_int(), 3);
    EXPECT_EQ(halvorn.attribute("clientGroups").as_int(), 1);
}

TEST_F(SummaryPages, AClientWithItsAgents) {
    pugi::xml_document document;
    pugi::xml_node client = entity(document, page<SummPageGetClientInfo>(3, 1, 1033, ""), "Client");
    EXPECT_STREQ(client.attribute("name").value(), "web");
    EXPECT_STREQ(client.attribute("displayName").value(), "Web");
    EXPECT_STREQ(client.attribute("hostName").value(), "web.example");
    // The count runs over both agents of the client: "default" and "docs" of type 33 and "sql
    // default" of type 81.
    EXPECT_EQ(client.attribute("subclients").as_int(), 3);
    pugi::xml_node agent = client.child("Agent");
    EXPECT_STREQ(agent.attribute("name").value(), "File System");
    // The agents come in the order of their type, 33 before 81, and the test depends on that
    // order.
    EXPECT_STREQ(agent.next_sibling("Agent").attribute("appTypeId").value(), "81");
    // No client has the id 99. The answer is an empty text with return code 0, not an error and
    // not a page with empty attributes.
    EXPECT_EQ(page<SummPageGetClientInfo>(99, 1, 1033, ""), "");
}

TEST_F(SummaryPages, AnAgentAndABackupSet) {
    pugi::xml_document agentPage;
    pugi::xml_node agent = entity(agentPage, page<SummPageGetAgentInfo>(3, 33, 1, 1033), "Agent");
    EXPECT_STREQ(agent.attribute("clientName").value(), "web");
    EXPECT_STREQ(agent.attribute("name").value(), "File System");
    // Client 3 has subclients in sets 10 and 11, but only those in set 10 belong to type 33, so
    // the agent has one set.
    EXPECT_EQ(agent.attribute("backupSets").as_int(), 1);
    EXPECT_EQ(agent.attribute("subclients").as_int(), 2);
    EXPECT_STREQ(agent.child("Instance").attribute("name").value(), "DefaultInstanceName");
    // Client 4 exists and so does type 33, but the two are not paired in a seeded agent, and that
    // is enough for an empty page.
    EXPECT_EQ(page<SummPageGetAgentInfo>(4, 33, 1, 1033), "");

    // A document of its own, since loading a page into agentPage would destroy the nodes `agent`
    // points to.
    pugi::xml_document setPage;
    pugi::xml_node set = entity(setPage, page<SummPageGetBackupSetInfo>(10, 1, 1033), "BackupSet");
    EXPECT_STREQ(set.attribute("name").value(), "defaultBackupSet");
    // The backup set was seeded with an id and a name alone. Its client, agent and instance come
    // by way of its subclients, as set 12 in the whole-text test shows by having none of them.
    EXPECT_STREQ(set.attribute("clientName").value(), "web");
    EXPECT_STREQ(set.attribute("agent").value(), "File System");
    EXPECT_STREQ(set.attribute("instance").value(), "DefaultInstanceName");
    EXPECT_STREQ(set.child("Subclient").attribute("name").value(), "default");
    EXPECT_STREQ(set.child("Subclient").next_sibling().attribute("name").value(), "docs");
    // A null node converts to false, so this says the list ends after two: "gone" has the same set
    // but status 4.
    EXPECT_FALSE(set.child("Subclient").next_sibling().next_sibling());
}

TEST_F(SummaryPages, SecurityAndClientComputers) {
    pugi::xml_document securityPage;
    pugi::xml_node security = entity(securityPage, page<SummPageGetSecurityInfo>(7, 1033), "Security");
    EXPECT_STREQ(security.attribute("user").value(), "ann");
    // Administrator and Ann are both counted, and only Administrator as enabled.
    EXPECT_EQ(security.attribute("users").as_int(), 2);
    EXPECT_EQ(security.attribute("enabledUsers").as_int(), 1);

    pugi::xml_document all;
    // Group id 0 stands for all clients, and the page then has an empty group name.
    pugi::xml_node computers = entity(all, page<SummPageGetClientComupters>(0, 1, 1033), "ClientComputers");
    EXPECT_EQ(computers.attribute("clients").as_int(), 3);
    // The first client listed is number 2, which has an operating system row. Client 4, which has
    // none, comes last.
    EXPECT_STREQ(computers.child("Client").attribute("operatingSystem").value(), "Linux");
    pugi::xml_document group;
    computers = entity(group, page<SummPageGetClientComupters>(5, 1, 1033), "ClientComputers");
    EXPECT_STREQ(computers.attribute("name").value(), "servers");
    EXPECT_EQ(computers.attribute("clients").as_int(), 1);
    EXPECT_STREQ(computers.child("Client").attribute("name").value(), "db");
    // An unknown group is an empty page, which is no error.
    EXPECT_EQ(page<SummPageGetClientComupters>(6, 1, 1033), "");
}

// Each page's whole text, as the pages have always been written.
TEST_F(SummaryPages, EachPageKeepsItsText) {
    // The Halvorn page below still expects two backup sets with this third one in the table, so a
    // set without subclients is not counted. The name tests the escaping in an attribute: "<" and
    // the quotes become entities, while ">" and the accented letter stay as they are.
    seedBackupSet(12, "empty <set> \"\u00e9\"");
    // The pages are run while the array is being filled, so the seeding above has to come first,
    // and all of them have run before the first comparison. The expected text leaves out the
    // declaration, which the loop adds.
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"the Halvorn", page<SummPageGetHalvornInfo>(1, 1033),
         "<SummaryPage page=\"Halvorn\">"
         "<Halvorn name=\"home &amp; away\" hostName=\"cs.example\" operatingSystem=\"Linux\" release=\"11.0\" "
         "clients=\"3\" agents=\"3\" backupSets=\"2\" subclients=\"3\" clientGroups=\"1\"/>"
         "</SummaryPage>"},
        {"a client", page<SummPageGetClientInfo>(3, 1, 1033, ""),
         "<SummaryPage page=\"Client\">"
         "<Client id=\"3\" name=\"web\" displayName=\"Web\" hostName=\"web.example\" operatingSystem=\"Linux\" "
         "release=\"11.0\" description=\"\" subclients=\"3\">"
         "<Agent appTypeId=\"33\" name=\"File System\"/><Agent appTypeId=\"81\" name=\"SQL Server\"/>"
         "</Client></SummaryPage>"},
        {"an agent", page<SummPageGetAgentInfo>(3, 33, 1, 1033),
         "<SummaryPage page=\"Agent\">"
         "<Agent clientId=\"3\" clientName=\"web\" hostName=\"web.example\" appTypeId=\"33\" name=\"File System\" "
         "backupSets=\"1\" subclients=\"2\">"
         "<Instance id=\"1\" name=\"DefaultInstanceName\"/></Agent></SummaryPage>"},
        {"a backup set", page<SummPageGetBackupSetInfo>(10, 1, 1033),
         "<SummaryPage page=\"BackupSet\">"
         "<BackupSet id=\"10\" name=\"defaultBackupSet\" clientId=\"3\" clientName=\"web\" appTypeId=\"33\" "
         "agent=\"File System\" instance=\"DefaultInstanceName\">"
         "<Subclient id=\"1\" name=\"default\"/><Subclient id=\"2\" name=\"docs\"/></BackupSet>"
         "</SummaryPage>"},
        {"another agent's backup set", page<SummPageGetBackupSetInfo>(11, 1, 1033),
         "<SummaryPage page=\"BackupSet\">"
         "<BackupSet id=\"11\" name=\"sqlSet\" clientId=\"3\" clientName=\"web\" appTypeId=\"81\" agent=\"SQL Server\" "
         "instance=\"SQL1\">"
         "<Subclient id=\"4\" name=\"sql default\"/></BackupSet></SummaryPage>"},
        {"a backup set without subclients", page<SummPageGetBackupSetInfo>(12, 1, 1033),
         "<SummaryPage page=\"BackupSet\">"
         "<BackupSet id=\"12\" name=\"empty &lt;set> &quot;é&quot;\" clientId=\"0\" clientName=\"\" appTypeId=\"0\" "
         "agent=\"\" instance=\"\"/>"
         "</SummaryPage>"},
        {"security", page<SummPageGetSecurityInfo>(7, 1033),
         "<SummaryPage page=\"Security\">"
         "<Security user=\"ann\" users=\"2\" enabledUsers=\"1\" userGroups=\"0\" roles=\"0\"/>"
         "</SummaryPage>"},
        {"every client computer", page<SummPageGetClientComupters>(0, 1, 1033),
         "<SummaryPage page=\"ClientComputers\">"
         "<ClientComputers clientGroupId=\"0\" name=\"\" clients=\"3\">"
         "<Client id=\"2\" name=\"cs\" displayName=\"Central\" hostName=\"cs.example\" operatingSystem=\"Linux\" "
         "release=\"11.0\"/>"
         "<Client id=\"3\" name=\"web\" displayName=\"Web\" hostName=\"web.example\" operatingSystem=\"Linux\" "
         "release=\"11.0\"/>"
         "<Client id=\"4\" name=\"db\" displayName=\"DB\" hostName=\"db.example\" operatingSystem=\"\" release=\"\"/>"
         "</ClientComputers></SummaryPage>"},
        {"a group's computers", page<SummPageGetClientComupters>(5, 1, 1033),
         "<SummaryPage page=\"ClientComputers\">"
         "<ClientComputers clientGroupId=\"5\" name=\"servers\" clients=\"1\">"
         "<Client id=\"4\" name=\"db\" displayName=\"DB\" hostName=\"db.example\" operatingSystem=\"\" release=\"\"/>"
         "</ClientComputers></SummaryPage>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, kDeclaration + std::string(c.expected)) << c.what;
}

// The converter adds the name belonging to an id as a new attribute behind the ones already there.
// In the first case the first element gains five names, and client 4 further down gains its own
// name, "db", not that of client 3.
TEST_F(SummaryPages, TheNameConverterNamesEachKindOfIdOnceForTheDocument) {
    struct Case {
        const char* what;
        std::string request, converted;
    };
    // The second case holds the two ways to stay unchanged: client 3 is "web" in the table but
    // "mine" is kept, and client 99 has no row, so no empty clientName is written for it.
    const std::vector<Case> cases = {
        {"every kind",
         "<r><e clientId=\"3\" appTypeId=\"81\" instanceId=\"2\" backupsetId=\"11\" subclientId=\"4\"/>"
         "<g clientGroupId=\"5\"/><e clientId=\"4\"/></r>",
         "<r><e clientId=\"3\" appTypeId=\"81\" instanceId=\"2\" backupsetId=\"11\" subclientId=\"4\" "
         "clientName=\"web\" appName=\"SQL Server\" instanceName=\"SQL1\" backupsetName=\"sqlSet\" "
         "subclientName=\"sql default\"/><g clientGroupId=\"5\" clientGroupName=\"servers\"/>"
         "<e clientId=\"4\" clientName=\"db\"/></r>"},
        {"a name already given and an id of nothing stay",
         "<r clientId=\"3\" clientName=\"mine\"><e clientId=\"99\"/></r>",
         "<r clientId=\"3\" clientName=\"mine\"><e clientId=\"99\"/></r>"},
    };
    for (const Case& c : cases) {
        EntityIdToNameConverter names(nullptr);
        names.setValues(c.request.c_str());
        // An ASSERT, since the output read below means something only once a row has been
        // returned.
        ASSERT_EQ(getOneRow(&names, false, -1, 0), 0) << c.what << names.getErrorStr(-1);
        EXPECT_EQ(std::string(names.getDataPtr()->output), c.converted) << c.what;
    }
    EntityIdToNameConverter notADocument(nullptr);
    notADocument.setValues("no <document");
    // Text that does not parse as XML is refused with code 9400 and is not handed back unchanged.
    EXPECT_EQ(getOneRow(&notADocument, false, -1, 0), 9400);
}

}  // namespace summary_pages_test
