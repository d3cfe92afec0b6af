// The Halvorn's health summary. The counts come from the database's SLA
// summary of the caller's view; the threshold is a Halvorn setting, 96 when it
// is not set or cannot be read, which never fails the request. A failure is
// logged, answered by the generic response, and logged once more by it.

#include "Db/Proc/RptGetSLASummary.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>

namespace {

constexpr const char* kTag = "onMsgHalvornHealthReq";
constexpr const char* kThresholdParameter = "SLA threshold percentage";
constexpr long long kDefaultThreshold = 96;

constexpr auto kHalvornHealth = XmlFrame::generic(kTag).sets(KZGui::RegisterSubsystem);

long long slaThreshold() {
    long long threshold = kDefaultThreshold;
    const int rc = KZGlobalParam().get(kThresholdParameter, threshold);
    if (rc == 0) return threshold;
    if (rc != KZGP_NOT_FOUND)
        EvDebug::Error(
            kTag, "Failed to get SLA threshold percentage from QzGlobalParam with Error Code [%d]. Default to 96%%.",
            rc);
    return kDefaultThreshold;
}

}  // namespace

void HalvornMetricsHandlers::onMsgHalvornHealthReq(MessageInfo* info, std::string& xml) {
    runXmlFrame(kHalvornHealth, info, xml, nullptr, [&](XmlCall& call) -> long {
        SprocWrapper<RptGetSLASummary, RptGetSLASummary_t> procedure(kTag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId), "");
        if (const int status = getOneRow(procedure.getCursor(), false, -1, 0)) {
            const std::string text = procedure.getCursor()->getErrorStr(status);
            EvDebug::Error(kTag, "Error getting Halvorn SLA details, Error [%s]", text.c_str());
            return call.answerFailure(status, text);
        }
        const RptGetSLASummary_t& counts = *procedure.getCursor()->getDataPtr();
        KZGui::SLA_Entity summary;
        summary.setint64(KZGui::SLA_EntityFields::protectedCount, counts.o_nProtected);
        summary.setint64(KZGui::SLA_EntityFields::notProtectedCount, counts.o_nNotProtected);
        summary.setint64(KZGui::SLA_EntityFields::excludedCount, counts.o_nExcluded);
        summary.setint64(KZGui::SLA_EntityFields::slaThreshold, slaThreshold());
        KZGui::HalvornHealthResp response;
        response.setObjectAccessor(KZGui::HalvornHealthRespFields::summary, summary);
        if (const int rc = response.serialize(xml)) {
            EvDebug::Error(kTag, "Error [%d] returned from serialize.", rc);
            xml.clear();
        }
        return 0;
    });
}
