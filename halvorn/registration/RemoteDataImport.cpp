// The acknowledgement of an import of a remote central server's data.

#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "msg/App.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

// App::GenericResp with the decoding's code and no text.
int importAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (const int status = encodeAppGenericAnswer(failure.code, std::string(), xml)) {
        EvDebug::Error(frame.tag, "Serialization of App::GenericResp failed with [%d]", status);
        xml.clear();
    }
    return 0;
}

// A request that does not decode is answered with the decoder's own code.
constexpr auto kImportRemoteRarazize =
    XmlFrame::answeredBy("EvAppMgr::onMsgImportRemoteRarazize", importAnswer)
        .sets(App::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Failed to unserialize App::ImportRemoteOstrandDataReq message errorcode[%d]"))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

}  // namespace

int HalvornRegistrationHandlers::onMsgImportRemoteRarazize(MessageInfo* info, std::string& xml) {
    App::ImportRemoteOstrandDataReq request;
    return static_cast<int>(
        runXmlFrame(kImportRemoteRarazize, info, xml, &request, [](XmlCall& call) { return call.respondGeneric(); }));
}
