// The current SQL Server agent's entry points without work of their own.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "catalogue/ReplyCode.h"
#include "framework/LegacyFrame.h"

using sql_lists::MsgSqlServers;

namespace {

// Each request is answered with a SqlServerList reply; localHalvorn supplies the record's
// defaults.
constexpr auto kGetSQL61Servers = LegacyFrame<MsgSqlServers>::tagged("onMsgGetSQL61Servers")
                                      .replies(ReplyCode::SqlServerList)
                                      .defaults(sql_lists::localHalvorn<MsgSqlServers>);

}  // namespace

// The rows come from lookupSQLServers, with the two ids and the type filter taken from the record;
// this entry point contributes the frame around that call.
long AgentsSqlserverHandlers::onMsgGetSQL61Servers(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSQL61Servers, info, [&](LegacyCall&, const MsgSqlServers& r) {
        return lookupSQLServers(info, r.halvornId, r.appType, r.filterByType);
    });
}

// Uses none of its arguments and adds nothing to a reply; the result is a constant 0.
long AgentsSqlserverHandlers::lookupSQL61Servers(MessageInfo*, unsigned long, unsigned long, unsigned long) {
    return 0;
}

long AgentsSqlserverHandlers::lookupSQL61Files(SIM_TimeZoneInfo_t*, unsigned long, unsigned long, unsigned long,
                                               std::string, unsigned long, unsigned long) {
    return 0;
}

// The constant results differ: 1 here and for the log marks, 0 for the database contents. A caller
// that tests the result sees that difference, so the values are not interchangeable.
long AgentsSqlserverHandlers::onMsgGetSQL61RestoreOptions(MessageInfo*) { return 1; }

long AgentsSqlserverHandlers::onMsgGetSQL61DatabaseContents(MessageInfo*) { return 0; }

long AgentsSqlserverHandlers::onMsgGetSQL61DatabaseLogMarks(MessageInfo*) { return 1; }
