// The entities a subclient policy is associated with (APP_SubclientPolicyAssoc).

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kRemove = 3;
constexpr long long kClientGroupEntity = 28;

// ?1 user, ?2 locale, ?3 subclient policy, ?4 an App::Associations of the
// entities, ?5 the operation (3 removes them), ?6 a flag. One row: errorCode, errorMessage.
int setAssociationsForPolicy(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 6) return *error = "AppSetAssociationsForSCP takes six arguments", -1;
    auto answer = [&](int code, const std::string& text) {
        call.result.push_back({DbValue(code), DbValue(text)});
        return 0;
    };
    if (args[4].asInt64() != kRemove) return answer(1, "Only the removal of associations is supported.");
    App::Associations associations;
    if (associations.unserialize(args[3].asText()) != 0) return answer(1, "The associations cannot be read.");
    auto* entities = associations.getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false);
    return call.allOrNothing([&] {
        if (entities)
            for (KzEntities::GenericEntity& entity : *entities) {
                const long long type = entity.getint64(KzEntities::GenericEntityFields::entityType);
                const long long id = type == kClientGroupEntity
                                         ? entity.getint64(KzEntities::GenericEntityFields::clientGroupId)
                                         : entity.getint64(KzEntities::GenericEntityFields::clientId);
                if (int rc = call.execute("DELETE FROM APP_SubclientPolicyAssoc WHERE scpId = ?1 AND entityType = ?2 "
                                          "AND entityId = ?3",
                                          {args[2], type, id}))
                    return *error = call.error(), rc;
            }
        return answer(0, "");
    });
}

ServerProcedureRegistration registration("AppSetAssociationsForSCP", setAssociationsForPolicy);

}  // namespace
