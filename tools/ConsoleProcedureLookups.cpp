// Console lookups whose answer is the text of one procedure, each run on a
// transaction of its own that commits when the procedure succeeded.

#include "Db/Proc/APPGetDAGProxyClients.h"
#include "Db/Proc/AppGettingStartedInfo.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr long kDatabaseFailed = -1;

// The transaction is the worker's own: one that cannot be opened is logged
// before it is answered.
constexpr auto kGettingStarted = XmlFrame::generic("EvAppMgr::onMsgGetTOVRAGettingStartedInfo");
// The request is decoded by the worker, which sends a text that does not
// decode as it came.
constexpr auto kDagProxyClients = XmlFrame::generic("EvAppMgr::getDAGProxyClients").owned().decodesOnCall();

// Runs `procedure` and takes its text as the answer; false (logged, the
// wrapper's text in `call.text`) when the database failed.
template <class Procedure>
bool answerWithText(XmlCall& call, Procedure& procedure) {
    call.xml.clear();
    if (procedure.getXMLFromCursor(call.xml, nullptr, false, true) == 0) return true;
    call.text = procedure.getErrorString();
    EvDebug::Error(call.frame.tag, "Recieved error issuing request to DB [%s].", call.text.c_str());
    return false;
}

}  // namespace

long ToolsHandlers::onMsgGetTOVRAGettingStartedInfo(MessageInfo* info, std::string& xml) {
    // The request goes to the procedure as it came.
    return runXmlFrame(kGettingStarted, info, xml, nullptr, [&](XmlCall& call) -> long {
        FrameTransaction& tran = call.transaction();
        if (long opened = tran.startOwned(&call.text)) {
            EvDebug::Error(call.frame.tag, "Could not create transaction wrapper [%s].", call.text.c_str());
            return opened;
        }
        SprocWrapper<AppGettingStartedInfo, AppGettingStartedInfo_t> procedure(call.frame.tag, tran);
        procedure.getCursor()->setValues(call.xml.c_str(), static_cast<int>(call.userId),
                                         static_cast<int>(call.info->requestValue() >> 48));
        if (!answerWithText(call, procedure)) return kDatabaseFailed;
        return tran.commitOwned(&call.text);
    });
}

int ToolsHandlers::getDAGProxyClients(MessageInfo* info, std::string& xml) {
    App::GetDAGProxyClientsReq request;
    return static_cast<int>(runXmlFrame(kDagProxyClients, info, xml, &request, [&](XmlCall& call) -> long {
        // The list is the caller's view: the session's user, whoever the
        // request's header names. A text that is no request goes as it came,
        // and the procedure refuses it.
        std::string named = call.xml;
        if (call.decode() == 0) {
            request.getProcessinginstructioninfo(true)
                ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
                ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(call.userId));
            request.serialize(named, false);
        }
        SprocWrapper<APPGetDAGProxyClients, APPGetDAGProxyClients_t> procedure(call.frame.tag, call.tran);
        procedure.getCursor()->setValues(named.c_str());
        if (!answerWithText(call, procedure)) return call.answerFailure(kDatabaseFailed, call.text);
        return 0;
    }));
}
