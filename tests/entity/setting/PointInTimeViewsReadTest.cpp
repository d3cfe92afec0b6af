#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace point_in_time_views_read_test {

namespace Response = App::GetPointInTimeViewsResponseFields;
namespace Status = App::GenericEntityResponseFields;

// Subclient 80 exports two views and has a change in progress; 81 has never
// had views.
class PointInTimeViewsReadTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(5, "nfs");
        seedSubclient(5, 29, 1, 41, "share").id(80);
        seedSubclient(5, 29, 1, 41, "plain").id(81);
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(80, 'Vornex View Configuration', 1, '<views><view time=\"100\"/><view time=\"200\"/></views>', 1, 0), "
            "(80, 'Vornex Config Operation In Progress', 7, '1', 1, 0)");
    }

    struct Answer {
        long result;
        std::optional<std::string> views;
        std::optional<long long> inProgress;
        long long code;
        std::string text;
    };
    static Answer ask(std::optional<long long> subclient) {
        App::GetPointInTimeViewsRequest request;
        if (subclient)
            request
                .getObjectAccessor<KzEntities::SubClientEntity>(true, App::GetPointInTimeViewsRequestFields::subclient)
                ->setint64(KzEntities::SubClientEntityFields::subclientId, *subclient);
        Envelope envelope;
        envelope.console(1);
        const XmlAnswer answer = callXml("onMsgGetPointInTimeViewsRequest", request, envelope);
        return read(answer);
    }
    static Answer read(const XmlAnswer& answer) {
        auto response = answer.decode<App::GetPointInTimeViewsResponse>();
        Answer read{answer.result, std::nullopt, std::nullopt, -1, ""};
        if (response.isSet(Response::viewConfiguration)) read.views = response.getstring(Response::viewConfiguration);
        if (response.isSet(Response::inProgress)) read.inProgress = response.getint64(Response::inProgress);
        if (auto* status = response.getObjectAccessor<App::GenericEntityResponse>(false, Response::response)) {
            read.code = status->getint64(Status::errorCode);
            read.text = status->getstring(Status::errorString);
        }
        return read;
    }
};

TEST_F(PointInTimeViewsReadTest, TheViewsAndTheProgressMarkOfTheSubclient) {
    const struct {
        const char* name;
        std::optional<long long> subclient;
        std::optional<std::string> views;
        std::optional<long long> inProgress;
        long long code;
    } cases[] = {
        {"views stored", 80, "<views><view time=\"100\"/><view time=\"200\"/></views>", 1, 0},
        {"never had views", 81, "", 0, 0},
        {"without a subclient entity", std::nullopt, std::nullopt, std::nullopt, 0},
        {"subclient id 0 is set", 0, std::nullopt, std::nullopt, Msg::GUIMSG_INTERNALERROR},
        {"no such subclient", 99, std::nullopt, std::nullopt, Msg::GUIMSG_INTERNALERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = ask(c.subclient);
        EXPECT_EQ(answer.result, c.code);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.views, c.views);
        EXPECT_EQ(answer.inProgress, c.inProgress);
        EXPECT_EQ(answer.text.empty(), c.code == 0) << answer.text;
    }
}

TEST_F(PointInTimeViewsReadTest, MessageFailuresAnswerTheirMessageNumbersAfterTheirLines) {
    const struct {
        const char* name;
        bool failInitialize;
        const char* request;
        long long code;
        const char* text;
        std::string line;
    } cases[] = {
        {"message layer", true, "<App_GetPointInTimeViewsRequest />", Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR,
         "Failed to initialize Browse request. Please check VoVizU.log for more information.",
         "Errorcode [" + std::to_string(FkError::InitializeFailed) + "] returned from FkMessageBase::Initialize."},
        {"undecodable", false, "<App_GetPointInTimeViewsRequest", Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
         "XML Message unserialization failed.",
         "Errorcode [" + std::to_string(FkError::MalformedXml) + "] returned from unserialize."},
    };
    Envelope envelope;
    envelope.console(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FkMessageTestHooks::failInitialize(c.failInitialize);
        EvLogCapture capture;
        const Answer answer = read(callXmlText("onMsgGetPointInTimeViewsRequest", c.request, envelope));
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.result, c.code);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.text, c.text);
        EXPECT_FALSE(answer.views);
        EXPECT_TRUE(capture.contains(c.line));
    }
}

}  // namespace point_in_time_views_read_test
