#include "platform/entity/configuration/KzNameChange.h"

#include "platform/db/DBtran.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/rows/HostNameRows.h"
#include "platform/settings/KZPlatformInfo.h"

#include <strings.h>
#include <algorithm>
#include <cctype>

namespace {

constexpr long long kServerClient = 2;
constexpr size_t kLongestHostName = 255;

bool isHostName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestHostName && name.front() != '.' && name.front() != '-' &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

}  // namespace

KzNameChange::KzNameChange(bool, const char*) {}

int KzNameChange::setOptHostName(const std::string& newHostName, const std::string& oldHostName) {
    m_error.clear();
    if (!isHostName(newHostName)) {
        m_error = "The new host name [" + newHostName + "] is not a host name.";
        return kRefused;
    }
    std::vector<DbRow> rows;
    if (HostNameRows::hostName(kServerClient, rows, nullptr, m_error)) return kRefused;
    const std::string current = rows.empty() ? std::string() : rows.front()[0].asText();
    if (strcasecmp(current.c_str(), oldHostName.c_str()) != 0) {
        m_error = "The old host name [" + oldHostName + "] is not this server's host name [" + current + "].";
        return kRefused;
    }
    if (strcasecmp(newHostName.c_str(), oldHostName.c_str()) == 0) {
        m_error = "The server's host name is [" + current + "] already.";
        return kNothingToChange;
    }
    rows.clear();
    if (HostNameRows::othersOfHostName(kServerClient, newHostName, rows, nullptr, m_error)) return kRefused;
    if (!rows.empty()) {
        m_error = "The host name [" + newHostName + "] belongs to client [" + rows.front()[0].asText() + "].";
        return kRefused;
    }
    m_newHostName = newHostName;
    m_oldHostName = oldHostName;
    return kAccepted;
}

bool KzNameChange::doNameChangeGUI_DBUpdate(std::vector<unsigned long>& clients) {
    TranWrapper tran(nullptr, "KzNameChange::doNameChangeGUI_DBUpdate");
    if (tran.ensureTran(&m_error)) return false;
    std::vector<DbRow> rows;
    std::vector<Replaced> replaced;
    const auto step = [&](long status) {
        if (status) tran.rollbackIfOwnTran(nullptr);
        return status == 0;
    };
    if (!step(HostNameRows::clientAndServed(kServerClient, m_oldHostName, rows, tran, m_error))) return false;
    for (const DbRow& row : rows) replaced.push_back({row[0].asInt64(), row[1].asText(), row[2].asText()});
    if (!step(HostNameRows::setHostName(kServerClient, m_newHostName, tran, m_error)) ||
        (m_updateOwnServerName &&
         !step(HostNameRows::setServerHostName(kServerClient, m_newHostName, tran, m_error))) ||
        !step(HostNameRows::moveServed(kServerClient, m_newHostName, m_oldHostName, tran, m_error)))
        return false;
    if (const int status = ArchiveManagerOQ().renameArchPipeLine(kServerClient, m_oldHostName, m_newHostName, tran)) {
        m_error = "the archive pipelines of the server could not be renamed (" + std::to_string(status) + ")";
        tran.rollbackIfOwnTran(nullptr);
        return false;
    }
    if (tran.commitIfOwnTran(&m_error)) return false;
    m_replaced = std::move(replaced);
    clients.clear();
    for (const Replaced& row : m_replaced)
        if (row.clientId != kServerClient) clients.push_back(static_cast<unsigned long>(row.clientId));
    return true;
}

bool KzNameChange::doNameChangeGUI_OQUpdate() {
    if (const int code = KZPlatformInfo().setString("Rarazize", "HostName", m_newHostName)) {
        m_error = "the local settings file [" + KZPlatformInfo::settingsFile() + "] could not be written (error " +
                  std::to_string(code) + ")";
        return false;
    }
    return true;
}

bool KzNameChange::doNameChangeDBRollBack() {
    TranWrapper tran(nullptr, "KzNameChange::doNameChangeDBRollBack");
    std::string error;
    if (tran.ensureTran(&error)) {
        m_error = error;
        return false;
    }
    for (const Replaced& row : m_replaced)
        if (HostNameRows::setHostNames(row.clientId, row.netHostName, row.oqHostName, tran, error)) {
            tran.rollbackIfOwnTran(nullptr);
            m_error = error;
            return false;
        }
    if (ArchiveManagerOQ().renameArchPipeLine(kServerClient, m_newHostName, m_oldHostName, tran) ||
        tran.commitIfOwnTran(&error)) {
        tran.rollbackIfOwnTran(nullptr);
        m_error = error;
        return false;
    }
    m_replaced.clear();
    return true;
}
