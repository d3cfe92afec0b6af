#include "security/UmdsDirectoryUser.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/base/Utf8Cut.h"
#include "platform/services/KzADuserInfo.h"

namespace {

constexpr size_t kUserNameSize = 1024;

}  // namespace

std::string withoutBraces(const std::string& guid) {
    if (guid.size() >= 2 && guid.front() == '{' && guid.back() == '}') return guid.substr(1, guid.size() - 2);
    return guid;
}

void setUserProvider(App::UserInfo& user, const UmdsProviderIdentity& provider) {
    auto* owner = user.getObjectAccessor<KzEntities::ProviderEntity>(true, App::UserInfoFields::provider);
    owner->setint64(KzEntities::ProviderEntityFields::providerId, provider.id);
    owner->setstring(KzEntities::ProviderEntityFields::providerDomainName, provider.domainName);
    owner->setstring(KzEntities::ProviderEntityFields::providerGUID, provider.guid);
}

App::UserInfo directoryUserInfo(const BasicUserInfo& record, const std::string& serverName,
                                const UmdsProviderIdentity& provider) {
    const std::string name = serverName + "\\" + FXString::ToString(record.loginName);
    App::UserInfo user;
    auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(true, App::UserInfoFields::user);
    entity->setstring(KzEntities::UserEntityFields::userGUID, withoutBraces(FXString::ToString(record.guid)));
    entity->setstring(KzEntities::UserEntityFields::name, std::string(utf8PrefixWithin(name, kUserNameSize - 1)));
    user.setstring(App::UserInfoFields::fullName, FXString::ToString(record.fullName));
    user.setstring(App::UserInfoFields::description, FXString::ToString(record.description));
    user.setstring(App::UserInfoFields::email, FXString::ToString(record.email));
    setUserProvider(user, provider);
    return user;
}
