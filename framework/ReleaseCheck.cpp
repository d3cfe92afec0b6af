#include "framework/ReleaseCheck.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"

bool isClientAtOrAboveRelease(unsigned long clientId, unsigned long minRelease, unsigned long* clientRelease,
                              int* readStatus) {
    bool atOrAbove = false;
    unsigned long releaseId = 0;
    KZClient client(clientId);
    const int status = client.getReleaseId(releaseId, nullptr);
    if (readStatus) *readStatus = status;
    if (status != 0)
        EvDebug::Error("isClientAtOrAboveRelease", "Unable to determine releaseId of client [%lu]", clientId);
    else
        atOrAbove = releaseId >= minRelease;
    if (clientRelease) *clientRelease = releaseId;
    EvDebug::DebugLvl("isClientAtOrAboveRelease", 7, "clientId [%lu], minRel [%lu], cliRel [%lu]", clientId, minRelease,
                      releaseId);
    return atOrAbove;
}
