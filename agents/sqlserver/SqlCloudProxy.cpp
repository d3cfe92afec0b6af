#include "agents/sqlserver/SqlCloudProxy.h"

#include "catalogue/AppType.h"
#include "catalogue/SoftwarePackage.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace sql_proxy {

Choice select(const char* tag, unsigned long clientId, const Rules& rules) {
    Choice choice;
    std::wstring stored;
    ApplicationTypeMSSQL(clientId, AppType::SqlServerCurrent).getCloudProxyServers(stored, nullptr);
    if (stored.empty()) return choice;
    const std::string text = FXString::ToString(stored);
    App::MemberServers servers;
    if (const int code = servers.unserialize(text)) {
        if (rules.stopWithoutProxy) {
            EvDebug::Error(tag,
                           "EvAppMgrSQL61(%d): -Error-: Failed to unserialize App::MemberServers. ErrorCode: [%ld]. "
                           "Input XML [%s]",
                           rules.unreadable, static_cast<long>(code), text.c_str());
            choice.stop = true;
            return choice;
        }
        EvDebug::Error(tag, "EvAppMgrSQL61(%d): -Error-: Failed to unserialize App::MemberServers. Input XML [%s]",
                       rules.unreadable, text.c_str());
    }
    EvDebug::DebugLvl(tag, 3, "EvAppMgrSQL61(%d): -Debug-: Found XML [%s].", rules.found, text.c_str());
    if (!servers.isSet(App::MemberServersFields::servers)) {
        EvDebug::Error(tag, "EvAppMgrSQL61(%d): -Error-: Member Server is not set.", rules.noMembers);
        if (rules.stopWithoutProxy) {
            choice.stop = true;
            return choice;
        }
    }
    KZInstalledPackages packages(nullptr);
    if (auto* members = servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false)) {
        for (App::MemberServer& member : *members) {
            auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
            const auto id =
                entity ? static_cast<unsigned long>(entity->getint64(KzEntities::GenericEntityFields::clientId)) : 0;
            EvDebug::DebugLvl(tag, 3, "EvAppMgrSQL61(%d): -Debug-: Found proxy id [%d].", rules.member,
                              static_cast<int>(id));
            bool installed = false;
            packages.IsPackageInstalled(id, SoftwarePackage::SqlServerAgent, installed);
            if (installed) {
                EvDebug::Debug(tag, "EvAppMgrSQL61(%d): -Debug-: Use proxy id = [%d] to discover sql database list.",
                               rules.chosen, static_cast<int>(id));
                choice.proxyId = id;
                return choice;
            }
            EvDebug::DebugLvl(tag, 3, "EvAppMgrSQL61(%d): -Debug-: SQLjOV is NOT installed for proxy id [%d].",
                              rules.notInstalled, static_cast<int>(id));
        }
    }
    EvDebug::Error(tag, "EvAppMgrSQL61(%d): -Error-: Unable to find Proxy with SQLjOV installed.", rules.none);
    choice.stop = rules.stopWithoutProxy;
    return choice;
}

}  // namespace sql_proxy
