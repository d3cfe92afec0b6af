// The stored result of a disk library's volume reconciliation: it only reads.

#include "Db/Proc/MMGetMagLibVolReconResult.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "topology/snapshots/SnapshotProcedureFrames.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <string>

namespace {

constexpr auto kGetVolReconResult = snapshotProcedureFrame("onMsgGetMagLibVolReconResultReq");

}  // namespace

long TopologySnapshotsHandlers::onMsgGetMagLibVolReconResultReq(MessageInfo* info, std::string& xml) {
    EVGui::GetVolReconResultReq request;
    return runXmlFrame(kGetVolReconResult, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = EVGui::GetVolReconResultReqFields;
        const int copy = static_cast<int>(request.getint64(Q::copyId));
        const int adminJob = static_cast<int>(request.getint64(Q::adminJobId));
        const int mode = static_cast<int>(request.getint64(Q::mode));
        const char* tag = call.frame.tag;
        EvDebug::Debug(tag, "Getting Volume Recon Result - Admin Job [%d] Copy [%d] Mode [%d].", adminJob, copy, mode);
        SprocWrapper<MMGetMagLibVolReconResult, MMGetMagLibVolReconResult_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(copy, adminJob, mode, "", 0);
        call.xml.clear();
        if (const int rc = procedure.getXMLFromCursor(call.xml, nullptr, false, true)) {
            EvDebug::Debug(tag, "Error in getting Volume Recon Result - Admin Job [%d] Copy [%d].", adminJob, copy);
            call.xml.clear();
            call.text = kDatabaseErrorText;
            return rc;
        }
        if (call.xml.empty()) {
            EvDebug::Debug(tag, "Volume Recon Result is empty for Admin Job [%d] Copy [%d].", adminJob, copy);
            return 0;
        }
        return parsesAs<EVGui::GetVolReconResultResp>(call.xml) ? 0 : kXmlUnserializeFailed;
    });
}
