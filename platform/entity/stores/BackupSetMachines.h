#pragma once
// The virtual machines in the content of a backup set's subclients, read for
// the whole backup set in two statements.

#include "platform/entity/classes/ContentRecords.h"

#include <map>
#include <string>
#include <vector>

// One subclient of the backup set: the ids of its row, whether it is marked
// deleted, and the machines of its current properties in the order stored.
struct SubclientMachines {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0;
    bool deleted = false;
    std::vector<VirtualServerProperty> machines;
};

// Every subclient of agent type `appType` in `backupSetId`, by id; 0, or the
// database's status with its text in `error`.
int readBackupSetMachines(unsigned long appType, unsigned long backupSetId,
                          std::map<unsigned long, SubclientMachines>& subclients, std::string& error,
                          void* tran = nullptr);
