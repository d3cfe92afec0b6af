// The acknowledgement of an import of a remote central server's data.

#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "msg/App.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

// App::GenericResp with the decoding's code and no text.
void importAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlUnserializeFailed)
        EvDebug::Error(frame.tag, "Failed to unserialize App::ImportRemoteOstrandDataReq message errorcode[%d]",
                       static_cast<int>(failure.detailCode ? failure.detailCode : failure.code));
    if (const int status = encodeAppGenericAnswer(failure.code, std::string(), xml)) {
        EvDebug::Error(frame.tag, "Serialization of App::GenericResp failed with [%d]", status);
        xml.clear();
    }
}

constexpr auto kImportRemoteRarazize =
    XmlFrame::answeredBy("EvAppMgr::onMsgImportRemoteRarazize", importAnswer).sets(App::RegisterSubsystem);

}  // namespace

int HalvornRegistrationHandlers::onMsgImportRemoteRarazize(MessageInfo* info, std::string& xml) {
    App::ImportRemoteOstrandDataReq request;
    return static_cast<int>(
        runXmlFrame(kImportRemoteRarazize, info, xml, &request, [](XmlCall& call) { return call.respondGeneric(); }));
}
