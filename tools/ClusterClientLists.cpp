// The lists of clients of a cluster kind: the clients with ZooKeeper
// installed and the clients of the HAC clusters. Each runs its procedure and
// hands on its document as the response class reads it; a document that
// does not decode is answered as the empty response.

#include "Db/Proc/AppGetInstalledZookeeperClients.h"
#include "Db/Proc/AppSmartClientGroupForHACCluster.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr int kNotEncoded = -1;

constexpr auto kZookeeperList = XmlFrame::answeredBy("EvAppMgr::onGetAvailableZookeeperListReq", emptyAnswerFailure)
                                    .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem);
constexpr auto kHacClusterList = XmlFrame::answeredBy("EvAppMgr::onGetHACClusterClientListReq", emptyAnswerFailure)
                                     .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem);

// The procedure's document read as `Response`, encoded into `xml`: 0, or the
// code of the encoding (`xml` then empty) after `encodeLine`.
template <class Procedure, class Row, class Response>
int answerFromProcedure(const char* tag, const char* encodeLine, std::string& xml) {
    SprocWrapper<Procedure, Row> procedure(tag, nullptr);
    std::string document;
    procedure.getXMLFromCursor(document, nullptr, false, true);
    Response decoded;
    const int decodeCode = decoded.unserialize(document);
    if (decodeCode != 0) EvDebug::Error(tag, "Error [%d] return from respMsg::serialize.", decodeCode);
    const Response empty;
    const Response& response = decodeCode == 0 ? decoded : empty;
    xml.clear();
    if (int rc = response.serialize(xml, false)) {
        EvDebug::Error(tag, encodeLine, rc);
        xml.clear();
        return rc;
    }
    return 0;
}

}  // namespace

int ToolsHandlers::onGetAvailableZookeeperListReq(MessageInfo* info, std::string& xml) {
    int result = 0;
    runXmlFrame(kZookeeperList, info, xml, nullptr, [&](XmlCall& call) -> long {
        if (answerFromProcedure<AppGetInstalledZookeeperClients, AppGetInstalledZookeeperClients_t, App::CloudInfo>(
                call.frame.tag, "Error [%d] return from serialize.", call.xml) != 0) {
            result = kNotEncoded;
            return 0L;
        }
        EvDebug::DebugLvl(call.frame.tag, 8, "Response XML = [%s]", call.xml.c_str());
        return 0L;
    });
    return result;
}

int ToolsHandlers::onGetHACClusterClientListReq(MessageInfo* info, std::string& xml) {
    runXmlFrame(kHacClusterList, info, xml, nullptr, [](XmlCall& call) -> long {
        answerFromProcedure<AppSmartClientGroupForHACCluster, AppSmartClientGroupForHACCluster_t,
                            App::HACClusterListResp>(call.frame.tag, "Error [%d] return from respMsg::serialize.",
                                                     call.xml);
        EvDebug::DebugLvl(call.frame.tag, 8, "Response XML = [%s]", call.xml.c_str());
        return 0L;
    });
    return 0;
}
