#pragma once
// The types this folder's handler declarations name.

#include <set>
#include <tuple>
#include <vector>

class DBtran;
class EvAlertEx;
namespace KZInstallManager {
class Components;
}  // namespace KZInstallManager
namespace KzEntities {
class ProcessingInstructionInfo;
}  // namespace KzEntities
namespace MediaManager {
class CanDDBMoveRunReq;
}  // namespace MediaManager
