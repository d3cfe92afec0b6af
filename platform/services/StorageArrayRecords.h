#pragma once
// Result records that the storage-array clients fill for the snapshot-array
// handlers, and the request of a NAS client.

#include <cstdint>
#include <list>
#include <string>

struct _HuaweiSystemInformation {
    std::string id, name, productMode, productVersion, wwn;
    void clear() { *this = _HuaweiSystemInformation(); }
};

struct _HuaweiArrayInterfaces {
    std::string texts[8];
};

struct _UnityBasicSystemInfo {
    std::string id, name, model, softwareVersion, apiVersion, earliestApiVersion;
    void clear() { *this = _UnityBasicSystemInfo(); }
};

struct _UnityNASServer {
    std::string id, name;
    std::list<std::string> interfaces;
};

struct _IsilonVersionInfo {
    std::string name;
    int64_t value = 0;
    std::string texts[4];
};

struct __HNASVirtualServers {
    std::string texts[5];
    std::list<std::string> addresses;
};

struct MOSystemInfo {
    std::string texts[13];
    int32_t value = 0;
    void Clear() { *this = MOSystemInfo(); }
};

struct MOCModeAlias {
    int32_t mode = 0;
    std::list<std::string> aliases;
};

struct MOVserverInfo_t {
    std::string vserverName, text2, text3;
    std::list<MOCModeAlias> aliases;
    int32_t int1 = 0;
    int32_t int2 = 0;
    std::string text4;
    std::list<std::string> list2;
    std::string texts[6];
};

// An interface alias of a NAS array.
struct AliasInterface {
    int64_t value = 0;
    std::string alias;
};

struct _NASArrayInfo {
    _NASArrayInfo();
    // Empties every member but the second text.
    void Clear();

    std::string arrayName;
    std::string text2;
    std::string texts[7];
    int32_t ints[5];
    std::string text10;
    int32_t int6;
    bool flag;
    std::string text11;
    int32_t int7;
    std::string text12;
    std::list<AliasInterface> aliases;
};

struct ncwAddNasClientV4 {
    std::string clientName, hostName;
    int32_t int1 = 0;
    int32_t int2 = 0;
    bool flag = false;
    std::string text3, text4, text5;
    void Clear() { *this = ncwAddNasClientV4(); }
};
