// The console's question whether a database instance is up: the status
// program of the agent runs for the client (on the server's own machine for
// older clients, on the client or each RAC node from release 16, on the
// proxy of a cloud database) and its return code is the answer, 10001 in
// reply 10000; a MySQL instance's browse agent answers its status itself;
// 90 when the status could not be had. Every request gets one
// answer, and the browse right on the instance comes before any run.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/DataSetRequest.h"
#include "agents/MySqlStatus.h"
#include "catalogue/AppType.h"
#include "catalogue/DbStatus.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstancePages.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "msg/FkSession.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgGetDBStatus";
constexpr int kRunSeconds = 120;
constexpr unsigned long kRacRelease = 16;
constexpr size_t kRacTextMax = 1023, kInstanceNameMax = 255;
constexpr size_t kRacNodeNameMax = 1024 - 1;

// The numbers after the request value, then the RAC instance text.
struct DbStatusRecord {
    uint32_t requestValue[2];
    uint32_t halvornId;
    uint32_t clientId;
    uint32_t appType;
    uint32_t instanceId;
    uint32_t backupSetId;
    uint32_t refresh;
};
constexpr size_t kRacTextOffset = sizeof(DbStatusRecord);

void localHalvorn(DbStatusRecord& r) {
    if (r.halvornId == 0) r.halvornId = 2;
}

constexpr auto kGetDbStatus =
    LegacyFrame<DbStatusRecord>::tagged(kTag).replies(ReplyCode::DatabaseStatus).checksSession().defaults(localHalvorn);

bool isDb2(uint32_t type) { return AppTypeSet::backupSetDb2(type); }
bool isOracleFamily(uint32_t type) {
    return type == AppType::Oracle || type == AppType::SapForOracle || type == AppType::OracleRac;
}

// An instance name's characters, within its length.
bool instanceNameText(const std::string& text) {
    if (text.size() > kInstanceNameMax) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_' && c != '$' && c != '#' && c != '.' && c != '-') return false;
    return true;
}

// The NUL-terminated text after the record, within the body.
std::string racTextOf(const MessageInfo* info) {
    const size_t end = std::min<size_t>(info->bodyLength, MessageInfo::kBodySize);
    if (end <= kRacTextOffset) return std::string();
    const char* text = reinterpret_cast<const char*>(info->body) + kRacTextOffset;
    return std::string(text, strnlen(text, end - kRacTextOffset));
}

class DbStatusRequest {
public:
    DbStatusRequest(AgentsHandlers& manager, LegacyCall& call, const DbStatusRecord& r)
        : m_manager(manager), m_call(call), m_r(r) {}

    long run() {
        const bool mySql = m_r.appType == AppType::MySql;
        if (!isDb2(m_r.appType) && m_r.appType != AppType::Informix && !isOracleFamily(m_r.appType) && !mySql)
            return fail("Application type [%u] has no status program.", m_r.appType);
        EvSecurityCheck rights(m_call.requestValue());
        if (!rights.canPerformLiveBrowse(m_call.userId(), m_r.halvornId, m_r.clientId, m_r.appType, m_r.instanceId, 0,
                                         0)) {
            m_call.fail(rights.getResponseString());
            return 0;
        }
        if (mySql) {
            reply(dbinstance::mySqlStatus(kTag, {m_r.halvornId, m_r.clientId, m_r.appType, m_r.instanceId}));
            return 0;
        }
        if (!identity()) return 0;
        if (isDb2(m_r.appType)) return db2();
        if (m_r.appType == AppType::Informix) return serverProgram("SrvIfxAgent.exe");
        return oracle();
    }

private:
    EV_PRINTF_LIKE(2, 3) long fail(const char* format, ...) {
        va_list args;
        va_start(args, format);
        EvDebug::ErrorV(kTag, format, args);
        va_end(args);
        m_call.fail(DbStatus::Failure);
        return 0;
    }

    void reply(int32_t status) { m_call.items().addBytes(Item::RacNodeStatus, &status, sizeof status); }

    // The default subclient's application number and the plain argument line.
    bool identity() {
        if (!dbinstance::defaultApplicationId(
                m_manager, kTag, {m_r.halvornId, m_r.clientId, m_r.appType, m_r.instanceId, m_r.backupSetId},
                isDb2(m_r.appType), m_appId)) {
            m_call.fail(DbStatus::Failure);
            return false;
        }
        m_arguments = "DBSTATUS -a " + std::to_string(m_r.halvornId) + ":" + std::to_string(m_appId);
        return true;
    }

    void logRun(const std::string& program) {
        EvDebug::DebugLvl(kTag, 1, "remoteexename = %s", program.c_str());
        EvDebug::DebugLvl(kTag, 1, "commandLineArgs = %s", m_arguments.c_str());
    }

    CYulError runOnServer(const std::string& program, kzsRemoteExecuteResponseType& response) {
        logRun(program);
        std::string host, error;
        if (!dbinstance::serverHost(host, error))
            return CYulError(0x80000404, FXCodeLocation(__FILE__, "runOnServer", __LINE__), error);
        return dbinstance::runStatusCommand(host, program, m_arguments, true, response);
    }

    // The run's return code, or 90 after the log line when it did not run.
    long answerRun(const CYulError& run, const kzsRemoteExecuteResponseType& response, const std::string& program) {
        if (run.IsError()) {
            EvDebug::Error(kTag, "Error [%s] returned from executeRemoteCommand [%s]", run.AsString().c_str(),
                           program.c_str());
            reply(DbStatus::Unknown);
            return 0;
        }
        EvDebug::DebugLvl(kTag, 1, "Got process rcode [%d]", response.returnCode);
        reply(response.returnCode);
        return 0;
    }

    long serverProgram(const std::string& program) {
        kzsRemoteExecuteResponseType response;
        const CYulError run = runOnServer(program, response);
        return answerRun(run, response, program);
    }

    // A failed run answers 90: the stored status may be stale.
    long db2() {
        kzsRemoteExecuteResponseType response;
        const std::string program = "SrvDb2Agent.exe";
        const CYulError run = runOnServer(program, response);
        DB2DatabaseBackupSet backupSet(m_r.backupSetId);
        if (backupSet.lookup() != 0) return fail("Failed lookup; backupset=%d", static_cast<int>(m_r.backupSetId));
        if (run.IsError()) return answerRun(run, response, program);
        int status = DbStatus::Unknown;
        backupSet.getDb2DatabaseStatus(status);
        reply(status);
        return 0;
    }

    long oracle() {
        unsigned long release = 0;
        const bool current = isClientAtOrAboveRelease(m_r.clientId, kRacRelease, &release);
        std::string program = "SrvOraAgent.exe";
        unsigned long runClient = m_r.clientId;
        if (current) {
            program = m_r.appType == AppType::SapForOracle ? "ClSapAgent" : "ClOraAgent";
        } else if (!serverClient(runClient)) {
            return fail("The server's own client is not known.");
        }
        std::string racText = racTextOf(m_call.info());
        if (m_r.appType == AppType::OracleRac && m_r.refresh != 0) {
            const size_t colon = racText.find(':');
            if (colon != std::string::npos) {
                m_nodeName = racText.substr(0, colon);
                racText = racText.substr(colon + 1);
                std::memcpy(m_call.info()->body + kRacTextOffset, racText.c_str(), racText.size() + 1);
            }
            if (racText.size() > kRacTextMax || !instanceNameText(racText))
                return fail("The RAC instance text of [%zu] bytes is no instance name.", racText.size());
            m_arguments = "RAC_DBSTATUS -a " + std::to_string(m_r.halvornId) + ":" + std::to_string(m_appId) +
                          " -racins " + racText;
        }
        if (current && m_r.appType == AppType::OracleRac) return racNodes(program, racText);
        logRun(program);
        FkSession::kzsRemoteExecuteAsUserRequestType request;
        commandOf(request, program, !current);
        DbRemoteExecUtil remote(runClient);
        CKzNetwork session;
        kzsRemoteExecuteResponseType response;
        bool timedOut = false;
        const CYulError run = remote.IsCloudDBInstance()
                                  ? remote.RunOnProxy(m_r.instanceId, session, request, response, kRunSeconds, timedOut)
                                  : remote.Run(session, request, response, kRunSeconds, timedOut);
        if (timedOut) {
            EvDebug::Error(kTag, "Error [%s] returned from executeRemoteCommand [%s]", run.AsString().c_str(),
                           program.c_str());
            EvDebug::Error(kTag, "The attempt timed out after %d sec", kRunSeconds);
            reply(DbStatus::Unknown);
            return 0;
        }
        return answerRun(run, response, program);
    }

    void commandOf(FkSession::kzsRemoteExecuteAsUserRequestType& request, const std::string& program, bool onServer) {
        FkSession::Record1* command = request.getObjectAccessor<FkSession::Record1>(
            true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
        command->setint64(FkSession::Record1Fields::option, onServer ? 1 : 0);
        command->setstring(FkSession::Record1Fields::executable, program);
        command->setstring(FkSession::Record1Fields::arguments, m_arguments);
    }

    bool serverClient(unsigned long& clientId) {
        char name[256] = {};
        if (!KZPlatformInfo().getRarazizerHostName(name, sizeof name)) return false;
        KZClient client(name, false, 0);
        return client.lookup() == 0 && client.getClientId(clientId) == 0 && clientId != 0;
    }

    // Each node running the instance, in list order, until one answers.
    long racNodes(const std::string& program, const std::string& instance) {
        std::list<OracleRacInstanceInfo> nodes;
        OracleRacInstance().getRacInstanceList(m_r.instanceId, nodes);
        for (const OracleRacInstanceInfo& node : nodes) {
            if (node.name != instance) continue;
            KZClient client(node.clientId);
            std::string shortName, host, error;
            if (!m_nodeName.empty() &&
                (client.lookup() != 0 || client.getShortName(shortName) != 0 || shortName != m_nodeName))
                continue;
            EvDebug::DebugLvl(kTag, 5, "running RAC status on client %lu", static_cast<unsigned long>(node.clientId));
            kzsRemoteExecuteResponseType response;
            logRun(program);
            const CYulError run = dbinstance::clientHost(node.clientId, host, error)
                                      ? dbinstance::runStatusCommand(host, program, m_arguments, false, response)
                                      : CYulError(0x80000404, FXCodeLocation(__FILE__, "racNodes", __LINE__), error);
            if (run.IsError()) {
                EvDebug::Error(kTag, "RAC status fetch on client :%lu failed, trying other clients if any",
                               static_cast<unsigned long>(node.clientId));
                EvDebug::Error(kTag, "Error [%s] returned from executeRemoteCommand [%s]", run.AsString().c_str(),
                               program.c_str());
                continue;
            }
            EvDebug::DebugLvl(kTag, 5, "RAC status fetch on client :%lu success",
                              static_cast<unsigned long>(node.clientId));
            EvDebug::DebugLvl(kTag, 1, "Got process rcode [%d]", response.returnCode);
            reply(OraTableSpace::GetBrowseErrorCodeFromShortCode(response.returnCode));
            return 0;
        }
        EvDebug::Error(kTag, "RAC status could not be obtained from any client,setting UNKNOWN status ");
        reply(DbStatus::Unknown);
        return 0;
    }

    AgentsHandlers& m_manager;
    LegacyCall& m_call;
    const DbStatusRecord& m_r;
    unsigned long m_appId = 0;
    std::string m_arguments;
    std::string m_nodeName;
};

}  // namespace

long AgentsHandlers::onMsgGetDBStatus(MessageInfo* info) {
    runLegacyFrame(*this, kGetDbStatus, info,
                   [&](LegacyCall& call, const DbStatusRecord& r) { return DbStatusRequest(*this, call, r).run(); });
    return 0;
}

void AgentsHandlers::sendStatusForRacInstances(unsigned long instanceId) {
    const char* const tag = "EvAppMgr::sendStatusForRacInstances";
    EvDebug::DebugLvl(tag, 5, "Sending back status for Refresh All.");
    std::list<OracleRacInstanceInfo> nodes;
    OracleRacInstance().getRacInstanceList(instanceId, nodes);
    LegacyItems items(*this);
    for (const OracleRacInstanceInfo& node : nodes) {
        if (node.name.size() > kRacNodeNameMax) {
            EvDebug::Error(tag, "The instance name of RAC node [%lu] is longer than its record; skipped.",
                           static_cast<unsigned long>(node.id));
            continue;
        }
        items.addRecord(Item::InstanceEntry, static_cast<uint32_t>(node.id), node.name);
        const int32_t status = static_cast<int32_t>(node.status);
        items.addBytes(Item::RacNodeStatus, &status, sizeof status);
    }
}
