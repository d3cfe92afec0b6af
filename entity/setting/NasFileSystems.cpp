// The file systems of a NAS client, listed by the Brankel that detects them
// (through the array-management interface or NDMP), the SCM entries of a
// client and the credentials of an array control host.

#include "catalogue/OsId.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "msg/NAS.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZMMScmInfo.h"
#include "platform/services/KZMMSnapAPI.h"
#include "platform/services/NasFileServers.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kMountTag = "EvAppMgr::onMsgGetMountPointList";
constexpr const char* kCredentialsTag = "GetArrayCredentialsByHostId";

constexpr size_t kHostNameOffset = 12;
constexpr size_t kMaxHostName = 1023;
constexpr size_t kFailureTextSize = 1024;
constexpr int kNasAnyType = 0;        // a NAS type read only for operating system 19
constexpr int kNasTypeZapi = 2;       // a NAS type managed through the array interface
constexpr int kArrayTypeZapi = 3;     // the array record's type for the array interface
constexpr int kNasOsWithType = 19;    // the operating system whose NAS type decides
constexpr int kDataAccessAgent = 13;  // the NAS agent whose data-access nodes may detect
constexpr int64_t kNoRootError = 0x27000058;
constexpr int64_t kShareFilteringServer = 9;
constexpr unsigned long kNdmpNotFound = 0x29000042;
constexpr unsigned long kDetectUnreachable = 0x2900003F;
constexpr unsigned long kServerClient = 2;
constexpr long kLocalHalvorn = 2;

struct MsgGetMountPointList {
    uint32_t requestValue[2];
    uint32_t clientId;
};

struct MsgGetScmInfoList {
    uint32_t requestValue[2];
    uint32_t clientId;
};

constexpr auto kMountPointList =
    LegacyFrame<MsgGetMountPointList>::tagged(kMountTag).replies(ReplyCode::MountPointList).checksSession();
constexpr auto kScmInfoList =
    LegacyFrame<MsgGetScmInfoList>::tagged("EvAppMgr::onMsgGetScmInfoList").replies(ReplyCode::ScmInfoList);

bool startsWithYes(const std::string& text) { return !text.empty() && (text[0] == 'y' || text[0] == 'Y'); }

// A text of the product registry's NAS section (with a sub-section when one
// is given) into `buffer` of `size` bytes; false when it is not there or does
// not fit.
bool GetRegStr(const char* subSection, const char* name, char* buffer, unsigned long size) {
    const std::string section = subSection ? std::string("NAS\\") + subSection : std::string("NAS");
    unsigned long capacity = size;
    return KZPlatformInfo().getString(section.c_str(), name, buffer, &capacity) != 0;
}

bool registryYes(const char* name) {
    char value[32] = {};
    return GetRegStr(nullptr, name, value, sizeof value) && startsWithYes(value);
}

std::string clientName(unsigned long clientId) {
    std::string name;
    KZClient(clientId).getName(name);
    return name;
}

// The host name after the record: at most 1,023 characters, up to its NUL.
std::string requestHostName(const MessageInfo* info) {
    const size_t available = info->bodyLength > kHostNameOffset ? info->bodyLength - kHostNameOffset : 0;
    const char* text = reinterpret_cast<const char*>(info->body + kHostNameOffset);
    return std::string(text, strnlen(text, std::min(available, kMaxHostName)));
}

// The ZAPI header from a complete array record of type 3; false when the
// client has none.
bool zapiHeader(unsigned long clientId, NAS::NccBZ_FileServerRequestHdr& header, const std::string& client) {
    NASSnapUtil snap;
    _NASArrayInfo array;
    if (!snap.Initialize() || !snap.GetArrayNameAndCredentialsByClientId(clientId, array)) return false;
    if (array.arrayName.empty() || array.texts[0].empty() || array.texts[1].empty() || array.ints[0] != kArrayTypeZapi)
        return false;
    EvDebug::debug(kMountTag,
                   "Client[%s] is associated with array management entry[%s]. Using array management credentials "
                   "to get file system list.",
                   client.c_str(), array.arrayName.c_str());
    namespace H = NAS::NccBZ_FileServerRequestHdrFields;
    header.setstring(H::hostName, array.texts[2]);
    header.setstring(H::arrayName, array.arrayName);
    header.setstring(H::arrayText6, array.texts[3]);
    header.setstring(H::login, array.texts[0]);
    header.setstring(H::password, array.texts[1]);
    header.setstring(H::arrayText7, array.texts[4]);
    header.setstring(H::arrayText8, array.texts[5]);
    header.setstring(H::arrayText9, array.texts[6]);
    header.setint64(H::clientId, static_cast<int64_t>(clientId & 0xFFFFFFFFu));
    return true;
}

// The NDMP header from the client's NDMP host record; false when it has none.
bool ndmpHeader(unsigned long clientId, NAS::NccBZ_FileServerRequestHdr& header, const std::string& client) {
    MMNDMPHostInfoMsg record;
    if (KZMMNDMPHostInfo(1).getNDMPHostInfoByClientIdAndOSType(static_cast<int>(clientId), 0, record) != 0)
        return false;
    namespace H = NAS::NccBZ_FileServerRequestHdrFields;
    header.setstring(H::clientName, client);
    header.setstring(H::hostName, record.hostName);
    header.setstring(H::login, record.userName);
    header.setstring(H::password, record.password);
    header.setint64(H::ndmpNumber, record.int1);
    std::memset(record.password, 0, sizeof record.password);
    return true;
}

// The Brankel that detects the file systems; 0 is the central server.
unsigned long detectBrankel(unsigned long clientId, const std::string& client) {
    unsigned long brankel = 0;
    if (GetBZAssociatedWithFileServer(client, brankel, false)) return brankel;
    ClientProperties(clientId).getDetectBZForNDMP(brankel);
    if (brankel != 0) return brankel;
    std::list<unsigned long> nodes;
    if (getjOVDataAccessNodes(client, kDataAccessAgent, nodes, false) && !nodes.empty()) brankel = nodes.front();
    return brankel;
}

// The listed file systems as the console gets them: a file server of type 9
// leaves out its share and export entries.
std::vector<std::string> sentFileSystems(const std::vector<std::string>& listed, int64_t fileServerType) {
    std::vector<std::string> out;
    for (const std::string& entry : listed) {
        if (fileServerType == kShareFilteringServer &&
            (entry.compare(0, 10, "/__SHARE__") == 0 || entry.compare(0, 11, "/__EXPORT__") == 0))
            continue;
        out.push_back(entry);
    }
    return out;
}

}  // namespace

long EntitySettingHandlers::onMsgGetMountPointList(MessageInfo* info) {
    return runLegacyFrame(*this, kMountPointList, info, [&](LegacyCall& call, const MsgGetMountPointList& r) -> long {
        LegacyItems& items = call.items();
        std::vector<std::string> fileSystems;
        bool sendRoot = true;
        if (registryYes("sDONOTDETECTFILESYSTEMS")) {
            EvDebug::debug(kMountTag, "%s",
                           "Not getting a list of file systems since registry key sDONOTDETECTFILESYSTEMS is in "
                           "place");
        } else {
            unsigned long clientId = r.clientId;
            if (clientId == 0) {
                const std::string hostName = requestHostName(info);
                KZClient(hostName, true, 0).getClientId(clientId);
                EvDebug::debug(kMountTag,
                               "Client ID not received from GUI when retrieving the file system list. Used network "
                               "hostname:[%s] to determine clientId:[%lu]",
                               hostName.c_str(), clientId);
            }
            EvSecurityCheck rights(call.requestValue());
            if (rights.canManageClient(call.userId(), kLocalHalvorn, static_cast<long>(clientId)) != 1) {
                EvDebug::Error(kMountTag, "%s", rights.getResponseString().c_str());
                call.fail(rights.getResponseString());
                return 0;
            }
            const std::string client = clientName(clientId);
            int osId = 0, nasType = 0;
            KZClient(clientId).getOperatingSystemId(osId);
            if (osId == kNasOsWithType) ClientProperties(clientId).getNasOSType(nasType);
            const bool zapiCandidate = (osId == kNasOsWithType && nasType == kNasAnyType) || nasType == kNasTypeZapi ||
                                       osId == OsId::NetAppNas;
            NAS::NccBZ_GetFileSystemListReq request;
            NAS::NccBZ_FileServerRequestHdr header;
            bool zapi = zapiCandidate && zapiHeader(clientId, header, client);
            if (zapi && registryYes("sSkipZAPIMountPointLookup")) {
                EvDebug::debug(kMountTag, "%s",
                               "ZAPI mount point lookup is disabled via additional setting "
                               "[sSkipZAPIMountPointLookup].");
                zapi = false;
                header = NAS::NccBZ_FileServerRequestHdr();
            }
            if (!zapi && !ndmpHeader(clientId, header, client)) {
                EvDebug::Error(kMountTag,
                               "Unable to look-up file systems for client [%s]. NDMP credentials not found. Please "
                               "check the NDMP properties of this client.",
                               client.c_str());
                call.fail(kNdmpNotFound);
                return 0;
            }
            request.setObjectAccessor(NAS::NccBZ_GetFileSystemListReqFields::header, header);
            request.setint64(NAS::NccBZ_GetFileSystemListReqFields::method, zapi ? 1 : 0);
            const unsigned long brankel = detectBrankel(clientId, client);
            EvDebug::DebugLvl(kMountTag, 2, "Starting %s mount point lookup for client [%s] using BZ [%lu].",
                              zapi ? "ZAPI" : "NDMP", client.c_str(), brankel);
            std::string error;
            std::unique_ptr<FkMessageBase> answer;
            const FkMessageBase* responseHeader = nullptr;
            if (SendAndReceiveNASClientConfigMessage(
                    brankel, error, NAS::NccBZ_GetFileSystemListResp().getClassNumber(), request, answer, nullptr))
                responseHeader = answer->getObjectAccessor(false, NAS::NccBZ_GetFileSystemListRespFields::header);
            if (!responseHeader) {
                const std::string brankelName = clientName(brankel ? brankel : kServerClient);
                EvDebug::Error(kMountTag,
                               "Unable to detect file systems for client [%s] due to a communication error with "
                               "detect BZ [%s]. Please check that the KZD process is running on this BZ.",
                               client.c_str(), brankelName.c_str());
                call.event() << brankelName;
                call.fail(kDetectUnreachable);
                return 0;
            }
            namespace H = NAS::NccBZ_FileServerResponseHdrFields;
            const int64_t code = responseHeader->getint64(H::errorCode);
            if (code == kNoRootError) {
                sendRoot = false;
            } else if (code != 0) {
                const std::string text = responseHeader->getstring(H::errorText).substr(0, kFailureTextSize);
                EvDebug::Error(kMountTag, "Unable to detect file systems for client [%s]. Error returned [%s].",
                               client.c_str(), text.c_str());
                call.fail(text);
                return 0;
            }
            if (const auto* listed = answer->getliststring(NAS::NccBZ_GetFileSystemListRespFields::fileSystems, false))
                fileSystems = sentFileSystems(*listed, responseHeader->getint64(H::fileServerType));
        }
        items.addInt(Item::Status, 1);
        if (sendRoot) items.addText(Item::MountPoint, "/");
        for (const std::string& entry : fileSystems) items.addText(Item::MountPoint, entry);
        return 1;
    });
}

long EntitySettingHandlers::onMsgGetScmInfoList(MessageInfo* info) {
    runLegacyFrame(*this, kScmInfoList, info, [&](LegacyCall& call, const MsgGetScmInfoList& r) -> long {
        std::vector<MMScmInfoMsg> entries;
        int count = 0;
        if (KZMMScmInfo(1).getScmInfoListByClient(r.clientId, entries, count) != 0 || count == 0) {
            call.items().addRecord(Item::Status, 0, call.event().evPrintf(Msg::ScmInformationNotRead));
            return 1;
        }
        call.items().addInt(Item::Status, 1);
        for (const MMScmInfoMsg& entry : entries) call.items().addText(Item::ScmEntry, entry.entry);
        return 1;
    });
    return 1;
}

bool EntitySettingHandlers::GetArrayCredentialsByHostId(int controlHostId, std::string& arrayName,
                                                        std::string& clusterInterface, std::string& vserverName,
                                                        std::string& login, std::string& password) {
    arrayName.clear();
    clusterInterface.clear();
    vserverName.clear();
    login.clear();
    password.clear();
    if (controlHostId == 0) {
        EvDebug::Debug(kCredentialsTag, "%s", "Invalid parameters. Control host id set to 0.");
        return false;
    }
    KZMMSnapAPI snap(1);
    SMControlHostInfo host;
    const auto read = [&](int mode) {
        host.reset();
        host.setControlHostId(controlHostId);
        if (snap.getControlHostInfo(mode, host) == 1 && host.getControlHostId() != 0) return true;
        int code = 0;
        std::string text;
        snap.getErrCodeAndString(code, text);
        EvDebug::Debug(kCredentialsTag,
                       "Unable to get NAS client host info (login, password). MediaManager returned error [%d:%s].",
                       code, text.c_str());
        return false;
    };
    EvDebug::Debug(kCredentialsTag, "Getting control host info for host id[%d]", controlHostId);
    if (!read(KZMMSnapAPI::kControlHost)) return false;
    arrayName = host.getSnapVendorName() == "NetApp" ? host.getSMArrayId() : host.getSMHostName();
    login = host.getSMHostUserName();
    password = host.getSMHostPassword();
    vserverName = host.getSMHostIP();
    bool tunneling = false;
    int value = 0;
    if (snap.getArrayConfigValueInt(controlHostId, "SMCONFIG_NAME_USE_TUNNELING", value)) {
        tunneling = value > 0;
        EvDebug::DebugLvl(kCredentialsTag, 0, "Tunneling option for array:[%s], control host id[%d] is [%s]",
                          arrayName.c_str(), controlHostId, tunneling ? "SET" : "NOT SET");
    }
    if (!vserverName.empty() && tunneling) {
        EvDebug::DebugLvl(kCredentialsTag, 0, "Getting cluster credentials for vserver[%s]", vserverName.c_str());
        login.clear();
        password.clear();
        if (!read(KZMMSnapAPI::kClusterOfVserver)) return false;
        clusterInterface = host.getSMArrayId();
        login = host.getSMHostUserName();
        password = host.getSMHostPassword();
        EvDebug::DebugLvl(kCredentialsTag, 0,
                          "vserver name[%s], cluster interface[%s], vserver interface[%s], Login[%s].",
                          vserverName.c_str(), clusterInterface.c_str(), arrayName.c_str(), login.c_str());
        return true;
    }
    EvDebug::Debug(kCredentialsTag, "Filer Name [%s]. Login[%s]", arrayName.c_str(), login.c_str());
    return true;
}
