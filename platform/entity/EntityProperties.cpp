#include "platform/entity/EntityProperties.h"

#include "msg/App.h"
#include "platform/entity/EntityAccess.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/GenericResponse.h"

namespace {
const char* const kTranTag = "LibConfigApp";
}

EntityProperties::EntityProperties() : EntityProperties(0, 0, false, nullptr) {}

EntityProperties::EntityProperties(unsigned long userId, unsigned long localeId, bool constructorFlag, DBtran* tran)
    : m_errorCode(0),
      m_userId(userId),
      m_localeId(localeId),
      m_constructorFlag(constructorFlag),
      m_tranWrapper(tran, kTranTag) {
    std::string error;
    m_errorCode = m_tranWrapper.ensureTran(&error);
    m_tran = m_tranWrapper;
}

EntityProperties::~EntityProperties() = default;

int EntityProperties::dumpResponse(std::string& response, FkMessageBase* message, bool binary, BinaryBuffer* buffer) {
    App::GenericResp generic;
    if (!message) {
        setGenericResponse(generic, m_errorCode, &m_errorMessage);
        message = &generic;
    }
    if (binary && buffer) return message->SerializeBinary(*buffer);
    return message->serialize(response);
}

int EntityProperties::dumpResponseXML(std::string& response, FkMessageBase* message, BinaryBuffer* buffer) {
    return dumpResponse(response, message, false, buffer);
}

void EntityProperties::clear() {
    m_errorCode = 0;
    m_errorMessage.clear();
}

int EntityProperties::GenerateAuditAlert(std::string, std::string, KzEntities::EntityType, int, std::string) {
    return unavailable("EntityProperties::GenerateAuditAlert");
}

long EntityProperties::getErrorCode() { return m_errorCode; }

std::string EntityProperties::getErrorMessage() { return m_errorMessage; }

int EntityProperties::SendAlertForSecurityFailure(std::string, int, int, int, int, int) {
    return unavailable("EntityProperties::SendAlertForSecurityFailure");
}

int EntityProperties::AddClientToWorkQueue(int, unsigned long, int, const std::string&) {
    return unavailable("EntityProperties::AddClientToWorkQueue");
}

int EntityProperties::MarkVMBackupSetsAsDeleted(unsigned long, unsigned long, unsigned long) {
    return unavailable("EntityProperties::MarkVMBackupSetsAsDeleted");
}

int EntityProperties::unavailable(const char* operation) {
    m_errorCode = EntityAccess::unavailable(m_errorMessage, operation);
    return static_cast<int>(m_errorCode);
}
