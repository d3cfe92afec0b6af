// The client lists of the browse: each is one stored-procedure call that
// returns every client with its state. None of them expands.

#include "Db/Proc/getAlertTypeCompatClient.h"
#include "Db/Proc/getClientNameList.h"
#include "Db/Proc/getclientlistAndInitialProps.h"
#include "catalogue/ClientActivity.h"
#include "catalogue/ClientStatus.h"
#include "catalogue/ClientStatusWord.h"
#include "catalogue/ListState.h"
#include "catalogue/NasCapability.h"
#include "catalogue/OsId.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvEvent.h"

#include <cstring>

namespace {

// 1 for the operating systems of NAS filers, else 0.
int isOsNAS(int osNumber) {
    switch (osNumber) {
    case OsId::NetAppNas:
    case OsId::CelerraNas:
    case OsId::NasOs18:
    case OsId::NasOs19:
    case OsId::HitachiNas:
    case OsId::NasOs45:
    case OsId::NasOs55: return 1;
    default: return 0;
    }
}

using namespace browse;

// The console's default priority of a client whose priority is not set.
constexpr int kDefaultClientPriority = 50;

// The operation filter of a client entry: the operation pair 2/3 never
// lists a deleted client; otherwise the user must hold the operation's bits.
bool clientPasses(Filter& filter, unsigned long first, unsigned long second, int deleted, unsigned long halvorn,
                  uint32_t client, unsigned long long& bits) {
    if (!filter.hasOperation()) return true;
    if (first == 2 && deleted == 1 && second == 3) return false;
    return filter.rightsAllow({halvorn, client}, bits);
}

// An activity's column holds 2 when the activity is enabled.
constexpr int kActivityEnabled = 2;

uint32_t clientActivityFlags(const GetclientlistAndInitialProps_t& row) {
    uint32_t flags = 0;
    if (row.r_bkpEnabled == kActivityEnabled) flags |= ClientActivity::Backup;
    if (row.r_rstEnabled == kActivityEnabled) flags |= ClientActivity::Restore;
    if (row.r_CIActivityEnabled == kActivityEnabled) flags |= ClientActivity::ContentIndexing;
    return flags;
}

uint32_t clientKind(const GetclientlistAndInitialProps_t& row) {
    if (row.r_deleted == 1) return ListState::Deleted;
    const uint32_t status = static_cast<uint32_t>(row.r_status);
    if (status & ClientStatus::RacClient) return ListState::RacClient;
    if (status & ClientStatus::DpfClient) return ListState::DpfClient;
    if (row.r_DCinstalled) return ListState::DataCollectorInstalled;
    const std::pair<uint32_t, uint32_t> byStatus[] = {
        {ClientStatus::EntityState6, ListState::State6},
        {ClientStatus::DagClient, ListState::DagClient},
        {ClientStatus::FirewallDummyClient, ListState::FirewallDummyClient},
        {ClientStatus::DagAssociatedClient, ListState::DagAssociatedClient},
        {ClientStatus::EntityState400000, ClientStatus::EntityState400000},
        {ClientStatus::EntityState4000000, ClientStatus::EntityState4000000}};
    for (const auto& [bit, kind] : byStatus)
        if (status & bit) return kind;
    return ListState::Listed;
}

uint32_t clientStatusWord(const GetclientlistAndInitialProps_t& row) {
    uint32_t word = static_cast<uint32_t>(row.r_clientFlag);
    const uint32_t status = static_cast<uint32_t>(row.r_status);
    if (row.r_virtual == 1) word |= ClientStatusWord::Virtual;
    if (status & ClientStatus::StatusBit8) word |= ClientStatusWord::StatusBit8;
    if (status & ClientStatus::StatusWordBit5) word |= ClientStatusWord::StatusBit14;
    word |= status & (ClientStatus::PassedOn16 | ClientStatus::PassedOn17 | ClientStatus::PassedOn18);
    if (status & ClientStatus::StatusWordBit10) word |= ClientStatusWord::StatusBit12;
    return word;
}

std::string versionText(const GetclientlistAndInitialProps_t& row) {
    if (row.r_SPVersionInfo[0]) return row.r_SPVersionInfo;
    if (!row.r_clientVersion[0]) return "";
    return std::strcmp(row.r_clientVersion, "9.0.0(BUILD84)") == 0 ? "9.0 R2" : row.r_clientVersion;
}

// The NAS capability flags of a client without an NDMP host record, from its
// operating system.
uint32_t nasCapabilities(EvEvent& event, const GetclientlistAndInitialProps_t& row) {
    event.DebugLvl("lookupClientsBySP", 3,
                   "Could not get NDMP info for client [%d]. MediaManager log may have more info. This is normal for "
                   "clients added through array management.",
                   row.r_id);
    switch (row.r_OSId) {
    case OsId::NetAppNas:
        event.DebugLvl("lookupClientsBySP", 3,
                       "Set BROWSE, IMAGEBROWSE, FILTER and RESTOREACLS capability for NAS snap client:[%d].",
                       row.r_id);
        return NasCapability::SnapClient;
    case OsId::NasOs19:
    case OsId::HitachiNas:
        event.DebugLvl("lookupClientsBySP", 3, "Set BROWSE capability for NAS snap client:[%d].", row.r_id);
        return NasCapability::Browse;
    default: return 0;
    }
}

// End of the short lists: the row count, or -1 after a database error.
long endOfList(EvEvent& event, DBtable& list, int rc, int rows, unsigned long halvorn, const char* tag) {
    if (rc == 100) {
        if (rows == 0) event.DebugLvl(tag, 7, "no row found for halvorn [%lu]", halvorn);
        return rows;
    }
    event.DebugLvl(tag, 7, "Error fetching client list for halvorn [%lu]. Error [%s]", halvorn,
                   list.getErrorStr(rc).c_str());
    return -1;
}

constexpr auto kLookupClientsBySP = LegacyLookup<MsgGetClients>::tagged("lookupClientsBySP")
                                        .replies(ReplyCode::ClientList)
                                        .checksSession()
                                        .scratch(4096);
constexpr auto kFastLookUpClientList =
    LegacyLookup<>::tagged("fastLookUpClientList").replies(ReplyCode::ClientList).checksSession();
constexpr auto kLookupClientsByAlertType =
    LegacyLookup<>::tagged("lookupClientsByAlertType").replies(ReplyCode::ClientList).checksSession();

}  // namespace

long EntityBrowseHandlers::lookupClientsBySP(MessageInfo* info, unsigned long halvorn, unsigned long first,
                                             unsigned long second) {
    return runLegacyLookup(*this, kLookupClientsBySP, info, [&](LegacyCall& call, const MsgGetClients& record) -> long {
        GetclientlistAndInitialProps clients(nullptr);
        EvEvent& event = call.event();
        Filter filter(info, first, second);
        const bool hide = filter.hideEnabled();
        if (filter.failed()) return filter.failList(call);

        clients.setValues(static_cast<int>(info->userId), record.clientFlagA ? 1 : 0, record.clientFlagB ? 1 : 0,
                          static_cast<int>(record.clientSelectorC), 0, hide ? 1 : 0, 0, -1);
        LegacyItems& items = call.items();
        int rows = 0, rc;
        while ((rc = getNextRow(&clients, &rows, -1, 0)) == 0) {
            const GetclientlistAndInitialProps_t& row = *clients.getDataPtr();
            const uint32_t id = static_cast<uint32_t>(row.r_id);
            unsigned long long bits = 0;
            if (!clientPasses(filter, first, second, row.r_deleted, halvorn, id, bits)) {
                if (filter.failed()) return filter.failList(call);
                continue;
            }

            items.addRecord(Item::ClientEntry, id, row.r_name);
            if (filter.hasOperation()) items.addCapability(bits);
            items.addText(Item::ClientDescription, row.r_desc);
            if (row.r_status & ClientStatus::StatusBit8) items.addInt(Item::ClientStatusBit8, 1);
            items.addRecord(Item::RarazizerMark, static_cast<uint32_t>(row.r_isRarazizer), "");
            items.addInt(Item::ActivityFlags, clientActivityFlags(row));
            items.addInt(Item::EntityState, clientKind(row));
            const uint32_t statusWord = clientStatusWord(row);
            items.addInt(Item::ClientStatusWord, statusWord);
            const int counters[] = {row.r_miniSRM,
                                    row.r_virtualDiscovered,
                                    row.r_EDCDiscovered,
                                    row.r_specialStatusFlags,
                                    row.r_outlookAddin,
                                    row.r_farvikClientCount,
                                    row.r_releasedIDWhenClientWasInstalled,
                                    row.r_ArchiverEnabled};
            const ItemId counterItems[] = {
                Item::MiniSrm,      Item::VirtualDiscovered, Item::EdcDiscoveredClient,  Item::SpecialStatusFlags,
                Item::OutlookAddin, Item::FarvikClientCount, Item::ReleaseWhenInstalled, Item::ArchiverEnabled};
            for (size_t i = 0; i < std::size(counters); ++i)
                items.addInt(counterItems[i], static_cast<uint32_t>(counters[i]));
            items.addRecord(Item::ClientHostName, id, row.r_netHostName);
            items.addRecord(Item::ClientVersion, id, versionText(row));
            if (first == 3) {
                items.addEnd(id);
                continue;
            }
            items.addRecord(Item::PhysicalClient, static_cast<uint32_t>(row.r_physClientId), row.r_physClientName);
            if (isOsNAS(row.r_OSId)) items.addInt(Item::NasCapabilities, nasCapabilities(event, row));
            items.addRecord(Item::OperatingSystem, static_cast<uint32_t>(row.r_OSId), row.r_OSName);
            items.addRecord(Item::Hardware, static_cast<uint32_t>(row.r_hwId), row.r_hwName);
            items.addInt(Item::ReleaseId, static_cast<uint32_t>(row.r_releaseId));
            items.addRecord(Item::ClientPriority,
                            static_cast<uint32_t>(row.r_priority == -1 ? kDefaultClientPriority : row.r_priority),
                            "Client Priority");
            items.addInt(Item::EncryptionFlags, (row.r_encryption ? 1u : 0u) | (row.r_rsaPubKey[0] ? 2u : 0u) |
                                                    (row.r_rsaPriKeySF[0] ? 4u : 0u));
            items.addRecord(Item::UpdateStatus, static_cast<uint32_t>(row.r_updateStatus), "");
            items.addInt(Item::ContentIndexingEnabled, static_cast<uint32_t>(row.r_contentIndexingEnabled));
            items.addInt(Item::SnapBackupsEnabled, static_cast<uint32_t>(row.r_snapBackupsEnabled));
            items.addInt(Item::SnapBackupsBzInstalled, static_cast<uint32_t>(row.r_snapBackupsBZInstalled));
            if (row.r_proxyFSClientId)
                items.addRecord(Item::ProxyFsClient, static_cast<uint32_t>(row.r_proxyFSClientId),
                                row.r_proxyFSClientName);
            items.addInt(Item::NoPhysicalMachine,
                         static_cast<uint32_t>(row.r_noPhysMachPresent == -1 ? 0 : row.r_noPhysMachPresent));
            items.addInt(Item::VirtualEntityFlags, static_cast<uint32_t>(row.r_virtualEntityFlags));
            items.addInt(Item::AdvancedFsPackage, static_cast<uint32_t>(row.r_isAdvancedFSPackageInstalled));
            items.addInt(Item::WebServerInstalled, static_cast<uint32_t>(row.r_isWebServerInstalled));
            items.addInt(Item::RemoteCacheEnabled, static_cast<uint32_t>(row.r_isRemoteCacheEnabled));
            event.DebugLvl("lookupClientsBySP", 10, "Client[%s], status[%06lx] sent", row.r_name,
                           static_cast<unsigned long>(statusWord));
            items.addEnd(static_cast<uint32_t>(row.r_proxyFSClientId));
        }
        // A failed read fails the list rather than shorten it.
        if (rc != 100) {
            const std::string error = clients.getErrorStr(rc);
            event.Error("lookupClientsBySP", "Error fetching client list for halvorn [%lu]. Error [%s]", halvorn,
                        error.c_str());
            call.fail(error);
            return 0;
        }
        return rows;
    });
}

long EntityBrowseHandlers::fastLookUpClientList(MessageInfo* info, unsigned long halvorn, unsigned long first,
                                                unsigned long second) {
    return runLegacyLookup(*this, kFastLookUpClientList, info, [&](LegacyCall& call, const NoRecord&) -> long {
        GetClientNameList clients(nullptr);
        EvEvent& event = call.event();
        clients.setValues(static_cast<int>(info->userId), static_cast<int>(halvorn), 0, static_cast<long long>(first),
                          static_cast<long long>(second), 0, 0, 0, 0);
        LegacyItems& items = call.items();
        int rows = 0, rc;
        while ((rc = getNextRow(&clients, &rows, -1, 0)) == 0) {
            const GetClientNameList_t& row = *clients.getDataPtr();
            items.addRecord(Item::ClientEntry, static_cast<uint32_t>(row.r_clientId), row.r_clientName);
            if (first != 0) items.addCapability(static_cast<unsigned long long>(row.r_rights));
            const uint32_t kind = row.r_deleted == 1 ? ListState::Deleted : ListState::Listed;
            items.addInt(Item::EntityState, kind);
            items.addEnd(kind);
        }
        return endOfList(event, clients, rc, rows, halvorn, "fastLookUpClientList");
    });
}

long EntityBrowseHandlers::lookupClientsByAlertType(MessageInfo* info, unsigned long halvorn, unsigned long first,
                                                    unsigned long second, unsigned long alertType) {
    return runLegacyLookup(*this, kLookupClientsByAlertType, info, [&](LegacyCall& call, const NoRecord&) -> long {
        GetAlertTypeCompatClient clients(nullptr);
        EvEvent& event = call.event();
        Filter filter(info, first, second);
        const bool hide = filter.hideEnabled();
        if (filter.failed()) return filter.failList(call);
        clients.setValues(hide ? static_cast<int>(info->userId) : 0, static_cast<int>(alertType));
        LegacyItems& items = call.items();
        int rows = 0, rc;
        while ((rc = getNextRow(&clients, &rows, -1, 0)) == 0) {
            const GetAlertTypeCompatClient_t& row = *clients.getDataPtr();
            const uint32_t id = static_cast<uint32_t>(row.r_clientId);
            unsigned long long bits = 0;
            if (!clientPasses(filter, first, second, row.r_deleted, halvorn, id, bits)) {
                if (filter.failed()) return filter.failList(call);
                continue;
            }
            items.addRecord(Item::ClientEntry, id, row.r_clientName);
            if (filter.hasOperation()) items.addCapability(bits);
            items.addEnd(id);
        }
        return endOfList(event, clients, rc, rows, halvorn, "lookupClientsByAlertType");
    });
}
