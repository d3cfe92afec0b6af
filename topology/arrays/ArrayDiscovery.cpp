// Alias discovery of array entries: the access node chosen for an entry is
// asked first, its result read through a table; an entry it did not handle
// takes its vendor's direct path. The vendor branches are one table keyed by
// the exact vendor name.

#include "topology/arrays/ArrayDiscovery.h"

#include "Db/Proc/simGetClientPackageSPVersion.h"
#include "Db/Tbl/MMHost.h"
#include "catalogue/messages/TopologyArrays.h"
#include "framework/PasswordWrapper.h"
#include "msg/NAS.h"
#include "platform/db/DBtable.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/configuration/OstrandClient.h"
#include "platform/entity/media/MediaHosts.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XmlText.h"
#include "platform/password/KZPassword.h"
#include "platform/services/NasFileServers.h"
#include "topology/arrays/AccessNodeRequest.h"
#include "topology/arrays/ArrayDirectPaths.h"
#include "topology/arrays/ArrayServices.h"

#include <cstdio>
#include <list>
#include <set>

namespace {

constexpr const char* kTag = "getArrayAliasList";
constexpr unsigned long kNoUsableNode = ~0UL;
constexpr int kLastOldRelease = 17;
constexpr long kFailed = 1;
constexpr int kExtraAliases = 132;
constexpr int kUnityLunOnly = 1, kHuaweiVStore = 8;
constexpr const char* kNetApp = "NetApp";

// The service pack of a client's release; false when no release row is read.
bool servicePackOf(unsigned long clientId, int& servicePack, DBtran* tran) {
    SimGetClientPackageSPVersion release(tran);
    release.setValues(static_cast<int>(clientId), 0);
    if (getOneRow(&release, false, -1, 0) != 0) return false;
    servicePack = release.getDataPtr()->o_majorSP;
    return true;
}

bool oldRelease(unsigned long clientId, DBtran* tran) {
    int servicePack = 0;
    return servicePackOf(clientId, servicePack, tran) && servicePack <= kLastOldRelease;
}

std::string formatted(const char* format, const std::string& argument) {
    char text[1024];
    std::snprintf(text, sizeof text, format, argument.c_str());
    return text;
}

long messageFailure(EvEvent& event, std::string& errorText, long code, unsigned long messageId,
                    const std::string& argument) {
    char text[1024] = {};
    event << argument.c_str();
    event.evPrintf(messageId, text, sizeof text, 0);
    errorText = text;
    return code;
}

// What one entry's walk has found so far.
struct EntryFindings {
    std::string vServerName;
    std::string uniqueIdentifier;
    std::list<MOCModeAlias> groups;
    int interfaceType = 0;
    bool handled = false;
};

// The walk of one entry.
struct EntryWalk {
    ArrayClientDetails& entry;
    EntryFindings found;
    DirectPathContext context;
    bool multiSite;
    bool isNetApp() const { return entry.arrayInfo.vendor.name == kNetApp; }
};

// What a vendor's entry takes from a node's successful reply.
struct VendorRow {
    const char* vendorName;
    void (*fromReply)(EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply);
};

namespace Reply = NAS::NccBZ_GetVserverListRespFields;

const VendorRow kVendors[] = {
    {"NetApp",
     [](EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply) {
         walk.found.interfaceType = static_cast<int>(reply.getint64(Reply::interfaceType));
         walk.context.arrayVersion = reply.getstring(Reply::arrayVersion);
         if (!walk.multiSite) return;
         auto* vServers = reply.getlistobject<NAS::MOVserverInfo>(Reply::vServers, false);
         walk.found.vServerName =
             vServers && !vServers->empty() ? vServers->front().getstring(NAS::MOVserverInfoFields::name) : "";
     }},
    {"Dell EMC Isilon",
     [](EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply) {
         walk.context.arrayVersion = reply.getstring(Reply::arrayVersion);
     }},
    {"Dell EMC Unity",
     [](EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply) {
         if (reply.getint64(Reply::arrayKind) == kUnityLunOnly) walk.entry.createNASClient = false;
     }},
    {"Huawei",
     [](EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply) {
         if (reply.getint64(Reply::arrayKind) == kHuaweiVStore) walk.entry.arrayInfo.arrayType = kHuaweiVStore;
     }},
    {"Hitachi NAS", nullptr},
    {"Dell EMC VNX / Celerra", nullptr},
};

const VendorRow* vendorOf(const std::string& name) {
    for (const VendorRow& row : kVendors)
        if (name == row.vendorName) return &row;
    return nullptr;
}

// The NetApp interface type: the array type bit and the NAS client type.
struct InterfaceRow {
    int interfaceType;
    uint32_t arrayTypeBit;
    uint32_t nasClientType;
};
const InterfaceRow kInterfaces[] = {{1, 4, 1}, {3, 8, 2}, {4, 16, 3}, {5, 32, 4}};

// How a node's result code ends the access-node step.
enum class NodeOutcome { Handled, Failed, EntryDone, FallBack };

NodeOutcome authenticationFailed(EntryWalk& walk, long& code) {
    const ArrayInfo& info = walk.entry.arrayInfo;
    walk.context.errorText = formatted("Failed to authenticate with array[%s]. Please check the credentials.",
                                       walk.isNetApp() ? info.array.name : info.controlHost);
    EvDebug::Error(kTag, "%s", walk.context.errorText.c_str());
    code = kFailed;
    return NodeOutcome::Failed;
}

NodeOutcome unreachableThroughNode(EntryWalk& walk, long& code) {
    code = messageFailure(walk.context.event, walk.context.errorText, Msg::UnableConnectArrayThrough,
                          Msg::UnableConnectArrayThrough, walk.entry.arrayInfo.array.name);
    return NodeOutcome::Failed;
}

NodeOutcome aliasesUnreadable(EntryWalk& walk, long& code) {
    const ArrayInfo& info = walk.entry.arrayInfo;
    EvDebug::Error(kTag, "%s", "Array returned error while getting alias list.");
    walk.context.errorText =
        formatted("Failed to get aliases for array[%s]", walk.isNetApp() ? info.array.name : info.controlHost);
    EvDebug::Error(kTag, "%s", walk.context.errorText.c_str());
    code = kFailed;
    return NodeOutcome::Failed;
}

NodeOutcome nasServersUnreadable(EntryWalk& walk, long& code) {
    EvDebug::DebugLvl(kTag, -1, "Failed to get NAS servers on array[%s]", walk.entry.arrayInfo.controlHost.c_str());
    code = kFailed;
    return NodeOutcome::Failed;
}

NodeOutcome notANasName(EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply, long& code) {
    ArrayInfo& info = walk.entry.arrayInfo;
    const std::string& vendor = info.vendor.name;
    if (vendor == "Dell EMC Unity" && !walk.entry.arrayAdd) {
        const std::string serial = reply.getstring(Reply::arrayVersion);
        EvDebug::DebugLvl(kTag, 0, "Changing existing array management entry Name[%s] to array serial number[%s].",
                          info.array.name.c_str(), serial.c_str());
        info.array.name = serial;
        return NodeOutcome::EntryDone;
    }
    if (vendor == "Hitachi NAS")
        EvDebug::DebugLvl(kTag, 0,
                          "Array management entry Name[%s], is not a valid EVS name on control host[%s]. Please enter "
                          "valid name.",
                          info.array.name.c_str(), info.controlHost.c_str());
    else if (vendor == "Dell EMC Unity")
        EvDebug::DebugLvl(kTag, 0,
                          "Array management entry Name[%s], is neither a nas server id nor array serial number. "
                          "Please enter valid name.",
                          info.array.name.c_str());
    else if (vendor == "Huawei")
        EvDebug::DebugLvl(kTag, -1,
                          "Array management entry Name [%s] is neither a Vstore name nor array serial number. Please "
                          "enter valid name.",
                          info.array.name.c_str());
    code = messageFailure(walk.context.event, walk.context.errorText, Msg::NameNamesNoNas, Msg::NameNamesNoNas,
                          info.array.name);
    return NodeOutcome::Failed;
}

NodeOutcome vStoreUnknown(EntryWalk& walk, long& code) {
    walk.entry.createNASClient = false;
    EvDebug::DebugLvl(kTag, 3, "%s", "Unable to get the vstore name from vstore id");
    code = kFailed;
    return NodeOutcome::Failed;
}

NodeOutcome interfacesUnreadable(EntryWalk& walk, long& code) {
    const std::string& host = walk.entry.arrayInfo.controlHost;
    EvDebug::DebugLvl(kTag, -1, "Unable to get the array interfaces for control host[%s]", host.c_str());
    code = messageFailure(walk.context.event, walk.context.errorText, Msg::UnableConnectArrayThrough,
                          Msg::UnableGetNetworkInterfaces, host);
    return NodeOutcome::Failed;
}

struct NodeResultRow {
    int64_t result;
    NodeOutcome (*outcome)(EntryWalk& walk, NAS::NccBZ_GetVserverListResp& reply, long& code);
};

const NodeResultRow kNodeResults[] = {
    {1, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return authenticationFailed(w, c); }},
    {2, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return unreachableThroughNode(w, c); }},
    {3, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return aliasesUnreadable(w, c); }},
    {6, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return nasServersUnreadable(w, c); }},
    {7, notANasName},
    {8, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return vStoreUnknown(w, c); }},
    {9, [](EntryWalk& w, NAS::NccBZ_GetVserverListResp&, long& c) { return interfacesUnreadable(w, c); }},
};

// The array password in its stored form, for the node's request.
std::string storedPasswordOf(const std::string& password) {
    if (KZPassword::isStoredForm(password.c_str())) return password;
    PasswordWrapper wrapper(password);
    const char* stored = wrapper.strongEncrypt();
    return stored ? stored : "";
}

void buildNodeRequest(const ArrayClientDetails& entry, NAS::NccBZ_GetVserverListReq& request) {
    namespace H = NAS::NccBZ_ArrayRequestHdrFields;
    namespace Q = NAS::NccBZ_GetVserverListReqFields;
    const ArrayInfo& info = entry.arrayInfo;
    const bool netAppAdd = info.vendor.name == kNetApp && entry.arrayAdd;
    FkMessageBase& header = *request.getObjectAccessor(true, Q::header);
    header.setstring(H::arrayName, info.array.name);
    header.setstring(H::userName, info.userPassword.userName);
    header.setpstringobject(H::password, FkProtectedText{storedPasswordOf(info.userPassword.password), 1});
    header.setint64(H::flags, 0);
    header.setstring(H::vendorName, info.vendor.name);
    header.setstring(H::controlHost, info.controlHost);
    if (!netAppAdd) header.setint64(H::controlHostId, info.array.id);
    request.setstring(Q::arrayName, info.array.name);
    request.setint64(Q::requestKind, 1);
    request.setint64(Q::requestVersion, 1);
    request.setint64(Q::portOrAdding, netAppAdd ? 1 : 0);
    request.setstring(Q::operation, "GetAliasList");
    setMetroServer(request, entry);
}

// Asks the node: the outcome, with `code` set for a failure.
NodeOutcome askNode(EntryWalk& walk, unsigned long node, long& code) {
    const ArrayInfo& info = walk.entry.arrayInfo;
    EvDebug::DebugLvl(kTag, 0,
                      "A valid array controller BZ is found. Sending the request to authenticate and fetch alliases "
                      "to BZ [%lu]",
                      node);
    NAS::RegisterSubsystem();
    NAS::NccBZ_GetVserverListReq request;
    buildNodeRequest(walk.entry, request);
    NAS::NccBZ_GetVserverListResp reply;
    std::string error;
    if (!askAccessNode(node, request, reply, error)) {
        EvDebug::DebugLvl(kTag, -1,
                          "Could not configuring Array [%s] ControlHost [%s] from Array controller BZ id [%lu], "
                          "trying to configure from OQ if there was connection error in BZ",
                          info.array.name.c_str(), info.controlHost.c_str(), node);
        return NodeOutcome::FallBack;
    }
    const int64_t result =
        reply.getObjectAccessor(true, Reply::status)->getint64(NAS::NccBZ_ResponseStatusFields::code);
    if (result != 0) {
        for (const NodeResultRow& row : kNodeResults)
            if (row.result == result) return row.outcome(walk, reply, code);
        EvDebug::DebugLvl(kTag, -1,
                          "Failed to connect to array[%s] or Unknown error. Proceeding to authenticate in OQ.",
                          info.controlHost.c_str());
        return NodeOutcome::FallBack;
    }
    walk.found.handled = true;
    if (const VendorRow* vendor = vendorOf(info.vendor.name))
        if (vendor->fromReply) vendor->fromReply(walk, reply);
    auto* vServers = reply.getlistobject<NAS::MOVserverInfo>(Reply::vServers, false);
    if (vServers && !vServers->empty()) {
        std::vector<NAS::MOVserverInfo> first(vServers->begin(), vServers->begin() + 1);
        parseArrayAliasList(first, walk.found.groups);
        walk.found.uniqueIdentifier = first[0].getstring(NAS::MOVserverInfoFields::uniqueIdentifier);
    }
    return NodeOutcome::Handled;
}

// The common part: the vServer and interface type of an added entry, then
// the aliases of each group.
void applyFindings(EntryWalk& walk) {
    ArrayInfo& info = walk.entry.arrayInfo;
    if (walk.entry.arrayAdd) {
        info.vServer.name = walk.found.vServerName;
        for (const InterfaceRow& row : kInterfaces)
            if (row.interfaceType == walk.found.interfaceType) {
                info.arrayType |= row.arrayTypeBit;
                info.nasClientType = row.nasClientType;
            }
    }
    for (const MOCModeAlias& group : walk.found.groups) {
        for (const std::string& name : group.aliases) {
            info.aliases.push_back({group.mode, name});
            walk.found.handled = true;
        }
        info.uniqueIdentifier = walk.found.uniqueIdentifier;
        EvDebug::DebugLvl(kTag, 1, "Array [%s] has unique identifier[%s]", info.array.name.c_str(),
                          info.uniqueIdentifier.c_str());
    }
}

long forceAdded(ArrayClientDetails& entry) {
    ArrayInfo& info = entry.arrayInfo;
    EvDebug::Error(kTag,
                   "User wants to proceed further even though array[%s] connectivity failed. However continuing "
                   "further...",
                   info.array.name.c_str());
    info.aliases.push_back({0, info.array.name});
    if (info.vendor.name == "Huawei") {
        entry.createNASClient = false;
        EvDebug::Error(kTag,
                       "Failed to connect to Huawei array[%s] or get the array network interfaces. Not creating NAS "
                       "client for this array.",
                       info.array.name.c_str());
    }
    return 0;
}

// One entry's walk: 0 when it is done, else the failure's code.
long discoverEntry(EntryWalk& walk, DBtran* tran, int planId) {
    ArrayClientDetails& entry = walk.entry;
    const ArrayInfo& info = entry.arrayInfo;
    if (entry.forceAdd) return forceAdded(entry);
    EvDebug::DebugLvl(kTag, 6, "Configuring Array [%s] ControlHost [%s]", info.array.name.c_str(),
                      info.controlHost.empty() ? "EMPTY" : info.controlHost.c_str());
    unsigned long node = getArrayControllerForArray(tran, walk.context.event, info.array.name, entry.arrayControllers,
                                                    walk.isNetApp(), planId);
    std::string& errorText = walk.context.errorText;
    if (!walk.multiSite && node == kNoUsableNode) {
        EvDebug::DebugLvl(kTag, -1, "%s", "None of the selected array controllers are online.");
        return messageFailure(walk.context.event, errorText, Msg::UnableConnectArrayVerify,
                              Msg::UnableConnectArrayVerify, info.array.name);
    }
    if (walk.isNetApp() && walk.multiSite && node == 0) {
        uint64_t lastNode = 0;
        if (!getLastSeenBZForArrayFromArrayNum(static_cast<int32_t>(info.array.id), lastNode))
            return messageFailure(walk.context.event, errorText, Msg::UnableConnectArrayVerify,
                                  Msg::UnableConnectArrayVerify, info.array.name);
        node = static_cast<unsigned long>(lastNode);
    }
    if (walk.isNetApp() && walk.multiSite && !isClientMultiSiteEnabled(static_cast<int32_t>(node))) {
        EvDebug::DebugLvl(kTag, -1,
                          "NetApp Multisite configuration is supported for Feature Release 11.23 and later. Please "
                          "make sure the access node for the array [%s] meets the requirements",
                          info.array.name.c_str());
        return messageFailure(walk.context.event, errorText, Msg::AccessNodeArrayNot, Msg::AccessNodeArrayNot,
                              info.array.name);
    }
    walk.context.accessNode = node == kNoUsableNode ? 0 : node;
    if (node != 0 && node != kNoUsableNode) {
        long code = 0;
        switch (askNode(walk, node, code)) {
        case NodeOutcome::Failed: return code;
        case NodeOutcome::EntryDone: return 0;
        case NodeOutcome::Handled:
        case NodeOutcome::FallBack: break;
        }
    }
    if (walk.isNetApp() && !walk.found.handled) {
        unsigned long ostrand = 0;
        if (walk.multiSite && (!GetOstrandClientId(ostrand) || node != ostrand)) {
            EvDebug::DebugLvl(kTag, -1, "Could not find a valid array controller/access node for array [%s]",
                              info.array.name.c_str());
            return messageFailure(walk.context.event, errorText, Msg::UnableConnectArrayVerify,
                                  Msg::UnableConnectArrayVerify, info.array.name);
        }
        OntapDiscovery found;
        if (long code = discoverThroughOntap(entry, walk.context, found)) return code;
        walk.found.groups = std::move(found.groups);
        walk.found.interfaceType = found.interfaceType;
        walk.found.uniqueIdentifier = found.uniqueIdentifier;
    }
    applyFindings(walk);
    if (walk.found.handled) return 0;
    const DirectPath path = directPathOf(info.vendor.name);
    return path ? path(entry, walk.context) : 0;
}

void element(std::string& xml, const char* name, const std::string& text) {
    xml += std::string("<") + name + ">";
    appendXmlText(xml, text);
    xml += std::string("</") + name + ">";
}

const char* const kControlHostVendors[] = {"Dell EMC Isilon", "Dell EMC Unity", "Huawei", "Hitachi NAS",
                                           "Dell EMC VNX / Celerra"};

}  // namespace

unsigned long getArrayControllerForArray(DBtran* tran, EvEvent&, const std::string& arrayName,
                                         std::vector<ArrayController>& controllers, bool isNetApp, int planId) {
    unsigned long associated = 0;
    if (GetBZAssociatedWithFileServer(arrayName, associated, true))
        return !isNetApp && oldRelease(associated, tran) ? kNoUsableNode : associated;
    if (!isNetApp) {
        for (auto it = controllers.begin(); it != controllers.end();) {
            if (!oldRelease(it->controller.id, tran)) {
                ++it;
                continue;
            }
            EvDebug::DebugLvl(kTag, 5, "Removing the array controller BZ [%d] from the list of Selected Brankels.",
                              static_cast<int>(it->controller.id));
            it = controllers.erase(it);
        }
        EvDebug::DebugLvl(kTag, 1, "Number of selected array controllers which are at least SP 18: [%zu]",
                          controllers.size());
    }
    unsigned long result = 0;
    for (const ArrayController& controller : controllers) {
        const int id = static_cast<int>(controller.controller.id);
        MMHost_t host;
        if (MMHostDB::getInfo(id, host, nullptr) != 0) {
            EvDebug::DebugLvl(kTag, 1, "Unable to get host info for Array Controller [%d] from DB", id);
            continue;
        }
        if (host.MmHostSoftState != 0 && host.MmHostEnabled != 0 && host.OfflineReason != 1) {
            EvDebug::DebugLvl(kTag, 1, "Using Array Controller [%d] - [%s].", id, controller.controller.name.c_str());
            result = controller.controller.id;
            break;
        }
        EvDebug::DebugLvl(kTag, 1, " Host [%d] is Offline.", id);
    }
    if (!controllers.empty() && result == 0) return kNoUsableNode;
    if (result == 0 && planId > 0) {
        LibconfigAppPlanConfig plan(0, 0, tran);
        int storagePolicy = 0;
        std::set<unsigned long> brankels;
        if (plan.GetPlanDefaultBrankels(planId, storagePolicy, brankels, false) && !brankels.empty()) {
            result = *brankels.begin();
            EvDebug::DebugLvl(kTag, 2,
                              "Previewing Array credentials. Found [%zu] Brankels associated with Plan [%d] Storage "
                              "Policy [%d]. Using BZ [%lu]",
                              brankels.size(), planId, storagePolicy, result);
        }
    }
    return result;
}

long getArrayAliasList(std::vector<ArrayClientDetails>& entries, std::string& errorText, std::string& arrayVersion,
                       DBtran* tran, bool /*newNetAppEntry*/, int planId) {
    const bool multiSite = IsMultiSiteEnabled();
    EvEvent event;
    for (ArrayClientDetails& entry : entries) {
        EntryWalk walk{entry, {}, {event, errorText, arrayVersion, 0}, multiSite};
        if (long code = discoverEntry(walk, tran, planId)) return code;
    }
    return 0;
}

long buildXMLForCheckArrayOrClient(const std::vector<ArrayClientDetails>& entries, std::string& xml) {
    bool withControlHost = false;
    if (!entries.empty())
        for (const char* vendor : kControlHostVendors)
            if (entries.front().arrayInfo.vendor.name == vendor) withControlHost = true;
    const bool multiSite = IsMultiSiteEnabled();
    xml = "<AppCheckIfNASClientOrArrayExists>";
    for (const ArrayClientDetails& entry : entries) {
        const ArrayInfo& info = entry.arrayInfo;
        xml += "<ArrayClientDetails>";
        element(xml, "Id", std::to_string(entry.id));
        element(xml, "ClientId", std::to_string(info.client.id));
        element(xml, "CtrlHostId", std::to_string(info.array.id));
        element(xml, "ArrayType", std::to_string(static_cast<int32_t>(info.arrayType)));
        element(xml, "ArrayId", info.array.name);
        if (withControlHost) element(xml, "ControlHost", info.controlHost);
        element(xml, "Vendor", info.vendor.name);
        xml += "<AliasList>";
        for (const ArrayInterface& alias : info.aliases) element(xml, "Alias", alias.name);
        for (const SnapConfig& config : entry.snapConfigs.configs)
            if (config.masterConfigId == kExtraAliases) {
                for (const ArrayMgrId& name : config.valueList) element(xml, "Alias", name.name);
                break;
            }
        xml += "</AliasList>";
        element(xml, "UniqueIdentifier", info.uniqueIdentifier);
        element(xml, "ArrayAdd", entry.arrayAdd ? "1" : "0");
        if (multiSite) {
            xml += "<SelectedArrayControllers>";
            for (const ArrayController& controller : entry.arrayControllers)
                element(xml, "controllerId", std::to_string(controller.controller.id));
            xml += "</SelectedArrayControllers>";
        }
        xml += "</ArrayClientDetails>";
    }
    xml += "</AppCheckIfNASClientOrArrayExists>";
    return 0;
}
