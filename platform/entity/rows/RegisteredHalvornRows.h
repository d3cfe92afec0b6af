#pragma once
// The registered Halvorns (APP_Halvorn rows of type 1 above id 2) with what
// their listing shows, read for the whole list in one statement: the
// central server's client, the GRC properties (GRC_HalvornProp) of the
// unregistered marker (30), the registration (27), the offline registration
// (33), the monitoring schedule (19, with whether its task has an undeleted
// TM_SubTask row) and the last import (22), and the router's records: the
// current component properties 1048/2, 1049/1 and 1051, the role bits
// (APP_HalvornProp) and the client's "IsGlobalWebConsoleConfigured".

#include <optional>
#include <string>
#include <vector>

class DBtran;

struct RegisteredHalvornRow {
    long long id = 0, number = 0, clientId = 0;
    std::string aliasName, guid;
    // The central server's client row, when there is one.
    bool clientFound = false;
    std::string clientName, hostName;
    bool unregistered = false, registered = false, offline = false;
    // Property 19: the task id (longVal, or longlongVal when longVal is 0).
    std::optional<long long> scheduleTaskId;
    bool scheduleTaskLive = false;
    // Property 22: its `modified` time, or `created` when `modified` is 0.
    std::optional<long long> lastImportTime;
    // Component property 1048/2 (longlongVal): 1 identity-provider service
    // Halvorn, 0 router service Halvorn.
    std::optional<long long> serviceKind;
    std::optional<long long> routerRegistrationTime;  // `created` of 1049/1
    std::optional<std::string> syncStatus;            // `stringVal` of 1051
    std::optional<long long> roleBits;                // none without an APP_HalvornProp row
    bool globalWebConsole = false;
};

namespace RegisteredHalvornRows {

// Every registered Halvorn in id order: 0, or the database's code with its
// text in `error` and no rows.
long read(DBtran* tran, std::vector<RegisteredHalvornRow>& rows, std::string& error);

}  // namespace RegisteredHalvornRows
