// The firewall proxies of directory providers: the rows of APP_FirewallTPPM
// from a provider to the proxy clients its settings list.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/rows/FirewallTppmRows.h"

#include <string>
#include <vector>

namespace {

constexpr long long kProviderKind = 112, kClientKind = 3;
constexpr int kNotAProvider = 0x80001;

namespace Tppm = App::FirewallTPPMFields;
namespace Proxy = App::FirewallTPPMProxyInformationFields;
namespace Entity = KzEntities::GenericEntityFields;

}  // namespace

int EntityProperties::setTppm(const std::vector<App::FirewallTPPM>& settings, const KzEntities::GenericEntity& entity) {
    if (entity.getint64(Entity::entityType) != kProviderKind || entity.getint64(Entity::providerId) <= 0)
        return failWith(kNotAProvider, "the entity is no directory provider");
    const long long provider = entity.getint64(Entity::providerId);
    std::string error;
    const int rc = wholeOrNothing(m_tran, "EntityProperties::setTppm", error, [&](DBtran* tran) -> int {
        if (long status = FirewallTppmRows::removeFrom(kProviderKind, provider, tran, error))
            return static_cast<int>(status);
        for (App::FirewallTPPM setting : settings) {  // a copy: the readers of nested records are not const
            auto* proxy = setting.getObjectAccessor<App::FirewallTPPMProxyInformation>(false, Tppm::proxyInfo);
            auto* clients = proxy ? proxy->getlistobject<KzEntities::GenericEntity>(Proxy::clients, false) : nullptr;
            if (!clients) continue;
            for (const KzEntities::GenericEntity& client : *clients)
                if (long status =
                        FirewallTppmRows::add({setting.getint64(Tppm::tppmType), kProviderKind, provider, kClientKind,
                                               client.getint64(Entity::clientId), proxy->getint64(Proxy::port),
                                               setting.getint64(Tppm::enabled) != 0 ? 1LL : 0LL},
                                              tran, error))
                    return static_cast<int>(status);
        }
        return 0;
    });
    return rc != 0 ? failWith(rc, error) : 0;
}
