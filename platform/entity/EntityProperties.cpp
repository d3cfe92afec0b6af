#include "platform/entity/EntityProperties.h"

#include "msg/App.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/WorkQueue.h"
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

// The work item is a row of the service's transaction (the caller's when it
// gave one), so it goes only when that commits.
int EntityProperties::AddClientToWorkQueue(int token, unsigned long clientId, int flags, const std::string& details) {
    if (CWorkQueueRequest::SubmitWorkQueueRequest(token, clientId, 0, details, nullptr, (flags & 1) != 0,
                                                  (flags & 2) != 0, (flags & 4) != 0) == 1)
        return 0;
    m_errorCode = kEntityNoStore;
    m_errorMessage = "The client update could not be queued for client " + std::to_string(clientId) + ".";
    return static_cast<int>(m_errorCode);
}

int EntityProperties::MarkVMBackupSetsAsDeleted(unsigned long clientId, unsigned long instanceId,
                                                unsigned long backupSetId) {
    std::vector<DbRow> children;
    std::string error;
    long status = dbQuery(m_tran,
                          "SELECT DISTINCT V.ChildBackupSetId FROM APP_VMBackupSet V WHERE V.ParentBackupSetId IN "
                          "(SELECT backupSet FROM APP_Application WHERE clientId = ?1 AND instance = ?2 "
                          "AND (?3 = 0 OR backupSet = ?3)) ORDER BY 1",
                          {clientId, instanceId, backupSetId}, &children, &error);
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

int EntityProperties::unavailable(const char* operation) {
    m_errorCode = EntityAccess::unavailable(m_errorMessage, operation);
    return static_cast<int>(m_errorCode);
}
