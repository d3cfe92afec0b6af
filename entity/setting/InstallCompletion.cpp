#include "entity/setting/InstallCompletion.h"

#include "catalogue/AppType.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <initializer_list>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "verifyCompletionOfInstallation";

template <class Entity>
using TextGetter = int (Entity::*)(std::string&, void*);

// Whether every value reads and is not empty, tried in order.
template <class Entity>
bool allStored(Entity& entity, std::initializer_list<TextGetter<Entity>> getters) {
    for (TextGetter<Entity> get : getters) {
        std::string value;
        if ((entity.*get)(value, nullptr) != 0 || value.empty()) return false;
    }
    return true;
}

// The instance a check reads: the one given, else the agent's first (0 when
// it has none); false when the agent's instances cannot be listed.
bool instanceToCheck(int halvornId, int clientId, int appTypeId, int& instanceId) {
    if (instanceId != 0) return true;
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getInstanceList(ids, names, static_cast<unsigned long>(halvornId),
                                               static_cast<unsigned long>(clientId),
                                               static_cast<unsigned long>(appTypeId), nullptr, 1) != 0) {
        EvDebug::Debug(kTag, "ERROR: oAppList.getInstanceList() failed for halvornId=%d, clientId=%d, appTypeId=%d",
                       halvornId, clientId, appTypeId);
        return false;
    }
    instanceId = ids.empty() ? 0 : static_cast<int>(ids.front());
    return true;
}

}  // namespace

int checkExchangeGroup(int halvornId, int clientId, int appTypeId, int instanceId, bool& complete) {
    if (!instanceToCheck(halvornId, clientId, appTypeId, instanceId)) return -1;
    using I = MsExchangeMBoxInstance;
    I instance(static_cast<unsigned long>(instanceId));
    const bool found = instanceId != 0 && instance.lookup() == 0;
    complete = found && allStored<I>(instance, {&I::getUserName, &I::getUserPassword, &I::getMailboxDomain,
                                                &I::getMailboxName, &I::getProfileName, &I::getServerName});
    return 0;
}

int checkSharepointGroup(int halvornId, int clientId, int appTypeId, int instanceId, bool& complete) {
    if (!instanceToCheck(halvornId, clientId, appTypeId, instanceId)) return -1;
    using A = ApplicationTypeSharePointV2Doc;
    A agent(static_cast<unsigned long>(clientId), static_cast<unsigned long>(appTypeId));
    MsExchangeMBoxInstance instance(static_cast<unsigned long>(instanceId));
    const bool found = instanceId != 0 && instance.lookup() == 0;
    complete = allStored<A>(agent, {&A::getRemoteSQLSrvUserName, &A::getRemoteSQLSrvUserPassword}) && found &&
               allStored<MsExchangeMBoxInstance>(instance, {&MsExchangeMBoxInstance::getServerName});
    return 0;
}

void verifyCompletionOfInstallation(int halvornId, int clientId, int appTypeId, int instanceId) {
    KZApplicationType agent(static_cast<unsigned long>(clientId), static_cast<unsigned long>(appTypeId));
    bool incomplete = false;
    if (const int status = agent.getRequiresMoreConfig(incomplete)) {
        EvDebug::Error(kTag, "Error [%d] reading the 'RequiresMoreConfig' flag for clientId=%d, appTypeId=%d.", status,
                       clientId, appTypeId);
        return;
    }
    if (!incomplete) return;
    bool complete = false;
    const auto type = static_cast<unsigned long>(appTypeId);
    if (AppTypeSet::exchangeInstallChecked(type))
        checkExchangeGroup(halvornId, clientId, appTypeId, instanceId, complete);
    else if (AppTypeSet::sharePointInstallChecked(type))
        checkSharepointGroup(halvornId, clientId, appTypeId, instanceId, complete);
    if (!complete) return;
    EvDebug::Debug(kTag, "clear 'RequiresMoreConfig' flag for clientId=%d, appTypeId=%d, instanceId=%d.", clientId,
                   appTypeId, instanceId);
    agent.clearRequiresMoreConfig();
    agent.update();
}
