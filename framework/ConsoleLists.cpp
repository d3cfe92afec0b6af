// Console list requests.

#include "Db/Proc/RptGetSpareGroupList.h"
#include "framework/ConsoleResponse.h"
#include "framework/EvAppMgr.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"

#include <vector>

namespace {

// The common ending: the failure or the response, serialized into `xml`.
void answerList(const char* tag, const char* responseName, const ConsoleFailure& failure,
                const FkMessageBase& response, std::string& xml) {
    const FkMessageBase& chosen = failure.failed() ? static_cast<const FkMessageBase&>(failure.response()) : response;
    int code = chosen.serialize(xml, false);
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] return from %s::serialize.", code, responseName);
        xml.clear();
    }
    if (!failure.failed()) EvDebug::DebugLvl(tag, 7, "Response xml [%s] ", xml.c_str());
}

const char* text(const char* value) { return value ? value : ""; }

}  // namespace

void EvAppMgr::onMsgGetSpareGroupList(MessageInfo* info, std::string& xml) {
    const char* tag = "onMsgGetSpareGroupList";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    ConsoleFailure failure(event);
    EVGui::GetSpareGroupListReq request;
    EVGui::GetSpareGroupListResp response;
    if (decodeConsoleRequest(tag, request, xml, failure)) {
        KzEntities::LibraryEntity* library = request.getObjectAccessor<KzEntities::LibraryEntity>(true, EVGui::GetSpareGroupListReqFields::library);
        if (!library->isSet(KzEntities::LibraryEntityFields::libraryId)) {
            EvDebug::Error(tag, "%s", "Error in EVGui::GetSpareGroupListReq. Value of LibraryId is not set");
            failure.set(ConsoleText::kLookupFailed);
        } else {
            RptGetSpareGroupList procedure(nullptr);
            procedure.setValues(static_cast<int>(library->getint64(KzEntities::LibraryEntityFields::libraryId)));
            std::vector<KzEntities::SpareMediaGroupEntity> groups;
            KzEntities::SpareMediaGroupEntity group;
            int rows = 0, status = 0;
            while ((status = getNextRow(&procedure, &rows, -1, 0)) == 0) {
                const RptGetSpareGroupList_t* row = procedure.getDataPtr();
                namespace Fields = KzEntities::SpareMediaGroupEntityFields;
                group.setint64(Fields::spareGroupId, row->o_spareGrpId);
                group.setstring(Fields::spareGroupName, text(row->o_spareGrpName));
                group.setint64(Fields::libraryId, row->o_libId);
                group.setstring(Fields::libraryName, text(row->o_libName));
                groups.push_back(group);
            }
            if (status != 100) {
                EvDebug::Error(tag, "Error in Stored Procedure RptGetSpareGroupList [%d]", status);
                failure.set(ConsoleText::kLookupFailed);
            }
            if (rows != 0) response.setlistobject(EVGui::GetSpareGroupListRespFields::spareGroupList, groups);
        }
    }
    answerList(tag, "EVGui::GetSpareGroupListResp", failure, response, xml);
}
