// The saved filters read for the console. The job controller's list holds
// the filters of the request's user, or every user's for a user marked to
// see all; the table filters are those of the caller and one table.

#include "Db/Tbl/UMUsers.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/JobControllerFilters.h"
#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "reports/ReportsHandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>

namespace {

constexpr auto kGetJobControllerFilters = LegacyFrame<NoRecord>::tagged("onMsgGetJobControllerFilters")
                                              .replies(ReplyCode::JobControllerFilters)
                                              .checksSession();

constexpr auto kGetTableFilters =
    XmlFrame::headerCaller("EvAppMgr::onMsgGetTableFilters")
        .fromHeader()
        .lines(kDefaultLines.withInitialize("Error while Initializing XMLDecoder Object."))
        .onInitializeFailure({Msg::GUIMSG_GENERIC_FAILURE, Msg::GUIMSG_GENERIC_FAILURE});

constexpr size_t kTextChunk = 8208;
// A user with this bit of `flags` sees every user's filters.
constexpr int kSeesAllFilters = 0x40;
enum FilterValue { Id, Owner, ExtraValue, Flag };

// The user whose filters are listed (0: everyone's); false when the user row
// cannot be read.
bool listedUser(LegacyCall& call, uint32_t requested, uint32_t& listed) {
    const char* tag = call.tag();
    UMUsers users(call.transaction());
    users.setWhere("(id = %d)", static_cast<int>(requested));
    if (int rc = users.openCursor()) {
        EvDebug::Error(tag, "UMUsers::openCursor() failed error [%d/%s].", rc, users.getErrorStr(rc).c_str());
        return false;
    }
    if (int rc = users.fetchCursor(true)) {
        EvDebug::Error(tag, "UMUsers::fetchCursor() failed error [%d/%s].", rc, users.getErrorStr(rc).c_str());
        users.closeCursor();
        return false;
    }
    listed = (users.getDataPtr()->flags & kSeesAllFilters) != 0 ? 0 : requested;
    users.closeCursor();
    return true;
}

// One filter: its identity, numbers, text in chunks and its end item, which
// repeats the first bytes of the last chunk, or the id when none went out.
void sendFilter(LegacyItems& items, const JobCtrlFilterInfo& filter) {
    const uint32_t id = static_cast<uint32_t>(filter.values[Id]);
    items.addRecord(Item::JobControllerFilter, id, filter.text1);
    items.addInt(Item::JobControllerFilterNumber, static_cast<uint32_t>(filter.values[ExtraValue]));
    items.addInt(Item::JobControllerFilterFlag, static_cast<uint32_t>(filter.values[Flag]));
    uint32_t end = id;
    for (size_t at = 0; at < filter.text2.size(); at += kTextChunk) {
        const size_t length = std::min(kTextChunk, filter.text2.size() - at);
        items.addBytes(Item::JobControllerFilterText, filter.text2.data() + at, length);
        end = 0;
        std::memcpy(&end, filter.text2.data() + at, std::min(length, sizeof end));
    }
    items.addEnd(end);
}

}  // namespace

void ReportsHandlers::onMsgGetJobControllerFilters(MessageInfo* info) {
    runLegacyFrame(*this, kGetJobControllerFilters, info, [&](LegacyCall& call, const NoRecord&) {
        call.event().DebugLvl(call.tag(), 7, "%s", "sending begin MSG_RET_JOB_CONTROLLER_FILTERS to GUI");
        std::list<JobCtrlFilterInfo> filters;
        std::string text;
        // A list that cannot be read lists nothing.
        ServerInterfaceDB().getJobCtrlFilterlList(filters, text, nullptr);
        // The filters are those of the session's user, whatever user the body names.
        uint32_t user = 0;
        if (listedUser(call, static_cast<uint32_t>(call.userId()), user))
            for (const JobCtrlFilterInfo& filter : filters)
                if (user == 0 || static_cast<int64_t>(user) == filter.values[Owner]) sendFilter(call.items(), filter);
        call.event().DebugLvl(call.tag(), 7, "%s", "sending end MSG_RET_JOB_CONTROLLER_FILTERS to GUI");
        return 0L;
    });
}

void ReportsHandlers::onMsgGetTableFilters(std::string& xml) {
    EvDebug::DebugLvl(kGetTableFilters.tag, 10, "Input XML:[%s].", xml.c_str());
    Api::GetTableFiltersRequest request;
    runXmlFrame(kGetTableFilters, nullptr, xml, &request, [&](XmlCall& call) -> long {
        namespace R = Api::GetTableFiltersRequestFields;
        FkMessageBase* filter = request.getObjectAccessor(false, R::filter);
        const int filterId =
            filter ? static_cast<int>(filter->getint64(KzEntities::TableFilterEntityFields::filterId)) : 0;
        const int flag = static_cast<int>(request.getint64(R::flag));
        FrameTransaction& tran = call.transaction();
        call.xml.clear();
        return ServerInterfaceDB().getTableFiltersList(filterId, flag, static_cast<int>(call.userId), call.xml,
                                                       call.text, tran);
    });
}
