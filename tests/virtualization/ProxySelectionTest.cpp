#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace proxy_selection_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

// Candidates (platform 2 unless said otherwise):
//   2 win16     Windows, release 16, package 713, agents 33 and 22
//   3 lin713    Unix, 16, package 713, agent 29
//   4 lin1136   Unix, 16, package 1136 alone
//   5 linmono   Unix, 16, package 1136 and Mono installed
//   6 linapp    Unix, 16, package 1136 and an appliance type
//   7 win15     Windows, 15, package 713, agents 1 and 81
//   8 win14     Windows, 14, package 713
//   9 noplat    Windows, 16, package 713, platform 1 only
//  11 lowunix   "unix" in lower case, 16, package 713, agent 22
// Clients served: 1 vs16 (Windows, 16), 13 vs15, 14 vs14 (no operating
// system), 10 filer (system 16, release 16), 12 sap (Windows, 15).
// Agents 33 and 1 share group 7. User 10 sees client 3 only.
class ProxySelection : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        EVGui::RegisterSubsystem();
        KZGui::RegisterSubsystem();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
            "VALUES (10, 2, 2009, 3)");
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (13, 'R13'), (14, 'R14'), (15, 'R15'), (16, 'R16')");
        sql("INSERT INTO SimOperatingSystem (id, name, type) VALUES (100, 'Windows Server', 'Windows'), "
            "(101, 'Linux', 'Unix'), (102, 'Old Unix', 'unix')");
        seedClient(1, "vs16").release(16).os(100);
        seedClient(2, "win16").release(16).os(100);
        seedClient(3, "lin713").release(16).os(101);
        seedClient(4, "lin1136").release(16).os(101);
        seedClient(5, "linmono").release(16).os(101);
        seedClient(6, "linapp").release(16).os(101);
        seedClient(7, "win15").release(15).os(100);
        seedClient(8, "win14").release(14).os(100);
        seedClient(9, "noplat").release(16).os(100);
        seedClient(10, "filer").release(16).os(16);
        seedClient(11, "lowunix").release(16).os(102);
        seedClient(12, "sap").release(15).os(100);
        seedClient(13, "vs15").release(15).os(100);
        seedClient(14, "vs14").release(14);
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 2), (3, 2), (4, 2), (5, 2), (6, 2), "
            "(7, 2), (8, 2), (9, 1), (11, 2)");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 713, 1), (3, 713, 1), "
            "(4, 1136, 1), (5, 1136, 1), (6, 1136, 1), (7, 713, 1), (8, 713, 1), (9, 713, 1), (11, 713, 1)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal) VALUES "
            "(5, 'Mono Framework Installed', '1'), (4, 'Mono Framework Installed', '0')");
        sql("INSERT INTO MMEntityProp (EntityId, propertyName, intVal) VALUES (6, 'BrankelApplianceType', 2), "
            "(4, 'BrankelApplianceType', 0)");
        sql("INSERT INTO APP_AppTypeGroupAssoc (typeOfGroup, appGroupId, appTypeId) VALUES (1, 7, 33), (1, 7, 1), "
            "(1, 8, 29)");
        sql("INSERT INTO APP_Application (clientId, appTypeId) VALUES (2, 33), (2, 22), (3, 29), (7, 1), (7, 81), (11, "
            "22)");
    }

    // The console setting that admits every Unix client with package 1136.
    static void unixSetting(const std::string& value, int enabled = 1) {
        sql("INSERT INTO APP_AdvanceSettings (keyName, enabled, relativePath, value) VALUES "
            "('bEnableUnixProxyForVMWare', ?1, 'OstrandDB.Console', ?2)",
            {DbValue(static_cast<long long>(enabled)), DbValue(value)});
    }

    // The answer's code and the names of its proxies, in order.
    struct Proxies {
        long long code = -1;
        std::string text;
        std::vector<std::string> names;
    };
    Proxies ask(unsigned long appType, unsigned long clientId, int kind, uint32_t user = 1) {
        EVGui::GetProxyHostReq request;
        namespace Q = EVGui::GetProxyHostReqFields;
        request.setint64(Q::appTypeId, appType);
        request.setint64(Q::clientId, clientId);
        request.setint64(Q::requestKind, kind);
        envelope->userId = user;
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgGetProxyHost", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::GetProxyHostResp>();
        Proxies proxies;
        if (auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetProxyHostRespFields::error)) {
            proxies.code = error->getint64(EVGui::ErrorInfoFields::errorCode);
            if (error->isSet(EVGui::ErrorInfoFields::errorString))
                proxies.text = error->getstring(EVGui::ErrorInfoFields::errorString);
        }
        if (auto* list = response.getlistobject<EVGui::IdName>(EVGui::GetProxyHostRespFields::proxies, false))
            for (EVGui::IdName& proxy : *list) proxies.names.push_back(proxy.getstring(EVGui::IdNameFields::name));
        return proxies;
    }

    Envelope envelope;
};

using Names = std::vector<std::string>;

struct Case {
    const char* name;
    std::optional<std::string> setting;  // the console setting's value; none: absent
    unsigned long appType;
    unsigned long clientId;
    int kind;
    Names proxies;
};

const Names kUnixCapable{"win16", "lin713", "linmono", "linapp", "lowunix"};
const Names kAllUnix{"win16", "lin713", "lin1136", "linmono", "linapp", "lowunix"};

TEST_F(ProxySelection, EachBranchListsTheCandidatesOfItsCondition) {
    const Case cases[] = {
        {"no client: release 13 up, same agent group", {}, 1, 0, 0, {"win16", "win15"}},
        {"virtual server kind 6, setting absent", {}, 106, 1, 6, kUnixCapable},
        {"virtual server kind 6, setting holds another word", "yes", 106, 1, 6, kUnixCapable},
        {"virtual server kind 6, setting TRUE", "TRUE", 106, 1, 6, kAllUnix},
        {"virtual server kind 5 at release 16 follows kind 6", "true", 106, 1, 5, kAllUnix},
        {"virtual server kind 5 at release 15: package 713 only",
         "true",
         106,
         13,
         5,
         {"win16", "lin713", "win15", "lowunix"}},
        {"virtual server kind 1: at the client's release or above",
         {},
         106,
         13,
         1,
         {"win16", "lin713", "win15", "lowunix"}},
        {"virtual server at release 14: the same release only", {}, 106, 14, 0, {"win14"}},
        {"virtual server of a client that does not exist: its release is 0", {}, 106, 99, 0, {}},
        {"SAP HANA looks for Unix proxies from the client's release, exact text",
         {},
         135,
         12,
         0,
         {"lin713", "lin1136", "linmono", "linapp"}},
        {"SAP HANA without an operating system asks none",
         {},
         135,
         14,
         0,
         {"win16", "lin713", "lin1136", "linmono", "linapp", "win15", "win14", "lowunix"}},
        {"filer client, agent 64: Unix proxies", {}, 64, 10, 0, {"lin713", "lin1136", "linmono", "linapp"}},
        {"filer client, agent 1: Windows proxies", {}, 1, 10, 0, {"win16", "win15", "win14"}},
        {"Oracle RAC: Windows proxies with the Oracle agent", {}, 80, 1, 0, {"win16"}},
        {"SQL Server kind 3: release 15 up with the agent", {}, 81, 1, 3, {"win15"}},
        {"SQL Server other kinds: Windows at the client's release", {}, 81, 12, 0, {"win16", "win15"}},
        {"another agent: release 13 up on the client's system", {}, 40, 12, 0, {"win16", "win15", "win14"}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_AdvanceSettings");
        if (c.setting) unixSetting(*c.setting);
        const Proxies got = ask(c.appType, c.clientId, c.kind);
        EXPECT_EQ(got.code, 0) << c.name;
        EXPECT_EQ(got.names, c.proxies) << c.name;
    }
}

TEST_F(ProxySelection, ADisabledSettingCountsAsOff) {
    unixSetting("true", 0);
    EXPECT_EQ(ask(106, 1, 6).names, kUnixCapable);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetProxyHostResp>
  <error errorCode="0" />
  <proxies id="2" name="win16" />
  <proxies id="3" name="lin713" />
  <proxies id="5" name="linmono" />
  <proxies id="6" name="linapp" />
  <proxies id="11" name="lowunix" />
</EVGui_GetProxyHostResp>
rows: none
records: none
)");
}

TEST_F(ProxySelection, CandidatesTheCallerCannotSeeAreLeftOut) {
    EXPECT_EQ(ask(106, 1, 6, 10).names, Names{"lin713"});
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetProxyHostResp>
  <error errorCode="0" />
  <proxies id="3" name="lin713" />
</EVGui_GetProxyHostResp>
rows: none
records: none
)");
    const Proxies none = ask(1, 0, 0, 10);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetProxyHostResp proxies="">
  <error errorCode="0" />
</EVGui_GetProxyHostResp>
rows: none
records: none
)");
    EXPECT_EQ(none.code, 0);
    EXPECT_TRUE(none.names.empty());
}

TEST_F(ProxySelection, ADatabaseErrorDiscardsTheCandidatesCollected) {
    // Client 7's platform row fails to read once client 2 has been collected.
    sql("ALTER TABLE APP_Platform RENAME TO APP_PlatformRows");
    sql("CREATE VIEW APP_Platform AS SELECT clientId, CASE WHEN clientId = 7 THEN abs(clientId - 9223372036854775807 - "
        "8) "
        "ELSE platformType END AS platformType FROM APP_PlatformRows");
    const Proxies got = ask(1, 0, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetProxyHostResp>
  <error errorCode="1" errorString="integer overflow" />
</EVGui_GetProxyHostResp>
rows: none
records: none
log:
error EvAppMgr::onMsgGetProxyHost: Error [1] return from onMsgGetProxyHost
)");
    EXPECT_NE(got.code, 0);
    EXPECT_NE(got.text.find("overflow"), std::string::npos) << got.text;
    EXPECT_TRUE(got.names.empty());
}

// The served client's row cannot be read whole (its display name raises),
// while the candidate query passes over it: its release is not taken as 0.
TEST_F(ProxySelection, AClientWhoseReleaseCannotBeReadAnswersTheDatabaseFailure) {
    std::string columns;
    for (const std::string& name : column("SELECT name FROM pragma_table_info('APP_Client')"))
        columns += name == "displayName"
                       ? "CASE WHEN id IN (12, 13) THEN abs(-9223372036854775807 - 1 + 0 * id) ELSE displayName END "
                         "AS displayName, "
                       : name + ", ";
    sql("ALTER TABLE APP_Client RENAME TO APP_ClientRows");
    sql("CREATE VIEW APP_Client AS SELECT " + columns + "rowid AS rowid FROM APP_ClientRows");
    const struct {
        const char* name;
        unsigned long appType, clientId;
    } cases[] = {
        {"virtual server at release 15", 106, 13},
        {"SAP HANA from the client's release", 135, 12},
    };
    for (const auto& c : cases) {
        const Proxies got = ask(c.appType, c.clientId, 0);
        EXPECT_NE(got.code, 0) << c.name;
        EXPECT_NE(got.text.find("overflow"), std::string::npos) << c.name << ": " << got.text;
        EXPECT_TRUE(got.names.empty()) << c.name;
    }
}

TEST_F(ProxySelection, ARequestThatDoesNotDecodeAnswersTheConsoleFailure) {
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer = callXmlText("onMsgGetProxyHost", "<EVGui_GetProxyHostReq", envelope);
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error EvAppMgr::onMsgGetProxyHost: Error [32514] returned from unserialize.
)o");
}

}  // namespace proxy_selection_test
