#include "tests/support/ServicePeer.h"

#include "platform/services/XMLHandler.h"
#include "platform/settings/KZPlatformInfo.h"

#include <fstream>

namespace {

PeerReply answered(const ServiceAnswer& answer) {
    return ClientPeer::single(static_cast<uint32_t>(XMLHandler::kRequest) + 1,
                              ClientPeer::be32(answer.result) + answer.text + std::string(1, '\0'));
}

uint64_t be64At(const std::string& bytes, size_t at) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8 && at + i < bytes.size(); ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

ServicePeer::ServicePeer() {
    m_peer.answerWith(static_cast<uint32_t>(XMLHandler::kRequest),
                      [this](const PeerMessage& message) { return respond(message); });
}

std::string ServicePeer::settings() const {
    std::string text = "[ClientMachines]\n";
    for (const char* service : {"MediaManager", "JobManager", "TaskManager"})
        text += std::string(service) + " = 127.0.0.1:" + std::to_string(m_peer.port()) + "\n";
    return text;
}

void ServicePeer::publish(const std::string& settingsFile, const std::string& extra) const {
    std::ofstream(settingsFile) << settings() << extra;
    KZPlatformInfo::setSettingsFile(settingsFile);
}

void ServicePeer::answer(uint32_t messageType, std::function<ServiceAnswer(const ServiceRequest&)> respond) {
    script(messageType,
           [respond](const ServiceRequest& request) { return std::vector<PeerReply>{answered(respond(request))}; });
}

void ServicePeer::fail(uint32_t messageType, PeerFailure failure) {
    script(messageType, [failure](const ServiceRequest&) { return ClientPeer::failing(failure); });
}

void ServicePeer::script(uint32_t messageType, Replies replies) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[messageType] = std::move(replies);
}

void ServicePeer::reply(uint32_t messageType, const std::string& reply) {
    answer(messageType, [reply](const ServiceRequest&) { return ServiceAnswer{0, reply}; });
}

void ServicePeer::fail(uint32_t messageType, uint32_t result, const std::string& reason) {
    answer(messageType, [result, reason](const ServiceRequest&) { return ServiceAnswer{result, reason}; });
}

std::vector<ServiceRequest> ServicePeer::requests(uint32_t messageType) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ServiceRequest> out;
    for (const ServiceRequest& request : m_requests)
        if (messageType == 0 || request.messageType == messageType) out.push_back(request);
    return out;
}

std::vector<PeerReply> ServicePeer::respond(const PeerMessage& message) {
    std::string text = message.payload.size() > 16 ? message.payload.substr(16) : std::string();
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    const ServiceRequest request{static_cast<uint32_t>(be64At(message.payload, 8)),
                                 static_cast<int>(be64At(message.payload, 0)), text};
    Replies replies;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        if (auto it = m_script.find(request.messageType); it != m_script.end()) replies = it->second;
    }
    if (replies) return replies(request);
    return {answered(ServiceAnswer{1, "no answer scripted for " + std::to_string(request.messageType)})};
}
