#include "platform/entity/rows/GetVMPMList.h"

#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "GetVMPMList";

}  // namespace

GetVMPMList::GetVMPMList(unsigned long, EvEvent& event) : m_event(event) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT VMClientId, PMClientId FROM APP_VMToPMMap ORDER BY 1, 2", {}, &rows, &error) != 0) {
        m_event.Error(kTag, "Failed to read the virtual machines: %s", error.c_str());
        return;
    }
    for (const DbRow& row : rows)
        m_pairs.push_back({static_cast<unsigned long>(row[0].asInt64()), static_cast<unsigned long>(row[1].asInt64())});
}

bool GetVMPMList::_entry(unsigned long clientId) const {
    return std::any_of(m_pairs.begin(), m_pairs.end(), [clientId](const VMPMClientList_t& pair) {
        return pair.virtualClientId == clientId || pair.physicalClientId == clientId;
    });
}

bool GetVMPMList::updateOQNameForAllVMPM(const std::string& hostName) {
    std::string error;
    if (dbExecute(nullptr,
                  "UPDATE APP_Client SET oqHostName = ?1 WHERE id IN (SELECT VMClientId FROM APP_VMToPMMap UNION "
                  "SELECT PMClientId FROM APP_VMToPMMap)",
                  {hostName}, &error) != 0) {
        m_event.Error(kTag, "Failed to set the server host name of the virtual machines: %s", error.c_str());
        return false;
    }
    return true;
}

bool GetVMPMList::runNameChangeOpOnPhyNodesOfVM(unsigned long clientId, int kind, const std::string& currentName,
                                                const std::string& newValue, bool) {
    const bool hostsIt = std::any_of(m_pairs.begin(), m_pairs.end(), [clientId](const VMPMClientList_t& pair) {
        return pair.virtualClientId == clientId;
    });
    if (!hostsIt) return false;
    std::vector<DbRow> rows;
    std::string error;
    const char* column = kind == 0 ? "name" : "net_hostname";
    if (dbQuery(nullptr, std::string("SELECT ") + column + " FROM APP_Client WHERE id = ?1 AND name = ?2",
                {clientId, currentName}, &rows, &error) != 0 ||
        rows.empty() || rows[0][0].asText() == newValue)
        return false;
    if (dbExecute(nullptr, std::string("UPDATE APP_Client SET ") + column + " = ?1 WHERE id = ?2", {newValue, clientId},
                  &error) != 0) {
        m_event.Error(kTag, "Failed to rename virtual machine [%lu]: %s", clientId, error.c_str());
        return false;
    }
    return true;
}
