#pragma once
// What software caches hold: the operating systems of the update area by
// number, the service-pack folders below a cache root, the service packs
// and updates the database records per release and operating system, and
// an update agent's content configuration. Plain functions the library
// exports under these names.

#include "msg/EVGui.h"
#include "platform/entity/install/SPVersion.h"

#include <string>
#include <vector>

class DBtable;

// True for the Unix family (6 to 13).
bool IsUnix(int osId);
// "Windows", "WinX64", "Unix", "Linux" or "Darwin".
std::string getOSName(int osId);
// Appends the service-pack folder of `servicePack` ("/SPn/Updates") and, for
// the Unix family, "/" and the system's name; false for 0 and 5, which have
// none (the path untouched).
bool FindSPPathForOS(int osId, _SPVersion servicePack, std::string& path);
// The highest service pack among the "SP" folders of `folder`: false when
// the folder cannot be searched (`highest` untouched).
bool GetHighestSP(_SPVersion& highest, const char* folder);
// Appends what the cache of `clientId` holds for the release and operating
// system, one record per system; true when every row was read.
bool GetCUInCacheFromDB(int releaseId, int clientId, int osId,
                        std::vector<EVGui::SoftwareCacheServicePackDetails>& details, std::string releaseText);
// The cache's service pack ("SPn", empty for none) and further updates;
// false on a database error.
bool GetSPInCacheFromDB(int releaseId, int clientId, int osId, std::string& servicePack,
                        std::string& additionalUpdates);
// Appends what the cache of `clientId` holds for each of the two newest
// releases; always true.
bool getSoftwareCacheContents(int clientId, std::vector<EVGui::CacheContents>& contents);
// The content configuration stored for the cache of `clientId` and the
// newest release; `configs` untouched when none is stored or it cannot be
// read, false when it does not decode.
bool getPatchUaConfigs(int clientId, EVGui::PatchUAContentConfigs& configs);
// The newest release; 0 when there is none or it cannot be read.
int newestReleaseId();
// Opens `table`'s cursor on its first row: 0 with `reply` untouched; after a
// failure a generic reply carrying the database's text goes into `reply`
// and the result is the encoder's code (0 when it was written).
long openTable(std::string& reply, DBtable* table);
