#pragma once
// Plain records that the configuration services and their callers exchange.

#include <list>
#include <string>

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
