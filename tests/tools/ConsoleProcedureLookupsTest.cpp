// The getting-started information and the DAG proxy clients: each answer is
// the text of its procedure, in the caller's view; a failed procedure is
// answered by a generic response.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console_procedure_lookups_test {

constexpr uint32_t kAdmin = 1, kDave = 13;  // dave owns client 7 and sees it alone

// The document after the XML declaration.
std::string document(const XmlAnswer& answer) {
    const size_t end = answer.xml.find("?>");
    return end == std::string::npos ? answer.xml : answer.xml.substr(end + 2);
}

// Client 5 and 7 run the Exchange database agent; 6 is a DAG pseudo client
// whose proxy is 5; 8 has only a deleted subclient of the agent, 9 is marked
// deleted and 11 runs another agent. 5, 6 and 7 are laptops.
class ConsoleProcedureLookups : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(5, "exch-b").host("b.example");
        seedClient(6, "dag").host("dag");
        seedClient(7, "exch-a").host("a.example");
        seedClient(8, "gone").host("g");
        seedClient(9, "deleted").host("d");
        seedClient(11, "files").host("f");
        sql("INSERT INTO APP_Application (clientId, appTypeId, subclientName, subclientStatus) VALUES "
            "(5, 53, 'default', 0), (6, 53, 'default', 0), (7, 53, 'default', 0), (8, 53, 'default', 4), "
            "(9, 53, 'default', 0), (11, 29, 'default', 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(6, 'DAG Client', '1', 0), (6, 'DAG Proxy Client', '5', 0), (9, 'Deleted', '1', 0)");
        sql("INSERT INTO APP_HJSLaptopClient (clientId) VALUES (5), (6), (7)");
        seedStoragePolicy(1, "sp1");
        seedStoragePolicy(2, "sp2");
        sql("INSERT INTO InvitedUsers (email) VALUES ('a@example.com')");
    }

    static XmlAnswer gettingStarted(uint32_t user, uint16_t locale) {
        Envelope envelope;
        envelope.console(user);
        envelope->setRequestValue(MessageInfo::makeRequestValue(locale, 0xFFFF));
        return callXmlText("onMsgGetTOVRAGettingStartedInfo", "<App_GetTOVRAGettingStartedInfoReq/>", envelope);
    }
    // The DAG's proxies as `user` asks for them; the header names `named`.
    static XmlAnswer proxies(uint32_t user, uint32_t named = 0) {
        App::GetDAGProxyClientsReq request;
        request.getObjectAccessor<KzEntities::ClientEntity>(true, App::GetDAGProxyClientsReqFields::dagClient)
            ->setint64(KzEntities::ClientEntityFields::clientId, 6);
        if (named)
            request.getProcessinginstructioninfo(true)
                ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
                ->setint64(KzEntities::UserEntityFields::id, named);
        Envelope envelope;
        envelope.console(user);
        return callXml("getDAGProxyClients", request, envelope);
    }
};

TEST_F(ConsoleProcedureLookups, GettingStartedCountsInTheCallersView) {
    struct Case {
        uint32_t user;
        uint16_t locale;
        std::string answer;
    };
    const Case cases[] = {
        {kAdmin, 1033,
         "<App_TOVRAGettingStartedInfo userId=\"1\" localeId=\"1033\" storagePolicies=\"2\" invitedUsers=\"1\" "
         "laptopUserGroups=\"0\" laptopClients=\"3\"/>"},
        {kDave, 0,
         "<App_TOVRAGettingStartedInfo userId=\"13\" localeId=\"0\" storagePolicies=\"2\" invitedUsers=\"1\" "
         "laptopUserGroups=\"0\" laptopClients=\"1\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const XmlAnswer answer = gettingStarted(c.user, c.locale);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(document(answer), c.answer) << "the sequence number never reaches the locale";
    }
}

TEST_F(ConsoleProcedureLookups, AFailedProcedureIsAGenericFailure) {
    sql("DROP TABLE InvitedUsers");
    const XmlAnswer started = gettingStarted(kAdmin, 0);
    EXPECT_EQ(started.result, -1);
    EXPECT_EQ(started.failure().first, -1);
    EXPECT_NE(started.failure().second.find("InvitedUsers"), std::string::npos) << started.xml;

    sql("DROP TABLE APP_ClientProp");
    const XmlAnswer listed = proxies(kAdmin);
    EXPECT_EQ(listed.result, 0) << "the DAG lookup returns 0 after a database failure";
    EXPECT_EQ(listed.failure().first, -1);
    EXPECT_FALSE(listed.failure().second.empty());
}

// The proxies are the Exchange database clients the caller sees, the
// session's user whoever the request's header names.
TEST_F(ConsoleProcedureLookups, TheDagsProxiesAreTheCallersView) {
    struct Case {
        const char* name;
        uint32_t user, named;
        std::string answer;
    };
    const Case cases[] = {
        {"administrator", kAdmin, 0,
         "<App_GetDAGProxyClientsResp dagClientId=\"6\"><proxyClient clientId=\"7\" clientName=\"exch-a\" "
         "hostName=\"a.example\" current=\"0\"/><proxyClient clientId=\"5\" clientName=\"exch-b\" "
         "hostName=\"b.example\" current=\"1\"/></App_GetDAGProxyClientsResp>"},
        {"a user who sees client 7", kDave, 0,
         "<App_GetDAGProxyClientsResp dagClientId=\"6\"><proxyClient clientId=\"7\" clientName=\"exch-a\" "
         "hostName=\"a.example\" current=\"0\"/></App_GetDAGProxyClientsResp>"},
        {"a header naming the administrator", kDave, kAdmin,
         "<App_GetDAGProxyClientsResp dagClientId=\"6\"><proxyClient clientId=\"7\" clientName=\"exch-a\" "
         "hostName=\"a.example\" current=\"0\"/></App_GetDAGProxyClientsResp>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = proxies(c.user, c.named);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(document(answer), c.answer);
    }
}

// Names stored with what XML cannot hold (control characters, bytes that are
// not UTF-8) are listed with U+FFFD in their place, well-formed.
TEST_F(ConsoleProcedureLookups, NamesXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    sql("UPDATE APP_Client SET name = ?1, net_hostname = ?2 WHERE id = 7",
        {std::string("exch\x01-a\xC3("), std::string("a.exam\xFFple\x1F")});
    const XmlAnswer answer = proxies(kDave);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml,
              "<?xml version='1.0' encoding='utf-8' ?><App_GetDAGProxyClientsResp dagClientId=\"6\">"
              "<proxyClient clientId=\"7\" clientName=\"exch" +
                  r + "-a" + r + "(\" hostName=\"a.exam" + r + "ple" + r +
                  "\" current=\"0\"/></App_GetDAGProxyClientsResp>");
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
}

// A transaction that cannot be opened is answered with its code and text,
// and the handler returns the code; the getting-started lookup logs it.
TEST_F(ConsoleProcedureLookups, ATransactionThatCannotOpenIsAnswered) {
    struct Case {
        const char* name;
        XmlAnswer (*send)();
        bool logged;
    };
    const Case cases[] = {
        {"getting started", [] { return gettingStarted(kAdmin, 0); }, true},
        {"DAG proxies", [] { return proxies(kAdmin); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture capture;
        HeldDatabaseLock lock(dbPath());
        const XmlAnswer answer = c.send();
        EXPECT_NE(answer.result, 0);
        EXPECT_EQ(answer.failure().first, answer.result);
        EXPECT_FALSE(answer.failure().second.empty());
        EXPECT_EQ(capture.contains("Could not create transaction wrapper [" + answer.failure().second + "]."),
                  c.logged);
    }
}

// A DAG request that is no request reaches the procedure as it came and
// fails there: a database failure, after which the lookup returns 0.
TEST_F(ConsoleProcedureLookups, ADagRequestThatDoesNotDecodeFailsInTheProcedure) {
    Envelope envelope;
    envelope.console(kAdmin);
    EvLogCapture capture;
    const XmlAnswer answer = callXmlText("getDAGProxyClients", "<not xml", envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure().first, -1);
    EXPECT_TRUE(capture.contains("Recieved error issuing request to DB [" + answer.failure().second + "]."));
}

}  // namespace console_procedure_lookups_test
