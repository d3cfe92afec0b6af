#pragma once
// Process-wide state of the request pairs that wait for a client machine:
// the requesting handler prepares an event and clears the texts, the return
// handler of the reply stores the result and sets the event. Each group's
// critical section guards its texts and event holders.

#include "platform/thread/FXEvent.h"
#include "platform/thread/KzCriticalSection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Operating-system, service-pack and patch information of a client.
// clientInfoCS serialises the exchanges only; clientInfoReplyCS guards the
// texts and the event, and is all that the reply handler takes.
extern std::unique_ptr<FXEvent> clientResponse;
extern std::string osInfoFromClient, spInfoFromClient, kbInfoFromClient;
extern KzCriticalSection clientInfoCS;
extern KzCriticalSection clientInfoReplyCS;

// A changed object-server subclient and the member server's answer. One
// exchange at a time holds objServerExchangeCS from arming the event until it
// has read the answer; objServerReplyCS guards the event and the text, and
// is all that the reply handler takes.
extern std::unique_ptr<FXEvent> clientResponseObjSrv;
extern std::string milvaneSiteResponseXml;
extern KzCriticalSection objServerExchangeCS;
extern KzCriticalSection objServerReplyCS;

// Site information sent to clients, one entry per outstanding request. An
// answer that comes on the push's own session is read on the pushing thread,
// `sessionReader`; none for a push through the socket.
struct SiteMgmtInfo {
    FXEvent* event = nullptr;
    std::string answer;
    std::thread::id sessionReader{};
};
extern KzCriticalSection siteMgmtCS;
extern std::map<std::string, SiteMgmtInfo> siteMgmtMap;

// Volume identifiers of the source and destination of replication pairs.
// volumeGuidCS guards the lists, the answer of the single form and both
// events; FileLevelReplicationCS only serialises the pair requests.
extern std::unique_ptr<FXEvent> guidResponse;
extern std::unique_ptr<FXEvent> guidLogFileLocResponse;
extern std::vector<std::string> destGUIDs, srcGUIDs;
extern std::vector<unsigned int> destGUIDErrs, srcGUIDErrs;
extern std::vector<unsigned long> destGUIDEvents, srcGUIDEvents;
extern KzCriticalSection FileLevelReplicationCS;
// True while a list request's answer belongs to the destination lists.
extern bool globalFlagDestOrSrc;
// The answer of the single-volume request.
extern char guidForLogFileLoc[1024];
extern unsigned int errGettingGuidForLogFileLoc;
extern unsigned long eventIdGettingGuidForLogFileLoc;
extern KzCriticalSection volumeGuidCS;

// Connection checks of cloud-application access nodes. sfReplyCS guards the
// texts and event holders: a reply sets only an event that a waiting
// request still holds.
extern std::string sfConnectionStatusResp, sfSyncDbConnectionStatusResp, sfDiscoverResponse;
extern std::unique_ptr<FXEvent> hSfStatusResponse, hSfSyncDbStatusResponse, hSfDiscoverResponse;
extern KzCriticalSection sfReplyCS;
