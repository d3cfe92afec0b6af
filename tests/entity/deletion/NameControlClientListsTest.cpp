// The name-control client list and the Documentum client list.

#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "platform/base/KZDate.h"
#include "platform/log/EvDebug.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/Seeds.h"

namespace name_control_client_lists_test {

class NameControlClientLists : public BrowseFixture {
protected:
    XmlAnswer nameControl(uint32_t user) {
        Envelope env;
        env->userId = user;
        return callXmlText("onMsgGetClientListForNameControl", "<EVGui_GetClientForNameControlReq />", env);
    }
    XmlAnswer documentum(long long instance, long long pointInTime) {
        Jov::GetDocumentumClientReq request;
        namespace R = Jov::GetDocumentumClientReqFields;
        request.setint64(R::clientId, 5);
        request.setint64(R::appTypeId, 128);
        request.setint64(R::instanceId, instance);
        request.setint64(R::pointInTime, pointInTime);
        Envelope env;
        return callXml("onMsgGetDocumentumClientList", request, env);
    }
    static std::vector<std::pair<int64_t, std::string>> clientsOf(const XmlAnswer& answer) {
        auto response = answer.decode<Jov::GetDocumentumClientResp>();
        std::vector<std::pair<int64_t, std::string>> out;
        if (auto* list = response.getlistobject<Jov::IdName>(Jov::GetDocumentumClientRespFields::clients, false))
            for (const auto& c : *list)
                out.emplace_back(c.getint64(Jov::IdNameFields::id), c.getstring(Jov::IdNameFields::name));
        return out;
    }
};

TEST_F(NameControlClientLists, ClientsWithTheirDomains) {
    seedClient(2, "server").host("server.lan");
    seedClient(30, "numeric").host("10.0.0.5");
    seedClient(31, "bare").host("12345");
    seedClient(32, "dotted").host(".x");
    seedClient(33, "unnamed");
    XmlAnswer answer = nameControl(kAdmin);
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::GetClientForNameControlResp>();
    auto* error =
        response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetClientForNameControlRespFields::errorInfo);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), 1);
    auto* clients = response.getlistobject<EVGui::Client>(EVGui::GetClientForNameControlRespFields::clients, false);
    ASSERT_NE(clients, nullptr);
    std::map<int64_t, std::string> domains;
    for (const auto& c : *clients)
        domains[c.getint64(EVGui::ClientFields::clientId)] = c.getstring(EVGui::ClientFields::domain);
    EXPECT_EQ(domains.count(2), 0u) << "the server's own client is left out";
    EXPECT_EQ(domains[5], "lan");
    EXPECT_EQ(domains[30], "") << "an IPv4 network name";
    EXPECT_EQ(domains[31], "") << "digits to the end";
    EXPECT_EQ(domains[32], "") << "the first character a dot";
    ASSERT_EQ(domains.count(33), 1u);
    EXPECT_EQ(domains[33], "") << "a network name as long as its domain";

    auto refused = nameControl(kAlice).decode<EVGui::GetClientForNameControlResp>();
    auto* refusal =
        refused.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::GetClientForNameControlRespFields::errorInfo);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getint64(EVGui::ErrorInfoFields::errorCode), 0);
    EXPECT_FALSE(refusal->getstring(EVGui::ErrorInfoFields::errorString).empty());
    EXPECT_EQ(refused.getlistobject<EVGui::Client>(EVGui::GetClientForNameControlRespFields::clients, false), nullptr);
}

// The list's whole answer as the procedure hands its rows over one by one:
// every client in row order but the server's own, and a read that breaks off
// after clients were listed answers the failure alone, logged with its code.
TEST_F(NameControlClientLists, TheAnswerFollowsTheRowsAsTheyAreRead) {
    const std::string failing = " UNION ALL SELECT abs(-9223372036854775807 - 1), '', '', '', '', 0, 0, 0";
    const std::string declaration = "<?xml version='1.0' encoding='UTF-8'?>";
    const struct {
        const char* what;
        std::string rows;
        std::string answer;
        std::vector<std::string> logged;
    } cases[] = {
        {"clients listed in row order",
         "SELECT 7, 'a&b<c>\"d''e', '10.0.0.5', 'h\t1', '0.0.5', 8400, 8401, 3 UNION ALL "
         "SELECT 2, 'server', 'server.lan', '', 'lan', 0, 0, 0 UNION ALL "
         "SELECT 5, '', 'alpha.lan', '', 'lan', -1, 2147483647, 0",
         declaration +
             "<EVGui_GetClientForNameControlResp><errorInfo errorCode=\"1\" />"
             "<clients clientId=\"7\" clientName=\"a&amp;b&lt;c&gt;&quot;d&apos;e\" networkName=\"10.0.0.5\" "
             "hostName=\"h&#9;1\" domain=\"\" clientServicePort=\"8400\" evMgrPort=\"8401\" migratedClient=\"1\" />"
             "<clients clientId=\"5\" clientName=\"\" networkName=\"alpha.lan\" hostName=\"\" domain=\"lan\" "
             "clientServicePort=\"-1\" evMgrPort=\"2147483647\" migratedClient=\"0\" />"
             "</EVGui_GetClientForNameControlResp>",
         {}},
        {"network names numeric up to their domains, with no dot",
         "SELECT 8, 'n8', '123x', '', 'x', 0, 0, 0 UNION ALL SELECT 9, 'n9', '12ax', '', 'x', 0, 0, 0",
         declaration + "<EVGui_GetClientForNameControlResp><errorInfo errorCode=\"1\" />"
                       "<clients clientId=\"8\" clientName=\"n8\" networkName=\"123x\" hostName=\"\" domain=\"\" "
                       "clientServicePort=\"0\" evMgrPort=\"0\" migratedClient=\"0\" />"
                       "<clients clientId=\"9\" clientName=\"n9\" networkName=\"12ax\" hostName=\"\" domain=\"x\" "
                       "clientServicePort=\"0\" evMgrPort=\"0\" migratedClient=\"0\" />"
                       "</EVGui_GetClientForNameControlResp>",
         {}},
        {"only the server's own client",
         "SELECT 2, 'server', 'server.lan', '', 'lan', 0, 0, 0",
         declaration + "<EVGui_GetClientForNameControlResp clients=\"\"><errorInfo errorCode=\"1\" />"
                       "</EVGui_GetClientForNameControlResp>",
         {}},
        {"a read failing after two clients",
         "SELECT 7, 'beta', 'beta.lan', '', 'lan', 0, 0, 0 UNION ALL "
         "SELECT 5, 'alpha', 'alpha.lan', '', 'lan', 0, 0, 0" +
             failing,
         declaration +
             "<EVGui_GetClientForNameControlResp><errorInfo errorCode=\"0\" errorString=\"integer overflow\" />"
             "</EVGui_GetClientForNameControlResp>",
         {"Error [1] return from onMsgGetClientListForNameControl"}},
        {"a read failing at once",
         "SELECT 0, '', '', '', '', 0, 0, 0 WHERE 0" + failing,
         declaration +
             "<EVGui_GetClientForNameControlResp><errorInfo errorCode=\"0\" errorString=\"integer overflow\" />"
             "</EVGui_GetClientForNameControlResp>",
         {"Error [1] return from onMsgGetClientListForNameControl"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplacedProcedure rows("AppGetClientListForNameControl", [&c](ProcedureCall& call, std::string* error) {
            if (int status = call.stream(c.rows, {}, nullptr)) return *error = call.error(), status;
            return 0;
        });
        forgetRecords();
        EvLogCapture log;
        const XmlAnswer answer = nameControl(kAdmin);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.answer);
        std::vector<std::string> errors;
        for (const EvLogLine& line : log.lines())
            if (line.level == 1) errors.push_back(line.tag + " " + line.text);
        std::vector<std::string> expected;
        for (const std::string& line : c.logged) expected.push_back("onMsgGetClientListForNameControl " + line);
        EXPECT_EQ(errors, expected);
        EXPECT_TRUE(recordedEvents().empty());
        EXPECT_TRUE(recordedAudits().empty());
        EXPECT_TRUE(recordedAlerts().empty());
    }
}

TEST_F(NameControlClientLists, DocumentumClientsNowAndAtAPointInTime) {
    seedInstance(40, "docs");
    seedBackupSet(41, "defaultBackupSet").status(8);
    seedSubclient(5, 128, 40, 41, "default").id(42);
    Instance(40).setProperty(ApplProperty("SA List", ApplProperty::kText, "6\tsa\t/p\n5\tsa2\t/q", 0));
    Instance(40).setProperty(ApplProperty("FTI List", ApplProperty::kText, "6\tfti\ta", 0));
    EXPECT_EQ(clientsOf(documentum(40, 0)), (std::vector<std::pair<int64_t, std::string>>{{6, "beta"}, {5, "alpha"}}))
        << "each client once";

    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(42, 'SA List', 1, '5\tsa\t/p', 100, 200), (42, 'SA List', 1, '6\tsa\t/p', 200, 0)");
    EXPECT_EQ(clientsOf(documentum(40, 150)), (std::vector<std::pair<int64_t, std::string>>{{5, "alpha"}}))
        << "as the subclient recorded it then";

    Envelope env;
    XmlAnswer unreadable = callXmlText("onMsgGetDocumentumClientList", "<Jov_GetDocumentumClientReq", env);
    EXPECT_EQ(unreadable.result, 0);
    EXPECT_EQ(unreadable.failure().first, 1);
}

// The list at a point in time with each of its reads denied in turn: a
// subclient that cannot be read answers the failure of its read.
TEST_F(NameControlClientLists, DocumentumClientsAtAPointInTimeWithEachReadDenied) {
    seedInstance(40, "docs");
    seedBackupSet(41, "defaultBackupSet").status(8);
    seedSubclient(5, 128, 40, 41, "default").id(42);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(42, 'SA List', 1, '5\tsa\t/p', 100, 200), (42, 'SA List', 1, '6\tsa\t/p', 200, 0)");
    DeniedReadsSweep sweep;
    EXPECT_EQ(sweep.everyRead([&] {
        const XmlAnswer answer = documentum(40, 150);
        return xmlAnswerText(answer.result, answer.xml);
    }),
              R"(whole, 8 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetDocumentumClientResp>
  <clients id="5" name="alpha" />
</Jov_GetDocumentumClientResp>
rows: none
records: none
read 1 APP_Application:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" />
rows: none
records: none
read 2 APP_Application: as the whole run
read 3 APP_InstanceName: as the whole run
read 4 APP_Application:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" />
rows: none
records: none
read 5 APP_InstanceName: as read 4 APP_Application
read 6 APP_Application:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_GetDocumentumClientResp clients="" />
rows: none
records: none
read 7 APP_SubClientProp: as read 6 APP_Application
read 8 APP_Client: the whole run but
  -   <clients id="5" name="alpha" />
  +   <clients id="5" name="" />
)");
}

}  // namespace name_control_client_lists_test
