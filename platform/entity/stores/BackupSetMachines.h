#pragma once
// The virtual machines in the content of a backup set's subclients, read for
// the whole backup set in two statements.

#include <functional>
#include <map>
#include <string>
#include <string_view>

// One subclient of the backup set: the ids of its row and whether it is
// marked deleted.
struct BackupSetSubclient {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0;
    bool deleted = false;
};

// One machine of a subclient's current properties, its texts viewing the
// row being read.
struct BackupSetMachine {
    unsigned long subclientId = 0;
    std::string_view guid, vmName, host;
};

// Every subclient of agent type `appType` in `backupSetId`, by id; 0, or the
// database's status with its text in `error`.
int readBackupSetSubclients(unsigned long appType, unsigned long backupSetId,
                            std::map<unsigned long, BackupSetSubclient>& subclients, std::string& error,
                            void* tran = nullptr);

// Each machine of those subclients, by subclient id and then in the order
// stored, handed to `each` as its row is read; 0, or the database's status
// with its text in `error`.
int eachBackupSetMachine(unsigned long appType, unsigned long backupSetId,
                         const std::function<void(const BackupSetMachine&)>& each, std::string& error,
                         void* tran = nullptr);
