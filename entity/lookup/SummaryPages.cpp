// The summary of an entity that a browse list appends to its reply: the XML
// page its summary procedure returns, and a status of 0.

#include "Db/Proc/SummPageGetAgentInfo.h"
#include "Db/Proc/SummPageGetBackupSetInfo.h"
#include "Db/Proc/SummPageGetClientComupters.h"
#include "Db/Proc/SummPageGetClientInfo.h"
#include "Db/Proc/SummPageGetHalvornInfo.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/SubclientLookup.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkMessageBase.h"

#include <string>

namespace {

const char* const kTag = "EvAppMgr::GetSummaryPages";

// The entities with a summary: by their list's reply code, and two of their own.
constexpr unsigned long kClientComputers = 14;
constexpr unsigned long kHalvorn = 7001;

// Runs the page's procedure; false with `error` when it fails. `xml` stays empty when the page is.
template <class Proc, class Proc_t, class... Inputs>
bool page(std::string& xml, std::string& error, const Inputs&... inputs) {
    SprocWrapper<Proc, Proc_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(inputs...);
    return procedure.getXMLFromCursor(xml, &error, false, true) == 0;
}

}  // namespace

bool EvAppMgr::GetSummaryPages(MessageInfo* info, unsigned long entityCode, uint32_t clientId, uint32_t appType,
                               uint32_t backupSetId) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    const int locale = static_cast<int>(event.getLocaleId());
    const int user = static_cast<int>(info->userId);
    std::string xml, error;
    bool read = true;
    const int client = static_cast<int>(clientId);
    switch (entityCode) {
    case kHalvorn: read = page<SummPageGetHalvornInfo, SummPageGetHalvornInfo_t>(xml, error, user, locale); break;
    case ReplyCode::ClientList:
        read = page<SummPageGetClientInfo, SummPageGetClientInfo_t>(xml, error, client, user, locale, "");
        break;
    case ReplyCode::AgentList:
        read = page<SummPageGetAgentInfo, SummPageGetAgentInfo_t>(xml, error, client, static_cast<int>(appType), user,
                                                                  locale);
        break;
    case ReplyCode::BackupSetList:
        read = page<SummPageGetBackupSetInfo, SummPageGetBackupSetInfo_t>(xml, error, static_cast<int>(backupSetId),
                                                                          user, locale);
        break;
    case kClientComputers:
        read = page<SummPageGetClientComupters, SummPageGetClientComupters_t>(xml, error, 0, user, locale);
        break;
    default: return true;
    }
    if (!read) {
        EvDebug::Error(kTag, "Failed to get DB data: %s", error.c_str());
        return false;
    }
    if (xml.empty()) {
        EvDebug::DebugLvl(kTag, 10, "%s", "XMLStr is empty");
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
