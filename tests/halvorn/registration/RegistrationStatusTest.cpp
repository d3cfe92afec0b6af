/*
 * Sends host names to the handler behind onMsgIsHalvornRegistered and decodes what comes back. The
 * fixture seeds three Halvorns whose central servers are clients 10 to 12, and a Halvorn's answer
 * follows from its GRC_HalvornProp rows. One test walks through hosts that must be answered with 1
 * or 0 and no error record. The other makes the request undecodable or the property table
 * unreadable, and expects an error record with the flag left unset.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornMigration.h"
#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace registration_status_test {

EVGui::IsHalvornRegisteredReq statusRequest(const std::string& host) {
    EVGui::IsHalvornRegisteredReq request;
    request.setstring(EVGui::IsHalvornRegisteredReqFields::hostName, host);
    return request;
}

// Halvorn 3 (central server cs2.lan, also known as cs2-alias) is registered
// through property 27, Halvorn 4 (cs3.lan) through 26, Halvorn 5 (cs4.lan)
// only has property 27 at 0.
class RegistrationStatusTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        EVGui::RegisterSubsystem();
        sql("INSERT INTO APP_Client (id, name, net_hostname, oqHostName) VALUES (10, 'cs2', 'cs2.lan', 'cs2-alias'), "
            "(11, 'cs3', 'cs3.lan', ''), (12, 'cs4', 'cs4.lan', '')");
        seedHalvorn(3, "b").number(2).client(10).guid("G3").type(1);
        seedHalvorn(4, "c").number(3).client(11).guid("G4").type(1);
        seedHalvorn(5, "d").number(4).client(12).guid("G5").type(1);
        sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 27, 2, 1), (4, 26, 2, 1), "
            "(5, 27, 2, 0)");
    }

    Envelope envelope;
};

TEST_F(RegistrationStatusTest, AHalvornIsRegisteredWhenItsCentralServerHasAFlagOfOne) {
    struct Case {
        std::string host;
        long long registered;
    };
    // An unknown host is answered 0 like an unregistered one, not with an error. The last host
    // carries quotes: taken as part of the SQL text its OR clause would be true for every row and
    // could give 1, so 0 shows that it is compared as a plain name.
    for (const Case& c : std::vector<Case>{{"cs2.lan", 1},
                                           {"cs2-alias", 1},
                                           {"cs3.lan", 1},
                                           {"cs4.lan", 0},
                                           {"unknown.lan", 0},
                                           {"cs2.lan' OR '1'='1", 0}}) {
        const XmlAnswer answer = callXml("onMsgIsHalvornRegistered", statusRequest(c.host), envelope);
        EXPECT_EQ(answer.result, 0) << c.host;
        const auto response = answer.decode<EVGui::IsHalvornRegisteredResp>();
        EXPECT_EQ(response.getint64(EVGui::IsHalvornRegisteredRespFields::isRegistered), c.registered) << c.host;
        EXPECT_FALSE(response.isSet(EVGui::IsHalvornRegisteredRespFields::error)) << c.host;
    }
}

TEST_F(RegistrationStatusTest, FailuresAnswerTheErrorRecord) {
    struct Case {
        const char* name;
        std::string request;
        long long code;
        std::string text;
    };
    std::string valid;
    // The second case sends a request that decodes, so its failure can come from the table read
    // alone.
    ASSERT_EQ(statusRequest("cs2.lan").serialize(valid, true), 0);
    const std::vector<Case> cases = {
        {"does not decode", "<EVGui_Other/>", Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
         "XML Message unserialization failed."},
        {"unreadable", valid, Msg::SomeClientsNotRenamed,
         "The central-server host name could not be changed for some of the clients."},
    };
    for (const Case& c : cases) {
        // The dropped table stays gone for the rest of the test, so this case has to come last.
        if (std::string(c.name) == "unreadable") sql("DROP TABLE GRC_HalvornProp");
        const XmlAnswer answer = callXmlText("onMsgIsHalvornRegistered", c.request, envelope);
        const auto response = answer.decode<EVGui::IsHalvornRegisteredResp>();
        EXPECT_FALSE(response.isSet(EVGui::IsHalvornRegisteredRespFields::isRegistered)) << c.name;
        auto* error = const_cast<EVGui::IsHalvornRegisteredResp&>(response).getObjectAccessor<EVGui::ErrorInfo>(
            false, EVGui::IsHalvornRegisteredRespFields::error);
        // A null accessor means that the answer holds no error record; the assertion ends the test
        // before the pointer is used below.
        ASSERT_NE(error, nullptr) << c.name << answer.xml;
        EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), c.code) << c.name;
        EXPECT_EQ(error->getstringByRef(EVGui::ErrorInfoFields::errorString), c.text) << c.name;
    }
}

}  // namespace registration_status_test
