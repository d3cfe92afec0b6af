#pragma once
// The lists a virtual-server backup set stores as the XML of one message:
// the discovery lists (each kept as its list record, field 1 the list) and
// the guest systems (kept as the package record itself). The setting and
// the lookup of a backup set read the same rows.

#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"

#include <string>
#include <utility>
#include <vector>

struct BackupSetDiscoveryList {
    FkField field;              // of EVGui::ESXAutoDiscover
    FkMessageBase (*record)();  // the stored list record, empty
    FkField entries;            // its list
    int (VirtualServerBackupSet::*read)(std::wstring&, void*);
    int (VirtualServerBackupSet::*store)(const std::wstring&, void*);
    const char* emptyLine;      // level 3, with the backup set id
    const char* decodeFailure;  // with the decoder's code
    const char* changedLine;    // level 3, with the backup set id
    unsigned long comment, audit;
};

struct BackupSetGuestSystems {
    FkField field;  // of EVGui::ESXAutoDiscover
    int (VirtualServerBackupSet::*read)(std::wstring&, void*);
    int (VirtualServerBackupSet::*store)(const std::wstring&, void*);
    const char* decodeFailure;
    const char* emptyLine;
    std::vector<std::pair<const char*, FkField>> systems;
};

// In the order the lookup reads them.
const std::vector<BackupSetDiscoveryList>& backupSetDiscoveryLists();
// Windows, then Unix.
const std::vector<BackupSetGuestSystems>& backupSetGuestSystems();
