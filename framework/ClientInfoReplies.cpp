// Return handlers of the client-information and object-server requests.

#include "framework/EvAppMgr.h"
#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "platform/log/EvDebug.h"

namespace {
constexpr unsigned int kTextChunkItem = 9002;
constexpr unsigned int kPatchItem = 15926;
constexpr unsigned int kOperatingSystemItem = 15929;
constexpr unsigned int kServicePackItem = 15930;
}  // namespace

void EvAppMgr::OnMsgRetClientOSandSPinfoFromClient(MessageInfo* info) {
    KzCriticalSectionLock lock(&clientInfoCS);
    forEachReplyItem(info, MessageInfo::kWalkedItemsSize, [](unsigned int id, const char* data, unsigned int length) {
        std::string text(data, strnlen(data, length));
        if (id == kPatchItem) kbInfoFromClient = text;
        if (id == kOperatingSystemItem) osInfoFromClient = text;
        if (id == kServicePackItem) spInfoFromClient = text;
    });
    if (clientResponse) clientResponse->Set();
    EvDebug::DebugLvl("OnMsgRetClientOSandSPinfoFromClient", 7, "OS [%s] SP [%s] KB [%s]", osInfoFromClient.c_str(),
                      spInfoFromClient.c_str(), kbInfoFromClient.c_str());
}

void EvAppMgr::OnMsgRetObjServerSubclientChanged(MessageInfo* info) {
    milvaneSiteResponseXml.clear();
    forEachReplyItem(info, 8208, [](unsigned int id, const char* data, unsigned int length) {
        if (id == kTextChunkItem) milvaneSiteResponseXml.append(data, length);
    });
    EvDebug::DebugLvl("OnMsgRetObjServerSubclientChanged", 5, "response [%s]", milvaneSiteResponseXml.c_str());
    if (clientResponseObjSrv) clientResponseObjSrv->Set();
}
