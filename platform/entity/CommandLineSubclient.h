#pragma once
// The command-line subclient of an instance: the live subclient of the
// instance (of the backup set given, when one is) whose property
// "CommandLineSubclient" is set, lowest id first.

#include "platform/entity/ApplicationId.h"

#include <memory>

class CommandLineSubclient {
public:
    // Its resolved application id; null when the instance has none or it
    // cannot be read. Backup set 0: any backup set of the instance.
    static std::unique_ptr<ApplicationId> getCommandLineAppId(unsigned long halvornId, unsigned long clientId,
                                                              unsigned long appType, unsigned long instanceId,
                                                              unsigned long backupSetId = 0, void* tran = nullptr);
};
