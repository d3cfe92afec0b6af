// The volume list the console shows before a file-system replication: the
// mount-point request goes to the client's server-manager library, and the
// client's answer comes back as it is.

#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kAttachSeconds = 120;
// Negative: the handlers' receive limit.
constexpr int kNoLimitOfItsOwn = -1;
constexpr size_t kMachineNameLimit = 255;

// A failure is answered as a generic response of its code and text in place
// of the request text; a success with the client's answer as it came.
constexpr auto kVolumeGuidList =
    XmlFrame::ownCode("EvAppMgr::GetVolumeGuidList", encodeAppGenericAnswer)
        .sets(App::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Failed to unserialize XMLStr [%s] to MachineBrowseMountPointInfoReq object"))
        .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});

// The failure {1, text}, for the frame to answer.
long failed(XmlCall& call, const std::string& text) {
    call.text = text;
    return 1;
}

// Sends the request to the client's server-manager library and leaves its
// answer in `xml`.
long askClient(XmlCall& call, const App::MachineBrowseMountPointInfoReq& request) {
    const char* tag = call.frame.tag;
    const auto clientId =
        static_cast<unsigned long long>(request.getint64(App::MachineBrowseMountPointInfoReqFields::clientId));
    if (clientId == 0 || clientId == 1) {
        EvDebug::Error(tag, "Invalid client id [%lu] received", static_cast<unsigned long>(clientId));
        return failed(call, "Invalid client id [" + std::to_string(clientId) + "] received");
    }
    std::string host;
    KZClient(static_cast<unsigned long>(clientId)).getNetworkHostnameMangled(host);
    kzsExecuteRemoteDllType library;
    std::strncpy(library.libraryName, "sLNSERVERMANAGER", sizeof library.libraryName - 1);
    std::strncpy(library.entryName, "sLPSERVERMANAGER", sizeof library.entryName - 1);
    library.flags = 0;
    const std::string machine = KZPlatformInfo().getPhysicalMachine().substr(0, kMachineNameLimit);
    CKzNetwork network;
    if (CYulError attached = network.Attach_RemoteDLL(host, library, machine, kAttachSeconds, 0); attached.IsError()) {
        EvDebug::Debug(tag, "Failed to connect to client name=%s, err=%s", host.c_str(), attached.AsString().c_str());
        return failed(call, "Failed to connect to client name=" + host);
    }
    EvDebug::DebugLvl(tag, 3, "Connected to client [%s]", host.c_str());
    bool timedOut = false;
    if (CYulError sent = network.SendXMLMessage(call.xml, 0, kNoLimitOfItsOwn, timedOut); sent.IsError()) {
        EvDebug::Debug(tag, "Couldn't send XML msg, err [%s]", sent.AsString().c_str());
        return failed(call, "Couldn't send XML msg");
    }
    EvDebug::Debug(tag, "Sent msg [%s] to retrieve mount point info to client name [%s]", request.logXML().c_str(),
                   host.c_str());
    FkMessageBase* received = nullptr;
    CYulError answered = network.ReceiveXMLMessage(nullptr, &received, nullptr, 0, kNoLimitOfItsOwn, timedOut);
    const std::unique_ptr<FkMessageBase> answer(received);
    if (answered.IsError() || !answer) {
        EvDebug::Debug(tag, "Couldn't receive response, err [%s]", answered.AsString().c_str());
        network.Disconnect(kAttachSeconds, timedOut);
        return failed(call, "Couldn't receive response");
    }
    std::string text;
    if (answer->serialize(text, false) != 0) {
        EvDebug::Debug(tag, "%s", "Failed to serialize the response received from client");
        call.text = kSerializeFailedText;
        return kXmlSerializeFailed;
    }
    call.xml = text;
    EvDebug::Debug(tag, "Received response [%s] from client", answer->logXML().c_str());
    return 0;
}

}  // namespace

bool VirtualizationHandlers::GetVolumeGuidList(MessageInfo* info, std::string& xml) {
    App::MachineBrowseMountPointInfoReq request;
    return runXmlFrame(kVolumeGuidList, info, xml, &request, [&](XmlCall& call) { return askClient(call, request); }) ==
           0;
}
