// The media servers the console may use for analytics, as the procedure
// finds them in the caller's view; failures answer a KZGui::GenericResp.

#include "Db/Proc/AppGetAnalyticsBZList.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

namespace Request = TMMsg::BrankelListReqFields;

constexpr int kNoRow = 100;

// Every failure, of the message layer, the decode or the database, answers
// the generic response after the fetch's line.
constexpr auto kAnalyticsMediaServers =
    XmlFrame::generic("EvAppMgr::onMsgGetAnalyticsBZ")
        .failureLine(7, "Error fetching brankel list. Error [%s]")
        .sets(TMMsg::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withInitialize("TMMsg::BrankelListReq::Initialize() failed.")
                   .withDecode("TMMsg::BrankelListReq::unserialize() failed."))
        .onInitializeFailure({kXmlInitializeFailed, kInitializeFailedText})
        .onDecodeFailure({kXmlUnserializeFailed, kUnserializeFailedText});

// The list into `call.xml`: 0, or the procedure's failure for the frame to
// answer. `encoded` false when the list could not be encoded.
long listMediaServers(XmlCall& call, TMMsg::BrankelListReq& request, bool& encoded) {
    const char* tag = call.frame.tag;
    const auto* group = request.getObjectAccessor<KzEntities::ClientGroupEntity>(false, Request::clientGroup);
    const long long groupId = group && group->isSet(KzEntities::ClientGroupEntityFields::clientGroupId)
                                  ? group->getint64(KzEntities::ClientGroupEntityFields::clientGroupId)
                                  : 0;
    AppGetAnalyticsBZList procedure(nullptr);
    procedure.setValues(static_cast<int>(request.isSet(Request::roles) ? request.getint64(Request::roles) : 0),
                        static_cast<int>(request.getint64(Request::hostType)), static_cast<int>(call.userId),
                        static_cast<int>(groupId));
    int rc = procedure.openCursor();
    if (rc == 0) rc = procedure.fetchCursor();
    const std::string document = rc == 0 && procedure.getDataPtr()->o_xmlOut ? procedure.getDataPtr()->o_xmlOut : "";
    if (rc != 0 && rc != kNoRow) {
        call.text = procedure.getErrorStr(rc);
        procedure.closeCursor();
        EvDebug::Error(tag, "Failed to get Brankel & client list. Error [%d:%s]", rc, call.text.c_str());
        return rc;
    }
    procedure.closeCursor();
    TMMsg::BrankelListResp response;
    if (!document.empty()) response.unserialize(document);
    call.xml.clear();
    if (response.serialize(call.xml, false) != 0) {
        EvDebug::Error(tag, "%s", "TMMsg::BrankelListResp::serialize() failed.");
        encoded = false;
        return 0;
    }
    EvDebug::DebugLvl(tag, 7, "outXML. [%s]", call.xml.c_str());
    return 0;
}

}  // namespace

long ToolsHandlers::onMsgGetAnalyticsBZ(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kAnalyticsMediaServers.tag, 7, "%s", "Starting to get brankel list");
    TMMsg::BrankelListReq request;
    bool encoded = true;
    const long code = runXmlFrame(kAnalyticsMediaServers, info, xml, &request,
                                  [&](XmlCall& call) { return listMediaServers(call, request, encoded); });
    return encoded ? code : kXmlUnserializeFailed;
}
