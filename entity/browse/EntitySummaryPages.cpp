// The summary of an entity that a browse list appends to its reply: the XML
// document of the entity's summary procedure, run with the caller's user and
// locale.

#include "Db/Proc/SummPageGetAgentInfo.h"
#include "Db/Proc/SummPageGetBackupSetInfo.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetClientInfo.h"
#include "Db/Proc/SummPageGetHalvornInfo.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/SummaryPageProcedure.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

const char* const kEntitySummaryTag = "EvAppMgr::GetSummaryPages";

// The entities with a summary: by their list's reply code, and two of their own.
constexpr unsigned long kClientComputers = 14;
constexpr unsigned long kHalvorn = 7001;

// The entity's page into `xml`; the wrapper's status. A code without a page reads nothing.
int entityPage(unsigned long entityCode, int user, int locale, int client, int appType, int backupSet, std::string& xml,
               std::string& error) {
    const char* const tag = kEntitySummaryTag;
    switch (entityCode) {
    case kHalvorn:
        return runSummaryPage<SummPageGetHalvornInfo, SummPageGetHalvornInfo_t>(tag, xml, error, user, locale);
    case ReplyCode::ClientList:
        return runSummaryPage<SummPageGetClientInfo, SummPageGetClientInfo_t>(tag, xml, error, client, user, locale,
                                                                              "");
    case ReplyCode::AgentList:
        return runSummaryPage<SummPageGetAgentInfo, SummPageGetAgentInfo_t>(tag, xml, error, client, appType, user,
                                                                            locale);
    case ReplyCode::BackupSetList:
        return runSummaryPage<SummPageGetBackupSetInfo, SummPageGetBackupSetInfo_t>(tag, xml, error, backupSet, user,
                                                                                    locale);
    case kClientComputers:
        return runSummaryPage<SummPageGetClientComupters, SummPageGetClientComupters_t>(tag, xml, error, 0, user,
                                                                                        locale);
    default: return 0;
    }
}

}  // namespace

bool EntityBrowseHandlers::GetSummaryPages(MessageInfo* info, unsigned long entityCode, uint32_t clientId,
                                           uint32_t appType, uint32_t backupSetId) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    std::string xml, error;
    if (entityPage(entityCode, static_cast<int>(info->userId), static_cast<int>(event.getLocaleId()),
                   static_cast<int>(clientId), static_cast<int>(appType), static_cast<int>(backupSetId), xml,
                   error) != 0) {
        EvDebug::Error(kEntitySummaryTag, "Failed to get DB data: %s", error.c_str());
        return false;
    }
    if (xml.empty()) {
        EvDebug::DebugLvl(kEntitySummaryTag, 10, "%s", "XMLStr is empty");
        return true;
    }
    // Into the reply of the request's running call, else into this object's.
    LegacyItems own(*this);
    LegacyCall* call = LegacyCall::enclosing(info);
    LegacyItems& items = call ? call->items() : own;
    items.addText(Item::SummaryXml, xml);
    items.addInt(Item::SummaryStatus, 0);
    return true;
}
