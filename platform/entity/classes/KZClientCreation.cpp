#include "platform/entity/classes/KZClientCreation.h"

#include "Db/Tbl/APP_Client.h"
#include "platform/db/DBsupport.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/log/EvDebug.h"

namespace {
const char* const kTag = "KZClientCreation";
const int kNoRow = 100;
}  // namespace

KZClientCreation::~KZClientCreation() = default;

int KZClientCreation::Initialize(const std::string& clientName, TMMsg::InstallOSType osType,
                                 const std::string& hostName, std::list<KZInstallManager::AddOnComponents>& addOns,
                                 bool) {
    if (clientName.empty()) return fail(kEntityBadValue, "a client needs a name");
    if (osType != kWindows && osType != kUnix)
        return fail(kEntityBadValue, "unknown operating-system family " + std::to_string(osType));
    if (!addOns.empty()) return fail(kEntityBadValue, "add-on components need an installation on the client");
    m_clientName = clientName;
    m_hostName = hostName.empty() ? clientName : hostName;
    m_osName = osType == kWindows ? "WINDOWS" : "UNIX";
    m_osTypes = {osType};
    ClientData& client = m_clients[clientName];
    client.name = clientName;
    client.osType = osType;
    client.hostName = m_hostName;
    client.displayName = clientName;
    return kEntityOk;
}

int KZClientCreation::Execute() {
    auto found = m_clients.find(m_clientName);
    if (found == m_clients.end()) return fail(kEntityBadValue, "nothing to create: Initialize did not succeed");
    ClientData& client = found->second;
    TranWrapper tran(nullptr, kTag);
    std::string error;
    if (long status = tran.ensureTran(&error)) return fail(static_cast<int>(status), error);

    APP_Client existing(tran);
    existing.setWhere("name = '%s'", client.name);
    int status = getOneRow(&existing, false, -1, 0);
    if (status != kNoRow) {
        if (status == 0 || status == 1004)
            return fail(kClientExists, "a client named [" + client.name + "] exists already");
        return fail(status, existing.getErrorStr(status));
    }
    APP_Client row(tran);
    APP_Client_t* record = row.getDataPtr();
    kzstrcpy(record->name, client.name.c_str(), sizeof record->name);
    kzstrcpy(record->net_hostname, client.hostName.c_str(), sizeof record->net_hostname);
    kzstrcpy(record->displayName, client.displayName.c_str(), sizeof record->displayName);
    if ((status = row.rowInsert(true)) != 0) return fail(status, row.getErrorStr(status));
    if (long committed = tran.commitIfOwnTran(&error)) return fail(static_cast<int>(committed), error);
    client.clientId = record->id;
    client.created = true;
    m_clientId = record->id;
    EvDebug::DebugLvl(kTag, 3, "created client [%s] id [%lld]", client.name.c_str(), m_clientId);
    return kEntityOk;
}

int KZClientCreation::fail(int status, const std::string& text) {
    m_error = text;
    auto found = m_clients.find(m_clientName);
    if (found != m_clients.end()) found->second.error = text;
    EvDebug::Error(kTag, "%s", text.c_str());
    return status;
}
