#pragma once
// The ids and names of one protected entity, as handlers exchange them with
// ApplicationId. Copies cut each name at an embedded NUL.

#include <string>

// The instance of the agents that keep no instances of their own.
constexpr unsigned long KZ_DEFAULT_INSTANCE_ID = 1;
constexpr const char* KZ_DEFAULT_INSTANCE_NAME = "DefaultInstanceName";

struct AppIdInfo {
    unsigned long long halvornId = 0;
    unsigned long long clientId = 0;
    unsigned long long appTypeId = 0;
    unsigned long long instanceId = 0;
    unsigned long long backupSetId = 0;
    unsigned long long subclientId = 0;
    unsigned long long appId = 0;
    unsigned long long jovId = 0;
    unsigned long long policyId = 0;
    unsigned long long dataStoragePolicyId = 0;
    unsigned long long indexStoragePolicyId = 0;
    std::string instanceName;
    std::string backupSetName;
    std::string subclientName;
    int flags = 0;

    AppIdInfo() = default;
    AppIdInfo(const AppIdInfo& other);
    AppIdInfo& operator=(const AppIdInfo& other);
    ~AppIdInfo() = default;
};
