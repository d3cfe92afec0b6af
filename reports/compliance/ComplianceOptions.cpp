// The options of a compliance job: the procedure's one row answers the policy
// they make, or the error it reports (a generic response, committed); a row
// that cannot be read fails the request.

#include "Db/Proc/SchedInsertComplianceJobOptions.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/log/EvDebug.h"
#include "reports/compliance/ComplianceRoutes.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::InsertComplianceOptions";

}  // namespace

int InsertComplianceOptions(const ComplianceRequest& r) {
    SchedInsertComplianceJobOptions procedure(r.tran);
    const SchedInsertComplianceJobOptions_t& row = *procedure.getDataPtr();
    EvDebug::DebugLvl(kTag, 3, "Received request to insert Compliance job options ");
    EvDebug::DebugLvl(kTag, 3, "Input request [%s]", r.xml.c_str());
    // The frame has started the message layer.
    Qr8ContentIndexing::ComplianceOptions request;
    if (request.unserialize(r.xml) != 0) {
        r.xml.clear();
        r.error = "XML Message unserilization failed";
        return static_cast<int>(kXmlUnserializeFailed);
    }
    if (const int refusal = complianceOwnerRefusal(kTag, r)) {
        r.xml.clear();
        return refusal;
    }
    procedure.setValues(static_cast<int>(r.userId), r.xml.c_str());
    r.xml.clear();
    if (const int status = getOneRow(&procedure, false, -1, 0)) {
        EvDebug::Error(kTag, "Request to insert compliance options could not complete, DB error [%d]", status);
        return status;
    }
    if (row.o_ErrorCode != 0) {
        EvDebug::Error(kTag, "Request to insert compliance options completed with errorCode [%d]", row.o_ErrorCode);
        return static_cast<int>(r.call.respondGeneric(row.o_ErrorCode, row.o_ErrorString));
    }
    Qr8ContentIndexing::ComplianceOptionsResp answer;
    answer.setint64(Qr8ContentIndexing::ComplianceOptionsRespFields::complianceId, row.o_ComplianceId);
    return answer.serialize(r.xml, false) == 0 ? 0 : static_cast<int>(kXmlUnserializeFailed);
}
