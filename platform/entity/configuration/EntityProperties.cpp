#include "platform/entity/configuration/EntityProperties.h"

#include "msg/App.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/VmBackupSetRows.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLEncoder.h"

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

bool EntityProperties::SubmitWorkQueueForNFSConfigurationChange(unsigned long clientId, unsigned long subclientId,
                                                                int operationType, bool notifyNow,
                                                                FkMessageBase& entity, std::string* error) {
    constexpr unsigned long kServerClient = 2;
    std::string text;
    if (int rc = XMLEncoder().serialize(entity, text, true)) {
        if (error) *error = "The entity could not be encoded [" + std::to_string(rc) + "]";
        return false;
    }
    const std::string details = "<NfsConfigurationChange operationType=\"" + std::to_string(operationType) + "\">" +
                                text + "</NfsConfigurationChange>";
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kNfsConfigurationChangeToken, clientId ? clientId : kServerClient,
                                                  subclientId, details, nullptr, notifyNow, false, false) != 1) {
        if (error)
            *error =
                "The NFS configuration change of subclient [" + std::to_string(subclientId) + "] could not be queued.";
        return false;
    }
    if (commitOwn() != 0) {
        if (error) *error = m_errorMessage;
        return false;
    }
    return true;
}

int EntityProperties::AddClientToWorkQueue(int token, unsigned long clientId, int flags, const std::string& details) {
    if (m_errorCode) return static_cast<int>(m_errorCode);
    if (CWorkQueueRequest::SubmitWorkQueueRequest(token, clientId, static_cast<unsigned long>(flags), details, nullptr,
                                                  false, false, false) != 1) {
        m_errorCode = kEntityNoStore;
        m_errorMessage = "The client update [" + std::to_string(token) + "] for client [" + std::to_string(clientId) +
                         "] could not be queued.";
        return static_cast<int>(m_errorCode);
    }
    std::string error;
    if (long rc = m_tranWrapper.commitIfOwnTran(&error)) {
        m_errorCode = rc;
        m_errorMessage = error;
    }
    return static_cast<int>(m_errorCode);
}

int EntityProperties::MarkVMBackupSetsAsDeleted(unsigned long clientId, unsigned long instanceId,
                                                unsigned long backupSetId) {
    std::vector<DbRow> children;
    std::string error;
    long status = VmBackupSetRows::children(clientId, instanceId, backupSetId, children, m_tran, error);
    for (const DbRow& child : children) {
        if (status) break;
        BackupSet backupSet(static_cast<unsigned long>(child[0].asInt64()));
        status = backupSet.setDeleted(m_tran);
        if (!status) status = backupSet.update(m_tran);
        if (status) error = backupSet.getErrorString(static_cast<int>(status));
    }
    if (status) {
        m_errorCode = status;
        m_errorMessage = error;
    }
    return static_cast<int>(status);
}

int EntityProperties::failWith(int code, const std::string& text) {
    m_errorCode = code;
    m_errorMessage = text;
    return code;
}

int EntityProperties::commitOwn() {
    std::string error;
    if (long rc = m_tranWrapper.commitIfOwnTran(&error)) return failWith(static_cast<int>(rc), error);
    return 0;
}

int EntityProperties::unavailable(const char* operation) {
    m_errorCode = EntityAccess::unavailable(m_errorMessage, operation);
    return static_cast<int>(m_errorCode);
}
