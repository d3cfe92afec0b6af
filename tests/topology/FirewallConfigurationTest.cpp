#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "tests/support/FirewallFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace firewall_configuration_test {

namespace Resp = EVGui::GetFirewallConfigRespFields;
namespace Req = EVGui::SetFirewallConfigReqFields;
namespace Options = EVGui::FirewallOptionsFields;

EVGui::ClientDetail detail(bool isClient, int id) {
    EVGui::ClientDetail d;
    d.setint64(EVGui::ClientDetailFields::isClient, isClient ? 1 : 0);
    d.setint64(EVGui::ClientDetailFields::id, id);
    return d;
}

EVGui::ClientDetail named(bool isClient, int id, const std::string& name) {
    EVGui::ClientDetail d = detail(isClient, id);
    d.setstring(EVGui::ClientDetailFields::name, name);
    return d;
}

EVGui::RestrictionTo restriction(bool isClient, int id, int type) {
    EVGui::RestrictionTo r;
    r.setObjectAccessor(EVGui::RestrictionToFields::entity, detail(isClient, id));
    r.setint64(EVGui::RestrictionToFields::restrictionType, type);
    return r;
}

EVGui::FirewallOutGoingRoutes route(bool isClient, int id, int routeMarker) {
    EVGui::FirewallOutGoingRoutes r;
    r.setObjectAccessor(EVGui::FirewallOutGoingRoutesFields::entity, detail(isClient, id));
    EVGui::FireWallOutGoingRouteOptions options;
    options.setint64(routeMarker, 1, 1);
    r.setObjectAccessor(EVGui::FirewallOutGoingRoutesFields::routeOptions, options);
    return r;
}

// The options block as (isDMZ, port, keep-alive, init, SSL, lock-down).
std::vector<int64_t> optionValues(EVGui::GetFirewallConfigResp& response) {
    auto* o = response.getObjectAccessor<EVGui::FirewallOptions>(false, Resp::options);
    if (!o) return {};
    return {o->getint64(Options::isDMZ),
            o->getint64(Options::tunnelConnectionPort),
            o->getint64(Options::keepAliveSeconds),
            o->getint64(Options::tunnelInitSeconds),
            o->getint64(Options::forceSSL),
            o->getint64(Options::lockDown)};
}

// The fields of a configuration answer that are set, in field order.
std::vector<std::string> answeredFields(const EVGui::GetFirewallConfigResp& response) {
    const std::pair<const FkField*, const char*> fields[] = {
        {&Resp::restrictions, "restrictions"}, {&Resp::portRanges, "ports"}, {&Resp::options, "options"},
        {&Resp::outGoingRoutes, "routes"},     {&Resp::dmzList, "dmz"},      {&Resp::notConfigured, "unconfigured"}};
    std::vector<std::string> set;
    for (const auto& [field, name] : fields)
        if (response.isSet(*field)) set.push_back(name);
    return set;
}

class FirewallConfiguration : public FirewallFixture {
protected:
    void SetUp() override {
        FirewallFixture::SetUp();
        envelope->userId = 1;
    }

    EVGui::GetFirewallConfigResp get(bool isClient, int id) {
        EVGui::GetFirewallConfigReq request;
        request.setObjectAccessor(EVGui::GetFirewallConfigReqFields::entity, detail(isClient, id));
        XmlAnswer answer = callXml("onMsgGetFirewallConfiguration", request, envelope);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.decode<EVGui::GetFirewallConfigResp>();
    }

    // A whole configuration for the owner: restrictions to client 3 and group 21,
    // ports 8400-8410, a route to group 20, a DMZ options block.
    static EVGui::SetFirewallConfigReq configuration(bool isClient, int id) {
        EVGui::SetFirewallConfigReq request;
        request.setObjectAccessor(Req::entity, detail(isClient, id));
        request.setlistobject(Req::restrictions,
                              std::vector<EVGui::RestrictionTo>{restriction(true, 3, 1), restriction(false, 21, 2)});
        EVGui::PortRange ports;
        ports.setint64(EVGui::PortRangeFields::startPort, 8400);
        ports.setint64(EVGui::PortRangeFields::endPort, 8410);
        request.setlistobject(Req::portRanges, std::vector<EVGui::PortRange>{ports});
        request.setlistobject(Req::outGoingRoutes, std::vector<EVGui::FirewallOutGoingRoutes>{route(false, 20, 77)});
        EVGui::FirewallOptions options;
        options.setint64(Options::isDMZ, 5);
        options.setint64(Options::tunnelConnectionPort, 443);
        options.setint64(Options::keepAliveSeconds, 60);
        options.setint64(Options::tunnelInitSeconds, 10);
        options.setint64(Options::forceSSL, 1);
        options.setint64(Options::lockDown, 0);
        request.setObjectAccessor(Req::options, options);
        return request;
    }

    GenericFailure set(const EVGui::SetFirewallConfigReq& request) {
        XmlAnswer answer = callXml("onMsgSetFirewallConfiguration", request, envelope);
        return answer.failure();
    }

    static long long rowsOf(const char* owner) {
        const std::string where = std::string(" WHERE ") + owner;
        return number("SELECT (SELECT COUNT(*) FROM APP_Firewall" + where +
                      ") + (SELECT COUNT(*) FROM APP_FWPortRange" + where +
                      ") + (SELECT COUNT(*) FROM App_FWOutGoingRoutes" + where +
                      ") + (SELECT COUNT(*) FROM App_FirewallOptions" + where + ")");
    }

    Envelope envelope;
};

// The message layer's failures log the lines that name the code as Errorcode.
TEST_F(FirewallConfiguration, MessageLayerFailuresLogTheirLines) {
    const struct {
        const char* handler;
        bool failInitialize;
        const char* lineEnd;
    } cases[] = {
        {"onMsgGetFirewallConfiguration", true, "] returned from FkMessageBase::Initialize."},
        {"onMsgGetFirewallConfiguration", false, "] returned from unserialize."},
        {"onMsgSetFirewallConfiguration", true, "] returned from FkMessageBase::Initialize."},
        {"onMsgSetFirewallConfiguration", false, "] returned from unserialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + c.lineEnd);
        const MessageLayerFailure failure = callWithMessageLayerFailure(c.handler, envelope, c.failInitialize);
        EXPECT_TRUE(failure.logged("Errorcode [", c.lineEnd));
        EXPECT_EQ(failure.answer.failure().first, 1);
    }
}

TEST_F(FirewallConfiguration, SetReadsBackWithNamesAndTheDmzList) {
    for (bool isClient : {true, false}) {
        const int id = isClient ? 5 : 23;
        ASSERT_EQ(set(configuration(isClient, id)), (GenericFailure{0, ""}));
        EVGui::GetFirewallConfigResp response = get(isClient, id);
        EXPECT_EQ(response.getint64(Resp::notConfigured), 0);
        EXPECT_FALSE(response.isSet(Resp::inheritedGroupName));
        auto* restrictions = response.getlistobject<EVGui::RestrictionTo>(Resp::restrictions, false);
        ASSERT_NE(restrictions, nullptr);
        ASSERT_EQ(restrictions->size(), 2u);
        auto* first =
            (*restrictions)[0].getObjectAccessor<EVGui::ClientDetail>(false, EVGui::RestrictionToFields::entity);
        EXPECT_EQ(first->getstring(EVGui::ClientDetailFields::name), "web01");
        auto* second =
            (*restrictions)[1].getObjectAccessor<EVGui::ClientDetail>(false, EVGui::RestrictionToFields::entity);
        EXPECT_EQ(*second, named(false, 21, "Windows"));
        EXPECT_EQ((*restrictions)[1].getint64(EVGui::RestrictionToFields::restrictionType), 2);
        auto* ports = response.getlistobject<EVGui::PortRange>(Resp::portRanges, false);
        ASSERT_EQ(ports->size(), 1u);
        EXPECT_EQ((*ports)[0].getint64(EVGui::PortRangeFields::endPort), 8410);
        auto* routes = response.getlistobject<EVGui::FirewallOutGoingRoutes>(Resp::outGoingRoutes, false);
        ASSERT_EQ(routes->size(), 1u);
        EVGui::FirewallOutGoingRoutes expected = route(false, 20, 77);
        expected.setObjectAccessor(EVGui::FirewallOutGoingRoutesFields::entity, named(false, 20, "Web servers"));
        EXPECT_EQ((*routes)[0], expected);
        EXPECT_EQ(optionValues(response), (std::vector<int64_t>{1, 443, 60, 10, 1, 0}));
    }
    // Both owners are DMZ proxies; the list holds every one, the entity too.
    auto dmz = *get(true, 6).getlistobject<EVGui::ClientDetail>(Resp::dmzList, false);
    EXPECT_EQ(dmz, (std::vector<EVGui::ClientDetail>{named(true, 5, "db01"), named(false, 23, "Empty")}));

    // A set replaces the whole configuration.
    EVGui::SetFirewallConfigReq smaller;
    smaller.setObjectAccessor(Req::entity, detail(true, 5));
    smaller.setlistobject(Req::restrictions, std::vector<EVGui::RestrictionTo>{restriction(true, 4, 3)});
    ASSERT_EQ(set(smaller), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Firewall WHERE clientId = 5"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_FWPortRange WHERE clientId = 5"), 0);
}

// A client's and a group's configuration set and read back, whole, with each
// of their reads denied in turn.
TEST_F(FirewallConfiguration, EachReadDeniedInTurn) {
    const auto setting = [this](bool isClient, int id) {
        return [this, isClient, id] {
            const XmlAnswer answer = callXml("onMsgSetFirewallConfiguration", configuration(isClient, id), envelope);
            return xmlAnswerText(answer.result, answer.xml);
        };
    };
    const auto reading = [this](bool isClient, int id) {
        return [this, isClient, id] {
            EVGui::GetFirewallConfigReq request;
            request.setObjectAccessor(EVGui::GetFirewallConfigReqFields::entity, detail(isClient, id));
            const XmlAnswer answer = callXml("onMsgGetFirewallConfiguration", request, envelope);
            return xmlAnswerText(answer.result, answer.xml);
        };
    };
    ASSERT_EQ(set(configuration(false, 23)), (GenericFailure{0, ""}));
    each_read_denied::expectEachReadDenied("a client's configuration set", setting(true, 5),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_FWPortRange id=2 clientId=5 clientGroupId=0 startPort=8400 endPort=8410
+ APP_Firewall id=3 clientId=5 clientGroupId=0 forClientId=3 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=4 clientId=5 clientGroupId=0 forClientId=0 forClientGroupId=21 restrictionType=2 flag=0
+ App_FWOutGoingRoutes id=2 clientId=5 clientGroupId=0 forClientId=0 forClientGroupId=20 fwOutGoingRouteOptions=<EVGui_FireWallOutGoingRouteOptions f1_1="77" /> flag=0
+ App_FirewallOptions id=2 clientId=5 clientGroupId=0 isDMZ=1 tunnelconnectionPort=443 keepAliveSeconds=60 tunnelInitSeconds=10 foreceSSL=1 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties= flag=0
records: none
)"},
                                            {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"}});
    each_read_denied::expectEachReadDenied("a group's configuration set", setting(false, 20),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_FWPortRange id=2 clientId=0 clientGroupId=20 startPort=8400 endPort=8410
+ APP_Firewall id=3 clientId=0 clientGroupId=20 forClientId=3 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=4 clientId=0 clientGroupId=20 forClientId=0 forClientGroupId=21 restrictionType=2 flag=0
+ App_FWOutGoingRoutes id=2 clientId=0 clientGroupId=20 forClientId=0 forClientGroupId=20 fwOutGoingRouteOptions=<EVGui_FireWallOutGoingRouteOptions f1_1="77" /> flag=0
+ App_FirewallOptions id=2 clientId=0 clientGroupId=20 isDMZ=1 tunnelconnectionPort=443 keepAliveSeconds=60 tunnelInitSeconds=10 foreceSSL=1 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties= flag=0
records: none
)"},
                                            {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"}});
    each_read_denied::expectEachReadDenied("a group's configuration read", reading(false, 23),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp notConfigured="0">
  <restrictions restrictionType="1">
    <entity isClient="1" id="3" name="web01" />
  </restrictions>
  <restrictions restrictionType="2">
    <entity isClient="0" id="21" name="Windows" />
  </restrictions>
  <portRanges startPort="8400" endPort="8410" />
  <options isDMZ="1" tunnelConnectionPort="443" keepAliveSeconds="60" tunnelInitSeconds="10" forceSSL="1" lockDown="0" bindOpenPortsOnly="0" />
  <outGoingRoutes>
    <entity isClient="0" id="20" name="Web servers" />
    <routeOptions f1_1="77" />
  </outGoingRoutes>
  <dmzList isClient="0" id="23" name="Empty" />
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)"},
                                            {1, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp />
rows: none
records: none
)"},
                                            {5, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp>
  <restrictions restrictionType="1">
    <entity isClient="1" id="3" name="web01" />
  </restrictions>
  <restrictions restrictionType="2">
    <entity isClient="0" id="21" name="Windows" />
  </restrictions>
  <portRanges startPort="8400" endPort="8410" />
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)"},
                                            {7, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp>
  <restrictions restrictionType="1">
    <entity isClient="1" id="3" name="web01" />
  </restrictions>
  <restrictions restrictionType="2">
    <entity isClient="0" id="21" name="Windows" />
  </restrictions>
  <portRanges startPort="8400" endPort="8410" />
  <outGoingRoutes>
    <entity isClient="0" id="20" name="Web servers" />
    <routeOptions f1_1="77" />
  </outGoingRoutes>
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)"},
                                            {8, 9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp>
  <restrictions restrictionType="1">
    <entity isClient="1" id="3" name="web01" />
  </restrictions>
  <restrictions restrictionType="2">
    <entity isClient="0" id="21" name="Windows" />
  </restrictions>
  <portRanges startPort="8400" endPort="8410" />
  <options isDMZ="1" tunnelConnectionPort="443" keepAliveSeconds="60" tunnelInitSeconds="10" forceSSL="1" lockDown="0" bindOpenPortsOnly="0" />
  <outGoingRoutes>
    <entity isClient="0" id="20" name="Web servers" />
    <routeOptions f1_1="77" />
  </outGoingRoutes>
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)"}});
    const std::string kGetMember1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp restrictions="" portRanges="" outGoingRoutes="" notConfigured="1">
  <options isDMZ="0" tunnelConnectionPort="0" keepAliveSeconds="180" tunnelInitSeconds="30" forceSSL="0" lockDown="1" />
  <dmzList isClient="0" id="23" name="Empty" />
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)";
    each_read_denied::expectEachReadDenied("a member's configuration read", reading(true, 3),
                                           {{0, 0, kGetMember1},
                                            {1, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp />
rows: none
records: none
)"},
                                            {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp restrictions="" portRanges="" />
rows: none
records: none
)"},
                                            {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp restrictions="" portRanges="" outGoingRoutes="" />
rows: none
records: none
)"},
                                            {5, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetFirewallConfigResp restrictions="" portRanges="" outGoingRoutes="">
  <options isDMZ="0" tunnelConnectionPort="0" keepAliveSeconds="180" tunnelInitSeconds="30" forceSSL="0" lockDown="1" />
</EVGui_GetFirewallConfigResp>
rows: none
records: none
)"},
                                            {7, 11, kGetMember1}});
}

TEST_F(FirewallConfiguration, UnconfiguredOwnersAnswerTheDefaultsAndTheirInheritance) {
    struct Case {
        const char* what;
        bool isClient;
        int id;
        std::vector<int64_t> options;
        const char* inherited;
    };
    // Group 21 has a configuration of its own; client 5 is its member.
    sql("INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (21, 1, 2)");
    // Group 20's only rows belong to other writers: it counts as unconfigured.
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (20, 3, 1, 4)");
    const Case cases[] = {
        {"a client inheriting", true, 5, {0, 0, 180, 30, 0, 1}, "Windows"},
        {"a client of unconfigured groups", true, 3, {0, 0, 180, 30, 0, 1}, nullptr},
        {"the central server", true, 2, {0, 0, 180, 30, 0, 0}, nullptr},
        {"a group", false, 23, {0, 0, 180, 30, 0, 0}, nullptr},
        {"a group with other writers' rows only", false, 20, {0, 0, 180, 30, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        EVGui::GetFirewallConfigResp response = get(c.isClient, c.id);
        EXPECT_EQ(response.getint64(Resp::notConfigured), 1) << c.what;
        EXPECT_EQ(optionValues(response), c.options) << c.what;
        EXPECT_EQ(response.isSet(Resp::inheritedGroupName), c.inherited != nullptr) << c.what;
        if (c.inherited) {
            EXPECT_EQ(response.getstring(Resp::inheritedGroupName), c.inherited) << c.what;
        }
    }

    // A client with a configuration of its own names no group, though its group has one.
    ASSERT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""}));
    EXPECT_FALSE(get(true, 5).isSet(Resp::inheritedGroupName));

    // A set on group 20 keeps the other writers' row; the inherit flag drops
    // a client's own configuration.
    ASSERT_EQ(set(configuration(false, 20)), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Firewall WHERE clientGroupId = 20 AND flag = 4"), 1);
    ASSERT_EQ(set(configuration(true, 3)), (GenericFailure{0, ""}));
    EVGui::SetFirewallConfigReq inherit;
    inherit.setObjectAccessor(Req::entity, detail(true, 3));
    inherit.setint64(Req::inherit, 1);
    ASSERT_EQ(set(inherit), (GenericFailure{0, ""}));
    EXPECT_EQ(rowsOf("clientId = 3"), 0);
    EXPECT_EQ(get(true, 3).getstring(Resp::inheritedGroupName), "Web servers");
}

TEST_F(FirewallConfiguration, AGroupWithSeveralRowsIsInherited) {
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (20, 5, 1, 0), "
        "(20, 6, 1, 0)");
    EXPECT_EQ(get(true, 3).getstring(Resp::inheritedGroupName), "Web servers");
}

TEST_F(FirewallConfiguration, SetWithoutOptionsKeepsTheDefaultProtection) {
    EVGui::SetFirewallConfigReq request;
    request.setObjectAccessor(Req::entity, detail(true, 4));
    ASSERT_EQ(set(request), (GenericFailure{0, ""}));
    EVGui::GetFirewallConfigResp response = get(true, 4);
    EXPECT_EQ(response.getint64(Resp::notConfigured), 0);
    EXPECT_EQ(optionValues(response), (std::vector<int64_t>{0, 0, 180, 30, 0, 1}));
}

TEST_F(FirewallConfiguration, FailedSetsLeaveThePreviousConfiguration) {
    ASSERT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""}));
    const long long before = rowsOf("clientId = 5");

    // The third restriction fails to insert: everything rolls back.
    sql("CREATE TRIGGER third_fails BEFORE INSERT ON APP_Firewall WHEN NEW.restrictionType = 9 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EVGui::SetFirewallConfigReq failing = configuration(true, 5);
    failing.setlistobject(
        Req::restrictions,
        std::vector<EVGui::RestrictionTo>{restriction(true, 3, 1), restriction(true, 4, 1), restriction(true, 6, 9)});
    EXPECT_EQ(set(failing), (GenericFailure{1, ""}));
    EXPECT_EQ(rowsOf("clientId = 5"), before);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Firewall WHERE clientId = 5 AND forClientId = 4"), 0);

    // A user who may not manage the client changes nothing.
    envelope->userId = 10;
    EXPECT_EQ(set(configuration(true, 3)).first, 1);
    EXPECT_EQ(rowsOf("clientId = 3"), 0);
    EXPECT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""})) << "alice manages client 5";
}

// Three hundred DMZ proxies, clients and groups interleaved, beside owners
// that are no proxy: names that need escaping, one longer than its field
// (kept to the last whole character within it). The reply is the one the
// read answered when it named each proxy on its own (its digest), also when
// a proxy group is gone (the read stops).
TEST_F(FirewallConfiguration, ASeededDmzListNamesEveryProxy) {
    std::string longName = "long";
    for (int i = 0; i < 300; ++i) longName += "\u00e9";
    for (int i = 0; i < 300; ++i) {
        const bool isClient = i % 3 != 0;
        const int id = isClient ? 1000 + i : 500 + i;
        const std::string name = i == 7 ? longName : "dmz " + std::to_string(i) + (i % 11 == 0 ? " <a & \"b\">" : "");
        sql(isClient ? "INSERT INTO APP_Client (id, name) VALUES (?1, ?2)"
                     : "INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)",
            {id, name});
        sql(isClient ? "INSERT INTO App_FirewallOptions (clientId, isDMZ, extendedProperties) VALUES (?1, ?2, '')"
                     : "INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, extendedProperties) VALUES (?1, ?2, '')",
            {id, i % 10 == 9 ? 0 : 1});
    }
    struct Case {
        const char* name;
        const char* change;
        const char* digest;
    } cases[] = {
        {"every proxy named", "", "bc25a540de51555fc414074350800a9c1a8e00031a4036679c7327bc239ab876"},
        {"a proxy group gone", "DELETE FROM APP_ClientGroup WHERE id = 650",
         "9b7fb43708a8b74145672ae7652e8f361ac40889bae95b52a94d48c4a52432de"},
    };
    for (const Case& c : cases) {
        if (*c.change) sql(c.change);
        EVGui::GetFirewallConfigReq request;
        request.setObjectAccessor(EVGui::GetFirewallConfigReqFields::entity, detail(true, 1001));
        const XmlAnswer answer = callXml("onMsgGetFirewallConfiguration", request, envelope);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.name << " " << answer.xml.size();
    }
}

TEST_F(FirewallConfiguration, StoredRoutesAndBrokenReads) {
    // A route without options answers empty options; one to a deleted group keeps its id.
    sql("INSERT INTO App_FWOutGoingRoutes (clientId, forClientGroupId, fwOutGoingRouteOptions, flag) VALUES "
        "(6, 99, NULL, 0)");
    EVGui::GetFirewallConfigResp response = get(true, 6);
    auto* routes = response.getlistobject<EVGui::FirewallOutGoingRoutes>(Resp::outGoingRoutes, false);
    ASSERT_EQ(routes->size(), 1u);
    auto* target =
        (*routes)[0].getObjectAccessor<EVGui::ClientDetail>(false, EVGui::FirewallOutGoingRoutesFields::entity);
    EXPECT_EQ(target->getint64(EVGui::ClientDetailFields::id), 99);
    EXPECT_TRUE((*routes)[0].isSet(EVGui::FirewallOutGoingRoutesFields::routeOptions));

    // Options that do not decode answer the decode failure.
    sql("UPDATE App_FWOutGoingRoutes SET fwOutGoingRouteOptions = '<broken'");
    XmlAnswer broken = [&] {
        EVGui::GetFirewallConfigReq request;
        request.setObjectAccessor(EVGui::GetFirewallConfigReqFields::entity, detail(true, 6));
        return callXml("onMsgGetFirewallConfiguration", request, envelope);
    }();
    EXPECT_EQ(broken.failure(), (GenericFailure{1, "XML Message unserialization failed."}));

    // A restriction naming a client that is gone ends the read with nothing filled in.
    sql("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType) VALUES (4, 404, 1)");
    EVGui::GetFirewallConfigResp empty = get(true, 4);
    EXPECT_FALSE(empty.isSet(Resp::restrictions));
    EXPECT_FALSE(empty.isSet(Resp::notConfigured));
}

// A read that fails, or a restriction whose other side is gone, ends the
// read: the answer holds the steps complete before it, code 0.
TEST_F(FirewallConfiguration, AReadThatBreaksOffAnswersTheStepsBeforeIt) {
    ASSERT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""}));
    const long long secondRestriction = number("SELECT MAX(rowid) FROM APP_Firewall WHERE clientId = 5");
    const std::vector<std::string> none, listsOnly{"restrictions", "ports"},
        allButOptions{"restrictions", "ports", "routes"};
    const struct {
        const char* name;
        const char* table;  // fails from `fromRowid`; none: a restriction to group 99, which is gone
        long long fromRowid;
        std::vector<std::string> answered;
    } cases[] = {
        {"a restriction to a group that is gone", nullptr, 0, none},
        {"the second restriction", "APP_Firewall", secondRestriction, none},
        {"a restriction's group name", "APP_ClientGroup", FailingRead::kNoTable, none},
        {"the port ranges", "APP_FWPortRange", 1, none},
        {"the outgoing routes", "App_FWOutGoingRoutes", FailingRead::kNoTable, listsOnly},
        {"the options", "App_FirewallOptions", 1, allButOptions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FailingRead> broken;
        if (c.table)
            broken.emplace(c.table, c.fromRowid);
        else
            sql("INSERT INTO APP_Firewall (clientId, forClientGroupId, restrictionType) VALUES (5, 99, 1)");
        EXPECT_EQ(answeredFields(get(true, 5)), c.answered);
        if (!c.table) sql("DELETE FROM APP_Firewall WHERE forClientGroupId = 99");
    }
    EXPECT_EQ(answeredFields(get(true, 5)),
              (std::vector<std::string>{"restrictions", "ports", "options", "routes", "dmz", "unconfigured"}));
}

// A delete or an insert that fails answers code 1 and leaves the previous
// configuration: the inherit request only deletes, a first configuration only inserts.
TEST_F(FirewallConfiguration, AFailedWriteKeepsThePreviousConfiguration) {
    ASSERT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""}));
    EVGui::SetFirewallConfigReq inherit;
    inherit.setObjectAccessor(Req::entity, detail(true, 5));
    inherit.setint64(Req::inherit, 1);
    const struct {
        const char* table;
        const EVGui::SetFirewallConfigReq request;
    } cases[] = {
        {"APP_Firewall", inherit},
        {"App_FWOutGoingRoutes", inherit},
        {"App_FirewallOptions", inherit},
        {"APP_FWPortRange", inherit},
        {"APP_FWPortRange", configuration(true, 3)},
        {"App_FWOutGoingRoutes", configuration(true, 3)},
        {"App_FirewallOptions", configuration(true, 3)},
    };
    for (const auto& c : cases) {
        const WriteFault fault = WriteFault::at(FaultAt::First, c.table, 1);
        SCOPED_TRACE(fault.name + (c.request.getint64(Req::inherit) ? " by an inherit request" : " by a first set"));
        const auto [answer, changes] = changesUnderFault(
            fault, dbPath(), [&] { return callXml("onMsgSetFirewallConfiguration", c.request, envelope); });
        EXPECT_EQ(answer.failure(), (GenericFailure{1, ""}));
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

// An id that can name no entity, the owner's or another side's, is refused
// before anything is written.
TEST_F(FirewallConfiguration, IdsThatNameNoEntityAreRefused) {
    ASSERT_EQ(set(configuration(true, 5)), (GenericFailure{0, ""}));
    struct Case {
        const char* name;
        EVGui::SetFirewallConfigReq request;
    };
    EVGui::SetFirewallConfigReq restricted = configuration(true, 5), routed = configuration(false, 21);
    restricted.setlistobject(Req::restrictions, std::vector<EVGui::RestrictionTo>{restriction(true, -1, 1)});
    EVGui::FirewallOutGoingRoutes farRoute = route(true, 3, 77);
    farRoute.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::FirewallOutGoingRoutesFields::entity)
        ->setint64(EVGui::ClientDetailFields::id, 4294967295LL);
    routed.setlistobject(Req::outGoingRoutes, std::vector<EVGui::FirewallOutGoingRoutes>{farRoute});
    const Case cases[] = {
        {"the owner -1", configuration(true, -1)},
        {"the owner group -1", configuration(false, -1)},
        {"a restriction to -1", restricted},
        {"a route to 4294967295", routed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowChanges changes = changesBy([&] { EXPECT_EQ(set(c.request).first, 1); });
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

}  // namespace firewall_configuration_test
