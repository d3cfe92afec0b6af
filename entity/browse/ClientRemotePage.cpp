// The client's remote page: its property page, then what the console shows
// about its installed software (software cache, version and patches, update
// status, the update baseline per agent). And the client's network
// interfaces, on a reply of their own.

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/RptGetUpdateBaseline.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientRemote.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/ClientOsTests.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/BaselineRecord.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/KzIP.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstring>
#include <vector>

namespace {

using namespace browse;

constexpr const char* kTag = "lookupClientRemoteProperties";
constexpr unsigned long kServerClient = 2;
constexpr unsigned long kVirtualClientRelease = 11;
// The version lookup of the client's own installation.
constexpr int kClientInstallType = 1001;
constexpr int kClientInstallTypeCode = 0x1000000;
constexpr unsigned long kUpdatesText = 0x44000058;
// Bit of a baseline row's status: no service-pack difference to show.
constexpr int kNoServicePackDelta = 0x10;
// The version text and the delta text are built in buffers of this size.
constexpr size_t kTextBuffer = 8192;
// The version text keeps at most this many characters after the comma.
constexpr size_t kVersionPatchLimit = 8186;
constexpr uint32_t kDone = 1;

constexpr auto kGetClientRemoteProperties =
    LegacyFrame<MsgGetClientProperties>::tagged("onMsgGetClientRemoteProperties")
        .replies(ReplyCode::ClientList)
        .defaults(localHalvorn<MsgGetClientProperties>);
// The remote items follow whatever the client page did with the session.
constexpr auto kLookupClientRemoteProperties =
    LegacyLookup<>::tagged("lookupClientRemoteProperties").replies(ReplyCode::ClientList);
constexpr auto kGetClientInterfaces =
    LegacyFrame<MsgGetClientProperties>::tagged("onMsgGetClientInterfaces").replies(ReplyCode::ClientInterfaces);

bool isSoftwareCache(unsigned long client) {
    if (client == kServerClient) return true;
    GetPatchUpdateAgentInfo agent(nullptr);
    agent.setValues(0, static_cast<int>(client));
    if (getOneRow(&agent, false, -1, 0) != 0 || agent.getDataPtr()->isEnabled != 1) return false;
    EvDebug::DebugLvl(kTag, 7, "Client [Id=%d] is an active RemoteCache machine", agent.getDataPtr()->clientId);
    return true;
}

// The client whose installation the page shows: a NAS client itself, a
// virtual client's physical node, else the client.
unsigned long updateClient(unsigned long halvorn, unsigned long client, bool isVirtual, unsigned long node) {
    if (isClientNAS(halvorn, client)) {
        KZClient nas(client);
        std::string host;
        nas.getNetworkHostname(host);
        if (host.empty()) {
            nas.getName(host);
            EvDebug::Error(kTag, "Could not get local nethostname for NAS client [%lu]. Used local client name[%s].",
                           client, host.c_str());
        }
        EvDebug::DebugLvl(kTag, 7, "Remote client hostname = [%s]", host.c_str());
        return client;
    }
    const unsigned long represented = isVirtual ? node : client;
    char host[1024] = {};
    int error = 0;
    EvExternal(0).getClientNetHostName(static_cast<int>(represented), host, &error);
    if (error != 0)
        EvDebug::Error(kTag, "Error [%x] returned from getClientNetHostName for client [%lu]", error, client);
    EvDebug::DebugLvl(kTag, 7, "Remote client hostname = [%s]", host);
    return represented;
}

// The baseline record of one agent: type, name, status, the delta text.
std::string agentBaselineRecord(const RptGetUpdateBaseline_t& row, long long requestValue) {
    std::string delta;
    const char* servicePack = row.o_baselineDeltaSP ? row.o_baselineDeltaSP : "";
    const char* update = row.o_baselineDeltaUpdate ? row.o_baselineDeltaUpdate : "";
    if (*servicePack && !(row.o_status & kNoServicePackDelta)) delta = std::string("SP") + servicePack;
    if (*update) {
        char updates[kTextBuffer] = {};
        EvGetLocText(kUpdatesText, updates, sizeof updates, requestValue);
        if (!delta.empty()) delta += ":";
        delta += updates;
        delta += update;
    }
    if (delta.size() >= kTextBuffer) delta.resize(kTextBuffer - 1);
    return baselineRecord(row.o_appTypeId, row.o_appTypeName, row.o_status, delta);
}

}  // namespace

long EntityBrowseHandlers::onMsgGetClientRemoteProperties(MessageInfo* info) {
    const long result =
        runLegacyFrame(*this, kGetClientRemoteProperties, info, [&](LegacyCall&, const MsgGetClientProperties& r) {
            return lookupClientRemoteProperties(info, r.halvornId, r.clientId);
        });
    EvDebug::DebugLvl(kGetClientRemoteProperties.tag, 7, "%s", "end client remote properties to gui");
    return result;
}

long EntityBrowseHandlers::lookupClientRemoteProperties(MessageInfo* info, unsigned long halvorn,
                                                        unsigned long client) {
    return runLegacyLookup(*this, kLookupClientRemoteProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.event().setLocaleId(static_cast<long long>(info->requestValue()));
        lookupClientProperties(info, halvorn, client);
        LegacyItems& items = call.items();
        items.addInt(Item::SoftwareCacheFlag, isSoftwareCache(client) ? 1 : 0);

        KZClient entity(client);
        unsigned long release = 0;
        bool isVirtual = false;
        unsigned long node = 0;
        if (entity.getReleaseId(release) != 0)
            EvDebug::Error(kTag, "Unable to determine releaseId of client [%lu]", client);
        if (release > kVirtualClientRelease) {
            ClientProperties properties(client);
            if (properties.isVirtualClient(isVirtual) != 0) {
                EvDebug::Error(kTag, "Unable to determine if client is virtual or physical [%lu]", client);
                isVirtual = false;
            }
            if (isVirtual && properties.getCurrentPhysicalNode(node) != 0)
                EvDebug::Debug(kTag, "Could not get physical client for virtual clientId [%lu]", client);
        }
        bool rac = false, dpf = false;
        if (int rc = entity.isRacClient(rac)) EvDebug::Error(kTag, "Error [%d] returned from isRacClient.", rc);
        if (int rc = entity.isDpfClient(dpf)) EvDebug::Error(kTag, "Error [%d] returned from isDpfClient.", rc);
        if (rac || dpf) {
            items.addRecord(Item::Status, kDone, "");
            return 1L;
        }
        const unsigned long represented = updateClient(halvorn, client, isVirtual, node);

        std::string releaseName, build, versionName, patches;
        long servicePack = 0, releaseNumber = 0;
        const bool versionFound =
            KZSimDb::GetVersionInfo(releaseName, build, versionName, servicePack, releaseNumber, patches,
                                    static_cast<int>(client), kClientInstallType, kClientInstallTypeCode) == 0;
        if (!versionFound) {
            char name[1024] = {};
            EvExternal(0).getClientName(static_cast<int>(represented), name);
            call.event() << name;
            call.event().MinorEvent(Msg::NoVersionInformationForClient, 0, 0);
            items.addRecord(Item::ClientVersion, 0, "");
        }
        KZPI_Rarazizer platform;
        if (platform.setFocus(KZPI_Focus::getFocus()) == 0) {
            EvDebug::Error(kTag, "Failed setFocus for vmname [%s].", KZPI_Focus::getFocus());
            return 0L;
        }
        CKZPatchesUpdateDBServer updates;
        if (versionFound) {
            std::string patchText;
            updates.GetUpdateInfo(static_cast<int>(represented), patchText, 0, false);
            if (patchText.size() > kVersionPatchLimit) patchText.resize(kVersionPatchLimit);
            std::string text = versionName + "," + patchText;
            if (text.size() >= kTextBuffer) text.resize(kTextBuffer - 1);
            items.addRecord(Item::ClientVersion, 1, text);
        }
        _BaselineStatus status;
        updates.GetUpdateStatus(represented, kClientInstallType, status);
        items.addRecord(Item::UpdateStatus, static_cast<uint32_t>(status.status), "");

        RptGetUpdateBaseline baseline(nullptr);
        baseline.setValues(static_cast<int>(represented));
        int rows = 0;
        while (getNextRow(&baseline, &rows, -1, 0) == 0) {
            const std::string record = agentBaselineRecord(*baseline.getDataPtr(), call.event().getLocaleId());
            items.addBytes(Item::UpdateBaseline, record.data(), record.size());
        }
        items.addRecord(Item::Status, kDone, "");
        return 1L;
    });
}

long EntityBrowseHandlers::onMsgGetClientInterfaces(MessageInfo* info) {
    EvReturnData reply;
    runLegacyFrame(reply, kGetClientInterfaces, info, [&](LegacyCall& call, const MsgGetClientProperties& r) {
        LegacyItems& items = call.items();
        char name[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
        EvExternal names(0);
        const int client = static_cast<int>(r.clientId), halvorn = static_cast<int>(r.halvornId);
        if (names.getClientNetHostname(client, halvorn, AppType::Nas, name) ||
            names.getClientNetHostname(client, halvorn, AppType::CenteraFileSystem, name)) {
            items.addRecord(Item::NetworkInterface, 1, name);
            return 0L;
        }
        names.getClientNetHostName(client, name);
        KZPI_Focus::setFocus(KZPI_Focus::getFocus());
        KzIP addresses(name, 4);
        if (!addresses.error().empty())
            EvDebug::Error(kGetClientInterfaces.tag, "Could not resolve [%s]: %s", name, addresses.error().c_str());
        int count = 0;
        uint32_t number = 1;
        for (const KzIPEntry* entry = addresses.GetIpList(&count); entry; entry = addresses.GetNext())
            items.addRecord(Item::NetworkInterface, number++, entry->text);
        return 0L;
    });
    return 0;
}
