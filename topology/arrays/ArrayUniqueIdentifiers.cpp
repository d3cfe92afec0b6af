#include "topology/arrays/ArrayUniqueIdentifiers.h"

#include "Db/Proc/SMUpdateControlHostUniqueId.h"
#include "Db/Tbl/SMControlHost.h"
#include "msg/NAS.h"
#include "platform/db/DBtable.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XmlText.h"
#include "platform/security/EvRights.h"
#include "platform/services/NasFileServers.h"
#include "topology/arrays/AccessNodeRequest.h"
#include "topology/arrays/ArrayServices.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace {

constexpr const char* kTag = "ArrayUniqueIdentifiers";
constexpr long kRepaired = 0, kFetchFailed = 3, kStoreFailed = 4;
constexpr long kFetched = 0, kNotFetched = 1;
constexpr int kStoredPasswordForm = 5;

// The access node of a stored array: the controller recorded for its parent,
// then its own, then the last node that reached the parent, then its own.
unsigned long accessNodeOf(const _NASArrayInfo& record) {
    const int32_t own = record.ints[1], parent = record.ints[2];
    unsigned long node = 0;
    uint64_t lastSeen = 0;
    if (parent > 0 && GetArrayControllerByControlHostId(record.text10, parent, node) && node != 0) return node;
    if (GetArrayControllerByControlHostId(record.arrayName, own, node) && node != 0) return node;
    if (parent > 0 && getLastSeenBZForArrayFromArrayNum(parent, lastSeen)) return static_cast<unsigned long>(lastSeen);
    if (getLastSeenBZForArrayFromArrayNum(own, lastSeen)) return static_cast<unsigned long>(lastSeen);
    return 0;
}

NAS::NccBZ_GetVserverListReq aliasListRequest(const _NASArrayInfo& record) {
    namespace H = NAS::NccBZ_ArrayRequestHdrFields;
    namespace Q = NAS::NccBZ_GetVserverListReqFields;
    NAS::NccBZ_ArrayRequestHdr header;
    header.setstring(H::arrayName, record.arrayName);
    header.setstring(H::userName, record.texts[0]);
    header.setpstringobject(H::password, FkProtectedText{record.texts[1], kStoredPasswordForm});
    header.setint64(H::flags, 0);
    header.setstring(H::recordText, record.texts[5]);
    if (record.ints[2] > 0) header.setstring(H::parentName, record.text10);
    header.setstring(H::vendorName, record.texts[4]);
    header.setint64(H::controlHostId, record.ints[1]);
    NAS::NccBZ_GetVserverListReq request;
    request.setObjectAccessor(Q::header, header);
    request.setint64(Q::requestKind, 1);
    request.setint64(Q::requestVersion, 1);
    request.setstring(Q::operation, "GetAliasList");
    return request;
}

void wipe(_NASArrayInfo& record) {
    for (std::string& text : record.texts) OPENSSL_cleanse(text.data(), text.size());
    record.Clear();
}

std::string formatted(const char* format, const std::string& a, const std::string& b = "", const std::string& c = "") {
    std::string out;
    const std::string* args[] = {&a, &b, &c};
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd') && next < 3) {
            out += *args[next++];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

void tokenizeAndGetDuplicateHostsInfo(std::set<int32_t>& hosts, const std::string& duplicateHostIds,
                                      ArrayClientDetails& entry, DBtran* tran) {
    size_t start = 0;
    while (start <= duplicateHostIds.size()) {
        size_t comma = duplicateHostIds.find(',', start);
        if (comma == std::string::npos) comma = duplicateHostIds.size();
        const std::string piece = duplicateHostIds.substr(start, comma - start);
        start = comma + 1;
        if (piece.empty()) continue;
        const int32_t host = static_cast<int32_t>(std::strtol(piece.c_str(), nullptr, 10));
        if (!hosts.insert(host).second) continue;
        SMControlHost_t row;
        if (SMControlHostDB::getInfo(host, row, tran) != 0 || row.ControlHostId == 0) {
            EvDebug::DebugLvl(kTag, 5, "Unable to get the information for the array with id [%d]", host);
            continue;
        }
        entry.arrayInfo.conflictingArrays.push_back({static_cast<uint32_t>(host), row.SMArrayId});
        EvDebug::DebugLvl(kTag, 5, "The array with id [%d] and name [%s] is missing the uniqueIdentifier ", host,
                          row.SMArrayId);
    }
}

long getControlHostUniqueIdAndAliasList(int32_t controlHostId, DBtran*, ArrayInfo& info) {
    NASSnapUtil snap;
    snap.Initialize();
    _NASArrayInfo record;
    if (snap.GetArrayNameAndCredentialsByControlHostId(controlHostId, record) != 1) {
        EvDebug::DebugLvl(kTag, 3, "Unable to get array details for array with ID [%d]", controlHostId);
        return kNotFetched;
    }
    const std::string arrayName = record.arrayName;
    const unsigned long node = accessNodeOf(record);
    if (node == 0) {
        wipe(record);
        EvDebug::DebugLvl(kTag, 3,
                          "No valid array controller found for the array [%s]. Skipping the call to update the "
                          "uniqueIdentifier for the array.",
                          arrayName.c_str());
        return kNotFetched;
    }
    EvDebug::DebugLvl(kTag, 3, "ArrayController [%lu] will be used to get the array details", node);
    if (!isClientMultiSiteEnabled(static_cast<int32_t>(node))) {
        wipe(record);
        EvDebug::DebugLvl(kTag, 3,
                          "The array controller [%lu] found for array [%s] is of a lower version than SP23. Skipping "
                          "the call to update the uniqueIdentifier for the array ",
                          node, arrayName.c_str());
        return kNotFetched;
    }
    EvDebug::DebugLvl(kTag, 3,
                      "A valid array controller BZ is found. Sending the request to authenticate and fetch alliases "
                      "to BZ [%lu]",
                      node);
    const NAS::NccBZ_GetVserverListReq request = aliasListRequest(record);
    wipe(record);
    NAS::NccBZ_GetVserverListResp reply;
    std::string error;
    if (!askAccessNode(node, request, reply, error)) {
        EvDebug::DebugLvl(kTag, 3,
                          "Unable to get the array details for array [%s]. The uniqueIdentifer is not updated for the "
                          "array",
                          arrayName.c_str());
        return kNotFetched;
    }
    namespace P = NAS::NccBZ_GetVserverListRespFields;
    if (reply.getObjectAccessor(true, P::status)->getint64(NAS::NccBZ_ResponseStatusFields::code) != 0)
        return kNotFetched;
    auto* vServers = reply.getlistobject<NAS::MOVserverInfo>(P::vServers, false);
    if (!vServers || vServers->empty()) return kNotFetched;
    const std::string uniqueIdentifier = vServers->front().getstring(NAS::MOVserverInfoFields::uniqueIdentifier);
    if (uniqueIdentifier.empty()) return kNotFetched;
    std::list<MOCModeAlias> groups;
    parseArrayAliasList(*vServers, groups);
    info.array.id = static_cast<uint32_t>(controlHostId);
    info.uniqueIdentifier = uniqueIdentifier;
    for (const MOCModeAlias& group : groups)
        for (const std::string& name : group.aliases) info.aliases.push_back({group.mode, name});
    return kFetched;
}

void buildXMLForUpdateControlHostUniqueId(const std::map<int32_t, ArrayInfo>& infos, std::string& xml) {
    xml = "<SMUpdateControlHostUniqueId>";
    int number = 1;
    for (const auto& [controlHostId, info] : infos) {
        xml += "<ControlHostDetails><Id>" + std::to_string(number++) + "</Id><ControlHostId>" +
               std::to_string(controlHostId) + "</ControlHostId><UniqueIdentifier>";
        appendXmlText(xml, info.uniqueIdentifier);
        xml += "</UniqueIdentifier><AliasList>";
        for (const ArrayInterface& alias : info.aliases) {
            xml += "<Alias Name = \"";
            appendXmlText(xml, alias.name);
            xml += "\" Type = \"" + std::to_string(alias.type) + "\" />";
        }
        xml += "</AliasList></ControlHostDetails>";
    }
    xml += "</SMUpdateControlHostUniqueId>";
}

bool updateControlHostUniqueId(const std::string& xml, DBtran* tran) {
    EvDebug::DebugLvl(kTag, 3, "XML Input for updateControlHostUniqueId [%s]", xml.c_str());
    SMUpdateControlHostUniqueId update(tran);
    update.setValues(xml.c_str());
    const int rc = getOneRow(&update, false, -1, 0);
    if (rc != 0) {
        EvDebug::DebugLvl(kTag, 3,
                          "DB error occured while updating the uniqueIdentifier in the SMControlHost table. Error "
                          "[%d:%s]",
                          rc, update.getErrorStr(rc).c_str());
        return false;
    }
    const SMUpdateControlHostUniqueId_t& row = *update.getDataPtr();
    if (row.o_errorCode != 0) {
        EvDebug::DebugLvl(kTag, 3, "Failed to update the uniqueIdentifier in the database. Error [%d:%s]",
                          row.o_errorCode, row.o_errorStr);
        return false;
    }
    EvDebug::DebugLvl(kTag, 0, "Successfully updated the uniqueIdentifier in the SMCOntrolHost table");
    return true;
}

long updateControlHostUniqueIdHelper(const std::set<int32_t>& hosts, uint32_t userId, DBtran* tran) {
    EvDebug::DebugLvl(kTag, 3,
                      "Duplicate aliases found. Starting to update unique identifier for the duplicate control hosts");
    std::map<int32_t, ArrayInfo> fetched;
    for (int32_t host : hosts) {
        const EvRightDecision right =
            evDecideRight(tran, userId, evRightOf(EvCheck::ManageRarazize),
                          EvEntityPath::ofStorageArray(EvEntityPath::kLocalHalvornId, static_cast<uint32_t>(host)));
        if (!right.allowed) EvDebug::DebugLvl(kTag, 3, "%s", right.text.c_str());
        ArrayInfo info;
        if (!right.allowed || getControlHostUniqueIdAndAliasList(host, tran, info) != kFetched) {
            EvDebug::DebugLvl(kTag, 3, "Error in fetching the unique identifier for the duplicate control hosts");
            return kFetchFailed;
        }
        fetched.emplace(host, std::move(info));
    }
    std::string xml;
    buildXMLForUpdateControlHostUniqueId(fetched, xml);
    return updateControlHostUniqueId(xml, tran) ? kRepaired : kStoreFailed;
}

void getErrorString(ArrayClientDetails& entry, std::string& text, DBtran* tran, bool isArrayEntry) {
    ArrayInfo& info = entry.arrayInfo;
    const std::string& arrayName = info.array.name;
    const int32_t status = info.duplicateStatus;
    std::string conflicting;
    if (status >= 2 && status <= 4) {
        text = formatted("Array [%s] has conflicting alias with one/more arrays. Check the log for more details.",
                         arrayName);
        for (const ArrayMgrId& array : info.conflictingArrays)
            conflicting += (conflicting.empty() ? "" : ",") + array.name;
    }
    switch (status) {
    case 0: break;  // nothing to report
    case 1:
        if (isArrayEntry) {
            std::string storedName;
            getArrayNameFromDB(static_cast<int32_t>(info.array.id), storedName, tran);
            text = formatted(
                "Array[%s] having unique Id [%s] is already added in array management as [%s]. Multiple "
                "array management entries for the same array cannot be added.",
                info.vendor.name == "Dell EMC Isilon" ? info.controlHost : arrayName, info.uniqueIdentifier,
                storedName);
        } else {
            info.duplicateStatus = 0;
            EvDebug::DebugLvl(kTag, 10, "Array with unique id exists. Using controlId[%d] uniqueId[%s]",
                              static_cast<int>(info.array.id), info.uniqueIdentifier.c_str());
        }
        break;
    case 2:
        EvDebug::DebugLvl(kTag, 0,
                          "Array [%s] has conflicting alias with array(s) [%s]. Array management entries without "
                          "unique identifier cannot be added/edited as there are conflicting aliases.",
                          arrayName.c_str(), conflicting.c_str());
        break;
    case 3:
        EvDebug::DebugLvl(kTag, 0,
                          "Array [%s] has conflicting alias with array(s) [%s]. The uniqueness of the arrays cannot be "
                          "validated as the call to fetch the uniqueIdentifier failed. Verify if the access node is "
                          "defined and has connectivity to the conflicting arrays.",
                          arrayName.c_str(), conflicting.c_str());
        break;
    case 4:
        EvDebug::DebugLvl(kTag, 0,
                          "Array [%s] has conflicting alias with array(s) [%s]. The uniqueness of the arrays cannot be "
                          "validated as the call to update the uniqueIdentifier failed.",
                          arrayName.c_str(), conflicting.c_str());
        break;
    case 6:
        text = formatted(
            "Array[%s] alias list does not match the selected client [%d] hostname. Please verify the "
            "client hostname is set properly and that this array is correct for this client.",
            arrayName, std::to_string(info.client.id));
        break;
    default:
        text = isArrayEntry ? formatted("Error returned [%d]. Failed to add/edit the Array management entry.",
                                        std::to_string(status))
                            : formatted("Failed to add vserver details.Error returned [%d]", std::to_string(status));
    }
}
