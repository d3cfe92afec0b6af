// The currency settings. Both requests pass their text unchanged to a
// procedure and answer its document; neither commits: the procedures run on
// the database layer's own terms. The read answers only a document that
// decodes as EVGui_CurrencyInfoResp (the message layer the frame started),
// else an empty text and the frame's code.

#include "Db/Proc/App_GetCurrencyInfo.h"
#include "Db/Proc/App_SetCurrencyInfo.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

constexpr const char* kGetTag = "long int EvAppMgr::onGetCurrencyInfo(MessageInfo*, std::string&)";
constexpr const char* kSetTag = "long int EvAppMgr::setPreferredCurrency(MessageInfo*, std::string&)";
constexpr int kTraceLevel = 3, kSetInputLevel = 6, kSetOutputLevel = 8;

constexpr auto kGetCurrencyInfo = XmlFrame::answeredBy(kGetTag, emptyAnswerFailure).sets(EVGui::RegisterSubsystem);
constexpr auto kSetPreferredCurrency =
    XmlFrame::evGuiConsole(kSetTag)
        .sets(EVGui::RegisterSubsystem)
        .rights(mayManageCentralServer)
        .lines({"ErrorCode [%d] return from FkMessageBase::Initialize.", "ErrorCode [%d] returned from unserialize",
                "ErrorCode [%d] returned from genErrResp::serialize."});

}  // namespace

long HalvornHandlers::onGetCurrencyInfo(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kGetTag, kTraceLevel, "Input request [%s]", xml.c_str());
    EVGui::CurrencyInfoReq request;
    return runXmlFrame(kGetCurrencyInfo, info, xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<App_GetCurrencyInfo, App_GetCurrencyInfo_t> procedure(kGetTag, nullptr);
        procedure.getCursor()->setValues(xml.c_str());
        xml.clear();
        const int status = procedure.getXMLFromCursor(xml, nullptr, false, true);
        if (EVGui::CurrencyInfoResp answer; answer.unserialize(xml) != 0) {
            EvDebug::DebugLvl(kGetTag, kTraceLevel, "%s", "Unserialize failed.\n");
            return kXmlUnserializeFailed;
        }
        EvDebug::DebugLvl(kGetTag, kTraceLevel, "Output response [%s]", xml.c_str());
        if (status != 0) EvDebug::Error(kGetTag, "Request to Get CurrencyInfo completed with error [%s]", xml.c_str());
        return status;
    });
}

long HalvornHandlers::setPreferredCurrency(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kSetTag, kSetInputLevel, "Request for setting preferred currency .Input request [%s]",
                      xml.c_str());
    EVGui::SetPreferredCurrency request;
    return runXmlFrame(kSetPreferredCurrency, info, xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<App_SetCurrencyInfo, App_SetCurrencyInfo_t> procedure(kSetTag, nullptr);
        procedure.getCursor()->setValues(xml.c_str());
        xml.clear();
        // The document is the row's last column, r_ReturnResult.
        if (int status = getOneRow(procedure.getCursor(), false, -1, 0)) {
            EvDebug::Error(kSetTag, "Failed to set preferred currency . Error [%d].", status);
            return call.fail(Msg::GUIMSG_INTERNALERROR);
        }
        const char* document = procedure.getCursor()->getDataPtr()->r_ReturnResult;
        wrapper_detail::placeXml(xml, document ? document : "", false, true);
        EvDebug::DebugLvl(kSetTag, kSetOutputLevel, "Output response [%s]", xml.c_str());
        EvDebug::DebugLvl(kSetTag, kSetOutputLevel, "Response XML = [%s]", xml.c_str());
        return 0;
    });
}
