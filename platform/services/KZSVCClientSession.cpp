#include "platform/services/KZSVCClientSession.h"

#include "catalogue/messages/Common.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstring>
#include <utility>

namespace {

// Reads the answer's list; false when it ends early or holds more than it can.
class ListReader {
public:
    explicit ListReader(const std::string& data) : m_data(data) {}
    bool number(uint32_t& value) {
        if (m_data.size() - m_at < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(m_data[m_at++]);
        return true;
    }
    bool text(std::string& value) {
        const size_t end = m_data.find('\0', m_at);
        if (end == std::string::npos) return false;
        value = m_data.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }
    // A count no larger than what the bytes left can hold.
    bool count(uint32_t& value) { return number(value) && value <= m_data.size() - m_at; }

private:
    const std::string& m_data;
    size_t m_at = 0;
};

}  // namespace

KZSVCClientSession::KZSVCClientSession(std::string hostName, unsigned long clientId, void*, void*)
    : m_hostName(std::move(hostName)), m_clientId(clientId) {}

bool KZSVCClientSession::getVolumeListLocalFixedOnly(std::vector<KZSVCClientVolumeInfo>& volumes) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    return ask(kFixedVolumes, std::move(message), volumes);
}

bool KZSVCClientSession::getVolumeListLocalFixedOnly(std::vector<KZSVCClientVolumeInfo>& volumes,
                                                     const std::string& clientName, uint32_t flags) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendText(message, clientName);
    ClientStatusExchange::appendNumber(message, flags, 4);
    return ask(kFixedVolumesByName, std::move(message), volumes);
}

bool KZSVCClientSession::DelCIFSShare(const std::string& share) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendText(message, share);
    return askShare(kDeleteShare, std::move(message), "the removal of share");
}

bool KZSVCClientSession::AddCIFSShare(const std::string& share, const std::string& path, int permissions, void*) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendText(message, share);
    ClientStatusExchange::appendText(message, path);
    ClientStatusExchange::appendNumber(message, static_cast<uint32_t>(permissions), 4);
    return askShare(kAddShare, std::move(message), "the share");
}

bool KZSVCClientSession::askShare(unsigned long type, std::string message, const char* what) {
    std::string rest;
    if (!exchange(type, std::move(message), rest, what)) {
        const std::string reason = rest.substr(0, rest.find('\0'));
        if (!reason.empty()) m_error += ": " + reason;
        return false;
    }
    return true;
}

// Sends the request and reads the client's status, `rest` the answer's
// bytes after it; false when no answer came or the client refused `what`.
bool KZSVCClientSession::exchange(unsigned long type, std::string message, std::string& rest, const char* what) {
    m_error.clear();
    m_errorCode = 0;
    CKzNetwork session;
    uint32_t status = 0;
    if (!ClientStatusExchange::ask(session, m_hostName, type, std::move(message), kTimeoutSeconds, status, rest,
                                   m_error)) {
        m_errorCode = Msg::AgentPropertiesNotSet;
        return false;
    }
    if (status == 0) return true;
    m_errorCode = static_cast<int>(status);
    m_error = "Client [" + m_hostName + "] refused " + what + ", status " + std::to_string(status);
    return false;
}

bool KZSVCClientSession::ask(unsigned long type, std::string message, std::vector<KZSVCClientVolumeInfo>& volumes) {
    volumes.clear();
    std::string rest;
    if (!exchange(type, std::move(message), rest, "the volume list")) return false;
    ListReader reader(rest);
    uint32_t volumeCount = 0;
    bool whole = reader.count(volumeCount);
    for (uint32_t v = 0; whole && v < volumeCount; ++v) {
        KZSVCClientVolumeInfo volume;
        uint32_t mountCount = 0;
        whole = reader.text(volume.guid) && reader.count(mountCount);
        for (uint32_t m = 0; whole && m < mountCount; ++m) {
            KZSVCClientMountPointInfo mount;
            whole = reader.text(mount.mountPath);
            volume.mountPoints.push_back(std::move(mount));
        }
        volumes.push_back(std::move(volume));
    }
    if (whole) return true;
    volumes.clear();
    m_errorCode = Msg::AgentPropertiesNotSet;
    m_error = "Client [" + m_hostName + "] answered a broken volume list";
    return false;
}
