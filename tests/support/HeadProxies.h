#pragma once
// Head proxies of replication pairs: one scripted replication service per
// host name, all written into one client directory (the local settings
// file). A head without an entry cannot be reached.

#include "platform/services/BlrCtrl.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HeadProxies {
public:
    // `reachable`: the heads that answer.
    HeadProxies(const std::string& settingsFile, const std::vector<std::string>& reachable) {
        std::ofstream out(settingsFile);
        out << "[ClientMachines]\n";
        for (const std::string& host : reachable) {
            auto& peer = m_peers[host] = std::make_unique<ClientPeer>();
            for (unsigned long type : {BlrCtrl::kPairOperation, BlrCtrl::kApplyConfig, BlrCtrl::kWorkflow})
                peer->on(static_cast<uint32_t>(type), {status(type, 0)});
            out << host << " = 127.0.0.1:" << peer->port() << "\n";
        }
        out.close();
        KZPlatformInfo::setSettingsFile(settingsFile);
    }

    ClientPeer& peer(const std::string& host) { return *m_peers.at(host); }

    // The service's answer to a request of `type`: its status and reason.
    static PeerReply status(unsigned long type, uint32_t value, const std::string& reason = "") {
        return ClientPeer::single(static_cast<uint32_t>(type + 1),
                                  ClientPeer::be32(value) + reason + std::string(1, '\0'));
    }
    // The pair operations a head received, as (pair id, operation).
    std::vector<std::pair<uint32_t, uint32_t>> pairOps(const std::string& host) const {
        return received(host, BlrCtrl::kPairOperation);
    }
    // The workflow steps a head received, as (pair id, step).
    std::vector<std::pair<uint32_t, uint32_t>> workflows(const std::string& host) const {
        return received(host, BlrCtrl::kWorkflow);
    }
    static uint32_t be32At(const std::string& bytes, size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }

private:
    // The first two numbers of each message of `type` the head received.
    std::vector<std::pair<uint32_t, uint32_t>> received(const std::string& host, unsigned long type) const {
        std::vector<std::pair<uint32_t, uint32_t>> numbers;
        for (const PeerMessage& message : m_peers.at(host)->received())
            if (message.messageType == type && message.payload.size() >= 8)
                numbers.emplace_back(be32At(message.payload, 0), be32At(message.payload, 4));
        return numbers;
    }

    std::map<std::string, std::unique_ptr<ClientPeer>> m_peers;
};
