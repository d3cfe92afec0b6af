// The tape devices of a retiring media server: its device controllers, the
// devices behind them, its drive pools and library controllers go, in that
// order, stopping at the first that fails, unless a device also serves a disk library.

#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/media/MediaDeviceConfiguration.h"
#include "platform/log/EvDebug.h"

#include <set>
#include <vector>

namespace {

constexpr const char* kTag = "bool EvAppMgr::autoDeconfigTapeDrivePool(MM_int)";

namespace devices = MediaDeviceConfiguration;

// True when no device of the controllers has a mount path.
bool noDiskLibrary(int hostId, const std::vector<MMDeviceControllerRecord>& controllers) {
    for (const MMDeviceControllerRecord& controller : controllers) {
        std::vector<MMMountPathRecord> mountPaths;
        if (devices::mountPathsOfDevice(controller.deviceId, mountPaths) != 0) {
            EvDebug::Error(kTag, "Failed to get list of MP for deviceId [%d].", controller.deviceId);
            return false;
        }
        if (!mountPaths.empty()) {
            EvDebug::DebugLvl(kTag, 1, "Disk Library configured for this Brankel [%d].", hostId);
            return false;
        }
    }
    return true;
}

bool removeControllersAndDevices(const std::vector<MMDeviceControllerRecord>& controllers) {
    std::set<int> deviceIds;
    for (const MMDeviceControllerRecord& controller : controllers) {
        deviceIds.insert(controller.deviceId);
        if (devices::removeDeviceController(controller.deviceControllerId) != 0) {
            EvDebug::Error(kTag, "Failed to delete device controller [%d], failing Brankel deletion.",
                           controller.deviceControllerId);
            return false;
        }
        EvDebug::DebugLvl(kTag, 1, "Device Controller [%d] successfully deconfigured.", controller.deviceControllerId);
    }
    for (int deviceId : deviceIds) {
        if (devices::removeDevice(deviceId) != 0) {
            EvDebug::Error(kTag, "Failed to delete device [%d], failing Brankel deletion.", deviceId);
            return false;
        }
        EvDebug::DebugLvl(kTag, 1, "Device [%d] successfully deconfigured.", deviceId);
    }
    return true;
}

bool removePoolsAndLibraryControllers(int hostId) {
    std::vector<MMDrivePoolRecord> pools;
    if (devices::drivePoolsOfHost(hostId, pools) != 0) {
        EvDebug::Error(kTag, "Failed to get list of drivepool information for the Brankel [%d].", hostId);
        return false;
    }
    std::vector<MMLibraryControllerRecord> libraryControllers;
    if (devices::libraryControllersOfHost(hostId, libraryControllers) != 0) {
        EvDebug::Error(kTag, "Failed to get list of library controller for the Brankel [%d].", hostId);
        return false;
    }
    if (pools.empty())
        EvDebug::DebugLvl(kTag, 1, "No drivepool configured for this Brankel [%d].", hostId);
    else
        EvDebug::DebugLvl(kTag, 1, "Deconfiguring drivepools of the Brankel [%d].", hostId);
    for (const MMDrivePoolRecord& pool : pools) {
        if (devices::deleteDrivePool(pool.drivePoolId) != 0) {
            EvDebug::Error(kTag, "Failed to delete drive pool[%d], failing Brankel deletion.", pool.drivePoolId);
            return false;
        }
        EvDebug::DebugLvl(kTag, 1, "Drivepool[%d] successfully deconfigured.", pool.drivePoolId);
    }
    if (libraryControllers.empty())
        EvDebug::DebugLvl(kTag, 1, "No library controller configured for this Brankel [%d].", hostId);
    else
        EvDebug::DebugLvl(kTag, 1, "Deconfiguring library controller of the Brankel [%d].", hostId);
    for (const MMLibraryControllerRecord& controller : libraryControllers) {
        if (devices::uninstallLibraryController(controller.libraryControllerId) != 0) {
            EvDebug::Error(kTag, "Failed to remove library controller [%d], failing Brankel deletion.",
                           controller.libraryControllerId);
            return false;
        }
        EvDebug::DebugLvl(kTag, 1, "Library controller[%d] successfully removed.", controller.libraryControllerId);
    }
    return true;
}

}  // namespace

bool EntityDeletionHandlers::autoDeconfigTapeDrivePool(int hostId) {
    std::vector<MMDeviceControllerRecord> controllers;
    if (devices::deviceControllersOfHost(hostId, controllers) != 0) {
        EvDebug::Error(kTag, "Failed to get list of device controller information for the Brankel [%d].", hostId);
        return false;
    }
    if (!noDiskLibrary(hostId, controllers)) return false;
    // Removals already done stay done when a later one fails.
    return removeControllersAndDevices(controllers) && removePoolsAndLibraryControllers(hostId);
}
