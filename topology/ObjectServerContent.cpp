// The content of an object-server subclient: read from its stored site
// information, and changed only once the object server's first member server
// has accepted the change (message 16037 to its event manager, through the
// product's session or a socket, answered by 16038).

#include "Db/Proc/AppObjServerSetSecurityContentMap.h"
#include "Db/Proc/AppPruneMilvaneSites.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/RequestPairState.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CYulSocket.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/EventManagerPush.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>

namespace {

namespace GetReq = EVGui::ObjServerGetContentReqFields;
namespace SetReq = Jov::ObjServerSetContentReqFields;
namespace Resp = Jov::ObjServerGetContentRespFields;
namespace Sub = KzEntities::SubClientEntityFields;

constexpr const char* kGetTag = "EvAppMgr::onMsgObjServerGetContentReq";
constexpr const char* kSetTag = "EvAppMgr::onMsgObjServerSetContentReq";
constexpr const char* kSendTag = "EvAppMgr::sendSubclientChangedMsgObjServer";

constexpr unsigned long kSubclientChanged = 16037;
constexpr size_t kPayloadLimit = 4104;
constexpr int kAnswerWaitMs = 30000;
constexpr unsigned long kHalvorn = 2;
constexpr int kRowRead = 0, kNoRow = 100, kMoreRows = 1004;

constexpr XmlFrame kGetContent =
    XmlFrame::console(kGetTag).lines(kErrorLines.withEncode("Error [%d] returned from response::serialize."));
constexpr XmlFrame kSetContent = XmlFrame::console(kSetTag).lines(kErrorLines);

// Both requests return 0 whatever happened; an error answer is noted.
long answered(const char* tag, long frameResult) {
    if (frameResult != 0) EvDebug::Debug(tag, "%s", "sending xml error to gui");
    return 0;
}

// The waiting slot, armed before the message leaves so that an early answer
// is kept.
FXEvent* armSlot() {
    KzCriticalSectionLock lock(&objServerReplyCS);
    milvaneSiteResponseXml.clear();
    clientResponseObjSrv = std::make_unique<FXEvent>(2);
    return clientResponseObjSrv.get();
}

// Disarms the slot; the answer that arrived, if any.
std::string disarmSlot() {
    KzCriticalSectionLock lock(&objServerReplyCS);
    clientResponseObjSrv.reset();
    std::string answer;
    answer.swap(milvaneSiteResponseXml);
    return answer;
}

// Sends the content to the member server's event manager; false when it
// did not leave.
bool deliver(unsigned long member, const char* service, const std::string& text) {
    bool session = false;
    switch (pushToEventManager(member, service, kSubclientChanged, text, session)) {
    case PushResult::Sent: return true;
    case PushResult::NotReached:
        if (session)
            EvDebug::Error(kSendTag, "%s", "AttemptSessionAttach Failed");
        else
            EvDebug::Debug(kSendTag, "Failed to setup connection to [%s]", service);
        return false;
    case PushResult::NotSent:
        EvDebug::Error(kSendTag, "%s", session ? "SendThroughKzsession Failed" : "Failed");
        return false;
    }
    return false;
}

// The subclient's site mappings back to its stored content; only logged.
void pruneSites(unsigned long long subclientId) {
    AppPruneMilvaneSites prune(nullptr);
    prune.setValues(static_cast<int>(subclientId));
    const int rc = getOneRow(&prune, false, -1, 0);
    if (rc != kRowRead && rc != kMoreRows) {
        EvDebug::Error(kSendTag, "Error [%d] returned from AppPruneMilvaneSites.", rc);
        return;
    }
    const char* xml = prune.getDataPtr()->o_xmlText;
    EvDebug::DebugLvl(kSendTag, 7, "xml returned from AppPruneMilvaneSites = [%s]", xml ? xml : "");
}

// The entity of a set request names its whole path.
bool namesWholePath(const KzEntities::SubClientEntity& entity) {
    for (const FkField& field : {Sub::clientId, Sub::appTypeId, Sub::instanceId, Sub::backupSetId, Sub::subclientId})
        if (!entity.isSet(field)) return false;
    return true;
}

// The content stored with a subclient in the caller's view.
long readContent(XmlCall& call, EVGui::ObjServerGetContentReq& request) {
    auto* entity = request.getObjectAccessor<KzEntities::SubClientEntity>(false, GetReq::subclient);
    if (!entity || !entity->isSet(Sub::subclientId)) {
        EvDebug::Error(kGetTag, "%s", "No subclient id is passed");
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    AppIdInfo ids;
    ids.halvornId = kHalvorn;
    ids.subclientId = static_cast<uint32_t>(entity->getint64(Sub::subclientId));
    ApplicationId path;
    path.setAppIdInfo(ids);
    const bool found = path.getApplicationId(nullptr) == 0;
    path.getAppIdInfo(ids);
    if (found && !EvVisibilityCheck(static_cast<long long>(call.info->requestValue()))
                      .canSeeSubClient(call.userId, ids.clientId, ids.appTypeId, ids.instanceId, ids.backupSetId,
                                       ids.subclientId)) {
        EvDebug::Error(kGetTag, "User [%lu] may not see subclient [%llu].", call.userId, ids.subclientId);
        return call.fail(Msg::GUIMSG_SECURITYERR);
    }
    std::string stored;
    if (!found || Subclient(static_cast<unsigned long>(ids.subclientId)).getObjServerSiteInfo(stored) != 0) {
        EvDebug::Error(kGetTag, "%s", "Unable to retrieve the obj server site info");
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    Jov::ObjServerGetContentResp response;
    if (!stored.empty()) {
        Jov::ObjServerSetContentReq content;
        if (int rc = content.unserialize(stored)) {
            EvDebug::Error(kGetTag, "Error [%d] returned from unserialize.", rc);
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        if (auto* sites = content.getlistobject<Jov::ObjServerContent>(SetReq::content, false))
            response.setlistobject(Resp::content, *sites);
    }
    return call.respond(response);
}

// The subclient the set request names by its path and name; null when none.
SubclientConf* resolveSubclient(ApplicationId& app, const KzEntities::SubClientEntity& entity, AppIdInfo& ids) {
    ids.halvornId = kHalvorn;
    ids.clientId = static_cast<uint32_t>(entity.getint64(Sub::clientId));
    ids.appTypeId = static_cast<uint32_t>(entity.getint64(Sub::appTypeId));
    ids.instanceId = static_cast<uint32_t>(entity.getint64(Sub::instanceId));
    ids.backupSetId = static_cast<uint32_t>(entity.getint64(Sub::backupSetId));
    ids.subclientName = entity.getstring(Sub::subclientName);
    app.setAppIdInfo(ids);
    return app.getApplicationId(nullptr) == 0 ? app.getSubclient() : nullptr;
}

// After the member server accepted: the site information as received and
// the mappings of `text` (the request with the resolved subclient), together
// or not at all; the mappings' answer is left in `call.xml`.
long storeContent(XmlCall& call, SubclientConf& subclient, const std::string& received, const std::string& text) {
    std::string dbError;
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    if (tran.startOwned(&dbError) != 0) {
        EvDebug::Error(kSetTag, "%s", dbError.c_str());
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    if (int rc = subclient.setObjServerSiteInfo(received, tran)) {
        EvDebug::Error(kSetTag, "setObjServerSiteInfo failed, error [%d]", rc);
        return call.fail(std::string("The site information of the subclient could not be stored."));
    }
    AppObjServerSetSecurityContentMap map(tran);
    map.setValues(text.c_str());
    const int rc = getOneRow(&map, false, -1, 0);
    if (rc != kRowRead && rc != kMoreRows && rc != kNoRow) {
        EvDebug::Error(kSetTag, "Failed to set the object server content. Error [%s], Input XML is [%s]",
                       map.getErrorStr(rc).c_str(), received.c_str());
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    const char* answer = rc == kNoRow ? received.c_str() : map.getDataPtr()->o_xmlText;
    const std::string response = answer ? answer : "";
    if (tran.commitOwned(&dbError) != 0) {
        EvDebug::Error(kSetTag, "%s", dbError.c_str());
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    call.xml = response;
    return 0;
}

long changeContent(TopologyHandlers& manager, XmlCall& call, Jov::ObjServerSetContentReq& request) {
    const std::string received = call.xml;
    auto* entity = request.getObjectAccessor<KzEntities::SubClientEntity>(false, SetReq::subclient);
    if (!entity || !namesWholePath(*entity)) {
        EvDebug::Error(kSetTag, "%s", "No id is passed");
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    ApplicationId app;
    AppIdInfo ids;
    SubclientConf* subclient = resolveSubclient(app, *entity, ids);
    if (!subclient) {
        EvDebug::Error(kSetTag, "%s", "Failed to get ApplicationId");
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SECURITY_SET_FAILED);
    }
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    // The change remaps the site users of the subclient.
    if (call.security.canManageApplication(call.userId, static_cast<long>(kHalvorn), static_cast<long>(ids.clientId),
                                           static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                           static_cast<long>(ids.backupSetId), static_cast<long>(subclientId)) != 1)
        return call.refused();
    entity->setint64(Sub::subclientId, subclientId);
    std::string text;
    if (int rc = request.serialize(text, true)) {
        EvDebug::Error(kSetTag, "Error [%d] returned from unserialize.", rc);
        return call.fail(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
    }
    if (!manager.sendSubclientChangedMsgObjServer(ids.clientId, subclientId, text)) {
        EvDebug::Error(kSetTag, "%s", "sendSubclientChangedMsgObjServer failed");
        return call.fail(Msg::GUIMSG_OBJ_SERVER_SITE_SET_FAILED);
    }
    return storeContent(call, *subclient, received, text);
}

}  // namespace

long TopologyHandlers::onMsgObjServerGetContentReq(MessageInfo* info, std::string& xml) {
    EVGui::ObjServerGetContentReq request;
    const long result =
        runXmlFrame(kGetContent, info, xml, &request, [&](XmlCall& call) { return readContent(call, request); });
    return answered(kGetTag, result);
}

long TopologyHandlers::onMsgObjServerSetContentReq(MessageInfo* info, std::string& xml) {
    Jov::ObjServerSetContentReq request;
    const long result = runXmlFrame(kSetContent, info, xml, &request,
                                    [&](XmlCall& call) { return changeContent(*this, call, request); });
    return answered(kSetTag, result);
}

bool TopologyHandlers::sendSubclientChangedMsgObjServer(unsigned long long clientId, unsigned long long subclientId,
                                                        const std::string& text) {
    std::list<unsigned long> members;
    if (ClientProperties(static_cast<unsigned long>(clientId)).getObjServerMemberServers(members, nullptr) != 0) {
        EvDebug::Error(kSendTag, "%s", "getObjServerMemberServers failed");
        return false;
    }
    if (members.empty()) {
        EvDebug::Error(kSendTag, "Object server [%llu] has no member server", clientId);
        return false;
    }
    // Cut short the text would be broken XML: it is refused instead.
    if (text.size() > kPayloadLimit) {
        EvDebug::Error(kSendTag, "The content of [%zu] bytes is over the [%zu] bytes a member server takes",
                       text.size(), kPayloadLimit);
        return false;
    }
    const unsigned long member = members.front();
    char service[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(member), service);

    KzCriticalSectionLock exchange(&objServerExchangeCS);
    FXEvent* event = armSlot();
    const bool sent = deliver(member, service, text);
    const bool inTime = sent && event->WaitForSet(scaledTimeoutMs(kAnswerWaitMs)) != FXEvent::kTimedOut;
    const std::string answer = disarmSlot();
    if (sent && !inTime) EvDebug::Error(kSendTag, "%s", "exceeded timeout waiting for response");

    bool accepted = false;
    std::string reason;
    if (inTime && !answer.empty()) {
        EvDebug::Debug(kSendTag, "received response = [%s]", answer.c_str());
        KZGui::GenericResp reply;
        if (int rc = reply.unserialize(answer)) {
            EvDebug::Error(kSendTag, "Error [%d] returned from unserialize.", rc);
            return false;
        }
        // The member server answers 0 for a change it refused.
        accepted = genericResponseCode(reply, &reason) != 0;
    }
    if (accepted) return true;
    EvDebug::Error(kSendTag, "Site save failed on client side, error = [%s]", reason.c_str());
    pruneSites(subclientId);
    return false;
}

long TopologyHandlers::onMsgGetLogEvevent(MessageInfo*, std::string&) { return 0; }
