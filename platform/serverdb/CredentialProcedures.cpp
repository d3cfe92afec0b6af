// The body of AppCredPropsUpd: the uses of a stored credential that the
// database keeps, the job-results directory accounts of clients and the
// saved credentials, listed (list-only) or changed to the new credentials.
// A use matches on the user name, byte for byte, and the plain password;
// passwords are opened only to compare and written in stored form. The
// sub-task and virtual-server options that hold the credential are listed
// too; the request's handler rewrites those itself. The
// answer is a GuiServer::ModifyCredsResp: its code and text as a generic
// response holds them (0 done, 100 nothing to change, 0xA00015 a use the
// caller may not change) and the uses found.

#include "msg/Common.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"

#include <openssl/crypto.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "AppCredPropsUpd";
constexpr const char* kUserProperty = "Job Results Dir Username";
constexpr const char* kPasswordProperty = "Job Results Dir Password";
constexpr const char* kSavedCredentialText = "Saved credential";
constexpr const char* kTaskOptionsText = "Schedule options";
constexpr const char* kDynamicContentText = "Virtual server dynamic content";
constexpr int kPlainPassword = 1;
constexpr long long kNothingToChange = 100, kUseRefused = 0xA00015, kCredentialEntity = 143;

namespace Credentials = Common::UserPasswordFields;
namespace Listed = GuiServer::ModifyCredsRespFields;
namespace Entity = KzEntities::GenericEntityFields;

struct Account {
    std::string userName, plain, stored;
    ~Account() { OPENSSL_cleanse(plain.data(), plain.size()); }
};

// The account of `credentials`: a stored form opened, a plain one sealed.
bool accountOf(const Common::UserPassword& credentials, Account& account) {
    account.userName = credentials.getstringByRef(Credentials::userName);
    const std::string& text = credentials.getpstringobjectByRef(Credentials::password).value;
    if (KZPassword::isStoredForm(text.c_str()) && openPassword(text, account.plain)) {
        account.stored = text;
        return true;
    }
    account.plain = text;
    account.stored = sealPassword(text);
    return text.empty() || !account.stored.empty();
}

bool holdsPassword(const std::string& stored, const std::string& plain) {
    std::string opened;
    const bool same = openPassword(stored, opened) && opened == plain;
    OPENSSL_cleanse(opened.data(), opened.size());
    return same;
}

// Whether `credentials` (a Common::UserPassword) holds `account`.
bool holdsAccount(const FkMessageBase& credentials, const Account& account) {
    if (credentials.getstringByRef(Credentials::userName) != account.userName) return false;
    const FkProtectedText& password = credentials.getpstringobjectByRef(Credentials::password);
    if (password.encryptionType == kPlainPassword || password.value.empty()) return password.value == account.plain;
    return holdsPassword(password.value, account.plain);
}

// Whether a Common::UserPassword anywhere in `message` holds `account`.
bool anywhereHolds(FkMessageBase& message, const Account& account) {
    if (message.getTagID() == Common::UserPassword().getTagID()) return holdsAccount(message, account);
    const _ClassDef* definition = XMLDecoder::GetClassDef(message);
    for (int position = 0; definition && position < definition->getFieldCount(); ++position) {
        const FieldDef& field = definition->getField(position);
        if (std::vector<FkMessageBase>* elements = XMLDecoder::ReadFromList(message, field)) {
            for (FkMessageBase& element : *elements)
                if (anywhereHolds(element, account)) return true;
        } else if (FkMessageBase* nested = field.getFieldAddrResolved(message)) {
            if (anywhereHolds(*nested, account)) return true;
        }
    }
    return false;
}

// One use of the old credentials: the change's text, the entity named, and
// the writes that change it (none for the options, listed only).
struct Use {
    std::string text;
    KzEntities::GenericEntity entity;
    long long clientId = 0, credentialId = 0;
    bool listedOnly = false;
};

class CredentialChange {
public:
    CredentialChange(ProcedureCall& call, GuiServer::ModifyCredsReq& request) : m_call(call) {
        namespace Request = GuiServer::ModifyCredsReqFields;
        namespace Info = GuiServer::ModifyCredsInfoFields;
        m_listOnly = request.getint64(Request::listOnly) != 0;
        if (const FkMessageBase* caller = request.getObjectAccessor(false, Request::caller))
            m_userId = static_cast<unsigned long>(caller->getint64(TMMsg::Record16Fields::userId));
        auto* info = request.getObjectAccessor<GuiServer::ModifyCredsInfo>(true, Request::credentials);
        m_valid = accountOf(*info->getObjectAccessor<Common::UserPassword>(true, Info::oldCredentials), m_old) &&
                  accountOf(*info->getObjectAccessor<Common::UserPassword>(true, Info::newCredentials), m_new);
    }

    int run(std::string* error) {
        if (!m_valid) return fail("the credentials cannot be read", error);
        if (findJobResultsAccounts() != 0 || findSavedCredentials() != 0 || findTaskOptions() != 0 ||
            findDynamicContent() != 0)
            return fail(m_call.error(), error);
        GuiServer::ModifyCredsResp answer;
        if (m_uses.empty()) {
            answer.setint64(Listed::errorCode, kNothingToChange);
            return m_call.answerXml(answer, kProcedure, error);
        }
        for (const Use& use : m_uses) {
            if (!use.listedOnly && !mayChange(use)) {
                answer.setint64(Listed::errorCode, kUseRefused);
                answer.setstring(Listed::errorMessage, "The user may not change the credentials of " + use.text);
                return m_call.answerXml(answer, kProcedure, error);
            }
        }
        if (!m_listOnly) {
            if (m_call.allOrNothing([this] { return rewrite(); }) != 0) return fail(m_call.error(), error);
        }
        answer.setint64(Listed::errorCode, 0);
        std::vector<GuiServer::CredentialChange> changes;
        for (const Use& use : m_uses) {
            GuiServer::CredentialChange change;
            change.setstring(GuiServer::CredentialChangeFields::changeText, use.text);
            GuiServer::CredentialEntityChange entityChange;
            entityChange.setObjectAccessor(GuiServer::CredentialEntityChangeFields::entity, use.entity);
            change.setlistobject(GuiServer::CredentialChangeFields::entityChanges,
                                 std::vector<GuiServer::CredentialEntityChange>{entityChange});
            changes.push_back(std::move(change));
        }
        answer.setlistobject(Listed::changes, changes);
        return m_call.answerXml(answer, kProcedure, error);
    }

private:
    int fail(const std::string& reason, std::string* error) {
        *error = std::string(kProcedure) + ": " + reason;
        return -1;
    }

    // The clients whose current job-results account is the old one.
    int findJobResultsAccounts() {
        std::vector<DbRow> rows;
        if (int rc = m_call.query(
                "SELECT u.componentNameId, c.name, p.attrVal FROM APP_ClientProp u "
                "JOIN APP_Client c ON c.id = u.componentNameId "
                "JOIN APP_ClientProp p ON p.componentNameId = u.componentNameId AND p.attrName = ?2 AND p.modified = 0 "
                "WHERE u.attrName = ?1 AND u.modified = 0 AND u.attrVal = ?3 COLLATE BINARY ORDER BY u.componentNameId",
                {DbValue(kUserProperty), DbValue(kPasswordProperty), DbValue(m_old.userName)}, &rows))
            return rc;
        const bool nameChanges = m_old.userName != m_new.userName, passwordChanges = m_old.plain != m_new.plain;
        if (!nameChanges && !passwordChanges) return 0;
        const char* text = !passwordChanges ? "User name for Job Results Directory"
                           : nameChanges    ? "User name for Job Results Directory and user password"
                                            : "Password for Job Results Directory";
        for (const DbRow& row : rows) {
            if (!holdsPassword(row[2].asText(), m_old.plain)) continue;
            Use use;
            use.text = text;
            use.clientId = row[0].asInt64();
            use.entity.setint64(Entity::clientId, use.clientId);
            use.entity.setstring(Entity::clientName, row[1].asText());
            m_uses.push_back(std::move(use));
        }
        return 0;
    }

    int findSavedCredentials() {
        std::vector<DbRow> rows;
        if (int rc = m_call.query("SELECT id, name, password, ownerUserId FROM APP_Credential "
                                  "WHERE userName = ?1 COLLATE BINARY ORDER BY id",
                                  {DbValue(m_old.userName)}, &rows))
            return rc;
        for (const DbRow& row : rows) {
            if (!holdsPassword(row[2].asText(), m_old.plain)) continue;
            Use use;
            use.text = kSavedCredentialText;
            use.credentialId = row[0].asInt64();
            use.entity.setint64(Entity::changedEntityType, kCredentialEntity);
            use.entity.setstring(Entity::changedEntityName, row[1].asText());
            use.entity.setint64(Entity::userId, row[3].asInt64());
            m_uses.push_back(std::move(use));
        }
        return 0;
    }

    int findTaskOptions() {
        return findInDocuments<TMMsg::JobOption>(
            "SELECT o.subTaskId, ifnull(s.subTaskName, ''), o.xmlValue FROM TM_SubTaskXMLOptions o "
            "LEFT JOIN TM_SubTask s ON s.subTaskId = o.subTaskId WHERE o.xmlValue IS NOT NULL ORDER BY o.subTaskId",
            kTaskOptionsText, [](const DbRow& row, KzEntities::GenericEntity& entity) {
                entity.setstring(Entity::changedEntityName, row[1].asText());
            });
    }

    int findDynamicContent() {
        return findInDocuments<VirtualServer::VMSubClientEntity>(
            "SELECT p.componentNameId, ifnull(a.subclientName, ''), p.attrVal FROM APP_SubClientProp p "
            "LEFT JOIN APP_Application a ON a.id = p.componentNameId WHERE p.attrName = 'Virtual Server Dyanimc "
            "Content' AND p.modified = 0 AND p.attrVal IS NOT NULL ORDER BY p.componentNameId",
            kDynamicContentText, [](const DbRow& row, KzEntities::GenericEntity& entity) {
                entity.setint64(Entity::subclientId, row[0].asInt64());
                entity.setstring(Entity::subclientName, row[1].asText());
            });
    }

    // The stored documents of `sql` (number, name, text) that hold the old
    // credentials, listed as `text` with the entity `name` describes.
    template <class Document, class Name>
    int findInDocuments(const char* sql, const char* text, Name name) {
        std::vector<DbRow> rows;
        if (int rc = m_call.query(sql, {}, &rows)) return rc;
        for (const DbRow& row : rows) {
            Document document;
            if (document.unserialize(row[2].asText()) != 0 || !anywhereHolds(document, m_old)) continue;
            Use use;
            use.text = text;
            use.listedOnly = true;
            name(row, use.entity);
            m_uses.push_back(std::move(use));
        }
        return 0;
    }

    // A client's account: who may manage the client; a saved credential:
    // its owner, or who may manage the Halvorn.
    bool mayChange(const Use& use) {
        EvSecurityCheck security(0);
        const long halvorn = security.getLocalHalvornId();
        if (use.clientId) return security.canManageClient(m_userId, halvorn, static_cast<long>(use.clientId)) == 1;
        return use.entity.getint64(Entity::userId) == static_cast<long long>(m_userId) ||
               security.canManageRarazize(m_userId, halvorn) == 1;
    }

    int rewrite() {
        const long long now = static_cast<long long>(std::time(nullptr));
        for (const Use& use : m_uses) {
            if (use.listedOnly) continue;
            if (use.credentialId) {
                if (int rc =
                        m_call.execute("UPDATE APP_Credential SET userName = ?2, password = ?3 WHERE id = ?1",
                                       {DbValue(use.credentialId), DbValue(m_new.userName), DbValue(m_new.stored)}))
                    return rc;
                continue;
            }
            if (int rc = replaceProperty(use.clientId, kUserProperty, m_new.userName, now)) return rc;
            if (int rc = replaceProperty(use.clientId, kPasswordProperty, m_new.stored, now)) return rc;
        }
        return 0;
    }

    // A new current row of the client's property; the old one kept as history.
    int replaceProperty(long long client, const char* name, const std::string& value, long long now) {
        const std::string current = " WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0";
        if (int rc = m_call.execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "SELECT componentNameId, attrName, attrType, ?3, ?4, -1 FROM APP_ClientProp" +
                    current,
                {DbValue(client), DbValue(name), DbValue(value), DbValue(now)}))
            return rc;
        if (int rc = m_call.execute("UPDATE APP_ClientProp SET modified = ?3" + current,
                                    {DbValue(client), DbValue(name), DbValue(now)}))
            return rc;
        return m_call.execute(
            "UPDATE APP_ClientProp SET modified = 0 WHERE componentNameId = ?1 AND attrName = ?2 AND modified = -1",
            {DbValue(client), DbValue(name)});
    }

    ProcedureCall& m_call;
    bool m_listOnly = false, m_valid = false;
    unsigned long m_userId = 0;
    Account m_old, m_new;
    std::vector<Use> m_uses;
};

ServerProcedureRegistration credPropsUpd(kProcedure, [](ProcedureCall& call, std::string* error) {
    GuiServer::ModifyCredsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "AppCredPropsUpd: the input is not a credential change";
        return -1;
    }
    return CredentialChange(call, request).run(error);
});

}  // namespace
