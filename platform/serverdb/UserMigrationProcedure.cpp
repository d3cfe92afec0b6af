// AppUpdateUsersToMigrateToAD: ?1 the XML of an App::UpdateUserPropertiesRequest
// whose users carry their directory identity. The UMUsers rows of each user's
// e-mail address (case ignored; the administrator, user 1, excepted) take
// the directory user name (DOMAIN\account) as login, the GUID as userGuid
// and the provider as umDSproviderId; when the request names a company, only
// that company's users do. Their name, description and password stay. All
// users or none. One row back: errorCode 0 and an empty text, or a
// code above 0 with its text: 1 for a text that is no such request, a user
// without address or directory user name, an address no user has or a
// provider that does not exist; else the database's code.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace User = App::UserInfoFields;

constexpr long long kRefused = 1;

struct Identity {
    std::string email, login, guid;
    long long providerId = 0;
};

// The users of the request and its company (0: none named), or a text saying
// why it cannot be applied.
bool identitiesOf(const std::string& text, std::vector<Identity>& identities, long long& company,
                  std::string& refusal) {
    App::UpdateUserPropertiesRequest request;
    if (request.unserialize(text) != 0) {
        refusal = "The input is no update of user properties.";
        return false;
    }
    company = request.getint64(App::UpdateUserPropertiesRequestFields::companyId);
    auto* users = request.getlistobject<App::UserInfo>(App::UpdateUserPropertiesRequestFields::users, true);
    for (App::UserInfo& user : *users) {
        auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(true, User::user);
        auto* provider = user.getObjectAccessor<KzEntities::ProviderEntity>(true, User::provider);
        Identity identity{user.getstring(User::email), entity->getstring(KzEntities::UserEntityFields::name),
                          entity->getstring(KzEntities::UserEntityFields::userGUID),
                          provider->getint64(KzEntities::ProviderEntityFields::providerId)};
        if (identity.email.empty() || identity.login.empty()) {
            refusal = "A user to migrate has no e-mail address or no directory user name.";
            return false;
        }
        identities.push_back(identity);
    }
    return true;
}

// Records one identity: 0, kRefused with `refusal`, or the database's code.
int record(ProcedureCall& call, const Identity& identity, long long company, std::string& refusal) {
    std::vector<DbRow> providers, changed;
    if (int status = call.query("SELECT 1 FROM UMDSProviders WHERE id = ?1", {identity.providerId}, &providers))
        return status;
    if (providers.empty()) {
        refusal = "Provider [" + std::to_string(identity.providerId) + "] does not exist.";
        return kRefused;
    }
    if (int status = call.execute("UPDATE UMUsers SET login = ?1, userGuid = ?2, umDSproviderId = ?3 WHERE "
                                  "lower(email) = lower(?4) AND id <> 1 AND (?5 <= 0 OR companyId = ?5)",
                                  {identity.login, identity.guid, identity.providerId, identity.email, company}))
        return status;
    if (int status = call.query("SELECT changes()", {}, &changed)) return status;
    if (changed.at(0).at(0).asInt64() == 0) {
        refusal = "No user has the e-mail address [" + identity.email + "].";
        return kRefused;
    }
    return 0;
}

int updateUsersToMigrate(ProcedureCall& call, std::string*) {
    std::vector<Identity> identities;
    long long company = 0;
    std::string refusal;
    int status = 0;
    if (call.args().empty() || call.args()[0].isNull())
        refusal = "AppUpdateUsersToMigrateToAD takes the users to migrate.";
    else if (identitiesOf(call.args()[0].asText(), identities, company, refusal))
        status = call.allOrNothing([&]() -> int {
            for (const Identity& identity : identities)
                if (int failed = record(call, identity, company, refusal)) return failed;
            return 0;
        });
    const long long code = !refusal.empty() ? kRefused : status;
    call.result.push_back({DbValue(code), DbValue(refusal.empty() && status != 0 ? call.error() : refusal)});
    return 0;
}

ServerProcedureRegistration updateUsers("AppUpdateUsersToMigrateToAD", updateUsersToMigrate);

}  // namespace
