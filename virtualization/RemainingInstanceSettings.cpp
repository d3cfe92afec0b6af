// The last plain settings of an instance: the vCenter web plug-in host, the
// data collection method, the
// SQL login credentials (a user name or password the request leaves out
// keeps the stored one), the Unix and Windows file-browse servers and the
// snapshot mount proxy. Their audit entries go out only with a record that
// another step asked for; their alert comments always.

#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/XmlReplies.h"

#include <strings.h>

#include <string>

namespace {

namespace P = EVGui::ApplicationPropFields;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace Sql = EVGui::SQLLoginCredentialsFields;
namespace Account = Common::UserPasswordFields;
using Vs = InstanceTypeVirtualServer;
constexpr const char* kTag = "setVirtualServerApplicationProps";

// An audit entry and an alert comment of `id` with the same arguments.
template <class... Args>
void record(InstanceSettingRequest& state, unsigned long id, const Args&... args) {
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(id), true);
    (parameter << ... << args);
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.alert.SetComments(id);
    (state.alert << ... << args);
}

const SettingRow<Vs> kWebPluginHost[] = {
    {"vCenter web plug-in host",
     {P::vsInstanceInfo, F::vCenterWebPluginHost},
     2,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getVCenterWebPluginHost>,
     writeText<Vs, &Vs::setVCenterWebPluginHost>,
     nullptr,
     "Error returned from [setVCenterWebPluginHost]",
     {}},
};

EVGui::ApplicationProp& applicationProp(InstanceSettingRequest& state) {
    return *state.request.getObjectAccessor<EVGui::ApplicationProp>(true,
                                                                    EVGui::SetApplicationPropertyReqFields::appProp);
}

void storeDataCollectionMethod(InstanceSettingRequest& state) {
    int stored = 0;
    state.instance.getDataCollectionMethod(stored, nullptr);
    const int wanted = static_cast<int>(applicationProp(state).getint64(P::dataCollectionMethod));
    if (stored == wanted) return;
    state.instance.setDataCollectionMethod(wanted, nullptr);
    record(state, 0x55000306, stored, wanted);
}

void storeSqlLogin(InstanceSettingRequest& state) {
    EVGui::ApplicationProp& prop = applicationProp(state);
    FkMessageBase& now = *prop.getObjectAccessor(true, P::sqlLogin);
    std::wstring storedText;
    state.instance.getSQLLoginCredentialsBlob(storedText, nullptr);
    EVGui::SQLLoginCredentials old;
    if (!storedText.empty()) XMLUnserializeWrapper(&old, storedText);
    bool changed = false;
    if (old.getstringByRef(Sql::text2) != now.getstringByRef(Sql::text2)) {
        changed = true;
        record(state, 0x55000307, old.getstringByRef(Sql::text2).data(), now.getstringByRef(Sql::text2).data());
    }
    if (old.getstringByRef(Sql::text1) != now.getstringByRef(Sql::text1)) {
        record(state, 0x55000308, old.getstringByRef(Sql::text1).data(), now.getstringByRef(Sql::text1).data());
        changed = true;
    }
    FkMessageBase& oldAccount = *old.getObjectAccessor(true, Sql::account);
    FkMessageBase& account = *now.getObjectAccessor(true, Sql::account);
    if (account.isSet(Account::userName)) {
        record(state, 0x55000309, oldAccount.getstringByRef(Account::userName).data(),
               account.getstringByRef(Account::userName).data());
        changed = true;
    } else if (oldAccount.isSet(Account::userName)) {
        account.setstring(Account::userName, oldAccount.getstringByRef(Account::userName));
    }
    if (account.isSet(Account::password)) {
        record(state, 0x5500030A);
        changed = true;
    } else if (oldAccount.isSet(Account::password)) {
        account.setpstringobject(Account::password, oldAccount.getpstringobjectByRef(Account::password));
    }
    if (!changed) return;
    // The password is stored in its stored form, never in clear text.
    if (account.isSet(Account::password))
        account.setpstringobject(Account::password, storedFormOf(account.getpstringobjectByRef(Account::password)));
    std::wstring text;
    XMLSerializeWrapper(&now, text);
    state.instance.setSQLLoginCredentialsBlob(text, nullptr);
}

struct BrowseServer {
    FkField field;
    const char* platform;
    int (Vs::*read)(unsigned long&, void*);
    int (Vs::*write)(unsigned long, void*);
};
const BrowseServer kBrowseServers[] = {
    {F::fbrUnixBrankel, "Unix", &Vs::getFBRUnixBrankel, &Vs::setFBRUnixBrankel},
    {F::fbrWindowsBrankel, "Windows", &Vs::getFBRWinBrankel, &Vs::setFBRWinBrankel},
};

void storeBrowseServer(InstanceSettingRequest& state, FkMessageBase& settings, const BrowseServer& server) {
    namespace B = KzEntities::BrankelEntityFields;
    FkMessageBase& requested = *settings.getObjectAccessor(true, server.field);
    if (!requested.isSet(B::clientId)) return;
    unsigned long stored = 0;
    (state.instance.*server.read)(stored, nullptr);
    const auto wanted = static_cast<unsigned long>(requested.getint64(B::clientId));
    if (wanted == stored) {
        if (wanted == 0) (state.instance.*server.write)(0, nullptr);
        return;
    }
    std::string storedName;
    KZClient(stored).getName(storedName, nullptr);
    (state.instance.*server.write)(wanted, nullptr);
    record(state, 0x550006FD, server.platform, storedName.c_str(), requested.getstringByRef(B::clientName).data());
}

void storeMountProxies(InstanceSettingRequest& state, FkMessageBase& settings) {
    const std::vector<std::string>* proxies = settings.getliststring(F::snapMountProxy, false);
    if (!proxies) return;
    for (const std::string& proxy : *proxies) {
        std::string stored;
        state.instance.getSnapMountProxy(stored, nullptr);
        if (strcasecmp(stored.c_str(), proxy.c_str()) == 0) continue;
        state.instance.setSnapMountProxy(proxy, nullptr);
        record(state, 0x5500046C, stored.c_str(), proxy.c_str());
    }
}

}  // namespace

long applyVCenterWebPluginHost(InstanceSettingRequest& state) {
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
    return writeSettings(record, applicationProp(state), state.instance, kWebPluginHost)
               ? 0
               : setting_writer::notStored(state.call, record);
}

long applyDataCollectionAndSqlLogin(InstanceSettingRequest& state) {
    storeDataCollectionMethod(state);
    storeSqlLogin(state);
    return 0;
}

long applyBrowseServersAndMountProxy(InstanceSettingRequest& state) {
    FkMessageBase& settings = *applicationProp(state).getObjectAccessor(true, P::vsInstanceInfo);
    for (const BrowseServer& server : kBrowseServers) storeBrowseServer(state, settings, server);
    storeMountProxies(state, settings);
    return 0;
}
