#include "platform/services/StorageArrayClients.h"

#include <cstdlib>

namespace {

int64_t numberOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The texts of a record from `first` on.
std::list<std::string> tail(const ArrayRecord& record, size_t first) {
    return record.size() > first ? std::list<std::string>(record.begin() + static_cast<long>(first), record.end())
                                 : std::list<std::string>();
}

int flag(const ArrayAnswer& answer) { return answer.done ? 1 : 0; }

}  // namespace

bool ManageONTAP::OpenConnection() {
    return m_session.open(m_fileServer, {m_user, m_password, std::to_string(m_connectType)}).done;
}

bool ManageONTAP::GetAliasList(std::list<MOCModeAlias>& groups) {
    const ArrayAnswer answer = m_session.call("GetAliasList");
    if (!answer.done) return false;
    for (const ArrayRecord& record : answer.records) {
        if (record.empty()) continue;
        groups.push_back({static_cast<int32_t>(numberOf(record[0])), tail(record, 1)});
    }
    return true;
}

bool ManageONTAP::GetInterfaceType(int& type) {
    const ArrayAnswer answer = m_session.call("GetInterfaceType");
    if (answer.done) type = static_cast<int>(numberOf(answer.text()));
    return answer.done;
}

bool ManageONTAP::GetSystemInformation(MOSystemInfo& info) {
    const ArrayAnswer answer = m_session.call("GetSystemInformation");
    if (!answer.done) return false;
    info.Clear();
    if (!answer.records.empty())
        for (size_t i = 0; i < 13 && i < answer.records[0].size(); ++i) info.texts[i] = answer.records[0][i];
    return true;
}

bool ManageONTAP::getArrayVersion(std::string& version) {
    const ArrayAnswer answer = m_session.call("GetArrayVersion");
    if (answer.done) version = answer.text();
    return answer.done;
}

bool ManageONTAP::GetSVSMRelationshipList(std::string& xml) {
    const ArrayAnswer answer = m_session.call("GetSVSMRelationshipList");
    if (answer.done) xml = answer.text();
    return answer.done;
}

// The answer's first record is the vServer, each further one an alias group.
bool ManageONTAP::GetVserverForHost(MOVserverInfo_t& info, const std::string& hostName,
                                    const std::string& storedUniqueIdentifier) {
    const ArrayAnswer answer = m_session.call("GetVserverForHost", {hostName, storedUniqueIdentifier});
    if (!answer.done || answer.records.empty() || answer.records[0].size() < 4) return false;
    const ArrayRecord& vServer = answer.records[0];
    info = MOVserverInfo_t();
    info.vserverName = vServer[0];
    info.text2 = vServer[1];
    info.text3 = vServer[2];
    info.int1 = static_cast<int32_t>(numberOf(vServer[3]));
    for (size_t i = 1; i < answer.records.size(); ++i)
        if (!answer.records[i].empty())
            info.aliases.push_back({static_cast<int32_t>(numberOf(answer.records[i][0])), tail(answer.records[i], 1)});
    return true;
}

int ManageIsilon::OpenConnection() { return flag(m_session.open(m_host, {m_user, m_password})); }

int ManageIsilon::GetExternalIPs(std::list<std::string>& addresses) {
    const ArrayAnswer answer = m_session.call("GetExternalIPs");
    for (const ArrayRecord& record : answer.records)
        if (answer.done && !record.empty()) addresses.push_back(record[0]);
    return flag(answer);
}

int ManageIsilon::GetVersionInfo(std::list<_IsilonVersionInfo>& versions) {
    const ArrayAnswer answer = m_session.call("GetVersionInfo");
    for (const ArrayRecord& record : answer.records) {
        if (!answer.done || record.empty()) continue;
        _IsilonVersionInfo version;
        version.texts[0] = record[0];
        versions.push_back(version);
    }
    return flag(answer);
}

void ManageIsilon::GetLastError(std::string& code, std::string& message) const {
    code = std::to_string(m_session.lastCode());
    message = m_session.lastMessage();
}

int ManageEMCUnity::OpenConnection(bool) { return flag(m_session.open(m_host, {m_user, m_password})); }

int ManageEMCUnity::GetNASServers(std::list<_UnityNASServer>& servers, const std::string& filter) {
    const ArrayAnswer answer = m_session.call("GetNASServers", {filter});
    for (const ArrayRecord& record : answer.records)
        if (answer.done && record.size() >= 2) servers.push_back({record[0], record[1], tail(record, 2)});
    return flag(answer);
}

int ManageEMCUnity::GetBasicSystemInformation(_UnityBasicSystemInfo& info) {
    const ArrayAnswer answer = m_session.call("GetBasicSystemInformation");
    if (!answer.done) return 0;
    info.clear();
    const ArrayRecord record = answer.records.empty() ? ArrayRecord() : answer.records[0];
    std::string* fields[] = {
        &info.id, &info.name, &info.model, &info.softwareVersion, &info.apiVersion, &info.earliestApiVersion};
    for (size_t i = 0; i < record.size() && i < 6; ++i) *fields[i] = record[i];
    return 1;
}

void ManageEMCUnity::GetLastError(int64_t& code, std::string& message) const {
    code = m_session.lastCode();
    message = m_session.lastMessage();
}

int KzManageHNAS::init(const std::string& user, const std::string& password, const std::string& kind,
                       const std::string& controlHost, const std::string& metroAddress, int metroPort) {
    return flag(m_session.open(controlHost, {user, password, kind, metroAddress, std::to_string(metroPort)}));
}

int KzManageHNAS::getVirtualServers(std::list<__HNASVirtualServers>& servers) {
    const ArrayAnswer answer = m_session.call("GetVirtualServers");
    for (const ArrayRecord& record : answer.records) {
        if (!answer.done || record.size() < 2) continue;
        __HNASVirtualServers server;
        server.texts[0] = record[0];
        server.texts[1] = record[1];
        server.addresses = tail(record, 2);
        servers.push_back(std::move(server));
    }
    return flag(answer);
}

int KzManageHuawei::createSession(const std::string& user, const std::string& password,
                                  const std::string& controlHost) {
    return flag(m_session.open(controlHost, {user, password}));
}

std::string KzManageHuawei::getvStoreId() { return m_session.call("GetVStoreId").text(); }

int KzManageHuawei::getVStoreNameFromId(const std::string& id, std::string& name) {
    const ArrayAnswer answer = m_session.call("GetVStoreName", {id});
    if (answer.done) name = answer.text();
    return flag(answer);
}

int KzManageHuawei::getSystemInformation(_HuaweiSystemInformation& info) {
    const ArrayAnswer answer = m_session.call("GetSystemInformation");
    if (!answer.done) return 0;
    info.clear();
    const ArrayRecord record = answer.records.empty() ? ArrayRecord() : answer.records[0];
    std::string* fields[] = {&info.id, &info.name, &info.productMode, &info.productVersion, &info.wwn};
    for (size_t i = 0; i < record.size() && i < 5; ++i) *fields[i] = record[i];
    return 1;
}

int KzManageHuawei::getArrayInterfaces(std::list<_HuaweiArrayInterfaces>& interfaces) {
    const ArrayAnswer answer = m_session.call("GetArrayInterfaces");
    for (const ArrayRecord& record : answer.records) {
        if (!answer.done) continue;
        _HuaweiArrayInterfaces item;
        for (size_t i = 0; i < record.size() && i < 8; ++i) item.texts[i] = record[i];
        interfaces.push_back(item);
    }
    return flag(answer);
}

void KzManageHuawei::GetErrorInfo(int64_t& code, std::string& message) const {
    code = m_session.lastCode();
    message = m_session.lastMessage();
}

void ManageCelerra::SetControlHostInfo(const std::string& host, const std::string& user, const std::string& password) {
    m_host = host;
    m_user = user;
    m_password = password;
}

int ManageCelerra::GetAliasList(const std::string& arrayName, std::set<std::string>& aliases) {
    if (!m_session.open(m_host, {m_user, m_password}).done) return 0;
    const ArrayAnswer answer = m_session.call("GetAliasList", {arrayName});
    for (const ArrayRecord& record : answer.records)
        if (answer.done && !record.empty()) aliases.insert(record[0]);
    m_session.close();
    return flag(answer);
}
