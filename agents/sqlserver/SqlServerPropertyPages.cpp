// The instance and agent property pages of the current SQL Server agent
// (type 81), appended to the reply their dispatcher began. A value whose read
// fails goes out as 0 (or empty) after its log line; user names go out
// sealed for the caller, never in clear. Only the instance page stops early:
// an instance that cannot be looked up, or a browser session closed before
// the user name.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/SealedItem.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <cstdlib>
#include <list>
#include <string>

namespace {

constexpr const char* kInstanceTag = "lookupSQL61InstanceProperties";
constexpr const char* kAgentTag = "lookupSQL61Properties";
// A user name goes out sealed in at most this many bytes, from a name of at
// most kUserNameLimit characters.
constexpr size_t kSealedLimit = 2048, kUserNameLimit = 2047;

struct SqlVersion {
    uint32_t major = 0, minor = 0, build = 0;
};

// "15.0.2000.5" as 15, 0, 2000: major and minor before their dots, the
// build up to its '(' ("12.0.5000.0 (SP3)"); a text without a dot is the
// major alone ("11" as 11, 0, 0). Each part is read as atoi reads it.
SqlVersion parsedVersion(const std::string& text) {
    SqlVersion version;
    const size_t firstDot = text.find('.');
    version.major = static_cast<uint32_t>(std::atoi(text.substr(0, firstDot).c_str()));
    if (firstDot == std::string::npos) return version;
    const std::string rest = text.substr(firstDot + 1);
    const size_t secondDot = rest.find('.');
    version.minor = static_cast<uint32_t>(std::atoi(rest.substr(0, secondDot).c_str()));
    if (secondDot == std::string::npos) return version;
    const std::string last = rest.substr(secondDot + 1);
    version.build = static_cast<uint32_t>(std::atoi(last.substr(0, last.find('(')).c_str()));
    return version;
}

// The two forms of a failed read's line.
enum class ReadLine { UnableTo, ReturnedBy };

// A 32-bit item of the value `read` reads; a failed read is logged for
// `getter` in the form `line` and sends 0.
template <class T, class Read>
void numberItem(LegacyItems& items, ItemId id, Read read, const char* tag, ReadLine line, const char* getter) {
    T value{};
    if (int rc = read(value)) {
        if (line == ReadLine::UnableTo)
            EvDebug::Error(tag, "Unable to %s, errorcode [%d]", getter, rc);
        else
            EvDebug::Error(tag, "Errorcode [%d] returned by %s.", rc, getter);
        value = T{};
    }
    items.addInt(id, static_cast<uint32_t>(value));
}

// The sealed user name: false when the browser session has closed. A name
// over kUserNameLimit characters, or one whose sealed form is over
// kSealedLimit bytes, is left out with a log line.
bool sealedUserName(LegacyItems& items, const MessageInfo* request, const char* tag, ItemId id,
                    const std::string& name) {
    if (name.size() <= kUserNameLimit) return sendSealedItem(items, request, tag, id, name, kSealedLimit);
    if (!request || !browserSessionOpen(request, tag)) return false;
    EvDebug::Error(tag, "A user name of %zu characters is not sent: at most %zu are.", name.size(), kUserNameLimit);
    return true;
}

}  // namespace

long AgentsSqlserverHandlers::lookupSQL61InstanceProperties(MessageInfo* request, unsigned long halvornId,
                                                            unsigned long clientId, unsigned long appType,
                                                            unsigned long instanceId) {
    InstancePage page(EntityBrowseHandlers::of(app()), request, halvornId, clientId, appType, instanceId, kInstanceTag);
    MsSqlInstance instance(instanceId);
    if (!page.load(instance)) return 0;
    LegacyItems& items = page.items;

    std::string versionText;
    if (int rc = instance.getSQLVersion(versionText))
        EvDebug::Error(kInstanceTag, "Errorcode [%d] returned from getSQLVersion.", rc);
    const SqlVersion version = parsedVersion(versionText);
    const uint32_t words[3] = {version.major, version.minor, version.build};
    items.addBytes(Item::SqlServerVersion, words, sizeof words);

    numberItem<bool>(
        items, Item::SqlOverrideGlobalAuth,
        [&](bool& on) {
            unsigned long value = 0;
            const int rc = instance.getMSSQLOverrideGlobalAuth(value);
            on = value != 0;
            return rc;
        },
        kInstanceTag, ReadLine::UnableTo, "getMSSQLOverrideGlobalAuth");
    std::string serverType;
    if (int rc = instance.getServerType(serverType)) {
        EvDebug::Error(kInstanceTag, "Unable to getServerType, errorcode [%d]", rc);
        serverType.clear();
    }
    items.addText(Item::SqlServerType, serverType);
    numberItem<unsigned long>(
        items, Item::SqlUseWindowsAuth, [&](unsigned long& value) { return instance.getMSSQLUseWindowsAuth(value); },
        kInstanceTag, ReadLine::UnableTo, "getMSSQLUseWindowsAuth");

    std::string userName;
    instance.getUserName(userName);
    if (!sealedUserName(items, request, kInstanceTag, Item::SqlWindowsAccountCredential, userName)) return 0;

    bool useVss = false;
    instance.isUseVSS(useVss);
    items.addInt(Item::SqlInstanceFlags, useVss ? 1 : 0);
    unsigned long vdiTimeout = 0;
    instance.getVDITimeout(vdiTimeout);
    items.addInt(Item::VdiTimeout, static_cast<uint32_t>(vdiTimeout));

    std::list<std::string> applications;
    ClientApplicationList::getApplications(applications, halvornId, clientId, appType, instanceId, 0);
    if (!applications.empty()) {
        ApplicationId first(applications.front());
        long modified = 0;
        if (first.getApplicationId() == 0 && first.getBackupSet() &&
            first.getBackupSet()->getmodifiedTime(modified) == 0)
            items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    }
    return 1;
}

long AgentsSqlserverHandlers::lookupSQL61Properties(MessageInfo* request, unsigned long halvornId,
                                                    unsigned long clientId, unsigned long appType) {
    AgentPage(EntityBrowseHandlers::of(app()), request, halvornId, clientId, appType)
        .write(AgentFamily::SqlServer, [](AgentPage& page) {
            ApplicationTypeMSSQL agent(page.clientId, page.appType);
            LegacyItems& items = page.items;
            numberItem<unsigned long>(
                items, Item::SqlOverrideGlobalAuth,
                [&](unsigned long& value) { return agent.getMSSQLOverrideGlobalAuth(value); }, kAgentTag,
                ReadLine::UnableTo, "getMSSQLOverrideGlobalAuth");
            numberItem<unsigned long>(
                items, Item::SqlUseWindowsAuth,
                [&](unsigned long& value) { return agent.getMSSQLUseWindowsAuth(value); }, kAgentTag,
                ReadLine::UnableTo, "getMSSQLUseWindowsAuth");
            std::string userName;
            if (int rc = agent.getMSSQLUserName(userName)) {
                EvDebug::Error(kAgentTag, "Errorcode [%d] returned by getMSSQLUserName.", rc);
                userName.clear();
            }
            sealedUserName(items, page.request, kAgentTag, Item::SqlUserName, userName);
            numberItem<bool>(
                items, Item::AutoDiscoverSqlServer, [&](bool& on) { return agent.getAutoDiscoverSQLInstances(on); },
                kAgentTag, ReadLine::ReturnedBy, "getAutoDiscoverSQLInstances");
            numberItem<bool>(
                items, Item::DbAutoDiscovery, [&](bool& on) { return agent.getManageContentAutomaticallyFlag(on); },
                kAgentTag, ReadLine::ReturnedBy, "getManageContentAutomaticallyFlag");
            return 1L;
        });
    return 1;
}
