// Native bodies of the e-mail associations of a mailbox subclient
// (APP_EmailPolicyAssoc). AppEmailConfigPolicyAssocSetInfo takes a
// Jov::SetEmailPolicyAssociationReq and replaces the subclient's associations
// of its discovery type by the request's users, databases, groups and PST
// tasks, answering a Jov::EmailAssociationsResp; an entry without its key
// (a user without GUID, a database or group without name) is not stored.
// AppEmailConfigPolicyAssocUpdateInfo takes a
// Jov::UpdateEmailPolicyAssociationReq and changes only the entries it
// names: operation 1 (5#5 of the association) removes them, any other adds
// them or replaces the stored entry of the same key. Milvane mailboxes are
// entries of their own, keyed by their user GUID, else their SMTP address;
// their password and their certificate's password are stored sealed.
// AppEmailConfigPolicyAssocGetInfo takes a Jov::GetEmailPolicyAssociationReq
// and answers the stored entries of the type asked as a
// Jov::GetEmailAssociationsResp, in the order stored; it is also the runner
// of that request through App_ExecuteSP.

#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbDatabase.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Assoc = Jov::EmailAssociationFields;
namespace Info = Jov::EmailDiscoverInfoFields;
namespace Policy = Jov::EmailPolicyAssociationFields;

constexpr int kNotADocument = 9400;
constexpr long long kPlainType = 1;
constexpr long kNoSubclient = 1;
constexpr long long kRemoveOperation = 1;
constexpr int kStoredPassword = 5;  // the encryption type of a stored form
enum EntryKind : long long { kUser = 1, kDatabase = 2, kGroup = 3, kPstTask = 4, kMilvaneMailbox = 5 };

struct StoredEntry {
    EntryKind kind;
    std::string key;
    Jov::EmailAssociation association;
};

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

long long subclientOf(Jov::EmailPolicyAssociation* policy) {
    auto* entity = policy ? policy->getObjectAccessor<KzEntities::SubClientEntity>(false, Policy::subclient) : nullptr;
    return entity ? static_cast<uint32_t>(entity->getint64(KzEntities::SubClientEntityFields::subclientId)) : 0;
}

Jov::EmailDiscoverInfo* infoOf(Jov::EmailPolicyAssociation* policy) {
    return policy ? policy->getObjectAccessor<Jov::EmailDiscoverInfo>(false, Policy::discoverInfo) : nullptr;
}

long long typeOf(Jov::EmailDiscoverInfo* info) {
    return info && info->isSet(Info::discoverType) ? info->getint64(Info::discoverType) : kPlainType;
}

template <class Entry>
void collect(Jov::EmailDiscoverInfo& info, const FkField& list, EntryKind kind, const FkField& slot,
             std::string (*keyOf)(Entry&), const Jov::Record329* autoDiscovery, std::vector<StoredEntry>& entries) {
    auto* found = info.getlistobject<Entry>(list, false);
    if (!found) return;
    for (Entry& entry : *found) {
        StoredEntry stored{kind, keyOf(entry), {}};
        if (stored.key.empty()) continue;
        stored.association.setObjectAccessor(slot, entry);
        if (autoDiscovery) stored.association.setObjectAccessor(Assoc::autoDiscovery, *autoDiscovery);
        entries.push_back(std::move(stored));
    }
}

std::string userKey(Jov::UserMailBoxInfo& user) {
    auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Jov::UserMailBoxInfoFields::user);
    return entity ? entity->getstring(KzEntities::UserEntityFields::userGUID) : std::string();
}
std::string databaseKey(Jov::ExchangeDatabaseInfo& database) {
    return database.getstring(Jov::ExchangeDatabaseInfoFields::name);
}
std::string groupKey(Jov::ADGroupsInfo& group) { return group.getstring(Jov::ADGroupsInfoFields::name); }
std::string mailboxKey(Jov::MilvaneMailboxInfo& mailbox) {
    auto* entity = mailbox.getObjectAccessor<KzEntities::UserEntity>(false, Jov::MilvaneMailboxInfoFields::user);
    const std::string guid = entity ? entity->getstring(KzEntities::UserEntityFields::userGUID) : std::string();
    return guid.empty() ? mailbox.getstring(Jov::MilvaneMailboxInfoFields::smtpAddress) : guid;
}

// A secret in stored form (one that opens as a stored form stays as it is):
// false when it cannot be sealed.
bool sealed(std::string& secret) {
    std::string plain;
    if (secret.empty() || (KZPassword::isStoredForm(secret.c_str()) && openPassword(secret, plain))) return true;
    secret = sealPassword(secret);
    return !secret.empty();
}

// The text an entry is stored as: a Milvane mailbox's password and its
// certificate's password sealed.
int storedText(const StoredEntry& entry, std::string& xml) {
    namespace Mailbox = Jov::MilvaneMailboxInfoFields;
    Jov::EmailAssociation stored = entry.association;
    if (auto* mailbox = stored.getObjectAccessor<Jov::MilvaneMailboxInfo>(false, Assoc::milvaneMailbox)) {
        if (auto* credentials = mailbox->getObjectAccessor<Common::UserPassword>(false, Mailbox::credentials);
            credentials && credentials->isSet(Common::UserPasswordFields::password)) {
            FkProtectedText password = credentials->getpstringobjectByRef(Common::UserPasswordFields::password);
            if (!sealed(password.value)) return -1;
            if (!password.value.empty()) password.encryptionType = kStoredPassword;
            credentials->setpstringobject(Common::UserPasswordFields::password, password);
        }
        std::string certificatePassword = mailbox->getstring(Mailbox::certificatePassword);
        if (!sealed(certificatePassword)) return -1;
        if (!certificatePassword.empty()) mailbox->setstring(Mailbox::certificatePassword, certificatePassword);
    }
    return stored.serialize(xml, true);
}

std::vector<StoredEntry> entriesOf(Jov::EmailPolicyAssociation& policy) {
    std::vector<StoredEntry> entries;
    Jov::EmailDiscoverInfo* info = infoOf(&policy);
    if (!info) return entries;
    const auto* autoDiscovery = policy.getObjectAccessor<Jov::Record329>(false, Policy::autoDiscovery);
    collect<Jov::UserMailBoxInfo>(*info, Info::users, kUser, Assoc::user, userKey, autoDiscovery, entries);
    collect<Jov::ExchangeDatabaseInfo>(*info, Info::databases, kDatabase, Assoc::database, databaseKey, autoDiscovery,
                                       entries);
    collect<Jov::ADGroupsInfo>(*info, Info::groups, kGroup, Assoc::group, groupKey, autoDiscovery, entries);
    collect<Jov::MilvaneMailboxInfo>(*info, Info::milvaneMailboxes, kMilvaneMailbox, Assoc::milvaneMailbox, mailboxKey,
                                     autoDiscovery, entries);
    if (const auto* tasks = info->getliststring(Info::pstTasks.pos, Info::pstTasks.num, Info::pstTasks.classKey,
                                                Info::pstTasks.fieldKey, false))
        for (const std::string& task : *tasks) {
            if (task.empty()) continue;
            StoredEntry stored{kPstTask, task, {}};
            stored.association.setstring(Assoc::pstTask, task);
            entries.push_back(std::move(stored));
        }
    return entries;
}

int answerStatus(ProcedureCall& call, long code, const std::string& text, std::string* error,
                 const char* procedure = "AppEmailConfigPolicyAssocSetInfo") {
    Jov::EmailAssociationsResp response;
    Jov::GenericResp status;
    setGenericResponse(status, code, text.empty() ? nullptr : &text);
    response.setObjectAccessor(Jov::EmailAssociationsRespFields::response, status);
    return call.answerXml(response, procedure, error);
}

int subclientExists(ProcedureCall& call, long long subclientId, bool& exists) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_Application WHERE id = ?1", {subclientId}, &rows)) return rc;
    exists = !rows.empty();
    return 0;
}

// The answer for a subclient that is not there; 0 when it is.
int refuseMissingSubclient(ProcedureCall& call, long long subclientId, const char* procedure, bool& refused,
                           std::string* error) {
    bool exists = false;
    refused = false;
    if (subclientId != 0)
        if (int rc = subclientExists(call, subclientId, exists)) return failed(error, call.error(), rc);
    if (exists) return 0;
    refused = true;
    return answerStatus(call, kNoSubclient,
                        subclientId == 0 ? "The request names no subclient."
                                         : "The subclient " + std::to_string(subclientId) + " does not exist.",
                        error, procedure);
}

int setAssociations(ProcedureCall& call, std::string* error) {
    Jov::SetEmailPolicyAssociationReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0)
        return failed(error, "AppEmailConfigPolicyAssocSetInfo takes one SetEmailPolicyAssociationReq", kNotADocument);
    auto* policy = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::SetEmailPolicyAssociationReqFields::association);
    const long long subclientId = subclientOf(policy);
    bool refused = false;
    if (int rc = refuseMissingSubclient(call, subclientId, "AppEmailConfigPolicyAssocSetInfo", refused, error);
        rc != 0 || refused)
        return rc;
    const long long type = typeOf(infoOf(policy));
    const std::vector<StoredEntry> entries = entriesOf(*policy);
    const int rc = call.allOrNothing([&]() -> int {
        if (int step = call.execute("DELETE FROM APP_EmailPolicyAssoc WHERE subclientId = ?1 AND discoverType = ?2",
                                    {subclientId, type}))
            return step;
        for (const StoredEntry& entry : entries) {
            std::string xml;
            if (storedText(entry, xml) != 0) return -1;
            if (int step = call.execute("INSERT OR IGNORE INTO APP_EmailPolicyAssoc (subclientId, discoverType, kind, "
                                        "entryKey, entry) VALUES (?1, ?2, ?3, ?4, ?5)",
                                        {subclientId, type, static_cast<long long>(entry.kind), entry.key, xml}))
                return step;
        }
        return 0;
    });
    if (rc != 0) return failed(error, call.error().empty() ? "an association cannot be written" : call.error(), rc);
    return answerStatus(call, 0, "", error);
}

int updateAssociations(ProcedureCall& call, std::string* error) {
    constexpr const char* kProcedure = "AppEmailConfigPolicyAssocUpdateInfo";
    Jov::UpdateEmailPolicyAssociationReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0)
        return failed(error, "AppEmailConfigPolicyAssocUpdateInfo takes one UpdateEmailPolicyAssociationReq",
                      kNotADocument);
    auto* policy = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::UpdateEmailPolicyAssociationReqFields::association);
    const long long subclientId = subclientOf(policy);
    bool refused = false;
    if (int rc = refuseMissingSubclient(call, subclientId, kProcedure, refused, error); rc != 0 || refused) return rc;
    const long long type = typeOf(infoOf(policy));
    const bool removing = policy->getint64(Policy::storeFirst) == kRemoveOperation;  // 5#5: the operation here
    const std::vector<StoredEntry> entries = entriesOf(*policy);
    const int rc = call.allOrNothing([&]() -> int {
        for (const StoredEntry& entry : entries) {
            if (int step = call.execute("DELETE FROM APP_EmailPolicyAssoc WHERE subclientId = ?1 AND discoverType = ?2 "
                                        "AND kind = ?3 AND entryKey = ?4",
                                        {subclientId, type, static_cast<long long>(entry.kind), entry.key}))
                return step;
            if (removing) continue;
            std::string xml;
            if (storedText(entry, xml) != 0) return -1;
            if (int step = call.execute("INSERT INTO APP_EmailPolicyAssoc (subclientId, discoverType, kind, entryKey, "
                                        "entry) VALUES (?1, ?2, ?3, ?4, ?5)",
                                        {subclientId, type, static_cast<long long>(entry.kind), entry.key, xml}))
                return step;
        }
        return 0;
    });
    if (rc != 0) return failed(error, call.error().empty() ? "an association cannot be written" : call.error(), rc);
    return answerStatus(call, 0, "", error, kProcedure);
}

int getAssociations(ProcedureCall& call, std::string* error) {
    Jov::GetEmailPolicyAssociationReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0)
        return failed(error, "AppEmailConfigPolicyAssocGetInfo takes one GetEmailPolicyAssociationReq", kNotADocument);
    auto* policy = request.getObjectAccessor<Jov::EmailPolicyAssociation>(
        false, Jov::GetEmailPolicyAssociationReqFields::association);
    const long long type = request.isSet(Jov::GetEmailPolicyAssociationReqFields::discoverType)
                               ? request.getint64(Jov::GetEmailPolicyAssociationReqFields::discoverType)
                               : typeOf(infoOf(policy));
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT entry FROM APP_EmailPolicyAssoc WHERE subclientId = ?1 AND discoverType = ?2 "
                            "ORDER BY id",
                            {subclientOf(policy), type}, &rows))
        return failed(error, call.error(), rc);
    std::vector<Jov::EmailAssociation> associations(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (associations[i].unserialize(rows[i][0].asText()) != 0)
            return failed(error, "a stored e-mail association cannot be read");
    Jov::GetEmailAssociationsResp response;
    response.setlistobject(Jov::GetEmailAssociationsRespFields::associations, associations);
    return call.answerXml(response, "AppEmailConfigPolicyAssocGetInfo", error);
}

int getAssociationsRunner(DBtran*, const std::string& requestText, std::string& responseText, std::string& error) {
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) return -1;
    const std::vector<DbValue> args{DbValue(requestText)};
    ProcedureCall call(*connection, args);
    if (int rc = getAssociations(call, &error)) return rc;
    responseText = call.result.at(0).at(0).asText();
    return 0;
}

ServerProcedureRegistration setBody("AppEmailConfigPolicyAssocSetInfo", setAssociations);
ServerProcedureRegistration updateBody("AppEmailConfigPolicyAssocUpdateInfo", updateAssociations);
ServerProcedureRegistration getBody("AppEmailConfigPolicyAssocGetInfo", getAssociations);
App_ExecuteSPRegistration getRunner(Jov::GetEmailPolicyAssociationReq().getTagID(), getAssociationsRunner);

}  // namespace
