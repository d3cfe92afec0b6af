#include "catalogue/messages/Common.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace umds_dispatch_test {

constexpr unsigned long kProviderList = 0x0D00060F, kProviderCheck = 0x0D000622, kNotServed = 0x0D000999;
constexpr uint32_t kOpenSession = 7, kClosedSession = 8;

class UmdsDispatchTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
    }

    // The request by type through the host, from user 1 in `session`.
    XmlAnswer handle(const std::string& text, unsigned long type, uint32_t session, uint32_t typeWord = 0) {
        Envelope envelope;
        envelope.console(1, session);
        envelope->messageType = typeWord;
        return callXmlText("HandleUMDSMsg", text, envelope, {type});
    }

    static std::string dispatchFailureText() {
        char text[1024] = {};
        EvEvent().evPrintf(Msg::RequestNotCompleted, text, sizeof text, 0);
        return text;
    }
};

// The session check: the provider check, a request without a session (type
// word 16) and every request of an open session pass and are answered. A
// closed session is refused with -1 and the text untouched.
TEST_F(UmdsDispatchTest, TheBrowserSessionIsCheckedExceptWhereNoneCanBe) {
    const std::string request = EVGui::UMDSProviderListReq().getSerializedXMLString(true);
    struct Case {
        const char* name;
        unsigned long type;
        uint32_t session, typeWord;
        long result;
    } cases[] = {
        {"the provider check on a closed session", kProviderCheck, kClosedSession, 0, 0},
        {"type word 16 on a closed session", kProviderList, kClosedSession, MessageInfo::kNoBrowserSessionType, 0},
        {"an open session", kProviderList, kOpenSession, 0, 0},
        {"a closed session", kProviderList, kClosedSession, 0, kXmlSessionClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture log;
        const XmlAnswer answer = handle(request, c.type, c.session, c.typeWord);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml == request, c.result != 0);
        EXPECT_EQ(log.contains("Browser session id [8] has been closed."), c.result != 0);
    }
}

// The host takes the type from the request's root element when none is given.
TEST_F(UmdsDispatchTest, TheHostTakesTheTypeOfTheRootElement) {
    Envelope envelope;
    envelope.console(1, kClosedSession);
    const XmlAnswer served = callXml("HandleUMDSMsg", EVGui::UMDSProviderCheckReq(), envelope);
    EXPECT_EQ(served.result, 0);
    EXPECT_NE(served.xml, EVGui::UMDSProviderCheckReq().getSerializedXMLString());
    // A class no worker serves comes back as it came.
    Envelope open;
    open.console(1, kOpenSession);
    const XmlAnswer unserved = callXml("HandleUMDSMsg", KZGui::GenericResp(), open);
    EXPECT_EQ(unserved.result, 0);
    EXPECT_EQ(unserved.xml, KZGui::GenericResp().getSerializedXMLString());
}

// A type no worker serves runs nothing: a request text comes back as it
// came, an empty one gets the dispatcher's generic failure.
TEST_F(UmdsDispatchTest, AnUnservedTypeAnswersTheTextAsItCame) {
    const XmlAnswer asItCame = handle("<not a message", kNotServed, kOpenSession);
    EXPECT_EQ(asItCame.result, 0);
    EXPECT_EQ(asItCame.xml, "<not a message");

    const XmlAnswer empty = handle("", kNotServed, kOpenSession);
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(empty.failure(), (GenericFailure{kXmlDispatchFailed, dispatchFailureText()}));
}

// An internal call has no envelope: no session to check, the locale from
// the argument.
TEST_F(UmdsDispatchTest, AnInternalCallIsNeverRefusedForItsSession) {
    for (const std::string& text : {std::string("<x/>"), std::string()}) {
        std::string xml = text;
        EXPECT_EQ(EvAppUMDS().HandleUMDSMsg(nullptr, 2, 0, 1, kNotServed, xml), 0);
        if (text.empty()) {
            KZGui::GenericResp response;
            ASSERT_EQ(response.unserialize(xml), 0) << xml;
            EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), kXmlDispatchFailed);
        } else {
            EXPECT_EQ(xml, text);
        }
    }
}

// The log shows the request and the answer with every password masked; a
// text that holds no message is not shown, an empty one is not decoded.
TEST_F(UmdsDispatchTest, TheLogShowsNoPassword) {
    KZGui::CmdBrowseInfo request;
    request.setpstringobject(KZGui::CmdBrowseInfoFields::password, FkProtectedText{"hunter2"});
    EvLogCapture log;
    handle(request.getSerializedXMLString(true), kNotServed, kOpenSession);
    EXPECT_TRUE(log.contains("XML Message received from GUI : <"));
    EXPECT_TRUE(log.contains("XML Message send to GUI : <"));
    EXPECT_TRUE(log.contains("********"));
    EXPECT_FALSE(log.contains("hunter2"));

    EvLogCapture raw;
    handle("<secret password='hunter2'", kNotServed, kOpenSession);
    EXPECT_FALSE(raw.contains("hunter2"));

    EvLogCapture empty;
    handle("", kNotServed, kOpenSession);
    EXPECT_TRUE(empty.contains("XML Message received from GUI :  "));
    EXPECT_FALSE(empty.contains("XML does not parse"));
}

KZGui::GenericResp decoded(const std::string& xml) {
    KZGui::GenericResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    return response;
}

// The generic answer: the text on one line (a success's too), the codes cut
// to signed 32 bits.
TEST(UmdsGenericResponse, CodesAndTextsAsTheyAreAnswered) {
    struct Case {
        long code;
        const char* text;
        long detailCode;
        const char* detailText;
        int64_t answeredCode;
        const char* answeredText;
        int64_t answeredDetail;
    } cases[] = {
        {5, "first\r\nsecond\nthird", 7, "detail", 5, "first  second third", 7},
        {0, "", 0, "", 0, "", 0},
        {0, "saved\nas asked", 0, "", 0, "saved as asked", 0},
        {0x100000005L, "wide", -0x100000001L, "", 5, "wide", -1},
        {-1, nullptr, 0, "", -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string out = "replaced", detail = c.detailText;
        EXPECT_EQ(EvAppUMDS().returnGenericResp(out, c.code, c.text, c.detailCode, detail), 0);
        const KZGui::GenericResp response = decoded(out);
        EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), c.answeredCode);
        EXPECT_EQ(response.getstring(KZGui::GenericRespFields::errorMessage), c.answeredText);
        EXPECT_EQ(response.getint64(KZGui::GenericRespFields::f3_6), c.answeredDetail);
        EXPECT_EQ(response.getstring(KZGui::GenericRespFields::f4_7), c.detailText);
    }
}

// A generic response is read for its text and left as it is; anything else
// is a text that does not decode.
TEST(UmdsGenericResponse, AGenericResponseIsReadAndKept) {
    EvAppUMDS umds;
    std::string detail, answer;
    umds.returnGenericResp(answer, 9, "refused", 0, detail);
    const std::string kept = answer;
    std::string text;
    EXPECT_EQ(umds.handle_UMDSGenericResp("tag", answer, text), 0);
    EXPECT_EQ(text, "refused");
    EXPECT_EQ(answer, kept);

    std::string other = EVGui::UMDSProviderListReq().getSerializedXMLString();
    EXPECT_EQ(umds.handle_UMDSGenericResp("tag", other, text), kXmlUnserializeFailed);
    EXPECT_EQ(text, kUnserializeFailedText);
}

}  // namespace umds_dispatch_test
