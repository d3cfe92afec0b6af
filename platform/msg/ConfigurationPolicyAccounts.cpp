#include "platform/msg/ConfigurationPolicyAccounts.h"

namespace {

// The record of `field` in `parent`, or null; made when `create`.
template <class Child>
Child* child(FkMessageBase* parent, const FkField& field, bool create) {
    return parent ? parent->getObjectAccessor<Child>(create, field) : nullptr;
}

}  // namespace

Common::UserPassword* exchangePolicyAccount(Jov::ConfigurationPolicy& policy, int place, bool create) {
    auto* details = child<Jov::ConfigurationPolicyDetail>(&policy, Jov::ConfigurationPolicyFields::detail, create);
    auto* exchange = child<Jov::Record307>(details, Jov::ConfigurationPolicyDetailFields::exchangePolicy, create);
    Jov::Record300* options =
        place == 0 ? child<Jov::Record300>(child<Jov::Record301>(exchange, Jov::Record307Fields::first, create),
                                           Jov::Record301Fields::options, create)
                   : child<Jov::Record300>(child<Jov::Record306>(exchange, Jov::Record307Fields::second, create),
                                           Jov::Record306Fields::options, create);
    auto* credentials = child<Jov::Record443>(options, Jov::Record300Fields::credentials, create);
    return child<Common::UserPassword>(credentials, Jov::Record443Fields::account, create);
}

void carryStoredPasswords(Jov::ConfigurationPolicy& policy, Jov::ConfigurationPolicy& stored, int encryptionType) {
    if (!stored.isSet(Jov::ConfigurationPolicyFields::detail)) return;
    namespace U = Common::UserPasswordFields;
    for (int place = 0; place < kExchangePolicyAccounts; ++place) {
        const Common::UserPassword* given = exchangePolicyAccount(policy, place, false);
        if (given && given->isSet(U::password)) continue;
        const Common::UserPassword* kept = exchangePolicyAccount(stored, place, false);
        if (!kept || !kept->isSet(U::password)) continue;
        exchangePolicyAccount(policy, place, true)
            ->setpstringobject(U::password, {kept->getpstringobjectByRef(U::password).value, encryptionType});
    }
}
