// A NAS client's type changes through the set-client-properties request:
// file servers (types 1 and 3) and vServers tied to a cluster (types 2 and
// 4), with the client's array entry moved between the plain and the vServer
// form, the vServer-to-cluster mapping kept and the type recorded on the
// client and as a bit of its control host's flags; all in the request's
// transaction.

#include "topology/arrays/NasClientTypes.h"
#include "Db/Tbl/SMControlHost.h"
#include "catalogue/messages/Common.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/entity/install/PatchInformation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "topology/arrays/ArrayMatching.h"
#include "topology/arrays/ArraySave.h"
#include "topology/arrays/ArrayUniqueIdentifiers.h"
#include "topology/arrays/TopologyArraysHandlers.h"
#include "topology/arrays/VServerAudit.h"
#include "topology/arrays/VServerDiscovery.h"
#include "topology/arrays/VServerEntries.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*)";
constexpr const char* kWorkerTag =
    "long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, "
    "std::string&, std::string&, DBtran*, BinaryBuffer*)";
constexpr const char* kChangeTag =
    "long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*)";
constexpr const char* kVServerTag =
    "long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*)";
constexpr long kFailed = 1, kRefused = -1;
constexpr long kHalvornId = 2, kAlertId = 1020, kCondition = 7;

// The NAS client types: file servers that can host vServers, or vServers,
// and the array type bit of each.
struct NasClientTypeRow {
    int type;
    bool vServer;
    int arrayTypeBit;
};
constexpr NasClientTypeRow kNasClientTypes[] = {{1, false, 4}, {2, true, 8}, {3, false, 16}, {4, true, 32}};

const NasClientTypeRow* typeRowOf(int type) {
    for (const NasClientTypeRow& row : kNasClientTypes)
        if (row.type == type) return &row;
    return nullptr;
}
bool isFileServer(int type) { return typeRowOf(type) && !typeRowOf(type)->vServer; }
bool isVServer(int type) { return typeRowOf(type) && typeRowOf(type)->vServer; }

// Ids and codes in a text as 32-bit signed numbers.
std::string numbered(const char* format, int first, int second = 0) {
    char text[512];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

long failWith(std::string& errorText, std::string text, long code) {
    errorText = std::move(text);
    EvDebug::Error(kChangeTag, "%s", errorText.c_str());
    return code;
}

bool contains(const std::vector<int>& ids, unsigned long id) {
    return std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
}

// The answer of the request, its failures' too.
int encodeTypeAnswer(long code, const std::string& text, std::string& xml) {
    App::GenericEntityResponse response;
    response.setint64(App::GenericEntityResponseFields::errorCode, code);
    response.setstring(App::GenericEntityResponseFields::errorString, text);
    return response.serializeUTF8(xml, false);
}

constexpr auto kSetClientProperties =
    XmlFrame::ownCode(kTag, encodeTypeAnswer)
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, App::RegisterSubsystem)
        .owned()
        .commitFailureLine(7, "Error in committing NAS client type details, Error [%s]");

// A vServer leaving its type: its cluster mappings go (audited against the
// first cluster), and its array entry is saved again in the plain form.
long leaveVServerType(ArrayClientDetails& entry, const std::string& clientName, std::string& errorText,
                      unsigned long userId, DBtran* tran) {
    const unsigned long clientId = entry.arrayInfo.client.id;
    KzAPP_VMToPMMap map(tran);
    std::vector<int> clusters;
    map.GetAllPMsMappedToAVM(static_cast<int>(clientId), clusters);
    std::string clusterName;
    if (!clusters.empty()) {
        KZClient cluster(static_cast<unsigned long>(clusters.front()));
        if (int rc = cluster.lookup(tran))
            return failWith(errorText, numbered("Client lookup failed for Cluster client[%d]", clusters.front()), rc);
        cluster.getName(clusterName, tran);
    }
    if (int rc = KzAPP_VMToPMMap::RemoveAllMappingsForGivenClientID(clientId, true, tran))
        return failWith(
            errorText,
            numbered("Cannot remove the cluster mappings of Client[%d]. Err[%d]", static_cast<int>(clientId), rc), rc);
    if (!clusters.empty()) auditVServerCluster(VServerClusterChange::Left, userId, clientName, clusterName, tran);

    SMControlHost_t host;
    if (SMControlHostDB::getInfoByClientId(static_cast<int>(clientId), host, tran) != 0 || host.ControlHostId < 1)
        return 0;
    ArrayClientDetails plain;
    plain.arrayInfo.array = {static_cast<uint32_t>(host.ControlHostId), host.SMArrayId};
    plain.arrayAdd = false;
    plain.arrayInfo.arrayType = static_cast<uint32_t>(host.SMHostFlags);
    plain.arrayInfo.vendor.name = "NetApp";
    plain.arrayInfo.credentialAssocId = host.CredentialId;
    // The entry stays the client's: a save without it would untie them.
    plain.clientId = static_cast<int64_t>(clientId);
    if (long rc = addTunnelingConfiguration(plain, false, errorText, tran)) {
        EvDebug::Error(kChangeTag, "Error in adding tunneling configuration for vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    fillStoredArrayEntry(plain);
    if (long rc = setArrayDetails(plain, errorText, userId, tran)) {
        EvDebug::Error(kChangeTag, "Error in setting array details for vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    return 0;
}

// A vServer joining cluster P: its entry in the vServer form, its type and
// name, the mapping and the audit.
long joinCluster(ArrayClientDetails& entry, const SMControlHost_t& host, std::string& errorText, unsigned long userId,
                 DBtran* tran) {
    const unsigned long clientId = entry.arrayInfo.client.id, clusterId = entry.arrayInfo.clusterClient.id;
    entry.arrayInfo.credentialAssocId = host.CredentialId;
    if (long rc = setArrayDetailsForVServer(entry, errorText, userId, tran)) {
        EvDebug::Error(kChangeTag, "Error in setting array details for NAS vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    KZClient vServer(clientId);
    if (int rc = vServer.lookup(tran)) {
        EvDebug::Error(kChangeTag, "Client lookup failed for NAS vServer Client[%d] with err[%d] ",
                       static_cast<int>(clientId), rc);
        errorText = numbered("Client lookup failed for NAS virtual file server client[%d]", clientId);
        return Msg::GUIMSG_DBERROR;
    }
    std::string vServerName, clusterName;
    vServer.getName(vServerName, tran);
    ClientProperties properties(clientId);
    if (int rc = properties.setNASClientType(static_cast<int>(entry.arrayInfo.nasClientType), tran))
        return failWith(errorText, numbered("Cannot set NAS Client Type for Client[%d]. Err[%d]", clientId, rc), rc);
    if (int rc = properties.setNASVServerName(entry.arrayInfo.vServer.name, tran))
        return failWith(errorText, numbered("Cannot set NAS vServer name for Client[%d]. Err[%d]", clientId, rc), rc);
    std::list<unsigned long> vServers;
    KzAPP_VMToPMMap::GetAllVMsMappedToAPM(clusterId, vServers, tran);
    if (std::find(vServers.begin(), vServers.end(), clientId) == vServers.end())
        if (int rc = KzAPP_VMToPMMap(tran).AddEntryInVMPMMap(clientId, clusterId))
            return failWith(errorText, numbered("Cannot map vServer Client[%d] to its cluster. Err[%d]", clientId, rc),
                            rc);
    KZClient cluster(clusterId);
    if (int rc = cluster.lookup(tran)) {
        EvDebug::Error(kChangeTag, "Client lookup failed for NAS cluster[%d] with err[%d] ",
                       static_cast<int>(clusterId), rc);
        errorText = numbered("Client lookup failed for NAS Physical file server/Cluster client[%d]", clusterId);
        return Msg::GUIMSG_DBERROR;
    }
    cluster.getName(clusterName, tran);
    auditVServerCluster(VServerClusterChange::Joined, userId, vServerName, clusterName, tran);
    return 0;
}

}  // namespace

long setArrayDetailsForVServer(ArrayClientDetails& entry, std::string& errorText, unsigned long userId, DBtran* tran) {
    std::vector<ArrayClientDetails> batch{entry};
    ArrayClientDetails& saved = batch.front();
    if (long rc = getArrayAliasListForVServer(batch, errorText, tran)) {
        EvDebug::Error(kVServerTag, "Error in getting aliases for NAS vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    saved.arrayAdd = saved.arrayInfo.array.id == 0;
    if (long rc = checkIfArrayOrClientExists(batch, errorText, tran, 0, static_cast<uint32_t>(userId))) {
        EvDebug::Error(kVServerTag, "Error in checking if array exists for NAS vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    if (long rc = checkIfArrayOrClientExistsByIPAddr(batch, errorText, tran)) {
        EvDebug::Error(kVServerTag, "Error in checking if array exists for NAS vServer by IP Addr. Err[%s]",
                       errorText.c_str());
        return rc;
    }
    ArrayClientDetails& checked = batch.front();
    if (checked.arrayInfo.duplicateStatus > 0) {
        getErrorString(checked, errorText, nullptr, false);
        EvDebug::Error(kVServerTag, "%s", errorText.c_str());
        if (checked.arrayInfo.duplicateStatus > 0) return kFailed;
    }
    // The value stays "true" here also for an existing entry.
    if (long rc = addTunnelingConfiguration(checked, true, errorText, tran)) {
        EvDebug::Error(kVServerTag, "Error in adding tunneling settings for vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    checked.arrayAdd = checked.arrayInfo.array.id == 0;
    if (!checked.arrayAdd) fillStoredArrayEntry(checked);
    if (long rc = setArrayDetails(checked, errorText, userId, tran)) {
        EvDebug::Error(kVServerTag, "Error in setting array details for NAS vServer. Err[%s]", errorText.c_str());
        return rc;
    }
    if (configureVServerEntry(checked, kVServerTag, errorText, tran)) {
        EvDebug::Error(kVServerTag, "Error in configuring SMArray entries for NAS vServer. Err[%s]", errorText.c_str());
        return kFailed;
    }
    entry = checked;
    return 0;
}

long changeNASClientType(ArrayClientDetails& entry, std::string& errorText, unsigned long userId, DBtran* tran) {
    const unsigned long clientId = entry.arrayInfo.client.id, clusterId = entry.arrayInfo.clusterClient.id;
    const int type = static_cast<int>(entry.arrayInfo.nasClientType);
    KZClient client(clientId);
    if (int rc = client.lookup(tran))
        return failWith(errorText, numbered("Client lookup failed for ClientId[%d] with err[%d] ", clientId, rc),
                        kFailed);
    std::string clientName;
    client.getName(clientName, tran);
    ClientProperties properties(clientId);
    int current = 0;
    if (int rc = properties.getNASClientType(current, tran); rc != 0 && rc != kEntityNotFound)
        return failWith(errorText, numbered("Cannot get NAS Client Type for Client[%d]. Err[%d]", clientId, rc),
                        kFailed);
    if (current == 1 && type == 3) return 0;
    if (isFileServer(current) && current != type) {
        std::list<unsigned long> vServers;
        KzAPP_VMToPMMap::GetAllVMsMappedToAPM(clientId, vServers, tran);
        if (!vServers.empty())
            return failWith(errorText,
                            "There are still virtual file servers associated with this client. Cannot change client "
                            "type.",
                            kFailed);
    }
    // Leaving the vServer kind: a change between types 2 and 4 keeps the mappings.
    if (isVServer(current) && !isVServer(type))
        if (long rc = leaveVServerType(entry, clientName, errorText, userId, tran)) return rc;
    if (isVServer(type) && clusterId == 0) return 0;

    SMControlHost_t host;
    if (SMControlHostDB::getInfoByClientId(static_cast<int>(clientId), host, tran) == 0 && host.ControlHostId > 0) {
        const int bit = typeRowOf(type) ? typeRowOf(type)->arrayTypeBit : 0;
        if (int rc = SMControlHostDB::updateHostFlags(host.ControlHostId, (host.SMHostFlags & 3) | bit, tran))
            return failWith(errorText, numbered("Cannot change array type for Client[%d]. Err[%d]", clientId, rc), rc);
    }
    if (int rc = properties.setNASClientType(type, tran))
        return failWith(errorText, numbered("Cannot set NAS Client Type for Client[%d]. Err[%d]", clientId, rc), rc);
    if (!isVServer(type)) return 0;
    std::vector<int> clusters;
    KzAPP_VMToPMMap(tran).GetAllPMsMappedToAVM(static_cast<int>(clientId), clusters);
    if (contains(clusters, clusterId)) {
        EvDebug::DebugLvl(kChangeTag, 10, "Cluster association for vServer is not modified. Exiting.");
        return 0;
    }
    return joinCluster(entry, host, errorText, userId, tran);
}

long TopologyArraysHandlers::onMsgChangeNASClientType(XmlCall& call) {
    std::string& errorText = call.text;
    long rc = 0;
    FkMessageBase& clientInfo = *call.requestAs<App::SetClientPropertiesRequest>().getObjectAccessor(
        true, App::SetClientPropertiesRequestFields::clientInfo);
    const unsigned long clientId =
        static_cast<unsigned long>(clientInfo.getObjectAccessor(true, App::ClientInfoFields::client)
                                       ->getObjectAccessor(true, App::ClientFields::clientEntity)
                                       ->getint64(KzEntities::ClientEntityFields::clientId));
    FkMessageBase* nas = clientInfo.getObjectAccessor(false, App::ClientInfoFields::nasProperties);
    FkMessageBase* cluster = nas ? nas->getObjectAccessor(false, App::Record161Fields::nasCluster) : nullptr;
    if (cluster) {
        ArrayClientDetails entry;
        entry.id = 1;
        entry.arrayInfo.client.id = static_cast<uint32_t>(clientId);
        entry.arrayInfo.nasClientType =
            static_cast<uint32_t>(cluster->getint64(App::NASClusterPropertiesFields::nasClientType));
        if (FkMessageBase* named = cluster->getObjectAccessor(false, App::NASClusterPropertiesFields::cluster))
            entry.arrayInfo.clusterClient.id = static_cast<uint32_t>(named->getint64(App::IdNameFields::id));
        entry.arrayInfo.array.id = 0;
        entry.arrayInfo.vendor.name = "NetApp";
        if ((rc = changeNASClientType(entry, errorText, call.userId, call.tran)) != 0)
            EvDebug::Error(kWorkerTag, "Error in changing NAS Client type. Err[%s]", errorText.c_str());
    }
    return rc;
}

long TopologyArraysHandlers::onMsgSetClientProperties(MessageInfo* info, std::string& xml, BinaryBuffer* buffer) {
    // A binary request is read here as its XML and answered in binary form.
    std::string binaryText;
    if (buffer && binaryBufferXml(*buffer, binaryText) != 0) binaryText.clear();
    std::string& text = buffer ? binaryText : xml;
    App::SetClientPropertiesRequest request;
    const long rc = runXmlFrame(kSetClientProperties, info, text, &request, [&](XmlCall& call) -> long {
        EvAlertEx alert;
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setHalvornId(kHalvornId, nullptr);
        alert.setAlert(kAlertId, nullptr);
        alert.setCondition(kCondition);
        if (!HalvornPropSecurityCheck(info, &alert, kTag, "Array Management Operation", &call.text, true))
            return kRefused;
        const long worked = onMsgChangeNASClientType(call);
        if (worked == 0) return call.respondGeneric();
        EvDebug::DebugLvl(kTag, 1, "Error[%d:%s] returned from onMsgSetClientProperties", static_cast<int>(worked),
                          call.text.c_str());
        return call.answerFailure(worked, call.text);
    });
    if (buffer) setBinaryBufferXml(*buffer, text);
    return rc;
}
