// The scope entities of a smart client group that the caller may choose.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/HandlerTable.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "halvorn/registration/NestedGenericAnswer.h"

#include "Db/Proc/APPGetSCGScopeEntitiesForUser.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <utility>

namespace {

int scgScopeFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    writeNestedGenericAnswer(frame, failure, xml, App::GetSCGScopeEntitiesUserResponse(),
                             App::GetSCGScopeEntitiesUserResponseFields::response, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
                             "Failed to unserialize the XML[%s] request.", Msg::GUIMSG_DATABASE_ERROR);
    return 0;
}

constexpr auto kGetScgScopeEntities =
    XmlFrame::answeredBy("EvAppMgr::onMsgGetSCGScopeEntitiesUserReq", scgScopeFailure).sets(App::RegisterSubsystem);

}  // namespace

bool HalvornRegistrationHandlers::onMsgGetSCGScopeEntitiesUserReq(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kGetScgScopeEntities.tag, 8, "Request XML = [%s]", xml.c_str());
    App::GetSCGScopeEntitiesUserRequest request;
    runXmlFrame(kGetScgScopeEntities, info, xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<APPGetSCGScopeEntitiesForUser, APPGetSCGScopeEntitiesForUser_t> procedure(call.frame.tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId), static_cast<int>(envelopeLocale(info)),
                                         call.xml.c_str());
        std::string answer;
        if (const int status = procedure.getXMLFromCursor(answer, nullptr, false, true)) {
            EvDebug::Error(call.frame.tag, "Failed to retrieve data. Error [%d:%s]", status,
                           procedure.getErrorString().c_str());
            return status;
        }
        call.xml = std::move(answer);
        return 0;
    });
    if (xml.empty()) {
        EvDebug::Error(kGetScgScopeEntities.tag, "%s", "Failed to serialize the response object into XML.");
        return false;
    }
    EvDebug::DebugLvl(kGetScgScopeEntities.tag, 8, "Response XML = [%s]", xml.c_str());
    return true;
}
