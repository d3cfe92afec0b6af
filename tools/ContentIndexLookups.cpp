// The content-index lookups of the console: an agent's search criteria and
// the time of a subclient's most recent index.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/ConsoleLookups.h"
#include "catalogue/items/MailAgentPages.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <cstdint>
#include <list>
#include <string>

namespace {

// The client is the envelope's second number, the agent type the first word of its items.
struct MsgSearchCriteria {
    uint32_t requestValue[2], firstNumber;
    uint32_t clientId, appTypeId;
};

// The subclient and the time the index is looked for, the envelope's two numbers.
struct MsgMostRecentIndexTime {
    uint32_t requestValue[2];
    uint32_t appId, time;
};

constexpr int64_t kIndexFile = 2;

constexpr auto kSearchCriteria = LegacyFrame<MsgSearchCriteria>::tagged("EvAppMgr::onMsgGetContentIndexSearchCriteria")
                                     .replies(ReplyCode::ContentIndexSearchCriteria)
                                     .checksSession();
constexpr auto kMostRecentIndexTime =
    LegacyFrame<MsgMostRecentIndexTime>::tagged("EvAppMgr::onMsgGetMostRecentIndexTime")
        .replies(ReplyCode::MostRecentIndexTime)
        .checksSession();

}  // namespace

void ToolsHandlers::onMsgGetContentIndexSearchCriteria(MessageInfo* info) {
    runLegacyFrame(*this, kSearchCriteria, info, [&](LegacyCall& call, const MsgSearchCriteria& r) {
        if (r.clientId == 0 || r.appTypeId == 0) return 0L;
        std::list<std::string> strings;
        KZApplicationType agent(r.clientId, r.appTypeId);
        if (int rc = agent.GetSearchString(info->userId, strings, nullptr))
            EvDebug::Error(call.tag(), "Error [%d] returned from GetSearchString.", rc);
        for (const std::string& text : strings)
            call.items().addBytes(Item::SearchCriterion, text.c_str(), text.size() + 1);
        return 0L;
    });
}

void ToolsHandlers::onMsgGetMostRecentIndexTime(MessageInfo* info) {
    runLegacyFrame(*this, kMostRecentIndexTime, info, [&](LegacyCall& call, const MsgMostRecentIndexTime& r) {
        EvDebug::DebugLvl(call.tag(), 7, "%s", "sending begin MSG_RET_MOST_RECENT_INDEX_TIME to GUI");
        GetAfileByTimeArgsOQ_t args;
        args.appId = r.appId;
        args.jobId = 0;
        args.fileType = kIndexFile;
        args.time = r.time;
        args.ints[0] = 1;
        GetAfileByTimeRetOQ_t found;
        if (int rc = ArchiveManagerOQ().getArchFileByTime(args, found, nullptr))
            EvDebug::Error(call.tag(), "getArchFileByTime returned error [%d]", rc);
        else
            call.items().addInt(Item::MostRecentIndexTime, static_cast<uint32_t>(found.archiveFile.createdTime));
        EvDebug::DebugLvl(call.tag(), 7, "%s", "sending end MSG_RET_MOST_RECENT_INDEX_TIME to GUI");
        return 0L;
    });
}
