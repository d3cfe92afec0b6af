#pragma once
// The in-memory model of a storage array that the array requests fill from
// their messages, change, and copy back into messages.

// The control host record, _AppSnapInfo, is the snapshot library's.
#include "platform/entity/media/KZSnapInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// An id and a name: vendors, arrays, clients, configurations, options.
struct ArrayMgrId {
    uint32_t id = 0;
    std::string name;
    void clear() { *this = ArrayMgrId(); }
};

// One alias of an array: a host name or address, and its type.
struct ArrayInterface {
    int32_t type = 0;
    std::string name;
};

struct UserPassword {
    std::string userName;
    std::string password;
    void clear() { *this = UserPassword(); }
};

struct UserGroupEntity {
    int32_t userGroupId = 0;
    std::string userGroupName;
};

// A stored credential by id and name.
struct CredentialEntity {
    int32_t credentialId = 0;
    std::string credentialName;
    void clear() { *this = CredentialEntity(); }
};

struct RegionEntity {
    int32_t regionId = 0;
    std::string regionName;
    void Clear() { *this = RegionEntity(); }
};

struct EntitySecurity {
    uint32_t securityValue = 0;
    std::vector<UserGroupEntity> userGroups;
    void clear() { *this = EntitySecurity(); }
};

struct ArrCtrlOptions {
    ArrayMgrId option;
    bool enabled = false;
};

// An array controller: a machine that reaches the array.
struct ArrayController {
    int32_t arrayControllerId = 0;
    ArrayMgrId controller;
    std::vector<ArrCtrlOptions> options;
};

// One configuration value of an array.
struct SnapConfig {
    ArrayMgrId config;
    int32_t masterConfigId = 0;
    uint32_t valueType = 0;  // 12: a password value
    std::string value;
    std::vector<ArrayMgrId> valueList;
    UserPassword userPassword;
    bool enabled = true;
    bool commonOption = false;
    int64_t flags = 0;
    bool modified = false;
    int64_t longValue = 0;
};

struct SnapConfigs {
    std::vector<SnapConfig> configs;
    void clear() { *this = SnapConfigs(); }
};

struct ArrayDG {
    std::string deviceGroupName;
    bool dgOption5 = false;
    bool dgOption6 = false;
    bool commonOption = false;
    int64_t flags = 0;
    void clear() { *this = ArrayDG(); }
};

struct HostDG {
    uint32_t hostDGValue = 0;
    bool hostDGOption6 = false;
    bool hostDGOption7 = true;
    bool commonOption = false;
    int64_t flags = 0;
    void clear() { *this = HostDG(); }
};

// The identity, access data and NAS-client data of one array.
struct ArrayInfo {
    ArrayMgrId vendor;
    ArrayMgrId array;   // id: the control host, 0 before the array is stored
    ArrayMgrId client;  // the NAS client of the array; written, never read
    ArrayMgrId clusterClient;
    ArrayMgrId vServer;
    uint32_t vServerStatus = 0;
    std::string controlHost;
    UserPassword userPassword;
    bool passwordChanged = false;
    bool enabled = true;
    int64_t optionNumber = 0;
    std::string optionText;
    uint32_t arrayType = 0;  // NAS client types 1, 2, 3, 4 set 4, 8, 16, 32
    uint32_t nasClientType = 0;
    std::string description;
    uint32_t optionValue = 0;
    int64_t flags = 0;
    EntitySecurity security;
    std::vector<ArrayInterface> aliases;
    std::string uniqueIdentifier;
    int32_t duplicateStatus = 0;
    CredentialEntity credential;
    RegionEntity region;
    int32_t credentialAssocId = 0;
    std::vector<ArrayMgrId> conflictingArrays;
    void clear() { *this = ArrayInfo(); }
};
using ArrayInfo_t = ArrayInfo;

// One array of an add, edit or discovery batch.
struct ArrayClientDetails {
    int32_t id = 0;  // its number in the batch
    int64_t copyId = 0;
    int64_t appId = 0;
    int64_t clientId = 0;
    uint32_t assocType = 3;
    bool arrayAdd = true;
    bool forceAdd = false;
    ArrayInfo arrayInfo;
    SnapConfigs snapConfigs;
    ArrayDG arrayDG;
    HostDG hostDG;
    int64_t flags = 0;  // bit 0: preview only
    std::vector<ArrayController> arrayControllers;
    bool createNASClient = true;
    void clear() { *this = ArrayClientDetails(); }
};
using ArrayClientDetails_t = ArrayClientDetails;
