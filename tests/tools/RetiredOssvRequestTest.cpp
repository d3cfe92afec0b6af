// The retired OSSV request: refused when well formed, naming its number, and
// when it does not decode; its own response is never answered.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/EVGui.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace retired_ossv_request_test {

constexpr const char* kHandler = "onMsgCreateBackupsetForQRBackupToTape";

class RetiredOssvRequest : public ServerDbTest {};

TEST_F(RetiredOssvRequest, EveryRequestIsRefused) {
    EVGui::CreateBackupsetForQRBackupToTapeReq request;
    request.setint64(EVGui::CreateBackupsetForQRBackupToTapeReqFields::requestNumber, 4000000000LL);
    Envelope envelope;
    envelope.console(1);
    EvEvent event;
    event << 4000000000U;
    const XmlAnswer refused = callXml(kHandler, request, envelope);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failure(), (GenericFailure{1, event.evPrintf(Msg::OssvBackupSetNotSupported)}));
    EXPECT_NE(refused.failure().second.find("4000000000"), std::string::npos);

    const XmlAnswer undecoded = callXmlText(kHandler, "<not xml", envelope);
    EXPECT_EQ(undecoded.result, 1);
    EXPECT_EQ(undecoded.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
}

}  // namespace retired_ossv_request_test
