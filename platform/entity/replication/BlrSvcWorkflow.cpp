#include "platform/entity/replication/BlrSvcWorkflow.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/services/BlrCtrl.h"
#include "platform/services/BlrRecords.h"

#include <string>

namespace {

constexpr int kNoHead = 1;

}  // namespace

CYulError BlrSvcWorkflow::cancelFailover(bool flag) { return run(BlrCtrl::WORKFLOW_CANCEL_FAILOVER, flag); }

CYulError BlrSvcWorkflow::resetAfterFailback() { return run(BlrCtrl::WORKFLOW_RESET_AFTER_FAILBACK, false); }

CYulError BlrSvcWorkflow::run(int32_t step, bool flag) {
    BlrDB::Pair pair;
    if (CYulError read = BlrDB().getPair(m_pairId, pair); read.IsError()) return read.Push(FX_HERE);
    std::string host;
    KZClient head(static_cast<unsigned long>(pair.headClientId));
    if (pair.headClientId <= 0 || head.getNetworkHostnameMangled(host) != 0 || host.empty())
        return FXErrorUtil::ErrorInt(FX_HERE, kNoHead, "the head proxy [%d] of pair %d has no network host name",
                                     pair.headClientId, m_pairId);
    BlrCtrl controller;
    if (CYulError connected = controller.connect(host); connected.IsError()) return connected.Push(FX_HERE);
    return controller.runWorkflow(m_pairId, static_cast<BlrCtrl::WorkflowStep>(step), flag);
}
