// The region map of a storage copy, stored through its procedure.

#include "Db/Proc/archSetCopyAppRegionMap.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>

namespace {

constexpr int kInvalidRegions = 150;

}  // namespace

bool VirtualizationHandlers::setCopyAppRegionMap(int copyId, std::string& regionMap) {
    const char* tag = "bool EvAppMgr::setCopyAppRegionMap(int, std::string&)";
    EvDebug::DebugLvl(tag, 6, "Copy App RegionMap XML [%s]", regionMap.c_str());
    ArchSetCopyAppRegionMap procedure(nullptr);
    procedure.setValues(copyId, regionMap.c_str());
    const int read = getOneRow(&procedure, false, -1, 0);
    const ArchSetCopyAppRegionMap_t& row = *procedure.getDataPtr();
    // Only code 0 is success: a negative code is a failure too.
    if (read == 0 && row.o_errorCode == 0) return true;
    if (read == 0 && row.o_errorCode == kInvalidRegions)
        EvDebug::Error(tag, "Error: Invalid Region(s) [%s]. ", row.o_errorMessage);
    else
        EvDebug::Error(tag, "%s", "Error: Failed to set copy app region map. ");
    return false;
}
