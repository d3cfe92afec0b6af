#pragma once
// The command-line subclient of an instance: the subclient that jobs started
// from the agent's own command line run under, marked by its property
// "CommandLineSubclient"; a deleted subclient is never it.

#include "platform/entity/classes/ApplicationId.h"

#include <memory>

class CommandLineSubclient {
public:
    // The identity of the command-line subclient of the instance, in
    // `backupSetId` when that is not 0; null when there is none or it cannot
    // be read.
    static std::unique_ptr<ApplicationId> getCommandLineAppId(unsigned long halvornId, unsigned long clientId,
                                                              unsigned long appType, unsigned long instanceId,
                                                              unsigned long backupSetId = 0, void* tran = nullptr);
    // The same for the log command-line subclient (its property "LogCommandLineSubclient").
    static std::unique_ptr<ApplicationId> getLogCommandLineAppId(unsigned long halvornId, unsigned long clientId,
                                                                 unsigned long appType, unsigned long instanceId,
                                                                 unsigned long backupSetId = 0, void* tran = nullptr);
};
