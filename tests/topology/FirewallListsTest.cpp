/*
 * Checks which client groups and clients the topology handlers count as firewalled, and the lists
 * they answer: firewalled groups, proxy clients, the configuration summary and what the topology
 * screens load. A test seeds tables with SQL, sets the calling user on the shared envelope, then
 * either asks the manager directly or sends a request by handler name and decodes the XML reply.
 * Entity lists are flattened to "id name" strings, so one vector comparison covers content and
 * order. Three tests seed three hundred rows of groups or clients and compare with a list computed
 * from the seeding rule, a digest of the reply text, or both.
 */
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/FirewallFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace firewall_lists_test {

namespace Entity = KzEntities::GenericEntityFields;
namespace GroupEntity = KzEntities::ClientGroupEntityFields;

// Flattens groups to "id name" strings in reply order, such as "20 Web servers". A null list,
// which stands for an unset field, gives the same empty vector as a list without entries, so a
// test that must tell the two apart has to ask isSet itself.
std::vector<std::string> groupNames(std::vector<KzEntities::ClientGroupEntity>* groups) {
    std::vector<std::string> names;
    if (groups)
        for (const auto& group : *groups)
            names.push_back(std::to_string(group.getint64(GroupEntity::clientGroupId)) + " " +
                            group.getstring(GroupEntity::clientGroupName));
    return names;
}

// Does for clients what groupNames does for groups, null list included, and also expects entity
// type 3 on each entry. That check is non-fatal: a wrong type is reported, and the names are still
// collected for the caller's comparison.
std::vector<std::string> clientNames(std::vector<KzEntities::GenericEntity>* clients) {
    std::vector<std::string> names;
    if (clients)
        for (const auto& client : *clients) {
            EXPECT_EQ(client.getint64(Entity::entityType), 3);
            names.push_back(std::to_string(client.getint64(Entity::clientId)) + " " +
                            client.getstring(Entity::clientName));
        }
    return names;
}

// Sends requests by handler name and turns the replies into typed responses. googletest builds a
// new fixture object for each test, so a user set on the envelope in one test does not carry over
// to the next.
class FirewallLists : public FirewallFixture {
protected:
    // Runs as user 1 by default, the user for whom the tests below expect complete lists. Tests
    // about what a caller may see overwrite userId before each call.
    void SetUp() override {
        FirewallFixture::SetUp();
        envelope->userId = 1;
    }

    // Sends a typed request with the envelope as it stands at that moment, so userId must be set
    // before the call. Use it where result 0 and a decodable response are expected; for a reply to
    // be read as a failure, call callXml directly and look at failure().
    template <class Response>
    Response answer(const char* handler, const FkMessageBase& request) {
        return decoded<Response>(handler, callXml(handler, request, envelope));
    }
    // A request that reads no request text.
    template <class Response>
    Response answer(const char* handler) {
        return decoded<Response>(handler, callXmlText(handler, "<Request />", envelope));
    }
    // Both forms of answer end here. The result check is non-fatal and names the handler and the
    // raw XML, then decoding goes on regardless, so a failing handler may show up as this message
    // followed by mismatches in the decoded fields.
    template <class Response>
    static Response decoded(const char* handler, const XmlAnswer& reply) {
        EXPECT_EQ(reply.result, 0) << handler << ": " << reply.xml;
        return reply.decode<Response>();
    }

    // Client 5 and group 20 (members 3 and 4) are DMZ proxies; client 3 has
    // both web console packages, client 6 the newer one.
    static void addProxies() {
        // Client 5 gets a row of its own while clients 3 and 4 come in through group 20. The
        // group's row carries flag 4, which keeps a group from counting as firewalled in the first
        // test, yet its members are still expected among the proxies.
        sql("INSERT INTO App_FirewallOptions (clientId, isDMZ, extendedProperties) VALUES (5, 1, '')");
        sql("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, extendedProperties, flag) VALUES (20, 1, '', 4)");
        // Packages 726 and 1135 are the ones that make a web console. The row for client 0 and the
        // package 252 of client 4 are there to be ignored: the web console case expects clients 3
        // and 6 and nothing else.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (3, 726), (3, 1135), (6, 1135), "
            "(0, 726), (4, 252)");
    }

    // Asks for the proxy list of the envelope's current user and returns it as "id name" strings.
    // An empty kinds vector leaves the request field unset, which the handler answers like kind 3,
    // both sorts of proxies.
    std::vector<std::string> tppm(const std::vector<int64_t>& kinds) {
        App::GetFirewallProxyClientsForTppmReq request;
        for (int64_t kind : kinds) request.setint64(App::GetFirewallProxyClientsForTppmReqFields::proxyKinds, kind);
        auto response = answer<App::GetFirewallProxyClientsForTppmResp>("onMsgGetFWProxyClientsForTppm", request);
        return clientNames(response.getlistobject<KzEntities::GenericEntity>(
            App::GetFirewallProxyClientsForTppmRespFields::proxyClients, false));
    }

    Envelope envelope;
    // Must stay declared before manager, because members are initialised in declaration order and
    // manager is bound to something obtained from this application. Both are built with the
    // fixture object, before SetUp runs.
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
};

// Puts one row, or none, on group 23 and asks for the group decision. Restrictions, outgoing
// routes and options count with flag 0 but not with flag 4; a port range counts; a trivial
// configuration counts when isTrivialConfig is 1 and networkWithOQ is 2, but not when the network
// is 1 or the switch is 0.
TEST_F(FirewallLists, TheGroupDecisionSkipsOtherWritersAndCountsATrivialConfiguration) {
    struct Case {
        const char* what;
        // Null for the case that inserts nothing, which is why the loop tests it before calling
        // sql.
        const char* row;
        bool firewalled;
    };
    const Case cases[] = {
        {"no rows", nullptr, false},
        {"a restriction", "INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (23, 3, 0)", true},
        {"a restriction of flag 4", "INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (23, 3, 4)",
         false},
        {"a trivial configuration to a network",
         "INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, "
         "networkWithOQ) VALUES (23, 1, 2)",
         true},
        {"a trivial configuration of a direct network",
         "INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (23, 1, 1)", false},
        {"no trivial configuration",
         "INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (23, 0, 2)", false},
        {"a route", "INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (23, 3, 0)", true},
        {"a route of flag 4", "INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (23, 3, 4)",
         false},
        {"options", "INSERT INTO App_FirewallOptions (clientGroupId, flag) VALUES (23, 0)", true},
        {"options of flag 4", "INSERT INTO App_FirewallOptions (clientGroupId, flag) VALUES (23, 4)", false},
        {"a port range", "INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (23, 1, 2)", true},
    };
    // Every table a case may write to. A new case that uses another table needs it added here, or
    // its row would stay behind and decide the cases after it.
    const char* tables[] = {"APP_Firewall", "App_FWTrivialConfig", "App_FWOutGoingRoutes", "App_FirewallOptions",
                            "APP_FWPortRange"};
    for (const Case& c : cases) {
        // Emptying the tables first makes each case stand on its single row. Without it the flag 4
        // restriction would follow the flag 0 one and group 23 would still count as firewalled.
        for (const char* table : tables) sql(std::string("DELETE FROM ") + table);
        if (c.row) sql(c.row);
        EXPECT_EQ(manager.isClientGroupFirewallSet(23), c.firewalled) << c.what;
        // The group's members follow it; its rows never make a client of another group firewalled.
        EXPECT_FALSE(manager.isClientFirewallSet(6)) << c.what;
    }
    // Group 0 is not firewalled. The port range row of the last case is still in its table at this
    // point, so the answer is not owed to empty tables.
    EXPECT_FALSE(manager.isClientGroupFirewallSet(0));
}

// The client decision differs from the group decision in two ways. A row that names the client
// counts even with flag 4, and a trivial configuration of the client's own does not count. Rows on
// a group reach its members by the group's rule, so flag 4 on group 20 leaves client 3 not
// firewalled.
TEST_F(FirewallLists, TheClientDecisionTakesEveryFlagAndItsGroups) {
    struct Case {
        const char* what;
        // Statements to run after the tables are emptied. One statement may insert several rows,
        // as the case with two routes does to show that more than one match on the group still
        // gives a plain yes.
        std::vector<const char*> rows;
        int client;
        bool firewalled;
    };
    // Client 6 carries the direct rows, and clients 3 and 4 are reached through group 20. The last
    // case stores an options row for client 0 and still expects false, so id 0 is refused even
    // when a row matches it.
    const Case cases[] = {
        {"no rows", {}, 3, false},
        {"a restriction of flag 4",
         {"INSERT INTO APP_Firewall (clientId, forClientId, flag) VALUES (6, 3, 4)"},
         6,
         true},
        {"a route", {"INSERT INTO App_FWOutGoingRoutes (clientId, forClientGroupId) VALUES (6, 20)"}, 6, true},
        {"options", {"INSERT INTO App_FirewallOptions (clientId) VALUES (6)"}, 6, true},
        {"a port range", {"INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES (6, 1, 2)"}, 6, true},
        {"a trivial configuration of its own",
         {"INSERT INTO App_FWTrivialConfig (clientId, isTrivialConfig, networkWithOQ) VALUES (6, 1, 2)"},
         6,
         false},
        {"through its group", {"INSERT INTO APP_FWPortRange (clientGroupId, startPort) VALUES (20, 1)"}, 3, true},
        {"a group firewalled by other writers only",
         {"INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (20, 5, 4)"},
         3,
         false},
        {"a group with two routes",
         {"INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId) VALUES (20, 5), (20, 6)"},
         4,
         true},
        {"client 0", {"INSERT INTO App_FirewallOptions (clientId) VALUES (0)"}, 0, false},
    };
    const char* tables[] = {"APP_Firewall", "App_FWTrivialConfig", "App_FWOutGoingRoutes", "App_FirewallOptions",
                            "APP_FWPortRange"};
    for (const Case& c : cases) {
        for (const char* table : tables) sql(std::string("DELETE FROM ") + table);
        for (const char* row : c.rows) sql(row);
        EXPECT_EQ(manager.isClientFirewallSet(static_cast<unsigned long>(c.client)), c.firewalled) << c.what;
    }
}

// Compares two lists over the same three seeded groups. The plain list is answered regardless of
// the central server, while the one for the firewalled OQ stays empty until the central server's
// own client, number 2, is firewalled.
TEST_F(FirewallLists, FirewalledGroupsAndTheCentralServer) {
    // Group 20 counts by its port range and group 22 by a trivial configuration to network 3,
    // which like 2 in the group test is not the direct network 1. Group 23 has just a restriction
    // of flag 4 and must be missing from both lists.
    sql("INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (20, 1, 2)");
    sql("INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (22, 1, 3)");
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (23, 3, 4)");
    auto list = answer<App::ClientGroupWithFWConfiguredList>("onMsgGetFireWalledClientGroupList");
    const std::vector<std::string> firewalled{"20 Web servers", "22 Plan group"};
    EXPECT_EQ(groupNames(list.getlistobject<KzEntities::ClientGroupEntity>(
                  App::ClientGroupWithFWConfiguredListFields::clientGroups, false)),
              firewalled);

    namespace Quendal = Jov::QuendalFWClientGroupListFields;
    // No platform row names the central server, then its client is not firewalled: empty answers.
    for (const char* step : {"", "INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 1)"}) {
        // The first pass runs no SQL and checks the answer without a platform row; the second
        // inserts the row, so the client is known but has no firewall rows yet. Both passes expect
        // the fields to be unset, not merely empty or 0.
        if (*step) sql(step);
        auto empty = answer<Jov::QuendalFWClientGroupList>("onMsgGetFireWalledClientGroupListForFirewalledOQ");
        EXPECT_FALSE(empty.isSet(Quendal::quendalFirewalled)) << step;
        EXPECT_FALSE(empty.isSet(Quendal::clientGroups)) << step;
    }
    // An options row for client 2 is the one change between the empty answer and the full one. The
    // flag then reads 1 and the groups equal those of the plain list.
    sql("INSERT INTO App_FirewallOptions (clientId) VALUES (2)");
    auto full = answer<Jov::QuendalFWClientGroupList>("onMsgGetFireWalledClientGroupListForFirewalledOQ");
    EXPECT_EQ(full.getint64(Quendal::quendalFirewalled), 1);
    EXPECT_EQ(groupNames(full.getlistobject<KzEntities::ClientGroupEntity>(Quendal::clientGroups, false)), firewalled);
}

// Three hundred groups, each with rows of one kind in turn (or none): the
// list holds those the group decision counts, in id order.
TEST_F(FirewallLists, ASeededListHoldsTheGroupsTheirRowsFirewall) {
    struct Kind {
        const char* row;
        bool firewalls;
    };
    // The position in this array is the kind number taken from the digits of a group id, so it
    // must keep ten entries as long as the loop uses % 10. Each flag repeats what the group
    // decision test expects for the same row.
    const Kind kinds[] = {
        {nullptr, false},
        {"INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (?1, 3, 0)", true},
        {"INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (?1, 3, 4)", false},
        {"INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (?1, 1, 2)", true},
        {"INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (?1, 1, 1)", false},
        {"INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (?1, 3, 0)", true},
        {"INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (?1, 3, 4)", false},
        {"INSERT INTO App_FirewallOptions (clientGroupId, flag) VALUES (?1, 0)", true},
        {"INSERT INTO App_FirewallOptions (clientGroupId, flag) VALUES (?1, 4)", false},
        {"INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (?1, 1, 2)", true},
    };
    // Removes the fixture's own groups so that the list can hold nothing but ids 100 to 399.
    sql("DELETE FROM APP_ClientGroup");
    std::vector<std::string> expected;
    // The last digit picks the first row and the tens digit the second. Group 112 gets kind 2, a
    // flag 4 restriction, then kind 1, which counts, so it is listed; group 242 gets kinds 2 and
    // 4, neither of which counts, so it is not. Group 111 gets the same counting row twice and
    // must still appear once. Group 100 gets no row at all.
    for (int group = 100; group < 400; ++group) {
        const std::string name = "group" + std::to_string(group);
        sql("INSERT INTO APP_ClientGroup (id, name) VALUES (" + std::to_string(group) + ", '" + name + "')");
        // Two rows for some groups: one that counts after one that does not.
        for (const Kind* kind : {&kinds[group % 10], &kinds[(group / 10) % 10]})
            if (kind->row) sql(kind->row, {group});
        // Has to use the same two digits as the inserts above. Ids rise through the loop, so
        // expected is already in the id order the list must have.
        if (kinds[group % 10].firewalls || kinds[(group / 10) % 10].firewalls)
            expected.push_back(std::to_string(group) + " " + name);
    }
    auto list = answer<App::ClientGroupWithFWConfiguredList>("onMsgGetFireWalledClientGroupList");
    EXPECT_EQ(groupNames(list.getlistobject<KzEntities::ClientGroupEntity>(
                  App::ClientGroupWithFWConfiguredListFields::clientGroups, false)),
              expected);
}

// Checks which proxies each request kind gives, that a client matching twice comes once, and that
// the caller's rights cut the list down. The second half checks that a problem with a single proxy
// or table fails the whole reply instead of shortening the list.
TEST_F(FirewallLists, TppmProxiesListEachClientOnceThatTheCallerManages) {
    addProxies();
    struct Case {
        const char* what;
        uint32_t user;
        std::vector<int64_t> kinds;
        std::vector<std::string> clients;
    };
    // Kind 1 asks for DMZ proxies, 2 for web consoles and 3 for both. DMZ proxies come first:
    // client 5 from the first options row, then 3 and 4 from group 20. Web consoles follow, and
    // since client 3 is already listed they add just client 6.
    const Case cases[] = {
        {"both kinds without field 1", 1, {}, {"5 db01", "3 web01", "4 web02", "6 o'brien"}},
        {"DMZ proxies", 1, {1}, {"5 db01", "3 web01", "4 web02"}},
        {"web consoles", 1, {2}, {"3 web01", "6 o'brien"}},
        {"both", 1, {3}, {"5 db01", "3 web01", "4 web02", "6 o'brien"}},
        {"a user managing client 5 only", 10, {}, {"5 db01"}},
    };
    for (const Case& c : cases) {
        envelope->userId = c.user;
        EXPECT_EQ(tppm(c.kinds), c.clients) << c.what;
    }

    // A proxy whose name cannot be found fails the list.
    sql("INSERT INTO App_FirewallOptions (clientId, isDMZ) VALUES (99, 1)");
    // The last case left user 10 on the envelope; the failures below are to be seen as the user
    // who gets the full list.
    envelope->userId = 1;
    // Client 99 has an options row but no name to look up. The call bypasses answer because the
    // reply is to be read as a generic failure, not decoded as a proxy list.
    XmlAnswer failed = callXml("onMsgGetFWProxyClientsForTppm", App::GetFirewallProxyClientsForTppmReq(), envelope);
    EXPECT_EQ(failed.failure(), (GenericFailure{1, "DB error: please refer to logs for more details."}));

    // So does a table of the DMZ proxies that cannot be read: the group members', then the options'.
    sql("DELETE FROM App_FirewallOptions WHERE clientId = 99");
    for (const char* table : {"APP_ClientGroupAssoc", "App_FirewallOptions"}) {
        sql(std::string("DROP TABLE ") + table);
        XmlAnswer unread = callXml("onMsgGetFWProxyClientsForTppm", App::GetFirewallProxyClientsForTppmReq(), envelope);
        EXPECT_EQ(unread.failure(), (GenericFailure{1, "DB error: please refer to logs for more details."})) << table;
    }
}

// Three hundred clients: members of two DMZ groups that overlap, DMZ
// clients of their own (one a member already) and web consoles (some with
// both packages). Each proxy comes once, in the order its first row gives,
// and a user sees only the clients it manages (alice: every third one); the
// reply's text is the one the list answered when it decided each client's
// rights on its own and read its DMZ proxies in one join (its digest).
TEST_F(FirewallLists, ASeededTppmListHoldsEachManagedProxyOnce) {
    // Some names need escaping in the reply; one is longer than its field
    // (kept to the last whole character within it).
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    // Ids such as 107 and 157 get a name with angle brackets, an ampersand and quotes, so the
    // digest below also covers how the reply escapes them.
    const auto proxyName = [](int id) { return "proxy" + std::to_string(id) + (id % 50 == 7 ? " <a & \"b\">" : ""); };
    const auto storedName = [&](int id) {
        return id == 123 ? proxyName(id) + "x" + repeated("\u00e9", 300) : proxyName(id);
    };
    // Client 123 is stored with 300 accented letters and listed with 250. In UTF-8 such a letter
    // takes two bytes, so the expected name has 9 + 500 = 509 bytes, and the cut falls between
    // letters, not inside one.
    const auto listedName = [&](int id) {
        return id == 123 ? proxyName(id) + "x" + repeated("\u00e9", 250) : proxyName(id);
    };
    // Drops whatever options and packages exist, so that the rows inserted below are the sole
    // source of proxies and of their order.
    sql("DELETE FROM App_FirewallOptions");
    sql("DELETE FROM simInstalledPackages");
    for (int id = 100; id < 400; ++id) {
        seedClient(id, storedName(id));
        // Gives user 10 rights on each third client: 102, 105 and so on up to 399. Of the DMZ
        // clients with their own rows this covers 120, 360 and 369 but not 365.
        if (id % 3 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (10, 0, 1, 2, 0, ?1, 0, 0, 0)",
                {id});
    }
    seedClientGroup(40, "dmz-a");
    seedClientGroup(41, "dmz-b");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT 40, id FROM APP_Client "
        "WHERE id BETWEEN 100 AND 249");
    // Members go in by falling id, while the expected order below has them rising. The list
    // therefore must not depend on the order in which memberships were stored.
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT 41, id FROM APP_Client "
        "WHERE id BETWEEN 200 AND 349 ORDER BY id DESC");
    // The order of the options inserts matters: group 40 first, then the single clients, then
    // group 41. The list follows these rows, so moving one changes both the expected order and the
    // digests.
    sql("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, extendedProperties, flag) VALUES (40, 1, '', 4)");
    for (int own : {365, 120, 360, 369})
        sql("INSERT INTO App_FirewallOptions (clientId, isDMZ, extendedProperties) VALUES (?1, 1, '')", {own});
    sql("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, extendedProperties, flag) VALUES (41, 1, '', 4)");
    // Clients 350 to 399 get the first package and 390 to 399 the second as well, so the last ten
    // match twice and must still be listed once.
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) SELECT id, 726 FROM APP_Client WHERE id >= 350");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) SELECT id, 1135 FROM APP_Client WHERE id >= 390");

    // Built by hand from the rows above: 100 to 249 from group 40, then 365, 360 and 369, with 120
    // left out as a member already listed. Group 41 adds 250 to 349, its members 200 to 249 being
    // present by then. The web consoles close the list without the three clients already there,
    // which makes 300 entries.
    std::vector<int> order;
    for (int id = 100; id < 250; ++id) order.push_back(id);
    for (int own : {365, 360, 369}) order.push_back(own);
    for (int id = 250; id < 350; ++id) order.push_back(id);
    for (int id = 350; id < 400; ++id)
        if (id != 360 && id != 365 && id != 369) order.push_back(id);
    struct Case {
        uint32_t user;
        const char* digest;
    } cases[] = {{1, "ec77b8b093edc671b4349106773be7b2b6ad9dfc84bea9fc089218d5a6fb49ae"},
                 {10, "fe7a941d45a349e8a99612935b3331959ef2b8c29f23b69fa3fa90e78ea6d279"}};
    for (const Case& c : cases) {
        // Filters the common order by the caller's rights: user 1 gets all 300 clients, user 10
        // the 100 whose id divides by 3, in unchanged relative order.
        std::vector<std::string> expected;
        for (int id : order)
            if (c.user == 1 || id % 3 == 0) expected.push_back(std::to_string(id) + " " + listedName(id));
        envelope->userId = c.user;
        EXPECT_EQ(tppm({}), expected) << "user " << c.user;
        // The decoded list was compared first because a mismatch there shows names; a digest
        // mismatch shows just that some byte differs. The digest covers the raw reply, so any
        // change to the seeded names, their order or the XML layout needs new values.
        const XmlAnswer reply =
            callXml("onMsgGetFWProxyClientsForTppm", App::GetFirewallProxyClientsForTppmReq(), envelope);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(reply.xml)), c.digest) << "user " << c.user;
    }
}

// This list holds DMZ proxies without web consoles, so client 6 is missing even for user 1. Its
// order also differs from the TPPM list: clients 3 and 4 come before 5, although the row of client
// 5 was inserted first.
TEST_F(FirewallLists, ProxyClientsAreThoseInTheCallersView) {
    addProxies();
    // gina sees client 5 alone.
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId) VALUES "
        "(17, 0, 1, 2, 0, 5)");
    struct Case {
        uint32_t user;
        std::vector<std::string> clients;
    };
    // User 16 has no client in view and expects an empty list, which clientNames also gives when
    // the field is unset.
    for (const Case& c : {Case{1, {"3 web01", "4 web02", "5 db01"}}, Case{17, {"5 db01"}}, Case{16, {}}}) {
        envelope->userId = c.user;
        auto response = answer<App::GetFirewallProxyClientsResp>("onMsgGetFWProxyClients");
        EXPECT_EQ(clientNames(response.getlistobject<KzEntities::GenericEntity>(
                      App::GetFirewallProxyClientsRespFields::proxyClients, false)),
                  c.clients)
            << c.user;
    }
}

// Covers the three outcomes of the summary: generated text, a fixed sentence when nothing is
// configured, and a failure. In the first, rows on client 5 itself come before those it gets
// through group 21.
TEST_F(FirewallLists, SummaryIsTheGeneratedConfiguration) {
    sql("INSERT INTO APP_Firewall (clientId, forClientGroupId, restrictionType) VALUES (5, 20, 2)");
    sql("INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (21, 8400, 8410)");
    // A route of flag 4 on group 21. The expected summary has no line for it, though the port
    // range and options of the same group are printed.
    sql("INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (21, 3, 4)");
    sql("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, keepAliveSeconds, tunnelInitSeconds, lockDown) "
        "VALUES (21, 1, 180, 30, 1)");
    struct Case {
        int client;
        // Compared just when summary is null; for the other cases it is filler.
        GenericFailure failure;
        const char* summary;
    };
    // Options columns the insert leaves out, such as the tunnel port and forceSSL, appear as 0 in
    // the text. Client 6 has no configuration and gets a sentence in the summary field, which is
    // an ordinary answer and not a failure.
    const Case cases[] = {
        {5,
         {0, ""},
         "[client 5]\nrestrict group 20 type 2\n[group 21]\nports 8400-8410\noptions dmz=1 tunnelPort=0 "
         "keepAlive=180 tunnelInit=30 forceSSL=0 lockDown=1 bindOpenPortsOnly=0\n"},
        {6, {0, ""}, "No firewall configuration is set for this client."},
        {99, {1, "Could not generate firewall config, please check logs for more details"}, nullptr},
    };
    for (const Case& c : cases) {
        EVGui::GetFirewallConfigSummaryReq request;
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, c.client);
        request.setObjectAccessor(EVGui::GetFirewallConfigSummaryReqFields::client, client);
        XmlAnswer reply = callXml("onMsgGetFirewallConfigSummary", request, envelope);
        // Holds for client 99 too: the handler returns 0 and puts the error in the reply body, so
        // the result alone does not tell success from failure.
        EXPECT_EQ(reply.result, 0) << c.client;
        if (!c.summary) {
            EXPECT_EQ(reply.failure(), c.failure) << c.client;
            continue;
        }
        auto response = reply.decode<EVGui::GetFirewallConfigSummaryResp>();
        EXPECT_EQ(response.getstring(EVGui::GetFirewallConfigSummaryRespFields::summary), c.summary) << c.client;
        // The reply must carry back the client entity that was sent. The fatal assertion keeps the
        // next line from dereferencing a null pointer.
        auto* echoed = response.getObjectAccessor<KzEntities::ClientEntity>(
            false, EVGui::GetFirewallConfigSummaryRespFields::client);
        ASSERT_NE(echoed, nullptr);
        EXPECT_EQ(*echoed, client);
    }
}

// Walks through three lists on one set of rows: the clients of a topology, the wildcard option of
// each group, and the groups configured outside a topology. Topology 7 holds group -1, which
// stands for the central server's client, and group 20.
TEST_F(FirewallLists, TopologyScreensLists) {
    addTopology(7, "Central", 0, 1, {{-1, 1}, {20, 2}});
    struct Case {
        const char* what;
        std::vector<int64_t> topology;
        std::vector<int64_t> clients;
    };
    // Topology 7 answers client 2 alone; members 3 and 4 of its other group, 20, are not expected.
    for (const Case& c : {Case{"no topology id", {}, {}}, Case{"the central server's group", {7}, {2}},
                          Case{"an unknown topology", {70}, {}}}) {
        Api::GetClientsForMnemonicReq request;
        for (int64_t id : c.topology) request.setint64(Api::GetClientsForMnemonicReqFields::topologyId, id);
        auto response = answer<Api::GetClientsForMnemonicResp>("onMsgGetClientsForMnemonic", request);
        auto* ids = response.getlistint64(Api::GetClientsForMnemonicRespFields::clientIds, false);
        // An unset list is replaced by {99}, which matches no case. A missing or unknown topology
        // id must therefore give a list that is present and empty, not an absent one.
        EXPECT_EQ(ids ? *ids : std::vector<int64_t>{99}, c.clients) << c.what;
    }

    // Groups 21 and 23 get options and 20 and 22 none. The properties list below still names all
    // four, with 0 for those without options, while the list of groups outside a topology names
    // just 21 and 23.
    addGroupOptions(21, 8403, 60, 1);
    addGroupOptions(23, 8403, 60, 0);
    namespace Props = Api::GetTopologyRelevantPropsForAllClientGroupsFields;
    auto props =
        answer<Api::GetTopologyRelevantPropsForAllClientGroups>("onMsgGetTopologyRelevantPropsForAllClientGroups");
    std::vector<std::string> rows;
    for (auto& row : *props.getlistobject<Api::TopologyRelevantCGProps>(Props::clientGroups, false))
        rows.push_back(std::to_string(row.getint64(Api::TopologyRelevantCGPropsFields::clientGroupId)) + ":" +
                       std::to_string(row.getint64(Api::TopologyRelevantCGPropsFields::useWildcardProxy)));
    EXPECT_EQ(rows, (std::vector<std::string>{"20:0", "21:1", "22:0", "23:0"}));
    EXPECT_EQ(
        props.getObjectAccessor<Api::GenericResp>(false, Props::response)->getint64(Api::GenericRespFields::errorCode),
        0);

    namespace Groups = Api::GetNonTopologyFWConfiguredCGListFields;
    auto outside = answer<Api::GetNonTopologyFWConfiguredCGList>("onMsgGetNonTopologyFWConfiguredCGList");
    EXPECT_EQ(groupNames(outside.getlistobject<KzEntities::ClientGroupEntity>(Groups::clientGroups, false)),
              (std::vector<std::string>{"21 Windows", "23 Empty"}));
    ASSERT_NE(outside.getObjectAccessor<Api::GenericResp>(false, Groups::response), nullptr);

    // A failed read answers the database's code nested, no list.
    sql("DROP TABLE App_FirewallOptions");
    // This goes through answer, so it also requires result 0: the failure is visible solely in the
    // nested error code and the unset list.
    auto failed = answer<Api::GetNonTopologyFWConfiguredCGList>("onMsgGetNonTopologyFWConfiguredCGList");
    EXPECT_FALSE(failed.isSet(Groups::clientGroups));
    EXPECT_NE(failed.getObjectAccessor<Api::GenericResp>(false, Groups::response)
                  ->getint64(Api::GenericRespFields::errorCode),
              0);
}

// Three hundred groups in no order of their ids, each with options rows of
// one kind in turn (or none): a proxy document that switches the wildcard
// on or off, one that does not decode, none, another writer's row, two rows
// of which the later decides. The reply's text is the one the list answered
// when each entry was a record read from a row the body gathered (its
// digest); with both tables gone it names the groups' table, which it reads
// first.
TEST_F(FirewallLists, ASeededTopologyPropertiesListAnswersEveryGroupsOption) {
    const std::string on = "<App_FirewallExtendedProperties useWildCardProxy=\"1\" />";
    const std::string off = "<App_FirewallExtendedProperties useWildCardProxy=\"0\" />";
    sql("DELETE FROM APP_ClientGroup");
    sql("DELETE FROM App_FirewallOptions");
    // No group: an empty list, answered as one.
    const XmlAnswer none = callXmlText("onMsgGetTopologyRelevantPropsForAllClientGroups", "<Request />", envelope);
    EXPECT_EQ(xmlAnswerText(none.result, none.xml), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetTopologyRelevantPropsForAllClientGroups clientGroups="">
  <response errorCode="0" />
</Api_GetTopologyRelevantPropsForAllClientGroups>
)");
    for (int i = 0; i < 300; ++i) {
        // The last groups by id hold no options.
        const long long group = i >= 297 ? 4294967000LL + i : (i * 7919) % 100003 + 1;
        sql("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, "group" + std::to_string(i)});
        // Each inner list is the set of options rows for one group, as document and flag, inserted
        // in this order. The order matters for the two pairs: on then off must end as off, and off
        // then on as on.
        const std::vector<std::pair<DbValue, int>> rows[] = {
            {},
            {{on, 0}},
            {{off, 0}},
            {{"not a document", 0}},
            {{DbValue(), 0}},
            {{on, 4}},
            {{on, 0}, {off, 0}},
            {{off, 0}, {on, 0}},
            {{"<App_FirewallExtendedProperties useWildCardProxy=\"-3\" />", 0}}};
        // The nine kinds repeat with i % 9, so a kind added or removed needs the divisor changed
        // too. The three large ids take kind 0 and get no rows.
        for (const auto& [document, flag] : rows[i >= 297 ? 0 : i % 9])
            sql("INSERT INTO App_FirewallOptions (clientGroupId, extendedProperties, flag) VALUES (?1, ?2, ?3)",
                {group, document, flag});
    }
    namespace Props = Api::GetTopologyRelevantPropsForAllClientGroupsFields;
    XmlAnswer reply = callXmlText("onMsgGetTopologyRelevantPropsForAllClientGroups", "<Request />", envelope);
    EXPECT_EQ(reply.result, 0);
    auto props = reply.decode<Api::GetTopologyRelevantPropsForAllClientGroups>();
    const auto* groups = props.getlistobject<Api::TopologyRelevantCGProps>(Props::clientGroups, false);
    // Groups without options count too, so the list has one entry for each of the 300 groups. A
    // null list is counted as 0 and fails here instead of crashing.
    EXPECT_EQ(groups ? groups->size() : 0u, 300u);
    // The values of the single entries are checked by this digest alone. On a mismatch the message
    // gives the reply's length, not its long text.
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(reply.xml)), "44c10f5ebd335aab332252bfec22f191e572ea6999a7a364301662f1f293faac")
        << reply.xml.size();

    sql("DROP TABLE App_FirewallOptions");
    sql("DROP TABLE APP_ClientGroup");
    auto failed =
        answer<Api::GetTopologyRelevantPropsForAllClientGroups>("onMsgGetTopologyRelevantPropsForAllClientGroups");
    // A failed read leaves the list unset, whereas the empty table at the start of this test gave
    // a list that was present and empty.
    EXPECT_FALSE(failed.isSet(Props::clientGroups));
    EXPECT_EQ(failed.getObjectAccessor<Api::GenericResp>(false, Props::response)
                  ->getstring(Api::GenericRespFields::errorString),
              "no such table: APP_ClientGroup");
}

}  // namespace firewall_lists_test
