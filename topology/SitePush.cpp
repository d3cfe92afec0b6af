// A site change pushed to the object server's first member server (message
// 16047, the change request's text) and the member server's answer (16048:
// a Jov::SiteInfoUpdateResp in the text of its 9002 items). One change per
// site URL at a time: its entry in siteMgmtMap carries the wake-up event
// before the push leaves, and the answer for the URL is stored and signalled
// under siteMgmtCS; an answer for a URL without an entry is dropped, and so
// is one for a push through its session that was not read on that session.

#include "catalogue/items/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "framework/XmlErrors.h"
#include "msg/Jov.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "topology/EventManagerPush.h"
#include "topology/TopologyHandlers.h"

#include <list>
#include <string>
#include <thread>

namespace {

namespace Op = Jov::PerformSiteOperationReqFields;
namespace Answer = Jov::SiteInfoUpdateRespFields;

constexpr const char* kSendTag = "EvAppMgr::sendSiteInfoToClient";
constexpr const char* kAnswerTag = "EvAppMgr::OnMsgRespSiteInfoChanged";

constexpr unsigned long kSiteChanged = 16047;
// The body buffer of a push, its terminator included.
constexpr size_t kBodyBuffer = 4104;
constexpr size_t kAnswerCopyBuffer = 8208;
constexpr int kAnswerWaitMs = 30000;

enum Result {
    kDone = 0,
    kNotDone = 1,
    kInProgress = 2,
    kNotReached = 3,
    kNotSent = 4,
    kNoAnswer = 6,
    kEmptyAnswer = 7,
};

int outcome(int result, unsigned long message, std::string& errorText) {
    errorText = EvEvent().evPrintf(message);
    return result;
}

// Decodes a site text or an answer: 0, or kXmlUnserializeFailed with its text.
int decode(FkMessageBase& message, const std::string& text, std::string& errorText) {
    if (int rc = message.unserialize(text)) {
        EvDebug::Error(kSendTag, "Error [%d] returned from unserialize.", rc);
        errorText = kUnserializeFailedText;
        return static_cast<int>(kXmlUnserializeFailed);
    }
    return 0;
}

// Pushes the body; kDone when it left, else the failure (logged).
int push(unsigned long member, const char* service, const std::string& body) {
    bool session = false;
    switch (pushToEventManager(member, service, kSiteChanged, body, session)) {
    case PushResult::Sent: return kDone;
    case PushResult::NotReached:
        if (session)
            EvDebug::Error(kSendTag, "AttemptSessionAttach to [%s] failed", service);
        else
            EvDebug::Debug(kSendTag, "Failed to setup connection to [%s]", service);
        return kNotReached;
    case PushResult::NotSent:
        if (session)
            EvDebug::Error(kSendTag, "SendThroughKzsession to [%s] failed", service);
        else
            EvDebug::Error(kSendTag, "%s", "socketClass.sendMessage Failed");
        return kNotSent;
    }
    return kNotSent;
}

// What the member server answered: kDone or kNotDone with its text.
int answerOutcome(const std::string& answer, std::string& errorText) {
    EvDebug::Debug(kSendTag, "received response = [%s]", answer.c_str());
    Jov::SiteInfoUpdateResp reply;
    if (int rc = decode(reply, answer, errorText)) return rc;
    const int result = reply.getint64(Answer::result) == 0 ? kNotDone : kDone;
    errorText = reply.getstring(Answer::errorText);
    if (result == kNotDone && errorText.empty()) {
        EvDebug::Error(kSendTag, "Error performing client side operation [%d] [%s]", result, errorText.c_str());
        return outcome(result, Msg::SiteOperationFailedOnMemberServer, errorText);
    }
    return result;
}

}  // namespace

int TopologyHandlers::sendSiteInfoToClient(const std::string& siteText, std::string& errorText) {
    Jov::PerformSiteOperationReq site;
    if (int rc = decode(site, siteText, errorText)) return rc;
    auto* info = site.getObjectAccessor<Jov::SiteInfo>(true, Op::site);
    const std::string url = info->getstring(Jov::SiteInfoFields::url);
    const auto objectServer = static_cast<unsigned long>(site.getint64(Op::objectServerId));
    std::list<unsigned long> members;
    if (ClientProperties(objectServer).getObjServerMemberServers(members, nullptr) != 0) {
        EvDebug::Error(kSendTag, "%s", "getObjServerMemberServers failed");
        return outcome(kNotDone, Msg::SiteMemberServerNotReached, errorText);
    }
    if (members.empty()) {
        EvDebug::Error(kSendTag, "Object server [%lu] has no member server", objectServer);
        return outcome(kNotDone, Msg::SiteMemberServerNotReached, errorText);
    }
    // Cut to the buffer, the text would be broken XML: it is refused instead.
    if (siteText.size() >= kBodyBuffer) {
        EvDebug::Error(kSendTag, "The site change of [%zu] bytes does not fit the [%zu] bytes of a push",
                       siteText.size(), kBodyBuffer);
        return outcome(kNotSent, Msg::SiteMemberServerNotReached, errorText);
    }
    const unsigned long member = members.front();
    FXEvent event(2);
    const std::thread::id reader = ShouldTalkToKZD(member) ? std::this_thread::get_id() : std::thread::id();
    bool armed = false;
    {
        KzCriticalSectionLock lock(&siteMgmtCS);
        armed = siteMgmtMap.emplace(url, SiteMgmtInfo{&event, std::string(), reader}).second;
    }
    if (!armed) {
        EvDebug::Debug(kSendTag, "Someone already modifying site information with URL [%s]", url.c_str());
        return outcome(kInProgress, Msg::SiteChangeInProgress, errorText);
    }
    char service[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(member), service);
    int result = push(member, service, siteText);
    std::string answer;
    if (result == kDone) {
        const bool inTime = event.WaitForSet(scaledTimeoutMs(kAnswerWaitMs)) != FXEvent::kTimedOut;
        {
            KzCriticalSectionLock lock(&siteMgmtCS);
            answer = siteMgmtMap[url].answer;
        }
        if (!inTime) {
            EvDebug::Debug(kSendTag, "%s", "exceeded timeout waiting for response");
            result = outcome(kNoAnswer, Msg::SiteMemberServerTimedOut, errorText);
        } else if (answer.empty()) {
            EvDebug::Error(kSendTag, "%s", "Got empty response from client.");
            result = outcome(kEmptyAnswer, Msg::SiteOperationFailedOnMemberServer, errorText);
        } else {
            result = answerOutcome(answer, errorText);
        }
    } else {
        outcome(result, Msg::SiteMemberServerNotReached, errorText);
    }
    // The entry goes before its event.
    KzCriticalSectionLock lock(&siteMgmtCS);
    siteMgmtMap.erase(url);
    return result;
}

void TopologyHandlers::OnMsgRespSiteInfoChanged(MessageInfo* info) {
    EvDebug::DebugLvl(kAnswerTag, 3, "%s", "begin");
    std::string text;
    forEachReplyItem(info, kAnswerCopyBuffer, [&text](unsigned int id, const char* data, unsigned int length) {
        if (id == itemId(Item::XmlText)) text.append(data, length);
    });
    EvDebug::DebugLvl(kAnswerTag, 7, "Got XML message [%s]", text.c_str());
    Jov::SiteInfoUpdateResp reply;
    if (reply.unserialize(text) != 0) return;
    const std::string url = reply.getstring(Answer::url);
    {
        KzCriticalSectionLock lock(&siteMgmtCS);
        auto waiting = siteMgmtMap.find(url);
        // A push through its session takes only the answer read on it.
        const std::thread::id reader = waiting == siteMgmtMap.end() ? std::thread::id() : waiting->second.sessionReader;
        if (waiting == siteMgmtMap.end() || (reader != std::thread::id() && reader != std::this_thread::get_id())) {
            EvDebug::DebugLvl(kAnswerTag, 3, "No change of site [%s] waits for this answer: dropped", url.c_str());
        } else {
            waiting->second.answer = text;
            if (waiting->second.event) waiting->second.event->Set();
        }
    }
    EvDebug::DebugLvl(kAnswerTag, 3, "%s", "end");
}
