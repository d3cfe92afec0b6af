#include "platform/entity/classes/KZClient.h"

#include "platform/db/DbSql.h"
#include "platform/entity/ClientShortName.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/net/MangledHostName.h"
#include "platform/password/KZPassword.h"

#include <vector>

KZClient::KZClient(unsigned long clientId) : m_clientId(static_cast<long long>(clientId)), m_properties(clientId) {}

KZClient::KZClient(unsigned long halvornId, unsigned long clientId) : KZClient(clientId) {
    m_halvornId = static_cast<long long>(halvornId);
}

KZClient::KZClient(const std::string& name, bool byHostName, int)
    : KZClient(EntityStore::clientIdByName(name, byHostName)) {}

KZClient::KZClient(unsigned long halvornId, const std::string& name, int, int) : KZClient(halvornId, 0UL) {
    int status = 0;
    std::string error;
    const unsigned long clientId = EntityStore::clientIdByName(name, false, &status, &error);
    if (status != 0) {
        // A name that could not be read is neither free nor taken: lookup answers the read's failure.
        m_nameReadStatus = status;
        m_error = error;
    } else if (clientId != 0) {
        setClientId(clientId);
    } else {
        m_nameToCreate = name;
    }
}

KZClient::KZClient(const KZClient& other) : m_properties(static_cast<unsigned long>(other.m_clientId)) {
    *this = other;
}

KZClient::~KZClient() = default;

KZClient& KZClient::operator=(const KZClient& other) {
    m_info = other.m_info;
    m_halvornId = other.m_halvornId;
    for (int i = 0; i < kPlatformCount; ++i) m_platforms[i] = other.m_platforms[i];
    m_clientId = other.m_clientId;
    m_platformCount = other.m_platformCount;
    m_found = other.m_found;
    m_lookedUp = other.m_lookedUp;
    m_status = other.m_status;
    m_error = other.m_error;
    m_newName = other.m_newName;
    m_newNetHostname = other.m_newNetHostname;
    m_newOQHostName = other.m_newOQHostName;
    m_newDescription = other.m_newDescription;
    m_newDisplayName = other.m_newDisplayName;
    m_newJobResultDir = other.m_newJobResultDir;

    m_nameToCreate = other.m_nameToCreate;
    m_nameReadStatus = other.m_nameReadStatus;
    m_newOsId = other.m_newOsId;
    m_kinds = other.m_kinds;
    m_dagAssociated = other.m_dagAssociated;
    // The properties follow the client they belong to.
    if (this != &other) m_properties = ClientProperties(static_cast<unsigned long>(m_clientId));
    return *this;
}

void KZClient::setClientId(unsigned long clientId) {
    const long long halvornId = m_halvornId;
    *this = KZClient(clientId);
    m_halvornId = halvornId;
}

int KZClient::lookup(void* tran) {
    m_lookedUp = true;
    if (m_nameReadStatus != 0) {
        m_status = m_nameReadStatus;
        return m_status;
    }
    if (m_nameToCreate && m_clientId == 0) {
        m_status = kNoSuchClient;
        return m_status;
    }
    m_status = EntityStore::lookupClient(static_cast<unsigned long>(m_clientId), m_info, m_halvornId, m_error, tran);
    m_found = m_status == kEntityOk;
    return m_status;
}

int KZClient::ensureLoaded(void* tran) {
    if (m_found) return kEntityOk;
    return m_lookedUp ? m_status : lookup(tran);
}

std::string KZClient::getErrorString(int status) const {
    if (status == kEntityOk) return std::string();
    return m_error.empty() ? entityStatusText(status) : m_error;
}

template <class T, class V>
int KZClient::readField(T& out, const V& field, void* tran) {
    int status = ensureLoaded(tran);
    if (status == kEntityOk) out = static_cast<T>(field);
    return status;
}

int KZClient::getClientId(unsigned long& id, void*) {
    id = static_cast<unsigned long>(m_clientId);
    return kEntityOk;
}

int KZClient::getName(std::string& name, void* tran) { return readField(name, m_info.name, tran); }

int KZClient::getShortName(std::string& name, void* tran) {
    const int rc = getName(name, tran);
    if (rc == 0) name = clientShortName(name);
    return rc;
}

int KZClient::getDisplayName(std::string& name, void* tran) { return readField(name, m_info.displayName, tran); }

int KZClient::getNetworkHostname(std::string& hostname, void* tran) {
    return readField(hostname, m_info.netHostname, tran);
}

int KZClient::getNetworkHostnameMangled(std::string& hostname, void* tran) {
    const int status = ensureLoaded(tran);
    if (status != kEntityOk) return status;
    hostname = m_info.netHostname.empty()
                   ? std::string()
                   : MangleHostName(m_info.netHostname, m_info.name, static_cast<unsigned int>(m_info.kzdPort),
                                    static_cast<unsigned int>(m_info.evmgrcPort));
    return kEntityOk;
}

int KZClient::getOQHostname(std::string& hostname, void* tran) { return readField(hostname, m_info.oqHostName, tran); }

int KZClient::getReleaseId(unsigned long& releaseId, void* tran) {
    return readField(releaseId, m_info.releaseId, tran);
}

int KZClient::getSpecialClientFlags(unsigned long& flags, void* tran) {
    return readField(flags, m_info.specialClientFlags, tran);
}

int KZClient::getOrigHJId(unsigned long& halvornId, void* tran) {
    return readField(halvornId, m_info.origHalvornId, tran);
}

int KZClient::getHalvornId(unsigned long& halvornId, void* tran) { return readField(halvornId, m_halvornId, tran); }

ClientProperties* KZClient::getClientProperties(void* tran) {
    return ensureLoaded(tran) == kEntityOk ? &m_properties : nullptr;
}

int KZClient::getOperatingSystemId(unsigned long& osId, void* tran) {
    return readField(osId, m_info.simOperatingSystemId, tran);
}

int KZClient::getGUIDStr(std::string& guid, void* tran) { return readField(guid, m_info.guid, tran); }

int KZClient::getjobResultDirectory(std::string& directory, void* tran) {
    return readField(directory, m_info.jobResultDir, tran);
}

int KZClient::getClientDescription(std::string& description, void* tran) {
    return readField(description, m_info.clientDescription, tran);
}

int KZClient::getPassword(std::string& password, void* tran) {
    const int status = ensureLoaded(tran);
    if (status != kEntityOk) return status;
    if (!openPassword(m_info.clientPassword, password)) return kEntityBadValue;
    return password.empty() ? kEntityNotFound : kEntityOk;
}

int KZClient::getKZDPort(unsigned long& port, void* tran) { return readField(port, m_info.kzdPort, tran); }

int KZClient::getevmgrcPort(unsigned long& port, void* tran) { return readField(port, m_info.evmgrcPort, tran); }

int KZClient::getOperatingSystemId(int& osId, void* tran) { return readField(osId, m_info.simOperatingSystemId, tran); }

int KZClient::readProperty(int (ClientProperties::*read)(bool&, void*), bool& flag, void* tran) {
    int status = ensureLoaded(tran);
    return status == kEntityOk ? (m_properties.*read)(flag, tran) : status;
}

int KZClient::isNASClient(bool& flag, void* tran) { return readProperty(&ClientProperties::isNASClient, flag, tran); }

int KZClient::isNonNDMPClient(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isNonNDMPClient, flag, tran);
}

int KZClient::isRacClient(bool& flag, void* tran) { return readProperty(&ClientProperties::isRacClient, flag, tran); }

int KZClient::isDpfClient(bool& flag, void* tran) { return readProperty(&ClientProperties::isDpfClient, flag, tran); }

int KZClient::isDAGClient(bool& flag, void* tran) { return readProperty(&ClientProperties::isDAGClient, flag, tran); }

int KZClient::isObjectServerClient(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isObjectServerClient, flag, tran);
}

int KZClient::isCloudConnectorClient(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isCloudConnectorClient, flag, tran);
}

int KZClient::isKestrumDriveClient(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isKestrumDriveClient, flag, tran);
}

int KZClient::isDAGAssociatedClient(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isDAGAssociatedClient, flag, tran);
}

int KZClient::isHJPclient(bool& flag, void* tran) { return readProperty(&ClientProperties::isHJPclient, flag, tran); }

int KZClient::isPersonalWorkstationEnabled(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isPersonalWorkstationEnabled, flag, tran);
}

int KZClient::isDummyClientForFirewallSet(bool& flag, void* tran) {
    return readProperty(&ClientProperties::isDummyClientForFirewallSet, flag, tran);
}

int KZClient::modify(void* tran) {
    if (!m_clearDAGClient) return kEntityOk;
    const int status = m_properties.removeProperty(std::string("DAG Client"), tran);
    if (status != kEntityOk && status != kEntityNotFound) {
        m_error = m_properties.getErrorString(status);
        return status;
    }
    m_clearDAGClient = false;
    return kEntityOk;
}

int KZClient::stage(std::optional<std::string>& staged, const std::string& value, void* tran) {
    int status = ensureLoaded(tran);
    if (status == kEntityOk) staged = value;
    return status;
}

int KZClient::setName(const std::string& name, void* tran) { return stage(m_newName, name, tran); }

int KZClient::setNetworkHostname(const std::string& hostname, void* tran) {
    return stage(m_newNetHostname, hostname, tran);
}

int KZClient::setOQHostname(const std::string& hostname, void* tran) { return stage(m_newOQHostName, hostname, tran); }

int KZClient::setClientDescription(const std::string& description, void* tran) {
    return stage(m_newDescription, description, tran);
}

int KZClient::setDisplayName(const std::string& name, void* tran) { return stage(m_newDisplayName, name, tran); }

int KZClient::setjobResultDirectory(const std::string& directory, void* tran) {
    return stage(m_newJobResultDir, directory, tran);
}

// The client's row with its name, host name and operating system; the rest
// of update then writes into it.
int KZClient::create(void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    if (long status = ClientRows::addClient(*m_nameToCreate, m_newNetHostname.value_or(*m_nameToCreate),
                                            static_cast<long long>(m_newOsId.value_or(0)), t, &m_error))
        return static_cast<int>(status);
    m_clientId = dbLastInsertId(t);
    m_properties = ClientProperties(static_cast<unsigned long>(m_clientId));
    m_nameToCreate.reset();
    m_newOsId.reset();
    return lookup(tran);
}

int KZClient::setOperatingSystemId(unsigned long osId) {
    m_newOsId = osId;
    return kEntityOk;
}

int KZClient::setNetworkHostName(const std::string& hostname) {
    if (!m_nameToCreate) return setNetworkHostname(hostname);
    m_newNetHostname = hostname;
    return kEntityOk;
}

int KZClient::setHalvornAliasName(const std::string& name, void* tran) {
    return static_cast<int>(ClientRows::setHalvornAlias(m_clientId, name, static_cast<DBtran*>(tran), &m_error));
}

int KZClient::stageKind(KindSetter kind) {
    m_kinds.push_back(kind);
    return kEntityOk;
}

int KZClient::update(void* tran) {
    if (m_nameToCreate && m_clientId == 0)
        if (int status = create(tran)) return status;
    int status = ensureLoaded(tran);
    if (status != kEntityOk) return status;
    if (m_newOsId) {
        if (long rc = ClientRows::setOperatingSystem(m_clientId, static_cast<long long>(*m_newOsId),
                                                     static_cast<DBtran*>(tran), &m_error))
            return static_cast<int>(rc);
        m_info.simOperatingSystemId = static_cast<long long>(*m_newOsId);
        m_newOsId.reset();
    }
    for (; !m_kinds.empty(); m_kinds.erase(m_kinds.begin()))
        if (int rc = (m_properties.*m_kinds.front())(true, tran)) return rc;
    if (m_undelete) {
        if (int rc = App_InstallHelper().UndeleteClient(static_cast<unsigned int>(m_clientId), tran)) return rc;
        m_undelete = false;
    }
    if (m_dagAssociated) {
        if (int rc = m_properties.setDAGAssociatedClient(*m_dagAssociated, tran)) return rc;
        m_dagAssociated.reset();
    }
    _AppClientInfo changed = m_info;
    if (m_newName) changed.name = *m_newName;
    if (m_newNetHostname) changed.netHostname = *m_newNetHostname;
    if (m_newOQHostName) changed.oqHostName = *m_newOQHostName;
    if (m_newDescription) changed.clientDescription = *m_newDescription;
    if (m_newDisplayName) changed.displayName = *m_newDisplayName;
    if (m_newJobResultDir) changed.jobResultDir = *m_newJobResultDir;
    status = EntityStore::updateClientNames(changed, m_error, tran);
    if (status != kEntityOk) return status;
    for (const auto& [platformType, directory] : m_newInstallDirectories) {
        status = static_cast<int>(ClientRows::setPlatformDirectory(m_clientId, platformType, directory,
                                                                   static_cast<DBtran*>(tran), &m_error));
        if (status != kEntityOk) return status;
    }
    m_newInstallDirectories.clear();
    m_info = changed;
    m_newName.reset();
    m_newNetHostname.reset();
    m_newOQHostName.reset();
    m_newDescription.reset();
    m_newDisplayName.reset();
    m_newJobResultDir.reset();
    return kEntityOk;
}

int KZClient::setInstallDirectory(const std::string& directory, int platformType) {
    m_newInstallDirectories[platformType] = directory;
    return kEntityOk;
}

int KZClient::getInstallDirectory(int platformType, std::string& directory, void* tran) {
    std::vector<DbRow> rows;
    if (long status =
            ClientRows::platformDirectory(m_clientId, platformType, rows, static_cast<DBtran*>(tran), &m_error))
        return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "client " + std::to_string(m_clientId) + " has no platform of type " + std::to_string(platformType);
        return kEntityNotFound;
    }
    directory = rows.front()[0].asText();
    return kEntityOk;
}

int KZClient::getORdPlatformTypes(unsigned long& mask, bool, void*, void* tran) {
    std::vector<DbRow> rows;
    if (long status = ClientRows::platformTypes(m_clientId, rows, static_cast<DBtran*>(tran), &m_error))
        return static_cast<int>(status);
    mask = 0;
    for (const DbRow& row : rows) mask |= static_cast<unsigned long>(row[0].asInt64());
    return kEntityOk;
}

int KZClient::remove(void* tran) {
    if (long status = ClientRows::removeClient(m_clientId, static_cast<DBtran*>(tran), &m_error))
        return static_cast<int>(status);
    m_found = false;
    return kEntityOk;
}
