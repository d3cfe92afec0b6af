// The last plain settings of an instance: the vCenter web plug-in host, the
// data collection method, the
// SQL login credentials (a user name or password the request leaves out
// keeps the stored one), the Unix and Windows file-browse servers and the
// snapshot mount proxy. Their audit entries go out only with a record that
// another step asked for; their alert comments always. A write that fails
// fails the request, and only what was stored is recorded.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/XmlReplies.h"

#include <strings.h>

#include <string>
#include <utility>
#include <vector>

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
    (void)(parameter << ... << args);
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.alert.SetComments(id);
    (void)(state.alert << ... << args);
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

// False (the setting named, the failure logged) when a write failed.
bool written(SettingRecord& record, int status, const char* setting) {
    if (status == 0) return true;
    setting_writer::logFailure(record, "Error [%d] returned when storing a setting.", status);
    record.notStored = setting;
    return false;
}

bool storeDataCollectionMethod(InstanceSettingRequest& state, SettingRecord& settings) {
    int stored = 0;
    state.instance.getDataCollectionMethod(stored, nullptr);
    const int wanted = static_cast<int>(applicationProp(state).getint64(P::dataCollectionMethod));
    if (stored == wanted) return true;
    if (!written(settings, state.instance.setDataCollectionMethod(wanted, nullptr), "data collection method"))
        return false;
    record(state, 0x55000306, stored, wanted);
    return true;
}

bool storeSqlLogin(InstanceSettingRequest& state, SettingRecord& settings) {
    EVGui::ApplicationProp& prop = applicationProp(state);
    FkMessageBase& now = *prop.getObjectAccessor(true, P::sqlLogin);
    std::wstring storedText;
    state.instance.getSQLLoginCredentialsBlob(storedText, nullptr);
    EVGui::SQLLoginCredentials old;
    if (!storedText.empty()) XMLUnserializeWrapper(&old, storedText);
    // The changes, recorded once the record is stored: an id and its texts.
    std::vector<std::pair<unsigned long, std::vector<std::string>>> changes;
    if (old.getstringByRef(Sql::text2) != now.getstringByRef(Sql::text2))
        changes.push_back({0x55000307, {old.getstring(Sql::text2), now.getstring(Sql::text2)}});
    if (old.getstringByRef(Sql::text1) != now.getstringByRef(Sql::text1))
        changes.push_back({0x55000308, {old.getstring(Sql::text1), now.getstring(Sql::text1)}});
    FkMessageBase& oldAccount = *old.getObjectAccessor(true, Sql::account);
    FkMessageBase& account = *now.getObjectAccessor(true, Sql::account);
    if (account.isSet(Account::userName))
        changes.push_back(
            {0x55000309, {oldAccount.getstring(Account::userName), account.getstring(Account::userName)}});
    else if (oldAccount.isSet(Account::userName))
        account.setstring(Account::userName, oldAccount.getstringByRef(Account::userName));
    if (account.isSet(Account::password))
        changes.push_back({0x5500030A, {}});
    else if (oldAccount.isSet(Account::password))
        account.setpstringobject(Account::password, oldAccount.getpstringobjectByRef(Account::password));
    if (changes.empty()) return true;
    // The password is stored in its stored form, never in clear text.
    if (account.isSet(Account::password))
        account.setpstringobject(Account::password, storedFormOf(account.getpstringobjectByRef(Account::password)));
    std::wstring text;
    XMLSerializeWrapper(&now, text);
    if (!written(settings, state.instance.setSQLLoginCredentialsBlob(text, nullptr), "SQL login")) return false;
    for (const auto& [id, texts] : changes) {
        if (texts.empty())
            record(state, id);
        else
            record(state, id, texts[0].c_str(), texts[1].c_str());
    }
    return true;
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

bool storeBrowseServer(InstanceSettingRequest& state, SettingRecord& settingsRecord, FkMessageBase& settings,
                       const BrowseServer& server) {
    namespace B = KzEntities::BrankelEntityFields;
    FkMessageBase& requested = *settings.getObjectAccessor(true, server.field);
    if (!requested.isSet(B::clientId)) return true;
    unsigned long storedId = 0;
    (state.instance.*server.read)(storedId, nullptr);
    const auto wanted = static_cast<unsigned long>(requested.getint64(B::clientId));
    if (wanted == storedId)
        return wanted != 0 || written(settingsRecord, (state.instance.*server.write)(0, nullptr), "file-browse server");
    std::string storedName;
    KZClient(storedId).getName(storedName, nullptr);
    if (!written(settingsRecord, (state.instance.*server.write)(wanted, nullptr), "file-browse server")) return false;
    record(state, 0x550006FD, server.platform, storedName.c_str(), requested.getstringByRef(B::clientName).data());
    return true;
}

bool storeMountProxies(InstanceSettingRequest& state, SettingRecord& settingsRecord, FkMessageBase& settings) {
    const std::vector<std::string>* proxies = settings.getliststring(F::snapMountProxy, false);
    if (!proxies) return true;
    for (const std::string& proxy : *proxies) {
        std::string storedProxy;
        state.instance.getSnapMountProxy(storedProxy, nullptr);
        if (strcasecmp(storedProxy.c_str(), proxy.c_str()) == 0) continue;
        if (!written(settingsRecord, state.instance.setSnapMountProxy(proxy, nullptr), "snapshot mount proxy"))
            return false;
        record(state, 0x5500046C, storedProxy.c_str(), proxy.c_str());
    }
    return true;
}

}  // namespace

long applyVCenterWebPluginHost(InstanceSettingRequest& state) {
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
    return writeSettings(record, applicationProp(state), state.instance, kWebPluginHost)
               ? 0
               : setting_writer::notStored(state.call, record);
}

long applyDataCollectionAndSqlLogin(InstanceSettingRequest& state) {
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
    return storeDataCollectionMethod(state, record) && storeSqlLogin(state, record)
               ? 0
               : setting_writer::notStored(state.call, record);
}

long applyBrowseServersAndMountProxy(InstanceSettingRequest& state) {
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
    FkMessageBase& settings = *applicationProp(state).getObjectAccessor(true, P::vsInstanceInfo);
    for (const BrowseServer& server : kBrowseServers)
        if (!storeBrowseServer(state, record, settings, server)) return setting_writer::notStored(state.call, record);
    return storeMountProxies(state, record, settings) ? 0 : setting_writer::notStored(state.call, record);
}
