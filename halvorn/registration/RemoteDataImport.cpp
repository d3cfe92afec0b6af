// The acknowledgement of an import of a remote central server's data.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "msg/App.h"

#include <string>

namespace {

// A request that does not decode is answered with the decoder's own code;
// every answer is an App::GenericResp with the code and no text.
constexpr auto kImportRemoteRarazize =
    XmlFrame::ownCode("EvAppMgr::onMsgImportRemoteRarazize", encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Failed to unserialize App::ImportRemoteOstrandDataReq message errorcode[%d]")
                   .withEncode("Serialization of App::GenericResp failed with [%d]"))
        .onInitializeFailure({kXmlRoadCode, kXmlNoText})
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

}  // namespace

int HalvornRegistrationHandlers::onMsgImportRemoteRarazize(MessageInfo* info, std::string& xml) {
    App::ImportRemoteOstrandDataReq request;
    return static_cast<int>(
        runXmlFrame(kImportRemoteRarazize, info, xml, &request, [](XmlCall& call) { return call.respondGeneric(); }));
}
