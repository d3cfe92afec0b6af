// One array entry saved by the server database's procedure, around which
// this turns every password into its stored form, serialises edits of the
// entry with a named lock, finds a new entry's id, keeps its credential
// association in step and audits the change.

#include "topology/arrays/ArraySave.h"

#include "Db/Proc/MM_SMGetArrayControllers.h"
#include "Db/Proc/MM_SMXMLSetArrayDetails.h"
#include "Db/Tbl/SMControlHost.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/PasswordWrapper.h"
#include "framework/XmlErrors.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/thread/FXNamedMutex.h"
#include "topology/arrays/ArrayCopies.h"
#include "topology/arrays/ArraySaveAudit.h"
#include "topology/arrays/ArrayServices.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTag = "setArrayDetails";
constexpr int kStorageArrayEntity = 153;
constexpr int kAddOperation = 0x540002A9, kEditOperation = 0x540002AB;
constexpr long kEncryptFailed = 100, kAddedNotFound = 1;
constexpr int kNoMoreRows = 100, kPasswordValue = 12;
constexpr const char* kEmptyPassword = "3";

namespace R = EVGui::MMSMSetArrayDetailsReqFields;
namespace I = EVGui::MMSMArrayInfoFields;
namespace N = EVGui::IdNameFields;
namespace Account = Common::UserPasswordFields;

long fail(std::string& error, std::string text, long code) {
    error = std::move(text);
    EvDebug::Debug(kTag, "%s", error.c_str());
    return code;
}

std::string configureFailedText() { return EvEvent().evPrintf(Msg::ArrayNotConfiguredCheck); }

// The stored form of the plain password of a login into its field; false
// when it cannot be encrypted. The plain text is cleared.
bool storePassword(FkMessageBase& login) {
    FkProtectedText plain = login.getpstringobject(Account::password.pos, Account::password.num);
    FkProtectedText stored;
    if (plain.value.empty()) {
        stored.value = kEmptyPassword;
    } else {
        PasswordWrapper wrapper(plain.value);
        const char* sealed = wrapper.strongEncrypt();
        OPENSSL_cleanse(plain.value.data(), plain.value.size());
        if (!sealed) return false;
        stored.value = sealed;
    }
    login.setpstringobject(Account::password, stored);
    return true;
}

// The edit lock of one entry, taken when asked and released on every path.
class EntryLock {
public:
    EntryLock(int controlHostId, std::string arrayName)
        : m_mutex(lockName(controlHostId)), m_arrayName(std::move(arrayName)) {}
    ~EntryLock() {
        if (!m_taken) return;
        EvDebug::DebugLvl(kTag, 10, "UnSetting lock for editing array[%s]. ", m_arrayName.c_str());
        m_mutex.Unlock();
    }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;
    void take() {
        EvDebug::DebugLvl(kTag, 10, "Setting lock for editing array[%s]. ", m_arrayName.c_str());
        m_mutex.Lock();
        m_taken = true;
    }

private:
    static std::string lockName(int controlHostId) {
        char name[32];
        std::snprintf(name, sizeof name, "SMControlHost_%d", controlHostId);
        return name;
    }
    FXNamedMutex m_mutex;
    std::string m_arrayName;
    bool m_taken = false;
};

// The credential behind an association: 0, or the library's code with the
// failing step's log line.
struct CredentialTexts {
    const char* idFailed;
    const char* nameFailed;
    const char* errorText;
};
constexpr CredentialTexts kBeforeCredential{"Failed to get Credential Id for AssocId[%d] for Array name[%s]",
                                            "Failed to get Credential name for CredentialId[%d] for Array name[%s]",
                                            "Failed to update Array Details"};
constexpr CredentialTexts kAfterCredential{"Failed to get credential Id for assoc Id [%d] for array name [%s]",
                                           "Failed to get credential name for credential Id [%d] for array name [%s]",
                                           "Failed to set array details"};

long credentialOf(int assocId, const std::string& displayName, const CredentialTexts& texts, int& credentialId,
                  std::string& name, std::string& error) {
    CredentialMgrHelper credentials;
    int entityId = 0, entityType = 0;
    if (int rc = credentials.getCredentialIdFromAssocIdForEntity(assocId, credentialId, entityId, entityType)) {
        EvDebug::DebugLvl(kTag, 1, texts.idFailed, assocId, displayName.c_str());
        error = texts.errorText;
        return rc;
    }
    if (int rc = credentials.getCredentialNameForId(credentialId, name)) {
        EvDebug::DebugLvl(kTag, 1, texts.nameFailed, credentialId, displayName.c_str());
        error = texts.errorText;
        return rc;
    }
    return 0;
}

// The access nodes of an entry, in name order: 0, or a row's error code.
long accessNodesOf(int controlHostId, const char* which, const std::string& displayName, const char* errorText,
                   AccessNodes& nodes, std::string& error, DBtran* tran) {
    MM_SMGetArrayControllers query(tran);
    query.setValues(controlHostId, 0, 0, 0, 0, 0, "");
    int count = 0, rc = 0;
    while ((rc = getNextRow(&query, &count, -1, 0)) == 0) {
        const MM_SMGetArrayControllers_t& row = *query.getDataPtr();
        if (row.o_ErrorCode > 0) {
            EvDebug::DebugLvl(kTag, 1,
                              "Error in setting array details. Failed to get %s array access nodes for array [%s] "
                              "with error [%d:%s]",
                              which, displayName.c_str(), row.o_ErrorCode, row.o_ErrorMsg);
            error = errorText;
            return row.o_ErrorCode;
        }
        if (row.o_ArrayControllerId >= 1) nodes[row.o_ClientName] = row.o_Options;
    }
    // A read that breaks off would audit the nodes it missed as added or removed.
    if (rc != kNoMoreRows) {
        EvDebug::Error(kTag, "Failed to read the %s array access nodes for array [%s]: %s", which, displayName.c_str(),
                       query.getErrorStr(rc).c_str());
        error = errorText;
        return rc;
    }
    return 0;
}

// The stored forms of the request's passwords and the header's user.
long prepareRequest(EVGui::MMSMSetArrayDetailsReq& request, bool added, unsigned long userId, std::string& error) {
    FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    FkMessageBase& login = *info.getObjectAccessor(true, I::userPassword);
    const bool usesCredential =
        info.getObjectAccessor(true, I::credential)->getint64(KzEntities::CredentialEntityFields::credentialId) > 0;
    if (!usesCredential && (added || info.getint64(I::passwordChanged) != 0) && !storePassword(login))
        return fail(error, "Error encrypting password", kEncryptFailed);
    if (usesCredential) {
        login.setpstringobject(Account::password, FkProtectedText{kEmptyPassword, 1});
        login.setstring(Account::userName, "");
    }
    request.getObjectAccessor(true, R::header)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(userId));
    return 0;
}

// Password values take their stored form as their text; the plain text is
// cleared.
long storeConfigPasswords(EVGui::MMSMSetArrayDetailsReq& request, std::string& error) {
    namespace C = EVGui::MMSMConfigFields;
    auto* configs = request.getObjectAccessor(true, R::snapConfigs)
                        ->getlistobject<EVGui::MMSMConfig>(EVGui::MMSMConfigsFields::configs, false);
    if (!configs) return 0;
    for (EVGui::MMSMConfig& config : *configs) {
        if (config.getint64(C::valueType) != kPasswordValue || config.getint64(C::modified) == 0) continue;
        FkMessageBase& value = *config.getObjectAccessor(true, C::userPassword);
        if (!storePassword(value)) return fail(error, "Error encrypting password", kEncryptFailed);
        config.setstring(C::value, value.getpstringobject(Account::password.pos, Account::password.num).value);
        value.setpstringobject(Account::password, FkProtectedText{});
    }
    return 0;
}

// Runs the procedure: 0, or its failure's code and text.
long runProcedure(EVGui::MMSMSetArrayDetailsReq& request, const std::string& displayName, std::string& error,
                  DBtran* tran) {
    std::string xml;
    request.serialize(xml);
    SprocWrapper<MM_SMXMLSetArrayDetails, MM_SMXMLSetArrayDetails_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(xml.c_str());
    OPENSSL_cleanse(xml.data(), xml.size());
    std::string document;
    if (int rc = procedure.getXMLFromCursor(document, &error, false, true)) {
        EvDebug::DebugLvl(kTag, 1, "Failed to configure array[%s]. DB Err[%d:%s] Exiting...", displayName.c_str(), rc,
                          error.c_str());
        error = configureFailedText();
        return rc;
    }
    KZGui::GenericResp answer;
    if (answer.unserialize(document) != 0) return fail(error, kUnserializeFailedText, kXmlUnserializeFailed);
    if (long rc = genericResponseCode(answer, &error)) {
        EvDebug::DebugLvl(kTag, 1, "Failed to configure array[%s]. Err[%d:%s] Exiting...", displayName.c_str(),
                          static_cast<int>(rc), error.c_str());
        return rc;
    }
    EvDebug::DebugLvl(kTag, 1, "Completed configuration of array[%s]", displayName.c_str());
    return 0;
}

// The id of the entry just added, found as it was stored.
int addedEntryId(FkMessageBase& info, const std::string& arrayName, DBtran* tran) {
    SMControlHost_t found;
    const std::string vendor = info.getObjectAccessor(true, I::vendor)->getstring(N::name);
    if (!arrayName.empty() && vendor == "NetApp" && IsMultiSiteEnabled())
        SMControlHostDB::getInfoByArrayIdAndUniqueId(arrayName, info.getstring(I::uniqueIdentifier), found, tran);
    else if (!arrayName.empty())
        SMControlHostDB::getInfoByArrayId(arrayName, found, tran);
    else
        SMControlHostDB::getInfoByHostName(info.getstring(I::controlHost), found, tran);
    return found.ControlHostId;
}

// Keeps the entry's credential association in step with the request.
long updateCredentialAssociation(int controlHostId, int requested, int assocId, int storedCredential,
                                 const std::string& arrayName, std::string& error, DBtran* tran) {
    CredentialMgrHelper credentials;
    if (requested <= 0 && assocId <= 0) return 0;
    if (requested > 0 && assocId > 0 && storedCredential == requested) return 0;
    const std::string deleteFailed =
        "Failed to delete association Id [" + std::to_string(assocId) + "] for array [" + arrayName + "]";
    const std::string updateFailed = "Failed to update association Id for array [" + arrayName + "]";
    if (requested <= 0) {
        if (int rc = credentials.deleteAssocIdForEntity(assocId, controlHostId, kStorageArrayEntity, tran))
            return fail(error, deleteFailed, rc);
        if (int rc = SMControlHostDB::updateCredentialAssocId(controlHostId, -1, tran))
            return fail(error, updateFailed, rc);
        return 0;
    }
    if (assocId > 0)
        if (int rc = credentials.deleteAssocIdForEntity(assocId, 0, 0, tran)) return fail(error, deleteFailed, rc);
    int created = 0;
    if (int rc = credentials.setAssocIdforEntity(created, requested, controlHostId, kStorageArrayEntity, tran))
        return fail(error,
                    "Failed to create association Id for array [" + arrayName + "] for credential Id [" +
                        std::to_string(requested) + "]",
                    rc);
    if (int rc = SMControlHostDB::updateCredentialAssocId(controlHostId, created, tran))
        return fail(error, updateFailed, rc);
    return 0;
}

}  // namespace

long setArrayDetails(ArrayClientDetails& details, std::string& error, unsigned long userId, DBtran* tran) {
    EVGui::MMSMSetArrayDetailsReq request;
    copyFromStructToXML(request, &details);
    FkMessageBase& info = *request.getObjectAccessor(true, R::arrayInfo);
    FkMessageBase& array = *info.getObjectAccessor(true, I::array);
    const int requestedId = static_cast<int>(array.getint64(N::id));
    const std::string arrayName = array.getstring(N::name);
    const std::string displayName = arrayName.empty() ? info.getstring(I::controlHost) : arrayName;
    const bool added = request.getint64(R::arrayAdd) != 0;
    const int requestedCredential = static_cast<int>(
        info.getObjectAccessor(true, I::credential)->getint64(KzEntities::CredentialEntityFields::credentialId));
    EvDebug::DebugLvl(kTag, 1, "Configuring Array entities for [%s]", displayName.c_str());
    EntryLock lock(requestedId, arrayName);

    // An edit of an entry that is not stored fails here, before any lock.
    SMControlHost_t before;
    int rc = requestedId ? SMControlHostDB::getInfo(requestedId, before, tran) : 0;
    if (rc == 0 && requestedId && before.ControlHostId == 0) rc = kNoMoreRows;
    if (rc) return fail(error, "Failed to get array info from db for array [" + arrayName + "]", rc);
    std::string beforeCredential;
    int beforeCredentialId = 0;
    if (before.CredentialId > 0)
        if (long rc = credentialOf(before.CredentialId, displayName, kBeforeCredential, beforeCredentialId,
                                   beforeCredential, error))
            return rc;
    AccessNodes beforeNodes;
    if (!added)
        if (long rc = accessNodesOf(requestedId, "old", displayName, "Failed to edit array details.", beforeNodes,
                                    error, tran))
            return rc;
    if (long rc = prepareRequest(request, added, userId, error)) return rc;
    if (!added) lock.take();
    EvDebug::DebugLvl(kTag, 10, "Input to stored procedure: [%s]", request.logXML().c_str());
    if (long rc = storeConfigPasswords(request, error)) return rc;
    if (long rc = runProcedure(request, displayName, error, tran)) return rc;

    const int id = requestedId ? requestedId : addedEntryId(info, arrayName, tran);
    if (id == 0) {
        EvDebug::DebugLvl(kTag, 1, "Added array not found [%s]. Exiting...", displayName.c_str());
        error = configureFailedText();
        return kAddedNotFound;
    }
    if (long rc = updateCredentialAssociation(id, requestedCredential, before.CredentialId, beforeCredentialId,
                                              arrayName, error, tran))
        return rc;

    SMControlHost_t after;
    if ((rc = SMControlHostDB::getInfo(id, after, tran)) != 0)
        return fail(error, "Failed to get array info from db for array [" + arrayName + "]", rc);
    std::string afterCredential;
    int afterCredentialId = 0;
    if (after.CredentialId >= 1)
        if (long rc = credentialOf(after.CredentialId, displayName, kAfterCredential, afterCredentialId,
                                   afterCredential, error))
            return rc;
    AccessNodes afterNodes;
    if (long rc = accessNodesOf(id, "new", displayName, "Failed to set array details.", afterNodes, error, tran))
        return rc;
    details.arrayInfo.array.id = static_cast<uint32_t>(id);

    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(added ? kAddOperation : kEditOperation, static_cast<int>(userId));
    addArraySaveParams(audit, added, arrayName, {before, beforeCredential, std::move(beforeNodes)},
                       {after, afterCredential, std::move(afterNodes)});
    audit.guiAudit();
    error = added ? std::to_string(id) : "";
    return 0;
}
