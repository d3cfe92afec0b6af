#pragma once
// Whether an activity (backup, restore, ...) is enabled, from the activity
// control rows of APP_ActivityControl. An entity without a row for the
// activity has it enabled; a switched-off activity whose re-enable time has
// passed counts as enabled again. An entity's activity is enabled only when
// it is enabled on the entity and on every level above it up to the Halvorn.
// Each call answers 0 and sets `enabled`, or an error code and leaves it.

#include <map>
#include <set>
#include <vector>

class DBtran;

// An activity kind of the activity-control rows.
enum KZActivityType : unsigned long { KZ_ACTIVITY_BACKUP = 1, KZ_ACTIVITY_RESTORE = 2 };

// One subclient's activity as isSubclientEnabled and
// getSubclientActivityTimeZone answer it.
struct SubclientActivity {
    bool enabled = true;
    long reEnableTime = 0;
    long timeZone = 0;
};

// A subclient by the ids of its levels, as activity-control rows name them.
struct SubclientLevels {
    unsigned long clientId, appTypeId, instanceId, backupSetId, subclientId;
};

class JMActivityCtrl {
public:
    static int isServerEnabled(unsigned long activityType, bool& enabled);
    static int isClientEnabled(unsigned long clientId, unsigned long activityType, bool& enabled);
    static int isClientAppTypeEnabled(unsigned long clientId, unsigned long appTypeId, unsigned long activityType,
                                      bool& enabled);
    // A subclient by its APP_Application id: its own row and those of every
    // level above it.
    static int isSubclientEnabled(unsigned long appId, unsigned long activityType, bool& enabled);
    // The re-enable time of the subclient's own switched-off activity and its
    // time zone; both 0 when the subclient has no such row.
    // Switches the activity of the subclient's own level on or off at once
    // (no re-enable time), on `tran`. 1 when written, 0 otherwise.
    static int enableDisableSubclient(unsigned long appId, bool enabled, unsigned long activityType, DBtran* tran);
    // Switches the activity of a client's agent on or off at once (no
    // re-enable time), on `tran`. 0 when written, else the database's status.
    static int enableClientAppType(unsigned long clientId, unsigned long activityType, unsigned long appTypeId,
                                   DBtran* tran);
    static int disableClientAppType(unsigned long clientId, unsigned long activityType, unsigned long appTypeId,
                                    DBtran* tran);
    // Switches the activity of the whole client on or off at once (no
    // re-enable time), on its own; true when written.
    static bool enableClient(unsigned long clientId, unsigned long activityType);
    static bool disableClient(unsigned long clientId, unsigned long activityType);
    // Removes every activity-control row of a client group, on `tran`.
    static bool deleteClientGroupEntries(unsigned long groupId, DBtran* tran);
    static int getSubclientActivityTimeZone(unsigned long appId, unsigned long activityType, long& reEnableTime,
                                            long& timeZone);
    // The activity of each of `subclients` that is switched off or has a
    // switched-off row of its own, by subclient id (the others are enabled
    // with no re-enable time), from the switched-off rows of the Halvorn
    // and of the subclients' clients, read once per client.
    static int getSubclientActivities(const std::vector<SubclientLevels>& subclients, unsigned long activityType,
                                      std::map<unsigned long, SubclientActivity>& activities);
    // The activities switched off now on the Halvorn's own rows (client 0)
    // and on each client's own rows, by client: what isClientEnabled reads
    // of one client, for every client at once.
    static int getSwitchedOffClientActivities(std::map<unsigned long, std::set<unsigned long>>& switchedOff);
};
