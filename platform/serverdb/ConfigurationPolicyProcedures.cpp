// Native bodies of the configuration policies over APP_ConfigurationPolicy
// (schema/configuration_policies.sql). AppConfigurationPolicySet takes a
// Jov_SetConfigurationPolicyReq: a policy of id 0 is created, another one
// replaced; the row keeps the policy's name, type and document, the accounts'
// passwords sealed, a password an update leaves out as stored.
// AppConfigurationPolicyDelete takes a Jov_DeleteConfigurationPolicyReq and
// removes the policy it names. Both answer the policy's
// KzEntities_ConfigurationPolicyEntity (id and name); a request that cannot
// be read or names no stored policy fails (-1).

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/msg/ConfigurationPolicyAccounts.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <openssl/crypto.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kSet = "AppConfigurationPolicySet";
constexpr const char* kDelete = "AppConfigurationPolicyDelete";
constexpr int kStoredForm = 5;

namespace E = KzEntities::ConfigurationPolicyEntityFields;
namespace P = Common::UserPasswordFields;

int failed(std::string* error, const std::string& text) { return *error = text, -1; }

// Each account's password in its stored form; false when one cannot be sealed.
bool sealPasswords(Jov::ConfigurationPolicy& policy) {
    for (int place = 0; place < kExchangePolicyAccounts; ++place) {
        Common::UserPassword* account = exchangePolicyAccount(policy, place, false);
        if (!account || !account->isSet(P::password)) continue;
        FkProtectedText password = account->getpstringobjectByRef(P::password);
        if (password.encryptionType == kStoredForm || password.value.empty()) continue;
        std::vector<char> sealed(password.value.size() * 2 + 256);
        unsigned long capacity = sealed.size();
        const bool done = KZPassword().encrypt(password.value.c_str(), sealed.data(), &capacity) != 0;
        OPENSSL_cleanse(password.value.data(), password.value.size());
        if (done) account->setpstringobject(P::password, {std::string(sealed.data(), capacity), kStoredForm});
        OPENSSL_cleanse(sealed.data(), sealed.size());
        if (!done) return false;
    }
    return true;
}

int answerEntity(ProcedureCall& call, long long id, const std::string& name, const char* procedure,
                 std::string* error) {
    KzEntities::ConfigurationPolicyEntity entity;
    entity.setint64(E::policyId, id);
    entity.setstring(E::policyName, name);
    return call.answerXml(entity, procedure, error);
}

int setPolicy(ProcedureCall& call, std::string* error) {
    Jov::SetConfigurationPolicyReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0)
        return failed(error, std::string(kSet) + ": the input is not a configuration policy request");
    auto* policy =
        request.getObjectAccessor<Jov::ConfigurationPolicy>(false, Jov::SetConfigurationPolicyReqFields::policy);
    if (!policy) return failed(error, std::string(kSet) + ": the request holds no policy");
    auto* entity =
        policy->getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, Jov::ConfigurationPolicyFields::entity);
    long long id = entity->getint64(E::policyId);
    const std::string name = entity->getstring(E::policyName);
    if (name.empty()) return failed(error, std::string(kSet) + ": the policy has no name");
    if (!sealPasswords(*policy)) return failed(error, std::string(kSet) + ": a password cannot be sealed");
    const long long type = policy->getint64(Jov::ConfigurationPolicyFields::policyType);
    const int status = call.allOrNothing([&] {
        if (id == 0) {
            std::vector<DbRow> rows;
            if (int rc =
                    call.query("INSERT INTO APP_ConfigurationPolicy (name, policyType) VALUES (?1, ?2) RETURNING id",
                               {name, type}, &rows))
                return rc;
            id = rows.front()[0].asInt64();
        } else {
            std::vector<DbRow> rows;
            if (int rc = call.query("SELECT policyXml FROM APP_ConfigurationPolicy WHERE id = ?1", {id}, &rows))
                return rc;
            if (rows.empty())
                return failed(error, std::string(kSet) + ": the policy " + std::to_string(id) + " does not exist");
            // A password the request leaves out stays as stored.
            Jov::ConfigurationPolicy stored;
            if (!rows.front()[0].asText().empty() && stored.unserialize(rows.front()[0].asText()) != 0)
                return failed(error,
                              std::string(kSet) + ": the stored policy " + std::to_string(id) + " cannot be read");
            carryStoredPasswords(*policy, stored, kStoredForm);
        }
        entity->setint64(E::policyId, id);
        std::string document;
        if (policy->serialize(document, true) != 0)
            return failed(error, std::string(kSet) + ": the policy cannot be written");
        return call.execute(
            "UPDATE APP_ConfigurationPolicy SET name = ?2, policyType = ?3, policyXml = ?4 WHERE id = ?1",
            {id, name, type, document});
    });
    if (status) {
        if (error->empty()) *error = call.error();
        return status;
    }
    return answerEntity(call, id, name, kSet, error);
}

int deletePolicy(ProcedureCall& call, std::string* error) {
    Jov::DeleteConfigurationPolicyReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0)
        return failed(error, std::string(kDelete) + ": the input is not a configuration policy deletion");
    const auto* entity = request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
        false, Jov::DeleteConfigurationPolicyReqFields::policy);
    const long long id = entity ? entity->getint64(E::policyId) : 0;
    std::vector<DbRow> rows;
    const int status = call.allOrNothing([&] {
        if (int rc = call.query("DELETE FROM APP_ConfigurationPolicy WHERE id = ?1 RETURNING name", {id}, &rows))
            return rc;
        if (rows.empty())
            return failed(error, std::string(kDelete) + ": the policy " + std::to_string(id) + " does not exist");
        return call.execute("DELETE FROM APP_ContentIndexingPolicyServer WHERE policyId = ?1", {id});
    });
    if (status) {
        if (error->empty()) *error = call.error();
        return status;
    }
    return answerEntity(call, id, rows.front()[0].asText(), kDelete, error);
}

ServerProcedureRegistration setRegistration(kSet, setPolicy);
ServerProcedureRegistration deleteRegistration(kDelete, deletePolicy);

}  // namespace
