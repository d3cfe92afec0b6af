// The direct paths of alias discovery, one function per vendor and one table
// that names them. Failures set the operator's text; connection failures
// take theirs from setErrorForConnectionFailureToArray.

#include "topology/arrays/ArrayDirectPaths.h"

#include "catalogue/messages/TopologyArrays.h"
#include "framework/PasswordWrapper.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/KZHostByName.h"
#include "platform/password/KZPassword.h"
#include "platform/services/StorageArrayClients.h"
#include "topology/arrays/AccessNodeRequest.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

constexpr const char* kTag = "getArrayAliasList";
constexpr long kFailed = 1;
constexpr int64_t kContext = -123456;
constexpr int kOntapRejected = 33, kUnityRejected = 5, kHnasRejected = 5;
constexpr int64_t kHuaweiRejected = 0x4040CA1E;
constexpr int kCelerraRejected = 2, kCelerraAddressRejected = 3;
constexpr const char* kNoVStore = "-12345";
constexpr int kHuaweiVStoreType = 8;
constexpr const char* kAuthenticationText = "Failed to authenticate with array[%s]. Please check the credentials.";

// The plain text of the entry's password, wiped when it goes.
class PlainPassword {
public:
    explicit PlainPassword(const std::string& given) : m_text(given) {
        if (KZPassword::isStoredForm(given.c_str())) {
            PasswordWrapper wrapper(given);
            const char* plain = wrapper.decrypt();
            m_text = plain ? plain : "";
        }
    }
    ~PlainPassword() { OPENSSL_cleanse(m_text.data(), m_text.size()); }
    PlainPassword(const PlainPassword&) = delete;
    PlainPassword& operator=(const PlainPassword&) = delete;
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

std::string formatted(const char* format, const std::string& argument) {
    char text[1024];
    std::snprintf(text, sizeof text, format, argument.c_str());
    return text;
}

long failWithText(DirectPathContext& context, long code, const std::string& text) {
    context.errorText = text;
    EvDebug::Error(kTag, "%s", text.c_str());
    return code;
}

long authenticationFailure(DirectPathContext& context, const std::string& name) {
    return failWithText(context, kFailed, formatted(kAuthenticationText, name));
}

long connectionFailure(DirectPathContext& context, const std::string& arrayName) {
    long code = 0;
    char text[1024] = {};
    setErrorForConnectionFailureToArray(code, context.event, text, arrayName, context.accessNode);
    context.errorText = text;
    return code;
}

long messageFailure(DirectPathContext& context, long code, unsigned long messageId, const std::string& argument) {
    char text[1024] = {};
    context.event << argument.c_str();
    context.event.evPrintf(messageId, text, sizeof text, 0);
    context.errorText = text;
    return code;
}

void addAlias(ArrayClientDetails& entry, const std::string& name, int32_t type = 0) {
    EvDebug::DebugLvl(kTag, 5, "Alias : [%s]", name.c_str());
    entry.arrayInfo.aliases.push_back({type, name});
}

// An entry being added needs its name and control host.
bool namesMissing(ArrayClientDetails& entry, DirectPathContext& context, long& code) {
    const ArrayInfo& info = entry.arrayInfo;
    if (!entry.arrayAdd || (!info.controlHost.empty() && !info.array.name.empty())) return false;
    char text[1024];
    std::snprintf(text, sizeof text, "Name or control host is empty. Name[%s], ControlHost[%s]",
                  info.array.name.c_str(), info.controlHost.c_str());
    code = failWithText(context, kFailed, text);
    return true;
}

long isilon(ArrayClientDetails& entry, DirectPathContext& context) {
    const ArrayInfo& info = entry.arrayInfo;
    PlainPassword password(info.userPassword.password);
    ManageIsilon array;
    array.SetFileServer(info.controlHost);
    array.SetUser(info.userPassword.userName);
    array.SetPasswd(password.text());
    if (array.OpenConnection() != 1) {
        std::string code, message;
        array.GetLastError(code, message);
        EvDebug::Error(kTag, "Array returned errorcode[%s], error message[%s] while opening connection.", code.c_str(),
                       message.c_str());
        if (message == "Username or password is incorrect.") return authenticationFailure(context, info.array.name);
        return connectionFailure(context, info.array.name);
    }
    std::list<std::string> addresses;
    if (array.GetExternalIPs(addresses) == 1) {
        for (const std::string& address : addresses) addAlias(entry, address);
    } else {
        std::string code, message;
        array.GetLastError(code, message);
        EvDebug::Error(kTag, "Failed to get aliases on file server:[%s].Error code:[%s] Error Message:[%s]",
                       info.controlHost.c_str(), code.c_str(), message.c_str());
    }
    std::list<_IsilonVersionInfo> versions;
    if (array.GetVersionInfo(versions) == 1 && !versions.empty()) context.arrayVersion = versions.front().texts[0];
    array.CloseConnection();
    return 0;
}

long unity(ArrayClientDetails& entry, DirectPathContext& context) {
    ArrayInfo& info = entry.arrayInfo;
    info.aliases.clear();
    long code = 0;
    if (namesMissing(entry, context, code)) return code;
    PlainPassword password(info.userPassword.password);
    ManageEMCUnity array;
    array.SetFileServer(info.controlHost);
    array.SetUser(info.userPassword.userName);
    array.SetPasswd(password.text(), false, false);
    if (array.OpenConnection(true) != 1) {
        int64_t error = 0;
        std::string message;
        array.GetLastError(error, message);
        EvDebug::DebugLvl(kTag, -1, "Failed to connect to array[%s]", info.controlHost.c_str());
        if (error == kUnityRejected) return authenticationFailure(context, info.controlHost);
        return connectionFailure(context, info.array.name);
    }
    std::list<_UnityNASServer> servers;
    _UnityBasicSystemInfo system;
    if (array.GetNASServers(servers, "") != 1) {
        EvDebug::DebugLvl(kTag, -1, "Failed to get NAS servers on array[%s]", info.controlHost.c_str());
        return kFailed;
    }
    for (const _UnityNASServer& server : servers) {
        if (server.name != info.array.name) continue;
        EvDebug::DebugLvl(kTag, 0,
                          "Found NAS server Name[%s], Id[%s] for array management entry Name[%s], ControlHost[%s].",
                          server.name.c_str(), server.id.c_str(), info.array.name.c_str(), info.controlHost.c_str());
        for (const std::string& address : server.interfaces) addAlias(entry, address);
        array.CloseConnection(false);
        return 0;
    }
    if (array.GetBasicSystemInformation(system) != 1) {
        EvDebug::DebugLvl(kTag, -1, "Failed to get NAS servers on array[%s]", info.controlHost.c_str());
        return kFailed;
    }
    array.CloseConnection(false);
    if (system.id == info.array.name) {
        EvDebug::DebugLvl(kTag, 0, "Array management entry Name[%s], ControlHost[%s] is for lun support.",
                          info.array.name.c_str(), info.controlHost.c_str());
        entry.createNASClient = false;
        return 0;
    }
    if (entry.arrayAdd) {
        EvDebug::DebugLvl(kTag, 0,
                          "Array management entry Name[%s], is neither a nas server id nor array serial number. "
                          "Please enter valid name.",
                          info.array.name.c_str());
        return messageFailure(context, Msg::NameNamesNoNas, Msg::NameNamesNoNas, info.array.name);
    }
    EvDebug::DebugLvl(kTag, 0, "Changing existing array management entry Name[%s] to array serial number[%s].",
                      info.array.name.c_str(), system.id.c_str());
    info.array.name = system.id;
    return 0;
}

long hitachiNas(ArrayClientDetails& entry, DirectPathContext& context) {
    const ArrayInfo& info = entry.arrayInfo;
    const MetroServer metro = metroServerOf(entry);
    PlainPassword password(info.userPassword.password);
    KzManageHNAS array(kContext);
    std::list<__HNASVirtualServers> servers;
    if (array.init(info.userPassword.userName, password.text(), "FILE", info.controlHost, metro.address, metro.port) !=
            1 ||
        array.getVirtualServers(servers) != 1) {
        const int64_t error = array.getLastError();
        if (error == kHnasRejected) return authenticationFailure(context, info.controlHost);
        EvDebug::DebugLvl(kTag, -1, "Unable to connect to the HNAS Array [%s]. Error code [%ld]",
                          info.controlHost.c_str(), static_cast<long>(error));
        return connectionFailure(context, info.array.name);
    }
    for (const __HNASVirtualServers& server : servers) {
        if (server.texts[1] != info.array.name) continue;
        EvDebug::DebugLvl(kTag, 0,
                          "Found NAS server Name[%s], Id[%llu] for array management entry Name[%s], ControlHost[%s].",
                          server.texts[1].c_str(), std::strtoull(server.texts[0].c_str(), nullptr, 10),
                          info.array.name.c_str(), info.controlHost.c_str());
        for (const std::string& address : server.addresses) addAlias(entry, address);
        return 0;
    }
    EvDebug::DebugLvl(kTag, 0,
                      "Array management entry Name[%s], is not a valid EVS name on control host[%s]. Please enter "
                      "valid name.",
                      info.array.name.c_str(), info.controlHost.c_str());
    return messageFailure(context, Msg::NameNamesNoNas, Msg::NameNamesNoNas, info.array.name);
}

// Whether the name is the session's vStore or the array's serial number:
// 0 with `valid` set, or a failure's code.
long huaweiNameIsValid(KzManageHuawei& array, ArrayClientDetails& entry, const std::string& vStoreId, bool& valid) {
    ArrayInfo& info = entry.arrayInfo;
    valid = false;
    if (!vStoreId.empty() && vStoreId != kNoVStore) {
        std::string name;
        if (array.getVStoreNameFromId(vStoreId, name) != 1) {
            EvDebug::DebugLvl(kTag, 3, "Unable to get the vstore name from vstore id [%s]", vStoreId.c_str());
            return kFailed;
        }
        if (name == info.array.name) {
            EvDebug::DebugLvl(kTag, 3, "Array Management entry is valid. ArrayName:[%s]  ControlHost[%s]",
                              info.array.name.c_str(), info.controlHost.c_str());
            valid = true;
            info.arrayType = kHuaweiVStoreType;
        }
        return 0;
    }
    _HuaweiSystemInformation system;
    if (array.getSystemInformation(system) != 1) {
        EvDebug::DebugLvl(kTag, 3,
                          "Unable to get the system information to validate if the array name [%s] is a serial "
                          "number.",
                          info.array.name.c_str());
        return kFailed;
    }
    if (system.id == info.array.name) {
        EvDebug::DebugLvl(kTag, 3, "Array Management entry is an array serial number. ArrayName:[%s]  ControlHost[%s]",
                          info.array.name.c_str(), info.controlHost.c_str());
        valid = true;
    }
    return 0;
}

long huawei(ArrayClientDetails& entry, DirectPathContext& context) {
    ArrayInfo& info = entry.arrayInfo;
    info.aliases.clear();
    PlainPassword password(info.userPassword.password);
    KzManageHuawei array(kContext);
    if (array.createSession(info.userPassword.userName, password.text(), info.controlHost) != 1) {
        int64_t error = 0;
        std::string message;
        array.GetErrorInfo(error, message);
        if (error == kHuaweiRejected) return authenticationFailure(context, info.controlHost);
        EvDebug::DebugLvl(kTag, -1,
                          "Unable to connect to the Huawei Array [%s]. Error code [%llu]. Error message [%s].",
                          info.controlHost.c_str(), static_cast<unsigned long long>(error), message.c_str());
        entry.createNASClient = false;
        return connectionFailure(context, info.array.name);
    }
    const std::string vStoreId = array.getvStoreId();
    bool valid = false;
    if (long rc = huaweiNameIsValid(array, entry, vStoreId, valid)) return rc;
    if (!valid) {
        EvDebug::DebugLvl(kTag, -1,
                          "Array management entry Name [%s] is neither a Vstore name nor array serial number. Please "
                          "enter valid name.",
                          info.array.name.c_str());
        entry.createNASClient = false;
        return messageFailure(context, Msg::NameNamesNoNas, Msg::NameNamesNoNas, info.array.name);
    }
    std::list<_HuaweiArrayInterfaces> interfaces;
    if (array.getArrayInterfaces(interfaces) != 1) {
        EvDebug::DebugLvl(kTag, -1, "Unable to get the array interfaces for control host[%s]",
                          info.controlHost.c_str());
        entry.createNASClient = false;
        array.closeSession();
        return messageFailure(context, Msg::UnableConnectArrayThrough, Msg::UnableGetNetworkInterfaces,
                              info.controlHost);
    }
    for (const _HuaweiArrayInterfaces& item : interfaces) {
        const std::string &address = item.texts[0], &store = item.texts[1], &role = item.texts[2];
        const bool ownStore = store == kNoVStore || (!vStoreId.empty() && store == vStoreId);
        if ((role == "2" || role == "3") && ownStore) addAlias(entry, address, item.texts[3] == "1" ? 1 : 0);
    }
    array.closeSession();
    return 0;
}

long celerra(ArrayClientDetails& entry, DirectPathContext& context) {
    ArrayInfo& info = entry.arrayInfo;
    info.aliases.clear();
    long code = 0;
    if (namesMissing(entry, context, code)) return code;
    PlainPassword password(info.userPassword.password);
    ManageCelerra array;
    array.SetControlHostInfo(info.controlHost, info.userPassword.userName, password.text());
    std::set<std::string> aliases;
    if (array.GetAliasList(info.array.name, aliases) != 1) {
        const int error = array.GetLastCelerraHttpError();
        if (error == kCelerraRejected) return authenticationFailure(context, info.controlHost);
        if (error == kCelerraAddressRejected) {
            char text[1024];
            std::snprintf(text, sizeof text, "Failed to validate the interface ip [%s] with array[%s].",
                          info.array.name.c_str(), info.controlHost.c_str());
            return failWithText(context, Msg::UnableConnectArrayThrough, text);
        }
        return connectionFailure(context, info.array.name);
    }
    for (const std::string& alias : aliases) addAlias(entry, alias);
    // A name that does not resolve adds nothing.
    std::vector<std::string> addresses;
    if (KZ_gethostsbyname(info.array.name, KZ_preferredAddressFamily(), addresses) == 0)
        for (const std::string& address : addresses) {
            EvDebug::DebugLvl(kTag, 3, "Adding alias [%s] for arrayname [%s].", address.c_str(),
                              info.array.name.c_str());
            info.aliases.push_back({0, address});
        }
    return 0;
}

struct VendorPath {
    const char* vendorName;
    DirectPath path;
};

const VendorPath kDirectPaths[] = {
    {"Dell EMC Isilon", isilon}, {"Dell EMC Unity", unity},           {"Hitachi NAS", hitachiNas},
    {"Huawei", huawei},          {"Dell EMC VNX / Celerra", celerra},
};

}  // namespace

long discoverThroughOntap(const ArrayClientDetails& entry, DirectPathContext& context, OntapDiscovery& found) {
    const ArrayInfo& info = entry.arrayInfo;
    PlainPassword password(info.userPassword.password);
    ManageONTAP array;
    array.SetFileServerName(info.array.name);
    array.SetLogin(info.userPassword.userName);
    array.SetPassword(password.text(), false);
    array.SetConnectType(1);
    if (!array.OpenConnection()) {
        const int error = array.GetLastError();
        EvDebug::Error(kTag, "Array returned error[%d] while opening connection.", error);
        if (error == kOntapRejected) return authenticationFailure(context, info.array.name);
        return connectionFailure(context, info.array.name);
    }
    found.groups.clear();
    if (!array.GetAliasList(found.groups)) {
        EvDebug::Error(kTag, "Array returned error[%d] while getting alias list.", array.GetLastError());
        return failWithText(context, kFailed, formatted("Failed to get aliases for array[%s]", info.array.name));
    }
    array.GetInterfaceType(found.interfaceType);
    MOSystemInfo system;
    if (array.GetSystemInformation(system)) found.uniqueIdentifier = system.texts[4];
    array.getArrayVersion(context.arrayVersion);
    return 0;
}

DirectPath directPathOf(const std::string& vendorName) {
    for (const VendorPath& row : kDirectPaths)
        if (vendorName == row.vendorName) return row.path;
    return nullptr;
}
