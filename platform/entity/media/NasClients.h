#pragma once
// The NAS library's side of a NAS agent: its NDMP host entry, and bringing a
// deconfigured (deleted-marked) NAS agent back.

#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/event/EvMessageContainer.h"

#include <string>

class CKzNetwork;
class DBtran;

// What undeleting a NAS client needs: the session to the NAS (none here),
// the client's name and id.
struct UndeleteNasClient {
    CKzNetwork* session;
    std::string clientName;
    unsigned long clientId;

    // Clears the deletion mark of the client's NAS agents. `messages` holds
    // no message id on success, else the reason.
    static void run(CKzNetwork* session, const UndeleteNasClient& client, int, EvMessageContainer& messages,
                    DBtran* tran);
};
