#pragma once
// The subclients of a backup set as the subclient lookup lists them: each
// subclient's row, names, storage policy names, properties, content,
// archive configuration and activity read for the whole list in a fixed
// number of statements.

#include "platform/entity/AppIdInfo.h"
#include "platform/entity/ApplBackupContent.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/settings/JMActivityCtrl.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One subclient of the list, as its own reads would give it.
class ListedSubclient {
public:
    // Ids, names and storage policies as ApplicationId resolves them.
    AppIdInfo identity;
    // The status bits of its row.
    int status = 0;
    // The names of its data and index storage policies; none for a policy that has no row.
    std::optional<std::string> dataPolicyName, indexPolicyName;
    // The reference time its properties are read as of (0: the current ones).
    long long refTime = 0;
    // Its property rows as of that time, in the order a lookup reads them.
    std::vector<ApplProperty> properties;
    ApplBackupContent::StoredLists content;
    GetArchConfigRet_t archConfig;
    // By activity type.
    std::map<unsigned long, SubclientActivity> activities;
    // Whether it holds a row of the property the listing was asked about, current or not.
    bool holdsHistoryOf = false;

    // The activity of `type`; enabled, with no re-enable time, when none was read.
    SubclientActivity activity(unsigned long type) const;
    // Whether the row lies under the ids given (0: any), as a resolution by id requires.
    bool under(unsigned long clientId, unsigned long appType, unsigned long instanceId,
               unsigned long backupSetId) const;
};

// The subclients of agent `appType` in `backupSetId` (only `subclientId`
// when it is not 0) by id, under Halvorn `halvornId`, with their properties
// as of `refTime`, the activities of `activityTypes` and whether each one
// ever held property `historyOf`; 0, or the database's status with its
// text in `error`.
int readSubclientListing(unsigned long halvornId, unsigned long appType, unsigned long backupSetId,
                         unsigned long subclientId, long long refTime,
                         std::initializer_list<unsigned long> activityTypes, const char* historyOf,
                         std::map<unsigned long, ListedSubclient>& listing, std::string& error);
