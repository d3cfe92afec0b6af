#include "topology/arrays/VServerDiscovery.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/NAS.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/NasFileServers.h"
#include "platform/services/StorageArrayClients.h"
#include "topology/arrays/AccessNodeRequest.h"
#include "topology/arrays/ArrayServices.h"

#include <cstdio>
#include <initializer_list>
#include <list>

namespace {

constexpr const char* kTag =
    "long int getArrayAliasListForVServer(std::vector<ArrayClientDetails_t>&, std::string&, DBtran*)";
constexpr long kFailed = 1;
constexpr int kFromOstrand = 1;

// The interface type the vServer reports sets both type fields outright.
struct VServerInterfaceRow {
    int interfaceType;
    uint32_t arrayType;
    uint32_t nasClientType;
};
constexpr VServerInterfaceRow kVServerInterfaces[] = {{1, 4, 1}, {3, 8, 2}, {4, 16, 3}, {5, 32, 4}};

// What the node or the cluster reported of the vServer; a node may report
// none.
struct VServerFound {
    bool reported = false;
    std::string name, arrayName, uniqueIdentifier;
    std::list<MOCModeAlias> groups;
    int interfaceType = 0;
};

// A node status other than 0: its debug line and message, about the
// cluster's array alone or about the vServer's host (and the cluster).
struct NodeStatusRow {
    int64_t status;
    const char* line;
    unsigned long message;
    bool aboutCluster;
};
constexpr NodeStatusRow kNodeStatuses[] = {
    {0x29000001,
     "Login credentials are missing for Storage Virtual Machine [%s]. Please check the array management settings "
     "for this array.",
     Msg::VServerCredentialsMissing, false},
    {5, "Storage Virtual Machine [%s] is not on the physical cluster [%s].", Msg::VServerNotOnCluster, false},
    {1, "Failed to authenticate cluster array [%s]. Please check the array management credentials.",
     Msg::ClusterArrayAuthenticationFailed, true},
    {2, "Failed to connect to cluster array [%s]. Please check the array management credentials.",
     Msg::ClusterArrayConnectionFailed, true},
};

std::string formatted(const char* format, const std::string& first, const std::string& second = "",
                      const std::string& third = "") {
    char text[2048];
    std::snprintf(text, sizeof text, format, first.c_str(), second.c_str(), third.c_str());
    return text;
}

std::string numbered(const char* format, long long first, long long second = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// One entry's walk: the clients' names, the cluster's record and the event
// that formats the messages.
struct VServerWalk {
    VServerWalk(ArrayClientDetails& walked, std::string& text, DBtran* transaction)
        : entry(walked), errorText(text), tran(transaction) {}

    ArrayClientDetails& entry;
    std::string& errorText;
    DBtran* tran;
    EvEvent event;
    std::string vServerHost, vServerName, clusterName;
    _NASArrayInfo cluster;
    std::string storedUniqueIdentifier;
    bool multiSite = false;

    long fail(std::string text, long code = kFailed) {
        errorText = std::move(text);
        EvDebug::Error(kTag, "%s", errorText.c_str());
        return code;
    }
    long failWith(unsigned long message, std::initializer_list<std::string> arguments) {
        for (const std::string& argument : arguments) event << argument.c_str();
        char text[1025] = {};
        event.evPrintf(message, text, sizeof text, 0);
        errorText = text;
        return kFailed;
    }
};

// A client of the walk: its host name or name, 0 when it was read.
long readClient(VServerWalk& walk, unsigned long clientId, const char* what, std::string* hostName, std::string* name) {
    KZClient client(clientId);
    if (int rc = client.lookup(walk.tran)) {
        EvDebug::Error(kTag, "Client lookup failed for NAS %s Client[%d] with err[%d] ", what,
                       static_cast<int>(clientId), rc);
        walk.errorText = "Client lookup failed for NAS " + std::string(what) + " Client[" +
                         std::to_string(static_cast<int>(clientId)) + "]";
        return Msg::GUIMSG_DBERROR;
    }
    if (hostName) client.getNetworkHostname(*hostName, walk.tran);
    if (name) client.getName(*name, walk.tran);
    return 0;
}

// The clients and the stored records of the entry.
long readRecords(VServerWalk& walk) {
    const ArrayInfo& info = walk.entry.arrayInfo;
    if (info.clusterClient.id == 0) return walk.fail(numbered("Invalid Cluster ClientId[%lld]", info.clusterClient.id));
    if (info.client.id == 0) return walk.fail(numbered("Invalid vServer ClientId[%lld]", info.client.id));
    if (long rc = readClient(walk, info.client.id, "vServer", &walk.vServerHost, &walk.vServerName)) return rc;
    if (long rc = readClient(walk, info.clusterClient.id, "Cluster", nullptr, &walk.clusterName)) return rc;
    walk.multiSite = IsMultiSiteEnabled();
    NASSnapUtil util;
    util.Initialize();
    if (!util.GetArrayNameAndCredentialsByClientId(info.clusterClient.id, walk.cluster)) {
        // The catalogue keeps another text under this number: the line's own text answers.
        const std::string text = formatted(
            "To assign a vserver to a cluster the cluster client must have an array "
            "management entry. Please enter an array management entry for client "
            "[%s].",
            walk.clusterName);
        EvDebug::Error(kTag, "%s Err[%d]", text.c_str(), 0);
        walk.errorText = text;
        return kFailed;
    }
    if (walk.multiSite) {
        _NASArrayInfo own;
        if (!util.GetArrayNameAndCredentialsByClientId(info.client.id, own) || own.ints[1] == 0) {
            EvDebug::Error(kTag,
                           "Failed to get the array associated with the client with ID [%d]. This could be because "
                           "the client [%s] does not have an array management entry. Do [Detect and Add] operation "
                           "from the cluster client [%s] instead.",
                           static_cast<int>(info.client.id), walk.vServerName.c_str(), walk.clusterName.c_str());
            return walk.failWith(Msg::VServerClientWithoutArray, {walk.vServerName, walk.clusterName});
        }
        walk.storedUniqueIdentifier = own.text12;
    }
    return 0;
}

// The node to ask: the controller recorded for the cluster, else under
// multi-site its last access node; 0 asks the cluster directly.
long chooseNode(VServerWalk& walk, unsigned long& node) {
    node = 0;
    const int controlHostId = walk.cluster.ints[1];
    if (GetArrayControllerByControlHostId(walk.cluster.arrayName, controlHostId, node))
        EvDebug::DebugLvl(kTag, 1, "ArrayController [%lu] used in getting AliasListForVServer", node);
    if (!walk.multiSite) return 0;
    uint64_t last = 0;
    if (node == 0 && getLastSeenBZForArrayFromArrayNum(controlHostId, last)) node = static_cast<unsigned long>(last);
    if (node == 0) return walk.failWith(Msg::UnableConnectArrayVerify, {walk.clusterName});
    if (!isClientMultiSiteEnabled(static_cast<int32_t>(node)))
        return walk.failWith(Msg::AccessNodeArrayNot, {walk.clusterName});
    return 0;
}

long askNode(VServerWalk& walk, unsigned long node, VServerFound& found) {
    namespace H = NAS::NccBZ_ArrayRequestHdrFields;
    namespace Q = NAS::NccBZ_GetVserverListReqFields;
    const _NASArrayInfo& cluster = walk.cluster;
    NAS::RegisterSubsystem();
    NAS::NccBZ_GetVserverListReq request;
    FkMessageBase& header = *request.getObjectAccessor(true, Q::header);
    header.setstring(H::arrayName, cluster.arrayName);
    header.setstring(H::userName, cluster.texts[0]);
    header.setpstringobject(H::password, FkProtectedText{cluster.texts[1], 1});
    header.setint64(H::flags, 0);
    // The array name, the vendor and the description in turn: the last stays.
    for (const std::string* text : {&cluster.arrayName, &cluster.texts[4], &cluster.texts[6]})
        header.setstring(H::clusterText, *text);
    header.setstring(H::storedUniqueIdentifier, walk.storedUniqueIdentifier);
    header.setint64(H::controlHostId, cluster.ints[1]);
    request.setstring(Q::arrayName, walk.vServerHost);
    request.setint64(Q::requestKind, 1);
    request.setint64(Q::requestVersion, 1);
    request.setstring(Q::operation, "GetVserverForHost");
    NAS::NccBZ_GetVserverListResp reply;
    std::string error;
    if (!askAccessNode(node, request, reply, error))
        return walk.failWith(Msg::ArrayRequestFailed, {"send request to", cluster.arrayName, error});
    const int64_t status = reply.getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
                               ->getint64(NAS::NccBZ_ResponseStatusFields::code);
    if (status != 0) {
        for (const NodeStatusRow& row : kNodeStatuses)
            if (row.status == status) {
                const std::string first = row.aboutCluster ? cluster.arrayName : walk.vServerHost;
                EvDebug::DebugLvl(kTag, 1, row.line, first.c_str(), cluster.arrayName.c_str());
                walk.failWith(row.message, {first, cluster.arrayName});
                EvDebug::Error(kTag, "%s", walk.errorText.c_str());
                return kFailed;
            }
        EvDebug::DebugLvl(kTag, 1, "Unknown error while detecting vservers for cluster array [%s]",
                          cluster.arrayName.c_str());
        return walk.fail(formatted("Unknown error while getting vserver for cluster array [%s]", cluster.arrayName));
    }
    auto* vServers = reply.getlistobject<NAS::MOVserverInfo>(NAS::NccBZ_GetVserverListRespFields::vServers, false);
    if (!vServers || vServers->empty()) {
        EvDebug::DebugLvl(kTag, 2, "No vservers returned for host[%s]", walk.vServerHost.c_str());
        return 0;
    }
    NAS::MOVserverInfo& first = vServers->front();
    namespace V = NAS::MOVserverInfoFields;
    found.reported = true;
    found.name = first.getstring(V::name);
    found.arrayName = first.getstring(V::arrayName);
    found.uniqueIdentifier = first.getstring(V::uniqueIdentifier);
    found.interfaceType = static_cast<int>(first.getint64(V::interfaceType));
    std::vector<NAS::MOVserverInfo> one(vServers->begin(), vServers->begin() + 1);
    parseArrayAliasList(one, found.groups);
    return 0;
}

long askCluster(VServerWalk& walk, VServerFound& found) {
    ManageONTAP ontap;
    NASSnapUtil().SetONTAPObject(walk.cluster, ontap, kFromOstrand, false);
    const std::string& arrayName = walk.cluster.arrayName;
    if (!ontap.OpenConnection()) {
        EvDebug::Error(kTag,
                       "Failed to connect to cluster array [%s] from the Rarazize. Please check the array management "
                       "credentials.",
                       arrayName.c_str());
        return walk.failWith(Msg::ClusterArrayConnectionFailed, {arrayName});
    }
    MOVserverInfo_t vServer;
    if (!ontap.GetVserverForHost(vServer, walk.vServerHost, walk.storedUniqueIdentifier)) {
        EvDebug::Error(kTag, "Storage Virtual Machine [%s] is not on the physical cluster [%s].",
                       walk.vServerHost.c_str(), arrayName.c_str());
        return walk.failWith(Msg::VServerNotOnCluster, {walk.vServerHost, arrayName});
    }
    found.reported = true;
    found.name = vServer.vserverName;
    found.arrayName = vServer.text2;
    found.uniqueIdentifier = vServer.text3;
    found.interfaceType = vServer.int1;
    found.groups = vServer.aliases;
    return 0;
}

// A vServer reported fills the entry's names; the types are set either way.
void apply(ArrayInfo& info, const VServerFound& found) {
    if (found.reported) {
        info.vServer.name = found.name;
        for (const MOCModeAlias& group : found.groups)
            for (const std::string& name : group.aliases) info.aliases.push_back({group.mode, name});
        info.array.name = !found.arrayName.empty() ? found.arrayName : found.name;
        if (!found.uniqueIdentifier.empty()) info.uniqueIdentifier = found.uniqueIdentifier;
    }
    info.arrayType = 0;
    info.nasClientType = 0;
    for (const VServerInterfaceRow& row : kVServerInterfaces)
        if (row.interfaceType == found.interfaceType) {
            info.arrayType = row.arrayType;
            info.nasClientType = row.nasClientType;
        }
}

long discover(ArrayClientDetails& entry, std::string& errorText, DBtran* tran) {
    VServerWalk walk(entry, errorText, tran);
    if (long rc = readRecords(walk)) return rc;
    unsigned long node = 0;
    if (long rc = chooseNode(walk, node)) return rc;
    VServerFound found;
    if (long rc = node != 0 ? askNode(walk, node, found) : askCluster(walk, found)) return rc;
    apply(entry.arrayInfo, found);
    return 0;
}

}  // namespace

long getArrayAliasListForVServer(std::vector<ArrayClientDetails>& entries, std::string& errorText, DBtran* tran) {
    for (ArrayClientDetails& entry : entries)
        if (long rc = discover(entry, errorText, tran)) return rc;
    return 0;
}
