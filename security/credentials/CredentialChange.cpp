// The stored-credential change: the options that hold the old credentials
// are rewritten here, the uses that the database keeps by AppCredPropsUpd,
// listed first and then changed. Everything commits together with the audit
// and the job-results work items, or nothing does. Plain passwords stay in
// memory only and are wiped after use.

#include "Db/Proc/AppCredPropsUpd.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/SecurityCredentials.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "security/credentials/PlainText.h"
#include "security/credentials/SecurityCredentialsHandlers.h"

#include <openssl/crypto.h>

#include <array>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetCredPropsUpd";
constexpr int kStrongForm = 5, kV5Form = 10, kPlainPassword = 1;
constexpr size_t kMaxPlainPassword = 263, kSealedCapacity = 255;
constexpr long kNothingUpdated = 100, kUseRefused = 0xA00015;
constexpr int kJobResultsDirectoryUpdate = 21;
constexpr std::array<const char*, 3> kJobResultsTexts = {"Password for Job Results Directory",
                                                         "User name for Job Results Directory",
                                                         "User name for Job Results Directory and user password"};

constexpr auto kSetCredPropsUpd =
    XmlFrame::generic(kTag)
        .owned()
        .onLayerFailure(kXmlAnsweredStepCodes)
        .lines(kDefaultLines.withInitialize("ErrorCode [%d] return from FkMessageBase::Initialize.")
                   .withDecode("ErrorCode [%d] returned from unserialize"));

namespace Request = GuiServer::ModifyCredsReqFields;
namespace Info = GuiServer::ModifyCredsInfoFields;
namespace Listed = GuiServer::ModifyCredsRespFields;
namespace Credentials = Common::UserPasswordFields;

bool isJobResultsText(std::string_view text) {
    for (const char* known : kJobResultsTexts)
        if (text == known) return true;
    return false;
}

// One request: its flags, the audit record and the answers read.
class CredentialChange {
public:
    CredentialChange(SecurityCredentialsHandlers& manager, XmlCall& call, GuiServer::ModifyCredsReq& request)
        : m_manager(manager), m_call(call), m_request(request), m_audit(call.tran) {}

    long run() {
        EvSecurityCheck& security = m_call.security;
        if (security.canManageRarazize(m_call.userId, security.getLocalHalvornId()) != 1) {
            EvDebug::Error(kTag, "User %ld does not have privileges to manage user credentials",
                           static_cast<long>(m_call.userId));
            m_call.event << "Manage User Credentials";
            m_call.text = m_call.event.evPrintf(Msg::NoCredentialManagementRight);
            return static_cast<long>(Msg::NoCredentialManagementRight);
        }
        EvDebug::DebugLvl(kTag, 6, "Received Credentials Updated Request for user[%ld]",
                          static_cast<long>(m_call.userId));
        auto* caller = m_request.getObjectAccessor<TMMsg::Record16>(true, Request::caller);
        caller->setint64(TMMsg::Record16Fields::localeId, static_cast<int64_t>(m_call.info->requestValue() >> 48));
        caller->setint64(TMMsg::Record16Fields::userId, static_cast<int64_t>(m_call.userId));
        auto* record = m_request.getObjectAccessor<GuiServer::ModifyCredsInfo>(true, Request::credentials);
        auto* oldCredentials = record->getObjectAccessor<Common::UserPassword>(true, Info::oldCredentials);
        auto* newCredentials = record->getObjectAccessor<Common::UserPassword>(true, Info::newCredentials);
        auditChange(*oldCredentials, *newCredentials);

        const bool listOnly = m_request.getint64(Request::listOnly) != 0;
        if (!listOnly) {
            if (long rc = m_manager.updateTasksCredentials(oldCredentials, newCredentials, m_call.tran, m_call.xml,
                                                           m_changed, m_audit, m_audited)) {
                EvDebug::Error(kTag, "Unable to update passwords for schedule options[%d]", static_cast<int>(rc));
                return serializeFailure();
            }
            if (long rc = m_manager.updateVMDynamicContentCredentials(oldCredentials, newCredentials, m_call.tran,
                                                                      m_call.xml, m_changed, m_audit, m_audited)) {
                EvDebug::Error(kTag, "Unable to update passwords for VMDynamic content [%d]", static_cast<int>(rc));
                return serializeFailure();
            }
        }
        protect(*record, *oldCredentials, Info::oldCredentials, Info::oldPasswordV5);
        protect(*record, *newCredentials, Info::newCredentials, Info::newPasswordV5);

        if (!listOnly) {
            m_request.setint64(Request::listOnly, 1);
            if (!procedurePass()) return 0;
            noteJobResultsChanges();
            m_request.setint64(Request::listOnly, 0);
        }
        if (!procedurePass()) return 0;
        raiseOutcome(listOnly);
        if (m_jobResults) submitJobResultsUpdates();
        if (m_audited) m_audit.guiAudit(0);
        return 0;
    }

private:
    void auditChange(const Common::UserPassword& oldCredentials, const Common::UserPassword& newCredentials) {
        m_audit.setGUIAuditOperation(static_cast<int>(Msg::CredentialsUpdateOperation),
                                     static_cast<int>(m_call.userId));
        const std::string_view oldName = oldCredentials.getstringByRef(Credentials::userName);
        const std::string_view newName = newCredentials.getstringByRef(Credentials::userName);
        if (oldName != newName) {
            EvMessageContainer line;
            line.SetMessageID(static_cast<int>(Msg::CredentialUserNameChanged), true);
            line << std::string(oldName) << std::string(newName);
            m_audit.addGUIAuditParam(line, 0, 0, nullptr, nullptr);
        }
        if (oldCredentials.getpstringobjectByRef(Credentials::password).value !=
            newCredentials.getpstringobjectByRef(Credentials::password).value) {
            EvMessageContainer line;
            line.SetMessageID(static_cast<int>(Msg::LockDataPasswordChanged), true);
            m_audit.addGUIAuditParam(line, 0, 0, nullptr, nullptr);
        }
    }

    long serializeFailure() {
        return m_call.answerFailure(kXmlSerializeFailed, m_call.event.evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR));
    }

    // The password of `credentials` in the strong form, and in the V5 form
    // as a record of its own in `v5Field`; a form that cannot be made leaves
    // its field as it was.
    void protect(GuiServer::ModifyCredsInfo& record, Common::UserPassword& credentials, const FkField& field,
                 const FkField& v5Field) {
        PlainText strong, v5;
        if (!EvExternal::plainTextOf(credentials.getpstringobjectByRef(Credentials::password), strong.text)) return;
        v5.text = strong.text;
        if (m_manager.CredsPassword(strong.text, kStrongForm)) {
            credentials.setpstringobject(Credentials::password, FkProtectedText{strong.text, kPlainPassword});
            record.setObjectAccessor(field, credentials);
        }
        if (m_manager.CredsPassword(v5.text, kV5Form)) {
            Common::UserPassword scratch;
            scratch.setpstringobject(Credentials::password, FkProtectedText{v5.text, kPlainPassword});
            record.setObjectAccessor(v5Field, scratch);
        }
    }

    // One run of the procedure with the request as it stands; false after
    // the failure was answered.
    bool procedurePass() {
        std::string encoded;
        if (int rc = m_request.serialize(encoded, false)) {
            EvDebug::Error(kTag, "Problems re-serializing XML request, errorCode[%d]", rc);
            serializeFailure();
            return false;
        }
        EvDebug::DebugLvl(kTag, 8, "Sending the credential change to AppCredPropsUpd");
        SprocWrapper<AppCredPropsUpd, AppCredPropsUpd_t> procedure(kTag, m_call.tran);
        procedure.getCursor()->setValues(encoded.c_str());
        OPENSSL_cleanse(encoded.data(), encoded.size());
        m_call.xml.clear();
        if (int status = procedure.getXMLFromCursor(m_call.xml, nullptr, false, true)) {
            EvDebug::Error(kTag, "Received error issuing request to DB [%s].", procedure.getErrorString().c_str());
            m_call.answerFailure(status, procedure.getErrorString());
            return false;
        }
        if (m_call.xml.empty()) {
            EvDebug::Error(kTag, "Returned string length == 0");
            m_call.answerFailure(kXmlUnserializeFailed, m_call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
            return false;
        }
        if (!readAnswer()) {
            EvDebug::Error(kTag, "The answer of AppCredPropsUpd does not decode.");
            m_call.answerFailure(kXmlUnserializeFailed, m_call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
            return false;
        }
        if (m_code == kNothingUpdated && m_changed) {
            const std::string text = m_call.event.evPrintf(Msg::CredentialsUpdatedInStoredOptions);
            EvDebug::DebugLvl(kTag, 6, "%s", text.c_str());
            App::GenericResp updated;
            SetGenericResp(updated, 0, text);
            m_call.respond(updated);
        }
        return true;
    }

    // The answer as a generic response; a listed answer also as the list.
    bool readAnswer() {
        if (App::GenericResp generic; generic.unserialize(m_call.xml) == 0) {
            m_code = genericResponseCode(generic, &m_text);
            m_listed = GuiServer::ModifyCredsResp();
            return true;
        }
        if (m_listed.unserialize(m_call.xml) != 0) return false;
        m_code = m_listed.getint64(Listed::errorCode);
        m_text = m_listed.getstring(Listed::errorMessage);
        return true;
    }

    void noteJobResultsChanges() {
        if (m_code != 0) return;
        m_jobResultsList = m_listed;
        auto* changes = m_jobResultsList.getlistobject<GuiServer::CredentialChange>(Listed::changes, false);
        if (!changes) return;
        for (const GuiServer::CredentialChange& change : *changes) {
            if (!change.isSet(GuiServer::CredentialChangeFields::changeText)) continue;
            const std::string_view text = change.getstringByRef(GuiServer::CredentialChangeFields::changeText);
            EvDebug::Debug(kTag, "Credentials changed [%s]", std::string(text).c_str());
            if (isJobResultsText(text)) m_jobResults = true;
        }
    }

    // A list changes nothing, so it raises no event of an update.
    void raiseOutcome(bool listOnly) {
        const long code = m_code;
        const std::string& text = m_text;
        const char* user = m_call.info->userName;
        if (code == 0) {
            EvDebug::DebugLvl(kTag, 6, text.empty() ? "Returned Success" : "%s: (Returned Success)", text.c_str());
            if (!listOnly) raise(Msg::CredentialsUpdated, user);
        } else if (code == kNothingUpdated) {
            if (text.empty())
                EvDebug::DebugLvl(kTag, 6, "Operation succeeded but no credentials were updated.");
            else
                EvDebug::DebugLvl(kTag, 6, "%s: (Returned Success)", text.c_str());
        } else if (code == kUseRefused) {
            if (text.empty())
                EvDebug::Error(kTag, "User [%s] does not have sufficient rights to perform this operation.", user);
            else
                EvDebug::Error(kTag, "%s", text.c_str());
            raise(Msg::CredentialsUpdateRefused, user);
        } else {
            if (text.empty())
                EvDebug::Error(kTag, "Error[%d] returned from [AppCredPropsUpd]", static_cast<int>(code));
            else
                EvDebug::Error(kTag, "Error[%d] [%s] returned from [AppCredPropsUpd]", static_cast<int>(code),
                               text.c_str());
            raise(Msg::CredentialsUpdateFailed, user);
        }
    }

    void raise(unsigned long messageId, const char* user) {
        m_call.event << user;
        m_call.event.MajorEvent(messageId, 0, 0);
    }

    // The clients whose job-results directory account changed are asked,
    // in the request's transaction, to take the new account.
    void submitJobResultsUpdates() {
        auto* changes = m_jobResultsList.getlistobject<GuiServer::CredentialChange>(Listed::changes, false);
        if (!changes) return;
        namespace Entity = KzEntities::GenericEntityFields;
        for (GuiServer::CredentialChange& change : *changes) {
            if (!isJobResultsText(change.getstringByRef(GuiServer::CredentialChangeFields::changeText))) continue;
            auto* entities = change.getlistobject<GuiServer::CredentialEntityChange>(
                GuiServer::CredentialChangeFields::entityChanges, false);
            if (!entities) continue;
            for (GuiServer::CredentialEntityChange& entityChange : *entities) {
                auto* entity = entityChange.getObjectAccessor<KzEntities::GenericEntity>(
                    false, GuiServer::CredentialEntityChangeFields::entity);
                if (!entity || !entity->isSet(Entity::clientId)) continue;
                const auto clientId = static_cast<unsigned long>(entity->getint64(Entity::clientId));
                std::string xml;
                entity->serialize(xml, false);
                if (!CWorkQueueRequest::SubmitWorkQueueRequest(kJobResultsDirectoryUpdate, clientId, 0, xml,
                                                               m_call.tran, false, false, false))
                    EvDebug::Error("onMsgSetCredPropsUpd",
                                   "Failed to insert WORK_TOKEN_JOB_RESULTS_DIR_UPDATE WorkQueue request for nClientId "
                                   "[%ld].",
                                   static_cast<long>(clientId));
            }
        }
    }

    SecurityCredentialsHandlers& m_manager;
    XmlCall& m_call;
    GuiServer::ModifyCredsReq& m_request;
    EvGuiAudit m_audit;
    bool m_changed = false, m_audited = false, m_jobResults = false;
    // The code and text of the last answer read.
    long m_code = 0;
    std::string m_text;
    GuiServer::ModifyCredsResp m_listed, m_jobResultsList;
};

}  // namespace

bool SecurityCredentialsHandlers::CredsPassword(std::string& password, int form) {
    const char* failedLine =
        form == kStrongForm ? "Failed to encrypt new password(3) [%s]" : "Failed to encrypt new password(5) [%s]";
    char sealed[kSealedCapacity + 1] = {};
    unsigned long capacity = kSealedCapacity;
    bool done = false;
    if (password.size() <= kMaxPlainPassword) {
        KZPassword service;
        done = (form == kStrongForm ? service.encryptStrong(password.c_str(), sealed, &capacity)
                                    : service.encryptV5(password.c_str(), sealed, &capacity)) != 0;
    }
    if (done) {
        OPENSSL_cleanse(password.data(), password.size());
        password.assign(sealed, capacity);
    } else {
        EvDebug::Error("Do_ModifyCredsReq", failedLine, "xxxxx");
    }
    OPENSSL_cleanse(sealed, sizeof sealed);
    return done;
}

long SecurityCredentialsHandlers::onMsgSetCredPropsUpd(MessageInfo* info, std::string& xml) {
    GuiServer::ModifyCredsReq request;
    return runXmlFrame(kSetCredPropsUpd, info, xml, &request,
                       [&](XmlCall& call) { return CredentialChange(*this, call, request).run(); });
}
