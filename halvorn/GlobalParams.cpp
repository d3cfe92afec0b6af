// The global parameters in bulk: the database's procedures read and store
// them from the request as it came (docs/halvorn.md gives the form). The
// read needs no right and never answers a password kept in stored form; the
// change needs the right to manage the Halvorn and stores every pair or none.

#include "Db/Proc/AppGetGlobalParamsXML.h"
#include "Db/Proc/AppSetGlobalParamsXML.h"
#include "Db/Tbl/QZGlobalParam.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"

#include <string>

namespace {

constexpr const char* kGetTag = "EvAppMgr::onMsgGetGlobalParams";
constexpr const char* kSetTag = "EvAppMgr::onMsgSetGlobalParams";
constexpr unsigned kReadUncommitted = 4;

// The frame's failures as the requests without an envelope answer them,
// but a request that does not decode comes back as it came.
int answerGlobalParamsFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlUnserializeFailed && !failure.answered) {
        EvDebug::Error(frame.tag, "Unserialize Failed.Input XML[%s]", xml.c_str());
        return 0;
    }
    return headerCallerFailure(frame, failure, xml);
}

constexpr auto kGetGlobalParams = XmlFrame::answeredBy(kGetTag, answerGlobalParamsFailure)
                                      .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                      .fromHeader();
constexpr auto kSetGlobalParams = XmlFrame::answeredBy(kSetTag, answerGlobalParamsFailure)
                                      .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                      .fromHeader();

std::string localized(XmlCall& call, unsigned long messageId) {
    char text[1024] = {};
    call.event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// Whether the change names a password kept in stored form (its text is then not logged).
bool namesSecret(App::SetGlobalParamsReq& request) {
    if (auto* pairs = request.getlistobject<KzEntities::NameValue>(App::SetGlobalParamsReqFields::params, false))
        for (const KzEntities::NameValue& pair : *pairs)
            if (KZGlobalParam::isSecret(pair.getstring(KzEntities::NameValueFields::name))) return true;
    return false;
}

}  // namespace

void HalvornHandlers::onMsgGetGlobalParams(std::string& xml) {
    App::GetGlobalParamsReq request;
    runXmlFrame(kGetGlobalParams, nullptr, xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<AppGetGlobalParamsXML, AppGetGlobalParamsXML_t> procedure(kGetTag, nullptr);
        procedure.getCursor()->setIsolationType(kReadUncommitted);
        procedure.getCursor()->setValues(call.xml.c_str());
        std::string answer;
        const int status = procedure.getXMLFromCursor(answer, nullptr, false, true);
        if (status == 0 && !answer.empty()) {
            call.xml = answer;
            return 0;
        }
        App::GetGlobalParamsResp response;
        if (status != 0 && status != 100) {
            EvDebug::Error(kGetTag, "Error: Failed to get global params from database. ErrorCode [%d].", status);
            setNestedAppGenericResponse(response, App::GetGlobalParamsRespFields::response, 1,
                                        localized(call, Msg::GUIMSG_DATABASE_ERROR));
        }
        return call.respond(response);
    });
}

void HalvornHandlers::onMsgSetGlobalParams(std::string& xml) {
    App::SetGlobalParamsReq request;
    runXmlFrame(kSetGlobalParams, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (namesSecret(request))
            EvDebug::DebugLvl(kSetTag, 7, "%s", "Input XML: [a password parameter, not logged]");
        else
            EvDebug::DebugLvl(kSetTag, 7, "Input XML: [%s]", call.xml.c_str());
        if (call.security.canManageRarazize(call.userId, static_cast<int>(KZHalvornInfo::kLocalHalvornId)) != 1) {
            const std::string& refusal = call.security.getResponseString();
            EvDebug::Error(kSetTag, "User doesn't have permissions to modify global params. Error [%s].",
                           refusal.c_str());
            return call.answerFailure(1, refusal);
        }
        if (auto* pairs = request.getlistobject<KzEntities::NameValue>(App::SetGlobalParamsReqFields::params, false))
            for (const KzEntities::NameValue& pair : *pairs)
                if (const std::string name = pair.getstring(KzEntities::NameValueFields::name);
                    !fitsColumn(QZGlobalParam_desc, "name", name)) {
                    EvDebug::Error(kSetTag, "Error: a parameter name of [%zu] bytes is longer than its column.",
                                   name.size());
                    return call.answerFailure(1, localized(call, Msg::GUIMSG_DATABASE_ERROR));
                }
        FrameTransaction& tran = call.transaction();
        if (long rc = tran.start()) {
            EvDebug::Error(kSetTag, "Error: Failed to start transaction. ErrorCode [%d].", static_cast<int>(rc));
            return call.answerFailure(1, localized(call, Msg::GUIMSG_REASON_BEGINTRANSACTION_FAILED));
        }
        AppSetGlobalParamsXML procedure(tran);
        procedure.setValues(call.xml.c_str());
        if (const int rc = getOneRow(&procedure, false, -1, 0); rc != 0 && rc != 100) {
            EvDebug::Error(kSetTag, "Error: Failed to set global params. ErrorCode [%d].", rc);
            return call.answerFailure(1, localized(call, Msg::GUIMSG_DATABASE_ERROR));
        }
        if (long rc = tran.commit()) {
            EvDebug::Error(kSetTag, "Error: Failed to commit transaction. ErrorCode [%d].", static_cast<int>(rc));
            return call.answerFailure(1, localized(call, Msg::GUIMSG_REASON_BEGINTRANSACTION_FAILED));
        }
        return call.respond(App::GenericResp());
    });
}
