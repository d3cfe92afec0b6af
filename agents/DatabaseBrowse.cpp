// The browse program refills what the server stores of an instance's table
// spaces. It runs on the server's machine for older clients and for the
// Informix and Db2 agents, on the client from release 16 for Oracle, and on
// each RAC node in turn until one browses. A failure is answered here; a
// success sends nothing, so the caller goes on with its own reply.

#include "agents/DatabaseBrowse.h"

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/DbBrowse.h"
#include "catalogue/DbStatus.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "platform/settings/KZPlatformInfo.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::callBrowseToRepopulateTables";
constexpr int kDefaultSeconds = 120;
constexpr unsigned long kClientAgentRelease = 16;

constexpr auto kBrowseToRepopulate = LegacyFrame<dbinstance::DataSetRecord>::tagged(kTag);

enum class Family { None, Informix, Oracle, Db2 };

Family familyOf(uint32_t type) {
    if (type == AppType::Informix) return Family::Informix;
    if (type == AppType::Oracle || type == AppType::OracleRac || type == AppType::SapForOracle) return Family::Oracle;
    if (AppTypeSet::backupSetDb2(type)) return Family::Db2;
    return Family::None;
}

// The value name of the family's own time limit.
const char* familySetting(Family family) {
    switch (family) {
    case Family::Informix: return "nDatabaseBrowseTimeout_IFX";
    case Family::Oracle: return "nDatabaseBrowseTimeout_ORA";
    case Family::Db2: return "nDatabaseBrowseTimeout_DB2";
    case Family::None: break;
    }
    return "";
}

// A setting that is found and above 0 replaces the limit.
void applyTimeSetting(const char* name, int& seconds) {
    int value = 0;
    if (KZPlatformInfo().getRegInt("~Morvane", name, &value) != 1) {
        EvDebug::DebugLvl(kTag, 8, "No registry override found for browse timeout");
        return;
    }
    if (value <= 0) return;
    seconds = value;
    EvDebug::Debug(kTag, "Morvane/%s value is %d", name, value);
}

class RepopulatingBrowse {
public:
    RepopulatingBrowse(AgentsHandlers& manager, LegacyCall& call, const dbinstance::DataSetRecord& r)
        : m_manager(manager), m_call(call), m_r(r), m_family(familyOf(r.appType)) {}

    bool run() {
        applyTimeSetting("nDatabaseBrowseTimeout", m_seconds);
        if (m_family == Family::None) return true;
        unsigned long appId = 0;
        if (!dbinstance::defaultApplicationId(
                m_manager, kTag, {m_r.halvornId, m_r.clientId, m_r.appType, m_r.instanceId, m_r.backupSetId},
                m_family == Family::Db2, appId))
            return failWith(DbStatus::Failure);
        applyTimeSetting(familySetting(m_family), m_seconds);
        m_arguments = "BROWSE -a " + std::to_string(m_r.halvornId) + ":" + std::to_string(appId);
        if (m_family == Family::Informix) return onServer("SrvIfxAgent.exe");
        if (m_family == Family::Db2) return onServer("SrvDb2Agent.exe");
        return oracle();
    }

private:
    unsigned long programFailure() const {
        return m_family == Family::Oracle ? DbBrowse::OracleProgramFailed : DbBrowse::ProgramFailed;
    }

    bool failWith(unsigned long messageId) {
        m_call.fail(messageId);
        return false;
    }

    void logRun(const std::string& program) const {
        EvDebug::DebugLvl(kTag, 1, "remoteexename = %s", program.c_str());
        EvDebug::DebugLvl(kTag, 1, "commandLineArgs = %s", m_arguments.c_str());
    }

    // The run on `host`, or the reason it has none when it was not `found`.
    CYulError runOn(bool found, const std::string& host, const std::string& error, const std::string& program,
                    bool onServer, kzsRemoteExecuteResponseType& response) const {
        if (!found) return CYulError(0x80000404, FXCodeLocation(__FILE__, "runOn", __LINE__), error);
        return dbinstance::runStatusCommand(host, program, m_arguments, onServer, response, m_seconds);
    }

    // One run and its judgement: the run's own error text, or the family's
    // text for a return code other than 0.
    bool judge(const CYulError& run, const kzsRemoteExecuteResponseType& response, const std::string& program) {
        if (run.IsError()) {
            EvDebug::Error(kTag, "Error [%s] returned from executeRemoteCommand [%s]", run.AsString().c_str(),
                           program.c_str());
            m_call.fail(run.AsString());
            return false;
        }
        EvDebug::DebugLvl(kTag, 1, "Got process rcode [%d] (0=success)", response.returnCode);
        return response.returnCode == 0 || failWith(programFailure());
    }

    bool onServer(const std::string& program) {
        logRun(program);
        std::string host, error;
        const bool found = dbinstance::serverHost(host, error);
        kzsRemoteExecuteResponseType response;
        return judge(runOn(found, host, error, program, true, response), response, program);
    }

    bool oracle() {
        unsigned long release = 0;
        if (!isClientAtOrAboveRelease(m_r.clientId, kClientAgentRelease, &release)) return onServer("SrvOraAgent.exe");
        const std::string program = m_r.appType == AppType::SapForOracle ? "ClSapAgent" : "ClOraAgent";
        logRun(program);
        if (m_r.appType == AppType::OracleRac) return racNodes(program);
        std::string host, error;
        const bool found = dbinstance::clientHost(m_r.clientId, host, error);
        kzsRemoteExecuteResponseType response;
        return judge(runOn(found, host, error, program, false, response), response, program);
    }

    // Every node of the instance in list order, each with the whole limit,
    // until one browses.
    bool racNodes(const std::string& program) {
        std::list<OracleRacInstanceInfo> nodes;
        OracleRacInstance().getRacInstanceList(m_r.instanceId, nodes);
        for (const OracleRacInstanceInfo& node : nodes) {
            const int client = static_cast<int>(node.clientId);
            std::string host, error;
            const bool found = dbinstance::clientHost(node.clientId, host, error);
            kzsRemoteExecuteResponseType response;
            const CYulError run = runOn(found, host, error, program, false, response);
            if (run.IsError()) {
                EvDebug::Error(kTag, "Error [%s] returned from executeRemoteCommand [%s] on RAC client %d",
                               run.AsString().c_str(), program.c_str(), client);
                EvDebug::Error(kTag, "continuing to check other clients if any..");
                continue;
            }
            if (response.returnCode != 0) {
                EvDebug::DebugLvl(kTag, 1, "Got process rcode [%d] (0=success)for client %d", response.returnCode,
                                  client);
                EvDebug::Error(kTag, "continuing to check other client if any..");
                continue;
            }
            EvDebug::DebugLvl(kTag, 1, "RAC instance status success on %d client", client);
            return true;
        }
        return failWith(DbBrowse::OracleProgramFailed);
    }

    AgentsHandlers& m_manager;
    LegacyCall& m_call;
    const dbinstance::DataSetRecord& m_r;
    const Family m_family;
    int m_seconds = kDefaultSeconds;
    std::string m_arguments;
};

}  // namespace

namespace dbinstance {

bool browseToRepopulate(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& record) {
    return RepopulatingBrowse(manager, call, record).run();
}

}  // namespace dbinstance

int AgentsHandlers::callBrowseToRepopulateTables(MessageInfo* info) {
    return runLegacyFrame(*this, kBrowseToRepopulate, info,
                          [&](LegacyCall& call, const dbinstance::DataSetRecord& r) -> long {
                              EvSecurityCheck rights(call.requestValue());
                              if (rights.canBrowse(call.userId(), r.halvornId, r.clientId, r.appType, r.instanceId,
                                                   r.backupSetId, 0) != 1) {
                                  call.fail(rights.getResponseString());
                                  return 0;
                              }
                              return dbinstance::browseToRepopulate(*this, call, r) ? 1 : 0;
                          }) != 0
               ? 1
               : 0;
}
