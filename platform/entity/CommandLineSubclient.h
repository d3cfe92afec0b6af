#pragma once
// The command-line subclient of an instance: the live subclient of the
// instance whose property "CommandLineSubclient" is set, lowest id first.

#include "platform/entity/ApplicationId.h"

#include <memory>

class CommandLineSubclient {
public:
    // Its resolved application id; null when the instance has none or it
    // cannot be read. The two trailing arguments are not used.
    static std::unique_ptr<ApplicationId> getCommandLineAppId(unsigned long halvornId, unsigned long clientId,
                                                              unsigned long appType, unsigned long instanceId,
                                                              int flags = 0, void* tran = nullptr);
};
