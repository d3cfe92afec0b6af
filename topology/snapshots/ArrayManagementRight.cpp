#include "topology/snapshots/ArrayManagementRight.h"

#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "platform/event/EvAlertEx.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

namespace {

constexpr long kLocalHalvorn = 2;
constexpr long kAlertId = 1020, kAlertCondition = 7;

}  // namespace

bool mayManageArraysOfHalvorn(TopologySnapshotsHandlers& manager, XmlCall& call, const char* tag) {
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(kLocalHalvorn, nullptr);
    alert.setAlert(kAlertId, nullptr);
    alert.setCondition(kAlertCondition);
    return HalvornPropSecurityCheck(call.info, &alert, tag, "Array Management Operation", &call.text, true);
}
