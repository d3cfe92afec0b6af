// Return handlers of the client-information and object-server requests.

#include "catalogue/Item.h"
#include "framework/EvAppMgr.h"
#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "platform/log/EvDebug.h"

void EvAppMgr::OnMsgRetClientOSandSPinfoFromClient(MessageInfo* info) {
    KzCriticalSectionLock lock(&clientInfoCS);
    forEachReplyItem(info, MessageInfo::kWalkedItemsSize, [](unsigned int id, const char* data, unsigned int length) {
        std::string text(data, strnlen(data, length));
        if (id == itemId(Item::ClientPatches)) kbInfoFromClient = text;
        if (id == itemId(Item::ClientOperatingSystem)) osInfoFromClient = text;
        if (id == itemId(Item::ClientServicePack)) spInfoFromClient = text;
    });
    if (clientResponse) clientResponse->Set();
    EvDebug::DebugLvl("OnMsgRetClientOSandSPinfoFromClient", 7, "OS [%s] SP [%s] KB [%s]", osInfoFromClient.c_str(),
                      spInfoFromClient.c_str(), kbInfoFromClient.c_str());
}

void EvAppMgr::OnMsgRetObjServerSubclientChanged(MessageInfo* info) {
    milvaneSiteResponseXml.clear();
    forEachReplyItem(info, 8208, [](unsigned int id, const char* data, unsigned int length) {
        if (id == itemId(Item::XmlText)) milvaneSiteResponseXml.append(data, length);
    });
    EvDebug::DebugLvl("OnMsgRetObjServerSubclientChanged", 5, "response [%s]", milvaneSiteResponseXml.c_str());
    if (clientResponseObjSrv) clientResponseObjSrv->Set();
}
