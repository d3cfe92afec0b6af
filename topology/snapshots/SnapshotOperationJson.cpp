#include "topology/snapshots/SnapshotOperationJson.h"

#include <cstring>

std::string addslashes(std::string text) {
    text.resize(std::strlen(text.c_str()));
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n' || c == '\r') continue;
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

SnapOperationJson::SnapOperationJson(unsigned long userId, long long operation, long long scsiServer,
                                     long long remountOperation) {
    m_text = "{\"userid\":" + std::to_string(userId) + ",\"operation\":" + std::to_string(operation) +
             ",\"scsiserver\":" + std::to_string(scsiServer) + ",\"remountop\":" + std::to_string(remountOperation);
}

void SnapOperationJson::addVolumes(long long reserveField, const SnapOperationTarget& target,
                                   const std::vector<std::pair<long long, long long>>& volumeAndHalvorn,
                                   const std::vector<long long>& snapshots) {
    std::string path = target.destinationPath;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    m_text += ",\"reservefield\":" + std::to_string(reserveField) + ",\"volumes\" : [{\"destpath\" : \"" +
              addslashes(path) + "\",\"servertype\": " + std::to_string(target.serverType) +
              ",\"destclientid\" :" + std::to_string(target.destinationClientId) +
              ",\"dovssprotection\" :" + std::to_string(target.vssProtection) +
              ",\"flags\" :" + std::to_string(target.flags) + " ,\"servername\" : \"" + addslashes(target.serverName) +
              "\"" + ",\"usercredentials\" : {\t\"ispasswordset\" : " + std::to_string(target.passwordSet ? 1 : 0) +
              ",\"username\" :\"" + addslashes(target.userName) + "\"" + ",\"password\":\"" +
              addslashes(target.password) + "\"},";
    for (const auto& [volume, halvorn] : volumeAndHalvorn)
        m_text += "\"volumeid\" : " + std::to_string(volume) + ",\"halvornid\" : " + std::to_string(halvorn) + "},{";
    if (m_text.size() >= 2 && m_text.compare(m_text.size() - 2, 2, ",{") == 0) m_text.resize(m_text.size() - 2);
    m_text += "],\"snapshotlist\" :[";
    for (size_t k = 0; k < snapshots.size(); ++k) m_text += (k ? "," : "") + std::to_string(snapshots[k]);
    m_text += "]";
}

void SnapOperationJson::addControlHost(long long arrayId) { m_text += ",\"controlhostid\":" + std::to_string(arrayId); }
