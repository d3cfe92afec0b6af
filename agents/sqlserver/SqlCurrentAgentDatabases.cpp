// The current SQL Server agent's unconfigured databases, file groups and
// files. The database list call depends on the client: a cloud client's
// proxy, the list of release 1 to 15, or the list of release 16 and later
// with recovery models.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "agents/sqlserver/SqlCloudProxy.h"
#include "agents/sqlserver/SqlFileGroupRecords.h"
#include "agents/sqlserver/SqlPageRecord.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <string>
#include <utility>

using sql_lists::MsgSqlDatabaseIds;
using sql_lists::MsgSqlInstanceDatabases;

namespace {

constexpr const char* kDatabasesTag = "onMsgGetSQL61UnConfiguredDatabases";
constexpr char kPartSeparator = '\x12';
constexpr unsigned long kLastReleaseWithoutModels = 15;
constexpr size_t kRecordSize = 1296, kRecord11Size = 1300, kNameOffset = 16, kName11Offset = 20,
                 kRecoveryModelOffset = 16;

constexpr auto kGetUnConfiguredDatabases =
    LegacyFrame<MsgSqlInstanceDatabases>::tagged("onMsgGetSQL61UnConfiguredDatabases")
        .replies(ReplyCode::SqlDatabaseList)
        .defaults(sql_lists::localHalvorn<MsgSqlInstanceDatabases>);
constexpr auto kGetDatabaseFileFileGroups =
    LegacyFrame<MsgSqlDatabaseIds>::tagged("onMsgGetSQL61DatabaseFileFileGroups")
        .replies(ReplyCode::SqlFileGroupList)
        .defaults(sql_lists::localHalvorn<MsgSqlDatabaseIds>);
constexpr auto kGetUnConfiguredFileGroups =
    LegacyFrame<MsgSqlDatabaseIds>::tagged("onMsgGetSQL61UnConfiguredFileGroups")
        .replies(ReplyCode::SqlFileGroupList)
        .defaults(sql_lists::localHalvorn<MsgSqlDatabaseIds>);

constexpr sql_proxy::Rules kProxyRules{1053, 1056, 1060, 1068, 1076, 1081, 1086, false};

bool isCloudHypervisor(int type) { return type == 301 || type == 401 || type == 402; }

void addFailure(LegacyItems& items, const std::string& text) {
    items.addRecord(Item::Status, 1, text);
    items.addEnd(0);
}

void addDatabases(LegacyItems& items, const DatabaseInfo_t& info) {
    auto number = info.values1.begin();
    auto id = info.values2.begin();
    for (auto name = info.databaseNames.begin();
         name != info.databaseNames.end() && number != info.values1.end() && id != info.values2.end();
         ++name, ++number, ++id) {
        SqlPageRecord record(kRecordSize);
        record.number(0, static_cast<uint32_t>(*id))
            .number(4, static_cast<uint32_t>(*number))
            .text(kNameOffset, sql_records::kNameWidth, *name);
        items.addBytes(Item::SqlDatabaseRecord, record.data(), record.size());
        items.addEnd(0);
    }
    EvDebug::Debug(kDatabasesTag, "DONE packaging data for product version >= 11");
}

// `line` names the path in the record's log line.
void addDatabases(LegacyItems& items, const DatabaseInfo_11_t& info, int line) {
    auto number = info.values1.begin();
    auto id = info.values2.begin();
    auto model = info.values3.begin();
    for (auto name = info.databaseNames.begin(); name != info.databaseNames.end() && number != info.values1.end() &&
                                                 id != info.values2.end() && model != info.values3.end();
         ++name, ++number, ++id, ++model) {
        EvDebug::DebugLvl(kDatabasesTag, 4, "EvAppMgrSQL61(%d): -Debug-: (Name, rModel): (%s, %d)", line, name->c_str(),
                          static_cast<int>(*model));
        SqlPageRecord record(kRecord11Size);
        record.number(0, static_cast<uint32_t>(*id))
            .number(4, static_cast<uint32_t>(*number))
            .number(kRecoveryModelOffset, static_cast<uint32_t>(*model))
            .text(kName11Offset, sql_records::kNameWidth, *name);
        items.addBytes(Item::SqlDatabaseRecord11, record.data(), record.size());
        items.addEnd(0);
    }
    EvDebug::Debug(kDatabasesTag, "DONE x packaging data for product version >= 11");
}

class UnconfiguredDatabases {
public:
    UnconfiguredDatabases(AgentsSqlserverHandlers& manager, LegacyCall& call, const MsgSqlInstanceDatabases& request)
        : m_manager(manager), m_call(call), m_request(request) {}

    bool run() {
        MsSqlInstance instance(m_request.instanceId);
        instance.getServerType(m_serverType);
        if (m_request.instanceId != 0)
            instance.getInstanceName(m_name);
        else
            m_name = sql_lists::textAfter<MsgSqlInstanceDatabases>(m_call.info());
        if (m_name.find(kPartSeparator) != std::string::npos) storedProcedureDatabases();
        unsigned long release = 0;
        int hypervisorType = 0;
        if (!releaseAndHypervisor(release, hypervisorType)) return false;
        if (isCloudHypervisor(hypervisorType))
            proxyDatabases();
        else if (release <= kLastReleaseWithoutModels)
            olderDatabases();
        else
            currentDatabases();
        return true;
    }

private:
    void storedProcedureDatabases() {
        std::string second, third;
        m_manager.parseInstanceName(m_name, second, third);
        std::string error;
        if (m_library.getSPDatabaseList(m_request.clientId, m_name, second, third, m_databases, error)) return;
        addFailure(m_call.items(), error);
        EvDebug::Debug(kDatabasesTag, "Fail to call getSQLDatabaseList_11, Error code: [%u] %s",
                       static_cast<unsigned>(m_library.lastErrorCode()), error.c_str());
    }

    bool releaseAndHypervisor(unsigned long& release, int& hypervisorType) {
        const int clientId = static_cast<int>(m_request.clientId);
        if (const int status = KZClient(sql_lists::kLocalHalvorn, m_request.clientId).getReleaseId(release)) {
            EvDebug::Error(kDatabasesTag,
                           "EvAppMgrSQL61(1009): -Error-: Failed to get the release id from the app table for "
                           "client = [%d] with error code [%lu].",
                           clientId, static_cast<unsigned long>(status));
            return false;
        }
        if (release == 0) {
            EvDebug::Error(kDatabasesTag, "EvAppMgrSQL61(1015): -Error-: Fetched 0 as release ID.");
            return false;
        }
        if (const int status = ClientProperties(m_request.clientId).getCloudHypervisorType(hypervisorType)) {
            EvDebug::Error(kDatabasesTag,
                           "EvAppMgrSQL61(1033): -Error-: Failed to getCloudHypervisorType, errorCode [%d].", status);
            return false;
        }
        return true;
    }

    void proxyDatabases() {
        const sql_proxy::Choice proxy = sql_proxy::select(kDatabasesTag, m_request.clientId, kProxyRules);
        DatabaseInfo_11_t databases;
        std::string error;
        if (!m_library.getSQLDatabaseListOnProxy(m_request.clientId, proxy.proxyId, m_request.instanceId, m_name,
                                                 m_serverType, databases, error))
            failed(error, true);
        addDatabases(m_call.items(), databases, 1150);
    }

    void olderDatabases() {
        std::string error;
        if (!m_library.getSQLDatabaseList(m_request.clientId, m_request.instanceId, m_name, m_serverType, m_databases,
                                          error))
            failed(error, false);
        addDatabases(m_call.items(), m_databases);
    }

    void currentDatabases() {
        DatabaseInfo_11_t databases;
        std::string error;
        if (!m_library.getSQLDatabaseList_11(m_request.clientId, m_request.instanceId, m_name, m_serverType, databases,
                                             error))
            failed(error, true);
        addDatabases(m_call.items(), databases, 1217);
    }

    void failed(const std::string& error, bool withModels) {
        addFailure(m_call.items(), error);
        const unsigned code = static_cast<unsigned>(m_library.lastErrorCode());
        if (withModels)
            EvDebug::Debug(kDatabasesTag, "Fail to call getSQLDatabaseList_11, Error code: [%u] %s", code,
                           error.c_str());
        else
            EvDebug::Debug(kDatabasesTag, "[%u]%s", code, error.c_str());
    }

    AgentsSqlserverHandlers& m_manager;
    LegacyCall& m_call;
    const MsgSqlInstanceDatabases& m_request;
    CSQLServerDll m_library;
    std::string m_serverType, m_name;
    DatabaseInfo_t m_databases;  // the three-part list and the list of release 1 to 15
};

}  // namespace

bool AgentsSqlserverHandlers::onMsgGetSQL61UnConfiguredDatabases(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUnConfiguredDatabases, info,
                          [&](LegacyCall& call, const MsgSqlInstanceDatabases& r) -> long {
                              return UnconfiguredDatabases(*this, call, r).run() ? 1 : 0;
                          }) != 0;
}

void AgentsSqlserverHandlers::parseInstanceName(std::string& name, std::string& second, std::string& third) {
    second.clear();
    third.clear();
    const size_t first = name.find(kPartSeparator);
    if (first == std::string::npos) return;
    const size_t next = name.find(kPartSeparator, first + 1);
    if (next == std::string::npos) {
        second = name.substr(first + 1);
    } else {
        second = name.substr(first + 1, next - first - 1);
        third = name.substr(next + 1);
    }
    name.erase(first);
}

long AgentsSqlserverHandlers::onMsgGetSQL61DatabaseFileFileGroups(MessageInfo* info) {
    return runLegacyFrame(*this, kGetDatabaseFileFileGroups, info, [&](LegacyCall&, const MsgSqlDatabaseIds& r) {
        return lookupSQL61FileFileGroups(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.databaseId,
                                         sql_lists::textAfter<MsgSqlDatabaseIds>(info));
    });
}

long AgentsSqlserverHandlers::lookupSQL61FileFileGroups(MessageInfo* info, unsigned long halvornId,
                                                        unsigned long clientId, unsigned long appType,
                                                        unsigned long instanceId, unsigned long databaseId,
                                                        std::string databaseName) {
    DatabaseContents_t contents;
    // The agent's failure is logged; what it delivered is sent.
    lookupSQL61FileFileGroups(halvornId, clientId, appType, instanceId, databaseId, std::move(databaseName), contents);
    if (LegacyCall* call = LegacyCall::enclosing(info))
        for (const SqlFileGroup& group : contents.fileGroups) {
            const SqlPageRecord record = sql_records::fileGroupRecord(group);
            call->items().addBytes(Item::SqlPageFileGroup, record.data(), record.size());
            for (const SqlDbFile& file : group.files) {
                const SqlPageRecord fileRecord = sql_records::fileRecord(file);
                call->items().addBytes(Item::SqlPageFile, fileRecord.data(), fileRecord.size());
            }
        }
    return static_cast<long>(contents.fileGroups.size());
}

long AgentsSqlserverHandlers::onMsgGetSQL61UnConfiguredFileGroups(MessageInfo* info) {
    runLegacyFrame(*this, kGetUnConfiguredFileGroups, info, [&](LegacyCall&, const MsgSqlDatabaseIds& r) {
        return lookupSQL61UnConfiguredFileGroups(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.databaseId);
    });
    return 0;
}

long AgentsSqlserverHandlers::lookupSQL61UnConfiguredFileGroups(MessageInfo*, unsigned long, unsigned long,
                                                                unsigned long, unsigned long, unsigned long) {
    return 0;
}
