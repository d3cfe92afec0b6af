// The registered ports of a service: the two ports of the local settings,
// and the Farvik error record for everything else.

#include "msg/FkBrowser.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <fstream>
#include <string>

namespace registered_ports_test {

const std::string kLookupFailed = " Registered Port Lookup for FarvikServer failed, Check if Farvik service is stopped";

class RegisteredPorts : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[RegisteredPorts]\nFarvikServer = 8401, 8403\nbroken = 8401\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    XmlAnswer ask(const std::string& service) {
        FkBrowser::ServicePortReq request;
        request.setstring(FkBrowser::ServicePortReqFields::serviceName, service);
        Envelope env;
        return callXml("onMsgServerPortReq", request, env);
    }
};

TEST_F(RegisteredPorts, ARegisteredServiceAnswersItsTwoPorts) {
    const XmlAnswer answer = ask("FarvikServer");
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<FkBrowser::ServicePortResp>();
    EXPECT_EQ(response.getint64(FkBrowser::ServicePortRespFields::firstPort), 8401);
    EXPECT_EQ(response.getint64(FkBrowser::ServicePortRespFields::secondPort), 8403);
}

TEST_F(RegisteredPorts, EveryOtherNameAnswersTheFarvikError) {
    for (const std::string& service : {std::string("unknown"), std::string("broken"), std::string(40, 'F'),
                                       std::string("FarvikServer").append(20, ' ')}) {
        const XmlAnswer answer = ask(service);
        EXPECT_EQ(answer.result, 1) << service;
        EXPECT_EQ(answer.failureAs<FkBrowser::ErrorInfo>(), (GenericFailure{1, kLookupFailed})) << service;
    }
    Envelope env;
    const XmlAnswer broken = callXmlText("onMsgServerPortReq", "<broken", env);
    EXPECT_EQ(broken.result, 1);
    EXPECT_EQ(broken.failureAs<FkBrowser::ErrorInfo>(), (GenericFailure{1, "XML Message unserialization failed."}));
}

}  // namespace registered_ports_test
