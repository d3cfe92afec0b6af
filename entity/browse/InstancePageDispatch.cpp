// The instance property page: its entry and the dispatch that sends the
// instance's description, then the page of its application type.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageRecords.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLRecords.h"

namespace {

using namespace browse;

constexpr const char* kTag = "lookupInstanceProperties";

constexpr auto kGetInstanceProperties = LegacyFrame<MsgGetInstanceProperties>::tagged("onMsgGetInstanceProperties")
                                            .replies(ReplyCode::InstanceList)
                                            .defaults(localHalvornPage<MsgGetInstanceProperties>);
// The pages check the browser session only before what they seal.
constexpr auto kLookupInstanceProperties = LegacyLookup<>::tagged(kTag).replies(ReplyCode::InstanceList);

// The flags of the Oracle RAC instance: its own page, its node rows.
constexpr unsigned long kRacOwnPage = 1;
constexpr unsigned long kRacNodeRows = 2;

using InstanceLookup = bool (*)(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn,
                                unsigned long client, unsigned long type, unsigned long instance,
                                unsigned long racFlag);

template <bool (EntityBrowseHandlers::*Member)(MessageInfo*, unsigned long, unsigned long, unsigned long,
                                               unsigned long)>
bool page(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
          unsigned long type, unsigned long instance, unsigned long) {
    return (manager.*Member)(info, halvorn, client, type, instance);
}

bool oraclePage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
                unsigned long type, unsigned long instance, unsigned long) {
    return manager.lookupOracleInstanceProperties(info, halvorn, client, type, instance, 0);
}

bool oracleRacPage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
                   unsigned long type, unsigned long instance, unsigned long racFlag) {
    if (racFlag == kRacOwnPage) return manager.lookupOracleInstanceProperties(info, halvorn, client, type, instance, 1);
    if (racFlag == kRacNodeRows)
        return manager.lookupOracleRacInstanceProperties(info, halvorn, client, type, instance, racFlag);
    EvDebug::Error(kTag, "Received invalid flag for KZ_APPTYPE_ORACLE_RAC [%lu]", racFlag);
    return false;
}

// The SQL Server page, written inside the dispatch; its result is 0 even
// when every item was sent.
bool sqlServerPage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
                   unsigned long type, unsigned long instanceId, unsigned long) {
    KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
    KZSQLServer server(properties, false);
    KZSQLVersion version(properties);
    if (server.query(instanceId) != 0) {
        EvDebug::DebugLvl(kTag, 7, "%s", properties.getLastError().formatLastErrorMessage().c_str());
        return false;
    }
    InstancePage page(manager, info, halvorn, client, type, instanceId, kTag);
    server.getSQLVersion(version);
    const uint32_t words[3] = {version.major, version.minor, version.build};
    page.items.addBytes(Item::SqlServerVersion, words, sizeof words);
    EvDebug::DebugLvl(kTag, 7, "Instance Id=%lu sql server version item %s set sent.", instanceId,
                      version.major != 0 ? "is" : "is not");
    page.items.addPageText(Item::SqlUndoFilePath, server.undoFilePath());
    if (!page.sealed(Item::SqlLoginCredential, server.sa())) return false;
    if (!page.sealed(Item::SqlWindowsAccountCredential, server.ntUser())) return false;
    MsSqlInstance instance(instanceId);
    bool flag = false;
    page.flag(Item::SqlEnableDiscovery, instance.isEnableDiscovery(flag), "isEnableDiscovery", flag);
    int policy = 0;
    page.number(Item::SqlDiscoveredDbPolicy, instance.getDefaultSPForDiscoveredDB(policy),
                "getDefaultSPForDiscoveredDB", policy);
    policy = 0;
    page.number(Item::SqlDiscoveredDbLogPolicy, instance.getDefaultLogSPForDiscoveredDB(policy),
                "getDefaultLogSPForDiscoveredDB", policy);
    flag = false;
    instance.isUseSnapshotWriter(flag);
    page.items.addInt(Item::SqlInstanceFlags, flag ? 1 : 0);
    return false;
}

bool sqlServerCurrentPage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
                          unsigned long type, unsigned long instance, unsigned long) {
    return AgentsSqlserverHandlers::of(manager.app())
               .lookupSQL61InstanceProperties(info, halvorn, client, type, instance) == 1;
}

bool isOracle(unsigned long type) { return type == AppType::Oracle; }
bool isOracleRac(unsigned long type) { return type == AppType::OracleRac; }
bool isSap(unsigned long type) { return type == AppType::SapForOracle; }
bool isSapForMaxDb(unsigned long type) { return type == AppType::SapForMaxDb; }
bool isSybase(unsigned long type) { return type == AppType::Sybase; }
bool isSybaseIq(unsigned long type) { return type == AppType::SybaseIq; }
bool isPostgreSql(unsigned long type) { return type == AppType::PostgreSql; }
bool isEndpoint(unsigned long type) { return type == AppType::Endpoint; }

// The application types with a page.
const struct {
    bool (*serves)(unsigned long type);
    InstanceLookup lookup;
} kPages[] = {
    {AppTypeSet::sqlServerAgents, sqlServerPage},
    {AppTypeSet::sqlServerType81Agents, sqlServerCurrentPage},
    {isOracle, oraclePage},
    {isOracleRac, oracleRacPage},
    {isSap, page<&EntityBrowseHandlers::lookupSAPInstanceProperties>},
    {isSapForMaxDb, page<&EntityBrowseHandlers::lookupSAPforMAXDBInstanceProperties>},
    {AppTypeSet::db2Agents, page<&EntityBrowseHandlers::lookupDb2InstanceProperties>},
    {AppTypeSet::lotusNotesDocAgents, page<&EntityBrowseHandlers::lookupLotusInstanceProperties>},
    {AppTypeSet::mySqlAgents, page<&EntityBrowseHandlers::lookupMySqlInstanceProperties>},
    {isSybase, page<&EntityBrowseHandlers::lookupSybaseInstanceProperties>},
    {isSybaseIq, page<&EntityBrowseHandlers::lookupSybaseIQInstanceProperties>},
    {AppTypeSet::srmInstanceTypes, page<&EntityBrowseHandlers::lookupSRMInstanceProperties>},
    {AppTypeSet::documentumAgents, page<&EntityBrowseHandlers::lookupDocumentumInstanceProperties>},
    {AppTypeSet::informixAgents, page<&EntityBrowseHandlers::lookupInformixInstanceProperties>},
    {isPostgreSql, page<&EntityBrowseHandlers::lookupPostgreSQLInstanceProperties>},
    {AppTypeSet::fsDataMigratorAgents, page<&EntityBrowseHandlers::lookupFSDMInstanceProperties>},
    {isEndpoint, page<&EntityBrowseHandlers::lookupEDCInstanceProperties>},
};

}  // namespace

long EntityBrowseHandlers::onMsgGetInstanceProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetInstanceProperties, info, [&](LegacyCall&, const MsgGetInstanceProperties& r) {
        const unsigned long racFlag = r.appType == AppType::OracleRac ? kRacOwnPage : 0;
        return lookupInstanceProperties(info, r.halvornId, r.clientId, r.appType, r.instanceId, racFlag);
    });
}

long EntityBrowseHandlers::lookupInstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                    unsigned long type, unsigned long instance, unsigned long racFlag) {
    return runLegacyLookup(*this, kLookupInstanceProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        std::string description;
        if (int rc = storedOrDefault(Instance(instance).getUserDescription(description))) {
            call.event().Error(kTag, "Unable to getInstanceDescription, error [%d]", rc);
            description.clear();
        }
        call.items().addText(Item::Description, description);
        for (const auto& row : kPages)
            if (row.serves(type))
                return static_cast<long>(
                    static_cast<unsigned char>(row.lookup(*this, info, halvorn, client, type, instance, racFlag)));
        return 0L;
    });
}
