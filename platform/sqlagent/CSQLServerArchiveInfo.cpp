// The SQL Server agent's answers to database archiving: the request goes to
// the agent of the client its source entity names, as XML.

#include "msg/KzEntities.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <memory>

namespace {

constexpr int kNotAnswered = -1;

unsigned long clientOf(const std::string& xml) {
    KzXMLContextInfo context;
    std::unique_ptr<FkMessageBase> request(XMLDecoder().unSerialize(xml, &context));
    if (!request) return 0;
    auto* entity = request->getObjectAccessor<KzEntities::GenericEntity>(false, 1, 1);
    return entity ? static_cast<unsigned long>(entity->getint64(KzEntities::GenericEntityFields::clientId)) : 0;
}

}  // namespace

int CSQLServerDll::GetArchiveInfo(std::string& xml) {
    m_error.clear();
    const unsigned long clientId = clientOf(xml);
    if (!clientId) {
        m_error = "The database archiving request names no client";
        return kNotAnswered;
    }
    std::string message;
    ClientStatusExchange::appendText(message, xml);
    uint32_t status = 0;
    std::string rest;
    if (!SqlAgentPeer::ask(clientId, kArchiveInfo, std::move(message), status, rest, m_error)) return kNotAnswered;
    if (status != 0) {
        m_error = "The SQL Server agent of client [" + std::to_string(clientId) + "] answered status " +
                  std::to_string(status);
        return static_cast<int>(status);
    }
    if (rest.size() < 4) {
        m_error = "The SQL Server agent of client [" + std::to_string(clientId) + "] sent no answer";
        return kNotAnswered;
    }
    const uint32_t length = static_cast<uint32_t>(static_cast<unsigned char>(rest[0])) << 24 |
                            static_cast<uint32_t>(static_cast<unsigned char>(rest[1])) << 16 |
                            static_cast<uint32_t>(static_cast<unsigned char>(rest[2])) << 8 |
                            static_cast<unsigned char>(rest[3]);
    if (rest.size() - 4 < length) {
        m_error = "The SQL Server agent of client [" + std::to_string(clientId) + "] sent a short answer";
        return kNotAnswered;
    }
    xml.assign(rest, 4, length);
    return 0;
}
