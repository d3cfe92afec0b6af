// Every application type that belongs to an application group, as an XML
// list; the request text is not read.

#include "Db/Tbl/APP_jOVType.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/TMMsg.h"
#include "platform/event/EvEvent.h"

#include <vector>

namespace {

constexpr auto kGroupedAppTypes =
    XmlFrame::console("onMsgGetAppTypes").lines(kDefaultLines.withEncode("Error [%d] return from respMsg::serialize."));

}  // namespace

long EntityBrowseHandlers::onMsgGetAppTypes(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kGroupedAppTypes, info, xml, nullptr, [&](XmlCall& call) -> long {
        APP_jOVType types(nullptr);
        types.setWhere("AppGroup1 <> 0");
        std::vector<TMMsg::IdName> list;
        int rows = 0, rc;
        while ((rc = getNextRow(&types, &rows, -1, 0)) == 0) {
            const APP_jOVType_t& row = *types.getDataPtr();
            TMMsg::IdName& type = list.emplace_back();
            type.setint64(TMMsg::IdNameFields::id, row.type);
            type.setstring(TMMsg::IdNameFields::name, row.name);
        }
        if (rc != 100) {
            call.event.Error(kGroupedAppTypes.tag, "Unable to retrieve AppTypes List from DB. ErrorCode [%ld]",
                             static_cast<long>(rc));
            return rc;
        }
        TMMsg::GetAppTypesResp response;
        response.setlistobject(TMMsg::GetAppTypesRespFields::appTypes, list);
        return call.respond(response);
    });
}
