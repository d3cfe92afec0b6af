// The page of the replication agent: the file-system blocks, then one sealed
// user name per protected application (its type big-endian in front) and,
// for the Exchange database agents, the Exchange server name. A credential
// value holds its fields separated by 0x15: the user name, a field the page
// never sends, then the server name to the end of the value.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <cstdlib>

namespace {

constexpr char kFieldSeparator = 0x15;

}  // namespace

long applicationCredentialItems(AgentPage& page, const char* tag) {
    ApplicationTypeReplication agent(page.clientId, page.appType);
    PropertiesList credentials;
    if (int rc = agent.getAppCredentialsList(credentials)) EvDebug::Error(tag, "%s", agent.getErrorString(rc).c_str());
    for (const ApplProperty* credential : credentials) {
        const unsigned long type = std::strtoul(credential->getName().c_str(), nullptr, 10);
        const std::string& value = credential->getStringValue();
        const size_t first = value.find(kFieldSeparator);
        if (first == std::string::npos) {
            EvDebug::Error(tag, "Error processing application credentials for apptype [%d]", static_cast<int>(type));
            break;
        }
        if (!page.seal(Item::AppCredential,
                       AgentPage::bigEndianCredentialRecord(static_cast<uint32_t>(type), value.substr(0, first))))
            return 0;
        if (!AppTypeSet::exchangeDatabaseAgents(type)) continue;
        const size_t second = value.find(kFieldSeparator, first + 1);
        if (second == std::string::npos) {
            EvDebug::Error(tag, "%s", "Exchange Server Name missing");
            continue;
        }
        page.items.addText(
            Item::ExchangeServerName,
            std::string(utf8PrefixWithin(std::string_view(value).substr(second + 1), page.scratchSize - 1)));
    }
    return 1;
}

long EntityBrowseHandlers::lookupReplicationProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                       unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::Replication, [](AgentPage& page) {
        return applicationCredentialItems(page, "lookupReplicationProperties");
    });
}
