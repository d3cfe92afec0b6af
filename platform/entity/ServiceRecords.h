#pragma once
// Plain records that the configuration services and their callers exchange.

#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/settings/ManageEntityAssociationInfo.h"

#include <list>
#include <string>
#include <vector>

struct FirewallOptions {
    bool enabled = false;
    bool demilitarizedZone = false;
    int tunnelConnectionPort = 443;
    int keepAliveSeconds = 180;
    int tunnelInitSeconds = 30;
    bool forceSSL = false;
    bool encryptTraffic = false;
    bool restrictedDirection = false;
    bool outgoingOnly = false;
    bool useProxy = false;
    bool proxyAuthentication = false;
    bool lockdown = false;
    int protocol = 2;
};

struct PlanAssociationParams {
    bool associate = false;
    bool includeClients = false;
    bool includeSubclients = false;
    bool includeBackupSets = false;
    bool includeInstances = false;
    std::string planName;
    int planId = 0;
    std::list<int> clientIds;
    std::list<int> subclientIds;
    std::list<int> backupSetIds;
    std::string userName;
    std::string companyName;
    bool force = false;
    int entityType = 0;
    std::string action = "NoAction";
};

struct EntityMemberInfo {
    int entityType = 0;
    long long halvornId = 0;
    long long clientId = 0;
    long long appTypeId = 0;
    long long instanceId = 0;
    long long backupSetId = 0;
    long long subclientId = 0;
    long long clientGroupId = 0;
    std::string clientName;
    std::string appTypeName;
    std::string instanceName;
    std::string backupSetName;
    std::string subclientName;
    std::string clientGroupName;
};

struct _BaselineStatus {
    int status = 0;
    std::string clientName;
    std::string baseline;
    std::string message;
};

struct DirSharePair {
    std::string directory;
    std::string shareName;
};

// One client update waiting in a configuration service's queue.
struct CLIENT_UPDATE_WORK_TOKEN {
    int token = 0;
    unsigned long clientId = 0;
    int flags = 0;
    std::string details;
};

// The request of a software-cache operation on a client.
struct SWCacheOperation {
    int clientId = -1;
    int operation = 0;
    std::string clientName;
    bool option1 = false;
    bool option2 = false;
    std::string cachePath;
    Common::UserPassword credentials;
    std::list<std::string> items;
};

// A scheduler time zone (a SchedTimeZone row): its numbers in the table's
// order (TimeZoneID, DSTFlag, Bias, STDBias, STDMonth, STDDayOfWeek, STDDay,
// STDSeconds, DSTBias, DSTMonth, DSTDayOfWeek, DSTDay, DSTSeconds), its name
// and its standard name. AppTimeZone::getTimeZone reads the zone whose id
// values[0] holds.
struct TimeZoneInfo {
    long long values[13] = {};
    std::string name;
    std::string standardName;
};

// One content path of a subclient; a non-zero marker is never a conflict.
struct SubclientContentInfo {
    long long subclientId = 0;
    long long marker = 0;
    std::string path;
};
