#include "entity/lookup/OracleListReads.h"

#include "entity/lookup/DatabaseSubclientBlocks.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"

namespace {

thread_local OracleListReads* t_current = nullptr;

constexpr int kUnixClientOs = 2;

}  // namespace

OracleListReads::OracleListReads(unsigned long clientId, unsigned long instanceId, unsigned long backupSetId,
                                 unsigned long subclientId)
    : m_clientId(clientId), m_scope{instanceId, backupSetId, subclientId}, m_before(t_current) {
    t_current = this;
}

OracleListReads::~OracleListReads() { t_current = m_before; }

OracleListReads* OracleListReads::find(unsigned long clientId, unsigned long instanceId, unsigned long subclientId) {
    OracleListReads* reads = t_current;
    if (!reads || reads->m_clientId != clientId || reads->m_scope.instanceId != instanceId) return nullptr;
    return reads->m_scope.subclientId == 0 || reads->m_scope.subclientId == subclientId ? reads : nullptr;
}

const OracleContent<std::string>& OracleListReads::pluggableDatabases() {
    if (!m_pluggable) m_pluggable = readOraclePluggableDatabases(m_scope);
    return *m_pluggable;
}

const OracleContent<std::string>& OracleListReads::tableSpaces() {
    if (!m_spaces) m_spaces = readOracleTableSpaces(m_scope);
    return *m_spaces;
}

const OracleContent<OracleDataFile>& OracleListReads::dataFiles() {
    if (!m_files) m_files = readOracleDataFiles(m_scope);
    return *m_files;
}

bool OracleListReads::unixClient() {
    if (!m_unix) m_unix = KZSimSystemOS(1).getClientOS(m_clientId) == kUnixClientOs;
    return *m_unix;
}

const std::string& OracleListReads::eligibleProxyGroup() {
    if (!m_proxyGroup) m_proxyGroup = database_lookup::eligibleProxyGroup(m_clientId);
    return *m_proxyGroup;
}

int OracleListReads::containerInstance(ApplicationId& identity, bool& container) {
    if (!m_container) {
        auto* instance = dynamic_cast<OracleInstance*>(identity.getInstance());
        bool isContainer = false;
        const int status = instance ? instance->getCDBInstance(isContainer) : -1;
        m_container = {status, isContainer};
    }
    container = m_container->second;
    return m_container->first;
}
