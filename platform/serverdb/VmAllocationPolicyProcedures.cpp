// Native bodies of the VM allocation policies: the store (operation 0
// creates, 1 updates, 2 deletes a policy, kept whole as the console wrote
// it), the policies of a client group the caller may see, the naming tokens
// of a locale, and whether a virtual client keeps a proxy that is not power
// managed.

#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"

#include <set>
#include <string>
#include <vector>

namespace {

namespace P = Jov::Record132Fields;
// These are the numbers the request itself carries, so changing one changes which operation a
// caller gets. A number outside the three reaches the final branch of handlePolicy and is refused
// there.
enum Operation { kCreate = 0, kUpdate = 1, kDelete = 2 };

// A record that lacks the nested entity yields 0, and handlePolicy stores that 0 in the policy's
// column. The const_cast only lets a const record be read through the non-const accessor.
int64_t idIn(const FkMessageBase& record, const FkField& field, const FkField& idField) {
    const FkMessageBase* entity = const_cast<FkMessageBase&>(record).getObjectAccessor(false, field);
    return entity ? entity->getint64(idField) : 0;
}

// ?1 the caller, ?2 the request: the answer carries the outcome.
int handlePolicy(ProcedureCall& call, std::string* error) {
    Jov::VMAllocationPolicyReq request;
    // The argument count is tested first because the second operand indexes args()[1].
    if (call.args().size() < 2 || request.unserialize(call.args()[1].asText()) != 0) {
        *error = "AppHandleVMAllocationPolicy: the input is not its request";
        return -1;
    }
    Jov::VMAllocationPolicyResp response;
    namespace R = Jov::VMAllocationPolicyRespFields;
    // A refusal is an outcome and not a failed call: it travels in the answer as errorCode 1 with
    // its text, and the procedure returns whatever answerXml returns. Only unreadable input,
    // database failures and a policy that cannot be written set *error and return a nonzero status
    // directly.
    auto refuse = [&](const std::string& text) {
        response.setint64(R::errorCode, 1);
        response.setstring(R::errorString, text);
        return call.answerXml(response, "AppHandleVMAllocationPolicy", error);
    };
    // The pointer leads into the request, so the id set on the policy further down is part of what
    // gets serialized.
    auto* policy = request.getObjectAccessor<Jov::Record132>(false, Jov::VMAllocationPolicyReqFields::policy);
    if (!policy) return refuse("The request names no policy.");
    const int64_t operation = request.getint64(Jov::VMAllocationPolicyReqFields::operation);
    int64_t policyId = policy->getint64(P::policyId);
    std::vector<DbRow> rows;
    // Every operation except create must name a stored policy. An unknown operation passes through
    // here too, so with an id that is not stored it is refused for the policy and not for the
    // operation.
    if (operation != kCreate) {
        if (int status = call.query("SELECT 1 FROM App_VmAllocationPolicy WHERE id = ?1", {DbValue(policyId)}, &rows))
            return *error = call.error(), status;
        if (rows.empty()) return refuse("Policy " + std::to_string(policyId) + " does not exist.");
    }
    if (operation == kDelete) {
        if (int status = call.execute("DELETE FROM App_VmAllocationPolicy WHERE id = ?1", {DbValue(policyId)}))
            return *error = call.error(), status;
    } else if (operation == kCreate || operation == kUpdate) {
        const std::string name = policy->getstring(P::name);
        if (name.empty()) return refuse("A policy needs a name.");
        // The policy's own row is left out of the search, so updating policy 5 under its present
        // name is no clash, while the same name on policy 6 is. A create has no row of its own yet
        // and passes 0.
        if (int status = call.query("SELECT 1 FROM App_VmAllocationPolicy WHERE name = ?1 AND id <> ?2",
                                    {DbValue(name), DbValue(operation == kCreate ? 0 : policyId)}, &rows))
            return *error = call.error(), status;
        if (!rows.empty()) return refuse("A policy named " + name + " exists already.");
        // The order matches ?1 to ?4 of both the INSERT and the UPDATE below; a new column has to
        // be added in all three places.
        const std::vector<DbValue> values{
            DbValue(idIn(*policy, P::dataCenter, KzEntities::Record75Fields::dataCenterId)), DbValue(name),
            DbValue(idIn(*policy, P::clientGroup, KzEntities::ClientGroupEntityFields::clientGroupId)),
            DbValue(idIn(*policy, P::destinationClient, KzEntities::ClientEntityFields::clientId))};
        // The columns and the XML are written as one unit. The XML must contain the policy's id,
        // which a create learns only from its INSERT, so the row is written first and policyXml
        // follows in a second statement.
        const int stored = call.allOrNothing([&] {
            std::vector<DbValue> params = values;
            int status = 0;
            if (operation == kCreate) {
                status = call.execute(
                    "INSERT INTO App_VmAllocationPolicy (vDataCenterId, name, clientGroupId, "
                    "destinationClientId) VALUES (?1, ?2, ?3, ?4)",
                    params);
                // The row id has to be fetched before any other INSERT on this connection, since
                // last_insert_rowid() reports the latest one.
                if (status == 0 && (status = call.query("SELECT last_insert_rowid()", {}, &rows)) == 0)
                    policyId = rows[0][0].asInt64();
            } else {
                // The id becomes ?5, after the four shared values.
                params.push_back(DbValue(policyId));
                status = call.execute(
                    "UPDATE App_VmAllocationPolicy SET vDataCenterId = ?1, name = ?2, "
                    "clientGroupId = ?3, destinationClientId = ?4 WHERE id = ?5",
                    params);
            }
            if (status != 0) return status;
            policy->setint64(P::policyId, policyId);
            std::string xml;
            // This failure does not come from the database, so call.error() may be empty; the
            // fallback text after the transaction covers that case.
            if (policy->serialize(xml, true) != 0) return -1;
            return call.execute("UPDATE App_VmAllocationPolicy SET policyXml = ?2 WHERE id = ?1",
                                {DbValue(policyId), DbValue(xml)});
        });
        if (stored != 0) return *error = call.error().empty() ? "the policy cannot be written" : call.error(), stored;
    } else {
        return refuse("Operation " + std::to_string(operation) + " is not known.");
    }
    response.setint64(R::errorCode, 0);
    // After a create this is the new id; after an update or delete it is the id the request named.
    response.setint64(R::policyId, policyId);
    return call.answerXml(response, "AppHandleVMAllocationPolicy", error);
}

// ?1 the caller, ?2 the request: the policies of groups in the caller's view.
int getPolicies(ProcedureCall& call, std::string* error) {
    Jov::GetVMPolicyReq request;
    if (call.args().size() < 2 || request.unserialize(call.args()[1].asText()) != 0) {
        *error = "AppGetVMPolicy: the input is not its request";
        return -1;
    }
    std::vector<DbRow> rows;
    // A 0 in either filter switches that filter off: group 3 with policy 0 lists all policies of
    // group 3, and 0 with 0 lists every policy.
    if (int status = call.query("SELECT clientGroupId, policyXml FROM App_VmAllocationPolicy WHERE (?1 = 0 OR "
                                "clientGroupId = ?1) AND (?2 = 0 OR id = ?2) ORDER BY id",
                                {DbValue(request.getint64(Jov::GetVMPolicyReqFields::clientGroupId)),
                                 DbValue(request.getint64(Jov::GetVMPolicyReqFields::policyId))},
                                &rows))
        return *error = call.error(), status;
    EvVisibilityCheck visibility(0);
    const auto user = static_cast<unsigned long>(call.args()[0].asInt64());
    std::vector<Jov::Record132> policies;
    for (const DbRow& row : rows) {
        const auto group = static_cast<unsigned long>(row[0].asInt64());
        // A policy stored with group 0 belongs to no client group, so there is nothing to check
        // and it is listed for every caller.
        if (group != 0 && !visibility.canSeeClientGroup(user, group)) continue;
        // The policy is parsed in place from its stored XML, and the element is taken off again
        // when that fails. One unreadable row therefore drops out of the list without failing the
        // call.
        if (policies.emplace_back().unserialize(row[1].asText()) != 0) policies.pop_back();
    }
    Jov::GetVMPolicyResp response;
    response.setlistobject(Jov::GetVMPolicyRespFields::policies, policies);
    return call.answerXml(response, "AppGetVMPolicy", error);
}

// ?1 the caller's locale.
int getTokens(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    // Rows of locale 0 are returned for every locale. Without an argument the parameter is 0 as
    // well, which leaves just those rows.
    if (int status = call.query("SELECT id, token, description FROM App_VMNamingToken WHERE localeId IN (0, ?1) "
                                "ORDER BY id",
                                {call.args().empty() ? DbValue(0LL) : call.args()[0]}, &rows))
        return *error = call.error(), status;
    std::vector<Jov::ProvisioningItem> tokens(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        tokens[i].setint64(Jov::ProvisioningItemFields::id, rows[i][0].asInt64());
        tokens[i].setstring(Jov::ProvisioningItemFields::name, rows[i][1].asText());
        tokens[i].setstring(Jov::ProvisioningItemFields::detail, rows[i][2].asText());
    }
    Jov::GetVMPolicyTokenResp response;
    response.setlistobject(Jov::GetVMPolicyTokenRespFields::tokens, tokens);
    return call.answerXml(response, "AppGetVMTokens", error);
}

// ?1 a virtual client: 1 when one of its instances' member servers (a
// client group counts as its clients) is not under power management, else 0.
int hasNonPowerManagedProxy(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    // The join gives one row per matching APP_Application entry, so the same instance property can
    // come back several times. The set below absorbs such repeats, as well as a proxy named both
    // directly and through a group.
    if (int status = call.query("SELECT P.attrVal FROM APP_Application A JOIN APP_InstanceProp P ON "
                                "P.componentNameId = A.instance AND P.attrName = 'VS Member Servers' AND "
                                "P.modified = 0 WHERE A.clientId = ?1 AND A.appTypeId = 106",
                                {call.args().empty() ? DbValue(0LL) : call.args()[0]}, &rows))
        return *error = call.error(), status;
    std::set<int64_t> proxies;
    for (const DbRow& row : rows) {
        App::MemberServers servers;
        // An empty or unreadable property contributes no proxies and does not fail the call.
        if (row[0].asText().empty() || servers.unserialize(row[0].asText()) != 0) continue;
        auto* list = servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false);
        // A missing list is treated as an empty one. The conditional produces a temporary vector
        // that lives as long as the loop, so the node pointers taken from its members stay valid
        // inside the body.
        for (App::MemberServer& member : list ? *list : std::vector<App::MemberServer>{}) {
            const auto* node =
                member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
            if (!node) continue;
            // A client id takes precedence: a node carrying both ids counts as that client alone,
            // and its group is not expanded. A node with neither id is ignored.
            if (int64_t client = node->getint64(KzEntities::GenericEntityFields::clientId)) {
                proxies.insert(client);
            } else if (int64_t group = node->getint64(KzEntities::GenericEntityFields::clientGroupId)) {
                std::vector<DbRow> members;
                if (int status = call.query("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1",
                                            {DbValue(group)}, &members))
                    return *error = call.error(), status;
                for (const DbRow& m : members) proxies.insert(m[0].asInt64());
            }
        }
    }
    // The answer stays 0 when no proxy was found at all.
    int64_t found = 0;
    for (int64_t proxy : proxies) {
        std::vector<DbRow> managed;
        // A host row that exists but is not enabled counts as unmanaged. With proxies 4 and 9 and
        // an enabled row only for 4, the query for 9 comes back empty and the result is 1.
        if (int status = call.query("SELECT 1 FROM MMPowerMgmtHost WHERE HostId = ?1 AND isEnabled = 1",
                                    {DbValue(proxy)}, &managed))
            return *error = call.error(), status;
        if (managed.empty()) found = 1;
    }
    call.result.push_back({DbValue(found)});
    return 0;
}

// Nothing else refers to these objects; constructing them during static initialization ties each
// procedure name to its body. The names must match what callers invoke.
ServerProcedureRegistration handleRegistration("AppHandleVMAllocationPolicy", handlePolicy);
ServerProcedureRegistration getRegistration("AppGetVMPolicy", getPolicies);
ServerProcedureRegistration tokensRegistration("AppGetVMTokens", getTokens);
ServerProcedureRegistration proxyRegistration("MMIsSelectedVCHasNonPowerManagedProxy", hasNonPowerManagedProxy);

}  // namespace
