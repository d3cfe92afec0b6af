// Entry handlers of the legacy browse and property requests: each checks
// that the body holds its record, writes the defaults into the record, opens
// the reply, calls one lookup and ends the reply whatever it returned.

#include "entity/BrowseList.h"
#include "framework/EvAppMgr.h"
#include "platform/event/EvEvent.h"
#include "platform/net/sendResponse.h"

namespace {

using browse::recordWord;

constexpr uint32_t kLocalHalvorn = 2;

// Where the Halvorn id stands: at +12 in list records, at +8 in the
// property record, whose client id follows it.
constexpr size_t kListHalvorn = 12;
constexpr size_t kPropHalvorn = 8;
constexpr size_t kPropClient = 12;

// False, after a log line and a failure status, when the body is shorter
// than the request's record: nothing past the body is read.
bool recordComplete(MessageInfo* info, size_t recordSize, const char* tag) {
    if (info->bodyLength >= recordSize && info->bodyLength <= MessageInfo::kBodySize) return true;
    EvDebug::Error(tag, "Request of [%u] bytes is refused: its record needs [%zu] bytes",
                   static_cast<unsigned>(info->bodyLength), recordSize);
    sendResponse(static_cast<long long>(info->requestValue()), &info->socket, 0, "The request is not complete",
                 nullptr);
    return false;
}

// Halvorn id 0 (and, where asked, 9999) becomes the local Halvorn.
void defaultHalvorn(MessageInfo* info, size_t offset, bool mapAll = false) {
    uint32_t id = recordWord(info, offset);
    if (id == 0 || (mapAll && id == 9999)) browse::setRecordWord(info, offset, kLocalHalvorn);
}

template <class Lookup>
long answer(EvAppMgr& reply, MessageInfo* info, unsigned long replyCode, Lookup lookup) {
    reply.begin(replyCode, static_cast<long long>(info->requestValue()), &info->socket, true);
    long result = lookup();
    reply.end(0);
    return result;
}

}  // namespace

long EvAppMgr::onMsgGetHalvorns(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 20, "onMsgGetHalvorns")) return 0;
    event.DebugLvl("onMsgGetHalvorns", 8, "Beginning HALVORN_RETURN, msga->capOperationType1=[%lu]",
                   static_cast<unsigned long>(recordWord(info, 12)));
    long result = answer(*this, info, 1012, [&] { return lookupHalvorns(info); });
    event.DebugLvl("onMsgGetHalvorns", 8, "%s", "End HALVORN_RETURN");
    return result;
}

long EvAppMgr::onMsgGetClients(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 40, "onMsgGetClients")) return 0;
    defaultHalvorn(info, kListHalvorn, true);
    const unsigned long halvorn = recordWord(info, 12), first = recordWord(info, 16), second = recordWord(info, 20),
                        alertType = recordWord(info, 24);
    long result = answer(*this, info, 1007, [&] {
        event.DebugLvl("onMsgGetClients", 7, "%s", "begin lookup clients");
        if (alertType != 0) return lookupClientsByAlertType(info, halvorn, first, second, alertType);
        if (first == 1 || first == 3 || first == 6) return fastLookUpClientList(info, halvorn, first, second);
        return lookupClientsBySP(info, halvorn, first, second);
    });
    event.DebugLvl("onMsgGetClients", 7, "%s", "end lookup clients");
    return result;
}

long EvAppMgr::onMsgGetAppTypes(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 28, "onMsgGetAppTypes")) return 0;
    defaultHalvorn(info, kListHalvorn);
    return answer(*this, info, 1008, [&] {
        return lookupAppTypes(info, recordWord(info, 12), recordWord(info, 16), recordWord(info, 20),
                              recordWord(info, 24));
    });
}

long EvAppMgr::onMsgGetInstances(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 36, "onMsgGetInstances")) return 0;
    defaultHalvorn(info, kListHalvorn);
    if (recordWord(info, 32) > 2) browse::setRecordWord(info, 32, 0);
    return answer(*this, info, 1009, [&] {
        return lookupInstances(info, recordWord(info, 12), recordWord(info, 16), recordWord(info, 20),
                               recordWord(info, 32), recordWord(info, 24), recordWord(info, 28));
    });
}

long EvAppMgr::onMsgGetBackupSets(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 36, "onMsgGetBackupSets")) return 0;
    defaultHalvorn(info, kListHalvorn);
    return answer(*this, info, 1010, [&] {
        return lookupBackupSets(info, recordWord(info, 12), recordWord(info, 16), recordWord(info, 20),
                                recordWord(info, 24), recordWord(info, 28), recordWord(info, 32));
    });
}

long EvAppMgr::onMsgGetHalvornProperties(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 12, "onMsgGetHalvornProperties")) return 0;
    defaultHalvorn(info, kPropHalvorn);
    return answer(*this, info, 1012, [&] {
        long result = lookupHalvornProperties(info, recordWord(info, kPropHalvorn));
        addSnmpSupportItem();
        return result;
    });
}

long EvAppMgr::onMsgGetClientProperties(MessageInfo* info) {
    EvEvent event;
    if (!recordComplete(info, 16, "onMsgGetClientProperties")) return 0;
    defaultHalvorn(info, kPropHalvorn);
    return answer(*this, info, 1007, [&] {
        return lookupClientProperties(info, recordWord(info, kPropHalvorn), recordWord(info, kPropClient));
    });
}
