// Return handlers of the client-information and object-server requests.

#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "platform/log/EvDebug.h"
#include "topology/TopologyHandlers.h"

// A client's operating system, service pack and patches. Answers carry no
// identifier: the exchange waiting takes it. The texts are stored before the
// event is set; with no exchange waiting they change and nobody is woken.
void TopologyHandlers::OnMsgRetClientOSandSPinfoFromClient(MessageInfo* info) {
    constexpr const char* kTag = "OnMsgRetClientOSandSPinfoFromClient";
    EvDebug::Debug(kTag, "%s", "begin");
    KzCriticalSectionLock lock(&clientInfoReplyCS);
    forEachReplyItem(info, MessageInfo::kWalkedItemsSize, [](unsigned int id, const char* data, unsigned int length) {
        std::string text(data, strnlen(data, length));
        if (id == itemId(Item::ClientPatches)) kbInfoFromClient = text;
        if (id == itemId(Item::ClientOperatingSystem)) osInfoFromClient = text;
        if (id == itemId(Item::ClientServicePack)) spInfoFromClient = text;
    });
    if (clientResponse) clientResponse->Set();
    EvDebug::DebugLvl(kTag, 7, "osInfoFromClient=[%s], spInfoFromClient=[%s], kbInfoFromClient=[%s]",
                      osInfoFromClient.c_str(), spInfoFromClient.c_str(), kbInfoFromClient.c_str());
    EvDebug::DebugLvl(kTag, 7, "%s", "end");
}

// The member server's answer to a changed object-server subclient: the text
// of its 9002 items, for the exchange that armed the event; dropped when none
// waits.
void TopologyHandlers::OnMsgRetObjServerSubclientChanged(MessageInfo* info) {
    constexpr const char* kTag = "OnMsgRetObjServerSubclientChanged";
    EvDebug::DebugLvl(kTag, 3, "%s", "begin");
    std::string answer;
    forEachReplyItem(info, 8208, [&answer](unsigned int id, const char* data, unsigned int length) {
        if (id == itemId(Item::XmlText)) answer.append(data, length);
    });
    EvDebug::DebugLvl(kTag, 7, "Got XML message [%s]", answer.c_str());
    {
        KzCriticalSectionLock lock(&objServerReplyCS);
        if (clientResponseObjSrv) {
            milvaneSiteResponseXml = answer;
            clientResponseObjSrv->Set();
        } else {
            EvDebug::DebugLvl(kTag, 3, "%s", "No change waits for this answer: dropped");
        }
    }
    EvDebug::DebugLvl(kTag, 3, "%s", "end");
}
