// The global filer's requests, retired or not served here: the filer list is
// refused as a retired feature, the volume map of a NAS subclient checks the
// subclient and then answers that this platform does not produce it.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

namespace E = KzEntities::GenericEntityFields;

constexpr long kLocalHalvorn = 2;
// The examination's lines are logged whatever the log level.
constexpr int kAlways = -1;

constexpr auto kGlobalFilerList = XmlFrame::evGuiConsole("EvAppMgr::onGetGlobalFilerList").lines(kErrorLines);
// The request is logged before it is decoded.
constexpr auto kGlobalFilerVolumeMap = XmlFrame::evGuiConsole("EvAppMgr::onGetGlobalFilerUncVolPathMap")
                                           .checksSession()
                                           .lines(kErrorLines)
                                           .decodesOnCall();

// Examines the subclient as a volume map would need it; the map itself is
// not produced on this platform, so every road ends in the log.
void examine(const char* tag, unsigned long halvornId, unsigned long subclientId) {
    ApplicationId identity(halvornId, subclientId);
    SubclientConf* subclient = identity.getApplicationId() == 0 ? identity.getSubclient() : nullptr;
    if (!subclient) {
        EvDebug::debugLvl(tag, kAlways,
                          "EvAppMgrGet(27556): -Error-: Failed to get FS Subclient object for subclient %d",
                          static_cast<int>(subclientId));
        return;
    }
    unsigned long appType = 0;
    identity.getAppType(appType);
    if (appType != AppType::Nas) {
        EvDebug::debugLvl(tag, kAlways, "%s",
                          "EvAppMgrGet(27563): -Error-: ShowVolumes cannot work on AppTypes that is not NAS");
        return;
    }
    if (int rc = subclient->initContent(nullptr, true, false)) {
        EvDebug::debugLvl(tag, kAlways,
                          "EvAppMgrGet(27575): -Error-: Failed to get FS Subclient content for subclient %d, err:%d",
                          static_cast<int>(subclientId), rc);
        return;
    }
    std::string userName, password;
    subclient->getUNCPathUserName(userName);
    subclient->getUNCPathPassword(password);
    if (userName.empty() || password.empty()) {
        EvDebug::debugLvl(tag, kAlways, "%s", "EvAppMgrGet(27587): -Error-: UserName/Pwd is empty");
        return;
    }
    EvDebug::Error(tag, "%s", "Not supported on linux");
}

}  // namespace

int ToolsHandlers::onGetGlobalFilerList(MessageInfo* info, std::string& xml) {
    runXmlFrame(kGlobalFilerList, info, xml, nullptr, [](XmlCall& call) -> long {
        EvDebug::Error(call.frame.tag, "%s", "Use of this feature has been deprecated.");
        EvDebug::Error(call.frame.tag, "%s", "sending xml error to gui");
        return call.answerFailure(1, "Global Filerlist is not a supported feature (anymore)");
    });
    return 0;
}

int ToolsHandlers::onGetGlobalFilerUncVolPathMap(MessageInfo* info, std::string& xml) {
    App::GlobalFilerUncVolPathMapReq request;
    runXmlFrame(kGlobalFilerVolumeMap, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        EvDebug::DebugLvl(tag, 3, "Request : [%s]", call.xml.c_str());
        if (call.decode() != 0) {
            EvDebug::Error(tag, "%s", "sending xml error to gui");
            return call.answerFailure(1, call.text);
        }
        const auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(false, App::GlobalFilerUncVolPathMapReqFields::entity);
        long long halvornId = entity ? entity->getint64(E::halvornId) : 0;
        const long long subclientId = entity ? entity->getint64(E::subclientId) : 0;
        if (halvornId < 1) halvornId = kLocalHalvorn;
        if (subclientId < 1)
            EvDebug::Error(tag, "Invalid Parameters from GUI: HalvornId[%d], SubClientId[%d) .",
                           static_cast<int>(halvornId), static_cast<int>(subclientId));
        else
            examine(tag, static_cast<unsigned long>(halvornId), static_cast<unsigned long>(subclientId));
        EvDebug::Error(tag, "%s", "sending xml error to gui");
        return call.answerFailure(1, call.event.evPrintf(Msg::RequestNotCompleted));
    });
    return 0;
}
