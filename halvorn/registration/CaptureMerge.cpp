#include "halvorn/registration/CaptureMerge.h"

#include "Db/Cursor/HJMCaptureOstrandClient.h"
#include "Db/Proc/HJMMergeOstrandClient.h"

namespace {

// Runs `procedure`: its code and text, or the database's when it did not run.
template <class Procedure>
ProcedureAnswer answerOf(Procedure& procedure) {
    ProcedureAnswer answer;
    if (int status = getOneRow(&procedure, false, -1, 0)) {
        answer.code = status;
        answer.text = procedure.getErrorStr(status);
        return answer;
    }
    answer.ran = true;
    answer.code = procedure.getDataPtr()->errCode;
    answer.text = procedure.getDataPtr()->errString;
    return answer;
}

}  // namespace

ProcedureAnswer captureClient(int clientId, int targetReleaseId, const std::string& offlineGuid,
                              const std::string& offlineName, std::string& document, DBtran* tran) {
    HJMCaptureOstrandClient capture(tran);
    capture.setValues(clientId, "", "", targetReleaseId, offlineGuid.c_str(), offlineName.c_str());
    ProcedureAnswer answer = answerOf(capture);
    const char* captured = capture.getDataPtr()->OstrandClientXml;
    if (answer.ran && answer.code == 0 && !captured) answer.code = -1;
    if (answer.ran && answer.code == 0) document = captured;
    return answer;
}

ProcedureAnswer mergeClient(const std::string& document, int kind, int& clientId, DBtran* tran) {
    HJMMergeOstrandClient merge(tran);
    merge.setValues(document.c_str(), kind);
    ProcedureAnswer answer = answerOf(merge);
    if (answer.ran) clientId = merge.getDataPtr()->newClientId;
    return answer;
}
