// Credentials inside stored option documents: the job options of sub-tasks
// and the dynamic content of virtual-server subclients. Documents are walked
// through their class definitions, whatever their structure; only those in
// which a credential was replaced are encoded and written again. Passwords
// are opened only to compare: what is written keeps its stored form, and a
// new password given in clear is stored sealed.

#include "Db/Cursor/TMGetTaskNSubtaskname.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/TM_SubTaskXMLOptions.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/SecurityCredentials.h"
#include "db/wrappers/TableWrapper.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/entity/rows/CredentialDocumentRows.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/password/KZPassword.h"
#include "security/credentials/PlainText.h"
#include "security/credentials/SecurityCredentialsHandlers.h"

#include <openssl/crypto.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace Credentials = Common::UserPasswordFields;

constexpr int kPlainPassword = 1, kStoredPassword = 5;
constexpr size_t kPlainCapacity = 2048;

void logDbError(const char* tag, const char* line, int status, const std::string& text) {
    EvDebug::Error(tag, line, status, text.c_str());
}

using CredentialDocumentRows::StoredDocument;

// The documents one read answers: 0, or the database's code, logged.
template <class Read>
int readDocuments(const char* tag, DBtran* tran, Read read, std::vector<StoredDocument>& documents) {
    std::string error;
    if (long status = read(tran, documents, error)) {
        logDbError(tag, "DB ErrorCode[%d] ErrorString[%s].", static_cast<int>(status), error);
        return static_cast<int>(status);
    }
    return 0;
}

// The walked document encoded and stored in `column` of the where clause
// set on `row`; 0, the encoder's failure as Msg::GUIMSG_XML_SERIAL_FAILED_ERR, or the database code.
template <class Table, class Row>
int storeDocument(const char* tag, TableWrapper<Table, Row>& row, const char* assignment, const FkMessageBase& document,
                  const char* updateFailedLine, int id) {
    std::string encoded;
    if (int rc = document.serialize(encoded, false)) {
        EvDebug::Error(tag, "Error [%d] returned from serialize", rc);
        return static_cast<int>(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
    }
    if (int status = row.rowUpdate(assignment, encoded)) {
        EvDebug::Error(tag, updateFailedLine, id);
        return status;
    }
    return 0;
}

void addLine(EvGuiAudit& audit, unsigned long messageId, const std::string& text) {
    EvMessageContainer line;
    line.SetMessageID(static_cast<int>(messageId), true);
    line << text;
    audit.addGUIAuditParam(line, 0, 0, nullptr, nullptr);
}

// One line per field identifier, in ascending order; true when one was added.
bool addFieldLines(EvGuiAudit& audit, const std::set<unsigned long>& fieldIds) {
    for (unsigned long id : fieldIds) addLine(audit, Msg::AuditCredentialsChangedInField, std::to_string(id));
    return !fieldIds.empty();
}

// The new credentials as they are written into documents: a password given
// in clear is sealed first.
Common::UserPassword storedCopy(const Common::UserPassword& credentials) {
    Common::UserPassword copy = credentials;
    const FkProtectedText& password = credentials.getpstringobjectByRef(Credentials::password);
    if (password.encryptionType == kPlainPassword && !password.value.empty())
        copy.setpstringobject(Credentials::password, FkProtectedText{sealPassword(password.value), kStoredPassword});
    return copy;
}

}  // namespace

bool SecurityCredentialsHandlers::DecryptPassword(const std::string& stored, std::string& plain) {
    if (stored.empty()) return false;
    char buffer[kPlainCapacity] = {};
    unsigned long capacity = kPlainCapacity - 1;
    const bool opened = KZPassword().decrypt(stored.c_str(), buffer, &capacity) != 0;
    if (opened)
        plain.assign(buffer, capacity);
    else
        EvDebug::Error("EvAppMgr::DecryptPassword", "Decrypting passwword failed %zu ", static_cast<size_t>(capacity));
    OPENSSL_cleanse(buffer, sizeof buffer);
    return opened;
}

namespace {

// The plain text of a password field: as it is when plain, else opened.
bool plainOf(SecurityCredentialsHandlers& manager, const FkProtectedText& password, PlainText& plain) {
    if (password.encryptionType == kPlainPassword || password.value.empty()) {
        plain.text = password.value;
        return true;
    }
    return manager.DecryptPassword(password.value, plain.text);
}

// A Common::UserPassword that holds the old credentials takes the new user
// name and password; its other fields stay.
bool testAndReplace(SecurityCredentialsHandlers& manager, FkMessageBase& stored,
                    const Common::UserPassword& oldCredentials, const Common::UserPassword& newCredentials) {
    if (stored.getstringByRef(Credentials::userName) != oldCredentials.getstringByRef(Credentials::userName))
        return false;
    PlainText storedPlain, oldPlain;
    if (!plainOf(manager, stored.getpstringobjectByRef(Credentials::password), storedPlain) ||
        !plainOf(manager, oldCredentials.getpstringobjectByRef(Credentials::password), oldPlain) ||
        storedPlain.text != oldPlain.text)
        return false;
    stored.setstring(Credentials::userName, newCredentials.getstringByRef(Credentials::userName));
    stored.setpstringobject(Credentials::password, newCredentials.getpstringobjectByRef(Credentials::password));
    return true;
}

}  // namespace

int SecurityCredentialsHandlers::changeCredentials(Common::UserPassword* oldCredentials,
                                                   Common::UserPassword* newCredentials, FkMessageBase& message,
                                                   const _ClassDef*& classDef, bool& changed,
                                                   std::set<unsigned long>& fieldIds, unsigned long fieldId) {
    if (!classDef) return 1;
    const uint32_t tag = message.getTagID();
    for (int position = 0; position < classDef->getFieldCount(); ++position) {
        const FieldDef& field = classDef->getField(position);
        if (!message.isSet(field.getPosition(), tag, field.getFieldKey())) continue;
        const FieldDataType type = field.getDataType();
        bool replaced = false;
        if (XMLDecoder::isListType(type)) {
            if (std::vector<FkMessageBase>* elements = XMLDecoder::ReadFromList(message, field)) {
                for (FkMessageBase& element : *elements) {
                    const _ClassDef* elementDef = XMLDecoder::GetClassDef(element);
                    changeCredentials(oldCredentials, newCredentials, element, elementDef, changed, fieldIds,
                                      field.getFieldId());
                }
            }
        } else if (XMLDecoder::isPrimitive(type)) {
            replaced = type == FieldDataType::Password && tag == oldCredentials->getTagID() &&
                       testAndReplace(*this, message, *oldCredentials, *newCredentials);
        } else if (FkMessageBase* nested = field.getFieldAddrResolved(message)) {
            const _ClassDef* nestedDef = XMLDecoder::GetClassDef(*nested);
            if (changeCredentials(oldCredentials, newCredentials, *nested, nestedDef, changed, fieldIds,
                                  field.getFieldId()))
                return 1;
        }
        if (replaced) {
            changed = true;
            if (fieldId != 0) fieldIds.insert(fieldId);
        }
    }
    return 0;
}

long SecurityCredentialsHandlers::updateTasksCredentials(Common::UserPassword* oldCredentials,
                                                         Common::UserPassword* newCredentials, DBtran* tran,
                                                         std::string&, bool& changed, EvGuiAudit& audit,
                                                         bool& audited) {
    const char* tag = "EvAppMgr::updateTasksCredentials";
    // Every sub-task's options in one statement; only those that change are written.
    std::vector<StoredDocument> documents;
    if (int status = readDocuments(tag, tran, CredentialDocumentRows::subTaskJobOptions, documents)) return status;
    Common::UserPassword replacement = storedCopy(*newCredentials);
    for (const StoredDocument& document : documents) {
        const int subTask = document.id;
        const std::optional<std::string>& text = document.text;
        if (!text) continue;
        TMMsg::JobOption options;
        std::string reason;
        if (int rc = ConstructObject(options.getTagID(), *text, options, reason)) {
            EvDebug::Error(tag, "Unable to construct TMMsg::Tag_JobOption object for subTaskId [%d]", subTask);
            return rc;
        }
        std::set<unsigned long> fieldIds;
        bool replaced = false;
        const _ClassDef* classDef = XMLDecoder::GetClassDef(options);
        if (int rc = changeCredentials(oldCredentials, &replacement, options, classDef, replaced, fieldIds, 0)) {
            EvDebug::Error(tag, "Unable to change credentials for subTaskId [%d]", subTask);
            return rc;
        }
        if (!replaced) continue;
        EvDebug::Debug(tag, "Changing passwords for subTaskId [%d]", subTask);
        changed = true;
        TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> row(tag, tran);
        row.setWhere("subTaskId = %d", subTask);
        if (int status = storeDocument(tag, row, "xmlValue='%s'", options,
                                       "Unable to update credentials for subTaskId [%d]", subTask))
            return status;
        EvDebug::DebugLvl(tag, 8, "Updated the job options of subTaskId [%d]", subTask);

        TMGetTaskNSubtaskname names(tran);
        names.setValues(subTask);
        if (getOneRow(&names, false, -1, 0) != 0) continue;
        const std::string taskName = names.getDataPtr()->taskName, subtaskName = names.getDataPtr()->subtaskName;
        if (taskName.empty() && subtaskName.empty()) {
            EvDebug::DebugLvl(tag, 8, "Not pushing modified information into Audit trail for subTaskId [%d]", subTask);
            continue;
        }
        if (!taskName.empty()) addLine(audit, Msg::AuditTaskName, taskName);
        if (!subtaskName.empty()) addLine(audit, Msg::AuditSubtaskName, subtaskName);
        addFieldLines(audit, fieldIds);
        audited = true;
    }
    return 0;
}

long SecurityCredentialsHandlers::updateVMDynamicContentCredentials(Common::UserPassword* oldCredentials,
                                                                    Common::UserPassword* newCredentials, DBtran* tran,
                                                                    std::string&, bool& changed, EvGuiAudit& audit,
                                                                    bool& audited) {
    const char* tag = "EvAppMgr::updateVMDynamicContentCredentials";
    // Every subclient's current dynamic content (its first live row) in one statement.
    std::vector<StoredDocument> documents;
    if (int status = readDocuments(tag, tran, CredentialDocumentRows::subclientDynamicContents, documents))
        return status;
    Common::UserPassword replacement = storedCopy(*newCredentials);
    for (const StoredDocument& document : documents) {
        const int subclient = document.id;
        const std::optional<std::string>& text = document.text;
        if (!text) continue;
        VirtualServer::VMSubClientEntity content;
        if (int rc = content.unserialize(*text)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize", rc);
            return rc;
        }
        std::set<unsigned long> fieldIds;
        bool replaced = false;
        const _ClassDef* classDef = XMLDecoder::GetClassDef(content);
        if (int rc = changeCredentials(oldCredentials, &replacement, content, classDef, replaced, fieldIds, 0)) {
            EvDebug::Error(tag, "Unable to change credentials for subclientId [%d]", subclient);
            return rc;
        }
        if (!replaced) continue;
        EvDebug::Debug(tag, "Changing passwords for sublientId [%d]", subclient);
        changed = true;
        TableWrapper<APP_SubClientProp, APP_SubClientProp_t> row(tag, tran);
        row.setWhere("componentNameId = %d and attrName = 'Virtual Server Dyanimc Content' and modified = 0",
                     subclient);
        if (int status = storeDocument(tag, row, "attrVal='%s'", content,
                                       "Unable to update credentials for subclientId [%d]", subclient))
            return status;
        EvDebug::DebugLvl(tag, 8, "Updated the dynamic content of subclientId [%d]", subclient);
        if (addFieldLines(audit, fieldIds)) audited = true;
    }
    return 0;
}
