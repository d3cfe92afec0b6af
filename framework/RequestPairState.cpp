#include "framework/RequestPairState.h"

std::unique_ptr<FXEvent> clientResponse;
std::string osInfoFromClient, spInfoFromClient, kbInfoFromClient;
KzCriticalSection clientInfoCS;
KzCriticalSection clientInfoReplyCS;

std::unique_ptr<FXEvent> clientResponseObjSrv;
std::string milvaneSiteResponseXml;
KzCriticalSection objServerExchangeCS;
KzCriticalSection objServerReplyCS;

KzCriticalSection siteMgmtCS;
std::map<std::string, SiteMgmtInfo> siteMgmtMap;

std::unique_ptr<FXEvent> guidResponse;
std::unique_ptr<FXEvent> guidLogFileLocResponse;
std::vector<std::string> destGUIDs, srcGUIDs;
std::vector<unsigned int> destGUIDErrs, srcGUIDErrs;
std::vector<unsigned long> destGUIDEvents, srcGUIDEvents;
KzCriticalSection FileLevelReplicationCS;
bool globalFlagDestOrSrc = false;
char guidForLogFileLoc[1024] = {};
unsigned int errGettingGuidForLogFileLoc = 0;
unsigned long eventIdGettingGuidForLogFileLoc = 0;
KzCriticalSection volumeGuidCS;

std::string sfConnectionStatusResp, sfSyncDbConnectionStatusResp, sfDiscoverResponse;
std::unique_ptr<FXEvent> hSfStatusResponse, hSfSyncDbStatusResponse, hSfDiscoverResponse;
KzCriticalSection sfReplyCS;
