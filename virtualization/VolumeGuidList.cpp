// The volume list the console shows before a file-system replication: the
// mount-point request goes to the client's server-manager library, and the
// client's answer comes back as it is.

#include "framework/EvAppMgr.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/entity/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kTag = "EvAppMgr::GetVolumeGuidList";
constexpr int kAttachSeconds = 120;
// Negative: the handlers' receive limit.
constexpr int kNoLimitOfItsOwn = -1;
constexpr size_t kMachineNameLimit = 255;

// A failure answered as a generic response in place of the request text;
// false, the handler's result.
bool failed(std::string& xml, long code, const std::string& text) {
    encodeAppGenericAnswer(code, text, xml);
    return false;
}

}  // namespace

bool EvAppMgr::GetVolumeGuidList(MessageInfo* /*info*/, std::string& xml) {
    App::RegisterSubsystem();
    App::MachineBrowseMountPointInfoReq request;
    if (request.unserialize(xml) != 0) {
        EvDebug::Error(kTag, "Failed to unserialize XMLStr [%s] to MachineBrowseMountPointInfoReq object", xml.c_str());
        return failed(xml, kXmlUnserializeFailed, kUnserializeFailedText);
    }
    const auto clientId =
        static_cast<unsigned long long>(request.getint64(App::MachineBrowseMountPointInfoReqFields::clientId));
    if (clientId == 0 || clientId == 1) {
        EvDebug::Error(kTag, "Invalid client id [%lu] received", static_cast<unsigned long>(clientId));
        return failed(xml, 1, "Invalid client id [" + std::to_string(clientId) + "] received");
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
        EvDebug::Debug(kTag, "Failed to connect to client name=%s, err=%s", host.c_str(), attached.AsString().c_str());
        return failed(xml, 1, "Failed to connect to client name=" + host);
    }
    EvDebug::DebugLvl(kTag, 3, "Connected to client [%s]", host.c_str());
    bool timedOut = false;
    if (CYulError sent = network.SendXMLMessage(xml, 0, kNoLimitOfItsOwn, timedOut); sent.IsError()) {
        EvDebug::Debug(kTag, "Couldn't send XML msg, err [%s]", sent.AsString().c_str());
        return failed(xml, 1, "Couldn't send XML msg");
    }
    EvDebug::Debug(kTag, "Sent msg [%s] to retrieve mount point info to client name [%s]", request.logXML().c_str(),
                   host.c_str());
    FkMessageBase* received = nullptr;
    CYulError answered = network.ReceiveXMLMessage(nullptr, &received, nullptr, 0, kNoLimitOfItsOwn, timedOut);
    const std::unique_ptr<FkMessageBase> answer(received);
    if (answered.IsError() || !answer) {
        EvDebug::Debug(kTag, "Couldn't receive response, err [%s]", answered.AsString().c_str());
        network.Disconnect(kAttachSeconds, timedOut);
        return failed(xml, 1, "Couldn't receive response");
    }
    std::string text;
    if (answer->serialize(text, false) != 0) {
        EvDebug::Debug(kTag, "%s", "Failed to serialize the response received from client");
        return failed(xml, kXmlSerializeFailed, kSerializeFailedText);
    }
    xml = text;
    EvDebug::Debug(kTag, "Received response [%s] from client", answer->logXML().c_str());
    return true;
}
