// The agents of one client in the browse tree, each with its agent-level
// facts, expanding into its instances.

#include "catalogue/AppType.h"
#include "catalogue/NasVendor.h"
#include "catalogue/OsId.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/entity/rows/AgentTypeRows.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/JMActivityCtrl.h"

#include <list>
#include <vector>

namespace {

using namespace browse;

using AgentRow = AgentTypeRows::ShownAgent;

// The client's agents with the names the console shows.
bool getAppTypesAndDisplayNames(int client, std::vector<AgentRow>& rows) {
    const long rc = AgentTypeRows::shownAgentsOf(static_cast<unsigned long>(client), rows, nullptr);
    if (rc != 0) {
        EvDebug::Error("getAppTypesAndDisplayNames", "Return of agent info failed with retCode:[%d]",
                       static_cast<int>(rc));
        return false;
    }
    EvDebug::DebugLvl("getAppTypesAndDisplayNames", 3, "Completed processing apptypes for client:[%d]", client);
    return true;
}

uint32_t agentActivityFlags(unsigned long client, unsigned long type) {
    return entityActivityFlags([&](unsigned long activity, bool& on) {
        return JMActivityCtrl::isClientAppTypeEnabled(client, type, activity, on);
    });
}

// The NAS vendor of a NAS agent: the client's NAS type, else the type of its
// NDMP host, else one derived from its operating system; 0 when none gives one.
int nasVendorType(unsigned long client) {
    int type = 0;
    ClientProperties(client).getNasOSType(type);
    if (type != 0) return type;
    MMNDMPHostInfoMsg host;
    if (KZMMNDMPHostInfo(1).getNDMPHostInfoByClientIdAndOSType(static_cast<int>(client), 0, host) == 0 &&
        host.ints[0] != 0)
        return host.ints[0];
    int os = 0;
    KZClient(client).getOperatingSystemId(os);
    switch (os) {
    case OsId::NetAppNas: return NasVendor::NetApp;
    case OsId::HitachiNas: return NasVendor::Hitachi;
    case OsId::NasOs45: return NasVendor::Vendor11;
    case OsId::CelerraNas: return NasVendor::Celerra;
    default: return 0;
    }
}

// A flag read of the agent; a failing read is logged and sent as read.
template <class Read>
uint32_t agentFlag(const char* name, unsigned long client, unsigned long type, Read read) {
    bool flag = false;
    if (storedOrDefault(read(flag)) != 0)
        EvDebug::Error("lookupAppTypes", "Problem calling [%s] for clientId[%lu], appTypeId[%d]", name, client,
                       static_cast<int>(type));
    return flag ? 1 : 0;
}

constexpr auto kLookupAppTypes = LegacyLookup<>::tagged("lookupAppTypes").replies(ReplyCode::AgentList).checksSession();

}  // namespace

void EntityBrowseHandlers::lookupIsMarkedForDeletion(unsigned long, unsigned long client, unsigned long type,
                                                     bool& marked) {
    KZApplicationType(client, type).isDeleted(marked);
}

long EntityBrowseHandlers::lookupAppTypes(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                          unsigned long first, unsigned long second) {
    return runLegacyLookup(*this, kLookupAppTypes, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        Filter filter(info, first, second);
        KZClient theClient(client);
        bool hjp = false;
        if (theClient.lookup() != 0 || storedOrDefault(theClient.isHJPclient(hjp)) != 0) {
            event.Error("lookupAppTypes", "Could not determine if client[%lu] is a HJP client or not", client);
            return 0;
        }
        std::vector<AgentRow> rows;
        if (!getAppTypesAndDisplayNames(static_cast<int>(client), rows)) {
            event.Error("lookupAppTypes", "%s",
                        "getAppTypesAndDisplayNames failed to retrieve apptypes and displaynames");
            return 0;
        }

        LegacyItems& items = call.items();
        long count = 0;
        for (const AgentRow& row : rows) {
            ++count;
            const unsigned long type = row.appType;
            if (type == AppType::UnlistedAgent) continue;
            bool marked = false;
            lookupIsMarkedForDeletion(halvorn, client, type, marked);
            unsigned long long bits = 0;
            const bool listed = filter.hasOperation() ? !(first == 2 && marked && second == 3) &&
                                                            !(first == 2 && type == AppType::DataClassification) &&
                                                            filter.rightsAllow({halvorn, client, type}, bits)
                                                      : !filter.hidden({0, client, type});
            if (filter.failed()) return filter.failList(call);
            if (!listed) continue;

            KZApplicationType agent(client, type);
            items.addRecord(Item::AgentEntry, static_cast<uint32_t>(type), row.name);
            if (filter.hasOperation()) items.addCapability(bits);
            items.addInt(Item::ActivityFlags, agentActivityFlags(client, type));
            const uint32_t srm = agentFlag("isSRMdataCollectionEnabled", client, type,
                                           [&](bool& flag) { return agent.isSRMdataCollectionEnabled(flag); });
            event.DebugLvl("lookupAppTypes", 3, "Sending SRM Data Collection[%s] for clientId[%lu], appTypeId[%d]",
                           srm ? "enabled" : "disabled", client, static_cast<int>(type));
            items.addInt(Item::SrmDataCollection, srm);
            if (type == AppType::Nas) {
                const int vendor = nasVendorType(client);
                if (vendor != 0) {
                    event.DebugLvl("lookupAppTypes", 3, "Sending NAS vendor type[%d] for clientId[%lu] appTypeId[%d]",
                                   vendor, client, static_cast<int>(type));
                    items.addInt(Item::NasVendorType, static_cast<uint32_t>(vendor));
                } else {
                    event.Error("lookupAppTypes", "Could not determine NAS vendor for clientId[%lu] appTypeId[%d]",
                                client, static_cast<int>(type));
                }
            }
            items.addInt(Item::EntityState, type == AppType::OracleRac        ? 2
                                            : type == AppType::Db2Partitioned ? 4
                                            : marked                          ? 1
                                                                              : 0);
            if (AppTypeSet::listsDeletedInstances(type)) {
                std::list<unsigned long> ids;
                std::list<std::string> names;
                if (int rc = ClientApplicationList::getInstanceList(client, type, ids, names, nullptr, 1)) {
                    event.Error("lookupAppTypes", "Error [%ld]", static_cast<long>(rc));
                    return 0;
                }
                for (unsigned long id : ids) {
                    bool deleted = false;
                    if (int rc = storedOrDefault(Instance(id).isDeleted(deleted)))
                        event.Error("lookupAppTypes", "Error [%d] returned from isDeleted.", rc);
                    if (deleted) items.addInt(Item::DeletedInstance, static_cast<uint32_t>(id));
                }
            }
            if (type == AppType::DunvaryDatabase) {
                bool snapshotWriter = false;
                if (int rc = storedOrDefault(ApplicationTypeDunvaryDB(client, AppType::DunvaryDatabase)
                                                 .isUseSnapshotWriter(snapshotWriter))) {
                    event.Error("lookupAppTypes", "Error [%d] returned from isUseSnapshotWriter.", rc);
                    return 0;
                }
                items.addInt(Item::UsesSnapshotWriter, snapshotWriter ? 1 : 0);
            }
            if (AppTypeSet::objectServers(type)) {
                unsigned long interval = 0;
                ApplicationTypeObjectServer(client, type).getIntervalTime(interval);
                items.addInt(Item::ObjectServerInterval, static_cast<uint32_t>(interval));
            }
            if (type == AppType::CenteraFileSystem) {
                ApplicationTypeCenteraFS centera(client, AppType::CenteraFileSystem);
                std::string resourceFile, centeraClient;
                centera.getCenteraResourceFileName(resourceFile);
                centera.getCenteraClientName(centeraClient);
                if (!resourceFile.empty()) items.addText(Item::CenteraResourceFile, resourceFile);
                if (!centeraClient.empty()) items.addText(Item::CenteraClientName, centeraClient);
            }
            items.addInt(Item::EdcDiscovered, agentFlag("isEDCDiscoveredAppType", client, type, [&](bool& flag) {
                             return agent.isEDCDiscoveredAppType(flag);
                         }));
            if (expandChildren(info))
                lookupInstances(info, halvorn, client, type, type == AppType::OracleRac ? 1 : 0, 0, 0);
            if (expandProperties(info)) lookupAppTypeProperties(info, halvorn, client, type);
            items.addEnd(static_cast<uint32_t>(type));
        }
        // The client's summary, unless the hide rule keeps the client from the user.
        const bool summary = !filter.hidden({0, client});
        if (filter.failed()) return filter.failList(call);
        if (summary) GetSummaryPages(info, ReplyCode::ClientList, static_cast<uint32_t>(client), 0, 0);
        return count;
    });
}
